/*
 * Runs the calibration and channel-test procedures of CTestZoC against an in-memory AnalogBench,
 * without a port. A test sets the bench's offsets, gains or stored words, builds the object with
 * Make, calls a procedure and compares the calibration globals, the bench's memory and frame list,
 * and the boxes that RecordingUi caught. The globals are shared between objects, so the read-back
 * test clears them and reads with a second object. Whether a handshake succeeds comes from the
 * fixture's callback, separately from whether the bench replies to the frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "setup/CalibrationGlobals.h"
#include "setup/TestZoC.h"
#include "tests/setup/AnalogBench.h"
#include "tests/setup/RecordingUi.h"

namespace {

class CalibrationProcedures : public testing::Test {
protected:
    CTestZoC Make()
    {
        // The callback reads instrumentAnswers through this at each call, so a test may change the
        // flag after Make, and the object must not outlive the fixture.
        CTestZoC test(bench, [this](std::int32_t) { return instrumentAnswers; });
        test.twoChannel = 1;
        return test;
    }

    // Channel 2's band on 1e-2 A/V ends at 1.0: its stored factor keeps a healthy reading inside.
    void StoreHealthyCalibration() { bench.StoreCalibration({50000, 50000, 50500, 50000}); }

    // Words lie low byte first, the order in which AnalogBench::Store puts them.
    int Word(std::size_t address) const { return bench.memory[address] + 256 * bench.memory[address + 1]; }

    std::vector<std::string> Texts() const { return ui.Texts(); }

    AnalogBench bench;
    RecordingUi ui;
    bool instrumentAnswers = true;
};

TEST_F(CalibrationProcedures, AdcCalibrationMeasuresStoresAndReadsBack)
{
    bench.offsets = {0.012, -0.008, 0.005};
    bench.gains[0] = 1.02;
    CTestZoC test = Make();
    test.CalibrateAdcOffset();

    // The bench rounds to whole ADC codes of 2.5 / 32768 V, about 76 uV, so a tolerance of 1e-4 V
    // is a little more than one code.
    EXPECT_NEAR(g_adcOffset[0], 0.012, 1e-4);
    EXPECT_NEAR(g_adcOffset[1], -0.008, 1e-4);
    EXPECT_NEAR(g_adcOffset[2], 0.005, 1e-4);
    EXPECT_NEAR(g_calibGain[0], 1.02, 1e-4);
    EXPECT_NEAR(g_calibGain[2], 1.0, 1e-4);
    // Exact equality, not nearness: the second gain has to be the third one's value itself.
    EXPECT_EQ(g_calibGain[1], g_calibGain[2]);
    for (std::size_t k = 0; k < 20; ++k) {
        // Five sums of four bytes from address 32: k = 7 is byte 3 of sum 1, at address 39.
        EXPECT_EQ(bench.memory[32 + k], test.adcCalBytes[k / 4][k % 4]) << k;
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, "Information");
    EXPECT_EQ(ui.boxes[0].text, "ADC offset check and save successful");

    // Copies are taken before the globals are cleared, and the reader is a new object, so matching
    // values can come only from the bench's memory.
    const std::array<float, 3> offsets = g_adcOffset;
    const std::array<float, 3> gains = g_calibGain;
    ResetCalibrationGlobals();
    CTestZoC reader = Make();
    reader.ReadAdcCalibration();
    EXPECT_EQ(g_adcOffset, offsets);
    EXPECT_EQ(g_calibGain, gains);
}

TEST_F(CalibrationProcedures, OneChannelStoresAnErasedSecondSum)
{
    CTestZoC test = Make();
    test.twoChannel = 0;
    test.CalibrateAdcOffset();
    // The bench's memory starts as 0xFF throughout, so the write count is what shows that a block
    // was stored and the second sum, at 36 to 39, was part of it.
    EXPECT_EQ(bench.memoryWrites, 1);
    for (std::size_t k = 36; k < 40; ++k) {
        EXPECT_EQ(bench.memory[k], 0xFF);
    }
    EXPECT_EQ(std::count(bench.codes.begin(), bench.codes.end(), 9), 2);  // no channel-2 offset
}

TEST_F(CalibrationProcedures, AdcOffsetOutOfRangeStoresNothing)
{
    // 0.25 V becomes code 36045 in the bench, which reads back as 0.25002 V and prints as 0.2500.
    bench.offsets[0] = 0.25;
    CTestZoC test = Make();
    test.CalibrateAdcOffset();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, "ADC offset test error! Turn off the instrument and turn on again.");
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // later figures open.
    EXPECT_EQ(ui.boxes[0].text.rfind(" off1=0.2500V, off2=", 0), 0u) << ui.boxes[0].text;
    EXPECT_EQ(bench.memoryWrites, 0);
    EXPECT_EQ(g_adcOffset[0], 0.0f);
}

TEST_F(CalibrationProcedures, SilentSumEndsAsLinkFailureAndKeepsCoefficients)
{
    // A value other than zero shows that the failed calibration leaves the coefficient alone; a
    // cleared one would read 0.
    g_adcOffset[0] = 0.001f;
    bench.silent = true;
    CTestZoC test = Make();
    test.CalibrateAdcOffset();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Link failed."});
    EXPECT_EQ(g_adcOffset[0], 0.001f);
    EXPECT_EQ(test.linkOk, 0);
}

TEST_F(CalibrationProcedures, SensitivityCalibrationOfTwoChannels)
{
    StoreHealthyCalibration();
    // Index 0 is 100 V/A, the 1e-2 A/V scale, and index 1 is 1000 V/A, the 1e-3 A/V scale.
    bench.scaleGain1[0] = 1.04;
    bench.scaleGain1[1] = 1.006;
    bench.scaleGain2[0] = 1.03;
    bench.scaleGain2[1] = 1.002;
    CTestZoC test = Make();
    test.OnSensCalib();

    EXPECT_NEAR(g_sensFactor[0], 1.04, 1.04e-3);
    EXPECT_NEAR(g_sensFactor[2], 1.006, 1.006e-3);
    EXPECT_NEAR(g_sensFactor[1], 1.03, 1.03e-3);
    EXPECT_NEAR(g_sensFactor[3], 1.002, 1.002e-3);
    // Memory goes by channel and the factors go by scale, so the middle two cross over: address 18
    // holds factor 2 and address 20 factor 1. A word is the factor times 50000 with the fraction
    // cut off, so 1.03 gives about 51500.
    for (const auto& [address, factor] : {std::pair{16u, 0}, {18u, 2}, {20u, 1}, {22u, 3}}) {
        EXPECT_EQ(Word(address), static_cast<int>(g_sensFactor[factor] * 50000.0f)) << address;
    }
    EXPECT_EQ(ui.boxes.front().caption, "Info");
    EXPECT_EQ(ui.boxes.back().text, "Sensitivity 1e-2A/V and 1e-3A/V check and save successful");
}

TEST_F(CalibrationProcedures, OneChannelSensitivityStoresTheStartValuesOfChannelTwo)
{
    StoreHealthyCalibration();
    CTestZoC test = Make();
    test.twoChannel = 0;
    test.OnSensCalib();
    EXPECT_EQ(ui.boxes.front().text,
              "1e-2A/V and 1e-3A/V sensitivity test. Please connect a 1K ohm resistors for dummy cell.\nDo you "
              "want to proceed?");
    // The start values replace the 50500 and 50000 stored above. The expected words use the same
    // float product and cut-off, so rounding in the product falls alike on both sides.
    EXPECT_EQ(Word(20), static_cast<int>(1.04f * 50000.0f));
    EXPECT_EQ(Word(22), static_cast<int>(1.004f * 50000.0f));
}

TEST_F(CalibrationProcedures, SensitivityOutOfRangeShowsItsBoxAndStoresNothing)
{
    StoreHealthyCalibration();
    bench.scaleGain1[0] = 1.13;
    CTestZoC test = Make();
    test.OnSensCalib();
    // The first box is the prompt to connect the dummy cell, the second the error.
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].caption, "Error!");
    EXPECT_EQ(ui.boxes[1].text.rfind("Error in channel 1 1e-2A/V calibration:  Cal reading =1.13", 0), 0u);
    EXPECT_EQ(bench.memoryWrites, 0);
    // Neither the reading of 1.13 nor the stored 50000 / 50000 = 1.0 has reached the factor.
    EXPECT_EQ(g_sensFactor[0], 1.05f);
}

TEST_F(CalibrationProcedures, CancelledSensitivityCalibrationSendsNothing)
{
    // The answer has to be queued before the call, since the prompt comes up inside it.
    ui.answers.push_back(plat::MessageResult::Cancel);
    CTestZoC test = Make();
    test.OnSensCalib();
    EXPECT_TRUE(bench.codes.empty());
}

TEST_F(CalibrationProcedures, E2OffsetAdjustmentNegatesTheField)
{
    CTestZoC test = Make();
    test.dacSelect = 1;
    test.offsetVolts = 0.01f;
    test.OnAdjustOffset();
    // One step is 5 / 32768 V, so 0.01 V is 65.5 steps; 65 of them are taken below mid-scale,
    // 32768 - 65 = 32703.
    EXPECT_EQ(test.dac2OffsetCode, 32703);
    EXPECT_EQ(test.adjustValue, 32703);
    EXPECT_FLOAT_EQ(test.offsetVolts, -0.01f);
    EXPECT_EQ(bench.codes.back(), 80);
}

TEST_F(CalibrationProcedures, RotatorFullScaleStoresTheBlockKeepingHeldCodes)
{
    StoreHealthyCalibration();
    // Four different codes, so a word that was swapped or set back to mid-scale would show in the
    // stored block.
    for (const auto& [address, code] : {std::pair{0, 32800}, {2, 33000}, {4, 32700}, {6, 32500}}) {
        bench.Store(address, code, 2);
    }
    CTestZoC test = Make();
    test.dacSelect = 2;
    test.fullScaleVolts = -9.0f;
    test.OnAdjustFullScale();
    EXPECT_EQ(g_dacGain[2], 1.0f);
    EXPECT_EQ(test.rdeFullScaleCode, 32768);
    EXPECT_EQ(test.adjustValue, 47185);
    const std::vector<int> stored = {Word(0), Word(2), Word(4), Word(6), Word(8), Word(10)};
    EXPECT_EQ(stored, (std::vector<int>{32800, 33000, 32700, 32500, 0, 32768}));
    EXPECT_EQ(ui.boxes.back().text, "ADC offset check and save successful");
}

TEST_F(CalibrationProcedures, RotatorFullScaleKeepsCodesAdjustedWithTheObject)
{
    CTestZoC test = Make();  // erased memory: codes not adjusted keep their initial values
    // Here the same 0.01 V moves the code up, 32768 + 65 = 32833, the opposite way to E2. The code
    // has to survive in the object until the rotator step stores the block.
    test.offsetVolts = 0.01f;
    test.OnAdjustOffset();
    test.fullScaleVolts = 4.5f;
    test.OnAdjustFullScale();
    test.dacSelect = 2;
    test.fullScaleVolts = 9.0f;
    test.OnAdjustFullScale();
    const std::vector<int> stored = {Word(0), Word(2), Word(4), Word(6)};
    EXPECT_EQ(stored, (std::vector<int>{32833, 32768, 32768, 32768}));
}

TEST_F(CalibrationProcedures, FullScaleReadoutsPerDac)
{
    CTestZoC test = Make();
    for (const auto& [dac, adjust] : {std::pair{0, 32768 + 29492}, {1, 32768 + 29492}, {2, 47185}}) {
        test.dacSelect = dac;
        test.OnReadFullScale();
        EXPECT_EQ(test.adjustValue, adjust) << dac;
        EXPECT_EQ(test.address, dac);
    }
}

struct WriteFaultCase {
    AnalogBench::WriteFaults faults;
    const char* text;
};

TEST_F(CalibrationProcedures, BrokenGuardedWritesShowTheirNumberedBox)
{
    // Errors 1 to 4 carry the number of the guard byte whose echo was wrong or missing, 5 is a
    // missing ready byte after the fourth echo and 6 a missing confirmation. In the last case the
    // bench has already stored the data, so a false result does not mean unchanged memory.
    const WriteFaultCase cases[] = {
        {{1, 0, false, false}, "Error 1."}, {{0, 2, false, false}, "Error 2."}, {{3, 0, false, false}, "Error 3."},
        {{0, 4, false, false}, "Error 4."}, {{0, 0, true, false}, "Error 5."},  {{0, 0, false, true}, "Error 6."},
    };
    for (const WriteFaultCase& c : cases) {
        // A new bench for each case: without the ready byte the old one would still be waiting for
        // data and would take the next command's bytes as such.
        AnalogBench faulty;
        faulty.faults = c.faults;
        ui.boxes.clear();
        CTestZoC test(faulty, [](std::int32_t) { return true; });
        const std::uint8_t data[] = {1, 2, 3, 4};
        EXPECT_FALSE(test.WriteCalibrationMemory(16, data));
        ASSERT_EQ(ui.boxes.size(), 2u) << c.text;
        EXPECT_EQ(ui.boxes[0].caption, "Information");
        EXPECT_EQ(ui.boxes[0].text, c.text);
        EXPECT_EQ(ui.boxes[1].caption, "Error");
        EXPECT_EQ(ui.boxes[1].text, "");
    }
}

TEST_F(CalibrationProcedures, GuardedWriteToASilentInstrumentIsALinkFailure)
{
    instrumentAnswers = false;
    CTestZoC test = Make();
    const std::uint8_t data[] = {1, 2};
    EXPECT_FALSE(test.WriteCalibrationMemory(0, data));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Link failed."});
    // The failed handshake stops the write before a single guard byte goes out.
    EXPECT_EQ(bench.Transcript().size(), 0u);
}

TEST_F(CalibrationProcedures, ChannelTwoTestJudgesEachRowAndGoesOn)
{
    StoreHealthyCalibration();
    // Index 4 is 1e-6 A/V. An error of 20 % passes there while 2 % fails on 1e-3 A/V, so each row
    // has a band of its own.
    bench.scaleGain2[4] = 1.2;   // passes on 1e-6 A/V
    bench.scaleGain2[1] = 1.02;  // fails on 1e-3 A/V
    CTestZoC test = Make();
    test.OnTestChannel2();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].caption, "Sens Rf=1K");
    EXPECT_NE(ui.boxes[1].text.find("s=1.020"), std::string::npos) << ui.boxes[1].text;
    EXPECT_EQ(std::count(bench.codes.begin(), bench.codes.end(), 5), 6);  // every row ran
}

TEST_F(CalibrationProcedures, HealthyChannelTwoTestSucceeds)
{
    StoreHealthyCalibration();
    CTestZoC test = Make();
    test.OnTestChannel2();
    EXPECT_EQ(ui.boxes.back().caption, "CH 2 Test");
    // The prompt and the success box; a failing row's box would make the count differ or come
    // last.
    EXPECT_EQ(ui.boxes.size(), 2u);
}

}  // namespace
