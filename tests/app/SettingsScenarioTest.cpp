// Every value a user sets, followed to what it governs: the discovery address to the queries, the
// serial ports, devices, parameters, debug flags and identification to the lines saved and the
// bytes sent, in the same run and in the next one (the settings file written at exit and read at
// start-up, the configuration saved and opened again). And the settings file at its edges: what
// the program takes from it, and that the next exit loses nothing of it.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/SelectTargetDlg.h"
#include "config/DottedAddress.h"
#include "editors/DebugControlsDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/IPAddressCtrl.h"
#include "support/core/Fixture.h"
#include "support/core/OrdinaryUser.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/TestReply.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/DiscoveryEndWatcher.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/EventWait.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;

const char* const kSettingsHead
    = "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n";
const char* const kSettingsTail = "\r\n\r\n[END_INI]\r\n\r\n";

// A settings file as the program writes it, with these lines between its head and its tail.
std::string SettingsFile(const std::string& lines)
{
    return kSettingsHead + lines + kSettingsTail;
}

std::string MaskLine(const std::string& mask)
{
    return "SUBNET_MASK:   @" + mask + "\r\n";
}

std::string ExportLine(const std::string& path)
{
    return "YORB_EXPORT:   @" + path + "\r\n";
}

// The target that answers every query a responder receives.
CDiscoveryResponder::Datagram Answer(const std::string& name, int port = 6749)
{
    return Send(TargetReply(name, "HD7731 REV A", "127.0.0.1", uint32_t(port)));
}

// What one Select Target to Configure showed: its query address and the names listed once its
// discovery (and, with a new address typed, the refresh's) ended.
struct CSelectTargetSeen {
    std::string shownMask;
    std::vector<std::string> listed;
};

// Opens Select Target to Configure, waits for its discovery, types newMask into its Subnet Mask
// control and refreshes when given, then closes it with OK or Cancel.
CSelectTargetSeen RunSelectTarget(CTestApp& t, const std::string& newMask, bool ok)
{
    CSelectTargetSeen seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CSelectTargetDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        CDiscoveryEndWatcher watcher;
        dialog->installEventFilter(&watcher);
        EXPECT_TRUE(WaitUntil([&] { return watcher.ends > 0; }));
        auto* mask = dialog->findChild<CIPAddressCtrl*>(QStringLiteral("subnetMask"));
        seen.shownMask = mask->GetAddressText();
        if (!newMask.empty()) {
            const dotted::Fields fields = dotted::Parse(newMask);
            mask->SetFields(fields);
            dialogdriver::Button(*dialog, "refreshButton")->click();
            EXPECT_TRUE(WaitUntil([&] { return watcher.ends > 1; }));
        }
        dialog->removeEventFilter(&watcher);
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("targetList"));
        for (int i = 0; i < list->count(); ++i)
            seen.listed.push_back(list->item(i)->text().toStdString());
        dialogdriver::Click(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    mainwindow::Trigger(t, F::ID_SELECT_TARGET);
    return seen;
}

using Names = std::vector<std::string>;

