// The parameter section of a listing: one row of line kinds per technique over one line writer.
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "app/TechniqueIds.h"
#include "files/ListData.h"
#include "link/ModelCatalog.h"
#include "platform/Format.h"

namespace {

using P = ExperimentParams;

// What one entry of a technique's row writes: a labelled value, a whole-text line, or a rule
// made of several lines.
enum class L : std::uint8_t {
    // Labelled values (kValueLines).
    InitE, HighE, HighELimit, LowE, LowELimit, FinalE, FinalEIfOn, IncrE, ScanRate, ScanRateAmps, Segment,
    // Several kinds share one parameter under different labels: Segment, Cycle and Step all read
    // segments, and SampleIntervalV, SampleIntervalS and DataStorageInterval all read
    // sampleIntervalUsed. The row picks the kind whose wording and unit suit the technique.
    SegmentIfSeveral, Cycle, Step, SampleIntervalV, SampleIntervalS, DataStorageInterval, CenterE, OpenCircuitE,
    HoldTimeAtEf, QuietTime, SampleWidth, SampleWidthNotKu, PulseWidth, FirstPulseWidth, SecondPulseWidth,
    PulsePeriod, StepPeriod, SamplePeriod, RunTime, Amplitude, ModulAmplitude, Frequency, ModulFrequency, Phase,
    RdeRate, EndCurrentRatio, PreelectrolysisE, PreelectrolysisTime, Current, CurrentKiKa, CathodicCurrent,
    InitialCurrent, AnodicCurrent, FinalCurrent, HighEHold, LowEHold, CathodicTime, AnodicTime, E1, T1, E2, T2, E3,
    T3, TeOn, TeOff, TSonic, CleanE, CleanT, CleanE1, CleanT1, CleanE2, CleanT2, PulseE1, PulseT1, PulseE2, PulseT2,
    PulseE3, PulseT3, PulseE4, PulseT4, HighFreq, LowFreq, MeasTime, ProbeE, ProbeEOn, SubtE, SubtEOn, XDistance,
    YDistance, IncrDist, IncrTime, MaxIncr, WithdrawDist, TotalDataPoints, PointsPerSine,
    // Whole-text lines.
    InitPN, SwitchPolarity, ImpMode, LongMove, ScanDirection,
    // Rules.
    Sensitivity, SensitivityIfFast, SensitivityValue, SensitivityNotEcn1, SecondELevel, SecondEValue, Sens2, Rde,
    // TailA, TailB and SecmImpedance write no text of their own; they pass other kinds back to
    // Write, so the conditions of those kinds still apply.
    Precond, Deposition, EndCurrent, TailA, TailB, BandsBasic, BandsOther, SecmImpedance, SweepStepBlocks,
    StepLevels, CurrentSteps, SisecmBlocks,
};

// Entries of kValueLines are filled by position, so the order of these fields must match the order
// in the table.
struct ValueLine {
    L kind;
    const char* label;
    // Fetches the number as a float whatever the member's type, so that one formatter call serves
    // every line.
    float (*value)(const P&);
    // When the test fails, the line is dropped whole, label included.
    bool (*when)(const P&, std::int32_t model);  // nullptr: always
    // 4 gives a potential such as 0.1234, and 0 prints counts without a decimal point.
    int fixedDecimals;                            // -1: automatic format
};

// Lets a condition depend on the instrument family instead of on single model codes, so the
// conditions in the table need no list of models.
bool InSeries(std::int32_t model, std::string_view series)
{
    // The match is exact and case-sensitive, so the series text in the table must be spelled just
    // as the catalog returns it.
    return ModelCatalog::SeriesOf(model) == series;
}

// The lambda captures nothing and so converts to the plain function pointer held in ValueLine,
// which keeps the table constexpr. The cast holds whole numbers exactly only up to 16,777,216.
#define V(member) [](const P& d) { return static_cast<float>(d.member); }
// Wraps a condition that may use d, model or both; the void casts stop warnings about the one left
// unused.
#define W(condition) [](const P& d, std::int32_t model) { (void)d; (void)model; return static_cast<bool>(condition); }

// The order here does not affect the listing, since entries are found by kind and the technique's
// row sets the order. The float limits sit just off round values on purpose: a levelT of 0.01 s
// passes the 0.0099 test despite rounding, and one segment fails the 1.1 test while two pass.
// Members such as levelE and levelT are shared, so CleanE, E1 and CleanE1 are all levelE[0].
constexpr ValueLine kValueLines[] = {
    {L::InitE, "Init E (V) = ", V(initE), nullptr, -1},
    {L::HighE, "High E (V) = ", V(highE), nullptr, -1},
    {L::HighELimit, "High E Limit (V) = ", V(highE), nullptr, -1},
    {L::LowE, "Low E (V) = ", V(lowE), nullptr, -1},
    {L::LowELimit, "Low E Limit (V) = ", V(lowE), nullptr, -1},
    {L::FinalE, "Final E (V) = ", V(finalE), nullptr, -1},
    {L::FinalEIfOn, "Final E (V) = ", V(finalE), W(d.finalEOn != 0), -1},
    {L::IncrE, "Incr E (V) = ", V(incrE), nullptr, -1},
    {L::ScanRate, "Scan Rate (V/s) = ", V(scanRate), nullptr, -1},
    {L::ScanRateAmps, "Scan Rate (A/s) = ", V(scanRate), nullptr, -1},
    {L::Segment, "Segment = ", V(segments), nullptr, -1},
    {L::SegmentIfSeveral, "Segment = ", V(segments), W(d.segments > 1.1f), -1},
    {L::Cycle, "Cycle = ", V(segments), nullptr, -1},
    {L::Step, "Step = ", V(segments), nullptr, -1},
    {L::SampleIntervalV, "Sample Interval (V) = ", V(sampleIntervalUsed), nullptr, -1},
    {L::SampleIntervalS, "Sample Interval (s) = ", V(sampleIntervalUsed), nullptr, -1},
    {L::DataStorageInterval, "Data Storage Interval (s) = ", V(sampleIntervalUsed), nullptr, -1},
    {L::CenterE, "Center E (V) = ", V(centerE), W(d.initEMode != 0), 4},
    {L::OpenCircuitE, "Open Circuit E (V) = ", V(centerE), W(d.ecnMode != 0), 4},
    {L::HoldTimeAtEf, "Hold Time at Ef (sec) = ", V(holdTime), nullptr, -1},
    {L::QuietTime, "Quiet Time (sec) = ", V(quietTime), nullptr, -1},
    {L::SampleWidth, "Sample Width (sec) = ", V(sampleWidth), nullptr, -1},
    {L::SampleWidthNotKu, "Sample Width (sec) = ", V(sampleWidth), W(!InSeries(model, "Ku")), -1},
    {L::PulseWidth, "Pulse Width (sec) = ", V(pulseWidth), nullptr, -1},
    {L::FirstPulseWidth, "1st Pulse Width (sec) = ", V(pulseWidth), nullptr, -1},
    {L::SecondPulseWidth, "2nd Pulse Width (sec) = ", V(pulseWidth2), nullptr, -1},
    {L::PulsePeriod, "Pulse Period (sec) = ", V(pulsePeriod), nullptr, -1},
    {L::StepPeriod, "Step Period (sec) = ", V(pulsePeriod), nullptr, -1},
    {L::SamplePeriod, "Sample Period (sec) = ", V(pulsePeriod), nullptr, -1},
    {L::RunTime, "Run Time (sec) = ", V(runTime), nullptr, -1},
    {L::Amplitude, "Amplitude (V) = ", V(amplitude), nullptr, -1},
    {L::ModulAmplitude, "Modul Amplitude (rpm) = ", V(amplitude), nullptr, -1},
    {L::Frequency, "Frequency (Hz) = ", V(frequency), nullptr, -1},
    {L::ModulFrequency, "Modul Frequency (Hz) = ", V(frequency), nullptr, -1},
    {L::Phase, "Phase (deg) = ", V(phase), nullptr, -1},
    {L::RdeRate, "RDE Rate (rpm) = ", V(rdeRate), nullptr, -1},
    {L::EndCurrentRatio, "End Current Ratio (%) = ", V(endCurrentRatio), nullptr, -1},
    {L::PreelectrolysisE, "Preelectrolysis E (V) = ", V(preelectrolysisE), W(d.holdTime >= 0.00001f), -1},
    {L::PreelectrolysisTime, "Preelectrolysis Time (s) = ", V(holdTime), W(d.holdTime >= 0.00001f), -1},
    {L::Current, "Current (A) = ", V(current1), nullptr, -1},
    {L::CurrentKiKa, "Current (A) = ", V(current1), W(InSeries(model, "Ki") || InSeries(model, "Ka")), -1},
    {L::CathodicCurrent, "Cathodic Current (A) = ", V(current1), nullptr, -1},
    {L::InitialCurrent, "Initial Current (A) = ", V(current1), nullptr, -1},
    {L::AnodicCurrent, "Anodic Current (A) = ", V(current2), nullptr, -1},
    {L::FinalCurrent, "Final Current (A) = ", V(current2), nullptr, -1},
    {L::HighEHold, "High E Hold Time (s) = ", V(levelT[2]), W(d.levelT[2] != 0.0f), -1},
    {L::LowEHold, "Low E Hold Time (s) = ", V(levelT[3]), W(d.levelT[3] != 0.0f), -1},
    {L::CathodicTime, "Cathodic Time (s) = ", V(levelT[0]), nullptr, -1},
    {L::AnodicTime, "Anodic Time (s) = ", V(levelT[1]), nullptr, -1},
    {L::E1, "E1 (V) = ", V(levelE[0]), W(d.levelT[0] >= 0.0099f), -1},
    {L::T1, "t1 (s) = ", V(levelT[0]), W(d.levelT[0] >= 0.0099f), -1},
    {L::E2, "E2 (V) = ", V(levelE[1]), W(d.levelT[1] >= 0.0099f), -1},
    {L::T2, "t2 (s) = ", V(levelT[1]), W(d.levelT[1] >= 0.0099f), -1},
    {L::E3, "E3 (V) = ", V(levelE[2]), nullptr, -1},
    {L::T3, "t3 (s) = ", V(levelT[2]), nullptr, -1},
    {L::TeOn, "Te On (s) = ", V(levelT[0]), nullptr, -1},
    {L::TeOff, "Te Off (s) = ", V(levelT[1]), nullptr, -1},
    {L::TSonic, "T Sonic (s) = ", V(levelT[2]), nullptr, -1},
    {L::CleanE, "Clean E (V) = ", V(levelE[0]), nullptr, -1},
    {L::CleanT, "Clean T (sec) = ", V(levelT[0]), nullptr, -1},
    {L::CleanE1, "Clean E1 (V) = ", V(levelE[0]), nullptr, -1},
    {L::CleanT1, "Clean T1 (s) = ", V(levelT[0]), nullptr, -1},
    {L::CleanE2, "Clean E2 (V) = ", V(levelE[3]), nullptr, -1},
    {L::CleanT2, "Clean T2 (s) = ", V(levelT[3]), nullptr, -1},
    {L::PulseE1, "Pulse E1 (V) = ", V(levelE[1]), nullptr, -1},
    {L::PulseT1, "Pulse T1 (s) = ", V(levelT[1]), nullptr, -1},
    {L::PulseE2, "Pulse E2 (V) = ", V(levelE[2]), nullptr, -1},
    {L::PulseT2, "Pulse T2 (s) = ", V(levelT[2]), nullptr, -1},
    {L::PulseE3, "Pulse E3 (V) = ", V(levelE[4]), nullptr, -1},
    {L::PulseT3, "Pulse T3 (s) = ", V(levelT[4]), nullptr, -1},
    {L::PulseE4, "Pulse E4 (V) = ", V(levelE[5]), nullptr, -1},
    {L::PulseT4, "Pulse T4 (s) = ", V(levelT[5]), nullptr, -1},
    {L::HighFreq, "High Frequency (Hz) = ", V(highFreq), nullptr, -1},
    {L::LowFreq, "Low Frequency (Hz) = ", V(lowFreq), nullptr, -1},
    {L::MeasTime, "Meas Time (sec) = ", V(measTime), W(d.highFreq > 10.0f), -1},
    {L::ProbeE, "Probe E (V) = ", V(probeE), nullptr, -1},
    {L::ProbeEOn, "Probe E On (V) = ", V(probeEOnValue), nullptr, -1},
    {L::SubtE, "Subt. E (V) = ", V(substrateE), W(d.e2On != 0), -1},
    {L::SubtEOn, "Subt. E On (V) = ", V(substrateEOnValue), W(d.e2On != 0), -1},
    {L::XDistance, "X Distance (um) = ", V(xDistance), nullptr, -1},
    {L::YDistance, "Y Distance (um) = ", V(yDistance), nullptr, -1},
    {L::IncrDist, "Incr. Dist. (um) = ", V(incrDist), nullptr, -1},
    {L::IncrTime, "Incr. Time (s) = ", V(incrTime), nullptr, -1},
    {L::MaxIncr, "Max Incr (um) = ", V(maxIncr), nullptr, -1},
    {L::WithdrawDist, "Withdraw Dist (um) = ", V(withdrawDist), nullptr, -1},
    {L::TotalDataPoints, "Total Data Points = ", V(totalPoints), nullptr, 0},
    {L::PointsPerSine, "Data Points per Sine = ", V(runTime), nullptr, 0},
};

#undef V
#undef W

// Impedance cycle bands: label, count, and the frequency range that the data must overlap.
struct CycleBand {
    const char* label;
    // A function rather than an index, because the last band takes its count from reservedFloat3
    // and not from cycleCounts.
    float (*count)(const P&);
    // The band is listed only if the lowest measured frequency lies below this value, normally the
    // band's upper edge.
    float lowBelow;
    float highAbove;  // 0: no upper test
};

// CycleBands addresses these entries by index, so inserting or moving one also means changing the
// ranges passed for BandsBasic and BandsOther.
constexpr CycleBand kCycleBands[] = {
    {"Cycles (1-10Hz) = ", [](const P& d) { return d.cycleCounts[0]; }, 10.0f, 1.0f},
    {"Cycles (.1-1Hz) = ", [](const P& d) { return d.cycleCounts[1]; }, 1.0f, 0.1f},
    {"Cycles (.01-.1Hz) = ", [](const P& d) { return d.cycleCounts[2]; }, 0.1f, 0.01f},
    {"Cycles (.001-.01Hz) = ", [](const P& d) { return d.cycleCounts[3]; }, 0.01f, 0.001f},
    {"Cycles (.0001-.001Hz) = ", [](const P& d) { return d.cycleCounts[4]; }, 0.001f, 0.0f},
    {"Cycles (.00001-.0001Hz) = ", [](const P& d) { return d.reservedFloat3; }, 0.0001f, 0.0f},
};

using Row = std::initializer_list<L>;

// Returns the ordered line kinds of a technique. A Row only refers to its elements and does not
// own them, so the rows are static: the returned reference must outlive the call while the caller
// walks it.
const Row& TechniqueRow(std::int32_t technique, std::int32_t model)
{
    using enum L;
    // Stands in for a technique code outside the valid range, so the caller loops over nothing and
    // needs no test of its own.
    static const Row kEmpty{};
    // Differs from the general impedance row by having MeasTime, no ImpMode line, and the set of
    // bands that starts at 1-10 Hz.
    static const Row kImpedanceBasic{InitE, HighFreq, LowFreq, Amplitude, Rde, QuietTime, MeasTime, BandsBasic};
    // The position in this array is the technique code: the first row is code 0, and the impedance
    // row with ImpMode is code 14. A new row must therefore go exactly at its code. If
    // TechId::Count grows without a row being added, the last entries are silently empty; too many
    // rows do not compile.
    static const std::array<Row, TechId::Count> kRows{{
        {InitE, HighE, LowE, FinalEIfOn, InitPN, ScanRate, Segment, SampleIntervalV, Rde, Precond, QuietTime,
         SensitivityIfFast, SecondELevel, Sens2},
        {InitE, FinalE, CenterE, ScanRate, SampleIntervalV, Rde, Deposition, Precond, QuietTime, SensitivityIfFast,
         SecondELevel, Sens2},
        {InitE, FinalE, IncrE, SegmentIfSeveral, SampleWidth, StepPeriod, Rde, Deposition, TailA},
        {InitE, FinalE, Segment, HoldTimeAtEf, ScanRate, Rde, Precond, QuietTime},
        {InitE, HighE, LowE, InitPN, Step, PulseWidth, SampleIntervalS, Rde, TailA},
        {InitE, FinalE, Step, PulseWidth, SampleIntervalS, Rde, Precond, QuietTime, SensitivityValue},
        {InitE, FinalE, IncrE, Amplitude, PulseWidth, SampleWidthNotKu, PulsePeriod, Rde, Deposition, TailA},
        {InitE, FinalE, IncrE, PulseWidth, SampleWidthNotKu, PulsePeriod, Rde, TailA},
        {InitE, FinalE, IncrE, Amplitude, Frequency, Rde, Deposition, TailA},
        {InitE, FinalE, IncrE, Amplitude, Frequency, SamplePeriod, Rde, Deposition, Precond, QuietTime, Sensitivity},
        {InitE, FinalE, IncrE, Amplitude, Frequency, SamplePeriod, Rde, Deposition, Precond, QuietTime, Sensitivity},
        {InitE, SampleIntervalS, RunTime, Rde, TailA},
        {InitE, EndCurrentRatio, DataStorageInterval, PreelectrolysisE, PreelectrolysisTime, Precond},
        {InitE, FinalE, IncrE, RdeRate, ModulFrequency, ModulAmplitude, Cycle, Precond, QuietTime, Sensitivity},
        {InitE, HighFreq, LowFreq, ImpMode, Amplitude, Rde, QuietTime, BandsOther},
        {CathodicCurrent, AnodicCurrent, InitPN, DataStorageInterval, HighELimit, HighEHold, LowELimit, LowEHold,
         CathodicTime, AnodicTime, SwitchPolarity, Segment, Rde},
        {Deposition, FinalE, CurrentKiKa, Rde, Precond, QuietTime},
        {InitE, Amplitude, Frequency, SampleIntervalS, RunTime, Precond, QuietTime},
        {CleanE, CleanT, PulseE1, PulseT1, PulseE2, PulseT2, RunTime, InitE, TailB},
        {E1, T1, E2, T2, E3, T3, IncrE, InitE, FinalE, RunTime, TailB},
        {CleanE1, CleanT1, PulseE1, PulseT1, PulseE2, PulseT2, CleanE2, CleanT2, PulseE3, PulseT3, PulseE4, PulseT4,
         RunTime, InitE, QuietTime, Sensitivity},
        {InitialCurrent, FinalCurrent, ScanRateAmps, DataStorageInterval, HighELimit, LowELimit, Rde},
        {InitE, FinalE, IncrE, Amplitude, FirstPulseWidth, SecondPulseWidth, SampleWidthNotKu, PulsePeriod, Rde,
         Deposition, TailA},
        {ProbeE, Sensitivity, SubtE, Sens2, XDistance, YDistance, IncrDist, IncrTime, LongMove, EndCurrent, MaxIncr,
         QuietTime, SecmImpedance},
        {ProbeE, Sensitivity, SubtE, EndCurrent, MaxIncr, WithdrawDist, QuietTime},
        {ProbeE, SubtE, Sensitivity, XDistance, IncrDist, IncrTime, ScanDirection, QuietTime, SecmImpedance},
        {RunTime},
        {SweepStepBlocks, Rde, TailB},
        {InitE, FinalE, IncrE, Frequency, Amplitude, Precond, QuietTime},
        {StepLevels, Cycle, SampleIntervalS, Rde, TailB},
        {SampleIntervalS, RunTime},
        {StepLevels, Cycle, Rde, QuietTime, Sensitivity},
        {CurrentSteps, Cycle, SampleIntervalS, Rde},
        {StepLevels, Cycle, QuietTime, Sensitivity},
        {ProbeE, ProbeEOn, Sensitivity, SubtE, SubtEOn, XDistance, YDistance, IncrDist, IncrTime, LongMove,
         EndCurrent, MaxIncr, WithdrawDist, QuietTime},
        {},
        {Current, TeOn, TeOff, TSonic, Cycle},
        {OpenCircuitE, SampleIntervalS, RunTime, SensitivityNotEcn1},
        {SampleIntervalV, Frequency, Phase, Sensitivity},
        {SisecmBlocks},
        {Amplitude, Frequency, SampleIntervalS, SamplePeriod, Sensitivity},
        {InitE, FinalE, Frequency, Amplitude, TotalDataPoints, PointsPerSine, Segment, Rde, Deposition, QuietTime,
         Sensitivity},
        {ProbeE, SubtE, QuietTime, SampleIntervalV, QuietTime, Current, MaxIncr, Sensitivity},
        {CathodicCurrent, AnodicCurrent, InitPN, DataStorageInterval, HighELimit, HighEHold, LowELimit, LowEHold,
         CathodicTime, AnodicTime, SwitchPolarity, Segment, Rde},
        {InitE, SampleIntervalS, RunTime, Frequency, Amplitude, QuietTime, Sensitivity},
    }};
    // Must come before the indexing below, because a negative code cast to size_t would become a
    // huge index.
    if (!TechId::IsValid(technique)) return kEmpty;
    // The model matters only for this one technique here; other differences between models are
    // handled line by line through the conditions in kValueLines.
    if (technique == TechId::IMP && model == ModelCatalog::kBasicModelKe) return kImpedanceBasic;
    return kRows[static_cast<std::size_t>(technique)];
}

// Tells the two families of kinds apart: a pointer into the static table means a labelled value,
// and nullptr means that WriteRule has to deal with the kind.
const ValueLine* FindValueLine(L kind)
{
    for (const ValueLine& line : kValueLines) {
        // The first match wins, so a second entry for the same kind would never be used.
        if (line.kind == kind) return &line;
    }
    return nullptr;
}

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    for (const std::int32_t member : set) {
        if (member == value) return true;
    }
    return false;
}

