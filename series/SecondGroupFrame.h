#pragma once

#include <cstdint>
#include <span>

#include "app/TechniqueIds.h"
#include "platform/Saturate.h"
#include "series/SecondGroupBoxes.h"
#include "series/SecondGroupRecord.h"
#include "series/SeriesEdit.h"
#include "series/SeriesExchange.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"

// The frame the ten sets of the second group share on the series engine: which dialog variant a
// case opens, what an id without a case does, the exchange of the scale count, the first steps of
// every normaliser and the limits of two-channel measurements.
//
// A caller builds a set, copies its record in, calls EditParameters and copies the fields back
// whatever the result: after a Cancel they hold what went in, apart from a case's corrections made
// before its dialog opened, which thus reach the record too. Only a result of 1 counts as an edit.
namespace series::second {

// ---- Variant and routing.

// Any non-zero `twoChannel` (1, 5, -1) picks a technique's two-channel dialog; read once per edit.
template <TwoChannelRecord Set>
bool TwoChannels(const Set& set)
{
    return set.twoChannel != 0;
}

// A case that picks its dialog by the instrument model: the first listed model equal to
// `modelNumber` wins; any other model opens `otherwise`, or no dialog at all when that is null
// (the edit then goes on as after OK).
template <class Set>
struct ModelDialog {
    ModelCode model;
    const DialogCase<Set>* dialog;
};

template <class Set>
struct ModelChoice {
    std::span<const ModelDialog<Set>> models;
    const DialogCase<Set>* otherwise = nullptr;
};

template <class Set, const auto& Choice>
int RunByModel(Set& set)
{
    for (const ModelDialog<Set>& entry : Choice.models) {
        if (entry.model == set.modelNumber) {
            return entry.dialog->run(set);
        }
    }
    return Choice.otherwise != nullptr ? Choice.otherwise->run(set) : 1;
}

template <class Set, const auto& Choice>
inline constexpr DialogCase<Set> kByModel{&RunByModel<Set, Choice>};

// What an id without a case does before the index -> value step: the Ko and Ku sets go on
// silently, the Za sets first report the id.
enum class UnknownTechnique { GoOn, Report };

template <FrameRecord Set>
int EditParameters(Set& set, const EditTable<Set>& table, UnknownTechnique unknown)
{
    if (unknown == UnknownTechnique::Report && FindRoute(table, set.technique) == nullptr) {
        ShowInvalidTechnique(set.technique);
    }
    return series::EditParameters(set, table);
}

// ---- Exchange.

// The engine's entries plus the scale count, which the dialogs show as a combo position.
template <class Set, class Dialog>
struct Bind : series::Bind<Set, Dialog> {
    using Entry = Exchange<Set, Dialog>;

    // `scalesDuringRun` counts from 1: the combo gets the count less 1 and gives back its index
    // plus 1 (saturating at the ends of the int range).
    template <auto SetMember, auto DialogMember>
    static constexpr Entry ScalesDuringRun(int controlId)
    {
        return {controlId, -1, -1, &ScalesIn<SetMember, DialogMember>, &ScalesOut<SetMember, DialogMember>};
    }

    // A word the dialog sets and the set only reads back after confirmation (which button ended
    // the dialog); it is never given to the dialog.
    template <auto SetMember, auto DialogMember>
    static constexpr Entry ReadBack()
    {
        Entry entry = series::Bind<Set, Dialog>::template Value<SetMember, DialogMember>(0);
        entry.in = nullptr;
        return entry;
    }

private:
    template <auto SetMember, auto DialogMember>
    static void ScalesIn(Set& set, Dialog& dialog, const Entry&)
    {
        dialog.*DialogMember = plat::SaturateOffset(set.*SetMember, -1.0);
    }

    template <auto SetMember, auto DialogMember>
    static void ScalesOut(Set& set, Dialog& dialog, const Entry&)
    {
        set.*SetMember = plat::SaturateOffset(dialog.*DialogMember, 1.0);
    }
};

// ---- The first normaliser steps, in this order in every set.

// initE, highE, lowE and finalE to whole millivolts, half away from zero.
template <FrameRecord Set>
void RoundPotentials(Set& set)
{
    rule::Millivolts<Set, &Set::initE, &Set::highE, &Set::lowE, &Set::finalE>(set);
}

// The same, then the six level potentials one after the other.
template <FrameRecord Set>
void RoundPotentialsAndLevels(Set& set)
{
    RoundPotentials(set);
    rule::Millivolts<Set, &Set::levelE>(set);
}

// trunc(t / 0.1 + 0.1) x 0.1 with no sign test: -0.05 s becomes 0.
template <FrameRecord Set>
void QuietTimeGrid(Set& set)
{
    rule::Tolerance<&Set::quietTime, 0.1f>(set);
}

template <class Set>
inline constexpr NormaliserStep<Set> kRoundPotentials{Techniques::Every(), &RoundPotentials<Set>};
template <class Set>
inline constexpr NormaliserStep<Set> kRoundPotentialsAndLevels{Techniques::Every(), &RoundPotentialsAndLevels<Set>};
// A.C. impedance keeps its potentials as they are.
template <class Set>
inline constexpr NormaliserStep<Set> kRoundPotentialsButImpedance{Techniques::AllBut({TechId::IMP}),
                                                                  &RoundPotentials<Set>};
template <class Set>
inline constexpr NormaliserStep<Set> kQuietTimeGrid{Techniques::Every(), &QuietTimeGrid<Set>};

// ---- Limits of measurements on two channels (electrode 2 on or scanning, whatever `twoChannel`
// holds); the set's own ShowParamWarning reports them.

template <class Set>
bool SecondElectrodeActive(const Set& set)
{
    return set.e2On != 0 || set.e2Scan != 0;
}

// A pulse width below 0.09999 s: the warning, 0.1 s, and only then a period below 0.2 s raised.
template <class Set, int WarningCode>
void TwoChannelPulseWidthFloor(Set& set)
{
    if (SecondElectrodeActive(set) && static_cast<double>(set.pulseWidth) < 0.09999) {
        set.ShowParamWarning(WarningCode);
        set.pulseWidth = 0.1f;
        if (static_cast<double>(set.pulsePeriod) < 0.2) {
            set.pulsePeriod = 0.2f;
        }
    }
}

// A frequency above 20 Hz: the warning and 20 Hz.
template <class Set, int WarningCode>
void TwoChannelFrequencyCap(Set& set)
{
    if (SecondElectrodeActive(set) && static_cast<double>(set.frequency) > 20.0) {
        set.ShowParamWarning(WarningCode);
        set.frequency = 20.0f;
    }
}

}  // namespace series::second
