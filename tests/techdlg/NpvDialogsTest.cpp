// The normal pulse voltammetry dialogs of the other series: their tables as transcribed here,
// every bound, the list selectors and the second electrode.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "res/NpvTemplates.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/SensitivityLists.h"
#include "tests/techdlg/PulseDialogExpectations.h"

namespace {

using plat::HeadlessDialogScript;
using namespace pulse_dialogs;

// Translates a control id into the member it is exchanged with, so that the tables below can be
// written in ids alone. One map serves every class; a class without a second electrode simply
// never names 521, 538, 522 or 510.
const std::map<int, std::string> kMembers{
    {135, "m_finalE"},     {134, "m_initE"},     {153, "m_incrE"},       {156, "m_pulsePeriod"},
    {152, "m_pulseWidth"}, {139, "m_quietTime"}, {155, "m_sampleWidth"}, {321, "m_sensIndex"},
    {521, "m_e2On"},       {538, "m_e2Scan"},    {522, "m_e2"},          {510, "m_sens2Index"},
};

const std::string kCaption = "Normal Pulse Voltammetry Parameters";
// Ids in the order of the template, which is not the order of the exchange: the template puts 134
// before 135 and 152 before 156, the exchange strings the other way round. Both orders are part of
// what is expected, so neither string may be sorted or reused for the other.
const std::string kRefTemplate = "134 135 153 152 155 156 139 321";
// Used also by classes that do have 155 but place it elsewhere: CNpvZe, CNpvZeA and CNpvZu append
// it after OKCH.
const std::string kNo155Template = "134 135 153 152 156 139 321";
const std::string kRefExchange = "135 134 153 156 152 139 155 321";
const std::string kNo155Exchange = "135 134 153 156 152 139 321";
// Electrode 2 is exchanged ahead of the common fields here, with only its combo 510 at the end; in
// kE2Last the whole group follows them.
const std::string kE2First = "521 538 522 135 134 153 156 152 139 321 510";
// Built from kRefExchange when the program starts. Objects of one source file are initialized in
// the order they are written, so this string and the table below must stay after the strings they
// join.
const std::string kE2Last = kRefExchange + " 521 538 522 510";
// Leaves out 321, because the block classes exchange it earlier, between the scan flags and the
// seven other sensitivities.
const std::string kBlockFields = "135 134 153 156 152 139 155";

// One row per class: name, template id, caption, then template order and exchange order. A
// trailing number is given for only some of the classes. A new class needs a row here, a place in
// kBounds and a higher count in both tests that expect 17.
const std::vector<ExpectedDialog> kExpectedDialogs = {
    {"CNpvZe", 438, "Parameters for Normal Pulse Voltammetry", kNo155Template + " E1ON ROWS7 ALLROW OKCH 155",
     "ON7 SCAN7 321 SENS7 POT7 " + kBlockFields + " E1ON ALL"},
    {"CNpvZeA", 682, kCaption, kNo155Template + " E1ON INDEP RADIOS ROWS7 ALLROW OKCH 155",
     "ON7 SCAN7 321 SENS7 POT7 " + kBlockFields + " E1ON MODE INDEP ALL"},
    {"CNpvZi", 462, kCaption, kRefTemplate + " OKCH", kRefExchange},
    {"CNpvZo", 489, kCaption, kRefTemplate + " OKCH", "135 134 153 156 152 139 321 155"},
    {"CNpvYu", 490, kCaption, kRefTemplate + " E2 OKCH", kE2First + " 155"},
    {"CNpvZu", 848, kCaption, kNo155Template + " E1ON ROWS3 COUPLE4 INDEP RADIOS OKCH 155",
     "ON7 SCAN3 321 SENS3 POT3 " + kBlockFields + " E1ON MODE INDEP ACG"},
    {"CNpvKi", 173, kCaption, kRefTemplate + " OKCH", kRefExchange, 0},
    {"CNpvKiC", 648, kCaption, kRefTemplate + " OKCH", kRefExchange, 1},
    {"CNpvKo", 207, kCaption, kRefTemplate + " OKCH", kRefExchange, 1},
    {"CNpvKoB", 533, kCaption, kRefTemplate + " E2 OKCH", kE2Last},
    {"CNpvKoC", 657, kCaption, kRefTemplate + " E2 OKCH", kE2Last, 1},
    {"CNpvYa", 208, kCaption, kNo155Template + " OKCH", kNo155Exchange},
    {"CNpvYe", 209, kCaption, kNo155Template + " E2 OKCH", kE2First},
    {"CNpvYi", 319, kCaption, kNo155Template + " OKCH", kNo155Exchange},
    {"CNpvYiB", 560, "Normal Pulse Voltammetry", kRefTemplate + " OKCH", kRefExchange},
    {"CNpvYo", 320, kCaption, kNo155Template + " E2 OKCH", kE2First},
    {"CNpvYoB", 561, kCaption, kRefTemplate + " E2 OKCH", kE2Last},
};

TEST(NpvDialogs, TablesAreTheTranscribedOnes)
{
    // The count stops the test if a row is lost; the loop alone would pass over a missing class in
    // silence.
    ASSERT_EQ(kExpectedDialogs.size(), 17u);
    for (const ExpectedDialog& listed : kExpectedDialogs) {
        CheckClassTable(listed, kMembers);
    }
}

// clang-format off
const std::vector<BoundsGroup> kBounds = {
    {{"CNpvZi", "CNpvKi", "CNpvKiC", "CNpvKo", "CNpvKoB", "CNpvKoC", "CNpvYiB", "CNpvYoB"},
     {{kE, "-10", "10"}, {153, "0.001", "0.05"}, {156, "0.01", "50"}, {152, "0.001", "10"}, {139, "0", "100000"},
      {155, "0.0001", "10"}}},
    {{"CNpvZeA", "CNpvZu"},
     {{kE, "-10", "10"}, {153, "0.001", "0.05"}, {156, "0.005", "50"}, {152, "0.001", "10"}, {139, "0", "100000"},
      {155, "0.0001", "10"}}},
    {{"CNpvZe"},
     {{kE, "-3.276", "3.276"}, {153, "0.001", "0.05"}, {156, "0.01", "50"}, {152, "0.005", "10"},
      {139, "0", "100000"}, {155, "0.002", "10"}}},
    {{"CNpvZo"},
     {{kE, "-2", "2"}, {153, "0.001", "0.02"}, {156, "0.001", "100"}, {152, "0.0002", "10"}, {139, "0", "100000"},
      {155, "0.0001", "5"}}},
    {{"CNpvYu"},
     {{kE, "-2", "2"}, {153, "0.001", "0.02"}, {156, "0.001", "100"}, {152, "0.0001", "10"}, {139, "0", "100000"},
      {155, "0.0001", "5"}}},
    {{"CNpvYa", "CNpvYe"},
     {{kE, "-2", "2"}, {153, "0.001", "0.02"}, {156, "0.02", "100"}, {152, "0.01", "10"}, {139, "0", "100000"}}},
    {{"CNpvYi", "CNpvYo"},
     {{kE, "-3.275", "3.275"}, {153, "0.001", "0.02"}, {156, "0.02", "100"}, {152, "0.01", "10"},
      {139, "0", "100000"}}},
};
// The electrode potentials have ranges of their own. In CNpvZe they stop at 2 although the other
// potentials reach 3.276; in CNpvZeA and CNpvZu both ranges are the same.
const std::vector<BlockRange> kBlockBounds = {{"CNpvZe", "-2", "2"}, {"CNpvZeA", "-10", "10"}, {"CNpvZu", "-10", "10"}};
// clang-format on

TEST(NpvDialogs, EveryClassAcceptsEachBoundAndRefusesJustOutside)
{
    // Adds up the classes of the groups, 8 + 2 + 1 + 1 + 1 + 2 + 2 = 17, so that a class added to
    // the table but not to the bounds is noticed.
    std::size_t classes = 0;
    for (const BoundsGroup& group : kBounds) {
        classes += group.classes.size();
    }
    EXPECT_EQ(classes, 17u);
    CheckBounds(kExpectedDialogs, kMembers, kBounds, kBlockBounds);
}

// Holds just the fields whose minimum lies above zero in the groups that bound them. Potentials
// and quiet time accept 0 everywhere and need no entry. The values fit each class used below: a
// pulse width of 0.05, for example, is above the 0.01 that CNpvYa demands.
const std::vector<std::pair<std::string, std::string>> kValid = {
    {"m_incrE", "0.01"}, {"m_pulsePeriod", "0.5"}, {"m_pulseWidth", "0.05"}, {"m_sampleWidth", "0.01"}};

// Both limits belong to the range: exactly -10 and 10 pass, and 10.001 is refused. The last
// argument says whether a refusal is expected.
TEST(NpvDialogs, ReferenceRefusesAFinalEJustAboveTen)
{
    for (const char* bound : {"-10", "10"}) {
        const TypedOutcome accepted = TypeAndPressOk("CNpvKiC", kValid, 135, bound, false);
        EXPECT_EQ(accepted.result, plat::kIdOk);
    }
    const TypedOutcome refused = TypeAndPressOk("CNpvKiC", kValid, 135, "10.001", true);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text, "Enter a number between -10 and 10.");
}

