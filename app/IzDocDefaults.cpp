#include <algorithm>
#include <initializer_list>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"

namespace {

// One line cycle and its multiples follow the mains frequency; anything but 60 Hz counts as 50.
float ByLine(bool at60Hz, float value60, float value50)
{
    return at60Hz ? value60 : value50;
}

void SetSampleInterval(ExperimentParams& p, float value)
{
    p.sampleInterval = value;
    p.sampleIntervalUsed = value;
}

// Sets the first entries of a table and leaves the rest.
template <std::size_t N>
void SetLeading(std::array<float, N>& table, std::initializer_list<float> values)
{
    std::copy(values.begin(), values.end(), table.begin());
}

void SetSegments(ExperimentParams& p, float value)
{
    p.segments = value;
    p.sweepSegments = value;
}

}  // namespace

void CIzDoc::SetDefaultParameters()
{
    const bool at60Hz = g_lineFrequency == 60;
    SetCommonDefaults(at60Hz);
    SetTechniqueDefaults(at60Hz);
    DropPresentData();
}

void CIzDoc::DropPresentData()
{
    const bool heldPoints = m_dataParams.pointCount > 0;
    m_params.pointCount = 0;
    CopyDefaultsToHeader();
    if (!heldPoints) {
        return;
    }
    // Points that are gone cannot be saved: no later question may ask about them.
    m_dataSaved = 1;
    ShowEmptyTitle();
    // The header now says there are no points: the view must not go on showing the old ones.
    RedrawAllViews();
}

void CIzDoc::ShowEmptyTitle()
{
    ShowTitle(kEmptyTitle);
}

