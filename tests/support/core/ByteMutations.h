#pragma once

#include <string>

// Feeds a reader every truncation of a fixture and a fixed set of one-byte changes at every
// position, the bytes that matter to the line and section grammars. Readers must neither crash
// nor read outside the text, whatever the bytes. A stride above 1 visits every stride-th
// position only, for fixtures too large to read that many times.
template <class Reader> void ForEachMutation(const std::string& fixture, Reader&& read, size_t stride = 1)
{
    for (size_t n = 0; n <= fixture.size(); n += stride)
        read(fixture.substr(0, n));
    const char replacements[]
        = { '\0', '\n', '\r', '[', ']', '{', '#', ',', '=', ':', '@', ' ', '\xFF', 'V' };
    for (size_t i = 0; i < fixture.size(); i += stride) {
        for (char c : replacements) {
            std::string bytes = fixture;
            bytes[i] = c;
            read(bytes);
        }
    }
}
