#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoCOnLink.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/RecordingUi.h"
#include "tests/support/SimInstrument.h"

namespace {

constexpr int kPort = 6;

// The guarded write of calibration memory against the simulated instrument on its port.
class CalibrationSim : public testing::Test {
protected:
    void SetUp() override
    {
        apptest::QuickCalibration();
        linktest::IsolatePorts();
        g_linkSetUpDone = 1;
    }
    void TearDown() override { ResetLinkGlobals(); }

    void Start(std::vector<std::string> options)
    {
        instrument = std::make_unique<SimInstrumentProcess>(kPort, std::move(options));
        ASSERT_TRUE(instrument->Started());
        g_comPort = kPort;
        CComPort opener;
        ASSERT_EQ(opener.Open(), 1);
    }

    std::unique_ptr<SimInstrumentProcess> instrument;
    RecordingUi ui;
};

TEST_F(CalibrationSim, WrittenSensitivityBlockIsReadBack)
{
    Start({"--erased-calibration"});
    CTestZoC test = TestZoCOnLink();
    test.modelNumber = 100;
    test.twoChannel = 1;
    const std::uint8_t words[] = {0x50, 0xC3, 0x60, 0xC4, 0x50, 0xC3, 0x50, 0xC3};  // 50000, 50272, ...
    ASSERT_TRUE(test.WriteCalibrationMemory(16, words));
    test.ReadSensitivityCalibration();
    EXPECT_FLOAT_EQ(g_sensFactor[0], 1.0f);
    EXPECT_FLOAT_EQ(g_sensFactor[2], 50272.0f / 50000.0f);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CalibrationSim, WrongGuardEchoShowsItsNumberedBox)
{
    // Faults 5 and 6 wait out their 10 s time-outs; the in-memory front end covers them.
    for (const int fault : {1, 3}) {
        ui.boxes.clear();
        Start({"--erased-calibration", "--calibration-fault=" + std::to_string(fault)});
        CTestZoC test = TestZoCOnLink();
        test.modelNumber = 100;
        const std::uint8_t data[] = {1, 2, 3, 4};
        EXPECT_FALSE(test.WriteCalibrationMemory(32, data));
        EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Error " + std::to_string(fault) + ".", ""})) << fault;
        instrument.reset();
    }
}

}  // namespace
