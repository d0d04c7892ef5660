/*
 * Edits and normalises one parameter set according to its technique. The edit call finds the
 * technique in a routing table, and the dialog's exchange rows copy members in and out, with hooks
 * filling the dependent members. The chosen sensitivity indices are then turned into values
 * through decade tables. The normaliser is a second table of steps, each limited to certain
 * techniques, and its order matters because later steps read what earlier ones have rounded. Two
 * ladders do the reverse conversion, from a sensitivity value to its index, and must stay in step
 * with the decade tables.
 */
#include "series/ParamKo.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/CvDialogsOther.h"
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

namespace {

using S = CParamKo;
using series::Bind;
using series::kCase;

// Dialogs with a segment or step count write sweepSegments, and this hook carries the number over
// to segments. With 4 entered, both become 4; without the hook segments would keep its earlier
// value, 2 in a fresh set. The multi-potential step dialog writes segments directly and so needs
// no hook.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
// Keeps the second copy of the interval equal to the one entered. With 0.5 entered,
// sampleIntervalUsed would otherwise stay at its old value, 0.001 in a fresh set.
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- Exchange rows, in the exchange order. Rows whose dialog offers a choice of sensitivity
// lists tell it `sensListKind` one way.

using CvKo = Bind<S, CCvKo>;
// The electrode 2 potential has no member of its own: it lives in levelE[1], which the trailing 1
// selects. Count rows serve the members that hold whole numbers but are stored as float, here
// sweepSegments and initPolarity. The hook stands after the sweepSegments row because it copies
// what that row brings back.
constexpr auto kCvKo = std::to_array({
    CvKo::Value<&S::initE, &CCvKo::m_initE>(134),
    CvKo::Value<&S::highE, &CCvKo::m_highE>(149),
    CvKo::Value<&S::lowE, &CCvKo::m_lowE>(150),
    CvKo::Value<&S::scanRate, &CCvKo::m_scanRate>(137),
    CvKo::Count<&S::sweepSegments, &CCvKo::m_sweepSegments>(128),
    CvKo::Value<&S::sampleInterval, &CCvKo::m_sampleInterval>(138),
    CvKo::Value<&S::quietTime, &CCvKo::m_quietTime>(139),
    CvKo::Value<&S::sensIndex, &CCvKo::m_sensIndex>(321),
    CvKo::Count<&S::initPolarity, &CCvKo::m_initPolarity>(436),
    CvKo::Value<&S::e2On, &CCvKo::m_e2On>(521),
    CvKo::Value<&S::levelE, &CCvKo::m_e2Potential>(522, 1),
    CvKo::Value<&S::sens2Index, &CCvKo::m_sens2Index>(510),
    CvKo::Value<&S::autoSens, &CCvKo::m_autoSens>(523),
    CvKo::Value<&S::completeCycles, &CCvKo::m_completeCycles>(1069),
    CvKo::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvKo = Bind<S, CLsvKo>;
// A single sweep has no segment count, so there is no hook here. The high and low limits are not
// exchanged either; the normaliser derives them from initE and finalE.
constexpr auto kLsvKo = std::to_array({
    LsvKo::Value<&S::initE, &CLsvKo::m_initE>(134),
    LsvKo::Value<&S::finalE, &CLsvKo::m_finalE>(135),
    LsvKo::Value<&S::scanRate, &CLsvKo::m_scanRate>(137),
    LsvKo::Value<&S::sampleInterval, &CLsvKo::m_sampleInterval>(138),
    LsvKo::Value<&S::quietTime, &CLsvKo::m_quietTime>(139),
    LsvKo::Value<&S::sensIndex, &CLsvKo::m_sensIndex>(321),
    LsvKo::Value<&S::e2On, &CLsvKo::m_e2On>(521),
    LsvKo::Value<&S::levelE, &CLsvKo::m_e2Potential>(522, 1),
    LsvKo::Value<&S::sens2Index, &CLsvKo::m_sens2Index>(510),
});

using ScvKo = Bind<S, CScvKo>;
// The sample width and period returned here are tied together afterwards: the normaliser puts the
// increment and the period on their grids first and only then settles the sample width.
constexpr auto kScvKo = std::to_array({
    ScvKo::Value<&S::initE, &CScvKo::m_initE>(134),
    ScvKo::Value<&S::finalE, &CScvKo::m_finalE>(135),
    ScvKo::Value<&S::incrE, &CScvKo::m_incrE>(153),
    ScvKo::Value<&S::sampleWidth, &CScvKo::m_sampleWidth>(155),
    ScvKo::Value<&S::pulsePeriod, &CScvKo::m_pulsePeriod>(156),
    ScvKo::Value<&S::quietTime, &CScvKo::m_quietTime>(139),
    ScvKo::Value<&S::sensIndex, &CScvKo::m_sensIndex>(321),
    ScvKo::InOnly<&S::sensListKind, &CScvKo::m_sensListChoice>(),
});

using CaKo = Bind<S, CCaKo>;
// Reuses sweep members for steps: sweepSegments holds the number of steps and pulseWidth the
// length of one. A value entered here is therefore also what the CV dialog shows as its segment
// count if the technique is changed on the same set.
constexpr auto kCaKo = std::to_array({
    CaKo::Value<&S::initE, &CCaKo::m_initE>(134),
    CaKo::Value<&S::highE, &CCaKo::m_highE>(149),
    CaKo::Value<&S::lowE, &CCaKo::m_lowE>(150),
    CaKo::Count<&S::sweepSegments, &CCaKo::m_steps>(128),
    CaKo::Value<&S::sampleInterval, &CCaKo::m_sampleInterval>(138),
    CaKo::Value<&S::pulseWidth, &CCaKo::m_pulseWidth>(152),
    CaKo::Value<&S::quietTime, &CCaKo::m_quietTime>(139),
    CaKo::Value<&S::sensIndex, &CCaKo::m_sensIndex>(321),
    CaKo::Count<&S::initPolarity, &CCaKo::m_polarityIndex>(436),
    CaKo::Value<&S::e2On, &CCaKo::m_e2On>(521),
    CaKo::Value<&S::levelE, &CCaKo::m_e2>(522, 1),
    CaKo::Value<&S::sens2Index, &CCaKo::m_sens2Index>(510),
    CaKo::HookOut<SegmentsFollowSweepSegments>(),
});

using CcKo = Bind<S, CCcKo>;
// Works from initE and finalE instead of high and low limits, so this technique gets its window
// from WindowFromInitAndFinal, while CA goes through ScanWindow.
constexpr auto kCcKo = std::to_array({
    CcKo::Value<&S::initE, &CCcKo::m_initE>(134),
    CcKo::Value<&S::finalE, &CCcKo::m_finalE>(135),
    CcKo::Count<&S::sweepSegments, &CCcKo::m_steps>(128),
    CcKo::Value<&S::sampleInterval, &CCcKo::m_sampleInterval>(138),
    CcKo::Value<&S::pulseWidth, &CCcKo::m_pulseWidth>(152),
    CcKo::Value<&S::quietTime, &CCcKo::m_quietTime>(139),
    CcKo::Value<&S::sensIndex, &CCcKo::m_sensIndex>(321),
    CcKo::HookOut<SegmentsFollowSweepSegments>(),
});

using ItKo = Bind<S, CItKo>;
// Control numbers have meaning only within one dialog: 523 is i2On here but autoSens in the CV
// table. A row copied between tables needs its number checked against the new dialog.
constexpr auto kItKo = std::to_array({
    ItKo::Value<&S::initE, &CItKo::m_initE>(134),
    ItKo::Value<&S::sampleInterval, &CItKo::m_sampleInterval>(138),
    ItKo::Value<&S::runTime, &CItKo::m_runTime>(158),
    ItKo::Value<&S::quietTime, &CItKo::m_quietTime>(139),
    ItKo::Value<&S::sensIndex, &CItKo::m_sensIndex>(321),
    ItKo::Value<&S::e2On, &CItKo::m_e2On>(521),
    ItKo::Value<&S::i2On, &CItKo::m_i2On>(523),
    ItKo::Value<&S::levelE, &CItKo::m_e2>(522, 1),
    ItKo::Value<&S::sens2Index, &CItKo::m_sens2Index>(510),
    ItKo::HookOut<IntervalUsedFollowsInterval>(),
});

using Mps = Bind<S, CMps>;
// In the array rows the second argument picks the element in the set and the third the element in
// the dialog; they must agree, or a step's potential ends up with another step's time. All six
// levelE slots are step potentials here, so entering the second step overwrites the electrode 2
// potential that CV, LSV, CA and i-t keep in levelE[1]. The last row hands the dialog a constant
// 1, so it does not follow sensListKind.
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
    Mps::Tell<&CMps::m_sensList, 1>(),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKo, kCvKo>},
    {TechId::LSV, &kCase<S, CLsvKo, kLsvKo>},
    {TechId::SCV, &kCase<S, CScvKo, kScvKo>},
    {TechId::TAFEL, &kCase<S, CTafelKi, series::shared::kTafelKiRows<S>>},
    {TechId::CA, &kCase<S, CCaKo, kCaKo>},
    {TechId::CC, &kCase<S, CCcKo, kCcKo>},
    {TechId::DPV, &kCase<S, CDpvKo, series::shared::kDpvKoRows<S, &S::sensListKind>>},
    {TechId::NPV, &kCase<S, CNpvKo, series::shared::kNpvKoRows<S, &S::sensListKind>>},
    {TechId::SWV, &kCase<S, CSwvKo, series::shared::kSwvKoRows<S, &S::sensListKind>>},
    {TechId::ACV, &kCase<S, CAcvKo, series::shared::kAcvKoRows<S, &S::sensListKind>>},
    {TechId::SHACV, &kCase<S, CShacvKo, series::shared::kShacvKoRows<S, &S::sensListKind>>},
    {TechId::IT, &kCase<S, CItKo, kItKo>},
    {TechId::BE, &kCase<S, CBeKi, series::shared::kBeKiRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKo, series::shared::kHmvKoRows<S, &S::sensListKind>>},
    {TechId::IMP, &kCase<S, CImpKi, series::shared::kImpKiRows<S>>},
    {TechId::PSA, &kCase<S, CPsaKo, series::shared::kPsaKoRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKo, series::shared::kImptKoRows<S, &S::sensListKind, &S::impSensFlags>>},
    {TechId::OCPT, &kCase<S, COcptKi, series::shared::kOcptKiRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::IMPE, &kCase<S, CImpEKi, series::shared::kImpEKiRows<S>>},
    {TechId::STEP, &kCase<S, CMps, kMps>},
};

// ---- Sensitivity: the main channel on twelve decades, the second electrode's on seven.

constexpr std::array<float, 12> kMainDecades = {0.1f, 0.01f, 1e-3f, 1e-4f, 1e-5f,  1e-6f,
                                                1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};
// Shorter than the main table: index 6, 1e-7, is the last valid one. Index 7 means 1e-8 on the
// main channel but has no entry here.
constexpr std::array<float, 7> kSecondDecades = {0.1f, 0.01f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f};

// Pairs each index member with the value it stands for and the table between them. The default
// index 5 gives 1e-6 on both channels, which matches the default sensitivities.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kMainDecades},
    {&series::Field<&S::sens2Index>, &series::Field<&S::sensitivity2>, kSecondDecades},
};

