#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "platform/Dialog.h"
#include "platform/NullUiServices.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace seriestest {

// A value on a grid as the normalisers store it: the step count times the widened step, stored as
// single precision (9 x 0.1 is 0.90000004, not the nearest single precision value to 0.9).
inline float OnGrid(int steps, float step)
{
    return static_cast<float>(steps * static_cast<double>(step));
}

template <class Set>
bool SameBits(const Set& a, const Set& b)
{
    return std::memcmp(&a, &b, sizeof(Set)) == 0;
}

// How a member shows in its control: the text of an edit, the position in a list, a check state.
struct Shown {
    enum class Kind { Text, Selection, Check } kind;
    std::string text;
    int position = 0;
};

// Every member a routing row can name, set to a value of its own, with what its control shows.
template <class Set>
std::map<std::string, Shown> FillDistinct(Set& s)
{
    using K = Shown::Kind;
    std::map<std::string, Shown> shown;
    const auto real = [&](const std::string& name, float& member, float value, const std::string& text) {
        member = value;
        shown[name] = {K::Text, text};
    };
    const auto word = [&](const std::string& name, std::int32_t& member, int value, K kind) {
        member = value;
        shown[name] = {kind, std::to_string(value), value};
    };
    real("initE", s.initE, 0.1f, "0.1");
    real("finalE", s.finalE, 0.2f, "0.2");
    real("highE", s.highE, 0.3f, "0.3");
    real("lowE", s.lowE, -0.3f, "-0.3");
    real("scanRate", s.scanRate, 0.05f, "0.05");
    real("incrE", s.incrE, 0.002f, "0.002");
    s.initPolarity = 1.0f;
    shown["initPolarity"] = {K::Selection, "", 1};
    real("segments", s.segments, 4.0f, "4");
    real("sweepSegments", s.sweepSegments, 3.0f, "3");
    real("sampleInterval", s.sampleInterval, 0.002f, "0.002");
    real("quietTime", s.quietTime, 3.0f, "3");
    real("pulseWidth", s.pulseWidth, 0.06f, "0.06");
    real("pulseWidth2", s.pulseWidth2, 0.07f, "0.07");
    real("sampleWidth", s.sampleWidth, 0.02f, "0.02");
    real("runTime", s.runTime, 50.0f, "50");
    real("pulsePeriod", s.pulsePeriod, 0.5f, "0.5");
    real("amplitude", s.amplitude, 0.03f, "0.03");
    real("frequency", s.frequency, 25.0f, "25");
    real("endCurrentRatio", s.endCurrentRatio, 9.0f, "9");
    real("preelectrolysisE", s.preelectrolysisE, -0.4f, "-0.4");
    real("holdTime", s.holdTime, 6.0f, "6");
    real("lowFreq", s.lowFreq, 5.0f, "5");
    real("highFreq", s.highFreq, 5000.0f, "5000");
    real("depositionE", s.depositionE, -0.6f, "-0.6");
    real("depositionTime", s.depositionTime, 12.0f, "12");
    real("rdeRate", s.rdeRate, 400.0f, "400");
    for (int k = 0; k < 5; ++k) {
        real("cycleCounts[" + std::to_string(k) + "]", s.cycleCounts[k], static_cast<float>(7 - k), std::to_string(7 - k));
    }
    for (int k = 0; k < 6; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        real("levelE" + at, s.levelE[k], 0.41f + 0.01f * k, "0.4" + std::to_string(k + 1));
        real("levelT" + at, s.levelT[k], 1.5f + k, std::to_string(k + 1) + ".5");
        real("stepInitE" + at, s.stepInitE[k], -0.1f * (k + 1), "-0." + std::to_string(k + 1));
        real("stepFinalE" + at, s.stepFinalE[k], 0.5f + 0.25f * k, "");
        real("stepRate" + at, s.stepRate[k], 0.125f * (k + 1), "");
    }
    for (int k = 0; k < 6; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        std::ostringstream finalText;
        finalText << 0.5 + 0.25 * k;
        shown["stepFinalE" + at].text = finalText.str();
        std::ostringstream rateText;
        rateText << 0.125 * (k + 1);
        shown["stepRate" + at].text = rateText.str();
    }
    word("sensIndex", s.sensIndex, 2, K::Selection);
    word("sens2Index", s.sens2Index, 3, K::Selection);
    word("e2On", s.e2On, 1, K::Check);
    word("i2On", s.i2On, 1, K::Check);
    word("completeCycles", s.completeCycles, 1, K::Check);
    if constexpr (requires { s.e2Scan; }) {
        word("e2Scan", s.e2Scan, 1, K::Check);
    }
    if constexpr (requires { s.scalesDuringRun; }) {
        word("scalesDuringRun", s.scalesDuringRun, 2, K::Selection);
    }
    if constexpr (requires { s.autoSens; }) {
        word("autoSens", s.autoSens, 1, K::Check);
        word("impSensFlags[0]", s.impSensFlags[0], 2, K::Selection);
        word("zeroCorrection", s.zeroCorrection, 1, K::Check);
    }
    return shown;
}

// Checks that each "member@control" of the list shows in its control as the set holds it.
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
        const Shown& expected = found->second;
        switch (expected.kind) {
        case Shown::Kind::Text:
            EXPECT_EQ(dialog.Text(control), expected.text) << token;
            break;
        case Shown::Kind::Selection:
            EXPECT_EQ(dialog.Selection(control), expected.position) << token;
            break;
        case Shown::Kind::Check:
            EXPECT_EQ(dialog.Check(control), expected.position) << token;
            break;
        }
    }
}

// Answers every box at once and keeps no record: for tests that feed values no dialog takes.
class PermissiveUi : public plat::NullUiServices {
public:
    PermissiveUi() { plat::InstallUi(this); }
    ~PermissiveUi() override { plat::InstallUi(&TestUi()); }
    PermissiveUi(const PermissiveUi&) = delete;
    PermissiveUi& operator=(const PermissiveUi&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest&) override { return plat::MessageResult::Ok; }
    void Beep(plat::BeepKind) override {}
};

// OK as a user presses it; where the dialog refuses a value, the dialog is given up as one that
// could not be created (-1), which the sets also take as confirmation.
inline void PressOkOrGiveUp(plat::Dialog& dialog)
{
    dialog.EndDialog(dialog.UpdateData(true) ? 1 : -1);
}

}  // namespace seriestest
