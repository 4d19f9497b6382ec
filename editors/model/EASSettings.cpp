/*
 * Translates EAS settings between stored records and the texts that dialog controls show. The Show
 * functions read a table and return texts, the Store functions take the texts back into it. The
 * miscellaneous settings are addressed by a field number that selects both a keyword and a
 * conversion. The serial device spans two tables: its record holds a port index while the port
 * table holds the owner and line settings, so StoreSerial has to change both together.
 */
#include "editors/model/EASSettings.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/EASDisplayConfigRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/MiscRec.h"
#include "config/SerialPortTable.h"
#include "config/SystemConfigTable.h"
#include "editors/model/PortClaims.h"

namespace eas {

namespace {

    // A stored value and the text its control shows for it.
    struct Pair {
        const char* stored;
        const char* shown;
    };

    constexpr Pair kModes[] = { { "AUTO", "Auto" }, { "MANUAL", "Manual" }, { "OFF", "Off" } };
    constexpr Pair kHoldoffModes[]
        = { { "ACTIVE_CLOSED", "Active Closed" }, { "ACTIVE_OPEN", "Active Open" } };

    // The text paired with text on the other side; fallback (null: text itself) when none is.
    template <size_t N>
    std::string Map(const Pair (&pairs)[N], const std::string& text, bool toShown, const char* fallback)
    {
        // Stored "AUTO" shows as "Auto", and "Auto" is stored as "AUTO". With a null fallback a
        // text that is not in the table passes through unchanged.
        for (const Pair& p : pairs) {
            if (text == (toShown ? p.stored : p.shown))
                return toShown ? p.shown : p.stored;
        }
        return fallback ? fallback : text;
    }

    // Indexed by field number, so the order must follow the field constants.
    const char* const kKeywords[kMiscFieldCount] = {
        "EAS_OPERATION_MODE",
        "EAS_AUTOMATIC_ACTION",
        "EAS_LIVE_AUDIO_MACRO_NUMBER",
        "EAS_DISPLAY_TIME_MIN",
        "EAS_FORWARD_TIMEOUT",
        "EAS_SAGE_AUDIO_WAIT_MAX",
        "EAS_HOLDOFF_RELAY_NUMBER",
        "EAS_HOLDOFF_RELAY_MODE",
        "EAS_CRAWL_ITERATION_COUNT",
    };

    // The leading integer of a typed or stored text, 0 when it has none. A number beyond the
    // integers stays beyond every port, rate and count (it is held at the nearest end), rather
    // than turning into the small number that its low 32 bits happen to make.
    int IntegerOf(const std::string& text)
    {
        return ascii::AtoI(text);
    }

    CMiscRec* FindMisc(const CSystemConfigTable& misc, int field)
    {
        const char* keyword = MiscKeyword(field);
        return keyword ? misc.FindByNameAs<CMiscRec>(keyword) : nullptr;
    }

    CEASDisplayConfigRec* FindOrAddDisplay(CSystemConfigTable& displays, const char* name)
    {
        if (auto* found = displays.FindByNameAs<CEASDisplayConfigRec>(name))
            return found;
        // The returned pointer is to the record inside the table, so setters called on it change
        // the table and not this local.
        CEASDisplayConfigRec added;
        added.SetName(name);
        return displays.GetAtAs<CEASDisplayConfigRec>(displays.Add(added));
    }

    const char* YesNo(int flag)
    {
        return flag != 0 ? "Yes" : "No";
    }

    void RemoveDevices(CSystemConfigTable& devices, CSerialPortTable& ports, const char* device)
    {
        // Ports are released before the records go, because the port index is read from the
        // record.
        for (int i = 0; i < devices.GetSize(); ++i) {
            const auto* record = devices.GetAtAs<CMachCtrlSerialPortRec>(i);
            if (record && record->GetName() == device)
                ReleaseOwnedPort(ports, record->GetPortIndex(), device);
        }
        devices.RemoveByName(device, true);
    }

