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

#include <cstdio>
#include <functional>
#include <memory>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ButtonAssignmentsRec.h"
#include "config/ConfigSection.h"
#include "config/FileIo.h"
#include "config/LogToPhyRec.h"
#include "config/OutputsRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RefSignalRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/RouterSrcRec.h"
#include "config/SubsectionTable.h"
#include "config/SystemConfigFile.h"
#include "config/VideoFormatMiscRec.h"
#include "editors/730PropSheet.h"
#include "editors/QT730ppgYorb.h"
#include "editors/RouterOutputDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/ui/ColumnWidths.h"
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
    void HoldRouterDatabase() { EXPECT_TRUE(t.LoadSourcesTreeDatabase()); }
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
    void Ok() { dialogdriver::Child<QDialogButtonBox>(*sheet)->button(QDialogButtonBox::Ok)->click(); }
    void Cancel()
    {
        dialogdriver::Child<QDialogButtonBox>(*sheet)->button(QDialogButtonBox::Cancel)->click();
    }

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

    // Opened again, the unmapped video level titles the outputs "N/A".
    f.Open();
    f.Show(2);
    EXPECT_EQ(MappingCells(f.Page(2)).value(0), QString());
    EXPECT_EQ(f.Page(2)->OutputsGrid()->GetHeaderText(1), QStringLiteral("N/A"));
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

