/*
 * Keeps the router destination of each switcher output per level and supplies the standard
 * outputs. Those are built once from the string table and copied into a table that lacks them,
 * while UpdateReferences holds the stored destinations against the router database.
 */
#include "config/RouterPrimaryOutputRec.h"

#include <vector>

#include "config/ConfigSection.h"
#include "config/ConfigTable.h"
#include "config/PhysDstRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterLevelCheck.h"
#include "res/StringTable.h"

namespace {

// The standard outputs' long and short names are consecutive pairs of texts in the string table.
const int kDefaultOutputCount = 13;

// The standard outputs as records, built once: every table that lacks one takes a copy.
const std::vector<CRouterPrimaryOutputRec>& DefaultOutputs()
{
    // The first call reads the names, so the string table must be ready by then; later calls
    // return the same records.
    static const std::vector<CRouterPrimaryOutputRec> outputs = [] {
        std::vector<CRouterPrimaryOutputRec> records;
        records.reserve(kDefaultOutputCount);
        // Output i takes the texts at offsets 2i and 2i + 1: i = 2 reads offset 4 for the name and
        // 5 for the short name.
        for (int i = 0; i < kDefaultOutputCount; ++i)
            records.emplace_back(strings::Get(IDS_PRIMARY_OUTPUT_FIRST_NAME + 2 * i),
                strings::Get(IDS_PRIMARY_OUTPUT_FIRST_NAME + 2 * i + 1));
        return records;
    }();
    return outputs;
}

} // namespace

CRouterPrimaryOutputRec::CRouterPrimaryOutputRec() = default;

CRouterPrimaryOutputRec::CRouterPrimaryOutputRec(const std::string& name, const std::string& shortName)
    : m_strShortName(shortName)
{
    m_strName = name;
}

void CRouterPrimaryOutputRec::AddMissingDefaults(CConfigTable& table)
{
    table.Reserve(table.GetSize() + int(DefaultOutputs().size()));
    // Matching is by long name alone, so an existing record keeps its own short name and levels.
    for (const CRouterPrimaryOutputRec& output : DefaultOutputs())
        if (!table.FindByName(output.m_strName))
            table.Add(output);
}

void CRouterPrimaryOutputRec::Assign(const CRouterPrimaryOutputRec& src)
{
    AssignBase(src);
    m_nLevels = src.m_nLevels;
    m_strShortName = src.m_strShortName;
}

void CRouterPrimaryOutputRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_strShortName);
    levels::Exchange(ar, m_nLevels);
}

int CRouterPrimaryOutputRec::ParseLine(std::string_view line, int, int)
{
    return levels::ScanNamedLine(line, false, m_strName, m_strShortName, m_nLevels) ? 1 : 0;
}

void CRouterPrimaryOutputRec::WriteRecord(CTextWriter& out)
{
    levels::WriteNamedLine(out, m_strName, m_strShortName, m_nLevels);
}

std::string CRouterPrimaryOutputRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionPrimaryOutput);
}

bool CRouterPrimaryOutputRec::UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList*)
{
    // Without a router database no crosspoint is touched. Level values are destination indexes
    // here, and dropped ones are not entered in the change list.
    if (routerData)
        routerlevels::UnsetUnconfirmed(
            m_nLevels, [routerData](int index) { return routerData->GetPhysDst(index); });
    return true;
}
