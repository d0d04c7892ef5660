/*
 * Checks how series parameters are rounded, snapped to tables, edited through a dialog and
 * reported in warnings. The grid, ladder and technique-set tests call the helpers directly with
 * boundary values, NaN and infinities. The edit tests send a small parameter struct through a real
 * dialog class driven by scripts: the technique id picks a route, an adjustment may run, the rows
 * copy values in, and any result but Cancel leads to copy-out, sensitivity conversion and
 * normalising. Scripts must be registered before EditParameters runs. The warning test swaps in
 * its own UI service to record the order of beeps and boxes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "platform/NullUiServices.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesWarning.h"
#include "setup/ParamGrid.h"
#include "techdlg/CvDialogsOther.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ---- Rounding and grids.

struct GridCase {
    float in;
    float out;
};

TEST(SeriesGrids, MillivoltsHalfAwayFromZeroOnTheStoredValue)
{
    // Ties are judged on the floats as stored. 0.0005f is exactly half of 0.001f and moves away
    // from zero to 0.001, while 0.0015f and 0.0125f fall just short of 1.5 and 12.5 times the
    // stored 0.001f and so go down. NaN becomes 0.
    const GridCase cases[] = {
        {0.0005f, 0.001f},  {-0.0005f, -0.001f}, {0.0004999f, 0.0f}, {0.0125f, 0.012f}, {0.0126f, 0.013f},
        {-0.0126f, -0.013f}, {0.0015f, 0.001f},  {kNaN, 0.0f},       {0.5f, 0.5f},
    };
    for (const GridCase& c : cases) {
        EXPECT_EQ(param_grid::Millivolts(c.in), c.out) << c.in;
    }
}

TEST(SeriesGrids, QuietTimeOnTheTenthWithTolerance)
{
    // This is not rounding to nearest: 0.98 is closer to 1.0 yet goes down to 0.9, while 0.995 is
    // close enough to reach 1.0. OnGrid supplies the expected 0.9 because EXPECT_EQ compares
    // floats exactly and a multiple of 0.1f need not equal the literal 0.9f.
    const GridCase cases[] = {{0.995f, 1.0f}, {0.09f, 0.1f}, {0.99f, seriestest::OnGrid(9, 0.1f)}, {0.98f, seriestest::OnGrid(9, 0.1f)}, {2.05f, 2.0f},
                              {0.04f, 0.0f},  {2.0f, 2.0f},  {7.0f, 7.0f},  {kNaN, 0.0f}};
    for (const GridCase& c : cases) {
        EXPECT_EQ(param_grid::Tolerance(c.in, 0.1f), c.out) << c.in;
    }
}

TEST(SeriesGrids, NearHalfAndTheWidthAndStaircaseLadders)
{
    EXPECT_EQ(param_grid::NearHalf(0.00252f, 0.001f), 0.003f);
    // The stored 0.0025f is slightly under 2.5 times the stored 0.001f, so it goes down, while
    // 0.00252f is clearly past the half and goes up.
    EXPECT_EQ(param_grid::NearHalf(0.0025f, 0.001f), 0.002f);
    // The grid gets coarser as the value grows: 2.345 lands on hundredths, 150.7 on whole numbers.
    // The last case also shows that values are cut down, since the nearest whole number would be
    // 151.
    const GridCase widths[] = {{0.01234f, 0.012f}, {0.0031f, 0.003f}, {2.345f, 2.34f}, {150.7f, 150.0f}};
    for (const GridCase& c : widths) {
        EXPECT_EQ(param_grid::StepWidthLadder(c.in), c.out) << c.in;
    }
    // Increments drop to the next lower allowed value, not the nearest one: 0.0008 gives 0.0005
    // although 0.001 is closer.
    const GridCase increments[] = {{0.0003f, 0.0002f}, {0.0005f, seriestest::OnGrid(5, 0.0001f)},
                                   {0.001f, seriestest::OnGrid(10, 0.0001f)},
                                   {0.0008f, 0.0005f}, {0.00015f, 0.0001f}, {0.0042f, 0.004f}};
    for (const GridCase& c : increments) {
        EXPECT_EQ(param_grid::StaircaseIncrement(c.in), c.out) << c.in;
    }
}

TEST(SeriesGrids, ValuesOutsideTheIntRangeSaturate)
{
    // Converting a float outside the int range to int is undefined in C++, so the helpers have to
    // limit the value first. Just finiteness is checked here, not the exact result.
    EXPECT_TRUE(std::isfinite(param_grid::Millivolts(1e30f)));
    EXPECT_TRUE(std::isfinite(param_grid::Tolerance(-kInf, 0.1f)));
    EXPECT_TRUE(std::isfinite(param_grid::StepWidthLadder(kInf)));
}

// ---- Sensitivity ladders.

constexpr std::array<series::Rung, 3> kNearest{{{1e-3f, 5.001e-4}, {1e-4f, 5.001e-5}, {1e-5f, 5.001e-6}}};

struct MapCase {
    float value;
    int index;     // expected afterwards (starting from 99)
    float result;  // expected afterwards (kept where nothing is written)
};

TEST(SeriesLadder, FirstBoundaryExceededWinsAndNaNPassesNone)
{
    const series::Ladder ladder{kNearest};
    // Boundaries are tried from the largest down and must be strictly exceeded. 5e-4 is not above
    // 5.001e-4 but is above 5.001e-5, so it takes rung 1 and becomes 1e-4. A value that passes no
    // boundary keeps both itself and its index, which is why the index starts at the impossible
    // 99.
    const MapCase cases[] = {
        {5e-4f, 1, 1e-4f},   {5.002e-4f, 0, 1e-3f}, {1.0f, 0, 1e-3f}, {5.001e-6f, 99, 5.001e-6f},
        {4e-6f, 99, 4e-6f},  {kNaN, 99, kNaN},      {-1.0f, 99, -1.0f},
    };
    for (const MapCase& c : cases) {
        float value = c.value;
        std::int32_t index = 99;
        series::SnapToLadder(ladder, value, index);
        EXPECT_EQ(index, c.index) << c.value;
        // NaN never compares equal, even to itself, so an unchanged NaN needs its own check.
        if (std::isnan(c.result)) {
            EXPECT_TRUE(std::isnan(value));
        } else {
            EXPECT_EQ(value, c.result) << c.value;
        }
    }
}

TEST(SeriesLadder, ALastRungThatTakesTheRestTakesNaNAndNegatives)
{
    // With the flag set, the last rung is taken without a comparison, so zero, negatives, NaN and
    // minus infinity end on index 2 instead of being left alone.
    const series::Ladder ladder{kNearest, true};
    for (const float value : {5.001e-5f, 0.0f, -3.0f, kNaN, -kInf}) {
        float snapped = value;
        std::int32_t index = 99;
        series::SnapToLadder(ladder, snapped, index);
        EXPECT_EQ(index, 2) << value;
        EXPECT_EQ(snapped, 1e-5f) << value;
    }
}

TEST(SeriesLadder, IndexToValueOnlyWithinTheTable)
{
    const std::array<float, 3> table = {1e-3f, 1e-4f, 1e-5f};
    // An index below zero or past the end must leave the output untouched; 7.0 is not in the
    // table, so any write would show.
    for (const int index : {-1, 3, 1000, std::numeric_limits<int>::min()}) {
        float value = 7.0f;
        series::IndexToValue(table, index, value);
        EXPECT_EQ(value, 7.0f) << index;
    }
    float value = 7.0f;
    series::IndexToValue(table, 2, value);
    EXPECT_EQ(value, 1e-5f);
}

// ---- Technique sets.

TEST(SeriesTechniques, AllButHoldsEveryOtherIdNegativeAndLargeOnes)
{
    constexpr series::Techniques some = series::Techniques::Of({0, 4, 63});
    // AllBut is a true complement over int: ids that Of can never hold, such as negatives or 64,
    // do belong to it.
    constexpr series::Techniques others = series::Techniques::AllBut({0, 4});
    EXPECT_TRUE(some.Has(0) && some.Has(4) && some.Has(63));
    EXPECT_FALSE(some.Has(1) || some.Has(-1) || some.Has(64) || some.Has(1000));
    EXPECT_FALSE(others.Has(0) || others.Has(4));
    EXPECT_TRUE(others.Has(1) && others.Has(-2) && others.Has(64) && others.Has(std::numeric_limits<int>::max()));
}

// ---- The exchange and the edit flow on a set of the test's own, over a real dialog.

struct ProbeSet {
    // Counts calls, so the tests can tell that normalising ran once after a confirmed edit and not
    // at all after Cancel.
    void NormalizeParameters() { ++normalised; }

    std::int32_t technique = 0;
    std::int32_t sensIndex = 0;
    std::int32_t listWord = 7;
    std::int32_t completeCycles = 0;
    float initE = 0.25f;
    float sweepSegments = 2.0f;
    float initPolarity = 1.0f;
    float sampleInterval = 0.01f;
    float scanRate = 0.1f;
    float sensitivity = 0.0f;
    std::array<float, 3> levels{};
    int normalised = 0;
    int hooksRun = 0;
};

using Probe = series::Bind<ProbeSet, CCvZo>;

constexpr std::array<float, 3> kScanRates = {0.05f, 0.1f, 0.2f};

// A correction between two copies: the dialog shows the corrected box but the uncorrected interval.
void CorrectForFastScan(ProbeSet& set)
{
    set.completeCycles = 1;
    set.sampleInterval *= 2.0f;
    ++set.hooksRun;
}

void CountHookOut(ProbeSet& set)
{
    set.hooksRun += 10;
}

// Order matters in this table. The interval is copied in before the hook doubles it and the cycles
// box after the hook sets it, so the dialog shows a mix of old and corrected values. Tests also
// fetch rows 1, 2 and 6 by position, so inserting or moving a row means updating those indexes.
constexpr auto kProbeRow = std::to_array({
    Probe::Value<&ProbeSet::levels, &CCvZo::m_initE>(134, 1),
    Probe::Count<&ProbeSet::sweepSegments, &CCvZo::m_sweepSegments, 0.5>(128),
    Probe::Count<&ProbeSet::initPolarity, &CCvZo::m_initPolarity>(436),
    Probe::Value<&ProbeSet::sampleInterval, &CCvZo::m_sampleInterval>(138),
    Probe::HookIn<&CorrectForFastScan>(),
    Probe::Value<&ProbeSet::completeCycles, &CCvZo::m_completeCycles>(1069),
    Probe::Lookup<&ProbeSet::scanRate, &CCvZo::m_sensIndex, kScanRates>(321),
    Probe::Value<&ProbeSet::scanRate, &CCvZo::m_scanRate>(137),
    Probe::HookOut<&CountHookOut>(),
});

// The case's adjustment before the dialog is built.
void RaiseSegmentsBeforeTheDialog(ProbeSet& set)
{
    set.sweepSegments = 6.0f;
}

// Ids 0 and 7 share the same dialog and rows; 7 also changes the set before the dialog is built.
// Other ids have no route, which the last edit test relies on.
constexpr series::Route<ProbeSet> kProbeRoutes[] = {
    {0, &series::kCase<ProbeSet, CCvZo, kProbeRow>},
    {7, &series::kCase<ProbeSet, CCvZo, kProbeRow>, nullptr, &RaiseSegmentsBeforeTheDialog},
};
constexpr std::array<float, 2> kProbeValues = {1e-3f, 1e-4f};
// Ties the stored index to the stored value through kProbeValues, so index 1 yields a sensitivity
// of 1e-4.
constexpr series::SensitivityChannel<ProbeSet> kProbeChannels[] = {
    {&series::Field<&ProbeSet::sensIndex>, &series::Field<&ProbeSet::sensitivity>, kProbeValues}};
constexpr series::EditTable<ProbeSet> kProbeEdit{kProbeRoutes, kProbeChannels};

constexpr int kIddCvZo = 481;

TEST(SeriesExchange, CountsTruncateTowardZeroThroughTheSaturatingHelper)
{
    struct CountCase {
        float member;
        int shown;
    };
    const CountCase cases[] = {{2.9f, 2},
                               {-2.9f, -2},
                               {-0.5f, 0},
                               {2.7f, 2},
                               {kNaN, 0},
                               {1e30f, std::numeric_limits<int>::max()},
                               {-kInf, std::numeric_limits<int>::min()}};
    const auto& polarity = kProbeRow[2];
    for (const CountCase& c : cases) {
        ProbeSet set;
        set.initPolarity = c.member;
        CCvZo dialog;
        // The row is passed to its own function, which takes its settings from that argument.
        polarity.in(set, dialog, polarity);
        EXPECT_EQ(dialog.m_initPolarity, c.shown) << c.member;
    }
    // The addend comes before the truncation: 2.5 + 0.5 gives 3, 1.4 + 0.5 gives 1.
    const auto& segments = kProbeRow[1];
    for (const auto& [member, shown] : {std::pair{2.5f, 3}, std::pair{1.4f, 1}, std::pair{-0.6f, 0}}) {
        ProbeSet set;
        set.sweepSegments = member;
        CCvZo dialog;
        segments.in(set, dialog, segments);
        EXPECT_EQ(dialog.m_sweepSegments, shown) << member;
    }
}

TEST(SeriesExchange, LookupsMatchExactlyOrLeaveTheDialogsIndex)
{
    const auto& lookup = kProbeRow[6];
    // Matching is exact, with no nearest entry: 0.15 lies between two rates and still ends at -1,
    // and NaN equals nothing.
    for (const auto& [rate, index] : {std::pair{0.1f, 1}, std::pair{0.2f, 2}, std::pair{0.15f, -1}, std::pair{kNaN, -1}}) {
        ProbeSet set;
        set.scanRate = rate;
        CCvZo dialog;
        lookup.in(set, dialog, lookup);
        EXPECT_EQ(dialog.m_sensIndex, index) << rate;
    }
    ProbeSet set;
    CCvZo dialog;
    // The set and dialog are shared by these cases, so their order counts: index 0 writes 0.05,
    // then -1 and 3 must leave that value standing, and 2 replaces it with 0.2.
    for (const auto& [index, rate] : {std::pair{0, 0.05f}, std::pair{-1, 0.05f}, std::pair{3, 0.05f}, std::pair{2, 0.2f}}) {
        dialog.m_sensIndex = index;
        lookup.out(set, dialog, lookup);
        EXPECT_EQ(set.scanRate, rate) << index;
    }
}

TEST(SeriesEdit, CancelReturnsAtOnceWithTheSetAsItWas)
{
    ProbeSet set;
    set.sensIndex = 1;
    set.sensitivity = 5.0f;  // disagrees with its index and stays so
    // Text is typed before Cancel so that a copy-out run by mistake would show up in levels[1].
    TestDialogs().Script(kIddCvZo, plat::HeadlessDialogScript().SetText(134, "0.5").PressCancel());
    EXPECT_EQ(series::EditParameters(set, kProbeEdit), 0);
    EXPECT_EQ(set.levels[1], 0.0f);
    EXPECT_EQ(set.sensitivity, 5.0f);
    EXPECT_EQ(set.normalised, 0);
    EXPECT_EQ(set.hooksRun, 1);  // the copy-in ran; nothing of the copy-out
}

TEST(SeriesEdit, AdjustmentsBeforeTheDialogStayAfterCancel)
{
    ProbeSet set;
    set.technique = 7;
    TestDialogs().Script(kIddCvZo, plat::HeadlessDialogScript().ExpectText(128, "6").PressCancel());
    EXPECT_EQ(series::EditParameters(set, kProbeEdit), 0);
    EXPECT_EQ(set.sweepSegments, 6.0f);
}

TEST(SeriesEdit, HooksRunAtTheirPlaceInTheSequence)
{
    ProbeSet set;
    set.sampleInterval = 0.01f;
    TestDialogs().Script(kIddCvZo, plat::HeadlessDialogScript()
                                        .ExpectText(138, "0.01")  // copied before the correction
                                        .ExpectCheck(1069, 1)     // copied after it
                                        .PressOk());
    EXPECT_EQ(series::EditParameters(set, kProbeEdit), 1);
    // The copy-in hook adds 1 and the copy-out hook adds 10, so 11 means each ran exactly once.
    EXPECT_EQ(set.hooksRun, 11);
    EXPECT_EQ(set.sampleInterval, 0.01f);  // the dialog's value came back over the correction
    EXPECT_EQ(set.completeCycles, 1);
    EXPECT_EQ(set.normalised, 1);
}

TEST(SeriesEdit, ADialogThatCouldNotBeCreatedCountsAsConfirmation)
{
    ProbeSet set;
    set.sweepSegments = 2.7f;
    set.initPolarity = -0.5f;
    set.sensIndex = 1;
    // Ending the dialog with -1 imitates the result of a failed creation. Since this is not
    // Cancel, copy-out still runs, and values come back changed by their trip through the dialog's
    // integer fields.
    TestDialogs().Script(kIddCvZo, plat::HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
    EXPECT_EQ(series::EditParameters(set, kProbeEdit), 1);
    EXPECT_EQ(set.sweepSegments, 3.0f);  // 2.7 + 0.5 truncated
    EXPECT_EQ(set.initPolarity, 0.0f);
    EXPECT_EQ(set.sensitivity, 1e-4f);
    EXPECT_EQ(set.normalised, 1);
}

TEST(SeriesEdit, AnIdWithoutACaseConvertsAndNormalises)
{
    for (const int technique : {-2, 1, 44, 99, std::numeric_limits<int>::min()}) {
        ProbeSet set;
        set.technique = technique;
        set.sensIndex = 1;
        EXPECT_EQ(series::EditParameters(set, kProbeEdit), 1);
        EXPECT_EQ(set.sensitivity, 1e-4f);
        EXPECT_EQ(set.normalised, 1);
    }
    // No dialog was opened for these ids, yet the index was converted and the set normalised
    // above.
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

// ---- Warning boxes.

// Every beep and box in the order they come.
class OrderedUi : public plat::NullUiServices {
public:
    // Installs itself as the active UI for its lifetime, and the destructor puts the shared test
    // UI back. Copying is disabled because the installed pointer refers to this one object.
    OrderedUi() { plat::InstallUi(this); }
    ~OrderedUi() override { plat::InstallUi(&TestUi()); }
    OrderedUi(const OrderedUi&) = delete;
    OrderedUi& operator=(const OrderedUi&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        events.push_back("box");
        boxes.push_back(request);
        return plat::MessageResult::Cancel;  // the answer is not looked at
    }
    void Beep(plat::BeepKind) override { events.push_back("beep"); }

    std::vector<std::string> events;
    std::vector<plat::MessageRequest> boxes;
};

constexpr series::WarningText kProbeTexts[] = {{1, "Scan rate lowered."}, {20, "Too many data points."}};

TEST(SeriesWarning, BeepThenTheWarningBoxOwnedByTheMainWindow)
{
    apptest::FakeFrameHost host;
    CMainFrame frame(host);
    // Declared after the frame, so nothing from the frame's construction is recorded and the test
    // UI is back in place before the frame is destroyed.
    OrderedUi ui;
    series::ShowWarning(20, kProbeTexts);
    // Number 5 is not in the table: the beep and the box still come, with empty text.
    series::ShowWarning(5, kProbeTexts);
    // This variant takes the text directly and shows the box without a beep, hence the single
    // "box" at the end of the expected events.
    series::ShowWarningBox("Too many data points. Automatically increase the sample interval.");
    EXPECT_EQ(ui.events, (std::vector<std::string>{"beep", "box", "beep", "box", "box"}));
    // An assertion that stops the test, because the lines below index into the vector.
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[0].text, "Too many data points.");
    EXPECT_EQ(ui.boxes[1].text, "");
    EXPECT_EQ(ui.boxes[2].text, "Too many data points. Automatically increase the sample interval.");
    for (const plat::MessageRequest& box : ui.boxes) {
        EXPECT_EQ(box.caption, "Warning");
        EXPECT_EQ(box.icon, plat::MessageIcon::Warning);
        EXPECT_EQ(box.buttons, plat::MessageButtons::Ok);
        EXPECT_EQ(box.owner, &host.window);
    }
}

}  // namespace
