#pragma once

#include "config/NumberLineRec.h"

// One line of "[REVISION]": the database revision number, in the key.
class CRevisionRec : public CNumberLineRec {
public:
    using CNumberLineRec::CNumberLineRec;

    std::string GetSectionHeader() const override;
};
