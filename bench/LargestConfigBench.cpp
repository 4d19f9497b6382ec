// Opening and saving the largest main configuration file that the source, router, audio and
// panel sections allow, each against its own baseline in the same run: the open against reading
// the file and splitting it into lines, the save against one atomic write (with its flush) of
// the same bytes. Then the open while a router database is held whose every source the file
// links and names differently, against the same open without one, at several source counts so
// that the cost per source shows whether the pass grows linearly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "bench/BenchTiming.h"
#include "config/AsciiText.h"
#include "config/FileIo.h"
#include "config/KeypadData.h"
#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"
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
// The most sources a router database links: every index below the custom-name value.
const int kRouterSources = 5000;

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

// The largest configuration with the given number of sources, each linked to the router
// database index i with its levels on input i.
std::string LargestConfiguration(int sources)
{
    std::string sections;
    sections += Section("[ROUTER_SOURCE_DEFINITIONS_START]", Lines(sources, [](int i) {
        return SourceName(i) + ascii::Format(",S%3d", i % 1000) + Levels(i)
            + ascii::Format(",%-4d,%-4d", i, i);
    }));
    auto attributes = Lines(sources, [](int i) { return SourceName(i) + ",AES ,STEREO  ,-12,F  ,N  ,00FF"; });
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

// A router database whose sources 0 to count - 1 exist on the levels the configuration uses,
// each under names that differ from the configuration's, so that every linked source is renamed.
void FillRouterDatabase(CRouterDataFile& router, int count)
{
    CPhysSrcRec::Levels levels;
    levels.fill(-1);
    for (int i = 0; i < count; ++i) {
        for (int l = 0; l < 8; ++l)
            levels[size_t(l)] = i;
        router.m_physSrc.Add(
            CPhysSrcRec(ascii::Format("RTR%05d", i), ascii::Format("R%03d", i % 1000), i, levels));
    }
}

// A folder of its own for the files of one benchmark, removed with it.
class CBenchDir {
public:
    CBenchDir()
        : m_dir(std::filesystem::temp_directory_path()
            / ("dorvante_bench_" + std::to_string(::getpid()) + "_" + std::to_string(s_next++)))
    {
        std::filesystem::create_directories(m_dir);
    }
    ~CBenchDir() { std::filesystem::remove_all(m_dir); }
    std::string Path(const char* name) const { return (m_dir / name).string(); }

private:
    static inline int s_next = 0;
    std::filesystem::path m_dir;
};

// The document's tables and keypad, made current, as the program has them when it opens a file.
struct CBenchDocument {
    CBenchDocument() { ctx.context.keypad = &keypad; }
    CTestContext ctx;
    CDocumentTables tables { ctx.context };
    CKeypadData keypad;
};

// Writes the configuration of the given source count as the program writes it, so that open and
// save handle the same bytes; returns those bytes.
std::string WriteConfiguration(const std::string& path, int sources)
{
    CSystemConfigFile config;
    config.SetDefaults();
    ParseConfig(config, LargestConfiguration(sources));
    config.Save(path);
    std::string bytes;
    fileio::ReadWhole(path, bytes);
    return bytes;
}

// What any reader of the file must do at least: read it and split it into lines.
size_t ReadAndSplit(const std::string& path)
{
    std::string bytes;
    fileio::ReadWhole(path, bytes);
    std::vector<std::string_view> lines;
    std::string_view rest(bytes);
    for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
        lines.push_back(rest.substr(0, end));
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

// The time to open the configuration at path; then gets the opened configuration, inside
// the timing.
template <class Then> double OpenSeconds(benchmark::State& state, const std::string& path, const Then& then)
{
    return benchtiming::Seconds([&] {
        CSystemConfigFile config;
        if (!config.Load(path))
            state.SkipWithError("open failed");
        then(config);
    });
}

double OpenSeconds(benchmark::State& state, const std::string& path)
{
    return OpenSeconds(state, path, [](const CSystemConfigFile&) {});
}

void BM_LargestConfigOpenAgainstReadAndSplit(benchmark::State& state)
{
    CBenchDocument document;
    CBenchDir dir;
    const std::string input = dir.Path("largest.confqtp");
    const std::string bytes = WriteConfiguration(input, kSources);

    // Opens and baselines run in batches rather than by turns: the allocator merges the blocks
    // that an open's records freed at its next large request, and a baseline run straight after
    // each open would pay for that merge. In a batch each open pays for the one before it.
    const int batch = 16;
    double openTime = 0, baselineTime = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            openTime += OpenSeconds(state, input);
        for (int i = 0; i < batch; ++i)
            baselineTime += benchtiming::Seconds([&] { benchmark::DoNotOptimize(ReadAndSplit(input)); });
    }
    if (!document.ctx.messages.m_shown.empty())
        state.SkipWithError("the largest configuration has bad lines");
    state.counters["bytes"] = double(bytes.size());
    benchtiming::ReportRatio(state, "open_us", openTime / batch, "read_split_us", baselineTime / batch,
        benchtiming::kMicroseconds);
}

void BM_LargestConfigSaveAgainstAtomicWrite(benchmark::State& state)
{
    CBenchDocument document;
    CBenchDir dir;
    const std::string input = dir.Path("largest.confqtp");
    const std::string saved = dir.Path("saved.confqtp");
    const std::string copy = dir.Path("copy.confqtp");
    const std::string bytes = WriteConfiguration(input, kSources);
    CSystemConfigFile config;
    if (!config.Load(input))
        state.SkipWithError("open failed");

    double saveTime = 0, baselineTime = 0;
    for (auto _ : state) {
        saveTime += benchtiming::Seconds([&] {
            if (!config.Save(saved))
                state.SkipWithError("save failed");
        });
        baselineTime += benchtiming::Seconds([&] {
            if (!fileio::WriteAtomic(copy, bytes))
                state.SkipWithError("write failed");
        });
    }
    state.counters["bytes"] = double(bytes.size());
    benchtiming::ReportRatio(
        state, "save_us", saveTime, "atomic_write_us", baselineTime, benchtiming::kMicroseconds);
}

// The open of a configuration of state.range(0) sources while a router database of as many
// sources is held, every one linked and renamed, against the same open without a database.
// "us_per_source" is the open with the database per source: it stays level when the pass is
// linear in the number of sources.
void BM_OpenWithRouterDatabaseAgainstWithout(benchmark::State& state)
{
    const int sources = int(state.range(0));
    CBenchDocument document;
    CBenchDir dir;
    const std::string input = dir.Path("linked.confqtp");
    WriteConfiguration(input, sources);
    CRouterDataFile router;
    FillRouterDatabase(router, sources);

    double withTime = 0, withoutTime = 0;
    size_t renamed = 0;
    for (auto _ : state) {
        document.ctx.context.routerData = nullptr;
        withoutTime += OpenSeconds(state, input);
        document.ctx.context.routerData = &router;
        withTime += OpenSeconds(
            state, input, [&](const CSystemConfigFile& config) { renamed = config.GetChangeList().size(); });
    }
    document.ctx.context.routerData = nullptr;
    if (renamed != size_t(sources))
        state.SkipWithError("not every source was renamed");
    state.counters["sources"] = sources;
    state.counters["us_per_source"]
        = state.iterations() > 0 ? withTime / 1e-6 / double(state.iterations()) / sources : 0.0;
    benchtiming::ReportRatio(
        state, "with_db_ms", withTime, "without_db_ms", withoutTime, benchtiming::kMilliseconds);
}

} // namespace

BENCHMARK(BM_LargestConfigOpenAgainstReadAndSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestConfigSaveAgainstAtomicWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWithRouterDatabaseAgainstWithout)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(kRouterSources)
    ->Unit(benchmark::kMillisecond);
