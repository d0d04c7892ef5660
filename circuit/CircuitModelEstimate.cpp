// Start values estimated from the shape of the measured spectrum: series elements from purely
// reactive or resistive ends, parallel pairs from semicircles. Every call starts afresh from the
// data and the circuit.
#include <algorithm>
#include <cmath>
#include <memory>

#include "circuit/CircuitModel.h"

namespace {

// Derives start values and bounds for element parameters from the measured impedance.
// EstimateStartValues works on a double copy: it subtracts a series capacitor and inductor from
// the imaginary part, reads a series resistor from the smallest real part, and then either matches
// semicircles to parallel pairs or applies one-point formulas. Elements set through its apply
// helper are flagged, so FindParallelPair does not hand them out again. That search rests on
// ParallelTo and JoinedTo, which follow the signed ends in the link lists.
constexpr double kEqualReal = 1e-6;
constexpr double kRadiusChange = 0.0382;
constexpr std::int32_t kTypeR = 1;
constexpr std::int32_t kTypeC = 2;
constexpr std::int32_t kTypeL = 3;
constexpr std::int32_t kTypeW = 4;
constexpr std::int32_t kTypeQ = 5;
constexpr std::int32_t kTypeCount = 10;

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

// The limit lies just under the largest float, so a value that passes stays finite when cast; NaN
// fails as well.
bool Usable(double value)
{
    return std::isfinite(value) && value > 0.0 && value < 3e38;
}

bool Holds(std::span<const std::int32_t> list, std::int32_t end)
{
    return std::find(list.begin(), list.end(), end) != list.end();
}

bool IsReactive(std::int32_t type)
{
    return type == kTypeC || type == kTypeL;
}

// The double working copies of one estimation.
struct Spectrum {
    std::array<double, CCircuitModel::kMaxGridPoints> re{};
    std::array<double, CCircuitModel::kMaxGridPoints> im{};
    std::array<double, CCircuitModel::kMaxGridPoints> omega{};
    std::array<std::uint8_t, CCircuitModel::kMaxGridPoints> used{};
    std::int32_t n = 0;

    // Compares four successive points, so from + 3 must be below n; both callers check n >= 4
    // first.
    bool RealsEqual(std::int32_t from) const
    {
        for (std::int32_t k = from; k < from + 3; ++k) {
            if (std::fabs(re[Slot(k)] - re[Slot(k + 1)]) >= kEqualReal) return false;
        }
        return true;
    }
};

}  // namespace

// The link must be the only one in both lists, so no other branch shares that terminal. The left
// terminal's list names the element as -k, its left end.
bool CCircuitModel::AloneAtTerminal(std::int32_t k) const
{
    const CircuitElement& e = m_elements[Slot(k)];
    const CircuitElement& left = m_elements[kLeftTerminal];
    const CircuitElement& right = m_elements[kRightTerminal];
    const bool atLeft = e.leftCount == 1 && e.leftLinks[1] == kLeftTerminal && left.rightCount == 1 && left.rightLinks[1] == -k;
    const bool atRight =
        e.rightCount == 1 && e.rightLinks[1] == -kRightTerminal && right.leftCount == 1 && right.leftLinks[1] == k;
    return atLeft || atRight;
}

// Looks only at the element's own list; other branches may share the terminal.
bool CCircuitModel::NextToTerminal(std::int32_t k) const
{
    const CircuitElement& e = m_elements[Slot(k)];
    return (e.leftCount == 1 && e.leftLinks[1] == kLeftTerminal) || (e.rightCount == 1 && e.rightLinks[1] == -kRightTerminal);
}

