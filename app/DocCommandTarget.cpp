/*
 * Routes commands to one document. OnCommand looks in the table here, then in the circuit
 * editor's, and calls the member function it finds; false tells the caller that neither has the
 * command. OnUpdate first asks the document for its rule and then uses the same two tables to see
 * whether an enabled command is served here. A new row therefore does two things: it makes the
 * command run and it lets the command be enabled.
 */
#include "app/DocCommandTarget.h"

#include <algorithm>
#include <iterator>

#include "app/CircuitCommandTable.h"
#include "app/IzDoc.h"
#include "platform/CommandUi.h"
#include "res/CommandIds.h"

namespace {

// Pairs a command with a parameterless member function. It holds no update rule, because OnUpdate
// gets that from the document's OnUpdateCommand. Two ids may share a handler, as the two save
// commands do, and the channel rows count up from kIdChannelFirst, so kIdChannelFirst + 2 runs
// OnChannel3.
struct HandlerRow {
    plat::CommandId command;
    void (CIzDoc::*handler)();
};

// The document's command handlers; the subsystems add theirs as they are built. Linear Baseline
// Correction joins when the view's mouse tool that draws its line exists: until then it stays disabled.
constexpr HandlerRow kHandlers[] = {
    {kIdEquations, &CIzDoc::OnViewEquations},
    {kIdFileUpdateProgram, &CIzDoc::OnFileUpdateInstrumentProgram},
    {kIdRunExperiment, &CIzDoc::OnRunCommand},
    {kIdPauseResume, &CIzDoc::OnPauseResume},
    {kIdStopRun, &CIzDoc::OnStopRun},
    {kIdReverseScan, &CIzDoc::OnReverseScan},
    {kIdZeroCurrent, &CIzDoc::OnZeroCurrent},
    {kIdZeroTime, &CIzDoc::OnZeroTime},
    {kIdRunStatus, &CIzDoc::OnRunStatus},
    {kIdMacroCommand, &CIzDoc::OnControlMacroCommand},
    {kIdRepetitiveRuns, &CIzDoc::OnRepetitiveRuns},
    {kIdMultiplexer, &CIzDoc::OnMultiplexer},
    {kIdOpenCircuitPotential, &CIzDoc::OnControlOpenCircuitPotential},
    {kIdCell, &CIzDoc::OnControlCell},
    {kIdSetupHardwareTest, &CIzDoc::OnSetupHardwareTest},
    {kIdSetupSystem, &CIzDoc::OnSetupSystem},
    {kIdFilterSetting, &CIzDoc::OnControlFilterSetting},
    {kIdStepFunctions, &CIzDoc::OnControlStepFunctions},
    {kIdPreconditioning, &CIzDoc::OnControlPreconditioning},
    {kIdRotatingDisk, &CIzDoc::OnControlRotatingDiskElectrode},
    {kIdStrippingMode, &CIzDoc::OnControlStrippingMode},
    {kIdControlOther, &CIzDoc::OnControlOther},
    {kIdSecmProbe, &CIzDoc::OnControlSecmProbe},
    {kIdFileSave, &CIzDoc::OnFileSave},
    {kIdFileSaveAs, &CIzDoc::OnFileSave},
    {kIdFileDelete, &CIzDoc::OnFileDelete},
    {kIdFileImportText, &CIzDoc::OnFileImportText},
    {kIdFileRetrieve, &CIzDoc::OnFileRetrieve},
    {kIdFileOpenOtherFamily, &CIzDoc::OnFileOpen},
    {kIdDataListing, &CIzDoc::OnViewDataListing},
    {kIdFileTextFormat, &CIzDoc::OnFileTextFileFormat},
    {kIdFileConvertToText, &CIzDoc::OnFileConvertToText},
    {kIdFileListData, &CIzDoc::OnFileListDataFile},
    {kIdFilePrintMultiple, &CIzDoc::OnFilePrintMultipleFiles},
    {kIdSetupTechnique, &CIzDoc::OnSetupTechnique},
    {kIdSetupParameters, &CIzDoc::OnSetupParameters},
    {kIdSmooth, &CIzDoc::OnSmooth},
    {kIdDerivatives, &CIzDoc::OnDerivatives},
    {kIdIntegration, &CIzDoc::OnIntegration},
    {kIdSemiintegral, &CIzDoc::OnSemiintegSemideriv},
    {kIdInterpolation, &CIzDoc::OnInterpolation},
    {kIdMathOperation, &CIzDoc::OnMathematicalOperation},
    {kIdFourierSpectrum, &CIzDoc::OnFourierSpectrum},
    {kIdBaselineFitting, &CIzDoc::OnBaselineFitting},
    {kIdLinearBaseline, &CIzDoc::OnLinearBaselineCorrection},
    {kIdCalibrationCurve, &CIzDoc::OnCalibrationCurve},
    {kIdStandardAddition, &CIzDoc::OnStandardAddition},
    {kIdSpecialAnalysis, &CIzDoc::OnSpecialAnalysis},
    {kIdDataFileReport, &CIzDoc::OnDataFileReport},
    {kIdTimeDependence, &CIzDoc::OnTimeDependence},
    {kIdPointRemoving, &CIzDoc::OnDataPointRemoving},
    {kIdPointModifying, &CIzDoc::OnDataPointModifying},
    {kIdBackgroundSubtraction, &CIzDoc::OnBackgroundSubtraction},
    {kIdSignalAveraging, &CIzDoc::OnSignalAveraging},
    {kIdSimMechanism, &CIzDoc::OnSimMechanism},
    {kIdPresentDataPlot, &CIzDoc::OnGraphicsPresentDataPlot},
    {kIdNewOverlayPlots, &CIzDoc::OnGraphicsOverlayPlots},
    {kIdAddDataToOverlay, &CIzDoc::OnGraphicsAddDataToOverlay},
    {kIdReplotOverlay, &CIzDoc::OnGraphicsReplotOverlay},
    {kIdManageOverlay, &CIzDoc::OnGraphicsManageOverlay},
    {kIdNewParallelPlots, &CIzDoc::OnGraphicsParallelPlots},
    {kIdAddDataToParallel, &CIzDoc::OnGraphicsAddDataToParallel},
    {kIdReplotParallel, &CIzDoc::OnGraphicsReplotParallel},
    {kIdManageParallel, &CIzDoc::OnGraphicsManageParallel},
    {kIdXyPlot, &CIzDoc::OnGraphicsXYPlot},
    {kIdPeakParameterPlot, &CIzDoc::OnGraphicsPeakParameterPlot},
    {kIdSemilogPlot, &CIzDoc::OnGraphicsSemilogPlot},
    {kIdSpecialPlots, &CIzDoc::OnGraphicsSpecialPlots},
    {kIdZoomIn, &CIzDoc::OnGraphicsZoomIn},
    {kIdManualResults, &CIzDoc::OnGraphicsManualResults},
    {kIdPeakDefinition, &CIzDoc::OnGraphicsPeakDefinition},
    {kIdGraphOptions, &CIzDoc::OnGraphicsGraphOptions},
    {kIdColorAndLegend, &CIzDoc::OnGraphicsColorAndLegend},
    {kIdFont, &CIzDoc::OnGraphicsFont},
    {kIdCopyToClipboard, &CIzDoc::OnGraphicsCopyToClipboard},
    {kIdDataInformation, &CIzDoc::OnViewDataInformation},
    {kIdClock, &CIzDoc::OnViewClock},
    {kIdSecmProbeStatus, &CIzDoc::OnViewProbeStatus},
    {kIdGraphicsTestvtk, &CIzDoc::OnGraphicsTestvtk},
    {kIdCvSimulate, &CIzDoc::OnCvSimulate},
    {kIdCvFitting, &CIzDoc::OnCvFitting},
    {kIdChannelFirst, &CIzDoc::OnChannel1},
    {kIdChannelFirst + 1, &CIzDoc::OnChannel2},
    {kIdChannelFirst + 2, &CIzDoc::OnChannel3},
    {kIdChannelFirst + 3, &CIzDoc::OnChannel4},
    {kIdChannelFirst + 4, &CIzDoc::OnChannel5},
    {kIdChannelFirst + 5, &CIzDoc::OnChannel6},
    {kIdChannelFirst + 6, &CIzDoc::OnChannel7},
    {kIdChannelFirst + 7, &CIzDoc::OnChannel8},
    {kIdChannelAll, &CIzDoc::OnChannelAll},
};

// Takes the first match from the top, so an id entered twice would run only its upper row. Null
// means that this table lacks the command; the circuit table may still have it.
const HandlerRow* FindHandler(plat::CommandId command)
{
    const auto found = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                    [command](const HandlerRow& row) { return row.command == command; });
    return found == std::end(kHandlers) ? nullptr : found;
}

}  // namespace

