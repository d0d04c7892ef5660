// The acquisition frame shared by every loop: the steps before the scan, the reading of one point
// by acquisition mode, and the point pipeline (store, journal, draw, count).

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"

namespace {

constexpr std::int32_t kStatusX = 100;
constexpr std::int32_t kChannel2OverflowX = 5100;
constexpr std::size_t kAcquisitionMode = 178;
constexpr std::size_t kFastLinkPolled = 183;
constexpr std::size_t kReadingsPerPoint = 184;
constexpr std::size_t kPointCountWord = 175;
constexpr std::size_t kAutoSensWord = 182;
constexpr std::int32_t kTwoChannelModes = 20;
constexpr float kAutoSensHalfRange = 1e-10f;
const std::string kClearedStatus(47, ' ');
// A backlog by the clock within this slack is not told: the instrument starts a little after the
// run command is written, a byte takes its time on the line, the instrument's clock and timer
// words and the program's clock differ a little, and a busy machine may keep a simulated
// instrument from its points for a while. A backlog beyond it is a line backed up beyond what
// the program can count.
constexpr double kBacklogSlackMs = 1000.0;
constexpr double kBacklogSlackPerMs = 0.01;

bool IsTwoChannelMode(std::int32_t mode)
{
    return mode >= kTwoChannelModes && mode < kTwoChannelModes + 6;
}

// The one-channel mode of an acquisition mode; a two-channel mode reads as its one-channel mode,
// channel 2 after channel 1.
std::int32_t OneChannelMode(std::int32_t mode)
{
    return IsTwoChannelMode(mode) ? mode - kTwoChannelModes : mode;
}

}  // namespace

bool CRunEngine::BeginAcquisition(plat::DrawContext& dc, std::uint32_t code, float xMin, float xMax)
{
    SetModeWord(m_word.I(RunSlot::kModeWord));
    SetUpLiveAxes(dc, xMin, xMax);
    if (!PrepareCellForScan(dc)) {
        return false;
    }
    SendParameterBlock(dc, code);
    if (m_linkLost != 0 || m_word.I(RunSlot::kResyncNeeded) != 0) {
        return false;
    }
    BeginScan(dc);
    return true;
}

bool CRunEngine::BeginDualAcquisition(plat::DrawContext& dc, std::uint32_t code, float xMin, float xMax)
{
    SetModeWord(m_word.I(RunSlot::kModeWord));
    SetUpDualLiveAxes(dc, xMin, xMax);
    if (!PrepareCellForScan(dc)) {
        return false;
    }
    SendParameterBlock(dc, code);
    if (m_linkLost != 0 || m_word.I(RunSlot::kResyncNeeded) != 0) {
        return false;
    }
    BeginScan(dc);
    return true;
}

void CRunEngine::SetUpLiveAxes(plat::DrawContext& dc, float xMin, float xMax)
{
    if (m_autoSens != 0) {
        m_word.SetF(RunSlot::kHalfRange1, kAutoSensHalfRange);
    }
    m_graph.m_xMin = xMin;
    m_graph.m_xMax = xMax;
    m_graph.m_yMin = -m_word.F(RunSlot::kHalfRange1);
    m_graph.m_yMax = m_word.F(RunSlot::kHalfRange1);
    DrawAxes(dc);
}

void CRunEngine::SetUpDualLiveAxes(plat::DrawContext& dc, float xMin, float xMax)
{
    if (m_autoSens != 0) {
        m_word.SetF(RunSlot::kHalfRange1, kAutoSensHalfRange);
    }
    SelectChannel1Pane(dc);
    m_graph.m_xMin = xMin;
    m_graph.m_xMax = xMax;
    m_graph.m_yMin = -m_word.F(RunSlot::kHalfRange1);
    m_graph.m_yMax = m_word.F(RunSlot::kHalfRange1);
    DrawAxes(dc);
    SaveRanges(RunSlot::kSavedRange1);
    SelectChannel2Pane(dc);
    m_graph.m_xMin = xMin;
    m_graph.m_xMax = xMax;
    m_graph.m_yMin = -m_word.F(RunSlot::kHalfRange2);
    m_graph.m_yMax = m_word.F(RunSlot::kHalfRange2);
    m_graph.AxisTitle();
    DrawAxes(dc);
    SaveRanges(RunSlot::kSavedRange2);
    RestoreWholeArea(dc);
}

