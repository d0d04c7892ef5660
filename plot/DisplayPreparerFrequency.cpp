// Display transforms of A.C. voltammetry and its second harmonic, Fourier-transform A.C. voltammetry
// and electrochemical noise.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/TechniqueIds.h"
#include "platform/Saturate.h"
#include "plot/DisplayPreparer.h"
#include "plot/PlotEngine.h"
#include "plot/WaitCursor.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kMeanOfRectifiedSine = 0.63662f;  // 2/pi: the rectified mean of a unit sine

// FTACV kinds: 0 original, 1 A.C. envelope, 2 D.C. part, 3 to 14 the harmonics, 15 the spectrum.
constexpr std::int32_t kFirstHarmonicKind = 3;
constexpr std::int32_t kLastHarmonicKind = 14;
constexpr std::int32_t kSpectrumKind = 15;
// The engine stores the imaginary and real parts after the magnitudes up to this length.
constexpr std::size_t kMaxSpectrumWithParts = 32768;

bool IsPowerOfTwo(std::int64_t value)
{
    return value >= 2 && (value & (value - 1)) == 0;
}

// A magnitude spectrum against frequency in hertz, as values or as their logarithms.
void SetSpectrum(CDataEngine& engine, std::int32_t technique, std::int32_t count, float interval, bool logarithms)
{
    engine.m_technique = technique;
    engine.m_count = count;
    engine.m_interval = interval;
    engine.m_ftXAxis = 1;
    engine.m_ftLog = logarithms ? 1 : 0;
    engine.m_ftPart = 0;
}

std::size_t TransformLength(std::size_t count)
{
    std::size_t length = 2;
    while (length < count) length *= 2;
    return length;
}

}  // namespace

void CDisplayPreparer::PrepareSpectralGroup(std::int32_t technique)
{
    switch (technique) {
    case TechId::ACV:
    case TechId::SHACV: PrepareAcVoltammetry(); break;
    case TechId::FTACV: PrepareFourierAcVoltammetry(); break;
    case TechId::ECN: PrepareNoise(); break;
    default: break;
    }
}

std::int64_t CDisplayPreparer::SpectralValuesInUse() const
{
    const ExperimentParams& r = Rec();
    const auto n = static_cast<std::int64_t>(std::max(r.pointCount, 0));
    const std::int32_t kind = m_header.plotKind;
    switch (r.technique) {
    case TechId::ECN: return (m_header.ecnMode == 2 ? 2 : 1) * n;
    case TechId::FTACV: {
        if (kind < kFirstHarmonicKind || kind > kSpectrumKind) return n;
        const std::int64_t samples = std::max<std::int64_t>(plat::SaturateToInt(r.totalPoints), 0);
        const bool parts = kind == kSpectrumKind && static_cast<std::size_t>(n) <= kMaxSpectrumWithParts;
        return std::max((parts ? 3 : 1) * n, samples);
    }
    default:  // A.C. voltammetry: three blocks a channel, the microbalance in block 3
        if (m_header.dualChannelData && !m_loaded) return 6 * n;
        return (kind == 5 || kind == 7 ? 4 : 3) * n;
    }
}

// ---------------------------------------------------------------------------------------------
// A.C. voltammetry: blocks 0 to 2 hold the absolute current and the two components re and im of
// the A.C. current, blocks 3 to 5 the same for a second channel.

void CDisplayPreparer::PrepareAcVoltammetry()
{
    const std::size_t n = m_n;
    const ExperimentParams& h = m_header;
    // Loaded data divide the first channel only and always show it.
    const bool twoChannels = h.dualChannelData && !m_loaded;
    const std::size_t blocks = twoChannels ? 6 : 3;
    CopyRawValues(n, blocks * n);
    DensityFromRaw(0, blocks * n);
    const std::int32_t kind = h.plotKind;
    if (!twoChannels || h.plotData2 == 0) {
        AcChannel(0, 0, kind);
        return;
    }
    auto& y = m_ctx.yDisp;
    if (h.plotData2 == 1) {
        if (h.e2Scan) {
            AcChannel(1, 0, kind);
        } else {
            for (std::size_t i = 0; i < n; ++i) y[i] = y[3 * n + i];
        }
    } else if (h.plotData2 == 2) {
        AcChannel(0, 0, kind <= 4 ? kind : -1);
        if (h.e2Scan) {
            AcChannel(1, 1, kind);
        } else {
            for (std::size_t i = 0; i < n; ++i) y[n + i] = y[3 * n + i];
        }
        SetRange(0, 2 * n);
    }
}

