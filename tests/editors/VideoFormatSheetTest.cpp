// The video-format sheet and its pages, driven through their controls and grids.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ButtonAssignmentsRec.h"
#include "config/ConfigSection.h"
#include "config/LogToPhyRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RefSignalRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "config/VideoFormatMiscRec.h"
#include "editors/730PropSheet.h"
#include "editors/QT730ppgYorb.h"
#include "editors/RouterOutputDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using griddriver::ClickCell;

// A started application with two sources; the six formats are the defaults (not enabled, an
// unmapped level map, the thirteen outputs, no button assignments), except that HD720P (page
// 2) is enabled and maps logical level 1 to physical level 1.
struct CSheetFixture {
    CSheetFixture()
    {
        EXPECT_TRUE(t.Start());
        CSystemConfigTable& sources = Config().GetTable(kSectionRouterSrc);
        sources.RemoveAll();
        for (const char* name : { "VTR    1", "CAM    1" }) {
            CRouterSrcRec source;
            source.SetName(name);
            source.SetShortName(std::string(name, 1) + "1");
            source.m_nLevels[0] = 5;
            sources.Add(source);
        }
        CQT730VideoFormatRec& hd720 = *Format(2);
        hd720.m_misc.GetAtAs<CVideoFormatMiscRec>(0)->SetEnabled(true);
        hd720.m_logToPhy.GetAtAs<CLogToPhyRec>(0)->m_nPhysical[0] = 1;
        t.Doc().SetModifiedFlag(false);
    }
    CSystemConfigFile& Config() const { return t.app->Config(); }
    CQT730VideoFormatRec* Format(int i) const
    {
        return Config().GetTable(30 + i).GetAtAs<CQT730VideoFormatRec>(0);
    }
    std::string Written(int i) const
    {
        CTextWriter out;
        Format(i)->WriteRecord(out);
        return out.Take();
    }
    void HoldRouterDatabase()
    {
        const std::string path
            = t.WriteProgramFile("sources_tree.txt", FixtureBytes("routerdata/sources_tree.txt"));
        EXPECT_TRUE(t.app->LoadRouterConfig(path, ""));
    }
    void Open()
    {
        sheet = std::make_unique<C730PropSheet>(Config(), t.Doc(), t.app->GetRouterData());
        dialogdriver::Open(*sheet);
    }
    void Show(int page)
    {
        sheet->SetActivePage(page);
        griddriver::Flush();
    }
    CQT730ppgYorb* Page(int i) const { return sheet->FormatPage(i); }
    void Ok() { sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
    void Cancel() { sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); }

    CTestApp t;
    std::unique_ptr<C730PropSheet> sheet;
};

QStringList MappingCells(CQT730ppgYorb* page)
{
    QStringList cells;
    for (int c = 1; c <= 8; ++c)
        cells << page->MappingGrid()->GetItemText(0, c);
    return cells;
}

} // namespace

TEST(VideoFormatSheet, OpensWithSixNamedPagesAndAFormatNotEnabledIsGreyed)
{
    CSheetFixture f;
    f.Open();
    EXPECT_EQ(f.sheet->windowTitle(), QStringLiteral("QT730 Video Format"));
    const auto* tabs = f.sheet->findChild<QTabWidget*>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    EXPECT_EQ(titles, (QStringList { "HD1080I", "HD1080I_50", "HD720P", "HD720P_50", "SD525", "SD625" }));

    CQT730ppgYorb* first = f.Page(0);
    EXPECT_FALSE(first->EnableBox()->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*> { first->MappingGrid(), first->OutputsGrid(),
             first->ButtonsGrid(), first->RefSignal(), first->findChild<QPushButton*>("editOutputsButton") })
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(MappingCells(first), QStringList(8, QString())) << "an unmapped level map";
    EXPECT_EQ(first->OutputsGrid()->GetHeaderText(1), QStringLiteral("N/A"));
    EXPECT_EQ(first->OutputsGrid()->GetItemText(3, 0), QStringLiteral("Aux Bus 1"));
    EXPECT_EQ(first->ButtonsGrid()->GetItemCount(), 30);
    EXPECT_EQ(first->ButtonsGrid()->GetHeaderText(2), QStringLiteral("Assignment"));
    dialogdriver::Grab(*f.sheet, "video_format_hd1080i");

    // Without a router database the levels are numbers.
    f.Show(2);
    CQT730ppgYorb* hd720 = f.Page(2);
    dialogdriver::Grab(*f.sheet, "video_format_hd720p");
    EXPECT_TRUE(hd720->MappingGrid()->isEnabled());
    EXPECT_EQ(MappingCells(hd720).value(0), QStringLiteral("2"));
    EXPECT_EQ(hd720->OutputsGrid()->GetHeaderText(1), QStringLiteral("2"));
    EXPECT_EQ(gridchoice::Choices(hd720->MappingGrid(), 0, 1),
        (QStringList { "", "1", "2", "3", "4", "5", "6", "7", "8" }));
    EXPECT_EQ(gridchoice::Choices(hd720->ButtonsGrid(), 0, 1), (QStringList { "", "VTR    1", "CAM    1" }));
    EXPECT_EQ(gridchoice::Choices(hd720->ButtonsGrid(), 0, 2), (QStringList { "", "Soft", "Fixed", "Auto" }))
        << "the empty cell's own text first";
    EXPECT_EQ(hd720->RefSignal()->itemText(1), QStringLiteral("CAM    1")) << "sorted, the empty entry first";
}

