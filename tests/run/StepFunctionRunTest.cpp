// IPAD, sweep-step functions and multi-step: the reading classes of sweeps and steps, the words
// the loops put into the step-table block (on a line that never answers), and the refusal of a
// multi-step run without any sampled step.

#include <cstdint>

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

TEST_F(StepFunctionRunTest, IpadWaveformWords)
{
    SetStepTimes({0.05f, 0.1f, 0.1f, 0.05f, 0.05f, 0.05f});
    engine->m_segments = 10.0f;
    engine->AcquireIpad(dc);
    EXPECT_NEAR(engine->m_sampleIntervalUsed, 0.4f, 1e-6f);
    EXPECT_EQ(Word(275), 6553);
    EXPECT_EQ(Word(276), 6553);
    EXPECT_EQ(Word(172), 14416);
    EXPECT_EQ(Word(175), 10);
}

TEST_F(StepFunctionRunTest, MultiStepPointsPerStepAndTotal)
{
    SetStepTimes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    engine->m_sampleInterval = 0.01f;
    engine->m_segments = 3.0f;
    engine->AcquireMultiStep(dc);
    for (std::size_t s = 0; s < 12; ++s) {
        EXPECT_EQ(Word(274 + s), 100) << s;
        EXPECT_EQ(Word(298 + s), 1) << s;
    }
    EXPECT_EQ(Word(175), 3600);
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

TEST_F(StepFunctionRunTest, SweepStepSkipsShortSweepsAndSteps)
{
    engine->m_runTime = 0.01f;
    engine->m_sampleInterval = 0.001f;
    // Sweep 0 spans 5 mV (skipped), sweep 1 spans 0.5 V; step 0 lasts 0.02 s (< 3 x 0.01, skipped).
    engine->m_word.SetF(RunSlot::kSweepInitE, 0.0f);
    engine->m_word.SetF(RunSlot::kSweepFinalE, 0.005f);
    engine->m_word.SetF(RunSlot::kSweepInitE + 1, 0.5f);
    engine->m_word.SetF(RunSlot::kSweepFinalE + 1, 0.0f);
    engine->m_word.SetF(RunSlot::kSweepRate + 1, 0.1f);
    SetStepTimes({0.02f, 1.0f});
    engine->AcquireSweepStep(dc);
    EXPECT_EQ(Word(298), 0);
    EXPECT_EQ(Word(250), 0);
    EXPECT_EQ(Word(299), 0);
    EXPECT_EQ(engine->m_word.F(RunSlot::kStepT), 0.0f);
    EXPECT_EQ(Word(300), 1);
    EXPECT_EQ(Word(310 + 1), 0);  // sweep 1 goes down
    EXPECT_EQ(Word(301), 1);
    EXPECT_EQ(Word(250 + 2), 4);  // 0.1 V/s: summed class
}

}  // namespace
