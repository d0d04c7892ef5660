/*
 * Lets the user edit a run's settings for up to eight electrodes in a dialog chosen by technique,
 * and brings those settings onto the permitted grids and limits. EditParameters hands over kEdit,
 * whose routes pair each technique with a dialog class and a table of exchange rows; the rows tie
 * members to dialog controls, and their hooks correct values right after the dialog.
 * NormalizeParameters then applies the steps of kNormaliser to the same members, including the
 * stricter limits for electrodes measured simultaneously. The tables are constant, so the state
 * that changes is that of the CParamZe object. Each channel's sensitivity is held both as a value
 * and as an index, and the SensitivityToIndex methods bring the two into step.
 */
#include "series/ParamZe.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/ElectrodeExchange.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesMultiElectrode.h"
#include "series/SeriesWarning.h"
#include "series/SharedExchangeRows.h"
#include "series/StepTableExchange.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepStepDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZe;
using series::Bind;
using series::kCase;
using series::electrodes::ArrayBlock;
using series::electrodes::EightElectrodeMembers;
using series::electrodes::Join;
using series::electrodes::SensitivityOrder;
using series::step_tables::SixSweeps;
using series::step_tables::Steps;

// ---- Corrections right after the dialog: strict against the exact limits, the single-precision
// limit stored.

constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;

// Silent cap for the CV and LSV dialogs, applied before any normaliser step sees the rate. The
// tighter limit for simultaneous electrodes is a separate matter, handled with a message in
// SimultaneousScanRate.
void ScanRateAtMostTen(S& set)
{
    // A rate of exactly 10 passes unchanged, and so does a NaN, because the comparison is then
    // false.
    if (static_cast<double>(set.scanRate) > 10.0) {
        set.scanRate = 10.0f;
    }
}

// Raises one member to a lower limit without telling the user. Member and limit are template
// arguments, so each use is a distinct function whose address can stand in a HookOut row.
template <auto Member, double Least>
void AtLeast(S& set)
{
    // The comparison is made in double against the exact limit, while the float is what gets
    // stored. For 2e-5 the nearest float lies a hair under the limit, so a value already corrected
    // tests as too small again and simply receives the same float; repeating the hook does no
    // harm.
    if (static_cast<double>(set.*Member) < Least) {
        set.*Member = static_cast<float>(Least);
    }
}

// ---- Exchange rows: the electrode block first, then the row's own members.

constexpr int kLevelsFromOne = 1;    // electrodes 2 to 8 as levelE[1] .. [7]
// By the same counting as for kLevelsFromOne, electrodes 2 to 8 then start at levelE[7] instead of
// levelE[1]. A technique's dialog has to keep its own starting index, or the potentials would be
// exchanged with the wrong array elements.
constexpr int kLevelsFromSeven = 7;  // in the sweep-step and multi-potential step dialogs
// Control ids for electrodes 2 to 8, passed only by the TPA rows. They are not in numeric order,
// so sorting them would tie switches to the wrong electrodes. Id 540 is a pulse time in the DPA
// dialog, which shows that ids have meaning only within one dialog.
constexpr std::array<int, 7> kTriplePulseOnIds{521, 540, 541, 530, 527, 528, 542};

using CvZe = Bind<S, CCvZe>;
// The hooks stand after the value rows because they work on what the dialog has delivered: the cap
// needs the new scanRate, and segments is taken from the new sweepSegments. A hook placed ahead of
// its member's row could act on the old value.
constexpr auto kCvZe = Join(EightElectrodeMembers<S, CCvZe, kLevelsFromOne>(),
                            std::to_array({
                                CvZe::Value<&S::electrodeSequence, &CCvZe::m_electrodeSequence>(201),
                                CvZe::Value<&S::initE, &CCvZe::m_initE>(134),
                                CvZe::Value<&S::highE, &CCvZe::m_highE>(149),
                                CvZe::Value<&S::lowE, &CCvZe::m_lowE>(150),
                                CvZe::Count<&S::initPolarity, &CCvZe::m_initPolarity>(436),
                                CvZe::Value<&S::scanRate, &CCvZe::m_scanRate>(137),
                                CvZe::Count<&S::sweepSegments, &CCvZe::m_sweepSegments>(128),
                                CvZe::Value<&S::sampleInterval, &CCvZe::m_sampleInterval>(138),
                                CvZe::Value<&S::quietTime, &CCvZe::m_quietTime>(139),
                                CvZe::Value<&S::completeCycles, &CCvZe::m_completeCycles>(1069),
                                CvZe::HookOut<&ScanRateAtMostTen>(),
                                CvZe::HookOut<SegmentsFollowSweepSegments>(),
                            }));

