// Cut, copy and paste through the main window: text that another program put on the system
// clipboard pasted into cells and edit boxes, the Edit menu's commands, and the names that the
// router output and router sources editors copy and paste among their level cells, each followed
// to what the cells hold, what OK stores and the bytes Save As writes.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "editors/RouterOutputTreeDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;
using Lines = std::vector<std::string>;
using griddriver::ClickCell;
using griddriver::PressKey;

const char* const kSources = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kOutputs = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";

// What another program leaves on the system clipboard.
void HoldText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void HoldImageOnly()
{
    auto* mime = new QMimeData;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    mime->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(mime);
}

void HoldNothing()
{
    QGuiApplication::clipboard()->clear();
}

// The text field that has the keyboard focus: an edit, or the field of a drop-down.
QLineEdit* FocusedEdit()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(focus);
}

// Chooses Paste from the edit box's context menu, as the user does with the right button: the
// item the menu shows as "Paste".
void PasteFromContextMenu(QLineEdit* edit)
{
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        menu->close();
        ASSERT_TRUE(paste);
        if (paste->isEnabled())
            paste->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &event);
    griddriver::Flush();
}

// The three ways of pasting into the focused cell editor or edit box: the keys go where the
// focus is, the menu belongs to the text field.
enum class PasteWay { kCtrlV, kShiftInsert, kContextMenu };

void PasteInto(QLineEdit* edit, PasteWay way)
{
    switch (way) {
    case PasteWay::kCtrlV:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteWay::kShiftInsert:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::kContextMenu:
        PasteFromContextMenu(edit);
        break;
    }
    griddriver::Flush();
}

class ClipboardScenario : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.Start()); }
    void TearDown() override { HoldNothing(); }

    void Open(const std::string& sections) { mainwindow::Open(t, "in.confqtp", ConfigText(sections)); }
    std::string SaveAs() { return mainwindow::SaveAs(t, "out.confqtp"); }
    void HoldRouterDatabase(const char* fixture)
    {
        ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("router.txt", FixtureBytes(fixture)), ""));
    }
    // Opens a dialog with open, makes it the active window, lets step work in it and presses OK
    // (or Cancel).
    void InDialog(
        const std::function<void()>& open, const std::function<void(QDialog&)>& step, bool ok = true)
    {
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            ASSERT_TRUE(dialog);
            QApplication::setActiveWindow(dialog);
            griddriver::Flush();
            step(*dialog);
            ran = true;
            ok ? dialogdriver::Ok(*dialog) : dialogdriver::Cancel(*dialog);
        });
        open();
        EXPECT_TRUE(ran);
    }
    void InCommand(int command, const std::function<void(QDialog&)>& step, bool ok = true)
    {
        InDialog([&] { mainwindow::Trigger(t, command); }, step, ok);
    }

    CTestApp t;
};

} // namespace

// --- Text from another program in cells ---------------------------------------------------

