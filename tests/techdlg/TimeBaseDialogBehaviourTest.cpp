// The amperometric i-t curve, open circuit potential - time and bulk electrolysis dialogs of the
// other series as their users meet them: the edge values of their fields, the lists their
// openers choose, the real-time filter's enabling, the electrode and channel blocks and the
// sensitivity that some classes keep as it is picked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessDialogScript.h"
#include "tests/techdlg/FamilyDialogRun.h"

namespace {

using family_check::ExpectTyped;
using family_check::OpenAndRun;
using family_check::Outcome;
using family_check::Settings;
using family_check::With;
using plat::HeadlessDialogScript;

// Valid values of every bounded field, so that only the field a case types into decides.
const Settings kValidIt{{"m_initE", "0.5"}, {"m_quietTime", "2"}, {"m_runTime", "100"}, {"m_sampleInterval", "0.1"}};

// Builds list texts with a three-digit exponent, both ends included: 3 gives "1.e-003" and 12
// gives "1.e-012". The padding suits exponents from 0 to 99, and a from above to yields an empty
// list.
std::vector<std::string> Decades(int from, int to)
{
    std::vector<std::string> entries;
    for (int exponent = from; exponent <= to; ++exponent) {
        entries.push_back("1.e-0" + std::string(exponent < 10 ? "0" : "") + std::to_string(exponent));
    }
    return entries;
}

// ---- i-t ----

TEST(ItDialogs, RunTimeAndSampleIntervalReachTheSeriesLimits)
{
    // The last argument is the prompt expected after typing, and an empty one means the value is
    // accepted. The two classes differ in both directions: CItKiC takes a run time of 10000000,
    // far above CItKiB's 500000, while CItKiB takes an interval of 4e-7, below CItKiC's minimum of
    // 1e-006.
    ExpectTyped("CItKiC", kValidIt, 158, "10000000", "");
    ExpectTyped("CItKiC", kValidIt, 138, "1e-6", "");
    ExpectTyped("CItKiC", kValidIt, 138, "50.001", "Enter a number between 1e-006 and 50.");
    ExpectTyped("CItKiB", kValidIt, 158, "500001", "Enter a number between 0.001 and 500000.");
    ExpectTyped("CItKiB", kValidIt, 138, "4e-7", "");
}

TEST(ItDialogs, OpeningGivesTheAuxiliaryBoxItsTextWhereTheTemplateHasAPlaceholder)
{
    // These scripts end with Cancel, which does not check the fields, so the dialogs can be opened
    // without valid settings.
    for (const char* className : {"CItKiC", "CItKoC"}) {
        HeadlessDialogScript script;
        script.ExpectText(1062, "Auxiliary Signal Recording When SI >= 0.005 s").PressCancel();
        EXPECT_EQ(OpenAndRun(className, {}, script).result, plat::kIdCancel);
    }
    HeadlessDialogScript script;
    // The text differs from the one above in a single character, ">" instead of ">=", so the
    // classes must not share one string.
    script.ExpectText(1062, "Auxiliary Signal Recording When SI > 0.005 s").PressCancel();
    OpenAndRun("CItKiB", {}, script);
}

TEST(ItDialogs, TheListSelectorChoosesBothElectrodesLists)
{
    // With m_sensList 2 the first electrode's list starts at "2.e-001" and the second's at
    // "1.e-001". Both then run to "1.e-012" and have twelve entries, so they differ in their first
    // text and not in length.
    std::vector<std::string> from2e1{"2.e-001"};
    for (const std::string& entry : Decades(2, 12)) {
        from2e1.push_back(entry);
    }
    for (const char* className : {"CItKoC", "CITWeC"}) {
        HeadlessDialogScript value2;
        value2.ExpectItems(321, from2e1).ExpectItems(510, Decades(1, 12)).PressCancel();
        OpenAndRun(className, {{"m_sensList", "2"}}, value2);
        HeadlessDialogScript value0;
        value0.ExpectItems(321, Decades(3, 12)).ExpectItems(510, Decades(3, 12)).PressCancel();
        OpenAndRun(className, {{"m_sensList", "0"}}, value0);
    }
    // A value no convention names leaves the combo empty; OK hands back no selection.
    HeadlessDialogScript other;
    other.ExpectItems(321, {}).PressOk();
    // Valid fields are needed here because the script presses OK. The index 2 that goes in has no
    // entry to select, so it is replaced by -1 and not kept.
    const Outcome outcome = OpenAndRun("CItKiC", With(kValidIt, {{"m_sensList", "3"}, {"m_sensIndex", "2"}}), other);
    EXPECT_EQ(outcome.Member("m_sensIndex"), "-1");
}

TEST(ItDialogs, TheSecondElectrodeOfSeriesKoHasAShorterList)
{
    HeadlessDialogScript script;
    // Combo 510 has seven entries, indices 0 to 6, so the stored 7 lies one past the end and opens
    // as no selection. Combo 321 has twelve, so 11 is its last entry and survives OK unchanged.
    script.ExpectItems(321, Decades(1, 12)).ExpectItems(510, Decades(1, 7)).ExpectSelection(510, -1).PressOk();
    const Outcome outcome =
        OpenAndRun("CItKo", With(kValidIt, {{"m_sens2Index", "7"}, {"m_sensIndex", "11"}, {"m_e2", "1"}}), script);
    EXPECT_EQ(outcome.result, plat::kIdOk);
    EXPECT_EQ(outcome.Member("m_sens2Index"), "-1");
    EXPECT_EQ(outcome.Member("m_sensIndex"), "11");
}

// ---- The real-time filter ----

const Settings kValidFilter = With(kValidIt, {{"m_filter1Points", "5"},
                                              {"m_filter2Points", "5"},
                                              {"m_filter1Cutoff", "10"},
                                              {"m_filter2Cutoff", "10"}});

TEST(ItRealTimeFilter, PointsAreIntegersFrom3To49)
{
    // Both ends of the range are accepted and the integers just outside are refused. Using 1639
    // for the low end and 1640 for the high end covers the two filters' edits in one pass.
    for (const char* className : {"CITKuC", "CITWeC"}) {
        ExpectTyped(className, kValidFilter, 1639, "3", "");
        ExpectTyped(className, kValidFilter, 1640, "49", "");
        ExpectTyped(className, kValidFilter, 1639, "2", "Enter an integer between 3 and 49.");
        ExpectTyped(className, kValidFilter, 1640, "50", "Enter an integer between 3 and 49.");
    }
}

TEST(ItRealTimeFilter, ACutoffIsUsableOnlyForAWindowedFilterYetAlwaysChecked)
{
    // Type -1 is a combo without a selection and counts as not windowed, like 0 and 1.
    const std::pair<const char*, bool> opened[] = {{"-1", false}, {"0", false}, {"1", false}, {"2", true}, {"3", true}};
    for (const auto& [type, enabled] : opened) {
        HeadlessDialogScript script;
        // The second filter gets type 0 when the first cutoff should be enabled and 3 when it
        // should not. The two cutoffs are therefore always in opposite states, which proves that
        // each follows its own filter's type. The point edits stay enabled throughout.
        script.ExpectEnabled(1641, enabled).ExpectEnabled(1642, !enabled).ExpectEnabled(1639).ExpectEnabled(1640)
            .PressCancel();
        OpenAndRun("CITKuC", With(kValidFilter, {{"m_filter1Type", type}, {"m_filter2Type", enabled ? "0" : "3"}}), script);
    }
    // "Moving Avg": the cutoff is disabled, and its 0 still refuses OK.
    HeadlessDialogScript script;
    // A refused OK leaves the dialog open, so the script needs the Cancel to end it, and the
    // result is Cancel. The cutoff of 0 is below the minimum of 0.0001.
    script.ExpectEnabled(1641, false).PressOk().PressCancel();
    const Outcome outcome =
        OpenAndRun("CITKuC", With(kValidFilter, {{"m_filter1Type", "1"}, {"m_filter1Cutoff", "0"}}), script, 1);
    EXPECT_EQ(outcome.result, plat::kIdCancel);
    EXPECT_EQ(outcome.prompts, std::vector<std::string>{"Enter a number between 0.0001 and 10000."});
}

TEST(ItRealTimeFilter, ANewFilterTypeFirstChecksEveryField)
{
    // Another field out of range: its prompt, and the cutoff keeps its state.
    HeadlessDialogScript refused;
    // No OK is pressed here: the prompt comes from the choice itself. Type 2 would enable the
    // cutoff, but the run time of 0 is refused first, so 1641 stays disabled and the focus moves
    // to the faulty edit.
    refused.SetText(158, "0").Choose(1637, 2).ExpectEnabled(1641, false).ExpectFocus(158).PressCancel();
    Outcome outcome = OpenAndRun("CITKuC", With(kValidFilter, {{"m_filter1Type", "0"}}), refused, 1);
    EXPECT_EQ(outcome.prompts, std::vector<std::string>{"Enter a number between 0.001 and 500000."});
    // Every field valid: the new type rules the cutoff.
    HeadlessDialogScript accepted;
    // The two combos are changed in opposite directions, 0 to 3 and 2 to 1, so one cutoff becomes
    // enabled and the other disabled within the same run. Both cutoffs hold 10, which lets OK
    // through.
    accepted.Choose(1637, 3).ExpectEnabled(1641, true).Choose(1638, 1).ExpectEnabled(1642, false).PressOk();
    outcome = OpenAndRun("CITWeC", With(kValidFilter, {{"m_filter1Type", "0"}, {"m_filter2Type", "2"}}), accepted);
    EXPECT_EQ(outcome.prompts, std::vector<std::string>{});
    EXPECT_EQ(outcome.Member("m_filter1Type"), "3");
    EXPECT_EQ(outcome.Member("m_filter2Type"), "1");
}

// ---- Blocks ----

TEST(ItBlocks, ElectrodePotentialsHaveTheirOwnRange)
{
    // The block's edit 536 stops at 2, while the dialog's own edit 134 takes 3.276. One shared
    // range would break one of these two cases.
    ExpectTyped("CItZe", With(kValidIt, {{"m_runTime", "10"}, {"m_sampleInterval", "1"}}), 536, "2.5",
                "Enter a number between -2 and 2.");
    ExpectTyped("CItZe", With(kValidIt, {{"m_runTime", "10"}, {"m_sampleInterval", "1"}}), 134, "3.276", "");
}

TEST(ItBlocks, EightElectrodeDialogsOpenOnTheFourthAllSensitivityAndRaiseAllOn)
{
    for (const char* className : {"CItZe", "CItZeA"}) {
        HeadlessDialogScript script;
        // The seven stored indices are all different, so the text in 517 shows which one was used:
        // the fourth, holding 3. Check box 531 has no setting of its own here; it opens checked
        // when the seven flags are 1, and a single 0 among them clears it.
        script.ExpectText(517, "1.e-006").ExpectCheck(531, 1).PressCancel();
        OpenAndRun(className, {{"m_electrodeOn", "1,1,1,1,1,1,1"}, {"m_electrodeSensIndex", "0,1,2,3,4,5,6"}}, script);
        HeadlessDialogScript oneClear;
        oneClear.ExpectCheck(531, 0).PressCancel();
        OpenAndRun(className, {{"m_electrodeOn", "1,1,1,0,1,1,1"}}, oneClear);
    }
}

TEST(ItBlocks, SensitivityCombosKeepElectrodeOrder)
{
    const Settings valid = With(kValidIt, {{"m_runTime", "10"}, {"m_sampleInterval", "1"}});
    HeadlessDialogScript script;
    // The picks are made in reverse order on purpose for the check: 514 belongs to position 4 and
    // 515 to position 5, counted from 0. The result must read 6 then 2 there, whichever was picked
    // first, and the untouched combos hand back -1.
    script.Choose(515, 2).Choose(514, 6).PressOk();
    const Outcome outcome = OpenAndRun("CItZe", valid, script);
    EXPECT_EQ(outcome.Member("m_electrodeSensIndex"), "-1,-1,-1,-1,6,2,-1");
}

TEST(ItBlocks, TheEightChannelDialogOffersItsTemplatesEntries)
{
    const Settings valid{{"m_initE", "1"}, {"m_runTime", "100"}, {"m_sampleInterval", "1"}};
    HeadlessDialogScript script;
    // These texts have another format than the ones Decades builds, so they are spelled out. There
    // are eleven, indices 0 to 10, which makes the stored 11 one too many: the combo opens without
    // a selection and OK returns -1.
    script
        .ExpectItems(321, {"1.0e+1", "1.0e-0", "1.0e-1", "1.0e-2", "1.0e-3", "1.0e-4", "1.0e-5", "1.0e-6", "1.0e-7",
                           "1.0e-8", "1.0e-9"})
        .ExpectSelection(321, -1)
        .PressOk();
    const Outcome outcome = OpenAndRun("CItWa", With(valid, {{"m_sensIndex", "11"}}), script);
    EXPECT_EQ(outcome.Member("m_sensIndex"), "-1");
    // The bounds themselves belong to the range: -5 and 5 pass, and 5.001 is refused.
    ExpectTyped("CItWa", valid, 134, "-5", "");
    ExpectTyped("CItWa", valid, 134, "5", "");
    ExpectTyped("CItWa", valid, 134, "5.001", "Enter a number between -5 and 5.");
    ExpectTyped("CItWa", valid, 138, "0.19", "Enter a number between 0.2 and 50.");
}

TEST(ItBlocks, TheEditedChannelStaysChosenAndTheFlagsComeBack)
{
    const std::pair<const char*, Settings> classes[] = {
        {"CItWa", {{"m_initE", "1"}, {"m_runTime", "100"}, {"m_sampleInterval", "1"}}},
        {"COcptWa", {{"m_runTime", "100"}, {"m_sampleInterval", "1"}}},
    };
    for (const auto& [className, valid] : classes) {
        HeadlessDialogScript script;
        // Channel 2 is the one being edited, and its box 1746 is checked on opening. Clicking it
        // does not clear it, whereas clicking 1749 sets that channel. A box's id is 1744 plus its
        // channel, so the flags come back set at positions 2 and 5.
        script.ExpectCheck(1746, 1).Click(1746).ExpectCheck(1746, 1).Click(1749).PressOk();
        const Outcome outcome = OpenAndRun(className, With(valid, {{"m_currentChannel", "2"}}), script);
        EXPECT_EQ(outcome.result, plat::kIdOk) << className;
        EXPECT_EQ(outcome.Member("m_channelOn"), "0,0,1,0,0,1,0,0") << className;
    }
}

// ---- Open circuit potential - time ----

TEST(OcptDialogs, LimitsAreCheckedAloneAndIntervalsPerSeries)
{
    const Settings valid{{"m_runTime", "100"}, {"m_sampleInterval", "0.1"}};
    HeadlessDialogScript crossed;
    // The values of 149 and 150 are not compared with each other: -10 and 10 each lie within their
    // own range, so OK succeeds.
    crossed.SetText(149, "-10").SetText(150, "10").PressOk();
    EXPECT_EQ(OpenAndRun("COcptKia", valid, crossed).result, plat::kIdOk);
    // The same interval of 0.002 is refused by COcptKia, whose minimum is 0.0025, and accepted by
    // COcptZi. Changing a limit for one class must leave the other as it is.
    ExpectTyped("COcptKia", valid, 138, "0.002", "Enter a number between 0.0025 and 50.");
    ExpectTyped("COcptZi", valid, 138, "0.002", "");
    ExpectTyped("COcptKiD", valid, 138, "1e-6", "");
    const Settings validWa{{"m_runTime", "100"}, {"m_sampleInterval", "1"}};
    ExpectTyped("COcptWa", validWa, 138, "25", "Enter a number between 0.2 and 20.");
    ExpectTyped("COcptWa", validWa, 158, "5", "Enter a number between 10 and 500000.");
}

TEST(OcptDialogs, TheClassWithoutIntervalChecksTheRunTimeFirst)
{
    HeadlessDialogScript script;
    // Two edits are filled before OK, but one prompt is expected, that of the run time, with the
    // focus on 158. This pins the order of the checks: with 149 checked ahead of 158, the test
    // would no longer be sure to see this prompt. Cancel then closes the dialog that the refused
    // OK left open.
    script.SetText(158, "0.05").SetText(149, "11").PressOk().ExpectFocus(158).PressCancel();
    const Outcome outcome = OpenAndRun("COcptKi", {}, script, 1);
    EXPECT_EQ(outcome.prompts, std::vector<std::string>{"Enter a number between 0.1 and 500000."});
}

// ---- Bulk electrolysis ----

const Settings kValidBe{{"m_dataStorageInterval", "1"}, {"m_runTime", "100"}};

TEST(BeDialogs, FieldsReachTheSeriesLimits)
{
    // Both ends of the range of 1681 are accepted. The prompt writes the upper one as 1e+008, with
    // three exponent digits, so the expected text depends on that number format.
    ExpectTyped("CBeKiC", kValidBe, 1681, "10", "");
    ExpectTyped("CBeKiC", kValidBe, 1681, "100000000", "");
    ExpectTyped("CBeKiC", kValidBe, 1681, "9.99", "Enter a number between 10 and 1e+008.");
    ExpectTyped("CBeKiC", kValidBe, 138, "0.01", "");
    // An interval of 0.01 passes in CBeKiC but lies below CBeKu's minimum of 0.1. CBeKu and CBeZa
    // are opened with just the storage interval set, as their other fields need no help to pass
    // OK.
    ExpectTyped("CBeKu", {{"m_dataStorageInterval", "1"}}, 138, "0.01", "Enter a number between 0.1 and 100.");
    ExpectTyped("CBeZa", {{"m_dataStorageInterval", "1"}}, 503, "3", "");
    ExpectTyped("CBeZa", {{"m_dataStorageInterval", "1"}}, 503, "3.1", "Enter a number between -3 and 3.");
    ExpectTyped("CBeZa", {{"m_dataStorageInterval", "1"}}, 134, "3.275", "");
}

TEST(BeDialogs, ASensitivityStoredOnSelectionIsTheCallersUntilPicked)
{
    for (const char* className : {"CBeKu", "CBeZa"}) {
        const Settings settings{{"m_dataStorageInterval", "1"}, {"m_sensIndex", "4"}};
        HeadlessDialogScript untouched;
        // Without a pick, OK must hand back the 4 that came in. Together with the next run, which
        // picks 7, this shows that the member changes through a selection and not merely by
        // closing the dialog.
        untouched.ExpectSelection(321, 4).PressOk();
        EXPECT_EQ(OpenAndRun(className, settings, untouched).Member("m_sensIndex"), "4") << className;
        HeadlessDialogScript picked;
        picked.Choose(321, 7).PressOk();
        EXPECT_EQ(OpenAndRun(className, settings, picked).Member("m_sensIndex"), "7") << className;
        // A pick and Cancel: the dialog ends with Cancel, so its opener copies nothing back.
        HeadlessDialogScript cancelled;
        // Only the result is checked here, not the member, so nothing is promised about what
        // m_sensIndex holds after a cancelled pick.
        cancelled.Choose(321, 7).PressCancel();
        EXPECT_EQ(OpenAndRun(className, settings, cancelled).result, plat::kIdCancel) << className;
    }
}

TEST(BeDialogs, TheListSelectorOfTheReferenceClass)
{
    HeadlessDialogScript empty;
    // The selector value 3 gives an empty list, so the incoming index 1 is lost and -1 comes back.
    // This differs from the two classes above, which return an untouched index as it was.
    empty.ExpectItems(321, {}).PressOk();
    EXPECT_EQ(OpenAndRun("CBeKiC", With(kValidBe, {{"m_sensList", "3"}, {"m_sensIndex", "1"}}), empty).Member("m_sensIndex"),
              "-1");
    HeadlessDialogScript decades;
    // Index 2 in this list is "1.e-005", the third entry counted from "1.e-003". The run ends with
    // Cancel, so the valid field values of kValidBe are not needed.
    decades.ExpectItems(321, Decades(3, 12)).ExpectSelection(321, 2).PressCancel();
    OpenAndRun("CBeKiC", {{"m_sensList", "0"}, {"m_sensIndex", "2"}}, decades);
}

}  // namespace
