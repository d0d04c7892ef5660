#include "series/ParamKiC.h"

#include <array>
#include <utility>

#include "app/TechniqueIds.h"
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

using S = CParamKiC;
using series::Bind;
using series::kCase;

constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

using namespace series::rule;

// Around the sweep dialogs, after the other fields went in and just before the flags do (so a
// raised interval stays in the set but not in the dialog), and again after OK: automatic
// sensitivity up to 10.001 points per second, auxiliary recording up to 0.25 V/s, at least 1 mV
// per point while it records.
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
constexpr auto IntervalWhileRecording = &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
constexpr auto CvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>,
                                         IntervalWhileRecording>;
constexpr auto LsvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>,
                                          IntervalWhileRecording>;

// Auxiliary recording needs the row's least sample interval; chronopotentiometry tests a little
// lower after OK than before the dialog. Sweep-step functions record only while every scan rate
// is at most 0.2001 V/s and the step interval at least 5 ms.
constexpr auto AuxFromFiveMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;
constexpr auto CpAuxBeforeDialog = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
constexpr auto CpAuxAfterOk = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;
constexpr auto SweepStepAux = &InOrder<S, &ClearWhenAnyAbove<&S::auxInputOn, &S::stepRate, 0.2001>,
                                       &ClearWhenBelow<&S::auxInputOn, &S::runTime, 0.004999>>;

// ---- Exchange rows, in the exchange order.

using CvKiC = Bind<S, CCvKiC>;
constexpr auto kCvKiC = std::to_array({
    CvKiC::Value<&S::initE, &CCvKiC::m_initE>(134),
    CvKiC::Value<&S::highE, &CCvKiC::m_highE>(149),
    CvKiC::Value<&S::lowE, &CCvKiC::m_lowE>(150),
    CvKiC::Value<&S::finalE, &CCvKiC::m_finalE>(135),
    CvKiC::Value<&S::scanRate, &CCvKiC::m_scanRate>(137),
    CvKiC::Count<&S::sweepSegments, &CCvKiC::m_sweepSegments>(128),
    CvKiC::Value<&S::sampleInterval, &CCvKiC::m_sampleInterval>(138),
    CvKiC::Value<&S::quietTime, &CCvKiC::m_quietTime>(139),
    CvKiC::Value<&S::sensIndex, &CCvKiC::m_sensIndex>(321),
    CvKiC::Count<&S::initPolarity, &CCvKiC::m_initPolarity>(436),
    CvKiC::HookIn<CvAroundDialog>(),
    CvKiC::Value<&S::autoSens, &CCvKiC::m_autoSens>(523),
    CvKiC::Value<&S::auxInputOn, &CCvKiC::m_auxInputOn>(1062),
    CvKiC::Value<&S::finalEOn, &CCvKiC::m_finalEOn>(1461),
    CvKiC::HookOut<SegmentsFollowSweepSegments>(),
    CvKiC::HookOut<CvAroundDialog>(),
});