// Whatever another program left on the clipboard, a paste into a source's name or level cell
// brings only what typing could: no line breaks or tabs, no character beyond Latin-1, no more
// than the cell's limit, no letter in a number. A clipboard without text (empty, or holding only
// a picture) and text that the rules drop whole paste nothing, and the cell keeps its text,
// which the editor had selected whole. Ctrl+V, Shift+Insert and the context menu alike.
TEST_F(ClipboardScenario, TextFromAnotherProgramReachesTheSavedLineAsTypingWould)
{
    struct Case {
        const char* name;
        std::function<void()> hold;
        int column;
        std::string savedName; // the line's first eight bytes
        std::string savedLevel; // the first level's four bytes
    };
    const QString longText(5000, QLatin1Char('x'));
    const Case cases[] = {
        { "lines", [] { HoldText(QStringLiteral("vtr\r\n2\n")); }, CRouterSourcesDlg::kColName, "VTR    2",
            "12  " },
        { "tabs", [] { HoldText(QStringLiteral("\tst\tudio\t")); }, CRouterSourcesDlg::kColName, "STUDIO  ",
            "12  " },
        { "long", [&] { HoldText(longText); }, CRouterSourcesDlg::kColName, "XXXXXXXX", "12  " },
        { "beyondLatin1", [] { HoldText(QStringLiteral("k\u00e4m\u20ac\u4e2d1")); },
            CRouterSourcesDlg::kColName, "K\xe4M    1", "12  " },
        { "empty", HoldNothing, CRouterSourcesDlg::kColName, "CAM 1   ", "12  " },
        { "imageOnly", HoldImageOnly, CRouterSourcesDlg::kColName, "CAM 1   ", "12  " },
        { "allDropped", [] { HoldText(QStringLiteral("\u20ac\r\n\t")); }, CRouterSourcesDlg::kColName,
            "CAM 1   ", "12  " },
        { "levelDigits", [] { HoldText(QStringLiteral("4x\r\n5\t6789")); }, CRouterSourcesDlg::kColFirstLevel,
            "CAM 1   ", "4567" },
        { "levelLettersOnly", [] { HoldText(QStringLiteral("abc")); }, CRouterSourcesDlg::kColFirstLevel,
            "CAM 1   ", "12  " },
        { "levelImageOnly", HoldImageOnly, CRouterSourcesDlg::kColFirstLevel, "CAM 1   ", "12  " },
    };
    const std::string file = Section(kSources, { Src("CAM 1", "C1", { 12 }) });
    for (PasteWay way : { PasteWay::kCtrlV, PasteWay::kShiftInsert, PasteWay::kContextMenu })
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " way " + std::to_string(int(way)));
            Open(file);
            InCommand(F::ID_SOURCE_TABLE, [&](QDialog& d) {
                CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
                ClickCell(grid, 0, c.column);
                QLineEdit* edit = FocusedEdit();
                ASSERT_TRUE(edit);
                ASSERT_EQ(edit->selectedText(), edit->text()) << "the editor opens with its text selected";
                c.hold();
                PasteInto(edit, way);
                PressKey(grid, Qt::Key_Return);
            });
            const Lines lines = WrittenSectionLines(SaveAs(), kSources);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].substr(0, 8), c.savedName);
            EXPECT_EQ(lines[0].substr(14, 4), c.savedLevel);
            EXPECT_TRUE(t.messages.Texts().empty());
            t.messages.Clear();
        }
}

// A drop-down cell that offers only its choices takes no pasted text, whichever way the paste
// comes: the key marry pair keeps its sources, in the cell and in the saved line.
TEST_F(ClipboardScenario, AChoiceOnlyCellTakesNoPastedText)
{
    const std::string file = Section(kSources, { Src("CAM1", "C1", { 1 }), Src("DESK", "D", { 2 }) })
        + Section("[KEY_MARRY_SOURCE_DEFINITIONS_START]", { "CAM1    ,DESK    " });
    for (PasteWay way : { PasteWay::kCtrlV, PasteWay::kShiftInsert, PasteWay::kContextMenu }) {
        SCOPED_TRACE(int(way));
        Open(file);
        InCommand(F::ID_KEY_MARRY, [&](QDialog& d) {
            auto* grid = d.findChild<CZVListCtrl*>();
            ASSERT_TRUE(grid);
            ClickCell(grid, 0, 2);
            QLineEdit* edit = FocusedEdit();
            ASSERT_TRUE(edit);
            edit->selectAll();
            HoldText(QStringLiteral("ZZZ"));
            PasteInto(edit, way);
            EXPECT_EQ(edit->text(), QStringLiteral("DESK"));
            PressKey(grid, Qt::Key_Return);
            EXPECT_EQ(grid->GetItemText(0, 2), QStringLiteral("DESK"));
        });
        EXPECT_EQ(WrittenSectionLines(SaveAs(), "[KEY_MARRY_SOURCE_DEFINITIONS_START]"),
            Lines { "CAM1    ,DESK    " });
    }
}

// --- Names copied and pasted among level cells ---------------------------------------------

