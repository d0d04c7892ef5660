// The piezo side of the stepper-and-piezo panel: requests to the closed-loop controller behind
// command 90, the calibration records read from its FLASH, piezo moves and the start-up check.
#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "probe/PiezoCalibration.h"
#include "probe/PositionerState.h"
#include "probe/ProbeWiC.h"
#include "res/ProbeTemplates.h"

namespace {

constexpr int kController = 90;
constexpr int kDriveRequestBase = 3;     // + axis: 4, 5, 6
constexpr int kSensorRequestBase = 6;    // + axis: 7, 8, 9 (three bytes)
constexpr int kGainsRequest = 11;
// StepPiezo adds float steps to the position, and rounding can carry the sum just past an end.
// With a full range of 85, a position of 85.0005 is still accepted.
constexpr float kEdgeToleranceUm = 0.001f;
constexpr int kSettleAttempts = 5;
constexpr double kSettleTolerance = 0.05;
}  // namespace

void CProbeWiC::SendPiezoRequest(int request, int count, std::optional<int> p1, std::optional<int> p2,
                                 std::optional<int> p3)
{
    m_piezoRequest[0] = request;
    m_piezoRequest[1] = count;
    const std::optional<int> parameters[] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k) {
        // All five words go out with each request. After a move, a sensor request with count 0
        // therefore still carries the old target words behind it.
        if (parameters[k]) {
            m_piezoRequest[2 + k] = *parameters[k];
        }
    }
    SendCommand(kController);
}

void CProbeWiC::SendBareRequest(int request)
{
    SendPiezoRequest(request, 0);
}

std::optional<std::int32_t> CProbeWiC::ReadPiezoReply(int bytes)
{
    return ReadReply(bytes);
}

void CProbeWiC::ShowPiezoError(int code)
{
    ShowProbeError(code);
}

void CProbeWiC::PiezoStartUp()
{
    DetectPiezoController();
    if (!m_linkOk || !m_controllerPresent) {
        return;
    }
    for (int axis = kX; axis <= kZ; ++axis) {
        Sleep(10);
        ReadPiezoCalibration(axis);
    }
    Sleep(10);
    std::array<int, 3> gains{};
    for (int a = 0; a < 3; ++a) {
        // The gain words come from m_piezoGain, so the calibration records have to be read before
        // this point.
        gains[a] = PiezoCalibration::LoopGainWord(m_piezoGain[a]);
    }
    SendPiezoRequest(kGainsRequest, 3, gains[0], gains[1], gains[2]);
    Sleep(10);
    if (!m_closedLoop) {
        // With the loop open, PlacePiezo needs just this flag and no sensor span, so setting it
        // lets the axes be stepped without a stored calibration.
        m_piezoCalibrated = {1, 1, 1};
        for (int axis = kX; axis <= kZ; ++axis) {
            StepPiezo(axis, 0.0f);
        }
        return;
    }
    for (int axis = kX; axis <= kZ; ++axis) {
        if (AxisPositionable(axis) && !SettleAxis(axis)) {
            // SettleAxis has already shown code 1 for a lost link; 13 is kept for an axis that
            // answers but does not settle.
            if (m_linkOk) {
                ShowProbeError(13);
            }
            return;
        }
    }
    EndPiezoMotion();
}

// Sends the current target up to five times, waits 100 ms after each and compares the sensor with
// the reading expected there. It divides by the full range and by the span, so neither may be 0;
// PiezoStartUp asks AxisPositionable first.
bool CProbeWiC::SettleAxis(int axis)
{
    const int a = axis - 1;
    const double low = m_sensorLow[a];
    const double span = m_sensorHigh[a] - m_sensorLow[a];
    // With sensor ends 1000 and 9000, a full range of 100 and a position of 25, the expected
    // reading is 3000. The span is 8000, so a reading up to about 400 away passes.
    const double expected = low + span / m_fullRange[a] * g_piezoPosition[a];
    for (int attempt = 0; attempt < kSettleAttempts; ++attempt) {
        // A step of 0 leaves the position alone but sends its target again.
        StepPiezo(axis, 0.0f);
        Sleep(100);
        const std::optional<std::int32_t> reading = m_linkOk ? ReadSensor3(axis) : std::nullopt;
        if (!reading) {
            ShowProbeError(1);
            return false;
        }
        if (std::fabs(*reading - expected) / std::fabs(span) <= kSettleTolerance) {
            return true;
        }
    }
    return false;
}

