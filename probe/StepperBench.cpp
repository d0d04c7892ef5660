/*
 * Runs the bench panel of a stepper stage with three motors: single moves, homing, position reads
 * and a cycling run, and it dispatches the buttons for the waveform, the DACs and the calibration.
 * A move handler takes the controls in, packs distance, speed and flags into members, and
 * SendCommand sends the words CommandWords picks from them. AwaitStatus then blocks for the
 * answer. m_moving refuses a second action meanwhile, and m_stopRequested ends the wait. The
 * globals g_stageType and g_stagePeriod scale the counts and positions.
 */
#include "probe/StepperBench.h"

#include <cmath>
#include <limits>

#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "probe/PositionerMessages.h"
#include "probe/PositionerState.h"
#include "probe/StepperArithmetic.h"
#include "probe/StepperDriver.h"
#include "res/StepperBenchTemplates.h"

namespace {

namespace sa = StepperArithmetic;

constexpr int kStatusForwardLimit = 1;
constexpr int kStatusReverseLimit = 2;
constexpr int kStatusNoController = 33;
// Longer than the 28000 um the travel box accepts, so a homing run is meant to end at the reverse
// limit and not by its distance.
constexpr float kHomeDistanceUm = 29000.0f;
constexpr double kSmallestMoveUm = 9.999e-10;
constexpr std::uint32_t kCyclePauseMs = 500;
// Below either the driver cannot run the increment in its fine mode.
constexpr float kFineModeFrequency = 20.0f;
constexpr std::int32_t kFineModeIncrement = 20;

// Top speed in um/s, the travel offered by default in um, and the table period in nm.
struct StageType {
    float maxSpeed;
    float pitch;
    double period;
};

StageType StageTypeOf(std::int32_t type)
{
    switch (type) {
    case 1: return {1500.0f, 500.0f, 10000.0};
    case 2: return {650.0f, 500.0f, 10000.0};
    // Serves type 0 and any value other than 1 and 2, so an unexpected type still gets usable
    // limits.
    default: return {3000.0f, 800.0f, 16000.0};
    }
}

}  // namespace

// Travel and speeds start from the global stage type, so a new panel opens with the type chosen
// last. The other starting values come from the variant, which is also kept for its limits.
CStepperBench::CStepperBench(const StepperBenchVariant& variant, const plat::DialogTemplate& dialogTemplate)
    : plat::Dialog(dialogTemplate),
      CPositionerLink(ModelCatalog::kStageModel, PositionerCommands::StepperBench()),
      m_travel(StageTypeOf(g_stageType).pitch),
      m_amplitude(variant.amplitude.value),
      m_dac(variant.dacDefaults),
      m_waveform(variant.waveform),
      m_dacLowReading(variant.dacLowReading.value),
      m_dac78LowReading(variant.dac78LowReading.value),
      m_dacMidReading(variant.dacMidReading.value),
      m_dac78HighReading(variant.dac78HighReading.value),
      m_dac78OffsetReading(variant.dac78OffsetReading.value),
      m_amp1(variant.phaseAmplitude.value),
      m_amp2(variant.phaseAmplitude.value),
      m_dacHighReading(variant.dacHighReading.value),
      m_cycleSpeed(StageTypeOf(g_stageType).maxSpeed),
      m_motorVoltage(variant.motorVoltage),
      m_dacReference(variant.dacReference),
      m_maxSpeed(StageTypeOf(g_stageType).maxSpeed),
      m_variant(variant)
{
}

// ---- Link ----

std::vector<std::int32_t> CStepperBench::CommandWords(int code) const
{
    // The panel counts motors from 0, the controller from 1.
    const std::int32_t axis = m_motor + 1;
    switch (code) {
    case kHome:
    case kSpeedMove: return {axis, m_distanceLo, m_distanceHi, m_speedLo, m_speedHi, m_flags};
    // The speed slot carries the increment word here and has no high half, unlike in a speed move.
    // The order of the words is the command's format and must not change.
    case kIncrementMove:
        return {axis,        m_timerReload, m_prescaler, m_divider & 0xFFFF, m_divider >> 16,
                m_distanceLo, m_distanceHi,  m_speedLo,   m_flags};
    case kReadPosition: return {axis};
    case kWaveformTable: return {m_tableBytes};
    case kReadCalibration:
    case kWriteCalibration: return {m_calibBytes};
    case kSetDacs: return {m_dacWord.begin(), m_dacWord.end()};
    // Codes without a case are sent bare.
    default: return {};
    }
}

