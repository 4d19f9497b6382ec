// The program in the environment a user runs it in. Locales: the numbers and names typed, shown
// in the spin boxes and the address fields, saved and sent to the switcher, under locales with a
// decimal comma, a dotless i, an 8-bit character set whose letters above 127 have cases, and
// other digits; the same steps must give the same bytes as under C; the command line in such a
// character set. Time: the date stamped on every write is the local date of the time zone.
// Folders: the modes, owners and groups of the files the program makes and replaces under each
// umask; the program started from another folder; the home, settings, cache and temporary
// folders missing, relative or unwritable; the program's own folder wherever it lies.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QValidator>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <grp.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteCommandLineInfo.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/ProgramRun.h"
#include "config/AsciiText.h"
#include "config/FileIo.h"
#include "editors/ReplicateDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/IPAddressCtrl.h"
#include "platform/PlatformPaths.h"
#include "platform/RecentFileList.h"
#include "platform/TextBoundary.h"
#include "support/core/ChildProgram.h"
#include "support/core/ConfigText.h"
#include "support/core/FolderCleanup.h"
#include "support/core/OrdinaryUser.h"
#include "support/core/SourceLines.h"
#include "support/core/VariableScope.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/GridDriver.h"
#include "support/ui/LocaleScope.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;

struct LocaleCase {
    const char* name;
    const char* variable; // the environment variable that names it
};

void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.variable << "=" << c.name;
}

const LocaleCase kLocales[] = {
    { "C.UTF-8", "LANG" }, // the machine's own
    { "de_DE.UTF-8", "LC_ALL" }, // decimal comma, group dot
    { "de_DE.UTF-8", "LC_NUMERIC" }, // the same for numbers alone
    { "tr_TR.UTF-8", "LC_ALL" }, // "i" upper-cases to a dotted capital
    { "tr_TR.ISO-8859-9", "LC_CTYPE" }, // the same in one byte
    { "de_DE.ISO-8859-1", "LANG" }, // bytes above 127 are letters with cases
    { "ar_EG.UTF-8", "LC_ALL" }, // other digits
};

// Types text into widget as key presses, one character at a time, as a keyboard of the locale
// gives them.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    griddriver::Flush();
}

// Selects the whole text of edit and types text over it.
void TypeOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    Type(edit, text);
}

class EnvironmentLocale : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override
    {
        m_scope = std::make_unique<CLocaleScope>(GetParam().name, GetParam().variable);
        if (!m_scope->IsValid())
            GTEST_SKIP() << "this machine cannot make the locale " << GetParam().name;
    }
    void TearDown() override { m_scope.reset(); }

    std::unique_ptr<CLocaleScope> m_scope;
};

// Every editor edited; then names typed into the Source Table with small letters, an "i" and a
// letter above 127, and into System Info; the switcher addressed through the Target IP Address
// dialog; the configuration sent, saved and opened again; and everything shown, held, saved and
// sent taken.
std::map<std::string, std::string> EditSendAndSnapshot()
{
    CProgramRun r(false, nullptr);
    r.Open("first.confqtp");
    r.EditEveryEditor();
    r.InEditor(F::ID_SOURCE_TABLE, [](QDialog& d) {
        CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
        dialogdriver::Type(grid, 0, CRouterSourcesDlg::kColName, QStringLiteral("cami\u00e91"));
        dialogdriver::Type(grid, 0, CRouterSourcesDlg::kColShortName, QStringLiteral("\u00e9i2"));
        dialogdriver::Type(grid, 1, CRouterSourcesDlg::kColName, QStringLiteral("vtr i"));
        dialogdriver::Type(grid, 1, CRouterSourcesDlg::kColFirstLevel, QStringLiteral("1234"));
        dialogdriver::Ok(d);
    });
    r.InEditor(F::ID_SYSTEM_INFO, [](QDialog& d) {
        TypeOver(d.findChild<QLineEdit*>("customerName"), QStringLiteral("r\u00e9gie istanbul"));
        dialogdriver::Ok(d);
    });
    r.InEditor(F::ID_TARGET_IP_ADDRESS, [](QDialog& d) {
        auto* address = d.findChild<CIPAddressCtrl*>("targetAddress");
        for (int i = 0; i < 4; ++i)
            TypeOver(address->Field(i), QString::number(i == 0 ? 127 : i == 3 ? 1 : 0));
        dialogdriver::Ok(d);
    });
    int port = 0;
    const std::string address = r.t.Doc().GetTarget1(&port);
    r.t.Doc().SetTarget1(address, r.switcher.Port());
    r.Trigger(F::ID_SEND_CONFIG);
    // The switcher's port is another one in each run.
    r.t.Doc().SetTarget1(address, port);
    // Read back, the typed names also make the keypad's name tables.
    r.t.files.Answer(r.t.ProgramPath("typed.confqtp"));
    r.Trigger(F::ID_FILE_SAVE_AS_CONFIG);
    r.Open("typed.confqtp");
    return r.Snapshot();
}

} // namespace

