// Control > Filter Setting and the filter dialogs of other series on the headless backend.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/ControlDialogTemplates.h"
#include "setup/FilterDialogs.h"
#include "setup/FilterZe.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

using plat::HeadlessDialogScript;

// The boxes show the filter in effect and the combos take the choice. Box 315 goes with combo 318
// and box 316 with combo 319, a pairing that the dialogs of other series below keep wherever they
// use these ids.
constexpr int kBox1 = 315;
constexpr int kBox2 = 316;
constexpr int kCombo1 = 318;
constexpr int kCombo2 = 319;

// Gives an empty string for an index outside list A, so an expectation built from such an index
// means an empty box and not a read past the list.
std::string ListAItem(int index)
{
    const auto items = FilterListItems(FilterList::A);
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : std::string();
}

// Each test starts from this CV state and changes single parameters. Members are destroyed in
// reverse order, so the document goes before the temporary folder it was set up on.
class FilterSetting : public testing::Test {
protected:
    FilterSetting()
    {
        // Comes before the document is built, so that its constructor already runs with the
        // temporary folder as the program folder.
        apptest::UseProgramFolder(folder);
        doc = std::make_unique<CIzDoc>();
        doc->m_params.technique = 0;
        doc->m_params.scanRate = 0.1f;
        doc->m_params.sensIndex = 4;  // 1e-6 A/V
        doc->m_params.sens2Index = 4;
    }

    // The command runs the dialog modally, so the script has to be queued first and then plays
    // inside OnControlFilterSetting. The message calls front() only when the check fails, which is
    // when there is an entry to show.
    void Open(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddFilterZo, std::move(script));
        doc->OnControlFilterSetting();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
};

