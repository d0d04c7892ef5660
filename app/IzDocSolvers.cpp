#include <cmath>
#include <vector>

#include "app/IzDoc.h"

namespace {

constexpr double kTiny = 1e-38;
constexpr double kHuge = 1e38;

// Approach curves of a scanning-probe tip over a conductive and an insulating substrate.
double ConductiveCurrent(double distance)
{
    return 0.68 + 0.78377 / distance + 0.3315 * std::exp(-1.0672 / distance);
}

double InsulatingCurrent(double distance)
{
    return 1.0 / (0.292 + 1.5151 / distance + 0.6553 * std::exp(-2.4035 / distance));
}

double SignedHuge(double sign)
{
    return sign < 0.0 ? -kHuge : kHuge;
}

// The quotient, or a huge value of its sign when the divisor is tiny.
double GuardedQuotient(double numerator, double divisor)
{
    if (std::fabs(divisor) <= kTiny) {
        return SignedHuge(numerator * (divisor < 0.0 ? -1.0 : 1.0));
    }
    return numerator / divisor;
}

struct ExpEquation {
    double a, b, c, d;
    double operator()(double x) const { return a / x + b * std::exp(-c / x) - d; }
};

// Bisects [low, high] when f changes sign there; at most 1000 halvings.
bool BisectRoot(const ExpEquation& f, double low, double high, double& root, double& residual)
{
    double fLow = f(low);
    const double fHigh = f(high);
    if (!std::isfinite(fLow) || !std::isfinite(fHigh) || fLow * fHigh > 0.0) {
        return false;
    }
    double previousMid = low;
    double previousValue = fLow;
    for (int halving = 0; halving < 1000; ++halving) {
        const double mid = 0.5 * (low + high);
        const double value = f(mid);
        const double slope = mid != previousMid ? std::fabs((value - previousValue) / (mid - previousMid)) : 0.0;
        if (std::fabs(value) <= kTiny || (std::fabs(value) <= 1e-14 && slope >= 4.0)) {
            root = mid;
            residual = std::fabs(value);
            return true;
        }
        if ((value < 0.0) == (fLow < 0.0)) {
            low = mid;
            fLow = value;
        } else {
            high = mid;
        }
        previousMid = mid;
        previousValue = value;
    }
    root = 0.5 * (low + high);
    residual = std::fabs(f(root));
    return true;
}

}  // namespace

float CIzDoc::SolveApproachDistance(float normalisedCurrent)
{
    const double current = std::fabs(static_cast<double>(normalisedCurrent));
    const bool conductive = current > 1.0;
    double distance = 8.0;
    double step = 4.0;
    double result = distance;
    while (step > 0.0001) {
        result = distance;
        const bool moveDown = conductive ? current > ConductiveCurrent(distance) : current < InsulatingCurrent(distance);
        distance += moveDown ? -step : step;
        step *= 0.5;
    }
    return static_cast<float>(result);
}

// Case codes: 0..3 degenerate without roots, 11..13 one closed-form root, otherwise 20 plus the
// number of roots found by bisection.
std::int32_t CIzDoc::SolveExpRoots(double a, double b, double c, double d, std::array<double, 3>& roots,
                                   std::array<double, 3>& extra)
{
    roots.fill(0.0);
    extra.fill(kTiny);
    if (std::fabs(b - d) <= kTiny) {
        return 0;
    }
    if (std::fabs(a) <= kTiny) {
        if (std::fabs(b) <= kTiny) {
            return 1;
        }
        if (std::fabs(c) <= kTiny) {
            return 2;
        }
        if (b * d < kTiny) {
            return 3;
        }
        roots[0] = GuardedQuotient(-c, std::log(d / b));
        return 11;
    }
    if (std::fabs(b) <= kTiny) {
        roots[0] = GuardedQuotient(a, d);
        return 12;
    }
    if (std::fabs(c) <= kTiny) {
        roots[0] = GuardedQuotient(a, d - b);
        return 13;
    }

    // Brackets on either side of 0, the positive or negative one split at the stationary point.
    std::vector<double> edges = {-1e6, -1e-6, 1e-6, 1e6};
    const double ratio = a / (b * c);
    if (ratio > 0.0 && std::fabs(std::log(ratio)) > kTiny) {
        const double stationary = -c / std::log(ratio);
        if (std::fabs(stationary) > 1e-6 && std::fabs(stationary) < 1e6) {
            edges.insert(stationary < 0.0 ? edges.begin() + 1 : edges.begin() + 3, stationary);
        }
    }
    const ExpEquation equation{a, b, c, d};
    std::int32_t found = 0;
    for (std::size_t i = 0; i + 1 < edges.size() && found < 3; ++i) {
        if (edges[i] < 0.0 && edges[i + 1] > 0.0) {
            continue;  // never across the pole at 0
        }
        double root = 0.0;
        double residual = 0.0;
        if (BisectRoot(equation, edges[i], edges[i + 1], root, residual)) {
            roots[static_cast<std::size_t>(found)] = root;
            extra[static_cast<std::size_t>(found)] = residual;
            ++found;
        }
    }
    return 20 + found;
}
