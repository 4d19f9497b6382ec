/*
 * Maps router output record names to display rows and rows to labels through one constant table,
 * whose order is the row order. Label reads it by position and RowOf searches it by name.
 */
#include "editors/model/OutputRowNames.h"

#include "res/StringTable.h"

namespace outputrows {
namespace {

    struct RowName {
        const char* record;
        int labelId; // 0: label
        const char* label;
    };
    // Each entry needs a record name and either a string id or a literal label. Fewer than kCount
    // entries would leave null names at the end, which RowOf would then compare with.
    const RowName kRows[kCount] = {
        { "PROGRAM", IDS_OUTPUT_PROGRAM, nullptr },
        { "PRESET", IDS_OUTPUT_PRESET, nullptr },
        { "PREVIEW", IDS_OUTPUT_PREVIEW, nullptr },
        { "AUX_0001", IDS_OUTPUT_AUX_BUS_1, nullptr },
        { "AUX_0002", IDS_OUTPUT_AUX_BUS_2, nullptr },
        { "KEY_FIL1", 0, "Key 1 Fill" },
        { "KEY_SIG1", 0, "Key 1 Signal" },
        { "KEY_FIL2", 0, "Key 2 Fill" },
        { "KEY_SIG2", 0, "Key 2 Signal" },
        { "KEY_FIL3", 0, "Key 3 Fill" },
        { "KEY_SIG3", 0, "Key 3 Signal" },
        { "KEY_FIL4", 0, "Key 4 Fill" },
        { "KEY_SIG4", 0, "Key 4 Signal" },
    };

} // namespace

std::string Label(int row)
{
    if (row < 0 || row >= kCount)
        return {};
    const RowName& r = kRows[row];
    return r.labelId ? strings::Get(r.labelId) : std::string(r.label);
}

int RowOf(const std::string& recordName)
{
    for (int row = 0; row < kCount; ++row)
        if (recordName == kRows[row].record)
            return row;
    return -1;
}

} // namespace outputrows
