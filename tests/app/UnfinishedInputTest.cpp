// Input the user is still making when the dialog ends: a grid cell's editor open with typed
// text or a choice moved to, a spin box, line edit or editable combo box with typed text not yet
// left, a drop-down list with another entry taken. A click on OK (or Enter outside a grid) stores
// what was typed as if the user had left the control first; so does a click on another page of
// a sheet before OK. Cancel, Tab then Escape, and closing the window store nothing.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/PropertySheet.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/EverySectionFile.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;

// One control of a dialog that input can be made in: a grid (its first editable cell of the
// first row that has one), or the index-th spin box, line edit, editable combo box or drop-down
// list of the dialog, on a page of a sheet.
enum class Kind { GridCell, Spin, LineEdit, EditableCombo, DropDownList };

struct Target {
    int page;
    Kind kind;
    int index;
    int pages; // of the sheet; 1 for a dialog
};

void PrintTo(const Target& t, std::ostream* os)
{
    static const char* const kinds[]
        = { "grid cell", "spin box", "line edit", "editable combo", "drop-down list" };
    *os << kinds[int(t.kind)] << ' ' << t.index << " on page " << t.page;
}

// How the input ends: left for the next control (Return in a grid, Tab elsewhere) and then OK
// clicked; OK clicked while the input is still open; OK clicked while the cell's or the control's
// drop-down list is open with another entry highlighted, not taken; Enter pressed in a control outside a grid
// (the grid keeps Enter for itself); another page of the sheet clicked, then OK; Cancel clicked. Or Tab, then
// Escape: outside a grid Escape cancels the dialog; in a grid (Tab goes on to the next cell, or from the
// control before the grid into it) the grid keeps Escape, and Cancel is clicked then. Or the window closed
// from its title bar.
enum class Ending {
    LeftThenOk,
    Ok,
    OkWithListOpen,
    Enter,
    OtherPageThenOk,
    Cancel,
    TabThenEscape,
    WindowClose
};

struct DialogCase {
    const char* name;
    int command;
    bool routerDatabase = false;
    // Port claims made while editing reach the document at once, and Cancel keeps them.
    bool claimsBeforeOk = false;
    // The input is made in the dialog that this button opens (with the first row of the grid
    // clicked first); the dialog of the command is closed with OK afterwards.
    const char* inner = nullptr;
    // A check box clicked first, for the controls that it enables.
    const char* check = nullptr;
};

void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

// Not a menu command: a click on the panel view's source select area, which opens the router
// sources tree editor when a router database is held.
constexpr int kSourceSelectClick = -1;

