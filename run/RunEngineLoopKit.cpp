// Pieces that the staircase, step-table, i-t and pulse-amperometry loops share: the pre-run steps,
// the conversion of a reading, the overflow message, the readers by width and the moves of the
// stored series into their after-run places.

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/UiServices.h"
#include "run/RunEngine.h"
#include "setup/CalibrationGlobals.h"

// Returns the smallest index, from 0 up, at which holds is true, or -1 when the estimate is
// infinite or not a number. holds must be false up to some index and true from there on: the walk
// relies on that single change, and the upward loop ends only when holds turns true. For a run
// time of 10 and a float interval of 0.1 the quotient is about 99.9999985, which truncates to 99;
// holds(99) is false, so the answer becomes 100.
std::int64_t CRunEngine::FirstIndexWhere(double estimate, const std::function<bool(std::int64_t)>& holds)
{
    if (!std::isfinite(estimate)) {
        return -1;
    }
    // The estimate is off by rounding only: a few steps either way find the index.
    auto index = static_cast<std::int64_t>(std::clamp(estimate, 0.0, 1e15));
    while (index > 0 && holds(index - 1)) {
        --index;
    }
    while (!holds(index)) {
        ++index;
    }
    return index;
}

// The longer pause of 600 separates two drops and the shorter one of 100 follows the last: three
// drops pause 600, 600 and 100. A count of zero or less does nothing.
void CRunEngine::DispenseDrops()
{
    for (std::int32_t drop = 0; drop < m_smdeDrops; ++drop) {
        DispenseDrop();
        PumpSleep(drop + 1 < m_smdeDrops ? 600 : 100);
    }
}

// Returns true with the cell on and the rotator set, ready for the run command. On false the
// caller must give up the run; this method does not switch the cell off on that path.
bool CRunEngine::PreRunSteps(plat::DrawContext& dc, PreRunKind kind)
{
    DispenseDrops();
    if (kind == PreRunKind::ConditioningApart) {
        // Needs both the switch and at least one positive time, so that the cell is not turned on
        // and off again for conditioning that would take no time.
        const bool precondition = m_precondOn != 0 &&
                                  std::any_of(m_precondT.begin(), m_precondT.end(), [](float t) { return t > 0.0f; });
        const bool deposit = m_strippingMode != 0 && m_depositionTime > 0.0f;
        if (precondition || deposit) {
            CellOn();
            // Both stages are called when either is due; a nonzero result from the first keeps the
            // second from starting.
            if (Precondition(dc) != 0 || Deposit(dc) != 0) {
                return false;
            }
            CellOff();
        }
        CellOn();
    } else {
        CellOn();
        if (Precondition(dc) != 0) {
            return false;
        }
        if (kind == PreRunKind::StagesWithDeposit && Deposit(dc) != 0) {
            return false;
        }
    }
    // The link is tested after the quiet time, so a connection lost during any of the earlier
    // stages also ends the run here.
    if (QuietTime(dc) != 0 || m_word.I(RunSlot::kLinkOk) == 0 || m_linkLost != 0) {
        return false;
    }
    if (m_rdeDuringRun != 0) {
        RotatorOn();
    } else {
        RotatorOff();
    }
    return true;
}

// Mid-scale, 32768, stands for zero volts, and the offset is taken off before the gain divides. A
// sum of 163840 over 4 samples is 40960 per sample, 8192 above mid-scale, so a quarter of full
// scale: 2.5 V if full scale were 10 V. With no positive sample count the sum is taken as a single
// reading, which avoids a division by zero.
float CRunEngine::VoltsFromSum(float sum, float samples, float offset, float gain) const
{
    const float perSample = samples > 0.0f ? sum / samples : sum;
    const float volts = (perSample - 32768.0f) * m_word.F(RunSlot::kAdcFullScale) / 32768.0f - offset;
    // An erased calibration reads as a zero gain; the raw volts beat infinities in the data.
    return gain != 0.0f ? volts / gain : volts;
}

// Channel 0 uses the first gain; any other channel uses the second gain negated, so its sign is
// turned as well.
float CRunEngine::ReadingVolts(float reading, float samples, std::size_t channel) const
{
    return VoltsFromSum(reading, samples, g_adcOffset.at(channel), channel == 0 ? g_calibGain[0] : -g_calibGain[1]);
}

float CRunEngine::SignRule(float current) const
{
    return m_cathodicPositive == 0 ? -current : current;
}

// The slot remembers that the message has appeared: the beep sounds once, while the text is drawn
// again on each call. Nothing here clears the slot.
void CRunEngine::ShowLoopOverflow(plat::DrawContext& dc, std::size_t flagSlot, std::int32_t x, std::int32_t line,
                              const std::string& text)
{
    if (m_word.I(flagSlot) == 0) {
        plat::Ui().Beep(plat::BeepKind::Default);
    }
    DrawStatus(dc, x, line, text);
    m_word.SetI(flagSlot, 1);
}

float CRunEngine::ReadWaitWidth(plat::DrawContext& dc, std::int32_t bytes)
{
    switch (bytes) {
    case 2: return ReadWaitLE16(dc);
    case 3: return ReadWaitLE24(dc);
    case 4: return ReadWaitLE32(dc);
    default: return ReadWaitLE40(dc);
    }
}

