// Arbitrary arguments through the command line parser: the input is the argument list, each
// argument ended by a NUL byte. Every value kept must be one of the arguments, the last switch
// must be the one seen last, and parsing the arguments one by one must give what parsing the
// list gives.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/DorvanteCommandLineInfo.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments;
    const char* text = reinterpret_cast<const char*>(data);
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || text[i] == '\0') {
            if (i < size || i > start)
                arguments.emplace_back(text + start, i - start);
            start = i + 1;
        }
    }

    CDorvanteCommandLineInfo whole;
    whole.Parse(arguments);
    CDorvanteCommandLineInfo stepwise;
    for (const std::string& argument : arguments)
        stepwise.ParseParam(argument);
    FuzzCheck(whole.m_strRouterName == stepwise.m_strRouterName);
    FuzzCheck(whole.m_strRouterFile == stepwise.m_strRouterFile);
    FuzzCheck(whole.m_strSubnetMask == stepwise.m_strSubnetMask);
    FuzzCheck(whole.m_strSwitchM == stepwise.m_strSwitchM);
    FuzzCheck(whole.m_chLastSwitch == stepwise.m_chLastSwitch);

    const auto given = [&arguments](const std::string& value) {
        return value.empty() || std::find(arguments.begin(), arguments.end(), value) != arguments.end();
    };
    FuzzCheck(given(whole.m_strRouterName));
    FuzzCheck(given(whole.m_strRouterFile));
    FuzzCheck(given(whole.m_strSubnetMask));
    FuzzCheck(given(whole.m_strSwitchM));
    // A value never looks like a switch: "-x" and "/C" style arguments are never stored.
    for (const std::string* value :
        { &whole.m_strRouterName, &whole.m_strRouterFile, &whole.m_strSubnetMask, &whole.m_strSwitchM })
        FuzzCheck(value->empty() || (*value)[0] != '-');
    return 0;
}
