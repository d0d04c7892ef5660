/*
 * Describes, for a set with up to eight electrodes, which dialog edits each technique and how the
 * numbers are corrected afterwards. Most dialog tables join a common electrode block to the
 * technique's own rows; EditParameters reaches them through kEdit. NormalizeParameters applies
 * kNormaliser in order to the same object, and several steps announce a change through
 * ShowMultichannelWarning, which finds the text in kTexts by code. Electrodes 1 to 4 have their
 * own sensitivity, kept as index and value, and the SensitivityToIndex methods lead from value to
 * index.
 */
#include "series/ParamZu.h"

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

using S = CParamZu;
using series::Bind;
using series::kCase;
using series::electrodes::ArrayBlock;
using series::electrodes::CouplingAndGainArrays;
using series::electrodes::FourChannelMembers;
using series::electrodes::Join;
using series::electrodes::SensitivityOrder;
using series::step_tables::SixSweeps;
using series::step_tables::Steps;

// Needed by CV, CA, CC and TPA, whose dialogs edit sweepSegments. The FTACV and STEP tables write
// segments directly and therefore carry no such hook.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;

// ---- Exchange rows: block B (electrodes 2 to 4 in full, the on checks of 5 to 8, their coupling
// and gain boxes, the independent cells and the measuring order), then the row's own members.

constexpr int kLevelsFromOne = 1;   // electrodes 2 to 4 as levelE[1] .. [3]
// Starting at 8 keeps the steps clear of levelE[1] to [3], which hold the potentials of electrodes
// 2 to 4. The STEP dialog exchanges both groups at once, so an overlap would let one overwrite the
// other.
constexpr int kFirstStepLevel = 8;  // step k's potential is levelE[8 + k]
// Seven numbers for the on checks of electrodes 2 to 8. The triple pulse table uses 524, 525 and
// 526 for its durations, and this list avoids them.
constexpr std::array<int, 7> kTriplePulseOnIds{521, 540, 541, 527, 528, 529, 530};

// Builds the part shared by the dialogs that keep their electrode fields in arrays. Scan is a
// pointer to the dialog's scan or step member, or nullptr where the technique has none. OnIds is a
// reference to a constexpr array at namespace scope, so a dialog with other numbers can pass its
// own list at compile time.
template <class D, auto Scan, const std::array<int, 7>& OnIds = series::electrodes::kOnIds>
constexpr auto ArrayBlockOf()
{
    using B = Bind<S, D>;
    // Join makes one array of the parts in the order given, which is also the exchange order. The
    // word template before Value is required because B depends on D.
    return Join(ArrayBlock<S, D, kLevelsFromOne, Scan, SensitivityOrder::ByElectrode, OnIds>(),
                CouplingAndGainArrays<S, D>(),
                std::to_array({
                    B::template Value<&S::individualCells, &D::m_independentCell>(1449),
                    B::template Value<&S::electrodeSequence, &D::m_scanMode>(201),
                }));
}

using CvZu = Bind<S, CCvZu>;
// This dialog has separate members for its electrodes, so it starts from FourChannelMembers
// instead of the array block. No sensitivity appears among its own rows, unlike in the one- and
// two-channel series. finalE counts only together with finalEOn, and the window step for CV takes
// the final potential into account.
constexpr auto kCvZu =
    Join(FourChannelMembers<S, CCvZu>(), std::to_array({
                                             CvZu::Value<&S::initE, &CCvZu::m_initE>(134),
                                             CvZu::Value<&S::highE, &CCvZu::m_highE>(149),
                                             CvZu::Value<&S::lowE, &CCvZu::m_lowE>(150),
                                             CvZu::Value<&S::finalE, &CCvZu::m_finalE>(135),
                                             CvZu::Value<&S::finalEOn, &CCvZu::m_finalEOn>(1461),
                                             CvZu::Count<&S::initPolarity, &CCvZu::m_initPolarity>(436),
                                             CvZu::Value<&S::scanRate, &CCvZu::m_scanRate>(137),
                                             CvZu::Count<&S::sweepSegments, &CCvZu::m_sweepSegments>(128),
                                             CvZu::Value<&S::sampleInterval, &CCvZu::m_sampleInterval>(138),
                                             CvZu::Value<&S::quietTime, &CCvZu::m_quietTime>(139),
                                             CvZu::HookOut<SegmentsFollowSweepSegments>(),
                                         }));