// The query address, however the settings file gives it, is where the first discovery goes; the
// address typed into the dialog is where its refresh goes, and after OK where every later
// discovery goes, in this run and, written at exit, in the next.
TEST(SettingsScenario, TheSubnetMaskIsWhereEveryDiscoveryGoesNowAndAfterARestart)
{
    struct Case {
        const char* name;
        std::string settings;
    };
    const Case cases[] = {
        { "asWritten", SettingsFile(MaskLine("127.0.0.5") + ExportLine("/nowhere/export.txt")) },
        { "quotedWithBlanks", SettingsFile("SUBNET_MASK: @  \"127.0.0.5\"  \r\n") },
        { "oneLineForm", "[NETWORKING] FILE_FORMAT: @127.0.0.5\r\n" },
        { "duplicated", SettingsFile(MaskLine("127.0.0.5") + MaskLine("127.0.0.9")) },
        { "lineFeedsOnly",
            "#\n# Ini File for Dorvante\n[START_INI]\n[DORVANTE_INI]\nSUBNET_MASK:@127.0.0.5\n[END_INI]\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDiscoveryResponder first({ Answer("FIRST") }, "127.0.0.5");
        CDiscoveryResponder chosen({ Answer("CHOSEN") }, "127.0.0.6", first.Port());
        CLoopbackDiscoveryScope aim(first.Port(), CDiscoveryResponder::kReplyWaitMs);
        CTestApp t;
        t.WriteProgramFile("Dorvante.ini", c.settings);
        ASSERT_TRUE(t.Start());
        EXPECT_TRUE(t.messages.Texts().empty());

        // An address typed and refreshed, then cancelled, is not kept.
        CSelectTargetSeen seen = RunSelectTarget(t, "127.0.0.6", false);
        EXPECT_EQ(seen.listed, Names { "CHOSEN" });
        EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.5");

        seen = RunSelectTarget(t, "127.0.0.6", true);
        EXPECT_EQ(seen.shownMask, "127.0.0.5");
        EXPECT_EQ(seen.listed, Names { "CHOSEN" }) << "the refresh asks the address typed";
        EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.6");

        seen = RunSelectTarget(t, "", false);
        EXPECT_EQ(seen.shownMask, "127.0.0.6");
        EXPECT_EQ(seen.listed, Names { "CHOSEN" });
        // A new configuration starts from the address chosen.
        mainwindow::Trigger(t, F::ID_FILE_NEW_CONFIG);
        EXPECT_EQ(t.Doc().GetSubnetMask(), "127.0.0.6");
        t.app->ExitInstance();
        const std::string written = t.ReadProgramFile("Dorvante.ini");
        EXPECT_EQ(written.find(MaskLine("127.0.0.6")), written.find("SUBNET_MASK")) << written;

        t.NextRun();
        ASSERT_TRUE(t.Start());
        EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.6");
        seen = RunSelectTarget(t, "", false);
        EXPECT_EQ(seen.shownMask, "127.0.0.6");
        EXPECT_EQ(seen.listed, Names { "CHOSEN" });
        EXPECT_EQ(first.Stop().size(), 2u) << "only the discoveries before OK asked the address read";
        EXPECT_EQ(chosen.Stop().size(), 4u);
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

// Started with a router database on the command line, the program runs its discovery to the
// stored address, then takes the address given with /S (the broadcast address without it), which
// the next run finds stored; the export path stored stays as it was.
TEST(SettingsScenario, TheStartupDiscoveryAsksTheStoredMaskAndTheCommandLineMaskIsKept)
{
    struct Case {
        const char* name;
        std::vector<std::string> maskArguments;
        const char* kept;
    };
    const Case cases[] = {
        { "withS", { "/S", "127.0.0.6" }, "127.0.0.6" },
        { "lowerCaseS", { "-s", "127.0.0.8", "127.0.0.6" }, "127.0.0.6" },
        { "withoutS", {}, "255.255.255.255" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFakeSwitcher switcher;
        CDiscoveryResponder stored({ Answer("MCR1", switcher.Port()) }, "127.0.0.5");
        CLoopbackDiscoveryScope aim(stored.Port(), CDiscoveryResponder::kReplyWaitMs);
        CTestApp t;
        t.WriteProgramFile("Dorvante.ini", SettingsFile(MaskLine("127.0.0.5") + ExportLine("/stored/x.txt")));
        const std::string routerFile = t.WriteProgramFile("given.txt", CTestApp::RouterDatabase(1));
        std::vector<std::string> arguments { "/P", routerFile, "/C", "MCR1" };
        arguments.insert(arguments.end(), c.maskArguments.begin(), c.maskArguments.end());
        ASSERT_TRUE(t.Start(arguments));
        ASSERT_TRUE(WaitUntil([&] { return t.Doc().GetTarget1(nullptr) == "127.0.0.1"; }))
            << "the target named like the router is chosen";
        EXPECT_EQ(t.Doc().GetSubnetMask(), c.kept);
        EXPECT_EQ(t.app->GetSubnetMask(), c.kept);
        t.app->ExitInstance();
        EXPECT_EQ(
            t.ReadProgramFile("Dorvante.ini"), SettingsFile(MaskLine(c.kept) + ExportLine("/stored/x.txt")));
        EXPECT_EQ(stored.Stop().size(), 1u);

        // Without /P the next run neither asks nor changes the address.
        t.NextRun();
        ASSERT_TRUE(t.Start({ "/S", "127.0.0.7" }));
        RunEventsFor(50);
        EXPECT_EQ(t.app->GetSubnetMask(), c.kept);
        t.app->ExitInstance();
        EXPECT_EQ(
            t.ReadProgramFile("Dorvante.ini"), SettingsFile(MaskLine(c.kept) + ExportLine("/stored/x.txt")));
    }
}

// The first run with a router database on the command line has no address stored to ask: its
// discovery asks nobody and ends, and the address given with /S is taken and stored for the
// next run, whose discovery asks it.
TEST(SettingsScenario, AFirstRunWithoutSettingsStoresTheCommandLineMask)
{
    CFakeSwitcher switcher;
    CDiscoveryResponder given({ Answer("MCR1", switcher.Port()) }, "127.0.0.6");
    CLoopbackDiscoveryScope aim(given.Port(), CDiscoveryResponder::kReplyWaitMs);
    CTestApp t;
    const std::string routerFile = t.WriteProgramFile("given.txt", CTestApp::RouterDatabase(1));
    const std::vector<std::string> arguments { "/P", routerFile, "/C", "MCR1", "/S", "127.0.0.6" };
    ASSERT_TRUE(t.Start(arguments));
    ASSERT_TRUE(WaitUntil([&] { return t.app->GetSubnetMask() == "127.0.0.6"; }))
        << "the discovery ended and the mask given was taken";
    EXPECT_EQ(t.Doc().GetTarget1(nullptr), "") << "nobody answered";
    EXPECT_TRUE(t.messages.Texts().empty());
    t.app->ExitInstance();
    EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile(MaskLine("127.0.0.6")));

    t.NextRun();
    ASSERT_TRUE(t.Start(arguments));
    ASSERT_TRUE(WaitUntil([&] { return t.Doc().GetTarget1(nullptr) == "127.0.0.1"; }))
        << "the next run asks the stored address and finds the router's target";
    EXPECT_EQ(given.Stop().size(), 1u);
}

// The settings file at its edges: what the run takes from it, the file its exit writes, and what
// the next run takes from that file. Nothing read is lost, and an unchanged run writes back
// what it read.
TEST(SettingsScenario, TheSettingsFileAtItsEdgesKeepsWhatItHoldsThroughTwoRuns)
{
    struct Case {
        const char* name;
        const char* settings; // null: no file
        const char* mask;
        const char* exportPath; // "$DIR" for the program folder
        std::string written;
        int messages = 0;
    };
    const std::string defaultExport = ExportLine("$DIR/YORBEXPORT.TXT");
    const Case cases[] = {
        { "missing", nullptr, "", "$DIR/YORBEXPORT.TXT", SettingsFile(MaskLine("") + defaultExport) },
        { "empty", "", "255.255.255.255", "$DIR/YORBEXPORT.TXT",
            SettingsFile(MaskLine("255.255.255.255") + defaultExport) },
        { "emptyValues", "[START_INI]\r\n[DORVANTE_INI]\r\nSUBNET_MASK:@\r\nYORB_EXPORT:@\r\n[END_INI]\r\n",
            "", "", SettingsFile(MaskLine("") + ExportLine("")) },
        { "labelsOnly",
            "[START_INI]\r\n[DORVANTE_INI]\r\nSUBNET_MASK:\r\nYORB_EXPORT:\r\n[END_INI]\r\n\r\n\r\n", "", "",
            SettingsFile(MaskLine("") + ExportLine("")) },
        { "blanksAndQuotes",
            "[START_INI]\r\n[DORVANTE_INI]\r\nSUBNET_MASK:  @  \"127.0.0.5\" \r\n"
            "YORB_EXPORT:\t@ \"/my exports/x.txt\"\t\r\n[END_INI]\r\n",
            "127.0.0.5", "/my exports/x.txt",
            SettingsFile(MaskLine("127.0.0.5") + ExportLine("/my exports/x.txt")) },
        { "exportFirst",
            "[START_INI]\r\n[DORVANTE_INI]\r\nYORB_EXPORT:   @/x.txt\r\nSUBNET_MASK:   "
            "@127.0.0.5\r\n[END_INI]\r\n\r\n",
            "127.0.0.5", "/x.txt", SettingsFile(ExportLine("/x.txt") + MaskLine("127.0.0.5")) },
        { "duplicatedKeys",
            "[START_INI]\r\n[DORVANTE_INI]\r\nSUBNET_MASK:   @127.0.0.5\r\nYORB_EXPORT:   @/a.txt\r\n"
            "SUBNET_MASK:   @127.0.0.9\r\nYORB_EXPORT:   @/b.txt\r\n[END_INI]\r\n\r\n",
            "127.0.0.5", "/a.txt",
            SettingsFile(MaskLine("127.0.0.5") + ExportLine("/a.txt") + MaskLine("127.0.0.9")
                + ExportLine("/b.txt")) },
        { "outOfRange",
            "[START_INI]\r\n[DORVANTE_INI]\r\nSUBNET_MASK:   @127.0.0.300\r\n[END_INI]\r\n\r\n\r\n",
            "127.0.0.300", "$DIR/YORBEXPORT.TXT", SettingsFile(MaskLine("127.0.0.300") + defaultExport) },
        { "lowerCaseLabel",
            "[START_INI]\r\n[DORVANTE_INI]\r\nsubnet_mask:   @127.0.0.5\r\nYORB_EXPORT:   "
            "@/x.txt\r\n[END_INI]\r\n",
            "", "/x.txt", SettingsFile(ExportLine("/x.txt") + MaskLine("")), 2 },
        { "utf8Mark",
            "\xEF\xBB\xBF#\r\n[START_INI]\r\n[DORVANTE_INI]\r\nSUBNET_MASK:   @127.0.0.5\r\n[END_INI]\r\n",
            "127.0.0.5", "$DIR/YORBEXPORT.TXT", SettingsFile(MaskLine("127.0.0.5") + defaultExport) },
        { "oldForm", "[NETWORKING] FILE_FORMAT: @127.0.0.5\r\n", "127.0.0.5", "$DIR/YORBEXPORT.TXT",
            SettingsFile(MaskLine("127.0.0.5") + defaultExport) },
        { "oldFormTooLong", "[NETWORKING] FILE_FORMAT: @127.0.0.5                          \r\n", "",
            "$DIR/YORBEXPORT.TXT", SettingsFile(MaskLine("") + defaultExport) },
        { "shortSectioned", "[START_INI]\r\n[DORVANTE_INI]\r\nSUBNET_MASK:@1\r\n", "255.255.255.255",
            "$DIR/YORBEXPORT.TXT", SettingsFile(MaskLine("255.255.255.255") + defaultExport) },
    };
    // A path as long as the system allows, in folders of the longest names.
    std::string longPath;
    while (longPath.size() + 256 < 4000)
        longPath += "/" + std::string(255, 'd');
    const std::string longSettings
        = "[START_INI]\r\n[DORVANTE_INI]\r\nYORB_EXPORT:   @" + longPath + "\r\n[END_INI]\r\n";
    const Case longCase { "longPath", longSettings.c_str(), "", longPath.c_str(),
        SettingsFile(ExportLine(longPath) + MaskLine("")) };
    for (const Case& c : [&] {
             std::vector<Case> all(std::begin(cases), std::end(cases));
             all.push_back(longCase);
             return all;
         }()) {
        SCOPED_TRACE(c.name);
        CTestApp t;
        const auto expand = [&](std::string text) {
            for (size_t at = text.find("$DIR"); at != std::string::npos; at = text.find("$DIR"))
                text.replace(at, 4, t.programDir);
            return text;
        };
        if (c.settings)
            t.WriteProgramFile("Dorvante.ini", c.settings);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "first run" : "second run");
            ASSERT_TRUE(t.Start());
            EXPECT_EQ(t.app->GetSubnetMask(), c.mask);
            EXPECT_EQ(t.Doc().GetSubnetMask(), c.mask);
            EXPECT_EQ(t.app->GetRouterConfigPath(), expand(c.exportPath));
            EXPECT_EQ(int(t.messages.Texts().size()), run == 0 ? c.messages : 0);
            t.app->ExitInstance();
            EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), expand(c.written));
            t.NextRun();
        }
    }
}

