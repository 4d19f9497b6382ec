/*
 * Checks how the relay hardware choice follows the daughter card type and how it changes the type
 * held in the document's relay table. Open may change that type as the choice is shown, and Apply
 * does so on OK; both ask first when points in use would be lost. ApplyHardwareType, used here for
 * setup, changes the type without asking and leaves claims in place. Only an accepted change
 * through Apply marks the document modified.
 */
#include "editors/model/RelayHardwareChoice.h"

#include <gtest/gtest.h>

#include "config/MiscRec.h"
#include "editors/model/EditorConfig.h"

namespace {

using Choice = CRelayHardwareChoice;

// Machine control that holds relay 18 and opto 3 in a type 3 table.
struct CPointsInUse : CEditorConfig {
    // The last pair in the record, 18:3, is the relay and opto that the tests then look for. Type
    // 3 is set in the body, after the base has taken in the text.
    CPointsInUse()
        : CEditorConfig("[MACHINE_CONTROL_DEFINITIONS_START]\n"
                        "VTR1    ,V1  ,VTR     ,RELAY   ,        ,        ,00:00   ,18:3    ,"
                        "        ,        ,        ,        ,        ,        ,        ,        ,"
                        "        \n")
    {
        doc.m_relays.ApplyHardwareType(CRelayTable::kTypeAllEither);
    }
};

// Type 2 takes opto 3 (an opto below 17) and relay 18 (a relay above 16) away.
const char* const kType2Question = "The following Opto(s) must be freed in order to change the Relay "
                                   "properties. \n\tOpto \t Source\n\t  3\tVTR1\n"
                                   "The following Relay(s) must be freed in order to change the Relay "
                                   "properties. \n\tRelay \t Source\n\t  18\tVTR1\nMake this change?";

} // namespace

TEST(RelayHardwareChoice, OpeningFollowsTheCardType)
{
    struct Case {
        const char* cardType;
        int typeBefore;
        int typeAfter;
        bool fixed;
        int checked;
    };
    // RELAY, 16/5_MIX and UNKNOWN set types 1, 2 and 4 whatever the table held before.
    // NOT_INSTALLED keeps the type but checks nothing. NOT CONFIGURED also keeps it and checks the
    // matching choice; with type 0 there is none to match, and this is the one case shown as
    // fixed.
    const Case cases[] = {
        { "RELAY", 2, 1, false, Choice::kAllRelays },
        { "16/5_MIX", 1, 2, false, Choice::kRelaysOptos },
        { "NOT_INSTALLED", 2, 2, false, Choice::kNone },
        { "UNKNOWN", 1, 4, false, Choice::kAllRelays },
        // A card type that decides nothing shows the type the table holds.
        { "NOT CONFIGURED", 2, 2, false, Choice::kRelaysOptos },
        { "NOT CONFIGURED", 1, 1, false, Choice::kAllRelays },
        { "NOT CONFIGURED", 0, 0, true, Choice::kNone },
        { "UNKNOWN", 0, 4, false, Choice::kAllRelays },
        { "RELAY", 0, 1, false, Choice::kAllRelays },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cardType << " from type " << c.typeBefore);
        // An empty configuration has no points in use, so even a change of type, such as 2 to 1
        // for RELAY, must bring up no question.
        CEditorConfig config("");
        config.doc.m_relays.ApplyHardwareType(c.typeBefore);
        const Choice::Shown shown = Choice::Open(c.cardType, config.doc.m_relays);
        EXPECT_EQ(config.doc.m_relays.GetHardwareType(), c.typeAfter);
        EXPECT_EQ(shown.fixed, c.fixed);
        EXPECT_EQ(shown.checked, c.checked);
        EXPECT_TRUE(config.t.messages.m_shown.empty());
        EXPECT_FALSE(config.doc.IsModified());
    }
}

TEST(RelayHardwareChoice, TheCardTypeIsTheMiscellaneousValue)
{
    CEditorConfig c("[MISC_START]\nDAUGHTER_CARD_TYPE:@16/5_MIX\n");
    EXPECT_EQ(Choice::CardType(c.config), "16/5_MIX");
    // Without a miscellaneous section the card type falls back to a default text, one that leaves
    // the table's type alone when opening.
    CEditorConfig defaults("");
    EXPECT_EQ(Choice::CardType(defaults.config), "NOT CONFIGURED");
}

TEST(RelayHardwareChoice, OpeningAsksBeforePointsLoseTheirUse)
{
    for (const int answer : { kAnswerNo, kAnswerYes }) {
        SCOPED_TRACE(answer == kAnswerYes ? "Yes" : "No");
        CPointsInUse c;
        // Starts from type 1 so that the mixed card forces a change to type 2. Relay 18 and opto 3
        // both stay claimed across this call, which is why the question lists both.
        c.doc.m_relays.ApplyHardwareType(CRelayTable::kTypeAllRelays);
        ASSERT_TRUE(c.RelayUsed(18));
        // The answer has to be set beforehand, because Open asks during the call.
        c.t.messages.Answer(answer);
        const Choice::Shown shown = Choice::Open("16/5_MIX", c.doc.m_relays);
        // The checked choice follows the card type even after No, when the table itself stays at
        // type 1.
        EXPECT_EQ(shown.checked, Choice::kRelaysOptos);
        ASSERT_EQ(c.t.messages.Texts(), std::vector<std::string> { kType2Question });
        EXPECT_EQ(c.t.messages.m_shown[0].style, kMsgYesNo);
        EXPECT_EQ(c.doc.m_relays.GetHardwareType(), answer == kAnswerYes ? 2 : 1);
        EXPECT_EQ(c.RelayUsed(18), answer == kAnswerNo);
        EXPECT_EQ(c.OptoUsed(3), answer == kAnswerNo);
        // Opening does not mark the document modified, even when Yes has changed the type and
        // freed both points.
        EXPECT_FALSE(c.doc.IsModified());
    }
}

TEST(RelayHardwareChoice, OkSetsTheChosenTypeAndMarksOnlyAChange)
{
    struct Case {
        const char* what;
        int choice;
        int answer; // 0: no question expected
        bool accepted;
        int type;
        bool modified;
    };
    // Only a change that would cost a point in use asks. Refusing makes Apply return false and
    // leaves type 2, whereas kNone is accepted as "leave it as it is" and does not mark the
    // document.
    const Case cases[] = {
        { "the same type", Choice::kRelaysOptos, 0, true, 2, false },
        { "21 relays, optos freed", Choice::kAllRelays, kAnswerYes, true, 1, true },
        { "21 relays refused", Choice::kAllRelays, kAnswerNo, false, 2, false },
        { "no choice keeps the type", Choice::kNone, 0, true, 2, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CPointsInUse c;
        // Relay 18 is given up first, so opto 3 is the only point that stands in the way of going
        // from type 2 to 21 relays.
        c.doc.m_relays.FreeRelay(18);
        c.doc.m_relays.ApplyHardwareType(CRelayTable::kTypeRelaysOptos);
        if (k.answer)
            c.t.messages.Answer(k.answer);
        EXPECT_EQ(Choice::Apply(k.choice, c.doc.m_relays, c.doc), k.accepted);
        EXPECT_EQ(c.t.messages.m_shown.size(), k.answer ? 1u : 0u);
        EXPECT_EQ(c.doc.m_relays.GetHardwareType(), k.type);
        EXPECT_EQ(c.doc.IsModified(), k.modified);
        // Opto 3 is lost only when the change to type 1 was accepted; in the other three cases it
        // must still be claimed.
        EXPECT_EQ(c.OptoUsed(3), !(k.accepted && k.type == 1));
    }
}
