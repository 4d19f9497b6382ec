#pragma once

class QWidget;

// The dialogs give their lists, trees and some fields sizes in pixels, chosen for a font of 12
// pixels (9 points on a screen of 96 dots per inch). Under a larger font (a larger application
// font, or a screen of more dots per inch) those sizes grow with it, as sizes in dialog units do,
// so that headings, cells and fields keep their texts whole; under the design font or a smaller
// one nothing changes.
namespace fontscale {

// How much larger the widget's font is than the design font, in the widths of words and in its
// line height, never below 1.
double Factor(const QWidget& widget);
// Pixels chosen for the design font, in whole pixels for the widget's font.
int Pixels(const QWidget& widget, int designPixels);
// Scales, by the dialog's factor, the pixel sizes set on its item views (their least and their
// fixed widths, and the heights of all but tables, whose rows keep their height in pixels) and
// the least widths set on its single-line fields and drop-down lists.
void FitToFont(QWidget& dialog);

} // namespace fontscale
