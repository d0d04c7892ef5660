#include "series/ParamKaB.h"

#include <array>
#include <cmath>

#include "app/TechniqueIds.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesQcm.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesWarning.h"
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
#include "techdlg/IpadDialogs.h"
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

using S = CParamKaB;
using series::Bind;
using series::kCase;
using namespace series::rule;

constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- Corrections around the dialogs: the column before the dialog runs on the set before it is
// built (and stays after Cancel); after OK the row's corrections run on the edited values. They
// only ever clear a switch.

void CyclicLimitsBefore(S& set)
{
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>(set);
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.25001>(set);
}

// QCM recording wins over the auxiliary signal.
void CyclicLimitsAfter(S& set)
{
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>(set);
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.2500001>(set);
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
}

void LinearLimitsBefore(S& set)
{
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>(set);
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.25001>(set);
}

// Both recordings may stay on together here.
void LinearLimitsAfter(S& set)
{
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>(set);
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.2500001>(set);
}

void StepLimits(S& set)
{
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>(set);
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>(set);
}

void ChronoamperometryLimitsAfter(S& set)
{
    StepLimits(set);
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
}

void PotentiometryLimitsBefore(S& set)
{
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>(set);
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.0009999>(set);
}

// The auxiliary signal wins over QCM recording.
void PotentiometryLimitsAfter(S& set)
{
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>(set);
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>(set);
    ClearWhenOn<&S::qcmOn, &S::auxInputOn>(set);
}

constexpr auto QcmIntervalLimit = &ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>;

// Sweep-step functions record the auxiliary signal only while every scan rate is at most 0.2 V/s
// and the step sample interval at least 5 ms.
void SweepStepAuxiliaryLimits(S& set)
{
    ClearWhenAnyAbove<&S::auxInputOn, &S::stepRate, 0.2001>(set);
    ClearWhenBelow<&S::auxInputOn, &S::runTime, 0.004999>(set);
}

// The stripping current is a magnitude.
void StrippingCurrentMagnitude(S& set)
{
    set.current1 = std::fabs(set.current1);
}

void QcmRecorded(S& set)
{
    set.qcmOn = 1;
}

// ---- Exchange rows, in the exchange order.

using CvKaB = Bind<S, CCvKaB>;
constexpr auto kCvKaB = std::to_array({
    CvKaB::Value<&S::initE, &CCvKaB::m_initE>(134),
    CvKaB::Value<&S::highE, &CCvKaB::m_highE>(149),
    CvKaB::Value<&S::lowE, &CCvKaB::m_lowE>(150),
    CvKaB::Value<&S::finalE, &CCvKaB::m_finalE>(135),
    CvKaB::Value<&S::scanRate, &CCvKaB::m_scanRate>(137),
    CvKaB::Count<&S::sweepSegments, &CCvKaB::m_sweepSegments>(128),
    CvKaB::Value<&S::sampleInterval, &CCvKaB::m_sampleInterval>(138),
    CvKaB::Value<&S::quietTime, &CCvKaB::m_quietTime>(139),
    CvKaB::Value<&S::sensIndex, &CCvKaB::m_sensIndex>(321),
    CvKaB::Count<&S::initPolarity, &CCvKaB::m_initPolarity>(436),
    CvKaB::Value<&S::autoSens, &CCvKaB::m_autoSens>(523),
    CvKaB::Value<&S::finalEOn, &CCvKaB::m_finalEOn>(1461),
    CvKaB::Value<&S::auxInputOn, &CCvKaB::m_auxInputOn>(1062),
    CvKaB::Value<&S::qcmOn, &CCvKaB::m_qcmOn>(1113),
    CvKaB::HookOut<SegmentsFollowSweepSegments>(),
    CvKaB::HookOut<&CyclicLimitsAfter>(),
});

using LsvKaB = Bind<S, CLsvKaB>;
constexpr auto kLsvKaB = std::to_array({
    LsvKaB::Value<&S::initE, &CLsvKaB::m_initE>(134),
    LsvKaB::Value<&S::finalE, &CLsvKaB::m_finalE>(135),
    LsvKaB::Value<&S::scanRate, &CLsvKaB::m_scanRate>(137),
    LsvKaB::Value<&S::sampleInterval, &CLsvKaB::m_sampleInterval>(138),
    LsvKaB::Value<&S::quietTime, &CLsvKaB::m_quietTime>(139),
    LsvKaB::Value<&S::sensIndex, &CLsvKaB::m_sensIndex>(321),
    LsvKaB::Value<&S::autoSens, &CLsvKaB::m_autoSens>(523),
    LsvKaB::Value<&S::auxInputOn, &CLsvKaB::m_auxInputOn>(1062),
    LsvKaB::Value<&S::qcmOn, &CLsvKaB::m_qcmOn>(1113),
    LsvKaB::Value<&S::ocpAsCenterE, &CLsvKaB::m_ocpAsCenter>(1114),
    LsvKaB::HookOut<&LinearLimitsAfter>(),
});