// The writer of one line kind; CListData::WriteTechniqueParameters walks a row of them.
class ParameterLineWriter {
public:
    // Keeps references to the listing and its parameters, not copies, so the writer must not
    // outlive the listing it was made for.
    explicit ParameterLineWriter(CListData& listing) : m_listing(listing), m_d(listing.m_data) {}

    // The table is asked first, so a kind present there never reaches the switch in WriteRule.
    // WriteRule calls back into this method for its composite kinds, which is why a composite must
    // never contain itself, directly or through another one.
    void Write(L kind)
    {
        if (const ValueLine* line = FindValueLine(kind)) {
            WriteValue(*line);
            return;
        }
        WriteRule(kind);
    }

private:
    void WriteValue(const ValueLine& line)
    {
        // The condition is checked before the value is read or formatted, and a failed one leaves
        // no blank line behind.
        if (line.when != nullptr && !line.when(m_d, m_listing.m_instrumentModel)) return;
        const float value = line.value(m_d);
        Line(line.label, line.fixedDecimals < 0 ? m_listing.FormatAuto(value)
                                                : m_listing.FormatFixed(value, line.fixedDecimals));
    }

    // The single exit for text in this class: each line is built in full, placed in the listing's
    // m_line and then emitted. EmitLine takes no argument, so m_line has to be set first.
    void Line(std::string_view label, const std::string& value)
    {
        std::string text(label);
        text += value;
        m_listing.m_line = std::move(text);
        m_listing.EmitLine();
    }
    void Auto(std::string_view label, float value) { Line(label, m_listing.FormatAuto(value)); }
    void Text(std::string_view text) { Line(text, std::string()); }

