// Calibration of the piezo axes of the stepper-and-piezo panel against the stepper stage and a
// boundary the instrument detects, and the FLASH record write; the ".pz" calibration files are
// the piezo side's (PiezoSide.cpp).
#include <cmath>

#include "platform/Clock.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "probe/PositionerState.h"
#include "probe/ProbeWiC.h"
#include "probe/StepperArithmetic.h"

namespace {

constexpr int kSetRange = 0;
constexpr int kSearchEnd = 1;
constexpr int kSearchArm = 2;
constexpr int kAnalogOut = 4;
constexpr int kBoundarySearch = 79;
constexpr int kSearchForwardFlags = 15;
constexpr int kSearchWholeDistance = 1;
constexpr int kSearchMotorSilent = 2;
constexpr std::uint32_t kSearchStatusMs = 60000;
// "No response for 60 seconds."
constexpr int kCodeSearchSilent = 15;

struct Search {
    float speedUm;
    float distanceUm;
};
constexpr Search kFirstSearch{100.0f, 5000.0f};
constexpr Search kNearSearch{20.0f, 200.0f};

}  // namespace

void CProbeWiC::SetAnalogOutput(float volts)
{
    // Maps volts to an offset word: 0 V gives 32768, 10 V gives 65535, and the 3 V used for
    // calibration gives 42598.
    m_analogWord = plat::SaturateToInt(volts * 32767.0f / 10.0f + 32768.0f);
    SendCommand(kAnalogOut);
    Sleep(2);
}

void CProbeWiC::SetCurrentRange(int code)
{
    m_rangeWord = code;
    SendCommand(kSetRange);
    Sleep(18);
}

// The speed and distance are turned into counts for the current stage type, sent with code 79, and
// the method then blocks until a status byte, Stop or a timeout ends the wait.
std::optional<int> CProbeWiC::RunBoundarySearch(int axis, float speedUm, float distanceUm)
{
    m_commandAxis = axis;
    const std::int32_t speedCount = StepperArithmetic::SearchCount(speedUm, g_stageType);
    const std::int32_t distanceCount = StepperArithmetic::SearchCount(distanceUm, g_stageType);
    // Each count travels as its low 16 bits followed by the rest: 70000 goes out as 4464 and 1.
    m_moveWords = {distanceCount & 0xFFFF, distanceCount >> 16, speedCount & 0xFFFF, speedCount >> 16,
                   kSearchForwardFlags};
    SendCommand(kBoundarySearch);
    if (!m_linkOk) {
        ShowProbeError(1);
        return std::nullopt;
    }
    std::int32_t status = 0;
    const WaitEnd end = AwaitByte(kSearchStatusMs, status);
    if (end == WaitEnd::Byte) {
        return status;
    }
    if (end == WaitEnd::Stopped) {
        // Stop interrupts the search at an unknown point, so the stored position is given up. The
        // stop flag is cleared so that it does not end the next wait as well.
        WriteEscape();
        LosePosition();
        m_stopRequested = 0;
    } else {
        ReportLostStatus(end, kCodeSearchSilent);
    }
    return std::nullopt;
}

bool CProbeWiC::BoundaryReached(std::optional<int> status, int missCode)
{
    // No status means that RunBoundarySearch has already reported the cause, or that the user
    // pressed Stop, so no message is shown here.
    if (!status) {
        return false;
    }
    if (*status == kSearchWholeDistance) {
        ShowProbeError(missCode);
        return false;
    }
    if (*status == kSearchMotorSilent) {
        ShowProbeError(4);
        return false;
    }
    // Any status other than 1 or 2 counts as having reached the boundary.
    return true;
}

void CProbeWiC::RampPiezo(int axis, float fromVolts, float toVolts, int steps)
{
    for (int i = 0; i < steps; ++i) {
        // The loop starts at fromVolts and ends one step short of toVolts; the call after it sends
        // the exact end value, free of rounding. From 0 V to 10 V in 20 steps the outputs are 0.5
        // V apart. Each step waits 5 ms here and 5 ms in SetPiezoVoltage, so 500 steps take at
        // least 5 s.
        SetPiezoVoltage(axis, fromVolts + (toVolts - fromVolts) / static_cast<float>(steps) * static_cast<float>(i));
        Sleep(5);
    }
    SetPiezoVoltage(axis, toVolts);
}

