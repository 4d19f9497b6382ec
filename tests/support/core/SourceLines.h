#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "config/AsciiText.h"

// Source and section lines as a main configuration file holds them, for tests that write such
// files by hand.

// A source line: names padded to 8 and 4, each of the 16 levels padded to 4 (empty for none),
// UID8 and UID4 -1. levels gives L1, L2, ... in order.
inline std::string Src(const char* name, const char* shortName, std::initializer_list<int> levels)
{
    std::string line = ascii::Format("%-8s,%-4s", name, shortName);
    int written = 0;
    for (int level : levels) {
        line += level < 0 ? std::string(",    ") : ascii::Format(",%-4d", level);
        ++written;
    }
    for (; written < 16; ++written)
        line += ",    ";
    return line + ",-1  ,-1  ";
}

// A source line of one level with the router database index given as UID8 (5000: a custom
// name), UID4 -1.
inline std::string SrcWithUid(const char* name, const char* shortName, int level, int uid8)
{
    std::string line = Src(name, shortName, { level });
    return line.substr(0, line.size() - 9) + ascii::Format("%-4d,-1  ", uid8);
}

// A relay-mode machine-control line of a VTR whose first function uses the relay, its other nine
// functions empty.
inline std::string MachineLine(const char* name, const char* shortName, const char* relay)
{
    std::string line = ascii::Format(
        "%-8s,%-4s,VTR     ,RELAY   ,        ,        ,00:00   ,%-8s", name, shortName, relay);
    for (int slot = 2; slot <= 10; ++slot)
        line += ",        ";
    return line;
}

// A section: its header, its lines and the empty line that ends it (LF line ends).
inline std::string Section(const char* header, const std::vector<std::string>& lines)
{
    std::string text = std::string(header) + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text + "\n";
}