    // The local port the text names when it is free; -1 for any other.
    int FreeLocalPort(const CSerialPortTable& ports, const std::string& text)
    {
        // Texts count ports from 1, the table from 0: "3" gives index 2 when that port is free. A
        // text without a number reads as 0 and is refused.
        const int number = IntegerOf(text);
        if (number < 1 || number > CSerialPortTable::kLocalPortCount || ports.IsInUse(number - 1) != 0)
            return -1;
        return number - 1;
    }

    std::string ParityKeyword(const std::string& text)
    {
        if (text == "Odd")
            return "ODD";
        if (text == "Even")
            return "EVEN";
        return "NONE";
    }

    void TakePort(CSerialPortTable& ports, int index, const SerialTexts& texts)
    {
        ports.SetInUse(index, true);
        ports.SetOwner(index, kSerialDevice);
        ports.SetBaud(index, IntegerOf(texts.baud));
        ports.SetCharLength(index, IntegerOf(texts.charLength));
        ports.SetParity(index, ParityKeyword(texts.parity));
        ports.SetStopBits(index, IntegerOf(texts.stopBits));
        ports.SetXonXoff(index, texts.xonXoff == "Yes" ? 1 : 0);
        ports.SetRtsCts(index, texts.rtsCts == "Yes" ? 1 : 0);
    }

} // namespace

const char* MiscKeyword(int field)
{
    return field >= 0 && field < kMiscFieldCount ? kKeywords[field] : nullptr;
}

std::string ShownValue(int field, const std::string& value)
{
    switch (field) {
    case kMode:
        return Map(kModes, value, true, nullptr);
    case kAudioMacro:
    case kLiveAudioMacro:
        // Rewrites the value as a plain number: "007" shows as "7" and an empty text as "0".
        return ascii::Format("%d", IntegerOf(value));
    case kHoldoffMode:
        return Map(kHoldoffModes, value, true, "None");
    case kIterations: {
        const int count = IntegerOf(value);
        // A count from 1 to 999 is shown as stored; 0, 1000 or a text without a number shows as
        // empty.
        return count >= 1 && count <= 999 ? value : std::string();
    }
    default:
        return value;
    }
}

std::string StoredValue(int field, const std::string& text)
{
    switch (field) {
    case kMode:
        return Map(kModes, text, false, nullptr);
    case kHoldoffMode:
        return Map(kHoldoffModes, text, false, "NONE");
    case kIterations:
        // Strips leading blanks. For a text of blanks only, the search yields npos, which min cuts
        // to the length, so substr returns an empty string instead of throwing.
        return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
    default:
        return text;
    }
}

std::optional<std::string> ShowMisc(const CSystemConfigTable& misc, int field)
{
    const CMiscRec* record = FindMisc(misc, field);
    if (!record)
        return std::nullopt;
    return ShownValue(field, record->GetDisplayValue());
}

void StoreMisc(CSystemConfigTable& misc, int field, const std::string& text)
{
    // Unlike the crawl and notify settings, a missing record is not added; the text is then
    // dropped.
    if (CMiscRec* record = FindMisc(misc, field))
        record->SetValue(StoredValue(field, text));
}

std::optional<CrawlTexts> ShowCrawl(const CSystemConfigTable& displays)
{
    const auto* crawl = displays.FindByNameAs<CEASDisplayConfigRec>(kCrawlName);
    if (!crawl)
        return std::nullopt;
    const int speed = crawl->GetSpeed();
    // Any line but 1 shows as Bottom, and a speed other than 1 or 2 shows as Fast.
    return CrawlTexts { crawl->GetLine() == 1 ? "Top" : "Bottom",
        speed == 1       ? "Slow"
            : speed == 2 ? "Medium"
                         : "Fast",
        crawl->GetFgColorName(), crawl->GetBgColorName() };
}

std::optional<NotifyTexts> ShowNotify(const CSystemConfigTable& displays)
{
    const auto* notify = displays.FindByNameAs<CEASDisplayConfigRec>(kNotifyName);
    if (!notify)
        return std::nullopt;
    return NotifyTexts { YesNo(notify->GetActive()), notify->GetFgColorName(), notify->GetBgColorName(),
        YesNo(notify->GetBlink()) };
}

void StoreCrawl(CSystemConfigTable& displays, const CrawlTexts& texts)
{
    CEASDisplayConfigRec* crawl = FindOrAddDisplay(displays, kCrawlName);
    crawl->SetLine(texts.location == "Bottom" ? 8 : 1);
    crawl->SetSpeed(texts.speed == "Medium" ? 2 : texts.speed == "Fast" ? 3 : 1);
    crawl->SetFgColorName(texts.foreground);
    crawl->SetBgColorName(texts.background);
}

void StoreNotify(CSystemConfigTable& displays, const NotifyTexts& texts)
{
    CEASDisplayConfigRec* notify = FindOrAddDisplay(displays, kNotifyName);
    notify->SetActive(texts.active == "Yes" ? 1 : 0);
    notify->SetFgColorName(texts.foreground);
    notify->SetBgColorName(texts.background);
    notify->SetBlink(texts.blink == "Yes" ? 1 : 0);
}

Serial ShowSerial(const CSystemConfigTable& devices, const CSerialPortTable& ports)
{
    Serial serial;
    const auto* device = devices.FindByNameAs<CMachCtrlSerialPortRec>(kSerialDevice);
    if (!device) {
        // A serial record takes precedence: the network device is looked for just when there is
        // none. The texts are then starting values for the controls, with no port chosen.
        serial.mode = devices.FindByName(kNetworkDevice) ? kNetwork : kDisabled;
        serial.texts = { "", "38400", "8", "None", "1", "No", "No" };
        return serial;
    }
    const int i = device->GetPortIndex();
    serial.mode = kSerial;
    serial.portIndex = i;
    serial.texts = { ascii::Format("%d", i + 1), ports.GetBaudText(i), ports.GetCharLengthText(i),
        ports.GetParityText(i), ports.GetStopBitsText(i), ports.GetXonXoffText(i), ports.GetRtsCtsText(i) };
    return serial;
}

void StoreSerial(CSystemConfigTable& devices, CSerialPortTable& ports, int openedPortIndex, int mode,
    const SerialTexts& texts)
{
    // Freed before anything else so that keeping the same port works: FreeLocalPort would
    // otherwise find it in use and the record would end with -1. The index must be the port the
    // device held when opened, as the old index in the record is overwritten below without a
    // release.
    ReleaseOwnedPort(ports, openedPortIndex, kSerialDevice);
    if (mode == kSerial) {
        RemoveDevices(devices, ports, kNetworkDevice);
        auto* record = devices.FindByNameAs<CMachCtrlSerialPortRec>(kSerialDevice);
        if (!record)
            record = devices.GetAtAs<CMachCtrlSerialPortRec>(
                devices.Add(CMachCtrlSerialPortRec(kSerialDevice, -1)));
        // A port that is out of range or in use gives -1; the record then holds no port and no
        // line settings are written.
        const int index = FreeLocalPort(ports, texts.port);
        record->SetPortIndex(index);
        if (index != -1)
            TakePort(ports, index, texts);
    } else if (mode == kNetwork) {
        RemoveDevices(devices, ports, kSerialDevice);
        // The network record takes no serial port, hence -1; an existing one is kept as it is.
        if (!devices.FindByName(kNetworkDevice))
            devices.Add(CMachCtrlSerialPortRec(kNetworkDevice, -1));
    } else {
        RemoveDevices(devices, ports, kNetworkDevice);
        RemoveDevices(devices, ports, kSerialDevice);
    }
}

} // namespace eas
