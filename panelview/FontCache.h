#pragma once

#include <QFont>
#include <QFontMetrics>

#include <string>

#include "panelview/GdiObjects.h"
#include "panelview/GdiTypes.h"

// The Qt font of a panel font and its measures. Every panel font is the fixed face (DejaVu
// Sans) at the largest pixel size whose line height does not exceed the font's cell height, so
// that a font's height is its cell height the way the device context measures text.
class CFontCache {
public:
    static constexpr const char* kFixedFace = "DejaVu Sans";
    // The most text widths kept per font. The texts drawn come from the configurations shown
    // (source, button and key names): past this many the widths are measured afresh, so that a
    // long session of ever new names does not keep every name it ever drew.
    static constexpr int kMostWidths = 4096;

    // The cache of the run (UI thread only).
    static CFontCache& Instance();

    const QFont& QtFont(const CFont& font);
    // The cell of text in font: its advance width and the font's cell height (also for "").
    CSize TextExtent(const CFont& font, const std::string& text);
    // From a cell's top to the text's baseline.
    int Ascent(const CFont& font);
    // How many text widths are kept for font.
    int KeptWidths(const CFont& font);

private:
    struct Entry;
    Entry& Find(const CFont& font);

    struct Impl;
    Impl* m_pImpl = nullptr;
    CFontCache();
};
