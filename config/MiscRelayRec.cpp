/*
 * Keeps a relay number and an action, with -1 meaning unset for both, and converts them to and
 * from their text columns. ReleaseRelay and ReleaseRelays also free the relay in the table, while
 * SetRelayText, Assign and SetDefaults change the number without touching the table, so a caller
 * must settle the old relay's entry itself.
 */
#include "config/MiscRelayRec.h"

#include <array>

#include "config/ConfigSection.h"
#include "config/FieldScan.h"
#include "config/FieldText.h"
#include "config/RelayClaim.h"
#include "config/RelayTable.h"
#include "config/TextWriter.h"

namespace {

enum { kMiscRelayId = 242 };

} // namespace

CMiscRelayRec::CMiscRelayRec(const std::string& name, int relay, const std::string& action)
    : m_nRelay(relay)
    , m_nAction(fieldtext::RelayActionOf(action))
{
    m_strName = name;
}

std::string CMiscRelayRec::GetRelayText() const
{
    return fieldtext::NumberOrEmpty(m_nRelay);
}

void CMiscRelayRec::SetRelayText(const std::string& text)
{
    m_nRelay = fieldtext::LeadingNumber(text, -1);
}

std::string CMiscRelayRec::GetTypeText() const
{
    return fieldtext::RelayActionText(m_nAction);
}

void CMiscRelayRec::SetTypeText(const std::string& text)
{
    m_nAction = fieldtext::RelayActionOf(text);
}

int CMiscRelayRec::GetRelayUsage(int number) const
{
    // A non-zero answer identifies this kind of user. Ask only for real relay numbers, since -1
    // would match a record whose relay is unset.
    return m_nRelay == number ? kMiscRelayId : 0;
}

void CMiscRelayRec::ReleaseRelay(int number, CRelayTable& table)
{
    // A record that drives another relay must leave the table alone, or it would free a relay it
    // does not hold. The action is kept, so IsAssigned can still be true afterwards.
    if (m_nRelay != number)
        return;
    m_nRelay = -1;
    table.FreeRelay(number);
}

bool CMiscRelayRec::IsAssigned() const
{
    return m_nRelay != -1 || m_nAction != -1;
}

void CMiscRelayRec::ReleaseRelays(CRelayTable& table)
{
    // An unset relay has no table entry to free, so -1 is not passed on.
    if (m_nRelay != -1)
        table.FreeRelay(m_nRelay);
    m_nRelay = -1;
}

void CMiscRelayRec::Assign(const CMiscRelayRec& src)
{
    AssignBase(src);
    m_nRelay = src.m_nRelay;
    m_nAction = src.m_nAction;
}

void CMiscRelayRec::SetDefaults()
{
    *this = CMiscRelayRec();
}

void CMiscRelayRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_nRelay);
    Exchange(ar, m_nAction);
}

int CMiscRelayRec::ParseLine(std::string_view line, int, int)
{
    // A line that starts with a comma has an empty name: it is read again without that column.
    static const CScanFormat format("%8[^,],%8[^,],%8[^,],%*8[^,],%*8[^,], \n");
    static const CScanFormat emptyName("        ,%8[^,],%8[^,],%*8[^,],%*8[^,], \n");
    fieldscan::CFields<3> f;
    if (!f.ScanAll(line, format, &emptyName))
        return 0;
    m_strName = ParseText(f[0], {});
    m_nRelay = relayclaim::RelayColumn(ParseText(f[1], {}));
    SetTypeText(ParseText(f[2], {}));
    return 1;
}

void CMiscRelayRec::WriteRecord(CTextWriter& out)
{
    // The last three columns carry no data and are written as eight blanks each.
    out.Printf("%-8s,%-8s,%-8s,        ,        ,        \n", m_strName.c_str(), GetRelayText().c_str(),
        GetTypeText().c_str());
}

std::string CMiscRelayRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionMiscRelay);
}
