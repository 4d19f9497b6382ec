// Counts and kinds that other data depends on, changed while that data is present: the number of
// active levels and of source inputs, the panel type keyword, the relay hardware type. Each change
// is made through the main window on a file that fills every section, and followed to every
// editor, the panel view, the document's archive, the bytes saved and the bytes sent to the
// switcher.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/ProgramRun.h"
#include "config/ConfigSection.h"
#include "config/KeypadData.h"
#include "config/RelayTable.h"
#include "config/SystemConfigFile.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/PropertySheet.h"
#include "support/core/Fixture.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

using F = CMainFrame;
using Parts = std::map<std::string, std::string>;

// The snapshot after a send to the fake switcher, so that its wire part holds the bytes sent
// and its messages part what the send and the snapshot showed. Writing fits the monitor texts to their
// columns: a save first lets the snapshot see the values that every later write keeps.
Parts SnapshotWithSend(CProgramRun& r)
{
    r.t.files.Answer(r.t.ProgramPath("settled.confqtp"));
    r.Trigger(F::ID_FILE_SAVE_AS_CONFIG);
    r.t.messages.Clear();
    r.switcher.ClearReceived();
    r.t.Doc().SetTarget1("127.0.0.1", r.switcher.Port());
    r.Trigger(F::ID_SEND_CONFIG);
    return r.Snapshot();
}

// The document's archive behind its panel type keyword and its three numbers (archived word,
// source inputs, active levels): the addresses, every table, the keypad, the panel records and
// the relay and serial port tables.
std::vector<uint8_t> ArchiveBehindTheCounts(CProgramRun& r)
{
    const std::vector<uint8_t> archive = r.t.Doc().StoreArchive(r.t.app->Config());
    const size_t keyword = 8; // behind the magic word and the version
    EXPECT_LT(archive[keyword], 255) << "a keyword of fewer than 255 characters has a one-byte length";
    return std::vector<uint8_t>(archive.begin() + long(keyword + 1 + archive[keyword] + 12), archive.end());
}

void SetLevels(CProgramRun& r, const char* levels)
{
    r.InEditor(F::ID_SET_LEVELS, [levels](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("levelsBox"))->setEditText(QString::fromLatin1(levels));
        dialogdriver::Ok(dialog);
    });
}

void SetSourceInputs(CProgramRun& r, const char* inputs)
{
    dialogdriver::OnNextModal([inputs](QWidget* w) {
        auto& dialog = *static_cast<QDialog*>(w);
        dialog.findChild<QLineEdit*>(QStringLiteral("sourceInputs"))->setText(QString::fromLatin1(inputs));
        dialogdriver::Ok(dialog);
    });
    EXPECT_TRUE(r.t.app->OnSourceInputs());
}

