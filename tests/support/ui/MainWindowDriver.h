#pragma once

#include <functional>
#include <string>

class CTestApp;
class QDialog;

// The main window's commands as a user gives them, for scenario tests that run the whole program
// in a CTestApp: the file commands with their file dialogs answered, and a command's dialog
// worked and closed.
namespace mainwindow {

// A command as its menu item gives it, whatever the item's state (a test reaches greyed items).
void Trigger(CTestApp& t, int command);
// Writes bytes to the file name in the program folder and opens it with File Open.
void Open(CTestApp& t, const std::string& name, const std::string& bytes);
// Saves with Save As to the file name in the program folder; the bytes written.
std::string SaveAs(CTestApp& t, const std::string& name);
// Shows the main window at 1000 x 760, its panel view drawn for the panel type given, which the
// document takes.
void ShowPanel(CTestApp& t, const char* panelType);
// Opens the command's dialog, lets step work in it once the events its opening posted have run,
// then presses OK (or Cancel). FALSE when no dialog opened.
bool RunDialog(CTestApp& t, int command, const std::function<void(QDialog&)>& step, bool ok = true);
// Opens the command's dialog, lets step (when given) work in it as RunDialog does and presses
// OK; a dialog that OK leaves open is cancelled. TRUE when OK closed it.
bool OkDialog(CTestApp& t, int command, const std::function<void(QDialog&)>& step = {});

} // namespace mainwindow
