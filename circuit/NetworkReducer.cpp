/*
 * Reduces a network between two terminals to one impedance and records shorts, merges, star steps
 * and the ending in the plan. A signed number names an element end, k the right one and -k the
 * left one, and each end has a list of ends that share its node, which need not be complete.
 * Reduce runs passes that drop loose elements, fuse shorted ones and merge series and parallel
 * pairs. When these stall, it closes the lists and turns triangles into stars, which can give the
 * next passes new pairs to merge.
 */
#include "circuit/NetworkReducer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr float kOpenNetwork = 1e37f;
constexpr std::int32_t kMaxSlot = 20;
constexpr std::int32_t kLastListPosition = static_cast<std::int32_t>(ReduceNode::kListSlots) - 1;
// Every change of a pass removes an element, so a reduction needs far fewer passes and star
// rounds than these; the caps only stop a network the rules cannot finish, which stays open.
constexpr int kMaxPasses = 4 * (kMaxSlot + 1);
constexpr int kMaxStarRounds = 64;

// A list copied out before the lists it names are changed.
struct ListCopy {
    std::int32_t count = 0;
    std::array<std::int32_t, ReduceNode::kListSlots> entries{};
};

ComplexValue<float> ValueOf(const ReduceNode& node)
{
    return {node.zRe, node.zIm};
}

void Store(ReduceNode& node, ComplexValue<float> value)
{
    node.zRe = value.re;
    node.zIm = value.im;
}

}  // namespace

NetworkReducer::NetworkReducer(Nodes& nodes, std::int32_t slotCount, ReductionPlan& plan)
    : m_nodes(nodes), m_count(std::clamp(slotCount, 0, kMaxSlot)), m_plan(plan)
{
    m_plan.Start();
}

// --- Lists ------------------------------------------------------------------------------------

NetworkReducer::EndList NetworkReducer::List(std::int32_t end)
{
    // The entries point straight into the node, so a walk over them sees edits made meanwhile; the
    // rewiring steps therefore take a ListCopy first. The end must be valid, as its absolute value
    // is the index.
    ReduceNode& node = m_nodes[static_cast<std::size_t>(std::abs(end))];
    if (end < 0) return {node.leftCount, node.leftLinks.data()};
    return {node.rightCount, node.rightLinks.data()};
}

bool NetworkReducer::IsEnd(std::int32_t entry) const
{
    return entry != 0 && std::abs(entry) <= m_count;
}

bool NetworkReducer::Contains(std::int32_t end, std::int32_t entry)
{
    if (!IsEnd(end)) return false;
    const EndList list = List(end);
    for (std::int32_t p = 1; p <= list.count; ++p) {
        if (list.entries[p] == entry) return true;
    }
    return false;
}

bool NetworkReducer::HasExactly(std::int32_t end, std::int32_t entry)
{
    if (!IsEnd(end)) return false;
    const EndList list = List(end);
    return list.count == 1 && list.entries[1] == entry;
}

// Appends only what is not yet there, so a list never holds more than every end once.
void NetworkReducer::Append(std::int32_t end, std::int32_t entry)
{
    if (!IsEnd(end) || entry == end || Contains(end, entry)) return;
    EndList list = List(end);
    // A full list drops the entry without notice. A new entry goes one way only; Join adds both
    // directions.
    if (list.count >= kLastListPosition) return;
    list.entries[++list.count] = entry;
    m_listsChanged = true;
}

void NetworkReducer::Join(std::int32_t a, std::int32_t b)
{
    if (a == b || !IsEnd(a) || !IsEnd(b)) return;
    Append(a, b);
    Append(b, a);
}

// Closes the gaps in one sweep: removing 5 from 4, 5, 7 leaves 4, 7 and a 0 in the freed slot. The
// change flag is set only if something went, so that CleanLists can skip its work otherwise. The
// list of the removed entry is not touched.
void NetworkReducer::Remove(std::int32_t end, std::int32_t entry)
{
    if (!IsEnd(end)) return;
    EndList list = List(end);
    std::int32_t kept = 0;
    for (std::int32_t p = 1; p <= list.count; ++p) {
        if (list.entries[p] != entry) list.entries[++kept] = list.entries[p];
    }
    if (kept == list.count) return;
    std::fill(list.entries + kept + 1, list.entries + list.count + 1, 0);
    list.count = kept;
    m_listsChanged = true;
}

