/*
 * Pushes zero, negative, NaN, infinite and huge numbers through four parameter classes and checks
 * that editing, normalising and sensitivity mapping still come to an end. ForEachFloat and
 * ForEachWord hand members to a callback, and FeedHostileValues uses them to overwrite a set
 * before it is normalised and edited. EditWithOk has to script the dialogs before the edit starts,
 * so each class comes with its own list of dialog ids. The last test leaves the dialogs out and
 * calls the sensitivity mappers directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKa.h"
#include "series/ParamKaA.h"
#include "series/ParamKaB.h"
#include "series/ParamKeA.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

// Every float member of the sets, element by element.
template <class Set, class Visit>
void ForEachFloat(Set& s, Visit visit)
{
    // The list is kept by hand, so a float member added to a set stays at its default in these
    // tests until its address is added here. The elements must share one type, float*, for the
    // braced list to compile.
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
    // The requires expression depends on the template parameter, so for a set without this member
    // it is simply false and the branch is discarded instead of failing to compile.
    if constexpr (requires { s.highBandCycles; }) {
        for (float& element : s.highBandCycles) visit(element);
    }
}

// The words a dialog, a rule or a conversion reads, the technique aside.
template <class Set, class Visit>
void ForEachWord(Set& s, Visit visit)
{
    // The technique is left out because the caller's loop chooses it; a random word there would
    // undo that choice.
    for (std::int32_t* member : {&s.autoSens, &s.sensIndex, &s.currentSwitchMode, &s.scalesDuringRun,
                                 &s.impMeasureMode, &s.openCircuit, &s.openCircuit2}) {
        visit(*member);
    }
    for (std::int32_t& element : s.impSensFlags) visit(element);
    for (std::int32_t& element : s.pointsPerDecade) visit(element);
    if constexpr (requires { s.qcmOn; }) {
        visit(s.qcmOn);
    }
    if constexpr (requires { s.auxInputOn; }) {
        visit(s.auxInputOn);
    }
    if constexpr (requires { s.highResAdc; }) {
        visit(s.highResAdc);
    }
    if constexpr (requires { s.impBias; }) {
        visit(s.impBias);
    }
    // Testing finalEOn stands for all four members, so a set that has finalEOn must have the other
    // three as well or the instantiation fails to compile.
    if constexpr (requires { s.finalEOn; }) {
        for (std::int32_t* member : {&s.finalEOn, &s.ocpAsCenterE, &s.sens2Index, &s.ecnMode}) visit(*member);
    }
    // Here too one member answers for the group: schemePoints brings schemeChannel, srcSimulation
    // and schemeGain with it.
    if constexpr (requires { s.schemePoints; }) {
        for (std::int32_t* member : {&s.schemePoints, &s.schemeChannel, &s.srcSimulation}) visit(*member);
        for (std::int32_t& element : s.schemeGain) visit(element);
    }
}

// Every dialog template a class can open.
const std::vector<int> kKaDialogs = {363, 362, 342, 252, 365, 334, 148, 173, 250, 134, 237, 364, 136, 155, 336,
                                     377, 225, 133, 194, 217, 191, 186, 193, 341, 343, 352, 361, 376, 512};
const std::vector<int> kKaADialogs = {582, 583, 342, 386, 584, 334, 148, 173, 250, 834, 529, 585, 726, 155, 336,
                                      586, 225, 133, 194, 217, 191, 186, 193, 759, 343, 352, 536, 376, 512};
const std::vector<int> kKaBDialogs = {773, 774, 649, 654, 776, 633, 640, 648, 652, 835, 650, 775, 725, 641, 664, 777,
                                      517, 643, 639, 655, 637, 712, 638, 833, 343, 642, 651, 376, 714, 656, 667, 728};
const std::vector<int> kKeADialogs = {635, 646, 649, 654, 632, 633, 640, 648, 652, 631, 650, 644, 136, 641, 671, 530,
                                      517, 643, 639, 655, 637, 186, 638, 446, 343, 642, 651, 439, 512, 656, 587, 667};

// Edits with OK pressed (a refused value gives the dialog up, which also confirms) and every
// dialog of the class scripted, then forgets what was not used.
template <class Set>
int EditWithOk(Set& set, const std::vector<int>& dialogs)
{
    // Which dialog opens depends on the technique, so a script is laid down for each id in the
    // list before the edit begins.
    for (const int id : dialogs) {
        TestDialogs().Script(id, plat::HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
    }
    const int result = set.EditParameters();
    // The result is taken first and the backend cleared afterwards, so a script left over from
    // this technique cannot answer a dialog of the next one.
    TestDialogs().Reset();
    return result;
}

// Values no dialog takes and no normaliser expects, in every float member and for every id: every
// edit and every normalisation ends (an infinite frequency, a zero or NaN interval among them).
template <class Set>
void FeedHostileValues(const std::vector<int>& dialogs)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float hostile[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f, -1e30f};
    // The fixed seed makes each run draw the same words, so a failure can be repeated.
    std::mt19937 rng(74);
    std::uniform_int_distribution<std::int32_t> word(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    seriestest::PermissiveUi ui;
    // The range covers 49 ids, some of them negative. With seven values and two sets for each id,
    // one class goes through 686 edits.
    for (int technique = -2; technique <= 46; ++technique) {
        for (std::size_t kind = 0; kind < std::size(hostile); ++kind) {
            Set uniform;
            uniform.technique = technique;
            ForEachFloat(uniform, [&](float& value) { value = hostile[kind]; });
            // The copy is made after the uniform set is filled, so it carries the technique along.
            Set mixed = uniform;
            // Starting at kind shifts the pattern by one member each round. With kind 2 the first
            // float gets NaN, the second +infinity, and the sixth wraps round to 0.
            std::size_t next = kind;
            ForEachFloat(mixed, [&](float& value) { value = hostile[next++ % std::size(hostile)]; });
            ForEachWord(mixed, [&](std::int32_t& value) { value = word(rng); });
            for (Set* each : {&uniform, &mixed}) {
                // Normalising works on a copy so that the edit below still meets the raw values
                // and not ones already put right.
                Set normalised = *each;
                normalised.NormalizeParameters();
                EXPECT_EQ(EditWithOk(*each, dialogs), 1) << technique;
            }
        }
    }
}

TEST(QcmSeriesRobustness, HostileValuesInEveryMemberForEveryId)
{
    FeedHostileValues<CParamKa>(kKaDialogs);
    FeedHostileValues<CParamKaA>(kKaADialogs);
    FeedHostileValues<CParamKaB>(kKaBDialogs);
    FeedHostileValues<CParamKeA>(kKeADialogs);
}

// The mappers never fail on a value outside the ladder and then write a rung of it.
TEST(QcmSeriesRobustness, MappersTakeAnyValue)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (const float value : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f, 1e-30f}) {
        CParamKa ka;
        CParamKaA kaa;
        CParamKaB kab;
        CParamKeA kea;
        ka.sensitivity = kaa.sensitivity = kab.sensitivity = kea.sensitivity = value;
        ka.SensitivityToIndex();
        kaa.SensitivityToIndex();
        kab.SensitivityToIndex();
        kea.SensitivityToIndex();
        // NaN compares false, so it is grouped with zero, the negatives and 1e-30, for which index
        // 15 (4 for CParamKaB) is expected. Only 1e30 and +infinity count as above and must give
        // index 0, the top of the ladder.
        const bool above = value > 1.0f;
        EXPECT_EQ(ka.sensIndex, above ? 0 : 15) << value;
        EXPECT_EQ(kaa.sensIndex, above ? 0 : 15) << value;
        EXPECT_EQ(kab.sensIndex, above ? 0 : 4) << value;
        EXPECT_EQ(kea.sensIndex, above ? 0 : 15) << value;
    }
}

}  // namespace