using LsvZe = Bind<S, CLsvZe>;
// A single sweep is described by initE and finalE, with no highE, lowE or segment count in the
// dialog. This is why LSV falls under WindowFromInitAndFinal in the normaliser, while CV uses
// ScanWindow.
constexpr auto kLsvZe = Join(EightElectrodeMembers<S, CLsvZe, kLevelsFromOne>(),
                             std::to_array({
                                 LsvZe::Value<&S::electrodeSequence, &CLsvZe::m_electrodeSequence>(201),
                                 LsvZe::Value<&S::initE, &CLsvZe::m_initE>(134),
                                 LsvZe::Value<&S::finalE, &CLsvZe::m_finalE>(135),
                                 LsvZe::Value<&S::scanRate, &CLsvZe::m_scanRate>(137),
                                 LsvZe::Value<&S::sampleInterval, &CLsvZe::m_sampleInterval>(138),
                                 LsvZe::Value<&S::quietTime, &CLsvZe::m_quietTime>(139),
                                 LsvZe::HookOut<&ScanRateAtMostTen>(),
                             }));

using CaZe = Bind<S, CCaZe>;
constexpr auto kCaZe =
    Join(ArrayBlock<S, CCaZe, kLevelsFromOne, &CCaZe::m_electrodeStep, SensitivityOrder::SevenBeforeSix>(),
         std::to_array({
             CaZe::Value<&S::electrodeSequence, &CCaZe::m_scanMode>(201),
             CaZe::Value<&S::initE, &CCaZe::m_initE>(134),
             CaZe::Value<&S::highE, &CCaZe::m_highE>(149),
             CaZe::Value<&S::lowE, &CCaZe::m_lowE>(150),
             CaZe::Count<&S::initPolarity, &CCaZe::m_polarityIndex>(436),
             CaZe::Count<&S::sweepSegments, &CCaZe::m_steps>(128),
             CaZe::Value<&S::pulseWidth, &CCaZe::m_pulseWidth>(152),
             CaZe::Value<&S::sampleInterval, &CCaZe::m_sampleInterval>(138),
             CaZe::Value<&S::quietTime, &CCaZe::m_quietTime>(139),
             CaZe::HookOut<SegmentsFollowSweepSegments>(),
             CaZe::HookOut<&AtLeast<&S::sampleInterval, 2e-5>>(),
             CaZe::HookOut<&AtLeast<&S::pulseWidth, 0.0002>>(),
         }));

using CcZe = Bind<S, CCcZe>;
// Differs from the CA rows in its potentials, initE and finalE instead of a high and low limit
// with polarity, and in its least pulse width, 0.001 instead of 0.0002.
constexpr auto kCcZe =
    Join(ArrayBlock<S, CCcZe, kLevelsFromOne, &CCcZe::m_electrodeStep, SensitivityOrder::SevenBeforeSix>(),
         std::to_array({
             CcZe::Value<&S::electrodeSequence, &CCcZe::m_scanMode>(201),
             CcZe::Value<&S::initE, &CCcZe::m_initE>(134),
             CcZe::Value<&S::finalE, &CCcZe::m_finalE>(135),
             CcZe::Count<&S::sweepSegments, &CCcZe::m_steps>(128),
             CcZe::Value<&S::pulseWidth, &CCcZe::m_pulseWidth>(152),
             CcZe::Value<&S::sampleInterval, &CCcZe::m_sampleInterval>(138),
             CcZe::Value<&S::quietTime, &CCcZe::m_quietTime>(139),
             CcZe::HookOut<SegmentsFollowSweepSegments>(),
             CcZe::HookOut<&AtLeast<&S::sampleInterval, 2e-5>>(),
             CcZe::HookOut<&AtLeast<&S::pulseWidth, 0.001>>(),
         }));

