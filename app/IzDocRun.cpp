// The Control menu's run commands and the document's side of a run: the engine is filled from the
// set-up and the settings, runs on the view's drawing context, and its data become the present
// data.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/ProgramFiles.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "app/UnattendedEnd.h"
#include "dataproc/ZeroPages.h"
#include "files/PresentDataFile.h"
#include "link/CellCmd.h"
#include "link/HeldPortBoxes.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/MessagePump.h"
#include "platform/ScopeExit.h"
#include "platform/UiServices.h"
#include "platform/UnattendedUi.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "run/RunStaZo.h"
#include "setup/FilterSettings.h"
#include "view/ViewHooks.h"

namespace {

constexpr std::int32_t kChronopotentiometry = 15;
constexpr std::int32_t kDummyCellError = 40;

// The six run requests, and the sweep no longer in progress.
void ClearRunRequests()
{
    CIzDoc::ClearSimulationRequests();
    g_scanInProgress = 0;
}

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Half away from zero, to whole millivolts.
float RoundToMillivolt(float volts)
{
    const double steps = volts >= 0.0f ? std::trunc(volts / 0.001 + 0.5) : std::trunc(volts / 0.001 - 0.5);
    return static_cast<float>(steps * 0.001);
}

// The converter-1 range the run will use for the present set-up.
std::int32_t LatchedConverterRange(const CIzDoc& doc)
{
    const ExperimentParams& p = doc.m_params;
    CFilterSettings filter;
    filter.m_technique = p.technique;
    filter.m_autoSens = p.autoSens;
    filter.m_sensIndex = p.sensIndex;
    filter.m_sens2Index = p.sens2Index;
    filter.m_scanRate = p.scanRate;
    filter.m_pulseWidth = p.technique == 22 ? std::min(p.pulseWidth, p.pulseWidth2) : p.pulseWidth;
    filter.m_sampleWidth = p.sampleWidth;
    filter.m_pulsePeriod = p.pulsePeriod;
    filter.m_frequency = p.frequency;
    filter.m_sampleIntervalUsed = p.sampleIntervalUsed;
    filter.m_sampleInterval = p.sampleInterval;
    filter.m_runTime = p.runTime;
    for (const std::size_t k : {1u, 2u, 4u, 5u}) {
        filter.m_levelT[k] = p.levelT[k];
    }
    filter.LatchSelections();
    return filter.m_latchedSens1;
}

// iR compensation measured on another converter range no longer applies.
bool CancelIrCompensationOnRangeChange(CIzDoc& doc)
{
    if (doc.m_irCompMode == 0 || doc.m_irCompStateA == LatchedConverterRange(doc)) {
        return false;
    }
    doc.m_irCompNextRun = 0;
    doc.m_irCompOn = 0;
    doc.m_irCompStateA = 0;
    doc.m_irCompStateB = 0;
    doc.m_irCompActive = 0;
    doc.m_params.runStatusValue = 0.0f;
    doc.m_params.runStatusFloatA = 0.0f;
    doc.m_params.runStatusFloatB = 0.0f;
    return true;
}

void ApplyRepeatIncrements(CIzDoc& doc)
{
    ExperimentParams& p = doc.m_params;
    const std::array<float, 13>& d = doc.m_ocpOffsets;
    p.initE += d[2];
    p.probeE += d[2];
    p.finalE += d[3];
    p.highE += d[4];
    p.lowE += d[5];
    p.e2Value += d[6];
    p.levelE[1] += d[6];
    for (std::size_t k = 2; k <= 7; ++k) {
        p.levelE[k] += d[k + 5];
    }
}

void ApplyOpenCircuitPotential(CIzDoc& doc)
{
    const std::array<std::int32_t, 6>& flags = doc.m_vsOcpFlags;
    const bool any = std::any_of(flags.begin() + 1, flags.end(), [](std::int32_t f) { return f != 0; });
    if (doc.m_ocpAsInitE == 0 && !any) {
        return;
    }
    float ocp = 0.0f;
    {
        plat::Ui().SetCursor(plat::CursorShape::Wait);
        CRunEngine probe;
        probe.m_modelNumber = doc.m_modelNumber;
        probe.m_lineFrequency = g_lineFrequency;
        ocp = probe.MeasureOpenCircuitPotential();
        plat::Ui().SetCursor(plat::CursorShape::Arrow);
    }
    ExperimentParams& p = doc.m_params;
    if (doc.m_ocpAsInitE != 0 || flags[1] != 0 || flags[2] != 0) {
        p.initE = ocp;
        if (flags[2] != 0) {
            p.finalE = p.initE + doc.m_ocpOffsets[1];
        }
        if (flags[1] != 0) {
            p.initE += doc.m_ocpOffsets[0];
        }
        p.initE = RoundToMillivolt(p.initE);
    }
    if (flags[3] != 0) {
        p.highE = RoundToMillivolt(ocp);
    }
    if (flags[4] != 0) {
        p.lowE = RoundToMillivolt(ocp);
    }
    if (flags[5] != 0) {
        p.finalE = RoundToMillivolt(ocp);
    }
}

void FillFromParams(CRunEngine& e, const ExperimentParams& p)
{
    e.m_technique = p.technique;
    e.m_polarographicMode = p.polarographicMode;
    e.m_strippingMode = p.strippingMode;
    e.m_depositionEOn = p.depositionEOn;
    e.m_quietEOn = p.quietEOn;
    e.m_precondOn = p.precondOn;
    e.m_e2On = p.e2On;
    e.m_i2On = p.i2On;
    e.m_e2Scan = p.e2Scan;
    e.m_e2OffsetScan = p.e2OffsetScan;
    e.m_autoSens = p.autoSens;
    e.m_setupWordA = p.setupWordA;
    e.m_setupWordB = p.setupWordB;
    e.m_setupWordC = p.setupWordC;
    e.m_completeCycles = p.completeCycles;
    e.m_finalEOn = p.finalEOn;
    e.m_initEMode = p.initEMode;
    e.m_sensIndex = p.sensIndex;
    e.m_sens2Index = p.sens2Index;
    e.m_currentSwitchMode = p.currentSwitchMode;
    e.m_secmLongMove = p.secmLongMove;
    e.m_secmMode = p.secmMode;
    e.m_registerIndex = p.filterAuto;
    e.m_registerValue = p.filterSetting[0];
    e.m_filter2Setting = p.filterSetting[1];
    e.m_filterSpare = {p.filterSetting[2], p.filterSetting[3]};

    e.m_initE = p.initE;
    e.m_differentialE = p.differentialE;
    e.m_finalE = p.finalE;
    e.m_highE = p.highE;
    e.m_lowE = p.lowE;
    e.m_scanRate = p.scanRate;
    e.m_incrE = p.incrE;
    e.m_initPolarity = p.initPolarity;
    e.m_segments = p.segments;
    e.m_sweepSegments = p.sweepSegments;
    e.m_sampleIntervalUsed = p.sampleIntervalUsed;
    e.m_sampleInterval = p.sampleInterval;
    e.m_sensitivity = p.sensitivity;
    e.m_sensitivity2 = p.sensitivity2;
    e.m_quietTime = p.quietTime;
    e.m_pulseWidth = p.pulseWidth;
    e.m_pulseWidth2 = p.pulseWidth2;
    e.m_sampleWidth = p.sampleWidth;
    e.m_runTime = p.runTime;
    e.m_pulsePeriod = p.pulsePeriod;
    e.m_amplitude = p.amplitude;
    e.m_frequency = p.frequency;
    e.m_phase = p.phase;
    e.m_endCurrentRatio = p.endCurrentRatio;
    e.m_preelectrolysisE = p.preelectrolysisE;
    e.m_holdTime = p.holdTime;
    e.m_lowFreq = p.lowFreq;
    e.m_highFreq = p.highFreq;
    e.m_impParamA = p.impParamA;
    e.m_measTime = p.measTime;
    e.m_cycleCounts = p.cycleCounts;
    e.m_depositionE = p.depositionE;
    e.m_quietE = p.quietE;
    e.m_depositionTime = p.depositionTime;
    e.m_rdeRate = p.rdeRate;
    e.m_current1 = p.current1;
    e.m_current2 = p.current2;
    e.m_precondE = p.precondE;
    e.m_precondT = p.precondT;
    e.m_probeE = p.probeE;
    e.m_substrateE = p.substrateE;
    e.m_incrDist = p.incrDist;
    e.m_incrTime = p.incrTime;
    e.m_xDistance = p.xDistance;
    e.m_yDistance = p.yDistance;
    e.m_maxIncr = p.maxIncr;
    e.m_secmParam = p.secmParam;
    for (std::size_t k = 0; k < 6; ++k) {
        e.m_word.SetF(RunSlot::kStepE + k, p.levelE[k]);
        e.m_word.SetF(RunSlot::kStepT + k, p.levelT[k]);
        e.m_word.SetF(RunSlot::kSweepInitE + k, p.stepInitE[k]);
        e.m_word.SetF(RunSlot::kSweepFinalE + k, p.stepFinalE[k]);
        e.m_word.SetF(RunSlot::kSweepRate + k, p.stepRate[k]);
    }
}

void FillFromDocumentAndSettings(CRunEngine& e, const CIzDoc& doc)
{
    e.m_modelNumber = doc.m_modelNumber;
    e.m_twoChannelInstrument = doc.m_twoChannelInstrument;
    e.m_internalDummyCell = doc.m_internalDummyCell;
    e.m_smdeDrops = doc.m_smdeDrops;
    e.m_abortMode = doc.m_abortMode;
    e.m_abortQuietMode = doc.m_abortQuietMode;
    e.m_purgeDuringDeposition = doc.m_purgeDuringDeposition;
    e.m_stirDuringDeposition = doc.m_stirDuringDeposition;
    e.m_purgeDuringPrecond = doc.m_purgeDuringPrecond;
    e.m_stirDuringPrecond = doc.m_stirDuringPrecond;
    e.m_showToolbar = doc.m_showToolbar;
    e.m_showStatusBar = doc.m_showStatusBar;
    e.m_xAxisReverse = doc.m_axisOptions[0];
    e.m_yAxisReverse = doc.m_axisOptions[1];
    for (std::size_t k = 0; k < 6; ++k) {
        e.m_word.SetF(RunSlot::kAbortHigh + k, doc.m_abortLevels[k]);
    }

    e.m_cathodicPositive = g_cathodicPositive;
    e.m_potentialAxisLeft = g_potentialAxisLeft;
    e.m_currentAxisUp = g_currentAxisUp;
    e.m_axisOptionA = g_axisOptionA;
    e.m_axisOptionB = g_axisOptionB;
    e.m_cellOnBetweenRuns = g_cellOnBetweenRuns;
    e.m_returnToInitE = g_returnToInitE;
    e.m_purgeBetweenRuns = g_purgeBetweenRuns;
    e.m_stirBetweenRuns = g_stirBetweenRuns;
    e.m_stirLineLevel = g_stirLineLevel;
    e.m_rdeDuringDeposition = g_rdeDuringDeposition;
    e.m_rdeDuringQuiet = g_rdeDuringQuiet;
    e.m_rdeDuringRun = g_rdeDuringRun;
    e.m_rdeBetweenRuns = g_rdeBetweenRuns;
    e.m_checkConnection = g_checkConnectionBeforeRun;
    e.m_quietCurrentDisplay = g_quietCurrentDisplay;
    e.m_externalTrigger = g_externalTrigger;
    e.m_fourElectrode = g_fourElectrode;
    e.m_lineFrequency = g_lineFrequency;
    e.m_graphPanes = g_graphPanes;
    e.m_graphStyle = {g_gridStyle, g_curveSymbol[0], g_curveSymbol[1], g_curveSymbolSize[0], g_curveSymbolSize[1]};
    e.m_plotStyle = {g_axisThickness, g_fontSizes[0], g_fontSizes[1]};
    e.m_plotColors = {g_curveColors[0], g_curveColors[1], g_backgroundColor, g_gridColor, g_axisColor,
                      g_fontColors[0],  g_fontColors[1],  g_fontColors[2],    g_fontColors[3], g_fontColors[4],
                      g_fontColors[5]};
    e.m_fontA = g_plotFonts[0];
    e.m_fontB = g_plotFonts[1];
    e.m_fontStatus = g_plotFonts[5];
}

void ApplyIrCompensation(CIzDoc& doc, CRunEngine& e)
{
    ExperimentParams& p = doc.m_params;
    if (doc.m_irCompNextRun == 0 || CancelIrCompensationOnRangeChange(doc)) {
        e.m_irCompOn = 0;
        e.m_word.SetF(RunSlot::kIrResistance, 0.0f);
        return;
    }
    e.m_irCompOn = doc.m_irCompActive;
    if (doc.m_irCompMode == 0) {
        e.m_word.SetF(RunSlot::kIrResistance, doc.m_irCompResistance);
        p.runStatusFloatB = 0.0f;
    } else {
        e.m_word.SetF(RunSlot::kIrResistance, p.runStatusValue);
        p.runStatusFloatB = static_cast<float>(doc.m_irCompStateB) - p.runStatusValue;
    }
}

void SetHeaderWords(CIzDoc& doc)
{
    ExperimentParams& p = doc.m_params;
    p.runResultA = doc.m_modelNumber;
    p.runResultB = g_modelExt;
    p.instrumentCode = g_instrumentCode;
    p.programVersion = g_programVersion;
    p.fourElectrode = g_fourElectrode;
    p.srcExperiment = 1;
    p.srcInternalDummy = doc.m_internalDummyCell != 0 ? 1 : 0;
    p.srcSimulation = 0;
    p.srcFitted = 0;
    p.displayWordB = 1;
    ClearProcessingHistory(p);
    if (doc.m_simCapable != 0) {
        doc.m_paramText[3].clear();
    }
    doc.m_paramText8 = g_instrumentInfo;
    doc.m_dataText8 = g_instrumentInfo;
}

void TakeEngineValues(ExperimentParams& p, const CRunEngine& e)
{
    p.dualChannelData = e.m_dualChannelData;
    p.resultsValid = e.m_resultsValid;
    p.pointCount = e.m_pointCount;
    p.segmentCount = e.m_segmentCount;
    p.initE = e.m_initE;
    p.finalE = e.m_finalE;
    p.highE = e.m_highE;
    p.lowE = e.m_lowE;
    p.scanRate = e.m_scanRate;
    p.incrE = e.m_incrE;
    p.initPolarity = e.m_initPolarity;
    p.segments = e.m_segments;
    p.sampleIntervalUsed = e.m_sampleIntervalUsed;
    p.pulseWidth = e.m_pulseWidth;
    p.pulseWidth2 = e.m_pulseWidth2;
    p.sampleWidth = e.m_sampleWidth;
    p.runTime = e.m_runTime;
    p.pulsePeriod = e.m_pulsePeriod;
    p.amplitude = e.m_amplitude;
    p.frequency = e.m_frequency;
    p.lowFreq = e.m_lowFreq;
    p.highFreq = e.m_highFreq;
    p.current1 = e.m_current1;
    p.current2 = e.m_current2;
    p.runResultFloat = e.m_runResultFloat;
    p.runStatusFloatA = e.m_word.F(RunSlot::kIrResistance);
    for (std::size_t k = 0; k < 6; ++k) {
        p.levelT[k] = e.m_word.F(RunSlot::kStepT + k);
        p.levelE[k] = e.m_word.F(RunSlot::kStepE + k);
        p.stepInitE[k] = e.m_word.F(RunSlot::kSweepInitE + k);
        p.stepFinalE[k] = e.m_word.F(RunSlot::kSweepFinalE + k);
        p.stepRate[k] = e.m_word.F(RunSlot::kSweepRate + k);
    }
    constexpr std::size_t kSegmentFlags = 274;
    for (std::size_t k = 0; k < p.segmentFlags.size(); ++k) {
        p.segmentFlags[k] = e.m_word.I(kSegmentFlags + k);
    }
    p.plotScaleA = 0.0f;
    p.plotScaleB = 0.0f;
}

void SetUpDisplay(CIzDoc& doc)
{
    ExperimentParams& p = doc.m_params;
    const std::int32_t t = p.technique;
    if (IsOneOf(t, {0, 1, 2, 3})) {
        doc.m_selectedSegment = 1;
        p.segmentFrom = 1;
        p.segmentTo = static_cast<std::int32_t>(p.segments);
    } else if (t == 19) {
        p.plotKind = p.incrE == 0.0f ? 0 : 1;
        doc.m_graphData = p.plotKind;
    } else if (t == 27) {
        p.plotKind = p.i2On != 0 ? 0 : 14;
        doc.m_graphData = p.plotKind;
    } else if (!IsOneOf(t, {14, 17, 28})) {
        if (t == 20) {
            p.dualChannelData = 1;
        }
        doc.m_graphData = 0;
        doc.m_graphWordA = 0;
        p.plotKind = 0;
        p.plotOptionH = 0;
        p.plotOptionI = 0;
        doc.m_selectedSegment = 0;
    }
    p.axisDivisions = {};
    p.displayFrom = 0;
    p.displayTo = p.pointCount;
}

void TakeData(CIzDoc& doc, const CRunEngine& e)
{
    const auto count = static_cast<std::size_t>(std::max(0, g_maxPoints));
    const auto copy = [count](const std::vector<float>& from, DataArray& to) {
        zero_pages::CopyFloats(from.data(), std::min({count, from.size(), to.size()}), to.data());
    };
    copy(e.m_xData, doc.m_xRaw);
    copy(e.m_yData, doc.m_yRaw);
}

// With "Smooth After Run" the new data are smoothed and the result overrides them, whatever the
// Smooth command's own override choice. Bulk electrolysis, impedance, probe images and surface
// patterned conditioning are never smoothed after a run.
void SmoothAfterRun(CIzDoc& doc)
{
    const bool neverSmoothed = IsOneOf(doc.m_params.technique, {TechId::BE, TechId::IMP, TechId::SECM, TechId::SPC});
    if (g_smoothAfterRun == 0 || neverSmoothed) {
        return;
    }
    const std::int32_t smoothOverride = doc.m_procOptions[0];
    doc.m_procOptions[0] = 1;
    doc.SmoothPresentData();
    doc.m_procOptions[0] = smoothOverride;
}

// The automatic save goes where the user keeps data: the folder of the last data file, else the
// user's data folder. Never beside the executable, which an installed program cannot write.
std::filesystem::path AutoSaveFolder()
{
    std::error_code error;
    if (!g_fileFolder.empty() && std::filesystem::is_directory(g_fileFolder, error)) {
        return g_fileFolder;
    }
    const std::filesystem::path folder = ProgramFiles::UserDataFolder();
    std::filesystem::create_directories(folder, error);  // a folder that cannot be made shows as a failed save
    return folder;
}

// A technique name from a loaded file shapes no path: characters that file names cannot hold on
// any system the data travel to become '_'.
std::string FileNameSafe(const std::string& text)
{
    std::string safe = text;
    for (char& c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return safe;
}

// Refused, failed at its start or stopped before its first reading: the present data stay as they
// were. The paint that hosted the run holds its frame and the stage's status lines, so the data
// are drawn again at once.
void EndRunWithoutPoints(CIzDoc& doc)
{
    doc.m_runFailed = 1;
    doc.m_displayMode = 0;
    doc.RedrawAllViews();
}

// The automatic save's first choice of name: the data's run time and technique. Runs that end
// within one second share it, so the save takes the first free numbered name after it.
std::string AutoSavePath(const ExperimentParams& p, const std::string& technique)
{
    const std::string name = plat::Format("%d%.2d%.2d_%.2d%.2d%.2d_%s.bin", p.runYear, p.runMonth, p.runDay, p.runHour,
                                          p.runMinute, p.runSecond, FileNameSafe(technique).c_str());
    return (AutoSaveFolder() / name).string();
}

// The run's points become the present data, shown and saved as every run's are.
void KeepRunPoints(CIzDoc& doc, const CRunEngine& engine)
{
    // New present data end a derived plot (X-Y, peak-parameter, semilog ...) and its fit; the
    // series keeps its own display mode.
    const std::int32_t displayMode = doc.m_displayMode;
    doc.ResetProcessingState();
    doc.m_displayMode = displayMode;
    StampRunTime(doc.m_params);
    SetHeaderWords(doc);
    TakeEngineValues(doc.m_params, engine);
    SetUpDisplay(doc);
    TakeData(doc, engine);
    SmoothAfterRun(doc);
    if (engine.m_irCompOn == 0) {
        doc.m_irCompNextRun = 0;
    }
    doc.m_plotReady = 0;
    doc.m_zoomMode = 0;
    doc.m_zoomed = 0;
    doc.m_params.procFourier = 0;
    doc.m_runCut = engine.LinkLost() || engine.InputLost() ? 1 : 0;
    // From here on the header describes these points, in a series too, and no file holds them
    // until one is written from them.
    doc.CopyParamsToHeader();
    doc.m_dataSaved = 0;
    if (g_autoSaveAfterRun == 0) {
        doc.m_autoSaveBase = AutoSavePath(doc.m_dataParams, doc.m_dataText[0]);
    } else if (doc.SavePresentDataAutomatically()) {
        plat::UnattendedUi::Note("Run data saved to " + doc.m_autoSaveBase);
    }
    if (doc.m_repeatRunIndex == 0) {
        doc.ShowRunData();
        plat::Ui().Beep(plat::BeepKind::Default);
    }
}

}  // namespace

void CIzDoc::SleepMs(std::int32_t milliseconds)
{
    plat::CurrentClock().Sleep(static_cast<std::uint32_t>(std::max(0, milliseconds)));
}

void CIzDoc::OnRunExperiment()
{
    RequestRun([this] { return MayOverridePresentData(); }, RunAsker::User);
}

bool CIzDoc::MayOverridePresentData()
{
    return m_dataSaved != 0 || ConfirmOverride();
}

CIzDoc::RunRequest CIzDoc::RequestMacroRun()
{
    // Data retrieved at a command-line start reach a file first even with the warning off.
    return RequestRun(
        [this] { return MacroMayReplacePresentData([] { return g_overrideWarning == 0 || ConfirmOverride(); }); },
        RunAsker::OwnLoop, OverrideCheck::Always);
}

bool CIzDoc::ConfirmOverride()
{
    plat::Ui().Beep(plat::BeepKind::Default);
    return plat::ShowMessage("Warning", "Present data will be overridden!", plat::MessageIcon::Warning,
                             plat::MessageButtons::OkCancel) == plat::MessageResult::Ok;
}

CIzDoc::RunRequest CIzDoc::RequestRun(const std::function<bool()>& mayOverride, RunAsker asker, OverrideCheck check)
{
    m_overlayFileList.clear();
    m_parallelFileList.clear();
    if (m_params.technique == kChronopotentiometry && m_internalDummyCell != 0) {
        ErrorMessage(kDummyCellError);
        return RunRequest::Refused;
    }
    if (m_running != 0) {
        g_runNowRequest = 1;
        g_scanInProgress = 0;
        return RunRequest::Busy;
    }
    if (g_commandsLocked != 0) {
        return RunRequest::Busy;
    }
    // One user of the line at a time: a run started from the pump of another's run, series or
    // macro would interleave with it on the link.
    const bool held = asker == RunAsker::User ? RefusedWhileInstrumentHeld() : IsInstrumentHeldBesides(*this);
    if (held) {
        return RunRequest::Busy;
    }
    PumpMessages();
    if ((check == OverrideCheck::Always || g_overrideWarning != 0) && !mayOverride()) {
        return RunRequest::Cancelled;
    }
    TakeRunHold();
    m_runStarted = 0;
    m_overlayFileList.clear();
    m_parallelFileList.clear();
    if (CMainFrame* frame = TheMainFrame()) {
        frame->RestoreMinimized();
        frame->RefreshCommandUI();
    }
    if (g_viewHooks.updateAllViews) {
        g_viewHooks.updateAllViews(*this);
    }
    return RunRequest::Requested;
}

// The run's controls act on the document that holds the run, from whichever window they come:
// the requests they set are the program's, but the stop of a macro and the state they depend on
// are that document's.
void CIzDoc::OnPauseResume()
{
    const CIzDoc& doc = RunControlTarget();
    if (doc.m_running == 0 || g_commandsLocked != 0) {
        return;
    }
    g_pauseRequest = g_pauseRequest == 0 ? 1 : 0;
    if (CMainFrame* frame = TheMainFrame()) {
        frame->RedrawPauseButton();
    }
}

void CIzDoc::OnStopRun()
{
    CIzDoc& doc = RunControlTarget();
    // A fit has its own stop flag; a simulation polls g_stopRequest like a run.
    if (doc.m_cvFit.m_fitRunning != 0) {
        doc.m_cvFit.m_stopRequested = 1;
        return;
    }
    if (g_commandsLocked != 0) {
        return;
    }
    // Between the experiments of a macro the stop ends the macro after its next pump.
    if (doc.m_running == 0) {
        if (g_macroExecuting != 0) {
            doc.m_stopBatch = 1;
        }
        return;
    }
    g_stopRequest = 1;
    doc.m_stopBatch = 1;
}

void CIzDoc::OnReverseScan()
{
    const CIzDoc& doc = RunControlTarget();
    // Before the scan there is nothing to reverse; a request made while paused is dropped.
    if (doc.m_running == 0 || g_commandsLocked != 0 || g_scanInProgress == 0 || g_pauseRequest != 0) {
        return;
    }
    g_reverseRequest = 1;
}

void CIzDoc::OnZeroCurrent()
{
    if (m_running != 0 && g_commandsLocked == 0) {
        g_zeroCurrentRequest = 1;
    }
}

void CIzDoc::OnZeroTime()
{
    if (m_running != 0 && g_commandsLocked == 0) {
        g_zeroTimeRequest = 1;
    }
}

void CIzDoc::OnRunStatus()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    CRunStaZo dialog;
    dialog.m_externalTriggerEnabled = 1;
    dialog.m_purgeEnabled = 1;
    dialog.m_stirEnabled = 1;
    dialog.m_knockEnabled = 1;
    dialog.m_stirLineLevel = g_stirLineLevel;
    dialog.m_knock = m_smdeDrops != 0 ? 1 : 0;
    ClampScanRate();
    CancelIrCompensationOnRangeChange(*this);
    dialog.m_checkConnection = g_checkConnectionBeforeRun;
    dialog.m_ocpAsInitE = m_ocpAsInitE;
    dialog.m_smoothAfterRun = g_smoothAfterRun;
    dialog.m_irCompNextRun = m_irCompNextRun;
    dialog.m_irCompMode = m_irCompMode;
    dialog.m_technique = m_params.technique;
    dialog.m_smdeDrops = m_smdeDrops;
    dialog.m_abortMode = m_abortMode;
    dialog.m_currentAbove = m_abortLevels[0];
    dialog.m_currentBelow = m_abortLevels[1];
    dialog.m_chargeAbove = m_abortLevels[2];
    dialog.m_changeLevel = m_abortLevels[3];
    dialog.m_abortQuietMode = m_abortQuietMode;
    dialog.m_quietAbortLevel = m_abortLevels[5];
    dialog.m_purgeBetweenRuns = g_purgeBetweenRuns;
    dialog.m_stirBetweenRuns = g_stirBetweenRuns;
    dialog.m_quietCurrentDisplay = g_quietCurrentDisplay;
    dialog.m_externalTrigger = g_externalTrigger;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    g_checkConnectionBeforeRun = dialog.m_checkConnection;
    m_ocpAsInitE = dialog.m_ocpAsInitE;
    g_smoothAfterRun = dialog.m_smoothAfterRun;
    m_irCompNextRun = dialog.m_irCompNextRun;
    m_params.technique = dialog.m_technique;
    m_smdeDrops = dialog.m_smdeDrops;
    m_abortMode = dialog.m_abortMode;
    m_abortLevels[0] = dialog.m_currentAbove;
    m_abortLevels[1] = dialog.m_currentBelow;
    m_abortLevels[2] = dialog.m_chargeAbove;
    m_abortLevels[3] = dialog.m_changeLevel;
    m_abortQuietMode = dialog.m_abortQuietMode;
    m_abortLevels[5] = dialog.m_quietAbortLevel;
    g_purgeBetweenRuns = dialog.m_purgeBetweenRuns;
    g_stirBetweenRuns = dialog.m_stirBetweenRuns;
    g_quietCurrentDisplay = dialog.m_quietCurrentDisplay;
    g_externalTrigger = dialog.m_externalTrigger;
    g_stirLineLevel = dialog.m_stirLineLevel;
    if (dialog.m_runAfterOk != 0) {
        OnRunExperiment();
        return;
    }
    if (dialog.m_knock == 0) {
        m_smdeDrops = 0;
    } else if (m_smdeDrops == 0) {
        m_smdeDrops = 1;
    }
    // The options stay stored for the next run; only the outputs wait for the instrument.
    if (RefusedWhileInstrumentHeld()) {
        return;
    }
    CCellCmd cell;
    cell.m_modelNumber = m_modelNumber;
    cell.m_stirLineLevel = g_stirLineLevel;
    g_purgeBetweenRuns != 0 ? cell.PurgeOn() : cell.PurgeOff();
    g_stirBetweenRuns != 0 && !ModelCatalog::IsNoStirrerModel(m_modelNumber) ? cell.StirOn() : cell.StirOff();
}

