// The piezo side of the actuator panel: open-loop drive words or requests to the closed-loop
// controller, piezo steps and moves, the opening's set-up with its settle check, and the
// instrument's analog output, current range, sample interval and input.
#include <algorithm>
#include <cmath>

#include "link/ComPort.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "probe/PiezoCalibration.h"
#include "probe/PositionerState.h"
#include "probe/ProbeZaB.h"
#include "probe/ZaberInstruction.h"
#include "res/ActuatorTemplates.h"

namespace {

constexpr int kSetRange = 0;
constexpr int kAnalogOut = 3;
constexpr int kSampleInterval = 42;
constexpr int kReadInput = 43;
constexpr int kSensorRequestBase = 6;  // + axis: 7, 8, 9 (three bytes)
constexpr int kGainsRequest = 11;
// Positions are sums of float steps, so a move to the very edge can land a hair outside the range.
// This margin keeps it from being refused.
constexpr float kEdgeToleranceUm = 0.001f;
constexpr int kSettleAttempts = 5;
constexpr std::uint32_t kSettlePauseMs = 132;
constexpr double kSettleTolerance = 0.05;
constexpr std::int32_t kIntervalWord = 57888;
constexpr std::int32_t kLastByteValue = 256;

}  // namespace

void CProbeZaB::SendBareRequest(int request)
{
    SendPiezoRequest(request, 0);
}

std::optional<std::int32_t> CProbeZaB::ReadPiezoReply(int bytes)
{
    return ReadReplyBytes(bytes);
}

void CProbeZaB::ShowPiezoError(int code)
{
    ShowProbeError(code);
}

// The base must be named in the call; unqualified, it would call this override again without end.
// The same holds for DrivePiezo.
void CProbeZaB::SetPiezoVoltage(int axis, float volts)
{
    CActuatorStageLink::SetPiezoVoltage(axis, volts);
}

void CProbeZaB::DrivePiezo(int axis, float volts)
{
    CActuatorStageLink::DrivePiezo(axis, volts);
}

bool CProbeZaB::ClosedLoopDrive() const
{
    return ClosedLoopModel() && m_closedLoop != 0;
}

// Assembles a reply with its lowest byte first: 0x10, 0x27, 0x00 give 10000. The count may be at
// most 4, the size of m_reply and of the result.
std::optional<std::int32_t> CProbeZaB::ReadReplyBytes(int count)
{
    // The whole reply within the link's read limit; a part of one is no reply.
    const std::uint32_t start = plat::CurrentClock().TickCount();
    std::int32_t value = 0;
    for (int k = 0; k < count; ++k) {
        // One limit covers the whole reply, so each byte gets only the time the earlier ones left.
        // The unsigned difference stays right when the tick counter wraps.
        const std::uint32_t spent = plat::CurrentClock().TickCount() - start;
        const std::uint32_t left = spent < CComPort::kReadByteLimitMs ? CComPort::kReadByteLimitMs - spent : 0;
        const std::int32_t byte = m_link.ReadByteTimed(left);
        if (byte > kLastByteValue) {
            return std::nullopt;
        }
        m_reply[static_cast<std::size_t>(k)] = byte;
        value |= byte << (8 * k);
    }
    return value;
}

// The first request is the one for X, and the axis is added to it: 7 with axis 3 sends request 9.
std::optional<std::int32_t> CProbeZaB::ReadSensor(int axis, int firstRequest, int bytes)
{
    SendPiezoRequest(firstRequest + axis - 1, 0);
    if (!m_linkOk) {
        return std::nullopt;
    }
    return ReadReplyBytes(bytes);
}

