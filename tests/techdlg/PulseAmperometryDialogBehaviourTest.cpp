// The pulse amperometry, detection and stripping dialogs of the other series as their users meet
// them: edge values, the open-circuit boxes and their enabling, the lists their openers choose and
// the electrode blocks.
#include <gtest/gtest.h>

#include <string>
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

// Valid values of the fields each family checks, so that only the field a case types into decides.
const Settings kValidDpa{{"m_cycles", "10"}, {"m_pulseT1", "0.1"}, {"m_pulseT2", "0.1"}, {"m_runTime", "10"}};
const Settings kValidDdpa{{"m_cycles", "10"},  {"m_pulseT1", "0.1"}, {"m_pulseT2", "0.1"},
                          {"m_pulseT3", "0.1"}, {"m_pulseT4", "0.1"}, {"m_runTime", "10"}};
const Settings kValidTpa{{"m_cycles", "10"}, {"m_duration3", "0.1"}, {"m_runTime", "10"}};
const Settings kValidIpad{{"m_cycles", "5"},    {"m_startHoldTime", "0.1"}, {"m_forwardScanTime", "0.2"},
                          {"m_reverseScanTime", "0.2"}, {"m_holdTime", "0.1"}, {"m_oxdTime", "0.1"},
                          {"m_redTime", "0.1"}};
const Settings kValidPsa{{"m_sampleInterval", "0.01"}};

std::vector<std::string> Decades(int from, int to)
{
    std::vector<std::string> entries;
    for (int exponent = from; exponent <= to; ++exponent) {
        entries.push_back("1.e-0" + std::string(exponent < 10 ? "0" : "") + std::to_string(exponent));
    }
    return entries;
}

// ---- Counts, times and potentials ----

TEST(PulseAmperometryDialogs, CyclesAndRunningTimesPerFamily)
{
    ExpectTyped("CDpaKiC", kValidDpa, 128, "10", "");
    ExpectTyped("CDpaKiC", kValidDpa, 128, "100000", "");
    ExpectTyped("CDpaKiC", kValidDpa, 128, "9", "Enter an integer between 10 and 100000.");
    ExpectTyped("CDpaZi", kValidDpa, 128, "1", "");
    for (const char* className : {"CDpaZo", "CDpaKu", "CDpaZa", "CDpaZe", "CDpaZeA", "CDpaZu", "CTpaZo", "CTpaKu",
                                  "CTpaZa"}) {
        ExpectTyped(className, With(kValidDpa, kValidTpa), 158, "10", "");
        ExpectTyped(className, With(kValidDpa, kValidTpa), 158, "9.99", "Enter a number between 10 and 100000.");
    }
    for (const char* className : {"CDdpaZo", "CDdpaKu", "CDdpaZa"}) {
        ExpectTyped(className, kValidDdpa, 158, "1", "");
        ExpectTyped(className, kValidDdpa, 158, "0.5", "Enter a number between 1 and 100000.");
    }
}

TEST(PulseAmperometryDialogs, PulseWidthsAndPotentialsPerSeries)
{
    ExpectTyped("CDpaZe", With(kValidDpa, {{"m_pulseT1", "0.03"}}), 540, "0.02", "Enter a number between 0.03 and 32.");
    ExpectTyped("CDpaZeA", kValidDpa, 540, "0.02", "");
    ExpectTyped("CDpaZe", kValidDpa, 536, "2.5", "Enter a number between -2 and 2.");
    ExpectTyped("CDpaZe", kValidDpa, 134, "3.276", "");
    ExpectTyped("CDpaZo", kValidDpa, 524, "20", "");
    ExpectTyped("CDpaZo", kValidDpa, 524, "21", "Enter a number between 0 and 20.");
    ExpectTyped("CDdpaZa", kValidDdpa, 523, "3.275", "");
    ExpectTyped("CDdpaZa", kValidDdpa, 523, "3.28", "Enter a number between -3.275 and 3.275.");
}

