#include "editors/RouterOutputTreeDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/RouterDataFile.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/SystemConfigFile.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/Fixture.h"
#include "support/ui/ApplicationFontScope.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"
#include "support/ui/TreeDriver.h"

namespace {

using griddriver::ClickCell;
using griddriver::PressKey;
using T = CRouterOutputTreeDlg;

// Rows of the grid.
enum { kProgram = 0, kPreset = 1, kPreview = 2, kAux1 = 3, kKey1Fill = 5, kKey4Signal = 12 };

CRouterPrimaryOutputRec* Output(const CSystemConfigTable& table, const std::string& name)
{
    return static_cast<CRouterPrimaryOutputRec*>(table.FindByName(name));
}

// A started application holding the outputs router database (destinations 10 PGM OUT and
// 11 PST OUT in group MAIN, 12 AUDIO ONLY on physical level 1 only, 20-22 KEY1 F, KEY1 S,
// KEY2 F in group KEYS, the last two on every level, 30 LOOSE in no listed group; levels
// "VIDEO" and "AES") and the
// identity level map. PROGRAM uses 10 on level 1 and 12 on level 2; PRESET holds 12 on
// level 1, where that destination has no crosspoint.
struct CTreeFixture {
    CTreeFixture()
    {
        EXPECT_TRUE(t.Start());
        EXPECT_TRUE(t.app->LoadRouterConfig(DORVANTE_TEST_DATA "/routerdata/outputs_export.txt", ""));
        Output(Table(), "PROGRAM")->m_nLevels[0] = 10;
        Output(Table(), "PROGRAM")->m_nLevels[1] = 12;
        Output(Table(), "PRESET")->m_nLevels[0] = 12;
        t.Doc().SetModifiedFlag(false);
    }
    CSystemConfigTable& Table() const { return t.app->Config().GetTable(kSectionPrimaryOutput); }
    CRouterLogicalToPhysicalRec* Map() const
    {
        return t.app->Config()
            .GetTable(kSectionRouterLogicalToPhysical)
            .GetAtAs<CRouterLogicalToPhysicalRec>(0);
    }

    CTestApp t;
};

struct CTreeEditor : CTreeFixture {
    // setup runs on the fixture before the dialog opens.
    explicit CTreeEditor(const std::function<void(CTreeFixture&)>& setup = {})
    {
        if (setup)
            setup(*this);
        Open();
    }
    ~CTreeEditor() { dialog.reset(); }

    void Open()
    {
        dialog = std::make_unique<CRouterOutputTreeDlg>(
            Table(), CLevelMapCopy::Read(t.app->Config()), *t.app->GetRouterData(), &t.Doc());
        dialogdriver::Open(*dialog);
    }
    CZVListCtrl* Grid() const { return dialog->Grid(); }
    CMultiTree* Tree() const { return dialog->Tree(); }
    QString Cell(int row, int column) const { return Grid()->GetItemText(row, column); }
    int Level(const char* output, int level) const
    {
        return Output(dialog->Copy().m_outputs, output)->m_nLevels[size_t(level)];
    }
    QPushButton* Button(const char* name) const { return dialogdriver::Child<QPushButton>(*dialog, name); }
    // Clicks one of the dialog's buttons, as the user does.
    void Press(const char* name)
    {
        ASSERT_TRUE(Button(name)->isEnabled()) << name;
        QTest::mouseClick(Button(name), Qt::LeftButton);
        griddriver::Flush();
    }

    void Edit(int row, int column, const QString& text) { dialogdriver::Type(Grid(), row, column, text); }
    void Mark(int row, int column, int toRow, int toColumn)
    {
        ClickCell(Grid(), row, column);
        PressKey(Grid(), Qt::Key_Escape);
        ClickCell(Grid(), toRow, toColumn, Qt::ShiftModifier);
    }
    QTreeWidgetItem* Item(const char* text) const
    {
        return Tree()->findItems(QString::fromLatin1(text), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    QPoint ItemPoint(const char* text) const
    {
        const QRect rect = Tree()->visualItemRect(Item(text));
        return QPoint(rect.left() + 3, rect.center().y());
    }
    void ClickItem(const char* text)
    {
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, ItemPoint(text));
        griddriver::Flush();
    }
    void DoubleClickItem(const char* text) { treedriver::DoubleClickItem(Tree(), QString::fromLatin1(text)); }
    // Drags the tree item onto the cell and lets go there.
    void Drag(const char* text, int row, int column)
    {
        QTest::mousePress(Tree()->viewport(), Qt::LeftButton, {}, ItemPoint(text));
        QTest::mouseMove(Tree()->viewport(), ItemPoint(text) + QPoint(0, 30));
        griddriver::Flush();
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row, column));
        const QPoint point = Grid()->viewport()->mapTo(dialog.get(), cell.center());
        QTest::mouseMove(dialog.get(), point);
        QTest::mouseRelease(dialog.get(), Qt::LeftButton, {}, point);
        griddriver::Flush();
    }
    void Ok() { dialogdriver::Click(*dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(*dialog, QDialogButtonBox::Cancel); }

    std::unique_ptr<CRouterOutputTreeDlg> dialog;
};

QStringList Row(const CTreeEditor& e, int row, int from, int to)
{
    QStringList cells;
    for (int c = from; c <= to; ++c)
        cells << e.Cell(row, c);
    return cells;
}

QStringList Column(const CTreeEditor& e, int column, int from, int to)
{
    QStringList cells;
    for (int r = from; r <= to; ++r)
        cells << e.Cell(r, column);
    return cells;
}

const QString kPgm = QStringLiteral("PGM OUT");
const QString kPst = QStringLiteral("PST OUT");
const QString kAudio = QStringLiteral("AUDIO ONLY");
const QString kKey1F = QStringLiteral("KEY1 F");
const QString kKey1S = QStringLiteral("KEY1 S");
const QString kKey2F = QStringLiteral("KEY2 F");

} // namespace

