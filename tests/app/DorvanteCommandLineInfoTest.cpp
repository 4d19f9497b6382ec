#include "app/DorvanteCommandLineInfo.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string routerName;
    std::string routerFile;
    std::string subnetMask;
    std::string switchM;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> { };

TEST_P(CommandLineTest, TakesEachValueOfItsSwitch)
{
    const CommandLineCase& c = GetParam();
    CDorvanteCommandLineInfo info;
    info.Parse(c.arguments);
    EXPECT_EQ(info.m_strRouterName, c.routerName);
    EXPECT_EQ(info.m_strRouterFile, c.routerFile);
    EXPECT_EQ(info.m_strSubnetMask, c.subnetMask);
    EXPECT_EQ(info.m_strSwitchM, c.switchM);
}

INSTANTIATE_TEST_SUITE_P(Switches, CommandLineTest,
    ::testing::Values(CommandLineCase { "none", {}, "", "", "", "" },
        CommandLineCase {
            "fileAndRouter", { "/P", "/tmp/export.txt", "/C", "MCR1" }, "MCR1", "/tmp/export.txt", "", "" },
        CommandLineCase { "dashesAndLowerCase", { "-p", "export.txt", "-s", "127.0.0.1", "/m", "x" }, "",
            "export.txt", "127.0.0.1", "x" },
        // The value must be an argument of its own: joined to the switch it is dropped.
        CommandLineCase { "joinedSlashValue", { "/Pexport.txt" }, "", "", "", "" },
        CommandLineCase { "joinedDashValue", { "-Pexport.txt", "x.txt" }, "", "x.txt", "", "" },
        CommandLineCase { "laterValueReplaces", { "/C", "A", "B" }, "B", "", "", "" },
        // An empty argument is a value like any other: it replaces what its switch held.
        CommandLineCase { "emptyValueReplaces", { "/C", "A", "", "/S", "" }, "", "", "", "" },
        CommandLineCase { "valueBeforeAnySwitch", { "stray", "/S", "127.0.0.1" }, "", "", "127.0.0.1", "" },
        CommandLineCase { "unknownSwitchDropsValue", { "/P", "f.txt", "-x", "g.txt" }, "", "f.txt", "", "" },
        CommandLineCase {
            "loneDashIsASwitchWithoutLetter", { "/P", "f.txt", "-", "g.txt" }, "", "f.txt", "", "" },
        // The first character after the dash is the switch's letter: a second dash is none of them.
        CommandLineCase {
            "doubleDashIsAnUnknownSwitch", { "/P", "f.txt", "--P", "g.txt" }, "", "f.txt", "", "" },
        // A path that starts with a slash is a value, not a switch.
        CommandLineCase {
            "slashPathIsValue", { "/P", "/home/me/YorbExport.txt" }, "", "/home/me/YorbExport.txt", "", "" },
        CommandLineCase { "slashOtherLetterIsValue", { "/S", "/Q" }, "", "", "/Q", "" },
        // Longer than a switch, it is a path even when a switch letter follows the slash.
        CommandLineCase {
            "slashLetterAndMoreIsValue", { "/C", "A", "/Pexport.txt", "x.txt" }, "x.txt", "", "", "" }),
    [](const auto& info) { return std::string(info.param.name); });

// The arguments are those after the program's name; a program started without even its name
// (an empty argument list, which the system allows) has none, and nothing past the list is read.
TEST(CommandLineArguments, AreThoseAfterTheProgramNameAndNoneWithoutIt)
{
    char program[] = "dorvante";
    char value[] = "/P";
    char* argv[] = { program, value, nullptr };
    EXPECT_EQ(CDorvanteCommandLineInfo::ProgramArguments(2, argv), std::vector<std::string> { "/P" });
    EXPECT_TRUE(CDorvanteCommandLineInfo::ProgramArguments(1, argv).empty());
    char* none[] = { nullptr };
    EXPECT_TRUE(CDorvanteCommandLineInfo::ProgramArguments(0, none).empty());
    EXPECT_TRUE(CDorvanteCommandLineInfo::ProgramArguments(2, nullptr).empty());
}

} // namespace
