// Scale factors, fonts and window sizes through the real program. The same scenarios run here at
// the screen's own scale and, in a copy of this program started for each, at the scale factors
// 1.25, 1.5 and 2, at a font resolution of 144 and with a large application font: every editor
// shows its labels, buttons, headings and fields whole at its first size and at the smallest the
// user can make it; the panel view draws where it hit-tests, for a small and a large window.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/ProgramRun.h"
#include "config/AsciiText.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/ZVListCtrl.h"
#include "panelview/DorvanteView.h"
#include "support/core/ChildProgram.h"
#include "support/core/ConfigText.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

// The point size of the application font that a copy of this program runs with, when it names
// one; the toolkit takes an application font at any time, so it is set in the process itself.
const char* const kFontPoints = "DORVANTE_TEST_FONT_POINTS";

class ApplicationFont : public ::testing::Environment {
public:
    void SetUp() override
    {
        const int points = std::atoi(qgetenv(kFontPoints).constData());
        if (points <= 0)
            return;
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
};

[[maybe_unused]] ::testing::Environment* const g_font
    = ::testing::AddGlobalTestEnvironment(new ApplicationFont);

std::string Describe(const QWidget& w)
{
    std::ostringstream out;
    out << w.metaObject()->className() << " '" << w.objectName().toStdString() << "'";
    return out.str();
}

// The widgets of top whose text the widget does not show whole, each with what it lacks.
std::vector<std::string> CutTexts(QWidget& top)
{
    std::vector<std::string> cut;
    for (QWidget* w : top.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&top) || w->width() <= 0)
            continue;
        std::ostringstream why;
        const QSize need = w->minimumSizeHint();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            if (w->width() < need.width() || w->height() < need.height())
                why << "'" << label->text().toStdString() << "' " << w->width() << "x" << w->height()
                    << " needs " << need.width() << "x" << need.height();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            if (w->width() < need.width() || w->height() < need.height())
                why << "'" << button->text().toStdString() << "' " << w->width() << "x" << w->height()
                    << " needs " << need.width() << "x" << need.height();
        } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
            const int title = group->fontMetrics().horizontalAdvance(group->title());
            if (w->width() < title)
                why << "title '" << group->title().toStdString() << "' " << w->width() << " < " << title;
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->count() > 0) {
            // The field shows the longest entry whole.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const int room
                = combo->style()
                      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                      .width();
            for (int i = 0; i < combo->count(); ++i) {
                const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
                if (room < need) {
                    why << "entry '" << combo->itemText(i).toStdString() << "' " << room << " < " << need;
                    break;
                }
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->maxLength() < 1000
                   && !qobject_cast<QComboBox*>(w->parentWidget())
                   && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) {
            const int room = edit->contentsRect().width() - 4;
            const int text
                = edit->fontMetrics().horizontalAdvance(QString(edit->maxLength(), QLatin1Char('M')));
            if (room < text)
                why << "room " << room << " for " << edit->maxLength() << " characters needing " << text;
        } else if (auto* header = qobject_cast<QHeaderView*>(w);
                   header && header->orientation() == Qt::Horizontal) {
            auto* grid = qobject_cast<QTableWidget*>(header->parentWidget());
            for (int c = 0; grid && c < header->count(); ++c) {
                if (header->isSectionHidden(c) || header->sectionSize(c) == 0
                    || !grid->horizontalHeaderItem(c))
                    continue;
                // The section less its dividing line.
                const QString text = grid->horizontalHeaderItem(c)->text();
                const int room = header->sectionSize(c) - 1;
                const int need = header->fontMetrics().horizontalAdvance(text);
                if (room < need)
                    why << "heading '" << text.toStdString() << "' " << room << " < " << need << "; ";
            }
        }
        if (!why.str().empty())
            cut.push_back(Describe(*w) + ": " + why.str());
    }
    return cut;
}

