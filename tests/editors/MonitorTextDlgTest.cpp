/*
 * Drives the monitor text dialog through its widgets and compares what the grid, the message list
 * and the records hold. A CMonitorEditor starts the application and builds the dialog without
 * opening it, because the grid is filled on opening and some tests change the records first. Edits
 * stay in the grid until OK writes them to the records; Cancel drops them. Verify reads the grid
 * as it stands, fills the message list and makes the first message current, and the current
 * message decides which cells are coloured.
 */
#include "editors/MonitorTextDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/MonitorTextRec.h"
#include "config/SystemConfigFile.h"
#include "editors/MacroEditorFixture.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

using dialogdriver::Type;
using gridchoice::Choices;
using gridchoice::Choose;
using D = CMonitorTextDlg;

// A started application whose monitor texts are the seven records of a new configuration:
// at line, column (1, 10), (7, 1), (8, 1), (7, 10), (8, 10), (6, 1), (5, 1), all active.
struct CMonitorEditor {
    CMonitorEditor()
    {
        // A failed start is only recorded here, since gtest's fatal assertions cannot be used in a
        // constructor. Start has to come first because the configuration handed to the dialog is
        // taken from the started application.
        EXPECT_TRUE(t.Start());
        dialog = std::make_unique<CMonitorTextDlg>(t.app->Config(), t.Doc());
    }
    void Open() { dialogdriver::Open(*dialog); }

    CSystemConfigTable& Table() const { return t.app->Config().GetTable(kSectionMonitorText); }
    // Refers to the record in the table itself, so a read after OK gives the stored value and a
    // write before Open reaches the grid.
    CMonitorTextRec& Record(int i) const { return *Table().GetAtAs<CMonitorTextRec>(i); }
    CZVListCtrl* Grid() const { return dialog->Grid(); }
    QListWidget* Messages() const { return dialog->Messages(); }
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int c = 0; c < Grid()->GetColumnCount(); ++c)
            cells << Grid()->GetItemText(row, c);
        return cells;
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Messages()->count(); ++i)
            texts << Messages()->item(i)->text();
        return texts;
    }
    // Every coloured cell as "row,column".
    QStringList Colored() const
    {
        QStringList cells;
        int row = 0;
        int column = 0;
        // GetColorItem walks the coloured cells by index and returns false past the last one,
        // which ends the loop. The cells keep its order, so expected lists have to name them in
        // that order too.
        for (int i = 0; Grid()->GetColorItem(i, row, column); ++i) {
            uint32_t background = 0;
            uint32_t text = 0;
            Grid()->GetCellColors(row, column, background, text);
            // Checked for each cell found, so a cell coloured in any other way fails the test that
            // asked.
            EXPECT_EQ(background, CZVListCtrl::kErrorBackground);
            cells << QStringLiteral("%1,%2").arg(row).arg(column);
        }
        return cells;
    }
    void Verify()
    {
        dialogdriver::Button(*dialog, "verifyButton")->click();
        griddriver::Flush();
    }

    // Declared before the dialog so that it is destroyed after it: the dialog was built on this
    // application's configuration and document.
    CTestApp t;
    std::unique_ptr<CMonitorTextDlg> dialog;
};

} // namespace

