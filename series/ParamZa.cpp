/*
 * Edits and normalises a parameter set whose techniques may have a one-channel and a two-channel
 * dialog. For each dialog a constant table pairs members of the set with dialog members and
 * control ids, and the route table ties a technique to one or two such cases. EditParameters
 * passes the routes, the sensitivity channels and the two-channel test to the shared second-group
 * editor. Many dialogs share the members of one set, so a value entered for one technique can turn
 * up in the dialog of another. NormalizeParameters applies a table of steps chosen by technique;
 * the codes those steps report index the warning texts near the end.
 */
#include "series/ParamZa.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesScanningProbe.h"
#include "series/SeriesRulesZa.h"
#include "series/SeriesWarning.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/ProbeConditioningDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZa;
using series::kCase;
namespace second = series::second;
using namespace series::rule;

// The CV, CA and CC dialogs edit `sweepSegments` alone; this hook then brings `segments` into
// line, so the two counts agree after a confirmed dialog.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// Does the same for the i-t curve, where the dialog edits `sampleInterval` and
// `sampleIntervalUsed` has to follow it.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- Exchange rows in the exchange order; the two-channel rows add electrode 2 and channel 2.

using CvYi = second::Bind<S, CCvYi>;
// The hook stands last because it reads `sweepSegments`, which the count row has to fetch from the
// dialog first. Put new value rows above it.
constexpr auto kCvYi = std::to_array({
    CvYi::Value<&S::initE, &CCvYi::m_initE>(134),
    CvYi::Value<&S::highE, &CCvYi::m_highE>(149),
    CvYi::Value<&S::lowE, &CCvYi::m_lowE>(150),
    CvYi::Value<&S::scanRate, &CCvYi::m_scanRate>(137),
    CvYi::Count<&S::sweepSegments, &CCvYi::m_sweepSegments>(128),
    CvYi::Value<&S::sampleInterval, &CCvYi::m_sampleInterval>(138),
    CvYi::Value<&S::quietTime, &CCvYi::m_quietTime>(139),
    CvYi::Value<&S::sensIndex, &CCvYi::m_sensIndex>(321),
    CvYi::Count<&S::initPolarity, &CCvYi::m_initPolarity>(436),
    CvYi::Value<&S::completeCycles, &CCvYi::m_completeCycles>(1069),
    CvYi::HookOut<SegmentsFollowSweepSegments>(),
});

