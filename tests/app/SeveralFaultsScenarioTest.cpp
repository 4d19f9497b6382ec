// Several faults at once, met through the main window as an engineer meets them: files with bad
// lines in more than one section, a start-up where every file the program reads is damaged,
// a configuration file opened while the router database held has changed on disk, transfers that
// fail while their folder cannot be written, and saves that fail after a failed read. Every box
// is checked in order and byte for byte, with the answer that ends each step, and what the
// program holds is checked to survive: the configuration, the document's claims, the file Save
// writes to and the bytes on disk and on the wire.
#include <QAction>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/StartupDiscovery.h"
#include "app/TargetSocket.h"
#include "config/FileIo.h"
#include "config/FlashVersionDataRec.h"
#include "config/RelayTable.h"
#include "config/RouterDataFile.h"
#include "config/SystemConfigFile.h"
#include "support/core/ConfigText.h"
#include "support/core/OrdinaryUser.h"
#include "support/core/WireBytes.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DiscoveryEndWatcher.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/EventWait.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/TestApp.h"

namespace fs = std::filesystem;

namespace {

const std::string kSendFailed = "Error Sending configuration file to target";
const std::string kRetrieveFailed = "Error retrieving configuration file from target";
const std::string kOutOfDate
    = "Your Router Configuration is out of date. To update, please Reload the Router "
      "Configuration from the File Menu.";

std::string Read(const std::string& path)
{
    std::string bytes;
    fileio::ReadWhole(path, bytes);
    return bytes;
}

std::string FullFile()
{
    return Read(DORVANTE_TEST_DATA "/config/full/full.confqtp");
}

// The box that names a rejected line; the line is quoted with the carriage return it had.
std::string LineBox(const std::string& section, const std::string& line)
{
    return "Error parsing configuration file.\nSection: " + section + "\nLine: " + line + "\r";
}

std::string Question(const std::string& path)
{
    return "An error occurred while reading " + path + ".\nDo you want to continue?";
}

std::string OpenFailedBox(const std::string& path)
{
    return "Could not open or could not understand configuration input file " + path;
}

// A bad line placed after the header block of a section (and of a subsection below it).
struct BadLine {
    const char* header;
    const char* subsection; // nullptr for line sections
    const char* line;
};

// text with every bad line in place; "" when a place is missing.
std::string WithBadLines(std::string text, const std::vector<BadLine>& lines)
{
    for (const BadLine& bad : lines) {
        size_t at = text.find(std::string(bad.header) + "\r\n#\r\n");
        if (at != std::string::npos && bad.subsection)
            at = text.find(std::string(bad.subsection) + "\r\n#\r\n", at);
        if (at == std::string::npos)
            return {};
        at = text.find("#\r\n", at) + 3;
        text.insert(at, std::string(bad.line) + "\r\n");
    }
    return text;
}

// The boxes a file with these bad lines shows, in file order, up to and with its question when
// a line section holds one (a bad line of a video format's subsection asks nothing).
std::vector<std::string> BoxesFor(const std::vector<BadLine>& lines, const std::string& path)
{
    std::vector<std::string> boxes;
    bool asks = false;
    for (const BadLine& bad : lines) {
        boxes.push_back(LineBox(bad.subsection ? bad.subsection : bad.header, bad.line));
        asks = asks || !bad.subsection;
    }
    if (asks)
        boxes.push_back(Question(path));
    return boxes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}

// A settings file with the given lines in its section.
std::string SettingsFile(const std::string& lines)
{
    return "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
        + lines + "\r\n\r\n[END_INI]\r\n\r\n";
}

// A router database export with a line no controller record takes, after the first one.
std::string BrokenRouterDatabase(int revision, const std::string& controller = "MCR1")
{
    return Replaced(CTestApp::RouterDatabase(revision, controller), ",5580\r\n", ",5580\r\nBROKEN LINE\r\n");
}

class SeveralFaultsScenario : public ::testing::Test {
protected:
    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    void Trigger(int command) { Frame().GetAction(command)->trigger(); }
    // The answers for the boxes to come, in order: OK for every box but the questions.
    void Script(const std::vector<int>& answers)
    {
        t.messages.Clear();
        t.messages.m_answers.assign(answers.begin(), answers.end());
    }
    void Open(const std::string& path)
    {
        t.files.Answer(path);
        Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    }
    // What Save writes for the configuration held, read back from path.
    std::string SaveTo(const std::string& path)
    {
        t.files.Answer(path);
        Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
        return Read(path);
    }
    std::vector<int> Styles() const
    {
        std::vector<int> styles;
        for (const auto& shown : t.messages.m_shown)
            styles.push_back(shown.style);
        return styles;
    }
    // (Writing the configuration stamps today's date into it, as every write does.)
    std::string Held() { return WrittenConfig(t.app->Config()); }
    // The revision date the configuration holds, read without writing.
    std::string FileDate() const
    {
        const auto* date = t.app->Config()
                               .GetTable(kSectionFlashVersionData)
                               .FindByNameAs<CFlashVersionDataRec>("FILE_DATE");
        return date ? date->m_strValue : "<none>";
    }