void CStepperBench::SendCommand(int code)
{
    SendProbeCommand(static_cast<unsigned>(code), CommandWords(code));
}

void CStepperBench::ShowError(int code)
{
    ShowProbeError(PositionerPanel::StepperBench, code);
}

void CStepperBench::Sleep(std::uint32_t milliseconds)
{
    plat::CurrentClock().Sleep(milliseconds);
}

// The gate in front of each action. It is false when a control's value is not accepted, or with
// error 9 while another action is still under way; the handler must then leave without touching
// the move words.
bool CStepperBench::TakeControlsIn()
{
    if (!UpdateData(true)) {
        return false;
    }
    if (m_moving) {
        ShowError(9);
        return false;
    }
    return true;
}

void CStepperBench::ComposeMoveFlags()
{
    // Packs the four flags into one word: direction is bit 0, and the others follow as 2, 4 and 8.
    // A forward speed move has 1 + 2 + 8 = 11, a reverse one 10. Has to run after the flags are
    // set and before SendCommand.
    m_flags = (m_flagDirection ? 1 : 0) + (m_flagBit1 ? 2 : 0) + (m_flagBit2 ? 4 : 0) + (m_flagBit3 ? 8 : 0);
}

void CStepperBench::SetStepPeriod(float periodSeconds)
{
    // The timing starts from the current members, so a value the driver leaves alone keeps its old
    // setting.
    StepperDriver::StepTiming timing{m_timerReload, m_prescaler, m_divider};
    StepperDriver::SetStepPeriod(periodSeconds, timing);
    m_timerReload = timing.reload;
    m_prescaler = timing.prescaler;
    m_divider = timing.divider;
}

// Splits each count into 16-bit halves: 800000 becomes 13568 and 12. Counts are given without a
// sign, since the direction travels in the flags.
void CStepperBench::SetMoveWords(std::int32_t distanceCount, std::int32_t speedCount)
{
    m_distanceLo = distanceCount & 0xFFFF;
    m_distanceHi = distanceCount >> 16;
    m_speedLo = speedCount & 0xFFFF;
    m_speedHi = speedCount >> 16;
}

// Waits for the answer byte of a move. An empty result means that Stop was pressed or the line was
// lost; only a lost line is reported and clears m_linkOk, and callers tell the two apart by that
// flag.
std::optional<int> CStepperBench::AwaitStatus()
{
    // A move of the bench may creep at one step a second: only Stop and a hung-up line end it early.
    std::int32_t status = 0;
    switch (AwaitByte(std::numeric_limits<std::uint32_t>::max(), status)) {
    case WaitEnd::Byte: return status;
    // Pressing Stop does not halt the controller by itself; the escape written here tells it.
    case WaitEnd::Stopped: WriteEscape(); break;
    case WaitEnd::Silent:
    case WaitEnd::HungUp:
        m_linkOk = 0;
        ShowError(1);
        break;
    }
    return std::nullopt;
}

// ---- Dialog ----

bool CStepperBench::OnInitDialog()
{
    // Set ahead of the base class call so that the radio group opens on the shared stage type.
    m_stageTypeSel = g_stageType;
    plat::Dialog::OnInitDialog();
    return true;
}

