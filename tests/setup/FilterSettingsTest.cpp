/*
 * Checks the filter rules of CFilterSettings directly, without a dialog. Each test fills the
 * public inputs, calls a rule and compares the returned list index; many also read the filter code
 * that the call leaves in the object. For the automatic and clamp rules, index 1 goes with code 0
 * and means no filter, and any other index obeys code = index + 3 - sensitivity index. Worked
 * cases fix single values, and a sweep over techniques, sensitivities, timings and choices checks
 * that index and code agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "setup/FilterSettings.h"

namespace {

// Gives both converters the same sensitivity, so a test that finds them different has found an
// effect of the technique or of a field it changed itself. Fields not set here keep their
// defaults.
CFilterSettings Sweep(float scanRate, int sensIndex, int autoSens = 0)
{
    CFilterSettings filter;
    filter.m_technique = 0;
    filter.m_scanRate = scanRate;
    filter.m_sensIndex = sensIndex;
    filter.m_sens2Index = sensIndex;
    filter.m_autoSens = autoSens;
    return filter;
}

struct AutoCase {
    float scanRate;
    int sensIndex;
    int autoSens;
    int index;
    int code;
};

class CvAutomaticFilter : public testing::TestWithParam<AutoCase> {};

// The code is read after the call because AutoFilterIndex1 sets it as a side effect.
TEST_P(CvAutomaticFilter, GivesIndexAndCode)
{
    const AutoCase c = GetParam();
    CFilterSettings filter = Sweep(c.scanRate, c.sensIndex, c.autoSens);
    EXPECT_EQ(filter.AutoFilterIndex1(), c.index);
    EXPECT_EQ(filter.m_filterCode, c.code);
}

// A scan ten times slower raises the index by one: 1 V/s gives 4, 0.1 gives 5, 0.01 gives 6. The
// code follows from it, 5 + 3 - 4 = 4 in the first case. With automatic sensitivity on, the result
// is no filter, whatever the 0.01 V/s would give.
INSTANTIATE_TEST_SUITE_P(WorkedCases, CvAutomaticFilter,
                         testing::Values(AutoCase{0.1f, 4, 0, 5, 4}, AutoCase{1.0f, 4, 0, 4, 3},
                                         AutoCase{0.001f, 4, 0, 7, 6}, AutoCase{0.01f, 4, 1, 1, 0},
                                         AutoCase{0.01f, 4, 0, 6, 5},
                                         // Code would be 8: limited to the sensitivity's fastest.
                                         AutoCase{0.1f, 0, 0, 3, 6},
                                         // Code would be 0: no filter.
                                         AutoCase{0.1f, 8, 0, 1, 0}));

struct ClampCase {
    int manual;
    int sensIndex;
    int index;
    int code;
};

class ManualFilterClamp : public testing::TestWithParam<ClampCase> {};

// Both converters write the same code field, so it has to be checked after each call, before the
// other one overwrites it.
TEST_P(ManualFilterClamp, LimitsToSensitivity)
{
    const ClampCase c = GetParam();
    CFilterSettings filter = Sweep(0.1f, c.sensIndex);
    filter.m_manualFilter1 = c.manual;
    filter.m_manualFilter2 = c.manual;
    EXPECT_EQ(filter.ClampFilterIndex1(), c.index);
    EXPECT_EQ(filter.m_filterCode, c.code);
    EXPECT_EQ(filter.ClampFilterIndex2(), c.index);
    EXPECT_EQ(filter.m_filterCode, c.code);
}

// Choice 8 on sensitivity 0 would need code 11; the limit of 6 brings the index back to 6 - 3 + 0
// = 3. Choice 2 on sensitivity 8 would need code -3, so no filter remains. Choice 5 on sensitivity
// 4 gives code 4 and passes unchanged.
INSTANTIATE_TEST_SUITE_P(WorkedCases, ManualFilterClamp,
                         testing::Values(ClampCase{8, 0, 3, 6}, ClampCase{2, 8, 1, 0}, ClampCase{1, 4, 1, 0},
                                         ClampCase{5, 4, 5, 4}));

TEST(FilterSettings, DifferentialPulseBaseIndex)
{
    CFilterSettings filter;
    filter.m_technique = 6;
    filter.m_pulseWidth = 0.05f;
    filter.m_sampleWidth = 0.0167f;
    EXPECT_EQ(filter.BaseFilterIndex(), 5);
}

TEST(FilterSettings, UnusableTimingGivesNoFilterWithoutFault)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN makes every ordered comparison false, and infinity passes a plain test for positive
    // values, so neither is covered by the cases for zero and negative input.
    for (const float value : {0.0f, -1.0f, nan, inf}) {
        CFilterSettings sweep = Sweep(value, 4);
        EXPECT_EQ(sweep.AutoFilterIndex1(), 1) << value;
        EXPECT_EQ(sweep.m_filterCode, 0);

        // Technique 8 takes its time scale from the frequency, so the same bad values have to go
        // in through that field.
        CFilterSettings squareWave;
        squareWave.m_technique = 8;
        squareWave.m_frequency = value;
        EXPECT_EQ(squareWave.AutoFilterIndex1(), 1) << value;
        EXPECT_EQ(squareWave.m_filterCode, 0);
    }
}

TEST(FilterSettings, ImpedanceAndTafelConverters)
{
    for (const int technique : {14, 28}) {
        CFilterSettings filter = Sweep(0.1f, 4);
        filter.m_technique = technique;
        EXPECT_EQ(filter.AutoFilterIndex1(), 1);
        EXPECT_EQ(filter.AutoFilterIndex2(), 1);
    }
    // Technique 3 filters only the first converter: it gets the CV result of 5 while the second
    // gets none on equal sensitivity.
    CFilterSettings tafel = Sweep(0.1f, 4);
    tafel.m_technique = 3;
    EXPECT_EQ(tafel.AutoFilterIndex1(), 5);
    EXPECT_EQ(tafel.AutoFilterIndex2(), 1);
}

TEST(FilterSettings, FilterModeThreeForcesOnlyTheAutomaticChoice)
{
    CFilterSettings filter = Sweep(0.1f, 4);
    filter.m_filterMode = 3;
    filter.m_manualFilter1 = 5;
    EXPECT_EQ(filter.AutoFilterIndex1(), 1);
    EXPECT_EQ(filter.ClampFilterIndex1(), 5);
    // Mode 2, unlike mode 3, also overrides a manual choice: the same 5 now ends as index 1 with
    // code 0.
    filter.m_filterMode = 2;
    EXPECT_EQ(filter.ClampFilterIndex1(), 1);
    EXPECT_EQ(filter.m_filterCode, 0);
}

TEST(FilterSettings, ConverterTwoSkipsTheLatchForNoFilter)
{
    CFilterSettings filter = Sweep(0.1f, 4);
    // A technique without a filter returns before the sensitivity is latched, so the latch keeps
    // its initial 0 until the technique changes below.
    filter.m_technique = 14;
    filter.m_sens2Index = 7;
    EXPECT_EQ(filter.AutoFilterIndex2(), 1);
    EXPECT_EQ(filter.m_latchedSens2, 0);
    filter.m_technique = 0;
    filter.AutoFilterIndex2();
    EXPECT_EQ(filter.m_latchedSens2, 7);
}

TEST(FilterSettings, LatchCopiesBothSensitivities)
{
    CFilterSettings filter;
    filter.m_sensIndex = 3;
    filter.m_sens2Index = 6;
    filter.LatchSelections();
    EXPECT_EQ(filter.m_latchedSens1, 3);
    EXPECT_EQ(filter.m_latchedSens2, 6);
}

// Every technique x sensitivity x manual choice keeps index and code consistent.
TEST(FilterSettings, InvariantsOverEveryTechniqueSensitivityAndChoice)
{
    const float rates[] = {0.0f, 1e-5f, 0.01f, 0.1f, 1.0f, 50.0f};
    const float times[] = {0.0f, 1e-5f, 0.001f, 0.05f, 1.0f, 1000.0f};
    for (int technique = 0; technique <= 44; ++technique) {
        for (int sens = 0; sens <= 8; ++sens) {
            for (int timing = 0; timing < 6; ++timing) {
                for (int autoSens = 0; autoSens <= 1; ++autoSens) {
                    CFilterSettings filter;
                    filter.m_technique = technique;
                    filter.m_sensIndex = sens;
                    // Mirrored sensitivities make a rule that reads the wrong converter's index
                    // fail, except at 4, where both are equal.
                    filter.m_sens2Index = 8 - sens;
                    filter.m_autoSens = autoSens;
                    filter.m_scanRate = filter.m_scanRateB = rates[timing];
                    filter.m_sampleInterval = filter.m_sampleIntervalUsed = times[timing];
                    filter.m_pulseWidth = filter.m_pulsePeriod = times[timing];
                    filter.m_sampleWidth = times[timing] / 3.0f;
                    filter.m_frequency = rates[timing] * 100.0f;
                    filter.m_levelT.fill(times[timing]);
                    // Takes the code as an argument because the next rule called on the filter
                    // overwrites it.
                    const auto check = [&](int index, int code, const char* what) {
                        SCOPED_TRACE(testing::Message() << what << " technique " << technique << " sens "
                                                        << sens << " timing " << timing);
                        EXPECT_GE(index, 1);
                        EXPECT_LE(index, 8);
                        EXPECT_GE(code, 0);
                        EXPECT_LE(code, 6);
                        EXPECT_EQ(index == 1, code == 0);
                    };
                    // The index is stored first because C++ leaves the order of argument
                    // evaluation open; with the call inside check(), the old code could be read.
                    int r = filter.AutoFilterIndex1();
                    check(r, filter.m_filterCode, "auto 1");
                    if (r > 1) {
                        EXPECT_EQ(filter.m_filterCode, r + 3 - sens);
                    }
                    r = filter.AutoFilterIndex2();
                    check(r, filter.m_filterCode, "auto 2");
                    if (r > 1) {
                        EXPECT_EQ(filter.m_filterCode, r + 3 - (8 - sens));
                    }
                    EXPECT_GE(filter.BaseFilterIndex(), 1);
                    EXPECT_LE(filter.BaseFilterIndex(), 8);
                    // Starts at 1 because 0 stands for automatic and is not a manual choice.
                    for (int manual = 1; manual <= 8; ++manual) {
                        filter.m_manualFilter1 = manual;
                        filter.m_manualFilter2 = manual;
                        r = filter.ClampFilterIndex1();
                        check(r, filter.m_filterCode, "clamp 1");
                        // Never faster than the sensitivity allows, never slower than chosen.
                        EXPECT_LE(r, std::max(1, std::min(manual, sens + 3)));
                        r = filter.ClampFilterIndex2();
                        check(r, filter.m_filterCode, "clamp 2");
                        EXPECT_LE(r, manual);
                    }
                }
            }
        }
    }
}

TEST(FilterSettings, FourStepAndPotentialRules)
{
    CFilterSettings filter = Sweep(0.1f, 4);
    // 5 - ceilDecade(200) = 2
    EXPECT_EQ(filter.FourStepFilterIndex(), 2);
    filter.m_technique = 24;
    EXPECT_EQ(filter.FourStepFilterIndex(), 4);
    // With this option set, technique 24 goes back from its own index 4 to the 2 of the general
    // rule.
    filter.m_pacOption = 1;
    EXPECT_EQ(filter.FourStepFilterIndex(), 2);

    filter.m_technique = 9;
    filter.m_frequency = 100.0f;
    EXPECT_EQ(filter.PotentialFilterIndex(), 3);
    filter.m_frequency = 0.0f;
    EXPECT_EQ(filter.PotentialFilterIndex(), 1);
    filter.m_technique = 0;
    EXPECT_EQ(filter.PotentialFilterIndex(), 1);
}

TEST(FilterSettings, ThirdFilterTakesTheSecondConvertersCode)
{
    CFilterSettings filter = Sweep(0.1f, 4);
    filter.m_sens2Index = 4;
    EXPECT_EQ(filter.AutoFilterIndex3(), 5);
    EXPECT_EQ(filter.m_filterCode3, 4);
    filter.m_manualFilter3 = 8;
    // Only the second sensitivity changes. The first, still 4, would allow index 7, so the result
    // 3 shows which one limits the third filter.
    filter.m_sens2Index = 0;
    EXPECT_EQ(filter.ClampFilterIndex3(), 3);
    EXPECT_EQ(filter.m_filterCode3, 6);
    filter.m_technique = 24;
    EXPECT_EQ(filter.AutoFilterIndex3(), 1);
    EXPECT_EQ(filter.m_filterCode3, 0);
}

TEST(FilterSettings, HalfStepRulesEndForEveryScanRate)
{
    CFilterSettings filter = Sweep(0.1f, 4);
    // 0.1 x sqrt(10)^2 = 1: b = 5, c = (5 + 7 - 4) / 2 = 4 -> 3, index 4 + 6 - 7 = 3
    EXPECT_EQ(filter.HalfStepAutoIndex(), 3);
    EXPECT_EQ(filter.m_filterCode, 3);
    // Multiplying by sqrt(10) never brings a rate of zero or below up to 1, so the rule has to
    // give no filter without counting steps.
    filter.m_scanRate = 0.0f;
    EXPECT_EQ(filter.HalfStepAutoIndex(), 1);
    filter.m_scanRate = -2.0f;
    EXPECT_EQ(filter.HalfStepAutoIndex(), 1);
    filter.m_manualFilter1 = 1;
    filter.m_sensIndex = 8;
    EXPECT_EQ(filter.HalfStepClampIndex(), 1);
    EXPECT_EQ(filter.m_filterCode, 0);
}

TEST(FilterSettings, TimeScaleDecadeIsUnlimited)
{
    CFilterSettings filter = Sweep(0.0001f, 4);
    EXPECT_EQ(filter.TimeScaleDecade(), 2);
    // The result can be negative, so unlike the filter indices it must not be used to pick a list
    // item.
    filter.m_technique = 4;
    filter.m_sampleInterval = 3e-9f;
    EXPECT_EQ(filter.TimeScaleDecade(), -7);
    filter.m_technique = 44;
    EXPECT_EQ(filter.TimeScaleDecade(), 1);
}

}  // namespace
