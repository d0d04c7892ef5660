// Whole listings of small data sets, written to a file and to the dialog and compared byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/files/ListingTestSupport.h"

namespace {

using listing_test::CrLf;
using listing_test::Lines;
using listing_test::ListingTest;
using listing_test::SetAt;

// The curve falls to half its height at 1.177 sigma from the centre and its area is height * sigma
// * 2.5066. The peak figures expected below can be checked by hand from these two.
double Gaussian(double x, double height, double centre, double sigma)
{
    const double u = (x - centre) / sigma;
    return height * std::exp(-0.5 * u * u);
}

// Fills call this first and then override what they need, as LinearSweep does with the date and
// the model; called later, it would undo those values.
void RunStamp(ExperimentParams& d)
{
    d.runYear = 2026;
    d.runMonth = 9;
    d.runDay = 5;
    // Hour, minute and second have one digit each, so the expected 09:07:03 also checks the zero
    // padding.
    d.runHour = 9;
    d.runMinute = 7;
    d.runSecond = 3;
    d.srcExperiment = 1;
    // This number ends the model line: 100 is listed as ZOV100, and the 123 of LinearSweep as
    // ZOV123.
    d.runResultA = 100;
    d.electrodeOn[0] = 1;
}

// Cyclic voltammogram 0 -> 0.4 -> 0 V at 1 mV: an anodic (negative, cathodic currents positive)
// Gaussian peak on the way out and a cathodic one on the way back.
void CyclicVoltammogram(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 0;
    // With 1 here the model line gains a letter and reads ZOV100A.
    d.runResultB = 1;
    // The two flags add the two "Data Proc:" lines to the header; the points below are the same
    // with or without them.
    d.procSmoothed = 1;
    d.procBaseline = 1;
    d.initE = 0.0f;
    d.highE = 0.4f;
    d.lowE = 0.0f;
    d.initPolarity = 1.0f;
    d.scanRate = 0.1f;
    d.segments = 2.0f;
    d.sampleIntervalUsed = 0.001f;
    d.quietTime = 2.0f;
    d.sensitivity = 1e-5f;
    // Two sweeps of 400 steps share the turning point at index 400, hence 801 points and not 802.
    d.pointCount = 801;
    // The same four peak settings appear in DifferentialPulse, the other fill whose listing
    // reports a peak.
    d.peakDataForm = 1;
    d.peakWidth = 0.5f;
    d.peakParamB = 100.0f;
    d.peakParamC = 1e-9f;
    l.m_fileTitle = "run1.bin";
    l.m_header = "CV test";
    l.m_note = "golden";
    l.m_toSegment = 2;
    l.m_segmentSeparator = 1;
    // Rows are taken at the end of each interval: indexes 99, 199, 299 and 399 give 0.099 to 0.399
    // V, and 499 to 799 give 0.301 down to 0.001 V. Index 800 completes no interval and is not
    // listed.
    l.m_pointInterval = 100;
    // Each flag adds its lines per segment: Ep for the potential, Eh and Ehw for the half peak, ip
    // for the current and Ap for the area.
    l.m_reportPotential = l.m_reportHalfPeak = l.m_reportCurrent = l.m_reportArea = 1;
    for (int i = 0; i <= 800; ++i) {
        // The potential is computed from the index instead of being summed, so rounding does not
        // build up and both sweeps pass through the same values.
        const double e = i <= 400 ? 0.001 * i : 0.001 * (800 - i);
        SetAt(l.m_x, i, e);
        // Height 1e-5 A and sigma 0.02 V give an area of 5.013e-7 A V, which at 0.1 V/s is the
        // 5.013e-6 C expected as Ap. Half height lies 0.0235 V from the peak, so on the 1 mV grid
        // the first points below it are 0.176 and 0.224 V, 0.048 V apart.
        SetAt(l.m_y, i, i <= 400 ? -Gaussian(e, 1e-5, 0.2, 0.02) : Gaussian(e, 1e-5, 0.2, 0.02));
    }
}

// Linear sweep 5 points, no peak; an instrument model without an edition letter.
void LinearSweep(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 1;
    // A second date and time, all different from the RunStamp values, covers another month name:
    // "Mar." against "Sept.".
    d.runMonth = 3;
    d.runDay = 1;
    d.runHour = 7;
    d.runMinute = 5;
    d.runSecond = 9;
    d.runResultA = 123;
    d.initE = -0.2f;
    d.finalE = 0.2f;
    d.scanRate = 0.05f;
    d.sampleIntervalUsed = 0.1f;
    d.quietTime = 2.0f;
    // The header then has the line "Auto Sens" where the other fills show a sensitivity value.
    d.autoSens = 1;
    d.pointCount = 5;
    d.displayTo = 5;
    l.m_fileTitle = "lsv.bin";
    for (int i = 0; i < 5; ++i) {
        SetAt(l.m_x, i, -0.2 + 0.1 * i);
        // The current rises in a straight line, so the results section finds nothing to report and
        // leaves just its blank line before the column titles.
        SetAt(l.m_y, i, 1e-6 * i);
    }
}

// Differential pulse: a Gaussian peak at -0.2 V on 151 points of 4 mV, every 30th point listed.
void DifferentialPulse(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 6;
    d.initE = -0.5f;
    d.finalE = 0.1f;
    d.incrE = 0.004f;
    d.amplitude = 0.05f;
    d.pulseWidth = 0.05f;
    d.sampleWidth = 0.0167f;
    d.pulsePeriod = 0.5f;
    d.quietTime = 2.0f;
    d.sensitivity = 1e-6f;
    d.sampleIntervalUsed = 0.004f;
    // From -0.5 to 0.1 V in steps of 0.004 V there are 150 increments, hence 151 points.
    d.pointCount = 151;
    d.displayTo = 151;
    d.peakDataForm = 1;
    d.peakWidth = 0.5f;
    d.peakParamB = 100.0f;
    d.peakParamC = 1e-9f;
    l.m_fileTitle = "dpv.bin";
    // The rows are indexes 29, 59, 89, 119 and 149; the first is -0.5 + 0.004 * 29 = -0.384 V.
    l.m_pointInterval = 30;
    // The half-peak and area flags are not set here, and the expected results hold just the Ep and
    // ip lines.
    l.m_reportPotential = l.m_reportCurrent = 1;
    for (int i = 0; i < 151; ++i) {
        const double e = -0.5 + 0.004 * i;
        SetAt(l.m_x, i, e);
        // The centre falls on index 75, so the listed peak has the full height of 2.000e-6 A. The
        // row at -0.264 V is 2.133 sigma away, where the curve is down to 2.055e-7 A.
        SetAt(l.m_y, i, Gaussian(e, 2e-6, -0.2, 0.03));
    }
}

// Normal pulse: five points of a rising current, the model of series Ku (no sample width line).
void NormalPulse(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 7;
    d.initE = 0.0f;
    d.finalE = -0.4f;
    // The increment is positive although the potential falls; its sign is not taken from the
    // direction of the scan, and the header prints it as given.
    d.incrE = 0.1f;
    d.pulseWidth = 0.05f;
    // DifferentialPulse sets the same value and gets a "Sample Width" line; here the line must be
    // absent, so the field is filled to show that it is left out on purpose of the model.
    d.sampleWidth = 0.0167f;
    d.pulsePeriod = 0.2f;
    d.quietTime = 2.0f;
    d.sensitivity = 1e-6f;
    d.pointCount = 5;
    d.displayTo = 5;
    // The "Instrument Model" line does not follow this field: it still reads ZOV100, from
    // runResultA.
    l.m_instrumentModel = 600;
    l.m_fileTitle = "npv.bin";
    for (int i = 0; i < 5; ++i) {
        // Subtracting from 0.0 gives a positive zero at i = 0. The shorter -0.1 * i would give a
        // negative zero, which prints with a minus sign and breaks the byte comparison.
        SetAt(l.m_x, i, 0.0 - 0.1 * i);
        SetAt(l.m_y, i, 2e-7 * i);
    }
}

// Open circuit potential against time: four points, no results.
void OpenCircuitPotential(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 26;
    d.runTime = 4.0f;
    d.sampleIntervalUsed = 1.0f;
    d.pointCount = 4;
    l.m_fileTitle = "ocpt.bin";
    for (int i = 0; i < 4; ++i) {
        // Times run from 1 to 4 s, one interval after the start for the first point, which matches
        // the run time of 4 s.
        SetAt(l.m_x, i, i + 1);
        // The y array holds potentials here instead of currents, and the expected column title
        // changes with the technique.
        SetAt(l.m_y, i, 0.25 + 0.001 * i);
    }
}

// Chronoamperometry of two steps of five points: a Cottrell current on each.
void Chronoamperometry(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 4;
    d.initE = 0.0f;
    d.highE = 0.5f;
    d.lowE = 0.0f;
    d.initPolarity = 1.0f;
    d.segments = 2.0f;
    d.pulseWidth = 0.5f;
    d.sampleIntervalUsed = 0.1f;
    d.quietTime = 2.0f;
    d.sensitivity = 1e-4f;
    d.pointCount = 10;
    // This is the number of points per step: 0.5 s of pulse at 0.1 s each makes 5, and two steps
    // make the 10 points above.
    d.segmentCount = 5;
    l.m_fileTitle = "ca.bin";
    // For this technique the separators read "Step 1:" and "Step 2:" instead of "Segment".
    l.m_segmentSeparator = 1;
    // The charge column sums current times interval: 3.162e-5 * 0.1 = 3.162e-6 C, then 2.236e-6
    // more makes 5.398e-6 C. It carries on into the second step, where the negative current brings
    // it down again.
    l.m_charge = 1;
    for (int i = 0; i < 10; ++i) {
        // Time starts at 0.1 s because the Cottrell current grows without limit towards zero.
        const double t = 0.1 * (i + 1);
        SetAt(l.m_x, i, t);
        // In the second step the time restarts at 0.5 s and the tail of the first is taken off: at
        // 0.6 s the bracket is 3.162 - 1.291 = 1.871, giving -1.871e-5 A. Against these brackets
        // both steps are straight lines of slope 1e-5 and -1e-5 through zero, so the small
        // expected intercepts are rounding residue.
        SetAt(l.m_y, i, i < 5 ? 1e-5 / std::sqrt(t) : -1e-5 * (1.0 / std::sqrt(t - 0.5) - 1.0 / std::sqrt(t)));
    }
}

// Square wave: difference, forward and reverse currents of five points.
void SquareWave(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 8;
    d.initE = 0.0f;
    d.finalE = -0.4f;
    d.incrE = 0.1f;
    d.amplitude = 0.025f;
    d.frequency = 15.0f;
    d.quietTime = 2.0f;
    d.sensitivity = 1e-6f;
    d.pointCount = 5;
    l.m_fileTitle = "swv.bin";
    for (int i = 0; i < 5; ++i) {
        SetAt(l.m_x, i, 0.0 - 0.1 * i);
        // Three blocks of pointCount values follow each other in y: difference, forward, reverse.
        // The difference is deliberately distinct from forward minus reverse (1e-7 against 3e-7 at
        // i = 1), so the expected column can come from the stored block alone.
        SetAt(l.m_y, i, 1e-7 * i);
        SetAt(l.m_y, 5 + i, 2e-7 * i);
        // Subtracting from 0.0 again keeps the first reverse current from being a negative zero.
        SetAt(l.m_y, 10 + i, 0.0 - 1e-7 * i);
    }
}

// A.C. voltammetry with the phase-selective current at 90 degrees (plot kind 1).
void AcVoltammetry(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 9;
    d.initE = 0.0f;
    d.finalE = -0.3f;
    d.incrE = 0.1f;
    d.amplitude = 0.005f;
    d.frequency = 100.0f;
    d.pulsePeriod = 1.0f;
    d.quietTime = 2.0f;
    d.sensitivity = 1e-6f;
    // Plot kind 1 adds the fifth column, whose title takes its angle from the phase field:
    // "90.0_deg(i/A)".
    d.plotKind = 1;
    d.phase = 90.0f;
    d.pointCount = 4;
    l.m_fileTitle = "acv.bin";
    for (int i = 0; i < 4; ++i) {
        SetAt(l.m_x, i, 0.0 - 0.1 * i);
        // The blocks are total, in-phase and out-of-phase current in the ratio 5 : 3 : 4, a right
        // triangle, so the total agrees with its two parts. At 90 degrees the in-phase part drops
        // out and the fifth column equals the fourth.
        SetAt(l.m_y, i, 5e-7 * (i + 1));
        SetAt(l.m_y, 4 + i, 3e-7 * (i + 1));
        SetAt(l.m_y, 8 + i, 4e-7 * (i + 1));
    }
}

// Impedance of a 100 ohm resistor in series with 10 uF at three frequencies.
void Impedance(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 14;
    d.initE = 0.1f;
    // The frequency limits of the header differ from the range of the data below, so the listing
    // must take them from these fields and not from the points.
    d.highFreq = 100000.0f;
    d.lowFreq = 0.01f;
    d.amplitude = 0.005f;
    d.quietTime = 2.0f;
    // Five different counts show which entry each line uses: the two cycle lines of the listing
    // print 2 and 3, the second and third entries.
    d.cycleCounts = {1, 2, 3, 4, 5};
    d.pointCount = 3;
    l.m_fileTitle = "imp.bin";
    const double frequencies[] = {1000.0, 100.0, 10.0};
    for (int i = 0; i < 3; ++i) {
        SetAt(l.m_x, i, frequencies[i]);
        SetAt(l.m_y, i, 100.0);
        // The reactance is -1 / (2 pi f C) with C = 1e-5 F, which is -15.92 ohm at 1000 Hz. Only
        // Z' and Z" are stored; the listing derives the other columns, here |Z| = 101.3 ohm and a
        // phase of -9.0 degrees.
        SetAt(l.m_y, 3 + i, -1.0 / (2 * 3.141592653589793 * frequencies[i] * 1e-5));
    }
}

// The data are those of Impedance. In a file the flag leaves bare rows of frequency, Z' and Z",
// without header or titles; in the dialog it takes away just the last two columns.
void ImpedanceThreeColumns(CListData& l)
{
    Impedance(l);
    l.m_impThreeColumn = 1;
}

// Bulk electrolysis: charge and current of five points, no pre-electrolysis.
void BulkElectrolysis(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 12;
    d.initE = -0.5f;
    d.endCurrentRatio = 1.0f;
    // The header names this value "Data Storage Interval" for this technique.
    d.sampleIntervalUsed = 1.0f;
    d.pointCount = 5;
    l.m_fileTitle = "be.bin";
    for (int i = 0; i < 5; ++i) {
        SetAt(l.m_x, i, i + 1);
        // The charge comes first and the current second, in the y array as in the listed columns.
        // Both results come from the last point: a total of 5e-3 C and an end current of 1e-4 / 5
        // = 2e-5 A.
        SetAt(l.m_y, i, 1e-3 * (i + 1));
        SetAt(l.m_y, 5 + i, 1e-4 / (i + 1));
    }
}

// Sweep-step functions: a sweep of 5 points, a step of 3 (not listed), a sweep of 4.
void SweepStep(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 27;
    // The entries are running end indexes, not lengths: segment 1 has points 0 to 4, segment 2
    // points 5 to 7 and segment 3 points 8 to 11. The expected text also ends with a "Segment 4:"
    // heading, since the last end is reached with the last point.
    d.segmentFlags[0] = 5;
    d.segmentFlags[1] = 8;
    d.segmentFlags[2] = 12;
    // Entry 0 describes the sweep listed as segment 1 and entry 1 the one listed as segment 3,
    // because the step between them has its own arrays.
    d.stepInitE = {0.0f, 0.2f, 0, 0, 0, 0};
    d.stepFinalE = {0.4f, -0.2f, 0, 0, 0, 0};
    d.stepRate = {0.1f, 0.2f, 0, 0, 0, 0};
    // The level and duration of the step do not appear among the listed parameters, though its
    // three points (0.3 s at 0.1 s) do appear as rows.
    d.levelE[0] = 0.4f;
    d.levelT[0] = 0.3f;
    d.sampleIntervalUsed = 0.1f;
    d.runTime = 0.1f;
    d.quietTime = 2.0f;
    d.sensitivity = 1e-6f;
    d.pointCount = 12;
    l.m_fileTitle = "ssf.bin";
    l.m_segmentSeparator = 1;
    for (int i = 0; i < 12; ++i) {
        // One ramp runs through all segments, so each row shows its own index and a row put under
        // the wrong heading is easy to spot.
        SetAt(l.m_x, i, 0.1 * i);
        SetAt(l.m_y, i, 1e-6 * i);
    }
}

// Multi-potential steps listed as step ends (interval 3058): steps of 0.1 s and 0.2 s at 0.01 s.
void MultiStepEnds(CListData& l)
{
    ExperimentParams& d = l.m_data;
    RunStamp(d);
    d.technique = 29;
    d.levelE = {0.5f, -0.5f};
    // The entries after the second have zero duration, and the listing prints E and T lines for
    // the first two steps alone.
    d.levelT = {0.1f, 0.2f, 0, 0, 0, 0};
    // For this technique the field counts repetitions of the whole step sequence, and the header
    // prints it as "Cycle = 2".
    d.segments = 2.0f;
    d.sampleIntervalUsed = 0.01f;
    d.quietTime = 2.0f;
    d.sensitivity = 1e-5f;
    // A cycle lasts 0.3 s, or 30 points at 0.01 s, so two cycles fill 60.
    d.pointCount = 60;
    l.m_fileTitle = "step.bin";
    // Each row then stands for a cycle, with the last current of each step: steps of 10 and 20
    // points end at indexes 9 and 29, then 39 and 59. The time is that of the cycle's end, 0.3 and
    // 0.6 s.
    l.m_pointInterval = 3058;
    for (int i = 0; i < 60; ++i) {
        SetAt(l.m_x, i, 0.01 * (i + 1));
        SetAt(l.m_y, i, 1e-6 * i);
    }
}

// One parameter of the suite: the fill that prepares a listing and the exact text its file must
// have.
struct GoldenCase {
    // It becomes part of the test name, so it must be unique and use letters, digits and
    // underscores only.
    const char* name;
    void (*fill)(CListData&);
    std::string file;
};

// Spacing, rounding and blank lines all count, since the texts are compared whole. To add a
// technique, write a fill and an entry here; the suite picks it up without a new test.
const GoldenCase kGolden[] = {
    {"CyclicVoltammetry", CyclicVoltammogram,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Cyclic Voltammetry",
            "File: run1.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100A",
            "Data Proc:  Smoothing",
            "Data Proc:  Baseline",
            "Header: CV test",
            "Note: golden",
            "",
            "Init E (V) = 0",
            "High E (V) = 0.4",
            "Low E (V) = 0",
            "Init P/N = P",
            "Scan Rate (V/s) = 0.1",
            "Segment = 2",
            "Sample Interval (V) = 0.001",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-5",
            "",
            "Segment 1:",
            "Ep = 0.200V",
            "Eh = 0.176V",
            "Ehw = 0.048V",
            "ip = -1.000e-5A",
            "Ap = -5.013e-6C",
            "",
            "Segment 2:",
            "Ep = 0.200V",
            "Eh = 0.224V",
            "Ehw = 0.048V",
            "ip = 1.000e-5A",
            "Ap = 5.013e-6C",
            "",
            "Potential/V, Current/A",
            "",
            "Segment 1:",
            "0.099, -2.899e-11",
            "0.199, -9.988e-6",
            "0.299, -4.779e-11",
            "0.399, -3.176e-27",
            "",
            "Segment 2:",
            "0.301, 2.899e-11",
            "0.201, 9.988e-6",
            "0.101, 4.779e-11",
            "0.001, 3.176e-27"})},
    {"LinearSweep", LinearSweep,
        CrLf({
            "Mar. 1, 2026   07:05:09",
            "Linear Sweep Voltammetry",
            "File: lsv.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV123",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = -0.2",
            "Final E (V) = 0.2",
            "Scan Rate (V/s) = 0.05",
            "Sample Interval (V) = 0.1",
            "Quiet Time (sec) = 2",
            "Auto Sens",
            "",
            "",
            "Potential/V, Current/A",
            "",
            "-0.200, 0.000e+0",
            "-0.100, 1.000e-6",
            "0.000, 2.000e-6",
            "0.100, 3.000e-6",
            "0.200, 4.000e-6"})},
    {"DifferentialPulse", DifferentialPulse,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Differential Pulse Voltammetry",
            "File: dpv.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = -0.5",
            "Final E (V) = 0.1",
            "Incr E (V) = 0.004",
            "Amplitude (V) = 0.05",
            "Pulse Width (sec) = 0.05",
            "Sample Width (sec) = 0.0167",
            "Pulse Period (sec) = 0.5",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-6",
            "",
            "Ep = -0.200V",
            "ip = 2.000e-6A",
            "",
            "Potential/V, Current/A",
            "",
            "-0.384, 1.357e-14",
            "-0.264, 2.055e-7",
            "-0.144, 3.503e-7",
            "-0.024, 6.719e-14",
            "0.096, 1.450e-27"})},
    {"NormalPulse", NormalPulse,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Normal Pulse Voltammetry",
            "File: npv.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = 0",
            "Final E (V) = -0.4",
            "Incr E (V) = 0.1",
            "Pulse Width (sec) = 0.05",
            "Pulse Period (sec) = 0.2",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-6",
            "",
            "",
            "Potential/V, Current/A",
            "",
            "0.000, 0.000e+0",
            "-0.100, 2.000e-7",
            "-0.200, 4.000e-7",
            "-0.300, 6.000e-7",
            "-0.400, 8.000e-7"})},
    {"OpenCircuitPotential", OpenCircuitPotential,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Open Circuit Potential - Time",
            "File: ocpt.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Run Time (sec) = 4",
            "",
            "Time/sec, Potential/V",
            "",
            "1.000e+0, 2.500e-1",
            "2.000e+0, 2.510e-1",
            "3.000e+0, 2.520e-1",
            "4.000e+0, 2.530e-1"})},
    {"ChronoamperometryTwoSteps", Chronoamperometry,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Chronoamperometry",
            "File: ca.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = 0",
            "High E (V) = 0.5",
            "Low E (V) = 0",
            "Init P/N = P",
            "Step = 2",
            "Pulse Width (sec) = 0.5",
            "Sample Interval (s) = 0.1",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-4",
            "",
            "Forward:",
            "Slp = 1.000e-5",
            "Int = 1.279e-12",
            "Cor = 1.00000",
            "",
            "Reverse:",
            "Slp = -1.000e-5",
            "Int = -1.534e-12",
            "Cor = -1.00000",
            "",
            "Time/sec, Current/A, Charge/C",
            "",
            "Step 1:",
            "1.000e-1, 3.162e-5, 3.162e-6",
            "2.000e-1, 2.236e-5, 5.398e-6",
            "3.000e-1, 1.826e-5, 7.224e-6",
            "4.000e-1, 1.581e-5, 8.805e-6",
            "5.000e-1, 1.414e-5, 1.022e-5",
            "",
            "Step 2:",
            "6.000e-1, -1.871e-5, 8.348e-6",
            "7.000e-1, -1.041e-5, 7.307e-6",
            "8.000e-1, -7.077e-6, 6.600e-6",
            "9.000e-1, -5.270e-6, 6.073e-6",
            "1.000e+0, -4.142e-6, 5.658e-6"})},
    {"SquareWave", SquareWave,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Square Wave Voltammetry",
            "File: swv.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = 0",
            "Final E (V) = -0.4",
            "Incr E (V) = 0.1",
            "Amplitude (V) = 0.025",
            "Frequency (Hz) = 15",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-6",
            "",
            "Difference:",
            "",
            "Forward:",
            "",
            "Reverse:",
            "",
            "Potential/V, Diff(i/A), For(i/A), Rev(i/A)",
            "",
            "0.000, 0.000e+0, 0.000e+0, 0.000e+0",
            "-0.100, 1.000e-7, 2.000e-7, -1.000e-7",
            "-0.200, 2.000e-7, 4.000e-7, -2.000e-7",
            "-0.300, 3.000e-7, 6.000e-7, -3.000e-7",
            "-0.400, 4.000e-7, 8.000e-7, -4.000e-7"})},
    {"AcVoltammetryPlotKind1", AcVoltammetry,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "A.C. Voltammetry",
            "File: acv.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = 0",
            "Final E (V) = -0.3",
            "Incr E (V) = 0.1",
            "Amplitude (V) = 0.005",
            "Frequency (Hz) = 100",
            "Sample Period (sec) = 1",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-6",
            "",
            "Potential/V, Total(i/A), In-phase(i/A), Out-of-phase(i/A), 90.0_deg(i/A)",
            "",
            "0.000, 5.000e-7, 3.000e-7, 4.000e-7, 4.000e-7",
            "-0.100, 1.000e-6, 6.000e-7, 8.000e-7, 8.000e-7",
            "-0.200, 1.500e-6, 9.000e-7, 1.200e-6, 1.200e-6",
            "-0.300, 2.000e-6, 1.200e-6, 1.600e-6, 1.600e-6"})},
    {"ImpedanceFiveColumns", Impedance,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "A.C. Impedance",
            "File: imp.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = 0.1",
            "High Frequency (Hz) = 1e+5",
            "Low Frequency (Hz) = 0.01",
            "Imp SF",
            "Amplitude (V) = 0.005",
            "Quiet Time (sec) = 2",
            "Cycles (.1-1Hz) = 2",
            "Cycles (.01-.1Hz) = 3",
            "",
            "Freq/Hz, Z'/ohm, Z\"/ohm, Z/ohm, Phase/deg",
            "",
            "1.000e+3, 1.000e+2, -1.592e+1, 1.013e+2, -9.0",
            "1.000e+2, 1.000e+2, -1.592e+2, 1.880e+2, -57.9",
            "1.000e+1, 1.000e+2, -1.592e+3, 1.595e+3, -86.4"})},
    {"ImpedanceThreeColumns", ImpedanceThreeColumns,
        CrLf({
            "1.000e+3, 1.000e+2, -1.592e+1",
            "1.000e+2, 1.000e+2, -1.592e+2",
            "1.000e+1, 1.000e+2, -1.592e+3"})},
    {"BulkElectrolysis", BulkElectrolysis,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Bulk Electrolysis with Coulometry",
            "File: be.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = -0.5",
            "End Current Ratio (%) = 1",
            "Data Storage Interval (s) = 1",
            "",
            "Total Q = 5.0000e-3C",
            "End i = 2.0000e-5A",
            "",
            "Time/sec, Charge/C, Current/A",
            "",
            "1.000, 1.000e-3, 1.000e-4",
            "2.000, 2.000e-3, 5.000e-5",
            "3.000, 3.000e-3, 3.333e-5",
            "4.000, 4.000e-3, 2.500e-5",
            "5.000, 5.000e-3, 2.000e-5"})},
    {"SweepStepFunctions", SweepStep,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Sweep-Step Functions",
            "File: ssf.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "",
            "Segment = 1",
            "Init E (V) = 0",
            "Final E (V) = 0.4",
            "Scan Rate (V/s) = 0.1",
            "",
            "Segment = 3",
            "Init E (V) = 0.2",
            "Final E (V) = -0.2",
            "Scan Rate (V/s) = 0.2",
            "",
            "Sweep Smpl Int (V) = 0.1",
            "Step Smpl Int (s) = 0.1",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-6",
            "",
            "Potential/V, i/A__or__Time/sec, i/A",
            "",
            "0.000e+0, 0.000e+0",
            "1.000e-1, 1.000e-6",
            "2.000e-1, 2.000e-6",
            "3.000e-1, 3.000e-6",
            "4.000e-1, 4.000e-6",
            "",
            "Segment 2:",
            "5.000e-1, 5.000e-6",
            "6.000e-1, 6.000e-6",
            "7.000e-1, 7.000e-6",
            "",
            "Segment 3:",
            "8.000e-1, 8.000e-6",
            "9.000e-1, 9.000e-6",
            "1.000e+0, 1.000e-5",
            "1.100e+0, 1.100e-5",
            "",
            "Segment 4:"})},
    {"MultiPotentialStepEnds", MultiStepEnds,
        CrLf({
            "Sept. 5, 2026   09:07:03",
            "Multi-Potential Steps",
            "File: step.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "E1 (V) = 0.5",
            "T1 (s) = 0.1",
            "E2 (V) = -0.5",
            "T2 (s) = 0.2",
            "Cycle = 2",
            "Sample Interval (s) = 0.01",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-5",
            "",
            "Time/sec, Current 1/A, Curren 2/A",
            "",
            "3.000e-1, 9.000e-6, 2.900e-5",
            "6.000e-1, 3.900e-5, 5.900e-5"})},
};

