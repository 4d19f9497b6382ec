#include "editors/RouterOutputDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/SystemConfigFile.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ApplicationFontScope.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using griddriver::ClickCell;
using griddriver::PressKey;
using D = CRouterOutputDlg;

CRouterPrimaryOutputRec* Output(CSystemConfigTable& table, const std::string& name)
{
    return static_cast<CRouterPrimaryOutputRec*>(table.FindByName(name));
}

// A started application whose primary outputs hold the thirteen defaults, each with its own
// level 1 value (10, 11, ... in table order) and level 3 of PROGRAM at 1234.
struct COutputsFixture {
    COutputsFixture()
    {
        EXPECT_TRUE(t.Start());
        CSystemConfigTable& table = Table();
        for (int i = 0; i < table.GetSize(); ++i)
            table.GetAtAs<CRouterPrimaryOutputRec>(i)->m_nLevels[0] = 10 + i;
        Output(table, "PROGRAM")->m_nLevels[2] = 1234;
        t.Doc().SetModifiedFlag(false);
    }
    CSystemConfigTable& Table() const { return t.app->Config().GetTable(kSectionPrimaryOutput); }

    CTestApp t;
};

struct COutputsEditor : COutputsFixture {
    COutputsEditor() { Open(); }
    ~COutputsEditor() { dialog.reset(); }

    void Open()
    {
        dialog = std::make_unique<CRouterOutputDlg>(Table(), &t.Doc());
        dialogdriver::Open(*dialog);
    }
    CZVListCtrl* Grid(int g) const { return dialog->GetGrid(g); }
    QStringList Labels(int g) const
    {
        QStringList labels;
        for (int row = 0; row < Grid(g)->GetItemCount(); ++row)
            labels << Grid(g)->GetItemText(row, 0);
        return labels;
    }
    QStringList Column(int g, int column) const
    {
        QStringList cells;
        for (int row = 0; row < Grid(g)->GetItemCount(); ++row)
            cells << Grid(g)->GetItemText(row, column);
        return cells;
    }
    void Edit(int g, int row, int column, const QString& text)
    {
        dialogdriver::Type(Grid(g), row, column, text);
    }
    void Ok() { dialogdriver::Click(*dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(*dialog, QDialogButtonBox::Cancel); }

    std::unique_ptr<CRouterOutputDlg> dialog;
};

QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

} // namespace

TEST(RouterOutputDlg, ShowsTheOutputsInTheirGrids)
{
    COutputsEditor e;
    EXPECT_EQ(e.dialog->windowTitle(), QStringLiteral("Router Output Configuration"));
    dialogdriver::Grab(*e.dialog, "router_outputs");
    EXPECT_EQ(e.Labels(D::kPrimary), Texts({ "Program", "Preset", "Preview" }));
    EXPECT_EQ(
        e.Labels(D::kKey), Texts({ "Fill", "Signal", "Fill", "Signal", "Fill", "Signal", "Fill", "Signal" }));
    EXPECT_EQ(e.Labels(D::kAux), Texts({ "Aux Bus 1", "Aux Bus 2" }));
    // Default order: PROGRAM 10, PRESET 11, PREVIEW 12, KEY_FIL1..4 13..16, KEY_SIG1..4 17..20,
    // AUX 21, 22.
    EXPECT_EQ(e.Column(D::kPrimary, 1), Texts({ "10", "11", "12" }));
    EXPECT_EQ(e.Column(D::kKey, 1), Texts({ "13", "17", "14", "18", "15", "19", "16", "20" }));
    EXPECT_EQ(e.Column(D::kAux, 1), Texts({ "21", "22" }));
    EXPECT_EQ(e.Grid(D::kPrimary)->GetItemText(0, 3), QStringLiteral("1234"));
    EXPECT_EQ(e.Grid(D::kPrimary)->GetItemText(0, 2), QString());
    EXPECT_EQ(e.Grid(D::kKey)->GetHeaderText(0), QStringLiteral("Type"));
    EXPECT_EQ(e.Grid(D::kPrimary)->GetHeaderText(0), QStringLiteral("Name"));
    EXPECT_EQ(e.Grid(D::kAux)->GetHeaderText(8), QStringLiteral("L8"));
}

