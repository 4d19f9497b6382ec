// Every truncation and a set of byte changes of the router database, settings and macro format
// fixtures: the readers must neither crash nor index outside a table, whatever the bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FileIo.h"
#include "config/IniFile.h"
#include "config/MacroFormat.h"
#include "config/RouterDataFile.h"
#include "support/core/ByteMutations.h"
#include "support/core/ScriptedMessages.h"

namespace {

// EXPECT is used because ASSERT needs a function that returns void. A failed read is therefore
// reported, and whatever bytes were read are still returned.
std::string Fixture(const std::string& name)
{
    std::string bytes;
    EXPECT_EQ(fileio::ReadWhole(DORVANTE_TEST_DATA "/" + name, bytes), fileio::ReadResult::Ok) << name;
    return bytes;
}

} // namespace

TEST(ReaderRobustness, RouterDatabase)
{
    CTestContext ctx;
    ForEachMutation(Fixture("routerdata/export_crlf.txt"), [&](const std::string& bytes) {
        CRouterDataFile f;
        f.SetOptionWord1(CRouterDataFile::kAllSections);
        f.Parse(bytes.c_str(), bytes.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);
        // A failed ASSERT leaves only this lambda, not the whole test function.
        ASSERT_GE(f.m_levels.GetSize(), 8) << "every read ends with the default levels";
        // The result is not checked; the call only has to survive whatever the changed bytes left
        // in the file object.
        f.GetRevision();
        ctx.messages.Clear();
    });
}

TEST(ReaderRobustness, SettingsFile)
{
    CTestContext ctx;
    for (const char* name : { "ini/written.ini", "ini/unknown_label.ini" }) {
        ForEachMutation(Fixture(name), [&](const std::string& bytes) {
            CIniFile f;
            std::string mask;
            // The handler writes to a local of this round, so a mask from an earlier mutation
            // cannot reach the length check below.
            f.SetSubnetMaskHandler([&mask](const std::string& m) { mask = m; });
            f.Parse(bytes.c_str(), bytes.size(), CIniFile::kStartTag, CIniFile::kEndTag);
            ASSERT_LE(mask.size(), 15u) << "the one-line form's address holds at most 15 characters";
            ctx.messages.Clear();
        });
    }
}

TEST(ReaderRobustness, MacroFormatFile)
{
    ForEachMutation(Fixture("macrofmt/macrofmt_crlf.txt"), [](const std::string& bytes) {
        CMacroFormat f;
        f.Parse(bytes);
        for (const auto& fcn : f.m_fcns)
            for (const auto* spec : { &fcn.m_value, &fcn.m_state, &fcn.m_text8 }) {
                // The text index has a meaning only for this kind, so the other kinds are not
                // checked.
                if (spec->m_nKind == CMacroFormat::kTextChoice) {
                    // The cast turns a negative index into a huge number, so this one comparison
                    // checks both ends of the range.
                    ASSERT_LT(size_t(spec->m_nTextIndex), f.m_texts.size());
                }
            }
        for (const auto& area : f.m_areas) {
            ASSERT_EQ(area.m_nFcnIndexes.size(), area.m_strFcns.size());
            // Only the upper bound is checked here; a negative index passes.
            for (int32_t index : area.m_nFcnIndexes)
                ASSERT_LT(index, int32_t(f.m_fcns.size()));
        }
        // The lookup runs on each type name that was read, however damaged, and its choices are
        // not checked.
        std::vector<std::string> choices;
        for (const auto& text : f.m_texts)
            f.GetTextChoices(text.m_strType, choices);
    });
}
