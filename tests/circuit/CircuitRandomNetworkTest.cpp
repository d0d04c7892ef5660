// Random series-parallel circuits against the test's own nodal analysis.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "CircuitTestSupport.h"

using circuit_test::CircuitBuilder;
using circuit_test::Complex;
using circuit_test::NearRelative;
using circuit_test::NewModel;
using circuit_test::NodalImpedance;
using circuit_test::StoredImpedance;

namespace {

// One generated element, held as plain data until Build enters it into a model. The node numbers
// are the generator's own: 0 stands for terminal 1, 1 for terminal 2, and inner nodes follow from
// 2.
struct Branch {
    std::int32_t type;
    std::array<float, 3> values;
    int nodeA;
    int nodeB;
};

// Generates networks from one seeded engine. Build draws from the same engine through Engine(), so
// adding or removing a single draw anywhere changes every later circuit of the test. The seed
// fixes the engine's sequence, but the standard leaves the distributions' algorithms to the
// library, so another standard library may produce other circuits.
class RandomCircuit {
public:
    explicit RandomCircuit(unsigned seed) : m_random(seed) {}

    // A series-parallel network of `elements` elements between node 0 (terminal 1) and node 1
    // (terminal 2).
    std::vector<Branch> Network(int elements)
    {
        m_branches.clear();
        m_nodes = 2;
        Place(elements, 0, 1);
        return m_branches;
    }

    // Elements between random pairs of `nodes` nodes: bridges and meshes as well as ladders.
    std::vector<Branch> General(int nodes, int elements)
    {
        m_branches.clear();
        // Needs at least two nodes: with one, the redraw below could never find a second end
        // different from the first. Nothing forces nodes 0 and 1 to be used, so the terminals may
        // end up unconnected.
        auto node = std::uniform_int_distribution<int>(0, nodes - 1);
        for (int e = 0; e < elements; ++e) {
            const int a = node(m_random);
            int b = node(m_random);
            while (b == a) b = node(m_random);
            m_branches.push_back(RandomElement(a, b));
        }
        return m_branches;
    }

    float LogUniform(double low, double high)
    {
        // Draws evenly in the logarithm, so each decade is equally likely: from 1 to 1e4, values
        // of 1 to 10 come up as often as 1000 to 10000. Both bounds must be positive.
        return static_cast<float>(
            std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(m_random)));
    }

    std::mt19937& Engine() { return m_random; }

private:
    // Splits the element count into two non-empty parts and recurses until one element remains for
    // a pair of nodes. The count must be at least 1, because zero would ask for a draw from an
    // empty range.
    void Place(int elements, int a, int b)
    {
        if (elements == 1) {
            m_branches.push_back(RandomElement(a, b));
            return;
        }
        const int first = std::uniform_int_distribution<int>(1, elements - 1)(m_random);
        if (std::uniform_int_distribution<int>(0, 1)(m_random) == 0) {
            // In series the halves meet at a fresh node; in parallel both keep the same two nodes.
            // With elements 3 and first 1, the series case puts one element from a to node 2 and
            // the other two between node 2 and b.
            const int middle = m_nodes++;
            Place(first, a, middle);
            Place(elements - first, middle, b);
        } else {
            Place(first, a, b);
            Place(elements - first, a, b);
        }
    }

    // Resistive and capacitive types only: sums of inductive and capacitive parts could cancel,
    // and the float result would then lose the digits the comparison asks for.
    Branch RandomElement(int a, int b)
    {
        static constexpr std::array<std::int32_t, 9> kTypes = {1, 2, 4, 5, 6, 7, 8, 9, 10};
        const std::int32_t type = kTypes[std::uniform_int_distribution<std::size_t>(0, kTypes.size() - 1)(m_random)];
        // Drawn for every type, though only 5, 6 and 7 use it, so moving it into those cases would
        // shift the random sequence.
        const float uniform = std::uniform_real_distribution<float>(0.3f, 0.95f)(m_random);
        std::array<float, 3> v{};
        switch (type) {
        case 1: v = {LogUniform(1.0, 1e4), 0.0f, 0.0f}; break;
        case 2: v = {LogUniform(1e-8, 1e-4), 0.0f, 0.0f}; break;
        case 4: v = {LogUniform(1e-5, 1e-2), 0.0f, 0.0f}; break;
        case 5: v = {LogUniform(1e-7, 1e-4), uniform, 0.0f}; break;
        case 6:
        case 7: v = {LogUniform(1.0, 1e4), uniform, LogUniform(1e-5, 1.0)}; break;
        default: v = {LogUniform(1e-5, 1e-2), LogUniform(0.1, 10.0), 0.0f}; break;  // 8, 9, 10 (k for 10)
        }
        return {type, v, a, b};
    }

    std::mt19937 m_random;
    std::vector<Branch> m_branches;
    int m_nodes = 2;
};

