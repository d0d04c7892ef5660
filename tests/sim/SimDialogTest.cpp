/*
 * Runs the simulation dialogs without a screen and checks what they show, what they refuse and
 * what they hand back in their members. A test queues a script for each dialog under its template
 * id, then runs the main dialog through RunSimDialog. A click on one of its buttons opens a child
 * dialog that takes its own script, so child scripts must be queued before the main run. A script
 * step that brings up a message box needs a reply queued beforehand too. The later tests fill the
 * rows of a CSimCvFit_K with FillRows and run it on its own through RunFit.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/SimDialogTemplates.h"
#include "sim/SimCvFitK.h"
#include "sim/SimDlg.h"
#include "sim/SimK.h"
#include "sim/SimParamDialogs.h"
#include "sim/ReactantTableDialog.h"
#include "tests/TestEnvironment.h"
#include "tests/sim/SimTestKit.h"

namespace {

using plat::HeadlessDialogScript;

// These ids belong to the main dialog. Child dialogs use some of the same numbers for other
// controls: 349 is the mechanism text here but a concentration in kIddSimC1, so an id means
// something only together with its dialog.
constexpr int kBox = 349;
constexpr int kMechanismList = 377;
constexpr int kSystemList = 441;
constexpr int kExpParamButton = 379;
constexpr int kKineticsButton = 383;
constexpr int kConcButton = 382;
constexpr int kEquilibriumButton = 439;
constexpr int kVariablesButton = 442;

// The display ranges start at 0, which the dialog's own checks refuse; the document gives them.
int RunSimDialog(CSimDlg& dialog, HeadlessDialogScript script)
{
    // Only a zero is replaced, so a test that sets its own range keeps it. The change is made in
    // the caller's dialog and is not undone after the run.
    if (dialog.m_concRange == 0.0f) {
        dialog.m_concRange = 1.0f;
    }
    if (dialog.m_distRange == 0.0f) {
        dialog.m_distRange = 0.1f;
    }
    TestDialogs().Script(kIddSimDlg, std::move(script));
    return dialog.DoModal();
}

TEST(SimDialog, OpensWithTheListsAndTheMembers)
{
    CSimDlg dialog;
    dialog.m_mechanismIndex = 6;
    dialog.m_systemType = 1;
    dialog.m_mechanismText = "A + e = B\r\nB = C\r\n";
    dialog.m_concRange = 2.0f;
    dialog.m_delayLoop = 15;
    HeadlessDialogScript script;
    script.ExpectCaption("Digital Simulation")
        .ExpectItems(kMechanismList, {"User Input", "E", "EE", "EEE", "EEEE", "CE", "EC", "EC'", "ECE", "ECEC",
                                      "Square Scheme"})
        .ExpectItems(kSystemList, {"Diffusive", "Surface"})
        .ExpectSelection(kMechanismList, 6)
        .ExpectSelection(kSystemList, 1)
        .ExpectText(kBox, "A + e = B\r\nB = C\r\n")
        .ExpectText(350, "2")
        .ExpectText(354, "15")
        .ExpectVisible(361, false)
        .ExpectEnabled(361, false)
        .PressCancel();
    EXPECT_EQ(RunSimDialog(dialog, std::move(script)), plat::kIdCancel);
}

TEST(SimDialog, CannedChoiceStaysUntilTheUserTypes)
{
    CSimDlg dialog;
    const std::string square = CSimDlg::CannedMechanismText(10);
    HeadlessDialogScript script;
    // Choosing an entry fills the box, and that must not count as typing, or the choice would fall
    // back at once to 0, "User Input". Only the added X does that, and the edited text is what
    // comes back.
    script.Choose(kMechanismList, 10)
        .ExpectText(kBox, square)
        .ExpectSelection(kMechanismList, 10)
        .RunAs<CSimDlg>([](CSimDlg& d) { EXPECT_EQ(d.m_mechanismIndex, 10); })
        .SetText(kBox, square + "X")
        .ExpectSelection(kMechanismList, 0)
        .PressOk();
    ASSERT_EQ(RunSimDialog(dialog, std::move(script)), plat::kIdOk);
    EXPECT_EQ(dialog.m_mechanismIndex, 0);
    EXPECT_EQ(dialog.m_mechanismText, square + "X");
    EXPECT_EQ(square, "A + e = B\r\nC + e = D\r\nA = C\r\nB = D\r\nA + D = C + B\r\n");
}

TEST(SimDialog, DisplayRangesAreChecked)
{
    CSimDlg dialog;
    dialog.m_concRange = 1.0f;
    dialog.m_distRange = 1.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    HeadlessDialogScript script;
    // 11 is above the limit of 10, so the first OK leaves the dialog open with the focus on the
    // field. The same run then goes on with 0.5, which shows that a refused value can be corrected
    // in place.
    script.SetText(353, "11")
        .PressOk()
        .ExpectFocus(353)
        .SetText(353, "0.5")
        .Click(386)
        .RunAs<CSimDlg>([](CSimDlg& d) { EXPECT_EQ(d.m_equilibriumStart, 1); })
        .PressOk();
    ASSERT_EQ(RunSimDialog(dialog, std::move(script)), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between 0.001 and 10.");
    EXPECT_FLOAT_EQ(dialog.m_distRange, 0.5f);
    EXPECT_EQ(dialog.m_equilibriumStart, 1);
}

// The strings are what is typed, the expect fields what the dialog must hand back. polarity is an
// index into Negative, Positive; expectPolarity can differ from it, as an initial potential at an
// end of the window leaves only one direction to scan.
struct ExpParamCase {
    const char* name;
    const char* lowE;
    const char* highE;
    const char* initE;
    int polarity;
    float expectLow, expectHigh;
    float expectPolarity;
};

// Swapped limits are put in order and the window is widened to take in the initial potential. In
// the second row 0.5 and -0.5 become -0.5 to 0.5, and 0.6 raises the top to 0.6; the scan can then
// only go down, so the chosen 1 becomes 0. At the low end it can only go up, and the chosen 0
// becomes 1.
const ExpParamCase kExpParamCases[] = {
    {"limits swapped", "0.5", "-0.5", "0", 1, -0.5f, 0.5f, 1.0f},
    {"init above the window", "0.5", "-0.5", "0.6", 1, -0.5f, 0.6f, 0.0f},
    {"init below the window", "0.5", "-0.5", "-0.7", 0, -0.7f, 0.5f, 1.0f},
    {"init at the low limit", "-0.2", "0.4", "-0.2", 0, -0.2f, 0.4f, 1.0f},
    {"init at the high limit", "-0.2", "0.4", "0.4", 1, -0.2f, 0.4f, 0.0f},
};

TEST(SimDialog, ExpParamKeepsTheWindowConsistent)
{
    for (const ExpParamCase& c : kExpParamCases) {
        SCOPED_TRACE(c.name);
        CSimDlg dialog;
        TestDialogs().Script(kIddCvSim, HeadlessDialogScript()
                                            .ExpectCaption("Cyclic Voltammetry Simulator Parameters")
                                            .ExpectItems(436, {"Negative", "Positive"})
                                            .ExpectText(128, "2")
                                            .SetText(150, c.lowE)
                                            .SetText(149, c.highE)
                                            .SetText(134, c.initE)
                                            .Choose(436, c.polarity)
                                            .SetText(128, "5")
                                            .PressOk());
        ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kExpParamButton).PressOk()), plat::kIdOk);
        EXPECT_FLOAT_EQ(dialog.m_lowE, c.expectLow);
        EXPECT_FLOAT_EQ(dialog.m_highE, c.expectHigh);
        EXPECT_FLOAT_EQ(dialog.m_initPolarity, c.expectPolarity);
        EXPECT_FLOAT_EQ(dialog.m_sweepSegments, 5.0f);
        EXPECT_FLOAT_EQ(dialog.m_segments, 5.0f);
    }
}

TEST(SimDialog, ScanRateIsMadeUsable)
{
    CSimDlg dialog;
    dialog.m_scanRate = -0.05f;
    // Called directly because the parameter dialog refuses such rates before they get this far. A
    // negative rate loses its sign, while a zero rate is replaced by 0.1.
    dialog.KeepScanWindowConsistent();
    EXPECT_FLOAT_EQ(dialog.m_scanRate, 0.05f);
    dialog.m_scanRate = 0.0f;
    dialog.KeepScanWindowConsistent();
    EXPECT_FLOAT_EQ(dialog.m_scanRate, 0.1f);
    // The parameter dialog itself takes no rate below 1e-6.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The refused OK leaves the child open, so the script has to close it with Cancel before the
    // main dialog can go on to its own OK.
    TestDialogs().Script(kIddCvSim, HeadlessDialogScript().SetText(137, "-0.05").PressOk().PressCancel());
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kExpParamButton).PressOk()), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between 1e-006 and 1e+007.");
}

TEST(SimDialog, SurfaceConcShowsSurfaceConcentrations)
{
    CSimDlg dialog;
    dialog.m_mechanismText = "A + e = B";
    // Species are counted from 1: m_conc[1] is A in field 349 and m_conc[2] is B in field 350.
    dialog.m_conc[1] = 1e-9f;
    TestDialogs().Script(kIddSimC1, HeadlessDialogScript()
                                        .ExpectCaption("Surface Concentration")
                                        .ExpectText(432, "A:")
                                        .ExpectText(431, "B:")
                                        .ExpectText(434, "A + e = B ")
                                        .ExpectVisible(349)
                                        .ExpectVisible(350)
                                        .ExpectVisible(353, false)
                                        .ExpectVisible(430, false)
                                        .ExpectVisible(435, false)
                                        .ExpectText(349, "1e-009")
                                        .SetText(350, "2e-9")
                                        .PressOk());
    // The system type is chosen in the open dialog just before the click, and that choice, not the
    // value at the start, decides that kIddSimC1 opens rather than kIddSimC0.
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Choose(kSystemList, 1).Click(kConcButton).PressOk()), plat::kIdOk);
    EXPECT_EQ(dialog.m_systemType, 1);
    EXPECT_FLOAT_EQ(dialog.m_conc[2], 2e-9f);
}

TEST(SimDialog, DiffusiveConcTakesBothColumns)
{
    CSimDlg dialog;
    dialog.m_mechanismText = CSimDlg::CannedMechanismText(6);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // Fields 353 and 366 are the concentration and the diffusion coefficient of the third species.
    // The 0.01 is above the limit of 0.001 and is refused; the 0.002 typed before it is not
    // entered again and still arrives with the second OK.
    TestDialogs().Script(kIddSimC0, HeadlessDialogScript()
                                        .ExpectCaption("Concentration and Diffusion Coefficients")
                                        .ExpectVisible(366)
                                        .ExpectVisible(354, false)
                                        .SetText(353, "0.002")
                                        .SetText(366, "0.01")
                                        .PressOk()
                                        .SetText(366, "2e-5")
                                        .PressOk());
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kConcButton).PressOk()), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between 0 and 0.001.");
    EXPECT_FLOAT_EQ(dialog.m_conc[3], 0.002f);
    EXPECT_FLOAT_EQ(dialog.m_diffusion[3], 2e-5f);
}

TEST(SimDialog, KineticsShowsRowsAndDeterminedLines)
{
    CSimDlg dialog;
    dialog.m_mechanismText = CSimDlg::CannedMechanismText(10);
    dialog.m_conc[1] = 1.0f;
    // Index 0 is filler, since the rows count from 1: row 1 is m_kinA[1], which comes back changed
    // through field 349.
    dialog.m_kinA = {0, 1, 1, 2, 3, 5};
    dialog.m_kinB = {0, 0, -0.2f, 1, 1, 1};
    HeadlessDialogScript k;
    // Lines with an electron show ko, Eo and alpha, the others kf and kb. In the square scheme the
    // two potentials and the constants of A = C already fix the equilibria of B = D and A + D = C
    // + B, so rows 4 and 5 read Determined and hide fields 367 and 368.
    k.ExpectCaption("Potentials and Rate Constants")
        .ExpectText(434, "A + e = B ")
        .ExpectText(432, "ko")
        .ExpectText(418, "Eo")
        .ExpectText(391, "alpha")
        .ExpectVisible(387)
        .ExpectVisible(351)
        .ExpectText(436, "A = C ")
        .ExpectText(430, "kf")
        .ExpectText(416, "kb")
        .ExpectVisible(366)
        .ExpectVisible(378, false)
        .ExpectText(451, "Determined")
        .ExpectVisible(451)
        .ExpectVisible(367, false)
        .ExpectVisible(452)
        .ExpectVisible(368, false)
        .ExpectVisible(355)
        .ExpectVisible(356, false)
        .ExpectVisible(439, false)  // row 6: past the mechanism
        .ExpectVisible(427, false)
        .RunAs<CSimK>([](CSimK& d) {
            EXPECT_EQ(d.m_rowCount, 5);
            EXPECT_EQ(d.m_dialogHeight, CSimK::HeightFor(kSimKHeight, 5));
        })
        .SetText(349, "2.5")
        .PressOk();
    TestDialogs().Script(kIddSimK, std::move(k));
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kKineticsButton).PressOk()), plat::kIdOk);
    EXPECT_FLOAT_EQ(dialog.m_kinA[1], 2.5f);
    EXPECT_EQ(dialog.m_dependentCount, 2);
}

TEST(SimDialog, KineticsRefusesAlphaAboveOne)
{
    CSimDlg dialog;
    dialog.m_mechanismText = "A + e = B";
    dialog.m_conc[1] = 1.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // Field 351 is the alpha of row 1 and ends up in m_kinC[1]. The refusal of 1.5 puts the focus
    // back on it, so 0.4 can be typed in the same run.
    TestDialogs().Script(kIddSimK, HeadlessDialogScript()
                                       .SetText(351, "1.5")
                                       .PressOk()
                                       .ExpectFocus(351)
                                       .SetText(351, "0.4")
                                       .PressOk());
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kKineticsButton).PressOk()), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between 0 and 1.");
    EXPECT_FLOAT_EQ(dialog.m_kinC[1], 0.4f);
}

TEST(SimDialog, KineticsOnASyntaxErrorShowsOnlyTheParserMessage)
{
    CSimDlg dialog;
    dialog.m_mechanismText = "A + e = B\r\nAB = C";
    // No script is queued for kIddSimK, because the parser refuses "AB = C" before that dialog
    // opens. The count of one run below confirms that only the main dialog appeared.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kKineticsButton).PressOk()), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().back().caption, "Edit Error");
    ASSERT_EQ(TestDialogs().Runs().size(), 1u);
}

// The buttons read the first 198 characters of the box; OK keeps the whole text.
TEST(SimDialog, ButtonsReadTheFirst198Characters)
{
    CSimDlg dialog;
    // The first line is 9 characters plus 195 spaces, 204 in all, so a cut at 198 falls among the
    // spaces. The button never sees the bad "AB = C", and the kinetics dialog opens with row 2
    // hidden; with the whole text the parser would refuse the mechanism.
    const std::string longText = "A + e = B" + std::string(195, ' ') + "\r\nAB = C";
    dialog.m_mechanismText = longText;
    dialog.m_conc[1] = 1.0f;
    TestDialogs().Script(kIddSimK, HeadlessDialogScript().ExpectVisible(349).ExpectVisible(350, false).PressCancel());
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kKineticsButton).PressOk()), plat::kIdOk);
    EXPECT_EQ(dialog.m_mechanismText, longText);
}

TEST(SimDialog, EquilibriumShowsTheConcentrationsReadOnly)
{
    CSimDlg dialog;
    dialog.m_mechanismText = "A + e = B";
    dialog.m_conc[1] = 1e-3f;
    // The expected even split needs the initial potential to equal Eo. There the Nernst equation
    // gives a ratio of 1, so 1e-3 of A becomes 0.0005 of A and 0.0005 of B.
    dialog.m_initE = 0.0f;
    TestDialogs().Script(kIddSimEq, HeadlessDialogScript()
                                        .ExpectCaption("Concentration at Equilibrium")
                                        .ExpectText(432, "A:")
                                        .ExpectText(349, "0.0005")
                                        .ExpectText(350, "0.0005")
                                        .ExpectVisible(349)
                                        .ExpectEnabled(349, false)
                                        .ExpectVisible(353, false)
                                        .RunAs<CSimEq>([](CSimEq& d) {
                                            EXPECT_EQ(d.m_dialogHeight, kSimSpeciesDialogHeight * 7 / 12);
                                        })
                                        .PressOk());
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kEquilibriumButton).PressOk()), plat::kIdOk);
}

TEST(SimDialog, VariablesRefuseImpossibleTemperatureAndHideResistance)
{
    CSimDlg dialog;
    // Field 351 is hidden and disabled, so the user can't change the resistance, but the 12 must
    // still come through the run unchanged.
    dialog.m_resistance = 12.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddSimVar, HeadlessDialogScript()
                                         .ExpectCaption("Simulation Variables")
                                         .ExpectVisible(351, false)
                                         .ExpectEnabled(351, false)
                                         .ExpectText(438, "25")
                                         .SetText(438, "-300")
                                         .PressOk()
                                         .ExpectFocus(438)
                                         .SetText(438, "37")
                                         .SetText(437, "0.07")
                                         .PressOk());
    ASSERT_EQ(RunSimDialog(dialog, HeadlessDialogScript().Click(kVariablesButton).PressOk()), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between -273 and 1000.");
    EXPECT_FLOAT_EQ(dialog.m_temperature, 37.0f);
    EXPECT_FLOAT_EQ(dialog.m_area, 0.07f);
    EXPECT_FLOAT_EQ(dialog.m_resistance, 12.0f);
}

TEST(SimDialog, HiddenSimulateClosesLikeOk)
{
    CSimDlg dialog;
    dialog.m_mechanismText = "A + e = B";
    dialog.m_concRange = 1.0f;
    dialog.m_distRange = 1.0f;
    // There is no DoModal here, so Initialise has to prepare the dialog before the handler is
    // called. The display ranges are set by hand above because RunSimDialog, which would replace
    // the zeros, is not used.
    dialog.Initialise();
    dialog.OnSimulate();
    EXPECT_EQ(dialog.m_simulateRequested, 1);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.Result(), plat::kIdOk);
}

TEST(ReactantTableDialog, HeightFollowsTheLongerColumn)
{
    // With h = 240 the three cases give 140, 140 + 55 = 195 and 140 + 106 = 246. The first count
    // decides in the second case (6 against 1), the second count in the third (4 against 13). The
    // integer division comes after the multiplication: 3 * 240 / 13 is 55, while 3 * (240 / 13)
    // would be 54.
    const int h = 240;
    EXPECT_EQ(ReactantTableDialog::HeightFor(h, 2, 1), h * 7 / 12);
    EXPECT_EQ(ReactantTableDialog::HeightFor(h, 6, 1), h * 7 / 12 + 3 * h / 13);
    EXPECT_EQ(ReactantTableDialog::HeightFor(h, 4, 13), h * 7 / 12 + 8 * h / 18);
}

TEST(SimK, FourRowsHeight)
{
    const int h = kSimKHeight;
    EXPECT_EQ(CSimK::HeightFor(h, 4), h * 7 / 17 + h / 16);
    EXPECT_EQ(CSimK::HeightFor(h, 2), h * 7 / 17);
}

// ---- CV Fitting Parameter ----

void FillRows(CSimCvFit_K& dialog, int rows)
{
    // Each line has a slot of 8 UTF-16 units, the first at 0 and the second at 8, so a form may
    // have at most 8 characters. These slots count from 0, while row tables such as m_valueB and
    // m_fixA are read from 1.
    dialog.m_rowCount = rows;
    for (int r = 0; r < rows; ++r) {
        const std::u16string form = r == 0 ? u"A+e=B" : u"B=C";
        std::copy(form.begin(), form.end(), dialog.m_lineSlots.begin() + r * 8);
    }
}

int RunFit(CSimCvFit_K& dialog, HeadlessDialogScript script)
{
    TestDialogs().Script(kIddSimCvFitK, std::move(script));
    return dialog.DoModal();
}

TEST(SimCvFitK, ElevenRowsAreFramedByTheirGroupBox)
{
    CSimCvFit_K dialog;
    FillRows(dialog, 11);
    HeadlessDialogScript script;
    script.ExpectCaption("CV Fitting Parameter").ExpectVisible(1637).ExpectVisible(1615, false).ExpectVisible(1636, false);
    script.ExpectVisible(362).ExpectVisible(363, false).PressCancel();
    EXPECT_EQ(RunFit(dialog, std::move(script)), plat::kIdCancel);
    // Eleven rows take 11 + 6 = 17 units, where a unit is the full height divided by 19 and
    // rounded down. Multiplying before dividing could give a larger number, so the order matters.
    EXPECT_EQ(dialog.m_dialogHeight, kSimCvFitKHeight / 19 * 11 + kSimCvFitKHeight / 19 * 6);
}

TEST(SimCvFitK, TwoRowsHeightAndRowSetUp)
{
    CSimCvFit_K dialog;
    FillRows(dialog, 2);
    dialog.m_dependentCount = 1;
    dialog.m_dependentLines[1] = 2;
    dialog.m_valueB[2] = 99.0f;  // determined: no range applies
    HeadlessDialogScript script;
    // The stored "A+e=B" is shown with spaces and a trailing blank. Row 2 has no electron, so its
    // label is kf, and because it is determined its field 361 gives way to the text in 449.
    script.ExpectText(434, "A + e = B ")
        .ExpectText(432, "ko")
        .ExpectText(418, "Eo")
        .ExpectVisible(1222)
        .ExpectVisible(1236)
        .ExpectText(431, "kf")
        .ExpectText(417, "")
        .ExpectText(449, "Determined")
        .ExpectVisible(449)
        .ExpectVisible(361, false)
        .ExpectVisible(1223, false)
        .ExpectVisible(378, false)
        .ExpectVisible(1626)
        .Click(1466)
        .PressOk();
    ASSERT_EQ(RunFit(dialog, std::move(script)), plat::kIdOk);
    // Two rows take 9 units, one more than the "rows + 6" of the eleven-row case would give.
    EXPECT_EQ(dialog.m_dialogHeight, (kSimCvFitKHeight / 19) * 9);
    EXPECT_EQ(dialog.m_determined[2], 1);
    EXPECT_EQ(dialog.m_fixA[1], 1);
    EXPECT_FLOAT_EQ(dialog.m_valueB[2], 99.0f);
}

TEST(SimCvFitK, SkipListFollowsItsChoices)
{
    struct Case {
        int choices;
        bool listShown;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {1, false, {}},
        {3, true, {"1", "2", "3"}},
        {7, true, {"1", "2", "3", "4"}},  // more than the list has texts: clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices);
        CSimCvFit_K dialog;
        FillRows(dialog, 1);
        dialog.m_skipChoices = c.choices;
        dialog.m_skipIndex = 1;
        HeadlessDialogScript script;
        script.ExpectVisible(1482, !c.listShown).ExpectVisible(1478, c.listShown).ExpectVisible(1528, c.listShown);
        if (c.listShown) {
            script.ExpectItems(1528, c.items).ExpectSelection(1528, 1).Choose(1528, 2);
        }
        script.PressOk();
        ASSERT_EQ(RunFit(dialog, std::move(script)), plat::kIdOk);
        // Index 1 is the item "2" and the script moves to index 2, the item "3". Where the list is
        // hidden the stored 1 has to come back unchanged.
        EXPECT_EQ(dialog.m_skipIndex, c.listShown ? 2 : 1);
    }
}

TEST(SimCvFitK, DimensionlessFitHasNoCapacitance)
{
    for (const int dimensionless : {0, 1}) {
        CSimCvFit_K dialog;
        FillRows(dialog, 1);
        dialog.m_dimensionless = dimensionless;
        // Controls 1691 and 1692 are shown exactly when the capacitance controls are not, so each
        // pass checks both sides of the swap.
        const bool capacitance = dimensionless == 0;
        HeadlessDialogScript script;
        script.ExpectVisible(1691, !capacitance)
            .ExpectVisible(1692, !capacitance)
            .ExpectVisible(1689, capacitance)
            .ExpectVisible(1593, capacitance)
            .ExpectVisible(352, capacitance)
            .PressCancel();
        RunFit(dialog, std::move(script));
    }
}

TEST(SimCvFitK, FitWindowOutsideItsBoundsIsRefused)
{
    CSimCvFit_K dialog;
    FillRows(dialog, 1);
    // m_minE and m_maxE bound the fit window and supply the numbers in the refusal text. -0.6 is
    // below -0.5 and refused; -0.4 and 0.3 lie inside and are taken.
    dialog.m_minE = -0.5f;
    dialog.m_maxE = 0.5f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    HeadlessDialogScript script;
    script.SetText(1549, "-0.6").PressOk().ExpectFocus(1549).SetText(1549, "-0.4").SetText(1550, "0.3").PressOk();
    ASSERT_EQ(RunFit(dialog, std::move(script)), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between -0.5 and 0.5.");
    EXPECT_FLOAT_EQ(dialog.m_fitLowE, -0.4f);
    EXPECT_FLOAT_EQ(dialog.m_fitHighE, 0.3f);
}

}  // namespace
