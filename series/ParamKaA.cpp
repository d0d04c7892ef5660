#include "series/ParamKaA.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesQcm.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/SingleTechniqueDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamKaA;
using series::Bind;
using series::kCase;
using namespace series::rule;

constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- The switch limits and their priority. Before the dialog is built only the limits marked
// for both sides run; after OK every limit of the row runs, then its priority rules (QCM before
// the auxiliary signal before high resolution). A limit only ever clears a switch.

void SweepLimitsBefore(S& set)
{
    ClearWhenAbove<&S::autoSens, &S::scanRate, 0.010001>(set);
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.25001>(set);
}

void SweepLimitsAfter(S& set)
{
    SweepLimitsBefore(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>(set);
    ClearWhenAbove<&S::highResAdc, &S::scanRate, 0.500001>(set);
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
    ClearWhenOn<&S::highResAdc, &S::qcmOn>(set);
    ClearWhenOn<&S::highResAdc, &S::auxInputOn>(set);
}

// Chronoamperometry and chronopotentiometry: QCM and auxiliary recording from 5 ms.
void StepIntervalLimits(S& set)
{
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>(set);
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>(set);
}

// The chronoamperometry priority also clears the high-resolution switch, which its dialog does
// not show.
void ChronoamperometryLimitsAfter(S& set)
{
    StepIntervalLimits(set);
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
    ClearWhenOn<&S::highResAdc, &S::qcmOn>(set);
}

void QcmIntervalLimit(S& set)
{
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>(set);
}

void ItLimitsAfter(S& set)
{
    QcmIntervalLimit(set);
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>(set);
    ClearWhenBelow<&S::highResAdc, &S::sampleInterval, 0.0019999>(set);
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
    ClearWhenOn<&S::highResAdc, &S::qcmOn>(set);
    ClearWhenOn<&S::highResAdc, &S::auxInputOn>(set);
}

void PotentiometryLimitsAfter(S& set)
{
    StepIntervalLimits(set);
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
}

// The QCM technique records the crystal and applies no priority.
void QcmRecorded(S& set)
{
    set.qcmOn = 1;
}

// ---- Exchange rows, in the exchange order.

using CvKaA = Bind<S, CCvKaA>;
constexpr auto kCvKaA = std::to_array({
    CvKaA::Value<&S::initE, &CCvKaA::m_initE>(134),
    CvKaA::Value<&S::highE, &CCvKaA::m_highE>(149),
    CvKaA::Value<&S::lowE, &CCvKaA::m_lowE>(150),
    CvKaA::Count<&S::initPolarity, &CCvKaA::m_initPolarity>(436),
    CvKaA::Value<&S::scanRate, &CCvKaA::m_scanRate>(137),
    CvKaA::Count<&S::sweepSegments, &CCvKaA::m_sweepSegments>(128),
    CvKaA::Value<&S::sampleInterval, &CCvKaA::m_sampleInterval>(138),
    CvKaA::Value<&S::quietTime, &CCvKaA::m_quietTime>(139),
    CvKaA::Value<&S::sensIndex, &CCvKaA::m_sensIndex>(321),
    CvKaA::Value<&S::autoSens, &CCvKaA::m_autoSens>(523),
    CvKaA::Value<&S::qcmOn, &CCvKaA::m_qcmOn>(1113),
    CvKaA::Value<&S::completeCycles, &CCvKaA::m_completeCycles>(1069),
    CvKaA::Value<&S::auxInputOn, &CCvKaA::m_auxInputOn>(1062),
    CvKaA::Value<&S::highResAdc, &CCvKaA::m_highResolutionAdc>(1111),
    CvKaA::HookOut<SegmentsFollowSweepSegments>(),
    CvKaA::HookOut<&SweepLimitsAfter>(),
});

using LsvKaA = Bind<S, CLsvKaA>;
constexpr auto kLsvKaA = std::to_array({
    LsvKaA::Value<&S::initE, &CLsvKaA::m_initE>(134),
    LsvKaA::Value<&S::finalE, &CLsvKaA::m_finalE>(135),
    LsvKaA::Value<&S::scanRate, &CLsvKaA::m_scanRate>(137),
    LsvKaA::Value<&S::sampleInterval, &CLsvKaA::m_sampleInterval>(138),
    LsvKaA::Value<&S::quietTime, &CLsvKaA::m_quietTime>(139),
    LsvKaA::Value<&S::sensIndex, &CLsvKaA::m_sensIndex>(321),
    LsvKaA::Value<&S::autoSens, &CLsvKaA::m_autoSens>(523),
    LsvKaA::Value<&S::qcmOn, &CLsvKaA::m_qcmOn>(1113),
    LsvKaA::Value<&S::auxInputOn, &CLsvKaA::m_auxInputOn>(1062),
    LsvKaA::Value<&S::highResAdc, &CLsvKaA::m_highResolutionAdc>(1111),
    LsvKaA::HookOut<&SweepLimitsAfter>(),
});

// The dialog's own list (1, 2, 5 steps from 0.1 A/V) is this series' ladder.
using ScvKiA = Bind<S, CScvKiA>;
constexpr auto kScvKiA = std::to_array({
    ScvKiA::Value<&S::initE, &CScvKiA::m_initE>(134),
    ScvKiA::Value<&S::finalE, &CScvKiA::m_finalE>(135),
    ScvKiA::Value<&S::incrE, &CScvKiA::m_incrE>(153),
    ScvKiA::Count<&S::sweepSegments, &CScvKiA::m_sweepSegments>(128),
    ScvKiA::Value<&S::sampleWidth, &CScvKiA::m_sampleWidth>(155),
    ScvKiA::Value<&S::pulsePeriod, &CScvKiA::m_pulsePeriod>(156),
    ScvKiA::Value<&S::quietTime, &CScvKiA::m_quietTime>(139),
    ScvKiA::Value<&S::sensIndex, &CScvKiA::m_sensIndex>(321),
    ScvKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using TafelKiA = Bind<S, CTafelKiA>;
constexpr auto kTafelKiA = std::to_array({
    TafelKiA::Value<&S::initE, &CTafelKiA::m_initE>(134),
    TafelKiA::Value<&S::finalE, &CTafelKiA::m_finalE>(135),
    TafelKiA::Count<&S::sweepSegments, &CTafelKiA::m_sweepSegments>(128),
    TafelKiA::Value<&S::holdTime, &CTafelKiA::m_holdTime>(278),
    TafelKiA::Value<&S::scanRate, &CTafelKiA::m_scanRate>(137),
    TafelKiA::Value<&S::quietTime, &CTafelKiA::m_quietTime>(139),
    TafelKiA::Value<&S::sensIndex, &CTafelKiA::m_sensIndex>(321),
    TafelKiA::Value<&S::autoSens, &CTafelKiA::m_autoSens>(523),
    TafelKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using CaKaA = Bind<S, CCaKaA>;
constexpr auto kCaKaA = std::to_array({
    CaKaA::Value<&S::initE, &CCaKaA::m_initE>(134),
    CaKaA::Value<&S::highE, &CCaKaA::m_highE>(149),
    CaKaA::Value<&S::lowE, &CCaKaA::m_lowE>(150),
    CaKaA::Count<&S::sweepSegments, &CCaKaA::m_steps>(128),
    CaKaA::Value<&S::sampleInterval, &CCaKaA::m_sampleInterval>(138),
    CaKaA::Value<&S::pulseWidth, &CCaKaA::m_pulseWidth>(152),
    CaKaA::Value<&S::quietTime, &CCaKaA::m_quietTime>(139),
    CaKaA::Value<&S::sensIndex, &CCaKaA::m_sensIndex>(321),
    CaKaA::Count<&S::initPolarity, &CCaKaA::m_polarityIndex>(436),
    CaKaA::Value<&S::qcmOn, &CCaKaA::m_qcmOn>(1113),
    CaKaA::Value<&S::auxInputOn, &CCaKaA::m_auxRecording>(1062),
    CaKaA::HookOut<SegmentsFollowSweepSegments>(),
    CaKaA::HookOut<&ChronoamperometryLimitsAfter>(),
});

using CcKiA = Bind<S, CCcKiA>;
constexpr auto kCcKiA = std::to_array({
    CcKiA::Value<&S::initE, &CCcKiA::m_initE>(134),
    CcKiA::Value<&S::finalE, &CCcKiA::m_finalE>(135),
    CcKiA::Count<&S::sweepSegments, &CCcKiA::m_steps>(128),
    CcKiA::Value<&S::sampleInterval, &CCcKiA::m_sampleInterval>(138),
    CcKiA::Value<&S::pulseWidth, &CCcKiA::m_pulseWidth>(152),
    CcKiA::Value<&S::quietTime, &CCcKiA::m_quietTime>(139),
    CcKiA::Value<&S::sensIndex, &CCcKiA::m_sensIndex>(321),
    CcKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvKi = Bind<S, CDpvKi>;
constexpr auto kDpvKi = std::to_array({
    DpvKi::Value<&S::initE, &CDpvKi::m_initE>(134),
    DpvKi::Value<&S::finalE, &CDpvKi::m_finalE>(135),
    DpvKi::Value<&S::incrE, &CDpvKi::m_incrE>(153),
    DpvKi::Value<&S::amplitude, &CDpvKi::m_amplitude>(154),
    DpvKi::Value<&S::pulseWidth, &CDpvKi::m_pulseWidth>(152),
    DpvKi::Value<&S::sampleWidth, &CDpvKi::m_sampleWidth>(155),
    DpvKi::Value<&S::pulsePeriod, &CDpvKi::m_pulsePeriod>(156),
    DpvKi::Value<&S::quietTime, &CDpvKi::m_quietTime>(139),
    DpvKi::Value<&S::sensIndex, &CDpvKi::m_sensIndex>(321),
});

using NpvKi = Bind<S, CNpvKi>;
constexpr auto kNpvKi = std::to_array({
    NpvKi::Value<&S::initE, &CNpvKi::m_initE>(134),
    NpvKi::Value<&S::finalE, &CNpvKi::m_finalE>(135),
    NpvKi::Value<&S::incrE, &CNpvKi::m_incrE>(153),
    NpvKi::Value<&S::pulseWidth, &CNpvKi::m_pulseWidth>(152),
    NpvKi::Value<&S::sampleWidth, &CNpvKi::m_sampleWidth>(155),
    NpvKi::Value<&S::pulsePeriod, &CNpvKi::m_pulsePeriod>(156),
    NpvKi::Value<&S::quietTime, &CNpvKi::m_quietTime>(139),
    NpvKi::Value<&S::sensIndex, &CNpvKi::m_sensIndex>(321),
});

using SwvKi = Bind<S, CSwvKi>;
constexpr auto kSwvKi = std::to_array({
    SwvKi::Value<&S::initE, &CSwvKi::m_initE>(134),
    SwvKi::Value<&S::finalE, &CSwvKi::m_finalE>(135),
    SwvKi::Value<&S::incrE, &CSwvKi::m_incrE>(153),
    SwvKi::Value<&S::amplitude, &CSwvKi::m_amplitude>(154),
    SwvKi::Value<&S::frequency, &CSwvKi::m_frequency>(157),
    SwvKi::Value<&S::quietTime, &CSwvKi::m_quietTime>(139),
    SwvKi::Value<&S::sensIndex, &CSwvKi::m_sensIndex>(321),
});

// Automatic sensitivity and QCM recording go through without a limit here.
using AcvKaa = Bind<S, CAcvKaa>;
constexpr auto kAcvKaa = std::to_array({
    AcvKaa::Value<&S::initE, &CAcvKaa::m_initE>(134),
    AcvKaa::Value<&S::finalE, &CAcvKaa::m_finalE>(135),
    AcvKaa::Value<&S::incrE, &CAcvKaa::m_incrE>(153),
    AcvKaa::Value<&S::amplitude, &CAcvKaa::m_amplitude>(154),
    AcvKaa::Value<&S::frequency, &CAcvKaa::m_frequency>(157),
    AcvKaa::Value<&S::pulsePeriod, &CAcvKaa::m_pulsePeriod>(156),
    AcvKaa::Value<&S::quietTime, &CAcvKaa::m_quietTime>(139),
    AcvKaa::Value<&S::sensIndex, &CAcvKaa::m_sensIndex>(321),
    AcvKaa::Value<&S::autoSens, &CAcvKaa::m_autoSens>(523),
    AcvKaa::Value<&S::impBias, &CAcvKaa::m_biasDcCurrent>(1338),
    AcvKaa::Value<&S::qcmOn, &CAcvKaa::m_qcmOn>(1113),
});

using ShacvKiB = Bind<S, CShacvKiB>;
constexpr auto kShacvKiB = std::to_array({
    ShacvKiB::Value<&S::initE, &CShacvKiB::m_initE>(134),
    ShacvKiB::Value<&S::finalE, &CShacvKiB::m_finalE>(135),
    ShacvKiB::Value<&S::incrE, &CShacvKiB::m_incrE>(153),
    ShacvKiB::Value<&S::amplitude, &CShacvKiB::m_amplitude>(154),
    ShacvKiB::Value<&S::frequency, &CShacvKiB::m_frequency>(157),
    ShacvKiB::Value<&S::pulsePeriod, &CShacvKiB::m_pulsePeriod>(156),
    ShacvKiB::Value<&S::quietTime, &CShacvKiB::m_quietTime>(139),
    ShacvKiB::Value<&S::sensIndex, &CShacvKiB::m_sensIndex>(321),
    ShacvKiB::Value<&S::autoSens, &CShacvKiB::m_autoSens>(523),
    ShacvKiB::Value<&S::impBias, &CShacvKiB::m_biasDcCurrent>(1338),
});

using ItKaA = Bind<S, CItKaA>;
constexpr auto kItKaA = std::to_array({
    ItKaA::Value<&S::initE, &CItKaA::m_initE>(134),
    ItKaA::Value<&S::runTime, &CItKaA::m_runTime>(158),
    ItKaA::Value<&S::sampleInterval, &CItKaA::m_sampleInterval>(138),
    ItKaA::Value<&S::quietTime, &CItKaA::m_quietTime>(139),
    ItKaA::Value<&S::scalesDuringRun, &CItKaA::m_scalesIndex>(377),
    ItKaA::Value<&S::sensIndex, &CItKaA::m_sensIndex>(321),
    ItKaA::Value<&S::qcmOn, &CItKaA::m_qcmOn>(1113),
    ItKaA::Value<&S::auxInputOn, &CItKaA::m_auxRecording>(1062),
    ItKaA::Value<&S::highResAdc, &CItKaA::m_highResAdc>(1111),
    ItKaA::HookOut<IntervalUsedFollowsInterval>(),
    ItKaA::HookOut<&ItLimitsAfter>(),
});

using BeKaA = Bind<S, CBeKaA>;
constexpr auto kBeKaA = std::to_array({
    BeKaA::Value<&S::initE, &CBeKaA::m_electrolysisE>(134),
    BeKaA::Value<&S::sampleInterval, &CBeKaA::m_dataStorageInterval>(138),
    BeKaA::Value<&S::endCurrentRatio, &CBeKaA::m_endCurrentRatio>(477),
    BeKaA::Value<&S::preelectrolysisE, &CBeKaA::m_preelectrolysisE>(503),
    BeKaA::Value<&S::holdTime, &CBeKaA::m_preelectrolysisTime>(504),
    BeKaA::Value<&S::sensIndex, &CBeKaA::m_sensIndex>(321),
    BeKaA::Value<&S::autoSens, &CBeKaA::m_autoSens>(523),
});

using HmvKi = Bind<S, CHmvKi>;
constexpr auto kHmvKi = std::to_array({
    HmvKi::Value<&S::initE, &CHmvKi::m_initE>(134),
    HmvKi::Value<&S::finalE, &CHmvKi::m_finalE>(135),
    HmvKi::Value<&S::incrE, &CHmvKi::m_incrE>(153),
    HmvKi::Value<&S::rdeRate, &CHmvKi::m_rdeRate>(155),
    HmvKi::Count<&S::frequency, &CHmvKi::m_frequency>(157),
    HmvKi::Value<&S::amplitude, &CHmvKi::m_amplitude>(154),
    HmvKi::Count<&S::segments, &CHmvKi::m_segments>(465),
    HmvKi::Value<&S::quietTime, &CHmvKi::m_quietTime>(139),
    HmvKi::Value<&S::sensIndex, &CHmvKi::m_sensIndex>(321),
});

// The nine manual sensitivity words and the measurement mode travel without a control of their own.
using ImpKiA = Bind<S, CImpKiA>;
constexpr auto kImpKiA = std::to_array({
    ImpKiA::Value<&S::initE, &CImpKiA::m_initE>(134),
    ImpKiA::Value<&S::highFreq, &CImpKiA::m_highFreq>(159),
    ImpKiA::Value<&S::lowFreq, &CImpKiA::m_lowFreq>(469),
    ImpKiA::Value<&S::amplitude, &CImpKiA::m_amplitude>(154),
    ImpKiA::Value<&S::quietTime, &CImpKiA::m_quietTime>(139),
    ImpKiA::Count<&S::cycleCounts, &CImpKiA::m_cycles0p1>(466, 1),
    ImpKiA::Count<&S::cycleCounts, &CImpKiA::m_cycles0p01>(467, 2),
    ImpKiA::Count<&S::cycleCounts, &CImpKiA::m_cycles0p001>(468, 3),
    ImpKiA::Count<&S::cycleCounts, &CImpKiA::m_cycles0p0001>(470, 4),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p1>(1068, 0),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p01>(1071, 1),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p001>(1072, 2),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p0001>(1073, 3),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens10k>(0, 0),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens1k>(0, 1),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens100>(0, 2),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens10>(0, 3),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens1>(0, 4),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p1>(0, 5),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p01>(0, 6),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p001>(0, 7),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p0001>(0, 8),
    ImpKiA::Value<&S::impMeasureMode, &CImpKiA::m_ftMode>(0),
});

// The current-switching word is the dialog's radio group (Potential first).
using CpKaA = Bind<S, CCpKaA>;
constexpr auto kCpKaA = std::to_array({
    CpKaA::Value<&S::current1, &CCpKaA::m_cathodicCurrent>(449),
    CpKaA::Value<&S::current2, &CCpKaA::m_anodicCurrent>(450),
    CpKaA::Value<&S::highE, &CCpKaA::m_highELimit>(149),
    CpKaA::Value<&S::lowE, &CCpKaA::m_lowELimit>(150),
    CpKaA::Value<&S::levelT, &CCpKaA::m_cathodicTime>(524, 0),
    CpKaA::Value<&S::levelT, &CCpKaA::m_anodicTime>(525, 1),
    CpKaA::Count<&S::initPolarity, &CCpKaA::m_polarityIndex>(377),
    CpKaA::Count<&S::sweepSegments, &CCpKaA::m_segments>(128),
    CpKaA::Value<&S::sampleInterval, &CCpKaA::m_dataStorageInterval>(138),
    CpKaA::Value<&S::qcmOn, &CCpKaA::m_qcmOn>(1113),
    CpKaA::Value<&S::currentSwitchMode, &CCpKaA::m_switchPriority>(201),
    CpKaA::Value<&S::auxInputOn, &CCpKaA::m_auxRecording>(1062),
    CpKaA::HookOut<SegmentsFollowSweepSegments>(),
    CpKaA::HookOut<&PotentiometryLimitsAfter>(),
});

using PsaKi = Bind<S, CPsaKi>;
constexpr auto kPsaKi = std::to_array({
    PsaKi::Value<&S::depositionE, &CPsaKi::m_depositionE>(456),
    PsaKi::Value<&S::finalE, &CPsaKi::m_finalE>(135),
    PsaKi::Value<&S::depositionTime, &CPsaKi::m_depositionTime>(457),
    PsaKi::Value<&S::current1, &CPsaKi::m_strippingCurrent>(458),
    PsaKi::Value<&S::quietTime, &CPsaKi::m_quietTime>(139),
});

using ImptKi = Bind<S, CImptKi>;
constexpr auto kImptKi = std::to_array({
    ImptKi::Value<&S::initE, &CImptKi::m_initE>(134),
    ImptKi::Value<&S::amplitude, &CImptKi::m_amplitude>(154),
    ImptKi::Value<&S::frequency, &CImptKi::m_frequency>(157),
    ImptKi::Count<&S::cycleCounts, &CImptKi::m_cycles>(465, 0),
    ImptKi::Value<&S::sampleInterval, &CImptKi::m_sampleInterval>(156),
    ImptKi::Value<&S::runTime, &CImptKi::m_runTime>(158),
    ImptKi::Value<&S::quietTime, &CImptKi::m_quietTime>(139),
    ImptKi::Value<&S::impSensFlags, &CImptKi::m_sensIndex>(321, 0),
});

using DpaKi = Bind<S, CDpaKi>;
constexpr auto kDpaKi = std::to_array({
    DpaKi::Value<&S::initE, &CDpaKi::m_initE>(134),
    DpaKi::Value<&S::levelE, &CDpaKi::m_cleaningE>(531, 0),
    DpaKi::Value<&S::levelE, &CDpaKi::m_pulseE1>(522, 1),
    DpaKi::Value<&S::levelE, &CDpaKi::m_pulseE2>(535, 2),
    DpaKi::Value<&S::levelT, &CDpaKi::m_cleaningTime>(524, 0),
    DpaKi::Value<&S::levelT, &CDpaKi::m_pulseT1>(525, 1),
    DpaKi::Value<&S::levelT, &CDpaKi::m_pulseT2>(526, 2),
    DpaKi::Count<&S::sweepSegments, &CDpaKi::m_cycles>(128),
    DpaKi::Value<&S::quietTime, &CDpaKi::m_quietTime>(139),
    DpaKi::Value<&S::scalesDuringRun, &CDpaKi::m_scalesIndex>(377),
    DpaKi::Value<&S::sensIndex, &CDpaKi::m_sensIndex>(321),
    DpaKi::Value<&S::openCircuit, &CDpaKi::m_openCircuitCleaning>(450),
    DpaKi::HookOut<SegmentsFollowSweepSegments>(),
});

using TpaKi = Bind<S, CTpaKi>;
constexpr auto kTpaKi = std::to_array({
    TpaKi::Value<&S::levelE, &CTpaKi::m_potential1>(531, 0),
    TpaKi::Value<&S::levelE, &CTpaKi::m_potential2>(522, 1),
    TpaKi::Value<&S::levelE, &CTpaKi::m_potential3>(535, 2),
    TpaKi::Value<&S::levelT, &CTpaKi::m_duration1>(524, 0),
    TpaKi::Value<&S::levelT, &CTpaKi::m_duration2>(525, 1),
    TpaKi::Value<&S::levelT, &CTpaKi::m_duration3>(526, 2),
    TpaKi::Value<&S::incrE, &CTpaKi::m_incrE>(153),
    TpaKi::Value<&S::initE, &CTpaKi::m_initE>(134),
    TpaKi::Value<&S::finalE, &CTpaKi::m_finalE>(135),
    TpaKi::Count<&S::sweepSegments, &CTpaKi::m_cycles>(128),
    TpaKi::Value<&S::quietTime, &CTpaKi::m_quietTime>(139),
    TpaKi::Value<&S::scalesDuringRun, &CTpaKi::m_scalesIndex>(377),
    TpaKi::Value<&S::sensIndex, &CTpaKi::m_sensIndex>(321),
    TpaKi::Value<&S::openCircuit, &CTpaKi::m_openCircuit>(450),
    TpaKi::HookOut<SegmentsFollowSweepSegments>(),
});

using DdpaKi = Bind<S, CDdpaKi>;
constexpr auto kDdpaKi = std::to_array({
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_cleaningE1>(531, 0),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_pulseE1>(522, 1),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_pulseE2>(535, 2),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_cleaningE2>(532, 3),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_pulseE3>(523, 4),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_pulseE4>(536, 5),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_cleaningTime1>(524, 0),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_pulseT1>(525, 1),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_pulseT2>(526, 2),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_cleaningTime2>(527, 3),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_pulseT3>(528, 4),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_pulseT4>(529, 5),
    DdpaKi::Value<&S::initE, &CDdpaKi::m_initE>(134),
    DdpaKi::Count<&S::sweepSegments, &CDdpaKi::m_cycles>(128),
    DdpaKi::Value<&S::quietTime, &CDdpaKi::m_quietTime>(139),
    DdpaKi::Value<&S::scalesDuringRun, &CDdpaKi::m_scalesIndex>(377),
    DdpaKi::Value<&S::sensIndex, &CDdpaKi::m_sensIndex>(321),
    DdpaKi::Value<&S::openCircuit, &CDdpaKi::m_openCircuitCleaning1>(450),
    DdpaKi::Value<&S::openCircuit2, &CDdpaKi::m_openCircuitCleaning2>(452),
    DdpaKi::HookOut<SegmentsFollowSweepSegments>(),
});

using CpcrKi = Bind<S, CCpcrKi>;
constexpr auto kCpcrKi = std::to_array({
    CpcrKi::Value<&S::current1, &CCpcrKi::m_initialCurrent>(449),
    CpcrKi::Value<&S::current2, &CCpcrKi::m_finalCurrent>(450),
    CpcrKi::Value<&S::highE, &CCpcrKi::m_highELimit>(149),
    CpcrKi::Value<&S::lowE, &CCpcrKi::m_lowELimit>(150),
    CpcrKi::Value<&S::scanRate, &CCpcrKi::m_currentScanRate>(137),
    CpcrKi::Value<&S::sampleInterval, &CCpcrKi::m_dataStorageInterval>(138),
});

using DnpvKi = Bind<S, CDnpvKi>;
constexpr auto kDnpvKi = std::to_array({
    DnpvKi::Value<&S::initE, &CDnpvKi::m_initE>(134),
    DnpvKi::Value<&S::finalE, &CDnpvKi::m_finalE>(135),
    DnpvKi::Value<&S::incrE, &CDnpvKi::m_incrE>(153),
    DnpvKi::Value<&S::amplitude, &CDnpvKi::m_amplitude>(154),
    DnpvKi::Value<&S::pulseWidth, &CDnpvKi::m_pulseWidth>(157),
    DnpvKi::Value<&S::pulseWidth2, &CDnpvKi::m_pulseWidth2>(540),
    DnpvKi::Value<&S::sampleWidth, &CDnpvKi::m_sampleWidth>(155),
    DnpvKi::Value<&S::pulsePeriod, &CDnpvKi::m_pulsePeriod>(156),
    DnpvKi::Value<&S::quietTime, &CDnpvKi::m_quietTime>(139),
    DnpvKi::Value<&S::sensIndex, &CDnpvKi::m_sensIndex>(321),
    DnpvKi::Value<&S::openCircuit, &CDnpvKi::m_openCircuitInitE>(450),
});

using OcptKaA = Bind<S, COcptKaA>;
constexpr auto kOcptKaA = std::to_array({
    OcptKaA::Value<&S::runTime, &COcptKaA::m_runTime>(158),
    OcptKaA::Value<&S::sampleInterval, &COcptKaA::m_sampleInterval>(138),
    OcptKaA::Value<&S::highE, &COcptKaA::m_highELimit>(149),
    OcptKaA::Value<&S::lowE, &COcptKaA::m_lowELimit>(150),
    OcptKaA::Value<&S::qcmOn, &COcptKaA::m_qcmOn>(1113),
    OcptKaA::HookOut<&QcmIntervalLimit>(),
});

using Ssf = Bind<S, CSsf>;
constexpr auto kSsf = std::to_array({
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1070, 0, 0),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1073, 1, 1),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1078, 2, 2),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1082, 3, 3),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1086, 4, 4),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1090, 5, 5),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1071, 0, 0),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1074, 1, 1),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1079, 2, 2),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1083, 3, 3),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1087, 4, 4),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1091, 5, 5),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(351, 0, 0),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(352, 1, 1),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(353, 2, 2),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(354, 3, 3),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(355, 4, 4),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(356, 5, 5),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1076, 0, 0),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1077, 1, 1),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1080, 2, 2),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1084, 3, 3),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1088, 4, 4),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1092, 5, 5),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1072, 0, 0),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1075, 1, 1),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1081, 2, 2),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1085, 3, 3),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1089, 4, 4),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1093, 5, 5),
    Ssf::Value<&S::initE, &CSsf::m_initE>(134),
    Ssf::Value<&S::sampleInterval, &CSsf::m_sampleInterval>(1094),
    Ssf::Value<&S::runTime, &CSsf::m_runTime>(1095),
    Ssf::Value<&S::quietTime, &CSsf::m_quietTime>(139),
    Ssf::Value<&S::sensIndex, &CSsf::m_sensIndex>(321),
});

