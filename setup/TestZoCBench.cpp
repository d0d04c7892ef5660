// The bench panel's handlers of the hardware-test object: the DACs, scales, filters and cell
// switch set by hand, the three ADC readings, the serial port and the instrument information.
// The panel (HardwareTestDialog) takes its values into the fields first.
#include "app/DocGlobals.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoC.h"

namespace {

constexpr int kCellOff = 1;
constexpr int kCellOn = 2;
constexpr int kSetFilters = 6;
constexpr std::uint32_t kLinkSettleMs = 100;

// The sensitivity factor that a corrected current reading of a channel is further divided by: only
// the 1e-2 and 1e-3 A/V scales have one.
float SensitivityFactor(int sensSent, std::size_t on1e2, std::size_t on1e3)
{
    // The sens codes count down in range, 0 for 1e-2 A/V and 1 for 1e-3 A/V. Any higher code
    // divides by 1, which leaves the reading as it is.
    if (sensSent == 0) {
        return g_sensFactor[on1e2];
    }
    return sensSent == 1 ? g_sensFactor[on1e3] : 1.0f;
}

}  // namespace

void CTestZoC::OnSetDacs()
{
    SetChannelCountFromModel();
    ReadDacCalibration();
    SetE1(dac1Volts, useCalibration != 0);
    // The link is checked once, after E1. A silent instrument then gets one error box and no
    // attempt at E2 or the rotator.
    if (!linkOk) {
        ShowError(1);
        return;
    }
    SetE2(dac2Volts, useCalibration != 0);
    SetRdeVoltage(rdeVolts, useCalibration != 0);
}

void CTestZoC::OnSetSensitivity()
{
    SetChannelCountFromModel();
    SetSensitivity1(sens1Index);
    if (!linkOk) {
        ShowError(1);
        return;
    }
    // Channel 2 is set only on a two-channel model, so the channel count has to be settled before
    // this point.
    if (twoChannel) {
        SetSensitivity2(sens2Index);
    }
}

void CTestZoC::OnSetFilters()
{
    // The filter words are filled before command 6 goes out, in the same order as in the
    // calibrations.
    filterWord1 = filter1Index;
    filterWord2 = filter2Index;
    SendCommand(kSetFilters);
    if (!linkOk) {
        ShowError(1);
    }
}

void CTestZoC::OnCellOn()
{
    SetChannelCountFromModel();
    SendCommand(kCellOn);
    if (!linkOk) {
        ShowError(1);
        return;
    }
    Wait(2);
    if (twoChannel) {
        SetSecondCellConnect(1);
    }
}

void CTestZoC::OnCellOff()
{
    SendCommand(kCellOff);
    if (!linkOk) {
        ShowError(1);
    }
}

void CTestZoC::OnAdcOffset()
{
    // The channel count comes first because CalibrateAdcOffset goes by twoChannel when it decides
    // whether to measure channel 2.
    SetChannelCountFromModel();
    CalibrateAdcOffset();
}

// Input -1 is current channel 1, 0 is current channel 2 and 1 is the potential. ReadSumVolts has
// already reported a failed link, so an empty result needs no further box.
std::optional<std::string> CTestZoC::AdcReading(int input)
{
    const std::optional<float> volts = ReadSumVolts(input);
    if (!volts) {
        return std::nullopt;
    }
    if (!adcVolts) {
        // A single sample, as the converter gives it.
        unsigned sample = 0;
        // lastBytes holds the least significant byte first: 34, 12, 0, 0 in hexadecimal gives
        // "1234H".
        for (std::size_t k = 0; k < lastBytes.size(); ++k) {
            sample |= static_cast<unsigned>(lastBytes[k]) << (8 * k);
        }
        return plat::Format("%XH", sample);
    }
    float value = *volts;
    // Offset, then gain, then the scale's own factor. The potential input sees half the voltage,
    // hence the doubling: a reading of 1.01 V with offset 0.01 V and gain 1 becomes 2 V.
    if (adcCorrect) {
        switch (input) {
        case -1: value = (value - g_adcOffset[0]) / g_calibGain[0] / SensitivityFactor(sens1Sent, 0, 2); break;
        case 0: value = (value - g_adcOffset[1]) / g_calibGain[1] / SensitivityFactor(sens2Sent, 1, 3); break;
        default: value = (value - g_adcOffset[2]) * 2.0f / g_calibGain[2]; break;
        }
    }
    return plat::Format("%.5fV", value);
}

void CTestZoC::OnReadAdc()
{
    SetChannelCountFromModel();
    // An empty handshake function counts as an instrument that did not answer.
    linkOk = m_handshake && m_handshake(modelNumber) ? 1 : 0;
    if (!linkOk) {
        ShowError(1);
        return;
    }
    Wait(kLinkSettleMs);
    // Has to be set before the readings, since AdcVolts converts a sum of sampleCount samples. The
    // raw display takes a single sample.
    sampleCount = adcVolts ? kCalibrationSamples : 1;
    // Only corrected volts use the coefficients, so the other modes skip the memory reads. Each
    // later reader runs only while the link still holds.
    if (adcVolts && adcCorrect) {
        ReadDacCalibration();
        if (linkOk) {
            ReadAdcCalibration();
        }
        if (linkOk) {
            ReadSensitivityCalibration();
        }
        if (!linkOk) {
            return;
        }
    }
    // The readings are gathered here and handed over together at the end. If one of the three
    // fails, adcReadings keeps its former contents.
    std::array<std::string, 3> readings;
    const int inputs[] = {-1, 0, 1};
    for (std::size_t k = 0; k < readings.size(); ++k) {
        const std::optional<std::string> reading = AdcReading(inputs[k]);
        if (!reading) {
            return;
        }
        readings[k] = *reading;
    }
    adcReadings = readings;
}

void CTestZoC::OnSetComPort()
{
    g_linkOk = 0;
    // The panel's index starts at 0 and the port number at 1, so index 2 selects port 3.
    g_comPort = comPortIndex + 1;
    CComPort link;
    if (link.Open() != 0) {
        plat::ShowMessage("Inform", "Serial port change successful.", plat::MessageIcon::None);
    }
}

void CTestZoC::OnFindModel()
{
    displayModel = modelNumber;
    const std::optional<Information> reply = ReadInformation();
    // The pointer is restored before the reply is checked, so a failed read does not leave another
    // shape behind.
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (!reply) {
        return;
    }
    // The last of the 16 characters carries the hardware version as a number. The unsigned cast
    // keeps values above 127 from turning negative.
    const auto hardwareVersion = static_cast<std::uint8_t>(reply->text.back());
    g_hardwareVersion = hardwareVersion;
    const std::array<int, 6>& d = reply->digits;
    // Version 215 prints as 02.15. The digits arrive as year, month, day but print as
    // month/day/year: 2, 3, 0, 4, 1, 5 gives 04/15/2023.
    const std::string lines[] = {
        plat::Format("Model No.: %.0f ", static_cast<double>(displayModel)),
        plat::Format("Serial No.: %s", plat::Cp1252ToUtf8(reply->text).c_str()),
        plat::Format("Hardware Version: %d", static_cast<int>(hardwareVersion)),
        plat::Format("Firmware Version: %2.2d.%2.2d", reply->version / 100, reply->version % 100),
        plat::Format("Revised Date: %2.2d/%2.2d/%2.2d", d[2] * 10 + d[3], d[4] * 10 + d[5], 2000 + d[0] * 10 + d[1]),
    };
    plat::ShowMessage("Inform", lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3] + "\n" + lines[4],
                      plat::MessageIcon::None);
}
