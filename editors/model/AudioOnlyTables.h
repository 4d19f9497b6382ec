#pragma once

#include <string>

#include "config/ConfigSection.h"
#include "config/RelayTable.h"
#include "config/SystemConfigTable.h"

class CAudioOnlySrcRec;
class CDocumentData;
class CSystemConfigFile;

// The working copies of the audio-only sources editor: the audio-only sources and the tables
// that hang on an audio-only source's name (its attributes, device tallies, machine control and
// the audio-only panel buttons), with a private copy of the document's relay table for the
// claims those records hold. The editor changes only these; Commit writes them back on OK.
class CAudioOnlyTables {
public:
    void Load(const CSystemConfigFile& config, const CRelayTable& relays);
    // Writes the copies and the relay table back and marks the document modified.
    void Commit(CSystemConfigFile& config, CDocumentData& doc) const;

    CAudioOnlySrcRec* Source(int index) const;
    // The source takes newName, and so does every attributes, machine control, device tally
    // and audio-only button record of its old name. An unchanged name renames nothing; a
    // source that had no name owns nothing to rename. An emptied name removes the source's
    // attributes, machine control and tallies, freeing their points, and unassigns its buttons.
    // While another source bears the old name or already bears the new one, only the source
    // itself is renamed.
    void RenameSource(CAudioOnlySrcRec& source, const std::string& newName);
    // "A", "M", "T" for the source's attributes, machine-control and device-tally records.
    std::string PropertiesText(const std::string& name) const;

    CSystemConfigTable m_sources { kSectionAudioOnlySrc };
    CSystemConfigTable m_attrs { kSectionAudioOnlySrcAttr };
    CSystemConfigTable m_tallies { kSectionDeviceTally };
    CSystemConfigTable m_machCtrl { kSectionMachCtrl };
    CSystemConfigTable m_buttons { kSectionAudioOnlyButton };
    CRelayTable m_relays;
};
