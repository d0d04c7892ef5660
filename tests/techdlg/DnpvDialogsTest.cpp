// The differential normal pulse voltammetry dialogs of the other series: their tables as
// transcribed here, every bound, the list selectors and the second electrode.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "res/DnpvTemplates.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/SensitivityLists.h"
#include "tests/techdlg/PulseDialogExpectations.h"

namespace {

using plat::HeadlessDialogScript;
using namespace pulse_dialogs;

// Control ids and the members they exchange with, shared by all the classes below. The last four
// ids appear only in the exchange of CDnpvYu, CDnpvKoB and CDnpvKoC.
const std::map<int, std::string> kMembers{
    {450, "m_openCircuitInitE"},
    {154, "m_amplitude"},
    {135, "m_finalE"},
    {134, "m_initE"},
    {153, "m_incrE"},
    {156, "m_pulsePeriod"},
    {157, "m_pulseWidth"},
    {540, "m_pulseWidth2"},
    {139, "m_quietTime"},
    {155, "m_sampleWidth"},
    {321, "m_sensIndex"},
    {521, "m_e2On"},
    {538, "m_e2Scan"},
    {522, "m_e2"},
    {510, "m_sens2Index"},
};

const std::string kParameters = "Differential Normal Pulse Voltammetry Parameters";
const std::string kShort = "Differential Normal Pulse Voltammetry";
// Template order and exchange order are separate facts: 450 ends this template list but opens the
// exchange list, and 155 stands before 156 here but after 139 there.
const std::string kRefTemplate = "134 135 153 154 157 540 155 156 139 321 450";
const std::string kNo450Template = "134 135 153 154 157 540 155 156 139 321";
// On OK the fields are checked in this order, so a change here also changes which of two bad
// fields is reported first.
const std::string kRefExchange = "450 154 135 134 153 156 157 540 139 155 321";
const std::string kNo450Exchange = "154 135 134 153 156 157 540 139 155 321";

// CDnpvKoB and CDnpvKoC have 450 after the second electrode in the template, yet they still
// exchange it first. The caption expected of CDnpvYu ends in a space.
const std::vector<ExpectedDialog> kExpectedDialogs = {
    {"CDnpvZi", 458, kParameters, kRefTemplate + " OKCH", kRefExchange},
    {"CDnpvZo", 497, "Parameters for Differential Normal Pulse Voltammetry", kNo450Template + " OKCH", kNo450Exchange},
    {"CDnpvYu", 498, kParameters + " ", kNo450Template + " OKCH E2", kNo450Exchange + " 521 538 522 510"},
    {"CDnpvKi", 193, kParameters, kRefTemplate + " OKCH", kRefExchange, 0},
    {"CDnpvKiC", 638, kShort, kRefTemplate + " OKCH", kRefExchange, 1},
    {"CDnpvKoB", 534, kParameters, kNo450Template + " E2 450 OKCH", kRefExchange + " 521 538 522 510"},
    {"CDnpvKoC", 660, kShort, kNo450Template + " E2 450 OKCH", kRefExchange + " 521 538 522 510"},
};

TEST(DnpvDialogs, TablesAreTheTranscribedOnes)
{
    for (const ExpectedDialog& listed : kExpectedDialogs) {
        CheckClassTable(listed, kMembers);
    }
}

// clang-format off
const std::vector<BoundsGroup> kBounds = {
    {{"CDnpvZi", "CDnpvKi", "CDnpvKiC", "CDnpvKoB", "CDnpvKoC"},
     {{154, "0.001", "0.5"}, {kE, "-10", "10"}, {153, "0.001", "0.05"}, {156, "0.05", "50"}, {157, "0.01", "10"},
      {540, "0.01", "10"}, {139, "0", "100000"}, {155, "0.001", "0.5"}}},
    {{"CDnpvZo", "CDnpvYu"},
     {{154, "0.001", "0.5"}, {kE, "-2", "2"}, {153, "0.001", "0.02"}, {156, "0.001", "100"}, {157, "0.0002", "10"},
      {540, "0.0002", "10"}, {139, "0", "100000"}, {155, "0.0001", "0.5"}}},
};
// clang-format on

TEST(DnpvDialogs, EveryClassAcceptsEachBoundAndRefusesJustOutside)
{
    // The last argument is empty because none of these classes has electrode rows with a range of
    // their own.
    CheckBounds(kExpectedDialogs, kMembers, kBounds, {});
}

// These values lie inside both groups of bounds above. They are needed because all six fields have
// a lower bound above 0, so a field left at 0 would be refused in place of the one under test.
const std::vector<std::pair<std::string, std::string>> kValid = {{"m_amplitude", "0.01"},  {"m_incrE", "0.01"},
                                                                 {"m_pulsePeriod", "1"},   {"m_pulseWidth", "0.1"},
                                                                 {"m_pulseWidth2", "0.1"}, {"m_sampleWidth", "0.01"}};

TEST(DnpvDialogs, TheAmplitudeIsReportedBeforeTheSamplingWidth)
{
    CDnpvKiC dialog;
    // The answer to the message box is queued first, because the box opens while DoModal is still
    // running.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(
        kIddDnpvKiC,
        HeadlessDialogScript().SetText(154, "0").SetText(155, "0.6").PressOk().ExpectFocus(154).PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    // Both fields have the range 0.001 to 0.5, so this text would fit either of them. The focus
    // step on 154 in the script is what shows that the amplitude was reported.
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between 0.001 and 0.5.");
}

TEST(DnpvDialogs, SeriesZoTakesShortPulsesThatTheReferenceRefuses)
{
    // 0.0002 is exactly the lower bound of both widths in CDnpvZo, while CDnpvKiC starts at 0.01.
    // The last argument says whether a refusal is expected, in which case the dialog ends with
    // Cancel.
    for (const int id : {157, 540}) {
        EXPECT_EQ(TypeAndPressOk("CDnpvZo", kValid, id, "0.0002", false).result, plat::kIdOk);
        EXPECT_EQ(TypeAndPressOk("CDnpvKiC", kValid, id, "0.0002", true).result, plat::kIdCancel);
    }
    // The period works the same way: 0.001 is the lower bound in CDnpvZo, against 0.05 in
    // CDnpvKiC.
    EXPECT_EQ(TypeAndPressOk("CDnpvZo", kValid, 156, "0.001", false).result, plat::kIdOk);
    EXPECT_EQ(TypeAndPressOk("CDnpvKiC", kValid, 156, "0.001", true).result, plat::kIdCancel);
}

std::vector<std::string> Entries(std::span<const std::string_view> list)
{
    // The iterator pair builds each std::string explicitly from its string_view, a conversion the
    // language does not make implicitly.
    return {list.begin(), list.end()};
}

TEST(DnpvDialogs, SelectorsAndFixedListsFillTheCombos)
{
    CDnpvKi ki;
    ki.m_sensList = 1;
    TestDialogs().Script(
        kIddDnpvKi,
        HeadlessDialogScript().ExpectItems(321, Entries(SensLadder2e1to12)).ExpectSelection(321, -1).PressCancel());
    ki.DoModal();
    CDnpvKiC three;
    // Selector value 3 matches no list in this class, so the combo is expected to stay empty.
    three.m_sensList = 3;
    TestDialogs().Script(kIddDnpvKiC, HeadlessDialogScript().ExpectItems(321, {}).PressCancel());
    three.DoModal();
    CDnpvKoC koc;
    TestDialogs().Script(kIddDnpvKoC, HeadlessDialogScript()
                                          .ExpectItems(321, Entries(SensDecade1to12))
                                          .ExpectItems(510, Entries(SensDecade1to12))
                                          .PressCancel());
    koc.DoModal();
}

TEST(DnpvDialogs, SecondElectrodeOpensOffUnlessTheCallerWritesIt)
{
    // Nothing is set before opening, so these are the class's own defaults. The potential in 522
    // is enabled because the scan box 538 is clear.
    CDnpvKoB kob;
    TestDialogs().Script(kIddDnpvKoB, HeadlessDialogScript()
                                          .ExpectCheck(521, 0)
                                          .ExpectCheck(538, 0)
                                          .ExpectText(522, "0")
                                          .ExpectSelection(510, -1)
                                          .ExpectEnabled(522, true)
                                          .PressCancel());
    kob.DoModal();
    CDnpvKoC koc;
    // With the scan on, 522 opens disabled. The click clears the box and enables the edit, and
    // RunAs shows that the member already follows the click, before OK or Cancel is pressed.
    koc.m_e2Scan = 1;
    TestDialogs().Script(kIddDnpvKoC, HeadlessDialogScript()
                                          .ExpectEnabled(522, false)
                                          .Click(538)
                                          .ExpectEnabled(522, true)
                                          .RunAs<CDnpvKoC>([](CDnpvKoC& shown) { EXPECT_EQ(shown.m_e2Scan, 0); })
                                          .PressCancel());
    koc.DoModal();
}

}  // namespace