using LsvZu = Bind<S, CLsvZu>;
// Only initE and finalE are entered; highE and lowE come under WindowFromInitAndFinal, as for
// every technique that does not use these two members for something of its own.
constexpr auto kLsvZu =
    Join(FourChannelMembers<S, CLsvZu>(), std::to_array({
                                              LsvZu::Value<&S::initE, &CLsvZu::m_initE>(134),
                                              LsvZu::Value<&S::finalE, &CLsvZu::m_finalE>(135),
                                              LsvZu::Value<&S::scanRate, &CLsvZu::m_scanRate>(137),
                                              LsvZu::Value<&S::sampleInterval, &CLsvZu::m_sampleInterval>(138),
                                              LsvZu::Value<&S::quietTime, &CLsvZu::m_quietTime>(139),
                                          }));

using CaZu = Bind<S, CCaZu>;
// The second template argument names the field that lets an electrode take part in the steps.
// highE and lowE are typed by the user here, so CA has a window step of its own,
// StepWindowKeepingLimits.
constexpr auto kCaZu = Join(ArrayBlockOf<CCaZu, &CCaZu::m_electrodeStep>(),
                            std::to_array({
                                CaZu::Value<&S::initE, &CCaZu::m_initE>(134),
                                CaZu::Value<&S::highE, &CCaZu::m_highE>(149),
                                CaZu::Value<&S::lowE, &CCaZu::m_lowE>(150),
                                CaZu::Count<&S::initPolarity, &CCaZu::m_polarityIndex>(436),
                                CaZu::Count<&S::sweepSegments, &CCaZu::m_steps>(128),
                                CaZu::Value<&S::pulseWidth, &CCaZu::m_pulseWidth>(152),
                                CaZu::Value<&S::sampleInterval, &CCaZu::m_sampleInterval>(138),
                                CaZu::Value<&S::quietTime, &CCaZu::m_quietTime>(139),
                                CaZu::HookOut<SegmentsFollowSweepSegments>(),
                            }));

using CcZu = Bind<S, CCcZu>;
// sweepSegments holds the number of steps, and the hook after it carries the number on to
// segments. sampleInterval is subject to the simultaneous limit, as in CA and IT.
constexpr auto kCcZu = Join(ArrayBlockOf<CCcZu, &CCcZu::m_electrodeStep>(),
                            std::to_array({
                                CcZu::Value<&S::initE, &CCcZu::m_initE>(134),
                                CcZu::Value<&S::finalE, &CCcZu::m_finalE>(135),
                                CcZu::Count<&S::sweepSegments, &CCcZu::m_steps>(128),
                                CcZu::Value<&S::pulseWidth, &CCcZu::m_pulseWidth>(152),
                                CcZu::Value<&S::sampleInterval, &CCcZu::m_sampleInterval>(138),
                                CcZu::Value<&S::quietTime, &CCcZu::m_quietTime>(139),
                                CcZu::HookOut<SegmentsFollowSweepSegments>(),
                            }));

