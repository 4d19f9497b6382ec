#pragma once

#include <string>
#include <vector>

class CDocumentData;
class CSystemConfigTable;

// The debug groups of the debug-control table as the Debug Controls tree lists them: one group
// per record, in table order, with the record's named options and whether each is on. Commit
// sets each listed option of each record back from the list and marks the document modified;
// options without a name keep their flags.
class CDebugOptionList {
public:
    struct Option {
        int index = 0; // 0 to 31
        std::string keyword;
        std::string description;
        bool on = false;
    };
    struct Group {
        std::string name; // the group keyword
        std::string title;
        std::vector<Option> options;
    };

    // Tree item values: bits 8-15 the group, bits 0-7 the option index or kGroupItem.
    static constexpr int kGroupItem = 33;
    static int ItemValue(int group, int option) { return group * 256 + option; }
    static int GroupOfValue(int value) { return (value >> 8) & 0xFF; }
    static int OptionOfValue(int value) { return value & 0xFF; }

    void Load(const CSystemConfigTable& table);
    void Commit(CSystemConfigTable& table, CDocumentData& doc) const;

    std::vector<Group> m_groups;
};
