/*
 * Turns stored parameter records into the texts of a fixed grid of rows and back. Load works out
 * the highest macro number once, then finds each row's record by keyword and passes it through
 * ShownValue; Commit walks the same rows and passes each cell through StoredValue on its way into
 * the record. Both directions depend on one row order, since the row number picks the keyword in
 * Rows and the case in ShownValue.
 */
#include "editors/model/MiscParamTable.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/MacroRec.h"
#include "config/MiscRec.h"
#include "config/SystemConfigTable.h"

namespace {

constexpr const char* kHex = "0123456789ABCDEFabcdef";
constexpr const char* kKeyers2Up2Down = "KEYERS 2 UP 2 DOWN";
constexpr const char* kKeyers4Up = "KEYERS 4 UP";

// The values are positions in Rows, so a row added, removed or moved there needs the same change
// here; otherwise ShownValue would apply one parameter's rule to another.
enum RowIndex : int {
    kAudioChannels,
    kAudioDimAdjust,
    kVideoMixPosition,
    kKeyLevelResetMask,
    kKeyLevelXferMask,
    kTransSpeedFast,
    kTransSpeedMedium,
    kTransSpeedSlow,
    kSyslogServerId,
    kAuxOutXpointSel,
    kCleanswitchEnabled,
    kIndividualRatios,
    kVideoStandard,
    kStartupMacro,
    kDefaultAutoEnable,
    kKeyerMode,
    kKeyLevelAutoMask,
};

std::string Number(int value)
{
    return std::to_string(value);
}

} // namespace

// Built on the first call and shared afterwards, so references into it stay valid. Drop-down rows
// carry a limit of -1 and an empty allowed set.
const std::array<CMiscParamTable::Row, CMiscParamTable::kRowCount>& CMiscParamTable::Rows()
{
    static const std::array<Row, kRowCount> rows { {
        { "AUDIO_CHANNELS", "Audio Channels (16 bit hex value)", false, kHex, 4, {}, {}, {} },
        { "AUDIO_DIM_ADJUST", "Audio Dim Adjust (Range: 0 to -45)", false, "0123456789-", 3, -45, 0, {} },
        { "VIDEO_MIX_POSITION", "Video Mix Position", true, "", -1, {}, {},
            { "3", "4", "5", "6", "7", "8" } },
        { "KEY_LEVEL_RESET_MASK", "Key Level Reset Mask", false, kHex, 1, {}, {}, {} },
        { "KEY_LEVEL_XFER_MASK", "Key Level Transfer Mask", false, kHex, 1, {}, {}, {} },
        { "TRANS_SPEED_FAST", "Transition Speed Fast", false, "0123456789", 3, 0, 360, {} },
        { "TRANS_SPEED_MEDIUM", "Transition Speed Medium", false, "0123456789", 3, 0, 360, {} },
        { "TRANS_SPEED_SLOW", "Transition Speed Slow", false, "0123456789", 3, 0, 360, {} },
        { "SYSLOG_SERVER_ID", "Syslog Server ID", false, "", 20, {}, {}, {} },
        { "AUX_OUT_XPOINT_SEL", "Aux Output Signal Select (blank to use default)", true, "", -1, {}, {},
            { "PROGRAM", "PVW", "KEYER1", "KEYER1&2" } },
        { "CLEANSWITCH_ENABLED", "Clean Switch Enabled.", true, "", -1, {}, {}, { "Yes", "No" } },
        { "INDIVIDUAL_RATIOS", "Individual Ratios", true, "", -1, {}, {}, { "Yes", "No" } },
        { "VIDEO_STANDARD", "Video Standard", true, "", -1, {}, {},
            { "HD_1080I", "HD_1080I_50", "HD_720P", "HD_720P_50", "SD_525", "SD_625" } },
        { "STARTUP_CONFIG_MACRO_NUMBER", "Startup Macro Number", false, "0123456789 ", 3, 0, 360, {} },
        { "DEFAULT_AUTO_ENABLE", "Default Auto Enable", true, "", -1, {}, {}, { "On", "Off" } },
        { "QT8Z_KEYER_MODE", "QT8Z Keyer Mode", true, "", -1, {}, {}, { kKeyers2Up2Down, kKeyers4Up } },
        { "KEY_LEVEL_AUTO_MASK", "Key Level Auto Mask", false, kHex, 1, {}, {}, {} },
    } };
    return rows;
}