using ScvKiC = Bind<S, CScvKiC>;
constexpr auto kScvKiC = std::to_array({
    ScvKiC::Value<&S::initE, &CScvKiC::m_initE>(134),
    ScvKiC::Value<&S::finalE, &CScvKiC::m_finalE>(135),
    ScvKiC::Value<&S::incrE, &CScvKiC::m_incrE>(153),
    ScvKiC::Count<&S::sweepSegments, &CScvKiC::m_sweepSegments>(128),
    ScvKiC::Value<&S::sampleWidth, &CScvKiC::m_sampleWidth>(155),
    ScvKiC::Value<&S::pulsePeriod, &CScvKiC::m_pulsePeriod>(156),
    ScvKiC::Value<&S::quietTime, &CScvKiC::m_quietTime>(139),
    ScvKiC::Value<&S::sensIndex, &CScvKiC::m_sensIndex>(321),
    ScvKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using TafelKiC = Bind<S, CTafelKiC>;
constexpr auto kTafelKiC = std::to_array({
    TafelKiC::Value<&S::initE, &CTafelKiC::m_initE>(134),
    TafelKiC::Value<&S::finalE, &CTafelKiC::m_finalE>(135),
    TafelKiC::Count<&S::sweepSegments, &CTafelKiC::m_sweepSegments>(128),
    TafelKiC::Value<&S::holdTime, &CTafelKiC::m_holdTime>(278),
    TafelKiC::Value<&S::scanRate, &CTafelKiC::m_scanRate>(137),
    TafelKiC::Value<&S::quietTime, &CTafelKiC::m_quietTime>(139),
    TafelKiC::Value<&S::autoSens, &CTafelKiC::m_autoSens>(523),
    TafelKiC::Value<&S::sensIndex, &CTafelKiC::m_sensIndex>(321),
    TafelKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using CaKaB = Bind<S, CCaKaB>;
constexpr auto kCaKaB = std::to_array({
    CaKaB::Value<&S::initE, &CCaKaB::m_initE>(134),
    CaKaB::Value<&S::highE, &CCaKaB::m_highE>(149),
    CaKaB::Value<&S::lowE, &CCaKaB::m_lowE>(150),
    CaKaB::Count<&S::sweepSegments, &CCaKaB::m_steps>(128),
    CaKaB::Value<&S::sampleInterval, &CCaKaB::m_sampleInterval>(138),
    CaKaB::Value<&S::pulseWidth, &CCaKaB::m_pulseWidth>(152),
    CaKaB::Value<&S::quietTime, &CCaKaB::m_quietTime>(139),
    CaKaB::Value<&S::sensIndex, &CCaKaB::m_sensIndex>(321),
    CaKaB::Count<&S::initPolarity, &CCaKaB::m_polarityIndex>(436),
    CaKaB::Value<&S::auxInputOn, &CCaKaB::m_auxRecording>(1062),
    CaKaB::Value<&S::qcmOn, &CCaKaB::m_qcmOn>(1113),
    CaKaB::HookOut<SegmentsFollowSweepSegments>(),
    CaKaB::HookOut<&ChronoamperometryLimitsAfter>(),
});

// The dialog is told the list of the twelve decades without the charge entries.
using CcKiC = Bind<S, CCcKiC>;
constexpr auto kCcKiC = std::to_array({
    CcKiC::Value<&S::initE, &CCcKiC::m_initE>(134),
    CcKiC::Value<&S::finalE, &CCcKiC::m_finalE>(135),
    CcKiC::Count<&S::sweepSegments, &CCcKiC::m_steps>(128),
    CcKiC::Value<&S::sampleInterval, &CCcKiC::m_sampleInterval>(138),
    CcKiC::Value<&S::pulseWidth, &CCcKiC::m_pulseWidth>(152),
    CcKiC::Value<&S::quietTime, &CCcKiC::m_quietTime>(139),
    CcKiC::Value<&S::sensIndex, &CCcKiC::m_sensIndex>(321),
    CcKiC::Tell<&CCcKiC::m_sensList, 3>(),
    CcKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvKiC = Bind<S, CDpvKiC>;
constexpr auto kDpvKiC = std::to_array({
    DpvKiC::Value<&S::initE, &CDpvKiC::m_initE>(134),
    DpvKiC::Value<&S::finalE, &CDpvKiC::m_finalE>(135),
    DpvKiC::Value<&S::incrE, &CDpvKiC::m_incrE>(153),
    DpvKiC::Value<&S::amplitude, &CDpvKiC::m_amplitude>(154),
    DpvKiC::Value<&S::pulseWidth, &CDpvKiC::m_pulseWidth>(152),
    DpvKiC::Value<&S::sampleWidth, &CDpvKiC::m_sampleWidth>(155),
    DpvKiC::Value<&S::pulsePeriod, &CDpvKiC::m_pulsePeriod>(156),
    DpvKiC::Value<&S::quietTime, &CDpvKiC::m_quietTime>(139),
    DpvKiC::Value<&S::sensIndex, &CDpvKiC::m_sensIndex>(321),
});

using NpvKiC = Bind<S, CNpvKiC>;
constexpr auto kNpvKiC = std::to_array({
    NpvKiC::Value<&S::initE, &CNpvKiC::m_initE>(134),
    NpvKiC::Value<&S::finalE, &CNpvKiC::m_finalE>(135),
    NpvKiC::Value<&S::incrE, &CNpvKiC::m_incrE>(153),
    NpvKiC::Value<&S::pulseWidth, &CNpvKiC::m_pulseWidth>(152),
    NpvKiC::Value<&S::sampleWidth, &CNpvKiC::m_sampleWidth>(155),
    NpvKiC::Value<&S::pulsePeriod, &CNpvKiC::m_pulsePeriod>(156),
    NpvKiC::Value<&S::quietTime, &CNpvKiC::m_quietTime>(139),
    NpvKiC::Value<&S::sensIndex, &CNpvKiC::m_sensIndex>(321),
});

using SwvKiC = Bind<S, CSwvKiC>;
constexpr auto kSwvKiC = std::to_array({
    SwvKiC::Value<&S::initE, &CSwvKiC::m_initE>(134),
    SwvKiC::Value<&S::finalE, &CSwvKiC::m_finalE>(135),
    SwvKiC::Value<&S::incrE, &CSwvKiC::m_incrE>(153),
    SwvKiC::Value<&S::amplitude, &CSwvKiC::m_amplitude>(154),
    SwvKiC::Value<&S::frequency, &CSwvKiC::m_frequency>(157),
    SwvKiC::Value<&S::quietTime, &CSwvKiC::m_quietTime>(139),
    SwvKiC::Value<&S::sensIndex, &CSwvKiC::m_sensIndex>(321),
});

using AcvKaB = Bind<S, CAcvKaB>;
constexpr auto kAcvKaB = std::to_array({
    AcvKaB::Value<&S::initE, &CAcvKaB::m_initE>(134),
    AcvKaB::Value<&S::finalE, &CAcvKaB::m_finalE>(135),
    AcvKaB::Value<&S::incrE, &CAcvKaB::m_incrE>(153),
    AcvKaB::Value<&S::amplitude, &CAcvKaB::m_amplitude>(154),
    AcvKaB::Value<&S::frequency, &CAcvKaB::m_frequency>(157),
    AcvKaB::Value<&S::pulsePeriod, &CAcvKaB::m_pulsePeriod>(156),
    AcvKaB::Value<&S::quietTime, &CAcvKaB::m_quietTime>(139),
    AcvKaB::Value<&S::sensIndex, &CAcvKaB::m_sensIndex>(321),
    AcvKaB::Value<&S::autoSens, &CAcvKaB::m_autoSens>(523),
    AcvKaB::Value<&S::impBias, &CAcvKaB::m_biasDcCurrent>(1338),
    AcvKaB::Value<&S::qcmOn, &CAcvKaB::m_qcmOn>(1113),
});

using ShacvKiC = Bind<S, CShacvKiC>;
constexpr auto kShacvKiC = std::to_array({
    ShacvKiC::Value<&S::initE, &CShacvKiC::m_initE>(134),
    ShacvKiC::Value<&S::finalE, &CShacvKiC::m_finalE>(135),
    ShacvKiC::Value<&S::incrE, &CShacvKiC::m_incrE>(153),
    ShacvKiC::Value<&S::amplitude, &CShacvKiC::m_amplitude>(154),
    ShacvKiC::Value<&S::frequency, &CShacvKiC::m_frequency>(157),
    ShacvKiC::Value<&S::pulsePeriod, &CShacvKiC::m_pulsePeriod>(156),
    ShacvKiC::Value<&S::quietTime, &CShacvKiC::m_quietTime>(139),
    ShacvKiC::Value<&S::sensIndex, &CShacvKiC::m_sensIndex>(321),
    ShacvKiC::Value<&S::autoSens, &CShacvKiC::m_autoSens>(523),
    ShacvKiC::Value<&S::impBias, &CShacvKiC::m_biasDcCurrent>(1338),
});

using ItKaB = Bind<S, CItKaB>;
constexpr auto kItKaB = std::to_array({
    ItKaB::Value<&S::initE, &CItKaB::m_initE>(134),
    ItKaB::Value<&S::runTime, &CItKaB::m_runTime>(158),
    ItKaB::Value<&S::sampleInterval, &CItKaB::m_sampleInterval>(138),
    ItKaB::Value<&S::quietTime, &CItKaB::m_quietTime>(139),
    ItKaB::Value<&S::scalesDuringRun, &CItKaB::m_scalesIndex>(377),
    ItKaB::Value<&S::sensIndex, &CItKaB::m_sensIndex>(321),
    ItKaB::Value<&S::auxInputOn, &CItKaB::m_auxRecording>(1062),
    ItKaB::Value<&S::qcmOn, &CItKaB::m_qcmOn>(1113),
    ItKaB::HookOut<IntervalUsedFollowsInterval>(),
    ItKaB::HookOut<&StepLimits>(),
});

using BeKiC = Bind<S, CBeKiC>;
constexpr auto kBeKiC = std::to_array({
    BeKiC::Value<&S::initE, &CBeKiC::m_electrolysisE>(134),
    BeKiC::Value<&S::sampleInterval, &CBeKiC::m_dataStorageInterval>(138),
    BeKiC::Value<&S::endCurrentRatio, &CBeKiC::m_endCurrentRatio>(477),
    BeKiC::Value<&S::runTime, &CBeKiC::m_runTime>(1681),
    BeKiC::Value<&S::preelectrolysisE, &CBeKiC::m_preelectrolysisE>(503),
    BeKiC::Value<&S::holdTime, &CBeKiC::m_preelectrolysisTime>(504),
    BeKiC::Value<&S::sensIndex, &CBeKiC::m_sensIndex>(321),
    BeKiC::Value<&S::autoSens, &CBeKiC::m_autoSens>(523),
});

using HmvKiC = Bind<S, CHmvKiC>;
constexpr auto kHmvKiC = std::to_array({
    HmvKiC::Value<&S::initE, &CHmvKiC::m_initE>(134),
    HmvKiC::Value<&S::finalE, &CHmvKiC::m_finalE>(135),
    HmvKiC::Value<&S::incrE, &CHmvKiC::m_incrE>(153),
    HmvKiC::Value<&S::rdeRate, &CHmvKiC::m_rdeRate>(155),
    HmvKiC::Count<&S::frequency, &CHmvKiC::m_frequency>(157),
    HmvKiC::Value<&S::amplitude, &CHmvKiC::m_amplitude>(154),
    HmvKiC::Count<&S::segments, &CHmvKiC::m_segments>(465),
    HmvKiC::Value<&S::quietTime, &CHmvKiC::m_quietTime>(139),
    HmvKiC::Value<&S::sensIndex, &CHmvKiC::m_sensIndex>(321),
});

// The ten manual sensitivity words and the measurement mode travel without a control of their own.
using ImpKiC = Bind<S, CImpKiC>;
constexpr auto kImpKiC = std::to_array({
    ImpKiC::Value<&S::initE, &CImpKiC::m_initE>(134),
    ImpKiC::Value<&S::highFreq, &CImpKiC::m_highFreq>(159),
    ImpKiC::Value<&S::lowFreq, &CImpKiC::m_lowFreq>(469),
    ImpKiC::Value<&S::amplitude, &CImpKiC::m_amplitude>(154),
    ImpKiC::Value<&S::quietTime, &CImpKiC::m_quietTime>(139),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles1>(1409, 0),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p1>(466, 1),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p01>(467, 2),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p001>(468, 3),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p0001>(470, 4),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p00001>(471, 5),
    ImpKiC::Count<&S::highBandCycles, &CImpKiC::m_cycles10k>(279, 1),
    ImpKiC::Count<&S::highBandCycles, &CImpKiC::m_cycles1k>(280, 2),
    ImpKiC::Count<&S::highBandCycles, &CImpKiC::m_cycles100>(281, 3),
    ImpKiC::Count<&S::highBandCycles, &CImpKiC::m_cycles10>(282, 4),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points0p1>(1068, 0),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points0p01>(1071, 1),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points0p001>(1072, 2),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points0p0001>(1073, 3),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points0p00001>(1074, 4),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points1>(1079, 5),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points10>(1078, 6),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points100>(1077, 7),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points1k>(1076, 8),
    ImpKiC::Value<&S::pointsPerDecade, &CImpKiC::m_points10k>(1075, 9),
    ImpKiC::Value<&S::impBias, &CImpKiC::m_biasIndex>(1338),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens10k>(0, 0),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens1k>(0, 1),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens100>(0, 2),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens10>(0, 3),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens1>(0, 4),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens0p1>(0, 5),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens0p01>(0, 6),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens0p001>(0, 7),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens0p0001>(0, 8),
    ImpKiC::Value<&S::impSensFlags, &CImpKiC::m_sens0p00001>(0, 9),
    ImpKiC::Value<&S::impMeasureMode, &CImpKiC::m_ftMode>(0),
});

using CpKaB = Bind<S, CCpKaB>;
constexpr auto kCpKaB = std::to_array({
    CpKaB::Value<&S::current1, &CCpKaB::m_cathodicCurrent>(449),
    CpKaB::Value<&S::current2, &CCpKaB::m_anodicCurrent>(450),
    CpKaB::Value<&S::highE, &CCpKaB::m_highELimit>(149),
    CpKaB::Value<&S::levelT, &CCpKaB::m_highEHoldTime>(1550, 2),
    CpKaB::Value<&S::lowE, &CCpKaB::m_lowELimit>(150),
    CpKaB::Value<&S::levelT, &CCpKaB::m_lowEHoldTime>(1551, 3),
    CpKaB::Value<&S::levelT, &CCpKaB::m_cathodicTime>(524, 0),
    CpKaB::Value<&S::levelT, &CCpKaB::m_anodicTime>(525, 1),
    CpKaB::Count<&S::initPolarity, &CCpKaB::m_polarityIndex>(377),
    CpKaB::Count<&S::sweepSegments, &CCpKaB::m_segments>(128),
    CpKaB::Value<&S::sampleInterval, &CCpKaB::m_dataStorageInterval>(138),
    CpKaB::Value<&S::currentSwitchMode, &CCpKaB::m_switchPriority>(201),
    CpKaB::Value<&S::auxInputOn, &CCpKaB::m_auxRecording>(1062),
    CpKaB::Value<&S::qcmOn, &CCpKaB::m_qcmOn>(1113),
    CpKaB::HookOut<SegmentsFollowSweepSegments>(),
    CpKaB::HookOut<&PotentiometryLimitsAfter>(),
});

using PsaKiB = Bind<S, CPsaKiB>;
constexpr auto kPsaKiB = std::to_array({
    PsaKiB::Value<&S::depositionE, &CPsaKiB::m_depositionE>(456),
    PsaKiB::Value<&S::finalE, &CPsaKiB::m_finalE>(135),
    PsaKiB::Value<&S::depositionTime, &CPsaKiB::m_depositionTime>(457),
    PsaKiB::Value<&S::current1, &CPsaKiB::m_strippingCurrent>(458),
    PsaKiB::Value<&S::quietTime, &CPsaKiB::m_quietTime>(139),
    PsaKiB::Value<&S::sampleInterval, &CPsaKiB::m_sampleInterval>(138),
});

using ImptKiC = Bind<S, CImptKiC>;
constexpr auto kImptKiC = std::to_array({
    ImptKiC::Value<&S::initE, &CImptKiC::m_initE>(134),
    ImptKiC::Value<&S::amplitude, &CImptKiC::m_amplitude>(154),
    ImptKiC::Value<&S::frequency, &CImptKiC::m_frequency>(157),
    ImptKiC::Count<&S::cycleCounts, &CImptKiC::m_cycles>(465, 0),
    ImptKiC::Value<&S::sampleInterval, &CImptKiC::m_sampleInterval>(156),
    ImptKiC::Value<&S::runTime, &CImptKiC::m_runTime>(158),
    ImptKiC::Value<&S::quietTime, &CImptKiC::m_quietTime>(139),
    ImptKiC::Value<&S::impSensFlags, &CImptKiC::m_sensIndex>(321, 0),
    ImptKiC::Value<&S::impBias, &CImptKiC::m_biasIndex>(1338),
});

using DpaKiC = Bind<S, CDpaKiC>;
constexpr auto kDpaKiC = std::to_array({
    DpaKiC::Value<&S::initE, &CDpaKiC::m_initE>(134),
    DpaKiC::Value<&S::levelE, &CDpaKiC::m_cleaningE>(531, 0),
    DpaKiC::Value<&S::levelE, &CDpaKiC::m_pulseE1>(522, 1),
    DpaKiC::Value<&S::levelE, &CDpaKiC::m_pulseE2>(535, 2),
    DpaKiC::Value<&S::levelT, &CDpaKiC::m_cleaningTime>(524, 0),
    DpaKiC::Value<&S::levelT, &CDpaKiC::m_pulseT1>(525, 1),
    DpaKiC::Value<&S::levelT, &CDpaKiC::m_pulseT2>(526, 2),
    DpaKiC::Count<&S::sweepSegments, &CDpaKiC::m_cycles>(128),
    DpaKiC::Value<&S::quietTime, &CDpaKiC::m_quietTime>(139),
    DpaKiC::Value<&S::scalesDuringRun, &CDpaKiC::m_scalesIndex>(377),
    DpaKiC::Value<&S::sensIndex, &CDpaKiC::m_sensIndex>(321),
    DpaKiC::Value<&S::openCircuit, &CDpaKiC::m_openCircuitCleaning>(450),
    DpaKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using TpaKiC = Bind<S, CTpaKiC>;
constexpr auto kTpaKiC = std::to_array({
    TpaKiC::Value<&S::levelE, &CTpaKiC::m_potential1>(531, 0),
    TpaKiC::Value<&S::levelE, &CTpaKiC::m_potential2>(522, 1),
    TpaKiC::Value<&S::levelE, &CTpaKiC::m_potential3>(535, 2),
    TpaKiC::Value<&S::levelT, &CTpaKiC::m_duration1>(524, 0),
    TpaKiC::Value<&S::levelT, &CTpaKiC::m_duration2>(525, 1),
    TpaKiC::Value<&S::levelT, &CTpaKiC::m_duration3>(526, 2),
    TpaKiC::Value<&S::incrE, &CTpaKiC::m_incrE>(153),
    TpaKiC::Value<&S::initE, &CTpaKiC::m_initE>(134),
    TpaKiC::Value<&S::finalE, &CTpaKiC::m_finalE>(135),
    TpaKiC::Count<&S::sweepSegments, &CTpaKiC::m_cycles>(128),
    TpaKiC::Value<&S::quietTime, &CTpaKiC::m_quietTime>(139),
    TpaKiC::Value<&S::scalesDuringRun, &CTpaKiC::m_scalesIndex>(377),
    TpaKiC::Value<&S::sensIndex, &CTpaKiC::m_sensIndex>(321),
    TpaKiC::Value<&S::openCircuit, &CTpaKiC::m_openCircuit>(450),
    TpaKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using DdpaKiC = Bind<S, CDdpaKiC>;
constexpr auto kDdpaKiC = std::to_array({
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_cleaningE1>(531, 0),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_pulseE1>(522, 1),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_pulseE2>(535, 2),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_cleaningE2>(532, 3),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_pulseE3>(523, 4),
    DdpaKiC::Value<&S::levelE, &CDdpaKiC::m_pulseE4>(536, 5),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_cleaningTime1>(524, 0),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_pulseT1>(525, 1),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_pulseT2>(526, 2),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_cleaningTime2>(527, 3),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_pulseT3>(528, 4),
    DdpaKiC::Value<&S::levelT, &CDdpaKiC::m_pulseT4>(529, 5),
    DdpaKiC::Value<&S::initE, &CDdpaKiC::m_initE>(134),
    DdpaKiC::Count<&S::sweepSegments, &CDdpaKiC::m_cycles>(128),
    DdpaKiC::Value<&S::quietTime, &CDdpaKiC::m_quietTime>(139),
    DdpaKiC::Value<&S::scalesDuringRun, &CDdpaKiC::m_scalesIndex>(377),
    DdpaKiC::Value<&S::sensIndex, &CDdpaKiC::m_sensIndex>(321),
    DdpaKiC::Value<&S::openCircuit, &CDdpaKiC::m_openCircuitCleaning1>(450),
    DdpaKiC::Value<&S::openCircuit2, &CDdpaKiC::m_openCircuitCleaning2>(452),
    DdpaKiC::HookOut<SegmentsFollowSweepSegments>(),
});

using CpcrZaC = Bind<S, CCpcrZaC>;
constexpr auto kCpcrZaC = std::to_array({
    CpcrZaC::Value<&S::current1, &CCpcrZaC::m_initialCurrent>(449),
    CpcrZaC::Value<&S::current2, &CCpcrZaC::m_finalCurrent>(450),
    CpcrZaC::Value<&S::highE, &CCpcrZaC::m_highELimit>(149),
    CpcrZaC::Value<&S::lowE, &CCpcrZaC::m_lowELimit>(150),
    CpcrZaC::Value<&S::scanRate, &CCpcrZaC::m_currentScanRate>(137),
    CpcrZaC::Value<&S::sampleInterval, &CCpcrZaC::m_dataStorageInterval>(138),
});

using DnpvKiC = Bind<S, CDnpvKiC>;
constexpr auto kDnpvKiC = std::to_array({
    DnpvKiC::Value<&S::initE, &CDnpvKiC::m_initE>(134),
    DnpvKiC::Value<&S::finalE, &CDnpvKiC::m_finalE>(135),
    DnpvKiC::Value<&S::incrE, &CDnpvKiC::m_incrE>(153),
    DnpvKiC::Value<&S::amplitude, &CDnpvKiC::m_amplitude>(154),
    DnpvKiC::Value<&S::pulseWidth, &CDnpvKiC::m_pulseWidth>(157),
    DnpvKiC::Value<&S::pulseWidth2, &CDnpvKiC::m_pulseWidth2>(540),
    DnpvKiC::Value<&S::sampleWidth, &CDnpvKiC::m_sampleWidth>(155),
    DnpvKiC::Value<&S::pulsePeriod, &CDnpvKiC::m_pulsePeriod>(156),
    DnpvKiC::Value<&S::quietTime, &CDnpvKiC::m_quietTime>(139),
    DnpvKiC::Value<&S::sensIndex, &CDnpvKiC::m_sensIndex>(321),
    DnpvKiC::Value<&S::openCircuit, &CDnpvKiC::m_openCircuitInitE>(450),
});

using OcptKab = Bind<S, COcptKab>;
constexpr auto kOcptKab = std::to_array({
    OcptKab::Value<&S::runTime, &COcptKab::m_runTime>(158),
    OcptKab::Value<&S::sampleInterval, &COcptKab::m_sampleInterval>(138),
    OcptKab::Value<&S::highE, &COcptKab::m_highELimit>(149),
    OcptKab::Value<&S::lowE, &COcptKab::m_lowELimit>(150),
    OcptKab::Value<&S::qcmOn, &COcptKab::m_qcmOn>(1113),
    OcptKab::HookOut<QcmIntervalLimit>(),
});

// The auxiliary signal travels through the dialog's word without a control of its own.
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
    Ssf::Value<&S::auxInputOn, &CSsf::m_auxRecording>(0),
    Ssf::HookOut<&SweepStepAuxiliaryLimits>(),
});

using ImpeKiC = Bind<S, CImpeKiC>;
constexpr auto kImpeKiC = std::to_array({
    ImpeKiC::Value<&S::initE, &CImpeKiC::m_initE>(134),
    ImpeKiC::Value<&S::finalE, &CImpeKiC::m_finalE>(135),
    ImpeKiC::Value<&S::incrE, &CImpeKiC::m_incrE>(153),
    ImpeKiC::Value<&S::amplitude, &CImpeKiC::m_amplitude>(154),
    ImpeKiC::Value<&S::frequency, &CImpeKiC::m_frequency>(157),
    ImpeKiC::Count<&S::cycleCounts, &CImpeKiC::m_cycles>(465, 0),
    ImpeKiC::Value<&S::quietTime, &CImpeKiC::m_quietTime>(139),
    ImpeKiC::Value<&S::impSensFlags, &CImpeKiC::m_sensIndex>(321, 0),
    ImpeKiC::Value<&S::impBias, &CImpeKiC::m_biasIndex>(1338),
});

// Steps 7 to 12 travel in the step-sweep tables.
using StepKiC = Bind<S, CStepKiC>;
constexpr auto kStepKiC = std::to_array({
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1076, 0, 0),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1077, 1, 1),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1080, 2, 2),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1084, 3, 3),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1088, 4, 4),
    StepKiC::Value<&S::levelE, &CStepKiC::m_stepE>(1092, 5, 5),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1094, 0, 6),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1097, 1, 7),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1099, 2, 8),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1101, 3, 9),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1103, 4, 10),
    StepKiC::Value<&S::stepInitE, &CStepKiC::m_stepE>(1105, 5, 11),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1072, 0, 0),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1075, 1, 1),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1081, 2, 2),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1085, 3, 3),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1089, 4, 4),
    StepKiC::Value<&S::levelT, &CStepKiC::m_stepTime>(1093, 5, 5),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1096, 0, 6),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1098, 1, 7),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1100, 2, 8),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1102, 3, 9),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1104, 4, 10),
    StepKiC::Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1106, 5, 11),
    StepKiC::Value<&S::initE, &CStepKiC::m_initE>(134),
    StepKiC::Count<&S::segments, &CStepKiC::m_cycles>(128),
    StepKiC::Value<&S::sampleInterval, &CStepKiC::m_sampleInterval>(1095),
    StepKiC::Value<&S::quietTime, &CStepKiC::m_quietTime>(139),
    StepKiC::Value<&S::sensIndex, &CStepKiC::m_sensIndex>(321),
});

