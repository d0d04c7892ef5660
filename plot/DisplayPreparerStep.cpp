// Display transforms of the techniques whose X is time, distance or a step index.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/TechniqueIds.h"
#include "plot/DisplayPreparer.h"

void CDisplayPreparer::PrepareStepGroup(std::int32_t technique)
{
    switch (technique) {
    case TechId::CA: PrepareChronoamperometry(); break;
    case TechId::CC: PrepareChronocoulometry(); break;
    case TechId::IT: PrepareAmperometricCurve(); break;
    case TechId::BE: PrepareBulkElectrolysis(); break;
    case TechId::PAC: PrepareProbeApproach(); break;
    case TechId::PSC: PrepareProbeScan(); break;
    case TechId::SSF: PrepareSweepStep(); break;
    case TechId::QCM: PrepareMicrobalance(); break;
    case TechId::SSTEP: PrepareSpecialStep(); break;
    case TechId::SISECM: PrepareSurfaceInterrogation(); break;
    case TechId::LVDT:
    case TechId::ZCCC:
        if (m_header.plotKind == 1) SetRange(m_n, 2 * m_n);
        break;
    default: break;
    }
}

void CDisplayPreparer::PrepareChronoamperometry()
{
    const std::size_t n = m_n;
    DensityFromRaw(0, n);
    if (m_header.dualChannelData) DensityFromRaw(n, n + Fit(1));
    switch (m_header.plotKind) {
    case 0: SecondChannelSelection(); break;
    case 1: PrepareCottrell(); break;
    case 2:
        CopyRawBlock(1);
        SetRange(n, 2 * n);
        break;
    case 3:
        if (Rec().auxInputOn) TwoPlot();
        if (Rec().qcmOn) {
            MassOfBlock1();
            SetRange(n, 2 * n);
        }
        break;
    case 4: TwoPlot(); break;
    case 5:
        MassOfBlock1();
        TwoPlot();
        break;
    case 6: ThirdSignal(0); break;
    case 7: FrequencyAndThirdSignal(0); break;
    default: break;
    }
}

namespace {

// A second step is recorded when the header's step count exceeds one; loaded headers are read with
// a finer threshold.
bool HasSecondStep(float segments, bool loaded)
{
    return segments > (loaded ? 1.001f : 1.1f);
}

}  // namespace

// Current against 1/sqrt(t); a second step is drawn against the difference of the two terms. The
// present data show the undivided current; loaded data keep their current as the density left it.
void CDisplayPreparer::PrepareCottrell()
{
    const std::size_t n = m_n;
    const std::size_t s = static_cast<std::size_t>(std::max(Rec().segmentCount, 0));
    const float* t = m_xIn;
    const std::size_t first = std::min(n, s);
    SetRange(0, first);
    for (std::size_t i = 0; i < first; ++i) {
        m_ctx.xDisp[i] = 1.0f / std::sqrt(t[i]);
        if (!m_loaded) m_ctx.yDisp[i] = m_yIn[i];
    }
    const std::size_t end = std::min(n, 2 * s);
    if (!HasSecondStep(m_header.segments, m_loaded) || end <= s) return;
    SetRange(0, end);
    const float stepEnd = t[s - 1];
    for (std::size_t i = s; i < end; ++i) {
        m_ctx.xDisp[i] = 1.0f / std::sqrt(t[i] - stepEnd) - 1.0f / std::sqrt(t[i]);
        if (!m_loaded) m_ctx.yDisp[i] = m_yIn[i];
    }
}

// Charge against sqrt(t), the Anson plot; a second step is drawn against the combined term. The
// present data show the undivided charge; loaded data keep their charge as the density left it.
void CDisplayPreparer::PrepareChronocoulometry()
{
    const std::size_t n = m_n;
    DensityFromRaw(0, n);
    if (m_header.plotKind != 1) return;
    const std::size_t s = static_cast<std::size_t>(std::max(Rec().segmentCount, 0));
    const float* t = m_xIn;
    const float* charge = m_loaded ? m_ctx.yDisp.data() : m_yIn;
    const std::size_t first = std::min(n, s);
    SetRange(0, first);
    for (std::size_t i = 0; i < first; ++i) {
        m_ctx.xDisp[i] = std::sqrt(t[i]);
        m_ctx.yDisp[i] = charge[i];
    }
    const std::size_t end = std::min(n, 2 * s);
    if (!HasSecondStep(m_header.segments, m_loaded) || end <= s) return;
    SetRange(0, end);
    const float stepEnd = t[s - 1];
    const float stepCharge = charge[s - 1];
    for (std::size_t i = s; i < end; ++i) {
        m_ctx.xDisp[i] = std::sqrt(stepEnd) + std::sqrt(t[i] - stepEnd) - std::sqrt(t[i]);
        m_ctx.yDisp[i] = charge[i] - stepCharge;
    }
}

