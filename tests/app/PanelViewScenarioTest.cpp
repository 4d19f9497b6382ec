// A configuration read from a file, as the panel view shows it and as the editors opened from
// the view change it: the router database's renames and removals reach the buttons that the
// view labels, and what an editor's OK changes is on the view and in the saved file.
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/FileIo.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/PanelConfigDlg.h"
#include "editors/PanelKeypadDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "panelview/DorvanteView.h"
#include "panelview/PainterTarget.h"
#include "panelview/PanelFixture.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/PaintWatch.h"
#include "support/ui/TestApp.h"

namespace {

// Sources CAM1, VTR1 (renamed VTR2 by the router database), SAT_FEED, GONE (not in the
// router database) and NEWS; buttons, key-input buttons and key marry pairs that name them.
const char* const kConfig
    = "#\r\n# panel\r\n#\r\n\r\n[CONFIG_DEFINITION_DATA_START]\r\n\r\n"
      "[ROUTER_SOURCE_DEFINITIONS_START]\r\n"
      "CAM1    ,C1  ,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    , "
      "   ,    ,    ,1   ,1   \r\n"
      "VTR1    ,VT1 ,12  ,12  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    , "
      "   ,    ,    ,12  ,12  \r\n"
      "SAT_FEED,SF  ,5   ,5   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    , "
      "   ,    ,    ,5   ,5   \r\n"
      "GONE    ,GN  ,20  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    , "
      "   ,    ,    ,20  ,20  \r\n"
      "NEWS    ,NW  ,7   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    , "
      "   ,    ,    ,7   ,7   \r\n"
      "\r\n[PANEL_BUTTON_DEFINITIONS_START]\r\n"
      "CAM1    ,C1  ,0 ,N\r\n"
      "VTR1    ,VT1 ,1 ,Y\r\n"
      "SAT_FEED,SF  ,2 ,A\r\n"
      "GONE    ,GN  ,3 ,N\r\n"
      "NEWS    ,NW  ,4 ,N\r\n"
      "\r\n[KEY_INPUT_BUTTON_DEFINITIONS_START]\r\n"
      "VTR1    ,VT1 ,00,Y\r\n"
      "GONE    ,GN  ,01,N\r\n"
      "CAM1    ,C1  ,02,N\r\n"
      "\r\n[AUDIO_ONLY_BUTTON_DEFINITIONS_START]\r\n"
      "AUD0    ,    ,00,N\r\n"
      "MIC1    ,    ,01,Y\r\n"
      "MIC2    ,    ,02,N\r\n"
      "\r\n[KEY_MARRY_SOURCE_DEFINITIONS_START]\r\n"
      "CAM1    ,VTR1    \r\n"
      "GONE    ,CAM1    \r\n"
      "SAT_FEED,NEWS    \r\n"
      "\r\n[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\r\n"
      "CAM     ,C   ,1\r\n"
      "VTR     ,VT  ,A\r\n"
      "XX      ,XX  ,2\r\n"
      "\r\n[CONTROL_PANEL_TYPE_DEFINITIONS_START]\r\n"
      "AVAILABLE_PANEL,PORT_01 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE \r\n"
      "ZQTR_PANEL     ,PORT_02 ,19200   ,8       ,EVEN    ,1       ,ENABLE  ,DISABLE \r\n"
      "\r\n[END_CONFIG_FILE]\r\n";

const char* const kRouter
    = "[DATASTORE]\r\n[PHYS_SRC_TABLE]\r\nVersion_0\r\n"
      "1,CAM1,C1,0,0,T,T, , , , , , , , , , , , , , \r\n"
      "5,SAT_FEED,SF,0,0,T,T, , , , , , , , , , , , , , \r\n"
      "7,NEWS,NW,0,0,T, , , , , , , , , , , , , , , \r\n"
      "12,VTR2,VT2,0,0,T,T, , , , , , , , , , , , , , \r\n"
      "[PHYS_DST_TABLE]\r\n1,PGM,PG,0,0,T,T, , , , , , , , , , , , , , \r\n[END_INI]\r\n";

// The texts drawn with their cell's top-left corner inside within, in drawing order.
std::vector<std::string> TextsIn(const std::vector<CDrawOp>& ops, const CRect& within)
{
    std::vector<std::string> texts;
    for (const CDrawOp& op : ops) {
        if (op.kind == CDrawOp::kText && within.PtInRect(CPoint(op.rect.left, op.rect.top)))
            texts.push_back(op.text);
    }
    return texts;
}

class PanelViewScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.Start());
        t.app->SetRouterConfigPath(t.WriteProgramFile("router.txt", kRouter));
        Frame().ImportSelectedRouterConfig();
        ASSERT_TRUE(t.app->GetRouterData());
        t.files.Answer(t.WriteProgramFile("panel.confqtp", kConfig));
        Frame().GetAction(CMainFrame::ID_FILE_OPEN_CONFIG)->trigger();
        ASSERT_TRUE(t.messages.Texts().empty());
    }

    CMainFrame& Frame() { return *t.app->GetMainFrame(); }
    CDorvanteView& View() { return *Frame().GetView(); }
    std::string SaveAs() { return mainwindow::SaveAs(t, "saved.confqtp"); }

    void ShowPanel(const char* type) { mainwindow::ShowPanel(t, type); }

    // Clicks the view at point. Button Assignments must open with currentRow as its current
    // panel button row; its OK gives button 3 the source CAM1. TRUE when the dialog opened.
    bool ClickAndGiveButton3Cam1(QPoint point, int currentRow)
    {
        bool opened = false;
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<CButtonAssignDlg*>(widget);
            ASSERT_TRUE(dialog);
            opened = true;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            QApplication::processEvents();
            EXPECT_EQ(dialog->PanelGrid()->CurrentRow(), currentRow);
            EXPECT_TRUE(gridchoice::Choose(
                dialog->PanelGrid(), 3, CButtonAssignDlg::kColName, QStringLiteral("CAM    1")));
            dialogdriver::Ok(*dialog);
        });
        QTest::mouseClick(&View(), Qt::LeftButton, {}, point);
        QApplication::processEvents();
        return opened;
    }

    CTestApp t;
};

} // namespace

