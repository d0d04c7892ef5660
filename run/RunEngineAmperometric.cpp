// Amperometric i-t acquisition (one and two current channels), and the time-base display that
// the pulse amperometries share with it: stacked current panes, the doubling time window and the
// compaction of the stored points when the buffer fills.

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"

namespace {

using PaneSelector = void (CRunEngine::*)(plat::DrawContext&);

constexpr PaneSelector kFullPanes[] = {&CRunEngine::SelectFullPane0, &CRunEngine::SelectFullPane1,
                                       &CRunEngine::SelectFullPane2};
constexpr PaneSelector kLeftPanes[] = {&CRunEngine::SelectLeftPane0, &CRunEngine::SelectLeftPane1,
                                       &CRunEngine::SelectLeftPane2};
constexpr PaneSelector kRightPanes[] = {&CRunEngine::SelectRightPane0, &CRunEngine::SelectRightPane1,
                                        &CRunEngine::SelectRightPane2};

// Sampling bands of the fastest intervals: below `upTo` seconds the instrument samples with code.
struct FastBand {
    float upTo;
    std::int32_t code;
};

// The search in SetItTiming takes the first band whose limit lies above the interval, so the rows
// must stay in rising order. The limits sit just under round values: 2e-5 s is not below 1.9999e-5
// and gets code 4, not 2.
constexpr FastBand kFastBands[] = {
    {1.24999e-5f, 1}, {1.9999e-5f, 2}, {2.9999e-5f, 4}, {4.9999e-5f, 8}, {9.999e-5f, 16}, {0.000249999f, 32},
};

// This is 255 * 65536 + 65280, so the split into two words in SetItTiming gives a high word of 255
// at most. It is below 2^24 and therefore exact as a float.
constexpr float kMaxSummedSamples = 16776960.0f;

}  // namespace

// --- Time-base display -----------------------------------------------------------------------------------

std::int32_t CRunEngine::PaneCount() const
{
    // The clamp lets callers loop over the panes without checking the setting: 0 reads as one pane
    // and 7 as three.
    return std::clamp(m_graphPanes, 1, 3);
}

// Gives three stacked panes a decade less of range each: with a sensitivity of 1e-6 they span
// ±1e-5, ±1e-6 and ±1e-7. All three are filled whatever the pane count. SetUpItAxes passes
// firstPane 0 for channel 1 and 3 for channel 2.
void CRunEngine::SetPaneRanges(std::size_t firstPane, float sensitivity)
{
    float scale = 10.0f;
    for (std::size_t p = 0; p < 3; ++p) {
        m_word.SetF(RunSlot::kPaneYMin + firstPane + p, -scale * sensitivity);
        m_word.SetF(RunSlot::kPaneYMax + firstPane + p, scale * sensitivity);
        scale /= 10.0f;
    }
}

void CRunEngine::SelectTimeBasePane(plat::DrawContext& dc, std::int32_t column, std::int32_t pane, bool twoColumns)
{
    const auto p = static_cast<std::size_t>(std::clamp(pane, 0, 2));
    const PaneSelector select = !twoColumns ? kFullPanes[p] : column == 0 ? kLeftPanes[p] : kRightPanes[p];
    (this->*select)(dc);
}

