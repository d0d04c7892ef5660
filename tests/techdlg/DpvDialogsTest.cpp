// The differential pulse voltammetry dialogs of the other series: their tables as transcribed
// here, every bound, the list selectors, the second electrode and the electrode blocks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "res/DpvTemplates.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/SensitivityLists.h"
#include "techdlg/TechniqueHelp.h"
#include "tests/techdlg/PulseDialogExpectations.h"

namespace {

using plat::HeadlessDialogScript;
using namespace pulse_dialogs;

// An id has a meaning only within its dialog: here 521 and 522 belong to the second electrode, but
// the tests of CDpvZe and CDpvZeA below use them for controls in the electrode rows.
const std::map<int, std::string> kMembers{
    {154, "m_amplitude"},  {135, "m_finalE"},    {134, "m_initE"},       {153, "m_incrE"},     {156, "m_pulsePeriod"},
    {152, "m_pulseWidth"}, {139, "m_quietTime"}, {155, "m_sampleWidth"}, {321, "m_sensIndex"}, {521, "m_e2On"},
    {538, "m_e2Scan"},     {522, "m_e2"},        {510, "m_sens2Index"},
};

const std::string kCaption = "Differential Pulse Voltammetry Parameters";
const std::string kRefTemplate = "134 135 153 154 152 155 156 139 321";
const std::string kNo155Template = "134 135 153 154 152 156 139 321";
// Fields are checked in this order on OK, starting with the amplitude 154. Several tests below
// depend on it, because the first bad field stops the reading of the rest.
const std::string kRefExchange = "154 135 134 153 156 152 139 155 321";
const std::string kNo155Exchange = "154 135 134 153 156 152 139 321";
// Here the two check boxes come first, the potential 522 directly follows the amplitude, and the
// second list 510 comes after the main one. kE2Last instead appends all four after the main
// fields.
const std::string kE2First = "521 538 154 522 135 134 153 156 152 139 321 510";
const std::string kE2Last = kRefExchange + " 521 538 522 510";
// The reference order without 321, which the dialogs with electrode rows exchange earlier, between
// the scan boxes and the row lists.
const std::string kBlockFields = "154 135 134 153 156 152 139 155";

// Numbers are single control ids, and words in capitals stand for groups of controls. The place of
// 155 varies: CDpvZo and CDpvYu exchange it last, and CDpvZe has it after the buttons in the
// template although it is exchanged with the other plain fields.
const std::vector<ExpectedDialog> kExpectedDialogs = {
    {"CDpvZe", 437, kCaption, kNo155Template + " E1ON ROWS7 ALLROW OKCH 155",
     "ON7 SCAN7 321 SENS7 POT7 " + kBlockFields + " E1ON ALL"},
    {"CDpvZeA", 681, kCaption, kNo155Template + " E1ON RADIOS ROWS7 ALLROW OKCH 155 INDEP",
     "ON7 SCAN7 321 SENS7 POT7 " + kBlockFields + " E1ON MODE INDEP ALL"},
    {"CDpvZi", 459, kCaption, kRefTemplate + " OKCH", kRefExchange},
    {"CDpvZo", 487, kCaption, kRefTemplate + " OKCH", "154 135 134 153 156 152 139 321 155"},
    {"CDpvYu", 488, kCaption, kRefTemplate + " E2 OKCH", kE2First + " 155"},
    {"CDpvZu", 845, "Differential Pulse Voltammetry Parametes",
     kNo155Template + " E1ON ROWS3 COUPLE4 INDEP RADIOS OKCH 155",
     "ON7 SCAN3 321 SENS3 POT3 " + kBlockFields + " E1ON MODE INDEP ACG"},
    {"CDpvKi", 148, kCaption, kRefTemplate + " OKCH", kRefExchange, 0},
    {"CDpvKiC", 640, kCaption, kRefTemplate + " OKCH", kRefExchange, 1},
    {"CDpvKo", 196, kCaption, kRefTemplate + " OKCH", kRefExchange, 1},
    {"CDpvKoB", 531, kCaption, kRefTemplate + " E2 OKCH", kE2Last},
    {"CDpvKoC", 659, "Differential Pulse Voltammetry", kRefTemplate + " E2 OKCH", kE2Last, 1},
    {"CDpvYa", 197, kCaption, kNo155Template + " OKCH", kNo155Exchange},
    {"CDpvYe", 198, kCaption, kNo155Template + " E2 OKCH", kE2First},
    {"CDpvYi", 311, "Differential Pulse Voltammetry", kNo155Template + " OKCH", kNo155Exchange},
    {"CDpvYiB", 562, kCaption, kRefTemplate + " OKCH", kRefExchange},
    {"CDpvYo", 312, kCaption, kNo155Template + " E2 OKCH", kE2First},
    {"CDpvYoB", 563, kCaption, kRefTemplate + " E2 OKCH", kE2Last},
};

TEST(DpvDialogs, TablesAreTheTranscribedOnes)
{
    // The loop alone would also pass with a shorter list, so the count catches a row that was
    // dropped.
    ASSERT_EQ(kExpectedDialogs.size(), 17u);
    for (const ExpectedDialog& listed : kExpectedDialogs) {
        CheckClassTable(listed, kMembers);
    }
}

// clang-format off
const std::vector<BoundsGroup> kBounds = {
    {{"CDpvZi", "CDpvKi", "CDpvKiC", "CDpvKo", "CDpvKoB", "CDpvKoC", "CDpvYiB", "CDpvYoB"},
     {{154, "-0.5", "0.5"}, {kE, "-10", "10"}, {153, "0.001", "0.05"}, {156, "0.01", "50"}, {152, "0.001", "10"},
      {139, "0", "100000"}, {155, "0.0001", "10"}}},
    {{"CDpvZeA", "CDpvZu"},
     {{154, "-0.5", "0.5"}, {kE, "-10", "10"}, {153, "0.001", "0.05"}, {156, "0.005", "50"}, {152, "0.001", "10"},
      {139, "0", "100000"}, {155, "0.0001", "10"}}},
    {{"CDpvZe"},
     {{154, "-0.5", "0.5"}, {kE, "-3.276", "3.276"}, {153, "0.001", "0.05"}, {156, "0.01", "50"}, {152, "0.005", "10"},
      {139, "0", "100000"}, {155, "0.002", "10"}}},
    {{"CDpvZo", "CDpvYu"},
     {{154, "0.001", "0.5"}, {kE, "-2", "2"}, {153, "0.001", "0.02"}, {156, "0.001", "100"}, {152, "0.0002", "10"},
      {139, "0", "100000"}, {155, "0.0001", "5"}}},
    {{"CDpvYa", "CDpvYe"},
     {{154, "0.001", "0.5"}, {kE, "-2", "2"}, {153, "0.001", "0.02"}, {156, "0.04", "100"}, {152, "0.02", "10"},
      {139, "0", "100000"}}},
    {{"CDpvYi"},
     {{154, "0.001", "0.5"}, {kE, "-3.275", "3.275"}, {153, "0.001", "0.02"}, {156, "0.04", "100"}, {152, "0.02", "10"},
      {139, "0", "100000"}}},
    {{"CDpvYo"},
     {{154, "0.001", "0.5"}, {kE, "-3.275", "3.275"}, {153, "0.001", "0.02"}, {156, "0.004", "100"}, {152, "0.01", "10"},
      {139, "0", "100000"}}},
};
const std::vector<BlockRange> kBlockBounds = {{"CDpvZe", "-2", "2"}, {"CDpvZeA", "-10", "10"}, {"CDpvZu", "-10", "10"}};
// clang-format on

TEST(DpvDialogs, EveryClassAcceptsEachBoundAndRefusesJustOutside)
{
    // The groups hold 8, 2, 1, 2, 2, 1 and 1 classes, which makes 17. A class left out of them
    // would go untested without notice, and this sum shows it.
    std::size_t classes = 0;
    for (const BoundsGroup& group : kBounds) {
        classes += group.classes.size();
    }
    EXPECT_EQ(classes, 17u);
    CheckBounds(kExpectedDialogs, kMembers, kBounds, kBlockBounds);
}

// ---- Single fields ----

TEST(DpvDialogs, ReferenceRefusesAnAmplitudeOutsideBeforeReadingAnyOtherField)
{
    CDpvKiC dialog;
    // A known value to look for afterwards: it must survive, since 135 comes after the failing 154
    // in the exchange.
    dialog.m_finalE = 1.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddDpvKiC, HeadlessDialogScript()
                                         .SetText(135, "abc")
                                         .SetText(154, "-0.51")
                                         .PressOk()
                                         .ExpectFocus(154)
                                         .ExpectWholeTextSelected(154)
                                         .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    // Reading "abc" from 135 would have led to "Enter a number." instead. This range text, as the
    // only message, shows that the check stopped at 154, where -0.51 is just below -0.5.
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between -0.5 and 0.5.");
    EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
    EXPECT_EQ(dialog.m_finalE, 1.0f);
}

// One text typed into one control of one class, with the exact message expected, if there is one.
struct SingleCase {
    const char* className;
    int controlId;
    const char* typed;
    const char* refusal;  // empty: accepted
};

// clang-format off
const SingleCase kSingleCases[] = {
    {"CDpvKiC", 154, "0", ""},
    {"CDpvZo", 154, "0", "Enter a number between 0.001 and 0.5."},
    {"CDpvYo", 156, "0.004", ""},
    {"CDpvYo", 152, "0.01", ""},
    {"CDpvYi", 156, "0.004", "Enter a number between 0.04 and 100."},
    {"CDpvYi", 152, "0.01", "Enter a number between 0.02 and 10."},
    {"CDpvZe", 535, "2.5", "Enter a number between -2 and 2."},
    {"CDpvZe", 134, "3.276", ""},
    {"CDpvKiC", 135, " 2.5 V", ""},
    {"CDpvKiC", 135, "", "Enter a number."},
    {"CDpvKiC", 135, "abc", "Enter a number."},
    {"CDpvKiC", 135, "nan", "Enter a number."},
};
// clang-format on

class DpvSingleField : public testing::TestWithParam<SingleCase> {};

// The baseline fills the fields that would be refused at 0, then the one text under test goes into
// its control. The pulse width of 0.05, for example, also meets the lower bound of 0.02 in CDpvYi.
TEST_P(DpvSingleField, IsAcceptedOrRefusedWithItsPrompt)
{
    const SingleCase& c = GetParam();
    // Every other field valid: the lower bounds of the strictest series.
    const std::vector<std::pair<std::string, std::string>> baseline = {{"m_amplitude", "0.01"},
                                                                       {"m_incrE", "0.01"},
                                                                       {"m_pulsePeriod", "0.5"},
                                                                       {"m_pulseWidth", "0.05"},
                                                                       {"m_sampleWidth", "0.01"}};
    const bool refused = c.refusal[0] != '\0';
    const TypedOutcome outcome = TypeAndPressOk(c.className, baseline, c.controlId, c.typed, refused);
    // An accepted text closes the dialog with OK and leaves no message to look at, so the checks
    // below apply to refusals only.
    if (!refused) {
        EXPECT_EQ(outcome.result, plat::kIdOk);
        EXPECT_TRUE(outcome.messages.empty());
        return;
    }
    EXPECT_EQ(outcome.result, plat::kIdCancel);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].text, c.refusal);
    // The two kinds of refusal differ in their icon: a number out of range shows a warning, while
    // text that is not a number shows no icon.
    const bool range = std::string(c.refusal) != "Enter a number.";
    EXPECT_EQ(outcome.messages[0].icon, range ? plat::MessageIcon::Warning : plat::MessageIcon::None);
}

