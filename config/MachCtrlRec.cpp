/*
 * Describes how one machine source is driven through ten function slots, each with a relay number,
 * an opto number and a command id. The interface decides what a slot's file column means: a
 * command keyword for kEmc and kMp3, relay and opto numbers otherwise. ParseLine therefore sets
 * the interface before it reads the slots. Points read from a line are claimed through relayclaim
 * and freed there when the source is removed, while the Release methods give points back to the
 * relay table passed to them.
 */
#include "config/MachCtrlRec.h"

#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/FieldText.h"
#include "config/NameChanges.h"
#include "config/RelayClaim.h"
#include "config/RelayTable.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

namespace {

// Bases of the usage ids that GetRelayUsage and GetOptoUsage return; 0 is kept for a point this
// record does not use.
enum { kFirstFunctionId = 131, kTakeRelayId = 290 };

struct Command {
    const char* keyword;
    const char* name;
};

// Command ids 1 to 11; 0 is no command.
const Command kCommands[CMachCtrlRec::kCommandCount] = {
    { "PLAY", "Play" },
    { "STOP", "Stop" },
    { "FFWD", "Fast Forward" },
    { "REWD", "Rewind" },
    { "RDY-ON", "Ready" },
    { "SHTL-FWD", "Shuttle Forward" },
    { "SHTL-REV", "Shuttle Reverse" },
    { "CTL-OVRD", "Manual Control" },
    { "CUE", "Cue" },
    { "JOG-REV", "Jog Reverse" },
    { "JOG-FWD", "Jog Forward" },
};

// Ids are table positions plus one, and records store and archive the id, not the keyword.
// Reordering kCommands or inserting in its middle would change what stored ids mean.
const Command* CommandOf(int id)
{
    return id >= 1 && id <= CMachCtrlRec::kCommandCount ? &kCommands[id - 1] : nullptr;
}

bool IsSlot(int i)
{
    return i >= 0 && i < CMachCtrlRec::kSlotCount;
}

} // namespace

// Slot i starts with command i + 1, so slot 0 is Play and slot 9 is Jog Reverse; Jog Forward, id
// 11, is preset nowhere. IsNonDefault compares against this same pattern, so the two must change
// together.
CMachCtrlRec::CMachCtrlRec()
{
    for (int i = 0; i < kSlotCount; ++i)
        m_nCommands[i] = i + 1;
}

CMachCtrlRec::CMachCtrlRec(const std::string& longName, const std::string& shortName)
    : CMachCtrlRec()
{
    m_strName = longName;
    m_strShortName = shortName;
}

std::string CMachCtrlRec::GetMachineTypeText() const
{
    switch (m_nMachineType) {
    case kVtr:
        return "VTR";
    case kTakeRelay:
        return "TAKE_RLY";
    case kAudioOnly:
        return "AUD_ONLY";
    default:
        return {};
    }
}

void CMachCtrlRec::SetMachineTypeText(const std::string& text)
{
    // Unknown or empty text falls back to kVtr, so a line is not refused for its machine type.
    m_nMachineType = text == "TAKE_RLY" ? kTakeRelay : text == "AUD_ONLY" ? kAudioOnly : kVtr;
}

std::string CMachCtrlRec::GetInterfaceName() const
{
    return m_nInterface == kEmc ? "Ethernet" : "Relay";
}

void CMachCtrlRec::SetInterfaceText(const std::string& text)
{
    // Display name and file keywords are both taken, in exact case. SERIAL shares kEmc, so a line
    // read with it is written back as EMC.
    if (text == "Ethernet" || text == "EMC" || text == "SERIAL")
        m_nInterface = kEmc;
    else if (text == "MP3")
        m_nInterface = kMp3;
    else
        m_nInterface = kRelay;
}

std::string CMachCtrlRec::InterfaceKeyword() const
{
    return m_nInterface == kEmc ? "EMC" : m_nInterface == kMp3 ? "MP3" : "RELAY";
}

std::string CMachCtrlRec::GetCommandName(int i) const
{
    const Command* c = IsSlot(i) ? CommandOf(m_nCommands[i]) : nullptr;
    return c ? c->name : "";
}

std::string CMachCtrlRec::GetCommandText(int i) const
{
    const Command* c = IsSlot(i) ? CommandOf(m_nCommands[i]) : nullptr;
    return c ? c->keyword : "";
}

void CMachCtrlRec::SetCommandText(int i, const std::string& text)
{
    if (!IsSlot(i))
        return;
    // Cleared first, so a text that matches no entry leaves the slot without a command instead of
    // keeping the old one.
    m_nCommands[i] = 0;
    for (int id = 1; id <= kCommandCount; ++id)
        if (text == kCommands[id - 1].keyword || text == kCommands[id - 1].name)
            m_nCommands[i] = id;
}

