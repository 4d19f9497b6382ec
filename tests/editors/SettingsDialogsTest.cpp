// The small settings dialogs: Debug Controls, System Configuration Data and Select Yorb Export,
// with the main frame's commands that open them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/DebugControlRec.h"
#include "config/FileIo.h"
#include "config/FlashVersionDataRec.h"
#include "config/RouterDataFile.h"
#include "config/SystemConfigFile.h"
#include "editors/DebugControlsDlg.h"
#include "editors/EASConfigDlg.h"
#include "editors/SelectYorbExportDlg.h"
#include "editors/SysConfigDataDlg.h"
#include "editors/model/SystemInfoValues.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

// Runs act on the next modal dialog that opens, then closes it with OK or Cancel.
void OnNextModal(const std::function<void(QDialog*)>& act, bool accept = true)
{
    // The handler runs later, from inside the modal dialog's event loop, so act and accept are
    // captured by value: act may refer to a temporary that is gone once this function returns.
    // Callers register it before they trigger the command.
    dialogdriver::OnNextModal([act, accept](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_TRUE(dialog);
        act(dialog);
        // Clicked after act, so what act typed is already in the widgets when OK or Cancel takes
        // effect.
        dialogdriver::Click(*dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
}

// Goes through the frame's QAction, as a menu choice does. When the command opens a modal dialog,
// this returns after the dialog has closed, so checks placed after it see the command's final
// result.
void Trigger(CTestApp& t, int command)
{
    t.app->GetMainFrame()->GetAction(command)->trigger();
}

// Opens Debug Controls directly, without the menu command, so that a test can click between its
// checks while the dialog stays open. Edits are read from the tree, results from the records.
struct CDebugEditor {
    CDebugEditor()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and does not
        // compile in a constructor.
        EXPECT_TRUE(t.Start());
        // The default groups GENERAL, ROUTER, PANEL, ...; every PANEL option on.
        for (int i = 0; i < CDebugControlRec::kOptionCount; ++i)
            Record(2)->SetOption(i, 1);
        // Cleared after the setup, so a later IsModified tells whether the dialog itself marked
        // the document.
        t.Doc().SetModifiedFlag(false);
        // Created after the PANEL options are switched on, so that the tree shows them on from the
        // start.
        dialog = std::make_unique<CDebugControlsDlg>(Table(), t.Doc());
        dialogdriver::Open(*dialog);
        // The children of a collapsed item take up no space in the view, so without this the
        // clicks could not reach an option.
        dialog->Tree()->expandAll();
        griddriver::Flush();
    }

    CSystemConfigTable& Table() const { return t.app->Config().GetTable(kSectionDebugControl); }
    // Gives the stored record, not the dialog's working state. Comparing it with the tree's
    // pictures shows whether a change has been stored yet.
    CDebugControlRec* Record(int g) const { return Table().GetAtAs<CDebugControlRec>(g); }
    QTreeWidgetItem* Option(int g, int i) const { return dialog->Tree()->topLevelItem(g)->child(i); }
    void ClickAt(const QPoint& point)
    {
        // A scroll area receives the mouse events for its contents on its viewport, so the point
        // is in viewport coordinates.
        QTest::mouseClick(dialog->Tree()->viewport(), Qt::LeftButton, {}, point);
    }
    void ClickImage(QTreeWidgetItem* item) { ClickAt(dialog->ImageRect(item).center()); }
    void ClickLabel(QTreeWidgetItem* item)
    {
        const QRect image = dialog->ImageRect(item);
        // Keeps the picture's height but goes 20 pixels beyond its right edge, onto the text. With
        // a right edge at x = 35 the click lands at x = 55.
        ClickAt(QPoint(image.right() + 20, image.center().y()));
    }

    // Must stay declared before the dialog: members are destroyed in reverse order, and the dialog
    // was given the table and document that belong to this application.
    CTestApp t;
    std::unique_ptr<CDebugControlsDlg> dialog;
};

} // namespace

TEST(DebugControlsDlg, ListsTheGroupsWithTheirOptionsAndTips)
{
    CDebugEditor e;
    EXPECT_EQ(e.dialog->windowTitle(), QStringLiteral("Debug Controls"));
    QTreeWidget* tree = e.dialog->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    QTreeWidgetItem* panel = tree->topLevelItem(2);
    EXPECT_EQ(panel->text(0), QStringLiteral("PANEL"));
    EXPECT_EQ(panel->toolTip(0), QStringLiteral("Panel Debug Options"));
    // An item's value is its group number times 256 plus a low part: 33 for the group row, the
    // option's index for an option. PANEL is group 2, so its own row has 545 and its option 4,
    // checked below, has 516.
    EXPECT_EQ(CDebugControlsDlg::ValueOf(panel), 2 * 256 + 33);
    EXPECT_EQ(CDebugControlsDlg::ImageOf(panel), CDebugControlsDlg::kGroupImage);
    ASSERT_EQ(panel->childCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(CDebugControlsDlg::ImageOf(panel->child(i)), CDebugControlsDlg::kOnImage) << i;
    EXPECT_EQ(panel->child(4)->text(0), QStringLiteral("DLNPANEL"));
    EXPECT_EQ(panel->child(4)->toolTip(0), QStringLiteral("Log WXN ZQTR Panel Processing"));
    EXPECT_EQ(e.dialog->OnGetInfoTip(panel), QStringLiteral("Panel Debug Options"));
    EXPECT_EQ(e.dialog->OnGetInfoTip(panel->child(4)), QStringLiteral("Log WXN ZQTR Panel Processing"));
    EXPECT_EQ(CDebugControlsDlg::ValueOf(panel->child(4)), 2 * 256 + 4);
    // The fixture switches on group 2 alone, so an option of group 0 still has its default. This
    // shows that the picture follows the record and is not the same for all options.
    EXPECT_EQ(CDebugControlsDlg::ImageOf(e.Option(0, 1)), CDebugControlsDlg::kOffImage);
    dialogdriver::Grab(*e.dialog, "debug_controls");
}

// Clicks change the pictures first; the records are checked after OK. The option starts on, so a
// label click that toggled it would show at once as off.
TEST(DebugControlsDlg, OnlyAClickOnAnOptionsPictureTogglesIt)
{
    CDebugEditor e;
    QTreeWidgetItem* option = e.Option(2, 3);
    e.ClickLabel(option);
    EXPECT_EQ(CDebugControlsDlg::ImageOf(option), CDebugControlsDlg::kOnImage);
    e.ClickImage(option);
    EXPECT_EQ(CDebugControlsDlg::ImageOf(option), CDebugControlsDlg::kOffImage);
    QTreeWidgetItem* general = e.dialog->Tree()->topLevelItem(0);
    // A group row has a picture too, but no state to switch: a click on it leaves the group
    // picture in place.
    e.ClickImage(general);
    EXPECT_EQ(CDebugControlsDlg::ImageOf(general), CDebugControlsDlg::kGroupImage);
    e.ClickImage(e.Option(0, 1)); // off becomes on
    dialogdriver::Child<QDialogButtonBox>(*e.dialog)->button(QDialogButtonBox::Ok)->click();
    // Option 3 alone was switched off, so the expected value is false for i = 3 and true for the
    // others. Comparing with zero accepts any nonzero value as on.
    for (int i = 0; i < CDebugControlRec::kOptionCount; ++i)
        EXPECT_EQ(e.Record(2)->m_nOptions[i] != 0, i != 3) << i;
    EXPECT_NE(e.Record(0)->m_nOptions[1], 0);
    // The neighbour of the option just switched on must still be off, so a click reaches one
    // option and not the whole group.
    EXPECT_EQ(e.Record(0)->m_nOptions[0], 0);
    EXPECT_TRUE(e.t.Doc().IsModified());
}

// The click changes the picture, but neither the record nor the modified flag may follow, since
// the tree's state is stored by OK alone.
TEST(DebugControlsDlg, CancelChangesNothing)
{
    CDebugEditor e;
    e.ClickImage(e.Option(2, 0));
    dialogdriver::Child<QDialogButtonBox>(*e.dialog)->button(QDialogButtonBox::Cancel)->click();
    EXPECT_NE(e.Record(2)->m_nOptions[0], 0);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(DebugControlsDlg, TheMenuCommandOpensIt)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    QString title;
    // Capturing title by reference is sound because the handler runs within Trigger below, while
    // title still exists. The dialog itself is not available after that call.
    OnNextModal([&title](QDialog* dialog) { title = dialog->windowTitle(); });
    Trigger(t, CMainFrame::ID_DEBUG_CONTROLS);
    EXPECT_EQ(title, QStringLiteral("Debug Controls"));
    EXPECT_TRUE(t.Doc().IsModified());
}

TEST(SysConfigDataDlg, SystemInfoShowsAndStoresTheExistingValues)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CSystemConfigTable& flash = t.app->Config().GetTable(kSectionFlashVersionData);
    // Prepares three different cases: FILE_DATE has a record with an empty value, CUSTOMER_NAME
    // has no record, and SYSTEM_NAME has mixed case, written straight to the member.
    static_cast<CFlashVersionDataRec*>(flash.FindByName("FILE_DATE"))->m_strValue.clear();
    flash.RemoveAndDelete(flash.IndexOfName("CUSTOMER_NAME"));
    static_cast<CFlashVersionDataRec*>(flash.FindByName("SYSTEM_NAME"))->m_strValue = "Mcr";
    t.Doc().SetModifiedFlag(false);
    // Counted after the removal, so a record that OK created for CUSTOMER_NAME would make the
    // final count differ.
    const int records = flash.GetSize();

    QStringList shown;
    bool readOnly = false;
    // The texts are copied while the dialog is open and compared after the command, when its
    // widgets can no longer be relied on.
    OnNextModal([&shown, &readOnly](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("System Configuration Data"));
        for (const char* name :
            { "systemName", "customerName", "revisionDate", "fileFormat", "fileRevision" })
            shown.append(dialogdriver::Child<QLineEdit>(*dialog, name)->text());
        readOnly = dialogdriver::Child<QLineEdit>(*dialog, "revisionDate")->isReadOnly();
        QLineEdit* system = dialogdriver::Child<QLineEdit>(*dialog, "systemName");
        system->setFocus();
        // Moves the cursor behind the text and drops any selection, so that the typed characters
        // are appended and do not replace "Mcr".
        QTest::keyClick(system, Qt::Key_End);
        // Sent as key presses, not with setText, so that the edit box handles each character as it
        // would a user's typing, the quotes included.
        QTest::keyClicks(system, QStringLiteral(" \"two\""));
        // This name has no record to go to. OK must drop it and not add a record.
        dialogdriver::Child<QLineEdit>(*dialog, "customerName")->setText(QStringLiteral("nobody"));
        dialogdriver::Grab(*dialog, "system_data");
    });
    Trigger(t, CMainFrame::ID_SYSTEM_INFO);
    // Fatal, because the lines below index the list; it stays empty if the dialog did not open.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], QStringLiteral("Mcr"));
    EXPECT_EQ(shown[1], QString());
    // The empty date is shown as "<today>". OK then stores this text in upper case, as the check
    // of FILE_DATE below expects.
    EXPECT_EQ(shown[2], QStringLiteral("<today>"));
    EXPECT_TRUE(readOnly);
    // Returns a marker for an absent record, so that a failed check tells a missing record from an
    // empty value.
    const auto value = [&flash](const char* label) -> std::string {
        const auto* record = flash.FindByNameAs<CFlashVersionDataRec>(label);
        return record ? record->GetValue() : "<no record>";
    };
    // "Mcr" with the typed text less its quotes gives "Mcr two", which is stored in upper case.
    EXPECT_EQ(value("SYSTEM_NAME"), "MCR TWO"); // the quotes are refused
    EXPECT_EQ(value("FILE_DATE"), "<TODAY>");
    EXPECT_EQ(flash.FindByName("CUSTOMER_NAME"), nullptr);
    EXPECT_EQ(flash.GetSize(), records);
}

