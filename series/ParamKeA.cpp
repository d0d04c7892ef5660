/*
 * Edits and normalises the parameter set for one technique at a time, driven by constant tables
 * instead of separate code for each technique. The technique number selects a route in kRoutes;
 * some routes first correct the set, then exchange rows carry members into the dialog and back,
 * and hooks behind the rows settle the members that depend on others. The chosen sensitivity index
 * is then turned into a value and the steps of kNormaliser bring the members onto their grids.
 * Since the tables are constant, what changes is the object, and its technique member has to be
 * set before a call.
 */
#include "series/ParamKeA.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityLadder.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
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
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwgDialog.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamKeA;
using series::Bind;
using series::kCase;
using namespace series::rule;

// The dialogs edit sweepSegments and this hook copies it to segments after OK, so a typed 4 ends
// up in both. It is a constexpr function pointer because HookOut takes it as a template argument.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// Copies the edited interval to sampleIntervalUsed. The rows of IT run it after the interval has
// come back, so the two members agree when the dialog closes with OK.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- Corrections around the dialogs: the sweeps' run before the dialog is built and again
// after OK; they only ever clear a switch or raise the interval.

// Auxiliary recording needs a sweep sample interval of at least 1 mV.
constexpr auto AuxiliaryIntervalFloor = &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;

// Runs twice for CV: from kRoutes before the dialog is built, so that the dialog opens on
// corrected values, and as the last hook of kCvKiC, when the edited scan rate and interval are
// already in the set. What the first run changes stays after Cancel.
void CyclicLimits(S& set)
{
    // The margin over 10 keeps a rate of 10 points per second allowed even if float arithmetic
    // puts it slightly higher: 0.01 V/s at an interval of 0.001 V keeps automatic sensitivity. The
    // test comes before the interval can be raised below, so it judges the interval as entered.
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>(set);
    // Has to come after the scan rate test, so that a switch just cleared does not raise the
    // interval. At 0.5 V/s and 0.0005 V the switch goes and the interval stays; at 0.1 V/s the
    // switch stays and the interval becomes 0.001 V.
    AuxiliaryIntervalFloor(set);
}

// The LSV counterpart of CyclicLimits, with the same order of steps and the same two runs, before
// the dialog and after OK. The margin over 0.25 V/s is wider: 0.250005 V/s keeps auxiliary
// recording here and loses it in CV.
void LinearLimits(S& set)
{
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>(set);
    AuxiliaryIntervalFloor(set);
}

// Serves CA and IT, before the dialog and after OK. Unlike in the sweeps, an interval that is too
// short is kept and the auxiliary recording gives way.
void StepAuxiliaryLimit(S& set)
{
    // As a float, 0.005 is about 0.00499999989, just under the decimal value. The limit therefore
    // lies a little lower, so that an interval of 5 ms keeps the switch, while 4 ms clears it.
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>(set);
}

// Called from the CP route before the dialog is built; PotentiometryLimitAfter does the same job
// after OK with a slightly lower limit. An interval of 0.00049995 s clears the switch here, but
// does not clear one that the user sets again in the dialog. At 0.0005 s both leave it on.
void PotentiometryLimitBefore(S& set)
{
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>(set);
}

// Stands last in kCpKiB, so it tests the interval and the switch as they come back from the
// dialog.
void PotentiometryLimitAfter(S& set)
{
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>(set);
}

// ---- Exchange rows, in the exchange order.

using CvKiC = Bind<S, CCvKiC>;
// The rows run in table order, so the hooks stand at the end: CyclicLimits needs the returned scan
// rate, interval and both switches, and a switch row placed behind it would bring back an
// uncorrected value. The float members sweepSegments and initPolarity stand for whole numbers and
// therefore use Count rows.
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
    CvKiC::Value<&S::autoSens, &CCvKiC::m_autoSens>(523),
    CvKiC::Value<&S::auxInputOn, &CCvKiC::m_auxInputOn>(1062),
    CvKiC::Value<&S::finalEOn, &CCvKiC::m_finalEOn>(1461),
    CvKiC::HookOut<SegmentsFollowSweepSegments>(),
    CvKiC::HookOut<&CyclicLimits>(),
});

