#include "editors/GPIOptosDlg.h"

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/GPIRec.h"
#include "config/SystemConfigFile.h"
#include "editors/RelayFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

struct CGPIEditor : CRelayFixture {
    CGPIEditor()
        : dialog(Config(), Doc())
    {
        Open(dialog);
    }

    CZVListCtrl* Grid() const { return dialog.Grid(); }
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int c = 1; c < CGPIOptosDlg::kColumnCount; ++c)
            cells << Grid()->GetItemText(row, c);
        return cells;
    }
    std::vector<std::string> Records() const
    {
        std::vector<std::string> lines;
        const CSystemConfigTable& gpi = Config().GetTable(kSectionGPI);
        for (int i = 0; i < gpi.GetSize(); ++i) {
            const auto* r = gpi.GetAtAs<CGPIRec>(i);
            lines.push_back(
                r->GetNumberText() + "|" + r->m_strFunction + "|" + r->GetValueText() + "|" + r->m_strType);
        }
        return lines;
    }

    CGPIOptosDlg dialog;
};

using Lines = std::vector<std::string>;

} // namespace

TEST(GPIOptosDlg, OpensWithTheEightInputs)
{
    CGPIEditor e;
    dialogdriver::Grab(e.dialog, "GPIOptosDlg");
    EXPECT_EQ(e.dialog.windowTitle(), "GPI Optos");
    ASSERT_EQ(e.Grid()->GetItemCount(), 8);
    EXPECT_EQ(e.Grid()->GetItemText(7, 0), "8");
    const QStringList headers = { "", "Opto", "Function", "Value", "Type" };
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(e.Grid()->GetHeaderText(c), headers[c]);
    EXPECT_EQ(e.Row(0), (QStringList { "17", "TAKE", "0", "LATCH" }));
    EXPECT_EQ(e.Row(1), (QStringList { "18", "MACRO", "2", "PULSE" }));
    EXPECT_EQ(e.Row(2), (QStringList { "", "", "", "" }));
    // A row's own opto comes first, then the free optos.
    EXPECT_EQ(gridchoice::Choices(e.Grid(), 0, CGPIOptosDlg::kColOpto),
        (QStringList { "17", "", "19", "20", "21" }));
    EXPECT_EQ(
        gridchoice::Choices(e.Grid(), 2, CGPIOptosDlg::kColOpto), (QStringList { "", "19", "20", "21" }));
    EXPECT_EQ(gridchoice::Choices(e.Grid(), 2, CGPIOptosDlg::kColFunction),
        (QStringList { "", "TAKE", "PREROLL", "MACRO" }));
    EXPECT_EQ(
        gridchoice::Choices(e.Grid(), 2, CGPIOptosDlg::kColType), (QStringList { "", "PULSE", "LATCH" }));
}

TEST(GPIOptosDlg, OptoClaimsReachTheDocumentOnOkOnly)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CGPIEditor e;
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 0, CGPIOptosDlg::kColOpto, ""));
        // The freed opto is offered again in the other rows.
        EXPECT_EQ(gridchoice::Choices(e.Grid(), 3, CGPIOptosDlg::kColOpto),
            (QStringList { "", "17", "19", "20", "21" }));
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 3, CGPIOptosDlg::kColOpto, "20"));
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 3, CGPIOptosDlg::kColFunction, "PREROLL"));
        griddriver::ClickCell(e.Grid(), 3, CGPIOptosDlg::kColValue);
        griddriver::TypeText("9x5");
        griddriver::PressKey(e.Grid(), Qt::Key_Return);
        EXPECT_EQ(e.Grid()->GetItemText(3, CGPIOptosDlg::kColValue), "5") << "one digit of 1 to 8";
        ASSERT_TRUE(gridchoice::Choose(e.Grid(), 3, CGPIOptosDlg::kColType, "LATCH"));
        EXPECT_TRUE(e.OptoUsed(17));
        EXPECT_FALSE(e.OptoUsed(20));
        ok ? e.Ok(e.dialog) : e.Cancel(e.dialog);
        EXPECT_EQ(e.Records(),
            ok ? (Lines { "18|MACRO|2|PULSE", "20|PREROLL|5|LATCH" })
               : (Lines { "17|TAKE|0|LATCH", "18|MACRO|2|PULSE" }));
        EXPECT_EQ(e.OptoUsed(17), !ok);
        EXPECT_EQ(e.OptoUsed(20), ok);
        EXPECT_EQ(e.Doc().IsModified(), ok);
    }
}

