#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStringList>

#include <functional>

#include "editors/controls/ZVListCtrl.h"
#include "support/ui/GridDriver.h"

// A dialog that holds a grid between two other controls, and records every notification the
// grid sends it, in order, by the grid's signal: "CellChanged r,c 'old'>'new'",
// "ChoicesRequested r,c", "CurrentCellChanged r,c", "CellInfoRequested r,c", "ShiftClicked r,c".
class CGridHarness : public QDialog {
public:
    CGridHarness();

    // The standard grid: 0 label (read-only), 1 "Name" (edit, limit 8, name mode), 2 "Bus"
    // (list-only drop-down with kBusChoices), 3 "Level" (edit, limit 4, digits), 4 "Info"
    // (read-only); rows "1".."rows" with names SRCA, SRCB, ... and levels 10, 20, ...
    void BuildStandard(int rows = 3);

    // Real mouse and key events (see griddriver).
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses a key in whichever widget has the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);

    QString Cell(int row, int column) const { return grid->GetItemText(row, column); }
    QString Current() const; // "r,c"

    CZVListCtrl* grid;
    QLineEdit* before;
    QPushButton* ok;
    QStringList events;
    QMap<int, QStringList> choices; // by column
    std::function<void(CZVCellInfo&, int row, int column)> answerCellInfo;
    std::function<void(int row, int column, const QString& oldText)> onCellChanged;

    static const QStringList kBusChoices;
};
