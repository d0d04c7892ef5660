#include "series/ParamKiB.h"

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
#include "techdlg/SingleTechniqueDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwgDialog.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamKiB;
using series::Bind;
using series::kCase;

constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

using namespace series::rule;

// Around the sweep dialogs, after the other fields went in and just before the flags do (so a
// raised interval stays in the set but not in the dialog), and again after OK: automatic
// sensitivity up to 10.001 points per second, auxiliary recording up to the row's scan rate, at
// least 1 mV per point while it records. The high-resolution converter is checked after OK only.
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
constexpr auto IntervalWhileRecording = &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
constexpr auto CvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.500001>,
                                         IntervalWhileRecording>;
constexpr auto LsvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.025001>,
                                          IntervalWhileRecording>;
constexpr auto CvHighResolution = &ClearWhenAbove<&S::highResAdc, &S::scanRate, 0.500001>;
constexpr auto LsvHighResolution = &ClearWhenAbove<&S::highResAdc, &S::scanRate, 0.200001>;
constexpr auto ItHighResolution = &ClearWhenBelow<&S::highResAdc, &S::sampleIntervalUsed, 0.001999>;

// Auxiliary recording needs the row's least sample interval; chronopotentiometry tests a little
// lower after OK than before the dialog.
constexpr auto AuxFromFiveMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;
constexpr auto CpAuxBeforeDialog = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
constexpr auto CpAuxAfterOk = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;

// ---- Exchange rows, in the exchange order.

using CvKiB = Bind<S, CCvKiB>;
constexpr auto kCvKiB = std::to_array({
    CvKiB::Value<&S::initE, &CCvKiB::m_initE>(134),
    CvKiB::Value<&S::highE, &CCvKiB::m_highE>(149),
    CvKiB::Value<&S::lowE, &CCvKiB::m_lowE>(150),
    CvKiB::Value<&S::scanRate, &CCvKiB::m_scanRate>(137),
    CvKiB::Count<&S::sweepSegments, &CCvKiB::m_sweepSegments>(128),
    CvKiB::Value<&S::sampleInterval, &CCvKiB::m_sampleInterval>(138),
    CvKiB::Value<&S::quietTime, &CCvKiB::m_quietTime>(139),
    CvKiB::Value<&S::sensIndex, &CCvKiB::m_sensIndex>(321),
    CvKiB::Count<&S::initPolarity, &CCvKiB::m_initPolarity>(436),
    CvKiB::HookIn<CvAroundDialog>(),
    CvKiB::Value<&S::autoSens, &CCvKiB::m_autoSens>(523),
    CvKiB::Value<&S::auxInputOn, &CCvKiB::m_auxInputOn>(1062),
    CvKiB::Value<&S::completeCycles, &CCvKiB::m_completeCycles>(1069),
    CvKiB::Value<&S::highResAdc, &CCvKiB::m_highResolutionAdc>(1111),
    CvKiB::HookOut<SegmentsFollowSweepSegments>(),
    CvKiB::HookOut<CvAroundDialog>(),
    CvKiB::HookOut<CvHighResolution>(),
});

