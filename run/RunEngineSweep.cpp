// Cyclic and linear sweep voltammetry: point counts that fit the buffers, the step and timer of
// the scan rate, the acquisition mode, and the loop that generates the potential axis itself.

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "app/SweepGenerator.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"

namespace {

constexpr std::uint32_t kSweepCommand = 13;
constexpr std::size_t kSecondElectrodeMode = 179;
constexpr std::size_t kPointCountWord = 175;
constexpr std::size_t kFirstSpanMv = 176;
constexpr std::size_t kWindowMv = 177;
constexpr std::size_t kAcquisitionMode = 178;
constexpr std::size_t kSamplesLow = 172;
constexpr std::size_t kSamplesHigh = 173;
constexpr std::size_t kFastLinkPolled = 183;
constexpr std::size_t kReadingsPerPoint = 184;
constexpr std::size_t kStepsPerMv = 185;
constexpr std::size_t kFastThreshold = 84;
constexpr std::int32_t kTwoChannelModes = 20;
constexpr float kMinimumInterval = 0.001f;
constexpr float kMaximumInterval = 0.02f;
constexpr double kSampleSeconds = 5e-6;
constexpr double kLargestSampleCount = 16711425.0;

std::int32_t Trunc(double value)
{
    return plat::SaturateToInt(value);
}

// Potential step and steps per millivolt up to a scan rate (the step times the count is 1 mV).
struct SweepStep {
    double upToRate;
    float step;
    std::int32_t stepsPerMv;
};

constexpr SweepStep kOneChannelSteps[] = {
    {8.00001, 0.0001f, 10}, {16.00001, 0.0002f, 5}, {20.00001, 0.00025f, 4}, {40.00001, 0.0005f, 2},
    {1e30, 0.001f, 1},
};

constexpr SweepStep kTwoChannelSteps[] = {
    {4.0, 0.0001f, 10}, {8.00001, 0.0002f, 5}, {10.00001, 0.00025f, 4}, {20.00001, 0.0005f, 2},
    {1e30, 0.001f, 1},
};

template <std::size_t N>
const SweepStep& StepFor(const SweepStep (&table)[N], double rate)
{
    for (const SweepStep& row : table) {
        if (rate <= row.upToRate) {
            return row;
        }
    }
    return table[N - 1];
}

}  // namespace

std::int32_t CRunEngine::AcquireCvLsv(plat::DrawContext& dc)
{
    return RunSweep(dc, false);
}

std::int32_t CRunEngine::AcquireCvLsvDual(plat::DrawContext& dc)
{
    m_twoChannelInstrument = 1;
    // The instrument has no gain-ranged reading for two channels: both channels keep the fixed
    // ranges the run chose.
    m_autoSens = 0;
    if (m_e2On != 0) {
        m_word.SetI(kSecondElectrodeMode, 0);
    }
    if (m_e2Scan != 0) {
        m_word.SetI(kSecondElectrodeMode, 1);
    }
    if (m_e2OffsetScan != 0) {
        m_word.SetI(kSecondElectrodeMode, 2);
    }
    return RunSweep(dc, true);
}

bool CRunEngine::CompleteCyclesApply() const
{
    const std::int32_t segments = Trunc(m_sweepSegments);
    return m_completeCycles != 0 && m_initE != m_highE && m_initE != m_lowE && segments % 2 == 1 && segments != 1;
}

