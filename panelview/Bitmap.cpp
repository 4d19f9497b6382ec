#include "panelview/Bitmap.h"

#include <QtGlobal>

#include <map>

// The pictures are built into the user-interface library; a static library's resources are
// registered by hand before the first use.
static void RegisterPictures()
{
    Q_INIT_RESOURCE(dorvante);
}

bool CBitmap::LoadBitmap(int id)
{
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
    // Loaded once per run; the images are shared, not copied.
    static std::map<int, QImage> loaded;
    auto it = loaded.find(id);
    if (it == loaded.end())
        it = loaded.emplace(id, QImage(QStringLiteral(":/bitmaps/%1.png").arg(id))).first;
    m_nId = id;
    m_image = it->second;
    return !m_image.isNull();
}