// Holds only the routes and the channels. The normaliser table is not part of it and is reached
// through NormalizeParameters.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Decade, nearest, the last rung taking the rest (its boundary is not tested).
constexpr std::array<series::Rung, 12> kMainLadder{{
    {0.1f, 0.05001},
    {0.01f, 0.005001},
    {1e-3f, 5.001e-4},
    {1e-4f, 5.001e-5},
    {1e-5f, 5.001e-6},
    {1e-6f, 5.001e-7},
    {1e-7f, 5.001e-8},
    {1e-8f, 5.001e-9},
    {1e-9f, 5.001e-10},
    {1e-10f, 5.001e-11},
    {1e-11f, 5.001e-12},
    {1e-12f, 0.0},
}};

// Same boundaries as the main ladder, but cut off at 1e-7, whose rung takes all that is left. A
// value of 3e-8 thus becomes 1e-7 with index 6 here, where the main ladder gives 1e-8 with index
// 7.
constexpr std::array<series::Rung, 7> kSecondLadder{{
    {0.1f, 0.05001},
    {0.01f, 0.005001},
    {1e-3f, 5.001e-4},
    {1e-4f, 5.001e-5},
    {1e-5f, 5.001e-6},
    {1e-6f, 5.001e-7},
    {1e-7f, 0.0},
}};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// The width gives way to a short period; the period covers width, sampling width and 2.5 ms.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Groups the techniques that share the increment, width and period grids. The timing relation
// further down names only DPV and NPV, so adding a technique here does not give it that step.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV});
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