void CRunEngine::SetSweepPointCounts(bool dual)
{
    m_word.SetI(RunSlot::kSweepDirection, Trunc(m_initPolarity));
    m_sampleIntervalUsed = std::max(m_sampleInterval, kMinimumInterval);
    const double firstSpan = m_word.I(RunSlot::kSweepDirection) == 0 ? static_cast<double>(m_initE) - m_lowE
                                                                     : static_cast<double>(m_highE) - m_initE;
    const double window = static_cast<double>(m_highE) - m_lowE;
    const double travel = window * (m_sweepSegments - 1.0) + firstSpan;
    const double testRate = dual ? 2.0 * m_scanRate : m_scanRate;
    std::int32_t limit = testRate > m_word.F(kFastThreshold) ? m_instrumentBufferPoints : m_dataLength;
    // Never more points than the program's own buffers hold, whatever the instrument could keep.
    limit = std::min(limit, m_dataLength);
    if (dual) {
        limit /= 2;
    }
    limit = std::max(limit, 1);
    const double s = m_sampleIntervalUsed;
    if (travel / s > limit) {
        double wider = s;
        if (s > 0.000999) {
            wider = std::trunc(travel / std::max(1, limit / 1000)) / 1000.0 + 0.001;
        } else {
            wider = travel / limit;
        }
        wider = std::min(wider, static_cast<double>(kMaximumInterval));
        m_sampleIntervalUsed = std::max(m_sampleIntervalUsed, static_cast<float>(wider));
    }
    m_sampleIntervalUsed = std::max(m_sampleIntervalUsed, kMinimumInterval);
    const double si = m_sampleIntervalUsed;
    m_word.SetI(kReadingsPerPoint, Trunc(si / 0.001 + 0.001));
    double segments = window > 0.0 ? std::trunc((limit - firstSpan / si) / (window / si) + 1.0) : m_sweepSegments;
    segments = std::clamp(segments, 1.0, std::max(1.0, static_cast<double>(m_sweepSegments)));
    m_segments = static_cast<float>(segments);
    m_word.SetI(kFirstSpanMv, Trunc(firstSpan / 0.001 + 0.001));
    m_word.SetI(kWindowMv, Trunc(window / 0.001 + 0.001));
    std::int32_t points = Trunc(firstSpan / si + window / si * (segments - 1.0) + 0.001);
    if (CompleteCyclesApply()) {
        const double back = m_initPolarity == 0.0f ? static_cast<double>(m_initE) - m_lowE
                                                   : static_cast<double>(m_highE) - m_initE;
        points -= Trunc(back / si + 0.001);
    }
    m_word.SetI(kPointCountWord, std::clamp(points, 0, limit));
}

void CRunEngine::SetSweepTiming(bool dual)
{
    const double rate = m_scanRate;
    const SweepStep& step = dual ? StepFor(kTwoChannelSteps, rate) : StepFor(kOneChannelSteps, rate);
    m_word.SetI(kStepsPerMv, Trunc(step.stepsPerMv + 0.1));
    SetStepTimer(static_cast<float>(step.step / rate));
    SetIncrement(step.step);
    m_word.SetI(kSamplesHigh, 0);
    m_word.SetI(kSamplesLow, 1);
    m_word.SetF(RunSlot::kSamplesPerPoint, 1.0f);
    m_word.SetI(kFastLinkPolled, 0);

    const double v = dual ? 2.0 * rate : rate;
    const double fastThreshold = m_word.F(kFastThreshold);
    std::int32_t mode = -1;
    double samples = 0.0;
    if (v > 5.001) {
        mode = 0;
    } else if (g_comFast == 0 && v > 2.001 && v < 5.001) {
        mode = 1;
    } else if (g_comFast == 0 && v > 0.5001 && v < 2.001) {
        mode = 2;
    } else if (g_comFast != 0 && v > fastThreshold) {
        mode = 1;
    } else if (g_comFast != 0 && v > 0.5001 && v < fastThreshold) {
        mode = 2;
        m_word.SetI(kFastLinkPolled, 1);
    } else if (v > 0.2001 && v < 0.5001) {
        mode = 3;
        samples = 250.0;
    } else {
        // 5 microsecond converter samples in one millivolt of scan, less 100 microseconds.
        // In single precision, as the instrument's tables were made: 0.1 V/s gives exactly 1980.
        const auto rateF = static_cast<float>(v);
        samples = (0.001f / rateF - 0.0001f) / static_cast<float>(kSampleSeconds);
        mode = samples < 65536.0 ? 4 : 5;
        samples = std::min(samples, kLargestSampleCount);
        if (m_autoSens != 0) {
            mode += 50;
        }
    }
    if (mode >= 3) {
        const std::int32_t tenths = Trunc(samples / 10.0);
        m_word.SetI(kSamplesLow, tenths & 0xFFFF);
        m_word.SetI(kSamplesHigh, tenths >> 16);
        const float perReading = 10.0f * static_cast<float>(tenths);
        m_word.SetF(RunSlot::kSamplesPerPoint, m_autoSens != 0 ? perReading / 2.0f : perReading);
    }
    if (dual && mode < 50) {
        mode += kTwoChannelModes;
    }
    m_word.SetI(kAcquisitionMode, mode);
}

