/*
 * Moves the settings of a CParamZaB object in and out of the dialog for its current technique, and
 * separately brings them within the limits of that technique. Constant tables hold nearly all of
 * the behaviour: each exchange table pairs settings with dialog members, the route table picks the
 * dialog and its exchange table by technique, and the normaliser table pairs checks with the
 * techniques they apply to. The member functions at the end hand the object and these tables to
 * shared series code. The tables are constexpr and hold no state, so every change lands in the
 * object itself, and the message texts are found by numeric code.
 */
#include "series/ParamZaB.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/KuExchangeRows.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKu.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesScanningProbe.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesRulesZa.h"
#include "series/SeriesWarning.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/ProbeConditioningDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZaB;
using series::kCase;
namespace second = series::second;
using namespace series::rule;

// The dialogs edit sweepSegments, while segments is a second count that has to agree with it. Each
// table here that exchanges sweepSegments therefore ends with this hook, or has it just before the
// auxiliary check; a new table with such a row needs it too, or segments keeps the count from
// before the dialog.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// Used by the two i-t tables alone. It runs after the dialog, so that sampleIntervalUsed takes the
// interval just entered and not the one from the previous edit.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;
// The auxiliary channel needs 5 ms per point (chronoamperometry, i-t), chronopotentiometry 0.5 ms;
// the bound before its dialog is not quite the bound after it.
constexpr auto AuxNeedsFiveMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;
// Both bounds sit a little under 0.0005 s, so that an interval of 0.5 ms stored with a small
// rounding error still keeps the auxiliary channel. This one is the tighter of the two: an
// interval of 0.00049995 s is below 0.00049999 and loses the channel on the way into the dialog.
constexpr auto AuxBeforePotentiometry = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
// The same 0.00049995 s is not below 0.0004999, so a channel switched on in the dialog at that
// interval survives the way out. Merging the two constants would change the result for intervals
// between the bounds.
constexpr auto AuxAfterPotentiometry = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;

// ---- Exchange rows in the exchange order; the two-channel rows add electrode 2 and channel 2.

using CvYiB = second::Bind<S, CCvYiB>;
// Each row names a setting, the dialog member it is exchanged with and the number of the dialog
// control. std::to_array takes the length from the list, so a row can be added without touching a
// count. The hook comes last because it reads sweepSegments, which must already hold the value
// from the dialog.
constexpr auto kCvYiB = std::to_array({
    CvYiB::Value<&S::initE, &CCvYiB::m_initE>(134),
    CvYiB::Value<&S::highE, &CCvYiB::m_highE>(149),
    CvYiB::Value<&S::lowE, &CCvYiB::m_lowE>(150),
    CvYiB::Value<&S::scanRate, &CCvYiB::m_scanRate>(137),
    CvYiB::Count<&S::sweepSegments, &CCvYiB::m_sweepSegments>(128),
    CvYiB::Value<&S::sampleInterval, &CCvYiB::m_sampleInterval>(138),
    CvYiB::Value<&S::quietTime, &CCvYiB::m_quietTime>(139),
    CvYiB::Value<&S::sensIndex, &CCvYiB::m_sensIndex>(321),
    CvYiB::Count<&S::initPolarity, &CCvYiB::m_initPolarity>(436),
    CvYiB::Value<&S::completeCycles, &CCvYiB::m_completeCycles>(1069),
    CvYiB::Value<&S::highResADC, &CCvYiB::m_highResolutionAdc>(1111),
    CvYiB::Value<&S::auxInputOn, &CCvYiB::m_auxInputOn>(1062),
    CvYiB::HookOut<SegmentsFollowSweepSegments>(),
});