namespace {

// Marks the cells from one level cell to another of its row or column, as the user does: a
// click on the first (its editor closed again with Escape), a Shift+click on the last.
void Mark(CZVListCtrl* grid, int row, int column, int toRow, int toColumn)
{
    ClickCell(grid, row, column);
    PressKey(grid, Qt::Key_Escape);
    ClickCell(grid, toRow, toColumn, Qt::ShiftModifier);
}

QPushButton* Button(QDialog& d, const char* name)
{
    return dialogdriver::Child<QPushButton>(d, name);
}

// The saved line of the output of that name, without its name.
std::string OutputLevels(const std::string& saved, const std::string& name)
{
    for (const std::string& line : WrittenSectionLines(saved, kOutputs))
        if (line.compare(0, name.size(), name) == 0)
            return line;
    return "<none>";
}

} // namespace

// The router output editor's names, shape and marks live only while it is open. In it, names
// copied from a column spread down from each of two marked cells of a row, and more marked cells
// than names take the names again from the first; OK keeps every written destination and Save
// As writes their numbers. Opened again, and again after File New, the editor has nothing to
// paste: Ctrl+V and Shift+Insert in an open level cell leave it as it was even with a
// destination's name on the system clipboard.
TEST_F(ClipboardScenario, OutputEditorNamesLiveOnlyWhileItIsOpen)
{
    HoldRouterDatabase("routerdata/outputs_export.txt");
    InCommand(F::ID_ROUTER_OUTPUT_CONFIG, [&](QDialog& d) {
        auto& dialog = static_cast<CRouterOutputTreeDlg&>(d);
        CZVListCtrl* grid = dialog.Grid();
        dialogdriver::Type(grid, 0, 1, QStringLiteral("PGM OUT"));
        dialogdriver::Type(grid, 1, 1, QStringLiteral("PST OUT"));
        dialogdriver::Type(grid, 2, 1, QStringLiteral("KEY1 F"));
        Mark(grid, 0, 1, 2, 1);
        PressKey(grid, Qt::Key_C, Qt::ControlModifier);
        Mark(grid, 5, 1, 5, 2);
        Button(d, "pasteButton")->click();
        griddriver::Flush();
        Mark(grid, 9, 2, 12, 2);
        PressKey(grid, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid->GetItemText(12, 2), QStringLiteral("PGM OUT")) << "the names again from the first";
    });
    const std::string saved = SaveAs();
    const std::string none(15 * 5, ' ');
    const auto line = [](const char* start, const char* l1, const char* l2) {
        std::string text = std::string(start) + "," + l1 + "," + l2;
        for (int level = 3; level <= 16; ++level)
            text += ",    ";
        return text;
    };
    const std::pair<const char*, std::string> expected[] = {
        { "KEY_FIL1", line("KEY_FIL1,KF1 ", "10  ", "10  ") },
        { "KEY_SIG1", line("KEY_SIG1,KS1 ", "11  ", "11  ") },
        { "KEY_FIL2", line("KEY_FIL2,KF2 ", "20  ", "20  ") },
        { "KEY_SIG2", line("KEY_SIG2,KS2 ", "    ", "    ") },
        { "KEY_FIL3", line("KEY_FIL3,KF3 ", "    ", "10  ") },
        { "KEY_SIG3", line("KEY_SIG3,KS3 ", "    ", "11  ") },
        { "KEY_FIL4", line("KEY_FIL4,KF4 ", "    ", "20  ") },
        { "KEY_SIG4", line("KEY_SIG4,KS4 ", "    ", "10  ") },
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(OutputLevels(saved, name), text);
    EXPECT_TRUE(t.Doc().IsModified());

    // Opened again, after the editor closed and after File New: nothing to paste.
    HoldText(QStringLiteral("PST OUT"));
    for (bool fileNew : { false, true }) {
        SCOPED_TRACE(fileNew);
        if (fileNew)
            mainwindow::Trigger(t, F::ID_FILE_NEW_CONFIG);
        InCommand(F::ID_ROUTER_OUTPUT_CONFIG, [&](QDialog& d) {
            auto& dialog = static_cast<CRouterOutputTreeDlg&>(d);
            CZVListCtrl* grid = dialog.Grid();
            EXPECT_TRUE(dialog.Names().empty());
            ClickCell(grid, 0, 1);
            EXPECT_FALSE(Button(d, "pasteButton")->isEnabled());
            QLineEdit* edit = FocusedEdit();
            ASSERT_TRUE(edit);
            const QString before = edit->text();
            PasteInto(edit, PasteWay::kCtrlV);
            PasteInto(edit, PasteWay::kShiftInsert);
            EXPECT_EQ(edit->text(), before);
            PressKey(grid, Qt::Key_Return);
            EXPECT_EQ(grid->GetItemText(0, 1), before);
        });
        EXPECT_EQ(
            OutputLevels(SaveAs(), "PROGRAM"), line("PROGRAM ,PGM ", fileNew ? "    " : "10  ", "    "));
    }
    // The open cell's own context menu pastes the system clipboard's text, which is looked up as
    // a typed name is.
    InCommand(F::ID_ROUTER_OUTPUT_CONFIG, [&](QDialog& d) {
        CZVListCtrl* grid = static_cast<CRouterOutputTreeDlg&>(d).Grid();
        ClickCell(grid, 0, 1);
        PasteInto(FocusedEdit(), PasteWay::kContextMenu);
        PressKey(grid, Qt::Key_Return);
        EXPECT_EQ(grid->GetItemText(0, 1), QStringLiteral("PST OUT"));
    });
    EXPECT_EQ(OutputLevels(SaveAs(), "PROGRAM"), line("PROGRAM ,PGM ", "11  ", "    "));
}

// The router sources editor pastes its copied names into the rows of sources and never into the
// blank last row, whose placeholder source never reaches the file; Cut copies the cell, then
// empties it. Opened again it has nothing of its own to paste, so Ctrl+V in an open level cell
// is the cell's own paste: the system clipboard's router source name, looked up as typed.
TEST_F(ClipboardScenario, SourcesEditorPastesIntoSourcesAndNeverIntoTheBlankRow)
{
    using Dlg = CRouterSourcesTreeDlg;
    HoldRouterDatabase("routerdata/sources_tree.txt");
    Open(Section(kSources, { Src("CAM    1", "C  1", { 1, 1 }), Src("VTR    1", "V  1", { 3 }) }));
    const QString cam1 = QStringLiteral("CAM    1");
    InDialog([&] { t.app->GetMainFrame()->OpenRouterSourcesTree(); },
        [&](QDialog& d) {
            auto& dialog = static_cast<Dlg&>(d);
            CZVListCtrl* grid = dialog.Grid();
            ASSERT_EQ(grid->GetItemCount(), 3);
            const int blank = 2;
            Mark(grid, 0, Dlg::kColFirstLevel, 0, Dlg::kColFirstLevel + 1);
            Button(d, "copyButton")->click();
            ClickCell(grid, blank, Dlg::kColFirstLevel);
            PressKey(grid, Qt::Key_V, Qt::ControlModifier);
            ClickCell(grid, 1, Dlg::kColFirstLevel);
            PressKey(grid, Qt::Key_V, Qt::ControlModifier);
            ClickCell(grid, 0, Dlg::kColFirstLevel + 1);
            Button(d, "cutButton")->click();
            griddriver::Flush();
            EXPECT_EQ(grid->GetItemText(blank, Dlg::kColFirstLevel), QString());
            EXPECT_EQ(grid->GetItemText(blank, Dlg::kColFirstLevel + 1), QString());
            EXPECT_EQ(grid->GetItemText(1, Dlg::kColFirstLevel + 1), cam1);
            EXPECT_EQ(grid->GetItemText(0, Dlg::kColFirstLevel + 1), QString()) << "cut";
            EXPECT_EQ(dialog.Names(), (std::vector<std::string> { "CAM    1" })) << "cut copies";
        });
    const auto line = [](const char* names, const char* l1, const char* l2) {
        std::string text = std::string(names) + "," + l1 + "," + l2;
        for (int level = 3; level <= 16; ++level)
            text += ",    ";
        return text + ",-1  ,-1  ";
    };
    EXPECT_EQ(WrittenSectionLines(SaveAs(), kSources),
        (Lines { line("CAM    1,C  1", "1   ", "    "), line("VTR    1,V  1", "1   ", "1   ") }));

    HoldText(QStringLiteral("VTR    2"));
    InDialog([&] { t.app->GetMainFrame()->OpenRouterSourcesTree(); },
        [&](QDialog& d) {
            auto& dialog = static_cast<Dlg&>(d);
            CZVListCtrl* grid = dialog.Grid();
            EXPECT_TRUE(dialog.Names().empty());
            ClickCell(grid, 1, Dlg::kColFirstLevel + 1);
            EXPECT_FALSE(Button(d, "pasteButton")->isEnabled());
            PressKey(grid, Qt::Key_V, Qt::ControlModifier);
            PressKey(grid, Qt::Key_Return);
            EXPECT_EQ(grid->GetItemText(1, Dlg::kColFirstLevel + 1), QStringLiteral("VTR    2"));
        });
    EXPECT_EQ(WrittenSectionLines(SaveAs(), kSources),
        (Lines { line("CAM    1,C  1", "1   ", "    "), line("VTR    1,V  1", "1   ", "4   ") }));
    EXPECT_TRUE(t.messages.Texts().empty());
}

// --- Edit boxes and the Edit menu ------------------------------------------------------------

// Text pasted into a dialog's edit box from another program, by keys or the box's context menu:
// a value that is one line of the file loses its line breaks, tabs and quotes, and the iteration
// count is held to its maximum; what OK stores is what Save As writes.
TEST_F(ClipboardScenario, TextPastedIntoEditBoxesReachesTheSavedValue)
{
    struct Case {
        const char* name;
        int command;
        const char* field;
        PasteWay way;
        QString held;
        QString shown; // the box's text after the paste
        std::string saved; // the saved line of the value
    };
    const Case cases[] = {
        { "systemNameMenu", F::ID_SYSTEM_INFO, "systemName", PasteWay::kContextMenu,
            QStringLiteral("North\r\nStudio\t\"2\"\n"), QStringLiteral("NorthStudio2"),
            "SYSTEM_NAME:   @NORTHSTUDIO2" },
        { "systemNameShiftInsert", F::ID_SYSTEM_INFO, "systemName", PasteWay::kShiftInsert,
            QStringLiteral("Sou\u20acth\r\n"), QStringLiteral("South"), "SYSTEM_NAME:   @SOUTH" },
        { "iterationsMenu", F::ID_EAS, "iterations", PasteWay::kContextMenu, QStringLiteral("1234\r\n"),
            QStringLiteral("999"), "EAS_CRAWL_ITERATION_COUNT:@999" },
        { "iterationsCtrlV", F::ID_EAS, "iterations", PasteWay::kCtrlV, QStringLiteral("55"),
            QStringLiteral("55"), "EAS_CRAWL_ITERATION_COUNT:@55" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InCommand(c.command, [&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>(QLatin1String(c.field));
            ASSERT_TRUE(edit);
            edit->setFocus();
            edit->selectAll();
            HoldText(c.held);
            PasteInto(edit, c.way);
            EXPECT_EQ(edit->text(), c.shown);
        });
        EXPECT_NE(SaveAs().find("\n" + c.saved + "\r\n"), std::string::npos);
    }
}

// The Edit menu's Undo, Cut, Copy and Paste, from the menu and from their keys, stay enabled and
// do nothing: the configuration, the document's state and the system clipboard stay as they were.
TEST_F(ClipboardScenario, EditMenuCommandsAndTheirKeysDoNothing)
{
    Open(Section(kSources, { Src("CAM 1", "C1", { 12 }) }));
    const std::string before = SaveAs();
    ASSERT_FALSE(t.Doc().IsModified());
    HoldText(QStringLiteral("CAM 2"));
    CMainFrame* frame = t.app->GetMainFrame();
    frame->show();
    QApplication::setActiveWindow(frame);
    griddriver::Flush();
    int triggered = 0;
    const int commands[] = { F::ID_EDIT_UNDO, F::ID_EDIT_CUT, F::ID_EDIT_COPY, F::ID_EDIT_PASTE };
    for (int command : commands) {
        QAction* action = frame->GetAction(command);
        EXPECT_TRUE(action->isEnabled());
        QObject::connect(action, &QAction::triggered, frame, [&triggered] { ++triggered; });
        action->trigger();
    }
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        { Qt::Key_Z, Qt::ControlModifier },
        { Qt::Key_X, Qt::ControlModifier },
        { Qt::Key_C, Qt::ControlModifier },
        { Qt::Key_V, Qt::ControlModifier },
        { Qt::Key_Delete, Qt::ShiftModifier },
        { Qt::Key_Insert, Qt::ControlModifier },
        { Qt::Key_Insert, Qt::ShiftModifier },
    };
    for (const auto& [key, modifiers] : keys) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(focus, key, modifiers);
        griddriver::Flush();
    }
    EXPECT_EQ(triggered, int(std::size(commands) + std::size(keys))) << "every key reached its command";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("CAM 2"));
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(SaveAs(), before);
}