// Enters the branches in random slot order and orientation, with each node's ends joined by a
// random tree of wires, as a user drawing them might.
void Build(CCircuitModel& model, const std::vector<Branch>& branches, RandomCircuit& random)
{
    std::vector<std::size_t> order(branches.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random.Engine());
    CircuitBuilder build(model);
    // Maps each node to the element ends that meet there. The terminals start with their own ends,
    // 1 and -2; inner nodes appear when first indexed. A positive slot number means an element's
    // right end, a negative one its left end.
    std::map<int, std::vector<std::int32_t>> ends{{0, {1}}, {1, {-2}}};
    for (const std::size_t k : order) {
        const Branch& branch = branches[k];
        const std::int32_t slot = build.Add(branch.type, branch.values[0], branch.values[1], branch.values[2]);
        const bool flipped = std::uniform_int_distribution<int>(0, 1)(random.Engine()) == 1;
        ends[branch.nodeA].push_back(flipped ? slot : -slot);
        ends[branch.nodeB].push_back(flipped ? -slot : slot);
    }
    for (auto& [node, nodeEnds] : ends) {
        std::shuffle(nodeEnds.begin(), nodeEnds.end(), random.Engine());
        for (std::size_t j = 1; j < nodeEnds.size(); ++j) {
            // Joins each end to one that comes earlier in the shuffled list, so n ends become
            // connected through exactly n - 1 wires: four ends take three. A node with a single
            // end gets no wire and stays loose.
            const std::size_t to = std::uniform_int_distribution<std::size_t>(0, j - 1)(random.Engine());
            build.Wire(nodeEnds[j], nodeEnds[to]);
        }
    }
}

}  // namespace

TEST(CircuitRandomNetwork, SeriesParallelCircuitsMatchNodalAnalysis)
{
    RandomCircuit random(20261214);
    for (int trial = 0; trial < 400; ++trial) {
        // Sizes run from 1 to 17 elements and repeat, so each is tried 23 or 24 times.
        const int elements = 1 + trial % 17;
        auto model = NewModel();
        Build(*model, random.Network(elements), random);
        model->m_lowFreq = 0.01f;
        model->m_highFreq = 1e5f;
        model->m_pointsPerDecade = 3;
        ASSERT_EQ(model->Simulate(), 1);
        for (std::int32_t i = 0; i < model->m_pointCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            for (std::int32_t slot = 3; slot <= model->m_elementCount; ++slot) {
                // The nodal solver reads the impedances stored in the elements, which hold for one
                // frequency at a time. They must be recomputed for this point, since Simulate has
                // already gone through the whole grid. Slots start at 3 because 1 and 2 belong to
                // the terminals.
                model->ElementImpedance(slot, model->m_omega[at], model->m_sqrtOmega[at]);
            }
            const Complex expected =
                NodalImpedance(*model, [&](std::int32_t slot) { return StoredImpedance(*model, slot); });
            ASSERT_TRUE(NearRelative({model->m_calcZRe[at], model->m_calcZIm[at]}, expected, 1e-4))
                << "trial " << trial << " (" << elements << " elements), point " << i;
        }
    }
}

// Networks the rules cannot reduce are reported open, and few are; any value given is the
// right one.
TEST(CircuitRandomNetwork, GeneralNetworksGiveTheNodalValueOrOpen)
{
    RandomCircuit random(4242);
    int unreduced = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        auto model = NewModel();
        const int nodes = 3 + trial % 4;
        Build(*model, random.General(nodes, 2 + trial % 11), random);
        // Evaluates one point directly instead of calling Simulate, which would refuse an
        // incomplete circuit before giving any value. Both omega and its root have to be set by
        // hand here.
        model->m_pointCount = 1;
        model->m_omega[0] = 50.0f;
        model->m_sqrtOmega[0] = std::sqrt(50.0f);
        model->EvaluatePoints(0, 0);
        const Complex z{model->m_calcZRe[0], model->m_calcZIm[0]};
        const Complex expected =
            NodalImpedance(*model, [&](std::int32_t slot) { return StoredImpedance(*model, slot); });
        // No path between the terminals, or a floating part the nodal solver cannot place.
        const bool nodalOpen =
            !std::isfinite(expected.real()) || !std::isfinite(expected.imag()) || std::abs(expected) > 1e15;
        // 1e37 in both parts marks an open result. It counts against the reduction only when the
        // nodal solver did find a finite value.
        if (z.real() == 1e37f && z.imag() == 1e37f) {
            if (!nodalOpen) ++unreduced;
            continue;
        }
        if (nodalOpen) continue;
        ASSERT_TRUE(NearRelative(z, expected, 1e-4)) << "trial " << trial;
    }
    // Allows at most 14 unreduced networks out of 1500, just under one percent.
    EXPECT_LT(unreduced, 15);
}
