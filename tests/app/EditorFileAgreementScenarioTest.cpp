// The editors of sources, outputs, routers, audio, buttons and key marries against the file
// reader: fields written by hand at the reader's edges (full width, over width, leading zeros,
// signs, blanks at either end, lower case) come through every editor's plain OK as the reader
// took them, and values typed at the editors' edges are saved, read back and shown again as
// they were, the second save holding the first one's bytes.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "editors/AudioMonitorSrcDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;
using Lines = std::vector<std::string>;

const char* const kSources = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kAttributes = "[ROUTER_SOURCE_ATTRIBUTES_START]";
const char* const kOutputs = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
const char* const kRouterSerial = "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]";
const char* const kPanelButtons = "[PANEL_BUTTON_DEFINITIONS_START]";
const char* const kKeyInputs = "[KEY_INPUT_BUTTON_DEFINITIONS_START]";
const char* const kKeyMarry = "[KEY_MARRY_SOURCE_DEFINITIONS_START]";
const char* const kAudioOnly = "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]";
const char* const kAudioOnlyAttrs = "[AUDIO_ONLY_SOURCE_ATTRIBUTES_START]";
const char* const kAudioOnlyButtons = "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]";
const char* const kMonitorSources = "[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]";
const char* const kMonitorModes = "[AUDIO_MONITOR_MODE_DEFINITIONS_START]";
const char* const kSourceModes = "[AUDIO_SOURCE_MODE_DEFINITIONS_START]";
const char* const kMachines = "[MACHINE_CONTROL_DEFINITIONS_START]";
const char* const kTallies = "[DEVICE_TALLY_DEFINITONS_START]";

const char* const kFamily[] = { kSources, kAttributes, kOutputs, kRouterSerial, kPanelButtons, kKeyInputs,
    kKeyMarry, kAudioOnly, kAudioOnlyAttrs, kAudioOnlyButtons, kMonitorSources, kMonitorModes, kSourceModes,
    kMachines, kTallies };

// The given number of blank four-character columns, each after its comma.
std::string Blank(int columns)
{
    std::string text;
    for (int i = 0; i < columns; ++i)
        text += ",    ";
    return text;
}

// Clicks the row of the editor's grid and its Properties button, lets step work in the modal
// dialog that opens, and closes that with OK (or Cancel).
void RunProperties(
    QDialog& d, CZVListCtrl* grid, int row, const std::function<void(QDialog&)>& step, bool ok = true)
{
    griddriver::ClickCell(grid, row, 0);
    griddriver::Flush();
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* properties = qobject_cast<QDialog*>(widget);
        ASSERT_TRUE(properties);
        if (step)
            step(*properties);
        ran = true;
        ok ? properties->accept() : properties->reject();
    });
    dialogdriver::Button(d, "propertiesButton")->click();
    griddriver::Flush();
    EXPECT_TRUE(ran) << row;
    d.activateWindow();
    grid->setFocus();
    griddriver::Flush();
}

// The row's Properties closed with OK without a change, each page of a sheet shown first.
void PlainProperties(QDialog& d, CZVListCtrl* grid, int row)
{
    RunProperties(d, grid, row, [](QDialog& properties) {
        if (auto* sheet = qobject_cast<CSrcPropSheet*>(&properties)) {
            for (int page = 0; page < sheet->GetPageCount(); ++page) {
                sheet->SetActivePage(page);
                griddriver::Flush();
            }
        }
    });
}

class EditorFileAgreementScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
    }
    void Open(const std::string& sections) { mainwindow::Open(t, "edges.confqtp", ConfigText(sections)); }
    std::string SaveAs(const std::string& name) { return mainwindow::SaveAs(t, name); }
    void Trigger(int command) { mainwindow::Trigger(t, command); }
    void Ok(int command, const std::function<void(QDialog&)>& step = {})
    {
        EXPECT_TRUE(mainwindow::OkDialog(t, command, step)) << command;
    }
    // Saves, opens what was saved and saves again: the second save holds the same bytes.
    std::string SaveAndReadBack()
    {
        const std::string first = SaveAs("first.confqtp");
        t.files.Answer(t.ProgramPath("first.confqtp"));
        Trigger(F::ID_FILE_OPEN_CONFIG);
        EXPECT_EQ(SaveAs("second.confqtp"), first);
        return first;
    }

    // Opens the first source's property sheet from the router sources editor, lets step work in
    // it, closes it with OK and the editor with OK (or both with Cancel).
    void RunSheet(const std::function<void(CSrcPropSheet&)>& step, bool ok)
    {
        EXPECT_TRUE(mainwindow::RunDialog(
            t, F::ID_SOURCE_TABLE,
            [&](QDialog& d) {
                RunProperties(
                    d, static_cast<CRouterSourcesDlg&>(d).Grid(), 0,
                    [&step](QDialog& sheet) { step(static_cast<CSrcPropSheet&>(sheet)); }, ok);
            },
            ok));
    }

    CTestApp t;
};

} // namespace

