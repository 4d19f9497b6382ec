// Feeds every truncation and a fixed set of byte changes of a small file to the section
// grammar: whatever the bytes, reading must neither crash nor read outside the text.
#include <gtest/gtest.h>

#include "support/core/ByteMutations.h"
#include "support/core/ScriptedMessages.h"
#include "support/core/TestRecord.h"

namespace {

const std::string kFixture
    = "#\r\n# T\r\n#\r\n[START]\r\n\r\n#\r\n[ALPHA]\r\n#\r\nVersion_3\r\nAAAAAAAA,12\r\n"
      "B,-4\r\n # x\r\n{SUB}\r\nq\r\n[BETA]\r\nC,1\nD\n\r\n[END]\r\n\r\n";

} // namespace

TEST(GrammarRobustness, TruncationsAndByteChanges)
{
    CTestContext ctx;
    ForEachMutation(kFixture, [](const std::string& bytes) {
        CTestFile f;
        f.Parse(bytes.c_str(), bytes.size(), "[START]", "[END]");
    });
}
