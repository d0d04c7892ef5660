#include "series/ParamKiA.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityScalesKi.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKi.h"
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
#include "techdlg/IpadDialogs.h"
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

using S = CParamKiA;
using series::Bind;
using series::kCase;

constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

using namespace series::rule;

// Around the sweep dialogs: automatic sensitivity up to 10.001 points per second (B), auxiliary
// recording up to the row's scan rate (C), at least 1 mV per point while it records (D); they run
// before the flags go in, so the dialog shows the flags corrected but the interval as it was.
// The high-resolution converter is checked after OK only (E).
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
constexpr auto IntervalWhileRecording = &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
constexpr auto CvBeforeDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.5000001>,
                                         IntervalWhileRecording>;
constexpr auto CvAfterOk = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.500001>,
                                    IntervalWhileRecording>;
constexpr auto LsvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.025001>,
                                          IntervalWhileRecording>;
constexpr auto HighResolutionWhenSlow = &ClearWhenAbove<&S::highResAdc, &S::scanRate, 0.200001>;

// Auxiliary recording needs the row's least sample interval (F).
constexpr auto AuxFromTenMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.009999>;
constexpr auto AuxFromFiveMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;

// ---- Exchange rows, in the exchange order.

using CvKiA = Bind<S, CCvKiA>;
constexpr auto kCvKiA = std::to_array({
    CvKiA::Value<&S::initE, &CCvKiA::m_initE>(134),
    CvKiA::Value<&S::highE, &CCvKiA::m_highE>(149),
    CvKiA::Value<&S::lowE, &CCvKiA::m_lowE>(150),
    CvKiA::Value<&S::scanRate, &CCvKiA::m_scanRate>(137),
    CvKiA::Count<&S::sweepSegments, &CCvKiA::m_sweepSegments>(128),
    CvKiA::Value<&S::sampleInterval, &CCvKiA::m_sampleInterval>(138),
    CvKiA::Value<&S::quietTime, &CCvKiA::m_quietTime>(139),
    CvKiA::Value<&S::sensIndex, &CCvKiA::m_sensIndex>(321),
    CvKiA::Count<&S::initPolarity, &CCvKiA::m_initPolarity>(436),
    CvKiA::HookIn<CvBeforeDialog>(),
    CvKiA::Value<&S::autoSens, &CCvKiA::m_autoSens>(523),
    CvKiA::Value<&S::auxInputOn, &CCvKiA::m_auxInputOn>(1062),
    CvKiA::HookOut<CvAfterOk>(),
    CvKiA::Value<&S::completeCycles, &CCvKiA::m_completeCycles>(1069),
    CvKiA::Value<&S::highResAdc, &CCvKiA::m_highResolutionAdc>(1111),
    CvKiA::HookOut<HighResolutionWhenSlow>(),
    CvKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvKiA = Bind<S, CLsvKiA>;
constexpr auto kLsvKiA = std::to_array({
    LsvKiA::Value<&S::initE, &CLsvKiA::m_initE>(134),
    LsvKiA::Value<&S::finalE, &CLsvKiA::m_finalE>(135),
    LsvKiA::Value<&S::scanRate, &CLsvKiA::m_scanRate>(137),
    LsvKiA::Value<&S::sampleInterval, &CLsvKiA::m_sampleInterval>(138),
    LsvKiA::Value<&S::quietTime, &CLsvKiA::m_quietTime>(139),
    LsvKiA::Value<&S::sensIndex, &CLsvKiA::m_sensIndex>(321),
    LsvKiA::HookIn<LsvAroundDialog>(),
    LsvKiA::Value<&S::autoSens, &CLsvKiA::m_autoSens>(523),
    LsvKiA::Value<&S::auxInputOn, &CLsvKiA::m_auxInputOn>(1062),
    LsvKiA::HookOut<LsvAroundDialog>(),
    LsvKiA::Value<&S::highResAdc, &CLsvKiA::m_highResolutionAdc>(1111),
    LsvKiA::HookOut<HighResolutionWhenSlow>(),
    LsvKiA::Value<&S::ocpAsCenterE, &CLsvKiA::m_ocpAsCenter>(1114),
});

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
    TafelKiA::Value<&S::autoSens, &CTafelKiA::m_autoSens>(523),
    TafelKiA::Value<&S::sensIndex, &CTafelKiA::m_sensIndex>(321),
    TafelKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using CaKiA = Bind<S, CCaKiA>;
constexpr auto kCaKiA = std::to_array({
    CaKiA::Value<&S::initE, &CCaKiA::m_initE>(134),
    CaKiA::Value<&S::highE, &CCaKiA::m_highE>(149),
    CaKiA::Value<&S::lowE, &CCaKiA::m_lowE>(150),
    CaKiA::Count<&S::sweepSegments, &CCaKiA::m_steps>(128),
    CaKiA::Value<&S::sampleInterval, &CCaKiA::m_sampleInterval>(138),
    CaKiA::Value<&S::pulseWidth, &CCaKiA::m_pulseWidth>(152),
    CaKiA::Value<&S::quietTime, &CCaKiA::m_quietTime>(139),
    CaKiA::Value<&S::sensIndex, &CCaKiA::m_sensIndex>(321),
    CaKiA::Count<&S::initPolarity, &CCaKiA::m_polarityIndex>(436),
    CaKiA::HookIn<AuxFromTenMilliseconds>(),
    CaKiA::Value<&S::auxInputOn, &CCaKiA::m_auxRecording>(1062),
    CaKiA::HookOut<AuxFromTenMilliseconds>(),
    CaKiA::HookOut<SegmentsFollowSweepSegments>(),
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

using ItKiA = Bind<S, CItKiA>;
constexpr auto kItKiA = std::to_array({
    ItKiA::Value<&S::initE, &CItKiA::m_initE>(134),
    ItKiA::Value<&S::runTime, &CItKiA::m_runTime>(158),
    ItKiA::Value<&S::sampleInterval, &CItKiA::m_sampleInterval>(138),
    ItKiA::Value<&S::quietTime, &CItKiA::m_quietTime>(139),
    ItKiA::Value<&S::sensIndex, &CItKiA::m_sensIndex>(321),
    ItKiA::Value<&S::scalesDuringRun, &CItKiA::m_scalesIndex>(377),
    ItKiA::HookIn<AuxFromTenMilliseconds>(),
    ItKiA::Value<&S::auxInputOn, &CItKiA::m_auxRecording>(1062),
    ItKiA::HookOut<IntervalUsedFollowsInterval>(),
    ItKiA::HookOut<AuxFromTenMilliseconds>(),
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
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens10k>(0, 0),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens1k>(0, 1),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens100>(0, 2),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens10>(0, 3),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens1>(0, 4),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p1>(0, 5),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p01>(0, 6),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p001>(0, 7),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p0001>(0, 8),
    ImpKiA::Value<&S::impMeasureMode, &CImpKiA::m_ftMode>(201),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p1>(1068, 0),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p01>(1071, 1),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p001>(1072, 2),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p0001>(1073, 3),
});

using CpKia = Bind<S, CCpKia>;
constexpr auto kCpKia = std::to_array({
    CpKia::Value<&S::current1, &CCpKia::m_cathodicCurrent>(449),
    CpKia::Value<&S::current2, &CCpKia::m_anodicCurrent>(450),
    CpKia::Value<&S::highE, &CCpKia::m_highELimit>(149),
    CpKia::Value<&S::lowE, &CCpKia::m_lowELimit>(150),
    CpKia::Value<&S::levelT, &CCpKia::m_cathodicTime>(524, 0),
    CpKia::Value<&S::levelT, &CCpKia::m_anodicTime>(525, 1),
    CpKia::Count<&S::initPolarity, &CCpKia::m_polarityIndex>(377),
    CpKia::Count<&S::sweepSegments, &CCpKia::m_segments>(128),
    CpKia::Value<&S::sampleInterval, &CCpKia::m_dataStorageInterval>(138),
    CpKia::Value<&S::currentSwitchMode, &CCpKia::m_switchPriority>(201),
    CpKia::HookIn<AuxFromFiveMilliseconds>(),
    CpKia::Value<&S::auxInputOn, &CCpKia::m_auxRecording>(1062),
    CpKia::HookOut<AuxFromFiveMilliseconds>(),
    CpKia::HookOut<SegmentsFollowSweepSegments>(),
});

// The stripping current goes in as its magnitude, and stays so after Cancel.
using PsaKi = Bind<S, CPsaKi>;
constexpr auto kPsaKi = std::to_array({
    PsaKi::Value<&S::depositionE, &CPsaKi::m_depositionE>(456),
    PsaKi::Value<&S::finalE, &CPsaKi::m_finalE>(135),
    PsaKi::Value<&S::depositionTime, &CPsaKi::m_depositionTime>(457),
    PsaKi::HookIn<&Magnitude<&S::current1>>(),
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

using OcptKia = Bind<S, COcptKia>;
constexpr auto kOcptKia = std::to_array({
    OcptKia::Value<&S::runTime, &COcptKia::m_runTime>(158),
    OcptKia::Value<&S::sampleInterval, &COcptKia::m_sampleInterval>(138),
    OcptKia::Value<&S::highE, &COcptKia::m_highELimit>(149),
    OcptKia::Value<&S::lowE, &COcptKia::m_lowELimit>(150),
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

using Sstep = Bind<S, CSstep>;
constexpr auto kSstep = std::to_array({
    Sstep::Value<&S::levelE, &CSstep::m_stepE>(1076, 0, 0),
    Sstep::Value<&S::levelE, &CSstep::m_stepE>(1077, 1, 1),
    Sstep::Value<&S::levelE, &CSstep::m_stepE>(1080, 2, 2),
    Sstep::Value<&S::levelE, &CSstep::m_stepE>(1084, 3, 3),
    Sstep::Value<&S::levelE, &CSstep::m_stepE>(1088, 4, 4),
    Sstep::Value<&S::levelE, &CSstep::m_stepE>(1092, 5, 5),
    Sstep::Value<&S::levelT, &CSstep::m_stepTime>(1072, 0, 0),
    Sstep::Value<&S::levelT, &CSstep::m_stepTime>(1075, 1, 1),
    Sstep::Value<&S::levelT, &CSstep::m_stepTime>(1081, 2, 2),
    Sstep::Value<&S::levelT, &CSstep::m_stepTime>(1085, 3, 3),
    Sstep::Value<&S::levelT, &CSstep::m_stepTime>(1089, 4, 4),
    Sstep::Value<&S::levelT, &CSstep::m_stepTime>(1093, 5, 5),
    Sstep::Value<&S::stepRate, &CSstep::m_sampleWidth>(1211, 1, 0),
    Sstep::Value<&S::stepRate, &CSstep::m_sampleWidth>(1212, 3, 1),
    Sstep::Value<&S::stepRate, &CSstep::m_sampleWidth>(1213, 5, 2),
    Sstep::Value<&S::initE, &CSstep::m_initE>(134),
    Sstep::Count<&S::segments, &CSstep::m_cycles>(128),
    Sstep::Value<&S::quietTime, &CSstep::m_quietTime>(139),
    Sstep::Value<&S::sensIndex, &CSstep::m_sensIndex>(321),
});

using Ipad = Bind<S, CIpad>;
constexpr auto kIpad = std::to_array({
    Ipad::Value<&S::levelE, &CIpad::m_startE>(1076, 0),
    Ipad::Value<&S::levelE, &CIpad::m_peakE>(1077, 1),
    Ipad::Value<&S::levelE, &CIpad::m_returnE>(1080, 2),
    Ipad::Value<&S::levelE, &CIpad::m_holdE>(1084, 3),
    Ipad::Value<&S::levelE, &CIpad::m_oxdE>(1088, 4),
    Ipad::Value<&S::levelE, &CIpad::m_redE>(1092, 5),
    Ipad::Value<&S::levelT, &CIpad::m_startHoldTime>(1072, 0),
    Ipad::Value<&S::levelT, &CIpad::m_forwardScanTime>(1075, 1),
    Ipad::Value<&S::levelT, &CIpad::m_reverseScanTime>(1081, 2),
    Ipad::Value<&S::levelT, &CIpad::m_holdTime>(1085, 3),
    Ipad::Value<&S::levelT, &CIpad::m_oxdTime>(1089, 4),
    Ipad::Value<&S::levelT, &CIpad::m_redTime>(1093, 5),
    Ipad::Count<&S::segments, &CIpad::m_cycles>(128),
    Ipad::Value<&S::quietTime, &CIpad::m_quietTime>(139),
    Ipad::Value<&S::sensIndex, &CIpad::m_sensIndex>(321),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKiA, kCvKiA>},
    {TechId::LSV, &kCase<S, CLsvKiA, kLsvKiA>},
    {TechId::SCV, &kCase<S, CScvKiA, kScvKiA>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, kTafelKiA>},
    {TechId::CA, &kCase<S, CCaKiA, kCaKiA>},
    {TechId::CC, &kCase<S, CCcKiA, kCcKiA>},
    {TechId::DPV, &kCase<S, CDpvKi, kDpvKi>},
    {TechId::NPV, &kCase<S, CNpvKi, kNpvKi>},
    {TechId::SWV, &kCase<S, CSwvKi, kSwvKi>},
    {TechId::ACV, &kCase<S, CAcvKi, kAcvKi>},
    {TechId::SHACV, &kCase<S, CShacvKi, kShacvKi>},
    {TechId::IT, &kCase<S, CItKiA, kItKiA>},
    {TechId::BE, &kCase<S, CBeKi, kBeKi>},
    {TechId::HMV, &kCase<S, CHmvKi, kHmvKi>},
    {TechId::IMP, &kCase<S, CImpKiA, kImpKiA>},
    {TechId::CP, &kCase<S, CCpKia, kCpKia>},
    {TechId::PSA, &kCase<S, CPsaKi, kPsaKi>},
    {TechId::IMPT, &kCase<S, CImptKi, kImptKi>},
    {TechId::DPA, &kCase<S, CDpaKi, kDpaKi>},
    {TechId::TPA, &kCase<S, CTpaKi, kTpaKi>},
    {TechId::DDPA, &kCase<S, CDdpaKi, kDdpaKi>},
    {TechId::CPCR, &kCase<S, CCpcrKi, kCpcrKi>},
    {TechId::DNPV, &kCase<S, CDnpvKi, kDnpvKi>},
    {TechId::OCPT, &kCase<S, COcptKia, kOcptKia>},
    {TechId::SSF, &kCase<S, CSsf, kSsf>},
    {TechId::IMPE, &kCase<S, CImpEKi, kImpEKi>},
    {TechId::STEP, &kCase<S, CMps, kMps>},
    {TechId::SSTEP, &kCase<S, CSstep, kSstep>},
    {TechId::ISTEP, &kCase<S, CCpcs, kCpcs>},
    {TechId::IPAD, &kCase<S, CIpad, kIpad>},
};

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, series::ki::kOneTwoFiveValues},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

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
    {Techniques::Of({TechId::CV, TechId::LSV}), &SweepInterval<S>},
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
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Pulse timing.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    // Only the second harmonic: A.C. voltammetry keeps its frequency and sample period.
    {Techniques::Of({TechId::SHACV}), &LowerToOneTwoFive<&S::frequency>},
    {Techniques::Of({TechId::SHACV}), &SamplePeriodFloor<S, 2.1, 2.0f>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
};

}  // namespace

int CParamKiA::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamKiA::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamKiA::SensitivityToIndex()
{
    series::SnapToLadder({series::ki::kOneTwoFiveLadder}, sensitivity, sensIndex);
}
