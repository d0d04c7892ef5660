#include "plot/AxisRanges.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/TechniqueIds.h"
#include "plot/PlotGlobals.h"

namespace {

// Smallest and largest value over [from, to) in one pass: ScanExtremes keeps independent minima
// and maxima per lane so that long arrays are scanned without a chain of dependent comparisons. A
// NaN never replaces a value (only a NaN at the start stays), as in the plain comparison loop.
constexpr std::size_t kLanes = 16;

void ScanExtremes(const float* values, std::size_t count, float& min, float& max)
{
    std::array<float, kLanes> lo;
    std::array<float, kLanes> hi;
    lo.fill(min);
    hi.fill(max);
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        for (std::size_t k = 0; k < kLanes; ++k) {
            const float v = values[i + k];
            lo[k] = lo[k] > v ? v : lo[k];
            hi[k] = hi[k] < v ? v : hi[k];
        }
    }
    for (; i < count; ++i) {
        const float v = values[i];
        lo[0] = lo[0] > v ? v : lo[0];
        hi[0] = hi[0] < v ? v : hi[0];
    }
    for (std::size_t k = 0; k < kLanes; ++k) {
        min = min > lo[k] ? lo[k] : min;
        max = max < hi[k] ? hi[k] : max;
    }
}

// The first value that compares equal to zero, -0 or +0.
float FirstZero(const float* values, std::size_t count)
{
    return *std::find_if(values, values + count, [](float v) { return v == 0.0f; });
}

// Smallest and largest value over [from, to); both start at the value at from, the first found wins
// a tie. An index outside the array reads as nothing.
void Extremes(const std::vector<float>& values, std::int32_t from, std::int32_t to, float& min, float& max)
{
    const auto size = static_cast<std::int64_t>(values.size());
    if (from < 0 || from >= size) return;
    min = max = values[static_cast<std::size_t>(from)];
    const std::int64_t end = std::min<std::int64_t>(to, size);
    if (end <= from) return;
    const float* first = values.data() + from;
    const auto count = static_cast<std::size_t>(end - from);
    ScanExtremes(first, count, min, max);
    // Distinct values compare equal only as -0 and +0, and which of them the lanes kept need not be
    // the first found.
    if (min == 0.0f) min = FirstZero(first, count);
    if (max == 0.0f) max = FirstZero(first, count);
}

}  // namespace

CAxisRanges::CAxisRanges(PlotDataContext& context) : m_ctx(context) {}

void CAxisRanges::Widen(float& min, float& max, float zeroPad)
{
    const float middle = (std::fabs(min) + std::fabs(max)) / 2.0f;
    if ((max - min) / middle < 1e-8f) {
        const float pad = middle * 1e-8f;
        min = min - pad;
        max = max + pad;
    }
    if (max == min) {
        const float pad = min == 0.0f ? zeroPad : std::fabs(min * 0.01f);
        min = min - pad;
        max = max + pad;
    }
}

void CAxisRanges::ScanAndWiden(ExperimentParams& record, std::int32_t from, std::int32_t to)
{
    if (!record.plotOptionE) {
        Extremes(m_ctx.xDisp, from, to, record.axisXMin, record.axisXMax);
        const std::int32_t technique = m_ctx.params.technique;
        if ((technique == TechId::CA || technique == TechId::CC) && m_ctx.dataParams.plotKind == 1)
            record.axisXMin = 0.0f;
    }
    Widen(record.axisXMin, record.axisXMax, 0.01f);
    if (!record.plotOptionF) Extremes(m_ctx.yDisp, from, to, record.axisYMin, record.axisYMax);
    Widen(record.axisYMin, record.axisYMax, 1e-8f);
}

void CAxisRanges::ShareRange(ExperimentParams& record)
{
    const float max = std::max(record.axisXMax, record.axisYMax);
    const float min = std::min(record.axisXMin, record.axisYMin);
    record.axisXMax = record.axisYMax = max;
    record.axisXMin = record.axisYMin = min;
}

void CAxisRanges::ComputeAxisRanges(std::int32_t from, std::int32_t to)
{
    ExperimentParams& r = m_ctx.params;
    const ExperimentParams& header = m_ctx.dataParams;
    ScanAndWiden(r, from, to);

    const bool frozen = r.plotOptionE || r.plotOptionF;
    if (header.technique == TechId::IMP && !frozen && !m_ctx.peakParamPlot &&
        (header.plotKind == 0 || header.plotKind == 7))
        ShareRange(r);
    if ((header.technique == TechId::PAC || header.technique == TechId::PSC) && (r.srcSimulation || r.srcFitted)) {
        r.axisXMin = 0.0f;
        r.axisYMin = 0.0f;
    }
    auto showOrigin = [&] {
        if (r.axisXMin > 0.0f) r.axisXMin = 0.0f;
        if (r.axisYMin > 0.0f) r.axisYMin = 0.0f;
    };
    const std::int32_t kind = m_ctx.peakParamPlotKind;
    if (m_ctx.peakParamPlot && (kind == 0 || kind == 1 || kind == 3 || kind == 4)) showOrigin();
    if (m_ctx.calibPlot) showOrigin();
    if (m_ctx.stdAddPlot) {
        r.axisXMin = -g_sampleConcentration;
        if (r.axisYMin > 0.0f) r.axisYMin = 0.0f;
    }
}

void CAxisRanges::ComputeLowerAxisRanges(std::int32_t from, std::int32_t to)
{
    ExperimentParams& h = m_ctx.dataParams;
    ScanAndWiden(h, from, to);
    if (h.technique == TechId::IMP && !h.plotOptionE && !h.plotOptionF && (h.plotKind == 0 || h.plotKind == 6))
        ShareRange(h);
}
