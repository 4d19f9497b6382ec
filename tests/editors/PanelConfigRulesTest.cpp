#include <QDialogButtonBox>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/DorvanteDoc.h"
#include "config/ConfigSection.h"
#include "config/ControlPanelTypeRec.h"
#include "config/SerialPortTable.h"
#include "editors/PanelConfigDlg.h"
#include "editors/PortTableFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

// Panel Configuration: its column widths, the line settings a row shows and offers, a row left
// without a port, and every line setting OK writes into the row's port.
namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using Fixture = CPortTableFixture<CControlPanelTypeRec, kSectionControlPanelType>;

struct CPanelEditor : Fixture {
    explicit CPanelEditor(const std::vector<std::pair<std::string, int>>& records)
        : Fixture(records)
    {
        // Port 2 (index 1) with settings of its own, as a file gives them.
        Ports().SetBaud(1, 19200);
        Ports().SetCharLength(1, 7);
        Ports().SetParity(1, "EVEN");
        Ports().SetStopBits(1, 2);
        Ports().SetXonXoff(1, 1);
        Ports().SetRtsCts(1, 0);
        dialog = std::make_unique<CPanelConfigDlg>(t.app->Config(), t.Doc());
        dialogdriver::Open(*dialog);
        griddriver::Flush();
    }

    CZVListCtrl* Grid() const { return dialog->Grid(); }
    void Ok() { dialogdriver::Click(*dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(*dialog, QDialogButtonBox::Cancel); }
    QStringList Row(int row) const
    {
        QStringList texts;
        for (int column = 0; column < Grid()->GetColumnCount(); ++column)
            texts << Grid()->GetItemText(row, column);
        return texts;
    }
    std::vector<std::pair<std::string, int>> Held() const
    {
        std::vector<std::pair<std::string, int>> held;
        for (int i = 0; i < Table().GetSize(); ++i)
            held.emplace_back(Record(i)->GetName(), Record(i)->GetPortIndex());
        return held;
    }

    std::unique_ptr<CPanelConfigDlg> dialog;
};

// The columns take 3, 22, 7, 10, 11, 10, 9, 9 and 10 units of the grid's width; those are more
// than ninety, so the width is divided into their 91 units and the columns fit it whole.
TEST(PanelConfigRules, ColumnsTakeTheirShareOfTheGridsWidth)
{
    CPanelEditor e({});
    EXPECT_TRUE(columnwidths::HaveUnits(e.Grid(), { 3, 22, 7, 10, 11, 10, 9, 9, 10 }, 91));
}

TEST(PanelConfigRules, RowsShowTheirPortsSettingsAndOfferTheLineSettings)
{
    CPanelEditor e({ { "ZQTR_PANEL", 1 }, { "QT7731_PANEL", -1 }, { "DLN_PANEL", 9 } });
    // Parity as "Even", "None" or "Odd", the flags as "Yes" or "No".
    EXPECT_EQ(e.Row(0), (QStringList { "1", "ZQTR_PANEL", "2", "19200", "7", "Even", "2", "Yes", "No" }));
    // A port beyond the four local ones is not shown.
    EXPECT_EQ(e.Row(2), (QStringList { "3", "DLN_PANEL", "", "", "", "", "", "", "" }));

    struct Case {
        int column;
        QStringList choices;
    };
    const Case cases[] = {
        { 3, { "1200", "4800", "9600", "14400", "19200", "38400", "57600", "115200", "128000" } },
        { 4, { "6", "7", "8" } },
        { 5, { "Even", "None", "Odd" } },
        { 6, { "0", "1", "2" } },
        { 7, { "Yes", "No" } },
        { 8, { "Yes", "No" } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Choices(e.Grid(), 0, c.column), c.choices) << "column " << c.column;
        // The standard panel's line settings offer nothing.
        EXPECT_TRUE(Choices(e.Grid(), 1, c.column).isEmpty()) << "column " << c.column;
    }
}

TEST(PanelConfigRules, EmptyingThePortCellFreesThePort)
{
    CPanelEditor e({ { "ZQTR_PANEL", 1 }, { "DLN_PANEL", -1 } });
    ASSERT_TRUE(Choose(e.Grid(), 0, 2, ""));
    EXPECT_FALSE(e.Ports().IsInUse(1));
    EXPECT_EQ(e.Row(0), (QStringList { "1", "ZQTR_PANEL", "", "", "", "", "", "", "" }));
    // A serial type chosen on a row without a port claims none.
    ASSERT_TRUE(Choose(e.Grid(), 1, 1, "RWK_AUTO_PANEL"));
    for (int port = 0; port < CSerialPortTable::kLocalPortCount; ++port)
        EXPECT_FALSE(e.Ports().IsInUse(port)) << "port " << port + 1;
    e.Ok();
    EXPECT_EQ(e.Held(),
        (std::vector<std::pair<std::string, int>> { { "ZQTR_PANEL", -1 }, { "RWK_AUTO_PANEL", -1 },
            { "", -1 }, { "", -1 }, { "", -1 }, { "", -1 }, { "", -1 }, { "", -1 } }));
}

TEST(PanelConfigRules, OkWritesEightRecordsAndTheRowsSettingsIntoTheirPorts)
{
    CPanelEditor e({ { "ZQTR_PANEL", 1 }, { "QT7731_PANEL", -1 } });
    ASSERT_TRUE(Choose(e.Grid(), 0, 3, "9600"));
    ASSERT_TRUE(Choose(e.Grid(), 0, 4, "8"));
    ASSERT_TRUE(Choose(e.Grid(), 0, 5, "None"));
    ASSERT_TRUE(Choose(e.Grid(), 0, 6, "1"));
    ASSERT_TRUE(Choose(e.Grid(), 0, 7, "No"));
    ASSERT_TRUE(Choose(e.Grid(), 0, 8, "Yes"));
    e.Ok();

    EXPECT_EQ(e.Held(),
        (std::vector<std::pair<std::string, int>> { { "ZQTR_PANEL", 1 }, { "QT7731_PANEL", -1 }, { "", -1 },
            { "", -1 }, { "", -1 }, { "", -1 }, { "", -1 }, { "", -1 } }));
    const CSerialPortTable& ports = e.Ports();
    EXPECT_EQ(ports.GetBaudText(1), "9600");
    EXPECT_EQ(ports.GetCharLength(1), 8);
    EXPECT_EQ(ports.GetParityText(1), "None");
    EXPECT_EQ(ports.GetStopBits(1), 1);
    EXPECT_EQ(ports.GetXonXoffText(1), "No");
    EXPECT_EQ(ports.GetRtsCtsText(1), "Yes");
    EXPECT_TRUE(ports.IsInUse(1));
    EXPECT_TRUE(e.t.Doc().IsModified());
}

} // namespace
