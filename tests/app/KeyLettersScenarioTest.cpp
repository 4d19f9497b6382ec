// Keys by letter and order through the main window: the page keys of the property sheets, the
// Alt letters of the dialogs' buttons, and the main window's accelerators while a dialog is
// open. What the keys reach, what they must leave alone, and the saved bytes afterwards.
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/MacroEditDlg.h"
#include "editors/PanelKeypadDlg.h"
#include "editors/ReplicateDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "panelview/DorvanteView.h"
#include "platform/IPAddressCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;
using Lines = std::vector<std::string>;

// CAM1 has attributes, a tally and a machine control of its own.
std::string SourcesFile()
{
    return ConfigText(
        Section("[ROUTER_SOURCE_DEFINITIONS_START]", { Src("CAM1", "C1", { 1 }), Src("CAM2", "C2", { 2 }) })
        + Section("[ROUTER_SOURCE_ATTRIBUTES_START]", { "CAM1    ,AES ,MONO    ,-12,5  ,N  ,000F" })
        + Section("[MACHINE_CONTROL_DEFINITIONS_START]", { MachineLine("CAM1", "C1", "3") })
        + Section("[MACRO_DEFINTIONS_START]",
            { "1,DESC,One", "1,ON,CONTROL,WAIT,2", "1,    ,CONTROL,DONE", "2,DESC,Two", "2,ON,CONTROL,WAIT,3",
                "2,    ,CONTROL,DONE" }));
}

// A page key pressed in a sheet with the focus on a control of one of its pages.
struct PageKeyCase {
    int page;
    const char* control;
    int key;
    Qt::KeyboardModifiers modifiers;
    int expectedPage;
};

class KeyLettersScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
        mainwindow::Open(t, "letters.confqtp", SourcesFile());
        ASSERT_TRUE(t.messages.Texts().empty());
        before = mainwindow::SaveAs(t, "before.confqtp");
    }
    // A key pressed in the widget that has the focus, as the keyboard gives it.
    static void Press(int key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key(key), modifiers);
        griddriver::Flush();
    }
    // The case's page key, pressed with the focus on its control of the page shown: the sheet
    // shows the expected page, the control keeps its value and the focus is on the page shown.
    static void ExpectOnlyThePageChanges(QTabWidget* pages, QWidget* control, const PageKeyCase& c);

    CTestApp t;
    std::string before;
};

// The value a control shows, whatever its kind.
int ValueOf(QWidget* w)
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        return slider->value();
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return spin->value();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex();
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return int(check->checkState());
    if (auto* grid = qobject_cast<CZVListCtrl*>(w))
        return grid->CurrentRow() * 100 + grid->CurrentColumn();
    return -1000;
}

// The sections the keys could reach, as saved.
std::string Edited(const std::string& file)
{
    std::string text;
    for (const char* header : { "[ROUTER_SOURCE_DEFINITIONS_START]", "[ROUTER_SOURCE_ATTRIBUTES_START]",
             "[MACHINE_CONTROL_DEFINITIONS_START]", "[DEVICE_TALLY_DEFINITONS_START]",
             "[MACRO_DEFINTIONS_START]" })
        text += std::string(header) + "\n" + WrittenSection(file, header);
    return text;
}

bool IsWithin(const QWidget* w, const QWidget* ancestor)
{
    for (; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

// The name of the control that has the focus; an editable box's, for its typing field.
QString FocusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("none");
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget()); combo && focus->objectName().isEmpty())
        return combo->objectName();
    return focus->objectName();
}

// After a page key the focus is on the page shown or on its tab, never on a control of a hidden
// page, where typing would change a value out of sight.
bool FocusIsOnTheShownPage(const QTabWidget* pages)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->isVisible()
        && (IsWithin(focus, pages->currentWidget()) || focus == pages->findChild<QTabBar*>());
}

