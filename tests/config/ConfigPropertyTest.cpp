// Writes many generated configurations, reads each back and writes it again: within the
// fields' limits the two writes must be identical.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "config/AsciiText.h"
#include "config/ButtonAssignmentsRec.h"
#include "config/DebugControlRec.h"
#include "config/DeviceTallyRec.h"
#include "config/EASDisplayConfigRec.h"
#include "config/FlashVersionDataRec.h"
#include "config/GPIRec.h"
#include "config/LogToPhyRec.h"
#include "config/MachCtrlRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/MacroRec.h"
#include "config/MiscRec.h"
#include "config/MiscRelayRec.h"
#include "config/MonitorTextRec.h"
#include "config/OutputsRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RefSignalRec.h"
#include "config/RelayTable.h"
#include "config/SerialPortTable.h"
#include "config/VideoFormatMiscRec.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

// Random field values within the limits the sections state.
class Generator {
public:
    // Every draw comes from the seed, so a seed named in a failure gives the same configuration
    // again with the same build. The points are shuffled once and then handed out from the end.
    explicit Generator(unsigned seed)
        : m_random(seed)
    {
        for (int n = 1; n <= CRelayTable::kPointCount; ++n)
            m_points.push_back(n);
        std::shuffle(m_points.begin(), m_points.end(), m_random);
    }

    // Both bounds are included, and low must not exceed high.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Flag() { return Int(0, 1) == 1; }
    // The list must not be empty, since the upper bound would then be -1, below the lower one.
    template <class T> const T& Pick(const std::vector<T>& choices)
    {
        return choices[size_t(Int(0, int(choices.size()) - 1))];
    }

    // A text of up to max characters that a column keeps as it is: no comma or quote, and no
    // blank at either end (columns are trimmed when read).
    std::string Text(int max, bool allowEmpty = true)
    {
        // The set also lacks '[' and '{', which at the start of a line would end the records of
        // the section.
        static const std::string chars
            = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./:@<> ";
        const int length = Int(allowEmpty ? 0 : 1, max);
        std::string text;
        for (int i = 0; i < length; ++i)
            text += chars[size_t(Int(0, int(chars.size()) - 1))];
        // Characters are taken from the front only. " AB" becomes "AB", while a text ending in a
        // blank shrinks until nothing is left.
        while (!text.empty() && (text.front() == ' ' || text.back() == ' '))
            text = text.substr(1);
        // "X" stands in where the trimming, not the drawn length, has emptied a text that must not
        // be empty.
        return text.empty() && !allowEmpty ? "X" : text;
    }

    // A relay or opto number not yet taken in this configuration, or -1 when none is left.
    int Point()
    {
        // One draw in four gives -1 even while numbers remain, so records without a point occur
        // throughout and not just when the supply runs out.
        if (m_points.empty() || Int(0, 3) == 0)
            return -1;
        const int n = m_points.back();
        m_points.pop_back();
        return n;
    }

private:
    std::mt19937 m_random;
    // Numbers still free. All sections filled from one generator share them, so a relay or opto
    // number appears at most once in a configuration.
    std::vector<int> m_points;
};

void FillMisc(Generator& g, CSystemConfigTable& table)
{
    table.RemoveAll();
    // Every default keyword stays, in the default order; only the value varies, about half of them
    // keeping the default.
    for (const auto& [keyword, value] : CMiscRec::Defaults())
        table.Add(CMiscRec(keyword, g.Flag() ? value : g.Text(51)));
}

void FillFlash(Generator& g, CSystemConfigTable& table)
{
    table.RemoveAll();
    for (const auto& [label, value] : CFlashVersionDataRec::Defaults())
        table.Add(CFlashVersionDataRec(label, g.Flag() ? value : g.Text(51)));
    // This line is added after the ones taken from the defaults, and its value is always drawn.
    table.Add(CFlashVersionDataRec("SYSTEM_MODEL", g.Text(51)));
}

