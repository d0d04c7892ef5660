// The impedance of one element at one angular frequency. Parameters, omega, its square root and
// the results are single precision; the powers, logarithms, square roots and arctangents use the
// float functions, the trigonometry and the hyperbolic helpers run in double.
#include <cmath>

#include "circuit/CircuitModel.h"

namespace {

constexpr double kHalfPi = 1.5707963268;
constexpr double kWarburgSqrt2 = 1.41421356;
constexpr double kFloor = 1e-20;
constexpr double kExponentLimit = 154.0;

struct Impedance {
    double re = 0.0;
    double im = 0.0;
};

Impedance Capacitor(float w, float c)
{
    if (w > kFloor && c > kFloor) return {0.0, -1.0 / (w * c)};
    return {0.0, -CCircuitModel::kOpenValue};
}

Impedance Warburg(float y0, float s)
{
    const double re = (s == 0.0f || y0 == 0.0f) ? CCircuitModel::kOpenValue : 1.0 / (y0 * kWarburgSqrt2 * s);
    return {re, -re};
}

Impedance ConstantPhase(float y0, float n, float w)
{
    const float p = powf(w, n);
    if (p == 0.0f || y0 == 0.0f) return {CCircuitModel::kOpenValue, -CCircuitModel::kOpenValue};
    const double phase = -n * kHalfPi;
    return {std::cos(phase) / (y0 * p), std::sin(phase) / (y0 * p)};
}

Impedance ColeCole(float r, float alpha, float tau, float w)
{
    float p = 0.0f;
    if (w * tau > 0.0f) p = expf(alpha * logf(w * tau));
    const double a = 1.0 + p * std::cos(alpha * kHalfPi);
    const double b = p * std::sin(alpha * kHalfPi);
    double d = a * a + b * b;
    if (d < kFloor) d = kFloor;
    return {r * a / d, -r * b / d};
}

Impedance ColeDavidson(float r, float beta, float tau, float w)
{
    const float wt = w * tau;
    double modulus = std::exp(beta * std::log(static_cast<double>(sqrtf(1.0f + wt * wt))));
    if (modulus < kFloor) modulus = kFloor;
    const float theta = atanf(wt);
    return {r * std::cos(beta * theta) / modulus, -r * std::sin(beta * theta) / modulus};
}

// tanh or coth of B sqrt(j omega), over Y0 sqrt(j omega).
Impedance FiniteDiffusion(float y0, float b, float s, bool reflective)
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

Impedance Gerischer(float y0, float k, float w)
{
    const float theta = atanf(w / k);
    const float p = y0 * sqrtf(sqrtf(k * k + w * w));
    // Y0 = 0 (or k and omega both 0) would divide by zero: such an element is open.
    if (p == 0.0f) return {CCircuitModel::kOpenValue, -CCircuitModel::kOpenValue};
    return {std::cos(theta / 2.0) / p, -std::sin(theta / 2.0) / p};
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
    const std::array<float, kParamSlots>& v = e.value;
    Impedance z;
    switch (e.type) {
    case 1: z = {v[0], 0.0}; break;
    case 2: z = Capacitor(omega, v[0]); break;
    case 3: z = {0.0, omega * v[0]}; break;
    case 4: z = Warburg(v[0], sqrtOmega); break;
    case 5: z = ConstantPhase(v[0], v[1], omega); break;
    case 6: z = ColeCole(v[0], v[1], v[2], omega); break;
    case 7: z = ColeDavidson(v[0], v[1], v[2], omega); break;
    case 8: z = FiniteDiffusion(v[0], v[1], sqrtOmega, false); break;
    case 9: z = FiniteDiffusion(v[0], v[1], sqrtOmega, true); break;
    case 10: z = Gerischer(v[0], v[1], omega); break;
    default: return;  // an unknown type keeps its impedance
    }
    e.zRe = static_cast<float>(z.re);
    e.zIm = static_cast<float>(z.im);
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
