#pragma once

#include <array>
#include <cstdint>

#include "circuit/ReduceNode.h"
#include "circuit/ReductionPlan.h"

// Reduces the working copy of a circuit (one ReduceNode per element slot, terminals in slots 1
// and 2) to the impedance between the terminals: open and shorted elements go, elements in
// series and in parallel merge, and where nothing else applies a triangle becomes a star.
//
// End references: -i the left end of element i, +i its right end. The list of an end holds the
// ends joined to it; lists need not be closed (an end may reach another end of its node only
// through a third end's list).
class NetworkReducer {
public:
    using Nodes = std::array<ReduceNode, 21>;

    struct Result {
        float zRe = 0.0f;
        float zIm = 0.0f;
        std::int32_t activeCount = 0;  // elements left, the two terminals included
    };

    // Works on slots 0 to slotCount of nodes and writes what it does to the impedances into plan.
    NetworkReducer(Nodes& nodes, std::int32_t slotCount, ReductionPlan& plan);

    Result Reduce();

    // a becomes a and b in parallel and b is marked open; signed comparisons against 1e20.
    static void ParallelImpedance(ReduceNode& a, ReduceNode& b);
    // The impedances of a triangle become those of the equivalent star.
    static void DeltaToStar(ReduceNode& a, ReduceNode& b, ReduceNode& c);

private:
    struct EndList {
        std::int32_t& count;
        std::int32_t* entries;  // positions 1 to count
    };

    EndList List(std::int32_t end);
    bool Contains(std::int32_t end, std::int32_t entry);
    bool HasExactly(std::int32_t end, std::int32_t entry);
    void Append(std::int32_t end, std::int32_t entry);
    void Join(std::int32_t a, std::int32_t b);
    void Remove(std::int32_t end, std::int32_t entry);
    void EmptyList(std::int32_t end);
    void ClearLists(std::int32_t slot);
    bool IsEnd(std::int32_t entry) const;
    bool IsInvalid(std::int32_t entry);

    bool CleanList(EndList list);
    void CleanLists();
    bool CloseLists();
    bool IsRemoved(std::int32_t slot);
    bool IsActive(std::int32_t slot);
    std::int32_t CountActive();
    bool TerminalsOpen();

    bool ApplyRules(std::int32_t k, bool& restart);
    bool RemoveOpenElement(std::int32_t k);
    bool IsShorted(std::int32_t k);
    void FuseEndNodes(std::int32_t k);
    bool MergeSeries(std::int32_t k);
    void MergeSeriesPair(std::int32_t k, std::int32_t kEnd, std::int32_t m, std::int32_t mNear, std::int32_t mFar);
    bool MergeParallel(std::int32_t k);
    bool RunPasses();
    Result EndWithElement(std::int32_t k, std::int32_t activeCount);
    Result EndWithValue(float re, float im, std::int32_t activeCount);
    bool TransformTriangles();
    void RewireStar(std::int32_t k, std::int32_t m, std::int32_t x);

    Nodes& m_nodes;
    std::int32_t m_count;
    ReductionPlan& m_plan;
    bool m_listsChanged = true;
};