// Opens the first source's property sheet by Alt+P in Router Sources, shows the page, runs step in
// the sheet and takes the sheet with OK.
void InFirstSourceSheet(CTestApp& t, int page, const std::function<void(QDialog& sheet)>& step)
{
    EXPECT_TRUE(mainwindow::RunDialog(t, F::ID_SOURCE_TABLE, [&](QDialog& sources) {
        griddriver::ClickCell(sources.findChild<CZVListCtrl*>(), 0, CRouterSourcesDlg::kColNumber);
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* w) {
            auto* sheet = qobject_cast<QDialog*>(w);
            ASSERT_NE(sheet, nullptr);
            auto* pages = sheet->findChild<QTabWidget*>("pages");
            ASSERT_NE(pages, nullptr);
            pages->setCurrentIndex(page);
            griddriver::Flush();
            step(*sheet);
            ran = true;
            sheet->accept();
        });
        griddriver::PressKey(sources.findChild<CZVListCtrl*>(), Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(ran);
    }));
}

} // namespace

void KeyLettersScenario::ExpectOnlyThePageChanges(QTabWidget* pages, QWidget* control, const PageKeyCase& c)
{
    ASSERT_NE(control, nullptr);
    control->setFocus();
    griddriver::Flush();
    const int value = ValueOf(control);
    Press(c.key, c.modifiers);
    EXPECT_EQ(pages->currentIndex(), c.expectedPage);
    EXPECT_EQ(ValueOf(control), value);
    EXPECT_TRUE(FocusIsOnTheShownPage(pages));
}

// The page keys of the source property sheet, opened by Alt+P in the Router Sources editor,
// with the focus on each kind of control: the page changes in tab order, the control keeps its
// value, the focus moves into the page shown, and what is saved afterwards is what was there.
TEST_F(KeyLettersScenario, PageKeysOfThePropertySheetChangeOnlyThePage)
{
    using Case = PageKeyCase;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Case cases[] = {
        { 0, "audioLevel", Qt::Key_PageDown, ctrl, 1 },
        { 0, "audioLevel", Qt::Key_Tab, ctrl, 1 },
        { 0, "levelProcessing", Qt::Key_PageUp, ctrl, 2 },
        { 0, "audioMode", Qt::Key_PageDown, ctrl, 1 },
        { 0, "audioMode", Qt::Key_Backtab, ctrlShift, 2 },
        { 1, "pgmType1", Qt::Key_PageDown, ctrl, 2 },
        { 1, "pgmType1", Qt::Key_PageUp, ctrl, 0 },
        { 1, "pgmType1", Qt::Key_Tab, ctrl, 2 },
        { 2, "prerollSeconds", Qt::Key_PageUp, ctrl, 1 },
        { 2, "prerollFrames", Qt::Key_PageDown, ctrl, 0 },
        { 2, "opcode1", Qt::Key_PageDown, ctrl, 0 },
        { 2, "opcode1", Qt::Key_Backtab, ctrlShift, 1 },
        { 2, "machineType", Qt::Key_PageUp, ctrl, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string(c.control) + " " + QKeySequence(c.modifiers | c.key).toString().toStdString());
        InFirstSourceSheet(t, c.page, [&](QDialog& sheet) {
            auto* pages = sheet.findChild<QTabWidget*>("pages");
            ExpectOnlyThePageChanges(pages, sheet.findChild<QWidget*>(c.control), c);
        });
        EXPECT_EQ(Edited(mainwindow::SaveAs(t, "after.confqtp")), Edited(before));
    }
}

