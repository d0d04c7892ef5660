// DataProc > Data Point Modifying through the real document, its dialogs and its command target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/ProcOptions.h"
#include "dataproc/ProcDialogs.h"
#include "platform/CommandUi.h"
#include "platform/RecordingDrawContext.h"
#include "res/CommandIds.h"
#include "res/DataProcTemplates.h"
#include "tests/app/DataProcTestSupport.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"

namespace dataproctest {
namespace {

class PointModifying : public DataProcCommand {
protected:
    // One cycle from 0 V up to 1 V and back in 10 mV steps: segment 1 is [0, 100), 2 is [100, 200).
    void SetCv()
    {
        ExperimentParams& p = doc->m_params;
        p.technique = TechId::CV;
        p.initE = 0.0f;
        p.lowE = 0.0f;
        p.highE = 1.0f;
        p.initPolarity = 1.0f;
        p.sampleIntervalUsed = 0.01f;
        p.segments = 2.0f;
        p.pointCount = 200;
        for (int i = 0; i < 200; ++i) {
            X(i) = 0.01f * static_cast<float>(i < 100 ? i : 200 - i);
            Y(i) = 1e-6f * static_cast<float>(i);
        }
        Stamp();
        doc->m_selectedSegment = 1;
    }

    // Blocks of n points one after another; block k of X holds 1000 k + i, of Y minus that.
    void SetBlocks(std::int32_t technique, std::int32_t n, int blocks)
    {
        doc->m_params.technique = technique;
        doc->m_params.pointCount = n;
        for (int i = 0; i < blocks * n; ++i) {
            X(i) = static_cast<float>(1000 * (i / n) + i % n);
            Y(i) = -X(i);
        }
        Stamp();
    }

    // Runs the command through the document's command target with the dialog script.
    void Modify(int dialogId, HeadlessDialogScript script)
    {
        Dialogs().Script(dialogId, std::move(script));
        DocCommandTarget target(*doc);
        ASSERT_TRUE(target.OnCommand(kIdPointModifying));
    }