// Potentials are rounded first so that the window steps work on rounded values. The three window
// steps split the techniques without overlap: CV and CA, then OCPT, then the remainder, which is
// where a new technique lands by default. For the A.C. techniques the frequency must be lowered
// before the period floor is applied: 3 Hz becomes 2 Hz, which is under 2.1 and so requires a
// period of 2 s. In the opposite order 3 Hz would pass the floor untouched.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE, &S::levelE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::OCPT}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::OCPT}), &WindowFromInitAndFinal<S>},
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {kAcVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kDecadesTo100kHz>},
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {kAcVoltammetries, &LowerToOneTwoFive<&S::frequency>},
    {kAcVoltammetries, &SamplePeriodFloor<S, 2.1, 2.0f>},
};

}  // namespace

// The technique member selects the dialog, so it must be set before the call.
int CParamKo::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Can be called without a dialog, for a set filled by other means. The steps are chosen by
// technique, so that member must be right first.
void CParamKo::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Reverse of the main entry in kChannels. The boundaries lie just above half a decade value: 5e-6
// is below 5.001e-6 and goes to 1e-6, index 5, while 6e-6 goes to 1e-5, index 4.
void CParamKo::SensitivityToIndex1()
{
    series::SnapToLadder({kMainLadder, true}, sensitivity, sensIndex);
}

// Uses the shorter ladder, so sens2Index stays within 0 to 6 and remains valid for kSecondDecades.
void CParamKo::SensitivityToIndex2()
{
    series::SnapToLadder({kSecondLadder, true}, sensitivity2, sens2Index);
}