using Qcm = Bind<S, CQcm>;
constexpr auto kQcm = std::to_array({
    Qcm::Value<&S::runTime, &CQcm::m_runTime>(158),
    Qcm::Value<&S::sampleInterval, &CQcm::m_sampleInterval>(138),
    Qcm::HookOut<&QcmRecorded>(),
});

// All twelve rows of the dialog: steps 7 to 12 travel in the step-sweep tables.
using CpcsZaC = Bind<S, CCpcsZaC>;
constexpr auto kCpcsZaC = std::to_array({
    CpcsZaC::Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1076, 0, 0),
    CpcsZaC::Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1077, 1, 1),
    CpcsZaC::Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1080, 2, 2),
    CpcsZaC::Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1084, 3, 3),
    CpcsZaC::Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1088, 4, 4),
    CpcsZaC::Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1092, 5, 5),
    CpcsZaC::Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1094, 0, 6),
    CpcsZaC::Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1097, 1, 7),
    CpcsZaC::Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1099, 2, 8),
    CpcsZaC::Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1101, 3, 9),
    CpcsZaC::Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1103, 4, 10),
    CpcsZaC::Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1105, 5, 11),
    CpcsZaC::Value<&S::levelT, &CCpcsZaC::m_stepTime>(1072, 0, 0),
    CpcsZaC::Value<&S::levelT, &CCpcsZaC::m_stepTime>(1075, 1, 1),
    CpcsZaC::Value<&S::levelT, &CCpcsZaC::m_stepTime>(1081, 2, 2),
    CpcsZaC::Value<&S::levelT, &CCpcsZaC::m_stepTime>(1085, 3, 3),
    CpcsZaC::Value<&S::levelT, &CCpcsZaC::m_stepTime>(1089, 4, 4),
    CpcsZaC::Value<&S::levelT, &CCpcsZaC::m_stepTime>(1093, 5, 5),
    CpcsZaC::Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1096, 0, 6),
    CpcsZaC::Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1098, 1, 7),
    CpcsZaC::Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1100, 2, 8),
    CpcsZaC::Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1102, 3, 9),
    CpcsZaC::Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1104, 4, 10),
    CpcsZaC::Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1106, 5, 11),
    CpcsZaC::Count<&S::segments, &CCpcsZaC::m_cycles>(128),
    CpcsZaC::Value<&S::sampleInterval, &CCpcsZaC::m_sampleInterval>(1095),
    CpcsZaC::Value<&S::highE, &CCpcsZaC::m_highELimit>(149),
    CpcsZaC::Value<&S::lowE, &CCpcsZaC::m_lowELimit>(150),
});

