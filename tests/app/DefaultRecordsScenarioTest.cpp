// Records that the program makes itself, through the main window. On a new configuration each
// editor that makes records makes some (new sources by New and Insert with a source's sheet,
// GPI optos, the local device, the router's port, an audio-only source with its properties, the
// default attributes, the audio mode tallies, a miscellaneous and the take relay, the panels, the
// EAS port, new, inserted and pasted macros, a source macro, a key marry pair, the button
// assignments, an enabled video format with its outputs), each field as the saved line holds
// it; then the same bytes read back and saved again, sent to the switcher and kept by the
// document archive, with the same relay, opto and port claims. With a router database: sources
// made from the tree editor's tree and by typed names, what the next read keeps of them, and a
// default video format's page given a level and an output.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QString>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "editors/730PropSheet.h"
#include "editors/AudioModeTalliesDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/ConfigRoutersDlg.h"
#include "editors/GPIOptosDlg.h"
#include "editors/KeyMarryDlg.h"
#include "editors/LocalMachineDlg.h"
#include "editors/MiscRelayDlg.h"
#include "editors/QT730ppgYorb.h"
#include "editors/RouterOutputTreeDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/SrcMacroDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"
#include "support/ui/TreeDriver.h"

namespace {

using F = CMainFrame;
using Lines = std::vector<std::string>;

const std::string kBlankSerial = ",        ,        ,        ,        ,        ,        ,        ";

// One editor's part of the scenario: the command, what the user does in its dialog, and the
// lines that the sections it makes records in hold when the configuration is saved.
struct MadeRecords {
    const char* what;
    int command;
    std::function<void(QDialog&)> edit;
    std::vector<std::pair<const char*, Lines>> sections;
};

void Choose(CZVListCtrl* grid, int row, int column, const char* text)
{
    ASSERT_TRUE(gridchoice::Choose(grid, row, column, QString::fromLatin1(text))) << text;
}
CZVListCtrl* GridNamed(QDialog& d, const char* name)
{
    return d.findChild<CZVListCtrl*>(QString::fromLatin1(name));
}

// Two new sources, by New and by Insert, the first with a level; the second keeps no level.
void NewSources(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
    for (const char* name : { "cam1", "vtr2" }) {
        if (name[0] == 'c')
            dialogdriver::Button(d, "newButton")->click();
        else
            griddriver::PressKey(grid, Qt::Key_Insert);
        griddriver::Flush();
        const int row = grid->GetItemCount() - 1;
        dialogdriver::Type(grid, row, CRouterSourcesDlg::kColName, QString::fromLatin1(name));
        dialogdriver::Type(
            grid, row, CRouterSourcesDlg::kColShortName, QString::fromLatin1(name[0] == 'c' ? "c1" : "v2"));
    }
    dialogdriver::Type(grid, 0, CRouterSourcesDlg::kColFirstLevel, QStringLiteral("12"));
    // The first one's sheet: a program tally and a machine function on a relay and an opto.
    griddriver::ClickCell(grid, 0, CRouterSourcesDlg::kColNumber);
    bool opened = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto& sheet = *qobject_cast<CSrcPropSheet*>(widget);
        auto* tabs = sheet.findChild<QTabWidget*>();
        tabs->setCurrentIndex(1);
        dialogdriver::Choose(sheet, "pgmRelay1", QStringLiteral("9"));
        dialogdriver::Choose(sheet, "pgmType1", QStringLiteral("PULSE"));
        tabs->setCurrentIndex(2);
        dialogdriver::Choose(sheet, "relay1", QStringLiteral("8"));
        dialogdriver::Choose(sheet, "opto1", QStringLiteral("18"));
        opened = true;
        dialogdriver::Ok(sheet);
    });
    dialogdriver::Button(d, "propertiesButton")->click();
    EXPECT_TRUE(opened);
}

void RelaysAndOptos(QDialog& d)
{
    dialogdriver::Child<QRadioButton>(d, "relaysOptos")->click();
}

void GpiOpto(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CGPIOptosDlg&>(d).Grid();
    Choose(grid, 0, CGPIOptosDlg::kColOpto, "17");
    Choose(grid, 0, CGPIOptosDlg::kColFunction, "MACRO");
    dialogdriver::Type(grid, 0, CGPIOptosDlg::kColValue, QStringLiteral("3"));
    Choose(grid, 0, CGPIOptosDlg::kColType, "PULSE");
}

