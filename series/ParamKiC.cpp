/*
 * Lets the user edit one electrochemical parameter set in the dialog of its current technique,
 * then brings the numbers onto the grids and limits of the series. Nearly all of it is constant
 * tables: exchange rows tie a set member to a dialog member and a control, a route picks the rows
 * by technique, and a normaliser table lists corrections with the techniques they apply to. The
 * three member functions only hand the set and these tables to shared series code. Row order
 * matters, because hooks placed between the rows correct the set partway through the exchange.
 */
#include "series/ParamKiC.h"

#include <array>
#include <utility>

#include "app/TechniqueIds.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKi.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesRulesWindows.h"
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

using S = CParamKiC;
using series::Bind;
using series::kCase;

// The dialogs exchange only sweepSegments; segments has no row of its own. The cyclic, step and
// chronopotentiometry tables therefore run this after OK, or segments would keep the count from
// before the edit.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
// Used by the i-t table alone, where sampleIntervalUsed has no control and would otherwise still
// hold the earlier interval once the user has changed sampleInterval.
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

using namespace series::rule;

// Around the sweep dialogs, after the other fields went in and just before the flags do (so a
// raised interval stays in the set but not in the dialog), and again after OK: automatic
// sensitivity up to 10.001 points per second, auxiliary recording up to 0.25 V/s, at least 1 mV
// per point while it records.
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
// In the sweep techniques sampleInterval is a potential step in volts, so 0.001 means 1 mV. A set
// that records with 0.0005 V goes up to 0.001 V; one that does not record keeps 0.0005 V.
constexpr auto IntervalWhileRecording = &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
constexpr auto CvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>,
                                         IntervalWhileRecording>;
// Same order as for cyclic voltammetry, but with a slightly wider limit: 0.250005 V/s keeps
// recording here and loses it there, while exactly 0.25 V/s passes both. Merging the two would
// change results at that edge.
constexpr auto LsvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>,
                                          IntervalWhileRecording>;

// Auxiliary recording needs the row's least sample interval; chronopotentiometry tests a little
// lower after OK than before the dialog. Sweep-step functions record only while every scan rate
// is at most 0.2001 V/s and the step interval at least 5 ms.
constexpr auto AuxFromFiveMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;
// The limit here is about 0.5 ms, a tenth of the one for the step and i-t techniques. It sits just
// under 0.0005 so that an interval of 0.5 ms stored as float still passes.
constexpr auto CpAuxBeforeDialog = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
// An interval of 0.00049995 s shows the difference: it is below 0.00049999, so recording is
// cleared before the dialog, but it is not below 0.0004999, so a tick made in the dialog survives
// OK.
constexpr auto CpAuxAfterOk = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;

// ---- Exchange rows, in the exchange order.

using CvKiC = Bind<S, CCvKiC>;
// The number in parentheses is the dialog control. Count rows serve whole numbers that the set
// keeps as float, such as sweepSegments and initPolarity. HookIn must stay below scanRate and
// sampleInterval and above autoSens and auxInputOn: lower down, the dialog would show flags that
// the set has already lost. The hooks run again after OK because the user may have entered a
// faster scan or ticked a flag that no longer fits.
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
// There are no rows for highE and lowE, since a linear sweep has only its two end potentials; the
// normaliser derives the window from initE and finalE. No segment hook is needed either, as this
// dialog does not exchange a segment count.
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

using CaKiC = Bind<S, CCaKiC>;
// The number of steps shares sweepSegments with the sweep techniques, and from there reaches
// segments through the first HookOut. Unlike in the sweep tables, sampleInterval is a time in
// seconds here, which is why recording is tested against the 5 ms limit and not against a scan
// rate.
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

using ItKiC = Bind<S, CItKiC>;
// Control numbers have meaning only within one dialog: 377 carries scalesDuringRun here but
// initPolarity in the chronopotentiometry table. Check the pair of members, not the number, when
// copying a row.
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

