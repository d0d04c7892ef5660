// Display transforms of the techniques whose Y is a potential: chronopotentiometry, potentiometric
// stripping, the current ramp, multi-current steps, open circuit potential and the
// chronopotentiometry whose points carry segment tags.
#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "app/TechniqueIds.h"
#include "platform/Saturate.h"
#include "plot/DisplayPreparer.h"
#include "plot/PlotEngine.h"

namespace {

constexpr std::int32_t kCathodic = 0;
constexpr std::int32_t kAnodic = 1;
// Tags of the extra block of the present data: its cathodic and anodic points.
constexpr std::int32_t kExtraCathodic = 2;
constexpr std::int32_t kExtraAnodic = 3;

// The charge of a current over one sample interval, in mAh.
float MilliampHours(float current, float dt)
{
    return current * dt / 3600.0f * 1000.0f;
}

}  // namespace

std::int64_t CDisplayPreparer::PotentiometricValuesInUse() const
{
    const ExperimentParams& r = Rec();
    const auto n = static_cast<std::int64_t>(std::max(r.pointCount, 0));
    const auto extra = static_cast<std::int64_t>(ExtraCount());
    const std::int32_t kind = m_header.plotKind;
    switch (r.technique) {
    case TechId::CP: {
        const bool secondBlock = r.dualChannelData || r.auxInputOn || r.qcmOn || r.plotOptionC;
        const bool currentRecord = r.plotOptionD && (kind == 6 || kind == 7);
        return std::max((secondBlock ? 2 : 1) * n, currentRecord ? n + extra : 0);
    }
    case TechId::OCPT: return (r.qcmOn || kind == 8 ? 2 : 1) * n;
    case TechId::CPWA: return kind == 3 || kind == 6 ? n + extra : n;
    default: return n;
    }
}

void CDisplayPreparer::PreparePotentiometricGroup(std::int32_t technique)
{
    const std::int32_t kind = m_header.plotKind;
    if (kind == 1 || kind == 2) {
        PrepareDerivative(kind);
        return;
    }
    switch (technique) {
    case TechId::CP: PrepareChronopotentiometry(); break;
    case TechId::CPCR: PrepareCurrentRamp(); break;
    case TechId::OCPT: PrepareOpenCircuit(); break;
    case TechId::CPWA: PrepareTaggedChronopotentiometry(); break;
    default: break;  // stripping and multi-current steps have only the derivative kinds
    }
}