// Text copied from an open cell in one editor is on the system clipboard for the next: Ctrl+C in
// the output editor's level cell copies the dialog's name and the cell's text alike, Ctrl+C in
// the sources editor's name cell the cell's text. Pasted into a source's level cell, the text
// is looked up among the router sources: a destination's name is none and empties the level, a
// router source's name sets it. The output editor, opened again, pastes neither.
TEST_F(ClipboardScenario, TextCopiedInOneEditorIsPastedInAnother)
{
    using Dlg = CRouterSourcesTreeDlg;
    HoldRouterDatabase("routerdata/sources_tree.txt");
    Open(Section(kSources, { Src("CAM    1", "C  1", { 1 }), Src("VTR    1", "V  1", { 3 }) }));
    HoldNothing();
    InCommand(F::ID_ROUTER_OUTPUT_CONFIG, [&](QDialog& d) {
        auto& dialog = static_cast<CRouterOutputTreeDlg&>(d);
        dialogdriver::Type(dialog.Grid(), 0, 1, QStringLiteral("PGM OUT"));
        ClickCell(dialog.Grid(), 0, 1);
        PressKey(dialog.Grid(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(dialog.Names(), (std::vector<std::string> { "PGM OUT" }));
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("PGM OUT"));

    InDialog([&] { t.app->GetMainFrame()->OpenRouterSourcesTree(); },
        [&](QDialog& d) {
            CZVListCtrl* grid = static_cast<Dlg&>(d).Grid();
            ClickCell(grid, 1, Dlg::kColFirstLevel);
            PressKey(grid, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(FocusedEdit()->text(), QStringLiteral("PGM OUT"));
            PressKey(grid, Qt::Key_Return);
            EXPECT_EQ(grid->GetItemText(1, Dlg::kColFirstLevel), QString());
            ClickCell(grid, 0, Dlg::kColName);
            PressKey(grid, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("CAM    1"));
            ClickCell(grid, 1, Dlg::kColFirstLevel + 1);
            PressKey(grid, Qt::Key_V, Qt::ControlModifier);
            PressKey(grid, Qt::Key_Return);
            EXPECT_EQ(grid->GetItemText(1, Dlg::kColFirstLevel + 1), QStringLiteral("CAM    1"));
        });
    const Lines sources = WrittenSectionLines(SaveAs(), kSources);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[1].substr(0, 24), "VTR    1,V  1,    ,1   ,");

    InCommand(F::ID_ROUTER_OUTPUT_CONFIG, [&](QDialog& d) {
        CZVListCtrl* grid = static_cast<CRouterOutputTreeDlg&>(d).Grid();
        ClickCell(grid, 1, 1);
        PressKey(grid, Qt::Key_V, Qt::ControlModifier);
        PressKey(grid, Qt::Key_Return);
        EXPECT_EQ(grid->GetItemText(1, 1), QString());
    });
    EXPECT_EQ(WrittenSectionLines(SaveAs(), kOutputs).at(1).substr(0, 18), "PRESET  ,PST ,    ");
    EXPECT_TRUE(t.messages.Texts().empty());
}
