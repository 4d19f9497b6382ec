/*
 * Keeps a name with a program and a preset relay, each paired with an action, and converts them to
 * and from one line of comma-separated columns. In all four numbers -1 stands for unset. ParseLine
 * and WriteRecord use the same action conversions as the text setters and getters, so an action
 * reads alike in both places. Relay numbers are also tracked outside the record: the release
 * methods tell the CRelayTable they are given, while parsing and reference updates go through
 * relayclaim. The plain relay setters change only the field.
 */
#include "config/DeviceTallyRec.h"

#include "config/ConfigSection.h"
#include "config/FieldText.h"
#include "config/NameChanges.h"
#include "config/RelayClaim.h"
#include "config/RelayTable.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

namespace {

enum { kPgmTallyId = 130, kPstTallyId = 131 };

} // namespace

CDeviceTallyRec::CDeviceTallyRec(const std::string& name, int pgmRelay, const std::string& pgmAction,
    int pstRelay, const std::string& pstAction)
    : m_nPgmRelay(pgmRelay)
    , m_nPgmAction(fieldtext::RelayActionOf(pgmAction))
    , m_nPstRelay(pstRelay)
    , m_nPstAction(fieldtext::RelayActionOf(pstAction))
{
    m_strName = name;
}

std::string CDeviceTallyRec::GetPgmRelayText() const
{
    return fieldtext::NumberOrEmpty(m_nPgmRelay);
}

std::string CDeviceTallyRec::GetPstRelayText() const
{
    return fieldtext::NumberOrEmpty(m_nPstRelay);
}

void CDeviceTallyRec::SetPgmRelayText(const std::string& text)
{
    // The -1 passed as fallback is the unset value, so a text without a leading number clears the
    // relay.
    m_nPgmRelay = fieldtext::LeadingNumber(text, -1);
}

void CDeviceTallyRec::SetPstRelayText(const std::string& text)
{
    m_nPstRelay = fieldtext::LeadingNumber(text, -1);
}

std::string CDeviceTallyRec::GetPgmTypeText() const
{
    return fieldtext::RelayActionText(m_nPgmAction);
}

std::string CDeviceTallyRec::GetPstTypeText() const
{
    return fieldtext::RelayActionText(m_nPstAction);
}

void CDeviceTallyRec::SetPgmTypeText(const std::string& text)
{
    m_nPgmAction = fieldtext::RelayActionOf(text);
}

void CDeviceTallyRec::SetPstTypeText(const std::string& text)
{
    m_nPstAction = fieldtext::RelayActionOf(text);
}

int CDeviceTallyRec::GetRelayUsage(int number) const
{
    // The program relay is tested first, so a relay used for both tallies reports 130 only. Pass a
    // real relay number, since -1 would match an unset field.
    if (m_nPgmRelay == number)
        return kPgmTallyId;
    if (m_nPstRelay == number)
        return kPstTallyId;
    return 0;
}

void CDeviceTallyRec::ReleaseRelay(int number, CRelayTable& table)
{
    // Looping over pointers lets one body change both members. The loop doesn't stop at the first
    // match, because the same number may stand in both fields and neither may keep a freed relay.
    for (int32_t* relay : { &m_nPgmRelay, &m_nPstRelay }) {
        if (*relay == number) {
            *relay = -1;
            table.FreeRelay(number);
        }
    }
}

bool CDeviceTallyRec::IsAssigned() const
{
    return m_nPgmRelay != -1 || m_nPstRelay != -1 || m_nPgmAction != -1 || m_nPstAction != -1;
}

void CDeviceTallyRec::ReleaseRelays(CRelayTable& table)
{
    // The number is handed to the table before the field is overwritten with -1. The actions stay,
    // so IsAssigned can still be true afterwards.
    for (int32_t* relay : { &m_nPgmRelay, &m_nPstRelay }) {
        if (*relay != -1)
            table.FreeRelay(*relay);
        *relay = -1;
    }
}

void CDeviceTallyRec::Assign(const CDeviceTallyRec& src)
{
    AssignBase(src);
    m_nPgmRelay = src.m_nPgmRelay;
    m_nPgmAction = src.m_nPgmAction;
    m_nPstRelay = src.m_nPstRelay;
    m_nPstAction = src.m_nPstAction;
}

void CDeviceTallyRec::SetDefaults()
{
    *this = CDeviceTallyRec();
}

void CDeviceTallyRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    // This order differs from the order of declaration. All four are plain 32-bit numbers, so a
    // changed order would load old archives without an error but with values in the wrong fields.
    for (int32_t* field : { &m_nPgmRelay, &m_nPstRelay, &m_nPgmAction, &m_nPstAction })
        Exchange(ar, *field);
}

int CDeviceTallyRec::ParseLine(std::string_view line, int, int)
{
    std::string f[5];
    // All five columns must convert before any member is touched, so a rejected line leaves the
    // record as it was.
    if (ScanText(line, "%8[^,],%8[^,],%8[^,],%8[^,],%8[^,], \n", &f[0], &f[1], &f[2], &f[3], &f[4]) != 5)
        return 0;
    m_strName = ParseText(f[0], {});
    // Relay columns go through relayclaim instead of SetPgmRelayText; UpdateReferences calls
    // relayclaim::Free for the same fields when the record goes.
    m_nPgmRelay = relayclaim::RelayColumn(ParseText(f[1], {}));
    SetPgmTypeText(ParseText(f[2], {}));
    m_nPstRelay = relayclaim::RelayColumn(ParseText(f[3], {}));
    SetPstTypeText(ParseText(f[4], {}));
    return 1;
}

void CDeviceTallyRec::WriteRecord(CTextWriter& out)
{
    // The widths match the eight characters that ParseLine accepts per column. They pad but don't
    // cut, so a longer name would shift the columns after it.
    out.Printf("%-8s,%-8s,%-8s,%-8s,%-8s,        \n", m_strName.c_str(), GetPgmRelayText().c_str(),
        GetPgmTypeText().c_str(), GetPstRelayText().c_str(), GetPstTypeText().c_str());
}

std::string CDeviceTallyRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionDeviceTally);
}

bool CDeviceTallyRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    // Apply gets a pointer to the name so that it can rewrite it in place. A true result keeps the
    // record; otherwise both relays are freed before false reports the removal.
    if (namechanges::Apply(changes, { &m_strName }, nullptr, namechanges::OnRemoved::RemoveRecord))
        return true;
    relayclaim::Free(m_nPgmRelay);
    relayclaim::Free(m_nPstRelay);
    return false;
}
