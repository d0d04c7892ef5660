/*
 * Holds compile-time tables that tie members of a series record `S` to members and control ids of
 * one technique dialog each. A row either moves a value, tells the dialog which sensitivity list
 * to use, or runs a rule on the record before the dialog shows or after OK. The small factories at
 * the top deduce the record type and produce rows of one common type, which lets std::to_array
 * collect values and hooks in a single array. Row order matters around the hooks: a rule that
 * prepares a value stands before the row that hands it over, and rules on returned values stand at
 * the end.
 */
#pragma once

#include <array>

#include "series/SecondGroupFrame.h"
#include "series/SeriesExchange.h"
#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/IpadDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

// The exchange rows that series Ku C and Ku D share (every technique but the sweeps and the
// two-channel A.C. voltammetry, whose rows differ between the series, and potentiometric
// stripping, whose rows are the shared magnitude rows), written once over the series record `S`,
// in the exchange order. The rows marked "list 0" tell the dialog the series'
// sensitivity list; the others load their own list.
namespace series::ku {

// Entry factories that name the dialog class first, so that rows over a template set read as
// plain lists.
template <class Dialog, auto SetMember, auto DialogMember>
constexpr Exchange<ClassOf<SetMember>, Dialog> Value(int controlId, int setIndex = -1, int dialogIndex = -1)
{
    // The record type comes from the member pointer through ClassOf, so a row names only its
    // dialog. Both indices default to -1 for plain members; an array member gets its element from
    // setIndex, and dialogIndex is given only when the dialog side is an array too. For example,
    // (522, 1) joins element 1 of levelE to a single dialog member, while (1094, 0, 6) joins
    // element 0 of the record's array to element 6 of the dialog's. The template keyword is needed
    // because Bind depends on the template parameters.
    return Bind<ClassOf<SetMember>, Dialog>::template Value<SetMember, DialogMember>(controlId, setIndex, dialogIndex);
}

// Used where the dialog works with a whole number, such as segments, cycles, the polarity choice
// or the modulation frequency. The same record member may use Value in another table: frequency is
// a Count for CHmvKiC but a Value for the square wave dialogs, so the choice follows the dialog
// and not the record.
template <class Dialog, auto SetMember, auto DialogMember>
constexpr Exchange<ClassOf<SetMember>, Dialog> Count(int controlId)
{
    // No index is passed on, so a Count row can only bind plain members, not one element of an
    // array.
    return Bind<ClassOf<SetMember>, Dialog>::template Count<SetMember, DialogMember>(controlId);
}

// The scale count, shown as a combo position (the count less 1).
template <class Dialog, auto SetMember, auto DialogMember>
constexpr Exchange<ClassOf<SetMember>, Dialog> ScalesDuringRun(int controlId)
{
    // This binder comes from the `second` namespace but returns the same Exchange type, so its
    // rows can stand in one array with the others. With the count less 1 as position, a record
    // holding 3 scales shows combo position 2, and position 0 comes back as 1 scale.
    return second::Bind<ClassOf<SetMember>, Dialog>::template ScalesDuringRun<SetMember, DialogMember>(controlId);
}

// The series' own sensitivity list (selector 0), told last before the dialog runs.
template <class Set, class Dialog, auto Selector>
constexpr Exchange<Set, Dialog> SeriesList()
{
    // Selector is a member of the dialog, so the record type can't be deduced from it and has to
    // be named first; that is why the argument order here differs from Value and Count. The row
    // has no control id, since it tells the dialog a fixed 0 instead of exchanging a record
    // member.
    return Bind<Set, Dialog>::template Tell<Selector, 0>();
}

// The primary template is left undefined on purpose of type checking: only a rule that matches the
// specialisation below can be used, and a pointer with another signature stops the build at the
// table that names it.
template <class Dialog, auto Rule>
struct HookOf;
// Matches a rule that is a plain function pointer taking the record by reference, and deduces Set
// from that signature. The rows can therefore name the dialog and the rule alone:
// SegmentsFollowSweepSegments<S> with CScvKiC gives Set = S and a row of type Exchange<S,
// CScvKiC>, the type its neighbours in the table have.
template <class Dialog, class Set, void (*Rule)(Set&)>
struct HookOf<Dialog, Rule> {
    // The row for the way in, run before the dialog shows. The rule is fixed as a template
    // argument while the row's type names only Set and Dialog, so different rules can share one
    // array.
    static constexpr Exchange<Set, Dialog> in = Bind<Set, Dialog>::template HookIn<Rule>();
    // The row for the way back, run after OK. It works on the record, so it must stand after the
    // rows whose returned values the rule reads.
    static constexpr Exchange<Set, Dialog> out = Bind<Set, Dialog>::template HookOut<Rule>();
};

// Wraps a rule as a row for the way in. Place it ahead of the Value row whose member it may
// change, as the tables do with the auxiliary flag; placed after that row, the dialog would be
// handed the flag as it was before the rule cleared it.
template <class Dialog, auto Rule>
constexpr auto HookIn()
{
    // The auto return type drops the const of the static member, so the result is a plain
    // Exchange. std::to_array deduces one element type from all its entries, and a row of a
    // different type would not compile.
    return HookOf<Dialog, Rule>::in;
}

// Wraps a rule as a row for the way back. The tables keep these rows last, so the rule sees the
// values the user confirmed and not those the dialog was opened with.
template <class Dialog, auto Rule>
constexpr auto HookOut()
{
    // Returned by value like HookIn's row, so the tables hold their own copies and do not refer to
    // HookOf.
    return HookOf<Dialog, Rule>::out;
}

// Recording the auxiliary signal needs a long enough interval.
template <class S>
constexpr auto AuxNeedsFiveMilliseconds = &rule::ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;

// Follows copies its second member into its first, so after OK `segments` takes the value of
// `sweepSegments`: a confirmed 4 in the dialog leaves both at 4. Tables that exchange `segments`
// directly, such as those of CHmvKiC, CStepKiC, CCpcs and CIpadKiC, do without this hook, because
// there is no second member to copy from.
template <class S>
constexpr auto SegmentsFollowSweepSegments = &rule::Follows<&S::segments, &S::sweepSegments>;

// ---- Staircase.
template <class S>
inline constexpr auto kScvKiC = std::to_array({
    Value<CScvKiC, &S::initE, &CScvKiC::m_initE>(134),
    Value<CScvKiC, &S::finalE, &CScvKiC::m_finalE>(135),
    Value<CScvKiC, &S::incrE, &CScvKiC::m_incrE>(153),
    Count<CScvKiC, &S::sweepSegments, &CScvKiC::m_sweepSegments>(128),
    Value<CScvKiC, &S::sampleWidth, &CScvKiC::m_sampleWidth>(155),
    Value<CScvKiC, &S::pulsePeriod, &CScvKiC::m_pulsePeriod>(156),
    Value<CScvKiC, &S::quietTime, &CScvKiC::m_quietTime>(139),
    Value<CScvKiC, &S::sensIndex, &CScvKiC::m_sensIndex>(321),
    SeriesList<S, CScvKiC, &CScvKiC::m_sensListChoice>(),
    HookOut<CScvKiC, SegmentsFollowSweepSegments<S>>(),
});

// The CScvKiC rows plus four for a second electrode: its switch, its scan flag, its potential and
// its sensitivity. The potential has no scalar member of its own here but uses element 1 of
// levelE, hence the index after control 522; without it the row would address the array member as
// if it were a plain one. The list row stays behind both sensitivity rows, and the segment hook
// stays last because it needs the returned sweepSegments.
template <class S>
inline constexpr auto kScvKoC = std::to_array({
    Value<CScvKoC, &S::initE, &CScvKoC::m_initE>(134),
    Value<CScvKoC, &S::finalE, &CScvKoC::m_finalE>(135),
    Value<CScvKoC, &S::incrE, &CScvKoC::m_incrE>(153),
    Count<CScvKoC, &S::sweepSegments, &CScvKoC::m_sweepSegments>(128),
    Value<CScvKoC, &S::sampleWidth, &CScvKoC::m_sampleWidth>(155),
    Value<CScvKoC, &S::pulsePeriod, &CScvKoC::m_pulsePeriod>(156),
    Value<CScvKoC, &S::quietTime, &CScvKoC::m_quietTime>(139),
    Value<CScvKoC, &S::sensIndex, &CScvKoC::m_sensIndex>(321),
    Value<CScvKoC, &S::e2On, &CScvKoC::m_e2On>(521),
    Value<CScvKoC, &S::e2Scan, &CScvKoC::m_e2Scan>(538),
    Value<CScvKoC, &S::levelE, &CScvKoC::m_e2Potential>(522, 1),
    Value<CScvKoC, &S::sens2Index, &CScvKoC::m_sens2Index>(510),
    SeriesList<S, CScvKoC, &CScvKoC::m_sensListChoice>(),
    HookOut<CScvKoC, SegmentsFollowSweepSegments<S>>(),
});

// ---- Tafel plot.
template <class S>
inline constexpr auto kTafelKiC = std::to_array({
    Value<CTafelKiC, &S::initE, &CTafelKiC::m_initE>(134),
    Value<CTafelKiC, &S::finalE, &CTafelKiC::m_finalE>(135),
    Count<CTafelKiC, &S::sweepSegments, &CTafelKiC::m_sweepSegments>(128),
    Value<CTafelKiC, &S::holdTime, &CTafelKiC::m_holdTime>(278),
    Value<CTafelKiC, &S::scanRate, &CTafelKiC::m_scanRate>(137),
    Value<CTafelKiC, &S::quietTime, &CTafelKiC::m_quietTime>(139),
    Value<CTafelKiC, &S::autoSens, &CTafelKiC::m_autoSens>(523),
    Value<CTafelKiC, &S::sensIndex, &CTafelKiC::m_sensIndex>(321),
    SeriesList<S, CTafelKiC, &CTafelKiC::m_sensListChoice>(),
    HookOut<CTafelKiC, SegmentsFollowSweepSegments<S>>(),
});

// ---- Chronoamperometry: the auxiliary signal needs 5 ms, checked before the box shows and again
// after OK.
template <class S>
inline constexpr auto kCaKiC = std::to_array({
    Value<CCaKiC, &S::initE, &CCaKiC::m_initE>(134),
    Value<CCaKiC, &S::highE, &CCaKiC::m_highE>(149),
    Value<CCaKiC, &S::lowE, &CCaKiC::m_lowE>(150),
    Count<CCaKiC, &S::sweepSegments, &CCaKiC::m_steps>(128),
    Value<CCaKiC, &S::sampleInterval, &CCaKiC::m_sampleInterval>(138),
    Value<CCaKiC, &S::pulseWidth, &CCaKiC::m_pulseWidth>(152),
    Value<CCaKiC, &S::quietTime, &CCaKiC::m_quietTime>(139),
    Value<CCaKiC, &S::sensIndex, &CCaKiC::m_sensIndex>(321),
    Count<CCaKiC, &S::initPolarity, &CCaKiC::m_polarityIndex>(436),
    HookIn<CCaKiC, AuxNeedsFiveMilliseconds<S>>(),
    Value<CCaKiC, &S::auxInputOn, &CCaKiC::m_auxRecording>(1062),
    SeriesList<S, CCaKiC, &CCaKiC::m_sensList>(),
    HookOut<CCaKiC, SegmentsFollowSweepSegments<S>>(),
    HookOut<CCaKiC, AuxNeedsFiveMilliseconds<S>>(),
});

// The CCaKiC rows with the second electrode's rows put in before the auxiliary part. The inbound
// hook must remain directly ahead of the auxInputOn row so that the box shows the cleared flag. At
// an interval of 0.002 s the flag is cleared, while 0.005 s keeps it, because the limit of
// 0.004999 lies slightly under 5 ms and leaves room for rounding. The outbound check repeats the
// test, since the user may have shortened the interval or switched recording on in the dialog.
template <class S>
inline constexpr auto kCaKoC = std::to_array({
    Value<CCaKoC, &S::initE, &CCaKoC::m_initE>(134),
    Value<CCaKoC, &S::highE, &CCaKoC::m_highE>(149),
    Value<CCaKoC, &S::lowE, &CCaKoC::m_lowE>(150),
    Count<CCaKoC, &S::sweepSegments, &CCaKoC::m_steps>(128),
    Value<CCaKoC, &S::sampleInterval, &CCaKoC::m_sampleInterval>(138),
    Value<CCaKoC, &S::pulseWidth, &CCaKoC::m_pulseWidth>(152),
    Value<CCaKoC, &S::quietTime, &CCaKoC::m_quietTime>(139),
    Value<CCaKoC, &S::sensIndex, &CCaKoC::m_sensIndex>(321),
    Count<CCaKoC, &S::initPolarity, &CCaKoC::m_polarityIndex>(436),
    Value<CCaKoC, &S::e2On, &CCaKoC::m_e2On>(521),
    Value<CCaKoC, &S::e2Scan, &CCaKoC::m_e2Scan>(538),
    Value<CCaKoC, &S::levelE, &CCaKoC::m_e2>(522, 1),
    Value<CCaKoC, &S::sens2Index, &CCaKoC::m_sens2Index>(510),
    HookIn<CCaKoC, AuxNeedsFiveMilliseconds<S>>(),
    Value<CCaKoC, &S::auxInputOn, &CCaKoC::m_auxRecording>(1062),
    SeriesList<S, CCaKoC, &CCaKoC::m_sensList>(),
    HookOut<CCaKoC, SegmentsFollowSweepSegments<S>>(),
    HookOut<CCaKoC, AuxNeedsFiveMilliseconds<S>>(),
});

// ---- Chronocoulometry: list 0 ends with the four charge ranges.
template <class S>
inline constexpr auto kCcKiC = std::to_array({
    Value<CCcKiC, &S::initE, &CCcKiC::m_initE>(134),
    Value<CCcKiC, &S::finalE, &CCcKiC::m_finalE>(135),
    Count<CCcKiC, &S::sweepSegments, &CCcKiC::m_steps>(128),
    Value<CCcKiC, &S::sampleInterval, &CCcKiC::m_sampleInterval>(138),
    Value<CCcKiC, &S::pulseWidth, &CCcKiC::m_pulseWidth>(152),
    Value<CCcKiC, &S::quietTime, &CCcKiC::m_quietTime>(139),
    Value<CCcKiC, &S::sensIndex, &CCcKiC::m_sensIndex>(321),
    SeriesList<S, CCcKiC, &CCcKiC::m_sensList>(),
    HookOut<CCcKiC, SegmentsFollowSweepSegments<S>>(),
});

// ---- Pulse voltammetries.
template <class S>
inline constexpr auto kDpvKiC = std::to_array({
    Value<CDpvKiC, &S::initE, &CDpvKiC::m_initE>(134),
    Value<CDpvKiC, &S::finalE, &CDpvKiC::m_finalE>(135),
    Value<CDpvKiC, &S::incrE, &CDpvKiC::m_incrE>(153),
    Value<CDpvKiC, &S::amplitude, &CDpvKiC::m_amplitude>(154),
    Value<CDpvKiC, &S::pulseWidth, &CDpvKiC::m_pulseWidth>(152),
    Value<CDpvKiC, &S::sampleWidth, &CDpvKiC::m_sampleWidth>(155),
    Value<CDpvKiC, &S::pulsePeriod, &CDpvKiC::m_pulsePeriod>(156),
    Value<CDpvKiC, &S::quietTime, &CDpvKiC::m_quietTime>(139),
    Value<CDpvKiC, &S::sensIndex, &CDpvKiC::m_sensIndex>(321),
    SeriesList<S, CDpvKiC, &CDpvKiC::m_sensList>(),
});

// Adds the second electrode to the CDpvKiC rows, again with its potential in element 1 of levelE.
// No hook is needed, as this technique has no sweepSegments row and no auxiliary flag to keep in
// step. Width, sample width and period are passed as entered; the table itself does nothing to
// make the three fit each other.
template <class S>
inline constexpr auto kDpvKoC = std::to_array({
    Value<CDpvKoC, &S::initE, &CDpvKoC::m_initE>(134),
    Value<CDpvKoC, &S::finalE, &CDpvKoC::m_finalE>(135),
    Value<CDpvKoC, &S::incrE, &CDpvKoC::m_incrE>(153),
    Value<CDpvKoC, &S::amplitude, &CDpvKoC::m_amplitude>(154),
    Value<CDpvKoC, &S::pulseWidth, &CDpvKoC::m_pulseWidth>(152),
    Value<CDpvKoC, &S::sampleWidth, &CDpvKoC::m_sampleWidth>(155),
    Value<CDpvKoC, &S::pulsePeriod, &CDpvKoC::m_pulsePeriod>(156),
    Value<CDpvKoC, &S::quietTime, &CDpvKoC::m_quietTime>(139),
    Value<CDpvKoC, &S::sensIndex, &CDpvKoC::m_sensIndex>(321),
    Value<CDpvKoC, &S::e2On, &CDpvKoC::m_e2On>(521),
    Value<CDpvKoC, &S::e2Scan, &CDpvKoC::m_e2Scan>(538),
    Value<CDpvKoC, &S::levelE, &CDpvKoC::m_e2>(522, 1),
    Value<CDpvKoC, &S::sens2Index, &CDpvKoC::m_sens2Index>(510),
    SeriesList<S, CDpvKoC, &CDpvKoC::m_sensList>(),
});

// The rows of CDpvKiC without the amplitude. Since the amplitude is not exchanged, editing this
// technique leaves whatever value the record already holds for it, which a technique that does use
// amplitude will then show.
template <class S>
inline constexpr auto kNpvKiC = std::to_array({
    Value<CNpvKiC, &S::initE, &CNpvKiC::m_initE>(134),
    Value<CNpvKiC, &S::finalE, &CNpvKiC::m_finalE>(135),
    Value<CNpvKiC, &S::incrE, &CNpvKiC::m_incrE>(153),
    Value<CNpvKiC, &S::pulseWidth, &CNpvKiC::m_pulseWidth>(152),
    Value<CNpvKiC, &S::sampleWidth, &CNpvKiC::m_sampleWidth>(155),
    Value<CNpvKiC, &S::pulsePeriod, &CNpvKiC::m_pulsePeriod>(156),
    Value<CNpvKiC, &S::quietTime, &CNpvKiC::m_quietTime>(139),
    Value<CNpvKiC, &S::sensIndex, &CNpvKiC::m_sensIndex>(321),
    SeriesList<S, CNpvKiC, &CNpvKiC::m_sensList>(),
});

// CNpvKiC's rows followed by the same four second electrode rows as the other two-channel pulse
// tables. The control ids 521, 538, 522 and 510 are repeated there, so a change to one dialog's
// resource has to be checked against its own table only; the tables are independent lists and
// share nothing but the record.
template <class S>
inline constexpr auto kNpvKoC = std::to_array({
    Value<CNpvKoC, &S::initE, &CNpvKoC::m_initE>(134),
    Value<CNpvKoC, &S::finalE, &CNpvKoC::m_finalE>(135),
    Value<CNpvKoC, &S::incrE, &CNpvKoC::m_incrE>(153),
    Value<CNpvKoC, &S::pulseWidth, &CNpvKoC::m_pulseWidth>(152),
    Value<CNpvKoC, &S::sampleWidth, &CNpvKoC::m_sampleWidth>(155),
    Value<CNpvKoC, &S::pulsePeriod, &CNpvKoC::m_pulsePeriod>(156),
    Value<CNpvKoC, &S::quietTime, &CNpvKoC::m_quietTime>(139),
    Value<CNpvKoC, &S::sensIndex, &CNpvKoC::m_sensIndex>(321),
    Value<CNpvKoC, &S::e2On, &CNpvKoC::m_e2On>(521),
    Value<CNpvKoC, &S::e2Scan, &CNpvKoC::m_e2Scan>(538),
    Value<CNpvKoC, &S::levelE, &CNpvKoC::m_e2>(522, 1),
    Value<CNpvKoC, &S::sens2Index, &CNpvKoC::m_sens2Index>(510),
    SeriesList<S, CNpvKoC, &CNpvKoC::m_sensList>(),
});

// Square wave timing is given by the frequency alone, so the pulse width, sample width and period
// rows of the other pulse tables are absent and those record members stay untouched by this
// dialog. Unlike in CHmvKiC, the frequency is a Value row here.
template <class S>
inline constexpr auto kSwvKiC = std::to_array({
    Value<CSwvKiC, &S::initE, &CSwvKiC::m_initE>(134),
    Value<CSwvKiC, &S::finalE, &CSwvKiC::m_finalE>(135),
    Value<CSwvKiC, &S::incrE, &CSwvKiC::m_incrE>(153),
    Value<CSwvKiC, &S::amplitude, &CSwvKiC::m_amplitude>(154),
    Value<CSwvKiC, &S::frequency, &CSwvKiC::m_frequency>(157),
    Value<CSwvKiC, &S::quietTime, &CSwvKiC::m_quietTime>(139),
    Value<CSwvKiC, &S::sensIndex, &CSwvKiC::m_sensIndex>(321),
    SeriesList<S, CSwvKiC, &CSwvKiC::m_sensList>(),
});

// The square wave rows with the second electrode added. Because its potential lives in element 1
// of levelE, it shares that storage with techniques that use levelE for their own steps: entering
// a pulse potential in CDpaKiC, whose m_pulseE1 is also element 1, changes what this dialog shows
// as m_e2 when both work on the same record.
template <class S>
inline constexpr auto kSwvKoC = std::to_array({
    Value<CSwvKoC, &S::initE, &CSwvKoC::m_initE>(134),
    Value<CSwvKoC, &S::finalE, &CSwvKoC::m_finalE>(135),
    Value<CSwvKoC, &S::incrE, &CSwvKoC::m_incrE>(153),
    Value<CSwvKoC, &S::amplitude, &CSwvKoC::m_amplitude>(154),
    Value<CSwvKoC, &S::frequency, &CSwvKoC::m_frequency>(157),
    Value<CSwvKoC, &S::quietTime, &CSwvKoC::m_quietTime>(139),
    Value<CSwvKoC, &S::sensIndex, &CSwvKoC::m_sensIndex>(321),
    Value<CSwvKoC, &S::e2On, &CSwvKoC::m_e2On>(521),
    Value<CSwvKoC, &S::e2Scan, &CSwvKoC::m_e2Scan>(538),
    Value<CSwvKoC, &S::levelE, &CSwvKoC::m_e2>(522, 1),
    Value<CSwvKoC, &S::sens2Index, &CSwvKoC::m_sens2Index>(510),
    SeriesList<S, CSwvKoC, &CSwvKoC::m_sensList>(),
});

// ---- A.C. voltammetries on one channel.
template <class S, class Dialog>
inline constexpr auto kAcvOneChannel = std::to_array({
    Value<Dialog, &S::initE, &Dialog::m_initE>(134),
    Value<Dialog, &S::finalE, &Dialog::m_finalE>(135),
    Value<Dialog, &S::incrE, &Dialog::m_incrE>(153),
    Value<Dialog, &S::amplitude, &Dialog::m_amplitude>(154),
    Value<Dialog, &S::frequency, &Dialog::m_frequency>(157),
    Value<Dialog, &S::pulsePeriod, &Dialog::m_pulsePeriod>(156),
    Value<Dialog, &S::quietTime, &Dialog::m_quietTime>(139),
    Value<Dialog, &S::sensIndex, &Dialog::m_sensIndex>(321),
    Value<Dialog, &S::autoSens, &Dialog::m_autoSens>(523),
    Value<Dialog, &S::impBias, &Dialog::m_biasDcCurrent>(1338),
    SeriesList<S, Dialog, &Dialog::m_sensListChoice>(),
});

// ---- Amperometric i-t curve: the real-time filters travel with it; the interval it returns is
// also the interval used.
template <class S>
constexpr auto IntervalUsedFollowsInterval = &rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// The two outbound rules are independent of each other: one copies the confirmed sampleInterval
// into sampleIntervalUsed, the other tests the same sampleInterval for the auxiliary flag. Both
// need it after it has come back from the dialog, which is why they close the table. An interval
// confirmed as 0.001 s therefore ends with sampleIntervalUsed at 0.001 and the flag off. The two
// filters are exchanged pairwise, with both types first, then the points, then the cutoffs, so
// controls 1637, 1639 and 1641 belong to the first filter.
template <class S>
inline constexpr auto kITKuC = std::to_array({
    Value<CITKuC, &S::initE, &CITKuC::m_initE>(134),
    Value<CITKuC, &S::runTime, &CITKuC::m_runTime>(158),
    Value<CITKuC, &S::sampleInterval, &CITKuC::m_sampleInterval>(138),
    Value<CITKuC, &S::quietTime, &CITKuC::m_quietTime>(139),
    ScalesDuringRun<CITKuC, &S::scalesDuringRun, &CITKuC::m_scalesIndex>(377),
    Value<CITKuC, &S::sensIndex, &CITKuC::m_sensIndex>(321),
    HookIn<CITKuC, AuxNeedsFiveMilliseconds<S>>(),
    Value<CITKuC, &S::auxInputOn, &CITKuC::m_auxRecording>(1062),
    Value<CITKuC, &S::filterType1, &CITKuC::m_filter1Type>(1637),
    Value<CITKuC, &S::filterType2, &CITKuC::m_filter2Type>(1638),
    Value<CITKuC, &S::filterPoints1, &CITKuC::m_filter1Points>(1639),
    Value<CITKuC, &S::filterPoints2, &CITKuC::m_filter2Points>(1640),
    Value<CITKuC, &S::filterCutoff1, &CITKuC::m_filter1Cutoff>(1641),
    Value<CITKuC, &S::filterCutoff2, &CITKuC::m_filter2Cutoff>(1642),
    SeriesList<S, CITKuC, &CITKuC::m_sensList>(),
    HookOut<CITKuC, IntervalUsedFollowsInterval<S>>(),
    HookOut<CITKuC, AuxNeedsFiveMilliseconds<S>>(),
});

// Extends the CITKuC rows with the second channel. This dialog has no e2Scan row but a separate
// switch for the second current, i2On, on control 523. The same id stands for autoSens in the
// Tafel and electrolysis tables and for a pulse potential in CDdpaKiC, so an id has a meaning only
// together with its dialog and rows can't be copied between tables by number.
template <class S>
inline constexpr auto kITWeC = std::to_array({
    Value<CITWeC, &S::initE, &CITWeC::m_initE>(134),
    Value<CITWeC, &S::runTime, &CITWeC::m_runTime>(158),
    Value<CITWeC, &S::sampleInterval, &CITWeC::m_sampleInterval>(138),
    Value<CITWeC, &S::quietTime, &CITWeC::m_quietTime>(139),
    ScalesDuringRun<CITWeC, &S::scalesDuringRun, &CITWeC::m_scalesIndex>(377),
    Value<CITWeC, &S::sensIndex, &CITWeC::m_sensIndex>(321),
    HookIn<CITWeC, AuxNeedsFiveMilliseconds<S>>(),
    Value<CITWeC, &S::auxInputOn, &CITWeC::m_auxRecording>(1062),
    Value<CITWeC, &S::filterType1, &CITWeC::m_filter1Type>(1637),
    Value<CITWeC, &S::filterType2, &CITWeC::m_filter2Type>(1638),
    Value<CITWeC, &S::filterPoints1, &CITWeC::m_filter1Points>(1639),
    Value<CITWeC, &S::filterPoints2, &CITWeC::m_filter2Points>(1640),
    Value<CITWeC, &S::filterCutoff1, &CITWeC::m_filter1Cutoff>(1641),
    Value<CITWeC, &S::filterCutoff2, &CITWeC::m_filter2Cutoff>(1642),
    Value<CITWeC, &S::e2On, &CITWeC::m_e2On>(521),
    Value<CITWeC, &S::i2On, &CITWeC::m_i2On>(523),
    Value<CITWeC, &S::levelE, &CITWeC::m_e2>(522, 1),
    Value<CITWeC, &S::sens2Index, &CITWeC::m_sens2Index>(510),
    SeriesList<S, CITWeC, &CITWeC::m_sensList>(),
    HookOut<CITWeC, IntervalUsedFollowsInterval<S>>(),
    HookOut<CITWeC, AuxNeedsFiveMilliseconds<S>>(),
});

// ---- Bulk electrolysis, hydrodynamic modulation.
template <class S>
inline constexpr auto kBeKiC = std::to_array({
    Value<CBeKiC, &S::initE, &CBeKiC::m_electrolysisE>(134),
    Value<CBeKiC, &S::sampleInterval, &CBeKiC::m_dataStorageInterval>(138),
    Value<CBeKiC, &S::endCurrentRatio, &CBeKiC::m_endCurrentRatio>(477),
    Value<CBeKiC, &S::runTime, &CBeKiC::m_runTime>(1681),
    Value<CBeKiC, &S::preelectrolysisE, &CBeKiC::m_preelectrolysisE>(503),
    Value<CBeKiC, &S::holdTime, &CBeKiC::m_preelectrolysisTime>(504),
    Value<CBeKiC, &S::sensIndex, &CBeKiC::m_sensIndex>(321),
    Value<CBeKiC, &S::autoSens, &CBeKiC::m_autoSens>(523),
    SeriesList<S, CBeKiC, &CBeKiC::m_sensList>(),
});

// The modulation frequency and the cycles are whole numbers in the dialog.
template <class S>
inline constexpr auto kHmvKiC = std::to_array({
    Value<CHmvKiC, &S::initE, &CHmvKiC::m_initE>(134),
    Value<CHmvKiC, &S::finalE, &CHmvKiC::m_finalE>(135),
    Value<CHmvKiC, &S::incrE, &CHmvKiC::m_incrE>(153),
    Value<CHmvKiC, &S::rdeRate, &CHmvKiC::m_rdeRate>(155),
    Count<CHmvKiC, &S::frequency, &CHmvKiC::m_frequency>(157),
    Value<CHmvKiC, &S::amplitude, &CHmvKiC::m_amplitude>(154),
    Count<CHmvKiC, &S::segments, &CHmvKiC::m_segments>(465),
    Value<CHmvKiC, &S::quietTime, &CHmvKiC::m_quietTime>(139),
    Value<CHmvKiC, &S::sensIndex, &CHmvKiC::m_sensIndex>(321),
    SeriesList<S, CHmvKiC, &CHmvKiC::m_sensListChoice>(),
});

// ---- Chronopotentiometry: the auxiliary signal needs half a millisecond (a hair less after OK).
template <class S>
constexpr auto AuxNeedsHalfMillisecondBefore = &rule::ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>;
// The limit after OK is lower than the one before the dialog, so the two are not interchangeable.
// An interval of 0.00049995 s lies below 0.00049999 and loses the flag on the way in, but is not
// below 0.0004999, so the flag survives if the user switches it on and confirms. An interval of
// 0.0004 s fails both tests.
template <class S>
constexpr auto AuxNeedsHalfMillisecondAfter = &rule::ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>;

// The cathodic and anodic times are elements 0 and 1 of levelT, each tied to a plain dialog
// member. Control 377 carries the starting polarity here, not the scale count as in the
// amperometry tables, and uses Count. There is no sensitivity or quiet time row, and so no list
// row either. The inbound and outbound auxiliary checks use different limits, so swapping the two
// rules would change which intervals keep the flag.
template <class S>
inline constexpr auto kCpKiB = std::to_array({
    Value<CCpKiB, &S::current1, &CCpKiB::m_cathodicCurrent>(449),
    Value<CCpKiB, &S::current2, &CCpKiB::m_anodicCurrent>(450),
    Value<CCpKiB, &S::highE, &CCpKiB::m_highELimit>(149),
    Value<CCpKiB, &S::lowE, &CCpKiB::m_lowELimit>(150),
    Value<CCpKiB, &S::levelT, &CCpKiB::m_cathodicTime>(524, 0),
    Value<CCpKiB, &S::levelT, &CCpKiB::m_anodicTime>(525, 1),
    Count<CCpKiB, &S::initPolarity, &CCpKiB::m_polarityIndex>(377),
    Count<CCpKiB, &S::sweepSegments, &CCpKiB::m_segments>(128),
    Value<CCpKiB, &S::sampleInterval, &CCpKiB::m_dataStorageInterval>(138),
    Value<CCpKiB, &S::currentSwitchMode, &CCpKiB::m_switchPriority>(201),
    HookIn<CCpKiB, AuxNeedsHalfMillisecondBefore<S>>(),
    Value<CCpKiB, &S::auxInputOn, &CCpKiB::m_auxRecording>(1062),
    HookOut<CCpKiB, SegmentsFollowSweepSegments<S>>(),
    HookOut<CCpKiB, AuxNeedsHalfMillisecondAfter<S>>(),
});

// ---- Pulse amperometries.
template <class S>
inline constexpr auto kDpaKiC = std::to_array({
    Value<CDpaKiC, &S::initE, &CDpaKiC::m_initE>(134),
    Value<CDpaKiC, &S::levelE, &CDpaKiC::m_cleaningE>(531, 0),
    Value<CDpaKiC, &S::levelE, &CDpaKiC::m_pulseE1>(522, 1),
    Value<CDpaKiC, &S::levelE, &CDpaKiC::m_pulseE2>(535, 2),
    Value<CDpaKiC, &S::levelT, &CDpaKiC::m_cleaningTime>(524, 0),
    Value<CDpaKiC, &S::levelT, &CDpaKiC::m_pulseT1>(525, 1),
    Value<CDpaKiC, &S::levelT, &CDpaKiC::m_pulseT2>(526, 2),
    Count<CDpaKiC, &S::sweepSegments, &CDpaKiC::m_cycles>(128),
    Value<CDpaKiC, &S::quietTime, &CDpaKiC::m_quietTime>(139),
    ScalesDuringRun<CDpaKiC, &S::scalesDuringRun, &CDpaKiC::m_scalesIndex>(377),
    Value<CDpaKiC, &S::sensIndex, &CDpaKiC::m_sensIndex>(321),
    Value<CDpaKiC, &S::cleanOpenCircuit, &CDpaKiC::m_openCircuitCleaning>(450, 0),
    SeriesList<S, CDpaKiC, &CDpaKiC::m_sensList>(),
    HookOut<CDpaKiC, SegmentsFollowSweepSegments<S>>(),
});

// The CDpaKiC rows plus a second electrode. Its potential can't use element 1 of levelE as in the
// voltammetry tables, because that element already holds the first pulse potential; it is kept in
// substrateEOnValue with its own control 1416. Mapping it to levelE instead would make the two
// fields overwrite each other on return. The e2Scan member is bound to m_e2Pulse, so the one
// record flag serves as a scan choice in some dialogs and a pulse choice in this one.
template <class S>
inline constexpr auto kDpaZaC = std::to_array({
    Value<CDpaZaC, &S::initE, &CDpaZaC::m_initE>(134),
    Value<CDpaZaC, &S::levelE, &CDpaZaC::m_cleaningE>(531, 0),
    Value<CDpaZaC, &S::levelE, &CDpaZaC::m_pulseE1>(522, 1),
    Value<CDpaZaC, &S::levelE, &CDpaZaC::m_pulseE2>(535, 2),
    Value<CDpaZaC, &S::levelT, &CDpaZaC::m_cleaningTime>(524, 0),
    Value<CDpaZaC, &S::levelT, &CDpaZaC::m_pulseT1>(525, 1),
    Value<CDpaZaC, &S::levelT, &CDpaZaC::m_pulseT2>(526, 2),
    Count<CDpaZaC, &S::sweepSegments, &CDpaZaC::m_cycles>(128),
    Value<CDpaZaC, &S::quietTime, &CDpaZaC::m_quietTime>(139),
    ScalesDuringRun<CDpaZaC, &S::scalesDuringRun, &CDpaZaC::m_scalesIndex>(377),
    Value<CDpaZaC, &S::sensIndex, &CDpaZaC::m_sensIndex>(321),
    Value<CDpaZaC, &S::cleanOpenCircuit, &CDpaZaC::m_openCircuitCleaning>(450, 0),
    Value<CDpaZaC, &S::e2On, &CDpaZaC::m_e2On>(521),
    Value<CDpaZaC, &S::e2Scan, &CDpaZaC::m_e2Pulse>(538),
    Value<CDpaZaC, &S::substrateEOnValue, &CDpaZaC::m_e2>(1416),
    Value<CDpaZaC, &S::sens2Index, &CDpaZaC::m_sens2Index>(510),
    SeriesList<S, CDpaZaC, &CDpaZaC::m_sensList>(),
    HookOut<CDpaZaC, SegmentsFollowSweepSegments<S>>(),
});

// Potentials and durations are paired by index: elements 0, 1 and 2 of levelE go with the same
// elements of levelT, so step 2 uses controls 522 and 525. The increment comes with its own
// initial and final potential. The cycle count is stored in sweepSegments and copied to segments
// by the closing hook. cleanOpenCircuit is an array, so even its single use here has to give index
// 0.
template <class S>
inline constexpr auto kTpaKiC = std::to_array({
    Value<CTpaKiC, &S::levelE, &CTpaKiC::m_potential1>(531, 0),
    Value<CTpaKiC, &S::levelE, &CTpaKiC::m_potential2>(522, 1),
    Value<CTpaKiC, &S::levelE, &CTpaKiC::m_potential3>(535, 2),
    Value<CTpaKiC, &S::levelT, &CTpaKiC::m_duration1>(524, 0),
    Value<CTpaKiC, &S::levelT, &CTpaKiC::m_duration2>(525, 1),
    Value<CTpaKiC, &S::levelT, &CTpaKiC::m_duration3>(526, 2),
    Value<CTpaKiC, &S::incrE, &CTpaKiC::m_incrE>(153),
    Value<CTpaKiC, &S::initE, &CTpaKiC::m_initE>(134),
    Value<CTpaKiC, &S::finalE, &CTpaKiC::m_finalE>(135),
    Count<CTpaKiC, &S::sweepSegments, &CTpaKiC::m_cycles>(128),
    Value<CTpaKiC, &S::quietTime, &CTpaKiC::m_quietTime>(139),
    ScalesDuringRun<CTpaKiC, &S::scalesDuringRun, &CTpaKiC::m_scalesIndex>(377),
    Value<CTpaKiC, &S::sensIndex, &CTpaKiC::m_sensIndex>(321),
    Value<CTpaKiC, &S::cleanOpenCircuit, &CTpaKiC::m_openCircuit>(450, 0),
    SeriesList<S, CTpaKiC, &CTpaKiC::m_sensList>(),
    HookOut<CTpaKiC, SegmentsFollowSweepSegments<S>>(),
});

// CTpaKiC's rows with an external trigger and the second electrode added. All three levelE
// elements are taken by the pulses, so the second potential goes through substrateEOnValue, as in
// CDpaZaC. The trigger is a plain member and has no index, though its control 451 sits right after
// the indexed open circuit box on 450.
template <class S>
inline constexpr auto kTpaYoB = std::to_array({
    Value<CTpaYoB, &S::levelE, &CTpaYoB::m_potential1>(531, 0),
    Value<CTpaYoB, &S::levelE, &CTpaYoB::m_potential2>(522, 1),
    Value<CTpaYoB, &S::levelE, &CTpaYoB::m_potential3>(535, 2),
    Value<CTpaYoB, &S::levelT, &CTpaYoB::m_duration1>(524, 0),
    Value<CTpaYoB, &S::levelT, &CTpaYoB::m_duration2>(525, 1),
    Value<CTpaYoB, &S::levelT, &CTpaYoB::m_duration3>(526, 2),
    Value<CTpaYoB, &S::incrE, &CTpaYoB::m_incrE>(153),
    Value<CTpaYoB, &S::initE, &CTpaYoB::m_initE>(134),
    Value<CTpaYoB, &S::finalE, &CTpaYoB::m_finalE>(135),
    Count<CTpaYoB, &S::sweepSegments, &CTpaYoB::m_cycles>(128),
    Value<CTpaYoB, &S::quietTime, &CTpaYoB::m_quietTime>(139),
    ScalesDuringRun<CTpaYoB, &S::scalesDuringRun, &CTpaYoB::m_scalesIndex>(377),
    Value<CTpaYoB, &S::sensIndex, &CTpaYoB::m_sensIndex>(321),
    Value<CTpaYoB, &S::cleanOpenCircuit, &CTpaYoB::m_openCircuit>(450, 0),
    Value<CTpaYoB, &S::externalTrigger, &CTpaYoB::m_externalTrigger>(451),
    Value<CTpaYoB, &S::e2On, &CTpaYoB::m_e2On>(521),
    Value<CTpaYoB, &S::e2Scan, &CTpaYoB::m_e2Pulse>(538),
    Value<CTpaYoB, &S::substrateEOnValue, &CTpaYoB::m_e2>(1416),
    Value<CTpaYoB, &S::sens2Index, &CTpaYoB::m_sens2Index>(510),
    SeriesList<S, CTpaYoB, &CTpaYoB::m_sensList>(),
    HookOut<CTpaYoB, SegmentsFollowSweepSegments<S>>(),
});

// Two groups of one cleaning step and two pulses, stored one after the other: elements 0 to 2 are
// the first group and 3 to 5 the second, in levelE as in levelT. The second cleaning step is
// therefore element 3, with its potential on control 532 and its time on 527. The open circuit
// flags are counted by group instead, so that same step uses element 1 of cleanOpenCircuit. All
// six levelE elements are in use, which leaves none for a second electrode.
template <class S>
inline constexpr auto kDdpaKiC = std::to_array({
    Value<CDdpaKiC, &S::levelE, &CDdpaKiC::m_cleaningE1>(531, 0),
    Value<CDdpaKiC, &S::levelE, &CDdpaKiC::m_pulseE1>(522, 1),
    Value<CDdpaKiC, &S::levelE, &CDdpaKiC::m_pulseE2>(535, 2),
    Value<CDdpaKiC, &S::levelE, &CDdpaKiC::m_cleaningE2>(532, 3),
    Value<CDdpaKiC, &S::levelE, &CDdpaKiC::m_pulseE3>(523, 4),
    Value<CDdpaKiC, &S::levelE, &CDdpaKiC::m_pulseE4>(536, 5),
    Value<CDdpaKiC, &S::levelT, &CDdpaKiC::m_cleaningTime1>(524, 0),
    Value<CDdpaKiC, &S::levelT, &CDdpaKiC::m_pulseT1>(525, 1),
    Value<CDdpaKiC, &S::levelT, &CDdpaKiC::m_pulseT2>(526, 2),
    Value<CDdpaKiC, &S::levelT, &CDdpaKiC::m_cleaningTime2>(527, 3),
    Value<CDdpaKiC, &S::levelT, &CDdpaKiC::m_pulseT3>(528, 4),
    Value<CDdpaKiC, &S::levelT, &CDdpaKiC::m_pulseT4>(529, 5),
    Value<CDdpaKiC, &S::initE, &CDdpaKiC::m_initE>(134),
    Count<CDdpaKiC, &S::sweepSegments, &CDdpaKiC::m_cycles>(128),
    Value<CDdpaKiC, &S::quietTime, &CDdpaKiC::m_quietTime>(139),
    ScalesDuringRun<CDdpaKiC, &S::scalesDuringRun, &CDdpaKiC::m_scalesIndex>(377),
    Value<CDdpaKiC, &S::sensIndex, &CDdpaKiC::m_sensIndex>(321),
    Value<CDdpaKiC, &S::cleanOpenCircuit, &CDdpaKiC::m_openCircuitCleaning1>(450, 0),
    Value<CDdpaKiC, &S::cleanOpenCircuit, &CDdpaKiC::m_openCircuitCleaning2>(452, 1),
    SeriesList<S, CDdpaKiC, &CDdpaKiC::m_sensList>(),
    HookOut<CDdpaKiC, SegmentsFollowSweepSegments<S>>(),
});

// ---- Current ramp, differential normal pulse, open circuit.
template <class S>
inline constexpr auto kCpcrKi = std::to_array({
    Value<CCpcrKi, &S::current1, &CCpcrKi::m_initialCurrent>(449),
    Value<CCpcrKi, &S::current2, &CCpcrKi::m_finalCurrent>(450),
    Value<CCpcrKi, &S::highE, &CCpcrKi::m_highELimit>(149),
    Value<CCpcrKi, &S::lowE, &CCpcrKi::m_lowELimit>(150),
    Value<CCpcrKi, &S::scanRate, &CCpcrKi::m_currentScanRate>(137),
    Value<CCpcrKi, &S::sampleInterval, &CCpcrKi::m_dataStorageInterval>(138),
});

// The first pulse width is on control 157, which carries the frequency in the square wave and A.C.
// tables, and not on 152 as in CDpvKiC; the second width has its own member and control 540.
// Element 0 of cleanOpenCircuit is reused for m_openCircuitInitE, so the flag is shared with the
// cleaning choice of the amperometry dialogs when they edit the same record.
template <class S>
inline constexpr auto kDnpvKiC = std::to_array({
    Value<CDnpvKiC, &S::initE, &CDnpvKiC::m_initE>(134),
    Value<CDnpvKiC, &S::finalE, &CDnpvKiC::m_finalE>(135),
    Value<CDnpvKiC, &S::incrE, &CDnpvKiC::m_incrE>(153),
    Value<CDnpvKiC, &S::amplitude, &CDnpvKiC::m_amplitude>(154),
    Value<CDnpvKiC, &S::pulseWidth, &CDnpvKiC::m_pulseWidth>(157),
    Value<CDnpvKiC, &S::pulseWidth2, &CDnpvKiC::m_pulseWidth2>(540),
    Value<CDnpvKiC, &S::sampleWidth, &CDnpvKiC::m_sampleWidth>(155),
    Value<CDnpvKiC, &S::pulsePeriod, &CDnpvKiC::m_pulsePeriod>(156),
    Value<CDnpvKiC, &S::quietTime, &CDnpvKiC::m_quietTime>(139),
    Value<CDnpvKiC, &S::sensIndex, &CDnpvKiC::m_sensIndex>(321),
    Value<CDnpvKiC, &S::cleanOpenCircuit, &CDnpvKiC::m_openCircuitInitE>(450, 0),
    SeriesList<S, CDnpvKiC, &CDnpvKiC::m_sensList>(),
});

// Only run time, interval and the two potential limits are exchanged; with no sensitivity row
// there is no list to tell. Unlike the i-t tables, it has no hook that copies the interval, so
// sampleIntervalUsed is left alone by this dialog.
template <class S>
inline constexpr auto kOcptKiD = std::to_array({
    Value<COcptKiD, &S::runTime, &COcptKiD::m_runTime>(158),
    Value<COcptKiD, &S::sampleInterval, &COcptKiD::m_sampleInterval>(138),
    Value<COcptKiD, &S::highE, &COcptKiD::m_highELimit>(149),
    Value<COcptKiD, &S::lowE, &COcptKiD::m_lowELimit>(150),
});

// ---- Sweep-step functions: the dialog carries the auxiliary word unseen; fast sweeps and short
// step intervals clear it before the dialog and after OK.
template <class S>
constexpr auto SweepStepAuxiliary = &rule::InOrder<S, &rule::ClearWhenAnyAbove<&S::auxInputOn, &S::stepRate, 0.2001>,
                                                   &rule::ClearWhenBelow<&S::auxInputOn, &S::runTime, 0.004999>>;

// Both indices are equal in the array rows because the dialog holds arrays of the same shape as
// the record. The control ids don't rise evenly (1070, 1073, 1078, 1082), so they have to be
// listed and can't be computed from the index. Here runTime carries the step interval that the
// auxiliary rule tests: 0.001 s clears the flag, and so does any one stepRate above 0.2001, such
// as 0.3, while 0.2 passes. The auxiliary row uses control id 0 since the dialog has no box for
// it, and the inbound hook must precede it.
template <class S>
inline constexpr auto kSsf = std::to_array({
    Value<CSsf, &S::stepInitE, &CSsf::m_stepInitE>(1070, 0, 0),
    Value<CSsf, &S::stepInitE, &CSsf::m_stepInitE>(1073, 1, 1),
    Value<CSsf, &S::stepInitE, &CSsf::m_stepInitE>(1078, 2, 2),
    Value<CSsf, &S::stepInitE, &CSsf::m_stepInitE>(1082, 3, 3),
    Value<CSsf, &S::stepInitE, &CSsf::m_stepInitE>(1086, 4, 4),
    Value<CSsf, &S::stepInitE, &CSsf::m_stepInitE>(1090, 5, 5),
    Value<CSsf, &S::stepFinalE, &CSsf::m_stepFinalE>(1071, 0, 0),
    Value<CSsf, &S::stepFinalE, &CSsf::m_stepFinalE>(1074, 1, 1),
    Value<CSsf, &S::stepFinalE, &CSsf::m_stepFinalE>(1079, 2, 2),
    Value<CSsf, &S::stepFinalE, &CSsf::m_stepFinalE>(1083, 3, 3),
    Value<CSsf, &S::stepFinalE, &CSsf::m_stepFinalE>(1087, 4, 4),
    Value<CSsf, &S::stepFinalE, &CSsf::m_stepFinalE>(1091, 5, 5),
    Value<CSsf, &S::stepRate, &CSsf::m_stepRate>(351, 0, 0),
    Value<CSsf, &S::stepRate, &CSsf::m_stepRate>(352, 1, 1),
    Value<CSsf, &S::stepRate, &CSsf::m_stepRate>(353, 2, 2),
    Value<CSsf, &S::stepRate, &CSsf::m_stepRate>(354, 3, 3),
    Value<CSsf, &S::stepRate, &CSsf::m_stepRate>(355, 4, 4),
    Value<CSsf, &S::stepRate, &CSsf::m_stepRate>(356, 5, 5),
    Value<CSsf, &S::levelE, &CSsf::m_levelE>(1076, 0, 0),
    Value<CSsf, &S::levelE, &CSsf::m_levelE>(1077, 1, 1),
    Value<CSsf, &S::levelE, &CSsf::m_levelE>(1080, 2, 2),
    Value<CSsf, &S::levelE, &CSsf::m_levelE>(1084, 3, 3),
    Value<CSsf, &S::levelE, &CSsf::m_levelE>(1088, 4, 4),
    Value<CSsf, &S::levelE, &CSsf::m_levelE>(1092, 5, 5),
    Value<CSsf, &S::levelT, &CSsf::m_levelT>(1072, 0, 0),
    Value<CSsf, &S::levelT, &CSsf::m_levelT>(1075, 1, 1),
    Value<CSsf, &S::levelT, &CSsf::m_levelT>(1081, 2, 2),
    Value<CSsf, &S::levelT, &CSsf::m_levelT>(1085, 3, 3),
    Value<CSsf, &S::levelT, &CSsf::m_levelT>(1089, 4, 4),
    Value<CSsf, &S::levelT, &CSsf::m_levelT>(1093, 5, 5),
    Value<CSsf, &S::initE, &CSsf::m_initE>(134),
    Value<CSsf, &S::sampleInterval, &CSsf::m_sampleInterval>(1094),
    Value<CSsf, &S::runTime, &CSsf::m_runTime>(1095),
    Value<CSsf, &S::quietTime, &CSsf::m_quietTime>(139),
    Value<CSsf, &S::sensIndex, &CSsf::m_sensIndex>(321),
    HookIn<CSsf, SweepStepAuxiliary<S>>(),
    Value<CSsf, &S::auxInputOn, &CSsf::m_auxRecording>(0),
    HookOut<CSsf, SweepStepAuxiliary<S>>(),
});

// ---- Multi-potential and multi-current steps: steps 7 to 12 travel in the sweep tables.
template <class S>
inline constexpr auto kStepKiC = std::to_array({
    Value<CStepKiC, &S::levelE, &CStepKiC::m_stepE>(1076, 0, 0),
    Value<CStepKiC, &S::levelE, &CStepKiC::m_stepE>(1077, 1, 1),
    Value<CStepKiC, &S::levelE, &CStepKiC::m_stepE>(1080, 2, 2),
    Value<CStepKiC, &S::levelE, &CStepKiC::m_stepE>(1084, 3, 3),
    Value<CStepKiC, &S::levelE, &CStepKiC::m_stepE>(1088, 4, 4),
    Value<CStepKiC, &S::levelE, &CStepKiC::m_stepE>(1092, 5, 5),
    Value<CStepKiC, &S::stepInitE, &CStepKiC::m_stepE>(1094, 0, 6),
    Value<CStepKiC, &S::stepInitE, &CStepKiC::m_stepE>(1097, 1, 7),
    Value<CStepKiC, &S::stepInitE, &CStepKiC::m_stepE>(1099, 2, 8),
    Value<CStepKiC, &S::stepInitE, &CStepKiC::m_stepE>(1101, 3, 9),
    Value<CStepKiC, &S::stepInitE, &CStepKiC::m_stepE>(1103, 4, 10),
    Value<CStepKiC, &S::stepInitE, &CStepKiC::m_stepE>(1105, 5, 11),
    Value<CStepKiC, &S::levelT, &CStepKiC::m_stepTime>(1072, 0, 0),
    Value<CStepKiC, &S::levelT, &CStepKiC::m_stepTime>(1075, 1, 1),
    Value<CStepKiC, &S::levelT, &CStepKiC::m_stepTime>(1081, 2, 2),
    Value<CStepKiC, &S::levelT, &CStepKiC::m_stepTime>(1085, 3, 3),
    Value<CStepKiC, &S::levelT, &CStepKiC::m_stepTime>(1089, 4, 4),
    Value<CStepKiC, &S::levelT, &CStepKiC::m_stepTime>(1093, 5, 5),
    Value<CStepKiC, &S::stepFinalE, &CStepKiC::m_stepTime>(1096, 0, 6),
    Value<CStepKiC, &S::stepFinalE, &CStepKiC::m_stepTime>(1098, 1, 7),
    Value<CStepKiC, &S::stepFinalE, &CStepKiC::m_stepTime>(1100, 2, 8),
    Value<CStepKiC, &S::stepFinalE, &CStepKiC::m_stepTime>(1102, 3, 9),
    Value<CStepKiC, &S::stepFinalE, &CStepKiC::m_stepTime>(1104, 4, 10),
    Value<CStepKiC, &S::stepFinalE, &CStepKiC::m_stepTime>(1106, 5, 11),
    Value<CStepKiC, &S::initE, &CStepKiC::m_initE>(134),
    Count<CStepKiC, &S::segments, &CStepKiC::m_cycles>(128),
    Value<CStepKiC, &S::sampleInterval, &CStepKiC::m_sampleInterval>(1095),
    Value<CStepKiC, &S::quietTime, &CStepKiC::m_quietTime>(139),
    Value<CStepKiC, &S::sensIndex, &CStepKiC::m_sensIndex>(321),
    SeriesList<S, CStepKiC, &CStepKiC::m_sensList>(),
});

// The same storage layout as CStepKiC, but with currents in the potential arrays: steps 1 to 6 in
// levelE and levelT, steps 7 to 12 in stepInitE and stepFinalE. Step 8 is dialog element 7, so its
// current comes from stepInitE element 1 on control 1097 and its time from stepFinalE element 1 on
// 1098. The member names say nothing about the unit here, and the same elements mean potentials to
// CStepKiC and CSsf. Potential limits take the place of the initial potential, quiet time and
// sensitivity rows.
template <class S>
inline constexpr auto kCpcs = std::to_array({
    Value<CCpcs, &S::levelE, &CCpcs::m_stepCurrent>(1076, 0, 0),
    Value<CCpcs, &S::levelE, &CCpcs::m_stepCurrent>(1077, 1, 1),
    Value<CCpcs, &S::levelE, &CCpcs::m_stepCurrent>(1080, 2, 2),
    Value<CCpcs, &S::levelE, &CCpcs::m_stepCurrent>(1084, 3, 3),
    Value<CCpcs, &S::levelE, &CCpcs::m_stepCurrent>(1088, 4, 4),
    Value<CCpcs, &S::levelE, &CCpcs::m_stepCurrent>(1092, 5, 5),
    Value<CCpcs, &S::stepInitE, &CCpcs::m_stepCurrent>(1094, 0, 6),
    Value<CCpcs, &S::stepInitE, &CCpcs::m_stepCurrent>(1097, 1, 7),
    Value<CCpcs, &S::stepInitE, &CCpcs::m_stepCurrent>(1099, 2, 8),
    Value<CCpcs, &S::stepInitE, &CCpcs::m_stepCurrent>(1101, 3, 9),
    Value<CCpcs, &S::stepInitE, &CCpcs::m_stepCurrent>(1103, 4, 10),
    Value<CCpcs, &S::stepInitE, &CCpcs::m_stepCurrent>(1105, 5, 11),
    Value<CCpcs, &S::levelT, &CCpcs::m_stepTime>(1072, 0, 0),
    Value<CCpcs, &S::levelT, &CCpcs::m_stepTime>(1075, 1, 1),
    Value<CCpcs, &S::levelT, &CCpcs::m_stepTime>(1081, 2, 2),
    Value<CCpcs, &S::levelT, &CCpcs::m_stepTime>(1085, 3, 3),
    Value<CCpcs, &S::levelT, &CCpcs::m_stepTime>(1089, 4, 4),
    Value<CCpcs, &S::levelT, &CCpcs::m_stepTime>(1093, 5, 5),
    Value<CCpcs, &S::stepFinalE, &CCpcs::m_stepTime>(1096, 0, 6),
    Value<CCpcs, &S::stepFinalE, &CCpcs::m_stepTime>(1098, 1, 7),
    Value<CCpcs, &S::stepFinalE, &CCpcs::m_stepTime>(1100, 2, 8),
    Value<CCpcs, &S::stepFinalE, &CCpcs::m_stepTime>(1102, 3, 9),
    Value<CCpcs, &S::stepFinalE, &CCpcs::m_stepTime>(1104, 4, 10),
    Value<CCpcs, &S::stepFinalE, &CCpcs::m_stepTime>(1106, 5, 11),
    Count<CCpcs, &S::segments, &CCpcs::m_cycles>(128),
    Value<CCpcs, &S::sampleInterval, &CCpcs::m_sampleInterval>(1095),
    Value<CCpcs, &S::highE, &CCpcs::m_highELimit>(149),
    Value<CCpcs, &S::lowE, &CCpcs::m_lowELimit>(150),
});

// ---- Pulsed amperometric detection, noise.
template <class S>
inline constexpr auto kIpadKiC = std::to_array({
    Value<CIpadKiC, &S::levelE, &CIpadKiC::m_startE>(1076, 0),
    Value<CIpadKiC, &S::levelE, &CIpadKiC::m_peakE>(1077, 1),
    Value<CIpadKiC, &S::levelE, &CIpadKiC::m_returnE>(1080, 2),
    Value<CIpadKiC, &S::levelE, &CIpadKiC::m_holdE>(1084, 3),
    Value<CIpadKiC, &S::levelE, &CIpadKiC::m_oxdE>(1088, 4),
    Value<CIpadKiC, &S::levelE, &CIpadKiC::m_redE>(1092, 5),
    Value<CIpadKiC, &S::levelT, &CIpadKiC::m_startHoldTime>(1072, 0),
    Value<CIpadKiC, &S::levelT, &CIpadKiC::m_forwardScanTime>(1075, 1),
    Value<CIpadKiC, &S::levelT, &CIpadKiC::m_reverseScanTime>(1081, 2),
    Value<CIpadKiC, &S::levelT, &CIpadKiC::m_holdTime>(1085, 3),
    Value<CIpadKiC, &S::levelT, &CIpadKiC::m_oxdTime>(1089, 4),
    Value<CIpadKiC, &S::levelT, &CIpadKiC::m_redTime>(1093, 5),
    Count<CIpadKiC, &S::segments, &CIpadKiC::m_cycles>(128),
    Value<CIpadKiC, &S::quietTime, &CIpadKiC::m_quietTime>(139),
    ScalesDuringRun<CIpadKiC, &S::scalesDuringRun, &CIpadKiC::m_scalesIndex>(377),
    Value<CIpadKiC, &S::sensIndex, &CIpadKiC::m_sensIndex>(321),
    SeriesList<S, CIpadKiC, &CIpadKiC::m_sensList>(),
});

// `sens2Index` carries the potential gain here.
template <class S>
inline constexpr auto kEcnKiC = std::to_array({
    Value<CEcnKiC, &S::sampleInterval, &CEcnKiC::m_sampleInterval>(138),
    Value<CEcnKiC, &S::runTime, &CEcnKiC::m_runTime>(158),
    Value<CEcnKiC, &S::quietTime, &CEcnKiC::m_quietTime>(139),
    Value<CEcnKiC, &S::sensIndex, &CEcnKiC::m_sensIndex>(321),
    Value<CEcnKiC, &S::sens2Index, &CEcnKiC::m_potentialGain>(204),
    Value<CEcnKiC, &S::ecnMode, &CEcnKiC::m_measureMode>(201),
    SeriesList<S, CEcnKiC, &CEcnKiC::m_sensList>(),
});

}  // namespace series::ku