using ImpEKi = Bind<S, CImpEKi>;
constexpr auto kImpEKi = std::to_array({
    ImpEKi::Value<&S::initE, &CImpEKi::m_initE>(134),
    ImpEKi::Value<&S::finalE, &CImpEKi::m_finalE>(135),
    ImpEKi::Value<&S::incrE, &CImpEKi::m_incrE>(153),
    ImpEKi::Value<&S::amplitude, &CImpEKi::m_amplitude>(154),
    ImpEKi::Value<&S::frequency, &CImpEKi::m_frequency>(157),
    ImpEKi::Count<&S::cycleCounts, &CImpEKi::m_cycles>(465, 0),
    ImpEKi::Value<&S::quietTime, &CImpEKi::m_quietTime>(139),
    ImpEKi::Value<&S::impSensFlags, &CImpEKi::m_sensIndex>(321, 0),
});

// Steps 7 to 12 travel in the step-sweep tables.
using StepKiB = Bind<S, CStepKiB>;
constexpr auto kStepKiB = std::to_array({
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1076, 0, 0),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1077, 1, 1),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1080, 2, 2),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1084, 3, 3),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1088, 4, 4),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1092, 5, 5),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1094, 0, 6),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1097, 1, 7),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1099, 2, 8),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1101, 3, 9),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1103, 4, 10),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1105, 5, 11),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1072, 0, 0),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1075, 1, 1),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1081, 2, 2),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1085, 3, 3),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1089, 4, 4),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1093, 5, 5),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1096, 0, 6),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1098, 1, 7),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1100, 2, 8),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1102, 3, 9),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1104, 4, 10),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1106, 5, 11),
    StepKiB::Value<&S::initE, &CStepKiB::m_initE>(134),
    StepKiB::Count<&S::segments, &CStepKiB::m_cycles>(128),
    StepKiB::Value<&S::sampleInterval, &CStepKiB::m_sampleInterval>(1095),
    StepKiB::Value<&S::quietTime, &CStepKiB::m_quietTime>(139),
    StepKiB::Value<&S::sensIndex, &CStepKiB::m_sensIndex>(321),
});

