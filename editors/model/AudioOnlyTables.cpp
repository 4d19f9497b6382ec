#include "editors/model/AudioOnlyTables.h"

#include "config/AudioOnlySrcRec.h"
#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "editors/model/PropertyLetters.h"
#include "editors/model/SourceRecordRemoval.h"

void CAudioOnlyTables::Load(const CSystemConfigFile& config, const CRelayTable& relays)
{
    m_sources.Assign(config.GetTable(kSectionAudioOnlySrc));
    m_attrs.Assign(config.GetTable(kSectionAudioOnlySrcAttr));
    m_tallies.Assign(config.GetTable(kSectionDeviceTally));
    m_machCtrl.Assign(config.GetTable(kSectionMachCtrl));
    m_buttons.Assign(config.GetTable(kSectionAudioOnlyButton));
    m_relays.Copy(relays);
}

void CAudioOnlyTables::Commit(CSystemConfigFile& config, CDocumentData& doc) const
{
    config.GetTable(kSectionAudioOnlySrc).Assign(m_sources);
    config.GetTable(kSectionAudioOnlySrcAttr).Assign(m_attrs);
    config.GetTable(kSectionMachCtrl).Assign(m_machCtrl);
    config.GetTable(kSectionDeviceTally).Assign(m_tallies);
    config.GetTable(kSectionAudioOnlyButton).Assign(m_buttons);
    doc.m_relays.Copy(m_relays);
    doc.SetModifiedFlag();
}

CAudioOnlySrcRec* CAudioOnlyTables::Source(int index) const
{
    return m_sources.GetAtAs<CAudioOnlySrcRec>(index);
}

void CAudioOnlyTables::RenameSource(CAudioOnlySrcRec& source, const std::string& newName)
{
    const std::string oldName = source.GetName();
    if (newName == oldName)
        return;
    source.SetName(newName);
    // Records hang on a name that several sources may share: those of a name another source
    // still bears stay with it, and a name another source bears already takes nothing more.
    // An emptied name is borne by no source that keeps records.
    if (NamedByAnother(m_sources, oldName, source)
        || (!newName.empty() && NamedByAnother(m_sources, newName, source)))
        return;
    if (newName.empty()) {
        // Records without a name belong to no source and no editor reaches them again: the
        // source's attributes, machine control and tallies go, with the points they held, and
        // its buttons stay unassigned.
        RemoveSourceRecords(oldName, m_attrs, m_machCtrl, m_tallies, m_relays);
        m_buttons.RenameAll(oldName, newName);
        return;
    }
    // RenameAll leaves records alone for an empty old name: a source named for the first time
    // takes over none of the unnamed records (unassigned buttons, removed blanks).
    for (CSystemConfigTable* table : { &m_attrs, &m_machCtrl, &m_tallies, &m_buttons })
        table->RenameAll(oldName, newName);
}

std::string CAudioOnlyTables::PropertiesText(const std::string& name) const
{
    return PropertyLetters(m_attrs, m_machCtrl, m_tallies, name);
}
