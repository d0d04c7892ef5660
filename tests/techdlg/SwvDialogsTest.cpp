// The square wave voltammetry dialogs of the other series: their tables as transcribed here, every
// bound, the list selectors, the second electrode and the electrode blocks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "res/SwvTemplates.h"
#include "techdlg/SensitivityLists.h"
#include "techdlg/SwvDialogs.h"
#include "tests/techdlg/PulseDialogExpectations.h"

namespace {

using plat::HeadlessDialogScript;
using namespace pulse_dialogs;

// Covers the single controls only; the potentials and boxes of the electrode blocks are held in
// array members such as m_electrodeE.
const std::map<int, std::string> kMembers{
    {154, "m_amplitude"}, {135, "m_finalE"},    {134, "m_initE"},      {157, "m_frequency"},
    {153, "m_incrE"},     {139, "m_quietTime"}, {321, "m_sensIndex"},  {521, "m_e2On"},
    {538, "m_e2Scan"},    {522, "m_e2"},        {510, "m_sens2Index"},
};

const std::string kCaption = "Square Wave Voltammetry Parameters";
const std::string kRefTemplate = "134 135 153 154 157 139 321";
// The amplitude 154 leads the exchange although 134 leads the template, so a bad amplitude is
// reported before a bad potential.
const std::string kRefExchange = "154 135 134 157 153 139 321";
// The electrode 2 boxes come before everything else here and the potential 522 sits right after
// the amplitude. kE2Last instead appends the same controls to the reference order.
const std::string kE2First = "521 538 154 522 135 134 157 153 139 321 510";
// Built from kRefExchange at start-up, so it must stay below it: globals of one source file are
// initialised in the order they are defined.
const std::string kE2Last = kRefExchange + " 521 538 522 510";
// The reference order without 321, because the classes with electrode blocks exchange that control
// earlier, next to the block's own sensitivities.
const std::string kBlockFields = "154 135 134 157 153 139";

// Each row gives class, template id, caption, template order and exchange order, with a further
// number in some rows. CSwvZe is the one class with a caption of its own. The strings used here
// must be defined above this table.
const std::vector<ExpectedDialog> kExpectedDialogs = {
    {"CSwvZe", 441, "Parameters for Square Wave Voltammetry", kRefTemplate + " E1ON RADIOS ROWS7 ALLROW OKCH",
     "ON7 SCAN7 321 SENS7 POT7 " + kBlockFields + " E1ON MODE ALL"},
    {"CSwvZeA", 687, kCaption, kRefTemplate + " E1ON INDEP RADIOS ROWS7 ALLROW OKCH",
     "ON7 SCAN7 321 SENS7 POT7 " + kBlockFields + " E1ON MODE INDEP ALL"},
    {"CSwvZi", 466, kCaption, kRefTemplate + " OKCH", kRefExchange},
    {"CSwvZo", 491, kCaption, kRefTemplate + " OKCH", kRefExchange},
    {"CSwvYu", 492, kCaption, kRefTemplate + " E2 OKCH", kE2First},
    {"CSwvZu", 852, kCaption, kRefTemplate + " E1ON ROWS3 COUPLE4 INDEP RADIOS OKCH",
     "ON3 SCAN3 321 SENS3 POT3 " + kBlockFields + " E1ON MODE INDEP ACGON"},
    {"CSwvKi", 250, kCaption, kRefTemplate + " OKCH", kRefExchange, 0},
    {"CSwvKiC", 652, kCaption, kRefTemplate + " OKCH", kRefExchange, 1},
    {"CSwvKo", 214, kCaption, kRefTemplate + " OKCH", kRefExchange, 1},
    {"CSwvKoB", 535, kCaption, kRefTemplate + " E2 OKCH", kE2Last},
    {"CSwvKoC", 653, kCaption, kRefTemplate + " E2 OKCH", kE2Last, 1},
    {"CSwvYa", 215, kCaption, kRefTemplate + " OKCH", kRefExchange},
    {"CSwvYe", 216, kCaption, kRefTemplate + " E2 OKCH", kE2First},
    {"CSwvYi", 322, kCaption, kRefTemplate + " OKCH", kRefExchange},
    {"CSwvYiB", 564, kCaption, kRefTemplate + " OKCH", kRefExchange},
    {"CSwvYo", 323, kCaption, kRefTemplate + " E2 OKCH", kE2First},
    {"CSwvYoB", 565, kCaption, kRefTemplate + " E2 OKCH", kE2Last},
};

TEST(SwvDialogs, TablesAreTheTranscribedOnes)
{
    // Guards against a row being lost or added without notice, since the loop below would pass
    // just as well with fewer rows.
    ASSERT_EQ(kExpectedDialogs.size(), 17u);
    for (const ExpectedDialog& listed : kExpectedDialogs) {
        CheckClassTable(listed, kMembers);
    }
}

// clang-format off
const std::vector<BoundsGroup> kBounds = {
    {{"CSwvKi", "CSwvKiC", "CSwvKo", "CSwvKoB", "CSwvKoC", "CSwvZeA", "CSwvZu"},
     {{154, "0.001", "0.5"}, {kE, "-10", "10"}, {157, "1", "100000"}, {153, "0.001", "0.05"}, {139, "0", "100000"}}},
    {{"CSwvYiB", "CSwvYoB"},
     {{154, "0.001", "0.5"}, {kE, "-10", "10"}, {157, "1", "10000"}, {153, "0.001", "0.05"}, {139, "0", "100000"}}},
    {{"CSwvZi"},
     {{154, "0.001", "0.5"}, {kE, "-10", "10"}, {157, "0.1", "10000"}, {153, "0.001", "0.05"}, {139, "0", "100000"}}},
    {{"CSwvZe"},
     {{154, "0.001", "0.5"}, {kE, "-3.276", "3.276"}, {157, "1", "250"}, {153, "0.001", "0.05"}, {139, "0", "100000"}}},
    {{"CSwvZo"},
     {{154, "0.001", "0.5"}, {kE, "-2", "2"}, {157, "1", "5000"}, {153, "0.001", "0.02"}, {139, "0", "100000"}}},
    {{"CSwvYu"},
     {{154, "0.001", "0.5"}, {kE, "-2", "2"}, {157, "1", "5000"}, {153, "0.001", "0.04"}, {139, "0", "100000"}}},
    {{"CSwvYa"},
     {{154, "0.001", "0.5"}, {kE, "-2", "2"}, {157, "1", "40"}, {153, "0.001", "0.02"}, {139, "0", "100000"}}},
    {{"CSwvYe"},
     {{154, "0.001", "0.5"}, {kE, "-2", "2"}, {157, "1", "40"}, {153, "0.001", "0.04"}, {139, "0", "100000"}}},
    {{"CSwvYi", "CSwvYo"},
     {{154, "0.001", "0.5"}, {kE, "-3.275", "3.275"}, {157, "1", "40"}, {153, "0.001", "0.02"}, {139, "0", "100000"}}},
};
// The electrode blocks have their own potential ranges, which need not match the kE range of the
// same class. For CSwvZe, 2.5 lies within its kE range of -3.276 to 3.276 but is refused in the
// block edit 522.
const std::vector<BlockRange> kBlockBounds = {{"CSwvZe", "-2", "2"}, {"CSwvZeA", "-10", "10"}, {"CSwvZu", "-10", "10"}};
// clang-format on

TEST(SwvDialogs, EveryClassAcceptsEachBoundAndRefusesJustOutside)
{
    std::size_t classes = 0;
    for (const BoundsGroup& group : kBounds) {
        classes += group.classes.size();
    }
    EXPECT_EQ(classes, 17u);
    CheckBounds(kExpectedDialogs, kMembers, kBounds, kBlockBounds);
}

// None of these three ranges includes 0, so OK needs the values set. They fit every group in
// kBounds, even the narrowest: frequency 1 to 40 and increment 0.001 to 0.02.
const std::vector<std::pair<std::string, std::string>> kValid = {
    {"m_amplitude", "0.01"}, {"m_frequency", "10"}, {"m_incrE", "0.01"}};

// Both edits are bad, but 154 precedes 135 in the exchange. Validation stops at 0.6, so "abc"
// raises no message and m_finalE keeps its value. The last line shows that 0.5, the bound itself,
// passes.
TEST(SwvDialogs, ReferenceRefusesTheAmplitudeBeforeReadingFinalE)
{
    CSwvKiC dialog;
    dialog.m_finalE = 1.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddSwvKiC, HeadlessDialogScript()
                                         .SetText(135, "abc")
                                         .SetText(154, "0.6")
                                         .PressOk()
                                         .ExpectFocus(154)
                                         .ExpectWholeTextSelected(154)
                                         .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between 0.001 and 0.5.");
    EXPECT_EQ(dialog.m_finalE, 1.0f);
    EXPECT_EQ(TypeAndPressOk("CSwvKiC", kValid, 154, "0.5", false).result, plat::kIdOk);
}

// One typed value for one control of one class, with the exact prompt expected. The cases pick out
// limits that differ between classes: an increment of 0.04 is accepted by CSwvYu and refused by
// CSwvZo.
struct SingleCase {
    const char* className;
    int controlId;
    const char* typed;
    const char* refusal;  // empty: accepted
};

// clang-format off
const SingleCase kSingleCases[] = {
    {"CSwvZi", 157, "0.1", ""},
    {"CSwvZo", 157, "0.9", "Enter a number between 1 and 5000."},
    {"CSwvZe", 157, "300", "Enter a number between 1 and 250."},
    {"CSwvZe", 522, "2.5", "Enter a number between -2 and 2."},
    {"CSwvYu", 153, "0.04", ""},
    {"CSwvZo", 153, "0.04", "Enter a number between 0.001 and 0.02."},
};
// clang-format on

class SwvSingleField : public testing::TestWithParam<SingleCase> {};

TEST_P(SwvSingleField, IsAcceptedOrRefusedWithItsPrompt)
{
    const SingleCase& c = GetParam();
    // An empty refusal string means the value must be accepted, so this flag chooses the expected
    // result and whether a message is looked for.
    const bool refused = c.refusal[0] != '\0';
    const TypedOutcome outcome = TypeAndPressOk(c.className, kValid, c.controlId, c.typed, refused);
    EXPECT_EQ(outcome.result, refused ? plat::kIdCancel : plat::kIdOk);
    if (refused) {
        // Fatal, because the first message is read next.
        ASSERT_EQ(outcome.messages.size(), 1u);
        EXPECT_EQ(outcome.messages[0].text, c.refusal);
    } else {
        EXPECT_TRUE(outcome.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SwvSingleField, testing::ValuesIn(kSingleCases));

// Copies the views into owned strings, the form in which the scripts below take their expected
// items. The braces select the vector's iterator pair constructor.
std::vector<std::string> Entries(std::span<const std::string_view> list)
{
    return {list.begin(), list.end()};
}

// Sets m_sensList before opening and checks which entries reach the combo boxes. Values that
// select no list give an empty combo box, not a fallback list.
TEST(SwvDialogs, SelectorsChooseTheirLists)
{
    CSwvKo ko;
    // Selector 0 leaves the list of CSwvKo empty, so index 0 has no entry to select and comes back
    // as -1. This is the one case here that presses OK, so it also needs valid amplitude,
    // frequency and increment.
    ko.m_sensList = 0;
    ko.m_sensIndex = 0;
    ko.m_amplitude = 0.01f;
    ko.m_frequency = 10.0f;
    ko.m_incrE = 0.01f;
    TestDialogs().Script(kIddSwvKo, HeadlessDialogScript().ExpectItems(321, {}).PressOk());
    EXPECT_EQ(ko.DoModal(), plat::kIdOk);
    EXPECT_EQ(ko.m_sensIndex, -1);

    CSwvKiC three;
    three.m_sensList = 3;
    TestDialogs().Script(kIddSwvKiC, HeadlessDialogScript().ExpectItems(321, {}).PressCancel());
    three.DoModal();

    // The same selector value means different things in different classes: 0 gives CSwvKoC a full
    // list, in both combo boxes, but gave CSwvKo none.
    CSwvKoC zero;
    zero.m_sensList = 0;
    TestDialogs().Script(kIddSwvKoC, HeadlessDialogScript()
                                         .ExpectItems(321, Entries(SensDecade3to12))
                                         .ExpectItems(510, Entries(SensDecade3to12))
                                         .PressCancel());
    zero.DoModal();
    // The two CSwvKoC dialogs share a template id, so the first script is run to its end before
    // the second is registered.
    CSwvKoC five;
    five.m_sensList = 5;
    TestDialogs().Script(kIddSwvKoC, HeadlessDialogScript().ExpectItems(321, {}).ExpectItems(510, {}).PressCancel());
    five.DoModal();

    CSwvKi ki;
    ki.m_sensList = 1;
    TestDialogs().Script(kIddSwvKi, HeadlessDialogScript().ExpectItems(321, Entries(SensLadder2e1to12)).PressCancel());
    ki.DoModal();
}

// The box starts checked, so the potential is disabled on opening and each click reverses it. The
// member is read while the dialog is still open, which shows that the click itself updates
// m_e2Scan, without waiting for OK.
TEST(SwvDialogs, SecondElectrodeScanTogglesItsPotential)
{
    CSwvKoB dialog;
    dialog.m_e2Scan = 1;
    TestDialogs().Script(kIddSwvKoB, HeadlessDialogScript()
                                         .ExpectEnabled(522, false)
                                         .Click(538)
                                         .ExpectEnabled(522, true)
                                         .RunAs<CSwvKoB>([](CSwvKoB& shown) { EXPECT_EQ(shown.m_e2Scan, 0); })
                                         .Click(538)
                                         .ExpectEnabled(522, false)
                                         .PressCancel());
    dialog.DoModal();
}

// Three clicks on 1200 leave the scan checked, so m_electrodeScan[1] returns 1, and the first two
// show edit 535 being disabled and enabled again. The two single clicks that follow must come back
// as 1 in m_electrodeOn[5] and m_gain10[2].
TEST(SwvDialogs, FourChannelScanTogglesItsPotentialAndTheLaterOnBoxesGoWithTheirPairs)
{
    CSwvZu dialog;
    dialog.m_amplitude = 0.01f;
    dialog.m_frequency = 10.0f;
    dialog.m_incrE = 0.01f;
    TestDialogs().Script(kIddSwvZu, HeadlessDialogScript()
                                        .ExpectEnabled(535, true)
                                        .Click(1200)
                                        .ExpectEnabled(535, false)
                                        .Click(1200)
                                        .ExpectEnabled(535, true)
                                        .Click(1200)
                                        .Click(528)
                                        .Click(1699)
                                        .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_electrodeScan[1], 1);
    EXPECT_EQ(dialog.m_electrodeOn[5], 1);
    EXPECT_EQ(dialog.m_gain10[2], 1);
}

// The two eight-electrode classes treat typed text differently when 531 is clicked. CSwvZe puts
// the member's 0.5 back over the typed 1.5, while CSwvZeA keeps 1.5 and returns it on OK.
TEST(SwvDialogs, EightElectrodeGroupRowWorksInBothForms)
{
    CSwvZe ze;
    ze.m_amplitude = 0.01f;
    ze.m_frequency = 10.0f;
    ze.m_incrE = 0.01f;
    // This element is the one shown in edit 535. It differs from the typed 1.5 so that the text
    // after the click reveals its source.
    ze.m_electrodeE[1] = 0.5f;
    TestDialogs().Script(kIddSwvZe, HeadlessDialogScript()
                                        .SetText(535, "1.5")
                                        .Click(531)
                                        .ExpectText(535, "0.5")
                                        .Click(1206)
                                        .ExpectEnabled(529, false)
                                        .PressOk());
    EXPECT_EQ(ze.DoModal(), plat::kIdOk);
    // A single click on 1206 sets the scan flag of the whole row, and edit 529 is disabled along
    // with it.
    for (const int scan : ze.m_electrodeScan) {
        EXPECT_EQ(scan, 1);
    }
    CSwvZeA zea;
    zea.m_amplitude = 0.01f;
    zea.m_frequency = 10.0f;
    zea.m_incrE = 0.01f;
    TestDialogs().Script(kIddSwvZeA,
                         HeadlessDialogScript().SetText(535, "1.5").Click(531).ExpectText(535, "1.5").PressOk());
    EXPECT_EQ(zea.DoModal(), plat::kIdOk);
    EXPECT_EQ(zea.m_electrodeE[1], 1.5f);
}

}  // namespace
