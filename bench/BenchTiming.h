#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// The timing every benchmark shares: each one times its work and a plain baseline that moves the
// same bytes in the same run, and reports both per iteration with their ratio, so that the
// figure does not depend on how fast the machine happens to be.
namespace benchtiming {

// Wall-clock seconds that work takes.
template <class Work> double Seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sets the counters "<measured>", "<baseline>" (time per iteration, in units of unitSeconds)
// and "ratio" from the totals of all iterations.
inline void ReportRatio(benchmark::State& state, const char* measured, double measuredSeconds,
    const char* baseline, double baselineSeconds, double unitSeconds)
{
    const double perIteration = unitSeconds * double(state.iterations());
    state.counters[measured] = perIteration > 0 ? measuredSeconds / perIteration : 0.0;
    state.counters[baseline] = perIteration > 0 ? baselineSeconds / perIteration : 0.0;
    state.counters["ratio"] = baselineSeconds > 0 ? measuredSeconds / baselineSeconds : 0.0;
}

constexpr double kMicroseconds = 1e-6;
constexpr double kMilliseconds = 1e-3;

} // namespace benchtiming