    CTestApp t;
};

// Two files with bad lines in several sections, opened one after the other: every bad line is
// named in file order, each file asks once, at its end. Yes for the first keeps all else it held;
// No for the second is followed by the open's own box, and what the second file gave stays, the
// document's relay claims included; Save writes the second file's good lines to its path.
TEST_F(SeveralFaultsScenario, BadLinesInSeveralSectionsOfFilesAnsweredYesThenNo)
{
    ASSERT_TRUE(t.Start());
    const std::vector<BadLine> first = {
        { "[FLASH_VERSION_DATA_START]", nullptr, "system_name:   @Studio C" },
        { "[AUDIO_SOURCE_MODE_DEFINITIONS_START]", nullptr, "CAM1    ,C1  ,1 ,Y" },
        { "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]", nullptr, "AUD3    A3  ,3 ,Y" },
        { "[QT730_VIDEO_FORMAT_HD1080I]", "{MISC}", "enabled:       @TRUE" },
        { "[LOGFILE_TARGET_DEFINITIONS_START]", nullptr, ",/var/log/other,AUTO" },
    };
    const std::vector<BadLine> second = {
        { "[MISC_START]", nullptr, "AUDIO_CHANNEL:@00FF" },
        { "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]", nullptr, "PROGRAM2,PG2 ,0   ,20  " },
        { "[DEBUG_CONTROL_START]", nullptr, "general     ,00000001" },
        { "[QT730_VIDEO_FORMAT_SD525]", "{BUTTON_ASSIGNMENTS}", "CAM   2 ,C  2,2 ,X" },
    };
    const std::string firstGood = FullFile();
    const std::string secondGood
        = Replaced(FullFile(), "SYSTEM_NAME:   @Studio B", "SYSTEM_NAME:   @Studio D");
    ASSERT_NE(secondGood, "");

    // What each file gives without its bad lines, and the claims it makes.
    Open(t.WriteProgramFile("control1.conf", firstGood));
    const std::string firstSaved = SaveTo(t.ProgramPath("control1.saved"));
    const CRelayTable firstRelays = t.Doc().m_relays;
    Open(t.WriteProgramFile("control2.conf", secondGood));
    const std::string secondSaved = SaveTo(t.ProgramPath("control2.saved"));
    const CRelayTable secondRelays = t.Doc().m_relays;
    ASSERT_NE(firstSaved, secondSaved);
    ASSERT_TRUE(t.messages.Texts().empty());

    const std::string path1 = t.WriteProgramFile("first.conf", WithBadLines(firstGood, first));
    Script({ kAnswerOk, kAnswerOk, kAnswerOk, kAnswerOk, kAnswerOk, kAnswerYes });
    Open(path1);
    EXPECT_EQ(t.messages.Texts(), BoxesFor(first, path1));
    EXPECT_EQ(Styles(), (std::vector<int> { kMsgOk, kMsgOk, kMsgOk, kMsgOk, kMsgOk, kMsgYesNo }));
    EXPECT_TRUE(t.Doc().m_relays.IsEqual(firstRelays));
    EXPECT_FALSE(t.Doc().IsModified());
    t.messages.Clear();
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(Read(path1), firstSaved);

    const std::string path2 = t.WriteProgramFile("second.conf", WithBadLines(secondGood, second));
    Script({ kAnswerOk, kAnswerOk, kAnswerOk, kAnswerOk, kAnswerNo, kAnswerOk });
    Open(path2);
    std::vector<std::string> expected = BoxesFor(second, path2);
    expected.push_back(OpenFailedBox(path2));
    EXPECT_EQ(t.messages.Texts(), expected);
    EXPECT_EQ(Styles(), (std::vector<int> { kMsgOk, kMsgOk, kMsgOk, kMsgOk, kMsgYesNo, kMsgOk }));
    EXPECT_TRUE(t.Doc().m_relays.IsEqual(secondRelays));
    EXPECT_EQ(Frame().m_strFilePath, path2);
    t.messages.Clear();
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(Read(path2), secondSaved);
    EXPECT_EQ(Read(path1), firstSaved) << "the first file is not written again";
}

// A start-up where every file is damaged: the settings file holds a line of an unknown label,
// the router database export a line no record takes, the macro format file a function block cut
// short, and the command line names a damaged configuration file. The settings file speaks
// first, then the export; each answer ends only its own file's read. Good settings lines stand
// whatever the answer; No for the export leaves no router database held. The macro format file
// and the file of the command line say nothing (start-up never opens a named file). At exit the
// settings file holds the good keys only.
TEST_F(SeveralFaultsScenario, AStartUpWhereEveryFileIsDamaged)
{
    struct Row {
        const char* name;
        int settingsAnswer;
        int exportAnswer;
        bool routerFileOnCommandLine;
        bool exportExists = true;
    };
    const Row rows[] = {
        { "Yes to the settings, No to the export", kAnswerYes, kAnswerNo, false },
        { "No to the settings, Yes to the export", kAnswerNo, kAnswerYes, false },
        { "the command line's export, Yes to both", kAnswerYes, kAnswerYes, true },
        { "the command line's export, No to both", kAnswerNo, kAnswerNo, true },
        { "the command line's export missing", kAnswerYes, kAnswerNo, true, false },
    };
    // The start-up discovery of a run on the command line's export asks the settings' address
    // and finds the switcher named like the router of the command line.
    CFakeSwitcher switcher { "127.0.0.1" };
    CDiscoveryResponder responder(
        { Send(TargetReply("MCR9", "HD7731 REV A", "127.0.0.1", switcher.Port())) });
    CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t.NextRun();
        const std::string stored = t.WriteProgramFile("stored.txt", BrokenRouterDatabase(3));
        const std::string given = row.exportExists
            ? t.WriteProgramFile("given.txt", BrokenRouterDatabase(4, "MCR2"))
            : t.ProgramPath("missing.txt");
        const std::string settings = t.WriteProgramFile("Dorvante.ini",
            SettingsFile(
                "SUBNET_MASK:   @127.0.0.1\r\nCOLOUR:        @blue\r\nYORB_EXPORT:   @" + stored + "\r\n"));
        t.WriteProgramFile("MacroFmt.txt",
            "[TEXT]\nTYPE=ACTION\nSEL=ON\nSEL=OFF\n[FCN]\nTYPE=TAKE\nNAME=Take\nVALUE=NUMBER,1:9\n"
            "[AREA]\nTYPE=KEYER\nNAME=Keyer\nFCN=TAKE\n");
        const std::string badMain = t.WriteProgramFile(
            "bad.conf", WithBadLines(FullFile(), { { "[MISC_START]", nullptr, "AUDIO_CHANNEL:@00FF" } }));
        // The file comes before any switch, so that no switch takes it as its value.
        std::vector<std::string> arguments = { badMain };
        if (row.routerFileOnCommandLine)
            arguments.insert(arguments.end(), { "/P", given, "/C", "MCR9", "/S", "127.0.0.4" });
        const std::string exportRead = row.routerFileOnCommandLine ? given : stored;

        t.messages.m_answers.assign({ kAnswerOk, row.settingsAnswer, kAnswerOk, row.exportAnswer });
        ASSERT_TRUE(t.Start(arguments));
        std::vector<std::string> boxes
            = { LineBox("[DORVANTE_INI]", "COLOUR:        @blue"), Question(settings) };
        std::vector<int> styles = { kMsgOk, kMsgYesNo };
        if (row.exportExists) {
            boxes.insert(boxes.end(), { LineBox("[RZ_7]", "BROKEN LINE"), Question(exportRead) });
            styles.insert(styles.end(), { kMsgOk, kMsgYesNo });
        }
        EXPECT_EQ(t.messages.Texts(), boxes);
        EXPECT_EQ(Styles(), styles);

        EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.1");
        EXPECT_EQ(t.app->GetRouterConfigPath(), stored);
        const CRouterDataFile* held = t.app->GetRouterData();
        if (row.exportAnswer == kAnswerNo) {
            EXPECT_EQ(held, nullptr);
        } else {
            ASSERT_NE(held, nullptr);
            EXPECT_EQ(held->GetRevision(), row.routerFileOnCommandLine ? 4 : 3);
            EXPECT_EQ(held->GetRouterName(), row.routerFileOnCommandLine ? "MCR9" : "MCR1");
            EXPECT_EQ(held->m_controllers.GetSize(), 2) << "the broken line is not a controller";
        }

        // The named configuration file is not read: a new, untitled document on the defaults.
        CSystemConfigFile defaults;
        defaults.SetDefaults();
        EXPECT_TRUE(Held() == WrittenConfig(defaults));
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled - Dorvante"));
        EXPECT_FALSE(t.Doc().IsModified());
        EXPECT_TRUE(Frame().m_strFilePath.empty());

        // The macro format file gives what stands before the cut-short block and the block's
        // function; the area that the block swallowed is lost.
        std::vector<std::string> choices;
        t.app->MacroFormat().GetTextChoices("ACTION", choices);
        EXPECT_EQ(choices, (std::vector<std::string> { "", "ON", "OFF" }));
        std::vector<std::string> areas;
        t.app->MacroFormat().GetAreaTypes(areas);
        EXPECT_TRUE(areas.empty());
        EXPECT_NE(t.app->MacroFormat().FindFunction("TAKE"), nullptr);

        Frame().OnInitMenu();
        const bool routerItems = !row.routerFileOnCommandLine;
        EXPECT_EQ(Frame().GetAction(CMainFrame::ID_SELECT_ROUTER_CONFIG)->isEnabled(), routerItems);
        EXPECT_EQ(Frame().GetAction(CMainFrame::ID_VERIFY_ROUTER_CONFIG)->isEnabled(),
            routerItems && row.exportAnswer == kAnswerYes);

        // Once the discovery has ended the document takes the command line's address; the
        // switcher named like the router is retrieved from only when a router database is held.
        if (row.routerFileOnCommandLine) {
            const bool retrieves = row.exportAnswer == kAnswerYes;
            CSwitcherScript script;
            script.configuration = DefaultsWithFirstModeNamed("TARGET");
            if (retrieves)
                switcher.Queue(script);
            switcher.ClearReceived();
            t.app->TargetSocket().SetTimeouts(2000, 500);
            CDiscoveryEndWatcher watcher;
            Frame().GetStartupDiscovery()->installEventFilter(&watcher);
            t.messages.Clear();
            ASSERT_TRUE(WaitUntil([&] { return watcher.ends == 1; }));
            RunEventsFor(20);
            EXPECT_TRUE(t.messages.Texts().empty());
            EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.4");
            EXPECT_EQ(t.Doc().GetTarget1(nullptr), retrieves ? "127.0.0.1" : "");
            EXPECT_EQ(switcher.Received().size(), retrieves ? 1u : 0u);
            EXPECT_TRUE(Held() == (retrieves ? script.configuration : WrittenConfig(defaults)));
        }

        t.messages.Clear();
        t.app->ExitInstance();
        EXPECT_TRUE(t.messages.Texts().empty());
        EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"),
            SettingsFile("SUBNET_MASK:   @"
                + std::string(row.routerFileOnCommandLine ? "127.0.0.4" : "127.0.0.1")
                + "\r\nYORB_EXPORT:   @" + stored + "\r\n"));
    }
}