// Keys that no menu, accelerator or dialog gives: pressed in the main window and in dialogs they
// open no file dialog, print nothing, start nothing new and write nothing. The main window's own
// accelerators do not reach through a dialog that is open.
TEST_F(KeyLettersScenario, KeysTheProgramDoesNotGiveDoNothing)
{
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool inMainWindow; // pressed in the main window (else in each dialog below)
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Key keys[] = {
        // "&Save" and "Save &As..." carry no accelerator; the menu's letters act only in the menu.
        { Qt::Key_S, ctrl, true },
        { Qt::Key_S, alt, true },
        { Qt::Key_A, alt, true },
        { Qt::Key_O, alt, true },
        { Qt::Key_N, alt, true },
        { Qt::Key_X, alt, true },
        { Qt::Key_O, ctrl, false },
        { Qt::Key_N, ctrl, false },
        { Qt::Key_P, ctrl, false },
        { Qt::Key_S, ctrl, false },
    };
    mainwindow::ShowPanel(t, "QT7731_PANEL");
    CMainFrame& frame = *t.app->GetMainFrame();
    QApplication::setActiveWindow(&frame);
    frame.GetView()->setFocus();
    const int dialogs[] = { F::ID_MISC_PARAMETERS, F::ID_KEY_MARRY, F::ID_MONITOR_TEXT };
    const std::string opened = t.ReadProgramFile("letters.confqtp");
    for (const Key& k : keys) {
        const std::string name = QKeySequence(k.modifiers | k.key).toString().toStdString();
        t.Doc().SetTarget1("127.0.0.1", 6749);
        t.files.m_requests.clear();
        t.messages.Clear();
        bool printDialog = false;
        auto press = [&](QWidget* where) {
            QTimer::singleShot(0, [&printDialog] {
                QWidget* modal = QApplication::activeModalWidget();
                if (qobject_cast<QPrintDialog*>(modal)) {
                    printDialog = true;
                    modal->close();
                }
            });
            QTest::keyClick(where, Qt::Key(k.key), k.modifiers);
            griddriver::Flush();
        };
        if (k.inMainWindow) {
            SCOPED_TRACE("main window " + name);
            press(frame.GetView());
        } else {
            for (int command : dialogs) {
                SCOPED_TRACE("dialog " + std::to_string(command) + " " + name);
                EXPECT_TRUE(mainwindow::RunDialog(
                    t, command,
                    [&](QDialog& dialog) {
                        dialog.activateWindow();
                        QApplication::setActiveWindow(&dialog);
                        griddriver::Flush();
                        QWidget* focus = QApplication::focusWidget();
                        ASSERT_TRUE(focus && IsWithin(focus, &dialog));
                        press(focus);
                        EXPECT_TRUE(dialog.isVisible());
                    },
                    false));
            }
        }
        SCOPED_TRACE(name);
        EXPECT_TRUE(frame.isVisible());
        EXPECT_FALSE(printDialog);
        EXPECT_TRUE(t.files.m_requests.empty());
        EXPECT_TRUE(t.messages.Texts().empty());
        EXPECT_EQ(t.Doc().GetTarget1(nullptr), "127.0.0.1");
        EXPECT_EQ(t.ReadProgramFile("letters.confqtp"), opened);
        EXPECT_EQ(Edited(mainwindow::SaveAs(t, "after.confqtp")), Edited(before));
    }
}