using IpadKiC = Bind<S, CIpadKiC>;
constexpr auto kIpadKiC = std::to_array({
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_startE>(1076, 0),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_peakE>(1077, 1),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_returnE>(1080, 2),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_holdE>(1084, 3),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_oxdE>(1088, 4),
    IpadKiC::Value<&S::levelE, &CIpadKiC::m_redE>(1092, 5),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_startHoldTime>(1072, 0),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_forwardScanTime>(1075, 1),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_reverseScanTime>(1081, 2),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_holdTime>(1085, 3),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_oxdTime>(1089, 4),
    IpadKiC::Value<&S::levelT, &CIpadKiC::m_redTime>(1093, 5),
    IpadKiC::Count<&S::segments, &CIpadKiC::m_cycles>(128),
    IpadKiC::Value<&S::quietTime, &CIpadKiC::m_quietTime>(139),
    IpadKiC::Value<&S::scalesDuringRun, &CIpadKiC::m_scalesIndex>(377),
    IpadKiC::Value<&S::sensIndex, &CIpadKiC::m_sensIndex>(321),
});

using EcnKiC = Bind<S, CEcnKiC>;
constexpr auto kEcnKiC = std::to_array({
    EcnKiC::Value<&S::sampleInterval, &CEcnKiC::m_sampleInterval>(138),
    EcnKiC::Value<&S::runTime, &CEcnKiC::m_runTime>(158),
    EcnKiC::Value<&S::quietTime, &CEcnKiC::m_quietTime>(139),
    EcnKiC::Value<&S::sensIndex, &CEcnKiC::m_sensIndex>(321),
    EcnKiC::Value<&S::sens2Index, &CEcnKiC::m_potentialGain>(204),
    EcnKiC::Value<&S::ecnMode, &CEcnKiC::m_measureMode>(201),
});

