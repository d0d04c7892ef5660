// Calibration of the actuator panel's piezo axes against a contact the instrument detects during a
// stepped approach of the actuator, and the FLASH records of the closed-loop controller; the
// ".pz" calibration files are the piezo side's (PiezoSide.cpp), this panel only notes which way
// the file goes.
#include <cmath>

#include "platform/UiServices.h"
#include "probe/PositionerState.h"
#include "probe/ProbeZaB.h"
#include "probe/ZaberInstruction.h"

namespace {

using namespace ZaberInstruction;

constexpr int kSearchEnd = 1;
constexpr int kSearchArm = 2;
constexpr int kSensorRequestBase = 7;    // 7, 8, 9: three bytes
// At the coarse step of 1 um this allows up to 5000 um of approach, at the fine step of 0.1 um up
// to 500 um.
constexpr int kApproachSteps = 5000;
constexpr int kApproachWhole = 1;
constexpr int kApproachSilent = 2;
constexpr int kContactSetMode = 768;
// Steps of each drive ramp of a calibration. Named apart from the piezo side's kRampSteps (the 20
// of a move), which the panel's members would find first.
constexpr int kCalibrationRampSteps = 500;

// Per axis: retract, approach steps, back and forward, final move, sign of the range.
struct CalibrationAxis {
    float retractUm;
    float coarseStepUm;
    float fineStepUm;
    float backUm;
    float forwardUm;
    float finalUm;
    // Z approaches in negative steps, so its range comes out negative until the sign turns it:
    // contacts at 12000 and then 11950 um give -1 * -50 = 50 um.
    float rangeSign;
};
// The signs of a row belong together: retract, back and final lead away from the contact, the
// steps and the forward move towards it. Z is the mirror image of X and Y.
constexpr CalibrationAxis kAxes[] = {
    {-300.0f, 1.0f, 0.1f, -250.0f, 100.0f, -200.0f, 1.0f},
    {-300.0f, 1.0f, 0.1f, -250.0f, 100.0f, -200.0f, 1.0f},
    {300.0f, -1.0f, -0.1f, 250.0f, -100.0f, 200.0f, -1.0f},
};

}  // namespace

// The step count goes out ahead of the three packed words of one relative move. Callers only ask
// whether a value came back: silence and kApproachWhole are reported here and give none, while
// other answers are returned as they are.
std::optional<int> CProbeZaB::Approach(int axis, float stepUm)
{
    m_approachCount = kApproachSteps;
    m_zaberCommand = kMoveRelative;
    m_instructionValue = stepUm;
    m_instruction = {axis, kMoveRelative, 0, 0, 0, 0};
    BuildInstruction();
    const std::array<std::int32_t, 3> instruction = InstructionWords();
    const std::int32_t words[] = {m_approachCount, instruction[0], instruction[1], instruction[2]};
    SendProbeCommand(kRelayApproach, words);
    if (!m_linkOk) {
        ShowProbeError(1);
        return std::nullopt;
    }
    const std::int32_t result = m_link.ReadByteTimed(kApproachResultMs);
    if (m_link.m_timedOut || result == kApproachSilent) {
        MotorSilent();
        return std::nullopt;
    }
    if (result == kApproachWhole) {
        ShowProbeError(8);
        return std::nullopt;
    }
    return result;
}

// EndCalibration runs however far CalibrateAgainstContact got, so its early returns need no
// clean-up of their own. An unanswered retract returns before there is anything to undo.
void CProbeZaB::OnPiezoCalibrate(int axis)
{
    SendMotorInstruction(axis, kMoveRelative, kAxes[axis - 1].retractUm);
    if (!Answered()) {
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    CalibrateAgainstContact(axis);
    EndCalibration(axis);
}

// The full range is measured with the actuator as the ruler: the contact is found once with the
// piezo at its high drive and once at its low drive, and the difference of the two actuator
// positions is the travel of the piezo.
void CProbeZaB::CalibrateAgainstContact(int axis)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    const CalibrationAxis& steps = kAxes[a];
    DrivePiezo(axis, kHighDriveVolts);
    SetAnalogOutput(10.0f);
    SetCurrentRange(0);
    SendProbeCommand(kSearchArm);
    Sleep(100);
    SendMotorInstruction(axis, kSetMode, static_cast<float>(kContactSetMode));
    Sleep(100);
    if (!Approach(axis, steps.coarseStepUm)) {
        return;
    }
    Sleep(100);
    // From a coarse contact at C, X goes to C - 250 and then to C - 150 um, so the fine approach
    // starts 150 um short and well within its 500 um.
    SendMotorInstruction(axis, kMoveRelative, steps.backUm);
    SendMotorInstruction(axis, kMoveRelative, steps.forwardUm);
    Sleep(100);
    if (!Approach(axis, steps.fineStepUm)) {
        return;
    }
    SendMotorInstruction(axis, kReturnPosition, 0.0f);
    if (!Answered()) {
        return;
    }
    // Kept aside because the second position request overwrites m_replyPosition.
    const float first = m_replyPosition;
    std::optional<std::int32_t> high;
    // The high reading has to be taken before the ramp, while the piezo still stands at its high
    // drive.
    if (ClosedLoopModel()) {
        high = ReadSensor(axis, kSensorRequestBase, 3);
        Sleep(2);
    }
    // Steps of 9 V / 500 = 0.018 V, 5 ms apart, spread the change over at least 2.5 s. The last
    // one stops 0.018 V short, and the call after the loop sets the end value exactly.
    for (int i = 0; i < kCalibrationRampSteps; ++i) {
        DrivePiezo(axis, kHighDriveVolts - 9.0f / kCalibrationRampSteps * static_cast<float>(i));
        Sleep(5);
    }
    DrivePiezo(axis, kLowDriveVolts);
    Sleep(100);
    if (!Approach(axis, steps.fineStepUm)) {
        return;
    }
    SendMotorInstruction(axis, kReturnPosition, 0.0f);
    if (!Answered()) {
        return;
    }
    m_fullRange[a] = steps.rangeSign * (m_replyPosition - first);
    const std::int32_t rangeWord = PiezoCalibration::RangeWord(m_fullRange[a]);
    m_calibrationRecord[a].SetRangeWord(rangeWord);
    // The range is in memory by now. The sensor readings and the FLASH record follow for
    // closed-loop models only, and for Z only with the loop switched on.
    if (!ClosedLoopModel() || (axis == kZ && !m_closedLoop)) {
        return;
    }
    const std::optional<std::int32_t> low = ReadSensor(axis, kSensorRequestBase, 3);
    // The dereferences of low and high below depend on this call refusing a missing reading.
    if (!TakeCalibrationReadings(axis, high, low)) {
        return;
    }
    if (!WriteFlashRecord(axis, PiezoRecord::Make(*low, *high, rangeWord))) {
        return;
    }
    m_piezoCalibrated[a] = 1;
    if (std::fabs(m_sensorHigh[a] - m_sensorLow[a]) < kUsableSpan) {
        ShowProbeError(21);
    }
}

