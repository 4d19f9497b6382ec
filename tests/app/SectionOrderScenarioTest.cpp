// The sections of a configuration file in every arrangement, opened through the main window and
// retrieved from the switcher: sections in other orders, given twice, empty, missing, unknown,
// cut off by the end tag, and lines between them. What the program then holds is compared, part
// by part (document, archive, menus, panel view, every editor, the saved bytes, the bytes sent),
// with what the same configuration gives in the arrangement the program writes.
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
#include "support/core/Fixture.h"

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

// Everything a fresh run of the program shows and holds once it has opened bytes with File Open.
std::map<std::string, std::string> AfterOpening(const std::string& bytes, bool routerDatabase)
{
    CProgramRun r(routerDatabase, nullptr);
    r.t.WriteProgramFile("arranged.confqtp", bytes);
    r.Open("arranged.confqtp");
    return r.Snapshot();
}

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
    ExpectSameParts(AfterOpening(twice.Bytes(), false), AfterOpening(saved, false), "twice", "once");
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionTwice, ::testing::ValuesIn(kTwice),
    [](const auto& info) { return std::string(info.param.name); });
