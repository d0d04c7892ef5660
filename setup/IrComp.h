#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "link/ComPort.h"
#include "platform/Dialog.h"

// "iR Compensation" of an instrument of series Wu with positive-feedback compensation: "&Test"
// measures the uncompensated resistance and the RC constant of the cell from the current
// transient of a small potential step, then raises the compensation level until the response
// starts to overshoot. The user also chooses automatic or manual compensation, once or always,
// and whether the next run is compensated. No menu command opens it.
class CIrComp : public plat::Dialog {
public:
    static constexpr std::size_t kBufferPoints = 1024;

    CIrComp();

    void SendCommand(int code);
    // 10^-(index+2) A/V for 0..7, else 0; also sets ohmsPerVolt.
    float SensitivityValue(int index);
    void SetCompDac(float volts);
    // Least-squares line through the buffer points first <= k < last.
    void FitLine(int first, int last);
    void ShowError(int code);
    void OnTest();
    // The level search of the test on a compensation scale (DAC volts at 100 %): raises the level
    // until the response overshoots, into levelFound; false when a reply did not come.
    bool SearchLevel(float scale);

    float stepAmplitude = 0.0f;
    float compLevel = 0.0f;
    float manualResistance = 0.0f;
    float testE = 0.0f;
    float overshoot = 0.0f;
    CComPort link;
    std::int32_t testDone = 0;
    std::int32_t compNextRun = 0;
    std::int32_t compAlways = 0;
    std::int32_t compAutomatic = 1;
    std::int32_t boostOn = 0;
    std::int32_t linkOk = 0;
    std::int32_t modelNumber;
    std::int32_t runSensIndex = 0;
    std::int32_t times10 = 0;
    std::int32_t e1Word = 0;
    std::int32_t testEHigh = 0;
    std::int32_t testELow = 0;
    std::int32_t compDacHigh = 0;
    std::int32_t compDacLow = 0;
    std::int32_t stepWord = 0;
    std::int32_t sensIndex = 0;
    std::int32_t maxSensIndex = 5;
    std::int32_t gainWord = 0;
    std::array<std::int32_t, 3> cmd6Words{1, 0, 1};
    std::array<std::int32_t, 10> pulseWords{};
    std::int32_t durationWord = 0;
    std::int32_t modeWord = 0;
    std::int32_t divider = 0;
    std::int32_t preCount = 0;
    std::int32_t postCount = 0;
    float resistance = 0.0f;
    float rcMicroseconds = 0.0f;
    float levelFound = 0.0f;
    float compensatedR = 0.0f;
    float uncompensatedR = 0.0f;
    float ohmsPerVolt = 0.0f;
    float slope = 0.0f;
    float intercept = 0.0f;
    float correlation = 0.0f;
    std::array<float, kBufferPoints> times{};
    std::array<float, kBufferPoints> values{};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    struct Transient {
        float preVolts = 0.0f;  // mean of the samples before the step
        float high = 0.0f;
        float low = 0.0f;
    };

    void Wait(std::uint32_t milliseconds);
    // Sends a command and waits 50 ms.
    void SendSettled(int code);
    // Volts of a sample as the instrument sums it.
    float SampleVolts(float sample) const;
    // Command 44: the samples before the step averaged, those after it into `values`; none when
    // the reply did not come.
    std::optional<Transient> AcquireTransient();
    // Command 45: the three response currents; none when the reply did not come.
    std::optional<std::array<float, 3>> AcquireResponse(float sensitivity);
    void SetAcquisition(int mode, int samplesDivider, int pre, int post, int duration);
    bool FindRange();
    bool MeasureFastTransient();
    bool MeasureSlowTransient();
    // Current decay from the transient in `values` (base minus each sample); the start and end of
    // the fit window, the end where the decay falls below y[0] / endShare.
    std::pair<int, int> DecayWindow(float sensitivity, const Transient& transient, float endShare);
    void RaiseSlopeFloor();
    bool Accepted(const std::array<float, 3>& response) const;
    void ShowResult(int id, float value, const char* format);
    void ShowNextRunCheck();
    void ResetCell();
    bool RunTest();

    bool m_testing = false;
};
