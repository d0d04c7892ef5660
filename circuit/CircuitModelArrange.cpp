// Rank and Move: placing the whole circuit on a grid from its topology, and shifting it.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "circuit/CircuitModel.h"

namespace {

// Push refuses entries beyond this depth, so the walks below lose a branch on a very large circuit
// instead of growing without limit.
constexpr std::size_t kStackCapacity = 400;

// The argument must not be negative, because the cast would turn it into a huge index. Callers
// holding a link therefore negate it or take its absolute value first.
std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

template <typename T>
bool Push(std::vector<T>& stack, const T& entry)
{
    // A full stack is left unchanged and the entry is dropped. Most callers ignore the result, so
    // the dropped element simply is not visited from here.
    if (stack.size() >= kStackCapacity) return false;
    stack.push_back(entry);
    return true;
}

// The positions 1..count of a list in the order the arrangement walks it for mode M: from the
// last to the first while it has fewer entries than M, else from M to the end and then 1..M-1.
std::vector<std::int32_t> WalkOrder(std::int32_t count, std::int32_t mode)
{
    // With mode 3, a list of 2 gives 2, 1 and a list of 5 gives 3, 4, 5, 1, 2. The mode must be at
    // least 1, since the positions are 1-based and callers subtract 1 to index their list.
    std::vector<std::int32_t> order;
    if (count < mode) {
        for (std::int32_t p = count; p >= 1; --p) order.push_back(p);
    } else {
        for (std::int32_t p = mode; p <= count; ++p) order.push_back(p);
        for (std::int32_t p = 1; p < mode; ++p) order.push_back(p);
    }
    return order;
}

}  // namespace

// Steps the mode down, 4, 3, 2, 1 and then 4 again. A value outside 1..4 also lands on 4, and a
// pending shift direction is dropped.
void CCircuitModel::CycleRankMode()
{
    m_rankMode = m_rankMode <= 1 || m_rankMode > 4 ? 4 : m_rankMode - 1;
    m_moveDirection = 0;
}

