#pragma once

#include "config/PhysTableRec.h"

// One line of "[PHYS_DST_TABLE]": a physical router destination.
class CPhysDstRec : public CPhysTableRec {
public:
    using CPhysTableRec::CPhysTableRec;

    std::string GetSectionHeader() const override;
};