void LocalDevice(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CLocalMachineDlg&>(d).Grid();
    Choose(grid, 0, CLocalMachineDlg::kColDevice, "PINDRO 1");
    Choose(grid, 0, CLocalMachineDlg::kColPort, "3");
    Choose(grid, 0, CLocalMachineDlg::kColFirstSetting, "9600");
}

void SerialRouter(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CConfigRoutersDlg&>(d).Grid();
    Choose(grid, 0, 1, "VLM_KPX4C");
    Choose(grid, 0, 2, "4");
}

// A new audio-only source on the first row, and its properties: a level, a program tally and a
// play relay.
void AudioOnlySource(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CAudioOnlySrcDlg&>(d).Grid();
    dialogdriver::Type(grid, 0, CAudioOnlySrcDlg::kColName, QStringLiteral("live"));
    Choose(grid, 0, CAudioOnlySrcDlg::kColGroup, "EXT1");
    dialogdriver::Type(grid, 0, CAudioOnlySrcDlg::kColFirstLevel, QStringLiteral("0"));
    dialogdriver::Type(grid, 0, CAudioOnlySrcDlg::kColFirstLevel + 1, QStringLiteral("1"));
    griddriver::ClickCell(grid, 0, CAudioOnlySrcDlg::kColNumber);
    bool opened = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto& properties = *qobject_cast<QDialog*>(widget);
        dialogdriver::Child<QSlider>(properties, "audioLevel")->setValue(43);
        dialogdriver::Choose(properties, "pgmRelay", QStringLiteral("6"));
        dialogdriver::Choose(properties, "pgmType", QStringLiteral("PULSE"));
        dialogdriver::Choose(properties, "playRelay", QStringLiteral("4"));
        opened = true;
        dialogdriver::Ok(properties);
    });
    dialogdriver::Button(d, "propertiesButton")->click();
    EXPECT_TRUE(opened);
}

void MonoTally(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CAudioModeTalliesDlg&>(d).Grid();
    Choose(grid, 0, CAudioModeTalliesDlg::kColPgmRelay, "3");
    Choose(grid, 0, CAudioModeTalliesDlg::kColPgmType, "LATCH");
}

// A miscellaneous relay named with leading blanks, which the file does not keep, and the take relay.
void TakeRelay(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CMiscRelayDlg&>(d).Grid();
    dialogdriver::Type(grid, 1, CMiscRelayDlg::kColName, QStringLiteral("  FAN"));
    Choose(grid, 1, CMiscRelayDlg::kColRelay, "7");
    Choose(grid, 1, CMiscRelayDlg::kColType, "LATCH");
    dialogdriver::Child<QCheckBox>(d, "enableTakeRelay")->click();
    dialogdriver::Choose(d, "takeRelay", QStringLiteral("5"));
}

void OnePanel(QDialog& d)
{
    CZVListCtrl* grid = GridNamed(d, "panelGrid");
    Choose(grid, 0, 1, "ZQTR_PANEL");
    Choose(grid, 0, 2, "1");
    Choose(grid, 1, 1, "QT7731_PANEL");
}

void SerialEas(QDialog& d)
{
    dialogdriver::Child<QRadioButton>(d, "easSerial")->click();
    dialogdriver::Choose(d, "port", QStringLiteral("2"));
}

// A new macro whose first statement selects a wait of 4 fields, described with blanks around its
// text, which the file does not keep.
void NewMacro(QDialog& d)
{
    dialogdriver::Button(d, "listNewButton")->click();
    griddriver::Flush();
    CZVListCtrl* details = GridNamed(d, "macroDetails");
    Choose(details, 0, 2, "CONTROL");
    Choose(details, 0, 3, "WAIT");
    Choose(details, 0, 4, "4");
    dialogdriver::Type(GridNamed(d, "macroList"), 0, 1, QStringLiteral("  Start  "));
    // Insert on the last statement: a new statement above it, in the same macro.
    griddriver::ClickCell(details, 1, 0);
    griddriver::PressKey(details, Qt::Key_Insert);
    Choose(details, 1, 2, "CONTROL");
    Choose(details, 1, 3, "WAIT");
    Choose(details, 1, 4, "2");
    // Copied and pasted: a second macro with the next number and the same description.
    griddriver::ClickCell(GridNamed(d, "macroList"), 0, 0);
    dialogdriver::Button(d, "listCopyButton")->click();
    dialogdriver::Button(d, "listPasteButton")->click();
    griddriver::Flush();
}

