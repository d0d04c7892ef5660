#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "bench/ViewPaintBench.h"
#include "files/DocFile.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"

namespace {

constexpr int kFiles = 10;
constexpr std::int32_t kPoints = 262144;

// A cyclic voltammogram of two sweeps between -0.2 and 0.6 V, the current a sine scaled by `scale`.
std::string WriteScan(const std::filesystem::path& path, float scale)
{
    CDocFile file;
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    ExperimentParams& d = file.m_fields;
    d.technique = 0;
    d.pointCount = kPoints;
    d.initE = -0.2f;
    d.highE = 0.6f;
    d.lowE = -0.2f;
    d.initPolarity = 1.0f;
    d.segments = 2.0f;
    d.segmentFrom = 1;
    d.segmentTo = 2;
    d.scanRate = 0.1f;
    d.sampleIntervalUsed = 0.8f / (kPoints / 2);
    d.sensitivity = 1e-4f;
    d.electrodeOn[0] = 1;
    for (std::int32_t i = 0; i < kPoints; ++i) {
        file.m_yData[static_cast<std::size_t>(i)] = scale * 1e-6f * std::sin(static_cast<float>(i) * 6.2831853f / kPoints);
    }
    file.WriteFile(path.string());
    return path.string();
}

// A repaint of the present data with ten chosen files overlaid, each of 262,144 points and read
// from disk by the paint, into a 1920 x 1080 image through the QPainter context.
void BM_IzViewOverlayRepaint(benchmark::State& state)
{
    benchview::QtBenchApplication application;
    g_lengthSetting = 0;  // 262,144 points per array
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("izlab-overlay-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto doc = std::make_unique<CIzDoc>();

    // The present data: one more scan, loaded as the overlay loader reads a file.
    doc->m_overlayNames = {WriteScan(folder / "present.bin", 0.8f)};
    doc->LoadOverlayFile();
    doc->CopyHeaderToParams();
    doc->m_paramText[0] = "CV";
    doc->CopyParamsToHeader();
    doc->PreparePlotData();
    for (int k = 0; k < kFiles; ++k) {
        doc->m_overlayFolder.push_back(WriteScan(folder / ("scan" + std::to_string(k) + ".bin"), 1.0f + 0.1f * k));
    }
    doc->m_overlayNames = doc->m_overlayFolder;
    doc->m_fileListCount = kFiles;
    doc->m_plotReady = 1;
    doc->m_displayMode = 1;
    g_plotOptions[5] = 1;
    g_plotOptions[8] = 0;
    g_plotOptions[9] = 1;
    g_paintTechnique = 0;

    CIzView view(*doc);
    benchview::PaintRepeatedly(state, view);
    state.SetItemsProcessed(state.iterations() * (kFiles + 1) * kPoints);
    state.counters["files drawn"] = static_cast<double>(doc->m_overlayFileList.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IzViewOverlayRepaint)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
