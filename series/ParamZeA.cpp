/*
 * Ties the parameter set of an eight-electrode series to its technique dialogs and brings the
 * edited numbers into range. Compile-time rows pair members of the set with members of a dialog,
 * kRoutes selects the rows by technique, and kEdit hands them to the shared editing code with the
 * eight sensitivity channels. A second table, kNormaliser, pairs rules with the techniques they
 * apply to; its order matters, because later rules read what earlier ones changed. The methods at
 * the end pass the set and one of these constant tables to the series code, so the only changing
 * state is the set itself.
 */
#include "series/ParamZeA.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/ElectrodeExchange.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesMultiElectrode.h"
#include "series/SeriesRulesWindows.h"
#include "series/SeriesWarning.h"
#include "series/SharedExchangeRows.h"
#include "series/StepTableExchange.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/FourierAcDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepStepDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZeA;
using series::Bind;
using series::kCase;
using series::electrodes::ArrayBlock;
using series::electrodes::EightElectrodeMembers;
using series::electrodes::Join;
using series::electrodes::SensitivityOrder;
using series::step_tables::SixSweeps;
using series::step_tables::Steps;

// Copies sweepSegments into segments once a dialog has edited the former, so that the two counts
// agree. It belongs behind the row that brings sweepSegments back, since at an earlier place it
// would copy the old number. The FTACV and STEP rows edit segments directly and therefore leave it
// out.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;

// ---- Exchange rows: the electrode block (electrodes 2 to 8 as levelE[1] .. [7]), the
// measuring order and the independent cells, then the row's own members.

constexpr int kLevelsFromOne = 1;
// The first eight elements are taken by the cleaning or first pulse potential and by electrodes 2
// to 8, so the steps start behind them. Twelve steps fill levelE[8] to levelE[19], which is the
// last element; a thirteenth would need a longer array.
constexpr int kFirstStepLevel = 8;  // step k's potential is levelE[8 + k]
constexpr std::array<int, 7> kTriplePulseOnIds{521, 540, 541, 530, 527, 528, 542};

// The order and cell words of the dialogs that hold the block as one member per electrode.
template <class D>
constexpr auto OrderAndCellsOf()
{
    using B = Bind<S, D>;
    // std::to_array deduces one element type for the whole list, so Value, Count, Lookup, Tell and
    // the hooks must all yield the same row type. That is also what lets Join put lists of
    // different lengths behind one another.
    return std::to_array({
        B::template Value<&S::electrodeSequence, &D::m_electrodeSequence>(201),
        B::template Value<&S::individualCells, &D::m_individualCells>(1449),
    });
}

// The same words of the dialogs that hold the block as arrays.
template <class D>
constexpr auto ScanModeAndCellOf()
{
    using B = Bind<S, D>;
    // Only the dialog's member names differ from the list above: m_scanMode carries
    // electrodeSequence, thus 0 for simultaneous and 1 for sequential, and m_independentCell
    // carries individualCells.
    return std::to_array({
        B::template Value<&S::electrodeSequence, &D::m_scanMode>(201),
        B::template Value<&S::individualCells, &D::m_independentCell>(1449),
    });
}

// Scan is the dialog's array of scan or step switches, or nullptr for a dialog that has none, as
// with i-t. Order says in which order the sensitivity rows of the block come, and OnIds replaces
// the ids of the electrode switches, which only the triple pulse dialog needs. OnIds is a
// reference parameter, so the array passed must have static storage, as the constants at namespace
// scope do.
template <class D, auto Scan, SensitivityOrder Order = SensitivityOrder::SevenBeforeSix,
          const std::array<int, 7>& OnIds = series::electrodes::kOnIds>
constexpr auto ArrayBlockOf()
{
    return Join(ArrayBlock<S, D, kLevelsFromOne, Scan, Order, OnIds>(), ScanModeAndCellOf<D>());
}

// For dialogs with one named member per electrode. Unlike ArrayBlockOf it takes no choice of scan
// member, order or ids, so a dialog that differs in one of these needs the array form or rows of
// its own.
template <class D>
constexpr auto MemberBlockOf()
{
    return Join(EightElectrodeMembers<S, D, kLevelsFromOne>(), OrderAndCellsOf<D>());
}