    // Handles the kinds that need fixed text, a choice between texts, or several lines. A kind
    // that is in neither the table nor this switch falls to the default and writes nothing,
    // without any error.
    void WriteRule(L kind)
    {
        switch (kind) {
        case L::InitPN: Text(m_d.initPolarity != 0.0f ? "Init P/N = P" : "Init P/N = N"); break;
        case L::SwitchPolarity:
            // Modes other than 0 and 1 write no line at all.
            if (m_d.currentSwitchMode == 0) Text("Current Switching Polarity = Potential");
            if (m_d.currentSwitchMode == 1) Text("Current Switching Polarity = Time");
            break;
        case L::ImpMode: Text(m_d.impMeasureMode != 0 ? "Imp FT" : "Imp SF"); break;
        case L::LongMove: Text(m_d.secmLongMove != 0 ? "Long Move = Y" : "Long Move = X"); break;
        case L::ScanDirection:
            // The range test guards the index into the three texts below; a value outside 0 to 2
            // leaves the line out.
            if (m_d.secmScanDir >= 0 && m_d.secmScanDir <= 2) {
                static constexpr const char* kDirections[] = {"Scan Direction = X", "Scan Direction = Y",
                                                              "Scan Direction = Z"};
                Text(kDirections[m_d.secmScanDir]);
            }
            break;
        case L::Sensitivity: Sensitivity(); break;
        case L::SensitivityIfFast:
            // The limit is a little above 0.01 so that a rate of exactly 0.01 V/s counts as slow
            // despite float rounding. At 0.01 V/s with automatic sensitivity nothing is written;
            // at 0.05 V/s "Auto Sens" is written; with a fixed sensitivity the value is listed at
            // any rate.
            if (m_d.scanRate > 0.0100001f || m_d.autoSens == 0) Sensitivity();
            break;
        // Writes the number even when automatic sensitivity is on, unlike the Sensitivity rule.
        case L::SensitivityValue: Auto("Sensitivity (A/V) = ", m_d.sensitivity); break;
        case L::SensitivityNotEcn1:
            // OpenCircuitE in the same row is listed for any nonzero ecnMode, so mode 1 gives the
            // open circuit potential without a sensitivity, and mode 0 gives the sensitivity
            // without the potential.
            if (m_d.ecnMode != 1) Sensitivity();
            break;
        // Takes the second potential from levelE[1], which works only in rows that do not use the
        // levelE table for their own steps.
        case L::SecondELevel: SecondE(m_d.levelE[1]); break;
        case L::SecondEValue: SecondE(m_d.e2Value); break;
        case L::Sens2:
            // Needs second-channel data, and is left out in the same slow automatic case in which
            // SensitivityIfFast writes nothing.
            if (m_d.dualChannelData != 0 && !(m_d.scanRate < 0.0100001f && m_d.autoSens != 0)) {
                Auto("Sens 2 (A/V) = ", m_d.sensitivity2);
            }
            break;
        case L::Rde:
            // The rotation rate is listed only if rotation was on during the run and the rate is
            // at least 10 rpm.
            if (m_d.rdeDuringRun != 0 && m_d.rdeRate >= 10.0f) Auto("RDE Rate (rpm) = ", m_d.rdeRate);
            break;
        case L::Precond: Preconditioning(); break;
        case L::Deposition: Deposition(); break;
        case L::EndCurrent:
            // The mode decides whether the end current is given as a ratio or as an absolute
            // level; any other mode lists neither.
            if (m_d.endCurrentMode == 0) Auto("End Current Ratio (%) = ", m_d.endCurrentRatio);
            if (m_d.endCurrentMode == 1) Auto("End Current Level (A) = ", m_d.endCurrentLevel);
            break;
        case L::TailA:
            // Common ending of the rows that leave levelE free. The order of the list is the order
            // of the printed lines.
            for (const L part : {L::Precond, L::QuietTime, L::Sensitivity, L::SecondELevel, L::Sens2}) Write(part);
            break;
        case L::TailB:
            // Ending for rows in which levelE holds step, clean or pulse potentials. The second
            // potential therefore comes from e2Value, because levelE[1] would print one of those
            // steps instead. Preconditioning is not part of this ending.
            for (const L part : {L::QuietTime, L::Sensitivity, L::SecondEValue, L::Sens2}) Write(part);
            break;
        // The end index is exclusive: this covers entries 0 to 4, while BandsOther covers 1 to 5,
        // dropping 1-10 Hz and adding the lowest band.
        case L::BandsBasic: CycleBands(0, 5); break;
        case L::BandsOther: CycleBands(1, 6); break;
        case L::SecmImpedance:
            // Frequency and amplitude go through Write so that their labels come from the same
            // table as in the other rows.
            if (m_d.secmMode == 3) {
                Write(L::Frequency);
                Write(L::Amplitude);
            }
            break;
        case L::SweepStepBlocks: SweepStepBlocks(); break;
        case L::StepLevels: StepLevels(); break;
        case L::CurrentSteps: CurrentSteps(); break;
        case L::SisecmBlocks:
            SubstrateBlock();
            ProbeBlock();
            break;
        default: break;
        }
    }

