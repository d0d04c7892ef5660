// Open circuit potential against time: the potential input read at a fixed interval for the
// running time, with a growing potential axis, a doubling time window and, when the data buffer
// fills, pairs of stored points merged so that the run goes on at a coarser resolution.

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"

namespace {

constexpr std::int32_t kStatusX = 100;
constexpr float kMinInterval = 1e-5f;
// The first time window covers at most this many reading intervals; WidenTimeWindow doubles it
// from there.
constexpr float kWindowIntervals = 500.0f;
constexpr float kAxisStep = 0.1f;
constexpr std::size_t kPotentialInput = 2;

}  // namespace

// Settles the interval, the number of readings (slot 175) and the time base. Below the speed limit
// all readings must fit in the instrument's buffer, so the interval doubles until they do: 100 s
// at 0.001 s is 100000 readings, and for a buffer of 30000 the interval goes to 0.002 and then
// 0.004 s, which gives 25000.
void CRunEngine::PlanOcpt()
{
    float si = RoundSampleInterval(std::max(m_sampleInterval, kMinInterval), kMinInterval);
    const auto readings = [this](float interval) {
        // The 0.01 lifts a quotient that rounding left just short of a whole number, such as
        // 99.999, over it.
        return plat::SaturateToInt(m_runTime / interval + 0.01f);
    };
    std::int32_t count = readings(si);
    if (si < m_word.F(RunSlot::kSpeedLimits + 2)) {
        while (count > m_instrumentBufferPoints) {
            si *= 2.0f;
            count = readings(si);
        }
    }
    m_sampleIntervalUsed = si;
    m_word.SetI(175, count);
    SetTimeBaseMode(si, 0);
}

// Modes 0 and 1 are not polled, mode 2 is polled only with g_comFast set, and any other mode is
// polled.
bool CRunEngine::OcptPolled() const
{
    const std::int32_t mode = m_word.I(178);
    return !(mode == 0 || mode == 1 || (mode == 2 && g_comFast == 0));
}

void CRunEngine::WidenPotentialAxis(plat::DrawContext& dc, float e)
{
    // An infinite potential would keep the widening loops below running forever.
    if (!std::isfinite(e)) {
        return;
    }
    if (e > m_graph.m_yMax) {
        // Widens in whole steps and redraws once: from a limit of 0.5, a reading of 0.73 moves it
        // to 0.8.
        while (m_graph.m_yMax < e) {
            m_graph.m_yMax += kAxisStep;
        }
        RedrawLivePlot(dc);
    } else if (e < m_graph.m_yMin) {
        while (m_graph.m_yMin > e) {
            m_graph.m_yMin -= kAxisStep;
        }
        RedrawLivePlot(dc);
    }
}

void CRunEngine::WidenTimeWindow(plat::DrawContext& dc, float t)
{
    // A limit of zero would stay zero when doubled, so only a positive one is widened. Written
    // with negations, the test also turns away values that are not numbers.
    if (!(t > m_graph.m_xMax) || !(m_graph.m_xMax > 0.0f)) {
        return;
    }
    m_graph.m_xMax *= 2.0f;
    m_graph.AxisTitle();
    m_graph.DrawBackground(dc);
    DrawAxes(dc);
    // Keeps the first replotted point from being joined to whatever was drawn last.
    m_graph.m_penUp = 1;
    for (std::int32_t k = 0; k < m_pointCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        PlotFolded(dc, m_xData[i], m_yData[i]);
    }
}

// Merges neighbours in place: the pair keeps its later time and its mean potential, so times 1, 2,
// 3, 4 become 2, 4. Working upward is needed, since each pair is read before its places are
// overwritten.
void CRunEngine::CompactOcptBuffer(std::int32_t capacity)
{
    const auto half = static_cast<std::size_t>(capacity / 2);
    for (std::size_t k = 0; k < half; ++k) {
        m_xData[k] = m_xData[2 * k + 1];
        m_yData[k] = (m_yData[2 * k] + m_yData[2 * k + 1]) / 2.0f;
    }
    m_sampleIntervalUsed *= 2.0f;
}

