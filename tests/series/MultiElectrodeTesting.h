/*
 * Fills a parameter set with values that can be told apart and runs table-driven checks of which
 * dialog a technique opens. FillDistinct writes the members and returns, by member name, what the
 * controls should show; a routing row ties those names to control ids, and ExpectShown compares
 * the two on the open dialog. One runner presses Cancel and wants the set unchanged, the other
 * gives the dialog up and wants sensitivities derived and the quiet time normalised. Both work
 * through the global TestDialogs(), so they reset it between passes. BoxWatcher stands apart and
 * records message boxes and beeps while it lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/NullUiServices.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

// Helpers for the sets of the multi-electrode series and of the eight-channel series.
namespace multitest {

using seriestest::Shown;

// Every member a routing row of a multi-electrode set can name, set to a value of its own, with
// what its control shows. A value is the single-precision value of the text its control shows.
template <class Set>
std::map<std::string, Shown> FillDistinct(Set& s)
{
    using K = Shown::Kind;
    // The keys have to be spelled as in the rows' member lists, for example "levelE[2]", since
    // that is how a control finds its expected value.
    std::map<std::string, Shown> shown;
    const auto real = [&](const std::string& name, float& member, const std::string& text) {
        member = std::stof(text);
        shown[name] = {K::Text, text};
    };
    const auto word = [&](const std::string& name, std::int32_t& member, int value, K kind) {
        member = value;
        shown[name] = {kind, std::to_string(value), value};
    };
    const auto at = [](const std::string& name, std::size_t k) { return name + "[" + std::to_string(k) + "]"; };
    real("initE", s.initE, "0.1");
    real("finalE", s.finalE, "0.2");
    real("highE", s.highE, "0.3");
    real("lowE", s.lowE, "-0.3");
    real("scanRate", s.scanRate, "0.05");
    real("incrE", s.incrE, "0.002");
    s.initPolarity = 1.0f;
    // The member is a float but its control is a choice, so the expectation is a position and no
    // text.
    shown["initPolarity"] = {K::Selection, "", 1};
    real("segments", s.segments, "4");
    real("sweepSegments", s.sweepSegments, "3");
    real("sampleInterval", s.sampleInterval, "0.002");
    real("quietTime", s.quietTime, "3");
    real("pulseWidth", s.pulseWidth, "0.06");
    real("sampleWidth", s.sampleWidth, "0.02");
    real("runTime", s.runTime, "50");
    real("pulsePeriod", s.pulsePeriod, "0.5");
    real("amplitude", s.amplitude, "0.03");
    real("frequency", s.frequency, "25");
    if constexpr (requires { s.sampleIntervalUsed; }) {
        real("sampleIntervalUsed", s.sampleIntervalUsed, "0.003");
    }
    for (std::size_t k = 0; k < s.levelE.size(); ++k) {
        // Gives 0.11, 0.21, 0.31 and so on, so two controls wired to each other's element show up
        // as a mismatch.
        real(at("levelE", k), s.levelE[k], "0." + std::to_string(k + 1) + "1");
    }
    for (std::size_t k = 0; k < s.levelT.size(); ++k) {
        real(at("levelT", k), s.levelT[k], std::to_string(k + 1) + ".5");
    }
    for (std::size_t k = 0; k < 6; ++k) {
        real(at("stepInitE", k), s.stepInitE[k], "-0." + std::to_string(k + 1));
        real(at("stepFinalE", k), s.stepFinalE[k], "0.7" + std::to_string(k + 1));
        real(at("stepRate", k), s.stepRate[k], "0.0" + std::to_string(k + 1) + "5");
    }
    if constexpr (requires { s.electrodeOn; }) {
        // The pattern has eight entries and is indexed by the set's own size, so a set with more
        // than eight electrodes needs a longer one.
        constexpr std::array<int, 8> on{1, 0, 1, 1, 0, 1, 0, 1};
        for (std::size_t k = 0; k < s.electrodeOn.size(); ++k) {
            word(at("electrodeOn", k), s.electrodeOn[k], on[k], K::Check);
        }
        word("e2Scan", s.e2Scan, 1, K::Check);
        for (std::size_t k = 0; k < s.electrodeScan.size(); ++k) {
            word(at("electrodeScan", k), s.electrodeScan[k], static_cast<int>(k % 2), K::Check);
        }
        for (std::size_t k = 0; k < s.channelSensIndex.size(); ++k) {
            // Eight channels get 1, 2, 3, 4, 5, 6, 0, 1: neighbours differ, and the values stay
            // within 0 to 6.
            word(at("channelSensIndex", k), s.channelSensIndex[k], static_cast<int>((k + 1) % 7), K::Selection);
        }
        word("scalesDuringRun", s.scalesDuringRun, 2, K::Selection);
    }
    if constexpr (requires { s.completeCycles; }) {
        word("completeCycles", s.completeCycles, 1, K::Check);
    }
    if constexpr (requires { s.individualCells; }) {
        word("individualCells", s.individualCells, 1, K::Check);
        word("finalEOn", s.finalEOn, 1, K::Check);
    }
    if constexpr (requires { s.acCoupling; }) {
        for (std::size_t k = 0; k < 4; ++k) {
            // Coupling runs 0, 1, 0, 1 and gain 1, 0, 1, 0, so for the same electrode the two
            // boxes differ and a mix-up of them is seen.
            word(at("acCoupling", k), s.acCoupling[k], static_cast<int>(k % 2), K::Check);
            word(at("electrodeGain", k), s.electrodeGain[k], static_cast<int>((k + 1) % 2), K::Check);
        }
    }
    if constexpr (requires { s.totalPoints; }) {
        // The set holds the number of points while the control shows a list position; 16384 is
        // expected at position 1.
        s.totalPoints = 16384.0f;
        shown["totalPoints"] = {K::Selection, "", 1};
    }
    return shown;
}

// "member[first]@id member[first+1]@id ..." for consecutive elements.
inline std::string Elements(const std::string& member, int first, const std::vector<int>& ids)
{
    std::string list;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        // Elements("levelE", 2, {40, 41}) gives " levelE[2]@40 levelE[3]@41"; the leading space
        // lets the result be appended to a list that already has entries.
        list += " " + member + "[" + std::to_string(first + static_cast<int>(k)) + "]@" + std::to_string(ids[k]);
    }
    return list;
}

// Every box shown, and a look at the set while each one is on the screen.
class BoxWatcher : public plat::NullUiServices {
public:
    explicit BoxWatcher(std::function<std::string()> look = {}) : m_look(std::move(look)) { plat::InstallUi(this); }
    // Installs TestUi() and not whatever was there before, so the lifetimes of two watchers should
    // not overlap.
    ~BoxWatcher() override { plat::InstallUi(&TestUi()); }
    // The installed pointer is the address of this object, so a copy would not be the one that
    // receives the boxes.
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        texts.push_back(request.text);
        captions.push_back(request.caption);
        // Without a look function looks stays empty; with one it has an entry per box, at the same
        // positions as texts and captions.
        if (m_look) {
            looks.push_back(m_look());
        }
        return plat::MessageResult::Ok;
    }
    void Beep(plat::BeepKind) override { ++beeps; }

    std::vector<std::string> texts;
    std::vector<std::string> captions;
    std::vector<std::string> looks;
    int beeps = 0;

private:
    std::function<std::string()> m_look;
};

// A routing row: the technique, the dialog it opens and the members with their controls.
struct RoutingRow {
    int technique;
    // A function and not a number, so a table can be set up without building a dialog;
    // TemplateOf<SomeDialog> fits here.
    int (*dialog)();
    std::string members;
};

template <class Dialog>
int TemplateOf()
{
    return Dialog().Id();
}

inline const RoutingRow* RowOf(const std::vector<RoutingRow>& rows, int technique)
{
    for (const RoutingRow& row : rows) {
        if (row.technique == technique) {
            return &row;
        }
    }
    // No row means that the technique is expected to open no dialog.
    return nullptr;
}

// Each row opens its dialog with the set's values shown in their controls; Cancel returns 0
// and leaves every bit of the set, the sensitivity values included.
template <class Set>
void ExpectEveryRowShowsTheSetAndCancelKeepsIt(const std::vector<RoutingRow>& rows)
{
    for (const RoutingRow& row : rows) {
        Set set;
        const auto shown = FillDistinct(set);
        set.technique = row.technique;
        // If Cancel ran the step from index to value, this 0.5 would be replaced and the bit
        // comparison below would fail.
        set.channelSensitivity[0] = 0.5f;  // disagrees with its index
        const Set before = set;
        TestDialogs().Script(row.dialog(),
                             plat::HeadlessDialogScript()
                                 .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, row.members); })
                                 .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(seriestest::SameBits(set, before)) << row.technique;
        TestDialogs().Reset();
    }
}

// For every id from -2 to 46: the row's dialog opens or none (a dialog given up, -1, confirms),
// every channel's index becomes its value (index 9 leaves the last channel's value), the quiet
// time is normalised and 1 is returned.
template <class Set>
void ExpectRoutingForEveryId(const std::vector<RoutingRow>& rows, const std::vector<float>& decades)
{
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        TestDialogs().Reset();
        Set set;
        set.technique = technique;
        const std::size_t channels = set.channelSensIndex.size();
        for (std::size_t k = 0; k < channels; ++k) {
            set.channelSensIndex[k] = static_cast<std::int32_t>(k % decades.size());
        }
        // Index 9 must lie outside the decade list, so callers pass at most nine decades; the 0.25
        // set next has to survive the edit.
        set.channelSensIndex[channels - 1] = 9;
        set.channelSensitivity[channels - 1] = 0.25f;
        set.quietTime = 0.995f;
        const RoutingRow* row = RowOf(rows, technique);
        const int expected = row == nullptr ? 0 : row->dialog();
        if (expected != 0) {
            TestDialogs().Script(expected, plat::HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // Ends the function when the count is wrong, because the next line reads element 0.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        // Stops one short of the last channel, whose index has no decade and which is checked on
        // its own below.
        for (std::size_t k = 0; k + 1 < channels; ++k) {
            EXPECT_EQ(set.channelSensitivity[k], decades[k % decades.size()]) << technique << " channel " << k;
        }
        EXPECT_EQ(set.channelSensitivity[channels - 1], 0.25f) << technique;
        EXPECT_EQ(set.quietTime, 1.0f) << technique;
    }
    TestDialogs().Reset();
}

}  // namespace multitest
