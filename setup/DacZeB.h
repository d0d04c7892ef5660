#pragma once

#include <array>
#include <cstdint>

#include "link/ComPort.h"
#include "platform/Dialog.h"

// "DAC Calibration" of an instrument of series Ze with eight DAC outputs: the user puts all eight
// at +10 V, -10 V and 0 V, types the 24 voltmeter readings in, and the dialog derives a gain and
// an offset per DAC, makes them the process-wide DAC coefficients and keeps the readings in the
// instrument's calibration memory (block at 244); it reads them back and puts out calibrated
// test levels. No menu command opens it.
class CDacZeB : public plat::Dialog {
public:
    static constexpr std::size_t kDacs = 8;
    static constexpr int kBlockAddress = 244;
    static constexpr int kBlockBytes = 48;

    CDacZeB();

    void SendCommand(int code);
    // Puts the raw level on all eight DACs (command 5).
    void SetAllDacs(float volts);
    void ShowError(int code);
    void OnCalibrate();
    void OnWrite();
    void OnRead();

    std::array<float, kDacs> plus10{};
    std::array<float, kDacs> minus10{};
    std::array<float, kDacs> zero{};
    std::array<float, kDacs> gains{};
    std::array<float, kDacs> offsets{};
    CComPort link;
    std::int32_t linkOk = 0;
    std::int32_t modelNumber;
    std::int32_t byteCount = 0;
    std::array<std::int32_t, kDacs> dacCodes{};
    std::int32_t address = 0;

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    // Takes the readings, checks them, computes and shows the gains and offsets and makes them
    // the coefficients; false after the box of the first failing check.
    bool CheckAndCompute();
    void ComputeGainsAndOffsets();
    void ShowResults();
    void SetCalibratedLevel(float level);
    bool Handshake();
};
