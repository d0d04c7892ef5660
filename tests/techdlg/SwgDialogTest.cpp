// The square wave generator dialog: its table, its real-valued cycles and its bounds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "res/SwgTemplate.h"
#include "techdlg/SwgDialog.h"
#include "tests/techdlg/PulseDialogExpectations.h"

namespace {

using plat::HeadlessDialogScript;
using namespace pulse_dialogs;

// Maps each control id to the member it fills, for the shared helpers that work with ids and
// member names.
const std::map<int, std::string> kMembers{
    {465, "m_cycles"}, {157, "m_frequency"}, {531, "m_stepEi"}, {522, "m_stepEf"}};
// The last two strings differ on purpose: the template lists the steps 531 and 522 first, while
// the exchange starts with 465 and 157. The order of refusals follows the exchange.
const std::vector<ExpectedDialog> kExpectedDialogs = {
    {"CSwg", 587, "Parameters for Sqaure Wave Generator", "531 522 157 465 OKCH", "465 157 531 522"}};

TEST(SwgDialog, TableIsTheTranscribedOne)
{
    CheckClassTable(kExpectedDialogs[0], kMembers);
}

TEST(SwgDialog, EveryBoundIsAcceptedAndJustOutsideRefused)
{
    CheckBounds(kExpectedDialogs, kMembers,
                {{{"CSwg"}, {{465, "1", "1e+014"}, {157, "0.001", "100000"}, {531, "-10", "10"}, {522, "-10", "10"}}}},
                {});
}

// The ranges of both members leave out 0, so they need a value before OK can succeed. The steps
// may stay at 0, which lies within -10 to 10.
const std::vector<std::pair<std::string, std::string>> kValid = {{"m_cycles", "1"}, {"m_frequency", "1"}};

// A fraction must survive the exchange, and 2.5 is exact in a float, so plain equality is enough.
// The upper bound is then typed in both notations to show that each is parsed.
TEST(SwgDialog, CyclesAreARealNumber)
{
    CSwg dialog;
    dialog.m_frequency = 1.0f;
    TestDialogs().Script(kIddSwg, HeadlessDialogScript().SetText(465, "2.5").PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_cycles, 2.5f);
    for (const char* typed : {"1e14", "100000000000000"}) {
        EXPECT_EQ(TypeAndPressOk("CSwg", kValid, 465, typed, false).result, plat::kIdOk) << typed;
    }
}

// All three edits hold bad input, but 465 comes first in the exchange. One message appears, and
// m_stepEi keeps 1 because 531 is not reached.
TEST(SwgDialog, HalfACycleIsRefusedBeforeAnyOtherFieldIsRead)
{
    CSwg dialog;
    dialog.m_stepEi = 1.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddSwg, HeadlessDialogScript()
                                      .SetText(531, "abc")
                                      .SetText(157, "0")
                                      .SetText(465, "0.5")
                                      .PressOk()
                                      .ExpectFocus(465)
                                      .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between 1 and 1e+014.");
    EXPECT_EQ(dialog.m_stepEi, 1.0f);
}

// Checks both sides of the lower limit, 0.001 and 0.0009, and then that the two steps are not
// required to differ.
TEST(SwgDialog, FrequencyFromAThousandthAndEqualStepsAreAccepted)
{
    EXPECT_EQ(TypeAndPressOk("CSwg", kValid, 157, "0.001", false).result, plat::kIdOk);
    EXPECT_EQ(TypeAndPressOk("CSwg", kValid, 157, "0.0009", true).result, plat::kIdCancel);
    CSwg dialog;
    dialog.m_cycles = 3.0f;
    dialog.m_frequency = 5.0f;
    TestDialogs().Script(kIddSwg, HeadlessDialogScript().SetText(531, "0.25").SetText(522, "0.25").PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_stepEi, dialog.m_stepEf);
}

}  // namespace
