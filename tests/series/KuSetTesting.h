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

// Test kit of the series Ku C and Ku D sets: a set filled with values of its own per member (none
// of which a rule before a dialog moves), the routing tables as data, and the runners that check a
// class against them.
namespace kutest {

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
    real("differentialE", s.differentialE, 0.05f);
    real("scanRate", s.scanRate, 0.04f);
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
    real("runTime", s.runTime, 50.0f);
    real("pulsePeriod", s.pulsePeriod, 0.5f);
    real("amplitude", s.amplitude, 0.03f);
    real("frequency", s.frequency, 25.0f);
    real("endCurrentRatio", s.endCurrentRatio, 9.0f);
    real("preelectrolysisE", s.preelectrolysisE, -0.4f);
    real("holdTime", s.holdTime, 6.0f);
    real("depositionE", s.depositionE, -0.6f);
    real("depositionTime", s.depositionTime, 12.0f);
    real("current1", s.current1, 0.002f);
    real("current2", s.current2, 0.003f);
    real("filterCutoff1", s.filterCutoff1, 10.0f);
    real("filterCutoff2", s.filterCutoff2, 20.0f);
    real("rdeRate", s.rdeRate, 400.0f);
    real("substrateEOnValue", s.substrateEOnValue, 0.45f);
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
    word("e2Scan", s.e2Scan, 1, K::Check);
    word("e2OffsetScan", s.e2OffsetScan, 0, K::Check);
    word("autoSens", s.autoSens, 1, K::Check);
    word("auxInputOn", s.auxInputOn, 1, K::Check);
    word("finalEOn", s.finalEOn, 1, K::Check);
    word("ocpAsCenterE", s.ocpAsCenterE, 1, K::Check);
    word("channelsSwapped", s.channelsSwapped, 1, K::Check);
    word("externalTrigger", s.externalTrigger, 1, K::Check);
    word("cleanOpenCircuit[0]", s.cleanOpenCircuit[0], 1, K::Check);
    word("cleanOpenCircuit[1]", s.cleanOpenCircuit[1], 1, K::Check);
    word("impBias", s.impBias, 2, K::Selection);
    word("currentSwitchMode", s.currentSwitchMode, 1, K::Check);  // its second radio button
    word("ecnMode", s.ecnMode, 1, K::Check);
    word("filterType1", s.filterType1, 2, K::Selection);
    word("filterType2", s.filterType2, 3, K::Selection);
    word("filterPoints1", s.filterPoints1, 5, K::Text);
    word("filterPoints2", s.filterPoints2, 7, K::Text);
    s.scalesDuringRun = 3;
    shown["scalesDuringRun"] = {K::Selection, "", 2};
    return shown;
}