TEST(MonitorTextDlg, ShowsTheFirstSevenItems)
{
    CMonitorEditor e;
    e.Table().Add(CMonitorTextRec(0, 1, 2, 3, 4, 1, 1, 0)); // an eighth record
    e.Open();
    EXPECT_EQ(e.dialog->windowTitle(), "Monitor text Configuration");
    const QStringList headers = { "Item", "Active", "Display Line", "Column", "Length", "Forground Color",
        "Background Color", "Blink" };
    for (int c = 0; c < headers.size(); ++c)
        EXPECT_EQ(e.Grid()->GetHeaderText(c), headers[c]);
    ASSERT_EQ(e.Grid()->GetItemCount(), 7);
    // The stored length of 40 is shown as it is, although fewer characters fit from column 10; it
    // is cut when OK stores the row, not when the row is shown.
    EXPECT_EQ(e.Row(0),
        (QStringList {
            "System Name", "Yes", "1", "10", "40", "Transparent White", "Transparent Black", "No" }));
    EXPECT_EQ(e.Row(6), (QStringList { "Error Messages", "Yes", "5", "1", "40", "Red", "None", "Yes" }));
    EXPECT_FALSE(e.Messages()->isVisible());

    dialogdriver::Ok(*e.dialog);
    EXPECT_EQ(e.Record(7).m_nLine, 2) << "the eighth is left alone";
    EXPECT_EQ(e.Record(7).m_nColumn, 3);
    // Columns 10 to 40 make 40 - 10 + 1 = 31, so OK can change a record even when no cell was
    // edited.
    EXPECT_EQ(e.Record(0).m_nLength, 31) << "column 10 holds 31 characters";
}

TEST(MonitorTextDlg, AShortTableShowsOnlyItsRows)
{
    CMonitorEditor e;
    // Removing from the end leaves records 0 to 2 at their indices.
    while (e.Table().GetSize() > 3)
        e.Table().RemoveAndDelete(e.Table().GetSize() - 1);
    e.Open();
    EXPECT_EQ(e.Grid()->GetItemCount(), 3);
    dialogdriver::Ok(*e.dialog);
    // OK writes the rows shown and does not fill the table up to seven.
    EXPECT_EQ(e.Table().GetSize(), 3);
}

TEST(MonitorTextDlg, VerifyListsEachPositionUsedAgain)
{
    struct Edit {
        int row;
        int column;
        const char* text; // typed, or chosen in a drop-down
    };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        QStringList messages;
        QStringList colored;
    };
    const QString at81 = QStringLiteral("Line 8, Column 1 is used more than once.");
    const Case cases[] = {
        { "NoneTwice", {}, { "Verification completed with no errors." }, {} },
        { "TwoAtOnePlace", { { 1, D::kColLine, "8" } }, { at81 }, { "1,2", "1,3", "2,2", "2,3" } },
        { "InactiveTakesNoPlace", { { 1, D::kColLine, "8" }, { 1, D::kColActive, "No" } },
            { "Verification completed with no errors." }, {} },
        { "ThreeGiveTwoMessages", { { 1, D::kColLine, "8" }, { 5, D::kColLine, "8" } }, { at81, at81 },
            { "1,2", "1,3", "2,2", "2,3", "5,2", "5,3" } },
        { "AnInactiveThirdIsNotColoured",
            { { 1, D::kColLine, "8" }, { 5, D::kColLine, "8" }, { 5, D::kColActive, "No" } }, { at81 },
            { "1,2", "1,3", "2,2", "2,3" } },
        { "ColumnsCompareAsNumbers", { { 4, D::kColColumn, "01" } }, { at81 },
            { "2,2", "2,3", "4,2", "4,3" } },
        { "TextAfterTheNumberIsIgnored", { { 4, D::kColColumn, "1x" } }, { at81 },
            { "2,2", "2,3", "4,2", "4,3" } },
        { "OnlyTheStartCounts", { { 1, D::kColLine, "8" }, { 1, D::kColColumn, "2" } },
            { "Verification completed with no errors." }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new application and dialog for each case, so that edits and colours do not carry over.
        CMonitorEditor e;
        e.Open();
        for (const Edit& edit : c.edits) {
            if (edit.column == D::kColActive)
                ASSERT_TRUE(Choose(e.Grid(), edit.row, edit.column, QString::fromLatin1(edit.text)));
            else
                Type(e.Grid(), edit.row, edit.column, QString::fromLatin1(edit.text));
        }
        e.Verify();
        EXPECT_TRUE(e.Messages()->isVisible());
        EXPECT_EQ(e.MessageTexts(), c.messages);
        EXPECT_EQ(e.Colored(), c.colored);
        // With a repeat found, its first message is already current without a click, and no grid
        // row is left selected.
        if (!c.colored.isEmpty()) {
            EXPECT_EQ(e.Messages()->currentRow(), 0);
            EXPECT_EQ(e.Grid()->GetSelectedCount(), 0);
        }
    }
}

