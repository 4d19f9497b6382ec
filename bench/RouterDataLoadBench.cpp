// Loading a router database export of several thousand entries, against only reading the same
// file and splitting it into lines. Reports both times per load and their ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/BenchTiming.h"
#include "config/ConfigTable.h"
#include "config/FileIo.h"
#include "config/GroupNamesRec.h"
#include "config/PhysDstRec.h"
#include "config/PhysSrcRec.h"
#include "config/RouterDataFile.h"
#include "config/SrcNameExtensionRec.h"
#include "config/TextWriter.h"

namespace {

constexpr int kSources = 3000;
constexpr int kDestinations = 2000;

std::string Name(const char* stem, int i)
{
    return stem + std::to_string(i);
}

// An export as the router control system would write it: sources and destinations with their
// levels, name extensions and a few groups.
std::string ExportText()
{
    CRouterDataFile f;
    CPhysTableRec::Levels levels;
    for (int g = 1; g <= 20; ++g) {
        CGroupNamesRec group;
        group.m_nKey = g;
        group.m_strName = Name("GROUP ", g);
        f.m_groupNames.Add(group);
    }
    for (int i = 1; i <= kSources; ++i) {
        levels.fill(-1);
        for (int l = 0; l < 1 + i % 8; ++l)
            levels[size_t(l)] = i;
        f.m_physSrc.Add(CPhysSrcRec(Name("SOURCE ", i), Name("S", i % 1000), i, levels));
        f.m_srcNameExtension.Add(CSrcNameExtensionRec(i, Name("ALIAS", i), Name("Studio source number ", i)));
    }
    for (int i = 1; i <= kDestinations; ++i) {
        levels.fill(-1);
        levels[0] = levels[1] = i;
        f.m_physDst.Add(CPhysDstRec(Name("DEST ", i), Name("D", i % 1000), i, levels));
    }
    f.SetOptionWord2(CRouterDataFile::kAllSections);
    CTextWriter out;
    f.WriteFile(out, "Router database export", CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);
    return out.Take();
}

// The export, written once to a file of its own and removed when the program ends.
class CExportFile {
public:
    CExportFile()
        : m_path((std::filesystem::temp_directory_path()
            / ("dorvante_bench_export_" + std::to_string(::getpid()) + ".txt"))
                     .string())
    {
        fileio::WriteAtomic(m_path, ExportText());
    }
    ~CExportFile() { std::filesystem::remove(m_path); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

const std::string& ExportPath()
{
    static const CExportFile file;
    return file.Path();
}

// The baseline: what any reader of the file must do at least.
size_t SplitLines(const std::string& path)
{
    std::string bytes;
    fileio::ReadWhole(path, bytes);
    size_t lines = 0;
    for (const char* cursor = bytes.c_str();;) {
        const std::string piece = CConfigTable::ReadLine(cursor);
        if (piece.empty())
            return lines;
        cursor += piece.size();
        lines += piece[0] != '\n';
    }
}

int LoadExport(const std::string& path)
{
    CRouterDataFile f;
    f.SetOptionWord1(CRouterDataFile::kAllSections);
    f.Load(path);
    return f.m_physSrc.GetSize();
}

void BM_RouterDataLoadAgainstLineSplit(benchmark::State& state)
{
    const std::string& path = ExportPath();
    double loadSeconds = 0;
    double splitSeconds = 0;
    for (auto _ : state) {
        splitSeconds += benchtiming::Seconds([&] { benchmark::DoNotOptimize(SplitLines(path)); });
        const double load = benchtiming::Seconds([&] { benchmark::DoNotOptimize(LoadExport(path)); });
        loadSeconds += load;
        state.SetIterationTime(load);
    }
    benchtiming::ReportRatio(
        state, "load_ms", loadSeconds, "split_ms", splitSeconds, benchtiming::kMilliseconds);
    state.counters["entries"] = kSources + kDestinations;
}

BENCHMARK(BM_RouterDataLoadAgainstLineSplit)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