    void Sensitivity()
    {
        if (m_d.autoSens != 0) {
            Text("Auto Sens");
        } else {
            Auto("Sensitivity (A/V) = ", m_d.sensitivity);
        }
    }

    void SecondE(float value)
    {
        // A single second potential is meaningful only when the second channel was recorded and
        // e2Scan is 0; otherwise the line is left out.
        if (m_d.dualChannelData != 0 && m_d.e2Scan == 0) Auto("2nd E (V) = ", value);
    }

    void Preconditioning()
    {
        if (m_d.precondOn == 0) return;
        for (int k = 0; k < 3; ++k) {
            // A step without a duration is skipped but keeps its number: times of 5, 0 and 10 s
            // list E1, T1, E3 and T3.
            if (m_d.precondT[static_cast<std::size_t>(k)] <= 0.0f) continue;
            Auto(plat::Format("Precond E%d (V) = ", k + 1), m_d.precondE[static_cast<std::size_t>(k)]);
            Auto(plat::Format("Precond T%d (sec) = ", k + 1), m_d.precondT[static_cast<std::size_t>(k)]);
        }
    }

    void Deposition()
    {
        // Everything in this block hangs on this test: with stripping off or a time below one
        // microsecond, neither potential nor charge is listed, even if they are set.
        const bool timed = m_d.strippingMode != 0 && m_d.depositionTime >= 1e-6f;
        if (timed && m_d.depositionEOn != 0) Auto("Deposition E (V) = ", m_d.depositionE);
        if (!timed) return;
        Auto("Deposition Time (sec) = ", m_d.depositionTime);
        if (m_d.depositionCharge > 0.0f) Auto("Deposition Charge (C) = ", m_d.depositionCharge);
    }

