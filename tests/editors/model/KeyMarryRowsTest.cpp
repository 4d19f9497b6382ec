// The Key Marry Definitions dialog's rows, without a user interface.
#include "editors/model/KeyMarryRows.h"

#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/KeyMarrySrcRec.h"
#include "config/SystemConfigFile.h"

namespace {

void AddPair(CSystemConfigFile& config, const std::string& video, const std::string& signal)
{
    CKeyMarrySrcRec record;
    record.SetName(video);
    record.SetMarrySource(signal);
    config.GetTable(kSectionKeyMarrySrc).Add(record);
}

// Gives each record as "video>signal" in table order, so that one comparison covers both names,
// the count and the order.
std::vector<std::string> Pairs(const CSystemConfigFile& config)
{
    std::vector<std::string> pairs;
    const CSystemConfigTable& table = config.GetTable(kSectionKeyMarrySrc);
    for (int i = 0; i < table.GetSize(); ++i) {
        const auto* record = table.GetAtAs<CKeyMarrySrcRec>(i);
        pairs.push_back(record->GetName() + ">" + record->GetMarrySource());
    }
    return pairs;
}

} // namespace

TEST(KeyMarryRows, OkKeepsTheFirst25PairsAndDropsTheRest)
{
    CSystemConfigFile config;
    CDocumentData doc;
    // Thirty pairs are more than the editor's 25 rows: index 24 takes V24 as the last, and V25 to
    // V29 are gone from the table after Commit, without any edit having been made.
    for (int i = 0; i < 30; ++i)
        AddPair(config, "V" + std::to_string(i), "S" + std::to_string(i));
    CKeyMarryRows rows;
    rows.Load(config);
    EXPECT_EQ(rows.m_rows[24].keyVideo, "V24");
    rows.Commit(config, doc);
    const auto pairs = Pairs(config);
    ASSERT_EQ(pairs.size(), 25u);
    EXPECT_EQ(pairs.back(), "V24>S24");
    EXPECT_TRUE(doc.IsModified());
}

TEST(KeyMarryRows, RowsMissingANameDisappearWithoutAGap)
{
    CSystemConfigFile config;
    CDocumentData doc;
    AddPair(config, "CAM", "VTR");
    AddPair(config, "VTR", "CAM");
    AddPair(config, "KEY", "KEY"); // married to itself: kept
    CKeyMarryRows rows;
    rows.Load(config);
    // A pair needs both names. Row 1 loses its signal and rows 5 and 6 have one name each, past
    // the unused rows 3 and 4, so only rows 0 and 2 are written, next to each other.
    rows.m_rows[1].keySignal.clear();
    rows.m_rows[5] = { "LONE", "" };
    rows.m_rows[6] = { "", "LONE" };
    rows.Commit(config, doc);
    EXPECT_EQ(Pairs(config), (std::vector<std::string> { "CAM>VTR", "KEY>KEY" }));
}