// File Open of a damaged file while a router database is held whose export has since changed on
// disk: only the configuration file speaks, and it is linked to the database held, as a good
// file would be. Verify then reads the export again: a newer revision is reported, a damaged
// export asks its own question first, whose No ends Verify without a word, and a missing export
// says nothing. The database held stays the one imported.
TEST_F(SeveralFaultsScenario, OpeningADamagedFileWhileTheHeldRouterDatabaseChangedOnDisk)
{
    const std::string exportPath = t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(5));
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    const std::vector<BadLine> bad = {
        { "[ROUTER_SOURCE_DEFINITIONS_START]", nullptr, "CAM2    ,C2  ," },
        { "[PANEL_BUTTON_DEFINITIONS_START]", nullptr, "VTR2    ,V2  ,4 ,X" },
    };
    Open(t.WriteProgramFile("control.conf", FullFile()));
    const std::string expected = SaveTo(t.ProgramPath("control.saved"));
    ASSERT_TRUE(t.messages.Texts().empty());

    t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(6));
    const std::string path = t.ProgramPath("bad.conf");
    for (const int answer : { kAnswerNo, kAnswerYes }) {
        SCOPED_TRACE(answer == kAnswerYes ? "Yes" : "No");
        t.WriteProgramFile("bad.conf", WithBadLines(FullFile(), bad));
        Script({ kAnswerOk, kAnswerOk, answer, kAnswerOk });
        Open(path);
        std::vector<std::string> boxes = BoxesFor(bad, path);
        if (answer == kAnswerNo)
            boxes.push_back(OpenFailedBox(path));
        EXPECT_EQ(t.messages.Texts(), boxes);
        // The lines read are linked to the database held whatever the answer.
        t.messages.Clear();
        Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
        EXPECT_EQ(Read(path), expected);
        EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 5);
    }

    struct Step {
        const char* name;
        std::function<void()> prepare;
        std::vector<int> answers;
        std::vector<std::string> boxes;
    };
    const Step steps[] = {
        { "a newer revision", [] {}, {}, { kOutOfDate } },
        { "a damaged export answered No",
            [&] { t.WriteProgramFile("YORBEXPORT.TXT", BrokenRouterDatabase(7)); }, { kAnswerOk, kAnswerNo },
            { LineBox("[RZ_7]", "BROKEN LINE"), Question(exportPath) } },
        { "a damaged export answered Yes", [] {}, { kAnswerOk, kAnswerYes },
            { LineBox("[RZ_7]", "BROKEN LINE"), Question(exportPath), kOutOfDate } },
        { "a damaged export of the held revision",
            [&] { t.WriteProgramFile("YORBEXPORT.TXT", BrokenRouterDatabase(5)); }, { kAnswerOk, kAnswerYes },
            { LineBox("[RZ_7]", "BROKEN LINE"), Question(exportPath),
                "Your Router Configuration is Current." } },
        { "an export without its start tag",
            [&] {
                t.WriteProgramFile(
                    "YORBEXPORT.TXT", Replaced(CTestApp::RouterDatabase(9), "[DATASTORE]\r\n", ""));
            },
            {}, {} },
        { "the export removed", [&] { fs::remove(exportPath); }, {}, {} },
    };
    const std::string held = Held();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.prepare();
        Script(step.answers);
        Trigger(CMainFrame::ID_VERIFY_ROUTER_CONFIG);
        EXPECT_EQ(t.messages.Texts(), step.boxes);
        ASSERT_NE(t.app->GetRouterData(), nullptr);
        EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 5);
        EXPECT_TRUE(Held() == held);
    }
    t.messages.Clear();
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    EXPECT_EQ(Read(path), expected) << "Verify changes nothing held";
}

