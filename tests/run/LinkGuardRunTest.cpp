// Commands that reach the instrument, given from another document while a run holds the link
// (from inside the run's message pump, where another window's command runs): each is refused at
// the link, the instrument hears nothing from them, and every point of the run is kept as the
// instrument sent it. The run reads the calibration itself, through its own port.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/SweepGenerator.h"
#include "link/CellCmd.h"
#include "platform/MessagePump.h"
#include "run/RunWordBlock.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoCOnLink.h"
#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 3;
constexpr double kOhms = 100000.0;
// 0 V up to 0.5 V, down to -0.5 V and up to 0.5 V again at 0.1 V/s, a point a millivolt.
constexpr std::int32_t kPlannedPoints = 2500;

class LinkGuardRunTest : public SimRunFixture {
protected:
    LinkGuardRunTest() : SimRunFixture(kPort)
    {
        engine.m_technique = 0;
        engine.m_initE = 0.0f;
        engine.m_highE = 0.5f;
        engine.m_lowE = -0.5f;
        engine.m_initPolarity = 1.0f;
        engine.m_sweepSegments = 3.0f;
        engine.m_segments = 3.0f;
        engine.m_sampleInterval = 0.001f;
        engine.m_scanRate = 0.1f;
    }
    ~LinkGuardRunTest() override { plat::Pump().Forget(this); }

    // Once a hundred points are stored, another document's commands are given from the run's pump.
    void GiveForeignCommandsDuringTheRun()
    {
        plat::Pump().SetTimer(this, 1, 5, [this] {
            if (engine.m_pointCount <= 100) {
                return;
            }
            plat::Pump().KillTimer(this, 1);
            pointsAtCommands = engine.m_pointCount;
            CCellCmd stir;  // Control > Cell, OK with Stir between runs
            stir.m_modelNumber = 100;
            stir.StirOn();
            stirLinked = stir.m_linkOk;
            CRunEngine ocp;  // Control > Open Circuit Potential
            ocp.m_modelNumber = 100;
            ocp.MeasureOpenCircuitPotential();
            ocpLinked = ocp.m_word.I(RunSlot::kLinkOk);
            CTestZoC test = TestZoCOnLink();  // Setup > Hardware Test reads the calibration first
            test.modelNumber = 100;
            test.ReadDacCalibration();
            testLinked = test.linkOk;
        });
    }

    std::int32_t pointsAtCommands = 0;
    std::int32_t stirLinked = -1;
    std::int32_t ocpLinked = -1;
    std::int32_t testLinked = -1;
};

TEST_F(LinkGuardRunTest, AnotherDocumentsCommandsAreRefusedAndEveryPointIsKeptAsSent)
{
    GiveForeignCommandsDuringTheRun();
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--adc-offsets=0,0,0.002", "--time-scale=20"}));
    ASSERT_GT(pointsAtCommands, 100);
    ASSERT_LT(pointsAtCommands, kPlannedPoints) << "the commands came while the run was going";
    EXPECT_EQ(stirLinked, 0);
    EXPECT_EQ(ocpLinked, 0);
    EXPECT_EQ(testLinked, 0);

    // From the start of the scan to its end the instrument heard nothing but the run's stop.
    const std::vector<std::string> log = instrument->LogLines();
    const auto scan = std::find(log.begin(), log.end(), "run 13");
    const auto end = std::find_if(scan, log.end(), [](const std::string& line) { return line.starts_with("run end"); });
    ASSERT_NE(end, log.end());
    EXPECT_EQ(std::vector<std::string>(scan, end), (std::vector<std::string>{"run 13", "control 1B"}))
        << ::testing::PrintToString(log);

    EXPECT_EQ(result, 1);
    EXPECT_FALSE(engine.StreamBroken());
    EXPECT_NEAR(g_adcOffset[2], 0.002f, 1e-4f) << "the run's own calibration read went through";
    ASSERT_EQ(engine.m_pointCount, kPlannedPoints);
    double e = 0.0;
    std::int32_t direction = 1;
    for (std::int32_t k = 0; k < kPlannedPoints; ++k) {
        sweep::Advance(e, direction, 0.001, -0.5, 0.5);
        ASSERT_NEAR(X(k), e, 1e-6) << k;
        ASSERT_NEAR(Y(k), -e / kOhms, 2e-8) << k;
    }
}

}  // namespace