// Every page of a property sheet or tab box is shown in turn and looked at.
std::vector<std::string> CutTextsOnEveryPage(QDialog& dialog, const std::string& name)
{
    std::vector<std::string> cut;
    QTabWidget* tabs = dialog.findChild<QTabWidget*>();
    const int pages = tabs ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        griddriver::Flush();
        const std::string pageName = name + (tabs ? "-" + std::to_string(page) : "");
        dialogdriver::Grab(dialog, pageName.c_str());
        for (const std::string& c : CutTexts(dialog))
            cut.push_back(pageName + ": " + c);
    }
    return cut;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// The texts of the dialog cut at its first size and at the smallest the user can make it.
std::vector<std::string> CutAtFirstAndSmallestSize(QDialog& dialog, const std::string& name)
{
    std::vector<std::string> cut = CutTextsOnEveryPage(dialog, name + "-first");
    dialog.resize(dialog.minimumSizeHint().expandedTo(dialog.minimumSize()));
    for (const std::string& c : CutTextsOnEveryPage(dialog, name + "-smallest"))
        cut.push_back(c);
    return cut;
}

// A left click delivered to the view at a point between its logical pixels, as the toolkit hands on
// a click on a pixel of a screen of a scale factor above 1: the dialog that opened ("" for none)
// and, for Button Assignments, the current row of its panel grid.
std::string ClickView(CDorvanteView& view, const QPointF& point, int* panelRow)
{
    std::string opened;
    dialogdriver::WhileModal(
        [&] {
            const QPointF global = view.mapToGlobal(point);
            QMouseEvent press(
                QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &press);
            QMouseEvent release(
                QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &release);
        },
        [&](QDialog* dialog) {
            opened = dialog->metaObject()->className();
            if (auto* buttons = qobject_cast<CButtonAssignDlg*>(dialog))
                *panelRow = buttons->PanelGrid()->CurrentRow();
        });
    return opened;
}

// Sixteen panel buttons P0 to P15, none a source, as the only section of a main file.
std::string SixteenPanelButtons()
{
    std::vector<std::string> lines;
    for (int i = 0; i < 16; ++i)
        lines.push_back(ascii::Format("%-8s,    ,%-2d,N", ascii::Format("P%d", i).c_str(), i));
    return ConfigText(Section("[PANEL_BUTTON_DEFINITIONS_START]", lines));
}

} // namespace

TEST(ScaleScenario, EveryEditorShowsItsTextsWholeAtItsFirstAndSmallestSize)
{
    CProgramRun run(true, "QT7731_PANEL");
    run.Open("first.confqtp");
    std::vector<std::string> cut;
    for (const CEditorCommand& editor : EveryEditor()) {
        run.InEditor(editor.command, [&](QDialog& dialog) {
            griddriver::Flush();
            for (const std::string& c : CutAtFirstAndSmallestSize(dialog, editor.name))
                cut.push_back(c);
        });
    }
    EXPECT_EQ(Joined(cut), "");
}

// The dialogs that open from inside an editor, from the About box and from Select Router
// Configuration, the same way.
TEST(ScaleScenario, EveryDialogOpenedFromAnotherShowsItsTextsWhole)
{
    struct Case {
        const char* name;
        int command; // the editor, or the command that opens the dialog itself
        const char* button; // the editor's button that opens it; none for the command's own
        bool firstRow; // the editor's first row is clicked first
    };
    using F = CMainFrame;
    const Case cases[] = {
        { "SourceProperties", F::ID_SOURCE_TABLE, "propertiesButton", true },
        { "Replicate", F::ID_SOURCE_TABLE, "replicateButton", true },
        { "AudioOnlyProperties", F::ID_AUDIO_ONLY_SOURCES, "propertiesButton", true },
        { "AudioMonitorMode", F::ID_AUDIO_MONITOR_SOURCES, "audioMonitorModeButton", false },
        { "EditOutputs", F::ID_VIDEO_FORMAT, "editOutputsButton", false },
        { "About", F::ID_APP_ABOUT, nullptr, false },
        { "SelectYorbExport", F::ID_SELECT_ROUTER_CONFIG, nullptr, false },
    };
    CProgramRun run(false, "QT7731_PANEL");
    run.Open("first.confqtp");
    std::vector<std::string> cut;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool opened = false;
        const auto look = [&](QDialog* dialog) {
            opened = true;
            for (const std::string& text : CutAtFirstAndSmallestSize(*dialog, c.name))
                cut.push_back(text);
        };
        if (!c.button) {
            dialogdriver::WhileModal([&] { run.Trigger(c.command); }, look);
        } else {
            run.InEditor(c.command, [&](QDialog& editor) {
                if (c.firstRow)
                    griddriver::ClickCell(editor.findChild<CZVListCtrl*>(), 0, 1);
                QPushButton* button = editor.findChild<QPushButton*>(QString::fromLatin1(c.button));
                ASSERT_TRUE(button && button->isEnabled());
                dialogdriver::WhileModal([&] { button->click(); }, look);
            });
        }
        EXPECT_TRUE(opened);
    }
    EXPECT_EQ(Joined(cut), "");
}

