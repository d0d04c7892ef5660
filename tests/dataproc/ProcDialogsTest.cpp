// The DataProc dialogs over their shared engine: the mapped lists, the rules that correct a
// choice, the buttons that close like OK, the range checks, and the templates of every class.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TechniqueIds.h"
#include "dataproc/ProcDialogs.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/DataProcTemplates.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

TEST(ProcDialogs, SmoothShowsPointsAsTheirEntryAndTakesANewOne)
{
    CSmooth dialog;
    dialog.m_points = 11;
    dialog.m_method = 1;
    dialog.m_cutoff = 12.5f;
    TestDialogs().Script(kIddSmooth, HeadlessDialogScript()
                                         .ExpectCaption("Smoothing")
                                         .ExpectSelection(kIdcLeastSquarePoints, 3)
                                         .ExpectText(kIdcLeastSquarePoints, "11")
                                         .ExpectCheck(202, 1)
                                         .ExpectText(kIdcFtCutoff, "12.5")
                                         .Choose(kIdcLeastSquarePoints, 22)
                                         .Click(kIdcSmoothAfterRunOption)
                                         .Run([](plat::Dialog& d) {
                                             EXPECT_EQ(d.ItemCount(kIdcLeastSquarePoints), 23);
                                             EXPECT_EQ(d.ItemText(kIdcLeastSquarePoints, 0), "5");
                                         })
                                         .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_points, 49);
    EXPECT_EQ(dialog.m_smoothAfterRun, 1);
}

TEST(ProcDialogs, SmoothCutoffOutsideItsRangeIsRefused)
{
    CSmooth dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddSmooth, HeadlessDialogScript()
                                         .SetText(kIdcFtCutoff, "20000")
                                         .PressOk()
                                         .ExpectFocus(kIdcFtCutoff)
                                         .SetText(kIdcFtCutoff, "0.5")
                                         .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Enter a number between 1e-005 and 10000.");
    EXPECT_EQ(dialog.m_cutoff, 0.5f);
}

TEST(ProcDialogs, DerivativeKeepsMorePointsThanItsOrder)
{
    CDeriv dialog;
    dialog.m_order = 1;
    dialog.m_points = 5;
    TestDialogs().Script(kIddDeriv, HeadlessDialogScript()
                                        .ExpectSelection(kIdcDerivOrder, 0)
                                        .Choose(kIdcDerivOrder, 4)
                                        .ExpectSelection(kIdcLeastSquarePoints, 1)
                                        .Choose(kIdcLeastSquarePoints, 0)  // 5 points again: raised once more
                                        .ExpectSelection(kIdcLeastSquarePoints, 1)
                                        .Choose(kIdcDerivOrder, 3)
                                        .Choose(kIdcLeastSquarePoints, 0)
                                        .ExpectSelection(kIdcLeastSquarePoints, 0)
                                        .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_order, 4);
    EXPECT_EQ(dialog.m_points, 5);
}

TEST(ProcDialogs, InsertionDensityIsAPowerOfTwo)
{
    const int factors[] = {2, 4, 8, 16, 32, 64};
    for (int selection = 0; selection < 6; ++selection) {
        CInsert dialog;
        dialog.m_factor = factors[(selection + 3) % 6];
        TestDialogs().Script(kIddInsert, HeadlessDialogScript()
                                             .ExpectSelection(kIdcInsertionDensity, (selection + 3) % 6)
                                             .Choose(kIdcInsertionDensity, selection)
                                             .PressOk());
        ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
        EXPECT_EQ(dialog.m_factor, factors[selection]);
    }
}

struct FtCase {
    int technique;
    int stored;
    int shown;             // X scale on opening
    int afterPerSecond;    // after clicking "1/sec (Hz)"
    int afterPerVolt;      // after clicking "1 / V"
};

const FtCase kFtCases[] = {
    {TechId::CV, 0, 1, 1, 2},      {TechId::IT, 2, 1, 1, 2},     {TechId::FTACV, 0, 1, 1, 2},
    {TechId::DPV, 0, 2, 2, 2},     {TechId::SWV, 1, 2, 2, 2},    {TechId::IMPE, 0, 2, 2, 2},
    {TechId::CA, 0, 1, 1, 1},      {TechId::IMPT, 2, 1, 1, 1},   {TechId::OCPT, 0, 0, 1, 2},
    {TechId::OCPT, 2, 2, 1, 2},    {TechId::BE, 0, 1, 1, 1},
};

class FtScale : public testing::TestWithParam<FtCase> {};

TEST_P(FtScale, OpeningAndClicksFollowTheTechnique)
{
    const FtCase c = GetParam();
    CFt dialog;
    dialog.m_technique = c.technique;
    dialog.m_xScale = c.stored;
    TestDialogs().Script(kIddFt, HeadlessDialogScript()
                                     .ExpectCheck(kIdcFtNthComponent + c.shown, 1)
                                     .Click(kIdcFtPerSecond)
                                     .ExpectCheck(kIdcFtNthComponent + c.afterPerSecond, 1)
                                     .Click(kIdcFtPerVolt)
                                     .ExpectCheck(kIdcFtNthComponent + c.afterPerVolt, 1)
                                     .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_xScale, c.afterPerVolt);
}