INSTANTIATE_TEST_SUITE_P(Cases, DpvSingleField, testing::ValuesIn(kSingleCases));

// The table above shows only that this text is accepted; here the stored value is checked as well.
// Leading spaces and the unit are ignored, so the member becomes 2.5.
TEST(DpvDialogs, SpacedTextWithAUnitIsReadAsItsNumber)
{
    CDpvKiC dialog;
    // These four have lower bounds above 0 and must be set. The amplitude can stay at its default,
    // because its range of -0.5 to 0.5 includes 0.
    dialog.m_incrE = 0.01f;
    dialog.m_pulsePeriod = 1.0f;
    dialog.m_pulseWidth = 0.1f;
    dialog.m_sampleWidth = 0.01f;
    TestDialogs().Script(kIddDpvKiC, HeadlessDialogScript().SetText(135, " 2.5 V").PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_finalE, 2.5f);
}

// Each field is stored as soon as it passes, and a later refusal does not undo it. The amplitude
// and the final potential are therefore already in the object when 11 is refused against the limit
// of 10. Callers have to look at the result of DoModal before they use the members.
TEST(DpvDialogs, ARefusalInTheThirdFieldKeepsTheFirstTwoAndCancelHandsNothingBack)
{
    CDpvKiC dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddDpvKiC, HeadlessDialogScript()
                                         .SetText(154, "0.1")
                                         .SetText(135, "1")
                                         .SetText(134, "11")
                                         .PressOk()
                                         .ExpectFocus(134)
                                         .RunAs<CDpvKiC>([](CDpvKiC& shown) {
                                             EXPECT_EQ(shown.m_amplitude, 0.1f);
                                             EXPECT_EQ(shown.m_finalE, 1.0f);
                                             // The increment follows 134 in the exchange, so it
                                             // has not been read yet.
                                             EXPECT_EQ(shown.m_incrE, 0.0f);
                                         })
                                         .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    EXPECT_EQ(TestUi().Messages().size(), 1u);
}

