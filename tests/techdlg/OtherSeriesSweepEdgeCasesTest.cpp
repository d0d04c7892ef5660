// The edge cases of the staircase, A.C., second harmonic, hydrodynamic, Tafel, Fourier-transform
// A.C. and sweep-step dialogs of the other series.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "tests/techdlg/OtherSeriesSweepRuns.h"

namespace {

using namespace other_series;

// ---- One typed value, all other fields in range ----

struct TypedCase {
    // The class is given by name because the rows cover many dialog types; the name finds both the
    // expected table and the dialog to run.
    const char* className;
    int controlId;
    // Typed exactly as written, so a row can hold text that is no number, such as Hz, or a
    // fraction for a whole-number field.
    const char* typed;
    // Must never be null, since the test reads its first character to decide which outcome to
    // expect.
    const char* refusal;  // empty: accepted
    const char* member;   // checked after an accepted OK when not null
    // Compared as text with the member's printed value, so it shows the stored form and not the
    // typed one: 2.5 in the frequency of CHmvKo is stored as 2. It is null whenever the member is.
    const char* stored;
};

class TypedEdgeCases : public testing::TestWithParam<TypedCase> {};

// Runs one row of the table. ValidTexts supplies an in-range text for the class's fields and puts
// the row's own text in place of one of them, so a refusal can come only from the control under
// test. On a refusal the message and the focused control must both match; otherwise OK must
// succeed without any message.
TEST_P(TypedEdgeCases, AreAcceptedOrRefusedAsDescribed)
{
    const TypedCase& c = GetParam();
    const bool refused = c.refusal[0] != '\0';
    // The last argument tells the run beforehand that OK will be refused, because the script has
    // to be complete before the dialog opens.
    const RunOutcome outcome =
        RunWithTexts(c.className, ValidTexts(ParseFields(ExpectedDialogOf(c.className).fields), {{c.controlId, c.typed}}), refused);
    if (refused) {
        EXPECT_EQ(outcome.FirstMessage(), c.refusal);
        // The message alone would not show which field was refused, as several fields of a dialog
        // can share a range; the focus settles it.
        EXPECT_EQ(outcome.focus, c.controlId);
    } else {
        EXPECT_EQ(outcome.result, plat::kIdOk);
        // FirstMessage gives an empty string when nothing was shown, so this line asserts that OK
        // passed silently.
        EXPECT_EQ(outcome.FirstMessage(), "");
        // Many rows test only acceptance and name no member, and then there is nothing to compare.
        if (c.member != nullptr) {
            EXPECT_EQ(outcome.Member(c.member), c.stored);
        }
    }
}

// clang-format off
const TypedCase kTypedCases[] = {
    // Staircase.
    {"CScvKiC", 128, "1", "", "m_sweepSegments", "1"},
    {"CScvKiC", 128, "1000", "", "m_sweepSegments", "1000"},
    {"CScvKoB", 128, "1001", "Enter an integer between 1 and 1000.", nullptr, nullptr},
    {"CScvKi", 156, "51", "Enter a number between 0.001 and 50.", nullptr, nullptr},
    {"CScvKo", 156, "51", "Enter a number between 0.001 and 50.", nullptr, nullptr},
    {"CScvKiA", 156, "2500", "", "m_pulsePeriod", "2500"},
    {"CScvZi", 153, "0.001", "", nullptr, nullptr},
    {"CScvZi", 153, "0.05", "", nullptr, nullptr},
    {"CScvZi", 153, "0.0009", "Enter a number between 0.001 and 0.05.", nullptr, nullptr},
    {"CScvZi", 153, "0.051", "Enter a number between 0.001 and 0.05.", nullptr, nullptr},
    {"CScvKoC", 155, "0.0001", "", nullptr, nullptr},
    {"CScvKoC", 155, "50", "", nullptr, nullptr},
    {"CScvKoC", 155, "0.00009", "Enter a number between 0.0001 and 50.", nullptr, nullptr},
    // A.C. voltammetry and amperometry.
    {"CAcvKaa", 154, "0.5", "", nullptr, nullptr},
    {"CAcvKiB", 154, "0.5001", "Enter a number between 0.001 and 0.5.", nullptr, nullptr},
    {"CActb", 154, "0.7", "", nullptr, nullptr},
    {"CAcvKiC", 156, "0.1", "", nullptr, nullptr},
    {"CAcvKi", 156, "0.1", "Enter a number between 1 and 50.", nullptr, nullptr},
    {"CAcvKo", 156, "0.1", "Enter a number between 1 and 50.", nullptr, nullptr},
    {"CActb", 139, "1000000", "", nullptr, nullptr},
    {"CActb", 138, "0.000001", "", nullptr, nullptr},
    {"CActb", 157, "0.01", "", nullptr, nullptr},
    {"CAcvKaB", 157, "0.01", "Enter a number between 0.1 and 10000.", nullptr, nullptr},
    // Second harmonic.
    {"CShacvKi", 157, "1000", "", nullptr, nullptr},
    {"CShacvKo", 157, "1000.5", "Enter a number between 1 and 1000.", nullptr, nullptr},
    {"CShacvKi", 157, "0.5", "Enter a number between 1 and 1000.", nullptr, nullptr},
    {"CShacvKiB", 157, "5000", "", nullptr, nullptr},
    {"CShacvKiC", 157, "0.1", "", nullptr, nullptr},
    {"CShacvKi", 156, "0.5", "Enter a number between 1 and 50.", nullptr, nullptr},
    {"CShacvKiB", 156, "0.5", "Enter a number between 1 and 50.", nullptr, nullptr},
    {"CShacvKiC", 156, "0.5", "Enter a number between 1 and 50.", nullptr, nullptr},
    {"CShacvKo", 156, "0.5", "Enter a number between 1 and 50.", nullptr, nullptr},
    // Hydrodynamic modulation.
    {"CHmvKiC", 157, "5", "", "m_frequency", "5"},
    {"CHmvKi", 157, "6", "Enter an integer between 1 and 5.", nullptr, nullptr},
    {"CHmvKo", 157, "2.5", "", "m_frequency", "2"},
    {"CHmvZaB", 465, "2.5", "", "m_segments", "2"},
    {"CHmvKiC", 157, "Hz", "Enter an integer.", nullptr, nullptr},
    {"CHmvKiC", 465, "10", "", "m_segments", "10"},
    {"CHmvKo", 465, "11", "Enter an integer between 1 and 10.", nullptr, nullptr},
    {"CHmvKi", 154, "0", "", "m_amplitude", "0"},
    {"CHmvKi", 155, "0", "", "m_rdeRate", "0"},
    {"CHmvZaB", 154, "3600", "", nullptr, nullptr},
    {"CHmvZaB", 155, "10000", "", nullptr, nullptr},
    {"CHmvKiC", 153, "0.02", "", nullptr, nullptr},
    {"CHmvKiC", 153, "0.03", "Enter a number between 0.001 and 0.02.", nullptr, nullptr},
    // Tafel.
    {"CTafelKiC", 128, "1", "", nullptr, nullptr},
    {"CTafelKiC", 128, "2", "", nullptr, nullptr},
    {"CTafelZi", 128, "0", "Enter an integer between 1 and 2.", nullptr, nullptr},
    {"CTafelKi", 128, "3", "Enter an integer between 1 and 2.", nullptr, nullptr},
    {"CTafelKiA", 137, "0.01", "", nullptr, nullptr},
    {"CTafelKiA", 137, "0.000001", "", nullptr, nullptr},
    {"CTafelKiC", 137, "0.02", "Enter a number between 1e-006 and 0.01.", nullptr, nullptr},
    {"CTafelZi", 278, "0", "", nullptr, nullptr},
    {"CTafelZi", 278, "100000", "", nullptr, nullptr},
    // Fourier-transform A.C.
    {"CFtAcv", 128, "2", "", nullptr, nullptr},
    {"CFtacvZeB", 128, "0", "Enter an integer between 1 and 2.", nullptr, nullptr},
    {"CFtacvZu", 128, "3", "Enter an integer between 1 and 2.", nullptr, nullptr},
    {"CFtAcv", 157, "0.1", "", nullptr, nullptr},
    {"CFtAcv", 157, "0.09", "Enter a number between 0.1 and 50.", nullptr, nullptr},
    // Sweep-step functions.
    {"CSsfZeA", 1078, "-9.5", "", "m_stepInitE", "0,0,-9.5,0,0,0"},
    {"CSsfZeA", 134, "-9.5", "Enter a number between -3.276 and 3.276.", nullptr, nullptr},
    {"CSsfZu", 134, "-9.5", "Enter a number between -3.276 and 3.276.", nullptr, nullptr},
    {"CSsfZe", 1095, "0.001", "Enter a number between 0.002 and 1.", nullptr, nullptr},
    {"CSsfZeA", 1095, "0.001", "", nullptr, nullptr},
    {"CSsfZe", 351, "1", "Enter a number between 0.0001 and 0.5.", nullptr, nullptr},
    {"CSsfZe", 356, "1", "Enter a number between 0.0001 and 0.5.", nullptr, nullptr},
    {"CSsfZeA", 354, "10", "", nullptr, nullptr},
    {"CSsfZu", 352, "10", "", nullptr, nullptr},
    {"CSsfKoA", 356, "10", "", nullptr, nullptr},
    {"CSsfZe", 1072, "0", "", nullptr, nullptr},
    {"CSsfZeA", 1093, "0", "", nullptr, nullptr},
    {"CSsfZu", 1081, "0", "", nullptr, nullptr},
    {"CSsfKoA", 1089, "0", "", nullptr, nullptr},
    // Eight channels.
    {"CCvWa", 128, "65535", "", "m_sweepSegments", "65535"},
    {"CLsvWa", 138, "0.0002", "", nullptr, nullptr},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Families, TypedEdgeCases, testing::ValuesIn(kTypedCases));

// ---- Openers' values ----

TEST(OtherSeriesSweepEdgeCases, ACountLeftAtItsConstructorValueCannotBeConfirmed)
{
    // Each row leaves one whole-number field alone while the others receive valid texts. The value
    // from the constructor lies outside the range, so the refusal shows that an opener has to fill
    // in the count before OK can succeed. The rows include the frequency of CHmvKo, which is
    // checked as an integer from 1 to 5.
    for (const auto& [name, id, message] :
         {std::tuple{"CScvKiA", 128, "Enter an integer between 1 and 1000."},
          std::tuple{"CHmvKiC", 465, "Enter an integer between 1 and 10."},
          std::tuple{"CHmvKo", 157, "Enter an integer between 1 and 5."},
          std::tuple{"CTafelKiA", 128, "Enter an integer between 1 and 2."}}) {
        Texts texts = ValidTexts(ParseFields(ExpectedDialogOf(name).fields), {});
        // With its text removed, the control keeps what the dialog put there at opening. The id is
        // captured under a new initializer, which avoids capturing a structured binding directly.
        std::erase_if(texts, [id = id](const auto& text) { return text.first == id; });
        EXPECT_EQ(RunWithTexts(name, texts, true).FirstMessage(), message) << name;
    }
}

// An empty list hands -1 back, whatever index the opener wrote, and blocks nothing.
TEST(OtherSeriesSweepEdgeCases, AnEmptySensitivityListReturnsNoSelection)
{
    // In these five classes the selector value 3 leaves the list empty. Index 4 then matches no
    // entry, and OK returns -1 without a message.
    for (const char* name : {"CScvKo", "CShacvKo", "CTafelKiC", "CHmvKo", "CAcvKiC"}) {
        const RunOutcome outcome = RunWithTexts(name, ValidTexts(ParseFields(ExpectedDialogOf(name).fields), {}), false,
                                                {{"m_sensListChoice", "3"}, {"m_sensIndex", "4"}});
        EXPECT_EQ(outcome.result, plat::kIdOk) << name;
        EXPECT_EQ(outcome.Member("m_sensIndex"), "-1") << name;
    }
    // For CScvKo the selector value 0 gives an empty list too, so index 2 is lost in the same way.
    // Code that reads the index after OK must be ready for -1.
    const RunOutcome zero = RunWithTexts("CScvKo", ValidTexts(ParseFields(ExpectedDialogOf("CScvKo").fields), {}), false,
                                         {{"m_sensListChoice", "0"}, {"m_sensIndex", "2"}});
    EXPECT_EQ(zero.Member("m_sensIndex"), "-1");
}

TEST(OtherSeriesSweepEdgeCases, IndexesWithinTheListComeBackAndOthersAsNoSelection)
{
    // Selector 2 gives CScvKoC a list with at least twelve entries, so index 11 survives for the
    // second electrode. Index 0 survives as well, which shows that the first entry is not mistaken
    // for no selection. The two combos keep their indexes apart.
    const RunOutcome koC = RunWithTexts("CScvKoC", ValidTexts(ParseFields(ExpectedDialogOf("CScvKoC").fields), {}), false,
                                        {{"m_sensListChoice", "2"}, {"m_sens2Index", "11"}, {"m_sensIndex", "0"}});
    EXPECT_EQ(koC.Member("m_sens2Index"), "11");
    EXPECT_EQ(koC.Member("m_sensIndex"), "0");
    // The bias list is shorter: index 4 is already past its end and comes back as -1, whereas
    // index 2 is kept in the run after this one.
    const RunOutcome bias = RunWithTexts("CAcvKiC", ValidTexts(ParseFields(ExpectedDialogOf("CAcvKiC").fields), {}), false,
                                         {{"m_biasDcCurrent", "4"}});
    EXPECT_EQ(bias.Member("m_biasDcCurrent"), "-1");
    // The two flags travel along to show that they return unchanged together with a valid bias
    // index.
    const RunOutcome bias2 = RunWithTexts("CAcvKaa", ValidTexts(ParseFields(ExpectedDialogOf("CAcvKaa").fields), {}), false,
                                          {{"m_biasDcCurrent", "2"}, {"m_qcmOn", "1"}, {"m_autoSens", "1"}});
    EXPECT_EQ(bias2.Member("m_biasDcCurrent"), "2");
    EXPECT_EQ(bias2.Member("m_qcmOn"), "1");
    EXPECT_EQ(bias2.Member("m_autoSens"), "1");
}

// "Total Data Points" of 20000 points: the opener leaves the index at -1, which OK keeps.
TEST(OtherSeriesSweepEdgeCases, PointCountsOutsideTheListsOpenWithoutSelection)
{
    // No index is set in this loop, so both combos open without a selection. All the same OK
    // succeeds and hands -1 back for each, so the caller has to treat -1 as a possible answer and
    // not as an entry of the list.
    for (const char* name : {"CFtAcv", "CFtacvZeB", "CFtacvZu"}) {
        const RunOutcome outcome = RunWithTexts(name, ValidTexts(ParseFields(ExpectedDialogOf(name).fields), {}), false);
        EXPECT_EQ(outcome.Member("m_totalPointsIndex"), "-1") << name;
        EXPECT_EQ(outcome.Member("m_pointsPerSineIndex"), "-1") << name;
    }
    // The counterpart with valid indexes: 3 and 6 are entries of their lists and return unchanged,
    // so the -1 above does not come from OK resetting the combos.
    const RunOutcome last = RunWithTexts("CFtAcv", ValidTexts(ParseFields(ExpectedDialogOf("CFtAcv").fields), {}), false,
                                         {{"m_totalPointsIndex", "3"}, {"m_pointsPerSineIndex", "6"}});
    EXPECT_EQ(last.Member("m_totalPointsIndex"), "3");
    EXPECT_EQ(last.Member("m_pointsPerSineIndex"), "6");
}

// The disabled second-electrode potential is still exchanged and checked.
TEST(OtherSeriesSweepEdgeCases, ADisabledPotentialIsStillChecked)
{
    // The scan flag disables edit 522 at opening, and 11 is just beyond its limit of 10. The check
    // does not look at whether the edit is enabled, so a bad potential left under a set scan flag
    // still blocks OK, and the focus goes to that edit.
    const RunOutcome outcome = RunWithTexts("CAcvWed", ValidTexts(ParseFields(ExpectedDialogOf("CAcvWed").fields), {{522, "11"}}),
                                            true, {{"m_e2Scan", "1"}});
    EXPECT_EQ(outcome.FirstMessage(), "Enter a number between -10 and 10.");
    EXPECT_EQ(outcome.focus, 522);
}

// Guards the exchange list of CTafelKi against fields that only its sister classes have. The order
// matters too: the segment count comes first and the scan rate last.
TEST(OtherSeriesSweepEdgeCases, TafelKiHandsBackItsSixMembersOnly)
{
    const RunOutcome outcome = RunWithTexts("CTafelKi", ValidTexts(ParseFields(ExpectedDialogOf("CTafelKi").fields), {}), false);
    // An assertion that ends the test is needed here, because front and back may not be called on
    // an empty list.
    ASSERT_EQ(outcome.members.size(), 6u);
    EXPECT_EQ(outcome.members.front().first, "m_sweepSegments");
    EXPECT_EQ(outcome.members.back().first, "m_scanRate");
}

// ---- Electrode 2 of the staircase and A.C. dialogs ----

TEST(OtherSeriesSweepEdgeCases, TheScanBoxOfElectrode2RulesItsPotentialEdit)
{
    // The three classes are unrelated types to this test, so they are created by name and reached
    // only through the registry's interface.
    for (const char* name : {"CScvKoB", "CScvKoC", "CAcvWed"}) {
        // Clears what the previous round of the loop left in the shared headless state before the
        // next dialog is scripted.
        TestUi().Reset();
        const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(name)->make();
        // The member is set by its name, as the concrete type is unknown here. It has to be set
        // before DoModal, since the edit's first state depends on it.
        ASSERT_TRUE(dialog->Set("m_e2Scan", "1"));
        // Box 538 opens the edit when scanning is switched off. Box 521 must then leave it
        // enabled, so being switched on or off as an electrode has no say in whether the potential
        // can be edited.
        TestDialogs().Script(dialog->Dialog().Id(), plat::HeadlessDialogScript()
                                                        .ExpectEnabled(522, false)
                                                        .Click(538)
                                                        .ExpectEnabled(522, true)
                                                        .Click(521)
                                                        .ExpectEnabled(522, true)
                                                        .PressCancel());
        dialog->Dialog().DoModal();
        // Stays empty if the dialog has no such member, which then fails the comparison with 0
        // below. The dialog was cancelled, so a 0 here means that the click on 538 cleared the
        // flag at once, without OK.
        std::string scan;
        for (const auto& [member, value] : dialog->Members()) {
            if (member == "m_e2Scan") {
                scan = value;
            }
        }
        EXPECT_EQ(scan, "0") << name;
    }
}

}  // namespace