// The macro editor's letters from the main window, with a description being typed and with rows
// selected: each command acts once and the typed text stays as typed; the letter that the two
// "&Delete" buttons share, which the editor's keys leave to the buttons, deletes nothing (it
// only moves the focus between them), and Alt+T cuts nothing when no statement is selected.
TEST_F(KeyLettersScenario, MacroEditorLettersActOnceAndKeepTheTypedText)
{
    using D = CMacroEditDlg;
    struct Case {
        const char* what;
        std::function<void(QDialog&)> before; // puts the focus and selection in place
        int key;
        QStringList macros; // the ID and description of each macro list row afterwards
        int statements; // the details rows afterwards
    };
    auto list = [](QDialog& d) { return d.findChild<CZVListCtrl*>("macroList"); };
    auto details = [](QDialog& d) { return d.findChild<CZVListCtrl*>("macroDetails"); };
    const QStringList unchanged = { "1 One", "2 Two" };
    const Case cases[] = {
        { "Alt+N while a description is typed",
            [&](QDialog& d) {
                griddriver::ClickCell(list(d), 0, D::kListDescription);
                griddriver::TypeText(QStringLiteral("Opening"));
            },
            Qt::Key_N, { "1 Opening", "2 Two", "3 " }, 6 },
        { "Alt+C then Alt+P on a selected macro",
            [&](QDialog& d) {
                griddriver::ClickCell(list(d), 1, D::kListId);
                Press(Qt::Key_C, Qt::AltModifier);
            },
            Qt::Key_P, { "1 One", "2 Two", "3 Two" }, 6 },
        { "Alt+D on a selected macro", [&](QDialog& d) { griddriver::ClickCell(list(d), 1, D::kListId); },
            Qt::Key_D, unchanged, 4 },
        { "Alt+D on a selected statement",
            [&](QDialog& d) { griddriver::ClickCell(details(d), 0, D::kDetailsId); }, Qt::Key_D, unchanged,
            4 },
        { "Alt+T on a selected macro", [&](QDialog& d) { griddriver::ClickCell(list(d), 1, D::kListId); },
            Qt::Key_T, unchanged, 4 },
        { "Alt+T on a selected statement",
            [&](QDialog& d) { griddriver::ClickCell(details(d), 0, D::kDetailsId); }, Qt::Key_T, unchanged,
            3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(mainwindow::RunDialog(
            t, F::ID_EDIT_MACROS,
            [&](QDialog& d) {
                c.before(d);
                Press(c.key, Qt::AltModifier);
                list(d)->EndEdit();
                QStringList macros;
                for (int row = 0; row < list(d)->GetItemCount(); ++row)
                    macros << list(d)->GetItemText(row, D::kListId) + " "
                            + list(d)->GetItemText(row, D::kListDescription);
                EXPECT_EQ(macros, c.macros);
                EXPECT_EQ(details(d)->GetItemCount(), c.statements);
            },
            false));
    }
    EXPECT_EQ(Edited(mainwindow::SaveAs(t, "after.confqtp")), Edited(before));
}

// Alt+P, Alt+R and Alt+N in both forms of the Router Sources editor while a new name is being
// typed into a row: the typed name is the row's before the command runs, so the property sheet
// opens for it and the records it writes bear it, Replicate starts from it, and a new row leaves
// it as typed.
TEST_F(KeyLettersScenario, RouterSourcesLettersTakeTheNameBeingTyped)
{
    for (const bool tree : { false, true }) {
        SCOPED_TRACE(tree ? "tree form" : "table form");
        mainwindow::Open(t, "letters.confqtp", SourcesFile());
        if (tree) {
            ASSERT_TRUE(t.LoadSourcesTreeDatabase());
        }
        // Runs step in the editor and closes it with OK or Cancel.
        auto edit = [&](const std::function<void(QDialog&, CZVListCtrl*)>& step, bool ok) {
            bool ran = false;
            dialogdriver::OnNextModal([&](QWidget* w) {
                auto& d = *static_cast<QDialog*>(w);
                griddriver::Flush();
                step(d, d.findChild<CZVListCtrl*>());
                ran = true;
                ok ? dialogdriver::Ok(d) : dialogdriver::Cancel(d);
            });
            if (tree)
                t.app->GetMainFrame()->OpenRouterSourcesTree();
            else
                mainwindow::Trigger(t, F::ID_SOURCE_TABLE);
            griddriver::Flush();
            EXPECT_TRUE(ran);
        };
        auto typeName = [](CZVListCtrl* grid, int row, const char* name) {
            griddriver::ClickCell(grid, row, CRouterSourcesDlg::kColName);
            griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
            griddriver::TypeText(QString::fromLatin1(name));
        };
        std::string caption;
        edit(
            [&](QDialog&, CZVListCtrl* grid) {
                typeName(grid, 0, "CAMX");
                dialogdriver::OnNextModal([&](QWidget* w) {
                    auto& sheet = *static_cast<QDialog*>(w);
                    griddriver::Flush();
                    caption = sheet.windowTitle().toStdString();
                    dialogdriver::Choose(sheet, "audioMode", QStringLiteral("STEREO"));
                    sheet.accept();
                });
                griddriver::PressKey(grid, Qt::Key_P, Qt::AltModifier);
            },
            true);
        EXPECT_EQ(caption, "Properties for Source { CAMX : C1 }");
        const std::string saved = mainwindow::SaveAs(t, "after.confqtp");
        const Lines names = WrittenSectionLines(saved, "[ROUTER_SOURCE_DEFINITIONS_START]");
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0].substr(0, 13), "CAMX    ,C1  ");
        EXPECT_EQ(WrittenSection(saved, "[ROUTER_SOURCE_ATTRIBUTES_START]"),
            "CAMX    ,AES ,STEREO  ,-12,5  ,N  ,000F\n");
        EXPECT_EQ(WrittenSection(saved, "[MACHINE_CONTROL_DEFINITIONS_START]"),
            MachineLine("CAMX", "C1", "3") + "\n");
        if (!tree) {
            std::string replicated;
            edit(
                [&](QDialog&, CZVListCtrl* grid) {
                    typeName(grid, 1, "CAM7");
                    dialogdriver::OnNextModal([&](QWidget* w) {
                        auto* replicate = qobject_cast<CReplicateDlg*>(w);
                        ASSERT_NE(replicate, nullptr);
                        replicated = replicate->m_strName;
                        replicate->reject();
                    });
                    griddriver::PressKey(grid, Qt::Key_R, Qt::AltModifier);
                },
                false);
            EXPECT_EQ(replicated, "CAM    7"); // as the name cell pads it
        }
        edit(
            [&](QDialog&, CZVListCtrl* grid) {
                typeName(grid, 1, "CAMY");
                const int rows = grid->GetItemCount();
                griddriver::PressKey(grid, Qt::Key_N, Qt::AltModifier);
                if (tree) // no New there: the editor stays open with the name as typed
                    griddriver::PressKey(grid, Qt::Key_Return);
                EXPECT_EQ(grid->GetItemText(1, CRouterSourcesDlg::kColName), QStringLiteral("CAMY"));
                EXPECT_EQ(grid->GetItemCount(), tree ? rows : rows + 1); // the tree form has no New
            },
            false);
    }
}