bool CRunEngine::PrepareCellForScan(plat::DrawContext& dc)
{
    for (std::int32_t drop = 0; drop < m_smdeDrops; ++drop) {
        DispenseDrop();
        PumpSleep(drop + 1 < m_smdeDrops ? 600 : 100);
    }
    const bool preconditioning =
        m_precondOn != 0 && std::any_of(m_precondT.begin(), m_precondT.end(), [](float t) { return t > 0.0f; });
    const bool deposition = m_strippingMode != 0 && m_depositionTime > 0.0f;
    if (preconditioning || deposition) {
        CellOn();
        if (Precondition(dc) != 0 || Deposit(dc) != 0) {
            return false;
        }
        CellOff();
    }
    CellOn();
    if (QuietTime(dc) != 0) {
        return false;
    }
    m_rdeDuringRun != 0 ? RotatorOn() : RotatorOff();
    if (m_autoSens != 0) {
        SendFilterWords(0, 0);
        m_word.SetI(kAutoSensWord, 2);
    }
    return true;
}

void CRunEngine::SendParameterBlock(plat::DrawContext& dc, std::uint32_t code)
{
    // The instrument counts the points one higher than the loop stores.
    const std::int32_t points = m_word.I(kPointCountWord);
    m_word.SetI(kPointCountWord, points + 1);
    SendCommand(code);
    m_word.SetI(kPointCountWord, points);
    WaitForTrigger(dc);
}

void CRunEngine::BeginScan(plat::DrawContext& dc)
{
    g_scanInProgress = 1;
    const std::int32_t mode = m_word.I(kAcquisitionMode);
    const std::int32_t baseMode = mode >= kTwoChannelModes ? mode - kTwoChannelModes : mode;
    if (baseMode >= 0 && baseMode <= 2) {
        DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), "Wait for post-run data transfer ...");
    }
    m_word.SetI(RunSlot::kScanStartTick, static_cast<std::int32_t>(plat::CurrentClock().TickCount()));
    m_pointIndex = 0;
    m_pointCount = 0;
    m_word.SetF(RunSlot::kCharge, 0.0f);
    m_segmentCounter = 0;
    m_reverseCountdowns.clear();
    m_reverseMayBeLateBy = 0;
    g_reverseSent = {};
}

bool CRunEngine::IsFastMode() const
{
    const std::int32_t baseMode = OneChannelMode(m_word.I(kAcquisitionMode));
    return baseMode == 0 || baseMode == 1 || (baseMode == 2 && m_word.I(kFastLinkPolled) == 0);
}

bool CRunEngine::ReadPointVolts(plat::DrawContext& dc, float& channel1, float& channel2)
{
    const std::int32_t mode = m_word.I(kAcquisitionMode);
    const bool dual = IsTwoChannelMode(mode);
    switch (OneChannelMode(mode)) {
    case 0:
    case 1:
    case 2: {
        const float reading1 = ReadWaitLE16(dc);
        if (m_word.I(RunSlot::kResyncNeeded) != 0) {
            DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), kClearedStatus);
            return false;
        }
        channel1 = ReadingVolts(reading1, 1.0f, 0);
        if (dual) {
            const float reading2 = ReadWaitLE16(dc);
            if (m_word.I(RunSlot::kResyncNeeded) != 0) {
                return false;
            }
            channel2 = ReadingVolts(reading2, 1.0f, 1);
        }
        return true;
    }
    case 3: return ReadSummedVolts(dc, 3, dual, channel1, channel2);
    case 4: return ReadSummedVolts(dc, 4, dual, channel1, channel2);
    case 5: return ReadSummedVolts(dc, 5, dual, channel1, channel2);
    case 54: return ReadGainRangedVolts(dc, 4, channel1);
    case 55: return ReadGainRangedVolts(dc, 5, channel1);
    default: return false;  // no loop sets another mode
    }
}