using CvZeA = Bind<S, CCvZeA>;
// initPolarity and sweepSegments are floats in the set and pass through Count, while the other
// numbers pass through Value. finalEOn goes with finalE; the rule CyclicWindowWithFinalPotential
// later works out the window for this technique. The hook stands last so that it sees the new
// segment count.
constexpr auto kCvZeA =
    Join(MemberBlockOf<CCvZeA>(), std::to_array({
                                      CvZeA::Value<&S::initE, &CCvZeA::m_initE>(134),
                                      CvZeA::Value<&S::highE, &CCvZeA::m_highE>(149),
                                      CvZeA::Value<&S::lowE, &CCvZeA::m_lowE>(150),
                                      CvZeA::Value<&S::finalE, &CCvZeA::m_finalE>(135),
                                      CvZeA::Value<&S::finalEOn, &CCvZeA::m_finalEOn>(1461),
                                      CvZeA::Count<&S::initPolarity, &CCvZeA::m_initPolarity>(436),
                                      CvZeA::Value<&S::scanRate, &CCvZeA::m_scanRate>(137),
                                      CvZeA::Count<&S::sweepSegments, &CCvZeA::m_sweepSegments>(128),
                                      CvZeA::Value<&S::sampleInterval, &CCvZeA::m_sampleInterval>(138),
                                      CvZeA::Value<&S::quietTime, &CCvZeA::m_quietTime>(139),
                                      CvZeA::HookOut<SegmentsFollowSweepSegments>(),
                                  }));

using LsvZeA = Bind<S, CLsvZeA>;
// A single sweep has no segment row and hence no hook: segments and sweepSegments keep what the
// caller put there. highE and lowE have no row either, as the normaliser derives them from initE
// and finalE.
constexpr auto kLsvZeA =
    Join(MemberBlockOf<CLsvZeA>(), std::to_array({
                                       LsvZeA::Value<&S::initE, &CLsvZeA::m_initE>(134),
                                       LsvZeA::Value<&S::finalE, &CLsvZeA::m_finalE>(135),
                                       LsvZeA::Value<&S::scanRate, &CLsvZeA::m_scanRate>(137),
                                       LsvZeA::Value<&S::sampleInterval, &CLsvZeA::m_sampleInterval>(138),
                                       LsvZeA::Value<&S::quietTime, &CLsvZeA::m_quietTime>(139),
                                   }));

using CaZeA = Bind<S, CCaZeA>;
// Here sweepSegments counts potential steps, not sweeps, and the hook carries that number over to
// segments. The user enters highE and lowE directly, which is why this technique has a window rule
// of its own, StepWindowKeepingLimits, and is left out of the one that starts from initE and
// finalE.
constexpr auto kCaZeA = Join(ArrayBlockOf<CCaZeA, &CCaZeA::m_electrodeStep>(),
                             std::to_array({
                                 CaZeA::Value<&S::initE, &CCaZeA::m_initE>(134),
                                 CaZeA::Value<&S::highE, &CCaZeA::m_highE>(149),
                                 CaZeA::Value<&S::lowE, &CCaZeA::m_lowE>(150),
                                 CaZeA::Count<&S::initPolarity, &CCaZeA::m_polarityIndex>(436),
                                 CaZeA::Count<&S::sweepSegments, &CCaZeA::m_steps>(128),
                                 CaZeA::Value<&S::pulseWidth, &CCaZeA::m_pulseWidth>(152),
                                 CaZeA::Value<&S::sampleInterval, &CCaZeA::m_sampleInterval>(138),
                                 CaZeA::Value<&S::quietTime, &CCaZeA::m_quietTime>(139),
                                 CaZeA::HookOut<SegmentsFollowSweepSegments>(),
                             }));

using CcZeA = Bind<S, CCcZeA>;
// The step runs between initE and finalE, and highE and lowE follow from these two in the
// normaliser. The pulse width may come back longer than entered: simultaneous measurement asks for
// 100 sample intervals here against 10 in CA.
constexpr auto kCcZeA = Join(ArrayBlockOf<CCcZeA, &CCcZeA::m_electrodeStep>(),
                             std::to_array({
                                 CcZeA::Value<&S::initE, &CCcZeA::m_initE>(134),
                                 CcZeA::Value<&S::finalE, &CCcZeA::m_finalE>(135),
                                 CcZeA::Count<&S::sweepSegments, &CCcZeA::m_steps>(128),
                                 CcZeA::Value<&S::pulseWidth, &CCcZeA::m_pulseWidth>(152),
                                 CcZeA::Value<&S::sampleInterval, &CCcZeA::m_sampleInterval>(138),
                                 CcZeA::Value<&S::quietTime, &CCcZeA::m_quietTime>(139),
                                 CcZeA::HookOut<SegmentsFollowSweepSegments>(),
                             }));