// A multi-line text pasted into an edit box whose value is one line of the file loses its line
// breaks and tabs (a line break would start a line of its own in the saved file) and its quotes;
// the rest stands, "%" and "=" included, and the saved file reads back the same value.
TEST(SysConfigDataDlg, APastedTextLosesItsLineBreaksAndNothingElse)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    const std::string path = t.WriteProgramFile("pasted.confqtp", DefaultsWithFirstModeNamed("HELD"));
    // Supplies the path that the next file dialog returns. The second open further down needs an
    // answer of its own.
    t.files.Answer(path);
    t.app->GetMainFrame()->OnFileOpen();
    OnNextModal([](QDialog* dialog) {
        QLineEdit* system = dialogdriver::Child<QLineEdit>(*dialog, "systemName");
        system->setFocus();
        // The paste has to replace the current name, so all of it is selected first.
        system->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("North\r\nStudio\t%s=\"2\"\n"));
        QTest::keyClick(system, Qt::Key_V, Qt::ControlModifier);
        // Checked before OK, so the cleaning happens on input: the CR LF, the tab, both quotes and
        // the final line feed go, while "%s=" stays as plain text.
        EXPECT_EQ(system->text(), QStringLiteral("NorthStudio%s=2"));
    });
    Trigger(t, CMainFrame::ID_SYSTEM_INFO);
    t.app->GetMainFrame()->OnFileSave();
    t.files.Answer(path);
    t.app->GetMainFrame()->OnFileOpen();
    EXPECT_TRUE(t.messages.Texts().empty());
    // Looked up after the file has been opened again, so the value comes from the saved file and
    // not from the record the dialog changed.
    const auto* system = static_cast<const CFlashVersionDataRec*>(
        t.app->Config().GetTable(kSectionFlashVersionData).FindByName("SYSTEM_NAME"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetValue(), "NORTHSTUDIO%S=2");
}