std::size_t CRunEngine::BytesPerPoint() const
{
    const std::int32_t mode = m_word.I(kAcquisitionMode);
    const std::size_t channels = IsTwoChannelMode(mode) ? 2 : 1;
    const auto readings = static_cast<std::size_t>(std::max(1, m_word.I(kReadingsPerPoint)));
    switch (OneChannelMode(mode)) {
    case 0:
    case 1:
    case 2: return 2 * channels;
    // Readings of 3, 4 or 5 bytes; the gain-ranged modes send a gain byte before each reading.
    case 3:
    case 4:
    case 5: return readings * static_cast<std::size_t>(OneChannelMode(mode)) * channels;
    case 54: return readings * 5;
    case 55: return readings * 6;
    default: return 0;  // no reading: nothing waits for a point
    }
}

bool CRunEngine::ReadSummedVolts(plat::DrawContext& dc, int bytes, bool dual, float& channel1, float& channel2)
{
    const auto read = [&]() {
        switch (bytes) {
        case 3: return ReadWaitLE24(dc);
        case 4: return ReadWaitLE32(dc);
        default: return ReadWaitLE40(dc);
        }
    };
    const std::int32_t readings = std::max(1, m_word.I(kReadingsPerPoint));
    double sum1 = 0.0;
    double sum2 = 0.0;
    for (std::int32_t k = 0; k < readings; ++k) {
        sum1 += read();
        if (m_word.I(RunSlot::kResyncNeeded) != 0) {
            return false;
        }
        if (dual) {
            sum2 += read();
            if (m_word.I(RunSlot::kResyncNeeded) != 0) {
                return false;
            }
        }
    }
    const float samples = std::max(1.0f, m_word.F(RunSlot::kSamplesPerPoint));
    channel1 = ReadingVolts(static_cast<float>(sum1 / readings), samples, 0);
    if (dual) {
        channel2 = ReadingVolts(static_cast<float>(sum2 / readings), samples, 1);
    }
    return true;
}

bool CRunEngine::ReadGainRangedVolts(plat::DrawContext& dc, int bytes, float& channel1)
{
    const std::int32_t readings = std::max(1, m_word.I(kReadingsPerPoint));
    float reading = 0.0f;
    for (std::int32_t k = 0; k < readings; ++k) {
        const std::int32_t gain = ReadWaitByte(dc);
        if (m_word.I(RunSlot::kResyncNeeded) != 0) {
            return false;
        }
        m_word.SetI(RunSlot::kModeWord, gain);
        reading = bytes == 4 ? ReadWaitLE32(dc) : ReadWaitLE40(dc);
        if (m_word.I(RunSlot::kResyncNeeded) != 0) {
            return false;
        }
    }
    channel1 = ReadingVolts(reading, std::max(1.0f, m_word.F(RunSlot::kSamplesPerPoint)), 0);
    m_word.SetF(RunSlot::kSensitivity1, SensIndexToAmpsPerVolt(m_word.I(RunSlot::kModeWord) % 16));
    return true;
}

void CRunEngine::RestoreWholeArea(plat::DrawContext& dc)
{
    dc.SetViewportOrg({0, m_canvasHeight});
    dc.SetViewportExt({m_canvasWidth, -m_canvasHeight});
}

float CRunEngine::CurrentFromVolts(float volts, std::size_t sensitivitySlot) const
{
    // Cathodic currents are positive unless the user chose the other convention.
    const float current = -volts * m_word.F(sensitivitySlot);
    return m_cathodicPositive == 0 ? -current : current;
}