// Fields at the reader's edges, in every section these editors write: each editor opened and
// closed with a plain OK (its property dialogs too, every page shown) leaves the saved lines as
// the read gave them; only the tables that OK rebuilds by its own rows change, as those rows say.
TEST_F(EditorFileAgreementScenario, FieldsAtTheReadersEdgesPassEveryPlainOk)
{
    const std::string src1 = "cam1    ,c1  ,0012,+5  , 7  ,-999" + Blank(11) + ",12345,0012,0007";
    const std::string src2 = "ABCDEFGH,WXYZ,9999,0   " + Blank(14) + ",4999,5001";
    const std::string src3 = " vtr 1  , v1 ,1   " + Blank(15) + ",5000,-1  ";
    const std::string sections = Section(kSources, { src1, src2, src3 })
        + Section(kAttributes,
            { "DEFAULT , AES, DOLBY E, +5, 1f, N ,00f0", "cam1    ,EMB ,dolby e ,-48,0  ,N  ,0000",
                "ABCDEFGH,AES ,SAP     ,012,1F ,N  ,F0F0" })
        + Section(kOutputs,
            { "PROGRAM ,PGM ,0999,+5  , 7  ,-1  " + Blank(11) + ",12345", "aux_0001,ax1 ,1000" + Blank(15) })
        + Section(kRouterSerial,
            { "VLM_KPX4C      ,PORT_04 ,128000  ,6       ,odd     ,0       ,ENABLE  ,DISABLE " })
        + Section(kPanelButtons, { "cam1    ,c1  , 1,A", "ABCDEFGH,WXYZ,29,YES", "        ,    ,  ,N" })
        + Section(kKeyInputs, { "key1    ,k1  ,1 ,y", "ABCDEFGH,WXYZ,03,Y" })
        + Section(kKeyMarry, { "cam1    ,ABCDEFGHIJ", " vtr 1  ,cam1    " })
        + Section(kAudioOnly,
            { "aud1    ,ext1,00  ,+1  ,15  ,    " + Blank(12), "ABCDEFGH,MP3 ,0   " + Blank(14) + ",15  " })
        + Section(kAudioOnlyAttrs,
            { "aud1    ,aes , DOLBY E, -6,  f,Y  ,ff", "ABCDEFGH,AES ,MONO    ,-48,0  ,N  ,0000" })
        + Section(kAudioOnlyButtons, { "        ,    ,00,N", "aud1    ,a1  ,1 ,y", "ABCDEFGH,    ,02,Y" })
        + Section(kMonitorSources,
            { "PGM     ,PGM ,0   ,1   ,2   ,3   ,4   ,5   ,6   ,7   " + Blank(8),
                "PST     ,PST ,0   ,1   " + Blank(14), "PVW     ,PVW ,0   " + Blank(15),
                "mon4    ,ext3,15  ,00  " + Blank(13) + ",00015" })
        + Section(kMonitorModes, { "mono    ,xx  ,0   ,17  ,31  ,-1  " + Blank(12) })
        + Section(kSourceModes, { "stereo  ,    ,0   ,1   ,16  ,31  ,+7  " + Blank(10) + ",00015" })
        + Section(kMachines,
            { "cam1    ,c1  ,VTR     ,RELAY   ,        ,        , 9 :29   ,21:21   ,  : 20  ,19 :   "
              ",        ,        ,        ,        ,        ,        ,18",
                "ABCDEFGH,WXYZ,TAKE_RLY,EMC     ,        ,        ,0000:0000,JOG-FWD ,Cue     ,STOP    "
                ",        ,        ,        ,        ,        ,        ,PLAY" })
        + Section(kTallies,
            { "cam1    ,01      ,LATCH   ,017     ,PULSE   ,        ",
                "aud1    ,2       ,PULSE   ,        ,        ,        " });
    Open(sections);
    EXPECT_TRUE(t.messages.Texts().empty());
    const std::string read = SaveAs("read.confqtp");

    Ok(F::ID_SOURCE_TABLE, [](QDialog& d) {
        CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
        for (int row = 0; row < grid->GetItemCount(); ++row)
            PlainProperties(d, grid, row);
    });
    Ok(F::ID_DEFAULT_SRC_ATTR);
    Ok(F::ID_ROUTER_OUTPUT_CONFIG);
    Ok(F::ID_CONFIGURE_ROUTERS);
    Ok(F::ID_AUDIO_ONLY_SOURCES, [](QDialog& d) {
        CZVListCtrl* grid = static_cast<CAudioOnlySrcDlg&>(d).Grid();
        for (int row = 0; row < 2; ++row)
            PlainProperties(d, grid, row);
    });
    Ok(F::ID_AUDIO_MONITOR_SOURCES, [](QDialog& d) {
        dialogdriver::OnNextModal([](QWidget* widget) { qobject_cast<QDialog*>(widget)->accept(); });
        dialogdriver::Button(d, "audioMonitorModeButton")->click();
        griddriver::Flush();
    });
    Ok(F::ID_AUDIO_SOURCE_MODE);
    Ok(F::ID_KEY_MARRY);
    Ok(F::ID_BUTTON_ASSIGNMENTS);
    Ok(F::ID_AUDIO_MODE_TALLIES);
    EXPECT_TRUE(t.messages.Texts().empty());
    const std::string saved = SaveAndReadBack();

    // What the read made of the edges.
    EXPECT_EQ(WrittenSectionLines(read, kSources),
        (Lines { "cam1    ,c1  ,12  ,5   ,7   ,-999" + Blank(11) + ",1234,-1  ,-1  ",
            "ABCDEFGH,WXYZ,9999,0   " + Blank(14) + ",4999,-1  ",
            "vtr 1   ,v1  ,1   " + Blank(15) + ",5000,-1  " }));
    EXPECT_EQ(WrittenSectionLines(read, kAttributes),
        (Lines { "DEFAULT ,AES ,DOLBY E ,005,1F ,N  ,00F0", "cam1    ,EMB ,MONO    ,-48,0  ,N  ,0000",
            "ABCDEFGH,AES ,SAP     ,012,1F ,N  ,F0F0" }));

    // Every plain OK kept what the read gave, except the tables rebuilt from fixed rows.
    for (const char* header : kFamily) {
        SCOPED_TRACE(header);
        if (header == kPanelButtons || header == kKeyInputs || header == kAudioOnlyButtons
            || header == kTallies || header == kKeyMarry)
            continue;
        EXPECT_EQ(WrittenSectionLines(saved, header), WrittenSectionLines(read, header));
    }
    Lines panel = { "cam1    ,c1  ,00,A", "ABCDEFGH,WXYZ,01,Y", "        ,    ,02,N" };
    for (int i = 3; i < 30; ++i)
        panel.push_back(ascii::Format("        ,    ,%02d,N", i));
    EXPECT_EQ(WrittenSectionLines(saved, kPanelButtons), panel);
    EXPECT_EQ(WrittenSectionLines(saved, kKeyInputs),
        (Lines { "key1    ,    ,00,N", "ABCDEFGH,    ,01,Y", "        ,    ,02,N", "        ,    ,03,N" }));
    EXPECT_EQ(WrittenSectionLines(saved, kAudioOnlyButtons),
        (Lines { "        ,    ,00,N", "aud1    ,    ,01,N", "ABCDEFGH,    ,02,Y", "        ,    ,03,N" }));
    EXPECT_EQ(WrittenSectionLines(saved, kKeyMarry), (Lines { "cam1    ,ABCDEFGH", "vtr 1   ,cam1    " }));
    Lines tallies = WrittenSectionLines(read, kTallies);
    for (const char* mode : { "TMONO   ", "TSTEREO ", "TSAP    ", "TDOLBY  " })
        tallies.push_back(std::string(mode) + ",        ,        ,        ,        ,        ");
    EXPECT_EQ(WrittenSectionLines(saved, kTallies), tallies);
}

