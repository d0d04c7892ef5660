#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "circuit/CircuitModel.h"
#include "platform/RecordingDrawContext.h"

namespace circuit_test {

using Complex = std::complex<double>;

// The model is large (the undo history alone is 670 KB): tests keep it on the heap.
inline std::unique_ptr<CCircuitModel> NewModel()
{
    return std::make_unique<CCircuitModel>();
}

inline ::testing::AssertionResult NearRelative(Complex actual, Complex expected, double tolerance)
{
    const double scale = std::abs(expected);
    const double error = std::abs(actual - expected);
    if (error <= tolerance * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.real() << ", " << actual.imag() << "), expected ("
                                         << expected.real() << ", " << expected.imag() << "), relative error "
                                         << error / scale;
}

// Builds circuits as the editor's table operations leave them: elements in slots 3 onwards, and
// each wire entered in the link lists of both of its ends.
class CircuitBuilder {
public:
    explicit CircuitBuilder(CCircuitModel& model) : m_model(model) {}

    std::int32_t Add(std::int32_t type, float v0, float v1 = 0.0f, float v2 = 0.0f)
    {
        const std::int32_t slot = ++m_model.m_elementCount;
        CircuitElement& element = m_model.m_elements[static_cast<std::size_t>(slot)];
        element.type = type;
        element.value[0] = v0;
        element.value[1] = v1;
        element.value[2] = v2;
        return slot;
    }

    void Wire(std::int32_t endA, std::int32_t endB)
    {
        Link(endA, endB);
        Link(endB, endA);
        CircuitWire& wire = m_model.m_wires[static_cast<std::size_t>(++m_model.m_wireCount)];
        wire.endA = endA;
        wire.endB = endB;
    }

private:
    void Link(std::int32_t end, std::int32_t entry)
    {
        CircuitElement& element = m_model.m_elements[static_cast<std::size_t>(std::abs(end))];
        std::int32_t& count = end < 0 ? element.leftCount : element.rightCount;
        auto& links = end < 0 ? element.leftLinks : element.rightLinks;
        links[static_cast<std::size_t>(++count)] = entry;
    }

    CCircuitModel& m_model;
};

// A recording context for a view of width x height pixels, set up for the circuit by PrepareDC.
inline std::unique_ptr<plat::RecordingDrawContext> PreparedContext(CCircuitModel& model, int width, int height)
{
    plat::DeviceCaps caps;
    caps.widthPixels = width;
    caps.heightPixels = height;
    auto dc = std::make_unique<plat::RecordingDrawContext>(caps);
    model.m_viewRect = {0, 0, width, height};
    model.m_printing = 0;
    model.PrepareDC(*dc);
    return dc;
}

// Places an element of the placement command's type at (x, y) as the editor does.
inline std::int32_t Place(CCircuitModel& model, std::int32_t command, std::int32_t x, std::int32_t y)
{
    model.m_pendingCommand = command;
    if (model.InsertElement() == 0) return 0;
    CircuitElement& element = model.m_elements[static_cast<std::size_t>(model.m_elementCount)];
    element.x = x;
    element.y = y;
    return model.m_elementCount;
}

// Joins two ends as the editor's link does: the wire, then an entry in both end lists.
inline bool Connect(CCircuitModel& model, std::int32_t a, std::int32_t b, plat::DrawContext& dc)
{
    if (model.AddWire(a, b, dc) == 0) return false;
    for (const auto& [end, entry] : {std::pair{a, b}, std::pair{b, a}}) {
        CircuitElement& element = model.m_elements[static_cast<std::size_t>(std::abs(end))];
        std::int32_t& count = end < 0 ? element.leftCount : element.rightCount;
        auto& links = end < 0 ? element.leftLinks : element.rightLinks;
        links[static_cast<std::size_t>(++count)] = entry;
    }
    return true;
}

// The texts drawn on a recording context with their logical reference points.
struct DrawnText {
    std::string text;
    plat::Point at;
    plat::Rgb colour;
};

inline std::vector<DrawnText> DrawnTexts(const plat::RecordingDrawContext& dc)
{
    std::vector<DrawnText> texts;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == plat::RecordedKind::Text)
            texts.push_back({dc.Text(op), dc.LogicalPoints(op)[0], dc.StateOf(op).textColour});
    }
    return texts;
}

// Rs 20 ohm, then Cdl 20 uF in parallel with Rct 250 ohm in series with a Warburg element of
// Y0 1e-3: slots 3 to 6, six wires.
inline void DrawRandles(CCircuitModel& model)
{
    CircuitBuilder build(model);
    const std::int32_t rs = build.Add(1, 20.0f);
    const std::int32_t cdl = build.Add(2, 2e-5f);
    const std::int32_t rct = build.Add(1, 250.0f);
    const std::int32_t w = build.Add(4, 1e-3f);
    build.Wire(1, -rs);
    build.Wire(rs, -cdl);
    build.Wire(-cdl, -rct);
    build.Wire(rct, -w);
    build.Wire(cdl, -2);
    build.Wire(w, -2);
}

