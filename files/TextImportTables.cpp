#include "files/TextImportTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace TextImportTables {
namespace {

using F = TitleFlag;
using P = ExperimentParams;
using S = LabelState;

constexpr std::array kCurrentTitles{
    TechniqueTitle{"Cyclic Voltammetry", 0, F::None},
    TechniqueTitle{"Linear Sweep Voltammetry", 1, F::None},
    TechniqueTitle{"Linear Sweep Stripping Voltammetry", 1, F::Stripping},
    TechniqueTitle{"Staircase Voltammetry", 2, F::None},
    TechniqueTitle{"Sampled Current Polarography", 2, F::Polarographic},
    TechniqueTitle{"Staircase Stripping Voltammetry", 2, F::Stripping},
    TechniqueTitle{"Tafel Plot", 3, F::None},
    TechniqueTitle{"Chronoamperometry", 4, F::None},
    TechniqueTitle{"Chronocoulometry", 5, F::None},
    TechniqueTitle{"Differential Pulse Voltammetry", 6, F::None},
    TechniqueTitle{"Differential Pulse Polarography", 6, F::Polarographic},
    TechniqueTitle{"Differential Pulse Stripping Voltammetry", 6, F::Stripping},
    TechniqueTitle{"Normal Pulse Voltammetry", 7, F::None},
    TechniqueTitle{"Normal Pulse Polarography", 7, F::Polarographic},
    TechniqueTitle{"Normal Pulse Stripping Voltammetry", 7, F::Stripping},
    TechniqueTitle{"Differential Normal Pulse Voltammetry", 22, F::None},
    TechniqueTitle{"Differential Normal Pulse Polarography", 22, F::Polarographic},
    TechniqueTitle{"Differential Normal Pulse Stripping Voltammetry", 22, F::Stripping},
    TechniqueTitle{"Square Wave Voltammetry", 8, F::None},
    TechniqueTitle{"Square Wave Stripping Voltammetry", 8, F::Stripping},
    TechniqueTitle{"A.C. Voltammetry", 9, F::None},
    TechniqueTitle{"A.C. Polarography", 9, F::Polarographic},
    TechniqueTitle{"A.C. Stripping Voltammetry", 9, F::Stripping},
    TechniqueTitle{"2nd Harmonic A.C. Voltammetry", 10, F::None},
    TechniqueTitle{"2nd Harmonic A.C. Polarography", 10, F::Polarographic},
    TechniqueTitle{"2nd Harmonic A.C. Stripping Voltammetry", 10, F::Stripping},
    TechniqueTitle{"Amperometric i-t Curve", 11, F::None},
    TechniqueTitle{"Bulk Electrolysis with Coulometry", 12, F::None},
    TechniqueTitle{"Hydrodynamic Modulation Voltammetry", 13, F::None},
    TechniqueTitle{"A.C. Impedance", 14, F::None},
    TechniqueTitle{"Impedance - Time", 17, F::None},
    TechniqueTitle{"Impedance - Potential", 28, F::None},
    TechniqueTitle{"Chronopotentiometry", 15, F::None},
    TechniqueTitle{"Galvanostatic Charge-Discharge", 43, F::None},
    TechniqueTitle{"Multi-Current Steps", 32, F::None},
    TechniqueTitle{"Chronopotentiometry with Current Ramp", 21, F::None},
    TechniqueTitle{"Potentiometric Stripping Analysis", 16, F::None},
    TechniqueTitle{"Sweep-Step Functions", 27, F::None},
    TechniqueTitle{"Multi-Potential Steps", 29, F::None},
    TechniqueTitle{"Special Step Functions", 31, F::None},
    TechniqueTitle{"Electrochemical Noise Measurement", 37, F::None},
    TechniqueTitle{"Open Circuit Potential - Time", 26, F::None},
    TechniqueTitle{"Differential Pulse Amperometry", 18, F::None},
    TechniqueTitle{"Double Differential Pulse Amperometry", 20, F::None},
    TechniqueTitle{"Triple Pulse Amperometry", 19, F::None},
    TechniqueTitle{"Integrated Pulse Amperometric Detection", 33, F::None},
    TechniqueTitle{"Surface Patterned Conditioning", 34, F::None},
    TechniqueTitle{"Probe Scan Curve", 25, F::None},
    TechniqueTitle{"Probe Approach Curve", 24, F::None},
    TechniqueTitle{"Scanning Electrochemical Microscope", 23, F::None},
    TechniqueTitle{"Quartz Crystal Microbalance", 30, F::None},
    TechniqueTitle{"Linear Variable Differential Transformer", 40, F::None},
    TechniqueTitle{"FT A.C. Voltammetry", 41, F::None},
    TechniqueTitle{"Z Probe Constant Current Control", 42, F::None},
    TechniqueTitle{"AC Amperometry", 44, F::None},
};

constexpr std::array kOldTitles{
    TechniqueTitle{"Cyclic Voltammetry", 0, F::None},
    TechniqueTitle{"Linear Sweep Voltammetry", 1, F::None},
    TechniqueTitle{"Linear Sweep Stripping Voltammetry", 1, F::Stripping},
    TechniqueTitle{"Rotating Disk Electrode", 1, F::None},
    TechniqueTitle{"LSV with Logarithm of Current", 3, F::None},
    TechniqueTitle{"Chronoamperometry", 4, F::None},
    TechniqueTitle{"Chronocoulometry", 5, F::None},
    TechniqueTitle{"Differential Pulse Voltammetry", 6, F::None},
    TechniqueTitle{"Differential Pulse Polarography", 6, F::Polarographic},
    TechniqueTitle{"Differential Pulse Stripping Voltammetry", 6, F::Stripping},
    TechniqueTitle{"Normal Pulse Voltammetry", 7, F::None},
    TechniqueTitle{"Normal Pulse Polarography", 7, F::Polarographic},
    TechniqueTitle{"Differential Normal Pulse Voltammetry", 22, F::None},
    TechniqueTitle{"Differential Normal Pulse Polarography", 22, F::Polarographic},
    TechniqueTitle{"Differential Normal Pulse Stripping Voltammetry", 22, F::Stripping},
    TechniqueTitle{"B Square Wave Voltammetry", 8, F::None},
    TechniqueTitle{"B Square Wave Polarography", 8, F::None},
    TechniqueTitle{"B Square Wave Stripping Voltammetry", 8, F::Stripping},
    TechniqueTitle{"O Square Wave Voltammetry", 8, F::OSquareWave},
    TechniqueTitle{"O Square Wave Stripping Voltammetry", 8, F::OSquareWaveStripping},
    TechniqueTitle{"A.C. Voltammetry", 9, F::None},
    TechniqueTitle{"A.C. Polarography", 9, F::Polarographic},
    TechniqueTitle{"Phase Selective A.C. Voltammetry", 9, F::None},
    TechniqueTitle{"Phase Selective A.C. Polarography", 9, F::Polarographic},
    TechniqueTitle{"Triangular Wave A.C. Voltammetry", 9, F::None},
    TechniqueTitle{"Triangular Wave A.C. Polarography", 9, F::Polarographic},
    TechniqueTitle{"Differential Triangular Wave A.C. Voltammetry", 9, F::None},
    TechniqueTitle{"Differential Triangular Wave A.C. Polarography", 9, F::Polarographic},
    TechniqueTitle{"Second Harmonic A.C. Voltammetry", 10, F::None},
    TechniqueTitle{"Second Harmonic A.C. Polarography", 10, F::Polarographic},
    TechniqueTitle{"Single Potential Time Base", 11, F::None},
    TechniqueTitle{"Hydrodynamic Modulation", 13, F::None},
    TechniqueTitle{"AC Impedance", 14, F::None},
    TechniqueTitle{"Differential Pulse Time Base", 18, F::None},
    TechniqueTitle{"Triple Pulse Time Base", 19, F::None},
    TechniqueTitle{"Integrated Pulse Amperometric Detection", 33, F::None},
};

bool IsStepped(const P& p) { return p.technique == 27 || p.technique == 29 || p.technique == 31; }
// Half the step index, kept inside the six sweep-step records.
std::size_t StepSlot(const S& s) { return static_cast<std::size_t>(std::clamp(s.stepIndex / 2, 0, 5)); }
int SegmentIndexOf(std::string_view line) { return std::clamp(IntAt(line, 10, 2).value_or(0) - 1, 0, 11); }

float& SweepInitE(S& s) { return s.params.technique == 27 ? s.params.stepInitE[StepSlot(s)] : s.params.initE; }
float& SweepFinalE(S& s) { return s.params.technique == 27 ? s.params.stepFinalE[StepSlot(s)] : s.params.finalE; }
float& SweepRate(S& s) { return s.params.technique == 27 ? s.params.stepRate[StepSlot(s)] : s.params.scanRate; }

#define SET(field) [](S& s, float v, std::string_view) { s.params.field = v; }
#define CONST(field, value) [](S& s, float, std::string_view) { s.params.field = value; }
#define SWEEP(target) [](S& s, float v, std::string_view) { target(s) = v; }

constexpr std::array kCurrentLabels{
    ParamLabel{"Segment =", 10, 1.0f,
               [](S& s, float v, std::string_view line) {
                   if (IsStepped(s.params)) s.stepIndex = SegmentIndexOf(line);
                   else s.params.segments = v;
               }},
    ParamLabel{"Init E", 13, 1.0f, SWEEP(SweepInitE)},
    ParamLabel{"Final E", 14, 1.0f, SWEEP(SweepFinalE)},
    ParamLabel{"Scan Rate", 18, 1.0f, SWEEP(SweepRate)},
    ParamLabel{"High E (V)", 13, 1.0f, SET(highE)},
    ParamLabel{"High E Limit", 19, 1.0f, SET(highE)},
    ParamLabel{"Low E (V)", 12, 1.0f, SET(lowE)},
    ParamLabel{"Low E Limit", 18, 1.0f, SET(lowE)},
    ParamLabel{"2nd E", 12, 1.0f,
               [](S& s, float v, std::string_view) {
                   s.params.levelE[1] = v;
                   s.params.dualChannelData = 1;
               }},
    ParamLabel{"Probe E On", 17, 1.0f, SET(probeEOnValue)},
    ParamLabel{"Probe E", 14, 1.0f, SET(probeE)},
    ParamLabel{"Subt. E On", 17, 1.0f, SET(substrateEOnValue)},
    ParamLabel{"Subt. E", 14, 1.0f, SET(substrateE)},
    ParamLabel{"Center E", 15, 1.0f, SET(centerE)},
    ParamLabel{"Precond E1", 17, 1.0f, SET(precondE[0])},
    ParamLabel{"Precond E2", 17, 1.0f, SET(precondE[1])},
    ParamLabel{"Precond E3", 17, 1.0f, SET(precondE[2])},
    ParamLabel{"Precond T1", 19, 1.0f, SET(precondT[0])},
    ParamLabel{"Precond T2", 19, 1.0f, SET(precondT[1])},
    ParamLabel{"Precond T3", 19, 1.0f, SET(precondT[2])},
    ParamLabel{"Clean E1", 15, 1.0f, SET(levelE[0])},
    ParamLabel{"Clean T1", 15, 1.0f, SET(levelT[0])},
    ParamLabel{"Clean E2", 15, 1.0f, SET(levelE[3])},
    ParamLabel{"Clean T2", 15, 1.0f, SET(levelT[3])},
    ParamLabel{"Pulse E1", 15, 1.0f, SET(levelE[1])},
    ParamLabel{"Pulse E2", 15, 1.0f, SET(levelE[2])},
    ParamLabel{"Pulse E3", 15, 1.0f, SET(levelE[3])},
    ParamLabel{"Pulse E4", 15, 1.0f, SET(levelE[4])},
    ParamLabel{"Pulse T1", 15, 1.0f, SET(levelT[1])},
    ParamLabel{"Pulse T2", 15, 1.0f, SET(levelT[2])},
    ParamLabel{"Pulse T3", 15, 1.0f, SET(levelT[3])},
    ParamLabel{"Pulse T4", 15, 1.0f, SET(levelT[4])},
    ParamLabel{"E1 (V)", 9, 1.0f, SET(levelE[0])},
    ParamLabel{"t1 (s)", 9, 1.0f, SET(levelT[0])},
    ParamLabel{"E2 (V)", 9, 1.0f, SET(levelE[1])},
    ParamLabel{"t2 (s)", 9, 1.0f, SET(levelT[1])},
    ParamLabel{"E3 (V)", 9, 1.0f, SET(levelE[2])},
    ParamLabel{"t3 (s)", 9, 1.0f, SET(levelT[2])},
    ParamLabel{"Init P/N = N", -1, 1.0f, CONST(initPolarity, 0.0f)},
    ParamLabel{"Init P/N = P", -1, 1.0f, CONST(initPolarity, 1.0f)},
    ParamLabel{"Incr E", 13, 1.0f, SET(incrE)},
    ParamLabel{"Step E", 13, 1.0f, [](S& s, float v, std::string_view) { s.params.levelE[StepSlot(s)] = v; }},
    ParamLabel{"Step Time", 16, 1.0f, [](S& s, float v, std::string_view) { s.params.levelT[StepSlot(s)] = v; }},
    ParamLabel{"Sweep Smpl Int", 21, 1.0f, SET(sampleIntervalUsed)},
    ParamLabel{"Step Smpl Int", 20, 1.0f, SET(runTime)},
    ParamLabel{"E4 (V)", 9, 1.0f, SET(levelE[3])},
    ParamLabel{"E5 (V)", 9, 1.0f, SET(levelE[4])},
    ParamLabel{"E6 (V)", 9, 1.0f, SET(levelE[5])},
    ParamLabel{"T1 (s)", 9, 1.0f, SET(levelT[0])},
    ParamLabel{"T2 (s)", 9, 1.0f, SET(levelT[1])},
    ParamLabel{"T3 (s)", 9, 1.0f, SET(levelT[2])},
    ParamLabel{"T4 (s)", 9, 1.0f, SET(levelT[3])},
    ParamLabel{"T5 (s)", 9, 1.0f, SET(levelT[4])},
    ParamLabel{"T6 (s)", 9, 1.0f, SET(levelT[5])},
    ParamLabel{"Smpl Width 1 (s)", 19, 1.0f, SET(stepRate[0])},
    ParamLabel{"Smpl Width 2 (s)", 19, 1.0f, SET(stepRate[1])},
    ParamLabel{"Smpl Width 3 (s)", 19, 1.0f, SET(stepRate[2])},
    ParamLabel{"Smpl Width 4 (s)", 19, 1.0f, SET(stepRate[3])},
    ParamLabel{"Smpl Width 5 (s)", 19, 1.0f, SET(stepRate[4])},
    ParamLabel{"Smpl Width 6 (s)", 19, 1.0f, SET(stepRate[5])},
    ParamLabel{"Cycle =", 8, 1.0f, SET(segments)},
    ParamLabel{"Step =", 7, 1.0f, SET(segments)},
    ParamLabel{"Sample Interval", 22, 1.0f, SET(sampleIntervalUsed)},
    ParamLabel{"Data Storage", 28, 1.0f, SET(sampleIntervalUsed)},
    ParamLabel{"RDE Rate", 17, 1.0f, SET(rdeRate)},
    ParamLabel{"Hold Time at Ef", 24, 1.0f, SET(holdTime)},
    ParamLabel{"Quiet Time", 19, 1.0f, SET(quietTime)},
    ParamLabel{"Sample Width", 21, 1.0f, SET(sampleWidth)},
    ParamLabel{"1st Pulse Width", 24, 1.0f, SET(pulseWidth)},
    ParamLabel{"2nd Pulse Width", 24, 1.0f, SET(pulseWidth2)},
    ParamLabel{"Pulse Width", 20, 1.0f, SET(pulseWidth)},
    ParamLabel{"Pulse Period", 21, 1.0f, SET(pulsePeriod)},
    ParamLabel{"Modul Amplitude", 24, 1.0f, SET(amplitude)},
    ParamLabel{"Amplitude", 16, 1.0f, SET(amplitude)},
    ParamLabel{"Modul Frequency", 23, 1.0f, SET(frequency)},
    ParamLabel{"High Frequency", 22, 1.0f, SET(highFreq)},
    ParamLabel{"Low Frequency", 21, 1.0f, SET(lowFreq)},
    ParamLabel{"Frequency", 17, 1.0f, SET(frequency)},
    ParamLabel{"Clean E", 14, 1.0f, SET(levelE[0])},
    ParamLabel{"Clean T", 16, 1.0f, SET(levelT[0])},
    ParamLabel{"Run Time", 17, 1.0f, SET(runTime)},
    ParamLabel{"Step Period", 20, 1.0f, SET(pulsePeriod)},
    ParamLabel{"Sample Period", 22, 1.0f, SET(pulsePeriod)},
    ParamLabel{"End Current Ratio", 24, 1.0f, SET(endCurrentRatio)},
    ParamLabel{"End Current Level", 24, 1.0f, SET(endCurrentLevel)},
    ParamLabel{"Preelectrolysis E", 24, 1.0f, SET(preelectrolysisE)},
    ParamLabel{"Preelectrolysis Time", 27, 1.0f, SET(holdTime)},
    ParamLabel{"Cathodic Current", 23, 1.0f, SET(current1)},
    ParamLabel{"Anodic Current", 21, 1.0f, SET(current2)},
    ParamLabel{"Current (A)", 14, 1.0f, SET(current1)},
    ParamLabel{"High E Hold Time (s) = ", 23, 1.0f,
               [](S& s, float v, std::string_view) { s.params.levelT[2] = s.params.highEHoldTime = v; }},
    ParamLabel{"Low E Hold Time (s) = ", 22, 1.0f,
               [](S& s, float v, std::string_view) { s.params.levelT[3] = s.params.lowEHoldTime = v; }},
    ParamLabel{"Cathodic Time (s) = ", 20, 1.0f, SET(levelT[0])},
    ParamLabel{"Anodic Time (s) = ", 18, 1.0f, SET(levelT[1])},
    ParamLabel{"Current Switching Polarity = Potential", -1, 1.0f, CONST(currentSwitchMode, 0)},
    ParamLabel{"Current Switching Polarity = Time", -1, 1.0f, CONST(currentSwitchMode, 1)},
    ParamLabel{"Deposition E", 19, 1.0f, SET(depositionE)},
    ParamLabel{"Deposition Time", 24, 1.0f, SET(depositionTime)},
    ParamLabel{"Meas Time", 18, 1.0f, SET(measTime)},
    ParamLabel{"Cycles (1-10Hz)", 18, 1.0f, SET(cycleCounts[0])},
    ParamLabel{"Cycles (.1-1Hz)", 18, 1.0f, SET(cycleCounts[1])},
    ParamLabel{"Cycles (.01-.1Hz)", 20, 1.0f, SET(cycleCounts[2])},
    ParamLabel{"Cycles (.001-.01Hz)", 22, 1.0f, SET(cycleCounts[3])},
    ParamLabel{"Cycles (.0001-.001Hz)", 24, 1.0f, SET(cycleCounts[4])},
    ParamLabel{"Cycles (.00001-.0001Hz)", 26, 1.0f, SET(reservedFloat3)},
    ParamLabel{"Sensitivity", 20, 1.0f, SET(sensitivity)},
    ParamLabel{"Sens 2", 15, 1.0f,
               [](S& s, float v, std::string_view) {
                   s.params.sensitivity2 = v;
                   s.params.dualChannelData = 1;
               }},
    ParamLabel{"QCM Init Freq", 21, 1.0f,
               [](S& s, float v, std::string_view) { s.params.scaleFactorB = s.params.scaleFactorA - v; }},
    ParamLabel{"Max Incr", 16, 1.0f, SET(maxIncr)},
    ParamLabel{"X Distance", 18, 1.0f, SET(xDistance)},
    ParamLabel{"Y Distance", 18, 1.0f, SET(yDistance)},
    ParamLabel{"Incr. Dist", 19, 1.0f, SET(incrDist)},
    ParamLabel{"Incr. Time", 17, 1.0f, SET(incrTime)},
    ParamLabel{"Scan Direction = X", -1, 1.0f, CONST(secmScanDir, 0)},
    ParamLabel{"Scan Direction = Y", -1, 1.0f, CONST(secmScanDir, 1)},
    ParamLabel{"Scan Direction = Z", -1, 1.0f, CONST(secmScanDir, 2)},
    ParamLabel{"Withdraw Dist", 21, 1.0f, SET(withdrawDist)},
    ParamLabel{"Long Move = X", -1, 1.0f, CONST(secmLongMove, 0)},
    ParamLabel{"Long Move = Y", -1, 1.0f, CONST(secmLongMove, 1)},
};

void Ignore(S&, float, std::string_view) {}

constexpr std::array kOldLabels{
    ParamLabel{"Init E", 14, 1000.0f, SWEEP(SweepInitE)},
    ParamLabel{"Final E", 15, 1000.0f, SWEEP(SweepFinalE)},
    ParamLabel{"V (V/sec)", 12, 1.0f, SWEEP(SweepRate)},
    ParamLabel{"V (mV/sec)", 13, 1000.0f, SWEEP(SweepRate)},
    ParamLabel{"V (uV/sec)", 13, 1000000.0f, SWEEP(SweepRate)},
    ParamLabel{"High E", 14, 1000.0f, SET(highE)},
    ParamLabel{"Low E", 13, 1000.0f, SET(lowE)},
    ParamLabel{"Number of Segments", 21, 1.0f,
               [](S& s, float, std::string_view line) {
                   s.params.segments = static_cast<float>(IntAt(line, 21, 10).value_or(0));
               }},
    ParamLabel{"Init P/N = N", -1, 1.0f, CONST(initPolarity, 0.0f)},
    ParamLabel{"Init P/N = P", -1, 1.0f, CONST(initPolarity, 1.0f)},
    ParamLabel{"Step E (mV)", 14, 1000.0f, SET(incrE)},
    ParamLabel{"Increment E (mV)", 19, 1000.0f, SET(incrE)},
    ParamLabel{"Number of Cycles", 19, 1.0f, SET(segments)},
    ParamLabel{"Number of Steps", 18, 1.0f, SET(segments)},
    ParamLabel{"Sample Interval (mV)", 23, 1000.0f, SET(sampleIntervalUsed)},
    ParamLabel{"Sample Interval (msec)", 25, 1000.0f, SET(sampleIntervalUsed)},
    ParamLabel{"RDE Rate", 17, 1.0f, SET(rdeRate)},
    ParamLabel{"Quiet Time", 19, 1.0f, SET(quietTime)},
    ParamLabel{"Sample Width", 22, 1000.0f, SET(sampleWidth)},
    ParamLabel{"Pulse Width", 21, 1000.0f, SET(pulseWidth)},
    ParamLabel{"Pulse Period", 22, 1000.0f, SET(pulsePeriod)},
    ParamLabel{"Dropping Time (msec)", 23, 1000.0f, SET(pulsePeriod)},
    ParamLabel{"A.C. Amplitude (mV)", 22, 1000.0f, SET(amplitude)},
    ParamLabel{"Pulse Amplitude (mV)", 23, 1000.0f, SET(amplitude)},
    ParamLabel{"S.W. Amplitude (mV)", 22, 1000.0f, SET(amplitude)},
    ParamLabel{"Modulation Amplitude", 29, 1.0f, SET(amplitude)},
    ParamLabel{"Phase Shift", 23, 1.0f, SET(phase)},
    ParamLabel{"Rotation Rate", 22, 1.0f,
               [](S& s, float v, std::string_view) {
                   s.params.rdeRate = v;
                   s.params.rdeDuringRun = 1;
               }},
    ParamLabel{"Sampling Time (sec)", 22, 1.0f, SET(runTime)},
    ParamLabel{"Deposit Time", 21, 1.0f, SET(depositionTime)},
    ParamLabel{"High Frequency", 22, 1.0f, SET(highFreq)},
    ParamLabel{"Low Frequency", 21, 1.0f, SET(lowFreq)},
    ParamLabel{"Frequency Coverage", -1, 1.0f, Ignore},
    ParamLabel{"Frequency", 17, 1.0f, SET(frequency)},
    ParamLabel{"Sensitivity", 20, 1.0f, SET(sensitivity)},
    ParamLabel{"UC R (ohm)", 13, 1.0f, SET(runStatusFloatB)},
    ParamLabel{"R (ohm)", 10, 1.0f, SET(runStatusFloatA)},
    ParamLabel{"Samples per Point", -1, 1.0f, Ignore},
};

std::size_t DataSetSlot(const S& s) { return static_cast<std::size_t>(std::clamp(s.dataSet - 1, 0, 2)); }

constexpr std::array kTriplePulseLabels{
    ParamLabel{"Init E", 14, 1000.0f, SET(initE)},
    ParamLabel{"Increment E", 19, 1000.0f, SET(incrE)},
    ParamLabel{"Data Set 1", -1, 1.0f, [](S& s, float, std::string_view) { s.dataSet = 1; }},
    ParamLabel{"Data Set 2", -1, 1.0f, [](S& s, float, std::string_view) { s.dataSet = 2; }},
    ParamLabel{"Data Set 3", -1, 1.0f, [](S& s, float, std::string_view) { s.dataSet = 3; }},
    ParamLabel{"E (mV)", 9, 1000.0f, [](S& s, float v, std::string_view) { s.params.levelE[DataSetSlot(s)] = v; }},
    ParamLabel{"Time (msec)", 14, 1000.0f,
               [](S& s, float v, std::string_view) { s.params.levelT[DataSetSlot(s)] = v; }},
};

constexpr std::array kHydrodynamicLabels{
    ParamLabel{"Modulation Frequency", 28, 1.0f, SET(frequency)},
};

constexpr std::array kSweepStepLabels{
    ParamLabel{"Segment =", 10, 1.0f,
               [](S& s, float, std::string_view line) { s.stepIndex = SegmentIndexOf(line); }},
};

#undef SET
#undef CONST
#undef SWEEP

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return text.substr(i);
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::span<const TechniqueTitle> CurrentTitles() { return kCurrentTitles; }
std::span<const TechniqueTitle> OldTitles() { return kOldTitles; }
std::span<const ParamLabel> CurrentLabels() { return kCurrentLabels; }
std::span<const ParamLabel> OldLabels() { return kOldLabels; }

std::span<const ParamLabel> OldTechniqueLabels(std::int32_t technique)
{
    switch (technique) {
    case 19: return kTriplePulseLabels;
    case 13: return kHydrodynamicLabels;
    case 27: return kSweepStepLabels;
    default: return {};
    }
}

const TechniqueTitle* FindTitle(std::span<const TechniqueTitle> titles, std::string_view line)
{
    for (const TechniqueTitle& title : titles)
        if (EqualNoCase(title.text, line)) return &title;
    return nullptr;
}

const ParamLabel* FindLabel(std::span<const ParamLabel> labels, std::string_view line)
{
    for (const ParamLabel& label : labels)
        if (line.find(label.text) != std::string_view::npos) return &label;
    return nullptr;
}

float LenientFloat(std::string_view text)
{
    text = SkipBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    // from_chars also reads "inf" and "nan", which no listing writes.
    if (start >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '.'))
        return 0.0f;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0.0f;
}

std::int32_t LenientInt(std::string_view text)
{
    text = SkipBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

std::optional<float> FloatAt(std::string_view line, int column, int width)
{
    if (column < 0 || static_cast<std::size_t>(column) > line.size()) return std::nullopt;
    return LenientFloat(line.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width)));
}

std::optional<std::int32_t> IntAt(std::string_view line, int column, int width)
{
    if (column < 0 || static_cast<std::size_t>(column) > line.size()) return std::nullopt;
    return LenientInt(line.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width)));
}

}  // namespace TextImportTables
