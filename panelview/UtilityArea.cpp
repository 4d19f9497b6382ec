#include "panelview/UtilityArea.h"

#include "panelview/DC.h"
#include "panelview/PanelKeyRow.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

namespace {

const CPanelKeyRow::Key kKeys[4] = {
    { "Audio Only", true, 0, panelcolor::kWhite },
    { "Video Only", true, 0, panelcolor::kWhite },
    { "Pst Key", false, panelcolor::kPst, panelcolor::kPst },
    { "Pvw Mach", true, 0, panelcolor::kWhite },
};

} // namespace

CUtilityArea::CUtilityArea(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CUtilityArea::Draw(CDC& dc)
{
    if (paneltype::IsSixTypes(PanelType()))
        CPanelKeyRow::Draw(dc, m_rcOuter.left, m_rcOuter.top, m_rcUnit.Width(), m_rcUnit.Height(), kKeys, 4);
}
