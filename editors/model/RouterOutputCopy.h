#pragma once

#include "config/ConfigSection.h"
#include "config/SystemConfigTable.h"

class CDocumentData;

// The working copy of a router output table (the configuration's primary outputs, or the
// outputs of a video format) that the router output editors change.
class CRouterOutputCopy {
public:
    void Load(const CSystemConfigTable& outputs) { m_outputs.Assign(outputs); }
    // Marks doc modified when the copy differs from outputs (none: the caller marks its
    // document itself), then copies it back (also when equal).
    void Commit(CSystemConfigTable& outputs, CDocumentData* doc) const;
    // Whether the copy differs from outputs: in a record's name or key, as table equality
    // sees it, or in its short name or crosspoints.
    bool Differs(const CSystemConfigTable& outputs) const;

    CSystemConfigTable m_outputs { kSectionPrimaryOutput };
};
