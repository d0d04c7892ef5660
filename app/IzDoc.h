#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/ExperimentParams.h"
#include "app/OverlayFileCache.h"
#include "app/RunHold.h"
#include "app/SettingsGlobals.h"
#include "circuit/CircuitModel.h"
#include "circuit/ImpedanceRecord.h"
#include "dataproc/DataArray.h"
#include "dataproc/DisplayArray.h"
#include "link/ComPort.h"
#include "macro/MacroText.h"
#include "platform/UiServices.h"
#include "plot/DisplayExtremes.h"
#include "sim/CvFitEngine.h"

namespace plat {
class BinaryExchange;
class CommandUi;
class DrawContext;
}
struct PresentDataRefs;
class CDocFile;
class CListData;
class CTechName;
struct JournalData;

// The document: one experiment window. It holds the current set-up and the header of the data in
// memory, the data arrays, the embedded engines and the options and state words of nearly every
// command; the other subsystems read and write its members directly. Methods are spread over
// several files by topic (IzDoc*.cpp). Only ever created on the heap: it is large.
class CIzDoc {
public:
    CIzDoc();
    ~CIzDoc();
    CIzDoc(const CIzDoc&) = delete;
    CIzDoc& operator=(const CIzDoc&) = delete;

    // --- Life cycle ---------------------------------------------------------------------------
    // False (no new document) while the circuit editor holds the view.
    bool OnNewDocument();
    // The close check: true when the document may close. Unsaved data are never dropped without
    // the user's Yes.
    bool OnCloseDocument();
    // Reads and checks a macro file, then runs it on this document. Its questions take the answer
    // that keeps the data; a macro that ends the program itself is checked and runs with nobody
    // there: no box waits, and an error, or an end before its "forcequit", ends the program with
    // this status (UnattendedEnd). At the program's start a file that cannot be read ends it so too.
    void RunMacroFile(const std::filesystem::path& path);
    static constexpr int kUnattendedFailureStatus = 3;
    // Every document alive, in the order they were made.
    static std::vector<CIzDoc*> Documents();
    // Control > Macro Command: the editor, then the macro's run when it asked for one.
    void OnControlMacroCommand();

    // --- Parameter records --------------------------------------------------------------------
    void CopyParamsToHeader();
    void CopyHeaderToParams();
    // Defaults of the technique of m_params; the technique id and its flags stay.
    void SetDefaultParameters();
    // The present data go: the set-up and the data header say there are no points, and views that
    // drew points draw anew. Points that were there leave nothing to save, and the title says so.
    void DropPresentData();
    // The document's title says it holds no data.
    void ShowEmptyTitle();
    // Gives the document its title and shows it in the document's tab at once, whichever document
    // is in front; a document with no window yet shows it at its next idle pass.
    void ShowTitle(const std::string& title);
    static constexpr const char* kEmptyTitle = "Empty";
    // True when the document holds points that were never saved.
    bool HoldsUnsavedData() const;
    // True when the present points are those read from the run journal, which no run has written
    // anew since.
    bool JournalHoldsPresentData() const;
    // Asks before present data are dropped ("Present data will be lost ...", OK/Cancel) with the
    // text that names the change; true on OK.
    static bool ConfirmDataLoss(const std::string& text = kTechniqueChangeLoss);
    static constexpr const char* kTechniqueChangeLoss = "Present data will be lost if a different technique is selected!";
    static constexpr const char* kStrippingModeChangeLoss = "Present data will be lost if the stripping mode is changed!";
    // Asks before a run overrides the present data ("Present data will be overridden!",
    // OK/Cancel); true on OK.
    static bool ConfirmOverride();

    // --- Messages and helpers -----------------------------------------------------------------
    void ErrorMessage(std::int32_t code);
    // The same box under the same rules, with a text that says more than the code's own.
    void ErrorMessage(std::int32_t code, const std::string& text);
    // The same box for a failure that a macro named on the command line may meet with nobody there
    // to answer: silent as well until the start-up has finished, as the port errors are.
    void StartupSilentError(const std::string& text);
    // The program is still starting: a macro named on the command line runs, and nobody may be
    // there to answer a box.
    static bool StartingUp();
    void WarningMessage(std::int32_t code);
    void SetSegmentRange(std::int32_t first, std::int32_t last);
    void ClampScanRate();
    void ResetProcessingState();
    // The last CV fit's results belong to the data it was computed on: new present data drop them.
    void ForgetFitResults();
    bool HasFitResults() const;
    // Smooths the present data block by block as the technique stores them (IzDocSmooth.cpp).
    void SmoothPresentData();
    float SolveApproachDistance(float normalisedCurrent);
    // Real roots of a / x + b * exp(-c / x) = d; gives a case code (see IzDocSolvers.cpp).
    std::int32_t SolveExpRoots(double a, double b, double c, double d, std::array<double, 3>& roots,
                               std::array<double, 3>& extra);
    static std::string ErrorText(std::int32_t code, const std::string& currentFolder);
    static std::string WarningText(std::int32_t code);

    // --- DataProc commands (IzDocDataProc.cpp, IzDocFourierTransform.cpp, IzDocBaseline.cpp) -------------
    void OnSmooth();
    void OnDerivatives();
    void OnIntegration();
    void OnSemiintegSemideriv();
    void OnInterpolation();
    void OnLinearBaselineCorrection();
    void OnMathematicalOperation();
    void OnFourierSpectrum();
    void OnBaselineFitting();
    // Data Point Removing, Data Point Modifying, Background Subtraction and Signal Averaging
    // (IzDocPointRemoving.cpp, IzDocPointModifying.cpp, IzDocBackground.cpp).
    void OnDataPointRemoving();
    // Shows the chosen segment or data set and puts the view into its point-modifying mode.
    void OnDataPointModifying();
    void OnBackgroundSubtraction();
    void OnSignalAveraging();
    // Proposes the baseline windows around the peaks of the raw data; 1 when a proposal was made.
    std::int32_t ProposeBaselineWindows();

