#pragma once

#include <string>

// The panel type keywords the picture knows, compared exactly (case included).
namespace paneltype {

inline const char* const kQT7731 = "QT7731_PANEL";
inline const char* const kZQTR = "ZQTR_PANEL";
inline const char* const k917b = "917b";

// "ZQTR_PANEL", "DLN_PANEL", "DLN_AUTO_PANEL", "RWK_AUTO_PANEL", "RWK_AUTO_REV2",
// "RWK_AUTO_EXTEND".
bool IsSixTypes(const std::string& keyword);
// The six types and "917b": they share one layout.
bool IsSevenTypes(const std::string& keyword);
bool IsQT7731(const std::string& keyword);

} // namespace paneltype
