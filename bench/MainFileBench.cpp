// Opening and saving the main file that fills every section, against a plain pass over the
// same bytes in the same run: splitting them into lines and copying each line.
#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"
#include "config/FileIo.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

// The baseline: every line of the text copied out once, as a reader must at least do.
size_t CopyLines(const std::string& bytes)
{
    size_t total = 0;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        benchmark::DoNotOptimize(line.data());
        total += line.size();
        start = end + 1;
    }
    return total;
}

void BM_OpenAndSaveFullFileAgainstLineCopy(benchmark::State& state)
{
    CTestContext ctx;
    CDocumentTables tables(ctx.context);
    std::string bytes;
    if (fileio::ReadWhole(DORVANTE_TEST_DATA "/config/full/full.confqtp", bytes) != fileio::ReadResult::Ok)
        state.SkipWithError("the fixture is missing");

    double fileTime = 0, copyTime = 0;
    for (auto _ : state) {
        fileTime += benchtiming::Seconds([&] {
            CSystemConfigFile config;
            if (!ParseConfig(config, bytes))
                state.SkipWithError("the file did not read");
            benchmark::DoNotOptimize(WrittenConfig(config).size());
        });
        copyTime += benchtiming::Seconds([&] { benchmark::DoNotOptimize(CopyLines(bytes)); });
    }
    state.counters["bytes"] = double(bytes.size());
    benchtiming::ReportRatio(state, "file_us", fileTime, "copy_us", copyTime, benchtiming::kMicroseconds);
}

} // namespace

BENCHMARK(BM_OpenAndSaveFullFileAgainstLineCopy)->Unit(benchmark::kMillisecond);