using CvYo = second::Bind<S, CCvYo>;
// Repeats the one-channel rows and adds those of electrode 2. Its potential is element 1 of
// levelE, not a member of its own, and the pulse techniques further down use the same element. Of
// the tables written out here, this one alone exchanges `channelsSwapped`.
constexpr auto kCvYo = std::to_array({
    CvYo::Value<&S::initE, &CCvYo::m_initE>(134),
    CvYo::Value<&S::highE, &CCvYo::m_highE>(149),
    CvYo::Value<&S::lowE, &CCvYo::m_lowE>(150),
    CvYo::Value<&S::scanRate, &CCvYo::m_scanRate>(137),
    CvYo::Count<&S::sweepSegments, &CCvYo::m_sweepSegments>(128),
    CvYo::Value<&S::sampleInterval, &CCvYo::m_sampleInterval>(138),
    CvYo::Value<&S::quietTime, &CCvYo::m_quietTime>(139),
    CvYo::Value<&S::sensIndex, &CCvYo::m_sensIndex>(321),
    CvYo::Count<&S::initPolarity, &CCvYo::m_initPolarity>(436),
    CvYo::Value<&S::completeCycles, &CCvYo::m_completeCycles>(1069),
    CvYo::Value<&S::e2On, &CCvYo::m_e2On>(521),
    CvYo::Value<&S::e2Scan, &CCvYo::m_e2Scan>(538),
    CvYo::Value<&S::levelE, &CCvYo::m_e2Potential>(522, 1),
    CvYo::Value<&S::sens2Index, &CCvYo::m_sens2Index>(510),
    CvYo::Value<&S::channelsSwapped, &CCvYo::m_channelsSwapped>(1063),
    CvYo::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvYi = second::Bind<S, CLsvYi>;
// Needs no hook, since a single sweep has no segment count to carry over. The window is missing
// from the rows too: for LSV the normaliser runs WindowFromInitAndFinal.
constexpr auto kLsvYi = std::to_array({
    LsvYi::Value<&S::initE, &CLsvYi::m_initE>(134),
    LsvYi::Value<&S::finalE, &CLsvYi::m_finalE>(135),
    LsvYi::Value<&S::scanRate, &CLsvYi::m_scanRate>(137),
    LsvYi::Value<&S::sampleInterval, &CLsvYi::m_sampleInterval>(138),
    LsvYi::Value<&S::quietTime, &CLsvYi::m_quietTime>(139),
    LsvYi::Value<&S::sensIndex, &CLsvYi::m_sensIndex>(321),
});

using LsvYo = second::Bind<S, CLsvYo>;
// Adds electrode 2 as the two-channel CV table does, but without the swap of channels.
constexpr auto kLsvYo = std::to_array({
    LsvYo::Value<&S::initE, &CLsvYo::m_initE>(134),
    LsvYo::Value<&S::finalE, &CLsvYo::m_finalE>(135),
    LsvYo::Value<&S::scanRate, &CLsvYo::m_scanRate>(137),
    LsvYo::Value<&S::sampleInterval, &CLsvYo::m_sampleInterval>(138),
    LsvYo::Value<&S::quietTime, &CLsvYo::m_quietTime>(139),
    LsvYo::Value<&S::sensIndex, &CLsvYo::m_sensIndex>(321),
    LsvYo::Value<&S::e2On, &CLsvYo::m_e2On>(521),
    LsvYo::Value<&S::e2Scan, &CLsvYo::m_e2Scan>(538),
    LsvYo::Value<&S::levelE, &CLsvYo::m_e2Potential>(522, 1),
    LsvYo::Value<&S::sens2Index, &CLsvYo::m_sens2Index>(510),
});

using CaZa = second::Bind<S, CCaZa>;
// The number of steps travels in `sweepSegments`, so CA shares its count with CV and needs the
// same closing hook. Potentials are entered as high and low limits, and the normaliser treats them
// with ScanWindow, again as for CV.
constexpr auto kCaZa = std::to_array({
    CaZa::Value<&S::initE, &CCaZa::m_initE>(134),
    CaZa::Value<&S::highE, &CCaZa::m_highE>(149),
    CaZa::Value<&S::lowE, &CCaZa::m_lowE>(150),
    CaZa::Count<&S::sweepSegments, &CCaZa::m_steps>(128),
    CaZa::Value<&S::sampleInterval, &CCaZa::m_sampleInterval>(138),
    CaZa::Value<&S::pulseWidth, &CCaZa::m_pulseWidth>(152),
    CaZa::Value<&S::quietTime, &CCaZa::m_quietTime>(139),
    CaZa::Value<&S::sensIndex, &CCaZa::m_sensIndex>(321),
    CaZa::Count<&S::initPolarity, &CCaZa::m_polarityIndex>(436),
    CaZa::HookOut<SegmentsFollowSweepSegments>(),
});

using CaYo = second::Bind<S, CCaYo>;
// The electrode-2 rows go between the common rows and the hook, which stays last. The potential is
// called m_e2 in this dialog and m_e2Potential in those of CV and LSV, but both map to element 1
// of levelE.
constexpr auto kCaYo = std::to_array({
    CaYo::Value<&S::initE, &CCaYo::m_initE>(134),
    CaYo::Value<&S::highE, &CCaYo::m_highE>(149),
    CaYo::Value<&S::lowE, &CCaYo::m_lowE>(150),
    CaYo::Count<&S::sweepSegments, &CCaYo::m_steps>(128),
    CaYo::Value<&S::sampleInterval, &CCaYo::m_sampleInterval>(138),
    CaYo::Value<&S::pulseWidth, &CCaYo::m_pulseWidth>(152),
    CaYo::Value<&S::quietTime, &CCaYo::m_quietTime>(139),
    CaYo::Value<&S::sensIndex, &CCaYo::m_sensIndex>(321),
    CaYo::Count<&S::initPolarity, &CCaYo::m_polarityIndex>(436),
    CaYo::Value<&S::e2On, &CCaYo::m_e2On>(521),
    CaYo::Value<&S::e2Scan, &CCaYo::m_e2Scan>(538),
    CaYo::Value<&S::levelE, &CCaYo::m_e2>(522, 1),
    CaYo::Value<&S::sens2Index, &CCaYo::m_sens2Index>(510),
    CaYo::HookOut<SegmentsFollowSweepSegments>(),
});

using CcZa = second::Bind<S, CCcZa>;
// Steps between an initial and a final potential, so there are no limits and no polarity to
// exchange, unlike CA. The route for CC has no two-channel case, and this table is used however
// many channels are in use.
constexpr auto kCcZa = std::to_array({
    CcZa::Value<&S::initE, &CCcZa::m_initE>(134),
    CcZa::Value<&S::finalE, &CCcZa::m_finalE>(135),
    CcZa::Count<&S::sweepSegments, &CCcZa::m_steps>(128),
    CcZa::Value<&S::sampleInterval, &CCcZa::m_sampleInterval>(138),
    CcZa::Value<&S::pulseWidth, &CCcZa::m_pulseWidth>(152),
    CcZa::Value<&S::quietTime, &CCcZa::m_quietTime>(139),
    CcZa::Value<&S::sensIndex, &CCcZa::m_sensIndex>(321),
    CcZa::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvYi = second::Bind<S, CDpvYi>;
// Width and period are exchanged as typed. The normaliser later puts both on a grid of 0.001 and,
// for DPV and NPV, ends with ThirdOfWidthPulseTiming.
constexpr auto kDpvYi = std::to_array({
    DpvYi::Value<&S::initE, &CDpvYi::m_initE>(134),
    DpvYi::Value<&S::finalE, &CDpvYi::m_finalE>(135),
    DpvYi::Value<&S::incrE, &CDpvYi::m_incrE>(153),
    DpvYi::Value<&S::amplitude, &CDpvYi::m_amplitude>(154),
    DpvYi::Value<&S::pulseWidth, &CDpvYi::m_pulseWidth>(152),
    DpvYi::Value<&S::pulsePeriod, &CDpvYi::m_pulsePeriod>(156),
    DpvYi::Value<&S::quietTime, &CDpvYi::m_quietTime>(139),
    DpvYi::Value<&S::sensIndex, &CDpvYi::m_sensIndex>(321),
});

using DpvYo = second::Bind<S, CDpvYo>;
// With two channels the pulse width has a floor of 0.1 s. The dialog rows do not enforce it; the
// normaliser step TwoChannelPulseWidthFloor does, and reports it with code 0.
constexpr auto kDpvYo = std::to_array({
    DpvYo::Value<&S::initE, &CDpvYo::m_initE>(134),
    DpvYo::Value<&S::finalE, &CDpvYo::m_finalE>(135),
    DpvYo::Value<&S::incrE, &CDpvYo::m_incrE>(153),
    DpvYo::Value<&S::amplitude, &CDpvYo::m_amplitude>(154),
    DpvYo::Value<&S::pulseWidth, &CDpvYo::m_pulseWidth>(152),
    DpvYo::Value<&S::pulsePeriod, &CDpvYo::m_pulsePeriod>(156),
    DpvYo::Value<&S::quietTime, &CDpvYo::m_quietTime>(139),
    DpvYo::Value<&S::sensIndex, &CDpvYo::m_sensIndex>(321),
    DpvYo::Value<&S::e2On, &CDpvYo::m_e2On>(521),
    DpvYo::Value<&S::e2Scan, &CDpvYo::m_e2Scan>(538),
    DpvYo::Value<&S::levelE, &CDpvYo::m_e2>(522, 1),
    DpvYo::Value<&S::sens2Index, &CDpvYo::m_sens2Index>(510),
});

using NpvYi = second::Bind<S, CNpvYi>;
// Matches the DPV rows except for the amplitude, which this dialog does not have; an amplitude
// entered for DPV or SWV stays in the set untouched.
constexpr auto kNpvYi = std::to_array({
    NpvYi::Value<&S::initE, &CNpvYi::m_initE>(134),
    NpvYi::Value<&S::finalE, &CNpvYi::m_finalE>(135),
    NpvYi::Value<&S::incrE, &CNpvYi::m_incrE>(153),
    NpvYi::Value<&S::pulseWidth, &CNpvYi::m_pulseWidth>(152),
    NpvYi::Value<&S::pulsePeriod, &CNpvYi::m_pulsePeriod>(156),
    NpvYi::Value<&S::quietTime, &CNpvYi::m_quietTime>(139),
    NpvYi::Value<&S::sensIndex, &CNpvYi::m_sensIndex>(321),
});

using NpvYo = second::Bind<S, CNpvYo>;
// Falls under the same 0.1 s floor as the two-channel DPV dialog, since the normaliser lists both
// techniques for it.
constexpr auto kNpvYo = std::to_array({
    NpvYo::Value<&S::initE, &CNpvYo::m_initE>(134),
    NpvYo::Value<&S::finalE, &CNpvYo::m_finalE>(135),
    NpvYo::Value<&S::incrE, &CNpvYo::m_incrE>(153),
    NpvYo::Value<&S::pulseWidth, &CNpvYo::m_pulseWidth>(152),
    NpvYo::Value<&S::pulsePeriod, &CNpvYo::m_pulsePeriod>(156),
    NpvYo::Value<&S::quietTime, &CNpvYo::m_quietTime>(139),
    NpvYo::Value<&S::sensIndex, &CNpvYo::m_sensIndex>(321),
    NpvYo::Value<&S::e2On, &CNpvYo::m_e2On>(521),
    NpvYo::Value<&S::e2Scan, &CNpvYo::m_e2Scan>(538),
    NpvYo::Value<&S::levelE, &CNpvYo::m_e2>(522, 1),
    NpvYo::Value<&S::sens2Index, &CNpvYo::m_sens2Index>(510),
});

using SwvYi = second::Bind<S, CSwvYi>;
// Timing is given by a frequency in place of a pulse width and period, so the floor on the pulse
// width does not apply and a cap on the frequency takes its place.
constexpr auto kSwvYi = std::to_array({
    SwvYi::Value<&S::initE, &CSwvYi::m_initE>(134),
    SwvYi::Value<&S::finalE, &CSwvYi::m_finalE>(135),
    SwvYi::Value<&S::incrE, &CSwvYi::m_incrE>(153),
    SwvYi::Value<&S::amplitude, &CSwvYi::m_amplitude>(154),
    SwvYi::Value<&S::frequency, &CSwvYi::m_frequency>(157),
    SwvYi::Value<&S::quietTime, &CSwvYi::m_quietTime>(139),
    SwvYi::Value<&S::sensIndex, &CSwvYi::m_sensIndex>(321),
});

using SwvYo = second::Bind<S, CSwvYo>;
// With two channels the cap is 20 Hz, applied by TwoChannelFrequencyCap and reported with code 1.
constexpr auto kSwvYo = std::to_array({
    SwvYo::Value<&S::initE, &CSwvYo::m_initE>(134),
    SwvYo::Value<&S::finalE, &CSwvYo::m_finalE>(135),
    SwvYo::Value<&S::incrE, &CSwvYo::m_incrE>(153),
    SwvYo::Value<&S::amplitude, &CSwvYo::m_amplitude>(154),
    SwvYo::Value<&S::frequency, &CSwvYo::m_frequency>(157),
    SwvYo::Value<&S::quietTime, &CSwvYo::m_quietTime>(139),
    SwvYo::Value<&S::sensIndex, &CSwvYo::m_sensIndex>(321),
    SwvYo::Value<&S::e2On, &CSwvYo::m_e2On>(521),
    SwvYo::Value<&S::e2Scan, &CSwvYo::m_e2Scan>(538),
    SwvYo::Value<&S::levelE, &CSwvYo::m_e2>(522, 1),
    SwvYo::Value<&S::sens2Index, &CSwvYo::m_sens2Index>(510),
});

using ItYi = second::Bind<S, CItYi>;
// The scales setting has a row kind of its own, ScalesDuringRun, which the DPA, TPA and DDPA
// tables also use for control 377; a plain Value row would bypass it. The closing hook copies the
// interval just read into `sampleIntervalUsed`.
constexpr auto kItYi = std::to_array({
    ItYi::Value<&S::initE, &CItYi::m_initE>(134),
    ItYi::Value<&S::sampleInterval, &CItYi::m_sampleInterval>(138),
    ItYi::Value<&S::runTime, &CItYi::m_runTime>(158),
    ItYi::Value<&S::quietTime, &CItYi::m_quietTime>(139),
    ItYi::Value<&S::sensIndex, &CItYi::m_sensIndex>(321),
    ItYi::ScalesDuringRun<&S::scalesDuringRun, &CItYi::m_scalesIndex>(377),
    ItYi::Value<&S::externalTrigger, &CItYi::m_externalTrigger>(450),
    ItYi::HookOut<IntervalUsedFollowsInterval>(),
});

using ItYo = second::Bind<S, CItYo>;
// Electrode 2 has an on switch for its potential and another for its current (i2On), and no scan
// mode as in the sweep dialogs. The hook again comes after the row of the interval it copies.
constexpr auto kItYo = std::to_array({
    ItYo::Value<&S::initE, &CItYo::m_initE>(134),
    ItYo::Value<&S::sampleInterval, &CItYo::m_sampleInterval>(138),
    ItYo::Value<&S::runTime, &CItYo::m_runTime>(158),
    ItYo::Value<&S::quietTime, &CItYo::m_quietTime>(139),
    ItYo::Value<&S::sensIndex, &CItYo::m_sensIndex>(321),
    ItYo::ScalesDuringRun<&S::scalesDuringRun, &CItYo::m_scalesIndex>(377),
    ItYo::Value<&S::externalTrigger, &CItYo::m_externalTrigger>(450),
    ItYo::Value<&S::e2On, &CItYo::m_e2On>(521),
    ItYo::Value<&S::i2On, &CItYo::m_i2On>(523),
    ItYo::Value<&S::levelE, &CItYo::m_e2>(522, 1),
    ItYo::Value<&S::sens2Index, &CItYo::m_sens2Index>(510),
    ItYo::HookOut<IntervalUsedFollowsInterval>(),
});

// The dialog keeps its own sensitivity list.
using BeZa = second::Bind<S, CBeZa>;
// Several members serve under other names here: initE is the electrolysis potential and holdTime
// the preelectrolysis time. The normaliser gives BE its own rules for them, a grid of 0.1 for the
// storage interval and whole numbers for holdTime.
constexpr auto kBeZa = std::to_array({
    BeZa::Value<&S::initE, &CBeZa::m_electrolysisE>(134),
    BeZa::Value<&S::sampleInterval, &CBeZa::m_dataStorageInterval>(138),
    BeZa::Value<&S::endCurrentRatio, &CBeZa::m_endCurrentRatio>(477),
    BeZa::Value<&S::preelectrolysisE, &CBeZa::m_preelectrolysisE>(503),
    BeZa::Value<&S::holdTime, &CBeZa::m_preelectrolysisTime>(504),
    BeZa::Value<&S::sensIndex, &CBeZa::m_sensIndex>(321),
});

using PsaZa = second::Bind<S, CPsaZa>;
// Exchanges no sensitivity, so the index chosen for another technique is kept. The sample interval
// goes on a grid of 0.001, a hundred times finer than the one BE uses for the same member.
constexpr auto kPsaZa = std::to_array({
    PsaZa::Value<&S::depositionE, &CPsaZa::m_depositionE>(456),
    PsaZa::Value<&S::finalE, &CPsaZa::m_finalE>(135),
    PsaZa::Value<&S::depositionTime, &CPsaZa::m_depositionTime>(457),
    PsaZa::Value<&S::sampleInterval, &CPsaZa::m_sampleInterval>(138),
    PsaZa::Value<&S::quietTime, &CPsaZa::m_quietTime>(139),
});

using DpaZa = second::Bind<S, CDpaZa>;
// The last argument is the element of levelE and levelT: 0 for cleaning, 1 and 2 for the two
// pulses. Element 1 is also the electrode-2 potential of the two-channel dialogs, so a pulse
// potential of 0.6 V entered here shows up there as the potential of electrode 2.
constexpr auto kDpaZa = std::to_array({
    DpaZa::Value<&S::initE, &CDpaZa::m_initE>(134),
    DpaZa::Value<&S::levelE, &CDpaZa::m_cleaningE>(531, 0),
    DpaZa::Value<&S::levelE, &CDpaZa::m_pulseE1>(522, 1),
    DpaZa::Value<&S::levelE, &CDpaZa::m_pulseE2>(535, 2),
    DpaZa::Value<&S::levelT, &CDpaZa::m_cleaningTime>(524, 0),
    DpaZa::Value<&S::levelT, &CDpaZa::m_pulseT1>(525, 1),
    DpaZa::Value<&S::levelT, &CDpaZa::m_pulseT2>(526, 2),
    DpaZa::Value<&S::runTime, &CDpaZa::m_runTime>(158),
    DpaZa::Value<&S::quietTime, &CDpaZa::m_quietTime>(139),
    DpaZa::Value<&S::sensIndex, &CDpaZa::m_sensIndex>(321),
    DpaZa::ScalesDuringRun<&S::scalesDuringRun, &CDpaZa::m_scalesIndex>(377),
    DpaZa::Value<&S::externalTrigger, &CDpaZa::m_externalTrigger>(450),
});

using TpaZa = second::Bind<S, CTpaZa>;
// Uses the same three elements and control ids as DPA, but element 0 is the first potential and
// not a cleaning step. The increment goes through SignedTolerance in the normaliser, where the
// pulse voltammetries have the plain Tolerance.
constexpr auto kTpaZa = std::to_array({
    TpaZa::Value<&S::levelE, &CTpaZa::m_potential1>(531, 0),
    TpaZa::Value<&S::levelE, &CTpaZa::m_potential2>(522, 1),
    TpaZa::Value<&S::levelE, &CTpaZa::m_potential3>(535, 2),
    TpaZa::Value<&S::levelT, &CTpaZa::m_duration1>(524, 0),
    TpaZa::Value<&S::levelT, &CTpaZa::m_duration2>(525, 1),
    TpaZa::Value<&S::levelT, &CTpaZa::m_duration3>(526, 2),
    TpaZa::Value<&S::incrE, &CTpaZa::m_incrE>(153),
    TpaZa::Value<&S::initE, &CTpaZa::m_initE>(134),
    TpaZa::Value<&S::finalE, &CTpaZa::m_finalE>(135),
    TpaZa::Value<&S::runTime, &CTpaZa::m_runTime>(158),
    TpaZa::Value<&S::quietTime, &CTpaZa::m_quietTime>(139),
    TpaZa::Value<&S::sensIndex, &CTpaZa::m_sensIndex>(321),
    TpaZa::ScalesDuringRun<&S::scalesDuringRun, &CTpaZa::m_scalesIndex>(377),
    TpaZa::Value<&S::externalTrigger, &CTpaZa::m_externalTrigger>(450),
});

using DdpaZa = second::Bind<S, CDdpaZa>;
// Two groups of cleaning and two pulses, in elements 0 to 2 and 3 to 5, so the first group is
// shared with DPA. A control id has a meaning inside its own dialog only: 523 is the third pulse
// potential here and the electrode-2 current switch in the i-t dialog.
constexpr auto kDdpaZa = std::to_array({
    DdpaZa::Value<&S::levelE, &CDdpaZa::m_cleaningE1>(531, 0),
    DdpaZa::Value<&S::levelE, &CDdpaZa::m_pulseE1>(522, 1),
    DdpaZa::Value<&S::levelE, &CDdpaZa::m_pulseE2>(535, 2),
    DdpaZa::Value<&S::levelE, &CDdpaZa::m_cleaningE2>(532, 3),
    DdpaZa::Value<&S::levelE, &CDdpaZa::m_pulseE3>(523, 4),
    DdpaZa::Value<&S::levelE, &CDdpaZa::m_pulseE4>(536, 5),
    DdpaZa::Value<&S::levelT, &CDdpaZa::m_cleaningTime1>(524, 0),
    DdpaZa::Value<&S::levelT, &CDdpaZa::m_pulseT1>(525, 1),
    DdpaZa::Value<&S::levelT, &CDdpaZa::m_pulseT2>(526, 2),
    DdpaZa::Value<&S::levelT, &CDdpaZa::m_cleaningTime2>(527, 3),
    DdpaZa::Value<&S::levelT, &CDdpaZa::m_pulseT3>(528, 4),
    DdpaZa::Value<&S::levelT, &CDdpaZa::m_pulseT4>(529, 5),
    DdpaZa::Value<&S::initE, &CDdpaZa::m_initE>(134),
    DdpaZa::Value<&S::runTime, &CDdpaZa::m_runTime>(158),
    DdpaZa::Value<&S::quietTime, &CDdpaZa::m_quietTime>(139),
    DdpaZa::Value<&S::sensIndex, &CDdpaZa::m_sensIndex>(321),
    DdpaZa::ScalesDuringRun<&S::scalesDuringRun, &CDdpaZa::m_scalesIndex>(377),
    DdpaZa::Value<&S::externalTrigger, &CDdpaZa::m_externalTrigger>(450),
});

using SecmZa = second::Bind<S, CSecmZa>;
// Some pairs differ in wording between set and dialog: `scanBothDirections` is m_samplingScheme
// and `approachBeforeImaging` is m_approachSurface. Distances and increment must leave at least
// two points in X and Y, which the normaliser looks after for SECM and SPC with TravelIncrement.
constexpr auto kSecmZa = std::to_array({
    SecmZa::Value<&S::probeE, &CSecmZa::m_probeE>(1006),
    SecmZa::Value<&S::substrateE, &CSecmZa::m_substrateE>(1007),
    SecmZa::Value<&S::e2On, &CSecmZa::m_e2On>(521),
    SecmZa::Value<&S::i2On, &CSecmZa::m_i2On>(523),
    SecmZa::Value<&S::sensIndex, &CSecmZa::m_sensIndex>(321),
    SecmZa::Value<&S::sens2Index, &CSecmZa::m_sens2Index>(510),
    SecmZa::Value<&S::xDistance, &CSecmZa::m_xDistance>(1010),
    SecmZa::Value<&S::yDistance, &CSecmZa::m_yDistance>(1011),
    SecmZa::Value<&S::incrDist, &CSecmZa::m_incrDist>(1013),
    SecmZa::Value<&S::incrTime, &CSecmZa::m_incrTime>(1014),
    SecmZa::Value<&S::secmLongMove, &CSecmZa::m_longDirection>(201),
    SecmZa::Value<&S::secmMode, &CSecmZa::m_secmMode>(1106),
    SecmZa::Value<&S::scanBothDirections, &CSecmZa::m_samplingScheme>(205),
    SecmZa::Value<&S::endCurrentMode, &CSecmZa::m_endCurrentMode>(207),
    SecmZa::Value<&S::endCurrentRatio, &CSecmZa::m_endCurrentRatio>(477),
    SecmZa::Value<&S::endCurrentLevel, &CSecmZa::m_endCurrentLevel>(1061),
    SecmZa::Value<&S::maxIncr, &CSecmZa::m_maxIncr>(1043),
    SecmZa::Value<&S::quietTime, &CSecmZa::m_quietTime>(139),
    SecmZa::Value<&S::withdrawDist, &CSecmZa::m_withdrawDist>(1056),
    SecmZa::Value<&S::currentTolerance, &CSecmZa::m_currentTolerance>(1109),
    SecmZa::Value<&S::returnToOrigin, &CSecmZa::m_returnToOrigin>(1059),
    SecmZa::Value<&S::approachBeforeImaging, &CSecmZa::m_approachSurface>(1192),
});

using PacZa = second::Bind<S, CPacZa>;
// The end-current mode sits on control 201, which the SECM dialog uses for the long direction,
// with its own mode on 207. Check the id against the dialog in question when copying rows between
// these tables.
constexpr auto kPacZa = std::to_array({
    PacZa::Value<&S::probeE, &CPacZa::m_probeE>(1006),
    PacZa::Value<&S::substrateE, &CPacZa::m_substrateE>(1007),
    PacZa::Value<&S::probeEOn, &CPacZa::m_e1PulseOn>(1259),
    PacZa::Value<&S::pulseE, &CPacZa::m_pulseE>(1008),
    PacZa::Value<&S::pulseT, &CPacZa::m_pulseDuration>(1260),
    PacZa::Value<&S::delayTime, &CPacZa::m_delayTime>(1261),
    PacZa::Value<&S::e2On, &CPacZa::m_e2On>(521),
    PacZa::Value<&S::i2On, &CPacZa::m_i2On>(523),
    PacZa::Value<&S::sensIndex, &CPacZa::m_sensIndex>(321),
    PacZa::Value<&S::sens2Index, &CPacZa::m_sens2Index>(510),
    PacZa::Value<&S::endCurrentMode, &CPacZa::m_endCurrentMode>(201),
    PacZa::Value<&S::endCurrentRatio, &CPacZa::m_endCurrentRatio>(477),
    PacZa::Value<&S::endCurrentLevel, &CPacZa::m_endCurrentLevel>(1061),
    PacZa::Value<&S::maxIncr, &CPacZa::m_maxIncr>(1043),
    PacZa::Value<&S::quietTime, &CPacZa::m_quietTime>(139),
    PacZa::Value<&S::withdrawDist, &CPacZa::m_withdrawDist>(1056),
});

using PxcZa = second::Bind<S, CPxcZa>;
// Reuses members under other roles: xDistance is the travel distance, endCurrentLevel the level to
// stop below and currentLimit the level to stop above. The travel distance may not be zero, which
// ProbeScanDistance reports with code 4. The route that opens this dialog belongs to PSC.
constexpr auto kPxcZa = std::to_array({
    PxcZa::Value<&S::probeE, &CPxcZa::m_probeE>(1006),
    PxcZa::Value<&S::substrateE, &CPxcZa::m_substrateE>(1007),
    PxcZa::Value<&S::probeEOn, &CPxcZa::m_e1PulseOn>(1259),
    PxcZa::Value<&S::pulseE, &CPxcZa::m_pulseE>(1008),
    PxcZa::Value<&S::pulseT, &CPxcZa::m_pulseDuration>(1260),
    PxcZa::Value<&S::delayTime, &CPxcZa::m_delayTime>(1261),
    PxcZa::Value<&S::e2On, &CPxcZa::m_e2On>(521),
    PxcZa::Value<&S::i2On, &CPxcZa::m_i2On>(523),
    PxcZa::Value<&S::sensIndex, &CPxcZa::m_sensIndex>(321),
    PxcZa::Value<&S::sens2Index, &CPxcZa::m_sens2Index>(510),
    PxcZa::Value<&S::xDistance, &CPxcZa::m_travelDistance>(1033),
    PxcZa::Value<&S::incrDist, &CPxcZa::m_incrDist>(1013),
    PxcZa::Value<&S::incrTime, &CPxcZa::m_incrTime>(1014),
    PxcZa::Value<&S::quietTime, &CPxcZa::m_quietTime>(139),
    PxcZa::Value<&S::endCurrentMode, &CPxcZa::m_stopMode>(204),
    PxcZa::Value<&S::endCurrentLevel, &CPxcZa::m_stopBelow>(1061),
    PxcZa::Value<&S::currentLimit, &CPxcZa::m_stopAbove>(1062),
    PxcZa::Value<&S::secmScanDir, &CPxcZa::m_scanDirection>(201),
    PxcZa::Value<&S::secmMode, &CPxcZa::m_secmMode>(1106),
});

// Which button ended the dialog comes back as `newPattern`: 1 for "Create New Pattern", 0 for OK.
using ScZa = second::Bind<S, CScZa>;
// The two hold times are elements 0 and 1 of levelT, shared with the pulse techniques.
// `newPattern` uses ReadBack, a row without a control id that runs from dialog to set; the value
// it had before the dialog does not reach the dialog through this table.
constexpr auto kScZa = std::to_array({
    ScZa::Value<&S::probeE, &CScZa::m_probeE1>(1006),
    ScZa::Value<&S::probeEOnValue, &CScZa::m_probeE2>(539),
    ScZa::Value<&S::substrateE, &CScZa::m_substrateE1>(1007),
    ScZa::Value<&S::substrateEOnValue, &CScZa::m_substrateE2>(1009),
    ScZa::Value<&S::e2On, &CScZa::m_e2On>(521),
    ScZa::Value<&S::sensIndex, &CScZa::m_sensIndex>(321),
    ScZa::Value<&S::sens2Index, &CScZa::m_sens2Index>(510),
    ScZa::Value<&S::xDistance, &CScZa::m_xDistance>(1010),
    ScZa::Value<&S::yDistance, &CScZa::m_yDistance>(1011),
    ScZa::Value<&S::incrDist, &CScZa::m_incrDist>(1013),
    ScZa::Value<&S::levelT, &CScZa::m_holdTime1>(524, 0),
    ScZa::Value<&S::levelT, &CScZa::m_holdTime2>(525, 1),
    ScZa::Value<&S::secmLongMove, &CScZa::m_longDirection>(201),
    ScZa::Value<&S::returnToOrigin, &CScZa::m_returnToOrigin>(1059),
    ScZa::ReadBack<&S::newPattern, &CScZa::m_createNewPattern>(),
});
// ---- Routing: technique -> one-channel dialog, two-channel dialog where the row has one. No
// case corrects the set before its dialog.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvYi, kCvYi>, &kCase<S, CCvYo, kCvYo>},
    {TechId::LSV, &kCase<S, CLsvYi, kLsvYi>, &kCase<S, CLsvYo, kLsvYo>},
    {TechId::CA, &kCase<S, CCaZa, kCaZa>, &kCase<S, CCaYo, kCaYo>},
    {TechId::CC, &kCase<S, CCcZa, kCcZa>},
    {TechId::DPV, &kCase<S, CDpvYi, kDpvYi>, &kCase<S, CDpvYo, kDpvYo>},
    {TechId::NPV, &kCase<S, CNpvYi, kNpvYi>, &kCase<S, CNpvYo, kNpvYo>},
    {TechId::SWV, &kCase<S, CSwvYi, kSwvYi>, &kCase<S, CSwvYo, kSwvYo>},
    {TechId::IT, &kCase<S, CItYi, kItYi>, &kCase<S, CItYo, kItYo>},
    {TechId::BE, &kCase<S, CBeZa, kBeZa>},
    {TechId::PSA, &kCase<S, CPsaZa, kPsaZa>},
    {TechId::DPA, &kCase<S, CDpaZa, kDpaZa>},
    {TechId::TPA, &kCase<S, CTpaZa, kTpaZa>},
    {TechId::DDPA, &kCase<S, CDdpaZa, kDdpaZa>},
    {TechId::SECM, &kCase<S, CSecmZa, kSecmZa>},
    {TechId::PAC, &kCase<S, CPacZa, kPacZa>},
    {TechId::PSC, &kCase<S, CPxcZa, kPxcZa>},
    {TechId::OCPT, &kCase<S, COcptKi, series::shared::kOcptKiRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::SPC, &kCase<S, CScZa, kScZa>},
};

// Both channels on the decades 1e-3 .. 1e-12 A/V.
constexpr series::SensitivityChannel<S> kChannels[] = {
    second::Channel<&S::sensIndex, &S::sensitivity>(second::kZaScale),
    second::Channel<&S::sens2Index, &S::sensitivity2>(second::kZaScale),
};

// TwoChannels decides between the two cases of a route; CC, BE and others that have one case use
// it for both. The channel list makes the editor turn the chosen sensitivity indices into A/V
// values, so `sensitivity` and `sensitivity2` agree with the dialog afterwards.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels, &second::TwoChannels<S>};

// ---- Normaliser.

using series::Techniques;

// The differential scan runs at 0.25 V/s at most: the user is told, then the rate is cut. The
// limit is compared with the stored rate, so an entered 0.256 (stored just above) is cut too.
void DifferentialScanRateCap(S& set)
{
    // The threshold lies a little above the cap: 0.253 V/s passes unchanged, while 0.3 V/s brings
    // up the box and becomes 0.25. After the cut the test fails, so a second run is silent.
    // Without a differential scan any rate is left alone here.
    if (set.e2OffsetScan != 0 && F(set.scanRate) > 0.256) {
        set.ShowParamWarning(5);
        set.scanRate = 0.25f;
    }
}

// Shared by the three grid entries below. SWV belongs to it although its dialog has no pulse width
// or period, so those members are gridded for SWV too.
constexpr auto kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV});

// The order of the entries counts. DifferentialScanRateCap stands before SweepInterval so that the
// interval is judged at the rate that will be run, and the 0.1 s floor stands before the grid on
// the pulse width. Trailing template numbers such as 0, 1 and 4 on the two-channel and probe steps
// are codes in kWarnings. ZeroBelow uses 0.0099999 because 0.01 held in a float is slightly less
// than 0.01: it is kept, while 0.005 becomes 0.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    second::kRoundPotentialsAndLevels<S>,
    second::kQuietTimeGrid<S>,
    {Techniques::Of({TechId::DPV, TechId::NPV}), &second::TwoChannelPulseWidthFloor<S, 0>},
    {Techniques::Of({TechId::SWV}), &second::TwoChannelFrequencyCap<S, 1>},
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::OCPT}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::OCPT}), &WindowFromInitAndFinal<S>},
    {Techniques::Of({TechId::CV, TechId::LSV}), &DifferentialScanRateCap},
    {Techniques::Of({TechId::CV, TechId::LSV}), &SweepInterval<S>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.1f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::PSA}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::TPA}), &SignedTolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::spareFloats, 3, 0.0099999>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::spareFloats, 4, 0.0099999>},
    {Techniques::Of({TechId::SECM, TechId::SPC}), &TravelIncrement<S>},
    {Techniques::Of({TechId::PSC}), &ProbeScanDistance<S, 4>},
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &ThirdOfWidthPulseTiming<S>},
};

