// Pulse amperometries: the level timers, sample counts and flags of the 54-word block, the triple
// pulse scan, and a cycle of no duration (on a line that never answers).

#include <cmath>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/RealClock.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/run/RunTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

// Checks how the pulse amperometries turn a table of level potentials and durations into
// instrument words, and what their runs store. The fixture tests fill the table with SetLevels,
// call one Acquire method directly on the silent line and then read the word block or the
// transcript. The PadSimTest cases instead drive the whole of Run against a simulated instrument
// process. Those cases share the installed clock and the global port number, which they set before
// building the engine and put back at the end.
class PadRunTest : public RunEngineTest {
protected:
    PadRunTest() { engine->m_smdeDrops = 0; }
    std::int32_t Word(std::size_t slot) const { return engine->m_word.I(slot); }
    // Potentials and durations go into two parallel slot ranges, so k restarts at 0 for the second
    // list. A list shorter than the level count leaves the later slots as they were.
    void SetLevels(std::initializer_list<float> e, std::initializer_list<float> t)
    {
        std::size_t k = 0;
        for (const float v : e) {
            engine->m_word.SetF(RunSlot::kStepE + k++, v);
        }
        k = 0;
        for (const float v : t) {
            engine->m_word.SetF(RunSlot::kStepT + k++, v);
        }
    }
};

// The three levels last 0.1 + 0.05 + 0.05 = 0.2 s, and that whole cycle is the interval between
// points.
TEST_F(PadRunTest, DpaTimersCountsAndFlags)
{
    SetLevels({0.5f, 0.1f, 0.2f}, {0.1f, 0.05f, 0.05f});
    engine->m_runTime = 10.0f;
    engine->AcquireDpa(dc);
    EXPECT_NEAR(engine->m_sampleIntervalUsed, 0.2f, 1e-6f);
    EXPECT_EQ(Word(160), 5555);
    EXPECT_EQ(Word(162), 5555);
    EXPECT_EQ(Word(158), 1);
    // Both timers are copied out before SetStepTimer is called on the same engine to produce the
    // reference values in kTimerReload.
    const std::int32_t firstTimer = Word(190);
    const std::int32_t pulseTimer = Word(191);
    engine->SetStepTimer(0.1f);
    EXPECT_EQ(firstTimer, Word(RunSlot::kTimerReload));
    // The 50 ms pulse is timed in thirds, so its reload value is that of about 16.7 ms, while the
    // first level above is timed whole.
    engine->SetStepTimer(0.05f / 3.0f);
    EXPECT_EQ(pulseTimer, Word(RunSlot::kTimerReload));
}

// Levels 0 and 3 last 0.5 ms and 0.9 ms, and words 158 and 164 drop to 0 for them. Word 166 keeps
// its value because its neighbours last 50 ms.
TEST_F(PadRunTest, ShortCleaningLevelsClearTheirFlags)
{
    SetLevels({0, 0, 0, 0, 0, 0}, {0.0005f, 0.05f, 0.05f, 0.0009f, 0.05f, 0.05f});
    engine->m_runTime = 1.0f;
    engine->AcquireDdpa(dc);
    EXPECT_EQ(Word(158), 0);
    EXPECT_EQ(Word(164), 0);
    EXPECT_EQ(Word(166), 5555);
}

// The scan sets its own length: 0.5 V in steps of 0.125 V is 4 steps, each a cycle of 0.25 s, so 1
// s replaces the 400 s asked for. The inputs are binary fractions and bring in no rounding of
// their own.
TEST_F(PadRunTest, TriplePulseScanReplacesTheRunningTime)
{
    SetLevels({0.0f, 0.0f, 0.0f}, {0.125f, 0.0625f, 0.0625f});
    engine->m_finalE = 0.5f;
    engine->m_incrE = 0.125f;
    engine->m_runTime = 400.0f;
    engine->AcquireTpa(dc);
    EXPECT_FLOAT_EQ(engine->m_runTime, 1.0f);
    EXPECT_FLOAT_EQ(engine->m_highE, 0.5f);
    EXPECT_FLOAT_EQ(engine->m_lowE, 0.0f);
    // The increment code is split over two words and either half may be 0 by itself, so only their
    // union is tested.
    EXPECT_NE(Word(129) | Word(130), 0);
}