TEST(RouterOutputTreeDlg, OpensWithTheOutputsTheirDestinationsAndTheTree)
{
    CTreeEditor e;
    EXPECT_EQ(e.dialog->windowTitle(), QStringLiteral("Router Output Configuration"));
    dialogdriver::Grab(*e.dialog, "router_outputs_tree");
    ASSERT_EQ(e.Grid()->GetItemCount(), T::kRowCount);
    EXPECT_EQ(e.Cell(kProgram, 0), QStringLiteral("Program"));
    EXPECT_EQ(e.Cell(kAux1, 0), QStringLiteral("Aux Bus 1"));
    EXPECT_EQ(e.Cell(kKey4Signal, 0), QStringLiteral("Key 4 Signal"));
    EXPECT_EQ(e.Grid()->GetHeaderText(1), QStringLiteral("VIDEO"));
    EXPECT_EQ(e.Grid()->GetHeaderText(2), QStringLiteral("AES"));
    EXPECT_EQ(e.Cell(kProgram, 1), kPgm);
    EXPECT_EQ(e.Cell(kProgram, 2), kAudio);
    // No crosspoint on the level: an empty cell, while the record keeps the destination.
    EXPECT_EQ(e.Cell(kPreset, 1), QString());
    EXPECT_EQ(e.Level("PRESET", 0), 12);

    // The router, its listed groups with their destinations; a group without a name and a
    // destination of no listed group are left out.
    ASSERT_EQ(e.Tree()->topLevelItemCount(), 1);
    QTreeWidgetItem* root = e.Tree()->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("MCR1"));
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("MAIN"));
    EXPECT_EQ(root->child(0)->child(0)->text(0), QStringLiteral("PGM OUT (PGM)"));
    EXPECT_EQ(root->child(0)->childCount(), 3);
    EXPECT_EQ(root->child(1)->childCount(), 3);
    EXPECT_EQ(e.Item("LOOSE (LS)"), nullptr);
    dialogdriver::Grab(*e.dialog, "router_output_tree");

    // Opening and OK changes nothing and does not mark the document.
    e.Ok();
    EXPECT_EQ(Output(e.Table(), "PRESET")->m_nLevels[0], 12);
    EXPECT_EQ(Output(e.Table(), "PROGRAM")->m_nLevels[1], 12);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(RouterOutputTreeDlg, TypedNamesAreLookedUp)
{
    CTreeEditor e;
    e.Edit(kPreview, 1, kPst);
    EXPECT_EQ(e.Cell(kPreview, 1), kPst);
    EXPECT_EQ(e.Level("PREVIEW", 0), 11);
    e.Edit(kProgram, 1, QStringLiteral("NOWHERE"));
    EXPECT_EQ(e.Cell(kProgram, 1), QString());
    EXPECT_EQ(e.Level("PROGRAM", 0), -1);
    // With a name copied, a V typed into a cell is a letter, not a paste.
    ClickCell(e.Grid(), kPreview, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("copyButton");
    e.Edit(kAux1, 1, QStringLiteral("V"));
    EXPECT_EQ(e.Cell(kAux1, 1), QString());
    EXPECT_EQ(e.Cell(kAux1, 2), QString());
    e.Edit(kAux1, 2, QStringLiteral("PST OUV"));
    EXPECT_EQ(e.Cell(kAux1, 2), QString());
    // Delete with the grid's focus cuts the current cell.
    ClickCell(e.Grid(), kPreview, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Grid()->setFocus();
    PressKey(e.Grid(), Qt::Key_Delete);
    griddriver::Flush();

    e.Ok();
    EXPECT_EQ(Output(e.Table(), "PREVIEW")->m_nLevels[0], -1);
    EXPECT_EQ(Output(e.Table(), "PROGRAM")->m_nLevels[0], -1);
    EXPECT_TRUE(e.t.Doc().IsModified());
}

// A destination whose index the level's column cannot hold is taken as no destination: the
// saved output line would be rejected on the next read and the output's levels lost.
TEST(RouterOutputTreeDlg, ADestinationBeyondTheLevelColumnsIsNoDestination)
{
    CTreeEditor e([](CTreeFixture& f) {
        std::string bytes = FixtureBytes("routerdata/outputs_export.txt");
        const std::string before = "30,LOOSE";
        bytes.insert(bytes.find(before), "10000,HUGE,HG,1,0,T,T, , , , , , , , , , , , , , \n");
        ASSERT_TRUE(f.t.app->LoadRouterConfig(f.t.WriteProgramFile("huge.txt", bytes), ""));
    });
    e.Edit(kPreview, 1, QStringLiteral("HUGE"));
    EXPECT_EQ(e.Cell(kPreview, 1), QString());
    EXPECT_EQ(e.Level("PREVIEW", 0), -1);
    e.Edit(kPreview, 2, kPgm);
    EXPECT_EQ(e.Level("PREVIEW", 1), 10) << "a destination the column holds is taken";
}

// Ctrl+C and Alt+C copy from an open cell as well; the letter is not typed into it, so the
// cell keeps its destination when the edit ends.
TEST(RouterOutputTreeDlg, CopyKeysInAnOpenCellTypeNothing)
{
    for (const Qt::KeyboardModifier modifier : { Qt::AltModifier, Qt::ControlModifier }) {
        CTreeEditor e;
        ClickCell(e.Grid(), kProgram, 1);
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        PressKey(e.Grid(), Qt::Key_C, modifier);
        EXPECT_EQ(e.dialog->Names(), (std::vector<std::string> { "PGM OUT" })) << modifier;
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), kPgm) << modifier;
        PressKey(e.Grid(), Qt::Key_Return);
        EXPECT_EQ(e.Cell(kProgram, 1), kPgm) << modifier;
        EXPECT_EQ(e.Level("PROGRAM", 0), 10) << modifier;
    }
}

