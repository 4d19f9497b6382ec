/*
 * Checks how the subnet mask and the router export path travel between Dorvante.ini, the command
 * line, the application and its document. A test typically writes a settings file into a temporary
 * program directory, starts the application, compares what it took from the file, and compares the
 * bytes written at exit or by an explicit save. Second runs use either NextRun on the same
 * directory or a second CTestApp that gets a copy of the file. Tests that start with /P also need
 * a loopback discovery scope, because such a run sends a discovery query.
 */
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/FileIo.h"
#include "support/core/FileWritesFail.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/EventWait.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/TestApp.h"

namespace {

// The exact text the application writes, CRLF line ends included, so it serves both as input and
// as the expected file. A value starts right after the @; an empty mask gives "SUBNET_MASK:   @"
// and the line end.
std::string SettingsFile(const std::string& mask, const std::string& exportPath)
{
    return "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
           "SUBNET_MASK:   @"
        + mask + "\r\nYORB_EXPORT:   @" + exportPath + "\r\n\r\n\r\n[END_INI]\r\n\r\n";
}

struct StartupCase {
    const char* name;
    // The settings file's text; null for no file. "$DIR" stands for the program directory.
    const char* settings;
    // The mask expected after the start, in the application and in the new document.
    const char* subnetMask;
    // The export path expected after the start, with "$DIR" allowed as in the settings text; it
    // can differ from the stored one in its spelling.
    const char* routerPath;
    // A file of this name in the program directory, holding a router database; null for none.
    const char* exportFile = nullptr;
};

class StartupSettingsTest : public ::testing::TestWithParam<StartupCase> { };

// Replaces each "$DIR", searching from the beginning again after every replacement, so dir must
// not contain "$DIR" itself or the loop would not end.
std::string Expand(std::string text, const std::string& dir)
{
    for (size_t at = text.find("$DIR"); at != std::string::npos; at = text.find("$DIR"))
        text.replace(at, 4, dir);
    return text;
}

TEST_P(StartupSettingsTest, ReadsWhatTheSettingsFileHolds)
{
    const StartupCase& c = GetParam();
    CTestApp t;
    // Null and empty text are different cases: without a file the mask stays empty, while an empty
    // file gives 255.255.255.255.
    if (c.settings)
        t.WriteProgramFile("Dorvante.ini", Expand(c.settings, t.programDir));
    if (c.exportFile)
        t.WriteProgramFile(c.exportFile, CTestApp::RouterDatabase(1));
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(t.app->GetSubnetMask(), c.subnetMask);
    EXPECT_EQ(t.app->GetRouterConfigPath(), Expand(c.routerPath, t.programDir));
    // Router data must be held exactly when a file exists at the expected path. Asking the file
    // system keeps the check right for MINE.TXT beside mine.txt, which are one file or two
    // depending on whether it distinguishes case.
    EXPECT_EQ(t.app->GetRouterData() != nullptr,
        QFile::exists(QString::fromStdString(Expand(c.routerPath, t.programDir))))
        << "the export at that path is imported";
    EXPECT_EQ(t.Doc().GetSubnetMask(), c.subnetMask) << "a new document takes the application's mask";
    EXPECT_TRUE(t.messages.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, StartupSettingsTest,
    ::testing::Values(StartupCase { "none", nullptr, "", "$DIR/YORBEXPORT.TXT" },
        StartupCase { "empty", "", "255.255.255.255", "$DIR/YORBEXPORT.TXT" },
        StartupCase { "oneLineForm", "[NETWORKING] FILE_FORMAT: @127.0.0.9 trailing\r\n", "127.0.0.9",
            "$DIR/YORBEXPORT.TXT" },
        StartupCase { "sectioned",
            "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
            "SUBNET_MASK:   @127.0.0.7\r\nYORB_EXPORT:   @$DIR/mine.txt\r\n\r\n\r\n[END_INI]\r\n\r\n",
            "127.0.0.7", "$DIR/mine.txt" },
        StartupCase { "sectionedWithoutExport",
            "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
            "SUBNET_MASK:   @\"127.0.0.6\"\r\n\r\n\r\n[END_INI]\r\n\r\n",
            "127.0.0.6", "$DIR/YORBEXPORT.TXT" },
        // The default path a run without an export stored, after the export was put beside
        // the program under the spelling the export dialog proposes.
        StartupCase { "storedDefaultUnderTheOtherSpelling",
            "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
            "SUBNET_MASK:   @127.0.0.1\r\nYORB_EXPORT:   @$DIR/YORBEXPORT.TXT\r\n\r\n\r\n[END_INI]\r\n\r\n",
            "127.0.0.1", "$DIR/YorbExport.txt", "YorbExport.txt" },
        StartupCase { "storedOtherPathUnderTheOtherSpelling",
            "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
            "SUBNET_MASK:   @127.0.0.1\r\nYORB_EXPORT:   @$DIR/MINE.TXT\r\n\r\n\r\n[END_INI]\r\n\r\n",
            "127.0.0.1", "$DIR/MINE.TXT", "mine.txt" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupSettings, AnUnknownLabelIsReportedAndTheOthersKept)
{
    CTestApp t;
    t.WriteProgramFile("Dorvante.ini",
        "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
        "SUBNET_MASK:   @127.0.0.7\r\nCOLOUR:        @blue\r\n\r\n\r\n[END_INI]\r\n\r\n");
    ASSERT_TRUE(t.Start());
    // One message names the rejected label and the second asks whether to go on; the mask read
    // before the bad line is still in use afterwards.
    ASSERT_EQ(t.messages.Texts().size(), 2u);
    EXPECT_NE(t.messages.Texts()[0].find("COLOUR"), std::string::npos);
    EXPECT_EQ(t.messages.Texts()[1],
        "An error occurred while reading " + t.ProgramPath("Dorvante.ini") + ".\nDo you want to continue?");
    EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.7");
    // The file written at exit holds the keys read and added, and not the rejected line.
    t.app->ExitInstance();
    EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile("127.0.0.7", t.ProgramPath("YORBEXPORT.TXT")));
}

TEST(StartupSettings, ExitWritesTheMaskAndTheExportPathReadBackNextTime)
{
    const std::string exportPath = "/data/exports/YorbExport.txt";
    CTestApp t;
    ASSERT_TRUE(t.Start());
    // Set on the document and not on the application, so the file shows that exit takes the mask
    // from the document.
    t.Doc().SetSubnetMask("127.0.0.5");
    t.app->SetRouterConfigPath(exportPath);
    t.app->ExitInstance();
    EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile("127.0.0.5", exportPath));

    CTestApp next;
    // The second application has a program directory of its own, so the settings file has to be
    // copied there before it starts.
    next.WriteProgramFile("Dorvante.ini", t.ReadProgramFile("Dorvante.ini"));
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(next.app->GetSubnetMask(), "127.0.0.5");
    EXPECT_EQ(next.app->GetRouterConfigPath(), exportPath);
}

// The file written at exit keeps the records in the order the file read held them, and the keys
// that were missing follow them; a run on a command-line export adds no export path.
TEST(StartupSettings, ExitWritesTheKeysReadInTheirOrderThenTheKeysAdded)
{
    // Nothing answers on this port, and the reply time of 1 ms lets the discovery of the case with
    // /P end almost at once.
    CLoopbackDiscoveryScope loopback(9, 1);
    const std::string head
        = "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n";
    const std::string tail = "\r\n\r\n[END_INI]\r\n\r\n";
    // The second case gives its records without blanks before the @, and they come back padded but
    // in the same order. In the first, the missing mask is added after the export path with an
    // empty value.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string records; // the settings file's records
        std::string written; // the records written at exit
    } cases[] = {
        { "export path alone", {}, "YORB_EXPORT:   @/x/e.txt\r\n",
            "YORB_EXPORT:   @/x/e.txt\r\nSUBNET_MASK:   @\r\n" },
        { "export path first", {}, "YORB_EXPORT:@/x/e.txt\r\nSUBNET_MASK:@127.0.0.3\r\n",
            "YORB_EXPORT:   @/x/e.txt\r\nSUBNET_MASK:   @127.0.0.3\r\n" },
        { "mask alone, started on an export", { "/P", "$EXPORT", "/S", "127.0.0.4" },
            "SUBNET_MASK:   @127.0.0.1\r\n", "SUBNET_MASK:   @127.0.0.4\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestApp t;
        t.WriteProgramFile("Dorvante.ini", head + c.records + tail);
        const std::string exportFile = t.WriteProgramFile("given.txt", CTestApp::RouterDatabase(1));
        std::vector<std::string> arguments = c.arguments;
        // The export's path is known only once this case's program directory exists, so the table
        // holds a placeholder.
        for (std::string& a : arguments) {
            if (a == "$EXPORT")
                a = exportFile;
        }
        ASSERT_TRUE(t.Start(arguments));
        if (!arguments.empty()) {
            // The mask of /S is taken over at the end of the discovery; leaving before that would
            // write the old 127.0.0.1.
            ASSERT_TRUE(WaitUntil([&] { return t.app->GetSubnetMask() == "127.0.0.4"; }));
        }
        t.app->ExitInstance();
        EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), head + c.written + tail);
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

TEST(StartupSettings, ARunOnACommandLineExportKeepsTheStoredExportPath)
{
    CLoopbackDiscoveryScope loopback(9, 1);
    CTestApp t;
    t.WriteProgramFile("Dorvante.ini", SettingsFile("127.0.0.1", "/stored/export.txt"));
    const std::string given = t.WriteProgramFile("given.txt", CTestApp::RouterDatabase(1));
    ASSERT_TRUE(t.Start({ "/P", given, "/S", "127.0.0.4" }));
    // Exits without waiting for the discovery, so the mask in the file may be the old or the new
    // one; the check therefore looks at the export path's line alone.
    t.app->ExitInstance();
    const std::string written = t.ReadProgramFile("Dorvante.ini");
    EXPECT_NE(written.find("YORB_EXPORT:   @/stored/export.txt\r\n"), std::string::npos) << written;
}

// Select Router Configuration in one run, typed into its dialog; the program closed and
// started again from the same folder imports the same export without being asked, whatever the
// folder's name holds.
TEST(StartupSettings, AnExportChosenInOneRunIsImportedByTheNext)
{
    // Names with a blank, quotes, an apostrophe, letters beyond ASCII, a leading dash and a length
    // of 247 characters, each of which has to survive being typed, stored and read back.
    const std::string folders[] = { "exports", "Version_2", "R\xc3\xa9gie \"2\" it's",
        "-Sendeablauf_\xc3\x9c", "Ordner " + std::string(240, 'L') };
    for (const std::string& folder : folders) {
        CTestApp t;
        ASSERT_TRUE(QDir(t.dir.path()).mkdir(QFile::decodeName(QByteArray::fromStdString(folder))));
        // The export lies in a subfolder, not at the default place beside the program, so the next
        // run can find it only through the stored path.
        const std::string path
            = t.WriteProgramFile(folder + "/YORBEXPORT.TXT", CTestApp::RouterDatabase(6, "MCR6"));
        ASSERT_TRUE(t.Start());
        // Registered before the command is triggered, because the modal dialog keeps trigger()
        // from returning until it is closed.
        dialogdriver::OnNextModal([&](QWidget* modal) {
            modal->findChild<QLineEdit*>(QStringLiteral("pathEdit"))
                ->setText(QFile::decodeName(QByteArray::fromStdString(path)));
            dialogdriver::Ok(*qobject_cast<QDialog*>(modal));
        });
        t.app->GetMainFrame()->GetAction(CMainFrame::ID_SELECT_ROUTER_CONFIG)->trigger();
        ASSERT_NE(t.app->GetRouterData(), nullptr) << folder;
        EXPECT_TRUE(t.app->GetMainFrame()->close()) << "a new configuration asks nothing";
        t.app->ExitInstance();
        // There was no settings file and no mask was set, so the mask is written empty.
        EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile("", path)) << folder;

        t.NextRun();
        ASSERT_TRUE(t.Start());
        EXPECT_EQ(t.app->GetRouterConfigPath(), path) << folder;
        ASSERT_NE(t.app->GetRouterData(), nullptr) << folder;
        // Revision 6 and the router MCR6 identify this database as the one imported.
        EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 6) << folder;
        EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR6") << folder;
        EXPECT_TRUE(t.messages.Texts().empty()) << folder;
    }
}