TEST(SysConfigDataDlg, CancelStoresNothing)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CSystemConfigTable& flash = t.app->Config().GetTable(kSectionFlashVersionData);
    // A copy taken before the command, to compare with the record afterwards.
    const std::string before
        = static_cast<CFlashVersionDataRec*>(flash.FindByName("SYSTEM_NAME"))->GetValue();
    t.Doc().SetModifiedFlag(false);
    OnNextModal(
        [](QDialog* dialog) {
            dialogdriver::Child<QLineEdit>(*dialog, "systemName")->setText(QStringLiteral("x"));
        },
        false);
    Trigger(t, CMainFrame::ID_SYSTEM_INFO);
    EXPECT_EQ(static_cast<CFlashVersionDataRec*>(flash.FindByName("SYSTEM_NAME"))->GetValue(), before);
    EXPECT_FALSE(t.Doc().IsModified());
}

namespace {

// Select Router Configuration with the path typed into the dialog.
void SelectRouterFile(CTestApp& t, const std::string& path)
{
    OnNextModal([path](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Yorb Export"));
        dialogdriver::Child<QLineEdit>(*dialog, "pathEdit")->setText(QString::fromStdString(path));
    });
    Trigger(t, CMainFrame::ID_SELECT_ROUTER_CONFIG);
}

} // namespace