using LsvKiC = Bind<S, CLsvKiC>;
constexpr auto kLsvKiC = std::to_array({
    LsvKiC::Value<&S::initE, &CLsvKiC::m_initE>(134),
    LsvKiC::Value<&S::finalE, &CLsvKiC::m_finalE>(135),
    LsvKiC::Value<&S::scanRate, &CLsvKiC::m_scanRate>(137),
    LsvKiC::Value<&S::sampleInterval, &CLsvKiC::m_sampleInterval>(138),
    LsvKiC::Value<&S::quietTime, &CLsvKiC::m_quietTime>(139),
    LsvKiC::Value<&S::sensIndex, &CLsvKiC::m_sensIndex>(321),
    LsvKiC::HookIn<LsvAroundDialog>(),
    LsvKiC::Value<&S::autoSens, &CLsvKiC::m_autoSens>(523),
    LsvKiC::Value<&S::auxInputOn, &CLsvKiC::m_auxInputOn>(1062),
    LsvKiC::Value<&S::ocpAsCenterE, &CLsvKiC::m_ocpAsCenter>(1114),
    LsvKiC::HookOut<LsvAroundDialog>(),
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

using CaKiC = Bind<S, CCaKiC>;
constexpr auto kCaKiC = std::to_array({
    CaKiC::Value<&S::initE, &CCaKiC::m_initE>(134),
    CaKiC::Value<&S::highE, &CCaKiC::m_highE>(149),
    CaKiC::Value<&S::lowE, &CCaKiC::m_lowE>(150),
    CaKiC::Count<&S::sweepSegments, &CCaKiC::m_steps>(128),
    CaKiC::Value<&S::sampleInterval, &CCaKiC::m_sampleInterval>(138),
    CaKiC::Value<&S::pulseWidth, &CCaKiC::m_pulseWidth>(152),
    CaKiC::Value<&S::quietTime, &CCaKiC::m_quietTime>(139),
    CaKiC::Value<&S::sensIndex, &CCaKiC::m_sensIndex>(321),
    CaKiC::Count<&S::initPolarity, &CCaKiC::m_polarityIndex>(436),
    CaKiC::HookIn<AuxFromFiveMilliseconds>(),
    CaKiC::Value<&S::auxInputOn, &CCaKiC::m_auxRecording>(1062),
    CaKiC::HookOut<SegmentsFollowSweepSegments>(),
    CaKiC::HookOut<AuxFromFiveMilliseconds>(),
});

// The list holds the twelve current decades and the four charge scales.
using CcKiC = Bind<S, CCcKiC>;
constexpr auto kCcKiC = std::to_array({
    CcKiC::Value<&S::initE, &CCcKiC::m_initE>(134),
    CcKiC::Value<&S::finalE, &CCcKiC::m_finalE>(135),
    CcKiC::Count<&S::sweepSegments, &CCcKiC::m_steps>(128),
    CcKiC::Value<&S::sampleInterval, &CCcKiC::m_sampleInterval>(138),
    CcKiC::Value<&S::pulseWidth, &CCcKiC::m_pulseWidth>(152),
    CcKiC::Value<&S::quietTime, &CCcKiC::m_quietTime>(139),
    CcKiC::Value<&S::sensIndex, &CCcKiC::m_sensIndex>(321),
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

using AcvKiC = Bind<S, CAcvKiC>;
constexpr auto kAcvKiC = std::to_array({
    AcvKiC::Value<&S::initE, &CAcvKiC::m_initE>(134),
    AcvKiC::Value<&S::finalE, &CAcvKiC::m_finalE>(135),
    AcvKiC::Value<&S::incrE, &CAcvKiC::m_incrE>(153),
    AcvKiC::Value<&S::amplitude, &CAcvKiC::m_amplitude>(154),
    AcvKiC::Value<&S::frequency, &CAcvKiC::m_frequency>(157),
    AcvKiC::Value<&S::pulsePeriod, &CAcvKiC::m_pulsePeriod>(156),
    AcvKiC::Value<&S::quietTime, &CAcvKiC::m_quietTime>(139),
    AcvKiC::Value<&S::sensIndex, &CAcvKiC::m_sensIndex>(321),
    AcvKiC::Value<&S::autoSens, &CAcvKiC::m_autoSens>(523),
    AcvKiC::Value<&S::impBias, &CAcvKiC::m_biasDcCurrent>(1338),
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

using ItKiC = Bind<S, CItKiC>;
constexpr auto kItKiC = std::to_array({
    ItKiC::Value<&S::initE, &CItKiC::m_initE>(134),
    ItKiC::Value<&S::runTime, &CItKiC::m_runTime>(158),
    ItKiC::Value<&S::sampleInterval, &CItKiC::m_sampleInterval>(138),
    ItKiC::Value<&S::quietTime, &CItKiC::m_quietTime>(139),
    ItKiC::Value<&S::scalesDuringRun, &CItKiC::m_scalesIndex>(377),
    ItKiC::Value<&S::sensIndex, &CItKiC::m_sensIndex>(321),
    ItKiC::HookIn<AuxFromFiveMilliseconds>(),
    ItKiC::Value<&S::auxInputOn, &CItKiC::m_auxRecording>(1062),
    ItKiC::HookOut<IntervalUsedFollowsInterval>(),
    ItKiC::HookOut<AuxFromFiveMilliseconds>(),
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

// The ten manual sensitivity words travel without a control of their own, highest band first.
using ImpKiC = Bind<S, CImpKiC>;
constexpr auto kImpKiC = std::to_array({
    ImpKiC::Value<&S::initE, &CImpKiC::m_initE>(134),
    ImpKiC::Value<&S::highFreq, &CImpKiC::m_highFreq>(159),
    ImpKiC::Value<&S::lowFreq, &CImpKiC::m_lowFreq>(469),
    ImpKiC::Value<&S::amplitude, &CImpKiC::m_amplitude>(154),
    ImpKiC::Value<&S::quietTime, &CImpKiC::m_quietTime>(139),
    ImpKiC::Count<&S::highBandCycles, &CImpKiC::m_cycles10k>(279, 0),
    ImpKiC::Count<&S::highBandCycles, &CImpKiC::m_cycles1k>(280, 1),
    ImpKiC::Count<&S::highBandCycles, &CImpKiC::m_cycles100>(281, 2),
    ImpKiC::Count<&S::highBandCycles, &CImpKiC::m_cycles10>(282, 3),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles1>(1409, 0),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p1>(466, 1),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p01>(467, 2),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p001>(468, 3),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p0001>(470, 4),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p00001>(471, 5),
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
    ImpKiC::Value<&S::impMeasureMode, &CImpKiC::m_ftMode>(201),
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
});

using CpKiC = Bind<S, CCpKiC>;
constexpr auto kCpKiC = std::to_array({
    CpKiC::Value<&S::current1, &CCpKiC::m_cathodicCurrent>(449),
    CpKiC::Value<&S::current2, &CCpKiC::m_anodicCurrent>(450),
    CpKiC::Value<&S::highE, &CCpKiC::m_highELimit>(149),
    CpKiC::Value<&S::lowE, &CCpKiC::m_lowELimit>(150),
    CpKiC::Value<&S::levelT, &CCpKiC::m_cathodicTime>(524, 0),
    CpKiC::Value<&S::levelT, &CCpKiC::m_anodicTime>(525, 1),
    CpKiC::Count<&S::initPolarity, &CCpKiC::m_polarityIndex>(377),
    CpKiC::Count<&S::sweepSegments, &CCpKiC::m_segments>(128),
    CpKiC::Value<&S::sampleInterval, &CCpKiC::m_dataStorageInterval>(138),
    CpKiC::Value<&S::currentSwitchMode, &CCpKiC::m_switchPriority>(201),
    CpKiC::Value<&S::levelT, &CCpKiC::m_highEHoldTime>(1550, 2),
    CpKiC::Value<&S::levelT, &CCpKiC::m_lowEHoldTime>(1551, 3),
    CpKiC::HookIn<CpAuxBeforeDialog>(),
    CpKiC::Value<&S::auxInputOn, &CCpKiC::m_auxRecording>(1062),
    CpKiC::HookOut<SegmentsFollowSweepSegments>(),
    CpKiC::HookOut<CpAuxAfterOk>(),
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

using CpcrKi = Bind<S, CCpcrKi>;
constexpr auto kCpcrKi = std::to_array({
    CpcrKi::Value<&S::current1, &CCpcrKi::m_initialCurrent>(449),
    CpcrKi::Value<&S::current2, &CCpcrKi::m_finalCurrent>(450),
    CpcrKi::Value<&S::highE, &CCpcrKi::m_highELimit>(149),
    CpcrKi::Value<&S::lowE, &CCpcrKi::m_lowELimit>(150),
    CpcrKi::Value<&S::scanRate, &CCpcrKi::m_currentScanRate>(137),
    CpcrKi::Value<&S::sampleInterval, &CCpcrKi::m_dataStorageInterval>(138),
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

using OcptKia = Bind<S, COcptKia>;
constexpr auto kOcptKia = std::to_array({
    OcptKia::Value<&S::runTime, &COcptKia::m_runTime>(158),
    OcptKia::Value<&S::sampleInterval, &COcptKia::m_sampleInterval>(138),
    OcptKia::Value<&S::highE, &COcptKia::m_highELimit>(149),
    OcptKia::Value<&S::lowE, &COcptKia::m_lowELimit>(150),
});

// The recording word has no control: its check box stays hidden.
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
    Ssf::HookIn<SweepStepAux>(),
    Ssf::Value<&S::auxInputOn, &CSsf::m_auxRecording>(0),
    Ssf::HookOut<SweepStepAux>(),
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

// Steps 1..6 in the level tables, steps 7..12 in the sweep-step tables.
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

using EcnKiC = Bind<S, CEcnKiC>;
constexpr auto kEcnKiC = std::to_array({
    EcnKiC::Value<&S::sampleInterval, &CEcnKiC::m_sampleInterval>(138),
    EcnKiC::Value<&S::runTime, &CEcnKiC::m_runTime>(158),
    EcnKiC::Value<&S::quietTime, &CEcnKiC::m_quietTime>(139),
    EcnKiC::Value<&S::sensIndex, &CEcnKiC::m_sensIndex>(321),
    EcnKiC::Value<&S::sens2Index, &CEcnKiC::m_potentialGain>(204),
    EcnKiC::Value<&S::ecnMode, &CEcnKiC::m_measureMode>(201),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKiC, kCvKiC>},
    {TechId::LSV, &kCase<S, CLsvKiC, kLsvKiC>},
    {TechId::SCV, &kCase<S, CScvKiC, kScvKiC>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, kTafelKiC>},
    {TechId::CA, &kCase<S, CCaKiC, kCaKiC>},
    {TechId::CC, &kCase<S, CCcKiC, kCcKiC>},
    {TechId::DPV, &kCase<S, CDpvKiC, kDpvKiC>},
    {TechId::NPV, &kCase<S, CNpvKiC, kNpvKiC>},
    {TechId::SWV, &kCase<S, CSwvKiC, kSwvKiC>},
    {TechId::ACV, &kCase<S, CAcvKiC, kAcvKiC>},
    {TechId::SHACV, &kCase<S, CShacvKiC, kShacvKiC>},
    {TechId::IT, &kCase<S, CItKiC, kItKiC>},
    {TechId::BE, &kCase<S, CBeKiC, kBeKiC>},
    {TechId::HMV, &kCase<S, CHmvKiC, kHmvKiC>},
    {TechId::IMP, &kCase<S, CImpKiC, kImpKiC>},
    {TechId::CP, &kCase<S, CCpKiC, kCpKiC>},
    {TechId::PSA, &kCase<S, CPsaKiB, kPsaKiB>},
    {TechId::IMPT, &kCase<S, CImptKiC, kImptKiC>},
    {TechId::DPA, &kCase<S, CDpaKiC, kDpaKiC>},
    {TechId::TPA, &kCase<S, CTpaKiC, kTpaKiC>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, kDdpaKiC>},
    {TechId::CPCR, &kCase<S, CCpcrKi, kCpcrKi>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, kDnpvKiC>},
    {TechId::OCPT, &kCase<S, COcptKia, kOcptKia>},
    {TechId::SSF, &kCase<S, CSsf, kSsf>},
    {TechId::IMPE, &kCase<S, CImpeKiC, kImpeKiC>},
    {TechId::STEP, &kCase<S, CStepKiC, kStepKiC>},
    {TechId::SSTEP, &kCase<S, CSstep, kSstep>},
    {TechId::ISTEP, &kCase<S, CCpcs, kCpcs>},
    {TechId::IPAD, &kCase<S, CIpadKiC, kIpadKiC>},
    {TechId::SWG, &kCase<S, CSwg, kSwg>},
    {TechId::SONIC, &kCase<S, CSonicKiB, kSonicKiB>},
    {TechId::ECN, &kCase<S, CEcnKiC, kEcnKiC>},
};

// Twelve decades of current, then the four charge scales of chronocoulometry (C/V), whatever the
// technique.
constexpr std::array<float, 16> kIndexValues = {0.1f,  0.01f,  1e-3f,  1e-4f,  1e-5f, 1e-6f, 1e-7f, 1e-8f,
                                                1e-9f, 1e-10f, 1e-11f, 1e-12f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};
constexpr std::int32_t kFirstCharge = 12;

// Decade, snap up: a value goes up to the next decade unless it lies within 0.1 % above one.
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

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kIndexValues},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

// The limits in order and the polarity from where the initial potential lies; the window is
// not widened, so the initial potential may lie outside it.
void PolarityInKeptWindow(S& set)
{
    if (set.lowE > set.highE) {
        std::swap(set.lowE, set.highE);
    }
    if (set.highE < set.initE) {
        set.initPolarity = 0.0f;
    }
    if (set.lowE > set.initE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.lowE && set.initE != set.highE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.highE && set.initE != set.lowE) {
        set.initPolarity = 0.0f;
    }
}

// Cyclic voltammetry: a window of zero width opens towards the initial potential; the limits
// in order; the polarity from where the initial potential lies, the window not widened. A final
// potential asked for goes into the window, and is dropped with the last segment where that
// segment would end within 10 mV of it.
void CvWindowWithFinalPotential(S& set)
{
    if (set.sweepSegments == 1.0f) {
        set.finalEOn = 0;
    }
    if (set.highE == set.lowE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
            set.initPolarity = 0.0f;
        }
        if (set.highE > set.initE) {
            set.lowE = set.initE;
            set.initPolarity = 1.0f;
        }
    }
    PolarityInKeptWindow(set);
    if (set.finalEOn == 0) {
        return;
    }
    if (set.highE < set.finalE) {
        set.finalE = set.highE;
    }
    if (set.lowE > set.finalE) {
        set.finalE = set.lowE;
    }
    const int segments = plat::SaturateToInt(F(set.segments) + F(0.001f));
    if (segments < 0) {
        return;
    }
    const double margin = F(0.01f);
    const bool nearLow = F(set.finalE) < F(set.lowE) + margin;
    const bool nearHigh = F(set.finalE) > F(set.highE) - margin;
    const bool even = segments % 2 == 0;
    const bool downFirst = set.initPolarity == 0.0f;
    const bool upFirst = set.initPolarity == 1.0f;
    const bool drop = even ? (downFirst && nearLow) || (upFirst && nearHigh) : (downFirst && nearHigh) || (upFirst && nearLow);
    if (drop) {
        set.segments -= 1.0f;
        set.sweepSegments -= 1.0f;
        set.finalEOn = 0;
    }
}

// Chronoamperometry: the polarity from where the initial potential lies, the window not widened
// except that a window of zero width opens towards the initial potential.
void CaWindow(S& set)
{
    PolarityInKeptWindow(set);
    if (set.highE == set.lowE && set.initE != set.lowE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
        }
        if (set.lowE > set.initE) {
            set.lowE = set.initE;
        }
    }
}

// Chronopotentiometry holds at the limits only when switching by potential without recording.
void HoldTimesOnlyByPotential(S& set)
{
    if (set.auxInputOn != 0 || set.currentSwitchMode == 1) {
        set.levelT[2] = 0.0f;
        set.levelT[3] = 0.0f;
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

// The cycles' time ((1 / f) x cycles, in double) below 10.01 Hz only: no least interval above
// it, the run time not touched.
constexpr ImpedanceTimeForm kImpedanceTime{
    .floorAboveLimit = false, .cyclesAtLimit = false, .singlePrecision = false, .runTimeFloor = false};

constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // The potential window.
    {Techniques::Of({TechId::CV}), &CvWindowWithFinalPotential},
    {Techniques::Of({TechId::CA}), &CaWindow},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &HoldTimesOnlyByPotential},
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
    // Orders of the pulse timings.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    {Techniques::Of({TechId::IMP}), &FourierAmplitudeLimit<S>},
    // The point budget of multi-potential steps.
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &ShowTooManyPointsBox>},
};

}  // namespace

int CParamKiC::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamKiC::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamKiC::SensitivityToIndex()
{
    const bool chargeScale = sensIndex >= kFirstCharge && sensIndex < static_cast<std::int32_t>(kIndexValues.size());
    if (technique == TechId::CC && chargeScale) {
        sensitivity = kIndexValues[static_cast<std::size_t>(sensIndex)];
        return;
    }
    series::SnapToLadder({kDecadeLadder}, sensitivity, sensIndex);
}