// Codes are matched with numbers written in kNormaliser and in DifferentialScanRateCap, so
// renumber both sides together. Texts 2 and 3 tell the X from the Y direction, and their line
// breaks are part of the message.
constexpr series::WarningText kWarnings[] = {
    {0, "Minimum 0.1 sec pulse width for two channel measurement."},
    {1, "Maximum 20 Hz for two channel measurement."},
    {2, "Minimum 2 points needed for X direction.\nPlease readjust distance or increment."},
    {3, "Minimum 2 points needed for Y direction.\nPlease readjust distance or increment."},
    {4, "Distance can not be zero.\nPlease readjust distance."},
    {5, "Maximum 0.25V/s scan rate for differential CV scan."},
};

}  // namespace

// Combines the routes, the sensitivity channels and the two-channel test held in kEdit. The Report
// choice settles what happens with a technique that has no route: it is reported and not passed
// over in silence.
int CParamZa::EditParameters()
{
    return second::EditParameters(*this, kEdit, second::UnknownTechnique::Report);
}

// Works on the set in place, and the steps that correct an entry may open a warning box. The steps
// are picked by `technique`, so set it before calling.
void CParamZa::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Takes the technique as well as the scale, so `technique` must be up to date before the call. The
// result goes into sensIndex, the member the dialog rows read.
void CParamZa::SensitivityToIndex1()
{
    second::SensitivityToIndex(second::kZaScale, technique, sensitivity, sensIndex);
}

// Uses the same scale and technique for channel 2, since both channels span the same decades;
// sens2Index is what the two-channel dialogs and the probe dialogs show.
void CParamZa::SensitivityToIndex2()
{
    second::SensitivityToIndex(second::kZaScale, technique, sensitivity2, sens2Index);
}

// Const because showing a text leaves the set alone: the step that calls it makes the correction
// itself, as DifferentialScanRateCap does right after code 5.
void CParamZa::ShowParamWarning(int code) const
{
    series::ShowWarning(code, kWarnings);
}