// Transfers whose switcher fails while the folder of the transfer files cannot be written, and
// switchers that fail in two ways at once. Each target's first failure ends that target's
// transfer with its own box and the command's; the folder is never the reason given for a
// target that could not be reached. Nothing held changes and Save still writes to the file
// opened, never to the receive file.
TEST_F(SeveralFaultsScenario, TransfersThatFailTwiceOverSayWhatStoppedThem)
{
    ASSERT_TRUE(t.Start());
    CFakeSwitcher first { "127.0.0.1" };
    CFakeSwitcher second { "127.0.0.1" };
    t.app->TargetSocket().SetTimeouts(2000, 500);
    const std::string opened = t.WriteProgramFile("in.conf", FullFile());
    Open(opened);
    ASSERT_GT(t.app->Config().GetTable(kSectionRouterSrc).GetSize(), 0);
    t.Doc().SetTarget1(first.Address(), first.Port());
    t.Doc().SetTarget2(second.Address(), second.Port());
    const std::string folder = fs::path(t.Doc().m_strSendFile).parent_path().string();
    const std::string configuration = DefaultsWithFirstModeNamed("TARGET");

    struct Row {
        const char* name;
        int command;
        bool folderLocked;
        std::function<void()> fail; // scripts or stops the switchers
        std::vector<std::string> boxes;
        std::vector<std::string> firstGot;
        std::vector<std::string> secondGot;
    };
    CSwitcherScript shortReply;
    shortReply.configuration = configuration;
    shortReply.payloadSent = 10;
    CSwitcherScript errorStatus;
    errorStatus.status = 0x0600;
    const Row rows[] = {
        { "Send: first target refuses, folder locked", CMainFrame::ID_SEND_CONFIG, true,
            [&] { first.SetRefusing(true); },
            { "Connection to Target over ethernet failed", kSendFailed,
                "Temporary configuration file could not be opened", kSendFailed },
            {}, { "" } },
        { "Send: both refuse, folder locked", CMainFrame::ID_SEND_CONFIG, true,
            [&] {
                first.SetRefusing(true);
                second.SetRefusing(true);
            },
            { "Connection to Target over ethernet failed", kSendFailed,
                "Connection to Target over ethernet failed", kSendFailed },
            {}, {} },
        { "Retrieve: target refuses, folder locked", CMainFrame::ID_RETRIEVE_CONFIG, true,
            [&] { first.SetRefusing(true); }, { "Error establishing connection to Target", kRetrieveFailed },
            {}, {} },
        { "Retrieve: target cuts its reply short, folder locked", CMainFrame::ID_RETRIEVE_CONFIG, true,
            [&] { first.Queue(shortReply); },
            { "ERROR: Could not open file " + t.Doc().m_strReceiveFile, kRetrieveFailed }, { "" }, {} },
        { "Retrieve: target cuts its reply short", CMainFrame::ID_RETRIEVE_CONFIG, false,
            [&] { first.Queue(shortReply); },
            { "ERROR: Could not receive all data: received 10 of " + std::to_string(configuration.size()),
                kRetrieveFailed },
            { ConnectRequestBytes("Who frickin knows") + WireBytes({ 0, 0xA2, 0, 4 }) }, {} },
        { "Send: first target reports errors, second refuses", CMainFrame::ID_SEND_CONFIG, false,
            [&] {
                first.Queue(errorStatus);
                second.SetRefusing(true);
            },
            // Errors the target reports are a failed send as well.
            { "Errors occurred on Target side: File Open Error File Write Error ", kSendFailed,
                "Connection to Target over ethernet failed", kSendFailed },
            { ConnectRequestBytes("Who frickin knows") }, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t.Doc().SetModifiedFlag(true);
        const std::string held = Held();
        // A revision date of its own, to see whether the transfer wrote the configuration.
        t.app->Config()
            .GetTable(kSectionFlashVersionData)
            .FindByNameAs<CFlashVersionDataRec>("FILE_DATE")
            ->m_strValue
            = "01/02/2003";
        first.ClearReceived();
        second.ClearReceived();
        row.fail();
        if (row.folderLocked) {
            // A receive file left by an earlier retrieval could still be written over.
            fs::remove(t.Doc().m_strReceiveFile);
            ::chmod(folder.c_str(), 0500);
        }
        t.messages.Clear();
        {
            COrdinaryUser user;
            Trigger(row.command);
        }
        ::chmod(folder.c_str(), 0700);
        first.SetRefusing(false);
        second.SetRefusing(false);
        EXPECT_EQ(t.messages.Texts(), row.boxes);
        if (row.folderLocked) {
            EXPECT_EQ(FileDate(), "01/02/2003") << "no file was written";
        }
        const std::vector<std::string> firstGot = first.Received();
        ASSERT_EQ(firstGot.size(), row.firstGot.size());
        for (size_t i = 0; i < firstGot.size(); ++i)
            EXPECT_TRUE(firstGot[i].compare(0, row.firstGot[i].size(), row.firstGot[i]) == 0);
        EXPECT_EQ(second.Received(), row.secondGot);
        EXPECT_TRUE(Held() == held) << "the configuration held stays";
        EXPECT_TRUE(t.Doc().IsModified());
        EXPECT_EQ(t.Doc().GetTarget1(nullptr), first.Address());
        EXPECT_EQ(t.app->Config().GetPath(), opened);
    }
    t.messages.Clear();
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_TRUE(Read(opened) == Held());
}

// Save right after an Open that was refused: Save writes to the file the refused Open chose; when
// that place takes no file, the box names it, nothing is made or changed there, and the
// configuration held (the good lines of a file answered No, or what was held before a file that
// gave nothing) is what a Save As elsewhere then writes.
TEST_F(SeveralFaultsScenario, ASaveThatFailsRightAfterARefusedOpen)
{
    ASSERT_TRUE(t.Start());
    const std::string refusedGood
        = Replaced(FullFile(), "SYSTEM_NAME:   @Studio B", "SYSTEM_NAME:   @Studio E");
    Open(t.WriteProgramFile("control.conf", refusedGood));
    const std::string refusedSaved = SaveTo(t.ProgramPath("control.saved"));
    Open(t.WriteProgramFile("before.conf", FullFile()));
    const std::string beforeSaved = SaveTo(t.ProgramPath("before.saved"));
    ASSERT_TRUE(t.messages.Texts().empty());

    const BadLine bad = { "[MISC_START]", nullptr, "AUDIO_CHANNEL:@00FF" };
    struct Row {
        const char* name;
        // Writes the file to open in folder and returns its path.
        std::function<std::string(const std::string& folder)> prepare;
        std::vector<int> answers;
        bool asks;
        bool readsGoodLines;
    };
    const Row rows[] = {
        { "bad lines answered No, file made read-only",
            [&](const std::string& folder) {
                const std::string path = folder + "/refused.conf";
                fileio::WriteAtomic(path, WithBadLines(refusedGood, { bad }));
                ::chmod(path.c_str(), 0444);
                return path;
            },
            { kAnswerOk, kAnswerNo, kAnswerOk }, true, true },
        { "bad lines answered No, folder made read-only",
            [&](const std::string& folder) {
                const std::string path = folder + "/refused.conf";
                fileio::WriteAtomic(path, WithBadLines(refusedGood, { bad }));
                ::chmod(folder.c_str(), 0555);
                return path;
            },
            { kAnswerOk, kAnswerNo, kAnswerOk }, true, true },
        { "a file in a missing folder", [](const std::string& folder) { return folder + "/missing/x.conf"; },
            { kAnswerOk }, false, false },
        { "no start tag, folder made read-only",
            [](const std::string& folder) {
                const std::string path = folder + "/untagged.conf";
                fileio::WriteAtomic(path, "[MISC_START]\r\nAUDIO_CHANNELS:@0001\r\n[END_CONFIG_FILE]\r\n");
                ::chmod(folder.c_str(), 0555);
                return path;
            },
            { kAnswerOk }, false, false },
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open(t.WriteProgramFile("before.conf", FullFile()));
        const std::string folder = t.ProgramPath("row" + std::to_string(n++));
        ASSERT_TRUE(fs::create_directory(folder));
        const std::string path = row.prepare(folder);
        const bool existed = fs::exists(path);
        const std::string before = Read(path);

        Script(row.answers);
        Open(path);
        std::vector<std::string> expected;
        if (row.asks)
            expected = BoxesFor({ bad }, path);
        expected.push_back(OpenFailedBox(path));
        EXPECT_EQ(t.messages.Texts(), expected);
        Frame().OnInitMenu();
        EXPECT_TRUE(Frame().GetAction(CMainFrame::ID_FILE_SAVE_CONFIG)->isEnabled());

        t.messages.Clear();
        {
            COrdinaryUser user;
            Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
        }
        EXPECT_EQ(t.messages.Texts(), std::vector<std::string> { "Could not open output file " + path });
        EXPECT_EQ(FileDate(), "01/02/2003") << "a save that wrote nothing changes nothing held";
        EXPECT_EQ(fs::exists(path), existed);
        EXPECT_TRUE(Read(path) == before);
        EXPECT_FALSE(fs::exists(folder + "/missing"));
        ::chmod(folder.c_str(), 0755);

        t.messages.Clear();
        EXPECT_EQ(SaveTo(folder + "/kept.conf"), row.readsGoodLines ? refusedSaved : beforeSaved);
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

// The exit question after a Retrieve that failed: the retrieval reset nothing, so the question
// is asked about the changes made before it. Its Save failing keeps the program open with the
// changes; answered again with a place that takes the file, the document saved holds them.
TEST_F(SeveralFaultsScenario, TheExitQuestionsSaveFailingAfterAFailedRetrieve)
{
    const std::string kSaveFailed = "The document could not be saved; the file on disk is unchanged.\n";
    struct Row {
        const char* name;
        std::function<void(CFakeSwitcher&)> fail;
        std::string retrieveBox;
    };
    CSwitcherScript shortReply;
    shortReply.configuration = DefaultsWithFirstModeNamed("TARGET");
    shortReply.payloadSent = 10;
    const Row rows[] = {
        { "the target refuses", [](CFakeSwitcher& s) { s.SetRefusing(true); },
            "Error establishing connection to Target" },
        { "the target cuts its reply short", [&](CFakeSwitcher& s) { s.Queue(shortReply); },
            "ERROR: Could not receive all data: received 10 of "
                + std::to_string(shortReply.configuration.size()) },
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t.NextRun();
        ASSERT_TRUE(t.Start());
        CFakeSwitcher target { "127.0.0.1" };
        t.app->TargetSocket().SetTimeouts(2000, 500);
        const std::string opened = t.WriteProgramFile("in.conf", FullFile());
        Open(opened);
        t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("EDITED");
        t.Doc().m_strPanelType = "ZQTR_PANEL";
        t.Doc().SetModifiedFlag(true);
        t.Doc().SetTarget1(target.Address(), target.Port());
        const std::string held = Held();

        row.fail(target);
        t.messages.Clear();
        Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
        EXPECT_EQ(t.messages.Texts(), (std::vector<std::string> { row.retrieveBox, kRetrieveFailed }));
        EXPECT_TRUE(Held() == held);

        const std::string missing = t.ProgramPath("missing/session.dvd");
        Script({ kAnswerYes, kAnswerOk });
        t.files.Answer(missing);
        bool closed = true;
        {
            COrdinaryUser user;
            closed = Frame().close();
        }
        EXPECT_FALSE(closed);
        const std::vector<std::string> shown = t.messages.Texts();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], "Save changes to Untitled?");
        EXPECT_EQ(shown[1].rfind(kSaveFailed, 0), 0u) << shown[1];
        EXPECT_FALSE(fs::exists(t.ProgramPath("missing")));
        EXPECT_TRUE(t.Doc().IsModified());
        EXPECT_TRUE(Held() == held);
        EXPECT_EQ(t.app->Config().GetPath(), opened);

        const std::string good = t.ProgramPath("session" + std::to_string(n++) + ".dvd");
        Script({ kAnswerYes });
        t.files.Answer(good);
        EXPECT_TRUE(Frame().close());
        EXPECT_EQ(t.messages.Texts(), std::vector<std::string> { "Save changes to Untitled?" });

        // The document saved brings the changes back in a run of its own.
        CTestApp other;
        ASSERT_TRUE(other.Start());
        ASSERT_TRUE(other.Doc().OnOpenDocument(good));
        EXPECT_EQ(other.Doc().m_strPanelType, "ZQTR_PANEL");
        EXPECT_EQ(other.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "EDITED");
        EXPECT_EQ(WrittenSection(WrittenConfig(other.app->Config()), "[MISC_START]"),
            WrittenSection(held, "[MISC_START]"));
    }
}

// Select Router Configuration of a damaged export on a modified document: the question about the
// edit session comes first, then the export's own boxes. Its No leaves no router database at all
// (the one held before is let go), a new configuration and the new path stored in the settings;
// Yes holds the export without its bad line.
TEST_F(SeveralFaultsScenario, SelectingADamagedExportOnAModifiedDocument)
{
    for (const int answer : { kAnswerNo, kAnswerYes }) {
        SCOPED_TRACE(answer == kAnswerYes ? "Yes" : "No");
        t.NextRun();
        t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(5));
        ASSERT_TRUE(t.Start());
        ASSERT_NE(t.app->GetRouterData(), nullptr);
        Open(t.WriteProgramFile("in.conf", FullFile()));
        t.Doc().SetTarget1("127.0.0.1", 6749);
        t.Doc().SetModifiedFlag(true);
        const std::string chosen = t.WriteProgramFile("other.txt", BrokenRouterDatabase(8, "MCR3"));

        Script({ kAnswerOk, kAnswerOk, answer });
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("pathEdit"))
                ->setText(QString::fromStdString(chosen));
            dialogdriver::Ok(*dialog);
        });
        Trigger(CMainFrame::ID_SELECT_ROUTER_CONFIG);
        EXPECT_EQ(t.messages.Texts(),
            (std::vector<std::string> {
                "If you select a new router configuration, your edit session will be lost.\n"
                "Click Cancel to exit then save your edit session.\n"
                "Click OK to select a new router configuration.",
                LineBox("[RZ_7]", "BROKEN LINE"), Question(chosen) }));
        EXPECT_EQ(Styles(), (std::vector<int> { kMsgOkCancel, kMsgOk, kMsgYesNo }));
        if (answer == kAnswerNo) {
            EXPECT_EQ(t.app->GetRouterData(), nullptr);
        } else {
            ASSERT_NE(t.app->GetRouterData(), nullptr);
            EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 8);
            EXPECT_EQ(t.app->GetRouterData()->GetRouterName(), "MCR3");
        }
        CSystemConfigFile defaults;
        defaults.SetDefaults();
        EXPECT_TRUE(Held() == WrittenConfig(defaults));
        EXPECT_FALSE(t.Doc().IsModified());
        EXPECT_EQ(t.Doc().GetTarget1(nullptr), "");
        EXPECT_EQ(t.app->GetRouterConfigPath(), chosen);
        EXPECT_NE(
            t.ReadProgramFile("Dorvante.ini").find("YORB_EXPORT:   @" + chosen + "\r\n"), std::string::npos);
    }
}

