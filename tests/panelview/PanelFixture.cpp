/*
 * Builds test data for the panel and turns a drawing into a list of operations that a test can
 * search. A test fills the configuration tables first, then draws through Record and passes the
 * result to Texts, FindText or OfKind, which keep the drawing order.
 */
#include "panelview/PanelFixture.h"

#include "config/ConfigSection.h"
#include "config/PanelButtonRec.h"
#include "config/RouterSrcRec.h"
#include "panelview/DC.h"
#include "panelview/DorvanteView.h"
#include "panelview/PanelArea.h"
#include "panelview/RecordingTarget.h"

// The callback reads routerHeld at each call, so a later HoldRouterDatabase takes effect without
// rebuilding the context. It captures this, so a copied fixture's callback would still refer to
// the first one.
CPanelFixture::CPanelFixture()
    : context { doc, config,
        [this]() -> const CRouterDataFile* { return routerHeld ? &routerData : nullptr; }, actions, false }
{
}

void CPanelFixture::AddPanelButton(const std::string& name)
{
    CPanelButtonRec button;
    button.SetName(name);
    config.GetTable(kSectionPanelButton).Add(button);
}

void CPanelFixture::AddSource(const std::string& longName, const std::string& shortName)
{
    CRouterSrcRec source;
    source.SetName(longName);
    source.SetShortName(shortName);
    config.GetTable(kSectionRouterSrc).Add(source);
}

std::vector<CDrawOp> Record(CPanelArea& area, bool printing)
{
    CRecordingTarget target;
    CDC dc(target, printing);
    area.Draw(dc);
    return target.Ops();
}

std::vector<CDrawOp> Record(CDorvanteView& view, int w, int h, bool printing)
{
    CRecordingTarget target;
    CDC dc(target, printing);
    view.OnDraw(dc, CRect(0, 0, w, h));
    return target.Ops();
}

std::vector<std::string> Texts(const std::vector<CDrawOp>& ops)
{
    std::vector<std::string> texts;
    for (const CDrawOp& op : ops) {
        if (op.kind == CDrawOp::kText)
            texts.push_back(op.text);
    }
    return texts;
}

// The result points into ops and is valid only while that vector lives unchanged; it is null when
// no text matches exactly.
const CDrawOp* FindText(const std::vector<CDrawOp>& ops, const std::string& text)
{
    for (const CDrawOp& op : ops) {
        if (op.kind == CDrawOp::kText && op.text == text)
            return &op;
    }
    return nullptr;
}

std::vector<CDrawOp> OfKind(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind)
{
    std::vector<CDrawOp> found;
    for (const CDrawOp& op : ops) {
        if (op.kind == kind)
            found.push_back(op);
    }
    return found;
}
