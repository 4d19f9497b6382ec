/*
 * Maps panel fonts to Qt fonts and measures text with them. Each lookup goes through Find, which
 * builds an entry on first use and returns the kept one afterwards; text widths are then kept per
 * entry. The state is shared by the whole run and has no locking.
 */
#include "panelview/FontCache.h"

#include <QFontDatabase>
#include <QHash>

#include <map>
#include <memory>
#include <utility>

#include "platform/TextBoundary.h"

struct CFontCache::Entry {
    QFont font;
    std::unique_ptr<QFontMetrics> metrics;
    int cellHeight = 0;
    QHash<QByteArray, int> widths;
};

struct CFontCache::Impl {
    std::map<std::pair<int, int>, Entry> entries;
};

CFontCache::CFontCache()
    : m_pImpl(new Impl)
{
    // The face is taken from its file when the font database does not list it yet.
    if (!QFontDatabase::families().contains(QString::fromLatin1(kFixedFace)))
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
}

CFontCache& CFontCache::Instance()
{
    static CFontCache cache;
    return cache;
}

CFontCache::Entry& CFontCache::Find(const CFont& font)
{
    // The face is left out of the key, so fonts that differ only in face share one entry.
    const std::pair<int, int> key(font.height, font.weight);
    auto it = m_pImpl->entries.find(key);
    if (it != m_pImpl->entries.end())
        return it->second;
    // References into a std::map survive later insertions, so a returned entry or QFont stays
    // valid while other fonts are added.
    Entry& entry = m_pImpl->entries[key];
    QFont qt(QString::fromLatin1(kFixedFace));
    qt.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    qt.setHintingPreference(QFont::PreferFullHinting);
    qt.setKerning(false);
    qt.setWeight(font.weight >= CFont::kBold ? QFont::Bold : QFont::Normal);
    // The largest pixel size whose line height fits the cell.
    int size = 1;
    // A height of 0 or less skips the loop and leaves the size at 1; sizes stop at 511.
    for (int p = 1; p <= font.height && p < 512; ++p) {
        qt.setPixelSize(p);
        if (QFontMetrics(qt).height() > font.height)
            break;
        size = p;
    }
    qt.setPixelSize(size);
    entry.font = qt;
    entry.metrics = std::make_unique<QFontMetrics>(qt);
    // Without a positive height the cell takes the line height of the 1-pixel font.
    entry.cellHeight = font.height > 0 ? font.height : entry.metrics->height();
    return entry;
}

const QFont& CFontCache::QtFont(const CFont& font)
{
    return Find(font).font;
}

CSize CFontCache::TextExtent(const CFont& font, const std::string& text)
{
    Entry& entry = Find(font);
    const QByteArray key = QByteArray::fromStdString(text);
    auto it = entry.widths.constFind(key);
    if (it == entry.widths.constEnd()) {
        // The whole table is dropped when a new text meets 4096 kept widths; this invalidates the
        // iterator, which the insert sets again.
        if (entry.widths.size() >= kMostWidths)
            entry.widths.clear();
        it = entry.widths.insert(key, entry.metrics->horizontalAdvance(text::ToQt(text)));
    }
    return { it.value(), entry.cellHeight };
}

int CFontCache::KeptWidths(const CFont& font)
{
    return int(Find(font).widths.size());
}

// For a 20-pixel cell, a line height of 16 and an ascent of 12, the baseline is at 12 + (20 - 16)
// / 2 = 14.
int CFontCache::Ascent(const CFont& font)
{
    Entry& entry = Find(font);
    // The glyphs sit in the middle of a cell taller than the line.
    return entry.metrics->ascent() + (entry.cellHeight - entry.metrics->height()) / 2;
}