// A configuration retrieved with bad lines in several sections, answered No: the boxes name the
// receive file, the retrieval itself is not called failed, and the configuration holds every good
// line. Save then writes to the receive file; with the transfer folder locked it says so and the
// file keeps what the target sent.
TEST_F(SeveralFaultsScenario, ARetrievedFileWithBadLinesAnsweredNoThenSaveIntoTheLockedFolder)
{
    ASSERT_TRUE(t.Start());
    CFakeSwitcher target { "127.0.0.1" };
    t.app->TargetSocket().SetTimeouts(2000, 500);
    const std::string good = Replaced(FullFile(), "SYSTEM_NAME:   @Studio B", "SYSTEM_NAME:   @Studio T");
    Open(t.WriteProgramFile("control.conf", good));
    const std::string expected = Held();
    const CRelayTable relays = t.Doc().m_relays;
    Open(t.WriteProgramFile("in.conf", FullFile()));
    ASSERT_TRUE(t.messages.Texts().empty());
    ASSERT_NE(Held(), expected);

    const std::vector<BadLine> bad = {
        { "[ROUTER_SOURCE_ATTRIBUTES_START]", nullptr, "VTR1    ,AES ,STEREO  ,000,XYZ,N  ,000F" },
        { "[GPI_DEFINITIONS_START]", nullptr, "99  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   " },
        { "[QT730_VIDEO_FORMAT_HD720P]", "{LOG_TO_PHY}", "-001,-001" },
    };
    // The switcher sends its lines with line feeds only; the receive file has them as CR LF.
    std::string sent;
    for (const char c : WithBadLines(good, bad))
        if (c != '\r')
            sent += c;
    CSwitcherScript script;
    script.configuration = sent;
    target.Queue(script);
    t.Doc().SetTarget1(target.Address(), target.Port());
    Script({ kAnswerOk, kAnswerOk, kAnswerOk, kAnswerNo });
    Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
    EXPECT_EQ(t.messages.Texts(), BoxesFor(bad, t.Doc().m_strReceiveFile));
    EXPECT_TRUE(Held() == expected);
    EXPECT_TRUE(t.Doc().m_relays.IsEqual(relays));
    EXPECT_EQ(t.app->Config().GetPath(), t.Doc().m_strReceiveFile);
    const std::string received = Read(t.Doc().m_strReceiveFile);
    EXPECT_EQ(received, WithBadLines(good, bad));

    const std::string folder = fs::path(t.Doc().m_strReceiveFile).parent_path().string();
    ::chmod(folder.c_str(), 0500);
    ::chmod(t.Doc().m_strReceiveFile.c_str(), 0400);
    t.messages.Clear();
    {
        COrdinaryUser user;
        Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    }
    ::chmod(folder.c_str(), 0700);
    ::chmod(t.Doc().m_strReceiveFile.c_str(), 0600);
    EXPECT_EQ(t.messages.Texts(),
        std::vector<std::string> { "Could not open output file " + t.Doc().m_strReceiveFile });
    EXPECT_TRUE(Read(t.Doc().m_strReceiveFile) == received);
    EXPECT_TRUE(Held() == expected);
}