    // --- Analysis commands (IzDocAnalysis.cpp) ---------------------------------------------------
    void OnCalibrationCurve();
    void OnStandardAddition();
    // The corrosion rate of a Tafel sweep.
    void OnSpecialAnalysis();
    void OnDataFileReport();
    void OnTimeDependence();

    // --- Set-up commands (IzDocSetup.cpp) -------------------------------------------------------
    // Setup > Parameters: edits m_params in the technique's dialog, then may offer to run.
    void OnSetupParameters();
    // Setup > Technique: the technique chooser, then the parameters of a new technique.
    void OnSetupTechnique();
    // The chooser at start-up and for File > New.
    void ChooseTechnique();

    // --- Settings file ------------------------------------------------------------------------
    void ReadSettingsFile();
    // Flag 1 creates the file at the standard name; flag 0 rewrites the file found last.
    void WriteSettingsFile(std::int32_t flag);
    void SetDefaultDisplayColors();
    void SetDefaultFonts();
    void ReadProbeSettings();
    void WriteProbeSettings(std::int32_t flag);

    // --- Serial link (IzDocLink.cpp) -----------------------------------------------------------
    // Opens the configured port unless the link is up; 1 when opened.
    std::int32_t OpenComPort();
    // Tries COM1..COM12; the ports whose instrument answered, ascending.
    void ScanComPorts(std::vector<std::int32_t>& ports);
    // Scan, choose, save, report, reopen.
    void DetectInstrument();
    void AutoDetectInstrument(std::int32_t force, std::int32_t showErrors);
    std::string GetExeFolder() const;
    std::int32_t HasNoData() const;

    // --- Display data (IzDocPlot.cpp) ------------------------------------------------------------
    void PreparePlotData();
    void PrepareLoadedPlotData();
    void SelectSegments(std::int32_t firstSegment, std::int32_t lastSegment);
    void SelectDisplaySegments(std::int32_t firstSegment, std::int32_t lastSegment);
    void ComputeAxisRanges(std::int32_t from, std::int32_t to);
    void ComputeLowerAxisRanges(std::int32_t from, std::int32_t to);
    // The document's own sender (multiplexer frames): one handshake, no retries.
    void SendCommand(std::uint32_t code);
    void WriteWord(std::int32_t value);

    // --- Present data file (IzDocFile.cpp) -----------------------------------------------------
    // Reads the data file named by g_openPath into the present data.
    void LoadDataFile();
    // Writes the present data; m_autoSaving chooses the Save As dialog (0) or m_autoSaveBase.
    // True when the data reached a file.
    bool WriteDataFile();
    // File > Save and File > Save As: the Save As dialog, the document title, and the text copy
    // of a successful save when g_saveTextAsWell asks for one.
    void OnFileSave();
    // File > Delete: the chosen files after a confirmation.
    void OnFileDelete();
    // The Open command of other instrument families' menus: does nothing here.
    void OnFileOpen();
    // File > Retrieve (and document creation): the run journal becomes the present data
    // (IzDocRetrieve.cpp).
    void OnFileRetrieve();
    // The run journal of a multi-electrode run (up to eight electrodes, slot 1 into the present
    // data, slot s into channel s's Y array) through the same checks as File > Retrieve. No
    // command calls it.
    void RetrieveMultiElectrode();
    // The journals of the eight-channel instrument ("<base>_1.tmp" .. "_8.tmp" beside the run
    // journal) into the channel sets; channel 1 is shown afterwards. No command calls them.
    void RetrieveAllChannels();
    // m_retrieveFile open on the journal of channel index 0 .. 7; closes it on every path.
    void RetrieveChannel(std::int32_t channel);
    // Opens a data file or a text listing (".txt", ".csv") into this document; false while a run
    // or the circuit editor holds it.
    bool OnOpenDocument(const std::string& path);
    // File > Import Text File: a listing read into the present data, after the override warning.
    void OnFileImportText();
    // Makes the data of a text import the present, unsaved data; false when they were refused
    // (the refusal said why).
    bool TakeImportedData(CDocFile& file);

    // --- Text listing and lists of data files (IzDocListing.cpp, IzDocFileList.cpp) -------------
    // Lists the present data: mode 0 in the "Data List" dialog, mode 1 to the text file named by
    // m_listingExtra. 1 when the listing was shown or written.
    std::int32_t ListData(std::int32_t mode);
    void OnViewDataListing();
    void OnFileTextFileFormat();
    // The text listing of a data file just written by Save As, with the current separator.
    std::int32_t WriteTextCopy(CDocFile& file, const std::string& path);
    std::int32_t WriteFileListing(CDocFile& file, const std::string& outputPath);
    void OnFileConvertToText();
    void ConvertNextFile();
    void OnFileListDataFile();
    // File > Print Multiple Files: each chosen file printed in turn as the view prints the present
    // data, then the present data shown again.
    void OnFilePrintMultipleFiles();
    // The multi-select open dialog (filter m_selectedFolder, caption m_selectedFiles, initial name
    // m_multiSelectBuffer); 1 with the selection in m_overlayNames and its saved copy
    // m_overlayFolder, 0 on Cancel.
    std::int32_t SelectDataFiles();
    // Moves the next selected path into m_currentFolder (empty when none is left).
    void TakeNextSelectedFile();
    // g_fileFolder becomes the folder of the first selected file.
    void RememberFileFolder();
    // Reads the next 4 bytes of the run journal into word; the number of bytes read.
    std::int32_t ReadJournalWord(std::int32_t& word);