// With a name copied, a V typed into an open level cell is a letter in the cell's editor and
// nothing is pasted; Ctrl+V there pastes the copied name.
TEST(RouterOutputTreeDlg, AVTypedIntoALevelCellIsALetterAndCtrlVPastes)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kProgram, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("copyButton");
    const int before = e.Level("AUX_0001", 1);
    ASSERT_NE(before, 10);
    ClickCell(e.Grid(), kAux1, 2);
    griddriver::TypeText(QStringLiteral("V"));
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("V"));
    EXPECT_EQ(e.Cell(kAux1, 2), QString()) << "nothing pasted";
    EXPECT_EQ(e.Level("AUX_0001", 1), before);
    PressKey(e.Grid(), Qt::Key_Escape);
    PressKey(e.Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.Cell(kAux1, 2), kPgm);
    EXPECT_EQ(e.Level("AUX_0001", 1), 10);
}

TEST(RouterOutputTreeDlg, CancelLeavesTheTable)
{
    CTreeEditor e;
    e.Edit(kPreview, 1, kPst);
    e.Cancel();
    EXPECT_EQ(Output(e.Table(), "PREVIEW")->m_nLevels[0], -1);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(RouterOutputTreeDlg, ShiftClickMarksCellsOfOneRowOrColumnOnly)
{
    CTreeEditor e;
    e.Mark(kProgram, 1, kPreview, 2);
    EXPECT_TRUE(e.dialog->Marks().Empty());
    e.Mark(kProgram, 3, kProgram, 1);
    ASSERT_EQ(e.dialog->Marks().Cells().size(), 3u);
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(e.Grid()->IsCellColored(kProgram, c)) << c;
    uint32_t background = 0;
    uint32_t textColor = 0;
    e.Grid()->GetCellColors(kProgram, 2, background, textColor);
    EXPECT_EQ(background, CZVListCtrl::kMarkBackground);
    EXPECT_EQ(textColor, CZVListCtrl::kMarkText);
    EXPECT_TRUE(e.Button("cutButton")->isEnabled());
    // A plain click clears the marks.
    ClickCell(e.Grid(), kPreset, 4);
    EXPECT_TRUE(e.dialog->Marks().Empty());
    EXPECT_FALSE(e.Grid()->IsCellColored(kProgram, 2));
}

TEST(RouterOutputTreeDlg, CopiedColumnPastesDownAndCopiedRowPastesRightUpToTheLastRow)
{
    CTreeEditor e;
    e.Edit(kPreset, 1, kPst);
    e.Edit(kPreview, 1, kKey1F);
    e.Mark(kProgram, 1, kPreview, 1);
    e.Press("copyButton");
    ClickCell(e.Grid(), 6, 2);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("pasteButton");
    EXPECT_EQ(Column(e, 2, 6, 8), (QStringList { kPgm, kPst, kKey1F }));
    EXPECT_EQ(e.Level("KEY_FIL2", 1), 11);

    // Three names of one row onto the last row: to the right, and no further than the row.
    e.Edit(kProgram, 6, kKey1S);
    e.Edit(kProgram, 7, kKey2F);
    e.Edit(kProgram, 8, kKey1S);
    e.Mark(kProgram, 6, kProgram, 8);
    PressKey(e.Grid(), Qt::Key_C, Qt::ControlModifier);
    ClickCell(e.Grid(), kKey4Signal, 7);
    PressKey(e.Grid(), Qt::Key_Escape);
    PressKey(e.Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Row(e, kKey4Signal, 1, 8),
        (QStringList { QString(), QString(), QString(), QString(), QString(), QString(), kKey1S, kKey2F }));
    EXPECT_EQ(e.Level("KEY_SIG4", 6), 21);
    EXPECT_EQ(e.Level("KEY_SIG4", 7), 22);
    EXPECT_EQ(e.Level("KEY_SIG4", 0), -1);
    EXPECT_EQ(e.Grid()->CurrentRow(), kKey4Signal);
    EXPECT_EQ(e.Grid()->CurrentColumn(), 8);
}

// Copy and paste keys pressed in the tree, on its current item, act on the grid as they do
// there: the tree does not take Ctrl+C for itself.
TEST(RouterOutputTreeDlg, CopyAndPasteKeysWorkWhileTheTreeHasTheFocus)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kProgram, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.ClickItem("MAIN");
    ASSERT_EQ(QApplication::focusWidget(), e.Tree());
    ASSERT_NE(e.Tree()->currentItem(), nullptr);
    QTest::keyClick(e.Tree(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(e.dialog->Names(), (std::vector<std::string> { "PGM OUT" }));
    ClickCell(e.Grid(), kAux1, 2);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.ClickItem("MAIN");
    QTest::keyClick(e.Tree(), Qt::Key_V, Qt::ControlModifier);
    griddriver::Flush();
    EXPECT_EQ(e.Cell(kAux1, 2), kPgm);
    EXPECT_EQ(e.Level("AUX_0001", 1), 10);
}

TEST(RouterOutputTreeDlg, CutEmptiesTheMarksAndKeepsTheCopiedNames)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kProgram, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("copyButton");
    e.Mark(kProgram, 1, kProgram, 2);
    e.Press("cutButton");
    EXPECT_EQ(Row(e, kProgram, 1, 2), (QStringList { QString(), QString() }));
    EXPECT_EQ(e.Level("PROGRAM", 0), -1);
    EXPECT_EQ(e.Level("PROGRAM", 1), -1);
    EXPECT_EQ(e.dialog->Names(), (std::vector<std::string> { "PGM OUT" }));
    ClickCell(e.Grid(), kAux1, 2);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("pasteButton");
    EXPECT_EQ(e.Cell(kAux1, 2), kPgm);
    EXPECT_EQ(e.Level("AUX_0001", 1), 10);
}

TEST(RouterOutputTreeDlg, DoubleClickWritesADestinationIntoTheCurrentCellOnly)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kPreview, 2);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.DoubleClickItem("MAIN");
    e.DoubleClickItem("MCR1");
    EXPECT_EQ(e.Cell(kPreview, 2), QString());

    ClickCell(e.Grid(), kPreview, 2);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Item("KEYS")->setExpanded(true);
    e.DoubleClickItem("KEY2 F (K2F)");
    EXPECT_EQ(e.Cell(kPreview, 2), kKey2F);
    EXPECT_EQ(e.Level("PREVIEW", 1), 22);
    EXPECT_EQ(e.Cell(kPreview, 3), QString());
    EXPECT_EQ(e.Grid()->CurrentColumn(), 3);
}