void SourceMacro(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CSrcMacroDlg&>(d).Grid();
    Choose(grid, 0, CSrcMacroDlg::kColSource, "CAM    1");
    Choose(grid, 0, CSrcMacroDlg::kColBus, "PGM");
    Choose(grid, 0, CSrcMacroDlg::kColAction, "ON");
    Choose(grid, 0, CSrcMacroDlg::kColState, "OFF");
    Choose(grid, 0, CSrcMacroDlg::kColMacro, "1 - Start");
}

void KeyMarry(QDialog& d)
{
    CZVListCtrl* grid = static_cast<CKeyMarryDlg&>(d).Grid();
    Choose(grid, 0, CKeyMarryDlg::kColKeyVideo, "CAM    1");
    Choose(grid, 0, CKeyMarryDlg::kColKeySignal, "VTR    2");
}

void FirstPanelButton(QDialog& d)
{
    auto& buttons = static_cast<CButtonAssignDlg&>(d);
    Choose(buttons.PanelGrid(), 0, CButtonAssignDlg::kColName, "CAM    1");
    Choose(buttons.PanelGrid(), 1, CButtonAssignDlg::kColAssignment, "Fixed");
}

// The first format enabled, with a reference, a fixed button and an output on a destination.
void FirstFormat(QDialog& d)
{
    CQT730ppgYorb* page = static_cast<C730PropSheet&>(d).FormatPage(0);
    dialogdriver::Child<QCheckBox>(*page, "enableCheck")->click();
    Choose(page->ButtonsGrid(), 0, 1, "VTR    2");
    Choose(page->ButtonsGrid(), 0, 2, "Fixed");
    dialogdriver::Choose(page->RefSignal(), QStringLiteral("CAM    1"));
    bool opened = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto& outputs = *qobject_cast<QDialog*>(widget);
        dialogdriver::Type(GridNamed(outputs, "primaryGrid"), 0, 1, QStringLiteral("5"));
        opened = true;
        dialogdriver::Ok(outputs);
    });
    dialogdriver::Child<QPushButton>(*page, "editOutputsButton")->click();
    EXPECT_TRUE(opened);
}

// count empty level columns, each four blanks after its comma.
std::string NoLevels(int count)
{
    std::string columns;
    for (int i = 0; i < count; ++i)
        columns += ",    ";
    return columns;
}
Lines Repeat(const std::string& line, int count)
{
    return Lines(size_t(count), line);
}
Lines Locations(const std::string& before, int count, const std::string& after = ",N")
{
    Lines lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(before + (i < 10 ? "0" : "") + std::to_string(i) + after);
    return lines;
}
// The sixteen standard audio-only sources with the new one on the first row.
Lines AudioOnlySources()
{
    const std::string embedded = ",0   ,1   ,2   ,3   ,4   ,5   ,6   ,7   " + NoLevels(8);
    Lines lines = Repeat("        ,    " + NoLevels(16), 16);
    lines[0] = "LIVE    ,EXT1,0   ,1   " + NoLevels(14);
    lines[10] = "PGMA_ALL,    " + NoLevels(16);
    lines[11] = "PSTA_ALL,    " + NoLevels(16);
    lines[12] = "PVWA_ALL,    " + NoLevels(16);
    lines[13] = "PGME_ALL,PGME" + embedded;
    lines[14] = "PSTE_ALL,PSTE" + embedded;
    lines[15] = "PVWE_ALL,PVWE" + embedded;
    return lines;
}
// A default configuration as saved, whose primary outputs a video format's outputs start from.
std::string DefaultOutputs()
{
    CSystemConfigFile config;
    config.SetDefaults();
    return WrittenConfig(config);
}
Lines PanelButtons()
{
    Lines lines = Locations("        ,    ,", 30);
    lines[0] = "CAM    1,C  1,00,N";
    lines[1] = "        ,    ,01,Y";
    return lines;
}