TEST_F(PanelViewScenario, RenamedSourcesShowTheirNewNamesAndARemovedOneEndsTheSourceLabels)
{
    t.Doc().m_strPanelType = "QT7731_PANEL";
    std::vector<CDrawOp> ops = Record(View(), 1000, 700);
    // VTR1 is now VTR2; the button of GONE lost its source, so NEWS after it is not labelled.
    EXPECT_EQ(TextsIn(ops, View().SourceSel().GetAssignmentRegion()),
        (std::vector<std::string> { "CAM", "1", "VTR", "2", "SAT", "FEED" }));
    // Key-input buttons keep the names they were read with; audio-only button 0 is not shown.
    EXPECT_EQ(TextsIn(ops, View().KeyerArea().GetAssignmentRegion()),
        (std::vector<std::string> { "VTR", "1", "GONE", "CAM", "1" }));
    EXPECT_EQ(TextsIn(ops, View().AudioSelect().GetAssignmentRegion()),
        (std::vector<std::string> { "MIC", "1", "MIC", "2" }));

    t.Doc().m_strPanelType = "ZQTR_PANEL";
    ops = Record(View(), 1000, 700);
    // Thirteen columns: short names of the sources, the column of the lost one unlabelled.
    EXPECT_EQ(TextsIn(ops, View().SourceSel().GetPvwRow()),
        (std::vector<std::string> { "C  1", "VT 2", "SF", "NW" }));
    // The keypad key of a group that no source has shows no name, its unit still.
    const CRect keypad = View().Keypad().GetOuterRect();
    const int uh = View().Keypad().GetUnitRect().Height();
    const CRect firstRow(keypad.left, keypad.top + (3 * uh) / 2, keypad.right, keypad.top + (5 * uh) / 2);
    EXPECT_EQ(TextsIn(ops, firstRow), (std::vector<std::string> { "C", "1", "VT", "A", " ", "2", " ", " " }));
    EXPECT_FALSE(t.Doc().IsModified());

    const std::string saved = SaveAs();
    EXPECT_EQ(WrittenSectionLines(saved, "[PANEL_BUTTON_DEFINITIONS_START]"),
        (std::vector<std::string> { "CAM    1,C  1,0 ,N", "VTR    2,VT 2,1 ,Y", "SAT_FEED,SF  ,2 ,A",
            "        ,    ,3 ,N", "NEWS    ,NW  ,4 ,N" }));
    EXPECT_EQ(WrittenSectionLines(saved, "[KEY_INPUT_BUTTON_DEFINITIONS_START]"),
        (std::vector<std::string> { "VTR1    ,VT1 ,00,Y", "GONE    ,GN  ,01,N", "CAM1    ,C1  ,02,N" }));
    EXPECT_EQ(WrittenSectionLines(saved, "[KEY_MARRY_SOURCE_DEFINITIONS_START]"),
        (std::vector<std::string> { "CAM    1,VTR    2", "SAT_FEED,NEWS    " }));
    // The keypad lines keep their group names, also that of the key the view showed blank.
    EXPECT_EQ(WrittenSectionLines(saved, "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"),
        (std::vector<std::string> { "CAM     ,C   ,1", "VTR     ,VT  ,A", "XX      ,XX  ,2" }));
}