    // --- Run commands and the run (IzDocRun.cpp) ------------------------------------------------
    // Control > Run: marks the document running and has the views repaint; the paint starts the
    // run. During this document's run it is the run-now request; refused with kInstrumentHeld
    // while anything else holds the instrument.
    void OnRunExperiment();
    // A macro's "run": the same request, but the override question only over points never saved
    // that the macro did not make itself, and at a command-line start an automatic save of them in
    // place of the question, whatever the override warning says. What became of the request: the run requested; cancelled on the
    // override question; refused for the set-up (with its error); or refused while the instrument
    // is held or a command is in progress (the user's Run is told so, a loop says it itself).
    enum class RunRequest { Requested, Cancelled, Refused, Busy };
    RunRequest RequestMacroRun();
    // The user's Run: a set-up that the technique's dialog would refuse is refused with the
    // dialog's prompt before anything reaches the instrument.
    void OnRunCommand();
    // The prompt with which the technique's dialog refuses the first value of this set-up that
    // it does not take; empty when it takes them all.
    std::string SetupRefusal(ExperimentParams params) const;
    void OnPauseResume();
    void OnStopRun();
    void OnReverseScan();
    void OnZeroCurrent();
    void OnZeroTime();
    // Control > Run Status: the options around a run; may start one.
    void OnRunStatus();
    // Control > Open Circuit Potential and Control > Cell (IzDocControl.cpp).
    void OnControlOpenCircuitPotential();
    void OnControlCell();
    void OnSetupHardwareTest();
    void OnSetupSystem();
    // Control > Filter Setting, Step Functions, Preconditioning, Rotating Disk Electrode, Stripping
    // Mode, Other and SECM Probe (IzDocControlOptions.cpp).
    void OnControlFilterSetting();
    void OnControlStepFunctions();
    void OnControlPreconditioning();
    void OnControlRotatingDiskElectrode();
    void OnControlStrippingMode();
    void OnControlOther();
    void OnControlSecmProbe();
    // Sleeps without pumping messages.
    static void SleepMs(std::int32_t milliseconds);
    // Control > Repetitive Runs and Control > Multiplexer: series of runs saved under numbered
    // names (IzDocSeries.cpp, IzDocMultiplexer.cpp).
    void OnRepetitiveRuns();
    void OnMultiplexer();
    // How a run of a series ended: taken, and the series goes on; ended by a Stop or a lost link
    // after it took points, which it then shows as a single run does; or without points (refused,
    // failed, stopped before its first point or withdrawn).
    enum class SeriesRunEnd { Taken, EndedWithPoints, EndedWithoutPoints };
    // The Run command, then the messages until none is waiting. After a run of the same series
    // took the present points, the run replaces them without the override question.
    SeriesRunEnd RunSeriesExperiment(bool afterOwnRun);
    // The present data to base + n + ".bin" and, when the System Setup asks for text copies, to
    // base + n + ".txt".
    void SaveSeriesRun(const std::string& base, std::int32_t n);
    // The end of a series on every path: the last run that took points (or their average) is
    // shown, titled with the series file that holds it when the series `savesRuns`, else "Run
    // Unsaved"; with no run that took points the present data stay as they were.
    void EndSeries(SeriesRunEnd lastRun, bool anyRunTaken, bool savesRuns);
    // The run on the paint's drawing context: engine filled from the set-up, run, data taken back.
    // However it ends, an exception included, the document runs no more and the instrument is
    // given back; the port's boxes of the run wait until then.
    void RunExperiment(plat::DrawContext& dc);
    // The document runs no more and its run gives the instrument back (nothing when it has none).
    void EndRunHold();
    // Present points of a run, displayed under the title "Run Unsaved" (an automatic save may
    // hold them already).
    void ShowRunData();
    // Writes the present data under a name made of their run time and technique, in the folder
    // of the last data file (else the user's data folder); false when no file was written.
    bool SavePresentDataAutomatically();