// Draws the axes for the current time window in one of three layouts: one pane per channel, a
// single pane, or stacked panes with one column per channel. Clear erases each background first,
// which a redraw needs and the first drawing does not.
void CRunEngine::DrawTimeBasePanes(plat::DrawContext& dc, bool twoColumns, bool clear)
{
    // The window is copied before a pane is selected, so both channels' saved ranges get the same
    // x limits even if selecting a pane changes those of m_graph.
    const float xMin = m_graph.m_xMin;
    const float xMax = m_graph.m_xMax;
    if (twoColumns && PaneCount() == 1) {
        for (std::int32_t channel = 0; channel < 2; ++channel) {
            const std::size_t saved = channel == 0 ? RunSlot::kSavedRange1 : RunSlot::kSavedRange2;
            m_word.SetF(saved, xMin);
            m_word.SetF(saved + 1, xMax);
            if (channel == 0) {
                SelectChannel1Pane(dc);
            } else {
                SelectChannel2Pane(dc);
            }
            if (m_technique == 20) {
                // DDPA: the pane of the second difference current is drawn as plot kind 1.
                m_graph.m_plotKind = channel;
            }
            m_graph.AxisTitle();
            if (clear) {
                m_graph.DrawBackground(dc);
            }
            DrawAxes(dc);
            SaveRanges(saved);
        }
    } else if (!twoColumns && PaneCount() == 1) {
        m_graph.AxisTitle();
        if (clear) {
            m_graph.DrawBackground(dc);
        }
        DrawAxes(dc);
    } else {
        for (std::int32_t pane = 0; pane < PaneCount(); ++pane) {
            for (std::int32_t column = 0; column < (twoColumns ? 2 : 1); ++column) {
                m_graph.AxisTitle();
                SelectTimeBasePane(dc, column, pane, twoColumns);
                if (clear) {
                    m_graph.DrawBackground(dc);
                }
                DrawAxes(dc);
            }
        }
    }
    RestoreWholeArea(dc);
}

// Plots one time with its value or values in the same layouts as DrawTimeBasePanes. Rescale works
// only with one pane per channel; stacked panes keep their fixed decades. The last pane stays
// selected, so callers restore the whole area before they write status text.
void CRunEngine::PlotTimeBaseValues(plat::DrawContext& dc, float t, float y1, float y2, bool twoColumns, bool rescale)
{
    if (twoColumns && PaneCount() == 1) {
        SelectChannel1Pane(dc);
        if (rescale) {
            RescaleCurrentAxis(dc, y1);
        }
        PlotFolded(dc, t, y1);
        SelectChannel2Pane(dc);
        if (rescale) {
            RescaleCurrent2Axis(dc, y2);
        }
        PlotFolded(dc, t, y2);
        return;
    }
    if (PaneCount() == 1) {
        if (rescale) {
            RescaleCurrentAxis(dc, y1);
        }
        PlotFolded(dc, t, y1);
        return;
    }
    for (std::int32_t pane = 0; pane < PaneCount(); ++pane) {
        for (std::int32_t column = 0; column < (twoColumns ? 2 : 1); ++column) {
            SelectTimeBasePane(dc, column, pane, twoColumns);
            PlotFolded(dc, t, column == 0 ? y1 : y2);
        }
    }
}

// Widens the time axis and replays the stored points on cleared panes. With a run time of 120 s, a
// 50 s window becomes 100 s and then 120 s, where the caller's test against m_runTime ends the
// growth.
void CRunEngine::DoubleTimeWindow(plat::DrawContext& dc, bool twoColumns, const TimeBaseSeries& shown)
{
    m_graph.m_xMax = std::min(2.0f * m_graph.m_xMax, m_runTime);
    RestoreWholeArea(dc);
    DrawTimeBasePanes(dc, twoColumns, true);
    for (std::int32_t k = 0; k < m_pointCount; ++k) {
        // Replayed without rescaling, so the y ranges stay as they were when the axes above were
        // drawn.
        PlotTimeBaseValues(dc, m_xData[static_cast<std::size_t>(k)], shown(k, 0), shown(k, 1), twoColumns, false);
    }
    RestoreWholeArea(dc);
}

// Halves a full series in place: each pair becomes its mean, at the time of its later point. Bases
// are the offsets in m_yData of the series that share these times. The forward pass is sound
// because target k never lies above its sources 2k and 2k + 1.
std::int32_t CRunEngine::CompactSeries(std::initializer_list<std::size_t> bases, std::int32_t length)
{
    const std::int32_t half = length / 2;
    for (std::int32_t k = 0; k < half; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        m_xData[ku] = m_xData[2 * ku + 1];
        for (const std::size_t base : bases) {
            m_yData[base + ku] = (m_yData[base + 2 * ku] + m_yData[base + 2 * ku + 1]) / 2.0f;
        }
    }
    m_sampleIntervalUsed *= 2.0f;
    // This is the last filled index, not the count, because ItReadings still increments it: a
    // length of 1000 returns 499 and the next point goes to 500.
    return half - 1;
}

