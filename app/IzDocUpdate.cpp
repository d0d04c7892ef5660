// Command enabling: the update rules of the document's commands. A rule that disables a command
// under some conditions enables it in every other case; the last Enable call counts.

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "app/CircuitCommandTable.h"
#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/HeaderFields.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/CommandUi.h"
#include "platform/MessagePump.h"
#include "res/CommandIds.h"
#include "run/RunGlobals.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

using plat::CommandId;
using plat::CommandUi;

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

bool IsOneOf(std::int32_t value, std::span<const std::int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

bool DataPresent(const ExperimentParams& params)
{
    return params.pointCount >= 1 || params.dataSetsA >= 1 || params.dataSetsB >= 1;
}

bool FitRunning(const CIzDoc& doc)
{
    return doc.m_cvFit.m_fitRunning != 0;
}

// A CV fit works on the present data as a run does, so the commands that a run disables are
// disabled during a fit too. (A simulation runs as a run.)
bool Running(const CIzDoc& doc)
{
    return doc.m_running != 0 || FitRunning(doc);
}

bool SpecialDisplay(const CIzDoc& doc)
{
    return doc.m_displayMode >= 1 && doc.m_displayMode <= 3;
}

bool AllChannels()
{
    return g_allChannelsShown != 0;
}

std::int32_t Technique(const CIzDoc& doc)
{
    return doc.m_params.technique;
}

// Rule 1: enabled unless running.
constexpr CommandId kEnabledUnlessRunning[] = {
    kIdFileClose, kIdFileDelete, kIdFileListData, kIdFileConvertToText, kIdFileTextFormat, kIdFileImportText,
    kIdFilePrintMultiple, kIdFilePrintPreview, kIdAppExit, kIdSetupTechnique, kIdSetupParameters, kIdRunStatus,
    kIdPreconditioning, kIdXyPlot, kIdPeakParameterPlot, kIdGraphOptions, kIdColorAndLegend, kIdFont,
    kIdCalibrationCurve, kIdStandardAddition, kIdDataFileReport, kIdTimeDependence, kIdEquations, kIdClock,
    kIdWindowNew,
};

// The commands that talk to the instrument: disabled as those above, and also while the instrument
// is held by any document.
constexpr CommandId kEnabledWhileInstrumentFree[] = {
    kIdFileUpdateProgram, kIdSetupHardwareTest, kIdOpenCircuitPotential, kIdCell, kIdStepFunctions, kIdSecmProbe,
};

// Rule 7: the DataProc commands. Each is disabled in the all-channels view and while running,
// and by the conditions of its row.
enum class PointRule { None, PointCountBelow1, HeaderBelow16 };

struct DataProcRow {
    CommandId command;
    bool fourier;         // disabled for Fourier data
    bool resultsValid;    // disabled while automatic results exist
    bool special;         // disabled in a special display
    bool plotReady;       // disabled while the plot does not accept the tools
    PointRule points;
    std::vector<std::int32_t> techniques;  // disabled for these
};

const std::vector<DataProcRow>& DataProcRows()
{
    using P = PointRule;
    static const std::vector<DataProcRow> rows{
        {kIdSmooth, true, false, true, false, P::None, {12, 23, 34}},
        {kIdDerivatives, true, false, true, false, P::PointCountBelow1, {3, 12, 14, 23, 34}},
        {kIdIntegration, true, false, true, false, P::PointCountBelow1, {3, 12, 14, 17, 23, 28, 34, 40, 41, 42}},
        {kIdSemiintegral, true, false, true, false, P::PointCountBelow1, {3, 12, 14, 17, 23, 28, 34, 40, 41, 42}},
        {kIdInterpolation, true, false, true, false, P::PointCountBelow1,
         {12, 14, 17, 23, 27, 28, 29, 31, 34, 40, 41, 42}},
        {kIdBaselineFitting, true, false, true, true, P::PointCountBelow1,
         {3, 4, 11, 12, 14, 15, 17, 18, 19, 20, 21, 23, 24, 25, 28, 32, 33, 34, 36, 37, 40, 41, 42, 43}},
        {kIdLinearBaseline, true, false, true, true, P::PointCountBelow1,
         {3, 12, 14, 15, 17, 21, 23, 24, 25, 28, 32, 34, 36, 43}},
        {kIdPointRemoving, true, false, true, false, P::PointCountBelow1, {4, 5, 23, 27, 34}},
        {kIdPointModifying, true, true, true, false, P::PointCountBelow1, {27, 34}},
        {kIdBackgroundSubtraction, false, false, true, false, P::PointCountBelow1, {23, 24, 25, 34}},
        {kIdSignalAveraging, true, false, true, false, P::PointCountBelow1, {23, 24, 25, 34}},
        {kIdMathOperation, false, false, true, false, P::PointCountBelow1, {}},
        {kIdFourierSpectrum, true, false, true, false, P::HeaderBelow16, {14, 17, 23, 27, 28, 29, 31, 34}},
    };
    return rows;
}

bool DataProcDisabled(const CIzDoc& doc, const DataProcRow& row)
{
    const ExperimentParams& p = doc.m_params;
    const bool pointsMissing = (row.points == PointRule::PointCountBelow1 && p.pointCount < 1) ||
                               (row.points == PointRule::HeaderBelow16 && doc.m_dataParams.pointCount < 16);
    return Running(doc) || (row.fourier && p.procFourier != 0) || (row.resultsValid && ScanReversedByUser(p)) ||
           (row.special && SpecialDisplay(doc)) || (row.plotReady && doc.m_plotReady == 0) || pointsMissing ||
           IsOneOf(p.technique, row.techniques);
}

void UpdateDataProc(const CIzDoc& doc, const DataProcRow& row, CommandUi& ui)
{
    if (AllChannels()) {
        ui.Enable(false);
        return;
    }
    // The model Ja may always fit baselines.
    if (row.command == kIdBaselineFitting && doc.m_modelNumber == ModelCatalog::kModelJa) {
        ui.Enable(true);
        return;
    }
    ui.Enable(!DataProcDisabled(doc, row));
}

// Rule 2.
void UpdateDataCommand(const CIzDoc& doc, CommandUi& ui)
{
    const bool present = DataPresent(doc.m_params);
    switch (ui.Command()) {
    case kIdFileSaveAs:
    case kIdFilePrint:
        ui.Enable(present);
        break;
    case kIdDataListing:
        ui.Enable(!AllChannels() && present);
        break;
    default:  // Data Information
        ui.Enable(!AllChannels() && !Running(doc) && present);
        break;
    }
}

// Rule 3.
void UpdateStrippingMode(const CIzDoc& doc, CommandUi& ui)
{
    ui.Enable(!Running(doc) && doc.m_params.polarographicMode == 0 &&
              IsOneOf(Technique(doc), {0, 1, 2, 6, 7, 8, 9, 10, 16, 22}));
}

void UpdateFilterSetting(const CIzDoc& doc, CommandUi& ui)
{
    const std::int32_t t = Technique(doc);
    const bool slowAutoSweep = (t == 0 || t == 1) && doc.m_params.scanRate <= 0.01f && doc.m_params.autoSens != 0;
    ui.Enable(!Running(doc) && !IsOneOf(t, {3, 12, 14, 17, 28, 30}) && !slowAutoSweep);
}

void UpdateIrCompensation(CIzDoc& doc, CommandUi& ui)
{
    if (Running(doc) || doc.m_params.sensIndex > 23) {
        ui.Enable(false);
        return;
    }
    const std::int32_t t = Technique(doc);
    if (IsOneOf(t, {12, 14, 15, 16, 21, 26, 30, 32, 36, 43}) || (t == 3 && doc.m_params.autoSens != 0)) {
        // A technique that cannot compensate must not carry the options into its next run.
        doc.m_irCompStateA = 0;
        doc.m_irCompNextRun = 0;
        doc.m_irCompStateB = 0;
        doc.m_irCompActive = 0;
        doc.m_params.runStatusFloatA = 0.0f;
        doc.m_params.runStatusFloatB = 0.0f;
        ui.Enable(false);
        return;
    }
    ui.Enable(true);
}

// Rule 4: run controls.
// Also refused from the user while any long loop (a macro, repetitive runs, a fit) pumps
// messages: those loops start their runs themselves.
void UpdateRunExperiment(const CIzDoc& doc, CommandUi& ui)
{
    // A run started during a fit would stop the fit's clock and write into the data being fitted.
    // During a run the command only ends a wait (quiet time, deposition, preconditioning,
    // trigger): while the run measures it has nothing to do.
    const bool waitToSkip = doc.m_running != 0 && g_runWaitSkippable != 0;
    ui.Enable(g_cvFitActive <= 0 && (waitToSkip || (!IsInstrumentHeld() && !plat::Pump().IsInLongLoop())));
}

void UpdatePauseResume(const CIzDoc& doc, CommandUi& ui)
{
    if (doc.IsRunActive() == 0) {
        ui.Enable(false);
        ui.SetCheck(0);
        return;
    }
    const std::int32_t t = Technique(doc);
    const ExperimentParams& p = doc.m_params;
    const bool unpausable = IsOneOf(t, {4, 5, 12, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 28, 30, 32, 33, 37, 40, 41, 42,
                                        43, 44}) ||
                            (t == 11 && p.sampleInterval < 0.00999999f) ||
                            ((t == 0 || t == 1) && doc.m_simRunning == 0 && p.scanRate > 0.500001f);
    if (unpausable) {
        ui.Enable(false);
        return;
    }
    ui.Enable(true);
    ui.SetCheck(g_pauseRequest != 0 ? 1 : 0);
}

void UpdateStopRun(const CIzDoc& doc, CommandUi& ui)
{
    // A macro can be stopped between its experiments too.
    const bool busy = doc.IsRunActive() != 0 || g_macroExecuting != 0 || FitRunning(doc);
    ui.Enable(busy);
    if (!busy) {
        ui.SetCheck(0);
    }
}

void UpdateReverseScan(CIzDoc& doc, CommandUi& ui)
{
    // Brings the frame back to the circuit editor's mode when it left it; a frame already in that
    // mode is left alone, since every update pass would otherwise repaint the editor.
    const bool frameLeftEditor = g_commandsLocked == 0 || g_circuitEditorShown == 0;
    if (Technique(doc) == 14 && doc.m_circuitEditorOn != 0 && g_cvFitActive == 0 && frameLeftEditor &&
        g_viewHooks.onSimMechanism) {
        g_viewHooks.onSimMechanism(doc);
    }
    // A paused run drops a reverse: greyed until Resume rather than taken and dropped.
    ui.Enable(doc.RunControlTarget().CanReverseScan() == 1 && g_pauseRequest == 0);
}

// A run's control is shown as it stands for the document it acts on, which may hold the run
// behind another window.
template <void (*Rule)(const CIzDoc&, CommandUi&)>
void RunControlRule(CIzDoc& doc, CommandUi& ui)
{
    Rule(doc.RunControlTarget(), ui);
}

// Rule 5: check marks of the Channel menu.
void UpdateChannel(const CIzDoc&, CommandUi& ui)
{
    if (ui.Command() == kIdChannelAll) {
        ui.SetCheck(AllChannels() ? 1 : 0);
        return;
    }
    const std::int32_t channel = ui.Command() - kIdChannelFirst + 1;
    ui.SetCheck(!AllChannels() && g_currentChannel == channel ? 1 : 0);
}

// Rule 6: Graphics.
void UpdateOverlayAndParallel(const CIzDoc& doc, CommandUi& ui)
{
    const std::int32_t t = Technique(doc);
    const bool running = Running(doc);
    switch (ui.Command()) {
    case kIdNewOverlayPlots:
        ui.Enable(t != 34 && !running && doc.m_displayMode != 3);
        break;
    case kIdAddDataToOverlay:
        ui.Enable(t != 23 && t != 34 && !running && doc.m_displayMode == 1);
        break;
    case kIdNewParallelPlots:
        ui.Enable(t != 23 && t != 34 && !running && doc.m_displayMode != 3);
        break;
    default:  // Add Data to Parallel
        ui.Enable(!running && doc.m_displayMode == 2);
        break;
    }
}

void UpdateFileListCommand(const CIzDoc& doc, CommandUi& ui)
{
    const bool overlay = ui.Command() == kIdReplotOverlay || ui.Command() == kIdManageOverlay;
    doc.EnableIfFileList(overlay ? 0 : 1, ui);
}

void UpdatePeakDefinition(const CIzDoc& doc, CommandUi& ui)
{
    constexpr std::int32_t kRefused[] = {3, 4, 5, 12, 14, 15, 17, 21, 23, 24, 25, 28, 30, 32, 34, 36, 37, 40, 41, 42, 43, 44};
    ui.Enable(!AllChannels() && !Running(doc) && doc.m_params.procFourier == 0 && !SpecialDisplay(doc) &&
              !IsOneOf(Technique(doc), kRefused));
}

void UpdateSemilogPlot(const CIzDoc& doc, CommandUi& ui)
{
    ui.Enable(!AllChannels() && !Running(doc) && doc.m_params.procFourier == 0 && !SpecialDisplay(doc) &&
              doc.m_params.pointCount >= 1 && IsOneOf(Technique(doc), {0, 1, 2, 6, 7, 8, 9, 10, 13, 22}));
}

void UpdateSpecialPlots(const CIzDoc& doc, CommandUi& ui)
{
    ui.Enable(!AllChannels() && !Running(doc) && doc.m_params.procFourier == 0 && doc.m_params.pointCount >= 1 &&
              Technique(doc) == 1);
}

void UpdateZoomIn(CIzDoc& doc, CommandUi& ui)
{
    if (AllChannels()) {
        ui.Enable(false);
        return;
    }
    const ExperimentParams& header = doc.m_dataParams;
    const bool noPlotData = !(header.pointCount > 2 || header.dataSetsA >= 1 || header.dataSetsB >= 1);
    const bool refused = Running(doc) || doc.m_displayMode == 2 || doc.m_displayMode == 3 || doc.m_plotReady == 0 ||
                         (IsOneOf(Technique(doc), {23, 34}) && doc.m_graphData > 0) || noPlotData;
    if (refused) {
        doc.m_zoomMode = 0;
        ui.Enable(false);
    }
    ui.SetCheck(doc.m_zoomMode);
}

// Macro Command and Repetitive Runs: each drives runs of its own, so neither is offered while
// anything holds the instrument or another long loop goes on.
void UpdateSeriesDriver(const CIzDoc& doc, CommandUi& ui)
{
    ui.Enable(doc.m_running == 0 && !IsInstrumentHeld() && !CIzDoc::IsMacroRefused());
}

void UpdateManualResults(CIzDoc& doc, CommandUi& ui)
{
    if (AllChannels()) {
        ui.Enable(false);
        return;
    }
    const ExperimentParams& p = doc.m_params;
    const std::int32_t t = p.technique;
    const bool refused =
        Running(doc) || p.procFourier != 0 || ScanReversedByUser(p) || doc.m_plotReady == 0 || SpecialDisplay(doc) ||
        IsOneOf(t, {12, 17, 23, 24, 25, 26, 28, 30, 34, 36, 37, 40, 41, 42, 44}) || (t == 14 && p.plotKind != 0) ||
        (IsOneOf(t, {15, 16, 21, 32, 43}) && p.plotKind != 2);
    if (refused) {
        doc.m_pickState[2] = 0;
        ui.Enable(false);
    }
    ui.SetCheck(doc.m_pickState[2]);
    if (p.pointCount <= 1) {
        ui.Enable(false);
    }
}

// Rule 8: Analysis, Sim and View.
void UpdateSpecialAnalysis(const CIzDoc& doc, CommandUi& ui)
{
    ui.Enable(!AllChannels() && !Running(doc) && Technique(doc) == 3 && doc.m_params.pointCount >= 3);
}

void UpdateSimMechanism(const CIzDoc& doc, CommandUi& ui)
{
    const std::int32_t t = Technique(doc);
    ui.Enable(!Running(doc) && !AllChannels() && (t == 0 || t == 14) && g_cvFitActive <= 0);
}

void UpdateCvSimulate(const CIzDoc& doc, CommandUi& ui)
{
    const std::int32_t t = Technique(doc);
    const bool allowed = ((t == 0 || t == 1) && g_cvFitActive <= 0) || t == 24 || t == 25;
    ui.Enable(!AllChannels() && !Running(doc) && allowed);
}

void UpdateCvFitting(const CIzDoc& doc, CommandUi& ui)
{
    const std::int32_t t = Technique(doc);
    ui.Enable(!Running(doc) && (((t == 0 || t == 1) && g_cvFitActive <= 0) || t == 24 || t == 25));
}

// One rule per command; the lists above serve several commands each.
using RuleFunction = void (*)(CIzDoc&, CommandUi&);

struct RuleRow {
    CommandId command;
    RuleFunction apply;
};

template <void (*Rule)(const CIzDoc&, CommandUi&)>
void ReadOnlyRule(CIzDoc& doc, CommandUi& ui)
{
    Rule(doc, ui);
}

const std::vector<RuleRow>& RuleRows()
{
    static const std::vector<RuleRow> rows{
        {kIdFileSaveAs, ReadOnlyRule<UpdateDataCommand>},
        {kIdFilePrint, ReadOnlyRule<UpdateDataCommand>},
        {kIdDataListing, ReadOnlyRule<UpdateDataCommand>},
        {kIdDataInformation, ReadOnlyRule<UpdateDataCommand>},
        {kIdFileRetrieve, [](CIzDoc&, CommandUi& ui) { ui.Enable(g_saveRetrieveData != 0); }},
        {kIdSetupSystem, [](CIzDoc&, CommandUi& ui) { ui.Enable(!IsInstrumentHeld() && g_commandsLocked == 0); }},
        // The rotator's state that the dialog sets is the one a run reads to stop the rotator.
        {kIdRotatingDisk,
         [](CIzDoc& doc, CommandUi& ui) {
             ui.Enable(ModelCatalog::IsRotatingDiskModel(doc.m_modelNumber) && !IsInstrumentHeld());
         }},
        {kIdStrippingMode, ReadOnlyRule<UpdateStrippingMode>},
        {kIdFilterSetting, ReadOnlyRule<UpdateFilterSetting>},
        {kIdIrCompensation, UpdateIrCompensation},
        {kIdRepetitiveRuns, ReadOnlyRule<UpdateSeriesDriver>},
        {kIdMacroCommand, ReadOnlyRule<UpdateSeriesDriver>},
        {kIdMultiplexer, [](CIzDoc&, CommandUi& ui) { ui.Enable(false); }},
        {kIdControlOther, [](CIzDoc&, CommandUi& ui) { ui.Enable(false); }},
        {kIdRunExperiment, ReadOnlyRule<UpdateRunExperiment>},
        {kIdPauseResume, RunControlRule<UpdatePauseResume>},
        {kIdStopRun, RunControlRule<UpdateStopRun>},
        {kIdReverseScan, UpdateReverseScan},
        {kIdZeroCurrent, [](CIzDoc& doc, CommandUi& ui) { ui.Enable(doc.IsZeroAllowed() == 1); }},
        {kIdZeroTime, [](CIzDoc& doc, CommandUi& ui) { ui.Enable(doc.IsZeroAllowed() == 1); }},
        {kIdPresentDataPlot, [](CIzDoc& doc, CommandUi& ui) { doc.OnUpdatePresentDataPlot(ui); }},
        {kIdNewOverlayPlots, ReadOnlyRule<UpdateOverlayAndParallel>},
        {kIdAddDataToOverlay, ReadOnlyRule<UpdateOverlayAndParallel>},
        {kIdNewParallelPlots, ReadOnlyRule<UpdateOverlayAndParallel>},
        {kIdAddDataToParallel, ReadOnlyRule<UpdateOverlayAndParallel>},
        {kIdReplotOverlay, ReadOnlyRule<UpdateFileListCommand>},
        {kIdManageOverlay, ReadOnlyRule<UpdateFileListCommand>},
        {kIdReplotParallel, ReadOnlyRule<UpdateFileListCommand>},
        {kIdManageParallel, ReadOnlyRule<UpdateFileListCommand>},
        {kIdPeakDefinition, ReadOnlyRule<UpdatePeakDefinition>},
        {kIdSemilogPlot, ReadOnlyRule<UpdateSemilogPlot>},
        {kIdSpecialPlots, ReadOnlyRule<UpdateSpecialPlots>},
        {kIdZoomIn, UpdateZoomIn},
        {kIdManualResults, UpdateManualResults},
        {kIdSpecialAnalysis, ReadOnlyRule<UpdateSpecialAnalysis>},
        {kIdSimMechanism, ReadOnlyRule<UpdateSimMechanism>},
        {kIdCvSimulate, ReadOnlyRule<UpdateCvSimulate>},
        {kIdCvFitting, ReadOnlyRule<UpdateCvFitting>},
        {kIdSecmProbeStatus,
         [](CIzDoc& doc, CommandUi& ui) {
             ui.SetCheck(doc.m_probeStatusShown != 0 ? 1 : 0);
             ui.Enable(true);
         }},
    };
    return rows;
}

bool IsChannelCommand(CommandId command)
{
    return (command >= kIdChannelFirst && command <= kIdChannelLast) || command == kIdChannelAll;
}

}  // namespace

