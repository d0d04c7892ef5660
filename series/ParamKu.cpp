/*
 * Edits and normalises a parameter set through constexpr tables rather than per-technique code. An
 * edit finds the technique in `kRoutes`, takes the one-channel or the two-channel dialog as the
 * `TwoChannels` test decides, and moves members to and from that dialog row by row. Sensitivities
 * are then derived from the returned indices through `kChannels`, and the steps of `kNormaliser`
 * correct the set in table order. One set serves all techniques, so members such as `levelE`,
 * `initE` and `sampleInterval` are shared, and a member without a row in the current dialog keeps
 * what an earlier edit or the caller left there.
 */
#include "series/ParamKu.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesWarning.h"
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
#include "techdlg/OcptDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamKu;
using series::kCase;
namespace second = series::second;

// The first member takes the value of the second. Dialogs edit `sweepSegments`; as an outgoing
// hook this carries the count the user accepted into `segments`, so 4 returned segments leave both
// members at 4. It has to stand after the `sweepSegments` row, or it would copy the count from
// before the edit.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
// Same pattern for the i-t dialogs: `sampleIntervalUsed` is not shown to the user but takes the
// `sampleInterval` that came back, so it too must follow the row of its source.
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- Exchange rows in the exchange order; the two-channel rows add electrode 2 and channel 2.

using CvYa = second::Bind<S, CCvYa>;
// In a row the first number is the dialog control and a second one, where present, is the element
// of an array member. Rows run in the order listed, and `HookOut` acts on the way back from the
// dialog, not when it is filled.
constexpr auto kCvYa = std::to_array({
    CvYa::Value<&S::initE, &CCvYa::m_initE>(134),
    CvYa::Value<&S::highE, &CCvYa::m_highE>(149),
    CvYa::Value<&S::lowE, &CCvYa::m_lowE>(150),
    CvYa::Value<&S::scanRate, &CCvYa::m_scanRate>(137),
    CvYa::Value<&S::sampleInterval, &CCvYa::m_sampleInterval>(138),
    CvYa::Value<&S::quietTime, &CCvYa::m_quietTime>(139),
    CvYa::Count<&S::sweepSegments, &CCvYa::m_sweepSegments>(128),
    CvYa::Value<&S::sensIndex, &CCvYa::m_sensIndex>(321),
    CvYa::Count<&S::initPolarity, &CCvYa::m_initPolarity>(436),
    CvYa::Value<&S::completeCycles, &CCvYa::m_completeCycles>(1069),
    CvYa::HookOut<SegmentsFollowSweepSegments>(),
});