using LsvKiC = Bind<S, CLsvKiC>;
// highE and lowE have no row here, because LSV is given by its two end potentials; the step
// WindowFromInitAndFinal looks after the window. LinearLimits stays behind the rows for the scan
// rate, the interval and the switches it corrects.
constexpr auto kLsvKiC = std::to_array({
    LsvKiC::Value<&S::initE, &CLsvKiC::m_initE>(134),
    LsvKiC::Value<&S::finalE, &CLsvKiC::m_finalE>(135),
    LsvKiC::Value<&S::scanRate, &CLsvKiC::m_scanRate>(137),
    LsvKiC::Value<&S::sampleInterval, &CLsvKiC::m_sampleInterval>(138),
    LsvKiC::Value<&S::quietTime, &CLsvKiC::m_quietTime>(139),
    LsvKiC::Value<&S::sensIndex, &CLsvKiC::m_sensIndex>(321),
    LsvKiC::Value<&S::autoSens, &CLsvKiC::m_autoSens>(523),
    LsvKiC::Value<&S::auxInputOn, &CLsvKiC::m_auxInputOn>(1062),
    LsvKiC::Value<&S::ocpAsCenterE, &CLsvKiC::m_ocpAsCenter>(1114),
    LsvKiC::HookOut<&LinearLimits>(),
});

using CaKiC = Bind<S, CCaKiC>;
// The number of steps is kept in sweepSegments, the member the CV and CP dialogs use for their
// segments, so a count entered here also shows up there. finalE has no row, and CA has its own
// window step in kNormaliser that works without the one for initE and finalE.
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
    CaKiC::Value<&S::auxInputOn, &CCaKiC::m_auxRecording>(1062),
    CaKiC::HookOut<SegmentsFollowSweepSegments>(),
    CaKiC::HookOut<&StepAuxiliaryLimit>(),
});

using ItKiC = Bind<S, CItKiC>;
// Control numbers have a meaning within one dialog only: 377 carries the scales during the run
// here, but the polarity in kCpKiB. A row copied to another table needs its number checked against
// that dialog.
constexpr auto kItKiC = std::to_array({
    ItKiC::Value<&S::initE, &CItKiC::m_initE>(134),
    ItKiC::Value<&S::runTime, &CItKiC::m_runTime>(158),
    ItKiC::Value<&S::sampleInterval, &CItKiC::m_sampleInterval>(138),
    ItKiC::Value<&S::quietTime, &CItKiC::m_quietTime>(139),
    ItKiC::Value<&S::scalesDuringRun, &CItKiC::m_scalesIndex>(377),
    ItKiC::Value<&S::sensIndex, &CItKiC::m_sensIndex>(321),
    ItKiC::Value<&S::auxInputOn, &CItKiC::m_auxRecording>(1062),
    ItKiC::HookOut<IntervalUsedFollowsInterval>(),
    ItKiC::HookOut<&StepAuxiliaryLimit>(),
});

