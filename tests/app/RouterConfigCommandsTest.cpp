/*
 * Drives the router commands of the application's menus through a real main frame and checks what
 * they leave in the settings file, the router database, the configuration tables and the saved
 * file. The helpers at the top build export, settings and configuration texts, and the fixture
 * writes them as files before it starts the application on the first export. Message answers and
 * dialog callbacks are queued before a command is triggered, because the command has finished when
 * the trigger returns. The tests then compare messages, revisions and whole file texts, so the
 * sample texts and the expected values must be changed together.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "panelview/DorvanteView.h"
#include "res/StringTable.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/TestApp.h"

namespace {

// Expects text with bare line feeds: each one becomes a pair, so "a\nb" grows from 3 to 4
// characters. A carriage return already present is copied as it is, which would double it, so pass
// each text through here only once.
std::string Crlf(const std::string& lf)
{
    std::string crlf;
    for (const char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

// Builds one line of the source definitions with 20 comma-separated columns: the four leading
// values, 14 blank ones and the two closing numbers. It serves both the input and the expected
// output, so a change of the layout moves both sides of the comparison.
std::string SourceLine(const char* name, const char* shortName, const char* l1, const char* l2,
    const char* uid8, const char* uid4)
{
    // The widths only pad on the right and cut nothing. "C1" takes 4 places and "CAM1" 8 in the
    // first column, but a longer value would shift the columns after it.
    return ascii::Format(
        "%-8s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,%-4s,"
        "%-4s,%-4s,%-4s\n",
        name, shortName, l1, l2, "", "", "", "", "", "", "", "", "", "", "", "", "", "", uid8, uid4);
}

// Used to write the settings before the start and to state what they must be afterwards. The tests
// compare the whole file, so each blank line and comment line here counts. An empty export path
// leaves the YORB_EXPORT line in place with nothing after the "@", which is what Clear is expected
// to write.
std::string SettingsFile(const std::string& mask, const std::string& exportPath)
{
    return "#\r\n# Ini File for Dorvante\r\n#\r\n#\r\n\r\n[START_INI]\r\n\r\n#\r\n[DORVANTE_INI]\r\n#\r\n"
           "SUBNET_MASK:   @"
        + mask + "\r\nYORB_EXPORT:   @" + exportPath + "\r\n\r\n\r\n[END_INI]\r\n\r\n";
}

// The leading number of a source line is what ties it to a configuration: 1, 2 and 3 here are the
// closing numbers of CAM1, VTRA12 and DESK in Config(). Revision 7 and the name MCR-A tell this
// export from the second one, which has 8 and MCR-B.
const char* const kFirstExport = "[DATASTORE]\r\n"
                                 "[PHYS_SRC_TABLE]\r\nVersion_0\r\n"
                                 "1,Camera 1,cam1,1,1,T,T, , , , , , , , , , , , , , \r\n"
                                 "2,VTR_A12,VA12,1,0,T, , , , , , , , , , , , , , , \r\n"
                                 "3,Studio Desk,SD,1,0,T,T, , , , , , , , , , , , , , \r\n"
                                 "[RZ_7]\r\nMCR-A,127.0.0.1,5580\r\n[REVISION]\r\n7\r\n[END_INI]\r\n";

// Source 1 renamed, source 2 gone, the studio desk moved from 3 to 5.
const char* const kSecondExport = "[DATASTORE]\r\n"
                                  "[PHYS_SRC_TABLE]\r\nVersion_0\r\n"
                                  "1,Camera 9,cam9,1,1,T,T, , , , , , , , , , , , , , \r\n"
                                  "5,Studio Desk,SD,1,0,T,T, , , , , , , , , , , , , , \r\n"
                                  "[RZ_7]\r\nMCR-B,127.0.0.1,5580\r\n[REVISION]\r\n8\r\n[END_INI]\r\n";

// One configuration that touches each section the tests look at. The section headers are looked up
// again by the same text in the expected table of the second-export test, so keep the spelling
// identical in both places.
std::string Config()
{
    std::string config = "[CONFIG_DEFINITION_DATA_START]\n"
                         "[ROUTER_SOURCE_DEFINITIONS_START]\n";
    config += SourceLine("CAM1", "C1", "1", "1", "1", "1");
    config += SourceLine("VTRA12", "VA", "2", "", "2", "2");
    config += SourceLine("DESK", "DK", "3", "3", "3", "3");
    // The only source with -1 in both closing columns, so it is tied to no source of the export.
    // It must therefore survive a change of export, while the other three depend on what the new
    // export holds.
    config += SourceLine("MINE", "MN", "1", "", "-1", "-1");
    // CAM1 and DESK recur in several sections so that a rename and a removal can be followed
    // through all of them. The machine control, tally, GPI and serial lines also make the claims
    // that the Clear test counts: relays 1, 2, 3 and 8, opto 9 and two ports.
    config
        += "[ROUTER_SOURCE_ATTRIBUTES_START]\n"
           "CAM1    ,AES ,STEREO  ,000,F  ,N  ,00FF\n"
           "DESK    ,EMB ,MONO    ,000,F  ,N  ,00FF\n"
           "DEFAULT ,EMB ,STEREO  ,000,F  ,N  ,00FF\n"
           "[PANEL_BUTTON_DEFINITIONS_START]\n"
           "CAM1    ,C1  ,0 ,Y\nVTRA12  ,VA  ,1 ,N\nDESK    ,DK  ,2 ,A\nMINE    ,MN  ,3 ,N\n"
           "[KEY_MARRY_SOURCE_DEFINITIONS_START]\nCAM1    ,MINE    \nDESK    ,CAM1    \n"
           "[MACHINE_CONTROL_DEFINITIONS_START]\n"
           "CAM1    ,C1  ,VTR     ,RELAY   ,        ,        ,05:10   ,3       ,        ,        ,        ,"
           "        ,        ,        ,        ,        ,        \n"
           "[DEVICE_TALLY_DEFINITONS_START]\n"
           "CAM1    ,        ,        ,8       ,LATCH   ,        \n"
           "DESK    ,1       ,LATCH   ,2       ,PULSE   ,        \n"
           "[GPI_DEFINITIONS_START]\n9,TRANS_CNTRL,TAKE,1,LATCH\n"
           "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]\n"
           "VLM_RQLS       ,PORT_02 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE \n"
           "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\n"
           "PINDRO 1,PORT_03 ,19200   ,7       ,ODD     ,2       ,DISABLE ,ENABLE  \n"
           "[END_CONFIG_FILE]\n";
    // Converted once at the end, so the pieces above can all be written with bare line feeds.
    return Crlf(config);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own application
// object, on the first export at revision 7.
class RouterConfigCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The exports come first because the settings text needs the path returned for the first
        // one, and the settings must be on disk before the application starts. The second export
        // is only written, not named in the settings.
        first = t.WriteProgramFile("first.txt", kFirstExport);
        second = t.WriteProgramFile("second.txt", kSecondExport);
        t.WriteProgramFile("Dorvante.ini", SettingsFile("127.0.0.1", first));
        ASSERT_TRUE(t.Start());
        // Shows that the start really loaded the export. A fatal failure in SetUp keeps the test
        // body from running, so the tests may use the database without checking again.
        ASSERT_NE(t.app->GetRouterData(), nullptr);
    }
    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    // Menu handlers run inside this call, together with any modal dialog they open. Whatever is to
    // answer a message or a dialog must be queued before it.
    void Trigger(int command) { Frame().GetAction(command)->trigger(); }
    bool Enabled(int command)
    {
        // Gives the frame the signal it would get if the user opened its first menu, so that the
        // state read next is the one the user would see now and not one left from earlier.
        emit Frame().GetMenus()[0]->aboutToShow();
        return Frame().GetAction(command)->isEnabled();
    }
    void Open(const std::string& path)
    {
        // Queued first, since the file question is asked while the command runs.
        t.files.Answer(path);
        Trigger(CMainFrame::ID_FILE_OPEN_CONFIG);
    }
    // Select Router Configuration with the path typed into its dialog; shown gets the proposed one.
    void Select(const std::string& path, std::string* shown = nullptr)
    {
        // The callback runs while Trigger below is still on the stack, so the pointer to the
        // caller's string is valid when it is written. The ASSERT inside leaves only the callback,
        // not the test.
        dialogdriver::OnNextModal([path, shown](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("pathEdit"));
            // Read before the new text is set; afterwards the field would only return the path
            // typed here.
            if (shown)
                *shown = edit->text().toStdString();
            edit->setText(QString::fromStdString(path));
            dialogdriver::Ok(*dialog);
        });
        Trigger(CMainFrame::ID_SELECT_ROUTER_CONFIG);
    }

    // Which sources editor the panel view's source table button opens.
    std::string SourcesEditorOfTheView()
    {
        CDorvanteView& view = *Frame().GetView();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        // Painted before the button's rectangle is asked for, so that the click uses the view's
        // present layout.
        view.repaint();
        const CRect button = view.SourceSel().GetSourceTableButton();
        std::string opened = "none";
        // The click opens a modal dialog and does not return until that is closed, so the check
        // has to be scheduled beforehand. The zero timer fires in the dialog's own event loop,
        // notes its type and closes it, which lets the click return.
        QTimer::singleShot(0, [&opened] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (qobject_cast<CRouterSourcesTreeDlg*>(dialog))
                opened = "tree";
            else if (qobject_cast<CRouterSourcesDlg*>(dialog))
                opened = "grid";
            if (dialog)
                dialog->close();
        });
        // Two pixels in from the corner, to land inside the button and not on its edge: a button
        // at 100, 40 is clicked at 102, 42.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(button.left + 2, button.top + 2));
        return opened;
    }
    // Lists the claims held by the document as readable texts. Indexes count from 0 and the texts
    // from 1, so index 7 gives "relay 8"; ports are listed by owner instead of number. Relays and
    // optos share one loop and come out interleaved, so sort before comparing with a fixed list.
    std::vector<std::string> UsedPoints()
    {
        std::vector<std::string> used;
        for (int i = 0; i < CRelayTable::kPointCount; ++i) {
            if (t.Doc().m_relays.IsRelayUsed(i))
                used.push_back("relay " + std::to_string(i + 1));
            if (t.Doc().m_relays.IsOptoUsed(i))
                used.push_back("opto " + std::to_string(i + 1));
        }
        for (int i = 0; i < CSerialPortTable::kPortCount; ++i) {
            if (t.Doc().m_serialPorts.IsInUse(i) == 1)
                used.push_back("port " + t.Doc().m_serialPorts.GetOwner(i));
        }
        return used;
    }

    CTestApp t;
    std::string first;
    std::string second;
};

// On a document not modified no question comes first; the selection dialog cancelled, even
// after a path was typed, leaves the settings file, the database, the configuration and the
// targets as they were.
TEST_F(RouterConfigCommands, ASelectionCancelledChangesNothing)
{
    Open(t.WriteProgramFile("studio.conf", Config()));
    t.Doc().SetTarget1("127.0.0.1", 6749);
    // Cleared after the target is set, so the document counts as unmodified whatever the setter
    // does to the flag. With the flag up, the question about losing the session would come first.
    t.Doc().SetModifiedFlag(false);
    const std::string settings = t.ReadProgramFile("Dorvante.ini");
    bool opened = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        opened = true;
        // Types the other export's path, so that a cancelled dialog treated as accepted would show
        // up below as revision 8 and a changed settings file.
        dialog->findChild<QLineEdit*>(QStringLiteral("pathEdit"))->setText(QString::fromStdString(second));
        dialogdriver::Cancel(*dialog);
    });
    Trigger(CMainFrame::ID_SELECT_ROUTER_CONFIG);
    // Without this the checks below would also pass if the dialog had never appeared.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(t.messages.Texts().empty());
    EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), settings);
    EXPECT_EQ(t.app->GetRouterConfigPath(), first);
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 7);
    EXPECT_EQ(t.app->Config().GetTable(kSectionRouterSrc).GetSize(), 4);
    EXPECT_EQ(t.Doc().GetTarget1(nullptr), "127.0.0.1");
}

// A second export selected over a modified document: the question, the settings written with
// the new path, a new configuration on the new database; the next open of the file saved under
// the first export follows the second's names (a renamed source is renamed in the sections that
// follow it, a removed or renumbered one goes), and Save writes that.
TEST_F(RouterConfigCommands, ASecondExportStartsANewConfigurationAndTheNextOpenFollowsIt)
{
    const std::string path = t.WriteProgramFile("studio.conf", Config());
    Open(path);
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    // The baseline: under the first export, opening and saving keeps all four sources. What is
    // missing after the second export is then due to that export alone.
    ASSERT_EQ(
        WrittenSectionLines(t.ReadProgramFile("studio.conf"), "[ROUTER_SOURCE_DEFINITIONS_START]").size(),
        4u);
    ASSERT_TRUE(t.messages.Texts().empty());

    t.Doc().SetModifiedFlag(true);
    t.Doc().SetTarget1("127.0.0.1", 6749);
    // Answers the question that the modified flag brings up before the path dialog. Select then
    // handles the dialog itself.
    t.messages.Answer(kAnswerOk);
    std::string proposed;
    Select(second, &proposed);
    EXPECT_EQ(proposed, first);
    ASSERT_EQ(t.messages.m_shown.size(), 1u);
    EXPECT_EQ(t.messages.m_shown[0].text,
        "If you select a new router configuration, your edit session will be lost.\nClick Cancel to exit "
        "then "
        "save your edit session.\nClick OK to select a new router configuration.");
    // The mask keeps only the button bits, so other style bits do not matter here.
    EXPECT_EQ(t.messages.m_shown[0].style & kMsgButtonMask, kMsgOkCancel);
    EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile("127.0.0.1", second));
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 8);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR-B");
    // A new configuration: no sources, no target, nothing to save at exit.
    EXPECT_EQ(t.app->Config().GetTable(kSectionRouterSrc).GetSize(), 0);
    EXPECT_EQ(t.Doc().GetTarget1(nullptr), "");
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled - Dorvante"));
    for (int command : { CMainFrame::ID_FILE_SAVE_CONFIG, CMainFrame::ID_SELECT_ROUTER_CONFIG,
             CMainFrame::ID_VERIFY_ROUTER_CONFIG, CMainFrame::ID_CLEAR_ROUTER_CONFIG })
        EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_EQ(SourcesEditorOfTheView(), "tree");
    t.messages.Clear();
    // Reads the second export again from disk and finds revision 8, the same as the one held,
    // which shows that the stored path and the database belong together.
    Trigger(CMainFrame::ID_VERIFY_ROUTER_CONFIG);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string> { "Your Router Configuration is Current." });

    t.messages.Clear();
    Open(path);
    EXPECT_TRUE(t.messages.Texts().empty());
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    const std::string saved = t.ReadProgramFile("studio.conf");
    // Sources are followed by number, not by name. CAM1 has 1, now "Camera 9", and is written in
    // capitals everywhere. VTRA12 has 2, which is gone. DESK has 3, and the studio desk is now 5,
    // so it goes too, along with the marry line that pairs it with CAM1. Button rows 1 and 2 stay
    // as blank rows with their last letter, so the numbering keeps its order. MINE stays, with
    // 5000 in place of its first -1.
    const std::pair<const char*, std::string> expected[] = {
        { "[ROUTER_SOURCE_DEFINITIONS_START]",
            SourceLine("CAMERA 9", "CAM9", "1", "1", "1", "1")
                + SourceLine("MINE", "MN", "1", "", "5000", "-1") },
        { "[ROUTER_SOURCE_ATTRIBUTES_START]",
            "CAMERA 9,AES ,STEREO  ,000,F  ,N  ,00FF\nDEFAULT ,EMB ,STEREO  ,000,F  ,N  ,00FF\n" },
        { "[PANEL_BUTTON_DEFINITIONS_START]",
            "CAMERA 9,CAM9,0 ,Y\n        ,    ,1 ,N\n        ,    ,2 ,A\nMINE    ,MN  ,3 ,N\n" },
        { "[KEY_MARRY_SOURCE_DEFINITIONS_START]", "CAMERA 9,MINE    \n" },
        { "[MACHINE_CONTROL_DEFINITIONS_START]",
            "CAMERA 9,CAM9,VTR     ,RELAY   ,        ,        ,05:10   ,3       ,        ,        ,        ,"
            "        ,        ,        ,        ,        ,        \n" },
        { "[DEVICE_TALLY_DEFINITONS_START]", "CAMERA 9,        ,        ,8       ,LATCH   ,        \n" },
    };
    for (const auto& [header, body] : expected)
        EXPECT_EQ(WrittenSection(saved, header), body) << header;
}

// Clear Router Configuration asks first; answered OK it forgets the export in the settings, holds
// no database and starts the defaults, which Save then writes as File New would have; the
// relays, optos and serial ports that the dropped records held are free again.
TEST_F(RouterConfigCommands, ClearDropsTheDatabaseAndTheClaimsOfTheConfigurationAndSaveWritesTheDefaults)
{
    const std::string path = t.WriteProgramFile("studio.conf", Config());
    Open(path);
    ASSERT_TRUE(t.messages.Texts().empty());
    // Seven claims, in no particular order; both lists are sorted below so that only the content
    // is compared.
    const std::vector<std::string> claimed
        = { "relay 1", "relay 2", "relay 3", "opto 9", "relay 8", "port VLM_RQLS", "port PINDRO 1" };
    std::vector<std::string> used = UsedPoints();
    std::sort(used.begin(), used.end());
    std::vector<std::string> sortedClaimed = claimed;
    std::sort(sortedClaimed.begin(), sortedClaimed.end());
    ASSERT_EQ(used, sortedClaimed);
    // Kept to show that Clear frees the points but leaves the hardware type alone.
    const int hardwareType = t.Doc().m_relays.GetHardwareType();
    t.Doc().SetModifiedFlag(true);

    // The refusal is tried first, while there is still something to lose: database, modified flag
    // and all seven claims must remain.
    t.messages.Answer(kAnswerCancel);
    Trigger(CMainFrame::ID_CLEAR_ROUTER_CONFIG);
    EXPECT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_TRUE(t.Doc().IsModified());
    EXPECT_EQ(UsedPoints().size(), claimed.size());

    t.messages.Answer(kAnswerOk);
    Trigger(CMainFrame::ID_CLEAR_ROUTER_CONFIG);
    // The messages are not cleared between the two attempts, so the second question is at index 1.
    ASSERT_EQ(t.messages.m_shown.size(), 2u);
    EXPECT_EQ(t.messages.m_shown[1].text,
        "If you clear the router configuration, your edit session will be lost. \nClick Cancel to exit. "
        "\nClick "
        "OK to clear the router configuration.");
    EXPECT_EQ(t.messages.m_shown[1].style & kMsgButtonMask, kMsgOkCancel);
    EXPECT_EQ(t.app->GetRouterData(), nullptr);
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_EQ(t.ReadProgramFile("Dorvante.ini"), SettingsFile("127.0.0.1", ""));
    EXPECT_TRUE(UsedPoints().empty());
    EXPECT_EQ(t.Doc().m_relays.GetHardwareType(), hardwareType);
    EXPECT_TRUE(Enabled(CMainFrame::ID_SELECT_ROUTER_CONFIG));
    EXPECT_FALSE(Enabled(CMainFrame::ID_VERIFY_ROUTER_CONFIG));
    EXPECT_FALSE(Enabled(CMainFrame::ID_CLEAR_ROUTER_CONFIG));
    // Without a database the same button opens the grid editor, where the second-export test gets
    // the tree.
    EXPECT_EQ(SourcesEditorOfTheView(), "grid");

    // Save still goes to the file opened, with the defaults.
    ASSERT_TRUE(Enabled(CMainFrame::ID_FILE_SAVE_CONFIG));
    Trigger(CMainFrame::ID_FILE_SAVE_CONFIG);
    // Read before File New, so the text compared is what Save wrote right after Clear.
    const std::string cleared = t.ReadProgramFile("studio.conf");
    Trigger(CMainFrame::ID_FILE_NEW_CONFIG);
    t.files.Answer(t.ProgramPath("new.conf"));
    Trigger(CMainFrame::ID_FILE_SAVE_AS_CONFIG);
    EXPECT_EQ(cleared, t.ReadProgramFile("new.conf"));
    // Still the two questions from Clear: neither the saves nor File New asked anything.
    EXPECT_EQ(t.messages.m_shown.size(), 2u);
}

// Verify reads the export at the stored path again, with the reader's own messages, and compares
// only its revision with the one held; a read that fails or is refused shows nothing more. The
// database held stays as it is. (A changed revision and a deleted file: DorvanteAppTest.)
struct VerifyCase {
    // Printed with each failed check, since all cases run in one test.
    const char* name;
    const char* exportText;
    // Queued in this order, one for each message that needs a reply; the closing "is Current"
    // message has no entry.
    std::vector<int> answers;
    std::vector<std::string> shown; // "$PATH" stands for the export's path
};

// Each case replaces the export on disk while revision 7 stays loaded. The first differs in its
// sources but not in its revision, so it counts as current. The next two share one text and differ
// only in the last answer: Yes reads on to the revision and compares it, No ends without a result.
// The expected line "1,bad\r" keeps the carriage return of the file.
const VerifyCase kVerifyCases[] = {
    { "other sources, same revision",
        "[DATASTORE]\r\n[PHYS_SRC_TABLE]\r\n5,Studio Desk,SD,1,0,T,T, , , , , , , , , , , , , , \r\n"
        "[REVISION]\r\n7\r\n[END_INI]\r\n",
        {}, { "Your Router Configuration is Current." } },
    { "a rejected line, read on",
        "[DATASTORE]\r\n[PHYS_SRC_TABLE]\r\n1,bad\r\n[REVISION]\r\n7\r\n[END_INI]\r\n",
        { kAnswerOk, kAnswerYes },
        { "Error parsing configuration file.\nSection: [PHYS_SRC_TABLE]\nLine: 1,bad\r",
            "An error occurred while reading $PATH.\nDo you want to continue?",
            "Your Router Configuration is Current." } },
    { "a rejected line, reading refused",
        "[DATASTORE]\r\n[PHYS_SRC_TABLE]\r\n1,bad\r\n[REVISION]\r\n7\r\n[END_INI]\r\n",
        { kAnswerOk, kAnswerNo },
        { "Error parsing configuration file.\nSection: [PHYS_SRC_TABLE]\nLine: 1,bad\r",
            "An error occurred while reading $PATH.\nDo you want to continue?" } },
    { "no export any more", "[CONFIG_DEFINITION_DATA_START]\r\n[END_CONFIG_FILE]\r\n", {}, {} },
};

TEST_F(RouterConfigCommands, VerifyReadsTheExportAsItIsNowAndKeepsTheOneHeld)
{
    // Compared by address after each case, so a database replaced by an equal one would be noticed
    // too.
    const CRouterDataFile* held = t.app->GetRouterData();
    for (const VerifyCase& c : kVerifyCases) {
        t.WriteProgramFile("first.txt", c.exportText);
        // Drops the previous case's messages, so that the list compared below belongs to this case
        // alone.
        t.messages.Clear();
        for (int answer : c.answers)
            t.messages.Answer(answer);
        Trigger(CMainFrame::ID_VERIFY_ROUTER_CONFIG);
        std::vector<std::string> shown = c.shown;
        for (std::string& text : shown) {
            if (const size_t at = text.find("$PATH"); at != std::string::npos)
                text.replace(at, 5, first);
        }
        // The full list is compared, so an extra message fails as well; for the last case it must
        // be empty.
        EXPECT_EQ(t.messages.Texts(), shown) << c.name;
        EXPECT_EQ(t.app->GetRouterData(), held) << c.name;
        EXPECT_EQ(held->GetRevision(), 7) << c.name;
    }
}

// What the out-of-date message asks for: selecting the same export again imports its new
// revision, and Verify then finds it current.
TEST_F(RouterConfigCommands, AnOutOfDateExportSelectedAgainIsCurrent)
{
    // Overwrites the file at the path already stored, with revision 9 against the 7 held, and a
    // new name to recognise the import by.
    t.WriteProgramFile(
        "first.txt", "[DATASTORE]\r\n[RZ_7]\r\nMCR-C,127.0.0.1,5580\r\n[REVISION]\r\n9\r\n[END_INI]\r\n");
    Trigger(CMainFrame::ID_VERIFY_ROUTER_CONFIG);
    std::string proposed;
    Select(first, &proposed);
    EXPECT_EQ(proposed, first);
    Trigger(CMainFrame::ID_VERIFY_ROUTER_CONFIG);
    // Exactly two messages over the whole test: 9 against 7 before the selection, 9 against 9
    // after it. The selection itself asked nothing.
    EXPECT_EQ(t.messages.Texts(),
        (std::vector<std::string> { "Your Router Configuration is out of date. To update, please Reload the "
                                    "Router Configuration from the File Menu.",
            "Your Router Configuration is Current." }));
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 9);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR-C");
}

} // namespace
