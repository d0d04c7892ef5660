#pragma once

#include <array>
#include <cstdint>

#include "platform/Dialog.h"
#include "probe/ActuatorStageLink.h"

// "Motor and Piezo Test": one Zaber actuator at a time reset, moved and read, and the three piezo
// drives set in volts of the high-voltage amplifier (0..150 V). Opened by the actuator panel with
// its own model. Always works with the values of 25 mm actuators.
class CMptestZaB : public plat::Dialog, public CActuatorStageLink {
public:
    CMptestZaB();

    void OnReset();
    void OnRelativeMove();
    void OnAbsoluteMove();
    void OnSetVoltage();
    void UpdatePositionDisplay();

    float m_absoluteTarget = 15000.0f;
    float m_relativeTravel = 1000.0f;
    std::array<float, 3> m_highVoltage{};
    std::int32_t m_motor = 0;  // device m_motor + 1
    float m_travelLimit = 28000.0f;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    // Return Position of the motor; true when the link and the actuator answered.
    bool ReadMotorPosition();
};