TEST(RouterOutputTreeDlg, DraggingAGroupSpreadsAllItsDestinations)
{
    CTreeEditor e;
    e.Drag("KEYS", kAux1, 1);
    EXPECT_FALSE(e.dialog->IsDragging());
    EXPECT_EQ(Row(e, kAux1, 1, 3), (QStringList { kKey1F, kKey1S, kKey2F }));
    EXPECT_EQ(e.Level("AUX_0001", 2), 22);
    // Onto the label column nothing lands.
    e.Drag("PGM OUT (PGM)", kPreset, 0);
    EXPECT_EQ(e.Cell(kPreset, 1), QString());
}

TEST(RouterOutputTreeDlg, EscapeCancelsADrag)
{
    CTreeEditor e;
    QTest::mousePress(e.Tree()->viewport(), Qt::LeftButton, {}, e.ItemPoint("KEYS"));
    QTest::mouseMove(e.Tree()->viewport(), e.ItemPoint("KEYS") + QPoint(0, 30));
    griddriver::Flush();
    ASSERT_TRUE(e.dialog->IsDragging());
    QTest::keyClick(e.dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(e.dialog->IsDragging());
    EXPECT_TRUE(e.dialog->isVisible());
}

TEST(RouterOutputTreeDlg, WithNoLevelMappedNothingIsWritten)
{
    CTreeFixture f;
    for (int i = 0; i < 16; ++i)
        f.Map()->SetPhysicalLevel(i, -1);
    CRouterOutputTreeDlg dialog(
        f.Table(), CLevelMapCopy::Read(f.t.app->Config()), *f.t.app->GetRouterData(), &f.t.Doc());
    dialog.show();
    griddriver::Flush();
    EXPECT_EQ(dialog.Grid()->GetHeaderText(1), QStringLiteral("Video"));
    EXPECT_EQ(dialog.Grid()->GetHeaderText(8), QStringLiteral("Level 8"));
    EXPECT_EQ(dialog.Grid()->GetItemText(kProgram, 1), QString());
    dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
    // The unmapped levels keep what they hold.
    EXPECT_EQ(Output(f.Table(), "PROGRAM")->m_nLevels[0], 10);
}

// With no level mapped, a double-click, a Paste of the name it took and a drop of a group all
// reach no cell and no record.
TEST(RouterOutputTreeDlg, WithNoLevelMappedDoubleClickPasteAndDropWriteNothing)
{
    CTreeEditor e([](CTreeFixture& f) {
        for (int i = 0; i < 16; ++i)
            f.Map()->SetPhysicalLevel(i, -1);
    });
    e.Item("KEYS")->setExpanded(true);
    ClickCell(e.Grid(), kPreview, 1);
    e.DoubleClickItem("KEY1 F (K1F)");
    EXPECT_EQ(e.dialog->Names(), (std::vector<std::string> { "KEY1 F" }));
    ClickCell(e.Grid(), kAux1, 2);
    e.Press("pasteButton");
    PressKey(e.Grid(), Qt::Key_V, Qt::ControlModifier);
    e.Drag("KEYS", kPreset, 1);
    for (const char* output : { "PREVIEW", "AUX_0001", "PRESET" })
        for (int level = 0; level < 8; ++level)
            EXPECT_EQ(e.Level(output, level), Output(e.Table(), output)->m_nLevels[size_t(level)])
                << output << " " << level;
    for (int row : { int(kPreset), int(kPreview), int(kAux1) })
        EXPECT_EQ(Row(e, row, 1, 8), QStringList(8, QString())) << row;
}

TEST(RouterOutputTreeDlg, UnmappedLevelsAreSkippedWhenNamesGoRight)
{
    CTreeEditor e([](CTreeFixture& f) { f.Map()->SetPhysicalLevel(1, -1); }); // logical level 2 unmapped
    EXPECT_EQ(e.Grid()->GetHeaderText(2), QStringLiteral("Audio"));
    e.Drag("MAIN", kPreview, 1);
    // PGM OUT on level 1, level 2 skipped, PST OUT on level 3 (physical 2, where it has a
    // crosspoint), AUDIO ONLY on level 4 (no crosspoint there: empty).
    EXPECT_EQ(Row(e, kPreview, 1, 4), (QStringList { kPgm, QString(), kPst, QString() }));
}

TEST(RouterOutputTreeDlg, TheMenuCommandOpensItWithARouterDatabase)
{
    CTreeFixture f;
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = qobject_cast<CRouterOutputTreeDlg*>(w) != nullptr;
        static_cast<QDialog*>(w)->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_ROUTER_OUTPUT_CONFIG)->trigger();
    EXPECT_TRUE(opened);
}

