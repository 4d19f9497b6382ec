// The sections of a configuration file in every arrangement, opened through the main window and
// retrieved from the switcher: sections in other orders, given twice, empty, missing, unknown,
// cut off by the end tag, and lines between them. What the program then holds is compared, part
// by part (document, archive, menus, panel view, every editor, the saved bytes, the bytes sent),
// with what the same configuration gives in the arrangement the program writes.
#include <QDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/ProgramRun.h"
#include "config/DeviceTallyRec.h"
#include "config/MachCtrlRec.h"
#include "config/MiscRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RelayTable.h"
#include "config/RouterDataFile.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/VideoFormatMiscRec.h"
#include "support/core/Fixture.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/FakeSwitcher.h"

namespace {

using F = CMainFrame;

// A configuration file as the program writes it, cut into its frame and its sections: each
// section is its header block and its lines up to the empty line that ends it.
class SectionedFile {
public:
    explicit SectionedFile(const std::string& bytes)
    {
        std::vector<std::string> lines;
        for (size_t at = 0; at < bytes.size();) {
            const size_t end = bytes.find('\n', at);
            const size_t next = end == std::string::npos ? bytes.size() : end + 1;
            lines.push_back(bytes.substr(at, next - at));
            at = next;
        }
        size_t i = 0;
        for (; i < lines.size() && !IsSectionStart(lines, i); ++i)
            head += lines[i];
        while (i < lines.size() && IsSectionStart(lines, i)) {
            Section section { Header(lines[i + 1]), {} };
            do
                section.text += lines[i++];
            while (i < lines.size() && !IsSectionStart(lines, i) && !IsTail(lines, i));
            sections.push_back(section);
        }
        for (; i < lines.size(); ++i)
            tail += lines[i];
    }

    std::string Bytes() const
    {
        std::string out = head;
        for (const Section& s : sections)
            out += s.text;
        return out + tail;
    }

    int IndexOf(const std::string& header) const
    {
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].header == header)
                return int(i);
        ADD_FAILURE() << "no section " << header;
        return -1;
    }
    std::string Text(const std::string& header) const { return sections[size_t(IndexOf(header))].text; }
    void Remove(const std::string& header) { sections.erase(sections.begin() + IndexOf(header)); }
    // Moves the section to place i of the sections that stay.
    void Move(const std::string& header, size_t i)
    {
        const Section s = sections[size_t(IndexOf(header))];
        Remove(header);
        sections.insert(sections.begin() + long(std::min(i, sections.size())), s);
    }

    struct Section {
        std::string header;
        std::string text;
    };
    std::string head;
    std::vector<Section> sections;
    std::string tail;

private:
    static std::string Header(const std::string& line) { return line.substr(0, line.find_first_of("\r\n")); }
    static bool IsSectionStart(const std::vector<std::string>& lines, size_t i)
    {
        return i + 1 < lines.size() && Header(lines[i]) == "#" && lines[i + 1][0] == '['
            && Header(lines[i + 1]) != "[END_CONFIG_FILE]";
    }
    static bool IsTail(const std::vector<std::string>& lines, size_t i)
    {
        return i + 1 < lines.size() && Header(lines[i]).empty()
            && Header(lines[i + 1]) == "[END_CONFIG_FILE]";
    }
};

// The file that fills every section, as the program saves it once it has read it.
std::string SavedEverySectionFile(bool routerDatabase)
{
    CProgramRun r(routerDatabase, nullptr);
    r.Open("first.confqtp");
    r.t.files.Answer(r.t.ProgramPath("saved.confqtp"));
    r.Trigger(F::ID_FILE_SAVE_AS_CONFIG);
    return r.t.ReadProgramFile("saved.confqtp");
}

// Has the run take bytes as a configuration file: with File Open, or retrieved from its switcher
// (which the run then has as its first target; nothing the retrieval sent is kept).
void Take(CProgramRun& r, const std::string& bytes, bool retrieve)
{
    if (retrieve) {
        CSwitcherScript holding;
        holding.configuration = bytes;
        r.switcher.Queue(holding);
        r.t.Doc().SetTarget1("127.0.0.1", r.switcher.Port());
        r.Trigger(F::ID_RETRIEVE_CONFIG);
        r.switcher.ClearReceived();
    } else {
        r.t.WriteProgramFile("arranged.confqtp", bytes);
        r.Open("arranged.confqtp");
    }
}

// Everything a fresh run of the program shows and holds once it has taken bytes, with File Open
// or retrieved from the switcher, and then sent them back to the switcher (the bytes sent are
// part of it). Either way the run ends with the same first target, so that the menus and the
// document are alike.
std::map<std::string, std::string> AfterTaking(const std::string& bytes, bool routerDatabase, bool retrieve)
{
    CProgramRun r(routerDatabase, nullptr);
    Take(r, bytes, retrieve);
    // Taking the file reset the document, the target's port with it.
    r.t.Doc().SetTarget1("127.0.0.1", r.switcher.Port());
    r.Trigger(F::ID_SEND_CONFIG);
    // Each run has a switcher of its own, on a port of its own.
    r.t.Doc().SetTarget1("127.0.0.1", CDorvanteDoc::kDefaultPort1);
    std::map<std::string, std::string> parts = r.Snapshot();
    EXPECT_EQ(parts.count("wire"), 1u) << "nothing sent";
    return parts;
}

