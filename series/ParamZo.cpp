/*
 * Ties the parameter set to its technique dialogs and to a table of corrections, both written as
 * constexpr data that shared series routines work through. EditParameters hands over kEdit, whose
 * routes pair a technique with a dialog and with the rows that say which member belongs to which
 * dialog field. NormalizeParameters applies kNormaliser from top to bottom to the same object, so
 * a later step sees what an earlier one wrote. Each sensitivity exists twice, as an index for the
 * dialogs and as a value in A/V, and the two SensitivityToIndex methods lead from the value back
 * to the index.
 */
#include "series/ParamZo.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZo;
using series::Bind;
using series::kCase;

// Hung on the rows of CV, CA and CC. Their dialogs edit sweepSegments alone, and this rule brings
// segments to the same number, so an entry of 4 ends as 4 in both members.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
// Used by the two IT tables. sampleIntervalUsed has no row of its own, so it takes its number from
// the sampleInterval the user edits.
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- Exchange rows, in the exchange order; the two-channel rows add the second electrode.

using CvZo = Bind<S, CCvZo>;
// The hook stands last, after the sweepSegments row that feeds it, because the rows are exchanged
// in the order written. std::to_array takes the length from the list, so a new row needs no count
// changed elsewhere.
constexpr auto kCvZo = std::to_array({
    CvZo::Value<&S::initE, &CCvZo::m_initE>(134),
    CvZo::Value<&S::highE, &CCvZo::m_highE>(149),
    CvZo::Value<&S::lowE, &CCvZo::m_lowE>(150),
    CvZo::Count<&S::initPolarity, &CCvZo::m_initPolarity>(436),
    CvZo::Value<&S::scanRate, &CCvZo::m_scanRate>(137),
    CvZo::Count<&S::sweepSegments, &CCvZo::m_sweepSegments>(128),
    CvZo::Value<&S::sampleInterval, &CCvZo::m_sampleInterval>(138),
    CvZo::Value<&S::quietTime, &CCvZo::m_quietTime>(139),
    CvZo::Value<&S::sensIndex, &CCvZo::m_sensIndex>(321),
    CvZo::Value<&S::completeCycles, &CCvZo::m_completeCycles>(1069),
    CvZo::HookOut<SegmentsFollowSweepSegments>(),
});