using DpvZeA = Bind<S, CDpvZeA>;
// Width, sampling width and period depend on one another. The rows bring them back as typed, and
// PulseTiming settles them afterwards, so a period that is too short for its pulse is not refused
// here.
constexpr auto kDpvZeA = Join(ArrayBlockOf<CDpvZeA, &CDpvZeA::m_electrodeScan>(),
                              std::to_array({
                                  DpvZeA::Value<&S::initE, &CDpvZeA::m_initE>(134),
                                  DpvZeA::Value<&S::finalE, &CDpvZeA::m_finalE>(135),
                                  DpvZeA::Value<&S::incrE, &CDpvZeA::m_incrE>(153),
                                  DpvZeA::Value<&S::amplitude, &CDpvZeA::m_amplitude>(154),
                                  DpvZeA::Value<&S::pulseWidth, &CDpvZeA::m_pulseWidth>(152),
                                  DpvZeA::Value<&S::sampleWidth, &CDpvZeA::m_sampleWidth>(155),
                                  DpvZeA::Value<&S::pulsePeriod, &CDpvZeA::m_pulsePeriod>(156),
                                  DpvZeA::Value<&S::quietTime, &CDpvZeA::m_quietTime>(139),
                              }));

using NpvZeA = Bind<S, CNpvZeA>;
// The rows of DPV without the amplitude. The set's amplitude stays as it was, so a value entered
// for another technique survives an edit of this one.
constexpr auto kNpvZeA = Join(ArrayBlockOf<CNpvZeA, &CNpvZeA::m_electrodeScan>(),
                              std::to_array({
                                  NpvZeA::Value<&S::initE, &CNpvZeA::m_initE>(134),
                                  NpvZeA::Value<&S::finalE, &CNpvZeA::m_finalE>(135),
                                  NpvZeA::Value<&S::incrE, &CNpvZeA::m_incrE>(153),
                                  NpvZeA::Value<&S::pulseWidth, &CNpvZeA::m_pulseWidth>(152),
                                  NpvZeA::Value<&S::sampleWidth, &CNpvZeA::m_sampleWidth>(155),
                                  NpvZeA::Value<&S::pulsePeriod, &CNpvZeA::m_pulsePeriod>(156),
                                  NpvZeA::Value<&S::quietTime, &CNpvZeA::m_quietTime>(139),
                              }));

using SwvZeA = Bind<S, CSwvZeA>;
// The frequency replaces the three timing rows of the other pulse techniques. pulseWidth and
// pulsePeriod are not shown, yet the normaliser still puts both on their 1 ms grid for this
// technique.
constexpr auto kSwvZeA = Join(ArrayBlockOf<CSwvZeA, &CSwvZeA::m_electrodeScan>(),
                              std::to_array({
                                  SwvZeA::Value<&S::initE, &CSwvZeA::m_initE>(134),
                                  SwvZeA::Value<&S::finalE, &CSwvZeA::m_finalE>(135),
                                  SwvZeA::Value<&S::incrE, &CSwvZeA::m_incrE>(153),
                                  SwvZeA::Value<&S::amplitude, &CSwvZeA::m_amplitude>(154),
                                  SwvZeA::Value<&S::frequency, &CSwvZeA::m_frequency>(157),
                                  SwvZeA::Value<&S::quietTime, &CSwvZeA::m_quietTime>(139),
                              }));

// One dialog for both A.C. forms; its second-harmonic word is told which one it edits.
template <std::int32_t SecondHarmonic>
constexpr auto AcvZeARow()
{
    using B = Bind<S, CAcvZeA>;
    // The Tell row has no member of the set behind it: it gives the dialog a constant, and nothing
    // is brought back. The frequency entered here can be lowered later, by the simultaneous limit
    // and by the cap of 5000 Hz.
    return Join(MemberBlockOf<CAcvZeA>(), std::to_array({
                                              B::Value<&S::initE, &CAcvZeA::m_initE>(134),
                                              B::Value<&S::finalE, &CAcvZeA::m_finalE>(135),
                                              B::Value<&S::incrE, &CAcvZeA::m_incrE>(153),
                                              B::Value<&S::amplitude, &CAcvZeA::m_amplitude>(154),
                                              B::Value<&S::frequency, &CAcvZeA::m_frequency>(157),
                                              B::Value<&S::pulsePeriod, &CAcvZeA::m_pulsePeriod>(156),
                                              B::Value<&S::quietTime, &CAcvZeA::m_quietTime>(139),
                                              B::Tell<&CAcvZeA::m_secondHarmonic, SecondHarmonic>(),
                                          }));
}
// The two tables differ in the Tell constant alone, 0 here and 1 for the second harmonic, so one
// dialog class serves two routes.
constexpr auto kAcvZeA = AcvZeARow<0>();
constexpr auto kShacvZeA = AcvZeARow<1>();