TEST_F(PanelViewScenario, ASourceButtonOpensItsAssignmentAndOkShowsTheEditAndSavesIt)
{
    ShowPanel("QT7731_PANEL");
    const CRect row = View().SourceSel().GetPvwRow();
    const int uw = View().SourceSel().GetUnitRect().Width();
    ASSERT_GT(uw, 0);
    CPaintWatch painted(View());
    // Button 1's record names VTR2: its row is the current one. Button 3, which lost its
    // source, takes CAM1.
    ASSERT_TRUE(ClickAndGiveButton3Cam1(QPoint(row.left + uw + uw / 2, row.top + 2), 1));
    EXPECT_TRUE(t.Doc().IsModified());
    const CRect assignments = View().SourceSel().GetAssignmentRegion();
    EXPECT_TRUE(painted.Painted().contains(ToQRect(assignments)));
    const std::vector<CDrawOp> ops = Record(View(), View().width(), View().height());
    // The labels now go on past button 3 (NEWS does not fit its cell in the label font).
    EXPECT_EQ(TextsIn(ops, assignments),
        (std::vector<std::string> { "CAM", "1", "VTR", "2", "SAT", "FEED", "CAM", "1" }));

    const std::vector<std::string> lines = WrittenSectionLines(SaveAs(), "[PANEL_BUTTON_DEFINITIONS_START]");
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
        (std::vector<std::string> { "CAM    1,C  1,00,N", "VTR    2,VT 2,01,Y", "SAT_FEED,SF  ,02,A",
            "CAM    1,C  1,03,N", "NEWS    ,NW  ,04,N", "        ,    ,05,N" }));
    EXPECT_EQ(lines[29], "        ,    ,29,N");
}

