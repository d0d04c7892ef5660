// Analysis > Data File Report over 100 differential pulse files of 262,144 points each: every
// file read, searched for peaks and reported for four species.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "app/DocGlobals.h"
#include "dataproc/AnalysisReportFile.h"
#include "dataproc/Report.h"
#include "files/DocFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 100;
constexpr std::int32_t kPoints = 262144;

fs::path BenchFolder()
{
    return fs::temp_directory_path() / ("izlab-report-bench-" + std::to_string(::getpid()));
}

// -0.5 V to 0.55 V in 4 uV steps; four Gaussian peaks whose heights change from file to file.
void WriteFiles(const fs::path& folder)
{
    fs::create_directories(folder);
    for (int f = 0; f < kFiles; ++f) {
        CDocFile file;
        file.m_reading = 0;
        file.m_signature = g_fileSignature;
        ExperimentParams& d = file.m_fields;
        d.technique = 6;
        d.pointCount = kPoints;
        d.initE = -0.5f;
        d.incrE = 4e-6f;
        d.finalE = d.initE + d.incrE * static_cast<float>(kPoints);
        d.sampleIntervalUsed = d.incrE;
        d.peakWidth = 0.1f;
        d.sensitivity = 1e-6f;
        d.electrodeOn[0] = 1;
        for (std::int32_t i = 0; i < kPoints; ++i) {
            const float e = d.initE + d.incrE * static_cast<float>(i);
            float y = 0.0f;
            for (int k = 0; k < 4; ++k) {
                const float u = (e - (-0.3f + 0.2f * static_cast<float>(k))) / 0.02f;
                y += 1e-6f * static_cast<float>(1 + (f + k) % 5) * std::exp(-0.5f * u * u);
            }
            file.m_yData[static_cast<std::size_t>(i)] = y;
        }
        file.StoreFile((folder / ("sample" + std::to_string(f) + ".bin")).string());
    }
}

void BM_DataFileReport(benchmark::State& state)
{
    g_maxPoints = kPoints;
    const fs::path folder = BenchFolder();
    WriteFiles(folder);
    CReport dialog;
    dialog.m_speciesCount = 4;
    dialog.m_reportDataType = 1;
    for (int k = 0; k < 4; ++k) {
        dialog.m_epFrom[static_cast<std::size_t>(k)] = -0.35f + 0.2f * static_cast<float>(k);
        dialog.m_epTo[static_cast<std::size_t>(k)] = -0.25f + 0.2f * static_cast<float>(k);
    }
    g_fileFolder = folder.string();
    for (auto _ : state) {
        AnalysisReportFile report;
        report.Create("bench");
        for (int f = 0; f < kFiles; ++f) {
            dialog.ProcessDataFile(folder / ("sample" + std::to_string(f) + ".bin"), report);
        }
        benchmark::DoNotOptimize(report.Close());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
    fs::remove_all(folder);
}
BENCHMARK(BM_DataFileReport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