// One expected row of a routing table: the technique, the dialog
// templates of both variants (the same where one dialog serves both), the members with their
// controls, the two-channel additions, and the first entry of the channel-1 list the dialog shows
// (empty: the dialog has no sensitivity list).
struct Row {
    int technique;
    int oneChannel;
    int twoChannels;
    const char* members;
    const char* additions;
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

// Every row in both variants opens with the set's values shown in its controls and the series'
// list in its sensitivity combo; Cancel leaves the whole object bit for bit (the sensitivity
// disagrees with its index and is not derived again).
template <class Set>
void ExpectEveryRowShowsTheSetAndCancelKeepsEveryBit(std::span<const Row> rows)
{
    for (const Row& row : rows) {
        for (const int twoChannel : {0, 5}) {
            Set set;
            const auto shown = FillDistinct(set);
            set.technique = row.technique;
            set.twoChannel = twoChannel;
            set.sensitivity = 0.5f;
            const Set before = set;
            const bool two = twoChannel != 0 && row.twoChannels != row.oneChannel;
            const std::string members = two ? std::string(row.members) + " " + row.additions : row.members;
            TestDialogs().Script(two ? row.twoChannels : row.oneChannel,
                                 plat::HeadlessDialogScript()
                                     .Run([&](plat::Dialog& d) {
                                         seriestest::ExpectShown(d, shown, members);
                                         if (*row.firstSensitivity != '\0') {
                                             EXPECT_EQ(d.ItemText(321, 0), row.firstSensitivity) << row.technique;
                                             EXPECT_EQ(d.ItemCount(321), row.sensitivityEntries) << row.technique;
                                         }
                                     })
                                     .PressCancel());
            EXPECT_EQ(set.EditParameters(), 0) << row.technique;
            EXPECT_TRUE(seriestest::SameBits(set, before)) << row.technique << " variant " << twoChannel;
        }
    }
}

// For every id -2 .. 46 and the variants 0, 5 and -1: the dialog the table names opens (or none),
// a dialog given up (-1) counts as confirmation, then both indices become values and the set is
// normalised (whatever boxes the defaults raise).
template <class Set>
void ExpectRoutingForEveryId(std::span<const Row> rows)
{
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (const int twoChannel : {0, 5, -1}) {
            TestDialogs().Reset();
            Set set;
            set.technique = technique;
            set.twoChannel = twoChannel;
            set.sensIndex = 12;
            set.sens2Index = 9;
            set.quietTime = 0.995f;
            const Row* row = RowOf(rows, technique);
            const int expected = row == nullptr ? 0 : twoChannel != 0 ? row->twoChannels : row->oneChannel;
            if (expected != 0) {
                TestDialogs().Script(expected,
                                     plat::HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
            }
            EXPECT_EQ(set.EditParameters(), 1) << technique;
            if (expected == 0) {
                EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
            } else {
                ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
                EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique << " variant " << twoChannel;
            }
            EXPECT_EQ(set.sensitivity, 1e-8f) << technique;
            EXPECT_EQ(set.sensitivity2, 1e-12f) << technique;
            EXPECT_EQ(set.quietTime, 1.0f) << technique;
        }
    }
}

// Every float member, element by element.
template <class Set, class Visit>
void ForEachFloat(Set& s, Visit visit)
{
    for (float* member :
         {&s.initE,        &s.finalE,         &s.highE,        &s.lowE,          &s.differentialE,
          &s.scanRate,     &s.incrE,          &s.initPolarity, &s.segments,      &s.sweepSegments,
          &s.sampleIntervalUsed, &s.sampleInterval, &s.sensitivity, &s.sensitivity2, &s.quietTime,
          &s.pulseWidth,   &s.pulseWidth2,    &s.sampleWidth,  &s.runTime,       &s.pulsePeriod,
          &s.amplitude,    &s.frequency,      &s.phase,        &s.endCurrentRatio, &s.preelectrolysisE,
          &s.holdTime,     &s.lowFreq,        &s.highFreq,     &s.impParamA,     &s.measTime,
          &s.spareFloat2,  &s.depositionE,    &s.depositionTime, &s.current1,    &s.current2,
          &s.filterCutoff1, &s.filterCutoff2, &s.rdeRate,      &s.substrateEOnValue}) {
        visit(*member);
    }
    for (auto* table : {&s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate, &s.spareFloats3}) {
        for (float& element : *table) {
            visit(element);
        }
    }
    for (auto* table : {&s.spareFloats1, &s.cycleCounts, &s.spareFloats6}) {
        for (float& element : *table) {
            visit(element);
        }
    }
}

// Edits with OK pressed (a refused value gives the dialog up, which also confirms) and every
// dialog of the class scripted, then forgets what was not used.
template <class Set>
int EditWithOk(Set& set, const std::vector<int>& dialogs)
{
    for (const int id : dialogs) {
        TestDialogs().Script(id, plat::HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
    }
    const int result = set.EditParameters();
    TestDialogs().Reset();
    return result;
}

// Values no dialog takes and no normaliser expects: each float member alone for every id through
// the normaliser, and all of them at once through an edit in both variants; every call ends.
template <class Set>
void ExpectHostileValuesEnd(const std::vector<int>& dialogs)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float hostile[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f};
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (const float value : hostile) {
            Set plain;
            std::size_t members = 0;
            ForEachFloat(plain, [&](float&) { ++members; });
            for (std::size_t member = 0; member < members; ++member) {
                Set set;
                set.technique = technique;
                std::size_t at = 0;
                ForEachFloat(set, [&](float& f) {
                    if (at++ == member) {
                        f = value;
                    }
                });
                set.NormalizeParameters();
            }
            for (const int twoChannel : {0, 1}) {
                Set set;
                set.technique = technique;
                set.twoChannel = twoChannel;
                set.e2On = 1;
                set.auxInputOn = 1;
                set.autoSens = 1;
                ForEachFloat(set, [&](float& f) { f = value; });
                EXPECT_EQ(EditWithOk(set, dialogs), 1) << technique;
            }
        }
    }
}

}  // namespace kutest
