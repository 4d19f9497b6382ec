/*
 * Supplies the texts that a video format page shows and writes the edited ones back into its
 * format record. The readers take the record's sub-tables and look names up in the source list
 * and, when there is one, the router database; without it, levels and destinations appear as
 * numbers. Store replaces the enabled flag, the reference signal, the button assignments and the
 * level mapping, but leaves the outputs alone. Levels are zero-based in the mapping and one-based
 * in the database's level table.
 */
#include "editors/model/VideoFormatPage.h"

#include <cstdio>

#include "config/ButtonAssignmentsRec.h"
#include "config/LevelRec.h"
#include "config/LogToPhyRec.h"
#include "config/OutputsRec.h"
#include "config/PhysDstRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RefSignalRec.h"
#include "config/RouterDataFile.h"
#include "config/RouterSrcRec.h"
#include "config/VideoFormatMiscRec.h"
#include "editors/model/OutputRowNames.h"

namespace {

std::string Number(int value)
{
    return std::to_string(value);
}

} // namespace

// OutputValues uses the row number from outputrows as an index into an array of kOutputRows
// entries, so the two counts must agree.
static_assert(CVideoFormatPage::kOutputRows == outputrows::kCount);
// LevelNames asks for a fixed name for each of the first kMappedColumns levels.
static_assert(CVideoFormatPage::kMappedColumns == CLevelRec::kFixedNameCount);

// The record and the source table are held by reference and must outlive the page; routerData may
// be null.
CVideoFormatPage::CVideoFormatPage(
    CQT730VideoFormatRec& record, const CConfigTable& sources, const CRouterDataFile* routerData)
    : m_record(record)
    , m_sources(sources)
    , m_pRouterData(routerData)
{
}

bool CVideoFormatPage::HasMisc() const
{
    return m_record.m_misc.GetSize() > 0;
}

// False both when the flag is off and when there is no record; HasMisc tells the two apart.
bool CVideoFormatPage::IsEnabled() const
{
    const auto* misc = m_record.m_misc.GetAtAs<CVideoFormatMiscRec>(0);
    return misc && misc->IsEnabled();
}

std::vector<std::string> CVideoFormatPage::SourceChoices() const
{
    std::vector<std::string> choices { std::string() };
    for (int i = 0; i < m_sources.GetSize(); ++i)
        if (const CConfigRecord* source = m_sources.GetAt(i))
            choices.push_back(source->GetName());
    return choices;
}

std::array<std::string, CVideoFormatPage::kLevels> CVideoFormatPage::LevelNames() const
{
    std::array<std::string, kLevels> names;
    for (int n = 1; n <= kLevels; ++n) {
        std::string& name = names[size_t(n - 1)];
        // Without a router database each level is named by its number, 1 for index 0.
        if (!m_pRouterData) {
            name = Number(n);
            continue;
        }
        if (n <= kMappedColumns)
            name = CLevelRec::FixedName(n - 1);
        // A name from the database replaces the fixed one. A level that has neither stays empty.
        if (const CLevelRec* level = m_pRouterData->GetLevel(n))
            name = level->GetName();
    }
    return names;
}

CVideoFormatPage::CLevelMap CVideoFormatPage::StoredMapping() const
{
    CLevelMap mapping;
    const auto* stored = m_record.m_logToPhy.GetAtAs<CLogToPhyRec>(0);
    // Without a stored mapping each logical level maps to the physical level of the same index.
    for (int i = 0; i < kLevels; ++i)
        mapping[size_t(i)] = stored ? stored->m_nPhysical[i] : i;
    return mapping;
}

std::string CVideoFormatPage::LevelName(int physical) const
{
    if (physical < 0 || physical >= kLevels)
        return {};
    return LevelNames()[size_t(physical)];
}

int CVideoFormatPage::LevelOfName(const std::string& text) const
{
    // Levels without a name are empty in LevelNames, so an empty text would otherwise match the
    // first of them.
    if (text.empty())
        return -1;
    const auto names = LevelNames();
    // When levels share a name, the lowest index wins.
    for (int i = 0; i < kLevels; ++i)
        if (names[size_t(i)] == text)
            return i;
    return -1;
}

std::string CVideoFormatPage::OutputLabel(int row)
{
    return outputrows::Label(row);
}

int CVideoFormatPage::OutputRow(const std::string& recordName)
{
    return outputrows::RowOf(recordName);
}

// Logical level 0 is the video level. Without a record this gives -1, unlike StoredMapping, which
// falls back to the same index.
int CVideoFormatPage::StoredVideoLevel() const
{
    const auto* stored = m_record.m_logToPhy.GetAtAs<CLogToPhyRec>(0);
    return stored ? stored->m_nPhysical[0] : -1;
}

