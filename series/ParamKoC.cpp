#include "series/ParamKoC.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesEdit.h"
#include "series/SeriesExchange.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKo.h"
#include "series/SeriesRulesKu.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesRulesWindows.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/IpadDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamKoC;
using series::kCase;
using series::ko::Beyond;
using series::ko::ClearWhenReturnedOn;
namespace rule = series::rule;
namespace shared = series::shared;

// ---- Rules at their places in the copy sequences. The sweeps' recording switches are checked
// against the values the dialog is about to show and again against what it returned: automatic
// sensitivity needs a slow enough point rate, the auxiliary signal a slow scan and 1 mV per point.
// The interval is raised after the dialog has been given it, so the dialog shows what the user
// chose while the set holds the corrected one.

constexpr auto SegmentsFollow = shared::SegmentsFollowSweepSegments<S>;
constexpr auto IntervalUsedFollowsInterval = &rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;
constexpr auto AutoSensBeforeDialog = &rule::ClearWhenPointRateAbove<&S::autoSens, 5.001>;
constexpr auto AutoSensAfterOk = &rule::ClearWhenPointRateAbove<&S::autoSens, 10.001>;
constexpr auto AuxSlowScan = &rule::ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>;
constexpr auto AuxSlowLinearScanBeforeDialog = &rule::ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>;
constexpr auto AuxMillivoltPerPoint = &rule::RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
constexpr auto AuxFiveMilliseconds = &rule::ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;
constexpr auto AuxHalfMillisecondBeforeDialog = &rule::ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
constexpr auto AuxHalfMillisecondAfterOk = &rule::ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;

// ---- Exchange rows in the exchange order.

// The "Electrode 2" radio group ("Off", "Constant E", "Scan", "Diff Scan") travels as its three
// words; the converter goes off for a fast scan with electrode 2 in any mode the dialog returned.
using CvKoC = series::Bind<S, CCvKoC>;
constexpr auto kCvKoC = std::to_array({
    CvKoC::Value<&S::initE, &CCvKoC::m_initE>(134),
    CvKoC::Value<&S::highE, &CCvKoC::m_highE>(149),
    CvKoC::Value<&S::lowE, &CCvKoC::m_lowE>(150),
    CvKoC::Value<&S::finalE, &CCvKoC::m_finalE>(135),
    CvKoC::Value<&S::scanRate, &CCvKoC::m_scanRate>(137),
    CvKoC::Count<&S::sweepSegments, &CCvKoC::m_sweepSegments>(128),
    CvKoC::Value<&S::sampleInterval, &CCvKoC::m_sampleInterval>(138),
    CvKoC::Value<&S::quietTime, &CCvKoC::m_quietTime>(139),
    CvKoC::Value<&S::sensIndex, &CCvKoC::m_sensIndex>(321),
    CvKoC::Count<&S::initPolarity, &CCvKoC::m_initPolarity>(436),
    CvKoC::HookIn<AutoSensBeforeDialog>(),
    CvKoC::HookIn<AuxSlowScan>(),
    CvKoC::HookIn<AuxMillivoltPerPoint>(),
    CvKoC::Value<&S::autoSens, &CCvKoC::m_autoSens>(523),
    CvKoC::Value<&S::auxInputOn, &CCvKoC::m_auxInputOn>(1062),
    CvKoC::Value<&S::finalEOn, &CCvKoC::m_finalEOn>(1461),
    CvKoC::HookOut<SegmentsFollow>(),
    CvKoC::HookOut<AutoSensAfterOk>(),
    CvKoC::HookOut<AuxSlowScan>(),
    CvKoC::HookOut<AuxMillivoltPerPoint>(),
    ClearWhenReturnedOn<CCvKoC, &S::highResADC, &S::scanRate, Beyond::Above, 0.3200001, &CCvKoC::m_e2On,
                        &CCvKoC::m_e2Scan, &CCvKoC::m_e2OffsetScan>(),
    CvKoC::Value<&S::e2On, &CCvKoC::m_e2On>(0),
    CvKoC::Value<&S::e2Scan, &CCvKoC::m_e2Scan>(0),
    CvKoC::Value<&S::e2OffsetScan, &CCvKoC::m_e2OffsetScan>(0),
    CvKoC::Value<&S::levelE, &CCvKoC::m_e2Potential>(522, 1),
    CvKoC::Value<&S::differentialE, &CCvKoC::m_differentialE>(1257),
    CvKoC::Value<&S::sens2Index, &CCvKoC::m_sens2Index>(510),
});