// For a small and a large main window, the view lays the areas out for its size in the toolkit's
// units, whatever the screen's scale factor, and draws them there: a click on a screen pixel that
// shows the fill of a source button of the PGM row opens Button Assignments at that button, and
// one on a pixel drawn white beside it does not, across the edges that face a gap.
TEST(ScaleScenario, EachSourceButtonAnswersOnThePixelsDrawnForIt)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    mainwindow::Open(t, "buttons.confqtp", SixteenPanelButtons());
    ASSERT_EQ(t.messages.Texts(), std::vector<std::string> {});
    t.Doc().m_strPanelType = "QT7731_PANEL";
    CMainFrame& frame = *t.app->GetMainFrame();
    for (const QSize size : { QSize(720, 540), QSize(1700, 1150) }) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        frame.resize(size);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        CDorvanteView& view = *frame.GetView();
        view.repaint();
        const int W = view.width();
        const int H = view.height();
        const int m = H / 2;
        const int a = (W * 120) / 350;
        const int b = (W * 250) / 350;
        const int uw = (a * 130) / 1200;
        const int uh = (m * 130) / 1200;
        const int d = ((H - m) * 95) / 133;
        const CRect outer = view.SourceSel().GetOuterRect();
        EXPECT_EQ(outer, CRect(0, m, b, m + d));
        EXPECT_EQ(view.SourceSel().GetUnitRect(), CRect(0, 0, uw, uh));

        dialogdriver::Grab(view, ("view-QT7731-" + std::to_string(W) + "x" + std::to_string(H)).c_str());
        const QImage picture = view.grab().toImage();
        const double s = picture.devicePixelRatio();
        EXPECT_EQ(picture.width(), int(std::lround(W * s)));
        const int g = (2 * uw) / 3;
        const int h = uh / 2;
        const int top = outer.top + 2 * h + 3 * uh;
        const QRgb pink = qRgb(255, 200, 200);
        const QRgb white = qRgb(255, 255, 255);
        // The buttons and their edges that face white: the first button's left, the last
        // button's right of a group.
        const std::pair<int, bool> edges[] = { { 0, false }, { 3, true }, { 4, false }, { 15, true } };
        for (const auto& [j, right] : edges) {
            SCOPED_TRACE("button " + std::to_string(j));
            const int left = outer.left + (j + 1) * uw + (j / 4) * g;
            const int y = int((top + uh / 2) * s);
            EXPECT_EQ(picture.pixel(int((left + uw / 2) * s), y), pink);
            const int edge = int((right ? left + uw : left) * s);
            for (int x = edge - 3; x <= edge + 3; ++x) {
                const QRgb shown = picture.pixel(x, y);
                if (shown != pink && shown != white)
                    continue; // the button's edge line
                int row = -1;
                const std::string opened = ClickView(view, QPointF(x, y) / s, &row);
                if (shown == pink) {
                    EXPECT_EQ(opened, "CButtonAssignDlg") << "screen pixel " << x;
                    EXPECT_EQ(row, j) << "screen pixel " << x;
                } else {
                    // White: the gap, or inside a row label's box beside the first button.
                    EXPECT_NE(opened, "CButtonAssignDlg") << "white screen pixel " << x;
                }
            }
        }
    }
}