using DpvZu = Bind<S, CDpvZu>;
// The pulse timing is entered once for all electrodes. Width and period are put on 1 ms grids
// before PulseTiming relates them, so the rows can take the numbers as typed.
constexpr auto kDpvZu = Join(ArrayBlockOf<CDpvZu, &CDpvZu::m_electrodeScan>(),
                             std::to_array({
                                 DpvZu::Value<&S::initE, &CDpvZu::m_initE>(134),
                                 DpvZu::Value<&S::finalE, &CDpvZu::m_finalE>(135),
                                 DpvZu::Value<&S::incrE, &CDpvZu::m_incrE>(153),
                                 DpvZu::Value<&S::amplitude, &CDpvZu::m_amplitude>(154),
                                 DpvZu::Value<&S::pulseWidth, &CDpvZu::m_pulseWidth>(152),
                                 DpvZu::Value<&S::sampleWidth, &CDpvZu::m_sampleWidth>(155),
                                 DpvZu::Value<&S::pulsePeriod, &CDpvZu::m_pulsePeriod>(156),
                                 DpvZu::Value<&S::quietTime, &CDpvZu::m_quietTime>(139),
                             }));

using NpvZu = Bind<S, CNpvZu>;
// Has the rows of kDpvZu without amplitude, since in normal pulse voltammetry the height follows
// from incrE. Grids and PulseTiming are the same for both.
constexpr auto kNpvZu = Join(ArrayBlockOf<CNpvZu, &CNpvZu::m_electrodeScan>(),
                             std::to_array({
                                 NpvZu::Value<&S::initE, &CNpvZu::m_initE>(134),
                                 NpvZu::Value<&S::finalE, &CNpvZu::m_finalE>(135),
                                 NpvZu::Value<&S::incrE, &CNpvZu::m_incrE>(153),
                                 NpvZu::Value<&S::pulseWidth, &CNpvZu::m_pulseWidth>(152),
                                 NpvZu::Value<&S::sampleWidth, &CNpvZu::m_sampleWidth>(155),
                                 NpvZu::Value<&S::pulsePeriod, &CNpvZu::m_pulsePeriod>(156),
                                 NpvZu::Value<&S::quietTime, &CNpvZu::m_quietTime>(139),
                             }));

using SwvZu = Bind<S, CSwvZu>;
// Timing comes from frequency alone. With several electrodes measured simultaneously,
// SimultaneousSquareWave checks this technique and uses warning code 3.
constexpr auto kSwvZu =
    Join(ArrayBlockOf<CSwvZu, &CSwvZu::m_electrodeScan>(), std::to_array({
                                                               SwvZu::Value<&S::initE, &CSwvZu::m_initE>(134),
                                                               SwvZu::Value<&S::finalE, &CSwvZu::m_finalE>(135),
                                                               SwvZu::Value<&S::incrE, &CSwvZu::m_incrE>(153),
                                                               SwvZu::Value<&S::amplitude, &CSwvZu::m_amplitude>(154),
                                                               SwvZu::Value<&S::frequency, &CSwvZu::m_frequency>(157),
                                                               SwvZu::Value<&S::quietTime, &CSwvZu::m_quietTime>(139),
                                                           }));

// One dialog for both A.C. forms; its second-harmonic word is told which one it edits.
template <std::int32_t SecondHarmonic>
constexpr auto AcvZuRow()
{
    using B = Bind<S, CAcvZu>;
    // Tell has no counterpart in the parameter set: it gives the dialog a constant, so one dialog
    // class can serve both harmonics. The number is a template argument, so each form gets a table
    // of its own.
    return Join(FourChannelMembers<S, CAcvZu>(), std::to_array({
                                                     B::Value<&S::initE, &CAcvZu::m_initE>(134),
                                                     B::Value<&S::finalE, &CAcvZu::m_finalE>(135),
                                                     B::Value<&S::incrE, &CAcvZu::m_incrE>(153),
                                                     B::Value<&S::amplitude, &CAcvZu::m_amplitude>(154),
                                                     B::Value<&S::frequency, &CAcvZu::m_frequency>(157),
                                                     B::Value<&S::pulsePeriod, &CAcvZu::m_pulsePeriod>(156),
                                                     B::Value<&S::quietTime, &CAcvZu::m_quietTime>(139),
                                                     B::Tell<&CAcvZu::m_secondHarmonic, SecondHarmonic>(),
                                                 }));
}
// Fundamental form, with the dialog word at 0; the route of TechId::ACV uses it.
constexpr auto kAcvZu = AcvZuRow<0>();
// Second-harmonic form, with the word at 1. The set itself stores no such flag; TechId::SHACV
// tells the two apart.
constexpr auto kShacvZu = AcvZuRow<1>();

