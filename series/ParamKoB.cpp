/*
 * Builds the constant tables that drive parameter editing for one instrument series and hands them
 * to shared helpers. For each technique a row table binds members of the set to members of one
 * dialog, with hooks between the rows that correct values on the way in or on the way out. The
 * routing table picks the row table by technique, and the two sensitivity channels tie list
 * positions to sensitivities. A separate normaliser table then puts the members onto grids and
 * into consistent relations. The parameter object holds the state, and row order matters because
 * hooks work on values that earlier rows have moved.
 */
#include "series/ParamKoB.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/KuExchangeRows.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKo.h"
#include "series/SeriesRulesKu.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/IpadDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/SwvDialogs.h"

namespace {

using S = CParamKoB;
using series::kCase;
using series::second::Bind;
using namespace series::rule;
using series::ko::Beyond;
using series::ko::ClearWhenReturnedOn;
namespace shared = series::shared;

// ---- The sweeps. Before the dialog: automatic sensitivity needs at most 5.001 points per second
// per volt of rate, the auxiliary signal at most 0.5 V/s and, while it is recorded, 1 mV per point
// (raised after the dialog has been told the interval, so the dialog shows what the set held).
// After OK the same with 10.001 points, then the converter: not above 0.5 V/s, and not above
// 0.32 V/s while electrode 2 is in any mode the dialog returned (read from the dialog: the
// electrode-2 words come back after the rule).

constexpr auto AutoSensBefore = &ClearWhenPointRateAbove<&S::autoSens, 5.001>;
// Looser than the check before the dialog: a point rate of 8 clears a stored flag on the way in
// but leaves one the user has just switched on. The extra 0.001 keeps a rate of 10 from failing
// through float rounding.
constexpr auto AutoSensAfter = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
// Serves both directions: as HookIn it tests the stored rate, as HookOut the returned one. The
// limit sits a hair above 0.5, so 0.5 V/s keeps the flag and 0.51 V/s clears it.
constexpr auto AuxUpToHalfVolt = &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.500001>;
// With the flag on, an interval of 0.0005 V becomes 0.001 V; with it off, the interval stays as it
// was. It has to follow AuxUpToHalfVolt, or a flag about to be cleared for speed would still
// coarsen the interval.
constexpr auto IntervalWithAux = &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
// Used after OK only, so a set stored with the converter on and a fast rate reaches the dialog
// with the flag unchanged. At 0.4 V/s the flag passes this rule and is lost only to the stricter
// electrode-2 rule.
constexpr auto ConverterUpToHalfVolt = &ClearWhenAbove<&S::highResADC, &S::scanRate, 0.500001>;
// Carries the returned sweep count over to segments, so the two counts agree after OK. It must
// stand below the row that brings sweepSegments back, or it would copy the old count.
constexpr auto SegmentsFollow = shared::SegmentsFollowSweepSegments<S>;

using CvKoB = Bind<S, CCvKoB>;
// The input hooks stand below the rows for rate and interval but above those for autoSens and
// auxInputOn, so the dialog opens with the flags already corrected. On the way out each flag is
// back before its own hook runs; moving a flag's row below its hook would let the returned value
// overwrite the correction. The three electrode-2 mode rows carry 0 where other rows carry a
// control number. levelE is bound at element 1, the electrode-2 potential.
constexpr auto kCvKoB = std::to_array({
    CvKoB::Value<&S::initE, &CCvKoB::m_initE>(134),
    CvKoB::Value<&S::highE, &CCvKoB::m_highE>(149),
    CvKoB::Value<&S::lowE, &CCvKoB::m_lowE>(150),
    CvKoB::Value<&S::scanRate, &CCvKoB::m_scanRate>(137),
    CvKoB::Count<&S::sweepSegments, &CCvKoB::m_sweepSegments>(128),
    CvKoB::Value<&S::sampleInterval, &CCvKoB::m_sampleInterval>(138),
    CvKoB::Value<&S::quietTime, &CCvKoB::m_quietTime>(139),
    CvKoB::Value<&S::sensIndex, &CCvKoB::m_sensIndex>(321),
    CvKoB::Count<&S::initPolarity, &CCvKoB::m_initPolarity>(436),
    CvKoB::HookIn<AutoSensBefore>(),
    CvKoB::HookIn<AuxUpToHalfVolt>(),
    CvKoB::HookIn<IntervalWithAux>(),
    CvKoB::Value<&S::autoSens, &CCvKoB::m_autoSens>(523),
    CvKoB::Value<&S::auxInputOn, &CCvKoB::m_auxInputOn>(1062),
    CvKoB::HookOut<SegmentsFollow>(),
    CvKoB::HookOut<AutoSensAfter>(),
    CvKoB::HookOut<AuxUpToHalfVolt>(),
    CvKoB::HookOut<IntervalWithAux>(),
    CvKoB::Value<&S::completeCycles, &CCvKoB::m_completeCycles>(1069),
    CvKoB::Value<&S::highResADC, &CCvKoB::m_highResolutionAdc>(1111),
    CvKoB::HookOut<ConverterUpToHalfVolt>(),
    ClearWhenReturnedOn<CCvKoB, &S::highResADC, &S::scanRate, Beyond::Above, 0.3200001, &CCvKoB::m_e2On,
                        &CCvKoB::m_e2Scan, &CCvKoB::m_e2OffsetScan>(),
    CvKoB::Value<&S::e2On, &CCvKoB::m_e2On>(0),
    CvKoB::Value<&S::e2Scan, &CCvKoB::m_e2Scan>(0),
    CvKoB::Value<&S::e2OffsetScan, &CCvKoB::m_e2OffsetScan>(0),
    CvKoB::Value<&S::levelE, &CCvKoB::m_e2Potential>(522, 1),
    CvKoB::Value<&S::differentialE, &CCvKoB::m_differentialE>(1257),
    CvKoB::Value<&S::sens2Index, &CCvKoB::m_sens2Index>(510),
});

using LsvKoB = Bind<S, CLsvKoB>;
// Keeps the hook order of the CV table for the same reasons. There is no sweep count here, so
// SegmentsFollow is absent and both segment counts pass through as stored. finalE replaces the
// high and low limits, and the normaliser builds the window from initE and finalE.
constexpr auto kLsvKoB = std::to_array({
    LsvKoB::Value<&S::initE, &CLsvKoB::m_initE>(134),
    LsvKoB::Value<&S::finalE, &CLsvKoB::m_finalE>(135),
    LsvKoB::Value<&S::scanRate, &CLsvKoB::m_scanRate>(137),
    LsvKoB::Value<&S::sampleInterval, &CLsvKoB::m_sampleInterval>(138),
    LsvKoB::Value<&S::quietTime, &CLsvKoB::m_quietTime>(139),
    LsvKoB::Value<&S::sensIndex, &CLsvKoB::m_sensIndex>(321),
    LsvKoB::HookIn<AutoSensBefore>(),
    LsvKoB::HookIn<AuxUpToHalfVolt>(),
    LsvKoB::HookIn<IntervalWithAux>(),
    LsvKoB::Value<&S::autoSens, &CLsvKoB::m_autoSens>(523),
    LsvKoB::Value<&S::auxInputOn, &CLsvKoB::m_auxInputOn>(1062),
    LsvKoB::HookOut<AutoSensAfter>(),
    LsvKoB::HookOut<AuxUpToHalfVolt>(),
    LsvKoB::HookOut<IntervalWithAux>(),
    LsvKoB::Value<&S::highResADC, &CLsvKoB::m_highResolutionAdc>(1111),
    LsvKoB::HookOut<ConverterUpToHalfVolt>(),
    ClearWhenReturnedOn<CLsvKoB, &S::highResADC, &S::scanRate, Beyond::Above, 0.3200001, &CLsvKoB::m_e2On,
                        &CLsvKoB::m_e2Scan, &CLsvKoB::m_e2OffsetScan>(),
    LsvKoB::Value<&S::ocpAsCenterE, &CLsvKoB::m_ocpAsCenter>(1114),
    LsvKoB::Value<&S::e2On, &CLsvKoB::m_e2On>(0),
    LsvKoB::Value<&S::e2Scan, &CLsvKoB::m_e2Scan>(0),
    LsvKoB::Value<&S::e2OffsetScan, &CLsvKoB::m_e2OffsetScan>(0),
    LsvKoB::Value<&S::levelE, &CLsvKoB::m_e2Potential>(522, 1),
    LsvKoB::Value<&S::differentialE, &CLsvKoB::m_differentialE>(1257),
    LsvKoB::Value<&S::sens2Index, &CLsvKoB::m_sens2Index>(510),
});

// ---- Staircase, chronoamperometry, pulses and i-t with electrode 2 on or scanning. The
// auxiliary signal needs 5 ms per point (checked on the stored interval before the dialog and on
// the returned one after it).

constexpr auto AuxFromFiveMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;

using ScvKoB = Bind<S, CScvKoB>;
// No rows for the auxiliary signal, automatic sensitivity or converter, so this dialog leaves
// those flags as stored. SegmentsFollow can stand last because it depends on sweepSegments alone.
// The normaliser puts pulsePeriod on its grid before it relates sampleWidth to it.
constexpr auto kScvKoB = std::to_array({
    ScvKoB::Value<&S::initE, &CScvKoB::m_initE>(134),
    ScvKoB::Value<&S::finalE, &CScvKoB::m_finalE>(135),
    ScvKoB::Value<&S::incrE, &CScvKoB::m_incrE>(153),
    ScvKoB::Count<&S::sweepSegments, &CScvKoB::m_sweepSegments>(128),
    ScvKoB::Value<&S::sampleWidth, &CScvKoB::m_sampleWidth>(155),
    ScvKoB::Value<&S::pulsePeriod, &CScvKoB::m_pulsePeriod>(156),
    ScvKoB::Value<&S::quietTime, &CScvKoB::m_quietTime>(139),
    ScvKoB::Value<&S::sensIndex, &CScvKoB::m_sensIndex>(321),
    ScvKoB::Value<&S::e2On, &CScvKoB::m_e2On>(521),
    ScvKoB::Value<&S::e2Scan, &CScvKoB::m_e2Scan>(538),
    ScvKoB::Value<&S::levelE, &CScvKoB::m_e2Potential>(522, 1),
    ScvKoB::Value<&S::sens2Index, &CScvKoB::m_sens2Index>(510),
    ScvKoB::HookOut<SegmentsFollow>(),
});

using CaKoB = Bind<S, CCaKoB>;
// The dialog's step count lands in sweepSegments and SegmentsFollow passes it on to segments. The
// auxiliary rule runs on both sides: a stored interval of 0.002 s opens the dialog with the flag
// off, and a returned 0.002 s clears a flag the user has set. The conflict between the auxiliary
// signal and electrode 2 is not settled by these rows but by ClearWhileOn in the normaliser.
constexpr auto kCaKoB = std::to_array({
    CaKoB::Value<&S::initE, &CCaKoB::m_initE>(134),
    CaKoB::Value<&S::highE, &CCaKoB::m_highE>(149),
    CaKoB::Value<&S::lowE, &CCaKoB::m_lowE>(150),
    CaKoB::Count<&S::sweepSegments, &CCaKoB::m_steps>(128),
    CaKoB::Value<&S::sampleInterval, &CCaKoB::m_sampleInterval>(138),
    CaKoB::Value<&S::pulseWidth, &CCaKoB::m_pulseWidth>(152),
    CaKoB::Value<&S::quietTime, &CCaKoB::m_quietTime>(139),
    CaKoB::Value<&S::sensIndex, &CCaKoB::m_sensIndex>(321),
    CaKoB::Count<&S::initPolarity, &CCaKoB::m_polarityIndex>(436),
    CaKoB::HookIn<AuxFromFiveMilliseconds>(),
    CaKoB::Value<&S::auxInputOn, &CCaKoB::m_auxRecording>(1062),
    CaKoB::HookOut<SegmentsFollow>(),
    CaKoB::HookOut<AuxFromFiveMilliseconds>(),
    CaKoB::Value<&S::e2On, &CCaKoB::m_e2On>(521),
    CaKoB::Value<&S::e2Scan, &CCaKoB::m_e2Scan>(538),
    CaKoB::Value<&S::levelE, &CCaKoB::m_e2>(522, 1),
    CaKoB::Value<&S::sens2Index, &CCaKoB::m_sens2Index>(510),
});

using DpvKoB = Bind<S, CDpvKoB>;
// Plain transfers without hooks. The relation between pulse width, sample width and period is left
// to PulseTiming in the normaliser, which comes after the steps that put width and period on the
// 0.001 s grid.
constexpr auto kDpvKoB = std::to_array({
    DpvKoB::Value<&S::initE, &CDpvKoB::m_initE>(134),
    DpvKoB::Value<&S::finalE, &CDpvKoB::m_finalE>(135),
    DpvKoB::Value<&S::incrE, &CDpvKoB::m_incrE>(153),
    DpvKoB::Value<&S::amplitude, &CDpvKoB::m_amplitude>(154),
    DpvKoB::Value<&S::pulseWidth, &CDpvKoB::m_pulseWidth>(152),
    DpvKoB::Value<&S::sampleWidth, &CDpvKoB::m_sampleWidth>(155),
    DpvKoB::Value<&S::pulsePeriod, &CDpvKoB::m_pulsePeriod>(156),
    DpvKoB::Value<&S::quietTime, &CDpvKoB::m_quietTime>(139),
    DpvKoB::Value<&S::sensIndex, &CDpvKoB::m_sensIndex>(321),
    DpvKoB::Value<&S::e2On, &CDpvKoB::m_e2On>(521),
    DpvKoB::Value<&S::e2Scan, &CDpvKoB::m_e2Scan>(538),
    DpvKoB::Value<&S::levelE, &CDpvKoB::m_e2>(522, 1),
    DpvKoB::Value<&S::sens2Index, &CDpvKoB::m_sens2Index>(510),
});

using NpvKoB = Bind<S, CNpvKoB>;
// There is no amplitude row, so an amplitude entered for another pulse technique is neither shown
// nor replaced by this dialog. Timing goes through the same normaliser steps as for DPV.
constexpr auto kNpvKoB = std::to_array({
    NpvKoB::Value<&S::initE, &CNpvKoB::m_initE>(134),
    NpvKoB::Value<&S::finalE, &CNpvKoB::m_finalE>(135),
    NpvKoB::Value<&S::incrE, &CNpvKoB::m_incrE>(153),
    NpvKoB::Value<&S::pulseWidth, &CNpvKoB::m_pulseWidth>(152),
    NpvKoB::Value<&S::sampleWidth, &CNpvKoB::m_sampleWidth>(155),
    NpvKoB::Value<&S::pulsePeriod, &CNpvKoB::m_pulsePeriod>(156),
    NpvKoB::Value<&S::quietTime, &CNpvKoB::m_quietTime>(139),
    NpvKoB::Value<&S::sensIndex, &CNpvKoB::m_sensIndex>(321),
    NpvKoB::Value<&S::e2On, &CNpvKoB::m_e2On>(521),
    NpvKoB::Value<&S::e2Scan, &CNpvKoB::m_e2Scan>(538),
    NpvKoB::Value<&S::levelE, &CNpvKoB::m_e2>(522, 1),
    NpvKoB::Value<&S::sens2Index, &CNpvKoB::m_sens2Index>(510),
});

using SwvKoB = Bind<S, CSwvKoB>;
// Timing is given by the frequency, so there are no rows for pulse width, sample width or period.
// The technique still belongs to kPulseGrids, so the stored widths and period are put on their
// grid although this dialog does not show them.
constexpr auto kSwvKoB = std::to_array({
    SwvKoB::Value<&S::initE, &CSwvKoB::m_initE>(134),
    SwvKoB::Value<&S::finalE, &CSwvKoB::m_finalE>(135),
    SwvKoB::Value<&S::incrE, &CSwvKoB::m_incrE>(153),
    SwvKoB::Value<&S::amplitude, &CSwvKoB::m_amplitude>(154),
    SwvKoB::Value<&S::frequency, &CSwvKoB::m_frequency>(157),
    SwvKoB::Value<&S::quietTime, &CSwvKoB::m_quietTime>(139),
    SwvKoB::Value<&S::sensIndex, &CSwvKoB::m_sensIndex>(321),
    SwvKoB::Value<&S::e2On, &CSwvKoB::m_e2On>(521),
    SwvKoB::Value<&S::e2Scan, &CSwvKoB::m_e2Scan>(538),
    SwvKoB::Value<&S::levelE, &CSwvKoB::m_e2>(522, 1),
    SwvKoB::Value<&S::sens2Index, &CSwvKoB::m_sens2Index>(510),
});

// The i-t curve: both intervals take the returned one; the converter needs 2 ms per point, and
// 3.125 ms while the dialog returned the second current on (it comes back after the rule).
constexpr auto IntervalUsedFollows = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;
// The limit lies just under 2 ms so that 0.002 s keeps the flag. The rule tests
// sampleIntervalUsed, so IntervalUsedFollows must run first; otherwise it would judge the interval
// held before the dialog.
constexpr auto ConverterFromTwoMilliseconds = &ClearWhenBelow<&S::highResADC, &S::sampleIntervalUsed, 0.001999>;

using ItKoB = Bind<S, CItKoB>;
// Control numbers belong to one dialog: 523 is the second current here but automatic sensitivity
// in the sweeps. As an example, a returned interval of 0.0025 s clears the auxiliary flag, being
// under 5 ms, and passes the 2 ms converter rule, but loses the converter flag if the dialog
// returned the second current on, being under 3.125 ms. That last rule must read m_i2On, because
// S::i2On still holds the old value at that point.
constexpr auto kItKoB = std::to_array({
    ItKoB::Value<&S::initE, &CItKoB::m_initE>(134),
    ItKoB::Value<&S::runTime, &CItKoB::m_runTime>(158),
    ItKoB::Value<&S::sampleInterval, &CItKoB::m_sampleInterval>(138),
    ItKoB::Value<&S::quietTime, &CItKoB::m_quietTime>(139),
    ItKoB::Value<&S::sensIndex, &CItKoB::m_sensIndex>(321),
    ItKoB::ScalesDuringRun<&S::scalesDuringRun, &CItKoB::m_scalesIndex>(377),
    ItKoB::HookIn<AuxFromFiveMilliseconds>(),
    ItKoB::Value<&S::auxInputOn, &CItKoB::m_auxRecording>(1062),
    ItKoB::HookOut<IntervalUsedFollows>(),
    ItKoB::HookOut<AuxFromFiveMilliseconds>(),
    ItKoB::Value<&S::highResADC, &CItKoB::m_highResAdc>(1111),
    ItKoB::HookOut<ConverterFromTwoMilliseconds>(),
    ClearWhenReturnedOn<CItKoB, &S::highResADC, &S::sampleIntervalUsed, Beyond::Below, 0.003125, &CItKoB::m_i2On>(),
    ItKoB::Value<&S::e2On, &CItKoB::m_e2On>(521),
    ItKoB::Value<&S::i2On, &CItKoB::m_i2On>(523),
    ItKoB::Value<&S::levelE, &CItKoB::m_e2>(522, 1),
    ItKoB::Value<&S::sens2Index, &CItKoB::m_sens2Index>(510),
});

// ---- Impedance: the manual sensitivity words travel without a control of their own, highest
// band first; [0] is also the sensitivity position of impedance - time and - potential.

using ImpKiB = Bind<S, CImpKiB>;
// The arrays are not aligned: m_cycles0p1 goes to cycleCounts[1], while m_points0p1 goes to
// impPointsIndex[0]. cycleCounts[0] is left out because the impedance-time and impedance-potential
// tables use it for their own count. The rows reach elements 5, 4 and 9, so cycleCounts,
// impPointsIndex and impManualSens need at least six, five and ten elements.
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
    ImpKiB::Value<&S::impPointsIndex, &CImpKiB::m_points0p1>(1068, 0),
    ImpKiB::Value<&S::impPointsIndex, &CImpKiB::m_points0p01>(1071, 1),
    ImpKiB::Value<&S::impPointsIndex, &CImpKiB::m_points0p001>(1072, 2),
    ImpKiB::Value<&S::impPointsIndex, &CImpKiB::m_points0p0001>(1073, 3),
    ImpKiB::Value<&S::impPointsIndex, &CImpKiB::m_points0p00001>(1074, 4),
    ImpKiB::Value<&S::impMeasureMode, &CImpKiB::m_ftMode>(0),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens10k>(0, 0),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens1k>(0, 1),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens100>(0, 2),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens10>(0, 3),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens1>(0, 4),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens0p1>(0, 5),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens0p01>(0, 6),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens0p001>(0, 7),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens0p0001>(0, 8),
    ImpKiB::Value<&S::impManualSens, &CImpKiB::m_sens0p00001>(0, 9),
    ImpKiB::Value<&S::impBias, &CImpKiB::m_biasIndex>(1338),
});