using Smpl = Bind<S, CSmpl>;
constexpr auto kSmpl = std::to_array({
    Smpl::Value<&S::initE, &CSmpl::m_initE>(134),
    Smpl::Value<&S::srcInternalDummy, &CSmpl::m_internalDummyCell>(1263),
    Smpl::Value<&S::srcSimulation, &CSmpl::m_simulation>(1531),
    Smpl::Value<&S::sampleIntervalUsed, &CSmpl::m_sampleInterval>(138),
    Smpl::Value<&S::frequency, &CSmpl::m_signalFrequency>(1529),
    Smpl::Value<&S::phase, &CSmpl::m_phase>(273),
    Smpl::Value<&S::amplitude, &CSmpl::m_amplitude>(154),
    Smpl::Value<&S::schemePoints, &CSmpl::m_points>(1530),
    Smpl::Value<&S::sensIndex, &CSmpl::m_sensIndex>(321),
    Smpl::Value<&S::schemeGain, &CSmpl::m_gain0Index>(1378, 0),
    Smpl::Value<&S::schemeGain, &CSmpl::m_gain1Index>(1524, 1),
    Smpl::Value<&S::schemeGain, &CSmpl::m_gain2Index>(1525, 2),
    Smpl::Value<&S::schemeGain, &CSmpl::m_gain3Index>(1526, 3),
    Smpl::Value<&S::schemeChannel, &CSmpl::m_channelIndex>(1527),
});