// The page keys of the video-format sheet, with the focus on a page's list, check box or grid:
// the six pages follow in order and wrap round, the control keeps its value, and OK saves the
// formats as they were.
TEST_F(KeyLettersScenario, PageKeysOfTheVideoFormatSheetChangeOnlyThePage)
{
    using Case = PageKeyCase;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Case cases[] = {
        { 0, "refSignalCombo", Qt::Key_PageDown, ctrl, 1 },
        { 0, "refSignalCombo", Qt::Key_PageUp, ctrl, 5 },
        { 5, "enableCheck", Qt::Key_Tab, ctrl, 0 },
        { 3, "outputsGrid", Qt::Key_PageDown, ctrl, 4 },
        { 3, "mappingGrid", Qt::Key_Backtab, ctrl | Qt::ShiftModifier, 2 },
    };
    const char* const formats[]
        = { "[QT730_VIDEO_FORMAT_HD1080I]", "[QT730_VIDEO_FORMAT_HD1080I_50]", "[QT730_VIDEO_FORMAT_HD720P]",
              "[QT730_VIDEO_FORMAT_HD720P_50]", "[QT730_VIDEO_FORMAT_SD525]", "[QT730_VIDEO_FORMAT_SD625]" };
    auto formatSections = [&](const std::string& file) {
        std::string text;
        for (const char* header : formats)
            text += std::string(header) + "\n" + WrittenSection(file, header);
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string(c.control) + " " + QKeySequence(c.modifiers | c.key).toString().toStdString());
        EXPECT_TRUE(mainwindow::RunDialog(t, F::ID_VIDEO_FORMAT, [&](QDialog& sheet) {
            auto* pages = sheet.findChild<QTabWidget*>("pages");
            ASSERT_NE(pages, nullptr);
            pages->setCurrentIndex(c.page);
            griddriver::Flush();
            ExpectOnlyThePageChanges(pages, pages->currentWidget()->findChild<QWidget*>(c.control), c);
        }));
        EXPECT_EQ(formatSections(mainwindow::SaveAs(t, "after.confqtp")), formatSections(before));
    }
}