using Qcm = Bind<S, CQcm>;
constexpr auto kQcm = std::to_array({
    Qcm::Value<&S::runTime, &CQcm::m_runTime>(158),
    Qcm::Value<&S::sampleInterval, &CQcm::m_sampleInterval>(138),
    Qcm::HookOut<&QcmRecorded>(),
});

// All twelve rows of the dialog: steps 7 to 12 travel in the step-sweep tables.
using Cpcs = Bind<S, CCpcs>;
constexpr auto kCpcs = std::to_array({
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1076, 0, 0),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1077, 1, 1),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1080, 2, 2),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1084, 3, 3),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1088, 4, 4),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1092, 5, 5),
    Cpcs::Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1094, 0, 6),
    Cpcs::Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1097, 1, 7),
    Cpcs::Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1099, 2, 8),
    Cpcs::Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1101, 3, 9),
    Cpcs::Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1103, 4, 10),
    Cpcs::Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1105, 5, 11),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1072, 0, 0),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1075, 1, 1),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1081, 2, 2),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1085, 3, 3),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1089, 4, 4),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1093, 5, 5),
    Cpcs::Value<&S::stepFinalE, &CCpcs::m_stepTime>(1096, 0, 6),
    Cpcs::Value<&S::stepFinalE, &CCpcs::m_stepTime>(1098, 1, 7),
    Cpcs::Value<&S::stepFinalE, &CCpcs::m_stepTime>(1100, 2, 8),
    Cpcs::Value<&S::stepFinalE, &CCpcs::m_stepTime>(1102, 3, 9),
    Cpcs::Value<&S::stepFinalE, &CCpcs::m_stepTime>(1104, 4, 10),
    Cpcs::Value<&S::stepFinalE, &CCpcs::m_stepTime>(1106, 5, 11),
    Cpcs::Count<&S::segments, &CCpcs::m_cycles>(128),
    Cpcs::Value<&S::sampleInterval, &CCpcs::m_sampleInterval>(1095),
    Cpcs::Value<&S::highE, &CCpcs::m_highELimit>(149),
    Cpcs::Value<&S::lowE, &CCpcs::m_lowELimit>(150),
});

