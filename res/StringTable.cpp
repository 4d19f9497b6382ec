/*
 * Holds the program's texts in one table keyed by number and hands them out plain or filled in.
 * Get looks an id up and returns a reference into the table; Format takes its pattern from Get and
 * expands it with printf arguments. An unknown id gives an empty text from both, not an error. The
 * table is built once, on first use, and not changed afterwards.
 */
#include "res/StringTable.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Kept in ascending order of ids; one line per text.
const std::map<int, std::string>& Table()
{
    // Built on the first call and kept until the program ends, so references to its texts stay
    // valid across calls. The keys must agree with the StringId values in the header, which names
    // only some of them: of 211 to 236 it names just 211. If an id is entered twice, the map keeps
    // one entry for it. Changing the order or type of the conversions in a text also means
    // changing the arguments of its Format calls.
    static const std::map<int, std::string> table = {
        { 100, "OLE initialization failed.  Make sure that the OLE libraries are the correct version." },
        { 101, "Video" },
        { 102, "Audio" },
        { 103, "Level 3" },
        { 104, "Windows sockets initialization failed." },
        { 121, "Name" },
        { 123, "Replicate source:: %s?" },
        { 126, "Properties" },
        { 130, "PGM Tally" },
        { 131, "PST Tally" },
        { 132, "Machine Control Function 1" },
        { 133, "Machine Control Function 2" },
        { 134, "Machine Control Function 3" },
        { 135, "Machine Control Function 4" },
        { 136, "Machine Control Function 5" },
        { 137, "Machine Control Function 6" },
        { 138, "Machine Control Function 7" },
        { 139, "Machine Control Function 8" },
        { 140, "Machine Control Function 9" },
        { 141, "Machine Control Function 10" },
        { 147, "Level 4" },
        { 148, "Level 5" },
        { 149, "Level 6" },
        { 150, "Level 7" },
        { 151, "Level 8" },
        { 152, "QT730 Video Format" },
        { 153,
            "The following Relay(s) must be freed in order to change the Relay properties. \n\tRelay \t "
            "Source\n" },
        { 154,
            "The following Opto(s) must be freed in order to change the Relay properties. \n\tOpto \t "
            "Source\n" },
        { 155, "Make this change?" },
        { 156,
            "If you select a new router configuration, your edit session will be lost.\nClick Cancel to exit "
            "then save your edit session.\nClick OK to select a new router configuration." },
        { 157, "Your Router Configuration is Current." },
        { 158,
            "Your Router Configuration is out of date. To update, please Reload the Router Configuration "
            "from the File Menu." },
        { 159,
            "If you clear the router configuration, your edit session will be lost. \nClick Cancel to exit. "
            "\nClick OK to clear the router configuration." },
        { 186, "\t  %d\t%s\n" },
        { 200, "Verification completed with no errors." },
        { 203, "Input Group" },
        { 204, "%s: level %d is used more than once." },
        { 205, "Item %s: level %d is out of range." },
        { 206, "%s: level %d is also used by an Audio Monitor Source." },
        { 207, "Assignment" },
        { 211, "PROGRAM" },
        { 212, "PGM" },
        { 213, "PRESET" },
        { 214, "PST" },
        { 215, "PREVIEW" },
        { 216, "PVW" },
        { 217, "KEY_FIL1" },
        { 218, "KF1" },
        { 219, "KEY_FIL2" },
        { 220, "KF2" },
        { 221, "KEY_FIL3" },
        { 222, "KF3" },
        { 223, "KEY_FIL4" },
        { 224, "KF4" },
        { 225, "KEY_SIG1" },
        { 226, "KS1" },
        { 227, "KEY_SIG2" },
        { 228, "KS2" },
        { 229, "KEY_SIG3" },
        { 230, "KS3" },
        { 231, "KEY_SIG4" },
        { 232, "KS4" },
        { 233, "AUX_0001" },
        { 234, "AX1" },
        { 235, "AUX_0002" },
        { 236, "AX2" },
        { 237, "Program" },
        { 238, "Preset" },
        { 239, "Preview" },
        { 240, "Aux Bus 1" },
        { 241, "Aux Bus 2" },
        { 242, "Miscelaneous Relay" },
        { 243, "LATCH" },
        { 244, "PULSE" },
        { 253, "GPI Opto" },
        { 254, "Device Type" },
        { 255, "Baud Rate" },
        { 256, "Char Length" },
        { 257, "Parity" },
        { 258, "Stop Bits" },
        { 259, "Xon Xoff" },
        { 260, "RTS CTS" },
        { 261, "Yes" },
        { 262, "No" },
        { 263, "Even" },
        { 264, "None" },
        { 265, "Odd" },
        { 270, "Port" },
        { 271, "QT7731_PANEL" },
        { 272, "ZQTR_PANEL" },
        { 273, "DLN_PANEL" },
        { 274, "DLN_AUTO_PANEL" },
        { 275, "RWK_AUTO_PANEL" },
        { 276, "RWK_AUTO_REV2" },
        { 277, "RWK_AUTO_EXTEND" },
        { 278, "NO_PANEL" },
        { 279, "ENABLE" },
        { 280, "DISABLE" },
        { 283, "AVAILABLE_PANEL" },
        { 288, "%s: level %d is also used by an Audio Only Source." },
        { 290, "Take Relay Function" },
        { 291, "Program Relay" },
        { 292, "Program Type" },
        { 293, "Preset Relay" },
        { 294, "Preset Type" },
        { 297, "VLM_RQLS" },
        { 298, "VLM_KPX4C" },
        { 32777, "An error occurred while reading %s.\nDo you want to continue?" },
        { 32778, "Error parsing configuration file.\nSection: %s\nLine: %s" },
    };
    return table;
}

} // namespace

namespace strings {

const std::string& Get(int id)
{
    // Static because the function returns a reference; a local string would be gone by the time
    // the caller read it.
    static const std::string empty;
    const auto& table = Table();
    auto it = table.find(id);
    // The lookup uses find, since operator[] would insert missing ids and does not work on a const
    // map. Callers cannot tell an unknown id from an entry whose text is empty.
    return it == table.end() ? empty : it->second;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// The pattern is known only at run time, so the compiler cannot check the arguments against it:
// they must match the text's conversions in number, order and type. A %s needs a C string, so a
// std::string has to be passed through c_str().
std::string Format(int id, ...)
{
    const std::string& fmt = Get(id);
    va_list args;
    va_start(args, id);
    va_list copy;
    va_copy(copy, args);
    // The first pass writes nothing and only measures the result, without the closing NUL. It uses
    // up its argument list, which is why it works on a copy and leaves args for the second pass.
    // Text 204 with "A" and 3 gives "A: level 3 is used more than once.", so n is 34 and the
    // buffer holds 35.
    const int n = std::vsnprintf(nullptr, 0, fmt.c_str(), copy);
    va_end(copy);
    std::string out;
    // An empty pattern gives 0 and a formatting error a negative number; both leave the result
    // empty.
    if (n > 0) {
        std::vector<char> buf(size_t(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), fmt.c_str(), args);
        // The length is given so that the NUL written by vsnprintf stays out of the string.
        out.assign(buf.data(), size_t(n));
    }
    va_end(args);
    return out;
}
#pragma GCC diagnostic pop

} // namespace strings