using CvYe = second::Bind<S, CCvYe>;
// The one-channel rows plus electrode 2 and the channel 2 sensitivity. The electrode 2 potential
// has no member of its own: it lives in `levelE[1]`, which the pulse amperometry dialogs use as
// their second level, so editing it here also changes what those dialogs show next. The hook stays
// last, behind the segment count it copies.
constexpr auto kCvYe = std::to_array({
    CvYe::Value<&S::initE, &CCvYe::m_initE>(134),
    CvYe::Value<&S::highE, &CCvYe::m_highE>(149),
    CvYe::Value<&S::lowE, &CCvYe::m_lowE>(150),
    CvYe::Value<&S::scanRate, &CCvYe::m_scanRate>(137),
    CvYe::Value<&S::sampleInterval, &CCvYe::m_sampleInterval>(138),
    CvYe::Value<&S::quietTime, &CCvYe::m_quietTime>(139),
    CvYe::Count<&S::sweepSegments, &CCvYe::m_sweepSegments>(128),
    CvYe::Value<&S::sensIndex, &CCvYe::m_sensIndex>(321),
    CvYe::Count<&S::initPolarity, &CCvYe::m_initPolarity>(436),
    CvYe::Value<&S::completeCycles, &CCvYe::m_completeCycles>(1069),
    CvYe::Value<&S::e2On, &CCvYe::m_e2On>(521),
    CvYe::Value<&S::e2Scan, &CCvYe::m_e2Scan>(538),
    CvYe::Value<&S::levelE, &CCvYe::m_e2Potential>(522, 1),
    CvYe::Value<&S::sens2Index, &CCvYe::m_sens2Index>(510),
    CvYe::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvYa = second::Bind<S, CLsvYa>;
// A linear sweep has no segment row and therefore no hook; `segments` and `sweepSegments` keep
// their values. `highE` and `lowE` are not exchanged either, because the normaliser derives the
// window from `initE` and `finalE` for this technique.
constexpr auto kLsvYa = std::to_array({
    LsvYa::Value<&S::initE, &CLsvYa::m_initE>(134),
    LsvYa::Value<&S::finalE, &CLsvYa::m_finalE>(135),
    LsvYa::Value<&S::scanRate, &CLsvYa::m_scanRate>(137),
    LsvYa::Value<&S::sampleInterval, &CLsvYa::m_sampleInterval>(138),
    LsvYa::Value<&S::quietTime, &CLsvYa::m_quietTime>(139),
    LsvYa::Value<&S::sensIndex, &CLsvYa::m_sensIndex>(321),
});

using LsvYe = second::Bind<S, CLsvYe>;
// Electrode 2 uses the same four members as in the cyclic dialog, so its mode, potential and
// sensitivity carry over when the user switches between the two techniques.
constexpr auto kLsvYe = std::to_array({
    LsvYe::Value<&S::initE, &CLsvYe::m_initE>(134),
    LsvYe::Value<&S::finalE, &CLsvYe::m_finalE>(135),
    LsvYe::Value<&S::scanRate, &CLsvYe::m_scanRate>(137),
    LsvYe::Value<&S::sampleInterval, &CLsvYe::m_sampleInterval>(138),
    LsvYe::Value<&S::quietTime, &CLsvYe::m_quietTime>(139),
    LsvYe::Value<&S::sensIndex, &CLsvYe::m_sensIndex>(321),
    LsvYe::Value<&S::e2On, &CLsvYe::m_e2On>(521),
    LsvYe::Value<&S::e2Scan, &CLsvYe::m_e2Scan>(538),
    LsvYe::Value<&S::levelE, &CLsvYe::m_e2Potential>(522, 1),
    LsvYe::Value<&S::sens2Index, &CLsvYe::m_sens2Index>(510),
});

using CaKu = second::Bind<S, CCaKu>;
// The number of steps shares `sweepSegments` with the segment count of cyclic voltammetry, hence
// the same hook. The limits are entered directly here, which is why the normaliser gives this
// technique the scan window rule and not the one built from `initE` and `finalE`.
constexpr auto kCaKu = std::to_array({
    CaKu::Value<&S::initE, &CCaKu::m_initE>(134),
    CaKu::Value<&S::highE, &CCaKu::m_highE>(149),
    CaKu::Value<&S::lowE, &CCaKu::m_lowE>(150),
    CaKu::Count<&S::sweepSegments, &CCaKu::m_steps>(128),
    CaKu::Value<&S::sampleInterval, &CCaKu::m_sampleInterval>(138),
    CaKu::Value<&S::pulseWidth, &CCaKu::m_pulseWidth>(152),
    CaKu::Value<&S::quietTime, &CCaKu::m_quietTime>(139),
    CaKu::Value<&S::sensIndex, &CCaKu::m_sensIndex>(321),
    CaKu::Count<&S::initPolarity, &CCaKu::m_polarityIndex>(436),
    CaKu::HookOut<SegmentsFollowSweepSegments>(),
});

using CaYe = second::Bind<S, CCaYe>;
// There is no `e2Scan` row, unlike the sweep and pulse dialogs: a flag set there survives an edit
// made here, unseen by the user. Code that reads `e2Scan` has to take the technique into account.
constexpr auto kCaYe = std::to_array({
    CaYe::Value<&S::initE, &CCaYe::m_initE>(134),
    CaYe::Value<&S::highE, &CCaYe::m_highE>(149),
    CaYe::Value<&S::lowE, &CCaYe::m_lowE>(150),
    CaYe::Count<&S::sweepSegments, &CCaYe::m_steps>(128),
    CaYe::Value<&S::sampleInterval, &CCaYe::m_sampleInterval>(138),
    CaYe::Value<&S::pulseWidth, &CCaYe::m_pulseWidth>(152),
    CaYe::Value<&S::quietTime, &CCaYe::m_quietTime>(139),
    CaYe::Value<&S::sensIndex, &CCaYe::m_sensIndex>(321),
    CaYe::Count<&S::initPolarity, &CCaYe::m_polarityIndex>(436),
    CaYe::Value<&S::e2On, &CCaYe::m_e2On>(521),
    CaYe::Value<&S::levelE, &CCaYe::m_e2>(522, 1),
    CaYe::Value<&S::sens2Index, &CCaYe::m_sens2Index>(510),
    CaYe::HookOut<SegmentsFollowSweepSegments>(),
});

using CcKu = second::Bind<S, CCcKu>;
// The step runs between `initE` and `finalE`, so the limits are derived later and not exchanged.
// The route has no second dialog, so electrode 2 members are left alone whatever the channel
// state.
constexpr auto kCcKu = std::to_array({
    CcKu::Value<&S::initE, &CCcKu::m_initE>(134),
    CcKu::Value<&S::finalE, &CCcKu::m_finalE>(135),
    CcKu::Count<&S::sweepSegments, &CCcKu::m_steps>(128),
    CcKu::Value<&S::sampleInterval, &CCcKu::m_sampleInterval>(138),
    CcKu::Value<&S::pulseWidth, &CCcKu::m_pulseWidth>(152),
    CcKu::Value<&S::quietTime, &CCcKu::m_quietTime>(139),
    CcKu::Value<&S::sensIndex, &CCcKu::m_sensIndex>(321),
    CcKu::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvYa = second::Bind<S, CDpvYa>;
// Width and period are copied as entered; their relation is settled later by the normaliser. With
// a period of 0.2 s, a width of 0.15 s comes back as 0.1 s, half the period, and the period itself
// stays.
constexpr auto kDpvYa = std::to_array({
    DpvYa::Value<&S::initE, &CDpvYa::m_initE>(134),
    DpvYa::Value<&S::finalE, &CDpvYa::m_finalE>(135),
    DpvYa::Value<&S::incrE, &CDpvYa::m_incrE>(153),
    DpvYa::Value<&S::amplitude, &CDpvYa::m_amplitude>(154),
    DpvYa::Value<&S::pulseWidth, &CDpvYa::m_pulseWidth>(152),
    DpvYa::Value<&S::pulsePeriod, &CDpvYa::m_pulsePeriod>(156),
    DpvYa::Value<&S::quietTime, &CDpvYa::m_quietTime>(139),
    DpvYa::Value<&S::sensIndex, &CDpvYa::m_sensIndex>(321),
});

using DpvYe = second::Bind<S, CDpvYe>;
// The width copied here is subject to the two-channel floor in the normaliser, the rule tied to
// warning code 0.
constexpr auto kDpvYe = std::to_array({
    DpvYe::Value<&S::initE, &CDpvYe::m_initE>(134),
    DpvYe::Value<&S::finalE, &CDpvYe::m_finalE>(135),
    DpvYe::Value<&S::incrE, &CDpvYe::m_incrE>(153),
    DpvYe::Value<&S::amplitude, &CDpvYe::m_amplitude>(154),
    DpvYe::Value<&S::pulseWidth, &CDpvYe::m_pulseWidth>(152),
    DpvYe::Value<&S::pulsePeriod, &CDpvYe::m_pulsePeriod>(156),
    DpvYe::Value<&S::quietTime, &CDpvYe::m_quietTime>(139),
    DpvYe::Value<&S::sensIndex, &CDpvYe::m_sensIndex>(321),
    DpvYe::Value<&S::e2On, &CDpvYe::m_e2On>(521),
    DpvYe::Value<&S::e2Scan, &CDpvYe::m_e2Scan>(538),
    DpvYe::Value<&S::levelE, &CDpvYe::m_e2>(522, 1),
    DpvYe::Value<&S::sens2Index, &CDpvYe::m_sens2Index>(510),
});

using NpvYa = second::Bind<S, CNpvYa>;
// Without an amplitude row, the `amplitude` set for differential pulse or square wave is neither
// shown nor changed.
constexpr auto kNpvYa = std::to_array({
    NpvYa::Value<&S::initE, &CNpvYa::m_initE>(134),
    NpvYa::Value<&S::finalE, &CNpvYa::m_finalE>(135),
    NpvYa::Value<&S::incrE, &CNpvYa::m_incrE>(153),
    NpvYa::Value<&S::pulseWidth, &CNpvYa::m_pulseWidth>(152),
    NpvYa::Value<&S::pulsePeriod, &CNpvYa::m_pulsePeriod>(156),
    NpvYa::Value<&S::quietTime, &CNpvYa::m_quietTime>(139),
    NpvYa::Value<&S::sensIndex, &CNpvYa::m_sensIndex>(321),
});

using NpvYe = second::Bind<S, CNpvYe>;
// Keep the shared rows in step with the one-channel table: the two are separate lists, and a
// member added to one is not exchanged by the other.
constexpr auto kNpvYe = std::to_array({
    NpvYe::Value<&S::initE, &CNpvYe::m_initE>(134),
    NpvYe::Value<&S::finalE, &CNpvYe::m_finalE>(135),
    NpvYe::Value<&S::incrE, &CNpvYe::m_incrE>(153),
    NpvYe::Value<&S::pulseWidth, &CNpvYe::m_pulseWidth>(152),
    NpvYe::Value<&S::pulsePeriod, &CNpvYe::m_pulsePeriod>(156),
    NpvYe::Value<&S::quietTime, &CNpvYe::m_quietTime>(139),
    NpvYe::Value<&S::sensIndex, &CNpvYe::m_sensIndex>(321),
    NpvYe::Value<&S::e2On, &CNpvYe::m_e2On>(521),
    NpvYe::Value<&S::e2Scan, &CNpvYe::m_e2Scan>(538),
    NpvYe::Value<&S::levelE, &CNpvYe::m_e2>(522, 1),
    NpvYe::Value<&S::sens2Index, &CNpvYe::m_sens2Index>(510),
});

using SwvYa = second::Bind<S, CSwvYa>;
// Timing is entered as a frequency, so `pulseWidth` and `pulsePeriod` have no rows, although the
// normaliser still applies its tolerance steps to both for this technique.
constexpr auto kSwvYa = std::to_array({
    SwvYa::Value<&S::initE, &CSwvYa::m_initE>(134),
    SwvYa::Value<&S::finalE, &CSwvYa::m_finalE>(135),
    SwvYa::Value<&S::incrE, &CSwvYa::m_incrE>(153),
    SwvYa::Value<&S::amplitude, &CSwvYa::m_amplitude>(154),
    SwvYa::Value<&S::frequency, &CSwvYa::m_frequency>(157),
    SwvYa::Value<&S::quietTime, &CSwvYa::m_quietTime>(139),
    SwvYa::Value<&S::sensIndex, &CSwvYa::m_sensIndex>(321),
});

using SwvYe = second::Bind<S, CSwvYe>;
// Here the two-channel limit falls on `frequency` instead of the pulse width; the normaliser caps
// it under warning code 1.
constexpr auto kSwvYe = std::to_array({
    SwvYe::Value<&S::initE, &CSwvYe::m_initE>(134),
    SwvYe::Value<&S::finalE, &CSwvYe::m_finalE>(135),
    SwvYe::Value<&S::incrE, &CSwvYe::m_incrE>(153),
    SwvYe::Value<&S::amplitude, &CSwvYe::m_amplitude>(154),
    SwvYe::Value<&S::frequency, &CSwvYe::m_frequency>(157),
    SwvYe::Value<&S::quietTime, &CSwvYe::m_quietTime>(139),
    SwvYe::Value<&S::sensIndex, &CSwvYe::m_sensIndex>(321),
    SwvYe::Value<&S::e2On, &CSwvYe::m_e2On>(521),
    SwvYe::Value<&S::e2Scan, &CSwvYe::m_e2Scan>(538),
    SwvYe::Value<&S::levelE, &CSwvYe::m_e2>(522, 1),
    SwvYe::Value<&S::sens2Index, &CSwvYe::m_sens2Index>(510),
});

using ItYa = second::Bind<S, CItYa>;
// The scale count needs its own row kind because the dialog holds a combo position and not the
// count itself; a plain `Value` row would store the position as the count.
constexpr auto kItYa = std::to_array({
    ItYa::Value<&S::initE, &CItYa::m_initE>(134),
    ItYa::Value<&S::sampleInterval, &CItYa::m_sampleInterval>(138),
    ItYa::Value<&S::runTime, &CItYa::m_runTime>(158),
    ItYa::Value<&S::quietTime, &CItYa::m_quietTime>(139),
    ItYa::Value<&S::sensIndex, &CItYa::m_sensIndex>(321),
    ItYa::ScalesDuringRun<&S::scalesDuringRun, &CItYa::m_scalesIndex>(377),
    ItYa::Value<&S::externalTrigger, &CItYa::m_externalTrigger>(450),
    ItYa::HookOut<IntervalUsedFollowsInterval>(),
});

using ItYe = second::Bind<S, CItYe>;
// The second channel has its own switch, `i2On`, apart from the electrode switch `e2On`; no other
// dialog of this series exchanges it. As with the potential step, `e2Scan` has no row.
constexpr auto kItYe = std::to_array({
    ItYe::Value<&S::initE, &CItYe::m_initE>(134),
    ItYe::Value<&S::sampleInterval, &CItYe::m_sampleInterval>(138),
    ItYe::Value<&S::runTime, &CItYe::m_runTime>(158),
    ItYe::Value<&S::quietTime, &CItYe::m_quietTime>(139),
    ItYe::Value<&S::sensIndex, &CItYe::m_sensIndex>(321),
    ItYe::ScalesDuringRun<&S::scalesDuringRun, &CItYe::m_scalesIndex>(377),
    ItYe::Value<&S::externalTrigger, &CItYe::m_externalTrigger>(450),
    ItYe::Value<&S::e2On, &CItYe::m_e2On>(521),
    ItYe::Value<&S::i2On, &CItYe::m_i2On>(523),
    ItYe::Value<&S::levelE, &CItYe::m_e2>(522, 1),
    ItYe::Value<&S::sens2Index, &CItYe::m_sens2Index>(510),
    ItYe::HookOut<IntervalUsedFollowsInterval>(),
});

using BeKu = second::Bind<S, CBeKu>;
// Two members serve under other names: the electrolysis potential is `initE` and the
// pre-electrolysis time is `holdTime`. The normaliser puts this technique's interval on a step of
// 0.1, against 0.001 for the sweeps, and quiet time is not exchanged.
constexpr auto kBeKu = std::to_array({
    BeKu::Value<&S::initE, &CBeKu::m_electrolysisE>(134),
    BeKu::Value<&S::sampleInterval, &CBeKu::m_dataStorageInterval>(138),
    BeKu::Value<&S::endCurrentRatio, &CBeKu::m_endCurrentRatio>(477),
    BeKu::Value<&S::preelectrolysisE, &CBeKu::m_preelectrolysisE>(503),
    BeKu::Value<&S::holdTime, &CBeKu::m_preelectrolysisTime>(504),
    BeKu::Value<&S::sensIndex, &CBeKu::m_sensIndex>(321),
});

using PsaKu = second::Bind<S, CPsaKu>;
// No sensitivity row: `sensIndex` keeps the choice made in another technique's dialog.
constexpr auto kPsaKu = std::to_array({
    PsaKu::Value<&S::depositionE, &CPsaKu::m_depositionE>(456),
    PsaKu::Value<&S::finalE, &CPsaKu::m_finalE>(135),
    PsaKu::Value<&S::depositionTime, &CPsaKu::m_depositionTime>(457),
    PsaKu::Value<&S::sampleInterval, &CPsaKu::m_sampleInterval>(138),
    PsaKu::Value<&S::quietTime, &CPsaKu::m_quietTime>(139),
});

using DpaKu = second::Bind<S, CDpaKu>;
// Equal indices pair a potential with its duration: `levelE[1]` is held for `levelT[1]`. Element 1
// is also the electrode 2 potential of the two-channel dialogs, so both uses overwrite each other.
constexpr auto kDpaKu = std::to_array({
    DpaKu::Value<&S::initE, &CDpaKu::m_initE>(134),
    DpaKu::Value<&S::levelE, &CDpaKu::m_cleaningE>(531, 0),
    DpaKu::Value<&S::levelE, &CDpaKu::m_pulseE1>(522, 1),
    DpaKu::Value<&S::levelE, &CDpaKu::m_pulseE2>(535, 2),
    DpaKu::Value<&S::levelT, &CDpaKu::m_cleaningTime>(524, 0),
    DpaKu::Value<&S::levelT, &CDpaKu::m_pulseT1>(525, 1),
    DpaKu::Value<&S::levelT, &CDpaKu::m_pulseT2>(526, 2),
    DpaKu::Value<&S::runTime, &CDpaKu::m_runTime>(158),
    DpaKu::Value<&S::quietTime, &CDpaKu::m_quietTime>(139),
    DpaKu::Value<&S::sensIndex, &CDpaKu::m_sensIndex>(321),
    DpaKu::ScalesDuringRun<&S::scalesDuringRun, &CDpaKu::m_scalesIndex>(377),
    DpaKu::Value<&S::externalTrigger, &CDpaKu::m_externalTrigger>(450),
});

using TpaKu = second::Bind<S, CTpaKu>;
// The three levels occupy the same elements as in the double pulse dialog, so values entered there
// reappear here. `incrE` may be negative, which is why the normaliser uses the signed tolerance
// for this technique and the plain one for the pulse voltammetries.
constexpr auto kTpaKu = std::to_array({
    TpaKu::Value<&S::levelE, &CTpaKu::m_potential1>(531, 0),
    TpaKu::Value<&S::levelE, &CTpaKu::m_potential2>(522, 1),
    TpaKu::Value<&S::levelE, &CTpaKu::m_potential3>(535, 2),
    TpaKu::Value<&S::levelT, &CTpaKu::m_duration1>(524, 0),
    TpaKu::Value<&S::levelT, &CTpaKu::m_duration2>(525, 1),
    TpaKu::Value<&S::levelT, &CTpaKu::m_duration3>(526, 2),
    TpaKu::Value<&S::incrE, &CTpaKu::m_incrE>(153),
    TpaKu::Value<&S::initE, &CTpaKu::m_initE>(134),
    TpaKu::Value<&S::finalE, &CTpaKu::m_finalE>(135),
    TpaKu::Value<&S::runTime, &CTpaKu::m_runTime>(158),
    TpaKu::Value<&S::quietTime, &CTpaKu::m_quietTime>(139),
    TpaKu::Value<&S::sensIndex, &CTpaKu::m_sensIndex>(321),
    TpaKu::ScalesDuringRun<&S::scalesDuringRun, &CTpaKu::m_scalesIndex>(377),
    TpaKu::Value<&S::externalTrigger, &CTpaKu::m_externalTrigger>(450),
});

using DdpaKu = second::Bind<S, CDdpaKu>;
// Two groups of three: elements 0 to 2 are the first cleaning level and its pulses, 3 to 5 the
// second. Control numbers hold within one dialog only: 523 is a potential here but the second
// channel's switch in the i-t dialog.
constexpr auto kDdpaKu = std::to_array({
    DdpaKu::Value<&S::levelE, &CDdpaKu::m_cleaningE1>(531, 0),
    DdpaKu::Value<&S::levelE, &CDdpaKu::m_pulseE1>(522, 1),
    DdpaKu::Value<&S::levelE, &CDdpaKu::m_pulseE2>(535, 2),
    DdpaKu::Value<&S::levelE, &CDdpaKu::m_cleaningE2>(532, 3),
    DdpaKu::Value<&S::levelE, &CDdpaKu::m_pulseE3>(523, 4),
    DdpaKu::Value<&S::levelE, &CDdpaKu::m_pulseE4>(536, 5),
    DdpaKu::Value<&S::levelT, &CDdpaKu::m_cleaningTime1>(524, 0),
    DdpaKu::Value<&S::levelT, &CDdpaKu::m_pulseT1>(525, 1),
    DdpaKu::Value<&S::levelT, &CDdpaKu::m_pulseT2>(526, 2),
    DdpaKu::Value<&S::levelT, &CDdpaKu::m_cleaningTime2>(527, 3),
    DdpaKu::Value<&S::levelT, &CDdpaKu::m_pulseT3>(528, 4),
    DdpaKu::Value<&S::levelT, &CDdpaKu::m_pulseT4>(529, 5),
    DdpaKu::Value<&S::initE, &CDdpaKu::m_initE>(134),
    DdpaKu::Value<&S::runTime, &CDdpaKu::m_runTime>(158),
    DdpaKu::Value<&S::quietTime, &CDdpaKu::m_quietTime>(139),
    DdpaKu::Value<&S::sensIndex, &CDdpaKu::m_sensIndex>(321),
    DdpaKu::ScalesDuringRun<&S::scalesDuringRun, &CDdpaKu::m_scalesIndex>(377),
    DdpaKu::Value<&S::externalTrigger, &CDdpaKu::m_externalTrigger>(450),
});

using OcptKi = second::Bind<S, COcptKi>;
// The limits are typed in directly, so the normaliser puts them in order instead of deriving them
// from `initE` and `finalE`, which this dialog does not show.
constexpr auto kOcptKi = std::to_array({
    OcptKi::Value<&S::runTime, &COcptKi::m_runTime>(158),
    OcptKi::Value<&S::highE, &COcptKi::m_highELimit>(149),
    OcptKi::Value<&S::lowE, &COcptKi::m_lowELimit>(150),
});

// ---- Routing: technique -> one-channel dialog, two-channel dialog where the row has one.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvYa, kCvYa>, &kCase<S, CCvYe, kCvYe>},
    {TechId::LSV, &kCase<S, CLsvYa, kLsvYa>, &kCase<S, CLsvYe, kLsvYe>},
    {TechId::CA, &kCase<S, CCaKu, kCaKu>, &kCase<S, CCaYe, kCaYe>},
    {TechId::CC, &kCase<S, CCcKu, kCcKu>},
    {TechId::DPV, &kCase<S, CDpvYa, kDpvYa>, &kCase<S, CDpvYe, kDpvYe>},
    {TechId::NPV, &kCase<S, CNpvYa, kNpvYa>, &kCase<S, CNpvYe, kNpvYe>},
    {TechId::SWV, &kCase<S, CSwvYa, kSwvYa>, &kCase<S, CSwvYe, kSwvYe>},
    {TechId::IT, &kCase<S, CItYa, kItYa>, &kCase<S, CItYe, kItYe>},
    {TechId::BE, &kCase<S, CBeKu, kBeKu>},
    {TechId::PSA, &kCase<S, CPsaKu, kPsaKu>},
    {TechId::DPA, &kCase<S, CDpaKu, kDpaKu>},
    {TechId::TPA, &kCase<S, CTpaKu, kTpaKu>},
    {TechId::DDPA, &kCase<S, CDdpaKu, kDdpaKu>},
    {TechId::OCPT, &kCase<S, COcptKi, kOcptKi>},
};

// Both channels on the 1-2-5 ladder 1e-3 .. 5e-11 A/V.
constexpr series::SensitivityChannel<S> kChannels[] = {
    second::Channel<&S::sensIndex, &S::sensitivity>(second::kKuScale),
    second::Channel<&S::sens2Index, &S::sensitivity2>(second::kKuScale),
};

// The third entry is the test that chooses the second dialog of a route; rows with a single dialog
// use that one in either case.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels, &second::TwoChannels<S>};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// The period gives way to the width: a width above half the period becomes that half.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Order matters: potentials are rounded before the windows are formed, and pulse timing comes last
// so that it compares width and period after their tolerance steps. The three window rows split
// the techniques between them; one moved into `ScanWindow` or `OrderLimits` must also join the
// `AllBut` list, or the later row would form its window again. The numbers 0 and 1 in the
// two-channel rules are codes of `kWarnings`. In the `ZeroBelow` rows the limit lies just under
// 0.01, so 0.005 becomes 0 while 0.01, stored as a slightly smaller float, is kept.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    second::kRoundPotentialsAndLevels<S>,
    second::kQuietTimeGrid<S>,
    {Techniques::Of({TechId::DPV, TechId::NPV}), &second::TwoChannelPulseWidthFloor<S, 0>},
    {Techniques::Of({TechId::SWV}), &second::TwoChannelFrequencyCap<S, 1>},
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::OCPT}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::OCPT}), &WindowFromInitAndFinal<S>},
    {Techniques::Of({TechId::CV, TechId::LSV, TechId::PSA}), &NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::pulseWidth, 0.001f>},
    {Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.1f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::TPA}), &SignedTolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::spareFloats1, 3, 0.0099999>},
    {Techniques::Of({TechId::TPA}), &ZeroBelow<&S::spareFloats1, 4, 0.0099999>},
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
};

