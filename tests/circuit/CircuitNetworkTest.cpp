#include <array>
#include <cmath>
#include <random>

#include "CircuitTestSupport.h"

using circuit_test::CircuitBuilder;
using circuit_test::Complex;
using circuit_test::NearRelative;
using circuit_test::NewModel;
using circuit_test::NodalImpedance;
using circuit_test::StoredImpedance;

namespace {

constexpr float kOpenNetwork = 1e37f;

// One frequency point at omega, evaluated through the simulation's own point loop.
Complex ImpedanceAt(CCircuitModel& model, float omega)
{
    model.m_pointCount = 1;
    model.m_omega[0] = omega;
    model.m_sqrtOmega[0] = std::sqrt(omega);
    model.EvaluatePoints(0, 0);
    return {model.m_calcZRe[0], model.m_calcZIm[0]};
}

// Simulates 0.01 Hz to 100 kHz and compares every grid point with expected(omega).
void ExpectEveryPoint(CCircuitModel& model, const std::function<Complex(double)>& expected, double tolerance)
{
    model.m_lowFreq = 0.01f;
    model.m_highFreq = 1e5f;
    model.m_pointsPerDecade = 4;
    ASSERT_EQ(model.Simulate(), 1);
    for (std::int32_t i = 0; i < model.m_pointCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        ASSERT_TRUE(NearRelative({model.m_calcZRe[at], model.m_calcZIm[at]}, expected(model.m_omega[at]), tolerance))
            << "point " << i << " omega " << model.m_omega[at];
    }
}

// An element placed with its "a" side (left end, or right end when flipped) towards one node.
struct Placed {
    std::int32_t slot;
    bool flipped;
    std::int32_t SideA() const { return flipped ? slot : -slot; }
    std::int32_t SideB() const { return -SideA(); }
};

}  // namespace

// R1 + R2 || C: 100 ohm, 1 kohm and 1 uF, in every slot order and every orientation of the three.
TEST(CircuitNetwork, SeriesResistorWithParallelRcInEveryOrderAndOrientation)
{
    std::array<int, 3> order = {0, 1, 2};
    const std::array<std::int32_t, 3> types = {1, 1, 2};
    const std::array<float, 3> values = {100.0f, 1000.0f, 1e-6f};
    do {
        for (int flips = 0; flips < 8; ++flips) {
            auto model = NewModel();
            CircuitBuilder build(*model);
            std::array<Placed, 3> placed{};
            for (int k : order) {
                placed[static_cast<std::size_t>(k)].slot =
                    build.Add(types[static_cast<std::size_t>(k)], values[static_cast<std::size_t>(k)]);
            }
            for (int k = 0; k < 3; ++k) placed[static_cast<std::size_t>(k)].flipped = ((flips >> k) & 1) != 0;
            const Placed& r1 = placed[0];
            const Placed& r2 = placed[1];
            const Placed& c = placed[2];
            build.Wire(1, r1.SideA());
            build.Wire(r1.SideB(), r2.SideA());
            build.Wire(r2.SideA(), c.SideA());
            build.Wire(r2.SideB(), -2);
            build.Wire(c.SideB(), -2);
            SCOPED_TRACE(testing::Message() << "order " << order[0] << order[1] << order[2] << " flips " << flips);
            EXPECT_TRUE(NearRelative(ImpedanceAt(*model, 1000.0f), {600.0, -500.0}, 1e-5));
            const auto expected = [](double w) { return 100.0 + 1000.0 / Complex(1.0, w * 1000.0 * 1e-6); };
            ExpectEveryPoint(*model, expected, 1e-5);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(CircuitNetwork, RandlesCircuitWithWarburgElement)
{
    auto model = NewModel();
    circuit_test::DrawRandles(*model);
    ExpectEveryPoint(*model, circuit_test::RandlesImpedance, 1e-5);
}

TEST(CircuitNetwork, WireBetweenTheTerminalsShortsTheNetwork)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r = build.Add(1, 50.0f);
    build.Wire(1, -r);
    build.Wire(r, -2);
    build.Wire(1, -2);
    model->m_lowFreq = 1.0f;
    model->m_highFreq = 100.0f;
    ASSERT_EQ(model->Simulate(), 1);
    for (std::int32_t i = 0; i < model->m_pointCount; ++i) {
        EXPECT_EQ(model->m_calcZRe[static_cast<std::size_t>(i)], 0.0f);
        EXPECT_EQ(model->m_calcZIm[static_cast<std::size_t>(i)], 0.0f);
    }
}

TEST(CircuitNetwork, ElementWithALooseEndContributesNothing)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r1 = build.Add(1, 75.0f);
    const std::int32_t dangling = build.Add(2, 1e-6f);
    build.Wire(1, -r1);
    build.Wire(r1, -2);
    build.Wire(r1, -dangling);  // its right end is wired to nothing
    EXPECT_TRUE(NearRelative(ImpedanceAt(*model, 10.0f), {75.0, 0.0}, 1e-6));
}

TEST(CircuitNetwork, OnlyElementsWithLooseEndsLeaveTheNetworkOpen)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r1 = build.Add(1, 75.0f);
    const std::int32_t r2 = build.Add(1, 33.0f);
    build.Wire(1, -r1);
    build.Wire(r2, -2);
    const Complex z = ImpedanceAt(*model, 10.0f);
    EXPECT_EQ(z.real(), kOpenNetwork);
    EXPECT_EQ(z.imag(), kOpenNetwork);
}

