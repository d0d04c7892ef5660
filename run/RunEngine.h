#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/LogFontRecord.h"
#include "app/SettingsGlobals.h"
#include "link/ComPort.h"
#include "run/RunAcquisitionTable.h"
#include "platform/DrawTypes.h"
#include "run/RunJournal.h"
#include "run/RunWordBlock.h"
#include "setup/FilterSettings.h"
#include "view/DrawGraph.h"

namespace plat {
class DrawContext;
}

// One experiment run: the parameters copied from the document, the serial link, the live plot,
// the instrument word block from which every command frame takes its words, three data buffers
// and the run journal. Built on the caller's stack for one run.
//
// The methods are spread by topic: RunEngine.cpp (object, journal header), RunEngineLink.cpp
// (command frames, resynchronisation, stop-aware readers), RunEngineConvert.cpp (value
// conversions and short commands), RunEngineErrors.cpp (errors, waits, stop and pause, abort
// levels, calibration, axis rules), RunEngineStages.cpp (preconditioning, deposition, quiet time),
// RunEngineDisplay.cpp (live panes and rescaling), RunEngineSequence.cpp (the run).
class CRunEngine {
public:
    static constexpr std::int32_t kInstrumentBufferPoints = 61000;
    static constexpr std::int32_t kStepFunctionPoints = 131072;
    // Longest wait for the 4-byte sums of commands 7 and 9 before the link is taken as lost.
    static constexpr std::uint32_t kSumReplyLimitMs = 2000;
    // A reading's first byte may lag the expected end of the run by this much before the link is
    // taken as lost.
    static constexpr std::uint32_t kFirstByteGraceMs = 10000;

    CRunEngine();
    ~CRunEngine();
    CRunEngine(const CRunEngine&) = delete;
    CRunEngine& operator=(const CRunEngine&) = delete;

    // --- The run (RunEngineSequence.cpp) ----------------------------------------------------------
    // 1 when the run acquired data (also when it was stopped or aborted after its first point);
    // 0 when it was refused or acquired nothing.
    std::int32_t Run(plat::DrawContext& dc);
    // The run's parameter check: the code of the run error that refuses the parameters, or 0.
    std::int32_t ParameterError();
    // Potential window and first-sweep direction of the technique (run step 5).
    void NormalisePotentialWindow();
    // Expected length of the run, seconds, into [326] (run step 6).
    void SetExpectedDuration();
    // The loop that runs this technique on this model, or none.
    const AcquisitionEntry* FindAcquisition() const;

    // --- Journal (RunEngine.cpp) --------------------------------------------------------------------
    void WriteJournalWord(std::int32_t value);
    void WriteJournalWord(float value);
    // The 169 header words from the engine as it stands, dated now.
    std::array<std::uint32_t, RunJournal::kHeaderWords> JournalHeader() const;

    // --- Link primitives (RunEngineLink.cpp) --------------------------------------------------------
    void SendCommand(std::uint32_t code);
    // The data words the frame of a command carries; none for a code whose frame is the command
    // word alone (hasCount false).
    std::vector<std::int32_t> FrameWords(std::uint32_t code, bool& hasCount) const;
    void WriteWord(std::int32_t value);
    std::int32_t ReadWaitByte(plat::DrawContext& dc);
    float ReadWaitLE16(plat::DrawContext& dc);
    float ReadWaitLE24(plat::DrawContext& dc);
    float ReadWaitLE32(plat::DrawContext& dc);
    float ReadWaitLE40(plat::DrawContext& dc);
    float ReadWaitLE48(plat::DrawContext& dc);
    void ShowTimeRemaining(plat::DrawContext& dc);
    void SendSwitch91(std::int32_t value);
    void SendSwitch92(std::int32_t value);
    void SendSwitch93(std::int32_t value);
    void SendSwitch94(std::int32_t value);
    void SendWord74(std::int32_t value);
    void LinearRegression(std::int32_t first, std::int32_t end);
    static std::int32_t OffsetIndex(std::int32_t a, std::int32_t b);
    // The link died during this run (no answer to handshakes, resynchronisation or a reading):
    // later commands of the run send nothing.
    bool LinkLost() const { return m_linkLost != 0; }