// The text equals the CyclicVoltammetry file except in the data rows, where three spaces instead
// of one follow the comma; the column titles keep one space.
const std::string kCvDialog = CrLf({
            "Sept. 5, 2026   09:07:03",
            "Cyclic Voltammetry",
            "File: run1.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100A",
            "Data Proc:  Smoothing",
            "Data Proc:  Baseline",
            "Header: CV test",
            "Note: golden",
            "",
            "Init E (V) = 0",
            "High E (V) = 0.4",
            "Low E (V) = 0",
            "Init P/N = P",
            "Scan Rate (V/s) = 0.1",
            "Segment = 2",
            "Sample Interval (V) = 0.001",
            "Quiet Time (sec) = 2",
            "Sensitivity (A/V) = 1e-5",
            "",
            "Segment 1:",
            "Ep = 0.200V",
            "Eh = 0.176V",
            "Ehw = 0.048V",
            "ip = -1.000e-5A",
            "Ap = -5.013e-6C",
            "",
            "Segment 2:",
            "Ep = 0.200V",
            "Eh = 0.224V",
            "Ehw = 0.048V",
            "ip = 1.000e-5A",
            "Ap = 5.013e-6C",
            "",
            "Potential/V, Current/A",
            "",
            "Segment 1:",
            "0.099,   -2.899e-11",
            "0.199,   -9.988e-6",
            "0.299,   -4.779e-11",
            "0.399,   -3.176e-27",
            "",
            "Segment 2:",
            "0.301,   2.899e-11",
            "0.201,   9.988e-6",
            "0.101,   4.779e-11",
            "0.001,   3.176e-27"});