    // Lists the count of each band in [first, end) that overlaps the measured range. With lowFreq
    // 0.05 and highFreq 1000, the bands 1-10, .1-1 and .01-.1 Hz pass, and .001-.01 fails because
    // 0.05 is not below 0.01.
    void CycleBands(int first, int end)
    {
        for (int b = first; b < end; ++b) {
            const CycleBand& band = kCycleBands[b];
            // Both comparisons are strict, so a range that only touches the edge of a band does
            // not list it. The zero test lets the two lowest bands depend on lowFreq alone.
            if (m_d.lowFreq < band.lowBelow && (band.highAbove == 0.0f || m_d.highFreq > band.highAbove)) {
                Auto(band.label, band.count(m_d));
            }
        }
    }

    // Sweeps (odd k) and steps (even k) alternate; a segment of 3 points or fewer is not listed.
    void SweepStepBlocks()
    {
        for (int k = 1; k <= 12; ++k) {
            const auto at = [this](int index) { return m_d.segmentFlags[static_cast<std::size_t>(index)]; };
            // segmentFlags is read as running end positions, so a segment's size is the difference
            // of two neighbours. With 100, 150 and 152 the sizes are 100, 50 and 2, and the third
            // segment is left out. A falling value gives a negative size and is skipped too.
            const int points = k == 1 ? at(0) : at(k - 1) - at(k - 2);
            if (points <= 3) continue;
            // Each sweep shares its index with the step after it: segments 1 and 2 give 0,
            // segments 3 and 4 give 1, and segments 11 and 12 give 5. The tables read below need
            // six entries each.
            const auto j = static_cast<std::size_t>((k - 1) / 2);
            Text("");
            // The number printed is the segment's own position, so it jumps where a segment was
            // skipped.
            Auto("Segment = ", static_cast<float>(k));
            if (k % 2 == 1) {
                Auto("Init E (V) = ", m_d.stepInitE[j]);
                Auto("Final E (V) = ", m_d.stepFinalE[j]);
                Auto("Scan Rate (V/s) = ", m_d.stepRate[j]);
            } else {
                Auto("Step E (V) = ", m_d.levelE[j]);
                Auto("Step Time (s) = ", m_d.levelT[j]);
            }
        }
        Text("");
        Auto("Sweep Smpl Int (V) = ", m_d.sampleIntervalUsed);
        // In this technique runTime carries the sampling interval of the steps, not a duration of
        // the run.
        Auto("Step Smpl Int (s) = ", m_d.runTime);
    }