void CCircuitModel::EstimateStartValues()
{
    auto data = std::make_unique<Spectrum>();
    Spectrum& z = *data;
    z.n = std::clamp(m_pointCount, 0, static_cast<std::int32_t>(kMaxGridPoints));
    const std::int32_t n = z.n;
    for (std::size_t i = 0; i < Slot(n); ++i) {
        z.re[i] = m_measZRe[i];
        z.im[i] = m_measZIm[i];
        z.omega[i] = m_omega[i];
    }
    const std::int32_t lastSlot = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    std::array<std::int32_t, kTypeCount + 1> count{};
    for (std::int32_t k = 3; k <= lastSlot; ++k) {
        const std::int32_t type = m_elements[Slot(k)].type;
        if (m_shorted[Slot(k)] == 0 && type >= 1 && type <= kTypeCount) ++count[Slot(type)];
    }
    ElementFlags flagged{};
    // Puts an estimate with its bounds into a parameter, unless it is not a finite positive number.
    auto apply = [&](std::int32_t k, std::size_t j, double value, double low, double high) {
        // All three numbers are checked before the first write, so a rejected estimate leaves the
        // element untouched.
        if (!Usable(value) || !Usable(low) || !Usable(high)) return false;
        CircuitElement& e = m_elements[Slot(k)];
        e.value[j] = static_cast<float>(value);
        e.lower[j] = static_cast<float>(low);
        e.upper[j] = static_cast<float>(high);
        flagged[Slot(k)] = 1;
        return true;
    };
    auto firstOf = [&](std::int32_t type, auto placed) {
        for (std::int32_t k = 3; k <= lastSlot; ++k) {
            if (m_elements[Slot(k)].type == type && placed(k)) return k;
        }
        return 0;
    };
    const bool descending = n > 0 && z.omega[Slot(n - 1)] < z.omega[0];
    const bool ascending = n > 0 && z.omega[Slot(n - 1)] > z.omega[0];

    double cs = 0.0;
    double ls = 0.0;
    // A flat real part at one end of the sweep suggests that only a series reactance changes
    // there. The high-frequency end gives L = im / omega, the low end C = -1 / (omega * im): omega
    // 0.1 with im -1000 gives C 0.01. The sweep direction decides which end is which, and an im of
    // the wrong sign gives a negative result that is dropped below.
    if (n >= 4 && z.RealsEqual(0)) {
        if (descending) ls = z.omega[0] == 0.0 ? 1.0 : z.im[0] / z.omega[0];
        if (ascending) cs = -1.0 / (z.omega[0] * z.im[0]);
    }
    if (n >= 4 && z.RealsEqual(n - 4)) {
        const auto e = Slot(n - 1);
        if (ascending) ls = z.im[e] / z.omega[e];
        if (descending) cs = -1.0 / (z.omega[e] * z.im[e]);
    }
    if (cs > 0.0 && cs <= 1.0) {
        const std::int32_t k = firstOf(kTypeC, [this](std::int32_t slot) { return AloneAtTerminal(slot); });
        if (k != 0 && apply(k, 0, cs, 0.995 * cs, 1.005 * cs)) {
            for (std::size_t i = 0; i < Slot(n); ++i) {
                // Takes the capacitor out of the working copy: at omega 0.1 and C 0.01 this adds
                // 1000, cancelling an im of -1000.
                if (z.omega[i] > 0.0) z.im[i] += 1.0 / (z.omega[i] * cs);
            }
        }
    }
    if (ls > 0.0 && ls <= 1.0) {
        const std::int32_t k = firstOf(kTypeL, [this](std::int32_t slot) { return NextToTerminal(slot); });
        if (k != 0 && apply(k, 0, ls, 0.995 * ls, 1.005 * ls)) {
            for (std::size_t i = 0; i < Slot(n); ++i) z.im[i] -= z.omega[i] * ls;
        }
    }

    const bool hasR = count[kTypeR] > 0;
    const bool lacksCOrL = count[kTypeC] == 0 || count[kTypeL] == 0;
    double r0 = 0.0;
    std::int32_t p = 0;
    if (hasR && n > 0) {
        const auto extreme = lacksCOrL ? std::min_element(z.re.begin(), z.re.begin() + n)
                                       : std::max_element(z.re.begin(), z.re.begin() + n);
        r0 = *extreme;
        p = static_cast<std::int32_t>(extreme - z.re.begin());
    }
    if (r0 > 0.0 && lacksCOrL) {
        const std::int32_t k = firstOf(kTypeR, [this](std::int32_t slot) { return AloneAtTerminal(slot); });
        if (k != 0 && Usable(r0)) {
            double lowered = r0;
            // If the curve is still off the real axis at its smallest real part, the neighbouring
            // point serves to extrapolate: re 10, im -2 beside re 11, im -3 lowers 10 by 1.07 *
            // 1.5 to 8.395.
            if (std::fabs(z.im[Slot(p)]) > 0.1 && n >= 2) {
                const std::int32_t q = p > n - 2 ? p - 1 : p + 1;
                lowered -= 1.07 * std::fabs((z.re[Slot(q)] - z.re[Slot(p)]) * z.im[Slot(q)] / z.im[Slot(p)]);
            }
            // A correction beyond the resistance itself leaves the bounds on the unlowered value.
            if (!Usable(lowered)) lowered = r0;
            apply(k, 0, lowered, lowered - 0.005 * lowered, lowered + 0.005 * lowered);
            // Only the bounds follow the correction; the value goes back to the smallest real
            // part.
            m_elements[Slot(k)].value[0] = static_cast<float>(r0);
        }
    }

    const bool distributed = std::any_of(count.begin() + 6, count.end(), [](std::int32_t c) { return c > 0; });
    const bool hasW = count[kTypeW] > 0;
    const bool hasQ = count[kTypeQ] > 0;
    if (!distributed && hasW == hasQ && hasR && lacksCOrL) {
        double previous = 0.0;
        std::int32_t run = 0;
        for (std::int32_t i = 1; i <= n - 4; ++i) {
            const auto a = Slot(i);
            if (z.used[a] != 0) continue;
            const double r = CircleRadius(z.re[a], z.im[a], z.re[a + 1], z.im[a + 1], z.re[a + 2], z.im[a + 2]);
            // The size tests come first, so the division never sees r = 0. The first triple
            // compares with 0 and resets the run, so it takes four successive triples to get past
            // 2. A radius of 100 after 97 counts as steady (0.03), after 96 it does not (0.04).
            if (r <= 1e-20 || r >= 1e20 || std::fabs(r - previous) / r >= kRadiusChange) run = 0;
            else ++run;
            previous = r;
            if (run <= 2) continue;
            z.used[a] = z.used[a + 1] = z.used[a + 2] = 1;
            // The diameter is taken as the parallel resistance R. Solving re = R / (1 + (omega * R
            // * C)^2) gives C, and the matching formula gives L: R 100, re 50 and omega 10 yield C
            // 0.001 and L 10. A re above R yields NaN, which Usable rejects.
            const double big = 2.0 * r;
            double c = 1.0;
            double l = 1.0;
            if (z.omega[a] > 1e-20) {
                c = std::sqrt(big / z.re[a] - 1.0) / (z.omega[a] * big);
                l = std::sqrt(z.re[a]) * big / (std::sqrt(big - z.re[a]) * z.omega[a]);
            }
            std::int32_t resistor = 0;
            std::int32_t reactive = 0;
            FindParallelPair(resistor, reactive, flagged);
            const double value = m_elements[Slot(reactive)].type == kTypeC ? c : l;
            // FindParallelPair sets both numbers or neither, so testing one is enough.
            if (resistor != 0 && Usable(big) && Usable(value)) {
                apply(resistor, 0, big, 0.8 * big, 1.2 * big);
                apply(reactive, 0, value, 0.8 * value, 1.2 * value);
            }
            run = 0;
            previous = 0.0;
        }
    } else if (!distributed && hasW != hasQ) {
        // The W and Q formulas use this single point, the low-frequency end of the sweep.
        const auto q = Slot(descending ? n - 1 : 0);
        for (std::int32_t k = 3; k <= lastSlot && n > 0; ++k) {
            CircuitElement& e = m_elements[Slot(k)];
            if (flagged[Slot(k)] != 0 || e.fixed[0] != 0 || m_shorted[Slot(k)] != 0) continue;
            if (e.type == kTypeR) {
                e.value[0] = 10000.0f;
            } else if (IsReactive(e.type)) {
                e.value[0] = 0.618f;
            } else if (e.type == kTypeW) {
                // Solves im = -1 / (sqrt(2) * Y0 * sqrt(omega)) for Y0: im -100 at omega 0.01
                // gives about 0.0707.
                const double y0 = -1.0 / (1.414 * z.im[q] * std::sqrt(z.omega[q]));
                if (Usable(y0)) {
                    e.value[0] = static_cast<float>(y0);
                    e.value[1] = 0.5f;
                    e.lower[0] = static_cast<float>(0.95 * y0);
                    e.upper[0] = static_cast<float>(1.05 * y0);
                }
            } else if (e.type == kTypeQ) {
                // Solves re = cos(n * pi / 2) / (Y0 * omega^n) for Y0, with the exponent n taken
                // from the element as it stands: n 0.8, omega 1 and re 309 give about 0.001.
                const float power = powf(static_cast<float>(z.omega[q]), e.value[1]);
                const double y0 = std::cos(-e.value[1] * 3.1415927 / 2.0) / (power * z.re[q]);
                if (Usable(y0)) {
                    e.value[0] = static_cast<float>(y0);
                    e.lower[0] = static_cast<float>(0.95 * y0);
                    e.upper[0] = static_cast<float>(1.05 * y0);
                }
            }
        }
    }
    // The apply helper writes without looking at the fixed flags, so this call has to follow the
    // last estimate.
    RestoreFixedValues();
}