namespace {

struct TypedEdge {
    int command;
    const char* grid;
    int row;
    int column;
    const char* typed;
    const char* shown; // the cell's text after OK, Save, Open and the editor opened again
    const char* header;
    std::string line; // the start of the saved line that holds it
};

// Two sources, an audio-only source, a monitor source beside the three fixed ones, the standard
// audio modes, and the outputs and key-input buttons left to their defaults. Each section is
// given, so that each case's file replaces what the case before it saved.
std::string TypingFile()
{
    return Section(kSources, { Src("CAM1", "C1", { 1 }), Src("VTR2", "V2", { 2 }) }) + Section(kOutputs, {})
        + Section(kKeyInputs, {}) + Section(kAudioOnly, { "AUD1    ,EXT1,0   ,1   " + Blank(14) })
        + Section(kMonitorSources,
            { "PGM     ,PGM ,0   ,1   " + Blank(14), "PST     ,PST ,0   ,1   " + Blank(14),
                "PVW     ,PVW ,0   ,1   " + Blank(14), "MON4    ,EXT2,2   ,3   " + Blank(14) })
        + Section(kSourceModes,
            { "MONO    ,    ,0   ,0   " + Blank(14), "STEREO  ,    ,0   ,1   ,0   ,1   " + Blank(12),
                "SAP     ,    ,0   ,1   ,2   ,3   " + Blank(12),
                "DOLBY   ,    ,0   ,1   ,2   ,3   ,4   ,5   ,6   ,7   " + Blank(8) });
}

} // namespace

