#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "probe/PiezoCalibration.h"
#include "probe/PiezoSide.h"
#include "probe/StepperStage.h"

// "SECM Probe Control": the panel of a probe on two stages in series behind the instrument, a
// three-axis stepper stage for coarse moves (the shared stepper side) and a closed-loop piezo
// stage for fine ones. Opening here; piezo requests and moves in ProbeWiCPiezo.cpp; calibration
// in ProbeWiCCalibration.cpp; the voltage scan and the ".pz" files on the shared piezo side. The
// panel never opens the port: it talks through the shared one.
class CProbeWiC : public CStepperStage, public CPiezoSide {
public:
    CProbeWiC();

    void UpdatePositionDisplay() override;

    // Piezo operations (axis 1 X, 2 Y, 3 Z).
    void PiezoStartUp();
    void StepPiezo(int axis, float deltaUm) override;
    void MovePiezoTo(int axis, float targetUm);
    void SetPiezoVoltage(int axis, float volts) override;
    // Calibration and files.
    void SetAnalogOutput(float volts);
    void SetCurrentRange(int code);

    // Handlers.
    void OnPiezoMove(int axis);
    void OnPiezoZero(int axis);
    void OnPiezoCalibrate(int axis);
    void OnDummyCalibrate(int axis);  // 0: X, Y and Z in turn

    // Piezo side.
    std::array<float, 3> m_piezoTravel{};
    std::array<int, 3> m_piezoScroll{};
    std::array<int, 3> m_lastPiezoScroll{};
    std::array<std::int32_t, 5> m_piezoRequest{};
    std::int32_t m_analogWord = 0;
    std::int32_t m_rangeWord = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    std::vector<std::int32_t> CommandWords(int code) const override;
    void ScrollOtherStages() override;
    void SendBareRequest(int request) override;
    std::optional<std::int32_t> ReadPiezoReply(int bytes) override;
    void ShowPiezoError(int code) override;
    // The scan drives through the controller, the panel's only drive.
    void DrivePiezo(int axis, float volts) override;

private:
    // Piezo.
    // Command 90 with a request; parameters not given keep what they last carried.
    void SendPiezoRequest(int request, int count, std::optional<int> p1 = std::nullopt,
                          std::optional<int> p2 = std::nullopt, std::optional<int> p3 = std::nullopt);
    // The settle check of one axis: true once the sensor is within 5 % of the span.
    bool SettleAxis(int axis);
    std::optional<std::int32_t> ReadSensor3(int axis);
    // Puts a piezo axis at a position (and its target out with the loop closed); false when the
    // position was refused. A link failure keeps the new position or restores the old one.
    bool PlacePiezo(int axis, float position, bool keepOnLinkFailure);

    // Calibration.
    void RampPiezo(int axis, float fromVolts, float toVolts, int steps);
    // Command 79 toward the boundary; its status, none after Stop, a link failure, a hung-up line
    // or 60 s of silence (all but Stop reported; the position is then lost until read again).
    std::optional<int> RunBoundarySearch(int axis, float speedUm, float distanceUm);
    // The status stopped at the boundary; else the miss or the motor's silence is reported.
    bool BoundaryReached(std::optional<int> status, int missCode);
    void CalibrateAgainstBoundary(int axis);
    void EndCalibration(int axis);
};
