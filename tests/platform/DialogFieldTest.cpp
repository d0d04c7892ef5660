/*
 * Runs a parameter dialog made of a template, a table of field bindings and a table of command
 * handlers against the headless backend. When the dialog opens, the bindings carry the members
 * into the controls, and OnInitDialog then fills the list and derives the electrode mode from
 * three flags. A script plays the user, and OK carries the controls back into the members, while
 * Cancel leaves the bound values alone. The fixture installs the backend before a dialog runs and
 * removes it afterwards.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogBackend.h"
#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::ControlKind;
using plat::HeadlessDialogScript;

// A parameter dialog built the way the technique dialogs are: a template, a table of bindings
// and a table of handlers over thin members.
constexpr int kDialogId = 950;
constexpr int kInitE = 134;
constexpr int kScanRate = 137;
constexpr int kSegments = 128;
constexpr int kSampleInterval = 138;
constexpr int kSensitivity = 321;
constexpr int kCompleteCycles = 1069;
constexpr int kE2Potential = 522;
constexpr int kDifferentialE = 1257;
// The four mode ids must stay consecutive and in this order, because the dialog finds a radio
// button as kModeOff + mode: mode 3 is 201 + 3 = 204, Diff Scan.
constexpr int kModeOff = 201;
constexpr int kModeConstant = 202;
constexpr int kModeScan = 203;
constexpr int kModeDiffScan = 204;
// These ids have a gap after 1077, so they are listed one by one instead of being counted up from
// the first.
constexpr std::array<int, 3> kStepE = {1076, 1077, 1080};

const plat::DialogTemplate kSweepTemplate{
    kDialogId,
    "Sweep Parameters",
    {
        {ControlKind::Edit, kInitE, "&Init E (V)"},
        {ControlKind::Edit, kScanRate, "Scan &Rate (V/s)"},
        {ControlKind::Edit, kSegments, "S&weep Segments"},
        {ControlKind::Edit, kSampleInterval, "Sa&mple Interval (V)"},
        {ControlKind::ComboDropList, kSensitivity, "&Sensitivity (A/V)"},
        {ControlKind::CheckBox, kCompleteCycles, "Scan Complete Cycles"},
        {ControlKind::Edit, kStepE[0], "Step E (V)"},
        {ControlKind::Edit, kStepE[1], "Step E (V)"},
        {ControlKind::Edit, kStepE[2], "Step E (V)"},
        {ControlKind::GroupBox, 600, "Electrode 2", plat::kGroupStart},
        {ControlKind::Edit, kE2Potential, "Potential (V)", plat::kStyleNone, 600},
        {ControlKind::Edit, kDifferentialE, "Differential E (V)", plat::kStyleNone, 600},
        {ControlKind::RadioButton, kModeOff, "Off", plat::kGroupStart, 600},
        {ControlKind::RadioButton, kModeConstant, "Constant E", plat::kStyleNone, 600},
        {ControlKind::RadioButton, kModeScan, "Scan", plat::kStyleNone, 600},
        {ControlKind::RadioButton, kModeDiffScan, "Diff Scan", plat::kStyleNone, 600},
        {ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        {ControlKind::PushButton, plat::kIdHelp, "&Help"},
    }};

// The member holds an index into this list, so the order counts. Valid indices run from 0 to 7;
// index 5 is "1.e-007".
const char* const kSensitivities[] = {"1.e-002", "1.e-003", "1.e-004", "1.e-005",
                                      "1.e-006", "1.e-007", "1.e-008", "1.e-009"};

class SweepDialog : public plat::Dialog {
public:
    SweepDialog() : plat::Dialog(kSweepTemplate) {}

    float m_initE = 0;
    float m_scanRate = 0;
    int m_sweepSegments = 0;
    float m_sampleInterval = 0;
    // -1 stands for no selection, and it is also what comes back when the list closes with nothing
    // selected.
    int m_sensIndex = -1;
    int m_completeCycles = 0;
    float m_levelE[3] = {};
    float m_e2Potential = 0;
    float m_differentialE = 0;
    // The mode as one index from 0 to 3, matching the radio buttons. The three flags below hold
    // the same choice in separate members, and mode 0 is the state with all three clear.
    int m_e2Mode = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;

    void OnE2ModeOff() { SetMode(0); }
    void OnE2ModeConstantE() { SetMode(1); }
    void OnE2ModeScan() { SetMode(2); }
    void OnE2ModeDiffScan() { SetMode(3); }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& dx) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    // Writes the mode, the flags, the radio buttons and the enabling together, so that they agree
    // after each click. At most one flag is set: mode 2 gives 0, 1, 0, checks button 203 and
    // disables both edits, since the potential needs mode 1 and the differential needs mode 3.
    void SetMode(int mode)
    {
        m_e2Mode = mode;
        m_e2On = mode == 1 ? 1 : 0;
        m_e2Scan = mode == 2 ? 1 : 0;
        m_e2OffsetScan = mode == 3 ? 1 : 0;
        CheckRadioButton(kModeOff, kModeDiffScan, kModeOff + mode);
        Enable(kE2Potential, mode == 1);
        Enable(kDifferentialE, mode == 3);
    }
};

using Field = plat::DialogField<SweepDialog>;
// The order of the rows is the order of exchange, so it decides which of several bad values is
// refused first. The scan rate stands before the sample interval, and a test relies on that. The
// Radio row names the first button of the group and binds the index within it.
const Field kSweepFields[] = {
    Field::Real<&SweepDialog::m_initE>(kInitE, -5, 5),
    Field::Real<&SweepDialog::m_scanRate>(kScanRate, 1e-6, 80),
    Field::Integer<&SweepDialog::m_sweepSegments>(kSegments, 1, 1000000),
    Field::Real<&SweepDialog::m_sampleInterval>(kSampleInterval, 0.001, 0.064),
    Field::Selection<&SweepDialog::m_sensIndex>(kSensitivity),
    Field::Check<&SweepDialog::m_completeCycles>(kCompleteCycles),
    Field::Real<&SweepDialog::m_levelE, 0>(kStepE[0], -5, 5),
    Field::Real<&SweepDialog::m_levelE, 1>(kStepE[1], -5, 5),
    Field::Real<&SweepDialog::m_levelE, 2>(kStepE[2], -5, 5),
    Field::Real<&SweepDialog::m_e2Potential>(kE2Potential, -5, 5),
    Field::Real<&SweepDialog::m_differentialE>(kDifferentialE, -0.2, 0.2),
    Field::Radio<&SweepDialog::m_e2Mode>(kModeOff),
};

using Command = plat::DialogCommand<SweepDialog>;
const Command kSweepCommands[] = {
    {kModeOff, plat::Notification::Clicked, &SweepDialog::OnE2ModeOff},
    {kModeConstant, plat::Notification::Clicked, &SweepDialog::OnE2ModeConstantE},
    {kModeScan, plat::Notification::Clicked, &SweepDialog::OnE2ModeScan},
    {kModeDiffScan, plat::Notification::Clicked, &SweepDialog::OnE2ModeDiffScan},
};

// The base call comes first because it carries the members into the controls; the steps after it
// need the list filled or replace what the exchange showed.
bool SweepDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();  // the list is still empty: its selection does not take here
    for (const char* entry : kSensitivities) {
        AddItem(kSensitivity, entry);
    }
    // Selects again now that the eight entries exist. An index of 8 is past the end and leaves the
    // list without a selection.
    SetSelection(kSensitivity, m_sensIndex);
    // The last flag that is set wins. With m_e2On and m_e2OffsetScan both 1, mode goes from 0 to 1
    // and then to 3. The flags themselves are left as they were, unlike in SetMode, so opening the
    // dialog and pressing OK does not change them.
    int mode = 0;
    if (m_e2On != 0) {
        mode = 1;
    }
    if (m_e2Scan != 0) {
        mode = 2;
    }
    if (m_e2OffsetScan != 0) {
        mode = 3;
    }
    // The exchange has already shown the old m_e2Mode, so both the member and the radio buttons
    // are brought to the derived mode here.
    m_e2Mode = mode;
    CheckRadioButton(kModeOff, kModeDiffScan, kModeOff + mode);
    Enable(kE2Potential, mode == 1);
    Enable(kDifferentialE, mode == 3);
    return true;
}

void SweepDialog::DoDataExchange(plat::DataExchange& dx)
{
    plat::ExchangeFields(dx, *this, kSweepFields);
}

bool SweepDialog::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kSweepCommands, id, notification);
}

// Gives each test a dialog whose values lie within their ranges, so that a test changes just the
// values it is about.
class TableDialog : public testing::Test {
protected:
    void SetUp() override
    {
        plat::InstallDialogBackend(&m_dialogs);
        m_dialog.m_initE = -0.2f;
        m_dialog.m_scanRate = 0.1f;
        m_dialog.m_sweepSegments = 2;
        m_dialog.m_sampleInterval = 0.001f;
        m_dialog.m_sensIndex = 5;
        m_dialog.m_levelE[1] = 1e-6f;
    }
    void TearDown() override
    {
        // An EXPECT rather than an ASSERT, so that the backend is still uninstalled after a
        // failure. The installed pointer refers to a member of this fixture and must not outlive
        // it.
        EXPECT_TRUE(m_dialogs.Failures().empty());
        plat::InstallDialogBackend(nullptr);
    }

    plat::HeadlessDialogBackend m_dialogs;
    SweepDialog m_dialog;
};

// Checks the texts the members produce, then edits some of the controls and reads the members
// back. The expected sensitivity text also shows that the list was filled before the selection was
// made.
TEST_F(TableDialog, BindsEveryRowInBothDirections)
{
    m_dialogs.Script(kDialogId, HeadlessDialogScript()
                                    .ExpectText(kInitE, "-0.2")
                                    .ExpectText(kScanRate, "0.1")
                                    .ExpectText(kSegments, "2")
                                    .ExpectText(kSampleInterval, "0.001")
                                    .ExpectSelection(kSensitivity, 5)
                                    .ExpectText(kSensitivity, "1.e-007")
                                    .ExpectText(kStepE[1], "1e-006")
                                    .SetText(kInitE, "0.5")
                                    .SetText(kSegments, "1000000")
                                    .SetText(kStepE[2], "-1.5")
                                    .Choose(kSensitivity, 7)
                                    .Click(kCompleteCycles)
                                    .PressOk());
    ASSERT_EQ(m_dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(m_dialog.m_initE, 0.5f);
    EXPECT_EQ(m_dialog.m_sweepSegments, 1000000);
    EXPECT_EQ(m_dialog.m_levelE[2], -1.5f);
    // This field was not edited: 1e-6f went out as "1e-006" and has to come back as the same
    // float.
    EXPECT_EQ(m_dialog.m_levelE[1], 1e-6f);
    EXPECT_EQ(m_dialog.m_sensIndex, 7);
    EXPECT_EQ(m_dialog.m_completeCycles, 1);
}

TEST_F(TableDialog, AnIndexPastTheListOpensWithoutSelectionAndGivesMinusOne)
{
    m_dialog.m_sensIndex = 8;
    m_dialogs.Script(kDialogId, HeadlessDialogScript().ExpectSelection(kSensitivity, -1).PressOk());
    ASSERT_EQ(m_dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(m_dialog.m_sensIndex, -1);
}

// Both values start too large: 100 against a limit of 80, and 0.1 against 0.064. The first OK
// stops at the scan rate and the second at the sample interval, so two message answers are queued.
// The third OK passes with both values exactly on their upper limits, which belong to the range.
TEST_F(TableDialog, OutOfRangeValuesShowAndAreRefusedInExchangeOrder)
{
    m_dialog.m_sampleInterval = 0.1f;
    m_dialog.m_scanRate = 100;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    m_dialogs.Script(kDialogId, HeadlessDialogScript()
                                    .ExpectText(kSampleInterval, "0.1")
                                    .PressOk()
                                    .ExpectFocus(kScanRate)
                                    .SetText(kScanRate, "80")
                                    .PressOk()
                                    .ExpectFocus(kSampleInterval)
                                    .ExpectWholeTextSelected(kSampleInterval)
                                    .SetText(kSampleInterval, "0.064")
                                    .PressOk());
    ASSERT_EQ(m_dialog.DoModal(), plat::kIdOk);
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between 1e-006 and 80.");
    EXPECT_EQ(TestUi().Messages()[1].text, "Enter a number between 0.001 and 0.064.");
    EXPECT_EQ(m_dialog.m_sampleInterval, 0.064f);
}

// The first run opens with two flags set and touches nothing, so both survive OK although only
// Diff Scan is checked. The second run starts from that state, and its first click on Scan is what
// clears them.
TEST_F(TableDialog, RadioHandlersKeepTheFlagsAndTheEnablingInStep)
{
    m_dialog.m_e2On = 1;
    m_dialog.m_e2OffsetScan = 1;
    m_dialogs.Script(kDialogId, HeadlessDialogScript()
                                    .ExpectCheck(kModeDiffScan, 1)
                                    .ExpectEnabled(kDifferentialE, true)
                                    .ExpectEnabled(kE2Potential, false)
                                    .PressOk());
    ASSERT_EQ(m_dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(m_dialog.m_e2On, 1) << "untouched flags go back unchanged";
    EXPECT_EQ(m_dialog.m_e2OffsetScan, 1);
    EXPECT_EQ(m_dialog.m_e2Mode, 3);

    m_dialogs.Script(kDialogId, HeadlessDialogScript()
                                    .Click(kModeScan)
                                    .ExpectCheck(kModeDiffScan, 0)
                                    .ExpectEnabled(kDifferentialE, false)
                                    .Click(kModeConstant)
                                    .ExpectEnabled(kE2Potential, true)
                                    .Click(kModeScan)
                                    .PressOk());
    ASSERT_EQ(m_dialog.DoModal(), plat::kIdOk);
    // Was 1 before this run. The last click, on Scan, went through SetMode and left only the scan
    // flag set.
    EXPECT_EQ(m_dialog.m_e2On, 0);
    EXPECT_EQ(m_dialog.m_e2Scan, 1);
    EXPECT_EQ(m_dialog.m_e2OffsetScan, 0);
    EXPECT_EQ(m_dialog.m_e2Mode, 2);
}

// Compares two members that change through the exchange alone. The click on Scan is different: its
// handler writes the mode and the flags at once, without waiting for OK.
TEST_F(TableDialog, CancelExchangesNothing)
{
    m_dialogs.Script(kDialogId, HeadlessDialogScript()
                                    .SetText(kInitE, "1")
                                    .Choose(kSensitivity, 0)
                                    .Click(kModeScan)
                                    .PressCancel());
    ASSERT_EQ(m_dialog.DoModal(), plat::kIdCancel);
    EXPECT_EQ(m_dialog.m_initE, -0.2f);
    EXPECT_EQ(m_dialog.m_sensIndex, 5);
}

}  // namespace
