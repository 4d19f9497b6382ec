#pragma once

#include <string>

class CTextWriter;

// The line shared by the monitor text and the EAS display sections: an item, a YES/NO active
// flag, three right-aligned numbers (line, then column or crawl speed, then length), foreground
// and background colour keywords and a YES/NO blink flag. Holds the fields as the line gives
// them; each record class interprets them.
struct CDisplayTextLine {
    std::string item;
    int active = 0;
    int line = 0;
    int column = 0;
    int length = 0;
    std::string foreground;
    std::string background;
    int blink = 0;

    // TRUE when all eight fields convert within their widths (the blink field is the rest of
    // the line, at most fieldtext::kRestOfLineLimit characters).
    bool Read(std::string_view text);
    void Write(CTextWriter& out) const;
};
