// The Button Assignments dialog's rows, without a user interface.
#include "editors/model/ButtonAssignRows.h"

#include <gtest/gtest.h>

#include "config/AudioOnlyButtonRec.h"
#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/KeyInputButtonRec.h"
#include "config/PanelButtonRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"

namespace {

template <class R>
R Button(const std::string& name, const std::string& shortName, const std::string& location)
{
    R record;
    record.SetName(name);
    record.SetShortName(shortName);
    record.SetLocation(location);
    return record;
}

struct CButtonTables {
    CButtonTables()
    {
        CRouterSrcRec cam;
        cam.SetName("CAM    1");
        cam.SetShortName("C  1");
        config.GetTable(kSectionRouterSrc).Add(cam);
        // 32 panel records: the last two lie beyond the grid.
        for (int i = 0; i < 32; ++i) {
            auto record = Button<CPanelButtonRec>(i % 2 ? "GONE" : "CAM    1", "OLD", std::to_string(i));
            record.m_nAssignMode = i % 3;
            Panel().Add(record);
        }
        for (int i = 0; i < 5; ++i) {
            auto record = Button<CAudioOnlyButtonRec>("AUD" + std::to_string(i), "A", "9");
            record.m_bFixed = 1;
            AudioOnly().Add(record);
        }
        Key().Add(Button<CKeyInputButtonRec>("KEY1", "K1", "7"));
    }

    CSystemConfigTable& Panel() { return config.GetTable(kSectionPanelButton); }
    CSystemConfigTable& AudioOnly() { return config.GetTable(kSectionAudioOnlyButton); }
    CSystemConfigTable& Key() { return config.GetTable(kSectionKeyInputButton); }

    CSystemConfigFile config;
    CDocumentData doc;
};

} // namespace

TEST(ButtonAssignRows, LoadShowsTheRecordsOfEachGridsRows)
{
    CButtonTables t;
    CButtonAssignRows rows;
    rows.Load(t.config);
    EXPECT_EQ(rows.m_panel[0].name, "CAM    1");
    EXPECT_EQ(rows.m_panel[1].assignment, "Fixed");
    EXPECT_EQ(rows.m_panel[2].assignment, "Auto");
    // The audio-only rows start at button 1.
    EXPECT_EQ(rows.m_audioOnly[0].name, "AUD1");
    EXPECT_EQ(rows.m_audioOnly[2].name, "AUD3");
    EXPECT_EQ(rows.m_audioOnly[2].assignment, "Fixed");
    EXPECT_TRUE(rows.m_key[0].hasRecord);
    EXPECT_FALSE(rows.m_key[1].hasRecord);
    EXPECT_EQ(rows.m_key[1].assignment, "");
}

TEST(ButtonAssignRows, CommitWritesExactlyTheGridsButtons)
{
    CButtonTables t;
    CButtonAssignRows rows;
    rows.Load(t.config);
    rows.Commit(t.config, t.doc);
    EXPECT_TRUE(t.doc.IsModified());
    ASSERT_EQ(t.Panel().GetSize(), 30);
    ASSERT_EQ(t.AudioOnly().GetSize(), 4);
    ASSERT_EQ(t.Key().GetSize(), 4);

    const auto* first = t.Panel().GetAtAs<CPanelButtonRec>(0);
    EXPECT_EQ(first->GetLocation(), "00");
    EXPECT_EQ(first->GetShortName(), "C  1"); // from the router source
    EXPECT_EQ(first->m_nAssignMode, 0);
    const auto* gone = t.Panel().GetAtAs<CPanelButtonRec>(29);
    EXPECT_EQ(gone->GetName(), "GONE"); // no longer a source: kept, with no short name
    EXPECT_EQ(gone->GetShortName(), "");
    EXPECT_EQ(gone->GetLocation(), "29");
    EXPECT_EQ(gone->m_nAssignMode, 2);

    // Button 0 is written empty and soft, whatever it held.
    const auto* zero = t.AudioOnly().GetAtAs<CAudioOnlyButtonRec>(0);
    EXPECT_EQ(zero->GetName(), "");
    EXPECT_EQ(zero->m_bFixed, 0);
    EXPECT_EQ(zero->GetLocation(), "00");
    const auto* three = t.AudioOnly().GetAtAs<CAudioOnlyButtonRec>(3);
    EXPECT_EQ(three->GetName(), "AUD3");
    EXPECT_EQ(three->m_bFixed, 1);
    EXPECT_EQ(three->GetShortName(), "");
    EXPECT_EQ(three->GetLocation(), "03");

    const auto* key0 = t.Key().GetAtAs<CKeyInputButtonRec>(0);
    EXPECT_EQ(key0->GetName(), "KEY1");
    EXPECT_EQ(key0->GetShortName(), "");
    // A row without a record is written empty and soft.
    const auto* key3 = t.Key().GetAtAs<CKeyInputButtonRec>(3);
    EXPECT_EQ(key3->GetName(), "");
    EXPECT_EQ(key3->m_bFixed, 0);
    EXPECT_EQ(key3->GetLocation(), "03");
}

TEST(ButtonAssignRows, PresetRowIsTheLastRecordOfThatName)
{
    using Row = CButtonAssignRows::Row;
    const std::vector<Row> rows { { "CAM", "Soft", true }, { "", "", false }, { "CAM", "Soft", true },
        { "", "Soft", true } };
    EXPECT_EQ(CButtonAssignRows::PresetRow(rows, "CAM", false), 2);
    EXPECT_EQ(CButtonAssignRows::PresetRow(rows, "CA", false), -1);
    EXPECT_EQ(CButtonAssignRows::PresetRow(rows, "", false), -1);
    // The audio-only and key grids also look for an empty name, among rows with a record.
    EXPECT_EQ(CButtonAssignRows::PresetRow(rows, "", true), 3);
}

// A button without a source takes no short name, even where a source without a name (from a
// file) has one: the empty name names no source.
TEST(ButtonAssignRows, AButtonWithoutASourceGetsNoShortName)
{
    CButtonTables t;
    CRouterSrcRec nameless;
    nameless.SetShortName("XX");
    t.config.GetTable(kSectionRouterSrc).InsertAt(0, nameless);
    CButtonAssignRows rows;
    rows.Load(t.config);
    rows.m_panel[3].name.clear();
    rows.Commit(t.config, t.doc);
    const auto* emptied = t.Panel().GetAtAs<CPanelButtonRec>(3);
    EXPECT_EQ(emptied->GetName(), "");
    EXPECT_EQ(emptied->GetShortName(), "");
    EXPECT_EQ(t.Panel().GetAtAs<CPanelButtonRec>(0)->GetShortName(), "C  1");
}
