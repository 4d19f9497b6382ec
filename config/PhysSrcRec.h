#pragma once

#include "config/PhysTableRec.h"

// One line of "[PHYS_SRC_TABLE]": a physical router source.
class CPhysSrcRec : public CPhysTableRec {
public:
    using CPhysTableRec::CPhysTableRec;

    std::string GetSectionHeader() const override;
};