void NetworkReducer::EmptyList(std::int32_t end)
{
    EndList list = List(end);
    std::fill(list.entries + 1, list.entries + list.count + 1, 0);
    list.count = 0;
    m_listsChanged = true;
}

void NetworkReducer::ClearLists(std::int32_t slot)
{
    ReduceNode& node = m_nodes[static_cast<std::size_t>(slot)];
    node.leftCount = 0;
    node.rightCount = 0;
    node.leftLinks.fill(0);
    node.rightLinks.fill(0);
    m_listsChanged = true;
}

// An entry is also invalid when the end it names has an empty list. This is how links to removed
// elements are recognised, so ClearLists does not have to hunt them down.
bool NetworkReducer::IsInvalid(std::int32_t entry)
{
    return !IsEnd(entry) || List(entry).count == 0;
}

namespace {

void RemoveAt(std::int32_t& count, std::int32_t* entries, std::int32_t position)
{
    for (std::int32_t p = position; p < count; ++p) entries[p] = entries[p + 1];
    entries[count] = 0;
    --count;
}

}  // namespace

// Removes invalid entries and repeats, restarting the scan after every removal; a list of one
// entry stays as it is.
bool NetworkReducer::CleanList(EndList list)
{
    // Example: 5, 5, -7 with -7 invalid loses the second 5, then -7, and ends as 5. The j loop
    // stops before the last entry, which is tested only as t, so a non-empty list keeps at least
    // one entry, even an invalid one.
    bool removedAny = false;
    for (;;) {
        bool removed = false;
        for (std::int32_t j = 1; j < list.count && !removed; ++j) {
            if (IsInvalid(list.entries[j])) {
                RemoveAt(list.count, list.entries, j);
                removed = true;
                break;
            }
            for (std::int32_t t = j + 1; t <= list.count; ++t) {
                if (list.entries[t] == list.entries[j] || IsInvalid(list.entries[t])) {
                    RemoveAt(list.count, list.entries, t);
                    removed = true;
                    break;
                }
            }
        }
        if (!removed) return removedAny;
        removedAny = true;
    }
}

void NetworkReducer::CleanLists()
{
    // Cleaning never empties a list, so lists cleaned once stay clean until they change.
    if (!m_listsChanged) return;
    for (std::int32_t slot = 1; slot <= m_count; ++slot) {
        CleanList(List(-slot));
        CleanList(List(slot));
    }
    m_listsChanged = false;
}

// Returns whether an end was joined that was not listed yet.
bool NetworkReducer::CloseLists()
{
    // If a list names both a and b, they share a node and should name each other. Neither is an
    // end of the slot itself, so the list being walked does not grow.
    bool joined = false;
    for (std::int32_t slot = 1; slot <= m_count; ++slot) {
        const ReduceNode& node = m_nodes[static_cast<std::size_t>(slot)];
        // Terminals 1 and 2 may have an empty outer side; any other slot needs links on both ends
        // to take part.
        if ((node.leftCount == 0 && slot != 1) || (node.rightCount == 0 && slot != 2)) continue;
        auto usable = [&](std::int32_t e) { return e != slot && e != -slot && !IsInvalid(e); };
        for (const std::int32_t owner : {-slot, slot}) {
            const EndList list = List(owner);
            for (std::int32_t p = 1; p <= list.count; ++p) {
                for (std::int32_t q = 1; q <= list.count; ++q) {
                    const std::int32_t a = list.entries[p];
                    const std::int32_t b = list.entries[q];
                    if (p != q && usable(a) && usable(b) && b != a && !Contains(a, b)) {
                        Append(a, b);
                        joined = true;
                    }
                }
            }
        }
    }
    CleanLists();
    return joined;
}

bool NetworkReducer::IsRemoved(std::int32_t slot)
{
    const ReduceNode& node = m_nodes[static_cast<std::size_t>(slot)];
    return node.leftCount == 0 && node.rightCount == 0;
}

bool NetworkReducer::IsActive(std::int32_t slot)
{
    const ReduceNode& node = m_nodes[static_cast<std::size_t>(slot)];
    return node.leftCount != 0 && node.rightCount != 0;
}

// Counts from slot 3, so callers add 2 for the terminals.
std::int32_t NetworkReducer::CountActive()
{
    std::int32_t active = 0;
    for (std::int32_t k = 3; k <= m_count; ++k) {
        if (IsActive(k)) ++active;
    }
    return active;
}

bool NetworkReducer::TerminalsOpen()
{
    return m_nodes[1].rightCount == 0 || m_nodes[2].leftCount == 0;
}

