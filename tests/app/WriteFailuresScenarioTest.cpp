// Every write the program makes, through the main window, when the place it writes to cannot
// take the file or was changed behind the program's back: Save and Save As, the document saved
// at the exit question, the settings file at exit, and the transfer files of Send and Retrieve.
// A write that fails says so and leaves the old file as it was; nothing the program holds
// changes, and the next write goes where it went before. The saves run as an ordinary user
// would, also when the tests run as root, so that permissions hold.
#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/TargetSocket.h"
#include "config/FileIo.h"
#include "config/SystemConfigFile.h"
#include "platform/RecentFileList.h"
#include "support/core/ConfigText.h"
#include "support/core/FileWritesFail.h"
#include "support/core/OrdinaryUser.h"
#include "support/core/WireBytes.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/TestApp.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path)
{
    std::string bytes;
    fileio::ReadWhole(path, bytes);
    return bytes;
}

std::string FolderOf(const std::string& path)
{
    return fs::path(path).parent_path().string();
}

class WriteFailuresTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.Start()); }

    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    void Trigger(int command) { Frame().GetAction(command)->trigger(); }
    void SetFirstMode(const std::string& name)
    {
        t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName(name);
    }
    // Opens a configuration file written at path through File Open, then edits it in memory.
    void OpenAndEdit(const std::string& path)
    {
        CSystemConfigFile config;
        config.SetDefaults();
        config.GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("OPENED");
        ASSERT_TRUE(config.Save(path));
        t.files.Answer(path);
        Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
        ASSERT_TRUE(t.messages.Texts().empty());
        SetFirstMode("EDITED");
        t.Doc().SetModifiedFlag(true);
    }
    std::string Written() { return WrittenConfig(t.app->Config()); }

    CTestApp t;
};

