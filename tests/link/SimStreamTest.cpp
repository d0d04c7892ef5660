// The simulated instrument's run streams, read back through the link as the run engine reads
// them: a cyclic sweep block (command 13), points of summed converter samples.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

constexpr int kPort = 2;
constexpr double kVoltsPerCode = 0.0001525879;

// A sweep from `initial` towards `low` first, between `low` and `high`, at 0.1 V/s with one point
// per millivolt, in acquisition mode 4 (4-byte sums of 1980 samples) or 0 (buffered 2-byte codes).
struct SweepBlock {
    double initial = 0.5;
    double low = -0.5;
    double high = 0.5;
    int segments = 2;
    int mode = 4;
    int range = 2;  // 1e-4 A/V

    int FirstSpanMv() const { return static_cast<int>(std::lround((initial - low) * 1000)); }
    int WindowMv() const { return static_cast<int>(std::lround((high - low) * 1000)); }
    int Points() const { return FirstSpanMv() + WindowMv() * (segments - 1); }
    std::uint32_t Samples() const { return mode == 4 ? 1980 : 1; }

    std::array<std::uint16_t, 30> Words() const
    {
        std::array<std::uint16_t, 30> w{};
        w[0] = static_cast<std::uint16_t>(32768 + initial / kVoltsPerCode + 0.1);
        w[1] = 32768;
        w[6] = static_cast<std::uint16_t>(range);
        w[7] = 45536;  // 1 ms per 0.1 mV step
        w[11] = static_cast<std::uint16_t>(Points() + 1);
        w[12] = static_cast<std::uint16_t>(FirstSpanMv());
        w[13] = static_cast<std::uint16_t>(WindowMv());
        w[14] = static_cast<std::uint16_t>(mode);
        w[16] = mode == 4 ? 198 : 0;
        w[19] = static_cast<std::uint16_t>(segments);
        w[20] = 0;
        w[23] = 1;
        w[24] = 10;
        return w;
    }
};

class SimStream : public testing::Test {
protected:
    void SetUp() override
    {
        linktest::IsolatePorts();
        g_comPort = kPort;
    }

    static void WriteWord(CComPort& link, int value)
    {
        link.WriteByte(value & 0xff);
        link.WriteByte((value >> 8) & 0xff);
    }

    static bool Start(CComPort& link, const SweepBlock& block)
    {
        if (link.Open() != 1 || link.Handshake() != 1) {
            return false;
        }
        WriteWord(link, 13);
        WriteWord(link, 30);
        for (const std::uint16_t word : block.Words()) {
            WriteWord(link, word);
        }
        return true;
    }

    // Current of one point, cathodic positive: the converter code averaged over its samples, in
    // amperes; the current follower inverts, so a cathodic current reads below mid-scale.
    static double ReadCurrent(CComPort& link, const SweepBlock& block)
    {
        const float reading = block.mode == 4 ? link.ReadTimedLE32(1000) : link.ReadTimedLE16(5000);
        if (link.m_timedOut != 0) {
            return NAN;
        }
        const double code = reading / block.Samples();
        return -(code - 32768.0) * 2.5 / 32768.0 * 1e-4;
    }
};

TEST_F(SimStream, AResistorSweepReadsOhmsLawAtEveryPoint)
{
    SimInstrumentProcess instrument(kPort, {"--cell=resistor", "--resistance=10000", "--time-scale=500"});
    ASSERT_TRUE(instrument.Started());
    for (const int mode : {4, 0}) {
        SCOPED_TRACE(mode);
        SweepBlock block;
        block.mode = mode;
        CComPort link;
        ASSERT_TRUE(Start(link, block));
        for (int point = 0; point < block.Points(); ++point) {
            // Point k ends k + 1 mV from the start, down to the low vertex, then back up.
            const int travelled = point + 1;
            const double end = travelled <= block.FirstSpanMv() ? block.initial - 0.001 * travelled
                                                                : block.low + 0.001 * (travelled - block.FirstSpanMv());
            // The converter averages over the point's last millivolt.
            const double sampledAt = end + (travelled <= block.FirstSpanMv() ? 0.0005 : -0.0005);
            const double current = ReadCurrent(link, block);
            ASSERT_NEAR(current, -sampledAt / 10000.0, 2e-8) << "point " << point;
        }
        if (mode == 4) {
            // A polled scan streams until the host stops it, as the run does at its end.
            link.WriteByte(ModelCatalog::kEscape);
            ASSERT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& lines) {
                return !lines.empty() && lines.back().starts_with("run end");
            }));
            g_hComPort->Purge();
        }
    }
}

