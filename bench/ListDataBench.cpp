// The text listing of a cyclic voltammogram: the file export at the shortest and the longest data
// length, and the text of the "Data List" dialog.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/DocGlobals.h"
#include "files/ListData.h"

namespace {

std::filesystem::path BenchPath()
{
    return std::filesystem::temp_directory_path() / ("izlab-listing-bench-" + std::to_string(::getpid()) + ".txt");
}

// The dialog's text is built by its initialisation; the backend is not needed for that, so the
// benchmark builds it through a derived probe.
class DialogTextProbe : public CListData {
public:
    void Build() { OnInitDialog(); }
};

// All four sections of a CV of `points` points between -0.2 and 0.6 V at 1 mV, with a peak every
// 2,000 points so that the results section has work to do.
template <class Listing = CListData>
std::unique_ptr<Listing> MakeListing(std::int32_t points)
{
    g_maxPoints = points;
    auto listing = std::make_unique<Listing>();
    CListData& l = *listing;
    l.m_sectMemo = l.m_sectParameters = l.m_sectResults = l.m_sectNumericData = 1;
    l.m_reportPotential = l.m_reportCurrent = 1;
    l.m_fromSegment = 1;
    ExperimentParams& d = l.m_data;
    d.technique = 0;
    d.pointCount = points;
    d.initE = -0.2f;
    d.highE = 0.6f;
    d.lowE = -0.2f;
    d.initPolarity = 1.0f;
    d.sampleIntervalUsed = 0.001f;
    d.scanRate = 0.1f;
    d.segments = static_cast<float>(points / 800);
    d.electrodeOn[0] = 1;
    d.peakDataForm = 1;
    d.peakWidth = 0.5f;
    d.peakParamB = 100.0f;
    d.peakParamC = 1e-9f;
    l.m_toSegment = static_cast<std::int32_t>(d.segments);
    for (std::int32_t i = 0; i < points; ++i) {
        const std::int32_t k = i % 1600;
        const float e = k < 800 ? -0.2f + 0.001f * static_cast<float>(k) : 0.6f - 0.001f * static_cast<float>(k - 800);
        const float u = (static_cast<float>(i % 2000) - 1000.0f) / 60.0f;
        l.m_x[static_cast<std::size_t>(i)] = e;
        l.m_y[static_cast<std::size_t>(i)] = 1e-6f * e + 1e-5f * std::exp(-0.5f * u * u);
    }
    return listing;
}

void BM_ListingFile(benchmark::State& state)
{
    const auto points = static_cast<std::int32_t>(state.range(0));
    const std::string path = BenchPath().string();
    for (auto _ : state) {
        state.PauseTiming();
        const auto listing = MakeListing(points);
        listing->m_outputPath = path;
        state.ResumeTiming();
        if (!listing->WriteTextFile()) state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * points);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}

void BM_ListingDialogText(benchmark::State& state)
{
    const auto points = static_cast<std::int32_t>(state.range(0));
    std::size_t length = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto probe = MakeListing<DialogTextProbe>(points);
        probe->m_toDialog = 1;
        state.ResumeTiming();
        probe->Build();
        length = probe->m_dialogText.size();
    }
    state.SetItemsProcessed(state.iterations() * points);
    state.counters["text_bytes"] = static_cast<double>(length);
}

// The peer: the same rows of the curve ("%.3f, %+.3e" and a line end) written by a plain fprintf
// loop, without sections, segments or the program's formatter.
void BM_FprintfLoopOverRows(benchmark::State& state)
{
    const auto points = static_cast<std::int32_t>(state.range(0));
    const std::string path = BenchPath().string();
    const auto listing = MakeListing(points);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) {
            state.SkipWithError("cannot write");
            return;
        }
        for (std::int32_t i = 0; i < points; ++i) {
            const auto at = static_cast<std::size_t>(i);
            std::fprintf(file, "%.3f, %+.3e\r\n", static_cast<double>(listing->m_x[at]),
                         static_cast<double>(listing->m_y[at]));
        }
        std::fclose(file);
    }
    state.SetItemsProcessed(state.iterations() * points);
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_FprintfLoopOverRows)->Arg(262'144)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListingFile)->Arg(262'144)->Arg(16'777'216)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListingDialogText)->Arg(262'144)->Unit(benchmark::kMillisecond)->Iterations(3);