// ---- Routing: one dialog per technique; the corrections of the column before the dialog run on
// the set before it is built.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKaB, kCvKaB>, nullptr, &CyclicLimitsBefore},
    {TechId::LSV, &kCase<S, CLsvKaB, kLsvKaB>, nullptr, &LinearLimitsBefore},
    {TechId::SCV, &kCase<S, CScvKiC, kScvKiC>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, kTafelKiC>},
    {TechId::CA, &kCase<S, CCaKaB, kCaKaB>, nullptr, &StepLimits},
    {TechId::CC, &kCase<S, CCcKiC, kCcKiC>},
    {TechId::DPV, &kCase<S, CDpvKiC, kDpvKiC>},
    {TechId::NPV, &kCase<S, CNpvKiC, kNpvKiC>},
    {TechId::SWV, &kCase<S, CSwvKiC, kSwvKiC>},
    {TechId::ACV, &kCase<S, CAcvKaB, kAcvKaB>},
    {TechId::SHACV, &kCase<S, CShacvKiC, kShacvKiC>},
    {TechId::IT, &kCase<S, CItKaB, kItKaB>, nullptr, &StepLimits},
    {TechId::BE, &kCase<S, CBeKiC, kBeKiC>},
    {TechId::HMV, &kCase<S, CHmvKiC, kHmvKiC>},
    {TechId::IMP, &kCase<S, CImpKiC, kImpKiC>},
    {TechId::CP, &kCase<S, CCpKaB, kCpKaB>, nullptr, &PotentiometryLimitsBefore},
    {TechId::PSA, &kCase<S, CPsaKiB, kPsaKiB>, nullptr, &StrippingCurrentMagnitude},
    {TechId::IMPT, &kCase<S, CImptKiC, kImptKiC>},
    {TechId::DPA, &kCase<S, CDpaKiC, kDpaKiC>},
    {TechId::TPA, &kCase<S, CTpaKiC, kTpaKiC>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, kDdpaKiC>},
    {TechId::CPCR, &kCase<S, CCpcrZaC, kCpcrZaC>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, kDnpvKiC>},
    {TechId::OCPT, &kCase<S, COcptKab, kOcptKab>, nullptr, QcmIntervalLimit},
    {TechId::SSF, &kCase<S, CSsf, kSsf>, nullptr, &SweepStepAuxiliaryLimits},
    {TechId::IMPE, &kCase<S, CImpeKiC, kImpeKiC>},
    {TechId::STEP, &kCase<S, CStepKiC, kStepKiC>},
    {TechId::QCM, &kCase<S, CQcm, kQcm>},
    {TechId::ISTEP, &kCase<S, CCpcsZaC, kCpcsZaC>},
    {TechId::IPAD, &kCase<S, CIpadKiC, kIpadKiC>},
    {TechId::ECN, &kCase<S, CEcnKiC, kEcnKiC>},
    {TechId::SMPL, &kCase<S, CSmpl, kSmpl>},
};