// A start-up where the settings file, the macro format file and the export beside the program
// are folders, and the command line names a folder as its export: nothing can be read, nothing
// is said, the defaults stand, and the exit writes no settings over the folder.
TEST_F(SeveralFaultsScenario, AStartUpWhereEveryFileIsAFolder)
{
    CLoopbackDiscoveryScope loopback(9, 1);
    for (const bool commandLine : { false, true }) {
        SCOPED_TRACE(commandLine ? "with /P" : "without /P");
        t.NextRun();
        for (const char* name : { "Dorvante.ini", "MacroFmt.txt", "YORBEXPORT.TXT", "given" })
            fs::create_directories(t.ProgramPath(name));
        std::vector<std::string> arguments = { t.ProgramPath("given") };
        if (commandLine)
            arguments = { "/P", t.ProgramPath("given"), "/S", "127.0.0.1" };
        ASSERT_TRUE(t.Start(arguments));
        EXPECT_TRUE(t.messages.Texts().empty());
        EXPECT_EQ(t.app->GetRouterData(), nullptr);
        EXPECT_EQ(t.app->GetSubnetMask(), "");
        std::vector<std::string> areas;
        t.app->MacroFormat().GetAreaTypes(areas);
        EXPECT_TRUE(areas.empty());
        CSystemConfigFile defaults;
        defaults.SetDefaults();
        EXPECT_TRUE(Held() == WrittenConfig(defaults));
        t.app->ExitInstance();
        EXPECT_TRUE(t.messages.Texts().empty());
        EXPECT_TRUE(fs::is_directory(t.ProgramPath("Dorvante.ini")));
    }
}

} // namespace
