#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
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
// RunEngineDisplay.cpp (live panes and rescaling), RunEngineSequence.cpp (the run),
// RunEngineAcquire.cpp (the frame every acquisition loop shares: set-up, point reading, point
// pipeline), RunEngineSweep.cpp (cyclic and linear sweep voltammetry).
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
    // Blocking reading of 1 to 5 bytes, as the block readouts take them; a silent instrument marks
    // the link lost.
    float ReadPortWidth(std::int32_t bytes);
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
    // Received input was lost during this run (the input queue overflowed, or the driver lost
    // bytes): the readings ended where it was lost, every point before it read.
    bool InputLost() const { return m_inputLost != 0; }
    // The link died or the readings reached lost input: no later reading can be trusted.
    bool StreamBroken() const { return m_linkLost != 0 || m_inputLost != 0; }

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
    // A scan the program ends by its own count: the port stops the instrument (the first escape
    // byte) as soon as `points` more points of `bytesPerPoint` bytes than those read have come, so
    // the stop is on time however long the program is held. A negative count arms nothing.
    void ArmRunEndStop(std::int64_t points, std::size_t bytesPerPoint);
    // Drops the armed stop; true when it went out in this scan.
    bool RunEndStopSent();
    // The stop of this scan went out: the port's armed stop, or the first escape byte of the stop
    // sequence. Drops the armed stop when it has not gone out.
    bool StopWentOut();
    // Writes a control byte that must come before the stop; false, with nothing written, once the
    // stop went out (nothing goes between its two escape bytes or after them) or when the line
    // did not take it.
    bool WriteAheadOfTheStop(std::uint8_t byte);
    // Stop Run: the stop goes out (what of it had not), and the points that reached the port
    // before it went out are still read. True while the loop reads on; false once none is left
    // (or the loop read nothing since it was last asked), when the next command resynchronises.
    bool StopRunReadsOn();
    // Bytes read from the port since it was opened, as one consistent count.
    std::uint64_t InputBytesRead() const;
    // Forgets the stop of the last scan: a command begins a new exchange.
    void ForgetTheStop();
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

    // --- Staircase, square-wave and A.C. voltammetry (RunEngineStaircase.cpp) ---------------------
    std::int32_t AcquireScv(plat::DrawContext& dc);
    std::int32_t AcquireScvDual(plat::DrawContext& dc);
    std::int32_t AcquireSwv(plat::DrawContext& dc);
    std::int32_t AcquireSwvDual(plat::DrawContext& dc);
    std::int32_t AcquireAcv(plat::DrawContext& dc);
    static bool IsSmallSignal(float a, float b);

    // --- IPAD, sweep-step functions and multi-step (RunEngineStepFunctions.cpp) -------------------
    std::int32_t AcquireIpad(plat::DrawContext& dc);
    std::int32_t AcquireSweepStep(plat::DrawContext& dc);
    std::int32_t AcquireMultiStep(plat::DrawContext& dc);
    void SetSweepClass(float scanRate);
    void SetStepClass();

    // --- Amperometric i-t (RunEngineAmperometric.cpp) ---------------------------------------------
    std::int32_t AcquireIt(plat::DrawContext& dc);
    std::int32_t AcquireItDual(plat::DrawContext& dc);
    // The i-t sample interval after its rounding rules, s.
    static float ItSampleInterval(float entered, bool twoChannels);

    // --- Pulse amperometries (RunEnginePad.cpp) ----------------------------------------------------
    std::int32_t AcquireDpa(plat::DrawContext& dc);
    std::int32_t AcquireDdpa(plat::DrawContext& dc);
    std::int32_t AcquireTpa(plat::DrawContext& dc);

    // --- Chronoamperometry and chronocoulometry (RunEngineChrono.cpp) ----------------------------
    std::int32_t AcquireCaCc(plat::DrawContext& dc);
    std::int32_t AcquireCaDual(plat::DrawContext& dc);
    // x raised to the next value k x 10^n, k a whole number from 1 to 10.
    static float NiceCeiling(float x);
    // An interval below 0.01 s rounded up to a multiple of `fineUnit` (below 1 ms) or of 0.1 ms.
    static float RoundSampleInterval(float si, float fineUnit);
    // Sample interval, step length and point counts ([175], [176]) of the steps, then their mode.
    void PlanChrono(bool twoChannels);
    // Acquisition mode [178] (plus modeOffset), samples per reading [172], [173], [319] and the
    // fast-sampling words [182], [183] of a sampling interval, s.
    void SetTimeBaseMode(float interval, std::int32_t modeOffset);

    // --- Open circuit potential - time (RunEngineOcpt.cpp) -----------------------------------------
    std::int32_t AcquireOcpt(plat::DrawContext& dc);
    // Interval (doubled to fit the instrument buffer), reading count [175] and mode.
    void PlanOcpt();

    // --- Pulse voltammetries (RunEnginePulse.cpp) ---------------------------------------------------
    std::int32_t AcquireDpvNpv(plat::DrawContext& dc);
    std::int32_t AcquireDpvNpvDual(plat::DrawContext& dc);
    std::int32_t AcquireDnpv(plat::DrawContext& dc);
    std::int32_t AcquireDnpvDual(plat::DrawContext& dc);
    std::int32_t AcquirePulseOnlyModel(plat::DrawContext& dc);
    // Point count [175] bounded by the buffers, signed step, reading width [178] and samples.
    void PlanPulse(bool twoChannels);
    // Pulse and return codes, first potential, pulse form and timers ([118], [126]..[128], [132],
    // [133], [179], the interval timers).
    void SetDpvNpvCodes();
    void SetDnpvCodes();
    // How a pulse loop forms a point's current from the instrument's sums.
    enum class PulseForm { Dpv, Npv, Dnpv, PulseOnly };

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

    // --- Acquisition frame (RunEngineAcquire.cpp) ----------------------------------------------------
    // The status text of a stored point: potential or time x, the currents of channel 1 and 2.
    using PointStatus = std::string (CRunEngine::*)(float x, float current1, float current2) const;
    // Frame steps 2 to 10 for a one-channel loop whose timing, mode and point words are set (step
    // 1): mode word, live axes from xMin to xMax, drops, cell stages, parameter block `code`,
    // trigger and scan start. False when the run ended before the scan.
    bool BeginAcquisition(plat::DrawContext& dc, std::uint32_t code, float xMin, float xMax);
    // The same with the two channel panes of the second working electrode.
    bool BeginDualAcquisition(plat::DrawContext& dc, std::uint32_t code, float xMin, float xMax);
    // The frame's steps one by one, for loops that differ from it.
    void SetUpLiveAxes(plat::DrawContext& dc, float xMin, float xMax);
    void SetUpDualLiveAxes(plat::DrawContext& dc, float xMin, float xMax);
    bool PrepareCellForScan(plat::DrawContext& dc);
    void SendParameterBlock(plat::DrawContext& dc, std::uint32_t code);
    void BeginScan(plat::DrawContext& dc);
    // The instrument runs the scan by itself and sends the points afterwards (acquisition modes
    // 0, 1 and 2 without the fast-link polling word; 20 to 22 with two channels).
    bool IsFastMode() const;
    // One point's converter volts by the acquisition mode [178]; false when the loop must end
    // (stop, lost link). channel2 carries the inverted gain of the second converter.
    bool ReadPointVolts(plat::DrawContext& dc, float& channel1, float& channel2);
    // The bytes of one point on the line in the acquisition mode [178]: every reading of the point
    // with its gain byte, for each channel.
    std::size_t BytesPerPoint() const;
    // The point pipeline: stores, journals, draws and counts point m_pointIndex; false when an
    // abort level ended the run. secondsPerPoint weighs the current into the charge [68].
    bool StorePoint(plat::DrawContext& dc, float x, float volts, float secondsPerPoint, PointStatus status);
    bool StoreDualPoint(plat::DrawContext& dc, float x, float volts1, float volts2, float secondsPerPoint,
                        PointStatus status);
    // Channel 2, kept in the upper half of Y while the loop runs, moved behind channel 1 with its X
    // values repeated.
    void MoveChannel2BehindChannel1();
    // What one iteration's service of Reverse Scan did.
    struct ReverseService {
        bool byteSent = false;    // a reverse byte went out: the instrument will turn once more
        std::int32_t turns = 0;   // the turns due in this iteration (the direction flips that often)
    };
    // Turns a pending Reverse Scan request into the reverse byte and a countdown of 3 iterations
    // plus one for each point that had reached the input when the byte went out (the instrument
    // made those before the byte came), beside the countdowns still running: every byte the
    // instrument took is one turn. Counts every countdown down and tells the turns due now.
    ReverseService ServeReverseRequest();
    // The points in `unreadBytes` received and not yet read, a point partly received counted whole.
    std::int32_t PointsIn(std::size_t unreadBytes) const;
    // How many points later than the program's count the instrument may turn, when the port's line
    // buffer is backed up at the reverse and by the clock the instrument has made more points
    // since the scan began than the `counted` that reached the program, by more than the slack
    // allows (the line is backed up beyond what the program can count); else 0.
    std::int32_t ReverseMayBeLateBy(std::int32_t counted) const;
    // The warning for a Reverse Scan sent while the line was backed up, once the run has ended.
    void ShowLateReverse() const;

    // --- CV and LSV (RunEngineSweep.cpp) ------------------------------------------------------------
    std::int32_t AcquireCvLsv(plat::DrawContext& dc);
    std::int32_t AcquireCvLsvDual(plat::DrawContext& dc);
    // Sample interval, point counts and segments of the sweep (word [175] and the others); the
    // two-channel loop halves the point limit and doubles the scan rate in the tests.
    void SetSweepPointCounts(bool dual);
    // Step, timer and acquisition mode of the sweep.
    void SetSweepTiming(bool dual);
    std::string CvStatusText(float e, float current1, float current2) const;
    std::string LsvStatusText(float e, float current1, float current2) const;
    std::string DualSweepStatusText(float e, float current1, float current2) const;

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
    // By how many spans the fold moved the point plotted last: a line breaks where that changes.
    long m_foldSpans = 0;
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
    // Acquisition loop state: the index of the next point, the segments begun beyond the first,
    // and for each reverse byte whose turn is still ahead, the iterations left before it turns the
    // generator.
    std::int32_t m_pointIndex = 0;
    std::int32_t m_segmentCounter = 0;
    std::vector<std::int32_t> m_reverseCountdowns;
    // The points by which a Reverse Scan of the scan may have turned later than the stored
    // potentials show, the largest over its reverses (ReverseMayBeLateBy); 0 when each was on time
    // or there was none.
    std::int32_t m_reverseMayBeLateBy = 0;
    // Set when the link died during the run; reported once when the run ends.
    std::int32_t m_linkLost = 0;
    // Set when the readings reached input lost during the run; reported once when the run ends.
    std::int32_t m_inputLost = 0;
    // The port sent the armed stop of this scan (ArmRunEndStop).
    bool m_runEndStopSent = false;
    // The escape bytes of this scan's stop that went out (0, 1 or 2), the port's armed one counted.
    std::int32_t m_stopEscapesSent = 0;
    // The port's count of received bytes when the stop went out, and of bytes read when Stop Run
    // last asked whether to read on (none before it asked).
    std::uint64_t m_inputAtStop = 0;
    std::optional<std::uint64_t> m_readAtStopCheck;
    // The silence watch of the readings (RunEngineSilence.cpp): the scan start (slot [351]) the
    // watch belongs to, and whether a reading of that scan was read; the longest gap between
    // arrivals of the scan learnt before its last pause, and the port's received count at the
    // Resume until the gaps are timed afresh after it.
    std::int32_t m_watchedScanStart = 0;
    bool m_scanReadingSeen = false;
    std::optional<std::uint64_t> m_gapBeforePause;
    std::optional<std::uint64_t> m_receivedAtResume;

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
    // Silence watch (RunEngineSilence.cpp). How long the instrument may stay silent before the
    // next reading: until one reading interval of this scan is known, the whole expected run and
    // a grace; then a few times the longest gap between arrivals at the port since the scan's
    // first reading, never less than a floor of seconds (a run of about 20 s or less keeps its
    // whole-run limit).
    std::uint32_t SilenceLimitMs() const;
    // That longest gap, ms; none before one came after the scan's first reading.
    std::optional<std::uint64_t> LongestReadingGapMs() const;
    // A reading's first byte was read: the first of a scan starts the port's count of gaps, and
    // so does the first after a Resume once a byte came after it.
    void NoteReadingRead();
    // A pause of `pausedMs` ends: it is no gap between readings, however long.
    void LeaveThePauseOutOfTheGaps(std::uint32_t pausedMs);
    // True (and the run marked as having lost input) when the readings reached input that was
    // lost: the points before the loss have all been read.
    bool CheckInputLost();
    // A reading broke off: at lost input the instrument is stopped, otherwise the link is gone.
    void EndBrokenReading();
    // The message for a run that the link or lost input ended, with the points it kept.
    void ShowRunCut();
    // "Link failed.", unless the port could not be opened: its own box said why.
    void ShowLinkFailed();
    void DrawStatus(plat::DrawContext& dc, std::int32_t x, std::int32_t y, const std::string& text);
    // Conversion helpers (RunEngineConvert.cpp).
    std::int32_t BipolarCode(float volts, std::size_t dac);
    std::uint32_t IncrementCode(float step);
    // Run-control helpers (RunEngineErrors.cpp).
    // ESC, the stop delay, ESC, 100 ms: the normal end of a scan that the instrument does not end
    // itself. The instrument is idle afterwards, so the next command handshakes as usual.
    void StopInstrumentAtRunEnd();
    // The same for a stop or an abort, after which the next command resynchronises first.
    void StopInstrumentTwice();
    // The first escape byte of a stop, unless the port sent it at the run's end already.
    void SendFirstStopByte();
    // 4-byte sum of 20000 converter samples after command `code`, in volts; none when the link died.
    bool ReadSumVolts(std::uint32_t code, float& volts, std::size_t input);
    // Pieces shared by the table-driven loops (RunEngineLoopKit.cpp).
    enum class PreRunKind { StagesWithDeposit, ConditioningApart, StagesWithoutDeposit };
    void DispenseDrops();
    // The first index from 0 on at which `holds` holds (false below some index, true from it on),
    // sought from `estimate`: where a loop timed by its reading index ends. -1 when the estimate
    // is not a finite number.
    static std::int64_t FirstIndexWhere(double estimate, const std::function<bool(std::int64_t)>& holds);
    // Drops, cell on, the timed stages, link check and rotator; false when the run ended there.
    bool PreRunSteps(plat::DrawContext& dc, PreRunKind kind);
    // A reading summing `samples` converter samples, in volts at the converter of channel 0 or 1.
    float ReadingVolts(float reading, float samples, std::size_t channel) const;
    // A sum of `samples` converter samples in volts, with this converter offset and calibration gain.
    float VoltsFromSum(float sum, float samples, float offset, float gain) const;
    float SignRule(float current) const;
    void ShowLoopOverflow(plat::DrawContext& dc, std::size_t flagSlot, std::int32_t x, std::int32_t line,
                      const std::string& text);
    // Stop-aware reading of 2 to 5 bytes.
    float ReadWaitWidth(plat::DrawContext& dc, std::int32_t bytes);
    bool StoreChargePoint(plat::DrawContext& dc, std::size_t at, float y, float period, bool showStatus);
    // The run was stopped inside a reader, or the link died.
    bool ReadingCut() const;
    void JournalFloats(std::initializer_list<float> values);
    // Y[first + i] for i below n moved to Y[to + i]; to is never after first.
    void MoveSeries(std::size_t first, std::int32_t n, std::size_t to);
    // X[i] repeated `copies` times behind the n stored potentials or times.
    void RepeatX(std::int32_t n, std::int32_t copies);
    // The last stored potential brought back to Final E when it overshot it.
    void ClampLastPotential();
    void DrawStatusLine(plat::DrawContext& dc, const std::string& text);
    // Data length bounded by the buffers.
    std::int32_t BufferPoints() const;
    void StartScanTick();
    void SetUpPotentialChannelPanes(plat::DrawContext& dc);
    // Staircase helpers (RunEngineStaircase.cpp).
    struct AcMeasurement {
        std::array<float, 4> sums{};
        float lo = 0.0f;  // extremes of the cycle, V
        float hi = 0.0f;
        bool overRange = false;
    };
    void SetStaircaseTiming(bool dual);
    std::int32_t AcquireStaircase(plat::DrawContext& dc, bool dual);
    void SetSquareWaveTiming(bool dual);
    std::int32_t AcquireSquareWave(plat::DrawContext& dc, bool dual);
    void SetAcTiming();
    // The excitation table, sent only when the instrument holds another; false when the link died.
    bool SendExcitationTable(plat::DrawContext& dc);
    bool MeasureAcPoint(plat::DrawContext& dc, AcMeasurement& measurement);
    void AcPointLoop(plat::DrawContext& dc);
    // Step-table helpers (RunEngineStepFunctions.cpp).
    enum class SegmentEnd { Complete, Stopped, Aborted };
    // X window doubled: axes redrawn and the stored points plotted again.
    void RedrawTimeWindow(plat::DrawContext& dc);
    void MultiStepPoints(plat::DrawContext& dc);
    // Segment flags, point counts, classes and codes of the sweep-step block.
    void PlanSweepStep();
    void SetSegmentRanges(std::int32_t s);
    void SetSegmentAxes(plat::DrawContext& dc, std::int32_t s);
    void ShowBufferedSegment(plat::DrawContext& dc, std::int32_t s);
    SegmentEnd RunSweepSegment(plat::DrawContext& dc, std::int32_t s, std::int32_t offset);
    SegmentEnd RunStepSegment(plat::DrawContext& dc, std::int32_t s, std::int32_t offset);
    void StoreSegmentPoint(plat::DrawContext& dc, std::int32_t offset, std::int32_t p, float volts);
    SegmentEnd FinishSegmentPoint(plat::DrawContext& dc, std::int32_t offset, std::int32_t p);
    void TransferBufferedSegment(plat::DrawContext& dc, std::int32_t s, std::int32_t offset);
    // Time-base display and i-t helpers (RunEngineAmperometric.cpp). twoColumns: a second series
    // is shown beside the first (left and right panes, or the two channel panes).
    // The value shown for stored point k in column 0 or 1.
    using TimeBaseSeries = std::function<float(std::int32_t k, std::int32_t column)>;
    std::int32_t PaneCount() const;
    // Y ranges of three stacked panes from 10 S down to S / 10, starting at pane index firstPane.
    void SetPaneRanges(std::size_t firstPane, float sensitivity);
    void SelectTimeBasePane(plat::DrawContext& dc, std::int32_t column, std::int32_t pane, bool twoColumns);
    void DrawTimeBasePanes(plat::DrawContext& dc, bool twoColumns, bool clear);
    void PlotTimeBaseValues(plat::DrawContext& dc, float t, float y1, float y2, bool twoColumns, bool rescale);
    void DoubleTimeWindow(plat::DrawContext& dc, bool twoColumns, const TimeBaseSeries& shown);
    // Pairs of stored points merged in each series starting at `bases`; the new last index.
    std::int32_t CompactSeries(std::initializer_list<std::size_t> bases, std::int32_t length);
    void SetItTiming(bool dual);
    // The instrument times the run itself and the loop counts its readings.
    bool ItUnpolled() const;
    void SetItWindow(bool dual);
    void SetUpItAxes(plat::DrawContext& dc, bool dual);
    std::int32_t AcquireTimeBase(plat::DrawContext& dc, bool dual);
    void ItReadings(plat::DrawContext& dc, bool dual);
    // Time-base helpers (RunEngineChrono.cpp, RunEngineOcpt.cpp).
    float ReadSumOfMode(plat::DrawContext& dc);
    // The bytes of a reading that ReadSumOfMode takes.
    std::size_t ReadingBytesOfMode() const;
    void SetUpChannelPanes(plat::DrawContext& dc, float xMin, float xMax);
    void PlotChannels(plat::DrawContext& dc, std::int32_t index, float current1, float current2);
    bool ChronoPreRun(plat::DrawContext& dc);
    bool OcptPolled() const;
    void WidenPotentialAxis(plat::DrawContext& dc, float e);
    void WidenTimeWindow(plat::DrawContext& dc, float t);
    void CompactOcptBuffer(std::int32_t capacity);
    void ReadOcptStream(plat::DrawContext& dc, float dt);
    // Pulse helpers (RunEnginePulse.cpp).
    struct PulseOverflow {
        bool seen = false;
        const char* text = "Overflow!";
        std::int32_t x = 100;
        std::size_t line = RunSlot::kStatusLine2;
        std::size_t flag = RunSlot::kOverflowSeen;
    };
    struct PulsePoint {
        float current1 = 0.0f;
        float current2 = 0.0f;
        PulseOverflow overflow1;
        PulseOverflow overflow2;
    };
    // Step-timer words of pulse interval k ([190+k], [202+k], [214+k]).
    void SetIntervalTimer(std::size_t interval, float period);
    bool StartPulseScan(plat::DrawContext& dc, std::uint32_t command, bool twoChannels);
    float PulseSumVolts(float sum, std::size_t channel, bool withOffset) const;
    // The points of the scan; false when a stop, a lost link or an abort level ended it.
    bool ReadPulsePoints(plat::DrawContext& dc, PulseForm form, bool dual);
    PulsePoint CombinePulseSums(PulseForm form, bool dual, const std::array<float, 4>& sums) const;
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
    // Acquisition frame helpers (RunEngineAcquire.cpp).
    void RestoreWholeArea(plat::DrawContext& dc);
    float CurrentFromVolts(float volts, std::size_t sensitivitySlot) const;
    bool ReadSummedVolts(plat::DrawContext& dc, int bytes, bool dual, float& channel1, float& channel2);
    bool ReadGainRangedVolts(plat::DrawContext& dc, int bytes, float& channel1);
    // Plots a channel's point in its own pane, joined to that channel's previous point.
    void PlotChannelPoint(plat::DrawContext& dc, std::int32_t channel, float x, float y);
    // Sweep helpers (RunEngineSweep.cpp).
    bool CompleteCyclesApply() const;
    std::int32_t RunSweep(plat::DrawContext& dc, bool dual);
    // Pulse-amperometry helpers (RunEnginePad.cpp); `command` 69, 70 or 71 names the technique.
    float PadLevelTime(std::int32_t level) const;
    // Codes, flags, level timers and sample counts; the sample count of each reading.
    std::array<float, 4> SetPadTiming(std::uint32_t command);
    void SetTpaScan();
    std::int32_t AcquirePulseAmperometry(plat::DrawContext& dc, std::uint32_t command);
    void PadCycles(plat::DrawContext& dc, std::uint32_t command, const std::array<float, 4>& samples);
    // Sequence helpers (RunEngineSequence.cpp).
    void PrepareDrawing(plat::DrawContext& dc);
    void SetSpeedLimits();
    void CutVeryFastSweepWindow();
    bool QueryInstrumentInfo();
    void ApplyTiming();
    void ChooseRanges();
    void SetUpLivePlot(plat::DrawContext& dc);
    bool LiveLineStyle() const;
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
