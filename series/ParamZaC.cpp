/*
 * Edits a parameter set through the dialog that fits its technique, its channel count and, for
 * three probe techniques, its model number. Row tables pair fields of the set with dialog members,
 * and hooks between the rows correct the set on the way in and again after OK. A route table leads
 * from the technique id to a dialog and its rows, and kEdit joins it with the sensitivity scales
 * and the two-channel test. EditParameters gives kEdit and the object to the shared edit routine.
 * Row order matters, because a hook works on what the rows before it have copied.
 */
#include "series/ParamZaC.h"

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

using S = CParamZaC;
using series::kCase;
using series::electrodes::Join;
using series::za::SegmentsFollowSweepSegments;

// ---- The sweeps: automatic sensitivity needs at most k points a second per volt of rate, the
// auxiliary signal a scan not faster than 0.25 V/s and then an interval of 1 mV. Before the
// dialog the checks run once its values are in and before its switches are, so it shows the
// switches as corrected and the interval as the user left it; after OK they run on what came
// back.

template <double PointRate>
constexpr auto SweepSwitches =
    &series::rule::InOrder<S, &series::rule::ClearWhenPointRateAbove<&S::autoSens, PointRate>,
                           &series::rule::ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>,
                           &series::rule::RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>>;
// Used as an outgoing hook only, so a swap that enters with a faster scan is still shown in the
// dialog and is cleared after OK. The test is strictly above: 25 V/s keeps the swap, 25.1 V/s
// drops it.
constexpr auto SwapUpTo25 = &series::rule::ClearWhenAbove<&S::channelsSwapped, &S::scanRate, 25.0>;

using CvYiC = series::Bind<S, CCvYiC>;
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
    CvYiC::HookIn<SweepSwitches<10.001>>(),
    CvYiC::Value<&S::autoSens, &CCvYiC::m_autoSens>(523),
    CvYiC::Value<&S::finalEOn, &CCvYiC::m_finalEOn>(1461),
    CvYiC::Value<&S::auxInputOn, &CCvYiC::m_auxInputOn>(1062),
    CvYiC::HookOut<SegmentsFollowSweepSegments<S>>(),
    CvYiC::HookOut<SweepSwitches<10.001>>(),
});

// The electrode-2 radio group ("Off", "Constant E", "Scan", "Diff Scan") is carried by its three
// words.
using CvYoC = series::Bind<S, CCvYoC>;
// The point-rate limit is 10.001 going in and 5.001 coming back, so automatic sensitivity can be
// shown as on at a rate between the two and then be cleared after OK. The swap check comes last,
// when both the scan rate and the swap flag have been read back.
constexpr auto kCvYoC = std::to_array({
    CvYoC::Value<&S::initE, &CCvYoC::m_initE>(134),
    CvYoC::Value<&S::highE, &CCvYoC::m_highE>(149),
    CvYoC::Value<&S::lowE, &CCvYoC::m_lowE>(150),
    CvYoC::Value<&S::finalE, &CCvYoC::m_finalE>(135),
    CvYoC::Value<&S::scanRate, &CCvYoC::m_scanRate>(137),
    CvYoC::Count<&S::sweepSegments, &CCvYoC::m_sweepSegments>(128),
    CvYoC::Value<&S::sampleInterval, &CCvYoC::m_sampleInterval>(138),
    CvYoC::Value<&S::quietTime, &CCvYoC::m_quietTime>(139),
    CvYoC::Value<&S::sensIndex, &CCvYoC::m_sensIndex>(321),
    CvYoC::Count<&S::initPolarity, &CCvYoC::m_initPolarity>(436),
    CvYoC::HookIn<SweepSwitches<10.001>>(),
    CvYoC::Value<&S::autoSens, &CCvYoC::m_autoSens>(523),
    CvYoC::Value<&S::finalEOn, &CCvYoC::m_finalEOn>(1461),
    CvYoC::Value<&S::auxInputOn, &CCvYoC::m_auxInputOn>(1062),
    CvYoC::Value<&S::e2On, &CCvYoC::m_e2On>(0),
    CvYoC::Value<&S::e2Scan, &CCvYoC::m_e2Scan>(0),
    CvYoC::Value<&S::e2OffsetScan, &CCvYoC::m_e2OffsetScan>(0),
    CvYoC::Value<&S::levelE, &CCvYoC::m_e2Potential>(522, 1),
    CvYoC::Value<&S::differentialE, &CCvYoC::m_differentialE>(1257),
    CvYoC::Value<&S::sens2Index, &CCvYoC::m_sens2Index>(510),
    CvYoC::Value<&S::channelsSwapped, &CCvYoC::m_channelsSwapped>(1063),
    CvYoC::HookOut<SegmentsFollowSweepSegments<S>>(),
    CvYoC::HookOut<SweepSwitches<5.001>>(),
    CvYoC::HookOut<SwapUpTo25>(),
});