// Every editor shows, saves and sends under the locale what it does under C: names upper-case
// their ASCII letters only ("i" becomes "I", a letter above 127 stays as typed), and numbers are
// written with ASCII digits and no group separators.
TEST_P(EnvironmentLocale, EveryEditorShowsSavesAndSendsWhatItDoesUnderC)
{
    std::map<std::string, std::string> inC;
    {
        CLocaleScope c("C");
        ASSERT_TRUE(c.IsValid());
        inC = EditSendAndSnapshot();
    }
    const std::map<std::string, std::string> here = EditSendAndSnapshot();
    ExpectSameParts(here, inC, GetParam().name, "C");

    const std::vector<std::string> sources
        = WrittenSectionLines(here.at("saved"), "[ROUTER_SOURCE_DEFINITIONS_START]");
    ASSERT_GE(sources.size(), 2u);
    EXPECT_EQ(sources[0].substr(0, 13), "CAMI\xe9  1,\xe9I 2");
    EXPECT_EQ(sources[1].substr(0, 9), "VTR I   ,");
    EXPECT_NE(here.at("saved").find("CUSTOMER_NAME: @R\xe9GIE ISTANBUL\r\n"), std::string::npos);
    EXPECT_FALSE(here.at("wire").empty()) << "the configuration reached the switcher";
}

namespace {

// The number a box shows, read as the box writes numbers.
int Shown(const QLineEdit* edit, const QLocale& locale)
{
    bool ok = false;
    const int n = locale.toInt(edit->text(), &ok);
    return ok ? n : -1;
}

} // namespace

// A number box reads what it writes: the Replicate dialog's count box and the address fields of
// Target IP Address take the number they show, also when it is typed as they write it; and they
// write it as the grids and the files do, in ASCII digits.
TEST_P(EnvironmentLocale, NumberBoxesTakeTheNumbersTheyShow)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    mainwindow::Open(t, "one.confqtp",
        ConfigText(Section("[ROUTER_SOURCE_DEFINITIONS_START]", { Src("CAM1", "C1", { 1 }) })));
    for (const int count : { 1, 3 }) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(mainwindow::RunDialog(
            t, F::ID_SOURCE_TABLE,
            [&](QDialog& d) {
                CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
                griddriver::ClickCell(grid, 0, CRouterSourcesDlg::kColNumber);
                bool ran = false;
                dialogdriver::OnNextModal([&](QWidget* w) {
                    auto* replicate = qobject_cast<CReplicateDlg*>(w);
                    ASSERT_TRUE(replicate);
                    auto* spin = replicate->findChild<QSpinBox*>("count");
                    QLineEdit* edit = spin->findChild<QLineEdit*>();
                    EXPECT_EQ(edit->text(), QStringLiteral("1"));
                    TypeOver(edit, spin->locale().toString(count));
                    EXPECT_EQ(Shown(edit, spin->locale()), count);
                    ran = true;
                    dialogdriver::Ok(*replicate);
                });
                dialogdriver::Button(d, "replicateButton")->click();
                griddriver::Flush();
                EXPECT_TRUE(ran);
                EXPECT_EQ(grid->GetItemCount(), 1 + count);
            },
            false));
    }

    t.Doc().SetTarget1("10.1.2.3", 6749);
    EXPECT_TRUE(mainwindow::RunDialog(t, F::ID_TARGET_IP_ADDRESS, [&](QDialog& d) {
        auto* address = d.findChild<CIPAddressCtrl*>("targetAddress");
        EXPECT_EQ(address->Field(0)->text(), QStringLiteral("10"));
        const QLocale locale = address->Field(0)->validator()->locale();
        TypeOver(address->Field(0), locale.toString(192));
        TypeOver(address->Field(3), QString(QChar(0x0669))); // an Arabic-Indic 9, as a keyboard gives it
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            shown << QString::number(Shown(address->Field(i), locale));
        EXPECT_EQ(shown.join(u'.'), QStringLiteral("192.1.2.3"));
    }));
    int port = 0;
    EXPECT_EQ(t.Doc().GetTarget1(&port), "192.1.2.3");
}

