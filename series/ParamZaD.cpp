/*
 * Opens the right dialog for the current technique and moves values between the parameter set and
 * that dialog. Tables built at compile time do the work: a row table ties fields of the set to
 * members of one dialog class, a route ties a technique to its dialogs, and the edit table joins
 * the routes with the sensitivity channels. The methods at the end only hand these tables and the
 * set's fields to shared code. Rows and hooks are listed in working order, so a hook must stand
 * after the rows whose values it reads.
 */
#include "series/ParamZaD.h"

#include <array>

#include "app/TechniqueIds.h"
#include "link/ModelCatalog.h"
#include "series/ElectrodeExchange.h"
#include "series/KuExchangeRows.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesEdit.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesWarning.h"
#include "series/SharedExchangeRows.h"
#include "series/ZaExchangeRows.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/LsvDialogsOther.h"

namespace {

using S = CParamZaD;
using series::kCase;
using series::electrodes::Join;
using series::za::SegmentsFollowSweepSegments;

// ---- The sweeps: automatic sensitivity needs at most k points a second per volt of rate, checked
// once the dialog's values are in and before its switches are, and again after OK; the auxiliary
// signal and the interval are left to the normaliser.

template <double PointRate>
constexpr auto AutoSensUpTo = &series::rule::ClearWhenPointRateAbove<&S::autoSens, PointRate>;
// Drops the electrode swap at rates above 25 V/s: at 30 it is cleared, at exactly 25 it stays. It
// is hooked only after OK, so a swap stored with a higher rate still appears in the dialog and
// goes when the user confirms.
constexpr auto SwapUpTo25 = &series::rule::ClearWhenAbove<&S::channelsSwapped, &S::scanRate, 25.0>;

using CvYid = series::Bind<S, CCvYid>;
// The number in brackets is the control of the row. The incoming hook stands after the rate and
// interval rows and before the autoSens row, so the check box already shows the corrected switch.
// It changes the set itself, so cancelling does not bring a cleared autoSens back. The .001 in the
// limit keeps a rate that computes a hair above 10 from being refused. The dialog edits only
// sweepSegments; the outgoing hook brings segments into line.
constexpr auto kCvYid = std::to_array({
    CvYid::Value<&S::initE, &CCvYid::m_initE>(134),
    CvYid::Value<&S::highE, &CCvYid::m_highE>(149),
    CvYid::Value<&S::lowE, &CCvYid::m_lowE>(150),
    CvYid::Value<&S::finalE, &CCvYid::m_finalE>(135),
    CvYid::Value<&S::scanRate, &CCvYid::m_scanRate>(137),
    CvYid::Count<&S::sweepSegments, &CCvYid::m_sweepSegments>(128),
    CvYid::Value<&S::sampleInterval, &CCvYid::m_sampleInterval>(138),
    CvYid::Value<&S::quietTime, &CCvYid::m_quietTime>(139),
    CvYid::Value<&S::sensIndex, &CCvYid::m_sensIndex>(321),
    CvYid::Count<&S::initPolarity, &CCvYid::m_initPolarity>(436),
    CvYid::HookIn<AutoSensUpTo<10.001>>(),
    CvYid::Value<&S::autoSens, &CCvYid::m_autoSens>(523),
    CvYid::Value<&S::finalEOn, &CCvYid::m_finalEOn>(1461),
    CvYid::Value<&S::auxInputOn, &CCvYid::m_auxInputOn>(1062),
    CvYid::HookOut<SegmentsFollowSweepSegments<S>>(),
    CvYid::HookOut<AutoSensUpTo<10.001>>(),
});

// The electrode-2 radio group ("Off", "Constant E", "Scan", "Diff Scan") is carried by its three
// words.
using CvYoD = series::Bind<S, CCvYoD>;
// The one-channel rows plus electrode 2. A 0 marks a word without a control of its own; the three
// radio words need a row each, or one would keep its old value while the others change. The
// constant potential of electrode 2 is kept in element 1 of levelE, not in a field of its own.
constexpr auto kCvYoD = std::to_array({
    CvYoD::Value<&S::initE, &CCvYoD::m_initE>(134),
    CvYoD::Value<&S::highE, &CCvYoD::m_highE>(149),
    CvYoD::Value<&S::lowE, &CCvYoD::m_lowE>(150),
    CvYoD::Value<&S::finalE, &CCvYoD::m_finalE>(135),
    CvYoD::Value<&S::scanRate, &CCvYoD::m_scanRate>(137),
    CvYoD::Count<&S::sweepSegments, &CCvYoD::m_sweepSegments>(128),
    CvYoD::Value<&S::sampleInterval, &CCvYoD::m_sampleInterval>(138),
    CvYoD::Value<&S::quietTime, &CCvYoD::m_quietTime>(139),
    CvYoD::Value<&S::sensIndex, &CCvYoD::m_sensIndex>(321),
    CvYoD::Count<&S::initPolarity, &CCvYoD::m_initPolarity>(436),
    CvYoD::HookIn<AutoSensUpTo<10.001>>(),
    CvYoD::Value<&S::autoSens, &CCvYoD::m_autoSens>(523),
    CvYoD::Value<&S::finalEOn, &CCvYoD::m_finalEOn>(1461),
    CvYoD::Value<&S::auxInputOn, &CCvYoD::m_auxInputOn>(1062),
    CvYoD::Value<&S::e2On, &CCvYoD::m_e2On>(0),
    CvYoD::Value<&S::e2Scan, &CCvYoD::m_e2Scan>(0),
    CvYoD::Value<&S::e2OffsetScan, &CCvYoD::m_e2OffsetScan>(0),
    CvYoD::Value<&S::levelE, &CCvYoD::m_e2Potential>(522, 1),
    CvYoD::Value<&S::differentialE, &CCvYoD::m_differentialE>(1257),
    CvYoD::Value<&S::sens2Index, &CCvYoD::m_sens2Index>(510),
    CvYoD::Value<&S::channelsSwapped, &CCvYoD::m_channelsSwapped>(1063),
    CvYoD::HookOut<SegmentsFollowSweepSegments<S>>(),
    CvYoD::HookOut<AutoSensUpTo<10.001>>(),
    CvYoD::HookOut<SwapUpTo25>(),
});

using LsvKiC = series::Bind<S, CLsvKiC>;
// A single sweep from initE to finalE, so there are no limits, polarity or segment rows and no
// segments hook. The incoming check again stands just before the autoSens row.
constexpr auto kLsvKiC = std::to_array({
    LsvKiC::Value<&S::initE, &CLsvKiC::m_initE>(134),
    LsvKiC::Value<&S::finalE, &CLsvKiC::m_finalE>(135),
    LsvKiC::Value<&S::scanRate, &CLsvKiC::m_scanRate>(137),
    LsvKiC::Value<&S::sampleInterval, &CLsvKiC::m_sampleInterval>(138),
    LsvKiC::Value<&S::quietTime, &CLsvKiC::m_quietTime>(139),
    LsvKiC::Value<&S::sensIndex, &CLsvKiC::m_sensIndex>(321),
    LsvKiC::HookIn<AutoSensUpTo<10.001>>(),
    LsvKiC::Value<&S::autoSens, &CLsvKiC::m_autoSens>(523),
    LsvKiC::Value<&S::auxInputOn, &CLsvKiC::m_auxInputOn>(1062),
    LsvKiC::Value<&S::ocpAsCenterE, &CLsvKiC::m_ocpAsCenter>(1114),
    LsvKiC::HookOut<AutoSensUpTo<10.001>>(),
});

// Two channels: the stricter point rate before the dialog, the usual one after OK.
using LsvYoC = series::Bind<S, CLsvYoC>;
// A set with autoSens on and a point rate of 8 opens with the switch off, since 8 is above 5.001.
// If the user ticks it again it survives OK, where the limit is 10.001.
constexpr auto kLsvYoC = std::to_array({
    LsvYoC::Value<&S::initE, &CLsvYoC::m_initE>(134),
    LsvYoC::Value<&S::finalE, &CLsvYoC::m_finalE>(135),
    LsvYoC::Value<&S::scanRate, &CLsvYoC::m_scanRate>(137),
    LsvYoC::Value<&S::sampleInterval, &CLsvYoC::m_sampleInterval>(138),
    LsvYoC::Value<&S::quietTime, &CLsvYoC::m_quietTime>(139),
    LsvYoC::Value<&S::sensIndex, &CLsvYoC::m_sensIndex>(321),
    LsvYoC::HookIn<AutoSensUpTo<5.001>>(),
    LsvYoC::Value<&S::autoSens, &CLsvYoC::m_autoSens>(523),
    LsvYoC::Value<&S::auxInputOn, &CLsvYoC::m_auxInputOn>(1062),
    LsvYoC::Value<&S::ocpAsCenterE, &CLsvYoC::m_ocpAsCenter>(1114),
    LsvYoC::Value<&S::e2On, &CLsvYoC::m_e2On>(0),
    LsvYoC::Value<&S::e2Scan, &CLsvYoC::m_e2Scan>(0),
    LsvYoC::Value<&S::e2OffsetScan, &CLsvYoC::m_e2OffsetScan>(0),
    LsvYoC::Value<&S::levelE, &CLsvYoC::m_e2Potential>(522, 1),
    LsvYoC::Value<&S::differentialE, &CLsvYoC::m_differentialE>(1257),
    LsvYoC::Value<&S::sens2Index, &CLsvYoC::m_sens2Index>(510),
    LsvYoC::Value<&S::channelsSwapped, &CLsvYoC::m_channelsSwapped>(1063),
    LsvYoC::HookOut<AutoSensUpTo<10.001>>(),
    LsvYoC::HookOut<SwapUpTo25>(),
});

// ---- Chronoamperometry, the i-t curve and the sweep-step functions record the auxiliary signal
// as the dialog returns it; the chronopotentiometry radio sets its switch whatever the interval.

using CaKiC = series::Bind<S, CCaKiC>;
// Join puts the pieces into one array in the order given, so the auxiliary row follows the shared
// head and the segments hook stays last.
constexpr auto kCaKiC = Join(series::za::kCaKiCHead<S>, std::to_array({
    CaKiC::Value<&S::auxInputOn, &CCaKiC::m_auxRecording>(1062),
    CaKiC::HookOut<SegmentsFollowSweepSegments<S>>(),
}));

using CaKoC = series::Bind<S, CCaKoC>;
// The auxiliary row goes between the head and the electrode-2 rows, which is why the shared part
// comes in two pieces.
constexpr auto kCaKoC = Join(series::za::kCaKoCHead<S>, std::to_array({
    CaKoC::Value<&S::auxInputOn, &CCaKoC::m_auxRecording>(1062),
}), series::za::kCaKoCElectrode2<S>, std::to_array({
    CaKoC::HookOut<SegmentsFollowSweepSegments<S>>(),
}));

using ItKiC = series::Bind<S, CItKiC>;
constexpr auto kItKiC = Join(series::za::kItKiCHead<S>, std::to_array({
    ItKiC::Value<&S::auxInputOn, &CItKiC::m_auxRecording>(1062),
}));

using ItKoC = series::Bind<S, CItKoC>;
// Same three-part order as the two-channel chronoamperometry table, but without a segments hook.
constexpr auto kItKoC = Join(series::za::kItKoCHead<S>, std::to_array({
    ItKoC::Value<&S::auxInputOn, &CItKoC::m_auxRecording>(1062),
}), series::za::kItKoCElectrode2<S>);

// The recording word has no control: its check box stays hidden.
constexpr auto kSsf = Join(series::shared::kSsfRows<S>, std::to_array({
    series::Bind<S, CSsf>::Value<&S::auxInputOn, &CSsf::m_auxRecording>(0),
}));

// The switch comes from a ready-made radio row, not from a plain Value row on auxInputOn as in the
// tables above.
constexpr auto kCpZaC = Join(series::za::kCpZaCHead<S>, std::to_array({
    series::za::AuxiliaryRadio<S>(),
}));

// ---- The dialogs of models B and C take the stage's tilt after every other field.

using SecmWiC = series::Bind<S, CSecmWiC>;
// Serves models Yi B and Yi C alike; the base model's dialog uses its shared rows with nothing
// added.
constexpr auto kSecmWiC = Join(series::za::kSecmWiCRows<S>, std::to_array({
    SecmWiC::Value<&S::xTiltRatio, &CSecmWiC::m_xTiltRatio>(1710),
    SecmWiC::Value<&S::yTiltRatio, &CSecmWiC::m_yTiltRatio>(1711),
}));

using PxcWiC = series::Bind<S, CPxcWiC>;
// Same control numbers as the tilt rows above, yet they cannot be shared: a row is bound to the
// members of one dialog class.
constexpr auto kPxcWiC = Join(series::za::kPxcWiCRows<S>, std::to_array({
    PxcWiC::Value<&S::xTiltRatio, &CPxcWiC::m_xTiltRatio>(1710),
    PxcWiC::Value<&S::yTiltRatio, &CPxcWiC::m_yTiltRatio>(1711),
}));

// ---- The scanning-probe techniques: the base model's dialog, or the one of models B and C.

constexpr series::second::ModelDialog<S> kSecmModels[] = {
    {ModelCatalog::kParamSetModelZaCD, &kCase<S, CSecmZaC, series::za::kSecmZaCRows<S>>},
    {ModelCatalog::kModelYiB, &kCase<S, CSecmWiC, kSecmWiC>},
    {ModelCatalog::kModelYiC, &kCase<S, CSecmWiC, kSecmWiC>},
};
// Models B and C share one dialog here too, but no tilt rows are added to its table.
constexpr series::second::ModelDialog<S> kApproachModels[] = {
    {ModelCatalog::kParamSetModelZaCD, &kCase<S, CPacZaC, series::za::kProbeApproachRows<S, CPacZaC>>},
    {ModelCatalog::kModelYiB, &kCase<S, CPacWiC, series::za::kPacWiCRows<S>>},
    {ModelCatalog::kModelYiC, &kCase<S, CPacWiC, series::za::kPacWiCRows<S>>},
};
// Each technique searches its own list, so a new model that should open these dialogs needs an
// entry in all three.
constexpr series::second::ModelDialog<S> kScanModels[] = {
    {ModelCatalog::kParamSetModelZaCD, &kCase<S, CPxcZaC, series::za::kPxcZaCRows<S>>},
    {ModelCatalog::kModelYiB, &kCase<S, CPxcWiC, kPxcWiC>},
    {ModelCatalog::kModelYiC, &kCase<S, CPxcWiC, kPxcWiC>},
};
// A named constant, so that it can be a template argument of kByModel, which gives the route table
// an entry of the same kind as kCase.
constexpr series::second::ModelChoice<S> kSecm{kSecmModels};
constexpr series::second::ModelChoice<S> kApproach{kApproachModels};
constexpr series::second::ModelChoice<S> kScan{kScanModels};

// ---- Routing: forty techniques, the two-channel dialog of ten where `twoChannel` is set.

namespace shared = series::shared;
namespace za = series::za;

// The first function of a route opens the one-channel dialog, the second the two-channel one. CV,
// for example, opens CCvYid with kCvYid, or CCvYoD with kCvYoD when two channels are chosen. The
// dialog class and the row table in a kCase must belong together, as the rows point at members of
// that class. SECM, PAC and PSC go through a further choice by model, and `twoChannel` has no
// second dialog to pick for them.
constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvYid, kCvYid>, &kCase<S, CCvYoD, kCvYoD>},
    {TechId::LSV, &kCase<S, CLsvKiC, kLsvKiC>, &kCase<S, CLsvYoC, kLsvYoC>},
    {TechId::SCV, &kCase<S, CScvKiC, shared::kScvKiCRows<S>>, &kCase<S, CScvKoC, shared::kScvKoCRows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, shared::kTafelKiCRows<S>>},
    {TechId::CA, &kCase<S, CCaKiC, kCaKiC>, &kCase<S, CCaKoC, kCaKoC>},
    {TechId::CC, &kCase<S, CCcKiC, shared::kCcKiCRows<S>>},
    {TechId::DPV, &kCase<S, CDpvKiC, shared::kDpvKiCRows<S>>, &kCase<S, CDpvKoC, shared::kDpvKoCRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKiC, shared::kNpvKiCRows<S>>, &kCase<S, CNpvKoC, shared::kNpvKoCRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKiC, shared::kSwvKiCRows<S>>, &kCase<S, CSwvKoC, shared::kSwvKoCRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKiC, shared::kAcvKiCRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKiC, shared::kShacvKiCRows<S>>},
    {TechId::IT, &kCase<S, CItKiC, kItKiC>, &kCase<S, CItKoC, kItKoC>},
    {TechId::BE, &kCase<S, CBeKiC, shared::kBeKiCRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKiC, shared::kHmvKiCRows<S>>},
    {TechId::IMP, &kCase<S, CImpZaD, za::kImpedanceBandRows<S, CImpZaD>>},
    {TechId::CP, &kCase<S, CCpZaC, kCpZaC>},
    {TechId::PSA, &kCase<S, CPsaKiB, shared::kPsaKiBMagnitudeRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKiC, za::kImptKiCRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKiC, shared::kDpaKiCSecondGroupRows<S>>, &kCase<S, CDpaZaC, za::kDpaZaCRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKiC, shared::kTpaKiCSecondGroupRows<S>>, &kCase<S, CTpaYoB, za::kTpaYoBRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, shared::kDdpaKiCSecondGroupRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrZaC, shared::kCpcrZaCRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, shared::kDnpvKiCSecondGroupRows<S>>},
    {TechId::SECM, &series::second::kByModel<S, kSecm>},
    {TechId::PAC, &series::second::kByModel<S, kApproach>},
    {TechId::PSC, &series::second::kByModel<S, kScan>},
    {TechId::OCPT, &kCase<S, COcptKiD, series::ku::kOcptKiD<S>>},
    {TechId::SSF, &kCase<S, CSsf, kSsf>},
    {TechId::IMPE, &kCase<S, CImpeKiC, za::kImpeKiCRows<S>>},
    {TechId::STEP, &kCase<S, CStepKiC, shared::kStepKiCRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcsZaC, shared::kCpcsZaCRows<S>>},
    {TechId::IPAD, &kCase<S, CIpadKiC, shared::kIpadKiCSecondGroupRows<S>>},
    {TechId::SPC, &kCase<S, CSpcZaC, za::kSpcZaCRows<S>>},
    {TechId::ECN, &kCase<S, CEcnKiC, shared::kEcnKiCRows<S>>},
    {TechId::SMPL, &kCase<S, CSmpl, za::kSmplRows<S>>},
    {TechId::SISECM, &kCase<S, CSisecm, za::kSisecmRows<S>>},
    {TechId::LVDT, &kCase<S, CLvdt, za::kLvdtRows<S>>},
    {TechId::FTACV, &kCase<S, CFtAcv, za::kFtAcvRows<S>>},
    {TechId::ZCCC, &kCase<S, CZcccZaC, za::kZcccZaCRows<S>>},
    {TechId::ACTB, &kCase<S, CActb, za::kActbRows<S>>},
};

// ---- Sensitivity: channel 1 on twelve decades from 0.1 A/V and the four charge ranges of
// chronocoulometry, channel 2 on the twelve decades.

constexpr series::SensitivityChannel<S> kChannels[] = {
    series::second::Channel<&S::sensIndex, &S::sensitivity>(series::second::kZaDScale1),
    series::second::Channel<&S::sens2Index, &S::sensitivity2>(series::second::kZaDScale2),
};

// Gathers what an edit needs: where to go, which index and value pairs to keep in step, and how to
// tell whether the two-channel column applies.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels, &series::second::TwoChannels<S>};

}  // namespace

// The shared code picks the route, runs its rows and returns the result, which is passed on
// unchanged. An id without a row in kRoutes is reported to the user instead of being passed over
// in silence.
int CParamZaD::EditParameters()
{
    return series::second::EditParameters(*this, kEdit, series::second::UnknownTechnique::Report);
}

// Nothing is returned: the result lands in the fields handed over. The technique goes along
// because chronocoulometry uses the charge ranges of this channel, so it must be set before the
// call.
void CParamZaD::SensitivityToIndex1()
{
    series::second::SensitivityToIndex(series::second::kZaDScale1, technique, sensitivity, sensIndex);
}

// Channel 2 has its own scale without charge ranges, so an index from one channel must not be used
// on the other.
void CParamZaD::SensitivityToIndex2()
{
    series::second::SensitivityToIndex(series::second::kZaDScale2, technique, sensitivity2, sens2Index);
}

// Looks the code up in the texts of this class and leaves the set unchanged.
void CParamZaD::ShowParamWarning(int code) const
{
    series::ShowWarning(code, kWarningTexts);
}