TEST(MonitorTextDlg, ChoosingAMessageColoursItsCells)
{
    CMonitorEditor e;
    e.Open();
    Type(e.Grid(), 1, D::kColLine, QStringLiteral("8"));
    Type(e.Grid(), 5, D::kColLine, QStringLiteral("1"));
    Type(e.Grid(), 5, D::kColColumn, QStringLiteral("10"));
    e.Verify();
    ASSERT_EQ(e.MessageTexts(),
        (QStringList {
            "Line 1, Column 10 is used more than once.", "Line 8, Column 1 is used more than once." }));
    // Two places are repeated, but only the cells of the first message are coloured.
    EXPECT_EQ(e.Colored(), (QStringList { "0,2", "0,3", "5,2", "5,3" }));
    QListWidget* list = e.Messages();
    // An item view takes mouse events on its viewport, and visualItemRect gives coordinates within
    // it, so the click is sent there and not to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    griddriver::Flush();
    EXPECT_EQ(e.Colored(), (QStringList { "1,2", "1,3", "2,2", "2,3" }));
    dialogdriver::Grab(*e.dialog, "monitor_text_twice");
    // OK stores duplicates all the same.
    dialogdriver::Ok(*e.dialog);
    EXPECT_TRUE(e.dialog->isHidden());
    EXPECT_EQ(e.Record(1).m_nLine, 8);
}

// Choosing a message first removes every colour; a message that names no position (the one of
// a verification without faults) colours nothing afterwards.
TEST(MonitorTextDlg, ChoosingTheNoErrorsMessageLeavesNoCellColoured)
{
    CMonitorEditor e;
    e.Open();
    // Starts with a real repeat of row 0's place, so that there are colours to be removed.
    Type(e.Grid(), 5, D::kColLine, QStringLiteral("1"));
    Type(e.Grid(), 5, D::kColColumn, QStringLiteral("10"));
    e.Verify();
    ASSERT_EQ(e.Colored(), (QStringList { "0,2", "0,3", "5,2", "5,3" }));
    Type(e.Grid(), 5, D::kColColumn, QStringLiteral("11"));
    e.Verify();
    ASSERT_EQ(e.MessageTexts(), (QStringList { "Verification completed with no errors." }));
    QListWidget* list = e.Messages();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    griddriver::Flush();
    // Confirms that the click landed; otherwise the empty list below would say nothing about
    // choosing a message.
    ASSERT_TRUE(list->item(0)->isSelected());
    EXPECT_EQ(e.Colored(), QStringList());
}