// ---- Lists ----

std::vector<std::string> Entries(std::span<const std::string_view> list)
{
    return {list.begin(), list.end()};
}

// The selector m_sensList has to be set before DoModal, because the combo is filled when the
// dialog opens. Value 2 chooses a list, and value 3 leaves the combo empty.
TEST(DpvDialogs, ReferenceSelectorValuesChooseTheDecadeLists)
{
    CDpvKiC two;
    two.m_sensList = 2;
    two.m_sensIndex = 0;
    TestDialogs().Script(
        kIddDpvKiC,
        HeadlessDialogScript().ExpectItems(321, Entries(SensDecade2e1to12)).ExpectSelection(321, 0).PressCancel());
    two.DoModal();

    CDpvKiC three;
    three.m_sensList = 3;
    // A position is set on purpose although the list will be empty. An empty combo can have no
    // selection, so OK writes -1 over the 2.
    three.m_sensIndex = 2;
    three.m_incrE = 0.01f;
    three.m_pulsePeriod = 1.0f;
    three.m_pulseWidth = 0.1f;
    three.m_sampleWidth = 0.01f;
    TestDialogs().Script(kIddDpvKiC, HeadlessDialogScript().ExpectItems(321, {}).PressOk());
    // Ends with OK rather than Cancel, because the check that follows needs the selection to be
    // written back. That is also why the four fields above need valid values.
    EXPECT_EQ(three.DoModal(), plat::kIdOk);
    EXPECT_EQ(three.m_sensIndex, -1);
}

