/*
 * Supplies the tables that let the shared series code edit, normalise and convert one parameter
 * set. An edit starts at the set's technique, which selects a route; the route pairs a dialog with
 * the rows that carry fields between set and dialog, with hooks that settle dependent fields. The
 * dialogs deal in a sensitivity index, and a channel ties that index to the value in A/V.
 * Normalising is a separate ordered list of steps, each limited to certain techniques. The three
 * methods at the end only hand the object and the right table to the series functions, so
 * behaviour is changed in the tables. The sensitivity list and the snapping ladder share one index
 * order and must be changed together.
 */
#include "series/ParamZiA.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZiA;
using series::Bind;
using series::kCase;
using namespace series::rule;

// The first field follows the second: dialogs edit sweepSegments, and this copies the count into
// segments. Rows that exchange segments directly, as HMV and STEP do, leave this hook out, because
// it would overwrite the edited count.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// Used by the i-t rows alone, so that the interval in use starts out equal to the one just
// entered.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// Automatic sensitivity up to 0.010001 V/s, auxiliary recording up to 0.25001 V/s in the sweeps
// and from a sample interval of 0.004999 s in the time-base techniques.
constexpr auto AutoSensByScanRate = &ClearWhenAbove<&S::autoSens, &S::scanRate, 0.010001>;
// The limit sits a little above the nominal rate so that a rate of exactly 0.25 V/s keeps
// auxiliary recording, while 0.26 V/s clears it.
constexpr auto AuxByScanRate = &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>;
// The limit sits just under 5 ms because 0.005 held as a float is about 0.00499999989. Compared
// with 0.005 itself it would count as too short; against 0.004999 it passes, while 0.004 clears
// the flag.
constexpr auto AuxByInterval = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;

// The rows whose dialog offers a choice of sensitivity lists are told the 34-step list.
constexpr std::int32_t kLadderList = 1;

// ---- Exchange rows, in the exchange order.

using CvZiA = Bind<S, CCvZiA>;
// The inward hook stands ahead of the autoSens row, so the dialog is loaded with a flag that
// already agrees with the scan rate. The same check stands again among the outward hooks, after
// the rows, because the user may have raised the rate: at 0.05 V/s a ticked box still ends as 0.
// Auxiliary recording is checked on the way out only.
constexpr auto kCvZiA = std::to_array({
    CvZiA::Value<&S::initE, &CCvZiA::m_initE>(134),
    CvZiA::Value<&S::highE, &CCvZiA::m_highE>(149),
    CvZiA::Value<&S::lowE, &CCvZiA::m_lowE>(150),
    CvZiA::Value<&S::scanRate, &CCvZiA::m_scanRate>(137),
    CvZiA::Count<&S::sweepSegments, &CCvZiA::m_sweepSegments>(128),
    CvZiA::Value<&S::sampleInterval, &CCvZiA::m_sampleInterval>(138),
    CvZiA::Value<&S::quietTime, &CCvZiA::m_quietTime>(139),
    CvZiA::Value<&S::sensIndex, &CCvZiA::m_sensIndex>(321),
    CvZiA::Count<&S::initPolarity, &CCvZiA::m_initPolarity>(436),
    CvZiA::HookIn<AutoSensByScanRate>(),
    CvZiA::Value<&S::autoSens, &CCvZiA::m_autoSens>(523),
    CvZiA::Value<&S::completeCycles, &CCvZiA::m_completeCycles>(1069),
    CvZiA::Value<&S::auxInputOn, &CCvZiA::m_auxInputOn>(1062),
    CvZiA::HookOut<SegmentsFollowSweepSegments>(),
    CvZiA::HookOut<AutoSensByScanRate>(),
    CvZiA::HookOut<AuxByScanRate>(),
});

