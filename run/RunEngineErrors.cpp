// Run errors, waits with and without pumping, the stop and pause protocol, abort levels, the
// instrument's calibration and open circuit potential, and the live axes' directions.

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/MessagePump.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoC.h"
#include "setup/TestZoCOnLink.h"

namespace {

constexpr const char* kRunErrorTexts[] = {
    "",
    "Link failed.",
    "High E and Low E should be at least 0.010V apart.",
    "High E and Low E should be at least 0.001V apart.",
    "",
    "",
    "Init E and Final E should be at least 0.010V apart.",
    "Not enough client size, please resize the window.",
    "Rotation rate exceeds maximum.\nPlease check rotation rate and modulation amplitude.",
    "High E Limit and Low E Limit should be at least 0.100V apart.",
    "Deposition E and Final E should be at least 0.010V apart.",
    "Init Current and Final Current should be at least 1e-9A apart.",
    "Less than 10 points will be sampled. Reduce the current scan rate.",
    "Not enough memory for data.",
    "E3 and Final E should be at least 0.010V apart when potential increment is non-zero.",
    "Output overflowed. Check the bias circuitry for IMP.",
    "High E Limit and Low E Limit should be at least 0.001V apart.",
    "All steps are empty (contain no sampling points). Please reduce the sampling interval or number of cycles.",
    "The crystal oscillator does not work after the cell is connected.",
    "The crystal oscillator does not work. Please check the connection,",
    "All sample width are zero.",
    "",
    "Sample width should be at least 0.001 sec for dual channel measurements.",
    "Step period should be at least 0.005 sec for dual channel measurements.",
    "Step period - sample width should be at least 0.001 sec for dual channel measurements.",
    "Frequency should be lower than 60 Hz for dual channel measurements.",
    "",
    "",
    "",
    "High E - Low E should be less than 6.552 V.",
    "Final E - Init E should be less than 6.552 V.",
    "Potential difference between the highest and the lowest should be less than 6.552 V.",
};

constexpr const char* kAbortTexts[] = {
    "",
    "Current overflow. Abort experiment.",
    "Current reached the high limit level. Abort experiment.",
    "Current reached the low limit level. Abort experiment.",
    "Charge reached the protection level. Abort experiment.",
    "signal change rate reached the minimum level. Abort experiment.",
};

constexpr std::int32_t kSumSamples = 20000;
// Longest single wait of the pause loop before it looks at the requests again, ms.
constexpr std::uint32_t kPausePollMs = 10;

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

}  // namespace

const char* CRunEngine::RunErrorText(std::int32_t code)
{
    constexpr auto kCount = static_cast<std::int32_t>(std::size(kRunErrorTexts));
    return code >= 1 && code < kCount ? kRunErrorTexts[code] : "";
}

void CRunEngine::ShowError(std::int32_t code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", RunErrorText(code), plat::MessageIcon::Error);
}

void CRunEngine::PumpMessages()
{
    plat::Pump().PumpPending();
}

void CRunEngine::PumpSleep(std::int32_t milliseconds)
{
    PumpMessages();
    plat::CurrentClock().Sleep(static_cast<std::uint32_t>(std::max(0, milliseconds)));
    PumpMessages();
}

void CRunEngine::SleepMs(float milliseconds)
{
    plat::CurrentClock().Sleep(static_cast<std::uint32_t>(std::max(0, plat::SaturateToInt(milliseconds))));
}

void CRunEngine::StopInstrumentAtRunEnd()
{
    SendFirstStopByte();
    if (m_stopEscapesSent == 1) {
        PumpSleep(m_stopDelayMs);
        m_link.WriteByte(ModelCatalog::kEscape);
        m_stopEscapesSent = 2;
        PumpSleep(100);
    }
}

void CRunEngine::ArmRunEndStop(std::int64_t points, std::size_t bytesPerPoint)
{
    // A turn due before a Stop Run still comes while the points before it are read: it moves no
    // end then. Nor does one after the armed stop went out: arming anew would forget it went.
    if (StopWentOut()) {
        return;
    }
    if (points < 0 || bytesPerPoint == 0) {
        m_link.DisarmByte();
        return;
    }
    m_link.ArmByteAfterInput(ModelCatalog::kEscape, static_cast<std::uint64_t>(points) * bytesPerPoint);
}

bool CRunEngine::RunEndStopSent()
{
    m_runEndStopSent = m_link.DisarmByte() || m_runEndStopSent;
    return m_runEndStopSent;
}

bool CRunEngine::StopWentOut()
{
    return m_stopEscapesSent > 0 || RunEndStopSent();
}

bool CRunEngine::WriteAheadOfTheStop(std::uint8_t byte)
{
    if (m_stopEscapesSent > 0 || m_runEndStopSent) {
        return false;
    }
    // Checked and written under the port's lock: the armed stop cannot go out in between.
    using Outcome = plat::SerialDevice::AheadOfArmed;
    const Outcome outcome = m_link.WriteAheadOfArmedByte(byte);
    if (outcome == Outcome::ArmedWentFirst) {
        m_runEndStopSent = true;
    }
    return outcome == Outcome::Written;
}