// Built when first asked for, once the test's application has set up what the records need.
const std::vector<MadeRecords>& Editors()
{
    static const std::vector<MadeRecords> editors = {
        { "relays and optos", F::ID_HARDWARE_TYPE, RelaysAndOptos, {} },
        { "two new sources", F::ID_SOURCE_TABLE, NewSources,
            { { "[ROUTER_SOURCE_DEFINITIONS_START]",
                { Src("CAM    1", "C  1", { 12 }), Src("VTR    2", "V  2", {}) } } } },
        { "a GPI opto", F::ID_GPI_OPTOS, GpiOpto,
            { { "[GPI_DEFINITIONS_START]", { "17  ,PANEL_MISC  ,MACRO       ,3           ,PULSE   " } } } },
        { "a local device", F::ID_LOCAL_MACHINE, LocalDevice, {} },
        { "a serial router", F::ID_CONFIGURE_ROUTERS, SerialRouter,
            { { "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]",
                { "VLM_KPX4C      ,PORT_04 ,38400   ,8       ,NONE    ,1       ,DISABLE ,DISABLE " } } } },
        { "an audio-only source with its properties", F::ID_AUDIO_ONLY_SOURCES, AudioOnlySource,
            { { "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", AudioOnlySources() },
                { "[AUDIO_ONLY_SOURCE_ATTRIBUTES_START]", { "LIVE    ,EMB ,STEREO  ,-05,F  ,N  ,000F" } } } },
        { "default source attributes", F::ID_DEFAULT_SRC_ATTR, [](QDialog&) {},
            { { "[ROUTER_SOURCE_ATTRIBUTES_START]", { "DEFAULT ,EMB ,STEREO  ,000,F  ,N  ,00FF" } } } },
        { "audio mode tallies", F::ID_AUDIO_MODE_TALLIES, MonoTally,
            { { "[DEVICE_TALLY_DEFINITONS_START]",
                { "CAM    1,9       ,PULSE   ,        ,        ,        ",
                    "LIVE    ,6       ,PULSE   ,        ,        ,        ",
                    "TMONO   ,3       ,LATCH   ,        ,        ,        ",
                    "TSTEREO ,        ,        ,        ,        ,        ",
                    "TSAP    ,        ,        ,        ,        ,        ",
                    "TDOLBY  ,        ,        ,        ,        ,        " } } } },
        { "take relay", F::ID_MISC_RELAYS, TakeRelay,
            { { "[MISC_RELAY_DEFINITONS_START]",
                  { "        ,        ,        ,        ,        ,        ",
                      "FAN     ,7       ,LATCH   ,        ,        ,        " } },
                { "[MACHINE_CONTROL_DEFINITIONS_START]",
                    { "CAM    1,C  1,VTR     ,RELAY   ,        ,        ,00:00   ,8:18    ,        ,        ,"
                      "        ,        ,        ,        ,        ,        ,        ",
                        "LIVE    ,    ,AUD_ONLY,RELAY   ,        ,        ,00:00   ,4       ,        ,       "
                        " ,"
                        "        ,        ,        ,        ,        ,        ,        ",
                        "TAKE RLY,    ,TAKE_RLY,RELAY   ,        ,        ,00:00   ,5       ,        ,       "
                        " ,"
                        "        ,        ,        ,        ,        ,        ,        " } } } },
        { "a panel on a port and the standard panel", F::ID_CONFIGURE_PANELS, OnePanel,
            { { "[CONTROL_PANEL_TYPE_DEFINITIONS_START]",
                [] {
                    Lines lines = Repeat("               " + kBlankSerial, 8);
                    lines[0]
                        = "ZQTR_PANEL     ,PORT_01 ,38400   ,8       ,NONE    ,1       ,DISABLE ,DISABLE ";
                    lines[1] = "AVAILABLE_PANEL" + kBlankSerial;
                    return lines;
                }() } } },
        { "the EAS port", F::ID_EAS, SerialEas,
            { { "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]",
                { "PINDRO 1,PORT_03 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE ",
                    "EAS_STD ,PORT_02 ,38400   ,8       ,NONE    ,1       ,DISABLE ,DISABLE " } } } },
        { "a new macro", F::ID_EDIT_MACROS, NewMacro,
            { { "[MACRO_DEFINTIONS_START]",
                { "1   ,DESC,Start", "1   ,ON  ,CONTROL     ,WAIT        ,4           ,    ,        ",
                    "1   ,    ,CONTROL     ,WAIT        ,2           ,    ,        ",
                    "1   ,    ,CONTROL     ,DONE        ,            ,    ,        ", "2   ,DESC,Start",
                    "2   ,ON  ,CONTROL     ,WAIT        ,4           ,    ,        ",
                    "2   ,    ,CONTROL     ,WAIT        ,2           ,    ,        ",
                    "2   ,    ,CONTROL     ,DONE        ,            ,    ,        " } } } },
        { "a source macro", F::ID_EDIT_SOURCE_MACROS, SourceMacro,
            { { "[ROUTER_SOURCE_MACRO_START]", { "CAM    1,PGM ,ON  ,1   ,OFF " } } } },
        { "a key marry pair", F::ID_KEY_MARRY, KeyMarry,
            { { "[KEY_MARRY_SOURCE_DEFINITIONS_START]", { "CAM    1,VTR    2" } } } },
        { "button assignments", F::ID_BUTTON_ASSIGNMENTS, FirstPanelButton,
            { { "[PANEL_BUTTON_DEFINITIONS_START]", PanelButtons() },
                { "[KEY_INPUT_BUTTON_DEFINITIONS_START]", Locations("        ,    ,", 4) },
                { "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]", Locations("        ,    ,", 4) } } },
        // The first format's subsections, written first: the page writes its reference (the source's
        // names and inputs), its level map and thirty button assignments anew; its outputs come back
        // from the output editor.
        { "an enabled video format", F::ID_VIDEO_FORMAT, FirstFormat,
            { { "{MISC}", { "ENABLED:       @TRUE" } },
                { "{REF_SIGNAL}", { "CAM    1,C  1,12  " + NoLevels(15) } },
                { "{OUTPUTS}",
                    [] {
                        Lines lines = WrittenSectionLines(
                            DefaultOutputs(), "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]");
                        lines[0] = "PROGRAM ,PGM ,5   " + NoLevels(15);
                        return lines;
                    }() },
                { "{LOG_TO_PHY}",
                    { "-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001" } },
                { "{BUTTON_ASSIGNMENTS}",
                    [] {
                        Lines lines = Locations("        ,    ,", 30);
                        lines[0] = "VTR    2,V  2,00,Y";
                        return lines;
                    }() } } },
    };
    return editors;
}

class DefaultRecordsScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
        mainwindow::Trigger(t, F::ID_FILE_NEW_CONFIG);
    }
    // Runs every editor of the table, each closed with OK.
    void MakeEverything()
    {
        for (const MadeRecords& editor : Editors())
            EXPECT_TRUE(mainwindow::OkDialog(t, editor.command, editor.edit)) << editor.what;
    }

    CTestApp t;
};

TEST_F(DefaultRecordsScenario, EachEditorsNewRecordsAreSavedFieldByField)
{
    MakeEverything();
    const std::string saved = mainwindow::SaveAs(t, "made.confqtp");
    for (const MadeRecords& editor : Editors())
        for (const auto& [header, lines] : editor.sections)
            EXPECT_EQ(WrittenSectionLines(saved, header), lines) << editor.what << " " << header;
}

// The relays, optos and local ports that the document holds as taken, with each port's owner.
std::string Claims(CDorvanteDoc& doc)
{
    std::string claims;
    for (int i = 0; i < 21; ++i)
        if (doc.m_relays.IsRelayUsed(i) || doc.m_relays.IsOptoUsed(i))
            claims += "relay " + std::to_string(i + 1) + "; ";
    for (int i = 0; i < 4; ++i)
        if (doc.m_serialPorts.IsInUse(i) == 1)
            claims += "port " + std::to_string(i + 1) + " " + doc.m_serialPorts.GetOwner(i) + "; ";
    return claims;
}
const char* const kClaims
    = "relay 3; relay 4; relay 5; relay 6; relay 7; relay 8; relay 9; relay 17; relay 18; "
      "port 1 ZQTR_PANEL; port 2 EAS_STD; port 3 PINDRO 1; port 4 VLM_KPX4C; ";