using LsvZiA = Bind<S, CLsvZiA>;
// A single sweep has no segment row and hence no segment hook. Both scan rate limits apply as in
// CV, with automatic sensitivity checked in both directions and auxiliary recording on the way
// out.
constexpr auto kLsvZiA = std::to_array({
    LsvZiA::Value<&S::initE, &CLsvZiA::m_initE>(134),
    LsvZiA::Value<&S::finalE, &CLsvZiA::m_finalE>(135),
    LsvZiA::Value<&S::scanRate, &CLsvZiA::m_scanRate>(137),
    LsvZiA::Value<&S::sampleInterval, &CLsvZiA::m_sampleInterval>(138),
    LsvZiA::Value<&S::quietTime, &CLsvZiA::m_quietTime>(139),
    LsvZiA::Value<&S::sensIndex, &CLsvZiA::m_sensIndex>(321),
    LsvZiA::HookIn<AutoSensByScanRate>(),
    LsvZiA::Value<&S::autoSens, &CLsvZiA::m_autoSens>(523),
    LsvZiA::Value<&S::auxInputOn, &CLsvZiA::m_auxInputOn>(1062),
    LsvZiA::Value<&S::ocpAsCenterE, &CLsvZiA::m_ocpAsCenter>(1114),
    LsvZiA::HookOut<AutoSensByScanRate>(),
    LsvZiA::HookOut<AuxByScanRate>(),
});