INSTANTIATE_TEST_SUITE_P(Locales, EnvironmentLocale, ::testing::ValuesIn(kLocales),
    [](const ::testing::TestParamInfo<LocaleCase>& info) {
        std::string name = std::string(info.param.variable) + "_" + info.param.name;
        for (char& c : name)
            if (!ascii::IsDigit(c) && !ascii::IsAlpha(c))
                c = '_';
        return name;
    });

// Under a locale with an 8-bit character set the user's file and router names are bytes of it:
// the command line takes them as the system gives them. The router database that /P names in
// such a file is imported and the router that /C names is selected; a name in UTF-8 and one
// that is neither stay as given too.
TEST(EnvironmentScenario, CommandLineArgumentsKeepTheirBytes)
{
    CLocaleScope latin1("de_DE.ISO-8859-1", "LANG");
    if (!latin1.IsValid())
        GTEST_SKIP() << "this machine cannot make the locale de_DE.ISO-8859-1";
    CDiscoveryResponder responder;
    CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
    struct Case {
        const char* file;
        const char* router;
    };
    for (const Case& c : {
             Case { "Z\xfcrich.txt", "MCR\xe9" }, // Latin-1
             Case { "Z\xc3\xbcrich.txt", "MCR\xc3\xa9" }, // UTF-8
             Case { "bad\xff\xfe.txt", "MC\x80R" }, // neither
         }) {
        SCOPED_TRACE(c.file);
        CTestApp t;
        const std::string path = t.WriteProgramFile(c.file, CTestApp::RouterDatabase(7, c.router));
        const CFolderCleanup cleanup(path);
        std::vector<std::string> given = { "dorvante", "/P", path, "/C", c.router, "/S", "127.0.0.1" };
        std::vector<char*> argv;
        for (std::string& argument : given)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::vector<std::string> arguments
            = CDorvanteCommandLineInfo::ProgramArguments(int(given.size()), argv.data());
        EXPECT_EQ(arguments, std::vector<std::string>(given.begin() + 1, given.end()));
        ASSERT_TRUE(t.Start(arguments));
        EXPECT_TRUE(t.app->GetRouterData());
        EXPECT_EQ(t.app->GetSelectedRouterName(), c.router);
    }
}

namespace {

// While it lives, the process keeps its local time in the zone tz (a POSIX TZ text).
class CTimeZoneScope {
public:
    explicit CTimeZoneScope(const char* tz)
    {
        m_tz.emplace("TZ", tz);
        ::tzset();
    }
    ~CTimeZoneScope()
    {
        m_tz.reset();
        ::tzset();
    }
    CTimeZoneScope(const CTimeZoneScope&) = delete;
    CTimeZoneScope& operator=(const CTimeZoneScope&) = delete;

private:
    std::optional<CVariableScope> m_tz;
};

// The date, month first, in a zone hoursEast of UTC at the moment when.
std::string DateEastOfUtc(std::time_t when, int hoursEast)
{
    const std::time_t shifted = when + std::time_t(hoursEast) * 3600;
    std::tm utc {};
    gmtime_r(&shifted, &utc);
    return ascii::Format("%02d/%02d/%4d", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900);
}

std::string ShownRevisionDate(CTestApp& t)
{
    std::string shown;
    EXPECT_TRUE(mainwindow::RunDialog(
        t, F::ID_SYSTEM_INFO,
        [&](QDialog& d) { shown = dialogdriver::Child<QLineEdit>(d, "revisionDate")->text().toStdString(); },
        false));
    return shown;
}

} // namespace