    // --- Conversions and senders (RunEngineConvert.cpp) ---------------------------------------------
    void SetE1(float volts);
    void SetE2(float volts);
    void SetPotentials(float e1, float e2);
    std::int32_t PotentialCode(float volts);
    void SetE1Unipolar(float volts);
    std::int32_t PotentialCodeUnipolar(float volts);
    void SetIncrement(float step);
    void SetIncrementUnipolar(float step);
    void SetSecondIncrement(float step);
    void SetRotatorVoltage(float volts);
    void RotatorOn();
    void RotatorOff();
    void SetModeWord(std::int32_t code);
    void SetRange2Word(std::int32_t code);
    void SetModeWords(std::int32_t code1, std::int32_t code2);
    void SendFilterWords(std::int32_t word1, std::int32_t word2);
    float SensIndexToAmpsPerVolt(std::int32_t index);
    float Sens2IndexToAmpsPerVolt(std::int32_t index);
    void CellOff();
    void CellOn();
    void PurgeOn();
    void PurgeOff();
    void StirOn();
    void StirOff();
    void DispenseDrop();
    void WaitForTrigger(plat::DrawContext& dc);
    void SetStepTimer(float period);

    // --- Errors, waits and run control (RunEngineErrors.cpp) ----------------------------------------
    void ShowError(std::int32_t code);
    static const char* RunErrorText(std::int32_t code);
    void PumpMessages();
    void PumpSleep(std::int32_t milliseconds);
    void SleepMs(float milliseconds);
    std::int32_t CheckStopPause();
    std::int32_t WaitWhilePaused();
    std::int32_t CheckAbortLevel(float current);
    void CheckCalibration();
    float MeasureOpenCircuitPotential();
    std::int32_t IsXAxisReversed() const;
    std::int32_t IsYAxisReversed() const;
    void UseChannel1Pen(plat::DrawContext& dc);
    void UseChannel2Pen(plat::DrawContext& dc);

    // --- Timed stages (RunEngineStages.cpp) ---------------------------------------------------------
    std::int32_t Precondition(plat::DrawContext& dc);
    std::int32_t Deposit(plat::DrawContext& dc);
    std::int32_t QuietTime(plat::DrawContext& dc);

    // --- Live display (RunEngineDisplay.cpp) --------------------------------------------------------
    void SelectPane(plat::DrawContext& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                    std::int32_t paneIndex);
    void SelectFullPane0(plat::DrawContext& dc);
    void SelectFullPane1(plat::DrawContext& dc);
    void SelectFullPane2(plat::DrawContext& dc);
    void SelectLeftPane0(plat::DrawContext& dc);
    void SelectLeftPane1(plat::DrawContext& dc);
    void SelectLeftPane2(plat::DrawContext& dc);
    void SelectRightPane0(plat::DrawContext& dc);
    void SelectRightPane1(plat::DrawContext& dc);
    void SelectRightPane2(plat::DrawContext& dc);
    void SelectChannel1Pane(plat::DrawContext& dc);
    void SelectChannel2Pane(plat::DrawContext& dc);
    void RescaleCurrentAxis(plat::DrawContext& dc, float current);
    void RescaleCurrent2Axis(plat::DrawContext& dc, float current);
    void RescaleCurrentAxisRange(plat::DrawContext& dc, float current, std::int32_t first, std::int32_t end);
    void RedrawLivePlot(plat::DrawContext& dc);
    void RedrawRange(plat::DrawContext& dc, std::int32_t first, std::int32_t end);
    // The next half-range of the 1-2-5 series for a current beyond the present one.
    static float NextHalfRange(float current);
    // y folded into the graph's Y range by whole spans (the span is kept in [325]).
    float Fold(float y);

