#pragma once

// The impedance arithmetic of the network reduction, for the program's single-precision values
// and for the double-precision refinement of a fit. Products and quotients are formed in double
// either way and rounded once when stored, so that an open capacitor (0, -1e20) never squares
// beyond the float range.
template <typename T>
struct ComplexValue {
    T re{};
    T im{};
};

namespace impedance {

inline constexpr float kOpenValue = 1e20f;

template <typename T>
bool IsShort(const ComplexValue<T>& z)
{
    return z.re == T(0) && z.im == T(0);
}

template <typename T>
bool IsOpen(const ComplexValue<T>& z)
{
    return z.re >= T(kOpenValue) && z.im >= T(kOpenValue);
}

// a becomes a and b in parallel; b is left open.
template <typename T>
void Parallel(ComplexValue<T>& a, ComplexValue<T>& b)
{
    if (IsShort(a) || IsShort(b)) {
        a = {};
    } else if (IsOpen(b)) {
        return;
    } else if (IsOpen(a)) {
        if (b.re < T(kOpenValue)) a.re = b.re;
        if (b.im < T(kOpenValue)) a.im = b.im;
    } else {
        const double ar = a.re, ai = a.im, br = b.re, bi = b.im;
        const double pr = ar * br - ai * bi;
        const double pi = ar * bi + ai * br;
        const double sr = ar + br;
        const double si = ai + bi;
        const double den = sr * sr + si * si;
        const double imNumerator = pi * sr - pr * si;
        if (den <= 0.0) {
            a.re = T(kOpenValue);
            a.im = imNumerator > 0.0 ? T(kOpenValue) : imNumerator < 0.0 ? -T(kOpenValue) : T(0);
        } else {
            a.re = static_cast<T>((pr * sr + pi * si) / den);
            a.im = static_cast<T>(imNumerator / den);
        }
    }
    b = {T(kOpenValue), T(kOpenValue)};
}

// The impedances of a triangle become those of the equivalent star.
template <typename T>
void DeltaToStar(ComplexValue<T>& a, ComplexValue<T>& b, ComplexValue<T>& c)
{
    const ComplexValue<double> za{a.re, a.im}, zb{b.re, b.im}, zc{c.re, c.im};
    auto product = [](ComplexValue<double> p, ComplexValue<double> q) {
        return ComplexValue<double>{p.re * q.re - p.im * q.im, p.re * q.im + p.im * q.re};
    };
    const ComplexValue<double> sum{za.re + zb.re + zc.re, za.im + zb.im + zc.im};
    auto overSum = [&sum](ComplexValue<double> p) {
        const double den = sum.re * sum.re + sum.im * sum.im;
        return ComplexValue<T>{static_cast<T>((p.re * sum.re + p.im * sum.im) / den),
                               static_cast<T>((p.im * sum.re - p.re * sum.im) / den)};
    };
    a = overSum(product(za, zb));
    b = overSum(product(zb, zc));
    c = overSum(product(za, zc));
}

}  // namespace impedance