std::string CMachCtrlRec::GetRelayText(int i) const
{
    return IsSlot(i) ? fieldtext::NumberOrEmpty(m_slots[i].relay) : std::string();
}

std::string CMachCtrlRec::GetOptoText(int i) const
{
    return IsSlot(i) ? fieldtext::NumberOrEmpty(m_slots[i].opto) : std::string();
}

void CMachCtrlRec::SetRelayText(int i, const std::string& text)
{
    // Only the stored number changes: nothing is claimed or freed here, unlike when a line is
    // read.
    if (IsSlot(i))
        m_slots[i].relay = fieldtext::LeadingNumber(text, -1);
}

void CMachCtrlRec::SetOptoText(int i, const std::string& text)
{
    if (IsSlot(i))
        m_slots[i].opto = fieldtext::LeadingNumber(text, -1);
}

// Relay 12 with opto 3 gives "12:3", relay 12 alone "12", and opto 3 alone "  :3". The colon stays
// in the last form because ReadSlotColumn would otherwise take the 3 for a relay.
std::string CMachCtrlRec::GetRelayOptoText(int i) const
{
    if (!IsSlot(i))
        return {};
    const Slot& s = m_slots[i];
    if (s.relay != -1 && s.opto != -1)
        return ascii::Format("%d:%d", s.relay, s.opto);
    if (s.relay != -1)
        return ascii::Format("%d", s.relay);
    if (s.opto != -1)
        return ascii::Format("  :%d", s.opto);
    return {};
}

// The first slot holding the relay decides: slot 2 gives 131 + 2 + 1 = 134, but on a take-relay
// machine any slot gives 290. The number must not be -1, which marks an empty slot and would match
// one.
int CMachCtrlRec::GetRelayUsage(int number) const
{
    for (int i = 0; i < kSlotCount; ++i)
        if (m_slots[i].relay == number)
            return m_nMachineType == kTakeRelay ? kTakeRelayId : kFirstFunctionId + i + 1;
    return 0;
}

int CMachCtrlRec::GetOptoUsage(int number) const
{
    for (int i = 0; i < kSlotCount; ++i)
        if (m_slots[i].opto == number)
            return kFirstFunctionId + i + 1;
    return 0;
}

void CMachCtrlRec::ReleaseRelay(int number, CRelayTable& table)
{
    // Stops at the first match, so if two slots held the same relay, the second would keep its
    // number.
    for (Slot& s : m_slots) {
        if (s.relay == number) {
            s.relay = -1;
            table.FreeRelay(number);
            return;
        }
    }
}

void CMachCtrlRec::ReleaseOpto(int number, CRelayTable& table)
{
    for (Slot& s : m_slots) {
        if (s.opto == number) {
            s.opto = -1;
            table.FreeOpto(number);
            return;
        }
    }
}

void CMachCtrlRec::ReleaseRelays(CRelayTable& table)
{
    for (Slot& s : m_slots) {
        for (int32_t* point : { &s.relay, &s.opto }) {
            if (*point != -1)
                table.FreeRelay(*point);
            *point = -1;
        }
    }
}

bool CMachCtrlRec::IsNonDefault() const
{
    // Video and audio-only machines both count as plain, so choosing between them does not make
    // the record assigned. The long and short names are not looked at either.
    const bool plainMachine = m_nMachineType == kVtr || m_nMachineType == kAudioOnly;
    if (!plainMachine || m_nInterface != kRelay || m_nControlPort != -1 || m_nProtocol != -1
        || m_nPrerollSeconds != 0 || m_nPrerollFields != 0)
        return true;
    for (int i = 0; i < kSlotCount; ++i)
        if (m_slots[i].relay != -1 || m_slots[i].opto != -1 || m_nCommands[i] != i + 1)
            return true;
    return false;
}

void CMachCtrlRec::Assign(const CMachCtrlRec& src)
{
    AssignBase(src);
    m_strShortName = src.m_strShortName;
    m_nMachineType = src.m_nMachineType;
    m_nInterface = src.m_nInterface;
    m_nControlPort = src.m_nControlPort;
    m_nProtocol = src.m_nProtocol;
    m_nPrerollSeconds = src.m_nPrerollSeconds;
    m_nPrerollFields = src.m_nPrerollFields;
    std::copy(std::begin(src.m_slots), std::end(src.m_slots), m_slots);
    std::copy(std::begin(src.m_nCommands), std::end(src.m_nCommands), m_nCommands);
}

void CMachCtrlRec::SetDefaults()
{
    *this = CMachCtrlRec();
}

void CMachCtrlRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strShortName);
    for (int32_t* field : { &m_nMachineType, &m_nInterface, &m_nControlPort, &m_nProtocol, &m_nPrerollSeconds,
             &m_nPrerollFields })
        Exchange(ar, *field);
    // Each slot goes through the archive as relay, opto, command. This order is the archive's
    // layout, so changing it would make existing archives load into the wrong fields.
    for (int i = 0; i < kSlotCount; ++i) {
        Exchange(ar, m_slots[i].relay);
        Exchange(ar, m_slots[i].opto);
        Exchange(ar, m_nCommands[i]);
    }
}

int CMachCtrlRec::ParseLine(std::string_view line, int, int)
{
    std::string name, shortName, type, interface;
    std::string slot[kSlotCount];
    int seconds = 0;
    int fields = 0;
    // The two starred columns are skipped and not counted, so a full line gives 4 texts, 2 preroll
    // numbers and 10 slots, 16 in all. A line with fewer is refused before any member changes.
    const int n = ScanText(line,
        "%8[^,],%4[^,],%8[^,],%8[^,],%*8[^,],%*8[^,], %4d : %4d "
        ",%8[^,],%8[^,],%8[^,],%8[^,],%8[^,],%8[^,],%8[^,],"
        "%8[^,],%8[^,],%8[^,] \n",
        &name, &shortName, &type, &interface, &seconds, &fields, &slot[0], &slot[1], &slot[2], &slot[3],
        &slot[4], &slot[5], &slot[6], &slot[7], &slot[8], &slot[9]);
    if (n != 16)
        return 0;
    m_strName = ParseText(name, {});
    m_strShortName = ParseText(shortName, {});
    SetMachineTypeText(ParseText(type, {}));
    SetInterfaceText(ParseText(interface, {}));
    m_nPrerollSeconds = seconds;
    m_nPrerollFields = fields;
    for (int i = 0; i < kSlotCount; ++i)
        ReadSlotColumn(i, ParseText(slot[i], {}));
    return 1;
}

void CMachCtrlRec::ReadSlotColumn(int i, const std::string& column)
{
    // An empty column clears the command here, whereas for the relay interface it leaves the slot
    // as it was.
    if (UsesCommands()) {
        SetCommandText(i, column);
        return;
    }
    if (column.empty())
        return;
    // A relay part and an optional opto part around a colon; either part may be empty.
    const size_t colon = column.find(':');
    // "12:3" gives relay 12 and opto 3, "12" gives relay 12 and no opto, and ":3" gives no relay
    // and opto 3. Without a colon, substr takes the whole column.
    const int relay = fieldtext::LeadingNumber(column.substr(0, colon), -1);
    const int opto = colon == std::string::npos ? -1 : fieldtext::LeadingNumber(column.substr(colon + 1), -1);
    if (relay != -1)
        m_slots[i].relay = relayclaim::Relay(relay);
    // The slot keeps what the claim returns, not the number in the text; an opto part of 0 counts
    // as none.
    if (opto > 0)
        m_slots[i].opto = relayclaim::Opto(opto);
}

// Picks the column by the same test as ReadSlotColumn, so what is written is read back in the same
// sense.
std::string CMachCtrlRec::SlotColumn(int i) const
{
    return UsesCommands() ? GetCommandText(i) : GetRelayOptoText(i);
}

void CMachCtrlRec::WriteRecord(CTextWriter& out)
{
    const std::string preroll = ascii::Format("%02d:%02d", m_nPrerollSeconds, m_nPrerollFields);
    std::string slots[kSlotCount];
    for (int i = 0; i < kSlotCount; ++i)
        slots[i] = SlotColumn(i);
    // The two runs of eight blanks fill the columns ParseLine skips; they must stay, or the later
    // columns would shift. Preroll 5 and 10 is written as "05:10".
    out.Printf(
        "%-8s,%-4s,%-8s,%-8s,        ,        ,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s,%-8s\n",
        m_strName.c_str(), m_strShortName.c_str(), GetMachineTypeText().c_str(), InterfaceKeyword().c_str(),
        preroll.c_str(), slots[0].c_str(), slots[1].c_str(), slots[2].c_str(), slots[3].c_str(),
        slots[4].c_str(), slots[5].c_str(), slots[6].c_str(), slots[7].c_str(), slots[8].c_str(),
        slots[9].c_str());
}

std::string CMachCtrlRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionMachCtrl);
}

bool CMachCtrlRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    if (namechanges::Apply(changes, { &m_strName }, &m_strShortName, namechanges::OnRemoved::RemoveRecord))
        return true;
    // Reached only when the record is to be removed. With a command interface, reading claimed no
    // points, so there are none to give back.
    if (!UsesCommands()) {
        for (const Slot& s : m_slots) {
            relayclaim::Free(s.relay);
            relayclaim::Free(s.opto);
        }
    }
    return false;
}