TEST_F(PanelViewScenario, KeypadAndPanelEditsReachTheViewAndTheSavedFile)
{
    ShowPanel("ZQTR_PANEL");
    const CRect keypad = View().Keypad().GetOuterRect();
    bool opened = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<CPanelKeypadDlg*>(widget);
        ASSERT_TRUE(dialog);
        opened = true;
        auto group
            = [dialog](int key) { return dialog->findChild<QComboBox*>(QStringLiteral("group%1").arg(key)); };
        // Key 1 gives up its group, key 4 takes SF; the telephone pattern numbers every key.
        group(1)->setCurrentIndex(group(1)->findText(QString()));
        group(4)->setCurrentIndex(group(4)->findText(QStringLiteral("SF")));
        QTest::mouseClick(dialogdriver::Button(*dialog, "telephoneStyle"), Qt::LeftButton);
        dialogdriver::Ok(*dialog);
    });
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(keypad.left + 2, keypad.top + 2));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(t.Doc().IsModified());
    const int uh = View().Keypad().GetUnitRect().Height();
    const CRect firstRow(keypad.left, keypad.top + (3 * uh) / 2, keypad.right, keypad.top + (5 * uh) / 2);
    EXPECT_EQ(TextsIn(Record(View(), View().width(), View().height()), firstRow),
        (std::vector<std::string> { " ", "1", "VT", "2", " ", "3", "SF", "A" }));

    // Panels: the standard panel shows no port, the second gives its port up, a third takes
    // port 3 at 38400 baud and odd parity.
    opened = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<CPanelConfigDlg*>(widget);
        ASSERT_TRUE(dialog);
        opened = true;
        CZVListCtrl* grid = dialog->findChild<CZVListCtrl*>(QStringLiteral("panelGrid"));
        EXPECT_TRUE(
            gridchoice::Choose(grid, 2, CPanelConfigDlg::kColDeviceType, QStringLiteral("DLN_PANEL")));
        EXPECT_TRUE(gridchoice::Choose(grid, 2, CPanelConfigDlg::kColPort, QStringLiteral("3")));
        EXPECT_TRUE(gridchoice::Choose(grid, 2, CPanelConfigDlg::kColBaudRate, QStringLiteral("38400")));
        EXPECT_TRUE(gridchoice::Choose(grid, 2, CPanelConfigDlg::kColBaudRate + 2, QStringLiteral("Odd")));
        EXPECT_TRUE(gridchoice::Choose(grid, 1, CPanelConfigDlg::kColDeviceType, QStringLiteral("NO_PANEL")));
        dialogdriver::Ok(*dialog);
    });
    Frame().GetAction(CMainFrame::ID_CONFIGURE_PANELS)->trigger();
    ASSERT_TRUE(opened);

    const std::string saved = SaveAs();
    // Only the keys read from the file have lines; a key without a group keeps its long name.
    EXPECT_EQ(WrittenSectionLines(saved, "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"),
        (std::vector<std::string> { "CAM     ,    ,1", "VTR     ,VT  ,2", "XX      ,XX  ,3" }));
    const std::string blank
        = "               ,        ,        ,        ,        ,        ,        ,        ";
    EXPECT_EQ(WrittenSectionLines(saved, "[CONTROL_PANEL_TYPE_DEFINITIONS_START]"),
        (std::vector<std::string> {
            "AVAILABLE_PANEL,        ,        ,        ,        ,        ,        ,        ",
            "NO_PANEL       ,        ,        ,        ,        ,        ,        ,        ",
            "DLN_PANEL      ,PORT_03 ,38400   ,8       ,ODD     ,1       ,DISABLE ,DISABLE ", blank, blank,
            blank, blank, blank }));
}

// Panel types that no menu command sets: a click on a source button of the thirteen-column
// picture opens that button's assignment, one on the sixteen columns of "917b" opens the list
// without a preset; OK redraws the whole source select area and the edit reaches the file.
TEST_F(PanelViewScenario, SourceButtonClicksOfTheOtherPanelTypesOpenTheirAssignments)
{
    const struct {
        const char* type;
        int column; // the PVW button clicked
        int currentRow; // the dialog's current panel button row
        std::vector<std::string> pvwLabels; // after the edit (the thirteen columns only)
    } cases[] = {
        { "DLN_AUTO_PANEL", 4, 4, { "C  1", "VT 2", "SF", "C  1", "NW" } },
        { "RWK_AUTO_EXTEND", 1, 1, { "C  1", "VT 2", "SF", "C  1", "NW" } },
        { "917b", 10, 0, {} },
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        if (!first) {
            // A fresh run on the same files, as SetUp opened them.
            t.NextRun();
            SetUp();
        }
        first = false;
        ShowPanel(c.type);
        const CRect row = View().SourceSel().GetPvwRow();
        const int uw = View().SourceSel().GetUnitRect().Width();
        ASSERT_GT(uw, 0);
        CPaintWatch painted(View());
        const int x = row.left + c.column * uw + uw / 2;
        ASSERT_TRUE(ClickAndGiveButton3Cam1(QPoint(x, (row.top + row.bottom) / 2), c.currentRow));
        EXPECT_TRUE(t.Doc().IsModified());
        EXPECT_TRUE(painted.Painted().contains(ToQRect(View().SourceSel().GetAssignmentRegion())));
        if (!c.pvwLabels.empty()) {
            EXPECT_EQ(View().SourceSel().GetAssignmentRegion(), View().SourceSel().GetOuterRect());
            EXPECT_EQ(
                TextsIn(Record(View(), View().width(), View().height()), View().SourceSel().GetPvwRow()),
                c.pvwLabels);
        }
        const std::vector<std::string> lines
            = WrittenSectionLines(SaveAs(), "[PANEL_BUTTON_DEFINITIONS_START]");
        ASSERT_EQ(lines.size(), 30u);
        EXPECT_EQ(lines[3], "CAM    1,C  1,03,N");
        EXPECT_EQ(lines[4], "NEWS    ,NW  ,04,N");
    }
}
