/*
 * Runs the application from start-up to exit inside a test and checks which document, settings and
 * router database each step leaves behind. A test builds a CTestApp, writes the files that
 * start-up is to find into its program directory, and then calls Start with the command-line
 * arguments. Answers to message boxes are queued before the call that asks for them, and the texts
 * shown are read back afterwards. The router database is held by the application and is also
 * reachable through the current CConfigContext, so several tests check that both agree after an
 * import, a failed load or a clear.
 */
#include "app/DorvanteApp.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigContext.h"
#include "panelview/DorvanteView.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/TestApp.h"

namespace {

TEST(DorvanteAppTest, StartsWithANewUntitledDocumentInTheMainWindow)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CDorvanteApp& app = *t.app;
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->isVisible());
    EXPECT_EQ(app.GetMainFrame()->centralWidget(), app.GetMainFrame()->GetView());
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), QStringLiteral("Untitled - Dorvante"));
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_EQ(t.Doc().m_nPort1, 6749);
    EXPECT_EQ(t.Doc().m_strPanelType, "QT7731_PANEL");
    EXPECT_EQ(app.ProgramDir(), t.programDir);
    // A table with entries is enough to show that defaults were loaded, since no configuration
    // file was written or opened here.
    EXPECT_GT(app.Config().GetTable(kSectionPrimaryOutput).GetSize(), 0) << "the default configuration";
    EXPECT_TRUE(t.messages.Texts().empty());
}

// Start-up never opens a file named on the command line: the run begins with a new, untitled
// document on the default configuration.
TEST(DorvanteAppTest, AFileNamedOnTheCommandLineIsNotOpened)
{
    CTestApp t;
    CSystemConfigFile named;
    named.SetDefaults();
    // The name has to differ from the default first entry, "MONO". If start-up did open the file,
    // MONO7 would appear in the running configuration and the check after Start would fail.
    named.GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("MONO7");
    const std::string path = t.ProgramPath("named.confqtp");
    ASSERT_TRUE(named.Save(path));
    // The path stands alone, with no switch before it, as when a file is dropped on the program.
    ASSERT_TRUE(t.Start({ path }));
    EXPECT_NE(t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "MONO7");
    EXPECT_TRUE(t.Doc().GetPathName().empty());
    EXPECT_EQ(t.app->GetMainFrame()->windowTitle(), QStringLiteral("Untitled - Dorvante"));
    // The frame holds a path of its own beside the document's path name, so each is checked for
    // being empty.
    EXPECT_TRUE(t.app->GetMainFrame()->m_strFilePath.empty());
    EXPECT_TRUE(t.messages.Texts().empty());
}

// Start is not called: the context has to be wired as soon as the application object exists.
// Addresses are compared rather than contents, because code working through the context must reach
// the very tables the document owns, and not copies that would miss later edits.
TEST(DorvanteAppTest, ContextReachesTheDocumentTablesAndTheConfiguration)
{
    CTestApp t;
    CConfigContext& c = CConfigContext::Current();
    EXPECT_EQ(&c, &t.app->GetContext());
    EXPECT_EQ(c.relays, &t.Doc().m_relays);
    EXPECT_EQ(c.serialPorts, &t.Doc().m_serialPorts);
    EXPECT_EQ(c.keypad, &t.Doc().m_keypad);
    EXPECT_EQ(c.config, &t.app->Config());
    EXPECT_EQ(c.messages, &t.messages);
    EXPECT_EQ(c.routerData, nullptr);
}

} // namespace