// A configuration that fills every section, opened in a program with the macro format beside it.
void OpenEverySection(CTestApp& t)
{
    mainwindow::Open(t, "in.confqtp", FixtureBytes("config/working/every-section.confqtp"));
}

CZVListCtrl* Grid(QDialog& dialog)
{
    return dialog.findChild<CZVListCtrl*>();
}

void Choose(QDialog& dialog, int row, int column, const char* text)
{
    ASSERT_TRUE(gridchoice::Choose(Grid(dialog), row, column, QString::fromLatin1(text))) << text;
}

struct SettingCase {
    const char* name;
    int command;
    std::function<void(QDialog&)> step;
    // Lines the saved and sent configuration holds afterwards, and lines it no longer holds.
    std::vector<std::string> lines;
    std::vector<std::string> gone;
};

// Lines of the saved file start at a line end; the line itself ends with one.
bool HasLine(const std::string& bytes, const std::string& line)
{
    return bytes.find("\r\n" + line + "\r\n") != std::string::npos;
}

// Whether bytes hold a line that starts with prefix.
bool HasLineStarting(const std::string& bytes, const std::string& prefix)
{
    return bytes.find("\r\n" + prefix) != std::string::npos;
}

// A setting changed through its dialog reaches the line that carries it in the saved file and in
// the configuration sent to the target; saved, closed and opened in a new run, the dialog shows
// it as it was left, and saving again writes the same bytes.
TEST(SettingsScenario, EachDialogsSettingReachesTheSavedAndSentLinesAndTheNextRun)
{
    const SettingCase cases[] = {
        { "routerDeviceAndPort", F::ID_CONFIGURE_ROUTERS,
            [](QDialog& d) {
                Choose(d, 0, 1, "VLM_KPX4C");
                Choose(d, 0, 2, "4");
                Choose(d, 0, 3, "9600");
                Choose(d, 0, 5, "Even");
                Choose(d, 0, 8, "No");
            },
            { "VLM_KPX4C      ,PORT_04 ,9600    ,8       ,EVEN    ,1       ,DISABLE ,DISABLE " },
            { "VLM_RQLS       ,PORT_01 ," } },
        { "routerWithoutPort", F::ID_CONFIGURE_ROUTERS,
            [](QDialog& d) {
                Choose(d, 0, 1, "VLM_KPX4C");
                Choose(d, 0, 1, "VLM_RQLS");
            },
            { "VLM_RQLS       ,        ,        ,        ,        ,        ,        ,        " }, {} },
        { "portSpeedOfAPanel", F::ID_SERIAL_PORT_SETUP,
            [](QDialog& d) {
                Choose(d, 1, 2, "9600");
                Choose(d, 1, 6, "Yes");
            },
            { "AVAILABLE_PANEL,PORT_02 ,9600    ,8       ,NONE    ,1       ,ENABLE  ,DISABLE " },
            { "AVAILABLE_PANEL,PORT_02 ,38400" } },
        { "portSharedByRouterAndPanel", F::ID_SERIAL_PORT_SETUP, [](QDialog& d) { Choose(d, 0, 2, "19200"); },
            // Both lines name port 1; the panel's line, read last, gave it its settings.
            { "VLM_RQLS       ,PORT_01 ,19200   ,8       ,ODD     ,1       ,DISABLE ,DISABLE ",
                "ZQTR_PANEL     ,PORT_01 ,19200   ,8       ,ODD     ,1       ,DISABLE ,DISABLE " },
            {} },
        { "localDevice", F::ID_LOCAL_MACHINE,
            [](QDialog& d) {
                Choose(d, 0, 1, "FLAREQ 1");
                Choose(d, 0, 2, "4");
                Choose(d, 0, 3, "57600");
            },
            { "EAS_NET ,        ,        ,        ,        ,        ,        ,        ",
                "FLAREQ 1,PORT_04 ,57600   ,8       ,NONE    ,1       ,DISABLE ,DISABLE " },
            { "PINDRO 1," } },
        { "localDeviceWithoutPort", F::ID_LOCAL_MACHINE, [](QDialog& d) { Choose(d, 0, 2, ""); },
            { "PINDRO 1,        ,        ,        ,        ,        ,        ,        " },
            { "PINDRO 1,PORT_03" } },
        { "miscParameters", F::ID_MISC_PARAMETERS,
            [](QDialog& d) {
                dialogdriver::Type(Grid(d), 5, 1, QStringLiteral("45"));
                Choose(d, 9, 1, "KEYER1&2");
                Choose(d, 10, 1, "No");
                Choose(d, 15, 1, "KEYERS 2 UP 2 DOWN");
                dialogdriver::Type(Grid(d), 8, 1, QStringLiteral("log host"));
            },
            { "TRANS_SPEED_FAST:@45", "AUX_OUT_XPOINT_SEL:@KM2", "CLEANSWITCH_ENABLED:@NO",
                "QT8Z_KEYER_MODE:@1", "SYSLOG_SERVER_ID:@LOG HOST" },
            {} },
        { "miscWithBlanks", F::ID_MISC_PARAMETERS,
            [](QDialog& d) { dialogdriver::Type(Grid(d), 8, 1, QStringLiteral("  log  host ")); },
            // Blanks around a value would not read back: the value is stored without them.
            { "SYSLOG_SERVER_ID:@LOG  HOST" }, {} },
        { "identificationWithBlanks", F::ID_SYSTEM_INFO,
            [](QDialog& d) {
                d.findChild<QLineEdit*>(QStringLiteral("systemName"))
                    ->setText(QStringLiteral("  Studio  c "));
            },
            { "SYSTEM_NAME:   @STUDIO  C" }, {} },
        { "debugFlags", F::ID_DEBUG_CONTROLS,
            [](QDialog& d) {
                auto& dialog = static_cast<CDebugControlsDlg&>(d);
                QTreeWidget* tree = dialog.Tree();
                tree->expandAll();
                griddriver::Flush();
                // The first group's first option off, the second group's first option on.
                for (int g : { 0, 1 }) {
                    QTreeWidgetItem* option = tree->topLevelItem(g)->child(0);
                    tree->scrollToItem(option);
                    QTest::mouseClick(
                        tree->viewport(), Qt::LeftButton, {}, dialog.ImageRect(option).center());
                }
            },
            // The options without a name (PANEL bit 31) keep their flags.
            { "GENERAL     ,00000002", "ROUTER      ,00000001", "PANEL       ,800000FF" },
            { "GENERAL     ,00000003" } },
        { "identification", F::ID_SYSTEM_INFO,
            [](QDialog& d) {
                d.findChild<QLineEdit*>(QStringLiteral("systemName"))->setText(QStringLiteral("Studio c"));
                d.findChild<QLineEdit*>(QStringLiteral("customerName"))->setText(QStringLiteral("Other one"));
            },
            { "SYSTEM_NAME:   @STUDIO C", "CUSTOMER_NAME: @OTHER ONE" }, { "SYSTEM_NAME:   @Studio B" } },
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFakeSwitcher switcher;
        CTestApp t;
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
        OpenEverySection(t);
        ASSERT_TRUE(mainwindow::RunDialog(t, c.command, c.step));
        // Saving stamps the date of writing into the configuration held, as reading the file
        // saved gives it.
        const std::string saved = mainwindow::SaveAs(t, "out.confqtp");
        std::string shown;
        ASSERT_TRUE(mainwindow::RunDialog(
            t, c.command, [&](QDialog& d) { shown = dialogediting::Describe(d); }, false));
        for (const std::string& line : c.lines)
            EXPECT_TRUE(HasLine(saved, line)) << line << "\n" << saved;
        for (const std::string& line : c.gone)
            EXPECT_FALSE(HasLineStarting(saved, line)) << line;

        t.Doc().SetTarget1(switcher.Address(), switcher.Port());
        mainwindow::Trigger(t, F::ID_SEND_CONFIG);
        const std::vector<std::string> sent = switcher.Received();
        ASSERT_EQ(sent.size(), 1u);
        // The configuration sent is the file saved, from its first section on.
        EXPECT_NE(sent[0].find(saved.substr(saved.find("\r\n[") + 2)), std::string::npos);
        EXPECT_TRUE(t.messages.Texts().empty()) << t.messages.Texts().front();
        t.app->ExitInstance();

        t.NextRun();
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
        mainwindow::Open(t, "again.confqtp", saved);
        std::string shownAgain;
        ASSERT_TRUE(mainwindow::RunDialog(
            t, c.command, [&](QDialog& d) { shownAgain = dialogediting::Describe(d); }, false));
        EXPECT_EQ(shownAgain, shown);
        EXPECT_EQ(mainwindow::SaveAs(t, "out.confqtp"), saved);
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

// An export path pasted with a line break (as copied from a line of text) is the path without
// it: it is imported at once, stored as one line of the settings file, and imported again by the
// next run.
TEST(SettingsScenario, AnExportPathPastedWithALineBreakIsImportedNowAndNextTime)
{
    for (const char* around : { "%1\n", "%1\r\n", "\n%1", "%1\n\n" }) {
        SCOPED_TRACE(around);
        CTestApp t;
        const std::string path = t.WriteProgramFile("mine.txt", CTestApp::RouterDatabase(4, "MCR4"));
        ASSERT_TRUE(t.Start());
        ASSERT_EQ(t.app->GetRouterData(), nullptr);
        dialogdriver::OnNextModal([&](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("pathEdit"));
            edit->setFocus();
            edit->selectAll();
            QGuiApplication::clipboard()->setText(
                QString::fromLatin1(around).arg(QString::fromStdString(path)));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            dialogdriver::Ok(*qobject_cast<QDialog*>(modal));
        });
        mainwindow::Trigger(t, F::ID_SELECT_ROUTER_CONFIG);
        EXPECT_EQ(t.app->GetRouterConfigPath(), path);
        ASSERT_NE(t.app->GetRouterData(), nullptr) << "imported in this run";
        EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR4");
        t.app->ExitInstance();
        EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile(MaskLine("") + ExportLine(path)));

        t.NextRun();
        ASSERT_TRUE(t.Start());
        EXPECT_EQ(t.app->GetRouterConfigPath(), path);
        ASSERT_NE(t.app->GetRouterData(), nullptr);
        EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 4);
        EXPECT_TRUE(t.messages.Texts().empty());
    }
}

