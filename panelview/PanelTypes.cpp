/*
 * Sorts panel type keywords into groups by exact string comparison; IsSevenTypes builds on
 * IsSixTypes, so a keyword added to the six joins both groups.
 */
#include "panelview/PanelTypes.h"

namespace paneltype {

bool IsSixTypes(const std::string& keyword)
{
    return keyword == "ZQTR_PANEL" || keyword == "DLN_PANEL" || keyword == "DLN_AUTO_PANEL"
        || keyword == "RWK_AUTO_PANEL" || keyword == "RWK_AUTO_REV2" || keyword == "RWK_AUTO_EXTEND";
}

bool IsSevenTypes(const std::string& keyword)
{
    return IsSixTypes(keyword) || keyword == k917b;
}

bool IsQT7731(const std::string& keyword)
{
    return keyword == kQT7731;
}

} // namespace paneltype