// Values typed at each cell's edges (its full width, past it, blanks at either end, lower case,
// the highest and lowest numbers its characters allow) are saved, read back and shown again as
// the editor showed them before Save, and the second save holds the first one's bytes.
TEST_F(EditorFileAgreementScenario, ValuesTypedAtTheCellsEdgesComeBackAsShown)
{
    const std::vector<TypedEdge> cases = {
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 1, "abcdefgh", "ABCDEFGH", kSources, "ABCDEFGH,C1  ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 1, "cam 12345", "CAM 1234", kSources, "CAM 1234,C1  ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 1, " x9 ", "X      9", kSources, "X      9,C1  ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 2, "wxyz5", "WXYZ", kSources, "CAM1    ,WXYZ," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 2, " v 1", "V  1", kSources, "CAM1    ,V  1," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 3, "99999", "9999", kSources, "CAM1    ,C1  ,9999," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 0, 10, "-999", "-999", kSources,
            "CAM1    ,C1  ,1   ,    ,    ,    ,    ,    ,    ,-999," },
        { F::ID_SOURCE_TABLE, "sourceGrid", 1, 3, "0", "0", kSources, "VTR2    ,V2  ,0   ," },
        { F::ID_ROUTER_OUTPUT_CONFIG, "primaryGrid", 0, 8, "9999", "999", kOutputs,
            "PROGRAM ,PGM ,    ,    ,    ,    ,    ,    ,    ,999 ," },
        { F::ID_ROUTER_OUTPUT_CONFIG, "auxGrid", 1, 1, "0", "0", kOutputs, "AUX_0002,AX2 ,0   ," },
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 1, "abcdefg12", "ABCDEFG1", kAudioOnly,
            "ABCDEFG1,EXT1," },
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 18, "155", "15", kAudioOnly,
            "AUD1    ,EXT1,0   ,1   " + Blank(13) + ",15  " },
        { F::ID_AUDIO_MONITOR_SOURCES, "sourceGrid", 3, 1, " mon 4 ", "MON    4", kMonitorSources,
            "MON    4,EXT2,2   ,3   ," },
        { F::ID_AUDIO_MONITOR_SOURCES, "sourceGrid", 3, 4, "15", "15", kMonitorSources,
            "MON4    ,EXT2,2   ,15  ," },
        { F::ID_AUDIO_SOURCE_MODE, "modeGrid", 0, 9, "78", "7", kSourceModes,
            "MONO    ,    ,0   ,0   ,    ,    ,    ,    ,    ,7   ," },
        { F::ID_AUDIO_SOURCE_MODE, "modeGrid", 0, 2, "0", "0", kSourceModes, "MONO    ,    ,0   ,0   ," },
        { F::ID_BUTTON_ASSIGNMENTS, "keyGrid", 3, 1, "zzzzzzz9x", "ZZZZZZZ9", kKeyInputs,
            "ZZZZZZZ9,    ,03,N" },
        { F::ID_BUTTON_ASSIGNMENTS, "keyGrid", 2, 1, " k 1 ", "K      1", kKeyInputs, "K      1,    ,02,N" },
    };
    for (const TypedEdge& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " typed \"" + c.typed + "\"");
        Open(TypingFile());
        Ok(c.command, [&c](QDialog& d) {
            auto* grid = d.findChild<CZVListCtrl*>(QString::fromLatin1(c.grid));
            ASSERT_TRUE(grid);
            dialogdriver::Type(grid, c.row, c.column, QString::fromLatin1(c.typed));
            EXPECT_EQ(grid->GetItemText(c.row, c.column), QString::fromLatin1(c.shown));
        });
        bool found = false;
        for (const std::string& saved : WrittenSectionLines(SaveAndReadBack(), c.header))
            found = found || saved.compare(0, c.line.size(), c.line) == 0;
        EXPECT_TRUE(found) << c.line;
        Ok(c.command, [&c](QDialog& d) {
            auto* grid = d.findChild<CZVListCtrl*>(QString::fromLatin1(c.grid));
            ASSERT_TRUE(grid);
            EXPECT_EQ(grid->GetItemText(c.row, c.column), QString::fromLatin1(c.shown));
        });
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