namespace {

TEST(DorvanteAppTest, StartWithARouterFileOnTheCommandLineImportsItUnderTheGivenRouter)
{
    // The start-up discovery that /P brings stays on the loopback address.
    CLoopbackDiscoveryScope loopback(9, 1);
    struct Case {
        std::vector<std::string> extra;
        const char* mask;
    };
    for (const Case& c : { Case { { "/S", "127.0.0.1" }, "127.0.0.1" }, Case { {}, "255.255.255.255" } }) {
        CTestApp t;
        // The file does not bear the name of the default export, so a database held after Start
        // can only have come through /P.
        const std::string export_ = t.WriteProgramFile("elsewhere.txt", CTestApp::RouterDatabase(3));
        std::vector<std::string> arguments = { "/P", export_, "/C", "MCR9" };
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        ASSERT_TRUE(t.Start(arguments));
        ASSERT_NE(t.app->GetRouterData(), nullptr);
        EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR9");
        EXPECT_TRUE(t.app->StartedWithRouterFile());
        EXPECT_EQ(t.app->CommandLine().m_strSubnetMask, c.mask);
        // The context must follow the import, or code that looks the database up there would go on
        // seeing none.
        EXPECT_EQ(CConfigContext::Current().routerData, t.app->GetRouterData());
    }
}

TEST(DorvanteAppTest, StartImportsTheDefaultExportWhateverItsLetterCase)
{
    // A file name joined to /P is no value of it: the export the settings name is imported.
    for (bool joined : { false, true }) {
        CTestApp t;
        // The other tests write this file as YORBEXPORT.TXT. The mixed case here makes the import
        // depend on a lookup that ignores case, also where the file system does not.
        t.WriteProgramFile("YorbExport.txt", CTestApp::RouterDatabase(3, "MCR-A"));
        // Revision and controller both differ from the default export's: 4 and MCR-B against 3 and
        // MCR-A. Taking the wrong file would therefore show in either check.
        const std::string other = t.WriteProgramFile("other.txt", CTestApp::RouterDatabase(4, "MCR-B"));
        std::vector<std::string> arguments = { "/S", "127.0.0.1" };
        if (joined)
            arguments.insert(arguments.begin(), "/P" + other);
        // The joined argument goes in front, so "/S" and its value stay next to each other and are
        // still read as a pair.
        ASSERT_TRUE(t.Start(arguments)) << joined;
        ASSERT_NE(t.app->GetRouterData(), nullptr) << joined;
        EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR-A") << "the first controller of the export";
        EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 3) << joined;
        EXPECT_FALSE(t.app->StartedWithRouterFile()) << joined;
        EXPECT_EQ(t.app->CommandLine().m_strRouterFile, "") << joined;
        EXPECT_EQ(t.app->CommandLine().m_strSubnetMask, "127.0.0.1") << "stored, but applied only with /P";
    }
}

// /P followed by an empty argument names no file: the run imports the export the settings name,
// as without /P, and does not keep a command-line database.
TEST(DorvanteAppTest, AnEmptyRouterFileArgumentIsNoRouterFile)
{
    CLoopbackDiscoveryScope loopback(9, 1); // should a discovery start, it stays on loopback
    CTestApp t;
    t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(3, "MCR-A"));
    ASSERT_TRUE(t.Start({ "/P", "", "/C", "MCR9" }));
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 3);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR-A") << "the router name goes only with /P";
    EXPECT_FALSE(t.app->StartedWithRouterFile());
    EXPECT_EQ(t.app->CommandLine().m_strSubnetMask, "");
    EXPECT_TRUE(t.messages.Texts().empty());
}

TEST(DorvanteAppTest, StartWithAMissingOrUnreadableExportHoldsNoneAndSaysNothing)
{
    // Three ways to have no usable export: no entry of that name, an entry that exists but is a
    // directory, and a file that opens but does not begin with the [DATASTORE] header. Start must
    // succeed in each case, with the main window shown.
    for (const char* kind : { "missing", "directory", "foreign" }) {
        CTestApp t;
        if (std::string(kind) == "directory") {
            ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("YORBEXPORT.TXT")));
        } else if (std::string(kind) == "foreign") {
            t.WriteProgramFile("YORBEXPORT.TXT", "[SOMETHING_ELSE]\r\n");
        }
        ASSERT_TRUE(t.Start()) << kind;
        EXPECT_EQ(t.app->GetRouterData(), nullptr) << kind;
        EXPECT_EQ(t.app->GetSelectedRouterName(), "") << kind;
        EXPECT_TRUE(t.messages.Texts().empty()) << kind;
        EXPECT_TRUE(t.app->GetMainFrame()->isVisible()) << kind;
    }
}

