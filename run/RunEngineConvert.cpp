// Physical values to instrument words, and the short commands every loop and the run sequence
// send: potentials, increments, rotator, ranges, filters, cell, purge, stir, drop and trigger.

#include <algorithm>

#include "app/DebugTrace.h"
#include "app/DocGlobals.h"
#include "app/SettingsGlobals.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"

namespace {

constexpr float kUnipolarVoltsPerLsb = 0.0000762939453125f;  // 5 V over 65536 codes
// The code for zero volts at zero offset. With unity gain and 5 V over 65536 codes, the range runs
// from about -1.75 V to +3.25 V.
constexpr double kUnipolarCentre = 22937.0;
constexpr double kMaxCode = 65535.0;
constexpr double kTimeBase = 20000000.0;  // the step timer counts a 20 MHz clock
constexpr float kPrescaler = 12.0f;
constexpr std::int32_t kTriggerTextX = 100;
constexpr std::size_t kE1Dac = 0;
constexpr std::size_t kE2Dac = 1;
constexpr std::size_t kRotatorDac = 2;

// A code held in single precision, clamped to the converter and truncated.
std::int32_t ClampCode(double value)
{
    float code = static_cast<float>(value);
    if (code > kMaxCode) {
        code = static_cast<float>(kMaxCode);
    }
    if (code < 0.0f) {
        code = 0.0f;
    }
    return plat::SaturateToInt(code);
}

// Integer part of a non-negative count that may exceed 32 bits; NaN and negatives give 0.
std::uint64_t TruncateCount(double value)
{
    if (!(value > 0.0)) {
        return 0;
    }
    // Converting a double too large for the integer type is undefined in C++, so the value is
    // capped first.
    constexpr double kLimit = 9.0e18;
    return static_cast<std::uint64_t>(std::min(value, kLimit));
}

// A/V of the ranges 2..8, which need no correction; any other index reads as 1e-6 A/V.
float DecadeRange(std::int32_t index)
{
    constexpr float kRanges[] = {1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f, 1e-10f};
    return index >= 2 && index <= 8 ? kRanges[index - 2] : 1e-6f;
}

}  // namespace

// Code 32768 stands for zero volts and positive volts raise the code. With 0.1 mV per code, unity
// gain and no offset, 1 V gives 42768. The added 0.1 keeps a quotient just short of a whole number
// from being truncated to the code below.
std::int32_t CRunEngine::BipolarCode(float volts, std::size_t dac)
{
    const double lsb = m_word.F(RunSlot::kDacVoltsPerLsb);
    const double gain = g_dacGain.at(dac);
    const double offset = g_dacOffset.at(dac);
    const double x = -static_cast<double>(volts);
    return ClampCode(32768.0 - ((x - offset) / lsb / gain) + 0.1);
}

// The code goes into its slot before command 3 is sent, and the pause follows; the other setters
// here keep the same order.
void CRunEngine::SetE1(float volts)
{
    m_word.SetI(RunSlot::kE1Code, BipolarCode(volts, kE1Dac));
    SendCommand(3);
    SleepMs(2.0f);
}

void CRunEngine::SetE2(float volts)
{
    m_word.SetI(RunSlot::kE2Code, BipolarCode(volts, kE2Dac));
    SendCommand(4);
    SleepMs(2.0f);
}

void CRunEngine::SetPotentials(float e1, float e2)
{
    SetE1(e1);
    SetE2(e2);
}

// Returns the first converter's code without storing or sending it.
std::int32_t CRunEngine::PotentialCode(float volts)
{
    return BipolarCode(volts, kE1Dac);
}

// Reads the volts-per-code slot as it stands, so the unipolar value must already be there, for
// example from PotentialCodeUnipolar or SetIncrementUnipolar. At that scale 1 V is 13107.2 codes
// above the centre and gives 36044.
void CRunEngine::SetE1Unipolar(float volts)
{
    const double lsb = m_word.F(RunSlot::kDacVoltsPerLsb);
    const double code = (volts - static_cast<double>(g_dacOffset[kE1Dac])) / lsb / g_dacGain[kE1Dac] + kUnipolarCentre;
    m_word.SetI(RunSlot::kE1Code, ClampCode(code));
    SendCommand(3);
    SleepMs(2.0f);
}

std::int32_t CRunEngine::PotentialCodeUnipolar(float volts)
{
    // This lasts beyond the call: later bipolar codes and increments also use the unipolar scale
    // until the slot is written again.
    m_word.SetF(RunSlot::kDacVoltsPerLsb, kUnipolarVoltsPerLsb);
    const double lsb = kUnipolarVoltsPerLsb;
    return ClampCode((volts - static_cast<double>(g_dacOffset[kE1Dac])) / lsb / g_dacGain[kE1Dac] + kUnipolarCentre);
}

