#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

// Test kit of the series Ko A and Ko B sets: a set filled with values of its own per member (none
// of which a rule before a dialog moves: a slow scan, 10 ms per point, a positive stripping
// current), the routing tables as data, and the runners that check a class against them.
namespace kotest {

using seriestest::Shown;

inline std::string Text(float value)
{
    std::ostringstream text;
    text << static_cast<double>(value);
    return text.str();
}

template <class Set>
std::map<std::string, Shown> FillDistinct(Set& s)
{
    using K = Shown::Kind;
    std::map<std::string, Shown> shown;
    const auto real = [&](const std::string& name, float& member, float value) {
        member = value;
        shown[name] = {K::Text, Text(value)};
    };
    const auto word = [&](const std::string& name, std::int32_t& member, int value, K kind) {
        member = value;
        shown[name] = {kind, std::to_string(value), value};
    };
    real("initE", s.initE, 0.1f);
    real("finalE", s.finalE, 0.2f);
    real("highE", s.highE, 0.3f);
    real("lowE", s.lowE, -0.3f);
    real("scanRate", s.scanRate, 0.004f);
    real("incrE", s.incrE, 0.002f);
    s.initPolarity = 1.0f;
    shown["initPolarity"] = {K::Selection, "", 1};
    real("segments", s.segments, 4.0f);
    real("sweepSegments", s.sweepSegments, 3.0f);
    real("sampleInterval", s.sampleInterval, 0.01f);
    real("quietTime", s.quietTime, 3.0f);
    real("pulseWidth", s.pulseWidth, 0.06f);
    real("pulseWidth2", s.pulseWidth2, 0.07f);
    real("sampleWidth", s.sampleWidth, 0.02f);
    real("runTime", s.runTime, 500.0f);
    real("pulsePeriod", s.pulsePeriod, 0.5f);
    real("amplitude", s.amplitude, 0.03f);
    real("frequency", s.frequency, 25.0f);
    real("endCurrentRatio", s.endCurrentRatio, 9.0f);
    real("preelectrolysisE", s.preelectrolysisE, -0.4f);
    real("holdTime", s.holdTime, 6.0f);
    real("lowFreq", s.lowFreq, 5.0f);
    real("highFreq", s.highFreq, 5000.0f);
    real("depositionE", s.depositionE, -0.6f);
    real("depositionTime", s.depositionTime, 12.0f);
    real("current1", s.current1, 0.002f);
    real("current2", s.current2, 0.003f);
    real("rdeRate", s.rdeRate, 400.0f);
    for (std::size_t k = 0; k < s.cycleCounts.size(); ++k) {
        real("cycleCounts[" + std::to_string(k) + "]", s.cycleCounts[k], 7.0f - static_cast<float>(k));
    }
    for (int k = 0; k < 6; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        real("levelE" + at, s.levelE[k], 0.41f + 0.01f * static_cast<float>(k));
        real("levelT" + at, s.levelT[k], 1.5f + static_cast<float>(k));
        real("stepInitE" + at, s.stepInitE[k], -0.1f * static_cast<float>(k + 1));
        real("stepFinalE" + at, s.stepFinalE[k], 0.5f + 0.25f * static_cast<float>(k));
        real("stepRate" + at, s.stepRate[k], 0.01f * static_cast<float>(k + 1));
    }
    word("sensIndex", s.sensIndex, 2, K::Selection);
    word("sens2Index", s.sens2Index, 3, K::Selection);
    word("e2On", s.e2On, 1, K::Check);
    word("i2On", s.i2On, 1, K::Check);
    word("autoSens", s.autoSens, 1, K::Check);
    word("auxInputOn", s.auxInputOn, 1, K::Check);
    word("completeCycles", s.completeCycles, 1, K::Check);
    word("highResADC", s.highResADC, 1, K::Check);
    word("cleanOpenCircuit[0]", s.cleanOpenCircuit[0], 1, K::Check);
    word("cleanOpenCircuit[1]", s.cleanOpenCircuit[1], 1, K::Check);
    word("currentSwitchMode", s.currentSwitchMode, 1, K::Check);  // its second radio button
    word("impManualSens[0]", s.impManualSens[0], 2, K::Selection);
    word("impPointsIndex[0]", s.impPointsIndex[0], 1, K::Selection);
    s.scalesDuringRun = 3;
    shown["scalesDuringRun"] = {K::Selection, "", 2};
    if constexpr (requires { s.e2Scan; }) {
        real("differentialE", s.differentialE, 0.05f);
        real("measTime", s.measTime, 4.0f);
        word("e2Scan", s.e2Scan, 1, K::Check);
        word("e2OffsetScan", s.e2OffsetScan, 0, K::Check);
        word("ocpAsCenterE", s.ocpAsCenterE, 1, K::Check);
        word("impBias", s.impBias, 2, K::Selection);
    } else {
        real("e2Value", s.e2Value, 0.35f);
    }
    return shown;
}

// One expected row of a routing table: the technique, the dialog
// template, the members with their controls, and the first entry and size of the channel-1 list
// the dialog shows (empty: none checked).
struct Row {
    int technique;
    int dialog;
    const char* members;
    const char* firstSensitivity;
    int sensitivityEntries;
};

inline const Row* RowOf(std::span<const Row> rows, int technique)
{
    for (const Row& row : rows) {
        if (row.technique == technique) {
            return &row;
        }
    }
    return nullptr;
}

// Every row opens with the set's values in its controls (and the list it names); Cancel leaves
// the whole object bit for bit (the sensitivity disagrees with its index and is not derived).
template <class Set>
void ExpectEveryRowShowsTheSetAndCancelKeepsEveryBit(std::span<const Row> rows, std::int32_t model)
{
    for (const Row& row : rows) {
        Set set;
        const auto shown = FillDistinct(set);
        set.technique = row.technique;
        set.modelNumber = model;
        set.sensitivity = 0.5f;
        const Set before = set;
        TestDialogs().Script(row.dialog, plat::HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) {
                                                 seriestest::ExpectShown(d, shown, row.members);
                                                 if (*row.firstSensitivity != '\0') {
                                                     EXPECT_EQ(d.ItemText(321, 0), row.firstSensitivity);
                                                     EXPECT_EQ(d.ItemCount(321), row.sensitivityEntries);
                                                 }
                                             })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(seriestest::SameBits(set, before)) << row.technique;
        TestDialogs().Reset();
    }
}