using ImptKib = Bind<S, CImptKib>;
// Cycles, frequency and interval depend on each other: 10 cycles at 0.5 Hz last 20 s, so the
// normaliser raises a shorter interval to fit them. The sensitivity is the same element that
// kImpKiB uses for m_sens10k, so a choice made here also changes that dialog's setting. Number 156
// is the sample interval here, though the pulse tables use it for the period.
constexpr auto kImptKib = std::to_array({
    ImptKib::Value<&S::initE, &CImptKib::m_initE>(134),
    ImptKib::Value<&S::amplitude, &CImptKib::m_amplitude>(154),
    ImptKib::Value<&S::frequency, &CImptKib::m_frequency>(157),
    ImptKib::Count<&S::cycleCounts, &CImptKib::m_cycles>(465, 0),
    ImptKib::Value<&S::sampleInterval, &CImptKib::m_sampleInterval>(156),
    ImptKib::Value<&S::runTime, &CImptKib::m_runTime>(158),
    ImptKib::Value<&S::quietTime, &CImptKib::m_quietTime>(139),
    ImptKib::Value<&S::impManualSens, &CImptKib::m_sensIndex>(321, 0),
    ImptKib::Value<&S::impBias, &CImptKib::m_biasIndex>(1338),
});

using ImpeKiB = Bind<S, CImpeKiB>;
// The potential is stepped, so finalE and incrE stand where the impedance-time table has its
// interval and run time. Cycle count and sensitivity use the same elements [0] as that table, so
// values carry over when the user changes between the two techniques.
constexpr auto kImpeKiB = std::to_array({
    ImpeKiB::Value<&S::initE, &CImpeKiB::m_initE>(134),
    ImpeKiB::Value<&S::finalE, &CImpeKiB::m_finalE>(135),
    ImpeKiB::Value<&S::incrE, &CImpeKiB::m_incrE>(153),
    ImpeKiB::Value<&S::amplitude, &CImpeKiB::m_amplitude>(154),
    ImpeKiB::Value<&S::frequency, &CImpeKiB::m_frequency>(157),
    ImpeKiB::Count<&S::cycleCounts, &CImpeKiB::m_cycles>(465, 0),
    ImpeKiB::Value<&S::quietTime, &CImpeKiB::m_quietTime>(139),
    ImpeKiB::Value<&S::impManualSens, &CImpeKiB::m_sensIndex>(321, 0),
    ImpeKiB::Value<&S::impBias, &CImpeKiB::m_biasIndex>(1338),
});