// The property sheet's controls at their ends (the level at -48 and +12 dB, no keyer and no
// processing level, every keyer and eight, the last mode), the machine's last function on the
// last relay and the last opto with the longest pre-roll, and the fifth tally row on the last
// relay: saved, read back and shown again. The tally comes back in the first row, as the first
// tally record of its source.
TEST_F(EditorFileAgreementScenario, PropertySheetAtItsEndsComesBackAsShown)
{
    struct Ends {
        int level;
        bool keyers;
        int processing;
        const char* attributes;
    };
    // An opto in use makes the card 16 relays and 5 optos. Each section is given, so that a
    // file opened after another one replaces all of them.
    const std::string file = Section(kSources, { Src("CAM1", "C1", { 1 }), Src("VTR2", "V2", { 2 }) })
        + Section(kAttributes, {}) + Section(kTallies, {})
        + Section(kMachines, { MachineLine("VTR2", "V2", "  :17") });
    std::string machine = "CAM1    ,C1  ,VTR     ,RELAY   ,        ,        ,09:29   ";
    for (int slot = 1; slot <= 9; ++slot)
        machine += ",        ";
    machine += ",16:21   ";
    for (const Ends& e : { Ends { 0, false, 0, "CAM1    ,AES ,DOLBY E ,-48,0  ,N  ,0000" },
             Ends { 60, true, 8, "CAM1    ,AES ,DOLBY E ,012,F  ,N  ,00FF" } }) {
        SCOPED_TRACE(e.attributes);
        Open(file);
        RunSheet(
            [&e](CSrcPropSheet& s) {
                dialogdriver::Child<QSlider>(s, "audioLevel")->setValue(e.level);
                dialogdriver::Child<QRadioButton>(s, "aes")->setChecked(true);
                dialogdriver::Choose(s, "audioMode", QStringLiteral("DOLBY E"));
                for (int k = 1; k <= 4; ++k)
                    s.findChild<QCheckBox*>(QString::fromLatin1("keyer%1").arg(k))->setChecked(e.keyers);
                dialogdriver::Child<QSlider>(s, "levelProcessing")->setValue(e.processing);
                s.SetActivePage(1);
                dialogdriver::Choose(s, "pstRelay5", QStringLiteral("15"));
                dialogdriver::Choose(s, "pstType5", QStringLiteral("PULSE"));
                s.SetActivePage(2);
                dialogdriver::Choose(s, "interfaceType", QStringLiteral("Relay"));
                dialogdriver::Choose(s, "relay10", QStringLiteral("16"));
                dialogdriver::Choose(s, "opto10", QStringLiteral("21"));
                dialogdriver::Child<QSpinBox>(s, "prerollSeconds")->setValue(9);
                dialogdriver::Child<QSpinBox>(s, "prerollFrames")->setValue(29);
            },
            true);
        const std::string saved = SaveAndReadBack();
        EXPECT_EQ(WrittenSectionLines(saved, kAttributes), Lines { e.attributes });
        EXPECT_EQ(WrittenSectionLines(saved, kTallies),
            Lines { "CAM1    ,        ,        ,15      ,PULSE   ,        " });
        EXPECT_EQ(
            WrittenSectionLines(saved, kMachines), (Lines { MachineLine("VTR2", "V2", "  :17"), machine }));
        RunSheet(
            [&e](CSrcPropSheet& s) {
                EXPECT_EQ(dialogdriver::Child<QSlider>(s, "audioLevel")->value(), e.level);
                EXPECT_TRUE(dialogdriver::Child<QRadioButton>(s, "aes")->isChecked());
                EXPECT_EQ(
                    dialogdriver::Child<QComboBox>(s, "audioMode")->currentText(), QStringLiteral("DOLBY E"));
                for (int k = 1; k <= 4; ++k)
                    EXPECT_EQ(s.findChild<QCheckBox*>(QString::fromLatin1("keyer%1").arg(k))->isChecked(),
                        e.keyers);
                EXPECT_EQ(dialogdriver::Child<QSlider>(s, "levelProcessing")->value(), e.processing);
                s.SetActivePage(1);
                EXPECT_EQ(
                    dialogdriver::Child<QComboBox>(s, "pstRelay1")->currentText(), QStringLiteral("15"));
                EXPECT_EQ(
                    dialogdriver::Child<QComboBox>(s, "pstType1")->currentText(), QStringLiteral("PULSE"));
                s.SetActivePage(2);
                EXPECT_EQ(dialogdriver::Child<QComboBox>(s, "relay10")->currentText(), QStringLiteral("16"));
                EXPECT_EQ(dialogdriver::Child<QComboBox>(s, "opto10")->currentText(), QStringLiteral("21"));
                EXPECT_EQ(dialogdriver::Child<QSpinBox>(s, "prerollSeconds")->value(), 9);
                EXPECT_EQ(dialogdriver::Child<QSpinBox>(s, "prerollFrames")->value(), 29);
            },
            false);
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}

// The machine page over Ethernet with the first and the last opcode of its lists in the first
// and last functions: saved as their keywords, read back and shown again. "Server" is stored as
// a VTR, the only machine type that text gives, and comes back as "VTR".
TEST_F(EditorFileAgreementScenario, EthernetOpcodesAtTheEndsOfTheirListsComeBackAsShown)
{
    Open(Section(kSources, { Src("CAM1", "C1", { 1 }) }) + Section(kMachines, {}));
    RunSheet(
        [](CSrcPropSheet& s) {
            s.SetActivePage(2);
            dialogdriver::Choose(s, "interfaceType", QStringLiteral("Ethernet"));
            dialogdriver::Choose(s, "machineType", QStringLiteral("Server"));
            dialogdriver::Choose(s, "opcode1", QStringLiteral("Play"));
            dialogdriver::Choose(s, "opcode10", QStringLiteral("Jog Forward"));
        },
        true);
    // The functions between were filled in relay mode, which selects no opcode: they stay empty.
    std::string opcodesBetween;
    for (int slot = 2; slot <= 9; ++slot)
        opcodesBetween += ",        ";
    const std::string saved = SaveAndReadBack();
    EXPECT_EQ(WrittenSectionLines(saved, kMachines),
        Lines { "CAM1    ,C1  ,VTR     ,EMC     ,        ,        ,00:00   ,PLAY    " + opcodesBetween
            + ",JOG-FWD " });
    RunSheet(
        [](CSrcPropSheet& s) {
            s.SetActivePage(2);
            EXPECT_EQ(dialogdriver::Child<QComboBox>(s, "interfaceType")->currentText(),
                QStringLiteral("Ethernet"));
            EXPECT_EQ(dialogdriver::Child<QComboBox>(s, "machineType")->currentText(), QStringLiteral("VTR"));
            EXPECT_EQ(dialogdriver::Child<QComboBox>(s, "opcode1")->currentText(), QStringLiteral("Play"));
            EXPECT_EQ(dialogdriver::Child<QComboBox>(s, "opcode5")->currentText(), QString());
            EXPECT_EQ(
                dialogdriver::Child<QComboBox>(s, "opcode10")->currentText(), QStringLiteral("Jog Forward"));
        },
        false);
    EXPECT_TRUE(t.messages.Texts().empty());
}

// The router on the last port with each setting at an end of its list: saved, read back and
// shown again.
TEST_F(EditorFileAgreementScenario, RouterSettingsAtTheEndsOfTheirListsComeBackAsShown)
{
    Open(Section(kSources, { Src("CAM1", "C1", { 1 }) }));
    const char* const settings[] = { "VLM_KPX4C", "4", "128000", "6", "Odd", "0", "Yes", "No" };
    Ok(F::ID_CONFIGURE_ROUTERS, [&settings](QDialog& d) {
        auto* grid = d.findChild<CZVListCtrl*>(QStringLiteral("routerGrid"));
        for (int column = 1; column <= 8; ++column)
            EXPECT_TRUE(gridchoice::Choose(grid, 0, column, QString::fromLatin1(settings[column - 1])))
                << column;
    });
    const std::string saved = SaveAndReadBack();
    EXPECT_EQ(WrittenSectionLines(saved, kRouterSerial),
        Lines { "VLM_KPX4C      ,PORT_04 ,128000  ,6       ,ODD     ,0       ,ENABLE  ,DISABLE " });
    Ok(F::ID_CONFIGURE_ROUTERS, [&settings](QDialog& d) {
        auto* grid = d.findChild<CZVListCtrl*>(QStringLiteral("routerGrid"));
        for (int column = 1; column <= 8; ++column)
            EXPECT_EQ(grid->GetItemText(0, column), QString::fromLatin1(settings[column - 1])) << column;
    });
    EXPECT_TRUE(t.messages.Texts().empty());
}

namespace {

struct AttributeCase {
    const char* what;
    std::vector<std::string> lines; // the section's lines in the file
    std::function<void(QDialog&)> change; // what the user changes; empty: nothing
    std::vector<std::string> written; // the section's lines saved after OK
};

} // namespace

// Default Source Attributes left as it showed the "DEFAULT" record keeps it as the file gave it,
// values its controls cannot show included (key enables beyond the four keyers, a processing
// mask other than the lowest bits, a level beyond the slider); a change rebuilds it from the
// controls, at the end of the section.
TEST_F(EditorFileAgreementScenario, DefaultAttributesKeepWhatTheirControlsCannotShowUntilChanged)
{
    const auto louder = [](QDialog& d) { dialogdriver::Child<QSlider>(d, "audioLevel")->setValue(50); };
    const std::vector<AttributeCase> cases = {
        { "keyer bit 5",
            { "DEFAULT ,EMB ,STEREO  ,000,1F ,N  ,00FF", "CAM1    ,AES ,MONO    ,-06,F  ,N  ,00FF" }, {},
            { "DEFAULT ,EMB ,STEREO  ,000,1F ,N  ,00FF", "CAM1    ,AES ,MONO    ,-06,F  ,N  ,00FF" } },
        { "upper processing bits", { "DEFAULT ,AES ,SAP     ,-12,3  ,N  ,F0F0" }, {},
            { "DEFAULT ,AES ,SAP     ,-12,3  ,N  ,F0F0" } },
        { "below -48 dB", { "DEFAULT ,EMB ,MONO    ,-60,F  ,N  ,000F" }, {},
            { "DEFAULT ,EMB ,MONO    ,-60,F  ,N  ,000F" } },
        { "above +12 dB", { "DEFAULT ,EMB ,MONO    ,099,F  ,N  ,FFFF" }, {},
            { "DEFAULT ,EMB ,MONO    ,099,F  ,N  ,FFFF" } },
        { "changed", { "DEFAULT ,EMB ,STEREO  ,000,1F ,N  ,00F0", "CAM1    ,AES ,MONO    ,-06,F  ,N  ,00FF" },
            louder,
            { "CAM1    ,AES ,MONO    ,-06,F  ,N  ,00FF", "DEFAULT ,EMB ,STEREO  ,002,F  ,N  ,0000" } },
    };
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Open(Section(kAttributes, c.lines));
        Ok(F::ID_DEFAULT_SRC_ATTR, c.change);
        EXPECT_TRUE(t.Doc().IsModified());
        EXPECT_EQ(WrittenSectionLines(SaveAndReadBack(), kAttributes), c.written);
    }
}

