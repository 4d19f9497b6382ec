#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>

#include <string>
#include <vector>

#include "support/ui/TestApp.h"

class CSystemConfigFile;
class CZVListCtrl;

// A started test application on a small macro format file of its own, with two sources
// ("CAM    1", "VTR    1") and three macros:
//   1 "Start show": ON SOURCE_SEL SELECT CAM 1 PGM 12; CONTROL WAIT 5; CONTROL DONE
//   2 (no description): ON OLDAREA OLDFCN X Y Z (unknown to the format); CONTROL DONE
//   5 "Late": ON CONTROL DONE
struct CMacroEditorFixture {
    CMacroEditorFixture();

    CSystemConfigFile& Config() const;
    // Every macro record as "number|action|area|fcn|value|state|text8|description".
    std::vector<std::string> MacroLines() const;
    // Replaces the macro table by these lines (the form of MacroLines).
    void SetMacros(const std::vector<std::string>& lines) const;

    CTestApp t;
};

// What every dialog test does with a dialog: show it as the active window, and press its
// buttons.
namespace dialogdriver {

void Open(QDialog& dialog);
void Ok(QDialog& dialog);
void Cancel(QDialog& dialog);
QPushButton* Button(const QDialog& dialog, const char* name);
// Opens the drop-down of a cell, moves to the entry text with the arrow keys and ends the edit
// with Return, as a user does. False when the entry is not offered.
bool Choose(CZVListCtrl* grid, int row, int column, const QString& text);
// The entries the drop-down of a cell offers (the edit is then ended with Escape and a click
// elsewhere).
QStringList Offered(CZVListCtrl* grid, int row, int column);
// Clicks the cell, replaces its text by typing and ends the edit with Return.
void Type(CZVListCtrl* grid, int row, int column, const QString& text);
// Saves a picture of the widget under /tmp for a look at it.
void Grab(QWidget& widget, const char* name);

} // namespace dialogdriver