// The two combos of Fourier-transform A.C. voltammetry, by exact value.
constexpr std::array<float, 4> kTotalPoints = {8192.0f, 16384.0f, 32768.0f, 65536.0f};
// The combo's index is the position in the list: index 2 means 16 points per sine, and in the list
// above 32768 points in total. The entries are powers of two, which a float holds exactly, so
// finding the index by equality works. A new entry must stand at the same position as in the
// combo.
constexpr std::array<float, 7> kPointsPerSine = {4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 128.0f, 256.0f};

using FtacvZeB = Bind<S, CFtacvZeB>;
// Two members have a special use here: runTime holds the points per sine, not a time, and segments
// is edited directly although the dialog calls it m_sweepSegments. Code that reads runTime must
// therefore know the technique first.
constexpr auto kFtacvZeB =
    Join(MemberBlockOf<CFtacvZeB>(),
         std::to_array({
             FtacvZeB::Value<&S::initE, &CFtacvZeB::m_initE>(134),
             FtacvZeB::Value<&S::finalE, &CFtacvZeB::m_finalE>(135),
             FtacvZeB::Value<&S::frequency, &CFtacvZeB::m_frequency>(157),
             FtacvZeB::Value<&S::amplitude, &CFtacvZeB::m_amplitude>(154),
             FtacvZeB::Count<&S::segments, &CFtacvZeB::m_sweepSegments>(128),
             FtacvZeB::Value<&S::quietTime, &CFtacvZeB::m_quietTime>(139),
             FtacvZeB::Lookup<&S::totalPoints, &CFtacvZeB::m_totalPointsIndex, kTotalPoints>(1629),
             FtacvZeB::Lookup<&S::runTime, &CFtacvZeB::m_pointsPerSineIndex, kPointsPerSine>(1630),
         }));

using ItZeA = Bind<S, CItZeA>;
// This dialog has no scan or step switches, hence the nullptr, and its sensitivity rows come in
// plain electrode order. The sample interval is subject to the simultaneous floor of 10 us per
// electrode and, below edition B, to the floor of 2 us.
constexpr auto kItZeA = Join(ArrayBlockOf<CItZeA, nullptr, SensitivityOrder::ByElectrode>(),
                             std::to_array({
                                 ItZeA::Value<&S::initE, &CItZeA::m_initE>(134),
                                 ItZeA::Value<&S::sampleInterval, &CItZeA::m_sampleInterval>(138),
                                 ItZeA::Value<&S::runTime, &CItZeA::m_runTime>(158),
                                 ItZeA::Value<&S::quietTime, &CItZeA::m_quietTime>(139),
                                 ItZeA::Value<&S::scalesDuringRun, &CItZeA::m_scalesIndex>(377),
                             }));

using DpaZeA = Bind<S, CDpaZeA>;
// Elements 1 to 7 of levelE belong to electrodes 2 to 8, so only the cleaning potential can live
// there, in element 0, and the two pulse potentials use highE and lowE. For that reason the
// normaliser must not derive a window for DPA or TPA: it would overwrite the pulses with limits
// made from initE and finalE. levelT has no such conflict and holds the three times in elements 0
// to 2.
constexpr auto kDpaZeA = Join(ArrayBlockOf<CDpaZeA, &CDpaZeA::m_electrodeStep>(),
                              std::to_array({
                                  DpaZeA::Value<&S::initE, &CDpaZeA::m_initE>(134),
                                  DpaZeA::Value<&S::levelE, &CDpaZeA::m_cleaningE>(531, 0),
                                  DpaZeA::Value<&S::highE, &CDpaZeA::m_pulseE1>(537),
                                  DpaZeA::Value<&S::lowE, &CDpaZeA::m_pulseE2>(539),
                                  DpaZeA::Value<&S::levelT, &CDpaZeA::m_cleaningTime>(534, 0),
                                  DpaZeA::Value<&S::levelT, &CDpaZeA::m_pulseT1>(538, 1),
                                  DpaZeA::Value<&S::levelT, &CDpaZeA::m_pulseT2>(540, 2),
                                  DpaZeA::Value<&S::runTime, &CDpaZeA::m_runTime>(158),
                                  DpaZeA::Value<&S::quietTime, &CDpaZeA::m_quietTime>(139),
                                  DpaZeA::Value<&S::scalesDuringRun, &CDpaZeA::m_scalesIndex>(377),
                              }));