    // --- Command enabling and the idle hook (IzDocUpdate.cpp, IzDocIdle.cpp) --------------------
    // Applies the command's update rule; false when the document has none for it.
    bool OnUpdateCommand(plat::CommandUi& ui);
    std::int32_t IsRunActive() const;
    std::int32_t CanReverseScan() const;
    std::int32_t IsZeroAllowed() const;
    std::int32_t CanZeroCurrentOrTime() const;
    void ClearRdeOptions();
    void EnableIfFileList(std::int32_t which, plat::CommandUi& ui) const;
    // The document whose run, simulation, fit or macro is going, or null. There is one at a time:
    // each refuses to start while another goes.
    static CIzDoc* RunHolder();
    // What Stop Run, Pause / Resume and Reverse Scan act on, from whichever window they come: this
    // document when it holds a run, fit or macro, else the one that does, else this one.
    CIzDoc& RunControlTarget();
    void OnUpdatePresentDataPlot(plat::CommandUi& ui);
    // What an idle pass does through that update handler: the unattended sequence when due, a
    // pending replot, the status pane and the titles.
    void RunIdleWork();
    // The model Ja's unattended sequence (IzDocAutorun.cpp): its macro file, then runs until a Stop.
    bool IsUnattendedSequenceDue() const;
    void RunUnattendedSequence();
    // The technique's short name in pane 1 of the status bar, with the COM indicator when the
    // System Setup asks for the port check.
    void ShowTechniqueStatus();
    void PumpMessages();
    // View > Equations: the help topic of the current technique's equations.
    void OnViewEquations();
    // File > Update Instrument Program: the firmware download dialog (IzDocFirmware.cpp).
    void OnFileUpdateInstrumentProgram();
    // --- Graph commands (IzDocGraphics.cpp) -------------------------------------------------------
    void OnGraphicsZoomIn();
    void OnGraphicsManualResults();
    void OnGraphicsPeakDefinition();
    void OnGraphicsGraphOptions();
    void OnGraphicsColorAndLegend();
    void OnGraphicsFont();
    // The view's next paint copies its picture to the clipboard; during a run, the main window's
    // drawing area is copied at once.
    void OnGraphicsCopyToClipboard();
    // Has every view of the document repaint.
    void RedrawAllViews();
    // --- Present, overlay and parallel plots (IzDocOverlay.cpp) ------------------------------------
    void OnGraphicsPresentDataPlot();
    void OnGraphicsOverlayPlots();
    void OnGraphicsAddDataToOverlay();
    void OnGraphicsReplotOverlay();
    void OnGraphicsManageOverlay();
    void OnGraphicsParallelPlots();
    void OnGraphicsAddDataToParallel();
    void OnGraphicsReplotParallel();
    void OnGraphicsManageParallel();
    // The replot list of a kind (0 overlay, 1 parallel); null for any other kind.
    std::vector<std::filesystem::path>* GetFileList(std::int32_t kind);
    // Adds m_currentFolder to the replot list of the kind unless an equal entry is there. The view
    // calls the two below after each file it drew in overlay or parallel mode.
    void AddToFileList(std::int32_t kind);
    void AddToOverlayList();
    void AddToParallelList();
    // Without present data, the first selected file becomes the present data; 1 when it did.
    std::int32_t OpenFirstSelectedFile();
    // The view's loader of one overlay or parallel file: the next selected file into the header
    // and display arrays of the present data; 1 when read, 0 (no message) when it cannot be.
    std::int32_t LoadOverlayFile();
    // Reads m_currentFolder as the display reads it (an X-Y file for analysis plots); null when
    // it cannot be read.
    std::shared_ptr<const CDocFile> ReadOverlayFile();
    // Drops the files of the list that no longer exist, then draws the rest.
    void ReplotFileList(std::int32_t kind);
    // The list in the Manage dialog; taken back after OK.
    void ManageFileList(std::int32_t kind);
    // --- Derived plots (IzDocPeakPlots.cpp, IzDocXYPlot.cpp) ----------------------------------------
    void OnGraphicsPeakParameterPlot();
    void OnGraphicsSemilogPlot();
    void OnGraphicsSpecialPlots();
    void OnGraphicsXYPlot();
    // Reads the next selected file and leaves its peak within [epFrom, epTo], scan rate, rotation
    // rate and technique in m_peakPlotValues[6..9] and m_peakPlotOptions[0]; [7] stays 0 when the
    // file gave no peak.
    void ReadPeakOfNextFile(float epFrom, float epTo);
    // Prepares the present data again and, when there is something to show, sets the display mode
    // (-1 keeps the one the preparation left) and redraws.
    void ShowPlot(std::int32_t mode);
    // --- View commands (IzDocView.cpp) -----------------------------------------------------------
    void OnViewDataInformation();
    void OnViewClock();
    // The bar switches only tell the clipboard copy and the live displays which bars take room.
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnViewProbeStatus();
    void OnGraphicsTestvtk();
    void OnUpdateGraphicsTestvtk();
    // --- Simulation set-up (IzDocSim.cpp) --------------------------------------------------------
    // Sim > Mechanism: for CV and LSV the main frame has the next paint open the mechanism dialog.
    void OnSimMechanism();
    // The Digital Simulation dialog on the document's set-up, taken back after OK; the mechanism
    // tables only when the mechanism passes its checks.
    void EditSimMechanism(plat::DrawContext& dc);
    // Sim > CV Simulate: checks the mechanism, prepares the starting concentrations and has the
    // next paint run the simulation.
    void OnCvSimulate();
    // The simulation on the view's drawing context; its curve becomes the present data.
    void RunCvSimulation(plat::DrawContext& dc);
    // Sim > CV Fitting (IzDocCvFit.cpp): has the next paint of the view run the fit.
    void OnCvFitting();
    // The fit on the present CV data; the view's paint calls it with its drawing context.
    void RunCvFitting(plat::DrawContext& dc);
    // The fit of the present data once it holds the fit's place: the data, the mechanism, the
    // search and the stored result; it leaves the fit's state cleared.
    void FitPresentData(plat::DrawContext& dc);
    bool TakeCvFitData();
    void TakeCvFitMechanism();
    void MapCvFitData();
    void StoreCvFit();
    // Probe approach curves (IzDocProbeApproach.cpp): CV Simulate and CV Fitting of techniques 24
    // and 25, both through "Probe Approach Curve Simulation and Fitting".
    void SimulateApproachCurve();
    void FitApproachCurve();
    bool EditApproachCurveSettings();
    void StoreApproachCurve(bool fitted);
    // Normalised probe current over an insulator at normalised distance L, c = 2.08 / RG^0.358.
    static float PacInsulatorCurrent(float distance, float rg, float c);
    // The six run requests (run now, stop, pause, reverse, zero current, zero time) cleared.
    static void ClearSimulationRequests();
    // --- Circuit editor (IzDocCircuit.cpp, IzDocCircuitUpdate.cpp, IzDocCircuitResults.cpp) -----
    // The common gate of the circuit commands: stores the editor code and has the views repaint.
    void PostEditorCommand(std::int32_t code);
    void OnCircuitUndo();
    void OnCircuitRedo();
    void OnCircuitRank();
    void OnCircuitMove();
    void OnCircuitCut();
    void OnCircuitClear();
    // Mode1 to Mode4 of Rank's menu and the four directions of Move's: each sets its mode or
    // direction and posts its code.
    template <std::int32_t Code, std::int32_t RankMode>
    void OnCircuitRankMode()
    {
        m_circuit.m_rankMode = RankMode;
        PostEditorCommand(Code);
    }
    template <std::int32_t Code, std::int32_t Direction>
    void OnCircuitDirection()
    {
        m_circuit.m_moveDirection = Direction;
        PostEditorCommand(Code);
    }
    // The ten element commands: each posts its element's placement code.
    template <std::int32_t Code>
    void OnCircuitElement()
    {
        PostEditorCommand(Code);
    }
    void OnCircuitRead();
    void OnCircuitSave();
    void OnCircuitParam();
    void OnCircuitSimulate();
    void OnCircuitFitting();
    void OnCircuitFittingStop();
    void OnCircuitExit();
    void ChooseCircuitFile(std::int32_t open);
    // The editor's paint on the view's context, then the exit a simulation asked for.
    void DrawCircuitEditor(plat::DrawContext& dc, const plat::Rect& window, std::int32_t printing);
    void TakeCircuitResults();
    void OnUpdateCircuitUndo(plat::CommandUi& ui);
    void OnUpdateCircuitRedo(plat::CommandUi& ui);
    void OnUpdateCircuitCut(plat::CommandUi& ui);
    void OnUpdateCircuitClear(plat::CommandUi& ui);
    void OnUpdateCircuitComplete(plat::CommandUi& ui);
    void OnUpdateCircuitEdit(plat::CommandUi& ui);
    void OnUpdateCircuitFitting(plat::CommandUi& ui);
    void OnUpdateCircuitFittingStop(plat::CommandUi& ui);
    void OnUpdateCircuitExit(plat::CommandUi& ui);

