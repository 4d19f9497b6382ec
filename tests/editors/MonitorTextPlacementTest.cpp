#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/ConfigSection.h"
#include "config/MonitorTextRec.h"
#include "config/SystemConfigFile.h"
#include "editors/MonitorTextDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/TestApp.h"

namespace {

using D = CMonitorTextDlg;

} // namespace

// OK takes the typed column and length through the record's own setters: the column is held to
// at most 40 and the length ends the text by column 40; nothing raises a value that is too
// small.
TEST(MonitorTextPlacement, OkFitsTheTypedColumnAndLength)
{
    struct Case {
        const char* column;
        const char* length;
        int storedColumn;
        int storedLength;
    };
    const Case cases[] = {
        { "-5", "8", -5, 8 },
        { "0", "40", 0, 40 },
        { "40", "5", 40, 1 },
        { "1", "99", 1, 40 },
        { "5x", "-3", 5, -3 },
        { "", "", 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.length);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        CMonitorTextDlg dialog(t.app->Config(), t.Doc());
        dialogdriver::Open(dialog);
        dialogdriver::Type(dialog.Grid(), 1, D::kColColumn, QString::fromLatin1(c.column));
        dialogdriver::Type(dialog.Grid(), 1, D::kColLength, QString::fromLatin1(c.length));
        dialogdriver::Ok(dialog);
        const auto* record = t.app->Config().GetTable(kSectionMonitorText).GetAtAs<CMonitorTextRec>(1);
        EXPECT_EQ(record->m_nColumn, c.storedColumn);
        EXPECT_EQ(record->m_nLength, c.storedLength);
    }
}

// The display line takes one character: a digit other than 1 to 8 or a letter is refused as typed;
// what is not a number is stored as line 0.
TEST(MonitorTextPlacement, TheDisplayLineTakesOneDigitOfOneToEight)
{
    const std::pair<const char*, int> cases[]
        = { { "3", 3 }, { "0", 7 }, { "a", 7 }, { "45", 4 }, { "-", 0 } };
    for (const auto& [typed, line] : cases) {
        SCOPED_TRACE(typed);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        CMonitorTextDlg dialog(t.app->Config(), t.Doc());
        dialogdriver::Open(dialog);
        dialogdriver::Type(dialog.Grid(), 1, D::kColLine, QString::fromLatin1(typed));
        dialogdriver::Ok(dialog);
        EXPECT_EQ(t.app->Config().GetTable(kSectionMonitorText).GetAtAs<CMonitorTextRec>(1)->m_nLine, line);
    }
}

// A verification with a repeated position colours the line and column cells it names light red
// with black text.
TEST(MonitorTextPlacement, RepeatedPositionsAreColouredLightRedWithBlackText)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CMonitorTextDlg dialog(t.app->Config(), t.Doc());
    dialogdriver::Open(dialog);
    dialogdriver::Type(dialog.Grid(), 2, D::kColLine, QStringLiteral("7")); // at line 7, column 1 as row 1
    EXPECT_EQ(dialogdriver::Verified(dialog), QStringList { "Line 7, Column 1 is used more than once." });
    for (const int row : { 1, 2 })
        for (const int column : { int(D::kColLine), int(D::kColColumn) }) {
            uint32_t background = 0;
            uint32_t text = 0xFFFFFF;
            ASSERT_TRUE(dialog.Grid()->IsCellColored(row, column)) << row << "," << column;
            dialog.Grid()->GetCellColors(row, column, background, text);
            EXPECT_EQ(background, 0xC8C8FFu) << row << "," << column;
            EXPECT_EQ(text, 0x000000u) << row << "," << column;
        }
    EXPECT_FALSE(dialog.Grid()->IsCellColored(1, D::kColLength));
}

TEST(MonitorTextPlacement, ColumnsAreTheirUnitsOfTwoHundredAndTenthsWide)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CMonitorTextDlg dialog(t.app->Config(), t.Doc());
    dialogdriver::Open(dialog);
    EXPECT_TRUE(columnwidths::HaveUnits(dialog.Grid(), { 38, 16, 24, 16, 16, 48, 48, 18 }, 210));
}
