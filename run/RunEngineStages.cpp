// The timed stages an acquisition loop runs before its scan: preconditioning, deposition and the
// quiet time with the external trigger and the live current display.

#include <cmath>
#include <functional>

#include "app/DocGlobals.h"
#include "app/SettingsGlobals.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"

namespace {

// Runs the waits before a scan on one shared clock loop: each stage sets potential, gas, stirring
// and rotation, then hands the loop a small piece of work that updates the status line and may
// read the current. The stages and the trigger wait return 0 when the run may go on and 1 when it
// must not, so a caller has to test each result. The Run and Stop buttons reach the loop through
// global request flags, which it looks at after pumping messages. The graphical quiet time borrows
// the run's own graph object and point buffers, so it saves the graph's settings first and puts
// them back at its normal end.
constexpr std::int32_t kStatusX = 100;

// EndStage ends only the present stage and the loop returns 0, so the run goes on; LinkLost makes
// the loop return 1.
enum class Pass { Continue, EndStage, LinkLost };

// One timed stage of `seconds`: the work runs once per pass (or only when the tick count moved),
// Run pressed ends the stage early, Stop ends it with 1. The work gets the elapsed seconds.
std::int32_t TimedStageLoop(CRunEngine& engine, float seconds, bool onTickChangeOnly,
                            const std::function<Pass(float elapsed)>& work)
{
    plat::Clock& clock = plat::CurrentClock();
    const std::uint32_t t0 = clock.TickCount();
    // A negative time gives a length of 0, so the stage ends once the tick count has moved; a huge
    // one is held at the largest int.
    const std::uint32_t length = static_cast<std::uint32_t>(std::max(0, plat::SaturateToInt(seconds * 1000.0f)));
    std::uint32_t prev = t0;
    for (;;) {
        const std::uint32_t now = clock.TickCount();
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps past zero
        // during the stage.
        if (now - t0 > length) {
            return 0;
        }
        clock.Sleep(1);
        // With an unchanged tick the pass is skipped whole, message pump and button requests
        // included; they get their turn at the next tick.
        if (onTickChangeOnly && now == prev) {
            continue;
        }
        // In tick mode the work gets the time of the pass before. With t0 = 1000 and ticks at 1016
        // and 1032, it sees 0.000 s and then 0.016 s, so the display starts from zero.
        const std::uint32_t shown = onTickChangeOnly ? prev : now;
        const Pass pass = work(static_cast<float>(shown - t0) / 1000.0f);
        if (pass == Pass::LinkLost) {
            return 1;
        }
        prev = now;
        engine.PumpMessages();
        // Tested only after the pump, so the window stays alive even in the pass that ends the
        // stage.
        if (pass == Pass::EndStage) {
            return 0;
        }
        // Run is looked at before Stop and its request is used up here, so one press ends one
        // stage. A Stop made in the same pass stays set for whoever looks next.
        if (g_runNowRequest != 0) {
            g_runNowRequest = 0;
            return 0;
        }
        if (g_stopRequest != 0) {
            // The stop request itself is not cleared here; the word records that a resync is due.
            engine.m_word.SetI(RunSlot::kResyncNeeded, 1);
            return 1;
        }
    }
}

// The stage with Run offered to end it.
std::int32_t RunTimedStage(CRunEngine& engine, float seconds, bool onTickChangeOnly,
                           const std::function<Pass(float elapsed)>& work)
{
    // Raised only around the loop, and lowered on each way out of it because the loop has returned
    // by then.
    g_runWaitSkippable = 1;
    const std::int32_t stopped = TimedStageLoop(engine, seconds, onTickChangeOnly, work);
    g_runWaitSkippable = 0;
    return stopped;
}

// The next step of the 1-2-5 series used by the graphical quiet-time display.
float NextQuietRange(float limit)
{
    // The limit is brought to a mantissa from 1 to 10, the mantissa moves up one step, and the
    // power of ten is put back. From 2e-5: five multiplications give 2.0, which becomes 5.0, and
    // five divisions give 5e-5.
    float m = limit;
    int exponent = 0;
    while (m > 10.0001f) {
        m /= 10.0f;
        ++exponent;
    }
    // The bound just below 1 keeps a 1 that rounding left slightly short from being scaled once
    // more. Without the test for above 0, a limit of 0 would never leave this loop.
    while (m < 0.999999f && m > 0.0f) {
        m *= 10.0f;
        --exponent;
    }
    // The cuts at 1.5 and 4.5 lie between the steps, so a mantissa of 1.9999 or 5.0001 still
    // counts as 2 or 5.
    m = m > 4.5f ? 10.0f : (m >= 1.5f ? 5.0f : 2.0f);
    for (; exponent > 0; --exponent) {
        m *= 10.0f;
    }
    for (; exponent < 0; ++exponent) {
        m /= 10.0f;
    }
    return m;
}

}  // namespace