// False means only that the position was refused before anything was sent. A link failure still
// returns true, so callers that must stop on it have to test m_linkOk.
bool CProbeZaB::PlacePiezo(int axis, float position, bool keepOnLinkFailure)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    if (position > m_fullRange[a] + kEdgeToleranceUm || position < -kEdgeToleranceUm) {
        ShowProbeError(3);
        return false;
    }
    // A closed-loop model needs this flag even when it is driven open loop, which is why
    // PiezoSetUp sets all three flags in that case.
    if (ClosedLoopModel() && !m_piezoCalibrated[a]) {
        ShowProbeError(10 + axis - 1);
        return false;
    }
    const float old = g_piezoPosition[a];
    g_piezoPosition[a] = position;
    if (ClosedLoopDrive()) {
        // Without a usable span or a full range there is no target: the position is only noted.
        if (!AxisPositionable(axis)) {
            return true;
        }
        const std::int32_t target =
            PiezoCalibration::Target(m_sensorLow[a], m_sensorHigh[a], m_fullRange[a], position);
        // The target goes out as its low and high 16 bits. The last word holds the step code above
        // the settle time: code 2 and 10 ms give 522. A settle time of 256 or more would run into
        // the step code.
        SendPiezoRequest(axis, 3, target & 0xFFFF, target >> 16, m_stepCode[a] * 256 + m_settleMs[a]);
        if (m_linkOk) {
            Sleep(static_cast<std::uint32_t>(m_settleMs[a]));
        }
    } else if (OpenLoopModel() || ClosedLoopModel()) {
        // Maps the range onto 0.5 to 9.5 V: 25 um of a 50 um range gives 5 V. A range of zero
        // gives 0.5 V instead of a division by zero.
        const float volts = m_fullRange[a] > 0.0f ? position / m_fullRange[a] * 9.0f + 0.5f : 0.5f;
        SetPiezoDac(axis, volts);
    } else {
        // Nothing was sent, so the link flag, which may date from an earlier command, is not
        // looked at.
        return true;
    }
    if (!m_linkOk) {
        ShowProbeError(1);
        if (!keepOnLinkFailure) {
            g_piezoPosition[a] = old;
        }
    }
    return true;
}

void CProbeZaB::StepPiezo(int axis, float stepUm)
{
    PlacePiezo(axis, g_piezoPosition[static_cast<std::size_t>(axis - 1)] + stepUm, true);
}

void CProbeZaB::MovePiezoTo(int axis, float positionUm)
{
    PlacePiezo(axis, positionUm, false);
    UpdatePositionDisplay();
}

// Shortens a travel that would leave the range, reports it, and makes the rest in kRampSteps equal
// steps. At 40 um of a 50 um range, a travel of 20 becomes 10 um.
void CProbeZaB::OnPiezoMove(int axis)
{
    if (!UpdateData(true)) {
        return;
    }
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    float total = m_piezoTravel[a];
    const float reached = g_piezoPosition[a] + total;
    if (reached > m_fullRange[a]) {
        total = m_fullRange[a] - g_piezoPosition[a];
        ShowProbeError(3);
    } else if (reached < 0.0f) {
        total = -g_piezoPosition[a];
        ShowProbeError(3);
    }
    const float step = total / kRampSteps;
    if (!ClosedLoopDrive()) {
        for (int k = 0; k < kRampSteps; ++k) {
            StepPiezo(axis, step);
            // StepPiezo keeps the new position and returns nothing, so the flag is the only sign
            // of a lost link.
            if (!m_linkOk) {
                return;
            }
        }
    } else if (!m_piezoCalibrated[a]) {
        ShowProbeError(10 + axis - 1);
    } else if (!RampClosedLoop(axis, step)) {
        return;
    }
    UpdatePositionDisplay();
}

void CProbeZaB::OnPiezoZero(int axis)
{
    g_piezoZero[static_cast<std::size_t>(axis - 1)] = g_piezoPosition[static_cast<std::size_t>(axis - 1)];
    UpdatePositionDisplay();
}

