#include "series/ParamKi.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityScalesKi.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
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
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamKi;
using series::Bind;
using series::kCase;

constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// Automatic sensitivity only up to 10 mV/s. It runs before the flag goes into the dialog, so the
// dialog shows it corrected and the correction stays after Cancel, and again once it is back.
constexpr auto AutoSensOnlyWhenSlow = &series::rule::ClearWhenAbove<&S::autoSens, &S::scanRate, 0.010001>;

// ---- Exchange rows, in the exchange order.

using CvKi = Bind<S, CCvKi>;
constexpr auto kCvKi = std::to_array({
    CvKi::Value<&S::initE, &CCvKi::m_initE>(134),
    CvKi::Value<&S::highE, &CCvKi::m_highE>(149),
    CvKi::Value<&S::lowE, &CCvKi::m_lowE>(150),
    CvKi::Value<&S::scanRate, &CCvKi::m_scanRate>(137),
    CvKi::Count<&S::sweepSegments, &CCvKi::m_sweepSegments>(128),
    CvKi::Value<&S::sampleInterval, &CCvKi::m_sampleInterval>(138),
    CvKi::Value<&S::quietTime, &CCvKi::m_quietTime>(139),
    CvKi::Value<&S::sensIndex, &CCvKi::m_sensIndex>(321),
    CvKi::Count<&S::initPolarity, &CCvKi::m_initPolarity>(436),
    CvKi::HookIn<AutoSensOnlyWhenSlow>(),
    CvKi::Value<&S::autoSens, &CCvKi::m_autoSens>(523),
    CvKi::HookOut<AutoSensOnlyWhenSlow>(),
    CvKi::Value<&S::completeCycles, &CCvKi::m_completeCycles>(1069),
    CvKi::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvKi = Bind<S, CLsvKi>;
constexpr auto kLsvKi = std::to_array({
    LsvKi::Value<&S::initE, &CLsvKi::m_initE>(134),
    LsvKi::Value<&S::finalE, &CLsvKi::m_finalE>(135),
    LsvKi::Value<&S::scanRate, &CLsvKi::m_scanRate>(137),
    LsvKi::Value<&S::sampleInterval, &CLsvKi::m_sampleInterval>(138),
    LsvKi::Value<&S::quietTime, &CLsvKi::m_quietTime>(139),
    LsvKi::Value<&S::sensIndex, &CLsvKi::m_sensIndex>(321),
    LsvKi::HookIn<AutoSensOnlyWhenSlow>(),
    LsvKi::Value<&S::autoSens, &CLsvKi::m_autoSens>(523),
    LsvKi::HookOut<AutoSensOnlyWhenSlow>(),
});

using ScvKi = Bind<S, CScvKi>;
constexpr auto kScvKi = std::to_array({
    ScvKi::Value<&S::initE, &CScvKi::m_initE>(134),
    ScvKi::Value<&S::finalE, &CScvKi::m_finalE>(135),
    ScvKi::Value<&S::incrE, &CScvKi::m_incrE>(153),
    ScvKi::Value<&S::sampleWidth, &CScvKi::m_sampleWidth>(155),
    ScvKi::Value<&S::pulsePeriod, &CScvKi::m_pulsePeriod>(156),
    ScvKi::Value<&S::quietTime, &CScvKi::m_quietTime>(139),
    ScvKi::Value<&S::sensIndex, &CScvKi::m_sensIndex>(321),
});

using TafelKi = Bind<S, CTafelKi>;
constexpr auto kTafelKi = std::to_array({
    TafelKi::Value<&S::initE, &CTafelKi::m_initE>(134),
    TafelKi::Value<&S::finalE, &CTafelKi::m_finalE>(135),
    TafelKi::Count<&S::sweepSegments, &CTafelKi::m_sweepSegments>(128),
    TafelKi::Value<&S::holdTime, &CTafelKi::m_holdTime>(278),
    TafelKi::Value<&S::scanRate, &CTafelKi::m_scanRate>(137),
    TafelKi::Value<&S::quietTime, &CTafelKi::m_quietTime>(139),
    TafelKi::HookOut<SegmentsFollowSweepSegments>(),
});

using CaKi = Bind<S, CCaKi>;
constexpr auto kCaKi = std::to_array({
    CaKi::Value<&S::initE, &CCaKi::m_initE>(134),
    CaKi::Value<&S::highE, &CCaKi::m_highE>(149),
    CaKi::Value<&S::lowE, &CCaKi::m_lowE>(150),
    CaKi::Count<&S::sweepSegments, &CCaKi::m_steps>(128),
    CaKi::Value<&S::sampleInterval, &CCaKi::m_sampleInterval>(138),
    CaKi::Value<&S::pulseWidth, &CCaKi::m_pulseWidth>(152),
    CaKi::Value<&S::quietTime, &CCaKi::m_quietTime>(139),
    CaKi::Value<&S::sensIndex, &CCaKi::m_sensIndex>(321),
    CaKi::Count<&S::initPolarity, &CCaKi::m_polarityIndex>(436),
    CaKi::HookOut<SegmentsFollowSweepSegments>(),
});

using CcKi = Bind<S, CCcKi>;
constexpr auto kCcKi = std::to_array({
    CcKi::Value<&S::initE, &CCcKi::m_initE>(134),
    CcKi::Value<&S::finalE, &CCcKi::m_finalE>(135),
    CcKi::Count<&S::sweepSegments, &CCcKi::m_steps>(128),
    CcKi::Value<&S::sampleInterval, &CCcKi::m_sampleInterval>(138),
    CcKi::Value<&S::pulseWidth, &CCcKi::m_pulseWidth>(152),
    CcKi::Value<&S::quietTime, &CCcKi::m_quietTime>(139),
    CcKi::Value<&S::sensIndex, &CCcKi::m_sensIndex>(321),
    CcKi::HookOut<SegmentsFollowSweepSegments>(),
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

using AcvKi = Bind<S, CAcvKi>;
constexpr auto kAcvKi = std::to_array({
    AcvKi::Value<&S::initE, &CAcvKi::m_initE>(134),
    AcvKi::Value<&S::finalE, &CAcvKi::m_finalE>(135),
    AcvKi::Value<&S::incrE, &CAcvKi::m_incrE>(153),
    AcvKi::Value<&S::amplitude, &CAcvKi::m_amplitude>(154),
    AcvKi::Value<&S::frequency, &CAcvKi::m_frequency>(157),
    AcvKi::Value<&S::pulsePeriod, &CAcvKi::m_pulsePeriod>(156),
    AcvKi::Value<&S::quietTime, &CAcvKi::m_quietTime>(139),
    AcvKi::Value<&S::sensIndex, &CAcvKi::m_sensIndex>(321),
    AcvKi::Value<&S::autoSens, &CAcvKi::m_autoSens>(523),
});

using ShacvKi = Bind<S, CShacvKi>;
constexpr auto kShacvKi = std::to_array({
    ShacvKi::Value<&S::initE, &CShacvKi::m_initE>(134),
    ShacvKi::Value<&S::finalE, &CShacvKi::m_finalE>(135),
    ShacvKi::Value<&S::incrE, &CShacvKi::m_incrE>(153),
    ShacvKi::Value<&S::amplitude, &CShacvKi::m_amplitude>(154),
    ShacvKi::Value<&S::frequency, &CShacvKi::m_frequency>(157),
    ShacvKi::Value<&S::pulsePeriod, &CShacvKi::m_pulsePeriod>(156),
    ShacvKi::Value<&S::quietTime, &CShacvKi::m_quietTime>(139),
    ShacvKi::Value<&S::sensIndex, &CShacvKi::m_sensIndex>(321),
});

using ItKi = Bind<S, CItKi>;
constexpr auto kItKi = std::to_array({
    ItKi::Value<&S::initE, &CItKi::m_initE>(134),
    ItKi::Value<&S::runTime, &CItKi::m_runTime>(158),
    ItKi::Value<&S::sampleInterval, &CItKi::m_sampleInterval>(138),
    ItKi::Value<&S::quietTime, &CItKi::m_quietTime>(139),
    ItKi::Value<&S::sensIndex, &CItKi::m_sensIndex>(321),
    ItKi::HookOut<IntervalUsedFollowsInterval>(),
});

using BeKi = Bind<S, CBeKi>;
constexpr auto kBeKi = std::to_array({
    BeKi::Value<&S::initE, &CBeKi::m_electrolysisE>(134),
    BeKi::Value<&S::sampleInterval, &CBeKi::m_dataStorageInterval>(138),
    BeKi::Value<&S::endCurrentRatio, &CBeKi::m_endCurrentRatio>(477),
    BeKi::Value<&S::preelectrolysisE, &CBeKi::m_preelectrolysisE>(503),
    BeKi::Value<&S::holdTime, &CBeKi::m_preelectrolysisTime>(504),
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

// The nine manual sensitivity words travel without a control of their own, highest band first.
using ImpKi = Bind<S, CImpKi>;
constexpr auto kImpKi = std::to_array({
    ImpKi::Value<&S::initE, &CImpKi::m_initE>(134),
    ImpKi::Value<&S::highFreq, &CImpKi::m_highFreq>(159),
    ImpKi::Value<&S::lowFreq, &CImpKi::m_lowFreq>(469),
    ImpKi::Value<&S::amplitude, &CImpKi::m_amplitude>(154),
    ImpKi::Value<&S::quietTime, &CImpKi::m_quietTime>(139),
    ImpKi::Count<&S::cycleCounts, &CImpKi::m_cycles0p1>(466, 1),
    ImpKi::Count<&S::cycleCounts, &CImpKi::m_cycles0p01>(467, 2),
    ImpKi::Count<&S::cycleCounts, &CImpKi::m_cycles0p001>(468, 3),
    ImpKi::Count<&S::cycleCounts, &CImpKi::m_cycles0p0001>(470, 4),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens10k>(0, 0),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens1k>(0, 1),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens100>(0, 2),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens10>(0, 3),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens1>(0, 4),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens0p1>(0, 5),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens0p01>(0, 6),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens0p001>(0, 7),
    ImpKi::Value<&S::impSensFlags, &CImpKi::m_sens0p0001>(0, 8),
    ImpKi::Value<&S::zeroCorrection, &CImpKi::m_zeroCorrection>(450),
});

using CpKi = Bind<S, CCpKi>;
constexpr auto kCpKi = std::to_array({
    CpKi::Value<&S::current1, &CCpKi::m_cathodicCurrent>(449),
    CpKi::Value<&S::current2, &CCpKi::m_anodicCurrent>(450),
    CpKi::Value<&S::highE, &CCpKi::m_highELimit>(149),
    CpKi::Value<&S::lowE, &CCpKi::m_lowELimit>(150),
    CpKi::Value<&S::levelT, &CCpKi::m_cathodicTime>(524, 0),
    CpKi::Value<&S::levelT, &CCpKi::m_anodicTime>(525, 1),
    CpKi::Count<&S::initPolarity, &CCpKi::m_polarityIndex>(377),
    CpKi::Count<&S::sweepSegments, &CCpKi::m_segments>(128),
    CpKi::Value<&S::sampleInterval, &CCpKi::m_dataStorageInterval>(138),
    CpKi::Value<&S::currentSwitchMode, &CCpKi::m_switchPriority>(201),
    CpKi::HookOut<SegmentsFollowSweepSegments>(),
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

using OcptKi = Bind<S, COcptKi>;
constexpr auto kOcptKi = std::to_array({
    OcptKi::Value<&S::runTime, &COcptKi::m_runTime>(158),
    OcptKi::Value<&S::highE, &COcptKi::m_highELimit>(149),
    OcptKi::Value<&S::lowE, &COcptKi::m_lowELimit>(150),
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

using Mps = Bind<S, CMps>;
constexpr auto kMps = std::to_array({
    Mps::Value<&S::levelE, &CMps::m_stepE>(1076, 0, 0),
    Mps::Value<&S::levelE, &CMps::m_stepE>(1077, 1, 1),
    Mps::Value<&S::levelE, &CMps::m_stepE>(1080, 2, 2),
    Mps::Value<&S::levelE, &CMps::m_stepE>(1084, 3, 3),
    Mps::Value<&S::levelE, &CMps::m_stepE>(1088, 4, 4),
    Mps::Value<&S::levelE, &CMps::m_stepE>(1092, 5, 5),
    Mps::Value<&S::levelT, &CMps::m_stepTime>(1072, 0, 0),
    Mps::Value<&S::levelT, &CMps::m_stepTime>(1075, 1, 1),
    Mps::Value<&S::levelT, &CMps::m_stepTime>(1081, 2, 2),
    Mps::Value<&S::levelT, &CMps::m_stepTime>(1085, 3, 3),
    Mps::Value<&S::levelT, &CMps::m_stepTime>(1089, 4, 4),
    Mps::Value<&S::levelT, &CMps::m_stepTime>(1093, 5, 5),
    Mps::Value<&S::initE, &CMps::m_initE>(134),
    Mps::Count<&S::segments, &CMps::m_cycles>(128),
    Mps::Value<&S::sampleInterval, &CMps::m_sampleInterval>(1095),
    Mps::Value<&S::quietTime, &CMps::m_quietTime>(139),
    Mps::Value<&S::sensIndex, &CMps::m_sensIndex>(321),
});

using Cpcs = Bind<S, CCpcs>;
constexpr auto kCpcs = std::to_array({
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1076, 0, 0),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1077, 1, 1),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1080, 2, 2),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1084, 3, 3),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1088, 4, 4),
    Cpcs::Value<&S::levelE, &CCpcs::m_stepCurrent>(1092, 5, 5),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1072, 0, 0),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1075, 1, 1),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1081, 2, 2),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1085, 3, 3),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1089, 4, 4),
    Cpcs::Value<&S::levelT, &CCpcs::m_stepTime>(1093, 5, 5),
    Cpcs::Count<&S::segments, &CCpcs::m_cycles>(128),
    Cpcs::Value<&S::sampleInterval, &CCpcs::m_sampleInterval>(1095),
    Cpcs::Value<&S::highE, &CCpcs::m_highELimit>(149),
    Cpcs::Value<&S::lowE, &CCpcs::m_lowELimit>(150),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKi, kCvKi>},
    {TechId::LSV, &kCase<S, CLsvKi, kLsvKi>},
    {TechId::SCV, &kCase<S, CScvKi, kScvKi>},
    {TechId::TAFEL, &kCase<S, CTafelKi, kTafelKi>},
    {TechId::CA, &kCase<S, CCaKi, kCaKi>},
    {TechId::CC, &kCase<S, CCcKi, kCcKi>},
    {TechId::DPV, &kCase<S, CDpvKi, kDpvKi>},
    {TechId::NPV, &kCase<S, CNpvKi, kNpvKi>},
    {TechId::SWV, &kCase<S, CSwvKi, kSwvKi>},
    {TechId::ACV, &kCase<S, CAcvKi, kAcvKi>},
    {TechId::SHACV, &kCase<S, CShacvKi, kShacvKi>},
    {TechId::IT, &kCase<S, CItKi, kItKi>},
    {TechId::BE, &kCase<S, CBeKi, kBeKi>},
    {TechId::HMV, &kCase<S, CHmvKi, kHmvKi>},
    {TechId::IMP, &kCase<S, CImpKi, kImpKi>},
    {TechId::CP, &kCase<S, CCpKi, kCpKi>},
    {TechId::PSA, &kCase<S, CPsaKi, kPsaKi>},
    {TechId::IMPT, &kCase<S, CImptKi, kImptKi>},
    {TechId::DPA, &kCase<S, CDpaKi, kDpaKi>},
    {TechId::TPA, &kCase<S, CTpaKi, kTpaKi>},
    {TechId::DDPA, &kCase<S, CDdpaKi, kDdpaKi>},
    {TechId::CPCR, &kCase<S, CCpcrKi, kCpcrKi>},
    {TechId::DNPV, &kCase<S, CDnpvKi, kDnpvKi>},
    {TechId::OCPT, &kCase<S, COcptKi, kOcptKi>},
    {TechId::SSF, &kCase<S, CSsf, kSsf>},
    {TechId::IMPE, &kCase<S, CImpEKi, kImpEKi>},
    {TechId::STEP, &kCase<S, CMps, kMps>},
    {TechId::ISTEP, &kCase<S, CCpcs, kCpcs>},
};

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, series::ki::kOneTwoFiveValues},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// A.C. voltammetry runs from 1 Hz up.
void FrequencyFromOneHertz(S& set)
{
    if (set.frequency < 1.0f) {
        set.frequency = 1.0f;
    }
}

