// One relay card and one set of serial ports serve every section that names a point or a port:
// a file read claims them line by line, each editor claims and frees them in turn, and Save
// writes what the records and the shared tables then hold.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/FileIo.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/GPIOptosDlg.h"
#include "editors/LocalMachineDlg.h"
#include "editors/MiscRelayDlg.h"
#include "editors/PanelConfigDlg.h"
#include "editors/RelayInfoDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SerialPortSetupDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using Lines = std::vector<std::string>;

// Two serial lines on PORT_02 (the panel's is read last), a panel and a serial device on
// PORT_01 (the device's is read last); relay 3 named by the machine control and then by a
// tally, relay 4 by the machine control and then by a miscellaneous relay, opto 5 by the
// machine control and then by a GPI input.
const char* const kSharedFile
    = "[CONFIG_DEFINITION_DATA_START]\r\n"
      "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]\r\n"
      "VLM_KPX        ,PORT_02 ,19200   ,7       ,EVEN    ,2       ,ENABLE  ,ENABLE  \r\n"
      "[CONTROL_PANEL_TYPE_DEFINITIONS_START]\r\n"
      "ZQTR_PANEL     ,PORT_02 ,9600    ,8       ,ODD     ,1       ,DISABLE ,DISABLE \r\n"
      "DLN_PANEL      ,PORT_01 ,4800    ,8       ,NONE    ,1       ,DISABLE ,DISABLE \r\n"
      "[MACHINE_CONTROL_DEFINITIONS_START]\r\n"
      "VTR1    ,V1  ,VTR     ,RELAY   ,        ,        ,00:00   ,3:5     ,4       ,        "
      ",        ,        ,        ,        ,        ,        ,        \r\n"
      "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\r\n"
      "PINDRO 1,PORT_01 ,38400   ,8       ,NONE    ,1       ,DISABLE ,DISABLE \r\n"
      "[DEVICE_TALLY_DEFINITONS_START]\r\n"
      "CAM1    ,3       ,LATCH   ,6       ,PULSE   ,        \r\n"
      "[MISC_RELAY_DEFINITONS_START]\r\n"
      "FAN     ,4       ,LATCH   ,        ,        ,        \r\n"
      "LAMP    ,8       ,PULSE   ,        ,        ,        \r\n"
      "[GPI_DEFINITIONS_START]\r\n"
      "5   ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   \r\n"
      "17  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   \r\n"
      "[END_CONFIG_FILE]\r\n";

// The application with the shared file opened through File Open (the rejected GPI line
// answered with Yes) and a source CAM1 for the property sheet.
struct CSharedClaims {
    CSharedClaims()
    {
        EXPECT_TRUE(t.Start());
        path = t.WriteProgramFile("shared.confqtp", kSharedFile);
        t.files.Answer(path);
        t.app->GetMainFrame()->OnFileOpen();
        CRouterSrcRec source;
        source.SetName("CAM1");
        source.SetShortName("C1");
        Config().GetTable(kSectionRouterSrc).Add(source);
    }

    CSystemConfigFile& Config() const { return t.app->Config(); }
    CDorvanteDoc& Doc() const { return t.Doc(); }