TEST(RouterOutputDlg, OkWritesEveryRowBackToItsRecordAndMarksAChange)
{
    COutputsEditor e;
    e.Edit(D::kKey, 3, 1, QStringLiteral("77")); // KEY_SIG2
    e.Edit(D::kPrimary, 0, 3, QString()); // PROGRAM level 3 emptied
    e.Edit(D::kAux, 1, 8, QStringLiteral("999"));
    e.Ok();
    EXPECT_EQ(Output(e.Table(), "KEY_SIG2")->m_nLevels[0], 77);
    EXPECT_EQ(Output(e.Table(), "KEY_FIL2")->m_nLevels[0], 14);
    EXPECT_EQ(Output(e.Table(), "PROGRAM")->m_nLevels[2], -1);
    EXPECT_EQ(Output(e.Table(), "AUX_0002")->m_nLevels[7], 999);
    EXPECT_TRUE(e.t.Doc().IsModified());
}

TEST(RouterOutputDlg, TypingTakesThreeDigitsButALongerValueStaysUntilTyped)
{
    COutputsEditor e;
    e.Edit(D::kPrimary, 1, 2, QStringLiteral("4x567"));
    EXPECT_EQ(e.Grid(D::kPrimary)->GetItemText(1, 2), QStringLiteral("456"));
    ClickCell(e.Grid(D::kPrimary), 0, 3); // the 4-digit value, visited
    PressKey(e.Grid(D::kPrimary), Qt::Key_Return);
    EXPECT_EQ(e.Grid(D::kPrimary)->GetItemText(0, 3), QStringLiteral("1234"));
    e.Ok();
    EXPECT_EQ(Output(e.Table(), "PROGRAM")->m_nLevels[2], 1234);
    EXPECT_EQ(Output(e.Table(), "PRESET")->m_nLevels[1], 456);
}

