#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "probe/PiezoCalibration.h"

namespace plat {
class Dialog;
}
class CPositionerLink;

// Where the closed-loop piezo controllers of the two piezo panels differ.
struct PiezoSideVariant {
    // The byte with which the controller answers the presence request.
    std::int32_t presenceByte;
    // The word that names the FLASH record of X, Y and Z in commands 111 and 112.
    std::array<std::int32_t, 3> flashRecordWords;
    // The voltage scan, the load and the save of the calibration refuse while the panel is busy.
    bool refusesWhileBusy;
    // The wait before each axis of a load, ahead of its position request.
    std::uint32_t loadPauseMs;
};

// The piezo side that the stepper-and-piezo panel and the actuator panel share: the controller's
// presence, the calibration records in its FLASH, the 19 + 1 step ramp of a closed-loop
// move, the voltage scan, and the save and load of the records as a ".pz" file. The panel gives
// its link, its dialog and the few hooks below.
class CPiezoSide {
public:
    // Steps of a piezo move.
    static constexpr int kRampSteps = 20;
    // The drive at the two ends of a piezo axis's travel.
    static constexpr float kLowDriveVolts = 0.5f;
    static constexpr float kHighDriveVolts = 9.5f;
    // A calibration whose sensor span is narrower than this is reported.
    static constexpr float kUsableSpan = 10000.0f;
    // The full range the service calibration writes.
    static constexpr float kServiceFullRangeUm = 86.0f;

    // The presence request, once: m_controllerPresent, or code 9 (code 1 on a link failure).
    void DetectPiezoController();
    // The axis's record from the FLASH: its sensor span, gain and calibrated flag, and with the loop
    // closed the piezo position from the sensor; the "No X piezo calibration data ..." box for an
    // erased record.
    void ReadPiezoCalibration(int axis);
    // Request 10 once every axis is calibrated.
    void EndPiezoMotion();
    // "Scan Piezo": after a handshake and the question, X, Y and Z driven up to 9.5 V and back
    // down; no position changes.
    void OnScanPiezo();
    // "Save to Disk": the three records read anew and written with the present full ranges.
    void OnSaveCalibration();
    // "Load from Disk": a ".pz" file's records into the axes and the FLASH, then every axis to
    // its low end.
    void OnLoadCalibration();

    std::int32_t m_closedLoop = 0;
    std::int32_t m_controllerPresent = 0;
    std::array<float, 3> m_fullRange{};
    std::array<std::int32_t, 3> m_piezoCalibrated{};
    std::array<float, 3> m_sensorLow{};
    std::array<float, 3> m_sensorHigh{};
    std::array<std::uint32_t, 3> m_piezoGain{};
    std::array<std::int32_t, 3> m_settleMs{64, 64, 64};
    std::array<std::int32_t, 3> m_stepCode{6, 6, 6};
    std::array<PiezoRecord, 3> m_calibrationRecord{};
    std::int32_t m_flashCount = 0;
    std::filesystem::path m_initialDir;

protected:
    CPiezoSide(CPositionerLink& link, plat::Dialog& dialog, const PiezoSideVariant& variant);
    ~CPiezoSide() = default;
    CPiezoSide(const CPiezoSide&) = delete;
    CPiezoSide& operator=(const CPiezoSide&) = delete;

    // A closed-loop move by `stepUm` kRampSteps times: 19 quick steps (16 ms, step code 4), then one that
    // settles (64 ms, code 6) and the end of motion. False when the link failed on the way.
    bool RampClosedLoop(int axis, float stepUm);
    // The record through command 111 and the guarded exchange; true when it went out whole.
    bool WriteFlashRecord(int axis, const PiezoRecord& record);
    // `byteCount` bytes of the axis's FLASH record; none after a link failure (reported).
    std::optional<PiezoRecord> ReadFlash(int axis, int byteCount);
    void TakeRecordIntoAxis(int axis, const PiezoRecord& record);
    // X, Y and Z to 0.5 V through the controller, zeros and positions 0, the display, a beep.
    void DriveAllToLowEnd();
    // Calibrated with a usable span and a full range: positions map to sensor targets.
    bool AxisPositionable(int axis) const;
    // A calibration's sensor readings at the high and the low drive end into the axis, 2 ms, then
    // its gain; false, after code 1, when either reading is missing.
    bool TakeCalibrationReadings(int axis, std::optional<std::int32_t> high, std::optional<std::int32_t> low);

    // The panel's part.
    // Command 90 with a request that carries no parameters.
    virtual void SendBareRequest(int request) = 0;
    // A reply of `bytes` bytes, low first, or none when it did not come whole.
    virtual std::optional<std::int32_t> ReadPiezoReply(int bytes) = 0;
    virtual void ShowPiezoError(int code) = 0;
    virtual void StepPiezo(int axis, float deltaUm) = 0;
    // Request 4, 5 or 6: the controller drives the axis at `volts`.
    virtual void SetPiezoVoltage(int axis, float volts) = 0;
    // The drive of the voltage scan: the panel's model's own.
    virtual void DrivePiezo(int axis, float volts) = 0;
    virtual void UpdatePositionDisplay() = 0;

private:
    // Code 25 while the panel is busy, where the variant refuses then.
    bool RefusedWhileBusy();
    // The loaded records into the axes and the FLASH; false when the link failed on X.
    bool LoadRecordsIntoFlash();

    CPositionerLink& m_piezoLink;
    plat::Dialog& m_piezoDialog;
    const PiezoSideVariant& m_variant;
};