// The two combos of Fourier-transform A.C. voltammetry, by exact value.
constexpr std::array<float, 4> kTotalPoints = {8192.0f, 16384.0f, 32768.0f, 65536.0f};
// The combo position is the index in this list, so position 3 means 32 points. Powers of two are
// exact in float, which lets a comparison by exact value find them again.
constexpr std::array<float, 7> kPointsPerSine = {4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 128.0f, 256.0f};

using FtacvZu = Bind<S, CFtacvZu>;
// runTime does not hold a time here but the points per sine wave, so a set switched from IT or
// OCPT brings a number that need not be in the list. segments is edited directly, without
// sweepSegments and its hook.
constexpr auto kFtacvZu = Join(FourChannelMembers<S, CFtacvZu>(),
                               std::to_array({
                                   FtacvZu::Value<&S::initE, &CFtacvZu::m_initE>(134),
                                   FtacvZu::Value<&S::finalE, &CFtacvZu::m_finalE>(135),
                                   FtacvZu::Value<&S::frequency, &CFtacvZu::m_frequency>(157),
                                   FtacvZu::Value<&S::amplitude, &CFtacvZu::m_amplitude>(154),
                                   FtacvZu::Count<&S::segments, &CFtacvZu::m_sweepSegments>(128),
                                   FtacvZu::Value<&S::quietTime, &CFtacvZu::m_quietTime>(139),
                                   FtacvZu::Lookup<&S::totalPoints, &CFtacvZu::m_totalPointsIndex, kTotalPoints>(1629),
                                   FtacvZu::Lookup<&S::runTime, &CFtacvZu::m_pointsPerSineIndex, kPointsPerSine>(1630),
                               }));

using ItZu = Bind<S, CItZu>;
// nullptr stands for the missing scan field: at constant potential no electrode has a scan to
// join.
constexpr auto kItZu =
    Join(ArrayBlockOf<CItZu, nullptr>(), std::to_array({
                                             ItZu::Value<&S::initE, &CItZu::m_initE>(134),
                                             ItZu::Value<&S::sampleInterval, &CItZu::m_sampleInterval>(138),
                                             ItZu::Value<&S::runTime, &CItZu::m_runTime>(158),
                                             ItZu::Value<&S::quietTime, &CItZu::m_quietTime>(139),
                                             ItZu::Value<&S::scalesDuringRun, &CItZu::m_scalesIndex>(377),
                                         }));

using DpaZu = Bind<S, CDpaZu>;
// The pulse potentials sit in highE and lowE, because levelE[1] to [3] already belong to
// electrodes 2 to 4; only the cleaning potential can use levelE[0]. This is why kNormaliser keeps
// DPA out of WindowFromInitAndFinal, which would otherwise put a window over the pulse potentials.
// The times have no such conflict and use levelT[0] to [2].
constexpr auto kDpaZu = Join(ArrayBlockOf<CDpaZu, &CDpaZu::m_electrodeStep>(),
                             std::to_array({
                                 DpaZu::Value<&S::initE, &CDpaZu::m_initE>(134),
                                 DpaZu::Value<&S::levelE, &CDpaZu::m_cleaningE>(531, 0),
                                 DpaZu::Value<&S::highE, &CDpaZu::m_pulseE1>(537),
                                 DpaZu::Value<&S::lowE, &CDpaZu::m_pulseE2>(539),
                                 DpaZu::Value<&S::levelT, &CDpaZu::m_cleaningTime>(534, 0),
                                 DpaZu::Value<&S::levelT, &CDpaZu::m_pulseT1>(538, 1),
                                 DpaZu::Value<&S::levelT, &CDpaZu::m_pulseT2>(540, 2),
                                 DpaZu::Value<&S::runTime, &CDpaZu::m_runTime>(158),
                                 DpaZu::Value<&S::quietTime, &CDpaZu::m_quietTime>(139),
                                 DpaZu::Value<&S::scalesDuringRun, &CDpaZu::m_scalesIndex>(377),
                             }));