void FillDebug(Generator& g, CSystemConfigTable& table)
{
    table.RemoveAll();
    for (int i = 0; i < CDebugControlRec::kGroupCount; ++i) {
        CDebugControlRec r(CDebugControlRec::DefaultGroupOrder()[i]);
        // Each option is set with a chance of one in four, so most groups mix set and clear bits.
        for (int bit = 0; bit < CDebugControlRec::kOptionCount; ++bit)
            r.SetOption(bit, g.Int(0, 3) == 0 ? 1 : 0);
        table.Add(r);
    }
}

void FillMonitorTexts(Generator& g, CSystemConfigTable& table)
{
    table.RemoveAll();
    // The count is drawn once, when the loop starts, and zero leaves the section empty. The
    // language leaves the order of evaluating the arguments open, so another compiler may build
    // other records from the same seed.
    for (int i = g.Int(0, 9); i > 0; --i)
        table.Add(CMonitorTextRec(g.Int(0, 6), g.Int(0, 1) * 10, g.Int(0, 8), g.Int(0, 60), g.Int(0, 50),
            g.Int(0, 18), g.Int(0, 18), g.Int(0, 1)));
}

void FillEas(Generator& g, CSystemConfigTable& table)
{
    static const std::vector<std::string> items = { "EAS_CRAWL", "EAS_NOTIFY", "OTHER" };
    table.RemoveAll();
    for (int i = g.Int(0, 3); i > 0; --i) {
        CEASDisplayConfigRec r(g.Pick(items), g.Int(0, 1), g.Int(0, 9), g.Int(0, 4), "", "", g.Int(0, 1));
        // Both ends of this range, -999 and 9999, take four characters.
        r.m_nLength = g.Int(-999, 9999);
        r.m_nFgColor = g.Int(0, 19);
        r.m_nBgColor = g.Int(0, 19);
        table.Add(r);
    }
}

void FillMacros(Generator& g, CSystemConfigTable& table)
{
    static const std::vector<std::string> actions = { "ON", "OFF", "", "X" };
    table.RemoveAll();
    for (int i = g.Int(0, 12); i > 0; --i) {
        CMacroRec r;
        r.m_nNumber = g.Int(-999, 9999);
        // About a quarter of the records are descriptions. Each kind sets only its own fields and
        // leaves those of the other kind as the constructor made them.
        if (g.Int(0, 3) == 0) {
            r.m_strAction = "DESC";
            r.m_strDescription = g.Text(251);
        } else {
            r.m_strAction = g.Pick(actions);
            r.m_strArea = g.Text(12);
            r.m_strFcn = g.Text(12);
            r.m_strValue = g.Text(12);
            r.m_strState = g.Text(4);
            r.m_strText8 = g.Text(8);
        }
        table.Add(r);
    }
}

void FillMachineControl(Generator& g, CSystemConfigTable& table)
{
    table.RemoveAll();
    for (int i = g.Int(0, 5); i > 0; --i) {
        CMachCtrlRec r(g.Text(8), g.Text(4));
        r.m_nMachineType = g.Int(0, 2);
        r.m_nInterface = g.Int(0, 2);
        r.m_nPrerollSeconds = g.Int(0, 99);
        r.m_nPrerollFields = g.Int(0, 99);
        // The interface decides which half of the record is filled: relay machines take points
        // from the shared supply, the others a command number for each slot. It must therefore be
        // drawn before this loop.
        for (int slot = 0; slot < CMachCtrlRec::kSlotCount; ++slot) {
            if (r.m_nInterface == CMachCtrlRec::kRelay) {
                r.m_slots[slot].relay = g.Point();
                r.m_slots[slot].opto = g.Point();
            } else {
                r.m_nCommands[slot] = g.Int(0, CMachCtrlRec::kCommandCount);
            }
        }
        table.Add(r);
    }
}