// Every section in the opposite order but the two whose lines share a serial port in the file:
// the line read last owns it, so they keep the order the program writes them in.
void ReversedKeepingPortSharersInOrder(SectionedFile& f)
{
    std::reverse(f.sections.begin(), f.sections.end());
    const int router = f.IndexOf("[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]");
    const int panels = f.IndexOf("[CONTROL_PANEL_TYPE_DEFINITIONS_START]");
    if (router > panels)
        std::swap(f.sections[size_t(router)], f.sections[size_t(panels)]);
}

// The debug, flash version and log-file target sections elsewhere: first, last and in between.
void SmallSectionsElsewhere(SectionedFile& f)
{
    f.Move("[DEBUG_CONTROL_START]", 0);
    f.Move("[FLASH_VERSION_DATA_START]", f.sections.size());
    f.Move("[LOGFILE_TARGET_DEFINITIONS_START]", f.sections.size() / 2);
}

// Each video-format section with its brace subsections in the opposite order.
void VideoSubsectionsReversed(SectionedFile& f)
{
    for (SectionedFile::Section& s : f.sections) {
        if (s.header.rfind("[QT730_VIDEO_FORMAT_", 0) != 0)
            continue;
        std::vector<std::string> parts;
        size_t at = s.text.find("#\r\n{");
        const std::string lead = s.text.substr(0, at);
        while (at != std::string::npos) {
            const size_t next = s.text.find("#\r\n{", at + 1);
            parts.push_back(s.text.substr(at, next == std::string::npos ? std::string::npos : next - at));
            at = next;
        }
        // The section's own closing empty line stays last.
        parts.back().erase(parts.back().size() - 2);
        std::reverse(parts.begin(), parts.end());
        s.text = lead;
        for (const std::string& part : parts)
            s.text += part;
        s.text += "\r\n";
    }
}

struct OrderCase {
    const char* name;
    std::function<void(SectionedFile&)> arrange;
    bool routerDatabase;
    bool retrieve;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

const OrderCase kOrders[] = {
    { "Reversed", ReversedKeepingPortSharersInOrder, false, false },
    { "ReversedWithARouterDatabase", ReversedKeepingPortSharersInOrder, true, false },
    { "ReversedRetrieved", ReversedKeepingPortSharersInOrder, false, true },
    { "SmallSectionsElsewhere", SmallSectionsElsewhere, false, false },
    { "VideoSubsectionsReversed", VideoSubsectionsReversed, false, false },
    { "VideoSubsectionsReversedRetrievedWithARouterDatabase", VideoSubsectionsReversed, true, true },
};

} // namespace

// A file the program saved, its sections (or a video format's subsections) rearranged: every
// section is read on its own and everything that ties them together runs once the file is read,
// so the program holds the same configuration as from the saved file, opened or retrieved. (The
// router source definitions come after the sections that name sources, the machine control,
// tallies, miscellaneous relays and GPI in the other order, the serial devices before the control
// panels, the keypad before the sources that fill its groups, the audio sections before the
// sections of their levels.)
class SectionOrder : public ::testing::TestWithParam<OrderCase> { };

TEST_P(SectionOrder, ReadsBackToTheSavedConfiguration)
{
    const OrderCase& c = GetParam();
    const std::string saved = SavedEverySectionFile(c.routerDatabase);
    SectionedFile arranged(saved);
    c.arrange(arranged);
    ASSERT_NE(arranged.Bytes(), saved);
    ExpectSameParts(AfterTaking(arranged.Bytes(), c.routerDatabase, c.retrieve),
        AfterTaking(saved, c.routerDatabase, false), "arranged", "saved");
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionOrder, ::testing::ValuesIn(kOrders),
    [](const auto& info) { return std::string(info.param.name); });

// A serial port that lines of two sections name: the line read last owns it and its settings are
// that line's, in whichever order the sections come.
TEST(SectionOrderScenario, TheLineReadLastOwnsASharedPort)
{
    SectionedFile f(FixtureBytes("config/working/every-section.confqtp"));
    for (const bool panelsFirst : { false, true }) {
        if (panelsFirst)
            f.Move("[CONTROL_PANEL_TYPE_DEFINITIONS_START]", 0);
        CProgramRun r(false, nullptr);
        r.t.WriteProgramFile("arranged.confqtp", f.Bytes());
        r.Open("arranged.confqtp");
        const CSerialPortTable& ports = r.t.Doc().m_serialPorts;
        EXPECT_EQ(ports.GetOwner(0), panelsFirst ? "VLM_RQLS" : "ZQTR_PANEL");
        EXPECT_EQ(ports.GetBaudText(0), panelsFirst ? "31250" : "2400");
        EXPECT_EQ(ports.GetParityKeyword(0), panelsFirst ? "MARK" : "ODD");
    }
}

