/*
 * Lays out the view for eight panel types at two widths, over a configuration filled with names,
 * and records what each area draws. Within a recording the index of an op is its place in the
 * drawing order, so each text that isn't blank is compared with the shapes that come after it.
 * Areas are recorded separately, so a text covered by another area goes unnoticed here.
 */
#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "config/RouterSrcRec.h"
#include "panelview/PanelAreasFixture.h"

namespace {

using namespace recorded;

// The comparisons are strict, so rectangles that only share an edge don't overlap: (0, 0, 10, 10)
// and (10, 0, 20, 10) fail at 10 < 10.
bool Overlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Lines and texts don't count, so a line drawn across a label passes.
bool IsFilledShape(const CDrawOp& op)
{
    return op.kind == CDrawOp::kRectangle || op.kind == CDrawOp::kRoundRect || op.kind == CDrawOp::kEllipse
        || op.kind == CDrawOp::kBitmap;
}

// A configuration whose assignments label every button the pictures can label.
struct LabelsStayVisible : CPanelAreasFixture, ::testing::Test {
    LabelsStayVisible()
    {
        for (const char* name : { "CAM1", "VTR 12", "SAT_FEED", "NEWS", "ABCDEFGH" }) {
            AddRecord(kSectionPanelButton, name);
            CRouterSrcRec source;
            source.SetName(name);
            source.SetShortName(std::string(name).substr(0, 3));
            config.GetTable(kSectionRouterSrc).Add(source);
        }
        for (const char* name : { "PVW OUT", "PGM", "PST OUT", "AUX" })
            AddRecord(kSectionPrimaryOutput, name);
        for (const char* name : { "A0", "CAM1", "VT", "SAT" })
            AddRecord(kSectionAudioOnlyButton, name);
        for (const char* name : { "KEY1", "CG_2", "LOGO", "ABCDEFGH" })
            AddRecord(kSectionKeyInputButton, name);
        doc.m_keypad.m_pairs.Add("CAMERA", "CAM");
        // Key 0 takes the short name of the pair just added, because drawing the keypad empties a
        // key's name that has no pair.
        doc.m_keypad.SetKeyShortName(0, "CAM");
        doc.m_keypad.SetKeyUnit(0, 10);
    }
};

} // namespace

// Each area draws a button or box before the text that labels it, so no label it draws is
// painted over by a shape it draws later.
TEST_F(LabelsStayVisible, NoAreaCoversItsOwnTexts)
{
    for (const char* type : { "QT7731_PANEL", "ZQTR_PANEL", "DLN_PANEL", "917b", "DLN_AUTO_PANEL",
             "RWK_AUTO_REV2", "RWK_AUTO_EXTEND", "RWK_AUTO_PANEL" }) {
        for (const int width : { 1000, 1700 }) {
            Layout(type, width, 700);
            CPanelArea* const areas[] = { &view.SourceSel(), &view.TakeArea(), &view.MachineCtrlArea(),
                &view.BreakawayArea(), &view.LCDArea(), &view.ChannelSelArea(), &view.KeyerArea(),
                &view.TransitionArea(), &view.Keypad(), &view.AutomationSel(), &view.UtilityArea(),
                &view.Utility2Area(), &view.AudioSelect() };
            for (CPanelArea* area : areas) {
                const std::vector<CDrawOp> ops = Record(*area, SmallFont());
                for (size_t i = 0; i < ops.size(); ++i) {
                    // An empty text or one of spaces only gives npos and is skipped, as it shows
                    // nothing that could be hidden.
                    if (ops[i].kind != CDrawOp::kText
                        || ops[i].text.find_first_not_of(' ') == std::string::npos)
                        continue;
                    // Starts after the text, since the button beneath a label is drawn earlier and
                    // rightly overlaps it.
                    for (size_t j = i + 1; j < ops.size(); ++j)
                        EXPECT_FALSE(IsFilledShape(ops[j]) && Overlap(ops[i].rect, ops[j].rect))
                            << type << " " << width << ": \"" << ops[i].text << "\" at (" << ops[i].rect.left
                            << ", " << ops[i].rect.top << ") under shape " << j << " of kind "
                            << int(ops[j].kind);
                }
            }
        }
    }
}