TEST(SelectYorbExportDlg, AnExistingExportIsImportedAndRemembered)
{
    CTestApp t;
    ASSERT_TRUE(t.Start({ "/S", "127.0.0.1" }));
    t.app->Config().GetTable(kSectionRouterSrc).RemoveAll();
    // Revision 4 and the name "MCR9" are written into the export here, so finding them below
    // proves that this file was read.
    const std::string path = t.WriteProgramFile("exports.txt", CTestApp::RouterDatabase(4, "MCR9"));
    SelectRouterFile(t, path);
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 4);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "MCR9");
    EXPECT_EQ(t.app->GetRouterConfigPath(), path);
    // The settings were saved with the new path, and a new configuration started.
    EXPECT_NE(t.ReadProgramFile("Dorvante.ini").find(path), std::string::npos);
    EXPECT_GT(t.app->Config().GetTable(kSectionDebugControl).GetSize(), 0);
    EXPECT_TRUE(t.messages.m_shown.empty()); // an unmodified document asks nothing
}

// The steps build on each other: "FIRST" has to be held before the later selections can show
// whether it is kept or dropped.
TEST(SelectYorbExportDlg, AMissingExportKeepsTheOneHeldAndAnUnreadableOneLeavesNone)
{
    CTestApp t;
    ASSERT_TRUE(t.Start({ "/S", "127.0.0.1" }));
    SelectRouterFile(t, t.WriteProgramFile("a.txt", CTestApp::RouterDatabase(1, "FIRST")));
    ASSERT_NE(t.app->GetRouterData(), nullptr);

    SelectRouterFile(t, t.ProgramPath("missing.txt"));
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetSelectedRouterName(), "FIRST");
    // The new path is remembered although no file was found there, while the data from the earlier
    // export stays.
    EXPECT_EQ(t.app->GetRouterConfigPath(), t.ProgramPath("missing.txt"));

    // A folder with a .txt name exists but cannot be read as a file. It is treated like the
    // missing one, and the held data stays.
    ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("folder.txt")));
    SelectRouterFile(t, t.ProgramPath("folder.txt"));
    EXPECT_EQ(t.app->GetSelectedRouterName(), "FIRST");

    // This file can be read but holds no router data. Unlike the two cases before, it replaces the
    // held data with none, again without a message.
    SelectRouterFile(t, t.WriteProgramFile("foreign.txt", "[SOMETHING_ELSE]\r\n"));
    EXPECT_EQ(t.app->GetRouterData(), nullptr);
    EXPECT_TRUE(t.messages.m_shown.empty());
}

