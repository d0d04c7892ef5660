/*
 * Edits and normalises a parameter set whose techniques include current steps, pulsed amperometry
 * and an auxiliary input. A route table picks the dialog by technique, and for stripping also by
 * model; exchange rows then move members between set and dialog. Hooks placed among the rows clear
 * options that the scan rate or sample interval does not allow, both before the dialog opens and
 * after it returns. The same two sensitivity scales serve the index-to-value and the
 * value-to-index direction. The normaliser table finally rounds, orders and limits the members,
 * and it settles conflicts between the auxiliary input and electrode 2.
 */
#include "series/ParamKoA.h"

#include <array>

#include "app/TechniqueIds.h"
#include "link/ModelCatalog.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKu.h"
#include "series/SeriesRulesSampling.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepStepDialogs.h"

namespace {

using S = CParamKoA;
using series::kCase;
using series::second::Bind;
using namespace series::rule;
namespace shared = series::shared;

// Shared form of the hook that copies sweepSegments into segments. It belongs after the row that
// returns sweepSegments; the multi-potential step table writes segments itself and leaves it out.
constexpr auto SegmentsFollow = shared::SegmentsFollowSweepSegments<S>;

// ---- The sweeps: automatic sensitivity only up to 5 mV/s and the auxiliary signal up to 25 mV/s,
// before the dialog and again on the returned rate.

constexpr auto AutoSensSlowScan = &ClearWhenAbove<&S::autoSens, &S::scanRate, 0.005001>;
// The limit sits a little above 25 mV/s because 0.025 stored as float is about 0.0250000004.
// Compared with an exact 0.025, the highest permitted rate would already clear the flag.
constexpr auto AuxSlowScan = &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.025001>;

using CvKoA = Bind<S, CCvKoA>;
// Row order matters here. The two HookIn rows stand before the autoSens and auxInputOn rows, so
// the dialog receives flags that already fit the stored rate. The HookOut rows stand at the end,
// when the new rate and flags are back in the set. At 0.01 V/s autoSens is cleared and auxInputOn
// may stay; at 0.05 V/s both are cleared. The electrode 2 potential is kept in levelE[1].
constexpr auto kCvKoA = std::to_array({
    CvKoA::Value<&S::initE, &CCvKoA::m_initE>(134),
    CvKoA::Value<&S::highE, &CCvKoA::m_highE>(149),
    CvKoA::Value<&S::lowE, &CCvKoA::m_lowE>(150),
    CvKoA::Value<&S::scanRate, &CCvKoA::m_scanRate>(137),
    CvKoA::Count<&S::sweepSegments, &CCvKoA::m_sweepSegments>(128),
    CvKoA::Value<&S::sampleInterval, &CCvKoA::m_sampleInterval>(138),
    CvKoA::Value<&S::quietTime, &CCvKoA::m_quietTime>(139),
    CvKoA::Value<&S::sensIndex, &CCvKoA::m_sensIndex>(321),
    CvKoA::Count<&S::initPolarity, &CCvKoA::m_initPolarity>(436),
    CvKoA::Value<&S::e2On, &CCvKoA::m_e2On>(521),
    CvKoA::Value<&S::levelE, &CCvKoA::m_e2Potential>(522, 1),
    CvKoA::Value<&S::sens2Index, &CCvKoA::m_sens2Index>(510),
    CvKoA::HookIn<AutoSensSlowScan>(),
    CvKoA::HookIn<AuxSlowScan>(),
    CvKoA::Value<&S::autoSens, &CCvKoA::m_autoSens>(523),
    CvKoA::Value<&S::auxInputOn, &CCvKoA::m_auxInputOn>(1062),
    CvKoA::Value<&S::completeCycles, &CCvKoA::m_completeCycles>(1069),
    CvKoA::Value<&S::highResADC, &CCvKoA::m_highResolutionAdc>(1111),
    CvKoA::HookOut<SegmentsFollow>(),
    CvKoA::HookOut<AutoSensSlowScan>(),
    CvKoA::HookOut<AuxSlowScan>(),
});

using LsvKoA = Bind<S, CLsvKoA>;
// Uses the same pair of rate checks on both sides of the dialog as the CV table, but has no
// segment count and so no segment hook. The window is derived later from initE and finalE.
constexpr auto kLsvKoA = std::to_array({
    LsvKoA::Value<&S::initE, &CLsvKoA::m_initE>(134),
    LsvKoA::Value<&S::finalE, &CLsvKoA::m_finalE>(135),
    LsvKoA::Value<&S::scanRate, &CLsvKoA::m_scanRate>(137),
    LsvKoA::Value<&S::sampleInterval, &CLsvKoA::m_sampleInterval>(138),
    LsvKoA::Value<&S::quietTime, &CLsvKoA::m_quietTime>(139),
    LsvKoA::Value<&S::sensIndex, &CLsvKoA::m_sensIndex>(321),
    LsvKoA::Value<&S::e2On, &CLsvKoA::m_e2On>(521),
    LsvKoA::Value<&S::levelE, &CLsvKoA::m_e2Potential>(522, 1),
    LsvKoA::Value<&S::sens2Index, &CLsvKoA::m_sens2Index>(510),
    LsvKoA::HookIn<AutoSensSlowScan>(),
    LsvKoA::HookIn<AuxSlowScan>(),
    LsvKoA::Value<&S::autoSens, &CLsvKoA::m_autoSens>(523),
    LsvKoA::Value<&S::auxInputOn, &CLsvKoA::m_auxInputOn>(1062),
    LsvKoA::Value<&S::highResADC, &CLsvKoA::m_highResolutionAdc>(1111),
    LsvKoA::HookOut<AutoSensSlowScan>(),
    LsvKoA::HookOut<AuxSlowScan>(),
});

// ---- Chronoamperometry and the i-t curve: the auxiliary signal needs 10 ms per point, checked on
// the stored interval before the dialog and on the returned one after it.

constexpr auto AuxFromTenMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.009999>;

using CaKoA = Bind<S, CCaKoA>;
constexpr auto kCaKoA = std::to_array({
    CaKoA::Value<&S::initE, &CCaKoA::m_initE>(134),
    CaKoA::Value<&S::highE, &CCaKoA::m_highE>(149),
    CaKoA::Value<&S::lowE, &CCaKoA::m_lowE>(150),
    CaKoA::Count<&S::sweepSegments, &CCaKoA::m_steps>(128),
    CaKoA::Value<&S::sampleInterval, &CCaKoA::m_sampleInterval>(138),
    CaKoA::Value<&S::pulseWidth, &CCaKoA::m_pulseWidth>(152),
    CaKoA::Value<&S::quietTime, &CCaKoA::m_quietTime>(139),
    CaKoA::Value<&S::sensIndex, &CCaKoA::m_sensIndex>(321),
    CaKoA::Count<&S::initPolarity, &CCaKoA::m_polarityIndex>(436),
    CaKoA::Value<&S::e2On, &CCaKoA::m_e2On>(521),
    CaKoA::Value<&S::levelE, &CCaKoA::m_e2>(522, 1),
    CaKoA::Value<&S::sens2Index, &CCaKoA::m_sens2Index>(510),
    CaKoA::HookIn<AuxFromTenMilliseconds>(),
    CaKoA::Value<&S::auxInputOn, &CCaKoA::m_auxRecording>(1062),
    CaKoA::HookOut<SegmentsFollow>(),
    CaKoA::HookOut<AuxFromTenMilliseconds>(),
});

using ItKoA = Bind<S, CItKoA>;
// The interval check runs in both directions as in the CA table: at 0.005 s the auxiliary flag is
// cleared, at 0.02 s it is kept. The flag competes here with the second current, so the normaliser
// clears i2On, not e2On, when both are set. The scales used during the run have a row kind of
// their own instead of a plain Value row.
constexpr auto kItKoA = std::to_array({
    ItKoA::Value<&S::initE, &CItKoA::m_initE>(134),
    ItKoA::Value<&S::sampleInterval, &CItKoA::m_sampleInterval>(138),
    ItKoA::Value<&S::runTime, &CItKoA::m_runTime>(158),
    ItKoA::Value<&S::quietTime, &CItKoA::m_quietTime>(139),
    ItKoA::Value<&S::sensIndex, &CItKoA::m_sensIndex>(321),
    ItKoA::Value<&S::e2On, &CItKoA::m_e2On>(521),
    ItKoA::Value<&S::i2On, &CItKoA::m_i2On>(523),
    ItKoA::Value<&S::levelE, &CItKoA::m_e2>(522, 1),
    ItKoA::Value<&S::sens2Index, &CItKoA::m_sens2Index>(510),
    ItKoA::ScalesDuringRun<&S::scalesDuringRun, &CItKoA::m_scalesIndex>(377),
    ItKoA::HookIn<AuxFromTenMilliseconds>(),
    ItKoA::Value<&S::auxInputOn, &CItKoA::m_auxRecording>(1062),
    ItKoA::HookOut<AuxFromTenMilliseconds>(),
});

using CcKoA = Bind<S, CCcKoA>;
// Has neither electrode 2 nor auxiliary rows, so those members keep what another technique's
// dialog left in them.
constexpr auto kCcKoA = std::to_array({
    CcKoA::Value<&S::initE, &CCcKoA::m_initE>(134),
    CcKoA::Value<&S::finalE, &CCcKoA::m_finalE>(135),
    CcKoA::Count<&S::sweepSegments, &CCcKoA::m_steps>(128),
    CcKoA::Value<&S::sampleInterval, &CCcKoA::m_sampleInterval>(138),
    CcKoA::Value<&S::pulseWidth, &CCcKoA::m_pulseWidth>(152),
    CcKoA::Value<&S::quietTime, &CCcKoA::m_quietTime>(139),
    CcKoA::Value<&S::sensIndex, &CCcKoA::m_sensIndex>(321),
    CcKoA::HookOut<SegmentsFollow>(),
});

using CpKia = Bind<S, CCpKia>;
// Borrows members from other techniques: levelT[0] and levelT[1] hold the cathodic and anodic
// times, which are the first two step times in the step dialogs. The current in current1 is the
// same member that stripping uses. The potential limits are entered directly, so the normaliser
// only puts them in order and does not derive them from initE and finalE.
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
    CpKia::Value<&S::auxInputOn, &CCpKia::m_auxRecording>(1062),
    CpKia::HookOut<SegmentsFollow>(),
});