using TpaZeA = Bind<S, CTpaZeA>;
// As in DPA, potentials 2 and 3 sit in highE and lowE because levelE[1] onwards holds the
// electrodes. The switches of the electrodes have other ids in this dialog. The cycles are kept in
// sweepSegments and copied to segments by the closing hook.
constexpr auto kTpaZeA =
    Join(ArrayBlockOf<CTpaZeA, &CTpaZeA::m_electrodeStep, SensitivityOrder::SevenBeforeSix, kTriplePulseOnIds>(),
         std::to_array({
             TpaZeA::Value<&S::levelE, &CTpaZeA::m_potential1>(531, 0),
             TpaZeA::Value<&S::highE, &CTpaZeA::m_potential2>(537),
             TpaZeA::Value<&S::lowE, &CTpaZeA::m_potential3>(539),
             TpaZeA::Value<&S::levelT, &CTpaZeA::m_duration1>(524, 0),
             TpaZeA::Value<&S::levelT, &CTpaZeA::m_duration2>(525, 1),
             TpaZeA::Value<&S::levelT, &CTpaZeA::m_duration3>(526, 2),
             TpaZeA::Value<&S::incrE, &CTpaZeA::m_incrE>(153),
             TpaZeA::Value<&S::initE, &CTpaZeA::m_initE>(134),
             TpaZeA::Value<&S::finalE, &CTpaZeA::m_finalE>(135),
             TpaZeA::Count<&S::sweepSegments, &CTpaZeA::m_cycles>(128),
             TpaZeA::Value<&S::quietTime, &CTpaZeA::m_quietTime>(139),
             TpaZeA::Value<&S::scalesDuringRun, &CTpaZeA::m_scalesIndex>(377),
             TpaZeA::HookOut<SegmentsFollowSweepSegments>(),
         }));

using SsfZeA = Bind<S, CSsfZeA>;
// runTime carries the sample interval of the steps here, while sampleInterval serves the sweeps.
// The six steps take levelE[8] to levelE[13], the lower half of the range that STEP fills. Id 1095
// is bound to runTime in this table but to sampleInterval in the next one.
constexpr auto kSsfZeA = Join(MemberBlockOf<CSsfZeA>(),
                              std::to_array({
                                  SsfZeA::Value<&S::initE, &CSsfZeA::m_initE>(134),
                                  SsfZeA::Value<&S::sampleInterval, &CSsfZeA::m_sampleInterval>(1094),
                                  SsfZeA::Value<&S::runTime, &CSsfZeA::m_stepSampleInterval>(1095),
                                  SsfZeA::Value<&S::quietTime, &CSsfZeA::m_quietTime>(139),
                              }),
                              SixSweeps<S, CSsfZeA>(), Steps<S, CSsfZeA, 6, kFirstStepLevel>());

using StepZeA = Bind<S, CStepZeA>;
// The cycles go straight into segments, so no hook is needed. Step times 7 to 12 do not fit into
// the six elements of levelT and live in stepFinalE, so that array means something else here than
// in a sweep technique.
constexpr auto kStepZeA = Join(ArrayBlockOf<CStepZeA, &CStepZeA::m_electrodeStep>(),
                               std::to_array({
                                   StepZeA::Value<&S::initE, &CStepZeA::m_initE>(134),
                                   StepZeA::Count<&S::segments, &CStepZeA::m_cycles>(128),
                                   StepZeA::Value<&S::sampleInterval, &CStepZeA::m_sampleInterval>(1095),
                                   StepZeA::Value<&S::quietTime, &CStepZeA::m_quietTime>(139),
                               }),
                               Steps<S, CStepZeA, 12, kFirstStepLevel>());