    // --- Embedded objects ---------------------------------------------------------------------------
    CComPort m_link;
    CDrawGraph m_graph;
    CFilterSettings m_filter;
    plat::FontSpec m_statusFont;
    RunJournal m_journal;
    std::int32_t m_journalOpen = 0;

    // --- Copies of the document -----------------------------------------------------------------------
    // Technique and instrument.
    std::int32_t m_technique = 0;
    std::int32_t m_modelNumber = 0;
    std::int32_t m_polarographicMode = 0;
    std::int32_t m_strippingMode = 0;
    std::int32_t m_twoChannelInstrument = 0;
    std::int32_t m_internalDummyCell = 0;
    std::int32_t m_fourElectrode = 0;
    // Display switches.
    std::int32_t m_cathodicPositive = 0;
    std::int32_t m_potentialAxisLeft = 0;
    std::int32_t m_currentAxisUp = 0;
    std::int32_t m_xAxisReverse = 0;
    std::int32_t m_yAxisReverse = 0;
    std::int32_t m_axisOptionA = 0;
    std::int32_t m_axisOptionB = 0;
    std::int32_t m_graphPanes = 1;
    std::array<std::int32_t, 5> m_graphStyle{};  // grid style, symbols of curves 1 and 2, their sizes
    std::array<std::int32_t, 3> m_plotStyle{};   // axis thickness, point sizes of plot fonts 0 and 1
    std::array<ColorRef, 11> m_plotColors{};     // curves 1, 2, background, grid, axis, six fonts
    LogFontRecord m_fontA;
    LogFontRecord m_fontB;
    LogFontRecord m_fontStatus;
    std::int32_t m_showToolbar = 0;
    std::int32_t m_showStatusBar = 0;
    // Cell control.
    std::int32_t m_depositionEOn = 0;
    std::int32_t m_quietEOn = 0;
    std::int32_t m_precondOn = 0;
    std::int32_t m_purgeDuringDeposition = 1;
    std::int32_t m_stirDuringDeposition = 1;
    std::int32_t m_purgeDuringPrecond = 0;
    std::int32_t m_stirDuringPrecond = 0;
    std::int32_t m_cellOnBetweenRuns = 0;
    std::int32_t m_returnToInitE = 1;
    std::int32_t m_rdeDuringDeposition = 1;
    std::int32_t m_rdeDuringQuiet = 0;
    std::int32_t m_rdeDuringRun = 0;
    std::int32_t m_rdeBetweenRuns = 0;
    std::int32_t m_purgeBetweenRuns = 0;
    std::int32_t m_stirBetweenRuns = 0;
    std::int32_t m_stirLineLevel = 0;
    std::int32_t m_smdeDrops = 1;
    // Run status.
    std::int32_t m_checkConnection = 1;
    std::int32_t m_externalTrigger = 0;
    std::int32_t m_abortMode = 0;
    std::int32_t m_abortQuietMode = 0;
    std::int32_t m_quietCurrentDisplay = 0;  // 0 none, 1 numerical, 2 graphical
    std::int32_t m_irCompOn = 0;
    // Experiment switches.
    std::int32_t m_completeCycles = 0;
    std::int32_t m_finalEOn = 0;
    std::int32_t m_initEMode = 0;
    std::int32_t m_autoSens = 0;
    std::int32_t m_setupWordA = 0;
    std::int32_t m_setupWordB = 0;
    std::int32_t m_setupWordC = 0;
    std::int32_t m_e2On = 0;
    std::int32_t m_i2On = 0;
    std::int32_t m_e2Scan = 0;
    std::int32_t m_e2OffsetScan = 0;
    std::int32_t m_secmLongMove = 0;
    std::int32_t m_secmMode = 0;
    std::int32_t m_currentSwitchMode = 0;
    std::int32_t m_sensIndex = 0;
    std::int32_t m_sens2Index = 0;
    std::int32_t m_registerIndex = 0;  // first word of command 6 (the document's filterAuto)
    std::int32_t m_registerValue = 0;  // second word; filter selection of converter 1, 0 automatic
    std::int32_t m_filter2Setting = 0;
    std::array<std::int32_t, 2> m_filterSpare{};
    // System Setup.
    std::int32_t m_lineFrequency = 60;
    // Potentials and timing.
    float m_initE = 0.0f;
    float m_differentialE = 0.0f;
    float m_finalE = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    float m_scanRate = 0.1f;
    float m_incrE = 0.004f;
    float m_initPolarity = 0.0f;
    float m_segments = 2.0f;
    float m_sweepSegments = 2.0f;
    float m_sampleIntervalUsed = 0.001f;
    float m_sampleInterval = 0.001f;
    float m_sensitivity = 1e-6f;
    float m_sensitivity2 = 1e-6f;
    float m_quietTime = 2.0f;
    float m_pulseWidth = 0.25f;
    float m_pulseWidth2 = 0.25f;
    float m_sampleWidth = 0.0167f;
    float m_runTime = 400.0f;
    float m_pulsePeriod = 0.2f;
    float m_amplitude = 0.025f;
    float m_frequency = 100.0f;
    float m_phase = 0.0f;
    float m_endCurrentRatio = 0.0f;
    float m_preelectrolysisE = 0.0f;
    float m_holdTime = 0.0f;
    float m_lowFreq = 1.0f;
    float m_highFreq = 100000.0f;
    float m_impParamA = 10.0f;
    float m_measTime = 1.0f;
    std::array<float, 5> m_cycleCounts{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float m_depositionE = 0.0f;
    float m_quietE = 0.0f;
    float m_depositionTime = 15.0f;
    float m_rdeRate = 0.0f;
    float m_current1 = 0.0f;
    float m_current2 = 0.0f;
    std::array<float, 3> m_precondE{};
    std::array<float, 3> m_precondT{};
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    float m_incrDist = 0.0f;
    float m_incrTime = 0.0f;
    float m_xDistance = 0.0f;
    float m_yDistance = 0.0f;
    float m_maxIncr = 0.0f;
    float m_secmParam = 0.0f;

    // --- Run state ------------------------------------------------------------------------------------
    std::int32_t m_pointCount = 0;
    std::int32_t m_dataLength = 0;
    std::int32_t m_instrumentBufferPoints = kInstrumentBufferPoints;
    std::int32_t m_segmentCount = 0;
    std::int32_t m_resultsValid = 0;
    std::int32_t m_dualChannelData = 0;
    std::int32_t m_purgeOn = 0;
    std::int32_t m_stirOn = 0;
    std::int32_t m_canvasWidth = 640;
    std::int32_t m_canvasHeight = 480;
    std::int32_t m_stopDelayMs = 100;
    std::int32_t m_xAxisIsTime = 0;
    float m_measuredOcp = 0.0f;
    float m_runResultFloat = 0.0f;
    std::string m_statusText;
    // Set when the link died during the run; reported once when the run ends.
    std::int32_t m_linkLost = 0;

    RunWordBlock m_word;
    // The data buffers (slots [102]..[107] of the word block stay reserved for them): X (time or
    // potential), Y (current; a second channel follows the first), the third signal.
    std::vector<float> m_xData;
    std::vector<float> m_yData;
    std::vector<float> m_auxData;

private:
    void ConstructWordBlock();
    void AllocateBuffers();
    // Link helpers (RunEngineLink.cpp).
    bool HandshakeWithRetries();
    bool Resynchronise();
    bool AwaitLinkByte(std::uint8_t wanted, std::uint32_t windowMs);
    void StopInstrumentFromReader();
    // Waits for the first byte of a reading with countdown, pumping and Stop; none after a stop or
    // when the instrument stayed silent too long (then the link is marked lost).
    bool AwaitFirstByte(plat::DrawContext& dc, std::int32_t& firstByte);
    float ReadWaitReading(plat::DrawContext& dc, int byteCount);
    void MarkLinkLost();
    void DrawStatus(plat::DrawContext& dc, std::int32_t x, std::int32_t y, const std::string& text);
    // Conversion helpers (RunEngineConvert.cpp).
    std::int32_t BipolarCode(float volts, std::size_t dac);
    std::uint32_t IncrementCode(float step);
    // Run-control helpers (RunEngineErrors.cpp).
    void StopInstrumentTwice();
    // 4-byte sum of 20000 converter samples after command `code`, in volts; none when the link died.
    bool ReadSumVolts(std::uint32_t code, float& volts, std::size_t input);
    // Stage helpers (RunEngineStages.cpp).
    void ShowIrLine(plat::DrawContext& dc);
    void ApplyE1Switched(float volts);
    void SetPurge(std::int32_t on);
    void SetStir(std::int32_t on);
    void SetRotator(std::int32_t on);
    std::int32_t WaitForTriggerBeforeQuiet(plat::DrawContext& dc);
    // The live plot as the graphical quiet-time display found it.
    struct QuietPlotState {
        std::int32_t xReversed = 0;
        std::int32_t yReversed = 0;
        float xMin = 0.0f;
        float xMax = 0.0f;
        float yMin = 0.0f;
        float yMax = 0.0f;
        std::int32_t symbol = 0;
        std::int32_t symbolSize = 1;
    };
    // The quiet-time current series: its axis half-range and the points kept so far.
    struct QuietSeries {
        float limit = 0.0f;
        std::size_t points = 0;
    };
    void SetQuietAxisTexts();
    QuietPlotState BeginQuietPlot(plat::DrawContext& dc, float limit);
    void EndQuietPlot(plat::DrawContext& dc, const QuietPlotState& kept);
    void PlotQuietPoint(plat::DrawContext& dc, float elapsed, float current, QuietSeries& series);
    void ReplotQuietPoints(plat::DrawContext& dc, std::size_t points);
    // Display helpers (RunEngineDisplay.cpp).
    void SelectStackedPane(plat::DrawContext& dc, std::int32_t column, std::int32_t pane);
    void SelectChannelPane(plat::DrawContext& dc, std::int32_t channel);
    void RescaleAxis(plat::DrawContext& dc, float current, std::int32_t channel);
    void SaveRanges(std::size_t firstSlot);
    void LoadRanges(std::size_t firstSlot);
    void DrawAxes(plat::DrawContext& dc);
    void PlotFolded(plat::DrawContext& dc, float x, float y);
    float ChannelValue(std::int32_t k, std::int32_t channel) const;
    void RedrawTimeBase(plat::DrawContext& dc);
    void RedrawChannelPanes(plat::DrawContext& dc, std::int32_t kind2);
    // Sequence helpers (RunEngineSequence.cpp).
    void PrepareDrawing(plat::DrawContext& dc);
    void SetSpeedLimits();
    void CutVeryFastSweepWindow();
    bool QueryInstrumentInfo();
    void ApplyTiming();
    void ChooseRanges();
    void SetUpLivePlot(plat::DrawContext& dc);
    void SetPlotRanges();
    void SendFilterSetup();
    void SetUpSecondChannel();
    void CentreSweepOnOcp();
    bool CheckCellConnection();
    void WaitForFilterSettling();
    std::int32_t Dispatch(plat::DrawContext& dc, const AcquisitionEntry& entry);
    void EndRun(plat::DrawContext& dc);
    void RunPulseOnlyModel(plat::DrawContext& dc, const AcquisitionEntry& entry);
    // The set-up commands, the loop and the end actions; false when the user cancelled at the
    // connection warning.
    bool SetUpAndAcquire(plat::DrawContext& dc, const AcquisitionEntry& entry);
    void StartJournal();

    std::array<std::uint32_t, RunJournal::kHeaderWords> m_journalHeader{};
};