    std::vector<int> Used(bool optos) const
    {
        std::vector<int> numbers;
        for (int i = 0; i < CRelayTable::kPointCount; ++i) {
            if (optos ? Doc().m_relays.IsOptoUsed(i) : Doc().m_relays.IsRelayUsed(i))
                numbers.push_back(i + 1);
        }
        return numbers;
    }
    // Each local port as "owner settings", "-" for one not in use.
    Lines Ports() const
    {
        const CSerialPortTable& p = Doc().m_serialPorts;
        Lines ports;
        for (int i = 0; i < CSerialPortTable::kLocalPortCount; ++i) {
            ports.push_back((p.IsInUse(i) ? p.GetOwner(i) : std::string("-")) + " " + p.GetBaudText(i) + ","
                + p.GetCharLengthText(i) + "," + p.GetParityKeyword(i) + "," + p.GetStopBitsText(i) + ","
                + p.GetXonXoffKeyword(i) + "," + p.GetRtsCtsKeyword(i));
        }
        return ports;
    }
    // Saves through File Save and gives the record lines of the section, without line ends.
    Lines Saved(const std::string& header)
    {
        t.app->GetMainFrame()->OnFileSave();
        std::string bytes;
        EXPECT_EQ(fileio::ReadWhole(path, bytes), fileio::ReadResult::Ok);
        EXPECT_NE(WrittenSection(bytes, header), "<missing>") << header;
        return WrittenSectionLines(bytes, header);
    }
    // The relay and opto lists of CAM1's property sheet, opened from the router sources editor
    // and cancelled: the tally page's first program relay, the machine control page's first
    // function relay and opto.
    std::vector<QStringList> SheetChoices() const
    {
        std::vector<QStringList> lists;
        CRouterSourcesDlg sources(Config(), Doc());
        dialogdriver::Open(sources);
        griddriver::ClickCell(sources.Grid(), 0, CRouterSourcesDlg::kColNumber);
        dialogdriver::OnNextModal([&](QWidget* w) {
            auto* sheet = qobject_cast<CSrcPropSheet*>(w);
            ASSERT_TRUE(sheet);
            for (const auto& [page, list] :
                { std::pair { 1, "pgmRelay1" }, { 2, "relay1" }, { 2, "opto1" } }) {
                sheet->SetActivePage(page);
                griddriver::Flush();
                auto* combo = sheet->findChild<QComboBox*>(list);
                ASSERT_TRUE(combo) << list;
                lists.push_back(dialogdriver::DroppedEntries(combo));
            }
            sheet->reject();
        });
        dialogdriver::Child<QPushButton>(sources, "propertiesButton")->click();
        griddriver::Flush();
        dialogdriver::Cancel(sources);
        return lists;
    }
    Lines RelayInformation() const
    {
        CRelayInfoDlg info(Doc().m_relays);
        dialogdriver::Open(info);
        Lines rows;
        for (int i = 0; i < info.List()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = info.List()->topLevelItem(i);
            rows.push_back((item->text(0) + "|" + item->text(1) + "|" + item->text(2) + "|" + item->text(3))
                               .toStdString());
        }
        info.accept();
        return rows;
    }

    CTestApp t;
    std::string path;
};

const QStringList kRelaysLeft { "", "1", "2", "7", "9", "10", "11", "12", "13", "14", "15", "16" };

} // namespace

// The first line that names a relay or opto keeps it: later claims leave their field unset, and
// a GPI line whose opto is taken is rejected with the parse message. A port goes to the last
// line that names it, silently, and every line naming it writes the port's settings.
TEST(SharedClaims, TheFirstClaimOfAPointAndTheLastOfAPortWin)
{
    CSharedClaims s;
    EXPECT_EQ(s.t.messages.Texts(),
        (Lines { "Error parsing configuration file.\nSection: [GPI_DEFINITIONS_START]\n"
                 "Line: 5   ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   \r",
            "An error occurred while reading " + s.path + ".\nDo you want to continue?" }));
    EXPECT_EQ(s.Used(false), (std::vector<int> { 3, 4, 6, 8 }));
    EXPECT_EQ(s.Used(true), (std::vector<int> { 5, 17 }));
    EXPECT_EQ(s.Doc().m_relays.GetHardwareType(), CRelayTable::kTypeRelaysOptos);
    EXPECT_EQ(s.Ports(),
        (Lines { "PINDRO 1 38400,8,NONE,1,DISABLE,DISABLE", "ZQTR_PANEL 9600,8,ODD,1,DISABLE,DISABLE",
            "- 38400,8,NONE,1,DISABLE,DISABLE", "- 38400,8,NONE,1,DISABLE,DISABLE" }));
    EXPECT_EQ(s.RelayInformation(),
        (Lines { "3|VTR1|Relay|Machine Control Function 1", "4|VTR1|Relay|Machine Control Function 2",
            "5|VTR1|Opto|Machine Control Function 1", "6|CAM1|Relay|PST Tally",
            "8|LAMP|Relay|Miscelaneous Relay", "17||Opto|GPI Opto" }));
    EXPECT_EQ(s.SheetChoices(),
        (std::vector<QStringList> { kRelaysLeft, kRelaysLeft, { "", "18", "19", "20", "21" } }));

    EXPECT_EQ(s.Saved("[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]"),
        (Lines { "VLM_KPX        ,PORT_02 ,9600    ,8       ,ODD     ,1       ,DISABLE ,DISABLE " }));
    EXPECT_EQ(s.Saved("[CONTROL_PANEL_TYPE_DEFINITIONS_START]"),
        (Lines { "ZQTR_PANEL     ,PORT_02 ,9600    ,8       ,ODD     ,1       ,DISABLE ,DISABLE ",
            "DLN_PANEL      ,PORT_01 ,38400   ,8       ,NONE    ,1       ,DISABLE ,DISABLE " }));
    EXPECT_EQ(s.Saved("[DEVICE_TALLY_DEFINITONS_START]"),
        (Lines { "CAM1    ,        ,LATCH   ,6       ,PULSE   ,        " }));
    EXPECT_EQ(s.Saved("[MISC_RELAY_DEFINITONS_START]"),
        (Lines { "FAN     ,        ,LATCH   ,        ,        ,        ",
            "LAMP    ,8       ,PULSE   ,        ,        ,        " }));
    EXPECT_EQ(s.Saved("[GPI_DEFINITIONS_START]"),
        (Lines { "17  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   " }));
}