void CRunEngine::ShowIrLine(plat::DrawContext& dc)
{
    const float ohms = m_word.F(RunSlot::kIrResistance);
    // Below 1 ohm nothing is drawn, so the second status line keeps what it held.
    if (ohms >= 1.0f) {
        DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine2),
                   plat::Format("iR Comp = %.0f ohm", static_cast<double>(ohms)));
    }
}

void CRunEngine::ApplyE1Switched(float volts)
{
    // The order matters: 0 goes out before the potential changes and 1 after it, so the new value
    // is set between the two switch commands.
    SendSwitch91(0);
    SetE1(volts);
    SendSwitch91(1);
}

void CRunEngine::SetPurge(std::int32_t on)
{
    // A zero flag sends the off command rather than leaving the state alone, so a stage also ends
    // what an earlier one switched on.
    on != 0 ? PurgeOn() : PurgeOff();
}

void CRunEngine::SetStir(std::int32_t on)
{
    on != 0 ? StirOn() : StirOff();
}

void CRunEngine::SetRotator(std::int32_t on)
{
    on != 0 ? RotatorOn() : RotatorOff();
}

std::int32_t CRunEngine::Precondition(plat::DrawContext& dc)
{
    // Nothing is sent when all three times are zero, so purge, stirring and mode keep their state.
    if (m_precondOn == 0 || (m_precondT[0] == 0.0f && m_precondT[1] == 0.0f && m_precondT[2] == 0.0f)) {
        return 0;
    }
    ShowIrLine(dc);
    SetPurge(m_purgeDuringPrecond);
    SetStir(m_stirDuringPrecond);
    // Kept before the mode goes to 0, since the steps run in mode 0 and the scan needs the mode it
    // was set up with.
    const std::int32_t keptMode = m_word.I(RunSlot::kModeWord);
    SetModeWord(0);
    for (std::size_t k = 0; k < m_precondT.size(); ++k) {
        // A step without a time is left out altogether: its potential is not applied even for a
        // moment. With times 5, 0 and 10, the status shows steps 1 and 3.
        if (m_precondT[k] == 0.0f) {
            continue;
        }
        ApplyE1Switched(m_precondE[k]);
        const float volts = m_precondE[k];
        const std::int32_t stopped = RunTimedStage(*this, m_precondT[k], true, [&](float elapsed) {
            DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1),
                       plat::Format("Precond %d: %.3fV  %.1fs           ", static_cast<int>(k + 1),
                                    static_cast<double>(volts), static_cast<double>(elapsed)));
            return Pass::Continue;
        });
        if (stopped != 0) {
            return 1;
        }
    }
    DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), std::string(53, ' '));
    // The code word gets the initial potential for both branches below, also where the cell is
    // switched off and no potential is applied.
    m_word.SetI(RunSlot::kE1Code, PotentialCode(m_initE));
    if (m_technique == 15 || m_technique == 21 || m_technique == 26 || m_technique == 32) {
        CellOff();
    } else {
        ApplyE1Switched(m_initE);
    }
    // Both the word and the mode sent to the instrument go back to the kept value.
    m_word.SetI(RunSlot::kModeWord, keptMode);
    SetModeWord(keptMode);
    PurgeOff();
    StirOff();
    return 0;
}

