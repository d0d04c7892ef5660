// IPAD, sweep-step functions and multi-step: the reading classes of sweeps and steps, the words
// the loops put into the step-table frame (on a line that never answers), and the refusal of a
// multi-step run without any sampled step.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "run/RunEngine.h"
#include "run/RunWordBlock.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/run/RunTestSupport.h"

namespace {

class StepFunctionRunTest : public RunEngineTest {
protected:
    StepFunctionRunTest()
    {
        engine->m_smdeDrops = 0;
        engine->m_word.SetF(84, 3.0006f);
        engine->m_word.SetF(85, 0.0015f);
    }
    std::int32_t Word(std::size_t slot) const { return engine->m_word.I(slot); }
    void SetStepTimes(std::initializer_list<float> times)
    {
        std::size_t k = 0;
        for (const float t : times) {
            engine->m_word.SetF(RunSlot::kStepT + k++, t);
        }
    }
};

TEST_F(StepFunctionRunTest, StepClassBySamplingTime)
{
    struct Case {
        float t;
        std::int32_t cls;
        std::int32_t samples;
    };
    const Case cases[] = {{0.0015f, 1, 1}, {0.0018f, 2, 1}, {0.002f, 3, 66}, {0.01f, 4, 2533}};
    for (const Case& c : cases) {
        engine->m_runTime = c.t;
        engine->SetStepClass();
        EXPECT_EQ(Word(178), c.cls) << c.t;
        EXPECT_EQ(Word(172), c.samples) << c.t;
    }
}

TEST_F(StepFunctionRunTest, SweepClassByScanRate)
{
    struct Case {
        float v;
        std::int32_t cls;
        std::int32_t samplesWord;
        float samplesPerReading;
    };
    const Case cases[] = {{3.1f, 1, 1, 1.0f},       {3.0006f, 2, 6, 1.0f}, {0.5001f, 2, 6, 1.0f},
                          {0.3f, 3, 25, 250.0f},    {0.1f, 4, 198, 1980.0f}};
    for (const Case& c : cases) {
        engine->SetSweepClass(c.v);
        EXPECT_EQ(Word(178), c.cls) << c.v;
        EXPECT_EQ(Word(172), c.samplesWord) << c.v;
        EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kSamplesPerPoint), c.samplesPerReading) << c.v;
    }
}

// Positions in the step-table frame: the point, class, sample, DAC code and run words of the twelve
// segments, the sweep directions, and the base block after the word 30.
constexpr std::size_t kClassAt = 48;
constexpr std::size_t kSamplesAt = 60;
constexpr std::size_t kPointsAt = 72;
constexpr std::size_t kCodeAt = 84;
constexpr std::size_t kRunsAt = 96;
constexpr std::size_t kSweepUpAt = 108;
constexpr std::size_t kBaseAt = 115;
constexpr std::size_t kPointCountAt = kBaseAt + 11;
constexpr std::size_t kClassWordAt = kBaseAt + 14;
constexpr std::size_t kSamplesLowAt = kBaseAt + 16;
constexpr std::size_t kSamplesHighAt = kBaseAt + 17;
constexpr std::size_t kReadingsPerSweepPointAt = kBaseAt + 23;