using TpaZu = Bind<S, CTpaZu>;
// Potentials 2 and 3 lie in highE and lowE as in kDpaZu, with the same exception from the window
// step. The length of the run is given in cycles through sweepSegments, not by runTime, so this
// table needs the segments hook.
constexpr auto kTpaZu = Join(ArrayBlockOf<CTpaZu, &CTpaZu::m_electrodeStep, kTriplePulseOnIds>(),
                             std::to_array({
                                 TpaZu::Value<&S::levelE, &CTpaZu::m_potential1>(531, 0),
                                 TpaZu::Value<&S::highE, &CTpaZu::m_potential2>(537),
                                 TpaZu::Value<&S::lowE, &CTpaZu::m_potential3>(539),
                                 TpaZu::Value<&S::levelT, &CTpaZu::m_duration1>(524, 0),
                                 TpaZu::Value<&S::levelT, &CTpaZu::m_duration2>(525, 1),
                                 TpaZu::Value<&S::levelT, &CTpaZu::m_duration3>(526, 2),
                                 TpaZu::Value<&S::incrE, &CTpaZu::m_incrE>(153),
                                 TpaZu::Value<&S::initE, &CTpaZu::m_initE>(134),
                                 TpaZu::Value<&S::finalE, &CTpaZu::m_finalE>(135),
                                 TpaZu::Count<&S::sweepSegments, &CTpaZu::m_cycles>(128),
                                 TpaZu::Value<&S::quietTime, &CTpaZu::m_quietTime>(139),
                                 TpaZu::Value<&S::scalesDuringRun, &CTpaZu::m_scalesIndex>(377),
                                 TpaZu::HookOut<SegmentsFollowSweepSegments>(),
                             }));

using SsfZu = Bind<S, CSsfZu>;
// runTime carries the sample interval of the steps, while sampleInterval is the one tied to 1094.
// Six sweeps and six steps follow, the step potentials from kFirstStepLevel on.
constexpr auto kSsfZu = Join(FourChannelMembers<S, CSsfZu>(),
                             std::to_array({
                                 SsfZu::Value<&S::initE, &CSsfZu::m_initE>(134),
                                 SsfZu::Value<&S::sampleInterval, &CSsfZu::m_sampleInterval>(1094),
                                 SsfZu::Value<&S::runTime, &CSsfZu::m_stepSampleInterval>(1095),
                                 SsfZu::Value<&S::quietTime, &CSsfZu::m_quietTime>(139),
                             }),
                             SixSweeps<S, CSsfZu>(), Steps<S, CSsfZu, 6, kFirstStepLevel>());

using StepZu = Bind<S, CStepZu>;
// Here 1095 belongs to sampleInterval, whereas in kSsfZu it belongs to runTime. segments holds the
// number of cycles. The twelve steps use the same first level as the six of kSsfZu, so potentials
// entered in one dialog show up in the other.
constexpr auto kStepZu = Join(ArrayBlockOf<CStepZu, &CStepZu::m_electrodeStep>(),
                              std::to_array({
                                  StepZu::Value<&S::initE, &CStepZu::m_initE>(134),
                                  StepZu::Count<&S::segments, &CStepZu::m_cycles>(128),
                                  StepZu::Value<&S::sampleInterval, &CStepZu::m_sampleInterval>(1095),
                                  StepZu::Value<&S::quietTime, &CStepZu::m_quietTime>(139),
                              }),
                              Steps<S, CStepZu, 12, kFirstStepLevel>());