// A relay or opto that one editor claims and commits with OK is taken in every other editor's
// lists and named in the relay table; Cancel claims and frees nothing; once the record that
// holds it is gone with OK, every list offers it again.
TEST(SharedClaims, APointClaimedInOneEditorIsTakenInTheOthersUntilItsRecordGoes)
{
    CSharedClaims s;
    {
        CMiscRelayDlg misc(s.Config(), s.Doc());
        dialogdriver::Open(misc);
        dialogdriver::Type(misc.Grid(), 2, CMiscRelayDlg::kColName, "BELL");
        ASSERT_TRUE(Choose(misc.Grid(), 2, CMiscRelayDlg::kColRelay, "7"));
        dialogdriver::Ok(misc);
    }
    {
        CGPIOptosDlg gpi(s.Config(), s.Doc());
        dialogdriver::Open(gpi);
        ASSERT_TRUE(Choose(gpi.Grid(), 1, CGPIOptosDlg::kColOpto, "19"));
        dialogdriver::Ok(gpi);
    }
    const QStringList relaysWithout7 { "", "1", "2", "9", "10", "11", "12", "13", "14", "15", "16" };
    EXPECT_EQ(s.SheetChoices(),
        (std::vector<QStringList> { relaysWithout7, relaysWithout7, { "", "18", "20", "21" } }));
    const Lines information = s.RelayInformation();
    EXPECT_NE(std::find(information.begin(), information.end(), "7|BELL|Relay|Miscelaneous Relay"),
        information.end());
    EXPECT_NE(std::find(information.begin(), information.end(), "19||Opto|GPI Opto"), information.end());

    // Cancel: a new claim and a freed point both go back.
    {
        CMiscRelayDlg misc(s.Config(), s.Doc());
        dialogdriver::Open(misc);
        EXPECT_EQ(Choices(misc.Grid(), 3, CMiscRelayDlg::kColRelay), relaysWithout7);
        ASSERT_TRUE(Choose(misc.Grid(), 3, CMiscRelayDlg::kColRelay, "11"));
        ASSERT_TRUE(Choose(misc.Grid(), 2, CMiscRelayDlg::kColRelay, ""));
        dialogdriver::Cancel(misc);
    }
    {
        CGPIOptosDlg gpi(s.Config(), s.Doc());
        dialogdriver::Open(gpi);
        ASSERT_TRUE(Choose(gpi.Grid(), 1, CGPIOptosDlg::kColOpto, ""));
        ASSERT_TRUE(Choose(gpi.Grid(), 2, CGPIOptosDlg::kColOpto, "20"));
        dialogdriver::Cancel(gpi);
    }
    EXPECT_EQ(s.Used(false), (std::vector<int> { 3, 4, 6, 7, 8 }));
    EXPECT_EQ(s.Used(true), (std::vector<int> { 5, 17, 19 }));

    // The records go: the points are free everywhere.
    {
        CMiscRelayDlg misc(s.Config(), s.Doc());
        dialogdriver::Open(misc);
        ASSERT_TRUE(Choose(misc.Grid(), 2, CMiscRelayDlg::kColRelay, ""));
        dialogdriver::Type(misc.Grid(), 2, CMiscRelayDlg::kColName, "");
        dialogdriver::Ok(misc);
    }
    {
        CGPIOptosDlg gpi(s.Config(), s.Doc());
        dialogdriver::Open(gpi);
        ASSERT_TRUE(Choose(gpi.Grid(), 1, CGPIOptosDlg::kColOpto, ""));
        dialogdriver::Ok(gpi);
    }
    EXPECT_EQ(s.SheetChoices(),
        (std::vector<QStringList> { kRelaysLeft, kRelaysLeft, { "", "18", "19", "20", "21" } }));
    EXPECT_EQ(s.Saved("[MISC_RELAY_DEFINITONS_START]"),
        (Lines { "FAN     ,        ,LATCH   ,        ,        ,        ",
            "LAMP    ,8       ,PULSE   ,        ,        ,        " }));
    EXPECT_EQ(s.Saved("[GPI_DEFINITIONS_START]"),
        (Lines { "17  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   " }));
}