struct CountCase {
    const char* name;
    // Sets the count or kind the case starts from, then the one it changes to.
    std::function<void(CProgramRun&)> first;
    std::function<void(CProgramRun&)> then;
    // The parts of the snapshot that show the count or kind itself; every other part (every
    // editor, the tables, the saved and the sent bytes) stays as it was.
    std::set<std::string> showing;
    // The change shows the keypad picture of the seven other panel types for the first time.
    bool drawsKeypad = false;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

const CountCase kCountCases[] = {
    { "LevelsLowered", [](CProgramRun& r) { SetLevels(r, "16"); }, [](CProgramRun& r) { SetLevels(r, "1"); },
        { "document", "archive", "editor SetLevels" } },
    { "LevelsRaised", [](CProgramRun& r) { SetLevels(r, "1"); }, [](CProgramRun& r) { SetLevels(r, "16"); },
        { "document", "archive", "editor SetLevels" } },
    { "SourceInputsLowered", [](CProgramRun& r) { SetSourceInputs(r, "512"); },
        [](CProgramRun& r) { SetSourceInputs(r, "0"); }, { "document", "archive" } },
    { "SourceInputsRaised", [](CProgramRun& r) { SetSourceInputs(r, "1"); },
        [](CProgramRun& r) { SetSourceInputs(r, "512"); }, { "document", "archive" } },
    // The panel type is set as the commands that no menu sends would set it.
    { "PanelTypeToZQTR", [](CProgramRun&) {}, [](CProgramRun& r) { r.t.Doc().m_strPanelType = "ZQTR_PANEL"; },
        { "document", "archive", "view" }, true },
    { "PanelTypeToQT7731", [](CProgramRun& r) { r.t.Doc().m_strPanelType = "RWK_AUTO_EXTEND"; },
        [](CProgramRun& r) { r.t.Doc().m_strPanelType = "QT7731_PANEL"; },
        { "document", "archive", "view" } },
};

class DependentCount : public ::testing::TestWithParam<CountCase> { };

// Every source, level map, reference signal, audio record, button, key marry, keypad key and
// panel record that holds levels or inputs beyond the new count, or belongs to another panel
// type, is kept as it was: the counts and the keyword are only edited and archived.
TEST_P(DependentCount, ChangesOnlyWhatShowsTheCountItself)
{
    const CountCase& c = GetParam();
    for (const bool routerDatabase : { false, true }) {
        SCOPED_TRACE(routerDatabase ? "with a router database" : "without a router database");
        CProgramRun r(routerDatabase, nullptr);
        r.Open("first.confqtp");
        c.first(r);
        r.t.Doc().SetModifiedFlag(false);
        r.t.messages.Clear();
        const Parts before = SnapshotWithSend(r);
        // The keypad picture forgets the names as assigned of keys that name no device group
        // (the file's key names a source, CAM 1): the names the file holds stay.
        if (c.drawsKeypad)
            for (int i = 0; i < CKeypadData::kKeyCount; ++i)
                if (!r.t.Doc().m_keypad.m_pairs.ContainsShort(r.t.Doc().m_keypad.GetKeyShortName(i)))
                    r.t.Doc().m_keypad.GetKey(i)->ClearAssignedNames();
        const std::vector<uint8_t> archived = ArchiveBehindTheCounts(r);
        c.then(r);
        EXPECT_FALSE(r.t.Doc().IsModified()) << "the count is set without marking the document";
        EXPECT_EQ(r.t.messages.Texts(), std::vector<std::string>());
        const Parts after = SnapshotWithSend(r);
        EXPECT_EQ(DifferingParts(before, after), c.showing);
        EXPECT_EQ(ArchiveBehindTheCounts(r), archived) << "the archive differs in its head only";

        // The counts are no part of the file (the bytes saved are those of before): a File Open
        // resets them, and keeps the keyword.
        const std::string panelType = r.t.Doc().m_strPanelType;
        r.Open("first.confqtp");
        EXPECT_EQ(r.t.Doc().m_nActiveLevels, 0);
        EXPECT_EQ(r.t.Doc().m_nSourceInputs, 0);
        EXPECT_EQ(r.t.Doc().m_strPanelType, panelType);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, DependentCount, ::testing::ValuesIn(kCountCases),
    [](const auto& info) { return std::string(info.param.name); });

// A file with optos in use and a relay card that the miscellaneous parameters name as given:
// the read gives the table two kinds of points, sixteen relays and five optos.
std::string OptosOnACard(const std::string& cardType)
{
    std::string bytes = FixtureBytes("config/relays/relays.confqtp");
    const std::string named = "DAUGHTER_CARD_TYPE:@16/5_MIX";
    bytes.replace(bytes.find(named), named.size(), "DAUGHTER_CARD_TYPE:@" + cardType);
    return bytes;
}

// Relay Properties on a card type that sets no hardware type shows the type the table holds, or
// no type for a card that is not installed; OK without a choice keeps the type, and the points in
// use keep their users.
TEST(DependentKind, RelayPropertiesShowTheTypeThatTheClaimsGave)
{
    struct Case {
        const char* cardType;
        bool allRelays;
        bool relaysOptos;
    };
    for (const Case& c : { Case { "NOT CONFIGURED", false, true }, Case { "NOT_INSTALLED", false, false } }) {
        SCOPED_TRACE(c.cardType);
        CProgramRun r(false, nullptr);
        r.t.WriteProgramFile("optos.confqtp", OptosOnACard(c.cardType));
        r.Open("optos.confqtp");
        ASSERT_EQ(r.t.Doc().m_relays.GetHardwareType(), 2);
        r.t.Doc().SetModifiedFlag(false);
        const Parts before = SnapshotWithSend(r);
        r.t.messages.Clear();

        r.InEditor(F::ID_HARDWARE_TYPE, [&c](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("allRelays"))->isChecked(), c.allRelays);
            EXPECT_EQ(
                dialog.findChild<QRadioButton*>(QStringLiteral("relaysOptos"))->isChecked(), c.relaysOptos);
            dialogdriver::Ok(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(r.t.messages.Texts(), std::vector<std::string>()) << "no point is to be freed";
        EXPECT_EQ(r.t.Doc().m_relays.GetHardwareType(), 2);
        EXPECT_EQ(r.t.app->Config().GetTable(kSectionGPI).GetSize(), 2);
        EXPECT_FALSE(r.t.Doc().IsModified());
        ExpectSameParts(before, SnapshotWithSend(r), "before", "after Relay Properties");
    }
}

TEST(DependentKind, RelayPropertiesShowTheTypeChosenInThisRun)
{
    CProgramRun r(false, nullptr);
    r.Trigger(F::ID_FILE_NEW_CONFIG);
    ASSERT_EQ(r.t.Doc().m_relays.GetHardwareType(), 1);
    r.InEditor(F::ID_HARDWARE_TYPE, [](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("relaysOptos"))->click();
        dialogdriver::Ok(dialog);
    });
    ASSERT_EQ(r.t.Doc().m_relays.GetHardwareType(), 2);
    r.t.Doc().SetModifiedFlag(false);
    r.InEditor(F::ID_HARDWARE_TYPE, [](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("relaysOptos"))->isChecked());
        dialogdriver::Ok(dialog);
    });
    EXPECT_EQ(r.t.Doc().m_relays.GetHardwareType(), 2);
    EXPECT_FALSE(r.t.Doc().IsModified());
}