std::optional<std::int32_t> CProbeWiC::ReadSensor3(int axis)
{
    SendPiezoRequest(kSensorRequestBase + axis, 0);
    return m_linkOk ? ReadReply(3) : std::nullopt;
}

bool CProbeWiC::PlacePiezo(int axis, float position, bool keepOnLinkFailure)
{
    const int a = axis - 1;
    if (position > m_fullRange[a] + kEdgeToleranceUm || position < -kEdgeToleranceUm) {
        ShowProbeError(3);
        return false;
    }
    const bool spanNeeded = m_closedLoop != 0;
    // An open loop needs only the calibrated flag, whereas a closed loop also divides the travel
    // over the sensor span and so needs a usable one. The codes are 10, 11 and 12 for X, Y and Z.
    if (!m_piezoCalibrated[a] || (spanNeeded && !PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a]))) {
        ShowProbeError(10 + a);
        return false;
    }
    const float old = g_piezoPosition[a];
    g_piezoPosition[a] = position;
    // Without a full range there is no target to go to: the position is only noted.
    if (!m_closedLoop || m_fullRange[a] <= 0.0f) {
        return true;
    }
    const std::int32_t target =
        PiezoCalibration::Target(m_sensorLow[a], m_sensorHigh[a], m_fullRange[a], position);
    // The request number is the axis itself. The target goes out as its low 16 bits and the rest,
    // and the last word packs two values: step code 3 with a settle time of 20 gives 788. The
    // settle time must stay below 256 or it runs into the step code.
    SendPiezoRequest(axis, 3, target & 0xFFFF, target >> 16, m_stepCode[a] * 256 + m_settleMs[a]);
    if (m_linkOk) {
        Sleep(static_cast<std::uint32_t>(m_settleMs[a]));
        return true;
    }
    ShowProbeError(1);
    if (!keepOnLinkFailure) {
        g_piezoPosition[a] = old;
    }
    // True even after a link failure, so that MovePiezoTo redraws the panel with the restored
    // position.
    return true;
}

void CProbeWiC::StepPiezo(int axis, float deltaUm)
{
    // Keeps the new position when the link fails, unlike MovePiezoTo, which goes back to the old
    // one.
    PlacePiezo(axis, g_piezoPosition[axis - 1] + deltaUm, true);
}

void CProbeWiC::MovePiezoTo(int axis, float targetUm)
{
    if (PlacePiezo(axis, targetUm, false)) {
        UpdatePositionDisplay();
    }
}

void CProbeWiC::SetPiezoVoltage(int axis, float volts)
{
    // Scales 0 to 10 V onto 0 to 65535, so 2 V is sent as 13107.
    SendPiezoRequest(kDriveRequestBase + axis, 1, plat::SaturateToInt(volts * 65535.0f / 10.0f));
    Sleep(5);
}

void CProbeWiC::DrivePiezo(int axis, float volts)
{
    SetPiezoVoltage(axis, volts);
}

void CProbeWiC::OnPiezoMove(int axis)
{
    if (RefusedWhileMoving() || !UpdateData(true)) {
        return;
    }
    const int a = axis - 1;
    float travel = m_piezoTravel[a];
    const float reached = g_piezoPosition[a] + travel;
    // A move past either end is reported and then shortened, not dropped. With a full range of 100
    // and a position of 90, a travel of 20 shows code 3 and becomes 10.
    if (reached > m_fullRange[a]) {
        ShowProbeError(3);
        travel = m_fullRange[a] - g_piezoPosition[a];
    } else if (reached < 0.0f) {
        ShowProbeError(3);
        travel = -g_piezoPosition[a];
    }
    if (m_closedLoop) {
        if (!m_piezoCalibrated[a] || !PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a])) {
            ShowProbeError(10 + a);
        } else {
            if (!RampClosedLoop(axis, travel / kRampSteps)) {
                return;
            }
        }
    }
    UpdatePositionDisplay();
}

void CProbeWiC::OnPiezoZero(int axis)
{
    if (RefusedWhileMoving()) {
        return;
    }
    // Moves the origin of the relative display; the piezo itself stays where it is.
    g_piezoZero[axis - 1] = g_piezoPosition[axis - 1];
    UpdatePositionDisplay();
}