// Returns 0 both for a broken stream and for a timeout, so the value alone does not tell a failure
// from a true zero.
float CRunEngine::ReadPortWidth(std::int32_t bytes)
{
    if (StreamBroken()) {
        return 0.0f;
    }
    float value = 0.0f;
    switch (bytes) {
    case 1: value = static_cast<float>(m_link.ReadByte()); break;
    case 2: value = m_link.ReadLE16(); break;
    case 3: value = m_link.ReadLE24(); break;
    case 4: value = m_link.ReadLE32(); break;
    default: value = m_link.ReadLE40(); break;
    }
    if (m_link.m_timedOut != 0) {
        EndBrokenReading();
        return 0.0f;
    }
    return value;
}

// To be asked after each read and before the value is used, because a reader returns a number even
// when the stream has failed.
bool CRunEngine::ReadingCut() const
{
    return m_word.I(RunSlot::kResyncNeeded) != 0 || m_linkLost != 0;
}

void CRunEngine::JournalFloats(std::initializer_list<float> values)
{
    for (const float value : values) {
        WriteJournalWord(value);
    }
}

// Moves n values down to a lower place in the same buffer. The copy runs from the front, so the
// ranges may overlap when the destination lies lower: 300 values from 500 to 300 work. A move
// upward, a source past the end and an n of zero or less are left undone.
void CRunEngine::MoveSeries(std::size_t first, std::int32_t n, std::size_t to)
{
    const auto count = static_cast<std::size_t>(std::max(n, 0));
    if (count == 0 || first + count > m_yData.size() || to > first) {
        return;
    }
    std::copy(m_yData.begin() + static_cast<std::ptrdiff_t>(first),
              m_yData.begin() + static_cast<std::ptrdiff_t>(first + count),
              m_yData.begin() + static_cast<std::ptrdiff_t>(to));
}

// Gives each packed series its own copy of the x values. With n = 300 and 3 copies, the first 300
// values are repeated at 300, 600 and 900. The first copy that would not fit ends the work; those
// before it stay.
void CRunEngine::RepeatX(std::int32_t n, std::int32_t copies)
{
    const auto count = static_cast<std::size_t>(std::max(n, 0));
    for (std::int32_t copy = 1; copy <= copies; ++copy) {
        const std::size_t to = count * static_cast<std::size_t>(copy);
        if (to + count > m_xData.size()) {
            return;
        }
        std::copy(m_xData.begin(), m_xData.begin() + static_cast<std::ptrdiff_t>(count),
                  m_xData.begin() + static_cast<std::ptrdiff_t>(to));
    }
}

// Pulls back a last point that overshot the final potential, in the direction of the scan: from 0
// to 0.5, a last value of 0.503 becomes 0.5. Earlier points are not touched.
void CRunEngine::ClampLastPotential()
{
    if (m_pointCount < 1 || static_cast<std::size_t>(m_pointCount) > m_xData.size()) {
        return;
    }
    float& last = m_xData[static_cast<std::size_t>(m_pointCount - 1)];
    const bool up = m_finalE > m_initE;
    if ((up && last > m_finalE) || (!up && last < m_finalE)) {
        last = m_finalE;
    }
}

void CRunEngine::DrawStatusLine(plat::DrawContext& dc, const std::string& text)
{
    DrawStatus(dc, 100, m_word.I(RunSlot::kStatusLine1), text);
}

// Any index below the result is valid in both arrays, whatever length was set; a negative length
// gives 0.
std::int32_t CRunEngine::BufferPoints() const
{
    const auto held = static_cast<std::int64_t>(std::min(m_xData.size(), m_yData.size()));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(m_dataLength, 0, held));
}

void CRunEngine::StartScanTick()
{
    m_word.SetI(RunSlot::kScanStartTick, static_cast<std::int32_t>(plat::CurrentClock().TickCount()));
}

// Both panes share the one set of ranges in m_graph, so each pane's limits must be set and saved
// before the next pane overwrites them. The potential limits are set once and serve both.
void CRunEngine::SetUpPotentialChannelPanes(plat::DrawContext& dc)
{
    const float half1 = m_word.F(RunSlot::kHalfRange1);
    const float half2 = m_word.F(RunSlot::kHalfRange2);
    m_graph.m_xMin = m_lowE;
    m_graph.m_xMax = m_highE;
    m_graph.m_yMin = -half1;
    m_graph.m_yMax = half1;
    SaveRanges(RunSlot::kSavedRange1);
    SelectChannel1Pane(dc);
    DrawAxes(dc);
    SaveRanges(RunSlot::kSavedRange1);
    m_graph.m_yMin = -half2;
    m_graph.m_yMax = half2;
    SaveRanges(RunSlot::kSavedRange2);
    SelectChannel2Pane(dc);
    m_graph.AxisTitle();
    DrawAxes(dc);
    SaveRanges(RunSlot::kSavedRange2);
    // A negative height puts the origin at the bottom left, so that y grows upward over the whole
    // canvas again.
    dc.SetViewportOrg({0, m_canvasHeight});
    dc.SetViewportExt({m_canvasWidth, -m_canvasHeight});
}