// The electrode-2 radio group ("Off", "Constant E", "Scan", "Diff Scan") is carried by its three
// words.
using CvYoB = second::Bind<S, CCvYoB>;
// Repeats the one-channel rows in the same order and adds those of electrode 2 before the closing
// hook. The three mode words have control number 0, since no single control stands for any one of
// them. The potential of electrode 2 has no field of its own: it is element 1 of levelE, which the
// pulse techniques use for a pulse potential, so a value set there is shared between techniques.
constexpr auto kCvYoB = std::to_array({
    CvYoB::Value<&S::initE, &CCvYoB::m_initE>(134),
    CvYoB::Value<&S::highE, &CCvYoB::m_highE>(149),
    CvYoB::Value<&S::lowE, &CCvYoB::m_lowE>(150),
    CvYoB::Value<&S::scanRate, &CCvYoB::m_scanRate>(137),
    CvYoB::Count<&S::sweepSegments, &CCvYoB::m_sweepSegments>(128),
    CvYoB::Value<&S::sampleInterval, &CCvYoB::m_sampleInterval>(138),
    CvYoB::Value<&S::quietTime, &CCvYoB::m_quietTime>(139),
    CvYoB::Value<&S::sensIndex, &CCvYoB::m_sensIndex>(321),
    CvYoB::Count<&S::initPolarity, &CCvYoB::m_initPolarity>(436),
    CvYoB::Value<&S::completeCycles, &CCvYoB::m_completeCycles>(1069),
    CvYoB::Value<&S::highResADC, &CCvYoB::m_highResolutionAdc>(1111),
    CvYoB::Value<&S::auxInputOn, &CCvYoB::m_auxInputOn>(1062),
    CvYoB::Value<&S::e2On, &CCvYoB::m_e2On>(0),
    CvYoB::Value<&S::e2Scan, &CCvYoB::m_e2Scan>(0),
    CvYoB::Value<&S::e2OffsetScan, &CCvYoB::m_e2OffsetScan>(0),
    CvYoB::Value<&S::levelE, &CCvYoB::m_e2Potential>(522, 1),
    CvYoB::Value<&S::differentialE, &CCvYoB::m_differentialE>(1257),
    CvYoB::Value<&S::sens2Index, &CCvYoB::m_sens2Index>(510),
    CvYoB::Value<&S::channelsSwapped, &CCvYoB::m_channelsSwapped>(1063),
    CvYoB::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvYiB = second::Bind<S, CLsvYiB>;
// A linear sweep runs from initE to finalE and has no segments, so it needs no hook. It does not
// exchange highE and lowE either; for this technique the normaliser runs WindowFromInitAndFinal,
// where cyclic voltammetry gets ScanWindow.
constexpr auto kLsvYiB = std::to_array({
    LsvYiB::Value<&S::initE, &CLsvYiB::m_initE>(134),
    LsvYiB::Value<&S::finalE, &CLsvYiB::m_finalE>(135),
    LsvYiB::Value<&S::scanRate, &CLsvYiB::m_scanRate>(137),
    LsvYiB::Value<&S::sampleInterval, &CLsvYiB::m_sampleInterval>(138),
    LsvYiB::Value<&S::quietTime, &CLsvYiB::m_quietTime>(139),
    LsvYiB::Value<&S::sensIndex, &CLsvYiB::m_sensIndex>(321),
    LsvYiB::Value<&S::highResADC, &CLsvYiB::m_highResolutionAdc>(1111),
    LsvYiB::Value<&S::auxInputOn, &CLsvYiB::m_auxInputOn>(1062),
});

using LsvYoB = second::Bind<S, CLsvYoB>;
// Adds the same seven electrode 2 rows as the cyclic table, with the same control numbers and the
// same element 1 of levelE. The flags e2On, e2Scan and e2OffsetScan filled here are what
// TwoChannelSweep and the scan rate cap later test, so all three must be exchanged together.
constexpr auto kLsvYoB = std::to_array({
    LsvYoB::Value<&S::initE, &CLsvYoB::m_initE>(134),
    LsvYoB::Value<&S::finalE, &CLsvYoB::m_finalE>(135),
    LsvYoB::Value<&S::scanRate, &CLsvYoB::m_scanRate>(137),
    LsvYoB::Value<&S::sampleInterval, &CLsvYoB::m_sampleInterval>(138),
    LsvYoB::Value<&S::quietTime, &CLsvYoB::m_quietTime>(139),
    LsvYoB::Value<&S::sensIndex, &CLsvYoB::m_sensIndex>(321),
    LsvYoB::Value<&S::highResADC, &CLsvYoB::m_highResolutionAdc>(1111),
    LsvYoB::Value<&S::auxInputOn, &CLsvYoB::m_auxInputOn>(1062),
    LsvYoB::Value<&S::e2On, &CLsvYoB::m_e2On>(0),
    LsvYoB::Value<&S::e2Scan, &CLsvYoB::m_e2Scan>(0),
    LsvYoB::Value<&S::e2OffsetScan, &CLsvYoB::m_e2OffsetScan>(0),
    LsvYoB::Value<&S::levelE, &CLsvYoB::m_e2Potential>(522, 1),
    LsvYoB::Value<&S::differentialE, &CLsvYoB::m_differentialE>(1257),
    LsvYoB::Value<&S::sens2Index, &CLsvYoB::m_sens2Index>(510),
    LsvYoB::Value<&S::channelsSwapped, &CLsvYoB::m_channelsSwapped>(1063),
});

using CaYiB = second::Bind<S, CCaYiB>;
// The auxiliary check stands at both ends because the dialog can change the interval as well as
// the switch. With 0.001 s stored, the dialog opens with the channel off; if the user then turns
// it on and leaves 0.001 s, the second check clears it again. At 0.005 s it stays on both times,
// as the bound is 0.004999.
constexpr auto kCaYiB = std::to_array({
    CaYiB::HookIn<AuxNeedsFiveMilliseconds>(),
    CaYiB::Value<&S::initE, &CCaYiB::m_initE>(134),
    CaYiB::Value<&S::highE, &CCaYiB::m_highE>(149),
    CaYiB::Value<&S::lowE, &CCaYiB::m_lowE>(150),
    CaYiB::Count<&S::sweepSegments, &CCaYiB::m_steps>(128),
    CaYiB::Value<&S::sampleInterval, &CCaYiB::m_sampleInterval>(138),
    CaYiB::Value<&S::pulseWidth, &CCaYiB::m_pulseWidth>(152),
    CaYiB::Value<&S::quietTime, &CCaYiB::m_quietTime>(139),
    CaYiB::Value<&S::sensIndex, &CCaYiB::m_sensIndex>(321),
    CaYiB::Count<&S::initPolarity, &CCaYiB::m_polarityIndex>(436),
    CaYiB::Value<&S::auxInputOn, &CCaYiB::m_auxRecording>(1062),
    CaYiB::HookOut<SegmentsFollowSweepSegments>(),
    CaYiB::HookOut<AuxNeedsFiveMilliseconds>(),
});

using CaYoB = second::Bind<S, CCaYoB>;
// Electrode 2 has two flags here, on and scan, each with a control number of its own, unlike the
// sweep dialogs with their shared radio group. There is no offset scan row, so e2OffsetScan keeps
// whatever value a sweep dialog last gave it.
constexpr auto kCaYoB = std::to_array({
    CaYoB::HookIn<AuxNeedsFiveMilliseconds>(),
    CaYoB::Value<&S::initE, &CCaYoB::m_initE>(134),
    CaYoB::Value<&S::highE, &CCaYoB::m_highE>(149),
    CaYoB::Value<&S::lowE, &CCaYoB::m_lowE>(150),
    CaYoB::Count<&S::sweepSegments, &CCaYoB::m_steps>(128),
    CaYoB::Value<&S::sampleInterval, &CCaYoB::m_sampleInterval>(138),
    CaYoB::Value<&S::pulseWidth, &CCaYoB::m_pulseWidth>(152),
    CaYoB::Value<&S::quietTime, &CCaYoB::m_quietTime>(139),
    CaYoB::Value<&S::sensIndex, &CCaYoB::m_sensIndex>(321),
    CaYoB::Count<&S::initPolarity, &CCaYoB::m_polarityIndex>(436),
    CaYoB::Value<&S::auxInputOn, &CCaYoB::m_auxRecording>(1062),
    CaYoB::Value<&S::e2On, &CCaYoB::m_e2On>(521),
    CaYoB::Value<&S::e2Scan, &CCaYoB::m_e2Scan>(538),
    CaYoB::Value<&S::levelE, &CCaYoB::m_e2>(522, 1),
    CaYoB::Value<&S::sens2Index, &CCaYoB::m_sens2Index>(510),
    CaYoB::HookOut<SegmentsFollowSweepSegments>(),
    CaYoB::HookOut<AuxNeedsFiveMilliseconds>(),
});

// The dialog lists the ten current decades, then the four charge ranges.
using CcZaB = second::Bind<S, CCcZaB>;
// One sensIndex covers both groups of the list, fourteen entries in all. The order of the groups
// matters: the entry 1e-6 is the fourth of the current decades but also the first charge range,
// the eleventh entry, so the index tells apart what the bare value cannot. The step potentials are
// initE and finalE here, where chronoamperometry uses highE and lowE.
constexpr auto kCcZaB = std::to_array({
    CcZaB::Value<&S::initE, &CCcZaB::m_initE>(134),
    CcZaB::Value<&S::finalE, &CCcZaB::m_finalE>(135),
    CcZaB::Count<&S::sweepSegments, &CCcZaB::m_steps>(128),
    CcZaB::Value<&S::sampleInterval, &CCcZaB::m_sampleInterval>(138),
    CcZaB::Value<&S::pulseWidth, &CCcZaB::m_pulseWidth>(152),
    CcZaB::Value<&S::quietTime, &CCcZaB::m_quietTime>(139),
    CcZaB::Value<&S::sensIndex, &CCcZaB::m_sensIndex>(321),
    CcZaB::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvYiB = second::Bind<S, CDpvYiB>;
// The increment, pulse width and period are exchanged as the user typed them. Their adjustment is
// left to the normaliser, which first applies a tolerance to these three and then runs
// ThirdOfWidthPulseTiming for this technique, so a limit on them belongs there and not in this
// table.
constexpr auto kDpvYiB = std::to_array({
    DpvYiB::Value<&S::initE, &CDpvYiB::m_initE>(134),
    DpvYiB::Value<&S::finalE, &CDpvYiB::m_finalE>(135),
    DpvYiB::Value<&S::incrE, &CDpvYiB::m_incrE>(153),
    DpvYiB::Value<&S::amplitude, &CDpvYiB::m_amplitude>(154),
    DpvYiB::Value<&S::pulseWidth, &CDpvYiB::m_pulseWidth>(152),
    DpvYiB::Value<&S::sampleWidth, &CDpvYiB::m_sampleWidth>(155),
    DpvYiB::Value<&S::pulsePeriod, &CDpvYiB::m_pulsePeriod>(156),
    DpvYiB::Value<&S::quietTime, &CDpvYiB::m_quietTime>(139),
    DpvYiB::Value<&S::sensIndex, &CDpvYiB::m_sensIndex>(321),
});

using DpvYoB = second::Bind<S, CDpvYoB>;
// The rows up to sensIndex match the one-channel table, so a change to one of them usually has to
// be made in both. Electrode 2 follows with on, scan, potential and sensitivity, in the form
// shared by the two-channel dialogs of the pulse voltammetries.
constexpr auto kDpvYoB = std::to_array({
    DpvYoB::Value<&S::initE, &CDpvYoB::m_initE>(134),
    DpvYoB::Value<&S::finalE, &CDpvYoB::m_finalE>(135),
    DpvYoB::Value<&S::incrE, &CDpvYoB::m_incrE>(153),
    DpvYoB::Value<&S::amplitude, &CDpvYoB::m_amplitude>(154),
    DpvYoB::Value<&S::pulseWidth, &CDpvYoB::m_pulseWidth>(152),
    DpvYoB::Value<&S::sampleWidth, &CDpvYoB::m_sampleWidth>(155),
    DpvYoB::Value<&S::pulsePeriod, &CDpvYoB::m_pulsePeriod>(156),
    DpvYoB::Value<&S::quietTime, &CDpvYoB::m_quietTime>(139),
    DpvYoB::Value<&S::sensIndex, &CDpvYoB::m_sensIndex>(321),
    DpvYoB::Value<&S::e2On, &CDpvYoB::m_e2On>(521),
    DpvYoB::Value<&S::e2Scan, &CDpvYoB::m_e2Scan>(538),
    DpvYoB::Value<&S::levelE, &CDpvYoB::m_e2>(522, 1),
    DpvYoB::Value<&S::sens2Index, &CDpvYoB::m_sens2Index>(510),
});

using NpvYiB = second::Bind<S, CNpvYiB>;
// Same as the differential pulse table without an amplitude row, so amplitude keeps its value from
// another technique while this one is edited. The pulse timing goes through the same normaliser
// steps as there.
constexpr auto kNpvYiB = std::to_array({
    NpvYiB::Value<&S::initE, &CNpvYiB::m_initE>(134),
    NpvYiB::Value<&S::finalE, &CNpvYiB::m_finalE>(135),
    NpvYiB::Value<&S::incrE, &CNpvYiB::m_incrE>(153),
    NpvYiB::Value<&S::pulseWidth, &CNpvYiB::m_pulseWidth>(152),
    NpvYiB::Value<&S::sampleWidth, &CNpvYiB::m_sampleWidth>(155),
    NpvYiB::Value<&S::pulsePeriod, &CNpvYiB::m_pulsePeriod>(156),
    NpvYiB::Value<&S::quietTime, &CNpvYiB::m_quietTime>(139),
    NpvYiB::Value<&S::sensIndex, &CNpvYiB::m_sensIndex>(321),
});

using NpvYoB = second::Bind<S, CNpvYoB>;
// The electrode 2 potential again goes to element 1 of levelE. Editing it here also changes what
// the chronoamperometry, i-t and other two-channel dialogs show next.
constexpr auto kNpvYoB = std::to_array({
    NpvYoB::Value<&S::initE, &CNpvYoB::m_initE>(134),
    NpvYoB::Value<&S::finalE, &CNpvYoB::m_finalE>(135),
    NpvYoB::Value<&S::incrE, &CNpvYoB::m_incrE>(153),
    NpvYoB::Value<&S::pulseWidth, &CNpvYoB::m_pulseWidth>(152),
    NpvYoB::Value<&S::sampleWidth, &CNpvYoB::m_sampleWidth>(155),
    NpvYoB::Value<&S::pulsePeriod, &CNpvYoB::m_pulsePeriod>(156),
    NpvYoB::Value<&S::quietTime, &CNpvYoB::m_quietTime>(139),
    NpvYoB::Value<&S::sensIndex, &CNpvYoB::m_sensIndex>(321),
    NpvYoB::Value<&S::e2On, &CNpvYoB::m_e2On>(521),
    NpvYoB::Value<&S::e2Scan, &CNpvYoB::m_e2Scan>(538),
    NpvYoB::Value<&S::levelE, &CNpvYoB::m_e2>(522, 1),
    NpvYoB::Value<&S::sens2Index, &CNpvYoB::m_sens2Index>(510),
});

using SwvYiB = second::Bind<S, CSwvYiB>;
// The pulse timing is given by a frequency, so no pulse width, sample width or period is
// exchanged. The frequency is a Value row and may have a fraction, while the modulation table
// passes the same setting as a Count. The normaliser still applies its tolerances to the unseen
// pulse widths and period, because this technique belongs to kPulseVoltammetries.
constexpr auto kSwvYiB = std::to_array({
    SwvYiB::Value<&S::initE, &CSwvYiB::m_initE>(134),
    SwvYiB::Value<&S::finalE, &CSwvYiB::m_finalE>(135),
    SwvYiB::Value<&S::incrE, &CSwvYiB::m_incrE>(153),
    SwvYiB::Value<&S::amplitude, &CSwvYiB::m_amplitude>(154),
    SwvYiB::Value<&S::frequency, &CSwvYiB::m_frequency>(157),
    SwvYiB::Value<&S::quietTime, &CSwvYiB::m_quietTime>(139),
    SwvYiB::Value<&S::sensIndex, &CSwvYiB::m_sensIndex>(321),
});

using SwvYoB = second::Bind<S, CSwvYoB>;
// Takes the one-channel rows unchanged and adds the four electrode 2 rows used by the other pulse
// voltammetries, with the same control numbers 521, 538, 522 and 510.
constexpr auto kSwvYoB = std::to_array({
    SwvYoB::Value<&S::initE, &CSwvYoB::m_initE>(134),
    SwvYoB::Value<&S::finalE, &CSwvYoB::m_finalE>(135),
    SwvYoB::Value<&S::incrE, &CSwvYoB::m_incrE>(153),
    SwvYoB::Value<&S::amplitude, &CSwvYoB::m_amplitude>(154),
    SwvYoB::Value<&S::frequency, &CSwvYoB::m_frequency>(157),
    SwvYoB::Value<&S::quietTime, &CSwvYoB::m_quietTime>(139),
    SwvYoB::Value<&S::sensIndex, &CSwvYoB::m_sensIndex>(321),
    SwvYoB::Value<&S::e2On, &CSwvYoB::m_e2On>(521),
    SwvYoB::Value<&S::e2Scan, &CSwvYoB::m_e2Scan>(538),
    SwvYoB::Value<&S::levelE, &CSwvYoB::m_e2>(522, 1),
    SwvYoB::Value<&S::sens2Index, &CSwvYoB::m_sens2Index>(510),
});

// The interval the user leaves is the one recorded and the one acquired.
using ItYiB = second::Bind<S, CItYiB>;
// The number of scales has a row kind of its own because the dialog side is a list index and not
// the number. Of the closing hooks, the first copies the new interval to sampleIntervalUsed and
// the second may switch the auxiliary channel off; both read sampleInterval, so both must come
// after its row.
constexpr auto kItYiB = std::to_array({
    ItYiB::HookIn<AuxNeedsFiveMilliseconds>(),
    ItYiB::Value<&S::initE, &CItYiB::m_initE>(134),
    ItYiB::Value<&S::runTime, &CItYiB::m_runTime>(158),
    ItYiB::Value<&S::sampleInterval, &CItYiB::m_sampleInterval>(138),
    ItYiB::Value<&S::quietTime, &CItYiB::m_quietTime>(139),
    ItYiB::ScalesDuringRun<&S::scalesDuringRun, &CItYiB::m_scalesIndex>(377),
    ItYiB::Value<&S::sensIndex, &CItYiB::m_sensIndex>(321),
    ItYiB::Value<&S::auxInputOn, &CItYiB::m_auxRecording>(1062),
    ItYiB::Value<&S::externalTrigger, &CItYiB::m_externalTrigger>(450),
    ItYiB::HookOut<IntervalUsedFollowsInterval>(),
    ItYiB::HookOut<AuxNeedsFiveMilliseconds>(),
});

using ItYoB = second::Bind<S, CItYoB>;
// Here electrode 2 has a flag for its current, i2On, in place of the scan flag of the other
// two-channel dialogs, since no sweep takes place. The hooks are the same as in the one-channel
// table and have to stay in step with it.
constexpr auto kItYoB = std::to_array({
    ItYoB::HookIn<AuxNeedsFiveMilliseconds>(),
    ItYoB::Value<&S::initE, &CItYoB::m_initE>(134),
    ItYoB::Value<&S::runTime, &CItYoB::m_runTime>(158),
    ItYoB::Value<&S::sampleInterval, &CItYoB::m_sampleInterval>(138),
    ItYoB::Value<&S::quietTime, &CItYoB::m_quietTime>(139),
    ItYoB::ScalesDuringRun<&S::scalesDuringRun, &CItYoB::m_scalesIndex>(377),
    ItYoB::Value<&S::sensIndex, &CItYoB::m_sensIndex>(321),
    ItYoB::Value<&S::auxInputOn, &CItYoB::m_auxRecording>(1062),
    ItYoB::Value<&S::externalTrigger, &CItYoB::m_externalTrigger>(450),
    ItYoB::Value<&S::e2On, &CItYoB::m_e2On>(521),
    ItYoB::Value<&S::i2On, &CItYoB::m_i2On>(523),
    ItYoB::Value<&S::levelE, &CItYoB::m_e2>(522, 1),
    ItYoB::Value<&S::sens2Index, &CItYoB::m_sens2Index>(510),
    ItYoB::HookOut<IntervalUsedFollowsInterval>(),
    ItYoB::HookOut<AuxNeedsFiveMilliseconds>(),
});

using BeZaB = second::Bind<S, CBeZaB>;
// The electrolysis potential is stored in initE and the time of the preelectrolysis in holdTime,
// so these general fields have a special meaning for this technique. The storage interval and
// holdTime are rounded later by two normaliser steps of their own, NearHalf and WholeNearHalf.
constexpr auto kBeZaB = std::to_array({
    BeZaB::Value<&S::initE, &CBeZaB::m_electrolysisE>(134),
    BeZaB::Value<&S::sampleInterval, &CBeZaB::m_dataStorageInterval>(138),
    BeZaB::Value<&S::endCurrentRatio, &CBeZaB::m_endCurrentRatio>(477),
    BeZaB::Value<&S::preelectrolysisE, &CBeZaB::m_preelectrolysisE>(503),
    BeZaB::Value<&S::holdTime, &CBeZaB::m_preelectrolysisTime>(504),
    BeZaB::Value<&S::sensIndex, &CBeZaB::m_sensIndex>(321),
});

// The modulation frequency and the cycles are whole numbers in the dialog; `segments` is edited
// directly.
using HmvZaB = second::Bind<S, CHmvZaB>;
// Because segments is edited directly there is no sweepSegments row, and the hook that copies one
// to the other must not be added: it would overwrite the count just entered. Control numbers have
// meaning within one dialog only, as 155 shows: it is the rotation rate here and the sample width
// in the pulse dialogs.
constexpr auto kHmvZaB = std::to_array({
    HmvZaB::Value<&S::initE, &CHmvZaB::m_initE>(134),
    HmvZaB::Value<&S::finalE, &CHmvZaB::m_finalE>(135),
    HmvZaB::Value<&S::incrE, &CHmvZaB::m_incrE>(153),
    HmvZaB::Value<&S::rdeRate, &CHmvZaB::m_rdeRate>(155),
    HmvZaB::Count<&S::frequency, &CHmvZaB::m_frequency>(157),
    HmvZaB::Value<&S::amplitude, &CHmvZaB::m_amplitude>(154),
    HmvZaB::Count<&S::segments, &CHmvZaB::m_segments>(465),
    HmvZaB::Value<&S::quietTime, &CHmvZaB::m_quietTime>(139),
    HmvZaB::Value<&S::sensIndex, &CHmvZaB::m_sensIndex>(321),
});

using CpZaB = second::Bind<S, CCpZaB>;
// Element 0 of levelT is the cathodic time and element 1 the anodic time, matching current1 and
// current2. Numbers 377 and 450, which elsewhere belong to the scales and the external trigger,
// are the polarity and the anodic current in this dialog. The two auxiliary checks are different
// constants, so the opening hook cannot simply be reused at the end.
constexpr auto kCpZaB = std::to_array({
    CpZaB::HookIn<AuxBeforePotentiometry>(),
    CpZaB::Value<&S::current1, &CCpZaB::m_cathodicCurrent>(449),
    CpZaB::Value<&S::current2, &CCpZaB::m_anodicCurrent>(450),
    CpZaB::Value<&S::highE, &CCpZaB::m_highELimit>(149),
    CpZaB::Value<&S::lowE, &CCpZaB::m_lowELimit>(150),
    CpZaB::Value<&S::levelT, &CCpZaB::m_cathodicTime>(524, 0),
    CpZaB::Value<&S::levelT, &CCpZaB::m_anodicTime>(525, 1),
    CpZaB::Count<&S::initPolarity, &CCpZaB::m_polarityIndex>(377),
    CpZaB::Count<&S::sweepSegments, &CCpZaB::m_segments>(128),
    CpZaB::Value<&S::sampleInterval, &CCpZaB::m_dataStorageInterval>(138),
    CpZaB::Value<&S::currentSwitchMode, &CCpZaB::m_switchPriority>(201),
    CpZaB::Value<&S::auxInputOn, &CCpZaB::m_auxRecording>(1062),
    CpZaB::HookOut<SegmentsFollowSweepSegments>(),
    CpZaB::HookOut<AuxAfterPotentiometry>(),
});

// The stripping current goes in as its magnitude, and stays so after Cancel.
using PsaZaB = second::Bind<S, CPsaZaB>;
// A stored current1 of -2e-5 becomes 2e-5 before the dialog shows it. The hook changes the setting
// itself and not just the dialog member, which is why cancelling does not bring the sign back.
// Since chronopotentiometry uses current1 as its cathodic current, that value is affected too.
constexpr auto kPsaZaB = std::to_array({
    PsaZaB::HookIn<&Magnitude<&S::current1>>(),
    PsaZaB::Value<&S::depositionE, &CPsaZaB::m_depositionE>(456),
    PsaZaB::Value<&S::finalE, &CPsaZaB::m_finalE>(135),
    PsaZaB::Value<&S::depositionTime, &CPsaZaB::m_depositionTime>(457),
    PsaZaB::Value<&S::current1, &CPsaZaB::m_strippingCurrent>(458),
    PsaZaB::Value<&S::quietTime, &CPsaZaB::m_quietTime>(139),
    PsaZaB::Value<&S::sampleInterval, &CPsaZaB::m_sampleInterval>(138),
});

using DpaZaB = second::Bind<S, CDpaZaB>;
// Potentials and times are matched by element: 0 is the cleaning phase, 1 and 2 are the two
// pulses, so pulse 2 is levelE[2] held for levelT[2]. The cycles are stored as sweepSegments and
// therefore need the closing hook. The open circuit flag is an array as well, and this technique
// uses just its element 0.
constexpr auto kDpaZaB = std::to_array({
    DpaZaB::Value<&S::initE, &CDpaZaB::m_initE>(134),
    DpaZaB::Value<&S::levelE, &CDpaZaB::m_cleaningE>(531, 0),
    DpaZaB::Value<&S::levelE, &CDpaZaB::m_pulseE1>(522, 1),
    DpaZaB::Value<&S::levelE, &CDpaZaB::m_pulseE2>(535, 2),
    DpaZaB::Value<&S::levelT, &CDpaZaB::m_cleaningTime>(524, 0),
    DpaZaB::Value<&S::levelT, &CDpaZaB::m_pulseT1>(525, 1),
    DpaZaB::Value<&S::levelT, &CDpaZaB::m_pulseT2>(526, 2),
    DpaZaB::Count<&S::sweepSegments, &CDpaZaB::m_cycles>(128),
    DpaZaB::Value<&S::quietTime, &CDpaZaB::m_quietTime>(139),
    DpaZaB::ScalesDuringRun<&S::scalesDuringRun, &CDpaZaB::m_scalesIndex>(377),
    DpaZaB::Value<&S::sensIndex, &CDpaZaB::m_sensIndex>(321),
    DpaZaB::Value<&S::cleanOpenCircuit, &CDpaZaB::m_openCircuitCleaning>(450, 0),
    DpaZaB::Value<&S::externalTrigger, &CDpaZaB::m_externalTrigger>(451),
    DpaZaB::HookOut<SegmentsFollowSweepSegments>(),
});

using TpaZaB = second::Bind<S, CTpaZaB>;
// Uses the same elements 0 to 2 and the same control numbers as the double pulse table, so the two
// techniques share their stored potentials and times. It adds incrE and finalE, which the
// normaliser step TriplePulseIncrement handles. The two-channel dialog for this technique takes
// its rows from a shared table, not from this file.
constexpr auto kTpaZaB = std::to_array({
    TpaZaB::Value<&S::levelE, &CTpaZaB::m_potential1>(531, 0),
    TpaZaB::Value<&S::levelE, &CTpaZaB::m_potential2>(522, 1),
    TpaZaB::Value<&S::levelE, &CTpaZaB::m_potential3>(535, 2),
    TpaZaB::Value<&S::levelT, &CTpaZaB::m_duration1>(524, 0),
    TpaZaB::Value<&S::levelT, &CTpaZaB::m_duration2>(525, 1),
    TpaZaB::Value<&S::levelT, &CTpaZaB::m_duration3>(526, 2),
    TpaZaB::Value<&S::incrE, &CTpaZaB::m_incrE>(153),
    TpaZaB::Value<&S::initE, &CTpaZaB::m_initE>(134),
    TpaZaB::Value<&S::finalE, &CTpaZaB::m_finalE>(135),
    TpaZaB::Count<&S::sweepSegments, &CTpaZaB::m_cycles>(128),
    TpaZaB::Value<&S::quietTime, &CTpaZaB::m_quietTime>(139),
    TpaZaB::ScalesDuringRun<&S::scalesDuringRun, &CTpaZaB::m_scalesIndex>(377),
    TpaZaB::Value<&S::sensIndex, &CTpaZaB::m_sensIndex>(321),
    TpaZaB::Value<&S::cleanOpenCircuit, &CTpaZaB::m_openCircuit>(450, 0),
    TpaZaB::Value<&S::externalTrigger, &CTpaZaB::m_externalTrigger>(451),
    TpaZaB::HookOut<SegmentsFollowSweepSegments>(),
});

using DdpaZaB = second::Bind<S, CDdpaZaB>;
// Six phases fill elements 0 to 5 of levelE and levelT: 0 to 2 are the first cleaning and pulses 1
// and 2, 3 to 5 the second cleaning and pulses 3 and 4. Pulse 3 is thus levelE[4] for levelT[4].
// The second open circuit flag is element 1 with control 452, because 451 is taken by the external
// trigger.
constexpr auto kDdpaZaB = std::to_array({
    DdpaZaB::Value<&S::levelE, &CDdpaZaB::m_cleaningE1>(531, 0),
    DdpaZaB::Value<&S::levelE, &CDdpaZaB::m_pulseE1>(522, 1),
    DdpaZaB::Value<&S::levelE, &CDdpaZaB::m_pulseE2>(535, 2),
    DdpaZaB::Value<&S::levelE, &CDdpaZaB::m_cleaningE2>(532, 3),
    DdpaZaB::Value<&S::levelE, &CDdpaZaB::m_pulseE3>(523, 4),
    DdpaZaB::Value<&S::levelE, &CDdpaZaB::m_pulseE4>(536, 5),
    DdpaZaB::Value<&S::levelT, &CDdpaZaB::m_cleaningTime1>(524, 0),
    DdpaZaB::Value<&S::levelT, &CDdpaZaB::m_pulseT1>(525, 1),
    DdpaZaB::Value<&S::levelT, &CDdpaZaB::m_pulseT2>(526, 2),
    DdpaZaB::Value<&S::levelT, &CDdpaZaB::m_cleaningTime2>(527, 3),
    DdpaZaB::Value<&S::levelT, &CDdpaZaB::m_pulseT3>(528, 4),
    DdpaZaB::Value<&S::levelT, &CDdpaZaB::m_pulseT4>(529, 5),
    DdpaZaB::Value<&S::initE, &CDdpaZaB::m_initE>(134),
    DdpaZaB::Count<&S::sweepSegments, &CDdpaZaB::m_cycles>(128),
    DdpaZaB::Value<&S::quietTime, &CDdpaZaB::m_quietTime>(139),
    DdpaZaB::ScalesDuringRun<&S::scalesDuringRun, &CDdpaZaB::m_scalesIndex>(377),
    DdpaZaB::Value<&S::sensIndex, &CDdpaZaB::m_sensIndex>(321),
    DdpaZaB::Value<&S::cleanOpenCircuit, &CDdpaZaB::m_openCircuitCleaning1>(450, 0),
    DdpaZaB::Value<&S::cleanOpenCircuit, &CDdpaZaB::m_openCircuitCleaning2>(452, 1),
    DdpaZaB::Value<&S::externalTrigger, &CDdpaZaB::m_externalTrigger>(451),
    DdpaZaB::HookOut<SegmentsFollowSweepSegments>(),
});

using CpcrZaB = second::Bind<S, CCpcrZaB>;
// The sweep variable is a current, so current1 and current2 are its ends and scanRate holds a
// current scan rate. The potentials highE and lowE are limits and not turning points, which is why
// the normaliser gives this technique OrderLimits and not ScanWindow.
constexpr auto kCpcrZaB = std::to_array({
    CpcrZaB::Value<&S::current1, &CCpcrZaB::m_initialCurrent>(449),
    CpcrZaB::Value<&S::current2, &CCpcrZaB::m_finalCurrent>(450),
    CpcrZaB::Value<&S::highE, &CCpcrZaB::m_highELimit>(149),
    CpcrZaB::Value<&S::lowE, &CCpcrZaB::m_lowELimit>(150),
    CpcrZaB::Value<&S::scanRate, &CCpcrZaB::m_currentScanRate>(137),
    CpcrZaB::Value<&S::sampleInterval, &CCpcrZaB::m_dataStorageInterval>(138),
});

using SecmZaB = second::Bind<S, CSecmZaB>;
// The constant current is kept in current1, the same field as the stripping or cathodic current of
// other techniques. The mode chosen here has later effects: in the potentiometric and constant
// current modes the normaliser takes away the second channel, so the e2On and i2On values
// exchanged here need not last.
constexpr auto kSecmZaB = std::to_array({
    SecmZaB::Value<&S::probeE, &CSecmZaB::m_probeE>(1006),
    SecmZaB::Value<&S::substrateE, &CSecmZaB::m_substrateE>(1007),
    SecmZaB::Value<&S::e2On, &CSecmZaB::m_e2On>(521),
    SecmZaB::Value<&S::sensIndex, &CSecmZaB::m_sensIndex>(321),
    SecmZaB::Value<&S::sens2Index, &CSecmZaB::m_sens2Index>(510),
    SecmZaB::Value<&S::xDistance, &CSecmZaB::m_xDistance>(1010),
    SecmZaB::Value<&S::yDistance, &CSecmZaB::m_yDistance>(1011),
    SecmZaB::Value<&S::incrDist, &CSecmZaB::m_incrDist>(1013),
    SecmZaB::Value<&S::incrTime, &CSecmZaB::m_incrTime>(1014),
    SecmZaB::Value<&S::secmLongMove, &CSecmZaB::m_longDirection>(201),
    SecmZaB::Value<&S::secmMode, &CSecmZaB::m_secmMode>(1106),
    SecmZaB::Value<&S::quietTime, &CSecmZaB::m_quietTime>(139),
    SecmZaB::Value<&S::current1, &CSecmZaB::m_constantCurrent>(1110),
    SecmZaB::Value<&S::currentTolerance, &CSecmZaB::m_currentTolerance>(1109),
    SecmZaB::Value<&S::maxIncr, &CSecmZaB::m_maxIncr>(1043),
    SecmZaB::Value<&S::returnToOrigin, &CSecmZaB::m_returnToOrigin>(1059),
    SecmZaB::Value<&S::i2On, &CSecmZaB::m_i2On>(523),
    SecmZaB::Value<&S::secmMotorMode, &CSecmZaB::m_motorSelection>(203),
    SecmZaB::Value<&S::highResADC, &CSecmZaB::m_highResAdc>(1111),
});

using PacZaB = second::Bind<S, CPacZaB>;
// The end of the approach is described by a ratio, a level and a mode that says how they are used;
// all three must be carried over together. Control 201 is that mode here, the long direction in
// the scanning dialog and the scan direction in the probe scan dialog, so rows cannot be copied
// between these tables by number.
constexpr auto kPacZaB = std::to_array({
    PacZaB::Value<&S::probeE, &CPacZaB::m_probeE>(1006),
    PacZaB::Value<&S::substrateE, &CPacZaB::m_substrateE>(1007),
    PacZaB::Value<&S::probeEOn, &CPacZaB::m_e1PulseOn>(1259),
    PacZaB::Value<&S::pulseE, &CPacZaB::m_pulseE>(1008),
    PacZaB::Value<&S::pulseT, &CPacZaB::m_pulseDuration>(1260),
    PacZaB::Value<&S::delayTime, &CPacZaB::m_delayTime>(1261),
    PacZaB::Value<&S::e2On, &CPacZaB::m_e2On>(521),
    PacZaB::Value<&S::i2On, &CPacZaB::m_i2On>(523),
    PacZaB::Value<&S::sensIndex, &CPacZaB::m_sensIndex>(321),
    PacZaB::Value<&S::sens2Index, &CPacZaB::m_sens2Index>(510),
    PacZaB::Value<&S::endCurrentRatio, &CPacZaB::m_endCurrentRatio>(477),
    PacZaB::Value<&S::maxIncr, &CPacZaB::m_maxIncr>(1043),
    PacZaB::Value<&S::quietTime, &CPacZaB::m_quietTime>(139),
    PacZaB::Value<&S::withdrawDist, &CPacZaB::m_withdrawDist>(1056),
    PacZaB::Value<&S::endCurrentLevel, &CPacZaB::m_endCurrentLevel>(1061),
    PacZaB::Value<&S::endCurrentMode, &CPacZaB::m_endCurrentMode>(201),
    PacZaB::Value<&S::secmMotorMode, &CPacZaB::m_motorSelection>(203),
    PacZaB::Value<&S::incrTime, &CPacZaB::m_incrTime>(1014),
    PacZaB::Value<&S::approachSpeed, &CPacZaB::m_approachSpeed>(206),
    PacZaB::Value<&S::highResADC, &CPacZaB::m_highResAdc>(1111),
});

using PxcZaB = second::Bind<S, CPxcZaB>;
// The travel distance is stored in xDistance whatever the scan direction, so a probe scan along
// another axis still changes the X value of the area scan. The lower stop level uses
// endCurrentLevel and the upper one currentLimit, whose control 1062 is the auxiliary switch in
// the voltammetry dialogs. Control 206 is the motor selection here but the approach speed in the
// approach dialog.
constexpr auto kPxcZaB = std::to_array({
    PxcZaB::Value<&S::probeE, &CPxcZaB::m_probeE>(1006),
    PxcZaB::Value<&S::substrateE, &CPxcZaB::m_substrateE>(1007),
    PxcZaB::Value<&S::probeEOn, &CPxcZaB::m_e1PulseOn>(1259),
    PxcZaB::Value<&S::pulseE, &CPxcZaB::m_pulseE>(1008),
    PxcZaB::Value<&S::pulseT, &CPxcZaB::m_pulseDuration>(1260),
    PxcZaB::Value<&S::delayTime, &CPxcZaB::m_delayTime>(1261),
    PxcZaB::Value<&S::e2On, &CPxcZaB::m_e2On>(521),
    PxcZaB::Value<&S::i2On, &CPxcZaB::m_i2On>(523),
    PxcZaB::Value<&S::sensIndex, &CPxcZaB::m_sensIndex>(321),
    PxcZaB::Value<&S::sens2Index, &CPxcZaB::m_sens2Index>(510),
    PxcZaB::Value<&S::xDistance, &CPxcZaB::m_travelDistance>(1033),
    PxcZaB::Value<&S::incrDist, &CPxcZaB::m_incrDist>(1013),
    PxcZaB::Value<&S::incrTime, &CPxcZaB::m_incrTime>(1014),
    PxcZaB::Value<&S::quietTime, &CPxcZaB::m_quietTime>(139),
    PxcZaB::Value<&S::endCurrentLevel, &CPxcZaB::m_stopBelow>(1061),
    PxcZaB::Value<&S::currentLimit, &CPxcZaB::m_stopAbove>(1062),
    PxcZaB::Value<&S::secmScanDir, &CPxcZaB::m_scanDirection>(201),
    PxcZaB::Value<&S::endCurrentMode, &CPxcZaB::m_stopMode>(204),
    PxcZaB::Value<&S::secmMode, &CPxcZaB::m_secmMode>(1106),
    PxcZaB::Value<&S::secmMotorMode, &CPxcZaB::m_motorSelection>(206),
    PxcZaB::Value<&S::current1, &CPxcZaB::m_constantCurrent>(1110),
    PxcZaB::Value<&S::currentTolerance, &CPxcZaB::m_currentTolerance>(1109),
    PxcZaB::Value<&S::maxIncr, &CPxcZaB::m_maxIncr>(1043),
    PxcZaB::Value<&S::highResADC, &CPxcZaB::m_highResAdc>(1111),
});

// Steps 7 to 12 travel in the step-sweep tables; the cycles are edited directly.
using StepZaB = second::Bind<S, CStepZaB>;
// The two trailing numbers are the element of the setting and the element of the dialog array. The
// dialog has twelve steps in one array, the settings have two tables of six: step 3 is levelE[2]
// and stepE[2], while step 9 is stepInitE[2] and stepE[8]. Despite its name, stepFinalE carries
// the durations of steps 7 to 12. Beyond element 5, the dialog element is always the setting
// element plus 6.
constexpr auto kStepZaB = std::to_array({
    StepZaB::Value<&S::levelE, &CStepZaB::m_stepE>(1076, 0, 0),
    StepZaB::Value<&S::levelE, &CStepZaB::m_stepE>(1077, 1, 1),
    StepZaB::Value<&S::levelE, &CStepZaB::m_stepE>(1080, 2, 2),
    StepZaB::Value<&S::levelE, &CStepZaB::m_stepE>(1084, 3, 3),
    StepZaB::Value<&S::levelE, &CStepZaB::m_stepE>(1088, 4, 4),
    StepZaB::Value<&S::levelE, &CStepZaB::m_stepE>(1092, 5, 5),
    StepZaB::Value<&S::stepInitE, &CStepZaB::m_stepE>(1094, 0, 6),
    StepZaB::Value<&S::stepInitE, &CStepZaB::m_stepE>(1097, 1, 7),
    StepZaB::Value<&S::stepInitE, &CStepZaB::m_stepE>(1099, 2, 8),
    StepZaB::Value<&S::stepInitE, &CStepZaB::m_stepE>(1101, 3, 9),
    StepZaB::Value<&S::stepInitE, &CStepZaB::m_stepE>(1103, 4, 10),
    StepZaB::Value<&S::stepInitE, &CStepZaB::m_stepE>(1105, 5, 11),
    StepZaB::Value<&S::levelT, &CStepZaB::m_stepTime>(1072, 0, 0),
    StepZaB::Value<&S::levelT, &CStepZaB::m_stepTime>(1075, 1, 1),
    StepZaB::Value<&S::levelT, &CStepZaB::m_stepTime>(1081, 2, 2),
    StepZaB::Value<&S::levelT, &CStepZaB::m_stepTime>(1085, 3, 3),
    StepZaB::Value<&S::levelT, &CStepZaB::m_stepTime>(1089, 4, 4),
    StepZaB::Value<&S::levelT, &CStepZaB::m_stepTime>(1093, 5, 5),
    StepZaB::Value<&S::stepFinalE, &CStepZaB::m_stepTime>(1096, 0, 6),
    StepZaB::Value<&S::stepFinalE, &CStepZaB::m_stepTime>(1098, 1, 7),
    StepZaB::Value<&S::stepFinalE, &CStepZaB::m_stepTime>(1100, 2, 8),
    StepZaB::Value<&S::stepFinalE, &CStepZaB::m_stepTime>(1102, 3, 9),
    StepZaB::Value<&S::stepFinalE, &CStepZaB::m_stepTime>(1104, 4, 10),
    StepZaB::Value<&S::stepFinalE, &CStepZaB::m_stepTime>(1106, 5, 11),
    StepZaB::Value<&S::initE, &CStepZaB::m_initE>(134),
    StepZaB::Count<&S::segments, &CStepZaB::m_cycles>(128),
    StepZaB::Value<&S::sampleInterval, &CStepZaB::m_sampleInterval>(1095),
    StepZaB::Value<&S::quietTime, &CStepZaB::m_quietTime>(139),
    StepZaB::Value<&S::sensIndex, &CStepZaB::m_sensIndex>(321),
});

using CpcsZaB = second::Bind<S, CCpcsZaB>;
// Has the same layout as the potential step table, but levelE and stepInitE hold currents here.
// Switching between the two techniques therefore shows the numbers of one as those of the other.
// There is no initial potential, quiet time or sensitivity row; in their place come the potential
// limits, which the normaliser treats with OrderLimits.
constexpr auto kCpcsZaB = std::to_array({
    CpcsZaB::Value<&S::levelE, &CCpcsZaB::m_stepCurrent>(1076, 0, 0),
    CpcsZaB::Value<&S::levelE, &CCpcsZaB::m_stepCurrent>(1077, 1, 1),
    CpcsZaB::Value<&S::levelE, &CCpcsZaB::m_stepCurrent>(1080, 2, 2),
    CpcsZaB::Value<&S::levelE, &CCpcsZaB::m_stepCurrent>(1084, 3, 3),
    CpcsZaB::Value<&S::levelE, &CCpcsZaB::m_stepCurrent>(1088, 4, 4),
    CpcsZaB::Value<&S::levelE, &CCpcsZaB::m_stepCurrent>(1092, 5, 5),
    CpcsZaB::Value<&S::stepInitE, &CCpcsZaB::m_stepCurrent>(1094, 0, 6),
    CpcsZaB::Value<&S::stepInitE, &CCpcsZaB::m_stepCurrent>(1097, 1, 7),
    CpcsZaB::Value<&S::stepInitE, &CCpcsZaB::m_stepCurrent>(1099, 2, 8),
    CpcsZaB::Value<&S::stepInitE, &CCpcsZaB::m_stepCurrent>(1101, 3, 9),
    CpcsZaB::Value<&S::stepInitE, &CCpcsZaB::m_stepCurrent>(1103, 4, 10),
    CpcsZaB::Value<&S::stepInitE, &CCpcsZaB::m_stepCurrent>(1105, 5, 11),
    CpcsZaB::Value<&S::levelT, &CCpcsZaB::m_stepTime>(1072, 0, 0),
    CpcsZaB::Value<&S::levelT, &CCpcsZaB::m_stepTime>(1075, 1, 1),
    CpcsZaB::Value<&S::levelT, &CCpcsZaB::m_stepTime>(1081, 2, 2),
    CpcsZaB::Value<&S::levelT, &CCpcsZaB::m_stepTime>(1085, 3, 3),
    CpcsZaB::Value<&S::levelT, &CCpcsZaB::m_stepTime>(1089, 4, 4),
    CpcsZaB::Value<&S::levelT, &CCpcsZaB::m_stepTime>(1093, 5, 5),
    CpcsZaB::Value<&S::stepFinalE, &CCpcsZaB::m_stepTime>(1096, 0, 6),
    CpcsZaB::Value<&S::stepFinalE, &CCpcsZaB::m_stepTime>(1098, 1, 7),
    CpcsZaB::Value<&S::stepFinalE, &CCpcsZaB::m_stepTime>(1100, 2, 8),
    CpcsZaB::Value<&S::stepFinalE, &CCpcsZaB::m_stepTime>(1102, 3, 9),
    CpcsZaB::Value<&S::stepFinalE, &CCpcsZaB::m_stepTime>(1104, 4, 10),
    CpcsZaB::Value<&S::stepFinalE, &CCpcsZaB::m_stepTime>(1106, 5, 11),
    CpcsZaB::Count<&S::segments, &CCpcsZaB::m_cycles>(128),
    CpcsZaB::Value<&S::sampleInterval, &CCpcsZaB::m_sampleInterval>(1095),
    CpcsZaB::Value<&S::highE, &CCpcsZaB::m_highELimit>(149),
    CpcsZaB::Value<&S::lowE, &CCpcsZaB::m_lowELimit>(150),
});

// Which button ended the dialog comes back as `newPattern`: 1 for "Create New Pattern", 0 for OK.
using SpcZaB = second::Bind<S, CSpcZaB>;
// Each electrode has two potentials, the second kept in a field ending in OnValue, with hold times
// in levelT[0] and levelT[1]. The last row is one-way and has no control number: newPattern is an
// answer from the dialog, so a value left from an earlier edit has no influence on what is shown.
constexpr auto kSpcZaB = std::to_array({
    SpcZaB::Value<&S::probeE, &CSpcZaB::m_probeE1>(1006),
    SpcZaB::Value<&S::probeEOnValue, &CSpcZaB::m_probeE2>(539),
    SpcZaB::Value<&S::substrateE, &CSpcZaB::m_substrateE1>(1007),
    SpcZaB::Value<&S::substrateEOnValue, &CSpcZaB::m_substrateE2>(1009),
    SpcZaB::Value<&S::e2On, &CSpcZaB::m_e2On>(521),
    SpcZaB::Value<&S::sensIndex, &CSpcZaB::m_sensIndex>(321),
    SpcZaB::Value<&S::sens2Index, &CSpcZaB::m_sens2Index>(510),
    SpcZaB::Value<&S::xDistance, &CSpcZaB::m_xDistance>(1010),
    SpcZaB::Value<&S::yDistance, &CSpcZaB::m_yDistance>(1011),
    SpcZaB::Value<&S::incrDist, &CSpcZaB::m_incrDist>(1013),
    SpcZaB::Value<&S::levelT, &CSpcZaB::m_holdTime1>(524, 0),
    SpcZaB::Value<&S::levelT, &CSpcZaB::m_holdTime2>(525, 1),
    SpcZaB::Value<&S::secmLongMove, &CSpcZaB::m_longDirection>(201),
    SpcZaB::Value<&S::returnToOrigin, &CSpcZaB::m_returnToOrigin>(1059),
    SpcZaB::Value<&S::secmMotorMode, &CSpcZaB::m_motorSelection>(203),
    SpcZaB::ReadBack<&S::newPattern, &CSpcZaB::m_createNewPattern>(),
});

// ---- Routing: technique -> one-channel dialog, two-channel dialog where the row has one.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvYiB, kCvYiB>, &kCase<S, CCvYoB, kCvYoB>},
    {TechId::LSV, &kCase<S, CLsvYiB, kLsvYiB>, &kCase<S, CLsvYoB, kLsvYoB>},
    {TechId::CA, &kCase<S, CCaYiB, kCaYiB>, &kCase<S, CCaYoB, kCaYoB>},
    {TechId::CC, &kCase<S, CCcZaB, kCcZaB>},
    {TechId::DPV, &kCase<S, CDpvYiB, kDpvYiB>, &kCase<S, CDpvYoB, kDpvYoB>},
    {TechId::NPV, &kCase<S, CNpvYiB, kNpvYiB>, &kCase<S, CNpvYoB, kNpvYoB>},
    {TechId::SWV, &kCase<S, CSwvYiB, kSwvYiB>, &kCase<S, CSwvYoB, kSwvYoB>},
    {TechId::IT, &kCase<S, CItYiB, kItYiB>, &kCase<S, CItYoB, kItYoB>},
    {TechId::BE, &kCase<S, CBeZaB, kBeZaB>},
    {TechId::HMV, &kCase<S, CHmvZaB, kHmvZaB>},
    {TechId::CP, &kCase<S, CCpZaB, kCpZaB>},
    {TechId::PSA, &kCase<S, CPsaZaB, kPsaZaB>},
    {TechId::DPA, &kCase<S, CDpaZaB, kDpaZaB>},
    {TechId::TPA, &kCase<S, CTpaZaB, kTpaZaB>, &kCase<S, CTpaYoB, series::ku::kTpaYoB<S>>},
    {TechId::DDPA, &kCase<S, CDdpaZaB, kDdpaZaB>},
    {TechId::CPCR, &kCase<S, CCpcrZaB, kCpcrZaB>},
    {TechId::SECM, &kCase<S, CSecmZaB, kSecmZaB>},
    {TechId::PAC, &kCase<S, CPacZaB, kPacZaB>},
    {TechId::PSC, &kCase<S, CPxcZaB, kPxcZaB>},
    {TechId::OCPT, &kCase<S, COcptKia, series::shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::STEP, &kCase<S, CStepZaB, kStepZaB>},
    {TechId::ISTEP, &kCase<S, CCpcsZaB, kCpcsZaB>},
    {TechId::SPC, &kCase<S, CSpcZaB, kSpcZaB>},
};

// Channel 1 on the decades 1e-3 .. 1e-12 A/V and the charge ranges 1e-6 .. 1e-9 C/V; channel 2 on
// the decades.
constexpr series::SensitivityChannel<S> kChannels[] = {
    second::Channel<&S::sensIndex, &S::sensitivity>(second::kZaBScale1),
    second::Channel<&S::sens2Index, &S::sensitivity2>(second::kZaBScale2),
};

// Joins what an edit needs: the routes, the sensitivity channels and the test that decides between
// the one-channel and two-channel dialog. Each route names a dialog class together with its row
// table, so a new dialog needs both a table above and an entry in the routes.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels, &second::TwoChannels<S>};

// ---- Normaliser.

using series::Techniques;

// These two techniques share the scan rate cap, the electrode swap limit, the auxiliary exclusion
// and the interval step.
constexpr auto kSweeps = Techniques::Of({TechId::CV, TechId::LSV});
// DNPV is included although it has no route in this table, so its settings are normalised even
// though no dialog here edits them. The same holds for SCV, ACV, SHACV, IMP and IMPT in the steps
// below. The third-of-width timing step applies to just two members of this set, DPV and NPV.
constexpr auto kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// The probe techniques whose potentiometric and constant-current modes leave the substrate no
// channel (potentiometry takes the high-resolution converter as well).
constexpr auto kProbeCurves = Techniques::Of({TechId::SECM, TechId::PSC});

// A sweep counts as two-channel with electrode 2 on, scanning or scanning at an offset.
bool TwoChannelSweep(const S& set)
{
    // Any one flag is enough, because the modes of the radio group are spread over three words.
    // The scan rate cap in the normaliser tests the same three settings; a new electrode 2 mode
    // has to be added in both places.
    return set.e2On != 0 || set.e2Scan != 0 || set.e2OffsetScan != 0;
}

// Two current channels leave no room for the auxiliary channel: it goes off, then the warning.
void NoAuxiliaryOnTwoChannels(S& set)
{
    // Runs as a sweep step of the normaliser. With the auxiliary channel already off nothing
    // happens, so normalising a second time does not show the message again. Electrode 2 is left
    // alone: when both are requested, it is the auxiliary channel that gives way.
    if (set.auxInputOn != 0 && TwoChannelSweep(set)) {
        set.auxInputOn = 0;
        // The 9 is the code of an entry in kWarnings, not a position in that table.
        set.ShowParamWarning(9);
    }
}

// At least 5 s above 10.01 Hz, else the time of the cycles below 10 Hz ((1 / f) x cycles), whole
// seconds, a run of ten intervals at least. A frequency not above 0 has no cycles and raises
// nothing.
constexpr ImpedanceTimeForm kImpedanceTime{.cyclesNeedPositiveFrequency = true};

// The first three technique entries split all techniques so that each gets exactly one treatment
// of its potential window; a technique added to ScanWindow or OrderLimits must also be added to
// the AllBut list. For sweeps the cap precedes the swap limit: 50 V/s with electrode 2 on becomes
// 20 V/s with warning 1, and as that is still above 0.25 V/s, swapped channels go off with warning
// 5. Tolerances on pulse settings come before the timing steps that use them.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    second::kRoundPotentials<S>,
    second::kQuietTimeGrid<S>,
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    {kSweeps, &CapWhileAnyOn<&S::scanRate, 20.0, 20.0f, 1, &S::e2On, &S::e2Scan, &S::e2OffsetScan>},
    {kSweeps, &SwitchOffAboveWithWarning<&S::channelsSwapped, &S::scanRate, 0.25, 5>},
    {kSweeps, &NoAuxiliaryOnTwoChannels},
    {kSweeps, &SweepInterval<S>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kDecadesTo100kHz>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SECM, TechId::SPC}), &TravelIncrement<S>},
    {Techniques::Of({TechId::PSC}), &ProbeScanDistance<S, 4>},
    {Techniques::Of({TechId::PSC}), &NoFeedbackModeAlongZ<S, 8, 2>},
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &ThirdOfWidthPulseTiming<S>},
    {kProbeCurves, &ProbeModeExclusion<S, 1, 10, Substrate::CurrentAndElectrode, &S::highResADC>},
    {kProbeCurves, &ProbeModeExclusion<S, 2, 11, Substrate::CurrentAndElectrode>},
};

