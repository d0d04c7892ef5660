/*
 * Scripted dialog runs check how electrode controls and dialog fields stay in step.
 * Seven-electrode tests are written once and run against three fixtures, with a shape type turning
 * an electrode position into the field that fixture keeps it in. Each test fills fields, registers
 * a script of clicks and expectations under the dialog's id, and then opens the dialog, which
 * plays the script in order; fields are compared afterwards. Separate tests cover a four-channel
 * block, including which fields a refused OK leaves unwritten, and forms with a single scan box.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/ElectrodeBlockControls.h"
#include "tests/TestEnvironment.h"
#include "tests/support/BlockFixtures.h"

namespace {

using plat::HeadlessDialogScript;

// One electrode dialog as the tests see it: its members by electrode (k = 0 for electrode 2), the
// id of its "E2-8 (V):" edit, and whether its group handlers read the controls first.
struct ScalarShape {
    using Dialog = ScalarElectrodeFixture;
    // Every shape must offer this same set of names, since the typed tests reach a dialog only
    // through them. The id is part of the shape because the edit that feeds the copy button is
    // numbered differently in the array dialogs, which use 541.
    static constexpr int kAllPotentialId = kFixtureAllPotentialId;
    static constexpr bool kGroupHandlersReadFirst = true;
    static int& On(Dialog& d, int k)
    {
        // The order of the member pointers is the mapping: k = 0 picks m_e2On and k = 6 picks
        // m_e8On. Nothing checks the range, so k must stay within 0 to 6.
        static constexpr std::array kOn{&Dialog::m_e2On, &Dialog::m_e3On, &Dialog::m_e4On, &Dialog::m_e5On,
                                        &Dialog::m_e6On, &Dialog::m_e7On, &Dialog::m_e8On};
        return d.*kOn[static_cast<std::size_t>(k)];
    }
    static int& Scan(Dialog& d, int k)
    {
        static constexpr std::array kScan{&Dialog::m_e2Scan, &Dialog::m_e3Scan, &Dialog::m_e4Scan, &Dialog::m_e5Scan,
                                          &Dialog::m_e6Scan, &Dialog::m_e7Scan, &Dialog::m_e8Scan};
        return d.*kScan[static_cast<std::size_t>(k)];
    }
    static float& Potential(Dialog& d, int k)
    {
        static constexpr std::array kE{&Dialog::m_e2Potential, &Dialog::m_e3Potential, &Dialog::m_e4Potential,
                                       &Dialog::m_e5Potential, &Dialog::m_e6Potential, &Dialog::m_e7Potential,
                                       &Dialog::m_e8Potential};
        return d.*kE[static_cast<std::size_t>(k)];
    }
    static int& Sensitivity(Dialog& d, int k)
    {
        // These follow electrode order without a swap, so k = 4 is m_sens6Index. ArrayShape has to
        // reorder to give the same meaning to k.
        static constexpr std::array kSens{&Dialog::m_sens2Index, &Dialog::m_sens3Index, &Dialog::m_sens4Index,
                                          &Dialog::m_sens5Index, &Dialog::m_sens6Index, &Dialog::m_sens7Index,
                                          &Dialog::m_sens8Index};
        return d.*kSens[static_cast<std::size_t>(k)];
    }
};

template <class D, int AllPotentialId, bool ReadFirst>
struct ArrayShape {
    using Dialog = D;
    static constexpr int kAllPotentialId = AllPotentialId;
    static constexpr bool kGroupHandlersReadFirst = ReadFirst;
    static int& On(Dialog& d, int k) { return d.m_electrodeOn[static_cast<std::size_t>(k)]; }
    static int& Scan(Dialog& d, int k) { return d.m_electrodeScan[static_cast<std::size_t>(k)]; }
    static float& Potential(Dialog& d, int k) { return d.m_electrodeE[static_cast<std::size_t>(k)]; }
    // Electrodes 6 and 7 sit at positions 5 and 4.
    static int& Sensitivity(Dialog& d, int k)
    {
        // Only the sensitivities are stored in swapped order; the other accessors index by k
        // directly. Undoing the swap here lets a test say k = 4 for electrode 6 whatever the
        // dialog, so position 5 is read for it and position 4 for k = 5.
        const int position = k == 4 ? 5 : k == 5 ? 4 : k;
        return d.m_electrodeSensIndex[static_cast<std::size_t>(position)];
    }
};
using ZeShape = ArrayShape<ArrayElectrodeZeFixture, 541, false>;
using ZeAShape = ArrayShape<ArrayElectrodeZeAFixture, 541, true>;

template <class Shape>
class ElectrodeBlockTest : public testing::Test {
protected:
    using Dialog = typename Shape::Dialog;

    // The script has to be registered before DoModal, which plays it. The result of DoModal is not
    // returned, so tests using this helper judge the outcome from the script's expectations and
    // the dialog's fields. They call it through this-> because the base class depends on the type
    // parameter.
    void Run(Dialog& dialog, HeadlessDialogScript script)
    {
        TestDialogs().Script(dialog.Id(), std::move(script));
        dialog.DoModal();
    }
};

using Shapes = testing::Types<ScalarShape, ZeShape, ZeAShape>;
// Each typed test is instantiated once per listed shape, with TypeParam as the shape. Another
// dialog joins all of these tests by adding its shape to the list.
TYPED_TEST_SUITE(ElectrodeBlockTest, Shapes);

TYPED_TEST(ElectrodeBlockTest, GroupBoxesOpenCheckedOnlyWhenAllSevenElectrodesAre)
{
    // The value -1 matches no electrode, so that pass has all seven set. The others clear the
    // first, a middle and the last electrode in turn, which would expose a group box that looks at
    // only some of them.
    for (const int clear : {-1, 0, 3, 6}) {
        typename TypeParam::Dialog dialog;
        for (int k = 0; k < 7; ++k) {
            TypeParam::On(dialog, k) = k == clear ? 0 : 1;
            TypeParam::Scan(dialog, k) = k == clear ? 0 : 1;
        }
        HeadlessDialogScript script;
        script.ExpectCheck(531, clear < 0 ? 1 : 0).ExpectCheck(kIdcAllScan, clear < 0 ? 1 : 0);
        for (int k = 0; k < 7; ++k) {
            // A potential edit is open only while its electrode is not scanning. With clear = 3
            // just the fourth edit is enabled, although that electrode's On flag is 0 too; with
            // clear = -1 none is.
            script.ExpectEnabled(kElectrodePotentialIds[static_cast<std::size_t>(k)], k == clear);
        }
        this->Run(dialog, script.PressCancel());
    }
}

TYPED_TEST(ElectrodeBlockTest, GroupComboOpensOnItsFourthEntryAndSetsEveryElectrodeButNotTheMainCombo)
{
    typename TypeParam::Dialog dialog;
    // The main combo starts at 1, which differs from both the group's opening entry 3 and the
    // chosen entry 2, so an unwanted write to it would show.
    dialog.m_sensIndex = 1;
    for (int k = 0; k < 7; ++k) {
        // A different index per electrode makes the swapped storage visible: combo 515 must open
        // on electrode 7's value 5 and combo 514 on electrode 6's value 4.
        TypeParam::Sensitivity(dialog, k) = k;
    }
    HeadlessDialogScript script;
    script.ExpectSelection(kIdcAllSensitivity, 3).ExpectText(kIdcAllSensitivity, "1.e-006");
    script.ExpectSelection(515, 5).ExpectSelection(514, 4);
    script.Choose(kIdcAllSensitivity, 2);
    for (const int combo : kElectrodeSensitivityIds) {
        script.ExpectText(combo, "1.e-005");
    }
    script.ExpectSelection(kFixtureSensitivityId, 1);
    this->Run(dialog, script.PressOk());
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(TypeParam::Sensitivity(dialog, k), 2) << "electrode " << k + 2;
    }
    EXPECT_EQ(dialog.m_sensIndex, 1);
}

TYPED_TEST(ElectrodeBlockTest, AChoiceInAnElectrodeComboComesBackInThatElectrodesPlace)
{
    typename TypeParam::Dialog dialog;
    // The two choices differ, so exchanging electrodes 6 and 7 on the way back would fail both
    // checks.
    this->Run(dialog, HeadlessDialogScript().Choose(515, 6).Choose(514, 1).PressOk());
    EXPECT_EQ(TypeParam::Sensitivity(dialog, 5), 6) << "electrode 7";
    EXPECT_EQ(TypeParam::Sensitivity(dialog, 4), 1) << "electrode 6";
}

TYPED_TEST(ElectrodeBlockTest, TextTypedBeforeAGroupClickIsKeptOnlyWhereTheHandlersReadFirst)
{
    typename TypeParam::Dialog dialog;
    TypeParam::Potential(dialog, 1) = 0.5f;
    const std::string shown = TypeParam::kGroupHandlersReadFirst ? "1.5" : "0.5";
    // The field holds 0.5 while the edit shows 1.5 when box 531 is clicked. A handler that reads
    // first stores 1.5 before refreshing the controls; one that does not refreshes from the old
    // field, so the edit falls back to 0.5 and OK then stores that.
    this->Run(dialog, HeadlessDialogScript()
                          .SetText(535, "1.5")
                          .Click(531)
                          .ExpectText(535, shown)
                          .ExpectCheck(521, 1)
                          .ExpectCheck(530, 1)
                          .PressOk());
    // Exact comparison works here because 0.5 and 1.5 have exact float values.
    EXPECT_EQ(TypeParam::Potential(dialog, 1), TypeParam::kGroupHandlersReadFirst ? 1.5f : 0.5f);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(TypeParam::On(dialog, k), 1);
    }
}

TYPED_TEST(ElectrodeBlockTest, CopyReachesEveryPotentialAndAScanningEditStaysDisabled)
{
    typename TypeParam::Dialog dialog;
    // Electrode 4 scans, so edit 532 is disabled. The copy must still change its text and field,
    // yet must not enable it.
    TypeParam::Scan(dialog, 2) = 1;
    HeadlessDialogScript script;
    script.SetText(TypeParam::kAllPotentialId, "0.25").Click(kIdcCopyPotentialToAll);
    for (const int edit : kElectrodePotentialIds) {
        script.ExpectText(edit, "0.25");
    }
    script.ExpectEnabled(532, false);
    this->Run(dialog, script.PressOk());
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(TypeParam::Potential(dialog, k), 0.25f) << "electrode " << k + 2;
    }
}

TYPED_TEST(ElectrodeBlockTest, CopyOfAValueOutOfRangeWarnsAndStillCopiesAndOkRefusesTheFirstCopy)
{
    typename TypeParam::Dialog dialog;
    TypeParam::Scan(dialog, 0) = 1;
    // One answer is queued for each expected message: the first when the copy is clicked, the
    // second when OK is refused.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // 2.5 lies above the limit of 2, but the copy still reaches the first and last edits. OK then
    // stops at 522, even though electrode 2 is marked as scanning, and the dialog stays open,
    // which is why the script has to end with Cancel.
    this->Run(dialog, HeadlessDialogScript()
                          .SetText(TypeParam::kAllPotentialId, "2.5")
                          .Click(kIdcCopyPotentialToAll)
                          .ExpectText(522, "2.5")
                          .ExpectText(529, "2.5")
                          .PressOk()
                          .ExpectFocus(522)
                          .ExpectWholeTextSelected(522)
                          .PressCancel());
    // The count is asserted first because the loop would pass without checking anything if no
    // message had been shown.
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    for (const plat::MessageRequest& message : TestUi().Messages()) {
        EXPECT_EQ(message.text, "Enter a number between -2 and 2.");
        EXPECT_EQ(message.icon, plat::MessageIcon::Warning);
    }
}

TYPED_TEST(ElectrodeBlockTest, GroupScanSetsEveryScanAndItsEnablingAndAScanToggleUndoesItsOwn)
{
    typename TypeParam::Dialog dialog;
    HeadlessDialogScript script;
    script.Click(kIdcAllScan);
    for (const int edit : kElectrodePotentialIds) {
        script.ExpectEnabled(edit, false);
    }
    // After the group click has set every scan, three clicks on 1202 clear, set and clear
    // electrode 5 again. The odd count leaves its scan at 0 and its edit 523 enabled, while the
    // other six stay at 1.
    script.Click(1202).ExpectEnabled(523, true).Click(1202).Click(1202).ExpectEnabled(523, true);
    this->Run(dialog, script.PressOk());
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(TypeParam::Scan(dialog, k), k == 3 ? 0 : 1) << "electrode " << k + 2;
    }
}

// ---- Four channels ----

TEST(FourChannelBlockTest, FillsItsCombosAndRulesThePotentialsOfElectrodesTwoToFour)
{
    FourChannelFixture dialog;
    // Position 0 is electrode 2 here, so only electrode 3 starts out scanning and its edit 535
    // opens disabled. Clicking 1200 clears that scan and clicking 1199 sets electrode 2's, which
    // turns {0, 1, 0} into {1, 0, 0}.
    dialog.m_electrodeScan = {0, 1, 0};
    dialog.m_electrodeSensIndex = {6, 0, 2};
    TestDialogs().Script(dialog.Id(), HeadlessDialogScript()
                                          .ExpectItems(512, {"1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007",
                                                             "1.e-008", "1.e-009"})
                                          .ExpectSelection(510, 6)
                                          .ExpectSelection(512, 2)
                                          .ExpectEnabled(535, false)
                                          .Click(1200)
                                          .ExpectEnabled(535, true)
                                          .Click(1199)
                                          .ExpectEnabled(522, false)
                                          .Click(1701)
                                          .Click(1700)
                                          .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_electrodeScan, (std::array<int, 3>{1, 0, 0}));
    // Two clicks, on 1701 and 1700, must set exactly one coupling, the first, and one gain, the
    // last.
    EXPECT_EQ(dialog.m_acCoupling, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(dialog.m_gain10, (std::array<int, 4>{0, 0, 0, 1}));
}

// The couplings and gains follow every other field: a refused Init E leaves them unwritten.
TEST(FourChannelBlockTest, CouplingAndGainBoxesAreExchangedAfterEveryOtherField)
{
    FourChannelFixture dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The step passed to Run looks at the fields after OK has been refused and before Cancel
    // closes the dialog. By then the On and scan clicks have reached their fields, while the boxes
    // 1704 and 1697 are clicked but their fields still hold 0.
    TestDialogs().Script(dialog.Id(), HeadlessDialogScript()
                                          .Click(524)
                                          .Click(1201)
                                          .Click(1704)
                                          .Click(1697)
                                          .SetText(kFixtureInitEId, "3")
                                          .PressOk()
                                          .Run([](plat::Dialog& shown) {
                                              auto& four = dynamic_cast<FourChannelFixture&>(shown);
                                              EXPECT_EQ(four.m_electrodeOn[1], 1);
                                              EXPECT_EQ(four.m_electrodeScan[2], 1);
                                              EXPECT_EQ(four.m_acCoupling[3], 0);
                                              EXPECT_EQ(four.m_gain10[0], 0);
                                          })
                                          .PressCancel());
    // The cancel result confirms that the earlier OK did not close the dialog.
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
}

// ---- Second electrode ----

template <class D>
void RunScanClick(bool enabledAtOpen)
{
    // Both forms open with the scan box checked and end with it cleared and edit 522 enabled. They
    // can differ only in whether 522 is enabled at opening, so that is the one parameter.
    D dialog;
    dialog.m_e2Scan = 1;
    TestDialogs().Script(dialog.Id(), HeadlessDialogScript()
                                          .ExpectEnabled(522, enabledAtOpen)
                                          .ExpectCheck(538, 1)
                                          .Click(538)
                                          .ExpectEnabled(522, true)
                                          .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_e2Scan, 0) << "the box is exchanged in either case";
}

TEST(SecondElectrodeGroupTest, ScanningFormRulesItsPotentialAndTheSwitchLeavesItAlone)
{
    // The first form disables the potential while scanning; the second leaves it enabled although
    // the same flag is set.
    RunScanClick<SecondElectrodeFixture>(false);
    RunScanClick<SecondElectrodeUnruledFixture>(true);
}

}  // namespace