// The first record line of a section in the saved bytes that begins with the given text.
std::string SavedLine(const std::string& saved, const std::string& header, const std::string& begins)
{
    size_t at = saved.find(header + "\r\n");
    if (at == std::string::npos)
        return "<no section>";
    for (at = saved.find("\r\n", at); at != std::string::npos; at = saved.find("\r\n", at)) {
        at += 2;
        const size_t end = saved.find("\r\n", at);
        const std::string line = saved.substr(at, end - at);
        if (line.empty() || line[0] == '[')
            break;
        if (line[0] != '#' && line.compare(0, begins.size(), begins) == 0)
            return line;
    }
    return "<no line>";
}

// Clears the mapping of one shown logical level (1 to 8) in Logical to Physical.
void Unmap(CProgramRun& r, int logical)
{
    r.InEditor(F::ID_LOGICAL_TO_PHYSICAL, [logical](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("mappingGrid"));
        EXPECT_TRUE(gridchoice::Choose(grid, 0, logical, QString()));
        dialogdriver::Ok(dialog);
    });
}

// The level headings of the source table, or of the router sources tree editor; ok presses OK
// once they are read.
QStringList SourceTableHeadings(CProgramRun& r, int editor = F::ID_SOURCE_TABLE, bool ok = false)
{
    QStringList headings;
    r.InEditor(editor, [&headings, ok](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid"));
        for (int c = CRouterSourcesDlg::kColFirstLevel; c <= CRouterSourcesDlg::kColLastLevel; ++c)
            headings << grid->horizontalHeaderItem(c)->text();
        if (ok)
            dialogdriver::Ok(dialog);
    });
    return headings;
}

void SaveOverAndOpen(CProgramRun& r, const char* name)
{
    r.t.files.Answer(r.t.ProgramPath(name));
    r.Trigger(F::ID_FILE_SAVE_AS_CONFIG);
    r.Open(name);
}

// The sections of the six video formats in saved bytes, each from its header to the next.
std::vector<std::string> VideoFormatSections(const std::string& saved)
{
    std::vector<std::string> sections;
    for (size_t at = saved.find("[QT730_VIDEO_FORMAT_"); at != std::string::npos;
         at = saved.find("[QT730_VIDEO_FORMAT_", at + 1))
        sections.push_back(saved.substr(at, saved.find("\r\n[", at + 1) - at));
    return sections;
}