namespace {

ListCopy CopyOf(std::int32_t count, const std::int32_t* entries)
{
    ListCopy copy;
    copy.count = std::clamp(count, 0, kLastListPosition);
    std::copy(entries + 1, entries + copy.count + 1, copy.entries.begin() + 1);
    return copy;
}

}  // namespace

// --- The reduction ------------------------------------------------------------------------------

NetworkReducer::Result NetworkReducer::Reduce()
{
    if (m_count < 2) return EndWithValue(kOpenNetwork, kOpenNetwork, 2);
    CleanLists();
    if (TerminalsOpen()) return EndWithValue(kOpenNetwork, kOpenNetwork, CountActive() + 2);
    if (Contains(1, -2)) return EndWithValue(0.0f, 0.0f, CountActive() + 2);
    for (int round = 0; round < kMaxStarRounds; ++round) {
        RunPasses();
        CleanLists();
        const std::int32_t active = CountActive();
        if (active == 0) {
            // No element is left: a terminal without links means open, otherwise only shorts join
            // the terminals and the impedance is 0.
            if (TerminalsOpen()) return EndWithValue(kOpenNetwork, kOpenNetwork, 2);
            return EndWithValue(0.0f, 0.0f, 2);
        }
        if (active == 1) {
            for (std::int32_t k = 3; k <= m_count; ++k) {
                if (IsActive(k)) return EndWithElement(k, 3);
            }
        }
        // The rules see a node only two lists deep: a node wired as a longer chain needs its
        // lists closed before its parallel elements are found, so a closing that joined new
        // ends also starts the passes again.
        const bool joined = CloseLists();
        // A star has as many elements as its triangle, so the count does not drop here; progress
        // comes from the series and parallel pairs the next passes may find. With no triangle and
        // no new link, another round would repeat this one.
        if (!TransformTriangles() && !joined) return EndWithValue(kOpenNetwork, kOpenNetwork, active + 2);
    }
    return EndWithValue(kOpenNetwork, kOpenNetwork, CountActive() + 2);
}

NetworkReducer::Result NetworkReducer::EndWithElement(std::int32_t k, std::int32_t activeCount)
{
    m_plan.EndWithElement(k, activeCount);
    const ReduceNode& node = m_nodes[static_cast<std::size_t>(k)];
    return {node.zRe, node.zIm, activeCount};
}

NetworkReducer::Result NetworkReducer::EndWithValue(float re, float im, std::int32_t activeCount)
{
    m_plan.EndWithValue(re, im, activeCount);
    return {re, im, activeCount};
}

// Repeats passes until one changes nothing. A merge or a removed loose element starts over from
// slot 3, because it can rewire ends of slots already visited; a fused short lets the pass go on
// to the next slot.
bool NetworkReducer::RunPasses()
{
    bool changedAny = false;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        CleanLists();
        bool changed = false;
        for (std::int32_t k = 3; k <= m_count; ++k) {
            if (IsRemoved(k)) continue;
            bool restart = false;
            if (ApplyRules(k, restart)) {
                changed = true;
                if (restart) break;
            }
        }
        if (!changed) break;
        changedAny = true;
    }
    return changedAny;
}

// The rules in their order; restart is set by those after which the pass begins again.
bool NetworkReducer::ApplyRules(std::int32_t k, bool& restart)
{
    if (RemoveOpenElement(k)) {
        restart = true;
        return true;
    }
    // A short fused earlier in the pass may have left stale links, and the tests below rely on
    // what the lists say.
    CleanLists();
    // Shorts go before the merges: a shorted element must count as 0 and not be added to a
    // neighbour or put in parallel with it.
    if (IsShorted(k)) {
        FuseEndNodes(k);
        return true;
    }
    if (MergeSeries(k) || MergeParallel(k)) {
        restart = true;
        return true;
    }
    return false;
}

// An element with one end loose carries no current: its other end leaves its node.
bool NetworkReducer::RemoveOpenElement(std::int32_t k)
{
    const ReduceNode& node = m_nodes[static_cast<std::size_t>(k)];
    if ((node.leftCount == 0) == (node.rightCount == 0)) return false;
    const std::int32_t own = node.leftCount == 0 ? k : -k;
    const ListCopy ends = CopyOf(List(own).count, List(own).entries);
    for (std::int32_t p = 1; p <= ends.count; ++p) Remove(ends.entries[p], own);
    // Neighbours may know each other only through the leaving end. If -6 and 7 both list just 5,
    // dropping 5 alone would split their node; the joins keep it together.
    for (std::int32_t p = 1; p <= ends.count; ++p) {
        for (std::int32_t q = 1; q <= ends.count; ++q) Join(ends.entries[p], ends.entries[q]);
    }
    ClearLists(k);
    return true;
}