// Save and Save As onto places that cannot take the file, or that another program changed
// between the open and the save. A failed write shows the message with the path the user gave
// and leaves what was there; a write that can go ahead writes the configuration held. Neither
// changes the modified mark, the title, the path that Save writes to or the one File Open chose,
// and the next Save, once the place is writable again, writes the configuration there.
TEST_F(WriteFailuresTest, SaveAndSaveAsOntoPlacesThatCannotTakeTheFileSaySoAndKeepWhatWasThere)
{
    struct Paths {
        std::string folder; // the row's own folder
        std::string opened; // the file File Open read
    };
    struct Row {
        const char* name;
        bool saveAs;
        // Changes the files after the open; returns the path Save or Save As writes to.
        std::function<std::string(const Paths&)> prepare;
        bool fails;
        // Makes the place writable again for the next Save.
        std::function<void(const Paths&)> restore = {};
        // The file that holds what was written, when not the path written to.
        std::function<std::string(const Paths&)> holder = {};
        // Opened through a link in the row's folder to "real.conf".
        bool openThroughLink = false;
    };
    const auto self = [](const Paths& p) { return p.opened; };
    const auto readOnly = [](const std::string& path) { ::chmod(path.c_str(), 0444); };
    const auto readOnlyFolder = [](const std::string& folder) { ::chmod(folder.c_str(), 0555); };
    const Row rows[] = {
        { "Save onto a read-only file", false,
            [&](const Paths& p) {
                readOnly(p.opened);
                return p.opened;
            },
            true, [](const Paths& p) { ::chmod(p.opened.c_str(), 0644); } },
        { "Save into a read-only folder", false,
            [&](const Paths& p) {
                readOnlyFolder(p.folder);
                return p.opened;
            },
            true, [](const Paths& p) { ::chmod(p.folder.c_str(), 0755); } },
        { "Save where a folder took the file's name", false,
            [](const Paths& p) {
                fs::remove(p.opened);
                fs::create_directory(p.opened);
                return p.opened;
            },
            true, [](const Paths& p) { fs::remove(p.opened); } },
        { "Save into a folder removed after the open", false,
            [](const Paths& p) {
                fs::remove_all(p.folder);
                return p.opened;
            },
            true, [](const Paths& p) { fs::create_directory(p.folder); } },
        { "Save over a file another program replaced", false,
            [](const Paths& p) {
                fileio::WriteAtomic(p.opened, "another program's file\r\n");
                return p.opened;
            },
            false },
        { "Save where another program deleted the file", false,
            [](const Paths& p) {
                fs::remove(p.opened);
                return p.opened;
            },
            false },
        { "Save through a link", false, self, false, {},
            [](const Paths& p) { return p.folder + "/real.conf"; }, true },
        { "Save As onto a read-only file", true,
            [&](const Paths& p) {
                const std::string other = p.folder + "/other.conf";
                fileio::WriteAtomic(other, "another configuration\r\n");
                readOnly(other);
                return other;
            },
            true },
        { "Save As into a read-only folder", true,
            [&](const Paths& p) {
                fs::create_directory(p.folder + "/locked");
                readOnlyFolder(p.folder + "/locked");
                return p.folder + "/locked/other.conf";
            },
            true },
        { "Save As onto a folder", true,
            [](const Paths& p) {
                fs::create_directory(p.folder + "/other.conf");
                return p.folder + "/other.conf";
            },
            true },
        { "Save As into a missing folder", true,
            [](const Paths& p) { return p.folder + "/missing/other.conf"; }, true },
        { "Save As onto the open file itself", true, self, false },
        { "Save As onto a name as long as names go", true,
            [](const Paths& p) { return p.folder + "/" + std::string(250, 'n') + ".conf"; }, false },
        { "Save As onto a link to the open file", true,
            [](const Paths& p) {
                ::symlink("in.conf", (p.folder + "/link.conf").c_str());
                return p.folder + "/link.conf";
            },
            false, {}, self },
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Paths p;
        p.folder = t.ProgramPath("row" + std::to_string(n++));
        ASSERT_TRUE(fs::create_directory(p.folder));
        p.opened = p.folder + (row.openThroughLink ? "/link.conf" : "/in.conf");
        if (row.openThroughLink) {
            ASSERT_EQ(::symlink("real.conf", p.opened.c_str()), 0);
        }
        OpenAndEdit(p.opened);
        t.messages.Clear();

        const std::string target = row.prepare(p);
        const bool wasFolder = fs::is_directory(target);
        const bool folderExisted = fs::exists(FolderOf(target));
        const std::string before = Read(target);
        const std::string expected = Written();
        {
            COrdinaryUser user;
            if (row.saveAs)
                t.files.Answer(target);
            Trigger(row.saveAs ? CMainFrame::ID_FILE_SAVE_AS_CONFIG : CMainFrame::ID_FILE_SAVE_CONFIG);
        }
        if (row.fails) {
            EXPECT_EQ(
                t.messages.Texts(), std::vector<std::string> { "Could not open output file " + target });
            EXPECT_TRUE(Read(target) == before) << "what was there stays";
            EXPECT_EQ(fs::is_directory(target), wasFolder);
            EXPECT_EQ(fs::exists(FolderOf(target)), folderExisted) << "no folder is made";
        } else {
            EXPECT_TRUE(t.messages.Texts().empty());
            const std::string holder = row.holder ? row.holder(p) : target;
            EXPECT_TRUE(Read(holder) == expected);
            if (holder != target) {
                EXPECT_TRUE(fs::is_symlink(target)) << "the link stays a link";
            }
        }
        if (row.openThroughLink) {
            EXPECT_TRUE(fs::is_symlink(p.opened));
        }
        EXPECT_TRUE(t.Doc().IsModified());
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled - Dorvante"));
        EXPECT_EQ(t.app->Config().GetPath(), p.opened);
        EXPECT_EQ(Frame().m_strFilePath, p.opened);

        // Once the place takes files again, Save writes to the file that was opened.
        if (row.restore)
            row.restore(p);
        t.messages.Clear();
        SetFirstMode("AGAIN");
        {
            COrdinaryUser user;
            Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
        }
        EXPECT_TRUE(t.messages.Texts().empty());
        EXPECT_TRUE(Read(p.opened) == Written());
        ::chmod(p.folder.c_str(), 0755);
    }
}