// The date on every write is the local date of the time zone the program runs in, month first:
// in the zones 14 hours east and 12 hours west of UTC it is never the same day. Save As and Send
// stamp it, and System Configuration Data then shows it in place of the date the file had.
TEST(EnvironmentScenario, EveryWriteStampsTheLocalDateOfTheTimeZone)
{
    struct Zone {
        const char* tz;
        int hoursEast;
    };
    std::map<int, std::string> stamped;
    for (const Zone& zone : { Zone { "UTC0", 0 }, Zone { "<+14>-14", 14 }, Zone { "<-12>+12", -12 } }) {
        SCOPED_TRACE(zone.tz);
        CTimeZoneScope inZone(zone.tz);
        CTestApp t(CTestApp::Clock::System);
        CFakeSwitcher switcher;
        ASSERT_TRUE(t.Start());
        mainwindow::Open(t, "dated.confqtp",
            ConfigText(Section("[FLASH_VERSION_DATA_START]", { "FILE_DATE:     @01/01/1999" })
                + Section("[ROUTER_SOURCE_DEFINITIONS_START]", { Src("CAM1", "C1", { 1 }) })));
        EXPECT_EQ(ShownRevisionDate(t), "01/01/1999");
        t.Doc().SetTarget1(switcher.Address(), switcher.Port());
        // A day may end between two looks at the clock: the writes are taken again then.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::string before = DateEastOfUtc(std::time(nullptr), zone.hoursEast);
            const std::string saved = mainwindow::SaveAs(t, "saved.confqtp");
            switcher.ClearReceived();
            mainwindow::Trigger(t, F::ID_SEND_CONFIG);
            const std::vector<std::string> received = switcher.Received();
            if (DateEastOfUtc(std::time(nullptr), zone.hoursEast) != before)
                continue;
            const std::string line = "FILE_DATE:     @" + before + "\r\n";
            EXPECT_NE(saved.find(line), std::string::npos) << before;
            ASSERT_EQ(received.size(), 1u);
            EXPECT_NE(received[0].find(line), std::string::npos) << before;
            EXPECT_EQ(ShownRevisionDate(t), before);
            stamped[zone.hoursEast] = before;
            break;
        }
    }
    EXPECT_NE(stamped[14], stamped[-12]) << "the local date, not the same one everywhere";
}

