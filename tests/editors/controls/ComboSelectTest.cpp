#include "editors/controls/ComboSelect.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct SearchCase {
    const char* name;
    QStringList entries;
    int startAfter;
    const char* text;
    int found;
};

// The search that selects a drop-down entry by a configuration's text: an equal entry first,
// then the first entry that begins with the text, letter case ignored, in the order that starts
// after startAfter and wraps around.
TEST(ComboSelect, FindsAnEqualEntryFirstThenAPrefixInWrappingOrder)
{
    const SearchCase cases[] = {
        { "an equal entry wins over an earlier longer one", { "CAM10", "CAM1" }, -1, "CAM1", 1 },
        { "a prefix ignores letter case", { "Yes", "No" }, -1, "no", 1 },
        { "a prefix finds the first longer entry", { "None", "Cyan", "Cyan 2" }, -1, "cy", 1 },
        { "from the first entry the empty text finds the first", { "Yes", "No" }, -1, "", 0 },
        { "after the first entry the empty text finds the second", { "Yes", "No" }, 0, "", 1 },
        { "the search wraps to the entries before its start", { "None", "White", "Yellow" }, 0, "n", 0 },
        { "a prefix after the start comes before one before it", { "A1", "B", "A2" }, 0, "a", 2 },
        { "an equal entry anywhere wins over a prefix after the start", { "B", "BLUE", "C" }, 0, "B", 0 },
        { "a start past the end searches from the first entry", { "Yes", "No" }, 5, "", 0 },
        { "nothing found", { "Yes", "No" }, 0, "Maybe", -1 },
        { "no entries", {}, -1, "", -1 },
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox combo;
        combo.addItems(c.entries);
        EXPECT_EQ(CComboSelect::FindString(&combo, c.startAfter, QString::fromLatin1(c.text)), c.found);
        if (c.startAfter == -1) {
            EXPECT_EQ(CComboSelect::FindExactThenPrefix(c.entries, QString::fromLatin1(c.text)), c.found);
        }
    }
}

// Selecting by text is the program's own choice: it leaves the selection alone when nothing
// matches and never looks like the user's choice.
TEST(ComboSelect, SelectingByTextKeepsTheSelectionWhenNothingMatchesAndIsNoUsersChoice)
{
    QComboBox combo;
    combo.addItems({ QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("\xC9t\xE9") });
    QSignalSpy activated(&combo, &QComboBox::activated);
    EXPECT_EQ(CComboSelect::SelectText(&combo, "no"), 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(CComboSelect::SelectText(&combo, "Maybe"), -1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(CComboSelect::SelectText(&combo, "\xC9t\xE9"), 2) << "the configuration's bytes are Latin-1";
    EXPECT_EQ(CComboSelect::Text(&combo), "\xC9t\xE9");
    EXPECT_EQ(activated.count(), 0);
}

TEST(ComboSelect, SortedListsPutTheEmptyEntryFirstAndIgnoreLetterCase)
{
    QStringList entries = { QStringLiteral("beta"), QStringLiteral("Alpha"), QString(),
        QStringLiteral("BETA"), QStringLiteral("alpha2") };
    CComboSelect::Sort(entries);
    const QStringList expected = { QString(), QStringLiteral("Alpha"), QStringLiteral("alpha2"),
        QStringLiteral("beta"), QStringLiteral("BETA") };
    EXPECT_EQ(entries, expected) << "equal entries keep their order";

    QStringList named;
    CComboSelect::AppendNamed(named, { "", "CAM1", "", "VT2" });
    EXPECT_EQ(named, (QStringList { QString(), QStringLiteral("CAM1"), QStringLiteral("VT2") }));
}

} // namespace
