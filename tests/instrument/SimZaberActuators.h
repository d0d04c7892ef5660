#pragma once

#include <array>
#include <cstdint>
#include <optional>

// Three Zaber stepper actuators on one chain, as the instrument reaches them: six-byte instructions
// (device, command, signed 32-bit data) and six-byte replies, positions in microsteps of
// 0.09921875 um held to the actuator's travel. Device 0 addresses all three; the instrument relays
// the first reply it gets. Reset answers nothing; an actuator told to be silent answers nothing.
class SimZaberActuators {
public:
    using Bytes = std::array<std::uint8_t, 6>;
    static constexpr double kMicrostepUm = 0.09921875;
    // Microsteps per second of a move.
    static constexpr double kSpeedMicrosteps = 40000.0;

    struct Options {
        double travelUm = 28000.0;
        std::array<double, 3> startUm{};
        std::array<bool, 3> silent{};
    };

    struct Reply {
        Bytes bytes{};
        double seconds = 0.0;  // how long the actuator took
    };

    explicit SimZaberActuators(Options options);

    // Carries out an instruction; the reply that reaches the instrument, if any.
    std::optional<Reply> Execute(const Bytes& instruction);
    std::int32_t Microsteps(int axis) const { return m_position[axis]; }
    bool Silent(int axis) const { return m_options.silent[axis]; }
    void SetSilent(int axis, bool silent) { m_options.silent[axis] = silent; }
    int Mode(int axis) const { return m_settings[axis][0]; }

private:
    std::optional<Reply> ExecuteOne(int axis, int command, std::int32_t data);
    std::int32_t Held(std::int64_t microsteps) const;
    std::int32_t Setting(int axis, int number) const;
    static Bytes Pack(int device, int command, std::int32_t data);

    Options m_options;
    std::int32_t m_travel;
    std::array<std::int32_t, 3> m_position{};
    // Settings 40 to 44: mode, max step time, min step time, acceleration, max extension.
    std::array<std::array<std::int32_t, 5>, 3> m_settings{};
    std::array<std::int32_t, 3> m_alias{};
};