using ScvKiA = Bind<S, CScvKiA>;
// The step rate is given by incrE and pulsePeriod instead of a scan rate, so no scan rate hook
// belongs here. The normaliser later settles the increment, then the period, then the sample
// width.
constexpr auto kScvKiA = std::to_array({
    ScvKiA::Value<&S::initE, &CScvKiA::m_initE>(134),
    ScvKiA::Value<&S::finalE, &CScvKiA::m_finalE>(135),
    ScvKiA::Value<&S::incrE, &CScvKiA::m_incrE>(153),
    ScvKiA::Count<&S::sweepSegments, &CScvKiA::m_sweepSegments>(128),
    ScvKiA::Value<&S::sampleWidth, &CScvKiA::m_sampleWidth>(155),
    ScvKiA::Value<&S::pulsePeriod, &CScvKiA::m_pulsePeriod>(156),
    ScvKiA::Value<&S::quietTime, &CScvKiA::m_quietTime>(139),
    ScvKiA::Value<&S::sensIndex, &CScvKiA::m_sensIndex>(321),
    ScvKiA::Tell<&CScvKiA::m_sensListChoice, kLadderList>(),
    ScvKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using TafelKiA = Bind<S, CTafelKiA>;
// Automatic sensitivity is exchanged without a scan rate hook; that limit is tied to the CV and
// LSV rows. The segment count still has to be copied on the way out.
constexpr auto kTafelKiA = std::to_array({
    TafelKiA::Value<&S::initE, &CTafelKiA::m_initE>(134),
    TafelKiA::Value<&S::finalE, &CTafelKiA::m_finalE>(135),
    TafelKiA::Count<&S::sweepSegments, &CTafelKiA::m_sweepSegments>(128),
    TafelKiA::Value<&S::holdTime, &CTafelKiA::m_holdTime>(278),
    TafelKiA::Value<&S::scanRate, &CTafelKiA::m_scanRate>(137),
    TafelKiA::Value<&S::quietTime, &CTafelKiA::m_quietTime>(139),
    TafelKiA::Value<&S::sensIndex, &CTafelKiA::m_sensIndex>(321),
    TafelKiA::Value<&S::autoSens, &CTafelKiA::m_autoSens>(523),
    TafelKiA::Tell<&CTafelKiA::m_sensListChoice, kLadderList>(),
    TafelKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using CaZiA = Bind<S, CCaZiA>;
// The number of steps travels in sweepSegments and is then copied to segments. Auxiliary recording
// depends on the sample interval here, not on a scan rate, and is checked before its row is loaded
// and again after editing: an interval of 0.001 s clears it, 0.01 s keeps it.
constexpr auto kCaZiA = std::to_array({
    CaZiA::Value<&S::initE, &CCaZiA::m_initE>(134),
    CaZiA::Value<&S::highE, &CCaZiA::m_highE>(149),
    CaZiA::Value<&S::lowE, &CCaZiA::m_lowE>(150),
    CaZiA::Count<&S::sweepSegments, &CCaZiA::m_steps>(128),
    CaZiA::Value<&S::sampleInterval, &CCaZiA::m_sampleInterval>(138),
    CaZiA::Value<&S::pulseWidth, &CCaZiA::m_pulseWidth>(152),
    CaZiA::Value<&S::quietTime, &CCaZiA::m_quietTime>(139),
    CaZiA::Value<&S::sensIndex, &CCaZiA::m_sensIndex>(321),
    CaZiA::Count<&S::initPolarity, &CCaZiA::m_polarityIndex>(436),
    CaZiA::HookIn<AuxByInterval>(),
    CaZiA::Value<&S::auxInputOn, &CCaZiA::m_auxRecording>(1062),
    CaZiA::HookOut<SegmentsFollowSweepSegments>(),
    CaZiA::HookOut<AuxByInterval>(),
});

using CcKiA = Bind<S, CCcKiA>;
// Unlike CA, this takes its two potentials from initE and finalE, so the normaliser derives the
// window from them instead of treating highE and lowE as entered limits.
constexpr auto kCcKiA = std::to_array({
    CcKiA::Value<&S::initE, &CCcKiA::m_initE>(134),
    CcKiA::Value<&S::finalE, &CCcKiA::m_finalE>(135),
    CcKiA::Count<&S::sweepSegments, &CCcKiA::m_steps>(128),
    CcKiA::Value<&S::sampleInterval, &CCcKiA::m_sampleInterval>(138),
    CcKiA::Value<&S::pulseWidth, &CCcKiA::m_pulseWidth>(152),
    CcKiA::Value<&S::quietTime, &CCcKiA::m_quietTime>(139),
    CcKiA::Value<&S::sensIndex, &CCcKiA::m_sensIndex>(321),
    CcKiA::Tell<&CCcKiA::m_sensList, kLadderList>(),
    CcKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvKi = Bind<S, CDpvKi>;
// Width, sample width and period are exchanged as typed, with no hook to reconcile them. That is
// left to the normaliser, which puts width and period on a 0.001 grid first and applies the pulse
// timing rule afterwards.
constexpr auto kDpvKi = std::to_array({
    DpvKi::Value<&S::initE, &CDpvKi::m_initE>(134),
    DpvKi::Value<&S::finalE, &CDpvKi::m_finalE>(135),
    DpvKi::Value<&S::incrE, &CDpvKi::m_incrE>(153),
    DpvKi::Value<&S::amplitude, &CDpvKi::m_amplitude>(154),
    DpvKi::Value<&S::pulseWidth, &CDpvKi::m_pulseWidth>(152),
    DpvKi::Value<&S::sampleWidth, &CDpvKi::m_sampleWidth>(155),
    DpvKi::Value<&S::pulsePeriod, &CDpvKi::m_pulsePeriod>(156),
    DpvKi::Value<&S::quietTime, &CDpvKi::m_quietTime>(139),
    DpvKi::Value<&S::sensIndex, &CDpvKi::m_sensIndex>(321),
    DpvKi::Tell<&CDpvKi::m_sensList, kLadderList>(),
});

using NpvKi = Bind<S, CNpvKi>;
// The DPV rows without the amplitude. Both techniques share the same normaliser steps, so a change
// to those affects the two together.
constexpr auto kNpvKi = std::to_array({
    NpvKi::Value<&S::initE, &CNpvKi::m_initE>(134),
    NpvKi::Value<&S::finalE, &CNpvKi::m_finalE>(135),
    NpvKi::Value<&S::incrE, &CNpvKi::m_incrE>(153),
    NpvKi::Value<&S::pulseWidth, &CNpvKi::m_pulseWidth>(152),
    NpvKi::Value<&S::sampleWidth, &CNpvKi::m_sampleWidth>(155),
    NpvKi::Value<&S::pulsePeriod, &CNpvKi::m_pulsePeriod>(156),
    NpvKi::Value<&S::quietTime, &CNpvKi::m_quietTime>(139),
    NpvKi::Value<&S::sensIndex, &CNpvKi::m_sensIndex>(321),
    NpvKi::Tell<&CNpvKi::m_sensList, kLadderList>(),
});

using SwvKi = Bind<S, CSwvKi>;
// The timing comes from frequency alone, so pulse width and period are not shown. The normaliser
// still puts those hidden fields on their grid, since SWV belongs to the pulse group.
constexpr auto kSwvKi = std::to_array({
    SwvKi::Value<&S::initE, &CSwvKi::m_initE>(134),
    SwvKi::Value<&S::finalE, &CSwvKi::m_finalE>(135),
    SwvKi::Value<&S::incrE, &CSwvKi::m_incrE>(153),
    SwvKi::Value<&S::amplitude, &CSwvKi::m_amplitude>(154),
    SwvKi::Value<&S::frequency, &CSwvKi::m_frequency>(157),
    SwvKi::Value<&S::quietTime, &CSwvKi::m_quietTime>(139),
    SwvKi::Value<&S::sensIndex, &CSwvKi::m_sensIndex>(321),
    SwvKi::Tell<&CSwvKi::m_sensList, kLadderList>(),
});

// A.C. voltammetry and its second harmonic share one exchange.
template <class Dialog>
constexpr auto AcRow()
{
    using B = Bind<S, Dialog>;
    // B depends on the Dialog parameter, so the word template is needed before Value and Tell for
    // the angle brackets to be read as template arguments. A dialog can use this row set only if
    // it has members under exactly these names; a missing one stops the build.
    return std::to_array({
        B::template Value<&S::initE, &Dialog::m_initE>(134),
        B::template Value<&S::finalE, &Dialog::m_finalE>(135),
        B::template Value<&S::incrE, &Dialog::m_incrE>(153),
        B::template Value<&S::amplitude, &Dialog::m_amplitude>(154),
        B::template Value<&S::frequency, &Dialog::m_frequency>(157),
        B::template Value<&S::pulsePeriod, &Dialog::m_pulsePeriod>(156),
        B::template Value<&S::quietTime, &Dialog::m_quietTime>(139),
        B::template Value<&S::sensIndex, &Dialog::m_sensIndex>(321),
        B::template Value<&S::autoSens, &Dialog::m_autoSens>(523),
        B::template Value<&S::impBias, &Dialog::m_biasDcCurrent>(1338),
        B::template Tell<&Dialog::m_sensListChoice, kLadderList>(),
    });
}
// Each dialog needs its own instance because the member pointers belong to the dialog's class,
// even though the rows read the same.
constexpr auto kAcvKiB = AcRow<CAcvKiB>();
// The exchange is the same as for ACV; the techniques part in the normaliser, where this one alone
// has its frequency moved and its sample period given a floor.
constexpr auto kShacvKiB = AcRow<CShacvKiB>();

using ItZiA = Bind<S, CItZiA>;
// Auxiliary recording is checked against the sample interval on the way out only. The two hooks do
// not depend on each other's order, since both read sampleInterval and write different fields. The
// normaliser then fits run time and interval together.
constexpr auto kItZiA = std::to_array({
    ItZiA::Value<&S::initE, &CItZiA::m_initE>(134),
    ItZiA::Value<&S::runTime, &CItZiA::m_runTime>(158),
    ItZiA::Value<&S::sampleInterval, &CItZiA::m_sampleInterval>(138),
    ItZiA::Value<&S::quietTime, &CItZiA::m_quietTime>(139),
    ItZiA::Value<&S::scalesDuringRun, &CItZiA::m_scalesIndex>(377),
    ItZiA::Value<&S::sensIndex, &CItZiA::m_sensIndex>(321),
    ItZiA::Value<&S::auxInputOn, &CItZiA::m_auxRecording>(1062),
    ItZiA::HookOut<IntervalUsedFollowsInterval>(),
    ItZiA::HookOut<AuxByInterval>(),
});

using BeZiA = Bind<S, CBeZiA>;
// Two general fields are reused: initE holds the electrolysis potential and holdTime the
// preelectrolysis time. The normaliser brings the storage interval to a 0.01 grid and the time to
// whole numbers. No quiet time is exchanged.
constexpr auto kBeZiA = std::to_array({
    BeZiA::Value<&S::initE, &CBeZiA::m_electrolysisE>(134),
    BeZiA::Value<&S::sampleInterval, &CBeZiA::m_dataStorageInterval>(138),
    BeZiA::Value<&S::endCurrentRatio, &CBeZiA::m_endCurrentRatio>(477),
    BeZiA::Value<&S::preelectrolysisE, &CBeZiA::m_preelectrolysisE>(503),
    BeZiA::Value<&S::holdTime, &CBeZiA::m_preelectrolysisTime>(504),
    BeZiA::Value<&S::sensIndex, &CBeZiA::m_sensIndex>(321),
    BeZiA::Value<&S::autoSens, &CBeZiA::m_autoSens>(523),
});

using HmvKi = Bind<S, CHmvKi>;
// The segment count is exchanged with segments itself, so sweepSegments keeps whatever an earlier
// technique left there. Modulation frequency and rotation rate are entered independently and
// reconciled later by the normaliser.
constexpr auto kHmvKi = std::to_array({
    HmvKi::Value<&S::initE, &CHmvKi::m_initE>(134),
    HmvKi::Value<&S::finalE, &CHmvKi::m_finalE>(135),
    HmvKi::Value<&S::incrE, &CHmvKi::m_incrE>(153),
    HmvKi::Value<&S::rdeRate, &CHmvKi::m_rdeRate>(155),
    HmvKi::Count<&S::frequency, &CHmvKi::m_frequency>(157),
    HmvKi::Value<&S::amplitude, &CHmvKi::m_amplitude>(154),
    HmvKi::Count<&S::segments, &CHmvKi::m_segments>(465),
    HmvKi::Value<&S::quietTime, &CHmvKi::m_quietTime>(139),
    HmvKi::Value<&S::sensIndex, &CHmvKi::m_sensIndex>(321),
    HmvKi::Tell<&CHmvKi::m_sensListChoice, kLadderList>(),
});

using CpKiC = Bind<S, CCpKiC>;
// The last argument of a levelT row is the element used: 0 cathodic time, 1 anodic time, 2 hold
// time at the high limit, 3 hold time at the low limit. DPA, TPA, DDPA and STEP use the same array
// for other times, so values carry over when the technique changes. Currents are set here, so
// there is no sensitivity row.
constexpr auto kCpKiC = std::to_array({
    CpKiC::Value<&S::current1, &CCpKiC::m_cathodicCurrent>(449),
    CpKiC::Value<&S::current2, &CCpKiC::m_anodicCurrent>(450),
    CpKiC::Value<&S::highE, &CCpKiC::m_highELimit>(149),
    CpKiC::Value<&S::levelT, &CCpKiC::m_highEHoldTime>(1550, 2),
    CpKiC::Value<&S::lowE, &CCpKiC::m_lowELimit>(150),
    CpKiC::Value<&S::levelT, &CCpKiC::m_lowEHoldTime>(1551, 3),
    CpKiC::Value<&S::levelT, &CCpKiC::m_cathodicTime>(524, 0),
    CpKiC::Value<&S::levelT, &CCpKiC::m_anodicTime>(525, 1),
    CpKiC::Count<&S::initPolarity, &CCpKiC::m_polarityIndex>(377),
    CpKiC::Count<&S::sweepSegments, &CCpKiC::m_segments>(128),
    CpKiC::Value<&S::sampleInterval, &CCpKiC::m_dataStorageInterval>(138),
    CpKiC::Value<&S::currentSwitchMode, &CCpKiC::m_switchPriority>(201),
    CpKiC::HookIn<AuxByInterval>(),
    CpKiC::Value<&S::auxInputOn, &CCpKiC::m_auxRecording>(1062),
    CpKiC::HookOut<SegmentsFollowSweepSegments>(),
    CpKiC::HookOut<AuxByInterval>(),
});

using DpaKi = Bind<S, CDpaKi>;
// Element 0 of levelE and levelT is the cleaning step, 1 and 2 are the two pulses, so a potential
// and its duration share an index. The cycle count travels in sweepSegments and is copied to
// segments on the way out.
constexpr auto kDpaKi = std::to_array({
    DpaKi::Value<&S::initE, &CDpaKi::m_initE>(134),
    DpaKi::Value<&S::levelE, &CDpaKi::m_cleaningE>(531, 0),
    DpaKi::Value<&S::levelE, &CDpaKi::m_pulseE1>(522, 1),
    DpaKi::Value<&S::levelE, &CDpaKi::m_pulseE2>(535, 2),
    DpaKi::Value<&S::levelT, &CDpaKi::m_cleaningTime>(524, 0),
    DpaKi::Value<&S::levelT, &CDpaKi::m_pulseT1>(525, 1),
    DpaKi::Value<&S::levelT, &CDpaKi::m_pulseT2>(526, 2),
    DpaKi::Count<&S::sweepSegments, &CDpaKi::m_cycles>(128),
    DpaKi::Value<&S::quietTime, &CDpaKi::m_quietTime>(139),
    DpaKi::Value<&S::scalesDuringRun, &CDpaKi::m_scalesIndex>(377),
    DpaKi::Value<&S::sensIndex, &CDpaKi::m_sensIndex>(321),
    DpaKi::Value<&S::openCircuit, &CDpaKi::m_openCircuitCleaning>(450),
    DpaKi::Tell<&CDpaKi::m_sensList, kLadderList>(),
    DpaKi::HookOut<SegmentsFollowSweepSegments>(),
});

using TpaKi = Bind<S, CTpaKi>;
// Each of the three levels pairs a potential and a duration under one index, 0 to 2. Here incrE,
// initE and finalE are exchanged as well, and the increment has a normaliser step of its own.
constexpr auto kTpaKi = std::to_array({
    TpaKi::Value<&S::levelE, &CTpaKi::m_potential1>(531, 0),
    TpaKi::Value<&S::levelE, &CTpaKi::m_potential2>(522, 1),
    TpaKi::Value<&S::levelE, &CTpaKi::m_potential3>(535, 2),
    TpaKi::Value<&S::levelT, &CTpaKi::m_duration1>(524, 0),
    TpaKi::Value<&S::levelT, &CTpaKi::m_duration2>(525, 1),
    TpaKi::Value<&S::levelT, &CTpaKi::m_duration3>(526, 2),
    TpaKi::Value<&S::incrE, &CTpaKi::m_incrE>(153),
    TpaKi::Value<&S::initE, &CTpaKi::m_initE>(134),
    TpaKi::Value<&S::finalE, &CTpaKi::m_finalE>(135),
    TpaKi::Count<&S::sweepSegments, &CTpaKi::m_cycles>(128),
    TpaKi::Value<&S::quietTime, &CTpaKi::m_quietTime>(139),
    TpaKi::Value<&S::scalesDuringRun, &CTpaKi::m_scalesIndex>(377),
    TpaKi::Value<&S::sensIndex, &CTpaKi::m_sensIndex>(321),
    TpaKi::Value<&S::openCircuit, &CTpaKi::m_openCircuit>(450),
    TpaKi::Tell<&CTpaKi::m_sensList, kLadderList>(),
    TpaKi::HookOut<SegmentsFollowSweepSegments>(),
});

using DdpaKi = Bind<S, CDdpaKi>;
// All six elements of both arrays are in use: 0 to 2 form the first cleaning step with its two
// pulses, 3 to 5 the second. Each cleaning step has its own open circuit flag, openCircuit for the
// first and openCircuit2 for the second.
constexpr auto kDdpaKi = std::to_array({
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_cleaningE1>(531, 0),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_pulseE1>(522, 1),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_pulseE2>(535, 2),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_cleaningE2>(532, 3),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_pulseE3>(523, 4),
    DdpaKi::Value<&S::levelE, &CDdpaKi::m_pulseE4>(536, 5),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_cleaningTime1>(524, 0),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_pulseT1>(525, 1),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_pulseT2>(526, 2),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_cleaningTime2>(527, 3),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_pulseT3>(528, 4),
    DdpaKi::Value<&S::levelT, &CDdpaKi::m_pulseT4>(529, 5),
    DdpaKi::Value<&S::initE, &CDdpaKi::m_initE>(134),
    DdpaKi::Count<&S::sweepSegments, &CDdpaKi::m_cycles>(128),
    DdpaKi::Value<&S::quietTime, &CDdpaKi::m_quietTime>(139),
    DdpaKi::Value<&S::scalesDuringRun, &CDdpaKi::m_scalesIndex>(377),
    DdpaKi::Value<&S::sensIndex, &CDdpaKi::m_sensIndex>(321),
    DdpaKi::Value<&S::openCircuit, &CDdpaKi::m_openCircuitCleaning1>(450),
    DdpaKi::Value<&S::openCircuit2, &CDdpaKi::m_openCircuitCleaning2>(452),
    DdpaKi::Tell<&CDdpaKi::m_sensList, kLadderList>(),
    DdpaKi::HookOut<SegmentsFollowSweepSegments>(),
});

using DnpvKi = Bind<S, CDnpvKi>;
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
    DnpvKi::Value<&S::openCircuit, &CDnpvKi::m_openCircuitInitE>(450),
    DnpvKi::Tell<&CDnpvKi::m_sensList, kLadderList>(),
});

// Step E and step times 7..12 travel in `stepInitE` and `stepFinalE`.
using StepKiB = Bind<S, CStepKiB>;
// The last two arguments are the element in the set and the element in the dialog. The dialog has
// arrays of twelve while the set's hold six, so dialog elements 6 to 11 map to 0 to 5 of a second
// array: step 8 is dialog element 7, its potential in stepInitE[1] and its time in stepFinalE[1].
// stepFinalE therefore holds times here, despite its name. Cycles go straight into segments, so no
// copying hook is needed.
constexpr auto kStepKiB = std::to_array({
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1076, 0, 0),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1077, 1, 1),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1080, 2, 2),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1084, 3, 3),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1088, 4, 4),
    StepKiB::Value<&S::levelE, &CStepKiB::m_stepE>(1092, 5, 5),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1094, 0, 6),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1097, 1, 7),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1099, 2, 8),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1101, 3, 9),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1103, 4, 10),
    StepKiB::Value<&S::stepInitE, &CStepKiB::m_stepE>(1105, 5, 11),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1072, 0, 0),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1075, 1, 1),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1081, 2, 2),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1085, 3, 3),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1089, 4, 4),
    StepKiB::Value<&S::levelT, &CStepKiB::m_stepTime>(1093, 5, 5),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1096, 0, 6),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1098, 1, 7),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1100, 2, 8),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1102, 3, 9),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1104, 4, 10),
    StepKiB::Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1106, 5, 11),
    StepKiB::Value<&S::initE, &CStepKiB::m_initE>(134),
    StepKiB::Count<&S::segments, &CStepKiB::m_cycles>(128),
    StepKiB::Value<&S::sampleInterval, &CStepKiB::m_sampleInterval>(1095),
    StepKiB::Value<&S::quietTime, &CStepKiB::m_quietTime>(139),
    StepKiB::Value<&S::sensIndex, &CStepKiB::m_sensIndex>(321),
    StepKiB::Tell<&CStepKiB::m_sensList, kLadderList>(),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvZiA, kCvZiA>},
    {TechId::LSV, &kCase<S, CLsvZiA, kLsvZiA>},
    {TechId::SCV, &kCase<S, CScvKiA, kScvKiA>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, kTafelKiA>},
    {TechId::CA, &kCase<S, CCaZiA, kCaZiA>},
    {TechId::CC, &kCase<S, CCcKiA, kCcKiA>},
    {TechId::DPV, &kCase<S, CDpvKi, kDpvKi>},
    {TechId::NPV, &kCase<S, CNpvKi, kNpvKi>},
    {TechId::SWV, &kCase<S, CSwvKi, kSwvKi>},
    {TechId::ACV, &kCase<S, CAcvKiB, kAcvKiB>},
    {TechId::SHACV, &kCase<S, CShacvKiB, kShacvKiB>},
    {TechId::IT, &kCase<S, CItZiA, kItZiA>},
    {TechId::BE, &kCase<S, CBeZiA, kBeZiA>},
    {TechId::HMV, &kCase<S, CHmvKi, kHmvKi>},
    {TechId::IMP, &kCase<S, CImpKiA, series::shared::kImpKiARows<S>>},
    {TechId::CP, &kCase<S, CCpKiC, kCpKiC>},
    {TechId::PSA, &kCase<S, CPsaKi, series::shared::kPsaKiRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKi, series::shared::kImptKiRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKi, kDpaKi>},
    {TechId::TPA, &kCase<S, CTpaKi, kTpaKi>},
    {TechId::DDPA, &kCase<S, CDdpaKi, kDdpaKi>},
    {TechId::CPCR, &kCase<S, CCpcrKi, series::shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKi, kDnpvKi>},
    {TechId::OCPT, &kCase<S, COcptKia, series::shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::IMPE, &kCase<S, CImpEKi, series::shared::kImpEKiRows<S>>},
    {TechId::STEP, &kCase<S, CStepKiB, kStepKiB>},
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsTwelveStepRows<S>>},
};

