#include "app/DorvanteCommandLineInfo.h"

#include <cstring>

std::vector<std::string> CDorvanteCommandLineInfo::ProgramArguments(int argc, char** argv)
{
    // Never through the toolkit's text: it reads arguments as UTF-8 and turns every other byte
    // into a replacement mark, which names no file.
    if (argc < 1 || !argv)
        return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

void CDorvanteCommandLineInfo::Parse(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        ParseParam(argument);
}

void CDorvanteCommandLineInfo::ParseParam(const std::string& argument)
{
    // A lone "-" is a switch without a letter: the values after it are dropped.
    if (IsSwitch(argument))
        m_chLastSwitch = argument.size() > 1 ? argument[1] : 0;
    else
        StoreValue(argument);
}

bool CDorvanteCommandLineInfo::IsSwitch(const std::string& argument)
{
    if (argument.empty())
        return false;
    if (argument[0] == '-')
        return true;
    // A path such as /home/user/export.txt is a value, not a switch.
    return argument[0] == '/' && argument.size() == 2 && argument[1] != '\0'
        && std::strchr("CcPpSsMm", argument[1]);
}

void CDorvanteCommandLineInfo::StoreValue(const std::string& value)
{
    switch (m_chLastSwitch) {
    case 'C':
    case 'c':
        m_strRouterName = value;
        break;
    case 'P':
    case 'p':
        m_strRouterFile = value;
        break;
    case 'S':
    case 's':
        m_strSubnetMask = value;
        break;
    case 'M':
    case 'm':
        m_strSwitchM = value;
        break;
    default:
        break;
    }
}