// The Outputs grid has a row for each of the thirteen outputs by name; an {OUTPUTS} record of
// another name takes no row, whatever its place in the subsection, and the page keeps it.
TEST(VideoFormatSheet, AnOutputOfAnotherNameTakesNoRowAndStaysInTheFormat)
{
    CSheetFixture f;
    CSubsectionTable& outputs = f.Format(2)->m_outputs;
    outputs.FindByNameAs<CRouterPrimaryOutputRec>("PROGRAM")->m_nLevels[0] = 4;
    COutputsRec monitor("MONITOR", "MON");
    monitor.m_nLevels[0] = 9;
    outputs.InsertAt(0, monitor);
    COutputsRec clean("CLEAN", "CLN");
    clean.m_nLevels[0] = 8;
    outputs.Add(clean);
    f.Open();
    f.Show(2);
    const CZVListCtrl* grid = f.Page(2)->OutputsGrid();
    ASSERT_EQ(grid->GetItemCount(), 13);
    QStringList labels;
    QStringList values;
    for (int row = 0; row < grid->GetItemCount(); ++row) {
        labels << grid->GetItemText(row, 0);
        values << grid->GetItemText(row, 1);
    }
    EXPECT_EQ(labels.mid(0, 5), (QStringList { "Program", "Preset", "Preview", "Aux Bus 1", "Aux Bus 2" }));
    QStringList expected(13, QString());
    expected[0] = QStringLiteral("4");
    EXPECT_EQ(values, expected);
    f.Ok();
    ASSERT_EQ(outputs.GetSize(), 15);
    EXPECT_EQ(outputs.GetAt(0)->GetName(), "MONITOR");
    EXPECT_EQ(outputs.GetAtAs<CRouterPrimaryOutputRec>(0)->m_nLevels[0], 9);
    EXPECT_EQ(outputs.GetAt(14)->GetName(), "CLEAN");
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
    dialogdriver::Child<QPushButton>(*page, "editOutputsButton")->click();
    const int program = CVideoFormatPage::OutputRow(f.Format(2)->m_outputs.GetAt(0)->GetName());
    EXPECT_EQ(page->OutputsGrid()->GetItemText(program, 1), QStringLiteral("42"));
    dialogdriver::Child<QPushButton>(*page, "editOutputsButton")->click(); // cancelled: nothing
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

namespace {

// An output line of a format or of the main outputs: name, short name, level 1 and level 2.
std::string OutputLine(const char* name, const char* shortName, const char* l1 = "", const char* l2 = "")
{
    char line[128];
    std::snprintf(line, sizeof line, "%-8s,%-4s,%-4s,%-4s", name, shortName, l1, l2);
    std::string text = line;
    for (int i = 2; i < 16; ++i)
        text += ",    ";
    return text + "\n";
}

// A format section as the program writes it (LF line ends), with the given {MISC} value and
// {REF_SIGNAL} line, the level map of logical levels 5 to 8 on physical levels 0 to 3, PROGRAM
// on destination 1 and three button assignments.
std::string FormatSection(const char* header, const char* enabled, const std::string& reference)
{
    std::string outputs = OutputLine("PROGRAM", "PGM", "1");
    for (const auto& [name, shortName] : std::initializer_list<std::pair<const char*, const char*>> {
             { "PRESET", "PST" }, { "PREVIEW", "PVW" }, { "KEY_FIL1", "KF1" }, { "KEY_FIL2", "KF2" },
             { "KEY_FIL3", "KF3" }, { "KEY_FIL4", "KF4" }, { "KEY_SIG1", "KS1" }, { "KEY_SIG2", "KS2" },
             { "KEY_SIG3", "KS3" }, { "KEY_SIG4", "KS4" }, { "AUX_0001", "AX1" }, { "AUX_0002", "AX2" } })
        outputs += OutputLine(name, shortName);
    return std::string("#\n") + header + "\n#\n#\n{MISC}\n#\nENABLED:       @" + enabled
        + "\n\n#\n{REF_SIGNAL}\n#\n" + reference + "\n\n#\n{LOG_TO_PHY}\n#\n"
        + "-001,-001,-001,-001,0000,0001,0002,0003,-001,-001,-001,-001,-001,-001,-001,-001\n\n"
        + "#\n{OUTPUTS}\n#\n" + outputs + "\n#\n{BUTTON_ASSIGNMENTS}\n#\n"
        + "CAM    1,C  1,1 ,Y\n        ,SAT ,3 ,N\nVTR    1,V1  ,12,A\n\n\n";
}

std::string Levels(const char* first)
{
    char line[128];
    std::snprintf(line, sizeof line, "%-4s", first);
    std::string text = line;
    for (int i = 1; i < 16; ++i)
        text += ",    ";
    return text;
}

const std::string kCamReference = "CAM    1,C  1," + Levels("5");
const std::string kBlackReference = "BLACK   ,BK  ," + Levels("1");

// The six formats of a file: HD1080I, SD525 and SD625 enabled with CAM 1 as reference,
// HD1080I_50 enabled and the others not, with a reference that is no source.
std::string SixFormats()
{
    return FormatSection("[QT730_VIDEO_FORMAT_HD1080I]", "TRUE", kCamReference)
        + FormatSection("[QT730_VIDEO_FORMAT_HD1080I_50]", "TRUE", kBlackReference)
        + FormatSection("[QT730_VIDEO_FORMAT_HD720P]", "FALSE", kCamReference)
        + FormatSection("[QT730_VIDEO_FORMAT_HD720P_50]", "FALSE", kBlackReference)
        + FormatSection("[QT730_VIDEO_FORMAT_SD525]", "TRUE", kCamReference)
        + FormatSection("[QT730_VIDEO_FORMAT_SD625]", "TRUE", kCamReference);
}

std::string WithoutCr(const std::string& bytes)
{
    std::string text;
    for (char c : bytes)
        if (c != '\r')
            text += c;
    return text;
}

// The text of a saved file from the line "#" before begin up to that before end.
std::string Between(const std::string& text, const std::string& begin, const std::string& end)
{
    const size_t from = text.find("#\n" + begin);
    const size_t to = text.find("#\n" + end);
    return from == std::string::npos || to == std::string::npos ? std::string()
                                                                : text.substr(from, to - from);
}

// A started application that has opened a file with two sources and six formats.
struct CSavedFormats {
    CSavedFormats()
    {
        EXPECT_TRUE(t.Start());
        const std::string file = CSystemConfigFile::kStartTag + "\n[ROUTER_SOURCE_DEFINITIONS_START]\n"
            + "CAM    1,C  1," + Levels("5") + ",-1  ,-1  \n" + "VTR    1,V  1," + Levels("6")
            + ",-1  ,-1  \n" + SixFormats() + CSystemConfigFile::kEndTag + "\n";
        t.files.Answer(t.WriteProgramFile("formats.confqtp", file));
        Frame().GetAction(CMainFrame::ID_FILE_OPEN_CONFIG)->trigger();
        EXPECT_TRUE(t.messages.Texts().empty());
    }
    CMainFrame& Frame() const { return *t.app->GetMainFrame(); }
    std::string SaveAs()
    {
        const std::string path = t.ProgramPath("saved" + std::to_string(++saves) + ".confqtp");
        t.files.Answer(path);
        Frame().GetAction(CMainFrame::ID_FILE_SAVE_AS_CONFIG)->trigger();
        std::string bytes;
        EXPECT_EQ(fileio::ReadWhole(path, bytes), fileio::ReadResult::Ok);
        return WithoutCr(bytes);
    }
    // Runs the video-format command; edit works on the sheet and ends it.
    void EditFormats(const std::function<void(C730PropSheet&)>& edit)
    {
        dialogdriver::OnNextModal([&](QWidget* modal) {
            auto* sheet = qobject_cast<C730PropSheet*>(modal);
            ASSERT_NE(sheet, nullptr);
            edit(*sheet);
        });
        Frame().GetAction(CMainFrame::ID_VIDEO_FORMAT)->trigger();
    }
    static void Press(C730PropSheet& sheet, QDialogButtonBox::StandardButton button)
    {
        dialogdriver::Child<QDialogButtonBox>(sheet)->button(button)->click();
    }

    CTestApp t;
    int saves = 0;
};

} // namespace

// A file's formats through the sheet to the saved bytes: a page whose Enable box is changed
// has its {MISC}, {REF_SIGNAL} (a name that is no source gives the empty reference) and
// {BUTTON_ASSIGNMENTS} (30 records, locations from 00, short names from the sources) rebuilt,
// its level map and outputs as they were; every other format, opened or not, is saved as it
// was read, and Cancel saves nothing.
TEST(VideoFormatSheet, AChangedPageChangesOnlyItsFormatsLinesInTheSavedFile)
{
    CSavedFormats f;
    const std::string before = f.SaveAs();
    ASSERT_EQ(
        Between(before, "[QT730_VIDEO_FORMAT_HD1080I]", "[LOGFILE_TARGET_DEFINITIONS_START]"), SixFormats());

    f.EditFormats([](C730PropSheet& sheet) {
        sheet.FormatPage(0)->EnableBox()->click();
        CSavedFormats::Press(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(f.SaveAs(), before);

    f.EditFormats([](C730PropSheet& sheet) {
        for (int page : { 1, 5, 3 }) {
            sheet.SetActivePage(page);
            griddriver::Flush();
        }
        CQT730ppgYorb* page = sheet.FormatPage(3);
        EXPECT_EQ(page->RefSignal()->currentIndex(), 0) << "BLACK is no source";
        EXPECT_EQ(page->ButtonsGrid()->GetItemText(2, 2), QStringLiteral("Auto"));
        page->EnableBox()->click();
        CSavedFormats::Press(sheet, QDialogButtonBox::Ok);
    });
    std::string buttons = "CAM    1,C  1,00,Y\n        ,    ,01,N\nVTR    1,V  1,02,A\n";
    for (int i = 3; i < 30; ++i)
        buttons += "        ,    ," + std::string(i < 10 ? "0" : "") + std::to_string(i) + ",N\n";
    std::string expected
        = FormatSection("[QT730_VIDEO_FORMAT_HD720P_50]", "TRUE", "        ,    ," + Levels(""));
    expected.replace(expected.find("CAM    1,C  1,1 ,Y"), std::string::npos, buttons + "\n\n");
    const std::string after = f.SaveAs();
    EXPECT_EQ(Between(after, "[QT730_VIDEO_FORMAT_HD720P_50]", "[QT730_VIDEO_FORMAT_SD525]"), expected);
    std::string others = before;
    others.replace(others.find("#\n[QT730_VIDEO_FORMAT_HD720P_50]"),
        others.find("#\n[QT730_VIDEO_FORMAT_SD525]") - others.find("#\n[QT730_VIDEO_FORMAT_HD720P_50]"),
        expected);
    EXPECT_EQ(after, others) << "the other formats and sections are saved as they were";
}

// Edit Outputs on a page changes that format's {OUTPUTS} lines only; Router Output
// Configuration changes the main outputs only.
TEST(VideoFormatSheet, EditOutputsAndTheRouterOutputCommandEachChangeTheirOwnOutputs)
{
    CSavedFormats f;
    const std::string before = f.SaveAs();
    f.EditFormats([](C730PropSheet& sheet) {
        sheet.SetActivePage(4);
        griddriver::Flush();
        dialogdriver::OnNextModal([](QWidget* modal) {
            auto* editor = qobject_cast<CRouterOutputDlg*>(modal);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->GetGrid(CRouterOutputDlg::kPrimary)->GetItemText(0, 1), QStringLiteral("1"));
            dialogdriver::Type(editor->GetGrid(CRouterOutputDlg::kPrimary), 0, 1, QStringLiteral("7"));
            dialogdriver::Type(editor->GetGrid(CRouterOutputDlg::kKey), 1, 3, QStringLiteral("33"));
            dialogdriver::Ok(*editor);
        });
        dialogdriver::Child<QPushButton>(*sheet.FormatPage(4), "editOutputsButton")->click();
        EXPECT_EQ(sheet.FormatPage(4)->OutputsGrid()->GetItemText(0, 1), QStringLiteral("7"));
        CSavedFormats::Press(sheet, QDialogButtonBox::Ok);
    });
    std::string expected = before;
    const size_t sd525 = expected.find("[QT730_VIDEO_FORMAT_SD525]");
    const std::string program = OutputLine("PROGRAM", "PGM", "1");
    expected.replace(expected.find(program, sd525), program.size(), OutputLine("PROGRAM", "PGM", "7"));
    const std::string signal = OutputLine("KEY_SIG1", "KS1");
    std::string signal33 = signal;
    signal33.replace(24, 4, "33  ");
    expected.replace(expected.find(signal, sd525), signal.size(), signal33);
    const std::string afterFormat = f.SaveAs();
    EXPECT_EQ(afterFormat, expected);

    dialogdriver::OnNextModal([](QWidget* modal) {
        auto* editor = qobject_cast<CRouterOutputDlg*>(modal);
        ASSERT_NE(editor, nullptr);
        dialogdriver::Type(editor->GetGrid(CRouterOutputDlg::kPrimary), 1, 2, QStringLiteral("9"));
        dialogdriver::Ok(*editor);
    });
    f.Frame().GetAction(CMainFrame::ID_ROUTER_OUTPUT_CONFIG)->trigger();
    const std::string preset = OutputLine("PRESET", "PST");
    const size_t main = expected.find("[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]");
    ASSERT_LT(expected.find(preset, main), expected.find("[QT730_VIDEO_FORMAT_HD1080I]"));
    expected.replace(expected.find(preset, main), preset.size(), OutputLine("PRESET", "PST", "", "9"));
    EXPECT_EQ(f.SaveAs(), expected);
}

// With a router database held, File Open renames a linked source and drops one the router
// lacks; the format's reference signal and button assignments follow, its outputs lose the
// crosspoint the router does not confirm; the page shows the router's level and destination
// names, and an edited page saves the new names with the sources' short names and levels.
TEST(VideoFormatSheet, RenamedSourcesReachTheFormatsThroughTheSheetToTheSavedBytes)
{
    CTestApp t;
    t.WriteProgramFile("YORBEXPORT.TXT",
        "[DATASTORE]\r\n"
        "[LEVEL_TABLE]\r\n1,VIDEO,0,SDI,0,0\r\n2,AUD1,0,AES,0,0\r\n"
        "[PHYS_DST_TABLE]\r\n1,PGM_OUT,PGMO,0,0,T,T, , , , , , , , , , , , , , \r\n"
        "[PHYS_SRC_TABLE]\r\nVersion_0\r\n1,Camera 1,cam1,1,1,T,T, , , , , , , , , , , , , , \r\n"
        "[RZ_7]\r\n  MCR-A,127.0.0.1,5580\r\n[REVISION]\r\n7\r\n[END_INI]\r\n");
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    const auto source = [](const char* name, const char* shortName, const char* uid) {
        char line[40];
        std::snprintf(line, sizeof line, "%-8s,%-4s,1   ,1   ", name, shortName);
        std::string text = line;
        for (int i = 2; i < 16; ++i)
            text += ",    ";
        char uids[16];
        std::snprintf(uids, sizeof uids, ",%-4s,%-4s\n", uid, uid);
        return text + uids;
    };
    const std::string file = CSystemConfigFile::kStartTag
        + "\n[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n"
        + "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015\n"
        + "[ROUTER_SOURCE_DEFINITIONS_START]\n" + source("CAM1", "C1", "1") + source("GONE", "GN", "9")
        + source("MINE", "MN", "-1") + "[QT730_VIDEO_FORMAT_HD1080I]\n{MISC}\nENABLED:@TRUE\n{REF_SIGNAL}\n"
        + "CAM1    ,C1  ," + Levels("1") + "\n{LOG_TO_PHY}\n0,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1\n"
        + "{OUTPUTS}\n" + OutputLine("PROGRAM", "PGM", "1", "1").replace(24, 4, "1   ")
        + "{BUTTON_ASSIGNMENTS}\nCAM1    ,C1  ,0 ,Y\nGONE    ,GN  ,1 ,N\nMINE    ,MN  ,2 ,A\n"
        + CSystemConfigFile::kEndTag + "\n";
    t.files.Answer(t.WriteProgramFile("linked.confqtp", file));
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_OPEN_CONFIG)->trigger();
    EXPECT_TRUE(t.messages.Texts().empty());
    const auto saved = [&t] {
        t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_SAVE_CONFIG)->trigger();
        const std::string text = WithoutCr(t.ReadProgramFile("linked.confqtp"));
        return Between(text, "[QT730_VIDEO_FORMAT_HD1080I]", "[QT730_VIDEO_FORMAT_HD1080I_50]");
    };
    const std::string opened = saved();
    EXPECT_NE(opened.find("{REF_SIGNAL}\n#\nCAMERA 1,CAM1," + Levels("1") + "\n"), std::string::npos)
        << opened;
    EXPECT_NE(opened.find(OutputLine("PROGRAM", "PGM", "1", "1")), std::string::npos)
        << "level 3's destination has no crosspoint on physical level 2";
    EXPECT_NE(opened.find(
                  "#\n{BUTTON_ASSIGNMENTS}\n#\nCAMERA 1,CAM1,0 ,Y\n        ,    ,1 ,N\nMINE    ,MN  ,2 ,A\n"),
        std::string::npos)
        << opened;

    dialogdriver::OnNextModal([](QWidget* modal) {
        auto* sheet = qobject_cast<C730PropSheet*>(modal);
        ASSERT_NE(sheet, nullptr);
        CQT730ppgYorb* page = sheet->FormatPage(0);
        EXPECT_EQ(MappingCells(page), (QStringList { "VIDEO", "AUD1", "", "", "", "", "", "" }));
        EXPECT_EQ(page->OutputsGrid()->GetHeaderText(1), QStringLiteral("VIDEO"));
        EXPECT_EQ(page->OutputsGrid()->GetItemText(0, 1), QStringLiteral("PGM_OUT"));
        EXPECT_EQ(page->RefSignal()->currentText(), QStringLiteral("CAMERA 1"));
        EXPECT_EQ(page->ButtonsGrid()->GetItemText(0, 1), QStringLiteral("CAMERA 1"));
        EXPECT_EQ(page->ButtonsGrid()->GetItemText(1, 1), QString());
        ASSERT_TRUE(gridchoice::Choose(page->ButtonsGrid(), 1, 1, QStringLiteral("MINE")));
        dialogdriver::Child<QDialogButtonBox>(*sheet)->button(QDialogButtonBox::Ok)->click();
    });
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_VIDEO_FORMAT)->trigger();
    std::string buttons = "CAMERA 1,CAM1,00,Y\nMINE    ,MN  ,01,N\nMINE    ,MN  ,02,A\n";
    for (int i = 3; i < 30; ++i)
        buttons += "        ,    ," + std::string(i < 10 ? "0" : "") + std::to_string(i) + ",N\n";
    std::string expected = opened;
    expected.replace(expected.find("CAMERA 1,CAM1,0 ,Y"), std::string::npos, buttons + "\n\n");
    // The reference takes the source's inputs on every level.
    const std::string reference = "CAMERA 1,CAM1," + Levels("1");
    expected.replace(expected.find(reference), reference.size(),
        OutputLine("CAMERA 1", "CAM1", "1", "1").substr(0, reference.size()));
    EXPECT_EQ(saved(), expected);
}