// The ten manual sensitivity words travel without a control of their own, highest band first.
using ImpKiC = Bind<S, CImpKiC>;
// The second argument is the array element, and the arrays do not share one band order. Cycles and
// sensitivities start at the highest band, but pointsPerDecade starts at 0.1-1 Hz, runs down to
// the lowest band and then climbs from 1-10 Hz to 10-100 kHz. So the 1-10 Hz band is
// cycleCounts[0], impSensFlags[4] and pointsPerDecade[5], and the 10-100 kHz band is element 0 of
// highBandCycles and impSensFlags but element 9 of pointsPerDecade. An index taken from one array
// must not be used in another.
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
// Four different times share levelT: cathodic and anodic time in [0] and [1], the holds at the
// high and low limit in [2] and [3]. Elements [4] and [5] are not exchanged. The hook before the
// dialog and the one after OK are deliberately separate rules with different limits, so they
// cannot be swapped or replaced by one.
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

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKiC, kCvKiC>},
    {TechId::LSV, &kCase<S, CLsvKiC, kLsvKiC>},
    {TechId::SCV, &kCase<S, CScvKiC, series::shared::kScvKiCRows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, series::shared::kTafelKiCRows<S>>},
    {TechId::CA, &kCase<S, CCaKiC, kCaKiC>},
    {TechId::CC, &kCase<S, CCcKiC, series::shared::kCcKiCRows<S>>},
    {TechId::DPV, &kCase<S, CDpvKiC, series::shared::kDpvKiCRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKiC, series::shared::kNpvKiCRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKiC, series::shared::kSwvKiCRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKiC, series::shared::kAcvKiCRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKiC, series::shared::kShacvKiCRows<S>>},
    {TechId::IT, &kCase<S, CItKiC, kItKiC>},
    {TechId::BE, &kCase<S, CBeKiC, series::shared::kBeKiCRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKiC, series::shared::kHmvKiCRows<S>>},
    {TechId::IMP, &kCase<S, CImpKiC, kImpKiC>},
    {TechId::CP, &kCase<S, CCpKiC, kCpKiC>},
    {TechId::PSA, &kCase<S, CPsaKiB, series::shared::kPsaKiBMagnitudeRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKiC, series::shared::kImptKiCRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKiC, series::shared::kDpaKiCRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKiC, series::shared::kTpaKiCRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, series::shared::kDdpaKiCRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, series::shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, series::shared::kDnpvKiCRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKia, series::shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfStepAuxRows<S>>},
    {TechId::IMPE, &kCase<S, CImpeKiC, series::shared::kImpeKiCRows<S>>},
    {TechId::STEP, &kCase<S, CStepKiC, series::shared::kStepKiCRows<S>>},
    {TechId::SSTEP, &kCase<S, CSstep, series::shared::kSstepRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsTwelveStepRows<S>>},
    {TechId::IPAD, &kCase<S, CIpadKiC, series::shared::kIpadKiCRows<S>>},
    {TechId::SWG, &kCase<S, CSwg, series::shared::kSwgRows<S>>},
    {TechId::SONIC, &kCase<S, CSonicKiB, series::shared::kSonicKiBRows<S>>},
    {TechId::ECN, &kCase<S, CEcnKiC, series::shared::kEcnKiCRows<S>>},
};

// Twelve decades of current, then the four charge scales of chronocoulometry (C/V).
constexpr const series::ChannelScale& kScale = series::second::kDecadesWithChargesScale;

// The dialogs exchange the index, so the value in sensitivity has to be looked up from it.
// SensitivityToIndex goes the other way on the same kScale; both directions must keep using one
// scale or index and value would drift apart. sens2Index and sensitivity2 are not part of this
// channel.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kScale.values},
};

// A new technique needs its route here to get a dialog, and separately its entries in the
// normaliser table, as neither table is derived from the other.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

// No negative segment count drops a segment.
constexpr CyclicWindowForm kCyclicWindow{.negative = NegativeCount::DropsNothing};

// Chronopotentiometry holds at the limits only when switching by potential without recording.
void HoldTimesOnlyByPotential(S& set)
{
    // Either condition is enough: recording on with switching by potential, or switching by time
    // with recording off, clears both holds. When the interval was too short and the hook after OK
    // has already dropped recording, the holds survive as long as switching is by potential.
    if (set.auxInputOn != 0 || set.currentSwitchMode == 1) {
        // The elements start at 100, so a hold left alone would stay at 100 s. Elements [0] and
        // [1], the cathodic and anodic times, are kept. Other techniques use levelT for their own
        // times, hence this step is listed for CP only.
        set.levelT[2] = 0.0f;
        set.levelT[3] = 0.0f;
    }
}

// The width gives way to a short period; the period covers width, sampling width and 2.5 ms.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// The cycles' time ((1 / f) x cycles, in double) below 10.01 Hz only: no least interval above
// it, the run time not touched.
constexpr ImpedanceTimeForm kImpedanceTime{.floorAboveLimit = false, .singlePrecision = false, .runTimeFloor = false};

// The four share the grids for increment, widths and period but not the timing rule that follows:
// DPV and NPV take PulseTiming, DNPV has its own, and SWV has none.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// Apart from the steps that are not tied to particular techniques and the common window rule,
// these two need only their increment put on its grid.
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

// Steps are listed in dependency order: potentials are put on the millivolt grid before the window
// is built from them, and widths and periods are put on theirs before the pulse timings compare
// them. Each technique gets exactly one window rule, so the list in AllBut must name the same six
// techniques as the three rules above it; a technique given its own rule but left out there would
// have its window overwritten. The last step can show a message box, so normalising a STEP set is
// not silent.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // The potential window.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S, kCyclicWindow>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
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
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kDecadesTo100kHz>},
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

// A cancelled dialog can still have changed the set. With the default 0.1 V/s and 0.001 V, opening
// cyclic voltammetry with autoSens on and cancelling leaves autoSens at 0, so a caller that needs
// the old state must work on a copy.
int CParamKiC::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Can be called without a dialog, but then the hooks in the exchange rows do not run: the limits
// they set on autoSens and auxInputOn, and the copy of sweepSegments into segments, belong to
// editing and are not in the normaliser table.
void CParamKiC::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Counting from 0 at 0.1 A/V, 1e-6 A/V is index 5, which matches the defaults of the two members.
// The four charge scales follow the twelve decades, at indices 12 to 15.
void CParamKiC::SensitivityToIndex()
{
    // Both sensitivity and sensIndex are updated. The technique is passed because chronocoulometry
    // on a charge scale works from the index instead of the value, so technique and sensIndex must
    // be set before the call.
    series::SensitivityToIndex(kScale, technique, sensitivity, sensIndex);
}