// Panel Keypad Configuration by keyboard: Tab visits the keys in their order, each key's group
// box above its digit box, then the two pattern buttons and OK, Cancel; Ctrl+Tab and the letters
// of the pattern buttons choose nothing in a box, and a digit typed into a box is the unit OK
// stores.
TEST_F(KeyLettersScenario, KeypadSettingsByKeyboard)
{
    QStringList expected;
    for (int key = 1; key <= 16; ++key)
        expected << QStringLiteral("group%1").arg(key) << QStringLiteral("digit%1").arg(key);
    expected << "calculatorStyle"
             << "telephoneStyle"
             << "okButton"
             << "cancelButton"
             << "group1";
    EXPECT_TRUE(mainwindow::RunDialog(t, F::ID_KEYPAD_SETTINGS, [&](QDialog& d) {
        auto& keypad = static_cast<CPanelKeypadDlg&>(d);
        QApplication::setActiveWindow(&d);
        keypad.GroupBox(0)->setFocus(Qt::TabFocusReason);
        griddriver::Flush();
        QStringList visited { FocusedControl() };
        for (int step = 1; step < expected.size(); ++step) {
            Press(Qt::Key_Tab, Qt::NoModifier);
            visited << FocusedControl();
        }
        EXPECT_EQ(visited, expected);

        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // The pattern buttons carry no letter: Alt+C and Alt+T press neither, and a key held with
        // Alt is no character typed into a box.
        const std::pair<int, Qt::KeyboardModifiers> idle[]
            = { { Qt::Key_Tab, ctrl }, { Qt::Key_Backtab, ctrl | Qt::ShiftModifier },
                  { Qt::Key_C, Qt::AltModifier }, { Qt::Key_T, Qt::AltModifier },
                  { Qt::Key_1, Qt::AltModifier }, { Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier } };
        for (QComboBox* box : { keypad.GroupBox(4), keypad.DigitBox(4), keypad.DigitBox(15) }) {
            for (const auto& [key, modifiers] : idle) {
                SCOPED_TRACE(box->objectName().toStdString() + " "
                    + QKeySequence(modifiers | key).toString().toStdString());
                box->setFocus(Qt::TabFocusReason);
                griddriver::Flush();
                const int index = box->currentIndex();
                const QString text = box->currentText();
                Press(key, modifiers);
                EXPECT_EQ(box->currentIndex(), index);
                EXPECT_EQ(box->currentText(), text);
                EXPECT_TRUE(d.isVisible());
            }
        }
        // Typed over the box's text, as the focus by Tab selects it.
        keypad.DigitBox(3)->setFocus(Qt::TabFocusReason);
        griddriver::Flush();
        griddriver::TypeText(QStringLiteral("B"));
        EXPECT_EQ(keypad.DigitBox(3)->currentText(), QStringLiteral("B"));
    }));
    EXPECT_EQ(t.Doc().m_keypad.GetKeyUnit(3), 11);
}

// Button Assignments by keyboard: Tab from the last cell of a grid leaves it for the next grid
// in the order the grids are listed (Panel, Key, Audio Only) and then for OK; a name typed into
// the Key grid and left by Tab is the name OK writes.
TEST_F(KeyLettersScenario, ButtonAssignmentsTabOrderKeepsTheTypedName)
{
    using B = CButtonAssignDlg;
    EXPECT_TRUE(mainwindow::RunDialog(t, F::ID_BUTTON_ASSIGNMENTS, [&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        struct Step {
            const char* grid;
            int row;
            const char* next;
        };
        const Step steps[] = {
            { "panelGrid", 29, "keyGrid" },
            { "keyGrid", 3, "audioOnlyGrid" },
            { "audioOnlyGrid", 2, "okButton" },
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.grid);
            auto* grid = d.findChild<CZVListCtrl*>(s.grid);
            ASSERT_NE(grid, nullptr);
            griddriver::ClickCell(grid, s.row, B::kColAssignment);
            Press(Qt::Key_Escape, Qt::NoModifier);
            Press(Qt::Key_Tab, Qt::NoModifier);
            EXPECT_EQ(FocusedControl(), QString::fromLatin1(s.next));
            EXPECT_TRUE(d.isVisible());
        }
        auto* key = d.findChild<CZVListCtrl*>("keyGrid");
        griddriver::ClickCell(key, 1, B::kColName);
        griddriver::TypeText(QStringLiteral("cam2"));
        Press(Qt::Key_Tab, Qt::NoModifier);
        EXPECT_EQ(key->GetItemText(1, B::kColName), QStringLiteral("CAM    2"));
    }));
    const Lines keys
        = WrittenSectionLines(mainwindow::SaveAs(t, "after.confqtp"), "[KEY_INPUT_BUTTON_DEFINITIONS_START]");
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[1].substr(0, 8), "CAM    2");
}

