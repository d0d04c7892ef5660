/*
 * Binds one parameter set to its technique dialogs, its normalising rules and its scales for
 * current and charge. Editing looks up the technique's route, passes members through the exchange
 * rows in order and lets hooks settle members that depend on each other. Normalising runs a list
 * of steps filtered by technique, one of them a function defined here for sonication. Several
 * techniques store different things in the same members, so a change to one dialog's rows can
 * affect what another dialog shows. The methods keep no state outside the object they are called
 * on.
 */
#include "series/ParamKiB.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKi.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SharedExchangeRows.h"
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

// Of the two counts, sweepSegments is the one the CV, CA and CP rows edit; segments is brought
// level with it after OK.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
// Keeps the interval in use equal to the edited one. The converter check of the i-t rows reads the
// copy, so this rule has to run before it.
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

using namespace series::rule;

// Around the sweep dialogs, after the other fields went in and just before the flags do (so a
// raised interval stays in the set but not in the dialog), and again after OK: automatic
// sensitivity up to 10.001 points per second, auxiliary recording up to the row's scan rate, at
// least 1 mV per point while it records. The high-resolution converter is checked after OK only.
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
// Acts only while recording is on: 0.5 mV per point becomes 1 mV, 2 mV stays, and with recording
// off a finer interval is allowed.
constexpr auto IntervalWhileRecording = &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
// The recording flag is settled before the raise that depends on it. At 0.1 V/s with 1 mV per
// point there are 100 points per second, so automatic sensitivity goes off while recording may
// stay; at 0.01 V/s there are 10 and both may stay.
constexpr auto CvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.500001>,
                                         IntervalWhileRecording>;
// Recording ends at a much lower scan rate than in CV: 0.1 V/s clears the flag here and keeps it
// there.
constexpr auto LsvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.025001>,
                                          IntervalWhileRecording>;
// Same limit as for recording in CV, and higher than for linear sweeps: at 0.3 V/s a CV keeps the
// converter and an LSV loses it.
constexpr auto CvHighResolution = &ClearWhenAbove<&S::highResAdc, &S::scanRate, 0.500001>;
constexpr auto LsvHighResolution = &ClearWhenAbove<&S::highResAdc, &S::scanRate, 0.200001>;
// Reads sampleIntervalUsed, not sampleInterval, so the copy must be up to date. An interval of 2
// ms keeps the flag and 1 ms clears it.
constexpr auto ItHighResolution = &ClearWhenBelow<&S::highResAdc, &S::sampleIntervalUsed, 0.001999>;

// Auxiliary recording needs the row's least sample interval; chronopotentiometry tests a little
// lower after OK than before the dialog.
constexpr auto AuxFromFiveMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;
constexpr auto CpAuxBeforeDialog = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
// An interval of 0.00049995 s lies between the two limits: recording is cleared on the way into
// the dialog but kept if switched on there. At 0.5 ms both checks pass.
constexpr auto CpAuxAfterOk = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;

// ---- Exchange rows, in the exchange order.

using CvKiB = Bind<S, CCvKiB>;
// Take recording on, 0.1 V/s and 0.5 mV per point. The interval row fills the field with 0.5 mV,
// then the hook raises the set to 1 mV. OK writes the 0.5 mV from the field back over it, so the
// hook must run again to restore 1 mV. The hooks after OK stand last because rows that followed
// them could overwrite the flags they clear.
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
// No hook checks the converter flag on the way in, so the dialog shows it as stored even at a scan
// rate that will clear it after OK.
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

using CaKiB = Bind<S, CCaKiB>;
// The recording check stands between the interval row and the flag row, so the user sees a flag
// that already fits the stored interval.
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

using ItKiB = Bind<S, CItKiB>;
// The hooks after OK depend on their order. A typed interval of 1 ms is first copied to
// sampleIntervalUsed, and the last hook then clears the converter flag because 0.001 is below
// 0.001999. With the copy placed last, that check would judge the interval from before the dialog.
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

// The ten manual sensitivity words travel without a control of their own, highest band first.
using ImpKiB = Bind<S, CImpKiB>;
// The indices set minimum sizes: six elements for cycleCounts, ten for impSensFlags and five for
// pointsPerDecade. Element 0 of cycleCounts has no row here; the IMPT and IMPE rows use it for
// their single cycle count.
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
// The times in levelT[0] and levelT[1] are the same elements that the sonication rule reads as the
// on and off timers, so the techniques share them.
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

using ImptKib = Bind<S, CImptKib>;
// The sensitivity choice is kept in impSensFlags[0], not in sensIndex. IMP uses that element as
// its first manual sensitivity word and IMPE as its own choice, so a selection made here is also
// seen by those two. The interval has control 156 here, not the 138 of the other rows above.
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