std::int32_t CRunEngine::Deposit(plat::DrawContext& dc)
{
    // Returning here leaves the charge word as it was; it is zeroed only for a deposition that
    // really runs.
    if (m_strippingMode == 0 || m_depositionTime == 0.0f) {
        return 0;
    }
    ShowIrLine(dc);
    m_word.SetF(RunSlot::kCharge, 0.0f);
    if (m_depositionEOn != 0) {
        ApplyE1Switched(m_depositionE);
    }
    SetPurge(m_purgeDuringDeposition);
    SetStir(m_stirDuringDeposition);
    SetRotator(m_rdeDuringDeposition);
    // Runs on each pass, not only on a new tick, so readings follow one another as fast as they
    // can be read. With two-channel data nothing is read or shown, and the stage only waits.
    const std::int32_t stopped = RunTimedStage(*this, m_depositionTime, false, [&](float elapsed) {
        if (m_dualChannelData != 0) {
            return Pass::Continue;
        }
        float volts = 0.0f;
        if (!ReadSumVolts(7, volts, 0)) {
            return Pass::LinkLost;
        }
        // Volts are corrected by the gain, then scaled: 0.5 V at gain 1 and 1e-6 A/V shows as
        // -5e-7 A. The polarity setting that QuietTime applies is not used here.
        const float current = -(volts / g_calibGain[0]) * m_sensitivity;
        DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1),
                   plat::Format("Quiet Time =%.1f  i=%.3eA  ", static_cast<double>(elapsed),
                                static_cast<double>(current)));
        return Pass::Continue;
    });
    if (stopped != 0) {
        return 1;
    }
    DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), std::string(115, ' '));
    // Technique 16 keeps the deposition potential. For the others there is something to undo only
    // if that potential was applied. Purge and stirring stay as set; QuietTime switches them off
    // unless it returns before that point.
    if (m_technique != 16 && m_depositionEOn != 0) {
        ApplyE1Switched(m_initE);
    }
    return 0;
}

std::int32_t CRunEngine::WaitForTriggerBeforeQuiet(plat::DrawContext& dc)
{
    DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), "Waiting for trigger...");
    SendCommand(101);
    // A byte of 0 is the trigger, a negative result means that no byte was waiting, and other
    // bytes are passed over. The trigger is tested before Stop, so it wins when both come in one
    // pass.
    while (m_linkLost == 0) {
        if (CheckInputLost()) {
            // The trigger's byte may have been in what was lost: the run ends as at lost input.
            StopInstrumentFromReader();
            break;
        }
        const std::int32_t byte = m_link.ReadAvailableByte();
        if (byte == 0) {
            break;
        }
        // The stop went out whole: nothing follows its second escape byte.
        if (CheckStopPause() != 0) {
            break;
        }
        // Asked only when no byte was waiting, so bytes that came in before the line dropped are
        // still read.
        if (byte < 0 && m_link.LineHungUp()) {
            MarkLinkLost();
            break;
        }
        if (byte < 0) {
            // The trigger may be long in coming: give the processor back between polls.
            plat::CurrentClock().Sleep(1);
        }
    }
    DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), std::string(47, ' '));
    return StreamBroken() ? 1 : 0;
}

void CRunEngine::SetQuietAxisTexts()
{
    m_graph.m_xTitle = "Time";
    m_graph.m_xUnit = "sec";
    m_graph.m_yTitle = "Current";
    m_graph.m_yUnit = "A";
}

void CRunEngine::ReplotQuietPoints(plat::DrawContext& dc, std::size_t points)
{
    // The buffers hold unfolded values, so Fold is applied again at each replot, just as for a new
    // point.
    for (std::size_t k = 0; k < points && k < m_xData.size(); ++k) {
        m_graph.PlotPoint(dc, m_xData[k], Fold(m_yData[k]));
    }
}

