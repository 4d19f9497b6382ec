#include "platform/FontScale.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace fontscale {

namespace {

    // The pixel size of the font the dialogs' pixel sizes were chosen for.
    const int kDesignPixels = 12;

    int Scaled(int pixels, double factor)
    {
        return int(std::lround(pixels * factor));
    }

    // Scales the least width and, where one is set, the largest; the heights too when asked.
    void ScaleLimits(QWidget& widget, double factor, bool heights)
    {
        const QSize least = widget.minimumSize();
        const QSize most = widget.maximumSize();
        if (most.width() < QWIDGETSIZE_MAX)
            widget.setMaximumWidth(Scaled(most.width(), factor));
        widget.setMinimumWidth(Scaled(least.width(), factor));
        if (!heights)
            return;
        if (most.height() < QWIDGETSIZE_MAX)
            widget.setMaximumHeight(Scaled(most.height(), factor));
        widget.setMinimumHeight(Scaled(least.height(), factor));
    }

} // namespace

double Factor(const QWidget& widget)
{
    QFont design = widget.font();
    design.setPixelSize(kDesignPixels);
    const QFontMetrics designMetrics(design);
    const QFontMetrics metrics = widget.fontMetrics();
    // Headings and names are words: their widths grow with the font a little unevenly (the
    // glyphs are fitted to whole pixels), so the larger of the two growths counts.
    const QString sample = QStringLiteral("Input Group Name Level Assignment 0123456789");
    const int designWidth = designMetrics.horizontalAdvance(sample);
    const int designHeight = designMetrics.height();
    if (designWidth <= 0 || designHeight <= 0)
        return 1;
    const double width = double(metrics.horizontalAdvance(sample)) / designWidth;
    const double height = double(metrics.height()) / designHeight;
    return std::max({ 1.0, width, height });
}

int Pixels(const QWidget& widget, int designPixels)
{
    return Scaled(designPixels, Factor(widget));
}

void FitToFont(QWidget& dialog)
{
    const double factor = Factor(dialog);
    if (factor <= 1)
        return;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractItemView*>(child)) {
            // A table's rows keep their height in pixels; a tree's and a list's items grow with
            // the font.
            ScaleLimits(*child, factor, !qobject_cast<QTableView*>(child));
        } else if ((qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child))
            && child->maximumWidth() == QWIDGETSIZE_MAX && child->minimumWidth() > 0) {
            // A field of a fixed width takes it from its font already.
            child->setMinimumWidth(Scaled(child->minimumWidth(), factor));
        }
    }
}

} // namespace fontscale