// The high-band averages and the cycles below 10 Hz are float fields; the slow bands' cycles go
// into integer fields with 0.1 added before the truncation. The eleven manual sensitivity words
// travel without a control of their own; the FT / single-frequency choice is not transferred.
using ImpKeA = Bind<S, CImpKeA>;
constexpr double kCycleAddend = 0.1;
// The second argument picks the array element and has to match the band in the field's name. For
// pointsPerDecade and impSensFlags the elements run from 0 for the 100k field down to 10 for the
// 0p00001 field. The cycles are spread over two arrays, so their index restarts: highBandCycles 0
// to 4 ends with m_cycles10, and cycleCounts 0 to 5 begins with m_cycles1.
constexpr auto kImpKeA = std::to_array({
    ImpKeA::Value<&S::initE, &CImpKeA::m_initE>(134),
    ImpKeA::Value<&S::highFreq, &CImpKeA::m_highFreq>(159),
    ImpKeA::Value<&S::lowFreq, &CImpKeA::m_lowFreq>(469),
    ImpKeA::Value<&S::amplitude, &CImpKeA::m_amplitude>(154),
    ImpKeA::Value<&S::quietTime, &CImpKeA::m_quietTime>(139),
    ImpKeA::Value<&S::highBandCycles, &CImpKeA::m_cycles100k>(283, 0),
    ImpKeA::Value<&S::highBandCycles, &CImpKeA::m_cycles10k>(279, 1),
    ImpKeA::Value<&S::highBandCycles, &CImpKeA::m_cycles1k>(280, 2),
    ImpKeA::Value<&S::highBandCycles, &CImpKeA::m_cycles100>(281, 3),
    ImpKeA::Value<&S::highBandCycles, &CImpKeA::m_cycles10>(282, 4),
    ImpKeA::Value<&S::cycleCounts, &CImpKeA::m_cycles1>(1409, 0),
    ImpKeA::Count<&S::cycleCounts, &CImpKeA::m_cycles0p1, kCycleAddend>(466, 1),
    ImpKeA::Count<&S::cycleCounts, &CImpKeA::m_cycles0p01, kCycleAddend>(467, 2),
    ImpKeA::Count<&S::cycleCounts, &CImpKeA::m_cycles0p001, kCycleAddend>(468, 3),
    ImpKeA::Count<&S::cycleCounts, &CImpKeA::m_cycles0p0001, kCycleAddend>(470, 4),
    ImpKeA::Count<&S::cycleCounts, &CImpKeA::m_cycles0p00001, kCycleAddend>(471, 5),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points100k>(1419, 0),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points10k>(1420, 1),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points1k>(1421, 2),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points100>(1422, 3),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points10>(1423, 4),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points1>(1424, 5),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points0p1>(1425, 6),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points0p01>(1426, 7),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points0p001>(1427, 8),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points0p0001>(1428, 9),
    ImpKeA::Value<&S::pointsPerDecade, &CImpKeA::m_points0p00001>(1429, 10),
    ImpKeA::Value<&S::impBias, &CImpKeA::m_biasIndex>(1338),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens100k>(0, 0),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens10k>(0, 1),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens1k>(0, 2),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens100>(0, 3),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens10>(0, 4),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens1>(0, 5),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens0p1>(0, 6),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens0p01>(0, 7),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens0p001>(0, 8),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens0p0001>(0, 9),
    ImpKeA::Value<&S::impSensFlags, &CImpKeA::m_sens0p00001>(0, 10),
});

using CpKiB = Bind<S, CCpKiB>;
// highE and lowE are limits typed by the user here, and neither initE nor finalE has a row, which
// is why CP belongs to kLimitsInOrder. The cathodic and anodic times take the first two elements
// of levelT, and the polarity is a float member passed as a whole number.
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
    CpKiB::Value<&S::auxInputOn, &CCpKiB::m_auxRecording>(1062),
    CpKiB::HookOut<SegmentsFollowSweepSegments>(),
    CpKiB::HookOut<&PotentiometryLimitAfter>(),
});

using ImptKiC = Bind<S, CImptKiC>;
// The sensitivity goes to impSensFlags[1], although its control number is the one that carries
// sensIndex in the sweep dialogs. The same element is the m_sens10k row of kImpKeA, so an edit
// here changes that band too. cycleCounts[0] is shared in the same way, as a whole number here and
// as a float there.
constexpr auto kImptKiC = std::to_array({
    ImptKiC::Value<&S::initE, &CImptKiC::m_initE>(134),
    ImptKiC::Value<&S::amplitude, &CImptKiC::m_amplitude>(154),
    ImptKiC::Value<&S::frequency, &CImptKiC::m_frequency>(157),
    ImptKiC::Count<&S::cycleCounts, &CImptKiC::m_cycles>(465, 0),
    ImptKiC::Value<&S::sampleInterval, &CImptKiC::m_sampleInterval>(156),
    ImptKiC::Value<&S::runTime, &CImptKiC::m_runTime>(158),
    ImptKiC::Value<&S::quietTime, &CImptKiC::m_quietTime>(139),
    ImptKiC::Value<&S::impSensFlags, &CImptKiC::m_sensIndex>(321, 1),
    ImptKiC::Value<&S::impBias, &CImptKiC::m_biasIndex>(1338),
});

// The dialog's auxiliary-recording word keeps its own value: this series neither fills nor reads it.

using ImpeKiC = Bind<S, CImpeKiC>;
// frequency, cycleCounts[0], impSensFlags[1] and impBias are the members kImptKiC uses as well, so
// a setting made for IMPE appears in the IMPT dialog and the other way round.
constexpr auto kImpeKiC = std::to_array({
    ImpeKiC::Value<&S::initE, &CImpeKiC::m_initE>(134),
    ImpeKiC::Value<&S::finalE, &CImpeKiC::m_finalE>(135),
    ImpeKiC::Value<&S::incrE, &CImpeKiC::m_incrE>(153),
    ImpeKiC::Value<&S::amplitude, &CImpeKiC::m_amplitude>(154),
    ImpeKiC::Value<&S::frequency, &CImpeKiC::m_frequency>(157),
    ImpeKiC::Count<&S::cycleCounts, &CImpeKiC::m_cycles>(465, 0),
    ImpeKiC::Value<&S::quietTime, &CImpeKiC::m_quietTime>(139),
    ImpeKiC::Value<&S::impSensFlags, &CImpeKiC::m_sensIndex>(321, 1),
    ImpeKiC::Value<&S::impBias, &CImpeKiC::m_biasIndex>(1338),
});

// ---- Routing: one dialog per technique; the sweeps' corrections and the stripping current's
// magnitude also run before the dialog is built.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKiC, kCvKiC>, nullptr, &CyclicLimits},
    {TechId::LSV, &kCase<S, CLsvKiC, kLsvKiC>, nullptr, &LinearLimits},
    {TechId::SCV, &kCase<S, CScvKiC, series::shared::kScvKiCRows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, series::shared::kTafelKiCRows<S>>},
    {TechId::CA, &kCase<S, CCaKiC, kCaKiC>, nullptr, &StepAuxiliaryLimit},
    {TechId::CC, &kCase<S, CCcKiC, series::shared::kCcKiCRows<S>>},
    {TechId::DPV, &kCase<S, CDpvKiC, series::shared::kDpvKiCRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKiC, series::shared::kNpvKiCRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKiC, series::shared::kSwvKiCRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKiC, series::shared::kAcvKiCRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKiC, series::shared::kShacvKiCRows<S>>},
    {TechId::IT, &kCase<S, CItKiC, kItKiC>, nullptr, &StepAuxiliaryLimit},
    {TechId::BE, &kCase<S, CBeKi, series::shared::kBeKiRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKiC, series::shared::kHmvKiCRows<S>>},
    {TechId::IMP, &kCase<S, CImpKeA, kImpKeA>},
    {TechId::CP, &kCase<S, CCpKiB, kCpKiB>, nullptr, &PotentiometryLimitBefore},
    {TechId::PSA, &kCase<S, CPsaKiB, series::shared::kPsaKiBRows<S>>, nullptr, &SignCleared<&S::current1>},
    {TechId::IMPT, &kCase<S, CImptKiC, kImptKiC>},
    {TechId::DPA, &kCase<S, CDpaKiC, series::shared::kDpaKiCRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKiC, series::shared::kTpaKiCRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, series::shared::kDdpaKiCRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, series::shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, series::shared::kDnpvKiCRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKia, series::shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::IMPE, &kCase<S, CImpeKiC, kImpeKiC>},
    {TechId::STEP, &kCase<S, CStepKiC, series::shared::kStepKiCRows<S>>},
    {TechId::SSTEP, &kCase<S, CSstep, series::shared::kSstepRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsTwelveStepRows<S>>},
    {TechId::IPAD, &kCase<S, CIpadKiC, series::shared::kIpadKiCRows<S>>},
    {TechId::SWG, &kCase<S, CSwg, series::shared::kSwgRows<S>>},
    {TechId::ECN, &kCase<S, CEcnKiC, series::shared::kEcnKiCRows<S>>},
};

// ---- Sensitivity: twelve decades, then the four charge scales of chronocoulometry (C/V).

// Twelve decades of current, then the four charge scales of chronocoulometry (C/V).
constexpr const series::ChannelScale& kScale = series::second::kDecadesWithChargesScale;

// After the dialog the chosen sensIndex selects the value for sensitivity from this scale.
// SensitivityToIndex has to work on the same scale, or an index would no longer lead back to its
// value. sens2Index has no channel here, so this table does not derive sensitivity2 from it.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kScale.values},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

