/*
 * Sends four parameter-set classes through normalising and editing with extreme floats and random
 * words in their members. For each technique and round, one copy goes straight to the normalisers
 * while the original goes through a scripted edit. ForEachFloat and ForEachWord only reach the
 * members and leave the value to a callback, so one template serves all four classes. The edit's
 * return value is all that is asserted; for the normalisers, coming back is the pass.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKi.h"
#include "series/ParamKiA.h"
#include "series/ParamKiB.h"
#include "series/ParamKiC.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KiSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

// Every float member of a set of the Ki editions, element by element.
template <class Set, class Visit>
void ForEachFloat(Set& s, Visit visit)
{
    // The members are listed by hand: a float added to a set keeps its default here until it is
    // named. The order also decides which value each member gets.
    for (float* member : {&s.initE, &s.finalE, &s.highE, &s.lowE, &s.scanRate, &s.incrE, &s.initPolarity,
                          &s.segments, &s.sweepSegments, &s.sampleIntervalUsed, &s.sampleInterval, &s.sensitivity,
                          &s.sensitivity2, &s.quietTime, &s.pulseWidth, &s.pulseWidth2, &s.sampleWidth, &s.runTime,
                          &s.pulsePeriod, &s.amplitude, &s.frequency, &s.phase, &s.endCurrentRatio,
                          &s.preelectrolysisE, &s.holdTime, &s.lowFreq, &s.highFreq, &s.impParamA, &s.measTime,
                          &s.depositionE, &s.depositionTime, &s.current1, &s.current2, &s.rdeRate}) {
        visit(*member);
    }
    for (float& element : s.cycleCounts) visit(element);
    for (auto* table : {&s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate}) {
        for (float& element : *table) visit(element);
    }
    if constexpr (requires { s.highBandCycles; }) {
        for (float& element : s.highBandCycles) visit(element);
    }
}

// Every word a dialog or a rule reads, the technique aside.
template <class Set, class Visit>
void ForEachWord(Set& s, Visit visit)
{
    for (std::int32_t* member : {&s.openCircuit, &s.openCircuit2, &s.autoSens, &s.sensIndex, &s.currentSwitchMode,
                                 &s.scalesDuringRun}) {
        visit(*member);
    }
    for (std::int32_t& element : s.impSensFlags) visit(element);
    // auxInputOn stands for its whole group: a class that has it must have the other members used
    // in this branch too, or the template does not compile.
    if constexpr (requires { s.auxInputOn; }) {
        for (std::int32_t* member : {&s.auxInputOn, &s.impMeasureMode, &s.ocpAsCenterE}) visit(*member);
        for (std::int32_t& element : s.pointsPerDecade) visit(element);
    }
    if constexpr (requires { s.impBias; }) {
        visit(s.impBias);
    }
    if constexpr (requires { s.finalEOn; }) {
        for (std::int32_t* member : {&s.finalEOn, &s.ecnMode, &s.sens2Index}) visit(*member);
    }
}

// Values no dialog takes and no normaliser expects, for every id: every edit (OK pressed, or the
// dialog given up where it refuses a value) and every normalisation ends.
template <class Set>
void FeedHostileValues(const std::vector<int>& dialogs)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // NaN makes every ordered comparison false, so it can pass a range check built from < and >;
    // 1e30 is finite but far beyond a 32-bit integer.
    const float hostile[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f, -1e30f};
    std::mt19937 rng(75);
    std::uniform_int_distribution<std::int32_t> word(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (std::size_t kind = 0; kind < std::size(hostile); ++kind) {
            Set set;
            set.technique = technique;
            // Over the seven rounds each float member takes each value once. With kind 2, initE
            // gets NaN, finalE +infinity, highE -infinity, lowE 1e30, scanRate -1e30, and incrE
            // wraps round to 0.
            std::size_t next = kind;
            ForEachFloat(set, [&](float& value) { value = hostile[next++ % std::size(hostile)]; });
            ForEachWord(set, [&](std::int32_t& value) { value = word(rng); });
            // The direct calls work on a copy, so the edit below still starts from the raw values.
            Set normalised = set;
            normalised.NormalizeParameters();
            normalised.SensitivityToIndex();
            // Scripts every listed dialog instead of working out which one this technique opens;
            // the Reset after the edit clears the leftovers before the next round.
            for (const int id : dialogs) {
                TestDialogs().Script(id, plat::HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
            }
            EXPECT_EQ(set.EditParameters(), 1) << technique;
            TestDialogs().Reset();
        }
    }
}

TEST(KiSeriesRobustness, HostileValuesInEveryMemberForEveryId)
{
    FeedHostileValues<CParamKi>({144, 163, 234, 252, 138, 139, 148, 173, 250, 134, 237, 253, 136, 155,
                                 156, 150, 225, 133, 194, 217, 191, 186, 193, 341, 343, 352, 361, 512});
    FeedHostileValues<CParamKiA>({345, 346, 342, 386, 333, 334, 148, 173, 250, 134, 237, 335, 136, 155, 336, 447,
                                  225, 133, 194, 217, 191, 186, 193, 446, 343, 352, 361, 439, 512, 515});
    FeedHostileValues<CParamKiB>({522, 523, 342, 386, 526, 513, 148, 173, 250, 543, 529, 519, 136, 155, 525, 530, 517,
                                  544, 194, 217, 191, 186, 193, 446, 343, 545, 536, 439, 512, 515, 587, 666});
    // Applies to the CParamKiC call alone, since the calls above have already run; the destructor
    // restores both globals when the test ends.
    const kitest::ScopedCapacity capacity(262144, 0);
    FeedHostileValues<CParamKiC>({635, 646, 649, 654, 632, 633, 640, 648, 652, 631, 650, 644, 725, 641, 664, 760, 517,
                                  643, 639, 655, 637, 186, 638, 446, 343, 642, 651, 439, 512, 656, 587, 666, 667});
}

}  // namespace