TEST(CircuitNetwork, UnterminatedCircuitIsOpen)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r = build.Add(1, 75.0f);
    build.Wire(1, -r);
    const Complex z = ImpedanceAt(*model, 10.0f);
    EXPECT_EQ(z.real(), kOpenNetwork);
    EXPECT_EQ(z.imag(), kOpenNetwork);
}

// Nodes A (terminal 1), B, C, D (terminal 2); the bridge element joins B and C. No series or
// parallel step applies: the reduction must turn a triangle into a star, whatever the order and
// orientation in which the five elements were drawn.
TEST(CircuitNetwork, UnbalancedWheatstoneBridgeThroughTheStarTransformation)
{
    enum { AB, AC, BD, CD, BC };
    const std::array<std::int32_t, 5> types = {1, 1, 1, 2, 1};
    const std::array<float, 5> values = {100.0f, 220.0f, 470.0f, 1e-6f, 330.0f};
    std::array<int, 5> order = {0, 1, 2, 3, 4};
    do {
        for (int flips = 0; flips < 32; ++flips) {
            auto model = NewModel();
            CircuitBuilder build(*model);
            std::array<Placed, 5> e{};
            for (int k : order) {
                e[static_cast<std::size_t>(k)].slot =
                    build.Add(types[static_cast<std::size_t>(k)], values[static_cast<std::size_t>(k)]);
            }
            for (int k = 0; k < 5; ++k) e[static_cast<std::size_t>(k)].flipped = ((flips >> k) & 1) != 0;
            build.Wire(1, e[AB].SideA());
            build.Wire(1, e[AC].SideA());
            build.Wire(e[AB].SideB(), e[BD].SideA());
            build.Wire(e[AB].SideB(), e[BC].SideA());
            build.Wire(e[AC].SideB(), e[CD].SideA());
            build.Wire(e[AC].SideB(), e[BC].SideB());
            build.Wire(e[BD].SideB(), -2);
            build.Wire(e[CD].SideB(), -2);
            for (const float omega : {1.0f, 4000.0f, 1e6f}) {
                const Complex z = ImpedanceAt(*model, omega);
                const Complex expected =
                    NodalImpedance(*model, [&](std::int32_t slot) { return StoredImpedance(*model, slot); });
                ASSERT_TRUE(NearRelative(z, expected, 1e-5)) << "omega " << omega << " flips " << flips;
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// Seventeen resistors side by side, each node wired as one long chain: closing the lists joins
// every end of a node to every other one, and no list may run past its room.
TEST(CircuitNetwork, SeventeenParallelElementsOnChainedNodes)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    std::int32_t previousA = 1;
    std::int32_t previousB = -2;
    for (int k = 0; k < 17; ++k) {
        const Placed placed{build.Add(1, 170.0f), k % 2 == 1};
        build.Wire(previousA, placed.SideA());
        build.Wire(previousB, placed.SideB());
        previousA = placed.SideA();
        previousB = placed.SideB();
    }
    EXPECT_TRUE(NearRelative(ImpedanceAt(*model, 10.0f), {10.0, 0.0}, 1e-5));
}