// Before the dialog the auxiliary signal allows a scan up to 0.25001 V/s, after OK up to
// 0.2500001 V/s.
using LsvKoC = series::Bind<S, CLsvKoC>;
constexpr auto kLsvKoC = std::to_array({
    LsvKoC::Value<&S::initE, &CLsvKoC::m_initE>(134),
    LsvKoC::Value<&S::finalE, &CLsvKoC::m_finalE>(135),
    LsvKoC::Value<&S::scanRate, &CLsvKoC::m_scanRate>(137),
    LsvKoC::Value<&S::sampleInterval, &CLsvKoC::m_sampleInterval>(138),
    LsvKoC::Value<&S::quietTime, &CLsvKoC::m_quietTime>(139),
    LsvKoC::Value<&S::sensIndex, &CLsvKoC::m_sensIndex>(321),
    LsvKoC::HookIn<AutoSensBeforeDialog>(),
    LsvKoC::HookIn<AuxSlowLinearScanBeforeDialog>(),
    LsvKoC::HookIn<AuxMillivoltPerPoint>(),
    LsvKoC::Value<&S::autoSens, &CLsvKoC::m_autoSens>(523),
    LsvKoC::Value<&S::auxInputOn, &CLsvKoC::m_auxInputOn>(1062),
    LsvKoC::Value<&S::ocpAsCenterE, &CLsvKoC::m_ocpAsCenter>(1114),
    LsvKoC::HookOut<AutoSensAfterOk>(),
    LsvKoC::HookOut<AuxSlowScan>(),
    LsvKoC::HookOut<AuxMillivoltPerPoint>(),
    ClearWhenReturnedOn<CLsvKoC, &S::highResADC, &S::scanRate, Beyond::Above, 0.3200001, &CLsvKoC::m_e2On,
                        &CLsvKoC::m_e2Scan, &CLsvKoC::m_e2OffsetScan>(),
    LsvKoC::Value<&S::e2On, &CLsvKoC::m_e2On>(0),
    LsvKoC::Value<&S::e2Scan, &CLsvKoC::m_e2Scan>(0),
    LsvKoC::Value<&S::e2OffsetScan, &CLsvKoC::m_e2OffsetScan>(0),
    LsvKoC::Value<&S::levelE, &CLsvKoC::m_e2Potential>(522, 1),
    LsvKoC::Value<&S::differentialE, &CLsvKoC::m_differentialE>(1257),
    LsvKoC::Value<&S::sens2Index, &CLsvKoC::m_sens2Index>(510),
});

// Electrode 2 steps with electrode 1 where "Step" is checked.
using CaKoC = series::Bind<S, CCaKoC>;
constexpr auto kCaKoC = std::to_array({
    CaKoC::Value<&S::initE, &CCaKoC::m_initE>(134),
    CaKoC::Value<&S::highE, &CCaKoC::m_highE>(149),
    CaKoC::Value<&S::lowE, &CCaKoC::m_lowE>(150),
    CaKoC::Count<&S::sweepSegments, &CCaKoC::m_steps>(128),
    CaKoC::Value<&S::sampleInterval, &CCaKoC::m_sampleInterval>(138),
    CaKoC::Value<&S::pulseWidth, &CCaKoC::m_pulseWidth>(152),
    CaKoC::Value<&S::quietTime, &CCaKoC::m_quietTime>(139),
    CaKoC::Value<&S::sensIndex, &CCaKoC::m_sensIndex>(321),
    CaKoC::Count<&S::initPolarity, &CCaKoC::m_polarityIndex>(436),
    CaKoC::Value<&S::e2On, &CCaKoC::m_e2On>(521),
    CaKoC::Value<&S::e2Scan, &CCaKoC::m_e2Scan>(538),
    CaKoC::Value<&S::levelE, &CCaKoC::m_e2>(522, 1),
    CaKoC::Value<&S::sens2Index, &CCaKoC::m_sens2Index>(510),
    CaKoC::HookIn<AuxFiveMilliseconds>(),
    CaKoC::Value<&S::auxInputOn, &CCaKoC::m_auxRecording>(1062),
    CaKoC::HookOut<SegmentsFollow>(),
    CaKoC::HookOut<AuxFiveMilliseconds>(),
});