// The five columns take 20, 50, 96, 50 and 81 units; together they are 297 units, more than the
// 210 that the dialog divides its grid into, so the grid's width is divided into 297 and all five
// fill it without one being cut off at the right.
TEST(GPIOptosDlg, ColumnsKeepTheirProportionsAndFillTheGrid)
{
    CGPIEditor e;
    ASSERT_EQ(e.Grid()->GetColumnCount(), CGPIOptosDlg::kColumnCount);
    const int units[] = { 20, 50, 96, 50, 81 };
    const int unit = e.Grid()->ClientWidth() / 297;
    ASSERT_GT(unit, 0);
    for (int c = 0; c < CGPIOptosDlg::kColumnCount; ++c)
        EXPECT_EQ(e.Grid()->GetColumnWidth(c), units[c] * unit) << c;
}

// A Value cell takes a single digit of 1 to 8; one row is selected at a time.
TEST(GPIOptosDlg, ValueIsOneDigitAndOneRowIsSelected)
{
    CGPIEditor e;
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Each typing replaces the cell's text; one with no digit of 1 to 8 leaves the empty cell.
    const Case cases[] = { { "90x", "" }, { "56", "5" }, { "8", "8" }, { "1", "1" }, { "4 7", "4" } };
    for (const Case& c : cases) {
        dialogdriver::Type(e.Grid(), 2, CGPIOptosDlg::kColValue, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.Grid()->GetItemText(2, CGPIOptosDlg::kColValue), c.shown) << c.typed;
    }
    griddriver::ClickCell(e.Grid(), 0, CGPIOptosDlg::kColNumber);
    griddriver::ClickCell(e.Grid(), 4, CGPIOptosDlg::kColNumber, Qt::ShiftModifier);
    EXPECT_EQ(e.Grid()->GetSelectedRows(), QList<int> { 4 });
}

// The grid shows the first eight records of a longer GPI table; OK, with nothing changed,
// keeps what the eight rows hold, gives back the opto of a record past them and marks the
// document modified.
TEST(GPIOptosDlg, OkKeepsWhatTheEightRowsHoldAndMarksTheDocument)
{
    CRelayFixture f;
    CRelayTable& relays = f.Doc().m_relays;
    relays.ApplyHardwareType(CRelayTable::kTypeAllEither); // every point may be an opto
    CSystemConfigTable& gpi = f.Config().GetTable(kSectionGPI);
    for (int opto = 11; opto <= 16; ++opto) {
        ASSERT_TRUE(relays.ClaimOpto(opto)) << opto;
        gpi.Add(CGPIRec(opto, "PREROLL", opto - 10, "PULSE"));
    }
    ASSERT_TRUE(relays.ClaimOpto(19));
    gpi.Add(CGPIRec(19, "MACRO", 7, "LATCH")); // the ninth record
    f.Doc().SetModifiedFlag(false);
    CGPIOptosDlg dialog(f.Config(), f.Doc());
    CRelayFixture::Open(dialog);
    ASSERT_EQ(dialog.Grid()->GetItemCount(), 8);
    const std::vector<std::pair<int, QStringList>> rows = {
        { 0, { "17", "TAKE", "0", "LATCH" } },
        { 2, { "11", "PREROLL", "1", "PULSE" } },
        { 7, { "16", "PREROLL", "6", "PULSE" } },
    };
    for (const auto& [row, expected] : rows) {
        QStringList cells;
        for (int c = CGPIOptosDlg::kColOpto; c < CGPIOptosDlg::kColumnCount; ++c)
            cells << dialog.Grid()->GetItemText(row, c);
        EXPECT_EQ(cells, expected) << row;
    }
    CRelayFixture::Ok(dialog);
    std::vector<int> optos;
    for (int i = 0; i < gpi.GetSize(); ++i)
        optos.push_back(gpi.GetAtAs<CGPIRec>(i)->m_nOpto);
    EXPECT_EQ(optos, (std::vector<int> { 17, 18, 11, 12, 13, 14, 15, 16 }));
    EXPECT_TRUE(f.OptoUsed(16));
    EXPECT_FALSE(f.OptoUsed(19));
    EXPECT_TRUE(f.Doc().IsModified());
}