// --- Amperometric i-t ----------------------------------------------------------------------------------

float CRunEngine::ItSampleInterval(float entered, bool twoChannels)
{
    // The interval is raised to the floor and then rounded up to a multiple of a unit: the floor
    // itself up to about 1 ms, 0.1 ms up to 10 ms, and no rounding above. For example, 0.00234 s
    // is 23.4 units of 0.1 ms and becomes 0.0024 s.
    const float floor = twoChannels ? 2e-5f : 1e-5f;
    float si = std::max(entered, floor);
    float unit = 0.0f;
    if (twoChannels ? si < 0.001f : si <= 0.001f) {
        unit = floor;
    } else if (si < 0.01f) {
        unit = 1e-4f;
    }
    if (unit > 0.0f) {
        const float q = si / unit;
        std::int32_t n = plat::SaturateToInt(q + 1e-6f);
        // A remainder within 0.001 of a unit counts as float error, so an interval already on the
        // grid is not pushed up a step.
        if (q - static_cast<float>(n) > 0.001f) {
            ++n;
        }
        si = static_cast<float>(n) * unit;
    }
    return si;
}

// Derives the interval really used, the point count, the acquisition mode and the sample count
// from the entered settings. SetItWindow and ItReadings read these results, so it must run before
// them.
void CRunEngine::SetItTiming(bool dual)
{
    float si = ItSampleInterval(m_sampleInterval, dual);
    const auto count = [&] { return plat::SaturateToInt(m_runTime / si + 0.01f); };
    m_word.SetI(175, count());
    // Decided once, before the doubling, so the loop goes on until the points fit even when the
    // interval grows past this limit. With two channels and room for 32000 points each, 100 s at 1
    // ms goes from 100000 points to 50000 and then 25000, at 4 ms.
    const bool buffered = dual ? si < 0.00399999f : si < m_word.F(85);
    const std::int32_t limit = dual ? m_instrumentBufferPoints / 2 : m_instrumentBufferPoints;
    while (buffered && m_word.I(175) > limit) {
        si *= 2.0f;
        m_word.SetI(175, count());
    }
    m_sampleIntervalUsed = si;
    // Two channels share each interval, so the mode is chosen by the time left for one reading.
    const float interval = dual ? si / 2.0f : si;
    m_word.SetI(172, 1);
    m_word.SetI(173, 0);
    std::int32_t mode = -1;
    for (const FastBand& band : kFastBands) {
        if (interval < band.upTo) {
            mode = 0;
            m_word.SetI(182, band.code);
            break;
        }
    }
    // Mode 2 on the fast link also sets word 183, which makes IsFastMode treat it as polled.
    // ItUnpolled draws the same line from g_comFast, so the two must stay in step.
    if (mode < 0 && interval < 0.0019999f) {
        if (g_comFast == 0) {
            mode = interval < 0.0009999f ? 1 : 2;
        } else if (interval < m_word.F(85)) {
            mode = 1;
        } else {
            mode = 2;
            m_word.SetI(183, 1);
        }
    }
    // Slower intervals sum many samples per reading. The time left after a fixed overhead, divided
    // by the sample period, gives the count; a count too large for one mode is worked out again
    // with the next mode's larger overhead. With a period of 1e-5 s, 0.1 s gives about 9820 in
    // mode 3, over 255, so mode 4 takes about 9760.
    if (mode < 0) {
        const float period = m_word.F(RunSlot::kLoopConstant);
        float q = (interval - 0.0018f) / period;
        mode = 3;
        if (q > 255.0f) {
            mode = 4;
            q = (interval - 0.0024f) / period;
            if (q > 65535.0f) {
                mode = 5;
                q = std::min((interval - 0.003f) / period, kMaxSummedSamples);
            }
        }
        // The count is split into a high and a low word, 70000 into 1 and 4464, and
        // kSamplesPerPoint below is put together again from them.
        const std::int32_t n = plat::SaturateToInt(q);
        m_word.SetI(173, n >> 16);
        m_word.SetI(172, n & 0xFFFF);
    }
    // Adding 20 marks two channels; the i-t code takes the word modulo 20 to get the one-channel
    // mode back.
    m_word.SetI(178, mode + (dual ? 20 : 0));
    m_word.SetF(RunSlot::kSamplesPerPoint,
                static_cast<float>(m_word.I(173)) * 65536.0f + static_cast<float>(m_word.I(172)));
}