// Codes must match the ones given to the two-channel rules in `kNormaliser`. The limits in the
// texts are plain words, so a change to a rule's limit has to be repeated here.
constexpr series::WarningText kWarnings[] = {
    {0, "Minimum 0.1 sec pulse width for two channel measurement."},
    {1, "Maximum 20 Hz for two channel measurement."},
};

}  // namespace

// Returns 0 when the user cancels, with the dialog's values not taken over, and otherwise 1 with
// the set converted and normalised.
int CParamKu::EditParameters()
{
    // `GoOn` means a technique without a route is no failure: no dialog opens, but conversion and
    // normalising still run. SCV is such a case, with a step in `kNormaliser` and no row in
    // `kRoutes`.
    return second::EditParameters(*this, kEdit, second::UnknownTechnique::GoOn);
}

// Corrects the members in place and needs no dialog, so it also serves a set filled by other
// means.
void CParamKu::NormalizeParameters()
{
    // Each step names its techniques; those that do not include the current `technique` are passed
    // over.
    series::Normalise<S>(*this, kNormaliser);
}

// The reverse of the conversion made by an edit: here `sensitivity` is the input and `sensIndex`
// the result. Call it after setting the value directly, since the next edit derives the value from
// the index again and would otherwise replace it.
void CParamKu::SensitivityToIndex1()
{
    second::SensitivityToIndex(second::kKuScale, technique, sensitivity, sensIndex);
}

// Both channels use the same scale, so equal sensitivities refer to the same ladder; the index
// still goes to `sens2Index` and leaves channel 1 untouched.
void CParamKu::SensitivityToIndex2()
{
    second::SensitivityToIndex(second::kKuScale, technique, sensitivity2, sens2Index);
}

// Gives the normalising rules a way to report by number while the texts stay with the series. It
// changes no member.
void CParamKu::ShowParamWarning(int code) const
{
    series::ShowWarning(code, kWarnings);
}
