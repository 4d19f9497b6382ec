#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/TargetLink.h"
#include "config/ConfigSection.h"
#include "config/ConfigTable.h"
#include "config/FileIo.h"
#include "support/core/ConfigText.h"
#include "support/core/FolderCleanup.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/TestApp.h"

// Folders and files whose names hold more than ASCII, through the main window's file commands,
// the transfer files and the messages that name them.
namespace {

const std::string kFolders[] = {
    "R\xc3\xa9gie 2",
    "Sendeablauf_\xc3\x9c",
    "Studio \"A\" it's",
    "-dash",
    "100% %s%n %d=1;x", // printf conversions: never a format
    "Lat1_R\xe9gie", // a name in an 8-bit encoding, which the file system's UTF-8 does not read
    std::string(200, 'L') + "/" + std::string(200, 'M'),
};

// A folder of that name in the test's directory, made from its bytes.
std::string MakeFolder(CTestApp& t, const std::string& name)
{
    const std::string path = t.programDir + "/" + name;
    std::filesystem::create_directories(path);
    return path;
}

void Trigger(CTestApp& t, int command)
{
    t.app->GetMainFrame()->GetAction(command)->trigger();
}

} // namespace

// Save As writes where the dialog said, Open reads it back from there, and Save writes the same
// bytes to the same path.
TEST(PathBytes, OpenSaveAndSaveAsKeepEveryNamesBytes)
{
    for (const std::string& folder : kFolders) {
        SCOPED_TRACE(folder);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        const CFolderCleanup cleanup(MakeFolder(t, folder));
        const std::string path = cleanup.m_path + "/Konfig \xc3\x9c \"1\".conf";
        t.files.Answer(path);
        Trigger(t, CMainFrame::ID_FILE_SAVE_AS_CONFIG);
        std::string saved;
        ASSERT_EQ(fileio::ReadWhole(path, saved), fileio::ReadResult::Ok);
        EXPECT_EQ(saved, WrittenConfig(t.app->Config()));

        t.files.Answer(path);
        Trigger(t, CMainFrame::ID_FILE_OPEN_CONFIG);
        EXPECT_EQ(t.app->Config().GetPath(), path);
        ASSERT_TRUE(std::filesystem::remove(path));
        Trigger(t, CMainFrame::ID_FILE_SAVE_CONFIG);
        std::string again;
        ASSERT_EQ(fileio::ReadWhole(path, again), fileio::ReadResult::Ok);
        EXPECT_EQ(again, saved);
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

// A message that names a file gives the path apart from its text, so that the message box
// shows the path by its own characters; the text is the message with the path in it.
TEST(PathBytes, MessagesNameThePathApartFromTheirText)
{
    struct Row {
        const char* what;
        std::string format;
        // Runs the command that fails on path.
        std::function<void(CTestApp&, const std::string&)> fail;
    };
    CFakeSwitcher switcher;
    const Row rows[] = {
        { "open a missing file", "Could not open or could not understand configuration input file %s",
            [](CTestApp& t, const std::string& path) {
                t.files.Answer(path);
                Trigger(t, CMainFrame::ID_FILE_OPEN_CONFIG);
            } },
        { "save as into a missing folder", "Could not open output file %s",
            [](CTestApp& t, const std::string& path) {
                t.files.Answer(path);
                Trigger(t, CMainFrame::ID_FILE_SAVE_AS_CONFIG);
            } },
        { "save to the missing file that failed to open", "Could not open output file %s",
            [](CTestApp& t, const std::string& path) {
                t.files.Answer(path);
                Trigger(t, CMainFrame::ID_FILE_OPEN_CONFIG);
                Trigger(t, CMainFrame::ID_FILE_SAVE_CONFIG);
            } },
        { "open a file with a rejected line", "An error occurred while reading %s.\nDo you want to continue?",
            [](CTestApp& t, const std::string& path) {
                std::filesystem::create_directories(std::filesystem::path(path).parent_path());
                fileio::WriteAtomic(path, ConfigText("[MISC_START]\nNO LABEL HERE\n"));
                t.files.Answer(path);
                Trigger(t, CMainFrame::ID_FILE_OPEN_CONFIG);
            } },
        { "retrieve into a receive file in a missing folder", "ERROR: Could not open file %s",
            [&switcher](CTestApp& t, const std::string& path) {
                t.Doc().m_strReceiveFile = path;
                t.app->TargetLink().SetTransferFiles(t.Doc().m_strSendFile, path);
                t.Doc().SetTarget1(switcher.Address(), switcher.Port());
                Trigger(t, CMainFrame::ID_RETRIEVE_CONFIG);
            } },
    };
    for (const std::string& folder : kFolders) {
        for (const Row& row : rows) {
            SCOPED_TRACE(folder + ": " + row.what);
            CTestApp t;
            ASSERT_TRUE(t.Start());
            const CFolderCleanup cleanup(t.programDir + "/" + folder);
            const std::string path = cleanup.m_path + "/missing \xc3\x84/Datei \xc3\xa9.conf";
            row.fail(t, path);
            // The last message that names a file is the failure's own.
            const auto named = std::find_if(t.messages.m_shown.rbegin(), t.messages.m_shown.rend(),
                [](const CScriptedMessages::Shown& s) { return !s.path.empty(); });
            ASSERT_NE(named, t.messages.m_shown.rend());
            EXPECT_EQ(named->path, path);
            EXPECT_EQ(named->text, WithPath(row.format, path));
        }
    }
}

// A document saved at exit under a name beyond ASCII: the next run's recent-file list shows the
// path by its characters, titles the window after the file and brings the document back.
TEST(PathBytes, TheRecentListOfTheNextRunReopensTheDocument)
{
    for (const std::string& folder : kFolders) {
        if (folder.rfind("Lat1_", 0) == 0)
            continue; // a recent entry is held as text: a name that is no UTF-8 cannot come back
        SCOPED_TRACE(folder);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        const CFolderCleanup cleanup(MakeFolder(t, folder));
        const std::string saved = cleanup.m_path + "/Sitzung \xc3\x9c.dvd";
        t.Doc().m_strPanelType = "ZQTR_PANEL";
        t.Doc().SetModifiedFlag(true);
        t.messages.Answer(kAnswerYes);
        t.files.Answer(saved);
        ASSERT_TRUE(t.app->GetMainFrame()->close());
        t.app->ExitInstance();

        t.NextRun();
        ASSERT_TRUE(t.Start());
        CMainFrame& frame = *t.app->GetMainFrame();
        emit frame.GetMenus()[0]->aboutToShow();
        ASSERT_EQ(frame.GetRecentFileActions().size(), 1u);
        QString shown = QString::fromUtf8(saved.data(), qsizetype(saved.size()));
        EXPECT_EQ(frame.GetRecentFileActions()[0]->text(),
            QStringLiteral("&1 ") + shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
        frame.GetRecentFileActions()[0]->trigger();
        EXPECT_EQ(t.Doc().m_strPanelType, "ZQTR_PANEL");
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("Sitzung \u00dc.dvd - Dorvante"));
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

// The transfer files in a folder whose name holds more than ASCII: the switcher gets the bytes
// of the send file, the retrieved configuration is read from the receive file, and Save then
// writes to it.
TEST(PathBytes, SendAndRetrieveUseTheTransferFilesWhereverTheyLie)
{
    CFakeSwitcher switcher;
    for (const std::string& folder : kFolders) {
        SCOPED_TRACE(folder);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        const CFolderCleanup cleanup(MakeFolder(t, folder));
        t.Doc().m_strSendFile = cleanup.m_path + "/send \xc3\x9c.conf";
        t.Doc().m_strReceiveFile = cleanup.m_path + "/receive \xc3\x9c.conf";
        t.app->TargetLink().SetTransferFiles(t.Doc().m_strSendFile, t.Doc().m_strReceiveFile);
        t.app->TargetSocket().SetTimeouts(2000, 500);
        CConfigTable& sources = t.app->Config().GetTable(kSectionRouterSrc);
        std::unique_ptr<CConfigRecord> source(sources.CreateElement());
        source->SetName("CAM\xdc");
        ASSERT_GE(sources.Add(*source), 0);
        switcher.ClearReceived();
        t.Doc().SetTarget1(switcher.Address(), switcher.Port());
        Trigger(t, CMainFrame::ID_SEND_CONFIG);
        std::string sent;
        ASSERT_EQ(fileio::ReadWhole(t.Doc().m_strSendFile, sent), fileio::ReadResult::Ok);
        ASSERT_EQ(switcher.Received().size(), 1u);
        EXPECT_EQ(switcher.Received()[0].substr(switcher.Received()[0].size() - sent.size()), sent);

        CSwitcherScript holding;
        holding.configuration = sent;
        switcher.Queue(holding);
        Trigger(t, CMainFrame::ID_RETRIEVE_CONFIG);
        EXPECT_EQ(t.app->Config().GetPath(), t.Doc().m_strReceiveFile);
        ASSERT_EQ(sources.GetSize(), 1);
        EXPECT_EQ(sources.GetAt(0)->GetName(), "CAM\xdc");
        ASSERT_TRUE(std::filesystem::remove(t.Doc().m_strReceiveFile));
        Trigger(t, CMainFrame::ID_FILE_SAVE_CONFIG);
        EXPECT_TRUE(std::filesystem::exists(t.Doc().m_strReceiveFile));
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}