// The nine manual sensitivity words and the measurement mode travel without a control of their own.
using ImpKiA = Bind<S, CImpKiA>;
// Rows with 0 as their first argument are the ones without a control. The cycle rows start at
// element 1; element 0 of cycleCounts is not touched here and belongs to the IMPE dialog. The
// points rows count from 0, so the row for 0.1 uses cycleCounts[1] but impPointsIndex[0].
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
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens10k>(0, 0),
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens1k>(0, 1),
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens100>(0, 2),
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens10>(0, 3),
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens1>(0, 4),
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens0p1>(0, 5),
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens0p01>(0, 6),
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens0p001>(0, 7),
    ImpKiA::Value<&S::impManualSens, &CImpKiA::m_sens0p0001>(0, 8),
    ImpKiA::Value<&S::impMeasureMode, &CImpKiA::m_ftMode>(0),
    ImpKiA::Value<&S::impPointsIndex, &CImpKiA::m_points0p1>(1068, 0),
    ImpKiA::Value<&S::impPointsIndex, &CImpKiA::m_points0p01>(1071, 1),
    ImpKiA::Value<&S::impPointsIndex, &CImpKiA::m_points0p001>(1072, 2),
    ImpKiA::Value<&S::impPointsIndex, &CImpKiA::m_points0p0001>(1073, 3),
});