// Both ends lie on one node if the left end lists the right one, if they list a common end, or if
// an end on the right lists an end on the left. With left list 1, right list -7 and 1 in the list
// of -7, the third test finds it.
bool NetworkReducer::IsShorted(std::int32_t k)
{
    if (Contains(-k, k)) return true;
    const EndList left = List(-k);
    const EndList right = List(k);
    for (std::int32_t p = 1; p <= left.count; ++p) {
        if (Contains(k, left.entries[p])) return true;
    }
    for (std::int32_t p = 1; p <= left.count; ++p) {
        for (std::int32_t q = 1; q <= right.count; ++q) {
            if (Contains(right.entries[q], left.entries[p])) return true;
        }
    }
    return false;
}

// A shorted element goes; the two nodes of its ends become one.
void NetworkReducer::FuseEndNodes(std::int32_t k)
{
    ReduceNode& node = m_nodes[static_cast<std::size_t>(k)];
    node.zRe = 0.0f;
    node.zIm = 0.0f;
    m_plan.Short(k);
    // Both lists are copied because they can name k's own ends, in which case the removals below
    // edit them.
    ListCopy ends = CopyOf(node.leftCount, node.leftLinks.data());
    const ListCopy right = CopyOf(node.rightCount, node.rightLinks.data());
    for (std::int32_t q = 1; q <= right.count && ends.count < kLastListPosition; ++q) {
        ends.entries[static_cast<std::size_t>(++ends.count)] = right.entries[q];
    }
    for (std::int32_t p = 1; p <= ends.count; ++p) {
        Remove(ends.entries[p], -k);
        Remove(ends.entries[p], k);
    }
    for (std::int32_t p = 1; p <= ends.count; ++p) {
        for (std::int32_t q = 1; q <= ends.count; ++q) {
            const std::int32_t a = ends.entries[p];
            const std::int32_t b = ends.entries[q];
            if (std::abs(a) != k && std::abs(b) != k) Join(a, b);
        }
    }
    ClearLists(k);
}

// A pair is in series when two ends have only each other in their lists. Three of the four
// orientations are tested; k's left end against m's right end is the first case seen from m. Ends
// 1 and -2 are excluded, since the network starts at these terminals.
bool NetworkReducer::MergeSeries(std::int32_t k)
{
    const EndList right = List(k);
    const EndList left = List(-k);
    if (right.count == 1) {
        const std::int32_t e = right.entries[1];
        const std::int32_t m = std::abs(e);
        if (e < 0 && m != 2 && m != k && IsEnd(e) && HasExactly(-m, k)) {
            MergeSeriesPair(k, k, m, -m, m);
            return true;
        }
        if (e > 0 && m != 1 && m != k && IsEnd(e) && HasExactly(m, k)) {
            MergeSeriesPair(k, k, m, m, -m);
            return true;
        }
    }
    if (left.count == 1) {
        const std::int32_t e = left.entries[1];
        const std::int32_t m = -e;
        if (e < 0 && m != 2 && m != k && IsEnd(e) && HasExactly(-m, -k)) {
            MergeSeriesPair(k, -k, m, -m, m);
            return true;
        }
    }
    return false;
}

// m, in series with k at the node of kEnd and mNear, joins k: kEnd takes over the ends of m's
// far end.
void NetworkReducer::MergeSeriesPair(std::int32_t k, std::int32_t kEnd, std::int32_t m, std::int32_t mNear,
                                     std::int32_t mFar)
{
    ReduceNode& kNode = m_nodes[static_cast<std::size_t>(k)];
    const ReduceNode& mNode = m_nodes[static_cast<std::size_t>(m)];
    kNode.zRe += mNode.zRe;
    kNode.zIm += mNode.zIm;
    m_plan.Series(k, m);
    // With the right end of 3 on the left end of 4, the right end of 3 takes over the list of 4,
    // and every list that names 4 then names 3 instead.
    const ListCopy far = CopyOf(List(mFar).count, List(mFar).entries);
    EmptyList(kEnd);
    for (std::int32_t p = 1; p <= far.count; ++p) {
        if (far.entries[p] != mNear) Append(kEnd, far.entries[p]);
    }
    for (std::int32_t slot = 1; slot <= m_count; ++slot) {
        for (const std::int32_t owner : {-slot, slot}) {
            if (!Contains(owner, mFar)) continue;
            // Removing first frees a position, so the append cannot be refused by a full list.
            Remove(owner, mFar);
            Append(owner, kEnd);
        }
    }
    ClearLists(m);
}