TEST(SelectYorbExportDlg, AModifiedDocumentAsksFirstAndCancelChangesNothing)
{
    CTestApp t;
    ASSERT_TRUE(t.Start({ "/S", "127.0.0.1" }));
    const std::string before = t.app->GetRouterConfigPath();
    t.Doc().SetModifiedFlag(true);
    t.messages.Answer(kAnswerCancel);
    // No modal handler is registered here, so a dialog that opened would find nothing to close it.
    // The question has to end the command first.
    Trigger(t, CMainFrame::ID_SELECT_ROUTER_CONFIG); // no dialog opens
    ASSERT_EQ(t.messages.m_shown.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message and leaves the rest of its wording free.
    EXPECT_EQ(t.messages.m_shown[0].text.rfind("If you select a new router configuration", 0), 0u);
    EXPECT_TRUE(t.Doc().IsModified());

    // Answered OK, the dialog opens; its Cancel stops the command as well.
    t.messages.Answer(kAnswerOk);
    OnNextModal(
        [](QDialog* dialog) {
            dialogdriver::Child<QLineEdit>(*dialog, "pathEdit")->setText(QStringLiteral("/x"));
        },
        false);
    Trigger(t, CMainFrame::ID_SELECT_ROUTER_CONFIG);
    // "/x" was typed before Cancel, so an unchanged path shows that the dialog's text was dropped.
    EXPECT_EQ(t.app->GetRouterConfigPath(), before);
    EXPECT_TRUE(t.Doc().IsModified());
}

TEST(SelectYorbExportDlg, ProposesTheProgramDirectorysExportAndBrowses)
{
    CTestApp t;
    ASSERT_TRUE(t.Start({ "/S", "127.0.0.1" }));
    {
        // No export there yet: the default name in the program directory is proposed.
        CSelectYorbExportDlg dialog("", t.programDir, t.Doc(), t.files);
        dialog.show();
        EXPECT_EQ(dialog.PathEdit()->text().toStdString(), t.ProgramPath("YorbExport.txt"));
        dialog.hide();
    }
    // Differs from the proposed "YorbExport.txt" in case alone, so that a case-sensitive lookup
    // would miss it.
    const std::string upper = t.WriteProgramFile("YORBEXPORT.TXT", CTestApp::RouterDatabase(2));
    {
        CSelectYorbExportDlg dialog("", t.programDir, t.Doc(), t.files);
        dialog.show();
        // Found without regard to case.
        EXPECT_EQ(dialog.PathEdit()->text().toStdString(), upper);
        dialog.hide();
    }
    // A path already held takes precedence: it is shown as given, although an export now exists in
    // the program directory.
    CSelectYorbExportDlg dialog("/old/path.txt", t.programDir, t.Doc(), t.files);
    dialog.show();
    EXPECT_EQ(dialog.PathEdit()->text(), QStringLiteral("/old/path.txt"));
    ASSERT_NE(dialog.findChild<QLabel*>(), nullptr);
    EXPECT_EQ(dialogdriver::Child<QLabel>(dialog)->text(),
        QStringLiteral("Please enter the Yorb Export file path:"));
    EXPECT_EQ(dialogdriver::Child<QPushButton>(dialog, "browseButton")->text(), QStringLiteral("Browse"));
    dialogdriver::Grab(dialog, "select_export");
    t.files.Answer(upper);
    dialogdriver::Child<QPushButton>(dialog, "browseButton")->click();
    ASSERT_EQ(t.files.m_requests.size(), 1u);
    EXPECT_EQ(t.files.m_requests[0].title, "Open Yorb Export File");
    EXPECT_EQ(t.files.m_requests[0].filter, "Config file(*.txt)|*.txt|All files(*.*)|*.*");
    EXPECT_EQ(t.files.m_requests[0].defaultExtension, "txt");
    EXPECT_TRUE(t.files.m_requests[0].mustExist);
    // Browsing starts from the path in the edit box.
    EXPECT_EQ(t.files.m_requests[0].initialPath, "/old/path.txt");
    EXPECT_EQ(dialog.PathEdit()->text().toStdString(), upper);
    t.files.Answer(""); // a cancelled browse keeps the path
    dialogdriver::Child<QPushButton>(dialog, "browseButton")->click();
    EXPECT_EQ(dialog.PathEdit()->text().toStdString(), upper);
    // Cleared right before OK, so the modified flag checked at the end must come from confirming
    // the dialog.
    t.Doc().SetModifiedFlag(false);
    dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.Path(), upper);
    EXPECT_TRUE(t.Doc().IsModified());
}

