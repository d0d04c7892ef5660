/*
 * Supplies the numbers that make two panels out of one shared bench class. Each constructor hands
 * its constant table and dialog template to CStepperBench, which holds all the behaviour. The base
 * keeps a reference to the table, so the tables must outlive the panels, as these namespace-scope
 * constants do.
 */
#include "probe/StepperBenchPanels.h"

#include "res/StepperBenchTemplates.h"

namespace {

// The two motors, one column each. Their defaults are the nominal outputs at the set points:
// DAC7's output is twice its value, DAC8's equals it, DAC1 to DAC6 add DAC8's operating level.
const StepperBenchVariant kStepper{
    .motorVoltage = 8.5f,
    .dacReference = 5.0f,
    .dacDefaults = {2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 3.375f, 1.75f},
    .amplitude = {4.7f, 0.1f, 5.0f},
    .waveform = 0,
    .waveformMaximum = 2,
    .dacHighReading = {6.25f, 6.0f, 6.5f},
    .dacLowReading = {2.25f, 2.0f, 2.5f},
    .dacMidReading = {4.25f, 4.0f, 4.5f},
    .dac78HighReading = {7.5f, 3.7f, 7.7f},
    .dac78LowReading = {3.5f, 1.7f, 7.0f},
    .dac78OffsetReading = {7.5f, 1.7f, 7.8f},
    .phaseAmplitude = {4.25f, 4.0f, 4.5f},
    .dac78Points = {{{3.75f, 3.75f}, {1.75f, 1.75f}, {3.75f, 1.75f}, {3.375f, 1.75f}}},
    .dac78GainNumerator = {4.0f, 2.0f},
    .dac78OffsetReference = {7.5f, 1.75f},
    .dacPoints = {4.5f, 0.5f, 2.5f},
    .dacGainNumerator = 4.0f,
    .dacOffsetReference = 4.25f,
    .checksIncrement = false,
};

// Set points, numerators and references depend on each other and must change together. Here 2.85 -
// 0.15 gives the numerator 2.7, and 1.5 plus DAC8's 1.4 gives the reference 2.9. DAC7 counts
// double: 2 * (2.2 - 0.7) = 3.0 and 2 * 2.2 = 4.4.
const StepperBenchVariant kStepper2{
    .motorVoltage = 5.8f,
    .dacReference = 3.0f,
    .dacDefaults = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 2.2f, 1.4f},
    .amplitude = {2.8f, 0.1f, 3.0f},
    .waveform = 1,
    .waveformMaximum = 1,
    .dacHighReading = {4.25f, 4.0f, 4.3f},
    .dacLowReading = {1.55f, 1.2f, 1.7f},
    .dacMidReading = {2.9f, 2.6f, 3.0f},
    .dac78HighReading = {4.4f, 1.1f, 4.5f},
    .dac78LowReading = {1.4f, 1.1f, 4.5f},
    .dac78OffsetReading = {4.4f, 1.28f, 4.5f},
    .phaseAmplitude = {2.9f, 2.6f, 3.0f},
    .dac78Points = {{{2.2f, 4.4f}, {0.7f, 1.4f}, {2.2f, 1.4f}, {2.2f, 1.4f}}},
    .dac78GainNumerator = {3.0f, 3.0f},
    .dac78OffsetReference = {4.4f, 1.4f},
    .dacPoints = {2.85f, 0.15f, 1.5f},
    .dacGainNumerator = 2.7f,
    .dacOffsetReference = 2.9f,
    .checksIncrement = true,
};

}  // namespace

CStepper::CStepper() : CStepperBench(kStepper, StepperTemplate()) {}

CStepper2::CStepper2() : CStepperBench(kStepper2, Stepper2Template()) {}
