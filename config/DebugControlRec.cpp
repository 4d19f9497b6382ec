/*
 * Keeps one debug group per record and turns its hexadecimal flag word into separate option flags
 * and back. A fixed table gives the groups and the options of each; the record holds an index into
 * it, and an option's place in its group is its bit number. ParseLine splits the word into
 * m_nOptions, GetOption and SetOption work on single entries, and FlagWord joins them again for
 * WriteRecord.
 */
#include "config/DebugControlRec.h"

#include <algorithm>
#include <vector>

#include "config/ConfigSection.h"
#include "config/FieldText.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

namespace {

struct Option {
    const char* keyword;
    const char* description;
};

struct Group {
    const char* keyword;
    const char* title;
    std::vector<Option> options; // bits 0, 1, ... that have a keyword
};

// Order matters here: a group's position is the value of m_nGroup, and an option's position is its
// bit in the file. ZQTR, fourth under PANEL, is bit 3 or 00000008, so new options belong at the
// end of their group. A keyword such as TEST identifies an option only within its group.
const std::vector<Group> kGroups = {
    { "PANEL", "Panel Debug Options",
        {
            { "RWK", "Log RWK Interface Processing Messages" },
            { "RWK2", "Log RWK Interface Processing Messages" },
            { "RWKEXT", "Log RWK EXTENDED Interface Processing Messages" },
            { "ZQTR", "Log ZQTR Panel Processing" },
            { "DLNPANEL", "Log WXN ZQTR Panel Processing" },
            { "DLNAUTO", "Log WXN RT Automation Processing" },
            { "RWK_SERIAL", "Log RWK serial interface data (all versions)" },
            { "FLAREQ", "Log Flareq graphics serial control processing" },
        } },
    { "GENERAL", "General Debug Options",
        {
            { "TAKES", "Log Take Processing" },
            { "MACHINE_CONTROL", "Log Machine Control Processing" },
        } },
    { "TRANS", "Transition Debug Options",
        {
            { "TRANS_STATES", "Log Transition State Changes" },
            { "CLEANSWITCH", "Log actions related to CLEANSWITCH Option" },
        } },
    { "MACHINE", "Machine Debug Options", { { "RELAY_HW", "Log Hardware changes for Relay Controls" } } },
    { "ROUTER", "Router Debug Options",
        {
            { "TEST", "Test case, no effect on operations" },
            { "CLEANSWITCH", "Log actions related to CLEANSWITCH Option" },
        } },
    { "SYSLOG", "System Log Debug Options", { { "TEST", "Test case, no effect on operations" } } },
};

// An index out of range falls back to the first group, PANEL, so callers always get a valid
// reference.
const Group& GroupAt(int index)
{
    return kGroups[index >= 0 && index < CDebugControlRec::kGroupCount ? index : 0];
}

const Option* OptionOf(int group, int i)
{
    const auto& options = GroupAt(group).options;
    if (i < 0 || size_t(i) >= options.size())
        return nullptr;
    return &options[size_t(i)];
}

} // namespace

CDebugControlRec::CDebugControlRec() = default;

// An unknown keyword stays as the name while the group becomes 0, and WriteRecord would then write
// PANEL.
CDebugControlRec::CDebugControlRec(const std::string& groupKeyword)
{
    m_strName = groupKeyword;
    m_nGroup = std::max(GroupOf(groupKeyword), 0);
}

const char* const* CDebugControlRec::DefaultGroupOrder()
{
    static const char* const order[kGroupCount]
        = { "GENERAL", "ROUTER", "PANEL", "MACHINE", "TRANS", "SYSLOG" };
    return order;
}

int CDebugControlRec::GroupOf(const std::string& keyword)
{
    for (int i = 0; i < kGroupCount; ++i)
        if (keyword == kGroups[i].keyword)
            return i;
    return -1;
}

std::string CDebugControlRec::GetGroupTitle() const
{
    return GroupAt(m_nGroup).title;
}

// Returns false past the group's last named option and leaves both outputs unchanged. The flag is
// zero or nonzero, not 0 or 1: after ParseLine a set bit 3 is held as 8.
bool CDebugControlRec::GetOption(int i, std::string& keyword, int& flag) const
{
    const Option* option = OptionOf(m_nGroup, i);
    if (!option)
        return false;
    keyword = option->keyword;
    flag = m_nOptions[i];
    return true;
}

std::string CDebugControlRec::GetOptionDescription(int i) const
{
    const Option* option = OptionOf(m_nGroup, i);
    return option ? option->description : std::string();
}

// Accepts every slot below kOptionCount, including those for which the group names no option.
void CDebugControlRec::SetOption(int i, int flag)
{
    if (i >= 0 && i < kOptionCount)
        m_nOptions[i] = flag;
}

void CDebugControlRec::Assign(const CDebugControlRec& src)
{
    AssignBase(src);
    m_nGroup = src.m_nGroup;
    std::copy(std::begin(src.m_nOptions), std::end(src.m_nOptions), m_nOptions);
}

void CDebugControlRec::SetDefaults()
{
    *this = CDebugControlRec();
}

void CDebugControlRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    for (int32_t& flag : m_nOptions)
        Exchange(ar, flag);
    // The group index is not archived here but found again from the name, so this must follow the
    // base class call.
    if (ar.IsLoading())
        m_nGroup = std::max(GroupOf(m_strName), 0);
}

int CDebugControlRec::ParseLine(std::string_view line, int, int)
{
    std::string groupField;
    std::string wordField;
    // One field is enough, so a line with the group keyword alone is not rejected here.
    if (ScanText(line, "%[^,],%[^\n]\n", &groupField, &wordField) < 1)
        return 0;
    const std::string group = ParseText(groupField, {});
    const std::string word = ParseText(wordField, {});
    const int index = GroupOf(group);
    if (index < 0 || !fieldtext::WithinLimit({ group, word }, fieldtext::kFieldLimit))
        return 0;
    m_strName = group;
    m_nGroup = index;
    // Bits without a named option are kept too, so they survive a read and write. For
    // "GENERAL,00000002", m_nGroup is 1 and m_nOptions[1] is 2, which turns MACHINE_CONTROL on.
    const uint32_t flags = ParseHex(word, 0);
    for (int i = 0; i < kOptionCount; ++i)
        m_nOptions[i] = int32_t(flags & (1u << i));
    return 1;
}

uint32_t CDebugControlRec::FlagWord() const
{
    uint32_t word = 0;
    for (int i = 0; i < kOptionCount; ++i)
        if (m_nOptions[i] != 0)
            word |= 1u << i;
    return word;
}

void CDebugControlRec::WriteRecord(CTextWriter& out)
{
    out.Printf("%-12s,%08X\n", GroupAt(m_nGroup).keyword, unsigned(FlagWord()));
}

std::string CDebugControlRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionDebugControl);
}
