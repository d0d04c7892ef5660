#pragma once

#include "series/SeriesRules.h"
#include "setup/ParamGrid.h"

// Pulse and modulation timing rule kinds of the series sets.
namespace series::rule {

// Differential normal pulse: both widths and 10 ms fit the period (else each is a third of it);
// the sampling width lies within each width (else it is half that width).
template <class Set>
void DoublePulseTiming(Set& set)
{
    if (F(set.pulseWidth) + F(set.pulseWidth2) + 0.01 > F(set.pulsePeriod)) {
        const float third = static_cast<float>(F(set.pulsePeriod) / 3.0);
        set.pulseWidth = third;
        set.pulseWidth2 = third;
    }
    if (set.sampleWidth >= set.pulseWidth) {
        set.sampleWidth = static_cast<float>(F(set.pulseWidth) / 2.0);
    }
    if (set.sampleWidth >= set.pulseWidth2) {
        set.sampleWidth = static_cast<float>(F(set.pulseWidth2) / 2.0);
    }
}

// Triple pulse amperometry with an increment (a scanned third potential): the polarity from where
// the final potential lies against the third potential.
template <class Set>
void PolarityFromThirdPotential(Set& set)
{
    if (set.incrE != 0.0f) {
        set.initPolarity = set.finalE < set.levelE[2] ? 0.0f : 1.0f;
    }
}

// Triple pulse amperometry: the increment on the 1 mV grid, then the polarity.
template <class Set>
void TriplePulseIncrement(Set& set)
{
    set.incrE = param_grid::Tolerance(set.incrE, 0.001f);
    PolarityFromThirdPotential(set);
}

// Hydrodynamic modulation: the modulation amplitude (rpm) is at most the rotation rate.
template <class Set>
void ModulationWithinRotation(Set& set)
{
    if (set.rdeRate < set.amplitude) {
        set.amplitude = set.rdeRate;
    }
}

}  // namespace series::rule