// Intersects the perpendicular bisectors of two chords by Cramer's rule: (0,0), (1,1) and (2,0)
// give centre (1,0) and radius 1. Points on one line have no such centre and return 1e20, which
// the semicircle search treats as a break in the run.
double CCircuitModel::CircleRadius(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double l = 2.0 * (x2 - x1);
    const double u = 2.0 * (x3 - x1);
    const double w = 2.0 * (y2 - y1);
    const double r = 2.0 * (y3 - y1);
    const double a = l * r - u * w;
    if (std::fabs(a) <= 1e-20) return 1e20;
    const double g = x2 * x2 - x1 * x1 + y2 * y2 - y1 * y1;
    const double t = x3 * x3 - x1 * x1 + y3 * y3 - y1 * y1;
    const double cx = (r * g - w * t) / a;
    const double cy = (l * t - u * g) / a;
    return std::hypot(cx - x1, cy - y1);
}

// With throughNeighbour the search goes one link further, to find two ends that hang on a shared
// third one: if 3 and 4 both start at the left terminal, the list of -4 holds that terminal, whose
// own list holds -3.
bool CCircuitModel::JoinedTo(std::span<const std::int32_t> list, std::int32_t end, bool throughNeighbour) const
{
    if (Holds(list, end)) return true;
    if (!throughNeighbour) return false;
    return std::any_of(list.begin(), list.end(), [&](std::int32_t neighbour) { return Holds(LinksOf(neighbour), end); });
}