// The kind of the table for one channel (0 or 1) into one block of Y; the microbalance kinds 5 to 7
// exist for the first channel only. re and im are read as the density left them.
void CDisplayPreparer::AcChannel(std::size_t channel, std::size_t target, std::int32_t kind)
{
    const std::size_t n = m_n;
    auto& y = m_ctx.yDisp;
    const std::size_t base = 3 * channel * n;
    const ExperimentParams& h = m_header;
    const ExperimentParams& r = Rec();
    if (kind < 0 || kind > 7 || (channel == 1 && kind > 4)) return;
    switch (kind) {
    case 5:
        for (std::size_t i = 0; i < n; ++i) y[i] = m_yIn[3 * n + i];
        return;
    case 6: ThirdSignal(0); return;
    case 7:
        for (std::size_t i = 0; i < n; ++i) y[n + i] = m_yIn[3 * n + i];
        SetRange(0, n);
        TwoPlot();
        return;
    default: break;
    }
    const float phaseShift = h.phase * kPi / 180.0f;
    const float excitation = r.amplitude * kMeanOfRectifiedSine * 2.0f * kPi * r.frequency;
    for (std::size_t i = 0; i < n; ++i) {
        const float absolute = y[base + i];
        const float re = y[base + n + i];
        const float im = y[base + 2 * n + i];
        const float angle = std::atan2(im, re);
        const float square = re * re + im * im;
        float value = absolute;
        switch (kind) {
        case 1: value = std::sqrt(square) * std::cos(angle - phaseShift); break;
        case 2: value = -angle * 180.0f / kPi; break;
        case 3: value = (square / (im == 0.0f ? 1e-20f : im)) / excitation; break;
        case 4: value = r.amplitude * kMeanOfRectifiedSine / (square / re); break;
        default: break;
        }
        y[target * n + i] = value;
    }
}

// ---------------------------------------------------------------------------------------------
// Fourier-transform A.C. voltammetry: block 0 holds L samples of the sine-modulated current, M
// samples a period of the sine.

bool CDisplayPreparer::FourierAcUsable(std::int32_t kind) const
{
    const std::int64_t period = plat::SaturateToInt(Rec().runTime);
    const std::int64_t samples = plat::SaturateToInt(Rec().totalPoints);
    if (period < 1) return false;
    if (kind < kFirstHarmonicKind || kind > kSpectrumKind) return true;
    // The drift correction reads the first and last period of the samples.
    if (period > samples || samples > static_cast<std::int64_t>(m_capacity)) return false;
    return kind == kSpectrumKind || IsPowerOfTwo(samples);
}