// The interval the dialog returns is also the interval used; the converter goes off when the
// second channel the dialog returned needs more time per point than the interval leaves.
using ItKoC = series::second::Bind<S, CItKoC>;
constexpr auto kItKoC = std::to_array({
    ItKoC::Value<&S::initE, &CItKoC::m_initE>(134),
    ItKoC::Value<&S::sampleInterval, &CItKoC::m_sampleInterval>(138),
    ItKoC::Value<&S::runTime, &CItKoC::m_runTime>(158),
    ItKoC::Value<&S::quietTime, &CItKoC::m_quietTime>(139),
    ItKoC::ScalesDuringRun<&S::scalesDuringRun, &CItKoC::m_scalesIndex>(377),
    ItKoC::Value<&S::sensIndex, &CItKoC::m_sensIndex>(321),
    ItKoC::HookIn<AuxFiveMilliseconds>(),
    ItKoC::Value<&S::auxInputOn, &CItKoC::m_auxRecording>(1062),
    ItKoC::HookOut<IntervalUsedFollowsInterval>(),
    ItKoC::HookOut<AuxFiveMilliseconds>(),
    ClearWhenReturnedOn<CItKoC, &S::highResADC, &S::sampleIntervalUsed, Beyond::Below, 0.003125, &CItKoC::m_i2On>(),
    ItKoC::Value<&S::e2On, &CItKoC::m_e2On>(521),
    ItKoC::Value<&S::i2On, &CItKoC::m_i2On>(523),
    ItKoC::Value<&S::levelE, &CItKoC::m_e2>(522, 1),
    ItKoC::Value<&S::sens2Index, &CItKoC::m_sens2Index>(510),
});

// Band by band: the cycles from 10K-100K Hz down, the points per decade from 0.1-1 Hz, the manual
// sensitivities and the measurement mode without a control of their own.
using ImpKiC = series::Bind<S, CImpKiC>;
constexpr auto kImpKiC = std::to_array({
    ImpKiC::Value<&S::initE, &CImpKiC::m_initE>(134),
    ImpKiC::Value<&S::highFreq, &CImpKiC::m_highFreq>(159),
    ImpKiC::Value<&S::lowFreq, &CImpKiC::m_lowFreq>(469),
    ImpKiC::Value<&S::amplitude, &CImpKiC::m_amplitude>(154),
    ImpKiC::Value<&S::quietTime, &CImpKiC::m_quietTime>(139),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles10k>(279, 0),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles1k>(280, 1),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles100>(281, 2),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles10>(282, 3),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles1>(1409, 4),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p1>(466, 5),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p01>(467, 6),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p001>(468, 7),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p0001>(470, 8),
    ImpKiC::Count<&S::cycleCounts, &CImpKiC::m_cycles0p00001>(471, 9),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points0p1>(1068, 0),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points0p01>(1071, 1),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points0p001>(1072, 2),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points0p0001>(1073, 3),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points0p00001>(1074, 4),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points1>(1079, 5),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points10>(1078, 6),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points100>(1077, 7),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points1k>(1076, 8),
    ImpKiC::Value<&S::impPointsIndex, &CImpKiC::m_points10k>(1075, 9),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens10k>(0, 0),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens1k>(0, 1),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens100>(0, 2),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens10>(0, 3),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens1>(0, 4),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens0p1>(0, 5),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens0p01>(0, 6),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens0p001>(0, 7),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens0p0001>(0, 8),
    ImpKiC::Value<&S::impManualSens, &CImpKiC::m_sens0p00001>(0, 9),
    ImpKiC::Value<&S::impMeasureMode, &CImpKiC::m_ftMode>(0),
    ImpKiC::Value<&S::impBias, &CImpKiC::m_biasIndex>(1338),
});