// ---- Routing: one dialog per technique; the limits marked for both sides also run before the
// dialog is built.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKaA, kCvKaA>, nullptr, &SweepLimitsBefore},
    {TechId::LSV, &kCase<S, CLsvKaA, kLsvKaA>, nullptr, &SweepLimitsBefore},
    {TechId::SCV, &kCase<S, CScvKiA, kScvKiA>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, kTafelKiA>},
    {TechId::CA, &kCase<S, CCaKaA, kCaKaA>, nullptr, &StepIntervalLimits},
    {TechId::CC, &kCase<S, CCcKiA, kCcKiA>},
    {TechId::DPV, &kCase<S, CDpvKi, kDpvKi>},
    {TechId::NPV, &kCase<S, CNpvKi, kNpvKi>},
    {TechId::SWV, &kCase<S, CSwvKi, kSwvKi>},
    {TechId::ACV, &kCase<S, CAcvKaa, kAcvKaa>},
    {TechId::SHACV, &kCase<S, CShacvKiB, kShacvKiB>},
    {TechId::IT, &kCase<S, CItKaA, kItKaA>, nullptr, &QcmIntervalLimit},
    {TechId::BE, &kCase<S, CBeKaA, kBeKaA>},
    {TechId::HMV, &kCase<S, CHmvKi, kHmvKi>},
    {TechId::IMP, &kCase<S, CImpKiA, kImpKiA>},
    {TechId::CP, &kCase<S, CCpKaA, kCpKaA>, nullptr, &StepIntervalLimits},
    {TechId::PSA, &kCase<S, CPsaKi, kPsaKi>},
    {TechId::IMPT, &kCase<S, CImptKi, kImptKi>},
    {TechId::DPA, &kCase<S, CDpaKi, kDpaKi>},
    {TechId::TPA, &kCase<S, CTpaKi, kTpaKi>},
    {TechId::DDPA, &kCase<S, CDdpaKi, kDdpaKi>},
    {TechId::CPCR, &kCase<S, CCpcrKi, kCpcrKi>},
    {TechId::DNPV, &kCase<S, CDnpvKi, kDnpvKi>},
    {TechId::OCPT, &kCase<S, COcptKaA, kOcptKaA>, nullptr, &QcmIntervalLimit},
    {TechId::SSF, &kCase<S, CSsf, kSsf>},
    {TechId::IMPE, &kCase<S, CImpEKi, kImpEKi>},
    {TechId::STEP, &kCase<S, CStepKiB, kStepKiB>},
    {TechId::QCM, &kCase<S, CQcm, kQcm>},
    {TechId::ISTEP, &kCase<S, CCpcs, kCpcs>},
};