// ---- Sensitivity: twelve decades.

constexpr std::array<float, 12> kDecades = {0.1f,  0.01f,  1e-3f,  1e-4f,  1e-5f,  1e-6f,
                                            1e-7f, 1e-8f,  1e-9f,  1e-10f, 1e-11f, 1e-12f};

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kDecades},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Decades, snapping up: the boundary below rung 10^-k is 1.001 x 10^-(k+1).
constexpr std::array<series::Rung, 12> kDecadeLadder{{
    {0.1f, 0.01001},
    {0.01f, 0.001001},
    {1e-3f, 1.001e-4},
    {1e-4f, 1.001e-5},
    {1e-5f, 1.001e-6},
    {1e-6f, 1.001e-7},
    {1e-7f, 1.001e-8},
    {1e-8f, 1.001e-9},
    {1e-9f, 1.001e-10},
    {1e-10f, 1.001e-11},
    {1e-11f, 1.001e-12},
    {1e-12f, 1.001e-13},
}};

// ---- Warnings.

constexpr series::WarningText kWarnings[] = {
    {21, "Minimum sample interval 0.001V when scan rate is greater than 0.001V/s."},
    {22, "When scan potential range exceeds 6.5535V, sample interval 0.0005V is not valid. It is adjusted to 0.001V"},
    {23, "When scan potential range exceeds 6.5535V, sample interval 0.00015V is not valid. It is adjusted to 0.0002V"},
    {24, "Minimum sample interval 0.001V, if EQCM or Auxliary channel enabled or Auto sensitivity."},
};

