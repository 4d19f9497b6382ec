#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts and masks that the router source and the audio-only source attributes share.
namespace audioattr {

// "MONO", "STEREO", "SAP", "DOLBY", "DOLBY E" for 0 to 4; "" otherwise.
std::string ModeText(int mode);
// The mode of an exact mode text; 0 (MONO) for any other text.
int ModeFromText(std::string_view text);
// 1 for exactly "AES", else 0 (embedded).
int SrcTypeFromText(std::string_view text);
// The number of consecutive set bits from bit 0.
int ProcessingLevelCount(uint32_t enables);
// The mask of the n lowest bits; 0 for n of 0 or less.
uint32_t ProcessingMask(int n);

// The key enables and the processing enables as read from their columns, three and four
// hexadecimal digits wide: only the bits that the column can write back are kept, so a negative
// number (all bits set) becomes the column's widest value rather than a longer one.
uint32_t KeyEnablesFromColumn(uint32_t read);
uint32_t LevelEnablesFromColumn(uint32_t read);

} // namespace audioattr