// With a cycle of 0 s the running time cannot be divided into cycles, so the call must return 0
// before a byte reaches the line.
TEST_F(PadRunTest, ACycleOfNoDurationSendsNothing)
{
    SetLevels({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(engine->AcquireDpa(dc), 0);
    EXPECT_TRUE(line.Transcript().empty());
}

TEST(PadSimTest, DpaCyclesOverAResistorStoreBothPulsesOnAnExactTimeAxis)
{
    constexpr int kPort = 9;
    plat::RealClock clock;
    plat::InstallClock(&clock);
    linktest::IsolatePorts();
    g_comPort = kPort;
    {
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        CRunEngine engine;
        engine.m_modelNumber = 100;
        engine.m_link.m_modelNumber = 100;
        engine.m_technique = 18;
        engine.m_sensIndex = 2;  // 1e-4 A/V
        engine.m_quietTime = 0.0f;
        engine.m_checkConnection = 0;
        engine.m_smdeDrops = 0;
        engine.m_stopDelayMs = 20;
        engine.m_runTime = 2.0f;
        const float levelE[] = {0.0f, 0.5f, 0.2f};
        const float levelT[] = {0.1f, 0.05f, 0.05f};
        for (std::size_t k = 0; k < 3; ++k) {
            engine.m_word.SetF(RunSlot::kStepE + k, levelE[k]);
            engine.m_word.SetF(RunSlot::kStepT + k, levelT[k]);
        }
        SimInstrumentProcess instrument(kPort, {"--time-scale=10"});
        ASSERT_TRUE(instrument.Started());
        CComPort opener;
        ASSERT_EQ(opener.Open(), 1);
        EXPECT_EQ(engine.Run(dc), 1);
        const std::int32_t n = engine.m_pointCount;
        // 2 s of running time over a 0.2 s cycle gives 10 points.
        ASSERT_EQ(n, 10);
        // The sum is formed in float and only then widened, since the exact comparison below needs
        // the very interval the engine uses; adding doubles would give a slightly different one.
        const double si = 0.1f + 0.05f + 0.05f;
        for (std::int32_t j = 0; j < n; ++j) {
            const auto at = static_cast<std::size_t>(j);
            EXPECT_EQ(engine.m_xData[at], static_cast<float>((j + 1) * si)) << j;
            // The second pulse's points lie n = 10 places behind the first pulse's and repeat
            // their times.
            EXPECT_EQ(engine.m_xData[at + 10], engine.m_xData[at]) << j;
            // Through 10 kOhm the 0.5 V pulse gives 5e-5 A and the 0.2 V pulse 2e-5 A; the sign is
            // left open.
            EXPECT_NEAR(std::fabs(engine.m_yData[at]), 0.5f / 10000.0f, 1e-6f) << j;
            EXPECT_NEAR(std::fabs(engine.m_yData[at + 10]), 0.2f / 10000.0f, 1e-6f) << j;
        }
        // The instrument is a separate process and may log the second escape after Run has
        // returned, so the log is waited for.
        EXPECT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& lines) {
            return SimInstrumentProcess::Count(lines, "control 1B") == 2;
        }));
    }
    // The inner scope has already destroyed the engine, port and instrument, so nothing built on
    // this clock outlives it.
    plat::InstallClock(nullptr);
    ResetLinkGlobals();
}

// With one pane, the second DPA's pane of DDPA is drawn as plot kind 1, the first as kind 0; a
// run whose currents stay on their axes keeps the kind of the last pane set up.
TEST(PadSimTest, DdpaDrawsItsSecondPaneAsPlotKindOne)
{
    constexpr int kPort = 9;
    plat::RealClock clock;
    plat::InstallClock(&clock);
    linktest::IsolatePorts();
    g_comPort = kPort;
    {
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        CRunEngine engine;
        engine.m_modelNumber = 100;
        engine.m_link.m_modelNumber = 100;
        engine.m_technique = 20;
        engine.m_graphPanes = 1;
        engine.m_sensIndex = 2;
        engine.m_quietTime = 0.0f;
        engine.m_checkConnection = 0;
        engine.m_smdeDrops = 0;
        engine.m_stopDelayMs = 20;
        engine.m_runTime = 1.0f;
        for (std::size_t k = 0; k < 6; ++k) {
            engine.m_word.SetF(RunSlot::kStepE + k, 0.0f);  // no current: the axes never rescale
            engine.m_word.SetF(RunSlot::kStepT + k, k == 0 ? 0.1f : 0.05f);
        }
        SimInstrumentProcess instrument(kPort, {"--time-scale=10"});
        ASSERT_TRUE(instrument.Started());
        CComPort opener;
        ASSERT_EQ(opener.Open(), 1);
        EXPECT_EQ(engine.Run(dc), 1);
        EXPECT_EQ(engine.m_graph.m_plotKind, 1);
    }
    plat::InstallClock(nullptr);
    ResetLinkGlobals();
}

}  // namespace