using CvYu = Bind<S, CCvYu>;
// The first ten rows repeat kCvZo, since a row type is bound to one dialog class and cannot be
// shared. levelE is an array: the 1 after 522 selects levelE[1], the potential of the second
// electrode.
constexpr auto kCvYu = std::to_array({
    CvYu::Value<&S::initE, &CCvYu::m_initE>(134),
    CvYu::Value<&S::highE, &CCvYu::m_highE>(149),
    CvYu::Value<&S::lowE, &CCvYu::m_lowE>(150),
    CvYu::Count<&S::initPolarity, &CCvYu::m_initPolarity>(436),
    CvYu::Value<&S::scanRate, &CCvYu::m_scanRate>(137),
    CvYu::Count<&S::sweepSegments, &CCvYu::m_sweepSegments>(128),
    CvYu::Value<&S::sampleInterval, &CCvYu::m_sampleInterval>(138),
    CvYu::Value<&S::quietTime, &CCvYu::m_quietTime>(139),
    CvYu::Value<&S::sensIndex, &CCvYu::m_sensIndex>(321),
    CvYu::Value<&S::completeCycles, &CCvYu::m_completeCycles>(1069),
    CvYu::Value<&S::e2On, &CCvYu::m_e2On>(521),
    CvYu::Value<&S::e2Scan, &CCvYu::m_e2Scan>(538),
    CvYu::Value<&S::levelE, &CCvYu::m_e2Potential>(522, 1),
    CvYu::Value<&S::sens2Index, &CCvYu::m_sens2Index>(510),
    CvYu::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvZo = Bind<S, CLsvZo>;
// A linear sweep is given by its two ends, so highE and lowE are not exchanged;
// WindowFromInitAndFinal deals with them in kNormaliser. With no sweepSegments row there is
// nothing for the segments hook to copy.
constexpr auto kLsvZo = std::to_array({
    LsvZo::Value<&S::initE, &CLsvZo::m_initE>(134),
    LsvZo::Value<&S::finalE, &CLsvZo::m_finalE>(135),
    LsvZo::Value<&S::scanRate, &CLsvZo::m_scanRate>(137),
    LsvZo::Value<&S::sampleInterval, &CLsvZo::m_sampleInterval>(138),
    LsvZo::Value<&S::quietTime, &CLsvZo::m_quietTime>(139),
    LsvZo::Value<&S::sensIndex, &CLsvZo::m_sensIndex>(321),
});

using LsvYu = Bind<S, CLsvYu>;
// Adds the same four second-electrode rows as kCvYu. Every two-channel table keeps that potential
// in levelE[1], so a number entered here turns up again when the set is switched to another
// two-channel technique.
constexpr auto kLsvYu = std::to_array({
    LsvYu::Value<&S::initE, &CLsvYu::m_initE>(134),
    LsvYu::Value<&S::finalE, &CLsvYu::m_finalE>(135),
    LsvYu::Value<&S::scanRate, &CLsvYu::m_scanRate>(137),
    LsvYu::Value<&S::sampleInterval, &CLsvYu::m_sampleInterval>(138),
    LsvYu::Value<&S::quietTime, &CLsvYu::m_quietTime>(139),
    LsvYu::Value<&S::sensIndex, &CLsvYu::m_sensIndex>(321),
    LsvYu::Value<&S::e2On, &CLsvYu::m_e2On>(521),
    LsvYu::Value<&S::e2Scan, &CLsvYu::m_e2Scan>(538),
    LsvYu::Value<&S::levelE, &CLsvYu::m_e2Potential>(522, 1),
    LsvYu::Value<&S::sens2Index, &CLsvYu::m_sens2Index>(510),
});

using CaZo = Bind<S, CCaZo>;
// sweepSegments counts potential steps here, not sweeps, yet it is the same member as in CV and
// needs the same hook. The limits and the polarity typed here are settled afterwards by
// ScanWindow.
constexpr auto kCaZo = std::to_array({
    CaZo::Value<&S::initE, &CCaZo::m_initE>(134),
    CaZo::Value<&S::highE, &CCaZo::m_highE>(149),
    CaZo::Value<&S::lowE, &CCaZo::m_lowE>(150),
    CaZo::Count<&S::initPolarity, &CCaZo::m_polarityIndex>(436),
    CaZo::Count<&S::sweepSegments, &CCaZo::m_steps>(128),
    CaZo::Value<&S::pulseWidth, &CCaZo::m_pulseWidth>(152),
    CaZo::Value<&S::sampleInterval, &CCaZo::m_sampleInterval>(138),
    CaZo::Value<&S::quietTime, &CCaZo::m_quietTime>(139),
    CaZo::Value<&S::sensIndex, &CCaZo::m_sensIndex>(321),
    CaZo::HookOut<SegmentsFollowSweepSegments>(),
});

using CaYu = Bind<S, CCaYu>;
// e2Scan is tied to 1233 here, while the other tables that exchange it use 538, so the four extra
// rows cannot be copied from kCvYu unchanged.
constexpr auto kCaYu = std::to_array({
    CaYu::Value<&S::initE, &CCaYu::m_initE>(134),
    CaYu::Value<&S::highE, &CCaYu::m_highE>(149),
    CaYu::Value<&S::lowE, &CCaYu::m_lowE>(150),
    CaYu::Count<&S::initPolarity, &CCaYu::m_polarityIndex>(436),
    CaYu::Count<&S::sweepSegments, &CCaYu::m_steps>(128),
    CaYu::Value<&S::pulseWidth, &CCaYu::m_pulseWidth>(152),
    CaYu::Value<&S::sampleInterval, &CCaYu::m_sampleInterval>(138),
    CaYu::Value<&S::quietTime, &CCaYu::m_quietTime>(139),
    CaYu::Value<&S::sensIndex, &CCaYu::m_sensIndex>(321),
    CaYu::Value<&S::e2On, &CCaYu::m_e2On>(521),
    CaYu::Value<&S::e2Scan, &CCaYu::m_e2Scan>(1233),
    CaYu::Value<&S::levelE, &CCaYu::m_e2>(522, 1),
    CaYu::Value<&S::sens2Index, &CCaYu::m_sens2Index>(510),
    CaYu::HookOut<SegmentsFollowSweepSegments>(),
});

using CcZo = Bind<S, CCcZo>;
// The step is entered as initE and finalE rather than as limits, which is why CC falls under
// WindowFromInitAndFinal and CA under ScanWindow. The pulse width goes through StepWidthLadder for
// both.
constexpr auto kCcZo = std::to_array({
    CcZo::Value<&S::initE, &CCcZo::m_initE>(134),
    CcZo::Value<&S::finalE, &CCcZo::m_finalE>(135),
    CcZo::Count<&S::sweepSegments, &CCcZo::m_steps>(128),
    CcZo::Value<&S::pulseWidth, &CCcZo::m_pulseWidth>(152),
    CcZo::Value<&S::sampleInterval, &CCcZo::m_sampleInterval>(138),
    CcZo::Value<&S::quietTime, &CCcZo::m_quietTime>(139),
    CcZo::Value<&S::sensIndex, &CCcZo::m_sensIndex>(321),
    CcZo::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvZo = Bind<S, CDpvZo>;
// The rows do not relate pulseWidth, sampleWidth and pulsePeriod to each other. PulseTiming does
// that later, once width and period are on their grids.
constexpr auto kDpvZo = std::to_array({
    DpvZo::Value<&S::initE, &CDpvZo::m_initE>(134),
    DpvZo::Value<&S::finalE, &CDpvZo::m_finalE>(135),
    DpvZo::Value<&S::incrE, &CDpvZo::m_incrE>(153),
    DpvZo::Value<&S::amplitude, &CDpvZo::m_amplitude>(154),
    DpvZo::Value<&S::pulseWidth, &CDpvZo::m_pulseWidth>(152),
    DpvZo::Value<&S::sampleWidth, &CDpvZo::m_sampleWidth>(155),
    DpvZo::Value<&S::pulsePeriod, &CDpvZo::m_pulsePeriod>(156),
    DpvZo::Value<&S::quietTime, &CDpvZo::m_quietTime>(139),
    DpvZo::Value<&S::sensIndex, &CDpvZo::m_sensIndex>(321),
});

using DpvYu = Bind<S, CDpvYu>;
// The timing members appear once, so both electrodes share one pulse pattern. Only the on flag,
// the scan flag, the potential and the sensitivity belong to the second electrode.
constexpr auto kDpvYu = std::to_array({
    DpvYu::Value<&S::initE, &CDpvYu::m_initE>(134),
    DpvYu::Value<&S::finalE, &CDpvYu::m_finalE>(135),
    DpvYu::Value<&S::incrE, &CDpvYu::m_incrE>(153),
    DpvYu::Value<&S::amplitude, &CDpvYu::m_amplitude>(154),
    DpvYu::Value<&S::pulseWidth, &CDpvYu::m_pulseWidth>(152),
    DpvYu::Value<&S::sampleWidth, &CDpvYu::m_sampleWidth>(155),
    DpvYu::Value<&S::pulsePeriod, &CDpvYu::m_pulsePeriod>(156),
    DpvYu::Value<&S::quietTime, &CDpvYu::m_quietTime>(139),
    DpvYu::Value<&S::sensIndex, &CDpvYu::m_sensIndex>(321),
    DpvYu::Value<&S::e2On, &CDpvYu::m_e2On>(521),
    DpvYu::Value<&S::e2Scan, &CDpvYu::m_e2Scan>(538),
    DpvYu::Value<&S::levelE, &CDpvYu::m_e2>(522, 1),
    DpvYu::Value<&S::sens2Index, &CDpvYu::m_sens2Index>(510),
});

using NpvZo = Bind<S, CNpvZo>;
// In normal pulse voltammetry the pulse height grows by incrE from pulse to pulse, so there is no
// amplitude row and amplitude keeps whatever another technique left in it.
constexpr auto kNpvZo = std::to_array({
    NpvZo::Value<&S::initE, &CNpvZo::m_initE>(134),
    NpvZo::Value<&S::finalE, &CNpvZo::m_finalE>(135),
    NpvZo::Value<&S::incrE, &CNpvZo::m_incrE>(153),
    NpvZo::Value<&S::pulseWidth, &CNpvZo::m_pulseWidth>(152),
    NpvZo::Value<&S::sampleWidth, &CNpvZo::m_sampleWidth>(155),
    NpvZo::Value<&S::pulsePeriod, &CNpvZo::m_pulsePeriod>(156),
    NpvZo::Value<&S::quietTime, &CNpvZo::m_quietTime>(139),
    NpvZo::Value<&S::sensIndex, &CNpvZo::m_sensIndex>(321),
});

using NpvYu = Bind<S, CNpvYu>;
// The second sensitivity travels as sens2Index, as in the other two-channel tables; the second
// entry of kChannels connects that index with sensitivity2.
constexpr auto kNpvYu = std::to_array({
    NpvYu::Value<&S::initE, &CNpvYu::m_initE>(134),
    NpvYu::Value<&S::finalE, &CNpvYu::m_finalE>(135),
    NpvYu::Value<&S::incrE, &CNpvYu::m_incrE>(153),
    NpvYu::Value<&S::pulseWidth, &CNpvYu::m_pulseWidth>(152),
    NpvYu::Value<&S::sampleWidth, &CNpvYu::m_sampleWidth>(155),
    NpvYu::Value<&S::pulsePeriod, &CNpvYu::m_pulsePeriod>(156),
    NpvYu::Value<&S::quietTime, &CNpvYu::m_quietTime>(139),
    NpvYu::Value<&S::sensIndex, &CNpvYu::m_sensIndex>(321),
    NpvYu::Value<&S::e2On, &CNpvYu::m_e2On>(521),
    NpvYu::Value<&S::e2Scan, &CNpvYu::m_e2Scan>(538),
    NpvYu::Value<&S::levelE, &CNpvYu::m_e2>(522, 1),
    NpvYu::Value<&S::sens2Index, &CNpvYu::m_sens2Index>(510),
});

using DnpvZo = Bind<S, CDnpvZo>;
// Two pulses need two widths: pulseWidth is tied to 157 and pulseWidth2 to 540, while the
// single-pulse tables use 152. The square-wave tables use 157 for frequency, so a number means
// something only together with its dialog class.
constexpr auto kDnpvZo = std::to_array({
    DnpvZo::Value<&S::initE, &CDnpvZo::m_initE>(134),
    DnpvZo::Value<&S::finalE, &CDnpvZo::m_finalE>(135),
    DnpvZo::Value<&S::incrE, &CDnpvZo::m_incrE>(153),
    DnpvZo::Value<&S::amplitude, &CDnpvZo::m_amplitude>(154),
    DnpvZo::Value<&S::pulseWidth, &CDnpvZo::m_pulseWidth>(157),
    DnpvZo::Value<&S::pulseWidth2, &CDnpvZo::m_pulseWidth2>(540),
    DnpvZo::Value<&S::sampleWidth, &CDnpvZo::m_sampleWidth>(155),
    DnpvZo::Value<&S::pulsePeriod, &CDnpvZo::m_pulsePeriod>(156),
    DnpvZo::Value<&S::quietTime, &CDnpvZo::m_quietTime>(139),
    DnpvZo::Value<&S::sensIndex, &CDnpvZo::m_sensIndex>(321),
});

using DnpvYu = Bind<S, CDnpvYu>;
// pulseWidth2 belongs to the second pulse, not to the second electrode, whose rows begin at e2On.
constexpr auto kDnpvYu = std::to_array({
    DnpvYu::Value<&S::initE, &CDnpvYu::m_initE>(134),
    DnpvYu::Value<&S::finalE, &CDnpvYu::m_finalE>(135),
    DnpvYu::Value<&S::incrE, &CDnpvYu::m_incrE>(153),
    DnpvYu::Value<&S::amplitude, &CDnpvYu::m_amplitude>(154),
    DnpvYu::Value<&S::pulseWidth, &CDnpvYu::m_pulseWidth>(157),
    DnpvYu::Value<&S::pulseWidth2, &CDnpvYu::m_pulseWidth2>(540),
    DnpvYu::Value<&S::sampleWidth, &CDnpvYu::m_sampleWidth>(155),
    DnpvYu::Value<&S::pulsePeriod, &CDnpvYu::m_pulsePeriod>(156),
    DnpvYu::Value<&S::quietTime, &CDnpvYu::m_quietTime>(139),
    DnpvYu::Value<&S::sensIndex, &CDnpvYu::m_sensIndex>(321),
    DnpvYu::Value<&S::e2On, &CDnpvYu::m_e2On>(521),
    DnpvYu::Value<&S::e2Scan, &CDnpvYu::m_e2Scan>(538),
    DnpvYu::Value<&S::levelE, &CDnpvYu::m_e2>(522, 1),
    DnpvYu::Value<&S::sens2Index, &CDnpvYu::m_sens2Index>(510),
});

using SwvZo = Bind<S, CSwvZo>;
// The frequency alone gives the timing, so no width or period is exchanged. kNormaliser still puts
// pulseWidth and pulsePeriod on their grids for SWV but leaves it out of PulseTiming.
constexpr auto kSwvZo = std::to_array({
    SwvZo::Value<&S::initE, &CSwvZo::m_initE>(134),
    SwvZo::Value<&S::finalE, &CSwvZo::m_finalE>(135),
    SwvZo::Value<&S::incrE, &CSwvZo::m_incrE>(153),
    SwvZo::Value<&S::amplitude, &CSwvZo::m_amplitude>(154),
    SwvZo::Value<&S::frequency, &CSwvZo::m_frequency>(157),
    SwvZo::Value<&S::quietTime, &CSwvZo::m_quietTime>(139),
    SwvZo::Value<&S::sensIndex, &CSwvZo::m_sensIndex>(321),
});

using SwvYu = Bind<S, CSwvYu>;
// Step, amplitude and frequency have one row each, so the second electrode has no waveform of its
// own; levelE[1] is the one potential entered for it.
constexpr auto kSwvYu = std::to_array({
    SwvYu::Value<&S::initE, &CSwvYu::m_initE>(134),
    SwvYu::Value<&S::finalE, &CSwvYu::m_finalE>(135),
    SwvYu::Value<&S::incrE, &CSwvYu::m_incrE>(153),
    SwvYu::Value<&S::amplitude, &CSwvYu::m_amplitude>(154),
    SwvYu::Value<&S::frequency, &CSwvYu::m_frequency>(157),
    SwvYu::Value<&S::quietTime, &CSwvYu::m_quietTime>(139),
    SwvYu::Value<&S::sensIndex, &CSwvYu::m_sensIndex>(321),
    SwvYu::Value<&S::e2On, &CSwvYu::m_e2On>(521),
    SwvYu::Value<&S::e2Scan, &CSwvYu::m_e2Scan>(538),
    SwvYu::Value<&S::levelE, &CSwvYu::m_e2>(522, 1),
    SwvYu::Value<&S::sens2Index, &CSwvYu::m_sens2Index>(510),
});

using ItZo = Bind<S, CItZo>;
// The potential stays at initE, so no window or step is entered. The hook follows the
// sampleInterval row it depends on: an entry of 0.1 gives 0.1 in sampleIntervalUsed too.
constexpr auto kItZo = std::to_array({
    ItZo::Value<&S::initE, &CItZo::m_initE>(134),
    ItZo::Value<&S::sampleInterval, &CItZo::m_sampleInterval>(138),
    ItZo::Value<&S::runTime, &CItZo::m_runTime>(158),
    ItZo::Value<&S::quietTime, &CItZo::m_quietTime>(139),
    ItZo::Value<&S::sensIndex, &CItZo::m_sensIndex>(321),
    ItZo::Value<&S::scalesDuringRun, &CItZo::m_scalesIndex>(377),
    ItZo::HookOut<IntervalUsedFollowsInterval>(),
});

using ItYu = Bind<S, CItYu>;
// A run at constant potential has no scan for the second electrode to join, so e2Scan is absent.
// i2On, exchanged by no other table here, stands in its place.
constexpr auto kItYu = std::to_array({
    ItYu::Value<&S::initE, &CItYu::m_initE>(134),
    ItYu::Value<&S::sampleInterval, &CItYu::m_sampleInterval>(138),
    ItYu::Value<&S::runTime, &CItYu::m_runTime>(158),
    ItYu::Value<&S::quietTime, &CItYu::m_quietTime>(139),
    ItYu::Value<&S::sensIndex, &CItYu::m_sensIndex>(321),
    ItYu::Value<&S::scalesDuringRun, &CItYu::m_scalesIndex>(377),
    ItYu::Value<&S::e2On, &CItYu::m_e2On>(521),
    ItYu::Value<&S::i2On, &CItYu::m_i2On>(523),
    ItYu::Value<&S::levelE, &CItYu::m_e2>(522, 1),
    ItYu::Value<&S::sens2Index, &CItYu::m_sens2Index>(510),
    ItYu::HookOut<IntervalUsedFollowsInterval>(),
});

using DpaZo = Bind<S, CDpaZo>;
// One index joins a potential to its time: 0 is cleaning, 1 and 2 are the pulses, in levelE and
// levelT alike. levelE[1] is also the second electrode's potential in the two-channel tables, so
// these techniques overwrite each other's number.
constexpr auto kDpaZo = std::to_array({
    DpaZo::Value<&S::initE, &CDpaZo::m_initE>(134),
    DpaZo::Value<&S::levelE, &CDpaZo::m_cleaningE>(531, 0),
    DpaZo::Value<&S::levelE, &CDpaZo::m_pulseE1>(522, 1),
    DpaZo::Value<&S::levelE, &CDpaZo::m_pulseE2>(535, 2),
    DpaZo::Value<&S::levelT, &CDpaZo::m_cleaningTime>(524, 0),
    DpaZo::Value<&S::levelT, &CDpaZo::m_pulseT1>(525, 1),
    DpaZo::Value<&S::levelT, &CDpaZo::m_pulseT2>(526, 2),
    DpaZo::Value<&S::runTime, &CDpaZo::m_runTime>(158),
    DpaZo::Value<&S::quietTime, &CDpaZo::m_quietTime>(139),
    DpaZo::Value<&S::sensIndex, &CDpaZo::m_sensIndex>(321),
    DpaZo::Value<&S::scalesDuringRun, &CDpaZo::m_scalesIndex>(377),
});

using DdpaZo = Bind<S, CDdpaZo>;
// Slots 0 to 2 hold cleaning and two pulses, slots 3 to 5 the same for the second group; pulse 3,
// for instance, uses levelE[4] and levelT[4]. The numbers do not follow the slots, so each index
// has to be written out.
constexpr auto kDdpaZo = std::to_array({
    DdpaZo::Value<&S::levelE, &CDdpaZo::m_cleaningE1>(531, 0),
    DdpaZo::Value<&S::levelE, &CDdpaZo::m_pulseE1>(522, 1),
    DdpaZo::Value<&S::levelE, &CDdpaZo::m_pulseE2>(535, 2),
    DdpaZo::Value<&S::levelE, &CDdpaZo::m_cleaningE2>(532, 3),
    DdpaZo::Value<&S::levelE, &CDdpaZo::m_pulseE3>(523, 4),
    DdpaZo::Value<&S::levelE, &CDdpaZo::m_pulseE4>(536, 5),
    DdpaZo::Value<&S::levelT, &CDdpaZo::m_cleaningTime1>(524, 0),
    DdpaZo::Value<&S::levelT, &CDdpaZo::m_pulseT1>(525, 1),
    DdpaZo::Value<&S::levelT, &CDdpaZo::m_pulseT2>(526, 2),
    DdpaZo::Value<&S::levelT, &CDdpaZo::m_cleaningTime2>(527, 3),
    DdpaZo::Value<&S::levelT, &CDdpaZo::m_pulseT3>(528, 4),
    DdpaZo::Value<&S::levelT, &CDdpaZo::m_pulseT4>(529, 5),
    DdpaZo::Value<&S::initE, &CDdpaZo::m_initE>(134),
    DdpaZo::Value<&S::runTime, &CDdpaZo::m_runTime>(158),
    DdpaZo::Value<&S::quietTime, &CDdpaZo::m_quietTime>(139),
    DdpaZo::Value<&S::sensIndex, &CDdpaZo::m_sensIndex>(321),
    DdpaZo::Value<&S::scalesDuringRun, &CDdpaZo::m_scalesIndex>(377),
});

using TpaZo = Bind<S, CTpaZo>;
// Besides the three potentials and durations, the sequence has incrE, initE and finalE. The
// increment can carry a sign, hence SignedTolerance for TPA where the pulse techniques have
// Tolerance.
constexpr auto kTpaZo = std::to_array({
    TpaZo::Value<&S::levelE, &CTpaZo::m_potential1>(531, 0),
    TpaZo::Value<&S::levelE, &CTpaZo::m_potential2>(522, 1),
    TpaZo::Value<&S::levelE, &CTpaZo::m_potential3>(535, 2),
    TpaZo::Value<&S::levelT, &CTpaZo::m_duration1>(524, 0),
    TpaZo::Value<&S::levelT, &CTpaZo::m_duration2>(525, 1),
    TpaZo::Value<&S::levelT, &CTpaZo::m_duration3>(526, 2),
    TpaZo::Value<&S::incrE, &CTpaZo::m_incrE>(153),
    TpaZo::Value<&S::initE, &CTpaZo::m_initE>(134),
    TpaZo::Value<&S::finalE, &CTpaZo::m_finalE>(135),
    TpaZo::Value<&S::runTime, &CTpaZo::m_runTime>(158),
    TpaZo::Value<&S::quietTime, &CTpaZo::m_quietTime>(139),
    TpaZo::Value<&S::sensIndex, &CTpaZo::m_sensIndex>(321),
    TpaZo::Value<&S::scalesDuringRun, &CTpaZo::m_scalesIndex>(377),
});

using OcptZo = Bind<S, COcptZo>;
// No potential is applied at open circuit, so there is no initE and no sensitivity row. highE and
// lowE are limits typed by the user: OrderLimits handles them, and OCPT is kept out of the step
// that derives a window from initE and finalE.
constexpr auto kOcptZo = std::to_array({
    OcptZo::Value<&S::runTime, &COcptZo::m_runTime>(158),
    OcptZo::Value<&S::sampleInterval, &COcptZo::m_sampleInterval>(138),
    OcptZo::Value<&S::highE, &COcptZo::m_highE>(149),
    OcptZo::Value<&S::lowE, &COcptZo::m_lowE>(150),
});

// ---- Routing: technique -> one-channel dialog, two-channel dialog where the row has one.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvZo, kCvZo>, &kCase<S, CCvYu, kCvYu>},
    {TechId::LSV, &kCase<S, CLsvZo, kLsvZo>, &kCase<S, CLsvYu, kLsvYu>},
    {TechId::CA, &kCase<S, CCaZo, kCaZo>, &kCase<S, CCaYu, kCaYu>},
    {TechId::CC, &kCase<S, CCcZo, kCcZo>},
    {TechId::DPV, &kCase<S, CDpvZo, kDpvZo>, &kCase<S, CDpvYu, kDpvYu>},
    {TechId::NPV, &kCase<S, CNpvZo, kNpvZo>, &kCase<S, CNpvYu, kNpvYu>},
    {TechId::DNPV, &kCase<S, CDnpvZo, kDnpvZo>, &kCase<S, CDnpvYu, kDnpvYu>},
    {TechId::SWV, &kCase<S, CSwvZo, kSwvZo>, &kCase<S, CSwvYu, kSwvYu>},
    {TechId::IT, &kCase<S, CItZo, kItZo>, &kCase<S, CItYu, kItYu>},
    {TechId::DPA, &kCase<S, CDpaZo, kDpaZo>},
    {TechId::DDPA, &kCase<S, CDdpaZo, kDdpaZo>},
    {TechId::TPA, &kCase<S, CTpaZo, kTpaZo>},
    {TechId::OCPT, &kCase<S, COcptZo, kOcptZo>},
};

// ---- Sensitivity: both channels on the decades 1e-3 .. 1e-12 A/V.

constexpr std::array<float, 10> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f,  1e-7f,
                                            1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};

// Index i stands for 1e-3 divided by 10 to the power i: 0 is 1e-3, 3 is 1e-6, 9 is 1e-12. kDecades
// and kLadder must keep the same order, because one leads from index to value and the other back.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kDecades},
    {&series::Field<&S::sens2Index>, &series::Field<&S::sensitivity2>, kDecades},
};

// Decides between the two dialogs of a route. Any nonzero twoChannel counts, not just 1. CC, DPA,
// DDPA, TPA and OCPT list a single dialog, so the answer matters only for the other eight
// techniques.
bool TwoChannelVariant(const S& set)
{
    return set.twoChannel != 0;
}

// Order of the members: dialogs, sensitivity channels, then the test for the two-channel variant.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels, &TwoChannelVariant};

// Decade, nearest: the boundary below 10^-k is 5.001 x 10^-(k+1).
constexpr std::array<series::Rung, 10> kLadder{{
    {1e-3f, 5.001e-4},
    {1e-4f, 5.001e-5},
    {1e-5f, 5.001e-6},
    {1e-6f, 5.001e-7},
    {1e-7f, 5.001e-8},
    {1e-8f, 5.001e-9},
    {1e-9f, 5.001e-10},
    {1e-10f, 5.001e-11},
    {1e-11f, 5.001e-12},
    {1e-12f, 5.001e-13},
}};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// The period rises to twice the width; a sampling width above the width less 0.1 ms is capped.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::RaisePeriod, 0.0001, 0.0f};

// Potentials go to millivolts first, so the window steps start from rounded numbers. Each
// technique meets exactly one window step: ScanWindow for CV and CA, OrderLimits for OCPT,
// WindowFromInitAndFinal for the rest. PulseTiming comes last because it compares width and period
// after their grids: a width of 0.25 s with a period of 0.2 s ends with a period of 0.5 s. The
// limit 0.0099999 lies just under 0.01, which as a float is about 0.0099999998, so 0.01 stays
// while 0.005 becomes 0.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE, &S::levelE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::OCPT}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::OCPT}), &WindowFromInitAndFinal<S>},
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::pulseWidth, 0.0001f>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::pulsePeriod, 0.0001f>},
    {Techniques::Of({TechId::TPA}), &SignedTolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::extraFloats, 3, 0.0099999>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::extraFloats, 4, 0.0099999>},
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
};

}  // namespace

// Edits this object in place and returns the result of the shared routine. technique must be set
// beforehand, since it selects the route.
int CParamZo::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Needs no dialog, so it also serves a set filled by other means. Steps are chosen by technique,
// so changing technique afterwards calls for another pass.
void CParamZo::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Needed after sensitivity was set directly, because the dialog rows carry only the index. A value
// of 3e-6 lies between the boundaries 5.001e-7 and 5.001e-6 and belongs to 1e-6, index 3; 6e-6
// lies above 5.001e-6 and belongs to 1e-5, index 2.
void CParamZo::SensitivityToIndex1()
{
    series::SnapToLadder({kLadder}, sensitivity, sensIndex);
}

// The second electrode uses the same ladder, so equal values give equal indices. Neither method
// touches the other's pair, so a caller that changes both values needs both calls.
void CParamZo::SensitivityToIndex2()
{
    series::SnapToLadder({kLadder}, sensitivity2, sens2Index);
}
