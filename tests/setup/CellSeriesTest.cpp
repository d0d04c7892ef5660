// The cell dialogs of the other series, opened directly as no command opens them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CellDialogTemplates.h"
#include "res/TimedPromptTemplates.h"
#include "setup/CellDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/InstrumentLine.h"

namespace {

using plat::HeadlessDialogScript;
using Frame = InstrumentLine::Frame;

// Gives all dialog classes one factory signature, so a table row can name its class and each case
// gets a fresh object. The object is deleted through the base pointer, which requires a virtual
// destructor in CellDialog.
template <class D>
std::unique_ptr<CellDialog> Make()
{
    return std::make_unique<D>();
}

struct SeriesCase {
    const char* name;
    std::function<std::unique_ptr<CellDialog>()> make;
    int dialogId;
    // Expected in m_modelNumber straight after construction, before the dialog is opened.
    std::int32_t model;
    const char* potentialLabel;
    // The range is symmetric: the same number serves as the upper and, negated, the lower bound.
    float potentialLimit;
    // These two lists are samples that tell the series apart, not full inventories. The SMDE drops
    // field of CCell, for instance, is in neither of its lists.
    std::vector<int> present;  // controls beyond the potential
    std::vector<int> absent;
};

// Built on the first call and then shared, so the rows do not depend on the order in which globals
// of different files are initialized.
const std::vector<SeriesCase>& Cases()
{
    static const std::vector<SeriesCase> cases{
        {"CCellZa", &Make<CCellZa>, kIddCellZa, 100, "E &1 (V).......", 3.276f,
         {kIdcCellE2, kIdcCellE1On, kIdcStirNow, kIdcCollectNow}, {kIdcFourElectrodes, kIdcCapacitorAuto}},
        {"CCell", &Make<CCell>, kIddCell, 100, "&Potential (V)...............", 10.0f,
         {kIdcFourElectrodes, kIdcCapacitorAuto, kIdcCapacitorOn, kIdcStirNow},
         {kIdcCellE2, kIdcCellE1On, kIdcCrystalFrequency}},
        {"CCellKa", &Make<CCellKa>, kIddCellKa, 400, "&Potential (V)...............", 10.0f,
         {kIdcCrystalFrequency, kIdcCapacitorAuto}, {kIdcElectrode2Potential}},
        {"CCellKo", &Make<CCellKo>, kIddCellKo, 100, "&Potential (V)...............", 10.0f,
         {kIdcElectrode2Potential, kIdcElectrode2On, kIdcCapacitorAuto}, {kIdcCrystalFrequency}},
        {"CCellKu", &Make<CCellKu>, kIddCellKu, 600, "&Potential (V)...............", 2.0f, {kIdcStirNow},
         {kIdcFourElectrodes, kIdcCapacitorAuto, kIdcCellE2}},
        {"CCellZo", &Make<CCellZo>, kIddCellZo, 100, "&Potential (V)...............", 2.0f,
         {kIdcCellOnBetweenRuns, kIdcReturnToInitE, kIdcInternalDummyCell, kIdcCellOnNow},
         {kIdcStirNow, kIdcPurgeNow, kIdcCollectNow, kIdcSmdeDrops, kIdcStirLineHigh}},
        {"CCellZaB", &Make<CCellZaB>, kIddCellZaB, 160, "E &1 (V).......", 10.0f,
         {kIdcCellE2, kIdcFourElectrodes, kIdcCapacitorAuto}, {kIdcCrystalFrequency}},
    };
    return cases;
}

std::string Limits(float limit)
{
    // std::to_string would turn 3.276 into "3.276000", so that limit is spelled out, while whole
    // limits go through int: 10 gives "Enter a number between -10 and 10." The equality test works
    // because the table uses the same float literal; another fractional limit would lose its
    // decimals here and needs its own branch.
    const std::string text = limit == 3.276f ? "3.276" : std::to_string(static_cast<int>(limit));
    return "Enter a number between -" + text + " and " + text + ".";
}

// Static properties are checked on the new object first, then the dialog is run once to try its
// potential range. The first OK is refused and leaves the dialog open with the focus on the field;
// the second closes it, which is why DoModal returns kIdOk.
TEST(CellSeries, EachDialogHasItsControlsLabelsModelAndPotentialRange)
{
    for (const SeriesCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CellDialog> dialog = c.make();
        EXPECT_EQ(dialog->Id(), c.dialogId);
        EXPECT_EQ(dialog->Caption(), "Cell Control");
        EXPECT_EQ(dialog->m_modelNumber, c.model);
        EXPECT_EQ(ModelCatalog::HandshakeCode(c.model) != ModelCatalog::kDefaultModelCode, true);
        EXPECT_EQ(dialog->Control(kIdcCellE1).label, c.potentialLabel);
        EXPECT_EQ(dialog->Control(plat::kIdHelp).label, "&Help");
        for (const int id : c.present) {
            EXPECT_TRUE(dialog->HasControl(id)) << id;
        }
        for (const int id : c.absent) {
            EXPECT_FALSE(dialog->HasControl(id)) << id;
        }
        // Just inside the limit is taken, just outside refused with the range message.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        // For a limit of 10 this types "10.010000"; for 3.276 it types "3.286000".
        const std::string outside = std::to_string(c.potentialLimit + 0.01f);
        TestDialogs().Script(c.dialogId, HeadlessDialogScript()
                                             .SetText(kIdcCellE1, outside)
                                             .PressOk()
                                             .ExpectFocus(kIdcCellE1)
                                             .SetText(kIdcCellE1, std::to_string(-c.potentialLimit))
                                             .PressOk());
        EXPECT_EQ(dialog->DoModal(), plat::kIdOk);
        // The accepted value is the negative limit itself, so the lower bound is inclusive. Six
        // decimals are enough for it to read back as the same float, which the exact comparison
        // relies on.
        EXPECT_EQ(dialog->m_e1, -c.potentialLimit);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, Limits(c.potentialLimit));
        // The message count is expected to be 1 in each round, so the messages of this row must
        // not carry over to the next.
        TestUi().Reset();
    }
}