TEST(MonitorTextDlg, OkStoresTheRowsFittedToTheLineAndCancelNothing)
{
    // The same edits run twice, so most expectations are pairs: the fitted value after OK, and the
    // value of the new configuration after Cancel.
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CMonitorEditor e;
        e.Record(2).SetFgColorName("Transparent Black"); // no choice of the list, but shown and kept
        e.Open();
        EXPECT_EQ(e.Grid()->GetItemText(2, D::kColForeground), "Transparent Black");
        ASSERT_TRUE(Choose(e.Grid(), 1, D::kColActive, QStringLiteral("No")));
        // From column 35 there is room for 40 - 35 + 1 = 6 characters, so the length of 10 typed
        // next is stored as 6.
        Type(e.Grid(), 1, D::kColColumn, QStringLiteral("35"));
        Type(e.Grid(), 1, D::kColLength, QStringLiteral("10"));
        // Only 45 of 456 is kept, OK holds that to 40, and at column 40 the old length of 14
        // shrinks to 1.
        Type(e.Grid(), 3, D::kColColumn, QStringLiteral("456"));
        EXPECT_EQ(e.Grid()->GetItemText(3, D::kColColumn), "45") << "two characters at most";
        // Text without a number is stored as 0, as is the emptied line of row 5 below.
        Type(e.Grid(), 4, D::kColColumn, QStringLiteral("ab"));
        Type(e.Grid(), 4, D::kColLine, QStringLiteral("9")); // not a line: refused
        Type(e.Grid(), 5, D::kColLine, QString());
        ASSERT_TRUE(Choose(e.Grid(), 1, D::kColForeground, QStringLiteral("100% Cyan")));
        ASSERT_TRUE(Choose(e.Grid(), 1, D::kColBackground, QStringLiteral("Black")));
        ASSERT_TRUE(Choose(e.Grid(), 1, D::kColBlink, QStringLiteral("Yes")));
        ok ? dialogdriver::Ok(*e.dialog) : dialogdriver::Cancel(*e.dialog);
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
        const CMonitorTextRec& pgm = e.Record(1);
        EXPECT_EQ(pgm.m_nActive, ok ? 0 : 1);
        EXPECT_EQ(pgm.m_nColumn, ok ? 35 : 1);
        EXPECT_EQ(pgm.m_nLength, ok ? 6 : 8);
        EXPECT_EQ(pgm.GetFgColorName(), ok ? "100% Cyan" : "100% Red");
        EXPECT_EQ(pgm.GetBgColorName(), ok ? "Black" : "Transparent Black");
        EXPECT_EQ(pgm.m_nBlink, ok ? 1 : 0);
        EXPECT_EQ(e.Record(2).GetFgColorName(), "Transparent Black");
        EXPECT_EQ(e.Record(3).m_nColumn, ok ? 40 : 10) << "45 is held to 40";
        EXPECT_EQ(e.Record(3).m_nLength, ok ? 1 : 14);
        EXPECT_EQ(e.Record(4).m_nColumn, ok ? 0 : 10);
        // One value for both runs, as the refused 9 left the cell at 8.
        EXPECT_EQ(e.Record(4).m_nLine, 8);
        EXPECT_EQ(e.Record(5).m_nLine, ok ? 0 : 6);
    }
}

TEST(MonitorTextDlg, ColourListsLeaveOutTheOtherTransparentColour)
{
    CMonitorEditor e;
    // Only row 0 gets a name its list lacks. Row 1 therefore shows the plain list of 18, and row 0
    // the same list with its stored name put in front, 19 in all.
    e.Record(0).SetFgColorName("Transparent Black");
    e.Open();
    const QStringList foreground = Choices(e.Grid(), 1, D::kColForeground);
    const QStringList background = Choices(e.Grid(), 1, D::kColBackground);
    EXPECT_EQ(foreground.size(), 18);
    EXPECT_TRUE(foreground.contains("Transparent White"));
    EXPECT_FALSE(foreground.contains("Transparent Black"));
    EXPECT_EQ(background.first(), "None");
    EXPECT_EQ(background.size(), 18);
    EXPECT_FALSE(background.contains("Transparent White"));
    EXPECT_EQ(Choices(e.Grid(), 1, D::kColActive), (QStringList { "Yes", "No" }));
    // A stored name the list does not offer comes first.
    const QStringList stored = Choices(e.Grid(), 0, D::kColForeground);
    EXPECT_EQ(stored.first(), "Transparent Black");
    EXPECT_EQ(stored.size(), 19);
}

TEST(MonitorTextDlg, MonitorTextCommandOpensTheDialog)
{
    CMacroEditorFixture f;
    bool opened = false;
    // Set before the command is triggered: the handler runs while the modal dialog is open, and
    // trigger returns only once it has closed.
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CMonitorTextDlg*>(w);
        opened = dialog != nullptr;
        if (dialog) {
            dialogdriver::Button(*dialog, "verifyButton")->click();
            griddriver::Flush();
            dialogdriver::Grab(*dialog, "monitor_text");
        }
        // Outside the type check, so that a dialog of another class is closed as well; opened then
        // stays false and the test fails.
        qobject_cast<QDialog*>(w)->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_MONITOR_TEXT)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(f.t.Doc().IsModified());
}
