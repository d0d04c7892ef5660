#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/SerialDevice.h"

// Instrument access of the hardware test of series Zo: the command frames of the analog front
// end, the DAC setters, the ADC conversion and the readers of the calibration data that the
// instrument keeps in its own memory. Built on the caller's stack for one operation; what it
// reads goes into the process-wide coefficients of setup/CalibrationGlobals.h.
//
// It talks to the instrument through the serial device and a handshake function supplied by the
// owner of the link (the handshake's bytes and model codes belong to the link layer). Every reply
// byte is awaited with a time-out, so a silent instrument ends as a failed link; a procedure
// whose reply did not come stores nothing and takes nothing from it. While another port holds
// the one link (link/LinkHold.h), the object neither reads nor writes: it works for `linkUser`
// (null: for no port of its own) and is refused as that port is.
class CComPort;
class CSelftest;

class CTestZoC {
public:
    // Runs the link handshake for a model number; true when the instrument answered.
    using Handshake = std::function<bool(std::int32_t modelNumber)>;

    static constexpr std::uint32_t kReplyTimeoutMs = 1000;
    static constexpr std::uint32_t kWriteTimeoutMs = 110;
    static constexpr std::int32_t kCalibrationSamples = 20000;
    static constexpr std::uint32_t kFirstGuardEchoMs = 10000;
    static constexpr std::uint32_t kGuardEchoMs = 1000;
    static constexpr std::uint32_t kMemoryReadyMs = 10000;

    CTestZoC(plat::SerialDevice& device, Handshake handshake, const CComPort* linkUser = nullptr);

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

    // Calibrations that measure the front end and store the result in the instrument's memory.
    void CalibrateAdcOffset();
    void OnSensCalib();
    void OnReadOffset();
    void OnAdjustOffset();
    void OnReadFullScale();
    void OnAdjustFullScale();
    void OnTestChannel2();

    // Which numbered write errors the empty error box follows: every one (the hardware test's
    // calibrations) or only the missing confirmation, error 6 (the eight-DAC calibration).
    enum class EmptyErrorBox { AfterEveryError, AfterConfirmationOnly };
    // The guarded write of calibration memory (command 111); true when the instrument confirmed.
    // A broken sequence shows its numbered box, then the empty error box as `emptyBox` says.
    bool WriteCalibrationMemory(int memoryAddress, std::span<const std::uint8_t> data,
                                EmptyErrorBox emptyBox = EmptyErrorBox::AfterEveryError);

    // The self test: measures, judges a repetition itself and shows the results dialog.
    void RunSelfTest();
    void OnSelfTest();
    void OnRepetitiveTest();

    // Handlers of the bench panel (HardwareTestDialog), on the fields below; they run without it.
    void OnSetDacs();
    void OnSetSensitivity();
    void OnSetFilters();
    void OnCellOn();
    void OnCellOff();
    void OnAdcOffset();
    // The three readings go to adcReadings.
    void OnReadAdc();
    void OnSetComPort();
    // The instrument information box.
    void OnFindModel();

    // The information reply of command 62.
    struct Information {
        std::string text;              // 16 characters, one per byte
        int version = 0;               // the version word, first byte high
        std::array<int, 6> digits{};   // year, month and day, tens and units
    };

    std::int32_t sens1Index = 0;
    std::int32_t sens2Index = 0;
    std::int32_t modelNumber;
    float dac1Volts = 0.0f;
    float dac2Volts = 0.0f;
    std::int32_t filter1Index = 0;
    std::int32_t filter2Index = 0;
    std::int32_t adcCorrect = 1;
    std::int32_t adcVolts = 1;
    std::int32_t diagnose = 0;
    std::int32_t comPortIndex;
    std::int32_t dacSelect = 0;  // 0 E1, 1 E2, 2 rotator
    float fullScaleVolts = 0.0f;
    float offsetVolts = 0.0f;
    float rdeVolts = 0.0f;
    std::int32_t useCalibration = 1;
    std::int32_t repeatTimes = 10;
    std::int32_t repeatDelay = 10;
    std::int32_t linkOk = 0;
    std::int32_t twoChannel = 0;
    std::int32_t detailedResults = 0;
    std::int32_t repeatPass = 0;
    std::int32_t displayModel;
    std::int32_t filterWord1 = 0;
    std::int32_t filterWord2 = 0;
    std::array<std::int32_t, 4> lastBytes{};
    std::int32_t byteCount = 0;
    std::array<std::array<std::int32_t, 4>, 5> adcCalBytes = AllErased();
    std::int32_t e1Code = 32768;
    std::int32_t e2Code = 32768;
    std::int32_t rdeCode = 32768;
    std::int32_t dac1OffsetCode = 32768;
    std::int32_t dac2OffsetCode = 32768;
    std::int32_t rdeOffsetCode = 0;
    std::int32_t dac1FullScaleCode = 32768;
    std::int32_t dac2FullScaleCode = 32768;
    std::int32_t rdeFullScaleCode = 32768;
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
    // What the bench panel shows for current channels 1 and 2 and the potential after a reading.
    std::array<std::string, 3> adcReadings;

private:
    static std::array<std::array<std::int32_t, 4>, 5> AllErased();
    std::optional<std::uint8_t> ReadByte();
    std::optional<std::uint8_t> ReadByteTimed(std::uint32_t timeoutMs);
    // Sends command 7 (input < 0) or 9 with the input and reads the sum in volts; none, after
    // "Link failed.", when the command was not taken or the reply did not come.
    std::optional<float> ReadSumVolts(int input);
    // The same, the sum's bytes kept in adcCalBytes[slot].
    std::optional<float> ReadCalibrationSum(int input, std::size_t slot);
    std::optional<float> ReadChannel1At(float volts, std::uint32_t settleMs);
    std::optional<float> ReadChannel2At(float volts, std::uint32_t settleMs);
    // Zero potentials and the three readers before a measurement; false, after "Link failed.",
    // when the instrument did not answer.
    bool PrepareMeasurement();
    // Sends command 62 and reads its reply; none, after "Link failed.", when a byte did not come.
    std::optional<Information> ReadInformation();
    // The firmware version and date into the results.
    bool ReadInformation(CSelftest& results);
    // The reading of OnReadAdc for one input (command 7 when input < 0).
    std::optional<std::string> AdcReading(int input);
    bool MeasureSelfTest(CSelftest& results);
    bool RepetitionPassed(const CSelftest& results) const;
    void SelectChannel1Scale(int scale);
    std::optional<float> CorrectedChannel1();
    void Diagnose(const char* title, const std::string& text);
    void SendDacAdjustment();
    void StoreDacBlock();
    void ReadMemory(int memoryAddress, int bytes);
    // Reads `count` words or sums after a memory read; nothing when the instrument fell silent.
    template <typename Value, std::size_t Count>
    std::optional<std::array<Value, Count>> ReadValues(std::optional<Value> (CTestZoC::*read)());
    bool LastBytesErased(int count) const;
    int DacCode(float volts, float offset, float gain, bool calibrated) const;

    plat::SerialDevice& m_device;
    Handshake m_handshake;
    const CComPort* m_linkUser;
    // The DAC codes adjusted with this object: dac1Offset, dac1FullScale, dac2Offset, dac2FullScale.
    std::array<bool, 4> m_codeAdjusted{};
};