void CStepperBench::DoDataExchange(plat::DataExchange& exchange)
{
    const StepperBenchVariant& v = m_variant;
    exchange.Real(kIdcBenchTravel, m_travel, -28000.0f, 28000.0f);
    exchange.Real(kIdcBenchFrequency, m_frequency, 1.0f, 32767.0f);
    exchange.Real(kIdcBenchIncrement, m_increment, 0.001f, 0.255f);
    // The upper limit follows the stage type, so m_maxSpeed must be right before values are
    // exchanged.
    exchange.Real(kIdcBenchSpeed, m_speed, 1.0f, m_maxSpeed);
    exchange.Radio(kIdcBenchControlMode, m_controlMode);
    exchange.Real(kIdcBenchPosition, m_position);
    exchange.Real(kIdcBenchAmplitude, m_amplitude, v.amplitude.minimum, v.amplitude.maximum);
    for (std::size_t k = 0; k < m_dac.size(); ++k) {
        exchange.Real(kIdcBenchDac[k], m_dac[k], 0.0f, 5.0f);
    }
    exchange.Real(kIdcBenchGain[0], m_gain[0], 0.9f, 1.1f);
    for (std::size_t k = 1; k < m_gain.size(); ++k) {
        exchange.Real(kIdcBenchGain[k], m_gain[k]);
    }
    for (std::size_t k = 0; k < m_offset.size(); ++k) {
        exchange.Real(kIdcBenchOffset[k], m_offset[k]);
    }
    exchange.Integer(kIdcBenchWaveform, m_waveform, 0, v.waveformMaximum);
    // The limits come from the variant, so benches with other electronics share this one exchange.
    const auto reading = [&exchange](int id, float& value, const StepperBenchVariant::Reading& range) {
        exchange.Real(id, value, range.minimum, range.maximum);
    };
    reading(kIdcBenchDacLowReading, m_dacLowReading, v.dacLowReading);
    reading(kIdcBenchDac78LowReading, m_dac78LowReading, v.dac78LowReading);
    reading(kIdcBenchDacMidReading, m_dacMidReading, v.dacMidReading);
    reading(kIdcBenchDac78HighReading, m_dac78HighReading, v.dac78HighReading);
    reading(kIdcBenchDac78OffsetReading, m_dac78OffsetReading, v.dac78OffsetReading);
    reading(kIdcBenchAmp1, m_amp1, v.phaseAmplitude);
    reading(kIdcBenchAmp2, m_amp2, v.phaseAmplitude);
    reading(kIdcBenchDacHighReading, m_dacHighReading, v.dacHighReading);
    exchange.Radio(kIdcBenchDacSelect, m_dacSelect);
    exchange.Radio(kIdcBenchDac78Select, m_dac78Select);
    exchange.Real(kIdcBenchCycleSpeed, m_cycleSpeed, 200.0f, m_maxSpeed);
    exchange.Integer(kIdcBenchCycles, m_cycles, 1, 1000);
    exchange.Radio(kIdcBenchStageType[0], m_stageTypeSel);
    exchange.Radio(kIdcBenchMotor, m_motor);
}

bool CStepperBench::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return plat::Dialog::OnCommand(id, notification);
    }
    // The exchange knows the radio group by its first button, but a click carries the id of the
    // button pressed, so all three are compared.
    for (int type = 0; type < 3; ++type) {
        if (id == kIdcBenchStageType[type]) {
            OnStageType(type);
            return true;
        }
    }
    switch (id) {
    case kIdcBenchMove: OnMove(); return true;
    case kIdcBenchHome: OnHome(); return true;
    case kIdcBenchReadPosition: OnReadPosition(); return true;
    case kIdcBenchCycle: OnCycle(); return true;
    case kIdcBenchStop:
    case kIdcBenchStopCycle: OnStop(); return true;
    case kIdcBenchSetDacs: OnSetDacs(); return true;
    case kIdcBenchReadCalibration: OnReadCalibration(); return true;
    case kIdcBenchWriteCalibration: OnWriteCalibration(); return true;
    case kIdcBenchGenerate: OnGenerateWaveform(); return true;
    case kIdcBenchDac78High: OnDac78Point(0); return true;
    case kIdcBenchDac78Low: OnDac78Point(1); return true;
    case kIdcBenchDac78OffsetPoint: OnDac78Point(2); return true;
    case kIdcBenchDac78Operating: OnDac78Point(3); return true;
    case kIdcBenchDac78WriteGain: OnDac78WriteGain(); return true;
    case kIdcBenchDac78WriteOffset: OnDac78WriteOffset(); return true;
    case kIdcBenchDacHigh: OnDacPoint(0); return true;
    case kIdcBenchDacLow: OnDacPoint(1); return true;
    case kIdcBenchDacMid:
    case kIdcBenchDacMidAgain: OnDacPoint(2); return true;
    case kIdcBenchDacWriteGain: OnDacWriteGain(); return true;
    case kIdcBenchDacWriteOffset: OnDacWriteOffset(); return true;
    case kIdcBenchAdjustOffset: OnAdjustOffset(); return true;
    default: return plat::Dialog::OnCommand(id, notification);
    }
}

// ---- Moves ----

