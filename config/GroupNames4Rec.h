#pragma once

#include "config/GroupNamesRec.h"

// One line of "[GROUP_NAMES4_TABLE]": a second list of group names, in the same form as the
// first.
class CGroupNames4Rec : public CGroupNamesRec {
public:
    std::string GetSectionHeader() const override;
};