// Audio Only Properties left as it showed a source keeps the source's records as the file gave
// them, the source type, key enables, phase reverse and a machine's interface, type and other
// functions that it does not show included, for every source chosen in it and left unchanged;
// a change rebuilds the changed source's records from the values shown.
TEST_F(EditorFileAgreementScenario, AudioOnlyPropertiesKeepWhatTheyDoNotShowUntilChanged)
{
    const std::string aud1Attrs = "AUD1    ,AES ,STEREO  ,-06,0  ,Y  ,00FF";
    const std::string aud2Attrs = "AUD2    ,AES ,DOLBY   ,000,5  ,N  ,000F";
    std::string aud1Machine = "AUD1    ,A1  ,TAKE_RLY,EMC     ,        ,        ,02:03   ,JOG-FWD ,CUE     ";
    for (int slot = 3; slot <= 10; ++slot)
        aud1Machine += ",        ";
    // Rebuilt from what the dialog shows: the pre-roll stays, the rest takes its defaults.
    std::string rebuiltMachine = "AUD1    ,    ,AUD_ONLY,RELAY   ,        ,        ,02:03   ";
    for (int slot = 1; slot <= 10; ++slot)
        rebuiltMachine += ",        ";
    const std::string file
        = Section(
              kAudioOnly, { "AUD1    ,EXT1,0   ,1   " + Blank(14), "AUD2    ,EXT2,0   ,1   " + Blank(14) })
        + Section(kAudioOnlyAttrs, { aud1Attrs, aud2Attrs }) + Section(kMachines, { aud1Machine })
        + Section(kTallies, { "AUD1    ,4       ,LATCH   ,        ,        ,        " });
    struct Case {
        const char* what;
        std::function<void(QDialog&)> step;
        Lines attributes;
        Lines machines;
    };
    const std::vector<Case> cases = {
        { "left as shown", {}, { aud1Attrs, aud2Attrs }, { aud1Machine } },
        { "both sources visited",
            [](QDialog& p) {
                auto* source = p.findChild<QComboBox*>("source");
                source->setCurrentIndex(1);
                emit source->activated(1);
                source->setCurrentIndex(0);
                emit source->activated(0);
            },
            { aud1Attrs, aud2Attrs }, { aud1Machine } },
        { "first source's level changed",
            [](QDialog& p) { dialogdriver::Child<QSlider>(p, "audioLevel")->setValue(40); },
            { aud2Attrs, "AUD1    ,EMB ,STEREO  ,-08,F  ,N  ,00FF" }, { rebuiltMachine } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(file);
        Ok(F::ID_AUDIO_ONLY_SOURCES,
            [&c](QDialog& d) { RunProperties(d, static_cast<CAudioOnlySrcDlg&>(d).Grid(), 0, c.step); });
        const std::string saved = SaveAndReadBack();
        EXPECT_EQ(WrittenSectionLines(saved, kAudioOnlyAttrs), c.attributes);
        EXPECT_EQ(WrittenSectionLines(saved, kMachines), c.machines);
        EXPECT_EQ(WrittenSectionLines(saved, kTallies),
            Lines { "AUD1    ,4       ,LATCH   ,        ,        ,        " });
    }
}

namespace {

struct ChosenEdge {
    int command;
    const char* grid;
    int row;
    int column;
    const char* chosen;
    const char* header;
    std::string line; // the saved line that holds it
};

} // namespace

// The last rows of the fixed-row grids and the first and last entries of their lists, chosen
// through the drop-downs: saved, read back and shown again in the same cells.
TEST_F(EditorFileAgreementScenario, ChoicesAtTheGridsEdgesComeBackAsShown)
{
    const std::vector<ChosenEdge> cases = {
        { F::ID_BUTTON_ASSIGNMENTS, "panelGrid", 29, 1, "ABCDEFGH", kPanelButtons, "ABCDEFGH,WXYZ,29,N" },
        { F::ID_BUTTON_ASSIGNMENTS, "panelGrid", 29, 2, "Auto", kPanelButtons, "        ,    ,29,A" },
        { F::ID_BUTTON_ASSIGNMENTS, "audioOnlyGrid", 2, 1, "ABCDEFG1", kAudioOnlyButtons,
            "ABCDEFG1,    ,03,N" },
        { F::ID_BUTTON_ASSIGNMENTS, "audioOnlyGrid", 2, 2, "Fixed", kAudioOnlyButtons, "        ,    ,03,Y" },
        { F::ID_BUTTON_ASSIGNMENTS, "keyGrid", 3, 2, "Fixed", kKeyInputs, "        ,    ,03,Y" },
        { F::ID_KEY_MARRY, "keyMarryGrid", 24, 1, "ABCDEFGH", kKeyMarry, "ABCDEFGH,CAM1    " },
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 2, "PVWE", kAudioOnly,
            "ABCDEFG1,PVWE,0   " + Blank(15) },
        { F::ID_AUDIO_ONLY_SOURCES, "sourceGrid", 0, 2, "MP3", kAudioOnly, "ABCDEFG1,MP3 ,0   " + Blank(15) },
        { F::ID_AUDIO_MODE_TALLIES, "tallyGrid", 3, 4, "21", kTallies,
            "TDOLBY  ,        ,        ,21      ,        ,        " },
        { F::ID_AUDIO_MODE_TALLIES, "tallyGrid", 3, 5, "PULSE", kTallies,
            "TDOLBY  ,        ,        ,        ,PULSE   ,        " },
    };
    // A full-width source and audio-only source; key marry rows 1 to 24 filled, so that the
    // last row stays in its place, with CAM1 as the signal of the last one.
    Lines marries;
    for (int i = 0; i < 24; ++i)
        marries.push_back("CAM1    ,CAM1    ");
    marries.push_back("VTR2    ,CAM1    ");
    const std::string file = Section(kSources, { Src("CAM1", "C1", { 1 }), Src("ABCDEFGH", "WXYZ", { 2 }) })
        + Section(kAudioOnly, { "ABCDEFG1,EXT1,0   " + Blank(15) }) + Section(kPanelButtons, {})
        + Section(kKeyInputs, {}) + Section(kAudioOnlyButtons, {}) + Section(kKeyMarry, marries)
        + Section(kTallies, {});
    for (const ChosenEdge& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " chose " + c.chosen);
        Open(file);
        Ok(c.command, [&c](QDialog& d) {
            auto* grid = d.findChild<CZVListCtrl*>(QString::fromLatin1(c.grid));
            ASSERT_TRUE(grid);
            EXPECT_TRUE(gridchoice::Choose(grid, c.row, c.column, QString::fromLatin1(c.chosen)));
        });
        const Lines saved = WrittenSectionLines(SaveAndReadBack(), c.header);
        EXPECT_NE(std::find(saved.begin(), saved.end(), c.line), saved.end()) << c.line;
        Ok(c.command, [&c](QDialog& d) {
            auto* grid = d.findChild<CZVListCtrl*>(QString::fromLatin1(c.grid));
            ASSERT_TRUE(grid);
            EXPECT_EQ(grid->GetItemText(c.row, c.column), QString::fromLatin1(c.chosen));
        });
    }
    EXPECT_TRUE(t.messages.Texts().empty());
}