using LsvKiC = series::Bind<S, CLsvKiC>;
// There is no sweep-segment row here, so no hook brings the segments into step as in the cyclic
// tables. The open-circuit row may stand after the incoming hook because none of the three sweep
// checks reads or changes that field.
constexpr auto kLsvKiC = std::to_array({
    LsvKiC::Value<&S::initE, &CLsvKiC::m_initE>(134),
    LsvKiC::Value<&S::finalE, &CLsvKiC::m_finalE>(135),
    LsvKiC::Value<&S::scanRate, &CLsvKiC::m_scanRate>(137),
    LsvKiC::Value<&S::sampleInterval, &CLsvKiC::m_sampleInterval>(138),
    LsvKiC::Value<&S::quietTime, &CLsvKiC::m_quietTime>(139),
    LsvKiC::Value<&S::sensIndex, &CLsvKiC::m_sensIndex>(321),
    LsvKiC::HookIn<SweepSwitches<10.001>>(),
    LsvKiC::Value<&S::autoSens, &CLsvKiC::m_autoSens>(523),
    LsvKiC::Value<&S::auxInputOn, &CLsvKiC::m_auxInputOn>(1062),
    LsvKiC::Value<&S::ocpAsCenterE, &CLsvKiC::m_ocpAsCenter>(1114),
    LsvKiC::HookOut<SweepSwitches<10.001>>(),
});

// Two channels: the stricter point rate before the dialog, the usual one after OK.
using LsvYoC = series::Bind<S, CLsvYoC>;
// The reverse of the two-channel cyclic table: at a point rate between 5.001 and 10.001, automatic
// sensitivity is cleared before the dialog opens, but the user can switch it on again and it
// survives the outgoing check.
constexpr auto kLsvYoC = std::to_array({
    LsvYoC::Value<&S::initE, &CLsvYoC::m_initE>(134),
    LsvYoC::Value<&S::finalE, &CLsvYoC::m_finalE>(135),
    LsvYoC::Value<&S::scanRate, &CLsvYoC::m_scanRate>(137),
    LsvYoC::Value<&S::sampleInterval, &CLsvYoC::m_sampleInterval>(138),
    LsvYoC::Value<&S::quietTime, &CLsvYoC::m_quietTime>(139),
    LsvYoC::Value<&S::sensIndex, &CLsvYoC::m_sensIndex>(321),
    LsvYoC::HookIn<SweepSwitches<5.001>>(),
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
    LsvYoC::HookOut<SweepSwitches<10.001>>(),
    LsvYoC::HookOut<SwapUpTo25>(),
});

// ---- Chronoamperometry and the i-t curve: the auxiliary signal needs a 5 ms interval, checked
// just before the word goes in and just after it comes back.

constexpr auto AuxNeedsFiveMilliseconds = &series::rule::ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;

using CaKiC = series::Bind<S, CCaKiC>;
// The auxiliary check reads the interval from the set, so after OK the interval must have been
// copied back before the outgoing hook runs; keep the auxiliary rows behind the head. The limit
// sits slightly under 5 ms because 0.005 stored as a float is about 0.0049999999, which a limit of
// exactly 0.005 would reject.
constexpr auto kCaKiC = Join(series::za::kCaKiCHead<S>, std::to_array({
    CaKiC::HookIn<AuxNeedsFiveMilliseconds>(),
    CaKiC::Value<&S::auxInputOn, &CCaKiC::m_auxRecording>(1062),
    CaKiC::HookOut<AuxNeedsFiveMilliseconds>(),
    CaKiC::HookOut<SegmentsFollowSweepSegments<S>>(),
}));

using CaKoC = series::Bind<S, CCaKoC>;
// The second-electrode rows are joined in after the auxiliary rows, and the segment hook closes
// the table so that it works on the values returned by the dialog.
constexpr auto kCaKoC = Join(series::za::kCaKoCHead<S>, std::to_array({
    CaKoC::HookIn<AuxNeedsFiveMilliseconds>(),
    CaKoC::Value<&S::auxInputOn, &CCaKoC::m_auxRecording>(1062),
    CaKoC::HookOut<AuxNeedsFiveMilliseconds>(),
}), series::za::kCaKoCElectrode2<S>, std::to_array({
    CaKoC::HookOut<SegmentsFollowSweepSegments<S>>(),
}));

using ItKiC = series::Bind<S, CItKiC>;
// Same auxiliary arrangement as in chronoamperometry, but without the segment hook at the end.
constexpr auto kItKiC = Join(series::za::kItKiCHead<S>, std::to_array({
    ItKiC::HookIn<AuxNeedsFiveMilliseconds>(),
    ItKiC::Value<&S::auxInputOn, &CItKiC::m_auxRecording>(1062),
    ItKiC::HookOut<AuxNeedsFiveMilliseconds>(),
}));

using ItKoC = series::Bind<S, CItKoC>;
// Here the second-electrode rows end the table, as no segment hook has to follow them.
constexpr auto kItKoC = Join(series::za::kItKoCHead<S>, std::to_array({
    ItKoC::HookIn<AuxNeedsFiveMilliseconds>(),
    ItKoC::Value<&S::auxInputOn, &CItKoC::m_auxRecording>(1062),
    ItKoC::HookOut<AuxNeedsFiveMilliseconds>(),
}), series::za::kItKoCElectrode2<S>);

// ---- Chronopotentiometry: recording needs half a millisecond (a hair less after OK).

