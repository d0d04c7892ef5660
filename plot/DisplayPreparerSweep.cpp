// Display transforms of sweep and pulse voltammetry: cyclic, linear sweep and staircase
// voltammetry, the Tafel plot, square wave voltammetry and the three pulse amperometries.
#include <algorithm>
#include <cmath>

#include "plot/DisplayPreparer.h"
#include "plot/SegmentSelector.h"

void CDisplayPreparer::PrepareSweep()
{
    DensityFromRaw(0, m_n);
    if (m_header.dualChannelData) DensityFromRaw(m_n, m_n + Fit(1));
    CSegmentSelector(m_ctx).SelectSegments(m_header.segmentFrom, m_header.segmentTo);
    m_header.displayFrom = m_setup.displayFrom;
    m_header.displayTo = m_setup.displayTo;
}

void CDisplayPreparer::PrepareTafel()
{
    DensityOnDisplay(0, m_n);
    CSegmentSelector(m_ctx).SelectSegments(m_header.segmentFrom, m_header.segmentTo);
    m_header.displayFrom = m_setup.displayFrom;
    m_header.displayTo = m_setup.displayTo;
    const std::int32_t kind = m_header.plotKind;
    if (kind != 0 && kind != 1) return;
    constexpr float kFloor = 1e-15f;
    for (std::size_t i = 0; i < m_n; ++i) {
        float magnitude = std::fabs(m_ctx.yDisp[i]);
        if (magnitude <= 0.0f) magnitude = kFloor;
        const float logCurrent = std::log10(magnitude);
        if (kind == 0) {
            m_ctx.yDisp[i] = logCurrent;
        } else {
            m_ctx.yDisp[i] = m_ctx.xDisp[i];
            m_ctx.xDisp[i] = logCurrent;
        }
    }
}

void CDisplayPreparer::PrepareSquareWave()
{
    const std::size_t n = m_n;
    const auto& raw = m_ctx.yRaw;
    auto& x = m_ctx.xDisp;
    auto& y = m_ctx.yDisp;
    if (m_header.dualChannelData) {
        const std::size_t count = Fit(3);
        if (m_header.plotData2 == 1) {
            for (std::size_t i = 0; i < count; ++i) y[i] = raw[3 * n + i];
        } else if (m_header.plotData2 == 2) {
            for (std::size_t i = 0; i < count; ++i) y[i] = raw[i], y[n + i] = raw[3 * n + i];
            SetRange(0, 2 * n);
        }
    } else if (Fit(2) == n) {
        const std::int32_t kind = m_header.plotKind;
        const float* f = raw.data() + n;
        const float* r = raw.data() + 2 * n;
        const float* xRaw = m_ctx.xRaw.data();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t back = n - 1 - i;
            switch (kind) {
            case 1: y[i] = f[i] + r[i]; break;
            case 2: y[i] = f[i]; break;
            case 3: y[i] = r[back], x[i] = xRaw[back]; break;
            case 4:
                y[i] = f[i];
                y[n + i] = r[back], x[n + i] = xRaw[back];
                break;
            case 5:
            case 6:
                y[i] = kind == 5 ? raw[i] : f[i] + r[i];
                y[n + i] = f[i], x[n + i] = xRaw[i];
                y[2 * n + i] = r[back], x[2 * n + i] = xRaw[back];
                break;
            default: break;
            }
        }
        if (kind == 4) SetRange(0, 2 * n);
        if (kind == 5 || kind == 6) SetRange(0, 3 * n);
    }
    DensityOverDisplayRangeOnDisplay();
}

void CDisplayPreparer::PrepareDifferentialPulseAmperometry()
{
    if (!m_setup.displayWordA) return;
    const std::size_t n = m_n;
    if (m_header.dualChannelData) {
        SecondChannelSelection();
    } else {
        const std::size_t count = Fit(1);
        switch (m_header.plotKind) {
        case 0:
            for (std::size_t i = 0; i < count; ++i) m_ctx.yDisp[i] = m_ctx.yRaw[i] - m_ctx.yRaw[n + i];
            break;
        case 2:
            for (std::size_t i = 0; i < count; ++i) m_ctx.yDisp[i] = m_ctx.yRaw[n + i];
            break;
        case 3:
            // The reverse samples are drawn from a fresh copy, so the density below divides them once.
            CopyRawBlock(1);
            SetRange(0, 2 * n);
            break;
        default: break;
        }
    }
    DensityOverDisplayRangeOnDisplay();
}

void CDisplayPreparer::PrepareTriplePulseAmperometry()
{
    if (!m_header.dualChannelData) return;
    SecondChannelSelection();
    DensityOverDisplayRangeFromRaw();
}

void CDisplayPreparer::PrepareDoubleDifferentialPulseAmperometry()
{
    const std::size_t n = m_n;
    if (!m_setup.displayWordB) {
        if (m_header.plotData2 == 1) SetRange(n, 2 * n);
        if (m_header.plotData2 == 2) SetRange(0, 2 * n);
        DensityOverDisplayRangeFromRaw();
        return;
    }
    if (Fit(3) != n) return;
    const float* b[4] = {m_ctx.yRaw.data(), m_ctx.yRaw.data() + n, m_ctx.yRaw.data() + 2 * n,
                         m_ctx.yRaw.data() + 3 * n};
    auto& y = m_ctx.yDisp;
    // Each curve of a later block is drawn against the raw X of that block.
    auto curve = [&](std::size_t slot, const float* first, const float* second) {
        for (std::size_t i = 0; i < n; ++i) y[slot * n + i] = second ? first[i] - second[i] : first[i];
        if (slot > 0)
            std::copy_n(m_ctx.xRaw.begin() + static_cast<std::ptrdiff_t>(slot * n), n,
                        m_ctx.xDisp.begin() + static_cast<std::ptrdiff_t>(slot * n));
    };
    switch (m_header.plotKind) {
    case 0: curve(0, b[0], b[1]); break;
    case 1: curve(0, b[2], b[3]); break;
    case 2:
        curve(0, b[0], b[1]), curve(1, b[2], b[3]);
        SetRange(0, 2 * n);
        break;
    case 3: curve(0, b[0], nullptr); break;
    case 4: curve(0, b[1], nullptr); break;
    case 5:
        curve(0, b[0], nullptr), curve(1, b[1], nullptr);
        SetRange(0, 2 * n);
        break;
    case 6: curve(0, b[2], nullptr); break;
    case 7: curve(0, b[3], nullptr); break;
    case 8:
        curve(0, b[2], nullptr), curve(1, b[3], nullptr);
        SetRange(0, 2 * n);
        break;
    case 9:
        for (std::size_t k = 0; k < 4; ++k) curve(k, b[k], nullptr);
        SetRange(0, 4 * n);
        break;
    default: break;
    }
    DensityOverDisplayRangeOnDisplay();
}
