// The header, parameter and column-title sections: their rules case by case.
#include <gtest/gtest.h>

#include <string>

#include "tests/files/ListingTestSupport.h"

namespace {

using listing_test::CrLf;
using listing_test::ListingTest;

// ---- Header section ---------------------------------------------------------------------------

std::string Line(const std::string& text, int index)
{
    // Steps over index line ends, then cuts up to the next one: for "a\r\nbc\r\n" and index 1,
    // start moves from 0 to 3, the next line end is at 5, and "bc" comes back. The text must hold
    // at least index line ends, because npos + 2 would wrap round to 1 instead of stopping the
    // search.
    std::size_t start = 0;
    for (int k = 0; k < index; ++k) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

// Runs the months from 0 to 13, one beyond the calendar on each side. The day is written without
// padding and the time with two digits per part, so 7, 5 and 9 read 07:05:09.
TEST_F(ListingTest, DateLineOfEveryMonthAndAPlaceholderOutsideThem)
{
    // Indexed by the month number itself, so entries 0 and 13 are the placeholders for the
    // out-of-range months and the loop bounds must match the array's 14 entries.
    const char* months[] = {"---",  "Jan.", "Feb.", "Mar.", "Apr.", "May",  "June",
                            "July", "Aug.", "Sept.", "Oct.", "Nov.", "Dec.", "---"};
    for (int month = 0; month <= 13; ++month) {
        const std::string memo = ToFile(Only(0, [month](CListData& l) {
            l.m_data.runMonth = month;
            l.m_data.runDay = 1;
            l.m_data.runYear = 2026;
            l.m_data.runHour = 7;
            l.m_data.runMinute = 5;
            l.m_data.runSecond = 9;
        }));
        EXPECT_EQ(Line(memo, 0), std::string(months[month]) + " 1, 2026   07:05:09");
    }
}

// The cases fix a precedence among the flags: fitted changes the text of an experiment or a
// simulation and also wins over the internal dummy, which in turn wins over the plain experiment.
TEST_F(ListingTest, DataSourceLineByTheSourceFlags)
{
    struct Case {
        int experiment, dummy, simulation, fitted;
        const char* line;  // nullptr: no line
    };
    const Case cases[] = {
        {0, 0, 0, 0, nullptr},
        {1, 0, 0, 0, "Data Source:  Experiment"},
        {1, 1, 0, 0, "Data Source:  Int Dummy"},
        {0, 0, 1, 0, "Data Source:  Simulation"},
        {1, 0, 0, 1, "Data Source:  Exp_Fit"},
        {0, 0, 1, 1, "Data Source:  Sim_Fit"},
        {1, 1, 0, 1, "Data Source:  Exp_Fit"},
        {0, 0, 0, 1, nullptr},  // fitted only: no text the import reads fits
    };
    for (const Case& c : cases) {
        const std::string memo = ToFile(Only(0, [&c](CListData& l) {
            l.m_data.srcExperiment = c.experiment;
            l.m_data.srcInternalDummy = c.dummy;
            l.m_data.srcSimulation = c.simulation;
            l.m_data.srcFitted = c.fitted;
        }));
        EXPECT_EQ(Line(memo, 3), c.line != nullptr ? c.line : "Instrument Model:  ZOV0");
    }
}

TEST_F(ListingTest, InstrumentModelWithTheEditionLetter)
{
    const char* expected[] = {"ZOV120", "ZOV120A", "ZOV120B", "ZOV120C", "ZOV120D", "ZOV120E", "ZOV120F", "ZOV120"};
    for (int edition = 0; edition <= 7; ++edition) {
        const std::string memo = ToFile(Only(0, [edition](CListData& l) {
            l.m_data.runResultA = 120;
            l.m_data.runResultB = edition;
        }));
        EXPECT_EQ(Line(memo, 3), std::string("Instrument Model:  ") + expected[edition]);
    }
}

// The file holds single-byte text and the dialog UTF-8. The accented letter fits the code page and
// becomes the one byte E9. A text with a character that does not fit is left out as a whole: of
// the file title not even ".bin" remains, while its label stays.
TEST_F(ListingTest, UserTextsOutsideTheCodePageOnlyInTheDialog)
{
    const auto fill = Only(0, [](CListData& l) {
        l.m_data.technique = 40;
        l.m_data.fourElectrode = 1;
        l.m_data.procFourier = 1;
        l.m_data.procYMath = 1;
        l.m_fileTitle = "\xe6\xb5\x8b.bin";  // a CJK character
        l.m_eVsRefElectrode = 1;
        l.m_refElectrode = "Ag/AgCl";
        l.m_header = "caf\xc3\xa9";  // "café"
        l.m_note = "\xe6\xb5\x8b";
    });
    EXPECT_EQ(ToFile(fill), CrLf({"--- 0, 0   00:00:00", "LVDT", "File: ", "Instrument Model:  ZOV0", "4-electrode",
                                  "Data Proc:  Fourier Spectra", "Data Proc:  Y Math Operation",
                                  "Ref. Electrode: Ag/AgCl", "Header: caf\xe9", "Note: ", ""}));
    EXPECT_EQ(ToDialog(fill), CrLf({"--- 0, 0   00:00:00", "LVDT", "File: \xe6\xb5\x8b.bin", "Instrument Model:  ZOV0",
                                    "4-electrode", "Data Proc:  Fourier Spectra", "Data Proc:  Y Math Operation",
                                    "Ref. Electrode: Ag/AgCl", "Header: caf\xc3\xa9", "Note: \xe6\xb5\x8b", ""}));
}

// Polarographic mode replaces "Voltammetry" with "Polarography", and stripping mode puts
// "Stripping" before "Voltammetry". With both set, technique 2 takes the polarographic title, so
// that flag is the stronger one. Technique 0 ignores the polarographic flag, and technique 14
// ignores both.
TEST_F(ListingTest, TechniqueTitlesWithTheirVariants)
{
    struct Case {
        int technique, polarographic, stripping;
        const char* title;
    };
    const Case cases[] = {
        {0, 1, 0, "Cyclic Voltammetry"},  // no polarographic variant
        {0, 1, 1, "Cyclic Stripping Voltammetry"},
        {2, 1, 1, "Sampled Current Polarography"},
        {6, 0, 1, "Differential Pulse Stripping Voltammetry"},
        {10, 1, 0, "2nd Harmonic A.C. Polarography"},
        {5, 0, 0, "Chronocoulometry"},
        {14, 1, 1, "A.C. Impedance"},
        {22, 0, 1, "Differential Normal Pulse Stripping Voltammetry"},
        {43, 0, 0, "Chronopotentiometry"},
        {44, 0, 0, "AC Amperometry"},
        {45, 0, 0, "the label"},  // outside the table: the document's label text stays
    };
    for (const Case& c : cases) {
        CListData listing;
        // Set before the call so that the last case can tell an untouched title from one that was
        // cleared.
        listing.m_title = "the label";
        listing.m_data.technique = c.technique;
        listing.m_data.polarographicMode = c.polarographic;
        listing.m_data.strippingMode = c.stripping;
        listing.SetTechniqueTitle();
        // A failed EXPECT does not end the loop, so the technique number is printed to show which
        // case went wrong.
        EXPECT_EQ(listing.m_title, c.title) << c.technique;
    }
}

TEST_F(ListingTest, SpecialFormatsLeaveTheFileWithoutHeaderAndParameters)
{
    struct Case {
        int technique;
        // A pointer to member lets one table switch on a different option in each case;
        // l.*c.option below applies it to the listing at hand.
        int CListData::*option;
    };
    const Case cases[] = {{0, &CListData::m_digiSimFormat}, {1, &CListData::m_digiSimFormat},
                          {23, &CListData::m_nanoscopeHeader}, {34, &CListData::m_excel3D},
                          {14, &CListData::m_impThreeColumn}, {17, &CListData::m_impThreeColumn},
                          {28, &CListData::m_impThreeColumn}};
    for (const Case& c : cases) {
        const auto fill = [&c](CListData& l) {
            // With results and numeric data off, the header and the parameters are what could
            // still write something, so an empty file text shows that both were dropped.
            l.m_sectResults = l.m_sectNumericData = 0;
            l.m_data.technique = c.technique;
            l.*c.option = 1;
        };
        const std::string file = ToFile(fill);
        // Image exports keep the closing empty line of the parameter section.
        EXPECT_EQ(file, c.technique == 23 || c.technique == 34 ? "\r\n" : "") << c.technique;
        // The same settings leave the dialog's header in place. The 11 characters are the start of
        // the date line with month, day and year all 0, up to the time.
        EXPECT_EQ(ToDialog(fill).substr(0, 11), "--- 0, 0   ") << c.technique;
    }
}

// ---- Parameter section -------------------------------------------------------------------------


class ParameterTest : public ListingTest {
protected:
    // Goes through ToFile, so these tests see the rules for files; a test that wants the dialog
    // text has to call ToDialog itself.
    std::string Parameters(const Filler& fill) { return ToFile(Only(1, fill)); }
};

// Automatic sensitivity is on in both runs, yet at 0.01 V/s neither it nor a sensitivity value is
// listed, while at 0.1 V/s it is. The limit lies somewhere between the two rates; this test does
// not pin it down.
TEST_F(ParameterTest, CyclicVoltammetrySensitivityAtSlowAndFastScans)
{
    // Returns a filler for the given rate, so the scan rate is the one thing that differs between
    // the two listings.
    const auto cv = [](float scanRate) {
        return [scanRate](CListData& l) {
            l.m_data.autoSens = 1;
            l.m_data.scanRate = scanRate;
            l.m_data.segments = 2;
            l.m_data.sampleIntervalUsed = 0.001f;
            l.m_data.quietTime = 2;
        };
    };
    const std::string slow = Parameters(cv(0.01f));
    EXPECT_EQ(slow.find("Auto Sens"), std::string::npos);
    EXPECT_EQ(slow.find("Sensitivity"), std::string::npos);
    // Has nothing to do with the scan rate: the final potential is missing because finalEOn is not
    // set, as the next test shows by setting it.
    EXPECT_EQ(slow.find("Final E"), std::string::npos);
    // The search text includes the line ends on both sides, so "Auto Sens" must be a line of its
    // own directly after the quiet time.
    EXPECT_NE(Parameters(cv(0.1f)).find("Quiet Time (sec) = 2\r\nAuto Sens\r\n"), std::string::npos);
}

// Compares the whole section, so it fixes the order of the lines as well as their texts. A new
// parameter line for this technique has to be added here at its exact place.
TEST_F(ParameterTest, SharedRulesOfCyclicVoltammetry)
{
    const std::string text = Parameters([](CListData& l) {
        ExperimentParams& d = l.m_data;
        d.finalEOn = 1;
        d.finalE = -0.1f;
        d.scanRate = 0.1f;
        d.sensitivity = 1e-6f;
        d.rdeDuringRun = 1;
        d.rdeRate = 1000;
        d.precondOn = 1;
        d.precondE = {0.1f, 0.2f, 0.3f};
        // A zero time drops the whole second step, potential included, although 0.2 V is set for
        // it. The remaining steps keep their numbers, so E1 is followed by E3.
        d.precondT = {5.0f, 0.0f, 7.0f};
        d.dualChannelData = 1;
        // The second channel has no potential field of its own in this listing: "2nd E" is read
        // from the second entry of levelE.
        d.levelE[1] = 0.25f;
        d.sensitivity2 = 1e-5f;
        d.runStatusFloatA = 100.0f;
        d.runStatusFloatB = 0.5f;
    });
    EXPECT_EQ(text, CrLf({"Init E (V) = 0", "High E (V) = 0", "Low E (V) = 0", "Final E (V) = -0.1", "Init P/N = N",
                          "Scan Rate (V/s) = 0.1", "Segment = 0", "Sample Interval (V) = 0", "RDE Rate (rpm) = 1000",
                          "Precond E1 (V) = 0.1", "Precond T1 (sec) = 5", "Precond E3 (V) = 0.3",
                          "Precond T3 (sec) = 7", "Quiet Time (sec) = 0", "Sensitivity (A/V) = 1e-6",
                          "2nd E (V) = 0.25", "Sens 2 (A/V) = 1e-5", "Comp R (ohm) = 100.0", ""}));
}

// Technique 35 lists no parameters of its own here, so the text consists of the closing lines
// alone. The uncompensated value is listed at 25 but not at 0.5, and not at all when the
// compensated one is 0.
TEST_F(ParameterTest, ClosingResistances)
{
    struct Case {
        float compensated, uncompensated;
        std::string closing;
    };
    const Case cases[] = {{100.0f, 0.5f, CrLf({"Comp R (ohm) = 100.0", ""})},
                          {100.0f, 25.0f, CrLf({"Comp R (ohm) = 100.0", "UC R (ohm) = 25.0", ""})},
                          {0.0f, 25.0f, CrLf({""})}};
    for (const Case& c : cases) {
        EXPECT_EQ(Parameters([&c](CListData& l) {
                      l.m_data.technique = 35;
                      l.m_data.runStatusFloatA = c.compensated;
                      l.m_data.runStatusFloatB = c.uncompensated;
                  }),
                  c.closing);
    }
}

// The first level lasts 0.005 s, so both its potential and its time are dropped. The other two
// keep their numbers 2 and 3 rather than moving up.
TEST_F(ParameterTest, TriplePulseLevelsBelowTenMillisecondsAreLeftOut)
{
    const std::string text = Parameters([](CListData& l) {
        l.m_data.technique = 19;
        l.m_data.levelE = {0.1f, 0.2f, 0.3f};
        l.m_data.levelT = {0.005f, 0.02f, 0.03f};
    });
    EXPECT_EQ(text.find("E1 (V)"), std::string::npos);
    EXPECT_EQ(text.find("t1 (s)"), std::string::npos);
    // 64 is the exact length of the expected start: 14 + 15 + 14 + 15 characters for the four
    // lines with their line ends, plus 6 for "Incr E". It has to change together with the text.
    EXPECT_EQ(text.substr(0, 64), "E2 (V) = 0.2\r\nt2 (s) = 0.02\r\nE3 (V) = 0.3\r\nt3 (s) = 0.03\r\nIncr E");
}

// Model 500 lists the measuring time and the 1-10Hz band; model 300 leaves both out and writes
// "Imp SF" after the frequencies instead. The two lower bands appear for both models.
TEST_F(ParameterTest, ImpedanceCycleBandsOfTheBasicModelAndOfOthers)
{
    const auto impedance = [](int model) {
        return [model](CListData& l) {
            l.m_data.technique = 14;
            l.m_data.lowFreq = 0.01f;
            l.m_data.highFreq = 100000.0f;
            l.m_data.measTime = 3;
            // Distinct values tie each cycle line to its entry: 1, 2 and 3 go to the bands from
            // the highest down. The 4 and 5, like the 6 in reservedFloat3, must turn up in neither
            // listing.
            l.m_data.cycleCounts = {1, 2, 3, 4, 5};
            l.m_data.reservedFloat3 = 6;
            l.m_instrumentModel = model;
        };
    };
    EXPECT_EQ(Parameters(impedance(500)),
              CrLf({"Init E (V) = 0", "High Frequency (Hz) = 1e+5", "Low Frequency (Hz) = 0.01", "Amplitude (V) = 0",
                    "Quiet Time (sec) = 0", "Meas Time (sec) = 3", "Cycles (1-10Hz) = 1", "Cycles (.1-1Hz) = 2",
                    "Cycles (.01-.1Hz) = 3", ""}));
    EXPECT_EQ(Parameters(impedance(300)),
              CrLf({"Init E (V) = 0", "High Frequency (Hz) = 1e+5", "Low Frequency (Hz) = 0.01", "Imp SF",
                    "Amplitude (V) = 0", "Quiet Time (sec) = 0", "Cycles (.1-1Hz) = 2", "Cycles (.01-.1Hz) = 3", ""}));
}

TEST_F(ParameterTest, CurrentStepsCarryTheVoltLabel)
{
    EXPECT_EQ(Parameters([](CListData& l) {
                  l.m_data.technique = 32;
                  l.m_data.levelE = {1e-6f, -1e-6f};
                  // The second step has a current but no time, so it is dropped, as are the unused
                  // steps after it.
                  l.m_data.levelT = {10.0f, 0.0f, 0, 0, 0, 0};
                  // The segment count is listed as "Cycle" for this technique, whereas cyclic
                  // voltammetry lists the same field as "Segment".
                  l.m_data.segments = 3;
                  l.m_data.sampleIntervalUsed = 0.1f;
              }),
              CrLf({"i1 (V) = 1e-6", "T1 (s) = 10", "Cycle = 3", "Sample Interval (s) = 0.1", ""}));
}

// The sample width of a level comes from the stepRate entry with the same position: entry 1 holds
// 0.5 and is written after level 2. Levels 3 to 6 have zero times and leave no lines.
TEST_F(ParameterTest, SpecialStepsListSampleWidthsAfterEvenLevels)
{
    EXPECT_EQ(Parameters([](CListData& l) {
                  l.m_data.technique = 31;
                  l.m_data.levelE = {0.1f, 0.2f};
                  l.m_data.levelT = {1.0f, 2.0f, 0, 0, 0, 0};
                  l.m_data.stepRate = {0, 0.5f, 0, 0, 0, 0};
                  l.m_data.autoSens = 1;
              }),
              CrLf({"E1 (V) = 0.1", "T1 (s) = 1", "E2 (V) = 0.2", "T2 (s) = 2", "Smpl Width 2 (s) = 0.5", "Cycle = 0",
                    "Quiet Time (sec) = 0", "Auto Sens", ""}));
}

// One set of parameters feeds two blocks. Entry 0 of the step arrays describes the substrate step
// and entry 1 the probe sweep, with a line holding a single space between the blocks.
TEST_F(ParameterTest, SurfaceInterrogationBlocks)
{
    EXPECT_EQ(Parameters([](CListData& l) {
                  ExperimentParams& d = l.m_data;
                  d.technique = 39;
                  d.secmScanDir = 1;
                  d.plotData2 = 0;
                  d.stepInitE = {0.1f, 0.5f};
                  d.stepFinalE = {0.2f, -0.5f};
                  d.stepRate = {0, 0.05f};
                  d.pulseWidth = 2;
                  // The two "Smpl Interval" lines have different sources: levelT[0] gives 0.01 for
                  // the substrate, sampleWidth gives 0.001 for the probe.
                  d.levelT[0] = 0.01f;
                  d.sampleWidth = 0.001f;
                  d.segments = 1;
                  // The probe's segment count comes from cycleCounts[1], and its quiet time from
                  // runTime below; segments and quietTime belong to the substrate block.
                  d.cycleCounts[1] = 2;
                  d.quietTime = 3;
                  d.runTime = 4;
                  // Sensitivities are given as indexes here and listed as values: index 5 reads
                  // 1e-6 and index 8 reads 1e-9, three steps for three decades.
                  d.sensIndex = 5;
                  d.sens2Index = 8;
              }),
              CrLf({"Substrate Step:", "Init E (V) = 0.1", "Final E (V) = 0.2", "Pulse Width (s) = 2",
                    "Smpl Interval = 0.01", "Segment = 1", "Quiet Time (s) = 3", "Sensitivity (A/V) = 1e-6", " ",
                    "Probe Sweep:", "Init E (V) = 0.5", "Final E (V) = -0.5", "Scan Rate (V/s) = 0.05",
                    "Smpl Interval = 0.001", "Segment = 2", "Quiet Time (s) = 4", "Sensitivity (A/V) = 1e-9", ""}));
}

// The export option drops the probe potential from the file but not the resistance that closes the
// section. The dialog ignores the option and still opens with the probe line, 19 characters with
// its line end.
TEST_F(ParameterTest, ImageExportsInAFileKeepOnlyTheClosingLines)
{
    const auto secm = [](CListData& l) {
        l.m_data.technique = 23;
        l.m_data.probeE = 0.5f;
        l.m_excel3D = 1;
        l.m_data.runStatusFloatA = 50.0f;
    };
    EXPECT_EQ(Parameters(secm), CrLf({"Comp R (ohm) = 50.0", ""}));
    EXPECT_EQ(ToDialog(Only(1, secm)).substr(0, 19), "Probe E (V) = 0.5\r\n");
}

// ---- Column titles ----------------------------------------------------------------------------

struct TitleCase {
    // Becomes part of the test's name through the lambda at the end of the instantiation, so it
    // must be unique and made of letters and digits, as GoogleTest requires.
    const char* name;
    std::function<void(CListData&)> fill;
    const char* titles;
};

using TitleTest = listing_test::SmallListingTest<TitleCase>;

TEST_P(TitleTest, Line)
{
    // Each case starts from a fresh listing and calls the title builder directly, without the
    // sections around it. A case that sets no technique therefore shows the titles of the default
    // one, cyclic voltammetry.
    CListData listing;
    GetParam().fill(listing);
    EXPECT_EQ(listing.BuildColumnTitles(), GetParam().titles);
}

void Tech(CListData& l, int technique)
{
    l.m_data.technique = technique;
}

// Several cases come in pairs that differ in one setting, so that the difference between their
// titles shows what the setting does.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleTest,
    testing::Values(
        TitleCase{"LinefeedJoinsByComma", [](CListData& l) { l.m_separator = 3; }, "Potential/V, Current/A"},
        TitleCase{"Tab", [](CListData& l) { l.m_separator = 1; }, "Potential/V\tCurrent/A"},
        TitleCase{"CvChargeAndTime",
                  [](CListData& l) { l.m_charge = l.m_time = 1; },
                  "Potential/V, Current/A, Charge/C, Time/s"},
        TitleCase{"CvAuxBeforeDual",
                  [](CListData& l) { l.m_data.dualChannelData = l.m_data.auxInputOn = 1; },
                  "Potential/V, Current/A, Voltage/V"},
        TitleCase{"CpDualBeforeAux",
                  [](CListData& l) {
                      // Both flags are on, but one extra title results. Here the second channel's
                      // current wins, while in the case above the auxiliary voltage does.
                      Tech(l, 15);
                      l.m_data.dualChannelData = l.m_data.auxInputOn = 1;
                  },
                  "Time/sec, Potential/V, Current/A"},
        TitleCase{"CaQcmTwoChargeTitles",
                  [](CListData& l) {
                      Tech(l, 4);
                      l.m_data.qcmOn = 1;
                      // Adds the charge at the end although the microbalance titles already
                      // contain one; without this flag, in the next case, the first "Charge/C"
                      // remains.
                      l.m_charge = 1;
                  },
                  "Time/sec, i1/A, Charge/C, Frequency/Hz, Charge/C"},
        TitleCase{"CaQcmWithoutCharge",
                  [](CListData& l) {
                      Tech(l, 4);
                      l.m_data.qcmOn = 1;
                  },
                  "Time/sec, i1/A, Charge/C, Frequency/Hz"},
        TitleCase{"AcPhaseSelective",
                  [](CListData& l) {
                      Tech(l, 9);
                      l.m_data.plotKind = 1;
                      // With plotKind 1 the angle itself becomes a column title, written with one
                      // decimal: 90 gives "90.0_deg(i/A)". The next case has plotKind 0 and ends
                      // before that column.
                      l.m_data.phase = 90;
                  },
                  "Potential/V, Total(i/A), In-phase(i/A), Out-of-phase(i/A), 90.0_deg(i/A)"},
        TitleCase{"AcPlotKind0", [](CListData& l) { Tech(l, 10); },
                  "Potential/V, Total(i/A), In-phase(i/A), Out-of-phase(i/A)"},
        TitleCase{"StepIntervalTwoCurrents",
                  [](CListData& l) {
                      Tech(l, 29);
                      l.m_pointInterval = 3058;
                      // Requests the charge column to show that the two-current layout gives it no
                      // title.
                      l.m_charge = 1;
                  },
                  "Time/sec, Current 1/A, Curren 2/A"},
        TitleCase{"StepPointsRemoved",
                  [](CListData& l) {
                      Tech(l, 29);
                      // Leads to the same two-current titles as the case above, this time without
                      // a point interval being set.
                      l.m_data.procPointsRemoved = 1;
                  },
                  "Time/sec, Current 1/A, Curren 2/A"},
        TitleCase{"SpecialStepChannels",
                  [](CListData& l) {
                      Tech(l, 31);
                      // The channels follow the even levels: entry 1 is level 2 and gives i1,
                      // entry 5 is level 6 and gives i3. Entry 3 is zero, so i2 is skipped and the
                      // others keep their numbers.
                      l.m_data.stepRate = {0, 1, 0, 0, 0, 1};
                  },
                  "Time/sec, i1/A, i3/A"},
        TitleCase{"QcmWithoutChannel", [](CListData& l) { Tech(l, 30); }, ""},
        TitleCase{"NoiseModeOutside",
                  [](CListData& l) {
                      Tech(l, 37);
                      // A mode outside the known ones gives an empty title line, not the default
                      // titles that an unknown technique number gets further down.
                      l.m_data.ecnMode = 3;
                  },
                  ""},
        TitleCase{"ProbeScanModeOutside",
                  [](CListData& l) {
                      Tech(l, 25);
                      l.m_data.secmMode = 4;
                  },
                  ""},
        TitleCase{"ProbeScanImpedance",
                  [](CListData& l) {
                      Tech(l, 25);
                      // The highest mode that still has titles; mode 4 in the case above gives
                      // none.
                      l.m_data.secmMode = 3;
                  },
                  "time/s, Z'/ohm, Z\"/ohm, Z/ohm, Phase/deg"},
        TitleCase{"ApproachCurveFixedComma",
                  [](CListData& l) {
                      Tech(l, 24);
                      // Asks for the tab that the "Tab" case gets, but this technique keeps its
                      // comma.
                      l.m_separator = 1;
                  },
                  "Distance/um, Current/A"},
        TitleCase{"OutsideTheTableTakesTheDefaultGroup", [](CListData& l) { Tech(l, 45); }, "Potential/V, Current/A"},
        TitleCase{"DpvTime",
                  [](CListData& l) {
                      Tech(l, 6);
                      l.m_time = 1;
                  },
                  "Potential/V, Current/A, Time/s"},
        TitleCase{"ImpedanceTimeThreeColumns",
                  [](CListData& l) {
                      Tech(l, 17);
                      // Stops after the real and imaginary parts, without the magnitude and phase
                      // titles that the probe scan impedance case lists.
                      l.m_impThreeColumn = 1;
                  },
                  "time/s, Z'/ohm, Z\"/ohm"},
        TitleCase{"SweepStepChargeOn",
                  [](CListData& l) {
                      Tech(l, 27);
                      // The title line covers two kinds of rows, potential and time, joined by
                      // "or". The charge is appended once, after the second.
                      l.m_charge = 1;
                  },
                  "Potential/V, i/A  or  Time/sec, i/A, Charge/C"},
        TitleCase{"BatteryTest",
                  [](CListData& l) {
                      Tech(l, 43);
                      // Replaces the ordinary titles with the long battery set, in which step and
                      // cycle stand before the current.
                      l.m_batteryCP = 1;
                  },
                  "Time/sec, Potential/V, Step, Cycle, Current/A, ChargeCapacity(Ah), DischargeCapacity(Ah), "
                  "ChargeEnergy(Wh), DischargeEnergy(Wh), dV/dt(V/s)"},
        TitleCase{"DdpaFourCurrents",
                  [](CListData& l) {
                      Tech(l, 20);
                      l.m_data.displayWordB = 1;
                  },
                  "Time/s, i1/A, i2/A, i3/A, i4/A"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST_F(ListingTest, LvdtTitleLineTakesTheFileLineFeed)
{
    const auto lvdt = [](CListData& l) {
        // The header stays on, so both texts begin with lines of no interest here; the checks cut
        // them off by searching for "Time/s".
        l.m_sectParameters = l.m_sectResults = 0;
        l.m_data.technique = 40;
        l.m_data.pointCount = 1;
        l.m_x[0] = 1.0f;
        l.m_y[0] = 2.0f;
        // One point uses two entries of m_y: the first is the distance, 2.0, and the second the
        // voltage, 3.000000.
        l.m_y[1] = 3.0f;
    };
    const std::string file = ToFile(lvdt);
    const std::string dialog = ToDialog(lvdt);
    const std::string rows = file.substr(file.find("Time/s"));
    // The file has two empty lines between titles and values and one space after each comma. The
    // dialog has one empty line and three spaces, so the two texts cannot share one expectation.
    EXPECT_EQ(rows, CrLf({"Time/s, Distance/um, Voltage/V", "", "", "1.000, 2.0, 3.000000, "}));
    EXPECT_EQ(dialog.substr(dialog.find("Time/s")), CrLf({"Time/s, Distance/um, Voltage/V", "", "1.000,   2.0,   3.000000,   "}));
}

}  // namespace
