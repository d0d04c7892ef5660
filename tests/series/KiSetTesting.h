#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "app/DocGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

// Helpers for the sets of series Ki, KiA, KiB and KiC, whose members differ from edition to
// edition: every member a set has is given a value of its own, with what its control shows.
namespace kitest {

// The data-array capacity and the link speed the normalisers read, restored on leaving.
class ScopedCapacity {
public:
    ScopedCapacity(std::int32_t maxPoints, std::int32_t comFast)
        : m_maxPoints(g_maxPoints), m_comFast(g_comFast)
    {
        g_maxPoints = maxPoints;
        g_comFast = comFast;
    }
    ~ScopedCapacity()
    {
        g_maxPoints = m_maxPoints;
        g_comFast = m_comFast;
    }
    ScopedCapacity(const ScopedCapacity&) = delete;
    ScopedCapacity& operator=(const ScopedCapacity&) = delete;

private:
    std::int32_t m_maxPoints;
    std::int32_t m_comFast;
};

using seriestest::Shown;

inline std::string Decimal(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

template <class Set>
std::map<std::string, Shown> FillDistinct(Set& s)
{
    using K = Shown::Kind;
    std::map<std::string, Shown> shown;
    const auto real = [&](const std::string& name, float& member, double value) {
        member = static_cast<float>(value);
        shown[name] = {K::Text, Decimal(value)};
    };
    const auto word = [&](const std::string& name, std::int32_t& member, int value, K kind) {
        member = value;
        shown[name] = {kind, std::to_string(value), value};
    };
    real("initE", s.initE, 0.1);
    real("finalE", s.finalE, 0.2);
    real("highE", s.highE, 0.3);
    real("lowE", s.lowE, -0.3);
    real("scanRate", s.scanRate, 0.01);  // slow enough for every flag
    real("incrE", s.incrE, 0.002);
    s.initPolarity = 1.0f;
    shown["initPolarity"] = {K::Selection, "", 1};
    real("segments", s.segments, 4);
    real("sweepSegments", s.sweepSegments, 3);
    real("sampleInterval", s.sampleInterval, 0.02);
    real("quietTime", s.quietTime, 3);
    real("pulseWidth", s.pulseWidth, 0.06);
    real("pulseWidth2", s.pulseWidth2, 0.07);
    real("sampleWidth", s.sampleWidth, 0.02);
    real("runTime", s.runTime, 50);
    real("pulsePeriod", s.pulsePeriod, 0.5);
    real("amplitude", s.amplitude, 0.03);
    real("frequency", s.frequency, 25);
    real("endCurrentRatio", s.endCurrentRatio, 9);
    real("preelectrolysisE", s.preelectrolysisE, -0.4);
    real("holdTime", s.holdTime, 6);
    real("lowFreq", s.lowFreq, 5);
    real("highFreq", s.highFreq, 5000);
    real("measTime", s.measTime, 2);
    real("depositionE", s.depositionE, -0.6);
    real("depositionTime", s.depositionTime, 12);
    real("current1", s.current1, 0.001);
    real("current2", s.current2, 0.002);
    real("rdeRate", s.rdeRate, 400);
    for (std::size_t k = 0; k < s.cycleCounts.size(); ++k) {
        real("cycleCounts[" + std::to_string(k) + "]", s.cycleCounts[k], 7.0 - static_cast<double>(k));
    }
    if constexpr (requires { s.highBandCycles; }) {
        for (std::size_t k = 0; k < s.highBandCycles.size(); ++k) {
            real("highBandCycles[" + std::to_string(k) + "]", s.highBandCycles[k], 11.0 + static_cast<double>(k));
        }
    }
    for (int k = 0; k < 6; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        real("levelE" + at, s.levelE[k], 0.41 + 0.01 * k);
        real("levelT" + at, s.levelT[k], 1.5 + k);
        real("stepInitE" + at, s.stepInitE[k], -0.1 * (k + 1));
        real("stepFinalE" + at, s.stepFinalE[k], 0.5 + 0.25 * k);
        real("stepRate" + at, s.stepRate[k], 0.025 * (k + 1));  // slow enough for recording
    }
    word("sensIndex", s.sensIndex, 2, K::Selection);
    word("autoSens", s.autoSens, 1, K::Check);
    word("impSensFlags[0]", s.impSensFlags[0], 2, K::Selection);
    word("scalesDuringRun", s.scalesDuringRun, 2, K::Selection);
    word("openCircuit", s.openCircuit, 1, K::Check);
    word("openCircuit2", s.openCircuit2, 1, K::Check);
    if constexpr (requires { s.zeroCorrection; }) {
        word("zeroCorrection", s.zeroCorrection, 1, K::Check);
    }
    if constexpr (requires { s.completeCycles; }) {
        word("completeCycles", s.completeCycles, 1, K::Check);
    }
    if constexpr (requires { s.auxInputOn; }) {
        word("auxInputOn", s.auxInputOn, 1, K::Check);
        word("ocpAsCenterE", s.ocpAsCenterE, 1, K::Check);
        for (std::size_t k = 0; k < s.pointsPerDecade.size(); ++k) {
            word("pointsPerDecade[" + std::to_string(k) + "]", s.pointsPerDecade[k], 2, K::Selection);
        }
    }
    if constexpr (requires { s.highResAdc; }) {
        word("highResAdc", s.highResAdc, 1, K::Check);
    }
    if constexpr (requires { s.finalEOn; }) {
        word("finalEOn", s.finalEOn, 1, K::Check);
    }
    if constexpr (requires { s.impBias; }) {
        word("impBias", s.impBias, 1, K::Selection);
    }
    return shown;
}

// One expected row of a routing table: technique, dialog template, the
// members with their controls.
struct Row {
    int technique;
    int dialog;
    const char* members;
};

inline int DialogOf(std::span<const Row> rows, int technique)
{
    for (const Row& row : rows) {
        if (row.technique == technique) {
            return row.dialog;
        }
    }
    return 0;
}

// Every row's dialog opens with the set's values in its controls, and Cancel leaves every bit of
// the set (its sensitivity disagreeing with its index), no rule having anything to correct.
template <class Set>
void ExpectEveryRowShownAndCancelKeepsEveryBit(std::span<const Row> rows)
{
    for (const Row& row : rows) {
        Set set;
        const auto shown = FillDistinct(set);
        set.technique = row.technique;
        set.sensitivity = 0.5f;
        const Set before = set;
        TestDialogs().Script(row.dialog,
                             plat::HeadlessDialogScript()
                                 .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, row.members); })
                                 .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(seriestest::SameBits(set, before)) << row.technique;
    }
}