    // --- Embedded objects ---------------------------------------------------------------------
    CCircuitModel m_circuit;
    CCvFitEngine m_cvFit;
    CComPort m_comPort;
    std::array<std::int32_t, 2> m_command114Words{};  // the two words of command 114

    // --- Parameter records and instrument identity --------------------------------------------
    ExperimentParams m_params;
    ExperimentParams m_dataParams;
    std::int32_t m_modelNumber = 0;
    std::int32_t m_dataVersionWord = 0;
    std::int32_t m_twoChannelInstrument = 0;

    // --- Texts of the experiment ---------------------------------------------------------------
    // [0] short name, [1] long name, [2] header line, [3] note line, the others free lines.
    std::array<std::string, 8> m_paramText;
    std::string m_paramText8;  // instrument information
    std::array<std::string, 8> m_dataText;
    std::string m_dataText8;
    std::string m_dataRefElectrode;
    std::string m_simMechanism;
    std::string m_fitText;

    // --- Data arrays: g_maxPoints points each, allocated once, zero pages until written -------
    DataArray m_xRaw;
    DataArray m_yRaw;  // a second current channel follows the first at pointCount + i
    DataArray m_auxRaw;
    DisplayArray m_xDisp;
    DisplayArray m_yDisp;
    DataArray m_auxDisp;
    DisplayExtremes m_displayExtremes;  // of m_xDisp and m_yDisp

    // --- Eight-channel instrument ---------------------------------------------------------------
    static constexpr std::size_t kChannelCount = 8;
    // The data of each channel; a channel's arrays are allocated when it first receives points,
    // and a channel without them has no points.
    struct ChannelArrays {
        std::array<std::vector<float>, kChannelCount> x;
        std::array<std::vector<float>, kChannelCount> y;
        std::array<std::vector<std::int32_t>, kChannelCount> tags;
    };
    // The set-up of each channel: of each record only the fields that LoadChannelSet copies are
    // kept, with the document's plot words and texts beside them.
    struct ChannelParams {
        std::array<ExperimentParams, kChannelCount> setups;
        std::array<std::int32_t, kChannelCount> graphData{};
        std::array<std::int32_t, kChannelCount> graphData2{};
        std::array<std::array<std::int32_t, 2>, kChannelCount> axisOptions{};
        std::array<std::string, kChannelCount> titles;
        std::array<std::array<std::string, kChannelCount>, 8> texts;  // texts 0..7 of each channel
        std::array<std::string, kChannelCount> refElectrodes;
    };
    // Channel > Ch 1 .. Ch 8 and All Ch (IzDocChannel.cpp).
    void LoadChannelSet(std::int32_t n);
    void OnChannel1();
    void OnChannel2();
    void OnChannel3();
    void OnChannel4();
    void OnChannel5();
    void OnChannel6();
    void OnChannel7();
    void OnChannel8();
    void OnChannelAll();
    void SelectChannelByIndex(std::int32_t k);
    void ShowChannelData(std::int32_t channel);
    // The current channel's copy of the set-up in m_channelParams.
    ExperimentParams& CurrentChannelSetup();
    void SelectChannel(std::int32_t channel);
    // Copies a channel's points into the present arrays; the number copied.
    std::int32_t CopyChannelPoints(std::int32_t channel);
    // The loaded point counts cut to the points that were copied.
    void BoundLoadedPointCounts(std::int32_t copied);
    ChannelArrays m_channelArrays;
    std::vector<std::int32_t> m_pointTags;
    std::vector<std::int32_t> m_dataPointTags;  // tags of a loaded file, beside the present data's
    ChannelParams m_channelParams;