// The question at exit: Yes saves the document first, and when that save fails the user is told,
// the program stays open with the changes and the mark, and what was on disk stays. Answered
// again with a place that takes the file, the document is saved and the program closes.
TEST_F(WriteFailuresTest, AFailedSaveAtTheExitQuestionKeepsTheProgramOpenWithItsChanges)
{
    const std::string kFailed = "The document could not be saved; the file on disk is unchanged.\n";
    struct Row {
        const char* name;
        std::function<std::string()> prepare; // returns the path answered to the file dialog
        bool diskFull = false;
    };
    const Row rows[] = {
        { "into a missing folder", [this] { return t.ProgramPath("missing/session.dvd"); } },
        { "onto a read-only file",
            [this] {
                const std::string path = t.WriteProgramFile("readonly.dvd", "an older document");
                ::chmod(path.c_str(), 0444);
                return path;
            } },
        { "onto a folder",
            [this] {
                fs::create_directory(t.ProgramPath("folder.dvd"));
                return t.ProgramPath("folder.dvd");
            } },
        { "into a read-only folder",
            [this] {
                fs::create_directory(t.ProgramPath("locked"));
                ::chmod(t.ProgramPath("locked").c_str(), 0555);
                return t.ProgramPath("locked/session.dvd");
            } },
        { "onto an older document, on a full disk",
            [this] { return t.WriteProgramFile("older.dvd", "an older document"); }, true },
    };
    t.Doc().m_strPanelType = "ZQTR_PANEL";
    t.Doc().SetModifiedFlag(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = row.prepare();
        const bool existed = fs::exists(path);
        const std::string before = Read(path);
        t.messages.Clear();
        t.messages.Answer(kAnswerYes);
        t.files.Answer(path);
        bool closed = true;
        {
            COrdinaryUser user;
            std::optional<CFileWritesFail> full;
            if (row.diskFull)
                full.emplace();
            closed = Frame().close();
        }
        EXPECT_FALSE(closed);
        EXPECT_TRUE(Frame().isVisible());
        const std::vector<std::string> shown = t.messages.Texts();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], "Save changes to Untitled?");
        EXPECT_EQ(shown[1].rfind(kFailed, 0), 0u) << shown[1];
        EXPECT_EQ(fs::exists(path), existed);
        EXPECT_TRUE(Read(path) == before);
        EXPECT_TRUE(t.Doc().IsModified());
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled - Dorvante"));
        EXPECT_EQ(t.Doc().m_strPanelType, "ZQTR_PANEL");
        EXPECT_TRUE(t.app->GetRecentFiles()->Entries().isEmpty());
    }
    ::chmod(t.ProgramPath("locked").c_str(), 0755);

    t.messages.Clear();
    t.messages.Answer(kAnswerYes);
    const std::string good = t.ProgramPath("session.dvd");
    t.files.Answer(good);
    EXPECT_TRUE(Frame().close());
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string> { "Save changes to Untitled?" });
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_FALSE(Read(good).empty());
}