std::uint32_t CRunEngine::IncrementCode(float step)
{
    // A signed step as 16.16 fixed point of DAC codes, negative steps in two's complement.
    const double lsb = m_word.F(RunSlot::kDacVoltsPerLsb);
    const double gain = g_dacGain[kE1Dac];
    const double x = -static_cast<double>(step);
    // One and a half codes up gives 98304, one code down gives 4294901760 (0xFFFF0000). A zero
    // step takes the second branch and yields 2^32, which the mask below turns back into 0.
    const double b = x < 0.0 ? -x / lsb / gain * 65536.0 : 4294967296.0 - x / lsb / gain * 65536.0;
    return static_cast<std::uint32_t>(TruncateCount(static_cast<float>(b)) & 0xFFFFFFFFu);
}

// Stores the two halves without sending a command. A step of 1.5 codes becomes 1 in the high word
// and 32768 in the low word.
void CRunEngine::SetIncrement(float step)
{
    const std::uint32_t code = IncrementCode(step);
    m_word.SetI(RunSlot::kIncrementHigh, static_cast<std::int32_t>(code >> 16));
    m_word.SetI(RunSlot::kIncrementLow, static_cast<std::int32_t>(code & 0xFFFFu));
}

// The scale must be switched first because IncrementCode reads it from the slot.
void CRunEngine::SetIncrementUnipolar(float step)
{
    m_word.SetF(RunSlot::kDacVoltsPerLsb, kUnipolarVoltsPerLsb);
    SetIncrement(step);
}

// Same encoding as SetIncrement, but kept in a separate pair of slots so that both increments can
// be held at once.
void CRunEngine::SetSecondIncrement(float step)
{
    const std::uint32_t code = IncrementCode(step);
    m_word.SetI(RunSlot::kCodeHigh, static_cast<std::int32_t>(code >> 16));
    m_word.SetI(RunSlot::kCodeLow, static_cast<std::int32_t>(code & 0xFFFFu));
}

// Uses gain without an offset; a negative voltage is clamped to code 0.
void CRunEngine::SetRotatorVoltage(float volts)
{
    const double lsb = m_word.F(RunSlot::kDacVoltsPerLsb);
    m_word.SetI(RunSlot::kRotatorCode, ClampCode(volts / lsb / g_dacGain[kRotatorDac] + 0.1));
    SendCommand(8);
    SleepMs(2.0f);
}

// A rate of 1500 rpm sends 1.5 V. The flag tells RotatorOff that there is something to switch off.
void CRunEngine::RotatorOn()
{
    // 1 V per 1000 rpm.
    SetRotatorVoltage(m_rdeRate / 1000.0f);
    g_rotatorOn = 1;
}

// Does nothing unless RotatorOn has set the flag, so callers may use it before any run. Code 0 is
// written directly, without the gain or rounding term.
void CRunEngine::RotatorOff()
{
    if (g_rotatorOn == 0) {
        return;
    }
    m_word.SetI(RunSlot::kRotatorCode, 0);
    SendCommand(8);
    SleepMs(2.0f);
    g_rotatorOn = 0;
}

void CRunEngine::SetModeWord(std::int32_t code)
{
    m_word.SetI(RunSlot::kModeWord, code);
    SendCommand(0);
    SleepMs(1.0f);
}

void CRunEngine::SetRange2Word(std::int32_t code)
{
    m_word.SetI(RunSlot::kRange2Word, code);
    SendCommand(5);
    SleepMs(1.0f);
}

void CRunEngine::SetModeWords(std::int32_t code1, std::int32_t code2)
{
    SetModeWord(code1);
    SetRange2Word(code2);
}

// Command 6 borrows the register index and value fields for the two filter words. The previous
// contents are saved and put back after the wait, so a register setting held there survives.
void CRunEngine::SendFilterWords(std::int32_t word1, std::int32_t word2)
{
    const std::int32_t keptIndex = m_registerIndex;
    const std::int32_t keptValue = m_registerValue;
    m_registerIndex = word1;
    m_registerValue = word2;
    SendCommand(6);
    PumpSleep(100);
    m_registerIndex = keptIndex;
    m_registerValue = keptValue;
}

// The two most sensitive-to-calibration ranges, 0 and 1, are divided by factors 0 and 2 of the
// shared table; a factor of 2 would turn 0.01 A/V into 0.005. Other indices go to the fixed
// decades.
float CRunEngine::SensIndexToAmpsPerVolt(std::int32_t index)
{
    if (index == 0) {
        DebugTrace("g_100cal1=%.4f\n", static_cast<double>(g_sensFactor[0]));
        return 0.01f / g_sensFactor[0];
    }
    if (index == 1) {
        return 0.001f / g_sensFactor[2];
    }
    return DecadeRange(index);
}

// The second channel's version uses factors 1 and 3, so the two channels are calibrated
// independently.
float CRunEngine::Sens2IndexToAmpsPerVolt(std::int32_t index)
{
    if (index == 0) {
        return 0.01f / g_sensFactor[1];
    }
    if (index == 1) {
        return 0.001f / g_sensFactor[3];
    }
    return DecadeRange(index);
}

// Has no effect while the cell is to stay on between runs, so a caller cannot rely on it to
// disconnect the cell.
void CRunEngine::CellOff()
{
    if (m_cellOnBetweenRuns != 0) {
        return;
    }
    SendCommand(1);
    SleepMs(2.0f);
}

