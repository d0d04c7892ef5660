#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

// The record of one experiment set-up and of what is known about the data it produced.
// Every field is 32 bits and the order is fixed: data files store the record field by field.
// Potentials in V, currents in A, times in s, frequencies in Hz, distances in um.
struct ExperimentParams {
    // Switches and history.
    std::int32_t polarographicMode = 0;
    std::int32_t fourElectrode = 0;
    std::int32_t srcExperiment = 0;
    std::int32_t srcInternalDummy = 0;
    std::int32_t srcSimulation = 0;
    std::int32_t srcFitted = 0;
    std::int32_t plotOptionA = 0;
    std::int32_t plotOptionB = 0;
    std::int32_t procSmoothed = 0;
    std::int32_t procDeriv1 = 0;
    std::int32_t procDeriv2 = 0;
    std::int32_t procDeriv3 = 0;
    std::int32_t procDeriv4 = 0;
    std::int32_t procDeriv5 = 0;
    std::int32_t procIntegrated = 0;
    std::int32_t procSemiIntegral = 0;
    std::int32_t procSemiDerivative = 0;
    std::int32_t procInterpolated = 0;
    std::int32_t procBaseline = 0;
    std::int32_t procPointsRemoved = 0;
    std::int32_t procPointsModified = 0;
    std::int32_t procBackgroundSub = 0;
    std::int32_t procAveraged = 0;
    std::int32_t procFourier = 0;
    std::int32_t procXMath = 0;
    std::int32_t procYMath = 0;
    std::int32_t strippingMode = 0;
    std::int32_t depositionEOn = 0;
    std::int32_t quietEOn = 0;
    std::int32_t rdeDuringRun = 0;  // header only
    std::int32_t precondOn = 0;
    std::int32_t precondOn2 = 0;
    std::int32_t impMeasureMode = 0;
    std::int32_t e2On = 0;
    std::int32_t i2On = 0;
    std::int32_t dualChannelData = 0;
    std::array<std::int32_t, 8> electrodeOn{};
    std::int32_t e2Scan = 0;
    std::array<std::int32_t, 6> electrodeScan{};
    std::int32_t e2OffsetScan = 0;
    std::int32_t channelsSwapped = 0;
    std::int32_t auxInputOn = 0;
    std::int32_t reservedInt0 = 0;
    std::int32_t qcmOn = 0;
    std::int32_t plotOptionC = 0;
    std::int32_t plotOptionD = 0;
    std::int32_t autoSens = 0;
    std::int32_t currentDensity = 0;
    std::int32_t resultsValid = 0;
    std::int32_t setupWordA = 0;
    std::int32_t setupWordB = 0;
    std::int32_t individualCells = 0;
    std::int32_t plotOptionE = 0;
    std::int32_t plotOptionF = 0;
    std::int32_t plotOptionG = 0;
    std::int32_t completeCycles = 0;
    std::int32_t finalEOn = 0;
    std::int32_t initEMode = 0;
    std::int32_t probeEOn = 0;
    std::int32_t displayWordA = 0;
    std::int32_t displayWordB = 0;
    std::array<std::int32_t, 13> reservedInts{};

    // Technique, codes and counts.
    std::int32_t technique = 0;
    std::int32_t runResultA = 0;  // model number of the instrument that produced the data
    std::int32_t runResultB = 0;  // edition index of that instrument
    std::int32_t sensIndex = 0;
    std::int32_t sens2Index = 0;
    std::int32_t reservedInt1 = 0;
    std::int32_t reservedInt2 = 0;
    std::array<std::int32_t, 4> electrodeGain{};
    std::int32_t ecnMode = 0;
    std::int32_t impMeasureMode2 = 0;
    std::array<std::int32_t, 3> circuitFitResult{};
    std::int32_t reservedInt3 = 0;
    std::int32_t filterAuto = 0;
    std::array<std::int32_t, 4> filterSetting{};
    std::int32_t reservedInt4 = 0;
    std::int32_t impBias = 0;
    std::int32_t pointCount = 0;
    std::int32_t extraPointCount = 0;
    std::int32_t dataSetsA = 0;
    std::int32_t dataSetsB = 0;
    std::int32_t segmentCount = 0;
    std::int32_t displayFrom = 0;
    std::int32_t displayTo = 0;
    std::int32_t runYear = 0;
    std::int32_t runMonth = 0;
    std::int32_t runDay = 0;
    std::int32_t runHour = 0;
    std::int32_t runMinute = 0;
    std::int32_t runSecond = 0;
    std::int32_t ftOptionA = 0;
    std::int32_t ftOptionB = 0;
    std::int32_t ftOptionC = 0;
    std::int32_t plotKind = 0;
    std::array<std::int32_t, 4> axisDivisions{};
    std::int32_t plotOptionH = 0;
    std::int32_t plotOptionI = 0;
    std::int32_t plotData2 = 0;
    std::int32_t endCurrentMode = 0;
    std::int32_t secmScanDir = 0;
    std::int32_t secmMotorMode = 0;
    std::int32_t segmentFrom = 0;
    std::int32_t segmentTo = 0;
    std::int32_t peakShape = 0;
    std::int32_t peakDataForm = 0;
    std::int32_t currentSwitchMode = 0;
    std::int32_t secmLongMove = 0;
    std::int32_t secmMode = 0;
    std::int32_t setupWordC = 0;
    std::array<std::int32_t, 4> listingWordsA{};
    std::array<std::int32_t, 11> impPeriods{};
    std::int32_t listingWordE = 0;
    std::int32_t electrodeSequence = 0;  // set-up only
    std::int32_t instrumentCode = 0;     // set-up only
    std::int32_t programVersion = 0;     // set-up only