void CDisplayPreparer::PrepareAmperometricCurve()
{
    const std::size_t n = m_n;
    const std::int32_t kind = m_header.plotKind;
    if (m_header.auxInputOn) {
        if (kind == 1) {
            CopyRawBlock(1);
            SetRange(n, 2 * n);
        } else if (kind == 2) {
            CopyRawBlock(0);
            CopyRawBlock(1);
            TwoPlot();
        }
        return;
    }
    if (m_header.qcmOn) {
        switch (kind) {
        case 1: RunningCharge(); break;
        case 2: SetRange(n, 2 * n); break;
        case 3:
            MassOfBlock1();
            SetRange(n, 2 * n);
            break;
        case 4: TwoPlot(); break;
        case 5: RunningCharge(), TwoPlot(); break;
        case 6: MassOfBlock1(), TwoPlot(); break;
        case 7: RunningCharge(), MassOfBlock1(), TwoPlot(); break;
        case 8: ThirdSignal(0); break;
        case 9: FrequencyAndThirdSignal(0); break;
        default: break;
        }
        return;
    }
    if (m_header.dualChannelData) {
        SecondChannelSelection();
        DensityOverDisplayRangeFromRaw();
    } else if (kind == 0) {
        DensityOverDisplayRangeFromRaw();
    } else if (kind == 1) {
        RunningCharge();
    }
}

void CDisplayPreparer::PrepareBulkElectrolysis()
{
    const std::size_t n = m_n;
    const std::size_t count = Fit(1);
    switch (m_header.plotKind) {
    case 1:
        for (std::size_t i = 0; i < count; ++i) m_ctx.yDisp[i] = m_yIn[n + i];
        break;
    case 2:
        for (std::size_t i = 0; i < count; ++i) {
            const float current = m_yIn[n + i];
            m_ctx.yDisp[i] = current == 0.0f ? -12.0f : std::log10(std::fabs(current));
        }
        break;
    default: break;  // kind 0 is the charge of block 0, already copied
    }
}

void CDisplayPreparer::PrepareProbeApproach()
{
    if (m_header.dualChannelData) {
        SecondChannelSelection();
        DensityOverDisplayRangeFromRaw();
    } else if (m_header.plotKind == 0) {
        DensityOverDisplayRangeFromRaw();
    } else if (m_header.plotKind == 1) {
        RunningCharge();
    }
    if (Rec().srcFitted) SetRange(static_cast<std::size_t>(m_header.displayFrom), 2 * m_n);
}

void CDisplayPreparer::PrepareProbeScan()
{
    const std::int32_t mode = Rec().secmMode;
    if (mode == 4) {
        if (m_header.plotKind == 1) SetRange(m_n, 2 * m_n);
        return;
    }
    if (mode < 0 || mode > 2) return;
    if (m_header.dualChannelData) {
        SecondChannelSelection();
        DensityOverDisplayRangeFromRaw();
    } else if (!m_loaded || m_header.plotKind == 0) {
        DensityOverDisplayRangeFromRaw();
    } else if (m_header.plotKind == 1) {
        RunningCharge();
    }
    if (Rec().srcFitted) SetRange(static_cast<std::size_t>(m_header.displayFrom), 2 * m_n);
}

void CDisplayPreparer::PrepareMicrobalance()
{
    const std::size_t n = m_n;
    switch (m_header.plotKind) {
    case 1:
        for (std::size_t i = 0; i < n; ++i) m_ctx.yDisp[i] = m_yIn[i] * m_massFactor;
        break;
    case 2: ThirdSignal(0); break;
    case 3:
        if (!m_auxIn) break;
        for (std::size_t i = 0; i < Fit(1); ++i) {
            m_ctx.xDisp[n + i] = m_ctx.xDisp[i];
            m_ctx.yDisp[n + i] = m_auxIn[i];
        }
        TwoPlot();
        break;
    default: break;
    }
}

void CDisplayPreparer::PrepareSpecialStep()
{
    const std::size_t n = m_n;
    const std::size_t channels = static_cast<std::size_t>((m_header.stepRate[1] > 0.0f) +
                                                          (m_header.stepRate[3] > 0.0f) +
                                                          (m_header.stepRate[5] > 0.0f));
    // Loaded data are divided on block 0 only, before the range is chosen.
    if (m_loaded) DensityFromRaw(0, n);
    switch (m_header.plotKind) {
    case 1: channels >= 2 ? SetRange(n, 2 * n) : SetRange(0, 0); break;
    case 2: channels >= 3 ? SetRange(2 * n, 3 * n) : SetRange(0, 0); break;
    case 3: SetRange(0, channels * n); break;
    default: SetRange(0, n); break;
    }
    if (!m_loaded) DensityOverDisplayRangeFromRaw();
}

