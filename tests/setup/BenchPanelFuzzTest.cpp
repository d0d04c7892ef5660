// The replies that the eight-DAC calibration, the closed loop controller and the iR compensation
// await, from an in-memory instrument that answers every handshake and then sends random or
// cut-short bytes: the panels end, and what they keep is a number.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/HardwareTestTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "setup/CloseLp.h"
#include "setup/DacZeB.h"
#include "setup/IrComp.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/setup/InstrumentLine.h"
#include "tests/setup/RecordingUi.h"

namespace {

using plat::HeadlessDialogScript;

// Gives 0 to longest bytes, both ends included, so a round may get no reply at all as well as a
// full one: longest = 12 draws from 13 lengths.
std::vector<std::uint8_t> RandomReply(std::mt19937& random, std::size_t longest)
{
    std::vector<std::uint8_t> reply(random() % (longest + 1));
    for (std::uint8_t& byte : reply) {
        byte = static_cast<std::uint8_t>(random());
    }
    return reply;
}

// False as soon as one element is NaN or an infinity; both count as failures here.
template <std::size_t N>
bool Finite(const std::array<float, N>& values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

class BenchPanelFuzz : public testing::Test {
protected:
    void SetUp() override { apptest::QuickCalibration(); }

    // The fixed seed gives the same replies on every run, so the round number in a failure message
    // is enough to find the bytes again. Each test gets a new fixture, so its sequence starts
    // afresh whatever ran before it.
    std::mt19937 random{36};
    RecordingUi ui;
};

TEST_F(BenchPanelFuzz, DacCalibrationReadKeepsFiniteCoefficients)
{
    for (int round = 0; round < 100; ++round) {
        // The coefficients are globals; without the reset a round could be judged on what the
        // previous one left.
        ResetCalibrationGlobals();
        InstrumentLine line;
        line.ReplyAfter(112, 3, RandomReply(random, 60));
        CDacZeB dialog;
        // The script has to be in place before DoModal, which runs the dialog until the scripted
        // Cancel closes it.
        TestDialogs().Script(kIddDacZeB, HeadlessDialogScript().Click(kIdcDacRead).PressCancel());
        dialog.DoModal();
        EXPECT_TRUE(Finite(g_dacGain) && Finite(g_dacOffset)) << "round " << round;
        TestDialogs().Reset();
    }
}

TEST_F(BenchPanelFuzz, ClosedLoopReadingsStayNumbers)
{
    for (int round = 0; round < 100; ++round) {
        InstrumentLine line;
        line.ReplyAfter(90, 6, RandomReply(random, 12));
        CCloseLp dialog;
        // Two readings in one dialog: the second starts from the members as the first left them.
        TestDialogs().Script(kIddCloseLp, HeadlessDialogScript().Click(kIdcLoopRead).Click(kIdcLoopRead).PressCancel());
        dialog.DoModal();
        EXPECT_TRUE(std::isfinite(dialog.readX) && std::isfinite(dialog.readY) && std::isfinite(dialog.readZ))
            << "round " << round;
        TestDialogs().Reset();
    }
}

TEST_F(BenchPanelFuzz, IrCompensationTestEndsOnAnyTransient)
{
    for (int round = 0; round < 60; ++round) {
        InstrumentLine line;
        line.ReplyAfter(44, 18, RandomReply(random, 700));
        CIrComp dialog;
        TestDialogs().Script(kIddIrComp, HeadlessDialogScript()
                                             .SetText(kIdcIrStepAmplitude, "0.05")
                                             .SetText(kIdcIrCompLevel, "100")
                                             .SetText(kIdcIrOvershoot, "50")
                                             .Click(kIdcIrTest)
                                             .PressCancel());
        dialog.DoModal();
        // Looser than the two tests above: isnan rejects a NaN but lets an infinite value pass.
        EXPECT_FALSE(std::isnan(dialog.resistance) || std::isnan(dialog.rcMicroseconds)) << "round " << round;
        TestDialogs().Reset();
    }
}

}  // namespace
