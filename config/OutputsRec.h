#pragma once

#include "config/RouterPrimaryOutputRec.h"

// A video format's {OUTPUTS} line: a router output used in this format, with the primary
// output's fields, line and reference update. A line's position gives its meaning (program,
// preset, preview, key fills, key signals, auxiliaries); the names are for reference.
class COutputsRec : public CRouterPrimaryOutputRec {
public:
    using CRouterPrimaryOutputRec::CRouterPrimaryOutputRec;

    std::string GetSectionHeader() const override;
};