// Target IP Address: a digit held with Alt types nothing into the address, which OK stores as
// it was; the digits typed are the address stored.
TEST_F(KeyLettersScenario, TargetAddressTakesOnlyTheDigitsTyped)
{
    t.Doc().SetTarget1("10.1.2.3", 6749);
    EXPECT_TRUE(mainwindow::RunDialog(t, F::ID_TARGET_IP_ADDRESS, [&](QDialog& d) {
        auto* address = d.findChild<CIPAddressCtrl*>("targetAddress");
        ASSERT_NE(address, nullptr);
        for (int field = 0; field < 4; ++field) {
            address->Field(field)->setFocus(Qt::TabFocusReason);
            griddriver::Flush();
            Press(Qt::Key_1, Qt::AltModifier);
            Press(Qt::Key_9, Qt::AltModifier | Qt::ShiftModifier);
        }
        address->Field(1)->setFocus(Qt::TabFocusReason);
        griddriver::TypeText(QStringLiteral("7"));
    }));
    EXPECT_EQ(t.Doc().GetTarget1(nullptr), "10.7.2.3");
}

// A digit held with Alt in the preroll spin boxes of the source property sheet types nothing:
// the boxes keep their values and the saved records are as they were.
TEST_F(KeyLettersScenario, AltDigitsLeaveThePrerollAsItWas)
{
    InFirstSourceSheet(t, 2, [](QDialog& sheet) {
        for (const char* name : { "prerollSeconds", "prerollFrames" }) {
            SCOPED_TRACE(name);
            auto* spin = sheet.findChild<QSpinBox*>(name);
            ASSERT_NE(spin, nullptr);
            spin->setFocus(Qt::TabFocusReason);
            griddriver::Flush();
            const int value = spin->value();
            Press(Qt::Key_7, Qt::AltModifier);
            EXPECT_EQ(spin->value(), value);
        }
    });
    EXPECT_EQ(Edited(mainwindow::SaveAs(t, "after.confqtp")), Edited(before));
}

// EAS Configuration by Tab: the controls follow the groups as they are listed (Controls, Timers,
// Hold off GPI, Crawl, Notify, Master Control, whose port settings are off while EAS is
// disabled), then the four buttons as their row shows them, and round to the first control.
TEST_F(KeyLettersScenario, EasConfigurationTabOrderFollowsTheGroups)
{
    const QStringList controls = { "easMode", "audioMacro", "liveAudioMacro", "displayMin", "autoForward",
        "sageAudioWait", "gpiNumber", "holdoffMode", "crawlLocation", "crawlSpeed", "crawlForeground",
        "crawlBackground", "iterations", "notifyActive", "notifyForeground", "notifyBackground",
        "notifyBlink", "easDisabled" };
    const QStringList buttons = { "cancelButton", "defaultButton", "helpButton", "okButton" };
    EXPECT_TRUE(mainwindow::RunDialog(
        t, F::ID_EAS,
        [&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            dialogdriver::Child<QWidget>(d, "easMode")->setFocus(Qt::TabFocusReason);
            griddriver::Flush();
            QStringList visited { FocusedControl() };
            for (int step = 1; step <= int(controls.size() + buttons.size()); ++step) {
                Press(Qt::Key_Tab, Qt::NoModifier);
                visited << FocusedControl();
            }
            EXPECT_EQ(visited.mid(0, controls.size()), controls);
            QStringList row = visited.mid(controls.size(), buttons.size());
            row.sort();
            EXPECT_EQ(row, buttons);
            EXPECT_EQ(visited.last(), controls.first());
        },
        false));
}