void CIzDoc::ShowRunData()
{
    ShowTitle("Run Unsaved");
    m_displayMode = 0;
    PreparePlotData();
}

bool CIzDoc::SavePresentDataAutomatically()
{
    m_autoSaveBase = AutoSavePath(m_dataParams, m_dataText[0]);
    m_autoSaving = CPresentDataFile::kSaveUnderFreeName;
    return WriteDataFile();
}

void CIzDoc::TakeRunHold()
{
    m_running = 1;
    if (!m_runHold) {
        m_runHold.emplace();
    }
}

void CIzDoc::EndRunHold()
{
    m_running = 0;
    m_runHold.reset();
}

void CIzDoc::RunExperiment(plat::DrawContext& dc)
{
    TakeRunHold();
    // An exception out of the run must not leave the instrument held for good. Only then: once
    // the run has ended, a Run given while its boxes are up holds the instrument anew.
    const plat::ScopeExit endOnException([this, before = std::uncaught_exceptions()] {
        if (std::uncaught_exceptions() > before) {
            EndRunHold();
        }
    });
    // A port that cannot be opened refuses the run; its box waits until the run has ended.
    CHeldPortBoxes portBoxes;
    m_zoomed = 0;
    AutoDetectInstrument(0, 0);
    ClearRunRequests();
    ForgetFitResults();
    m_params.resultsValid = 0;
    ApplyRepeatIncrements(*this);
    ApplyOpenCircuitPotential(*this);
    ClampScanRate();

    CRunEngine engine;
    FillFromParams(engine, m_params);
    FillFromDocumentAndSettings(engine, *this);
    ApplyIrCompensation(*this, engine);
    m_runFailed = 0;
    m_runCut = 0;
    // The run may write the run journal anew.
    g_journalDataDigest.reset();
    const std::int32_t result = UnattendedEnd::HoldingErrors([&] { return engine.Run(dc); });
    ClearRunRequests();
    EndRunHold();
    if (result == 0) {
        EndRunWithoutPoints(*this);
    } else {
        KeepRunPoints(*this, engine);
    }
    portBoxes.Show();
    // An error raised inside the run ends a start with nobody there only now, the points stored.
    UnattendedEnd::AfterRun();
}
