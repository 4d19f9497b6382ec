// Main configuration files of any bytes through the whole program, not only through its reader:
// every file of the reader's fuzzing seeds is opened with File Open, every editor of the menus is
// edited throughout and cancelled, then closed with a plain OK, the panel view of every panel
// type is drawn and clicked across, and the file is saved, opened again and saved again. Nothing
// may crash, Cancel changes nothing, and the two saves write the same bytes without a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/FileIo.h"
#include "support/ui/HostileFilePass.h"

namespace {

const std::string kSeeds = std::string(DORVANTE_TEST_DATA) + "/../../fuzz/corpus/fuzz_main_config_file";

std::vector<std::string> SeedNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kSeeds)) {
        std::string first;
        if (fileio::ReadWhole(entry.path().string(), first) == fileio::ReadResult::Ok && !first.empty()
            && (first[0] & 3) != 2)
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The seeds begin with a byte that tells the fuzzer which router database to hold: none (its
// low two bits 0) or one (1 with short names, 2 with long ones); the rest is the file. The pass
// holds one router database for both, so the seeds of the long names are left out: each file
// runs once without and once with a router database.
struct SeedFile {
    std::string bytes;
    bool routerDatabase = false;
};

SeedFile ReadSeed(const std::string& name)
{
    std::string data;
    EXPECT_EQ(fileio::ReadWhole(kSeeds + "/" + name, data), fileio::ReadResult::Ok);
    if (data.empty())
        return {};
    return { data.substr(1), (data[0] & 3) != 0 };
}

class HostileSeed : public ::testing::TestWithParam<std::string> { };

TEST_P(HostileSeed, ComesThroughEveryEditorThePanelsAndTwoSaves)
{
    const SeedFile seed = ReadSeed(GetParam());
    hostilefile::Options options;
    options.routerDatabase = seed.routerDatabase;
    options.clickStep = 97;
    int closed = 0;
    options.dialogsClosed = &closed;
    const std::vector<std::string> faults = hostilefile::Run(seed.bytes, options);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // Every editor of the menus opened twice, and the panel views opened more.
    EXPECT_GT(closed, 2 * 28);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileSeed, ::testing::ValuesIn(SeedNames()), [](const auto& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Small files that a longer fuzzing run left, shrunk to the line that matters, each through the
// same pass.
struct ShrunkCase {
    const char* name;
    const char* sectionAndLine;
    bool routerDatabase;
};

const ShrunkCase kShrunk[] = {
    // A panel and a machine-control device on one port: the device's line, read last, gives the
    // port three stop bits, which the panel's line must still be written in a form it reads.
    { "PanelPortTakenOverWithThreeStopBits",
        "[CONTROL_PANEL_TYPE_DEFINITIONS_START]\r\n"
        "ZQTR_PANEL     ,PORT_01 ,2400    ,8       ,ODD     ,1       ,DISABLE ,DISABLE \r\n\r\n"
        "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\r\n"
        "PINDRO 1,PORT_01 ,110     ,6       ,SPACE   ,3       ,DISABLE ,ENABLE  \r\n",
        false },
};

TEST(HostileShrunkFiles, ComeThroughEveryEditorThePanelsAndTwoSaves)
{
    for (const ShrunkCase& c : kShrunk) {
        SCOPED_TRACE(c.name);
        const std::string bytes
            = std::string("#\r\n# shrunk\r\n#\r\n\r\n[CONFIG_DEFINITION_DATA_START]\r\n\r\n")
            + c.sectionAndLine + "\r\n[END_CONFIG_FILE]\r\n";
        hostilefile::Options options;
        options.routerDatabase = c.routerDatabase;
        options.clickStep = 97;
        std::vector<std::string> opened;
        options.openMessages = &opened;
        const std::vector<std::string> faults = hostilefile::Run(bytes, options);
        EXPECT_TRUE(opened.empty()) << "the line reads: " << ::testing::PrintToString(opened);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

} // namespace