INSTANTIATE_TEST_SUITE_P(Techniques, FtScale, testing::ValuesIn(kFtCases));

TEST(ProcDialogs, ViewButtonsCloseLikeOkWithTheirFlag)
{
    for (const int button : {kIdcViewBaseline, kIdcViewDifference}) {
        CBaseCorr dialog;
        TestDialogs().Script(kIddBaseCorr, HeadlessDialogScript().SetText(349, "0.25").Click(button));
        ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
        EXPECT_EQ(dialog.m_windows[0], 0.25f);
        EXPECT_EQ(dialog.m_viewBaseline, button == kIdcViewBaseline ? 1 : 0);
        EXPECT_EQ(dialog.m_viewDifference, button == kIdcViewDifference ? 1 : 0);
    }
}

TEST(ProcDialogs, RefusedViewLeavesTheDialogOpenWithoutItsFlag)
{
    CBaseCorr dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddBaseCorr, HeadlessDialogScript()
                                           .SetText(kIdcFitOrder, "10")
                                           .Click(kIdcViewBaseline)
                                           .ExpectFocus(kIdcFitOrder)
                                           .SetText(kIdcFitOrder, "9")
                                           .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Enter an integer between 1 and 9.");
    EXPECT_EQ(dialog.m_viewBaseline, 0);
    EXPECT_EQ(dialog.m_order, 9);
}

TEST(ProcDialogs, BaselineWindowsAreValidatedWithinTenVolts)
{
    CBaseCorr dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddBaseCorr, HeadlessDialogScript().SetText(360, "-11").PressOk().PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Enter a number between -10 and 10.");
}

TEST(ProcDialogs, MathOperationTakesAnyOperand)
{
    CMathOp dialog;
    TestDialogs().Script(kIddMathOp, HeadlessDialogScript()
                                         .ExpectCheck(kIdcYDataArray, 1)
                                         .Click(kIdcAddition + 8)
                                         .Click(kIdcY2DataArray)
                                         .SetText(kIdcOperand, "-1e30")
                                         .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_op, 8);
    EXPECT_EQ(dialog.m_data, 2);
    EXPECT_EQ(dialog.m_operand, -1e30f);
}

template <class D>
std::unique_ptr<plat::Dialog> Make()
{
    return std::make_unique<D>();
}

// Every class opens its own template, with OK, Cancel, Help and the controls its table binds.
TEST(ProcDialogs, EveryClassOpensItsTemplate)
{
    struct Case {
        int id;
        const char* caption;
        std::vector<int> controls;
        std::unique_ptr<plat::Dialog> (*make)();
    };
    const Case cases[] = {
        {kIddSmooth, "Smoothing", {172, 201, 202, 163, 164, 165}, &Make<CSmooth>},
        {kIddDeriv, "Derivative", {172, 375, 163}, &Make<CDeriv>},
        {kIddInteg, "Integration", {172}, &Make<CInteg>},
        {kIddConvo, "Semi-derivative and Semi-integral", {172, 201, 202}, &Make<CConvo>},
        {kIddInsert, "Interpolation", {172, 176}, &Make<CInsert>},
        {kIddBaseline, "Baseline Correction", {172}, &Make<CBaseline>},
        {kIddMathOp, "Math Operation", {172, 201, 209, 210, 211, 1198, 1762}, &Make<CMathOp>},
        {kIddFt, "Fourier Spectrum", {172, 201, 203, 204, 205, 206, 208}, &Make<CFt>},
        {kIddBaseCorr, "Baseline Fitting & Subtraction", {349, 360, 1314, 204, 205, 201, 203, 1312, 1313},
         &Make<CBaseCorr>},
        {kIddMathopZe, "Math Operation", {172, 201, 209, 210, 211, 1198, 1204, 1205, 1762},
         &Make<CMathopZe>},
        {kIddBaselnZe, "Baseline Correction", {172}, &Make<CBaselnZe>},
        {kIddBasecrZe, "Baseline Fitting & Subtraction", {349, 360, 1314, 1312, 1313, 1315, 206, 207},
         &Make<CBasecrZe>},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<plat::Dialog> dialog = c.make();
        EXPECT_EQ(dialog->Id(), c.id);
        EXPECT_EQ(dialog->Caption(), c.caption);
        for (const int id : c.controls) {
            EXPECT_TRUE(dialog->HasControl(id)) << c.id << " control " << id;
        }
        for (const int id : {plat::kIdOk, plat::kIdCancel, plat::kIdHelp}) {
            EXPECT_TRUE(dialog->HasControl(id)) << c.id;
        }
        TestDialogs().Script(c.id, HeadlessDialogScript().Click(plat::kIdHelp).PressOk());
        EXPECT_EQ(dialog->DoModal(), plat::kIdOk) << c.id;
    }
    EXPECT_EQ(TestUi().HelpRequests().size(), std::size(cases));
}

}  // namespace