namespace {

// Sets the process's umask while it lives.
class CUmaskScope {
public:
    explicit CUmaskScope(mode_t mask)
        : m_old(::umask(mask))
    {
    }
    ~CUmaskScope() { ::umask(m_old); }
    CUmaskScope(const CUmaskScope&) = delete;
    CUmaskScope& operator=(const CUmaskScope&) = delete;

private:
    mode_t m_old;
};

struct stat StatOf(const std::string& path)
{
    struct stat st { };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

mode_t ModeOf(const std::string& path)
{
    return StatOf(path).st_mode & 07777;
}

// An owner and a group for a file that are not this process's own, as a file shared with other
// users has them, and that this process may still give a file: none when it has no such group.
std::optional<std::pair<uid_t, gid_t>> OtherOwnerAndGroup()
{
    if (::geteuid() == 0)
        return std::make_pair(uid_t(65534), gid_t(65534));
    gid_t groups[64];
    const int n = ::getgroups(64, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != ::getegid())
            return std::make_pair(::geteuid(), groups[i]);
    return std::nullopt;
}

} // namespace

// Under each umask the files the program makes take the usual mode, 0666 less the umask, as a
// plain program's would: a configuration saved under a new name and the settings file written at
// exit. A file it replaces keeps its mode, owner and group, as one that a plain program writes
// over does: Save and Save As onto a file shared with a group, the settings file of the previous
// run. The transfer files lie in a folder that only the user may enter, whatever the umask.
TEST(EnvironmentScenario, FilesTheProgramMakesAndReplacesKeepThePlainModes)
{
    const auto shared = OtherOwnerAndGroup();
    for (const mode_t mask : { 000, 022, 077 }) {
        SCOPED_TRACE(::testing::Message() << "umask " << std::oct << mask);
        CUmaskScope umask(mask);
        CTestApp t;
        const std::string transferFolder = std::filesystem::path(t.Doc().m_strSendFile).parent_path();
        std::filesystem::remove_all(transferFolder);
        t.NextRun();
        ASSERT_TRUE(t.Start());
        EXPECT_EQ(ModeOf(transferFolder), 0700u);
        EXPECT_EQ(StatOf(transferFolder).st_uid, ::geteuid());

        const std::string opened = t.WriteProgramFile("opened.confqtp",
            ConfigText(Section("[ROUTER_SOURCE_DEFINITIONS_START]", { Src("CAM1", "C1", { 1 }) })));
        ASSERT_EQ(::chmod(opened.c_str(), 0664), 0);
        t.files.Answer(opened);
        mainwindow::Trigger(t, F::ID_FILE_OPEN_CONFIG);
        mainwindow::Trigger(t, F::ID_FILE_SAVE_CONFIG);
        EXPECT_EQ(ModeOf(opened), 0664u) << "Save";

        mainwindow::SaveAs(t, "new.confqtp");
        EXPECT_EQ(ModeOf(t.ProgramPath("new.confqtp")), 0666u & ~mask) << "a new file";
        for (const mode_t old : { 0600, 0640, 0604 }) {
            SCOPED_TRACE(::testing::Message() << "old mode " << std::oct << old);
            const std::string path = t.WriteProgramFile("old.confqtp", "old\r\n");
            ASSERT_EQ(::chmod(path.c_str(), old), 0);
            if (shared) {
                ASSERT_EQ(::chown(path.c_str(), shared->first, shared->second), 0);
            }
            const struct stat before = StatOf(path);
            EXPECT_NE(mainwindow::SaveAs(t, "old.confqtp"), "old\r\n");
            const struct stat after = StatOf(path);
            EXPECT_EQ(after.st_mode & 07777, old);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
        }

        CFakeSwitcher switcher;
        t.Doc().SetTarget1(switcher.Address(), switcher.Port());
        mainwindow::Trigger(t, F::ID_SEND_CONFIG);
        EXPECT_EQ(switcher.Received().size(), 1u);
        EXPECT_EQ(ModeOf(transferFolder), 0700u);
        EXPECT_TRUE(std::filesystem::exists(t.Doc().m_strSendFile));

        const std::string settings = t.ProgramPath("Dorvante.ini");
        std::filesystem::remove(settings);
        t.app->ExitInstance();
        EXPECT_EQ(ModeOf(settings), 0666u & ~mask) << "new settings";
        ASSERT_EQ(::chmod(settings.c_str(), 0600), 0);
        t.NextRun();
        ASSERT_TRUE(t.Start());
        t.app->ExitInstance();
        EXPECT_EQ(ModeOf(settings), 0600u) << "replaced settings";
    }
}

namespace {

namespace fs = std::filesystem;

// What a folder holds, by name.
std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    return names;
}

// Returns to the folder the process was in when it ends.
class CCurrentFolderScope {
public:
    CCurrentFolderScope()
        : m_old(fs::current_path())
    {
    }
    ~CCurrentFolderScope() { fs::current_path(m_old); }
    CCurrentFolderScope(const CCurrentFolderScope&) = delete;
    CCurrentFolderScope& operator=(const CCurrentFolderScope&) = delete;

private:
    fs::path m_old;
};

} // namespace

