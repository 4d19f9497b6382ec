#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigSection.h"
#include "config/RelayTable.h"
#include "config/SystemConfigTable.h"

class CDocumentData;
class CRouterSrcRec;
class CSrcNameRange;
class CSystemConfigFile;

// The working copies that the router sources editors change: the source list and the tables
// that hang on a source's name (attributes, machine control, device tally, panel buttons,
// key-input buttons where the editor keeps them in step, key marry), with a private copy of the
// document's relay table for the claims those records hold. The editors change only these
// copies; Commit writes them back on OK. A deleted source stays in the source copy as a marked
// blank, so the grid's rows keep their record indexes while the editor is open.
class CRouterSourceTables {
public:
    // Copies the tables out of config and the relays out of relays. withKeyInputs: the
    // key-input button records are kept in step as well.
    void Load(const CSystemConfigFile& config, const CRelayTable& relays, bool withKeyInputs);
    // Writes the copies back, rebuilds the keypad's name tables from the new source list and
    // marks the document modified.
    void Commit(CSystemConfigFile& config, CDocumentData& doc) const;

    CRouterSrcRec* Source(int index) const;

    // A source's long name becomes newName in every table that follows it, the marry source of
    // the key-marry records included. Nothing happens for an empty name. While another source
    // bears the old name or already bears the new one, only the source itself is renamed.
    void RenameSource(CRouterSrcRec& source, const std::string& newName);
    struct CRename {
        CRouterSrcRec* source;
        std::string newName; // empty: the source keeps its name
    };
    // Several sources renamed as if at once (RenameSource for each): a source gives up its name
    // before another takes it, so that what hangs on each name follows its own source, whatever
    // order the renames are given in, rings of renames included.
    void RenameSources(const std::vector<CRename>& renames);
    // The short name, also in the machine-control record of the source.
    void SetShortName(CRouterSrcRec& source, const std::string& shortName);
    // Marks the source deleted and removes what hangs on its name: attributes, machine control
    // and device tallies (their relays and optos freed), key-marry pairs; panel buttons (and
    // key-input buttons where they are kept in step) lose the source but stay. A source without a name takes
    // nothing else with it, nor does one whose name another source still bears.
    void RemoveSource(int index);

    // "A", "M", "T" for the source's attributes, machine-control and device-tally records.
    std::string PropertiesText(const std::string& name) const;
    // PropertiesText of every named source at once, in one pass over the three tables (for
    // filling a whole list).
    std::unordered_map<std::string, std::string> AllPropertiesTexts() const;
    // Orders the sources at indexes a and b by a grid column (1 long name, 2 short name, 3 to
    // 10 levels, 11 properties); <0 puts a first, 0 keeps the order.
    int Compare(int column, int a, int b) const;

    // Appends count numbered copies of the source at index, named from range (copy k takes
    // names first + k), each with a copy of the source's attributes record when it has one;
    // with assignLevels copy k takes the source's router input plus k + 1 on each of the first
    // eight levels the source has. Returns the new records' indexes.
    std::vector<int> Replicate(int index, const CSrcNameRange& range, int count, bool assignLevels);
    static constexpr size_t kReplicatedLevels = 8;

    // Takes back the copies a source's property sheet edited after its OK; with markModified a
    // change marks the document modified at once.
    void TakeProperties(const CSystemConfigTable& attrs, const CSystemConfigTable& tallies,
        const CSystemConfigTable& machCtrl, const CRelayTable& relays, CDocumentData& doc,
        bool markModified = true);

    CSystemConfigTable m_sources { kSectionRouterSrc };
    CSystemConfigTable m_attrs { kSectionRouterSrcAttr };
    CSystemConfigTable m_machCtrl { kSectionMachCtrl };
    CSystemConfigTable m_tallies { kSectionDeviceTally };
    CSystemConfigTable m_panelButtons { kSectionPanelButton };
    CSystemConfigTable m_keyInputs { kSectionKeyInputButton };
    CSystemConfigTable m_keyMarry { kSectionKeyMarrySrc };
    CRelayTable m_relays;

    // Key-marry records whose marry source follows renames and removals.
    static constexpr int kKeyMarryChecked = 25;

private:
    int PropertiesWeight(const std::string& name) const;
    // What hangs on oldName in the tables that follow sources takes newName.
    void MoveRecords(const std::string& oldName, const std::string& newName);
    bool m_bWithKeyInputs = false;
};