void CStepperBench::OnMove()
{
    if (!TakeControlsIn()) {
        return;
    }
    // Stays set until the answer is in, so that another button pressed during the wait is turned
    // away by TakeControlsIn.
    m_moving = 1;
    int code = kSpeedMove;
    m_flagDirection = m_travel >= 0.0f ? 1 : 0;
    m_flagBit1 = 1;
    // Control mode 1 moves a distance at a speed. Otherwise the move is a number of increments at
    // a step frequency.
    if (m_controlMode == 1) {
        SetMoveWords(sa::SearchCount(std::fabs(m_travel), g_stageType), sa::SearchCount(std::fabs(m_speed), g_stageType));
    } else {
        code = kIncrementMove;
        // The frequency box accepts nothing below 1, so the period is at most one second and the
        // division is sound.
        SetStepPeriod(1.0f / m_frequency);
        const std::int32_t increment = StepperDriver::IncrementWord(m_increment, g_stageType);
        SetMoveWords(StepperDriver::IncrementCount(m_travel, m_increment), increment);
        // The increment word travels in the low speed word alone.
        m_speedHi = 0;
        // Bit 1 is dropped when the step frequency is below 20 or the increment word below 20; one
        // of the two is enough.
        if (m_frequency < kFineModeFrequency || increment < kFineModeIncrement) {
            m_flagBit1 = 0;
        }
    }
    m_flagBit2 = 0;
    m_flagBit3 = 1;
    ComposeMoveFlags();
    // A request left over from an earlier Stop would end the new wait at once.
    m_stopRequested = 0;
    SendCommand(code);
    if (!m_linkOk) {
        ShowError(1);
    } else if (const std::optional<int> status = AwaitStatus()) {
        // Other status values count as a finished move and show nothing.
        if (*status == kStatusForwardLimit || *status == kStatusReverseLimit) {
            ShowLimitMessage(*status);
        } else if (*status == kStatusNoController) {
            ShowError(14);
        }
    }
    m_moving = 0;
    plat::Ui().Beep(plat::BeepKind::Default);
}

void CStepperBench::OnHome()
{
    if (!TakeControlsIn()) {
        return;
    }
    m_moving = 1;
    // Homes at the top speed of the stage type. On type 0 this is about 29000000 counts of
    // distance at about 3000000 a second, and type 2 doubles its counts.
    SetMoveWords(sa::SearchCount(kHomeDistanceUm, g_stageType), sa::SearchCount(m_maxSpeed, g_stageType));
    m_flagDirection = 0;
    m_flagBit1 = 1;
    m_flagBit2 = 0;
    m_flagBit3 = 1;
    ComposeMoveFlags();
    m_stopRequested = 0;
    SendCommand(kHome);
    if (!m_linkOk) {
        // The reverse limit is the expected end and gets its own message. An empty result compares
        // unequal, so a stopped or failed homing does not claim it.
        ShowError(1);
    } else if (const std::optional<int> status = AwaitStatus(); status == kStatusReverseLimit) {
        ShowLimitMessage(3);
    }
    m_moving = 0;
    plat::Ui().Beep(plat::BeepKind::Default);
}

void CStepperBench::OnReadPosition()
{
    if (!TakeControlsIn()) {
        return;
    }
    SendCommand(kReadPosition);
    if (!m_linkOk) {
        ShowError(1);
        return;
    }
    const double address = m_link.ReadLE16();
    // Noted between the two reads so that a timeout of either one is caught.
    const bool addressCame = !m_link.m_timedOut;
    const double count = m_link.ReadLE16();
    if (!addressCame || m_link.m_timedOut) {
        ShowError(1);
        return;
    }
    if (address == sa::kNoPosition) {
        ShowError(2);
        return;
    }
    // Works as StepperArithmetic::PositionUm does, but keeps the parts for the message. Address
    // 33768 and count 2 at a 16000 nm period give a point of 500 and (32000 + 500) / 1000 = 32.5
    // um. Counts above 32767 are negative: 65535 is -1.
    const double point = (address - 32768.0) / 2.0;
    const double periods = count > 32767.0 ? count - 65536.0 : count;
    double position = (periods * g_stagePeriod + point) / 1000.0;
    if (g_stageType == 2) {
        position /= 2.0;
    }
    plat::ShowMessage("Info",
                      plat::Format("address = %.0f,  (address-starting address) / 2 = %.0f,  number of period "
                                   "(16000nm) = %.0f  Position (um) = %.3f ",
                                   address, point, periods, position),
                      plat::MessageIcon::Warning);
}