    // Values.
    float initE = 0.0f;
    float e2Value = 0.0f;
    float differentialE = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
    float centerE = 0.0f;
    float scanRate = 0.0f;
    float incrE = 0.0f;
    float initPolarity = 0.0f;
    float segments = 0.0f;
    float sweepSegments = 0.0f;
    float sampleIntervalUsed = 0.0f;
    float reservedFloat = 0.0f;
    float sampleInterval = 0.0f;
    float sensitivity = 0.0f;
    float sensitivity2 = 0.0f;
    std::array<float, 6> reservedFloats1{};
    float quietTime = 0.0f;
    float pulseWidth = 0.0f;
    float pulseWidth2 = 0.0f;
    float amplitude = 0.0f;
    float sampleWidth = 0.0f;
    float runTime = 0.0f;
    float pulsePeriod = 0.0f;
    float frequency = 0.0f;
    float phase = 0.0f;
    float endCurrentRatio = 0.0f;
    float preelectrolysisE = 0.0f;
    float holdTime = 0.0f;
    float runResultFloat = 0.0f;
    float lowFreq = 0.0f;
    float highFreq = 0.0f;
    float impParamA = 0.0f;
    float measTime = 0.0f;
    std::array<float, 5> reservedFloats2{};
    std::array<float, 5> cycleCounts{};
    float reservedFloat3 = 0.0f;
    float depositionE = 0.0f;
    float quietE = 0.0f;
    float depositionTime = 0.0f;
    float runStatusFloatA = 0.0f;
    float runStatusValue = 0.0f;  // set-up only
    float runStatusFloatB = 0.0f;
    float rdeRate = 0.0f;
    float current1 = 0.0f;
    float current2 = 0.0f;
    float highEHoldTime = 0.0f;
    float lowEHoldTime = 0.0f;
    float reservedFloat4 = 0.0f;
    float plotScaleA = 0.0f;
    float plotScaleB = 0.0f;
    std::array<float, 3> precondE{};
    std::array<float, 3> precondT{};
    float peakWidth = 0.0f;
    float peakParamB = 0.0f;
    float peakParamC = 0.0f;
    float electrodeArea = 0.0f;
    float depositionCharge = 0.0f;
    float probeE = 0.0f;
    float probeEOnValue = 0.0f;
    float substrateE = 0.0f;
    float substrateEOnValue = 0.0f;
    float pulseE = 0.0f;
    float pulseE2 = 0.0f;
    float pulseT = 0.0f;
    float pulseT2 = 0.0f;
    float delayTime = 0.0f;
    float incrDist = 0.0f;
    float incrTime = 0.0f;
    float xDistance = 0.0f;
    float yDistance = 0.0f;
    float maxIncr = 0.0f;
    float secmParam = 0.0f;
    float reservedFloat5 = 0.0f;
    float withdrawDist = 0.0f;
    float endCurrentLevel = 0.0f;
    float currentLimit = 0.0f;
    float totalPoints = 0.0f;
    float reservedFloat6 = 0.0f;
    float reservedFloat7 = 0.0f;
    float axisXMin = 0.0f;
    float axisXMax = 0.0f;
    float axisYMin = 0.0f;
    float axisYMax = 0.0f;
    float axisExtraA = 0.0f;
    float axisExtraB = 0.0f;
    float scaleFactorA = 0.0f;
    float scaleFactorB = 0.0f;

    // Tables.
    std::array<std::int32_t, 12> segmentFlags{};
    std::array<float, 20> levelE{};
    std::array<float, 6> levelT{};
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};

    bool operator==(const ExperimentParams&) const = default;
};

static_assert(std::is_trivially_copyable_v<ExperimentParams>);
static_assert(std::is_standard_layout_v<ExperimentParams>);
static_assert(sizeof(ExperimentParams) % 4 == 0);

// Field moves between the set-up and the header of the present data. The set-up-only fields
// (electrodeSequence, instrumentCode, programVersion, runStatusValue) never travel; the header keeps
// its own extraPointCount and reservedFloat, and rdeDuringRun is the caller's business.
void CopySetupFieldsToHeader(const ExperimentParams& setup, ExperimentParams& header);
// The mirror: the set-up takes everything of the header, extraPointCount and reservedFloat included.
void CopyHeaderFieldsToSetup(const ExperimentParams& header, ExperimentParams& setup);
// The run date and time fields from the installed clock's local time.
void StampRunTime(ExperimentParams& params);
// The data-processing history flags all cleared: the data are as acquired or simulated.
void ClearProcessingHistory(ExperimentParams& params);
