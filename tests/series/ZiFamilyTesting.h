/*
 * Fills parameter sets with known or extreme values and drives their edits through scripted
 * dialogs. FillDistinct writes a set and returns, keyed by member name, what each control should
 * show, so a test can compare a dialog with that map. FeedHostileValues writes through
 * ForEachFloat and ForEachWord, normalises a copy of each set, then passes the set itself to
 * EditWithOk. BoxLog and Link change process-wide state, the installed UI and two link globals,
 * and put it back in their destructors, so each must outlive the edit it is meant to influence.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "platform/NullUiServices.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

// Helpers for the one-channel sets of series Zi, ZiA and ZiB, whose members differ from set to set.
namespace zitest {

using seriestest::Shown;

// Uses the stream's default six significant digits, which hides the error of widening a float:
// 0.005f becomes roughly 0.00499999989 as a double and still prints as "0.005".
inline std::string Printed(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Every member a routing row of these sets can name, set to a value of its own, with what its
// control shows.
template <class Set>
std::map<std::string, Shown> FillDistinct(Set& s)
{
    using K = Shown::Kind;
    std::map<std::string, Shown> shown;
    // Writes the member and its expected text from the same float, so the two cannot drift apart
    // when a value is changed.
    const auto real = [&](const std::string& name, float& member, float value) {
        member = value;
        shown[name] = {K::Text, Printed(value)};
    };
    // Records the number both as text and as a value, so one helper serves edits such as
    // schemePoints as well as lists and check boxes.
    const auto word = [&](const std::string& name, std::int32_t& member, int value, K kind) {
        member = value;
        shown[name] = {kind, std::to_string(value), value};
    };
    real("initE", s.initE, 0.1f);
    real("finalE", s.finalE, 0.2f);
    real("highE", s.highE, 0.3f);
    real("lowE", s.lowE, -0.3f);
    real("scanRate", s.scanRate, 0.005f);  // slow enough for every switch
    real("incrE", s.incrE, 0.002f);
    // A float member shown as a list position, so it is entered by hand: real would expect the
    // text "1" in an edit.
    s.initPolarity = 1.0f;
    shown["initPolarity"] = {K::Selection, "", 1};
    real("segments", s.segments, 4.0f);
    real("sweepSegments", s.sweepSegments, 3.0f);
    real("sampleInterval", s.sampleInterval, 0.01f);
    real("sampleIntervalUsed", s.sampleIntervalUsed, 0.02f);
    real("quietTime", s.quietTime, 3.0f);
    real("pulseWidth", s.pulseWidth, 0.06f);
    real("pulseWidth2", s.pulseWidth2, 0.07f);
    real("sampleWidth", s.sampleWidth, 0.02f);
    real("runTime", s.runTime, 50.0f);
    real("pulsePeriod", s.pulsePeriod, 0.5f);
    real("amplitude", s.amplitude, 0.03f);
    real("frequency", s.frequency, 25.0f);
    real("phase", s.phase, 45.0f);
    real("endCurrentRatio", s.endCurrentRatio, 9.0f);
    real("preelectrolysisE", s.preelectrolysisE, -0.4f);
    real("holdTime", s.holdTime, 6.0f);
    real("lowFreq", s.lowFreq, 5.0f);
    real("highFreq", s.highFreq, 5000.0f);
    real("depositionE", s.depositionE, -0.6f);
    real("depositionTime", s.depositionTime, 12.0f);
    real("current1", s.current1, 0.0001f);
    real("current2", s.current2, -0.0002f);
    real("rdeRate", s.rdeRate, 400.0f);
    // Counts down from 7, so element 0 shows "7" and element 2 shows "5". The subtraction is
    // unsigned: an array of more than eight elements would wrap below zero instead of going
    // negative.
    for (std::size_t k = 0; k < s.cycleCounts.size(); ++k) {
        s.cycleCounts[k] = static_cast<float>(7 - k);
        shown["cycleCounts[" + std::to_string(k) + "]"] = {K::Text, std::to_string(7 - k)};
    }
    // The requires test drops this block at compile time for a set without the member, so one
    // template serves sets of different shape. The map then has no such key either.
    if constexpr (requires { s.highBandCycles; }) {
        for (int k = 0; k < 5; ++k) {
            s.highBandCycles[k] = static_cast<float>(k + 2);
            shown["highBandCycles[" + std::to_string(k) + "]"] = {K::Text, std::to_string(k + 2)};
        }
    }
    // Each table gets its own start and step, so a control wired to the wrong row or column shows
    // a different number: levelE runs 0.41, 0.42 and on, levelT 1.5, 2.5 and on.
    for (int k = 0; k < 6; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        real("levelE" + at, s.levelE[k], 0.41f + 0.01f * k);
        real("levelT" + at, s.levelT[k], 1.5f + k);
        real("stepInitE" + at, s.stepInitE[k], -0.1f * (k + 1));
        real("stepFinalE" + at, s.stepFinalE[k], 0.5f + 0.25f * k);
        real("stepRate" + at, s.stepRate[k], 0.125f + 0.0125f * k);
    }
    word("sensIndex", s.sensIndex, 2, K::Selection);
    word("autoSens", s.autoSens, 1, K::Check);
    word("ocpAsCenterE", s.ocpAsCenterE, 1, K::Check);
    word("scalesDuringRun", s.scalesDuringRun, 2, K::Selection);
    word("currentSwitchMode", s.currentSwitchMode, 1, K::Check);  // radio: the second button
    if constexpr (requires { s.completeCycles; }) {
        word("completeCycles", s.completeCycles, 1, K::Check);
    }
    if constexpr (requires { s.openCircuit; }) {
        word("openCircuit", s.openCircuit, 1, K::Check);
        word("openCircuit2", s.openCircuit2, 1, K::Check);
    }
    if constexpr (requires { s.pointsPerDecade; }) {
        for (std::size_t k = 0; k < s.pointsPerDecade.size(); ++k) {
            // Positions repeat as 1, 2, 3, 1 and so on, never 0, so a list left on its first entry
            // does not match.
            const int position = static_cast<int>(k % 3) + 1;
            word("pointsPerDecade[" + std::to_string(k) + "]", s.pointsPerDecade[k], position, K::Selection);
        }
    }
    // impBias stands for the whole group: a set that has it must also have auxInputOn and
    // impSensFlags, or the template does not compile.
    if constexpr (requires { s.impBias; }) {
        word("auxInputOn", s.auxInputOn, 1, K::Check);
        word("impBias", s.impBias, 2, K::Selection);
        word("impSensFlags[0]", s.impSensFlags[0], 3, K::Selection);
    }
    if constexpr (requires { s.finalEOn; }) {
        word("finalEOn", s.finalEOn, 1, K::Check);
        word("srcInternalDummy", s.srcInternalDummy, 1, K::Check);
        word("srcSimulation", s.srcSimulation, 0, K::Check);
        word("schemePoints", s.schemePoints, 512, K::Text);
        for (int k = 0; k < 4; ++k) {
            // Alternates 1, 0, 1, 0, so neighbouring gain lists never expect the same position.
            word("schemeGain[" + std::to_string(k) + "]", s.schemeGain[k], (k + 1) % 2, K::Selection);
        }
        word("schemeChannel", s.schemeChannel, 1, K::Selection);
        // Radio groups, shown by the button their value checks.
        s.sens2Index = 2;
        // The stored word is 2 but the expected check state is 1. word would record the same
        // number for both, so the two are written separately here.
        shown["sens2Index"] = {K::Check, "", 1};
        s.ecnMode = 1;
        shown["ecnMode"] = {K::Check, "", 1};
    }
    return shown;
}

// Beeps and boxes in the order they come.
class BoxLog : public plat::NullUiServices {
public:
    BoxLog() { plat::InstallUi(this); }
    // Puts back the shared test UI, not whichever one was installed before, so logs should not be
    // nested.
    ~BoxLog() override { plat::InstallUi(&TestUi()); }
    // A copy's destructor would also switch the UI back, cutting off the original while it is
    // still logging.
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        // Caption and text are joined with colons, so a box with caption "A" and text "b" is
        // logged as "box:A:b". Beeps go into the same list, which lets a test check their order
        // relative to boxes.
        events.push_back("box:" + request.caption + ":" + request.text);
        return plat::MessageResult::Ok;
    }
    void Beep(plat::BeepKind) override { events.push_back("beep"); }

    std::vector<std::string> events;
};

// The link speed and data capacity as a test sets them, restored afterwards.
class Link {
public:
    // The initialisers read the globals before the body overwrites them; moving the saves into the
    // body after the assignments would lose the old values.
    Link(std::int32_t fast, std::int32_t maxPoints) : m_fast(g_comFast), m_maxPoints(g_maxPoints)
    {
        g_comFast = fast;
        g_maxPoints = maxPoints;
    }
    // Runs as well when a failed ASSERT returns early from the test, so later tests do not inherit
    // the changed link.
    ~Link()
    {
        g_comFast = m_fast;
        g_maxPoints = m_maxPoints;
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

private:
    std::int32_t m_fast;
    std::int32_t m_maxPoints;
};

// Every float member, element by element.
template <class Set, class Visit>
void ForEachFloat(Set& s, Visit visit)
{
    // Visits by reference, so a visitor can write the members. The order is fixed, and the mixed
    // fill of FeedHostileValues relies on it to give each member its place in the rotation.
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
    if constexpr (requires { s.highBandCycles; }) {
        for (float& element : s.highBandCycles) visit(element);
    }
}

// The words a dialog or a conversion reads, the technique aside.
template <class Set, class Visit>
void ForEachWord(Set& s, Visit visit)
{
    for (std::int32_t* member : {&s.autoSens, &s.auxInputOn, &s.ocpAsCenterE, &s.sensIndex, &s.currentSwitchMode,
                                 &s.scalesDuringRun}) {
        visit(*member);
    }
    // impSensFlags marks the sets that also have pointsPerDecade, impBias and impMeasureMode.
    if constexpr (requires { s.impSensFlags; }) {
        for (std::int32_t& element : s.impSensFlags) visit(element);
        for (std::int32_t& element : s.pointsPerDecade) visit(element);
        visit(s.impBias);
        visit(s.impMeasureMode);
    }
    if constexpr (requires { s.finalEOn; }) {
        for (std::int32_t* member : {&s.finalEOn, &s.sens2Index, &s.ecnMode, &s.schemePoints, &s.schemeChannel}) {
            visit(*member);
        }
    }
}

// Edits with OK pressed (a refused value gives the dialog up, which also confirms) and every
// dialog of the class scripted, then forgets what was not used.
template <class Set>
int EditWithOk(Set& set, const std::vector<int>& dialogs)
{
    // The caller need not know which dialog the set's technique opens, so all are scripted
    // beforehand. The reset after the edit keeps leftover scripts from answering a later one.
    for (const int id : dialogs) {
        TestDialogs().Script(id, plat::HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
    }
    const int result = set.EditParameters();
    TestDialogs().Reset();
    return result;
}

// Values no dialog takes and no normaliser expects, in every float member and for every id:
// every edit and every normalisation ends (the budget with a zero interval and the frequency
// lowering with an infinite frequency among them).
template <class Set>
void FeedHostileValues(const std::vector<int>& dialogs)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float hostile[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f, -1e30f};
    // A fixed seed keeps the sequence of words repeatable. The generator runs on across all
    // iterations, so changing the loops changes the words that later sets receive.
    std::mt19937 rng(73);
    // Spans the full 32-bit range, so indices and flags are mostly far outside any list, negative
    // ones included.
    std::uniform_int_distribution<std::int32_t> word(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (std::size_t kind = 0; kind < std::size(hostile); ++kind) {
            Set set;
            set.technique = technique;
            ForEachFloat(set, [&](float& value) { value = hostile[kind]; });
            // Copied after the technique is set, and neither visitor touches it, so both sets test
            // the same id.
            Set mixed = set;
            // Starts the rotation one value further for each kind: the first member gets 0 for
            // kind 0 and -1 for kind 1. Over the seven kinds every float member takes each hostile
            // value once, next to neighbours holding other values.
            std::size_t next = kind;
            ForEachFloat(mixed, [&](float& value) { value = hostile[next++ % std::size(hostile)]; });
            ForEachWord(mixed, [&](std::int32_t& value) { value = word(rng); });
            for (Set* each : {&set, &mixed}) {
                // Normalises a copy so that the edit below still starts from the raw values. Its
                // result is not compared; the call only has to return.
                Set normalised = *each;
                normalised.NormalizeParameters();
                EXPECT_EQ(EditWithOk(*each, dialogs), 1) << technique;
            }
        }
    }
}

}  // namespace zitest
