#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/Dialog.h"
#include "probe/ActuatorStageLink.h"
#include "probe/PiezoCalibration.h"
#include "probe/PiezoSide.h"

// "SECM Probe Control" of a probe on three Zaber actuators (coarse X, Y, Z of 25 mm or 50 mm)
// carrying a three-axis piezo stage (fine X, Y, Z) driven open loop or through the closed-loop
// controller. The actuator side here; the piezo side in ProbeZaBPiezo.cpp; calibration in
// ProbeZaBCalibration.cpp; the voltage scan and the ".pz" files on the shared piezo side. Every
// wait blocks without pumping messages, under the busy cursor; the panel never opens the port.
class CProbeZaB : public plat::Dialog, public CActuatorStageLink, public CPiezoSide {
public:
    static constexpr int kX = 1, kY = 2, kZ = 3;

    CProbeZaB();

    // Actuators (axis 1 X, 2 Y, 3 Z).
    void UpdatePositionDisplay() override;
    void MoveStageTo(int axis, float targetUm);
    // 25 mm (0) or 50 mm (1) actuators: travel limit, reset positions and reply time.
    void ApplyMotorLength(std::int32_t length);
    // Piezo.
    void StepPiezo(int axis, float stepUm) override;
    void MovePiezoTo(int axis, float positionUm);
    void SetAnalogOutput(float volts);
    void SetCurrentRange(int code);
    // Commands 42 and 43, tied to no control: the answer byte, and the input in volts.
    int SetSampleInterval(double seconds);
    double ReadInputVoltage();

    // Handlers.
    void OnStageMove(int axis);
    void OnPiezoMove(int axis);
    void OnStageZero(int axis);
    void OnPiezoZero(int axis);
    void OnMotorLength25();
    void OnMotorLength50();
    void OnRetract();
    void OnStageReset();
    void OnMotorTest();
    void OnPiezoCalibrate(int axis);
    void OnDummyCalibrate();
    // The piezo side's load and save, with m_fileLoading telling which way the file goes.
    void OnLoadCalibration();
    void OnSaveCalibration();

    std::array<float, 3> m_stageTravel{};
    std::array<float, 3> m_piezoTravel{};
    std::array<int, 3> m_stageScroll{};
    std::array<int, 3> m_piezoScroll{};
    std::int32_t m_resetAxis = 3;
    std::int32_t m_fileLoading = 0;
    std::array<std::int32_t, 4> m_reply{};
    std::int32_t m_scrollLineDivisor = 100;
    std::int32_t m_scrollMin = 0;
    std::int32_t m_scrollMax = 25000;
    std::array<int, 3> m_lastStageScroll{};
    std::array<int, 3> m_lastPiezoScroll{};
    std::int32_t m_analogOutputWord = 0;
    std::int32_t m_rangeCode = 0;
    std::int32_t m_approachCount = 200;
    std::int32_t m_intervalCode = 0;
    float m_travelLimit = 28000.0f;
    std::array<float, 3> m_resetPosition{17000.0f, 17000.0f, 17000.0f};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnScroll(int id, plat::ScrollAction action, int position) override;
    void SendBareRequest(int request) override;
    std::optional<std::int32_t> ReadPiezoReply(int bytes) override;
    void ShowPiezoError(int code) override;
    // The stage link's drives: through the controller, and the model's own.
    void SetPiezoVoltage(int axis, float volts) override;
    void DrivePiezo(int axis, float volts) override;

private:
    // Actuators.
    // Return Position of an axis into g_stagePosition; true when answered.
    bool ReadStagePosition(int axis);
    // The opening's reads of X, Y and Z.
    bool ReadAllStagePositions();
    bool Confirmed(const char* question);
    // Asks for the reset while a position lies beyond the travel; true when the positions are
    // trusted afterwards.
    bool StageHomedOrReset();
    void SetStageHome(int axis, float position);
    // Piezo.
    // The piezo goes through the controller (else open loop, or not at all).
    bool ClosedLoopDrive() const;
    // Puts a piezo axis at a position; false when refused. A link failure keeps the new position
    // or restores the old one.
    bool PlacePiezo(int axis, float position, bool keepOnLinkFailure);
    void PiezoSetUp();
    bool SettleAxis(int axis);
    std::optional<std::int32_t> ReadReplyBytes(int count);
    std::optional<std::int32_t> ReadSensor(int axis, int firstRequest, int bytes);
    // Calibration.
    // Command 79: an approach of `count` steps of `stepUm`; its result, none when the link or the
    // actuator failed (reported).
    std::optional<int> Approach(int axis, float stepUm);
    void CalibrateAgainstContact(int axis);
    void EndCalibration(int axis);
    enum class DummyOutcome { Written, SpanTooSmall, NotWritten };
    DummyOutcome DummyCalibrateAxis(int axis);
};