using CpZaC = series::Bind<S, CCpZaC>;
// Only the incoming check is written as a hook; the joined helper carries the auxiliary choice
// with its own, slightly lower limit. An interval of 0.00049995 therefore clears the switch before
// the dialog, yet is long enough for a choice made in it.
constexpr auto kCpZaC = Join(series::za::kCpZaCHead<S>, std::to_array({
    CpZaC::HookIn<&series::rule::ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>>(),
    series::za::AuxiliaryRadioAbove<S, 0.0004999>(),
}));

// ---- The scanning-probe techniques: the base model's dialog, or the one of models B and C.

constexpr series::second::ModelDialog<S> kSecmModels[] = {
    {ModelCatalog::kParamSetModelZaCD, &kCase<S, CSecmZaC, series::za::kSecmZaCRows<S>>},
    {ModelCatalog::kModelYiB, &kCase<S, CSecmWiC, series::za::kSecmWiCRows<S>>},
    {ModelCatalog::kModelYiC, &kCase<S, CSecmWiC, series::za::kSecmWiCRows<S>>},
};
// The probe tables list the same three model codes but are independent of one another: a model
// added to one of them is not picked up by the other two.
constexpr series::second::ModelDialog<S> kApproachModels[] = {
    {ModelCatalog::kParamSetModelZaCD, &kCase<S, CPacZaC, series::za::kProbeApproachRows<S, CPacZaC>>},
    {ModelCatalog::kModelYiB, &kCase<S, CPacWiC, series::za::kPacWiCRows<S>>},
    {ModelCatalog::kModelYiC, &kCase<S, CPacWiC, series::za::kPacWiCRows<S>>},
};
constexpr series::second::ModelDialog<S> kScanModels[] = {
    {ModelCatalog::kParamSetModelZaCD, &kCase<S, CPxcZaC, series::za::kPxcZaCRows<S>>},
    {ModelCatalog::kModelYiB, &kCase<S, CPxcWiC, series::za::kPxcWiCRows<S>>},
    {ModelCatalog::kModelYiC, &kCase<S, CPxcWiC, series::za::kPxcWiCRows<S>>},
};
// Named objects, because the route table passes them to kByModel as template arguments. That gives
// a choice by model the same form as a fixed dialog, an address in a route entry.
constexpr series::second::ModelChoice<S> kSecm{kSecmModels};
constexpr series::second::ModelChoice<S> kApproach{kApproachModels};
constexpr series::second::ModelChoice<S> kScan{kScanModels};

// ---- Routing: forty techniques, the two-channel dialog of ten where `twoChannel` is set.

namespace shared = series::shared;
namespace za = series::za;

// An entry holds the technique id, the usual dialog and, where there is one, the two-channel
// dialog. CV names both, CCvYiC and CCvYoC; TAFEL names just one. SECM, PAC and PSC lead to a
// choice by model instead of a fixed dialog. Each id appears once, so the order of the entries
// does not decide between dialogs. A dialog class and the rows beside it belong together, since
// the rows are bound to members of that class.
constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvYiC, kCvYiC>, &kCase<S, CCvYoC, kCvYoC>},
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
    {TechId::IMP, &kCase<S, CImpKeA, za::kImpedanceBandRows<S, CImpKeA>>},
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
    {TechId::SSF, &kCase<S, CSsf, shared::kSsfStepAuxRows<S>>},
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
    series::second::Channel<&S::sensIndex, &S::sensitivity>(series::second::kZaCScale1),
    series::second::Channel<&S::sens2Index, &S::sensitivity2>(series::second::kZaCScale2),
};

// The predicate decides whether a route's two-channel entry applies. The channels tie each
// sensitivity index to its value and scale, so a dialog row needs to carry the index alone.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels, &series::second::TwoChannels<S>};

}  // namespace

// Works directly on this object, so incoming hooks change the caller's set before the dialog is
// shown. A technique id that has no route is reported rather than passed over silently. A new
// technique needs a row table and a route, not a change here.
int CParamZaC::EditParameters()
{
    return series::second::EditParameters(*this, kEdit, series::second::UnknownTechnique::Report);
}

// The rows show sensIndex, not sensitivity, so this carries a value written straight into
// sensitivity over to the field the dialogs read. The technique is passed along because this
// channel's scale also holds the charge ranges of chronocoulometry.
void CParamZaC::SensitivityToIndex1()
{
    series::second::SensitivityToIndex(series::second::kZaCScale1, technique, sensitivity, sensIndex);
}

// Fills sens2Index, which the two-channel sweep dialogs show. It differs from channel 1 in its
// scale, which has decades only, so the two scales must not be exchanged.
void CParamZaC::SensitivityToIndex2()
{
    series::second::SensitivityToIndex(series::second::kZaCScale2, technique, sensitivity2, sens2Index);
}

// Only announces a correction: the method is const and leaves the set as it is, so the change
// itself has to be made elsewhere. The code selects the message from kWarningTexts, so codes and
// texts must be kept in step.
void CParamZaC::ShowParamWarning(int code) const
{
    series::ShowWarning(code, kWarningTexts);
}