// Tries the resistor both ways round: one of its ends must meet the left side of the reactive
// element and the opposite end the right side.
bool CCircuitModel::ParallelTo(std::int32_t resistor, std::int32_t reactive, bool throughNeighbour) const
{
    const auto left = LinksOf(-reactive);
    const auto right = LinksOf(+reactive);
    for (const std::int32_t end : {-resistor, +resistor}) {
        if (JoinedTo(left, end, throughNeighbour) && JoinedTo(right, -end, throughNeighbour)) return true;
    }
    return false;
}

// Leaves both numbers at 0 if no pair fits. Elements that are flagged or have an unlinked side do
// not take part.
void CCircuitModel::FindParallelPair(std::int32_t& resistor, std::int32_t& reactive, const ElementFlags& flags) const
{
    resistor = 0;
    reactive = 0;
    const std::int32_t lastSlot = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    auto takesPart = [&](std::int32_t k, bool wantResistor) {
        const CircuitElement& e = m_elements[Slot(k)];
        const bool typed = wantResistor ? e.type == kTypeR : IsReactive(e.type);
        return typed && flags[Slot(k)] == 0 && e.leftCount > 0 && e.rightCount > 0;
    };
    auto sameTwo = [](std::span<const std::int32_t> list, std::int32_t a, std::int32_t b) {
        return list.size() == 2 && ((list[0] == a && list[1] == b) || (list[0] == b && list[1] == a));
    };
    if (lastSlot >= 4 && sameTwo(LinksOf(+kLeftTerminal), -3, -4) && sameTwo(LinksOf(-kRightTerminal), 3, 4)) {
        for (const auto& [r, x] : {std::pair{3, 4}, std::pair{4, 3}}) {
            if (takesPart(r, true) && takesPart(x, false)) {
                resistor = r;
                reactive = x;
                return;
            }
        }
    }
    // Direct joins are tried over the whole table before the looser ones, so a direct pair wins
    // whatever its slots.
    for (const bool throughNeighbour : {false, true}) {
        for (std::int32_t i = 3; i <= lastSlot; ++i) {
            if (!takesPart(i, true)) continue;
            for (std::int32_t j = 3; j <= lastSlot; ++j) {
                if (takesPart(j, false) && ParallelTo(i, j, throughNeighbour)) {
                    resistor = i;
                    reactive = j;
                    return;
                }
            }
        }
    }
}