// Labels can be read without opening a dialog. The spellings differ between series on purpose of
// this test: CCell has "Between Run" where CCellKu has "Between Runs".
TEST(CellSeries, TheOtherSeriesSpellTheirOwnLabels)
{
    CCell cell;
    EXPECT_EQ(cell.Control(kIdcCellStirBetweenRuns).label, "Stir &Between Run");
    EXPECT_EQ(cell.Control(kIdcCellPurgeBetweenRuns).label, "Purge Bet&ween Run");
    EXPECT_EQ(cell.Control(kIdcSmdeDrops).label, "SMDE &Drops Before Run ........");
    EXPECT_EQ(cell.Control(kIdcFourElectrodes).label, "4 Electrodes");
    EXPECT_EQ(cell.Control(kIdcCapacitorAuto).label, "&Automatic Setting");
    CCellKa ka;
    EXPECT_EQ(ka.Control(kIdcCrystalFrequency).label, "Ref. Crystal Frequency (Hz) ....");
    CCellKo ko;
    EXPECT_EQ(ko.Control(kIdcElectrode2Potential).label, "Potential (V) ...........");
    CCellKu ku;
    EXPECT_EQ(ku.Control(kIdcCellStirBetweenRuns).label, "Stir &Between Runs");
    CCellZaB zab;
    // This dialog starts with E1 enabled while CCellZa starts with it off. The scripts for
    // CCellZaB further down depend on it: a click on that box there turns E1 off.
    EXPECT_EQ(zab.m_e1On, 1);
    CCellZa za;
    EXPECT_EQ(za.m_e1On, 0);
}

// 999999 is one below the lower bound of a million. The refused OK leaves the dialog open, so the
// script must cancel it, and the message prints the limits in exponent form with three digits.
TEST(CellSeries, TheCrystalFrequencyOfKaIsHeldToItsRange)
{
    CCellKa ka;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddCellKa,
                         HeadlessDialogScript().SetText(kIdcCrystalFrequency, "999999").PressOk().PressCancel());
    EXPECT_EQ(ka.DoModal(), plat::kIdCancel);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between 1e+006 and 1e+007.");
}

// ---- Stabilizing capacitor ----