void FillSerialDevices(Generator& g, CSystemConfigTable& table, CSerialPortTable& ports)
{
    static const std::vector<std::string> parities = { "NONE", "ODD", "EVEN" };
    table.RemoveAll();
    for (int i = 0; i < CMachCtrlSerialPortRec::kDeviceCount; ++i) {
        // About half of the devices are left out, so the section is also tested with gaps in the
        // device order.
        if (g.Flag())
            continue;
        const std::string device = CMachCtrlSerialPortRec::DeviceNames()[i];
        // Each device takes a port of its own; only the network device may go without one.
        const int port = device == "EAS_NET" && g.Flag() ? -1 : i;
        if (port >= 0) {
            // The settings go into the port table and not into the record, which holds only the
            // device and its port. The table passed in must therefore belong to the same context
            // as the configuration.
            ports.TakePort(ports.GetPortName(port), device,
                CSerialSettings { g.Int(-1, 115200), g.Int(-1, 8), g.Pick(parities), g.Int(-1, 2),
                    g.Int(0, 1), g.Int(0, 1) });
        }
        table.Add(CMachCtrlSerialPortRec(device, port));
    }
}

void FillRelaySections(Generator& g, CSystemConfigFile& config)
{
    // The three sections below draw their points after machine control has taken its own, from the
    // same supply.
    static const std::vector<std::string> actions = { "LATCH", "PULSE", "" };
    CSystemConfigTable& tallies = config.GetTable(kSectionDeviceTally);
    tallies.RemoveAll();
    for (int i = g.Int(0, 4); i > 0; --i)
        tallies.Add(CDeviceTallyRec(g.Text(8), g.Point(), g.Pick(actions), g.Point(), g.Pick(actions)));
    CSystemConfigTable& relays = config.GetTable(kSectionMiscRelay);
    relays.RemoveAll();
    for (int i = g.Int(0, 4); i > 0; --i)
        relays.Add(CMiscRelayRec(g.Text(8), g.Point(), g.Pick(actions)));
    CSystemConfigTable& gpis = config.GetTable(kSectionGPI);
    gpis.RemoveAll();
    for (int i = g.Int(0, 4); i > 0; --i) {
        // A GPI line needs its opto: a record without one cannot be written.
        const int opto = g.Point();
        // A draw without a point adds nothing, so the loop count is an upper limit for the number
        // of records.
        if (opto != -1)
            gpis.Add(
                CGPIRec(opto, g.Flag() ? "MACRO" : g.Text(12), g.Int(-2000000000, 2000000000), g.Text(251)));
    }
}

template <class Levels> void FillLevels(Generator& g, Levels& levels, int low, int high)
{
    // About one level in three becomes -1, the rest fall between low and high. The reference
    // writes into the caller's levels, which may be an array or a container.
    for (auto& level : levels)
        level = g.Int(0, 2) == 0 ? -1 : g.Int(low, high);
}

void FillVideoFormat(Generator& g, CQT730VideoFormatRec& format)
{
    static const std::vector<std::string> letters = { "Y", "N", "A" };
    // The defaults come first, because the lines below change the records at index 0 in place and
    // a later reset would undo them.
    format.SetDefaults();
    format.m_misc.GetAtAs<CVideoFormatMiscRec>(0)->SetEnabled(g.Flag());
    auto* ref = format.m_refSignal.GetAtAs<CRefSignalRec>(0);
    ref->m_strName = g.Text(8);
    ref->m_strShortName = g.Text(4);
    FillLevels(g, ref->m_nLevel, 0, 9999);
    FillLevels(g, format.m_logToPhy.GetAtAs<CLogToPhyRec>(0)->m_nPhysical, -999, 9999);
    for (int i = 0; i < format.m_outputs.GetSize(); ++i)
        FillLevels(g, format.m_outputs.GetAtAs<COutputsRec>(i)->m_nLevels, 0, 9999);
    // Buttons are added behind whatever the defaults put into the table, so zero drawn buttons
    // leaves the default list.
    for (int i = g.Int(0, 6); i > 0; --i) {
        CButtonAssignmentsRec button(g.Text(8), "");
        button.m_strShortName = g.Text(4);
        button.m_strLocation = g.Text(2);
        button.m_strAssignment = g.Pick(letters);
        format.m_buttonAssignments.Add(button);
    }
}