void CRunEngine::SendFirstStopByte()
{
    if (m_stopEscapesSent > 0) {
        return;
    }
    if (!RunEndStopSent()) {
        m_link.WriteByte(ModelCatalog::kEscape);
    }
    m_stopEscapesSent = 1;
    m_inputAtStop = m_link.InputArrivals().bytes;
}

void CRunEngine::ForgetTheStop()
{
    m_link.DisarmByte();
    m_runEndStopSent = false;
    m_stopEscapesSent = 0;
    m_readAtStopCheck.reset();
}

std::uint64_t CRunEngine::InputBytesRead() const
{
    // Received less waiting, both taken while no byte came between: only this thread reads.
    constexpr int kAttempts = 100;
    std::uint64_t received = m_link.InputArrivals().bytes;
    std::size_t waiting = m_link.BytesWaiting();
    for (int attempt = 1; attempt < kAttempts; ++attempt) {
        const std::uint64_t after = m_link.InputArrivals().bytes;
        if (after == received) {
            break;
        }
        received = after;
        waiting = m_link.BytesWaiting();
    }
    // Should bytes keep coming, the count errs low: a byte counted as read is not read again.
    return received - std::min<std::uint64_t>(received, waiting);
}

void CRunEngine::StopInstrumentTwice()
{
    StopInstrumentAtRunEnd();
    m_word.SetI(RunSlot::kResyncNeeded, 1);
}

std::int32_t CRunEngine::CheckStopPause()
{
    PumpMessages();
    if (g_stopRequest != 0) {
        return StopRunReadsOn() ? 0 : 1;
    }
    if (g_pauseRequest != 0) {
        return WaitWhilePaused();
    }
    return 0;
}

bool CRunEngine::StopRunReadsOn()
{
    StopInstrumentAtRunEnd();
    // A held program finds minutes of points waiting: what the instrument sent before the stop
    // is kept. A loop that reads no point (a wait before the scan) ends at once.
    const std::uint64_t read = InputBytesRead();
    const bool readOn = read < m_inputAtStop && (!m_readAtStopCheck || read > *m_readAtStopCheck);
    m_readAtStopCheck = read;
    if (!readOn) {
        m_word.SetI(RunSlot::kResyncNeeded, 1);
    }
    return readOn;
}

std::int32_t CRunEngine::WaitWhilePaused()
{
    // After the stop went out the scan only ends: the pause is not made. Nor is it while the line
    // does not take the XOFF: the instrument goes on, and the next check asks again.
    if (!WriteAheadOfTheStop(ModelCatalog::kXoff)) {
        return 0;
    }
    plat::Clock& clock = plat::CurrentClock();
    const std::uint32_t pausedAt = clock.TickCount();
    PumpSleep(100);
    for (;;) {
        const std::uint32_t now = clock.TickCount();
        PumpMessages();
        // A Reverse Scan made while paused is dropped.
        g_reverseRequest = 0;
        if (g_pauseRequest == 0) {
            // The countdown and the silence watch leave the pause out, before the XON: a reading
            // sent as soon as the instrument is let go would close a gap that spans the pause.
            LeaveThePauseOutOfTheGaps(now - pausedAt);
            // An armed stop that the points on their way at the pause set off needs no resume.
            if (WriteAheadOfTheStop(ModelCatalog::kXon)) {
                PumpSleep(100);
            }
            const auto start = static_cast<std::uint32_t>(m_word.I(RunSlot::kScanStartTick));
            m_word.SetI(RunSlot::kScanStartTick, static_cast<std::int32_t>(start + (now - pausedAt)));
            return 0;
        }
        if (g_stopRequest != 0) {
            // A paused instrument takes one escape byte; the rest of a stop already begun comes
            // as usual.
            if (!StopWentOut()) {
                m_link.WriteByte(ModelCatalog::kEscape);
                m_stopEscapesSent = 2;
                m_inputAtStop = m_link.InputArrivals().bytes;
                PumpSleep(100);
            }
            return StopRunReadsOn() ? 0 : 1;
        }
        // Returns as soon as a command arrives, so Resume and Stop are seen at once.
        plat::Pump().WaitForEvents(kPausePollMs);
    }
}