TEST(PulseAmperometryDialogs, TriplePulseLevelsIncrementAndDurations)
{
    ExpectTyped("CTpaKiC", kValidTpa, 153, "0", "");
    ExpectTyped("CTpaKiC", kValidTpa, 153, "0.02", "");
    ExpectTyped("CTpaKiC", kValidTpa, 153, "0.021", "Enter a number between 0 and 0.02.");
    ExpectTyped("CTpaKiC", kValidTpa, 524, "0", "");
    ExpectTyped("CTpaKiC", kValidTpa, 526, "0", "Enter a number between 0.01 and 32.");
    ExpectTyped("CTpaKiC", kValidTpa, 128, "100001", "Enter an integer between 10 and 100000.");
    for (const int id : {531, 522, 535, 135, 134}) {
        ExpectTyped("CTpaZa", kValidTpa, id, "3.275", "");
        ExpectTyped("CTpaZa", kValidTpa, id, "3.276", "Enter a number between -3.275 and 3.275.");
    }
    ExpectTyped("CTpaZe", kValidTpa, 537, "3.276", "");
    ExpectTyped("CTpaZe", kValidTpa, 533, "2.1", "Enter a number between -2 and 2.");
}

TEST(PulseAmperometryDialogs, DetectionCyclesTimesAndPotentials)
{
    ExpectTyped("CIpad", kValidIpad, 128, "4", "Enter an integer between 5 and 65535.");
    ExpectTyped("CIpad", kValidIpad, 128, "65536", "Enter an integer between 5 and 65535.");
    ExpectTyped("CIpad", kValidIpad, 1075, "0.1", "Enter a number between 0.15 and 1.");
    ExpectTyped("CIpad", kValidIpad, 1085, "0.1", "");
    ExpectTyped("CIpad", kValidIpad, 1089, "1.01", "Enter a number between 0.05 and 1.");
    ExpectTyped("CIpadKiC", kValidIpad, 1092, "3.3", "Enter a number between -3.276 and 3.276.");
}

TEST(PulseAmperometryDialogs, StrippingChecksInItsOwnOrder)
{
    // The stripping current comes last: the sample interval's prompt first, then after the fix
    // the current's.
    HeadlessDialogScript script;
    script.SetText(138, "60").SetText(458, "3").PressOk().ExpectFocus(138).SetText(138, "1").PressOk().ExpectFocus(458)
        .PressCancel();
    const Outcome outcome = OpenAndRun("CPsaKiB", {}, script, 2);
    EXPECT_EQ(outcome.prompts,
              (std::vector<std::string>{"Enter a number between 0.0001 and 50.", "Enter a number between 0 and 2."}));
    ExpectTyped("CPsaZaA", kValidPsa, 458, "0.0031", "Enter a number between 0 and 0.003.");
    ExpectTyped("CPsaZaA", kValidPsa, 458, "0.003", "");
    HeadlessDialogScript empty;
    empty.SetText(457, "").PressOk().ExpectFocus(457).ExpectWholeTextSelected(457).PressCancel();
    const Outcome refused = OpenAndRun("CPsaKo", {}, empty, 1);
    EXPECT_EQ(refused.prompts, std::vector<std::string>{"Enter a number."});
}

// ---- Open circuit during cleaning ----

TEST(PulseAmperometryEnabling, OpenCircuitDisablesTheCleaningPotentialAndStillChecksIt)
{
    HeadlessDialogScript script;
    script.ExpectEnabled(531, false).Click(450).ExpectEnabled(531, true).Click(450).ExpectEnabled(531, false)
        .PressOk().PressCancel();
    const Outcome outcome =
        OpenAndRun("CDpaKiC", With(kValidDpa, {{"m_openCircuitCleaning", "1"}, {"m_cleaningE", "11"}}), script, 1);
    EXPECT_EQ(outcome.prompts, std::vector<std::string>{"Enter a number between -10 and 10."});
}