using ImpEKi = Bind<S, CImpEKi>;
// The sensitivity chosen here goes to impManualSens[0], not to sensIndex. That element is also the
// first manual sensitivity of the IMP table, so a choice made in one dialog shows up in the other.
// The cycle count uses element 0 of cycleCounts, the one the IMP table leaves alone.
constexpr auto kImpEKi = std::to_array({
    ImpEKi::Value<&S::initE, &CImpEKi::m_initE>(134),
    ImpEKi::Value<&S::finalE, &CImpEKi::m_finalE>(135),
    ImpEKi::Value<&S::incrE, &CImpEKi::m_incrE>(153),
    ImpEKi::Value<&S::amplitude, &CImpEKi::m_amplitude>(154),
    ImpEKi::Value<&S::frequency, &CImpEKi::m_frequency>(157),
    ImpEKi::Count<&S::cycleCounts, &CImpEKi::m_cycles>(465, 0),
    ImpEKi::Value<&S::quietTime, &CImpEKi::m_quietTime>(139),
    ImpEKi::Value<&S::impManualSens, &CImpEKi::m_sensIndex>(321, 0),
});

// ---- Stripping: the dialog with a stripping current for two models of the series (the current
// goes in as its magnitude, and stays so after Cancel), the one without for every other model.

using PsaKi = Bind<S, CPsaKi>;
// The magnitude hook must precede the current1 row, or the dialog would be given the signed value.
// A stored -1e-6 is shown as 1e-6. Since current1 is also the cathodic current of
// chronopotentiometry, a sign kept there is lost once this dialog has been opened.
constexpr auto kPsaKi = std::to_array({
    PsaKi::Value<&S::depositionE, &CPsaKi::m_depositionE>(456),
    PsaKi::Value<&S::finalE, &CPsaKi::m_finalE>(135),
    PsaKi::Value<&S::depositionTime, &CPsaKi::m_depositionTime>(457),
    PsaKi::HookIn<&Magnitude<&S::current1>>(),
    PsaKi::Value<&S::current1, &CPsaKi::m_strippingCurrent>(458),
    PsaKi::Value<&S::quietTime, &CPsaKi::m_quietTime>(139),
});

// Both entries lead to the same dialog and rows; only the model differs. A further model with a
// stripping current needs its own entry here, otherwise it gets the dialog without one.
constexpr series::second::ModelDialog<S> kStrippingCurrentModels[] = {
    {ModelCatalog::kKoStrippingCurrentModels[0], &kCase<S, CPsaKi, kPsaKi>},
    {ModelCatalog::kKoStrippingCurrentModels[1], &kCase<S, CPsaKi, kPsaKi>},
};
// The second part is the fallback for a model that the list does not name, so an unknown model
// still gets a stripping dialog.
constexpr series::second::ModelChoice<S> kStripping{kStrippingCurrentModels,
                                                    &kCase<S, CPsaKo, shared::kPsaKoRows<S>>};

// ---- Sweep-step functions and multi-potential steps with electrode 2 at its own potential.

using SsfKoA = Bind<S, CSsfKoA>;
// The control numbers do not run evenly from step to step (1070, 1073, 1078, 1082 for the initial
// potentials), so they cannot be computed from the step number. Two members are used unusually:
// runTime carries the sample interval of the steps, while sampleInterval carries the other
// interval. The electrode 2 potential goes to e2Value because levelE[1], its place in the CV and
// i-t tables, is the second step's potential here.
constexpr auto kSsfKoA = std::to_array({
    SsfKoA::Value<&S::stepInitE, &CSsfKoA::m_stepInitE>(1070, 0, 0),
    SsfKoA::Value<&S::stepInitE, &CSsfKoA::m_stepInitE>(1073, 1, 1),
    SsfKoA::Value<&S::stepInitE, &CSsfKoA::m_stepInitE>(1078, 2, 2),
    SsfKoA::Value<&S::stepInitE, &CSsfKoA::m_stepInitE>(1082, 3, 3),
    SsfKoA::Value<&S::stepInitE, &CSsfKoA::m_stepInitE>(1086, 4, 4),
    SsfKoA::Value<&S::stepInitE, &CSsfKoA::m_stepInitE>(1090, 5, 5),
    SsfKoA::Value<&S::stepFinalE, &CSsfKoA::m_stepFinalE>(1071, 0, 0),
    SsfKoA::Value<&S::stepFinalE, &CSsfKoA::m_stepFinalE>(1074, 1, 1),
    SsfKoA::Value<&S::stepFinalE, &CSsfKoA::m_stepFinalE>(1079, 2, 2),
    SsfKoA::Value<&S::stepFinalE, &CSsfKoA::m_stepFinalE>(1083, 3, 3),
    SsfKoA::Value<&S::stepFinalE, &CSsfKoA::m_stepFinalE>(1087, 4, 4),
    SsfKoA::Value<&S::stepFinalE, &CSsfKoA::m_stepFinalE>(1091, 5, 5),
    SsfKoA::Value<&S::stepRate, &CSsfKoA::m_stepRate>(351, 0, 0),
    SsfKoA::Value<&S::stepRate, &CSsfKoA::m_stepRate>(352, 1, 1),
    SsfKoA::Value<&S::stepRate, &CSsfKoA::m_stepRate>(353, 2, 2),
    SsfKoA::Value<&S::stepRate, &CSsfKoA::m_stepRate>(354, 3, 3),
    SsfKoA::Value<&S::stepRate, &CSsfKoA::m_stepRate>(355, 4, 4),
    SsfKoA::Value<&S::stepRate, &CSsfKoA::m_stepRate>(356, 5, 5),
    SsfKoA::Value<&S::levelE, &CSsfKoA::m_stepE>(1076, 0, 0),
    SsfKoA::Value<&S::levelE, &CSsfKoA::m_stepE>(1077, 1, 1),
    SsfKoA::Value<&S::levelE, &CSsfKoA::m_stepE>(1080, 2, 2),
    SsfKoA::Value<&S::levelE, &CSsfKoA::m_stepE>(1084, 3, 3),
    SsfKoA::Value<&S::levelE, &CSsfKoA::m_stepE>(1088, 4, 4),
    SsfKoA::Value<&S::levelE, &CSsfKoA::m_stepE>(1092, 5, 5),
    SsfKoA::Value<&S::levelT, &CSsfKoA::m_stepTime>(1072, 0, 0),
    SsfKoA::Value<&S::levelT, &CSsfKoA::m_stepTime>(1075, 1, 1),
    SsfKoA::Value<&S::levelT, &CSsfKoA::m_stepTime>(1081, 2, 2),
    SsfKoA::Value<&S::levelT, &CSsfKoA::m_stepTime>(1085, 3, 3),
    SsfKoA::Value<&S::levelT, &CSsfKoA::m_stepTime>(1089, 4, 4),
    SsfKoA::Value<&S::levelT, &CSsfKoA::m_stepTime>(1093, 5, 5),
    SsfKoA::Value<&S::initE, &CSsfKoA::m_initE>(134),
    SsfKoA::Value<&S::sampleInterval, &CSsfKoA::m_sampleInterval>(1094),
    SsfKoA::Value<&S::runTime, &CSsfKoA::m_stepSampleInterval>(1095),
    SsfKoA::Value<&S::quietTime, &CSsfKoA::m_quietTime>(139),
    SsfKoA::Value<&S::sensIndex, &CSsfKoA::m_sensIndex>(321),
    SsfKoA::Value<&S::e2On, &CSsfKoA::m_e2On>(521),
    SsfKoA::Value<&S::e2Value, &CSsfKoA::m_e2Potential>(522),
    SsfKoA::Value<&S::sens2Index, &CSsfKoA::m_sens2Index>(510),
});

using StepKoA = Bind<S, CStepKoA>;
// Control 1095 fills sampleInterval here, whereas in the sweep-step table the same number fills
// runTime. The electrode 2 potential again has to use e2Value, since all six levelE slots are
// taken by the steps. The cycle count goes straight into segments. An interval under 0.0002 s is
// accepted by these rows and raised to 0.0002 by the normaliser.
constexpr auto kStepKoA = std::to_array({
    StepKoA::Value<&S::levelE, &CStepKoA::m_stepE>(1076, 0, 0),
    StepKoA::Value<&S::levelE, &CStepKoA::m_stepE>(1077, 1, 1),
    StepKoA::Value<&S::levelE, &CStepKoA::m_stepE>(1080, 2, 2),
    StepKoA::Value<&S::levelE, &CStepKoA::m_stepE>(1084, 3, 3),
    StepKoA::Value<&S::levelE, &CStepKoA::m_stepE>(1088, 4, 4),
    StepKoA::Value<&S::levelE, &CStepKoA::m_stepE>(1092, 5, 5),
    StepKoA::Value<&S::levelT, &CStepKoA::m_stepTime>(1072, 0, 0),
    StepKoA::Value<&S::levelT, &CStepKoA::m_stepTime>(1075, 1, 1),
    StepKoA::Value<&S::levelT, &CStepKoA::m_stepTime>(1081, 2, 2),
    StepKoA::Value<&S::levelT, &CStepKoA::m_stepTime>(1085, 3, 3),
    StepKoA::Value<&S::levelT, &CStepKoA::m_stepTime>(1089, 4, 4),
    StepKoA::Value<&S::levelT, &CStepKoA::m_stepTime>(1093, 5, 5),
    StepKoA::Value<&S::initE, &CStepKoA::m_initE>(134),
    StepKoA::Count<&S::segments, &CStepKoA::m_cycles>(128),
    StepKoA::Value<&S::sampleInterval, &CStepKoA::m_sampleInterval>(1095),
    StepKoA::Value<&S::quietTime, &CStepKoA::m_quietTime>(139),
    StepKoA::Value<&S::sensIndex, &CStepKoA::m_sensIndex>(321),
    StepKoA::Value<&S::e2On, &CStepKoA::m_e2On>(521),
    StepKoA::Value<&S::e2Value, &CStepKoA::m_e2>(522),
    StepKoA::Value<&S::sens2Index, &CStepKoA::m_sens2Index>(510),
});

// ---- Routing: one dialog per technique; stripping by model. The pulse, A.C., hydrodynamic and
// impedance-time dialogs are told which list to show.

constexpr auto kSensList = &S::sensListMode;

// Each technique appears once. The rows are template arguments of kCase, so a new table has to be
// a constant expression like those above. Stripping is the one route that does not name a dialog
// directly; it goes through kStripping, which looks at the model. IMPT also receives
// impManualSens, the array that the IMP and IMPE tables use.
constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKoA, kCvKoA>},
    {TechId::LSV, &kCase<S, CLsvKoA, kLsvKoA>},
    {TechId::SCV, &kCase<S, CScvKiA, shared::kScvKiARows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, shared::kTafelKiARows<S>>},
    {TechId::CA, &kCase<S, CCaKoA, kCaKoA>},
    {TechId::CC, &kCase<S, CCcKoA, kCcKoA>},
    {TechId::DPV, &kCase<S, CDpvKo, shared::kDpvKoRows<S, kSensList>>},
    {TechId::NPV, &kCase<S, CNpvKo, shared::kNpvKoRows<S, kSensList>>},
    {TechId::SWV, &kCase<S, CSwvKo, shared::kSwvKoRows<S, kSensList>>},
    {TechId::ACV, &kCase<S, CAcvKo, shared::kAcvKoRows<S, kSensList>>},
    {TechId::SHACV, &kCase<S, CShacvKo, shared::kShacvKoRows<S, kSensList>>},
    {TechId::IT, &kCase<S, CItKoA, kItKoA>},
    {TechId::BE, &kCase<S, CBeKi, shared::kBeKiRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKo, shared::kHmvKoRows<S, kSensList>>},
    {TechId::IMP, &kCase<S, CImpKiA, kImpKiA>},
    {TechId::CP, &kCase<S, CCpKia, kCpKia>},
    {TechId::PSA, &series::second::kByModel<S, kStripping>},
    {TechId::IMPT, &kCase<S, CImptKo, shared::kImptKoRows<S, kSensList, &S::impManualSens>>},
    {TechId::DPA, &kCase<S, CDpaKi, shared::kDpaKiCountedScalesRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKi, shared::kTpaKiCountedScalesRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKi, shared::kDdpaKiCountedScalesRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, shared::kCpcrKiRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKia, shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsfKoA, kSsfKoA>},
    {TechId::IMPE, &kCase<S, CImpEKi, kImpEKi>},
    {TechId::STEP, &kCase<S, CStepKoA, kStepKoA>},
    {TechId::ISTEP, &kCase<S, CCpcs, shared::kCpcsRows<S>>},
};

// ---- Sensitivity: both channels on the 1, 2, 5 steps from 0.1 A/V, channel 1 down to 1e-12 and
// channel 2 down to 1e-10, whatever list the dialog showed.

constexpr series::SensitivityChannel<S> kChannels[] = {
    series::second::Channel<&S::sensIndex, &S::sensitivity>(series::second::kKoAScale1),
    series::second::Channel<&S::sens2Index, &S::sensitivity2>(series::second::kKoAScale2),
};

// Combines the dialog choice with the index-to-value conversion that follows it. The normaliser
// steps are kept apart and belong to NormalizeParameters.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

// Settings for the DPV and NPV timing step: a period that is too short halves the pulse width, and
// the period has to cover the width, the sampling width and 2.5 ms. With a width of 0.05 s and a
// sampling width of 0.0167 s that sum is 0.0692 s.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Exactly the techniques not named by the ScanWindow and OrderLimits steps, so each technique gets
// one window rule. When a technique is added to either of those steps it must be excluded here
// too, or its entered limits would be replaced by ones taken from initE and finalE.
constexpr Techniques kInitToFinal =
    Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP});
// SWV shares these grids but not the pulse timing relation, which is listed for DPV and NPV alone.
constexpr Techniques kPulseGrids = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV});

// Rounding comes first, so windows and timing relations see rounded numbers. Chronopotentiometry
// limits the interval to half a step: a step of 10 s allows at most 5 s. Pulse widths and periods
// reach their grids before PulseTiming compares them. For SHACV the frequency is lowered before
// the period floor: 3 Hz becomes 2 Hz and then needs 2 s per sample, which the reverse order would
// miss. ACV shares the increment grid but keeps its frequency as entered.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    series::second::kRoundPotentialsAndLevels<S>,
    series::second::kQuietTimeGrid<S>,
    // Potential windows; chronopotentiometry samples each step at least twice.
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &HalfStepTimeInterval<S>},
    {kInitToFinal, &WindowFromInitAndFinal<S>},
    // The auxiliary channel takes the place of electrode 2 and of the second current; floors.
    {Techniques::Of({TechId::CV, TechId::LSV, TechId::CA}), &ClearWhileOn<&S::auxInputOn, &S::e2On>},
    {Techniques::Of({TechId::IT}), &ClearWhileOn<&S::auxInputOn, &S::i2On>},
    {Techniques::Of({TechId::SSF}), &SweepStepElectrode2Limits<S>},
    {Techniques::Of({TechId::STEP}), &RaiseBelow<&S::sampleInterval, 0.0002, 0.0002f>},
    // Grids: the sweep interval on the 1 mV grid only.
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseGrids, &Tolerance<&S::incrE, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kDecadesTo100kHz>},
    // Timing relations; the second harmonic on a 1, 2, 5 frequency (one that is not finite stays)
    // with at least 2 s per sample below 2.1 Hz.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::SHACV}), &LowerToOneTwoFive<&S::frequency>},
    {Techniques::Of({TechId::SHACV}), &SamplePeriodFloor<S, 2.1, 2.0f>},
};

}  // namespace

// Needs technique to be set, and for stripping the model as well, since both decide which dialog
// opens.
int CParamKoA::EditParameters()
{
    // GoOn is the choice for a technique that kRoutes does not list: the edit carries on without a
    // dialog instead of stopping there.
    return series::second::EditParameters(*this, kEdit, series::second::UnknownTechnique::GoOn);
}

// Also usable on a set that has not been through a dialog. It repeats checks the dialogs do not
// make, such as clearing e2On while the auxiliary input is on.
void CParamKoA::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Uses the same scale as the first entry of kChannels, so an index found here converts back to a
// value on that scale. From 0.1 down to 1e-12 in 1, 2, 5 steps there are eleven decades of three
// values plus the last one, 34 in all.
void CParamKoA::SensitivityToIndex1()
{
    // The technique goes in with the value, so it must be set before this conversion, unlike a
    // lookup that depends on the sensitivity alone.
    series::second::SensitivityToIndex(series::second::kKoAScale1, technique, sensitivity, sensIndex);
}

// The second channel's scale ends at 1e-10, which gives nine decades of three values plus the last
// one, 28 in all. An index from channel 1 can therefore lie beyond this scale and must not be
// copied across.
void CParamKoA::SensitivityToIndex2()
{
    series::second::SensitivityToIndex(series::second::kKoAScale2, technique, sensitivity2, sens2Index);
}
