#pragma once

#include <array>


// Where the two bench panels of the stepper-motor driver differ: the motor they serve and the
// defaults, ranges and set points that follow from it (the labels naming the set points stand in
// each panel's template).
struct StepperBenchVariant {
    struct Reading {
        float value;
        float minimum;
        float maximum;
    };
    float motorVoltage;
    float dacReference;
    std::array<float, 8> dacDefaults;
    Reading amplitude;
    int waveform;
    int waveformMaximum;
    Reading dacHighReading;     // 1550
    Reading dacLowReading;      // 1554
    Reading dacMidReading;      // 1553
    Reading dac78HighReading;   // 1540
    Reading dac78LowReading;    // 1542
    Reading dac78OffsetReading; // 1541
    Reading phaseAmplitude;     // Amp 1 and Amp 2
    // What the buttons 1543, 1537, 1544, 1547 set on DAC7 and DAC8.
    std::array<std::array<float, 2>, 4> dac78Points;
    std::array<float, 2> dac78GainNumerator;
    std::array<float, 2> dac78OffsetReference;
    // What 1548, 1549 and 1555 (and 1558 again) set on the chosen DAC of DAC1 to DAC6.
    std::array<float, 3> dacPoints;
    float dacGainNumerator;
    float dacOffsetReference;
    // Only a table with the driver's fixed increment may go out ("Improper adjusting factor.").
    bool checksIncrement;
};