void CDisplayPreparer::PrepareSurfaceInterrogation()
{
    if (m_header.plotKind != 1) return;
    const std::size_t n = m_n;
    const std::size_t end = n + ExtraCount();
    CopyRawValues(n, end);
    SetRange(n, end);
}

namespace {

// The segment table of sweep-step data from the record's twelve segment ends: segment k runs from
// entry k to entry k + 1, the first from point 0.
std::array<std::int32_t, 13> SegmentTableOf(const std::array<std::int32_t, 12>& ends)
{
    std::array<std::int32_t, 13> table{};
    std::copy(ends.begin(), ends.end(), table.begin() + 1);
    return table;
}

// Segment k of the display arrays: [start, end) of block 0. A segment whose ends are out of order
// or beyond the points (a damaged file) is empty.
std::pair<std::size_t, std::size_t> SegmentBounds(const std::array<std::int32_t, 13>& index, std::size_t k,
                                                         std::size_t n)
{
    const std::int64_t start = k == 0 ? 0 : index[k];
    const std::int64_t end = index[k + 1];
    if (start < 0 || end < start || end > static_cast<std::int64_t>(n)) return {0, 0};
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(end)};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sweep-step functions: 12 segments, sweeps (even) with X a potential, steps (odd) with X a time.

void CDisplayPreparer::PrepareSweepStep()
{
    const std::size_t n = m_n;
    m_ctx.segmentIndex = SegmentTableOf(Rec().segmentFlags);
    DensityOnDisplay(0, n);
    if (Rec().dualChannelData) {
        // Loaded data keep their X.
        if (!m_loaded && !SweepStepTime(true)) return;
        switch (m_header.plotData2) {
        case 0: SetRange(0, n); break;
        case 1: SetRange(n, 2 * n); break;
        case 2: SetRange(0, 2 * n); break;
        default: break;
        }
    } else {
        const std::int32_t kind = m_header.plotKind;
        if (kind == 12) {
            MoveSegments(0);
        } else if (kind == 13) {
            MoveSegments(1);
        } else if (kind == 14) {
            if (!SweepStepTime(false)) return;
        } else {
            // Kinds past the segment table show the first segment.
            const std::size_t k = kind >= 0 && kind < 12 ? static_cast<std::size_t>(kind) : 0;
            const auto [start, end] = SegmentBounds(m_ctx.segmentIndex, k, n);
            SetRange(start, end);
        }
    }
    if (m_ctx.graphData2 == 1) {
        const std::size_t from = static_cast<std::size_t>(m_header.displayFrom);
        const std::size_t to = static_cast<std::size_t>(m_header.displayTo);
        for (std::size_t i = from; i < to && n + i < m_capacity; ++i) m_ctx.xDisp[n + i] = m_ctx.xDisp[i];
        SetRange(from + n, to + n);
    }
}

// Turns X into time over all 12 segments, in place, and moves Y along. A sweep whose rate gives
// no finite time (a rate of 0 in a damaged file) leaves nothing to show: false, and an empty range.
bool CDisplayPreparer::SweepStepTime(bool copyToBlock1)
{
    const std::size_t n = m_n;
    auto& x = m_ctx.xDisp;
    auto& y = m_ctx.yDisp;
    std::size_t e = 0;
    float offset = 0.0f;
    for (std::size_t k = 0; k < 12; ++k) {
        const auto [start, end] = SegmentBounds(m_ctx.segmentIndex, k, n);
        for (std::size_t i = start; i < end && e <= i; ++i) {
            if (k % 2 == 0) {
                const std::size_t j = k / 2;
                x[e] = std::fabs(x[i] - m_header.stepInitE[j]) / m_header.stepRate[j] + offset;
            } else {
                x[e] = x[i] + offset;
            }
            if (!std::isfinite(x[e])) {
                SetRange(0, 0);
                return false;
            }
            if (copyToBlock1) {
                if (n + e < m_capacity) x[n + e] = x[e];
            } else {
                y[e] = y[i];
            }
            ++e;
        }
        if (e > 0) offset = x[e - 1];
    }
    if (!copyToBlock1) SetRange(0, e);
    return true;
}

// Moves every other segment, from the first given, to the front of the display arrays.
void CDisplayPreparer::MoveSegments(std::size_t firstSegment)
{
    const std::size_t n = m_n;
    auto& x = m_ctx.xDisp;
    auto& y = m_ctx.yDisp;
    const bool steps = firstSegment == 1;
    std::size_t e = 0;
    float offset = 0.0f;
    for (std::size_t k = firstSegment; k < 12; k += 2) {
        const auto [start, end] = SegmentBounds(m_ctx.segmentIndex, k, n);
        for (std::size_t i = start; i < end && e <= i; ++i) {
            x[e] = steps ? x[i] + offset : x[i];
            y[e] = y[i];
            ++e;
        }
        if (steps && e > 0) offset = x[e - 1];
    }
    SetRange(0, e);
}