const DialogCase kDialogs[] = {
    { "SystemInfo", F::ID_SYSTEM_INFO },
    { "SourceTable", F::ID_SOURCE_TABLE },
    { "AudioSourceMode", F::ID_AUDIO_SOURCE_MODE },
    { "KeyMarry", F::ID_KEY_MARRY },
    { "RouterOutputs", F::ID_ROUTER_OUTPUT_CONFIG },
    { "DefaultSrcAttr", F::ID_DEFAULT_SRC_ATTR },
    { "SetLevels", F::ID_SET_LEVELS },
    { "ConfigurePanels", F::ID_CONFIGURE_PANELS, false, true },
    { "LogicalToPhysical", F::ID_LOGICAL_TO_PHYSICAL },
    { "ConfigureRouters", F::ID_CONFIGURE_ROUTERS, false, true },
    { "SerialPortSetup", F::ID_SERIAL_PORT_SETUP },
    { "LocalMachine", F::ID_LOCAL_MACHINE },
    { "KeypadSettings", F::ID_KEYPAD_SETTINGS },
    { "AudioOnly", F::ID_AUDIO_ONLY_SOURCES },
    { "AudioMonitor", F::ID_AUDIO_MONITOR_SOURCES },
    { "AudioModeTallies", F::ID_AUDIO_MODE_TALLIES },
    { "ButtonAssignments", F::ID_BUTTON_ASSIGNMENTS },
    { "Macros", F::ID_EDIT_MACROS },
    { "SourceMacros", F::ID_EDIT_SOURCE_MACROS },
    { "HardwareType", F::ID_HARDWARE_TYPE },
    { "MiscRelays", F::ID_MISC_RELAYS },
    { "MiscRelaysWithTakeRelay", F::ID_MISC_RELAYS, false, false, nullptr, "enableTakeRelay" },
    { "GPIOptos", F::ID_GPI_OPTOS },
    { "MiscParameters", F::ID_MISC_PARAMETERS },
    { "MonitorText", F::ID_MONITOR_TEXT },
    { "DebugControls", F::ID_DEBUG_CONTROLS },
    { "EAS", F::ID_EAS },
    { "VideoFormat", F::ID_VIDEO_FORMAT },
    { "RouterOutputTree", F::ID_ROUTER_OUTPUT_CONFIG, true },
    { "VideoFormatWithRouterDatabase", F::ID_VIDEO_FORMAT, true },
    { "SourceProperties", F::ID_SOURCE_TABLE, false, false, "propertiesButton" },
    { "Replicate", F::ID_SOURCE_TABLE, false, false, "replicateButton" },
    { "SourcePropertiesWithRouterDatabase", F::ID_SOURCE_TABLE, true, false, "propertiesButton" },
    { "SourcesTreeFromThePanel", kSourceSelectClick, true },
    { "SourcePropertiesOfTheTree", kSourceSelectClick, true, false, "propertiesButton" },
    { "AudioOnlyProperties", F::ID_AUDIO_ONLY_SOURCES, false, false, "propertiesButton" },
    { "AudioMonitorFromAudioOnly", F::ID_AUDIO_ONLY_SOURCES, false, false, "audioMonitorButton" },
    { "AudioOnlyFromAudioMonitor", F::ID_AUDIO_MONITOR_SOURCES, false, false, "audioOnlyButton" },
    { "AudioMonitorMode", F::ID_AUDIO_MONITOR_SOURCES, false, false, "audioMonitorModeButton" },
    { "EditOutputs", F::ID_VIDEO_FORMAT, false, false, "editOutputsButton" },
    { "EditOutputsOfTheTree", F::ID_VIDEO_FORMAT, true, false, "editOutputsButton" },
};

// The lines of a written file that differ from another's, for failure messages.
std::string LinesDiffering(const std::string& expected, const std::string& actual)
{
    auto lines = [](const std::string& file) {
        std::vector<std::string> out;
        size_t at = 0;
        while (at < file.size()) {
            size_t end = file.find('\n', at);
            end = end == std::string::npos ? file.size() : end + 1;
            out.push_back(file.substr(at, end - at));
            at = end;
        }
        return out;
    };
    const auto a = lines(expected);
    const auto b = lines(actual);
    std::string out;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : std::string();
        const std::string y = i < b.size() ? b[i] : std::string();
        if (x != y)
            out += "line " + std::to_string(i + 1) + ": expected " + x + "        actual " + y;
    }
    return out;
}

bool InGrid(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const CZVListCtrl*>(p))
            return true;
    return false;
}

bool Usable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && !InGrid(w);
}

// The controls of a kind in the dialog, in child order, those in view and enabled.
std::vector<QWidget*> Controls(QDialog& dialog, Kind kind)
{
    std::vector<QWidget*> found;
    switch (kind) {
    case Kind::GridCell:
        for (CZVListCtrl* grid : dialog.findChildren<CZVListCtrl*>())
            if (grid->isVisible() && grid->isEnabled() && grid->GetItemCount() > 0)
                found.push_back(grid);
        break;
    case Kind::Spin:
        for (QAbstractSpinBox* spin : dialog.findChildren<QAbstractSpinBox*>())
            if (Usable(spin) && !spin->isReadOnly())
                found.push_back(spin);
        break;
    case Kind::LineEdit:
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            if (Usable(edit) && !edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget())
                && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                found.push_back(edit);
        break;
    case Kind::EditableCombo:
    case Kind::DropDownList:
        for (QComboBox* combo : dialog.findChildren<QComboBox*>())
            if (Usable(combo) && combo->isEditable() == (kind == Kind::EditableCombo) && combo->count() > 1)
                found.push_back(combo);
        break;
    }
    return found;
}