TEST(VideoFormatSheet, OkWithoutChangesGivesEveryFormatBackAsItWas)
{
    CSheetFixture f;
    std::vector<std::string> before;
    for (int i = 0; i < 6; ++i)
        before.push_back(f.Written(i));
    f.Open();
    for (int i = 0; i < 6; ++i)
        f.Show(i); // visited, not changed
    ClickCell(f.Page(5)->ButtonsGrid(), 0, 1); // greyed: nothing opens
    f.Ok();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.Written(i), before[size_t(i)]) << i;
    EXPECT_TRUE(f.t.Doc().IsModified());
}

TEST(VideoFormatSheet, AChangedPageRebuildsItsFormatAndTheOthersStay)
{
    CSheetFixture f;
    const std::string hd1080 = f.Written(0);
    f.Open();
    f.Show(2);
    CQT730ppgYorb* page = f.Page(2);
    // The video column to the empty entry: logical level 1 unmapped, the Outputs title empty.
    ASSERT_TRUE(gridchoice::Choose(page->MappingGrid(), 0, 1, QString()));
    EXPECT_EQ(page->Mapping()[0], -1);
    EXPECT_EQ(page->OutputsGrid()->GetHeaderText(1), QString());
    ASSERT_TRUE(gridchoice::Choose(page->MappingGrid(), 0, 2, QStringLiteral("4")));
    EXPECT_EQ(page->Mapping()[1], 3);
    ASSERT_TRUE(gridchoice::Choose(page->ButtonsGrid(), 1, 1, QStringLiteral("CAM    1")));
    ASSERT_TRUE(gridchoice::Choose(page->ButtonsGrid(), 1, 2, QStringLiteral("Fixed")));
    page->RefSignal()->setCurrentIndex(1);
    f.Ok();

    const CQT730VideoFormatRec& hd720 = *f.Format(2);
    EXPECT_TRUE(hd720.m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    const auto* map = hd720.m_logToPhy.GetAtAs<CLogToPhyRec>(0);
    ASSERT_EQ(hd720.m_logToPhy.GetSize(), 1);
    EXPECT_EQ(map->m_nPhysical[0], -1);
    EXPECT_EQ(map->m_nPhysical[1], 3);
    ASSERT_EQ(hd720.m_buttonAssignments.GetSize(), 30);
    const auto* button = hd720.m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(1);
    EXPECT_EQ(button->GetName(), "CAM    1");
    EXPECT_EQ(button->GetShortName(), "C1");
    EXPECT_EQ(button->GetLocation(), "01");
    EXPECT_EQ(button->GetAssignmentText(), "Fixed");
    const auto* reference = hd720.m_refSignal.GetAtAs<CRefSignalRec>(0);
    EXPECT_EQ(reference->GetName(), "CAM    1");
    EXPECT_EQ(reference->m_nLevel[0], 5);
    EXPECT_EQ(f.Written(0), hd1080) << "a page not shown goes back unchanged";
}

TEST(VideoFormatSheet, EnableSwitchesTheControlsAndCancelKeepsTheFormats)
{
    CSheetFixture f;
    const std::string hd1080 = f.Written(0);
    f.Open();
    CQT730ppgYorb* page = f.Page(0);
    page->EnableBox()->click();
    EXPECT_TRUE(page->ButtonsGrid()->isEnabled());
    EXPECT_TRUE(page->RefSignal()->isEnabled());
    f.Cancel();
    EXPECT_EQ(f.Written(0), hd1080);
    EXPECT_FALSE(f.t.Doc().IsModified());

    f.Open();
    f.Page(0)->EnableBox()->click();
    f.Ok();
    EXPECT_TRUE(f.Format(0)->m_misc.GetAtAs<CVideoFormatMiscRec>(0)->IsEnabled());
    EXPECT_EQ(f.Format(0)->m_buttonAssignments.GetSize(), 30) << "an empty grid stores 30 records";
    EXPECT_EQ(f.Format(0)->m_refSignal.GetAtAs<CRefSignalRec>(0)->GetName(), "") << "the empty entry";
}

TEST(VideoFormatSheet, WithARouterDatabaseLevelsAndOutputsShowItsNames)
{
    CSheetFixture f;
    f.HoldRouterDatabase();
    f.Format(2)->m_outputs.GetAtAs<CRouterPrimaryOutputRec>(0)->m_nLevels[0] = 2; // AUX 1
    f.Open();
    f.Show(2);
    CQT730ppgYorb* page = f.Page(2);
    EXPECT_EQ(MappingCells(page).value(0), QStringLiteral("AES 1"));
    EXPECT_EQ(page->OutputsGrid()->GetHeaderText(1), QStringLiteral("AES 1"));
    const int program = CVideoFormatPage::OutputRow(f.Format(2)->m_outputs.GetAt(0)->GetName());
    EXPECT_EQ(page->OutputsGrid()->GetItemText(program, 1), QStringLiteral("AUX 1"));
    EXPECT_EQ(gridchoice::Choices(page->MappingGrid(), 0, 3).mid(0, 4),
        (QStringList { "", "VIDEO", "AES 1", "Level 3" }));
    dialogdriver::Grab(*f.sheet, "video_format_yorb");
}

TEST(VideoFormatSheet, EditOutputsReplacesTheOutputsWhenItsEditorEndsWithOk)
{
    CSheetFixture f;
    f.Open();
    f.Show(2);
    int calls = 0;
    f.sheet->SetOutputsEditor([&](QWidget*, CSystemConfigTable& outputs, const CRouterDataFile* routerData,
                                  const CVideoFormatPage::CLevelMap& levelMap) {
        ++calls;
        EXPECT_EQ(routerData, nullptr);
        EXPECT_EQ(levelMap[0], 1);
        EXPECT_EQ(outputs.GetSize(), 13);
        outputs.GetAtAs<CRouterPrimaryOutputRec>(0)->m_nLevels[0] = 42;
        return calls == 1;
    });
    CQT730ppgYorb* page = f.Page(2);
    page->findChild<QPushButton*>("editOutputsButton")->click();
    const int program = CVideoFormatPage::OutputRow(f.Format(2)->m_outputs.GetAt(0)->GetName());
    EXPECT_EQ(page->OutputsGrid()->GetItemText(program, 1), QStringLiteral("42"));
    page->findChild<QPushButton*>("editOutputsButton")->click(); // cancelled: nothing
    f.Ok();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(f.Format(2)->m_outputs.GetAtAs<CRouterPrimaryOutputRec>(0)->m_nLevels[0], 42);
}

TEST(VideoFormatSheet, TheVideoFormatCommandOpensTheSheet)
{
    CSheetFixture f;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = qobject_cast<C730PropSheet*>(modal) != nullptr;
        if (modal)
            modal->close();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_VIDEO_FORMAT)->trigger();
    EXPECT_TRUE(opened);
}

// Opened from the menu, Edit Outputs runs the router output editor (the three grids, without a
// router database) on the page's outputs.
TEST(VideoFormatSheet, EditOutputsFromTheCommandOpensTheRouterOutputEditor)
{
    CSheetFixture f;
    bool outputEditor = false;
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<C730PropSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        QTimer::singleShot(0, [&, sheet] {
            QWidget* modal = QApplication::activeModalWidget();
            outputEditor = qobject_cast<CRouterOutputDlg*>(modal) != nullptr;
            if (modal)
                modal->close();
            sheet->close();
        });
        QPushButton* edit = nullptr;
        for (int i = 0; i < 6 && !edit; ++i) {
            auto* button = sheet->FormatPage(i)->findChild<QPushButton*>("editOutputsButton");
            if (button->isEnabled())
                edit = button;
        }
        if (edit)
            edit->click();
        else
            sheet->close();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_VIDEO_FORMAT)->trigger();
    EXPECT_TRUE(outputEditor);
}
