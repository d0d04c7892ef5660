/*
 * Derives filter indexes from the technique, its timing and the chosen sensitivities. SweepRule
 * and TimeRule turn a rate or a time into a decade, and the per-technique methods pick which
 * quantity counts. The Auto and Clamp methods then fit the automatic or manual index to the
 * sensitivity through ApplyCodeRule, which also yields the filter code. They store that code in
 * the object as a side effect, so the order of calls matters to whoever reads it. The half-step
 * methods are a separate scheme with their own code range.
 */
#include "setup/FilterSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/TechniqueIds.h"
#include "platform/Saturate.h"

namespace {

// Lifts a logarithm that rounding left just under a whole number, so that 2.99995 still counts as
// decade 3.
constexpr double kDecadeBias = static_cast<double>(0.0001f);
// Turns the cut to an integer into a near round-up: 200 gives 2.301 + 0.999 and so 3, while an
// exact 100 stays at 2.
constexpr double kCeilDecadeBias = 0.999;

// The time constants the rules divide by, as the instrument's firmware tables hold them (float).
constexpr float k3e8 = 3e-8f;
constexpr float k3e7 = 3e-7f;
constexpr float k1e7 = 1e-7f;
constexpr float k2e7 = 2e-7f;
constexpr float k3e6 = 3e-6f;
constexpr float k1e8 = 1e-8f;
constexpr float k1e4 = 0.0001f;
constexpr float k2e4 = 0.0002f;
constexpr float k3e4 = 0.0003f;
constexpr float k1e2 = 0.01f;

// Slightly above 0.01, so that a scan rate of 0.01 itself still counts as slow.
constexpr double kSlowSweep = 0.0100001;

// Integer part of log10 of x (x first rounded to float, its logarithm too) plus a bias;
// nothing for a value that has no logarithm.
std::optional<int> BiasedDecade(double x, double bias)
{
    const float value = static_cast<float>(x);
    // Zero, negative, infinite and NaN inputs end here, for instance a division by a zero
    // frequency; the rules then fall back to index 1.
    if (!std::isfinite(value) || !(value > 0.0f)) {
        return std::nullopt;
    }
    const float logarithm = static_cast<float>(std::log10(static_cast<double>(value)));
    return plat::SaturateToInt(static_cast<double>(logarithm) + bias);
}

int Limit(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

}  // namespace

// Copies the sensitivities that ApplyCodeRule is given, so a method must call this before it reads
// a latched value, or it would work with those of an earlier call.
void CFilterSettings::LatchSelections()
{
    m_latchedSens1 = m_sensIndex;
    m_latchedSens2 = m_sens2Index;
}

// Faster sweeps get lower indexes. With factor 2000, top 5 and a rate of 0.1 the product is 200,
// its decade rounds up to 3 and the result is 2. Callers limit the range, as the result may fall
// below 1.
int CFilterSettings::SweepRule(double factor, float rate, int top)
{
    const std::optional<int> decade = BiasedDecade(factor * static_cast<double>(rate), kCeilDecadeBias);
    return decade ? top - *decade : 1;
}

// Longer times get higher indexes: 0.001 s over a unit of 1e-7 is 10000, hence 4. The result is
// not limited here, and a time below the unit can give less than 1.
int CFilterSettings::TimeRule(double time, float unit)
{
    const std::optional<int> decade = BiasedDecade(time / static_cast<double>(unit), kDecadeBias);
    return decade ? *decade : 1;
}

// Takes the shorter of levels 1 and 2, except that a level 1 not above 0.001 is passed over in
// favour of level 2. With 0.01 and 0.05 the result is 0.01.
float CFilterSettings::PulseTrainTime18() const
{
    if (m_levelT[1] > 0.001 && m_levelT[2] > m_levelT[1]) {
        return m_levelT[1];
    }
    return m_levelT[2];
}

float CFilterSettings::PulseTrainTime20() const
{
    return std::min({m_levelT[1], m_levelT[2], m_levelT[4], m_levelT[5]});
}

// Starts from 1, which also serves techniques without a case, and limits the result to 1 to 8. It
// leaves the filter codes alone, so it can be called freely by the other index methods.
int CFilterSettings::BaseFilterIndex() const
{
    const auto twoThirds = [](float t) { return 2.0 * static_cast<double>(t) / 3.0; };
    int r = 1;
    switch (m_technique) {
    case TechId::CV: case TechId::LSV: case TechId::TAFEL:
        // A slow sweep under automatic sensitivity gets a fixed index instead of one that depends
        // on the rate.
        r = (m_scanRate < kSlowSweep && m_autoSens) ? 4 : SweepRule(2000.0, m_scanRate);
        break;
    case TechId::SCV:
        r = TimeRule(m_pulsePeriod, k3e7);
        break;
    case TechId::CA: case TechId::CC: case TechId::IT: case TechId::OCPT:
        r = TimeRule(m_sampleInterval, k1e7);
        break;
    case TechId::DPV: case TechId::NPV: case TechId::DNPV:
        // Counts the part of the pulse before sampling: 0.05 less 0.0167 leaves 0.0333 s, and over
        // 3e-7 that is about 111000, so 5. A sample width that uses up the pulse leaves no
        // logarithm and gives 1.
        r = TimeRule(static_cast<double>(m_pulseWidth) - static_cast<double>(m_sampleWidth), k3e7);
        break;
    case TechId::SWV:
        // A quarter of the period is the time that counts: 50 Hz gives 0.005 s, about 16667 units,
        // so 4.
        r = TimeRule(0.25 / static_cast<double>(m_frequency), k3e7);
        break;
    case TechId::ACV: case TechId::SHACV:
        r = TimeRule(100000.0 / static_cast<double>(m_frequency), 1.0f);
        break;
    case TechId::BE:
        r = m_autoSens ? 3 : TimeRule(m_sampleInterval, k1e7);
        break;
    case TechId::CP: case TechId::CPCR: case TechId::ISTEP: case TechId::SONIC:
        r = TimeRule(m_sampleInterval, k3e6);
        break;
    case TechId::DPA: case TechId::TPA:
        r = TimeRule(twoThirds(PulseTrainTime18()), k3e7);
        break;
    case TechId::DDPA:
        r = TimeRule(twoThirds(PulseTrainTime20()), k2e7);
        break;
    case TechId::SECM: case TechId::PSC:
        r = TimeRule(m_probeSampleTime, k1e8);
        break;
    case TechId::SSF:
        // Sweep and sampling each set a bound; the lower index satisfies both.
        r = std::min(SweepRule(2000.0, m_scanRate), TimeRule(m_sampleIntervalUsed, k3e7));
        break;
    case TechId::STEP:
        r = TimeRule(m_sampleInterval, k3e7);
        break;
    case TechId::SSTEP:
        r = TimeRule(m_pulseWidth, k3e7);
        break;
    case TechId::SPC: case TechId::ECN:
        r = 6;
        break;
    case TechId::SISECM:
        // Uses the mode and the inputs with suffix B; SecondSignalFilterIndex does the same with
        // mode A. A mode other than 0 or 1 leaves the index at 1.
        if (m_sisecmModeB == 0) {
            r = SweepRule(2000.0, m_scanRateB);
        } else if (m_sisecmModeB == 1) {
            r = TimeRule(m_sampleIntervalUsedB, k1e7);
        }
        break;
    default:
        break;
    }
    return Limit(r, 1, 8);
}

// The automatic index of converter 1 before the sensitivity limits it.
int CFilterSettings::ConverterIndex1() const
{
    switch (m_technique) {
    case TechId::CV: case TechId::LSV: case TechId::TAFEL:
        // The factor is larger than in BaseFilterIndex, which moves the index towards the faster
        // filters for the same rate.
        return (m_scanRate < kSlowSweep && m_autoSens) ? 1 : SweepRule(10000.0, m_scanRate);
    case TechId::ACV: case TechId::SHACV: case TechId::BE:
        return m_autoSens ? 1 : BaseFilterIndex();
    case TechId::IT: case TechId::STEP:
        return TimeRule(m_sampleInterval, k3e7);
    case TechId::IMP: case TechId::CP: case TechId::PSA: case TechId::IMPT: case TechId::CPCR:
    case TechId::PAC: case TechId::IMPE: case TechId::ISTEP: case TechId::SONIC:
        return 1;
    case TechId::SECM: case TechId::PSC:
        return TimeRule(m_probeSampleTime, k3e8);
    case TechId::SSF:
        // Ten times the factor of BaseFilterIndex raises the decade by one, so the sweep bound
        // comes out one index lower.
        return std::min(SweepRule(20000.0, m_scanRate), TimeRule(m_sampleIntervalUsed, k3e7));
    case TechId::ECN:
        return 5;
    case TechId::SISECM:
        if (m_sisecmModeB == 0) {
            return SweepRule(20000.0, m_scanRateB);
        }
        if (m_sisecmModeB == 1) {
            return TimeRule(m_sampleIntervalUsedB, k3e7);
        }
        return BaseFilterIndex();
    default:
        return BaseFilterIndex();
    }
}

// Names only the techniques in which converter 2 departs from converter 1; the rest share its
// index. The result is still unlimited, and the caller applies the 1 to 8 range.
int CFilterSettings::ConverterIndex2() const
{
    switch (m_technique) {
    case TechId::TAFEL:
        return 1;
    case TechId::PAC:
        return m_pacOption ? 4 : 6;
    case TechId::SECM: case TechId::PSC: case TechId::ECN:
        return BaseFilterIndex();
    default:
        return ConverterIndex1();
    }
}

int CFilterSettings::ConverterIndex3() const
{
    switch (m_technique) {
    case TechId::TAFEL:
        // Goes straight to converter 1, because ConverterIndex2 has a fixed 1 for this technique.
        return ConverterIndex1();
    case TechId::PAC:
        return 1;
    case TechId::SONIC:
        return BaseFilterIndex();
    case TechId::SISECM:
        // Here mode A and the inputs without suffix decide, whereas ConverterIndex1 goes by mode
        // B.
        if (m_sisecmModeA == 0) {
            return SweepRule(20000.0, m_scanRate);
        }
        if (m_sisecmModeA == 1) {
            return TimeRule(m_sampleIntervalUsed, k3e7);
        }
        return BaseFilterIndex();
    default:
        return ConverterIndex2();
    }
}

// Fits index r to sensitivity s and derives the code r + 3 - s, which must end up in 0 to 6. For r
// 5 and s 4 the code is 4 and the index stays. For r 8 and s 1 the sum is 10, so the code becomes
// 6 and the index s + 3 = 4. For r 2 and s 6 it is -1, which gives index 1 with code 0.
int CFilterSettings::ApplyCodeRule(int r, int s, std::int32_t& code)
{
    int c = r + 3 - s;
    if (c > 6) {
        c = 6;
        r = s + 3;
    } else if (c < 1) {
        c = 0;
        r = 1;
    }
    r = Limit(r, 1, 8);
    // Index 1 goes with code 0 whatever the sum was; r 1 with s 1 would otherwise keep code 3.
    if (r == 1) {
        c = 0;
    }
    code = c;
    return r;
}

// Filter modes 1 to 3 force index 1 and code 0 whatever the technique. Otherwise the index is
// limited before the sensitivity is applied, so ApplyCodeRule starts from 1 to 8.
int CFilterSettings::AutoFilterIndex1()
{
    if (m_filterMode == 1 || m_filterMode == 2 || m_filterMode == 3) {
        m_filterCode = 0;
        return 1;
    }
    const int r = Limit(ConverterIndex1(), 1, 8);
    LatchSelections();
    return ApplyCodeRule(r, m_latchedSens1, m_filterCode);
}

// Stores its code in the same m_filterCode as converter 1, so the field belongs to whichever
// converter was asked last. The filter mode plays no part here.
int CFilterSettings::AutoFilterIndex2()
{
    const int r = Limit(ConverterIndex2(), 1, 8);
    if (r == 1) {
        m_filterCode = 0;
        return 1;
    }
    LatchSelections();
    return ApplyCodeRule(r, m_latchedSens2, m_filterCode);
}

int CFilterSettings::ClampFilterIndex1()
{
    // Mode 3 does not override a manual choice, though it does override the automatic one.
    if (m_filterMode == 1 || m_filterMode == 2) {
        m_filterCode = 0;
        return 1;
    }
    LatchSelections();
    if (m_manualFilter1 == 1) {
        m_filterCode = 0;
        return 1;
    }
    return ApplyCodeRule(m_manualFilter1, m_latchedSens1, m_filterCode);
}

int CFilterSettings::ClampFilterIndex2()
{
    LatchSelections();
    if (m_manualFilter2 == 1) {
        m_filterCode = 0;
        return 1;
    }
    return ApplyCodeRule(m_manualFilter2, m_latchedSens2, m_filterCode);
}

// The third filter takes its code from the second converter's sensitivity, like converter 2.
int CFilterSettings::AutoFilterIndex3()
{
    const int r = Limit(ConverterIndex3(), 1, 8);
    LatchSelections();
    return ApplyCodeRule(r, m_latchedSens2, m_filterCode3);
}

// Keeps its code in m_filterCode3, apart from the other converters. A choice of 1 needs no early
// return, since ApplyCodeRule gives it code 0.
int CFilterSettings::ClampFilterIndex3()
{
    LatchSelections();
    return ApplyCodeRule(m_manualFilter3, m_latchedSens2, m_filterCode3);
}

// Depends on the frequency alone, and only for the two AC techniques; others get 1. At 50 Hz the
// ratio is 2000 and the index 3.
int CFilterSettings::PotentialFilterIndex() const
{
    if (m_technique != TechId::ACV && m_technique != TechId::SHACV) {
        return 1;
    }
    const float ratio = static_cast<float>(100000.0 / static_cast<double>(m_frequency));
    if (!std::isfinite(ratio) || !(ratio > 0.0f)) {
        return 1;
    }
    // The small addend keeps a ratio just under a power of ten from losing a decade.
    return Limit(plat::SaturateToInt(std::log10(static_cast<double>(ratio) + 0.00001)), 1, 8);
}

int CFilterSettings::SecondSignalFilterIndex() const
{
    if (m_technique != TechId::SISECM) {
        return BaseFilterIndex();
    }
    int r = 1;
    if (m_sisecmModeA == 0) {
        r = SweepRule(2000.0, m_scanRate);
    } else if (m_sisecmModeA == 1) {
        r = TimeRule(m_sampleIntervalUsed, k1e7);
    }
    return Limit(r, 1, 8);
}

int CFilterSettings::FourStepFilterIndex() const
{
    const auto twoThirds = [](float t) { return 2.0 * static_cast<double>(t) / 3.0; };
    int r = 1;
    switch (m_technique) {
    case TechId::CV: case TechId::LSV:
        r = SweepRule(2000.0, m_scanRate, 5);
        break;
    case TechId::CC:
        r = TimeRule(m_pulseWidth, k1e2);
        break;
    case TechId::DPV: case TechId::NPV: case TechId::DNPV:
        r = TimeRule(twoThirds(m_pulseWidth), k3e4);
        break;
    case TechId::SWV:
        r = TimeRule(0.25 / static_cast<double>(m_frequency), k3e4);
        break;
    case TechId::IT: case TechId::STEP:
        r = TimeRule(m_sampleInterval, k1e4);
        break;
    case TechId::BE:
        r = m_autoSens ? 1 : TimeRule(m_sampleInterval, k1e4);
        break;
    case TechId::DPA: case TechId::TPA:
        r = TimeRule(twoThirds(PulseTrainTime18()), k3e4);
        break;
    case TechId::DDPA:
        r = TimeRule(twoThirds(PulseTrainTime20()), k2e4);
        break;
    case TechId::SECM: case TechId::PSC:
        r = TimeRule(m_probeSampleTime, k1e4);
        break;
    case TechId::PAC:
        r = m_pacOption ? 2 : 4;
        break;
    case TechId::SSF:
        r = std::min(SweepRule(2000.0, m_scanRate, 5), TimeRule(m_sampleIntervalUsed, k1e4));
        break;
    case TechId::SSTEP:
        r = TimeRule(m_pulseWidth, k3e4);
        break;
    default:
        break;
    }
    return Limit(r, 1, 4);
}

// Gives the decade of the experiment's time scale, not a filter index: the result is not limited
// and can be negative. A scan rate of 0.0001 gives 0.059 / 0.0001 = 590 and so 2.
int CFilterSettings::TimeScaleDecade() const
{
    const auto decade = [](double x) { return plat::SaturateToInt(std::log10(x)); };
    const auto f = [](float v) { return static_cast<double>(v); };
    switch (m_technique) {
    case TechId::CV: case TechId::LSV: case TechId::TAFEL:
        return decade(0.059 / f(m_scanRate));
    case TechId::SCV:
        return decade(f(m_pulsePeriod));
    case TechId::CA: case TechId::CC: case TechId::IT: case TechId::BE: case TechId::CP: case TechId::CPCR:
    case TechId::STEP: case TechId::ISTEP:
        return decade(10.0 * f(m_sampleInterval));
    case TechId::DPV: case TechId::NPV: case TechId::DNPV:
        return decade(f(m_pulseWidth) / 10.0);
    case TechId::SWV:
        return decade((1.0 / f(m_frequency)) / 10.0);
    case TechId::ACV: case TechId::SHACV:
        return decade(1.0 / f(m_frequency));
    case TechId::DPA: case TechId::TPA:
        return decade(f(PulseTrainTime18()) / 10.0);
    case TechId::DDPA:
        return decade(f(PulseTrainTime20()) / 10.0);
    case TechId::SSF:
        // The slower of the two scales counts, so the larger decade is taken.
        return std::max(decade(0.059 / f(m_scanRate)), decade(10.0 * f(m_sampleIntervalUsed)));
    case TechId::SSTEP:
        return decade(2.0 * f(m_pulseWidth) / 10.0);
    case TechId::IPAD: {
        // The same choice as in PulseTrainTime18, made between levels 2 and 3.
        const float t = (m_levelT[2] > 0.001 && m_levelT[3] > m_levelT[2]) ? m_levelT[2] : m_levelT[3];
        return decade(f(t) / 10.0);
    }
    default:
        return 1;
    }
}

// Limits the code to 0 to 3 and works back to the index that this code stands for at the given
// sensitivity. Each code step moves the index by two: at sensitivity 6, code 2 gives 3 and code 3
// gives 5. Code 0 always means index 1.
int CFilterSettings::HalfStepResult(int c, int sensIndex, std::int32_t& code)
{
    if (c < 1) {
        code = 0;
        return 1;
    }
    c = std::min(c, 3);
    code = c;
    return Limit(sensIndex + 2 * c - 7, 1, 8);
}

int CFilterSettings::HalfStepAutoIndex()
{
    int b = 1;
    if (m_technique == TechId::CV || m_technique == TechId::LSV) {
        // A rate that is not positive would never reach the target: no filter for it.
        if (std::isfinite(m_scanRate) && m_scanRate > 0.0f) {
            const double rootTen = std::sqrt(10.0);
            double rate = m_scanRate;
            int steps = 0;
            // Counts the half decades from the rate up to 1: 0.1 takes two steps, so b is 5.
            // Comparing with 0.9999 keeps rounding in the products from adding a step.
            while (rate < 0.9999) {
                rate *= rootTen;
                ++steps;
            }
            b = 3 + steps;
        }
    }
    b = Limit(b, 1, 8);
    // The integer division drops a half, so the code errs towards the lower index: b 5 at
    // sensitivity 7 gives 5 / 2 = 2 and index 4, not 5.
    return HalfStepResult((b + 7 - m_sensIndex) / 2, m_sensIndex, m_filterCode);
}

// Puts the manual choice in the place of the index computed from the scan rate; the same rounding
// and limits then apply.
int CFilterSettings::HalfStepClampIndex()
{
    return HalfStepResult((m_manualFilter1 + 7 - m_sensIndex) / 2, m_sensIndex, m_filterCode);
}
