// How runs end against the simulated instrument: the normal end of a polled scan leaves an idle
// instrument that the next command greets with an ordinary handshake, for every model; a Stop
// resynchronises, also for models without a resynchronisation code; and the "10s Change <" abort
// compares the newest stored point in every loop that offers it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/ModelCatalog.h"
#include "platform/MessagePump.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunWordBlock.h"
#include "tests/TestEnvironment.h"
#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 12;
const std::string kCellOff = "frame 01 00 00 00";

void SetLevels(CRunEngine& engine, const std::vector<float>& potentials, const std::vector<float>& times)
{
    for (std::size_t k = 0; k < potentials.size(); ++k) {
        engine.m_word.SetF(RunSlot::kStepE + k, potentials[k]);
        engine.m_word.SetF(RunSlot::kStepT + k, times[k]);
    }
}

// A polled i-t curve of 0.75 s, a reading every 10 ms.
void SetAmperometricCurve(CRunEngine& engine)
{
    engine.m_technique = 11;
    engine.m_initE = 0.1f;
    engine.m_sampleInterval = 0.01f;
    engine.m_runTime = 0.75f;
}

class RunEndTest : public SimRunFixture {
protected:
    RunEndTest() : SimRunFixture(kPort) { TestUi().Reset(); }

    // The instrument's log once it holds the cell-off frame after the scan.
    std::vector<std::string> LogAfterCellOff() const
    {
        std::vector<std::string> log;
        instrument->WaitForLog([&log](const std::vector<std::string>& lines) {
            log = lines;
            const auto end = std::find_if(lines.begin(), lines.end(),
                                          [](const std::string& line) { return line.rfind("run end", 0) == 0; });
            return std::find(end, lines.end(), kCellOff) != lines.end();
        });
        return log;
    }
};

struct EndCase {
    const char* name;
    std::int32_t model;
    void (*set)(CRunEngine&);
};

// Models outside the resynchronisation table, of series Zo and Ki: the normal end sends ESC, ESC
// and nothing else out of the ordinary, so every handshake of the end commands is answered at
// once (none waits out a resynchronisation or is refused) and the cell goes off.
TEST_F(RunEndTest, APolledScanEndsWithAHandshakeAndTheCellOffForEveryModel)
{
    const EndCase cases[] = {
        {"CV, model 160", 160, &SetShortCyclicSweep},
        {"i-t, model 160", 160, &SetAmperometricCurve},
        {"CV, model 300", 300, &SetShortCyclicSweep},
        {"i-t, model 300", 300, &SetAmperometricCurve},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One instrument at a time: the old one gives up the port before the new one takes it.
        g_hComPort->Close();
        instrument.reset();
        c.set(engine);
        engine.m_modelNumber = c.model;
        engine.m_link.m_modelNumber = c.model;
        EXPECT_TRUE(RunAgainst({"--model=" + std::to_string(c.model), "--cell=resistor"}));
        EXPECT_EQ(result, 1);
        EXPECT_GT(engine.m_pointCount, 50);
        EXPECT_FALSE(engine.LinkLost());
        EXPECT_TRUE(TestUi().Messages().empty());
        const std::vector<std::string> log = LogAfterCellOff();
        EXPECT_EQ(SimInstrumentProcess::Count(log, "control 1B"), 2) << "the polled end stops the scan itself";
        EXPECT_EQ(SimInstrumentProcess::Count(log, "resync ack"), 0);
        EXPECT_NE(std::find(log.begin(), log.end(), kCellOff), log.end());
        const auto end = std::find_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("run end"); });
        const std::vector<std::string> afterEnd(end, log.end());
        const long acknowledged = std::count_if(afterEnd.begin(), afterEnd.end(), [](const std::string& line) {
            return line.starts_with("model ") && line.ends_with(" ack");
        });
        EXPECT_GT(acknowledged, 0);
        EXPECT_EQ(SimInstrumentProcess::Count(afterEnd, "sync"), acknowledged) << "every handshake of the end answered";
    }
}