struct CapacitorCase {
    const char* name;
    std::function<std::unique_ptr<CellDialog>()> make;
    int dialogId;
    // Set on the dialog before it opens; the automatic setting takes its flag from it.
    std::int32_t technique;
    std::int32_t byRule;  // the flag the rule gives for that technique
};

// Each case starts with the flag opposite to what the rule gives, so a change of the checked
// button can only come from the rule. The script goes through manual, automatic and manual again,
// and ends with the manual choice accepted.
TEST(CellSeries, TheAutomaticCapacitorSettingFollowsTheTechniquesOfItsSeries)
{
    const CapacitorCase cases[] = {
        {"CCell, technique 12", &Make<CCell>, kIddCell, 12, 1},
        {"CCell, technique 15", &Make<CCell>, kIddCell, 15, 0},
        {"CCellKa, technique 13", &Make<CCellKa>, kIddCellKa, 13, 1},
        {"CCellKo, technique 0", &Make<CCellKo>, kIddCellKo, 0, 0},
        {"CCellZaB, technique 15", &Make<CCellZaB>, kIddCellZaB, 15, 1},
        {"CCellZaB, technique 43", &Make<CCellZaB>, kIddCellZaB, 43, 1},
        {"CCellZaB, technique 14", &Make<CCellZaB>, kIddCellZaB, 14, 0},
    };
    for (const CapacitorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CellDialog> dialog = c.make();
        dialog->m_technique = c.technique;
        dialog->m_capacitorFlag = 1 - c.byRule;
        // Flag 1 maps to the on button and flag 0 to the id after it, so this holds only while the
        // off button directly follows the on button. With byRule 1, ruleButton is kIdcCapacitorOn
        // + 0 and otherButton is kIdcCapacitorOn + 1.
        const int ruleButton = kIdcCapacitorOn + (1 - c.byRule);
        const int otherButton = kIdcCapacitorOn + c.byRule;
        TestDialogs().Script(c.dialogId, HeadlessDialogScript()
                                             .ExpectCheck(otherButton, 1)
                                             .Click(otherButton)  // manual: the button sets the flag
                                             .Click(kIdcCapacitorAuto)
                                             .ExpectCheck(ruleButton, 1)
                                             .Click(otherButton)  // automatic: the rule wins
                                             .ExpectCheck(ruleButton, 1)
                                             .ExpectCheck(otherButton, 0)
                                             .Click(kIdcCapacitorAuto)
                                             .Click(otherButton)
                                             .ExpectCheck(otherButton, 1)
                                             .PressOk());
        EXPECT_EQ(dialog->DoModal(), plat::kIdOk);
        EXPECT_EQ(dialog->m_capacitorAuto, 0);
        // The last click was made with the automatic setting off, so the flag kept is the opposite
        // of the rule.
        EXPECT_EQ(dialog->m_capacitorFlag, 1 - c.byRule);
    }
}

// All three dialogs open with the automatic setting on, a stored flag of 0 and technique 12, for
// which the rule gives 1. A checked on button therefore means the rule ran at opening; a checked
// off button means the stored flag was shown as it was.
TEST(CellSeries, KaAndKoApplyTheRuleAtOpeningButCellDoesNot)
{
    const std::pair<std::function<std::unique_ptr<CellDialog>()>, int> cases[] = {
        {&Make<CCellKa>, kIdcCapacitorOn}, {&Make<CCellKo>, kIdcCapacitorOn}, {&Make<CCell>, kIdcCapacitorOff}};
    for (const auto& [make, checked] : cases) {
        const std::unique_ptr<CellDialog> dialog = make();
        dialog->m_technique = 12;
        dialog->m_capacitorAuto = 1;
        dialog->m_capacitorFlag = 0;
        TestDialogs().Script(dialog->Id(), HeadlessDialogScript().ExpectCheck(checked, 1).PressCancel());
        dialog->DoModal();
    }
}