// The program in a folder whose name holds more than ASCII: the export beside it is found, and
// the settings file written there at exit is read by the next run.
TEST(StartupSettings, AProgramFolderNamedBeyondAsciiKeepsItsSettings)
{
    for (const char* folder : { "R\xc3\xa9gie 2", "Sendeablauf_\xc3\x9c \"A\" it's", "-dash" }) {
        SCOPED_TRACE(folder);
        CTestApp t;
        // Changed before any file is written and before the start, so that the export, the
        // settings file and both runs share the new folder.
        t.programDir += std::string("/") + folder;
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(QByteArray(t.programDir.c_str()))));
        const std::string exportPath
            = t.WriteProgramFile("YorbExport.txt", CTestApp::RouterDatabase(5, "MCR5"));
        // No settings file exists yet; the export is found at the default place under the spelling
        // YorbExport.txt, and that spelling is what exit stores.
        ASSERT_TRUE(t.Start());
        ASSERT_NE(t.app->GetRouterData(), nullptr);
        t.Doc().SetSubnetMask("127.0.0.5");
        t.app->ExitInstance();
        EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile("127.0.0.5", exportPath));

        t.NextRun();
        ASSERT_TRUE(t.Start());
        EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.5");
        EXPECT_EQ(t.app->GetRouterConfigPath(), exportPath);
        ASSERT_NE(t.app->GetRouterData(), nullptr);
        EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 5);
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