// Replaces the first occurrence of from in text by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The system model that a file names decides the relay hardware type once it is read: a model
// of the QT730 fixes the type whatever optos are in use; otherwise optos in use give the type of
// relays and optos, none the type of relays only. The line is saved as it was read, so the next
// run that opens the saved file derives the same type.
TEST(SettingsScenario, TheSystemModelReadSetsTheRelayTypeInThisRunAndTheNext)
{
    const std::string modelLine = "SYSTEM_MODEL:  @QT730 chassis\r\n";
    // A configuration of the program's defaults, which uses no relay or opto.
    const std::string defaults = [] {
        CTestApp t;
        EXPECT_TRUE(t.Start());
        return mainwindow::SaveAs(t, "defaults.confqtp");
    }();
    const std::string defaultsEnd = "FILE_REVISION: @02\r\n";
    struct Case {
        const char* name;
        std::string model; // the model line in the file, "" for none
        bool optos; // the configuration that uses optos, or the defaults, which use none
        int type;
        std::string saved; // the model line saved
    };
    const Case cases[] = {
        { "qt730", modelLine, true, 0, modelLine },
        { "qt730WithoutOptos", modelLine, false, 0, modelLine },
        { "quotedWithBlanks", "SYSTEM_MODEL:@  \"QT730_CARD\" \r\n", true, 0,
            "SYSTEM_MODEL:  @QT730_CARD\r\n" },
        { "inTheMiddle", "SYSTEM_MODEL:  @MCP-QT730X\r\n", false, 0, "SYSTEM_MODEL:  @MCP-QT730X\r\n" },
        { "lowerCase", "SYSTEM_MODEL:  @qt730 chassis\r\n", true, 2, "SYSTEM_MODEL:  @qt730 chassis\r\n" },
        { "otherModelWithOptos", "SYSTEM_MODEL:  @QT8Z\r\n", true, 2, "SYSTEM_MODEL:  @QT8Z\r\n" },
        { "otherModelWithoutOptos", "SYSTEM_MODEL:  @QT8Z\r\n", false, 1, "SYSTEM_MODEL:  @QT8Z\r\n" },
        { "emptyModel", "SYSTEM_MODEL:  @\r\n", true, 2, "SYSTEM_MODEL:  @\r\n" },
        { "noModel", "", true, 2, "" },
        { "noModelWithoutOptos", "", false, 1, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = c.optos
            ? Replaced(FixtureBytes("config/working/every-section.confqtp"), modelLine, c.model)
            : Replaced(defaults, defaultsEnd, defaultsEnd + c.model);
        CTestApp t;
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "the file given" : "the file saved, in the next run");
            ASSERT_TRUE(t.Start());
            mainwindow::Open(t, "in.confqtp", file);
            EXPECT_EQ(t.Doc().m_relays.GetHardwareType(), c.type);
            const std::string saved = mainwindow::SaveAs(t, "out.confqtp");
            const size_t at = saved.find("SYSTEM_MODEL");
            EXPECT_EQ(
                at == std::string::npos ? "" : saved.substr(at, saved.find("\r\n", at) + 2 - at), c.saved);
            EXPECT_TRUE(t.messages.Texts().empty());
            file = saved;
            t.app->ExitInstance();
            t.NextRun();
        }
    }
}