// Unlike the file of the same fill, the dialog has header, parameters and titles, while the Z and
// phase columns are gone from titles and rows alike.
const std::string kImpedanceThreeColumnDialog = CrLf({
            "Sept. 5, 2026   09:07:03",
            "A.C. Impedance",
            "File: imp.bin",
            "Data Source:  Experiment",
            "Instrument Model:  ZOV100",
            "Header: ",
            "Note: ",
            "",
            "Init E (V) = 0.1",
            "High Frequency (Hz) = 1e+5",
            "Low Frequency (Hz) = 0.01",
            "Imp SF",
            "Amplitude (V) = 0.005",
            "Quiet Time (sec) = 2",
            "Cycles (.1-1Hz) = 2",
            "Cycles (.01-.1Hz) = 3",
            "",
            "Freq/Hz, Z'/ohm, Z\"/ohm",
            "",
            "1.000e+3,   1.000e+2,   -1.592e+1",
            "1.000e+2,   1.000e+2,   -1.592e+2",
            "1.000e+1,   1.000e+2,   -1.592e+3"});

// The parameter interface is added to the ordinary fixture, so these tests use the same ToFile as
// the plain ones.
class GoldenListing : public ListingTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenListing, FileHasTheListingsBytes)
{
    EXPECT_EQ(ToFile(GetParam().fill), GetParam().file);
}

// The generator puts the case name in place of the index, so a failure names the technique instead
// of a number.
INSTANTIATE_TEST_SUITE_P(Techniques, GoldenListing, testing::ValuesIn(kGolden),
                         [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

TEST_F(ListingTest, DialogOfCyclicVoltammetryHasTheListingsText)
{
    // The same fill serves the file test and this one, so a difference between them comes from the
    // output path and not from the data.
    EXPECT_EQ(ToDialog(CyclicVoltammogram), kCvDialog);
}

// The file-only suppressions of three-column impedance do not apply to the dialog.
TEST_F(ListingTest, DialogOfThreeColumnImpedanceKeepsEverySection)
{
    EXPECT_EQ(ToDialog(ImpedanceThreeColumns), kImpedanceThreeColumnDialog);
}

}  // namespace