TEST(StartupSettings, ASettingsFileThatCannotBeWrittenKeepsTheOldOneSilently)
{
    CTestApp t;
    const std::string old = SettingsFile("127.0.0.1", "/old.txt");
    t.WriteProgramFile("Dorvante.ini", old);
    ASSERT_TRUE(t.Start());
    // A mask unlike the stored one, so that a write that went through after all would change the
    // file.
    t.app->SetSubnetMask("127.0.0.2");
    {
        // The new file cannot be written.
        CFileWritesFail fail;
        EXPECT_FALSE(t.app->SaveSettings());
    }
    EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), old);
    EXPECT_TRUE(t.messages.Texts().empty());
}

TEST(StartupSettings, ClearingTheRouterConfigurationStoresAnEmptyExportPath)
{
    CTestApp t;
    t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(1));
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    // The answer is queued first, since clearing the configuration asks for confirmation.
    t.messages.Answer(kAnswerOk);
    t.app->ClearRouterConfig();
    // Clearing writes the settings file at once; ExitInstance has not been called here.
    EXPECT_NE(t.ReadProgramFile("Dorvante.ini").find("YORB_EXPORT:   @\r\n"), std::string::npos);

    CTestApp next;
    next.WriteProgramFile("Dorvante.ini", t.ReadProgramFile("Dorvante.ini"));
    // An export is waiting at the default place. A missing key would lead to its import, so this
    // shows that a key stored with an empty value is not treated as a missing one.
    next.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(1));
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(next.app->GetRouterData(), nullptr) << "the cleared configuration stays cleared";
}

TEST(StartupSettings, TheMacroFormatFileBesideTheProgramIsRead)
{
    CTestApp t;
    std::string shipped;
    // Uses the macro format file from the source tree's res folder, so the test also fails if that
    // file can no longer be read into areas.
    ASSERT_EQ(
        fileio::ReadWhole(DORVANTE_TEST_DATA "/../../res/MacroFmt.txt", shipped), fileio::ReadResult::Ok);
    t.WriteProgramFile("MacroFmt.txt", shipped);
    ASSERT_TRUE(t.Start());
    EXPECT_FALSE(t.app->MacroFormat().m_areas.empty());

    // Without the file the program still starts, with no areas and without a message.
    CTestApp without;
    ASSERT_TRUE(without.Start());
    EXPECT_TRUE(without.app->MacroFormat().m_areas.empty());
    EXPECT_TRUE(without.messages.Texts().empty());
}

} // namespace
