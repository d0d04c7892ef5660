// IPAD, sweep-step functions and multi-step end to end against the simulated instrument: the words
// of the step-table block as the instrument received them, the current of each waveform period,
// segment and step on a resistor, the layout of the stored points, and a Cottrell step.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/MessagePump.h"
#include "run/RunGlobals.h"
#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 10;

// The data words of the last frame of command `code` in the instrument's log ("frame" lines carry
// the frame's bytes from the command word on: code, count, words, each low byte first).
std::vector<std::int32_t> LoggedFrameWords(const std::vector<std::string>& log, std::int32_t code)
{
    std::vector<std::int32_t> found;
    for (const std::string& line : log) {
        if (line.rfind("frame ", 0) != 0) {
            continue;
        }
        std::istringstream hex(line.substr(6));
        std::vector<std::int32_t> bytes;
        for (std::string byte; hex >> byte;) {
            bytes.push_back(std::stoi(byte, nullptr, 16));
        }
        std::vector<std::int32_t> words;
        for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
            words.push_back(bytes[k] | (bytes[k + 1] << 8));
        }
        if (words.size() >= 2 && words[0] == code) {
            found.assign(words.begin() + 2, words.end());
        }
    }
    return found;
}

class StepTableSimRunTest : public SimRunFixture {
protected:
    static constexpr double kOhms = 100000.0;

    StepTableSimRunTest() : SimRunFixture(kPort) {}

    void SetSteps(std::initializer_list<float> potentials, std::initializer_list<float> times)
    {
        std::size_t k = 0;
        for (const float e : potentials) {
            engine.m_word.SetF(RunSlot::kStepE + k++, e);
        }
        k = 0;
        for (const float t : times) {
            engine.m_word.SetF(RunSlot::kStepT + k++, t);
        }
    }
    void SetSweep(std::size_t k, float from, float to, float rate)
    {
        engine.m_word.SetF(RunSlot::kSweepInitE + k, from);
        engine.m_word.SetF(RunSlot::kSweepFinalE + k, to);
        engine.m_word.SetF(RunSlot::kSweepRate + k, rate);
    }
    bool RunOnResistor(const char* timeScale)
    {
        // One instrument at a time: the old one gives up the port before the next takes it.
        g_hComPort->Close();
        instrument.reset();
        return RunAgainst({"--cell=resistor", "--resistance=100000", timeScale});
    }
    // The resistor's current at a potential, in the default sign convention (cathodic positive).
    static double Current(double volts) { return -volts / kOhms; }
    static long Escapes(const std::vector<std::string>& log) { return SimInstrumentProcess::Count(log, "control 1B"); }
};

TEST_F(StepTableSimRunTest, IpadIntegratesTheWaveformOncePerPeriod)
{
    engine.m_technique = 33;
    engine.m_segments = 600.0f;
    const double e[] = {0.2, 0.6, -0.2, 0.1};
    SetSteps({0.2f, 0.6f, -0.2f, 0.1f, 0.8f, -0.8f}, {0.05f, 0.1f, 0.1f, 0.05f, 0.05f, 0.05f});
    ASSERT_TRUE(RunOnResistor("--time-scale=1000"));
    EXPECT_EQ(result, 1);
    ASSERT_EQ(engine.m_pointCount, 600);
    EXPECT_FLOAT_EQ(engine.m_sampleIntervalUsed, 0.4f);
    // The window: 655 ticks at step 0, the ramp up over step 1, the ramp down over step 2, 655
    // ticks at step 3.
    const double ticks = 0.1 / 0.000015259;
    const double mean = (655.0 * e[0] + ticks * (e[0] + e[1]) / 2.0 + ticks * (e[1] + e[2]) / 2.0 + 655.0 * e[3]) /
                        (655.0 + 2.0 * ticks + 655.0);
    const double period = 0.05f + 0.1f + 0.1f + 0.05f + 0.05f + 0.05f;
    for (std::int32_t i = 0; i < 600; ++i) {
        ASSERT_EQ(X(i), static_cast<float>((i + 1) * period)) << i;
        ASSERT_NEAR(Y(i), Current(mean), 1e-3 * std::fabs(Current(mean))) << i;
    }
    EXPECT_NEAR(engine.m_word.F(RunSlot::kCharge), 600 * period * Current(mean), std::fabs(0.24 * Current(mean)));
    // The time window starts at 500 periods and doubled once, at the 501st point.
    EXPECT_FLOAT_EQ(engine.m_graph.m_xMax, 1000.0f * engine.m_sampleIntervalUsed);
    EXPECT_TRUE(instrument->WaitForLog([](const std::vector<std::string>& log) { return Escapes(log) == 2; }));

    // The block as the instrument received it: the window's ticks, the periods and the summed samples.
    const std::vector<std::int32_t> words = LoggedFrameWords(instrument->LogLines(), 85);
    ASSERT_EQ(words.size(), 145u);
    EXPECT_EQ(words[72], 655);          // [274]
    EXPECT_EQ(words[73], 6553);         // [275]
    EXPECT_EQ(words[74], 6553);         // [276]
    EXPECT_EQ(words[75], 655);          // [277]
    EXPECT_EQ(words[115 + 11], 600);    // [175]
    EXPECT_EQ(words[115 + 16], 14416);  // [172]
    EXPECT_EQ(words[115 + 17], 0);      // [173]
}