CRunEngine::QuietPlotState CRunEngine::BeginQuietPlot(plat::DrawContext& dc, float limit)
{
    // The values are matched to the members by position, so this list must follow their declared
    // order. The line width lands in the member that EndQuietPlot reads back as symbolSize.
    const QuietPlotState kept{m_graph.m_xReversed, m_graph.m_yReversed, m_graph.m_xMin, m_graph.m_xMax,
                              m_graph.m_yMin,      m_graph.m_yMax,      m_graph.m_symbol, m_graph.m_lineWidth};
    m_graph.m_xMin = 0.0f;
    m_graph.m_xMax = m_quietTime;
    m_graph.m_yMin = -limit;
    m_graph.m_yMax = limit;
    SetQuietAxisTexts();
    // The pen is lifted so that the first point is not joined to whatever was drawn last.
    m_graph.m_penUp = 1;
    m_graph.m_xReversed = 0;
    // The reverse setting is used as it is when the current axis points up, and inverted
    // otherwise.
    m_graph.m_yReversed = m_currentAxisUp != 0 ? m_yAxisReverse : (m_yAxisReverse == 0 ? 1 : 0);
    m_graph.m_symbol = 0;
    m_graph.m_lineWidth = 1;
    m_graph.SelectCurvePen(dc);
    m_graph.SelectSymbol(dc);
    m_graph.DrawBackground(dc);
    DrawAxes(dc);
    return kept;
}

void CRunEngine::EndQuietPlot(plat::DrawContext& dc, const QuietPlotState& kept)
{
    m_graph.m_xReversed = kept.xReversed;
    m_graph.m_yReversed = kept.yReversed;
    m_graph.m_xMin = kept.xMin;
    m_graph.m_xMax = kept.xMax;
    m_graph.m_yMin = kept.yMin;
    m_graph.m_yMax = kept.yMax;
    m_graph.m_symbol = kept.symbol;
    m_graph.m_lineWidth = kept.symbolSize;
    m_graph.m_penUp = 1;
    m_graph.SelectCurvePen(dc);
    m_graph.SelectSymbol(dc);
    // The axis texts that SetQuietAxisTexts overwrote are not part of the kept state; this call
    // comes before the redraw so that the axes are not drawn with the old call's strings.
    m_graph.AxisTitle();
    m_graph.DrawBackground(dc);
    DrawAxes(dc);
}

void CRunEngine::PlotQuietPoint(plat::DrawContext& dc, float elapsed, float current, QuietSeries& series)
{
    const float magnitude = std::fabs(current);
    if (magnitude > series.limit && series.limit > 0.0f) {
        // Widens in steps until the current fits, with a margin of 0.1 %. From 1e-6, a current of
        // 3e-6 takes the limit to 2e-6 and then 5e-6.
        while (series.limit * 1.001f < magnitude) {
            m_graph.m_penUp = 1;
            series.limit = NextQuietRange(series.limit);
        }
        SetQuietAxisTexts();
        m_graph.DrawBackground(dc);
        m_graph.m_yMin = -series.limit;
        m_graph.m_yMax = series.limit;
        DrawAxes(dc);
        // The new point is already in the buffers but not yet counted in series.points, so this
        // replays the earlier ones and the call below adds it once.
        ReplotQuietPoints(dc, series.points);
    }
    m_graph.PlotPoint(dc, elapsed, Fold(current));
    // The count stops at the buffer size. Later points are still plotted, but they are no longer
    // stored or replayed.
    series.points = std::min(series.points + 1, m_xData.size());
    if (g_runRedrawRequest != 0) {
        g_runRedrawRequest = 0;
        m_graph.m_penUp = 1;
        m_canvasWidth = g_plotWidth;
        m_canvasHeight = g_plotHeight;
        // Origin at the bottom and a negative height make y grow upwards. Both must follow the new
        // plot size, or the replot would be drawn to the old scale.
        dc.SetViewportOrg({0, m_canvasHeight});
        dc.SetViewportExt({m_canvasWidth, -m_canvasHeight});
        m_graph.DrawBackground(dc);
        SetQuietAxisTexts();
        DrawAxes(dc);
        ReplotQuietPoints(dc, series.points);
    }
}