void CStepperBench::OnStageType(int type)
{
    const StageType stage = StageTypeOf(type);
    m_stageTypeSel = type;
    // The type and its period change together, because counts and positions anywhere are scaled by
    // them. Travel and cycle speed are replaced by the defaults of the new type, and the boxes are
    // then refilled from the members.
    g_stageType = type;
    m_maxSpeed = stage.maxSpeed;
    m_cycleSpeed = stage.maxSpeed;
    m_travel = stage.pitch;
    g_stagePeriod = stage.period;
    UpdateData(false);
}

void CStepperBench::OnStop()
{
    // Only raises the flag. The wait in AwaitStatus ends on it, and CycleLeg tests it after each
    // axis.
    m_stopRequested = 1;
}

void CStepperBench::OnCycle()
{
    if (!TakeControlsIn()) {
        return;
    }
    m_stopRequested = 0;
    m_cycleOk = 1;
    // Set before the question is asked, so that no other action can start while the box is open;
    // Cancel releases it again.
    m_moving = 1;
    if (plat::ShowMessage("Warning",
                          "Stepper motor will cycle. Please make sure there are no electrodes and tip on the "
                          "cell/sample holder.",
                          plat::MessageIcon::Question, plat::MessageButtons::OkCancel) != plat::MessageResult::Ok) {
        m_moving = 0;
        return;
    }
    // Legs of -50000 and +48000 um, then of -46000 and +46000 um in turn; m_cycles counts legs.
    for (int leg = 0, left = m_cycles; left > 0; ++leg, --left) {
        // With m_cycles at 4 the legs are -50000, +48000, -46000 and +46000 um. The sign of the
        // distance becomes the direction flag.
        const double distance = leg == 0 ? -50000.0 : leg == 1 ? 48000.0 : leg % 2 == 0 ? -46000.0 : 46000.0;
        // A leg that ends early ends the run, and the closing message appears in either case.
        if (!CycleLeg(distance, leg == 0)) {
            break;
        }
    }
    plat::ShowMessage("Info", "Cycle ends.", plat::MessageIcon::Warning);
    m_moving = 0;
}

bool CStepperBench::CycleLeg(double distanceUm, bool firstLeg)
{
    // The axes run one after another, each waiting for its answer before the next starts.
    for (int axis = 0; axis < 3; ++axis) {
        CycleMove(axis, distanceUm);
        // Link and controller are tested after the very first move, so that a bench without a
        // controller does not go on to the other axes.
        if (firstLeg && axis == 0 && (!m_linkOk || !m_cycleOk)) {
            return false;
        }
        if (m_stopRequested) {
            return false;
        }
        if (firstLeg) {
            Sleep(kCyclePauseMs);
        }
    }
    return true;
}

void CStepperBench::CycleMove(int axis, double distanceUm)
{
    if (std::fabs(distanceUm) < kSmallestMoveUm) {
        return;
    }
    // CommandWords takes the axis from m_motor, so the cycle overwrites the motor chosen on the
    // panel.
    m_motor = axis;
    const std::int32_t speedCount = sa::MoveSpeedCount(m_cycleSpeed, g_stageType);
    const std::int32_t distanceCount = sa::MoveDistanceCount(distanceUm, g_stageType);
    // At about 3000000 counts a second the step is 128 counts, far below the tens of millions in a
    // leg, so this skips only very short moves.
    if (sa::StepLongerThanMove(speedCount, distanceCount)) {
        return;
    }
    SetMoveWords(distanceCount, speedCount);
    m_flagDirection = distanceUm >= 0.0 ? 1 : 0;
    m_flagBit1 = 1;
    m_flagBit2 = 0;
    m_flagBit3 = 1;
    ComposeMoveFlags();
    SendCommand(kSpeedMove);
    if (!m_linkOk) {
        ShowError(1);
        return;
    }
    const std::optional<int> status = AwaitStatus();
    // Only the answer 33 clears the flag. An empty result leaves it at 1, because m_linkOk or
    // m_stopRequested already tells the caller why the wait ended.
    m_cycleOk = status && *status == kStatusNoController ? 0 : 1;
}