// An element d is parallel to k when its ends lie on k's two nodes. As lists may be incomplete,
// the search looks at the direct entries x and y, then one list further at w and v, and also
// accepts an end of d that lists k's end without being listed there.
bool NetworkReducer::MergeParallel(std::int32_t k)
{
    // The search only reads the lists; the merge that ends it returns at once.
    const EndList left = List(-k);
    const EndList right = List(k);
    auto notK = [k](std::int32_t e) { return e != k && e != -k; };
    // found: the element, its end on k's left node and the end it was found through there,
    // then the same on k's right node.
    auto merge = [&](std::int32_t d, std::int32_t leftEnd, std::int32_t leftVia, std::int32_t rightEnd,
                     std::int32_t rightVia) {
        ParallelImpedance(m_nodes[static_cast<std::size_t>(k)], m_nodes[static_cast<std::size_t>(d)]);
        m_plan.Parallel(k, d);
        // The end that d was found through inherits d's links before d disappears; an end that k's
        // node knew only through d would otherwise be cut off.
        for (const auto& [end, via] : {std::pair{leftEnd, leftVia}, std::pair{rightEnd, rightVia}}) {
            if (end == via) continue;
            const ListCopy joined = CopyOf(List(end).count, List(end).entries);
            for (std::int32_t p = 1; p <= joined.count; ++p) {
                if (std::abs(joined.entries[p]) != d) Join(via, joined.entries[p]);
            }
        }
        for (std::int32_t slot = 1; slot <= m_count; ++slot) {
            Remove(-slot, d);
            Remove(-slot, -d);
            Remove(slot, d);
            Remove(slot, -d);
        }
        ClearLists(d);
        return true;
    };
    for (std::int32_t p = 1; p <= left.count; ++p) {
        const std::int32_t x = left.entries[p];
        if (!notK(x) || !IsEnd(x)) continue;
        for (std::int32_t q = 1; q <= right.count; ++q) {
            const std::int32_t y = right.entries[q];
            if (!notK(y) || !IsEnd(y)) continue;
            // Opposite ends of one element, one on each side of k, are the direct case. For 1 and
            // 2 the pair is a terminal, which is never merged.
            if (x == -y) {
                if (std::abs(x) >= 3) return merge(std::abs(x), x, -k, y, k);
                continue;
            }
            const EndList xList = List(x);
            const EndList yList = List(y);
            for (std::int32_t r = 1; r <= xList.count; ++r) {
                const std::int32_t w = xList.entries[r];
                if (!notK(w) || !IsEnd(w)) continue;
                for (std::int32_t s = 1; s <= yList.count; ++s) {
                    const std::int32_t v = yList.entries[s];
                    if (!notK(v) || !IsEnd(v)) continue;
                    if (w == -v && std::abs(w) >= 3) return merge(std::abs(w), w, x, v, y);
                    // Mixed case: v was reached through y on the right, and its left end names k's
                    // left end directly.
                    if (x < 0 && v > 0 && v >= 3 && Contains(-v, -k)) return merge(v, -v, -k, v, y);
                }
                // The mirrored case: w was reached through x on the left, and its other end names
                // k's right end directly.
                if (w < 0 && -w >= 3 && Contains(-w, k)) return merge(-w, w, x, -w, k);
                if (w > 0 && w >= 3 && Contains(-w, k)) return merge(w, w, x, -w, k);
            }
        }
    }
    return false;
}

// --- Star transformation ------------------------------------------------------------------------