using DpvZe = Bind<S, CDpvZe>;
// No hooks are attached: pulse width, period and increment leave the dialog as typed and are
// corrected only by the Tolerance and PulseTiming steps of the normaliser.
constexpr auto kDpvZe =
    Join(ArrayBlock<S, CDpvZe, kLevelsFromOne, &CDpvZe::m_electrodeScan, SensitivityOrder::SevenBeforeSix>(),
         std::to_array({
             DpvZe::Value<&S::initE, &CDpvZe::m_initE>(134),
             DpvZe::Value<&S::finalE, &CDpvZe::m_finalE>(135),
             DpvZe::Value<&S::incrE, &CDpvZe::m_incrE>(153),
             DpvZe::Value<&S::amplitude, &CDpvZe::m_amplitude>(154),
             DpvZe::Value<&S::pulseWidth, &CDpvZe::m_pulseWidth>(152),
             DpvZe::Value<&S::sampleWidth, &CDpvZe::m_sampleWidth>(155),
             DpvZe::Value<&S::pulsePeriod, &CDpvZe::m_pulsePeriod>(156),
             DpvZe::Value<&S::quietTime, &CDpvZe::m_quietTime>(139),
         }));

using NpvZe = Bind<S, CNpvZe>;
// As for DPV but without an amplitude row, so the amplitude in the record is not edited from this
// dialog.
constexpr auto kNpvZe =
    Join(ArrayBlock<S, CNpvZe, kLevelsFromOne, &CNpvZe::m_electrodeScan, SensitivityOrder::SevenBeforeSix>(),
         std::to_array({
             NpvZe::Value<&S::initE, &CNpvZe::m_initE>(134),
             NpvZe::Value<&S::finalE, &CNpvZe::m_finalE>(135),
             NpvZe::Value<&S::incrE, &CNpvZe::m_incrE>(153),
             NpvZe::Value<&S::pulseWidth, &CNpvZe::m_pulseWidth>(152),
             NpvZe::Value<&S::sampleWidth, &CNpvZe::m_sampleWidth>(155),
             NpvZe::Value<&S::pulsePeriod, &CNpvZe::m_pulsePeriod>(156),
             NpvZe::Value<&S::quietTime, &CNpvZe::m_quietTime>(139),
         }));

using SwvZe = Bind<S, CSwvZe>;
// Timing is given by frequency alone. The normaliser still rounds pulseWidth and pulsePeriod for
// SWV, although these rows do not offer them.
constexpr auto kSwvZe =
    Join(ArrayBlock<S, CSwvZe, kLevelsFromOne, &CSwvZe::m_electrodeScan, SensitivityOrder::SevenBeforeSix>(),
         std::to_array({
             SwvZe::Value<&S::electrodeSequence, &CSwvZe::m_scanMode>(201),
             SwvZe::Value<&S::initE, &CSwvZe::m_initE>(134),
             SwvZe::Value<&S::finalE, &CSwvZe::m_finalE>(135),
             SwvZe::Value<&S::incrE, &CSwvZe::m_incrE>(153),
             SwvZe::Value<&S::amplitude, &CSwvZe::m_amplitude>(154),
             SwvZe::Value<&S::frequency, &CSwvZe::m_frequency>(157),
             SwvZe::Value<&S::quietTime, &CSwvZe::m_quietTime>(139),
         }));

using ItZe = Bind<S, CItZe>;
// The null argument stands where the other array blocks name a per-electrode step or scan member,
// since this dialog has none to exchange. Sensitivities follow electrode order here, not the
// seven-before-six order of the other array blocks.
constexpr auto kItZe = Join(ArrayBlock<S, CItZe, kLevelsFromOne, nullptr, SensitivityOrder::ByElectrode>(),
                            std::to_array({
                                ItZe::Value<&S::initE, &CItZe::m_initE>(134),
                                ItZe::Value<&S::sampleInterval, &CItZe::m_sampleInterval>(138),
                                ItZe::Value<&S::runTime, &CItZe::m_runTime>(158),
                                ItZe::Value<&S::quietTime, &CItZe::m_quietTime>(139),
                                ItZe::Value<&S::scalesDuringRun, &CItZe::m_scalesIndex>(377),
                            }));