TEST_F(SimStream, EscapeEndsTheRunAndThePauseHoldsTheStream)
{
    SimInstrumentProcess instrument(kPort, {"--time-scale=200"});
    ASSERT_TRUE(instrument.Started());
    SweepBlock block;
    CComPort link;
    ASSERT_TRUE(Start(link, block));
    for (int point = 0; point < 20; ++point) {
        ASSERT_FALSE(std::isnan(ReadCurrent(link, block)));
    }
    link.WriteByte(ModelCatalog::kXoff);
    ASSERT_TRUE(instrument.WaitForLine("control 13"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // bytes already on their way
    g_hComPort->Purge();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(g_hComPort->BytesWaiting(), 0u) << "nothing comes while paused";
    link.WriteByte(ModelCatalog::kXon);
    EXPECT_NE(link.ReadByteTimed(1000), 65535) << "the stream resumes";

    link.WriteByte(ModelCatalog::kEscape);
    ASSERT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& lines) {
        return !lines.empty() && lines.back().rfind("run end", 0) == 0;
    }));
    g_hComPort->Purge();
    EXPECT_EQ(link.Handshake(), 1) << "an idle instrument answers again";
}

// With --log-point-times the instrument logs when each point left it on the system's monotonic
// clock, the one the host reads: after the run began and before the point reached the host, in the
// order the points were sent.
TEST_F(SimStream, EachPointIsLoggedWhenItLeftByTheClockTheHostReads)
{
    SimInstrumentProcess instrument(kPort, {"--time-scale=10", "--log-point-times"});
    ASSERT_TRUE(instrument.Started());
    SweepBlock block;
    CComPort link;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Start(link, block));
    std::vector<std::chrono::steady_clock::time_point> arrived;
    for (int point = 0; point < 30; ++point) {
        ASSERT_FALSE(std::isnan(ReadCurrent(link, block)));
        arrived.push_back(std::chrono::steady_clock::now());
    }
    link.WriteByte(ModelCatalog::kEscape);
    ASSERT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& lines) {
        return !lines.empty() && lines.back().starts_with("run end");
    }));
    const std::vector<std::string> log = instrument.LogLines();
    std::chrono::steady_clock::time_point previous = started;
    for (std::size_t point = 0; point < arrived.size(); ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        const auto left = SimInstrumentProcess::PointLeftAt(log, static_cast<std::int64_t>(point));
        ASSERT_TRUE(left.has_value());
        EXPECT_GE(*left, previous);
        EXPECT_LT(*left, arrived[point]);
        previous = *left;
    }
}

TEST_F(SimStream, AnInstrumentCutMidRunFallsSilent)
{
    SimInstrumentProcess instrument(kPort, {"--time-scale=200", "--cut-after=10"});
    ASSERT_TRUE(instrument.Started());
    SweepBlock block;
    CComPort link;
    ASSERT_TRUE(Start(link, block));
    int received = 0;
    while (!std::isnan(ReadCurrent(link, block))) {
        ++received;
        ASSERT_LT(received, 100);
    }
    EXPECT_LE(received, 10);
    EXPECT_EQ(link.m_timedOut, 1);
    EXPECT_EQ(link.Handshake(), 0);
}

TEST_F(SimStream, AReversibleCoupleGivesItsPeakWhereDiffusionPutsIt)
{
    SimInstrumentProcess instrument(kPort, {"--cell=couple", "--e0=0", "--time-scale=1000"});
    ASSERT_TRUE(instrument.Started());
    SweepBlock block;
    block.initial = 0.3;
    block.high = 0.3;
    block.low = -0.3;
    block.segments = 1;
    CComPort link;
    ASSERT_TRUE(Start(link, block));
    double peak = 0.0;
    double peakPotential = 0.0;
    for (int point = 0; point < block.Points(); ++point) {
        const double current = ReadCurrent(link, block);
        ASSERT_FALSE(std::isnan(current)) << point;
        if (current > peak) {
            peak = current;
            peakPotential = block.initial - 0.001 * (point + 0.5);
        }
    }
    // A reversible one-electron reduction at 25 C peaks 28.5 mV past E0 with the Randles-Sevcik
    // current 0.4463 F A C sqrt(F v D / R T).
    const double randlesSevcik = 0.4463 * 96485.332 * 0.0707 * 1e-6 * std::sqrt(96485.332 * 0.1 * 1e-5 / (8.314462618 * 298.15));
    EXPECT_NEAR(peakPotential, -0.0285, 0.003);
    EXPECT_NEAR(peak, randlesSevcik, 0.03 * randlesSevcik);
}

TEST_F(SimStream, ACottrellCellDecaysWithTheSquareRootOfTime)
{
    SimInstrumentProcess instrument(kPort, {"--cell=cottrell", "--time-scale=500"});
    ASSERT_TRUE(instrument.Started());
    SweepBlock block;
    block.segments = 1;
    CComPort link;
    ASSERT_TRUE(Start(link, block));
    // n F A C sqrt(D / pi): 1 mM, 0.0707 cm2, 1e-5 cm2/s; each point is the mean over its 10 ms.
    const double scale = 96485.332 * 0.0707 * 1e-6 * std::sqrt(1e-5 / 3.141592653589793);
    for (int point = 0; point < 200; ++point) {
        const double from = 0.01 * point;
        const double to = from + 0.01;
        const double expected = 2.0 * scale * (std::sqrt(to) - std::sqrt(from)) / (to - from);
        ASSERT_NEAR(ReadCurrent(link, block), expected, 2e-8) << point;
    }
}

}  // namespace