// An address control shows what its address text reads as; closed with OK while it still shows
// that, the text stays as it was: a stored query address that is no address (none stored, or a
// number too large) is neither replaced by what the control made of it nor written so at exit,
// and no first target appears where there was none.
TEST(SettingsScenario, AnAddressLeftAsShownKeepsItsTextOnOk)
{
    for (const char* stored : { "", "383.0.0.1", "127.0.0.5" }) {
        SCOPED_TRACE(stored);
        CDiscoveryResponder responder({ Answer("FIRST") }, "127.0.0.5");
        CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
        CTestApp t;
        t.WriteProgramFile("Dorvante.ini", SettingsFile(MaskLine(stored) + ExportLine("/x.txt")));
        ASSERT_TRUE(t.Start());
        RunSelectTarget(t, "", true);
        EXPECT_EQ(t.app->GetSubnetMask(), stored);
        EXPECT_EQ(t.Doc().GetSubnetMask(), stored);
        t.app->ExitInstance();
        EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile(MaskLine(stored) + ExportLine("/x.txt")));
    }
    for (const char* target : { "", "10.300", "127.0.0.1" }) {
        SCOPED_TRACE(target);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        t.Doc().SetTarget1(target, 7001);
        ASSERT_TRUE(mainwindow::RunDialog(t, F::ID_TARGET_IP_ADDRESS, [](QDialog&) {}));
        int port = 0;
        EXPECT_EQ(t.Doc().GetTarget1(&port), target);
        EXPECT_EQ(port, 7001);
    }
}