    // --- Run, simulation and batch state --------------------------------------------------------
    std::int32_t m_running = 0;
    std::int32_t m_runStarted = 0;
    std::int32_t m_simRunning = 0;
    std::int32_t m_simStarted = 0;
    std::int32_t m_runFailed = 0;
    std::int32_t m_runCut = 0;  // the last run lost its link or its input after it took points
    std::int32_t m_stopBatch = 0;
    std::int32_t m_macroRunning = 0;  // this document's macro is executing (g_macroExecuting)
    std::int32_t m_dataSaved = 1;
    std::int32_t m_showErrors = 1;
    std::int32_t m_circuitEditorOn = 0;
    std::int32_t m_muxPresent = 0;
    std::int32_t m_muxChannel = 0;
    std::int32_t m_muxChannelCount = 0;
    std::int32_t m_muxRelay = 0;
    std::int32_t m_muxOption = 1;
    std::int32_t m_repeatRunIndex = 0;
    std::array<std::int32_t, 3> m_repeatOptions{0, 0, 1};  // prompt, interval (s), runs
    std::int32_t m_repeatAverage = 0;
    std::int32_t m_repeatReport = 0;
    std::string m_repeatBase;
    std::int32_t m_muxSetChannel = 1;
    std::int32_t m_autoSaving = 0;
    std::int32_t m_ocpAsInitE = 0;
    std::array<std::int32_t, 6> m_vsOcpFlags{};
    std::array<float, 13> m_ocpOffsets{};
    std::int32_t m_irCompNextRun = 0;
    std::int32_t m_irCompOn = 0;
    std::int32_t m_irCompMode = 1;
    float m_irCompResistance = 0.0f;
    std::int32_t m_irCompStateA = 0;
    std::int32_t m_irCompStateB = 0;
    std::int32_t m_irCompActive = 0;
    std::int32_t m_abortMode = 0;
    std::int32_t m_abortQuietMode = 0;
    std::array<float, 6> m_abortLevels{0.002f, 0.0f, 100000.0f, 0.0f, 10.0f, 0.0f};
    std::int32_t m_internalDummyCell = 0;
    std::int32_t m_stepFunctionState = 0;
    // Step functions: values in V (A in galvanostatic mode), times in s.
    float m_stepStartE = 0.0f;
    float m_stepDuration = 0.0f;
    float m_stepE1 = 0.0f;
    float m_stepT1 = 0.1f;
    float m_stepE2 = 0.0f;
    float m_stepT2 = 0.1f;
    float m_stepSegments = 2.0f;  // a whole number
    std::int32_t m_stepGalvanostatAllowed = 0;
    std::int32_t m_smdeDrops = 1;
    std::int32_t m_dropCount = 50;
    std::int32_t m_purgeTime = 240;
    std::int32_t m_stirTime = 10;
    std::int32_t m_cellOnTime = 10;
    float m_cellOnE1 = 0.0f;
    float m_dropInterval = 1.0f;
    std::int32_t m_purgeDuringDeposition = 1;
    std::int32_t m_stirDuringDeposition = 1;
    std::int32_t m_stirDuringPrecond = 0;
    std::int32_t m_purgeDuringPrecond = 0;
    std::int32_t m_simCapable = 0;

    // --- View and plot state --------------------------------------------------------------------
    std::int32_t m_displayMode = 0;  // 0 present data, 1 overlay, 2 parallel, 3 set by the display preparation
    std::int32_t m_fileListCount = 0;
    std::int32_t m_plotReady = 0;
    std::int32_t m_zoomMode = 0;
    std::int32_t m_probeStatusShown = 0;
    std::int32_t m_zoomed = 0;
    std::array<std::int32_t, 3> m_axisOptions{};
    std::array<std::int32_t, 4> m_pickState{};
    std::int32_t m_selectedSegment = 0;
    std::int32_t m_graphData = 0;
    std::int32_t m_graphData2 = 0;
    std::int32_t m_graphWordA = 0;
    std::int32_t m_graphWordB = 0;
    std::int32_t m_ftDisplay = 0;
    std::int32_t m_analysisPlot = 0;
    std::int32_t m_calibPlot = 0;
    std::int32_t m_stdAddPlot = 0;
    std::int32_t m_timeDepPlot = 0;
    std::int32_t m_peakParamPlot = 0;
    std::int32_t m_semilogPlot = 0;
    std::int32_t m_specialPlot = 0;
    std::int32_t m_xyPlot = 0;
    std::int32_t m_corrosionPlot = 0;
    std::int32_t m_peakParamPlotOption = 1;
    std::int32_t m_semilogPlotOption = 1;
    std::int32_t m_peakPlotOption2 = 1;
    std::array<std::int32_t, 6> m_peakPlotOptions{};
    std::array<float, 10> m_peakPlotValues{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.03f, 0.0f, 0.0f, 0.0f, 0.0f};
    std::int32_t m_peakParamPlotKind = 1;
    std::int32_t m_peakPlotTwoE = 0;  // "Use current at two Es" of the peak parameter plot
    // The X-Y plot dialog's texts, kept between uses.
    std::string m_xyDataText;
    std::string m_xyXTitle;
    std::string m_xyXUnit;
    std::string m_xyYTitle;
    std::string m_xyYUnit;
    std::string m_xyHeader;
    std::string m_xyNote;
    std::array<std::int32_t, 13> m_segmentIndex{};  // sweep-step segment boundaries
    std::int32_t m_simDimensionless = 0; // simulated or fitted data shown dimensionless
    float m_pacRg = 5.0f;                 // RG ratio of the probe tip
    float m_pacCurrentInf = 1e-9f;        // A, probe current at infinite distance
    std::int32_t m_pacSubstrate = 0;      // 0 insulating, 1 conducting substrate
    ColorRef m_fitValueColor = MakeColorRef(0, 0, 255);
    ColorRef m_fitFixedColor = MakeColorRef(128, 128, 128);
    // Text annotations of the present data (anchor in data units, rotation in degrees).
    static constexpr std::size_t kMaxAnnotations = 50;
    std::int32_t m_annotationCount = 0;
    std::array<std::int32_t, kMaxAnnotations> m_annotationPlotKind{};
    std::array<std::int32_t, kMaxAnnotations> m_annotationAngle{};
    std::array<float, kMaxAnnotations> m_annotationX{};
    std::array<float, kMaxAnnotations> m_annotationY{};
    std::array<std::string, kMaxAnnotations> m_annotationText;
    std::array<std::int32_t, 10> m_legendOption{};  // symbol interval per curve
    std::int32_t m_viewOption = 1;
    std::int32_t m_printMultiple = 0;
    std::int32_t m_printMultipleState = 1;
    std::int32_t m_showToolbar = 1;
    std::int32_t m_showStatusBar = 1;
    std::int32_t m_titlePending = 0;
    std::int32_t m_idleTitleState = 0;
    struct OverlayPlotSettings {
        std::array<std::string, 50> fileNames;
    };
    OverlayPlotSettings m_overlayPlotSettings;
    std::array<plat::CursorShape, 6> m_cursors{};