namespace {

// A section that the file gives twice, next to each other or apart (the first copy then leads the
// file): the second copy replaces what the first read, and with the first copy's records go the
// relay and opto points, serial ports and keypad keys they took, so the program holds what the
// file with only the second copy gives.
struct TwiceCase {
    const char* name;
    const char* header;
    // The lines of the first occurrence; none: the same lines as the second.
    const char* firstLines;
    bool adjacent;
};

const TwiceCase kTwice[] = {
    { "MachineControlApart", "[MACHINE_CONTROL_DEFINITIONS_START]",
        "VTRX    ,VX  ,VTR     ,RELAY   ,        ,        ,00:00   ,15:16   ,17      ,        ,        ,     "
        "   ,        ,        ,        ,        ,        \r\n",
        false },
    { "MachineControlSame", "[MACHINE_CONTROL_DEFINITIONS_START]", nullptr, true },
    { "TallyApart", "[DEVICE_TALLY_DEFINITONS_START]",
        "CAMX    ,15      ,LATCH   ,        ,        ,        \r\n", false },
    { "MiscRelaysSame", "[MISC_RELAY_DEFINITONS_START]", nullptr, false },
    { "GPIAdjacent", "[GPI_DEFINITIONS_START]", "16  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   \r\n",
        true },
    { "ControlPanelsApart", "[CONTROL_PANEL_TYPE_DEFINITIONS_START]",
        "ZQTR_PANEL     ,PORT_04 ,9600    ,7       ,EVEN    ,2       ,ENABLE  ,DISABLE \r\n", false },
    { "RouterSerialAdjacent", "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]",
        "VLM_RQLS       ,PORT_04 ,9600    ,7       ,EVEN    ,2       ,ENABLE  ,DISABLE \r\n", true },
    { "SerialDevicesApart", "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]",
        "FLAREQ 1,PORT_04 ,9600    ,7       ,EVEN    ,2       ,ENABLE  ,DISABLE \r\n", false },
    { "KeypadApart", "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]",
        "SAT     ,SAT ,1\r\nVTR     ,VT  ,2\r\nCAM     ,CM  ,4\r\n", false },
    { "SourcesApart", "[ROUTER_SOURCE_DEFINITIONS_START]",
        "OLD1    ,O1  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,-1  "
        ",-1  \r\n",
        false },
    { "MiscAdjacent", "[MISC_START]", "AUDIO_CHANNELS:@0001\r\n", true },
    { "FlashApart", "[FLASH_VERSION_DATA_START]", "SYSTEM_MODEL:  @OTHER\r\n", false },
    { "DebugSame", "[DEBUG_CONTROL_START]", nullptr, false },
    // Neither the defaults a read completes nor the level mapping's one record come twice.
    { "PrimaryOutputsApart", "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
        "PROGRAM ,PGM ,5   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \r\n"
        "EXTRA   ,EX  ,6   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \r\n",
        false },
    { "LevelMapAdjacent", "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
        "0003,0002,0001,0000,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015\r\n"
        "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015\r\n",
        true },
    { "MonitorTextApart", "[MONITOR_TEXT_DEFINTIONS_START]",
        "SYSNAME   ,NO  ,   2,   1,   5,RED         ,BLACK       ,NO\r\n", false },
    { "AudioOnlySourcesSame", "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]", nullptr, false },
};

void PrintTo(const TwiceCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class SectionTwice : public ::testing::TestWithParam<TwiceCase> { };

TEST_P(SectionTwice, TheSecondIsWhatStays)
{
    const TwiceCase& c = GetParam();
    const std::string saved = SavedEverySectionFile(false);
    SectionedFile twice(saved);
    const int at = twice.IndexOf(c.header);
    SectionedFile::Section first = twice.sections[size_t(at)];
    if (c.firstLines)
        first.text = "#\r\n" + std::string(c.header) + "\r\n#\r\n" + c.firstLines + "\r\n";
    twice.sections.insert(twice.sections.begin() + (c.adjacent ? at : 0), first);
    ExpectSameParts(
        AfterTaking(twice.Bytes(), false, false), AfterTaking(saved, false, false), "twice", "once");
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionTwice, ::testing::ValuesIn(kTwice),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A file without some sections, opened after the file that fills every section: each section it
// lacks keeps the records the previous document held, and with them what they hold in the
// document (relays, optos, serial ports with their settings, keypad keys), as though the file
// ended with those sections in the order the program writes them (listed so here); where the file
// itself took a point, the file keeps it.
struct MissingCase {
    const char* name;
    std::vector<std::string> missing;
    // Changes the file's other sections before it is opened.
    std::function<void(SectionedFile&)> change;
    // The file lacking them is retrieved from the switcher instead.
    bool retrieve = false;
    // A kept line loses its point to the file and is rejected: it is reported, but the question
    // whether to keep what the file gave is not asked for it.
    bool keptLineRejected = false;
};

void PrintTo(const MissingCase& c, std::ostream* os)
{
    *os << c.name;
}

// The device tally section with relay 3, which the machine control of the first file holds.
void TallyTakesRelayThree(SectionedFile& f)
{
    const int at = f.IndexOf("[DEVICE_TALLY_DEFINITONS_START]");
    std::string& text = f.sections[size_t(at)].text;
    text.replace(text.find("21      "), 8, "3       ");
}

// The machine control section with opto 11, which the GPI section of the first file holds.
void MachineControlTakesOptoEleven(SectionedFile& f)
{
    std::string& text = f.sections[size_t(f.IndexOf("[MACHINE_CONTROL_DEFINITIONS_START]"))].text;
    text.replace(text.find("  :6    "), 8, "  :11   ");
}

const MissingCase kMissing[] = {
    { "MachineControl", { "[MACHINE_CONTROL_DEFINITIONS_START]" }, {} },
    { "MachineControlWithARelayTheFileTakes", { "[MACHINE_CONTROL_DEFINITIONS_START]" },
        TallyTakesRelayThree },
    { "TallyMiscRelaysAndGPI",
        { "[DEVICE_TALLY_DEFINITONS_START]", "[MISC_RELAY_DEFINITONS_START]", "[GPI_DEFINITIONS_START]" },
        {} },
    { "ControlPanelsAndRouterSerial",
        { "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]", "[CONTROL_PANEL_TYPE_DEFINITIONS_START]" }, {} },
    { "SerialDevices", { "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]" }, {} },
    { "GPIWithAnOptoTheFileTakes", { "[GPI_DEFINITIONS_START]" }, MachineControlTakesOptoEleven, false,
        true },
    { "Keypad", { "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]" }, {} },
    { "KeypadAndControlPanelsRetrieved",
        { "[CONTROL_PANEL_TYPE_DEFINITIONS_START]", "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]" }, {}, true },
    { "SourcesAndTheirDependents",
        { "[ROUTER_SOURCE_DEFINITIONS_START]", "[ROUTER_SOURCE_ATTRIBUTES_START]",
            "[KEY_MARRY_SOURCE_DEFINITIONS_START]" },
        {} },
};

} // namespace

class MissingSection : public ::testing::TestWithParam<MissingCase> { };

TEST_P(MissingSection, KeepsThePreviousDocumentsRecordsWithWhatTheyHold)
{
    const MissingCase& c = GetParam();
    SectionedFile lacking(SavedEverySectionFile(false));
    if (c.change)
        c.change(lacking);
    SectionedFile endingWithThem = lacking;
    for (const std::string& header : c.missing) {
        lacking.Remove(header);
        endingWithThem.Move(header, endingWithThem.sections.size());
    }
    // Both after the first file, so that both keep its source index section, which no file the
    // program writes holds. Both end with the switcher's address as their first target.
    const auto afterFirst = [](const std::string& bytes, bool retrieve) {
        CProgramRun r(false, nullptr);
        r.Open("first.confqtp");
        Take(r, bytes, retrieve);
        r.t.Doc().SetTarget1("127.0.0.1", CDorvanteDoc::kDefaultPort1);
        return r.Snapshot();
    };
    std::map<std::string, std::string> ending = afterFirst(endingWithThem.Bytes(), false);
    if (c.keptLineRejected) {
        std::string& messages = ending["messages"];
        const size_t question = messages.find("An error occurred while reading");
        ASSERT_NE(question, std::string::npos);
        messages.erase(question);
    }
    ExpectSameParts(afterFirst(lacking.Bytes(), c.retrieve), ending, "lacking them", "ending with them");
}

INSTANTIATE_TEST_SUITE_P(Sections, MissingSection, ::testing::ValuesIn(kMissing),
    [](const auto& info) { return std::string(info.param.name); });

// A file without some sections, opened first thing: those sections keep the defaults that the
// program starts with, the router serial record's (which has no port) and the standard monitor
// texts, debug groups, EAS displays and audio modes, as a file ending with them would give.
TEST(SectionOrderScenario, MissingSectionsKeepTheStartUpDefaults)
{
    const std::vector<std::string> missing
        = { "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]", "[AUDIO_SOURCE_MODE_DEFINITIONS_START]",
              "[AUDIO_MONITOR_MODE_DEFINITIONS_START]", "[MONITOR_TEXT_DEFINTIONS_START]",
              "[EAS_DISPLAY_CONFIG_DEFINITIONS_START]", "[DEBUG_CONTROL_START]" };
    std::string defaults;
    {
        CProgramRun r(false, nullptr);
        r.t.files.Answer(r.t.ProgramPath("defaults.confqtp"));
        r.Trigger(F::ID_FILE_SAVE_AS_CONFIG);
        defaults = r.t.ReadProgramFile("defaults.confqtp");
    }
    // The system name's length of 40 is fitted to its column (31) only as it is written.
    const std::string fitted = "SYSNAME   ,YES ,   1,  10,  31,";
    ASSERT_NE(defaults.find(fitted), std::string::npos);
    defaults.replace(defaults.find(fitted), fitted.size(), "SYSNAME   ,YES ,   1,  10,  40,");
    SectionedFile lacking(SavedEverySectionFile(false));
    SectionedFile endingWithDefaults = lacking;
    for (const std::string& header : missing) {
        lacking.Remove(header);
        endingWithDefaults.Remove(header);
        endingWithDefaults.sections.push_back({ header, SectionedFile(defaults).Text(header) });
    }
    // The archive is left out: a default monitor text carries no record name, one read from a
    // line its item keyword.
    std::map<std::string, std::string> held = AfterTaking(lacking.Bytes(), false, false);
    std::map<std::string, std::string> read = AfterTaking(endingWithDefaults.Bytes(), false, false);
    held.erase("archive");
    read.erase("archive");
    ExpectSameParts(held, read, "lacking them", "ending with the defaults");
}

namespace {

std::string SectionBlock(const std::string& header, const std::string& lines = "")
{
    return "#\r\n" + header + "\r\n#\r\n" + lines + "\r\n";
}

// Empties the body of the section, as a file with the header directly followed by the next one.
void Empty(SectionedFile& f, const std::string& header)
{
    f.sections[size_t(f.IndexOf(header))].text = SectionBlock(header);
}

void Insert(SectionedFile& f, const std::string& before, const std::string& text)
{
    const int at = f.IndexOf(before);
    f.sections.insert(f.sections.begin() + at, SectionedFile::Section { "", text });
}

// An arrangement of the saved file and a file that means the same by the reading rules, each
// opened with File Open after the file that fills every section (so that what a file does not read
// stays as that file left it).
struct ArrangementCase {
    const char* name;
    std::function<std::string(SectionedFile)> arranged;
    std::function<std::string(SectionedFile)> sameMeaning;
    // The messages the arranged file gives on top of those of the other.
    std::vector<std::string> messages;
};

void PrintTo(const ArrangementCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const kEmptied[]
    = { "[MONITOR_TEXT_DEFINTIONS_START]", "[DEBUG_CONTROL_START]", "[EAS_DISPLAY_CONFIG_DEFINITIONS_START]",
          "[AUDIO_SOURCE_MODE_DEFINITIONS_START]", "[MISC_START]", "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
          "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]", "[QT730_VIDEO_FORMAT_HD720P]",
          "[MACHINE_CONTROL_DEFINITIONS_START]", "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]" };

const ArrangementCase kArrangements[] = {
    { "UnknownSectionsBetweenKnownOnes",
        [](SectionedFile f) {
            Insert(f, "[MISC_START]",
                SectionBlock(
                    "[UNKNOWN_SECTION_START]", "CAM9    ,C9  ,1   \r\n{MISC}\r\nENABLED:       @TRUE\r\n"));
            Insert(f, "[MACHINE_CONTROL_DEFINITIONS_START]",
                SectionBlock("[machine_control_definitions_start]", "garbage line\r\n"));
            Insert(f, "[QT730_VIDEO_FORMAT_SD525]",
                SectionBlock("[QT730_VIDEO_FORMAT_UHD]", "{MISC}\r\n#\r\nENABLED: @TRUE\r\n"));
            return f.Bytes();
        },
        [](SectionedFile f) { return f.Bytes(); }, {} },
    { "CommentsAndBlankLinesBetweenSections",
        [](SectionedFile f) {
            Insert(f, "[MISC_START]", "# a comment\r\n\r\n   \r\n\t\r\n");
            Insert(f, "[QT730_VIDEO_FORMAT_HD1080I_50]", "#\r\n#\r\n\r\n");
            return f.Bytes();
        },
        [](SectionedFile f) { return f.Bytes(); }, {} },
    { "ALineBetweenSectionsBelongsToTheOneBefore",
        [](SectionedFile f) {
            Insert(f, "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]", "NOT_A_KEYWORD:@1\r\n");
            return f.Bytes();
        },
        [](SectionedFile f) { return f.Bytes(); },
        { "Error parsing configuration file.\nSection: [MISC_START]\nLine: NOT_A_KEYWORD:@1\r",
            "An error occurred while reading <dir>/arranged.confqtp.\nDo you want to continue?" } },
    // After a video format the line belongs to its last subsection, whose bad lines are reported
    // one by one without the question about the whole file.
    { "ALineAfterAVideoFormatBelongsToItsLastSubsection",
        [](SectionedFile f) {
            Insert(f, "[QT730_VIDEO_FORMAT_HD1080I_50]", "stray line\r\n");
            return f.Bytes();
        },
        [](SectionedFile f) { return f.Bytes(); },
        { "Error parsing configuration file.\nSection: {BUTTON_ASSIGNMENTS}\nLine: stray line\r" } },
    { "ABraceLineBetweenLineSectionsIsSkippedWithItsLines",
        [](SectionedFile f) {
            Insert(f, "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
                "{OUTPUTS}\r\nPROGRAM ,PGM ,5   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "
                ",    ,    ,  "
                "  \r\nnot a line of anything\r\n");
            return f.Bytes();
        },
        [](SectionedFile f) { return f.Bytes(); }, {} },
    { "HeadersWithTrailingBlanks",
        [](SectionedFile f) {
            for (SectionedFile::Section& s : f.sections)
                s.text.replace(s.text.find(s.header) + s.header.size(), 0, "  \t ");
            return f.Bytes();
        },
        [](SectionedFile f) { return f.Bytes(); }, {} },
    { "TheEndTagInsideAVideoFormat",
        [](SectionedFile f) {
            std::string& text = f.sections[size_t(f.IndexOf("[QT730_VIDEO_FORMAT_HD720P]"))].text;
            text.insert(text.find("#\r\n{REF_SIGNAL}"), "[END_CONFIG_FILE]\r\n");
            return f.Bytes();
        },
        // The format takes the subsections before the end tag and the defaults for the rest.
        [](SectionedFile f) {
            const int at = f.IndexOf("[QT730_VIDEO_FORMAT_HD720P]");
            std::string& text = f.sections[size_t(at)].text;
            text.erase(text.find("#\r\n{REF_SIGNAL}"));
            f.sections.erase(f.sections.begin() + at + 1, f.sections.end());
            return f.Bytes();
        },
        {} },
    { "EmptySections",
        [](SectionedFile f) {
            for (const char* header : kEmptied)
                Empty(f, header);
            return f.Bytes();
        },
        // What the program writes for them: the defaults a read completes, else no lines.
        [](SectionedFile f) {
            for (const char* header : kEmptied)
                Empty(f, header);
            CProgramRun r(false, nullptr);
            r.t.WriteProgramFile("arranged.confqtp", f.Bytes());
            r.Open("arranged.confqtp");
            r.t.files.Answer(r.t.ProgramPath("saved.confqtp"));
            r.Trigger(F::ID_FILE_SAVE_AS_CONFIG);
            return r.t.ReadProgramFile("saved.confqtp");
        },
        {} },
    { "AHeaderWithNothingAfterItEndsTheFile",
        [](SectionedFile f) {
            f.Remove("[DEBUG_CONTROL_START]");
            f.tail.clear();
            return f.Bytes() + "[DEBUG_CONTROL_START]";
        },
        [](SectionedFile f) {
            Empty(f, "[DEBUG_CONTROL_START]");
            return f.Bytes();
        },
        {} },
    { "TheEndTagInTheMiddle",
        [](SectionedFile f) {
            Insert(f, "[MACHINE_CONTROL_DEFINITIONS_START]", "[END_CONFIG_FILE]\r\n");
            // After the end tag nothing is read, even what would be a bad line.
            Insert(f, "[DEVICE_TALLY_DEFINITONS_START]", "bad line\r\n");
            return f.Bytes();
        },
        [](SectionedFile f) {
            f.sections.erase(
                f.sections.begin() + f.IndexOf("[MACHINE_CONTROL_DEFINITIONS_START]"), f.sections.end());
            return f.Bytes();
        },
        {} },
};

std::map<std::string, std::string> AfterTheFirstFile(const std::string& bytes)
{
    CProgramRun r(false, nullptr);
    r.t.WriteProgramFile("arranged.confqtp", bytes);
    r.Open("first.confqtp");
    r.t.messages.Clear();
    r.Open("arranged.confqtp");
    std::map<std::string, std::string> parts = r.Snapshot();
    std::string& messages = parts["messages"];
    for (size_t at; (at = messages.find(r.t.programDir)) != std::string::npos;)
        messages.replace(at, r.t.programDir.size(), "<dir>");
    return parts;
}

} // namespace

class SectionArrangement : public ::testing::TestWithParam<ArrangementCase> { };

TEST_P(SectionArrangement, MeansWhatTheReadingRulesSay)
{
    const ArrangementCase& c = GetParam();
    const SectionedFile saved(SavedEverySectionFile(false));
    std::map<std::string, std::string> arranged = AfterTheFirstFile(c.arranged(saved));
    std::map<std::string, std::string> same = AfterTheFirstFile(c.sameMeaning(saved));
    std::string expected;
    for (const std::string& text : c.messages)
        expected += text + "\n";
    EXPECT_EQ(arranged["messages"], expected + same["messages"]);
    arranged.erase("messages");
    same.erase("messages");
    ExpectSameParts(arranged, same, "arranged", "same meaning");
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionArrangement, ::testing::ValuesIn(kArrangements),
    [](const auto& info) { return std::string(info.param.name); });

// Empty sections, and the last header with nothing after it: the tables are empty after the read
// but for what a read completes (the miscellaneous and flash keywords, the primary outputs, one
// level mapping, one video format), and every editor opens on them.
TEST(SectionOrderScenario, EmptySectionsHoldWhatAReadCompletes)
{
    SectionedFile f(SavedEverySectionFile(false));
    for (const char* header : kEmptied)
        Empty(f, header);
    f.Remove("[FLASH_VERSION_DATA_START]");
    f.tail.clear();
    CProgramRun r(false, nullptr);
    r.t.WriteProgramFile("arranged.confqtp", f.Bytes() + "[FLASH_VERSION_DATA_START]");
    r.Open("first.confqtp");
    r.Open("arranged.confqtp");
    const CSystemConfigFile& config = r.t.app->Config();
    for (const int id : { kSectionMonitorText, kSectionDebugControl, kSectionEASDisplayConfig,
             kSectionAudioSrcMode, kSectionMachCtrl, kSectionPanelKeypadButton })
        EXPECT_EQ(config.GetTable(id).GetSize(), 0) << id;
    ASSERT_EQ(config.GetTable(kSectionMisc).GetSize(), 27);
    EXPECT_EQ(config.GetRecordAs<CMiscRec>(kSectionMisc, 0)->GetValue(), "000F");
    EXPECT_EQ(config.GetTable(kSectionFlashVersionData).GetSize(), 5);
    ASSERT_EQ(config.GetTable(kSectionPrimaryOutput).GetSize(), 13);
    EXPECT_EQ(config.GetRecordAs<CRouterPrimaryOutputRec>(kSectionPrimaryOutput, 0)->GetLevelText(0), "");
    ASSERT_EQ(config.GetTable(kSectionRouterLogicalToPhysical).GetSize(), 1);
    EXPECT_EQ(config.GetRecordAs<CRouterLogicalToPhysicalRec>(kSectionRouterLogicalToPhysical, 0)
                  ->GetPhysicalLevel(7),
        7);
    ASSERT_EQ(config.GetTable(kSectionVideoFormatHD720P).GetSize(), 1);
    const auto* format = config.GetRecordAs<CQT730VideoFormatRec>(kSectionVideoFormatHD720P, 0);
    EXPECT_FALSE(format->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    EXPECT_EQ(format->m_outputs.GetSize(), 13);
    // Without flash records the relay type follows the optos in use: GPI holds two.
    EXPECT_EQ(r.t.Doc().m_relays.GetHardwareType(), CRelayTable::kTypeRelaysOptos);
    // Every editor opens on the empty tables, and what is saved reads back to the same file.
    const std::map<std::string, std::string> held = r.Snapshot();
    EXPECT_EQ(held.count("messages"), 0u);
    EXPECT_EQ(AfterTheFirstFile(held.at("saved")).at("saved"), held.at("saved"));
}

// A video format given twice: the table holds both records and the video-format sheet edits the
// first. The file written holds each under a header of its own, so that it reads back to the same
// two records, the first of which counts, and what the sheet shows stays.
TEST(SectionOrderScenario, AVideoFormatGivenTwiceKeepsBothAndTheSheetEditsTheFirst)
{
    SectionedFile f(SavedEverySectionFile(false));
    const std::string header = "[QT730_VIDEO_FORMAT_HD1080I]";
    const std::string second = f.Text(header);
    std::string first = second;
    first.replace(first.find("@TRUE"), 5, "@FALSE");
    first.replace(first.find("CAM   1 ,C  1"), 13, "CAM   9 ,C  9");
    f.sections.insert(f.sections.begin(), SectionedFile::Section { header, first });
    CProgramRun r(false, nullptr);
    r.t.WriteProgramFile("arranged.confqtp", f.Bytes());
    r.Open("arranged.confqtp");
    EXPECT_EQ(r.t.app->Config().GetTable(kSectionVideoFormatHD1080I).GetSize(), 2);
    r.InEditor(F::ID_VIDEO_FORMAT, [](QDialog& dialog) {
        const std::string shown = dialogediting::Describe(dialog);
        const std::string firstPage = shown.substr(0, shown.find("page 1"));
        EXPECT_NE(firstPage.find("enableCheck Enable unchecked"), std::string::npos);
        EXPECT_NE(firstPage.find("[CAM   9]"), std::string::npos);
        EXPECT_EQ(shown.find("[CAM   1]"), std::string::npos);
    });
    const std::map<std::string, std::string> held = r.Snapshot();
    const SectionedFile saved(held.at("saved"));
    std::vector<std::string> written;
    for (const SectionedFile::Section& s : saved.sections)
        if (s.header == header)
            written.push_back(s.text);
    EXPECT_EQ(written, std::vector<std::string>({ first, second }));
    const std::map<std::string, std::string> readBack = AfterTaking(held.at("saved"), false, false);
    EXPECT_EQ(readBack.at("editor VideoFormat"), held.at("editor VideoFormat"));
    EXPECT_EQ(readBack.at("saved"), held.at("saved"));
}

namespace {

// A router database export cut into its lines, for its sections to be rearranged: a section is
// its header line and the lines up to the next header.
struct ExportSections {
    std::string head;
    std::vector<std::pair<std::string, std::string>> sections;
    std::string tail;

    explicit ExportSections(const std::string& bytes)
    {
        std::istringstream in(bytes);
        bool started = false;
        for (std::string line; std::getline(in, line);) {
            line += "\n";
            if (!started || (sections.empty() && line[0] != '[')) {
                head += line;
                started = started || line.rfind("[DATASTORE]", 0) == 0;
            } else if (line.rfind("[END_INI]", 0) == 0 || !tail.empty()) {
                tail += line;
            } else if (line[0] == '[') {
                sections.emplace_back(line.substr(0, line.find(']') + 1), line);
            } else {
                sections.back().second += line;
            }
        }
    }
    std::string Bytes() const
    {
        std::string out = head;
        for (const auto& [header, text] : sections)
            out += text;
        return out + tail;
    }
    size_t IndexOf(const std::string& header) const
    {
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].first == header)
                return i;
        ADD_FAILURE() << "no section " << header;
        return 0;
    }
};

struct ExportCase {
    const char* name;
    std::function<std::string(ExportSections)> arranged;
    std::function<std::string(ExportSections)> sameMeaning;
};

void PrintTo(const ExportCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string AsIs(const ExportSections& e)
{
    return e.Bytes();
}

const char* const kOtherSources = "[PHYS_SRC_TABLE]\n1,CAM    9,C  9,1,0,T,T, , , , , , , , , , , , , , \n";

const ExportCase kExports[] = {
    { "Reversed",
        [](ExportSections e) {
            std::reverse(e.sections.begin(), e.sections.end());
            return e.Bytes();
        },
        AsIs },
    { "SourcesGivenTwice",
        [](ExportSections e) {
            e.sections.insert(e.sections.begin(), { "[PHYS_SRC_TABLE]", kOtherSources });
            e.sections.emplace_back("[REVISION]", "[REVISION]\n3\n");
            e.sections.emplace_back("[REVISION]", "[REVISION]\n7\n");
            return e.Bytes();
        },
        AsIs },
    { "UnknownSectionsAndTheEndTagInTheMiddle",
        [](ExportSections e) {
            e.sections.insert(e.sections.begin() + 1, { "[SALVO_TABLE]", "[SALVO_TABLE]\n1,2,3\n{x}\n" });
            e.sections.emplace_back("[END_INI]", "[END_INI]\n");
            e.sections.emplace_back("[PHYS_SRC_TABLE]", kOtherSources);
            return e.Bytes();
        },
        AsIs },
    { "WithoutTheLevelTable",
        [](ExportSections e) {
            e.sections.erase(e.sections.begin() + long(e.IndexOf("[LEVEL_TABLE]")));
            return e.Bytes();
        },
        [](ExportSections e) {
            e.sections[e.IndexOf("[LEVEL_TABLE]")].second = "[LEVEL_TABLE]\n";
            return e.Bytes();
        } },
};

} // namespace

// A router database export with its sections rearranged, given twice, unknown, cut off by the
// end tag or missing: every read starts from empty tables, a section given twice counts once as
// its second copy, and the default levels fill in what the export lacks. With the export held,
// the file that fills every section is opened, the export verified (its revision and router name
// are the second copy's and the first controller's), and everything compared
// with the same steps on an export that means the same.
class RouterExportArrangement : public ::testing::TestWithParam<ExportCase> { };

TEST_P(RouterExportArrangement, MeansWhatTheReadingRulesSay)
{
    const ExportCase& c = GetParam();
    const ExportSections original(FixtureBytes("routerdata/sources_tree.txt"));
    const auto withExport = [](const std::string& bytes) {
        CProgramRun r(false, nullptr);
        const std::string path = r.t.WriteProgramFile("export.txt", bytes);
        r.t.app->SetRouterConfigPath(path);
        EXPECT_TRUE(r.t.app->LoadRouterConfig(path, ""));
        EXPECT_EQ(r.t.app->GetRouterData()->GetRevision(), 7);
        EXPECT_EQ(r.t.app->GetRouterData()->GetRouterName(), "MCR1");
        r.Open("first.confqtp");
        r.Trigger(F::ID_VERIFY_ROUTER_CONFIG);
        return r.Snapshot();
    };
    ExpectSameParts(
        withExport(c.arranged(original)), withExport(c.sameMeaning(original)), "arranged", "same meaning");
}

INSTANTIATE_TEST_SUITE_P(Sections, RouterExportArrangement, ::testing::ValuesIn(kExports),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Sections whose lines claim one relay or opto: the section read first keeps the point, in
// whichever order the file gives them; a machine-control slot or a tally relay that loses it
// stays unset, a GPI line that loses its opto is rejected.
struct ClaimOrderCase {
    const char* name;
    const char* firstHeader;
    // The machine control of VTR1 takes relay 3 and opto 5 in its first slot.
    std::string tallyLine;
    std::string gpiLine;
    bool machineControlFirst;
    // What stays with the machine control's first slot and with the other claimant.
    const char* slotRelay;
    const char* slotOpto;
    bool otherKeepsThePoint;
};

void PrintTo(const ClaimOrderCase& c, std::ostream* os)
{
    *os << c.name;
}

const ClaimOrderCase kClaimOrders[] = {
    { "TallyAfterMachineControl", "[DEVICE_TALLY_DEFINITONS_START]",
        "SAT 9   ,3       ,PULSE   ,        ,        ,        ", "", true, "3", "5", false },
    { "TallyBeforeMachineControl", "[DEVICE_TALLY_DEFINITONS_START]",
        "SAT 9   ,3       ,PULSE   ,        ,        ,        ", "", false, "", "5", true },
    { "GPIAfterMachineControl", "[GPI_DEFINITIONS_START]", "",
        "5   ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   ", true, "3", "5", false },
    { "GPIBeforeMachineControl", "[GPI_DEFINITIONS_START]", "",
        "5   ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   ", false, "3", "", true },
};

} // namespace

class ClaimOrder : public ::testing::TestWithParam<ClaimOrderCase> { };

TEST_P(ClaimOrder, TheSectionReadFirstKeepsThePoint)
{
    const ClaimOrderCase& c = GetParam();
    SectionedFile f(SavedEverySectionFile(false));
    const std::string header = c.firstHeader;
    const std::string line = c.tallyLine.empty() ? c.gpiLine : c.tallyLine;
    f.sections[size_t(f.IndexOf(header))].text = SectionBlock(header, line + "\r\n");
    f.Move(
        header, size_t(f.IndexOf("[MACHINE_CONTROL_DEFINITIONS_START]")) + (c.machineControlFirst ? 1 : 0));
    CProgramRun r(false, nullptr);
    r.t.WriteProgramFile("arranged.confqtp", f.Bytes());
    r.Open("arranged.confqtp");
    const CSystemConfigFile& config = r.t.app->Config();
    const auto* vtr = static_cast<const CMachCtrlRec*>(config.GetTable(kSectionMachCtrl).FindByName("VTR1"));
    ASSERT_TRUE(vtr);
    EXPECT_EQ(vtr->GetRelayText(0), c.slotRelay);
    EXPECT_EQ(vtr->GetOptoText(0), c.slotOpto);
    std::vector<std::string> messages;
    if (!c.tallyLine.empty()) {
        const auto* tally = config.GetRecordAs<CDeviceTallyRec>(kSectionDeviceTally, 0);
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->GetPgmRelayText(), c.otherKeepsThePoint ? "3" : "");
    } else {
        EXPECT_EQ(config.GetTable(kSectionGPI).GetSize(), c.otherKeepsThePoint ? 1 : 0);
        if (!c.otherKeepsThePoint)
            messages = { "Error parsing configuration file.\nSection: [GPI_DEFINITIONS_START]\nLine: "
                    + c.gpiLine + "\r",
                "An error occurred while reading " + r.t.ProgramPath("arranged.confqtp")
                    + ".\nDo you want to continue?" };
    }
    EXPECT_EQ(r.t.messages.Texts(), messages);
}

INSTANTIATE_TEST_SUITE_P(Sections, ClaimOrder, ::testing::ValuesIn(kClaimOrders),
    [](const auto& info) { return std::string(info.param.name); });

// Retrieve without a first target resets the document and reads nothing: the configuration
// keeps every section, and with them what their records hold in the document (relays and optos,
// serial ports with their settings, keypad keys), so that the program shows, saves and sends what
// it did before.
TEST(SectionOrderScenario, ARetrieveWithoutAFirstTargetKeepsWhatTheSectionsHold)
{
    const auto held = [](bool retrieve) {
        CProgramRun r(false, nullptr);
        r.Open("first.confqtp");
        r.t.Doc().SetTarget2("127.0.0.1", CDorvanteDoc::kDefaultPort1);
        if (retrieve)
            r.Trigger(F::ID_RETRIEVE_CONFIG);
        return r.Snapshot();
    };
    // The archive is left out: a keypad record read again from the line it writes carries the
    // group names that line shows, where the one read from the file has the names as written there.
    std::map<std::string, std::string> after = held(true);
    std::map<std::string, std::string> before = held(false);
    after.erase("archive");
    before.erase("archive");
    ExpectSameParts(after, before, "after the retrieve", "before");
}