// In the 32 rows of Miscellaneous Relays, scrolled so that the first rows are out of sight: a
// click on a cell of a row shown opens that cell's editor over it, whatever the scale factor; a
// drop-down's list opens at the cell, below or over it, and its entry chosen with the mouse
// lands in that cell.
TEST(ScaleScenario, ACellClickedInAScrolledGridOpensItsEditorOverIt)
{
    CProgramRun run(false, "QT7731_PANEL");
    run.Open("first.confqtp");
    run.InEditor(CMainFrame::ID_MISC_RELAYS, [](QDialog& dialog) {
        (void)QTest::qWaitForWindowExposed(&dialog);
        auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("relayGrid"));
        ASSERT_TRUE(grid);
        grid->verticalScrollBar()->setValue(12);
        griddriver::Flush();
        const int top = grid->rowAt(0);
        ASSERT_GE(top, 10);
        const int row = top + 3;
        for (const int column : { 1, 2, 3 }) {
            SCOPED_TRACE("column " + std::to_string(column));
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            // Inside the cell, a little right of and below its top-left corner.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(3, 3));
            griddriver::Flush();
            EXPECT_EQ(grid->CurrentRow(), row);
            EXPECT_EQ(grid->CurrentColumn(), column);
            EXPECT_EQ(grid->rowAt(0), top) << "the grid did not scroll";
            QWidget* editor = column == 1 ? static_cast<QWidget*>(grid->InPlaceEdit())
                                          : static_cast<QWidget*>(grid->InPlaceCombo());
            ASSERT_TRUE(editor && editor->isVisible());
            EXPECT_EQ(editor->geometry(), cell);
            if (column == 1)
                continue;
            auto* combo = grid->InPlaceCombo();
            combo->showPopup();
            griddriver::Flush();
            QWidget* list = combo->view()->window();
            ASSERT_TRUE(list->isVisible());
            const QRect onScreen(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
            const QRect popup = list->frameGeometry();
            EXPECT_LE(std::abs(popup.left() - onScreen.left()), 2) << "the list opens at the cell's left";
            EXPECT_TRUE(popup.top() <= onScreen.bottom() + 2 && popup.bottom() >= onScreen.top())
                << "the list opens over or just below the cell";
            // The last entry other than the cell's text.
            int entry = combo->count() - 1;
            if (entry > 0 && combo->itemText(entry) == grid->GetItemText(row, column))
                --entry;
            const QPoint item = combo->view()->visualRect(combo->model()->index(entry, 0)).center();
            const QString chosen = combo->itemText(entry);
            QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {}, item);
            griddriver::Flush();
            grid->EndEdit();
            griddriver::Flush();
            EXPECT_EQ(grid->GetItemText(row, column), chosen);
        }
    });
}

// The seven-type layout for a small and a large main window: the areas lie where the window's
// size in the toolkit's units puts them, the keypad's red bar is drawn there, and a click on
// its screen pixels opens the keypad settings.
TEST(ScaleScenario, TheSevenTypeLayoutFollowsTheWindowAndItsKeypadAnswersWhereDrawn)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    t.Doc().m_strPanelType = "ZQTR_PANEL";
    CMainFrame& frame = *t.app->GetMainFrame();
    for (const QSize size : { QSize(720, 540), QSize(1700, 1150) }) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        frame.resize(size);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        CDorvanteView& view = *frame.GetView();
        view.repaint();
        const int W = view.width();
        const int H = view.height();
        const auto x = [W](int n) { return (W * n) / 1590; };
        const int m = H / 2;
        const int uw = (W * 65) / 1590;
        const int uh = (H * 65) / 881;
        const int e = m + (2 * uh) / 3 + (H * 280) / 881;
        const int r = (H * 770) / 881;
        EXPECT_EQ(view.Keypad().GetOuterRect(), CRect(x(740), 0, x(1065), m));
        EXPECT_EQ(view.SourceSel().GetOuterRect(), CRect(0, m, x(905), e));
        EXPECT_EQ(view.TakeArea().GetOuterRect(), CRect(x(895), r, W, r + uh));
        EXPECT_EQ(view.Keypad().GetUnitRect(), CRect(0, 0, uw, uh));
        EXPECT_EQ(t.Doc().m_nFrameLineY, uh / 3);

        dialogdriver::Grab(view, ("view-ZQTR-" + std::to_string(W) + "x" + std::to_string(H)).c_str());
        const QImage picture = view.grab().toImage();
        const double s = picture.devicePixelRatio();
        const CRect& keypad = view.Keypad().GetOuterRect();
        const QPointF bar(keypad.left + uw + (3 * uw) / 4, keypad.top + uh);
        const QPoint onScreen((bar * s).toPoint());
        EXPECT_EQ(picture.pixel(onScreen), qRgb(170, 0, 0));
        int row = -1;
        EXPECT_EQ(ClickView(view, QPointF(onScreen) / s, &row), "CPanelKeypadDlg");
    }
}