QTabWidget* Pages(QDialog& dialog)
{
    return qobject_cast<CPropertySheet*>(&dialog) ? dialog.findChild<QTabWidget*>() : nullptr;
}

int PageCount(QDialog& dialog)
{
    QTabWidget* pages = Pages(dialog);
    return pages ? pages->count() : 1;
}

// Brings a page of a sheet to the front with a click on its tab.
void ClickPage(QDialog& dialog, int page)
{
    QTabWidget* pages = Pages(dialog);
    if (!pages || pages->currentIndex() == page)
        return;
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
    griddriver::Flush();
}

void ClickButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = nullptr;
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (!button && box->button(which) && box->button(which)->isVisible())
            button = box->button(which);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    griddriver::Flush();
}

// Starts input in the target and leaves it open: in a grid, the first editable cell of the first
// rows takes typed text, or its drop-down the next entry; a spin box the next value typed over
// its text; a line edit or an editable combo typed text; a drop-down list its next entry. The
// control, or null when the target offers no input.
QWidget* StartInput(QDialog& dialog, const Target& target)
{
    const std::vector<QWidget*> controls = Controls(dialog, target.kind);
    if (size_t(target.index) >= controls.size())
        return nullptr;
    QWidget* control = controls[size_t(target.index)];
    if (auto* grid = qobject_cast<CZVListCtrl*>(control)) {
        for (int row = 0; row < std::min(grid->GetItemCount(), 4); ++row) {
            for (int column = 1; column < grid->GetColumnCount(); ++column) {
                griddriver::ClickCell(grid, row, column);
                if (grid->InPlaceCombo() && grid->InPlaceCombo()->isVisible()) {
                    griddriver::PressKey(grid, Qt::Key_Down);
                    return control;
                }
                if (grid->InPlaceEdit() && grid->InPlaceEdit()->isVisible()) {
                    griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
                    griddriver::TypeText(QStringLiteral("7Q"));
                    return control;
                }
            }
        }
        return nullptr;
    }
    if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable()) {
        // The next entry taken by the keyboard (a click would open the list).
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
        griddriver::Flush();
        return control;
    }
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(4, control->height() / 2));
    control->setFocus(Qt::MouseFocusReason);
    griddriver::Flush();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        const int value = spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1;
        griddriver::TypeText(QString::number(value));
    } else {
        griddriver::TypeText(QStringLiteral("7Q"));
    }
    return control;
}

void LeaveInput(const Target& target)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, target.kind == Kind::GridCell ? Qt::Key_Return : Qt::Key_Tab);
    griddriver::Flush();
}

// The main window with a file of every section opened through File Open.
struct CMainWindowFile {
    explicit CMainWindowFile(bool routerDatabase) { OpenEverySectionFile(t, routerDatabase); }
    std::string SaveAs(const std::string& name)
    {
        t.files.Answer(t.ProgramPath(name));
        t.app->GetMainFrame()->GetAction(F::ID_FILE_SAVE_AS_CONFIG)->trigger();
        return t.ReadProgramFile(name);
    }
    // Runs the command's dialog with step inside it, or inside the dialog that its inner button
    // opens (then the command's dialog is closed with a click on OK); a dialog that step leaves
    // open is cancelled.
    void Run(int command, const std::function<void(QDialog&)>& step, const char* inner = nullptr)
    {
        dialogdriver::OnNextModal([&](QWidget* w) {
            auto& dialog = *static_cast<QDialog*>(w);
            if (!inner) {
                step(dialog);
            } else if (QPushButton* button = dialog.findChild<QPushButton*>(QString::fromLatin1(inner))) {
                if (CZVListCtrl* grid = dialog.findChild<CZVListCtrl*>(); grid && grid->GetItemCount() > 0)
                    griddriver::ClickCell(grid, 0, 0);
                bool ran = false;
                QTimer::singleShot(0, [&] {
                    auto* opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (!opened || opened == &dialog)
                        return;
                    ran = true;
                    step(*opened);
                    if (opened->isVisible())
                        opened->reject();
                });
                QTest::mouseClick(button, Qt::LeftButton);
                griddriver::Flush();
                EXPECT_TRUE(ran) << inner << " opens a dialog";
                ClickButton(dialog, QDialogButtonBox::Ok);
            } else {
                ADD_FAILURE() << "no " << inner;
            }
            if (dialog.isVisible())
                dialog.reject();
        });
        if (command == kSourceSelectClick)
            t.app->GetMainFrame()->OpenRouterSourcesTree();
        else
            t.app->GetMainFrame()->GetAction(command)->trigger();
        griddriver::Flush();
    }