// ACV and SHACV share a dialog class but not a table, and OCPT takes rows shared with other
// series. A technique that is missing here, such as SCV, opens no dialog but is still normalised,
// so rules for it in kNormaliser do take effect.
constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvZeA, kCvZeA>},        {TechId::LSV, &kCase<S, CLsvZeA, kLsvZeA>},
    {TechId::CA, &kCase<S, CCaZeA, kCaZeA>},        {TechId::CC, &kCase<S, CCcZeA, kCcZeA>},
    {TechId::DPV, &kCase<S, CDpvZeA, kDpvZeA>},     {TechId::NPV, &kCase<S, CNpvZeA, kNpvZeA>},
    {TechId::SWV, &kCase<S, CSwvZeA, kSwvZeA>},     {TechId::ACV, &kCase<S, CAcvZeA, kAcvZeA>},
    {TechId::SHACV, &kCase<S, CAcvZeA, kShacvZeA>}, {TechId::FTACV, &kCase<S, CFtacvZeB, kFtacvZeB>},
    {TechId::IT, &kCase<S, CItZeA, kItZeA>},        {TechId::DPA, &kCase<S, CDpaZeA, kDpaZeA>},
    {TechId::TPA, &kCase<S, CTpaZeA, kTpaZeA>},     {TechId::SSF, &kCase<S, CSsfZeA, kSsfZeA>},
    {TechId::STEP, &kCase<S, CStepZeA, kStepZeA>},  {TechId::OCPT, &kCase<S, COcptKia, series::shared::kOcptKiaRows<S>>},
};

// Index to value: index 0 is 1e-3 and index 3 is 1e-6, which agrees with the defaults of the set.
// The order must match the rungs of kLadder, or a value turned into an index and back would land
// on another decade.
constexpr std::array<float, 7> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

// Joins element K of the index array with element K of the value array; K counts from 0, so
// kChannel<0> is electrode 1. Both accessors must use the same K, or one electrode's index would
// set another one's sensitivity.
template <int K>
constexpr series::SensitivityChannel<S> kChannel{&series::Field<&S::channelSensIndex, K>,
                                                 &series::Field<&S::channelSensitivity, K>, kDecades};

// One entry for each of the eight electrodes, including those that are switched off, so their
// index and value stay in step too.
constexpr series::SensitivityChannel<S> kChannels[] = {kChannel<0>, kChannel<1>, kChannel<2>, kChannel<3>,
                                                       kChannel<4>, kChannel<5>, kChannel<6>, kChannel<7>};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Each rung pairs a decade with the bound a value must exceed to reach it. The bounds lie just
// above half the decade, so a value of exactly half falls to the rung below: 6e-6 exceeds 5.001e-6
// and gets index 2, while 5e-6 does not and gets index 3.
constexpr std::array<series::Rung, 7> kLadder{{
    {1e-3f, 5.001e-4},
    {1e-4f, 5.001e-5},
    {1e-5f, 5.001e-6},
    {1e-6f, 5.001e-7},
    {1e-7f, 5.001e-8},
    {1e-8f, 5.001e-9},
    {1e-9f, 5.001e-10},
}};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// The numbers tie these texts to the codes that the normaliser rules pass, some as template
// arguments and some in the function bodies. A changed number has to be changed on both sides,
// since a code without an entry shows an empty box.
constexpr series::WarningText kTexts[] = {
    {0, "Scan rate readjusted for multichannal measurements."},
    {1, "Sampling interval readjusted for multichannal measurements."},
    {2, "At least one channel needs to be selected."},
    {3, "Frequency readjusted for multichannal measurements."},
    {4, "CA pulse width readjusted for minimum 10 point."},
    {5, "CC pulse width readjusted for minimum 100 point."},
    {10, "Scan rate is adjusted to maximum 10000v/s."},
    {11, "Frequency is adjusted to maximum 5000Hz."},
    {12, "Sample interval is adjusted to 2e-6s."},
    {13, "Maximum freq = 276 / data set. Frequency is automatically adjusted."},
};

// The period rises to twice the pulse; the period leaves room for the sampling.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::RaisePeriod, 0.0, 0.0025f};

// ---- Simultaneous measurement (n > 1, simultaneous): the box comes before the change.

// At least 10 us per electrode and point.
void SimultaneousSampleInterval(S& set)
{
    // All active electrodes are sampled within one interval, so the time for a point is shared by
    // n. With n = 3 the floor is 30 us: an entered 20 us leaves about 6.7 us each and is raised to
    // 30 us.
    const double n = ElectrodeCount(set);
    const double least = F(1e-5f);
    if (Simultaneous(set) && F(set.sampleInterval) / n < least) {
        set.ShowMultichannelWarning(1);
        set.sampleInterval = static_cast<float>(n * least);
    }
}

// Above six electrodes at least 0.1 ms, without a box.
void ManyElectrodesSampleInterval(S& set)
{
    // Adds a fixed floor for seven or eight electrodes. With eight, the rule before it has
    // guaranteed only 80 us, so this one still has something to raise. It has to come before the
    // rules on the step width, which count in sample intervals.
    if (Simultaneous(set) && ActiveElectrodes(set) > 6 && F(set.sampleInterval) < 0.0001) {
        set.sampleInterval = 0.0001f;
    }
}