    // Lists up to six levels from levelE and levelT, and for STEP up to six more. Levels without a
    // positive time are skipped, and the rest keep their numbers.
    void StepLevels()
    {
        for (int k = 1; k <= 6; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            if (m_d.levelT[i] <= 0.0f) continue;
            Auto(plat::Format("E%d (V) = ", k), m_d.levelE[i]);
            Auto(plat::Format("T%d (s) = ", k), m_d.levelT[i]);
            // For SSTEP a sample width follows each even level, read at that level's own index:
            // level 2 takes stepRate[1] and level 6 takes stepRate[5]. If the even level is
            // skipped, its width is skipped with it.
            if (m_d.technique == TechId::SSTEP && k % 2 == 0) {
                Auto(plat::Format("Smpl Width %d (s) = ", k), m_d.stepRate[i]);
            }
        }
        // Only STEP has levels 7 to 12; for the other techniques that use this rule, the two
        // tables read below are not treated as levels.
        if (m_d.technique != TechId::STEP) return;
        for (int k = 7; k <= 12; ++k) {
            // The upper levels live in the sweep tables from index 0, with stepInitE as the
            // potential and stepFinalE as the time. Level 7 is entry 0 and level 12 is entry 5, so
            // the test below checks a duration although the name suggests a potential.
            const auto i = static_cast<std::size_t>(k - 7);
            if (m_d.stepFinalE[i] <= 0.0f) continue;
            Auto(plat::Format("E%d (V) = ", k), m_d.stepInitE[i]);
            Auto(plat::Format("T%d (s) = ", k), m_d.stepFinalE[i]);
        }
    }

