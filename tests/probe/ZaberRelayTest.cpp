// Zaber instructions as the panels build them, and their relay through the instrument to the
// simulated actuators.
#include <gtest/gtest.h>

#include <vector>

#include "link/ModelCatalog.h"
#include "platform/VirtualClock.h"
#include "probe/PositionerCommands.h"
#include "probe/ZaberInstruction.h"
#include "probe/ZaberRelay.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/RecordingUi.h"
#include "tests/support/ActuatorStageLine.h"

namespace {

using ZaberInstruction::Unit;

// A length in micrometres becomes microsteps of 0.09921875 um, cut toward zero, and goes out as a
// signed 32-bit count, lowest byte first. So -1.0 um is -10.08 steps, hence -10, or 246, 255, 255,
// 255; 300 um is 3023.6 steps, hence 3023, or 0x0BCF.
TEST(ZaberInstructionBytes, DataBytesFollowEachCommandsRule)
{
    struct Case {
        const char* what;
        int command;
        double value;
        Unit unit;
        std::array<std::uint8_t, 4> bytes;
    };
    // The limits show in pairs: step time is held to 1..255, alias to 0..254, and the setting
    // number to 40..45. Absolute positions lose their sign, while relative moves keep it. The last
    // row tells cutting from rounding: -0.05 um is about -0.504 steps, which must give 0 and not
    // -1.
    const Case cases[] = {
        {"Move Relative -1.0 um", 21, -1.0, Unit::Micrometres, {246, 255, 255, 255}},
        {"Move Relative 0.1 um", 21, 0.1, Unit::Micrometres, {1, 0, 0, 0}},
        {"Move Relative 300 um", 21, 300.0, Unit::Micrometres, {0xCF, 0x0B, 0, 0}},
        {"Move Absolute -500 um as +500 um", 20, -500.0, Unit::Micrometres, {175, 19, 0, 0}},
        {"Set Position -500 um as +500 um", 45, -500.0, Unit::Micrometres, {175, 19, 0, 0}},
        {"Move Relative -3 microsteps", 21, -3.0, Unit::Microsteps, {253, 255, 255, 255}},
        {"Constant Speed keeps its count", 22, -2.7, Unit::Micrometres, {254, 255, 255, 255}},
        {"Set Mode 768", 40, 768.0, Unit::Micrometres, {0, 3, 0, 0}},
        {"Set Max Step Time 0", 41, 0.0, Unit::Micrometres, {1, 0, 0, 0}},
        {"Set Max Step Time 300", 41, 300.0, Unit::Micrometres, {255, 0, 0, 0}},
        {"Set Alias -5", 48, -5.0, Unit::Micrometres, {0, 0, 0, 0}},
        {"Set Alias 255", 48, 255.0, Unit::Micrometres, {254, 0, 0, 0}},
        {"Return Setting 30", 53, 30.0, Unit::Micrometres, {40, 0, 0, 0}},
        {"Return Setting 50", 53, 50.0, Unit::Micrometres, {45, 0, 0, 0}},
        {"Home carries nothing", 1, 1234.0, Unit::Micrometres, {0, 0, 0, 0}},
        {"Move Relative -0 um", 21, -0.05, Unit::Micrometres, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZaberInstruction::DataBytes(c.command, c.value, c.unit), c.bytes) << c.what;
    }
    // The panels' single-precision values give the same bytes.
    EXPECT_EQ(ZaberInstruction::DataBytes(21, -1.0f), (std::array<std::uint8_t, 4>{246, 255, 255, 255}));
}

// The expected texts pin both the order and the padding after the number. Command 44 stands in the
// list although its reply kind is Refused, whereas 24 has no entry, so Find gives null.
TEST(ZaberInstructionBytes, TheCommandListHoldsTwentyCommandsInTableOrder)
{
    const auto commands = ZaberInstruction::Commands();
    ASSERT_EQ(commands.size(), 20u);
    EXPECT_EQ(commands[0].listText, "0:   Reset");
    EXPECT_EQ(commands[4].listText, "21: Move Relative");
    EXPECT_EQ(commands[12].listText, "44: Set Max Extension Lim");
    EXPECT_EQ(commands[19].listText, "60: Return Position");
    EXPECT_EQ(ZaberInstruction::Find(44)->reply, ZaberInstruction::ReplyKind::Refused);
    EXPECT_EQ(ZaberInstruction::Find(24), nullptr);
}

// The first two bytes are device and command; the count follows, lowest byte first. 175 + 256 * 19
// gives 5039, and a last byte of 128 sets only the sign bit, the smallest 32-bit value.
TEST(ZaberInstructionBytes, ReplyDataIsASigned32BitMicrostepCount)
{
    EXPECT_EQ(ZaberInstruction::ReplyData({1, 60, 0, 0, 0, 128}), -2147483648);
    EXPECT_EQ(ZaberInstruction::ReplyData({1, 60, 175, 19, 0, 0}), 5039);
    EXPECT_FLOAT_EQ(ZaberInstruction::PositionUm(5039), 499.96329f);
    EXPECT_FLOAT_EQ(ZaberInstruction::PositionUm(-10), -0.9921875f);
}

// The relay of the actuator panel against the simulated actuators.
class Relay : public testing::Test {
protected:
    // Each test calls this before the relay sends anything; a second call replaces the stage with
    // a fresh one.
    void Start(SimActuatorStage::Options options = ActuatorStageLine::DefaultOptions())
    {
        line.reset();  // the old line gives the port back first
        line = std::make_unique<ActuatorStageLine>(std::move(options));
    }