TEST(PulseAmperometryEnabling, EachDoubleDifferentialBoxRulesItsOwnPotential)
{
    HeadlessDialogScript script;
    script.ExpectEnabled(531).ExpectEnabled(532, false).Click(452).ExpectEnabled(532).Click(450)
        .ExpectEnabled(531, false).ExpectEnabled(532).PressOk();
    const Outcome outcome = OpenAndRun("CDdpaKiC", With(kValidDdpa, {{"m_openCircuitCleaning2", "1"}}), script);
    EXPECT_EQ(outcome.Member("m_openCircuitCleaning1"), "1");
    EXPECT_EQ(outcome.Member("m_openCircuitCleaning2"), "0");
}

TEST(PulseAmperometryEnabling, BoxesWithoutTheirRuleLeaveThePotentialsEditable)
{
    const struct {
        const char* className;
        Settings valid;
        std::vector<int> boxes;
        std::vector<int> edits;
    } cases[] = {
        {"CDpaZaB", kValidDpa, {450}, {531}},
        {"CDdpaZaB", kValidDdpa, {450, 452}, {531, 532}},
        {"CTpaZaB", kValidTpa, {450}, {531}},
        {"CTpaYoB", kValidTpa, {450}, {531}},
        {"CDpaZaC", kValidDpa, {538, 521}, {1416}},
    };
    for (const auto& c : cases) {
        HeadlessDialogScript script;
        for (const int box : c.boxes) {
            script.Click(box);
        }
        for (const int edit : c.edits) {
            script.ExpectEnabled(edit);
        }
        script.PressOk();
        const Outcome outcome = OpenAndRun(c.className, c.valid, script);
        EXPECT_EQ(outcome.result, plat::kIdOk) << c.className;
    }
    // The second electrode's "Pulse" of the triple pulse dialog does rule its potential.
    HeadlessDialogScript pulse;
    pulse.ExpectEnabled(1416).Click(538).ExpectEnabled(1416, false).PressOk();
    EXPECT_EQ(OpenAndRun("CTpaYoB", kValidTpa, pulse).Member("m_e2Pulse"), "1");
    // Checked at opening and on reopening in the classes with the rule.
    for (const char* className : {"CTpaKiC", "CTpaKi", "CTpaZi"}) {
        HeadlessDialogScript reopened;
        reopened.ExpectEnabled(531, false).PressCancel();
        OpenAndRun(className, {{"m_openCircuit", "1"}}, reopened);
    }
}

// ---- Lists ----

TEST(PulseAmperometryLists, ScalesAndSelectorsChooseTheirEntries)
{
    HeadlessDialogScript scales;
    scales.ExpectItems(377, {"1", "2", "3"}).ExpectSelection(377, -1).PressOk();
    EXPECT_EQ(OpenAndRun("CDpaKiC", With(kValidDpa, {{"m_scalesIndex", "3"}}), scales).Member("m_scalesIndex"), "-1");

    HeadlessDialogScript zero;
    zero.ExpectItems(321, Decades(3, 12)).ExpectItems(510, Decades(3, 12)).PressCancel();
    OpenAndRun("CDpaZaC", {{"m_sensList", "0"}}, zero);
    HeadlessDialogScript other;
    other.ExpectItems(321, {}).ExpectItems(510, {}).PressOk();
    const Outcome outcome =
        OpenAndRun("CDpaZaC", With(kValidDpa, {{"m_sensList", "3"}, {"m_sensIndex", "2"}, {"m_sens2Index", "2"}}),
                   other);
    EXPECT_EQ(outcome.Member("m_sensIndex"), "-1");
    EXPECT_EQ(outcome.Member("m_sens2Index"), "-1");

    std::vector<std::string> from2e1{"2.e-001"};
    for (const std::string& entry : Decades(2, 12)) {
        from2e1.push_back(entry);
    }
    HeadlessDialogScript two;
    two.ExpectItems(321, from2e1).PressCancel();
    OpenAndRun("CTpaYoB", {{"m_sensList", "2"}}, two);
    HeadlessDialogScript twoZero;
    twoZero.ExpectItems(321, Decades(3, 12)).ExpectItems(510, Decades(3, 12)).PressCancel();
    OpenAndRun("CTpaYoB", {{"m_sensList", "0"}}, twoZero);
    HeadlessDialogScript detection;
    detection.ExpectText(321, "").Choose(321, 0).ExpectText(321, "2.e-001").PressCancel();
    OpenAndRun("CIpadKiC", {{"m_sensList", "2"}}, detection);

    HeadlessDialogScript ladder;
    ladder.Choose(321, 0).ExpectText(321, "2.e-001").Choose(321, 33).ExpectText(321, "1.e-012").PressCancel();
    OpenAndRun("CDpaKi", {{"m_sensList", "5"}}, ladder);
}

