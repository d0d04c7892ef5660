#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "probe/ZaberRelay.h"

// What the actuator panel and its motor test panel share besides the Zaber relay: the piezo
// drive. With the open-loop model the instrument drives each piezo axis by a word of 0..10 V
// (commands 63, 64, 65); with the closed-loop model the drive goes through the piezo controller
// behind command 90 (requests 4, 5, 6). Any other model drives no piezo.
class CActuatorStageLink : public CZaberRelay {
public:
    static constexpr int kController = 90;
    static constexpr int kFirstDacCommand = 63;

    CActuatorStageLink(std::int32_t model, std::span<const CommandCount> counts, PositionerPanel messages);

    // W(V) = trunc(V x 65535 / 10).
    static std::int32_t DriveWord(float volts);
    bool OpenLoopModel() const;
    bool ClosedLoopModel() const;

    // Command 63/64/65 of axis 1..3 with W(V), then 2 ms.
    void SetPiezoDac(int axis, float volts);
    // Request 4/5/6 of axis 1..3 with W(V), then 5 ms.
    void SetPiezoVoltage(int axis, float volts);
    // The drive of the model: open loop, through the controller, or none.
    void DrivePiezo(int axis, float volts);
    // Command 90 with a request; parameters not given keep what they last carried.
    void SendPiezoRequest(int request, int count, std::optional<int> p1 = std::nullopt,
                          std::optional<int> p2 = std::nullopt, std::optional<int> p3 = std::nullopt);

    std::array<std::int32_t, 2> m_piezoRequest{};
    std::array<std::int32_t, 3> m_piezoParameters{};
    std::array<std::int32_t, 3> m_piezoDacWord{};
};
