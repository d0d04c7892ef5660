/*
 * Draws the experiment parameters of the data as lines of label and value in the panel. The
 * technique number selects an ordered list of entries; an entry passes its gate, then its line is
 * either built by code in drawLine or looked up in the row table, whose own condition may still
 * drop it. Some techniques have no list and are written directly in the switch of
 * DrawParameterLines. Output goes through DrawPanelLine, which advances m_panelLine, so a dropped
 * line leaves no gap. A new line needs a Line value, a row or a case in drawLine, and a place in a
 * list.
 */
#include <array>
#include <vector>

#include "app/IzDoc.h"
#include "link/ModelCatalog.h"
#include "platform/Format.h"
#include "view/IzView.h"

// The parameter lines of the panel: one table row per line (label, value, number format and the
// line's own condition), and per technique the ordered list of lines with the conditions the
// list itself tests.
namespace {

using Params = ExperimentParams;

// Number is the short form of FormatNumber, which strips zeros and turns to exponents above 1000.
// Fixed4 keeps four decimals, so 0.5 prints as 0.5000. Fixed0 prints counts in full: 65536 stays
// 65536 where Number would give 6.554e+4.
enum class Fmt { Number, Fixed4, Fixed0 };

// A value names a printed line, not a stored field. Several lines read the same field under
// different labels, because techniques reuse the fields: RunTime, PointsPerSine and
// StepSampleInterval all read runTime, and Segment, Cycle and Step all read segments.
enum class Line {
    InitE, HighE, HighELimit, HighEHoldTime, LowEHoldTime, CathodicTime, AnodicTime, LowE, FinalEIfOn,
    LowELimit, FinalE, CenterE, OcE, ProbeE, ProbeEOn, SubstrateE, SubstrateEOn, StepE1, StepT1, StepE2,
    StepT2, StepE3, StepT3, TeOn, TeOff, TSonic, IncrE, ScanRate, CurrentScanRate, TotalDataPoints,
    PointsPerSine, Segment, StepSampleInterval, Cycle, Step, SampleIntervalV, SampleIntervalS, DataInterval,
    RdeRateIfOn, RdeRate, HoldTimeAtEf, QuietTime, SampleWidth, PulseWidth, FirstPulseWidth, SecondPulseWidth,
    PulsePeriod, Amplitude, ModulationAmplitude, Frequency, ModulationFrequency, Phase, CleanE, CleanT,
    CleanE1, CleanT1, CleanE2, CleanT2, PulseE1, PulseT1, PulseE2, PulseT2, PulseE3, PulseT3, PulseE4,
    PulseT4, RunTime, StepPeriod, SamplePeriod, EndCurrentRatio, PreelectrolysisE, PreelectrolysisT,
    Current, CathodicCurrent, AnodicCurrent, InitialCurrent, FinalCurrent, RuCorrection, CdCorrection,
    DepositionE, DepositionT, HighFrequency, LowFrequency, MeasTime, Cycles1To10Hz, Cycles01To1Hz,
    Cycles001To01Hz, Cycles0001To001Hz, Cycles00001To0001Hz, FixedSensitivity, MaxIncrement, XDistance,
    YDistance, IncrementDistance, IncrementTime, WithdrawDistance,
    // Lines whose text is built by code rather than by the table.
    InitPN, ImpedanceMode, Sensitivity, Sensitivity2, SecondE, QcmF0, EndCurrentCriterion, ScanDirection,
    LongMove,
};

struct Row {
    Line line;
    const char* label;
    // Picks the field for this label. The number in a label need not match the array index: Pulse
    // E1 reads levelE[1], but Pulse E3 reads levelE[4], because index 3 holds Clean E2.
    float (*value)(const Params&);
    Fmt format;
    // Null means that the row sets no condition. Otherwise it is tested wherever the line is used,
    // unlike a gate, which belongs to one entry of one list.
    bool (*when)(const Params&);
};

// clang-format off
const std::vector<Row> kRows = {
    {Line::InitE, "Init E (V) = ", [](const Params& p) { return p.initE; }, Fmt::Number, nullptr},
    {Line::HighE, "High E (V) = ", [](const Params& p) { return p.highE; }, Fmt::Number, nullptr},
    {Line::HighELimit, "High E Limit (V) = ", [](const Params& p) { return p.highE; }, Fmt::Number, nullptr},
    {Line::HighEHoldTime, "High E Hold Time (s) = ", [](const Params& p) { return p.levelT[2]; }, Fmt::Number, [](const Params& p) { return p.levelT[2] != 0.0f; }},
    {Line::LowEHoldTime, "Low E Hold Time (s) = ", [](const Params& p) { return p.levelT[3]; }, Fmt::Number, [](const Params& p) { return p.levelT[3] != 0.0f; }},
    {Line::CathodicTime, "Cathodic Time (s) = ", [](const Params& p) { return p.levelT[0]; }, Fmt::Number, [](const Params& p) { return p.currentSwitchMode != 0; }},
    {Line::AnodicTime, "Anodic Time (s) = ", [](const Params& p) { return p.levelT[1]; }, Fmt::Number, [](const Params& p) { return p.currentSwitchMode != 0; }},
    {Line::LowE, "Low E (V) = ", [](const Params& p) { return p.lowE; }, Fmt::Number, nullptr},
    {Line::FinalEIfOn, "Final E (V) = ", [](const Params& p) { return p.finalE; }, Fmt::Number, [](const Params& p) { return p.finalEOn != 0; }},
    {Line::LowELimit, "Low E Limit (V) = ", [](const Params& p) { return p.lowE; }, Fmt::Number, nullptr},
    {Line::FinalE, "Final E (V) = ", [](const Params& p) { return p.finalE; }, Fmt::Number, nullptr},
    {Line::CenterE, "Center E (V) = ", [](const Params& p) { return p.centerE; }, Fmt::Fixed4, [](const Params& p) { return p.initEMode != 0; }},
    {Line::OcE, "OC E (V) = ", [](const Params& p) { return p.centerE; }, Fmt::Fixed4, [](const Params& p) { return p.ecnMode != 0; }},
    {Line::ProbeE, "Probe E (V) = ", [](const Params& p) { return p.probeE; }, Fmt::Number, nullptr},
    {Line::ProbeEOn, "Probe E On (V) = ", [](const Params& p) { return p.probeEOnValue; }, Fmt::Number, nullptr},
    {Line::SubstrateE, "Subt. E (V) = ", [](const Params& p) { return p.substrateE; }, Fmt::Number, [](const Params& p) { return p.e2On != 0; }},
    {Line::SubstrateEOn, "Subt. E (V) = ", [](const Params& p) { return p.substrateEOnValue; }, Fmt::Number, [](const Params& p) { return p.e2On != 0; }},
    {Line::StepE1, "E1 (V) = ", [](const Params& p) { return p.levelE[0]; }, Fmt::Number, [](const Params& p) { return p.levelT[0] >= 0.0099f; }},
    {Line::StepT1, "t1 (s) = ", [](const Params& p) { return p.levelT[0]; }, Fmt::Number, [](const Params& p) { return p.levelT[0] >= 0.0099f; }},
    {Line::StepE2, "E2 (V) = ", [](const Params& p) { return p.levelE[1]; }, Fmt::Number, [](const Params& p) { return p.levelT[1] >= 0.0099f; }},
    {Line::StepT2, "t2 (s) = ", [](const Params& p) { return p.levelT[1]; }, Fmt::Number, [](const Params& p) { return p.levelT[1] >= 0.0099f; }},
    {Line::StepE3, "E3 (V) = ", [](const Params& p) { return p.levelE[2]; }, Fmt::Number, nullptr},
    {Line::StepT3, "t3 (s) = ", [](const Params& p) { return p.levelT[2]; }, Fmt::Number, nullptr},
    {Line::TeOn, "Te On (s) = ", [](const Params& p) { return p.levelT[0]; }, Fmt::Number, nullptr},
    {Line::TeOff, "Te Off (s) = ", [](const Params& p) { return p.levelT[1]; }, Fmt::Number, nullptr},
    {Line::TSonic, "T Sonic (s) = ", [](const Params& p) { return p.levelT[2]; }, Fmt::Number, nullptr},
    {Line::IncrE, "Incr E (V) = ", [](const Params& p) { return p.incrE; }, Fmt::Number, nullptr},
    {Line::ScanRate, "Scan Rate (V/s) = ", [](const Params& p) { return p.scanRate; }, Fmt::Number, nullptr},
    {Line::CurrentScanRate, "Scan Rate (A/s) = ", [](const Params& p) { return p.scanRate; }, Fmt::Number, nullptr},
    {Line::TotalDataPoints, "Total Data Points = ", [](const Params& p) { return p.totalPoints; }, Fmt::Fixed0, nullptr},
    {Line::PointsPerSine, "Data Points per Sine = ", [](const Params& p) { return p.runTime; }, Fmt::Fixed0, nullptr},
    {Line::Segment, "Segment = ", [](const Params& p) { return p.segments; }, Fmt::Number, nullptr},
    {Line::StepSampleInterval, "Smpl Interval (s) = ", [](const Params& p) { return p.runTime; }, Fmt::Number, nullptr},
    {Line::Cycle, "Cycle = ", [](const Params& p) { return p.segments; }, Fmt::Number, nullptr},
    {Line::Step, "Step = ", [](const Params& p) { return p.segments; }, Fmt::Number, nullptr},
    {Line::SampleIntervalV, "Smpl Interval (V) = ", [](const Params& p) { return p.sampleIntervalUsed; }, Fmt::Number, nullptr},
    {Line::SampleIntervalS, "Smpl Intvl (s) = ", [](const Params& p) { return p.sampleIntervalUsed; }, Fmt::Number, nullptr},
    {Line::DataInterval, "Data Interval (s) = ", [](const Params& p) { return p.sampleIntervalUsed; }, Fmt::Number, nullptr},
    {Line::RdeRateIfOn, "RDE Rate (rpm) = ", [](const Params& p) { return p.rdeRate; }, Fmt::Number, [](const Params& p) { return p.rdeDuringRun != 0 && p.rdeRate >= 10.0f; }},
    {Line::RdeRate, "RDE Rate (rpm) = ", [](const Params& p) { return p.rdeRate; }, Fmt::Number, nullptr},
    {Line::HoldTimeAtEf, "Hold Time at Ef (s) = ", [](const Params& p) { return p.holdTime; }, Fmt::Number, nullptr},
    {Line::QuietTime, "Quiet Time (s) = ", [](const Params& p) { return p.quietTime; }, Fmt::Number, nullptr},
    {Line::SampleWidth, "Sample Width (s) = ", [](const Params& p) { return p.sampleWidth; }, Fmt::Number, nullptr},
    {Line::PulseWidth, "Pulse Width (s) = ", [](const Params& p) { return p.pulseWidth; }, Fmt::Number, nullptr},
    {Line::FirstPulseWidth, "1st Pulse Width (s) = ", [](const Params& p) { return p.pulseWidth; }, Fmt::Number, nullptr},
    {Line::SecondPulseWidth, "2nd Pulse Width (s) = ", [](const Params& p) { return p.pulseWidth2; }, Fmt::Number, nullptr},
    {Line::PulsePeriod, "Pulse Period (s) = ", [](const Params& p) { return p.pulsePeriod; }, Fmt::Number, nullptr},
    {Line::Amplitude, "Amplitude (V) = ", [](const Params& p) { return p.amplitude; }, Fmt::Number, nullptr},
    {Line::ModulationAmplitude, "Modul Amp (rpm) = ", [](const Params& p) { return p.amplitude; }, Fmt::Number, nullptr},
    {Line::Frequency, "Frequency (Hz) = ", [](const Params& p) { return p.frequency; }, Fmt::Number, nullptr},
    {Line::ModulationFrequency, "Modul Freq (Hz) = ", [](const Params& p) { return p.frequency; }, Fmt::Number, nullptr},
    {Line::Phase, "Phase (Deg) = ", [](const Params& p) { return p.phase; }, Fmt::Number, nullptr},
    {Line::CleanE, "Clean E (V) = ", [](const Params& p) { return p.levelE[0]; }, Fmt::Number, nullptr},
    {Line::CleanT, "Clean T (s) = ", [](const Params& p) { return p.levelT[0]; }, Fmt::Number, nullptr},
    {Line::CleanE1, "Clean E1 (V) = ", [](const Params& p) { return p.levelE[0]; }, Fmt::Number, nullptr},
    {Line::CleanT1, "Clean T1 (s) = ", [](const Params& p) { return p.levelT[0]; }, Fmt::Number, nullptr},
    {Line::CleanE2, "Clean E2 (V) = ", [](const Params& p) { return p.levelE[3]; }, Fmt::Number, nullptr},
    {Line::CleanT2, "Clean T2 (s) = ", [](const Params& p) { return p.levelT[3]; }, Fmt::Number, nullptr},
    {Line::PulseE1, "Pulse E1 (V) = ", [](const Params& p) { return p.levelE[1]; }, Fmt::Number, nullptr},
    {Line::PulseT1, "Pulse T1 (s) = ", [](const Params& p) { return p.levelT[1]; }, Fmt::Number, nullptr},
    {Line::PulseE2, "Pulse E2 (V) = ", [](const Params& p) { return p.levelE[2]; }, Fmt::Number, nullptr},
    {Line::PulseT2, "Pulse T2 (s) = ", [](const Params& p) { return p.levelT[2]; }, Fmt::Number, nullptr},
    {Line::PulseE3, "Pulse E3 (V) = ", [](const Params& p) { return p.levelE[4]; }, Fmt::Number, nullptr},
    {Line::PulseT3, "Pulse T3 (s) = ", [](const Params& p) { return p.levelT[4]; }, Fmt::Number, nullptr},
    {Line::PulseE4, "Pulse E4 (V) = ", [](const Params& p) { return p.levelE[5]; }, Fmt::Number, nullptr},
    {Line::PulseT4, "Pulse T4 (s) = ", [](const Params& p) { return p.levelT[5]; }, Fmt::Number, nullptr},
    {Line::RunTime, "Run Time (s) = ", [](const Params& p) { return p.runTime; }, Fmt::Number, nullptr},
    {Line::StepPeriod, "Step Period (s) = ", [](const Params& p) { return p.pulsePeriod; }, Fmt::Number, nullptr},
    {Line::SamplePeriod, "Sample Period (s) = ", [](const Params& p) { return p.pulsePeriod; }, Fmt::Number, nullptr},
    {Line::EndCurrentRatio, "End i Ratio (%) = ", [](const Params& p) { return p.endCurrentRatio; }, Fmt::Number, nullptr},
    {Line::PreelectrolysisE, "Preelectrolysis E (V) = ", [](const Params& p) { return p.preelectrolysisE; }, Fmt::Number, [](const Params& p) { return p.holdTime >= 0.001f; }},
    {Line::PreelectrolysisT, "Preelectrolysis T (s) = ", [](const Params& p) { return p.holdTime; }, Fmt::Number, [](const Params& p) { return p.holdTime >= 0.001f; }},
    {Line::Current, "Current (A) = ", [](const Params& p) { return p.current1; }, Fmt::Number, nullptr},
    {Line::CathodicCurrent, "Cathodic i (A) = ", [](const Params& p) { return p.current1; }, Fmt::Number, nullptr},
    {Line::AnodicCurrent, "Anodic i (A) = ", [](const Params& p) { return p.current2; }, Fmt::Number, nullptr},
    {Line::InitialCurrent, "Initial i (A) = ", [](const Params& p) { return p.current1; }, Fmt::Number, nullptr},
    {Line::FinalCurrent, "Final i (A) = ", [](const Params& p) { return p.current2; }, Fmt::Number, nullptr},
    {Line::RuCorrection, "Ru Corr (ohm) = ", [](const Params& p) { return p.plotScaleA; }, Fmt::Number, [](const Params& p) { return p.plotScaleA != 0.0f; }},
    {Line::CdCorrection, "Cd Corr (F) = ", [](const Params& p) { return p.plotScaleB; }, Fmt::Number, [](const Params& p) { return p.plotScaleB != 0.0f; }},
    {Line::DepositionE, "Deposition E (V) = ", [](const Params& p) { return p.depositionE; }, Fmt::Number, [](const Params& p) { return p.strippingMode && p.depositionEOn && p.depositionTime >= 1e-6f; }},
    {Line::DepositionT, "Deposition T (s) = ", [](const Params& p) { return p.depositionTime; }, Fmt::Number, [](const Params& p) { return p.strippingMode && p.depositionTime >= 1e-6f; }},
    {Line::HighFrequency, "High Freq (Hz) = ", [](const Params& p) { return p.highFreq; }, Fmt::Number, nullptr},
    {Line::LowFrequency, "Low Freq (Hz) = ", [](const Params& p) { return p.lowFreq; }, Fmt::Number, nullptr},
    {Line::MeasTime, "Meas Time (sec) = ", [](const Params& p) { return p.measTime; }, Fmt::Number, [](const Params& p) { return p.highFreq > 10.0f; }},
    {Line::Cycles1To10Hz, "Cycles (1-10Hz) = ", [](const Params& p) { return p.cycleCounts[0]; }, Fmt::Number, [](const Params& p) { return p.lowFreq < 10.0f && p.highFreq > 1.0f; }},
    {Line::Cycles01To1Hz, "Cycles (.1-1Hz) = ", [](const Params& p) { return p.cycleCounts[1]; }, Fmt::Number, [](const Params& p) { return p.lowFreq < 1.0f && p.highFreq > 0.1f; }},
    {Line::Cycles001To01Hz, "Cycles (.01-.1Hz) = ", [](const Params& p) { return p.cycleCounts[2]; }, Fmt::Number, [](const Params& p) { return p.lowFreq < 0.1f && p.highFreq > 0.01f; }},
    {Line::Cycles0001To001Hz, "Cycles (.001-.01Hz) = ", [](const Params& p) { return p.cycleCounts[3]; }, Fmt::Number, [](const Params& p) { return p.lowFreq < 0.01f && p.highFreq > 0.001f; }},
    {Line::Cycles00001To0001Hz, "Cycles (.0001-.001Hz) = ", [](const Params& p) { return p.cycleCounts[4]; }, Fmt::Number, [](const Params& p) { return p.lowFreq < 0.001f; }},
    {Line::FixedSensitivity, "Sensitivity (A/V) = ", [](const Params& p) { return p.sensitivity; }, Fmt::Number, nullptr},
    {Line::MaxIncrement, "Max Incr (um) = ", [](const Params& p) { return p.maxIncr; }, Fmt::Number, nullptr},
    {Line::XDistance, "X Distance (um) = ", [](const Params& p) { return p.xDistance; }, Fmt::Number, nullptr},
    {Line::YDistance, "Y Distance (um) = ", [](const Params& p) { return p.yDistance; }, Fmt::Number, nullptr},
    {Line::IncrementDistance, "Incr. Dist. (um) = ", [](const Params& p) { return p.incrDist; }, Fmt::Number, nullptr},
    {Line::IncrementTime, "Incr. Time (s) = ", [](const Params& p) { return p.incrTime; }, Fmt::Number, nullptr},
    {Line::WithdrawDistance, "Withdraw Dist (um) = ", [](const Params& p) { return p.withdrawDist; }, Fmt::Number, nullptr},
};
// clang-format on

// Conditions that a technique's list tests before it calls a line.
enum class Gate { Always, SegmentsAboveOne, NotSeriesKu, PlotKindOne, SeriesKi, SecmModeThree, EcnNotOne, SensStar };

// One place in a technique's list. The order of the entries is the order on the panel.
struct Entry {
    Line line;
    // Entries written with just a line get this default, so gates appear in the lists only where a
    // condition applies.
    Gate gate = Gate::Always;
};

using L = Line;
// FinalEIfOn needs finalEOn, unlike the plain FinalE of other lists. The gate on Sensitivity drops
// the line when sensitivity is automatic and the scan rate is not above 0.0100001.
const std::vector<Entry> kCv = {{L::InitE}, {L::HighE}, {L::LowE}, {L::FinalEIfOn}, {L::InitPN}, {L::ScanRate}, {L::Segment}, {L::SampleIntervalV}, {L::RdeRateIfOn}, {L::QuietTime}, {L::Sensitivity, Gate::SensStar}, {L::SecondE}, {L::Sensitivity2}, {L::QcmF0}};
// CenterE appears only when initEMode is set. The two deposition lines need strippingMode and a
// time of at least 1e-6 s; the potential also needs depositionEOn, so the time can appear without
// it.
const std::vector<Entry> kLsv = {{L::InitE}, {L::FinalE}, {L::CenterE}, {L::ScanRate}, {L::SampleIntervalV}, {L::RdeRateIfOn}, {L::DepositionE}, {L::DepositionT}, {L::QuietTime}, {L::Sensitivity, Gate::SensStar}, {L::SecondE}, {L::Sensitivity2}, {L::QcmF0}};
// A single segment is not worth a line here: the gate asks for more than 1.1, so 1 is dropped and
// 2 is printed.
const std::vector<Entry> kScv = {{L::InitE}, {L::FinalE}, {L::IncrE}, {L::Segment, Gate::SegmentsAboveOne}, {L::SampleWidth}, {L::StepPeriod}, {L::RdeRateIfOn}, {L::DepositionE}, {L::DepositionT}, {L::QuietTime}, {L::Sensitivity}};
const std::vector<Entry> kTafel = {{L::InitE}, {L::FinalE}, {L::Segment}, {L::HoldTimeAtEf}, {L::ScanRate}, {L::RdeRateIfOn}, {L::QuietTime}};
const std::vector<Entry> kCa = {{L::InitE}, {L::HighE}, {L::LowE}, {L::InitPN}, {L::Step}, {L::PulseWidth}, {L::SampleIntervalS}, {L::RdeRateIfOn}, {L::QuietTime}, {L::Sensitivity}, {L::SecondE}, {L::Sensitivity2}, {L::QcmF0}};
// FixedSensitivity prints the stored number even when autoSens is set, where Sensitivity would
// print Auto Sens.
const std::vector<Entry> kCc = {{L::InitE}, {L::FinalE}, {L::Step}, {L::PulseWidth}, {L::SampleIntervalS}, {L::RdeRateIfOn}, {L::QuietTime}, {L::FixedSensitivity}};
// SampleWidth is left out for models of the Ku series, as it is in the other two pulse lists with
// this gate.
const std::vector<Entry> kDpv = {{L::InitE}, {L::FinalE}, {L::IncrE}, {L::Amplitude}, {L::PulseWidth}, {L::SampleWidth, Gate::NotSeriesKu}, {L::PulsePeriod}, {L::RdeRateIfOn}, {L::DepositionE}, {L::DepositionT}, {L::QuietTime}, {L::Sensitivity}, {L::SecondE}, {L::Sensitivity2}};
const std::vector<Entry> kNpv = {{L::InitE}, {L::FinalE}, {L::IncrE}, {L::PulseWidth}, {L::SampleWidth, Gate::NotSeriesKu}, {L::PulsePeriod}, {L::RdeRateIfOn}, {L::QuietTime}, {L::Sensitivity}};
const std::vector<Entry> kSwv = {{L::InitE}, {L::FinalE}, {L::IncrE}, {L::Amplitude}, {L::Frequency}, {L::RdeRateIfOn}, {L::DepositionE}, {L::DepositionT}, {L::QuietTime}, {L::Sensitivity}, {L::SecondE}, {L::Sensitivity2}};
// Shared by techniques 9 and 10. The phase line appears only when the data are plotted with
// plotKind 1.
const std::vector<Entry> kAcv = {{L::InitE}, {L::FinalE}, {L::IncrE}, {L::Amplitude}, {L::Frequency}, {L::Phase, Gate::PlotKindOne}, {L::SamplePeriod}, {L::RdeRateIfOn}, {L::DepositionE}, {L::DepositionT}, {L::QuietTime}, {L::Sensitivity}};
const std::vector<Entry> kIt = {{L::InitE}, {L::SampleIntervalS}, {L::RunTime}, {L::RdeRateIfOn}, {L::QuietTime}, {L::Sensitivity}, {L::SecondE}, {L::Sensitivity2}, {L::QcmF0}};
// The preelectrolysis time is stored in holdTime, and both preelectrolysis lines vanish when it is
// below 0.001 s.
const std::vector<Entry> kBe = {{L::InitE}, {L::EndCurrentRatio}, {L::DataInterval}, {L::PreelectrolysisE}, {L::PreelectrolysisT}};
// RdeRate is printed whatever its value, while RdeRateIfOn in other lists needs rdeDuringRun and
// at least 10 rpm. The modulation amplitude is the amplitude field, labelled in rpm.
const std::vector<Entry> kHmv = {{L::InitE}, {L::FinalE}, {L::IncrE}, {L::RdeRate}, {L::ModulationFrequency}, {L::ModulationAmplitude}, {L::Cycle}, {L::QuietTime}, {L::Sensitivity}};
// The cycle lines appear where the frequency range of the run reaches their decade. With lowFreq
// 0.05 and highFreq 100000, the lines for 1-10, .1-1 and .01-.1 Hz are printed, and the one for
// .001-.01 Hz is not, since it needs lowFreq below 0.01.
const std::vector<Entry> kImpKe = {{L::InitE}, {L::HighFrequency}, {L::LowFrequency}, {L::Amplitude}, {L::RdeRateIfOn}, {L::RuCorrection}, {L::CdCorrection}, {L::QuietTime}, {L::MeasTime}, {L::Cycles1To10Hz}, {L::Cycles01To1Hz}, {L::Cycles001To01Hz}, {L::Cycles0001To001Hz}, {L::Cycles00001To0001Hz}};
// Used for the models outside the Ke series. It adds the impedance mode and has neither the
// measuring time nor the 1-10 Hz cycles.
const std::vector<Entry> kImp = {{L::InitE}, {L::HighFrequency}, {L::LowFrequency}, {L::ImpedanceMode}, {L::Amplitude}, {L::RdeRateIfOn}, {L::RuCorrection}, {L::CdCorrection}, {L::QuietTime}, {L::Cycles01To1Hz}, {L::Cycles001To01Hz}, {L::Cycles0001To001Hz}, {L::Cycles00001To0001Hz}};
// The four times share levelT: indices 0 and 1 are the cathodic and anodic times, printed when
// currentSwitchMode is set, and 2 and 3 are the hold times at the limits, printed when not zero.
const std::vector<Entry> kCp = {{L::CathodicCurrent}, {L::AnodicCurrent}, {L::InitPN}, {L::DataInterval}, {L::HighELimit}, {L::HighEHoldTime}, {L::LowELimit}, {L::LowEHoldTime}, {L::CathodicTime}, {L::AnodicTime}, {L::Segment}, {L::RdeRateIfOn}, {L::QcmF0}};
// Differs from kCp only in naming the anodic current first.
const std::vector<Entry> kCpWa = {{L::AnodicCurrent}, {L::CathodicCurrent}, {L::InitPN}, {L::DataInterval}, {L::HighELimit}, {L::HighEHoldTime}, {L::LowELimit}, {L::LowEHoldTime}, {L::CathodicTime}, {L::AnodicTime}, {L::Segment}, {L::RdeRateIfOn}, {L::QcmF0}};
const std::vector<Entry> kPsa = {{L::DepositionE}, {L::DepositionT}, {L::FinalE}, {L::Current, Gate::SeriesKi}, {L::RdeRateIfOn}, {L::QuietTime}};
const std::vector<Entry> kImpt = {{L::InitE}, {L::Amplitude}, {L::Frequency}, {L::SampleIntervalS}, {L::RunTime}, {L::RdeRateIfOn}, {L::QuietTime}};
const std::vector<Entry> kDpa = {{L::CleanE}, {L::CleanT}, {L::PulseE1}, {L::PulseT1}, {L::PulseE2}, {L::PulseT2}, {L::RunTime}, {L::InitE}, {L::QuietTime}, {L::Sensitivity}, {L::SecondE}, {L::Sensitivity2}};
// The first two steps are dropped, potential and time together, when their time is below 0.0099 s.
// The third is printed without such a test.
const std::vector<Entry> kTpa = {{L::StepE1}, {L::StepT1}, {L::StepE2}, {L::StepT2}, {L::StepE3}, {L::StepT3}, {L::IncrE}, {L::InitE}, {L::FinalE}, {L::RunTime}, {L::QuietTime}, {L::Sensitivity}, {L::SecondE}, {L::Sensitivity2}};
// The lines follow the level indices 0 to 5 in order, which is why the second cleaning step comes
// between the two pairs of pulses.
const std::vector<Entry> kDdpa = {{L::CleanE1}, {L::CleanT1}, {L::PulseE1}, {L::PulseT1}, {L::PulseE2}, {L::PulseT2}, {L::CleanE2}, {L::CleanT2}, {L::PulseE3}, {L::PulseT3}, {L::PulseE4}, {L::PulseT4}, {L::RunTime}, {L::InitE}, {L::QuietTime}, {L::Sensitivity}};
// The scan rate is the same field as in the potential scans, but is labelled in A/s here. The two
// currents are current1 and current2, which kCp prints as cathodic and anodic.
const std::vector<Entry> kCpcr = {{L::InitialCurrent}, {L::FinalCurrent}, {L::CurrentScanRate}, {L::DataInterval}, {L::HighELimit}, {L::LowELimit}, {L::RdeRateIfOn}};
const std::vector<Entry> kDnpv = {{L::InitE}, {L::FinalE}, {L::IncrE}, {L::Amplitude}, {L::FirstPulseWidth}, {L::SecondPulseWidth}, {L::SampleWidth, Gate::NotSeriesKu}, {L::PulsePeriod}, {L::RdeRateIfOn}, {L::DepositionE}, {L::DepositionT}, {L::QuietTime}, {L::Sensitivity}, {L::SecondE}, {L::Sensitivity2}};
// Frequency and amplitude close the list only in SECM mode 3, which the gate reads from m_params
// and not from the data header.
const std::vector<Entry> kSecm = {{L::ProbeE}, {L::SubstrateE}, {L::Sensitivity}, {L::XDistance}, {L::YDistance}, {L::IncrementDistance}, {L::IncrementTime}, {L::LongMove}, {L::EndCurrentCriterion}, {L::MaxIncrement}, {L::QuietTime}, {L::Frequency, Gate::SecmModeThree}, {L::Amplitude, Gate::SecmModeThree}};
const std::vector<Entry> kPac = {{L::ProbeE}, {L::SubstrateE}, {L::Sensitivity}, {L::EndCurrentCriterion}, {L::MaxIncrement}, {L::WithdrawDistance}, {L::QuietTime}};
const std::vector<Entry> kPsc = {{L::ProbeE}, {L::SubstrateE}, {L::Sensitivity}, {L::XDistance}, {L::IncrementDistance}, {L::IncrementTime}, {L::ScanDirection}, {L::QuietTime}, {L::Frequency, Gate::SecmModeThree}, {L::Amplitude, Gate::SecmModeThree}};
const std::vector<Entry> kOcpt = {{L::SampleIntervalS}, {L::RunTime}, {L::QcmF0}};
const std::vector<Entry> kImpe = {{L::InitE}, {L::FinalE}, {L::IncrE}, {L::Frequency}, {L::Amplitude}, {L::QuietTime}};
const std::vector<Entry> kSpc = {{L::ProbeE}, {L::ProbeEOn}, {L::SubstrateE}, {L::SubstrateEOn}, {L::Sensitivity}, {L::XDistance}, {L::YDistance}, {L::IncrementDistance}, {L::IncrementTime}, {L::LongMove}, {L::EndCurrentCriterion}, {L::MaxIncrement}, {L::WithdrawDistance}, {L::QuietTime}};
// The three times are levelT[0] to levelT[2], and Cycle reads segments.
const std::vector<Entry> kSonic = {{L::Current}, {L::TeOn}, {L::TeOff}, {L::TSonic}, {L::Cycle}};
// ecnMode decides both ends of the list: 0 prints the sensitivity without OC E, 1 prints OC E
// without the sensitivity, and 2 prints both. OC E is read from centerE.
const std::vector<Entry> kEcn = {{L::OcE}, {L::SampleIntervalS}, {L::RunTime}, {L::Sensitivity, Gate::EcnNotOne}};
const std::vector<Entry> kSmpl = {{L::SampleIntervalV}, {L::Frequency}, {L::Phase}, {L::Sensitivity}};
// The two counts use Fixed0, so that large ones are not shortened to an exponent. Points per sine
// is stored in runTime.
const std::vector<Entry> kFtacv = {{L::InitE}, {L::FinalE}, {L::Frequency}, {L::Amplitude}, {L::TotalDataPoints}, {L::PointsPerSine}, {L::Segment}, {L::RdeRateIfOn}, {L::DepositionE}, {L::DepositionT}, {L::QuietTime}, {L::Sensitivity}};
const std::vector<Entry> kZccc = {{L::ProbeE}, {L::SubstrateE}, {L::QuietTime}, {L::SampleIntervalV}, {L::QuietTime}, {L::Current}, {L::MaxIncrement}, {L::Sensitivity}};
const std::vector<Entry> kActb = {{L::InitE}, {L::SampleIntervalV}, {L::Frequency}, {L::Amplitude}, {L::RunTime}, {L::QuietTime}, {L::Sensitivity}};
// For technique numbers without a list, so that the loop in DrawParameterLines has nothing to
// draw.
const std::vector<Entry> kNone = {};

// Returns a reference to one of the lists above, which live as long as the program, so nothing is
// copied per paint. Techniques 27, 29, 31, 32, 33 and 39 are drawn by the switch in
// DrawParameterLines and do not get here.
const std::vector<Entry>& EntriesOf(int technique, std::int32_t model)
{
    switch (technique) {
    case 0: return kCv;
    case 1: return kLsv;
    case 2: return kScv;
    case 3: return kTafel;
    case 4: return kCa;
    case 5: return kCc;
    case 6: return kDpv;
    case 7: return kNpv;
    case 8: return kSwv;
    case 9:
    case 10: return kAcv;
    case 11: return kIt;
    case 12: return kBe;
    case 13: return kHmv;
    // The one technique whose list depends on the instrument model as well.
    case 14: return ModelCatalog::SeriesOf(model) == "Ke" ? kImpKe : kImp;
    case 15: return kCp;
    case 43: return kCpWa;
    case 16: return kPsa;
    case 17: return kImpt;
    case 18: return kDpa;
    case 19: return kTpa;
    case 20: return kDdpa;
    case 21: return kCpcr;
    case 22: return kDnpv;
    case 23: return kSecm;
    case 24: return kPac;
    case 25: return kPsc;
    case 26:
    case 30: return kOcpt;
    case 28: return kImpe;
    case 34: return kSpc;
    case 36: return kSonic;
    case 37: return kEcn;
    case 38: return kSmpl;
    case 41: return kFtacv;
    case 42: return kZccc;
    case 44: return kActb;
    default: return kNone;
    }
}

// Searches the table from the top and returns the first match. The lines built by code have no row
// and give null.
const Row* RowOf(Line line)
{
    for (const Row& row : kRows) {
        if (row.line == line) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// Reads the values from m_dataParams and a few switches from m_params. Expects DrawParameterPanel
// to have set the font, the mapping and m_lineHeight, and continues at the m_panelLine that the
// header lines left.
void CIzView::DrawParameterLines(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    const Params& p = doc.m_dataParams;
    // The series decides the QCM line and two of the gates, besides the choice of list in
    // EntriesOf.
    const std::string_view series = ModelCatalog::SeriesOf(doc.m_modelNumber);

    // Writes the label followed by a formatted value.
    const auto write = [this, &dc](const std::string& label, const std::string& value) {
        // Fixed texts are passed as a label with an empty value, so they too pass through
        // m_lineText and move the panel down by one line.
        m_lineText = label + value;
        DrawPanelLine(dc);
    };
    // Copies the text, because FormatNumber returns a reference to m_numberText, which the next
    // number overwrites.
    const auto number = [this](float value) { return std::string(FormatNumber(value)); };

    const auto drawLine = [&](Line line) {
        switch (line) {
        case Line::InitPN:
            write("Init P/N = ", p.initPolarity != 0.0f ? "P" : "N");
            return;
        case Line::ImpedanceMode:
            write(p.impMeasureMode != 0 ? "Imp FT" : "Imp SF", "");
            return;
        case Line::Sensitivity:
            if (p.autoSens) {
                write("Auto Sens", "");
            } else {
                write("Sensitivity (A/V) = ", number(p.sensitivity));
            }
            return;
        case Line::Sensitivity2:
            // Needs two-channel data, and follows the same rule as the gate on the first
            // sensitivity: with automatic sensitivity, a scan rate below 0.0100001 drops the line.
            if (p.dualChannelData && !(p.scanRate < 0.0100001f && p.autoSens)) {
                write("Sens 2 (A/V) = ", number(p.sensitivity2));
            }
            return;
        case Line::SecondE:
            // Nothing is printed when the second potential is scanned along, since it then has no
            // single value.
            if (!p.dualChannelData || p.e2Scan) {
                return;
            }
            if (p.e2OffsetScan) {
                write("E2 Diff Scan E (V) = ", number(p.differentialE));
            } else {
                // In techniques 18 and 19 levelE[1] is already a pulse or step potential of the
                // first channel, so the second potential is read from another field.
                const bool substrate = p.technique == 18 || p.technique == 19;
                write("2nd E (V) = ", number(substrate ? p.substrateEOnValue : p.levelE[1]));
            }
            return;
        case Line::QcmF0:
            if (series == "Ka" && p.qcmOn) {
                // The frequency is formatted into the label to keep its whole digits: FormatNumber
                // would turn 7995000 into 7.995e+6.
                write(plat::Format("QCM f0 (Hz) = %.0f", static_cast<double>(p.scaleFactorA - p.scaleFactorB)), "");
            }
            return;
        case Line::EndCurrentCriterion:
            // The mode chooses between a ratio in percent and a current level. With other modes no
            // line is drawn.
            if (p.endCurrentMode == 0) {
                write("End i Ratio (%) = ", number(p.endCurrentRatio));
            } else if (p.endCurrentMode == 1) {
                write("End i Level (A) = ", number(p.endCurrentLevel));
            }
            return;
        case Line::ScanDirection:
            // The range test protects the index into the three names, so a value outside 0 to 2
            // draws nothing.
            if (p.secmScanDir >= 0 && p.secmScanDir <= 2) {
                static constexpr std::array<const char*, 3> kDirections = {"X", "Y", "Z"};
                write("Scan Direction = ", kDirections[static_cast<std::size_t>(p.secmScanDir)]);
            }
            return;
        case Line::LongMove:
            // Taken from m_params, unlike the distances printed around it, which come from the
            // data header.
            write(doc.m_params.secmLongMove != 0 ? "Long Move = Y" : "Long Move = X", "");
            return;
        default:
            break;
        }
        const Row* row = RowOf(line);
        // A line with neither a case above nor a row in the table is dropped here without a
        // message, so a forgotten row shows up only as a missing line.
        if (row == nullptr || (row->when != nullptr && !row->when(p))) {
            return;
        }
        const float value = row->value(p);
        switch (row->format) {
        case Fmt::Number: write(row->label, number(value)); break;
        case Fmt::Fixed4: write(row->label, FormatFixed(value, 4)); break;
        case Fmt::Fixed0: write(row->label, FormatFixed(value, 0)); break;
        }
    };
    // Tests the condition of the list entry. The condition of the row comes later in drawLine, and
    // both must hold for a table line to be printed.
    const auto gateOpen = [&](Gate gate) {
        switch (gate) {
        case Gate::Always: return true;
        // Segments is stored as a float, so the limit lies between 1 and 2 rather than on a whole
        // number.
        case Gate::SegmentsAboveOne: return p.segments > 1.1f;
        case Gate::NotSeriesKu: return series != "Ku";
        case Gate::PlotKindOne: return p.plotKind == 1;
        case Gate::SeriesKi: return series == "Ki";
        case Gate::SecmModeThree: return doc.m_params.secmMode == 3;
        case Gate::EcnNotOne: return p.ecnMode != 1;
        // Tells when the sensitivity is worth printing: at scan rate 0.005 with autoSens set the
        // line is dropped, while at 0.1, or with a fixed sensitivity, it is kept.
        case Gate::SensStar: return p.scanRate > 0.0100001f || p.autoSens == 0;
        }
        return true;
    };
    // Writes potential or current and time for up to six levels. The label must hold one %d, which
    // receives the level number counted from 1.
    const auto levelLines = [&](const char* levelLabel, bool sampleWidths) {
        for (int k = 0; k < 6; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // An unused level is skipped but keeps its number: if the second has no time, the
            // panel goes from E1 and T1 to E3 and T3. The skip also drops the sample width of that
            // level.
            if (p.levelT[i] <= 0.0f) {
                continue;
            }
            write(plat::Format(levelLabel, k + 1), number(p.levelE[i]));
            write(plat::Format("T%d (s) = ", k + 1), number(p.levelT[i]));
            // With k counted from 0, odd k are levels 2, 4 and 6, so a sample width follows the
            // second level of each pair. It is read from stepRate at the index of that level.
            if (sampleWidths && k % 2 == 1) {
                write(plat::Format("Smpl Width %d (s) = ", k + 1), number(p.stepRate[i]));
            }
        }
    };

    switch (p.technique) {
    case 27: {
        // Here plotKind tells which part of the run is plotted: 0 to 11 are single segments, and
        // 12 to 14 are groups of segments.
        const int kind = p.plotKind;
        if (kind >= 0 && kind <= 11) {
            // Sweeps and steps alternate, so two kinds share one index. Kind 4 is the sweep with
            // index 2 and kind 5 the step with index 2; they are printed as segments 5 and 6.
            const auto k = static_cast<std::size_t>(kind / 2);
            if (kind % 2 == 0) {
                write("Init E (V) = ", number(p.stepInitE[k]));
                write("Final E (V) = ", number(p.stepFinalE[k]));
                write("Scan Rate (V/s) = ", number(p.stepRate[k]));
                drawLine(Line::SampleIntervalV);
            } else {
                write("Step E (V) = ", number(p.levelE[k]));
                write("Step Time (s) = ", number(p.levelT[k]));
                // The sampling interval of a step is stored in runTime, while that of a sweep is
                // in sampleIntervalUsed.
                drawLine(Line::StepSampleInterval);
            }
        }
        drawLine(Line::RdeRateIfOn);
        drawLine(Line::QuietTime);
        drawLine(Line::Sensitivity);
        // The group names replace the segment number, which for a single segment is the kind plus
        // one.
        if (kind == 12) {
            write("All Sweep Segments", "");
        } else if (kind == 13) {
            write("All Step Segments", "");
        } else if (kind == 14) {
            write("All Segments", "");
        } else {
            write("Segment = ", number(static_cast<float>(kind + 1)));
        }
        break;
    }
    case 29:
    case 33:
        levelLines("E%d (V) = ", false);
        drawLine(Line::Cycle);
        // Technique 33 shares these lines except for the sampling interval.
        if (p.technique == 29) {
            drawLine(Line::SampleIntervalS);
        }
        drawLine(Line::RdeRateIfOn);
        drawLine(Line::QuietTime);
        drawLine(Line::Sensitivity);
        break;
    case 31:
        // The only call that asks for sample widths.
        levelLines("E%d (V) = ", true);
        drawLine(Line::Cycle);
        drawLine(Line::RdeRateIfOn);
        drawLine(Line::QuietTime);
        drawLine(Line::Sensitivity);
        break;
    case 32:
        levelLines("i%d (V) = ", false);
        drawLine(Line::Cycle);
        drawLine(Line::HighELimit);
        drawLine(Line::LowELimit);
        drawLine(Line::SampleIntervalS);
        drawLine(Line::RdeRateIfOn);
        break;
    case 39: {
        // Writes the settings of one electrode: index 0 of the step arrays is the substrate and
        // index 1 the probe. Mode 0 is a sweep and mode 1 a step; with another mode the electrode
        // is left out.
        const auto block = [&](int mode, bool probe) {
            const std::size_t k = probe ? 1 : 0;
            if (mode != 0 && mode != 1) {
                return;
            }
            if (mode == 0) {
                if (probe) {
                    write(" ", "");
                }
                write(probe ? "Probe Sweep:" : "Substrate Sweep:", "");
            } else {
                write(probe ? "Probe Step:" : "Substrate Step:", "");
            }
            write("Init E (V) = ", number(p.stepInitE[k]));
            write("Final E (V) = ", number(p.stepFinalE[k]));
            if (mode == 0) {
                write("Scan Rate (V/s) = ", number(p.stepRate[k]));
                // The probe has no fields of its own for these values, so they sit in fields that
                // other techniques use differently: its sweep interval in sampleWidth, its segment
                // count in cycleCounts[1] and its quiet time in runTime.
                write("Smpl Interval = ", number(probe ? p.sampleWidth : p.sampleInterval));
            } else {
                write("Pulse Width (s) = ", number(probe ? p.pulseWidth2 : p.pulseWidth));
                // For a step levelT holds the sampling interval and not a duration; the duration
                // is the pulse width above.
                write("Smpl Interval = ", number(p.levelT[k]));
            }
            write("Segment = ", number(probe ? p.cycleCounts[1] : p.segments));
            write("Quiet Time (s) = ", number(probe ? p.runTime : p.quietTime));
            // The index counts decades, so index 5 prints as 1e-6.
            write(plat::Format("Sensitivity (A/V) = 1e-%d", (probe ? p.sens2Index : p.sensIndex) + 1), "");
        };
        // The two modes come from m_params, and these fields serve another purpose elsewhere: in
        // the data header secmScanDir selects the X, Y or Z of the scan direction line.
        block(doc.m_params.secmScanDir, false);
        block(doc.m_params.plotData2, true);
        break;
    }
    default:
        // The gate is tested before drawLine, so a closed gate hides a line whatever its row says.
        for (const Entry& entry : EntriesOf(p.technique, doc.m_modelNumber)) {
            if (gateOpen(entry.gate)) {
                drawLine(entry.line);
            }
        }
        break;
    }

    // Applies after every technique. A compensated resistance of 1 ohm or less draws neither line,
    // because the uncompensated one is nested inside and also needs m_irCompMode.
    if (p.runStatusFloatA > 1.0f) {
        write("Comp R (ohm) = ", number(p.runStatusFloatA));
        if (doc.m_irCompMode != 0) {
            write("UC R (ohm) = ", number(p.runStatusFloatB));
        }
    }
    // Leaves half a line free, so that whatever is written next in the panel stands apart from the
    // parameters.
    m_panelLine += 0.5f;
}
