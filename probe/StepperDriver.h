#pragma once

#include <cstdint>
#include <vector>

// The arithmetic of the stage's stepper-motor driver as its bench panels address it: the step
// timing of an increment move, the words of its DACs, of its calibration coefficients and of its
// waveform table, each in the precision the driver's host software has always used.
namespace StepperDriver {

// Timer reload, prescaler mode and divider of an increment move's step period.
struct StepTiming {
    std::int32_t reload = 0;
    std::int32_t prescaler = 0;
    std::int32_t divider = 0;  // changes only in prescaler mode 2
};
// The timing of a step period in seconds (10 ns timer ticks).
void SetStepPeriod(float periodSeconds, StepTiming& timing);

// The increment of an increment move in 1/1000 um, doubled on stage type 2.
std::int32_t IncrementWord(float incrementUm, std::int32_t stageType);
// How many increments make the travel.
std::int32_t IncrementCount(float travelUm, float incrementUm);

// A DAC voltage as a word of the DAC command.
std::int32_t DacWord(float volts);
// A voltage as a word of the waveform table (its low 16 bits go out).
std::int32_t TableWord(float volts);
// Gain (or auxiliary coefficient) and offset as calibration words, and back.
std::int32_t GainWord(float gain);
std::int32_t OffsetWord(float volts);
float GainOfWord(std::int32_t word);
float OffsetOfWord(std::int32_t word);

enum class Waveform { Sine = 0, CorrectedSine = 1, Triangle = 2 };
// One period of the table, `points` words: amplitude peak to peak about the DAC reference's
// middle; the corrected sine is phase-modulated at four times the table's frequency, `depth`
// periods deep.
std::vector<std::int32_t> WaveformTable(Waveform shape, int points, float amplitude, float dacReference, float depth);

}  // namespace StepperDriver
