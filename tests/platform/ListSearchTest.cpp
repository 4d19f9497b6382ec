#include "platform/ListSearch.h"

#include <QStringListModel>

#include <gtest/gtest.h>

namespace {

// The search begins after the start row, wraps round to it, and matches a leading part of an
// entry with the ASCII letter case ignored: the first match in that order is found.
TEST(ListSearch, FindsTheFirstEntryBeginningWithThePrefixAfterTheStartRow)
{
    struct Case {
        const char* what;
        QStringList entries;
        int start;
        const char* prefix;
        int row;
    };
    const Case cases[] = {
        { "the start row itself comes last", { "CHS1", "CHS1_CRD" }, 0, "CHS1", 1 },
        { "wraps round to the start row", { "CHS1", "X" }, 0, "CHS1", 0 },
        { "wraps round past the top", { "AB", "X", "AC" }, 2, "A", 0 },
        { "letter case ignored", { "X", "chs1_crd" }, 0, "CHS1_c", 1 },
        { "a start of -1 searches from the top", { "CHS1", "CHS1_CRD" }, -1, "CHS1", 0 },
        { "a start beyond the list searches from the top", { "CHS1", "CHS1_CRD" }, 5, "CHS1", 0 },
        { "the prefix must lead the entry", { "XCHS1", "CHS" }, 0, "CHS1", -1 },
        { "an empty list has no match", {}, 0, "CHS1", -1 },
    };
    for (const Case& c : cases) {
        const QStringListModel model(c.entries);
        EXPECT_EQ(CListSearch::FindStringPrefix(model, c.start, QString::fromLatin1(c.prefix)), c.row)
            << c.what;
    }
}

} // namespace