    // --- Processing, analysis and simulation options -------------------------------------------
    static constexpr std::size_t kSimValueCount = 65;
    std::array<std::int32_t, 14> m_procOptions{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t m_smoothMethod = 0;  // 0 least squares, 1 Fourier transform
    std::int32_t m_smoothPoints = 7;  // least-squares window, odd, 5 .. 49
    float m_fftCutoff = 30.0f;        // Fourier smoothing cut-off in 1/s or 1/V
    std::int32_t m_derivOrder = 1;    // 1 .. 5
    std::int32_t m_derivPoints = 7;   // least-squares window of the derivative, odd, 5 .. 49
    std::int32_t m_semiIntegral = 0;  // 0 semi-derivative, 1 semi-integral
    std::int32_t m_interpFactor = 2;  // points inserted: 2, 4, 8, 16, 32 or 64 times as many
    std::int32_t m_mathOp = 0;        // 0 addition .. 8 reciprocal
    std::int32_t m_mathData = 1;      // 0 X, 1 Y, 2 Y2
    float m_mathOperand = 0.0f;
    std::array<std::int32_t, 3> m_baselineOptions{6, 0, 0};
    std::array<float, 10> m_baselineCoeffs{};
    std::int32_t m_corrosionMode = 0;
    std::array<std::int32_t, 5> m_corrosionOptions{};
    std::array<float, 20> m_corrosionValues{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.06f};
    std::int32_t m_corrFixAnodic = 0;
    std::int32_t m_corrFixCathodic = 0;
    std::int32_t m_peakSearchC = 18;
    std::array<std::int32_t, 3> m_simOptions{};
    std::array<std::int32_t, 4> m_simOptions2{};
    std::array<float, kSimValueCount> m_simValues{};
    std::array<char16_t, 10> m_simSpecies{};
    std::array<char16_t, 112> m_simReactions{};
    std::array<float, 3> m_simDisplay{};
    std::array<float, 10> m_simEquilibriumConc{};  // starting concentrations of species 1..9
    float m_simExtraA = 0.0f;
    float m_simExtraB = 0.0f;
    float m_simExtraC = 0.0f;
    struct FitState {
        double bestError = 1e40;
        std::int32_t counter = 0;
        std::array<float, kSimValueCount> simValues{};
    };
    FitState m_fitState;
    std::array<std::int32_t, 11> m_impSensFlags{};

    // --- Macro state (IzDocMacro*.cpp) ------------------------------------------------------------
    static constexpr std::size_t kMacroLoops = 11;     // loop 0 ("for") and loops a to j
    static constexpr std::size_t kMacroCallDepth = 10;  // deepest subroutine call
    // The requests of the flow commands; the unattended sequence of the idle hook reads loop 0's
    // words as [0], [11] and [22].
    struct MacroState {
        std::array<std::int32_t, kMacroLoops> loopActive{};
        std::array<std::int32_t, kMacroLoops> loopCapture{};
        std::array<std::int32_t, kMacroLoops> loopReplay{};
        std::int32_t callPending = 0;
        std::int32_t returnPending = 0;
    };
    static_assert(sizeof(MacroState) == 35 * sizeof(std::int32_t));
    // Executes g_macroText line by line until "end", a failing line, a stop or the end of the text.
    // A second macro started from its pump is refused (IsMacroRefused).
    void RunMacro();
    // Executes m_macroLine; 1 to go on, 0 to end the macro.
    std::int32_t ExecuteMacroLine();
    void SplitMacroLine();
    void SplitScannedMacroLine();
    // The sensitivity index of a value (CParamZoA's decade ladder) plus one.
    std::int32_t MacroSensitivityIndex(float sensitivity);
    void MacroParameterHook();
    // A macro (or any other long loop) is running: starting another one is refused.
    static bool IsMacroRefused();
    // Pumps, then executes m_macroLine; false when the macro ends (result 0 or a stop).
    bool ExecutePumpedLine();
    // The lines of the subroutine levels after a "call"; false when the macro ends.
    bool RunSubroutine();
    // The present data are those a run of the macro now running took: nothing has changed them
    // since (no open, import, processing or run of the user's).
    bool HoldsMacroData() const;
    void MarkMacroData();
    // Whether a macro line may drop or override the present data. The macro's own points and
    // points a file holds go at once; others on the user's answer to `ask`, or, at a command-line
    // start where nobody may be there to answer, once an automatic save holds them.
    bool MacroMayReplacePresentData(const std::function<bool()>& ask);
    // The macro ends because of a line that did not do its work: the status bar says why.
    static void ShowMacroEnded(const std::string& why);
    // A macro's note on the status bar, and on the console of a command-line macro.
    static void ShowMacroStatus(const std::string& text);
    // A digest of the present data: their header's count and run time and their points.
    std::uint64_t PresentDataDigest() const;

    std::array<MacroText, kMacroCallDepth + 1> m_macroLines;
    std::string m_macroLine;
    std::string m_macroCommand;
    std::string m_macroParam;
    float m_macroValue = 0.0f;  // the filtered parameter read as a number
    std::string m_scanLine;
    std::string m_scanCommand;
    std::string m_scanParam;
    MacroState m_macroState;
    std::array<std::int32_t, kMacroLoops> m_loopCount{};
    std::array<std::int32_t, kMacroLoops> m_loopIndex{};
    std::int32_t m_macroCallDepth = 0;
    std::int32_t m_macroReady = 0;  // the text in g_macroText passed the checker
    std::int32_t m_macroRunOption = 1;
    std::int32_t m_macroTestMode = 0;
    // The digest of the present data when a run of the macro now running took them.
    std::optional<std::uint64_t> m_macroDataDigest;
    std::int32_t m_macroLineCount = 0;  // lines taken by the unattended sequence
    std::int32_t m_autorunActive = 0;   // the unattended sequence has started
    std::string m_macroFolder;

    // --- Files and lists ----------------------------------------------------------------------
    std::string m_openedPath;
    std::string m_dataFilePath;  // the file that holds the present data
    std::int32_t m_dataStateWord = 0;
    std::string m_titleText;
    std::string m_autoSavePath;
    std::string m_autoSaveBase;
    std::string m_currentFolder;
    std::deque<std::string> m_overlayFolder;  // the saved selection: every path of the last selection
    std::deque<std::string> m_overlayNames;   // selected paths not taken yet
    OverlayFileCache m_overlayFiles;          // the files the overlay and parallel paints read
    std::string m_printTitle;
    std::string m_selectedFolder;
    std::string m_selectedFiles;
    std::string m_multiSelectBuffer;
    std::string m_listingExtra;
    std::fstream m_retrieveFile;
    std::vector<float> m_secmImage;  // the SECM grid of a retrieved run, rows of 512 values
    std::vector<std::filesystem::path> m_overlayFileList;
    std::vector<std::filesystem::path> m_parallelFileList;
    std::filesystem::path m_settingsPath;
    std::filesystem::path m_secmSettingsPath;
    std::filesystem::path m_settingsStatus;      // the settings file found last; rewrites go there
    std::filesystem::path m_secmSettingsStatus;  // the positioner settings file found last

    // --- Impedance result tables ----------------------------------------------------------------
    std::array<std::int32_t, 2> m_impTableCount{};
    std::array<ImpedanceElementRecord, 21> m_impTableA{};
    std::array<ImpedanceWireRecord, 41> m_impTableB{};
    // The whole element records of simulated or fitted impedance data, as the data file stores
    // them, so that they survive a load and save.
    struct StoredCircuitTables {
        std::array<std::array<std::uint8_t, 276>, 21> elements{};
    };
    StoredCircuitTables m_storedCircuit;

private:
    // OpenComPort with the port opened by `open` (CComPort::OpenConfiguredPort or
    // ReopenConfiguredPort).
    std::int32_t OpenComPortBy(plat::SerialOpenStatus (*open)());
    // The request of the Run command, of a series and of a macro's "run": `mayOverride` decides
    // whether the run may replace the present data, asked with the override warning on, or always.
    // `asker`: the user, refused with kInstrumentHeld while anything holds the instrument; or
    // this document's own loop (a series, a macro, the unattended start), under its own hold.
    enum class OverrideCheck { WhenWarned, Always };
    enum class RunAsker { User, OwnLoop };
    RunRequest RequestRun(const std::function<bool()>& mayOverride, RunAsker asker,
                          OverrideCheck check = OverrideCheck::WhenWarned);
    // The document runs, holding the instrument until EndRunHold.
    void TakeRunHold();
    std::optional<CRunHold> m_runHold;
    // The present data are saved, or the user lets a run override them (ConfirmOverride).
    bool MayOverridePresentData();
    PresentDataRefs PresentDataFileRefs();
    void FillListingOptions(CListData& listing);
    // The derived points in place of the display data, with the plot's flag and the display mode
    // set, and the redraw.
    void ShowDerivedPlot(std::span<const float> x, std::span<const float> y, std::int32_t CIzDoc::*plotFlag,
                         std::int32_t displayMode = 0);
    // The multi-select dialog over data files with the title; 1 after OK.
    std::int32_t ChoosePlotFiles(const std::string& title);
    void AddDataToPlot(const std::string& title, std::int32_t mode);
    void FillListingFromFile(CListData& listing, const CDocFile& file);
    // Reads a data file opened by the caller, under the wait cursor, and closes it.
    bool ReadDataFile(CDocFile& file);
    // The single-file open dialog over data files (the request's title and name), then
    // ReadBinaryDataFile; the dialog's answer when the file was read.
    std::optional<plat::FileDialogResult> ReadChosenDataFile(plat::FileDialogRequest request, CDocFile& file);
    // The extension check (error 6), the open ("Can not open file for read.") and the read of a
    // chosen data file; false after the message.
    bool ReadBinaryDataFile(const std::filesystem::path& path, CDocFile& file);
    void SetUpTextReader(CDocFile& file) const;
    bool OpenTextDocument(const std::string& path);
    // Retrieve's opening and reading of the journal, and the take-over of what it read.
    enum class JournalLayout { SingleElectrode, MultiElectrode };
    void RetrieveJournal(JournalLayout layout);
    void RetrieveFromJournal(JournalLayout layout);
    JournalData ReadJournalBody(JournalLayout layout, ExperimentParams& read);
    void TakeRetrievedRun(JournalLayout layout, const ExperimentParams& read, const JournalData& data,
                          const CTechName& names);
    void FormSettingsFileNames();
    void SetInitialValues();
    void SetSimulationDefaults();
    void NameCurrentTechnique();
    void LoadOrCreateSettingsFile();
    void SetUpLinkOnce();
    void FixDataCapacity();
    void AllocateDataArrays();
    void InitialiseImpedanceTables();

    void SetCommonDefaults(bool at60Hz);
    void SetTechniqueDefaults(bool at60Hz);
    void CopyDefaultsToHeader();

    void ExchangeSettings(plat::BinaryExchange& exchange);
    void ExchangeFontRecords(plat::BinaryExchange& exchange);
    void ExchangeSimulationText(plat::BinaryExchange& exchange);
    void ExchangeSettingsStrings(plat::BinaryExchange& exchange);
    void ApplySettingsReadAdjustments();
    bool WriteSettingsTo(const std::filesystem::path& path);
};