// dE/dt from the engine's least-squares derivative (kind 1), or its reciprocal against the
// potential (kind 2).
void CDisplayPreparer::PrepareDerivative(std::int32_t kind)
{
    constexpr int kDerivativePoints = 27;
    constexpr float kFlatReciprocal = 1e12f;
    const std::size_t n = m_n;
    CPlotEngine engine(m_capacity);
    if (!engine.Ready()) return;
    // The tagged variant gives the engine only its points; loaded data give the values in use.
    std::size_t count = m_capacity;
    if (Rec().technique == TechId::CPWA) count = n;
    if (m_loaded) count = std::min(count, m_ySnapshot.size());
    std::copy_n(m_yIn, count, engine->m_y.data());
    engine->m_derivPoints = kDerivativePoints;
    engine->m_derivOrder = 1;
    engine->m_interval = Rec().sampleIntervalUsed;
    engine->Derivative(0, static_cast<int>(n));
    auto& x = m_ctx.xDisp;
    auto& y = m_ctx.yDisp;
    for (std::size_t i = 0; i < n; ++i) {
        const float slope = engine->m_y[i];
        if (kind == 1) {
            y[i] = slope;
        } else {
            y[i] = std::fabs(slope == 0.0f ? kFlatReciprocal : 1.0f / slope);
            x[i] = m_yIn[i];
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Chronopotentiometry: the potential in block 0; block 1 the measured current, the auxiliary
// voltage or the microbalance frequency; an extra block of current; the microbalance resistance in
// block 1 of the third signal.

void CDisplayPreparer::PrepareChronopotentiometry()
{
    const std::size_t n = m_n;
    const ExperimentParams& r = Rec();
    const std::int32_t kind = m_header.plotKind;
    switch (kind) {
    case 3:
    case 4:
    case 5: TrackDirection(kind); break;
    case 6:
    case 7:
        if (r.plotOptionD) {
            // The current record is shown from the present data, not from what the display held.
            const std::size_t end = n + ExtraCount();
            if (!m_loaded)
                std::copy(m_yIn + n, m_yIn + end, m_ctx.yDisp.begin() + static_cast<std::ptrdiff_t>(n));
            SetRange(n, end);
        }
        if (r.qcmOn) {
            if (kind == 7) MassOfBlock1();
            SetRange(n, 2 * n);
        }
        break;
    case 8:
    case 9:
        if (r.qcmOn) {
            if (kind == 9) MassOfBlock1();
            SetRange(0, n);
            TwoPlot();
        }
        break;
    case 10:
        if (r.auxInputOn || r.dualChannelData) {
            CopyRawBlock(1);
            SetRange(n, 2 * n);
        }
        if (r.plotOptionC) ThirdSignal(1);
        break;
    case 11:
        if (r.auxInputOn || r.dualChannelData) {
            CopyRawBlock(0);
            CopyRawBlock(1);
            SetRange(0, n);
            TwoPlot();
        }
        if (r.plotOptionC) FrequencyAndThirdSignal(1);
        break;
    default: break;
    }
}

// Capacity (kinds 3 and 4) or time (kind 5) against the direction of the current, which follows
// the sign of a measured current or, without one, is inferred from the potential's approach to
// and departure from its limits. The direction never changes at point 0.
void CDisplayPreparer::TrackDirection(std::int32_t kind)
{
    const std::size_t n = m_n;
    const ExperimentParams& r = Rec();
    const bool measured = r.dualChannelData != 0;
    const bool cathodicPositive = g_cathodicPositive != 0;
    const float dt = r.sampleIntervalUsed;
    const float* e = m_yIn;
    std::int32_t direction = plat::SaturateToInt(r.initPolarity) == kAnodic ? kAnodic : kCathodic;
    float capacity = 0.0f;
    float elapsed = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t before = direction;
        const float current = measured ? m_yIn[n + i] : 0.0f;
        if (measured) {
            // Under the sign convention a cathodic current is positive or negative.
            const bool anodicCurrent = cathodicPositive ? current < 0.0f : current > 0.0f;
            const bool cathodicCurrent = cathodicPositive ? current > 0.0f : current < 0.0f;
            if (direction == kCathodic && anodicCurrent)
                direction = kAnodic;
            else if (direction == kAnodic && cathodicCurrent)
                direction = kCathodic;
        } else if (i >= 1) {
            std::array<float, 8> w;
            w.fill(e[0] - r.lowE);
            for (std::size_t k = 0; k < 8 && k < i; ++k)
                w[k] = direction == kCathodic ? e[i - k] - r.lowE : r.highE - e[i - k];
            const float slope = e[i] - e[i - 1];
            const bool near = direction == kCathodic ? w[0] < (w[7] - w[1]) / 4.0f : w[0] < (w[1] - w[7]) / 4.0f;
            const float a7 = w[1] + w[2] + w[3] + w[4] + w[5] + w[6] + w[7];
            const bool turnsAtLimit = near && 1.5f * w[1] < w[2];
            const bool leavesLimit = near && w[0] > a7 / 10.0f && w[2] > 2.0f * w[1];
            const bool farFromLimit = w[0] > a7 / 4.0f;
            if (direction == kCathodic && ((slope < 0.0f && turnsAtLimit) || (slope > 0.0f && leavesLimit) ||
                                           (slope > 0.0f && farFromLimit)))
                direction = kAnodic;
            else if (direction == kAnodic && ((slope < 0.0f && turnsAtLimit) || (slope < 0.0f && leavesLimit) ||
                                              (slope < 0.0f && farFromLimit)))
                direction = kCathodic;
        }
        const bool changed = direction != before;
        const float magnitude = measured ? std::fabs(current) : (direction == kCathodic ? r.current1 : r.current2);
        if (kind == 3) {
            capacity = capacity + MilliampHours(direction == kCathodic ? -magnitude : magnitude, dt);
            m_ctx.xDisp[i] = capacity;
        } else if (kind == 4) {
            if (changed) capacity = 0.0f;
            capacity = capacity + MilliampHours(magnitude, dt);
            m_ctx.xDisp[i] = capacity;
        } else {
            if (changed) elapsed = 0.0f;
            elapsed = elapsed + dt;
            m_ctx.xDisp[i] = elapsed;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Current ramp: the current axis from current1 towards current2 at the ramp rate, and the power.

void CDisplayPreparer::PrepareCurrentRamp()
{
    const std::int32_t kind = m_header.plotKind;
    if (kind != 3 && kind != 4) return;
    const ExperimentParams& r = Rec();
    const ExperimentParams& h = m_header;
    const bool rising = r.current1 < r.current2;
    auto& x = m_ctx.xDisp;
    auto& y = m_ctx.yDisp;
    const auto from = static_cast<std::size_t>(h.displayFrom);
    const auto to = static_cast<std::size_t>(h.displayTo);
    for (std::size_t i = from; i < to; ++i) {
        const float t = m_xIn[i];
        float current = rising ? r.current1 + r.scanRate * t : r.current1 - r.scanRate * t;
        if (kind == 4) {
            y[i] = std::fabs(m_yIn[i] * current);
            // A loaded file's power curve lies on the positive current axis as well.
            if (m_loaded) current = std::fabs(current);
            if (h.currentDensity) y[i] = y[i] / h.electrodeArea;
        }
        if (h.currentDensity) current = current / h.electrodeArea;
        x[i] = current;
    }
}

// ---------------------------------------------------------------------------------------------
// Open circuit potential: the potential in block 0, the microbalance frequency in block 1 and its
// resistance as the third signal.

void CDisplayPreparer::PrepareOpenCircuit()
{
    const std::size_t n = m_n;
    const std::int32_t kind = m_header.plotKind;
    const bool microbalance = Rec().qcmOn != 0;
    switch (kind) {
    case 3:
    case 4:
        if (!microbalance) break;
        if (kind == 4) MassOfBlock1();
        SetRange(n, 2 * n);
        break;
    case 5:
    case 6:
        if (!microbalance) break;
        if (kind == 6) MassOfBlock1();
        SetRange(0, n);
        TwoPlot();
        break;
    case 7: ThirdSignal(0); break;
    case 8: FrequencyAndThirdSignal(0); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Chronopotentiometry with segment tags: tag 0 a cathodic and 1 an anodic point of block 0; the
// extra block holds the measured current of a second list, tagged 2 and 3 in the present data.

// The tags of the points a kind walks, or none when some of them have no tag.
const std::vector<std::int32_t>* CDisplayPreparer::Tags(std::size_t count) const
{
    const std::vector<std::int32_t>* tags = m_loaded ? m_ctx.loadedPointTags : m_ctx.pointTags;
    if (!tags || tags->size() < count) return nullptr;
    return tags;
}

void CDisplayPreparer::PrepareTaggedChronopotentiometry()
{
    const std::size_t n = m_n;
    const std::size_t extra = ExtraCount();
    const ExperimentParams& r = Rec();
    const std::int32_t kind = m_header.plotKind;
    if (kind == 6) {
        if (!m_loaded) std::copy(m_yIn + n, m_yIn + n + extra, m_ctx.yDisp.begin() + static_cast<std::ptrdiff_t>(n));
        SetRange(n, n + extra);
        return;
    }
    if (kind < 3 || kind > 5) return;
    const std::vector<std::int32_t>* tags = Tags(kind == 3 ? n + extra : n);
    if (!tags) return;
    const std::vector<std::int32_t>& tag = *tags;
    const float dt = r.sampleIntervalUsed;
    auto& x = m_ctx.xDisp;
    if (kind == 3) {
        float capacity = 0.0f;
        for (std::size_t i = 0; i < n; ++i) {
            if (tag[i] == kCathodic) capacity = capacity - MilliampHours(r.current1, dt);
            else if (tag[i] == kAnodic) capacity = capacity + MilliampHours(r.current2, dt);
            else continue;
            x[i] = capacity;
        }
        // The present data tag the extra block apart; a loaded file's tags are tested as in block 0.
        const std::int32_t cathodic = m_loaded ? kCathodic : kExtraCathodic;
        const std::int32_t anodic = m_loaded ? kAnodic : kExtraAnodic;
        for (std::size_t i = n; i < n + extra; ++i) {
            const float share = MilliampHours(std::fabs(m_yIn[i]), dt);
            if (tag[i] == cathodic) capacity = capacity - share;
            else if (tag[i] == anodic) capacity = capacity + share;
            else continue;
            x[i] = capacity;
        }
        return;
    }
    // Kinds 4 and 5 restart at every change of tag.
    std::int32_t segment = n > 0 ? tag[0] : kCathodic;
    float value = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        if (tag[i] != kCathodic && tag[i] != kAnodic) continue;
        if (tag[i] != segment) value = 0.0f, segment = tag[i];
        value = value + (kind == 4 ? MilliampHours(tag[i] == kCathodic ? r.current1 : r.current2, dt) : dt);
        x[i] = value;
    }
}