TEST_F(StepTableSimRunTest, IpadWithoutAPeriodSendsTheBlockThenStopsTheInstrument)
{
    // A count below one, or below zero, takes no point.
    for (const float periods : {0.5f, -3.0f}) {
        engine.m_technique = 33;
        engine.m_segments = periods;
        SetSteps({0.2f, 0.6f, -0.2f, 0.1f, 0.8f, -0.8f}, {0.05f, 0.1f, 0.1f, 0.05f, 0.05f, 0.05f});
        ASSERT_TRUE(RunOnResistor("--time-scale=10"));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(engine.m_pointCount, 1) << periods;
        EXPECT_TRUE(instrument->WaitForLog([](const std::vector<std::string>& log) {
            return SimInstrumentProcess::Count(log, "run 85") == 1 && Escapes(log) == 2;
        })) << periods;
        const std::vector<std::int32_t> words = LoggedFrameWords(instrument->LogLines(), 85);
        ASSERT_EQ(words.size(), 145u);
        EXPECT_EQ(words[115 + 11], 0) << periods;  // [175]
    }
}

TEST_F(StepTableSimRunTest, SweepStepStoresEachSegmentBehindTheLast)
{
    // How a segment's points stand: live sweeps at the end of each point, a buffered sweep at its
    // start; live steps at the end of each sampling time, buffered steps at its start.
    struct Segment {
        std::int32_t points;
        std::int32_t readingClass;
        double from;   // potential (sweep) or time (step) of the first point's start
        double step;   // potential or time between points
        double shift;  // the first point lies this many steps after the start
        double volts;  // step potential (steps only)
    };
    struct Case {
        float stepSampling;  // s
        std::int32_t stepClass;
    };
    // 0.01 s: summed 4-byte readings; 0.0015 s: single 2-byte samples read live; 0.001 s: held by
    // the instrument and sent after the run.
    for (const Case& c : {Case{0.01f, 4}, Case{0.0015f, 2}, Case{0.001f, 1}}) {
        engine.m_technique = 27;
        engine.m_sampleInterval = 0.001f;
        engine.m_runTime = c.stepSampling;
        SetSweep(0, 0.0f, 0.3f, 0.3f);      // summed 3-byte readings
        SetSweep(1, 0.5f, 0.2f, 1.0f);      // faster than the instrument streams: sent after the run
        SetSweep(2, -0.1f, -0.3f, 0.1f);    // summed 4-byte readings
        SetSweep(3, 0.2f, 0.1f, 0.5001f);   // single 2-byte samples read live
        SetSweep(4, 0.0f, 0.005f, 0.1f);    // too short: skipped
        SetSweep(5, 0.0f, 0.0f, 0.1f);
        SetSteps({0.4f, -0.1f, 0.3f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.3f, 0.002f, 0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(RunOnResistor("--time-scale=20"));
        EXPECT_EQ(result, 1);
        const double t = c.stepSampling;
        const double live = c.stepClass == 1 ? 0.0 : 1.0;
        const auto steps = [t](double seconds) { return static_cast<std::int32_t>(std::lround(seconds / t)); };
        const Segment none{0, 0, 0.0, 0.0, 0.0, 0.0};
        const Segment segments[] = {
            {300, 3, 0.0, 0.001, 1.0, 0.0},
            {steps(0.5), c.stepClass, 0.0, t, live, 0.4},
            {300, 1, 0.5, -0.001, 0.0, 0.0},
            {steps(0.3), c.stepClass, 0.0, t, live, -0.1},
            {200, 4, -0.1, -0.001, 1.0, 0.0},
            none,  // 2 ms: shorter than three sampling times
            {100, 2, 0.2, -0.001, 1.0, 0.0},
            none, none, none, none, none,
        };
        std::int32_t o = 0;
        for (std::size_t s = 0; s < 12; ++s) {
            const Segment& g = segments[s];
            EXPECT_EQ(engine.m_word.I(250 + s), g.readingClass) << t << " segment " << s;
            const bool sweep = s % 2 == 0;
            // A summed sweep reading averages the millivolt before its point.
            const double lag = sweep && g.readingClass >= 3 ? 0.5 * g.step : 0.0;
            for (std::int32_t p = 0; p < g.points; ++p) {
                const double x = g.from + (p + g.shift) * g.step;
                ASSERT_NEAR(X(o + p), x, 1e-6) << t << " segment " << s << " point " << p;
                // The first three points of a buffered sweep are taken while the ramp settles.
                if (!(g.readingClass == 1 && sweep && p < 3)) {
                    ASSERT_NEAR(Y(o + p), Current(sweep ? x - lag : g.volts), 1e-8) << t << " segment " << s
                                                                                    << " point " << p;
                }
            }
            if (g.readingClass == 1 && sweep) {
                // They are extrapolated from the next ones by half the difference each.
                EXPECT_EQ(Y(o + 2), Y(o + 3) - (Y(o + 4) - Y(o + 3)) / 2.0f);
                EXPECT_EQ(Y(o + 1), Y(o + 2) - (Y(o + 3) - Y(o + 2)) / 2.0f);
                EXPECT_EQ(Y(o), Y(o + 1) - (Y(o + 2) - Y(o + 1)) / 2.0f);
            }
            o += g.points;
            EXPECT_EQ(engine.m_word.I(274 + s), o) << t << " end of segment " << s;
        }
        EXPECT_EQ(engine.m_pointCount, o) << t;
    }
}

TEST_F(StepTableSimRunTest, SweepStepStoppedInALiveSweepClipsTheSegmentEnds)
{
    engine.m_technique = 27;
    engine.m_sampleInterval = 0.001f;
    engine.m_runTime = 0.01f;
    SetSweep(0, 0.0f, 0.3f, 0.1f);
    SetSweep(1, 0.5f, 0.2f, 1.0f);  // buffered, after the stop: never fetched
    for (std::size_t k = 2; k < 6; ++k) {
        SetSweep(k, 0.0f, 0.0f, 0.1f);
    }
    SetSteps({0.4f, -0.1f}, {0.5f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f});
    plat::Pump().SetTimer(this, 1, 20, [this] {
        if (engine.m_pointCount > 100) {
            g_stopRequest = 1;
            plat::Pump().KillTimer(this, 1);
        }
    });
    ASSERT_TRUE(RunOnResistor("--time-scale=5"));
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(engine.LinkLost());
    const std::int32_t n = engine.m_pointCount;
    EXPECT_GT(n, 100);
    EXPECT_LT(n, 300);
    for (std::size_t s = 0; s < 12; ++s) {
        EXPECT_EQ(engine.m_word.I(274 + s), n) << s;
        EXPECT_EQ(engine.m_word.I(250 + s), 0) << s;
    }
    for (std::int32_t p = 0; p < n; ++p) {
        ASSERT_NEAR(X(p), 0.001 * (p + 1), 1e-6) << p;
    }
}

TEST_F(StepTableSimRunTest, MultiStepHoldsEachStepForItsPointsCycleAfterCycle)
{
    struct Case {
        float interval;
        std::int32_t readingClass;
    };
    // 0.01 s: summed 4-byte readings; 0.001 s: single samples read without polling.
    for (const Case& c : {Case{0.01f, 4}, Case{0.001f, 1}}) {
        engine.m_technique = 29;
        engine.m_sampleInterval = c.interval;
        engine.m_segments = 2.0f;
        SetSteps({0.3f, -0.2f, 0.1f}, {0.2f, 0.3f, 0.1f});
        for (std::size_t k = 0; k < 6; ++k) {
            SetSweep(k, 0.0f, 0.0f, 0.1f);  // steps 6 to 11 come from the sweep tables: empty
        }
        ASSERT_TRUE(RunOnResistor("--time-scale=20"));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(engine.m_word.I(178), c.readingClass);
        const auto perStep = [&c](double seconds) {
            return static_cast<std::int32_t>(std::lround(seconds / c.interval));
        };
        const std::int32_t cycle = perStep(0.6);
        ASSERT_EQ(engine.m_pointCount, 2 * cycle);
        for (std::int32_t j = 0; j < engine.m_pointCount; ++j) {
            ASSERT_EQ(X(j), static_cast<float>((j + 1) * static_cast<double>(c.interval))) << j;
            const std::int32_t inCycle = j % cycle;
            const double e = inCycle < perStep(0.2) ? 0.3 : inCycle < perStep(0.5) ? -0.2 : 0.1;
            ASSERT_NEAR(Y(j), Current(e), 1e-8) << j;
        }
    }
}

TEST_F(StepTableSimRunTest, MultiStepOfACottrellStepKeepsCurrentTimesRootTimeConstant)
{
    constexpr double kFaraday = 96485.332;
    const double cottrell = kFaraday * 0.0707 * 1e-7 * std::sqrt(1e-5 / std::numbers::pi);
    engine.m_technique = 29;
    engine.m_sampleInterval = 0.002f;
    engine.m_segments = 1.0f;
    SetSteps({-0.5f}, {1.0f});
    for (std::size_t k = 0; k < 6; ++k) {
        SetSweep(k, 0.0f, 0.0f, 0.1f);
    }
    ASSERT_TRUE(RunAgainst({"--cell=cottrell", "--concentration=1e-7", "--time-scale=20"}));
    EXPECT_EQ(engine.m_word.I(178), 3);
    ASSERT_EQ(engine.m_pointCount, 500);
    for (std::int32_t j = 9; j < engine.m_pointCount; ++j) {
        ASSERT_NEAR(Y(j) * std::sqrt(static_cast<double>(X(j))), cottrell, 0.01 * cottrell) << X(j);
    }
}

}  // namespace
