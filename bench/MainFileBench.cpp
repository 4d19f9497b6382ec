// Opening and saving the main file that fills every section, against a plain pass over the
// same bytes in the same run: splitting them into lines and copying each line.
#include <benchmark/benchmark.h>
#include <chrono>

#include "config/FileIo.h"
#include "support/core/ConfigText.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

using Clock = std::chrono::steady_clock;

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

    Clock::duration fileTime {}, copyTime {};
    for (auto _ : state) {
        const auto start = Clock::now();
        CSystemConfigFile config;
        if (!ParseConfig(config, bytes))
            state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(WrittenConfig(config).size());
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(CopyLines(bytes));
        copyTime += Clock::now() - middle;
        fileTime += middle - start;
    }
    const auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / double(state.iterations());
    };
    state.counters["bytes"] = double(bytes.size());
    state.counters["file_us"] = us(fileTime);
    state.counters["copy_us"] = us(copyTime);
    state.counters["ratio"] = us(fileTime) / us(copyTime);
}

}  // namespace

BENCHMARK(BM_OpenAndSaveFullFileAgainstLineCopy)->Unit(benchmark::kMillisecond);
