// Readers given twice the input, against the same readers given the input once, in the same run:
// a reader whose work grows with its input as it should reports a ratio near 2; one whose work
// grows with the square of it, near 4. The inputs are shapes that no file the program writes
// has, but that a hand-made or damaged file can: a source list of which the router database
// confirms only the second half, one video-format section repeated many times, and a macro
// format file of many definitions that name each other.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/BenchTiming.h"
#include "config/MacroFormat.h"
#include "config/RouterDataFile.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

// Sources numbered 0 to count - 1; the first half has no level input and goes in the router
// pass, the second half has router input 1 on level 1 and stays.
std::string HalfDroppedSources(int count)
{
    std::string text = "[ROUTER_SOURCE_DEFINITIONS_START]\n";
    char line[200];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line,
            "S%07d,S%03d,%-4s,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,-1  "
            ",-1  \n",
            i, i % 1000, i < count / 2 ? "" : "1");
        text += line;
    }
    return ConfigText(text);
}

// A router database with router source 1 on every level; read once for the whole run.
CRouterDataFile* OneSourceRouter()
{
    static CRouterDataFile* const router = [] {
        auto* f = new CRouterDataFile;
        const std::string text = "[DATASTORE]\n[PHYS_SRC_TABLE]\n"
                                 "1,S0000001,S001,1,0,T,T,T,T,T,T,T,T, , , , , , , , \n[END_INI]\n";
        f->SetOptionWord1(CRouterDataFile::kAllSections);
        f->Parse(text.c_str(), text.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);
        return f;
    }();
    return router;
}

std::string RepeatedVideoFormat(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "[QT730_VIDEO_FORMAT_SD525]\n{MISC}\nENABLED:@TRUE\n";
    return ConfigText(text);
}

// count text definitions, count functions whose VALUE names a text definition and count areas,
// each offering a function; each names the definition at the other end of its list.
std::string CrossNamedMacroFormat(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string mine = std::to_string(i);
        const std::string other = std::to_string(count - 1 - i);
        text += "[TEXT]\nTYPE=T" + mine + "\nSEL=ON\n[FCN]\nTYPE=F" + mine + "\nNAME=N\nVALUE=T" + other
            + "\nSTATE=NUMBER,1:9\nTEXT8=NONE\n[AREA]\nTYPE=A" + mine + "\nFCN=F" + other + "\n";
    }
    return text;
}

// Times read on the input for count and on the input for twice count, by turns.
template <class Make, class Read>
void TwiceAgainstOnce(benchmark::State& state, int count, Make make, Read read)
{
    const std::string once = make(count);
    const std::string twice = make(2 * count);
    double onceSeconds = 0, twiceSeconds = 0;
    for (auto _ : state) {
        onceSeconds += benchtiming::Seconds([&] { read(once); });
        twiceSeconds += benchtiming::Seconds([&] { read(twice); });
    }
    state.counters["count"] = count;
    benchtiming::ReportRatio(
        state, "twice_ms", twiceSeconds, "once_ms", onceSeconds, benchtiming::kMilliseconds);
}

void BM_RouterPassDroppingHalfTheSources(benchmark::State& state)
{
    CTestContext ctx;
    CDocumentTables tables(ctx.context);
    ctx.context.routerData = OneSourceRouter();
    TwiceAgainstOnce(state, 20000, HalfDroppedSources, [](const std::string& bytes) {
        // The pass maps levels through the defaults' logical-to-physical record.
        CSystemConfigFile config;
        config.SetDefaults();
        ParseConfig(config, bytes);
        benchmark::DoNotOptimize(config.GetTable(kSectionRouterSrc).GetSize());
    });
}

void BM_RepeatedVideoFormatSection(benchmark::State& state)
{
    CTestContext ctx;
    CDocumentTables tables(ctx.context);
    TwiceAgainstOnce(state, 5000, RepeatedVideoFormat, [](const std::string& bytes) {
        CSystemConfigFile config;
        ParseConfig(config, bytes);
        benchmark::DoNotOptimize(config.GetTable(kSectionVideoFormatSD525).GetSize());
    });
}

void BM_MacroFormatOfManyDefinitions(benchmark::State& state)
{
    TwiceAgainstOnce(state, 5000, CrossNamedMacroFormat, [](const std::string& bytes) {
        CMacroFormat format;
        format.Parse(bytes);
        benchmark::DoNotOptimize(format.m_areas.size());
    });
}

} // namespace

BENCHMARK(BM_RouterPassDroppingHalfTheSources)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedVideoFormatSection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MacroFormatOfManyDefinitions)->Unit(benchmark::kMillisecond);