// Block A: electrode 1 and electrodes 5 to 8 with their coupling and gain boxes.
using OcptZu = Bind<S, COcptZu>;
// After the dialog number comes the index in the set, then the index in the dialog. For the on
// checks they differ: electrodeOn[4] to [7] go with m_electrodeOn[0] to [3], because the dialog
// array holds only electrodes 5 to 8. Coupling and gain use 0 to 3 on both sides, so acCoupling[0]
// is electrode 5.
constexpr auto kOcptZu = std::to_array({
    OcptZu::Value<&S::electrodeOn, &COcptZu::m_e1On>(1012, 0),
    OcptZu::Value<&S::electrodeOn, &COcptZu::m_electrodeOn>(526, 4, 0),
    OcptZu::Value<&S::electrodeOn, &COcptZu::m_electrodeOn>(527, 5, 1),
    OcptZu::Value<&S::electrodeOn, &COcptZu::m_electrodeOn>(528, 6, 2),
    OcptZu::Value<&S::electrodeOn, &COcptZu::m_electrodeOn>(530, 7, 3),
    OcptZu::Value<&S::acCoupling, &COcptZu::m_acCoupling>(1701, 0, 0),
    OcptZu::Value<&S::acCoupling, &COcptZu::m_acCoupling>(1702, 1, 1),
    OcptZu::Value<&S::acCoupling, &COcptZu::m_acCoupling>(1703, 2, 2),
    OcptZu::Value<&S::acCoupling, &COcptZu::m_acCoupling>(1704, 3, 3),
    OcptZu::Value<&S::electrodeGain, &COcptZu::m_gain10>(1697, 0, 0),
    OcptZu::Value<&S::electrodeGain, &COcptZu::m_gain10>(1698, 1, 1),
    OcptZu::Value<&S::electrodeGain, &COcptZu::m_gain10>(1699, 2, 2),
    OcptZu::Value<&S::electrodeGain, &COcptZu::m_gain10>(1700, 3, 3),
    OcptZu::Value<&S::runTime, &COcptZu::m_runTime>(158),
    OcptZu::Value<&S::sampleInterval, &COcptZu::m_sampleInterval>(138),
    OcptZu::Value<&S::highE, &COcptZu::m_highELimit>(149),
    OcptZu::Value<&S::lowE, &COcptZu::m_lowELimit>(150),
});

// ACV and SHACV open the same dialog class with different rows. No route names a second dialog,
// since the choice of electrodes is made inside the dialog.
constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvZu, kCvZu>},        {TechId::LSV, &kCase<S, CLsvZu, kLsvZu>},
    {TechId::CA, &kCase<S, CCaZu, kCaZu>},        {TechId::CC, &kCase<S, CCcZu, kCcZu>},
    {TechId::DPV, &kCase<S, CDpvZu, kDpvZu>},     {TechId::NPV, &kCase<S, CNpvZu, kNpvZu>},
    {TechId::SWV, &kCase<S, CSwvZu, kSwvZu>},     {TechId::ACV, &kCase<S, CAcvZu, kAcvZu>},
    {TechId::SHACV, &kCase<S, CAcvZu, kShacvZu>}, {TechId::FTACV, &kCase<S, CFtacvZu, kFtacvZu>},
    {TechId::IT, &kCase<S, CItZu, kItZu>},        {TechId::DPA, &kCase<S, CDpaZu, kDpaZu>},
    {TechId::TPA, &kCase<S, CTpaZu, kTpaZu>},     {TechId::SSF, &kCase<S, CSsfZu, kSsfZu>},
    {TechId::STEP, &kCase<S, CStepZu, kStepZu>},  {TechId::OCPT, &kCase<S, COcptZu, kOcptZu>},
};

// Index i stands for 1e-3 divided by 10 to the power i: 0 is 1e-3, 4 is 1e-7 and 6, the last, is
// 1e-9.
constexpr std::array<float, 7> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