// The step lasts at least Points sample intervals.
template <double Points, int Code>
void SimultaneousStepPoints(S& set)
{
    // With a 1 ms interval and a 5 ms step there are 5 points; CA asks for 10, so the step becomes
    // 10 ms. The interval rules must have run before this one: they can lengthen the interval,
    // which lowers the number of points, and in the simultaneous case they leave an interval above
    // zero for the division.
    if (Simultaneous(set) && F(set.pulseWidth) / F(set.sampleInterval) < Points) {
        set.ShowMultichannelWarning(Code);
        set.pulseWidth = static_cast<float>(F(set.sampleInterval) * Points);
    }
}

// Drops the fraction, so a computed limit is rounded down and not past the limit: 2000 / 3 gives
// 666, not 667. Going through a saturating conversion matters because a plain cast of a float
// beyond the range of int is undefined in C++.
float TruncatedSingle(double value)
{
    return static_cast<float>(plat::SaturateToInt(F(static_cast<float>(value))));
}

// Edition A: at most 2000 / n Hz. Editions B and C: at least PointsPerPeriod points of each
// electrode in a period sampled at 1 MHz.
template <double PointsPerPeriod>
void SimultaneousAcFrequency(S& set)
{
    // Leaving early also keeps the divisions by n below for the case of two or more electrodes.
    if (!Simultaneous(set)) {
        return;
    }
    const double n = ElectrodeCount(set);
    // The product is the rate over all electrodes together. Three electrodes at 1000 Hz make 3000,
    // above 2000, so the frequency becomes 666 Hz; at 600 Hz the product is 1800 and nothing
    // happens.
    if (set.modelEdition == 1 && F(set.frequency) * n > 2000.0) {
        set.ShowMultichannelWarning(3);
        set.frequency = TruncatedSingle(2000.0 / n);
    }
    if (set.modelEdition == 2 || set.modelEdition == 3) {
        // The period in microseconds, which is also the number of samples at 1 MHz. A frequency of
        // zero gives an infinite period under IEEE arithmetic, which passes the test below and
        // stays as it is.
        const float period = static_cast<float>(1e6 * (1.0 / F(set.frequency)));
        // Ten samples go into each point, and the electrodes take turns, hence n * 10. Three
        // electrodes at 1000 Hz get 1000 / 30, about 33 points per period.
        const float perElectrode = static_cast<float>(F(period) / (n * 10.0));
        if (F(perElectrode) < PointsPerPeriod) {
            set.ShowMultichannelWarning(3);
            // The same relation solved for the frequency. For ACV with 40 points and n = 3 this is
            // 1e6 / 1200, cut to 833 Hz; SHACV asks for 80 points and ends at 416 Hz. Rounding
            // down lengthens the period, so the result meets the demand.
            set.frequency = TruncatedSingle(1e6 / (n * 10.0 * PointsPerPeriod));
        }
    }
}

// ---- Caps: the member changes first, the box follows.

template <auto Member, double Above, float To, int Code>
void CapAbove(S& set)
{
    // Above lies a little over To, so the limit itself and tiny rounding differences raise no box.
    // With 5000.001 and 5000, a frequency of 5000 Hz stays silently and 6000 Hz becomes 5000 Hz
    // with a message.
    if (F(set.*Member) > Above) {
        set.*Member = To;
        set.ShowMultichannelWarning(Code);
    }
}

// Only editions below B.
template <void (*Cap)(S&)>
void BelowEditionB(S& set)
{
    // The edition defaults to 2, so these caps apply only after the holder has set a lower one.
    // Cap is a template argument, which gives the wrapped rule the same signature as a plain one
    // and lets it stand in the table.
    if (set.modelEdition < 2) {
        Cap(set);
    }
}

// Matters for measurements that are not simultaneous: with two or more simultaneous electrodes the
// earlier floor already gives at least 20 us. Zero and negative intervals are raised as well.
void SampleIntervalAtLeastTwoMicroseconds(S& set)
{
    if (F(set.sampleInterval) < 2e-6) {
        set.sampleInterval = 2e-6f;
        set.ShowMultichannelWarning(12);
    }
}