using ImpeKiB = Bind<S, CImpeKiB>;
// Shares cycleCounts[0], impSensFlags[0] and impBias with the IMPT rows, so those settings carry
// over between the two techniques.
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

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKiB, kCvKiB>},
    {TechId::LSV, &kCase<S, CLsvKiB, kLsvKiB>},
    {TechId::SCV, &kCase<S, CScvKiA, series::shared::kScvKiARows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, series::shared::kTafelKiARows<S>>},
    {TechId::CA, &kCase<S, CCaKiB, kCaKiB>},
    {TechId::CC, &kCase<S, CCcKiB, series::shared::kCcKiBRows<S>>},
    {TechId::DPV, &kCase<S, CDpvKi, series::shared::kDpvKiRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKi, series::shared::kNpvKiRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKi, series::shared::kSwvKiRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKiB, series::shared::kAcvKiBRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKiB, series::shared::kShacvKiBRows<S>>},
    {TechId::IT, &kCase<S, CItKiB, kItKiB>},
    {TechId::BE, &kCase<S, CBeKi, series::shared::kBeKiRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKi, series::shared::kHmvKiRows<S>>},
    {TechId::IMP, &kCase<S, CImpKiB, kImpKiB>},
    {TechId::CP, &kCase<S, CCpKiB, kCpKiB>},
    {TechId::PSA, &kCase<S, CPsaKiB, series::shared::kPsaKiBMagnitudeRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKib, kImptKib>},
    {TechId::DPA, &kCase<S, CDpaKi, series::shared::kDpaKiRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKi, series::shared::kTpaKiRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKi, series::shared::kDdpaKiRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, series::shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKi, series::shared::kDnpvKiRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKia, series::shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::IMPE, &kCase<S, CImpeKiB, kImpeKiB>},
    {TechId::STEP, &kCase<S, CStepKiB, series::shared::kStepKiBRows<S>>},
    {TechId::SSTEP, &kCase<S, CSstep, series::shared::kSstepRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsTwelveStepRows<S>>},
    {TechId::IPAD, &kCase<S, CIpad, series::shared::kIpadScalesRows<S>>},
    {TechId::SWG, &kCase<S, CSwg, series::shared::kSwgRows<S>>},
    {TechId::SONIC, &kCase<S, CSonicKiB, series::shared::kSonicKiBRows<S>>},
};

// The 34 current scales (A/V), then the ten charge scales of chronocoulometry (C/V).
constexpr const series::ChannelScale& kScale = series::second::kOneTwoFiveWithChargesScale;

// In this table of values, positions 0 to 33 are currents and 34 to 43 are charges. Inserting a
// current rung would shift the charges.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kScale.values},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

// Chronopotentiometry with sonication: the sonication timer never exceeds the timer of the phase
// it runs in (the off timer while the current is off, the on timer while it is on).
void SonicationWithinItsPhase(S& set)
{
    // A reference, so the assignments below change the set itself. The on and off timers are only
    // read.
    float& sonication = set.levelT[2];
    // impBias tells the phase here, although the impedance rows use it as a bias index. With
    // impBias 0, an off timer of 5 and a sonication timer of 8, the latter becomes 5; a timer of 3
    // stays, as the rule never lengthens it. Values other than 0 and 1 change nothing.
    if (set.impBias == 0 && set.levelT[1] < sonication) {
        sonication = set.levelT[1];
    } else if (set.impBias == 1 && set.levelT[0] < sonication) {
        sonication = set.levelT[0];
    }
}

// The width gives way to a short period; the period covers width, sampling width and 2.5 ms.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// At least 5 s above 10.01 Hz, the cycles' time ((1 / f) x cycles) otherwise; the run time is not
// touched.
constexpr ImpedanceTimeForm kImpedanceTime{.singlePrecision = false, .runTimeFloor = false};

// SWV takes part in the 1 ms and 1 mV grids through this set, but in none of the pulse timing
// steps.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

// Each entry can rely on the results of those before it. For i-t the run time is limited and
// rounded before the interval is fitted into it; for IMP the frequency range is snapped before the
// amplitude limit, which stands last. AllBut has to name exactly the techniques of the two window
// steps above it: one missing there would have its window replaced from initE and finalE. A
// technique new to the tables falls under AllBut unless it is listed.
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
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kDecadesTo100kHz>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::SONIC}), &SonicationWithinItsPhase},
    // Orders of the pulse timings.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    {Techniques::Of({TechId::IMP}), &FourierAmplitudeLimit<S>},
};

}  // namespace

// Hooks before the dialog write to this object, so a cleared flag or raised interval remains after
// Cancel. Callers that must keep the old set should edit a copy.
int CParamKiB::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Changes members in place without reporting what was changed; a caller that wants to tell the
// user has to compare with a copy.
void CParamKiB::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// The technique is passed along because the scale holds both currents and charges: the same number
// can mean A/V or, for chronocoulometry, C/V. Set technique before calling, or the value may be
// matched against the wrong part.
void CParamKiB::SensitivityToIndex()
{
    series::SensitivityToIndex(kScale, technique, sensitivity, sensIndex);
}