void CProbeWiC::OnPiezoCalibrate(int axis)
{
    if (RefusedWhileMoving()) {
        return;
    }
    // Busy from the start to the end: every wait pumps messages so that Stop can end the
    // calibration, and the busy state keeps every other frame out.
    m_moving = 1;
    // Both ways out restore this pair, because m_speed is overwritten here and again in
    // CalibrateAgainstBoundary.
    const std::int32_t savedMaxSpeed = m_useMaxSpeed;
    const float savedSpeed = m_speed;
    Sleep(25);
    m_speed = m_maxSpeed;
    // Backs the stage off by 300 so that the forward search starts clear of the boundary. If the
    // move fails or the position is not valid, nothing has been switched yet and EndCalibration is
    // not needed.
    const bool backedOff = MoveStage(axis, -300.0);
    if (!backedOff || !m_linkOk || !m_positionValid) {
        m_useMaxSpeed = savedMaxSpeed;
        m_speed = savedSpeed;
        m_moving = 0;
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    CalibrateAgainstBoundary(axis);
    // Runs whatever the outcome above, since a missed boundary returns early with the analog
    // output, the current range and the search still set up.
    EndCalibration(axis);
    m_useMaxSpeed = savedMaxSpeed;
    m_speed = savedSpeed;
    m_moving = 0;
}

// Measures the piezo's travel with the stepper as the ruler. The stepper finds the boundary once
// with the piezo at its high drive and once at its low drive; the extra distance it needs the
// second time is the full range. Stops at 1000 and 1085 give 85. The sensor is read at both ends
// to tie its counts to that range.
void CProbeWiC::CalibrateAgainstBoundary(int axis)
{
    const int a = axis - 1;
    RampPiezo(axis, kLowDriveVolts, kHighDriveVolts, 20);
    SetAnalogOutput(3.0f);
    SetCurrentRange(4);
    SendCommand(kSearchArm);
    Sleep(100);

    Sleep(25);
    // This fast, long search just locates the boundary. The stage then backs off 100 and the slow,
    // short search gives the stop that is measured.
    if (!BoundaryReached(RunBoundarySearch(axis, kFirstSearch.speedUm, kFirstSearch.distanceUm), 8)) {
        return;
    }
    Sleep(50);
    m_speed = 100.0f;
    if (!MoveStage(axis, -100.0)) {
        return;
    }
    Sleep(25);
    if (!BoundaryReached(RunBoundarySearch(axis, kNearSearch.speedUm, kNearSearch.distanceUm), 16)) {
        return;
    }
    Sleep(20);
    ReadStagePosition(axis);
    // Kept in a local because the second ReadStagePosition overwrites m_lastPosition.
    const double first = m_lastPosition;
    const std::optional<std::int32_t> high = ReadSensor3(axis);
    if (!m_linkOk || !high) {
        ShowProbeError(1);
        return;
    }
    m_sensorHigh[a] = static_cast<float>(*high);
    Sleep(2);
    // Lowering the drive draws the piezo away from the boundary, which leaves a gap for the next
    // search to measure.
    RampPiezo(axis, kHighDriveVolts, kLowDriveVolts, 500);
    Sleep(10);

    if (!BoundaryReached(RunBoundarySearch(axis, kNearSearch.speedUm, kNearSearch.distanceUm), 17)) {
        return;
    }
    Sleep(20);
    ReadStagePosition(axis);
    m_fullRange[a] = static_cast<float>(m_lastPosition - first);
    const std::int32_t rangeWord = PiezoCalibration::RangeWord(m_fullRange[a]);
    const std::optional<std::int32_t> low = ReadSensor3(axis);
    if (!low) {
        ShowProbeError(1);
        return;
    }
    m_sensorLow[a] = static_cast<float>(*low);
    Sleep(2);
    m_piezoGain[a] = PiezoCalibration::Gain(m_sensorLow[a], m_sensorHigh[a]);
    if (WriteFlashRecord(axis, PiezoRecord::Make(*low, *high, rangeWord))) {
        // The flag changes only when the FLASH write succeeds, so a failed write leaves the axis
        // with its earlier state.
        m_piezoCalibrated[a] = PiezoCalibration::SpanUsable(m_sensorLow[a], m_sensorHigh[a]) ? 1 : 0;
        if (std::fabs(m_sensorHigh[a] - m_sensorLow[a]) < kUsableSpan) {
            ShowProbeError(21);
        }
    }
}

// Undoes the set-up of CalibrateAgainstBoundary: output to 0 V, range code 3 and the search ended.
// The stage then moves back 200 before the piezo returns to its low drive.
void CProbeWiC::EndCalibration(int axis)
{
    Sleep(20);
    SetAnalogOutput(0.0f);
    SetCurrentRange(3);
    SendCommand(kSearchEnd);
    Sleep(100);
    MoveStage(axis, -200.0);
    SetPiezoVoltage(axis, kLowDriveVolts);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}

// Calibrates without a boundary: it takes kServiceFullRangeUm as the full range and reads the
// sensor after a slow ramp to each end. Axis 0 calls this method for each axis, with 5 s between
// them.
void CProbeWiC::OnDummyCalibrate(int axis)
{
    if (axis == 0) {
        for (int each = kX; each <= kZ; ++each) {
            if (each > kX) {
                Sleep(5000);
            }
            OnDummyCalibrate(each);
        }
        return;
    }
    const int a = axis - 1;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    SetPiezoVoltage(axis, kLowDriveVolts);
    Sleep(5000);
    RampPiezo(axis, kLowDriveVolts, kHighDriveVolts, 500);
    Sleep(1000);
    const std::optional<std::int32_t> high = ReadSensor3(axis);
    Sleep(2);
    RampPiezo(axis, kHighDriveVolts, kLowDriveVolts, 500);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    Sleep(1000);
    m_fullRange[a] = kServiceFullRangeUm;
    const std::optional<std::int32_t> low = ReadSensor3(axis);
    // Both readings are dereferenced below, so this check must return false when either one is
    // missing.
    if (!TakeCalibrationReadings(axis, high, low)) {
        return;
    }
    // The span is judged before the FLASH write, so a narrow one leaves the stored record as it
    // was. The codes are 22 for X, 23 for Y and 24 for Z.
    if (std::fabs(m_sensorHigh[a] - m_sensorLow[a]) < kUsableSpan) {
        ShowProbeError(22 + a);
        return;
    }
    if (WriteFlashRecord(axis, PiezoRecord::Make(*low, *high, PiezoCalibration::RangeWord(kServiceFullRangeUm)))) {
        m_piezoCalibrated[a] = 1;
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    SetPiezoVoltage(axis, kLowDriveVolts);
    // The piezo is back at its low drive, which is the start of its range, so the position and its
    // zero both restart at 0.
    g_piezoZero[a] = 0.0f;
    g_piezoPosition[a] = 0.0f;
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}
