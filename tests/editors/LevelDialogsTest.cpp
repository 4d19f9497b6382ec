/*
 * Exercises two level dialogs from the keystroke to the stored value: the active level count, kept
 * in the document, and the logical to physical mapping, kept in a configuration record. Tests that
 * go through a menu command register their clicks with OnNextModal first, because the trigger
 * returns only when the dialog has closed. Tests on CMappingEditor open the dialog themselves and
 * keep control, so they must prepare the record before calling Open(). The record counts levels
 * from 0, while numbered cells show them from 1.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/SystemConfigFile.h"
#include "editors/ActiveLevelsDlg.h"
#include "editors/LogToPhysDlg.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

// Presses the dialog's own button, so whatever the dialog attaches to OK runs just as it does for
// a user.
void ClickOk(QWidget* dialog)
{
    dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok)->click();
}

void ClickCancel(QWidget* dialog)
{
    dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Cancel)->click();
}

struct CLevelsApp {
    CLevelsApp()
    {
        EXPECT_TRUE(t.Start());
        // Four is what a refused entry must leave behind. No accepted entry in the typing test
        // stores 4, so finding it there means nothing was taken over.
        t.Doc().m_nActiveLevels = 4;
        t.Doc().SetModifiedFlag(false);
    }
    void Trigger(int command) { t.app->GetMainFrame()->GetAction(command)->trigger(); }
    // Gives the record inside the table, not a copy: setting a level through it changes the
    // configuration that the dialog reads. It needs the table to hold its first record.
    CRouterLogicalToPhysicalRec* Map() const
    {
        return t.app->Config()
            .GetTable(kSectionRouterLogicalToPhysical)
            .GetAtAs<CRouterLogicalToPhysicalRec>(0);
    }

    CTestApp t;
};

} // namespace

TEST(ActiveLevelsDlg, SetLevelsStoresANumberFrom1To16AndExplainsAnyOther)
{
    struct Case {
        const char* typed;
        const char* shown; // the box's text after typing
        int stored;
        // Null for an accepted entry, which must produce no message at all.
        const char* message;
    };
    const Case cases[] = {
        { "12", "12", 12, nullptr },
        { "1", "1", 1, nullptr },
        { "16", "16", 16, nullptr },
        { "123", "12", 12, nullptr },
        { "0", "0", 4, "Value out of range 1 to 16" },
        { "17", "17", 4, "Value out of range 1 to 16" },
        { "ab", "ab", 4, "Invalid value was entered" },
        // Read as a number that may follow blanks and be followed by anything.
        { "5x", "5x", 5, nullptr },
        { " 7", " 7", 7, nullptr },
        { "x5", "x5", 4, "Invalid value was entered" },
        // A sign and leading zeros belong to the number; the digits are always decimal.
        { "+3", "+3", 3, nullptr },
        { "08", "08", 8, nullptr },
        { "-0", "-0", 4, "Value out of range 1 to 16" },
        { "-3", "-3", 4, "Value out of range 1 to 16" },
        { "", "", 4, "Invalid value was entered" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CLevelsApp a;
        QString opened;
        QString shown;
        // The lambda runs during the trigger below and fills the locals by reference. The checks
        // on the stored count come after the trigger, when OK has been handled.
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            ASSERT_TRUE(qobject_cast<CActiveLevelsDlg*>(w));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Active Levels"));
            auto* box = w->findChild<QComboBox*>("levelsBox");
            opened = box->currentText();
            // The old text is removed explicitly, because typing the empty case sends no keys and
            // would otherwise leave "4" in the box.
            box->lineEdit()->selectAll();
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
            QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
            // Read before OK, so it shows what the length limit let through: "123" is already "12"
            // here, and 12 is then stored.
            shown = box->currentText();
            ClickOk(w);
        });
        a.Trigger(CMainFrame::ID_SET_LEVELS);
        EXPECT_EQ(opened, QStringLiteral("4"));
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(a.t.Doc().m_nActiveLevels, c.stored);
        // Comparing the whole list also catches a second message for the same entry.
        EXPECT_EQ(a.t.messages.Texts(),
            c.message ? std::vector<std::string> { c.message } : std::vector<std::string> {});
        // The count is not treated as a document change, even when a new one has been stored.
        EXPECT_FALSE(a.t.Doc().IsModified());
    }
}

// A focused combo box takes the keys itself and hands them to its field past the field's own
// filters: the two-character limit holds for keys typed there too.
TEST(ActiveLevelsDlg, KeysTypedIntoTheFocusedBoxStopAtTwoCharacters)
{
    CLevelsApp a;
    QString shown;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* box = w->findChild<QComboBox*>("levelsBox");
        box->setFocus();
        // Selecting everything makes the first digit replace the opening "4"; otherwise the old
        // digit would use up one of the two characters.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, QStringLiteral("12345"));
        shown = box->currentText();
        ClickOk(w);
    });
    a.Trigger(CMainFrame::ID_SET_LEVELS);
    EXPECT_EQ(shown, QStringLiteral("12"));
    EXPECT_EQ(a.t.Doc().m_nActiveLevels, 12);
}

// The box opens on the entry of the document's count, so that Down goes on to the next count.
TEST(ActiveLevelsDlg, OpensOnTheCountsEntry)
{
    struct Case {
        int count;
        const char* afterDown;
    };
    // The last case has no entry after 16, so Down must stay where it is.
    const Case cases[] = { { 4, "5" }, { 1, "2" }, { 15, "16" }, { 16, "16" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        CLevelsApp a;
        // Replaces the fixture's 4 before the trigger, since the box takes its entry from the
        // document when it opens.
        a.t.Doc().m_nActiveLevels = c.count;
        int index = -1;
        QString down;
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            auto* box = w->findChild<QComboBox*>("levelsBox");
            index = box->currentIndex();
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Down);
            down = box->currentText();
            ClickCancel(w);
        });
        a.Trigger(CMainFrame::ID_SET_LEVELS);
        // The entries start at 1, so a count of 4 sits at index 3.
        EXPECT_EQ(index, c.count - 1);
        EXPECT_EQ(down, QString::fromLatin1(c.afterDown));
        EXPECT_EQ(a.t.Doc().m_nActiveLevels, c.count);
    }
}

TEST(ActiveLevelsDlg, ALongerCountStaysWholeAndCancelKeepsIt)
{
    CLevelsApp a;
    // 100 is both longer than the two characters that can be typed and above the limit of 16. It
    // must still be shown uncut, and Cancel must not complain about its range.
    a.t.Doc().m_nActiveLevels = 100;
    QString opened;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = dialogdriver::Child<QComboBox>(*w, "levelsBox")->currentText();
        dialogdriver::Grab(*w, "active_levels");
        ClickCancel(w);
    });
    a.Trigger(CMainFrame::ID_SET_LEVELS);
    EXPECT_EQ(opened, QStringLiteral("100"));
    EXPECT_EQ(a.t.Doc().m_nActiveLevels, 100);
    EXPECT_TRUE(a.t.messages.Texts().empty());
}

namespace {

// The mapping dialog open on the application's configuration.
struct CMappingEditor : CLevelsApp {
    explicit CMappingEditor(bool withRouterData)
    {
        if (withRouterData) {
            EXPECT_TRUE(t.app->LoadRouterConfig(DORVANTE_TEST_DATA "/routerdata/outputs_export.txt", ""));
        }
        // Loading a database comes first, so that any mark it leaves on the document is not
        // mistaken for the dialog's.
        t.Doc().SetModifiedFlag(false);
    }
    // Separate from the constructor so that a test can first change the mapping record and see the
    // change in the grid.
    void Open()
    {
        dialog = std::make_unique<CLogToPhysDlg>(t.app->Config(), t.Doc(), t.app->GetRouterData());
        dialogdriver::Open(*dialog);
    }
    QStringList Cells() const
    {
        // Reads the eight visible logical levels from row 0, skipping the label column. Levels 9
        // to 16 have no cell and can be checked only through the record.
        QStringList cells;
        for (int c = 1; c <= 8; ++c)
            cells << dialog->Grid()->GetItemText(0, c);
        return cells;
    }

    // Empty until Open() is called. It is released before the base's application, whose
    // configuration and document it was given.
    std::unique_ptr<CLogToPhysDlg> dialog;
};

} // namespace

TEST(LogToPhysDlg, WithoutARouterDatabaseLevelsAreNumbered)
{
    CMappingEditor e(false);
    // Index 2 is the third cell, which goes blank for -1. Index 3 is the fourth cell, where
    // physical level 6 reads "7".
    e.Map()->SetPhysicalLevel(2, -1);
    e.Map()->SetPhysicalLevel(3, 6);
    e.Open();
    EXPECT_EQ(e.dialog->windowTitle(), QStringLiteral("Logical to Physical Device Mapping"));
    EXPECT_EQ(e.dialog->Grid()->GetHeaderText(1), QStringLiteral("Video"));
    EXPECT_EQ(e.dialog->Grid()->GetHeaderText(8), QStringLiteral("Level 8"));
    EXPECT_EQ(e.dialog->Grid()->GetColumnWidth(0), 0) << "the label column is not shown";
    EXPECT_EQ(e.Cells(), (QStringList { "1", "2", "", "7", "5", "6", "7", "8" }));
    EXPECT_EQ(gridchoice::Choices(e.dialog->Grid(), 0, 2),
        (QStringList { "", "1", "2", "3", "4", "5", "6", "7", "8" }));
}

TEST(LogToPhysDlg, WithARouterDatabaseLevelsAreNamed)
{
    CMappingEditor e(true);
    e.Open();
    dialogdriver::Grab(*e.dialog, "log_to_phys");
    EXPECT_EQ(e.Cells(),
        (QStringList { "VIDEO", "AES", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8" }));
    EXPECT_EQ(gridchoice::Choices(e.dialog->Grid(), 0, 1),
        (QStringList {
            "", "VIDEO", "AES", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8" }));
    // Index 8 is the ninth level, past the eight that the grid names, so even with a database it
    // falls back to its number.
    EXPECT_EQ(e.dialog->PhysicalName(8), "9");
}

TEST(LogToPhysDlg, OkStoresTheChosenLevelsAndMarksTheDocument)
{
    CMappingEditor e(false);
    e.Map()->SetPhysicalLevel(10, 3); // logical level 11: not shown, kept
    e.Map()->SetPhysicalLevel(4, 12); // logical level 5: above the choices, kept
    e.Open();
    // The stored 12 is shown as 13 although the choices end at 8, so a cell can display a level
    // that cannot be picked from its list.
    EXPECT_EQ(e.Cells()[4], QStringLiteral("13"));
    ASSERT_TRUE(gridchoice::Choose(e.dialog->Grid(), 0, 2, QString())); // Audio cleared
    ASSERT_TRUE(gridchoice::Choose(e.dialog->Grid(), 0, 3, QStringLiteral("8")));
    ClickOk(e.dialog.get());
    // Logical level 1 was left alone and keeps 0. The cleared cell is stored as -1, and the chosen
    // "8" becomes physical level 7.
    EXPECT_EQ(e.Map()->GetPhysicalLevel(0), 0);
    EXPECT_EQ(e.Map()->GetPhysicalLevel(1), -1);
    EXPECT_EQ(e.Map()->GetPhysicalLevel(2), 7);
    EXPECT_EQ(e.Map()->GetPhysicalLevel(4), 12);
    EXPECT_EQ(e.Map()->GetPhysicalLevel(10), 3);
    EXPECT_EQ(e.Map()->GetPhysicalLevel(15), 15);
    EXPECT_TRUE(e.t.Doc().IsModified());
}

TEST(LogToPhysDlg, CancelKeepsTheMapping)
{
    CMappingEditor e(false);
    e.Open();
    // Had it been stored, "3" would have turned physical level 0 into 2.
    ASSERT_TRUE(gridchoice::Choose(e.dialog->Grid(), 0, 1, QStringLiteral("3")));
    ClickCancel(e.dialog.get());
    EXPECT_EQ(e.Map()->GetPhysicalLevel(0), 0);
    EXPECT_FALSE(e.t.Doc().IsModified());
}

// A file may map a level outside the physical levels 0 to 15. The dialog cannot show such a
// level, but OK keeps it as the file gave it unless the user chose another: on a shown level and
// on levels 9 to 16, which the section carries unchanged. The level the user chose is stored.
TEST(LogToPhysDlg, OkKeepsTheFilesOwnValuesOfLevelsLeftAlone)
{
    CMappingEditor e(false);
    // One field for each of the sixteen logical levels, in order. 20, -5, 99 and 16 lie outside
    // the physical range, while -1 is the regular value for unmapped.
    const std::string line
        = "0000,0020,0002,-005,0004,0005,0006,0007,-001,0099,-001,-001,-001,-001,-001,0016\n";
    ASSERT_TRUE(ParseConfig(
        e.t.app->Config(), ConfigText("[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n" + line)));
    e.Open();
    // The second and fourth cells look just like unmapped ones though the record holds 20 and -5,
    // so a blank cell alone must not be written back as -1.
    EXPECT_EQ(e.Cells(), (QStringList { "1", "", "3", "", "5", "6", "7", "8" }));
    ASSERT_TRUE(gridchoice::Choose(e.dialog->Grid(), 0, 3, QStringLiteral("8")));
    ClickOk(e.dialog.get());
    // The third field alone differs from the line read in: 2 has become 7 for the chosen "8".
    EXPECT_EQ(WrittenLines(e.t.app->Config().GetTable(kSectionRouterLogicalToPhysical)),
        "0000,0020,0007,-005,0004,0005,0006,0007,-001,0099,-001,-001,-001,-001,-001,0016\n");
    EXPECT_TRUE(e.t.Doc().IsModified());
}

TEST(LogToPhysDlg, MappingsOutOfRangeAreIgnored)
{
    CMappingEditor e(false);
    e.Open();
    // Each call breaks one limit by a single step: physical 16 is above 15, logical 16 is past the
    // last level, and -2 is below the unmapped value.
    e.dialog->SetMapping(0, 16);
    e.dialog->SetMapping(16, 1);
    e.dialog->SetMapping(1, -2);
    EXPECT_EQ(e.dialog->GetMapping(0), 0);
    EXPECT_EQ(e.dialog->GetMapping(1), 1);
    // Asking for a level that does not exist gives the same -1 as an unmapped level, so callers
    // cannot tell the two apart by the result.
    EXPECT_EQ(e.dialog->GetMapping(16), -1);
    EXPECT_EQ(e.dialog->GetMapping(-1), -1);
}

TEST(LogToPhysDlg, TheMenuCommandsOpenTheRouterDialogs)
{
    CLevelsApp a;
    QString title;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        title = w->windowTitle();
        ClickOk(w);
    });
    a.Trigger(CMainFrame::ID_LOGICAL_TO_PHYSICAL);
    EXPECT_EQ(title, QStringLiteral("Logical to Physical Device Mapping"));
    EXPECT_TRUE(a.t.Doc().IsModified());

    // OK in the mapping dialog marked the document without any edit. The flag must be cleared
    // again, or the check on the router dialog would see that earlier mark.
    a.t.Doc().SetModifiedFlag(false);
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        title = w->windowTitle();
        ClickOk(w);
    });
    a.Trigger(CMainFrame::ID_CONFIGURE_ROUTERS);
    EXPECT_EQ(title, QStringLiteral("Configure Routers"));
    EXPECT_FALSE(a.t.Doc().IsModified());
}

// A configuration without a mapping record: the dialog starts with every level unmapped, and OK
// marks the document but adds no record, so the file keeps no mapping section line.
TEST(LogToPhysDlg, WithoutAMappingRecordEveryLevelStartsUnmappedAndOkAddsNone)
{
    CLevelsApp a;
    a.t.app->Config().GetTable(kSectionRouterLogicalToPhysical).RemoveAll();
    a.t.Doc().SetModifiedFlag(false);
    QStringList cells;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        // The menu command creates this dialog itself, so the grid is looked up among its
        // children.
        auto* grid = dialogdriver::Child<CZVListCtrl>(*w);
        for (int c = 1; c <= 8; ++c)
            cells << grid->GetItemText(0, c);
        ClickOk(w);
    });
    a.Trigger(CMainFrame::ID_LOGICAL_TO_PHYSICAL);
    EXPECT_EQ(cells, (QStringList { "", "", "", "", "", "", "", "" }));
    EXPECT_EQ(a.t.app->Config().GetTable(kSectionRouterLogicalToPhysical).GetSize(), 0);
    EXPECT_TRUE(a.t.Doc().IsModified());
}