bool CRunEngine::StorePoint(plat::DrawContext& dc, float x, float volts, float secondsPerPoint, PointStatus status)
{
    const auto i = static_cast<std::size_t>(m_pointIndex);
    if (i >= m_xData.size() || i >= m_yData.size()) {
        return false;  // the point words never ask for more than the buffers hold
    }
    m_xData[i] = x;
    if (std::fabs(volts) > m_word.F(RunSlot::kOverflowLevel)) {
        ShowLoopOverflow(dc, RunSlot::kOverflowSeen, kStatusX, m_word.I(RunSlot::kStatusLine2), "Overflow!");
    }
    const float current = CurrentFromVolts(volts, RunSlot::kSensitivity1);
    m_yData[i] = current;
    m_word.SetF(RunSlot::kCharge, m_word.F(RunSlot::kCharge) + current * secondsPerPoint);
    WriteJournalWord(x);
    WriteJournalWord(current);
    RescaleCurrentAxis(dc, current);
    DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), (this->*status)(x, current, 0.0f));
    PlotFolded(dc, x, current);
    if (CheckAbortLevel(current) != 0) {
        return false;
    }
    if (m_pointIndex < m_word.I(kPointCountWord)) {
        ++m_pointIndex;
        m_pointCount = m_pointIndex;
    }
    if (g_runRedrawRequest != 0) {
        RedrawLivePlot(dc);
    }
    return true;
}

void CRunEngine::PlotChannelPoint(plat::DrawContext& dc, std::int32_t channel, float x, float y)
{
    // The two panes are drawn in turn: each channel's line continues from its own last point.
    m_graph.m_penUp = 1;
    if (m_pointIndex > 0) {
        const std::int32_t previous = m_pointIndex - 1;
        PlotFolded(dc, m_xData[static_cast<std::size_t>(previous)], ChannelValue(previous, channel));
    }
    PlotFolded(dc, x, y);
}

bool CRunEngine::StoreDualPoint(plat::DrawContext& dc, float x, float volts1, float volts2, float secondsPerPoint,
                                PointStatus status)
{
    const auto i = static_cast<std::size_t>(m_pointIndex);
    const std::size_t half = m_yData.size() / 2;
    if (i >= m_xData.size() || i >= half) {
        return false;
    }
    m_xData[i] = x;
    RestoreWholeArea(dc);
    if (std::fabs(volts1) > m_word.F(RunSlot::kOverflowLevel)) {
        ShowLoopOverflow(dc, RunSlot::kOverflowSeen, kStatusX, m_word.I(RunSlot::kStatusLine2), "Overflow!");
    }
    const float current1 = CurrentFromVolts(volts1, RunSlot::kSensitivity1);
    m_yData[i] = current1;
    m_word.SetF(RunSlot::kCharge, m_word.F(RunSlot::kCharge) + current1 * secondsPerPoint);
    if (std::fabs(volts2) > m_word.F(RunSlot::kOverflowLevel)) {
        ShowLoopOverflow(dc, RunSlot::kOverflowSeen, kChannel2OverflowX, m_word.I(RunSlot::kStatusLine2),
                         "Ch 2 Overflow!");
    }
    // The channel-2 volts already carry the inverted gain of its converter.
    const float current2 = CurrentFromVolts(-volts2, RunSlot::kSensitivity2);
    m_yData[half + i] = current2;
    WriteJournalWord(x);
    WriteJournalWord(current1);
    WriteJournalWord(current2);
    DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1), (this->*status)(x, current1, current2));
    SelectChannel1Pane(dc);
    RescaleCurrentAxis(dc, current1);
    PlotChannelPoint(dc, 0, x, current1);
    SaveRanges(RunSlot::kSavedRange1);
    SelectChannel2Pane(dc);
    RescaleCurrent2Axis(dc, current2);
    PlotChannelPoint(dc, 1, x, current2);
    SaveRanges(RunSlot::kSavedRange2);
    RestoreWholeArea(dc);
    if (CheckAbortLevel(current1) != 0 || CheckAbortLevel(current2) != 0) {
        return false;
    }
    if (m_pointIndex < m_word.I(kPointCountWord)) {
        ++m_pointIndex;
        m_pointCount = m_pointIndex;
    }
    if (g_runRedrawRequest != 0) {
        RedrawLivePlot(dc);
    }
    return true;
}

