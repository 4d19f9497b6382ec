#include "res/StringTable.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Kept in ascending order of ids; one line per text.
const std::map<int, std::string>& Table()
{
    static const std::map<int, std::string> table = {
        { 100, "OLE initialization failed.  Make sure that the OLE libraries are the correct version." },
        { 104, "Windows sockets initialization failed." },
        { 153, "The following Relay(s) must be freed in order to change the Relay properties. \n\tRelay \t Source\n" },
        { 154, "The following Opto(s) must be freed in order to change the Relay properties. \n\tOpto \t Source\n" },
        { 155, "Make this change?" },
        { 186, "\t  %d\t%s\n" },
        { 261, "Yes" },
        { 262, "No" },
        { 279, "ENABLE" },
        { 280, "DISABLE" },
        { 32777, "An error occurred while reading %s.\nDo you want to continue?" },
        { 32778, "Error parsing configuration file.\nSection: %s\nLine: %s" },
    };
    return table;
}

}  // namespace

namespace strings {

const std::string& Get(int id)
{
    static const std::string empty;
    const auto& table = Table();
    auto it = table.find(id);
    return it == table.end() ? empty : it->second;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Format(int id, ...)
{
    const std::string& fmt = Get(id);
    va_list args;
    va_start(args, id);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt.c_str(), copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buf(size_t(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), fmt.c_str(), args);
        out.assign(buf.data(), size_t(n));
    }
    va_end(args);
    return out;
}
#pragma GCC diagnostic pop

}  // namespace strings