    RecordingUi ui;
    std::unique_ptr<ActuatorStageLine> line;
    CZaberRelay relay{ModelCatalog::kStageModel, PositionerCommands::StepperActuatorPiezo(),
                      PositionerPanel::StepperActuator};
};

// Device and command share the first word, and the four data bytes fill the other two, low byte
// first in each: 1 + 256 * 21 = 5377, then 65526 and 65535 for -10 steps.
TEST_F(Relay, AnInstructionTravelsInCommand73AsThreeWordsAndItsReplyGivesThePosition)
{
    Start();
    relay.SendMotorInstruction(1, ZaberInstruction::kMoveRelative, -1.0f);
    ASSERT_TRUE(relay.Answered());
    const auto frames = line->FramesOf(73);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].words, (std::vector<int>{1 + 256 * 21, 246 + 256 * 255, 255 + 256 * 255}));
    EXPECT_EQ(line->stage.Instructions().back(), (SimZaberActuators::Bytes{1, 21, 246, 255, 255, 255}));
    // The stage starts at 17000 um, which is cut to 171338 steps before the 10 are taken off, so
    // 171328 is expected. Cutting after the subtraction is not what the count models.
    const std::int32_t steps = static_cast<std::int32_t>(17000.0 / ZaberInstruction::kMicrostepUm) - 10;
    EXPECT_EQ(line->stage.Microsteps(0), steps);
    EXPECT_FLOAT_EQ(relay.m_replyPosition, ZaberInstruction::PositionUm(steps));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Relay, RenumberGoesToAllDevicesAndResetWaitsForNoReply)
{
    Start();
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    relay.SendMotorInstruction(2, ZaberInstruction::kRenumber, 0.0f);
    EXPECT_TRUE(relay.Answered());
    relay.SendMotorInstruction(3, ZaberInstruction::kReset, 0.0f);
    EXPECT_TRUE(relay.Answered());
    const auto& sent = line->stage.Instructions();
    ASSERT_EQ(sent.size(), 2u);
    // The instruction was sent for actuator 2, yet its device byte must be 0, which addresses all
    // devices. The reset below keeps its own device number 3.
    EXPECT_EQ(sent[0][0], 0);
    EXPECT_EQ(sent[1], (SimZaberActuators::Bytes{3, 0, 0, 0, 0, 0}));
    // Two pauses of 100 ms around each; the reset's reply is not awaited.
    const double ms = static_cast<double>(TestClock().ElapsedNanoseconds() - before) / 1e6;
    // Four pauses make the lower bound; the upper one leaves less than 100 ms for anything else,
    // so a wait for the reset's reply would show.
    EXPECT_GE(ms, 400.0);
    EXPECT_LT(ms, 500.0);
}