// For every id -2 .. 46: the dialog the table names opens (or none), a dialog given up (-1)
// counts as confirmation, then both indices become values and the set is normalised.
template <class Set>
void ExpectRoutingForEveryId(std::span<const Row> rows, std::int32_t model, float sensitivity, float sensitivity2)
{
    for (int technique = -2; technique <= 46; ++technique) {
        TestDialogs().Reset();
        Set set;
        set.technique = technique;
        set.modelNumber = model;
        set.sensIndex = 12;
        set.sens2Index = 27;
        set.quietTime = 0.995f;
        const Row* row = RowOf(rows, technique);
        if (row != nullptr) {
            TestDialogs().Script(row->dialog,
                                 plat::HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (row == nullptr) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, row->dialog) << technique;
        }
        EXPECT_EQ(set.sensitivity, sensitivity) << technique;
        EXPECT_EQ(set.sensitivity2, sensitivity2) << technique;
        EXPECT_EQ(set.quietTime, 1.0f) << technique;
    }
    TestDialogs().Reset();
}

// Edits with OK pressed (a refused value gives the dialog up, which also confirms) and every
// dialog of the class scripted, then forgets what was not used.
template <class Set>
int EditWithOk(Set& set, std::span<const Row> rows)
{
    for (const Row& row : rows) {
        TestDialogs().Script(row.dialog, plat::HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
    }
    const int result = set.EditParameters();
    TestDialogs().Reset();
    return result;
}

// Values no dialog takes and no normaliser expects: each float member alone for every id through
// the normaliser, and all of them at once through an edit; every call ends.
template <class Set, class ForEachFloat>
void ExpectHostileValuesEnd(std::span<const Row> rows, ForEachFloat forEachFloat)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float hostile[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f};
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (const float value : hostile) {
            Set plain;
            std::size_t members = 0;
            forEachFloat(plain, [&](float&) { ++members; });
            for (std::size_t member = 0; member < members; ++member) {
                Set set;
                set.technique = technique;
                std::size_t at = 0;
                forEachFloat(set, [&](float& f) {
                    if (at++ == member) {
                        f = value;
                    }
                });
                set.NormalizeParameters();
            }
            Set set;
            set.technique = technique;
            set.e2On = 1;
            set.i2On = 1;
            set.auxInputOn = 1;
            set.autoSens = 1;
            set.highResADC = 1;
            forEachFloat(set, [&](float& f) { f = value; });
            EXPECT_EQ(EditWithOk(set, rows), 1) << technique;
        }
    }
}