// An export with a rejected line at start-up: the line is named with its section, the file's
// question follows once, and the answer decides whether the database is held; the export's path
// stays the one the settings file keeps.
TEST(DorvanteAppTest, StartWithAnExportHoldingABadLineAsksAndKeepsItOnlyOnYes)
{
    // The first source line stops after six fields and is rejected, while the longer second one is
    // accepted. That leaves one source in the table, and reading goes on far enough to take the
    // router name MCR1 from [RZ_7].
    const std::string exportText = "[DATASTORE]\r\n[PHYS_SRC_TABLE]\r\n1,CAM1,C1,1,1,T\r\n"
                                   "2,CAM2,C2,1,1,T,T, , , , , , , , , , , , , , \r\n[RZ_7]\r\n"
                                   "MCR1,127.0.0.1,5580\r\n[REVISION]\r\n5\r\n[END_INI]\r\n";
    for (const int answer : { kAnswerYes, kAnswerNo }) {
        SCOPED_TRACE(answer == kAnswerYes ? "Yes" : "No");
        CTestApp t;
        const std::string path = t.WriteProgramFile("YORBEXPORT.TXT", exportText);
        // Answers are used up in the order queued: OK closes the message about the line, and the
        // second one replies to the question about the file. Both must be waiting before Start,
        // which shows the boxes itself.
        t.messages.Answer(kAnswerOk);
        t.messages.Answer(answer);
        ASSERT_TRUE(t.Start());
        ASSERT_EQ(t.messages.m_shown.size(), 2u);
        // The quoted line keeps its "\r", because the text ends lines with "\r\n" and only the
        // "\n" is taken off.
        EXPECT_EQ(t.messages.m_shown[0].text,
            "Error parsing configuration file.\nSection: [PHYS_SRC_TABLE]\nLine: 1,CAM1,C1,1,1,T\r");
        EXPECT_EQ(t.messages.m_shown[0].style, kMsgOk);
        EXPECT_EQ(t.messages.m_shown[1].text,
            "An error occurred while reading " + path + ".\nDo you want to continue?");
        EXPECT_EQ(t.messages.m_shown[1].style, kMsgYesNo);
        EXPECT_TRUE(t.app->GetMainFrame()->isVisible());
        if (answer == kAnswerYes) {
            ASSERT_NE(t.app->GetRouterData(), nullptr);
            EXPECT_EQ(t.app->GetRouterData()->m_physSrc.GetSize(), 1);
            EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR1");
        } else {
            EXPECT_EQ(t.app->GetRouterData(), nullptr);
        }
        // The settings file is read only after ExitInstance, which has to have stored the path by
        // then. This is checked for both answers: refusing the database does not make the program
        // forget where the export is.
        t.app->ExitInstance();
        EXPECT_NE(
            t.ReadProgramFile("Dorvante.ini").find("YORB_EXPORT:   @" + path + "\r\n"), std::string::npos);
    }
}

TEST(DorvanteAppTest, LoadingARouterDatabaseReplacesOrKeepsTheOneHeld)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    // The second argument is a router name. Left empty, it lets the export decide, which is why
    // the selected name below is SECOND after the second load.
    ASSERT_TRUE(
        t.app->LoadRouterConfig(t.WriteProgramFile("a.txt", CTestApp::RouterDatabase(1, "FIRST")), ""));
    ASSERT_TRUE(
        t.app->LoadRouterConfig(t.WriteProgramFile("b.txt", CTestApp::RouterDatabase(2, "SECOND")), ""));
    EXPECT_EQ(t.app->GetSelectedRouterName(), "SECOND");
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 2);

    // A file that cannot be opened keeps what is held, a directory too ...
    EXPECT_FALSE(t.app->LoadRouterConfig(t.ProgramPath("none.txt"), ""));
    EXPECT_EQ(t.app->GetSelectedRouterName(), "SECOND");
    ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("exports")));
    EXPECT_FALSE(t.app->LoadRouterConfig(t.ProgramPath("exports"), ""));
    EXPECT_EQ(t.app->GetSelectedRouterName(), "SECOND");
    // ... one that opens but does not read leaves none.
    EXPECT_FALSE(t.app->LoadRouterConfig(t.WriteProgramFile("c.txt", "not an export\r\n"), ""));
    // Failure has two outcomes: a file that cannot be opened is noticed before the held database
    // is touched, but once reading has begun the old one is gone. Callers cannot tell them apart
    // by the false result and must look at GetRouterData again.
    EXPECT_EQ(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(CConfigContext::Current().routerData, nullptr);

    // So does one whose first header is another, though "[DATASTORE]" follows it.
    ASSERT_TRUE(
        t.app->LoadRouterConfig(t.WriteProgramFile("b.txt", CTestApp::RouterDatabase(2, "SECOND")), ""));
    EXPECT_FALSE(t.app->LoadRouterConfig(
        t.WriteProgramFile("d.txt", "[REVISION]\r\n5\r\n" + CTestApp::RouterDatabase(5, "FIFTH")), ""));
    EXPECT_EQ(t.app->GetRouterData(), nullptr);
}