void CDisplayPreparer::PrepareFourierAcVoltammetry()
{
    const std::size_t n = m_n;
    const ExperimentParams& r = Rec();
    const std::int32_t kind = m_header.plotKind;
    if (!FourierAcUsable(kind)) return;
    const auto period = static_cast<std::size_t>(plat::SaturateToInt(r.runTime));
    const auto samples = static_cast<std::size_t>(std::max(plat::SaturateToInt(r.totalPoints), 0));
    const bool harmonicOrSpectrum = kind >= kFirstHarmonicKind && kind <= kSpectrumKind;
    if (harmonicOrSpectrum) CorrectDrift(samples, period);
    if (r.segments != 2.0f) {
        if (m_ctx.graphData2 == 1) SetRange(0, samples / 2);
        if (m_ctx.graphData2 == 2) SetRange(n / 2, n);
    }
    auto& x = m_ctx.xDisp;
    auto& y = m_ctx.yDisp;
    if (kind == 1) {
        PeriodEnvelope(m_yIn, period, r.runTime);
    } else if (kind == 2) {
        SetRange(0, n / period);
        for (std::size_t p = 0; p < n / period; ++p) {
            float xSum = 0.0f;
            float ySum = 0.0f;
            for (std::size_t i = p * period; i < p * period + period; ++i) xSum += m_xIn[i], ySum += m_yIn[i];
            x[p] = xSum / r.runTime;
            y[p] = ySum / r.runTime;
        }
    }
    if (!harmonicOrSpectrum) return;
    const CWaitCursor waitCursor;
    CPlotEngine engine(m_capacity);
    if (!engine.Ready()) return;
    if (kind == kSpectrumKind) {
        FourierAcSpectrum(*engine);
        return;
    }
    const bool envelope = kind % 2 == 0;
    const auto harmonic = static_cast<std::size_t>(envelope ? kind / 2 - 1 : (kind - 1) / 2);
    std::copy_n(m_yIn, samples, engine->m_y.data());
    engine->BandPass(static_cast<int>(samples), static_cast<int>(harmonic * (samples / period)));
    if (envelope)
        PeriodEnvelope(engine->m_y.data(), period, static_cast<float>(period));
    else
        std::copy_n(engine->m_y.data(), samples, y.begin());
}

// Takes away the mean of the first period and a straight line to the mean of the last one. The
// present data keep the correction in their raw array; a loaded file in its display array.
void CDisplayPreparer::CorrectDrift(std::size_t samples, std::size_t period)
{
    const auto perPeriod = static_cast<float>(period);
    float first = 0.0f;
    float last = 0.0f;
    for (std::size_t i = 0; i < period; ++i) first += m_yIn[i] / perPeriod;
    for (std::size_t i = samples - period; i < samples; ++i) last += m_yIn[i] / perPeriod;
    const float slope = (last - first) / static_cast<float>(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        m_yIn[i] = m_yIn[i] - first - static_cast<float>(i) * slope;
        if (m_loaded) m_ctx.yDisp[i] = m_yIn[i];
    }
}

// One point a period: the summed X divided as given, and the mean absolute deviation of the signal
// from its period mean; the reverse sweep of a two-segment scan is drawn below the axis.
void CDisplayPreparer::PeriodEnvelope(const float* signal, std::size_t period, float xDivisor)
{
    const std::size_t periods = m_n / period;
    const bool twoSweeps = Rec().segments == 2.0f;
    const auto perPeriod = static_cast<float>(period);
    SetRange(0, periods);
    for (std::size_t p = 0; p < periods; ++p) {
        const std::size_t start = p * period;
        float xSum = 0.0f;
        float sum = 0.0f;
        for (std::size_t i = start; i < start + period; ++i) xSum += m_xIn[i], sum += signal[i];
        const float mean = sum / perPeriod;
        float deviation = 0.0f;
        for (std::size_t i = start; i < start + period; ++i) deviation += std::fabs(signal[i] - mean);
        float value = deviation / perPeriod;
        if (twoSweeps && p > periods / 2) value = -value;
        m_ctx.xDisp[p] = xSum / xDivisor;
        m_ctx.yDisp[p] = value;
    }
}