TEST(RouterOutputTreeDlg, ARowWithoutItsRecordTakesNoName)
{
    CTreeEditor e([](CTreeFixture& f) { f.Table().RemoveByName("KEY_SIG4", true); });
    e.Drag("MAIN", kKey4Signal, 1);
    EXPECT_EQ(Row(e, kKey4Signal, 1, 3), (QStringList { QString(), QString(), QString() }));
    // Nothing reached the first record, whose index a row without a record must not stand for.
    EXPECT_EQ(e.Level("PROGRAM", 0), 10);
    EXPECT_EQ(e.Level("PROGRAM", 1), 12);
    EXPECT_EQ(e.Level("PROGRAM", 2), -1);
    e.Edit(kKey4Signal, 1, kPgm);
    EXPECT_EQ(e.Level("PROGRAM", 0), 10);
    e.Ok();
    EXPECT_EQ(e.Table().FindByName("KEY_SIG4"), nullptr);
}

// With marked cells a double-click on a destination, and a drop onto one of the marks, write
// into every mark; a drop onto a cell that is not marked writes into that cell only.
TEST(RouterOutputTreeDlg, DoubleClickAndDropOntoMarksFillEveryMark)
{
    CTreeEditor e;
    e.Item("KEYS")->setExpanded(true);
    e.Mark(kPreset, 2, kAux1, 2);
    ASSERT_EQ(e.dialog->Marks().Cells().size(), 3u);
    e.Drag("KEY1 S (K1S)", kPreview, 2);
    EXPECT_EQ(Column(e, 2, kPreset, kAux1), (QStringList { kKey1S, kKey1S, kKey1S }));
    EXPECT_EQ(e.Level("AUX_0001", 1), 21);
    // The grid went to the last cell written, which cleared the marks.
    EXPECT_TRUE(e.dialog->Marks().Empty());
    e.Mark(kPreset, 3, kAux1, 3);
    e.DoubleClickItem("KEY2 F (K2F)");
    EXPECT_EQ(Column(e, 3, kPreset, kAux1), (QStringList { kKey2F, kKey2F, kKey2F }));
    e.Mark(kPreset, 4, kPreview, 4);
    e.Drag("KEY2 F (K2F)", kAux1, 4);
    EXPECT_EQ(Column(e, 4, kPreset, kAux1), (QStringList { QString(), QString(), kKey2F }));
}

// Cut needs a selected row or a mark, Copy a mark or a current level cell, Paste besides that
// a name to paste.
TEST(RouterOutputTreeDlg, ButtonStatesFollowTheSelectionMarksAndNames)
{
    CTreeEditor e;
    const auto states = [&e] {
        return QString::fromLatin1("%1%2%3")
            .arg(int(e.Button("cutButton")->isEnabled()))
            .arg(int(e.Button("copyButton")->isEnabled()))
            .arg(int(e.Button("pasteButton")->isEnabled()));
    };
    EXPECT_EQ(states(), QStringLiteral("000")) << "on opening";
    ClickCell(e.Grid(), kAux1, 0);
    EXPECT_EQ(states(), QStringLiteral("100")) << "a row selected in the label column";
    ClickCell(e.Grid(), kAux1, 2);
    PressKey(e.Grid(), Qt::Key_Escape);
    EXPECT_EQ(states(), QStringLiteral("110")) << "a level cell, nothing copied";
    e.Press("copyButton");
    EXPECT_EQ(states(), QStringLiteral("111")) << "a level cell, a name copied";
    ClickCell(e.Grid(), kPreset, 0);
    EXPECT_EQ(states(), QStringLiteral("100")) << "back in the label column";
    e.Mark(kPreset, 1, kPreset, 3);
    EXPECT_EQ(states(), QStringLiteral("111")) << "cells marked";
}

// A level column whose logical level maps to no physical level is read-only; a mapped one takes
// a typed name of up to eight characters.
TEST(RouterOutputTreeDlg, UnmappedLevelColumnsAreReadOnly)
{
    CTreeEditor e([](CTreeFixture& f) { f.Map()->SetPhysicalLevel(1, -1); });
    EXPECT_FALSE(gridchoice::OpensEditor(e.Grid(), kPreview, 2));
    EXPECT_TRUE(gridchoice::OpensEditor(e.Grid(), kPreview, 1));
    EXPECT_TRUE(gridchoice::OpensEditor(e.Grid(), kPreview, 3));
    EXPECT_FALSE(gridchoice::OpensEditor(e.Grid(), kPreview, 0));
    ClickCell(e.Grid(), kPreview, 1);
    griddriver::TypeText(QStringLiteral("PST OUTXYZ"));
    EXPECT_EQ(e.Grid()->InPlaceEdit()->text(), QStringLiteral("PST OUTX"));
    PressKey(e.Grid(), Qt::Key_Escape);
}

// A typed destination name is stored by its key even on a level where the destination has no
// crosspoint; the cell keeps the name typed until the dialog opens again, and then shows none.
TEST(RouterOutputTreeDlg, ATypedNameWithoutACrosspointIsStoredByKey)
{
    CTreeEditor e;
    e.Edit(kPreview, 3, kPgm); // PGM OUT has crosspoints on physical levels 0 and 1 only
    EXPECT_EQ(e.Cell(kPreview, 3), kPgm);
    EXPECT_EQ(e.Level("PREVIEW", 2), 10);
    e.Ok();
    EXPECT_EQ(Output(e.Table(), "PREVIEW")->m_nLevels[2], 10);
    e.Open();
    EXPECT_EQ(e.Cell(kPreview, 3), QString());
}