std::int32_t CRunEngine::QuietTime(plat::DrawContext& dc)
{
    if (m_externalTrigger != 0) {
        // Mode 0 waits for the trigger here, before the quiet time; mode 1 only sets the trigger
        // word and goes straight on.
        if (g_triggerMode == 0) {
            if (WaitForTriggerBeforeQuiet(dc) != 0) {
                return 1;
            }
        } else if (g_triggerMode == 1) {
            m_word.SetI(RunSlot::kTriggerWord, 2);
        }
    }
    // These techniques have no quiet time, but the trigger has been dealt with by now. They also
    // leave purge and stirring as they were.
    if (m_technique == 15 || m_technique == 21 || m_technique == 32) {
        return 0;
    }
    PurgeOff();
    StirOff();
    if (m_quietTime == 0.0f) {
        return 0;
    }
    if (m_strippingMode != 0 && m_quietEOn != 0) {
        ApplyE1Switched(m_quietE);
    }
    ShowIrLine(dc);
    SetRotator(m_rdeDuringQuiet);

    // The abort test needs the current, so an abort mode shows it for this quiet time.
    const std::int32_t keptDisplay = m_quietCurrentDisplay;
    if (m_abortQuietMode > 0 && m_quietCurrentDisplay == 0) {
        m_quietCurrentDisplay = 1;
    }
    // 0 shows the time alone and reads nothing, 2 draws a graph, and other values show the current
    // as text.
    const std::int32_t display = m_quietCurrentDisplay;
    QuietSeries series{m_word.F(RunSlot::kHalfRange1), 0};
    QuietPlotState keptPlot{};
    if (display == 2) {
        keptPlot = BeginQuietPlot(dc, series.limit);
    }

    const std::int32_t stopped = RunTimedStage(*this, m_quietTime, true, [&](float elapsed) {
        if (display == 0) {
            DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1),
                       plat::Format("Quiet Time = %.1fs         ", static_cast<double>(elapsed)));
            return Pass::Continue;
        }
        float volts = 0.0f;
        if (!ReadSumVolts(7, volts, 0)) {
            return Pass::LinkLost;
        }
        float current = -(volts / g_calibGain[0]) * m_word.F(RunSlot::kSensitivity1);
        // With this setting at 0 the two sign changes cancel, and the current has the sign of the
        // voltage read.
        if (m_cathodicPositive == 0) {
            current = -current;
        }
        // The numerical display keeps only its latest reading.
        const std::size_t index = display == 2 ? series.points : 0;
        // Once the graph has filled the buffers, the index equals their size and further readings
        // are not stored.
        if (index < m_xData.size() && index < m_yData.size()) {
            m_xData[index] = elapsed;
            m_yData[index] = current;
        }
        DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1),
                   plat::Format("Quiet Time = %.1fs  i= %.3eA        ", static_cast<double>(elapsed),
                                static_cast<double>(current)));
        if (display == 2) {
            PlotQuietPoint(dc, elapsed, current, series);
        }
        const float abortLevel = m_word.F(RunSlot::kQuietAbort);
        // Mode 1 ends the wait when the current rises above the level, mode 2 when it falls below.
        // Either ends the quiet time only, and the scan follows.
        const bool abort = (m_abortQuietMode == 1 && std::fabs(current) > abortLevel) ||
                           (m_abortQuietMode == 2 && std::fabs(current) < abortLevel);
        return abort ? Pass::EndStage : Pass::Continue;
    });
    // The display setting changes for this one quiet time only, however it ends.
    m_quietCurrentDisplay = keptDisplay;
    if (stopped != 0) {
        return 1;
    }
    DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), std::string(59, ' '));
    if (display == 2) {
        EndQuietPlot(dc, keptPlot);
    }
    // Mirrors the condition under which the quiet potential was applied, except that technique 16
    // stays at it.
    if (m_technique != 16 && m_strippingMode != 0 && m_quietEOn != 0) {
        ApplyE1Switched(m_initE);
    }
    return 0;
}