std::int32_t CRunEngine::CheckAbortLevel(float current)
{
    const float magnitude = std::fabs(current);
    bool abort = false;
    switch (m_abortMode) {
    case 1: abort = m_word.I(RunSlot::kOverflowSeen) != 0; break;
    case 2: abort = magnitude >= m_word.F(RunSlot::kAbortHigh); break;
    case 3: abort = magnitude <= m_word.F(RunSlot::kAbortLow); break;
    case 4: abort = std::fabs(m_word.F(RunSlot::kCharge)) >= m_word.F(RunSlot::kAbortCharge); break;
    case 5: {
        if (!IsOneOf(m_technique, {4, 11, 15, 17, 18, 19, 20, 33}) || m_pointCount < 1 || m_xData.size() < 2) {
            break;
        }
        const float dt = m_xData[1] - m_xData[0];
        const std::int64_t n = std::int64_t{plat::SaturateToInt(m_word.F(RunSlot::kAbortWindow) / dt)} + 1;
        // The newest stored point: the loops of these techniques count a point before testing it.
        const std::int64_t p = IsOneOf(m_technique, {4, 18, 19, 20, 33}) ? m_pointCount - 1 : m_pointCount;
        if (n > p || n < 1 || p >= static_cast<std::int64_t>(m_yData.size())) {
            break;
        }
        const float change = m_yData[static_cast<std::size_t>(p)] - m_yData[static_cast<std::size_t>(p - n)];
        abort = std::fabs(change) <= m_word.F(RunSlot::kAbortChange);
        break;
    }
    default: break;
    }
    if (!abort) {
        return 0;
    }
    StopInstrumentTwice();
    if (g_macroExecuting != 0) {
        return 1;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Information", kAbortTexts[m_abortMode], plat::MessageIcon::None);
    return 1;
}

void CRunEngine::CheckCalibration()
{
    CTestZoC test = TestZoCOnLink(m_link);
    test.modelNumber = m_modelNumber;
    test.twoChannel = m_twoChannelInstrument;
    test.ReadDacCalibration();
    m_word.SetI(RunSlot::kLinkOk, test.linkOk);
    if (test.linkOk == 0) {
        return;
    }
    test.ReadAdcCalibration();
    test.ReadSensitivityCalibration();
}

bool CRunEngine::ReadSumVolts(std::uint32_t code, float& volts, std::size_t input)
{
    m_word.SetI(RunSlot::kAdcSamples, kSumSamples);
    SendCommand(code);
    if (m_linkLost != 0) {
        return false;
    }
    const float sum = m_link.ReadTimedLE32(kSumReplyLimitMs);
    if (m_link.m_timedOut != 0) {
        MarkLinkLost();
        return false;
    }
    const float fullScale = m_word.F(RunSlot::kAdcFullScale);
    volts = (sum / static_cast<float>(kSumSamples) - 32768.0f) * fullScale / 32768.0f - g_adcOffset.at(input);
    return true;
}

float CRunEngine::MeasureOpenCircuitPotential()
{
    if (g_adcOffset[0] == 0.0f) {
        CheckCalibration();
        if (m_word.I(RunSlot::kLinkOk) == 0) {
            return 0.0f;
        }
    }
    m_link.m_modelNumber = m_modelNumber;
    SendSwitch93(0);
    if (m_word.I(RunSlot::kLinkOk) == 0 || m_linkLost != 0) {
        return 0.0f;
    }
    SendSwitch91(1);
    SendSwitch92(1);
    SetModeWord(0);
    PumpSleep(55);
    m_word.SetI(RunSlot::kInputWord, 1);
    float volts = 0.0f;
    const bool read = ReadSumVolts(9, volts, 2);
    SendSwitch92(0);
    SendSwitch91(0);
    return read ? volts / g_calibGain[2] : 0.0f;
}

std::int32_t CRunEngine::IsXAxisReversed() const
{
    const bool potentialAxis = IsOneOf(m_technique, {0, 1, 2, 3, 6, 7, 8, 9, 10, 13, 22, 28}) ||
                               (m_technique == 19 && m_incrE != 0.0f) ||
                               (m_technique == 27 && m_xAxisIsTime != 1);
    if (potentialAxis && m_potentialAxisLeft != 0) {
        return m_xAxisReverse == 0 ? 1 : 0;
    }
    return m_xAxisReverse;
}

std::int32_t CRunEngine::IsYAxisReversed() const
{
    const bool currentAxis = IsOneOf(m_technique, {0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19,
                                                   20, 21, 22, 26, 28, 32, 33});
    if (currentAxis && m_currentAxisUp == 0) {
        return m_yAxisReverse == 0 ? 1 : 0;
    }
    return m_yAxisReverse;
}

void CRunEngine::UseChannel1Pen(plat::DrawContext& dc)
{
    m_graph.m_symbol = 2;
    m_graph.m_lineWidth = 5;
    m_graph.m_curveColor = m_plotColors[0];
    m_graph.SelectCurvePen(dc);
    m_graph.SelectSymbol(dc);
}

void CRunEngine::UseChannel2Pen(plat::DrawContext& dc)
{
    m_graph.m_symbol = 3;
    m_graph.m_lineWidth = 5;
    m_graph.m_curveColor = m_plotColors[1];
    m_graph.SelectCurvePen(dc);
    m_graph.SelectSymbol(dc);
}
