#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "link/ComPort.h"
#include "platform/Dialog.h"

// "Closed Loop Controller": the bench panel of the XYZ positioning controller that an instrument
// of series Yi can carry. Positions to track, the controller's DACs, the three position channels
// of its 24-bit converter and the converter's data rate, gain and high-voltage filter, all through
// command 90, whose first word selects the controller function. No menu command opens it.
class CCloseLp : public plat::Dialog {
public:
    static constexpr int kDataRates = 16;
    // The converter's data-rate register codes, index 0 (30,000 Hz) to 15 (2.5 Hz).
    static constexpr std::array<int, kDataRates> kDataRateCodes{240, 224, 208, 192, 176, 161, 146, 130,
                                                                114, 99,  83,  67,  51,  35,  19,  3};

    CCloseLp();

    void SendCommand(int code);
    // Asks once whether the controller is there, until it has answered.
    void CheckController();
    // The three bytes of a reading, low first; none when they did not come.
    std::optional<std::int32_t> ReadSample();
    void ShowError(int code);
    // Volts of a 24-bit reading: 800000h is 0 V.
    float ReadingVolts(std::int32_t sample) const;

    void OnTrack();
    void OnStop();
    void OnSetDacs();
    void OnRead();
    void OnSetConverter();

    float trackX = 0.0f, trackY = 0.0f, trackZ = 0.0f;
    float dacX = 0.0f, dacY = 0.0f, dacZ = 0.0f, dacU = 0.0f;
    float readX = 0.0f, readY = 0.0f, readZ = 0.0f;
    std::int32_t hvFilterOn = 0;
    std::int32_t dataRateIndex = 5;
    std::int32_t gainIndex = 4;
    CComPort link;
    std::int32_t linkOk = 0;
    std::int32_t controllerPresent = 0;
    std::int32_t modelNumber;
    std::int32_t function = 0;
    std::int32_t argFlag = 0;
    std::array<std::int32_t, 3> lastBytes{};
    std::int32_t argValue = 0;
    std::int32_t argWord4 = 0;
    std::int32_t argWord5 = 0;
    float adcFullScale = 2.0f;

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void Wait(std::uint32_t milliseconds);
    // Function `f` with an argument (argFlag 1).
    void SendFunction(int f, int value);
    // Function `f` without one (argFlag 0, argValue unchanged).
    void SendFunction(int f);
    std::uint32_t RateWaitMs() const;
};
