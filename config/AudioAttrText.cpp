/*
 * Converts audio attribute texts and bit masks without keeping state; input that matches nothing
 * gives a default, not an error.
 */
#include "config/AudioAttrText.h"

namespace audioattr {

namespace {

    constexpr std::string_view kModes[] = { "MONO", "STEREO", "SAP", "DOLBY", "DOLBY E" };
    const int kModeCount = 5;

} // namespace

std::string ModeText(int mode)
{
    return mode >= 0 && mode < kModeCount ? std::string(kModes[mode]) : std::string();
}

int ModeFromText(std::string_view text)
{
    // Starts at 1 because MONO, index 0, is also the result when nothing matches.
    for (int mode = 1; mode < kModeCount; ++mode)
        if (text == kModes[mode])
            return mode;
    return 0;
}

int SrcTypeFromText(std::string_view text)
{
    return text == "AES" ? 1 : 0;
}

int ProcessingLevelCount(uint32_t enables)
{
    int count = 0;
    while (count < 32 && (enables & (uint32_t(1) << count)))
        ++count;
    return count;
}

uint32_t ProcessingMask(int n)
{
    if (n <= 0)
        return 0;
    // Shifting a 32-bit value by 32 is undefined, so the full mask is returned here.
    if (n >= 32)
        return ~uint32_t(0);
    return (uint32_t(1) << n) - 1;
}

uint32_t KeyEnablesFromColumn(uint32_t read)
{
    return read & 0xFFFu;
}

uint32_t LevelEnablesFromColumn(uint32_t read)
{
    return read & 0xFFFFu;
}

} // namespace audioattr