TEST_F(FilterSetting, ShowsTheEffectiveFiltersAndStoresWhatTheModelAllows)
{
    struct Case {
        const char* name;
        int sensIndex;
        int pick;  // item chosen in both combos, -1 none
        const char* shown;
        int stored;
    };
    // Row 1: the automatic index is 5, list A's "32 Hz", but 0 is stored so that the filter stays
    // automatic. Row 2: item 8 is limited to index 3, "3200 Hz", and 3 is stored. Row 3:
    // sensitivity index 8 leaves no filter for item 2, so index 1, "None", is shown and stored.
    const Case cases[] = {
        {"CV at 0.1 V/s on 1e-6 A/V, both automatic", 4, -1, "32 Hz", 0},
        {"0.032 Hz on sensitivity index 0", 0, 8, "3200 Hz", 3},
        {"32K Hz on sensitivity index 8", 8, 2, "None", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one document, so each has to start from automatic again. The two 7s stand
        // in the entries this dialog does not edit and must come back unchanged.
        doc->m_params.filterSetting = {0, 0, 7, 7};
        doc->m_params.sensIndex = c.sensIndex;
        doc->m_params.sens2Index = c.sensIndex;
        HeadlessDialogScript script;
        script.ExpectCaption("Filter Setting").ExpectItems(kCombo1, {"Automatic", "None", "32K Hz", "3200 Hz", "320 Hz",
                                                                     "32 Hz", "3.2 Hz", "0.32 Hz", "0.032 Hz"});
        if (c.pick >= 0) {
            // The combo keeps the item the user picked; the limit shows in the box and in the
            // stored value.
            script.Choose(kCombo1, c.pick).Choose(kCombo2, c.pick).ExpectSelection(kCombo1, c.pick);
        }
        Open(script.ExpectText(kBox1, c.shown).ExpectText(kBox2, c.shown).PressOk());
        EXPECT_EQ(doc->m_params.filterSetting, (std::array<std::int32_t, 4>{c.stored, c.stored, 7, 7}));
    }
}

TEST_F(FilterSetting, TechniqueWithTwoPulseWidthsGivesTheModelTheSmaller)
{
    doc->m_params.technique = 22;
    doc->m_params.pulseWidth = 0.05f;
    doc->m_params.pulseWidth2 = 0.02f;
    // This step runs while the dialog is open, after the document has handed over its parameters,
    // so it sees the model as the boxes use it.
    Open(HeadlessDialogScript().RunAs<CFilterZo>([](CFilterZo& dialog) {
        EXPECT_FLOAT_EQ(dialog.Model().m_pulseWidth, 0.02f);
        EXPECT_EQ(dialog.Model().m_autoSens, 0);
    }).PressOk());
}

TEST_F(FilterSetting, CancelAfterChangingBothCombosStoresNothing)
{
    // Both picks differ from the stored pair, 3 against 0 and 0 against 5, so a write from either
    // combo would show.
    doc->m_params.filterSetting = {0, 5, 0, 0};
    Open(HeadlessDialogScript().Choose(kCombo1, 3).Choose(kCombo2, 0).PressCancel());
    EXPECT_EQ(doc->m_params.filterSetting, (std::array<std::int32_t, 4>{0, 5, 0, 0}));
}

TEST_F(FilterSetting, DoesNothingWhileARunGoesOrTheCircuitEditorHoldsTheView)
{
    doc->m_running = 1;
    doc->OnControlFilterSetting();
    // Cleared so that the command lock alone has to stop the second call.
    doc->m_running = 0;
    g_commandsLocked = 1;
    doc->OnControlFilterSetting();
    // An empty run list shows that both calls returned before opening a dialog.
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

// Every technique, sensitivity and stored selection: the boxes show list A's item of the model's
// index; every item picked stores 0 for Automatic and the index the model allows otherwise.
TEST_F(FilterSetting, SweepOverTechniquesSensitivitiesAndSelections)
{
    for (int technique = 0; technique <= 44; ++technique) {
        for (int sens = 0; sens <= 8; ++sens) {
            // Combo items run from 0 to 8; -1 and 9 add one stored value beyond each end.
            for (int stored = -1; stored <= 9; ++stored) {
                CFilterZo dialog;
                dialog.m_technique = technique;
                dialog.m_sensIndex = sens;
                dialog.m_sens2Index = sens;
                dialog.m_selection = {stored, stored};
                // A separate model gets the same inputs and supplies the expected values, so this
                // tests the dialog's use of the rules and not the rules themselves. Inputs that
                // are not set here must have equal defaults in both objects.
                CFilterSettings model;
                model.m_technique = technique;
                model.m_sensIndex = sens;
                model.m_sens2Index = sens;
                model.m_levelT = dialog.m_levelT;
                model.m_sampleInterval = dialog.m_sampleInterval;
                model.m_sampleIntervalUsed = dialog.m_sampleIntervalUsed;
                // Only 0 means automatic; other values, -1 and 9 included, go through the clamp.
                // Each call overwrites the shared model's manual choices, so callers keep the
                // returned index and not the model's state.
                const auto expected = [&model](int selection, bool second) {
                    model.m_manualFilter1 = selection;
                    model.m_manualFilter2 = selection;
                    if (selection == 0) {
                        return second ? model.AutoFilterIndex2() : model.AutoFilterIndex1();
                    }
                    return second ? model.ClampFilterIndex2() : model.ClampFilterIndex1();
                };
                HeadlessDialogScript script;
                // A stored value outside 0 to 8 selects nothing in the combo, yet the boxes still
                // show what the model makes of it.
                script.ExpectSelection(kCombo1, stored >= 0 && stored <= 8 ? stored : -1)
                    .ExpectText(kBox1, ListAItem(expected(stored, false)))
                    .ExpectText(kBox2, ListAItem(expected(stored, true)));
                for (int item = 0; item <= 8; ++item) {
                    const int allowed1 = expected(item, false);
                    const int allowed2 = expected(item, true);
                    script.Choose(kCombo1, item).Choose(kCombo2, item);
                    script.ExpectText(kBox1, ListAItem(allowed1)).ExpectText(kBox2, ListAItem(allowed2));
                    // Captured by value because the step runs later, inside DoModal, when this
                    // iteration's variables are gone.
                    script.RunAs<CFilterZo>([item, allowed1, allowed2](CFilterZo& open) {
                        // For item 0 the box shows the automatic filter while the selection stays
                        // 0. Otherwise the selection already holds the limited index before OK: in
                        // CV on sensitivity index 0, item 8 becomes 3.
                        EXPECT_EQ(open.m_selection[0], item == 0 ? 0 : allowed1);
                        EXPECT_EQ(open.m_selection[1], item == 0 ? 0 : allowed2);
                    });
                }
                TestDialogs().Script(kIddFilterZo, script.PressOk());
                // ASSERT ends the sweep at the first bad combination, which could otherwise repeat
                // through 45 x 9 x 11 = 4455 dialogs.
                ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
                ASSERT_TRUE(TestDialogs().Failures().empty())
                    << technique << " " << sens << " " << stored << ": " << TestDialogs().Failures().front();
            }
        }
    }
}

// The dialogs of other series: each filter's list, its box after initialisation and its rule.
TEST(FilterDialogsOfOtherSeries, ShowTheirListsAndRules)
{
    CFilterSettings model;  // the dialogs' inputs: CV at 0.1 V/s, sensitivity index 4
    model.m_sensIndex = 4;
    model.m_sens2Index = 4;
    model.m_levelT = {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f};
    model.m_sampleInterval = 0.001f;
    model.m_sampleIntervalUsed = 0.001f;
    // Index 0, Automatic in list A, counts as out of range here: a box names a filter in effect,
    // and the model's indices start at 1.
    const auto item = [](FilterList list, int index) {
        const auto items = FilterListItems(list);
        return index >= 1 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)]
                                                                     : std::string();
    };
    // Automatic calls run on a temporary copy because they write results such as the filter code
    // into their object; the shared model stays as set up for the values that follow.
    const std::string auto1 = item(FilterList::A, CFilterSettings(model).AutoFilterIndex1());
    const std::string base = item(FilterList::B, model.BaseFilterIndex());
    const std::string potential = item(FilterList::B, model.PotentialFilterIndex());

    struct Check {
        int box;
        int combo;
        std::size_t itemCount;
        std::string shown;
    };
    struct Case {
        int templateId;
        // A factory lets one table hold different dialog classes. The braced vector copies its
        // rows, which a unique_ptr member would not permit.
        std::function<std::unique_ptr<FilterDialog>()> make;
        std::vector<Check> checks;
        std::string lastPicked;  // the last filter's box after item 4 is picked
    };
    const std::string auto2 = item(FilterList::A, CFilterSettings(model).AutoFilterIndex2());
    const std::string auto3 = item(FilterList::A, CFilterSettings(model).AutoFilterIndex3());
    const std::string fourStep = item(FilterList::C, model.FourStepFilterIndex());
    const std::string second = item(FilterList::B, model.SecondSignalFilterIndex());
    // The first box of CFilterZi shows the list D item one past the automatic index: index 5 gives
    // item 6.
    const std::string afterAuto1 = item(FilterList::D, CFilterSettings(model).AutoFilterIndex1() + 1);
    // Each check reads box, combo, item count, expected text. The final string shows which list
    // the last filter uses: item 4 is "320 Hz" in list A, "1500 Hz" in list B and "1.5 Hz" in list
    // C.
    const std::vector<Case> cases = {
        {kIddFilterKaA, [] { return std::make_unique<CFilterKaA>(); }, {{315, 318, 9, auto1}, {316, 319, 9, base}}, "1500 Hz"},
        {kIddFilterZi, [] { return std::make_unique<CFilterZi>(); }, {{1217, 1216, 8, afterAuto1}, {316, 319, 9, base}}, "1500 Hz"},
        {kIddFilterKi, [] { return std::make_unique<CFilterKi>(); },
         {{314, 317, 9, potential}, {315, 318, 9, auto1}, {316, 319, 9, base}}, "1500 Hz"},
        {kIddFilterKo, [] { return std::make_unique<CFilterKo>(); },
         {{314, 317, 9, potential}, {315, 318, 9, auto1}, {316, 319, 9, auto2}}, "320 Hz"},
        {kIddFilterKoB, [] { return std::make_unique<CFilterKoB>(); },
         {{314, 317, 9, potential}, {315, 318, 9, auto1}, {316, 319, 9, base}, {320, 321, 9, auto3},
          {322, 323, 9, second}}, "1500 Hz"},
        {kIddFilterZa, [] { return std::make_unique<CFilterZa>(); }, {{315, 318, 5, fourStep}, {316, 319, 5, fourStep}}, "1.5 Hz"},
        {kIddFilterZaB, [] { return std::make_unique<CFilterZaB>(); }, {{315, 318, 9, base}, {316, 319, 9, base}}, "1500 Hz"},
        {kIddFilterZaC, [] { return std::make_unique<CFilterZaC>(); },
         {{314, 317, 9, auto1}, {315, 318, 9, base}, {316, 319, 9, auto3}, {320, 321, 9, base}}, "1500 Hz"},
        {kIddFltZeA, [] { return std::make_unique<CFltZeA>(); }, {{314, 317, 9, item(FilterList::A, model.BaseFilterIndex())}}, "320 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        std::unique_ptr<FilterDialog> dialog = c.make();
        // Set before DoModal, because the boxes are checked as initialisation leaves them.
        dialog->m_sensIndex = 4;
        dialog->m_sens2Index = 4;
        HeadlessDialogScript script;
        for (const Check& check : c.checks) {
            script.ExpectText(check.box, check.shown).RunAs<FilterDialog>([check](FilterDialog& open) {
                EXPECT_EQ(static_cast<std::size_t>(open.ItemCount(check.combo)), check.itemCount);
            });
        }
        // A manual choice "as chosen" shows the item itself; a clamped one the index allowed.
        const Check& last = c.checks.back();
        // Item 4 exists in every row's last combo; it is the final entry of the five-item ones in
        // CFilterZa.
        script.Choose(last.combo, 4).ExpectText(last.box, c.lastPicked);
        TestDialogs().Script(c.templateId, script.PressOk());
        EXPECT_EQ(dialog->DoModal(), plat::kIdOk);
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }
}

TEST(FilterDialogsOfOtherSeries, ZiLeavesItsBoxEmptyBeyondListD)
{
    // The slowest index is the sensitivity index plus 3. Index 0 gives 3, so item 4 of list D is
    // shown; index 4 gives 7, and item 8 lies past the list's last item, 7, so the box stays
    // empty.
    for (const int sens : {0, 4}) {
        CFilterZi dialog;
        dialog.m_scanRate = 0.0001f;  // slow: the automatic filter is the slowest the sensitivity allows
        dialog.m_sensIndex = sens;
        CFilterSettings model;
        model.m_scanRate = 0.0001f;
        model.m_sensIndex = sens;
        const int after = model.AutoFilterIndex1() + 1;
        HeadlessDialogScript script;
        script.ExpectText(kIdcFilterBox1217, after <= 7 ? std::string(FilterListItems(FilterList::D)[after]) : "");
        TestDialogs().Script(kIddFilterZi, script.PressOk());
        dialog.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }
}

TEST(FilterDialogsOfOtherSeries, ZeRuleSwitchesJustAtItsThresholds)
{
    struct Case {
        int technique;
        float scanRate;
        float sampleInterval;
        int choice;
    };
    // The limits have a small tolerance: scan rate 0.10001 still counts as 0.1 but 0.1001 does
    // not, and sample interval 0.009999 still counts as 0.01 but 0.0099 does not. Technique 2 gets
    // 1600 Hz even with a slow scan and a long interval.
    const Case cases[] = {
        {0, 0.10001f, 0.001f, CFilterZe::k16Hz},   {0, 0.1001f, 0.001f, CFilterZe::k1600Hz},
        {1, 0.05f, 0.001f, CFilterZe::k16Hz},      {11, 0.1f, 0.009999f, CFilterZe::k16Hz},
        {11, 0.1f, 0.0099f, CFilterZe::k1600Hz},   {2, 0.01f, 1.0f, CFilterZe::k1600Hz},
    };
    for (const Case& c : cases) {
        CFilterZe dialog;
        dialog.m_technique = c.technique;
        dialog.m_scanRate = c.scanRate;
        dialog.m_sampleInterval = c.sampleInterval;
        EXPECT_EQ(dialog.RuleChoice(), c.choice) << c.technique << " " << c.scanRate << " " << c.sampleInterval;
    }
}

TEST(FilterDialogsOfOtherSeries, ZeFollowsItsRuleWhileAutomaticAndTheUserOtherwise)
{
    CFilterZe dialog;
    dialog.m_technique = 0;
    // At this slow scan rate the rule picks 16 Hz, so the clicks on 1600 Hz below really go
    // against it.
    dialog.m_scanRate = 0.05f;
    dialog.m_automatic = 1;
    // The first click on 1600 Hz is overruled because automatic is on. Clicking automatic switches
    // it off, and only then does the same click hold.
    TestDialogs().Script(kIddFilterZe, HeadlessDialogScript()
                                           .ExpectCheck(kIdcFilter16Hz, 1)
                                           .Click(kIdcFilter1600Hz)
                                           .ExpectCheck(kIdcFilter16Hz, 1)
                                           .Click(kIdcFilterAutomatic)
                                           .Click(kIdcFilter1600Hz)
                                           .ExpectCheck(kIdcFilter1600Hz, 1)
                                           .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    EXPECT_EQ(dialog.m_automatic, 0);
    EXPECT_EQ(dialog.m_choice, CFilterZe::k1600Hz);
}

}  // namespace
