#pragma once

#include <array>
#include <string>

#include "editors/model/LevelMapCopy.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CRouterDataFile;
class CSystemConfigFile;
class CZVListCtrl;

// "Logical to Physical Device Mapping": which physical router level each of logical levels 1
// to 8 uses, chosen by name in a one-row grid. It starts from a working copy of the mapping in
// force (the first logical-to-physical record); OK stores the 16 mappings back into that record
// and marks the document modified. Physical levels are named by the router database when one
// is held ("Video", "Audio", "Level 3" ... for levels 1 to 8 it lacks), else by their numbers.
class CLogToPhysDlg : public CModalDialog {
    Q_OBJECT
public:
    static constexpr int kLevelCount = 16;
    static constexpr int kShownLevels = 8;

    // routerData: the router database held, or null.
    CLogToPhysDlg(CSystemConfigFile& config, CDocumentData& doc, const CRouterDataFile* routerData,
        QWidget* parent = nullptr);

    // physical -1 to 15 for logical level index 0 to 15; anything else is ignored.
    void SetMapping(int logical, int physical);
    // The physical level of logical level index 0 to 15; -1 for an index out of range.
    int GetMapping(int logical) const;
    const std::string& PhysicalName(int physical) const { return m_names[size_t(physical)]; }

    CZVListCtrl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void CreateColumns();
    void OnChoicesRequested(uint32_t cellCode, QStringList& choices);

    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CLevelMapCopy m_copy;
    CZVListCtrl* m_pGrid;
    std::array<int, kLevelCount> m_mapping;
    // The mapping as the record gave it when the dialog was made: OK keeps the record's own value
    // of every level left so, one outside -1 to 15 included.
    std::array<int, kLevelCount> m_opened;
    std::array<std::string, kLevelCount> m_names;
};