// The codes are the link to the normaliser, which passes them as bare numbers: 1 goes with the
// scan rate cap, 5 with the electrode swap, 9 with the auxiliary channel, 10 and 11 with the two
// probe modes. Renumbering an entry here without changing the matching step would show the wrong
// text.
constexpr series::WarningText kWarnings[] = {
    {1, "Maximum 20 V/s for two channel measurement."},
    {2, "Minimum 2 points needed for X direction.\nPlease readjust distance or increment."},
    {3, "Minimum 2 points needed for Y direction.\nPlease readjust distance or increment."},
    {4, "Distance can not be zero.\nPlease readjust distance."},
    {5, "Scan rate must be less than 0.25V/s for electrode swap."},
    {6, "No electrodes swap if both electrode potentials scan."},
    {7, "No electrodes swap if auxiliary channel is turned on."},
    {8, "No constant current mode for Z scan. Automatically changed to Amperometric mode."},
    {9, "No auxiliary channel when two current channels are turned on."},
    {10, "No 2nd channel available for potentiometric mode."},
    {11, "No 2nd channel available for constant current mode."},
};

}  // namespace

int CParamZaB::EditParameters()
{
    // The last argument chooses what happens when the current technique has no entry in the
    // routes, as with IMP or SCV: the case is reported. The result of the shared function is
    // returned unchanged.
    return second::EditParameters(*this, kEdit, second::UnknownTechnique::Report);
}

void CParamZaB::NormalizeParameters()
{
    // The steps work on this object in place, so the earlier values are lost once a limit has been
    // applied. Some steps show a warning, which means that the call can put up messages and is not
    // a silent check.
    series::Normalise<S>(*this, kNormaliser);
}

void CParamZaB::SensitivityToIndex1()
{
    // The technique is passed along with the value because scale 1 holds currents and charges:
    // 1e-6 occurs in both groups, so the number by itself does not settle which entry is meant.
    second::SensitivityToIndex(second::kZaBScale1, technique, sensitivity, sensIndex);
}

void CParamZaB::SensitivityToIndex2()
{
    // Channel 2 has its own scale, with the decades alone and no charge ranges, so an index for
    // channel 1 cannot be used for channel 2 in general. It must stay the scale named for
    // sens2Index in kChannels, or the dialog and this conversion would disagree.
    second::SensitivityToIndex(second::kZaBScale2, technique, sensitivity2, sens2Index);
}

void CParamZaB::ShowParamWarning(int code) const
{
    // Being const, this changes no setting; a step that corrects a value has to do so itself, as
    // NoAuxiliaryOnTwoChannels does before it calls here. A new code needs a text in kWarnings.
    series::ShowWarning(code, kWarnings);
}