// The auxiliary signal needs half a millisecond per point (a hair less after OK).
using CpKiC = series::Bind<S, CCpKiC>;
constexpr auto kCpKiC = std::to_array({
    CpKiC::Value<&S::current1, &CCpKiC::m_cathodicCurrent>(449),
    CpKiC::Value<&S::current2, &CCpKiC::m_anodicCurrent>(450),
    CpKiC::Value<&S::highE, &CCpKiC::m_highELimit>(149),
    CpKiC::Value<&S::lowE, &CCpKiC::m_lowELimit>(150),
    CpKiC::Value<&S::levelT, &CCpKiC::m_cathodicTime>(524, 0),
    CpKiC::Value<&S::levelT, &CCpKiC::m_anodicTime>(525, 1),
    CpKiC::Value<&S::sampleInterval, &CCpKiC::m_dataStorageInterval>(138),
    CpKiC::Count<&S::initPolarity, &CCpKiC::m_polarityIndex>(377),
    CpKiC::Count<&S::sweepSegments, &CCpKiC::m_segments>(128),
    CpKiC::Value<&S::currentSwitchMode, &CCpKiC::m_switchPriority>(201),
    CpKiC::HookIn<AuxHalfMillisecondBeforeDialog>(),
    CpKiC::Value<&S::auxInputOn, &CCpKiC::m_auxRecording>(1062),
    CpKiC::HookOut<SegmentsFollow>(),
    CpKiC::HookOut<AuxHalfMillisecondAfterOk>(),
});

// Impedance - time and impedance - potential: the cycles below 10 Hz are those of the 1-10 Hz band,
// the sensitivity is the first manual sensitivity word.
using ImptKiC = series::Bind<S, CImptKiC>;
constexpr auto kImptKiC = std::to_array({
    ImptKiC::Value<&S::initE, &CImptKiC::m_initE>(134),
    ImptKiC::Value<&S::amplitude, &CImptKiC::m_amplitude>(154),
    ImptKiC::Value<&S::frequency, &CImptKiC::m_frequency>(157),
    ImptKiC::Value<&S::sampleInterval, &CImptKiC::m_sampleInterval>(156),
    ImptKiC::Value<&S::runTime, &CImptKiC::m_runTime>(158),
    ImptKiC::Value<&S::quietTime, &CImptKiC::m_quietTime>(139),
    ImptKiC::Count<&S::cycleCounts, &CImptKiC::m_cycles>(465, 4),
    ImptKiC::Value<&S::impManualSens, &CImptKiC::m_sensIndex>(321, 0),
    ImptKiC::Value<&S::impBias, &CImptKiC::m_biasIndex>(1338),
});

using ImpeKiC = series::Bind<S, CImpeKiC>;
constexpr auto kImpeKiC = std::to_array({
    ImpeKiC::Value<&S::initE, &CImpeKiC::m_initE>(134),
    ImpeKiC::Value<&S::finalE, &CImpeKiC::m_finalE>(135),
    ImpeKiC::Value<&S::incrE, &CImpeKiC::m_incrE>(153),
    ImpeKiC::Value<&S::amplitude, &CImpeKiC::m_amplitude>(154),
    ImpeKiC::Value<&S::frequency, &CImpeKiC::m_frequency>(157),
    ImpeKiC::Value<&S::quietTime, &CImpeKiC::m_quietTime>(139),
    ImpeKiC::Count<&S::cycleCounts, &CImpeKiC::m_cycles>(465, 4),
    ImpeKiC::Value<&S::impManualSens, &CImpeKiC::m_sensIndex>(321, 0),
    ImpeKiC::Value<&S::impBias, &CImpeKiC::m_biasIndex>(1338),
});

// ---- Pulse amperometries: the scale count as a combo position, the open-circuit words.

// The waveform's own scale count is neither filled nor read.
using IpadKiC = series::Bind<S, CIpadKiC>;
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
    IpadKiC::Value<&S::sensIndex, &CIpadKiC::m_sensIndex>(321),
});

