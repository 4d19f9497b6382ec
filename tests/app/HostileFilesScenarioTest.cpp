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

} // namespace
