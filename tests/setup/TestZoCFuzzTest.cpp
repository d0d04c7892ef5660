/*
 * Feeds CTestZoC procedures with generated reply bytes through a fake serial device and checks
 * after each round that the global calibration coefficients hold no NaN or infinity. Each round
 * resets those globals first, since the procedures share them and a bad value would otherwise
 * carry into later rounds. The round number picks the procedure, the byte pattern and the channel
 * count, so the number printed on a failure identifies its case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/FakeSerialDevice.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/HardwareTestTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoC.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/RecordingUi.h"

namespace {

bool AllFinite()
{
    // A generic lambda, because the coefficient arrays need not share one type or length. NaN and
    // both infinities fail the check.
    const auto finite = [](const auto& values) {
        for (const float v : values) {
            if (!std::isfinite(v)) {
                return false;
            }
        }
        return true;
    };
    return finite(g_dacOffset) && finite(g_dacGain) && finite(g_adcOffset) && finite(g_calibGain) &&
           finite(g_sensFactor);
}

// Random and cut-short replies to the readers, the ADC calibration, the self test and the bench
// panel's readings: the procedures end, and every coefficient they leave is a number.
TEST(TestZoCFuzz, RandomAndShortRepliesLeaveFiniteCoefficients)
{
    // The fixed seed makes every run draw the same replies, so a failing round can be repeated.
    std::mt19937 random(26);
    RecordingUi ui;
    for (int round = 0; round < 360; ++round) {
        ResetCalibrationGlobals();
        plat::FakeSerialDevice device;
        device.Open(1, 19200);
        std::vector<std::uint8_t> reply(random() % 400);
        for (std::uint8_t& byte : reply) {
            byte = static_cast<std::uint8_t>(round % 3 == 0 ? 0xFF : random());
        }
        device.QueueInput(reply);
        CTestZoC test(device, [](std::int32_t) { return true; });
        test.twoChannel = static_cast<std::int32_t>(round % 2);
        test.sampleCount = 20000;
        TestDialogs().Script(kIddSelftest, plat::HeadlessDialogScript().PressOk());
        switch (round % 6) {
        case 0:
            test.ReadDacCalibration();
            test.ReadAdcCalibration();
            test.ReadSensitivityCalibration();
            break;
        case 1: test.CalibrateAdcOffset(); break;
        case 2: test.RunSelfTest(); break;
        case 3: test.OnTestChannel2(); break;
        case 4: test.OnReadAdc(); break;
        default: test.OnFindModel(); break;
        }
        EXPECT_TRUE(AllFinite()) << "round " << round;
        TestDialogs().Reset();
    }
}

}  // namespace
