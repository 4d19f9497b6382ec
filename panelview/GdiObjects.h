#pragma once

#include <string>

#include "panelview/GdiTypes.h"

// The drawing objects a device context holds selected: pens, brushes and fonts are plain values
// here; selecting one returns the one it replaces, so that the caller can put it back.

struct CPen {
    enum Join { kJoinRound, kJoinBevel };

    COLORREF color = RGB(0, 0, 0);
    int width = 1;
    Join join = kJoinRound;

    CPen() = default;
    CPen(COLORREF c, int w, Join j = kJoinRound)
        : color(c)
        , width(w)
        , join(j)
    {
    }
    friend bool operator==(const CPen&, const CPen&) = default;
};

struct CBrush {
    COLORREF color = RGB(255, 255, 255);

    CBrush() = default;
    explicit CBrush(COLORREF c)
        : color(c)
    {
    }
    friend bool operator==(const CBrush&, const CBrush&) = default;
};

// A font by face name, cell height (ascent plus descent, in pixels) and weight. Every face is
// drawn in the program's one fixed face, so that what fits is the same on every machine; the
// name asked for is kept for the record.
struct CFont {
    static constexpr int kNormal = 400;
    static constexpr int kBold = 700;

    std::string face;
    int height = 16;
    int weight = kNormal;

    CFont() = default;
    CFont(std::string f, int h, int w = kNormal)
        : face(std::move(f))
        , height(h)
        , weight(w)
    {
    }
    friend bool operator==(const CFont&, const CFont&) = default;
};
