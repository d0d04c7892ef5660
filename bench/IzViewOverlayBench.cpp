#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "bench/ViewPaintBench.h"
#include "files/DocFile.h"
#include "platform/qt/QtImageCanvas.h"
#include "view/CurveMap.h"
#include "view/DrawGraph.h"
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

// The present data and ten chosen files of 262,144 points each, written to a folder of their own
// (removed at the end); the files' currents reach beyond the present data's range.
class OverlayFiles {
public:
    OverlayFiles()
        : m_folder(std::filesystem::temp_directory_path() / ("izlab-overlay-bench-" + std::to_string(::getpid())))
    {
        g_lengthSetting = 0;  // 262,144 points per array, the files' arrays too
        g_maxPoints = MaxPointsForLength(g_lengthSetting);
        std::filesystem::create_directories(m_folder);
        m_present = WriteScan(m_folder / "present.bin", 0.8f);
        for (int k = 0; k < kFiles; ++k)
            m_chosen.push_back(WriteScan(m_folder / ("scan" + std::to_string(k) + ".bin"), 1.0f + 0.1f * k));
    }
    ~OverlayFiles() { std::filesystem::remove_all(m_folder); }
    OverlayFiles(const OverlayFiles&) = delete;
    OverlayFiles& operator=(const OverlayFiles&) = delete;

    // A new document with the present data loaded as the overlay loader reads a file, set to
    // overlay the chosen files.
    std::unique_ptr<CIzDoc> Document() const
    {
        auto doc = std::make_unique<CIzDoc>();
        doc->m_overlayNames = {m_present};
        doc->LoadOverlayFile();
        doc->CopyHeaderToParams();
        doc->m_paramText[0] = "CV";
        doc->CopyParamsToHeader();
        doc->PreparePlotData();
        doc->m_overlayFolder.assign(m_chosen.begin(), m_chosen.end());
        doc->m_overlayNames = doc->m_overlayFolder;
        doc->m_fileListCount = kFiles;
        doc->m_plotReady = 1;
        doc->m_displayMode = 1;
        g_plotOptions[5] = 1;
        g_plotOptions[8] = 0;
        g_plotOptions[9] = 1;
        g_paintTechnique = 0;
        return doc;
    }

private:
    std::filesystem::path m_folder;
    std::string m_present;
    std::vector<std::string> m_chosen;
};

// Later repaints of the overlay: the present data and the ten files, kept in the document since
// the first repaint read them, with the legend of file names.
void BM_IzViewOverlayRepaint(benchmark::State& state)
{
    benchview::QtBenchApplication application;
    const OverlayFiles files;
    const auto doc = files.Document();
    CIzView view(*doc);
    view.OnSize(benchview::kWidth, benchview::kHeight);
    benchview::PaintOnce(view);
    benchview::PaintRepeatedly(state, view);
    state.SetItemsProcessed(state.iterations() * (kFiles + 1) * kPoints);
    state.counters["files drawn"] = static_cast<double>(doc->m_overlayFileList.size());
}
BENCHMARK(BM_IzViewOverlayRepaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first repaint of a new document's overlay: every file read from disk (the page cache warm)
// and prepared by the paint. Only the paint is timed.
void BM_IzViewOverlayFirstRepaint(benchmark::State& state)
{
    benchview::QtBenchApplication application;
    const OverlayFiles files;
    for (auto _ : state) {
        const auto doc = files.Document();
        CIzView view(*doc);
        view.OnSize(benchview::kWidth, benchview::kHeight);
        const auto start = std::chrono::steady_clock::now();
        benchview::PaintOnce(view);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_IzViewOverlayFirstRepaint)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// The floor: the same eleven curves' display points, each mapped into the plot box as the engine
// maps a point and drawn as one plain polyline (a move, then a line to every point: no pen breaks,
// no clipping) into the same image through the QPainter context; nothing read or prepared.
void BM_OverlayCurvesPlainPolylineFloor(benchmark::State& state)
{
    benchview::QtBenchApplication application;
    const OverlayFiles files;
    const auto doc = files.Document();
    std::vector<std::vector<float>> xs;
    std::vector<std::vector<float>> ys;
    const auto keep = [&] {
        xs.emplace_back(doc->m_xDisp.begin(), doc->m_xDisp.begin() + kPoints);
        ys.emplace_back(doc->m_yDisp.begin(), doc->m_yDisp.begin() + kPoints);
    };
    keep();
    doc->m_overlayNames = doc->m_overlayFolder;
    for (int k = 0; k < kFiles; ++k) {
        doc->LoadOverlayFile();
        keep();
    }
    CDrawGraph graph;
    graph.m_xMin = -0.2f;
    graph.m_xMax = 0.6f;
    graph.m_yMin = -0.8e-6f;
    graph.m_yMax = 0.8e-6f;
    const CurveMap map = CurveMap::Of(graph);
    for (auto _ : state) {
        plat::QtImageCanvas canvas(benchview::kWidth, benchview::kHeight);
        plat::DrawContext& dc = canvas.Context();
        dc.SetWindowExt({10000, 10000});
        dc.SetViewportOrg({0, benchview::kHeight});
        dc.SetViewportExt({benchview::kWidth, -benchview::kHeight});
        for (std::size_t curve = 0; curve < xs.size(); ++curve) {
            dc.MoveTo(map.Logical(xs[curve][0], ys[curve][0]));
            for (std::size_t i = 1; i < xs[curve].size(); ++i)
                dc.LineTo(map.Logical(xs[curve][i], ys[curve][i]));
        }
        dc.Flush();
        benchmark::DoNotOptimize(canvas.Width());
    }
    state.SetItemsProcessed(state.iterations() * (kFiles + 1) * kPoints);
}
BENCHMARK(BM_OverlayCurvesPlainPolylineFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
