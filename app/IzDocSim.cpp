#include <algorithm>
#include <cstdint>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/RunningMark.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "platform/MessagePump.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "res/CommandIds.h"
#include "sim/CvSimEngine.h"
#include "sim/SimDlg.h"
#include "sim/SimSetupExchange.h"
#include "view/ViewHooks.h"

namespace {

void FillEngineSetUp(const CIzDoc& doc, CCvSimEngine& engine)
{
    const ExperimentParams& p = doc.m_params;
    engine.m_showProfiles = doc.m_simOptions[0];
    engine.m_dimensionless = doc.m_simOptions[2];
    engine.m_tempC = doc.m_simValues[0];
    engine.m_area = p.electrodeArea;
    engine.m_capacitance = doc.m_simValues[2];
    engine.m_concRange = doc.m_simDisplay[0];
    engine.m_distRange = doc.m_simDisplay[1];
    engine.m_delayUs = plat::SaturateToInt(doc.m_simDisplay[2]);
    for (std::size_t j = 1; j <= kSimMaxLines; ++j) {
        engine.m_k0[j] = doc.m_simValues[3 + j];
        engine.m_e0[j] = doc.m_simValues[17 + j];
        engine.m_alpha[j] = doc.m_simValues[31 + j];
    }
    for (std::size_t s = 1; s <= kSimMaxSpecies; ++s) {
        engine.m_conc[s] = doc.m_simOptions[1] != 0 ? doc.m_simEquilibriumConc[s] : doc.m_simValues[45 + s];
        engine.m_diff[s] = doc.m_simValues[55 + s];
    }
    engine.m_speciesCount = doc.m_simOptions2[2];
    engine.m_reactionCount = doc.m_simOptions2[3];
    std::copy_n(doc.m_simSpecies.begin(), std::min(doc.m_simSpecies.size(), engine.m_speciesLetters.size()),
                engine.m_speciesLetters.begin());
    std::copy_n(doc.m_simReactions.begin(), std::min(doc.m_simReactions.size(), engine.m_lineSlots.size()),
                engine.m_lineSlots.begin());
    engine.m_technique = p.technique;
    engine.m_system = doc.m_simOptions2[1];
    engine.m_initE = p.initE;
    engine.m_finalE = p.finalE;
    engine.m_highE = p.highE;
    engine.m_lowE = p.lowE;
    engine.m_initPolarity = p.initPolarity;
    engine.m_segments = p.segments;
    engine.m_sweepSegments = p.sweepSegments;
    engine.m_scanRate = p.scanRate;
    engine.m_sampleInterval = p.sampleInterval;
}

void FillEngineDisplay(const CIzDoc& doc, CCvSimEngine& engine)
{
    engine.m_cathodicPositive = g_cathodicPositive;
    engine.m_potentialAxisLeft = g_potentialAxisLeft;
    engine.m_currentAxisUp = g_currentAxisUp;
    engine.m_axisReverseX = doc.m_axisOptions[0];
    engine.m_axisReverseY = doc.m_axisOptions[1];
    engine.m_axisOptionA = g_axisOptionA;
    engine.m_axisOptionB = g_axisOptionB;
    engine.m_colors = {g_backgroundColor, g_gridColor, g_axisColor};
    engine.m_speciesColors = g_curveColors;
    engine.m_fontColors = g_fontColors;
    engine.m_fonts = {g_plotFonts[0], g_plotFonts[1], g_plotFonts[5]};
}

// The simulated curve as the present data, stamped as a simulation.
void StoreSimulation(CIzDoc& doc, const CCvSimEngine& engine)
{
    ExperimentParams& p = doc.m_params;
    StampRunTime(p);
    p.runResultA = doc.m_modelNumber;
    p.runResultB = g_modelExt;
    p.instrumentCode = g_instrumentCode;
    p.programVersion = g_programVersion;
    p.sampleIntervalUsed = engine.m_stepE;
    p.segments = engine.m_segments;
    p.pointCount = engine.m_pointCount;
    p.srcExperiment = 0;
    p.srcInternalDummy = 0;
    p.srcSimulation = 1;
    p.srcFitted = 0;
    ClearProcessingHistory(p);
    if (p.technique == TechId::CV || p.technique == TechId::SCV) {
        doc.m_selectedSegment = 1;
        p.segmentFrom = 1;
        p.segmentTo = plat::SaturateToInt(p.segments);
    } else {
        doc.m_graphData = 0;
        doc.m_graphWordA = 0;
        p.plotKind = 0;
        doc.m_selectedSegment = 0;
    }
    p.axisDivisions = {};
    p.peakShape = engine.m_system == 0 ? 1 : 0;
    p.displayFrom = 0;
    p.displayTo = p.pointCount;
    const std::size_t raw = std::min({engine.m_x.size(), doc.m_xRaw.size(), doc.m_yRaw.size()});
    std::copy_n(engine.m_x.begin(), raw, doc.m_xRaw.begin());
    std::copy_n(engine.m_y.begin(), raw, doc.m_yRaw.begin());
    doc.m_plotReady = 0;
    doc.m_zoomMode = 0;
    doc.m_zoomed = 0;
    p.procFourier = 0;
    doc.m_simDimensionless = doc.m_simOptions[2];
    doc.CopyParamsToHeader();
    doc.ShowTitle("Sim Unsaved");
    doc.m_dataSaved = 0;
    doc.m_displayMode = 0;
    doc.PreparePlotData();
    plat::Ui().Beep(plat::BeepKind::Default);
}

}  // namespace

