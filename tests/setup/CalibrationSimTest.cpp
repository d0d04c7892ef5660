/*
 * Measures known errors of a simulated instrument through the link code and checks what the
 * calibrations make of them. Start passes the errors and the memory file as options, Make builds a
 * CTestZoC on the link, and the results are read from the calibration globals, the recorded boxes
 * and the file's bytes. An instrument has to be started before the object is used, and a test that
 * starts another one ends the first by resetting it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/Saturate.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoCOnLink.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/RecordingUi.h"
#include "tests/setup/InstrumentOnPort.h"

namespace {

constexpr int kPort = 6;

// The calibrations and the guarded write of calibration memory against the simulated instrument
// on its port, whose analog model they measure; the instrument keeps its memory in a file.
class CalibrationSim : public InstrumentOnPort {
protected:
    CalibrationSim() : InstrumentOnPort(kPort) {}

    void Start(std::vector<std::string> options) { StartInstrument(std::move(options)); }

    CTestZoC Make(std::int32_t twoChannel)
    {
        CTestZoC test = TestZoCOnLink();
        test.modelNumber = 100;
        test.twoChannel = twoChannel;
        return test;
    }

    // Has to be among the Start options of a test that calls StoredMemory, or the instrument does
    // not know this file.
    std::string KeepMemory() const { return "--calibration-file=" + memoryFile.string(); }

    // Gives an empty vector if the file cannot be opened, which is why the tests assert the size
    // before they index.
    std::vector<std::uint8_t> StoredMemory() const
    {
        std::ifstream file(memoryFile, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
    }

    // Must stay declared before memoryFile, whose initializer takes its path from it; members are
    // initialized in order of declaration.
    apptest::TempFolder folder;
    std::filesystem::path memoryFile = folder.Path() / "calibration.bin";
    RecordingUi ui;
};

TEST_F(CalibrationSim, AdcCalibrationFindsTheModelsOffsetsAndGainAndReadsThemBack)
{
    for (const std::int32_t twoChannel : {1, 0}) {
        SCOPED_TRACE(twoChannel);
        ResetCalibrationGlobals();
        ui.boxes.clear();
        // Without this the one-channel pass would start from the sums that the two-channel pass
        // stored.
        std::filesystem::remove(memoryFile);
        Start({"--erased-calibration", "--adc-offsets=0.012,-0.008,0.005", "--adc-gains=1.02,1,1", KeepMemory()});
        CTestZoC test = Make(twoChannel);
        test.CalibrateAdcOffset();
        EXPECT_NEAR(g_adcOffset[0], 0.012, 1e-4);
        // On one channel the second offset stays at the 0 of the reset, although the instrument is
        // started with -0.008 there too.
        EXPECT_NEAR(g_adcOffset[1], twoChannel ? -0.008 : 0.0, 1e-4);
        EXPECT_NEAR(g_adcOffset[2], 0.005, 1e-4);
        EXPECT_NEAR(g_calibGain[0], 1.02, 1e-4);
        EXPECT_NEAR(g_calibGain[2], 1.0, 1e-4);
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{"ADC offset check and save successful"});

        // The five sums as they came, the second erased on a one-channel instrument.
        const std::vector<std::uint8_t> memory = StoredMemory();
        // 52 is the end of the block: 32 + 5 sums of 4 bytes.
        ASSERT_GE(memory.size(), 52u);
        for (std::size_t k = 0; k < 20; ++k) {
            EXPECT_EQ(memory[32 + k], test.adcCalBytes[k / 4][k % 4]) << k;
        }
        if (!twoChannel) {
            EXPECT_EQ(std::vector<std::uint8_t>(memory.begin() + 36, memory.begin() + 40),
                      std::vector<std::uint8_t>(4, 0xFF));
        }

        const std::array<float, 3> offsets = g_adcOffset;
        const std::array<float, 3> gains = g_calibGain;
        ResetCalibrationGlobals();
        CTestZoC reader = Make(twoChannel);
        reader.ReadAdcCalibration();
        for (std::size_t k = 0; k < 3; ++k) {
            // Equal to within a few units in the last place, since the reader works the values out
            // again from the stored bytes.
            EXPECT_FLOAT_EQ(g_adcOffset[k], offsets[k]) << k;
            EXPECT_FLOAT_EQ(g_calibGain[k], gains[k]) << k;
        }
        // Ends this instrument so that the next pass can start its own on the same port and file.
        instrument.reset();
    }
}

TEST_F(CalibrationSim, SensitivityCalibrationMeasuresTheScaleErrorsOnTheDummyCells)
{
    Start({"--scale-errors=1.04,1.006", KeepMemory()});
    CTestZoC test = Make(1);
    test.OnSensCalib();
    // The two scale errors hold for both channels, so factors 0 and 1 share 1.04 and factors 2 and
    // 3 share 1.006.
    EXPECT_NEAR(g_sensFactor[0], 1.04, 1.04e-3);
    EXPECT_NEAR(g_sensFactor[1], 1.04, 1.04e-3);
    EXPECT_NEAR(g_sensFactor[2], 1.006, 1.006e-3);
    EXPECT_NEAR(g_sensFactor[3], 1.006, 1.006e-3);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, "Sensitivity 1e-2A/V and 1e-3A/V check and save successful");

    const std::vector<std::uint8_t> memory = StoredMemory();
    ASSERT_GE(memory.size(), 24u);
    // Maps the stored words to factor indices: word 1, at address 18, holds factor 2, and word 2,
    // at address 20, holds factor 1.
    const std::size_t order[] = {0, 2, 1, 3};
    for (std::size_t k = 0; k < 4; ++k) {
        const int word = memory[16 + 2 * k] + 256 * memory[17 + 2 * k];
        EXPECT_EQ(word, plat::SaturateToInt(g_sensFactor[order[k]] * 50000.0f)) << k;
    }
}

// The memory outlives the instrument: a new instrument on the same file reads what was written.
TEST_F(CalibrationSim, WrittenSensitivityBlockIsReadBackAfterARestart)
{
    Start({"--erased-calibration", KeepMemory()});
    // Low byte first: 0x60, 0xC4 is 0xC460 = 50272. As the second word it belongs to factor 2, not
    // factor 1, and it differs from the rest so that a mix-up would show.
    const std::uint8_t words[] = {0x50, 0xC3, 0x60, 0xC4, 0x50, 0xC3, 0x50, 0xC3};  // 50000, 50272, ...
    ASSERT_TRUE(Make(1).WriteCalibrationMemory(16, words));
    instrument.reset();
    // The erased option is given again, so the values read below show that an existing file takes
    // precedence over it.
    Start({"--erased-calibration", KeepMemory()});
    Make(1).ReadSensitivityCalibration();
    EXPECT_FLOAT_EQ(g_sensFactor[0], 1.0f);
    EXPECT_FLOAT_EQ(g_sensFactor[2], 50272.0f / 50000.0f);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CalibrationSim, WrongGuardEchoShowsItsNumberedBox)
{
    for (const int fault : {1, 3, 5, 6}) {
        ui.boxes.clear();
        Start({"--erased-calibration", "--calibration-fault=" + std::to_string(fault)});
        const std::uint8_t data[] = {1, 2, 3, 4};
        EXPECT_FALSE(Make(0).WriteCalibrationMemory(32, data));
        // The numbered box is followed by a second one with an empty text, and Texts returns both.
        EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Error " + std::to_string(fault) + ".", ""})) << fault;
        instrument.reset();
    }
}

}  // namespace
