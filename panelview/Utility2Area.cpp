#include "panelview/Utility2Area.h"

#include "panelview/DC.h"
#include "panelview/PanelKeyRow.h"
#include "panelview/PanelShapes.h"
#include "panelview/PanelTypes.h"

namespace {

const CPanelKeyRow::Key kKeys[3] = {
    { "Adv PGM", true, 0, panelcolor::kWhite },
    { "Adv PST", false, panelcolor::kPst, panelcolor::kPst },
    { "ADV PVW", false, panelcolor::kPgm, panelcolor::kPgm },
};

} // namespace

CUtility2Area::CUtility2Area(const CPanelContext& context)
    : CPanelArea(context)
{
}

void CUtility2Area::Draw(CDC& dc)
{
    if (paneltype::IsSixTypes(PanelType()))
        CPanelKeyRow::Draw(dc, m_rcOuter.left, m_rcOuter.top, m_rcUnit.Width(), m_rcUnit.Height(), kKeys, 3);
}
