#include <QByteArray>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/DorvanteDoc.h"
#include "app/SelectTargetDlg.h"
#include "config/TargetInfo.h"
#include "support/core/TestReply.h"
#include "support/ui/TestApp.h"

namespace {

QByteArray Datagram(const CTestReply& reply)
{
    const auto bytes = reply.Bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

struct Entry {
    const char* name;
    const char* model;
    int chassis; // GetChassisIndex of the entry
    int card; // GetCardIndex of the entry
};

// Lists a reply for each entry, in order, and checks the chassis and card each is given.
template <size_t N> void ExpectPairs(CSelectTargetDlg& selection, const Entry (&entries)[N])
{
    for (const Entry& e : entries)
        ASSERT_TRUE(selection.AddTargetFromReply(Datagram(TargetReply(e.name, e.model, "127.0.0.2"))))
            << e.name;
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(selection.GetChassisIndex(int(i)), entries[i].chassis);
        EXPECT_EQ(selection.GetCardIndex(int(i)), entries[i].card);
    }
}

} // namespace

// The chassis and card of an entry follow from case-sensitive substrings of its model (its
// 20-byte field), tested in a fixed order, and from the "_CRD" naming of a card: a model that
// names two kinds answers by the rule tested first.
TEST(TargetPairingRules, ChassisAndCardFollowTheModelRulesInTheirOrder)
{
    const Entry entries[] = {
        /* 0 */ { "CHS1_CRD", "QT730_CARD", 1, 0 },
        /* 1 */ { "CHS1", "QT730_CHASS", 1, 0 },
        // A chassis model is tested before the card's: the entry is its own chassis.
        /* 2 */ { "MIXED", "QT8Z_CHASSQT730_CARD", 2, 2 },
        // A QT8Z chassis is its own card, wherever the text stands in the model.
        /* 3 */ { "Z8", "xQT8Z_CHASSy", 3, 3 },
        // The tests are case-sensitive.
        /* 4 */ { "LOWER", "qt730_chass", -1, -1 },
        /* 5 */ { "LOWER_CRD", "Qt730_Card", -1, -1 },
        // The chassis of a card is named by what stands before the first "_CRD".
        /* 6 */ { "A_CRD_B", "QT730_CARD", 7, 6 },
        /* 7 */ { "A", "QT730_CHASS", 7, -1 },
        // A card named without "_CRD" ("_crd" is not it) has no chassis.
        /* 8 */ { "CHS1_crd", "QT730_CARD", -1, 8 },
        // A chassis whose card did not answer.
        /* 9 */ { "CHS9", "QT730_CHASS rev 2", 9, -1 },
        /* 10 */ { "NONE", "QT730", -1, -1 },
        // An HD7731 chassis has no card, even when a card named after it answers.
        /* 11 */ { "HD", "HD7731 REV A", 11, -1 },
        /* 12 */ { "HD_CRD", "QT730_CARD", 11, 12 },
        // A model that fills its field ends at the field's end.
        /* 13 */ { "EDGE", "xxxxxxxxxQT730_CHASS", 13, -1 },
    };
    CTestApp app;
    CSelectTargetDlg selection(&app.Doc());
    ExpectPairs(selection, entries);
}

// A card's chassis name is empty when the card's name holds no "_CRD", and a chassis's card is
// named "_CRD" when its own name is empty: a target whose name field holds only blanks is
// listed under the empty name and pairs by these rules like any other.
TEST(TargetPairingRules, AnEmptyNamePairsLikeAnyOther)
{
    const Entry entries[] = {
        /* 0 */ { "CARD9", "QT730_CARD", 2, 0 },
        /* 1 */ { "_CRD", "QT730_CARD", 2, 1 },
        /* 2 */ { "    ", "QT730_CHASS", 2, 1 },
    };
    CTestApp app;
    CSelectTargetDlg selection(&app.Doc());
    ExpectPairs(selection, entries);
    EXPECT_EQ(selection.Targets()[2]->m_strName, "");
}

// A reply is listed unless an entry of exactly its name, trailing blanks removed, is listed
// already; letter case and leading blanks make another name.
TEST(TargetPairingRules, OnlyAnExactlyRepeatedNameIsLeftOut)
{
    struct Reply {
        const char* name;
        bool listed;
    };
    const Reply replies[] = {
        { "CHS1", true },
        { "CHS1", false },
        { "CHS1   ", false },
        { "chs1", true },
        { " CHS1", true },
        { "CHS1_CRD", true },
    };
    CTestApp app;
    CSelectTargetDlg selection(&app.Doc());
    std::vector<std::string> expected;
    for (const Reply& r : replies) {
        SCOPED_TRACE(std::string("\"") + r.name + "\"");
        CTargetInfo* entry
            = selection.AddTargetFromReply(Datagram(TargetReply(r.name, "QT730_CHASS", "127.0.0.2")));
        EXPECT_EQ(entry != nullptr, r.listed);
        if (r.listed)
            expected.push_back(entry->m_strName);
    }
    std::vector<std::string> names;
    for (const auto& target : selection.Targets())
        names.push_back(target->m_strName);
    EXPECT_EQ(names, (std::vector<std::string> { "CHS1", "chs1", " CHS1", "CHS1_CRD" }));
    EXPECT_EQ(names, expected);
}

// Only the low-order byte of the device type tells a signal processor, and the entry then shows
// the type text of type 3 whatever the high byte holds.
TEST(TargetPairingRules, AnEntryOfAnyHighTypeByteShowsTheSignalProcessorsText)
{
    for (uint16_t type : { uint16_t(0x0103), uint16_t(0xFF03) }) {
        SCOPED_TRACE(type);
        CTestApp app;
        CSelectTargetDlg selection(&app.Doc());
        CTestReply reply = TargetReply("T", "QT730_CHASS", "127.0.0.2");
        reply.type = type;
        CTargetInfo* entry = selection.AddTargetFromReply(Datagram(reply));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->m_strType, "Signal Processor");
    }
}