// The same selector value means different things in different classes: 0 leaves the combo empty in
// CDpvKo but chooses a list in CDpvKoC. A value has to be read together with its class.
TEST(DpvDialogs, OtherSelectorsChooseTheirSeriesLists)
{
    CDpvKo ko;
    ko.m_sensList = 0;
    TestDialogs().Script(kIddDpvKo, HeadlessDialogScript().ExpectItems(321, {}).PressCancel());
    ko.DoModal();

    CDpvKi ki;
    ki.m_sensList = 7;
    TestDialogs().Script(kIddDpvKi, HeadlessDialogScript().ExpectItems(321, Entries(SensLadder2e1to12)).PressCancel());
    ki.DoModal();

    CDpvKoC zero;
    zero.m_sensList = 0;
    TestDialogs().Script(kIddDpvKoC, HeadlessDialogScript()
                                         .ExpectItems(321, Entries(SensDecade3to12))
                                         .ExpectItems(510, Entries(SensDecade3to12))
                                         .PressCancel());
    zero.DoModal();

    // With 2 the main and the second combo get different lists, so a position in one does not
    // stand for the same entry in the other.
    CDpvKoC two;
    two.m_sensList = 2;
    TestDialogs().Script(kIddDpvKoC, HeadlessDialogScript()
                                         .ExpectItems(321, Entries(SensDecade2e1to12))
                                         .ExpectItems(510, Entries(SensDecade1to12))
                                         .PressCancel());
    two.DoModal();

    CDpvKoC five;
    five.m_sensList = 5;
    TestDialogs().Script(kIddDpvKoC, HeadlessDialogScript().ExpectItems(321, {}).ExpectItems(510, {}).PressCancel());
    five.DoModal();
}