// ---- Differential normal pulse and the pulsed amperometric detection (whose own scale count
// is neither filled nor read).

using DnpvKi = Bind<S, CDnpvKi>;
// Two pulse widths are bound, which is why this technique has DoublePulseTiming in the normaliser
// instead of PulseTiming. Only element 0 of cleanOpenCircuit takes part. With no electrode-2 rows,
// the stored electrode-2 settings pass through this dialog untouched.
constexpr auto kDnpvKi = std::to_array({
    DnpvKi::Value<&S::initE, &CDnpvKi::m_initE>(134),
    DnpvKi::Value<&S::finalE, &CDnpvKi::m_finalE>(135),
    DnpvKi::Value<&S::incrE, &CDnpvKi::m_incrE>(153),
    DnpvKi::Value<&S::amplitude, &CDnpvKi::m_amplitude>(154),
    DnpvKi::Value<&S::pulseWidth, &CDnpvKi::m_pulseWidth>(157),
    DnpvKi::Value<&S::pulseWidth2, &CDnpvKi::m_pulseWidth2>(540),
    DnpvKi::Value<&S::sampleWidth, &CDnpvKi::m_sampleWidth>(155),
    DnpvKi::Value<&S::pulsePeriod, &CDnpvKi::m_pulsePeriod>(156),
    DnpvKi::Value<&S::quietTime, &CDnpvKi::m_quietTime>(139),
    DnpvKi::Value<&S::sensIndex, &CDnpvKi::m_sensIndex>(321),
    DnpvKi::Value<&S::cleanOpenCircuit, &CDnpvKi::m_openCircuitInitE>(450, 0),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKoB, kCvKoB>},
    {TechId::LSV, &kCase<S, CLsvKoB, kLsvKoB>},
    {TechId::SCV, &kCase<S, CScvKoB, kScvKoB>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, shared::kTafelKiARows<S>>},
    {TechId::CA, &kCase<S, CCaKoB, kCaKoB>},
    {TechId::CC, &kCase<S, CCcKiB, shared::kCcKiBRows<S>>},
    {TechId::DPV, &kCase<S, CDpvKoB, kDpvKoB>},
    {TechId::NPV, &kCase<S, CNpvKoB, kNpvKoB>},
    {TechId::SWV, &kCase<S, CSwvKoB, kSwvKoB>},
    {TechId::ACV, &kCase<S, CAcvKiB, shared::kAcvKiBRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKiB, shared::kShacvKiBRows<S>>},
    {TechId::IT, &kCase<S, CItKoB, kItKoB>},
    {TechId::BE, &kCase<S, CBeKi, shared::kBeKiRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKi, shared::kHmvKiRows<S>>},
    {TechId::IMP, &kCase<S, CImpKiB, kImpKiB>},
    {TechId::CP, &kCase<S, CCpKiB, series::ku::kCpKiB<S>>},
    {TechId::PSA, &kCase<S, CPsaKiB, shared::kPsaKiBMagnitudeRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKib, kImptKib>},
    {TechId::DPA, &kCase<S, CDpaKi, shared::kDpaKiCountedScalesRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKi, shared::kTpaKiCountedScalesRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKi, shared::kDdpaKiCountedScalesRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKi, kDnpvKi>},
    {TechId::OCPT, &kCase<S, COcptKia, shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, shared::kSsfRows<S>>},
    {TechId::IMPE, &kCase<S, CImpeKiB, kImpeKiB>},
    {TechId::STEP, &kCase<S, CStepKiB, shared::kStepKiBRows<S>>},
    {TechId::SSTEP, &kCase<S, CSstep, shared::kSstepRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, shared::kCpcsTwelveStepRows<S>>},
    {TechId::IPAD, &kCase<S, CIpad, shared::kIpadRows<S>>},
    {TechId::SWG, &kCase<S, CSwg, shared::kSwgRows<S>>},
};