void CIzDoc::ClearSimulationRequests()
{
    for (std::int32_t* request : {&g_runNowRequest, &g_stopRequest, &g_pauseRequest, &g_reverseRequest,
                                  &g_zeroCurrentRequest, &g_zeroTimeRequest}) {
        *request = 0;
    }
}

// For an impedance document the circuit editor takes the view; for CV and LSV the main frame
// has the next paint open the mechanism dialog.
void CIzDoc::OnSimMechanism()
{
    const std::int32_t editor = m_params.technique == TechId::IMP ? 1 : 0;
    m_circuitEditorOn = editor;
    g_circuitEditorShown = editor;
    g_commandsLocked = editor;
    if (CMainFrame* frame = TheMainFrame()) {
        frame->OnCommand(kIdMechanismRequest);
    }
    if (g_viewHooks.updateAllViews) {
        g_viewHooks.updateAllViews(*this);
    }
}

void CIzDoc::EditSimMechanism(plat::DrawContext&)
{
    if (m_running != 0 || m_params.technique == TechId::IMP) {
        return;
    }
    CSimDlg dialog;
    TransferSimSetup(*this, dialog, SimSetupTransfer::ToDialog);
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    TransferSimSetup(*this, dialog, SimSetupTransfer::ToDocument);
    dialog.m_text = dialog.m_mechanismText;
    if (dialog.ParseMechanism() == 0) {
        return;
    }
    dialog.BuildReactionTable();
    dialog.ComputeEquilibriumConstants();
    if (dialog.CheckKinetics() != 0 && dialog.PrepareEquilibrium() != 0) {
        TransferSimSetup(*this, dialog, SimSetupTransfer::MechanismToDocument);
    }
}

void CIzDoc::OnCvSimulate()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    if (m_params.technique == TechId::PAC || m_params.technique == TechId::PSC) {
        SimulateApproachCurve();
        return;
    }
    ForgetFitResults();
    if (m_params.technique == TechId::IMP) {
        return;
    }
    CSimDlg dialog;
    TransferSimSetup(*this, dialog, SimSetupTransfer::ToDialog);
    dialog.m_text = dialog.m_mechanismText;
    if (dialog.ParseMechanism() == 0 || dialog.CheckKinetics() == 0) {
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    bool start = dialog.PrepareEquilibrium() != 0;
    if (start) {
        for (std::size_t s = 1; s <= kSimMaxSpecies; ++s) {
            m_simEquilibriumConc[s] = dialog.m_eqConc[s];
        }
        for (std::size_t j = 1; j <= kSimMaxLines; ++j) {
            m_simValues[17 + j] = dialog.m_kinB[j];
        }
    } else {
        float total = 0.0f;
        for (std::size_t s = 1; s <= kSimMaxSpecies; ++s) {
            m_simEquilibriumConc[s] = m_simValues[45 + s];
            total += m_simValues[45 + s];
        }
        start = total != 0.0f && m_simOptions[1] == 0;
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (!start) {
        return;
    }
    m_simRunning = 1;
    m_simStarted = 0;
    plat::Pump().PumpPending(1);
    if (g_viewHooks.updateAllViews) {
        g_viewHooks.updateAllViews(*this);
    }
}

void CIzDoc::RunCvSimulation(plat::DrawContext& dc)
{
    CCvSimEngine engine(g_maxPoints);
    ClearSimulationRequests();
    m_params.resultsValid = 0;
    m_running = 1;
    const CRunningMark going;
    // Reverse Scan acts while the sweep runs.
    g_scanInProgress = 1;
    FillEngineSetUp(*this, engine);
    FillEngineDisplay(*this, engine);
    const int result = engine.Run(dc);
    ClearSimulationRequests();
    g_scanInProgress = 0;
    m_simRunning = 0;
    m_running = 0;
    m_params.resultsValid = engine.m_reversed;
    if (result == 0) {
        m_displayMode = 0;
        return;
    }
    StoreSimulation(*this, engine);
}
