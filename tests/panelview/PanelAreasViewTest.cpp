#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "panelview/PanelAreasFixture.h"
#include "support/core/ConfigText.h"
#include "support/core/ScriptedMessages.h"
#include "support/ui/DialogDriver.h"

namespace {

using namespace recorded;
using Call = CRecordingPanelActions::Call;

struct PanelAreasView : CPanelAreasFixture, ::testing::Test {
    // A configuration with outputs, audio-only and key-input buttons and a keypad.
    void Fill()
    {
        config.SetDefaults();
        for (const char* name : { "A0", "CAM1", "VTR 12", "SAT_FEED" })
            AddRecord(kSectionAudioOnlyButton, name);
        for (const char* name : { "KEY1", "CG_2", "LOGO", "ABCDEFGH" })
            AddRecord(kSectionKeyInputButton, name);
        doc.m_keypad.m_pairs.Add("CAMERA", "CAM");
        doc.m_keypad.SetKeyShortName(0, "CAM");
        doc.m_keypad.SetKeyLongName(0, "CAMERA");
        doc.m_keypad.SetKeyUnit(0, 10);
    }
};

const char* const kAllTypes[] = { "QT7731_PANEL", "ZQTR_PANEL", "DLN_PANEL", "917b", "DLN_AUTO_PANEL",
    "RWK_AUTO_REV2", "RWK_AUTO_EXTEND", "RWK_AUTO_PANEL" };

// Which of the areas draw for each panel type, in the view's layout.
TEST_F(PanelAreasView, EachAreaDrawsInThePanelTypesThatHaveAPictureForIt)
{
    struct Case {
        const char* type;
        // audio, keyer, take, transition, utility, utility2, automation, breakaway, keypad, LCD,
        // machine control, channel select
        std::vector<bool> draws;
    };
    const std::vector<bool> six
        = { true, true, true, true, true, true, true, false, true, false, true, false };
    const Case cases[] = {
        { "QT7731_PANEL", { true, true, true, true, false, false, false, true, false, true, true, true } },
        { "ZQTR_PANEL", six },
        { "DLN_PANEL", six },
        { "DLN_AUTO_PANEL", six },
        { "RWK_AUTO_PANEL", six },
        { "RWK_AUTO_REV2", six },
        { "RWK_AUTO_EXTEND", six },
        { "917b", { true, true, true, false, false, false, true, false, true, false, true, false } },
        // Nothing is laid out; the take and machine control areas draw their framed picture
        // in the rectangles they have.
        { "Qt7731_PANEL",
            { false, false, true, false, false, false, false, false, false, false, true, false } },
    };
    for (const Case& c : cases) {
        Layout("QT7731_PANEL");
        Layout("ZQTR_PANEL");
        Layout(c.type);
        const std::vector<bool> draws = {
            !Record(view.AudioSelect()).empty(),
            !Record(view.KeyerArea()).empty(),
            !Record(view.TakeArea()).empty(),
            !Record(view.TransitionArea()).empty(),
            !Record(view.UtilityArea()).empty(),
            !Record(view.Utility2Area()).empty(),
            !Record(view.AutomationSel()).empty(),
            !Record(view.BreakawayArea()).empty(),
            !Record(view.Keypad()).empty(),
            !Record(view.LCDArea()).empty(),
            !Record(view.MachineCtrlArea()).empty(),
            !Record(view.ChannelSelArea()).empty(),
        };
        EXPECT_EQ(draws, c.draws) << c.type;
    }
}

TEST_F(PanelAreasView, ClicksOnTheViewOpenTheEditorsOfTheAreasUnderThem)
{
    struct Case {
        const char* type;
        CPoint point;
        std::vector<Call> calls;
    };
    const Call assignments { "OpenButtonAssignments", std::nullopt, 0 };
    const Call keypad { "OpenKeypadSettings", std::nullopt, 0 };
    const Case cases[] = {
        { "QT7731_PANEL", { 100, 90 }, { assignments } }, // audio select row
        { "QT7731_PANEL", { 800, 400 }, { assignments } }, // keyer row
        { "QT7731_PANEL", { 500, 100 }, {} }, // LCD screen
        { "QT7731_PANEL", { 270, 650 }, {} }, // machine control
        { "ZQTR_PANEL", { 500, 200 }, { keypad } }, { "ZQTR_PANEL", { 800, 100 }, {} }, // keyer block
        { "ZQTR_PANEL", { 250, 630 }, {} }, // machine control
    };
    for (const Case& c : cases) {
        doc.m_strPanelType = c.type;
        RecordView();
        actions.calls.clear();
        Click(c.point.x, c.point.y);
        EXPECT_EQ(actions.calls, c.calls) << c.type << " " << c.point.x << "," << c.point.y;
    }
}

TEST_F(PanelAreasView, EveryClickReachesEveryAreaInTurn)
{
    // The audio select row of a 3000 x 700 drawing, (111, 74, 555, 111), and the keyer row of
    // a 600 x 140 drawing, (472, 77, 560, 84), stay recorded under a seven-type keypad,
    // (465, 0, 669, 350): one click reaches all three, keypad first.
    Layout("QT7731_PANEL", 3000, 700);
    Record(view.AudioSelect());
    Layout("QT7731_PANEL", 600, 140);
    Record(view.KeyerArea());
    ASSERT_EQ(view.AudioSelect().GetAssignmentRegion(), CRect(111, 74, 555, 111));
    ASSERT_EQ(view.KeyerArea().GetAssignmentRegion(), CRect(472, 77, 560, 84));
    doc.m_strPanelType = "ZQTR_PANEL";
    RecordView();
    Click(500, 80);
    const Call assignments { "OpenButtonAssignments", std::nullopt, 0 };
    const Call keypad { "OpenKeypadSettings", std::nullopt, 0 };
    EXPECT_EQ(actions.calls, (std::vector<Call> { keypad, assignments, assignments }));
}

TEST_F(PanelAreasView, DrawingChangesNoConfigurationAndMarksNothing)
{
    Fill();
    doc.m_keypad.SetKeyShortName(1, "GONE");
    // The configuration as written before, every field of every record: the tables' own
    // comparison sees names only. (The keypad's lines are left out: drawing the keypad empties
    // the names its keys are assigned, which the document's keypad checks below cover.)
    CTestContext ctx;
    const std::string before = WrittenConfig(config);
    view.resize(1000, 700); // the main window's size, for the pictures
    for (const char* type : kAllTypes) {
        doc.m_strPanelType = type;
        RecordView();
        RecordView(1600, 1000);
        dialogdriver::Grab(view, type);
    }
    EXPECT_EQ(WrittenConfig(config), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_keypad.GetKeyShortName(0), "CAM");
    EXPECT_EQ(doc.m_keypad.GetKeyShortName(1), "");
    EXPECT_TRUE(actions.calls.empty());
}

// The whole panel, painted by the view itself into an image and printed to a PDF file.
TEST_F(PanelAreasView, APanelOfEachFamilyPrintsAndPaints)
{
    Fill();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    view.resize(1000, 700);
    struct Case {
        const char* type;
        // Points of the picture and the colour the painting gives them.
        std::vector<std::pair<QPoint, QColor>> pixels;
    };
    const Case cases[] = {
        { "QT7731_PANEL",
            {
                { { 636, 668 }, QColor(170, 0, 0) }, // the TAKE button
                { { 45, 80 }, QColor(230, 230, 230) }, // the audio-only assignment group
                { { 824, 331 }, QColor(160, 160, 190) }, // a keyer knob above the keyer
                { { 410, 150 }, QColor(230, 230, 230) }, // the LCD bezel
            } },
        { "ZQTR_PANEL",
            {
                { { 790, 655 }, QColor(170, 0, 0) }, // the TAKE button
                { { 510, 30 }, QColor(170, 0, 0) }, // the keypad's red box
                { { 306, 76 }, QColor(160, 160, 190) }, // the "Ratio" knob
                { { 20, 40 }, QColor(0, 0, 0) }, // the audio group frame
            } },
    };
    for (const Case& c : cases) {
        doc.m_strPanelType = c.type;
        const QString base = dir.filePath(QString::fromLatin1(c.type));

        const QImage image = view.grab().toImage();
        ASSERT_EQ(image.size(), QSize(1000, 700));
        EXPECT_TRUE(image.save(base + QStringLiteral(".png")));
        for (const auto& [point, color] : c.pixels)
            EXPECT_EQ(image.pixelColor(point), color) << c.type << " " << point.x() << "," << point.y();

        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(base + QStringLiteral(".pdf"));
        EXPECT_TRUE(view.PrintTo(printer)) << c.type;
        QFile pdf(base + QStringLiteral(".pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << c.type;
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF-")) << c.type;
        EXPECT_GT(pdf.size(), 2000) << c.type;
    }
}

} // namespace
