/*
 * Checks how CParamZaC::NormalizeParameters rewrites a parameter set before a measurement, and
 * which message boxes it shows on the way. Most tests are tables: a case gives a label, a
 * technique id, a function that edits a set, a function that checks the outcome, and the warnings
 * expected in order, and zanorm::RunCases works through them. The tests that call the method
 * directly script the replies to its boxes through TestUi first. Results are mostly compared with
 * exact float equality, so expected values are built with the same double arithmetic and
 * narrowing, or with OnGrid from a step count and a step.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "series/ParamZaC.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZaNormaliseTesting.h"

namespace {

using seriestest::OnGrid;
using zanorm::Case;
using zanorm::Warning;
using S = CParamZaC;

// The numbers in these names are the codes ShowParamWarning takes, as the WarningTexts table pairs
// them for 1, 17 and 20. Expected boxes are built from the full strings, so a change to a message,
// even to its line break, has to be made here as well.
const std::string kWarning1 = "Maximum 100 V/s for two channel measurements. Automatically changed to 100 V/s.";
const std::string kWarning2 = "Minimum 2 points needed for X direction.\nPlease readjust distance or increment.";
const std::string kWarning3 = "Minimum 2 points needed for Y direction.\nPlease readjust distance or increment.";
const std::string kWarning4 = "Distance can not be zero.\nPlease readjust distance.";
const std::string kWarning8 = "No constant current mode for Z scan. Automatically change to Amperometric mode.";
const std::string kWarning10 = "No 2nd channel available for potentiometric mode.";
const std::string kWarning11 = "No 2nd channel available for constant current mode.";
const std::string kWarning12 =
    "Minimum 2e-5 sec sample interval for two channel measurements. Automatically changed to 2e-5 sec.";
const std::string kWarning13 = "Maximum 25K Hz for two channel measurements. Automatically changed to 25K Hz.";
const std::string kWarning14 = "No 2nd channel available for impedance mode.";
const std::string kWarning15 = "The max freq for galvanostatic impedance is 1000 Hz. Automatically changed to 1000 Hz.";
const std::string kWarning17 = "(Incrment distance / increment time) should not exceed maximum motor moving speed "
                               "(3000um/s). Automatically increase the increment time.";
const std::string kWarning20 = "Too many data points. Automatically increase the sample interval.";

// The normaliser's boxes are owned by the main frame's window, so a frame has to exist while a
// test runs. m_host is declared before m_frame because the frame is constructed from it and must
// be destroyed first. GoogleTest builds a fresh fixture for each test.
class ZaCNormalise : public ::testing::Test {
protected:
    apptest::FakeFrameHost m_host;
    CMainFrame m_frame{m_host};
    // The first argument selects the link, 0 for the slow one and 1 for the fast one; the second
    // is the point capacity. Both feed the point budget, so tests that need other values build
    // their own object in an inner block.
    zanorm::Settings m_settings{0, 262144};
};

// Covers rounding of potentials to 1 mV and of quiet time to 0.1 s, then the rules that derive the
// potential window, its polarity and the segment count. None of these rules shows a box, so the
// expected list stays empty throughout.
TEST_F(ZaCNormalise, PotentialsQuietTimeAndWindows)
{
    zanorm::RunCases(std::vector<Case<S>>{
        {"potentials half away from zero", 26,
         [](S& s) {
             // The values sit close to half a millivolt to pin the rounding: -234.6 mV goes to
             // -235 and 234.4 mV to 234. Negative values therefore round by magnitude, not towards
             // plus infinity.
             s.initE = -0.2346f;
             s.highE = 0.2344f;
             s.lowE = 0.0006f;
             s.finalE = 0.2345f;
         },
         [](const S& s) {
             EXPECT_EQ(s.initE, OnGrid(-235, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(1, 0.001f)) << "ordered after rounding";
             EXPECT_EQ(s.highE, OnGrid(234, 0.001f));
             EXPECT_EQ(s.finalE, OnGrid(234, 0.001f)) << "0.2345 as a float lies below the half";
         },
         {}},
        {"impedance potentials are rounded too", 14, [](S& s) { s.initE = 0.0006f; },
         [](const S& s) { EXPECT_EQ(s.initE, OnGrid(1, 0.001f)); }, {}},
        {"quiet time 2.15", 26, [](S& s) { s.quietTime = 2.15f; },
         [](const S& s) { EXPECT_EQ(s.quietTime, OnGrid(21, 0.1f)); }, {}},
        {"quiet time 2.195", 26, [](S& s) { s.quietTime = 2.195f; },
         [](const S& s) { EXPECT_EQ(s.quietTime, OnGrid(22, 0.1f)); }, {}},
        {"cyclic voltammetry with equal limits", 0,
         [](S& s) {
             // Equal limits would leave no range to sweep. The upper limit stays at 500 mV, the
             // lower one moves to 0, and the polarity becomes 1.
             s.highE = 0.5f;
             s.lowE = 0.5f;
         },
         [](const S& s) {
             EXPECT_EQ(s.lowE, 0.0f);
             EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
             EXPECT_EQ(s.initPolarity, 1.0f);
         },
         {}},
        {"a final potential at the last segment's end drops it", 0,
         [](S& s) {
             s.finalEOn = 1;
             s.lowE = -0.5f;
             s.highE = 0.5f;
             // The sweep's last segment ends at -0.5 V, so this final potential is only 5 mV away.
             // It is treated as already reached: the extra leg is switched off and the segments go
             // down to 1. The next case, 11 mV away, keeps both segments, so the tolerance lies
             // between the two.
             s.finalE = -0.495f;
         },
         [](const S& s) {
             EXPECT_EQ(s.initPolarity, 0.0f);
             EXPECT_EQ(s.segments, 1.0f);
             EXPECT_EQ(s.sweepSegments, 1.0f);
             EXPECT_EQ(s.finalEOn, 0);
         },
         {}},
        {"a final potential 11 mV short keeps the segments", 0,
         [](S& s) {
             s.finalEOn = 1;
             s.lowE = -0.5f;
             s.highE = 0.5f;
             s.finalE = -0.489f;
         },
         [](const S& s) {
             EXPECT_EQ(s.segments, 2.0f);
             EXPECT_EQ(s.finalEOn, 1);
         },
         {}},
        {"chronoamperometry with equal limits apart from the initial potential", 4,
         [](S& s) {
             // The limits coincide at -0.1 V but the initial potential does not, so it supplies
             // the missing side: 0.2 V becomes the upper limit. The step then starts from the top
             // of the window, which polarity 0 stands for.
             s.initE = 0.2f;
             s.highE = -0.1f;
             s.lowE = -0.1f;
         },
         [](const S& s) {
             EXPECT_EQ(s.initPolarity, 0.0f);
             EXPECT_EQ(s.highE, OnGrid(200, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(-100, 0.001f));
         },
         {}},
        {"chronopotentiometry hold times off with the auxiliary channel", 15,
         [](S& s) {
             // Two rules are exercised together. The limits are entered the wrong way round and
             // get swapped, and the auxiliary channel clears only the entries at index 2 and 3 of
             // levelT; the other four keep their 100 s.
             s.auxInputOn = 1;
             s.highE = -1.0f;
             s.lowE = 1.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.highE, 1.0f);
             EXPECT_EQ(s.lowE, -1.0f);
             EXPECT_EQ(s.levelT, (std::array<float, 6>{100.0f, 100.0f, 0.0f, 0.0f, 100.0f, 100.0f}));
         },
         {}},
        {"chronopotentiometry keeps its hold times without it", 15, [](S&) {},
         [](const S& s) { EXPECT_EQ(s.levelT[2], 100.0f); }, {}},
        {"any other id takes its window from the initial and final potentials", 43,
         [](S& s) {
             // Ids without a window rule of their own get one from the two end potentials. Here
             // the initial potential is the higher one, so it becomes highE and the polarity is 0.
             s.initE = 0.3f;
             s.finalE = -0.2f;
         },
         [](const S& s) {
             EXPECT_EQ(s.highE, OnGrid(300, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(-200, 0.001f));
             EXPECT_EQ(s.initPolarity, 0.0f);
         },
         {}},
    });
}

// A second channel lowers the fastest rates allowed. Which flag counts as a second channel differs
// by case: e2Scan, e2On, e2OffsetScan or i2On. Some limits announce the change with a box, while
// those for ids 27 and 29 are applied silently.
TEST_F(ZaCNormalise, TwoChannelLimits)
{
    zanorm::RunCases(std::vector<Case<S>>{
        {"cyclic voltammetry on two channels at 150 V/s", 0,
         [](S& s) {
             s.e2Scan = 1;
             s.scanRate = 150.0f;
         },
         [](const S& s) { EXPECT_EQ(s.scanRate, 100.0f); }, {Warning(kWarning1)}},
        {"the auxiliary channel takes electrode 2's place first", 1,
         [](S& s) {
             // Order matters here. The auxiliary channel switches electrode 2 off before the scan
             // rate is checked, so the set counts as single-channel by then and 150 V/s survives
             // without a warning. Checking the rate first would cut it to 100.
             s.auxInputOn = 1;
             s.e2On = 1;
             s.e2OffsetScan = 1;
             s.scanRate = 150.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.e2On, 0);
             EXPECT_EQ(s.e2OffsetScan, 0);
             EXPECT_EQ(s.scanRate, 150.0f);
         },
         {}},
        {"chronoamperometry on two channels at 1e-5 s", 4,
         [](S& s) {
             s.e2On = 1;
             s.sampleInterval = 1e-5f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 2e-5f); }, {Warning(kWarning12)}},
        {"i-t with the second current at 1e-5 s", 11,
         [](S& s) {
             s.i2On = 1;
             s.sampleInterval = 1e-5f;
             s.runTime = 1.0f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 2e-5f); }, {Warning(kWarning12)}},
        {"square wave on two channels at 30 kHz", 8,
         [](S& s) {
             s.e2OffsetScan = 1;
             s.frequency = 30000.0f;
         },
         [](const S& s) { EXPECT_EQ(s.frequency, 25000.0f); }, {Warning(kWarning13)}},
        {"sweep-step functions with electrode 2", 27,
         [](S& s) {
             s.e2On = 1;
             // Each rate is capped on its own at 5: 6, 5.5 and 100 come down, while 1, 5 and 0
             // stay as entered. The following case shows that 6 is allowed once electrode 2 is
             // off.
             s.stepRate = {1.0f, 6.0f, 5.0f, 5.5f, 0.0f, 100.0f};
             s.runTime = 0.0001f;
         },
         [](const S& s) {
             EXPECT_EQ(s.stepRate, (std::array<float, 6>{1.0f, 5.0f, 5.0f, 5.0f, 0.0f, 5.0f}));
             EXPECT_EQ(s.runTime, 0.0002f);
         },
         {}},
        {"sweep-step functions without it", 27,
         [](S& s) {
             s.stepRate = {6.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
             s.runTime = 0.0001f;
         },
         [](const S& s) {
             EXPECT_EQ(s.stepRate[0], 6.0f);
             EXPECT_EQ(s.runTime, 0.0001f);
         },
         {}},
        {"multi-potential steps with electrode 2 at an offset", 29,
         [](S& s) {
             s.e2OffsetScan = 1;
             // Half the two-channel minimum of 0.2 ms. The interval is raised without a box,
             // unlike the 2e-5 s limit of the techniques above.
             s.sampleInterval = 0.0001f;
             s.levelT.fill(1.0f);
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0002f); }, {}},
    });
}

// Collects the rules that depend on the technique: the step a time or increment is snapped to, and
// the bounds one parameter puts on another. The list is built in stages because the first two
// groups are generated from tables of entered and expected values.
TEST_F(ZaCNormalise, GridsAndTechniqueLimits)
{
    std::vector<Case<S>> cases;
    struct Interval {
        float entered;
        float expected;
    };
    // The step depends on the size of the value: 0.3 ms goes to 0.5 ms, while values above 1 ms go
    // to whole milliseconds. There 1.5 ms still falls to 1 ms and 1.6 ms rises to 2 ms, so the
    // turning point is not a plain half. The 4e-7 entry is left alone; its label reads 0.000000
    // because std::to_string prints six decimals.
    for (const Interval interval : {Interval{0.0003f, 0.0005f}, Interval{0.0014f, OnGrid(1, 0.001f)},
                                    Interval{0.0015f, OnGrid(1, 0.001f)}, Interval{0.0016f, OnGrid(2, 0.001f)},
                                    Interval{4e-7f, 4e-7f}}) {
        cases.push_back({"linear sweep interval " + std::to_string(interval.entered), 1,
                         [interval](S& s) { s.sampleInterval = interval.entered; },
                         [interval](const S& s) { EXPECT_EQ(s.sampleInterval, interval.expected); }, {}});
    }
    struct Width {
        float entered;
        float expected;
    };
    // Widths are cut down to the grid, never rounded up: 15.55 s gives 15.5 and 123.7 s gives 123.
    // The grid coarsens as the width grows, from 0.1 ms at 2.34 ms to 0.5 ms at 3.7 ms, where 7
    // steps make 3.5 ms, and on to 10 ms at 1.234 s.
    for (const Width width : {Width{0.25f, 0.25f}, Width{0.00234f, OnGrid(23, 0.0001f)},
                              Width{0.0037f, OnGrid(7, 0.0005f)}, Width{1.234f, OnGrid(123, 0.01f)},
                              Width{15.55f, OnGrid(155, 0.1f)}, Width{123.7f, 123.0f}}) {
        cases.push_back({"pulse width " + std::to_string(width.entered), 4,
                         [width](S& s) { s.pulseWidth = width.entered; },
                         [width](const S& s) { EXPECT_EQ(s.pulseWidth, width.expected); }, {}});
    }
    cases.insert(cases.end(), {
        {"staircase increment 0.0003", 2, [](S& s) { s.incrE = 0.0003f; },
         [](const S& s) { EXPECT_EQ(s.incrE, 0.0002f); }, {}},
        {"staircase increment 0.0007", 2, [](S& s) { s.incrE = 0.0007f; },
         [](const S& s) { EXPECT_EQ(s.incrE, 0.0005f); }, {}},
        {"bulk electrolysis", 12,
         [](S& s) {
             // The two fields use different grids: 0.256 s goes to 0.26 on a 10 ms grid, and 10.51
             // s goes to 11 on a grid of whole seconds.
             s.sampleInterval = 0.256f;
             s.holdTime = 10.51f;
         },
         [](const S& s) {
             EXPECT_EQ(s.sampleInterval, OnGrid(26, 0.01f));
             EXPECT_EQ(s.holdTime, 11.0f);
         },
         {}},
        {"i-t interval within a tenth of the run", 11,
         [](S& s) {
             // The interval may be at most a tenth of the run, so 0.1 s in a 0.5 s run comes down
             // to 0.05 s. The expected value divides in double and narrows afterwards, since the
             // comparison is exact.
             s.runTime = 0.5f;
             s.sampleInterval = 0.1f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, static_cast<float>(static_cast<double>(OnGrid(500, 0.001f)) / 10.0)); },
         {}},
        {"hydrodynamic modulation amplitude within the rotation", 13,
         [](S& s) {
             s.rdeRate = 500.0f;
             s.amplitude = 800.0f;
         },
         [](const S& s) { EXPECT_EQ(s.amplitude, 500.0f); }, {}},
        {"triple pulse polarity from the third potential", 19,
         [](S& s) {
             s.incrE = 0.005f;
             s.finalE = 0.3f;
             s.levelE[2] = 0.3f;
         },
         [](const S& s) {
             EXPECT_EQ(s.incrE, OnGrid(5, 0.001f));
             EXPECT_EQ(s.initPolarity, 1.0f) << "a final potential at the third one";
         },
         {}},
        {"galvanostatic impedance above 1000 Hz", 14,
         [](S& s) {
             s.impMeasureMode = 2;
             // Both frequencies start above the 1000 Hz limit. The upper one is cut to 1000 and
             // the lower one ends a decade below it at 100, so the range does not collapse to a
             // point. A single box covers both changes.
             s.highFreq = 10000.0f;
             s.lowFreq = 5000.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.highFreq, 1000.0f);
             EXPECT_EQ(s.lowFreq, 100.0f);
         },
         {Warning(kWarning15)}},
        {"impedance with equal limits opens a decade up", 14,
         [](S& s) {
             // With equal limits inside the permitted range it is the upper one that moves, to ten
             // times the lower: 50 Hz becomes 500 Hz.
             s.highFreq = 50.0f;
             s.lowFreq = 50.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.highFreq, 500.0f);
             EXPECT_EQ(s.lowFreq, 50.0f);
         },
         {}},
        {"FT impedance has no limit here", 14,
         [](S& s) {
             s.highFreq = 1e6f;
             s.lowFreq = 1e5f;
         },
         [](const S& s) { EXPECT_EQ(s.highFreq, 1e6f); }, {}},
        {"impedance - time above 10 Hz: at least 2 s", 17, [](S& s) { s.sampleInterval = 1.0f; },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 2.0f); }, {}},
        {"impedance - time below 10 Hz: the cycles' time", 17,
         [](S& s) {
             s.frequency = 4.0f;
             // The interval has to hold the averaged cycles: 10 cycles at 4 Hz take 2.5 s, more
             // than the 1 s entered. Rounding happens after that minimum is applied, so the stored
             // interval can be shorter than the cycles' time, as it is here with 2 s.
             s.bandAverages[5] = 10.0f;
             s.sampleInterval = 1.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.sampleInterval, 2.0f) << "2.5 s, then trunc(x + 0.4)";
             EXPECT_EQ(s.runTime, 400.0f);
         },
         {}},
        {"impedance - time rounds up from four tenths", 17, [](S& s) { s.sampleInterval = 3.61f; },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 4.0f); }, {}},
        {"3.6 s as a float lies below", 17, [](S& s) { s.sampleInterval = 3.6f; },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 3.0f); }, {}},
        {"SECM: 1000 um in 1 um steps", 23,
         [](S& s) {
             // A travel of 1000 um in 1 um steps is too many for a line, so the increment is
             // raised to 2 um and the distance is kept. yDistance is not set, which is why the Y
             // warning is expected and the X warning is not.
             s.xDistance = 1000.0f;
             s.incrDist = 1.0f;
             s.incrTime = 1.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.incrDist, 2.0f);
             EXPECT_EQ(s.xDistance, 1000.0f);
         },
         {Warning(kWarning3)}},
        {"surface patterned conditioning: 10 um in 10 um steps", 34,
         [](S& s) {
             // One increment covers the whole travel in both directions, short of the two points
             // needed. The normaliser only reports this, X before Y, and changes nothing.
             s.xDistance = 10.0f;
             s.yDistance = 10.0f;
             s.incrDist = 10.0f;
         },
         [](const S& s) { EXPECT_EQ(s.incrDist, 10.0f); }, {Warning(kWarning2), Warning(kWarning3)}},
        {"SECM with an increment of 0 ends", 23,
         [](S& s) {
             // The increment keeps its 0, which no amount of doubling could change. The case makes
             // sure that the search for a coarser increment gives up instead of looping.
             s.xDistance = 1000.0f;
             s.yDistance = 1000.0f;
         },
         [](const S& s) { EXPECT_EQ(s.incrDist, 0.0f); }, {}},
        {"probe scan curve without a distance", 25, [](S&) {}, [](const S& s) { EXPECT_EQ(s.xDistance, 1.0f); },
         {Warning(kWarning4)}},
    });
    zanorm::RunCases(cases);
}

// Only model C turns a feedback mode along Z into amperometry.
TEST_F(ZaCNormalise, FeedbackModesAlongZOnModelC)
{
    struct Mode {
        std::int32_t model;
        std::int32_t direction;
        std::int32_t mode;
        std::int32_t expected;
    };
    // Each row holds model, direction, entered mode and expected mode. Only modes 2 and 4 along
    // direction 2 on model C become 0; the other rows change one condition at a time to show that
    // each is needed.
    const Mode modes[] = {
        {zatest::kModelC, 2, 2, 0}, {zatest::kModelC, 2, 4, 0}, {zatest::kModelC, 2, 3, 3},
        {zatest::kModelC, 1, 2, 2}, {zatest::kModelB, 2, 2, 2}, {zatest::kBaseModel, 2, 4, 4},
    };
    std::vector<Case<S>> cases;
    for (const Mode m : modes) {
        // The expected box is derived from the row: a warning is due exactly when the mode is
        // meant to change.
        cases.push_back({"model " + std::to_string(m.model) + " direction " + std::to_string(m.direction) + " mode " +
                             std::to_string(m.mode),
                         25,
                         [m](S& s) {
                             // A nonzero distance keeps the zero-distance warning of this
                             // technique out of the list of expected boxes.
                             s.xDistance = 100.0f;
                             s.modelNumber = m.model;
                             s.secmScanDir = m.direction;
                             s.secmMode = m.mode;
                         },
                         [m](const S& s) { EXPECT_EQ(s.secmMode, m.expected); },
                         m.expected != m.mode ? std::vector{Warning(kWarning8)} : std::vector<zanorm::Box>{}});
    }
    zanorm::RunCases(cases);
}

// Covers limits between pulse period, pulse width and sampling width, then the probe modes that
// cannot be combined with a second channel. The timing limits are silent, while each excluded
// combination of channel and mode shows its own text.
TEST_F(ZaCNormalise, PulseTimingAndProbeModes)
{
    zanorm::RunCases(std::vector<Case<S>>{
        {"differential pulse width within half the period", 6,
         [](S& s) {
             // Half of 101 ms is 50.5 ms, which is not on the 1 ms grid. The width is limited
             // after it has been rounded, so the off-grid value is kept.
             s.pulsePeriod = 0.101f;
             s.pulseWidth = 0.06f;
         },
         [](const S& s) {
             EXPECT_EQ(s.pulseWidth, static_cast<float>(static_cast<double>(OnGrid(101, 0.001f)) / 2.0));
             EXPECT_EQ(s.sampleWidth, 0.0167f);
         },
         {}},
        {"normal pulse period raised to width, sampling and 2.5 ms", 7,
         [](S& s) {
             // Here the period gives way instead of the widths: 5 ms of pulse, 4 ms of sampling
             // and 2.5 ms of margin need 11.5 ms, more than the 10 ms entered.
             s.pulsePeriod = 0.01f;
             s.pulseWidth = 0.005f;
             s.sampleWidth = 0.004f;
         },
         [](const S& s) {
             const double least = static_cast<double>(OnGrid(5, 0.001f)) + static_cast<double>(0.004f) +
                                  static_cast<double>(0.0025f);
             EXPECT_EQ(s.pulsePeriod, static_cast<float>(least));
         },
         {}},
        {"differential normal pulse widths a third of the period", 22,
         [](S& s) {
             // Two pulses share one period, so each may take a third of it at most: 0.2 s allows
             // about 66.7 ms, and both entries of 100 ms are cut to that.
             s.pulsePeriod = 0.2f;
             s.pulseWidth = 0.1f;
             s.pulseWidth2 = 0.1f;
         },
         [](const S& s) {
             const float third = static_cast<float>(static_cast<double>(OnGrid(200, 0.001f)) / 3.0);
             EXPECT_EQ(s.pulseWidth, third);
             EXPECT_EQ(s.pulseWidth2, third);
         },
         {}},
        {"staircase sampling width within the period", 2,
         [](S& s) {
             s.pulsePeriod = 0.05f;
             s.sampleWidth = 0.05f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleWidth, static_cast<float>(static_cast<double>(OnGrid(50, 0.001f)) / 2.0)); },
         {}},
        {"SECM potentiometry with the substrate on", 23,
         [](S& s) {
             // Distances and increment are chosen to pass the travel and point checks, which
             // leaves the channel exclusion as the sole source of a box.
             s.xDistance = 100.0f;
             s.yDistance = 100.0f;
             s.incrDist = 1.0f;
             s.incrTime = 1.0f;
             s.secmMode = 1;
             s.e2On = 1;
         },
         [](const S& s) {
             EXPECT_EQ(s.e2On, 0);
             EXPECT_EQ(s.i2On, 0);
         },
         {Warning(kWarning10)}},
        {"probe scan curve in constant current keeps the substrate electrode", 25,
         [](S& s) {
             // Constant current on this technique gives up only the second current. Electrode 2
             // stays on, unlike in the potentiometric case above, where it is switched off too.
             s.xDistance = 100.0f;
             s.secmMode = 2;
             s.e2On = 1;
             s.i2On = 1;
         },
         [](const S& s) {
             EXPECT_EQ(s.e2On, 1);
             EXPECT_EQ(s.i2On, 0);
         },
         {Warning(kWarning11)}},
        {"probe scan curve in impedance mode", 25,
         [](S& s) {
             s.xDistance = 100.0f;
             s.secmMode = 3;
             s.i2On = 1;
         },
         [](const S& s) { EXPECT_EQ(s.i2On, 0); }, {Warning(kWarning14)}},
        {"probe scan curve in constant impedance", 25,
         [](S& s) {
             s.xDistance = 100.0f;
             s.secmMode = 4;
             s.i2On = 1;
         },
         [](const S& s) { EXPECT_EQ(s.i2On, 0); }, {Warning(kWarning11)}},
        {"probe approach curve has no exclusions", 24,
         [](S& s) {
             s.secmMode = 1;
             s.i2On = 1;
         },
         [](const S& s) { EXPECT_EQ(s.i2On, 1); }, {}},
    });
}

// The number of points is the total step time divided by the sample interval. If it exceeds the
// ceiling, the interval is doubled until the points fit, with one box however many doublings it
// takes. The ceiling depends on the link, the capacity and the interval.
TEST_F(ZaCNormalise, PointBudgetOfMultiPotentialSteps)
{
    // Filling both arrays with 100 s gives 1200 s per cycle. At 1 ms that is 1,200,000 points;
    // doubling leaves 600,000, then 300,000, then 150,000, the first count below 262,144, hence 8
    // ms. At 10 ms there are 120,000 points, so nothing changes.
    const auto twelveSteps = [](float interval, float cycles) {
        return [interval, cycles](S& s) {
            s.levelT.fill(100.0f);
            s.stepFinalE.fill(100.0f);
            s.sampleInterval = interval;
            s.segments = cycles;
        };
    };
    zanorm::RunCases(std::vector<Case<S>>{
        {"twelve steps of 100 s at 1 ms on the slow link", 29, twelveSteps(0.001f, 1.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.008f); }, {Warning(kWarning20)}},
        {"at 10 ms they fit", 29, twelveSteps(0.01f, 1.0f), [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.01f); },
         {}},
        {"an interval of 0 skips the budget", 29, twelveSteps(0.0f, 1.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0f); }, {}},
    });
    {
        // With 64 times the capacity, 16,777,216 points, the 600,000 points at 2 ms would fit. The
        // 1 ms entry still ends at 8 ms, so an interval entered below the slow link's fastest does
        // not gain from the capacity, even after doubling has passed 2 ms. Entered at 2 ms, ten
        // cycles make 6,000,000 points and are accepted.
        zanorm::Settings bigger(0, 262144 << 6);
        zanorm::RunCases(std::vector<Case<S>>{
            {"below the fastest interval the capacity does not count", 29, twelveSteps(0.001f, 1.0f),
             [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.008f); }, {Warning(kWarning20)}},
            {"from the fastest interval on it does", 29, twelveSteps(0.002f, 10.0f),
             [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.002f); }, {}},
        });
    }
    {
        // On this link 1 ms is not too fast, so the capacity itself is the ceiling. It is back to
        // 262,144, and the result is 8 ms again.
        zanorm::Settings fast(1, 262144);
        zanorm::RunCases(std::vector<Case<S>>{
            {"on the fast link 1 ms is not below the fastest interval", 29, twelveSteps(0.001f, 1.0f),
             [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.008f); }, {Warning(kWarning20)}},
        });
    }
}

// Increment distance over increment time must not exceed 3000 um/s. 100 um in 0.02 s is 5000 um/s,
// and one doubling of the time brings it to 2500. From 0.005 s the speed goes 20000, 10000, 5000,
// 2500, still with one box. A time of 0 cannot be doubled away and has to end the search.
TEST_F(ZaCNormalise, StageSpeed)
{
    const auto scan = [](float distance, float time, float pulse) {
        return [distance, time, pulse](S& s) {
            s.xDistance = 100.0f;
            s.incrDist = distance;
            s.incrTime = time;
            s.pulseT2 = pulse;
        };
    };
    zanorm::RunCases(std::vector<Case<S>>{
        {"100 um in 0.02 s", 25, scan(100.0f, 0.02f, 0.0f), [](const S& s) { EXPECT_EQ(s.incrTime, 0.04f); },
         {Warning(kWarning17)}},
        {"100 um in 0.005 s: one warning for three doublings", 25, scan(100.0f, 0.005f, 0.0f),
         [](const S& s) { EXPECT_EQ(s.incrTime, 0.04f); }, {Warning(kWarning17)}},
        {"a probe pulse leaves the speed alone", 25, scan(100.0f, 0.02f, 0.1f),
         [](const S& s) { EXPECT_EQ(s.incrTime, 0.02f); }, {}},
        {"an increment time of 0 ends", 25, scan(100.0f, 0.0f, 0.0f), [](const S& s) { EXPECT_EQ(s.incrTime, 0.0f); },
         {}},
    });
}

// Pulse timing runs after the grids, so a second call puts the widths it derived on the grid; every
// other rule leaves a normalised set as it is.
TEST_F(ZaCNormalise, SecondNormalisation)
{
    // A third of 0.2 s is about 0.06667 s, which lies between grid points. The second call takes
    // this as an entered width and cuts 66.67 ms down to 66, which is below the limit and so
    // stays.
    S pulse;
    pulse.technique = 22;
    pulse.pulsePeriod = 0.2f;
    pulse.pulseWidth = 0.1f;
    pulse.pulseWidth2 = 0.1f;
    pulse.NormalizeParameters();
    EXPECT_NEAR(pulse.pulseWidth, 0.0667, 1e-4);
    pulse.NormalizeParameters();
    EXPECT_EQ(pulse.pulseWidth, OnGrid(66, 0.001f));
    EXPECT_EQ(pulse.pulseWidth2, OnGrid(66, 0.001f));

    S differential;
    // The same effect with half a period: 50.5 ms after the first call, 50 ms after the second.
    differential.technique = 6;
    differential.pulsePeriod = 0.101f;
    differential.pulseWidth = 0.06f;
    differential.NormalizeParameters();
    EXPECT_NEAR(differential.pulseWidth, 0.0505, 1e-6);
    differential.NormalizeParameters();
    EXPECT_EQ(differential.pulseWidth, OnGrid(50, 0.001f));

    // A travel shorter than two increments is only reported, so the report comes again.
    S shortTravel;
    shortTravel.technique = 34;
    shortTravel.xDistance = 10.0f;
    shortTravel.yDistance = 10.0f;
    shortTravel.incrDist = 10.0f;
    // Each call shows two boxes, so two replies are queued per round. Reset comes first so that
    // the boxes of the previous round are not counted again.
    for (int call = 0; call < 2; ++call) {
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        shortTravel.NormalizeParameters();
        zanorm::ExpectBoxes({Warning(kWarning2), Warning(kWarning3)});
    }

    // The range reaches past both ends of the ids used in the tables, so that unknown ids are
    // covered as well.
    for (int technique = -2; technique <= 46; ++technique) {
        if (technique == 22) {
            continue;  // its widths are the case above
        }
        S set;
        set.technique = technique;
        // The entries are mostly off the grid or beyond a limit, so that the first call has work
        // to do. The period of 0.5 s is different: half of it, 0.25 s, already lies on the width
        // grid, so differential pulse settles after one call.
        set.initE = 0.1234f;
        set.finalE = -0.3456f;
        set.highE = 0.7f;
        set.lowE = -0.7f;
        set.sampleInterval = 0.00037f;
        set.pulseWidth = 1.234f;
        set.pulsePeriod = 0.5f;
        set.incrE = 0.0037f;
        set.quietTime = 2.15f;
        set.runTime = 12.3456f;
        set.xDistance = 1000.0f;
        set.yDistance = 3000.0f;
        set.incrDist = 1.0f;
        set.incrTime = 0.01f;
        // Equal frequencies make the impedance rule open the range on the first call; the second
        // call must find them apart and leave them.
        set.highFreq = 3e5f;
        set.lowFreq = 3e5f;
        set.frequency = 4.0f;
        {
            // The first call may show a different set of boxes for each technique, and they are
            // not what is tested here. The inner block ends this permissive handling before the
            // second call.
            seriestest::PermissiveUi firstBoxes;
            set.NormalizeParameters();
        }
        const S once = set;
        // No box is scripted now: a second warning would fail the test.
        TestUi().Reset();
        set.NormalizeParameters();
        EXPECT_TRUE(seriestest::SameBits(set, once)) << technique;
    }
}

// Codes the normaliser never raises still show their text; a code without one shows an empty box.
TEST_F(ZaCNormalise, WarningTexts)
{
    struct Text {
        int code;
        std::string text;
    };
    // Covers codes the tables above never expect, such as 6, 7, 9 and 16, next to some that they
    // do. A new message needs a row here if no case can trigger it.
    const Text texts[] = {
        {1, kWarning1},
        {5, ""},
        {6, "No electrodes swap if both electrode potentials scan."},
        {7, "No electrodes swap if auxiliary channel is turned on."},
        {9, "No auxiliary channel when two current channels are turned on."},
        {16, "No galvanostatic impedance mode is available. \nAutomatically changed to single frequency potentiostat "
             "mode."},
        {17, kWarning17},
        {18, ""},
        {19, ""},
        {20, kWarning20},
        {21, ""},
        {0, ""},
    };
    for (const Text& t : texts) {
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        // The method is called on a default set, as the text depends on the code alone. One reply
        // is queued because each call shows exactly one box.
        S().ShowParamWarning(t.code);
        zanorm::ExpectBoxes({Warning(t.text)});
        // The box must belong to the main frame's window, which the fixture's host provides.
        EXPECT_EQ(TestUi().Messages()[0].owner, &m_host.window) << t.code;
    }
}

// A plain TEST, so it runs without the fixture's frame and settings. It runs over four model
// numbers because some rules, such as the feedback modes along Z, depend on the model. What counts
// is that normalising returns; loops that double a value are the ones to watch when a rule is
// added.
TEST(ZaCNormaliseRobustness, HostileValuesInEveryFloatForEveryIdAndModelEnd)
{
    zanorm::ExpectNormaliseEnds<S>({zatest::kBaseModel, zatest::kModelB, zatest::kModelC, zatest::kOtherModel});
}

}  // namespace