// A path that the file system's encoding does not read (a folder named in an 8-bit encoding)
// keeps its bytes through the dialog: confirmed as shown, browsed from, and chosen by browsing.
TEST(SelectYorbExportDlg, APathShownAsItStandsKeepsItsBytes)
{
    CTestApp t;
    ASSERT_TRUE(t.Start({ "/S", "127.0.0.1" }));
    // The escape ends before "g", which is no hexadecimal digit, so the name holds the single byte
    // E9. UTF-8 would need continuation bytes after it, so the name is not valid UTF-8.
    const std::string folder = t.programDir + "/Lat1_R\xe9gie";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string path = folder + "/YORBEXPORT.TXT";
    ASSERT_TRUE(fileio::WriteAtomic(path, CTestApp::RouterDatabase(7, "MCR7")));
    t.app->SetRouterConfigPath(path);
    // Nothing is typed: OK confirms the path as shown. If the dialog rebuilt it from the displayed
    // text, the byte E9 could be lost and the file not found.
    OnNextModal([](QDialog*) {});
    Trigger(t, CMainFrame::ID_SELECT_ROUTER_CONFIG);
    EXPECT_EQ(t.app->GetRouterConfigPath(), path);
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 7);

    CSelectYorbExportDlg dialog(path, t.programDir, t.Doc(), t.files);
    dialog.show();
    // This file is not created. The file chooser's answer is set by the test, and what matters is
    // that its bytes reach Path() unchanged.
    const std::string other = folder + "/other \xe9.txt";
    t.files.Answer(other);
    dialogdriver::Child<QPushButton>(dialog, "browseButton")->click();
    ASSERT_EQ(t.files.m_requests.size(), 1u);
    // The browse request must carry the original bytes too, not the text displayed for them.
    EXPECT_EQ(t.files.m_requests[0].initialPath, path);
    dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.Path(), other);
    std::filesystem::remove_all(folder); // a name the temporary directory cannot read to remove
}

