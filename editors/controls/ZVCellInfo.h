#pragma once

#include <QString>

#include <cstdint>

// How one cell of the grid is edited: the descriptor the grid keeps for every column, and the
// record a parent fills when a column lets it decide cell by cell.
struct CZVCellInfo {
    enum Type : int {
        kReadOnly = 0, // no editor; a click selects the row
        kDropDown = 1, // the combo editor with the parent's choices
        kEdit = 2, // the single-line edit editor
        kAskParent = 3, // the parent answers CellInfoRequested for each cell
    };

    // Editor style words (the column's window style for its editor).
    static constexpr uint32_t kDefaultDropDownStyle = 0x50200002;
    static constexpr uint32_t kDefaultEditStyle = 0x008001C0;
    static constexpr uint32_t kEditDigitsOnly = 0x2000; // edit: only digits can be typed
    static constexpr uint32_t kDropDownSorted = 0x100; // drop-down: choices sorted
    static constexpr uint32_t kDropDownListOnly = 0x3; // drop-down: both low bits, no typing
    // The default drop-down made list-only (0x50200003), and the same sorted (0x50200103).
    static constexpr uint32_t kDefaultListOnlyStyle = kDefaultDropDownStyle | kDropDownListOnly;
    static constexpr uint32_t kDefaultSortedListOnlyStyle = kDefaultListOnlyStyle | kDropDownSorted;
    // The window bits of the list-only drop-downs the table editors declare.
    static constexpr uint32_t kListWindowBits = 0x54B10000;
    // A drop-down list in which nothing can be typed (0x54B10003).
    static constexpr uint32_t kListOnlyStyle = kListWindowBits | kDropDownListOnly;
    // The same with its choices sorted (0x54B10103).
    static constexpr uint32_t kSortedListOnlyStyle = kListOnlyStyle | kDropDownSorted;

    int type = kReadOnly;
    uint32_t style = 0; // 0 stands for the type's default style
    int limit = -1; // most characters that can be typed; -1 no limit
    int nameMode = 0; // 1: the edit normalises its text as a source name when it ends
    QString allowed; // letters and digits that may be typed; empty: see the editors
    QString refused; // characters that may never be typed or pasted (SetColumnRefusedChars)
    QString refusedFirst; // characters that may not begin the text (SetColumnRefusedChars)
    QString refusedText; // a text the cell may never come to hold (SetColumnRefusedChars)
    int max = 0;
    bool hasMax = false;
    int min = 0;
    bool hasMin = false;

    bool IsListOnly() const { return (style & kDropDownListOnly) == kDropDownListOnly; }
};
