// Importing a long text listing: a CV of 262,144 rows read back into the arrays of the default Data
// Length, line by line as File > Import Text File reads it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/DocGlobals.h"
#include "files/DocFile.h"

namespace {

constexpr std::int32_t kRows = 262'144;

std::filesystem::path ListingPath()
{
    return std::filesystem::temp_directory_path() / ("izlab-bench-listing-" + std::to_string(::getpid()) + ".txt");
}

void WriteListing(const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "Sept. 5, 2026   09:07:03\r\nCyclic Voltammetry\r\nFile: RUN1.BIN\r\nData Source:  Experiment\r\n"
            "Header: \r\nNote: \r\n\r\nInit E (V) = 0\r\nHigh E (V) = 0.4\r\nLow E (V) = -0.2\r\nInit P/N = P\r\n"
            "Scan Rate (V/s) = 0.1\r\nSegment = 1\r\nSample Interval (V) = 0.001\r\nQuiet Time (sec) = 2\r\n"
            "Sensitivity (A/V) = 1e-5\r\n\r\nPotential/V, Current/A\r\n\r\n";
    char row[64];
    for (std::int32_t r = 0; r < kRows; ++r) {
        const int length = std::snprintf(row, sizeof row, "%.3f, %.3e\r\n", 1e-6 * r, 1e-9 * (r % 1000));
        file.write(row, length);
    }
}

void BM_ImportCvListing(benchmark::State& state)
{
    g_maxPoints = kBaseMaxPoints;
    const std::filesystem::path path = ListingPath();
    WriteListing(path);
    for (auto _ : state) {
        CDocFile file;
        if (file.ReadTextFile(path.string()) != 1 || file.m_fields.pointCount != kRows)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(file.m_yData.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ImportCvListing)->Unit(benchmark::kMillisecond);

}  // namespace
