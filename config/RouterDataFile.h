#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigFile.h"
#include "config/RouterDataTable.h"

class CLevelRec;
class CPhysDstRec;
class CPhysSrcRec;

// The router database that the router control system exports, imported read-only: its ten
// sections, the default names of levels 1 to 8 that the file lacks, and the router (controller)
// the user works with. Every link between the configuration and the router (source and
// destination names, physical levels) is resolved against this object.
//
// Nothing is read until the read mask selects sections (SetOptionWord1; kAllSections for all).
class CRouterDataFile : public CConfigFile {
public:
    // The frame of the export.
    static const std::string kStartTag;
    static const std::string kEndTag;
    // The export's name in the program's directory when the settings name none.
    static const std::string kDefaultFileName;
    // The read mask that selects all ten sections.
    static constexpr uint32_t kAllSections = 1023;

    CRouterDataFile();

    using CConfigFile::Load;
    // Load with the export's frame.
    bool Load(const std::string& path);

    // Empties all ten tables, reads the file's sections, then adds the default levels.
    bool Parse(
        const char* text, size_t length, const std::string& startTag, const std::string& endTag) override;
    int FindSectionId(const std::string& header) const override;
    // Null for an unknown header and for a section the read mask leaves out.
    CConfigTable* GetSectionTable(const std::string& header) override;

    // Appends a level record with its default name for each of the levels 1 to 8 that the
    // level table lacks.
    void EnsureDefaultLevels();
    // The database revision: the key of the first revision record, 0 when there is none.
    int GetRevision() const;
    std::string GetRouterName() const { return m_strRouterName; }
    void SetRouterName(const std::string& name) { m_strRouterName = name; }

    // The table of a section by element type id (CRouterDataTable::kPhysSrc ...); null for an
    // id out of range.
    CRouterDataTable* GetTable(int id);
    const CRouterDataTable* GetTable(int id) const;
    // Look-ups by key, the way the configuration refers to router entries.
    CPhysSrcRec* GetPhysSrc(int index) const;
    CPhysDstRec* GetPhysDst(int index) const;
    CLevelRec* GetLevel(int level) const;

    CRouterDataFile& Assign(const CRouterDataFile& src);

    // Indexes the physical sources by key for as long as it lives, and GetPhysSrc finds them
    // through the index: a pass that looks up every source of a large database stays linear.
    // The index answers as the table's scan does (the first record with the key); a small table
    // keeps its scan. The physical source table must not change while the index is held.
    class CSourceIndex {
    public:
        explicit CSourceIndex(const CRouterDataFile& routerData);
        ~CSourceIndex();
        CSourceIndex(const CSourceIndex&) = delete;
        CSourceIndex& operator=(const CSourceIndex&) = delete;

    private:
        friend class CRouterDataFile;
        // The first source with the key, or null; GetPhysSrc asks only the index in force, since
        // one that was not taken (a small table, or another index held already) holds nothing.
        CPhysSrcRec* Find(int key) const;

        const CRouterDataFile& m_routerData;
        // Keys close together (the usual 0 to 4999) index a table directly, from m_lowestKey;
        // others go through the map.
        std::vector<CPhysSrcRec*> m_dense;
        int64_t m_lowestKey = 0;
        std::unordered_map<int, CPhysSrcRec*> m_byKey;
        bool m_held = false;
    };

protected:
    // The tables whose bit is set in the write mask (SetOptionWord2).
    void WriteSections(CTextWriter& out) override;

public:
    // In the order of element type ids 0, 2, 3, 1, 4 to 9.
    CRouterDataTable m_groupNames { CRouterDataTable::kGroupNames };
    CRouterDataTable m_srcNameExtension { CRouterDataTable::kSrcNameExtension };
    CRouterDataTable m_dstNameExtension { CRouterDataTable::kDstNameExtension };
    CRouterDataTable m_groupNames4 { CRouterDataTable::kGroupNames4 };
    CRouterDataTable m_levels { CRouterDataTable::kLevels };
    CRouterDataTable m_physDst { CRouterDataTable::kPhysDst };
    CRouterDataTable m_physSrc { CRouterDataTable::kPhysSrc };
    CRouterDataTable m_controllers { CRouterDataTable::kControllers };
    CRouterDataTable m_revision { CRouterDataTable::kRevision };
    CRouterDataTable m_format { CRouterDataTable::kFormat };
    std::string m_strRouterName;

private:
    static CRouterDataTable CRouterDataFile::*const kTableMembers[CRouterDataTable::kKindCount];
    bool IsSelected(int id, uint32_t mask) const;

    // The index a CSourceIndex holds, or null.
    mutable const CSourceIndex* m_pPhysSrcIndex = nullptr;
};