// The same control has a different minimum per class: 0.01 in CNpvYa, 0.001 in CNpvKiC, 0.0001 in
// CNpvYu and 0.0002 in CNpvZo. That is why 0.0001 passes in one of the last two and not in the
// other.
TEST(NpvDialogs, SeriesYaTakesPulseWidthsFromOneHundredthOnly)
{
    EXPECT_EQ(TypeAndPressOk("CNpvYa", kValid, 152, "0.01", false).result, plat::kIdOk);
    const TypedOutcome refused = TypeAndPressOk("CNpvYa", kValid, 152, "0.005", true);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text, "Enter a number between 0.01 and 10.");
    EXPECT_EQ(TypeAndPressOk("CNpvKiC", kValid, 152, "0.001", false).result, plat::kIdOk);
    EXPECT_EQ(TypeAndPressOk("CNpvYu", kValid, 152, "0.0001", false).result, plat::kIdOk);
    // A refused run cannot end with OK, so it is closed with Cancel and returns that id.
    EXPECT_EQ(TypeAndPressOk("CNpvZo", kValid, 152, "0.0001", true).result, plat::kIdCancel);
}

// 2.5 would be valid for the initial potential, so its refusal in 536 proves that the electrode
// edit is checked against its own, narrower range.
TEST(NpvDialogs, SeriesZeRefusesAnElectrodePotentialItsInitEAccepts)
{
    EXPECT_EQ(TypeAndPressOk("CNpvZe", kValid, 134, "3.276", false).result, plat::kIdOk);
    const TypedOutcome refused = TypeAndPressOk("CNpvZe", kValid, 536, "2.5", true);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text, "Enter a number between -2 and 2.");
}