// ---- Blocks ----

TEST(PulseAmperometryBlocks, AllSensitivityOpensOnItsFourthEntry)
{
    for (const char* className : {"CDpaZe", "CTpaZe"}) {
        HeadlessDialogScript script;
        script.ExpectText(517, "1.e-006").PressCancel();
        OpenAndRun(className, {{"m_electrodeSensIndex", "0,1,2,3,4,5,6"}}, script);
    }
}

TEST(PulseAmperometryBlocks, AllStepOpensFromTheElectrodes)
{
    HeadlessDialogScript all;
    all.ExpectCheck(1206, 1);
    for (const int potential : {522, 535, 532, 523, 536, 533, 529}) {
        all.ExpectEnabled(potential, false);
    }
    all.PressCancel();
    OpenAndRun("CDpaZe", {{"m_electrodeStep", "1,1,1,1,1,1,1"}}, all);
    HeadlessDialogScript oneClear;
    oneClear.ExpectCheck(1206, 0).ExpectEnabled(536).PressCancel();
    OpenAndRun("CDpaZe", {{"m_electrodeStep", "1,1,1,1,0,1,1"}}, oneClear);
}

TEST(PulseAmperometryBlocks, AllOnReplacesTypedTextInZeAndKeepsItInZeA)
{
    HeadlessDialogScript ze;
    ze.SetText(531, "1.5").Click(542).ExpectText(531, "0.25").PressCancel();
    OpenAndRun("CDpaZe", {{"m_cleaningE", "0.25"}}, ze);
    HeadlessDialogScript zeA;
    zeA.SetText(531, "1.5").Click(542).ExpectText(531, "1.5").PressCancel();
    OpenAndRun("CDpaZeA", With(kValidDpa, {{"m_cleaningE", "0.25"}}), zeA);
}

TEST(PulseAmperometryBlocks, TheAllRowOnShowsItsOwnMemberUnlessEveryElectrodeIsOn)
{
    HeadlessDialogScript all;
    all.ExpectCheck(538, 1).PressCancel();
    OpenAndRun("CTpaZe", {{"m_electrodeOn", "1,1,1,1,1,1,1"}}, all);
    HeadlessDialogScript oneClear;
    oneClear.ExpectCheck(538, 0).PressCancel();
    OpenAndRun("CTpaZe", {{"m_electrodeOn", "1,1,0,1,1,1,1"}}, oneClear);
}

TEST(PulseAmperometryBlocks, TriplePulseOnBoxesCarryTheFamilysIds)
{
    HeadlessDialogScript script;
    script.Click(540).Click(542).Click(1203).ExpectEnabled(536, false).PressOk();
    const Outcome outcome = OpenAndRun("CTpaZe", kValidTpa, script);
    EXPECT_EQ(outcome.Member("m_electrodeOn"), "0,1,0,0,0,0,1");
    EXPECT_EQ(outcome.Member("m_electrodeStep"), "0,0,0,0,1,0,0");
}

}  // namespace