// The width gives way to a short period; the period covers width, sampling width and 2.5 ms.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

constexpr ImpedanceDecades kImpedanceDecades{
    10100.0,
    100000.0f,
    {{{1010.0, 10000.0, 10000.0f}, {101.0, 1000.0, 1000.0f}, {10.1, 100.0, 100.0f}}},
    {{{990.0, 10000.0, 1000.0f}, {99.0, 1000.0, 100.0f}, {9.9, 100.0, 10.0f}}},
};

// At least 5 s above 10.01 Hz, the cycles' time (cycles / f) at or below it, the run time ten
// intervals.
constexpr ImpedanceTimeForm kImpedanceTime{.cycleTime = CycleTime::CyclesOverFrequency, .singlePrecision = false};

constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // The potential window.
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
    {kAcVoltammetries, &Tolerance<&S::incrE, 0.001f>},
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
    {kAcVoltammetries, &FrequencyFromOneHertz},
    {kAcVoltammetries, &LowerToOneTwoFive<&S::frequency>},
    {kAcVoltammetries, &SamplePeriodFloor<S, 2.1, 2.0f>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
};

}  // namespace

int CParamKi::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamKi::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamKi::SensitivityToIndex()
{
    series::SnapToLadder({series::ki::kOneTwoFiveLadder}, sensitivity, sensIndex);
}