// The logical-to-physical map is what the sources' levels are checked against while a router
// database is held. Unmapping a level shows at once in the source table's headings, keeps every
// source's inputs while the configuration is held, and takes effect when the file is opened
// again: the inputs of that level go, a source with no input left goes from every table that
// follows the sources, and so do the outputs' crosspoints on that level.
TEST(DependentLevels, AnUnmappedLevelGoesFromTheSourcesWhenTheFileIsOpenedAgain)
{
    const std::string sources = "[ROUTER_SOURCE_DEFINITIONS_START]";
    const std::string attributes = "[ROUTER_SOURCE_ATTRIBUTES_START]";
    const std::string buttons = "[PANEL_BUTTON_DEFINITIONS_START]";
    const std::string mapping = "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]";
    CProgramRun r(true, nullptr);
    r.Open("first.confqtp");
    ASSERT_EQ(SourceTableHeadings(r), (QStringList { "1", "2", "3", "4", "5", "6", "7", "21" }));
    const std::string camera = "CAM    1,C  1,1   ,1   ,    ,";
    ASSERT_EQ(SavedLine(SnapshotWithSend(r)["saved"], sources, "CAM").substr(0, camera.size()), camera);

    const QStringList fixed
        = { "Video", "Audio", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8" };
    QStringList named = fixed;
    named[0] = "VIDEO";
    named[1] = "AES 1";
    ASSERT_EQ(SourceTableHeadings(r, CProgramRun::kSourcesTree), named);
    Unmap(r, 2);
    EXPECT_EQ(SourceTableHeadings(r), (QStringList { "1", "0", "3", "4", "5", "6", "7", "21" }));
    // The tree editor heads the unmapped level with its fixed name and shows no input there;
    // its OK keeps the input it did not show.
    named[1] = "Audio";
    EXPECT_EQ(SourceTableHeadings(r, CProgramRun::kSourcesTree, true), named);
    Parts held = SnapshotWithSend(r);
    EXPECT_EQ(SavedLine(held["saved"], mapping, "0"),
        "0000,-001,0002,0003,0004,0005,0006,0020,0009,0015,-001,0003,-001,-001,-001,0012");
    EXPECT_EQ(SavedLine(held["saved"], sources, "CAM").substr(0, camera.size()), camera)
        << "the inputs stay while the configuration is held";

    SaveOverAndOpen(r, "first.confqtp");
    Parts opened = SnapshotWithSend(r);
    EXPECT_EQ(SavedLine(opened["saved"], sources, "CAM").substr(0, camera.size()),
        std::string("CAM    1,C  1,1   ,    ,    ,"));
    EXPECT_EQ(SavedLine(opened["saved"], attributes, "CAM"), SavedLine(held["saved"], attributes, "CAM"));
    EXPECT_EQ(SavedLine(opened["saved"], buttons, "CAM").substr(0, 8), "CAM    1");
    EXPECT_NE(opened["wire"], "") << "the source is still there to send";

    // Video unmapped too: the camera has no input left, and the outputs, the video formats'
    // too (checked against this map, not their own), lose their video crosspoints.
    const std::string preset = "PRESET  ,PST ,1   ,";
    ASSERT_EQ(SavedLine(opened["saved"], "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]", "PRESET")
                  .substr(0, preset.size()),
        preset);
    ASSERT_NE(VideoFormatSections(opened["saved"])[0].find(preset), std::string::npos);
    Unmap(r, 1);
    SaveOverAndOpen(r, "first.confqtp");
    EXPECT_EQ(r.t.app->Config().GetTable(kSectionRouterSrc).GetSize(), 0);
    Parts emptied = SnapshotWithSend(r);
    const std::string unset = "PRESET  ,PST ,    ,";
    EXPECT_EQ(SavedLine(emptied["saved"], "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]", "PRESET")
                  .substr(0, unset.size()),
        unset);
    EXPECT_NE(VideoFormatSections(emptied["saved"])[0].find(unset), std::string::npos);
    EXPECT_EQ(SavedLine(emptied["saved"], sources, ""), "<no line>");
    EXPECT_EQ(SavedLine(emptied["saved"], attributes, "CAM"), "<no line>");
    EXPECT_EQ(SavedLine(emptied["saved"], buttons, "CAM"), "<no line>");
    EXPECT_EQ(emptied["wire"], "") << "an empty source table is not sent";
    EXPECT_EQ(emptied["messages"], "Error: Illegal Configuration, cannot send\n");
}

// The macro section of saved bytes, from its header to the next header.
std::string MacroSection(const std::string& saved)
{
    const size_t at = saved.find("[MACRO_DEFINTIONS_START]");
    return at == std::string::npos ? std::string() : saved.substr(at, saved.find('[', at + 1) - at);
}

struct MacroFormatCase {
    const char* name;
    // The macro format file of the next run; nullptr: none.
    const char* format;
};

// The file's macros name the areas CONTROL and SOURCE_SEL and the functions WAIT, SELECT, DONE
// and HOLD of the first run's format.
const MacroFormatCase kMacroFormats[] = {
    { "NoFormatFile", nullptr },
    { "AreaAndFunctionsGone",
        "[START_CONFIG_FILE]\r\n[FCN]\r\nTYPE=DONE\r\nNAME=End\r\nVALUE=NONE\r\n"
        "STATE=NONE\r\nTEXT8=NONE\r\n[AREA]\r\nTYPE=CONTROL\r\nFCN=DONE\r\n"
        "[END_CONFIG_FILE]\r\n" },
    // WAIT now takes 1 to 5 (the file holds 10), SELECT a number where the file holds a source
    // name, HOLD a choice of texts.
    { "KindsChanged",
        "[START_CONFIG_FILE]\r\n[TEXT]\r\nTYPE=ACTION\r\nSEL=ON\r\nSEL=OFF\r\n[TEXT]\r\nTYPE=SPEED\r\n"
        "SEL=FAST\r\n[FCN]\r\nTYPE=DONE\r\nNAME=End\r\nVALUE=NONE\r\nSTATE=NONE\r\nTEXT8=NONE\r\n"
        "[FCN]\r\nTYPE=WAIT\r\nNAME=Wait\r\nVALUE=NUMBER,1:5\r\nSTATE=NONE\r\nTEXT8=NONE\r\n[FCN]\r\n"
        "TYPE=SELECT\r\nNAME=Select\r\nVALUE=NUMBER\r\nSTATE=NONE\r\nTEXT8=NONE\r\n[FCN]\r\n"
        "TYPE=HOLD\r\nNAME=Hold\r\nVALUE=SPEED\r\nSTATE=NONE\r\nTEXT8=NONE\r\n[AREA]\r\nTYPE=CONTROL\r\n"
        "FCN=DONE\r\nFCN=WAIT\r\nFCN=HOLD\r\n[AREA]\r\nTYPE=SOURCE_SEL\r\nFCN=SELECT\r\n"
        "[END_CONFIG_FILE]\r\n" },
};

void PrintTo(const MacroFormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class DependentMacroFormat : public ::testing::TestWithParam<MacroFormatCase> { };

// The macro format file changes between two runs while the configuration's macros name what the
// first run's format offered: the macro editor shows every statement as it was, its OK passes the
// checks and keeps them, and they are saved and sent as before.
TEST_P(DependentMacroFormat, MacrosKeepWhatTheFormatNoLongerOffers)
{
    CProgramRun r(false, nullptr);
    r.Open("first.confqtp");
    std::string details;
    r.InEditor(F::ID_EDIT_MACROS, [&details](QDialog& dialog) { details = dialogediting::Describe(dialog); });
    Parts first = SnapshotWithSend(r);
    ASSERT_NE(MacroSection(first["saved"]).find("SOURCE_SEL  ,SELECT      ,CAM1"), std::string::npos);
    r.t.WriteProgramFile("kept.confqtp", first["saved"]);

    r.t.NextRun();
    if (GetParam().format)
        r.t.WriteProgramFile("MacroFmt.txt", GetParam().format);
    else
        ASSERT_TRUE(QFile::remove(QString::fromStdString(r.t.ProgramPath("MacroFmt.txt"))));
    ASSERT_TRUE(r.t.Start());
    r.Open("kept.confqtp");
    r.InEditor(F::ID_EDIT_MACROS, [](QDialog& dialog) {
        dialogdriver::Ok(dialog);
        EXPECT_FALSE(dialog.isVisible())
            << dialog.findChild<QLineEdit*>(QStringLiteral("statusLine"))->text().toStdString();
    });
    Parts next = SnapshotWithSend(r);
    EXPECT_EQ(MacroSection(next["saved"]), MacroSection(first["saved"]));
    EXPECT_EQ(next["wire"], first["wire"]);
    // The statements read as they were; only what the cells offer follows the new format.
    const std::string shown = next["editor Macros"];
    for (const char* statement :
        { "[1] [ON] [CONTROL] [WAIT] [10] [] []", "[1] [OFF] [SOURCE_SEL] [SELECT] [CAM1] [PGM] [7]",
            "[2] [ON] [CONTROL] [HOLD] [2000000000] [] []" })
        EXPECT_NE(shown.find(statement), std::string::npos) << statement << "\n" << shown;
}

INSTANTIATE_TEST_SUITE_P(Formats, DependentMacroFormat, ::testing::ValuesIn(kMacroFormats),
    [](const auto& info) { return std::string(info.param.name); });

// Every record line of the saved bytes that holds one of the texts, led by its section header.
std::string LinesNaming(const std::string& saved, const std::vector<std::string>& texts)
{
    std::string lines;
    std::string header;
    size_t at = 0;
    while (at < saved.size()) {
        const size_t end = std::min(saved.find("\r\n", at), saved.size());
        const std::string line = saved.substr(at, end - at);
        if (!line.empty() && (line[0] == '[' || line[0] == '{'))
            header = line;
        else if (std::any_of(texts.begin(), texts.end(),
                     [&line](const std::string& text) { return line.find(text) != std::string::npos; }))
            lines += header + " " + line + "\n";
        at = end + 2;
    }
    return lines;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
    return text;
}

const char* const kCamera = "1,CAM    1,C  1,1,0,T,T, , , , , , , , , , , , , , ";
const std::vector<std::string> kCameraNames = { "CAM    1", "CAMERA 1" };

struct RouterChangeCase {
    const char* name;
    // A line of the router database export, and what it becomes in the next run ("" drops it).
    const char* was;
    const char* becomes;
    // The saved lines that hold one of these texts, in the next run, from those of the first.
    std::vector<std::string> names;
    std::function<std::string(const std::string&)> expected;
};

const RouterChangeCase kRouterChanges[] = {
    // The source, its attributes, key marries and tallies go; its button keeps its place, unnamed.
    { "SourceGone", kCamera, "", kCameraNames, [](const std::string&) { return std::string(); } },
    { "SourceRenamed", kCamera, "1,CAMERA 1,CM 1,1,0,T,T, , , , , , , , , , , , , , ", kCameraNames,
        [](const std::string& first) {
            return Replaced(Replaced(first, "CAM    1", "CAMERA 1"), "C  1", "CM 1");
        } },
    // Only the input on the level the router no longer has goes.
    { "LevelGone", kCamera, "1,CAM    1,C  1,1,0,T, , , , , , , , , , , , , , , ", kCameraNames,
        [](const std::string& first) { return Replaced(first, "C  1,1   ,1   ,", "C  1,1   ,    ,"); } },
    // The output that routed the destination to the video level loses that crosspoint.
    { "DestinationGone", "1,PGM OUT,PGM,1,0,T,T, , , , , , , , , , , , , , ", "", { "PRESET  ,PST " },
        [](const std::string& first) { return Replaced(first, "PST ,1   ,", "PST ,    ,"); } },
};

void PrintTo(const RouterChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DependentRouterDatabase : public ::testing::TestWithParam<RouterChangeCase> { };

// The router database export changes between two runs: the camera that the saved file's records
// name is gone, renamed, or has lost its input on one level, or a destination an output routes
// to is gone. Opening the file in the next run
// follows the change through every table that follows the sources.
TEST_P(DependentRouterDatabase, RecordsFollowTheSourceTheyName)
{
    const RouterChangeCase& c = GetParam();
    CProgramRun r(true, nullptr);
    r.Open("first.confqtp");
    Parts first = SnapshotWithSend(r);
    r.t.WriteProgramFile("kept.confqtp", first["saved"]);
    const std::string named = LinesNaming(first["saved"], c.names);
    ASSERT_NE(named, "");

    std::string database = FixtureBytes("routerdata/sources_tree.txt");
    const size_t at = database.find(c.was);
    ASSERT_NE(at, std::string::npos);
    database.replace(at, std::string(c.was).size() + (c.becomes[0] ? 0 : 1), c.becomes);
    r.t.NextRun();
    r.t.WriteProgramFile("YORBEXPORT.TXT", database);
    ASSERT_TRUE(r.t.Start());
    r.Open("kept.confqtp");
    Parts next = SnapshotWithSend(r);
    EXPECT_EQ(LinesNaming(next["saved"], c.names), c.expected(named));
}

INSTANTIATE_TEST_SUITE_P(Changes, DependentRouterDatabase, ::testing::ValuesIn(kRouterChanges),
    [](const auto& info) { return std::string(info.param.name); });

// Clicks the row of the source named name in the source table editor's grid.
void ClickSource(QDialog& dialog, const std::string& name)
{
    auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid"));
    int row = 0;
    while (row < grid->rowCount() && grid->GetItemBytes(row, CRouterSourcesDlg::kColName) != name)
        ++row;
    ASSERT_LT(row, grid->rowCount()) << name;
    griddriver::ClickCell(grid, row, 0);
}

// Deletes the source named name with the source table editor, taken with OK.
void DeleteSource(CProgramRun& r, const std::string& name)
{
    r.InEditor(F::ID_SOURCE_TABLE, [&name](QDialog& dialog) {
        ClickSource(dialog, name);
        dialogdriver::Button(dialog, "deleteButton")->click();
        griddriver::Flush();
        dialogdriver::Ok(dialog);
    });
    ASSERT_EQ(r.t.app->Config().GetTable(kSectionRouterSrc).FindByName(name), nullptr);
}

// The video formats name sources in their reference signal and button assignments, and keep
// those names when the source table no longer holds the source: looking at every page and
// pressing OK changes nothing, and a page that is disabled keeps its buttons' names.
TEST(DependentSources, VideoFormatsKeepTheSourcesTheSourceTableDropped)
{
    CProgramRun r(false, nullptr);
    r.Open("first.confqtp");
    DeleteSource(r, "VTR1");
    Parts held = SnapshotWithSend(r);
    const std::vector<std::string> formats = VideoFormatSections(held["saved"]);
    ASSERT_EQ(formats.size(), 6u);
    ASSERT_NE(formats[0].find("VTR1    ,V1  ,12,N"), std::string::npos) << formats[0];

    r.InEditor(F::ID_VIDEO_FORMAT, [](QDialog& dialog) {
        dialogediting::Describe(dialog); // shows every page in turn
        dialogdriver::Ok(dialog);
    });
    Parts looked = SnapshotWithSend(r);
    EXPECT_EQ(VideoFormatSections(looked["saved"]), formats);
    EXPECT_EQ(looked["wire"], held["wire"]);

    r.InEditor(F::ID_VIDEO_FORMAT, [](QDialog& dialog) {
        dialog.findChild<QWidget*>(QStringLiteral("formatPage0"))
            ->findChild<QCheckBox*>(QStringLiteral("enableCheck"))
            ->click();
        dialogdriver::Ok(dialog);
    });
    Parts disabled = SnapshotWithSend(r);
    const std::vector<std::string> after = VideoFormatSections(disabled["saved"]);
    ASSERT_EQ(after.size(), 6u);
    EXPECT_NE(after[0].find("ENABLED:       @FALSE"), std::string::npos) << after[0];
    // The name stays; the short name is the source's, and there is none now. The reference
    // signal, which names no source of the table, becomes the empty one that the page showed.
    EXPECT_NE(after[0].find("VTR1    ,    ,01,N"), std::string::npos) << after[0];
    EXPECT_NE(after[0].find("{REF_SIGNAL}\r\n#\r\n        ,    ,    ,"), std::string::npos) << after[0];
    EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()),
        std::vector<std::string>(formats.begin() + 1, formats.end()));
}

// The keypad's device groups come from the source list, and a group stays offered after its last
// source went (until the next document): Panel Keypad Configuration still shows the key's group,
// and its OK keeps the key as it was.
TEST(DependentSources, AKeyKeepsAGroupThatTheSourceListDropped)
{
    CProgramRun r(false, nullptr);
    std::string file = FixtureBytes("config/working/every-section.confqtp");
    const std::string key = "CAM    1,C  1,3";
    file.replace(file.find(key), key.size(), "VTR     ,V   ,5");
    r.t.WriteProgramFile("vtr.confqtp", file);
    r.Open("vtr.confqtp");
    const std::string keypad = "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]";
    ASSERT_EQ(SavedLine(SnapshotWithSend(r)["saved"], keypad, ""), "VTR     ,V   ,5");

    DeleteSource(r, "VTR1");
    EXPECT_TRUE(r.t.Doc().m_keypad.m_pairs.ContainsShort("V"));
    r.InEditor(F::ID_KEYPAD_SETTINGS, [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("group1"))->currentText(), QStringLiteral("V"));
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("digit1"))->currentText(), QStringLiteral("5"));
        dialogdriver::Ok(dialog);
    });
    EXPECT_EQ(r.t.Doc().m_keypad.GetKeyShortName(0), "V");
    EXPECT_EQ(r.t.Doc().m_keypad.GetKeyLongName(0), "VTR");
    EXPECT_EQ(r.t.Doc().m_keypad.GetKeyUnit(0), 5);
    EXPECT_EQ(SavedLine(SnapshotWithSend(r)["saved"], keypad, ""), "VTR     ,V   ,5");
}

