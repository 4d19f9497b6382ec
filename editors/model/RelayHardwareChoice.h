#pragma once

#include <string>

class CDocumentData;
class CRelayTable;
class CSystemConfigFile;

// What the Relay Properties dialog does with the document's relay table: on opening, the
// relay card named by the miscellaneous value "DAUGHTER_CARD_TYPE" sets the hardware type
// (through the table's question when points would lose their use); on OK, the user's choice.
class CRelayHardwareChoice {
public:
    enum Choice : int { kNone = 0, kAllRelays = 1, kRelaysOptos = 2 };

    // What the dialog shows after opening.
    struct Shown {
        bool fixed = false; // the type cannot be chosen: only the fixed-type label shows
        int checked = kNone; // the radio button checked
    };

    static constexpr const char* kCardTypeKeyword = "DAUGHTER_CARD_TYPE";

    // The value of "DAUGHTER_CARD_TYPE" as shown; "" when no record bears it.
    static std::string CardType(const CSystemConfigFile& config);
    // Sets the type that cardType names in relays and says what to show.
    static Shown Open(const std::string& cardType, CRelayTable& relays);
    // The hardware type a radio choice stands for.
    static int TypeOf(int choice) { return choice == kRelaysOptos ? 2 : 1; }
    // Sets the type wanted when it differs from the table's, marking the document modified when
    // it changed; no choice keeps the type. FALSE when the user refused the change (the type
    // then stays).
    static bool Apply(int choice, CRelayTable& relays, CDocumentData& doc);
};
