/*
 * Shared helpers for the engine tests: they build an initialised engine, move values between
 * double vectors and its float arrays, and generate curves, repeatable noise and a reference
 * Fourier transform.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "dataproc/DataEngine.h"

namespace enginetest {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCapacity = 4096;

// An engine with its arrays in place, as every command builds one.
struct ReadyEngine {
    explicit ReadyEngine(int capacity = kCapacity) : engine(capacity) { engine.Init(); }
    ~ReadyEngine() { engine.Release(); }
    CDataEngine engine;
};

// The caller must leave room for start + values.size() elements. Values are rounded to float, so
// exact comparisons need the same cast.
inline void Load(CWorkArray& array, const std::vector<double>& values, int start = 0)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        array[start + i] = static_cast<float>(values[i]);
}

// The end index is excluded, as in the engine's own ranges.
inline std::vector<float> Read(const CWorkArray& array, int start, int end)
{
    return std::vector<float>(array.data() + start, array.data() + end);
}

template <class F>
std::vector<double> Sample(int count, F&& f)
{
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = f(i);
    return values;
}

// Deterministic pseudo-random values in [-1, 1).
inline std::vector<double> Noise(int count, unsigned seed = 12345)
{
    std::vector<double> values(count);
    for (double& value : values) {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on each run with the
        // same seed.
        seed = seed * 1103515245u + 12345u;
        value = static_cast<double>((seed >> 8) & 0xFFFF) / 32768.0 - 1.0;
    }
    return values;
}

struct Complex {
    double re = 0.0;
    double im = 0.0;
};

// Direct discrete Fourier transform in double precision, e^(-2 pi i k n / N), unscaled.
inline std::vector<Complex> Dft(const std::vector<Complex>& input, int sign = -1)
{
    const std::size_t n = input.size();
    std::vector<Complex> output(n);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t j = 0; j < n; ++j) {
            // Reducing k x j modulo n keeps the angle within one turn without changing its sine or
            // cosine: for n = 8, 5 x 7 = 35 becomes 3.
            const double angle = sign * 2.0 * kPi * static_cast<double>((k * j) % n) / static_cast<double>(n);
            output[k].re += input[j].re * std::cos(angle) - input[j].im * std::sin(angle);
            output[k].im += input[j].re * std::sin(angle) + input[j].im * std::cos(angle);
        }
    }
    return output;
}

}  // namespace enginetest