void FillVideoFormats(Generator& g, CSystemConfigFile& config)
{
    // The section numbers from the first format to the last must follow one another without a gap,
    // and each table must already hold its format record. SetDefaults on the configuration
    // therefore has to run before this.
    for (int id = kSectionVideoFormatHD1080I; id <= kSectionVideoFormatSD625; ++id)
        FillVideoFormat(g, *config.GetTable(id).GetAtAs<CQT730VideoFormatRec>(0));
}

} // namespace

TEST(ConfigProperty, WriteReadWriteChangesNothing)
{
    // Context, tables and configuration are made anew for each seed, so no message or taken port
    // carries over into the next round.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        CTestContext ctx;
        CDocumentTables tables(ctx.context);

        Generator g(seed);
        CSystemConfigFile config;
        // Sections that no Fill function touches keep their defaults and are compared as well.
        config.SetDefaults();
        // All Fill functions draw from one generator, so changing their order, or adding a draw to
        // one, changes what every later one produces for the same seed.
        FillMisc(g, config.GetTable(kSectionMisc));
        FillFlash(g, config.GetTable(kSectionFlashVersionData));
        FillDebug(g, config.GetTable(kSectionDebugControl));
        FillMonitorTexts(g, config.GetTable(kSectionMonitorText));
        FillEas(g, config.GetTable(kSectionEASDisplayConfig));
        FillMacros(g, config.GetTable(kSectionMacro));
        FillMachineControl(g, config.GetTable(kSectionMachCtrl));
        FillSerialDevices(g, config.GetTable(kSectionMachCtrlSerialPort), tables.ports);
        FillRelaySections(g, config);
        FillVideoFormats(g, config);

        const std::string first = WrittenConfig(config);
        CSystemConfigFile back;
        // A failed read ends the test at once, since a comparison after it would say nothing about
        // the writer.
        ASSERT_TRUE(ParseConfig(back, first)) << "seed " << seed;
        // The first message is fetched only when the check fails, because the streamed part runs
        // on failure alone. That is why front() is not called on an empty list.
        EXPECT_TRUE(ctx.messages.Texts().empty()) << "seed " << seed << ": " << ctx.messages.Texts().front();
        // Comparing the texts covers every section at once, including those whose records have no
        // comparison of their own here.
        ASSERT_EQ(WrittenConfig(back), first) << "seed " << seed;
    }
}

namespace {

std::string LevelColumns(Generator& g, int low, int high)
{
    std::string text;
    // Each of the 16 columns brings its own leading comma and is padded to four characters: 7
    // gives ",7   " and an empty level gives a comma and four blanks. The number's temporary
    // string lives until the whole expression ends, so its pointer holds during the formatting.
    for (int i = 0; i < 16; ++i)
        text += ascii::Format(",%-4s", g.Int(0, 2) == 0 ? "" : std::to_string(g.Int(low, high)).c_str());
    return text;
}

std::string NamedLevelsLine(Generator& g)
{
    return ascii::Format("%-8s,%-4s", g.Text(8).c_str(), g.Text(4).c_str()) + LevelColumns(g, 0, 9999);
}

std::string AttributeLine(Generator& g)
{
    static const std::vector<std::string> types = { "EMB", "AES" };
    static const std::vector<std::string> modes = { "MONO", "STEREO", "SAP", "DOLBY", "DOLBY E" };
    // The number columns differ in padding: 5 is written as "005" and -5 as "-05", the hexadecimal
    // digit 10 as "A" with two blanks, and 255 in the last column as "00FF".
    return ascii::Format("%-8s,%-4s,%-8s,%03d,%-3X,N  ,%04X", g.Text(8).c_str(), g.Pick(types).c_str(),
        g.Pick(modes).c_str(), g.Int(-48, 12), unsigned(g.Int(0, 15)), unsigned(g.Int(0, 0xFFFF)));
}

std::string ButtonLine(Generator& g, const std::vector<std::string>& letters)
{
    // The name may not be empty here, while the two columns after it may.
    return ascii::Format("%-8s,%-4s,%-2s,%-1s", g.Text(8, false).c_str(), g.Text(4).c_str(),
        g.Text(2).c_str(), g.Pick(letters).c_str());
}

// A section of the main file with count lines that make(g) gives, in the file's line form.
template <class Make> std::string Section(int id, Generator& g, Make make)
{
    std::string text = ConfigSectionHeader(id) + "\n";
    // Zero to six lines are drawn; with zero the section is a header with nothing under it.
    for (int i = g.Int(0, 6); i > 0; --i)
        text += make(g) + "\n";
    return text;
}

} // namespace