    CTestApp t;
};

class UnfinishedInput : public ::testing::TestWithParam<DialogCase> {
protected:
    static void Prepare(QDialog& dialog)
    {
        if (const char* name = GetParam().check) {
            QAbstractButton* check = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
            ASSERT_TRUE(check) << name;
            QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(4, check->height() / 2));
            griddriver::Flush();
        }
    }

    // The targets that the dialog offers, page by page.
    std::vector<Target> Targets()
    {
        std::vector<Target> targets;
        CMainWindowFile f(GetParam().routerDatabase);
        f.Run(
            GetParam().command,
            [&](QDialog& dialog) {
                Prepare(dialog);
                for (int page = 0; page < PageCount(dialog); ++page) {
                    ClickPage(dialog, page);
                    for (Kind kind : { Kind::GridCell, Kind::Spin, Kind::LineEdit, Kind::EditableCombo,
                             Kind::DropDownList })
                        for (size_t i = 0; i < Controls(dialog, kind).size(); ++i)
                            targets.push_back({ page, kind, int(i), PageCount(dialog) });
                }
            },
            GetParam().inner);
        return targets;
    }

    // A fresh main window on the file, the input started in the target and ended the given way;
    // what the user sees and keeps afterwards: whether the dialog closed, its messages, the file
    // saved and the document's archive. Empty when the target took no input.
    std::string RunEnding(const Target& target, Ending ending)
    {
        CMainWindowFile f(GetParam().routerDatabase);
        bool started = false;
        bool wasClosed = false;
        QPointer<QWidget> control;
        f.Run(
            GetParam().command,
            [&](QDialog& dialog) {
                Prepare(dialog);
                ClickPage(dialog, target.page);
                control = StartInput(dialog, target);
                started = control != nullptr;
                if (!started)
                    return;
                switch (ending) {
                case Ending::LeftThenOk:
                    LeaveInput(target);
                    ClickButton(dialog, QDialogButtonBox::Ok);
                    break;
                case Ending::Ok:
                    ClickButton(dialog, QDialogButtonBox::Ok);
                    break;
                case Ending::OkWithListOpen: {
                    auto* combo = qobject_cast<QComboBox*>(control);
                    if (auto* grid = qobject_cast<CZVListCtrl*>(control))
                        combo = grid->InPlaceCombo() && grid->InPlaceCombo()->isVisible()
                            ? grid->InPlaceCombo()
                            : nullptr;
                    if (!combo) {
                        started = false; // a text cell: no list
                        return;
                    }
                    combo->showPopup();
                    griddriver::Flush();
                    QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Down);
                    griddriver::Flush();
                    ClickButton(dialog, QDialogButtonBox::Ok); // closes the list, and the dialog
                    break;
                }
                case Ending::Enter:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    griddriver::Flush();
                    break;
                case Ending::OtherPageThenOk:
                    ClickPage(dialog, target.page == 0 ? 1 : 0);
                    ClickButton(dialog, QDialogButtonBox::Ok);
                    break;
                case Ending::Cancel:
                    ClickButton(dialog, QDialogButtonBox::Cancel);
                    break;
                case Ending::WindowClose:
                    dialog.close();
                    griddriver::Flush();
                    break;
                case Ending::TabThenEscape:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    griddriver::Flush();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    griddriver::Flush();
                    // Tab may have brought the focus into a grid, from a cell or from the
                    // control before the grid.
                    if (QApplication::focusWidget() && InGrid(QApplication::focusWidget())) {
                        EXPECT_TRUE(dialog.isVisible()) << "Escape in a grid keeps the dialog open";
                        ClickButton(dialog, QDialogButtonBox::Cancel);
                    }
                    break;
                }
                wasClosed = !dialog.isVisible();
            },
            GetParam().inner);
        if (!started)
            return std::string();
        std::string seen = wasClosed ? "closed\n" : "left open\n";
        for (const std::string& message : f.t.messages.Texts())
            seen += "message: " + message + "\n";
        return seen + Kept(f);
    }

    // The file saved, then what the document archives beside it (the keypad, the port claims,
    // the level count).
    static std::string Kept(CMainWindowFile& f)
    {
        const std::vector<uint8_t> archive = f.t.Doc().StoreArchive(f.t.app->Config());
        return f.SaveAs("saved.confqtp") + "\n--- archive\n" + std::string(archive.begin(), archive.end());
    }
    // The file as opened; for an inner dialog, after it was opened and cancelled and the
    // command's dialog closed with OK.
    std::string Before()
    {
        CMainWindowFile f(GetParam().routerDatabase);
        if (GetParam().inner) {
            f.Run(
                GetParam().command, [](QDialog& inner) { ClickButton(inner, QDialogButtonBox::Cancel); },
                GetParam().inner);
        }
        return "closed\n" + Kept(f);
    }
};