// Port settings changed in Serial Port Setup, Local Machine or Panel Configuration reach every
// line that names the port; a port given up leaves the lines of other records that name it.
TEST(SharedClaims, PortSettingsReachEveryLineThatNamesThePort)
{
    CSharedClaims s;
    {
        CSerialPortSetupDlg setup(s.Doc().m_serialPorts);
        dialogdriver::Open(setup);
        ASSERT_TRUE(Choose(setup.Grid(), 1, CSerialPortSetupDlg::kColFirstSetting, "4800"));
        ASSERT_TRUE(Choose(setup.Grid(), 1, CSerialPortSetupDlg::kColFirstSetting + 5, "Yes"));
        dialogdriver::Ok(setup);
    }
    EXPECT_FALSE(s.Doc().IsModified());
    EXPECT_EQ(s.Saved("[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]"),
        (Lines { "VLM_KPX        ,PORT_02 ,4800    ,8       ,ODD     ,1       ,DISABLE ,ENABLE  " }));
    EXPECT_EQ(s.Saved("[CONTROL_PANEL_TYPE_DEFINITIONS_START]"),
        (Lines { "ZQTR_PANEL     ,PORT_02 ,4800    ,8       ,ODD     ,1       ,DISABLE ,ENABLE  ",
            "DLN_PANEL      ,PORT_01 ,38400   ,8       ,NONE    ,1       ,DISABLE ,DISABLE " }));

    // The local device moves to port 3 and gives port 1 up; the panel keeps naming port 1.
    {
        CLocalMachineDlg local(s.Config(), s.Doc());
        dialogdriver::Open(local);
        EXPECT_EQ(Choices(local.Grid(), 0, CLocalMachineDlg::kColPort), (QStringList { "1", "3", "4", "" }));
        ASSERT_TRUE(Choose(local.Grid(), 0, CLocalMachineDlg::kColPort, "3"));
        ASSERT_TRUE(Choose(local.Grid(), 0, CLocalMachineDlg::kColPort + 1, "9600"));
        dialogdriver::Ok(local);
    }
    EXPECT_EQ(s.Ports(),
        (Lines { "- 38400,8,NONE,1,DISABLE,DISABLE", "ZQTR_PANEL 4800,8,ODD,1,DISABLE,ENABLE",
            "PINDRO 1 9600,8,NONE,1,DISABLE,DISABLE", "- 38400,8,NONE,1,DISABLE,DISABLE" }));
    EXPECT_EQ(s.Saved("[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]"),
        (Lines { "PINDRO 1,PORT_03 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE " }));

    // The panel on port 2 becomes NO_PANEL and gives the port up at once; the router line
    // still names it. The other panel takes port 1 again as the dialog shows it.
    {
        CPanelConfigDlg panels(s.Config(), s.Doc());
        dialogdriver::Open(panels);
        ASSERT_TRUE(Choose(panels.Grid(), 0, 1, "NO_PANEL"));
        EXPECT_FALSE(s.Doc().m_serialPorts.IsInUse(1));
        ASSERT_TRUE(Choose(panels.Grid(), 1, 3, "19200"));
        dialogdriver::Ok(panels);
    }
    EXPECT_EQ(s.Ports(),
        (Lines { "DLN_PANEL 19200,8,NONE,1,DISABLE,DISABLE", "- 4800,8,ODD,1,DISABLE,ENABLE",
            "PINDRO 1 9600,8,NONE,1,DISABLE,DISABLE", "- 38400,8,NONE,1,DISABLE,DISABLE" }));
    const std::string blankPanel
        = "               ,        ,        ,        ,        ,        ,        ,        ";
    EXPECT_EQ(s.Saved("[CONTROL_PANEL_TYPE_DEFINITIONS_START]"),
        (Lines { "NO_PANEL       ,        ,        ,        ,        ,        ,        ,        ",
            "DLN_PANEL      ,PORT_01 ,19200   ,8       ,NONE    ,1       ,DISABLE ,DISABLE ", blankPanel,
            blankPanel, blankPanel, blankPanel, blankPanel, blankPanel }));
    EXPECT_EQ(s.Saved("[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]"),
        (Lines { "VLM_KPX        ,PORT_02 ,4800    ,8       ,ODD     ,1       ,DISABLE ,ENABLE  " }));
}