bool CRunEngine::ItUnpolled() const
{
    // In these modes the loop does not poll for stop or pause and ends by counting readings, not
    // by the clock time of the next one.
    const std::int32_t mode = m_word.I(178) % 20;
    return mode <= 1 || (mode == 2 && g_comFast == 0);
}

// Shows the whole run if it is short or in mode 0 or 1, otherwise the first 500 intervals, which
// DoubleTimeWindow widens later. At 0.1 s and a run of 120 s the window starts at 50 s. Two
// channels with one pane each start at 500 intervals in the fast modes too.
void CRunEngine::SetItWindow(bool dual)
{
    const float si = m_sampleIntervalUsed;
    m_graph.m_xMin = 0.0f;
    const bool whole = m_runTime < 500.0f * si || m_word.I(178) % 20 <= 1;
    m_graph.m_xMax = whole ? m_runTime : 500.0f * si;
    if (dual && PaneCount() == 1) {
        m_graph.m_xMax = 500.0f * si <= m_runTime ? 500.0f * si : m_runTime;
    }
}

void CRunEngine::SetUpItAxes(plat::DrawContext& dc, bool dual)
{
    if (PaneCount() > 1) {
        SetPaneRanges(0, m_sensitivity);
        if (dual) {
            SetPaneRanges(3, m_sensitivity2);
        }
    } else if (dual) {
        // Only the y half of each saved range is set here; DrawTimeBasePanes writes the two x
        // words in front of it.
        m_word.SetF(RunSlot::kSavedRange1 + 2, -m_word.F(RunSlot::kHalfRange1));
        m_word.SetF(RunSlot::kSavedRange1 + 3, m_word.F(RunSlot::kHalfRange1));
        m_word.SetF(RunSlot::kSavedRange2 + 2, -m_word.F(RunSlot::kHalfRange2));
        m_word.SetF(RunSlot::kSavedRange2 + 3, m_word.F(RunSlot::kHalfRange2));
    }
    DrawTimeBasePanes(dc, dual, false);
}

std::int32_t CRunEngine::AcquireIt(plat::DrawContext& dc)
{
    return AcquireTimeBase(dc, false);
}

std::int32_t CRunEngine::AcquireItDual(plat::DrawContext& dc)
{
    return AcquireTimeBase(dc, true);
}

// The order matters: the window needs the interval and mode from SetItTiming, and the axes need
// the window. If the steps before the run fail, it returns 0 before command 26 is sent; a run cut
// short later still returns 1.
std::int32_t CRunEngine::AcquireTimeBase(plat::DrawContext& dc, bool dual)
{
    SetItTiming(dual);
    SetItWindow(dual);
    SetUpItAxes(dc, dual);
    if (!PreRunSteps(dc, PreRunKind::StagesWithoutDeposit)) {
        return 0;
    }
    SetStepTimer(m_sampleIntervalUsed);
    SendCommand(26);
    WaitForTrigger(dc);
    ItReadings(dc, dual);
    if (dual) {
        // During the run channel 2 lies at half the buffer, the offset ItReadings writes to. Here
        // it is moved directly behind channel 1's points, and the times are repeated for it.
        MoveSeries(static_cast<std::size_t>(BufferPoints() / 2), m_pointCount, static_cast<std::size_t>(m_pointCount));
        RepeatX(m_pointCount, 1);
    }
    return 1;
}