// ---- Sensitivity: 34 rungs m x 10^-(1 + i div 3), m = 1, 0.5, 0.2.

constexpr std::array<float, 34> kLadderValues = {
    0.1f,   0.05f,  0.02f,  0.01f,   5e-3f,   2e-3f,   1e-3f,   5e-4f,   2e-4f,   1e-4f,   5e-5f,   2e-5f,
    1e-5f,  5e-6f,  2e-6f,  1e-6f,   5e-7f,   2e-7f,   1e-7f,   5e-8f,   2e-8f,   1e-8f,   5e-9f,   2e-9f,
    1e-9f,  5e-10f, 2e-10f, 1e-10f,  5e-11f,  2e-11f,  1e-11f,  5e-12f,  2e-12f,  1e-12f,
};

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kLadderValues},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// 1, 2, 5, snapping up: the boundary below a rung is the next lower rung with its leading digit
// d made d.001; the lowest rung's is 0.5001 of itself.
constexpr std::array<series::Rung, 34> kLadder{{
    {0.1f, 0.05001},    {0.05f, 0.02001},   {0.02f, 0.01001},   {0.01f, 0.005001},  {5e-3f, 0.002001},
    {2e-3f, 0.001001},  {1e-3f, 5.001e-4},  {5e-4f, 2.001e-4},  {2e-4f, 1.001e-4},  {1e-4f, 5.001e-5},
    {5e-5f, 2.001e-5},  {2e-5f, 1.001e-5},  {1e-5f, 5.001e-6},  {5e-6f, 2.001e-6},  {2e-6f, 1.001e-6},
    {1e-6f, 5.001e-7},  {5e-7f, 2.001e-7},  {2e-7f, 1.001e-7},  {1e-7f, 5.001e-8},  {5e-8f, 2.001e-8},
    {2e-8f, 1.001e-8},  {1e-8f, 5.001e-9},  {5e-9f, 2.001e-9},  {2e-9f, 1.001e-9},  {1e-9f, 5.001e-10},
    {5e-10f, 2.001e-10}, {2e-10f, 1.001e-10}, {1e-10f, 5.001e-11}, {5e-11f, 2.001e-11}, {2e-11f, 1.001e-11},
    {1e-11f, 5.001e-12}, {5e-12f, 2.001e-12}, {2e-12f, 1.001e-12}, {1e-12f, 5.001e-13},
}};

// ---- Normaliser: the steps of series Ka on the same members; steps 7 to 12 and the recording
// switches are left alone. The grids run before the pulse timing, so a period raised by the pulse
// rule may leave the 1 ms grid.

using series::Techniques;

constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

constexpr ImpedanceDecades kImpedanceDecades{
    10100.0,
    100000.0f,
    {{{1010.0, 10000.0, 10000.0f}, {101.0, 1000.0, 1000.0f}, {10.1, 100.0, 100.0f}}},
    {{{990.0, 10000.0, 1000.0f}, {99.0, 1000.0, 100.0f}, {9.9, 100.0, 10.0f}}},
};

constexpr ImpedanceTimeForm kImpedanceTime{};

constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});

constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // Window and polarity.
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &HalfStepTimeInterval<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids and limits.
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kImpedanceDecades>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    // Pulse timing.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::SHACV}), &LowerToOneTwoFive<&S::frequency>},
    {Techniques::Of({TechId::SHACV}), &SamplePeriodFloor<S, 2.1, 2.0f>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
};

}  // namespace

int CParamKaA::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamKaA::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamKaA::SensitivityToIndex()
{
    series::SnapToLadder({kLadder, false}, sensitivity, sensIndex);
}
