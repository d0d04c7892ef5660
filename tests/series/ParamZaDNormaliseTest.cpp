/*
 * Runs CParamZaD through NormalizeParameters and checks the adjusted members together with the
 * message boxes raised on the way. Most tests are tables for zanorm::RunCases: a name, a
 * technique, a function that fills the set, one that checks it, and the boxes expected, where an
 * empty list means silence. The data limit comes from zanorm::Settings, and tests that need
 * another limit create their own after the ordinary cases have run. Repeated normalisation and the
 * warning texts are driven by hand through the shared TestUi(), which has to be reset between
 * passes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/TextExportService.h"
#include "series/ParamZaD.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZaNormaliseTesting.h"

namespace {

using seriestest::OnGrid;
using zanorm::Case;
using zanorm::Inform;
using zanorm::Notice;
using zanorm::Warning;
using S = CParamZaD;

// The boxes are compared with these texts in full, line breaks and spelling included. For the
// texts also listed in WarningTexts, the number in the name is the code passed to
// ShowParamWarning.
const std::string kWarning3 = "Minimum 2 points needed for Y direction.\nPlease readjust distance or increment.";
const std::string kWarning8 = "No constant current mode for Z scan. Automatically change to Amperometric mode.";
const std::string kWarning15 =
    "The max freq for galvanostatic impedance is 10000 Hz. Automatically changed to 10000 Hz.";
const std::string kWarning17 = "The max freq for FT impedance is 100000 Hz. Automatically changed to 100000 Hz.";
const std::string kWarning18 =
    "Electrode swap works if scan rate is less than 6.25V/s for single channel measurements.";
const std::string kWarning19 = "(Incrment distance / increment time) should not exceed maximum motor moving speed "
                               "(1500um/s). Automatically increase the increment time.";
const std::string kWarning20 = "Too many data points. Automatically increase the sample interval.";
const std::string kWarning21 = "Minimum sample interval 0.001V when scan rate is greater than 0.001V/s.";
const std::string kWarning22 =
    "When scan potential range exceeds 6.5535V, sample interval 0.0005V is not valid. It is adjusted to 0.001V";
const std::string kWarning23 =
    "When scan potential range exceeds 6.5535V, sample interval 0.00015V is not valid. It is adjusted to 0.0002V";
const std::string kWarning24 = "Minimum sample interval 0.001V, if automatic sensitivity or two electrodes swapped.";
// This text and the next two carry no warning number; the cases expect them as Inform boxes
// instead of Warning boxes.
const std::string kFastImpedance = "When frequency above 1000 Hz, minimum sample interval is 2 sec.";
const std::string kLongData = "Sample interval is adjusted due to long data length.";
const std::string kAliasing = "Sample frequency is less than twice of signal frequency. Aliasing will occur.";

class ZaDNormalise : public ::testing::Test {
protected:
    // The host has to be declared before the frame, which is built from it and is destroyed first.
    apptest::FakeFrameHost m_host;
    CMainFrame m_frame{m_host};
    zanorm::Settings m_settings{0, 262144};
};

TEST_F(ZaDNormalise, PotentialsOutsideImpedanceAndTheStepsOfZaC)
{
    zanorm::RunCases(std::vector<Case<S>>{
        {"potentials half away from zero", 26,
         [](S& s) {
             // On the 1 mV grid -234.6 steps go to -235 and 0.6 to 1. The last value looks like an
             // exact half but is not: 0.001f lies slightly above 0.001, so 0.2345f divided by it
             // gives about 234.499995 and belongs to step 234.
             s.initE = -0.2346f;
             s.highE = 0.2344f;
             s.lowE = 0.0006f;
             s.finalE = 0.2345f;
         },
         [](const S& s) {
             EXPECT_EQ(s.initE, OnGrid(-235, 0.001f));
             EXPECT_EQ(s.highE, OnGrid(234, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(1, 0.001f));
             EXPECT_EQ(s.finalE, OnGrid(234, 0.001f));
         },
         {}},
        {"impedance keeps sub-millivolt potentials", 14,
         [](S& s) {
             s.initE = 0.0006f;
             s.quietTime = 2.15f;
         },
         [](const S& s) {
             EXPECT_EQ(s.initE, 0.0006f);
             // 2.15 is 21.5 steps and goes down to 21, while the next case has 21.95 steps and
             // goes up to 22, so this grid does not round at the half as the potentials do.
             EXPECT_EQ(s.quietTime, OnGrid(21, 0.1f)) << "the quiet time still goes on its grid";
         },
         {}},
        {"quiet time 2.195", 26, [](S& s) { s.quietTime = 2.195f; },
         [](const S& s) { EXPECT_EQ(s.quietTime, OnGrid(22, 0.1f)); }, {}},
        {"a final potential at the last segment's end drops it", 0,
         [](S& s) {
             // The final potential is 5 mV away from lowE and still counts as the end of the
             // segment, so the separate final potential is switched off.
             s.finalEOn = 1;
             s.lowE = -0.5f;
             s.highE = 0.5f;
             s.finalE = -0.495f;
         },
         [](const S& s) {
             EXPECT_EQ(s.segments, 1.0f);
             EXPECT_EQ(s.finalEOn, 0);
         },
         {}},
        {"chronopotentiometry hold times off with the auxiliary channel", 15, [](S& s) { s.auxInputOn = 1; },
         [](const S& s) { EXPECT_EQ(s.levelT, (std::array<float, 6>{100.0f, 100.0f, 0.0f, 0.0f, 100.0f, 100.0f})); },
         {}},
        {"pulse width 15.55", 5, [](S& s) { s.pulseWidth = 15.55f; },
         [](const S& s) { EXPECT_EQ(s.pulseWidth, OnGrid(155, 0.1f)); }, {}},
        {"pulse width 0.0037", 4, [](S& s) { s.pulseWidth = 0.0037f; },
         [](const S& s) { EXPECT_EQ(s.pulseWidth, OnGrid(7, 0.0005f)); }, {}},
        {"SECM: 1000 um in 1 um steps", 23,
         [](S& s) {
             s.xDistance = 1000.0f;
             s.incrDist = 1.0f;
             s.incrTime = 1.0f;
         },
         [](const S& s) { EXPECT_EQ(s.incrDist, 2.0f); }, {Warning(kWarning3)}},
        {"probe scan curve of model C along Z in constant current", 25,
         [](S& s) {
             // Direction 2 is the Z scan and mode 2 constant current; mode 0 is the amperometric
             // mode that the warning announces.
             s.xDistance = 100.0f;
             s.modelNumber = zatest::kModelC;
             s.secmScanDir = 2;
             s.secmMode = 2;
         },
         [](const S& s) { EXPECT_EQ(s.secmMode, 0); }, {Warning(kWarning8)}},
    });
}

TEST_F(ZaDNormalise, SweepsSwapOnlySlowlyAndSampleAtAMillivoltWhereTheyMust)
{
    zanorm::RunCases(std::vector<Case<S>>{
        {"swapped electrodes at 10 V/s", 1,
         [](S& s) {
             s.channelsSwapped = 1;
             s.scanRate = 10.0f;
         },
         [](const S& s) { EXPECT_EQ(s.channelsSwapped, 0); }, {Warning(kWarning18)}},
        {"swapped electrodes at 6.25 V/s", 1,
         [](S& s) {
             // The limit itself passes: 6.25 V/s keeps the swap, while the 10 V/s above loses it.
             s.channelsSwapped = 1;
             s.scanRate = 6.25f;
         },
         [](const S& s) { EXPECT_EQ(s.channelsSwapped, 1); }, {}},
        {"swapped with electrode 2 on at 150 V/s: neither the swap limit nor a rate cap", 0,
         [](S& s) {
             // Warning 18 concerns single channel measurements. With e2On set this is a
             // two-channel run, so the fast rate has to leave both the swap and the rate alone.
             s.channelsSwapped = 1;
             s.e2On = 1;
             s.scanRate = 150.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.channelsSwapped, 1);
             EXPECT_EQ(s.scanRate, 150.0f);
         },
         {}},
        {"the auxiliary channel clears the swap and electrode 2", 0,
         [](S& s) {
             // A swap at 10 V/s brought up warning 18 in the first case. Here the auxiliary input
             // removes the swap and no box may appear, so the order of the two checks matters.
             s.auxInputOn = 1;
             s.channelsSwapped = 1;
             s.e2Scan = 1;
             s.scanRate = 10.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.channelsSwapped, 0);
             EXPECT_EQ(s.e2Scan, 0);
             EXPECT_EQ(s.auxInputOn, 1);
         },
         {}},
        {"0.5 V/s with the auxiliary channel at 0.5 mV", 0,
         [](S& s) {
             // The auxiliary input survives 0.5 V/s; the interval gives way instead, from 0.5 to 1
             // mV.
             s.auxInputOn = 1;
             s.scanRate = 0.5f;
             s.sampleInterval = 0.0005f;
         },
         [](const S& s) {
             EXPECT_EQ(s.auxInputOn, 1);
             EXPECT_EQ(s.sampleInterval, 0.001f);
         },
         {Warning(kWarning21)}},
        {"a 7 V window at 0.3 mV", 0,
         [](S& s) {
             // The rate stays below the 0.001 V/s of warning 21, so the window rule acts alone. A
             // 0.3 mV interval belongs to the 0.5 mV step, as the 6 V case shows, but the 7 V
             // window exceeds 6.5535 V and moves it on to 1 mV.
             s.highE = 3.5f;
             s.lowE = -3.5f;
             s.scanRate = 0.0005f;
             s.sampleInterval = 0.0003f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {Warning(kWarning22)}},
        {"a 7 V window at 0.08 mV", 0,
         [](S& s) {
             // One band lower the same happens: 0.08 mV would become 0.1 mV in a 6 V window, and 7
             // V pushes it to 0.2 mV with its own warning.
             s.highE = 3.5f;
             s.lowE = -3.5f;
             s.scanRate = 0.0005f;
             s.sampleInterval = 0.00008f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0002f); }, {Warning(kWarning23)}},
        {"a 6 V window at 0.3 mV", 0,
         [](S& s) {
             s.highE = 3.0f;
             s.lowE = -3.0f;
             s.scanRate = 0.0005f;
             s.sampleInterval = 0.0003f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0005f); }, {}},
        {"a 6 V window at 0.08 mV", 0,
         [](S& s) {
             s.highE = 3.0f;
             s.lowE = -3.0f;
             s.scanRate = 0.0005f;
             s.sampleInterval = 0.00008f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 1e-4f); }, {}},
        {"automatic sensitivity at 0.5 mV", 1,
         [](S& s) {
             s.autoSens = 1;
             s.sampleInterval = 0.0005f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {Warning(kWarning24)}},
        {"swapped electrodes at 0.5 mV, silently", 1,
         [](S& s) {
             // The text of warning 24 names swapped electrodes as well, but this raise to 1 mV
             // must come without a box.
             s.channelsSwapped = 1;
             s.sampleInterval = 0.0005f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {}},
        {"above a millivolt no band check", 0,
         [](S& s) {
             // The 8 V window is over 6.5535 V, yet 1.6 mV is simply rounded to 2 mV, because the
             // window rule concerns intervals below 1 mV.
             s.highE = 4.0f;
             s.lowE = -4.0f;
             s.sampleInterval = 0.0016f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, OnGrid(2, 0.001f)); }, {}},
    });
}

TEST_F(ZaDNormalise, TwoChannelLimitsOnlyClearElectrode2)
{
    zanorm::RunCases(std::vector<Case<S>>{
        {"chronoamperometry on two channels at 1e-5 s", 4,
         [](S& s) {
             s.e2On = 1;
             s.sampleInterval = 1e-5f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 1e-5f); }, {}},
        {"i-t with the auxiliary channel", 11,
         [](S& s) {
             s.auxInputOn = 1;
             s.e2On = 1;
             s.i2On = 1;
         },
         [](const S& s) {
             EXPECT_EQ(s.e2On, 0);
             EXPECT_EQ(s.i2On, 0);
         },
         {}},
        {"square wave on two channels at 30 kHz", 8,
         [](S& s) {
             s.e2On = 1;
             s.frequency = 30000.0f;
         },
         [](const S& s) { EXPECT_EQ(s.frequency, 30000.0f); }, {}},
        {"sweep-step functions: a sweep above 1.0001 V/s", 27,
         [](S& s) {
             // One rate over 1.0001 V/s is enough to clear the auxiliary input. The rate itself is
             // not lowered: the switch yields to the timing, not the other way round.
             s.auxInputOn = 1;
             s.e2On = 1;
             s.stepRate[3] = 1.1f;
             s.runTime = 0.001f;
         },
         [](const S& s) {
             EXPECT_EQ(s.auxInputOn, 0);
             EXPECT_EQ(s.stepRate[3], 1.1f);
         },
         {}},
        {"sweep-step functions: a step interval below 0.000999 s", 27,
         [](S& s) {
             s.auxInputOn = 1;
             s.runTime = 0.0005f;
         },
         [](const S& s) {
             EXPECT_EQ(s.auxInputOn, 0);
             EXPECT_EQ(s.runTime, 0.0005f);
         },
         {}},
        {"sweep-step functions at 1 V/s and 1 ms keep the auxiliary channel", 27,
         [](S& s) {
             // 1 V/s and 1 ms lie just inside the limits of 1.0001 V/s and 0.000999 s. Every rate
             // is filled, since a single one above the limit would clear the switch.
             s.auxInputOn = 1;
             s.stepRate.fill(1.0f);
             s.runTime = 0.001f;
         },
         [](const S& s) { EXPECT_EQ(s.auxInputOn, 1); }, {}},
    });
}

TEST_F(ZaDNormalise, ImpedanceLimitsAndImpedanceTimeNotices)
{
    zanorm::RunCases(std::vector<Case<S>>{
        {"FT at 1 MHz with equal limits", 14,
         [](S& s) {
             // The high limit is capped at 100000 Hz and the low one, which would now lie above
             // it, becomes a tenth of the cap. The potential of 0.6 mV is there to show that it is
             // not rounded along the way.
             s.initE = 0.0006f;
             s.highFreq = 1e6f;
             s.lowFreq = 1e6f;
         },
         [](const S& s) {
             EXPECT_EQ(s.highFreq, 1e5f);
             EXPECT_EQ(s.lowFreq, 1e4f);
             EXPECT_EQ(s.initE, 0.0006f);
         },
         {Warning(kWarning17)}},
        {"galvanostatic at 20 kHz", 14,
         [](S& s) {
             // Here 5000 Hz is already below the cap of 10000 Hz and still becomes 1000 Hz, so the
             // low limit follows the cap even when the two are in order.
             s.impMeasureMode = 2;
             s.highFreq = 20000.0f;
             s.lowFreq = 5000.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.highFreq, 10000.0f);
             EXPECT_EQ(s.lowFreq, 1000.0f);
         },
         {Warning(kWarning15)}},
        {"single frequency has no limit", 14,
         [](S& s) {
             s.impMeasureMode = 1;
             s.highFreq = 1e6f;
             s.lowFreq = 10.0f;
         },
         [](const S& s) { EXPECT_EQ(s.highFreq, 1e6f); }, {}},
        {"impedance - time at 2000 Hz and 1 s", 17,
         [](S& s) {
             s.frequency = 2000.0f;
             s.sampleInterval = 1.0f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 2.0f); }, {Inform(kFastImpedance)}},
        {"impedance - time at 2000 Hz and 2.7 s stays", 17,
         [](S& s) {
             // Above the 2 s minimum the interval is kept as it is, without rounding to whole
             // seconds; only the 1 Hz cases below round.
             s.frequency = 2000.0f;
             s.sampleInterval = 2.7f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 2.7f); }, {}},
        {"impedance - time at 100 Hz changes nothing", 17,
         [](S& s) {
             s.frequency = 100.0f;
             s.sampleInterval = 1.3f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 1.3f); }, {}},
        {"impedance - time at 1 Hz with 10 cycles", 17,
         [](S& s) {
             // Ten cycles at 1 Hz take 10 s, and the interval has to grow from 1 s to 11 s to hold
             // them. bandAverages[5] supplies the number of cycles.
             s.frequency = 1.0f;
             s.bandAverages[5] = 10.0f;
             s.sampleInterval = 1.0f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 11.0f); },
         {Notice("Sample interval is adjusted to 11 sec.")}},
        {"impedance - time at 1 Hz, a longer interval is only rounded", 17,
         [](S& s) {
             s.frequency = 1.0f;
             s.bandAverages[5] = 10.0f;
             s.sampleInterval = 20.6f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 21.0f); }, {}},
    });
}

TEST_F(ZaDNormalise, AcAmperometryBudget)
{
    const auto run = [](float runTime, float interval, float frequency) {
        // The values are captured by copy because the returned function runs later, when the
        // parameters of run no longer exist.
        return [runTime, interval, frequency](S& s) {
            s.runTime = runTime;
            s.sampleInterval = interval;
            s.frequency = frequency;
        };
    };
    // The interval doubles until the run fits. 1000 s at 1 ms is 1000000 points, at 2 ms 500000
    // and at 4 ms 250000, which is below 262120. Sampling every 4 ms is 250 Hz: enough for twice
    // 100 Hz, too slow for twice 1000 Hz, hence the second box. An interval of 0 would stay 0
    // however often it were doubled, so it has to be left alone.
    zanorm::RunCases(std::vector<Case<S>>{
        {"1000 s at 1 ms and 100 Hz", 44, run(1000.0f, 0.001f, 100.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.004f); }, {Inform(kLongData)}},
        {"1000 s at 1 ms and 1000 Hz aliases", 44, run(1000.0f, 0.001f, 1000.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.004f); }, {Inform(kLongData), Inform(kAliasing)}},
        {"100 s at 1 ms fits", 44, run(100.0f, 0.001f, 100.0f), [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); },
         {}},
        {"from the fastest interval on the data arrays count", 44, run(1000.0f, 0.002f, 100.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.004f); }, {Inform(kLongData)}},
        {"an interval of 0 is left without boxes", 44, run(1000.0f, 0.0f, 100.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0f); }, {}},
        // 1.1 times a negative interval lies below it, and its reciprocal below twice any frequency.
        {"a negative interval stays and gets both boxes", 44, run(1000.0f, -0.001f, 100.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, -0.001f); }, {Inform(kLongData), Inform(kAliasing)}},
        {"262130 points are above the slow link's 262120", 44, run(262.13f, 0.001f, 100.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.002f); }, {Inform(kLongData)}},
        {"262109 points fit the slow link", 44, run(262.11f, 0.001f, 100.0f),
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {}},
    });
    // Created only now, so the cases above still run with the 262144 of the fixture. The arrays
    // now hold 1048576 points: 10000 s at 32 ms would be 312500, under half of that, so it is
    // halved to 16 ms, where 625000 points are over half and the halving stops.
    zanorm::Settings larger(0, 262144 << 2);
    zanorm::RunCases(std::vector<Case<S>>{
        {"a doubled interval halves again while the run stays under half the arrays", 44,
         run(10000.0f, 0.001f, 10.0f), [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.016f); },
         {Inform(kLongData)}},
    });
}

TEST_F(ZaDNormalise, PointBudgetAndStageSpeed)
{
    // In this technique stepFinalE holds times like levelT, which makes 1200 s in all. At 1 ms
    // that is 1200000 points; 4 ms still leaves 300000, and 8 ms brings it to 150000, within the
    // limit.
    const auto twelveSteps = [](S& s) {
        s.levelT.fill(100.0f);
        s.stepFinalE.fill(100.0f);
        s.sampleInterval = 0.001f;
        s.segments = 1.0f;
    };
    zanorm::RunCases(std::vector<Case<S>>{
        {"twelve steps of 100 s at 1 ms", 29, twelveSteps, [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.008f); },
         {Warning(kWarning20)}},
        {"100 um in 0.05 s", 25,
         [](S& s) {
             // 100 um in 0.05 s is 2000 um/s, above the 1500 um/s of the motor; at 0.1 s it is
             // 1000 um/s. The next case starts from that time and must stay silent.
             s.xDistance = 100.0f;
             s.incrDist = 100.0f;
             s.incrTime = 0.05f;
         },
         [](const S& s) { EXPECT_EQ(s.incrTime, 0.1f); }, {Warning(kWarning19)}},
        {"100 um in 0.1 s", 25,
         [](S& s) {
             s.xDistance = 100.0f;
             s.incrDist = 100.0f;
             s.incrTime = 0.1f;
         },
         [](const S& s) { EXPECT_EQ(s.incrTime, 0.1f); }, {}},
    });
    // The third argument replaces the point interval for the steps, and with it the 1200000 points
    // of the same set are accepted unchanged.
    zanorm::Settings service(0, 262144, kStepEndsPointInterval);
    zanorm::RunCases(std::vector<Case<S>>{
        {"the service interval leaves the budget out", 29, twelveSteps,
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {}},
    });
}

TEST_F(ZaDNormalise, SecondNormalisation)
{
    // One pass is not enough here. The two widths are cut to a third of the 0.2 s period, 0.0667
    // s, which is off the 1 ms grid; the second pass then takes 66.7 steps down to 66. The grid is
    // therefore applied before the cut within a pass.
    S pulse;
    pulse.technique = 22;
    pulse.pulsePeriod = 0.2f;
    pulse.pulseWidth = 0.1f;
    pulse.pulseWidth2 = 0.1f;
    pulse.NormalizeParameters();
    EXPECT_NEAR(pulse.pulseWidth, 0.0667, 1e-4);
    pulse.NormalizeParameters();
    EXPECT_EQ(pulse.pulseWidth, OnGrid(66, 0.001f));

    // The same effect with half a period: 0.06 s is cut to 0.0505 s, and the second pass puts it
    // on step 50.
    S differential;
    differential.technique = 6;
    differential.pulsePeriod = 0.101f;
    differential.pulseWidth = 0.06f;
    differential.NormalizeParameters();
    EXPECT_NEAR(differential.pulseWidth, 0.0505, 1e-6);
    differential.NormalizeParameters();
    EXPECT_EQ(differential.pulseWidth, OnGrid(50, 0.001f));

    // Ids below 0 are included, so a set whose technique is out of range has to settle after one
    // pass too.
    for (int technique = -2; technique <= 46; ++technique) {
        if (technique == 22) {
            continue;  // its widths are the case above
        }
        S set;
        set.technique = technique;
        // The values break many limits at once, so that a technique has something to adjust in the
        // first pass: an 8 V window at 0.08 mV, 3 MHz, and 1 um in 0.0001 s, which is 10000 um/s.
        set.initE = 0.1234f;
        set.finalE = -0.3456f;
        set.highE = 4.0f;
        set.lowE = -4.0f;
        set.scanRate = 0.0005f;
        set.sampleInterval = 0.00008f;
        set.autoSens = 1;
        set.channelsSwapped = 1;
        set.pulseWidth = 1.234f;
        set.quietTime = 2.15f;
        set.runTime = 1000.0f;
        set.xDistance = 1000.0f;
        set.yDistance = 3000.0f;
        set.incrDist = 1.0f;
        set.incrTime = 0.0001f;
        set.highFreq = 3e6f;
        set.lowFreq = 3e6f;
        set.frequency = 1.0f;
        {
            // The block ends the life of the permissive UI before the second pass; if it lived on,
            // it would accept a second box and the check for silence would be lost.
            seriestest::PermissiveUi firstBoxes;
            set.NormalizeParameters();
        }
        // Taken between the passes: whatever the second one still changes shows up as a difference
        // in bits.
        const S once = set;
        // No box is scripted now: a second box would fail the test.
        TestUi().Reset();
        set.NormalizeParameters();
        EXPECT_TRUE(seriestest::SameBits(set, once)) << technique;
    }
}

TEST_F(ZaDNormalise, WarningTexts)
{
    struct Text {
        int code;
        std::string text;
    };
    const Text texts[] = {
        {5, "Scan rate must be less than 0.25V/s for electrodes swap."},
        {15, kWarning15},
        {16, "No galvanostatic impedance mode is available. \nAutomatically changed to single frequency potentiostat "
             "mode."},
        {17, kWarning17},
        {18, kWarning18},
        {19, kWarning19},
        {21, kWarning21},
        {22, kWarning22},
        {23, kWarning23},
        {24, kWarning24},
        {25, ""},
        {0, ""},
    };
    for (const Text& t : texts) {
        // Starting from an empty record makes message 0 below the box of this code. The answer has
        // to be queued before the warning is shown.
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        S().ShowParamWarning(t.code);
        zanorm::ExpectBoxes({Warning(t.text)});
        // The box must belong to the main window, which is why this test needs the frame and host
        // of the fixture.
        EXPECT_EQ(TestUi().Messages()[0].owner, &m_host.window) << t.code;
    }
}

TEST(ZaDNormaliseRobustness, HostileValuesInEveryFloatForEveryIdAndModelEnd)
{
    // Runs without the fixture, and so without its frame and data limit; what counts is that
    // normalising ends for each of the four models.
    zanorm::ExpectNormaliseEnds<S>({zatest::kBaseModel, zatest::kModelB, zatest::kModelC, zatest::kOtherModel});
}

}  // namespace
