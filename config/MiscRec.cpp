/*
 * Holds the table of known keywords with their defaults and the rules for one keyword line.
 * ParseLine accepts only keywords from that table and stores the value as ReadLabelLine delivers
 * it, whereas SetValue converts its text according to the keyword already in m_strName. The name
 * therefore has to be set before SetValue is called.
 */
#include "config/MiscRec.h"

#include "config/AsciiText.h"
#include "config/ConfigSection.h"

const std::vector<CMiscRec::Default>& CMiscRec::Defaults()
{
    // The table is both the list of defaults and the list IsKnownKeyword searches, so a keyword
    // removed here is also refused by ParseLine. It is built on the first call and then shared.
    static const std::vector<Default> defaults = {
        { "AUDIO_CHANNELS", "000F" },
        { "AUDIO_DIM_ADJUST", "-15" },
        { "VIDEO_MIX_POSITION", "08" },
        { "KEY_LEVEL_RESET_MASK", "0F" },
        { "KEY_LEVEL_XFER_MASK", "00" },
        { "TRANS_SPEED_FAST", "30" },
        { "TRANS_SPEED_MEDIUM", "60" },
        { "TRANS_SPEED_SLOW", "120" },
        { "SYSLOG_SERVER_ID", "VLM_SYSLOG01" },
        { "AUX_OUT_XPOINT_SEL", "PVW" },
        { "EAS_AUTOMATIC_ACTION", "NOT CONFIGURED" },
        { "CLEANSWITCH_ENABLED", "NOT CONFIGURED" },
        { "INDIVIDUAL_RATIOS", "NOT CONFIGURED" },
        { "VIDEO_STANDARD", "SD_525" },
        { "EAS_OPERATION_MODE", "MANUAL" },
        { "EAS_DISPLAY_TIME_MIN", "120" },
        { "EAS_FORWARD_TIMEOUT", "600" },
        { "EAS_SAGE_AUDIO_WAIT_MAX", "180" },
        { "EAS_HOLDOFF_RELAY_MODE", "NOT CONFIGURED" },
        { "EAS_HOLDOFF_RELAY_NUMBER", "NOT CONFIGURED" },
        { "STARTUP_CONFIG_MACRO_NUMBER", "NOT CONFIGURED" },
        { "DEFAULT_AUTO_ENABLE", "NOT CONFIGURED" },
        { "QT8Z_KEYER_MODE", "1" },
        { "DAUGHTER_CARD_TYPE", "NOT CONFIGURED" },
        { "KEY_LEVEL_AUTO_MASK", "0F" },
        { "EAS_CRAWL_ITERATION_COUNT", "NOT CONFIGURED" },
        { "EAS_LIVE_AUDIO_MACRO_NUMBER", "NOT CONFIGURED" },
    };
    return defaults;
}

bool CMiscRec::IsKnownKeyword(const std::string& keyword)
{
    return IsListed(Defaults(), keyword);
}

void CMiscRec::SetValue(const std::string& value)
{
    // The line is read back without blanks at the value's ends, so they are not stored either.
    const std::string upper = ascii::Upper(ascii::TrimView(value));
    if (m_strName == "AUX_OUT_XPOINT_SEL") {
        // The choice is stored as a short code: "keyer1&2" is upper-cased above and becomes "KM2".
        // Text outside the four choices stores an empty value.
        m_strValue = upper == "PROGRAM" ? "PGM"
            : upper == "PVW"            ? "PVW"
            : upper == "KEYER1"         ? "KM1"
            : upper == "KEYER1&2"       ? "KM2"
                                        : "";
    } else if (m_strName == "CLEANSWITCH_ENABLED" || m_strName == "INDIVIDUAL_RATIOS") {
        m_strValue = (upper == "YES" || upper == "NO") ? upper : "";
    } else {
        m_strValue = upper;
    }
}

std::string CMiscRec::GetDisplayValue() const
{
    // Whatever is not YES shows as "No", including an empty value and the default "NOT
    // CONFIGURED".
    if (m_strName == "CLEANSWITCH_ENABLED")
        return m_strValue == "YES" ? "Yes" : "No";
    return m_strValue;
}

void CMiscRec::SetDefaults()
{
    *this = CMiscRec();
}

int CMiscRec::ParseLine(std::string_view line, int, int)
{
    std::string keyword;
    std::string value;
    if (!ReadLabelLine(line, kWordLabel, &keyword, &value))
        return 0;
    // Files of older versions name the video standard by its former keyword.
    if (keyword == "QT730_LINE_STANDARD")
        keyword = "VIDEO_STANDARD";
    // Checked after the rename, because the table holds only the current keyword. Name and value
    // are stored only once this has passed.
    if (!IsKnownKeyword(keyword))
        return 0;
    m_strName = keyword;
    m_strValue = value;
    return 1;
}

std::string CMiscRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionMisc);
}
