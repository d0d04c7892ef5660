#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Saturate.h"

// The six-byte instruction of the Zaber stepper actuators as the panels build it, and their
// six-byte reply: device number, command number, then a signed 32-bit data value, least
// significant byte first. Distances travel as microsteps of 0.09921875 um, truncated.
namespace ZaberInstruction {

inline constexpr double kMicrostepUm = 0.09921875;
inline constexpr int kReset = 0;
inline constexpr int kHome = 1;
inline constexpr int kRenumber = 2;
inline constexpr int kMoveAbsolute = 20;
inline constexpr int kMoveRelative = 21;
inline constexpr int kSetMode = 40;
inline constexpr int kSetMaxExtension = 44;
inline constexpr int kReturnPosition = 60;

// How the data bytes of a command are formed from the value.
enum class DataRule {
    Zero,            // always 0
    Distance,        // |value| as microsteps
    SignedDistance,  // value as microsteps, sign kept
    SignedCount,     // trunc(value), sign kept, no unit conversion
    HeldCount,       // trunc(value) held to the command's bounds
    Refused,         // never sent
};

// What the actuator answers.
enum class ReplyKind {
    None,      // nothing is read
    Plain,     // six bytes
    Position,  // six bytes whose data is the actuator's position
    Refused,
};

struct Command {
    int number;
    std::string_view listText;  // the test panel's command list
    DataRule rule;
    int low;   // bounds of a held count
    int high;
    ReplyKind reply;
    int sentBoxes;   // the test panel's sent-byte boxes filled
    int replyBoxes;  // the test panel's reply-byte boxes filled (0 when none is read)
};

// The twenty commands in the order of the test panel's list.
std::span<const Command> Commands();
// The command of that number, null for any other.
const Command* Find(int number);

// The unit of a distance value: micrometres, or microsteps as they are.
enum class Unit { Micrometres, Microsteps };

// Data bytes 2-5 of `command` for `value` (a command outside the table gives 0).
template <typename Real>
std::array<std::uint8_t, 4> DataBytes(int command, Real value, Unit unit = Unit::Micrometres);

// The data of a reply, as a signed 32-bit integer.
std::int32_t ReplyData(const std::array<std::int32_t, 6>& reply);
// The position that a reply's data stands for, um (single precision, as the panels keep it).
float PositionUm(std::int32_t data);

// The four data bytes of a signed value, least significant first.
std::array<std::uint8_t, 4> LittleEndianBytes(std::int32_t value);

}  // namespace ZaberInstruction

template <typename Real>
std::array<std::uint8_t, 4> ZaberInstruction::DataBytes(int command, Real value, Unit unit)
{
    const Command* entry = Find(command);
    if (entry == nullptr) {
        return {};
    }
    const Real magnitude = value < 0 ? -value : value;
    const Real divisor = unit == Unit::Micrometres ? static_cast<Real>(kMicrostepUm) : static_cast<Real>(1);
    std::int32_t n = 0;
    bool negative = false;
    switch (entry->rule) {
    case DataRule::Distance: n = plat::SaturateToInt(magnitude / divisor); break;
    case DataRule::SignedDistance:
        n = plat::SaturateToInt(magnitude / divisor);
        negative = value < 0;
        break;
    case DataRule::SignedCount:
        n = plat::SaturateToInt(magnitude);
        negative = value < 0;
        break;
    case DataRule::HeldCount: {
        const int whole = plat::SaturateToInt(value);
        n = whole < entry->low ? entry->low : whole > entry->high ? entry->high : whole;
        break;
    }
    case DataRule::Zero:
    case DataRule::Refused: break;
    }
    return LittleEndianBytes(negative ? -n : n);
}