    // The label says "(V)" although the value is a current; the text import expects it so.
    void CurrentSteps()
    {
        for (int k = 1; k <= 6; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            // The current of step k sits in levelE and its time in levelT; a step without a
            // positive time is left out and the others keep their numbers.
            if (m_d.levelT[i] <= 0.0f) continue;
            Auto(plat::Format("i%d (V) = ", k), m_d.levelE[i]);
            Auto(plat::Format("T%d (s) = ", k), m_d.levelT[i]);
        }
    }

    // One electrode of surface-interrogation data: a sweep (mode 0) or a step (mode 1).
    struct InterrogationElectrode {
        const char* sweepTitle;
        const char* stepTitle;
        bool spaceBeforeSweep;
        // Selects the entry of stepInitE, stepFinalE and stepRate: 0 for the substrate, 1 for the
        // probe.
        std::size_t set;  // index into the sweep-step tables
        // Only one of the two intervals is printed: this one for a sweep, stepInterval for a step,
        // both under the same label.
        float sweepInterval;
        float pulseWidth;
        float stepInterval;
        float segments;
        float quietTime;
        // An exponent index, not a sensitivity value; InterrogationBlock turns it into a power of
        // ten.
        std::int32_t sensitivityIndex;
    };

    void InterrogationBlock(std::int32_t mode, const InterrogationElectrode& e)
    {
        // An electrode in any other mode is left out completely, title included.
        if (mode != 0 && mode != 1) return;
        const bool sweep = mode == 0;
        if (sweep && e.spaceBeforeSweep) Text(" ");
        Text(sweep ? e.sweepTitle : e.stepTitle);
        Auto("Init E (V) = ", m_d.stepInitE[e.set]);
        Auto("Final E (V) = ", m_d.stepFinalE[e.set]);
        if (sweep) {
            Auto("Scan Rate (V/s) = ", m_d.stepRate[e.set]);
            Auto("Smpl Interval = ", e.sweepInterval);
        } else {
            Auto("Pulse Width (s) = ", e.pulseWidth);
            Auto("Smpl Interval = ", e.stepInterval);
        }
        Auto("Segment = ", e.segments);
        Auto("Quiet Time (s) = ", e.quietTime);
        // The index counts from 0 while the decades start at 1e-1, so an index of 5 prints 1e-6.
        Text(plat::Format("Sensitivity (A/V) = 1e-%d", e.sensitivityIndex + 1));
    }

