#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Process-wide state of the document core. Plain variables touched by the one user-interface thread
// only: commands set the run-control requests, long loops poll them while pumping messages.

// Run-control requests and run state.
extern std::int32_t g_stopRequest;
extern std::int32_t g_pauseRequest;
extern std::int32_t g_reverseRequest;
extern std::int32_t g_zeroCurrentRequest;
extern std::int32_t g_zeroTimeRequest;
extern std::int32_t g_runNowRequest;
extern std::int32_t g_scanInProgress;
// The runs and simulations going (CRunningMark): the frames refuse to close and Pause / Stop act
// while it is not 0. Not who holds the instrument (app/InstrumentHold.h).
extern std::int32_t g_running;
// The digest (CIzDoc::PresentDataDigest) of the points read from the run journal, while no run
// since may have written it anew.
extern std::optional<std::uint64_t> g_journalDataDigest;
extern std::int32_t g_fitRunning;
extern std::int32_t g_commandsLocked;  // the circuit editor holds the view
extern std::int32_t g_circuitEditorShown;
extern std::int32_t g_cvFitActive;
// CV fitting: the dialog values remembered between fits and the client size of the last viewport.
extern float g_cvFitTargetError;
extern std::int32_t g_cvFitSkip;
extern float g_cvFitLow;
extern float g_cvFitHigh;
extern std::int32_t g_cvFitClientWidth;
extern std::int32_t g_cvFitClientHeight;

// Link state shared by every link object (the port handle itself belongs to the link layer).
extern std::int32_t g_linkOk;
extern std::int32_t g_comPort;  // 1..12
extern std::int32_t g_comFast;  // 0: 19200 baud, 1: 115200 baud

// Instrument and data capacity.
extern std::int32_t g_lineFrequency;  // 60 or 50 Hz
extern std::int32_t g_lengthSetting;  // Data Length 0..6
extern std::int32_t g_maxPoints;      // capacity of every data array in points
extern std::int32_t g_loopsPerMs;     // busy-wait loops per millisecond
extern std::int32_t g_programVersion;
extern std::int32_t g_modelExt;       // edition index of the instrument model
extern std::int32_t g_profileModel;   // instrument model number as kept in the profile
extern std::int32_t g_instrumentCode;
extern std::int32_t g_fileSignature;
extern std::int32_t g_settingsVersion;
extern std::int32_t g_plotWidth;
extern std::int32_t g_plotHeight;
extern std::int32_t g_frameTechnique;

// System Setup switches.
extern std::int32_t g_orientalWindows;
extern std::int32_t g_cathodicPositive;
extern std::int32_t g_potentialAxisLeft;
extern std::int32_t g_currentAxisUp;
extern std::int32_t g_overrideWarning;
extern std::int32_t g_autoSaveAfterRun;
extern std::int32_t g_saveRetrieveData;
extern std::int32_t g_saveTextAsWell;
extern std::int32_t g_checkComIdle;

// Texts kept in the settings file (UTF-8 in memory).
extern std::string g_fileFolder;
extern std::string g_refElectrode;
extern std::string g_macroText;
extern std::string g_firmwarePath;


// One-shot work of the first document of the process.
extern std::int32_t g_linkSetUpDone;
extern std::int32_t g_loopsCalibrated;
// Documents alive; the data capacity g_maxPoints changes only while there is none, so that no
// routine bounded by it can run past the arrays of an older document.
extern std::int32_t g_documentCount;

// Start-up values of the data capacity.
inline constexpr std::int32_t kInitialMaxPoints = 256000;
inline constexpr std::int32_t kBaseMaxPoints = 262144;  // Data Length 0
inline constexpr std::int32_t kMaxLengthSetting = 6;
inline constexpr std::int32_t kProgramVersion = 1608;
// A model of series Zo; the link layer's model catalogue maps numbers to series.
inline constexpr std::int32_t kDefaultModelNumber = 100;
inline constexpr std::int32_t kSettingsSignature = 62080;
inline constexpr std::int32_t kSettingsVersion = 39;

// The capacity for a Data Length, or 0 when the setting is outside 0..6.
std::int32_t MaxPointsForLength(std::int32_t lengthSetting);

// Puts the whole document core back to its start-up state: these variables, the settings
// globals, the subsystem hooks, the program files and the debug trace.
void ResetDocGlobals();