// A model without a resynchronisation code sends no model byte after the echo; the instrument
// takes the echo alone, and the run ends with the cell off and no "Link failed.".
TEST_F(RunEndTest, AStopOfAModelWithoutAResynchronisationCodeEndsWithTheCellOff)
{
    ASSERT_FALSE(ModelCatalog::ResyncCode(160).has_value());
    SetShortCyclicSweep(engine);
    engine.m_highE = 1.0f;
    engine.m_lowE = -1.0f;
    engine.m_modelNumber = 160;
    engine.m_link.m_modelNumber = 160;
    plat::Pump().SetTimer(this, 1, 1000, [this] {
        g_stopRequest = 1;
        plat::Pump().KillTimer(this, 1);
    });
    ASSERT_TRUE(RunAgainst({"--model=160", "--cell=resistor"}));
    EXPECT_EQ(result, 1);
    EXPECT_GT(engine.m_pointCount, 10);
    EXPECT_LT(engine.m_pointCount, 4000);
    EXPECT_FALSE(engine.LinkLost());
    EXPECT_TRUE(TestUi().Messages().empty());
    const std::vector<std::string> log = LogAfterCellOff();
    const auto resync = std::find(log.begin(), log.end(), "resync ack");
    ASSERT_NE(resync, log.end());
    EXPECT_NE(std::find(resync, log.end(), kCellOff), log.end());
}

struct AbortCase {
    const char* name;
    float window;  // s
    std::function<void(CRunEngine&)> set;
};

void PrintTo(const AbortCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangeAbortTest : public RunEndTest, public testing::WithParamInterface<AbortCase> {};

// Abort mode 5 over a steady current: n = trunc(window / dt) + 1 points back from the newest
// stored point, so the loops that count a point before testing it abort once n + 1 are stored.
TEST_P(ChangeAbortTest, TheNewestStoredPointIsCompared)
{
    GetParam().set(engine);
    engine.m_abortMode = 5;
    engine.m_word.SetF(RunSlot::kAbortWindow, GetParam().window);
    engine.m_word.SetF(RunSlot::kAbortChange, 1e-9f);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--time-scale=10"}));
    EXPECT_EQ(result, 1);
    const float dt = X(1) - X(0);
    const std::int32_t n = static_cast<std::int32_t>(std::trunc(GetParam().window / dt)) + 1;
    EXPECT_EQ(engine.m_pointCount, n + 1) << "dt " << dt;
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "signal change rate reached the minimum level. Abort experiment.");
}

void SetPulseLevels(CRunEngine& engine, std::int32_t technique)
{
    engine.m_technique = technique;
    engine.m_runTime = 4.0f;
    engine.m_incrE = 0.0f;
    SetLevels(engine, {0.0f, 0.5f, 0.2f, 0.4f, 0.1f, 0.3f}, {0.1f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f});
}

const AbortCase kAbortCases[] = {
    {"CA", 0.1f,
     [](CRunEngine& e) {
         e.m_technique = 4;
         e.m_initE = 0.2f;
         e.m_highE = 0.2f;
         e.m_lowE = 0.1f;
         e.m_initPolarity = 0.0f;
         e.m_pulseWidth = 1.0f;
         e.m_segments = 1.0f;
         e.m_sampleInterval = 0.01f;
     }},
    {"IPAD", 1.0f,
     [](CRunEngine& e) {
         e.m_technique = 33;
         e.m_segments = 20.0f;
         SetLevels(e, {0.2f, 0.6f, -0.2f, 0.1f, 0.8f, -0.8f}, {0.05f, 0.1f, 0.1f, 0.05f, 0.05f, 0.05f});
     }},
    {"DPA", 1.0f, [](CRunEngine& e) { SetPulseLevels(e, 18); }},
    {"DDPA", 1.0f, [](CRunEngine& e) { SetPulseLevels(e, 20); }},
    {"TPA", 1.0f, [](CRunEngine& e) { SetPulseLevels(e, 19); }},
};

INSTANTIATE_TEST_SUITE_P(CountingLoops, ChangeAbortTest, testing::ValuesIn(kAbortCases),
                         [](const testing::TestParamInfo<AbortCase>& info) { return std::string(info.param.name); });

}  // namespace