// Pairs element K of the index array with element K of the value array, so the two arrays must be
// kept parallel.
template <int K>
constexpr series::SensitivityChannel<S> kChannel{&series::Field<&S::channelSensIndex, K>,
                                                 &series::Field<&S::channelSensitivity, K>, kDecades};

// Four entries, for electrodes 1 to 4. Electrodes 5 to 8 have gain boxes instead and take no part
// in this conversion.
constexpr series::SensitivityChannel<S> kChannels[] = {kChannel<0>, kChannel<1>, kChannel<2>, kChannel<3>};

// Routes and sensitivity channels only; no test for a two-channel variant is given, as the routes
// have none.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// The second number is the lower boundary of a decade, a little over half of it. 2e-7 lies between
// 5.001e-8 and 5.001e-7 and so belongs to 1e-7, index 4. The rungs must stay in the order of
// kDecades, or the index would stand for another value in the dialogs.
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

// The number in front is the code passed to ShowMultichannelWarning, not a position: the codes
// jump from 3 to 10. Steps of kNormaliser name them as literals or template arguments, so a code
// changed here must be changed there too.
constexpr series::WarningText kTexts[] = {
    {0, "Scan rate readjusted for multichannal measurements."},
    {1, "Sampling interval readjusted for multichannal measurements."},
    {2, "At least one channel needs to be selected."},
    {3, "Frequency readjusted for multichannal measurements."},
    {10, "Scan rate is adjusted to maximum 10000v/s."},
    {11, "Frequency is adjusted to maximum 5000Hz."},
    {12, "Sample interval is adjusted to 2e-6s."},
    {13, "Maximum freq = 276 / data set. Frequency is automatically adjusted."},
};

// The period rises to twice the pulse; the period leaves room for the sampling.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::RaisePeriod, 0.0, 0.0025f};

// ---- Simultaneous measurement (n > 1, simultaneous): the box comes before the change.

// At least 10 us per channel and point.
void SimultaneousSampleInterval(S& set)
{
    // The electrode count is taken as a double, so that the division below is not cut to whole
    // numbers.
    const double n = ElectrodeCount(set);
    // Simultaneous is tested first, so the division runs only when several electrodes are measured
    // together. With four electrodes, 2e-5 s leaves 5e-6 s for each, which is below the limit.
    if (Simultaneous(set) && F(set.sampleInterval) / n < 1e-5) {
        set.ShowMultichannelWarning(1);
        // The shortest interval grows with the count: four electrodes give 4e-5 s.
        set.sampleInterval = static_cast<float>(n * 1e-5);
    }
}

// At least K points of each channel in a period sampled at 1 MHz, with a tenth to spare.
template <double K>
void SimultaneousAcFrequency(S& set)
{
    // Measured one after the other, or with a single electrode, each channel has the whole period,
    // so the frequency is left alone.
    if (!Simultaneous(set)) {
        return;
    }
    const double n = ElectrodeCount(set);
    // The period in microseconds, which at 1 MHz is also the number of samples in it: 5000 Hz
    // gives 200.
    const float period = static_cast<float>((1.0 / F(set.frequency)) * 1e6);
    // Each channel gets its share of the samples, with a further factor of ten. For two
    // electrodes, 200 samples give 10.
    const float perChannel = static_cast<float>(F(period) / (10.0 * n));
    // Dividing by 1.1 keeps the spare tenth. In the example about 9.1 remains, fewer than the 20
    // asked for ACV, so the frequency must come down.
    if (F(perChannel) / 1.1 < K) {
        set.ShowMultichannelWarning(3);
        // The same condition solved for the frequency: two electrodes and K = 20 give 1e6 / 400 /
        // 1.1, about 2272.7 Hz. For SHACV, K = 40 halves that.
        const float lowered = static_cast<float>(1e6 / (10.0 * n * K) / 1.1);
        // Stored as a whole number of hertz, so the result is an integer even when the user typed
        // a fraction.
        set.frequency = static_cast<float>(plat::SaturateToInt(F(lowered)));
    }
}

