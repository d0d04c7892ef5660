#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Dialog.h"
#include "probe/PiezoCalibration.h"
#include "probe/PositionerLink.h"

// "SECM Probe Control": the panel of a probe on two stages in series behind the instrument, a
// three-axis stepper stage for coarse moves and a closed-loop piezo stage for fine ones. Stepper
// side here; piezo requests and moves in ProbeWiCPiezo.cpp; calibration and ".pz" files in
// ProbeWiCCalibration.cpp. The panel never opens the port: it talks through the shared one.
//
// While a move runs its wait pumps messages, so the panel's handlers can run inside it; the busy
// state (m_moving) makes all of them but Stop refuse, so no second frame starts mid-exchange.
class CProbeWiC : public plat::Dialog, public CPositionerLink {
public:
    static constexpr int kX = 1, kY = 2, kZ = 3;

    CProbeWiC();

    // Stepper operations (axis 1 X, 2 Y, 3 Z).
    void ReadStagePosition(int axis);
    void MoveStage(int axis, double distanceUm);
    void MoveStageTo(int axis, double targetUm);
    void HomeAxis(int axis);
    bool CheckStageReady();
    void UpdatePositionDisplay();
    void ShowProbeError(int code);

    // Piezo operations (axis 1 X, 2 Y, 3 Z).
    void DetectPiezoController();
    void ReadPiezoCalibration(int axis);
    void PiezoStartUp();
    void StepPiezo(int axis, float deltaUm);
    void MovePiezoTo(int axis, float targetUm);
    void SetPiezoVoltage(int axis, float volts);
    void EndPiezoMotion();
    // Calibration and files.
    void SetAnalogOutput(float volts);
    void SetCurrentRange(int code);
    // The record through the guarded exchange after command 111; true when it went out whole.
    bool WriteFlashRecord(const PiezoRecord& record);

    // Handlers.
    void OnStageMove(int axis);
    void OnGotoPosition(int n);  // 1..4
    void OnSetPosition(int n);
    void OnStageZero(int axis);
    void OnStageReset();
    void OnStop();
    void OnPiezoMove(int axis);
    void OnPiezoZero(int axis);
    void OnScanPiezo();
    void OnPiezoCalibrate(int axis);
    void OnDummyCalibrate(int axis);  // 0: X, Y and Z in turn
    void OnSaveCalibration();
    void OnLoadCalibration();

    // Stepper side and dialog.
    std::int32_t m_positionValid = 1;
    std::array<double, 3> m_stageTravel{};
    std::array<int, 3> m_stageScroll{};
    std::array<int, 3> m_lastStageScroll{};
    float m_speed = 200.0f;
    std::int32_t m_useMaxSpeed = 1;
    std::int32_t m_resetAxis = 3;
    float m_travelLimit = 50000.0f;
    float m_maxSpeed = 1500.0f;
    std::array<float, 3> m_centerOffset{25000.0f, 25000.0f, 25000.0f};
    std::int32_t m_scrollMin = 0;
    std::int32_t m_scrollMax = 25000;
    std::int32_t m_scrollLines = 100;
    std::int32_t m_commandAxis = 0;
    double m_lastPosition = 0.0;
    std::array<std::int32_t, 5> m_moveWords{};
    std::int32_t m_quickRepeat = 0;
    std::array<std::int32_t, 3> m_lastScrollDir{};
    std::array<std::uint32_t, 3> m_lastScrollTick{};
    std::array<std::array<double, 3>, 4> m_positions{};
    std::filesystem::path m_initialDir;

    // Piezo side.
    std::int32_t m_closedLoop = 0;
    std::array<float, 3> m_fullRange{};
    std::array<float, 3> m_piezoTravel{};
    std::array<int, 3> m_piezoScroll{};
    std::array<int, 3> m_lastPiezoScroll{};
    std::int32_t m_controllerPresent = 0;
    std::array<std::int32_t, 3> m_piezoCalibrated{};
    std::array<float, 3> m_sensorLow{};
    std::array<float, 3> m_sensorHigh{};
    std::array<std::uint32_t, 3> m_piezoGain{};
    std::array<std::int32_t, 3> m_settleMs{64, 64, 64};
    std::array<std::int32_t, 3> m_stepCode{6, 6, 6};
    std::array<PiezoRecord, 3> m_calibrationRecord{};
    std::array<std::int32_t, 5> m_piezoRequest{};
    std::int32_t m_flashAddress = 0;
    std::int32_t m_flashCount = 0;
    std::array<std::int32_t, 4> m_reply{};
    std::int32_t m_analogWord = 0;
    std::int32_t m_rangeWord = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;
    void OnCancel() override;
    void OnHelp() override;
    void OnScroll(int id, plat::ScrollAction action, int position) override;

private:
    // Frames a command of this panel with its data words.
    void SendCommand(int code);
    void Sleep(std::uint32_t milliseconds);
    // Refuses with the moving message while busy.
    bool RefusedWhileMoving();
    // Speed, distance and flags of a relative move into m_moveWords; false when nothing goes out.
    bool ComposeMove(int axis, double distanceUm);
    // The wait of a move: true when the status byte came, false after Stop.
    bool AwaitMoveEnd(int axis, float expectedSeconds);
    // The four bytes of an A and C reply; false after a time-out (link failure reported).
    bool ReadAddressAndCount(int& address, int& count);
    // Takes a position reply into m_lastPosition and the axis's stage position; false for A = 65535.
    bool TakePosition(int axis, int address, int count);
    void ResetSequence();
    void ShowTimeLeft(double seconds);
    bool StageNeedsReset(double position) const;
    void ScrollStage();

    // Piezo.
    // Command 90 with a request; parameters not given keep what they last carried.
    void SendPiezoRequest(int request, int count, std::optional<int> p1 = std::nullopt,
                          std::optional<int> p2 = std::nullopt, std::optional<int> p3 = std::nullopt);
    // Calibrated with a usable span and a full range: positions map to sensor targets.
    bool AxisPositionable(int axis) const;
    // Reads `byteCount` bytes of the FLASH record; none after a link failure (reported).
    std::optional<PiezoRecord> ReadFlash(int byteCount);
    void TakeRecordIntoAxis(int axis, const PiezoRecord& record);
    // The settle check of one axis: true once the sensor is within 5 % of the span.
    bool SettleAxis(int axis);
    std::optional<std::int32_t> ReadSensor3(int axis);
    // The bytes of a reply, low first, within the link's read limit for the whole reply.
    std::optional<std::int32_t> ReadReply(int bytes);
    // Puts a piezo axis at a position (and its target out with the loop closed); false when the
    // position was refused. A link failure keeps the new position or restores the old one.
    bool PlacePiezo(int axis, float position, bool keepOnLinkFailure);

    // Calibration.
    void RampPiezo(int axis, float fromVolts, float toVolts, int steps);
    // Command 79 toward the boundary; its status, none after a link failure or 60 s of silence
    // (both reported).
    std::optional<int> RunBoundarySearch(int axis, float speedUm, float distanceUm);
    // The status stopped at the boundary; else the miss or the motor's silence is reported.
    bool BoundaryReached(std::optional<int> status, int missCode);
    void CalibrateAgainstBoundary(int axis);
    void EndCalibration(int axis);
    // Loads the file's records into the axes and the FLASH; false when the link failed on X.
    bool LoadRecordsIntoFlash();
};