// Three clicks on the automatic box are needed. The first ticks it, but 11 is outside the range of
// 10, so the exchange refuses and the rule is skipped. The second has a good value but clears the
// box. The third ticks it again with a good value, and only then does technique 12 switch the
// capacitor on.
TEST(CellSeries, ZaBAppliesTheRuleOnlyAfterTheExchangeAccepts)
{
    CCellZaB dialog;
    dialog.m_technique = 12;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddCellZaB, HeadlessDialogScript()
                                          .ExpectCheck(kIdcCapacitorOff, 1)
                                          .SetText(kIdcCellE1, "11")
                                          .Click(kIdcCapacitorAuto)  // refused: no rule
                                          .ExpectCheck(kIdcCapacitorOff, 1)
                                          .SetText(kIdcCellE1, "1")
                                          .Click(kIdcCapacitorAuto)  // now clear again: no rule
                                          .ExpectCheck(kIdcCapacitorOff, 1)
                                          .Click(kIdcCapacitorAuto)
                                          .ExpectCheck(kIdcCapacitorOn, 1)
                                          .PressCancel());
    dialog.DoModal();
    EXPECT_EQ(TestUi().Messages().size(), 1u);
}

// ---- Cell on of the other series ----

class CellSeriesLine : public testing::Test {
protected:
    // A new fixture is made for each test, so frames and handshakes start from nothing. The
    // CellSeries tests above do without a line because none of them presses a button that talks to
    // the instrument.
    InstrumentLine line;
};

TEST_F(CellSeriesLine, CellTurnsTheCellOnThroughTheAuxiliaryCommandObject)
{
    CCell dialog;
    TestDialogs().Script(kIddCleanPrm, HeadlessDialogScript().PressCancel());
    TestDialogs().Script(kIddCell, HeadlessDialogScript()
                                       .SetText(kIdcCellE1, "1.5")
                                       .SetText(kIdcCellOnTime, "5")
                                       .Click(kIdcCellOnNow)
                                       .PressCancel());
    dialog.DoModal();
    EXPECT_EQ(line.Frames(), (std::vector<Frame>{{36, {2, 0, 0}}, {37, {0}}, {4, {2, 0, 0}}}));
    // CCell has no box to enable its potential, so there is nothing for such a check to look at.
    EXPECT_TRUE(TestUi().Messages().empty());  // no "No potential is enabled." check
}

// The code is 32768 plus 10000 for each volt: 0.5 gives 32768 + 5000 = 37768, -2 gives 32768 -
// 20000 = 12768, and 1.2345 gives 32768 + 12345 = 45113.
TEST_F(CellSeriesLine, ZoSendsItsOwnCodeWithCommand36AndEndsWith37)
{
    const std::pair<const char*, int> cases[] = {{"0.5", 37768}, {"-2", 12768}, {"1.2345", 45113}};
    for (const auto& [volts, code] : cases) {
        SCOPED_TRACE(volts);
        // The line is shared by the three cases and keeps all frames, so the count taken here
        // marks where this case's own frames begin.
        const std::size_t before = line.Frames().size();
        CCellZo dialog;
        TestDialogs().Script(kIddCleanPrm, HeadlessDialogScript().Wait(200).PressCancel());
        TestDialogs().Script(kIddCellZo, HeadlessDialogScript()
                                             .SetText(kIdcCellE1, volts)
                                             .SetText(kIdcCellOnTime, "5")
                                             .Click(kIdcCellOnNow)
                                             .PressCancel());
        dialog.DoModal();
        const std::vector<Frame> all = line.Frames();
        const std::vector<Frame> frames(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(frames, (std::vector<Frame>{{36, {1, code}}, {37, {0}}}));
        EXPECT_EQ(dialog.m_e1Code, code);
    }
}

// The failure of command 36 does not end the sequence: the prompt still opens and command 37 is
// still tried. Two failed commands give a single message, so one queued answer is enough.
TEST_F(CellSeriesLine, ZoRetriesItsHandshakesAndRunsThePromptEvenAfterLinkFailed)
{
    line.answering = false;
    CCellZo dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddCleanPrm, HeadlessDialogScript().PressCancel());
    TestDialogs().Script(kIddCellZo, HeadlessDialogScript()
                                         .SetText(kIdcCellE1, "1")
                                         .SetText(kIdcCellOnTime, "5")
                                         .Click(kIdcCellOnNow)
                                         .PressCancel());
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    dialog.DoModal();
    EXPECT_EQ(line.Handshakes(), 22);  // eleven for command 36, eleven for command 37
    // For each command, eleven tries of 110 ms and ten pauses of 200 ms between them make 1210 +
    // 2000 = 3210 ms, so 6420 ms for both. The exact match is possible because the clock is
    // virtual and the prompt is cancelled without waiting.
    EXPECT_EQ((TestClock().ElapsedNanoseconds() - before) / 1000000, 2u * (10u * 200u + 11u * 110u));
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Link Failed.");
    EXPECT_EQ(TestDialogs().Runs().size(), 2u);  // the prompt ran all the same
}