// ---- After the grids: the member changes first, the box follows.

void SecondHarmonicAtMostFiveKilohertz(S& set)
{
    // The limit lies slightly above 5000, so a frequency of exactly 5000 passes without a box. It
    // matters when the channels are not measured simultaneously, because SimultaneousAcFrequency
    // already holds SHACV to about 1136 Hz for two electrodes and less for more.
    if (F(set.frequency) > 5000.001) {
        set.frequency = 5000.0f;
        set.ShowMultichannelWarning(11);
    }
}

// A count of -1 is odd.
constexpr CyclicWindowForm kCyclicWindow{.negative = NegativeCount::ByParity};

// The electrode check precedes the simultaneous limits, which depend on the number of electrodes.
// Those limits precede the grids, so sampleInterval is put on its grid only after any rise. DPA
// and TPA meet no window step, because highE and lowE hold their pulse potentials; every other
// technique meets exactly one. MillivoltsOfFirst covers levelE[0] to [5], which includes
// electrodes 2 to 4 but not the step potentials from index 8 on. PulseTiming follows the grids of
// width and period, so it compares the final numbers.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &MillivoltsOfFirst<&S::levelE, 6>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    {Techniques::Every(), &AtLeastOneElectrode<S, 2>},
    // Simultaneous limits.
    {Techniques::Of({TechId::CV}), &SimultaneousScanRateAtMost<S, 12.5001, 12.5f, 0>},
    {Techniques::Of({TechId::CA, TechId::CC, TechId::IT}), &SimultaneousSampleInterval},
    {Techniques::Of({TechId::SWV}), &SimultaneousSquareWave<S, 3>},
    {Techniques::Of({TechId::ACV}), &SimultaneousAcFrequency<20.0>},
    {Techniques::Of({TechId::SHACV}), &SimultaneousAcFrequency<40.0>},
    // Window and polarity.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S, kCyclicWindow>},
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
    {Techniques::Of({TechId::SHACV}), &SecondHarmonicAtMostFiveKilohertz},
    {Techniques::Of({TechId::FTACV}), &FourierFrequency<S, 13>},
};

}  // namespace

// Changes this object in place and returns the shared routine's result. technique picks the
// dialog, so it has to be set first.
int CParamZu::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// May open message boxes, since some steps warn when they change a number, so it is not suited to
// a silent conversion.
void CParamZu::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Called by the steps on the set they are correcting. A new warning needs an entry in kTexts and a
// code not yet used there.
void CParamZu::ShowMultichannelWarning(int code)
{
    series::ShowWarning(code, kTexts);
}

// Methods count electrodes from 1, the arrays from 0, so electrode 1 is element 0. The value stays
// the source: call this after setting channelSensitivity[0] directly, or the dialogs will start
// from the old index.
void CParamZu::SensitivityToIndex1()
{
    series::SnapToLadder({kLadder}, channelSensitivity[0], channelSensIndex[0]);
}

// Electrode 2, element 1 of both arrays; a value of 3e-6 belongs to 1e-6 and index 3.
void CParamZu::SensitivityToIndex2()
{
    series::SnapToLadder({kLadder}, channelSensitivity[1], channelSensIndex[1]);
}

// Electrode 3, element 2. Each of these methods handles one electrode, so a caller that fills all
// four values needs all four calls.
void CParamZu::SensitivityToIndex3()
{
    series::SnapToLadder({kLadder}, channelSensitivity[2], channelSensIndex[2]);
}

// Electrode 4, element 3, the last with a sensitivity in kChannels.
void CParamZu::SensitivityToIndex4()
{
    series::SnapToLadder({kLadder}, channelSensitivity[3], channelSensIndex[3]);
}
