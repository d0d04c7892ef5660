/*
 * Builds compile-time tables that tie members of a parameter set `S` to members of technique
 * dialogs, for one set type at a time. A row names a control id, a set member and a dialog member;
 * its `in` step carries the set's value to the dialog before it opens, and its `out` step carries
 * the answer back. Rows that do more than copy one value are hooks, which read or change the same
 * set and so depend on their place in the table. Some set members serve several techniques with
 * different meanings, so the binding in the table, not the member's name, says what a value means
 * there. Control ids count only within one dialog: 377 is the scales choice for the i-t curve and
 * the polarity for chronopotentiometry.
 */
#pragma once

#include <array>

#include "series/ElectrodeExchange.h"
#include "series/SecondGroupFrame.h"
#include "series/SeriesExchange.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/FourierAcDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/ProbeConditioningDialogs.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "techdlg/SingleTechniqueDialogs.h"
#include "techdlg/TpaDialogs.h"

// The exchange rows that series Za C and Za D share, written once over the set `S` in the
// exchange order. Where the two series differ in a rule around the auxiliary word, the rows stop
// before that word and each series joins its own ending; the dialogs open on their own lists.
namespace series::za {

// An outgoing hook that gives `segments` the value of `sweepSegments`. The tables that use it
// place it last, after the row that writes `sweepSegments` from the dialog; run before that row,
// it would copy the count from before the dialog opened.
template <class S>
inline constexpr auto SegmentsFollowSweepSegments = &rule::Follows<&S::segments, &S::sweepSegments>;

// ---- Chronoamperometry: the fields before the auxiliary word, and electrode 2.

template <class S>
using CaKiC = Bind<S, CCaKiC>;
// The number of steps travels in `sweepSegments`, since the set has no separate step member bound
// here. Count rows carry whole-number members of the set, where Value rows carry the others as
// they are. The table ends at the polarity so that a series can join its own auxiliary rows after
// it.
template <class S>
inline constexpr auto kCaKiCHead = std::to_array({
    CaKiC<S>::template Value<&S::initE, &CCaKiC::m_initE>(134),
    CaKiC<S>::template Value<&S::highE, &CCaKiC::m_highE>(149),
    CaKiC<S>::template Value<&S::lowE, &CCaKiC::m_lowE>(150),
    CaKiC<S>::template Count<&S::sweepSegments, &CCaKiC::m_steps>(128),
    CaKiC<S>::template Value<&S::sampleInterval, &CCaKiC::m_sampleInterval>(138),
    CaKiC<S>::template Value<&S::pulseWidth, &CCaKiC::m_pulseWidth>(152),
    CaKiC<S>::template Value<&S::quietTime, &CCaKiC::m_quietTime>(139),
    CaKiC<S>::template Value<&S::sensIndex, &CCaKiC::m_sensIndex>(321),
    CaKiC<S>::template Count<&S::initPolarity, &CCaKiC::m_polarityIndex>(436),
});

// A second chronoamperometry dialog class. A binder is tied to one dialog class, because member
// pointers of `CCaKiC` cannot be applied to `CCaKoC`, so the head rows are written again for it.
template <class S>
using CaKoC = Bind<S, CCaKoC>;
// The same nine set members, control ids and order as `kCaKiCHead`, bound to the other dialog
// class. Change both tables together when a field of the common part changes, or the two dialogs
// will fill the set differently.
template <class S>
inline constexpr auto kCaKoCHead = std::to_array({
    CaKoC<S>::template Value<&S::initE, &CCaKoC::m_initE>(134),
    CaKoC<S>::template Value<&S::highE, &CCaKoC::m_highE>(149),
    CaKoC<S>::template Value<&S::lowE, &CCaKoC::m_lowE>(150),
    CaKoC<S>::template Count<&S::sweepSegments, &CCaKoC::m_steps>(128),
    CaKoC<S>::template Value<&S::sampleInterval, &CCaKoC::m_sampleInterval>(138),
    CaKoC<S>::template Value<&S::pulseWidth, &CCaKoC::m_pulseWidth>(152),
    CaKoC<S>::template Value<&S::quietTime, &CCaKoC::m_quietTime>(139),
    CaKoC<S>::template Value<&S::sensIndex, &CCaKoC::m_sensIndex>(321),
    CaKoC<S>::template Count<&S::initPolarity, &CCaKoC::m_polarityIndex>(436),
});

// Kept apart from the head so that the auxiliary word can be joined between the two. The potential
// of electrode 2 is element 1 of the `levelE` array, not a member of its own; the second argument
// of Value is that position. The pulse tables below use the same element for a pulse potential, so
// its meaning depends on the technique.
template <class S>
inline constexpr auto kCaKoCElectrode2 = std::to_array({
    CaKoC<S>::template Value<&S::e2On, &CCaKoC::m_e2On>(521),
    CaKoC<S>::template Value<&S::e2Scan, &CCaKoC::m_e2Scan>(538),
    CaKoC<S>::template Value<&S::levelE, &CCaKoC::m_e2>(522, 1),
    CaKoC<S>::template Value<&S::sens2Index, &CCaKoC::m_sens2Index>(510),
});

// ---- Amperometric i-t curve: the fields before the auxiliary word, and electrode 2. The interval
// the dialog returns is also the interval used.

template <class S>
inline constexpr auto IntervalUsedFollowsInterval = &rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// Uses the binder from `second` because the table needs a ScalesDuringRun row. The tables here on
// the plain `Bind` have no such row.
template <class S>
using ItKiC = second::Bind<S, CItKiC>;
// The closing hook sets `sampleIntervalUsed` from `sampleInterval`, so it has to stay behind the
// row for control 138. If the dialog returns 0.1, that row stores 0.1 in `sampleInterval` and the
// hook then gives `sampleIntervalUsed` the same 0.1; ahead of the row it would pick up the
// interval from before the dialog.
template <class S>
inline constexpr auto kItKiCHead = std::to_array({
    ItKiC<S>::template Value<&S::initE, &CItKiC::m_initE>(134),
    ItKiC<S>::template Value<&S::runTime, &CItKiC::m_runTime>(158),
    ItKiC<S>::template Value<&S::sampleInterval, &CItKiC::m_sampleInterval>(138),
    ItKiC<S>::template Value<&S::quietTime, &CItKiC::m_quietTime>(139),
    ItKiC<S>::template ScalesDuringRun<&S::scalesDuringRun, &CItKiC::m_scalesIndex>(377),
    ItKiC<S>::template Value<&S::sensIndex, &CItKiC::m_sensIndex>(321),
    ItKiC<S>::template HookOut<IntervalUsedFollowsInterval<S>>(),
});

// The i-t dialog class that also has the electrode 2 controls; its rows are split into a head and
// an electrode 2 part.
template <class S>
using ItKoC = second::Bind<S, CItKoC>;
// Repeats the seven rows of `kItKiCHead`, hook included, for the other dialog class. The hook
// closes the head rather than the whole table, which is enough because none of the electrode 2
// rows touches an interval.
template <class S>
inline constexpr auto kItKoCHead = std::to_array({
    ItKoC<S>::template Value<&S::initE, &CItKoC::m_initE>(134),
    ItKoC<S>::template Value<&S::runTime, &CItKoC::m_runTime>(158),
    ItKoC<S>::template Value<&S::sampleInterval, &CItKoC::m_sampleInterval>(138),
    ItKoC<S>::template Value<&S::quietTime, &CItKoC::m_quietTime>(139),
    ItKoC<S>::template ScalesDuringRun<&S::scalesDuringRun, &CItKoC::m_scalesIndex>(377),
    ItKoC<S>::template Value<&S::sensIndex, &CItKoC::m_sensIndex>(321),
    ItKoC<S>::template HookOut<IntervalUsedFollowsInterval<S>>(),
});

// Differs from the chronoamperometry electrode 2 rows in one place: the second switch is `i2On` on
// control 523 instead of `e2Scan` on 538. The potential again lives in element 1 of `levelE`.
template <class S>
inline constexpr auto kItKoCElectrode2 = std::to_array({
    ItKoC<S>::template Value<&S::e2On, &CItKoC::m_e2On>(521),
    ItKoC<S>::template Value<&S::i2On, &CItKoC::m_i2On>(523),
    ItKoC<S>::template Value<&S::levelE, &CItKoC::m_e2>(522, 1),
    ItKoC<S>::template Value<&S::sens2Index, &CItKoC::m_sens2Index>(510),
});

// ---- Chronopotentiometry: the fields before the auxiliary radio ("No", "Ext Voltage", "Current
// Control"), which stands for two switches of the set.

template <class S>
using CpZaC = Bind<S, CCpZaC>;
// Four times share the `levelT` array: element 0 is the cathodic time, 1 the anodic time, 2 the
// hold at the high limit and 3 the hold at the low limit. The rows follow the exchange order, not
// the element order, so check the second argument when moving one. The auxiliary radio has to be
// joined after these rows, because its variant with a limit reads the `sampleInterval` that the
// row for control 138 writes.
template <class S>
inline constexpr auto kCpZaCHead = std::to_array({
    CpZaC<S>::template Value<&S::current1, &CCpZaC::m_cathodicCurrent>(449),
    CpZaC<S>::template Value<&S::current2, &CCpZaC::m_anodicCurrent>(450),
    CpZaC<S>::template Value<&S::highE, &CCpZaC::m_highELimit>(149),
    CpZaC<S>::template Value<&S::levelT, &CCpZaC::m_highEHoldTime>(1550, 2),
    CpZaC<S>::template Value<&S::lowE, &CCpZaC::m_lowELimit>(150),
    CpZaC<S>::template Value<&S::levelT, &CCpZaC::m_lowEHoldTime>(1551, 3),
    CpZaC<S>::template Value<&S::levelT, &CCpZaC::m_cathodicTime>(524, 0),
    CpZaC<S>::template Value<&S::levelT, &CCpZaC::m_anodicTime>(525, 1),
    CpZaC<S>::template Count<&S::initPolarity, &CCpZaC::m_polarityIndex>(377),
    CpZaC<S>::template Count<&S::sweepSegments, &CCpZaC::m_segments>(128),
    CpZaC<S>::template Value<&S::sampleInterval, &CCpZaC::m_dataStorageInterval>(138),
    CpZaC<S>::template Value<&S::currentSwitchMode, &CCpZaC::m_switchPriority>(201),
    CpZaC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// The order of the enumerators is part of the exchange: they are cast to and from the dialog's
// button position, so None is 0, ExternalVoltage 1 and CurrentControl 2. Reordering them or
// inserting one in the middle would attach the switches to the wrong buttons.
enum class AuxiliarySignal { None, ExternalVoltage, CurrentControl };

// The radio opens on Current Control when that switch is set (it wins over Ext Voltage), else on
// Ext Voltage when the auxiliary input is set, else on No.
template <class S>
void AuxiliaryRadioIn(S& set, CCpZaC& dialog, const Exchange<S, CCpZaC>&)
{
    // Stands when both switches are zero, so the radio always gets a definite button.
    AuxiliarySignal shown = AuxiliarySignal::None;
    if (set.auxInputOn != 0) {
        shown = AuxiliarySignal::ExternalVoltage;
    }
    // A separate test rather than an else branch, so it can override the one above. With both
    // switches set, `shown` becomes 1 and then 2, and the dialog opens on Current Control.
    if (set.auxCurrentControlOn != 0) {
        shown = AuxiliarySignal::CurrentControl;
    }
    // The dialog holds a plain button position, so the scoped enumerator needs an explicit cast.
    dialog.m_auxSignalMode = static_cast<int>(shown);
}

// After OK both switches go off and the chosen button sets its own.
template <class S>
void AuxiliaryRadioOut(S& set, CCpZaC& dialog, const Exchange<S, CCpZaC>&)
{
    // Clearing both first means that at most one switch is on afterwards. A set that arrived with
    // both on shows button 2 and, after OK, keeps only `auxCurrentControlOn`.
    set.auxInputOn = 0;
    set.auxCurrentControlOn = 0;
    // Positions other than 1 and 2, the No button among them, match neither branch and leave both
    // switches at zero.
    if (dialog.m_auxSignalMode == static_cast<int>(AuxiliarySignal::ExternalVoltage)) {
        set.auxInputOn = 1;
    } else if (dialog.m_auxSignalMode == static_cast<int>(AuxiliarySignal::CurrentControl)) {
        set.auxCurrentControlOn = 1;
    }
}

// The same, but both stay off unless the interval the dialog returned is above the limit.
template <class S, double IntervalAbove>
void AuxiliaryRadioOutAbove(S& set, CCpZaC& dialog, const Exchange<S, CCpZaC>& entry)
{
    // Reads the interval from the set, not from the dialog, so this entry must come after the row
    // that stores `sampleInterval`; earlier it would judge the old interval. The comparison is
    // strict: with a limit of 0.5, an interval of 0.5 turns both switches off, while 0.75 lets the
    // chosen button count.
    if (rule::F(set.sampleInterval) > IntervalAbove) {
        AuxiliaryRadioOut(set, dialog, entry);
    } else {
        // Here the chosen button is dropped without notice: whatever the user picked, both
        // switches end at zero, and the radio opens on No the next time this set is shown.
        set.auxInputOn = 0;
        set.auxCurrentControlOn = 0;
    }
}

// Builds the entry by hand because one radio stands for two set members, which a Value row, with
// its single member on each side, cannot express.
template <class S>
constexpr Exchange<S, CCpZaC> AuxiliaryRadio()
{
    // The two -1 fill the places where other rows carry array positions. Neither hook reads its
    // entry, so they have no effect on the result.
    return {203, -1, -1, &AuxiliaryRadioIn<S>, &AuxiliaryRadioOut<S>};
}

// The limit is a template argument because the entry stores plain function pointers, which cannot
// carry a value along. Each limit therefore yields its own outgoing function, and the entry stays
// usable in a constant expression. Floating-point template arguments need C++20.
template <class S, double IntervalAbove>
constexpr Exchange<S, CCpZaC> AuxiliaryRadioAbove()
{
    // Opening is the same as without a limit, so the dialog may show a button whose switch is then
    // cleared on the way out; only the outgoing step differs from `AuxiliaryRadio`.
    return {203, -1, -1, &AuxiliaryRadioIn<S>, &AuxiliaryRadioOutAbove<S, IntervalAbove>};
}

// ---- A.C. impedance (one dialog class per series, the same members): the mode, the band table
// in the dialog's order and the bias. The cycles of the five lowest bands go in as
// trunc(x + 0.1); the eleven manual sensitivity words have no control of their own.

template <class S, class D>
inline constexpr auto kImpedanceBandRows = std::to_array({
    Bind<S, D>::template Value<&S::impMeasureMode, &D::m_measureMode>(201),
    Bind<S, D>::template Value<&S::initE, &D::m_initE>(134),
    Bind<S, D>::template Value<&S::highFreq, &D::m_highFreq>(159),
    Bind<S, D>::template Value<&S::lowFreq, &D::m_lowFreq>(469),
    Bind<S, D>::template Value<&S::amplitude, &D::m_amplitude>(154),
    Bind<S, D>::template Value<&S::quietTime, &D::m_quietTime>(139),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens100k>(0, 0),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens10k>(0, 1),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens1k>(0, 2),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens100>(0, 3),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens10>(0, 4),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens1>(0, 5),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens0p1>(0, 6),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens0p01>(0, 7),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens0p001>(0, 8),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens0p0001>(0, 9),
    Bind<S, D>::template Value<&S::impManualSens, &D::m_sens0p00001>(0, 10),
    Bind<S, D>::template Value<&S::bandAverages, &D::m_cycles1>(1409, 5),
    Bind<S, D>::template Count<&S::cycleCounts, &D::m_cycles0p1, 0.1>(466, 0),
    Bind<S, D>::template Count<&S::cycleCounts, &D::m_cycles0p01, 0.1>(467, 1),
    Bind<S, D>::template Count<&S::cycleCounts, &D::m_cycles0p001, 0.1>(468, 2),
    Bind<S, D>::template Count<&S::cycleCounts, &D::m_cycles0p0001, 0.1>(470, 3),
    Bind<S, D>::template Count<&S::cycleCounts, &D::m_cycles0p00001, 0.1>(471, 4),
    Bind<S, D>::template Value<&S::bandAverages, &D::m_cycles10>(282, 4),
    Bind<S, D>::template Value<&S::bandAverages, &D::m_cycles100>(281, 3),
    Bind<S, D>::template Value<&S::bandAverages, &D::m_cycles1k>(280, 2),
    Bind<S, D>::template Value<&S::bandAverages, &D::m_cycles10k>(279, 1),
    Bind<S, D>::template Value<&S::bandAverages, &D::m_cycles100k>(283, 0),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points0p00001>(1429, 4),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points0p0001>(1428, 3),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points0p001>(1427, 2),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points0p01>(1426, 1),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points0p1>(1425, 0),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points1>(1424, 5),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points10>(1423, 6),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points100>(1422, 7),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points1k>(1421, 8),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points10k>(1420, 9),
    Bind<S, D>::template Value<&S::pointsPerDecade, &D::m_points100k>(1419, 10),
    Bind<S, D>::template Value<&S::impBias, &D::m_biasIndex>(1338),
});

// ---- Impedance - time and impedance - potential: the cycles below 10 Hz and the one manual
// sensitivity.

template <class S>
using ImptKiC = Bind<S, CImptKiC>;
// The cycles use element 5 of `bandAverages`, the one the A.C. impedance table ties to
// `m_cycles1`, but here through a Count row. The sensitivity is element 1 of `impManualSens`,
// which that table ties to `m_sens10k`. A change to the layout of either array therefore reaches
// all three impedance techniques. The sampling interval sits on control 156 here, not on 138 as in
// most other tables.
template <class S>
inline constexpr auto kImptKiCRows = std::to_array({
    ImptKiC<S>::template Value<&S::initE, &CImptKiC::m_initE>(134),
    ImptKiC<S>::template Value<&S::amplitude, &CImptKiC::m_amplitude>(154),
    ImptKiC<S>::template Value<&S::frequency, &CImptKiC::m_frequency>(157),
    ImptKiC<S>::template Count<&S::bandAverages, &CImptKiC::m_cycles>(465, 5),
    ImptKiC<S>::template Value<&S::sampleInterval, &CImptKiC::m_sampleInterval>(156),
    ImptKiC<S>::template Value<&S::runTime, &CImptKiC::m_runTime>(158),
    ImptKiC<S>::template Value<&S::quietTime, &CImptKiC::m_quietTime>(139),
    ImptKiC<S>::template Value<&S::impManualSens, &CImptKiC::m_sensIndex>(321, 1),
    ImptKiC<S>::template Value<&S::impBias, &CImptKiC::m_biasIndex>(1338),
});

// The impedance - potential dialog has its own class, hence its own binder.
template <class S>
using ImpeKiC = Bind<S, CImpeKiC>;
// Like the impedance - time rows, except that a final potential and a potential step take the
// place of the sampling interval and the run time. Cycles and sensitivity use the same array
// elements, 5 and 1.
template <class S>
inline constexpr auto kImpeKiCRows = std::to_array({
    ImpeKiC<S>::template Value<&S::initE, &CImpeKiC::m_initE>(134),
    ImpeKiC<S>::template Value<&S::finalE, &CImpeKiC::m_finalE>(135),
    ImpeKiC<S>::template Value<&S::incrE, &CImpeKiC::m_incrE>(153),
    ImpeKiC<S>::template Value<&S::amplitude, &CImpeKiC::m_amplitude>(154),
    ImpeKiC<S>::template Value<&S::frequency, &CImpeKiC::m_frequency>(157),
    ImpeKiC<S>::template Count<&S::bandAverages, &CImpeKiC::m_cycles>(465, 5),
    ImpeKiC<S>::template Value<&S::quietTime, &CImpeKiC::m_quietTime>(139),
    ImpeKiC<S>::template Value<&S::impManualSens, &CImpeKiC::m_sensIndex>(321, 1),
    ImpeKiC<S>::template Value<&S::impBias, &CImpeKiC::m_biasIndex>(1338),
});

// ---- Pulse amperometries with electrode 2.

template <class S>
using DpaZaC = second::Bind<S, CDpaZaC>;
// `levelE` and `levelT` run in parallel: element 0 is the cleaning step, 1 the first pulse and 2
// the second. Since element 1 of `levelE` is the first pulse's potential, electrode 2 has its
// potential in `substrateEOnValue` here, unlike in the chronoamperometry and i-t tables. The
// number of cycles travels in `sweepSegments`, and the closing hook passes it on to `segments`;
// the hook must stay behind the row for control 128.
template <class S>
inline constexpr auto kDpaZaCRows = std::to_array({
    DpaZaC<S>::template Value<&S::initE, &CDpaZaC::m_initE>(134),
    DpaZaC<S>::template Value<&S::levelE, &CDpaZaC::m_cleaningE>(531, 0),
    DpaZaC<S>::template Value<&S::levelE, &CDpaZaC::m_pulseE1>(522, 1),
    DpaZaC<S>::template Value<&S::levelE, &CDpaZaC::m_pulseE2>(535, 2),
    DpaZaC<S>::template Value<&S::levelT, &CDpaZaC::m_cleaningTime>(524, 0),
    DpaZaC<S>::template Value<&S::levelT, &CDpaZaC::m_pulseT1>(525, 1),
    DpaZaC<S>::template Value<&S::levelT, &CDpaZaC::m_pulseT2>(526, 2),
    DpaZaC<S>::template Count<&S::sweepSegments, &CDpaZaC::m_cycles>(128),
    DpaZaC<S>::template Value<&S::quietTime, &CDpaZaC::m_quietTime>(139),
    DpaZaC<S>::template ScalesDuringRun<&S::scalesDuringRun, &CDpaZaC::m_scalesIndex>(377),
    DpaZaC<S>::template Value<&S::sensIndex, &CDpaZaC::m_sensIndex>(321),
    DpaZaC<S>::template Value<&S::cleanOpenCircuit, &CDpaZaC::m_openCircuitCleaning>(450, 0),
    DpaZaC<S>::template Value<&S::e2On, &CDpaZaC::m_e2On>(521),
    DpaZaC<S>::template Value<&S::e2Scan, &CDpaZaC::m_e2Pulse>(538),
    DpaZaC<S>::template Value<&S::substrateEOnValue, &CDpaZaC::m_e2>(1416),
    DpaZaC<S>::template Value<&S::sens2Index, &CDpaZaC::m_sens2Index>(510),
    DpaZaC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// The two-channel triple pulse dialog is told its list 1 (the decades from 1e-1 A/V on both
// channels).
template <class S>
using TpaYoB = second::Bind<S, CTpaYoB>;
// Potential and duration n share element n - 1 of `levelE` and `levelT`, so the third pulse is
// element 2 of both. As in the table above, electrode 2 keeps its potential in
// `substrateEOnValue`, because the three elements are taken by the pulses. The Tell row names no
// set member: it gives the dialog a fixed value and brings nothing back. The closing hook copies
// the returned cycle count from `sweepSegments` to `segments`.
template <class S>
inline constexpr auto kTpaYoBRows = std::to_array({
    TpaYoB<S>::template Value<&S::levelE, &CTpaYoB::m_potential1>(531, 0),
    TpaYoB<S>::template Value<&S::levelE, &CTpaYoB::m_potential2>(522, 1),
    TpaYoB<S>::template Value<&S::levelE, &CTpaYoB::m_potential3>(535, 2),
    TpaYoB<S>::template Value<&S::levelT, &CTpaYoB::m_duration1>(524, 0),
    TpaYoB<S>::template Value<&S::levelT, &CTpaYoB::m_duration2>(525, 1),
    TpaYoB<S>::template Value<&S::levelT, &CTpaYoB::m_duration3>(526, 2),
    TpaYoB<S>::template Value<&S::incrE, &CTpaYoB::m_incrE>(153),
    TpaYoB<S>::template Value<&S::initE, &CTpaYoB::m_initE>(134),
    TpaYoB<S>::template Value<&S::finalE, &CTpaYoB::m_finalE>(135),
    TpaYoB<S>::template Count<&S::sweepSegments, &CTpaYoB::m_cycles>(128),
    TpaYoB<S>::template Value<&S::quietTime, &CTpaYoB::m_quietTime>(139),
    TpaYoB<S>::template ScalesDuringRun<&S::scalesDuringRun, &CTpaYoB::m_scalesIndex>(377),
    TpaYoB<S>::template Value<&S::sensIndex, &CTpaYoB::m_sensIndex>(321),
    TpaYoB<S>::template Value<&S::cleanOpenCircuit, &CTpaYoB::m_openCircuit>(450, 0),
    TpaYoB<S>::template Value<&S::externalTrigger, &CTpaYoB::m_externalTrigger>(451),
    TpaYoB<S>::template Value<&S::e2On, &CTpaYoB::m_e2On>(521),
    TpaYoB<S>::template Value<&S::e2Scan, &CTpaYoB::m_e2Pulse>(538),
    TpaYoB<S>::template Value<&S::substrateEOnValue, &CTpaYoB::m_e2>(1416),
    TpaYoB<S>::template Value<&S::sens2Index, &CTpaYoB::m_sens2Index>(510),
    TpaYoB<S>::template Tell<&CTpaYoB::m_sensList, 1>(),
    TpaYoB<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// ---- Surface patterned conditioning: whether the dialog was closed through "Create New
// Pattern" comes back only.

template <class S, class D, auto SetMember, auto DialogMember>
constexpr Exchange<S, D> ReadBackOnly(int controlId)
{
    // Starts from an ordinary Value entry so that the control id and the outgoing copy are the
    // same as in any other row, and only the incoming half has to be changed.
    Exchange<S, D> entry = Bind<S, D>::template Value<SetMember, DialogMember>(controlId);
    // Without an incoming step this row leaves the dialog member as the dialog itself set it, so
    // an answer kept in the set from an earlier run cannot reach the new dialog. Code that walks
    // the rows has to test `in` before calling it.
    entry.in = nullptr;
    return entry;
}

// The binder serves all rows but the last, which names the dialog class itself because
// `ReadBackOnly` takes it as a template argument.
template <class S>
using SpcZaC = Bind<S, CSpcZaC>;
// Two potentials each are kept for probe and substrate, the second in the members ending in
// `OnValue`. The two hold times are elements 0 and 1 of `levelT`. The last row passes 0 as its
// control id, as the manual sensitivity rows of the impedance table do, since its value comes from
// the way the dialog was closed and not from a field.
template <class S>
inline constexpr auto kSpcZaCRows = std::to_array({
    SpcZaC<S>::template Value<&S::probeE, &CSpcZaC::m_probeE1>(1006),
    SpcZaC<S>::template Value<&S::probeEOnValue, &CSpcZaC::m_probeE2>(539),
    SpcZaC<S>::template Value<&S::substrateE, &CSpcZaC::m_substrateE1>(1007),
    SpcZaC<S>::template Value<&S::substrateEOnValue, &CSpcZaC::m_substrateE2>(1009),
    SpcZaC<S>::template Value<&S::e2On, &CSpcZaC::m_e2On>(521),
    SpcZaC<S>::template Value<&S::sensIndex, &CSpcZaC::m_sensIndex>(321),
    SpcZaC<S>::template Value<&S::sens2Index, &CSpcZaC::m_sens2Index>(510),
    SpcZaC<S>::template Value<&S::xDistance, &CSpcZaC::m_xDistance>(1010),
    SpcZaC<S>::template Value<&S::yDistance, &CSpcZaC::m_yDistance>(1011),
    SpcZaC<S>::template Value<&S::incrDist, &CSpcZaC::m_incrDist>(1013),
    SpcZaC<S>::template Value<&S::levelT, &CSpcZaC::m_holdTime1>(524, 0),
    SpcZaC<S>::template Value<&S::levelT, &CSpcZaC::m_holdTime2>(525, 1),
    SpcZaC<S>::template Value<&S::secmLongMove, &CSpcZaC::m_longDirection>(201),
    SpcZaC<S>::template Value<&S::returnToOrigin, &CSpcZaC::m_returnToOrigin>(1059),
    SpcZaC<S>::template Value<&S::secmMotorMode, &CSpcZaC::m_motorSelection>(203),
    ReadBackOnly<S, CSpcZaC, &S::newPattern, &CSpcZaC::m_createNewPattern>(0),
});

// ---- Sampling scheme, linear variable differential transformer, A.C. amperometry, Z probe
// constant current control.

template <class S>
using Smpl = Bind<S, CSmpl>;
// The interval is bound directly to `sampleIntervalUsed`, so `sampleInterval` is neither shown nor
// changed by this dialog. The four gains are elements 0 to 3 of `samplingGain`; their control ids
// are not consecutive (1378, then 1524 to 1526), so they cannot be computed from the element
// number.
template <class S>
inline constexpr auto kSmplRows = std::to_array({
    Smpl<S>::template Value<&S::initE, &CSmpl::m_initE>(134),
    Smpl<S>::template Value<&S::srcInternalDummy, &CSmpl::m_internalDummyCell>(1263),
    Smpl<S>::template Value<&S::samplingSimulation, &CSmpl::m_simulation>(1531),
    Smpl<S>::template Value<&S::sampleIntervalUsed, &CSmpl::m_sampleInterval>(138),
    Smpl<S>::template Value<&S::frequency, &CSmpl::m_signalFrequency>(1529),
    Smpl<S>::template Value<&S::phase, &CSmpl::m_phase>(273),
    Smpl<S>::template Value<&S::amplitude, &CSmpl::m_amplitude>(154),
    Smpl<S>::template Value<&S::samplingPoints, &CSmpl::m_points>(1530),
    Smpl<S>::template Value<&S::sensIndex, &CSmpl::m_sensIndex>(321),
    Smpl<S>::template Value<&S::samplingGain, &CSmpl::m_gain0Index>(1378, 0),
    Smpl<S>::template Value<&S::samplingGain, &CSmpl::m_gain1Index>(1524, 1),
    Smpl<S>::template Value<&S::samplingGain, &CSmpl::m_gain2Index>(1525, 2),
    Smpl<S>::template Value<&S::samplingGain, &CSmpl::m_gain3Index>(1526, 3),
    Smpl<S>::template Value<&S::samplingChannel, &CSmpl::m_channelIndex>(1527),
});

template <class S>
using Lvdt = Bind<S, CLvdt>;
// The dialog's sampling interval is stored in `pulsePeriod`, not in `sampleInterval`. Code that
// needs the interval of this technique has to read that member.
template <class S>
inline constexpr auto kLvdtRows = std::to_array({
    Lvdt<S>::template Value<&S::amplitude, &CLvdt::m_amplitude>(154),
    Lvdt<S>::template Value<&S::frequency, &CLvdt::m_frequency>(157),
    Lvdt<S>::template Value<&S::pulsePeriod, &CLvdt::m_sampleInterval>(156),
    Lvdt<S>::template Value<&S::runTime, &CLvdt::m_runTime>(158),
    Lvdt<S>::template Value<&S::sensIndex, &CLvdt::m_sensIndex>(321),
});

template <class S>
using Actb = Bind<S, CActb>;
// Here the interval is the ordinary `sampleInterval` on control 138, in contrast to the two tables
// above, which keep theirs in `sampleIntervalUsed` and `pulsePeriod`.
template <class S>
inline constexpr auto kActbRows = std::to_array({
    Actb<S>::template Value<&S::initE, &CActb::m_initE>(134),
    Actb<S>::template Value<&S::amplitude, &CActb::m_amplitude>(154),
    Actb<S>::template Value<&S::frequency, &CActb::m_frequency>(157),
    Actb<S>::template Value<&S::sampleInterval, &CActb::m_sampleInterval>(138),
    Actb<S>::template Value<&S::runTime, &CActb::m_runTime>(158),
    Actb<S>::template Value<&S::quietTime, &CActb::m_quietTime>(139),
    Actb<S>::template Value<&S::sensIndex, &CActb::m_sensIndex>(321),
});

// Binds the constant current dialog of the Z probe; the mode and tilt rows of the other probe
// dialogs have no counterpart in its table.
template <class S>
using ZcccZaC = Bind<S, CZcccZaC>;
// Two members carry something other than their names suggest: `current1` is the constant current
// to hold, and `secmScanDir` is the choice of substrate property. As in the sampling scheme, the
// interval goes straight to `sampleIntervalUsed`.
template <class S>
inline constexpr auto kZcccZaCRows = std::to_array({
    ZcccZaC<S>::template Value<&S::probeE, &CZcccZaC::m_probeE>(1006),
    ZcccZaC<S>::template Value<&S::substrateE, &CZcccZaC::m_substrateE>(1007),
    ZcccZaC<S>::template Value<&S::e2On, &CZcccZaC::m_e2On>(521),
    ZcccZaC<S>::template Value<&S::sensIndex, &CZcccZaC::m_sensIndex>(321),
    ZcccZaC<S>::template Value<&S::sens2Index, &CZcccZaC::m_sens2Index>(510),
    ZcccZaC<S>::template Value<&S::sampleIntervalUsed, &CZcccZaC::m_sampleInterval>(138),
    ZcccZaC<S>::template Value<&S::runTime, &CZcccZaC::m_runTime>(158),
    ZcccZaC<S>::template Value<&S::quietTime, &CZcccZaC::m_quietTime>(139),
    ZcccZaC<S>::template Value<&S::current1, &CZcccZaC::m_constantCurrent>(1110),
    ZcccZaC<S>::template Value<&S::maxIncr, &CZcccZaC::m_maxIncr>(1043),
    ZcccZaC<S>::template Value<&S::secmScanDir, &CZcccZaC::m_substrateProperty>(201),
});

// ---- Surface interrogation: substrate and probe side by side in the step and sweep tables.

template <class S>
using Sisecm = Bind<S, CSisecm>;
// In the `step` arrays and in `levelT`, element 0 belongs to the substrate and element 1 to the
// probe. The other probe values borrow members: `sampleWidth` is the probe's sampling interval,
// element 0 of `cycleCounts` its segments, `runTime` its quiet time and `samplingChannel` its
// mode. `currentTolerance` carries `m_ocpE`, `secmScanDir` the substrate mode and `secmMotorMode`
// the action between runs. Read the set through this table for this technique, because the member
// names alone would mislead.
template <class S>
inline constexpr auto kSisecmRows = std::to_array({
    Sisecm<S>::template Value<&S::stepInitE, &CSisecm::m_initE>(134, 0),
    Sisecm<S>::template Value<&S::stepInitE, &CSisecm::m_probeInitE>(1073, 1),
    Sisecm<S>::template Value<&S::stepFinalE, &CSisecm::m_finalE>(135, 0),
    Sisecm<S>::template Value<&S::stepFinalE, &CSisecm::m_probeFinalE>(1074, 1),
    Sisecm<S>::template Value<&S::stepRate, &CSisecm::m_scanRate>(137, 0),
    Sisecm<S>::template Value<&S::stepRate, &CSisecm::m_probeScanRate>(141, 1),
    Sisecm<S>::template Value<&S::sampleInterval, &CSisecm::m_sampleInterval>(138),
    Sisecm<S>::template Value<&S::sampleWidth, &CSisecm::m_probeSampleInterval>(1211),
    Sisecm<S>::template Count<&S::segments, &CSisecm::m_segments>(128),
    Sisecm<S>::template Count<&S::cycleCounts, &CSisecm::m_probeSegments>(129, 0),
    Sisecm<S>::template Value<&S::quietTime, &CSisecm::m_quietTime>(139),
    Sisecm<S>::template Value<&S::runTime, &CSisecm::m_probeQuietTime>(143),
    Sisecm<S>::template Value<&S::sensIndex, &CSisecm::m_sensIndex>(321),
    Sisecm<S>::template Value<&S::sens2Index, &CSisecm::m_sens2Index>(510),
    Sisecm<S>::template Value<&S::pulseWidth, &CSisecm::m_pulseWidth>(152),
    Sisecm<S>::template Value<&S::pulseWidth2, &CSisecm::m_probePulseWidth>(540),
    Sisecm<S>::template Value<&S::levelT, &CSisecm::m_stepSampleInterval>(1552, 0),
    Sisecm<S>::template Value<&S::levelT, &CSisecm::m_probeStepSampleInterval>(1212, 1),
    Sisecm<S>::template Value<&S::delayTime, &CSisecm::m_delayTime>(1261),
    Sisecm<S>::template Value<&S::currentTolerance, &CSisecm::m_ocpE>(1553),
    Sisecm<S>::template Value<&S::secmScanDir, &CSisecm::m_substrateMode>(201),
    Sisecm<S>::template Value<&S::samplingChannel, &CSisecm::m_probeMode>(203),
    Sisecm<S>::template Value<&S::secmMotorMode, &CSisecm::m_betweenRunsAction>(205),
});

// ---- FT A.C. voltammetry: the total data points (in `currentTolerance`) and the points per sine
// (in `runTime`) as positions in the dialog's lists, by exact equality.

inline constexpr std::array<float, 4> kTotalDataPoints{8192.0f, 16384.0f, 32768.0f, 65536.0f};
// The position in this array is the position in the dialog's list, so both must keep the same
// order and length: 32 points per sine is position 3. Powers of two are exact in a float, which is
// what lets the lookup compare by equality.
inline constexpr std::array<float, 7> kDataPointsPerSine{4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 128.0f, 256.0f};

// Binds the FT dialog; its Lookup rows translate between a stored number and a list position.
template <class S>
using FtAcv = Bind<S, CFtAcv>;
// The segments go straight into `segments`, so no hook is needed to pass them on. For the two
// Lookup rows the set holds the number itself and the dialog its position: a `currentTolerance` of
// 32768 opens the list at position 2, and choosing position 3 stores 65536. Other tables here use
// `runTime` as a time and `currentTolerance` as a tolerance, so these values make sense only for
// this technique.
template <class S>
inline constexpr auto kFtAcvRows = std::to_array({
    FtAcv<S>::template Value<&S::initE, &CFtAcv::m_initE>(134),
    FtAcv<S>::template Value<&S::finalE, &CFtAcv::m_finalE>(135),
    FtAcv<S>::template Value<&S::frequency, &CFtAcv::m_frequency>(157),
    FtAcv<S>::template Value<&S::amplitude, &CFtAcv::m_amplitude>(154),
    FtAcv<S>::template Count<&S::segments, &CFtAcv::m_sweepSegments>(128),
    FtAcv<S>::template Value<&S::quietTime, &CFtAcv::m_quietTime>(139),
    FtAcv<S>::template Value<&S::sensIndex, &CFtAcv::m_sensIndex>(321),
    FtAcv<S>::template Lookup<&S::currentTolerance, &CFtAcv::m_totalPointsIndex, kTotalDataPoints>(1629),
    FtAcv<S>::template Lookup<&S::runTime, &CFtAcv::m_pointsPerSineIndex, kDataPointsPerSine>(1630),
});

// ---- Scanning-probe techniques. The base model's mode radio offers Amperometry, Potentiometry
// and Impedance as its buttons 0, 1, 2: impedance (3 in the set) shows as 2, and 2 comes back as
// impedance. The dialogs of models B and C take every mode as it is.

inline constexpr int kImpedanceMode = 3;
// A button position, used only between the dialog and the two hooks below; the set itself stores
// `kImpedanceMode`.
inline constexpr int kBaseModelImpedanceButton = 2;

// Written over the dialog class so that the scanning and the probe scan dialogs of the base model
// can share it; a dialog only needs a member named `m_secmMode`.
template <class S, class D>
void BaseModelModeIn(S& set, D& dialog, const Exchange<S, D>&)
{
    // Only 3 is translated; 0 and 1 pass through unchanged. A plain copy would ask a radio of
    // three buttons, numbered 0 to 2, for a button 3.
    dialog.m_secmMode = set.secmMode == kImpedanceMode ? kBaseModelImpedanceButton : set.secmMode;
}

// The counterpart of `BaseModelModeIn`. The two must be changed together, or a mode would change
// merely by opening the dialog and pressing OK.
template <class S, class D>
void BaseModelModeOut(S& set, D& dialog, const Exchange<S, D>&)
{
    // Traced both ways: a stored 3 shows as button 2 and returns as 3, and a stored 1 shows as 1
    // and returns as 1. This step never writes 2 to the set.
    set.secmMode = dialog.m_secmMode == kBaseModelImpedanceButton ? kImpedanceMode : dialog.m_secmMode;
}

// Takes the control id as an argument because the radio has a different one in each dialog: 203 in
// `CSecmZaC` and 207 in `CPxcZaC`.
template <class S, class D>
constexpr Exchange<S, D> BaseModelMode(int controlId)
{
    // The hooks name their members directly, so the two -1 in the place of array positions are not
    // used.
    return {controlId, -1, -1, &BaseModelModeIn<S, D>, &BaseModelModeOut<S, D>};
}

// The base model's scanning dialog. Its mode goes through `BaseModelMode`, since a Value row would
// copy the set's number for impedance unchanged.
template <class S>
using SecmZaC = Bind<S, CSecmZaC>;
// The pulse on electrode 1 takes a switch, two potentials with their durations and a delay, all in
// members of their own, so `levelE` and `levelT` stay untouched. Control 524 is the automatic
// sensitivity here, though it is a time in the pulse tables. `impBias` is shown as the bias of the
// DC current.
template <class S>
inline constexpr auto kSecmZaCRows = std::to_array({
    SecmZaC<S>::template Value<&S::probeE, &CSecmZaC::m_probeE>(1006),
    SecmZaC<S>::template Value<&S::substrateE, &CSecmZaC::m_substrateE>(1007),
    SecmZaC<S>::template Value<&S::e2On, &CSecmZaC::m_e2On>(521),
    SecmZaC<S>::template Value<&S::sensIndex, &CSecmZaC::m_sensIndex>(321),
    SecmZaC<S>::template Value<&S::sens2Index, &CSecmZaC::m_sens2Index>(510),
    SecmZaC<S>::template Value<&S::xDistance, &CSecmZaC::m_xDistance>(1010),
    SecmZaC<S>::template Value<&S::yDistance, &CSecmZaC::m_yDistance>(1011),
    SecmZaC<S>::template Value<&S::incrDist, &CSecmZaC::m_incrDist>(1013),
    SecmZaC<S>::template Value<&S::incrTime, &CSecmZaC::m_incrTime>(1014),
    SecmZaC<S>::template Value<&S::secmLongMove, &CSecmZaC::m_longDirection>(201),
    SecmZaC<S>::template Value<&S::quietTime, &CSecmZaC::m_quietTime>(139),
    SecmZaC<S>::template Value<&S::returnToOrigin, &CSecmZaC::m_returnToOrigin>(1059),
    SecmZaC<S>::template Value<&S::i2On, &CSecmZaC::m_i2On>(523),
    BaseModelMode<S, CSecmZaC>(203),
    SecmZaC<S>::template Value<&S::amplitude, &CSecmZaC::m_amplitude>(154),
    SecmZaC<S>::template Value<&S::frequency, &CSecmZaC::m_frequency>(157),
    SecmZaC<S>::template Value<&S::impBias, &CSecmZaC::m_biasDcCurrent>(1549),
    SecmZaC<S>::template Value<&S::autoSens, &CSecmZaC::m_autoSens>(524),
    SecmZaC<S>::template Value<&S::probeEOn, &CSecmZaC::m_e1PulseOn>(1259),
    SecmZaC<S>::template Value<&S::pulseE, &CSecmZaC::m_pulseE>(1008),
    SecmZaC<S>::template Value<&S::pulseT, &CSecmZaC::m_pulseDuration>(1260),
    SecmZaC<S>::template Value<&S::pulseE2, &CSecmZaC::m_pulse2E>(1009),
    SecmZaC<S>::template Value<&S::pulseT2, &CSecmZaC::m_pulse2Duration>(1262),
    SecmZaC<S>::template Value<&S::delayTime, &CSecmZaC::m_delayTime>(1261),
});

// Series Za D adds the stage's tilt after these.
template <class S>
using SecmWiC = Bind<S, CSecmWiC>;
// The first 24 rows bind the same set members in the same order as `kSecmZaCRows`; only the mode
// differs, being a plain Value on control 206 since this dialog uses the set's own numbers.
// Control 203, the mode radio of the base model, is the motor choice here, so rows cannot be
// copied between the tables without checking the ids. The last four rows add the constant current
// with its tolerance, the largest increment and the motor.
template <class S>
inline constexpr auto kSecmWiCRows = std::to_array({
    SecmWiC<S>::template Value<&S::probeE, &CSecmWiC::m_probeE>(1006),
    SecmWiC<S>::template Value<&S::substrateE, &CSecmWiC::m_substrateE>(1007),
    SecmWiC<S>::template Value<&S::e2On, &CSecmWiC::m_e2On>(521),
    SecmWiC<S>::template Value<&S::sensIndex, &CSecmWiC::m_sensIndex>(321),
    SecmWiC<S>::template Value<&S::sens2Index, &CSecmWiC::m_sens2Index>(510),
    SecmWiC<S>::template Value<&S::xDistance, &CSecmWiC::m_xDistance>(1010),
    SecmWiC<S>::template Value<&S::yDistance, &CSecmWiC::m_yDistance>(1011),
    SecmWiC<S>::template Value<&S::incrDist, &CSecmWiC::m_incrDist>(1013),
    SecmWiC<S>::template Value<&S::incrTime, &CSecmWiC::m_incrTime>(1014),
    SecmWiC<S>::template Value<&S::secmLongMove, &CSecmWiC::m_longDirection>(201),
    SecmWiC<S>::template Value<&S::quietTime, &CSecmWiC::m_quietTime>(139),
    SecmWiC<S>::template Value<&S::returnToOrigin, &CSecmWiC::m_returnToOrigin>(1059),
    SecmWiC<S>::template Value<&S::i2On, &CSecmWiC::m_i2On>(523),
    SecmWiC<S>::template Value<&S::secmMode, &CSecmWiC::m_secmMode>(206),
    SecmWiC<S>::template Value<&S::amplitude, &CSecmWiC::m_amplitude>(154),
    SecmWiC<S>::template Value<&S::frequency, &CSecmWiC::m_frequency>(157),
    SecmWiC<S>::template Value<&S::impBias, &CSecmWiC::m_biasDcCurrent>(1549),
    SecmWiC<S>::template Value<&S::autoSens, &CSecmWiC::m_autoSens>(524),
    SecmWiC<S>::template Value<&S::probeEOn, &CSecmWiC::m_e1PulseOn>(1259),
    SecmWiC<S>::template Value<&S::pulseE, &CSecmWiC::m_pulseE>(1008),
    SecmWiC<S>::template Value<&S::pulseT, &CSecmWiC::m_pulseDuration>(1260),
    SecmWiC<S>::template Value<&S::pulseE2, &CSecmWiC::m_pulse2E>(1009),
    SecmWiC<S>::template Value<&S::pulseT2, &CSecmWiC::m_pulse2Duration>(1262),
    SecmWiC<S>::template Value<&S::delayTime, &CSecmWiC::m_delayTime>(1261),
    SecmWiC<S>::template Value<&S::current1, &CSecmWiC::m_constantCurrent>(1110),
    SecmWiC<S>::template Value<&S::currentTolerance, &CSecmWiC::m_currentTolerance>(1109),
    SecmWiC<S>::template Value<&S::maxIncr, &CSecmWiC::m_maxIncr>(1043),
    SecmWiC<S>::template Value<&S::secmMotorMode, &CSecmWiC::m_motorSelection>(203),
});

// The probe approach dialogs of both models share their members; models B and C add the motor.
template <class S, class D>
inline constexpr auto kProbeApproachRows = std::to_array({
    Bind<S, D>::template Value<&S::probeE, &D::m_probeE>(1006),
    Bind<S, D>::template Value<&S::substrateE, &D::m_substrateE>(1007),
    Bind<S, D>::template Value<&S::probeEOn, &D::m_e1PulseOn>(1259),
    Bind<S, D>::template Value<&S::pulseE, &D::m_pulseE>(1008),
    Bind<S, D>::template Value<&S::pulseT, &D::m_pulseDuration>(1260),
    Bind<S, D>::template Value<&S::pulseE2, &D::m_pulse2E>(1009),
    Bind<S, D>::template Value<&S::pulseT2, &D::m_pulse2Duration>(1262),
    Bind<S, D>::template Value<&S::delayTime, &D::m_delayTime>(1261),
    Bind<S, D>::template Value<&S::e2On, &D::m_e2On>(521),
    Bind<S, D>::template Value<&S::i2On, &D::m_i2On>(523),
    Bind<S, D>::template Value<&S::sensIndex, &D::m_sensIndex>(321),
    Bind<S, D>::template Value<&S::sens2Index, &D::m_sens2Index>(510),
    Bind<S, D>::template Value<&S::endCurrentRatio, &D::m_endCurrentRatio>(477),
    Bind<S, D>::template Value<&S::maxIncr, &D::m_maxIncr>(1043),
    Bind<S, D>::template Value<&S::quietTime, &D::m_quietTime>(139),
    Bind<S, D>::template Value<&S::withdrawDist, &D::m_withdrawDist>(1056),
    Bind<S, D>::template Value<&S::endCurrentLevel, &D::m_endCurrentLevel>(1061),
    Bind<S, D>::template Value<&S::endCurrentMode, &D::m_endCurrentMode>(201),
    Bind<S, D>::template Value<&S::incrTime, &D::m_incrTime>(1014),
    Bind<S, D>::template Value<&S::approachSpeed, &D::m_approachSpeed>(206),
});

// Joins the 20 shared approach rows, instantiated for `CPacWiC`, with one row for the motor, 21 in
// all, in that order. A row added to the shared table thus reaches this dialog as well and needs a
// member of that name in it. The motor uses control 204 here, while the scanning dialog has it on
// 203.
template <class S>
inline constexpr auto kPacWiCRows = electrodes::Join(kProbeApproachRows<S, CPacWiC>, std::to_array({
    Bind<S, CPacWiC>::template Value<&S::secmMotorMode, &CPacWiC::m_motorSelection>(204),
}));

// The base model's probe scan dialog; like its scanning dialog, it needs the translated mode.
template <class S>
using PxcZaC = Bind<S, CPxcZaC>;
// A scan along one line, so the single travel distance is kept in `xDistance`. The stop conditions
// reuse members of the probe approach: `endCurrentLevel` is the current to stop below and
// `endCurrentMode` the stop mode, while `currentLimit` is the current to stop above. A level set
// in the approach dialog and one set here thus occupy the same member.
template <class S>
inline constexpr auto kPxcZaCRows = std::to_array({
    PxcZaC<S>::template Value<&S::probeE, &CPxcZaC::m_probeE>(1006),
    PxcZaC<S>::template Value<&S::substrateE, &CPxcZaC::m_substrateE>(1007),
    PxcZaC<S>::template Value<&S::probeEOn, &CPxcZaC::m_e1PulseOn>(1259),
    PxcZaC<S>::template Value<&S::pulseE, &CPxcZaC::m_pulseE>(1008),
    PxcZaC<S>::template Value<&S::pulseT, &CPxcZaC::m_pulseDuration>(1260),
    PxcZaC<S>::template Value<&S::pulseE2, &CPxcZaC::m_pulse2E>(1009),
    PxcZaC<S>::template Value<&S::pulseT2, &CPxcZaC::m_pulse2Duration>(1262),
    PxcZaC<S>::template Value<&S::delayTime, &CPxcZaC::m_delayTime>(1261),
    PxcZaC<S>::template Value<&S::e2On, &CPxcZaC::m_e2On>(521),
    PxcZaC<S>::template Value<&S::i2On, &CPxcZaC::m_i2On>(523),
    PxcZaC<S>::template Value<&S::sensIndex, &CPxcZaC::m_sensIndex>(321),
    PxcZaC<S>::template Value<&S::sens2Index, &CPxcZaC::m_sens2Index>(510),
    PxcZaC<S>::template Value<&S::xDistance, &CPxcZaC::m_travelDistance>(1033),
    PxcZaC<S>::template Value<&S::incrDist, &CPxcZaC::m_incrDist>(1013),
    PxcZaC<S>::template Value<&S::incrTime, &CPxcZaC::m_incrTime>(1014),
    PxcZaC<S>::template Value<&S::quietTime, &CPxcZaC::m_quietTime>(139),
    PxcZaC<S>::template Value<&S::endCurrentLevel, &CPxcZaC::m_stopBelow>(1061),
    PxcZaC<S>::template Value<&S::currentLimit, &CPxcZaC::m_stopAbove>(1062),
    PxcZaC<S>::template Value<&S::secmScanDir, &CPxcZaC::m_scanDirection>(201),
    PxcZaC<S>::template Value<&S::endCurrentMode, &CPxcZaC::m_stopMode>(204),
    BaseModelMode<S, CPxcZaC>(207),
    PxcZaC<S>::template Value<&S::amplitude, &CPxcZaC::m_amplitude>(154),
    PxcZaC<S>::template Value<&S::frequency, &CPxcZaC::m_frequency>(157),
    PxcZaC<S>::template Value<&S::impBias, &CPxcZaC::m_biasDcCurrent>(1549),
    PxcZaC<S>::template Value<&S::autoSens, &CPxcZaC::m_autoSens>(524),
});

// The dialog of models B and C measures at 1000 Hz at least: a lower frequency is raised before
// the dialog opens, and so stays raised after a Cancel. Series Za D adds the tilt after these.
template <class S>
using PxcWiC = Bind<S, CPxcWiC>;
// The hook has to be the first row, or at least ahead of the frequency row: a stored 10 Hz becomes
// 1000 in the set, and the frequency row then shows 1000. Behind that row, the dialog would still
// open on 10. A frequency of exactly 1000 is not below the limit and stays as it is. The mode is a
// plain Value, as the dialog uses the set's numbers. The motor sits on control 206, which is the
// mode in the scanning dialog of the same models. The constant current, its tolerance, the
// impedance setpoint and the largest increment have no rows in the base model's table.
template <class S>
inline constexpr auto kPxcWiCRows = std::to_array({
    PxcWiC<S>::template HookIn<&rule::RaiseBelow<&S::frequency, 1000.0, 1000.0f>>(),
    PxcWiC<S>::template Value<&S::probeE, &CPxcWiC::m_probeE>(1006),
    PxcWiC<S>::template Value<&S::substrateE, &CPxcWiC::m_substrateE>(1007),
    PxcWiC<S>::template Value<&S::probeEOn, &CPxcWiC::m_e1PulseOn>(1259),
    PxcWiC<S>::template Value<&S::pulseE, &CPxcWiC::m_pulseE>(1008),
    PxcWiC<S>::template Value<&S::pulseT, &CPxcWiC::m_pulseDuration>(1260),
    PxcWiC<S>::template Value<&S::pulseE2, &CPxcWiC::m_pulse2E>(1009),
    PxcWiC<S>::template Value<&S::pulseT2, &CPxcWiC::m_pulse2Duration>(1262),
    PxcWiC<S>::template Value<&S::delayTime, &CPxcWiC::m_delayTime>(1261),
    PxcWiC<S>::template Value<&S::e2On, &CPxcWiC::m_e2On>(521),
    PxcWiC<S>::template Value<&S::i2On, &CPxcWiC::m_i2On>(523),
    PxcWiC<S>::template Value<&S::sensIndex, &CPxcWiC::m_sensIndex>(321),
    PxcWiC<S>::template Value<&S::sens2Index, &CPxcWiC::m_sens2Index>(510),
    PxcWiC<S>::template Value<&S::xDistance, &CPxcWiC::m_travelDistance>(1033),
    PxcWiC<S>::template Value<&S::incrDist, &CPxcWiC::m_incrDist>(1013),
    PxcWiC<S>::template Value<&S::incrTime, &CPxcWiC::m_incrTime>(1014),
    PxcWiC<S>::template Value<&S::quietTime, &CPxcWiC::m_quietTime>(139),
    PxcWiC<S>::template Value<&S::endCurrentLevel, &CPxcWiC::m_stopBelow>(1061),
    PxcWiC<S>::template Value<&S::currentLimit, &CPxcWiC::m_stopAbove>(1062),
    PxcWiC<S>::template Value<&S::secmScanDir, &CPxcWiC::m_scanDirection>(201),
    PxcWiC<S>::template Value<&S::endCurrentMode, &CPxcWiC::m_stopMode>(204),
    PxcWiC<S>::template Value<&S::secmMode, &CPxcWiC::m_secmMode>(1654),
    PxcWiC<S>::template Value<&S::amplitude, &CPxcWiC::m_amplitude>(154),
    PxcWiC<S>::template Value<&S::frequency, &CPxcWiC::m_frequency>(157),
    PxcWiC<S>::template Value<&S::impBias, &CPxcWiC::m_biasDcCurrent>(1549),
    PxcWiC<S>::template Value<&S::autoSens, &CPxcWiC::m_autoSens>(524),
    PxcWiC<S>::template Value<&S::secmMotorMode, &CPxcWiC::m_motorSelection>(206),
    PxcWiC<S>::template Value<&S::current1, &CPxcWiC::m_constantCurrent>(1110),
    PxcWiC<S>::template Value<&S::currentTolerance, &CPxcWiC::m_currentTolerance>(1109),
    PxcWiC<S>::template Value<&S::impedanceSetpoint, &CPxcWiC::m_impedance>(1636),
    PxcWiC<S>::template Value<&S::maxIncr, &CPxcWiC::m_maxIncr>(1043),
});

}  // namespace series::za