TEST_F(DefaultRecordsScenario, MadeRecordsReadBackSendAndArchiveAsSaved)
{
    MakeEverything();
    EXPECT_EQ(Claims(t.Doc()), kClaims);
    // The editors that list what hangs on a source show the records made for it.
    mainwindow::RunDialog(
        t, F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
            EXPECT_EQ(grid->GetItemText(0, CRouterSourcesDlg::kColProperties), QStringLiteral("MT"));
            EXPECT_EQ(grid->GetItemText(1, CRouterSourcesDlg::kColProperties), QString());
        },
        false);
    mainwindow::RunDialog(
        t, F::ID_AUDIO_ONLY_SOURCES,
        [](QDialog& d) {
            EXPECT_EQ(
                static_cast<CAudioOnlySrcDlg&>(d).Grid()->GetItemText(0, CAudioOnlySrcDlg::kColProperties),
                QStringLiteral("AMT"));
        },
        false);
    const std::string saved = mainwindow::SaveAs(t, "made.confqtp");

    mainwindow::Trigger(t, F::ID_FILE_NEW_CONFIG);
    mainwindow::Open(t, "again.confqtp", saved);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(Claims(t.Doc()), kClaims);
    EXPECT_EQ(mainwindow::SaveAs(t, "again-saved.confqtp"), saved);

    CFakeSwitcher target;
    t.Doc().SetTarget1(target.Address(), target.Port());
    mainwindow::Trigger(t, F::ID_SEND_CONFIG);
    ASSERT_EQ(target.Received().size(), 1u);
    EXPECT_EQ(target.Received()[0].substr(80), saved);

    const std::string archive = t.ProgramPath("made.dvd");
    ASSERT_TRUE(t.Doc().OnSaveDocument(archive));
    mainwindow::Trigger(t, F::ID_FILE_NEW_CONFIG);
    EXPECT_EQ(Claims(t.Doc()), "");
    ASSERT_TRUE(t.Doc().OnOpenDocument(archive));
    EXPECT_EQ(Claims(t.Doc()), kClaims);
    EXPECT_EQ(mainwindow::SaveAs(t, "archived.confqtp"), saved);
}

