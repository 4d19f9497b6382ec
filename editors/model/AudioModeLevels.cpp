/*
 * Copies the names and level cells of the first modes between an audio mode table and plain text
 * rows. Rows and records are matched by position alone, so Store expects the rows in the order
 * Show returned them, with the table's order unchanged in between.
 */
#include "editors/model/AudioModeLevels.h"

#include <algorithm>

#include "config/AsciiText.h"
#include "config/AudioModeRec.h"
#include "config/ConfigTable.h"

namespace audiomodes {

std::vector<Row> Show(const CConfigTable& table)
{
    std::vector<Row> rows;
    for (int i = 0; i < std::min(table.GetSize(), int(kShownModes)); ++i) {
        const auto* mode = table.GetAtAs<CAudioModeRec>(i);
        Row row;
        if (mode) {
            row.name = mode->GetName();
            for (int k = 0; k < kShownLevels; ++k)
                row.levels[size_t(k)] = mode->GetLevelText(k);
        }
        // A missing record still gives a blank row, so that row i stays record i for Store.
        rows.push_back(row);
    }
    return rows;
}

bool Store(CConfigTable& table, const std::vector<Row>& rows, OffText off)
{
    bool changed = false;
    const int count = std::min({ table.GetSize(), int(kShownModes), int(rows.size()) });
    for (int i = 0; i < count; ++i) {
        auto* mode = table.GetAtAs<CAudioModeRec>(i);
        if (!mode)
            continue;
        const Row& row = rows[size_t(i)];
        // Compared before the write. Once changed is true the comparisons are skipped, but the
        // writes still run.
        changed = changed || mode->GetName() != row.name;
        mode->SetName(row.name);
        for (int k = 0; k < kShownLevels; ++k) {
            const std::string& text = row.levels[size_t(k)];
            const bool isOff = text.empty() || (off == OffText::EmptyOrSpace && text == " ");
            const int value = isOff ? -1 : ascii::AtoI(text);
            changed = changed || mode->m_nLevels[size_t(k)] != value;
            mode->m_nLevels[size_t(k)] = value;
        }
    }
    return changed;
}

} // namespace audiomodes