namespace {

// A screen the scenarios run on in a copy of this program: the toolkit reads the scale factor and
// the font resolution only as it starts.
struct Screen {
    const char* name;
    std::vector<std::string> variables;
    double ratio = 1; // the platform's own device pixel ratio
    int dpi = 96; // the screen's dots per inch for fonts
};

void PrintTo(const Screen& screen, std::ostream* os)
{
    *os << screen.name;
}

const Screen kScreens[] = {
    { "ScaleFactor125", { "QT_SCALE_FACTOR=1.25" } },
    { "ScaleFactor150", { "QT_SCALE_FACTOR=1.5" } },
    { "ScaleFactor200", { "QT_SCALE_FACTOR=2" } },
    { "FontDpi144", { "QT_FONT_DPI=144" } },
    { "LogicalDpi144", {}, 1, 144 },
    { "Font18Points", { std::string(kFontPoints) + "=18" } },
    { "Font20Points", { std::string(kFontPoints) + "=20" } },
    { "Font16PointsAtScaleFactor150", { "QT_SCALE_FACTOR=1.5", std::string(kFontPoints) + "=16" } },
    { "PixelRatio200", {}, 2 },
};

// A screen of 3840 x 2160 pixels, large enough for the largest window at the largest scale
// factor, with the platform's pixel ratio and dots per inch.
std::string ScreenFile(const std::string& folder, const Screen& screen)
{
    const std::string path = folder + "/screen.json";
    std::ofstream(path) << "{ \"screens\": [ { \"name\": \"large\", \"x\": 0, \"y\": 0, "
                           "\"width\": 3840, \"height\": 2160, \"dpr\": "
                        << screen.ratio << ", \"logicalDpi\": " << screen.dpi << " } ] }\n";
    return path;
}

// The scenarios of this file, and those that click, drag and drop in the view, the grids and the
// trees by their drawn cells, items and buttons: the mouse, scrolling and panel view scenarios
// and the tree editors' and the tree's own tests. (The tree scrolling scenarios count the band's
// scroll steps against the band's running timer, which a busy machine lets tick once more.)
const char* const kScenarios = "--gtest_filter=ScaleScenario.*:MouseScenario.*:ScrollingScenario.*"
                               ":PanelViewScenario.*:MultiTreeTest.*:RouterSourcesTreeDlg.*"
                               ":RouterOutputTreeDlg.*";

class ScaleScreen : public ::testing::TestWithParam<Screen> { };

} // namespace

TEST_P(ScaleScreen, TheScenariosHoldOnThisScreen)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const std::string folder = QFile::encodeName(place.path()).toStdString();
    std::vector<std::string> variables = GetParam().variables;
    variables.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + ScreenFile(folder, GetParam()));
    const QString grabs = qEnvironmentVariable("DORVANTE_GRAB_DIR");
    if (!grabs.isEmpty())
        variables.push_back("DORVANTE_GRAB_DIR=" + grabs.toStdString() + "/" + GetParam().name);
    const std::string output = folder + "/output.txt";
    const int status
        = childprogram::Run(childprogram::OwnExecutable(), { kScenarios }, folder, variables, output);
    std::ifstream in(output);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << said;
    EXPECT_NE(said.find("[  PASSED  ]"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleScreen, ::testing::ValuesIn(kScreens),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });
