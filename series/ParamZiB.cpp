/*
 * Edits and normalises the parameter set of one series by handing constant tables to routines
 * shared between series. Exchange rows tie members to dialog fields, and a route table picks the
 * rows and dialog for the technique. Hooks listed among the rows clear options that the scan rate
 * or sample interval rules out, or copy one member to another. A separate list of normaliser
 * steps, each limited to a set of techniques, works on the members after that, and a ladder turns
 * a sensitivity value into its index. The tables depend on each other through shared members and
 * array positions, so a change in one often needs a matching change in another.
 */
#include "series/ParamZiB.h"

#include <array>
#include <utility>

#include "app/TechniqueIds.h"
#include "platform/Saturate.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesRulesWindows.h"
#include "series/SeriesWarning.h"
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
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZiB;
using series::Bind;
using series::kCase;
using namespace series::rule;

// The CV, CA and CP rows edit `sweepSegments` alone; this outgoing hook then brings `segments`
// into line with it. A new table that edits the count needs the hook too, or `segments` keeps the
// number from before the edit.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// Used by the IT rows on the way out, so that `sampleIntervalUsed` agrees with the interval just
// edited.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// Automatic sensitivity needs at most 10 points per second; auxiliary recording a scan of at most
// 0.25 V/s, a sample interval of at least 5 ms (0.5 ms in chronopotentiometry), and in the
// sweep-step functions sweeps of at most 0.2 V/s.
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
// 0.25 V/s itself stays allowed, as the limit lies a hair above it. This margin is tighter than
// the linear sweep's below: 0.250005 V/s clears auxiliary recording in CV but not in LSV.
constexpr auto CyclicAuxByScanRate = &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>;
constexpr auto LinearAuxByScanRate = &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>;
// The limit sits just under 5 ms because 0.005 stored as a float is slightly less than 0.005;
// compared with the exact figure, a 5 ms interval would lose its auxiliary recording.
constexpr auto AuxByInterval = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;
// Before and after the dialog the limits differ slightly. An interval of 0.00049995 s is below
// this one, so the flag is cleared on the way in, yet it passes the one below on the way out. An
// interval of 0.0005 s passes both.
constexpr auto PotentiometryAuxBefore = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
constexpr auto PotentiometryAuxAfter = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;

// The rows whose dialog offers a choice of sensitivity lists are told the 12-step list.
constexpr std::int32_t kDecadeList = 2;

// Adapts rows shared between series to this one by adding the 12-step list choice. The member is a
// template argument because the dialogs name it differently, `m_sensListChoice` in some and
// `m_sensList` in others.
template <class Dialog, auto ListMember, std::size_t N>
constexpr auto TellingDecades(const std::array<series::Exchange<S, Dialog>, N>& rows)
{
    return series::shared::TellingList<S, Dialog, ListMember, kDecadeList>(rows);
}

// ---- Exchange rows, in the exchange order.

using CvYiC = Bind<S, CCvYiC>;
// Row order matters. The incoming hooks stand before the `autoSens` and `auxInputOn` rows, so the
// dialog is given flags already cleared. The outgoing hooks come last, when the edited scan rate
// and interval are back in the members. For example, 0.1 V/s at 0.001 V makes 100 points per
// second, far above 10, so automatic sensitivity is cleared even if it was ticked in the dialog.
constexpr auto kCvYiC = std::to_array({
    CvYiC::Value<&S::initE, &CCvYiC::m_initE>(134),
    CvYiC::Value<&S::highE, &CCvYiC::m_highE>(149),
    CvYiC::Value<&S::lowE, &CCvYiC::m_lowE>(150),
    CvYiC::Value<&S::finalE, &CCvYiC::m_finalE>(135),
    CvYiC::Value<&S::scanRate, &CCvYiC::m_scanRate>(137),
    CvYiC::Count<&S::sweepSegments, &CCvYiC::m_sweepSegments>(128),
    CvYiC::Value<&S::sampleInterval, &CCvYiC::m_sampleInterval>(138),
    CvYiC::Value<&S::quietTime, &CCvYiC::m_quietTime>(139),
    CvYiC::Value<&S::sensIndex, &CCvYiC::m_sensIndex>(321),
    CvYiC::Count<&S::initPolarity, &CCvYiC::m_initPolarity>(436),
    CvYiC::HookIn<AutoSensByPointRate>(),
    CvYiC::HookIn<CyclicAuxByScanRate>(),
    CvYiC::Value<&S::autoSens, &CCvYiC::m_autoSens>(523),
    CvYiC::Value<&S::finalEOn, &CCvYiC::m_finalEOn>(1461),
    CvYiC::Value<&S::auxInputOn, &CCvYiC::m_auxInputOn>(1062),
    CvYiC::Tell<&CCvYiC::m_sensListChoice, kDecadeList>(),
    CvYiC::HookOut<SegmentsFollowSweepSegments>(),
    CvYiC::HookOut<AutoSensByPointRate>(),
    CvYiC::HookOut<CyclicAuxByScanRate>(),
});

using LsvKiC = Bind<S, CLsvKiC>;
// Same hook placement as CV, but with the linear limit for auxiliary recording and without a
// segment count, so no hook for `segments` is needed.
constexpr auto kLsvKiC = std::to_array({
    LsvKiC::Value<&S::initE, &CLsvKiC::m_initE>(134),
    LsvKiC::Value<&S::finalE, &CLsvKiC::m_finalE>(135),
    LsvKiC::Value<&S::scanRate, &CLsvKiC::m_scanRate>(137),
    LsvKiC::Value<&S::sampleInterval, &CLsvKiC::m_sampleInterval>(138),
    LsvKiC::Value<&S::quietTime, &CLsvKiC::m_quietTime>(139),
    LsvKiC::Value<&S::sensIndex, &CLsvKiC::m_sensIndex>(321),
    LsvKiC::HookIn<AutoSensByPointRate>(),
    LsvKiC::HookIn<LinearAuxByScanRate>(),
    LsvKiC::Value<&S::autoSens, &CLsvKiC::m_autoSens>(523),
    LsvKiC::Value<&S::auxInputOn, &CLsvKiC::m_auxInputOn>(1062),
    LsvKiC::Value<&S::ocpAsCenterE, &CLsvKiC::m_ocpAsCenter>(1114),
    LsvKiC::Tell<&CLsvKiC::m_sensListChoice, kDecadeList>(),
    LsvKiC::HookOut<AutoSensByPointRate>(),
    LsvKiC::HookOut<LinearAuxByScanRate>(),
});

constexpr auto kScvKiC = TellingDecades<CScvKiC, &CScvKiC::m_sensListChoice>(series::shared::kScvKiCRows<S>);

constexpr auto kTafelKiC = TellingDecades<CTafelKiC, &CTafelKiC::m_sensListChoice>(series::shared::kTafelKiCRows<S>);

using CaKiC = Bind<S, CCaKiC>;
// The number of steps is kept in `sweepSegments`, the member CV uses for its sweeps. Auxiliary
// recording depends on the sample interval here, not on a scan rate: at 0.001 s it is cleared, at
// 0.005 s it stays. No row carries `autoSens`, so the dialog leaves that flag alone.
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
    CaKiC::HookIn<AuxByInterval>(),
    CaKiC::Value<&S::auxInputOn, &CCaKiC::m_auxRecording>(1062),
    CaKiC::Tell<&CCaKiC::m_sensList, kDecadeList>(),
    CaKiC::HookOut<SegmentsFollowSweepSegments>(),
    CaKiC::HookOut<AuxByInterval>(),
});

constexpr auto kCcKiC = TellingDecades<CCcKiC, &CCcKiC::m_sensList>(series::shared::kCcKiCRows<S>);

constexpr auto kDpvKiC = TellingDecades<CDpvKiC, &CDpvKiC::m_sensList>(series::shared::kDpvKiCRows<S>);

constexpr auto kNpvKiC = TellingDecades<CNpvKiC, &CNpvKiC::m_sensList>(series::shared::kNpvKiCRows<S>);

constexpr auto kSwvKiC = TellingDecades<CSwvKiC, &CSwvKiC::m_sensList>(series::shared::kSwvKiCRows<S>);

constexpr auto kAcvKiC = TellingDecades<CAcvKiC, &CAcvKiC::m_sensListChoice>(series::shared::kAcvKiCRows<S>);
constexpr auto kShacvKiC = TellingDecades<CShacvKiC, &CShacvKiC::m_sensListChoice>(series::shared::kShacvKiCRows<S>);

using ItKiC = Bind<S, CItKiC>;
// `sampleInterval` is checked on both sides of the dialog, so shortening it from 0.01 s to 0.001 s
// during the edit still drops auxiliary recording.
constexpr auto kItKiC = std::to_array({
    ItKiC::Value<&S::initE, &CItKiC::m_initE>(134),
    ItKiC::Value<&S::runTime, &CItKiC::m_runTime>(158),
    ItKiC::Value<&S::sampleInterval, &CItKiC::m_sampleInterval>(138),
    ItKiC::Value<&S::quietTime, &CItKiC::m_quietTime>(139),
    ItKiC::Value<&S::scalesDuringRun, &CItKiC::m_scalesIndex>(377),
    ItKiC::Value<&S::sensIndex, &CItKiC::m_sensIndex>(321),
    ItKiC::HookIn<AuxByInterval>(),
    ItKiC::Value<&S::auxInputOn, &CItKiC::m_auxRecording>(1062),
    ItKiC::Tell<&CItKiC::m_sensList, kDecadeList>(),
    ItKiC::HookOut<IntervalUsedFollowsInterval>(),
    ItKiC::HookOut<AuxByInterval>(),
});

constexpr auto kBeKiC = TellingDecades<CBeKiC, &CBeKiC::m_sensList>(series::shared::kBeKiCRows<S>);

constexpr auto kHmvKiC = TellingDecades<CHmvKiC, &CHmvKiC::m_sensListChoice>(series::shared::kHmvKiCRows<S>);

using CpKiC = Bind<S, CCpKiC>;
// The last argument of a `levelT` row is the array element: 0 and 1 hold the cathodic and anodic
// times, 2 and 3 the hold times at the high and low limits. The normaliser names elements 2 and 3
// again, so renumbering must be done in both places. The polarity row uses 377, which in the IT
// rows belongs to `scalesDuringRun`, while CV and CA use 436 for polarity. With no sensitivity
// row, there is no list to tell.
constexpr auto kCpKiC = std::to_array({
    CpKiC::Value<&S::current1, &CCpKiC::m_cathodicCurrent>(449),
    CpKiC::Value<&S::current2, &CCpKiC::m_anodicCurrent>(450),
    CpKiC::Value<&S::highE, &CCpKiC::m_highELimit>(149),
    CpKiC::Value<&S::levelT, &CCpKiC::m_highEHoldTime>(1550, 2),
    CpKiC::Value<&S::lowE, &CCpKiC::m_lowELimit>(150),
    CpKiC::Value<&S::levelT, &CCpKiC::m_lowEHoldTime>(1551, 3),
    CpKiC::Value<&S::levelT, &CCpKiC::m_cathodicTime>(524, 0),
    CpKiC::Value<&S::levelT, &CCpKiC::m_anodicTime>(525, 1),
    CpKiC::Count<&S::initPolarity, &CCpKiC::m_polarityIndex>(377),
    CpKiC::Count<&S::sweepSegments, &CCpKiC::m_segments>(128),
    CpKiC::Value<&S::sampleInterval, &CCpKiC::m_dataStorageInterval>(138),
    CpKiC::Value<&S::currentSwitchMode, &CCpKiC::m_switchPriority>(201),
    CpKiC::HookIn<PotentiometryAuxBefore>(),
    CpKiC::Value<&S::auxInputOn, &CCpKiC::m_auxRecording>(1062),
    CpKiC::HookOut<SegmentsFollowSweepSegments>(),
    CpKiC::HookOut<PotentiometryAuxAfter>(),
});

constexpr auto kDpaKiC = TellingDecades<CDpaKiC, &CDpaKiC::m_sensList>(series::shared::kDpaKiCRows<S>);

constexpr auto kTpaKiC = TellingDecades<CTpaKiC, &CTpaKiC::m_sensList>(series::shared::kTpaKiCRows<S>);

constexpr auto kDdpaKiC = TellingDecades<CDdpaKiC, &CDdpaKiC::m_sensList>(series::shared::kDdpaKiCRows<S>);

constexpr auto kDnpvKiC = TellingDecades<CDnpvKiC, &CDnpvKiC::m_sensList>(series::shared::kDnpvKiCRows<S>);

using OcptKiD = Bind<S, COcptKiD>;
// The two potential limits share `highE` and `lowE` with the sweep techniques; the normaliser puts
// them in order through `OrderLimits`. There is no sensitivity or auxiliary row, hence no list
// choice and no hooks.
constexpr auto kOcptKiD = std::to_array({
    OcptKiD::Value<&S::runTime, &COcptKiD::m_runTime>(158),
    OcptKiD::Value<&S::sampleInterval, &COcptKiD::m_sampleInterval>(138),
    OcptKiD::Value<&S::highE, &COcptKiD::m_highELimit>(149),
    OcptKiD::Value<&S::lowE, &COcptKiD::m_lowELimit>(150),
});

// Step E and step times 7..12 travel in `stepInitE` and `stepFinalE`.
constexpr auto kStepKiC = TellingDecades<CStepKiC, &CStepKiC::m_sensList>(series::shared::kStepKiCRows<S>);

constexpr auto kIpadKiC = TellingDecades<CIpadKiC, &CIpadKiC::m_sensList>(series::shared::kIpadKiCRows<S>);

constexpr auto kEcnKiC = TellingDecades<CEcnKiC, &CEcnKiC::m_sensList>(series::shared::kEcnKiCRows<S>);

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvYiC, kCvYiC>},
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
    {TechId::IMP, &kCase<S, CImpKiC, series::shared::kImpKiCRows<S>>},
    {TechId::CP, &kCase<S, CCpKiC, kCpKiC>},
    {TechId::PSA, &kCase<S, CPsaKiB, series::shared::kPsaKiBRows<S>>, nullptr, &SignCleared<&S::current1>},
    {TechId::IMPT, &kCase<S, CImptKiC, series::shared::kImptKiCRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKiC, kDpaKiC>},
    {TechId::TPA, &kCase<S, CTpaKiC, kTpaKiC>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, kDdpaKiC>},
    {TechId::CPCR, &kCase<S, CCpcrZaC, series::shared::kCpcrZaCRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, kDnpvKiC>},
    {TechId::OCPT, &kCase<S, COcptKiD, kOcptKiD>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfStepAuxRows<S>>},
    {TechId::IMPE, &kCase<S, CImpeKiC, series::shared::kImpeKiCRows<S>>},
    {TechId::STEP, &kCase<S, CStepKiC, kStepKiC>},
    {TechId::ISTEP, &kCase<S, CCpcsZaC, series::shared::kCpcsZaCRows<S>>},
    {TechId::IPAD, &kCase<S, CIpadKiC, kIpadKiC>},
    {TechId::ECN, &kCase<S, CEcnKiC, kEcnKiC>},
    {TechId::SMPL, &kCase<S, CSmpl, series::shared::kSmplRows<S>>},
};

// ---- Sensitivity: 0.2 A/V, then the decades 1e-2 .. 1e-12 A/V.

constexpr std::array<float, 12> kSensitivities = {0.2f, 1e-2f, 1e-3f, 1e-4f,  1e-5f,  1e-6f,
                                                  1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};

// Index and value are paired by position in `kSensitivities`: index 0 is 0.2 A/V, index 5 is 1e-6
// A/V. `kLadder` must keep the same twelve values in the same order, since the index it yields is
// read against this array.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kSensitivities},
};

// Holds what an edit needs and no more: normaliser steps and ladder are passed separately by their
// own methods. SSTEP has a normaliser step but no route, so it gets no dialog from this table.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Decade, snap up: every value above 0.01001 A/V goes to the top rung.
constexpr std::array<series::Rung, 12> kLadder{{
    {0.2f, 0.01001},
    {1e-2f, 0.001001},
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

// Binds this series' texts to a function taking just a code, the form in which the sweep rules
// accept it as a template argument. A code used by a rule must have its entry in `kWarnings`.
void Warn(int code)
{
    series::ShowWarning(code, kWarnings);
}

// ---- Normaliser rules of this series alone.

using series::Techniques;

// Applies to DPV and NPV only; DNPV has a timing rule of its own, and SWV has none.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};
constexpr ImpedanceTimeForm kImpedanceTime{.floor = 2.0f, .runTimeFloor = false};
// SCV is left out on purpose of the rules: its staircase increment and sample width have separate
// steps.
constexpr Techniques kSweeps = Techniques::Of({TechId::CV, TechId::LSV});
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// For both techniques the run time is limited first and the sample interval fitted to it
// afterwards; in the reverse order the interval would be fitted to a run time that may still
// change.
constexpr Techniques kRunTimeBases = Techniques::Of({TechId::IT, TechId::OCPT});

// Potentials are put on their grid before the window rules compare them, and pulse widths and
// periods before the timing rules relate them. Each technique gets one window rule: the `AllBut`
// list names exactly those covered by the three window entries above it. A technique given a
// special window must therefore be added to that list as well, or the general rule also runs and
// may undo the result.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // Potential window.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &ZeroElementsWhileOn<&S::auxInputOn, &S::levelT, 2, 3>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids and limits; the sweep interval is announced where it is corrected.
    {kSweeps, &SweepIntervalFloor<&Warn, 24, &S::autoSens, &S::auxInputOn>},
    {kSweeps, &SweepInterval<S, &Warn>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {kRunTimeBases, &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {kRunTimeBases, &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &OrderFrequencies<S>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Pulse timing; the A.C. frequencies stay as edited.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    // The run of multi-potential steps fits the data arrays.
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &ShowTooManyPointsBox>},
};

}  // namespace

int CParamZiB::EditParameters()
{
    // The object itself is passed, so the rows work directly on its members; the result of the
    // shared routine is returned unchanged.
    return series::EditParameters(*this, kEdit);
}

void CParamZiB::NormalizeParameters()
{
    // Steps whose technique set does not include the current one are skipped, so most of the list
    // has no effect on a given call. Sensitivity is not snapped by a step listed here; that takes
    // a call of `SensitivityToIndex`.
    series::Normalise<S>(*this, kNormaliser);
}

void CParamZiB::ShowParamWarning(int code)
{
    // Same texts as the normaliser's own warnings, so a caller and the rules word a code alike.
    Warn(code);
}

void CParamZiB::SensitivityToIndex()
{
    // A value takes the first rung whose limit it exceeds. 5e-6 is above 1.001e-6 but not above
    // 1.001e-5, so it goes up to 1e-5 at index 4. The 0.1 % margin keeps exact decades in place
    // despite float rounding: 1e-6 stays at index 5. A value not above 1.001e-13, zero included,
    // matches no rung.
    series::SnapToLadder({kLadder}, sensitivity, sensIndex);
}
