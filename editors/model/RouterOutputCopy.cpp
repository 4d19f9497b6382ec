#include "editors/model/RouterOutputCopy.h"

#include "config/DocumentData.h"
#include "config/RouterPrimaryOutputRec.h"

bool CRouterOutputCopy::Differs(const CSystemConfigTable& outputs) const
{
    if (!m_outputs.IsEqual(outputs))
        return true;
    // Table equality compares the records' names and keys only, while these editors change
    // crosspoints: those count as a change too, or an edit would never mark the document.
    if (m_outputs.GetSize() != outputs.GetSize() || outputs.GetElementType() != kSectionPrimaryOutput)
        return m_outputs.GetSize() != outputs.GetSize();
    for (int i = 0; i < outputs.GetSize(); ++i) {
        const auto* a = m_outputs.GetAtAs<CRouterPrimaryOutputRec>(i);
        const auto* b = outputs.GetAtAs<CRouterPrimaryOutputRec>(i);
        if (a && b && (a->m_nLevels != b->m_nLevels || a->GetShortName() != b->GetShortName()))
            return true;
    }
    return false;
}

void CRouterOutputCopy::Commit(CSystemConfigTable& outputs, CDocumentData* doc) const
{
    if (doc && Differs(outputs))
        doc->SetModifiedFlag(true);
    outputs.Assign(m_outputs);
}