// ---- Sensitivity: channel 1 on the 34 steps 0.1 .. 1e-12 A/V and the ten charge ranges of
// chronocoulometry (1e-6 .. 1e-9 C/V), channel 2 on the 34 steps.

constexpr series::SensitivityChannel<S> kChannels[] = {
    series::second::Channel<&S::sensIndex, &S::sensitivity>(series::second::kKoBScale1),
    series::second::Channel<&S::sens2Index, &S::sensitivity2>(series::second::kKoBScale2),
};

// Joins the routes and the sensitivity channels for EditParameters; the normaliser steps are kept
// apart from it. The step counts can be checked by hand: 0.1 to 1e-12 A/V is eleven decades of
// three steps plus the last one, 34, and 1e-6 to 1e-9 C/V is three decades plus one, ten.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

// Impedance - time: at least 5 s above 10.01 Hz, else the time of the cycles below 10 Hz, then
// whole seconds. A frequency of 0 or less (the dialog returns none) raises nothing, so the
// interval is only put on whole seconds.
constexpr ImpedanceTimeForm kImpedanceTime{
    .singlePrecision = false, .runTimeFloor = false, .cyclesNeedPositiveFrequency = true};

// Applies to DPV and NPV. ShortPeriod::HalveWidth makes the pulse width, not the period, give way
// when the period is too short for the pulse.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// The dialogs of these two techniques return highE and lowE along with initE, so ScanWindow has
// limits to work with and need not build them from two end points.
constexpr Techniques kStepWindows = Techniques::Of({TechId::CV, TechId::CA});
// High and low limits are only put in order for these. Deriving them from initE and finalE would
// replace the limits with values that do not belong to the technique.
constexpr Techniques kOrderedLimits = Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP});
// The exact complement of the two sets above, so each technique gets one window rule. Moving a
// technique means editing two lists: named in neither place it would get this rule, and named only
// in one of the sets above it would get two rules in turn. Techniques such as i-t, whose dialog
// has no final potential, also fall here, so their window depends on the stored finalE.
constexpr Techniques kInitToFinal =
    Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP});