// Keeps a reference only, so the document must outlive this target.
DocCommandTarget::DocCommandTarget(CIzDoc& document) : m_document(document)
{
}

// True means that a handler was called, not that it achieved anything, since handlers return
// nothing. The update rule is not asked here, so a handler that must not run in some state has to
// check for itself, as EditSettings does with DocumentBusy.
bool DocCommandTarget::OnCommand(plat::CommandId command)
{
    if (const HandlerRow* row = FindHandler(command)) {
        (m_document.*(row->handler))();
        return true;
    }
    // Reached only when the first table has no row, so an id present in both would go to the
    // handler above.
    if (const CircuitCommandRow* row = FindCircuitCommand(command)) {
        (m_document.*(row->handler))();
        return true;
    }
    return false;
}

bool DocCommandTarget::OnUpdate(plat::CommandId command, plat::CommandUi& ui)
{
    // The rule answers into a scratch object, so the caller's ui is not enabled before it is known
    // that a handler exists.
    plat::CommandUi rule(command);
    // Without a rule the caller's ui stays as it came.
    if (!m_document.OnUpdateCommand(rule)) {
        return false;
    }
    // Copied ahead of the enable decision, so a check mark reaches the ui even when this method
    // goes on to return false.
    if (const auto check = rule.Check()) {
        ui.SetCheck(*check);
    }
    // A refusal by the rule is final: the ui is disabled and true is returned, even for a command
    // that has no handler here.
    if (rule.Enabled() == false) {
        ui.Enable(false);
        return true;
    }
    if (HandlesCommand(command)) {
        ui.Enable(true);
        return true;
    }
    // Enabled by the rule but served elsewhere, or nowhere: the router decides by the handlers.
    return false;
}

// Must search the same tables as OnCommand. If a further table were added to only one of them, a
// command could be shown enabled and then do nothing, or work but not be enabled here.
bool DocCommandTarget::HandlesCommand(plat::CommandId command) const
{
    return FindHandler(command) != nullptr || FindCircuitCommand(command) != nullptr;
}
