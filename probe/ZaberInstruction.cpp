/*
 * Holds the table of actuator commands and converts between signed data values and their four
 * bytes. DataBytes looks up a command's rule with Find and splits the resulting count with
 * LittleEndianBytes; ReplyData and PositionUm go the other way, from reply bytes to micrometres.
 */
#include "probe/ZaberInstruction.h"

namespace ZaberInstruction {

namespace {

constexpr DataRule Zero = DataRule::Zero, Distance = DataRule::Distance, SignedDistance = DataRule::SignedDistance,
                   SignedCount = DataRule::SignedCount, HeldCount = DataRule::HeldCount;
constexpr ReplyKind None = ReplyKind::None, Plain = ReplyKind::Plain, Position = ReplyKind::Position;

// Row order matters as well as the number: the test panel builds its list from these rows and uses
// the selected index to pick one, so its default index 4 must stay Move Relative. The bounds apply
// to held counts: command 41 sends 255 for a value of 300 and 1 for 0.
constexpr Command kCommands[] = {
    {0, "0:   Reset", Zero, 0, 0, None, 2, 0},
    {1, "1:   Home", Zero, 0, 0, Plain, 2, 1},
    {2, "2:   Renumber", Zero, 0, 0, Plain, 2, 1},
    {20, "20: Move Absolute", Distance, 0, 0, Position, 6, 6},
    {21, "21: Move Relative", SignedDistance, 0, 0, Position, 6, 6},
    {22, "22: Constant Speed", SignedCount, 0, 0, Plain, 6, 6},
    {23, "23: Stop", Zero, 0, 0, Position, 2, 6},
    {36, "36: Restore Factory Default", Zero, 0, 0, Position, 2, 6},
    {40, "40: Set Mode", SignedCount, 0, 0, Plain, 6, 6},
    {41, "41: Set Max Step Time", HeldCount, 1, 255, Plain, 3, 3},
    {42, "42: Set Min Step Time", HeldCount, 1, 255, Plain, 3, 3},
    {43, "43: Set Acceleration Rate", HeldCount, 1, 255, Plain, 3, 3},
    {44, "44: Set Max Extension Lim", DataRule::Refused, 0, 0, ReplyKind::Refused, 0, 0},
    {45, "45: Set Position", Distance, 0, 0, Position, 6, 6},
    {48, "48: Set Alias", HeldCount, 0, 254, Plain, 3, 3},
    {50, "50: Return Device ID", Zero, 0, 0, Plain, 2, 6},
    {51, "51: Return Firmware Version", Zero, 0, 0, Plain, 2, 6},
    {52, "52: Return Power Sup Volt", Zero, 0, 0, Plain, 2, 6},
    {53, "53: Return Setting", HeldCount, 40, 45, Plain, 3, 3},
    {60, "60: Return Position", Zero, 0, 0, Position, 2, 6},
};

}  // namespace

std::span<const Command> Commands()
{
    return kCommands;
}

// The pointer leads into the static table, so it stays valid while the program runs and is not the
// caller's to free.
const Command* Find(int number)
{
    for (const Command& command : kCommands) {
        if (command.number == number) {
            return &command;
        }
    }
    return nullptr;
}

std::int32_t ReplyData(const std::array<std::int32_t, 6>& reply)
{
    // The masks keep higher bits of one element out of its neighbours, and unsigned arithmetic
    // lets the top byte fill the sign bit. Bytes 17, 252, 255, 255 give -1007.
    const std::uint32_t data = static_cast<std::uint32_t>(reply[2] & 0xFF) |
                               static_cast<std::uint32_t>(reply[3] & 0xFF) << 8 |
                               static_cast<std::uint32_t>(reply[4] & 0xFF) << 16 |
                               static_cast<std::uint32_t>(reply[5] & 0xFF) << 24;
    return static_cast<std::int32_t>(data);
}

float PositionUm(std::int32_t data)
{
    return static_cast<float>(static_cast<double>(data) * kMicrostepUm);
}

std::array<std::uint8_t, 4> LittleEndianBytes(std::int32_t value)
{
    // Shifting the unsigned copy yields two's complement bytes for negative values too: -1 becomes
    // 255, 255, 255, 255.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

}  // namespace ZaberInstruction