    void SubstrateBlock()
    {
        // The mode of the substrate is taken from secmScanDir, which the ScanDirection line reads
        // as an axis for another technique. The braces fill InterrogationElectrode by position, so
        // its field order must not change without changing both callers.
        InterrogationBlock(m_d.secmScanDir, {"Substrate Sweep:", "Substrate Step:", false, 0, m_d.sampleInterval,
                                             m_d.pulseWidth, m_d.levelT[0], m_d.segments, m_d.quietTime, m_d.sensIndex});
    }

    void ProbeBlock()
    {
        // The probe's settings sit in members that other techniques use differently: sampleWidth
        // is its sweep interval, cycleCounts[1] its segment count and runTime its quiet time. The
        // title is preceded by a spacing line to set it off from the substrate block.
        InterrogationBlock(m_d.plotData2, {"Probe Sweep:", "Probe Step:", true, 1, m_d.sampleWidth, m_d.pulseWidth2,
                                           m_d.levelT[1], m_d.cycleCounts[1], m_d.runTime, m_d.sens2Index});
    }

    CListData& m_listing;
    const ExperimentParams& m_d;
};

}  // namespace

void CListData::WriteParameters()
{
    const std::int32_t t = m_data.technique;
    // Leaves out the whole section for these file formats, including the resistance lines and the
    // closing blank line. The numbers are technique codes, equal to positions in kRows: 0 and 1
    // are the first two rows, while 14, 17 and 28 are impedance rows.
    if (ToFile() && ((m_digiSimFormat != 0 && IsOneOf(t, {0, 1})) || (m_impThreeColumn != 0 && IsOneOf(t, {14, 17, 28})))) {
        return;
    }
    // Here only the technique's lines are dropped; the resistance lines and the blank line still
    // follow. Codes 23 and 34 are the rows that list both an X and a Y distance.
    const bool imageExport = ToFile() && IsOneOf(t, {23, 34}) && (m_nanoscopeHeader != 0 || m_excel3D != 0);
    if (!imageExport) WriteTechniqueParameters();
    if (m_data.runStatusFloatA > 1.0f) {
        EmitText(plat::Format("Comp R (ohm) = %.1f", static_cast<double>(m_data.runStatusFloatA)));
        // Nested on purpose of order: the second resistance is listed only after a first one above
        // 1 ohm, so a value in runStatusFloatB alone prints nothing.
        if (m_data.runStatusFloatB > 1.0f) {
            EmitText(plat::Format("UC R (ohm) = %.1f", static_cast<double>(m_data.runStatusFloatB)));
        }
    }
    // Ends the section with a blank line, even when nothing else was written.
    EmitText("");
}

void CListData::WriteTechniqueParameters()
{
    ParameterLineWriter writer(*this);
    // The row alone fixes which lines appear and in what order; an empty row, as for an invalid
    // technique code, writes nothing.
    for (const L kind : TechniqueRow(m_data.technique, m_instrumentModel)) writer.Write(kind);
}
