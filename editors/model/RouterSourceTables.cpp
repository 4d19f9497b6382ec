#include "editors/model/RouterSourceTables.h"

#include <algorithm>
#include <array>
#include <optional>

#include "config/AsciiText.h"
#include "config/DocumentData.h"
#include "config/KeyMarrySrcRec.h"
#include "config/MachCtrlRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/model/PropertyLetters.h"
#include "editors/model/SourceRecordRemoval.h"
#include "editors/model/SrcNameRange.h"

namespace {

bool Has(const CSystemConfigTable& table, const std::string& name)
{
    return !name.empty() && table.FindByName(name) != nullptr;
}

int CompareNumbers(int a, int b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

void CRouterSourceTables::Load(const CSystemConfigFile& config, const CRelayTable& relays, bool withKeyInputs)
{
    m_bWithKeyInputs = withKeyInputs;
    m_sources.Assign(config.GetTable(kSectionRouterSrc));
    m_attrs.Assign(config.GetTable(kSectionRouterSrcAttr));
    m_machCtrl.Assign(config.GetTable(kSectionMachCtrl));
    m_tallies.Assign(config.GetTable(kSectionDeviceTally));
    m_panelButtons.Assign(config.GetTable(kSectionPanelButton));
    if (withKeyInputs)
        m_keyInputs.Assign(config.GetTable(kSectionKeyInputButton));
    m_keyMarry.Assign(config.GetTable(kSectionKeyMarrySrc));
    m_relays.Copy(relays);
}

void CRouterSourceTables::Commit(CSystemConfigFile& config, CDocumentData& doc) const
{
    config.GetTable(kSectionRouterSrc).Assign(m_sources);
    config.GetTable(kSectionRouterSrcAttr).Assign(m_attrs);
    config.GetTable(kSectionMachCtrl).Assign(m_machCtrl);
    config.GetTable(kSectionDeviceTally).Assign(m_tallies);
    config.GetTable(kSectionPanelButton).Assign(m_panelButtons);
    if (m_bWithKeyInputs)
        config.GetTable(kSectionKeyInputButton).Assign(m_keyInputs);
    config.GetTable(kSectionKeyMarrySrc).Assign(m_keyMarry);
    doc.m_relays.Copy(m_relays);
    doc.RebuildKeypadNameTables();
    doc.SetModifiedFlag();
}

CRouterSrcRec* CRouterSourceTables::Source(int index) const
{
    return m_sources.GetAtAs<CRouterSrcRec>(index);
}

void CRouterSourceTables::RenameSource(CRouterSrcRec& source, const std::string& newName)
{
    const std::string oldName = source.GetName();
    if (newName.empty() || newName == oldName)
        return;
    source.SetName(newName);
    // A source that had no name yet owns nothing: renaming "" would take over every unnamed
    // record, the blanks that deleted records leave among them.
    if (oldName.empty())
        return;
    // Records hang on a name that several sources may share. Those of a name that another
    // source still bears stay with it, and a name that another source bears already takes
    // nothing more: a name typed onto another source's and put back leaves both as they were.
    if (NamedByAnother(m_sources, oldName, source) || NamedByAnother(m_sources, newName, source))
        return;
    MoveRecords(oldName, newName);
}

void CRouterSourceTables::RenameSources(const std::vector<CRename>& renames)
{
    // In two passes, so that no source takes a name before the source that bore it has given it
    // up, whatever order the renames come in (chains and rings of renames included). First every
    // renamed source gives up its name for one that no record can bear, its records going with
    // it where RenameSource would move them; then each takes its new name, and its records
    // follow it unless another source bears that name already, when they keep their old one.
    std::vector<std::string> oldNames;
    std::vector<bool> moved;
    for (size_t i = 0; i < renames.size(); ++i) {
        CRouterSrcRec& source = *renames[i].source;
        oldNames.push_back(source.GetName());
        moved.push_back(!oldNames[i].empty() && !NamedByAnother(m_sources, oldNames[i], source));
        const std::string passing = std::string(1, '\x01') + std::to_string(i);
        if (moved[i])
            MoveRecords(oldNames[i], passing);
        source.SetName(passing);
    }
    for (size_t i = 0; i < renames.size(); ++i) {
        CRouterSrcRec& source = *renames[i].source;
        const std::string passing = source.GetName();
        const std::string& newName = renames[i].newName.empty() ? oldNames[i] : renames[i].newName;
        source.SetName(newName);
        if (moved[i])
            MoveRecords(passing, NamedByAnother(m_sources, newName, source) ? oldNames[i] : newName);
    }
}

void CRouterSourceTables::MoveRecords(const std::string& oldName, const std::string& newName)
{
    for (CSystemConfigTable* table : { &m_attrs, &m_machCtrl, &m_tallies, &m_panelButtons, &m_keyMarry })
        table->RenameAll(oldName, newName);
    if (m_bWithKeyInputs)
        m_keyInputs.RenameAll(oldName, newName);
    const int checked = std::min(m_keyMarry.GetSize(), kKeyMarryChecked);
    for (int i = 0; i < checked; ++i) {
        auto* pair = m_keyMarry.GetAtAs<CKeyMarrySrcRec>(i);
        if (pair && pair->GetMarrySource() == oldName)
            pair->SetMarrySource(newName);
    }
}

void CRouterSourceTables::SetShortName(CRouterSrcRec& source, const std::string& shortName)
{
    if (shortName == source.GetShortName())
        return;
    source.SetShortName(shortName);
    const std::string name = source.GetName();
    if (name.empty())
        return;
    for (int i = m_machCtrl.IndexOfName(name); i >= 0; i = m_machCtrl.IndexOfNameFrom(i + 1, name))
        m_machCtrl.GetAtAs<CMachCtrlRec>(i)->SetShortName(shortName);
}

void CRouterSourceTables::RemoveSource(int index)
{
    CRouterSrcRec* source = Source(index);
    if (!source || source->IsDeleted())
        return;
    const std::string name = source->GetName();
    // The row's own record, not every source of that name: duplicate names are allowed.
    source->SetName({});
    source->SetDeleted(true);
    if (name.empty())
        return; // by an empty name every deleted blank would be hit
    if (NamedByAnother(m_sources, name, *source))
        return; // the source that still bears the name keeps what hangs on it
    RemoveSourceRecords(name, m_attrs, m_machCtrl, m_tallies, m_relays);
    m_panelButtons.RenameAll(name, {});
    if (m_bWithKeyInputs)
        m_keyInputs.RenameAll(name, {});
    m_keyMarry.RemoveByName(name, false);
    for (int i = std::min(m_keyMarry.GetSize(), kKeyMarryChecked) - 1; i >= 0; --i) {
        const auto* pair = m_keyMarry.GetAtAs<CKeyMarrySrcRec>(i);
        if (pair && pair->GetMarrySource() == name)
            m_keyMarry.RemoveAndDelete(i);
    }
}

std::string CRouterSourceTables::PropertiesText(const std::string& name) const
{
    return PropertyLetters(m_attrs, m_machCtrl, m_tallies, name);
}

std::unordered_map<std::string, std::string> CRouterSourceTables::AllPropertiesTexts() const
{
    std::unordered_map<std::string, std::string> texts;
    // In letter order, each letter once per name, as PropertiesText builds it.
    for (const auto& [table, letter] :
        { std::pair { &m_attrs, 'A' }, { &m_machCtrl, 'M' }, { &m_tallies, 'T' } }) {
        for (const auto& record : table->Records()) {
            if (!record || record->GetName().empty())
                continue;
            std::string& text = texts[record->GetName()];
            if (text.empty() || text.back() != letter)
                text += letter;
        }
    }
    return texts;
}

int CRouterSourceTables::PropertiesWeight(const std::string& name) const
{
    return (Has(m_attrs, name) ? 4 : 0) + (Has(m_machCtrl, name) ? 2 : 0) + (Has(m_tallies, name) ? 1 : 0);
}

int CRouterSourceTables::Compare(int column, int a, int b) const
{
    const CRouterSrcRec* first = Source(a);
    const CRouterSrcRec* second = Source(b);
    if (!first || !second)
        return 0;
    switch (column) {
    case 1:
        return ascii::CompareNoCase(first->GetName(), second->GetName());
    case 2:
        return ascii::CompareNoCase(first->GetShortName(), second->GetShortName());
    case 11: // the source with more properties first
        return CompareNumbers(PropertiesWeight(second->GetName()), PropertiesWeight(first->GetName()));
    default:
        if (column >= 3 && column <= 10)
            return CompareNumbers(
                first->m_nLevels[size_t(column - 3)], second->m_nLevels[size_t(column - 3)]);
        return 0;
    }
}

std::vector<int> CRouterSourceTables::Replicate(
    int index, const CSrcNameRange& range, int count, bool assignLevels)
{
    std::vector<int> added;
    const CRouterSrcRec* selected = Source(index);
    if (!selected)
        return added;
    // Copy k takes the source's input plus k + 1 on each level whose first copy's input is not
    // -1, whatever the later ones come to (a negative input read from a file passes -1 and
    // counts on), as long as the level's column holds it: past that the copies have no input
    // there, since a wider number would make the saved line unreadable.
    CLevelArray next = levels::Unset();
    std::array<bool, kReplicatedLevels> counting {};
    for (size_t i = 0; i < kReplicatedLevels; ++i) {
        if (selected->m_nLevels[i] != -1)
            next[i] = selected->m_nLevels[i] + 1;
        counting[i] = next[i] != -1;
    }
    const auto* attrs = m_attrs.FindByNameAs<CRouterSrcAttrRec>(selected->GetName());
    const std::optional<CRouterSrcAttrRec> attrsCopy
        = attrs ? std::optional<CRouterSrcAttrRec>(*attrs) : std::nullopt; // the table grows below
    for (int k = 0; k < count; ++k) {
        CRouterSrcRec copy;
        copy.SetName(range.GetLong(k));
        copy.SetShortName(range.GetShort(k));
        if (assignLevels) {
            for (size_t i = 0; i < kReplicatedLevels; ++i) {
                counting[i] = counting[i] && levels::Holds(next[i]);
                if (counting[i])
                    copy.m_nLevels[i] = next[i]++;
            }
        }
        added.push_back(m_sources.Add(copy));
        if (attrsCopy) {
            CRouterSrcAttrRec renamed = *attrsCopy;
            renamed.SetName(copy.GetName());
            m_attrs.Add(renamed);
        }
    }
    return added;
}

void CRouterSourceTables::TakeProperties(const CSystemConfigTable& attrs, const CSystemConfigTable& tallies,
    const CSystemConfigTable& machCtrl, const CRelayTable& relays, CDocumentData& doc, bool markModified)
{
    if (markModified
        && (!attrs.IsEqual(m_attrs) || !tallies.IsEqual(m_tallies) || !machCtrl.IsEqual(m_machCtrl)
            || !relays.IsEqual(m_relays)))
        doc.SetModifiedFlag();
    m_attrs.Assign(attrs);
    m_tallies.Assign(tallies);
    m_machCtrl.Assign(machCtrl);
    m_relays.Copy(relays);
}