    void ChooseDataSet(int index) { Modify(kIddModifyCC, HeadlessDialogScript().Choose(kIdcDataSet, index).PressOk()); }
};

TEST_F(PointModifying, EachTechniqueGroupOpensItsDialog)
{
    struct Case {
        std::int32_t technique;
        int dialogId;
        std::vector<std::string> dataSets;  // CModifyCC only
    };
    const std::vector<std::string> impedance{"Real Impedance", "Imag Impedance"};
    const std::vector<std::string> ac{"Absoulte", "In Phase", "Out-of-Phase"};
    const Case cases[] = {
        {TechId::CV, kIddModifyCV, {}},
        {TechId::TAFEL, kIddModifyCV, {}},
        {TechId::SWV, kIddModifyCC, {"Difference", "Forward", "Reverse"}},
        {TechId::ACV, kIddModifyCC, ac},
        {TechId::SHACV, kIddModifyCC, ac},
        {TechId::BE, kIddModifyCC, {"Charge - time", "Current - time"}},
        {TechId::IMP, kIddModifyCC, impedance},
        {TechId::IMPT, kIddModifyCC, impedance},
        {TechId::IMPE, kIddModifyCC, impedance},
        {TechId::LSV, kIddModifyGE, {}},
        {TechId::SCV, kIddModifyGE, {}},
        {TechId::IT, kIddModifyGE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.technique);
        doc->m_params.technique = c.technique;
        doc->m_selectedSegment = 1;
        HeadlessDialogScript script;
        script.ExpectCaption("Data Point Modifying").ExpectCheck(kIdcOverride, 1);
        if (c.dialogId == kIddModifyCV) script.ExpectText(kIdcModifySegment, "1");
        if (c.dialogId == kIddModifyCC) script.ExpectItems(kIdcDataSet, c.dataSets).ExpectSelection(kIdcDataSet, 1);
        Dialogs().Script(c.dialogId, script.PressCancel());
        doc->OnDataPointModifying();
        EXPECT_EQ(doc->m_pickState[1], 0) << "Cancel leaves the view as it was";
    }
    EXPECT_EQ(redraws, 0);
}

TEST_F(PointModifying, TheDataSetIsTakenAsSoonAsItIsChosen)
{
    doc->m_params.technique = TechId::SWV;
    doc->m_selectedSegment = 0;
    Dialogs().Script(kIddModifyCC, HeadlessDialogScript().Choose(kIdcDataSet, 2).RunAs<CModifyCC>([](CModifyCC& d) {
        EXPECT_EQ(d.m_selection, 2);
    }).PressCancel());
    doc->OnDataPointModifying();
    EXPECT_EQ(doc->m_selectedSegment, 0) << "Cancel takes nothing back";
}

TEST_F(PointModifying, SegmentOfCyclicVoltammetryIsLimitedToTheSegmentsStored)
{
    SetCv();
    Modify(kIddModifyCV, HeadlessDialogScript().SetText(kIdcModifySegment, "5").Click(kIdcOverride).PressOk());
    EXPECT_EQ(doc->m_selectedSegment, 2);
    EXPECT_EQ(doc->m_procOptions[ProcOption::PointModifying], 0);
    const ExperimentParams& h = doc->m_dataParams;
    EXPECT_EQ(h.segmentFrom, 2);
    EXPECT_EQ(h.segmentTo, 2);
    EXPECT_EQ(h.displayFrom, 100);
    EXPECT_EQ(h.displayTo, 200);
    EXPECT_EQ(h.plotKind, 0);
    EXPECT_EQ(doc->m_params.displayFrom, 100) << "the segment is selected on the set-up";
    for (const int i : {0, 150, 199}) EXPECT_EQ(YDisp(i), Y(i)) << "the display shows the raw data";

    // The dialog refuses a segment outside 1 .. 32767.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Modify(kIddModifyCV, HeadlessDialogScript().SetText(kIdcModifySegment, "0").PressOk().PressCancel());
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter an integer between 1 and 32767.");
}

TEST_F(PointModifying, TafelDataShowTheirSegmentAsPlotKindOne)
{
    SetCv();
    doc->m_params.technique = TechId::TAFEL;
    Modify(kIddModifyCV, HeadlessDialogScript().PressOk());
    EXPECT_EQ(doc->m_dataParams.technique, TechId::TAFEL);
    EXPECT_EQ(doc->m_dataParams.plotKind, 1);
    EXPECT_EQ(doc->m_dataParams.displayTo, 100);
}

TEST_F(PointModifying, DataSetsOfMultiBlockTechniquesShowTheirBlock)
{
    struct Case {
        std::int32_t technique;
        int blocks;
        int dataSet;
        std::int32_t from, to, plotKind;
    };
    const Case cases[] = {
        {TechId::SWV, 3, 0, 0, 50, 0},    {TechId::SWV, 3, 1, 50, 100, 0}, {TechId::ACV, 3, 2, 100, 150, 0},
        {TechId::SHACV, 3, 1, 50, 100, 0}, {TechId::BE, 2, 0, 0, 50, 0},   {TechId::BE, 2, 1, 50, 100, 1},
        {TechId::IMPT, 2, 0, 0, 50, 50},  {TechId::IMPE, 2, 1, 50, 100, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.technique << " data set " << c.dataSet);
        doc = std::make_unique<CIzDoc>();
        SetBlocks(c.technique, 50, c.blocks);
        doc->m_dataParams.plotKind = 7;
        doc->m_dataParams.plotData2 = 3;
        std::fill(doc->m_yDisp.begin(), doc->m_yDisp.begin() + 150, 0.5f);
        ChooseDataSet(c.dataSet);
        const ExperimentParams& h = doc->m_dataParams;
        EXPECT_EQ(h.displayFrom, c.from);
        EXPECT_EQ(h.displayTo, c.to);
        EXPECT_EQ(h.plotKind, c.plotKind);
        EXPECT_EQ(h.plotData2, 0);
        EXPECT_EQ(doc->m_selectedSegment, c.dataSet);
        for (int i = c.from; i < c.to; ++i) ASSERT_EQ(YDisp(i), Y(i)) << i;
    }
}

TEST_F(PointModifying, ImpedanceShowsLogarithmsWithAFloorOfMinusThree)
{
    // Frequencies 10^(i/10) Hz; Z' = 10 + i ohm; Z'' = -(1 + i) ohm, except 0 and +5 at two points.
    constexpr std::int32_t n = 40;
    doc->m_params.technique = TechId::IMP;
    doc->m_params.pointCount = n;
    for (std::int32_t i = 0; i < n; ++i) {
        const float f = std::pow(10.0f, static_cast<float>(i) / 10.0f);
        X(i) = f;
        X(n + i) = f;
        Y(i) = 10.0f + static_cast<float>(i);
        Y(n + i) = -(1.0f + static_cast<float>(i));
    }
    Y(0) = 0.0f;
    Y(n + 3) = 0.0f;
    Y(n + 4) = 5.0f;
    Stamp();

    ChooseDataSet(1);
    const ExperimentParams& h = doc->m_dataParams;
    EXPECT_EQ(h.displayFrom, n);
    EXPECT_EQ(h.displayTo, 2 * n);
    EXPECT_EQ(h.plotKind, 51);
    for (std::int32_t i = 0; i < n; ++i) {
        EXPECT_FLOAT_EQ(XDisp(n + i), std::log10(X(n + i))) << i;
        const float expected = (i == 3 || i == 4) ? -3.0f : std::log10(1.0f + static_cast<float>(i));
        EXPECT_FLOAT_EQ(YDisp(n + i), expected) << i;
    }
    EXPECT_EQ(redraws, 1) << "impedance data are always redrawn";

    ChooseDataSet(0);
    EXPECT_EQ(h.displayFrom, 0);
    EXPECT_EQ(h.displayTo, n);
    EXPECT_EQ(h.plotKind, 50);
    EXPECT_FLOAT_EQ(YDisp(0), -3.0f);
    EXPECT_FLOAT_EQ(YDisp(10), std::log10(20.0f));
    EXPECT_FLOAT_EQ(XDisp(10), 1.0f);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(Y(n + 4), 5.0f) << "the raw data stay";
}

TEST_F(PointModifying, TheViewPaintsTheChosenDataSetAlone)
{
    // Block 0 holds far larger values than block 1: the axes show which block is painted.
    SetBlocks(TechId::SWV, 50, 3);
    for (int i = 0; i < 50; ++i) Y(i) = 1.0f;
    CIzView view(*doc);
    view.OnSize(1000, 700);
    g_paintTechnique = TechId::SWV;
    ChooseDataSet(1);
    plat::RecordingDrawContext dc(plat::DeviceCaps{1000, 700});
    view.OnDraw(dc);
    // X of block 1 runs from 1000 to 1049 and Y from -1049 to -1000; the axes round outwards.
    EXPECT_GT(view.m_xMin, 950.0f);
    EXPECT_LT(view.m_xMax, 1100.0f);
    EXPECT_LT(view.m_yMax, -950.0f);
}

TEST_F(PointModifying, TheViewEntersItsModeAndRedrawsOnlyWhenTheRangeChanged)
{
    SetCv();
    doc->m_pickState = {1, 0, 1, 1};
    doc->m_plotReady = 0;
    for (std::int32_t CIzDoc::*flag : {&CIzDoc::m_analysisPlot, &CIzDoc::m_calibPlot, &CIzDoc::m_stdAddPlot,
                                       &CIzDoc::m_timeDepPlot, &CIzDoc::m_peakParamPlot, &CIzDoc::m_semilogPlot,
                                       &CIzDoc::m_specialPlot, &CIzDoc::m_corrosionPlot, &CIzDoc::m_displayMode,
                                       &CIzDoc::m_zoomMode, &CIzDoc::m_zoomed}) {
        (*doc).*flag = 1;
    }
    // Segment 1 of [0, 200) shown before: the range changes.
    Modify(kIddModifyCV, HeadlessDialogScript().PressOk());
    EXPECT_EQ(doc->m_pickState, (std::array<std::int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(doc->m_plotReady, 1);
    for (std::int32_t CIzDoc::*flag : {&CIzDoc::m_analysisPlot, &CIzDoc::m_calibPlot, &CIzDoc::m_stdAddPlot,
                                       &CIzDoc::m_timeDepPlot, &CIzDoc::m_peakParamPlot, &CIzDoc::m_semilogPlot,
                                       &CIzDoc::m_specialPlot, &CIzDoc::m_displayMode, &CIzDoc::m_zoomMode}) {
        EXPECT_EQ((*doc).*flag, 0);
    }
    EXPECT_EQ(doc->m_corrosionPlot, 1) << "not one of the flags the mode clears";
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(doc->m_zoomed, 0);

    // The same segment again: the range stays, so no redraw and the zoom stays.
    doc->m_zoomed = 1;
    Modify(kIddModifyCV, HeadlessDialogScript().PressOk());
    EXPECT_EQ(doc->m_pickState[1], 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(doc->m_zoomed, 1);
}

TEST_F(PointModifying, TheCommandIsEnabledWithDataAndRefusedWhileBusy)
{
    SetCv();
    DocCommandTarget target(*doc);
    plat::CommandUi ui(kIdPointModifying);
    ASSERT_TRUE(target.OnUpdate(kIdPointModifying, ui));
    EXPECT_TRUE(ui.Enabled().value_or(false));

    doc->m_running = 1;
    EXPECT_TRUE(target.OnCommand(kIdPointModifying)) << "no dialog is scripted: none may open";
    EXPECT_EQ(doc->m_pickState[1], 0);
}

}  // namespace
}  // namespace dataproctest