// The lists are views, while the script compares owned strings. The range constructor is needed
// since a string_view does not turn into a string implicitly.
std::vector<std::string> Entries(std::span<const std::string_view> list)
{
    return {list.begin(), list.end()};
}

// The same selector value works differently per class: 0 empties the list in CNpvKo but fills both
// combos in CNpvKoC, and 5 fills the list in CNpvKi but empties both in CNpvKoC. An empty list
// does not block OK; it turns the index 1 into -1.
TEST(NpvDialogs, SelectorsChooseTheirLists)
{
    CNpvKo ko;
    ko.m_sensList = 0;
    ko.m_sensIndex = 1;
    // Only this dialog is confirmed with OK, so only it needs numbers within their ranges; the
    // others are cancelled.
    ko.m_incrE = 0.01f;
    ko.m_pulsePeriod = 1.0f;
    ko.m_pulseWidth = 0.1f;
    ko.m_sampleWidth = 0.01f;
    TestDialogs().Script(kIddNpvKo, HeadlessDialogScript().ExpectItems(321, {}).PressOk());
    EXPECT_EQ(ko.DoModal(), plat::kIdOk);
    EXPECT_EQ(ko.m_sensIndex, -1);

    CNpvKi ki;
    ki.m_sensList = 5;
    TestDialogs().Script(
        kIddNpvKi,
        HeadlessDialogScript().ExpectItems(321, Entries(SensLadder2e1to12)).ExpectSelection(321, -1).PressCancel());
    ki.DoModal();

    CNpvKoC zero;
    zero.m_sensList = 0;
    TestDialogs().Script(kIddNpvKoC, HeadlessDialogScript()
                                         .ExpectItems(321, Entries(SensDecade3to12))
                                         .ExpectItems(510, Entries(SensDecade3to12))
                                         .PressCancel());
    zero.DoModal();
    CNpvKoC five;
    five.m_sensList = 5;
    TestDialogs().Script(kIddNpvKoC, HeadlessDialogScript().ExpectItems(321, {}).ExpectItems(510, {}).PressCancel());
    five.DoModal();
}

// Valid indexes run from 0 to 11, so 12 is the first one past the end. The combo opens without a
// selection and OK writes that back as -1 instead of keeping 12.
TEST(NpvDialogs, ASensitivityPastTheEndComesBackAsNone)
{
    CNpvKiC dialog;
    dialog.m_sensIndex = 12;  // the default list has 12 entries
    dialog.m_incrE = 0.01f;
    dialog.m_pulsePeriod = 1.0f;
    dialog.m_pulseWidth = 0.1f;
    dialog.m_sampleWidth = 0.01f;
    TestDialogs().Script(kIddNpvKiC, HeadlessDialogScript().ExpectSelection(321, -1).PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_sensIndex, -1);
}

// Scanning disables edit 522 but does not exempt it: OK still refuses the -2.5 and puts the focus
// there. The two later clicks on 538 raise no message although -2.5 is still in the edit, so a
// single queued answer and a single recorded message are enough.
TEST(NpvDialogs, SecondElectrodeScanTogglesItsPotentialWhichIsStillChecked)
{
    CNpvYe dialog;
    dialog.m_e2Scan = 1;
    dialog.m_e2 = -2.5f;
    // The other numbers are in range so that -2.5 is the only possible reason for the refusal. No
    // sample width is set, as CNpvYe does not exchange 155.
    dialog.m_incrE = 0.01f;
    dialog.m_pulsePeriod = 1.0f;
    dialog.m_pulseWidth = 0.1f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddNpvYe, HeadlessDialogScript()
                                        .ExpectEnabled(522, false)
                                        .PressOk()
                                        .ExpectFocus(522)
                                        .Click(538)
                                        .ExpectEnabled(522, true)
                                        .RunAs<CNpvYe>([](CNpvYe& shown) { EXPECT_EQ(shown.m_e2Scan, 0); })
                                        .Click(538)
                                        .ExpectEnabled(522, false)
                                        .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between -2 and 2.");
}

}  // namespace