// A double-click on a destination while the current cell is a row label writes nothing.
TEST(RouterOutputTreeDlg, DoubleClickOnARowLabelWritesNothing)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kPreview, 0);
    e.DoubleClickItem("PGM OUT (PGM)");
    EXPECT_EQ(Row(e, kPreview, 0, 8),
        (QStringList { QStringLiteral("Preview"), QString(), QString(), QString(), QString(), QString(),
            QString(), QString(), QString() }));
    EXPECT_EQ(e.Grid()->CurrentColumn(), 0);
    EXPECT_EQ(e.Level("PREVIEW", 0), -1);
}

// Without a drag, Escape in the tree takes its normal course: the dialog closes as with Cancel,
// and the working table's changes go with it.
TEST(RouterOutputTreeDlg, EscapeInTheTreeWithoutADragCancelsTheDialog)
{
    CTreeEditor e;
    e.Edit(kPreview, 1, kPst);
    ASSERT_EQ(e.Level("PREVIEW", 0), 11);
    e.ClickItem("MCR1");
    ASSERT_TRUE(e.Tree()->hasFocus());
    QTest::keyClick(e.Tree(), Qt::Key_Escape);
    griddriver::Flush();
    EXPECT_FALSE(e.dialog->isVisible());
    EXPECT_EQ(e.dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Output(e.Table(), "PREVIEW")->m_nLevels[0], -1);
}

// The thirteen rows in their fixed order with their labels, 22 pixels high, in nine columns of
// equal width.
TEST(RouterOutputTreeDlg, ShowsThirteenLabelledRowsInNineEqualColumns)
{
    CTreeEditor e;
    EXPECT_EQ(Column(e, 0, 0, T::kRowCount - 1),
        (QStringList { "Program", "Preset", "Preview", "Aux Bus 1", "Aux Bus 2", "Key 1 Fill", "Key 1 Signal",
            "Key 2 Fill", "Key 2 Signal", "Key 3 Fill", "Key 3 Signal", "Key 4 Fill", "Key 4 Signal" }));
    for (int row = 0; row < T::kRowCount; ++row)
        EXPECT_EQ(e.Grid()->rowHeight(row), 22) << row;
    // The unit is taken when the columns are made, before the rows can bring a scroll bar.
    const int unit = e.Grid()->contentsRect().width() / 90;
    ASSERT_GT(unit, 0);
    for (int column = 0; column <= T::kLevelCount; ++column)
        EXPECT_EQ(e.Grid()->GetColumnWidth(column), 10 * unit) << column;
}

// A level column is headed by the level table's name of the physical level its logical level
// maps to, and shows a destination only where that physical level has its crosspoint; a
// physical level the level table does not name gives the column's own name, and the column
// is still edited.
TEST(RouterOutputTreeDlg, HeadingsAndCellsFollowTheLevelMap)
{
    CTreeEditor e([](CTreeFixture& f) {
        f.Map()->SetPhysicalLevel(0, 1);
        f.Map()->SetPhysicalLevel(1, 0);
        f.Map()->SetPhysicalLevel(2, 9);
        CRouterPrimaryOutputRec* program = Output(f.Table(), "PROGRAM");
        program->m_nLevels[0] = 12; // AUDIO ONLY: physical level 1 only
        program->m_nLevels[1] = 10; // PGM OUT: physical levels 0 and 1
        program->m_nLevels[2] = 21; // KEY1 S: every level
        Output(f.Table(), "PRESET")->m_nLevels[2] = 11; // PST OUT: physical levels 0 to 3
    });
    EXPECT_EQ(e.Grid()->GetHeaderText(1), QStringLiteral("AES"));
    EXPECT_EQ(e.Grid()->GetHeaderText(2), QStringLiteral("VIDEO"));
    EXPECT_EQ(e.Grid()->GetHeaderText(3), QStringLiteral("Level 3"));
    EXPECT_EQ(Row(e, kProgram, 1, 3), (QStringList { kAudio, kPgm, kKey1S }));
    EXPECT_EQ(e.Cell(kPreset, 3), QString());
    EXPECT_EQ(e.Level("PRESET", 2), 11);
    EXPECT_TRUE(gridchoice::OpensEditor(e.Grid(), kPreview, 3));
    e.Edit(kPreview, 3, kKey2F);
    EXPECT_EQ(e.Level("PREVIEW", 2), 22);
}

// Rows are filled in table order: of two records of one name the later one fills the row,
// and the row's edits reach that record.
TEST(RouterOutputTreeDlg, OfTwoRecordsOfOneNameTheLaterFillsTheRow)
{
    CTreeEditor e([](CTreeFixture& f) {
        CRouterPrimaryOutputRec second("PROGRAM", "PG2");
        second.m_nLevels[0] = 11;
        f.Table().Add(second);
    });
    const int last = e.dialog->Copy().m_outputs.GetSize() - 1;
    const auto* second = e.dialog->Copy().m_outputs.GetAtAs<CRouterPrimaryOutputRec>(last);
    ASSERT_EQ(second->GetShortName(), "PG2");
    EXPECT_EQ(e.Cell(kProgram, 1), kPst);
    e.Edit(kProgram, 3, kKey1F);
    EXPECT_EQ(second->m_nLevels[2], 20);
    EXPECT_EQ(e.Level("PROGRAM", 2), -1) << "the first record of the name";
    EXPECT_EQ(e.Level("PROGRAM", 0), 10);
}