// The 1, 2, 5 steps from 0.1 A/V down to 1e-12 A/V, largest first.
inline constexpr float kOneTwoFiveRungs[] = {
    1e-1f,  5e-2f,  2e-2f,  1e-2f,  5e-3f,  2e-3f,  1e-3f,  5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,
    1e-5f,  5e-6f,  2e-6f,  1e-6f,  5e-7f,  2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,
    1e-9f,  5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f, 1e-12f};

// Every rung of a channel's list: the index gives the rung's value, the value maps back onto the
// index, a value a hair above the next lower rung's boundary still comes back to it.
template <class Set>
void ExpectEveryRungRoundTrips(std::span<const float> rungs, std::int32_t Set::*index, float Set::*value,
                               void (Set::*toIndex)(), int technique)
{
    for (std::size_t rung = 0; rung < rungs.size(); ++rung) {
        Set set;
        set.technique = technique;
        set.*index = static_cast<std::int32_t>(rung);
        set.*value = -1.0f;
        seriestest::PermissiveUi ui;
        set.EditParameters();
        ASSERT_EQ(set.*value, rungs[rung]) << rung;
        set.*index = -7;
        (set.*toIndex)();
        EXPECT_EQ(set.*index, static_cast<std::int32_t>(rung)) << rung;
        EXPECT_EQ(set.*value, rungs[rung]) << rung;
    }
}

// A row with a count: the count reaches the dialog cut to its integer part (2.9 shows 2), the
// polarity too (0.7 shows 0), and both come back exactly; `segments` follows `sweepSegments` where
// the row says so, and otherwise comes back as the dialog's own cycle field shows it.
struct CountCase {
    int technique;
    int dialog;
    int polarityControl;  // 0: the dialog has no polarity
    int cyclesControl;    // 0: `segments` follows `sweepSegments` (shown at 128)
    const char* cyclesShown;
};

template <class Set>
void ExpectCountsCut(std::span<const CountCase> cases)
{
    for (const CountCase& c : cases) {
        Set set;
        FillDistinct(set);
        set.technique = c.technique;
        set.initPolarity = 0.7f;
        set.sweepSegments = 2.9f;
        set.segments = 7.5f;
        plat::HeadlessDialogScript script;
        script.ExpectText(c.cyclesControl == 0 ? 128 : c.cyclesControl, c.cyclesShown);
        if (c.polarityControl != 0) {
            script.ExpectSelection(c.polarityControl, 0);
        }
        // Given up, the dialog confirms what it was told.
        TestDialogs().Script(c.dialog, script.Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        EXPECT_EQ(set.EditParameters(), 1) << c.technique;
        const float shown = std::stof(c.cyclesShown);
        EXPECT_EQ(set.segments, shown) << c.technique;
        EXPECT_EQ(set.sweepSegments, c.cyclesControl == 0 ? shown : 2.9f) << c.technique;
        if (c.polarityControl != 0) {
            EXPECT_EQ(set.initPolarity, 0.0f) << c.technique;
        }
    }
    TestDialogs().Reset();
}

}  // namespace kotest