// A machine control's interface changed from relays to Ethernet while its functions hold relays
// and optos: OK frees every point, which the other editors then offer; the saved line holds no
// point, and the points stay free when the file is opened again.
TEST(DependentKind, AMachineSwitchedToEthernetGivesUpItsPoints)
{
    CProgramRun r(false, nullptr);
    r.Open("first.confqtp");
    const CRelayTable& relays = r.t.Doc().m_relays;
    for (const int point : { 3, 4 })
        ASSERT_TRUE(relays.IsRelayUsed(point - 1)) << point;
    for (const int point : { 5, 6 })
        ASSERT_TRUE(relays.IsOptoUsed(point - 1)) << point;
    const std::string machines = "[MACHINE_CONTROL_DEFINITIONS_START]";
    const std::string held = SavedLine(SnapshotWithSend(r)["saved"], machines, "VTR1");
    ASSERT_NE(held.find("RELAY   ,        ,        ,05:10   ,3:5     ,4       ,  :6    ,"), std::string::npos)
        << held;

    r.InEditor(F::ID_SOURCE_TABLE, [](QDialog& dialog) {
        ClickSource(dialog, "VTR1");
        dialogdriver::OnNextModal([](QWidget* w) {
            auto& sheet = *static_cast<CPropertySheet*>(w);
            sheet.SetActivePage(2);
            griddriver::Flush();
            dialogdriver::Choose(
                sheet.findChild<QComboBox*>(QStringLiteral("interfaceType")), QStringLiteral("Ethernet"));
            dialogdriver::Ok(sheet);
        });
        dialogdriver::Button(dialog, "propertiesButton")->click();
        griddriver::Flush();
        dialogdriver::Ok(dialog);
    });
    for (const int point : { 3, 4, 5, 6 })
        EXPECT_EQ(relays.GetPoint(point - 1).GetUse(), 0) << point;
    r.InEditor(F::ID_MISC_RELAYS, [](QDialog& dialog) {
        auto* take = dialog.findChild<QComboBox*>(QStringLiteral("takeRelay"));
        const QStringList offered = dialogdriver::DroppedEntries(take); // the list is made as it opens
        EXPECT_TRUE(offered.contains(QStringLiteral("3")) && offered.contains(QStringLiteral("4")))
            << offered.join(QLatin1Char('|')).toStdString();
    });
    const std::string line = SavedLine(SnapshotWithSend(r)["saved"], machines, "VTR1");
    EXPECT_EQ(line.find("3:5"), std::string::npos) << line;
    EXPECT_EQ(line.find("  :6"), std::string::npos) << line;

    SaveOverAndOpen(r, "first.confqtp");
    for (const int point : { 3, 4, 5, 6 })
        EXPECT_EQ(relays.GetPoint(point - 1).GetUse(), 0) << point;
    EXPECT_EQ(SavedLine(SnapshotWithSend(r)["saved"], machines, "VTR1"), line);
}

} // namespace