using DpaZe = Bind<S, CDpaZe>;
// Members are reused with another meaning: highE and lowE hold the two pulse potentials, levelE[0]
// the cleaning potential, and levelT[0] to levelT[2] the cleaning time and the two pulse times.
// The second argument of a row is the array element.
constexpr auto kDpaZe =
    Join(ArrayBlock<S, CDpaZe, kLevelsFromOne, &CDpaZe::m_electrodeStep, SensitivityOrder::SevenBeforeSix>(),
         std::to_array({
             DpaZe::Value<&S::initE, &CDpaZe::m_initE>(134),
             DpaZe::Value<&S::levelE, &CDpaZe::m_cleaningE>(531, 0),
             DpaZe::Value<&S::highE, &CDpaZe::m_pulseE1>(537),
             DpaZe::Value<&S::lowE, &CDpaZe::m_pulseE2>(539),
             DpaZe::Value<&S::levelT, &CDpaZe::m_cleaningTime>(534, 0),
             DpaZe::Value<&S::levelT, &CDpaZe::m_pulseT1>(538, 1),
             DpaZe::Value<&S::levelT, &CDpaZe::m_pulseT2>(540, 2),
             DpaZe::Value<&S::runTime, &CDpaZe::m_runTime>(158),
             DpaZe::Value<&S::quietTime, &CDpaZe::m_quietTime>(139),
             DpaZe::Value<&S::scalesDuringRun, &CDpaZe::m_scalesIndex>(377),
         }));

using TpaZe = Bind<S, CTpaZe>;
// The three potentials are split over levelE[0], highE and lowE, while their durations lie
// together in levelT[0] to levelT[2]. The number of cycles is kept in sweepSegments, so the hook
// is needed to carry it on to segments.
constexpr auto kTpaZe = Join(ArrayBlock<S, CTpaZe, kLevelsFromOne, &CTpaZe::m_electrodeStep,
                                        SensitivityOrder::SevenBeforeSix, kTriplePulseOnIds>(),
                             std::to_array({
                                 TpaZe::Value<&S::levelE, &CTpaZe::m_potential1>(531, 0),
                                 TpaZe::Value<&S::highE, &CTpaZe::m_potential2>(537),
                                 TpaZe::Value<&S::lowE, &CTpaZe::m_potential3>(539),
                                 TpaZe::Value<&S::levelT, &CTpaZe::m_duration1>(524, 0),
                                 TpaZe::Value<&S::levelT, &CTpaZe::m_duration2>(525, 1),
                                 TpaZe::Value<&S::levelT, &CTpaZe::m_duration3>(526, 2),
                                 TpaZe::Value<&S::incrE, &CTpaZe::m_incrE>(153),
                                 TpaZe::Value<&S::initE, &CTpaZe::m_initE>(134),
                                 TpaZe::Value<&S::finalE, &CTpaZe::m_finalE>(135),
                                 TpaZe::Count<&S::sweepSegments, &CTpaZe::m_cycles>(128),
                                 TpaZe::Value<&S::quietTime, &CTpaZe::m_quietTime>(139),
                                 TpaZe::Value<&S::scalesDuringRun, &CTpaZe::m_scalesIndex>(377),
                                 TpaZe::HookOut<SegmentsFollowSweepSegments>(),
                             }));

using SsfZe = Bind<S, CSsfZe>;
// For this technique runTime does not hold a run time: it carries the dialog's sampling interval
// for the steps, while sampleInterval carries the other one. Code that reads runTime must check
// the technique first.
constexpr auto kSsfZe = Join(EightElectrodeMembers<S, CSsfZe, kLevelsFromSeven>(),
                             std::to_array({
                                 SsfZe::Value<&S::initE, &CSsfZe::m_initE>(134),
                                 SsfZe::Value<&S::sampleInterval, &CSsfZe::m_sampleInterval>(1094),
                                 SsfZe::Value<&S::runTime, &CSsfZe::m_stepSampleInterval>(1095),
                                 SsfZe::Value<&S::quietTime, &CSsfZe::m_quietTime>(139),
                             }),
                             SixSweeps<S, CSsfZe>(), Steps<S, CSsfZe, 6, 0>());

