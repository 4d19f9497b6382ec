#pragma once

#include <string>

#include "config/ConfigSection.h"
#include "config/RelayTable.h"
#include "config/SystemConfigTable.h"

// What the Audio Only Properties dialog shows of one audio-only source.
struct CAudioOnlyPropValues {
    std::string modeText; // "MONO" ... "DOLBY E"; empty stores MONO
    int levelDb = 0; // -48 to +12
    int levelCount = 0; // processing levels enabled, 0 to 8
    int pgmRelay = -1; // program tally relay, -1 none
    std::string pgmType; // "LATCH", "PULSE" or empty
    int pstRelay = -1;
    std::string pstType;
    bool mp3 = false; // machine control over MP3 instead of the play relay
    int playRelay = -1; // the relay of the first machine-control function
    int prerollSeconds = 0;
    int prerollFrames = 0;

    bool operator==(const CAudioOnlyPropValues&) const = default;
};

// The copies the Audio Only Properties dialog edits: audio-only attributes, device tallies
// and machine control, and the relay table the relay lists claim in. Load gives what the
// dialog shows of a source; Store replaces the source's records by what the dialog shows.
class CAudioOnlyProperties {
public:
    // The source's attributes (else those of "DEFAULT", else the defaults), its first device
    // tally and its machine control (else the defaults). A source without a name shows the
    // same as one without records.
    CAudioOnlyPropValues Load(const std::string& name) const;
    // Replaces the source's records in the three copies by at most one record each, built from
    // the shown values (what the dialog does not show takes its default) and added only when
    // it holds more than the defaults. The relays shown are claimed by the dialog's lists;
    // the points of records that are dropped, and that the dialog did not show, are freed.
    // A source without a name stores nothing.
    void Store(const std::string& name, const CAudioOnlyPropValues& shown);

    CSystemConfigTable m_attrs { kSectionAudioOnlySrcAttr };
    CSystemConfigTable m_tallies { kSectionDeviceTally };
    CSystemConfigTable m_machCtrl { kSectionMachCtrl };
    CRelayTable m_relays;
};
