/*
 * Defines the document core's process-wide variables and puts them back to the same values on
 * request. Each start value stands twice, in the definition and in ResetDocGlobals, so a changed
 * default or a new variable has to be entered in both places. The reset also reaches state owned
 * elsewhere: the program files, the settings globals, the hooks and the debug trace.
 */
#include "app/DocGlobals.h"

#include "app/DebugTrace.h"
#include "app/DocHooks.h"
#include "app/ProgramFiles.h"
#include "app/SettingsGlobals.h"

std::int32_t g_stopRequest = 0;
std::int32_t g_pauseRequest = 0;
std::int32_t g_reverseRequest = 0;
std::int32_t g_zeroCurrentRequest = 0;
std::int32_t g_zeroTimeRequest = 0;
std::int32_t g_runNowRequest = 0;
std::int32_t g_scanInProgress = 0;
std::int32_t g_running = 0;
// Empty means that no digest is known; being optional, it leaves all 64-bit values, 0 included,
// usable as real digests.
std::optional<std::uint64_t> g_journalDataDigest;
std::int32_t g_fitRunning = 0;
std::int32_t g_commandsLocked = 0;
std::int32_t g_circuitEditorShown = 0;
std::int32_t g_cvFitActive = 0;
float g_cvFitTargetError = 1e-7f;
std::int32_t g_cvFitSkip = 0;
float g_cvFitLow = 0.0f;
float g_cvFitHigh = 0.0f;
std::int32_t g_cvFitClientWidth = 640;
std::int32_t g_cvFitClientHeight = 480;

std::int32_t g_linkOk = 0;
std::int32_t g_comPort = 1;
std::int32_t g_comFast = 0;

std::int32_t g_lineFrequency = 60;
std::int32_t g_lengthSetting = 0;
// Starts at 256000, slightly below the 262144 that MaxPointsForLength gives for the Data Length 0
// set above, so the two agree only once the capacity has been derived from the setting.
std::int32_t g_maxPoints = kInitialMaxPoints;
std::int32_t g_loopsPerMs = 1000;
std::int32_t g_programVersion = kProgramVersion;
std::int32_t g_modelExt = 4;
std::int32_t g_profileModel = kDefaultModelNumber;
std::int32_t g_instrumentCode = 0;
std::int32_t g_fileSignature = kSettingsSignature;
std::int32_t g_settingsVersion = kSettingsVersion;
std::int32_t g_plotWidth = 640;
std::int32_t g_plotHeight = 480;
std::int32_t g_frameTechnique = 0;

std::int32_t g_orientalWindows = 0;
std::int32_t g_cathodicPositive = 1;
std::int32_t g_potentialAxisLeft = 1;
std::int32_t g_currentAxisUp = 1;
std::int32_t g_overrideWarning = 0;
std::int32_t g_autoSaveAfterRun = 0;
std::int32_t g_saveRetrieveData = 0;
std::int32_t g_saveTextAsWell = 0;
std::int32_t g_checkComIdle = 0;

std::string g_fileFolder;
std::string g_refElectrode;
std::string g_macroText;
std::string g_firmwarePath;


std::int32_t g_linkSetUpDone = 0;
std::int32_t g_loopsCalibrated = 0;
std::int32_t g_documentCount = 0;

// Each step of the setting doubles the capacity: 0 gives 262144, 1 gives 524288 and 6 gives 262144
// << 6 = 16777216, well within 32 bits. The range check comes first because shifting by a negative
// count is undefined; a caller has to test for the 0 before using the result as a capacity.
std::int32_t MaxPointsForLength(std::int32_t lengthSetting)
{
    if (lengthSetting < 0 || lengthSetting > kMaxLengthSetting) {
        return 0;
    }
    return kBaseMaxPoints << lengthSetting;
}

void ResetDocGlobals()
{
    g_stopRequest = 0;
    g_pauseRequest = 0;
    g_reverseRequest = 0;
    g_zeroCurrentRequest = 0;
    g_zeroTimeRequest = 0;
    g_runNowRequest = 0;
    g_scanInProgress = 0;
    g_running = 0;
    g_journalDataDigest.reset();
    g_fitRunning = 0;
    g_commandsLocked = 0;
    g_circuitEditorShown = 0;
    g_cvFitActive = 0;
    g_cvFitTargetError = 1e-7f;
    g_cvFitSkip = 0;
    g_cvFitLow = 0.0f;
    g_cvFitHigh = 0.0f;
    g_cvFitClientWidth = 640;
    g_cvFitClientHeight = 480;

    g_linkOk = 0;
    g_comPort = 1;
    g_comFast = 0;

    g_lineFrequency = 60;
    g_lengthSetting = 0;
    // The capacity changes here without a look at g_documentCount, so no document may be alive
    // when the reset is called.
    g_maxPoints = kInitialMaxPoints;
    g_loopsPerMs = 1000;
    g_programVersion = kProgramVersion;
    g_modelExt = 4;
    g_profileModel = kDefaultModelNumber;
    g_instrumentCode = 0;
    g_fileSignature = kSettingsSignature;
    g_settingsVersion = kSettingsVersion;
    g_plotWidth = 640;
    g_plotHeight = 480;
    g_frameTechnique = 0;

    g_orientalWindows = 0;
    g_cathodicPositive = 1;
    g_potentialAxisLeft = 1;
    g_currentAxisUp = 1;
    g_overrideWarning = 0;
    g_autoSaveAfterRun = 0;
    g_saveRetrieveData = 0;
    g_saveTextAsWell = 0;
    g_checkComIdle = 0;

    g_fileFolder.clear();
    g_refElectrode.clear();
    g_macroText.clear();
    g_firmwarePath.clear();

    // With these marks cleared, the next document counts as the first of the process again.
    g_linkSetUpDone = 0;
    g_loopsCalibrated = 0;
    g_documentCount = 0;

    g_programFiles = ProgramFiles{};
    ResetSettingsGlobals();
    // This empties the hook table too, so subsystems have to install their entries after a reset,
    // not before it.
    ResetDocHooks();
    ResetDebugTrace();
}