std::int32_t CRunEngine::AcquireOcpt(plat::DrawContext& dc)
{
    PlanOcpt();
    // A copy, because compaction doubles the member during the run while the instrument keeps
    // sending at this interval.
    const float si = m_sampleIntervalUsed;
    m_graph.m_xMin = 0.0f;
    m_graph.m_xMax = m_runTime < kWindowIntervals * si ? m_runTime : kWindowIntervals * si;
    m_graph.m_yMin = m_lowE;
    m_graph.m_yMax = m_highE;
    DrawAxes(dc);

    DispenseDrops();
    if (m_rdeDuringRun != 0) {
        RotatorOn();
    } else {
        RotatorOff();
    }
    SetStepTimer(si);
    SendSwitch93(0);
    SendSwitch92(1);
    SendSwitch91(1);
    SendCommand(29);
    WaitForTrigger(dc);
    StartScanTick();
    // Must precede the stream: the replots loop over this count, and ReadOcptStream can return
    // without setting it.
    m_pointCount = 0;
    ReadOcptStream(dc, si);
    // The stored times follow from the final interval, exactly.
    for (std::int32_t k = 0; k < m_pointCount; ++k) {
        // After two compactions an interval of 0.01 s has become 0.04 s, and the points lie at
        // 0.04, 0.08 and so on.
        m_xData[static_cast<std::size_t>(k)] =
            static_cast<float>((static_cast<double>(k) + 1.0) * m_sampleIntervalUsed);
    }
    CellOff();
    SendCommand(41);
    return 1;
}

// Each reading goes to the journal and the plot, but the buffer stores one mean per group of
// combined readings, stamped with the time of the group's last. Readings of a group still
// unfinished when the run ends are in the journal only.
void CRunEngine::ReadOcptStream(plat::DrawContext& dc, float dt)
{
    const std::int32_t capacity = BufferPoints();
    if (capacity < 2) {
        return;
    }
    const bool polled = OcptPolled();
    const std::int32_t readings = m_word.I(175);
    std::int32_t j = 0;
    std::int32_t combined = 1;
    std::int32_t countdown = 1;
    double sum = 0.0;
    if (polled && dt > 0.0f) {
        // Reading n is read unless its time passes the run time, and the last one read reaches it.
        const auto at = [dt](std::int64_t n) { return static_cast<float>(static_cast<double>(n) * dt); };
        // The number, counted from 1, of the first reading at or past the run time.
        // FirstIndexWhere counts from 0, hence the shifts by one.
        const std::int64_t reaching =
            1 + FirstIndexWhere(m_runTime / dt, [&](std::int64_t k) { return at(k + 1) >= m_runTime; });
        // For a run of 1 s, an interval of 0.3 s reaches the end with reading 4 at 1.2 s, which
        // the loop does not read, so 3 are expected; at 0.25 s reading 4 falls on 1 s and counts.
        const std::int64_t read = at(reaching) > m_runTime ? reaching - 1 : reaching;
        ArmRunEndStop(std::min<std::int64_t>(read, readings), ReadingBytesOfMode());
    }
    for (std::int64_t n = 1;; ++n) {
        // From the reading index, so that a long run's time does not drift.
        const auto t = static_cast<float>(static_cast<double>(n) * dt);
        if (n > readings) {
            // The instrument sends no more readings than it was asked for, compaction or not.
            if (polled) {
                StopInstrumentAtRunEnd();
            }
            return;
        }
        if (polled) {
            if (CheckStopPause() != 0) {
                return;
            }
            if (t > m_runTime) {
                StopInstrumentAtRunEnd();
                return;
            }
        }
        const float sum16 = ReadSumOfMode(dc);
        // Tested before the sum is used, so that a broken reading gets into neither the journal
        // nor the mean.
        if (m_word.I(RunSlot::kResyncNeeded) != 0) {
            return;
        }
        // Converted directly, since ReadingVolts would apply the negated second gain to this
        // input.
        const float e = VoltsFromSum(sum16, m_word.F(RunSlot::kSamplesPerPoint), g_adcOffset[kPotentialInput],
                                     g_calibGain[kPotentialInput]);
        WriteJournalWord(t);
        WriteJournalWord(e);
        sum += e;
        if (--countdown == 0) {
            const auto i = static_cast<std::size_t>(j);
            m_xData[i] = t;
            m_yData[i] = static_cast<float>(sum / combined);
            // The buffer is full. With a capacity of 1000 the merge leaves 500 points; j is set to
            // 499, the last of them, and the increment below moves it to the next free place.
            // Doubling combined makes each new point stand for as many readings as a merged one.
            if (j == capacity - 1) {
                CompactOcptBuffer(capacity);
                j = capacity / 2 - 1;
                combined *= 2;
            }
            countdown = combined;
            sum = 0.0;
            ++j;
            m_pointCount = j;
        }
        DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1),
                   plat::Format("t = %+.1fs  E = %+.4f  ", static_cast<double>(t), static_cast<double>(e)));
        // Both axes are widened before the point is plotted, so that it falls inside them.
        WidenPotentialAxis(dc, e);
        WidenTimeWindow(dc, t);
        PlotFolded(dc, t, e);
        if (CheckStopPause() != 0) {
            return;
        }
        if (t >= m_runTime) {
            StopInstrumentAtRunEnd();
            return;
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
    }
}