using StepZe = Bind<S, CStepZe>;
// The cycles go straight into segments, so no hook has to copy them from sweepSegments. The
// interval goes to sampleIntervalUsed, not sampleInterval, and its control id 1095 is the one that
// SSF ties to runTime.
constexpr auto kStepZe =
    Join(ArrayBlock<S, CStepZe, kLevelsFromSeven, &CStepZe::m_electrodeStep, SensitivityOrder::SevenBeforeSix>(),
         std::to_array({
             StepZe::Value<&S::initE, &CStepZe::m_initE>(134),
             StepZe::Count<&S::segments, &CStepZe::m_cycles>(128),
             StepZe::Value<&S::sampleIntervalUsed, &CStepZe::m_sampleInterval>(1095),
             StepZe::Value<&S::quietTime, &CStepZe::m_quietTime>(139),
         }),
         Steps<S, CStepZe, 6, 0>());

// ---- Routing: every technique with a case opens one dialog.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvZe, kCvZe>},       {TechId::LSV, &kCase<S, CLsvZe, kLsvZe>},
    {TechId::CA, &kCase<S, CCaZe, kCaZe>},       {TechId::CC, &kCase<S, CCcZe, kCcZe>},
    {TechId::DPV, &kCase<S, CDpvZe, kDpvZe>},    {TechId::NPV, &kCase<S, CNpvZe, kNpvZe>},
    {TechId::SWV, &kCase<S, CSwvZe, kSwvZe>},    {TechId::IT, &kCase<S, CItZe, kItZe>},
    {TechId::DPA, &kCase<S, CDpaZe, kDpaZe>},    {TechId::TPA, &kCase<S, CTpaZe, kTpaZe>},
    {TechId::OCPT, &kCase<S, COcptKi, series::shared::kOcptKiRows<S>>}, {TechId::SSF, &kCase<S, CSsfZe, kSsfZe>},
    {TechId::STEP, &kCase<S, CStepZe, kStepZe>},
};

// ---- Sensitivity: eight channels on the decades 1e-3 .. 1e-9 A/V.

constexpr std::array<float, 7> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

// Ties element K of the index array to element K of the value array. kDecades lists the same seven
// values in the same order as kLadder, so a change to one list has to be made in the other.
template <int K>
constexpr series::SensitivityChannel<S> kChannel{&series::Field<&S::channelSensIndex, K>,
                                                 &series::Field<&S::channelSensitivity, K>, kDecades};

constexpr series::SensitivityChannel<S> kChannels[] = {kChannel<0>, kChannel<1>, kChannel<2>, kChannel<3>,
                                                       kChannel<4>, kChannel<5>, kChannel<6>, kChannel<7>};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Decade, nearest: the boundary below 10^-k is 5.001 x 10^-(k+1).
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

// The code is the key to a text: 0 and 1 are raised by the two simultaneous limits below, and 2 is
// handed to AtLeastOneElectrode. Renumbering an entry means changing its caller too.
constexpr series::WarningText kTexts[] = {
    {0, "Scan rate readjusted for multichannal measurements."},
    {1, "Sampling interval readjusted for multichannal measurements."},
    {2, "At least one channel needs to be selected."},
};

// The pulse is shortened to half the period; the period leaves room for the sampling.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Simultaneous measurement of n electrodes: the scan rate at most 5 / n V/s, lowered onto the
// 0.1 V/s grid below that limit; the box comes before the change.
void SimultaneousScanRate(S& set)
{
    if (!Simultaneous(set)) {
        return;
    }
    const int n = ActiveElectrodes(set);
    // With n = 0 the product cannot exceed 5, so the division by n further down is not reached.
    if (F(set.scanRate) * n > 5.0) {
        set.ShowMultichannelWarning(0);
        const float limit = static_cast<float>(5.0 / n);
        const double t = F(0.1f);
        // The quotient is cut to whole steps, which rounds down. Three electrodes at 2 V/s give 6,
        // above 5; the limit 1.667 holds 16 steps, so the rate becomes 1.6. Widened to double,
        // 0.1f is slightly more than 0.1, so a limit lying on the grid drops one step: for two
        // electrodes 2.5 gives 24 steps and 2.4 V/s.
        set.scanRate = static_cast<float>(plat::SaturateToInt(F(limit) / t) * t);
    }
}

