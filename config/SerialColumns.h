#pragma once

#include <cstddef>
#include <string>

#include "config/SerialPortTable.h"

class CTextWriter;

// The eight columns that a section line owning a serial port carries: the owner, the port
// name and the port's six settings. The record keeps only the port index; the settings travel
// through the document's serial port table, into it when a line is read and out of it when
// the line is written.
namespace serialcols {

// 1 for exactly "ENABLE", else 0.
int FlagValue(const std::string& text);
// Takes the port named portName for owner in the document's serial port table and stores the
// settings; returns its index, -1 when no port bears the name or there is no table.
int Claim(const std::string& portName, const std::string& owner, const CSerialSettings& settings);
// Gives port index portIndex of the document's serial port table back, free and with its default
// settings, as though no line had named it, when owner still holds it: a port that another line
// took over since, or one already free, stays as it is.
void Release(const std::string& owner, int portIndex);
// What a line whose reader limits its settings columns takes back: a port that a line of
// another section took over may carry settings this line cannot, and those are written as the
// blank column, the only other one such a reader takes (the line read last sets the port again).
struct Limits {
    // The widest setting text the reader takes; 0 for no limit.
    size_t width = 0;
    // The characters a stop-bits text may hold; empty for any.
    std::string stopBitsAdmitted;
};

// Writes the line: owner (left-aligned in ownerWidth columns), then the port's name and
// settings, blank columns for no port and for settings outside limits.
void Write(CTextWriter& out, const std::string& owner, int portIndex, int ownerWidth = 15,
    const Limits& limits = {});

} // namespace serialcols