// The tree holds the named groups in the order of the group table, each with its destinations
// in the order of the destination table; a group no destination belongs to is not shown.
TEST(RouterOutputTreeDlg, TheTreeFollowsTheOrderOfTheGroupAndDestinationTables)
{
    CTreeEditor e([](CTreeFixture& f) {
        const std::string flags = "T, , , , , , , , , , , , , , , ";
        const std::string bytes = "[DATASTORE]\n[GROUP_NAMES_TABLE]\n3,ALPHA,2\n2,EMPTY,0\n1,ZED,1\n"
                                  "[LEVEL_TABLE]\n1,VIDEO,0,SDI,1,0\n[PHYS_DST_TABLE]\n"
                                  "5,A2,A2,3,0,"
            + flags + "\n6,Z1,Z1,1,0," + flags + "\n7,A1,A1,3,0," + flags
            + "\n[RZ_7]\nMCR1,127.0.0.1,5580\n[REVISION]\n1\n[END_INI]\n";
        ASSERT_TRUE(f.t.app->LoadRouterConfig(f.t.WriteProgramFile("order.txt", bytes), ""));
    });
    QTreeWidgetItem* root = e.Tree()->topLevelItem(0);
    ASSERT_TRUE(root);
    QStringList tree;
    for (int g = 0; g < root->childCount(); ++g) {
        tree << root->child(g)->text(0);
        for (int d = 0; d < root->child(g)->childCount(); ++d)
            tree << root->child(g)->child(d)->text(0);
    }
    EXPECT_EQ(tree, (QStringList { "ALPHA", "A2 (A2)", "A1 (A1)", "ZED", "Z1 (Z1)" }));
}

// A typed name is looked up exactly: another letter case or the short name is no destination.
TEST(RouterOutputTreeDlg, ATypedNameMustMatchADestinationsNameExactly)
{
    struct Case {
        const char* typed;
        QString shown;
        int level;
    };
    const Case cases[] = {
        { "pgm out", QString(), -1 },
        { "PGM", QString(), -1 },
        { "PST OUT", kPst, 11 },
    };
    CTreeEditor e;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        e.Edit(kProgram, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.Cell(kProgram, 1), c.shown);
        EXPECT_EQ(e.Level("PROGRAM", 0), c.level);
        e.Edit(kProgram, 1, kPgm);
    }
}

// A name brought in by a double-click or a paste onto a level where its destination has no
// crosspoint leaves the cell empty, and the level it replaces is unset.
TEST(RouterOutputTreeDlg, ANameWithoutACrosspointOnTheLevelUnsetsIt)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kProgram, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.DoubleClickItem("AUDIO ONLY (AO)");
    EXPECT_EQ(e.Cell(kProgram, 1), QString());
    EXPECT_EQ(e.Level("PROGRAM", 0), -1);

    e.Edit(kPreview, 1, kPst);
    ClickCell(e.Grid(), kProgram, 2); // AUDIO ONLY, shown on the second level
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("copyButton");
    ClickCell(e.Grid(), kPreview, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("pasteButton");
    EXPECT_EQ(e.Cell(kPreview, 1), QString());
    EXPECT_EQ(e.Level("PREVIEW", 0), -1);
}

// A level value that no destination bears shows an empty cell and is kept by OK.
TEST(RouterOutputTreeDlg, AValueNoDestinationBearsIsShownEmptyAndKept)
{
    CTreeEditor e([](CTreeFixture& f) { Output(f.Table(), "PROGRAM")->m_nLevels[2] = 99; });
    EXPECT_EQ(e.Cell(kProgram, 3), QString());
    e.Ok();
    EXPECT_EQ(Output(e.Table(), "PROGRAM")->m_nLevels[2], 99);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

// A double-click into the last level column goes on to the first level of the next row.
TEST(RouterOutputTreeDlg, ADoubleClickIntoTheLastLevelGoesOnToTheNextRow)
{
    CTreeEditor e;
    e.Item("KEYS")->setExpanded(true);
    ClickCell(e.Grid(), kPreview, 8);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.DoubleClickItem("KEY1 S (K1S)");
    EXPECT_EQ(e.Cell(kPreview, 8), kKey1S);
    EXPECT_EQ(e.Level("PREVIEW", 7), 21);
    EXPECT_EQ(e.Cell(kAux1, 1), QString());
    EXPECT_EQ(e.Grid()->CurrentRow(), int(kAux1));
    EXPECT_EQ(e.Grid()->CurrentColumn(), 1);
}

// The names to paste are what the tree last gave: a double-click on a group gives none, a drop
// gives the names dropped, which Paste then brings again.
TEST(RouterOutputTreeDlg, TheNamesToPasteAreWhatTheTreeLastGave)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kProgram, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("copyButton");
    ASSERT_EQ(e.dialog->Names(), (std::vector<std::string> { "PGM OUT" }));
    e.DoubleClickItem("MAIN");
    EXPECT_TRUE(e.dialog->Names().empty());

    e.Drag("KEYS", kAux1, 1);
    EXPECT_EQ(e.dialog->Names(), (std::vector<std::string> { "KEY1 F", "KEY1 S", "KEY2 F" }));
    ClickCell(e.Grid(), kPreset, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("pasteButton");
    EXPECT_EQ(Row(e, kPreset, 1, 3), (QStringList { kKey1F, kKey1S, kKey2F }));
    EXPECT_EQ(e.Level("PRESET", 2), 22);
}

// Copy of an empty cell copies its empty text, and pasting it empties the cell it lands on.
TEST(RouterOutputTreeDlg, AnEmptyCellCopiedPastesAsAnEmptyCell)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kPreview, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("copyButton");
    EXPECT_EQ(e.dialog->Names(), (std::vector<std::string> { "" }));
    ClickCell(e.Grid(), kProgram, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("pasteButton");
    EXPECT_EQ(e.Cell(kProgram, 1), QString());
    EXPECT_EQ(e.Level("PROGRAM", 0), -1);
}

// Cut on a selected row whose current cell is its label empties nothing; Cut gives the grid
// the focus.
TEST(RouterOutputTreeDlg, CutOnARowLabelEmptiesNothingAndFocusesTheGrid)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kProgram, 0);
    e.Press("cutButton");
    EXPECT_EQ(Row(e, kProgram, 0, 2), (QStringList { QStringLiteral("Program"), kPgm, kAudio }));
    EXPECT_EQ(e.Level("PROGRAM", 0), 10);
    EXPECT_EQ(e.Level("PROGRAM", 1), 12);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == e.Grid() || e.Grid()->isAncestorOf(focus));
}

