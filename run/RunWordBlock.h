#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The run engine's instrument word block: 353 32-bit slots from which every command frame takes
// its data words. Some slots hold integers, some single-precision reals (each slot keeps one
// type, named where it is used); the bits are kept as they are, so a slot read with the other
// type gives the same reinterpretation the instrument protocol was built on.
class RunWordBlock {
public:
    static constexpr std::size_t kSlotCount = 353;

    RunWordBlock() = default;

    std::int32_t I(std::size_t slot) const { return std::bit_cast<std::int32_t>(m_slots.at(slot)); }
    float F(std::size_t slot) const { return std::bit_cast<float>(m_slots.at(slot)); }
    void SetI(std::size_t slot, std::int32_t value) { m_slots.at(slot) = std::bit_cast<std::uint32_t>(value); }
    void SetF(std::size_t slot, float value) { m_slots.at(slot) = std::bit_cast<std::uint32_t>(value); }
    std::uint32_t Bits(std::size_t slot) const { return m_slots.at(slot); }

private:
    std::array<std::uint32_t, kSlotCount> m_slots{};
};

// Slots with a name of their own (the others are used by number where the frames list them).
namespace RunSlot {

inline constexpr std::size_t kStepE = 0;           // f32 [0..11] step potentials
inline constexpr std::size_t kStepT = 12;          // f32 [12..23] step times
inline constexpr std::size_t kSweepInitE = 24;     // f32 [24..29]
inline constexpr std::size_t kSweepFinalE = 36;    // f32 [36..41]
inline constexpr std::size_t kSweepRate = 48;      // f32 [48..53]
inline constexpr std::size_t kIrResistance = 60;   // f32 ohm
inline constexpr std::size_t kAbortHigh = 62;      // f32 "Current (A) >"
inline constexpr std::size_t kAbortLow = 63;       // f32 "Current (A) <"
inline constexpr std::size_t kAbortCharge = 64;    // f32 "Charge (C) >"
inline constexpr std::size_t kAbortChange = 65;    // f32 change-window level
inline constexpr std::size_t kAbortWindow = 66;    // f32 change window, s
inline constexpr std::size_t kQuietAbort = 67;     // f32 quiet-time abort current
inline constexpr std::size_t kCharge = 68;         // f32 C
inline constexpr std::size_t kLoopConstant = 70;   // f32 3e-6
inline constexpr std::size_t kSavedRange1 = 75;    // f32 [75..78] x min, x max, y min, y max of channel 1
inline constexpr std::size_t kSavedRange2 = 79;    // f32 [79..82] the same of channel 2
inline constexpr std::size_t kSpeedLimits = 83;    // f32 [83..86]
inline constexpr std::size_t kDacVoltsPerLsb = 95; // f32
inline constexpr std::size_t kAdcFullScale = 97;   // f32
inline constexpr std::size_t kOverflowLevel = 98;  // f32
inline constexpr std::size_t kSlope = 99;          // f32 regression results [99..101]
inline constexpr std::size_t kIntercept = 100;
inline constexpr std::size_t kCorrelation = 101;
inline constexpr std::size_t kLinkOk = 108;        // i32
inline constexpr std::size_t kResyncNeeded = 109;  // i32
inline constexpr std::size_t kOverflowSeen = 110;  // i32
inline constexpr std::size_t kPlotKind2 = 112;     // i32 plot kind of the channel-2 pane
inline constexpr std::size_t kSweepDirection = 113;
inline constexpr std::size_t kStatusLine1 = 115;   // i32 logical y
inline constexpr std::size_t kStatusLine2 = 116;
inline constexpr std::size_t kBottomLine = 117;
inline constexpr std::size_t kE1Code = 118;
inline constexpr std::size_t kE2Code = 119;
inline constexpr std::size_t kWord84 = 125;
inline constexpr std::size_t kCodeHigh = 126;      // second increment code, high word
inline constexpr std::size_t kCodeLow = 127;       // second increment code, low word
inline constexpr std::size_t kIncrementLow = 132;
inline constexpr std::size_t kIncrementHigh = 133;
inline constexpr std::size_t kRotatorCode = 134;
inline constexpr std::size_t kModeWord = 135;
inline constexpr std::size_t kRange2Word = 136;
inline constexpr std::size_t kFilterIndex1 = 137;
inline constexpr std::size_t kFilterIndex2 = 138;
inline constexpr std::size_t kTimerReload = 144;
inline constexpr std::size_t kTimerMode = 146;
inline constexpr std::size_t kTimerDivider = 147;
inline constexpr std::size_t kSwitch91 = 152;      // [152..155] switch words of commands 91..94
inline constexpr std::size_t kWord74 = 156;
inline constexpr std::size_t kInputWord = 157;     // command 9
inline constexpr std::size_t kAdcSamples = 174;    // commands 7 and 9
inline constexpr std::size_t kCellAfterRun = 181;
inline constexpr std::size_t kTriggerWord = 186;
inline constexpr std::size_t kHalfRange1 = 316;    // f32 A
inline constexpr std::size_t kHalfRange2 = 317;    // f32 A
inline constexpr std::size_t kSamplesPerPoint = 319;
inline constexpr std::size_t kSensitivity1 = 323;  // f32 A/V
inline constexpr std::size_t kSensitivity2 = 324;  // f32 A/V
inline constexpr std::size_t kFoldSpan = 325;      // f32
inline constexpr std::size_t kExpectedDuration = 326;  // f32 s
inline constexpr std::size_t kLastRemaining = 328;     // f32 s
inline constexpr std::size_t kPaneYMin = 329;      // f32 [329..334]
inline constexpr std::size_t kPaneYMax = 335;      // f32 [335..340]
inline constexpr std::size_t kScanStartTick = 351; // i32 ms
inline constexpr std::size_t kCountdownTick = 352; // i32 ms

}  // namespace RunSlot
