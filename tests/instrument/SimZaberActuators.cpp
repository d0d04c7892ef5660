/*
 * Simulates the chain by decoding a six-byte instruction, applying it to the addressed axes and
 * packing one reply. Execute picks the axes and merges their replies, while ExecuteOne changes one
 * axis's position, settings or alias. Moves take effect at once: the reply only carries how long
 * the travel would have lasted, so waiting is left to the caller.
 */
#include "tests/instrument/SimZaberActuators.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstSetting = 40;
constexpr std::int32_t kDeviceId = 2028;
constexpr std::int32_t kFirmware = 506;
constexpr std::int32_t kSupplyDeciVolts = 120;
constexpr int kErrorReply = 255;
constexpr std::int32_t kErrorInvalidCommand = 64;

}  // namespace

SimZaberActuators::SimZaberActuators(Options options)
    : m_options(options), m_travel(static_cast<std::int32_t>(options.travelUm / kMicrostepUm))
{
    for (int a = 0; a < 3; ++a) {
        // Truncated, as the panels convert: a position shows at or just below the micrometres set.
        m_position[a] = static_cast<std::int32_t>(options.startUm[a] / kMicrostepUm);
        // Needs m_travel, which the initializer list has already set; command 36 restores these
        // same five values.
        m_settings[a] = {0, 255, 1, 10, m_travel};
    }
}

SimZaberActuators::Bytes SimZaberActuators::Pack(int device, int command, std::int32_t data)
{
    // Shifting the unsigned pattern sends negative data low byte first in two's complement, so -2
    // becomes FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(data);
    return {static_cast<std::uint8_t>(device), static_cast<std::uint8_t>(command), static_cast<std::uint8_t>(bits),
            static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 24)};
}

// Takes 64 bits so that a relative move can add position and data without overflowing before the
// clamp to 0..m_travel.
std::int32_t SimZaberActuators::Held(std::int64_t microsteps) const
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(microsteps, 0, m_travel));
}

std::int32_t SimZaberActuators::Setting(int axis, int number) const
{
    if (number >= kFirstSetting && number < kFirstSetting + 5) {
        return m_settings[axis][number - kFirstSetting];
    }
    return number == 45 ? m_position[axis] : 0;
}

std::optional<SimZaberActuators::Reply> SimZaberActuators::Execute(const Bytes& instruction)
{
    const int device = instruction[0];
    const int command = instruction[1];
    // The top byte is widened to unsigned before its shift by 24, since a byte of 0x80 or more
    // would otherwise run into the sign bit of int.
    const auto data = static_cast<std::int32_t>(static_cast<std::uint32_t>(instruction[2]) | instruction[3] << 8 |
                                                instruction[4] << 16 | static_cast<std::uint32_t>(instruction[5]) << 24);
    if (device > 3) {
        return std::nullopt;
    }
    std::optional<Reply> first;
    double longest = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        if (device != 0 && device != axis + 1) {
            continue;
        }
        const std::optional<Reply> reply = ExecuteOne(axis, command, data);
        if (reply) {
            longest = std::max(longest, reply->seconds);
            if (!first) {
                first = reply;
            }
        }
    }
    // The lowest answering axis supplies the bytes, but the slowest supplies the time: with device
    // 0, moves of 40000 and 80000 microsteps give the first axis's reply after 2 s.
    if (first) {
        first->seconds = longest;
    }
    return first;
}

std::optional<SimZaberActuators::Reply> SimZaberActuators::ExecuteOne(int axis, int command, std::int32_t data)
{
    if (m_options.silent[axis]) {
        return std::nullopt;  // unpowered or unplugged: it neither moves nor answers
    }
    const std::int32_t from = m_position[axis];
    // Commands that leave this alone echo their data, as the setting writes, 48 and 22 do.
    std::int32_t answer = data;
    switch (command) {
    case 0: return std::nullopt;  // reset: the actuator restarts without a word
    case 1: m_position[axis] = 0; answer = 0; break;
    case 2: answer = axis + 1; break;
    case 20: m_position[axis] = Held(data); answer = m_position[axis]; break;
    case 21: m_position[axis] = Held(static_cast<std::int64_t>(from) + data); answer = m_position[axis]; break;
    case 23:
    case 60: answer = m_position[axis]; break;
    case 36: m_settings[axis] = {0, 255, 1, 10, m_travel}; answer = m_position[axis]; break;
    case 45: m_position[axis] = Held(data); answer = m_position[axis]; break;
    case 40:
    case 41:
    case 42:
    case 43:
    case 44: m_settings[axis][command - kFirstSetting] = data; break;
    case 48: m_alias[axis] = data; break;
    case 50: answer = kDeviceId; break;
    case 51: answer = kFirmware; break;
    case 52: answer = kSupplyDeciVolts; break;
    case 53: answer = Setting(axis, data); break;
    case 22: break;
    default: return Reply{Pack(axis + 1, kErrorReply, kErrorInvalidCommand), 0.0};
    }
    // Timed from the distance covered after clamping, so a move stopped by the travel limit is
    // shorter and a command that moves nothing takes 0 s.
    const double seconds = std::abs(static_cast<double>(m_position[axis]) - from) / kSpeedMicrosteps;
    return Reply{Pack(axis + 1, command, answer), seconds};
}