TEST_F(StepFunctionRunTest, StepTableFrameCarriesTheLoopsWords)
{
    struct Case {
        const char* name;
        std::uint32_t code;
        std::function<void(CRunEngine&)> run;
        std::vector<std::pair<std::size_t, std::int32_t>> words;  // frame position, value
    };
    const auto setSteps = [](CRunEngine& e, std::initializer_list<float> potentials,
                             std::initializer_list<float> times) {
        std::size_t k = 0;
        for (const float v : potentials) {
            e.m_word.SetF(RunSlot::kStepE + k++, v);
        }
        k = 0;
        for (const float t : times) {
            e.m_word.SetF(RunSlot::kStepT + k++, t);
        }
    };
    const Case cases[] = {
        {"IPAD: a period of 0.4 s, 6553 ticks in each ramp, 14416 summed", 85,
         [&](CRunEngine& e) {
             setSteps(e, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.0f}, {0.05f, 0.1f, 0.1f, 0.05f, 0.05f, 0.05f});
             e.m_segments = 10.0f;
             e.AcquireIpad(dc);
         },
         {{kPointsAt, 655}, {kPointsAt + 1, 6553}, {kPointsAt + 2, 6553}, {kPointsAt + 3, 655},
          {kCodeAt, 32768}, {kCodeAt + 1, 36044}, {kCodeAt + 2, 29491}, {kCodeAt + 3, 39321},
          {kCodeAt + 4, 26214}, {kCodeAt + 5, 32768}, {kPointCountAt, 10}, {kSamplesLowAt, 14416},
          {kSamplesHighAt, 0}}},
        {"STEP: twelve steps of 1 s at 0.01 s, three cycles", 82,
         [&](CRunEngine& e) {
             setSteps(e, {0.1f}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
             e.m_sampleInterval = 0.01f;
             e.m_segments = 3.0f;
             e.AcquireMultiStep(dc);
         },
         {{kPointsAt, 100}, {kPointsAt + 11, 100}, {kRunsAt, 1}, {kRunsAt + 11, 1}, {kCodeAt, 33423},
          {kPointCountAt, 3600}, {kClassWordAt, 4}, {kSamplesLowAt, 2533}, {kSamplesHighAt, 0}}},
        {"SSF: a 5 mV sweep and a step under three sampling times are skipped", 81,
         [&](CRunEngine& e) {
             e.m_runTime = 0.01f;
             e.m_sampleInterval = 0.001f;
             e.m_word.SetF(RunSlot::kSweepInitE, 0.0f);
             e.m_word.SetF(RunSlot::kSweepFinalE, 0.005f);
             e.m_word.SetF(RunSlot::kSweepInitE + 1, 0.5f);
             e.m_word.SetF(RunSlot::kSweepFinalE + 1, 0.0f);
             e.m_word.SetF(RunSlot::kSweepRate + 1, 0.1f);
             setSteps(e, {0.0f, 0.3f}, {0.02f, 1.0f});
             e.AcquireSweepStep(dc);
         },
         {{kClassAt, 0}, {kPointsAt, 0}, {kRunsAt, 0}, {kSweepUpAt, 1},           // sweep 0
          {kClassAt + 1, 0}, {kPointsAt + 1, 0}, {kRunsAt + 1, 0},                // step 0
          {kClassAt + 2, 4}, {kSamplesAt + 2, 198}, {kPointsAt + 2, 500}, {kRunsAt + 2, 1},
          {kCodeAt + 2, 36044}, {kSweepUpAt + 1, 0},                              // sweep 1, down
          {kClassAt + 3, 4}, {kSamplesAt + 3, 2533}, {kPointsAt + 3, 100}, {kRunsAt + 3, 1},
          {kCodeAt + 3, 34734},                                                   // step 1
          {kReadingsPerSweepPointAt, 1}}},
    };
    for (const Case& c : cases) {
        engine = std::make_unique<CRunEngine>();
        engine->m_modelNumber = 100;
        engine->m_link.m_modelNumber = 100;
        engine->m_smdeDrops = 0;
        engine->m_word.SetF(84, 3.0006f);
        engine->m_word.SetF(85, 0.0015f);
        c.run(*engine);
        bool hasCount = false;
        const std::vector<std::int32_t> frame = engine->FrameWords(c.code, hasCount);
        ASSERT_EQ(frame.size(), 145u) << c.name;
        EXPECT_EQ(frame[114], 30) << c.name;
        for (const auto& [at, value] : c.words) {
            EXPECT_EQ(frame[at], value) << c.name << ", word " << at;
        }
    }
}

TEST_F(StepFunctionRunTest, IpadRampWordsReachTheNextPotentialInTheirTicks)
{
    struct Case {
        float from;
        float to;
        float seconds;
    };
    // Up and down ramps; a falling one travels as a two's complement (high word 65535).
    for (const Case& c : {Case{0.0f, 0.5f, 0.1f}, Case{0.6f, -0.2f, 0.2f}, Case{-1.0f, -0.9f, 0.05f}}) {
        SetStepTimes({0.05f, c.seconds, c.seconds, 0.05f, 0.05f, 0.05f});
        engine->m_word.SetF(RunSlot::kStepE, c.from);
        engine->m_word.SetF(RunSlot::kStepE + 1, c.to);
        engine->m_word.SetF(RunSlot::kStepE + 2, c.from);
        engine->m_segments = 1.0f;
        engine->AcquireIpad(dc);
        bool hasCount = false;
        const std::vector<std::int32_t> frame = engine->FrameWords(85, hasCount);
        for (std::size_t ramp = 1; ramp <= 2; ++ramp) {
            const auto code = static_cast<std::int32_t>(static_cast<std::uint32_t>(frame[kSamplesAt + ramp]) |
                                                        (static_cast<std::uint32_t>(frame[kClassAt + ramp]) << 16));
            const double travel = static_cast<double>(code) / 65536.0 * frame[kPointsAt + ramp];
            const double wanted = (ramp == 1 ? c.to - c.from : c.from - c.to) / 0.0001525879;
            // A falling increment is formed as 2^32 less the step in single precision, on a grid
            // of 256 parts of 65536 of a code.
            const double grid = wanted < 0.0 ? 128.0 / 65536.0 * frame[kPointsAt + ramp] : 0.0;
            EXPECT_NEAR(travel, wanted, 1.0 + grid) << c.from << " to " << c.to << ", ramp " << ramp;
            EXPECT_EQ(frame[kClassAt + ramp] == 65535, wanted < 0.0) << c.from << " to " << c.to << ", ramp " << ramp;
        }
    }
}

TEST_F(StepFunctionRunTest, MultiStepWithoutSampledStepsSendsNothing)
{
    SetStepTimes({0.01f, 0.01f});
    engine->m_sampleInterval = 0.1f;
    engine->m_segments = 1.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(engine->AcquireMultiStep(dc), 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text,
              "All steps are empty (contain no sampling points). Please reduce the sampling interval or number of "
              "cycles.");
    EXPECT_TRUE(line.Transcript().empty());
}

TEST_F(StepFunctionRunTest, MultiStepWithZeroIntervalStillEnds)
{
    SetStepTimes({1.0f});
    engine->m_sampleInterval = 0.0f;
    engine->m_segments = 1.0f;
    engine->AcquireMultiStep(dc);
    EXPECT_GT(engine->m_sampleIntervalUsed, 0.0f);
    EXPECT_LE(Word(175), engine->m_dataLength);
}

}  // namespace