// No selector is set in these three dialogs. In the two with a second electrode, both combos are
// expected to hold the same list.
TEST(DpvDialogs, FixedListsFillTheMainAndSecondCombos)
{
    CDpvKoB kob;
    TestDialogs().Script(kIddDpvKoB, HeadlessDialogScript()
                                         .ExpectItems(321, Entries(SensLadder1to12))
                                         .ExpectItems(510, Entries(SensLadder1to12))
                                         .PressCancel());
    kob.DoModal();
    CDpvZi zi;
    TestDialogs().Script(kIddDpvZi, HeadlessDialogScript().ExpectItems(321, Entries(SensDecade2e1to10)).PressCancel());
    zi.DoModal();
    CDpvYe ye;
    TestDialogs().Script(kIddDpvYe, HeadlessDialogScript()
                                        .ExpectItems(321, Entries(SensLadder3to5e11))
                                        .ExpectItems(510, Entries(SensLadder3to5e11))
                                        .PressCancel());
    ye.DoModal();
}

// ---- Opening values ----

TEST(DpvDialogs, ACheckOfFiveOpensClearAndAComboOfMinusOneStaysEmpty)
{
    CDpvYoB dialog;
    // 5 is not a valid check state. The box opens clear and OK writes 0 back, so the original 5 is
    // lost, whereas the -1 of the empty combo comes back unchanged.
    dialog.m_e2On = 5;
    dialog.m_sens2Index = -1;
    dialog.m_amplitude = 0.1f;
    dialog.m_incrE = 0.01f;
    dialog.m_pulsePeriod = 1.0f;
    dialog.m_pulseWidth = 0.1f;
    dialog.m_sampleWidth = 0.01f;
    TestDialogs().Script(kIddDpvYoB, HeadlessDialogScript().ExpectCheck(521, 0).ExpectSelection(510, -1).PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_e2On, 0);
    EXPECT_EQ(dialog.m_sens2Index, -1);
}

TEST(DpvDialogs, HelpAsksForTheTopicOfTheTemplateAndStaysOpen)
{
    CDpvKiC dialog;
    // Reading the caption after the click proves that the dialog is still open, so Help does not
    // end it.
    TestDialogs().Script(kIddDpvKiC, HeadlessDialogScript()
                                         .Click(plat::kIdHelp)
                                         .ExpectCaption("Differential Pulse Voltammetry Parameters")
                                         .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().HelpRequests().size(), 1u);
    // The topic is the help base plus the template id, which is 640 for this class.
    EXPECT_EQ(TestUi().HelpRequests()[0].topic, kTechniqueHelpBase + 640);
}

// ---- Second electrode ----

