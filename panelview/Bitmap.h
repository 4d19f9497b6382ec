#pragma once

#include <QImage>

#include "panelview/GdiTypes.h"

// A bitmap resource of the program, by its number: the pictures the panel areas copy into
// their buttons (res/bitmaps/<id>.png).
class CBitmap {
public:
    // FALSE when the program has no bitmap of that number.
    bool LoadBitmap(int id);

    bool IsLoaded() const { return !m_image.isNull(); }
    int GetId() const { return m_nId; }
    CSize GetSize() const { return { m_image.width(), m_image.height() }; }
    const QImage& Image() const { return m_image; }

private:
    int m_nId = 0;
    QImage m_image;
};