void CRunEngine::MoveChannel2BehindChannel1()
{
    const auto n = static_cast<std::size_t>(std::max(0, m_pointCount));
    const std::size_t half = m_yData.size() / 2;
    // Forward copy: the target n + k never lies above the source half + k (n <= half).
    for (std::size_t k = 0; k < n && n + k < m_xData.size() && n + k < m_yData.size(); ++k) {
        m_xData[n + k] = m_xData[k];
        m_yData[n + k] = m_yData[half + k];
    }
}

std::int32_t CRunEngine::PointsIn(std::size_t unreadBytes) const
{
    const std::size_t bytes = BytesPerPoint();
    // A point partly received was made before the reverse byte too. The input queue holds at most
    // kInputQueueBytes (8 MiB), so the count fits.
    return bytes == 0 ? 0 : static_cast<std::int32_t>((unreadBytes + bytes - 1) / bytes);
}

CRunEngine::ReverseService CRunEngine::ServeReverseRequest()
{
    ReverseService service;
    if (g_reverseRequest != 0) {
        g_reverseRequest = 0;
        // Points that had reached this side when the byte went out were made before it came, in the
        // old direction: the instrument turns after the point it is making and the two after it.
        // The port counts them as the byte goes out, so a thread held after the write never counts
        // points the instrument made once it had the byte. Points that came while the line would
        // not take the byte may have come before it: they are not counted, and the warning covers
        // them. A byte the line never took turns nothing.
        const plat::SerialDevice::NotedWrite noted = m_link.WriteByteNotingInput(ModelCatalog::kReverse);
        if (noted.written) {
            const std::int32_t waiting = PointsIn(noted.unreadBefore);
            const std::int32_t unsure = PointsIn(noted.unreadBefore + noted.arrivedWhileWaiting) - waiting;
            g_reverseSent = {m_pointIndex, waiting};
            // A timely reverse leaves an earlier late turn as late: the labels after it stay off.
            m_reverseMayBeLateBy =
                std::max({m_reverseMayBeLateBy, ReverseMayBeLateBy(m_pointIndex + waiting), unsure});
            m_resultsValid = 1;
            m_reverseCountdowns.push_back(3 + waiting);
            service.byteSent = true;
        }
    }
    for (std::int32_t& left : m_reverseCountdowns) {
        service.turns += --left == 0 ? 1 : 0;
    }
    std::erase(m_reverseCountdowns, 0);
    return service;
}

std::int32_t CRunEngine::ReverseMayBeLateBy(std::int32_t counted) const
{
    // Points wait in the instrument only behind a line full at this reverse (a stall the port's
    // reader has since caught up with left none there); the clock alone also counts those a slow
    // or late instrument had not made.
    if (!m_link.LineBackedUp()) {
        return 0;
    }
    const double msPerPoint = 1000.0 * static_cast<double>(m_sampleIntervalUsed) / static_cast<double>(m_scanRate);
    if (!std::isfinite(msPerPoint) || msPerPoint <= 0.0) {
        return 0;
    }
    // The start moves on by every pause, as the instrument's scan time stands still in one.
    const std::uint32_t elapsedMs =
        plat::CurrentClock().TickCount() - static_cast<std::uint32_t>(m_word.I(RunSlot::kScanStartTick));
    const double due = static_cast<double>(elapsedMs) / msPerPoint;
    const double slack = (kBacklogSlackMs + kBacklogSlackPerMs * static_cast<double>(elapsedMs)) / msPerPoint;
    const double behind = due - static_cast<double>(counted);
    return behind > slack ? plat::SaturateToInt(std::ceil(behind + slack)) : 0;
}

void CRunEngine::ShowLateReverse() const
{
    if (m_reverseMayBeLateBy <= 0) {
        return;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Warning",
                      plat::Format("Reverse Scan came while the instrument's points were backed up on the line, so "
                                   "the sweep may have turned up to %d points later than the stored potentials show.",
                                   m_reverseMayBeLateBy),
                      plat::MessageIcon::Warning);
}