bool CIzDoc::OnUpdateCommand(plat::CommandUi& ui)
{
    const CommandId command = ui.Command();
    if (std::find(std::begin(kEnabledUnlessRunning), std::end(kEnabledUnlessRunning), command) !=
        std::end(kEnabledUnlessRunning)) {
        ui.Enable(!Running(*this));
        return true;
    }
    if (std::find(std::begin(kEnabledWhileInstrumentFree), std::end(kEnabledWhileInstrumentFree), command) !=
        std::end(kEnabledWhileInstrumentFree)) {
        ui.Enable(!Running(*this) && !IsInstrumentHeld());
        return true;
    }
    if (IsChannelCommand(command)) {
        UpdateChannel(*this, ui);
        return true;
    }
    for (const DataProcRow& row : DataProcRows()) {
        if (row.command == command) {
            UpdateDataProc(*this, row, ui);
            return true;
        }
    }
    for (const RuleRow& row : RuleRows()) {
        if (row.command == command) {
            row.apply(*this, ui);
            return true;
        }
    }
    if (const CircuitCommandRow* row = FindCircuitCommand(command)) {
        (this->*(row->update))(ui);
        return true;
    }
    return false;
}

std::int32_t CIzDoc::IsRunActive() const
{
    return m_running != 0 || g_running != 0 ? 1 : 0;
}