int CMiscParamTable::HighestMacroNumber(const CSystemConfigTable& macros)
{
    // The flag lets the first macro record set the result whatever its number: a table holding
    // only -5 gives -5, not 0.
    bool any = false;
    int highest = 0;
    for (int i = 0; i < macros.GetSize(); ++i) {
        const auto* record = macros.GetAtAs<CMacroRec>(i);
        if (record && (!any || record->m_nNumber > highest))
            highest = record->m_nNumber;
        any = any || record;
    }
    return highest;
}

std::string CMiscParamTable::ShownValue(int row, const CMiscRec& record, int highestMacro)
{
    const std::string value = record.GetDisplayValue();
    const int number = ascii::AtoI(value);
    // Numbers outside a row's range are treated in different ways: an audio dim of -50 is shown as
    // stored, while a transition speed of 400 is shown as 360.
    switch (row) {
    case kAudioDimAdjust:
        return number >= -45 && number <= 0 ? Number(number) : value;
    case kVideoMixPosition:
        return number >= 3 && number <= 8 ? Number(number) : value;
    case kTransSpeedFast:
    case kTransSpeedMedium:
    case kTransSpeedSlow:
        return Number(std::clamp(number, 0, 360));
    case kAuxOutXpointSel: {
        const std::string upper = ascii::Upper(value);
        return upper == "KM1" ? "KEYER1" : upper == "KM2" ? "KEYER1&2" : upper == "PGM" ? "PROGRAM" : upper;
    }
    case kCleanswitchEnabled:
    case kIndividualRatios:
        return ascii::EqualsNoCase(value, "YES") ? "Yes" : "No";
    // Zero and numbers above the highest macro show blank: with 12 as the highest, 12 shows as 12
    // and 13 as nothing.
    case kStartupMacro:
        return number == 0 || number > highestMacro ? "" : Number(number);
    case kDefaultAutoEnable:
        return ascii::EqualsNoCase(value, "On") ? "On" : "Off";
    // A value that reads as 0 is taken as text and upper-cased; 2 gives the four-up name and every
    // other number the two-up-two-down name.
    case kKeyerMode:
        return number == 0 ? ascii::Upper(value) : number == 2 ? kKeyers4Up : kKeyers2Up2Down;
    default:
        return value;
    }
}

// Applied to every row alike, so the keyer names are recognised by their text alone, in any letter
// case: "Keyers 4 Up" becomes "2".
std::string CMiscParamTable::StoredValue(const std::string& cellText)
{
    const std::string upper = ascii::Upper(cellText);
    if (upper == kKeyers2Up2Down)
        return "1";
    if (upper == kKeyers4Up)
        return "2";
    return upper;
}

std::array<std::optional<std::string>, CMiscParamTable::kRowCount> CMiscParamTable::Load(
    const CSystemConfigTable& misc, const CSystemConfigTable& macros)
{
    const int highestMacro = HighestMacroNumber(macros);
    std::array<std::optional<std::string>, kRowCount> shown;
    for (int row = 0; row < kRowCount; ++row) {
        const auto* record = misc.FindByNameAs<CMiscRec>(Rows()[size_t(row)].keyword);
        // A missing record leaves the entry without a value, which differs from an empty text such
        // as a blanked startup macro.
        if (record)
            shown[size_t(row)] = ShownValue(row, *record, highestMacro);
    }
    return shown;
}

void CMiscParamTable::Commit(const std::array<std::string, kRowCount>& cells, CSystemConfigTable& misc)
{
    for (int row = 0; row < kRowCount; ++row) {
        auto* record = misc.FindByNameAs<CMiscRec>(Rows()[size_t(row)].keyword);
        if (record)
            record->SetValue(StoredValue(cells[size_t(row)]));
    }
}
