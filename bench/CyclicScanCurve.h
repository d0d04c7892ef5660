#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace benchcurve {

constexpr int kPlotPoints = 16'777'216;

struct ScanCurve {
    std::vector<float> x;
    std::vector<float> y;
};

// A cyclic voltammogram of eight sweeps between -0.2 and 0.6 V: x goes back and forth, the
// current is a smooth wave with a little deterministic noise, as a slow scan sampled fast gives.
inline ScanCurve CyclicScan(float noise)
{
    ScanCurve curve;
    curve.x.resize(kPlotPoints);
    curve.y.resize(kPlotPoints);
    constexpr int kSweep = kPlotPoints / 8;
    std::uint32_t seed = 12345;
    for (int i = 0; i < kPlotPoints; ++i) {
        const int along = i % kSweep;
        const bool back = (i / kSweep) % 2 == 1;
        const float fraction = static_cast<float>(back ? kSweep - along : along) / kSweep;
        const float e = -0.2f + 0.8f * fraction;
        seed = seed * 1664525u + 1013904223u;
        const float jitter = (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * noise;
        curve.x[i] = e;
        curve.y[i] = 1e-6f * (std::sin(e * 12.0f) + (back ? -0.3f : 0.3f)) + jitter * 1e-6f;
    }
    return curve;
}

}  // namespace benchcurve
