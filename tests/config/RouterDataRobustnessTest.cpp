// Every truncation and a set of byte changes of the router database fixture: the reader must
// neither crash nor index outside a table, and every read ends with the eight default levels.
#include <gtest/gtest.h>

#include "config/FileIo.h"
#include "config/RouterDataFile.h"
#include "support/core/ByteMutations.h"
#include "support/core/ScriptedMessages.h"

TEST(RouterDataRobustness, TruncationsAndByteChanges)
{
    std::string fixture;
    ASSERT_EQ(fileio::ReadWhole(DORVANTE_TEST_DATA "/routerdata/export_crlf.txt", fixture), fileio::ReadResult::Ok);
    CTestContext ctx;
    ForEachMutation(fixture, [&](const std::string& bytes) {
        CRouterDataFile f;
        f.SetOptionWord1(CRouterDataFile::kAllSections);
        f.Parse(bytes.c_str(), bytes.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);
        ASSERT_GE(f.m_levels.GetSize(), 8);
        f.GetRevision();
        ctx.messages.Clear();
    });
}