// The program started from a folder other than its own: one removed since, one the user may not
// write, and one beside a cache folder that the environment names relative to it. Open, Save As,
// Send, Retrieve and the settings at exit work on the program's and the user's own folders, and
// nothing is made in the folder the program was started from.
TEST(EnvironmentScenario, StartedFromAnotherFolderTheProgramWritesOnlyInItsOwn)
{
    // Variables the row sets ("{home}" stands for a home folder of the test's, none unsets).
    struct Variable {
        const char* name;
        const char* value;
    };
    struct Row {
        const char* name;
        bool removed;
        bool readOnly;
        std::vector<Variable> variables;
        bool cacheInHome; // the transfer folder is the one under the home folder
    };
    for (const Row& row : {
             Row { "removed folder", true, false, {}, false },
             Row { "read-only folder", false, true, {}, false },
             Row { "relative cache folder", false, false,
                 { { "XDG_CACHE_HOME", "cache" }, { "HOME", "{home}" } }, true },
             // Only the cache folder is the program's: no home, no settings folder and no
             // usable temporary folder stop it.
             Row { "no home and settings folder, no temporary folder", false, false,
                 { { "HOME", nullptr }, { "XDG_CONFIG_HOME", nullptr }, { "TMPDIR", "/nonexistent/tmp" } },
                 false },
         }) {
        SCOPED_TRACE(row.name);
        QTemporaryDir place;
        const fs::path started = fs::path(place.path().toStdString()) / "started";
        const fs::path home = fs::path(place.path().toStdString()) / "home";
        fs::create_directories(started);
        fs::create_directories(home);
        CCurrentFolderScope back;
        fs::current_path(started);
        std::vector<std::unique_ptr<CVariableScope>> variables;
        for (const Variable& v : row.variables) {
            std::optional<std::string> value;
            if (v.value)
                value = std::string(v.value) == "{home}" ? home.string() : std::string(v.value);
            variables.push_back(std::make_unique<CVariableScope>(v.name, value));
        }
        if (row.removed)
            fs::remove(started);
        if (row.readOnly)
            fs::permissions(started, fs::perms::owner_read | fs::perms::owner_exec);
        COrdinaryUser user;

        CTestApp t;
        ASSERT_TRUE(t.Start());
        const fs::path transfer = fs::path(t.Doc().m_strSendFile).parent_path();
        EXPECT_TRUE(transfer.is_absolute()) << transfer;
        if (row.cacheInHome) {
            EXPECT_EQ(transfer, home / ".cache" / "dorvante");
        }
        mainwindow::Open(t, "opened.confqtp",
            ConfigText(Section("[ROUTER_SOURCE_DEFINITIONS_START]", { Src("CAM1", "C1", { 1 }) })));
        EXPECT_NE(mainwindow::SaveAs(t, "saved.confqtp"), "");
        CFakeSwitcher switcher;
        t.Doc().SetTarget1(switcher.Address(), switcher.Port());
        mainwindow::Trigger(t, F::ID_SEND_CONFIG);
        CSwitcherScript holding;
        holding.configuration = DefaultsWithFirstModeNamed("HELD");
        switcher.Queue(holding);
        mainwindow::Trigger(t, F::ID_RETRIEVE_CONFIG);
        EXPECT_EQ(t.app->Config().GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "HELD");
        EXPECT_EQ(t.messages.Texts(), std::vector<std::string> {});
        EXPECT_EQ(switcher.Received().size(), 2u);
        t.app->ExitInstance();
        EXPECT_TRUE(fs::exists(t.ProgramPath("Dorvante.ini")));

        EXPECT_EQ(fs::exists(started), !row.removed);
        EXPECT_EQ(Entries(started), std::vector<std::string> {});
        std::error_code ignored;
        fs::permissions(started, fs::perms::owner_all, ignored);
    }
}

// The recent-file list lives in the user's settings folder, as the environment names it, and
// in the home folder's when the environment names none or one relative to the current folder:
// never in the folder the program was started from. The next run lists the file again, unless
// the folder could not be written.
TEST(EnvironmentScenario, TheRecentFileListIsKeptInTheUsersSettingsFolder)
{
    struct Row {
        const char* name;
        const char* configVariable; // XDG_CONFIG_HOME; "{place}" stands for the test's folder
        const char* storeFolder; // under the test's folder; none: the list is not kept
    };
    for (const Row& row : {
             Row { "relative settings folder", "config", "home/.config" },
             Row { "absolute settings folder", "{place}/xdg", "xdg" },
             Row { "no settings folder named", nullptr, "home/.config" },
             Row { "empty settings folder named", "", "home/.config" },
             // The program works on without a word; the next run lists nothing.
             Row { "settings folder the user may not write", "{place}/locked", nullptr },
         }) {
        SCOPED_TRACE(row.name);
        QTemporaryDir place;
        const fs::path root = place.path().toStdString();
        const fs::path started = root / "started";
        fs::create_directories(started);
        fs::create_directories(root / "home");
        fs::create_directories(root / "locked");
        fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        CCurrentFolderScope back;
        fs::current_path(started);
        CVariableScope home("HOME", (root / "home").string());
        std::optional<std::string> config;
        if (row.configVariable) {
            std::string value = row.configVariable;
            if (value.rfind("{place}", 0) == 0)
                value = root.string() + value.substr(7);
            config = value;
        }
        CVariableScope xdg("XDG_CONFIG_HOME", config);
        COrdinaryUser user;
        const std::string listed = (root / "listed.confqtp").string();
        for (int run = 0; run < 2; ++run) {
            CScriptedMessages messages;
            CFixedClock clock;
            CScriptedFilePrompt files;
            CDorvanteApp app(CAppServices { &messages, &clock, &files, nullptr });
            ASSERT_TRUE(app.InitInstance({}, root.string()));
            if (run == 0)
                app.GetRecentFiles()->Add(text::PathToQt(listed));
            else
                EXPECT_EQ(app.GetRecentFiles()->Entries(),
                    row.storeFolder ? QStringList { text::PathToQt(listed) } : QStringList {});
            app.ExitInstance();
            EXPECT_EQ(messages.Texts(), std::vector<std::string> {});
        }
        if (row.storeFolder) {
            EXPECT_TRUE(fs::exists(
                root / row.storeFolder / "Local AppWizard-Generated Applications" / "Dorvante.conf"));
        }
        EXPECT_EQ(Entries(root / "locked"), std::vector<std::string> {});
        EXPECT_EQ(Entries(started), std::vector<std::string> {});
    }
}