// For every id from -2 to 46 the row's dialog opens (given up at once, which confirms) or none
// does; the index becomes its value and the set is normalised either way.
template <class Set>
void ExpectRoutingForEveryId(std::span<const Row> rows, std::int32_t index, float value)
{
    seriestest::PermissiveUi ui;  // the normalisers' boxes are tested on their own
    for (int technique = -2; technique <= 46; ++technique) {
        TestDialogs().Reset();
        Set set;
        set.technique = technique;
        set.sensIndex = index;
        set.quietTime = 0.09f;
        const int expected = DialogOf(rows, technique);
        if (expected != 0) {
            TestDialogs().Script(expected,
                                 plat::HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        EXPECT_EQ(set.sensitivity, value) << technique;
        EXPECT_EQ(set.quietTime, 0.1f) << technique;
    }
}

// Every index of the class's table, and the indexes just outside it, after an edit of the
// technique (its dialog, if it has one, given up at once, which confirms).
template <class Set>
void ExpectIndexToValue(std::span<const float> table, int technique, std::span<const Row> rows)
{
    seriestest::PermissiveUi ui;
    for (int index = -1; index <= static_cast<int>(table.size()); ++index) {
        Set set;
        set.technique = technique;
        set.sensIndex = index;
        set.sensitivity = 0.75f;
        if (const int dialog = DialogOf(rows, technique); dialog != 0) {
            TestDialogs().Script(dialog, plat::HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1);
        const bool inside = index >= 0 && index < static_cast<int>(table.size());
        EXPECT_EQ(set.sensitivity, inside ? table[static_cast<std::size_t>(index)] : 0.75f) << index;
    }
}

// Each rung maps back onto itself and its index, whatever index the set held.
template <class Set>
void ExpectEveryRungMapsBack(std::span<const float> rungs)
{
    for (std::size_t k = 0; k < rungs.size(); ++k) {
        Set set;
        set.sensitivity = rungs[k];
        set.sensIndex = -7;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, static_cast<int>(k));
        EXPECT_EQ(set.sensitivity, rungs[k]);
    }
}

}  // namespace kitest