// Used for DPV and NPV. With HalveWidth the pulse width gives way when the period is too short,
// and 2.5 ms is the extra time the period has to hold besides the pulse.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// The high frequency snaps up to decades up to 1 MHz, the low one down.
constexpr ImpedanceDecades kImpedanceDecades{
    101000.0,
    1000000.0f,
    {{{10010.0, 100000.0, 100000.0f}, {1001.0, 10000.0, 10000.0f}, {100.1, 1000.0, 1000.0f}}},
    {{{990.0, 10000.0, 1000.0f}, {99.0, 1000.0, 100.0f}, {9.9, 100.0, 10.0f}}},
};

// FT impedance takes an amplitude of at most 2.25 V.
void FtAmplitudeLimit(S& set)
{
    // 2.25 is exact in binary, so an amplitude of 2.25 V passes unchanged and a second run alters
    // nothing; 3 V becomes 2.25 V. With impMeasureMode at 0 the amplitude is left alone, and a NaN
    // fails the comparison and stays.
    if (set.impMeasureMode != 0 && F(set.amplitude) > 2.25) {
        set.amplitude = 2.25f;
    }
}

// Below 10.01 Hz the interval covers the cycles, with no floor above; then whole seconds, and a
// run of at least ten intervals in whole seconds.
constexpr ImpedanceTimeForm kImpedanceTime{.floorAboveLimit = false};

// The fourth decade of the high frequency: above 10.01 Hz and below 100 Hz it becomes 100 Hz.
void HighFrequencyUpToHundred(S& set)
{
    // The brackets for the high frequency in kImpedanceDecades begin at 100.1 Hz, so this step
    // adds the one below. 50 Hz becomes 100 Hz, while 10 Hz lies under 10.01 and stays. The result
    // lies outside the strict upper bound, so repeating the step has no effect.
    if (F(set.highFreq) > 10.01 && F(set.highFreq) < 100.0) {
        set.highFreq = 100.0f;
    }
}

// These four share the 0.001 grids for increment, widths and period. Their timing rules differ:
// DPV and NPV go on to PulseTiming, DNPV to DoublePulseTiming, and SWV has neither.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// The same four techniques are written out again in the AllBut list of kNormaliser. One added here
// has to be added there too, or its entered limits would also pass through WindowFromInitAndFinal.
constexpr Techniques kLimitsInOrder = Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP});

// The order the vertex potentials were entered in sets the polarity.
constexpr CyclicWindowForm kCyclicWindow{.order = VertexOrder::SetsPolarity};

// Each technique meets one of the four window steps, since the AllBut list excludes what the other
// three handle. Rounding to millivolts stands before the windows so that they work on rounded
// potentials, and the timing rules stand behind the grids they rely on. DPV, for instance, passes
// eight steps: the two common ones, the window, four grids and PulseTiming. The switch limits such
// as CyclicLimits are not in this table, so normalising alone does not run them.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // Window and polarity.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S, kCyclicWindow>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
    {kLimitsInOrder, &OrderLimits<S>},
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
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kImpedanceDecades>},
    {Techniques::Of({TechId::IMP}), &HighFrequencyUpToHundred},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Orders and limits after the grids.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::IMP}), &FtAmplitudeLimit},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
};

}  // namespace

// The member technique decides which route of kRoutes is taken, and kEdit brings the sensitivity
// channel along, so that the index chosen in the dialog also updates sensitivity. The dialog's
// rows write straight into this object; a caller who needs the earlier values has to keep a copy.
int CParamKeA::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Applies the steps of kNormaliser that name the current technique, so technique has to be valid
// first. It opens no dialog and reports nothing back; corrected values simply replace the old
// ones.
void CParamKeA::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Needs technique as well as the two sensitivity members, because a charge scale in
// chronocoulometry works in the opposite direction and fills sensitivity from sensIndex. Elsewhere
// a value between two decades takes the larger one: 3e-6 A/V gets the index of 1e-5 A/V.
void CParamKeA::SensitivityToIndex()
{
    series::SensitivityToIndex(kScale, technique, sensitivity, sensIndex);
}