// Works in stages that depend on each other: columns by distance from the left terminal, rows from
// those columns, separation of elements sharing a cell, conversion of cells to coordinates, and
// finally the wires. Elements start at index 3 because the lower slots belong to the terminals.
// The column and row arrays must start zeroed, as 0 means not assigned yet.
void CCircuitModel::ArrangeCircuit()
{
    SlotNumbers col{};
    SlotNumbers row{};
    AssignColumns(col);
    AssignRows(col, row);
    const std::int32_t n = m_elementCount;
    // Two elements in one cell would be drawn on top of each other, so the later one in the table
    // moves to the next row. That may hit a third element, hence the repeated passes. Three
    // elements in column 1, row 1 end in rows 1, 2 and 3 after one pass, and the second pass finds
    // nothing to change. The limit of 50 bounds the work.
    for (int pass = 0; pass < 50; ++pass) {
        bool changed = false;
        for (std::int32_t i = 3; i <= n; ++i) {
            for (std::int32_t j = i + 1; j <= n; ++j) {
                if (col[Slot(i)] == col[Slot(j)] && row[Slot(i)] == row[Slot(j)]) {
                    ++row[Slot(j)];
                    changed = true;
                }
            }
        }
        if (!changed) break;
    }
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    for (std::int32_t i = 3; i <= n; ++i) {
        columns = std::max(columns, col[Slot(i)]);
        rows = std::max(rows, row[Slot(i)]);
    }
    // Without a grid the old positions and wires stay as they are. The test also keeps the row
    // count from being a zero divisor below.
    if (columns == 0 || rows == 0) return;
    // The grid step is the usable span of 8500 divided among the cells, held within limits. Four
    // columns give 8500 / 5 = 1700, so the columns lie at x = 1600, 3300, 5000 and 6700. Two rows
    // would give 4250, which is cut to 2500.
    const std::int32_t dx = std::clamp((9500 - 1000) / (columns + 1), 720, 2000);
    const std::int32_t dy = std::clamp((9500 - 1000) / rows, 600, 2500);
    // The centred layout needs a row step above 1000, which holds for up to 8 rows (8500 / 8 =
    // 1062) but not for 9 (944).
    const bool centred = m_rankMode >= 1 && m_rankMode <= 3 && dy > 1000;
    std::int32_t centreCol = 0;
    std::int32_t centreRow = 0;
    bool centreFound = false;
    for (std::int32_t i = 3; i <= n; ++i) {
        CircuitElement& element = m_elements[Slot(i)];
        element.x = 5000 - (dx * columns) / 2 + (col[Slot(i)] - 1) * dx;
        if (!centred) {
            // The rows start half the grid height below 5000 plus one step: two rows with a step
            // of 2500 lie at 5000 and 7500. The centred formula further down puts the same two
            // rows at 3750 and 6250, evenly around the axis.
            element.y = 5000 - (dy * rows) / 2 + row[Slot(i)] * dy;
        } else if (col[Slot(i)] == 1 && row[Slot(i)] == 1) {
            element.y = 5000;
        } else {
            element.y = 5000 - ((rows + 1) * dy) / 2 + row[Slot(i)] * dy;
            // Remembers the first element in table order that falls within 400 of the axis. Its
            // column and row decide where the grid is opened below.
            if (!centreFound && element.y >= 4600 && element.y <= 5400) {
                centreFound = true;
                centreCol = col[Slot(i)];
                centreRow = row[Slot(i)];
            }
        }
    }
    // From the centre element's column rightwards, rows above the centre row number gain half a
    // step and the others, the centre included, lose half a step. With a step of 2500, rows at
    // 2500, 5000 and 7500 and centre row 2 become 1250, 3750 and 8750, so the axis is free. A
    // centre in column 1 leaves the grid alone.
    if (centreFound && centreCol > 1 && centreRow > 0) {
        for (std::int32_t i = 3; i <= n; ++i) {
            if (col[Slot(i)] >= centreCol) m_elements[Slot(i)].y += row[Slot(i)] > centreRow ? dy / 2 : -(dy / 2);
        }
    }
    // A series chain from the left terminal (and in modes 1 and 3 from the right one) sits on the
    // terminals' axis.
    for (std::int32_t current = kLeftTerminal, steps = 0; steps < n; ++steps) {
        const CircuitElement& from = m_elements[Slot(current)];
        // A negative link names a neighbour's left end and a positive one its right end. The chain
        // goes on only while the joint holds exactly two ends that point at each other, so it
        // stops at the first branch. The step limit ends the walk even if links form a ring.
        if (from.rightCount != 1 || from.rightLinks[1] >= 0) break;
        const std::int32_t next = -from.rightLinks[1];
        if (next > n) break;
        CircuitElement& to = m_elements[Slot(next)];
        if (to.leftCount != 1 || to.leftLinks[1] != current) break;
        to.y = 5000;
        current = next;
    }
    if (m_rankMode == 1 || m_rankMode == 3) {
        for (std::int32_t current = kRightTerminal, steps = 0; steps < n; ++steps) {
            const CircuitElement& from = m_elements[Slot(current)];
            // The mirror image of the walk above: it leaves by the left end, so the link must be
            // positive, and the neighbour's right end must point back to this left end.
            if (from.leftCount != 1 || from.leftLinks[1] <= 0) break;
            const std::int32_t next = from.leftLinks[1];
            if (next > n) break;
            CircuitElement& to = m_elements[Slot(next)];
            if (to.rightCount != 1 || to.rightLinks[1] != -current) break;
            to.y = 5000;
            current = next;
        }
    }
    // Routing comes last because the wires follow the final element positions.
    RouteAllWires();
}

