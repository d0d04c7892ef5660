/*
 * Checks properties of CParamZo and CParamKo that must hold for a wide spread of inputs. Random
 * set-ups go through NormalizeParameters or through EditParameters with scripted dialogs, and must
 * come out on their decimal grids. The sensitivity mappers may write only an entry of their
 * ladder, with its index. The last test fills the listed members with extreme values and asks that
 * normalising and editing come back. The dialog backend behind TestDialogs() is shared, so it is
 * scripted before each edit and reset after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKo.h"
#include "series/ParamZo.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

// Every float member of either set, element by element.
template <class Set, class Visit>
void ForEachFloat(Set& s, Visit visit)
{
    // The visiting order matters to FeedHostileValues, which deals its values out member by
    // member: a member inserted here shifts the values of those after it.
    for (float* member : {&s.initE, &s.finalE, &s.highE, &s.lowE, &s.scanRate, &s.incrE, &s.initPolarity,
                          &s.segments, &s.sweepSegments, &s.sampleIntervalUsed, &s.sampleInterval,
                          &s.sensitivity, &s.sensitivity2, &s.quietTime, &s.pulseWidth, &s.pulseWidth2,
                          &s.sampleWidth, &s.runTime, &s.pulsePeriod, &s.amplitude, &s.frequency, &s.phase,
                          &s.endCurrentRatio, &s.preelectrolysisE, &s.holdTime, &s.lowFreq, &s.highFreq,
                          &s.impParamA, &s.measTime, &s.depositionE, &s.depositionTime, &s.current1,
                          &s.current2, &s.rdeRate}) {
        visit(*member);
    }
    for (float& element : s.cycleCounts) visit(element);
    for (auto* table : {&s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate}) {
        for (float& element : *table) visit(element);
    }
    // The condition depends on Set, so for a class without extraFloats this branch is dropped at
    // compile time.
    if constexpr (requires { s.extraFloats; }) {
        for (float& element : s.extraFloats) visit(element);
    }
}

// Every word a dialog or a conversion reads, the technique aside.
template <class Set, class Visit>
void ForEachWord(Set& s, Visit visit)
{
    for (std::int32_t* member : {&s.e2On, &s.i2On, &s.completeCycles, &s.modelNumber, &s.sensIndex, &s.sens2Index}) {
        visit(*member);
    }
    // twoChannel tells the two member layouts apart. A class that has it must also have e2Scan and
    // scalesDuringRun, and a class without it must have the four members of the other branch, or
    // the template does not compile.
    if constexpr (requires { s.twoChannel; }) {
        for (std::int32_t* member : {&s.twoChannel, &s.e2Scan, &s.scalesDuringRun}) visit(*member);
    } else {
        for (std::int32_t* member : {&s.autoSens, &s.zeroCorrection, &s.sensListKind}) visit(*member);
        for (std::int32_t& element : s.impSensFlags) visit(element);
    }
}

// The dialog templates each class can open.
const std::vector<int> kZoDialogs = {481, 480, 482, 483, 478, 479, 486, 487, 488, 489, 490,
                                     497, 498, 491, 492, 484, 485, 493, 494, 495, 496};
const std::vector<int> kKoDialogs = {187, 204, 212, 252, 182, 185, 196, 207, 214, 180,
                                     213, 201, 136, 199, 156, 210, 200, 341, 343, 352, 361};

// Edits with OK pressed (a refused value gives the dialog up, which also confirms) and every
// dialog of the class scripted, then forgets what was not used.
template <class Set>
int EditWithOk(Set& set, const std::vector<int>& dialogs)
{
    // Nothing here says which dialog the technique will open, so each id of the class gets a
    // script.
    for (const int id : dialogs) {
        TestDialogs().Script(id, plat::HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
    }
    const int result = set.EditParameters();
    TestDialogs().Reset();
    return result;
}

// Divides by the step and accepts a quotient within 0.001 of a whole number. With a step of 0.001,
// 1.234 gives about 1234 and passes, while 1.2345 gives about 1234.5 and fails. NaN and infinity
// fail too, because the difference is then NaN and compares false.
bool OnGridOf(float value, double step)
{
    const double steps = static_cast<double>(value) / step;
    return std::fabs(steps - std::round(steps)) < 1e-3;
}

// Even rounds normalise and odd rounds edit, 200 of each, and both routes face the same grid
// checks.
template <class Set>
void ExpectPropertiesOverRandomSetUps(const std::vector<int>& dialogs)
{
    std::mt19937 rng(71);
    std::uniform_real_distribution<float> potential(-2.5f, 2.5f);
    std::uniform_real_distribution<float> time(0.0f, 120.0f);
    std::uniform_int_distribution<int> technique(-2, 46);
    seriestest::PermissiveUi ui;
    for (int round = 0; round < 400; ++round) {
        Set set;
        set.technique = technique(rng);
        for (float* member : {&set.initE, &set.finalE, &set.highE, &set.lowE}) *member = potential(rng);
        for (float& level : set.levelE) level = potential(rng);
        set.quietTime = time(rng);
        if (round % 2 == 0) {
            set.NormalizeParameters();
        } else {
            // A failed ASSERT leaves only this function, so the test still goes on to the other
            // class.
            ASSERT_EQ(EditWithOk(set, dialogs), 1);
        }
        // The step is 0.001f widened to double, a little above 0.001. At 2.5 V that moves the
        // quotient by about 0.0001, well inside the tolerance of OnGridOf.
        const double s = static_cast<double>(0.001f);
        for (const float value : {set.initE, set.finalE, set.highE, set.lowE}) {
            EXPECT_TRUE(OnGridOf(value, s)) << value << " technique " << set.technique;
        }
        for (const float level : set.levelE) {
            EXPECT_TRUE(OnGridOf(level, s)) << level;
        }
        EXPECT_TRUE(OnGridOf(set.quietTime, static_cast<double>(0.1f))) << set.quietTime;
    }
}

TEST(SeriesProperties, PotentialsOnWholeMillivoltsAndTheQuietTimeOnTheTenth)
{
    ExpectPropertiesOverRandomSetUps<CParamZo>(kZoDialogs);
    ExpectPropertiesOverRandomSetUps<CParamKo>(kKoDialogs);
}

// The mappers write only rung values, with the rung's own index.
template <class Set, std::size_t N>
void ExpectMapperWritesRungs(const std::array<float, N>& rungs, bool takesRest, float& (*value)(Set&),
                             std::int32_t& (*index)(Set&), void (Set::*map)())
{
    std::mt19937 rng(7);
    // These exponents give values from 1e-14 to 10, past both ends of each ladder used below.
    std::uniform_real_distribution<float> exponent(-14.0f, 1.0f);
    for (int round = 0; round < 2000; ++round) {
        Set set;
        const float v = std::pow(10.0f, exponent(rng));
        value(set) = v;
        // -7 is no valid index, so finding it afterwards means that the mapper wrote none.
        index(set) = -7;
        (set.*map)();
        // Only a mapper with takesRest false may leave a value unmapped, and then the value itself
        // must be untouched as well.
        if (index(set) == -7) {
            EXPECT_FALSE(takesRest);
            EXPECT_EQ(value(set), v);
            continue;
        }
        // These are ASSERTs because the index becomes a subscript into rungs straight after.
        ASSERT_GE(index(set), 0);
        ASSERT_LT(index(set), static_cast<int>(N));
        EXPECT_EQ(value(set), rungs[index(set)]) << v;
    }
    // A value already on a rung must map to that rung and keep its exact float.
    for (std::size_t k = 0; k < N; ++k) {
        Set set;
        value(set) = rungs[k];
        (set.*map)();
        EXPECT_EQ(index(set), static_cast<int>(k));
        EXPECT_EQ(value(set), rungs[k]);
    }
}

template <class Set>
float& Sensitivity(Set& s)
{
    return s.sensitivity;
}
template <class Set>
float& Sensitivity2(Set& s)
{
    return s.sensitivity2;
}
template <class Set>
std::int32_t& Index(Set& s)
{
    return s.sensIndex;
}
template <class Set>
std::int32_t& Index2(Set& s)
{
    return s.sens2Index;
}

TEST(SeriesProperties, MappersWriteOnlyRungsAndMapEveryRungBack)
{
    // The position in each array is the index the mapper has to write, so 1e-3f means 0 for
    // CParamZo and 2 for CParamKo.
    constexpr std::array<float, 10> zo = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};
    constexpr std::array<float, 12> koMain = {0.1f, 0.01f, 1e-3f, 1e-4f, 1e-5f, 1e-6f,
                                              1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};
    // This ladder ends at 1e-7, and with takesRest true a smaller value such as 1e-12 must still
    // get one of its seven indices.
    constexpr std::array<float, 7> koSecond = {0.1f, 0.01f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f};
    ExpectMapperWritesRungs<CParamZo>(zo, false, &Sensitivity, &Index, &CParamZo::SensitivityToIndex1);
    ExpectMapperWritesRungs<CParamZo>(zo, false, &Sensitivity2, &Index2, &CParamZo::SensitivityToIndex2);
    ExpectMapperWritesRungs<CParamKo>(koMain, true, &Sensitivity, &Index, &CParamKo::SensitivityToIndex1);
    ExpectMapperWritesRungs<CParamKo>(koSecond, true, &Sensitivity2, &Index2, &CParamKo::SensitivityToIndex2);
}

// Values no dialog takes and no normaliser expects, for every id: every edit and every
// normalisation ends.
template <class Set>
void FeedHostileValues(const std::vector<int>& dialogs)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float hostile[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f, -1e30f};
    std::mt19937 rng(17);
    std::uniform_int_distribution<std::int32_t> word(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (std::size_t kind = 0; kind < std::size(hostile); ++kind) {
            Set set;
            set.technique = technique;
            std::size_t next = kind;
            // kind moves the starting point, so over the seven rounds each visited float meets
            // each of the seven values. With kind 2 the first float gets NaN and the second +inf.
            ForEachFloat(set, [&](float& value) { value = hostile[next++ % std::size(hostile)]; });
            ForEachWord(set, [&](std::int32_t& value) { value = word(rng); });
            // Normalising works on a copy, so the edit below still starts from the raw values. The
            // normalised result is not compared with anything: the call only has to return.
            Set normalised = set;
            normalised.NormalizeParameters();
            EXPECT_EQ(EditWithOk(set, dialogs), 1) << technique;
        }
    }
}

TEST(SeriesRobustness, HostileValuesInEveryMemberForEveryId)
{
    FeedHostileValues<CParamZo>(kZoDialogs);
    FeedHostileValues<CParamKo>(kKoDialogs);
}

}  // namespace