TEST_P(UnfinishedInput, OkStoresWhatWasTypedAndCancelNothing)
{
    const std::string before = Before();
    for (const Target& target : Targets()) {
        SCOPED_TRACE(::testing::PrintToString(target));
        // The same input finished by leaving the control, then OK: what every other ending with
        // OK must give (a refusal of the typed text included).
        const std::string left = RunEnding(target, Ending::LeftThenOk);
        if (left.empty())
            continue;
        const std::string ok = RunEnding(target, Ending::Ok);
        EXPECT_TRUE(ok == left) << "OK clicked with the input open\n" << LinesDiffering(left, ok);
        if (target.kind == Kind::GridCell || target.kind == Kind::DropDownList) {
            const std::string listOpen = RunEnding(target, Ending::OkWithListOpen);
            EXPECT_TRUE(listOpen.empty() || listOpen == left) << "OK clicked with the cell's list open\n"
                                                              << LinesDiffering(left, listOpen);
        }
        if (target.kind != Kind::GridCell) {
            const std::string enter = RunEnding(target, Ending::Enter);
            EXPECT_TRUE(enter == left) << "Enter pressed with the input open\n"
                                       << LinesDiffering(left, enter);
        }
        if (target.pages > 1) {
            const std::string other = RunEnding(target, Ending::OtherPageThenOk);
            EXPECT_TRUE(other == left) << "another page clicked, then OK\n" << LinesDiffering(left, other);
        }
        if (!GetParam().claimsBeforeOk) {
            const std::string cancel = RunEnding(target, Ending::Cancel);
            EXPECT_TRUE(cancel == before) << "Cancel clicked with the input open\n"
                                          << LinesDiffering(before, cancel);
            const std::string escape = RunEnding(target, Ending::TabThenEscape);
            EXPECT_TRUE(escape == before) << "Tab, then Escape\n" << LinesDiffering(before, escape);
            const std::string close = RunEnding(target, Ending::WindowClose);
            EXPECT_TRUE(close == before) << "the window closed\n" << LinesDiffering(before, close);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, UnfinishedInput, ::testing::ValuesIn(kDialogs),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
