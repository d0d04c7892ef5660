/*
 * Checks the bytes CCellCmd puts on the serial link, using a fake line whose device follows a
 * script and records what it receives. A frame is a command word, a count of data words and the
 * words themselves, low byte first. Exchanges have to be scripted before the command runs and in
 * sending order, with a handshake ahead of each frame; leaving the handshake out plays a dead
 * link.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "link/CellCmd.h"
#include "platform/VirtualClock.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"

namespace {

using linktest::Bytes;
using linktest::FakeLine;

// Any nonzero level goes out as 1, so level 7 gives the same frame as level 1.
TEST(CellCmd, StirFramesCarryTheStirLineFlag)
{
    for (const std::int32_t level : {1, 0, 7}) {
        FakeLine line;
        line.ScriptHandshake();
        CCellCmd command;
        command.m_stirLineLevel = level;
        command.StirOn();
        EXPECT_EQ(command.m_linkOk, 1);
        const std::uint8_t flag = level != 0 ? 1 : 0;
        EXPECT_EQ(line.AfterHandshake(), Bytes({0x21, 0x00, 0x01, 0x00, flag, 0x00})) << level;
    }
}

// With nothing scripted, each try sends one sync byte and waits for an echo in vain; the clock
// adds up to 2000 + 1210 + 110 = 3320 ms.
TEST(CellCmd, ADeadLinkIsTriedElevenTimesAndGetsNoFrame)
{
    FakeLine line;
    CCellCmd command;
    command.StirOn();
    EXPECT_EQ(command.m_linkOk, 0);
    EXPECT_EQ(line.device.Transcript(), std::vector<std::uint8_t>(11, ModelCatalog::kSyncByte));
    // Ten pauses of 200 ms, eleven echo windows of 110 ms, then the two ticks after the command.
    EXPECT_EQ(TestClock().ElapsedNanoseconds() / 1000000, 10u * 200u + 11u * 110u + 2u * 55u);
}

TEST(CellCmd, AHandshakeThatSucceedsOnARetrySendsTheFrameOnce)
{
    FakeLine line;
    // The first sync byte gets no answer, which makes the first try fail.
    line.device.ExpectExchange({ModelCatalog::kSyncByte}, {});
    line.ScriptHandshake();
    CCellCmd command;
    command.PurgeOn();
    EXPECT_EQ(command.m_linkOk, 1);
    EXPECT_EQ(line.device.Transcript(), Bytes({ModelCatalog::kSyncByte, ModelCatalog::kSyncByte, 0x30, 31, 0, 0, 0}));
}

// Command 37 carries no data words, command 4 two zero words, and each has its own handshake.
TEST(CellCmd, CellOffSendsItsTwoFramesWithZeroWords)
{
    FakeLine line;
    line.ScriptHandshake();
    line.device.ExpectExchange({37, 0, 0, 0}, {});
    line.ScriptHandshake();
    CCellCmd command;
    command.CellOff();
    EXPECT_EQ(line.device.Transcript(),
              Bytes({0xA5, 0x30, 37, 0, 0, 0, 0xA5, 0x30, 4, 0, 2, 0, 0, 0, 0, 0}));
}

TEST(CellCmd, StopAndZeroWritesEscapeWithoutHandshake)
{
    FakeLine line;
    line.device.ExpectExchange({ModelCatalog::kEscape}, {});
    line.ScriptHandshake();
    // The data word is 0x8000, the code the step function test below expects for a value of 0.
    line.device.ExpectExchange({3, 0, 1, 0, 0x00, 0x80}, {});
    line.ScriptHandshake();
    CCellCmd command;
    command.StopAndZero();
    EXPECT_EQ(line.device.Transcript(), Bytes({27, 0xA5, 0x30, 3, 0, 1, 0, 0x00, 0x80, 0xA5, 0x30, 4, 0, 2, 0, 0, 0, 0, 0}));
}

// An answer of 7 gives 9, a live link without an answer gives 1, and a dead link gives 0.
TEST(CellCmd, QueryVersionAddsTwoOrGivesOne)
{
    {
        FakeLine line;
        line.ScriptHandshake();
        line.device.ExpectExchange({63, 0, 0, 0}, {7});
        CCellCmd command;
        EXPECT_EQ(command.QueryVersion(), 9);
    }
    {
        FakeLine line;
        line.ScriptHandshake();
        CCellCmd command;
        EXPECT_EQ(command.QueryVersion(), 1);
    }
    {
        FakeLine line;
        CCellCmd command;
        EXPECT_EQ(command.QueryVersion(), 0);
    }
}

// The result keeps the sign of the input, scaled for the chosen row, whose code lands in
// m_word[32].
TEST(CellCmd, ChooseRangeTakesTheFirstRowThatHolds)
{
    CCellCmd command;
    EXPECT_FLOAT_EQ(command.ChooseRange(-2e-9f), -2.0f);
    EXPECT_EQ(command.m_word[32], 9);
    EXPECT_FLOAT_EQ(command.ChooseRange(1.0f), 0.5f);
    EXPECT_EQ(command.m_word[32], 0);
    EXPECT_FLOAT_EQ(command.ChooseRange(0.02f), 2.0f);
    EXPECT_EQ(command.m_word[32], 2);
    EXPECT_EQ(command.ChooseRange(std::nanf("")), 0.0f);
    EXPECT_EQ(command.m_word[32], 2) << "not a number leaves the code";
}

TEST(CellCmd, StepFunctionsGoOutAsOneFrameAndReportTheLink)
{
    FakeLine line;
    line.ScriptHandshake();
    CCellCmd command;
    command.m_stepStartValue = 0.0f;
    command.m_stepDuration = 2.0f;
    command.m_stepValue1 = 1.0f;
    command.m_stepTime1 = 70.0f;
    command.m_stepValue2 = -1.0f;
    command.m_stepTime2 = 0.5f;
    command.m_stepSegments = 10.0f;
    command.StartStepFunctions();
    EXPECT_EQ(command.m_linkOk, 1);
    const std::vector<std::uint8_t> frame = line.AfterHandshake();
    // Two header words and 20 data words make 44 bytes; the assert stops the test before word()
    // could read past a shorter frame.
    ASSERT_EQ(frame.size(), 44u);
    const auto word = [&frame](std::size_t index) { return frame[2 * index] | (frame[2 * index + 1] << 8); };
    EXPECT_EQ(word(0), 66);
    EXPECT_EQ(word(1), 20);
    EXPECT_EQ(word(2), 32768);                    // start value
    EXPECT_EQ(word(3), 2000);                     // hold time, ms
    // 70 s is 70000 ms, too much for one word, so it travels as 4464 low and 1 high.
    EXPECT_EQ(word(7) + 65536 * word(8), 70000);  // step time 1, ms
    EXPECT_EQ(word(11), 10);                      // steps
    // One unit is 6553.6 codes around 32768, with the fraction dropped: 39321.6 becomes 39321 and
    // 26214.4 becomes 26214.
    EXPECT_EQ(word(14), 39321);                   // step value 1
    EXPECT_EQ(word(15), 26214);                   // step value 2
}

// The flag is a global and needs no line; the test leaves it at 0.
TEST(CellCmd, RotationFlagFollowsTheCalls)
{
    CCellCmd command;
    command.SetRotationFlag();
    EXPECT_EQ(g_rotatorOn, 1);
    command.ClearRotationFlag();
    EXPECT_EQ(g_rotatorOn, 0);
}

}  // namespace
