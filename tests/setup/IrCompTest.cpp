// "iR Compensation": the test against the simulated cell of series Wu, and the level search and
// the compensation DAC on an in-memory line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/MessagePump.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/HardwareTestTemplates.h"
#include "setup/IrComp.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/InstrumentLine.h"
#include "tests/setup/RecordingUi.h"
#include "tests/setup/InstrumentOnPort.h"

namespace {

using plat::HeadlessDialogScript;

constexpr int kPort = 10;
// The simulated response overshoots beyond 62 % of Ru: the search ends at 60 %.
constexpr double kThreshold = 0.62;
constexpr float kLevelBelowThreshold = 60.0f;

// Records the boxes; the first wait cursor, which a test shows once it has started, can run an action.
class TestUi : public RecordingUi {
public:
    void SetCursor(plat::CursorShape shape) override
    {
        if (shape == plat::CursorShape::Wait && onTestStarted) {
            plat::Pump().Post(std::exchange(onTestStarted, nullptr));
        }
    }

    std::function<void()> onTestStarted;
};

class IrCompensation : public InstrumentOnPort {
protected:
    IrCompensation() : InstrumentOnPort(kPort) {}

    void SetUp() override
    {
        InstrumentOnPort::SetUp();
        dialog.runSensIndex = 3;
    }

    void Start(std::vector<std::string> options)
    {
        options.push_back("--ir-threshold=" + std::to_string(kThreshold));
        StartInstrument(std::move(options));
    }

    // Step 0.05 V, levels up to 100 %, overshoot 50 %; then the test.
    void Test(const std::string& compLevel = "100")
    {
        TestDialogs().Script(kIddIrComp, HeadlessDialogScript()
                                             .SetText(kIdcIrStepAmplitude, "0.05")
                                             .SetText(kIdcIrCompLevel, compLevel)
                                             .SetText(kIdcIrOvershoot, "50")
                                             .Click(kIdcIrTest)
                                             .PressCancel());
        dialog.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    long Logged(const std::string& line) const { return SimInstrumentProcess::Count(instrument->LogLines(), line); }

    TestUi ui;
    CIrComp dialog;
};

struct CellCase {
    double ru;
    double cdl;
    bool slowTransient;
};

TEST_F(IrCompensation, TheTestFindsResistanceRcConstantAndTheHighestStableLevel)
{
    const CellCase cases[] = {
        {100.0, 0.5e-6, false},  // RC 50 us: the resistance from the first point
        {100.0, 5e-6, false},    // RC 500 us
        {500.0, 20e-6, true},    // RC 10 ms: the slow transient, 50 us apart
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.ru * c.cdl);
        ui.boxes.clear();
        ui.beeps.clear();
        char cell[64];
        std::snprintf(cell, sizeof cell, "--ir-cell=%g,%g", c.ru, c.cdl);
        Start({cell});
        Test();
        EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
        EXPECT_NEAR(dialog.resistance, c.ru, 0.02 * c.ru);
        EXPECT_NEAR(dialog.rcMicroseconds, c.ru * c.cdl * 1e6, 0.05 * c.ru * c.cdl * 1e6);
        EXPECT_FLOAT_EQ(dialog.levelFound, kLevelBelowThreshold);
        EXPECT_NEAR(dialog.uncompensatedR, c.ru * (1.0 - kLevelBelowThreshold / 100.0), 0.02 * c.ru);
        EXPECT_EQ(dialog.testDone, 1);
        EXPECT_EQ(dialog.compNextRun, 1);
        EXPECT_EQ(ui.beeps.size(), 1u);
        // Command 44 in the slow mode: mode 20, divider 1, 10 samples before the step, 200 after.
        const std::vector<std::string> log = instrument->LogLines();
        const long slow = std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.rfind("frame 2C 00 11 00", 0) == 0 && line.find(" 14 00 01 00 0A 00 C8 00") != std::string::npos;
        });
        EXPECT_EQ(slow, c.slowTransient ? 1 : 0);
        // The cell is reset: the x1 range, the DAC at 0, the cell off.
        EXPECT_TRUE(instrument->WaitForLine("frame 01 00 00 00"));
        instrument.reset();
    }
}

TEST_F(IrCompensation, ACompensationLevelOfZeroMeasuresOnce)
{
    Start({"--ir-cell=100,5e-6"});
    Test("0");
    ASSERT_TRUE(instrument->WaitForLine("frame 01 00 00 00"));
    const std::vector<std::string> log = instrument->LogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.rfind("frame 2D 00", 0) == 0; }),
              1);
    EXPECT_FLOAT_EQ(dialog.levelFound, 0.0f);
}

// The results let messages through: a click on "&Test" then must not start a test inside the test.
TEST_F(IrCompensation, TestIsIgnoredWhileATestRuns)
{
    Start({"--ir-cell=100,5e-6"});
    ui.onTestStarted = [this] { dialog.UserClick(kIdcIrTest); };
    Test();
    EXPECT_FALSE(ui.onTestStarted);
    EXPECT_EQ(plat::Pump().PostedCount(), 0u) << "the click came while the test ran";
    ASSERT_TRUE(instrument->WaitForLine("frame 01 00 00 00"));
    EXPECT_EQ(Logged("frame 02 00 00 00"), 1) << "the cell went on once";
}

TEST_F(IrCompensation, AMissingReplyIsALinkFailure)
{
    Start({"--ir-cell=100,5e-6", "--silent-after=12"});
    Test();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Link failed."});
    EXPECT_EQ(dialog.testDone, 0);
}

TEST(IrCompensationDac, CodesOfBothSigns)
{
    CIrComp dialog;
    const struct {
        float volts;
        int high, low;
    } cases[] = {{1.0f, 62258, 19661}, {-1.0f, 3276, 45875}, {0.0f, 0xFFFF, 0}};
    for (const auto& c : cases) {
        dialog.SetCompDac(c.volts);
        EXPECT_EQ(dialog.compDacHigh, c.high) << c.volts;
        EXPECT_EQ(dialog.compDacLow, c.low) << c.volts;
    }
}

// A scale of 22 V at 100 %: at the step to 50 % the DAC would put out 11 V; it is held at 10 V, the
// level becomes 9.9999 / 22 x 100 and the search stops there.
TEST(IrCompensationSearch, ADacBeyondTenVoltsEndsTheSearchAtItsLimit)
{
    apptest::QuickCalibration();
    InstrumentLine line;
    line.ReplyAfter(45, 18, {0xCC, 0x0C, 0x66, 0x0A, 0x33, 0x09});  // a decaying response
    CIrComp dialog;
    dialog.compLevel = 100.0f;
    dialog.overshoot = 50.0f;
    ASSERT_TRUE(dialog.SearchLevel(22.0f));
    EXPECT_NEAR(dialog.levelFound, 45.4541f, 1e-4f);
    EXPECT_EQ(dialog.compDacHigh, 0x8000) << "10 V";
    EXPECT_EQ(dialog.compDacLow, 0);
}

}  // namespace
