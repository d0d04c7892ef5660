#pragma once

#include <concepts>
#include <cstdint>

// The record of the second group of series parameter sets (series Ko A, Ko B, Ko C, Ku, Ku C,
// Ku D, Za, Za B, Za C, Za D). The ten sets hold the same quantities under the same names; each
// declares its own subset, in its own order, with its own defaults, using these types so that a
// member's declaration says its unit:
//
//   switches     twoChannel, technique, modelNumber, srcInternalDummy, e2On, i2On, e2Scan,
//                e2OffsetScan, channelsSwapped, autoSens, auxInputOn, auxCurrentControlOn,
//                highResADC, completeCycles, finalEOn, ocpAsCenterE, externalTrigger,
//                currentSwitchMode, scalesDuringRun, cleanOpenCircuit[2], ecnMode, sensListMode
//   potentials   initE, finalE, highE, lowE, differentialE, e2Value, scanRate, incrE,
//                initPolarity, segments, sweepSegments, sampleInterval, sampleIntervalUsed,
//                quietTime, holdTime, runTime
//   pulses, A.C. pulseWidth, pulseWidth2, sampleWidth, pulsePeriod, amplitude, frequency, phase,
//                rdeRate, lowFreq, highFreq, impParamA, measTime, impMeasureMode, impBias,
//                impManualSens[9..11], impPointsIndex[4..10], pointsPerDecade[11],
//                cycleCounts[5..10], bandAverages[6]
//   sensitivity  sensIndex, sens2Index, sensitivity, sensitivity2
//   electrolysis endCurrentRatio, endCurrentMode, endCurrentLevel, currentLimit,
//                preelectrolysisE, depositionE, depositionTime, current1, current2
//   tables       levelE[6], levelT[6], stepInitE[6], stepFinalE[6], stepRate[6]
//   probe        probeE, substrateE, probeEOn, probeEOnValue, substrateEOnValue, pulseE, pulseT,
//                pulseE2, pulseT2, delayTime, xDistance, yDistance, incrDist, incrTime, maxIncr,
//                withdrawDist, currentTolerance, impedanceSetpoint, xTiltRatio, yTiltRatio,
//                secmMode, secmLongMove, secmScanDir, secmMotorMode, scanBothDirections,
//                approachBeforeImaging, approachSpeed, returnToOrigin, newPattern
//   sampling     samplingSimulation, samplingPoints, samplingGain[4], samplingChannel,
//                filterType1, filterType2, filterPoints1, filterPoints2, filterCutoff1,
//                filterCutoff2
//
// Words no routine reads keep a plain name of the class's own (spareWords1, spareFloats1, ...).
namespace series::second {

// Words.
using Flag = std::int32_t;        // 0 off, anything else on
using ComboIndex = std::int32_t;  // zero-based position in a dialog's list
using RadioIndex = std::int32_t;  // zero-based position in a dialog's radio group
using TechniqueId = std::int32_t;
using ModelCode = std::int32_t;

// Single-precision quantities.
using Volts = float;
using VoltsPerSecond = float;  // A/s for a current ramp
using Seconds = float;
using Hertz = float;
using Amperes = float;
using AmperesPerVolt = float;  // C/V for the charge ranges of channel 1
using Percent = float;
using Degrees = float;
using Rpm = float;
using Micrometres = float;
using Ohms = float;
using Ratio = float;
using Count = float;     // a count held as a float; a dialog shows its integer part
using Polarity = float;  // 0 negative, 1 positive, held as a float
using VoltsOrSeconds = float;  // a sample interval: V for sweeps, s for time-base techniques
using VoltsOrAmperes = float;  // a level: a potential, or a current in the current techniques

// The fields every set of the group has and the frame works on.
template <class Set>
concept FrameRecord = requires(Set& set) {
    requires std::same_as<decltype(set.technique), TechniqueId>;
    requires std::same_as<decltype(set.modelNumber), ModelCode>;
    requires std::same_as<decltype(set.sensIndex), ComboIndex>;
    requires std::same_as<decltype(set.sens2Index), ComboIndex>;
    requires std::same_as<decltype(set.sensitivity), AmperesPerVolt>;
    requires std::same_as<decltype(set.sensitivity2), AmperesPerVolt>;
    requires std::same_as<decltype(set.initE), Volts>;
    requires std::same_as<decltype(set.finalE), Volts>;
    requires std::same_as<decltype(set.highE), Volts>;
    requires std::same_as<decltype(set.lowE), Volts>;
    requires std::same_as<decltype(set.quietTime), Seconds>;
    requires std::same_as<decltype(set.initPolarity), Polarity>;
    set.NormalizeParameters();
};

// The seven sets with one- and two-channel dialogs.
template <class Set>
concept TwoChannelRecord = FrameRecord<Set> && requires(Set& set) {
    requires std::same_as<decltype(set.twoChannel), Flag>;
};

}  // namespace series::second