// The settings file at exit: where it cannot be written, nothing is said (the program is ending)
// and the old file stays whole, so the next run starts with what it held.
TEST_F(WriteFailuresTest, SettingsThatCannotBeWrittenAtExitKeepTheOldFileForTheNextRun)
{
    const std::string kOld
        = "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
          "SUBNET_MASK:   @127.0.0.9\r\n\r\n\r\n[END_INI]\r\n\r\n";
    struct Row {
        const char* name;
        std::function<void(const std::string& settings)> lock;
        std::function<void(const std::string& settings)> unlock;
    };
    const Row rows[] = {
        { "read-only file", [](const std::string& s) { ::chmod(s.c_str(), 0444); },
            [](const std::string& s) { ::chmod(s.c_str(), 0644); } },
        { "read-only program folder", [](const std::string& s) { ::chmod(FolderOf(s).c_str(), 0555); },
            [](const std::string& s) { ::chmod(FolderOf(s).c_str(), 0700); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string settings = t.app->SettingsPath();
        ASSERT_TRUE(fileio::WriteAtomic(settings, kOld));
        t.NextRun();
        ASSERT_TRUE(t.Start());
        ASSERT_EQ(t.app->GetSubnetMask(), "127.0.0.9");
        t.Doc().SetSubnetMask("127.0.0.5");
        row.lock(settings);
        {
            COrdinaryUser user;
            t.app->ExitInstance();
        }
        row.unlock(settings);
        EXPECT_TRUE(t.messages.Texts().empty());
        EXPECT_EQ(Read(settings), kOld);
        t.NextRun();
        ASSERT_TRUE(t.Start());
        EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.9");
    }
}

// The transfer files in the program's private folder: when the folder is gone, takes no file or
// the disk is full, Send connects to each target and reports that its file could not be written,
// sending nothing, and Retrieve reports that it failed, keeping the configuration held and where
// Save writes (a receive file cut short by a full disk is never read, though the part written
// holds sections). Once the files can be written again, Send sends the configuration.
TEST_F(WriteFailuresTest, TransferFilesThatCannotBeWrittenStopEachTransferWithItsMessages)
{
    CFakeSwitcher first { "127.0.0.1" };
    CFakeSwitcher second { "127.0.0.2" };
    t.app->TargetSocket().SetTimeouts(2000, 500);
    const std::string opened = t.ProgramPath("in.conf");
    OpenAndEdit(opened);
    t.Doc().SetTarget1(first.Address(), first.Port());
    t.Doc().SetTarget2(second.Address(), second.Port());
    std::unique_ptr<CConfigRecord> source(t.app->Config().GetTable(kSectionRouterSrc).CreateElement());
    ASSERT_GE(t.app->Config().GetTable(kSectionRouterSrc).Add(*source), 0);

    const std::string folder = FolderOf(t.Doc().m_strSendFile);
    ASSERT_EQ(folder, FolderOf(t.Doc().m_strReceiveFile));
    const std::string kSendFailed = "Error Sending configuration file to target";
    const std::string kRetrieveFailed = "Error retrieving configuration file from target";
    std::optional<CFileWritesFail> full;
    struct Row {
        const char* name;
        std::function<void()> lock;
        std::function<void()> unlock;
        bool receiveFileOpens = false;
    };
    const Row rows[] = {
        { "folder removed", [&] { fs::remove_all(folder); },
            [&] {
                fs::create_directory(folder);
                ::chmod(folder.c_str(), 0700);
            } },
        { "read-only folder", [&] { ::chmod(folder.c_str(), 0500); },
            [&] { ::chmod(folder.c_str(), 0700); } },
        // The disk fills up a part of the way into a file.
        { "full disk", [&] { full.emplace(1500); }, [&] { full.reset(); }, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string held = Written();
        row.lock();
        t.messages.Clear();
        first.ClearReceived();
        second.ClearReceived();
        {
            COrdinaryUser user;
            Trigger(CMainFrame::ID_SEND_CONFIG);
        }
        EXPECT_EQ(t.messages.Texts(),
            (std::vector<std::string> { "Temporary configuration file could not be opened", kSendFailed,
                "Temporary configuration file could not be opened", kSendFailed }));
        EXPECT_EQ(first.Received(), std::vector<std::string> { "" }) << "connected, not a byte sent";
        EXPECT_EQ(second.Received(), std::vector<std::string> { "" });

        t.messages.Clear();
        first.ClearReceived();
        CSwitcherScript script;
        script.configuration = DefaultsWithFirstModeNamed("TARGET");
        first.Queue(script);
        {
            COrdinaryUser user;
            Trigger(CMainFrame::ID_RETRIEVE_CONFIG);
        }
        if (row.receiveFileOpens) {
            EXPECT_EQ(t.messages.Texts(), std::vector<std::string> { kRetrieveFailed });
            EXPECT_EQ(first.Received(),
                std::vector<std::string> {
                    ConnectRequestBytes("Who frickin knows") + WireBytes({ 0, 0xA2, 0, 4 }) });
        } else {
            EXPECT_EQ(t.messages.Texts(),
                (std::vector<std::string> {
                    "ERROR: Could not open file " + t.Doc().m_strReceiveFile, kRetrieveFailed }));
            EXPECT_EQ(first.Received(), std::vector<std::string> { "" });
        }
        EXPECT_TRUE(Written() == held) << "the configuration held stays";
        EXPECT_EQ(t.app->Config().GetPath(), opened);
        EXPECT_TRUE(t.Doc().IsModified());

        row.unlock();
        t.messages.Clear();
        second.ClearReceived();
        Trigger(CMainFrame::ID_SEND_CONFIG);
        EXPECT_TRUE(t.messages.Texts().empty());
        ASSERT_EQ(second.Received().size(), 1u);
        EXPECT_TRUE(second.Received()[0].substr(80) == Written());
    }
}

} // namespace