// Shared by the four grid steps for increment, both pulse widths and period. The steps apply to
// the whole set, so pulseWidth2 is put on the grid even for techniques whose dialog has only one
// width.
constexpr Techniques kPulseGrids = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});

constexpr series::NormaliserStep<S> kNormaliser[] = {
    series::second::kRoundPotentials<S>,
    series::second::kQuietTimeGrid<S>,
    // Potential windows.
    {kStepWindows, &ScanWindow<S>},
    {kOrderedLimits, &OrderLimits<S>},
    {kInitToFinal, &WindowFromInitAndFinal<S>},
    // The auxiliary channel takes the place of electrode 2 and of the second current; floors.
    {Techniques::Of({TechId::CV, TechId::LSV, TechId::CA}),
     &ClearWhileOn<&S::auxInputOn, &S::e2On, &S::e2Scan, &S::e2OffsetScan>},
    {Techniques::Of({TechId::IT}), &ClearWhileOn<&S::auxInputOn, &S::i2On>},
    {Techniques::Of({TechId::SSF}), &SweepStepElectrode2Limits<S>},
    {Techniques::Of({TechId::STEP}), &RaiseBelow<&S::sampleInterval, 0.0002, 0.0002f>},
    // Grids.
    {Techniques::Of({TechId::CV, TechId::LSV}), &SweepInterval<S>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseGrids, &Tolerance<&S::incrE, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV, TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kDecadesTo100kHz>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Timing relations.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
};

}  // namespace