// A switcher that holds only a few sections: a QT730 model with two flash labels, one MISC
// keyword, three outputs of which two are named, and a format with its {MISC} only. After the
// retrieval the missing flash labels and MISC keywords follow the file's in the defaults' order,
// the missing outputs follow the file's, the format is completed, the relays are those of the
// model, and the sections the switcher did not send keep what the configuration held.
TEST_F(DefaultRecordsScenario, WhatARetrievalAddsToWhatTheSwitcherHolds)
{
    EXPECT_TRUE(mainwindow::OkDialog(t, F::ID_SOURCE_TABLE, [](QDialog& d) {
        dialogdriver::Button(d, "newButton")->click();
        griddriver::Flush();
        dialogdriver::Type(static_cast<CRouterSourcesDlg&>(d).Grid(), 0, CRouterSourcesDlg::kColName,
            QStringLiteral("KEEP"));
    }));
    CSwitcherScript script;
    script.configuration
        = ConfigText("[FLASH_VERSION_DATA_START]\nSYSTEM_MODEL:  @QT730 CARD\nFILE_REVISION: @07\n"
                     "[MISC_START]\nVIDEO_STANDARD:@HD_720P\n"
                     "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n"
                     "AUX_0002,AX2 ,3   "
            + NoLevels(15) + "\nPREVIEW ,PVW " + NoLevels(16) + "\n"
            + "[QT730_VIDEO_FORMAT_SD525]\n{MISC}\nENABLED:@TRUE\n");
    CFakeSwitcher target;
    target.Queue(script);
    t.Doc().SetTarget1(target.Address(), target.Port());
    mainwindow::Trigger(t, F::ID_RETRIEVE_CONFIG);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(t.Doc().m_relays.GetHardwareType(), 0) << "a QT730 model";

    const std::string saved = mainwindow::SaveAs(t, "retrieved.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, "[FLASH_VERSION_DATA_START]"),
        (Lines { "SYSTEM_MODEL:  @QT730 CARD", "FILE_REVISION: @07", "FILE_FORMAT:   @00.05",
            "CUSTOMER_NAME: @<not specified>", "SYSTEM_NAME:   @<none selected>",
            "FILE_DATE:     @03/07/2026" }));
    const Lines misc = WrittenSectionLines(saved, "[MISC_START]");
    ASSERT_EQ(misc.size(), 27u);
    EXPECT_EQ(misc[0], "VIDEO_STANDARD:@HD_720P");
    EXPECT_EQ(misc[1], "AUDIO_CHANNELS:@000F");
    EXPECT_EQ(misc[14], "EAS_OPERATION_MODE:@MANUAL");
    Lines outputs = { "AUX_0002,AX2 ,3   " + NoLevels(15), "PREVIEW ,PVW " + NoLevels(16) };
    for (const char* names : { "PROGRAM ,PGM ", "PRESET  ,PST ", "KEY_FIL1,KF1 ", "KEY_FIL2,KF2 ",
             "KEY_FIL3,KF3 ", "KEY_FIL4,KF4 ", "KEY_SIG1,KS1 ", "KEY_SIG2,KS2 ", "KEY_SIG3,KS3 ",
             "KEY_SIG4,KS4 ", "AUX_0001,AX1 " })
        outputs.push_back(names + NoLevels(16));
    EXPECT_EQ(WrittenSectionLines(saved, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]"), outputs);
    const std::string format = saved.substr(saved.find("[QT730_VIDEO_FORMAT_SD525]"));
    EXPECT_EQ(WrittenSectionLines(format, "{MISC}"), (Lines { "ENABLED:       @TRUE" }));
    EXPECT_EQ(WrittenSectionLines(format, "{REF_SIGNAL}"), (Lines { "        ,    " + NoLevels(16) }));
    EXPECT_EQ(WrittenSectionLines(format, "{OUTPUTS}").size(), 13u);
    EXPECT_EQ(
        WrittenSectionLines(saved, "[ROUTER_SOURCE_DEFINITIONS_START]"), (Lines { Src("KEEP", "", {}) }));
    EXPECT_EQ(WrittenSectionLines(saved, "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]"),
        (Lines { "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015" }));
}

// Values typed with blanks around them into System Info are stored as the file gives them back.
TEST_F(DefaultRecordsScenario, SystemInfoValuesAreStoredAsTheFileGivesThemBack)
{
    EXPECT_TRUE(mainwindow::OkDialog(t, F::ID_SYSTEM_INFO, [](QDialog& d) {
        dialogdriver::Child<QLineEdit>(d, "systemName")->setText(QStringLiteral("  Main  "));
        dialogdriver::Child<QLineEdit>(d, "customerName")->setText(QStringLiteral(" tv "));
    }));
    const std::string saved = mainwindow::SaveAs(t, "info.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, "[FLASH_VERSION_DATA_START]"),
        (Lines { "FILE_FORMAT:   @00.05", "CUSTOMER_NAME: @TV", "SYSTEM_NAME:   @MAIN",
            "FILE_DATE:     @03/07/2026", "FILE_REVISION: @02" }));
    mainwindow::Open(t, "info-again.confqtp", saved);
    EXPECT_TRUE(mainwindow::SaveAs(t, "info-read.confqtp") == saved);
}

// The application started on a new configuration with the router database of
// routerdata/sources_tree.txt held.
void StartWithRouterDatabase(CTestApp& t)
{
    ASSERT_TRUE(t.Start());
    mainwindow::Trigger(t, F::ID_FILE_NEW_CONFIG);
    ASSERT_TRUE(t.LoadSourcesTreeDatabase());
}

// A source line with the level values given for L1 to L16 (-1 for none) and the two indexes.
std::string SourceLine(const char* names, const std::vector<int>& levels, const char* indexes)
{
    std::string line = names;
    for (int level : levels)
        line += level < 0 ? std::string(",    ") : "," + (std::to_string(level) + "    ").substr(0, 4);
    return line + indexes;
}

// Sources made in the tree editor from the router database (VTR 1 with video only, CAM 2 with
// video and audio) take the router source's index as key, both indexes and all sixteen levels;
// typed names are custom names (UID8 5000), one with a level taken by a router source's name.
// Read again with the router database held, the levels the router lacks go (L9 to L16 are not
// looked at), and a custom source left without a level on L1 to L8 goes.
TEST(DefaultRecordsRouterTree, SourcesMadeFromTheTreeAndTheirNextRead)
{
    CTestApp t;
    StartWithRouterDatabase(t);
    bool opened = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto& d = *qobject_cast<CRouterSourcesTreeDlg*>(widget);
        griddriver::Flush();
        griddriver::ClickCell(d.Grid(), 0, CRouterSourcesTreeDlg::kColName);
        treedriver::DoubleClickItem(d.Tree(), QStringLiteral("VTR    1 (V  1)"));
        treedriver::DoubleClickItem(d.Tree(), QStringLiteral("CAM    2 (C  2)"));
        dialogdriver::Type(d.Grid(), 2, CRouterSourcesTreeDlg::kColName, QStringLiteral("STAGE"));
        dialogdriver::Type(d.Grid(), 2, CRouterSourcesTreeDlg::kColFirstLevel, QStringLiteral("CAM    1"));
        dialogdriver::Type(d.Grid(), 3, CRouterSourcesTreeDlg::kColName, QStringLiteral("SPARE"));
        EXPECT_EQ(d.Grid()->GetItemCount(), 5) << "a blank row follows";
        opened = true;
        dialogdriver::Ok(d);
    });
    t.app->GetMainFrame()->OpenRouterSourcesTree();
    ASSERT_TRUE(opened);
    const std::vector<int> none(16, -1);
    const std::string saved = mainwindow::SaveAs(t, "tree.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, "[ROUTER_SOURCE_DEFINITIONS_START]"),
        (Lines { SourceLine("VTR    1,V  1", std::vector<int>(16, 3), ",3   ,3   "),
            SourceLine("CAM    2,C  2", std::vector<int>(16, 2), ",2   ,2   "),
            SourceLine("STAGE   ,    ", { 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
                ",5000,-1  "),
            SourceLine("SPARE   ,    ", none, ",5000,-1  ") }));

    mainwindow::Open(t, "tree-again.confqtp", saved);
    EXPECT_TRUE(t.messages.Texts().empty());
    std::vector<int> vtr(16, 3);
    std::fill(vtr.begin() + 1, vtr.begin() + 8, -1);
    std::vector<int> cam(16, 2);
    std::fill(cam.begin() + 2, cam.begin() + 8, -1);
    EXPECT_EQ(
        WrittenSectionLines(mainwindow::SaveAs(t, "tree-read.confqtp"), "[ROUTER_SOURCE_DEFINITIONS_START]"),
        (Lines { SourceLine("VTR    1,V  1", vtr, ",3   ,3   "),
            SourceLine("CAM    2,C  2", cam, ",2   ,2   "),
            SourceLine("STAGE   ,    ", { 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
                ",5000,-1  ") }));
}

// A default video format's page with the router database: its level map starts unmapped, so
// its outputs take a destination only once the video level is mapped; the output tree editor then
// puts the destination's index on the output, and the page writes the map it was given.
TEST(DefaultRecordsRouterTree, DefaultVideoFormatMappedAndGivenAnOutput)
{
    CTestApp t;
    StartWithRouterDatabase(t);
    EXPECT_TRUE(mainwindow::OkDialog(t, F::ID_VIDEO_FORMAT, [](QDialog& d) {
        CQT730ppgYorb* page = static_cast<C730PropSheet&>(d).FormatPage(0);
        dialogdriver::Child<QCheckBox>(*page, "enableCheck")->click();
        Choose(page->MappingGrid(), 0, 1, "VIDEO");
        bool opened = false;
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto& outputs = *qobject_cast<CRouterOutputTreeDlg*>(widget);
            griddriver::Flush();
            griddriver::ClickCell(outputs.Grid(), 0, 1);
            treedriver::DoubleClickItem(outputs.Tree(), QStringLiteral("PGM OUT (PGM)"));
            EXPECT_EQ(outputs.Grid()->GetItemText(0, 1), QStringLiteral("PGM OUT"));
            opened = true;
            dialogdriver::Ok(outputs);
        });
        dialogdriver::Child<QPushButton>(*page, "editOutputsButton")->click();
        EXPECT_TRUE(opened);
    }));
    const std::string saved = mainwindow::SaveAs(t, "format.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, "{LOG_TO_PHY}"),
        (Lines { "0000,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001,-001" }));
    const Lines outputs = WrittenSectionLines(saved, "{OUTPUTS}");
    ASSERT_EQ(outputs.size(), 13u);
    EXPECT_EQ(outputs[0], "PROGRAM ,PGM ,1   " + NoLevels(15));
    EXPECT_EQ(outputs[1], "PRESET  ,PST " + NoLevels(16));
}

} // namespace