namespace {

struct CFirstEditCase {
    const char* dialog;
    // Builds the dialog when the test runs, because the configuration and document it needs belong
    // to an application that does not exist when the table is initialised.
    std::function<std::unique_ptr<QDialog>(CTestApp&)> make;
    const char* edit; // the first control in tab order
};

const CFirstEditCase kFirstEditCases[] = {
    { "System Configuration Data",
        [](CTestApp& t) {
            CSystemInfoValues values;
            values.Load(t.app->Config());
            return std::make_unique<CSysConfigDataDlg>(values);
        },
        "systemName" },
    { "Select Yorb Export",
        [](CTestApp& t) {
            // With no path held, the dialog proposes a default one, which gives the edit the
            // non-empty text that the test requires.
            return std::make_unique<CSelectYorbExportDlg>("", t.programDir, t.Doc(), t.files);
        },
        "pathEdit" },
    { "EAS Configuration",
        [](CTestApp& t) { return std::make_unique<CEASConfigDlg>(t.app->Config(), t.Doc()); }, "easMode" },
};

} // namespace

// A dialog that chooses no control for the focus gives it to its first control, as the Tab key
// would: an edit there opens with its whole text selected, so typing replaces it.
TEST(SmallDialogs, TheFirstEditOpensFocusedWithItsTextSelected)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    for (const CFirstEditCase& c : kFirstEditCases) {
        const std::unique_ptr<QDialog> dialog = c.make(t);
        dialogdriver::Open(*dialog);
        QWidget* first = dialog->findChild<QWidget*>(QString::fromLatin1(c.edit));
        ASSERT_TRUE(first) << c.dialog;
        auto* combo = qobject_cast<QComboBox*>(first);
        // An editable combo box keeps its text in an inner line edit, and lineEdit() is null for
        // one that is not editable, which the next assertion catches. The focus is compared with
        // the combo itself, since it is the focus proxy of that line edit.
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(first);
        ASSERT_TRUE(edit) << c.dialog;
        EXPECT_EQ(QApplication::focusWidget(), first) << c.dialog;
        // Without this, an empty edit would pass the next check, as its selected text and its text
        // would both be empty.
        EXPECT_FALSE(edit->text().isEmpty()) << c.dialog;
        EXPECT_EQ(edit->selectedText(), edit->text()) << c.dialog;
        // One key is enough: with everything selected the text becomes "X", otherwise "X" would be
        // added to the old text.
        QTest::keyClicks(edit, QStringLiteral("X"));
        EXPECT_EQ(edit->text(), QStringLiteral("X")) << c.dialog;
        // Closes the dialog without storing the "X", before the next one is made on the same
        // application.
        dialog->reject();
    }
}

// Of the five identification values only the system and customer names can be edited; the
// revision date, file format and file revision are shown read-only, and each field shows its
// own value.
TEST(SysConfigDataDlg, OnlyTheNamesCanBeEdited)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CSystemInfoValues values;
    // Five different values in the order of the fields, so that two fields showing each other's
    // value would fail.
    values.m_values = { "MCR", "ACME", "2026-12-21", "3", "17" };
    values.m_exists.fill(true);
    CSysConfigDataDlg dialog(values);
    dialogdriver::Open(dialog);
    struct Case {
        const char* name;
        const char* shown;
        bool readOnly;
    };
    const Case cases[] = {
        { "systemName", "MCR", false },
        { "customerName", "ACME", false },
        { "revisionDate", "2026-12-21", true },
        { "fileFormat", "3", true },
        { "fileRevision", "17", true },
    };
    // Text and read-only state are checked separately, and the field name is added to the message
    // to tell which case failed.
    for (const Case& c : cases) {
        const QLineEdit* field = dialogdriver::Child<QLineEdit>(dialog, c.name);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(field->isReadOnly(), c.readOnly) << c.name;
    }
}