void CProbeZaB::EndCalibration(int axis)
{
    SetAnalogOutput(0.0f);
    SetCurrentRange(0);
    SendProbeCommand(kSearchEnd);
    Sleep(100);
    // Backs off from the contact first; the drive is then put at its low end, where an approach
    // that failed early has not yet brought it.
    SendMotorInstruction(axis, kMoveRelative, kAxes[axis - 1].finalUm);
    DrivePiezo(axis, kLowDriveVolts);
    SendMotorInstruction(axis, kSetMode, 0.0f);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
    plat::Ui().Beep(plat::BeepKind::Default);
}

// Calibrates without a contact and without moving the actuator: the piezo is ramped to both ends,
// the sensor is read at each, and the range is taken as kServiceFullRangeUm instead of being
// measured.
CProbeZaB::DummyOutcome CProbeZaB::DummyCalibrateAxis(int axis)
{
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    for (int i = 0; i < kCalibrationRampSteps; ++i) {
        SetPiezoVoltage(axis, 9.0f / kCalibrationRampSteps * static_cast<float>(i) + kLowDriveVolts);
        Sleep(5);
    }
    SetPiezoVoltage(axis, kHighDriveVolts);
    Sleep(1000);
    const std::optional<std::int32_t> high = ReadSensor(axis, kSensorRequestBase, 3);
    Sleep(2);
    for (int i = 0; i < kCalibrationRampSteps; ++i) {
        SetPiezoVoltage(axis, kHighDriveVolts - 9.0f / kCalibrationRampSteps * static_cast<float>(i));
        Sleep(5);
    }
    SetPiezoVoltage(axis, kLowDriveVolts);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    Sleep(1000);
    m_fullRange[a] = kServiceFullRangeUm;
    const std::optional<std::int32_t> low = ReadSensor(axis, kSensorRequestBase, 3);
    if (!TakeCalibrationReadings(axis, high, low)) {
        return DummyOutcome::NotWritten;
    }
    // Tested before the record is made, so a span that is too small leaves the FLASH untouched.
    // The errors are 22, 23 and 24 for X, Y and Z.
    if (std::fabs(m_sensorHigh[a] - m_sensorLow[a]) < kUsableSpan) {
        ShowProbeError(22 + axis - 1);
        return DummyOutcome::SpanTooSmall;
    }
    const PiezoRecord record = PiezoRecord::Make(*low, *high, PiezoCalibration::RangeWord(kServiceFullRangeUm));
    if (!WriteFlashRecord(axis, record)) {
        return DummyOutcome::NotWritten;
    }
    m_piezoCalibrated[static_cast<std::size_t>(axis - 1)] = 1;
    return DummyOutcome::Written;
}

void CProbeZaB::OnDummyCalibrate()
{
    // Each axis must be written before the next one is tried. A small span ends the run at once,
    // with that axis already ramped down; a failed write still drives the axes to their low end.
    for (int axis = kX; axis <= kZ; ++axis) {
        const DummyOutcome outcome = DummyCalibrateAxis(axis);
        if (outcome == DummyOutcome::SpanTooSmall) {
            return;
        }
        if (outcome == DummyOutcome::NotWritten) {
            break;
        }
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    DriveAllToLowEnd();
}

// ---- Files ----

void CProbeZaB::OnSaveCalibration()
{
    m_fileLoading = 0;
    CPiezoSide::OnSaveCalibration();
}

void CProbeZaB::OnLoadCalibration()
{
    m_fileLoading = 1;
    CPiezoSide::OnLoadCalibration();
}