std::string CRunEngine::CvStatusText(float e, float current1, float) const
{
    const auto segment = static_cast<long>(m_segmentCounter + 1);
    const double q = m_word.F(RunSlot::kCharge);
    if (m_autoSens != 0) {
        return plat::Format("Seg = %ld  E = %+.3fV  i = %+.3eA  Q = %.3eC  AutoSens=%.1e    ", segment,
                            static_cast<double>(e), static_cast<double>(current1), q,
                            static_cast<double>(m_word.F(RunSlot::kSensitivity1)));
    }
    return plat::Format("Seg = %ld  E = %+.3fV  i = %+.3eA  Q = %.3eC      ", segment, static_cast<double>(e),
                        static_cast<double>(current1), q);
}

std::string CRunEngine::LsvStatusText(float e, float current1, float) const
{
    const double q = m_word.F(RunSlot::kCharge);
    if (m_autoSens != 0) {
        return plat::Format("E = %+.3fV  i = %+.3eA  Q = %.3eC  AutoSens=%.1e  ", static_cast<double>(e),
                            static_cast<double>(current1), q, static_cast<double>(m_word.F(RunSlot::kSensitivity1)));
    }
    return plat::Format("E = %+.3fV  i = %+.3eA  Q = %.3eC  ", static_cast<double>(e), static_cast<double>(current1), q);
}

std::string CRunEngine::DualSweepStatusText(float e, float current1, float current2) const
{
    const double q = m_word.F(RunSlot::kCharge);
    const auto x = static_cast<double>(e);
    const auto i1 = static_cast<double>(current1);
    const auto i2 = static_cast<double>(current2);
    if (m_technique == 0) {
        return plat::Format("Seg = %ld  E = %+.4fV  i1 = %+.3eA  Q1 = %+.3eC  i2 = %+.3eA   ",
                            static_cast<long>(m_segmentCounter + 1), x, i1, q, i2);
    }
    if (m_initEMode != 0) {
        return plat::Format("Eoc = %+.4fV  E = %+.4fV  i1 = %+.3eA  Q1 = %+.3eC  i2 = %+.3eA   ",
                            static_cast<double>(m_measuredOcp), x, i1, q, i2);
    }
    return plat::Format("E = %+.4fV  i1 = %+.3eA  Q1 = %+.3eC  i2 = %+.3eA   ", x, i1, q, i2);
}