// ---- Sensitivity: 0.2, 0.1, 0.04, 0.01 A/V, then 5, 2, 1 per decade down to 1e-12 A/V.

constexpr std::array<float, 34> kSensitivities = {
    0.2f,  0.1f,  0.04f, 0.01f, 5e-3f, 2e-3f, 1e-3f, 5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,
    1e-5f, 5e-6f, 2e-6f, 1e-6f, 5e-7f, 2e-7f, 1e-7f, 5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,
    1e-9f, 5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f, 1e-12f};

// Pairs the index the dialogs edit with the value in A/V through the list above, where index 15
// stands for 1e-6 A/V. Inserting or removing an entry shifts the meaning of every later index
// already held in a parameter set.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kSensitivities},
};

// Holds routes and channels only; the normaliser steps are a separate table, so a new technique
// may need an entry in both.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Snap up; the top three rungs have boundaries of their own.
constexpr std::array<series::Rung, 34> kLadder{{
    {0.2f, 0.1001},     {0.1f, 0.05001},    {0.04f, 0.03001},   {0.01f, 0.005001},  {5e-3f, 0.002001},
    {2e-3f, 0.001001},  {1e-3f, 5.001e-4},  {5e-4f, 2.001e-4},  {2e-4f, 1.001e-4},  {1e-4f, 5.001e-5},
    {5e-5f, 2.001e-5},  {2e-5f, 1.001e-5},  {1e-5f, 5.001e-6},  {5e-6f, 2.001e-6},  {2e-6f, 1.001e-6},
    {1e-6f, 5.001e-7},  {5e-7f, 2.001e-7},  {2e-7f, 1.001e-7},  {1e-7f, 5.001e-8},  {5e-8f, 2.001e-8},
    {2e-8f, 1.001e-8},  {1e-8f, 5.001e-9},  {5e-9f, 2.001e-9},  {2e-9f, 1.001e-9},  {1e-9f, 5.001e-10},
    {5e-10f, 2.001e-10}, {2e-10f, 1.001e-10}, {1e-10f, 5.001e-11}, {5e-11f, 2.001e-11}, {2e-11f, 1.001e-11},
    {1e-11f, 5.001e-12}, {5e-12f, 2.001e-12}, {2e-12f, 1.001e-12}, {1e-12f, 5.001e-13},
}};