TEST_F(Relay, ACommandOutsideTheTableIsRefusedAndNothingGoesOut)
{
    Start();
    // The two numbers fail for different reasons: 44 is in the table but marked as refused, 24 is
    // not in it. Both must stop before the handshake, so the instrument sees no traffic.
    for (const int command : {44, 24}) {
        relay.SendMotorInstruction(1, command, 5.0f);
    }
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Not a valid Command.", "Not a valid Command."}));
    EXPECT_TRUE(line->FramesOf(73).empty());
    EXPECT_EQ(line->stage.Handshakes(), 0);
}

TEST_F(Relay, ASilentActuatorCountsAsNotAnsweringAfterItsReplyTimeAndKeepsTheLastPosition)
{
    struct Case {
        std::int32_t motorLength;
        double seconds;
    };
    // The allowed reply time depends on m_motorLength: 16 s for 0 and 32 s for 1.
    for (const Case c : {Case{0, 16.0}, Case{1, 32.0}}) {
        Start();
        // A new relay for each case keeps the flags and position of the previous one from passing
        // the checks.
        relay = CZaberRelay{ModelCatalog::kStageModel, PositionerCommands::StepperActuatorPiezo(),
                            PositionerPanel::StepperActuator};
        relay.m_motorLength = c.motorLength;
        // While the actuator still answers, this fetches a real position, which the failed move
        // must leave in place.
        relay.SendMotorInstruction(2, ZaberInstruction::kReturnPosition, 0.0f);
        const float answered = relay.m_replyPosition;
        // The simulated actuators count from 0, so index 1 is device 2.
        line->stage.Actuators().SetSilent(1, true);
        ui.boxes.clear();
        const std::uint64_t before = TestClock().ElapsedNanoseconds();
        relay.SendMotorInstruction(2, ZaberInstruction::kMoveAbsolute, 100.0f);
        const double seconds = static_cast<double>(TestClock().ElapsedNanoseconds() - before) / 1e9;
        // The two flags separate the failures: the instrument still answers, only the motor behind
        // it is silent.
        EXPECT_EQ(relay.m_motorResponding, 0);
        EXPECT_EQ(relay.m_linkOk, 1);
        // The extra 0.2 s are the 100 ms pauses before and after the instruction.
        EXPECT_NEAR(seconds, c.seconds + 0.2, 0.01);
        EXPECT_FLOAT_EQ(relay.m_replyPosition, answered);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].caption, "Error");
        EXPECT_EQ(ui.boxes[0].text, "Stepper motor does not respond.\nPlease check if the stepper motor is powered and "
                                    "connected properly.\nIf so, you may need to reset the motor. ");
    }
}

// Here the instrument itself is silent, so m_linkOk drops and the link's message appears instead
// of the motor's. The instruction must wait for the handshake, or frames of command 73 would be
// recorded.
TEST_F(Relay, ASilentLinkSendsNothingOfTheInstruction)
{
    SimActuatorStage::Options options = ActuatorStageLine::DefaultOptions();
    options.noHandshake = true;
    Start(options);
    relay.SendMotorInstruction(1, ZaberInstruction::kHome, 0.0f);
    EXPECT_EQ(relay.m_linkOk, 0);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Link failed."});
    EXPECT_TRUE(line->FramesOf(73).empty());
    EXPECT_EQ(line->Transcript().size(), 1u);  // the sync byte alone
}

}  // namespace