std::int32_t CRunEngine::RunSweep(plat::DrawContext& dc, bool dual)
{
    SetSweepPointCounts(dual);
    SetSweepTiming(dual);
    const bool begun = dual ? BeginDualAcquisition(dc, kSweepCommand, m_lowE, m_highE)
                            : BeginAcquisition(dc, kSweepCommand, m_lowE, m_highE);
    if (begun) {
        const PointStatus status = dual ? &CRunEngine::DualSweepStatusText
                                  : m_technique == 0 ? &CRunEngine::CvStatusText
                                                     : &CRunEngine::LsvStatusText;
        const bool fast = IsFastMode();
        const std::int32_t lastSegment = Trunc(m_sweepSegments);
        const bool completeCycles = CompleteCyclesApply();
        const double step = sweep::GeneratorStep(m_sampleIntervalUsed);
        const float secondsPerPoint = m_sampleIntervalUsed / m_scanRate;
        // Reached or passed: a turn and a Reverse Scan in one step count two segments.
        const auto endsHere = [&](std::int32_t segment, std::int32_t direction, double at) {
            const bool backAtInit = completeCycles && segment >= lastSegment - 1 &&
                                    ((direction == 0 && at <= m_initE) || (direction == 1 && at >= m_initE));
            return segment >= lastSegment || backAtInit;
        };
        // A Reverse Scan's turn counts a segment; true when it ends the scan.
        const auto turnEnds = [&](std::int32_t& segment, std::int32_t& direction, double at) {
            ++segment;
            direction = 1 - direction;
            return endsHere(segment, direction, at);
        };
        // The points the loop reads after this position before its count ends the scan, with the
        // turns of the reverse bytes sent (a countdown of c turns in the c-th iteration from here,
        // which reads no point when the turn ends the scan) and no Reverse Scan coming; -1 when it
        // would not end within a few times the planned points.
        const std::int64_t mostPoints = 4 * std::int64_t{std::max(0, m_word.I(kPointCountWord))} + 16;
        const auto pointsLeft = [&](double at, std::int32_t direction, std::int32_t segment) -> std::int64_t {
            for (std::int64_t points = 0; points < mostPoints; ++points) {
                if (sweep::Advance(at, direction, step, m_lowE, m_highE)) {
                    ++segment;
                }
                if (endsHere(segment, direction, at)) {
                    return points;
                }
                for (const std::int32_t left : m_reverseCountdowns) {
                    if (left == points + 1 && turnEnds(segment, direction, at)) {
                        return points;
                    }
                }
            }
            return -1;
        };
        double e = m_initE;
        if (!fast) {
            ArmRunEndStop(pointsLeft(e, m_word.I(RunSlot::kSweepDirection), m_segmentCounter), BytesPerPoint());
        }
        for (;;) {
            std::int32_t direction = m_word.I(RunSlot::kSweepDirection);
            if (sweep::Advance(e, direction, step, m_lowE, m_highE)) {
                ++m_segmentCounter;
            }
            m_word.SetI(RunSlot::kSweepDirection, direction);
            if (fast) {
                if (m_pointIndex == m_word.I(kPointCountWord)) {
                    break;
                }
            } else {
                if (CheckStopPause() != 0) {
                    break;
                }
                // This point lies past the end: no reverse is served on it.
                if (endsHere(m_segmentCounter, direction, e)) {
                    StopInstrumentAtRunEnd();
                    break;
                }
                // A reverse that came after the stop went out comes too late to turn anything.
                if (g_reverseRequest != 0 && StopWentOut()) {
                    g_reverseRequest = 0;
                }
                // A turn that ends the last segment ends the run in its iteration, as before.
                const ReverseService reverse = ServeReverseRequest();
                bool endedByTurn = false;
                for (std::int32_t turn = 0; turn < reverse.turns && !endedByTurn; ++turn) {
                    endedByTurn = turnEnds(m_segmentCounter, direction, e);
                }
                m_word.SetI(RunSlot::kSweepDirection, direction);
                if (endedByTurn) {
                    StopInstrumentAtRunEnd();
                    break;
                }
                // Every byte sent and every turn made moves the end.
                if (reverse.byteSent || reverse.turns > 0) {
                    const std::int64_t left = pointsLeft(e, direction, m_segmentCounter);
                    ArmRunEndStop(left < 0 ? left : left + 1, BytesPerPoint());
                }
            }
            float volts1 = 0.0f;
            float volts2 = 0.0f;
            if (!ReadPointVolts(dc, volts1, volts2)) {
                break;
            }
            const auto x = static_cast<float>(e);
            const bool stored = dual ? StoreDualPoint(dc, x, volts1, volts2, secondsPerPoint, status)
                                     : StorePoint(dc, x, volts1, secondsPerPoint, status);
            if (!stored) {
                break;
            }
        }
    }
    // A stop seen by a reader ends the loop as well: the data then hold only the segments begun.
    if (g_stopRequest != 0) {
        m_segments = std::min(m_segments, static_cast<float>(m_segmentCounter + 1));
    }
    if (dual) {
        MoveChannel2BehindChannel1();
    }
    return 1;
}
