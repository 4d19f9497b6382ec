#pragma once

#include "config/NameExtensionRec.h"

// One line of "[DST_NAME_EXTENSION]": the extended name of a router destination.
class CDstNameExtensionRec : public CNameExtensionRec {
public:
    using CNameExtensionRec::CNameExtensionRec;

    std::string GetSectionHeader() const override;
};