// Walks depth first from the left terminal through right ends only, giving each element the depth
// at which it is first taken from the stack. It then picks up elements the walk missed and pulls
// back those placed too far right. Returns the highest column, or 0 if there is nothing to place.
std::int32_t CCircuitModel::AssignColumns(SlotNumbers& col) const
{
    const std::int32_t n = m_elementCount;
    if (n < 3) return 0;
    if (n == 3) {
        col[3] = 1;
        return 1;
    }
    using Entry = std::pair<std::int32_t, std::int32_t>;  // end reference, depth
    std::vector<Entry> stack;
    for (const std::int32_t link : LinksOf(kLeftTerminal)) {
        // A direct connection between the terminals abandons the arrangement. No column has been
        // written yet, so the caller sees only zeros.
        if (link == -kRightTerminal) return 0;
        Push(stack, Entry{link, 1});
    }
    // An element waiting on the stack counts whichever of its ends was pushed, hence the absolute
    // value.
    auto onStack = [&stack](std::int32_t element) {
        return std::any_of(stack.begin(), stack.end(),
                           [element](const Entry& entry) { return std::abs(entry.first) == element; });
    };
    for (;;) {
        while (!stack.empty()) {
            const auto [end, depth] = stack.back();
            stack.pop_back();
            const std::int32_t element = std::abs(end);
            // The terminal's links are pushed without a duplicate check, so an element can come
            // off the stack a second time. The first depth it received stands.
            if (!IsPlaced(element) || col[Slot(element)] != 0) continue;
            col[Slot(element)] = depth;
            for (const std::int32_t link : LinksOf(element)) {
                const std::int32_t other = -link;
                // Only left ends (negative links) are followed, which keeps the walk moving away
                // from the left terminal. Elements that have a column or are already waiting are
                // not pushed again.
                if (link >= 0 || other == kRightTerminal || !IsPlaced(other) || col[Slot(other)] != 0 || onStack(other))
                    continue;
                Push(stack, Entry{link, depth + 1});
            }
        }
        // A part not reached from the left terminal joins at the column of a left-end neighbour.
        bool resumed = false;
        // Such an element shares its left node with a placed one, so it starts in the same column.
        // Only one is resumed per scan, so that the walk can first reach everything behind it. The
        // outer loop ends when a scan finds none, and elements still without a column keep 0.
        for (std::int32_t i = 3; i <= n && !resumed; ++i) {
            if (col[Slot(i)] != 0) continue;
            for (const std::int32_t link : LinksOf(-i)) {
                if (link < 0 && IsPlaced(-link) && col[Slot(-link)] != 0) {
                    resumed = Push(stack, Entry{-i, col[Slot(-link)]});
                    break;
                }
            }
        }
        if (!resumed) break;
    }
    // Depth first order can reach an element over a long path before a short one. Its column is
    // lowered to one past its furthest left-hand neighbour; a neighbour sharing the left node
    // counts one less, as it belongs in the same column. With neighbours in columns 1 and 2, an
    // element in column 5 moves to 3. Columns are only lowered here, and a neighbour without one
    // has no effect.
    for (std::int32_t i = 3; i <= n; ++i) {
        std::int32_t largest = 0;
        for (const std::int32_t link : LinksOf(-i)) {
            if (std::abs(link) > n) continue;
            largest = std::max(largest, link > 0 ? col[Slot(link)] : col[Slot(-link)] - 1);
        }
        if (largest > 0 && 1 + largest < col[Slot(i)]) col[Slot(i)] = 1 + largest;
    }
    std::int32_t highest = 0;
    for (std::int32_t i = 3; i <= n; ++i) highest = std::max(highest, col[Slot(i)]);
    return highest;
}

