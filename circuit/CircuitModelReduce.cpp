// The network between the terminals, reduced on a working copy of the element end lists.
#include <algorithm>

#include "circuit/CircuitModel.h"
#include "circuit/NetworkReducer.h"

namespace {

// Yields the network's impedance in two ways. A full reduction copies values and links out of
// m_elements and lets NetworkReducer work on the copy, handing it m_reductionPlan as well. A
// replay puts the elements' present impedances through that plan and leaves the links alone, so it
// relies on an earlier full reduction for both the plan and m_reduceCount. Both store their
// outcome in the same three members.
constexpr std::int32_t kMaxLinks = static_cast<std::int32_t>(CircuitElement::kLinkSlots) - 1;
constexpr std::int32_t kFirstElement = 3;

}  // namespace

void CCircuitModel::CopyForReduction()
{
    // The count is also the highest slot in use, since slot 0 is copied too; hence the limit of
    // kElementSlots - 1.
    m_reduceCount = std::clamp(m_elementCount, 0, static_cast<std::int32_t>(kElementSlots) - 1);
    for (std::size_t slot = 0; slot < kElementSlots; ++slot) {
        ReduceNode& node = m_reduceLinks[slot];
        // Slots past the count are blanked as well, so nothing from an earlier, larger circuit
        // survives.
        node = ReduceNode{};
        if (slot > static_cast<std::size_t>(m_reduceCount)) continue;
        const CircuitElement& element = m_elements[slot];
        node.zRe = element.zRe;
        node.zIm = element.zIm;
        node.leftCount = std::clamp(element.leftCount, 0, kMaxLinks);
        node.rightCount = std::clamp(element.rightCount, 0, kMaxLinks);
        // Link lists are filled from index 1, which is why kMaxLinks is one less than the slots.
        std::copy_n(element.leftLinks.begin() + 1, node.leftCount, node.leftLinks.begin() + 1);
        std::copy_n(element.rightLinks.begin() + 1, node.rightCount, node.rightLinks.begin() + 1);
    }
}

void CCircuitModel::ReduceNetwork()
{
    CopyForReduction();
    const NetworkReducer::Result result = NetworkReducer(m_reduceLinks, m_reduceCount, m_reductionPlan).Reduce();
    m_networkZRe = result.zRe;
    m_networkZIm = result.zIm;
    m_activeCount = result.activeCount;
}

void CCircuitModel::ReplayReduction()
{
    std::array<ComplexValue<float>, kElementSlots> values{};
    for (std::size_t slot = 0; slot <= static_cast<std::size_t>(m_reduceCount); ++slot) {
        // Takes impedances from m_elements, not from m_reduceLinks, whose values the reduction may
        // have changed.
        values[slot] = {m_elements[slot].zRe, m_elements[slot].zIm};
    }
    const ComplexValue<float> z = m_reductionPlan.Replay(values);
    m_networkZRe = z.re;
    m_networkZIm = z.im;
    m_activeCount = m_reductionPlan.ActiveCount();
}

void CCircuitModel::ParallelImpedance(std::int32_t a, std::int32_t b)
{
    const auto slots = static_cast<std::int32_t>(kElementSlots);
    // Slots below 3 are refused here, whereas DeltaToStar accepts them from 0.
    if (a < kFirstElement || b < kFirstElement || a >= slots || b >= slots) return;
    NetworkReducer::ParallelImpedance(m_reduceLinks[static_cast<std::size_t>(a)],
                                      m_reduceLinks[static_cast<std::size_t>(b)]);
}

void CCircuitModel::DeltaToStar(std::int32_t a, std::int32_t b, std::int32_t c)
{
    const auto slots = static_cast<std::int32_t>(kElementSlots);
    for (const std::int32_t slot : {a, b, c}) {
        if (slot < 0 || slot >= slots) return;
    }
    NetworkReducer::DeltaToStar(m_reduceLinks[static_cast<std::size_t>(a)], m_reduceLinks[static_cast<std::size_t>(b)],
                                m_reduceLinks[static_cast<std::size_t>(c)]);
}
