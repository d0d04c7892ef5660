/*
 * Supplies what dialog tests need to compare a set with its controls and to follow message boxes.
 * FillDistinctQcm writes known values into a set and returns, by member name, what the matching
 * control should show, so that a test can look up the expectation for a routing row. BoxLog
 * replaces the installed UI while it lives and records beeps and boxes in the order they arrive.
 * Both adapt to their user: the filler skips members a set does not have, and the log answers
 * without a queued result.
 */
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/NullUiServices.h"
#include "platform/UiServices.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

// Fixtures for the sets of the quartz-crystal-microbalance series and their kin: every member a
// routing row can name, set to a value of its own that no switch limit clears before the dialog
// (a scan rate of 0.01 V/s and a sample interval of 5 ms), with what its control shows.
namespace seriestest {

// The set is changed in place and the expectations are built in the same calls, so value and
// expected display cannot drift apart. A new member should go through one of the two lambdas for
// the same reason.
template <class Set>
std::map<std::string, Shown> FillDistinctQcm(Set& s)
{
    using K = Shown::Kind;
    std::map<std::string, Shown> shown;
    // A fresh stream prints six significant digits, which hides float rounding: 0.1f is recorded
    // as "0.1" and 5000.0f as "5000".
    const auto real = [&](const std::string& name, float& member, float value) {
        member = value;
        std::ostringstream text;
        text << value;
        shown[name] = {K::Text, text.str()};
    };
    // The number is stored beside its text, so a selection or check box can be compared by index
    // or state.
    const auto word = [&](const std::string& name, std::int32_t& member, int value, K kind) {
        member = value;
        shown[name] = {kind, std::to_string(value), value};
    };
    real("initE", s.initE, 0.1f);
    real("finalE", s.finalE, 0.2f);
    real("highE", s.highE, 0.3f);
    real("lowE", s.lowE, -0.3f);
    real("scanRate", s.scanRate, 0.01f);
    real("incrE", s.incrE, 0.002f);
    // This member is a float, yet its control is a selection, so neither lambda fits: the value
    // 1.0 is recorded by hand as index 1 with no text.
    s.initPolarity = 1.0f;
    shown["initPolarity"] = {K::Selection, "", 1};
    real("segments", s.segments, 4.0f);
    real("sweepSegments", s.sweepSegments, 3.0f);
    real("sampleInterval", s.sampleInterval, 0.005f);
    real("sampleIntervalUsed", s.sampleIntervalUsed, 0.006f);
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
    real("current1", s.current1, 0.001f);
    real("current2", s.current2, -0.002f);
    real("rdeRate", s.rdeRate, 400.0f);
    for (std::size_t k = 0; k < s.cycleCounts.size(); ++k) {
        // The subtraction is done in std::size_t before the cast, so the values count down 7, 6, 5
        // only as long as the array has no more than eight elements.
        real("cycleCounts[" + std::to_string(k) + "]", s.cycleCounts[k], static_cast<float>(7 - k));
    }
    if constexpr (requires { s.highBandCycles; }) {
        for (std::size_t k = 0; k < s.highBandCycles.size(); ++k) {
            real("highBandCycles[" + std::to_string(k) + "]", s.highBandCycles[k], static_cast<float>(9 - k));
        }
    }
    // The first six entries of each table get values that differ by position, so a row bound to
    // the wrong index shows up: levelE runs from 0.41 to 0.46, levelT from 1.5 to 6.5, and
    // stepRate from 0.125 to 0.75.
    for (int k = 0; k < 6; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        real("levelE" + at, s.levelE[k], 0.41f + 0.01f * k);
        real("levelT" + at, s.levelT[k], 1.5f + k);
        real("stepInitE" + at, s.stepInitE[k], -0.1f * (k + 1));
        real("stepFinalE" + at, s.stepFinalE[k], 0.5f + 0.25f * k);
        real("stepRate" + at, s.stepRate[k], 0.125f * (k + 1));
    }
    word("sensIndex", s.sensIndex, 2, K::Selection);
    word("scalesDuringRun", s.scalesDuringRun, 2, K::Selection);
    word("autoSens", s.autoSens, 1, K::Check);
    // Only the first flag is filled and recorded; the rest of the array keeps what the set had.
    word("impSensFlags[0]", s.impSensFlags[0], 2, K::Selection);
    for (std::size_t k = 0; k < s.pointsPerDecade.size(); ++k) {
        // The index cycles through 1 to 5, so element 5 gets 1 again.
        word("pointsPerDecade[" + std::to_string(k) + "]", s.pointsPerDecade[k], static_cast<int>(k % 5) + 1,
             K::Selection);
    }
    // A member the set lacks also gets no entry in the map, so a test must not expect every name
    // for every set.
    if constexpr (requires { s.completeCycles; }) {
        word("completeCycles", s.completeCycles, 1, K::Check);
    }
    if constexpr (requires { s.openCircuit; }) {
        word("openCircuit", s.openCircuit, 1, K::Check);
        word("openCircuit2", s.openCircuit2, 1, K::Check);
    }
    if constexpr (requires { s.qcmOn; }) {
        word("qcmOn", s.qcmOn, 1, K::Check);
    }
    if constexpr (requires { s.auxInputOn; }) {
        word("auxInputOn", s.auxInputOn, 1, K::Check);
    }
    if constexpr (requires { s.highResAdc; }) {
        word("highResAdc", s.highResAdc, 1, K::Check);
    }
    if constexpr (requires { s.impBias; }) {
        word("impBias", s.impBias, 2, K::Selection);
    }
    if constexpr (requires { s.finalEOn; }) {
        word("finalEOn", s.finalEOn, 1, K::Check);
    }
    if constexpr (requires { s.ocpAsCenterE; }) {
        word("ocpAsCenterE", s.ocpAsCenterE, 1, K::Check);
    }
    return shown;
}

// The message-box log: every beep and box in the order they come ("beep", then the box's text);
// boxes are answered at once.
class BoxLog : public plat::NullUiServices {
public:
    // The object registers its own address, so it must stay alive while boxes can come up. That is
    // also why copying is deleted.
    BoxLog() { plat::InstallUi(this); }
    // The shared test UI is put back, not whatever was installed before, so an inner log would end
    // the recording of an outer one.
    ~BoxLog() override { plat::InstallUi(&TestUi()); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        // Text goes into the common sequence and the whole request into boxes. As beeps are in
        // events only, the indexes differ: after a beep and a box, the box is events[1] but
        // boxes[0].
        events.push_back(request.text);
        boxes.push_back(request);
        return plat::MessageResult::Ok;
    }
    void Beep(plat::BeepKind) override { events.push_back("beep"); }

    std::vector<std::string> events;
    std::vector<plat::MessageRequest> boxes;
};

}  // namespace seriestest
