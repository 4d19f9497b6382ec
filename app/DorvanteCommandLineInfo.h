#pragma once

#include <string>
#include <vector>

// The program's command line: /C router name, /P router database file, /S discovery query
// address, /M (kept, unused). A switch is "/X" or "-X" with X one of C, P, S, M in either case
// (any other argument that starts with '-' is a switch whose first letter counts, a lone '-'
// one without a letter); its value is the next argument. Other arguments, paths that start
// with '/' included, are values: each goes to the switch seen last, replacing an earlier
// value, and is dropped when there is none or the switch is unknown.
class CDorvanteCommandLineInfo {
public:
    // The arguments after the program name as the system gave them to main, once the
    // application object has taken out the toolkit's own options: bytes, whatever the locale.
    static std::vector<std::string> ProgramArguments(int argc, char** argv);

    // Takes the arguments after the program name, in order.
    void Parse(const std::vector<std::string>& arguments);
    void ParseParam(const std::string& argument);

    std::string m_strRouterName;
    std::string m_strRouterFile;
    std::string m_strSwitchM;
    std::string m_strSubnetMask;
    char m_chLastSwitch = 0;

private:
    static bool IsSwitch(const std::string& argument);
    void StoreValue(const std::string& value);
};
