/*
 * Exercises the editing frame and scale tables of series::second on small records defined here in
 * place of full parameter sets. For the dialog tests, Edit passes a FrameProbe with its routes and
 * sensitivity channels to EditParameters, and OpenedDialogs tells which dialogs ran. Scripts and
 * queued box answers must be in place before the call that uses them. The scale tests compare each
 * class's tables with decimals written out by hand and then map values through them. The remaining
 * tests apply rounding steps, two-channel limits and message boxes directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CvDialogTemplatesOther.h"
#include "series/SecondGroupBoxes.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "techdlg/CvDialogsOther.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

namespace second = series::second;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ---- A small set of the group: two-channel CV, a single-dialog case, a case chosen by the model.

struct FrameProbe {
    // Counts its calls, so a test can tell that normalising ran exactly once, or not at all after
    // Cancel.
    void NormalizeParameters() { ++normalised; }

    second::Flag twoChannel = 0;
    second::Flag e2On = 0;
    second::TechniqueId technique = 0;
    second::ModelCode modelNumber = 0;
    // The defaults matter to the expectations below: index 1 converts to 1e-4 through
    // kProbeValues, and a scale count of 3 is shown as 2.
    second::ComboIndex sensIndex = 1;
    second::ComboIndex sens2Index = 2;
    second::ComboIndex scalesDuringRun = 3;
    second::Volts initE = 0.0f;
    second::Volts finalE = 0.0f;
    second::Volts highE = 0.0f;
    second::Volts lowE = 0.0f;
    second::Seconds quietTime = 2.0f;
    second::Polarity initPolarity = 0.0f;
    second::AmperesPerVolt sensitivity = 0.0f;
    second::AmperesPerVolt sensitivity2 = 0.0f;
    int normalised = 0;
};

// Stops the build here, with a clear cause, if the probe loses a member the two-channel concept
// asks for.
static_assert(second::TwoChannelRecord<FrameProbe>);

using OneChannel = second::Bind<FrameProbe, CCvYa>;
// Each entry ties a member of the record to a member of the dialog and a control id. The order
// counts, because the scale-count test picks its entry by position 2.
constexpr auto kOneChannelRow = std::to_array({
    OneChannel::Value<&FrameProbe::initE, &CCvYa::m_initE>(134),
    OneChannel::Value<&FrameProbe::sensIndex, &CCvYa::m_sensIndex>(321),
    // The scale count rides on the sweep-segment field here only to be seen in a control.
    OneChannel::ScalesDuringRun<&FrameProbe::scalesDuringRun, &CCvYa::m_sweepSegments>(128),
});

using TwoChannel = second::Bind<FrameProbe, CCvYe>;
// sensIndex is not bound for this dialog, so after it closes the sensitivity is still derived from
// the index the set came with.
constexpr auto kTwoChannelRow = std::to_array({
    TwoChannel::Value<&FrameProbe::initE, &CCvYe::m_initE>(134),
    TwoChannel::Value<&FrameProbe::e2On, &CCvYe::m_e2On>(521),
    TwoChannel::Value<&FrameProbe::sens2Index, &CCvYe::m_sens2Index>(510),
});

// A case joins the record type, the dialog class and the row of bindings; the routes below refer
// to it by address.
constexpr auto& kCvYaCase = series::kCase<FrameProbe, CCvYa, kOneChannelRow>;
constexpr auto& kCvYeCase = series::kCase<FrameProbe, CCvYe, kTwoChannelRow>;

constexpr second::ModelCode kModelA = 610;
constexpr second::ModelCode kModelB = 620;
constexpr second::ModelCode kModelC = 630;

constexpr second::ModelDialog<FrameProbe> kProbeModels[] = {
    {kModelA, &kCvYaCase}, {kModelB, &kCvYeCase}, {kModelC, &kCvYeCase}};
// No fallback is given, so a model outside the table opens no dialog and the edit still goes on to
// its end.
constexpr second::ModelChoice<FrameProbe> kNothingForOtherModels{kProbeModels};
// Only the first two entries are used, which leaves kModelC out on purpose of the test: it must
// fall back to the CCvYa case here, although the full table gives it CCvYe.
constexpr second::ModelChoice<FrameProbe> kCvYaForOtherModels{std::span(kProbeModels).first(2), &kCvYaCase};

// A case's correction before its dialog (as some classes of the group make).
void ClearElectrodeTwo(FrameProbe& set)
{
    // The set itself is changed, not a copy for the dialog, so the cleared flag remains even if
    // the user cancels.
    set.e2On = 0;
}

// The second case in a row is the two-channel one. LSV names nullptr there to reach the correction
// that follows, while CC omits it and so keeps its one dialog for any channel count.
constexpr series::Route<FrameProbe> kProbeRoutes[] = {
    {TechId::CV, &kCvYaCase, &kCvYeCase},
    {TechId::LSV, &kCvYaCase, nullptr, &ClearElectrodeTwo},
    {TechId::CC, &kCvYaCase},
    {TechId::SECM, &second::kByModel<FrameProbe, kNothingForOtherModels>},
    {TechId::PSA, &second::kByModel<FrameProbe, kCvYaForOtherModels>},
};

constexpr std::array<float, 3> kProbeValues = {1e-3f, 1e-4f, 1e-5f};
// Each channel pairs an index member with a value member. Both use the same three values, so index
// 1 gives 1e-4 and index 2 gives 1e-5 on either channel.
constexpr series::SensitivityChannel<FrameProbe> kProbeChannels[] = {
    {&series::Field<&FrameProbe::sensIndex>, &series::Field<&FrameProbe::sensitivity>, kProbeValues},
    {&series::Field<&FrameProbe::sens2Index>, &series::Field<&FrameProbe::sensitivity2>, kProbeValues},
};
constexpr series::EditTable<FrameProbe> kProbeEdit{kProbeRoutes, kProbeChannels, &second::TwoChannels<FrameProbe>};

// By default an id without a case passes silently; a test that wants the error box has to ask for
// Report.
int Edit(FrameProbe& set, second::UnknownTechnique unknown = second::UnknownTechnique::GoOn)
{
    return second::EditParameters(set, kProbeEdit, unknown);
}

// OK without the dialog's own checks (the probe fills only a few of its fields).
plat::HeadlessDialogScript Confirm()
{
    return plat::HeadlessDialogScript().Run([](plat::Dialog& dialog) { dialog.EndDialog(1); });
}

// The ids come in the order the dialogs ran. Comparing the whole list also catches a dialog that
// opened in addition to the expected one.
std::vector<int> OpenedDialogs()
{
    std::vector<int> ids;
    for (const plat::HeadlessDialogBackend::Run& run : TestDialogs().Runs()) {
        ids.push_back(run.dialogId);
    }
    return ids;
}

// ---- Variant and routing.

TEST(SecondGroupFrame, AnyNonZeroTwoChannelOpensTheTwoChannelDialogOfATechniqueThatHasOne)
{
    // The flag is an integer, so 5 and -1 are tried beside 1 to show that any non-zero value
    // counts as two channels. CC has no two-channel case and keeps kIddCvYa throughout.
    struct VariantCase {
        second::TechniqueId technique;
        second::Flag twoChannel;
        int dialog;
    };
    const VariantCase cases[] = {
        {TechId::CV, 0, kIddCvYa}, {TechId::CV, 1, kIddCvYe}, {TechId::CV, 5, kIddCvYe},
        {TechId::CV, -1, kIddCvYe}, {TechId::CC, 0, kIddCvYa}, {TechId::CC, 1, kIddCvYa},
        {TechId::CC, -1, kIddCvYa},
    };
    for (const VariantCase& c : cases) {
        // Without the reset the runs of earlier rounds would still be listed and the comparison
        // with a single id would fail.
        TestDialogs().Reset();
        FrameProbe set;
        set.technique = c.technique;
        set.twoChannel = c.twoChannel;
        TestDialogs().Script(c.dialog, Confirm());
        EXPECT_EQ(Edit(set), 1);
        EXPECT_EQ(OpenedDialogs(), std::vector<int>{c.dialog}) << c.technique << " " << c.twoChannel;
    }
}

TEST(SecondGroupFrame, ACaseChosenByTheModelOpensTheModelsDialogOrItsFallback)
{
    struct ModelCase {
        second::TechniqueId technique;
        second::ModelCode model;
        std::vector<int> dialogs;
    };
    // The two techniques differ only in their fallback. kModelC opens kIddCvYe under SECM, where
    // the table lists it, but kIddCvYa under PSA, whose table ends before it. An unlisted model
    // opens nothing under SECM and kIddCvYa under PSA.
    const ModelCase cases[] = {
        {TechId::SECM, kModelA, {kIddCvYa}}, {TechId::SECM, kModelB, {kIddCvYe}},
        {TechId::SECM, kModelC, {kIddCvYe}}, {TechId::SECM, 0, {}},
        {TechId::PSA, kModelA, {kIddCvYa}},  {TechId::PSA, kModelB, {kIddCvYe}},
        {TechId::PSA, kModelC, {kIddCvYa}},  {TechId::PSA, -1, {kIddCvYa}},
    };
    for (const ModelCase& c : cases) {
        TestDialogs().Reset();
        FrameProbe set;
        set.technique = c.technique;
        set.modelNumber = c.model;
        set.twoChannel = 1;  // the model decides, not the channel count
        for (const int dialog : c.dialogs) {
            TestDialogs().Script(dialog, Confirm());
        }
        EXPECT_EQ(Edit(set), 1);
        EXPECT_EQ(OpenedDialogs(), c.dialogs) << c.technique << " " << c.model;
        EXPECT_EQ(set.sensitivity, 1e-4f);  // the tail runs with or without a dialog
        EXPECT_EQ(set.normalised, 1);
    }
}

TEST(SecondGroupFrame, CancelInACaseChosenByTheModelReturnsZeroWithNothingDerived)
{
    // The 7.0 is a marker: had the conversion run, index 1 would have replaced it with 1e-4. The
    // text typed into control 134 belongs to initE and must be dropped with the dialog.
    FrameProbe set;
    set.technique = TechId::SECM;
    set.modelNumber = kModelB;
    set.sensitivity = 7.0f;
    TestDialogs().Script(kIddCvYe, plat::HeadlessDialogScript().SetText(134, "0.5").PressCancel());
    EXPECT_EQ(Edit(set), 0);
    EXPECT_EQ(set.initE, 0.0f);
    EXPECT_EQ(set.sensitivity, 7.0f);
    EXPECT_EQ(set.normalised, 0);
}

// ---- Ids without a case.

TEST(SecondGroupFrame, AnIdWithoutACaseIsReportedByTheSetsThatReportItThenConvertedAndNormalised)
{
    // The host is created before the frame that is built on it, and so outlives it. With the frame
    // in place the box is expected to have the host's window as its owner.
    apptest::FakeFrameHost host;
    CMainFrame frame(host);
    FrameProbe set;
    set.technique = 30;
    // Index 2 differs from the probe's default, so the 1e-5 expected below can come only from
    // converting this set's own index.
    set.sensIndex = 2;
    // The answer has to be queued beforehand because the box is raised and answered inside Edit.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(Edit(set, second::UnknownTechnique::Report), 1);
    // An ASSERT is used because the next line indexes the list, which must not be empty.
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    const plat::MessageRequest& box = TestUi().Messages()[0];
    EXPECT_EQ(box.caption, "izlab");
    EXPECT_EQ(box.text, "Invalid technique ID = 30.\n\nPlease report this error to support@izlab.example.");
    EXPECT_EQ(box.buttons, plat::MessageButtons::Ok);
    EXPECT_EQ(box.owner, &host.window);
    EXPECT_TRUE(TestUi().Beeps().empty());
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_EQ(set.sensitivity, 1e-5f);
    EXPECT_EQ(set.normalised, 1);
}

TEST(SecondGroupFrame, WithoutReportingAnIdWithoutACaseGoesOnSilentlyAndAnIdWithACaseIsNeverReported)
{
    // Ids on both sides of the valid range and the smallest int are included, so a lookup that
    // used the id as an index without checking it would be caught.
    for (const second::TechniqueId technique : {-2, 30, 36, 43, 45, 99, std::numeric_limits<int>::min()}) {
        FrameProbe set;
        set.technique = technique;
        EXPECT_EQ(Edit(set), 1) << technique;
        EXPECT_EQ(set.sensitivity, 1e-4f);
        EXPECT_EQ(set.normalised, 1);
    }
    for (const second::TechniqueId technique : {-1, 44, std::numeric_limits<int>::max()}) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        FrameProbe set;
        set.technique = technique;
        EXPECT_EQ(Edit(set, second::UnknownTechnique::Report), 1);
        // The messages of the three rounds pile up in one list, so the newest one is read from its
        // end.
        EXPECT_EQ(TestUi().Messages().back().text,
                  "Invalid technique ID = " + std::to_string(technique) +
                      ".\n\nPlease report this error to support@izlab.example.");
    }
    // The probe's default technique has a case, so its dialog opens even with Report set, and the
    // count stays at the three boxes raised by the loop.
    FrameProbe set;
    TestDialogs().Script(kIddCvYa, Confirm());
    EXPECT_EQ(Edit(set, second::UnknownTechnique::Report), 1);
    EXPECT_EQ(TestUi().Messages().size(), 3u);
}

// ---- The caller's side: it copies the fields back whatever the result.

struct CallerRecord {
    // LSV is the route that carries ClearElectrodeTwo, and e2On starts at 1, so the correction
    // leaves a visible change from 1 to 0.
    std::int32_t technique = TechId::LSV;
    std::int32_t e2On = 1;
    float initE = 0.1234f;
};

int EditAsCaller(CallerRecord& record, const plat::HeadlessDialogScript& script)
{
    FrameProbe set;
    set.technique = record.technique;
    set.e2On = record.e2On;
    set.initE = record.initE;
    TestDialogs().Script(kIddCvYa, script);
    // The result is held until the fields have been copied back. Returning early on 0 would hide a
    // correction made before a cancelled dialog.
    const int result = Edit(set);
    record.e2On = set.e2On;
    record.initE = set.initE;
    return result;
}

TEST(SecondGroupFrame, ACorrectionBeforeTheDialogReachesTheCallersRecordAfterCancelToo)
{
    // Cancel yields 0 and keeps initE at 0.1234, yet e2On is already 0 because the correction ran
    // on the set before the dialog opened.
    CallerRecord cancelled;
    EXPECT_EQ(EditAsCaller(cancelled, plat::HeadlessDialogScript().PressCancel()), 0);
    EXPECT_EQ(cancelled.e2On, 0);
    EXPECT_EQ(cancelled.initE, 0.1234f);  // the dialog's values are dropped
    CallerRecord confirmed;
    EXPECT_EQ(EditAsCaller(confirmed, plat::HeadlessDialogScript().Run([](plat::Dialog& dialog) {
        // The value is written straight into the dialog's member, bypassing the control. The cast
        // holds because the LSV route opens a CCvYa.
        static_cast<CCvYa&>(dialog).m_initE = 0.5f;
        dialog.EndDialog(1);
    })),
              1);
    EXPECT_EQ(confirmed.e2On, 0);
    EXPECT_EQ(confirmed.initE, 0.5f);
}

// ---- The scale count.

TEST(SecondGroupFrame, TheScaleCountGoesInLessOneAndComesBackPlusOne)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // This is the ScalesDuringRun entry of the row. It is passed back into its own in and out
    // functions, which take the entry as their third argument.
    const auto& scales = kOneChannelRow[2];
    // Subtracting one from the smallest int would overflow, so that count must go in unchanged.
    // The largest int has room below it and becomes kMax - 1.
    for (const auto& [count, shown] : {std::pair{3, 2}, std::pair{1, 0}, std::pair{0, -1}, std::pair{kMin, kMin},
                                       std::pair{kMax, kMax - 1}}) {
        FrameProbe set;
        set.scalesDuringRun = count;
        CCvYa dialog;
        scales.in(set, dialog, scales);
        EXPECT_EQ(dialog.m_sweepSegments, shown) << count;
    }
    // On the way back the upper end is the one that must hold: kMax stays kMax, while kMin becomes
    // kMin + 1. The round trip is therefore not exact for kMin.
    for (const auto& [index, count] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{-1, 0}, std::pair{kMax, kMax},
                                       std::pair{kMin, kMin + 1}}) {
        FrameProbe set;
        CCvYa dialog;
        dialog.m_sweepSegments = index;
        scales.out(set, dialog, scales);
        EXPECT_EQ(set.scalesDuringRun, count) << index;
    }
    // Through a dialog: shown as 2, the user's 1 comes back as 2.
    FrameProbe set;
    TestDialogs().Script(kIddCvYa, plat::HeadlessDialogScript().ExpectText(128, "2").Run([](plat::Dialog& dialog) {
        static_cast<CCvYa&>(dialog).m_sweepSegments = 1;
        dialog.EndDialog(1);
    }));
    EXPECT_EQ(Edit(set), 1);
    EXPECT_EQ(set.scalesDuringRun, 2);
}

// ---- Sensitivity scales.

// The steps and thresholds written out: 1-2-5 steps from 0.1 down to 1e-12 with the threshold
// below each, decades from 0.1 down to 1e-12 with the upward (1.001) thresholds, decades from 1e-3
// down with the nearest (5.001) thresholds, and the charge ranges of chronocoulometry.
const std::vector<float> kOneTwoFive = {
    0.1f,  0.05f, 0.02f, 0.01f, 0.005f, 0.002f, 0.001f, 5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,
    1e-5f, 5e-6f, 2e-6f, 1e-6f, 5e-7f,  2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,
    1e-9f, 5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f, 1e-12f,
};
// Entry i is the threshold of step i, and a value must lie above it to take that step. For
// example, 0.07 is above 0.05001 and takes step 0, which is 0.1; 0.05 is not, but it is above
// 0.02001 and takes step 1, which is 0.05.
const std::vector<double> kOneTwoFiveBounds = {
    0.05001,  0.02001,  0.01001,  0.005001, 0.002001, 0.001001, 5.001e-4, 2.001e-4, 1.001e-4,
    5.001e-5, 2.001e-5, 1.001e-5, 5.001e-6, 2.001e-6, 1.001e-6, 5.001e-7, 2.001e-7, 1.001e-7,
    5.001e-8, 2.001e-8, 1.001e-8, 5.001e-9, 2.001e-9, 1.001e-9, 5.001e-10, 2.001e-10, 1.001e-10,
    5.001e-11, 2.001e-11, 1.001e-11, 5.001e-12, 2.001e-12, 1.001e-12, 5.001e-13,
};
const std::vector<float> kDecades = {0.1f, 0.01f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};
// These thresholds lie just above the next lower decade, so a value between two decades goes up:
// 0.03 is above 0.01001 and becomes 0.1.
const std::vector<double> kUpwardBounds = {0.01001,  0.001001, 1.001e-4,  1.001e-5,  1.001e-6,  1.001e-7,
                                           1.001e-8, 1.001e-9, 1.001e-10, 1.001e-11, 1.001e-12, 1.001e-13};
const std::vector<float> kMilliDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};
const std::vector<double> kMilliUpwardBounds = {1.001e-4, 1.001e-5,  1.001e-6,  1.001e-7,  1.001e-8,
                                                1.001e-9, 1.001e-10, 1.001e-11, 1.001e-12, 1.001e-13};
// With thresholds near the middle of the decade, 3e-4 is not above 5.001e-4 and falls to 1e-4,
// while 6e-4 goes up to 1e-3. The upward list sends both to 1e-3.
const std::vector<double> kNearestBounds = {5.001e-4, 5.001e-5,  5.001e-6,  5.001e-7,  5.001e-8,
                                            5.001e-9, 5.001e-10, 5.001e-11, 5.001e-12, 5.001e-13};
// Charges are appended behind the currents in the value tables only. They have no thresholds, so
// the ladder never leads to them.
const std::vector<float> kOneTwoFiveCharges = {1e-6f, 5e-7f, 2e-7f, 1e-7f, 5e-8f, 2e-8f, 1e-8f, 5e-9f, 2e-9f, 1e-9f};
const std::vector<float> kDecadeCharges = {1e-6f, 1e-7f, 1e-8f, 1e-9f};

// Copies count elements starting at from; the two together must not pass the end.
// Part(kOneTwoFive, 6, 23) takes elements 6 to 28, that is 1e-3 down to 5e-11.
template <class T>
std::vector<T> Part(const std::vector<T>& all, std::size_t from, std::size_t count)
{
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// The currents are taken by value, so the shared list that was passed in stays as it is.
std::vector<float> Then(std::vector<float> currents, const std::vector<float>& charges)
{
    currents.insert(currents.end(), charges.begin(), charges.end());
    return currents;
}

// A class's channel: the index -> value table, the ladder's steps and their thresholds.
struct ScaleCase {
    // steps and bounds run in parallel and must be equally long. values may be longer, and the
    // surplus is the charge ranges.
    const char* name;
    second::ChannelScale scale;
    std::vector<float> values;
    std::vector<float> steps;
    std::vector<double> bounds;
};

// The entries copy the lists above while this vector is being initialised. Objects of one source
// file are initialised in the order of their definitions, so those lists have to stay ahead of it.
const std::vector<ScaleCase> kScales = {
    {"KoA 1", second::kKoAScale1, kOneTwoFive, kOneTwoFive, kOneTwoFiveBounds},
    {"KoA 2", second::kKoAScale2, Part(kOneTwoFive, 0, 28), Part(kOneTwoFive, 0, 28), Part(kOneTwoFiveBounds, 0, 28)},
    {"KoB 1", second::kKoBScale1, Then(kOneTwoFive, kOneTwoFiveCharges), kOneTwoFive, kOneTwoFiveBounds},
    {"KoB 2", second::kKoBScale2, kOneTwoFive, kOneTwoFive, kOneTwoFiveBounds},
    {"KoC 1", second::kKoCScale1, Then(kDecades, kDecadeCharges), kDecades, kUpwardBounds},
    {"KoC 2", second::kKoCScale2, kDecades, kDecades, kUpwardBounds},
    {"Ku", second::kKuScale, Part(kOneTwoFive, 6, 23), Part(kOneTwoFive, 6, 23), Part(kOneTwoFiveBounds, 6, 23)},
    {"KuC 1", second::kKuCScale1, Then(kMilliDecades, kDecadeCharges), kMilliDecades, kMilliUpwardBounds},
    {"KuC 2", second::kKuCScale2, kMilliDecades, kMilliDecades, kMilliUpwardBounds},
    {"KuD 1", second::kKuDScale1, Then(kMilliDecades, kDecadeCharges), kMilliDecades, kMilliUpwardBounds},
    {"KuD 2", second::kKuDScale2, kMilliDecades, kMilliDecades, kMilliUpwardBounds},
    {"Za", second::kZaScale, kMilliDecades, kMilliDecades, kNearestBounds},
    {"ZaB 1", second::kZaBScale1, Then(kMilliDecades, kDecadeCharges), kMilliDecades, kNearestBounds},
    {"ZaB 2", second::kZaBScale2, kMilliDecades, kMilliDecades, kNearestBounds},
    {"ZaC 1", second::kZaCScale1, Then(kDecades, kDecadeCharges), kDecades, kUpwardBounds},
    {"ZaC 2", second::kZaCScale2, kDecades, kDecades, kUpwardBounds},
    {"ZaD 1", second::kZaDScale1, Then(kDecades, kDecadeCharges), kDecades, kUpwardBounds},
    {"ZaD 2", second::kZaDScale2, kDecades, kDecades, kUpwardBounds},
    // The first group's sets that take these tables.
    {"KeA, KiC", second::kDecadesWithChargesScale, Then(kDecades, kDecadeCharges), kDecades, kUpwardBounds},
    {"KiB", second::kOneTwoFiveWithChargesScale, Then(kOneTwoFive, kOneTwoFiveCharges), kOneTwoFive,
     kOneTwoFiveBounds},
    {"Ka, KaA, Ki, KiA", {second::kOneTwoFiveValues, second::kOneTwoFiveLadder}, kOneTwoFive, kOneTwoFive,
     kOneTwoFiveBounds},
};

TEST(SecondGroupScales, EveryIndexValueStepAndThresholdIsTheWrittenDecimal)
{
    for (const ScaleCase& c : kScales) {
        EXPECT_EQ(std::vector<float>(c.scale.values.begin(), c.scale.values.end()), c.values) << c.name;
        // The charge ranges, where there are any, follow the current steps.
        const bool charges = c.values.size() > c.steps.size();
        // The first charge sits right after the last current step: ten steps put it at index 10. A
        // table without charges is expected to hold -1.
        EXPECT_EQ(c.scale.chargeFrom, charges ? static_cast<std::int32_t>(c.steps.size()) : -1) << c.name;
        // The loop below indexes both lists together, so a difference in length has to end the
        // test here.
        ASSERT_EQ(c.scale.ladder.size(), c.steps.size()) << c.name;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // Both comparisons are exact. The step is a float and the threshold a double, so a
            // boundary stored with float precision would fail.
            EXPECT_EQ(c.scale.ladder[i].value, c.steps[i]) << c.name << " step " << i;
            EXPECT_EQ(c.scale.ladder[i].boundary, c.bounds[i]) << c.name << " step " << i;
        }
    }
}

TEST(SecondGroupScales, EveryRungMapsBackToItsOwnIndexAndJustAboveItsBoundaryTakesIt)
{
    for (const ScaleCase& c : kScales) {
        for (std::size_t i = 0; i < c.scale.ladder.size(); ++i) {
            const series::Rung& rung = c.scale.ladder[i];
            float value = rung.value;
            // No rung has the index -7, so it stays recognisable if the mapper writes nothing.
            std::int32_t index = -7;
            second::SensitivityToIndex(c.scale, TechId::CV, value, index);
            EXPECT_EQ(index, static_cast<std::int32_t>(i)) << c.name;
            EXPECT_EQ(value, rung.value) << c.name;
            // At the boundary the rung below (or nothing) wins; just above it, this rung.
            float at = static_cast<float>(rung.boundary);
            // Converting the boundary to float can round it up, past the double it came from.
            // Stepping one float towards zero gives a value that is not above the boundary.
            if (static_cast<double>(at) > rung.boundary) {
                at = std::nextafter(at, 0.0f);
            }
            std::int32_t atIndex = -7;
            second::SensitivityToIndex(c.scale, TechId::CV, at, atIndex);
            // Not being above its threshold, the value goes to the next rung, or after the last
            // rung leaves the index at -7. Either way the result must differ from i.
            EXPECT_NE(atIndex, static_cast<std::int32_t>(i)) << c.name << " " << i;
            // The next float upwards is above the boundary whichever way the conversion rounded,
            // so this rung must take it.
            float above = std::nextafter(static_cast<float>(rung.boundary), 1.0f);
            std::int32_t aboveIndex = -7;
            second::SensitivityToIndex(c.scale, TechId::CV, above, aboveIndex);
            EXPECT_EQ(aboveIndex, static_cast<std::int32_t>(i)) << c.name << " " << i;
        }
    }
}

TEST(SecondGroupScales, TheMappersOfTheExamples)
{
    struct MapCase {
        // value and index are what the mapper is given; toValue and toIndex are what it must
        // leave. Rows where the two pairs agree check that nothing was written, as with zero or a
        // negative value.
        const char* name;
        const second::ChannelScale& scale;
        second::TechniqueId technique;
        float value;
        std::int32_t index;
        float toValue;
        std::int32_t toIndex;
    };
    // For kKuScale, 3e-4 is below 5.001e-4 but above 2.001e-4, which gives 5e-4 at index 1.
    // 2.0001e-4 is just short of 2.001e-4 and so goes to 2e-4 at index 2. 2e-11 lies below the
    // last threshold, 2.001e-11, and changes nothing.
    const MapCase cases[] = {
        {"Ku 3e-4", second::kKuScale, TechId::CV, 3e-4f, 9, 5e-4f, 1},
        {"Ku 2.0001e-4", second::kKuScale, TechId::CV, 2.0001e-4f, 9, 2e-4f, 2},
        {"Ku above the top", second::kKuScale, TechId::CV, 1e30f, 9, 1e-3f, 0},
        {"Ku +inf", second::kKuScale, TechId::CV, kInf, 9, 1e-3f, 0},
        {"Ku below the last", second::kKuScale, TechId::CV, 2e-11f, 9, 2e-11f, 9},
        {"Ku 0", second::kKuScale, TechId::CV, 0.0f, 9, 0.0f, 9},
        {"Ku negative", second::kKuScale, TechId::CV, -1e-6f, 9, -1e-6f, 9},
        {"KuC 3e-4", second::kKuCScale1, TechId::CV, 3e-4f, 5, 1e-3f, 0},
        {"Za 3e-4", second::kZaScale, TechId::CV, 3e-4f, 5, 1e-4f, 1},
        {"Za 6e-4", second::kZaScale, TechId::CV, 6e-4f, 5, 1e-3f, 0},
        {"KoB 0.07", second::kKoBScale1, TechId::CV, 0.07f, 5, 0.1f, 0},
        {"KoB 5e-13", second::kKoBScale1, TechId::CV, 5e-13f, 5, 5e-13f, 5},
        // The charge short cut: chronocoulometry with a charge index keeps the index.
        {"KuC CC 11", second::kKuCScale1, TechId::CC, 0.5f, 11, 1e-7f, 11},
        {"KuC CA 11", second::kKuCScale1, TechId::CA, 1e-7f, 11, 1e-7f, 4},
        {"KuC CC 9", second::kKuCScale1, TechId::CC, 1e-7f, 9, 1e-7f, 4},
        {"KuC CC 14", second::kKuCScale1, TechId::CC, 1e-7f, 14, 1e-7f, 4},
        {"KoB CC 43", second::kKoBScale1, TechId::CC, kNaN, 43, 1e-9f, 43},
        {"KoC CC 12", second::kKoCScale1, TechId::CC, 1.0f, 12, 1e-6f, 12},
        {"ZaB CC 13", second::kZaBScale1, TechId::CC, 1.0f, 13, 1e-9f, 13},
        {"KuC 2 CC 11", second::kKuCScale2, TechId::CC, 1e-7f, 11, 1e-7f, 4},
    };
    // In the charge rows kKuCScale1 has ten currents and four charges, so indexes 10 to 13 are
    // charges. Under CC, index 11 stays and the value becomes 1e-7, whatever it was. Indexes 9 and
    // 14 lie outside that span, so the value goes through the ladder and 1e-7 gives index 4. The
    // same happens under CA and on the second channel, which has no charges.
    for (const MapCase& c : cases) {
        float value = c.value;
        std::int32_t index = c.index;
        second::SensitivityToIndex(c.scale, c.technique, value, index);
        EXPECT_EQ(index, c.toIndex) << c.name;
        EXPECT_EQ(value, c.toValue) << c.name;
    }
    // NaN is checked apart from the table because it is not equal to itself, so EXPECT_EQ on the
    // value could not pass.
    float value = kNaN;
    std::int32_t index = 3;
    second::SensitivityToIndex(second::kKuScale, TechId::CV, value, index);
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(index, 3);
}

TEST(SecondGroupScales, IndexToValueOnACharge)
{
    struct ChargeProbe {
        std::int32_t sensIndex = 0;
        float sensitivity = 0.0f;
    };
    constexpr auto channel = second::Channel<&ChargeProbe::sensIndex, &ChargeProbe::sensitivity>(second::kKuCScale1);
    // Index 11 reaches the second charge and 9 the last current. Indexes 14 and -1 lie outside the
    // fourteen values and must leave the 0.25 alone. No technique is passed, so in this direction
    // a charge index converts without regard to it.
    for (const auto& [index, value] : {std::pair{11, 1e-7f}, std::pair{9, 1e-12f}, std::pair{14, 0.25f},
                                       std::pair{-1, 0.25f}}) {
        ChargeProbe set;
        set.sensIndex = index;
        set.sensitivity = 0.25f;
        series::IndexToValue(channel.values, channel.index(set), channel.value(set));
        EXPECT_EQ(set.sensitivity, value) << index;
    }
}

// ---- The first normaliser steps.

struct LevelProbe {
    // Stays empty because the tests call the rounding steps themselves and check what each one
    // does.
    void NormalizeParameters() {}

    second::TechniqueId technique = 0;
    second::ModelCode modelNumber = 0;
    second::ComboIndex sensIndex = 0;
    second::ComboIndex sens2Index = 0;
    second::AmperesPerVolt sensitivity = 0.0f;
    second::AmperesPerVolt sensitivity2 = 0.0f;
    second::Volts initE = 0.0f;
    second::Volts finalE = 0.0f;
    second::Volts highE = 0.0f;
    second::Volts lowE = 0.0f;
    second::Seconds quietTime = 0.0f;
    second::Polarity initPolarity = 0.0f;
    std::array<second::VoltsOrAmperes, 6> levelE{};
};

TEST(SecondGroupFrame, FirstStepsRoundThePotentialsToMillivoltsAndTheQuietTimeToTenths)
{
    // Values on the grids as the arithmetic stores them: the step count times the widened step.
    constexpr int kMax = std::numeric_limits<int>::max();
    struct StepCase {
        float in;
        int millivolts;
        int tenths;
    };
    // 0.1234 is 123.4 millivolts and goes to 123; -0.1236 goes to -124. Half a millivolt moves
    // away from zero on either side, but -0.05, half a tenth below zero, gives 0 on the quiet-time
    // grid. NaN becomes 0, and values too large for an int stop at its limits.
    const StepCase cases[] = {
        {0.1234f, 123, 1},  {-0.1236f, -124, -1}, {0.0005f, 1, 0},     {-0.0005f, -1, 0},
        {2.05f, 2050, 20},  {2.095f, 2095, 21},   {-0.05f, -50, 0},    {kNaN, 0, 0},
        {1e30f, kMax, kMax}, {-kInf, -kMax - 1, -kMax - 1},
    };
    for (const StepCase& c : cases) {
        LevelProbe set;
        set.initE = set.highE = set.lowE = set.finalE = c.in;
        set.levelE.fill(0.1234f);
        set.quietTime = c.in;
        second::RoundPotentials(set);
        second::QuietTimeGrid(set);
        // The expected value is built from the step count in the same arithmetic, so it can be
        // compared exactly. The plain decimal 0.123f may be a float step away.
        const float potential = seriestest::OnGrid(c.millivolts, 0.001f);
        for (const float value : {set.initE, set.highE, set.lowE, set.finalE}) {
            EXPECT_EQ(value, potential) << c.in;
        }
        EXPECT_EQ(set.levelE[5], 0.1234f) << "the levels wait for their own step";
        EXPECT_EQ(set.quietTime, seriestest::OnGrid(c.tenths, 0.1f)) << c.in;
        // This step includes the levels, which the earlier one left at 0.1234; now all six must be
        // on the millivolt grid.
        second::RoundPotentialsAndLevels(set);
        for (const float level : set.levelE) {
            EXPECT_EQ(level, seriestest::OnGrid(123, 0.001f));
        }
    }
    // What the arithmetic stores lies within a float step of the decimals.
    EXPECT_FLOAT_EQ(seriestest::OnGrid(123, 0.001f), 0.123f);
    EXPECT_FLOAT_EQ(seriestest::OnGrid(-124, 0.001f), -0.124f);
    EXPECT_EQ(seriestest::OnGrid(20, 0.1f), 2.0f);
}

TEST(SecondGroupFrame, TheFirstStepsAsNormaliserStepsAndImpedanceKeepingItsPotentials)
{
    // Run as a list, the steps see the technique. IMP keeps 0.1234 while the unknown id -5 is
    // rounded like CV, and the quiet time goes from 2.05 to 2.0 in all three rounds.
    constexpr series::NormaliserStep<LevelProbe> steps[] = {second::kRoundPotentialsButImpedance<LevelProbe>,
                                                            second::kQuietTimeGrid<LevelProbe>};
    for (const auto& [technique, initE] : {std::pair{TechId::IMP, 0.1234f}, std::pair{TechId::CV, 0.123f},
                                           std::pair{-5, 0.123f}}) {
        LevelProbe set;
        set.technique = technique;
        set.initE = 0.1234f;
        set.quietTime = 2.05f;
        series::Normalise<LevelProbe>(set, steps);
        EXPECT_EQ(set.initE, initE) << technique;
        EXPECT_EQ(set.quietTime, 2.0f) << technique;
    }
    LevelProbe set;
    set.levelE[3] = -0.1236f;
    // Normalise takes a span of steps, so the single constant is wrapped as a span of length one.
    series::Normalise<LevelProbe>(set, std::span(&second::kRoundPotentialsAndLevels<LevelProbe>, 1));
    EXPECT_EQ(set.levelE[3], seriestest::OnGrid(-124, 0.001f));
}

// ---- Limits of measurements on two channels.

struct PulseProbe {
    // Codes are kept in the order they arrive, so both a missing warning and a swapped order show
    // up.
    void ShowParamWarning(int code) { warnings.push_back(code); }

    second::Flag e2On = 0;
    second::Flag e2Scan = 0;
    second::Seconds pulseWidth = 0.05f;
    second::Seconds pulsePeriod = 0.1f;
    second::Hertz frequency = 25.0f;
    std::vector<int> warnings;
};

TEST(SecondGroupFrame, TwoChannelLimitsApplyWithElectrodeTwoOnOrScanning)
{
    struct LimitCase {
        second::Flag e2On;
        second::Flag e2Scan;
        float width;
        float period;
        float frequency;
        float widthAfter;
        float periodAfter;
        float frequencyAfter;
        std::vector<int> warnings;
    };
    // In the second row 0.05 is below the floor: the width becomes 0.1, the period 0.2, and the
    // frequency drops from 25 to 20. In the fifth row the width is accepted, so the period of 0.15
    // stays although it is below 0.2: the period is raised only together with the width. A NaN
    // period fails the comparison and remains NaN.
    const LimitCase cases[] = {
        {0, 0, 0.05f, 0.1f, 25.0f, 0.05f, 0.1f, 25.0f, {}},
        {1, 0, 0.05f, 0.1f, 25.0f, 0.1f, 0.2f, 20.0f, {0, 1}},
        {0, 1, 0.05f, 0.1f, 25.0f, 0.1f, 0.2f, 20.0f, {0, 1}},
        {-3, 0, 0.05f, 0.5f, 20.0f, 0.1f, 0.5f, 20.0f, {0}},   // the period only where it is short
        {1, 1, 0.1f, 0.15f, 20.0001f, 0.1f, 0.15f, 20.0f, {1}},  // 0.1 is not below 0.09999
        {1, 0, 0.09998f, 0.05f, kNaN, 0.1f, 0.2f, kNaN, {0}},    // NaN passes neither test
        {1, 0, -kInf, kNaN, kInf, 0.1f, kNaN, 20.0f, {0, 1}},
    };
    for (const LimitCase& c : cases) {
        PulseProbe set;
        set.e2On = c.e2On;
        set.e2Scan = c.e2Scan;
        set.pulseWidth = c.width;
        set.pulsePeriod = c.period;
        set.frequency = c.frequency;
        // The second template argument is the warning code the step reports. Width runs before
        // frequency, which gives the order 0, 1 in the expected lists.
        second::TwoChannelPulseWidthFloor<PulseProbe, 0>(set);
        second::TwoChannelFrequencyCap<PulseProbe, 1>(set);
        EXPECT_EQ(set.pulseWidth, c.widthAfter) << c.width;
        // NaN is not equal to itself, so a pair of NaNs has to be accepted separately.
        EXPECT_TRUE(set.pulsePeriod == c.periodAfter || (std::isnan(set.pulsePeriod) && std::isnan(c.periodAfter)));
        EXPECT_TRUE(set.frequency == c.frequencyAfter || (std::isnan(set.frequency) && std::isnan(c.frequencyAfter)));
        EXPECT_EQ(set.warnings, c.warnings) << c.width << " " << c.frequency;
    }
}

// ---- Boxes.

TEST(SecondGroupBoxes, InformIsQuietAndIconlessTheNoticeCarriesTheProgramsTitle)
{
    apptest::FakeFrameHost host;
    CMainFrame frame(host);
    // Two boxes follow, so two answers are queued before the first of them is shown.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    second::ShowInform("Sample interval is adjusted due to long data length.");
    second::ShowNotice("Sample interval is adjusted to 11 sec.");
    // Both entries are read by index below, in the order the boxes were shown, so the count is
    // asserted first.
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    const plat::MessageRequest& inform = TestUi().Messages()[0];
    EXPECT_EQ(inform.caption, "Inform");
    EXPECT_EQ(inform.text, "Sample interval is adjusted due to long data length.");
    EXPECT_EQ(inform.icon, plat::MessageIcon::None);
    EXPECT_EQ(inform.buttons, plat::MessageButtons::Ok);
    EXPECT_EQ(inform.owner, &host.window);
    const plat::MessageRequest& notice = TestUi().Messages()[1];
    EXPECT_EQ(notice.caption, "izlab");
    EXPECT_EQ(notice.text, "Sample interval is adjusted to 11 sec.");
    EXPECT_EQ(notice.buttons, plat::MessageButtons::Ok);
    EXPECT_EQ(notice.owner, &host.window);
    // Neither box may beep, so the list has to be empty after both calls.
    EXPECT_TRUE(TestUi().Beeps().empty());
}

}  // namespace