using LsvKiB = Bind<S, CLsvKiB>;
constexpr auto kLsvKiB = std::to_array({
    LsvKiB::Value<&S::initE, &CLsvKiB::m_initE>(134),
    LsvKiB::Value<&S::finalE, &CLsvKiB::m_finalE>(135),
    LsvKiB::Value<&S::scanRate, &CLsvKiB::m_scanRate>(137),
    LsvKiB::Value<&S::sampleInterval, &CLsvKiB::m_sampleInterval>(138),
    LsvKiB::Value<&S::quietTime, &CLsvKiB::m_quietTime>(139),
    LsvKiB::Value<&S::sensIndex, &CLsvKiB::m_sensIndex>(321),
    LsvKiB::HookIn<LsvAroundDialog>(),
    LsvKiB::Value<&S::autoSens, &CLsvKiB::m_autoSens>(523),
    LsvKiB::Value<&S::auxInputOn, &CLsvKiB::m_auxInputOn>(1062),
    LsvKiB::Value<&S::highResAdc, &CLsvKiB::m_highResolutionAdc>(1111),
    LsvKiB::Value<&S::ocpAsCenterE, &CLsvKiB::m_ocpAsCenter>(1114),
    LsvKiB::HookOut<LsvAroundDialog>(),
    LsvKiB::HookOut<LsvHighResolution>(),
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

using CaKiB = Bind<S, CCaKiB>;
constexpr auto kCaKiB = std::to_array({
    CaKiB::Value<&S::initE, &CCaKiB::m_initE>(134),
    CaKiB::Value<&S::highE, &CCaKiB::m_highE>(149),
    CaKiB::Value<&S::lowE, &CCaKiB::m_lowE>(150),
    CaKiB::Count<&S::sweepSegments, &CCaKiB::m_steps>(128),
    CaKiB::Value<&S::sampleInterval, &CCaKiB::m_sampleInterval>(138),
    CaKiB::Value<&S::pulseWidth, &CCaKiB::m_pulseWidth>(152),
    CaKiB::Value<&S::quietTime, &CCaKiB::m_quietTime>(139),
    CaKiB::Value<&S::sensIndex, &CCaKiB::m_sensIndex>(321),
    CaKiB::Count<&S::initPolarity, &CCaKiB::m_polarityIndex>(436),
    CaKiB::HookIn<AuxFromFiveMilliseconds>(),
    CaKiB::Value<&S::auxInputOn, &CCaKiB::m_auxRecording>(1062),
    CaKiB::HookOut<SegmentsFollowSweepSegments>(),
    CaKiB::HookOut<AuxFromFiveMilliseconds>(),
});

// The list holds the 34 current scales and the 10 charge scales.
using CcKiB = Bind<S, CCcKiB>;
constexpr auto kCcKiB = std::to_array({
    CcKiB::Value<&S::initE, &CCcKiB::m_initE>(134),
    CcKiB::Value<&S::finalE, &CCcKiB::m_finalE>(135),
    CcKiB::Count<&S::sweepSegments, &CCcKiB::m_steps>(128),
    CcKiB::Value<&S::sampleInterval, &CCcKiB::m_sampleInterval>(138),
    CcKiB::Value<&S::pulseWidth, &CCcKiB::m_pulseWidth>(152),
    CcKiB::Value<&S::quietTime, &CCcKiB::m_quietTime>(139),
    CcKiB::Value<&S::sensIndex, &CCcKiB::m_sensIndex>(321),
    CcKiB::HookOut<SegmentsFollowSweepSegments>(),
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

using AcvKiB = Bind<S, CAcvKiB>;
constexpr auto kAcvKiB = std::to_array({
    AcvKiB::Value<&S::initE, &CAcvKiB::m_initE>(134),
    AcvKiB::Value<&S::finalE, &CAcvKiB::m_finalE>(135),
    AcvKiB::Value<&S::incrE, &CAcvKiB::m_incrE>(153),
    AcvKiB::Value<&S::amplitude, &CAcvKiB::m_amplitude>(154),
    AcvKiB::Value<&S::frequency, &CAcvKiB::m_frequency>(157),
    AcvKiB::Value<&S::pulsePeriod, &CAcvKiB::m_pulsePeriod>(156),
    AcvKiB::Value<&S::quietTime, &CAcvKiB::m_quietTime>(139),
    AcvKiB::Value<&S::sensIndex, &CAcvKiB::m_sensIndex>(321),
    AcvKiB::Value<&S::autoSens, &CAcvKiB::m_autoSens>(523),
    AcvKiB::Value<&S::impBias, &CAcvKiB::m_biasDcCurrent>(1338),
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

using ItKiB = Bind<S, CItKiB>;
constexpr auto kItKiB = std::to_array({
    ItKiB::Value<&S::initE, &CItKiB::m_initE>(134),
    ItKiB::Value<&S::runTime, &CItKiB::m_runTime>(158),
    ItKiB::Value<&S::sampleInterval, &CItKiB::m_sampleInterval>(138),
    ItKiB::Value<&S::quietTime, &CItKiB::m_quietTime>(139),
    ItKiB::Value<&S::scalesDuringRun, &CItKiB::m_scalesIndex>(377),
    ItKiB::Value<&S::sensIndex, &CItKiB::m_sensIndex>(321),
    ItKiB::HookIn<AuxFromFiveMilliseconds>(),
    ItKiB::Value<&S::auxInputOn, &CItKiB::m_auxRecording>(1062),
    ItKiB::Value<&S::highResAdc, &CItKiB::m_highResAdc>(1111),
    ItKiB::HookOut<IntervalUsedFollowsInterval>(),
    ItKiB::HookOut<AuxFromFiveMilliseconds>(),
    ItKiB::HookOut<ItHighResolution>(),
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

// The ten manual sensitivity words travel without a control of their own, highest band first.
using ImpKiB = Bind<S, CImpKiB>;
constexpr auto kImpKiB = std::to_array({
    ImpKiB::Value<&S::initE, &CImpKiB::m_initE>(134),
    ImpKiB::Value<&S::highFreq, &CImpKiB::m_highFreq>(159),
    ImpKiB::Value<&S::lowFreq, &CImpKiB::m_lowFreq>(469),
    ImpKiB::Value<&S::amplitude, &CImpKiB::m_amplitude>(154),
    ImpKiB::Value<&S::quietTime, &CImpKiB::m_quietTime>(139),
    ImpKiB::Value<&S::measTime, &CImpKiB::m_time1to100>(278),
    ImpKiB::Count<&S::cycleCounts, &CImpKiB::m_cycles0p1>(466, 1),
    ImpKiB::Count<&S::cycleCounts, &CImpKiB::m_cycles0p01>(467, 2),
    ImpKiB::Count<&S::cycleCounts, &CImpKiB::m_cycles0p001>(468, 3),
    ImpKiB::Count<&S::cycleCounts, &CImpKiB::m_cycles0p0001>(470, 4),
    ImpKiB::Count<&S::cycleCounts, &CImpKiB::m_cycles0p00001>(471, 5),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens10k>(0, 0),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens1k>(0, 1),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens100>(0, 2),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens10>(0, 3),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens1>(0, 4),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens0p1>(0, 5),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens0p01>(0, 6),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens0p001>(0, 7),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens0p0001>(0, 8),
    ImpKiB::Value<&S::impSensFlags, &CImpKiB::m_sens0p00001>(0, 9),
    ImpKiB::Value<&S::impMeasureMode, &CImpKiB::m_ftMode>(201),
    ImpKiB::Value<&S::pointsPerDecade, &CImpKiB::m_points0p1>(1068, 0),
    ImpKiB::Value<&S::pointsPerDecade, &CImpKiB::m_points0p01>(1071, 1),
    ImpKiB::Value<&S::pointsPerDecade, &CImpKiB::m_points0p001>(1072, 2),
    ImpKiB::Value<&S::pointsPerDecade, &CImpKiB::m_points0p0001>(1073, 3),
    ImpKiB::Value<&S::pointsPerDecade, &CImpKiB::m_points0p00001>(1074, 4),
    ImpKiB::Value<&S::impBias, &CImpKiB::m_biasIndex>(1338),
});

using CpKiB = Bind<S, CCpKiB>;
constexpr auto kCpKiB = std::to_array({
    CpKiB::Value<&S::current1, &CCpKiB::m_cathodicCurrent>(449),
    CpKiB::Value<&S::current2, &CCpKiB::m_anodicCurrent>(450),
    CpKiB::Value<&S::highE, &CCpKiB::m_highELimit>(149),
    CpKiB::Value<&S::lowE, &CCpKiB::m_lowELimit>(150),
    CpKiB::Value<&S::levelT, &CCpKiB::m_cathodicTime>(524, 0),
    CpKiB::Value<&S::levelT, &CCpKiB::m_anodicTime>(525, 1),
    CpKiB::Count<&S::initPolarity, &CCpKiB::m_polarityIndex>(377),
    CpKiB::Count<&S::sweepSegments, &CCpKiB::m_segments>(128),
    CpKiB::Value<&S::sampleInterval, &CCpKiB::m_dataStorageInterval>(138),
    CpKiB::Value<&S::currentSwitchMode, &CCpKiB::m_switchPriority>(201),
    CpKiB::HookIn<CpAuxBeforeDialog>(),
    CpKiB::Value<&S::auxInputOn, &CCpKiB::m_auxRecording>(1062),
    CpKiB::HookOut<SegmentsFollowSweepSegments>(),
    CpKiB::HookOut<CpAuxAfterOk>(),
});

// The stripping current goes in as its magnitude, and stays so after Cancel.
using PsaKiB = Bind<S, CPsaKiB>;
constexpr auto kPsaKiB = std::to_array({
    PsaKiB::Value<&S::depositionE, &CPsaKiB::m_depositionE>(456),
    PsaKiB::Value<&S::finalE, &CPsaKiB::m_finalE>(135),
    PsaKiB::Value<&S::depositionTime, &CPsaKiB::m_depositionTime>(457),
    PsaKiB::HookIn<&Magnitude<&S::current1>>(),
    PsaKiB::Value<&S::current1, &CPsaKiB::m_strippingCurrent>(458),
    PsaKiB::Value<&S::quietTime, &CPsaKiB::m_quietTime>(139),
    PsaKiB::Value<&S::sampleInterval, &CPsaKiB::m_sampleInterval>(138),
});

using ImptKib = Bind<S, CImptKib>;
constexpr auto kImptKib = std::to_array({
    ImptKib::Value<&S::initE, &CImptKib::m_initE>(134),
    ImptKib::Value<&S::amplitude, &CImptKib::m_amplitude>(154),
    ImptKib::Value<&S::frequency, &CImptKib::m_frequency>(157),
    ImptKib::Count<&S::cycleCounts, &CImptKib::m_cycles>(465, 0),
    ImptKib::Value<&S::sampleInterval, &CImptKib::m_sampleInterval>(156),
    ImptKib::Value<&S::runTime, &CImptKib::m_runTime>(158),
    ImptKib::Value<&S::quietTime, &CImptKib::m_quietTime>(139),
    ImptKib::Value<&S::impSensFlags, &CImptKib::m_sensIndex>(321, 0),
    ImptKib::Value<&S::impBias, &CImptKib::m_biasIndex>(1338),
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

using ImpeKiB = Bind<S, CImpeKiB>;
constexpr auto kImpeKiB = std::to_array({
    ImpeKiB::Value<&S::initE, &CImpeKiB::m_initE>(134),
    ImpeKiB::Value<&S::finalE, &CImpeKiB::m_finalE>(135),
    ImpeKiB::Value<&S::incrE, &CImpeKiB::m_incrE>(153),
    ImpeKiB::Value<&S::amplitude, &CImpeKiB::m_amplitude>(154),
    ImpeKiB::Value<&S::frequency, &CImpeKiB::m_frequency>(157),
    ImpeKiB::Count<&S::cycleCounts, &CImpeKiB::m_cycles>(465, 0),
    ImpeKiB::Value<&S::quietTime, &CImpeKiB::m_quietTime>(139),
    ImpeKiB::Value<&S::impSensFlags, &CImpeKiB::m_sensIndex>(321, 0),
    ImpeKiB::Value<&S::impBias, &CImpeKiB::m_biasIndex>(1338),
});

// Steps 1..6 in the level tables, steps 7..12 in the sweep-step tables.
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

// Steps 1..6 in the level tables, steps 7..12 in the sweep-step tables.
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
    Ipad::Value<&S::scalesDuringRun, &CIpad::m_scalesIndex>(377),
    Ipad::Value<&S::sensIndex, &CIpad::m_sensIndex>(321),
});

// The number of cycles is a float field of the dialog.
using Swg = Bind<S, CSwg>;
constexpr auto kSwg = std::to_array({
    Swg::Value<&S::initE, &CSwg::m_stepEi>(531),
    Swg::Value<&S::finalE, &CSwg::m_stepEf>(522),
    Swg::Value<&S::frequency, &CSwg::m_frequency>(157),
    Swg::Value<&S::segments, &CSwg::m_cycles>(465),
});

using SonicKiB = Bind<S, CSonicKiB>;
constexpr auto kSonicKiB = std::to_array({
    SonicKiB::Value<&S::levelT, &CSonicKiB::m_onTimer>(524, 0),
    SonicKiB::Value<&S::levelT, &CSonicKiB::m_offTimer>(525, 1),
    SonicKiB::Value<&S::levelT, &CSonicKiB::m_sonicationTimer>(526, 2),
    SonicKiB::Value<&S::current1, &CSonicKiB::m_current>(458),
    SonicKiB::Value<&S::sampleInterval, &CSonicKiB::m_sampleInterval>(138),
    SonicKiB::Value<&S::amplitude, &CSonicKiB::m_sonicationIntensity>(1392),
    SonicKiB::Count<&S::segments, &CSonicKiB::m_cycles>(128),
    SonicKiB::Value<&S::impBias, &CSonicKiB::m_sonicationWhen>(201),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKiB, kCvKiB>},
    {TechId::LSV, &kCase<S, CLsvKiB, kLsvKiB>},
    {TechId::SCV, &kCase<S, CScvKiA, kScvKiA>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, kTafelKiA>},
    {TechId::CA, &kCase<S, CCaKiB, kCaKiB>},
    {TechId::CC, &kCase<S, CCcKiB, kCcKiB>},
    {TechId::DPV, &kCase<S, CDpvKi, kDpvKi>},
    {TechId::NPV, &kCase<S, CNpvKi, kNpvKi>},
    {TechId::SWV, &kCase<S, CSwvKi, kSwvKi>},
    {TechId::ACV, &kCase<S, CAcvKiB, kAcvKiB>},
    {TechId::SHACV, &kCase<S, CShacvKiB, kShacvKiB>},
    {TechId::IT, &kCase<S, CItKiB, kItKiB>},
    {TechId::BE, &kCase<S, CBeKi, kBeKi>},
    {TechId::HMV, &kCase<S, CHmvKi, kHmvKi>},
    {TechId::IMP, &kCase<S, CImpKiB, kImpKiB>},
    {TechId::CP, &kCase<S, CCpKiB, kCpKiB>},
    {TechId::PSA, &kCase<S, CPsaKiB, kPsaKiB>},
    {TechId::IMPT, &kCase<S, CImptKib, kImptKib>},
    {TechId::DPA, &kCase<S, CDpaKi, kDpaKi>},
    {TechId::TPA, &kCase<S, CTpaKi, kTpaKi>},
    {TechId::DDPA, &kCase<S, CDdpaKi, kDdpaKi>},
    {TechId::CPCR, &kCase<S, CCpcrKi, kCpcrKi>},
    {TechId::DNPV, &kCase<S, CDnpvKi, kDnpvKi>},
    {TechId::OCPT, &kCase<S, COcptKia, kOcptKia>},
    {TechId::SSF, &kCase<S, CSsf, kSsf>},
    {TechId::IMPE, &kCase<S, CImpeKiB, kImpeKiB>},
    {TechId::STEP, &kCase<S, CStepKiB, kStepKiB>},
    {TechId::SSTEP, &kCase<S, CSstep, kSstep>},
    {TechId::ISTEP, &kCase<S, CCpcs, kCpcs>},
    {TechId::IPAD, &kCase<S, CIpad, kIpad>},
    {TechId::SWG, &kCase<S, CSwg, kSwg>},
    {TechId::SONIC, &kCase<S, CSonicKiB, kSonicKiB>},
};

// The 34 current scales (A/V), then the ten charge scales of chronocoulometry (C/V), whatever the
// technique.
constexpr std::array<float, 44> kIndexValues = {
    0.1f,   0.05f,  0.02f,  0.01f,  0.005f, 0.002f, 0.001f, 5e-4f,  2e-4f,  1e-4f,  5e-5f,
    2e-5f,  1e-5f,  5e-6f,  2e-6f,  1e-6f,  5e-7f,  2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,
    5e-9f,  2e-9f,  1e-9f,  5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f,
    1e-12f, 1e-6f,  5e-7f,  2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,  1e-9f,
};
constexpr std::int32_t kFirstCharge = 34;

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kIndexValues},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

// Chronopotentiometry with sonication: the sonication timer never exceeds the timer of the phase
// it runs in (the off timer while the current is off, the on timer while it is on).
void SonicationWithinItsPhase(S& set)
{
    float& sonication = set.levelT[2];
    if (set.impBias == 0 && set.levelT[1] < sonication) {
        sonication = set.levelT[1];
    } else if (set.impBias == 1 && set.levelT[0] < sonication) {
        sonication = set.levelT[0];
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

// At least 5 s above 10.01 Hz, the cycles' time ((1 / f) x cycles) otherwise; the run time is not
// touched.
constexpr ImpedanceTimeForm kImpedanceTime{.singlePrecision = false, .runTimeFloor = false};

constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // The potential window.
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids and limits.
    {Techniques::Of({TechId::CV, TechId::LSV}), &SweepInterval<S>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {kAcVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kImpedanceDecades>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::SONIC}), &SonicationWithinItsPhase},
    // Orders of the pulse timings.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    {Techniques::Of({TechId::IMP}), &FourierAmplitudeLimit<S>},
};

}  // namespace

int CParamKiB::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamKiB::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamKiB::SensitivityToIndex()
{
    const bool chargeScale = sensIndex >= kFirstCharge && sensIndex < static_cast<std::int32_t>(kIndexValues.size());
    if (technique == TechId::CC && chargeScale) {
        sensitivity = kIndexValues[static_cast<std::size_t>(sensIndex)];
        return;
    }
    series::SnapToLadder({series::ki::kOneTwoFiveLadder}, sensitivity, sensIndex);
}
