#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/SerialDevice.h"

// Instrument access of the hardware test of series Zo: the command frames of the analog front
// end, the DAC setters, the ADC conversion and the readers of the calibration data that the
// instrument keeps in its own memory. Built on the caller's stack for one operation; what it
// reads goes into the process-wide coefficients of setup/CalibrationGlobals.h.
//
// It talks to the instrument through the serial device and a handshake function supplied by the
// owner of the link (the handshake's bytes and model codes belong to the link layer). Every reply
// byte is awaited with a time-out, so a silent instrument ends as a failed link.
class CTestZoC {
public:
    // Runs the link handshake for a model number; true when the instrument answered.
    using Handshake = std::function<bool(std::int32_t modelNumber)>;
    // A calibration procedure the readers offer when the instrument's memory holds none.
    using CalibrationProcedure = std::function<void(CTestZoC&)>;

    static constexpr std::uint32_t kReplyTimeoutMs = 1000;
    static constexpr std::uint32_t kWriteTimeoutMs = 110;
    static constexpr std::int32_t kCalibrationSamples = 20000;

    CTestZoC(plat::SerialDevice& device, Handshake handshake);

    // Link helpers.
    void SendCommand(int code);
    void WriteByte(int value);
    void WriteWord(int value);
    std::optional<int> ReadWord();
    std::optional<float> ReadLong();
    void Wait(std::uint32_t milliseconds);
    void ShowError(int code);

    // Output setters.
    void SetE1(float volts, bool calibrated);
    void SetE2(float volts, bool calibrated);
    void SetRdeVoltage(float volts, bool calibrated);
    void ZeroPotentials();
    void SetSensitivity1(int index);
    void SetSensitivity2(int index);
    void SetSensitivities(int index1, int index2);
    void SetCellConnect(int value);
    void SetAuxSwitchA(int value);
    void SetAuxSwitchB(int value);
    void SetSecondCellConnect(int value);
    void CellOffAfterReset();
    void SetChannelCountFromModel();

    // ADC sum of sampleCount samples to volts.
    float AdcVolts(float sum) const;

    // Calibration readers; callers that need all three call them in this order and skip the last
    // two when linkOk is 0 after the first.
    void ReadDacCalibration();
    void ReadAdcCalibration();
    void ReadSensitivityCalibration();

    std::int32_t modelNumber;
    std::int32_t linkOk = 0;
    std::int32_t twoChannel = 0;
    std::int32_t filterWord1 = 0;
    std::int32_t filterWord2 = 0;
    std::array<std::int32_t, 4> lastBytes{};
    std::int32_t byteCount = 0;
    std::int32_t e1Code = 32768;
    std::int32_t e2Code = 32768;
    std::int32_t rdeCode = 32768;
    std::int32_t adjustValue = 0;
    std::int32_t sens1Sent = 0;
    std::int32_t sens2Sent = 0;
    std::int32_t sampleCount = 1;
    std::int32_t address = 0;
    std::int32_t adcInput = 0;
    std::int32_t cellConnect = 0;
    std::int32_t secondCellConnect = 0;
    std::int32_t auxSwitchA = 0;
    std::int32_t auxSwitchB = 0;
    float dacVoltsPerCode = 5.0f / 32768.0f;
    float adcSamplePeriod = 5e-6f;
    float adcFullScale = 2.5f;

    // What the ADC and sensitivity readers run when the user agrees to calibrate an instrument
    // whose memory holds no such data; nothing runs while none is installed.
    CalibrationProcedure calibrateAdcOffset;
    CalibrationProcedure calibrateSensitivity;

private:
    std::optional<std::uint8_t> ReadByte();
    void ReadMemory(int memoryAddress, int bytes);
    // Reads `count` words or sums after a memory read; nothing when the instrument fell silent.
    template <typename Value, std::size_t Count>
    std::optional<std::array<Value, Count>> ReadValues(std::optional<Value> (CTestZoC::*read)());
    bool LastBytesErased(int count) const;
    int DacCode(float volts, float offset, float gain, bool calibrated) const;

    plat::SerialDevice& m_device;
    Handshake m_handshake;
};