// Numbers the rows of the widest column first, spreads them to the right through the links, and
// then fills gaps from neighbours on either end. The mode changes only the order in which elements
// and links are taken, which gives the different layouts. The columns must be complete before this
// runs.
std::int32_t CCircuitModel::AssignRows(const SlotNumbers& col, SlotNumbers& row) const
{
    const std::int32_t n = m_elementCount;
    if (n < 3) return 0;
    if (n == 3) {
        row[3] = 1;
        return 1;
    }
    const std::int32_t mode = std::clamp(m_rankMode, 1, 4);
    // The widest column (the first of the widest ones) and its elements in table order.
    std::int32_t widestColumn = 0;
    std::int32_t widest = 0;
    for (std::int32_t c = 1; c <= n; ++c) {
        const auto size = static_cast<std::int32_t>(
            std::count_if(col.begin() + 3, col.begin() + n + 1, [c](std::int32_t value) { return value == c; }));
        if (size > widest) {
            widest = size;
            widestColumn = c;
        }
    }
    std::vector<std::int32_t> members;
    for (std::int32_t i = 3; i <= n; ++i) {
        // The test on the width keeps elements without a column from matching the initial column
        // number 0.
        if (widest > 0 && col[Slot(i)] == widestColumn) members.push_back(i);
    }
    std::vector<std::int32_t> ordered;
    if (widest < mode) {
        ordered = members;
        if (mode >= 3) std::reverse(ordered.begin(), ordered.end());
    } else {
        // Rotates the column so that it begins with the element at the mode's position: members 3,
        // 5, 8, 9 in mode 2 become 5, 8, 9, 3. The branch guarantees at least as many members as
        // the mode, so the iterators stay in range.
        ordered.assign(members.begin() + (mode - 1), members.end());
        ordered.insert(ordered.end(), members.begin(), members.begin() + (mode - 1));
    }
    std::vector<std::int32_t> stack;
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        row[Slot(ordered[k])] = static_cast<std::int32_t>(k) + 1;
        Push(stack, ordered[k]);
    }
    // The last element pushed is handled first, and each one hands rows to the neighbours at its
    // right end, which are pushed in turn.
    while (!stack.empty()) {
        const std::int32_t element = stack.back();
        stack.pop_back();
        const auto links = LinksOf(element);
        const auto count = static_cast<std::int32_t>(links.size());
        std::vector<std::int32_t> order;
        if (widest < mode) {
            for (std::int32_t p = 1; p <= count; ++p) order.push_back(mode == 4 ? p : count + 1 - p);
        } else {
            for (std::int32_t p = mode; p <= count; ++p) order.push_back(p);
            // The bound on the count matters here, because an element may have fewer links than
            // the mode even when the widest column does not.
            for (std::int32_t p = 1; p < mode && p <= count; ++p) order.push_back(p);
        }
        // The first neighbour gets the element's own row, which keeps a series connection level;
        // further ones get the following rows.
        std::int32_t running = row[Slot(element)];
        for (const std::int32_t p : order) AssignNeighbourRow(links[Slot(p - 1)], element, running, widest, stack, row);
    }
    // Elements still without a row take one from a neighbour that has one.
    auto rowFrom = [&](std::int32_t i, std::int32_t end, bool fromLeft, std::int32_t& found) {
        const auto links = LinksOf(end);
        // There is no early exit, so the last usable neighbour in walking order decides the row.
        for (const std::int32_t p : WalkOrder(static_cast<std::int32_t>(links.size()), mode)) {
            const std::int32_t link = links[Slot(p - 1)];
            const std::int32_t j = std::abs(link);
            if (j == i || !IsPlaced(j) || row[Slot(j)] == 0) continue;
            // True when the two ends are opposite, right to left, so the parts are in series and
            // share a row. Two left or two right ends mean parallel parts, and the element goes
            // one row further.
            const bool sameSide = fromLeft ? link > 0 : link < 0;
            found = sameSide ? row[Slot(j)] : row[Slot(j)] + 1;
        }
    };
    // A row found in one pass can serve as the source for another element in the next, so the
    // passes repeat until nothing changes, at most 20 times. Elements without links are skipped
    // and keep row 0.
    for (int pass = 0; pass < 20; ++pass) {
        bool assigned = false;
        for (std::int32_t i = 3; i <= n; ++i) {
            if (row[Slot(i)] != 0 || (LinkCountOf(-i) == 0 && LinkCountOf(i) == 0)) continue;
            std::int32_t found = 0;
            const auto right = LinksOf(i);
            if (right.size() == 1 && right[0] == -kRightTerminal) {
                rowFrom(i, -i, true, found);
            } else {
                // The left end is asked second and overwrites the result of the right end, so a
                // left neighbour has priority.
                rowFrom(i, i, false, found);
                rowFrom(i, -i, true, found);
            }
            if (found != 0) {
                row[Slot(i)] = found;
                assigned = true;
            }
        }
        if (!assigned) break;
    }
    return widest;
}

