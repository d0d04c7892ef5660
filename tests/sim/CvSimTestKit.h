#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "platform/RecordingDrawContext.h"
#include "sim/CvSimEngine.h"

namespace cvsim {

inline constexpr double kF = 96485.3;
inline constexpr double kR = 8.31451;
inline constexpr double kT = 298.15;
inline constexpr double kArea = 0.0707;  // cm2
inline constexpr double kBulk = 1e-6;    // mol/cm3 (1 mM)
inline constexpr double kD = 1e-5;       // cm2/s

// An engine holding a mechanism given by its species letters and compact lines, 1 mM of the first
// species, D 1e-5 cm2/s for all, 25 C, 0.0707 cm2, no profiles, no delay, currents in amperes.
inline std::unique_ptr<CCvSimEngine> MakeEngine(const std::u16string& letters, const std::vector<std::u16string>& lines)
{
    auto engine = std::make_unique<CCvSimEngine>(g_maxPoints);
    engine->m_speciesCount = static_cast<int>(letters.size());
    for (std::size_t k = 0; k < letters.size(); ++k) {
        engine->m_speciesLetters[k + 1] = letters[k];
        engine->m_diff[k + 1] = kD;
    }
    engine->m_reactionCount = static_cast<int>(lines.size());
    for (std::size_t j = 0; j < lines.size(); ++j) {
        std::copy(lines[j].begin(), lines[j].end(), engine->m_lineSlots.begin() + static_cast<std::ptrdiff_t>(8 * j));
    }
    engine->m_conc[1] = 0.001;
    engine->m_tempC = 25.0;
    engine->m_area = kArea;
    engine->m_showProfiles = 0;
    engine->m_dimensionless = 0;
    engine->m_initE = 0.4f;
    engine->m_highE = 0.4f;
    engine->m_lowE = -0.4f;
    engine->m_initPolarity = 0.0f;
    engine->m_sweepSegments = 2.0f;
    engine->m_segments = 2.0f;
    engine->m_scanRate = 0.1f;
    engine->m_sampleInterval = 0.001f;
    return engine;
}

// The one-electron couple A + e = B at Eo 0 V.
inline std::unique_ptr<CCvSimEngine> Couple(double k0, double alpha = 0.5)
{
    auto engine = MakeEngine(u"AB", {u"A+e=B"});
    engine->m_k0[1] = k0;
    engine->m_e0[1] = 0.0;
    engine->m_alpha[1] = alpha;
    return engine;
}

inline int RunOn(CCvSimEngine& engine)
{
    plat::RecordingDrawContext dc(plat::DeviceCaps{g_plotWidth, g_plotHeight});
    return engine.Run(dc);
}

// A peak of the stored curve: the largest value (cathodic) or smallest (anodic) over points
// [from, to), with its potential.
struct Peak {
    double value = 0.0;
    double potential = 0.0;
    std::size_t index = 0;
};

inline Peak FindPeak(const CCvSimEngine& engine, std::size_t from, std::size_t to, bool cathodic)
{
    Peak peak;
    peak.value = cathodic ? -1e300 : 1e300;
    for (std::size_t k = from; k < to; ++k) {
        const double y = engine.m_y[k];
        if (cathodic ? y > peak.value : y < peak.value) {
            peak = {y, engine.m_x[k], k};
        }
    }
    return peak;
}

inline double Nernst()
{
    return kR * kT / kF;
}

}  // namespace cvsim