void CIzDoc::SetCommonDefaults(bool at60Hz)
{
    ExperimentParams& p = m_params;
    p.strippingMode = 0;
    p.depositionEOn = 0;
    p.quietEOn = 0;
    p.precondOn = 0;
    p.precondOn2 = 0;
    p.impMeasureMode = 1;
    p.e2On = 0;
    p.i2On = 0;
    p.electrodeOn = {1, 0, 0, 0, 0, 0, 0, 0};
    p.e2Scan = 0;
    p.electrodeScan.fill(0);
    p.e2OffsetScan = 0;
    p.channelsSwapped = 0;
    p.autoSens = 0;
    p.setupWordA = 0;
    p.setupWordB = 0;
    p.individualCells = 0;
    m_ocpAsInitE = 0;
    p.initEMode = 0;
    p.probeEOn = 0;
    std::fill(m_vsOcpFlags.begin(), m_vsOcpFlags.begin() + 5, 0);
    p.completeCycles = 0;
    p.finalEOn = 0;
    p.auxInputOn = 0;
    p.reservedInt0 = 0;
    p.qcmOn = 0;
    p.plotOptionC = 0;
    m_irCompNextRun = 0;
    m_irCompStateA = 0;
    m_irCompStateB = 0;
    m_irCompActive = 0;
    p.runStatusValue = 0.0f;
    p.runStatusFloatA = 0.0f;
    p.runStatusFloatB = 0.0f;
    p.sensIndex = 3;
    p.sens2Index = 3;
    m_simExtraA = 0.0f;
    m_simExtraB = 5.0f;
    m_simExtraC = 1e-9f;
    p.filterAuto = 0;
    p.filterSetting.fill(0);
    p.reservedInt4 = 0;
    p.pointCount = 0;
    p.extraPointCount = 0;
    p.dataSetsA = 0;
    p.dataSetsB = 0;
    p.segmentCount = 0;
    p.displayFrom = 0;
    p.displayTo = 0;
    p.currentSwitchMode = 0;
    p.initE = 0.0f;
    p.e2Value = 0.0f;
    p.differentialE = 0.0f;
    p.finalE = 0.0f;
    p.highE = 0.0f;
    p.lowE = 0.0f;
    p.centerE = 0.0f;
    p.scanRate = 0.1f;
    p.incrE = 0.004f;
    p.initPolarity = 0.0f;
    SetSegments(p, 1.0f);
    SetSampleInterval(p, 0.001f);
    p.sensitivity = 1e-5f;
    p.sensitivity2 = 1e-5f;
    p.reservedFloats1.fill(1e-6f);
    p.quietTime = 2.0f;
    p.pulseWidth = 0.25f;
    p.pulseWidth2 = 0.05f;
    p.amplitude = 0.025f;
    p.sampleWidth = ByLine(at60Hz, 0.0167f, 0.02f);
    p.pulsePeriod = 0.2f;
    p.frequency = 100.0f;
    p.phase = 0.0f;
    p.endCurrentRatio = 0.0f;
    p.preelectrolysisE = 0.0f;
    p.holdTime = 0.0f;
    p.runResultFloat = 0.0f;
    p.depositionE = 0.0f;
    p.quietE = 0.0f;
    p.depositionTime = 15.0f;
    p.current1 = 0.0f;
    p.current2 = 0.0f;
    p.highEHoldTime = 0.0f;
    p.lowEHoldTime = 0.0f;
    p.reservedFloat4 = 100000.0f;
    p.plotScaleA = 0.0f;
    p.plotScaleB = 0.0f;
    p.rdeRate = 0.0f;
    p.runTime = 400.0f;
    p.levelT = {0.0f, 0.1f, 0.1f, 0.0f, 0.1f, 0.1f};
    p.levelE.fill(0.0f);
    p.stepInitE.fill(0.0f);
    p.stepFinalE.fill(0.0f);
    p.stepRate.fill(0.1f);
    p.segmentFlags.fill(0);
    m_dataParams.segmentFlags.fill(0);
    p.precondE.fill(0.0f);
    p.precondT.fill(0.0f);
    m_graphData = 0;
    m_graphData2 = 0;
    m_graphWordA = 0;
    m_graphWordB = 0;
    p.ftOptionA = 0;
    p.ftOptionB = 0;
    p.ftOptionC = 0;
    p.plotKind = 0;
    p.axisDivisions.fill(0);
    p.plotOptionH = 0;
    p.plotOptionI = 0;
    p.plotData2 = 0;
    p.secmScanDir = 0;
    p.secmMotorMode = 0;
    p.endCurrentMode = 0;
    p.segmentFrom = 1;
    p.segmentTo = 1;
    m_corrosionMode = 0;
    p.peakShape = 0;
    // Words 1 to 9 are the technique dialog's; words 0 and 10 are only stored.
    std::fill(m_impSensFlags.begin() + 1, m_impSensFlags.begin() + 10, 0);
    p.impBias = 0;
    p.secmLongMove = 0;
    p.secmMode = 0;
    p.setupWordC = 0;
    p.listingWordsA = {0, 0, 7, 7};
    p.impPeriods = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    p.listingWordE = 1;
    p.electrodeSequence = 0;
    p.probeE = 0.0f;
    p.probeEOnValue = 0.0f;
    p.substrateE = 0.0f;
    p.substrateEOnValue = 0.0f;
    p.pulseE = 0.0f;
    p.pulseE2 = 0.0f;
    p.pulseT = 0.0f;
    p.pulseT2 = 0.0f;
    p.delayTime = 0.1f;
    p.incrDist = 1.0f;
    p.incrTime = ByLine(at60Hz, 0.0333333f, 0.04f);
    p.xDistance = 100.0f;
    p.yDistance = 100.0f;
    p.maxIncr = 1.0f;
    p.secmParam = 5.0f;
    p.reservedFloat5 = 0.0f;
    p.withdrawDist = 50.0f;
    p.endCurrentLevel = 0.0f;
    p.currentLimit = 0.01f;
    p.totalPoints = 1.0f;
    p.reservedFloat6 = 1.0f;
    p.reservedFloat7 = 1.0f;
}

