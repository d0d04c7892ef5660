/*
 * Checks how CParamKuC and CParamKuD bring a set into range, which warning boxes they raise on the
 * way, and how a sensitivity turns into an index and back. The normaliser tests are tables of
 * cases: RunCases prepares a set, calls NormalizeParameters and compares both the members and the
 * exact boxes. Steps the two series share are written once as a template and run for each class,
 * and the differences have tables of their own. The boxes go through the shared test UI, so it is
 * reset before each case and an answer is queued for every box expected. A last test feeds hostile
 * values to the dialogs of both classes.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/MainFrame.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessUi.h"
#include "series/ParamKuC.h"
#include "series/ParamKuD.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/series/KuSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using seriestest::OnGrid;

// These texts are compared character for character with the box, so rewording a message in the
// program means changing it here too. For 14 and 24 the number in the name is also the code given
// to ShowParamWarning in the last fixture test.
const std::string kWarning1 = "Maximum 100 V/s for two channel measurements. Automatically changed to 100 V/s.";
const std::string kWarning12 =
    "Minimum 2e-5 sec sample interval for two channel measurements. Automatically changed to 2e-5 sec.";
const std::string kWarning13 = "Maximum 25K Hz for two channel measurements. Automatically changed to 25K Hz.";
const std::string kWarning14 = "Maximum 1000 Hz for two channel measurements. Automatically changed to 1000 Hz.";
const std::string kWarning20 = "Too many data points. Automatically increase the sample interval.";
const std::string kWarning21 = "Minimum sample interval 0.001V when scan rate is greater than 0.001V/s.";
const std::string kWarning22 =
    "When scan potential range exceeds 6.5535V, sample interval 0.0005V is not valid. It is adjusted to 0.001V";
const std::string kWarning23 =
    "When scan potential range exceeds 6.5535V, sample interval 0.00015V is not valid. It is adjusted to 0.0002V";
const std::string kWarning24 =
    "Minimum sample interval 0.001V, if automatic sensitivity or with auxiliary singal recording.";

// One normaliser case: the set-up, what it must become, and the boxes it raises in order.
template <class Set>
struct Case {
    // Shown by SCOPED_TRACE with each failure, which is how a failing row is found, since all rows
    // share the same loop.
    std::string name;
    int technique;
    // Runs after the technique has been assigned and before the normaliser, on a set that
    // otherwise has its default values.
    std::function<void(Set&)> setUp;
    std::function<void(const Set&)> expect;
    // An empty list is a check in itself: the case fails if any box appears.
    std::vector<std::string> boxes;
};

template <class Set>
void RunCases(const std::vector<Case<Set>>& cases)
{
    // Every case gets a fresh set and a reset UI, so no box or value carries over and the rows may
    // be reordered freely.
    for (const Case<Set>& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        // One OK is queued for each expected box, before the normaliser runs, because the boxes
        // are answered during the call.
        for (std::size_t k = 0; k < c.boxes.size(); ++k) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        Set set;
        set.technique = c.technique;
        c.setUp(set);
        set.NormalizeParameters();
        c.expect(set);
        // This has to be an ASSERT: the loop below indexes Messages() up to the expected count and
        // would read past its end if fewer boxes had come. It leaves RunCases at once, so the
        // remaining rows of that table are not run.
        ASSERT_EQ(TestUi().Messages().size(), c.boxes.size());
        EXPECT_EQ(TestUi().Beeps().size(), c.boxes.size());
        for (std::size_t k = 0; k < c.boxes.size(); ++k) {
            EXPECT_EQ(TestUi().Messages()[k].caption, "Warning");
            EXPECT_EQ(TestUi().Messages()[k].icon, plat::MessageIcon::Warning);
            EXPECT_EQ(TestUi().Messages()[k].text, c.boxes[k]);
        }
    }
}

// The steps both series take alike.
template <class S>
std::vector<Case<S>> SharedCases()
{
    // Rows without a box of their own show plain rounding. Quiet time goes to tenths with halves
    // going down: 2.05 becomes 2.0, 1.95 becomes 1.9, 2.095 becomes 2.1, and -0.05 becomes 0.
    // Staircase increments below 1 mV drop to the next allowed step, so 0.3 mV becomes 0.2 mV and
    // 0.7 mV becomes 0.5 mV, while 0.5 mV stays.
    return {
        {"potentials to millivolts", 26,
         [](S& s) {
             // 12.6 mV goes to 13 and 12.4 to 12, and the negative value mirrors the positive one.
             // The halfway value 12.5 goes down to 12.
             s.initE = 0.0126f;
             s.finalE = -0.0126f;
             s.highE = 0.0124f;
             s.lowE = 0.0125f;
         },
         [](const S& s) {
             EXPECT_EQ(s.initE, OnGrid(13, 0.001f));
             EXPECT_EQ(s.finalE, OnGrid(-13, 0.001f));
             EXPECT_EQ(s.highE, OnGrid(12, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(12, 0.001f));
         },
         {}},
        {"quiet time 2.05", 26, [](S& s) { s.quietTime = 2.05f; },
         [](const S& s) { EXPECT_EQ(s.quietTime, OnGrid(20, 0.1f)); }, {}},
        {"quiet time 1.95", 26, [](S& s) { s.quietTime = 1.95f; },
         [](const S& s) { EXPECT_EQ(s.quietTime, OnGrid(19, 0.1f)); }, {}},
        {"quiet time 2.095", 26, [](S& s) { s.quietTime = 2.095f; },
         [](const S& s) { EXPECT_EQ(s.quietTime, OnGrid(21, 0.1f)); }, {}},
        {"quiet time -0.05", 26, [](S& s) { s.quietTime = -0.05f; }, [](const S& s) { EXPECT_EQ(s.quietTime, 0.0f); },
         {}},
        // Windows.
        {"cv equal limits open from the initial potential", 0,
         [](S& s) {
             // Equal limits leave no window, so the initial potential becomes the other end. With
             // 0 V below 0.5 V it is the low end, and the sweep has to start upwards, polarity 1.
             s.lowE = 0.5f;
             s.highE = 0.5f;
             s.initE = 0.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.lowE, 0.0f);
             EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
             EXPECT_EQ(s.initPolarity, 1.0f);
         },
         {}},
        {"cv final potential near the end drops a segment", 0,
         [](S& s) {
             s.finalEOn = 1;
             s.initPolarity = 1.0f;
             s.highE = 1.0f;
             s.lowE = -1.0f;
             // The sweep rises to 1.0 V and the second segment would turn back only to 0.995 V.
             // Those 5 mV are too short for a segment, so it is dropped and the final potential is
             // switched off. Both counts must follow.
             s.finalE = 0.995f;
         },
         [](const S& s) {
             EXPECT_EQ(s.segments, 1.0f);
             EXPECT_EQ(s.sweepSegments, 1.0f);
             EXPECT_EQ(s.finalEOn, 0);
         },
         {}},
        {"cv final potential 20 mV off keeps the segments", 0,
         [](S& s) {
             s.finalEOn = 1;
             s.initPolarity = 1.0f;
             s.highE = 1.0f;
             s.lowE = -1.0f;
             // The same sweep with a last segment of 20 mV, which is long enough to keep. The
             // final potential is then only put on the millivolt grid.
             s.finalE = 0.98f;
         },
         [](const S& s) {
             EXPECT_EQ(s.segments, 2.0f);
             EXPECT_EQ(s.finalEOn, 1);
             EXPECT_EQ(s.finalE, OnGrid(980, 0.001f));
         },
         {}},
        {"cv odd count ends low", 0,
         [](S& s) {
             s.finalEOn = 1;
             s.initPolarity = 1.0f;
             s.highE = 1.0f;
             s.lowE = -1.0f;
             // With three segments the sweep goes up, down to -1.0 V and up again, so the last
             // turn is at the low limit. Its distance to -0.995 V is 5 mV, and the count falls
             // from 3 to 2.
             s.finalE = -0.995f;
             s.segments = 3.0f;
             s.sweepSegments = 3.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.segments, 2.0f);
             EXPECT_EQ(s.finalEOn, 0);
         },
         {}},
        {"cv negative odd count drops nothing", 0,
         [](S& s) {
             s.finalEOn = 1;
             s.initPolarity = 1.0f;
             s.highE = 1.0f;
             s.lowE = -1.0f;
             s.finalE = -0.995f;
             s.segments = -2.0f;  // counts trunc(-1.999) = -1
         },
         [](const S& s) {
             EXPECT_EQ(s.segments, -2.0f);
             EXPECT_EQ(s.finalEOn, 1);
         },
         {}},
        {"cv one segment clears the final potential without clamping", 0,
         [](S& s) {
             s.finalEOn = 1;
             // A single segment has no use for a separate final potential, so the switch goes off.
             // The value itself stays at 1.5 V, outside the 1.0 V limit, and is only rounded to
             // millivolts.
             s.sweepSegments = 1.0f;
             s.highE = 1.0f;
             s.lowE = -1.0f;
             s.finalE = 1.5f;
         },
         [](const S& s) {
             EXPECT_EQ(s.finalEOn, 0);
             EXPECT_EQ(s.finalE, OnGrid(1500, 0.001f));
         },
         {}},
        {"lsv window from initial and final", 1,
         [](S& s) {
             // The linear sweep takes its window from its two ends, the larger becoming highE
             // whichever comes first. Starting at the high end gives polarity 0.
             s.initE = 0.5f;
             s.finalE = -0.5f;
         },
         [](const S& s) {
             EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(-500, 0.001f));
             EXPECT_EQ(s.initPolarity, 0.0f);
         },
         {}},
        {"ca equal limits apart from the initial potential", 4,
         [](S& s) {
             // Both limits are 0.2 V and the start is 0.5 V, so the window becomes 0.2 to 0.5 V.
             // The start is now the high end, which overrides the polarity of 1 set here.
             s.lowE = 0.2f;
             s.highE = 0.2f;
             s.initE = 0.5f;
             s.initPolarity = 1.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.initPolarity, 0.0f);
             EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(200, 0.001f));
         },
         {}},
        {"chronopotentiometry limits in order", 15,
         [](S& s) {
             // The limits are exchanged because they are in the wrong order. The initial potential
             // of 0.9 V lies outside them but does not widen the window, in contrast to the equal
             // limits above.
             s.lowE = 0.4f;
             s.highE = -0.4f;
             s.initE = 0.9f;
         },
         [](const S& s) {
             EXPECT_EQ(s.highE, OnGrid(400, 0.001f));
             EXPECT_EQ(s.lowE, OnGrid(-400, 0.001f));
         },
         {}},
        // Two-channel limits.
        {"two-channel cv at 150 V/s", 0,
         [](S& s) {
             // e2Scan on its own is enough for the two-channel limit to apply.
             s.e2Scan = 1;
             s.scanRate = 150.0f;
         },
         [](const S& s) { EXPECT_EQ(s.scanRate, 100.0f); }, {kWarning1}},
        {"auxiliary recording clears electrode 2 first", 0,
         [](S& s) {
             s.e2Scan = 1;
             s.e2On = 1;
             s.e2OffsetScan = 1;
             // The auxiliary signal excludes electrode 2, and its three words are cleared before
             // the rate is tested. The set then counts as one-channel, so 150 V/s stays and no box
             // appears. With the order reversed it would be cut to 100.
             s.auxInputOn = 1;
             s.scanRate = 150.0f;
         },
         [](const S& s) {
             EXPECT_EQ(s.scanRate, 150.0f);
             EXPECT_EQ(s.e2On + s.e2Scan + s.e2OffsetScan, 0);
         },
         {}},
        {"two-channel ca at 1e-5 s", 4,
         [](S& s) {
             s.e2On = 1;
             s.sampleInterval = 1e-5f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 2e-5f); }, {kWarning12}},
        {"two-channel ca at 2e-5 s", 4,
         [](S& s) {
             s.e2On = 1;
             // Exactly the minimum passes without a box, so the comparison must not catch
             // equality.
             s.sampleInterval = 2e-5f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 2e-5f); }, {}},
        {"ca with auxiliary recording", 4,
         [](S& s) {
             // Same order as for the sweep: electrode 2 is cleared first, so 1e-5 s is no longer
             // below a limit.
             s.e2Scan = 1;
             s.auxInputOn = 1;
             s.sampleInterval = 1e-5f;
         },
         [](const S& s) {
             EXPECT_EQ(s.e2Scan, 0);
             EXPECT_EQ(s.sampleInterval, 1e-5f);
         },
         {}},
        {"two-channel swv at 30000 Hz", 8,
         [](S& s) {
             // The limit depends on electrode 2: the one-channel case that follows keeps its 30000
             // Hz.
             s.e2On = 1;
             s.frequency = 30000.0f;
         },
         [](const S& s) { EXPECT_EQ(s.frequency, 25000.0f); }, {kWarning13}},
        {"one-channel swv at 30000 Hz", 8, [](S& s) { s.frequency = 30000.0f; },
         [](const S& s) { EXPECT_EQ(s.frequency, 30000.0f); }, {}},
        {"two-channel i-t at 1e-5 s", 11,
         [](S& s) {
             // For this technique the second current alone makes the measurement two-channel; e2On
             // is not needed.
             s.i2On = 1;
             s.sampleInterval = 1e-5f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 2e-5f); }, {kWarning12}},
        {"i-t with auxiliary recording", 11,
         [](S& s) {
             // Both i2On and e2On have to be cleared here. If either stayed, the interval would be
             // raised to 2e-5 s with a box.
             s.i2On = 1;
             s.e2On = 1;
             s.auxInputOn = 1;
             s.sampleInterval = 1e-5f;
         },
         [](const S& s) {
             EXPECT_EQ(s.i2On + s.e2On, 0);
             EXPECT_EQ(s.sampleInterval, 1e-5f);
         },
         {}},
        {"sweep steps with electrode 2", 27,
         [](S& s) {
             s.e2On = 1;
             // Each rate is limited to 5, so 7 is cut and 5 stays, and the step interval in
             // runTime is doubled to 0.0002. No box announces this, unlike the two-channel limits
             // above, and the next case shows that without electrode 2 neither value changes.
             s.stepRate[3] = 7.0f;
             s.stepRate[4] = 5.0f;
             s.runTime = 0.0001f;
         },
         [](const S& s) {
             EXPECT_EQ(s.stepRate[3], 5.0f);
             EXPECT_EQ(s.stepRate[4], 5.0f);
             EXPECT_EQ(s.runTime, 0.0002f);
         },
         {}},
        {"sweep steps without electrode 2", 27,
         [](S& s) {
             s.stepRate[3] = 7.0f;
             s.runTime = 0.0001f;
         },
         [](const S& s) {
             EXPECT_EQ(s.stepRate[3], 7.0f);
             EXPECT_EQ(s.runTime, 0.0001f);
         },
         {}},
        {"multi-potential steps at 0.1 ms", 29,
         [](S& s) {
             s.sampleInterval = 0.0001f;
             // Steps of 0.1 s keep the number of points small, so only the lower limit of 0.0002
             // acts on the interval and the box about too many points stays away.
             s.levelT = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0002f); }, {}},
        // Grids.
        {"sweep interval 0.0015 on the near-half grid", 0, [](S& s) { s.sampleInterval = 0.0015f; },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, OnGrid(1, 0.001f)); }, {}},
        {"sweep interval 0.0016 on the near-half grid", 1, [](S& s) { s.sampleInterval = 0.0016f; },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, OnGrid(2, 0.001f)); }, {}},
        {"sweep interval 0.0003 at a slow rate", 0,
         [](S& s) {
             // At this slow rate steps finer than 1 mV are allowed, and the interval moves up to
             // the next permitted one: 0.0003 becomes 0.0005, and 0.00015 in the next case becomes
             // 0.0002.
             s.sampleInterval = 0.0003f;
             s.scanRate = 0.0005f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0005f); }, {}},
        {"sweep interval 0.00015 at a slow rate", 0,
         [](S& s) {
             s.sampleInterval = 0.00015f;
             s.scanRate = 0.0005f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0002f); }, {}},
        {"sweep interval 4e-7 stays", 1,
         [](S& s) {
             // An interval this small is left exactly as it is, not lifted to 0.0002 as 0.00015
             // was.
             s.sampleInterval = 4e-7f;
             s.scanRate = 0.0005f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 4e-7f); }, {}},
        {"ca pulse width 3.7 ms", 4, [](S& s) { s.pulseWidth = 0.0037f; },
         [](const S& s) { EXPECT_EQ(s.pulseWidth, OnGrid(7, 0.0005f)); }, {}},
        {"staircase 0.3 mV", 2, [](S& s) { s.incrE = 0.0003f; }, [](const S& s) { EXPECT_EQ(s.incrE, 0.0002f); }, {}},
        {"staircase 0.7 mV", 2, [](S& s) { s.incrE = 0.0007f; }, [](const S& s) { EXPECT_EQ(s.incrE, 0.0005f); }, {}},
        {"staircase 0.5 mV stays", 2, [](S& s) { s.incrE = 0.0005f; },
         [](const S& s) { EXPECT_EQ(s.incrE, OnGrid(5, 0.0001f)); }, {}},
        {"staircase sampling width within the period", 2,
         [](S& s) {
             // The sampling width of 0.025 s is longer than the whole period, so it becomes half
             // the period, 0.01 s. The expectation divides the stored period in double and narrows
             // the result, because the comparison is exact.
             s.pulsePeriod = 0.02f;
             s.sampleWidth = 0.025f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleWidth, static_cast<float>(static_cast<double>(s.pulsePeriod) / 2.0)); },
         {}},
        {"hydrodynamic amplitude within the rotation", 13,
         [](S& s) {
             // The modulation may not exceed the rotation rate itself, so 1500 is cut to 1000.
             s.rdeRate = 1000.0f;
             s.amplitude = 1500.0f;
         },
         [](const S& s) { EXPECT_EQ(s.amplitude, 1000.0f); }, {}},
        {"bulk electrolysis grids", 12,
         [](S& s) {
             // Halves go down here as well: 0.125 is 12.5 steps of 0.01 and becomes 12, and the
             // hold time of 2.5 becomes 2.
             s.sampleInterval = 0.125f;
             s.holdTime = 2.5f;
         },
         [](const S& s) {
             EXPECT_EQ(s.sampleInterval, OnGrid(12, 0.01f));
             EXPECT_EQ(s.holdTime, 2.0f);
         },
         {}},
        {"i-t samples ten points at least", 11,
         [](S& s) {
             // 2 s sampled every 0.5 s gives only four points. The interval is cut to a tenth of
             // the run, 0.2 s.
             s.runTime = 2.0f;
             s.sampleInterval = 0.5f;
         },
         [](const S& s) {
             EXPECT_EQ(s.runTime, OnGrid(2000, 0.001f));
             EXPECT_EQ(s.sampleInterval, static_cast<float>(static_cast<double>(s.runTime) / 10.0));
         },
         {}},
        {"open circuit run beyond 1e6 s keeps its time", 26,
         [](S& s) {
             s.runTime = 2e6f;
             s.sampleInterval = 1.0f;
         },
         [](const S& s) { EXPECT_EQ(s.runTime, 2e6f); }, {}},
        {"triple pulse without increment keeps the window's polarity", 19,
         [](S& s) {
             // With no increment the polarity comes from the window: the final potential lies
             // above the initial one, so it is 1. The third potential of 0.9 V has no say.
             s.incrE = 0.0f;
             s.initE = 0.0f;
             s.finalE = 0.5f;
             s.levelE[2] = 0.9f;
         },
         [](const S& s) { EXPECT_EQ(s.initPolarity, 1.0f); }, {}},
        {"triple pulse with increment below the third potential", 19,
         [](S& s) {
             s.incrE = 0.002f;
             s.initE = 0.0f;
             // The only change from the case before is the increment. The final 0.5 V is now
             // compared with the third potential of 0.9 V and lies below it, which turns the
             // polarity to 0.
             s.finalE = 0.5f;
             s.levelE[2] = 0.9f;
         },
         [](const S& s) { EXPECT_EQ(s.initPolarity, 0.0f); }, {}},
        {"special steps", 31,
         [](S& s) {
             // The first time, 0.005, is too short and becomes 0.
             s.levelT = {0.005f, 1.0f, 0.5f, 0.0f, 0.0f, 0.5f};
             // The first two entries are kept at least 0.005 away from 0 and from 1, so 0.001
             // becomes 0.005 and 0.999 becomes 0.995. The 0.2 in the fourth place is cleared,
             // while the 0.1 in the last place is kept.
             s.stepRate = {0.001f, 0.999f, 0.0f, 0.2f, 0.0f, 0.1f};
             s.segments = 1e9f;
         },
         [](const S& s) {
             EXPECT_EQ(s.levelT[0], 0.0f);
             EXPECT_EQ(s.stepRate[0], 0.005f);
             EXPECT_EQ(s.stepRate[1], static_cast<float>(1.0 - static_cast<double>(0.005f)));
             EXPECT_EQ(s.stepRate[3], 0.0f);
             EXPECT_EQ(s.stepRate[5], 0.1f);
             // 1e9 is far beyond the capacity, so the count is cut to half of g_maxPoints. The
             // division is done in integers before the conversion to float.
             EXPECT_EQ(s.segments, static_cast<float>(g_maxPoints / 2));
         },
         {}},
        {"special steps none sampled", 31,
         [](S& s) {
             // The empty braces set all the times to zero. Nothing is sampled then, so there is no
             // point count to limit and even 1e9 is kept.
             s.levelT = {};
             s.segments = 1e9f;
         },
         [](const S& s) { EXPECT_EQ(s.segments, 1e9f); }, {}},
        // Pulse timing.
        {"differential pulse width halves in a short period", 6,
         [](S& s) {
             // The pulse fills the whole period, so it is cut to half of it, 0.025 s. The sampling
             // width of 0.0167 s still fits into the shortened pulse and is not touched, and the
             // period itself stays.
             s.pulsePeriod = 0.05f;
             s.pulseWidth = 0.05f;
             s.sampleWidth = 0.0167f;
         },
         [](const S& s) {
             EXPECT_EQ(s.pulseWidth, static_cast<float>(static_cast<double>(s.pulsePeriod) / 2.0));
             EXPECT_EQ(s.sampleWidth, 0.0167f);
             EXPECT_EQ(s.pulsePeriod, OnGrid(50, 0.001f));
         },
         {}},
        {"normal pulse period covers width and sampling", 7,
         [](S& s) {
             // Here the period gives way instead of the pulse: 0.015 + 0.014 + 0.0025 is 0.0315 s,
             // more than the 0.03 s set, so the period grows to that sum.
             s.pulsePeriod = 0.03f;
             s.pulseWidth = 0.015f;
             s.sampleWidth = 0.014f;
         },
         [](const S& s) {
             // The sum is formed in double from the float members and narrowed once at the end.
             // Adding in float could round differently and break the exact comparison.
             const double least = static_cast<double>(s.pulseWidth) + static_cast<double>(s.sampleWidth) +
                                  static_cast<double>(0.0025f);
             EXPECT_EQ(s.pulsePeriod, static_cast<float>(least));
         },
         {}},
        {"differential normal pulse widths a third of the period", 22,
         [](S& s) {
             // Two pulses share one period, so each may take a third of it: 0.05 becomes about
             // 0.0333 s. The sampling width is then held to half of the new pulse, about 0.0167 s,
             // so the pulses have to be settled first.
             s.pulsePeriod = 0.1f;
             s.pulseWidth = 0.05f;
             s.pulseWidth2 = 0.05f;
             s.sampleWidth = 0.04f;
         },
         [](const S& s) {
             const float third = static_cast<float>(static_cast<double>(s.pulsePeriod) / 3.0);
             EXPECT_EQ(s.pulseWidth, third);
             EXPECT_EQ(s.pulseWidth2, third);
             EXPECT_EQ(s.sampleWidth, static_cast<float>(static_cast<double>(third) / 2.0));
         },
         {}},
        // Point budget.
        {"multi-potential steps beyond the capacity", 29,
         [](S& s) {
             s.sampleInterval = 0.001f;
             s.segments = 2.0f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f * 8.0f); }, {kWarning20}},
        {"multi-potential steps that fit", 29,
         [](S& s) {
             s.sampleInterval = 0.01f;
             s.segments = 1.0f;
             // Six steps of 1 s at 0.01 s make 600 points, which fits, so neither the interval nor
             // the UI is touched.
             s.levelT = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.01f); }, {}},
    };
}

// Gives the normalisers a main frame to work with. The box test below checks that a warning is
// owned by the window of this host.
class KuNormalise : public ::testing::Test {
protected:
    // The host has to be declared before the frame: members are built in this order and destroyed
    // in reverse, and the frame is constructed from the host.
    apptest::FakeFrameHost m_host;
    CMainFrame m_frame{m_host};
};

TEST_F(KuNormalise, StepsBothSeriesShare)
{
    // Each call builds its own table for its class. A failed ASSERT ends only the call it happens
    // in, so the second series is still run.
    RunCases(SharedCases<CParamKuC>());
    RunCases(SharedCases<CParamKuD>());
}

TEST_F(KuNormalise, KuCSweepIntervalsNeedNoBox)
{
    RunCases(std::vector<Case<CParamKuC>>{
        {"0.0002 V at 0.1 V/s", 0,
         [](CParamKuC& s) {
             // A fine interval with automatic sensitivity, over a range of 8 V, meets several
             // conditions that Ku D corrects. Ku C must leave it alone and raise nothing.
             s.sampleInterval = 0.0002f;
             s.autoSens = 1;
             s.highE = 4.0f;
             s.lowE = -4.0f;
         },
         [](const CParamKuC& s) { EXPECT_EQ(s.sampleInterval, 0.0002f); }, {}},
        {"two-channel A.C. voltammetry has no limit", 9,
         [](CParamKuC& s) {
             // The same setting is cut to 1000 Hz, with a box, in the Ku D table below.
             s.e2Scan = 1;
             s.frequency = 1500.0f;
         },
         [](const CParamKuC& s) { EXPECT_EQ(s.frequency, 1500.0f); }, {}},
    });
}

// Ku D checks the interval of its sweeps: at most one of warnings 24, 21, 22 and 23 follows the
// two-channel limit.
TEST_F(KuNormalise, KuDSweepIntervalWarnings)
{
    using S = CParamKuD;
    // Common start for the range cases: a rate below 0.001 V/s, so that warning 21 stays out of
    // the way, and a span of 7 V, beyond the 6.5535 V limit. A case calls it first and then
    // changes what it needs.
    const auto slow = [](S& s) {
        s.scanRate = 0.0005f;
        s.highE = 3.5f;
        s.lowE = -3.5f;
    };
    RunCases(std::vector<Case<S>>{
        {"automatic sensitivity below 1 mV", 0,
         [](S& s) {
             // This set also spans 7 V with an interval of 0.0005 V, but only warning 24 appears.
             // Automatic sensitivity is therefore dealt with first, and the corrected interval
             // gives the later checks nothing to report.
             s.autoSens = 1;
             s.sampleInterval = 0.0005f;
             s.highE = 3.5f;
             s.lowE = -3.5f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {kWarning24}},
        {"auxiliary recording below 1 mV", 1,
         [](S& s) {
             s.auxInputOn = 1;
             s.sampleInterval = 0.0002f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {kWarning24}},
        {"swapped electrodes without scan", 0,
         [](S& s) {
             // Swapped electrodes also ask for 1 mV, even at a slow rate, but the change is made
             // silently.
             s.channelsSwapped = 1;
             s.sampleInterval = 0.0005f;
             s.scanRate = 0.0005f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {}},
        {"swapped electrodes with electrode 2 scanning", 0,
         [slow](S& s) {
             slow(s);
             // Narrows the span to 4.5 V, so the range check cannot interfere. With electrode 2
             // scanning, the swap no longer forces 1 mV and 0.0005 V is kept.
             s.highE = 1.0f;
             s.channelsSwapped = 1;
             s.e2Scan = 1;
             s.sampleInterval = 0.0005f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0005f); }, {}},
        {"0.0003 V over 7 V", 0,
         [slow](S& s) {
             slow(s);
             // On the slow grid 0.0003 would become 0.0005, which the 7 V span does not allow, so
             // it ends at 0.001 with warning 22. The 6 V case that follows stops at 0.0005 without
             // a box.
             s.sampleInterval = 0.0003f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {kWarning22}},
        {"0.0003 V over 6 V", 0,
         [slow](S& s) {
             slow(s);
             s.highE = 3.0f;
             s.lowE = -3.0f;
             s.sampleInterval = 0.0003f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0005f); }, {}},
        {"0.00008 V over 7 V", 0,
         [slow](S& s) {
             slow(s);
             // The finer counterpart: over 7 V this interval ends at 0.0002 V with warning 23
             // instead of 22.
             s.sampleInterval = 0.00008f;
         },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.0002f); }, {kWarning23}},
        {"0.0002 V at 0.1 V/s", 1, [](S& s) { s.sampleInterval = 0.0002f; },
         [](const S& s) { EXPECT_EQ(s.sampleInterval, 0.001f); }, {kWarning21}},
        {"two boxes at most", 0,
         [](S& s) {
             // Both the rate limit and the interval check apply. The order of the boxes is tested
             // too: the two-channel limit speaks first, then the interval check.
             s.e2Scan = 1;
             s.scanRate = 150.0f;
             s.autoSens = 1;
             s.sampleInterval = 0.0005f;
         },
         [](const S& s) {
             EXPECT_EQ(s.scanRate, 100.0f);
             EXPECT_EQ(s.sampleInterval, 0.001f);
         },
         {kWarning1, kWarning24}},
        {"two-channel A.C. voltammetry at 1500 Hz", 9,
         [](S& s) {
             // The limit needs electrode 2; the one-channel case after it keeps 1500 Hz.
             s.e2Scan = 1;
             s.frequency = 1500.0f;
         },
         [](const S& s) { EXPECT_EQ(s.frequency, 1000.0f); }, {kWarning14}},
        {"one-channel A.C. voltammetry at 1500 Hz", 9, [](S& s) { s.frequency = 1500.0f; },
         [](const S& s) { EXPECT_EQ(s.frequency, 1500.0f); }, {}},
    });
}

// Codes the normalisers never raise still show their text; a code without one shows an empty box.
TEST_F(KuNormalise, WarningBoxesByCode)
{
    struct Case {
        int code;
        std::string kuC;
        std::string kuD;
    };
    // The two classes have separate texts. Code 5 has one only in Ku C, 14 and 24 only in Ku D, 2
    // and 6 in both, and 17 and 25 in neither, where a box with an empty text is still expected.
    const Case cases[] = {
        {5, "Scan rate must be less than 0.25V/s for electrodes swap.", ""},
        {6, "No electrodes swap if both electrode potentials scan.",
         "No electrodes swap if both electrode potentials scan."},
        {2, "Minimum 2 points needed for X direction.\nPlease readjust distance or increment.",
         "Minimum 2 points needed for X direction.\nPlease readjust distance or increment."},
        {14, "", kWarning14},
        {17, "", ""},
        {24, "", kWarning24},
        {25, "", ""},
    };
    for (const Case& c : cases) {
        TestUi().Reset();
        // Two answers are needed, one for each class, because both boxes are raised before
        // anything is checked.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        CParamKuC().ShowParamWarning(c.code);
        CParamKuD().ShowParamWarning(c.code);
        // The messages are read by position below, Ku C first, so the count has to be certain
        // before indexing.
        ASSERT_EQ(TestUi().Messages().size(), 2u);
        EXPECT_EQ(TestUi().Beeps().size(), 2u);
        EXPECT_EQ(TestUi().Messages()[0].text, c.kuC) << c.code;
        EXPECT_EQ(TestUi().Messages()[1].text, c.kuD) << c.code;
        EXPECT_EQ(TestUi().Messages()[1].owner, &m_host.window);
    }
}

// ---- Mappers: upward decades from 1e-3 A/V in both channels; channel 1 of chronocoulometry keeps
// a charge index and takes its value.

template <class Set>
void ExpectUpwardDecadesAndChargeShortCut()
{
    // The position in this array is the index the mapper must find, from 0 for 1e-3 to 9 for
    // 1e-12.
    constexpr std::array<float, 10> decades = {1e-3f, 1e-4f, 1e-5f, 1e-6f,  1e-7f,
                                               1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};
    for (std::size_t k = 0; k < decades.size(); ++k) {
        Set set;
        // Both channels get the same value so that one pass checks both mappers. An exact decade
        // must come back unchanged as well as give its index.
        set.sensitivity = decades[k];
        set.sensitivity2 = decades[k];
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, static_cast<int>(k));
        EXPECT_EQ(set.sens2Index, static_cast<int>(k));
        EXPECT_EQ(set.sensitivity, decades[k]);
        EXPECT_EQ(set.sensitivity2, decades[k]);
    }
    constexpr std::array<float, 4> charges = {1e-6f, 1e-7f, 1e-8f, 1e-9f};
    for (int index = 10; index <= 13; ++index) {
        Set set;
        set.technique = 5;
        set.sensIndex = index;
        // 0.25 is not a charge value. Finding the table entry afterwards shows that, for technique
        // 5 with an index from 10 to 13, the index decides and the value follows it, the reverse
        // of the usual direction.
        set.sensitivity = 0.25f;
        set.SensitivityToIndex1();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sensitivity, charges[static_cast<std::size_t>(index - 10)]);
    }
    struct Case {
        int technique;
        int sensIndex;
        float value;
        int index;
        float result;
    };
    // A value between decades goes to the next larger one: 3e-4 becomes 1e-3, index 0. A small
    // excess is tolerated, so 1.0005e-5 still counts as 1e-5, but 1.002e-5 moves up to 1e-4.
    // Values above the table end at index 0, and 1e-13, below it, keeps both its value and the old
    // index. The last three rows show that the charge rule needs technique 5 together with an
    // index from 10 to 13; otherwise the decades apply.
    const Case cases[] = {
        {0, 4, 3e-4f, 0, 1e-3f},  {0, 4, 1.0005e-5f, 2, 1e-5f}, {0, 4, 1.002e-5f, 1, 1e-4f}, {0, 4, 5.0f, 0, 1e-3f},
        {0, 7, 1e-13f, 7, 1e-13f}, {4, 11, 1e-7f, 4, 1e-7f},    {5, 9, 1e-7f, 4, 1e-7f},     {5, 14, 3e-4f, 0, 1e-3f},
    };
    for (const Case& c : cases) {
        Set set;
        set.technique = c.technique;
        set.sensIndex = c.sensIndex;
        set.sensitivity = c.value;
        set.SensitivityToIndex1();
        EXPECT_EQ(set.sensIndex, c.index) << c.value;
        EXPECT_EQ(set.sensitivity, c.result) << c.value;
    }
}

TEST(KuMapper, UpwardDecadesAndTheChargeShortCut)
{
    ExpectUpwardDecadesAndChargeShortCut<CParamKuC>();
    ExpectUpwardDecadesAndChargeShortCut<CParamKuD>();
}

TEST(KuRobustness, HostileValuesInEveryFloatForEveryIdEnd)
{
    // Dialog ids that the hostile values are tried on. A dialog added to either series has to be
    // entered here to be covered.
    const std::vector<int> kuC = {743, 744, 745, 746, 649, 658, 654, 632, 634, 633, 640, 659, 648, 657, 652, 653,
                                  631, 650, 794, 795, 725, 641, 530, 517, 639, 762, 655, 673, 637, 186, 638, 832,
                                  343, 651, 512, 656, 667};
    // Ku D takes the whole Ku C list and adds the ids of its own two-channel dialogs.
    std::vector<int> kuD = kuC;
    kuD.insert(kuD.end(), {829, 830, 887});
    kutest::ExpectHostileValuesEnd<CParamKuC>(kuC);
    kutest::ExpectHostileValuesEnd<CParamKuD>(kuD);
}

}  // namespace
