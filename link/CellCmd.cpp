#include "link/CellCmd.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/LoopDepthGuard.h"
#include "platform/MessagePump.h"
#include "platform/Saturate.h"

namespace {

// A data word that is not a slot of m_word: the stir-line flag of commands 33 and 34.
constexpr int kStirWord = -1;

struct CellFrame {
    std::uint32_t code;
    std::vector<int> slots;  // the data words after the count, as m_word slots
};

// Data words of each command frame after the word count; codes missing here go alone.
const std::vector<CellFrame> kCellFrames = {
    {0, {32}},
    {1, {}},
    {2, {}},
    {3, {0}},
    {4, {1, 2}},
    {10, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 35}},
    {31, {}},
    {32, {}},
    {33, {kStirWord}},
    {34, {kStirWord}},
    {35, {}},
    {36, {1, 2}},
    {37, {}},
    {59, {}},
    {63, {}},
    {66, {0, 5, 6, 1, 2, 8, 13, 9, 14, 10, 15, 11, 16, 35, 36, 29, 30, 31, 33, 34}},
    {74, {28}},
};

const CellFrame* FindFrame(std::uint32_t code)
{
    for (const CellFrame& frame : kCellFrames) {
        if (frame.code == code) {
            return &frame;
        }
    }
    return nullptr;
}

// Volts per DAC code of a bipolar output (10 V over 65536 codes).
constexpr float kDacVoltsPerCode = 0.0001525879f;

// Bipolar DAC code of a potential: 32768 at 0 V, clamped to the code range.
std::int32_t BipolarCode(float volts)
{
    const float code = 32768.0f + volts / kDacVoltsPerCode + 0.1f;
    return std::clamp(plat::SaturateToInt(code), 0, 65535);
}

// Milliseconds of a time in seconds, never negative.
std::int32_t Milliseconds(float seconds)
{
    return std::max(plat::SaturateToInt(static_cast<double>(seconds) * 1000.0), 0);
}

struct RangeRow {
    float limit;
    std::int32_t code;
    float factor;
};

// The first row whose limit holds; above the last, code 0 and half the value.
constexpr RangeRow kRanges[] = {
    {3e-9f, 9, 1e9f}, {3e-8f, 8, 1e8f}, {3e-7f, 7, 1e7f}, {3e-6f, 6, 1e6f}, {3e-5f, 5, 1e5f},
    {3e-4f, 4, 1e4f}, {3e-3f, 3, 1000.0f}, {0.03f, 2, 100.0f}, {0.3f, 1, 10.0f},
};

}  // namespace

CCellCmd::CCellCmd() : m_modelNumber(ModelCatalog::kModelWu)
{
    m_word[20] = 1;
    m_word[23] = 1;
    m_word[26] = 1;
}

void CCellCmd::SendCommand(std::uint32_t code)
{
    m_link.m_modelNumber = m_modelNumber;
    m_linkOk = m_link.Handshake();
    // A link held by another port stays refused however often it is asked.
    if (m_linkOk == 0 && !m_link.Refused()) {
        plat::LoopDepthGuard longLoop;
        for (std::int32_t retry = 0; retry < kHandshakeRetries && m_linkOk == 0; ++retry) {
            SleepPumping(kRetryPauseMs);
            m_linkOk = m_link.Handshake();
        }
    }
    if (m_linkOk == 0) {
        return;
    }
    WriteWord(static_cast<std::int32_t>(code));
    WriteFrameWords(code);
}

void CCellCmd::WriteFrameWords(std::uint32_t code)
{
    const CellFrame* frame = FindFrame(code);
    if (frame == nullptr) {
        return;
    }
    WriteWord(static_cast<std::int32_t>(frame->slots.size()));
    for (const int slot : frame->slots) {
        WriteWord(slot == kStirWord ? (m_stirLineLevel != 0 ? 1 : 0) : m_word[static_cast<std::size_t>(slot)]);
    }
}

void CCellCmd::WriteWord(std::int32_t value)
{
    m_link.WriteByte(value & 0xff);
    m_link.WriteByte((value >> 8) & 0xff);
}

void CCellCmd::PurgeOn()
{
    SendCommand(31);
    WaitTicks(2);
}

void CCellCmd::PurgeOff()
{
    SendCommand(32);
    WaitTicks(2);
}

void CCellCmd::StirOn()
{
    SendCommand(33);
    WaitTicks(2);
}

void CCellCmd::StirOff()
{
    SendCommand(34);
    WaitTicks(2);
}

void CCellCmd::CollectDrop()
{
    SendCommand(35);
    WaitTicks(2);
}

void CCellCmd::CellOn()
{
    SetCellPotential(m_cellOnPotential);
    SendCommand(36);
    WaitTicks(2);
}

void CCellCmd::CellOff()
{
    SendCommand(37);
    SetCellPotential(0.0f);
    SendCommand(4);
    WaitTicks(2);
}

void CCellCmd::CellSwitchOff()
{
    SendCommand(1);
    WaitTicks(2);
}

void CCellCmd::CellSwitchOn()
{
    SendCommand(2);
    WaitTicks(2);
}

