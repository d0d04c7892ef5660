// What each DataProc command leaves behind, with and without "Override Present Data": the title,
// the processing-history flags (and their twins in the data header), the raw and display arrays,
// and the unsaved mark that the close check reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProcOptions.h"
#include "res/DataProcTemplates.h"
#include "tests/app/DataProcTestSupport.h"

namespace dataproctest {
namespace {

using Flag = std::int32_t ExperimentParams::*;

struct HistoryCase {
    const char* name;
    int dialogId;
    std::size_t option;
    void (CIzDoc::*command)();
    std::vector<int> clicks;  // choices made in the dialog before OK
    const char* title;
    Flag flag;  // nullptr: none
    bool twin;
    bool xChanges;  // the command replaces X rather than Y
};

const HistoryCase kHistoryCases[] = {
    {"Smooth", kIddSmooth, ProcOption::Smooth, &CIzDoc::OnSmooth, {}, "Smooth Unsaved",
     &ExperimentParams::procSmoothed, false, false},
    {"Derivative", kIddDeriv, ProcOption::Derivatives, &CIzDoc::OnDerivatives, {}, "Derivative Unsaved",
     &ExperimentParams::procDeriv1, true, false},
    {"Integration", kIddInteg, ProcOption::Integration, &CIzDoc::OnIntegration, {}, "Integration Unsaved",
     &ExperimentParams::procIntegrated, true, false},
    {"SemiDerivative", kIddConvo, ProcOption::SemiintegSemideriv, &CIzDoc::OnSemiintegSemideriv, {201},
     "Convolution Unsaved", &ExperimentParams::procSemiDerivative, true, false},
    {"SemiIntegral", kIddConvo, ProcOption::SemiintegSemideriv, &CIzDoc::OnSemiintegSemideriv, {202},
     "Convolution Unsaved", &ExperimentParams::procSemiIntegral, true, false},
    {"Interpolation", kIddInsert, ProcOption::Interpolation, &CIzDoc::OnInterpolation, {}, "Interpolation Unsaved",
     &ExperimentParams::procInterpolated, false, false},
    {"MathOpX", kIddMathOp, ProcOption::MathOperation, &CIzDoc::OnMathematicalOperation,
     {kIdcAddition + 2, kIdcXDataArray}, "MathOp Unsaved", &ExperimentParams::procXMath, false, true},
    {"MathOpY", kIddMathOp, ProcOption::MathOperation, &CIzDoc::OnMathematicalOperation,
     {kIdcAddition + 2, kIdcYDataArray}, "MathOp Unsaved", &ExperimentParams::procYMath, false, false},
};

class History : public DataProcCommand, public testing::WithParamInterface<std::tuple<HistoryCase, bool>> {};

TEST_P(History, TitleFlagsAndArrays)
{
    const auto& [c, override] = GetParam();
    SetTimeBase(TechId::IT, 64, 0.01f, [](double t) { return 1.0 + t * t * 10.0; });
    doc->m_titleText = "Run";
    doc->m_mathOperand = 3.0f;
    doc->m_procOptions[c.option] = override ? 1 : 0;
    const std::vector<float> rawX(doc->m_xRaw.begin(), doc->m_xRaw.begin() + 64);
    const std::vector<float> rawY(doc->m_yRaw.begin(), doc->m_yRaw.begin() + 64);

    HeadlessDialogScript script;
    for (const int id : c.clicks) {
        script.Click(id);
    }
    Dialogs().Script(c.dialogId, script.PressOk());
    (doc.get()->*c.command)();

    const DataArray& changedDisplay = c.xChanges ? doc->m_xDisp : doc->m_yDisp;
    const DataArray& changedRaw = c.xChanges ? doc->m_xRaw : doc->m_yRaw;
    const std::vector<float>& before = c.xChanges ? rawX : rawY;
    bool displayChanged = false;
    bool rawChanged = false;
    for (std::size_t i = 1; i < 60; ++i) {
        displayChanged = displayChanged || changedDisplay[i] != before[i];
        rawChanged = rawChanged || changedRaw[i] != before[i];
    }
    EXPECT_TRUE(displayChanged);
    EXPECT_EQ(rawChanged, override);
    EXPECT_EQ(doc->m_titleText, override ? c.title : "Run");
    EXPECT_EQ(doc->m_params.*c.flag, override ? 1 : 0);
    EXPECT_EQ(doc->m_dataParams.*c.flag, override && c.twin ? 1 : 0);
    EXPECT_EQ(doc->m_dataSaved, override ? 0 : 1);
    EXPECT_EQ(redraws, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, History, testing::Combine(testing::ValuesIn(kHistoryCases), testing::Bool()),
                         [](const testing::TestParamInfo<History::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Override" : "DisplayOnly");
                         });

using HistoryEdges = DataProcCommand;

TEST_F(HistoryEdges, SecondDerivativeOfPulseDataSetsItsFlagTwice)
{
    SetTimeBase(TechId::DPV, 64, 0.004f, [](double t) { return t * t; });
    doc->m_params.initE = 0.0f;
    doc->m_params.finalE = 0.252f;
    Stamp();
    Dialogs().Script(kIddDeriv, HeadlessDialogScript().Choose(kIdcDerivOrder, 1).PressOk());
    doc->OnDerivatives();
    EXPECT_EQ(doc->m_params.procDeriv2, 1);
    EXPECT_EQ(doc->m_dataParams.procDeriv2, 1);
    EXPECT_EQ(doc->m_params.procDeriv1, 0);
    EXPECT_EQ(doc->m_titleText, "Derivative Unsaved");
}

TEST_F(HistoryEdges, WithoutOverrideAGraphRebuildShowsTheRawDataAgain)
{
    SetTimeBase(TechId::IT, 64, 0.01f, [](double t) { return t * t; });
    doc->m_procOptions[ProcOption::Derivatives] = 0;
    Dialogs().Script(kIddDeriv, HeadlessDialogScript().PressOk());
    doc->OnDerivatives();
    EXPECT_NEAR(YDisp(30), 2.0 * 0.3 / 1.0, 1e-3);
    doc->PreparePlotData();
    EXPECT_FLOAT_EQ(YDisp(30), Y(30));
}

TEST_F(HistoryEdges, FourierFlagsAreSetWhateverTheOverride)
{
    for (const int override : {0, 1}) {
        SetTimeBase(TechId::IT, 100, 0.01f, [](double t) { return std::cos(30.0 * t); });
        doc->m_params.procFourier = 0;
        doc->m_dataParams.procFourier = 0;
        doc->m_titleText = "Run";
        doc->m_dataSaved = 1;
        doc->m_procOptions[ProcOption::FourierSpectrum] = override;
        Dialogs().Script(kIddFt, HeadlessDialogScript().PressOk());
        doc->OnFourierSpectrum();
        EXPECT_EQ(doc->m_params.procFourier, 1);
        EXPECT_EQ(doc->m_dataParams.procFourier, 1);
        EXPECT_EQ(doc->m_dataParams.pointCount, 128);
        EXPECT_EQ(doc->m_titleText, override ? "FT Unsaved" : "Run");
        EXPECT_EQ(doc->m_params.pointCount, override ? 128 : 100);
        EXPECT_EQ(doc->m_dataSaved, override ? 0 : 1);
        // The magnitude is followed by the imaginary and the real parts.
        EXPECT_NEAR(YDisp(5), std::hypot(YDisp(128 + 5), YDisp(256 + 5)), 1e-6);
    }
}

TEST_F(HistoryEdges, CancelChangesNothing)
{
    SetTimeBase(TechId::IT, 64, 0.01f, [](double t) { return t; });
    doc->m_derivOrder = 3;
    Dialogs().Script(kIddDeriv, HeadlessDialogScript().Choose(kIdcDerivOrder, 0).PressCancel());
    doc->OnDerivatives();
    EXPECT_EQ(doc->m_derivOrder, 3);
    EXPECT_FLOAT_EQ(YDisp(10), Y(10));
    EXPECT_EQ(redraws, 0);
}

TEST_F(HistoryEdges, BusyDocumentIgnoresEveryCommandSilently)
{
    SetTimeBase(TechId::IT, 64, 0.01f, [](double t) { return t; });
    for (const int running : {1, 0}) {
        doc->m_running = running;
        g_commandsLocked = 1 - running;
        for (auto command : {&CIzDoc::OnSmooth, &CIzDoc::OnDerivatives, &CIzDoc::OnIntegration,
                             &CIzDoc::OnSemiintegSemideriv, &CIzDoc::OnInterpolation,
                             &CIzDoc::OnLinearBaselineCorrection, &CIzDoc::OnMathematicalOperation,
                             &CIzDoc::OnFourierSpectrum, &CIzDoc::OnBaselineFitting}) {
            (doc.get()->*command)();
        }
    }
    EXPECT_TRUE(Dialogs().Runs().empty());
}

}  // namespace
}  // namespace dataproctest
