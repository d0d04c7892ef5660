#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/DocGlobals.h"
#include "platform/Saturate.h"
#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"
#include "series/SeriesWarning.h"
#include "setup/ParamGrid.h"

// The sampling rule kinds of the series sets: the recording switches that a scan rate or sample
// interval does not allow, the sample interval of the sweep voltammetries below a millivolt per
// point, and the point budget of multi-potential steps. Each works as an exchange hook (before
// the dialog or after OK) as well as a normaliser step; thresholds, members, warning routines and
// codes are the instantiating class's.
namespace series::rule {

// ---- Recording switches.

// The switch goes off when the member is above the limit (a scan rate too fast for automatic
// sensitivity or auxiliary recording, a sweep-step scan rate).
template <auto Switch, auto Member, double Limit>
void ClearWhenAbove(ClassOf<Switch>& set)
{
    if (F(set.*Member) > Limit) {
        set.*Switch = 0;
    }
}

// The switch goes off when the member is below the limit (a sample interval too short).
template <auto Switch, auto Member, double Limit>
void ClearWhenBelow(ClassOf<Switch>& set)
{
    if (F(set.*Member) < Limit) {
        set.*Switch = 0;
    }
}

// The switch goes off when any element of a table member is above the limit.
template <auto Switch, auto Table, double Limit>
void ClearWhenAnyAbove(ClassOf<Switch>& set)
{
    for (const float value : set.*Table) {
        if (F(value) > Limit) {
            set.*Switch = 0;
        }
    }
}

// Points per second of a sweep: the switch goes off when scan rate / sample interval is above
// the limit (a zero interval under a positive rate is an infinite rate; 0 / 0 passes).
template <auto Switch, double Limit, auto Rate = &ClassOf<Switch>::scanRate,
          auto Interval = &ClassOf<Switch>::sampleInterval>
void ClearWhenPointRateAbove(ClassOf<Switch>& set)
{
    if (F(set.*Rate) / F(set.*Interval) > Limit) {
        set.*Switch = 0;
    }
}

// The switch goes off while another one is on (two recordings that exclude each other).
template <auto Switch, auto Other>
void ClearWhenOn(ClassOf<Switch>& set)
{
    if (set.*Other != 0) {
        set.*Switch = 0;
    }
}

// While the switch is on, the member is at least the floor: below `Below` it becomes `To`.
template <auto Member, auto Switch, double Below, float To>
void RaiseWhenOn(ClassOf<Member>& set)
{
    if (set.*Switch != 0 && F(set.*Member) < Below) {
        set.*Member = To;
    }
}

// The member is at least the floor: below `Below` it becomes `To`.
template <auto Member, double Below, float To>
void RaiseBelow(ClassOf<Member>& set)
{
    if (F(set.*Member) < Below) {
        set.*Member = To;
    }
}

// Several rules as one, in the order listed (for a route's single adjustment before its dialog).
template <class Set, void (*... Rules)(Set&)>
void InOrder(Set& set)
{
    (Rules(set), ...);
}

// ---- Sample interval of the sweep voltammetries (volts per point).

// Below a millivolt per point the interval moves up to the top of its 1, 2, 5 band; each band is
// tested on the value the band before left. At or below 5.001e-7 V it stays.
struct IntervalBand {
    double above;
    double atMost;
    float to;
};

inline constexpr std::array<IntervalBand, 10> kSweepIntervalBands{{
    {0.0005001, 0.0009999, 0.001f},
    {0.0002001, 0.0005001, 0.0005f},
    {0.0001001, 0.0002001, 0.0002f},
    {5.001e-5, 0.0001001, 1e-4f},
    {2.001e-5, 5.001e-5, 5e-5f},
    {1.001e-5, 2.001e-5, 2e-5f},
    {5.001e-6, 1.001e-5, 1e-5f},
    {2.001e-6, 5.001e-6, 5e-6f},
    {1.001e-6, 2.001e-6, 2e-6f},
    {5.001e-7, 1.001e-6, 1e-6f},
}};

inline float SweepIntervalBand(float interval)
{
    for (const IntervalBand& band : kSweepIntervalBands) {
        if (F(interval) > band.above && F(interval) <= band.atMost) {
            interval = band.to;
        }
    }
    return interval;
}

// The limits and codes of the checks that follow the band ladder, where a class has them.
struct SweepIntervalChecks {
    // Above this scan rate the interval is 1 mV (code `fastScanCode`).
    double fastScanAbove = 0.0010001;
    int fastScanCode = 21;
    // Over a wider window than this the stored 0.5 mV and 0.1 mV intervals are not valid: they
    // become 1 mV (code `halfMillivoltCode`) and 0.2 mV (code `tenthMillivoltCode`).
    double wideWindowAbove = 6.5535;
    int halfMillivoltCode = 22;
    int tenthMillivoltCode = 23;
};

// Above 0.0009999 V the interval goes on the 1 mV grid (near-half form) and nothing else
// happens; below it the band ladder, then the checks announced by `Warn`, the class's warning
// routine (beep and box); without one the checks are left out.
template <class Set, void (*Warn)(int) = nullptr, SweepIntervalChecks Checks = SweepIntervalChecks{}>
void SweepInterval(Set& set)
{
    float& interval = set.sampleInterval;
    if (F(interval) > 0.0009999) {
        interval = param_grid::NearHalf(interval, 0.001f);
        return;
    }
    interval = SweepIntervalBand(interval);
    if constexpr (Warn != nullptr) {
        if (F(set.scanRate) > Checks.fastScanAbove) {
            Warn(Checks.fastScanCode);
            interval = 0.001f;
        }
        const double window = F(set.highE) - F(set.lowE);
        if (window > Checks.wideWindowAbove && interval == 0.0005f) {
            Warn(Checks.halfMillivoltCode);
            interval = 0.001f;
        }
        if (window > Checks.wideWindowAbove && interval == 0.0001f) {
            Warn(Checks.tenthMillivoltCode);
            interval = 0.0002f;
        }
    }
}

// Automatic sensitivity and the recordings need at least 1 mV per point: with any of the switches
// on, a shorter interval is announced by the class's warning `Code` and becomes 0.001 V.
template <void (*Warn)(int), int Code, auto FirstSwitch, auto... Switches>
void SweepIntervalFloor(ClassOf<FirstSwitch>& set)
{
    const bool on = set.*FirstSwitch != 0 || ((set.*Switches != 0) || ...);
    if (on && F(set.sampleInterval) < 0.001) {
        Warn(Code);
        set.sampleInterval = 0.001f;
    }
}

// ---- Sample intervals of the time-base techniques.

// The data interval of chronopotentiometry is at most half the cathodic time, then at most half
// the anodic time (`levelT`[0] and [1]); a zero interval gives an infinite quotient and no change.
template <class Set>
void HalfStepTimeInterval(Set& set)
{
    for (const std::size_t step : {std::size_t{0}, std::size_t{1}}) {
        const double time = F(set.levelT[step]);
        if (time / F(set.sampleInterval) < 2.0) {
            set.sampleInterval = static_cast<float>(time / 2.0);
        }
    }
}

// At most ten points per run: an interval above a tenth of the run time becomes that tenth.
template <class Set>
void IntervalWithinRunTime(Set& set)
{
    const double tenth = F(set.runTime) / 10.0;
    if (F(set.sampleInterval) > tenth) {
        set.sampleInterval = static_cast<float>(tenth);
    }
}

// Impedance - time: the interval covers the time of the cycles measured at a low frequency, or a
// floor above the limit; then whole seconds, trunc(x + 0.4f), and where the form says so a run
// of at least ten intervals in whole seconds (a zero interval gives an infinite quotient and
// skips that floor). The editions differ in the floor and the arithmetic of the cycles' time.
// No single-precision frequency equals the limit, so whether the limit itself counts as low
// changes nothing.
enum class CycleTime {
    CyclesOverFrequency,  // cycleCounts[0] / frequency
    PeriodTimesCycles,    // (1 / frequency) x cycleCounts[0]
};

inline constexpr double kImpedanceTimeLimitHz = 10.01;

struct ImpedanceTimeForm {
    bool floorAboveLimit = true;  // above the limit the interval is at least `floor`
    float floor = 5.0f;
    CycleTime cycleTime = CycleTime::PeriodTimesCycles;
    bool singlePrecision = true;  // the cycles' time formed in single precision, else in double
    bool runTimeFloor = true;
    // A frequency not above 0 has no cycles' time: it raises nothing (else 1 / 0 gives an
    // infinite interval).
    bool cyclesNeedPositiveFrequency = false;
};

inline float WholeSecondsFromFourTenths(float value)
{
    return static_cast<float>(plat::SaturateToInt(F(value) + F(0.4f)));
}

template <ImpedanceTimeForm Form>
double CyclesTime(float cycles, float frequency)
{
    if constexpr (Form.singlePrecision) {
        return F(Form.cycleTime == CycleTime::CyclesOverFrequency ? cycles / frequency
                                                                  : (1.0f / frequency) * cycles);
    } else {
        return Form.cycleTime == CycleTime::CyclesOverFrequency ? F(cycles) / F(frequency)
                                                                : (1.0 / F(frequency)) * F(cycles);
    }
}

// The cycles are `cycleCounts`[0] unless the set keeps them elsewhere (`Cycles`[`CyclesIndex`]).
template <class Set, ImpedanceTimeForm Form, auto Cycles = &Set::cycleCounts, int CyclesIndex = 0>
void ImpedanceTimeInterval(Set& set)
{
    float& interval = set.sampleInterval;
    const double frequency = F(set.frequency);
    if (Form.floorAboveLimit && frequency > kImpedanceTimeLimitHz && interval < Form.floor) {
        interval = Form.floor;
    }
    if (frequency <= kImpedanceTimeLimitHz && (!Form.cyclesNeedPositiveFrequency || frequency > 0.0)) {
        const double time = CyclesTime<Form>(Ref<Cycles>(set, CyclesIndex), set.frequency);
        if (time > F(interval)) {
            interval = static_cast<float>(time);
        }
    }
    interval = WholeSecondsFromFourTenths(interval);
    if (Form.runTimeFloor) {
        if (F(set.runTime) / F(interval) < 10.0) {
            set.runTime = 10.0f * interval;
        }
        set.runTime = WholeSecondsFromFourTenths(set.runTime);
    }
}

// ---- Special step functions: steps 1..6 with their times in `levelT`, the sample widths of
// steps 2, 4 and 6 in `stepRate`[1], [3], [5].

// Short times and widths go to their least values; a sample width ends at least 5 ms before its
// step; the cycles are limited so that every sampled step fits the data arrays (no sampled step:
// no limit).
template <class Set>
void SpecialStepSampling(Set& set)
{
    int sampled = 0;
    for (std::size_t step = 0; step < 6; ++step) {
        float& time = set.levelT[step];
        float& width = set.stepRate[step];
        if (time > 0.0f && F(time) < 0.009999) {
            time = 0.0f;
        }
        if (width > 0.0f && F(width) < 0.004999) {
            width = 0.005f;
        }
        if (step % 2 == 1) {
            if (time == 0.0f) {
                width = 0.0f;
            }
            if (time > 0.0f && F(time) - F(width) < 0.005) {
                width = static_cast<float>(F(time) - F(0.005f));
            }
            if (width > 0.0f) {
                ++sampled;
            }
        }
    }
    if (sampled > 0) {
        const double most = static_cast<double>(g_maxPoints) / sampled;
        if (F(set.segments) > most) {
            set.segments = static_cast<float>(plat::SaturateToInt(most));
        }
    }
}

// ---- Point budget of multi-potential steps.

inline constexpr std::string_view kTooManyPointsText =
    "Too many data points. Automatically increase the sample interval.";

// The box a normaliser shows directly (no beep) when it raises the interval for the budget.
inline void ShowTooManyPointsBox()
{
    ShowWarningBox(kTooManyPointsText);
}

// Points a run may hold when its interval is below the fastest the link carries.
inline constexpr double kSlowLinkPoints = 262120.0;
inline constexpr double kMostPointsPerStep = 65535.0;

// The twelve step times are `levelT`[0..5] and `stepFinalE`[0..5], summed in single precision.
// The interval t = SI doubles (in single precision) while the run's points T / t x cycles exceed
// the budget, then while any one step exceeds 65535 points; a raised interval is announced by
// `Announce` before it is stored. A sample interval that is not above 0 leaves the budget out:
// doubling 0 never ends.
template <class Set, void (*Announce)()>
void MultiStepPointBudget(Set& set)
{
    const float interval = set.sampleInterval;
    if (!(interval > 0.0f)) {
        return;
    }
    float total = 0.0f;
    for (const float time : set.levelT) {
        total += time;
    }
    for (const float time : set.stepFinalE) {
        total += time;
    }
    const float fastest = g_comFast == 1 ? 0.002f / 6.0f : 0.002f;
    const double budget = F(interval) < F(fastest) - 1e-5 ? kSlowLinkPoints : static_cast<double>(g_maxPoints);
    // Every loop ends: once t is infinite each quotient is 0 or NaN.
    float t = interval;
    while (F(total) / F(t) * F(set.segments) > budget) {
        t = t + t;
    }
    const auto perStep = [&t](const auto& times) {
        for (const float time : times) {
            while (F(time) / F(t) > kMostPointsPerStep) {
                t = t + t;
            }
        }
    };
    perStep(set.levelT);
    perStep(set.stepFinalE);
    if (interval < t) {
        Announce();
        set.sampleInterval = t;
    }
}

}  // namespace series::rule
