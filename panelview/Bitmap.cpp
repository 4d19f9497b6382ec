#include "panelview/Bitmap.h"

#include <map>

// The pictures live in the user interface library's resources, which a static library links
// in only when asked to (outside any namespace, as the resource's initialiser is global).
static void InitResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(dorvante);
        done = true;
    }
}

bool CBitmap::LoadBitmap(int id)
{
    InitResources();
    // Loaded once per run; the images are shared, not copied.
    static std::map<int, QImage> loaded;
    auto it = loaded.find(id);
    if (it == loaded.end())
        it = loaded.emplace(id, QImage(QStringLiteral(":/bitmaps/%1.png").arg(id))).first;
    m_nId = id;
    m_image = it->second;
    return !m_image.isNull();
}
