#pragma once

#include <optional>
#include <string>
#include <vector>

class CKeypadData;

// What the Panel Keypad Configuration dialog offers each key and what a choice stores: the
// device group (a short name of the keypad's name-pair table) and the digit specifier (the
// unit, 0 to F).
class CKeypadAssignments {
public:
    enum Pattern : int { kCalculator = 0, kTelephone = 1 };

    // The non-empty short names of the name-pair table in table order, then an empty entry.
    static std::vector<std::string> GroupEntries(const CKeypadData& keypad);
    // "0" to "F" for the keypad's keys (upper-case hexadecimal), then an empty entry.
    static std::vector<std::string> DigitEntries(const CKeypadData& keypad);

    // The text a key's group box opens on: its sanitised short name.
    static std::string GroupText(const CKeypadData& keypad, int key);
    // The text a key's digit box opens on: its unit in upper-case hexadecimal; none for -1.
    static std::optional<std::string> DigitText(const CKeypadData& keypad, int key);

    // The group entry text chosen for a key: a group of the table gives the key the group's
    // long name (when not empty) and the text as its short name; any other text (the empty
    // entry too) empties its short name and keeps its long name.
    static void StoreGroup(CKeypadData& keypad, int key, const std::string& text);
    // The digit entry text chosen for a key: its unit read as hexadecimal, -1 when it is no
    // number (the empty entry).
    static void StoreDigit(CKeypadData& keypad, int key, const std::string& text);
    static int UnitOf(const std::string& text);

    // The digit a numbering pattern gives key 0 to 15 (four rows of four).
    static std::string PatternDigit(Pattern pattern, int key);
};
