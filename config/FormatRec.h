#pragma once

#include "config/NumberLineRec.h"

// One line of "[FORMAT]": the database format number, in the key.
class CFormatRec : public CNumberLineRec {
public:
    using CNumberLineRec::CNumberLineRec;

    std::string GetSectionHeader() const override;
};