void CCellCmd::SetRotationFlag()
{
    g_rotatorOn = 1;
    WaitTicks(2);
}

void CCellCmd::ClearRotationFlag()
{
    g_rotatorOn = 0;
    WaitTicks(2);
}

void CCellCmd::StartStepFunctions()
{
    // The m_word slots that frame 66 sends in the positions of ModelCatalog::StepFunctionWord:
    // [0] start value; [5], [6] hold time; [8], [13] and [9], [14] the step times; [10], [15] the
    // number of steps; [11] galvanostatic; [16], [35] the step values. [1] and [2] stay as they
    // are (the words of commands 4 and 36); the rest 0.
    const std::int32_t duration = Milliseconds(m_stepDuration);
    const std::int32_t time1 = Milliseconds(m_stepTime1);
    const std::int32_t time2 = Milliseconds(m_stepTime2);
    const std::int32_t steps = std::max(plat::SaturateToInt(m_stepSegments), 0);
    m_word[0] = BipolarCode(m_stepStartValue);
    m_word[5] = duration & 0xffff;
    m_word[6] = (duration >> 16) & 0xffff;
    m_word[8] = time1 & 0xffff;
    m_word[13] = (time1 >> 16) & 0xffff;
    m_word[9] = time2 & 0xffff;
    m_word[14] = (time2 >> 16) & 0xffff;
    m_word[10] = steps & 0xffff;
    m_word[15] = (steps >> 16) & 0xffff;
    m_word[11] = m_stepGalvanostatic != 0 ? 1 : 0;
    m_word[16] = BipolarCode(m_stepValue1);
    m_word[35] = BipolarCode(m_stepValue2);
    for (const std::size_t unused : {36u, 29u, 30u, 31u, 33u, 34u}) {
        m_word[unused] = 0;
    }
    SendCommand(66);
    WaitTicks(2);
}

void CCellCmd::StopAndZero()
{
    m_link.WriteByte(ModelCatalog::kEscape);
    WaitTicks(2);
    m_word[0] = 32768;
    SendCommand(3);
    WaitTicks(1);
    SetCellPotential(0.0f);
    SendCommand(4);
    WaitTicks(2);
}

void CCellCmd::SetCellPotential(float /*volts*/) {}

std::int32_t CCellCmd::QueryVersion()
{
    SendCommand(63);
    if (m_linkOk == 0) {
        return 0;
    }
    const std::int32_t byte = m_link.ReadByteTimed(200);
    return byte < 255 ? byte + 2 : 1;
}

float CCellCmd::ChooseRange(float current)
{
    const float magnitude = std::fabs(current);
    for (const RangeRow& row : kRanges) {
        if (magnitude <= row.limit) {
            m_word[32] = row.code;
            return current * row.factor;
        }
    }
    if (magnitude > 0.3f) {
        m_word[32] = 0;
        return current / 2.0f;
    }
    return 0.0f;  // not a number: no row holds
}

float CCellCmd::ReadDifferentialVoltage()
{
    const std::array<std::int32_t, 11> words{0, 3362, 33064, 40, 0, 2850, 15625, 0, 0, 0, 2};
    std::copy(words.begin(), words.end(), m_word.begin() + 7);
    SendCommand(10);
    if (m_linkOk == 0) {
        return 0.0f;
    }
    const float a = m_link.ReadLE32();
    const float b = m_link.ReadLE32();
    return (a - 250000.0f) * 5.0f / 250000.0f - (b - 250000.0f) * 5.0f / 250000.0f;
}

float CCellCmd::ReadAveragedVoltage()
{
    m_word[35] = 3702;
    SendCommand(10);
    if (m_linkOk == 0) {
        return 0.0f;
    }
    const float a = m_link.ReadLE32();
    const float b = m_link.ReadLE32();
    const auto volts = [](float reading) { return -(reading / 3702.0f - 2048.0f) * 10.0f / 2048.0f; };
    return volts(b) - volts(a);
}

float CCellCmd::ReadScaledVoltage()
{
    m_word[7] = 8320;
    m_word[8] = 31250;
    SendCommand(10);
    if (m_linkOk == 0) {
        return 0.0f;
    }
    const float reading = m_link.ReadLE24();
    return ((reading - 8388608.0f) * 10.0f / 8388608.0f) * (-1.0f / 4.0f) * 3.5f;
}

void CCellCmd::WaitTicks(std::uint32_t ticks)
{
    plat::CurrentClock().Sleep(ticks * kTickMs);
}

void CCellCmd::SleepPumping(std::int32_t milliseconds)
{
    PumpMessages();
    plat::CurrentClock().Sleep(static_cast<std::uint32_t>(std::max(milliseconds, 0)));
    PumpMessages();
}

void CCellCmd::PumpMessages()
{
    plat::Pump().PumpPending();
}

void CCellCmd::SleepMs(float milliseconds)
{
    plat::CurrentClock().Sleep(static_cast<std::uint32_t>(std::max(plat::SaturateToInt(milliseconds), 0)));
}
