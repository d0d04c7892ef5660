#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"

// Rule kinds of the scanning-probe series (Za, Za B, Za C, Za D): the travel of the probe stage,
// the channels a probe mode leaves free, and the other corrections these series share. Members
// are single precision, compared widened against exact double thresholds. A rule that warns calls
// the set's own `ShowParamWarning(code)`; the order of correction and warning is each kind's.
namespace series::rule {

// ---- The probe stage.

// Points of a scanned image: a travel of more increments than the most a line holds doubles the
// increment, first for X, then for Y; fewer than the fewest points of a line are reported per axis.
struct TravelPoints {
    double most = 512.0;
    double fewest = 2.0;
    int fewXCode = 2;
    int fewYCode = 3;
};

// Members by name: xDistance, yDistance, incrDist (µm). The distances are left as they are. An
// increment that is not above 0 (0, negative, NaN) is not doubled: that would never end; the
// reports still follow from the quotients as they are (0 / 0 reports nothing).
template <class Set, TravelPoints Points = TravelPoints{}>
void TravelIncrement(Set& set)
{
    const double x = std::fabs(F(set.xDistance));
    const double y = std::fabs(F(set.yDistance));
    float& increment = set.incrDist;
    if (increment > 0.0f) {
        // Each loop ends: an infinite distance doubles the increment to infinity, giving NaN.
        for (const double distance : {x, y}) {
            while (distance / F(increment) > Points.most) {
                increment = increment + increment;
            }
        }
    }
    if (x / F(increment) < Points.fewest) {
        set.ShowParamWarning(Points.fewXCode);
    }
    if (y / F(increment) < Points.fewest) {
        set.ShowParamWarning(Points.fewYCode);
    }
}

// Probe scan curve: a travel distance of 0 becomes 1 µm, then the warning.
template <class Set, int Code>
void ProbeScanDistance(Set& set)
{
    if (set.xDistance == 0.0f) {
        set.xDistance = 1.0f;
        set.ShowParamWarning(Code);
    }
}

inline constexpr std::int32_t kScanDirectionZ = 2;
inline constexpr std::int32_t kAmperometricMode = 0;

// Probe scan curve along Z: the listed feedback modes (constant current, constant impedance) hold
// the probe's height, so they become amperometry, then the warning.
template <class Set, int Code, std::int32_t... FeedbackModes>
void NoFeedbackModeAlongZ(Set& set)
{
    if (set.secmScanDir == kScanDirectionZ && ((set.secmMode == FeedbackModes) || ...)) {
        set.secmMode = kAmperometricMode;
        set.ShowParamWarning(Code);
    }
}

// A rule that holds for one instrument model only.
template <class Set, std::int32_t Model, void (*Rule)(Set&)>
void ForModel(Set& set)
{
    if (set.modelNumber == Model) {
        Rule(set);
    }
}

// Which of the substrate's switches a probe mode leaves no channel for: the recorded substrate
// current (`i2On`) only, or the substrate electrode (`e2On`) as well.
enum class Substrate { Current, CurrentAndElectrode };

// In probe mode `Mode`, a substrate switch that is on is reported first, then the switches go off
// and each of `RaisedSwitches` (e.g. the high-resolution converter) goes on.
template <class Set, std::int32_t Mode, int Code, Substrate Excluded, auto... RaisedSwitches>
void ProbeModeExclusion(Set& set)
{
    if (set.secmMode != Mode) {
        return;
    }
    constexpr bool electrodeToo = Excluded == Substrate::CurrentAndElectrode;
    if (set.i2On == 0 && !(electrodeToo && set.e2On != 0)) {
        return;
    }
    set.ShowParamWarning(Code);
    set.i2On = 0;
    if constexpr (electrodeToo) {
        set.e2On = 0;
    }
    ((set.*RaisedSwitches = 1), ...);
}

// The stage moves at most `MostSpeed` µm/s: while incrDist / incrTime is above it the increment
// time doubles; the warning follows the first doubling, once. A pulse before each sample
// (any of `PulseTimes` above 0) leaves the rule out. An increment time that is not above 0 is
// left as it is: doubling it would never end.
template <class Set, double MostSpeed, int Code, auto... PulseTimes>
void ProbeTravelSpeed(Set& set)
{
    if (((set.*PulseTimes > 0.0f) || ...)) {
        return;
    }
    float& time = set.incrTime;
    if (!(time > 0.0f)) {
        return;
    }
    const auto tooFast = [&set, &time] { return F(set.incrDist) / F(time) > MostSpeed; };
    if (!tooFast()) {
        return;
    }
    time = time + time;
    set.ShowParamWarning(Code);
    // Ends: an infinite time gives 0, or NaN under an infinite distance.
    while (tooFast()) {
        time = time + time;
    }
}

// ---- Other corrections the scanning-probe series share.

// A switch that a member above the limit does not allow goes off, then the warning; while any of
// `Unless` is on the switch is kept (the swapped electrodes of a single-channel sweep).
template <auto Switch, auto Member, double Limit, int Code, auto... Unless>
void SwitchOffAboveWithWarning(ClassOf<Switch>& set)
{
    if (set.*Switch != 0 && !((set.*Unless != 0) || ...) && F(set.*Member) > Limit) {
        set.*Switch = 0;
        set.ShowParamWarning(Code);
    }
}

// A.C. impedance: the limits in order and a decade apart; then per measurement mode a highest
// frequency: above it the high limit becomes it, the low limit at most a tenth of it, then the
// warning.

struct FrequencyCap {
    std::int32_t mode;  // impMeasureMode the cap holds for; a negative mode holds for none
    double most;
    int code;
};

struct ImpedanceLimitsForm {
    EqualLimits equal = EqualLimits::RaiseHigh;
    FrequencyCap first{-1, 0.0, 0};
    FrequencyCap second{-1, 0.0, 0};
};

template <class Set, ImpedanceLimitsForm Form>
void ImpedanceLimits(Set& set)
{
    OrderFrequencies<Set, Form.equal>(set);
    for (const FrequencyCap& cap : {Form.first, Form.second}) {
        if (cap.mode >= 0 && set.impMeasureMode == cap.mode && F(set.highFreq) > cap.most) {
            set.highFreq = static_cast<float>(cap.most);
            const double tenth = F(set.highFreq) / 10.0;
            if (F(set.lowFreq) > tenth) {
                set.lowFreq = static_cast<float>(tenth);
            }
            set.ShowParamWarning(cap.code);
        }
    }
}

}  // namespace series::rule
