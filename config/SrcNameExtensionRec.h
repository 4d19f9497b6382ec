#pragma once

#include "config/NameExtensionRec.h"

// One line of "[SRC_NAME_EXTENSION]": the extended name of a router source.
class CSrcNameExtensionRec : public CNameExtensionRec {
public:
    using CNameExtensionRec::CNameExtensionRec;

    std::string GetSectionHeader() const override;
};
