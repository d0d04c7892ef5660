#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "link/ModelCatalog.h"
#include "platform/Dialog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/NullUiServices.h"
#include "platform/UiServices.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

// Test kit of the series Za C and Za D sets: a set filled with values of its own per member (none
// of which a rule before a dialog moves), the routing of the series as data, transcribed apart
// from the sets, and the runners that check a class against it.
namespace zatest {

inline std::string Text(float value)
{
    std::ostringstream text;
    text << static_cast<double>(value);
    return text.str();
}

// What a member shows: an edit its text, a list its position, a check box its state, a radio
// group the position of its checked button.
struct Shown {
    std::string text;
    int value = 0;
};

template <class Set>
std::map<std::string, Shown> FillDistinct(Set& s)
{
    std::map<std::string, Shown> shown;
    const auto real = [&](const std::string& name, float& member, float value) {
        member = value;
        shown[name] = {Text(value), 0};
    };
    // A count the dialog shows as its integer part.
    const auto count = [&](const std::string& name, float& member, float value) {
        member = value;
        shown[name] = {std::to_string(static_cast<int>(value)), static_cast<int>(value)};
    };
    const auto word = [&](const std::string& name, std::int32_t& member, int value) {
        member = value;
        shown[name] = {std::to_string(value), value};
    };
    const auto at = [](const char* name, int k) { return std::string(name) + "[" + std::to_string(k) + "]"; };
    real("initE", s.initE, 0.1f);
    real("finalE", s.finalE, 0.2f);
    real("highE", s.highE, 0.3f);
    real("lowE", s.lowE, -0.3f);
    real("differentialE", s.differentialE, 0.05f);
    real("scanRate", s.scanRate, 0.04f);
    real("incrE", s.incrE, 0.002f);
    count("initPolarity", s.initPolarity, 1.0f);
    count("segments", s.segments, 4.0f);
    count("sweepSegments", s.sweepSegments, 3.0f);
    real("sampleIntervalUsed", s.sampleIntervalUsed, 0.03f);
    real("sampleInterval", s.sampleInterval, 0.01f);
    real("quietTime", s.quietTime, 3.0f);
    real("pulseWidth", s.pulseWidth, 0.06f);
    real("pulseWidth2", s.pulseWidth2, 0.07f);
    real("sampleWidth", s.sampleWidth, 0.02f);
    real("runTime", s.runTime, 50.0f);
    real("pulsePeriod", s.pulsePeriod, 0.5f);
    real("amplitude", s.amplitude, 0.035f);
    real("frequency", s.frequency, 2500.0f);
    real("phase", s.phase, 45.0f);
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
    for (int k = 0; k < 6; ++k) {
        const float f = static_cast<float>(k);
        real(at("levelE", k), s.levelE[k], 0.41f + 0.01f * f);
        real(at("levelT", k), s.levelT[k], 1.5f + f);
        real(at("stepInitE", k), s.stepInitE[k], -0.1f * (f + 1.0f));
        real(at("stepFinalE", k), s.stepFinalE[k], 0.5f + 0.25f * f);
        real(at("stepRate", k), s.stepRate[k], 0.01f * (f + 1.0f));
        real(at("bandAverages", k), s.bandAverages[k], 2.0f + f);
    }
    for (int k = 0; k < 5; ++k) {
        count(at("cycleCounts", k), s.cycleCounts[k], 11.0f + static_cast<float>(k));
    }
    real("probeE", s.probeE, 0.15f);
    real("probeEOnValue", s.probeEOnValue, 0.16f);
    real("substrateE", s.substrateE, 0.17f);
    real("substrateEOnValue", s.substrateEOnValue, 0.45f);
    real("pulseE", s.pulseE, 0.25f);
    real("pulseE2", s.pulseE2, 0.26f);
    real("pulseT", s.pulseT, 0.11f);
    real("pulseT2", s.pulseT2, 0.12f);
    real("delayTime", s.delayTime, 1.25f);
    real("incrDist", s.incrDist, 10.0f);
    real("incrTime", s.incrTime, 0.5f);
    real("xDistance", s.xDistance, 300.0f);
    real("yDistance", s.yDistance, 400.0f);
    real("maxIncr", s.maxIncr, 0.75f);
    real("withdrawDist", s.withdrawDist, 60.0f);
    real("endCurrentLevel", s.endCurrentLevel, 0.0002f);
    real("currentLimit", s.currentLimit, 0.0003f);
    real("currentTolerance", s.currentTolerance, 7.0f);
    real("impedanceSetpoint", s.impedanceSetpoint, 200000.0f);
    if constexpr (requires { s.xTiltRatio; }) {
        real("xTiltRatio", s.xTiltRatio, 0.01f);
        real("yTiltRatio", s.yTiltRatio, 0.02f);
    }
    word("sensIndex", s.sensIndex, 2);
    word("sens2Index", s.sens2Index, 3);
    word("e2On", s.e2On, 1);
    word("i2On", s.i2On, 1);
    word("e2Scan", s.e2Scan, 1);
    word("e2OffsetScan", s.e2OffsetScan, 0);
    word("probeEOn", s.probeEOn, 1);
    word("externalTrigger", s.externalTrigger, 1);
    word("autoSens", s.autoSens, 1);
    word("ocpAsCenterE", s.ocpAsCenterE, 1);
    word("returnToOrigin", s.returnToOrigin, 1);
    word("channelsSwapped", s.channelsSwapped, 1);
    word("approachSpeed", s.approachSpeed, 1);
    word("finalEOn", s.finalEOn, 1);
    word("auxInputOn", s.auxInputOn, 1);
    word("srcInternalDummy", s.srcInternalDummy, 1);
    word("samplingSimulation", s.samplingSimulation, 0);
    word("scalesDuringRun", s.scalesDuringRun, 3);
    shown["scalesDuringRun"].value = 2;  // the combo shows the count less 1
    word("ecnMode", s.ecnMode, 1);
    word("impBias", s.impBias, 1);
    word("impMeasureMode", s.impMeasureMode, 1);
    word("secmLongMove", s.secmLongMove, 1);
    word("secmMode", s.secmMode, 1);
    word("secmScanDir", s.secmScanDir, 1);
    word("endCurrentMode", s.endCurrentMode, 1);
    word("secmMotorMode", s.secmMotorMode, 1);
    word("samplingPoints", s.samplingPoints, 2048);
    word("samplingChannel", s.samplingChannel, 1);
    word("currentSwitchMode", s.currentSwitchMode, 1);
    for (int k = 0; k < 4; ++k) {
        word(at("samplingGain", k), s.samplingGain[k], k % 2);
    }
    for (int k = 0; k < 11; ++k) {
        word(at("impManualSens", k), s.impManualSens[k], 1 + k % 3);
        word(at("pointsPerDecade", k), s.pointsPerDecade[k], 2 + k);
    }
    word("cleanOpenCircuit[0]", s.cleanOpenCircuit[0], 1);
    word("cleanOpenCircuit[1]", s.cleanOpenCircuit[1], 1);
    return shown;
}

// Values every scanning-probe dialog of both models accepts on OK (the defaults leave some
// fields at 0, which several of them refuse).
template <class Set>
void FillAcceptedProbeValues(Set& s)
{
    s.incrDist = 1.0f;
    s.incrTime = 1.0f;
    s.delayTime = 1.0f;
    s.current1 = 1e-9f;
    s.xDistance = 100.0f;
    s.yDistance = 100.0f;
    s.frequency = 2000.0f;
}

// The position of the checked button of the radio group that starts at `firstId` (-1: none); the
// group runs to the next control that starts a group.
inline int RadioChoice(const plat::Dialog& dialog, int firstId)
{
    std::size_t index = 0;
    while (dialog.ControlAt(index).id != firstId) {
        ++index;
    }
    int position = 0;
    for (std::size_t at = index; at < dialog.ControlCount(); ++at) {
        const plat::DialogControl& control = dialog.ControlAt(at);
        if (at > index && (control.style & plat::kGroupStart) != 0) {
            break;
        }
        if (control.kind != plat::ControlKind::RadioButton) {
            continue;
        }
        if (control.check == 1) {
            return position;
        }
        ++position;
    }
    return -1;
}

// Checks that each "member@control" of the list shows as the set holds it (the control's kind
// says how); "member@0" names a word without a control and is not looked at.
inline void ExpectShown(const plat::Dialog& dialog, const std::map<std::string, Shown>& shown, const std::string& list)
{
    std::istringstream tokens(list);
    std::string token;
    while (tokens >> token) {
        const std::size_t at = token.find('@');
        const std::string member = token.substr(0, at);
        const int control = std::stoi(token.substr(at + 1));
        const auto found = shown.find(member);
        ASSERT_NE(found, shown.end()) << member;
        if (control == 0) {
            continue;
        }
        const Shown& expected = found->second;
        const plat::DialogControl& shownIn = dialog.Control(control);
        if (shownIn.kind == plat::ControlKind::RadioButton) {
            EXPECT_EQ(RadioChoice(dialog, control), expected.value) << token;
        } else if (shownIn.IsCheckable()) {
            EXPECT_EQ(dialog.Check(control), expected.value) << token;
        } else if (shownIn.kind == plat::ControlKind::ComboDropList) {
            EXPECT_EQ(dialog.Selection(control), expected.value) << token;
        } else {
            EXPECT_EQ(dialog.Text(control), expected.text) << token;
        }
    }
}

// One technique of a routing table: the dialog templates of both variants (the same where one
// dialog serves both; 0: none), the members with their controls and the two-channel additions.
struct Row {
    int technique;
    int oneChannel;
    int twoChannels;
    const char* members;
    const char* additions;
};

// A scanning-probe technique: the dialog of the base model and that of models B and C.
struct ModelRow {
    int technique;
    int baseModel;
    int modelsBC;
    const char* members;
    const char* additions;  // of the dialog of models B and C
};

inline constexpr std::int32_t kBaseModel = ModelCatalog::kParamSetModelZaCD;
inline constexpr std::int32_t kModelB = ModelCatalog::kModelYiB;
inline constexpr std::int32_t kModelC = ModelCatalog::kModelYiC;
inline constexpr std::int32_t kOtherModel = ModelCatalog::kModelWu;

// Opens `dialog` for the set, checks what it shows and cancels; the whole object keeps every bit.
template <class Set>
void ExpectShowsAndCancelKeeps(Set& set, const std::map<std::string, Shown>& shown, int dialog,
                               const std::string& members)
{
    const Set before = set;
    TestDialogs().Script(dialog, plat::HeadlessDialogScript()
                                     .Run([&](plat::Dialog& d) { ExpectShown(d, shown, members); })
                                     .PressCancel());
    EXPECT_EQ(set.EditParameters(), 0) << dialog;
    EXPECT_TRUE(seriestest::SameBits(set, before)) << dialog;
    TestDialogs().Reset();
}

// Every row in both variants and every scanning-probe row on the models that open a dialog
// shows the set's values; Cancel leaves the whole object bit for bit (the sensitivity disagrees
// with its index and is not derived again).
template <class Set>
void ExpectEveryDialogShowsTheSetAndCancelKeepsEveryBit(std::span<const Row> rows, std::span<const ModelRow> models)
{
    for (const Row& row : rows) {
        for (const int twoChannel : {0, 5}) {
            Set set;
            const auto shown = FillDistinct(set);
            set.technique = row.technique;
            set.twoChannel = twoChannel;
            set.sensitivity = 0.5f;
            const bool two = twoChannel != 0 && row.twoChannels != row.oneChannel;
            const std::string members = two ? std::string(row.members) + " " + row.additions : row.members;
            SCOPED_TRACE(::testing::Message() << "technique " << row.technique << " variant " << twoChannel);
            ExpectShowsAndCancelKeeps(set, shown, two ? row.twoChannels : row.oneChannel, members);
        }
    }
    for (const ModelRow& row : models) {
        for (const std::int32_t model : {kBaseModel, kModelB, kModelC}) {
            Set set;
            const auto shown = FillDistinct(set);
            set.technique = row.technique;
            set.modelNumber = model;
            set.sensitivity = 0.5f;
            const bool base = model == kBaseModel;
            const std::string members = base ? row.members : std::string(row.members) + " " + row.additions;
            SCOPED_TRACE(::testing::Message() << "technique " << row.technique << " model " << model);
            ExpectShowsAndCancelKeeps(set, shown, base ? row.baseModel : row.modelsBC, members);
        }
    }
}

// Answers every box at once and keeps their texts: for edits whose normaliser may warn.
class BoxLog : public plat::NullUiServices {
public:
    BoxLog() { plat::InstallUi(this); }
    ~BoxLog() override { plat::InstallUi(&TestUi()); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        texts.push_back(request.text);
        return plat::MessageResult::Ok;
    }
    void Beep(plat::BeepKind) override {}