TEST(DpvDialogs, ScanOfTheSecondElectrodeTogglesItsPotentialWhichIsStillChecked)
{
    CDpvYu dialog;
    dialog.m_e2Scan = 1;
    dialog.m_e2 = 5.0f;  // outside -2..2
    // The amplitude is exchanged just before 522 and may not be 0 in this class, so it has to be
    // valid for the check to reach the potential.
    dialog.m_amplitude = 0.1f;
    dialog.m_incrE = 0.01f;
    dialog.m_pulsePeriod = 1.0f;
    dialog.m_pulseWidth = 0.1f;
    dialog.m_sampleWidth = 0.01f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddDpvYu, HeadlessDialogScript()
                                        .ExpectEnabled(522, false)
                                        .PressOk()
                                        .Click(538)
                                        .ExpectEnabled(522, true)
                                        .RunAs<CDpvYu>([](CDpvYu& shown) { EXPECT_EQ(shown.m_e2Scan, 0); })
                                        .Click(538)
                                        .ExpectEnabled(522, false)
                                        .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between -2 and 2.");
}

// ---- Electrode blocks ----

template <class D>
void SetValidFields(D& dialog)
{
    // Works for each of the three dialogs with electrode rows, since these values fit all their
    // ranges. The last four are needed because 0 is below their lower bounds.
    dialog.m_amplitude = 0.1f;
    dialog.m_incrE = 0.01f;
    dialog.m_pulsePeriod = 1.0f;
    dialog.m_pulseWidth = 0.1f;
    dialog.m_sampleWidth = 0.01f;
}

// The state of 531 is worked out from the electrode members when the dialog opens. Seven ones open
// it checked, and a single 0, here at index 4, opens it clear.
TEST(DpvDialogs, AllOnOpensCheckedOnlyWhenAllSevenAreOn)
{
    CDpvZe all;
    all.m_electrodeOn.fill(1);
    TestDialogs().Script(kIddDpvZe, HeadlessDialogScript().ExpectCheck(531, 1).PressCancel());
    all.DoModal();
    CDpvZeA six;
    six.m_electrodeOn.fill(1);
    six.m_electrodeOn[4] = 0;
    TestDialogs().Script(kIddDpvZeA, HeadlessDialogScript().ExpectCheck(531, 0).PressCancel());
    six.DoModal();
}