// ---- Routing: one dialog per technique. The sweep-step and special-step dialogs list their
// own sensitivities; the set converts the index they return by its decade ladder all the same.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKoC, kCvKoC>},
    {TechId::LSV, &kCase<S, CLsvKoC, kLsvKoC>},
    {TechId::SCV, &kCase<S, CScvKoC, shared::kScvKoCRows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, shared::kTafelKiCRows<S>>},
    {TechId::CA, &kCase<S, CCaKoC, kCaKoC>},
    {TechId::CC, &kCase<S, CCcKiC, shared::kCcKiCRows<S>>},
    {TechId::DPV, &kCase<S, CDpvKoC, shared::kDpvKoCRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKoC, shared::kNpvKoCRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKoC, shared::kSwvKoCRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKiC, shared::kAcvKiCRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKiC, shared::kShacvKiCRows<S>>},
    {TechId::IT, &kCase<S, CItKoC, kItKoC>},
    {TechId::BE, &kCase<S, CBeKiC, shared::kBeKiCRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKiC, shared::kHmvKiCRows<S>>},
    {TechId::IMP, &kCase<S, CImpKiC, kImpKiC>},
    {TechId::CP, &kCase<S, CCpKiC, kCpKiC>},
    {TechId::PSA, &kCase<S, CPsaKiB, shared::kPsaKiBMagnitudeRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKiC, kImptKiC>},
    {TechId::DPA, &kCase<S, CDpaKiC, shared::kDpaKiCSecondGroupRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKiC, shared::kTpaKiCSecondGroupRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, shared::kDdpaKiCSecondGroupRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, shared::kDnpvKiCSecondGroupRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKia, shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, shared::kSsfStepAuxRows<S>>},
    {TechId::IMPE, &kCase<S, CImpeKiC, kImpeKiC>},
    {TechId::STEP, &kCase<S, CStepKiC, shared::kStepKiCRows<S>>},
    {TechId::SSTEP, &kCase<S, CSstep, shared::kSstepRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, shared::kCpcsTwelveStepRows<S>>},
    {TechId::IPAD, &kCase<S, CIpadKiC, kIpadKiC>},
    {TechId::SWG, &kCase<S, CSwg, shared::kSwgRows<S>>},
    {TechId::ECN, &kCase<S, CEcnKiC, shared::kEcnKiCRows<S>>},
};

// Channel 1 on the decades 0.1 .. 1e-12 A/V and the four charge ranges of chronocoulometry,
// channel 2 on the decades.
constexpr series::SensitivityChannel<S> kChannels[] = {
    series::second::Channel<&S::sensIndex, &S::sensitivity>(series::second::kKoCScale1),
    series::second::Channel<&S::sens2Index, &S::sensitivity2>(series::second::kKoCScale2),
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// Above 10.01 Hz at least 5 s; at or below, the time of the cycles of the 1-10 Hz band (formed in
// double precision); no run-time floor.
constexpr ImpedanceTimeForm kImpedanceTime{.singlePrecision = false, .runTimeFloor = false};

// The period gives way to the width: a width above half the period becomes that half.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// A count of -1 is odd: the rule's odd and even are plain arithmetic parity.
constexpr CyclicWindowForm kCyclicWindow{.negative = NegativeCount::ByParity};

constexpr Techniques kSweeps = Techniques::Of({TechId::CV, TechId::LSV});
constexpr Techniques kPulseGrids = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});

constexpr series::NormaliserStep<S> kNormaliser[] = {
    series::second::kRoundPotentials<S>,
    series::second::kQuietTimeGrid<S>,
    // Potential windows.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S, kCyclicWindow>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // The auxiliary signal takes the second electrode's or the second channel's place.
    {Techniques::Of({TechId::CV, TechId::LSV, TechId::CA}),
     &ClearWhileOn<&S::auxInputOn, &S::e2On, &S::e2Scan, &S::e2OffsetScan>},
    {Techniques::Of({TechId::IT}), &ClearWhileOn<&S::auxInputOn, &S::i2On>},
    {Techniques::Of({TechId::SSF}), &SweepStepElectrode2Limits<S>},
    {Techniques::Of({TechId::STEP}), &RaiseBelow<&S::sampleInterval, 0.0002, 0.0002f>},
    // Grids and limits.
    {kSweeps, &SweepInterval<S>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseGrids, &Tolerance<&S::incrE, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kDecadesTo100kHz>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime, &S::cycleCounts, 4>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Pulse timing.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    // The point budget ends: the interval is at least 0.2 ms by now.
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &ShowTooManyPointsBox>},
};

}  // namespace

int CParamKoC::EditParameters()
{
    return series::second::EditParameters(*this, kEdit, series::second::UnknownTechnique::GoOn);
}

void CParamKoC::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamKoC::SensitivityToIndex1()
{
    series::second::SensitivityToIndex(series::second::kKoCScale1, technique, sensitivity, sensIndex);
}

void CParamKoC::SensitivityToIndex2()
{
    series::second::SensitivityToIndex(series::second::kKoCScale2, technique, sensitivity2, sens2Index);
}