bool NetworkReducer::TransformTriangles()
{
    bool transformed = false;
    for (std::int32_t k = 3; k <= m_count; ++k) {
        if (!IsActive(k)) continue;
        bool done = false;
        const ListCopy left = CopyOf(List(-k).count, List(-k).entries);
        const ListCopy right = CopyOf(List(k).count, List(k).entries);
        for (std::int32_t p = 1; p <= left.count && !done; ++p) {
            const std::int32_t x = left.entries[p];
            if (!IsEnd(x) || x == 1 || x == -2 || x == k || x == -k) continue;
            for (std::int32_t q = 1; q <= right.count && !done; ++q) {
                const std::int32_t y = right.entries[q];
                if (y >= 0 || !IsEnd(y) || y == -2 || y == -k || y == x || y == -x) continue;
                const std::int32_t m = -y;
                // x sits on k's left node and m starts on its right node; if m's right end lists
                // the far end of x, the three close a triangle.
                if (Contains(m, -x)) {
                    // The argument order decides which arm each slot receives: with k 10, |x| 20
                    // and m 70 the sum is 100, so k becomes 10*20/100 = 2, |x| becomes 20*70/100 =
                    // 14 and m becomes 10*70/100 = 7. RewireStar places the arms to match.
                    DeltaToStar(m_nodes[static_cast<std::size_t>(k)], m_nodes[static_cast<std::size_t>(std::abs(x))],
                                m_nodes[static_cast<std::size_t>(m)]);
                    m_plan.Star(k, std::abs(x), m);
                    RewireStar(k, m, x);
                    CleanLists();
                    transformed = true;
                    done = true;
                }
            }
        }
    }
    return transformed;
}

// Triangle: k between nodes A (its left end, with x) and B (its right end, with m's left end),
// m from B to C, X = |x| from A (end x) to C (end -x). Star: k keeps A, X keeps C, m's right end
// moves to B, and k's right end, m's left end and x form the new centre node.
void NetworkReducer::RewireStar(std::int32_t k, std::int32_t m, std::int32_t x)
{
    // The old members of the three nodes are saved before the loop below renames them.
    const ListCopy aEnds = CopyOf(List(x).count, List(x).entries);
    const ListCopy bEndsK = CopyOf(List(k).count, List(k).entries);
    const ListCopy bEndsM = CopyOf(List(-m).count, List(-m).entries);
    const ListCopy cEnds = CopyOf(List(m).count, List(m).entries);
    // Names the end that represents a node after the change: -k for A, -x for C, m for B. With k
    // 3, x -4 and m 5, a list of -3, -4 becomes just -3, because Append drops the repeat.
    auto moved = [&](std::int32_t e) {
        if (e == x) return -k;
        if (e == m) return -x;
        if (e == k || e == -m) return m;
        return e;
    };
    for (std::int32_t slot = 1; slot <= m_count; ++slot) {
        for (const std::int32_t owner : {-slot, slot}) {
            const ListCopy before = CopyOf(List(owner).count, List(owner).entries);
            EmptyList(owner);
            for (std::int32_t p = 1; p <= before.count; ++p) Append(owner, moved(before.entries[p]));
        }
    }
    for (std::int32_t p = 1; p <= aEnds.count; ++p) Join(-k, moved(aEnds.entries[p]));
    for (std::int32_t p = 1; p <= cEnds.count; ++p) Join(-x, moved(cEnds.entries[p]));
    // m's list still describes C, while m now stands for B.
    EmptyList(m);
    for (std::int32_t p = 1; p <= bEndsK.count; ++p) Join(m, moved(bEndsK.entries[p]));
    for (std::int32_t p = 1; p <= bEndsM.count; ++p) Join(m, moved(bEndsM.entries[p]));
    // The centre node: exactly these three ends.
    for (const std::int32_t owner : {k, -m, x}) EmptyList(owner);
    // moved never yields k, -m or x, so no list outside the centre names them and these joins are
    // their only links.
    Join(k, -m);
    Join(k, x);
    Join(-m, x);
}

// --- Impedance arithmetic ---------------------------------------------------------------------

void NetworkReducer::ParallelImpedance(ReduceNode& a, ReduceNode& b)
{
    // For 100 and 100 without imaginary parts, a becomes 10000*200/40000 = 50. b is stored as
    // well, so the absorbed element ends up open.
    ComplexValue<float> za = ValueOf(a);
    ComplexValue<float> zb = ValueOf(b);
    impedance::Parallel(za, zb);
    Store(a, za);
    Store(b, zb);
}

void NetworkReducer::DeltaToStar(ReduceNode& a, ReduceNode& b, ReduceNode& c)
{
    ComplexValue<float> za = ValueOf(a);
    ComplexValue<float> zb = ValueOf(b);
    ComplexValue<float> zc = ValueOf(c);
    impedance::DeltaToStar(za, zb, zc);
    Store(a, za);
    Store(b, zb);
    Store(c, zc);
}