// Gives one linked element the running row and queues it for its own neighbours. Links to right
// ends, to the right terminal, back to the origin or to elements with a row are passed over
// without using up a row number.
void CCircuitModel::AssignNeighbourRow(std::int32_t link, std::int32_t from, std::int32_t& running,
                                       std::int32_t widest, std::vector<std::int32_t>& stack, SlotNumbers& row) const
{
    const std::int32_t element = -link;
    if (link >= 0 || element == kRightTerminal || !IsPlaced(element) || element == from || row[Slot(element)] != 0 ||
        std::find(stack.begin(), stack.end(), element) != stack.end())
        return;
    row[Slot(element)] = running;
    Push(stack, element);
    // Rows wrap at the size of the widest column: with 3 rows, an element in row 3 gives its
    // neighbours 3, then 1, then 2.
    running = running + 1 > widest ? 1 : running + 1;
}

// Moves all elements by one step of 1000 and takes the step back for all of them if one would
// leave the allowed area, so the layout keeps its shape. A direction outside 1..4 gives a zero
// step, but the positions are still limited and the wires rerouted.
void CCircuitModel::ShiftCircuit()
{
    static constexpr std::array<CircuitPoint, 5> kSteps = {{{0, 0}, {1000, 0}, {-1000, 0}, {0, 1000}, {0, -1000}}};
    const CircuitPoint step = m_moveDirection >= 1 && m_moveDirection <= 4 ? kSteps[Slot(m_moveDirection)] : kSteps[0];
    auto inRange = [](const CircuitElement& element) {
        return element.x >= 1000 && element.x <= 8500 && element.y >= 1000 && element.y <= 9500;
    };
    bool outside = false;
    for (std::int32_t i = 3; i <= m_elementCount; ++i) {
        CircuitElement& element = m_elements[Slot(i)];
        // Limiting before the step makes the way back exact. An x of 8900 becomes 8500, moves to
        // 9500, is found outside and returns to 8500.
        element.x = std::clamp(element.x, 1000, 8500) + step.x;
        element.y = std::clamp(element.y, 1000, 9500) + step.y;
        outside = outside || !inRange(element);
    }
    if (outside) {
        SignalBeep();
        m_moveDirection = 0;
        for (std::int32_t i = 3; i <= m_elementCount; ++i) {
            m_elements[Slot(i)].x -= step.x;
            m_elements[Slot(i)].y -= step.y;
        }
    }
    RouteAllWires();
}

// The reverse of the arrangement: reads column and row numbers off the current coordinates,
// treating x and y independently. Without elements both maxima are 0.
void CCircuitModel::GridFromPositions(std::int32_t& colMax, SlotNumbers& col, std::int32_t& rowMax,
                                      SlotNumbers& row) const
{
    auto cluster = [this](auto coordinate, SlotNumbers& numbers) {
        std::vector<std::int32_t> sorted;
        for (std::int32_t i = 3; i <= m_elementCount; ++i) sorted.push_back(coordinate(m_elements[Slot(i)]));
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::int32_t> firstIndex;
        for (std::int32_t i = 3; i <= m_elementCount; ++i) {
            const std::int32_t value = coordinate(m_elements[Slot(i)]);
            // Finds the smallest coordinate within 400 of this one; the element's own value is in
            // the list, so the search succeeds. Elements with the same result share a number. For
            // 1000, 1300, 1600 and 3000 the first indexes are 0, 0, 1 and 3, which become 1, 1, 2
            // and 3. Note that 1300 and 1600 are separated although they lie only 300 apart.
            const auto near = std::find_if(sorted.begin(), sorted.end(),
                                           [value](std::int32_t other) { return std::abs(other - value) <= 400; });
            firstIndex.push_back(static_cast<std::int32_t>(near - sorted.begin()));
        }
        // Close the gaps: the distinct first indexes in order become 1, 2, ...
        std::vector<std::int32_t> distinct = firstIndex;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (std::int32_t i = 3; i <= m_elementCount; ++i) {
            const std::int32_t index = firstIndex[Slot(i - 3)];
            numbers[Slot(i)] =
                static_cast<std::int32_t>(std::lower_bound(distinct.begin(), distinct.end(), index) - distinct.begin()) + 1;
        }
        return static_cast<std::int32_t>(distinct.size());
    };
    colMax = cluster([](const CircuitElement& element) { return element.x; }, col);
    rowMax = cluster([](const CircuitElement& element) { return element.y; }, row);
}
