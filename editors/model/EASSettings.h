#pragma once

#include <optional>
#include <string>

class CSerialPortTable;
class CSystemConfigFile;
class CSystemConfigTable;

// What the EAS Configuration dialog shows and stores: the EAS keywords of the miscellaneous
// section, the two EAS display records and how the master control receives alerts (the
// "EAS_STD" and "EAS_NET" serial device records with the settings of the EAS port). Every
// value travels as the text its control shows; the mapping tables between the stored values
// and those texts are here.
namespace eas {

// The nine miscellaneous keywords the dialog edits.
enum MiscField : int {
    kMode, // "EAS_OPERATION_MODE"
    kAudioMacro, // "EAS_AUTOMATIC_ACTION"
    kLiveAudioMacro, // "EAS_LIVE_AUDIO_MACRO_NUMBER"
    kDisplayMin, // "EAS_DISPLAY_TIME_MIN"
    kAutoForward, // "EAS_FORWARD_TIMEOUT"
    kSageWait, // "EAS_SAGE_AUDIO_WAIT_MAX"
    kGpiNumber, // "EAS_HOLDOFF_RELAY_NUMBER"
    kHoldoffMode, // "EAS_HOLDOFF_RELAY_MODE"
    kIterations, // "EAS_CRAWL_ITERATION_COUNT"
    kMiscFieldCount,
};
const char* MiscKeyword(int field);

// The text the field's control shows for a stored value, and the value stored for a text.
std::string ShownValue(int field, const std::string& value);
std::string StoredValue(int field, const std::string& text);

// The control text of the field in misc; none when no record bears the keyword (the control
// then shows nothing and OK stores nothing).
std::optional<std::string> ShowMisc(const CSystemConfigTable& misc, int field);
// Stores a control's text through the record's own setter; nothing when the keyword is missing.
void StoreMisc(CSystemConfigTable& misc, int field, const std::string& text);

// The crawl and notify groups.
struct CrawlTexts {
    std::string location; // "Top" / "Bottom"
    std::string speed; // "Slow" / "Medium" / "Fast"
    std::string foreground;
    std::string background;
};
struct NotifyTexts {
    std::string active; // "Yes" / "No"
    std::string foreground;
    std::string background;
    std::string blink;
};
constexpr const char* kCrawlName = "EAS_CRAWL";
constexpr const char* kNotifyName = "EAS_NOTIFY";
std::optional<CrawlTexts> ShowCrawl(const CSystemConfigTable& displays);
std::optional<NotifyTexts> ShowNotify(const CSystemConfigTable& displays);
// Store into the record, adding a default one first when it is missing. A colour name that is
// not in the list leaves the colour as it was.
void StoreCrawl(CSystemConfigTable& displays, const CrawlTexts& texts);
void StoreNotify(CSystemConfigTable& displays, const NotifyTexts& texts);

// How the master control receives alerts.
enum Mode : int { kDisabled = 0, kNetwork = 1, kSerial = 2 };
constexpr const char* kSerialDevice = "EAS_STD";
constexpr const char* kNetworkDevice = "EAS_NET";

struct SerialTexts {
    std::string port; // "1" to "4"
    std::string baud;
    std::string charLength;
    std::string parity; // "Odd" / "Even" / "None"
    std::string stopBits;
    std::string xonXoff; // "Yes" / "No"
    std::string rtsCts;
};
struct Serial {
    int mode = kDisabled;
    int portIndex = -1; // the port "EAS_STD" holds; -1 none
    SerialTexts texts; // the EAS port's settings, or the defaults
};
// The mode the device records give and the settings of the EAS port.
Serial ShowSerial(const CSystemConfigTable& devices, const CSerialPortTable& ports);
// On OK: the port held when the dialog opened is freed first, then the records follow the mode.
// In serial mode the port the text names is taken for "EAS_STD" with the settings, when it is a
// local port that is free; any other port leaves "EAS_STD" without one. A device record that
// goes away gives back a port it holds.
void StoreSerial(CSystemConfigTable& devices, CSerialPortTable& ports, int openedPortIndex, int mode,
    const SerialTexts& texts);

} // namespace eas