std::array<std::string, CVideoFormatPage::kOutputRows> CVideoFormatPage::OutputValues() const
{
    std::array<std::string, kOutputRows> values;
    const int video = StoredVideoLevel();
    for (int i = 0; i < m_record.m_outputs.GetSize(); ++i) {
        const auto* output = m_record.m_outputs.GetAtAs<COutputsRec>(i);
        const int row = output ? OutputRow(output->GetName()) : -1;
        // Outputs whose name belongs to no row are skipped. If two outputs share a row, the later
        // one is shown.
        if (row < 0)
            continue;
        // The destination the output takes on the video level.
        const int destination = output->m_nLevels[0];
        std::string& value = values[size_t(row)];
        if (!m_pRouterData) {
            value = destination < 0 ? std::string() : Number(destination);
            continue;
        }
        // A destination is named only when the database has it and it is connected on the video
        // level; otherwise the cell stays empty.
        const CPhysDstRec* routed = m_pRouterData->GetPhysDst(destination);
        value = routed && routed->GetLevel(video) != -1 ? routed->GetName() : std::string();
    }
    return values;
}

std::string CVideoFormatPage::OutputsTitle() const
{
    const int video = StoredVideoLevel();
    if (video < 0 || video >= kLevels)
        return "N/A";
    // Not the mapping grid's level names (fixed names for levels 1 to 8, none beyond): the
    // router database's level table names the level, else its number does.
    if (const CLevelRec* level = m_pRouterData ? m_pRouterData->GetLevel(video + 1) : nullptr)
        return level->GetName();
    return Number(video + 1);
}

std::array<CVideoFormatPage::CButtonRow, CVideoFormatPage::kButtonRows> CVideoFormatPage::ButtonRows() const
{
    std::array<CButtonRow, kButtonRows> rows;
    // Rows are matched by position in the table, not by the location text. Rows beyond the stored
    // records stay empty.
    for (int i = 0; i < kButtonRows && i < m_record.m_buttonAssignments.GetSize(); ++i) {
        const auto* button = m_record.m_buttonAssignments.GetAtAs<CButtonAssignmentsRec>(i);
        if (button)
            rows[size_t(i)] = { button->GetName(), button->GetAssignmentText() };
    }
    return rows;
}

std::vector<std::string> CVideoFormatPage::AssignmentChoices()
{
    return { "Soft", "Fixed", "Auto" };
}

std::string CVideoFormatPage::RefSignalName() const
{
    const CConfigRecord* reference = m_record.m_refSignal.GetAt(0);
    return reference ? reference->GetName() : std::string();
}

// An empty name is answered with null before the search, so it cannot match a source whose name is
// blank.
const CRouterSrcRec* CVideoFormatPage::Source(const std::string& name) const
{
    return name.empty() ? nullptr : m_sources.FindByNameAs<CRouterSrcRec>(name);
}

// Const applies to the page only: the record behind the reference is changed. Each of the four
// tables is emptied before it is filled, so nothing from an earlier state remains.
void CVideoFormatPage::Store(bool enabled, const std::string& refName,
    const std::array<CButtonRow, kButtonRows>& buttons, const CLevelMap& mapping) const
{
    m_record.m_misc.RemoveAll();
    m_record.m_misc.Add(CVideoFormatMiscRec("ENABLED", enabled ? "TRUE" : "FALSE"));

    CRefSignalRec reference;
    reference.SetDefaults();
    // A name that is not in the source list leaves the reference at its defaults, so the entered
    // text is not kept.
    if (const auto* source = Source(refName)) {
        reference.SetName(source->GetName());
        reference.SetShortName(source->GetShortName());
        reference.m_nLevel = source->m_nLevels;
    }
    m_record.m_refSignal.RemoveAll();
    m_record.m_refSignal.Add(reference);

    m_record.m_buttonAssignments.RemoveAll();
    for (int i = 0; i < kButtonRows; ++i) {
        const CButtonRow& row = buttons[size_t(i)];
        CButtonAssignmentsRec button;
        char location[8];
        // The location is the row number with at least two digits, "00" for the first row.
        std::snprintf(location, sizeof location, "%02d", i);
        button.SetLocation(location);
        button.SetName(row.name);
        const auto* source = Source(row.name);
        // Unlike the reference signal, a button keeps a name that no source bears; only its short
        // name becomes empty.
        button.SetShortName(source ? source->GetShortName() : std::string());
        button.SetAssignmentText(row.assignment);
        m_record.m_buttonAssignments.Add(button);
    }

    int32_t physical[CLogToPhyRec::kLevelCount];
    // The count comes from the record type, so the mapping must hold at least that many entries.
    for (int i = 0; i < CLogToPhyRec::kLevelCount; ++i)
        physical[i] = mapping[size_t(i)];
    m_record.m_logToPhy.RemoveAll();
    m_record.m_logToPhy.Add(CLogToPhyRec(physical));
}