// Leaves the cell alone when the internal dummy cell is selected. On a two-channel instrument a
// second switch follows, provided at least one of the second channel's options is on.
void CRunEngine::CellOn()
{
    if (m_internalDummyCell != 0) {
        return;
    }
    SendCommand(2);
    SleepMs(2.0f);
    if (m_twoChannelInstrument != 0 && (m_e2On != 0 || m_i2On != 0 || m_e2Scan != 0 || m_e2OffsetScan != 0)) {
        SendSwitch94(1);
        SleepMs(2.0f);
    }
}

// The state flag prevents a repeated command. It changes after the command and its wait; PurgeOff
// acts when the flag is exactly 1.
void CRunEngine::PurgeOn()
{
    if (m_purgeOn != 0) {
        return;
    }
    SendCommand(31);
    PumpSleep(100);
    m_purgeOn = 1;
}

void CRunEngine::PurgeOff()
{
    if (m_purgeOn != 1) {
        return;
    }
    SendCommand(32);
    PumpSleep(100);
    m_purgeOn = 0;
}

// Keeps its own flag in the same way as purge, so stirring and purging switch independently.
void CRunEngine::StirOn()
{
    if (m_stirOn != 0) {
        return;
    }
    SendCommand(33);
    PumpSleep(100);
    m_stirOn = 1;
}

void CRunEngine::StirOff()
{
    if (m_stirOn != 1) {
        return;
    }
    SendCommand(34);
    PumpSleep(100);
    m_stirOn = 0;
}

// Keeps no state, so each call sends the command again.
void CRunEngine::DispenseDrop()
{
    SendCommand(35);
    PumpSleep(100);
}

// Returns at once unless the external trigger is on and g_triggerMode is 1. Otherwise it waits
// without a time limit for a run-now request, a stop or the first byte on the link.
void CRunEngine::WaitForTrigger(plat::DrawContext& dc)
{
    if (m_externalTrigger == 0 || g_triggerMode != 1) {
        return;
    }
    DrawStatus(dc, kTriggerTextX, m_word.I(RunSlot::kStatusLine1), "Waiting for trigger...");
    // Raised for the length of the wait and lowered after the loop, whichever of its exits was
    // taken.
    g_runWaitSkippable = 1;
    for (;;) {
        const std::size_t waiting = m_link.BytesWaiting();
        if (g_runNowRequest != 0) {
            m_link.WriteByte(ModelCatalog::kXon);
            break;
        }
        // The stop went out whole: nothing follows its second escape byte.
        if (CheckStopPause() != 0) {
            break;
        }
        // The byte is counted here but not read, so it is still there for whoever reads the link
        // next.
        if (waiting >= 1) {
            break;
        }
        // The trigger may be long in coming: give the processor back between polls.
        plat::CurrentClock().Sleep(1);
    }
    g_runWaitSkippable = 0;
    DrawStatus(dc, kTriggerTextX, m_word.I(RunSlot::kStatusLine1), std::string(49, ' '));
}

// Turns a period into 20 MHz ticks and picks the first mode that can hold them: plain, divided by
// 12, with a 16-bit divider, or with both. The reload is 65536 minus the count: 1 ms is 20000
// ticks and gives 45536. Nothing is sent; the values wait in their slots.
void CRunEngine::SetStepTimer(float period)
{
    float a = static_cast<float>(std::max(0.0, static_cast<double>(period) * kTimeBase));
    if (a < 65536.0f) {
        m_word.SetI(RunSlot::kTimerReload, 65536 - plat::SaturateToInt(a));
        m_word.SetI(RunSlot::kTimerMode, 0);
        return;
    }
    // Up to about 39 ms the prescaler is enough: 10 ms is 200000 ticks, 16666 after division, and
    // the reload is 48870.
    if (a < 786432.0f) {
        m_word.SetI(RunSlot::kTimerReload, 65536 - plat::SaturateToInt(a / kPrescaler));
        m_word.SetI(RunSlot::kTimerMode, 1);
        return;
    }
    m_word.SetI(RunSlot::kTimerMode, 2);
    // Adding one keeps the count per round below 65536. For 1 s, 20000000 ticks give divider 306,
    // count 65359 and reload 177.
    std::uint64_t divider = TruncateCount(a / 65536.0f) + 1;
    // The divider must fit 16 bits, so from about 215 s the prescaler joins in and the divider is
    // worked out again from the reduced ticks.
    if (divider >= 65536) {
        m_word.SetI(RunSlot::kTimerMode, 3);
        a = a / kPrescaler;
        divider = TruncateCount(a / 65536.0f) + 1;
    }
    // Periods beyond the timer's reach (about 2577 s) get the longest period it can count.
    constexpr std::uint64_t kMaxDivider = 65535;
    const std::uint64_t count = divider > kMaxDivider ? 65535 : TruncateCount(a) / divider;
    divider = std::min(divider, kMaxDivider);
    m_word.SetI(RunSlot::kTimerDivider, static_cast<std::int32_t>(divider));
    m_word.SetI(RunSlot::kTimerReload, 65536 - static_cast<std::int32_t>(std::min<std::uint64_t>(count, 65535)));
}