// ---- Normaliser.

using series::Techniques;

constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// The frequencies in order and a decade apart when equal; no decade snapping in this series.
void OrderFrequencies(S& set)
{
    if (set.highFreq < set.lowFreq) {
        std::swap(set.highFreq, set.lowFreq);
    }
    if (set.highFreq == set.lowFreq) {
        set.highFreq = static_cast<float>(10.0 * F(set.lowFreq));
    }
}

// With auxiliary recording chronopotentiometry holds at neither limit.
void NoHoldsWhileRecordingAuxiliary(S& set)
{
    if (set.auxInputOn != 0) {
        set.levelT[2] = 0.0f;
        set.levelT[3] = 0.0f;
    }
}

// Above 10.01 Hz the interval is at least 2 s; the run time is not adjusted.
constexpr ImpedanceTimeForm kImpedanceTime{.floor = 2.0f, .runTimeFloor = false};

constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
constexpr Techniques kSweeps = Techniques::Of({TechId::CV, TechId::LSV});

constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // Window and polarity.
    {Techniques::Of({TechId::CV}), &FinalEWindow<S, VertexOrder::KeepsPolarity>},
    {Techniques::Of({TechId::CA}), &StepWindow<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &NoHoldsWhileRecordingAuxiliary},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids and limits.
    {kSweeps, &SweepIntervalFloor<&CParamKaB::ShowParamWarning, 24, &S::autoSens, &S::auxInputOn, &S::qcmOn>},
    {kSweeps, &SweepInterval<S, &CParamKaB::ShowParamWarning>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT, TechId::OCPT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT, TechId::OCPT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &OrderFrequencies},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Orders of the pulse timings.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    // The point budget of multi-potential steps.
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &ShowTooManyPointsBox>},
};

}  // namespace

int CParamKaB::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamKaB::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamKaB::SensitivityToIndex()
{
    series::SnapToLadder({kDecadeLadder, false}, sensitivity, sensIndex);
}

void CParamKaB::ShowParamWarning(int code)
{
    series::ShowWarning(code, kWarnings);
}