// Readies the piezo for its first move. With the loop on, the calibration of each axis is read and
// the gains are sent before an axis is placed and checked; otherwise the axes are driven straight
// to their noted positions.
void CProbeZaB::PiezoSetUp()
{
    if (ClosedLoopDrive()) {
        DetectPiezoController();
        if (m_linkOk && m_controllerPresent) {
            for (int axis = kX; axis <= kZ; ++axis) {
                ReadPiezoCalibration(axis);
            }
            std::array<int, 3> gains{};
            for (std::size_t a = 0; a < 3; ++a) {
                gains[a] = PiezoCalibration::LoopGainWord(m_piezoGain[a]);
            }
            SendPiezoRequest(kGainsRequest, 3, gains[0], gains[1], gains[2]);
            Sleep(1);
            for (int axis = kX; axis <= kZ; ++axis) {
                // SettleAxis divides by the sensor span and the full range, so an axis lacking
                // either must not reach it.
                if (AxisPositionable(axis) && !SettleAxis(axis)) {
                    if (m_linkOk) {
                        ShowProbeError(13);
                    }
                    return;
                }
            }
            EndPiezoMotion();
        }
    } else if (OpenLoopModel() || ClosedLoopModel()) {
        m_piezoCalibrated = {1, 1, 1};
        for (int axis = kX; axis <= kZ; ++axis) {
            // A step of zero changes no position but puts out the voltage that belongs to it.
            StepPiezo(axis, 0.0f);
        }
    }
    // Axis 0 is no single actuator: in the actuators' protocol it addresses all units.
    SendMotorInstruction(0, ZaberInstruction::kSetMode, 0.0f);
}

// Compares the sensor with a straight line between its end readings. With ends of 1000000 and
// 5000000 and a range of 50 um, 25 um should read 3000000, and up to 200000 either way passes. The
// span may be negative, hence the absolute values.
bool CProbeZaB::SettleAxis(int axis)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    const double low = m_sensorLow[a];
    const double span = m_sensorHigh[a] - m_sensorLow[a];
    for (int attempt = 0; attempt < kSettleAttempts; ++attempt) {
        // Sends the same target again on every attempt.
        StepPiezo(axis, 0.0f);
        Sleep(kSettlePauseMs);
        const std::optional<std::int32_t> reading = m_linkOk ? ReadSensor(axis, 7, 3) : std::nullopt;
        if (!reading) {
            ShowProbeError(1);
            return false;
        }
        const double expected = low + span / m_fullRange[a] * g_piezoPosition[a];
        if (std::fabs(*reading - expected) / std::fabs(span) <= kSettleTolerance) {
            return true;
        }
    }
    return false;
}

void CProbeZaB::SetAnalogOutput(float volts)
{
    // The scale is inverted: 0 V gives 32768, +10 V gives 1 and -10 V gives 65535. Nothing is
    // clamped here, so volts must stay within 10 either way to fit 16 bits.
    m_analogOutputWord = plat::SaturateToInt(32768.0f - volts * 32767.0f / 10.0f);
    const std::int32_t word[] = {m_analogOutputWord};
    SendProbeCommand(kAnalogOut, word);
    Sleep(2);
}

void CProbeZaB::SetCurrentRange(int code)
{
    m_rangeCode = code;
    const std::int32_t word[] = {m_rangeCode};
    SendProbeCommand(kSetRange, word);
    Sleep(2);
}

int CProbeZaB::SetSampleInterval(double seconds)
{
    // Picks the finest of three tick lengths, 3.2, 12.8 or 51.2 us, whose count fits. After the
    // clamp a count stays near 8000 or below, so it never reaches the 16384 or 32768 that marks
    // the tick: 0.05 s gives 3905 + 16384 = 20289.
    const double t = std::clamp(seconds, 0.00007, 0.4);
    if (t < 0.0256) {
        m_intervalCode = plat::SaturateToInt(t * 312500.0 - 1.0) + 32768;
    } else if (t <= 0.10001) {
        m_intervalCode = plat::SaturateToInt(t * 78125.0 - 1.0) + 16384;
    } else {
        m_intervalCode = plat::SaturateToInt(t * 19531.25 - 1.0);
    }
    const std::int32_t words[] = {m_intervalCode, kIntervalWord};
    SendProbeCommand(kSampleInterval, words);
    if (!m_linkOk) {
        ShowProbeError(1);
        return 0;
    }
    // A silent instrument and an answer of 0 look the same to the caller.
    return ReadReplyBytes(1).value_or(0);
}

double CProbeZaB::ReadInputVoltage()
{
    SendProbeCommand(kReadInput);
    if (!m_linkOk) {
        ShowProbeError(1);
        return 0.0;
    }
    // The reading is 24 bits wide with 0 V at 8388608, so 12582912 means 10 V. A missing reply is
    // replaced by the middle value and comes out as 0 V.
    const double reading = ReadReplyBytes(3).value_or(8388608);
    return (reading - 8388608.0) * 20.0 / 8388608.0;
}