// A key held with Alt in the plain edit fields of Number of Source Inputs and Select Yorb Export
// types nothing: the count is stored as it was, and the path stays as typed.
TEST_F(KeyLettersScenario, AltKeysTypeNothingIntoPlainEditFields)
{
    const int inputs = t.Doc().GetSourceInputs();
    dialogdriver::OnNextModal([&](QWidget* w) {
        auto& d = *static_cast<QDialog*>(w);
        auto* field = d.findChild<QLineEdit*>("sourceInputs");
        ASSERT_NE(field, nullptr);
        field->setFocus(Qt::TabFocusReason);
        field->end(false);
        griddriver::Flush();
        Press(Qt::Key_5, Qt::AltModifier);
        Press(Qt::Key_9, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(field->text(), QString::number(inputs));
        dialogdriver::Ok(d);
    });
    EXPECT_TRUE(t.app->OnSourceInputs());
    EXPECT_EQ(t.Doc().GetSourceInputs(), inputs);
    EXPECT_TRUE(mainwindow::RunDialog(
        t, F::ID_SELECT_ROUTER_CONFIG,
        [&](QDialog& d) {
            auto* field = d.findChild<QLineEdit*>("pathEdit");
            ASSERT_NE(field, nullptr);
            field->setFocus(Qt::TabFocusReason);
            field->setText(QStringLiteral("/tmp/x"));
            griddriver::Flush();
            Press(Qt::Key_1, Qt::AltModifier);
            Press(Qt::Key_Y, Qt::AltModifier);
            EXPECT_EQ(field->text(), QStringLiteral("/tmp/x"));
        },
        false));
}

// A digit held with Alt in the relay and opto lists of the source property sheet chooses nothing:
// each list keeps its entry, and the saved records are as they were.
TEST_F(KeyLettersScenario, AltDigitsChooseNoRelayInTheSheetsLists)
{
    for (const int page : { 1, 2 }) {
        SCOPED_TRACE(page);
        InFirstSourceSheet(t, page, [page](QDialog& sheet) {
            for (const char* name : page == 1 ? std::vector { "pgmRelay1", "pstRelay2" }
                                              : std::vector { "relay1", "relay2", "opto1" }) {
                SCOPED_TRACE(name);
                auto* list = sheet.findChild<QComboBox*>(name);
                ASSERT_NE(list, nullptr);
                list->setFocus(Qt::TabFocusReason);
                griddriver::Flush();
                const QString shown = list->currentText();
                Press(Qt::Key_7, Qt::AltModifier);
                EXPECT_EQ(list->currentText(), shown);
            }
        });
    }
    EXPECT_EQ(Edited(mainwindow::SaveAs(t, "after.confqtp")), Edited(before));
}

// A digit held with Alt in Replicate's count types nothing into it.
TEST_F(KeyLettersScenario, AltDigitsLeaveTheReplicateCountAsItWas)
{
    EXPECT_TRUE(mainwindow::RunDialog(
        t, F::ID_SOURCE_TABLE,
        [&](QDialog& sources) {
            // CAM2, whose next name no source bears.
            griddriver::ClickCell(sources.findChild<CZVListCtrl*>(), 1, CRouterSourcesDlg::kColNumber);
            bool ran = false;
            dialogdriver::OnNextModal([&](QWidget* w) {
                auto* replicate = qobject_cast<CReplicateDlg*>(w);
                ASSERT_NE(replicate, nullptr);
                auto* count = replicate->findChild<QSpinBox*>("count");
                ASSERT_NE(count, nullptr);
                count->setFocus(Qt::TabFocusReason);
                griddriver::Flush();
                const QString shown = count->text();
                Press(Qt::Key_5, Qt::AltModifier);
                EXPECT_EQ(count->text(), shown);
                ran = true;
                replicate->reject();
            });
            dialogdriver::Button(sources, "replicateButton")->click();
            griddriver::Flush();
            EXPECT_TRUE(ran);
        },
        false));
}
