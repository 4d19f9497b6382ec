// The Debug Controls tree's groups and options, without a user interface.
#include "editors/model/DebugOptionList.h"

#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "config/DebugControlRec.h"
#include "config/DocumentData.h"
#include "config/SystemConfigTable.h"

// Load lists only the options that have a name, eight of the 32 in the first record and one in the
// second. Commit has to change just those and leave the unlisted ones as they were.
TEST(DebugOptionList, ListsTheNamedOptionsAndStoresThemBack)
{
    CSystemConfigTable table(kSectionDebugControl);
    CDebugControlRec panel("PANEL");
    // With all 32 set, a commit that rebuilt the record from the listed options would show up as
    // cleared entries from 8 onwards.
    for (int i = 0; i < 32; ++i)
        panel.SetOption(i, 1); // unnamed options 8 to 31 too
    table.Add(panel);
    table.Add(CDebugControlRec("SYSLOG"));
    CDocumentData doc;

    CDebugOptionList list;
    list.Load(table);
    ASSERT_EQ(list.m_groups.size(), 2u);
    EXPECT_EQ(list.m_groups[0].title, "Panel Debug Options");
    ASSERT_EQ(list.m_groups[0].options.size(), 8u);
    EXPECT_EQ(list.m_groups[0].options[7].keyword, "FLAREQ");
    EXPECT_EQ(list.m_groups[0].options[3].description, "Log ZQTR Panel Processing");
    for (const auto& option : list.m_groups[0].options)
        EXPECT_TRUE(option.on);
    ASSERT_EQ(list.m_groups[1].options.size(), 1u);
    EXPECT_FALSE(list.m_groups[1].options[0].on);

    list.m_groups[0].options[2].on = false;
    list.m_groups[1].options[0].on = true;
    list.Commit(table, doc);
    const auto* stored = table.GetAtAs<CDebugControlRec>(0);
    // Only option 2 was switched off, so it must be the single zero among the 32.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(stored->m_nOptions[i] != 0, i != 2) << i;
    EXPECT_NE(table.GetAtAs<CDebugControlRec>(1)->m_nOptions[0], 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(CDebugOptionList::ItemValue(1, CDebugOptionList::kGroupItem), 256 + 33);
}
