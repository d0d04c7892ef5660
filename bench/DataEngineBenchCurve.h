#pragma once

#include <cmath>

#include "dataproc/DataEngine.h"

namespace benchcurve {

constexpr int kRunPoints = 262144;        // the shortest data length
constexpr int kLongestPoints = 16777216;  // the longest data length

// A voltammogram-like curve: peaks every 2000 points on a sloping baseline with a little noise,
// X in 1 mV steps.
inline void FillPeakCurve(CDataEngine& engine, int count)
{
    unsigned seed = 1;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double noise = static_cast<double>((seed >> 8) & 0xFFFF) / 65536.0 - 0.5;
        const double u = (i % 2000 - 1000) / 60.0;
        engine.m_x[i] = static_cast<float>(i * 0.001);
        engine.m_y[i] = static_cast<float>(1e-6 * (1.0 + 1e-6 * i) + 1e-5 * std::exp(-0.5 * u * u) + 1e-8 * noise);
    }
    engine.m_interval = 0.001f;
}

}  // namespace benchcurve