inline Complex RandlesImpedance(double omega)
{
    const Complex warburg = 1.0 / (1e-3 * std::sqrt(Complex(0.0, omega)));
    return 20.0 + 1.0 / (Complex(0.0, omega * 2e-5) + 1.0 / (250.0 + warburg));
}

// Impedance between the terminals by nodal analysis in double: nodes are the groups of ends the
// link lists join, every element slot 3..n joins the nodes of its two ends with impedance z(slot).
// Terminal 1 is held at 1 V, terminal 2 at 0 V; the impedance is 1 / (current into terminal 1).
inline Complex NodalImpedance(const CCircuitModel& model, const std::function<Complex(std::int32_t)>& z)
{
    const std::int32_t n = model.m_elementCount;
    auto index = [n](std::int32_t end) { return end < 0 ? -end : n + end; };  // 1..2n
    std::vector<int> parent(static_cast<std::size_t>(2 * n + 1));
    std::iota(parent.begin(), parent.end(), 0);
    std::function<int(int)> root = [&](int i) { return parent[i] == i ? i : parent[i] = root(parent[i]); };
    for (std::int32_t slot = 1; slot <= n; ++slot) {
        const CircuitElement& element = model.m_elements[static_cast<std::size_t>(slot)];
        for (std::int32_t p = 1; p <= element.leftCount; ++p) {
            parent[root(index(-slot))] = root(index(element.leftLinks[static_cast<std::size_t>(p)]));
        }
        for (std::int32_t p = 1; p <= element.rightCount; ++p) {
            parent[root(index(slot))] = root(index(element.rightLinks[static_cast<std::size_t>(p)]));
        }
    }
    const int source = root(index(1));
    const int ground = root(index(-2));
    if (source == ground) return {0.0, 0.0};
    std::map<int, int> unknown;  // node root -> row
    for (std::int32_t slot = 3; slot <= n; ++slot) {
        for (const int node : {root(index(-slot)), root(index(slot))}) {
            if (node != source && node != ground && !unknown.count(node)) {
                const int row = static_cast<int>(unknown.size());
                unknown[node] = row;
            }
        }
    }
    const std::size_t size = unknown.size();
    std::vector<std::vector<Complex>> a(size, std::vector<Complex>(size + 1));
    auto fixedVoltage = [&](int node) -> Complex { return node == source ? 1.0 : 0.0; };
    for (std::int32_t slot = 3; slot <= n; ++slot) {
        const Complex y = 1.0 / z(slot);
        const int p = root(index(-slot));
        const int q = root(index(slot));
        if (p == q) continue;
        for (const auto& [from, to] : {std::pair{p, q}, std::pair{q, p}}) {
            if (!unknown.count(from)) continue;
            auto& row = a[static_cast<std::size_t>(unknown[from])];
            row[static_cast<std::size_t>(unknown[from])] += y;
            if (unknown.count(to)) {
                row[static_cast<std::size_t>(unknown[to])] -= y;
            } else {
                row[size] += y * fixedVoltage(to);
            }
        }
    }
    // Gaussian elimination with partial pivoting.
    for (std::size_t c = 0; c < size; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < size; ++r) {
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        }
        std::swap(a[c], a[pivot]);
        for (std::size_t r = 0; r < size; ++r) {
            if (r == c) continue;
            const Complex factor = a[r][c] / a[c][c];
            for (std::size_t k = c; k <= size; ++k) a[r][k] -= factor * a[c][k];
        }
    }
    auto voltage = [&](int node) -> Complex {
        if (!unknown.count(node)) return fixedVoltage(node);
        const auto row = static_cast<std::size_t>(unknown[node]);
        return a[row][size] / a[row][row];
    };
    Complex sourceCurrent = 0.0;
    for (std::int32_t slot = 3; slot <= n; ++slot) {
        const int p = root(index(-slot));
        const int q = root(index(slot));
        if (p == q || (p != source && q != source)) continue;
        sourceCurrent += (1.0 - voltage(p == source ? q : p)) / z(slot);
    }
    return 1.0 / sourceCurrent;
}

// The element impedance the model computed last, as a double complex number.
inline Complex StoredImpedance(const CCircuitModel& model, std::int32_t slot)
{
    const CircuitElement& element = model.m_elements[static_cast<std::size_t>(slot)];
    return {element.zRe, element.zIm};
}

}  // namespace circuit_test