TEST(RouterOutputDlg, OkWithoutAChangeDoesNotMarkAndCancelKeepsTheTable)
{
    COutputsEditor e;
    e.Ok();
    EXPECT_FALSE(e.t.Doc().IsModified());
    e.Open();
    e.Edit(D::kPrimary, 0, 1, QStringLiteral("5"));
    e.Cancel();
    EXPECT_EQ(Output(e.Table(), "PROGRAM")->m_nLevels[0], 10);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(RouterOutputDlg, RowsGoBackToTheRecordsTheyCameFromInAnyTableOrder)
{
    COutputsFixture f;
    CSystemConfigTable& table = f.Table();
    // PREVIEW first, then the signals before the fills, AUX_0002 before AUX_0001, and an
    // output of another name that is not shown.
    CSystemConfigTable reordered(kSectionPrimaryOutput);
    for (const char* name : { "PREVIEW", "KEY_SIG1", "KEY_SIG2", "KEY_SIG3", "KEY_SIG4", "AUX_0002",
             "PROGRAM", "KEY_FIL1", "KEY_FIL2", "KEY_FIL3", "KEY_FIL4", "AUX_0001", "PRESET" })
        reordered.Add(*table.FindByName(name));
    CRouterPrimaryOutputRec other("MONITOR", "MON");
    other.m_nLevels[0] = 5;
    reordered.Add(other);
    table.Assign(reordered);

    CRouterOutputDlg dialog(table, &f.t.Doc());
    dialog.show();
    griddriver::Flush();
    CZVListCtrl* primary = dialog.GetGrid(D::kPrimary);
    // PREVIEW comes first and takes the first label.
    EXPECT_EQ(primary->GetItemText(0, 0), QStringLiteral("Program"));
    EXPECT_EQ(primary->GetItemText(0, 1), QStringLiteral("12"));
    // The first four key records (the signals) take the fill rows.
    CZVListCtrl* key = dialog.GetGrid(D::kKey);
    EXPECT_EQ(key->GetItemText(0, 1), QStringLiteral("17"));
    EXPECT_EQ(key->GetItemText(1, 1), QStringLiteral("13"));
    key->SetCellText(0, 1, QStringLiteral("40"));
    key->SetCellText(1, 1, QStringLiteral("41"));
    primary->SetCellText(0, 1, QStringLiteral("42"));
    dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(Output(table, "KEY_SIG1")->m_nLevels[0], 40);
    EXPECT_EQ(Output(table, "KEY_FIL1")->m_nLevels[0], 41);
    EXPECT_EQ(Output(table, "PREVIEW")->m_nLevels[0], 42);
    EXPECT_EQ(Output(table, "PROGRAM")->m_nLevels[0], 10);
    EXPECT_EQ(Output(table, "MONITOR")->m_nLevels[0], 5);
    EXPECT_EQ(table.GetSize(), 14);
}

// The key grid always has its eight rows; a row that no record filled has none to go back to:
// what is typed into it is dropped, and no record is made for it.
TEST(RouterOutputDlg, KeyRowsWithoutARecordWriteNothingBack)
{
    COutputsFixture f;
    CSystemConfigTable& table = f.Table();
    CSystemConfigTable primaries(kSectionPrimaryOutput);
    for (const char* name : { "PROGRAM", "PRESET", "PREVIEW", "AUX_0001" })
        primaries.Add(*table.FindByName(name));
    table.Assign(primaries);

    CRouterOutputDlg dialog(table, &f.t.Doc());
    dialogdriver::Open(dialog);
    CZVListCtrl* key = dialog.GetGrid(D::kKey);
    ASSERT_EQ(key->GetItemCount(), 8);
    dialogdriver::Type(key, 3, 1, QStringLiteral("77"));
    EXPECT_EQ(key->GetItemText(3, 1), QStringLiteral("77"));
    dialogdriver::Type(dialog.GetGrid(D::kPrimary), 0, 1, QStringLiteral("42"));
    dialogdriver::Click(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(table.GetSize(), 4);
    EXPECT_EQ(Output(table, "PROGRAM")->m_nLevels[0], 42);
    for (const char* name : { "PRESET", "PREVIEW", "AUX_0001" })
        EXPECT_NE(Output(table, name)->m_nLevels[0], 77) << name;
}

TEST(RouterOutputDlg, TheMenuCommandOpensItWithoutARouterDatabase)
{
    COutputsFixture f;
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = qobject_cast<CRouterOutputDlg*>(w) != nullptr;
        static_cast<QDialog*>(w)->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_ROUTER_OUTPUT_CONFIG)->trigger();
    EXPECT_TRUE(opened);
}

// A fourth output whose name holds "PR" and a third holding "AUX" get rows with empty labels,
// which go back to their own records on OK.
TEST(RouterOutputDlg, RowsAfterTheNamedOnesHaveNoLabelAndGoBackToTheirRecords)
{
    COutputsFixture f;
    CSystemConfigTable& table = f.Table();
    CRouterPrimaryOutputRec program2("PROGRAM2", "PG2");
    program2.m_nLevels[0] = 50;
    table.Add(program2);
    CRouterPrimaryOutputRec aux3("AUX_0003", "AX3");
    aux3.m_nLevels[1] = 60;
    table.Add(aux3);
    CRouterOutputDlg dialog(table, &f.t.Doc());
    dialogdriver::Open(dialog);
    CZVListCtrl* primary = dialog.GetGrid(D::kPrimary);
    CZVListCtrl* aux = dialog.GetGrid(D::kAux);
    ASSERT_EQ(primary->GetItemCount(), 4);
    ASSERT_EQ(aux->GetItemCount(), 3);
    EXPECT_EQ(primary->GetItemText(3, 0), QString());
    EXPECT_EQ(primary->GetItemText(3, 1), QStringLiteral("50"));
    EXPECT_EQ(aux->GetItemText(2, 0), QString());
    EXPECT_EQ(aux->GetItemText(2, 2), QStringLiteral("60"));
    dialogdriver::Type(primary, 3, 1, QStringLiteral("51"));
    dialogdriver::Type(aux, 2, 2, QString());
    dialogdriver::Click(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(Output(table, "PROGRAM2")->m_nLevels[0], 51);
    EXPECT_EQ(Output(table, "AUX_0003")->m_nLevels[1], -1);
    EXPECT_EQ(Output(table, "PROGRAM")->m_nLevels[0], 10);
}

// A level cell takes three characters, a minus sign among them.
TEST(RouterOutputDlg, ALevelCellTakesAMinusSign)
{
    COutputsEditor e;
    e.Edit(D::kAux, 0, 2, QStringLiteral("-12"));
    EXPECT_EQ(e.Grid(D::kAux)->GetItemText(0, 2), QStringLiteral("-12"));
    e.Ok();
    EXPECT_EQ(Output(e.Table(), "AUX_0001")->m_nLevels[1], -12);
}

// A name holding "PR" goes to the primary grid before "KEY" or "AUX" is looked at, and one
// holding "KEY" to the key grid before "AUX" is; the look is case-sensitive. The key grid's
// eight rows start unlabelled, and the fifth key record takes the first Signal row.
TEST(RouterOutputDlg, NamesGoToTheirGridByPrThenKeyThenAux)
{
    COutputsFixture f;
    CSystemConfigTable& table = f.Table();
    CSystemConfigTable outputs(kSectionPrimaryOutput);
    const char* const names[] = { "KEY_PR", "AUXKEY", "PROGRAM", "AUX_PR", "program", "KEY_A", "KEY_B",
        "KEY_C", "KEY_D", "AUX_0001", "aux_2", "PREVIEW" };
    for (int i = 0; i < int(std::size(names)); ++i) {
        CRouterPrimaryOutputRec record(names[i], "");
        record.m_nLevels[0] = i + 1;
        outputs.Add(record);
    }
    table.Assign(outputs);

    CRouterOutputDlg dialog(table, &f.t.Doc());
    dialogdriver::Open(dialog);
    struct Expected {
        int grid;
        QStringList labels;
        QStringList levels;
    };
    const Expected expected[] = {
        { D::kPrimary, Texts({ "Program", "Preset", "Preview", "" }), Texts({ "1", "3", "4", "12" }) },
        { D::kKey, Texts({ "Fill", "Signal", "Fill", "", "Fill", "", "Fill", "" }),
            Texts({ "2", "9", "6", "", "7", "", "8", "" }) },
        { D::kAux, Texts({ "Aux Bus 1" }), Texts({ "10" }) },
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.grid);
        CZVListCtrl* grid = dialog.GetGrid(e.grid);
        QStringList labels;
        QStringList levels;
        for (int row = 0; row < grid->GetItemCount(); ++row) {
            labels << grid->GetItemText(row, 0);
            levels << grid->GetItemText(row, 1);
        }
        EXPECT_EQ(labels, e.labels);
        EXPECT_EQ(levels, e.levels);
    }
    dialogdriver::Type(dialog.GetGrid(D::kPrimary), 0, 1, QStringLiteral("50"));
    dialogdriver::Type(dialog.GetGrid(D::kKey), 0, 1, QStringLiteral("51"));
    dialogdriver::Click(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(Output(table, "KEY_PR")->m_nLevels[0], 50);
    EXPECT_EQ(Output(table, "AUXKEY")->m_nLevels[0], 51);
    EXPECT_EQ(Output(table, "program")->m_nLevels[0], 5);
    EXPECT_EQ(Output(table, "aux_2")->m_nLevels[0], 11);
}

// The dialog shows levels 1 to 8 only: OK leaves levels 9 to 16 and the short names as they
// were.
TEST(RouterOutputDlg, OkKeepsTheLevelsItDoesNotShowAndTheShortNames)
{
    COutputsFixture f;
    CRouterPrimaryOutputRec* program = Output(f.Table(), "PROGRAM");
    program->m_nLevels[8] = 7;
    program->m_nLevels[15] = 99;
    CRouterOutputDlg dialog(f.Table(), &f.t.Doc());
    dialogdriver::Open(dialog);
    dialogdriver::Type(dialog.GetGrid(D::kPrimary), 0, 8, QStringLiteral("8"));
    dialogdriver::Click(dialog, QDialogButtonBox::Ok);
    program = Output(f.Table(), "PROGRAM");
    EXPECT_EQ(program->m_nLevels[7], 8);
    EXPECT_EQ(program->m_nLevels[8], 7);
    EXPECT_EQ(program->m_nLevels[15], 99);
    EXPECT_EQ(program->GetShortName(), "PGM");
}

// Each grid has its list id, rows 22 pixels high, a label column that opens no editor and level
// cells that do; all three share one width unit: labels of 47 (names) and 30 (types) units,
// levels of 17. The Keyer button does nothing.
TEST(RouterOutputDlg, GridsShareTheirLayoutAndTheKeyerButtonDoesNothing)
{
    COutputsEditor e;
    const int level = e.Grid(D::kPrimary)->GetColumnWidth(1);
    ASSERT_GT(level, 0);
    for (int g = D::kPrimary; g < D::kGridCount; ++g) {
        SCOPED_TRACE(g);
        CZVListCtrl* grid = e.Grid(g);
        EXPECT_EQ(grid->GetListId(), g);
        EXPECT_EQ(grid->rowHeight(0), 22);
        EXPECT_FALSE(gridchoice::OpensEditor(grid, 0, 0));
        EXPECT_TRUE(gridchoice::OpensEditor(grid, 1, 1));
        EXPECT_TRUE(gridchoice::OpensEditor(grid, 1, 8));
        for (int column = 1; column <= 8; ++column)
            EXPECT_EQ(grid->GetColumnWidth(column), level) << column;
        const int labelUnits = g == D::kKey ? 30 : 47;
        EXPECT_EQ(grid->GetColumnWidth(0) * 17, level * labelUnits);
    }

    QPushButton* keyer = nullptr;
    for (QPushButton* button : e.dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Keyer"))
            keyer = button;
    ASSERT_TRUE(keyer);
    EXPECT_EQ(dialogdriver::ModalOpenedBy([&] { QTest::mouseClick(keyer, Qt::LeftButton); }), QString());
    EXPECT_TRUE(e.dialog->isVisible());
    e.Ok();
    EXPECT_FALSE(e.t.Doc().IsModified());
}

// With large text the headings grow taller, and each grid grows with them: every row of the
// three grids shows whole, none hidden under the grid's edge or behind a scroll bar.
TEST(RouterOutputDlg, EveryRowShowsWholeWithLargeText)
{
    for (const int points : { 0, 20 }) {
        SCOPED_TRACE(points);
        std::optional<CApplicationFontScope> font;
        if (points > 0)
            font.emplace(points);
        COutputsEditor e;
        for (int g = 0; g < D::kGridCount; ++g) {
            SCOPED_TRACE(g);
            CZVListCtrl* grid = e.Grid(g);
            ASSERT_EQ(grid->GetItemCount(), D::kRows[g]);
            EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
            const int last = grid->GetItemCount() - 1;
            EXPECT_LE(
                grid->visualRect(grid->model()->index(last, 0)).bottom(), grid->viewport()->height() - 1);
        }
    }
}