TEST(DpvDialogs, GroupSensitivityOpensOnItsFourthEntryAndSetsEveryElectrode)
{
    CDpvZe dialog;
    SetValidFields(dialog);
    dialog.m_sensIndex = 1;
    // Starting every electrode at 0 makes sure that the 2 found afterwards can only come from the
    // choice in 517.
    dialog.m_electrodeSensIndex.fill(0);
    // The opening text must be checked before Choose, which changes it. The choice reaches the row
    // combo 511 immediately, while the main list 321 keeps its position 1.
    TestDialogs().Script(kIddDpvZe, HeadlessDialogScript()
                                        .ExpectText(517, "1.e-006")
                                        .Choose(517, 2)
                                        .ExpectSelection(511, 2)
                                        .ExpectSelection(321, 1)
                                        .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    for (const int position : dialog.m_electrodeSensIndex) {
        EXPECT_EQ(position, 2);
    }
    EXPECT_EQ(dialog.m_sensIndex, 1);
}

// Control 535 shows m_electrodeE[1]. In CDpvZe the click on 531 puts the stored 0.5 back over the
// typed 1.5, while in CDpvZeA the typed text stays and OK stores it. A change to the shared
// behaviour of 531 has to keep this difference.
TEST(DpvDialogs, TypedPotentialIsLostOnAllOnInZeAndKeptInZeA)
{
    CDpvZe ze;
    SetValidFields(ze);
    ze.m_electrodeE[1] = 0.5f;
    TestDialogs().Script(kIddDpvZe,
                         HeadlessDialogScript().SetText(535, "1.5").Click(531).ExpectText(535, "0.5").PressOk());
    EXPECT_EQ(ze.DoModal(), plat::kIdOk);
    EXPECT_EQ(ze.m_electrodeE[1], 0.5f);

    CDpvZeA zea;
    SetValidFields(zea);
    zea.m_electrodeE[1] = 0.5f;
    TestDialogs().Script(kIddDpvZeA, HeadlessDialogScript()
                                         .SetText(535, "1.5")
                                         .Click(531)
                                         .ExpectText(535, "1.5")
                                         .ExpectCheck(521, 1)
                                         .ExpectCheck(530, 1)
                                         .PressOk());
    EXPECT_EQ(zea.DoModal(), plat::kIdOk);
    EXPECT_EQ(zea.m_electrodeE[1], 1.5f);
    for (const int on : zea.m_electrodeOn) {
        EXPECT_EQ(on, 1);
    }
}

TEST(DpvDialogs, CopyButtonSetsEveryPotentialAndADisabledEditStaysDisabledAndChecked)
{
    CDpvZe dialog;
    SetValidFields(dialog);
    // Scan on for index 2 disables its edit 532. The copy still has to reach that edit and must
    // leave it disabled.
    dialog.m_electrodeScan[2] = 1;
    TestDialogs().Script(kIddDpvZe, HeadlessDialogScript()
                                        .SetText(541, "0.25")
                                        .Click(1760)
                                        .ExpectText(522, "0.25")
                                        .ExpectText(529, "0.25")
                                        .ExpectText(532, "0.25")
                                        .ExpectEnabled(532, false)
                                        .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    // The 0.25 typed into 541 has to arrive in all the elements, including the one whose edit was
    // disabled.
    for (const float potential : dialog.m_electrodeE) {
        EXPECT_EQ(potential, 0.25f);
    }

    // A disabled edit's value is still checked on OK.
    CDpvZe refused;
    SetValidFields(refused);
    refused.m_electrodeScan[2] = 1;
    // 3 is outside the row range of -2 to 2 but inside the 3.276 allowed for the main potentials,
    // so the message also shows which of the two ranges applies.
    refused.m_electrodeE[2] = 3.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddDpvZe, HeadlessDialogScript().ExpectEnabled(532, false).PressOk().PressCancel());
    EXPECT_EQ(refused.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between -2 and 2.");
}

TEST(DpvDialogs, ElectrodeSevenComboComesBackAtPositionFour)
{
    CDpvZeA dialog;
    SetValidFields(dialog);
    // Position 6 is chosen in one combo only, so the element it comes back in can be told apart
    // from its neighbours.
    TestDialogs().Script(kIddDpvZeA, HeadlessDialogScript().Choose(515, 6).PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    // The choice made in 515 lands in element 4, and element 5 keeps its -1. Code that reads this
    // array must go by these positions.
    EXPECT_EQ(dialog.m_electrodeSensIndex[4], 6);
    EXPECT_EQ(dialog.m_electrodeSensIndex[5], -1);
}

TEST(DpvDialogs, FourChannelScanTogglesItsPotentialAndEveryComboHasTheBlockList)
{
    CDpvZu dialog;
    SetValidFields(dialog);
    // Index 1 belongs to scan box 1200 and potential 535: the edit opens disabled, and the click
    // on 1200 clears the scan and enables it.
    dialog.m_electrodeScan[1] = 1;
    TestDialogs().Script(kIddDpvZu, HeadlessDialogScript()
                                        .ExpectItems(321, Entries(SensDecade3to9))
                                        .ExpectItems(512, Entries(SensDecade3to9))
                                        .ExpectEnabled(535, false)
                                        .Click(1200)
                                        .ExpectEnabled(535, true)
                                        .Click(1702)
                                        .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_electrodeScan[1], 0);
    // The click on 1702 sets the element at index 1, which shows that OK stores this box as well.
    EXPECT_EQ(dialog.m_acCoupling[1], 1);
}

}  // namespace