// The export named in Select Router Configuration is the one imported, the one Verify Router
// Configuration reads again, and, stored at exit, the one the next run imports and verifies.
TEST(SettingsScenario, TheExportNamedIsImportedVerifiedAndImportedAgainNextRun)
{
    CTestApp t;
    t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(1, "OTHER"));
    const std::string named = t.WriteProgramFile("named.txt", CTestApp::RouterDatabase(2, "MCR2"));
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "OTHER") << "the export beside the program";
    ASSERT_TRUE(mainwindow::RunDialog(t, F::ID_SELECT_ROUTER_CONFIG, [&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("pathEdit"))->setText(QString::fromStdString(named));
    }));
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 2);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR2");
    mainwindow::Trigger(t, F::ID_VERIFY_ROUTER_CONFIG);
    t.WriteProgramFile("named.txt", CTestApp::RouterDatabase(3, "MCR2"));
    mainwindow::Trigger(t, F::ID_VERIFY_ROUTER_CONFIG);
    EXPECT_EQ(t.messages.Texts(),
        (std::vector<std::string> { "Your Router Configuration is Current.",
            "Your Router Configuration is out of date. To update, please Reload the Router Configuration "
            "from the File Menu." }));
    t.app->ExitInstance();

    t.NextRun();
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 3);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR2");
    mainwindow::Trigger(t, F::ID_VERIFY_ROUTER_CONFIG);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string> { "Your Router Configuration is Current." });
}

// A settings file the user made read-only is left as it is at exit, without a word, and the next
// run reads what it held.
TEST(SettingsScenario, AReadOnlySettingsFileIsLeftAsItIs)
{
    CTestApp t;
    const std::string old = SettingsFile(MaskLine("127.0.0.5") + ExportLine("/x.txt"));
    const std::string path = t.WriteProgramFile("Dorvante.ini", old);
    ::chmod(path.c_str(), 0444);
    ASSERT_TRUE(t.Start());
    t.Doc().SetSubnetMask("127.0.0.6");
    {
        COrdinaryUser user;
        t.app->ExitInstance();
    }
    EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), old);
    EXPECT_TRUE(t.messages.Texts().empty());
    t.NextRun();
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.5");
}

} // namespace
