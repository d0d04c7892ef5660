/*
 * Checks the series profiles in two ways: by rules that must hold for every row of the list, and
 * by comparing ten chosen rows with values written out here. The first test walks the whole list
 * and knows no series by its numbers; the second looks each series up by name and compares the
 * profile field by field. The tests share no state, so either can run alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/techdlg/SeriesProfiles.h"

namespace {

TEST(SeriesProfiles, EverySeriesOnceWithASymmetricRangeAndAScaleOrAChoice)
{
    std::set<std::string> seen;
    for (const SeriesProfile& profile : SeriesProfiles()) {
        const std::string series(profile.series);
        // The second member of insert's result is false when the name is already in the set, so a
        // duplicate row fails here under its own name.
        EXPECT_TRUE(seen.insert(series).second) << series;
        EXPECT_GE(profile.potentialLimit, 0.0f) << series;
        const bool modeGroup = profile.electrode2 == Electrode2Controls::ModeGroup;
        // Both differential limits are positive exactly for mode group rows, such as 0.4 and 0.2
        // for KoC, and not above zero elsewhere.
        EXPECT_EQ(modeGroup, profile.cyclicDifferentialLimit > 0.0f) << series;
        EXPECT_EQ(modeGroup, profile.linearDifferentialLimit > 0.0f) << series;
        const bool channels = profile.electrode2 == Electrode2Controls::ChannelBoxes;
        // Either source is enough: Yid has an empty list but a choice, while Wa has neither and
        // passes because it uses channel boxes.
        const bool hasScale = !profile.sensitivity.empty() || profile.choice != nullptr;
        EXPECT_EQ(hasScale, !channels) << series;
    }
    // Adding or dropping a series means changing this count too.
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_EQ(FindSeriesProfile("ZoA"), nullptr);
}

TEST(SeriesProfiles, RowsAsTheSweepDialogsUseThem)
{
    struct Row {
        const char* series;
        float potentialLimit;
        SensitivityList sensitivity;
        const SensitivityConvention* choice;
        Electrode2Controls electrode2;
        float cyclicDifferentialLimit;
        float linearDifferentialLimit;
    };
    const Row rows[] = {
        {"Zi", 10, g_sensDecadeFrom2e1To1e10, nullptr, Electrode2Controls::None, 0, 0},
        {"Yu", 2, g_sensDecadeFrom1e3To1e9, nullptr, Electrode2Controls::OnAndScan, 0, 0},
        {"Ki", 10, g_sens125From1e1To1e12, &kFlagChoice, Electrode2Controls::None, 0, 0},
        {"Ko", 10, g_sensDecadeFrom1e1To1e12, &kTwoWayChoice, Electrode2Controls::OnOnly, 0, 0},
        {"KoB", 10, g_sens125From1e1To1e12, nullptr, Electrode2Controls::ModeGroup, 0.2f, 0.2f},
        {"KoC", 10, g_sensDecadeFrom1e1To1e12, &kThreeWayChoice, Electrode2Controls::ModeGroup, 0.4f, 0.2f},
        {"Yi", 3.275f, g_sensDecadeFrom1e3To1e12, nullptr, Electrode2Controls::None, 0, 0},
        {"YoD", 10, g_sensDecadeFrom1e1To1e12, nullptr, Electrode2Controls::ModeGroup, 5, 5},
        {"Yid", 10, {}, &kThreeWayChoice, Electrode2Controls::None, 0, 0},
        {"Wa", 5, {}, nullptr, Electrode2Controls::ChannelBoxes, 0, 0},
    };
    for (const Row& row : rows) {
        const SeriesProfile* profile = FindSeriesProfile(row.series);
        // Ends the test at an unknown name, before the pointer is dereferenced below.
        ASSERT_NE(profile, nullptr) << row.series;
        EXPECT_EQ(profile->potentialLimit, row.potentialLimit) << row.series;
        // Compares addresses, not contents: a profile holding an equal copy of the list would
        // fail.
        EXPECT_EQ(profile->sensitivity.data(), row.sensitivity.data()) << row.series;
        EXPECT_EQ(profile->choice, row.choice) << row.series;
        EXPECT_EQ(profile->electrode2, row.electrode2) << row.series;
        EXPECT_EQ(profile->cyclicDifferentialLimit, row.cyclicDifferentialLimit) << row.series;
        EXPECT_EQ(profile->linearDifferentialLimit, row.linearDifferentialLimit) << row.series;
    }
    EXPECT_EQ(FindSeriesProfile("Ko")->electrode2Sensitivity.data(), g_sensDecadeFrom1e1To1e7.data());
    EXPECT_EQ(FindSeriesProfile("KoA")->electrode2Sensitivity.data(), g_sens125From1e1To1e10.data());
    EXPECT_NE(FindSeriesProfile("YeD")->extras & kExtraElectrodeSwap, 0u);
    EXPECT_NE(FindSeriesProfile("KaA")->extras & kExtraQcm, 0u);
}

}  // namespace
