#include "panelview/Bitmap.h"

#include <map>

bool CBitmap::LoadBitmap(int id)
{
    // Loaded once per run; the images are shared, not copied.
    static std::map<int, QImage> loaded;
    auto it = loaded.find(id);
    if (it == loaded.end())
        it = loaded.emplace(id, QImage(QStringLiteral(":/bitmaps/%1.png").arg(id))).first;
    m_nId = id;
    m_image = it->second;
    return !m_image.isNull();
}