// Delete cuts the marked cells only while the grid has the focus.
TEST(RouterOutputTreeDlg, DeleteCutsTheMarksOnlyFromTheGrid)
{
    CTreeEditor e;
    e.Mark(kProgram, 1, kProgram, 2);
    e.ClickItem("MCR1");
    ASSERT_TRUE(e.Tree()->hasFocus());
    QTest::keyClick(e.Tree(), Qt::Key_Delete);
    griddriver::Flush();
    EXPECT_EQ(Row(e, kProgram, 1, 2), (QStringList { kPgm, kAudio }));
    ASSERT_EQ(e.dialog->Marks().Cells().size(), 2u);
    e.Grid()->setFocus();
    PressKey(e.Grid(), Qt::Key_Delete);
    griddriver::Flush();
    EXPECT_EQ(Row(e, kProgram, 1, 2), (QStringList { QString(), QString() }));
    EXPECT_EQ(e.Level("PROGRAM", 0), -1);
    EXPECT_EQ(e.Level("PROGRAM", 1), -1);
}

// V held with Ctrl or with Alt pastes.
TEST(RouterOutputTreeDlg, CtrlVAndAltVPaste)
{
    for (const Qt::KeyboardModifier modifier : { Qt::ControlModifier, Qt::AltModifier }) {
        SCOPED_TRACE(modifier);
        CTreeEditor e;
        ClickCell(e.Grid(), kProgram, 1);
        PressKey(e.Grid(), Qt::Key_Escape);
        e.Press("copyButton");
        ClickCell(e.Grid(), kAux1, 2);
        PressKey(e.Grid(), Qt::Key_Escape);
        PressKey(e.Grid(), Qt::Key_V, modifier);
        EXPECT_EQ(e.Cell(kAux1, 2), kPgm);
        EXPECT_EQ(e.Level("AUX_0001", 1), 10);
    }
}

// With no logical-to-physical record the menu command opens the editor with every level
// unmapped: the columns take their own names and open no editor, though the router database
// names its first level.
TEST(RouterOutputTreeDlg, TheMenuCommandWithoutALevelMapOpensItUnmapped)
{
    CTreeFixture f;
    f.t.app->Config().GetTable(kSectionRouterLogicalToPhysical).RemoveAll();
    bool checked = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CRouterOutputTreeDlg*>(w);
        if (dialog) {
            checked = true;
            EXPECT_EQ(dialog->Grid()->GetHeaderText(1), QStringLiteral("Video"));
            EXPECT_EQ(dialog->Grid()->GetHeaderText(2), QStringLiteral("Audio"));
            EXPECT_EQ(dialog->Grid()->GetItemText(kProgram, 1), QString());
            EXPECT_FALSE(gridchoice::OpensEditor(dialog->Grid(), kPreview, 1));
        }
        static_cast<QDialog*>(w)->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_ROUTER_OUTPUT_CONFIG)->trigger();
    EXPECT_TRUE(checked);
}

// On a row's label Copy and Paste are greyed: Ctrl+C copies nothing and Ctrl+V pastes nothing;
// Delete cuts there (the row is selected), which empties no cell.
TEST(RouterOutputTreeDlg, KeysOnARowLabelCopyPasteAndEmptyNothing)
{
    CTreeEditor e;
    ClickCell(e.Grid(), kProgram, 1);
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Press("copyButton");
    ClickCell(e.Grid(), kPreset, 0);
    ASSERT_FALSE(e.Button("copyButton")->isEnabled());
    ASSERT_FALSE(e.Button("pasteButton")->isEnabled());
    ASSERT_TRUE(e.Button("cutButton")->isEnabled());
    PressKey(e.Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(e.dialog->Names(), (std::vector<std::string> { "PGM OUT" }));
    PressKey(e.Grid(), Qt::Key_V, Qt::ControlModifier);
    e.Grid()->setFocus();
    PressKey(e.Grid(), Qt::Key_Delete);
    griddriver::Flush();
    EXPECT_EQ(Row(e, kPreset, 1, 2), (QStringList { QString(), QString() }));
    EXPECT_EQ(e.Level("PRESET", 0), 12);
    EXPECT_EQ(Row(e, kProgram, 1, 2), (QStringList { kPgm, kAudio }));
}

// With large text the heading grows taller and the grid with it: all thirteen outputs show
// whole without scrolling, and so without a scroll bar taking width from the level columns.
TEST(RouterOutputTreeDlg, EveryRowShowsWholeWithLargeText)
{
    for (const int points : { 0, 20 }) {
        SCOPED_TRACE(points);
        std::optional<CApplicationFontScope> font;
        if (points > 0)
            font.emplace(points);
        CTreeEditor e;
        ASSERT_EQ(e.Grid()->GetItemCount(), CRouterOutputTreeDlg::kRowCount);
        EXPECT_FALSE(e.Grid()->verticalScrollBar()->isVisible());
        EXPECT_FALSE(e.Grid()->horizontalScrollBar()->isVisible());
        const int last = e.Grid()->GetItemCount() - 1;
        EXPECT_LE(e.Grid()->visualRect(e.Grid()->model()->index(last, 0)).bottom(),
            e.Grid()->viewport()->height() - 1);
    }
}
