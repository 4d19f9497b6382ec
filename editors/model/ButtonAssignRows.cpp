/*
 * Moves button assignments between the configuration's three button tables and plain rows that a
 * dialog can edit. Load copies each record's name and assignment text into fixed row slots; Commit
 * empties the tables and rebuilds them from the rows. Edits live in the rows alone between the two
 * calls, so Load has to run before Commit or the tables are rebuilt blank. The choice lists and
 * PresetRow keep no state of a dialog: they supply the texts to pick from and find the row that
 * bears a given name.
 */
#include "editors/model/ButtonAssignRows.h"

#include <cstdio>

#include "config/AudioOnlyButtonRec.h"
#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/KeyInputButtonRec.h"
#include "config/PanelButtonRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"

namespace {

// Two digits with a leading zero: button 7 becomes "07", button 29 stays "29".
std::string Location(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", i);
    return text;
}

std::vector<std::string> NamesWithEmptyFirst(const CSystemConfigTable& table)
{
    std::vector<std::string> names { std::string() };
    for (int i = 0; i < table.GetSize(); ++i)
        names.push_back(table.GetAt(i)->GetName());
    return names;
}

// The short name of the router source named name exactly; "" when there is none. The empty name
// names no source: a button without one takes no short name, whatever a source without a name
// holds.
std::string ShortNameOf(const CSystemConfigTable& sources, const std::string& name)
{
    if (name.empty())
        return {};
    const auto* source = sources.FindByNameAs<CRouterSrcRec>(name);
    return source ? source->GetShortName() : std::string();
}

} // namespace

void CButtonAssignRows::Load(const CSystemConfigFile& config)
{
    const CSystemConfigTable& panel = config.GetTable(kSectionPanelButton);
    for (int r = 0; r < kPanelRows; ++r) {
        // Resetting the row first clears what an earlier Load or an edit left there when the table
        // has no record for it.
        m_panel[size_t(r)] = {};
        if (const auto* record = panel.GetAtAs<CPanelButtonRec>(r))
            m_panel[size_t(r)] = { record->GetName(), record->GetAssignmentText(), true };
    }
    const CSystemConfigTable& audioOnly = config.GetTable(kSectionAudioOnlyButton);
    for (int r = 0; r < kAudioOnlyRows; ++r) {
        m_audioOnly[size_t(r)] = {};
        // Row 0 shows button 1, so the record index is one ahead of the row and record 0 is passed
        // over.
        if (const auto* record = audioOnly.GetAtAs<CAudioOnlyButtonRec>(r + 1))
            m_audioOnly[size_t(r)] = { record->GetName(), record->GetFixedText(), true };
    }
    const CSystemConfigTable& key = config.GetTable(kSectionKeyInputButton);
    for (int r = 0; r < kKeyRows; ++r) {
        m_key[size_t(r)] = {};
        if (const auto* record = key.GetAtAs<CKeyInputButtonRec>(r))
            m_key[size_t(r)] = { record->GetName(), record->GetFixedText(), true };
    }
}

void CButtonAssignRows::Commit(CSystemConfigFile& config, CDocumentData& doc) const
{
    CSystemConfigTable& audioOnly = config.GetTable(kSectionAudioOnlyButton);
    CSystemConfigTable& panel = config.GetTable(kSectionPanelButton);
    CSystemConfigTable& key = config.GetTable(kSectionKeyInputButton);
    // Clearing first and then adding in index order makes each record's position equal its
    // location, which Load relies on when it reads by index.
    audioOnly.RemoveAll();
    panel.RemoveAll();
    key.RemoveAll();

    // Button 0 has no row: it is always written empty and soft.
    for (int i = 0; i < kAudioOnlyButtons; ++i) {
        CAudioOnlyButtonRec record;
        record.SetLocation(Location(i));
        // Button 3 takes row 2. A button without a row still gets a record, with just its location
        // set, so the table keeps its length.
        if (i >= 1 && size_t(i - 1) < m_audioOnly.size()) {
            record.SetName(m_audioOnly[size_t(i - 1)].name);
            record.SetFixedText(m_audioOnly[size_t(i - 1)].assignment);
        }
        audioOnly.Add(record);
    }
    const CSystemConfigTable& sources = config.GetTable(kSectionRouterSrc);
    for (int i = 0; i < kPanelRows; ++i) {
        CPanelButtonRec record;
        record.SetLocation(Location(i));
        if (size_t(i) < m_panel.size()) {
            record.SetName(m_panel[size_t(i)].name);
            // The short name is looked up at commit and not kept in the row, so it follows the
            // router source table as config holds it at that moment.
            record.SetShortName(ShortNameOf(sources, m_panel[size_t(i)].name));
            record.SetAssignmentText(m_panel[size_t(i)].assignment);
        }
        panel.Add(record);
    }
    for (int i = 0; i < kKeyRows; ++i) {
        CKeyInputButtonRec record;
        record.SetLocation(Location(i));
        if (size_t(i) < m_key.size()) {
            record.SetName(m_key[size_t(i)].name);
            record.SetFixedText(m_key[size_t(i)].assignment);
        }
        key.Add(record);
    }
    doc.SetModifiedFlag(true);
}

std::vector<std::string> CButtonAssignRows::SourceChoices(const CSystemConfigFile& config)
{
    return NamesWithEmptyFirst(config.GetTable(kSectionRouterSrc));
}

std::vector<std::string> CButtonAssignRows::AudioOnlyChoices(const CSystemConfigFile& config)
{
    return NamesWithEmptyFirst(config.GetTable(kSectionAudioOnlySrc));
}

const std::vector<std::string>& CButtonAssignRows::PanelAssignments()
{
    static const std::vector<std::string> texts { "Soft", "Fixed", "Auto" };
    return texts;
}

const std::vector<std::string>& CButtonAssignRows::FixedAssignments()
{
    static const std::vector<std::string> texts { "Soft", "Fixed" };
    return texts;
}

int CButtonAssignRows::PresetRow(const std::vector<Row>& rows, const std::string& preset, bool emptyMatches)
{
    if (preset.empty() && !emptyMatches)
        return -1;
    int found = -1;
    // The search runs on past a match so that the last one wins: a preset held by rows 2 and 5
    // gives 5. Rows without a record are skipped, since their empty name would otherwise match an
    // empty preset.
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].hasRecord && rows[r].name == preset)
            found = int(r);
    return found;
}
