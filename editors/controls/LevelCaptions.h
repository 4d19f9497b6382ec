#pragma once

#include <QWidget>

#include <vector>

class CZVListCtrl;
class QLabel;

// A strip of the fixed level names ("Level 1" ...), one a level, that sits above a grid's level
// columns: each caption is centred over its column and as wide as it. The strip is as tall as a caption;
// Place puts the captions over the columns as the grid shows them now (call it after the columns are laid out
// and whenever the dialog is resized).
class CLevelCaptions : public QWidget {
    Q_OBJECT
public:
    // One caption for each fixed level name; the strip is named "levelCaptions".
    explicit CLevelCaptions(QWidget* parent);

    // Puts caption i above the grid's column firstColumn + i; nothing while the grid has not
    // those columns yet. Both the strip and the grid must be in the same window.
    void Place(const CZVListCtrl& grid, int firstColumn);

private:
    std::vector<QLabel*> m_captions;
};