// Magnitude spectrum against frequency; the imaginary and real parts follow it where the engine
// stores them (after the padded length, which is n only for a power of two).
void CDisplayPreparer::FourierAcSpectrum(CDataEngine& engine)
{
    const std::size_t n = m_n;
    const ExperimentParams& r = Rec();
    const bool withParts = r.ftOptionC == 0 && n <= kMaxSpectrumWithParts;
    SetSpectrum(engine, TechId::FTACV, static_cast<std::int32_t>(n), 1.0f / (r.frequency * r.runTime), false);
    for (std::size_t i = 0; i < n; ++i) {
        engine.m_x[i] = static_cast<float>(i) * engine.m_interval;
        engine.m_y[i] = m_yIn[i];
    }
    engine.FourierSpectrum(0, static_cast<int>(n));
    m_header.ftOptionA = 1;
    m_header.ftOptionB = 0;
    m_header.ftOptionC = 0;
    SetRange(0, n);
    std::copy_n(engine.m_x.data(), n, m_ctx.xDisp.begin());
    std::copy_n(engine.m_y.data(), n, m_ctx.yDisp.begin());
    const std::size_t length = TransformLength(n);
    if (!withParts || 3 * length > engine.m_y.size()) return;
    for (std::size_t i = 0; i < n; ++i) {
        m_ctx.yDisp[n + i] = engine.m_y[length + i];
        m_ctx.yDisp[2 * n + i] = engine.m_y[2 * length + i];
    }
}

// ---------------------------------------------------------------------------------------------
// Electrochemical noise: current, potential or both in blocks 0 and 1 against time; the spectra
// are log-log. Loaded files are shown without spectra.

void CDisplayPreparer::PrepareNoise()
{
    const std::size_t n = m_n;
    ExperimentParams& h = m_header;
    const std::int32_t kind = h.plotKind;
    if (h.ecnMode == 2 && kind == 1) {
        SetRange(n, 2 * n);
        return;
    }
    if (h.ecnMode == 2 && kind == 2) {
        TwoPlot();
        return;
    }
    if (m_loaded) {
        if (h.ecnMode == 0 || h.ecnMode == 1) h.plotKind = h.ecnMode;
        return;
    }
    const bool singleSignal = (h.ecnMode == 0 || h.ecnMode == 1) && kind == 1;
    const bool bothSignals = h.ecnMode == 2 && kind >= 3 && kind <= 5;
    if (!singleSignal && !bothSignals) return;
    CPlotEngine engine(m_capacity);
    if (!engine.Ready()) return;
    if (kind == 5) {
        NoiseSpectrum(*engine, 0, n);
        NoiseSpectrum(*engine, 1, 0);
        HalveNoisePoints();
        // The logarithm of the impedance magnitude: log |E| - log |I|.
        for (std::size_t i = 0; i < n / 2; ++i) m_ctx.yDisp[i] = engine->m_y[i] - m_ctx.yDisp[i];
        return;
    }
    NoiseSpectrum(*engine, kind == 4 ? 1 : 0, n / 2);
    HalveNoisePoints();
}

// The spectrum of one block of the display arrays, written over the first count points.
void CDisplayPreparer::NoiseSpectrum(CDataEngine& engine, std::size_t block, std::size_t count)
{
    const CWaitCursor waitCursor;
    const std::size_t n = m_n;
    const ExperimentParams& h = m_header;
    SetSpectrum(engine, h.technique, h.pointCount, h.sampleIntervalUsed, true);
    std::copy_n(m_ctx.xDisp.begin() + static_cast<std::ptrdiff_t>(block * n), n, engine.m_x.data());
    std::copy_n(m_ctx.yDisp.begin() + static_cast<std::ptrdiff_t>(block * n), n, engine.m_y.data());
    engine.FourierSpectrum(0, static_cast<int>(n));
    for (std::size_t i = 0; i < count; ++i) {
        // A zero frequency has no logarithm: half the next one stands in.
        if (engine.m_x[i] == 0.0f && i + 1 < engine.m_x.size()) engine.m_x[i] = engine.m_x[i + 1] / 2.0f;
        m_ctx.xDisp[i] = std::log10(engine.m_x[i]);
        m_ctx.yDisp[i] = engine.m_y[i];
    }
}

// A spectrum keeps half the points; the next preparation restores the count from the set-up.
void CDisplayPreparer::HalveNoisePoints()
{
    ExperimentParams& h = m_header;
    h.pointCount = static_cast<std::int32_t>(m_n / 2);
    SetRange(0, m_n / 2);
    h.ftOptionA = h.ftOptionB = h.ftOptionC = 1;
}
