/*
 * Copies debug groups and their option flags from a table into an editable list and writes the
 * flags back, pairing groups with records by position, so the table must keep its order between
 * Load and Commit.
 */
#include "editors/model/DebugOptionList.h"

#include "config/DebugControlRec.h"
#include "config/DocumentData.h"
#include "config/SystemConfigTable.h"

void CDebugOptionList::Load(const CSystemConfigTable& table)
{
    m_groups.clear();
    for (int g = 0; g < table.GetSize(); ++g) {
        const auto* record = table.GetAtAs<CDebugControlRec>(g);
        Group group { record->GetName(), record->GetGroupTitle(), {} };
        std::string keyword;
        int flag = 0;
        // Reading stops at the first index for which GetOption returns false.
        for (int i = 0; record->GetOption(i, keyword, flag); ++i)
            group.options.push_back({ i, keyword, record->GetOptionDescription(i), flag != 0 });
        m_groups.push_back(std::move(group));
    }
}

void CDebugOptionList::Commit(CSystemConfigTable& table, CDocumentData& doc) const
{
    // Both sizes bound the loop, so groups beyond a shortened table are skipped.
    for (size_t g = 0; g < m_groups.size() && int(g) < table.GetSize(); ++g) {
        auto* record = table.GetAtAs<CDebugControlRec>(int(g));
        for (const Option& option : m_groups[g].options)
            if (option.index < kGroupItem)
                record->SetOption(option.index, option.on ? 1 : 0);
    }
    doc.SetModifiedFlag(true);
}