// ---- Normaliser.

using series::Techniques;

// Shared by DPV and NPV. It selects halving the pulse width as the answer to a period that is too
// short.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Left at the form's own defaults. It is constexpr because it is passed as a template argument in
// the IMPT step.
constexpr ImpedanceTimeForm kImpedanceTime{};

// Groups the techniques that share the 0.001 grids. Adding one here gives it all four grid steps,
// including those for fields its dialog does not show.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});

// Order matters. Potentials are rounded first, so the window steps compare settled values, and
// grids come before the timing rules that relate the gridded fields. Each technique gets exactly
// one window step: the AllBut list must name the same techniques as the ScanWindow and OrderLimits
// entries, or one would get two steps or none. SHACV, for instance, passes through potentials,
// quiet time, the window from initE and finalE, the increment grid, then frequency and lastly the
// sample period floor.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // Potential window.
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &HalfStepTimeInterval<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids; the sweep interval has no step below a millivolt.
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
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
    // Pulse timing; only the second harmonic moves onto 1, 2, 5 frequencies.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::SHACV}), &LowerToOneTwoFive<&S::frequency>},
    {Techniques::Of({TechId::SHACV}), &SamplePeriodFloor<S, 2.1, 2.0f>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    // The run of multi-potential steps fits the data arrays.
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &ShowTooManyPointsBox>},
};

}  // namespace

// Runs the dialog that kRoutes gives for the current technique and passes on the series function's
// result unchanged.
int CParamZiA::EditParameters()
{
    // The object itself is handed over, not a copy, and the route is looked up by technique, so
    // that field must be set before the call.
    return series::EditParameters(*this, kEdit);
}

// Brings the fields onto the series' grids and into agreement with each other, according to the
// technique set at the time. Call it again after changing the technique, since other steps then
// apply.
void CParamZiA::NormalizeParameters()
{
    // For STEP the point budget step is given ShowTooManyPointsBox, so callers should not count on
    // this being silent for that technique.
    series::Normalise<S>(*this, kNormaliser);
}

// Finds the index for a sensitivity set as a value, the opposite direction to the channel used for
// the dialogs.
void CParamZiA::SensitivityToIndex()
{
    // The second number of a rung is the bound a value must exceed to land there, tried from the
    // top. 3e-6 is above 2.001e-6 but not 5.001e-6, so it goes to 5e-6 A/V, index 13; 1e-6 stays
    // on its own rung, index 15. Bounds lie slightly above the next lower rung so that float
    // rounding cannot lift an exact rung value to the one above.
    series::SnapToLadder({kLadder}, sensitivity, sensIndex);
}
