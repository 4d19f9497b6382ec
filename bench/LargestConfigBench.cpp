// Opening and saving the largest main configuration file that the source, router, audio and
// panel sections allow, against reading the same file, splitting it into lines and writing
// the same bytes back, in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "bench/BenchTiming.h"
#include "config/AsciiText.h"
#include "config/FileIo.h"
#include "config/KeypadData.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

// The largest tables: a thousand sources (router database indexes stay below the custom-name
// value 5000, and the source editors hold no more than that comfortably), an attribute record
// for each and the default one, and the row counts of the editors for the others.
const int kSources = 1000;
const int kPanelButtons = 30;
const int kKeyInputButtons = 4;
const int kAudioOnlyButtons = 4;
const int kKeyMarryPairs = 25;
const int kKeypadKeys = 16;
const int kSourceMacros = 128;

std::string Levels(int value)
{
    std::string columns;
    for (int i = 0; i < 16; ++i)
        columns += i < 8 ? ascii::Format(",%-4d", value) : ",    ";
    return columns;
}

std::string Section(const char* header, const std::vector<std::string>& lines)
{
    std::string text = std::string(header) + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

template <class Make> std::vector<std::string> Lines(int count, Make make)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(make(i));
    return lines;
}

std::string SourceName(int i)
{
    return ascii::Format("SRC%5d", i);
}

std::string LargestConfiguration()
{
    std::string sections;
    sections += Section("[ROUTER_SOURCE_DEFINITIONS_START]", Lines(kSources, [](int i) {
        return SourceName(i) + ascii::Format(",S%3d", i % 1000) + Levels(i)
            + ascii::Format(",%-4d,%-4d", i, i);
    }));
    auto attributes
        = Lines(kSources, [](int i) { return SourceName(i) + ",AES ,STEREO  ,-12,F  ,N  ,00FF"; });
    attributes.push_back("DEFAULT ,EMB ,STEREO  ,000,F  ,N  ,00FF");
    sections += Section("[ROUTER_SOURCE_ATTRIBUTES_START]", attributes);
    sections += Section("[PANEL_BUTTON_DEFINITIONS_START]",
        Lines(kPanelButtons, [](int i) { return SourceName(i) + ascii::Format(",S%3d,%-2d,Y", i, i); }));
    sections += Section("[KEY_INPUT_BUTTON_DEFINITIONS_START]",
        Lines(kKeyInputButtons, [](int i) { return SourceName(i) + ascii::Format(",S%3d,%-2d,N", i, i); }));
    sections += Section("[AUDIO_ONLY_BUTTON_DEFINITIONS_START]",
        Lines(kAudioOnlyButtons, [](int i) { return ascii::Format("AUDIO%03d,A%3d,%-2d,Y", i, i, i); }));
    sections += Section("[KEY_MARRY_SOURCE_DEFINITIONS_START]",
        Lines(kKeyMarryPairs, [](int i) { return SourceName(i) + "," + SourceName(i + 1); }));
    sections += Section("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]",
        Lines(kKeypadKeys, [](int i) { return ascii::Format("GROUP%03d,G%03d,%X", i, i, i); }));
    sections += Section("[ROUTER_SOURCE_MACRO_START]",
        Lines(kSourceMacros, [](int i) { return SourceName(i) + ascii::Format(",PGM ,ON  ,%-4d,BOTH", i); }));
    sections += Section("[AUDIO_ONLY_SOURCE_DEFINITIONS_START]",
        Lines(16, [](int i) { return ascii::Format("AUDIO%03d,EXT%d", i, i % 3 + 1) + Levels(i % 8); }));
    sections += Section("[AUDIO_ONLY_SOURCE_ATTRIBUTES_START]",
        Lines(17, [](int i) { return ascii::Format("AUDIO%03d,AES ,SAP     ,-03,F  ,Y  ,000F", i); }));
    sections += Section("[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]",
        Lines(12, [](int i) { return ascii::Format("MON%05d,PGM ", i) + Levels(i % 8); }));
    sections += Section("[CONTROL_PANEL_TYPE_DEFINITIONS_START]", Lines(8, [](int i) {
        return ascii::Format(
            "PANEL_%d        ,PORT_%02d ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE ", i,
            i % 4 + 1);
    }));
    return ConfigText(sections);
}

// Reads the file, splits it into lines and writes the same bytes: what any reader and writer
// of the file must do at least.
void ReadSplitWrite(const std::string& from, const std::string& to)
{
    std::string bytes;
    fileio::ReadWhole(from, bytes);
    std::vector<std::string_view> lines;
    std::string_view rest(bytes);
    for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
        lines.push_back(rest.substr(0, end));
    benchmark::DoNotOptimize(lines.data());
    fileio::WriteAtomic(to, bytes);
}

void BM_LargestConfigOpenSaveAgainstReadSplitWrite(benchmark::State& state)
{
    CTestContext ctx;
    CDocumentTables tables(ctx.context);
    CKeypadData keypad;
    ctx.context.keypad = &keypad;
    const auto dir
        = std::filesystem::temp_directory_path() / ("dorvante_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string input = (dir / "largest.confqtp").string();
    const std::string saved = (dir / "saved.confqtp").string();
    const std::string copy = (dir / "copy.confqtp").string();

    // The file as the program writes it, so that open and save handle the same bytes.
    {
        CSystemConfigFile config;
        config.SetDefaults();
        const std::string text = LargestConfiguration();
        ParseConfig(config, text);
        config.Save(input);
    }
    std::string bytes;
    fileio::ReadWhole(input, bytes);

    double configTime = 0, baselineTime = 0;
    for (auto _ : state) {
        configTime += benchtiming::Seconds([&] {
            CSystemConfigFile config;
            if (!config.Load(input) || !config.Save(saved))
                state.SkipWithError("open or save failed");
        });
        baselineTime += benchtiming::Seconds([&] { ReadSplitWrite(input, copy); });
    }
    if (!ctx.messages.m_shown.empty())
        state.SkipWithError("the largest configuration has bad lines");
    std::filesystem::remove_all(dir);

    state.counters["bytes"] = double(bytes.size());
    benchtiming::ReportRatio(
        state, "open_save_us", configTime, "read_split_write_us", baselineTime, benchtiming::kMicroseconds);
}

} // namespace

BENCHMARK(BM_LargestConfigOpenSaveAgainstReadSplitWrite)->Unit(benchmark::kMillisecond);