// E1 is already enabled at the start, so only E2 is clicked. The same 1 V moves the two codes in
// opposite directions: 1 / 0.0003051758 is about 3276.8, which gives 36044 for E1 and 29491 for E2
// after cutting.
TEST_F(CellSeriesLine, ZaBSendsItsSequenceWithItsMillisecondWaits)
{
    CCellZaB dialog;
    TestDialogs().Script(kIddCleanPrm, HeadlessDialogScript().PressCancel());
    TestDialogs().Script(kIddCellZaB, HeadlessDialogScript()
                                          .SetText(kIdcCellE1, "1")
                                          .SetText(kIdcCellE2, "1")
                                          .Click(kIdcCellE2On)
                                          .SetText(kIdcCellOnTime, "5")
                                          .Click(kIdcCellOnNow)
                                          .PressCancel());
    dialog.DoModal();
    // trunc(1 / 0.0003051758 + 32768 + 0.1) and trunc(32768 - 1 / 0.0003051758 + 0.1).
    const std::vector<Frame> expected{{93, {1, 1}},     {0, {1, 0}},  {9, {1, 0}},     {92, {1, 1}},
                                      {74, {1, 1}},     {3, {1, 36044}}, {91, {1, 1}}, {4, {1, 29491}},
                                      {94, {1, 1}},     {1, {0}},     {74, {1, 0}}};
    const std::vector<Frame> frames = line.Frames();
    ASSERT_EQ(frames, expected);
    const std::uint64_t waits[] = {3, 2, 2, 3, 3, 3, 3, 3};  // after each frame up to 94
    // Entry k is the gap between frames k and k + 1, so the eight entries end at the 94 in
    // position 8. The gap from there to the closing frame 1 is not checked.
    for (std::size_t k = 0; k < std::size(waits); ++k) {
        EXPECT_EQ(frames[k + 1].atMs - frames[k].atMs, waits[k]) << k;
    }
    EXPECT_EQ(frames[10].atMs - frames[9].atMs, 5u);
    // The outer parentheses keep the commas of the template arguments and the braces from being
    // read as extra macro arguments.
    EXPECT_EQ(dialog.m_switchWords, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
}

// The level is set on the dialog itself and must appear in both frames. The prompt is cancelled at
// once and the commands add no delay, so the two frames carry the same time.
TEST_F(CellSeriesLine, ZaBStirsThroughItsOwnCommandsWithoutWaits)
{
    CCellZaB dialog;
    dialog.m_stirLineLevel = 0;
    TestDialogs().Script(kIddStirPrm, HeadlessDialogScript().PressCancel());
    TestDialogs().Script(kIddCellZaB,
                         HeadlessDialogScript().SetText(kIdcStirTime, "3").Click(kIdcStirNow).PressCancel());
    dialog.DoModal();
    const std::vector<Frame> frames = line.Frames();
    ASSERT_EQ(frames, (std::vector<Frame>{{33, {1, 0}}, {34, {1, 0}}}));
    EXPECT_EQ(frames[1].atMs, frames[0].atMs);
}

// The click clears the E1 box, which starts ticked, and E2 is left off. The check for an enabled
// potential then refuses before any handshake is made.
TEST_F(CellSeriesLine, ZaBWithoutAPotentialSendsNothing)
{
    CCellZaB dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddCellZaB, HeadlessDialogScript()
                                          .Click(kIdcCellE1On)
                                          .SetText(kIdcCellOnTime, "5")
                                          .Click(kIdcCellOnNow)
                                          .PressCancel());
    dialog.DoModal();
    EXPECT_EQ(line.Handshakes(), 0);
    EXPECT_EQ(TestUi().Messages()[0].text, "No potential is enabled.");
}

}  // namespace
