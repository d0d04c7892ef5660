// Runs whose input is lost against the simulated instrument: the program stalls while the
// instrument streams on, the queue fills and the bytes after it are lost, or the port's driver
// counts an overrun. A sweep read reading by reading and a step run read as a block both keep every
// point received whole before the loss, store none after it, and say how many they kept.

#include <atomic>
#include <chrono>
#include <optional>
#include <cstdint>
#include <string>

#include "platform/MessagePump.h"
#include "platform/SerialPort.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunWordBlock.h"
#include "tests/TestEnvironment.h"
#include "tests/run/SimRunFixture.h"
#include "tests/support/WaitFor.h"

namespace {

constexpr int kPort = 4;
constexpr double kOhms = 100000.0;

class LostInputRunTest : public SimRunFixture {
protected:
    LostInputRunTest() : SimRunFixture(kPort) { TestUi().QueueMessageResult(plat::MessageResult::Ok); }
    ~LostInputRunTest() override { plat::Pump().Forget(this); }

    // A CV from 0 V between 1 V and -1 V over `segments`, a point a millivolt at 0.5 V/s.
    void SetUpSweep(float segments)
    {
        engine.m_technique = 0;
        engine.m_initE = 0.0f;
        engine.m_highE = 1.0f;
        engine.m_lowE = -1.0f;
        engine.m_finalE = -1.0f;
        engine.m_initPolarity = 1.0f;
        engine.m_sweepSegments = segments;
        engine.m_segments = segments;
        engine.m_sampleInterval = 0.001f;
        engine.m_scanRate = 0.5f;
    }

    // Once a hundred points are stored, the program stalls between two points until the input
    // queue has lost bytes; the points stored then are noted.
    void StallOnceTheQueueOverflows()
    {
        plat::Pump().SetTimer(this, 1, 10, [this] {
            if (engine.m_pointCount <= 100) {
                return;
            }
            plat::Pump().KillTimer(this, 1);
            pointsAtStall = engine.m_pointCount;
            WaitFor([] { return g_hComPort->InputLost(); }, std::chrono::seconds(60));
        });
    }

    // Once a hundred points are stored, the program stops between two points; with the instrument
    // stopped and all it sent in the input queue, the port's driver counts an overrun, and the
    // bytes the instrument sends on come after the loss. The points stored and the bytes queued
    // then are noted.
    void OverrunOnceAHundredAreStored(std::atomic<std::int64_t>& overruns)
    {
        plat::Pump().SetTimer(this, 1, 10, [this, &overruns] {
            if (engine.m_pointCount <= 100) {
                return;
            }
            plat::Pump().KillTimer(this, 1);
            pointsAtStall = engine.m_pointCount;
            instrument->Suspend();
            g_hComPort->TakeInArrived();
            queuedAtTheLoss = g_hComPort->BytesWaiting();
            ++overruns;
            instrument->Resume();
            WaitFor([] { return g_hComPort->InputLost(); }, std::chrono::seconds(60));
        });
    }

    // The run ended at the loss: the queue held whole points from the stall on (`queuedBytes` of
    // them), every one of them is stored, and the message counts what was stored.
    void ExpectEndedAtTheLoss(std::size_t bytesPerPoint,
                              std::size_t queuedBytes = linktest::SmallInputQueue::kBytes)
    {
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(engine.InputLost());
        EXPECT_FALSE(engine.LinkLost());
        ASSERT_GT(pointsAtStall, 100);
        const auto queued = static_cast<std::int32_t>(queuedBytes / bytesPerPoint);
        EXPECT_EQ(engine.m_pointCount, pointsAtStall + queued);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text,
                  "Data were lost in transfer: the program could not keep up with the instrument.\nThe run was "
                  "ended; the " +
                      std::to_string(engine.m_pointCount) + " points taken before were kept.");
    }

    // The resistor's current at a potential, cathodic currents positive.
    static double Current(double volts) { return -volts / kOhms; }

    std::int32_t pointsAtStall = 0;
    std::size_t queuedAtTheLoss = 0;
    linktest::SmallInputQueue smallQueue;
};

TEST_F(LostInputRunTest, ASweepKeepsEveryPointBeforeTheLoss)
{
    SetUpSweep(40.0f);  // 79,000 points, more than the stall lets through
    StallOnceTheQueueOverflows();
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--time-scale=100"}));
    EXPECT_EQ(engine.m_word.I(178), 3) << "3-byte sums";
    ExpectEndedAtTheLoss(engine.BytesPerPoint());
    // Within 1.5 mV of its potential: a summed reading averages the millivolt before its point.
    for (std::int32_t k = 0; k < engine.m_pointCount; ++k) {
        ASSERT_NEAR(Y(k), Current(X(k)), 1.5e-8) << k;
    }
}

// The real port, with a driver's overrun count (a pseudo-terminal keeps none, so the test gives
// the port one), counts an overrun mid-sweep: the run ends there with every point read whole
// before it stored and right, and says how many.
TEST_F(LostInputRunTest, AnOverrunTheDriverCountsMidSweepEndsTheRunWithThePointsBeforeItKept)
{
    std::atomic<std::int64_t> overruns{0};
    plat::SerialPort countingPort(plat::PortMap(),
                                  [&overruns](int) { return std::optional<std::int64_t>(overruns.load()); });
    SetUpSweep(2.0f);
    OverrunOnceAHundredAreStored(overruns);
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--time-scale=10"}, &countingPort));
    EXPECT_EQ(engine.m_word.I(178), 3) << "3-byte sums";
    ExpectEndedAtTheLoss(engine.BytesPerPoint(), queuedAtTheLoss);
    for (std::int32_t k = 0; k < engine.m_pointCount; ++k) {
        ASSERT_NEAR(Y(k), Current(X(k)), 1.5e-8) << k;
    }
}

TEST_F(LostInputRunTest, AStepRunReadAsABlockKeepsEveryPointBeforeTheLoss)
{
    // 100 s at 0.3 V, then 100 s at -0.2 V, a point every 1.8 ms.
    engine.m_technique = 29;
    engine.m_sampleInterval = 0.0018f;
    engine.m_segments = 1.0f;
    engine.m_word.SetF(RunSlot::kStepE, 0.3f);
    engine.m_word.SetF(RunSlot::kStepE + 1, -0.2f);
    engine.m_word.SetF(RunSlot::kStepT, 100.0f);
    engine.m_word.SetF(RunSlot::kStepT + 1, 100.0f);
    for (std::size_t k = 0; k < 6; ++k) {
        engine.m_word.SetF(RunSlot::kSweepInitE + k, 0.0f);  // steps 6 to 11 come from the sweep tables: empty
        engine.m_word.SetF(RunSlot::kSweepFinalE + k, 0.0f);
        engine.m_word.SetF(RunSlot::kSweepRate + k, 0.1f);
    }
    StallOnceTheQueueOverflows();
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--time-scale=100"}));
    EXPECT_EQ(engine.m_word.I(178), 2) << "single 2-byte samples, each point's read blocking";
    ExpectEndedAtTheLoss(2);
    const std::int32_t firstStepPoints = engine.m_word.I(274);  // where the first step's points end
    ASSERT_GT(firstStepPoints, 50000);
    ASSERT_GT(engine.m_pointCount, firstStepPoints);
    for (std::int32_t j = 0; j < engine.m_pointCount; ++j) {
        ASSERT_NEAR(Y(j), Current(j < firstStepPoints ? 0.3 : -0.2), 1e-8) << j;
    }
}

}  // namespace