TEST(DorvanteAppTest, ClearRouterConfigurationAsksFirst)
{
    CTestApp t;
    t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(1));
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    // The modified mark and a renamed entry make the edit session visible: both must survive
    // Cancel, and both must be gone after OK.
    t.Doc().SetModifiedFlag(true);
    t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("EDITED");

    t.messages.Answer(kAnswerCancel);
    t.app->ClearRouterConfig();
    EXPECT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_TRUE(t.Doc().IsModified());
    EXPECT_EQ(t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "EDITED");

    t.messages.Answer(kAnswerOk);
    t.app->ClearRouterConfig();
    ASSERT_FALSE(t.messages.Texts().empty()) << "clearing asks first";
    // The cancelled attempt asked as well, so the last text is the one that belongs to the
    // confirmed clear.
    EXPECT_EQ(t.messages.Texts().back(),
        "If you clear the router configuration, your edit session will be lost. \nClick Cancel to exit. "
        "\nClick OK to clear the router configuration.");
    EXPECT_EQ(t.app->GetRouterData(), nullptr);
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_EQ(t.app->GetRouterConfigPath(), "");
    EXPECT_EQ(t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "MONO");
}

// Clearing replaces the configuration with its defaults and leaves the document's own settings
// as they were: it is not a new document.
TEST(DorvanteAppTest, ClearingKeepsTheDocumentsOwnSettings)
{
    CTestApp t;
    t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(1));
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    CDorvanteDoc& doc = t.Doc();
    // The first port and the panel type are moved away from a new document's 6749 and
    // QT7731_PANEL, so resetting the document by mistake would show.
    doc.SetTarget1("127.0.0.2", 7000);
    doc.SetTarget2("127.0.0.3", 7001);
    doc.m_nActiveLevels = 5;
    doc.m_nSourceInputs = 40;
    doc.m_strPanelType = "ZQTR_PANEL";
    doc.m_panels[0].m_strText1 = "PANEL1";
    doc.SetSubnetMask("127.0.0.4");
    doc.SetModifiedFlag(true);

    t.messages.Answer(kAnswerOk);
    t.app->ClearRouterConfig();
    EXPECT_EQ(t.app->GetRouterData(), nullptr);
    EXPECT_FALSE(doc.IsModified());
    int port1 = 0;
    int port2 = 0;
    // The address is the return value and the port comes back through the pointer, so each target
    // needs two checks.
    EXPECT_EQ(doc.GetTarget1(&port1), "127.0.0.2");
    EXPECT_EQ(port1, 7000);
    EXPECT_EQ(doc.GetTarget2(&port2), "127.0.0.3");
    EXPECT_EQ(port2, 7001);
    EXPECT_EQ(doc.m_nActiveLevels, 5);
    EXPECT_EQ(doc.m_nSourceInputs, 40);
    EXPECT_EQ(doc.m_strPanelType, "ZQTR_PANEL");
    EXPECT_EQ(doc.m_panels[0].m_strText1, "PANEL1");
    EXPECT_EQ(doc.GetSubnetMask(), "127.0.0.4");
}

TEST(DorvanteAppTest, VerifyComparesTheRevisionOfTheFileWithTheOneHeld)
{
    CTestApp t;
    const std::string path = t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(12));
    ASSERT_TRUE(t.Start());
    const CRouterDataFile* held = t.app->GetRouterData();
    ASSERT_NE(held, nullptr);
    QAction* verify = t.app->GetMainFrame()->GetAction(CMainFrame::ID_VERIFY_ROUTER_CONFIG);

    // Three checks against the held revision 12: the file still has 12 and is current, then it has
    // 13 and is out of date, then it is gone. The last one shows no message, so only two texts are
    // expected.
    verify->trigger();
    t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(13));
    verify->trigger();
    QFile::remove(QString::fromStdString(path));
    verify->trigger();
    EXPECT_EQ(t.messages.Texts(),
        std::vector<std::string>({ "Your Router Configuration is Current.",
            "Your Router Configuration is out of date. To update, please Reload the Router Configuration "
            "from the File Menu." }));
    // Verifying only compares. The same object with revision 12 is still held, although the file
    // had moved on to 13, and loading the newer one is left to the Reload command.
    EXPECT_EQ(t.app->GetRouterData(), held);
    EXPECT_EQ(held->GetRevision(), 12);
}

} // namespace