    int CountStartingWith(const std::string& start) const
    {
        return static_cast<int>(
            std::count_if(texts.begin(), texts.end(), [&](const std::string& text) { return text.starts_with(start); }));
    }

    std::vector<std::string> texts;
};

// The dialog the tables name for an id, variant and model; 0 for none.
inline int ExpectedDialog(std::span<const Row> rows, std::span<const ModelRow> models, int technique,
                          int twoChannel, std::int32_t model)
{
    for (const Row& row : rows) {
        if (row.technique == technique) {
            return twoChannel != 0 ? row.twoChannels : row.oneChannel;
        }
    }
    for (const ModelRow& row : models) {
        if (row.technique == technique) {
            return model == kBaseModel ? row.baseModel : model == kModelB || model == kModelC ? row.modelsBC : 0;
        }
    }
    return 0;
}

// For every id -2 .. 46, the variants 0, 5 and -1 and the four kinds of model: the dialog the
// tables name opens (or none), a dialog given up (-1) counts as confirmation, an id without a
// case shows the invalid-technique box, then both indices become values and the set is
// normalised; the result is 1.
template <class Set>
void ExpectRoutingForEveryIdVariantAndModel(std::span<const Row> rows, std::span<const ModelRow> models)
{
    for (int technique = -2; technique <= 46; ++technique) {
        for (const int twoChannel : {0, 5, -1}) {
            for (const std::int32_t model : {kBaseModel, kModelB, kModelC, kOtherModel}) {
                SCOPED_TRACE(::testing::Message()
                             << "technique " << technique << " variant " << twoChannel << " model " << model);
                TestDialogs().Reset();
                BoxLog boxes;
                Set set;
                set.technique = technique;
                set.twoChannel = twoChannel;
                set.modelNumber = model;
                set.sensIndex = 12;
                set.sens2Index = 9;
                const int expected = ExpectedDialog(rows, models, technique, twoChannel, model);
                const bool hasCase = expected != 0 || ExpectedDialog(rows, models, technique, 0, kBaseModel) != 0;
                if (expected != 0) {
                    TestDialogs().Script(expected,
                                         plat::HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
                }
                EXPECT_EQ(set.EditParameters(), 1);
                if (expected == 0) {
                    EXPECT_TRUE(TestDialogs().Runs().empty());
                } else {
                    ASSERT_EQ(TestDialogs().Runs().size(), 1u);
                    EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected);
                }
                EXPECT_EQ(boxes.CountStartingWith("Invalid technique ID = " + std::to_string(technique) + ".\n\n"),
                          hasCase ? 0 : 1);
                EXPECT_EQ(set.sensitivity, 1e-6f);
                EXPECT_EQ(set.sensitivity2, 1e-10f);
            }
        }
    }
}

// Every float member, element by element.
template <class Set, class Visit>
void ForEachFloat(Set& s, Visit visit)
{
    for (float* member :
         {&s.initE,          &s.finalE,          &s.highE,          &s.lowE,
          &s.differentialE,  &s.scanRate,        &s.incrE,          &s.initPolarity,
          &s.segments,       &s.sweepSegments,   &s.sampleIntervalUsed, &s.sampleInterval,
          &s.sensitivity,    &s.sensitivity2,    &s.quietTime,      &s.pulseWidth,
          &s.pulseWidth2,    &s.sampleWidth,     &s.runTime,        &s.pulsePeriod,
          &s.amplitude,      &s.frequency,       &s.phase,          &s.endCurrentRatio,
          &s.preelectrolysisE, &s.holdTime,      &s.lowFreq,        &s.highFreq,
          &s.impParamA,      &s.measTime,        &s.depositionE,    &s.depositionTime,
          &s.current1,       &s.current2,        &s.rdeRate,        &s.probeE,
          &s.probeEOnValue,  &s.substrateE,      &s.substrateEOnValue, &s.pulseE,
          &s.pulseE2,        &s.pulseT,          &s.pulseT2,        &s.delayTime,
          &s.incrDist,       &s.incrTime,        &s.xDistance,      &s.yDistance,
          &s.maxIncr,        &s.withdrawDist,    &s.endCurrentLevel, &s.currentLimit,
          &s.currentTolerance, &s.impedanceSetpoint}) {
        visit(*member);
    }
    if constexpr (requires { s.xTiltRatio; }) {
        visit(s.xTiltRatio);
        visit(s.yTiltRatio);
    }
    for (auto* table : {&s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate, &s.bandAverages}) {
        for (float& element : *table) {
            visit(element);
        }
    }
    for (float& element : s.cycleCounts) {
        visit(element);
    }
}

// Values no dialog takes and no normaliser expects, in every float member at once, for every id,
// both variants and every kind of model, with OK pressed in whatever dialog opens (a refused
// value gives the dialog up, which also confirms): every edit ends with 1.
template <class Set>
void ExpectHostileValuesEndEveryEdit(std::span<const Row> rows, std::span<const ModelRow> models)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float hostile[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f};
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (const float value : hostile) {
            for (const int twoChannel : {0, 1}) {
                for (const std::int32_t model : {kBaseModel, kModelB, kModelC, kOtherModel}) {
                    Set set;
                    set.technique = technique;
                    set.twoChannel = twoChannel;
                    set.modelNumber = model;
                    set.e2On = 1;
                    set.auxInputOn = 1;
                    set.auxCurrentControlOn = 1;
                    set.autoSens = 1;
                    ForEachFloat(set, [&](float& f) { f = value; });
                    const int dialog = ExpectedDialog(rows, models, technique, twoChannel, model);
                    if (dialog != 0) {
                        TestDialogs().Script(dialog, plat::HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
                    }
                    EXPECT_EQ(set.EditParameters(), 1) << technique << " " << value;
                    TestDialogs().Reset();
                }
            }
        }
    }
}

}  // namespace zatest