// A home folder given relative to the current one names no folder of the user's, as a relative
// settings or cache folder does not: it counts as none, as an unset one does, so the settings and
// the transfer files are never looked for under the folder the program was started from.
TEST(EnvironmentScenario, ARelativeHomeFolderCountsAsNone)
{
    QTemporaryDir place;
    const fs::path started = fs::path(place.path().toStdString()) / "started";
    fs::create_directories(started);
    CCurrentFolderScope back;
    fs::current_path(started);
    CVariableScope home("HOME", std::string("home"));
    CVariableScope config("XDG_CONFIG_HOME", std::nullopt);
    const QString relative = QDir::cleanPath(text::PathToQt(CPlatformPaths::UserConfigDir()));
    {
        CVariableScope none("HOME", std::nullopt);
        EXPECT_EQ(relative, QDir::cleanPath(text::PathToQt(CPlatformPaths::UserConfigDir())));
    }
    EXPECT_FALSE(QDir::isRelativePath(relative)) << relative.toStdString();
    EXPECT_EQ(Entries(started), std::vector<std::string> {});
}

namespace {

// The variable that turns the next test into the step a copy of this program runs: it writes
// the program folder it finds to the file the variable names.
const char* const kProgramDirOut = "DORVANTE_TEST_PROGRAM_DIR_OUT";

} // namespace

// The program's folder, where it looks for its settings, its macro formats and the router
// export, is the folder of the executable, also when the program is started from another folder
// and when that folder's name is in an 8-bit character set that the toolkit does not read.
TEST(EnvironmentScenario, TheProgramFolderIsTheExecutablesWhereverItIsStartedFrom)
{
    if (const char* out = std::getenv(kProgramDirOut)) {
        // In the copy.
        const std::string dir = CPlatformPaths::ProgramDir();
        FILE* file = std::fopen(out, "wb");
        ASSERT_TRUE(file);
        std::fwrite(dir.data(), 1, dir.size(), file);
        std::fclose(file);
        return;
    }
    // Beside the program, so that a copy is a link to the same file.
    const std::string executable = childprogram::OwnExecutable();
    QTemporaryDir place(
        QFile::decodeName(QByteArray::fromStdString(fs::path(executable).parent_path().string()))
        + QStringLiteral("/environment-XXXXXX"));
    ASSERT_TRUE(place.isValid());
    const std::string root = QFile::encodeName(place.path()).toStdString();
    const CFolderCleanup cleanup(root);
    const std::string started = root + "/elsewhere";
    ASSERT_TRUE(fs::create_directory(started));
    for (const char* folderName : { "plain", "R\xe9gie", "R\xc3\xa9gie" }) {
        SCOPED_TRACE(folderName);
        const std::string folder = root + "/" + folderName;
        ASSERT_TRUE(fs::create_directory(folder));
        const std::string copy = folder + "/ui_tests";
        if (::link(executable.c_str(), copy.c_str()) != 0)
            GTEST_SKIP() << "the program cannot be linked into a folder of the test";
        const std::string out = root + "/program-dir";
        fs::remove(out);
        ASSERT_EQ(childprogram::Run(copy,
                      { "--gtest_filter=EnvironmentScenario.TheProgramFolderIsTheExecutables*" }, started,
                      { std::string(kProgramDirOut) + "=" + out }),
            0);
        std::string found;
        ASSERT_EQ(fileio::ReadWhole(out, found), fileio::ReadResult::Ok);
        EXPECT_EQ(found, folder);
    }
}
