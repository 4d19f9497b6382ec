/*
 * Loads, edits and commits two editor working copies, the router's level map and its primary
 * outputs, against a held document. Each copy is read from the configuration, changed on its own
 * and written back only by Commit, so the tests look at the configuration before and after that
 * call. The document's modified flag, cleared at the start of each test, shows whether Commit
 * marked a change.
 */
#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/SystemConfigFile.h"
#include "editors/model/LevelMapCopy.h"
#include "editors/model/RouterOutputCopy.h"
#include "support/core/HeldDocument.h"
#include "support/core/ScriptedMessages.h"

namespace {

// The held document, not modified.
struct Held : CHeldDocument {
    // Cleared here so that a later IsModified() speaks for the Commit under test and not for the
    // setup.
    Held() { doc.SetModifiedFlag(false); }
};

} // namespace

TEST(LevelMapCopy, IsTheFirstLogicalToPhysicalRecord)
{
    Held h;
    CLevelMapCopy copy;
    copy.Load(h.config);
    EXPECT_EQ(copy.m_levels[0], 0);
    EXPECT_EQ(copy.m_levels[15], 15);
    copy.m_levels[2] = -1;
    copy.m_levels[3] = 7;
    EXPECT_NE(CLevelMapCopy::Read(h.config), copy.m_levels); // nothing before Commit
    copy.Commit(h.config, h.doc);
    EXPECT_TRUE(h.doc.IsModified());
    EXPECT_EQ(CLevelMapCopy::Read(h.config), copy.m_levels);

    // Without a record the editor starts unmapped and its OK adds nothing.
    h.config.GetTable(kSectionRouterLogicalToPhysical).RemoveAll();
    CLevelMap none;
    none.fill(-1);
    EXPECT_EQ(CLevelMapCopy::Read(h.config), none);
    copy.Commit(h.config, h.doc);
    EXPECT_EQ(h.config.GetTable(kSectionRouterLogicalToPhysical).GetSize(), 0);
}

TEST(RouterOutputCopy, MarksTheDocumentOnlyWhenItDiffers)
{
    Held h;
    CSystemConfigTable& outputs = h.config.GetTable(kSectionPrimaryOutput);
    ASSERT_GT(outputs.GetSize(), 0);
    CRouterOutputCopy copy;
    copy.Load(outputs);
    // An untouched copy is committed first: equal contents must leave the document unmarked.
    copy.Commit(outputs, &h.doc);
    EXPECT_FALSE(h.doc.IsModified());

    copy.m_outputs.GetAt(0)->SetName("MAIN_PGM");
    EXPECT_NE(outputs.GetAt(0)->GetName(), "MAIN_PGM");
    copy.Commit(outputs, &h.doc);
    EXPECT_TRUE(h.doc.IsModified());
    EXPECT_EQ(outputs.GetAt(0)->GetName(), "MAIN_PGM");
}

TEST(RouterOutputCopy, AChangedCrosspointIsAChange)
{
    Held h;
    CSystemConfigTable& outputs = h.config.GetTable(kSectionPrimaryOutput);
    CRouterOutputCopy copy;
    copy.Load(outputs);
    // Only a crosspoint changes here and the name stays, so Differs has to compare the levels as
    // well; relying on IsEqual would lose this edit at Commit.
    copy.m_outputs.GetAtAs<CRouterPrimaryOutputRec>(3)->m_nLevels[5] = 44;
    EXPECT_TRUE(outputs.IsEqual(copy.m_outputs)); // the table's own test sees names only
    EXPECT_TRUE(copy.Differs(outputs));
    copy.Commit(outputs, &h.doc);
    EXPECT_TRUE(h.doc.IsModified());
    EXPECT_EQ(outputs.GetAtAs<CRouterPrimaryOutputRec>(3)->m_nLevels[5], 44);
    EXPECT_FALSE(copy.Differs(outputs));
}