// At least 0.2 ms per electrode and point, raised onto the next 0.5 ms step above n x 0.2 ms.
void SimultaneousSampleInterval(S& set)
{
    if (!Simultaneous(set)) {
        return;
    }
    const int n = ActiveElectrodes(set);
    // The interval is shared out among the electrodes. Three electrodes at 0.0005 s leave about
    // 0.00017 s each, which is too short.
    if (F(set.sampleInterval) / n < 0.0002) {
        set.ShowMultichannelWarning(1);
        const float least = static_cast<float>(n * F(0.0002f));
        const double h = F(0.0005f);
        // Cutting to whole steps and adding one rounds up. For n = 3 the least interval 0.0006 is
        // 1.2 steps, cut to 1 and raised to 2, giving 0.001 s; for n = 8 it is 0.0016, or 3.2
        // steps, giving 0.002 s. The result passes the test above, so a second run changes nothing
        // and shows no message.
        set.sampleInterval = static_cast<float>((plat::SaturateToInt(F(least) / h) + 1) * h);
    }
}

// Applies the pulse timing early, and only to simultaneous runs. The last step of kNormaliser
// applies the same form to every DPV and NPV run, after width and period have been rounded, so
// simultaneous runs meet it on both sides of the rounding.
void SimultaneousPulseTiming(S& set)
{
    if (Simultaneous(set)) {
        PulseTiming<S, kPulseTiming>(set);
    }
}

// The order is part of the rules. Potentials are rounded and the electrode selection is checked
// before the simultaneous limits, which depend on the number of active electrodes. Those limits
// come before the rounding of intervals and pulse widths, and the final pulse timing works on
// rounded values. DPA and TPA are left out of the window steps because highE and lowE hold their
// pulse potentials, which a computed window would overwrite.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &MillivoltsOfFirst<&S::levelE, 6>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    {Techniques::Every(), &AtLeastOneElectrode<S, 2>},
    {Techniques::Of({TechId::CV}), &SimultaneousScanRate},
    {Techniques::Of({TechId::CA, TechId::CC, TechId::IT}), &SimultaneousSampleInterval},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &SimultaneousPulseTiming},
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::OCPT}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::DPA, TechId::TPA, TechId::OCPT}), &WindowFromInitAndFinal<S>},
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::pulseWidth, 0.001f>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::TPA}), &SignedTolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::extraFloats, 3, 0.0099999>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::extraFloats, 4, 0.0099999>},
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
};

}  // namespace

// Returns the shared editor's result unchanged. A new technique needs an entry in kRoutes with its
// own rows; nothing has to change here.
int CParamZe::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Corrects the members of this object in place and may show message boxes on the way, so it is not
// a silent check.
void CParamZe::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// A member so that SimultaneousScanRate and SimultaneousSampleInterval can report through the
// record, while the texts stay private to this source. The code must be one of those in kTexts.
void CParamZe::ShowMultichannelWarning(int code)
{
    series::ShowWarning(code, kTexts);
}

// Value and index of the first channel are passed together so that both describe the same rung.
// For example, 3e-5 lies under the boundary 5.001e-5 and above 5.001e-6, so it belongs to the 1e-5
// rung.
void CParamZe::SensitivityToIndex1()
{
    series::SnapToLadder({kLadder}, channelSensitivity[0], channelSensIndex[0]);
}

// The number in the method name is one higher than the array element, here and in the methods that
// follow.
void CParamZe::SensitivityToIndex2()
{
    series::SnapToLadder({kLadder}, channelSensitivity[1], channelSensIndex[1]);
}

void CParamZe::SensitivityToIndex3()
{
    series::SnapToLadder({kLadder}, channelSensitivity[2], channelSensIndex[2]);
}

void CParamZe::SensitivityToIndex4()
{
    series::SnapToLadder({kLadder}, channelSensitivity[3], channelSensIndex[3]);
}

void CParamZe::SensitivityToIndex5()
{
    series::SnapToLadder({kLadder}, channelSensitivity[4], channelSensIndex[4]);
}

void CParamZe::SensitivityToIndex6()
{
    series::SnapToLadder({kLadder}, channelSensitivity[5], channelSensIndex[5]);
}

void CParamZe::SensitivityToIndex7()
{
    series::SnapToLadder({kLadder}, channelSensitivity[6], channelSensIndex[6]);
}

// Element 7 is the last one, matching kChannel<7>; all eight channels share the same ladder, so a
// changed boundary affects every one of them.
void CParamZe::SensitivityToIndex8()
{
    series::SnapToLadder({kLadder}, channelSensitivity[7], channelSensIndex[7]);
}