std::int32_t CIzDoc::CanReverseScan() const
{
    return m_params.technique == 0 && (m_simRunning != 0 || m_params.scanRate <= 0.500001f) &&
                   m_params.electrodeSequence != 1
               ? 1
               : 0;
}

std::int32_t CIzDoc::IsZeroAllowed() const
{
    return m_params.technique == 11 && !(m_params.sampleIntervalUsed < 0.0019999f) ? 1 : 0;
}

std::int32_t CIzDoc::CanZeroCurrentOrTime() const
{
    return 0;
}

void CIzDoc::ClearRdeOptions()
{
    if (ModelCatalog::IsRotatingDiskModel(m_modelNumber)) {
        return;
    }
    g_rdeDuringDeposition = 0;
    g_rdeDuringQuiet = 0;
    g_rdeDuringRun = 0;
    g_rdeBetweenRuns = 0;
    m_params.rdeRate = 0.0f;
}

void CIzDoc::EnableIfFileList(std::int32_t which, plat::CommandUi& ui) const
{
    if (AllChannels() || !DataPresent(m_params)) {
        ui.Enable(false);
        return;
    }
    const std::vector<std::filesystem::path>* list =
        which == 0 ? &m_overlayFileList : which == 1 ? &m_parallelFileList : nullptr;
    ui.Enable(list != nullptr && !list->empty());
}

void CIzDoc::PumpMessages()
{
    plat::Pump().PumpPending();
}