// Runs from top to bottom. The general potential and quiet-time steps and the electrode check come
// first, since the simultaneous limits depend on how many electrodes are on. Among those limits
// the sample interval precedes the step points. The grids follow, and the caps come at the end, so
// no later rule can lift a value above them. SHACV is capped at 5000 Hz in all editions, ACV only
// below edition B. A new technique with its own use of highE and lowE must be added to the AllBut
// list, or its values are replaced.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &MillivoltsOfFirst<&S::levelE, 6>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    {Techniques::Every(), &AtLeastOneElectrode<S, 2>},
    // Simultaneous limits.
    {Techniques::Of({TechId::CV}), &SimultaneousScanRateAtMost<S, 25.0001, 25.0f, 0>},
    {Techniques::Of({TechId::CA, TechId::CC, TechId::IT}), &SimultaneousSampleInterval},
    {Techniques::Of({TechId::CA, TechId::CC}), &ManyElectrodesSampleInterval},
    {Techniques::Of({TechId::CA}), &SimultaneousStepPoints<10.0, 4>},
    {Techniques::Of({TechId::CC}), &SimultaneousStepPoints<100.0, 5>},
    {Techniques::Of({TechId::SWV}), &SimultaneousSquareWave<S, 3>},
    {Techniques::Of({TechId::ACV}), &SimultaneousAcFrequency<40.0>},
    {Techniques::Of({TechId::SHACV}), &SimultaneousAcFrequency<80.0>},
    // Window and polarity.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
    {Techniques::Of({TechId::OCPT}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::DPA, TechId::TPA, TechId::OCPT}), &WindowFromInitAndFinal<S>},
    // Grids.
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::pulseWidth, 0.001f>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::TPA}), &SignedTolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::extraFloats, 3, 0.0099999>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::extraFloats, 4, 0.0099999>},
    // Pulse timing and frequency.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::SHACV}), &CapAbove<&S::frequency, 5000.001, 5000.0f, 11>},
    {Techniques::Of({TechId::FTACV}), &FourierFrequency<S, 13>},
    // Caps of the editions below B.
    {Techniques::Of({TechId::CV, TechId::LSV}), &BelowEditionB<&CapAbove<&S::scanRate, 10000.001, 10000.0f, 10>>},
    {Techniques::Of({TechId::CA, TechId::CC, TechId::IT}), &BelowEditionB<&SampleIntervalAtLeastTwoMicroseconds>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &BelowEditionB<&CapAbove<&S::frequency, 5000.001, 5000.0f, 11>>},
};

}  // namespace

// The route for the current technique decides which dialog opens. Its rows fill the dialog and
// bring the entries back, after which kChannels turns the chosen indices into sensitivities. On 0
// the caller should not take the set over.
int CParamZeA::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Changes the set in place and can open message boxes on the way, so it should run where a box may
// be shown. It can also be called for a set that did not come from a dialog.
void CParamZeA::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Public because the shared rules call it on the set with a code received as a template argument;
// the texts themselves differ from series to series and stay here.
void CParamZeA::ShowMultichannelWarning(int code)
{
    series::ShowWarning(code, kTexts);
}

// The number in the name counts from 1, the arrays from 0. A stored 1e-6 exceeds 5.001e-7 but not
// 5.001e-6, so the index becomes 3. Call it after setting a sensitivity as a number, because the
// dialogs work with the index.
void CParamZeA::SensitivityToIndex1()
{
    series::SnapToLadder({kLadder}, channelSensitivity[0], channelSensIndex[0]);
}

void CParamZeA::SensitivityToIndex2()
{
    series::SnapToLadder({kLadder}, channelSensitivity[1], channelSensIndex[1]);
}

void CParamZeA::SensitivityToIndex3()
{
    series::SnapToLadder({kLadder}, channelSensitivity[2], channelSensIndex[2]);
}

void CParamZeA::SensitivityToIndex4()
{
    series::SnapToLadder({kLadder}, channelSensitivity[3], channelSensIndex[3]);
}

void CParamZeA::SensitivityToIndex5()
{
    series::SnapToLadder({kLadder}, channelSensitivity[4], channelSensIndex[4]);
}

void CParamZeA::SensitivityToIndex6()
{
    series::SnapToLadder({kLadder}, channelSensitivity[5], channelSensIndex[5]);
}

void CParamZeA::SensitivityToIndex7()
{
    series::SnapToLadder({kLadder}, channelSensitivity[6], channelSensIndex[6]);
}

// The last electrode, element 7 of both arrays. There is no call for all channels at once, so a
// caller that has filled every sensitivity needs all eight of these methods.
void CParamZeA::SensitivityToIndex8()
{
    series::SnapToLadder({kLadder}, channelSensitivity[7], channelSensIndex[7]);
}