// Reads the run one reading at a time, journals every reading, and stores means of groups of
// readings so that a run of any length fits the buffer. It ends on the reading count, the run
// time, a stop, a cut reading or the abort level.
void CRunEngine::ItReadings(plat::DrawContext& dc, bool dual)
{
    const std::int32_t length = BufferPoints();
    const auto half = static_cast<std::size_t>(length / 2);
    const std::int32_t seriesLength = dual ? length / 2 : length;
    // Modes 0 to 2 send two bytes and modes 3 to 5 as many bytes as their number, so mode 24 reads
    // 4 bytes per channel.
    const std::int32_t width = std::max<std::int32_t>(2, m_word.I(178) % 20);
    const bool unpolled = ItUnpolled();
    const std::int32_t total = m_word.I(175);
    const float samples = m_word.F(RunSlot::kSamplesPerPoint);
    const float level = m_word.F(RunSlot::kOverflowLevel);
    const std::int32_t overflowLine = m_word.I(RunSlot::kStatusLine2);
    // Every restart reads at the interval the instrument was given, one reading per point.
    const float firstInterval = m_sampleIntervalUsed;
    // CompactSeries doubles m_sampleIntervalUsed while the instrument keeps its pace, so reading
    // times and charge use this fixed step.
    const double dt = firstInterval;
    std::int64_t readingsTotal = 0;
    bool restart = true;
    std::int64_t readingIndex = 0;
    // Group is how many readings make one stored point, and countdown is how many are still due
    // for the next one.
    std::int32_t group = 1;
    std::int32_t countdown = 1;
    std::int32_t j = 0;
    float sum1 = 0.0f;
    float sum2 = 0.0f;
    const TimeBaseSeries shown = [&](std::int32_t k, std::int32_t channel) {
        return m_yData[(channel == 0 ? 0 : half) + static_cast<std::size_t>(k)];
    };
    // Reading n + 1 (from the start or the last restart) comes after the run time: n are read.
    const auto readingPastTheEnd = [this, dt](std::int64_t n) {
        // Rounds to float exactly as the loop does for t, so the armed stop and the loop agree on
        // the last reading. For 1 s at 0.1 s, reading 10 still counts and n is 10.
        return static_cast<float>(static_cast<double>(n + 1) * dt) > m_runTime;
    };
    for (;;) {
        if (restart) {
            restart = false;
            readingIndex = 0;
            j = 0;
            m_pointCount = 0;
            group = 1;
            countdown = 1;
            sum1 = 0.0f;
            sum2 = 0.0f;
            m_sampleIntervalUsed = firstInterval;
            m_word.SetF(RunSlot::kCharge, 0.0f);
            StartScanTick();
            if (!unpolled) {
                ArmRunEndStop(dt > 0.0 ? FirstIndexWhere(m_runTime / dt, readingPastTheEnd) : -1,
                              static_cast<std::size_t>(width) * (dual ? 2 : 1));
            }
        }
        // Each time from its reading's index, so that the time axis does not drift.
        ++readingIndex;
        const auto t = static_cast<float>(static_cast<double>(readingIndex) * dt);
        if (unpolled) {
            // The instrument sends its readings and stops; a compaction or a Zero Time restart
            // does not change how many come.
            if (readingsTotal >= total) {
                return;
            }
        } else {
            if (CheckStopPause() != 0) {
                return;
            }
            if (t > m_runTime) {
                StopInstrumentAtRunEnd();
                return;
            }
        }
        const float r1 = ReadWaitWidth(dc, width);
        // Tested before the value is used, so a cut reading reaches neither the sums nor the
        // journal. If channel 2 is cut, channel 1's reading of that pair is dropped as well.
        if (ReadingCut()) {
            return;
        }
        float r2 = 0.0f;
        if (dual) {
            r2 = ReadWaitWidth(dc, width);
            if (ReadingCut()) {
                return;
            }
        }
        ++readingsTotal;
        const float u1 = ReadingVolts(r1, samples, 0);
        const float u2 = dual ? ReadingVolts(r2, samples, 1) : 0.0f;
        if (std::fabs(u1) > level) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, overflowLine, dual ? "Ch 1 Overflow!" : "Overflow!");
        }
        if (dual && std::fabs(u2) > level) {
            ShowLoopOverflow(dc, 111, 5100, overflowLine, "Ch 2 Overflow!");
        }
        const float i1 = SignRule(-u1 * m_word.F(RunSlot::kSensitivity1));
        // Not negated like channel 1, because channel 2's volts already carry the inverted gain of
        // its converter. StoreDualPoint gets the same sign by passing -volts2.
        const float i2 = SignRule(u2 * m_word.F(RunSlot::kSensitivity2));
        // Charge adds up channel 1 reading by reading, so averaging and compaction do not alter
        // it.
        const float charge = m_word.F(RunSlot::kCharge) + i1 * static_cast<float>(dt);
        m_word.SetF(RunSlot::kCharge, charge);
        sum1 += i1;
        sum2 += i2;
        if (dual) {
            JournalFloats({t, i1, i2});
        } else {
            JournalFloats({t, i1});
        }
        if (--countdown == 0) {
            const auto at = static_cast<std::size_t>(j);
            // The point takes the time of the last reading in its group, which matches the later
            // time that CompactSeries keeps for a pair.
            m_xData[at] = t;
            m_yData[at] = sum1 / static_cast<float>(group);
            if (dual) {
                m_yData[half + at] = sum2 / static_cast<float>(group);
            } else if (PaneCount() == 1) {
                RescaleCurrentAxis(dc, m_yData[at]);
                // Compaction can bring this text on during a run: at 4 ms it appears after the
                // second one, when the stored interval is 16 ms.
                if (m_sampleIntervalUsed >= 0.00999f) {
                    DrawStatusLine(dc, plat::Format("t = %+.3fs  i = %+.3eA  Q = %+.3eC ", static_cast<double>(t),
                                                    static_cast<double>(m_yData[at]), static_cast<double>(charge)));
                }
                PlotFolded(dc, t, m_yData[at]);
            } else {
                RestoreWholeArea(dc);
                DrawStatusLine(dc, plat::Format("t = %+.3fs  i = %+.3eA  Q = %+.3eC ", static_cast<double>(t),
                                                static_cast<double>(i1), static_cast<double>(charge)));
                PlotTimeBaseValues(dc, t, i1, i2, false, false);
            }
            if (CheckAbortLevel(m_yData[at]) != 0 || (dual && CheckAbortLevel(m_yData[half + at]) != 0)) {
                // Counts the point that tripped the level, since j has not moved past it yet.
                m_pointCount = j + 1;
                return;
            }
            // When the last slot is filled, the series shrinks to half and new points must average
            // twice as many readings to match the old ones. With 1000 slots, j goes from 999 to
            // 499, the increment below makes it 500, and group goes from 1 to 2.
            if (j == seriesLength - 1) {
                j = dual ? CompactSeries({0, half}, seriesLength) : CompactSeries({0}, seriesLength);
                group *= 2;
            }
            sum1 = 0.0f;
            sum2 = 0.0f;
            countdown = group;
            ++j;
            m_pointCount = j;
        }
        // Two channels are drawn at every reading with its own values, even while the stored point
        // is still gathering its group.
        if (dual) {
            RestoreWholeArea(dc);
            DrawStatusLine(dc, plat::Format("t = %+.3fs  i1 = %+.4eA i2 = %+.4eA  Q1 = %+.3eC ", static_cast<double>(t),
                                            static_cast<double>(i1), static_cast<double>(i2),
                                            static_cast<double>(charge)));
            PlotTimeBaseValues(dc, t, i1, i2, true, true);
        }
        if (t > m_graph.m_xMax && m_graph.m_xMax < m_runTime) {
            DoubleTimeWindow(dc, dual, shown);
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
        // A Zero Time after the stop went out comes too late to restart anything; one before it
        // drops the armed stop, which the restart arms again.
        if (g_zeroTimeRequest != 0 && StopWentOut()) {
            g_zeroTimeRequest = 0;
        }
        if (g_zeroTimeRequest != 0) {
            g_zeroTimeRequest = 0;
            // Must be reset before SetItWindow, which would otherwise size the new window by the
            // compacted interval: after two compactions, four times too wide.
            m_sampleIntervalUsed = firstInterval;
            RestoreWholeArea(dc);
            m_graph.AxisTitle();
            m_graph.DrawBackground(dc);
            SetItWindow(dual);
            SetUpItAxes(dc, dual);
            restart = true;
        }
    }
}
