// The impedance of one element at one angular frequency. Parameters, omega, its square root and
// the results are single precision; the powers, logarithms, square roots and arctangents use the
// float functions, the trigonometry and the hyperbolic helpers run in double.
#include <cmath>
#include <optional>

#include "circuit/CircuitModel.h"

namespace {

constexpr double kHalfPi = 1.5707963268;
constexpr double kWarburgSqrt2 = 1.41421356;
constexpr double kFloor = 1e-20;
constexpr double kExponentLimit = 154.0;

using Impedance = ComplexValue<double>;

template <typename T>
Impedance Capacitor(T w, T c)
{
    if (w > kFloor && c > kFloor) return {0.0, -1.0 / (w * c)};
    return {0.0, -CCircuitModel::kOpenValue};
}

template <typename T>
Impedance Warburg(T y0, T s)
{
    const double re = (s == T(0) || y0 == T(0)) ? CCircuitModel::kOpenValue : 1.0 / (y0 * kWarburgSqrt2 * s);
    return {re, -re};
}

template <typename T>
Impedance ConstantPhase(T y0, T n, T w)
{
    const T p = std::pow(w, n);
    if (p == T(0) || y0 == T(0)) return {CCircuitModel::kOpenValue, -CCircuitModel::kOpenValue};
    const double phase = -n * kHalfPi;
    return {std::cos(phase) / (y0 * p), std::sin(phase) / (y0 * p)};
}

template <typename T>
Impedance ColeCole(T r, T alpha, T tau, T w)
{
    T p = 0;
    if (w * tau > T(0)) p = std::exp(alpha * std::log(w * tau));
    const double a = 1.0 + p * std::cos(alpha * kHalfPi);
    const double b = p * std::sin(alpha * kHalfPi);
    double d = a * a + b * b;
    if (d < kFloor) d = kFloor;
    return {r * a / d, -r * b / d};
}

template <typename T>
Impedance ColeDavidson(T r, T beta, T tau, T w)
{
    const T wt = w * tau;
    double modulus = std::exp(beta * std::log(static_cast<double>(std::sqrt(T(1) + wt * wt))));
    if (modulus < kFloor) modulus = kFloor;
    // The product is formed in the parameters' precision, its cosine and sine in double.
    const double phase = beta * std::atan(wt);
    return {r * std::cos(phase) / modulus, -r * std::sin(phase) / modulus};
}

// tanh or coth of B sqrt(j omega), over Y0 sqrt(j omega).
template <typename T>
Impedance FiniteDiffusion(T y0, T b, T s, bool reflective)
{
    const double root2 = std::sqrt(2.0);
    const double x = b * s / root2;
    double tRe = 0.0;
    double tIm = 0.0;
    if (reflective) {
        CCircuitModel::ComplexCoth(x, x, tRe, tIm);
    } else {
        CCircuitModel::ComplexTanh(x, x, tRe, tIm);
    }
    double p = root2 * y0 * s;
    if (p < kFloor) p = kFloor;
    return {(tRe + tIm) / p, (tIm - tRe) / p};
}

template <typename T>
Impedance Gerischer(T y0, T k, T w)
{
    const T theta = std::atan(w / k);
    const T p = y0 * std::sqrt(std::sqrt(k * k + w * w));
    // Y0 = 0 (or k and omega both 0) would divide by zero: such an element is open.
    if (p == T(0)) return {CCircuitModel::kOpenValue, -CCircuitModel::kOpenValue};
    return {std::cos(theta / 2.0) / p, -std::sin(theta / 2.0) / p};
}

// The formula of a type 1 to 10; float parameters keep the single-precision steps of the
// program's own evaluation, double ones are double throughout.
template <typename T>
std::optional<Impedance> Formula(std::int32_t type, const std::array<T, 3>& v, T omega, T sqrtOmega)
{
    switch (type) {
    case 1: return Impedance{v[0], 0.0};
    case 2: return Capacitor(omega, v[0]);
    case 3: return Impedance{0.0, omega * v[0]};
    case 4: return Warburg(v[0], sqrtOmega);
    case 5: return ConstantPhase(v[0], v[1], omega);
    case 6: return ColeCole(v[0], v[1], v[2], omega);
    case 7: return ColeDavidson(v[0], v[1], v[2], omega);
    case 8: return FiniteDiffusion(v[0], v[1], sqrtOmega, false);
    case 9: return FiniteDiffusion(v[0], v[1], sqrtOmega, true);
    case 10: return Gerischer(v[0], v[1], omega);
    default: return std::nullopt;
    }
}

// E = e^(2x) held within e^(+-154) and above 1e-20; the denominator of tanh (sign +1) or coth (-1).
void HyperbolicParts(double x, double y, double sign, double& e, double& d)
{
    if (x > kExponentLimit) {
        e = std::exp(kExponentLimit);
    } else if (x < -kExponentLimit) {
        e = std::exp(-kExponentLimit);
    } else {
        e = std::exp(2.0 * x);
    }
    if (e < kFloor) e = kFloor;
    d = (e + 1.0 / e) + sign * 2.0 * std::cos(2.0 * y);
    if (d >= 0.0 && d < kFloor) {
        d = kFloor;
    } else if (d < 0.0 && d > -kFloor) {
        d = -kFloor;
    }
}

}  // namespace

void CCircuitModel::ElementImpedance(std::int32_t element, float omega, float sqrtOmega)
{
    if (element < 0 || element >= static_cast<std::int32_t>(kElementSlots)) return;
    CircuitElement& e = m_elements[static_cast<std::size_t>(element)];
    const std::optional<Impedance> z = Formula(e.type, {e.value[0], e.value[1], e.value[2]}, omega, sqrtOmega);
    if (!z) return;  // an unknown type keeps its impedance
    e.zRe = static_cast<float>(z->re);
    e.zIm = static_cast<float>(z->im);
}

std::optional<ComplexValue<double>> CCircuitModel::ElementImpedanceInDouble(std::int32_t type, const std::array<double, 3>& value,
                                                                           double omega, double sqrtOmega)
{
    return Formula(type, value, omega, sqrtOmega);
}

void CCircuitModel::ComplexTanh(double x, double y, double& re, double& im)
{
    double e = 0.0;
    double d = 0.0;
    HyperbolicParts(x, y, 1.0, e, d);
    re = (e - 1.0 / e) / d;
    im = 2.0 * std::sin(2.0 * y) / d;
}

void CCircuitModel::ComplexCoth(double x, double y, double& re, double& im)
{
    double e = 0.0;
    double d = 0.0;
    HyperbolicParts(x, y, -1.0, e, d);
    re = (e - 1.0 / e) / d;
    im = -2.0 * std::sin(2.0 * y) / d;
}