void CIzDoc::SetTechniqueDefaults(bool at60Hz)
{
    ExperimentParams& p = m_params;
    switch (p.technique) {
    case TechId::CV:
        p.peakShape = 1;
        m_graphWordA = 1;
        m_selectedSegment = 1;
        SetSegments(p, 2.0f);
        break;
    case TechId::LSV:
        p.peakShape = 1;
        m_graphData = 1;
        m_graphWordA = 1;
        m_selectedSegment = 1;
        break;
    case TechId::SCV:
        p.peakShape = p.polarographicMode != 0 ? 2 : 1;
        break;
    case TechId::TAFEL:
        m_selectedSegment = 1;
        p.scanRate = 0.01f;
        break;
    case TechId::CA:
        SetSegments(p, 2.0f);
        break;
    case TechId::CC:
        SetSampleInterval(p, 0.00025f);
        SetSegments(p, 2.0f);
        break;
    case TechId::DPV:
        p.amplitude = 0.05f;
        p.pulseWidth = ByLine(at60Hz, 0.05f, 0.06f);
        p.pulsePeriod = 0.5f;
        break;
    case TechId::NPV:
        p.peakShape = 2;
        p.pulseWidth = ByLine(at60Hz, 0.05f, 0.06f);
        break;
    case TechId::SWV:
        p.frequency = 15.0f;
        break;
    case TechId::ACV:
    case TechId::SHACV:
        p.pulsePeriod = 1.0f;
        p.impBias = 1;
        break;
    case TechId::IT:
        p.endCurrentRatio = 0.0f;
        SetSampleInterval(p, 0.1f);
        p.quietTime = 0.0f;
        break;
    case TechId::BE:
        SetSampleInterval(p, 1.0f);
        p.autoSens = 1;
        p.runTime = 40000.0f;
        p.sensIndex = 1;
        p.sensitivity = 0.001f;
        break;
    case TechId::HMV:
        p.peakShape = 2;
        p.frequency = 2.0f;
        p.rdeRate = 3000.0f;
        p.amplitude = 100.0f;
        break;
    case TechId::IMP:
        p.lowFreq = 1.0f;
        p.highFreq = 100000.0f;
        p.amplitude = 0.005f;
        p.quietTime = 2.0f;
        p.impParamA = 10.0f;
        p.measTime = 1.0f;
        p.cycleCounts = {10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
        p.reservedFloat3 = 1.0f;
        break;
    case TechId::CP:
        p.lowE = -1.0f;
        p.highE = 1.0f;
        SetLeading(p.levelT, {10.0f, 10.0f, 0.0f, 0.0f});
        SetSampleInterval(p, 0.1f);
        p.dualChannelData = 0;
        break;
    case TechId::PSA:
        p.quietTime = 0.0f;
        p.strippingMode = 1;
        p.depositionEOn = 1;
        SetSampleInterval(p, 0.01f);
        break;
    case TechId::IMPT:
        p.amplitude = 0.005f;
        SetSampleInterval(p, 2.0f);
        p.frequency = 1000.0f;
        p.runTime = 1500.0f;
        p.cycleCounts[0] = 5.0f;
        p.impBias = 2;
        break;
    case TechId::DPA:
    case TechId::DDPA:
        p.runTime = 1500.0f;
        SetSegments(p, 400.0f);
        p.quietTime = 0.0f;
        break;
    case TechId::TPA:
        p.incrE = 0.0f;
        p.levelT[0] = 0.1f;
        p.runTime = 1500.0f;
        SetSegments(p, 400.0f);
        p.amplitude = 0.05f;
        p.quietTime = 0.0f;
        break;
    case TechId::CPCR:
        p.lowE = -1.0f;
        p.highE = 1.0f;
        SetSampleInterval(p, 0.1f);
        p.scanRate = 1e-10f;
        break;
    case TechId::DNPV:
        p.amplitude = 0.05f;
        p.pulseWidth = 0.2f;
        p.pulseWidth2 = ByLine(at60Hz, 0.05f, 0.06f);
        p.pulsePeriod = 0.5f;
        break;
    case TechId::SECM:
        p.xDistance = 80.0f;
        p.yDistance = 80.0f;
        p.endCurrentRatio = 75.0f;
        g_probeOption = 1;
        break;
    case TechId::PAC:
        p.endCurrentRatio = 75.0f;
        g_probeOption = 1;
        break;
    case TechId::PSC:
        p.incrDist = 0.5f;
        p.current1 = 1e-9f;
        break;
    case TechId::OCPT:
        p.lowE = -1.0f;
        p.highE = 1.0f;
        SetSampleInterval(p, 0.1f);
        p.quietTime = 0.0f;
        break;
    case TechId::SSF:
        p.peakShape = 1;
        p.levelT.fill(0.0f);
        p.sampleInterval = 0.001f;
        p.runTime = 0.002f;
        break;
    case TechId::IMPE:
        p.amplitude = 0.005f;
        p.incrE = 0.05f;
        p.frequency = 1000.0f;
        p.cycleCounts[0] = 5.0f;
        p.impBias = 2;
        break;
    case TechId::STEP:
        p.levelT = {0.2f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        SetSampleInterval(p, 0.002f);
        g_smoothAfterRun = 0;
        break;
    case TechId::QCM:
        SetSampleInterval(p, 0.1f);
        p.qcmOn = 1;
        break;
    case TechId::SSTEP:
        p.stepRate.fill(0.1f);
        p.levelT.fill(0.2f);
        p.segments = 100.0f;
        break;
    case TechId::ISTEP:
        p.lowE = -1.0f;
        p.highE = 1.0f;
        p.levelT = {10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        SetSampleInterval(p, 0.002f);
        g_smoothAfterRun = 0;
        break;
    case TechId::IPAD:
        p.levelT.fill(0.2f);
        SetSegments(p, 400.0f);
        g_smoothAfterRun = 0;
        break;
    case TechId::SPC:
        p.endCurrentRatio = 75.0f;
        g_probeOption = 0;
        break;
    case TechId::SONIC:
        p.current1 = 0.02f;
        SetLeading(p.levelT, {1.5f, 0.5f, 0.5f});
        p.amplitude = 30.0f;
        p.sampleInterval = 0.1f;
        p.segments = 1000.0f;
        break;
    case TechId::ECN:
        SetSampleInterval(p, 0.1f);
        p.sens2Index = 2;
        break;
    case TechId::SMPL:
        m_internalDummyCell = 1;
        p.reservedInt1 = 0;
        p.reservedInt2 = 0;
        p.electrodeGain[0] = 0;
        p.electrodeGain[1] = 0;
        p.plotData2 = 0;
        p.sampleIntervalUsed = 1e-6f;
        p.frequency = 976562.5f;
        p.phase = 0.0f;
        p.segmentCount = 4096;
        break;
    case TechId::SISECM:
        p.segments = 2.0f;
        p.cycleCounts[1] = 2.0f;
        p.runTime = 2.0f;
        p.sampleWidth = 0.001f;
        p.pulseWidth = 1.0f;
        p.pulseWidth2 = 1.0f;
        p.levelT[0] = 0.002f;
        p.levelT[1] = 0.002f;
        p.delayTime = 0.0f;
        p.totalPoints = 0.0f;
        p.secmScanDir = 0;
        p.plotData2 = 0;
        p.secmMotorMode = 0;
        break;
    case TechId::LVDT:
        p.amplitude = 3.0f;
        p.pulsePeriod = 0.1f;
        p.frequency = 5000.0f;
        p.runTime = 400.0f;
        break;
    case TechId::FTACV:
        p.amplitude = 0.06f;
        p.frequency = 30.0f;
        p.runTime = 64.0f;
        p.totalPoints = 32768.0f;
        p.segments = 1.0f;
        break;
    case TechId::ZCCC:
        p.current1 = 1e-9f;
        p.sampleIntervalUsed = 0.1f;
        p.runTime = 30.0f;
        p.sensIndex = 8;
        p.sensitivity = 1e-9f;
        p.secmScanDir = 1;
        break;
    case TechId::CPWA:
        p.lowE = 0.0f;
        p.highE = 1.0f;
        p.initPolarity = 1.0f;
        SetLeading(p.levelT, {10.0f, 10.0f, 0.0f, 0.0f});
        SetSampleInterval(p, 0.2f);
        break;
    case TechId::ACTB:
        SetSampleInterval(p, 0.000390625f);
        p.runTime = 51.2f;
        p.amplitude = 0.005f;
        p.frequency = 10.0f;
        break;
    default:  // SWG and ids without a row keep the common values
        break;
    }
}

void CIzDoc::CopyDefaultsToHeader()
{
    const ExperimentParams& p = m_params;
    ExperimentParams& h = m_dataParams;
    h.sensIndex = p.sensIndex;
    h.sens2Index = p.sens2Index;
    h.reservedInt1 = p.reservedInt1;
    h.reservedInt2 = p.reservedInt2;
    h.electrodeGain = p.electrodeGain;
    h.ecnMode = p.ecnMode;
    h.impMeasureMode2 = p.impMeasureMode2;
    h.circuitFitResult = p.circuitFitResult;
    h.reservedInt3 = p.reservedInt3;
    h.filterAuto = p.filterAuto;
    h.filterSetting = p.filterSetting;
    h.reservedInt4 = p.reservedInt4;
    h.pointCount = p.pointCount;
    h.extraPointCount = p.extraPointCount;
    h.dataSetsA = p.dataSetsA;
    h.dataSetsB = p.dataSetsB;
    h.segmentCount = p.segmentCount;
    h.displayFrom = p.displayFrom;
    h.displayTo = p.displayTo;
    h.ftOptionA = p.ftOptionA;
    h.ftOptionB = p.ftOptionB;
    h.ftOptionC = p.ftOptionC;
    h.plotKind = p.plotKind;
    h.axisDivisions = p.axisDivisions;
    h.plotOptionH = p.plotOptionH;
    h.plotOptionI = p.plotOptionI;
    h.plotData2 = p.plotData2;
    h.secmScanDir = p.secmScanDir;
    h.secmMotorMode = p.secmMotorMode;
    h.endCurrentMode = p.endCurrentMode;
    h.segmentFrom = p.segmentFrom;
    h.segmentTo = p.segmentTo;
    h.peakShape = p.peakShape;
    h.currentSwitchMode = p.currentSwitchMode;
    h.secmLongMove = p.secmLongMove;
    h.secmMode = p.secmMode;
    h.setupWordC = p.setupWordC;
    h.listingWordsA = p.listingWordsA;
    h.impPeriods = p.impPeriods;
    h.listingWordE = p.listingWordE;
    h.initE = p.initE;
    h.e2Value = p.e2Value;
    h.differentialE = p.differentialE;
    h.finalE = p.finalE;
    h.highE = p.highE;
    h.lowE = p.lowE;
    h.centerE = p.centerE;
    h.scanRate = p.scanRate;
    h.incrE = p.incrE;
    h.initPolarity = p.initPolarity;
    h.segments = p.segments;
    h.sampleInterval = p.sampleInterval;
    h.sensitivity = p.sensitivity;
    h.sensitivity2 = p.sensitivity2;
    h.reservedFloats1 = p.reservedFloats1;
    h.quietTime = p.quietTime;
    h.pulseWidth = p.pulseWidth;
    h.pulseWidth2 = p.pulseWidth2;
    h.amplitude = p.amplitude;
    h.sampleWidth = p.sampleWidth;
    h.pulsePeriod = p.pulsePeriod;
    h.frequency = p.frequency;
    h.phase = p.phase;
    h.endCurrentRatio = p.endCurrentRatio;
    h.preelectrolysisE = p.preelectrolysisE;
    h.holdTime = p.holdTime;
    h.runResultFloat = p.runResultFloat;
    h.depositionE = p.depositionE;
    h.quietE = p.quietE;
    h.depositionTime = p.depositionTime;
    h.runStatusFloatA = p.runStatusFloatA;
    h.runStatusFloatB = p.runStatusFloatB;
    h.current1 = p.current1;
    h.current2 = p.current2;
    h.highEHoldTime = p.highEHoldTime;
    h.lowEHoldTime = p.lowEHoldTime;
    h.reservedFloat4 = p.reservedFloat4;
    h.plotScaleA = p.plotScaleA;
    h.plotScaleB = p.plotScaleB;
    h.levelE = p.levelE;
    h.levelT = p.levelT;
    h.stepInitE = p.stepInitE;
    h.stepFinalE = p.stepFinalE;
    h.stepRate = p.stepRate;
    h.probeE = p.probeE;
    h.probeEOnValue = p.probeEOnValue;
    h.substrateE = p.substrateE;
    h.substrateEOnValue = p.substrateEOnValue;
    h.pulseE = p.pulseE;
    h.pulseE2 = p.pulseE2;
    h.pulseT = p.pulseT;
    h.pulseT2 = p.pulseT2;
    h.delayTime = p.delayTime;
    h.incrDist = p.incrDist;
    h.incrTime = p.incrTime;
    h.xDistance = p.xDistance;
    h.yDistance = p.yDistance;
    h.maxIncr = p.maxIncr;
    h.secmParam = p.secmParam;
    h.reservedFloat5 = p.reservedFloat5;
    h.withdrawDist = p.withdrawDist;
    h.endCurrentLevel = p.endCurrentLevel;
    h.currentLimit = p.currentLimit;
    h.reservedFloat6 = p.reservedFloat6;
    h.reservedFloat7 = p.reservedFloat7;
    h.precondE = p.precondE;
    h.precondT = p.precondT;
    h.runTime = p.runTime;
    h.rdeRate = p.rdeRate;
    h.lowFreq = p.lowFreq;
    h.highFreq = p.highFreq;
    h.impParamA = p.impParamA;
    h.measTime = p.measTime;
    h.reservedFloats2 = p.reservedFloats2;
    h.cycleCounts = p.cycleCounts;
    h.reservedFloat3 = p.reservedFloat3;
}