namespace {

QStringList Headers(const CZVListCtrl* grid)
{
    QStringList titles;
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        titles << grid->GetHeaderText(c);
    return titles;
}

QStringList RowLabels(const CZVListCtrl* grid)
{
    QStringList labels;
    for (int row = 0; row < grid->GetItemCount(); ++row)
        labels << grid->GetItemText(row, 0);
    return labels;
}

// The levels of every output of a format, one text per output.
std::vector<std::string> OutputLevels(const CQT730VideoFormatRec& format)
{
    std::vector<std::string> levels;
    for (int i = 0; i < format.m_outputs.GetSize(); ++i) {
        const auto* output = format.m_outputs.GetAtAs<CRouterPrimaryOutputRec>(i);
        std::string text = output->GetName();
        for (int level : output->m_nLevels)
            text += "," + std::to_string(level);
        levels.push_back(text);
    }
    return levels;
}

} // namespace

// The level map's headings are the eight fixed level names, the outputs are labelled by their
// names and the button assignments numbered 1 to 30, whether a router database names the
// levels or not.
TEST(VideoFormatSheet, GridsCarryTheirFixedTitlesAndRowLabels)
{
    QStringList buttonRows;
    for (int i = 1; i <= 30; ++i)
        buttonRows << QString::number(i);
    for (const bool routerData : { false, true }) {
        SCOPED_TRACE(routerData ? "with a router database" : "without one");
        CSheetFixture f;
        if (routerData)
            f.HoldRouterDatabase();
        f.Open();
        f.Show(2);
        const CQT730ppgYorb* page = f.Page(2);
        EXPECT_EQ(Headers(page->MappingGrid()),
            (QStringList {
                "", "Video", "Audio", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8" }));
        EXPECT_EQ(page->MappingGrid()->GetItemCount(), 1);
        EXPECT_EQ(page->OutputsGrid()->GetHeaderText(0), QStringLiteral("Name"));
        EXPECT_EQ(RowLabels(page->OutputsGrid()),
            (QStringList { "Program", "Preset", "Preview", "Aux Bus 1", "Aux Bus 2", "Key 1 Fill",
                "Key 1 Signal", "Key 2 Fill", "Key 2 Signal", "Key 3 Fill", "Key 3 Signal", "Key 4 Fill",
                "Key 4 Signal" }));
        EXPECT_EQ(Headers(page->ButtonsGrid()), (QStringList { "", "Name", "Assignment" }));
        EXPECT_EQ(RowLabels(page->ButtonsGrid()), buttonRows);
    }
}

// Each grid's unit is its width divided by the sum of its columns' units where they add up to
// more than the grid's count, so that every column shows whole.
TEST(VideoFormatSheet, ColumnsAreTheirUnitsWide)
{
    CSheetFixture f;
    f.Open();
    f.Show(2);
    const CQT730ppgYorb* page = f.Page(2);
    struct Case {
        const char* grid;
        const CZVListCtrl* list;
        std::vector<int> units;
        int unitsPerWidth;
    };
    const Case cases[] = {
        { "level map", page->MappingGrid(), { 0, 35, 35, 35, 35, 35, 35, 35, 35 }, 280 },
        { "outputs", page->OutputsGrid(), { 84, 80 }, 164 },
        { "button assignments", page->ButtonsGrid(), { 12, 55, 49 }, 116 },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(columnwidths::HaveUnits(c.list, c.units, c.unitsPerWidth)) << c.grid;
}

// Nothing would store what an Outputs value cell offered, so the cells take no choice: the
// outputs change only through Edit Outputs, and the level map stays as it was.
TEST(VideoFormatSheet, AnOutputsCellTakesNoChoice)
{
    CSheetFixture f;
    const std::vector<std::string> before = OutputLevels(*f.Format(2));
    f.Open();
    f.Show(2);
    CQT730ppgYorb* page = f.Page(2);
    for (const int row : { 0, 4 }) {
        EXPECT_FALSE(gridchoice::Choose(page->OutputsGrid(), row, 1, QStringLiteral("5"))) << row;
        EXPECT_EQ(page->Mapping()[0], 1) << row;
        EXPECT_EQ(page->OutputsGrid()->GetHeaderText(1), QStringLiteral("2")) << row;
    }
    page->EnableBox()->click(); // off and on: the page's own OK runs
    page->EnableBox()->click();
    f.Ok();
    EXPECT_EQ(OutputLevels(*f.Format(2)), before);
    const auto* map = f.Format(2)->m_logToPhy.GetAtAs<CLogToPhyRec>(0);
    EXPECT_EQ(map->m_nPhysical[0], 1);
    EXPECT_EQ(map->m_nPhysical[4], -1);
}

// A source without a name is no choice of a button.
TEST(VideoFormatSheet, AButtonOffersNoSourceWithoutAName)
{
    CSheetFixture f;
    f.Config().GetTable(kSectionRouterSrc).InsertAt(1, CRouterSrcRec());
    f.Open();
    f.Show(2);
    EXPECT_EQ(
        gridchoice::Choices(f.Page(2)->ButtonsGrid(), 0, 1), (QStringList { "", "VTR    1", "CAM    1" }));
}

// A logical level mapped to a physical level above 8 shows that level's number, or with a
// router database, whose levels 9 to 16 have no names of their own, nothing; a change to
// another level keeps it mapped.
TEST(VideoFormatSheet, ALevelMappedAboveEightIsShownByItsNameAndKept)
{
    struct Case {
        bool routerData;
        const char* shown;
        const char* level4;
    };
    const Case cases[] = { { false, "10", "4" }, { true, "", "Level 4" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routerData ? "with a router database" : "without one");
        CSheetFixture f;
        if (c.routerData)
            f.HoldRouterDatabase();
        f.Format(2)->m_logToPhy.GetAtAs<CLogToPhyRec>(0)->m_nPhysical[0] = 9;
        f.Open();
        f.Show(2);
        CQT730ppgYorb* page = f.Page(2);
        EXPECT_EQ(MappingCells(page).value(0), QString::fromLatin1(c.shown));
        ASSERT_TRUE(gridchoice::Choose(page->MappingGrid(), 0, 2, QString::fromLatin1(c.level4)));
        f.Ok();
        const auto* map = f.Format(2)->m_logToPhy.GetAtAs<CLogToPhyRec>(0);
        EXPECT_EQ(map->m_nPhysical[0], 9);
        EXPECT_EQ(map->m_nPhysical[1], 3);
    }
}

// Switching the format off and on again leaves no row of its grids selected.
TEST(VideoFormatSheet, EnableClearsTheGridsRowSelections)
{
    CSheetFixture f;
    f.Open();
    f.Show(2);
    CQT730ppgYorb* page = f.Page(2);
    ClickCell(page->ButtonsGrid(), 3, 0);
    ClickCell(page->OutputsGrid(), 2, 0);
    ASSERT_EQ(page->ButtonsGrid()->GetSelectedRows(), QList<int> { 3 });
    ASSERT_EQ(page->OutputsGrid()->GetSelectedRows(), QList<int> { 2 });
    page->EnableBox()->click();
    page->EnableBox()->click();
    ASSERT_TRUE(page->ButtonsGrid()->isEnabled());
    EXPECT_TRUE(page->ButtonsGrid()->GetSelectedRows().isEmpty());
    EXPECT_TRUE(page->OutputsGrid()->GetSelectedRows().isEmpty());
}

// A router level name longer than the Outputs title holds, chosen for the video level, titles
// the outputs with its first 29 characters; the level is found by the whole name.
TEST(VideoFormatSheet, ALongVideoLevelNameTitlesTheOutputsWithItsFirst29Characters)
{
    CSheetFixture f;
    const std::string name = "STUDIO A MAIN VIDEO LEVEL NUMBER 1"; // 34 characters
    const std::string database = "[DATASTORE]\r\n[LEVEL_TABLE]\r\n1,VIDEO,0,SDI,0,0\r\n2," + name
        + ",0,SDI,0,0\r\n[PHYS_DST_TABLE]\r\n[PHYS_SRC_TABLE]\r\nVersion_0\r\n"
          "[RZ_7]\r\nMCR1,127.0.0.1,5580\r\n[REVISION]\r\n7\r\n[END_INI]\r\n";
    ASSERT_TRUE(f.t.app->LoadRouterConfig(f.t.WriteProgramFile("long_level.txt", database), ""));
    f.Format(2)->m_logToPhy.GetAtAs<CLogToPhyRec>(0)->m_nPhysical[0] = 0;
    f.Open();
    f.Show(2);
    CQT730ppgYorb* page = f.Page(2);
    ASSERT_EQ(page->OutputsGrid()->GetHeaderText(1), QStringLiteral("VIDEO"));
    ASSERT_TRUE(gridchoice::Choose(page->MappingGrid(), 0, 1, QString::fromStdString(name)));
    EXPECT_EQ(page->Mapping()[0], 1);
    EXPECT_EQ(page->OutputsGrid()->GetHeaderText(1), QString::fromStdString(name.substr(0, 29)));
}

// A format given twice holds two records; the sheet edits the first, and OK leaves the second as
// it was read.
TEST(VideoFormatSheet, AFormatHeldTwiceHasOnlyItsFirstRecordEdited)
{
    CSheetFixture f;
    CSystemConfigTable& table = f.Config().GetTable(32);
    table.Add(*f.Format(2));
    const std::string second = [&] {
        CTextWriter out;
        table.GetAt(1)->WriteRecord(out);
        return out.Take();
    }();
    f.Open();
    f.Show(2);
    ASSERT_TRUE(gridchoice::Choose(f.Page(2)->MappingGrid(), 0, 2, QStringLiteral("4")));
    f.Ok();
    ASSERT_EQ(table.GetSize(), 2);
    EXPECT_EQ(f.Format(2)->m_logToPhy.GetAtAs<CLogToPhyRec>(0)->m_nPhysical[1], 3);
    CTextWriter out;
    table.GetAt(1)->WriteRecord(out);
    EXPECT_EQ(out.Take(), second);
    EXPECT_EQ(
        table.GetAtAs<CQT730VideoFormatRec>(1)->m_logToPhy.GetAtAs<CLogToPhyRec>(0)->m_nPhysical[1], -1);
}