// The sections that hang on the source list, generated as the lines their writers produce:
// after a first read, writing, reading and writing again changes nothing.
TEST(ConfigProperty, SourceSectionsReadWriteReadWriteChangesNothing)
{
    // These lists are static, so the lambdas below can use them without a capture and receive only
    // the generator.
    static const std::vector<std::string> fixedOrSoft = { "Y", "N" };
    static const std::vector<std::string> anyAssignment = { "Y", "N", "A" };
    for (unsigned seed = 1; seed <= 200; ++seed) {
        CTestContext ctx;
        CDocumentTables tables(ctx.context);
        Generator g(seed);
        std::string sections;
        // A source line is a named level line with two more number columns, each padded to four
        // characters.
        sections += Section(kSectionRouterSrc, g, [](Generator& g) {
            return NamedLevelsLine(g) + ascii::Format(",%-4d,%-4d", g.Int(0, 5000), g.Int(0, 5000));
        });
        sections += Section(kSectionRouterSrcAttr, g, AttributeLine);
        sections += Section(kSectionPrimaryOutput, g, NamedLevelsLine);
        sections += Section(kSectionAudioOnlySrc, g, NamedLevelsLine);
        sections += Section(kSectionAudioMonitorSrc, g, NamedLevelsLine);
        // Four blanks fill the column where the other level lines have their short name, and the
        // levels go no higher than 15.
        sections += Section(kSectionAudioSrcMode, g, [](Generator& g) {
            return ascii::Format("%-8s,    ", g.Text(8).c_str()) + LevelColumns(g, 0, 15);
        });
        sections
            += Section(kSectionPanelButton, g, [](Generator& g) { return ButtonLine(g, anyAssignment); });
        sections
            += Section(kSectionKeyInputButton, g, [](Generator& g) { return ButtonLine(g, fixedOrSoft); });
        // Both columns are names that may not be empty, so neither is drawn with the default
        // setting.
        sections += Section(kSectionKeyMarrySrc, g, [](Generator& g) {
            return ascii::Format("%-8s,%-8s", g.Text(8, false).c_str(), g.Text(8, false).c_str());
        });
        sections += Section(kSectionRouterSrcMacro, g, [](Generator& g) {
            return ascii::Format("%-8s,%-4s,%-4s,%-4s,%-4s", g.Text(8).c_str(), g.Text(4, false).c_str(),
                g.Text(4, false).c_str(), g.Text(4, false).c_str(), g.Text(4, false).c_str());
        });

        CSystemConfigFile config;
        // The generated text is input only and is never compared. The property begins with what
        // this read has put into the configuration.
        ASSERT_TRUE(ParseConfig(config, ConfigText(sections))) << "seed " << seed;
        const std::string first = WrittenConfig(config);
        CSystemConfigFile back;
        ASSERT_TRUE(ParseConfig(back, first)) << "seed " << seed;
        // The context has collected the messages of both reads, so this also shows that the
        // generated lines themselves were accepted without a report.
        EXPECT_TRUE(ctx.messages.Texts().empty()) << "seed " << seed << ": " << ctx.messages.Texts().front();
        ASSERT_EQ(WrittenConfig(back), first) << "seed " << seed;
    }
}