// The technique selects an entry of kRoutes, and the same rows that fill its dialog bring the
// values back after OK. Input hooks correct the set itself and not a copy, so their changes remain
// after a Cancel.
int CParamKoB::EditParameters()
{
    // GoOn lets a technique without an entry in kRoutes proceed instead of being treated like a
    // cancelled dialog.
    return series::second::EditParameters(*this, kEdit, series::second::UnknownTechnique::GoOn);
}

// Can be called without a dialog, for instance on a set filled by other means. The technique must
// be set first, since it selects the steps. Nothing is reported, so a caller who needs to know
// what changed has to compare with its own copy.
void CParamKoB::NormalizeParameters()
{
    // The steps work on the members in place, each one seeing what the steps before it left.
    series::Normalise<S>(*this, kNormaliser);
}

// Goes from a sensitivity value back to a list position, the reverse of the conversion after a
// dialog. It is needed when sensitivity was set directly, because the dialogs are filled from
// sensIndex and would otherwise open on the old position.
void CParamKoB::SensitivityToIndex1()
{
    // The technique matters because chronocoulometry counts positions on the charge ranges and not
    // on the A/V steps, so the same index stands for different values in the two lists. Set
    // technique before calling.
    series::second::SensitivityToIndex(series::second::kKoBScale1, technique, sensitivity, sensIndex);
}

// Works on the second channel's own pair of members and leaves sensIndex alone, so a caller that
// changes both sensitivities must call both methods.
void CParamKoB::SensitivityToIndex2()
{
    // Channel 2 has its own scale table, so a change to the steps of channel 1 does not reach it.
    series::second::SensitivityToIndex(series::second::kKoBScale2, technique, sensitivity2, sens2Index);
}
