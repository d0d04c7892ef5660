/*
 * Holds one constant table row per hardware series and looks rows up by series name. Rows are
 * filled by position, so the order of values must follow the members of SeriesProfile; the two
 * differential limits are neighbouring floats, and swapping them would still compile, which
 * matters for KoC with 0.4 cyclic and 0.2 linear. An empty list and a null choice are meaningful
 * values: Yid has no fixed scale but a choice, Wa has neither. The extras are bits joined with |,
 * and both functions hand out the table itself, not copies.
 */
#include "tests/techdlg/SeriesProfiles.h"

#include <algorithm>

namespace {

// Bits 0, 1, 2 and 5, or 39. The KiA, KiB and KoB rows build on it, so a flag added here reaches
// all three; KiB adds the bias flag on top.
constexpr unsigned kExtrasKiA = kExtraAutoSens | kExtraAuxRecording | kExtraHighResolutionAdc | kExtraCenterPotential;
// Differs from kExtrasKiA in having the final E flag in place of the high resolution ADC: bits 0,
// 1, 4 and 5, or 51. YiC, Yid and YoD spell out their flags instead, as they have no center
// potential.
constexpr unsigned kExtrasYaC = kExtraAutoSens | kExtraAuxRecording | kExtraEnableFinalE | kExtraCenterPotential;

using E2 = Electrode2Controls;

// clang-format off
const SeriesProfile kSeriesProfiles[] = {
    {"Zi", 10, g_sensDecadeFrom2e1To1e10, nullptr, E2::None, {}, 0, 0, kExtraAutoSens | kExtraCenterPotential},
    {"ZiA", 10, g_sens125From2e1To1e12, nullptr, E2::None, {}, 0, 0,
     kExtraAutoSens | kExtraAuxRecording | kExtraCenterPotential},
    {"Zo", 2, g_sensDecadeFrom1e3To1e9, nullptr, E2::None, {}, 0, 0, kExtraNone},
    {"Yu", 2, g_sensDecadeFrom1e3To1e9, nullptr, E2::OnAndScan, {}, 0, 0, kExtraNone},
    {"Ka", 10, g_sens125From1e1To1e12, nullptr, E2::None, {}, 0, 0, kExtraAutoSens | kExtraQcm},
    {"KaA", 10, g_sens125From1e1To1e12, nullptr, E2::None, {}, 0, 0,
     kExtraAutoSens | kExtraAuxRecording | kExtraHighResolutionAdc | kExtraQcm | kExtraBiasDcCurrent},
    {"KaB", 10, g_sensDecadeFrom1e1To1e12, nullptr, E2::None, {}, 0, 0,
     kExtraAutoSens | kExtraAuxRecording | kExtraQcm | kExtraEnableFinalE | kExtraCenterPotential |
         kExtraBiasDcCurrent},
    {"Ki", 10, g_sens125From1e1To1e12, &kFlagChoice, E2::None, {}, 0, 0, kExtraAutoSens},
    {"KiA", 10, g_sens125From1e1To1e12, &kFlagChoice, E2::None, {}, 0, 0, kExtrasKiA},
    {"KiB", 10, g_sens125From1e1To1e12, &kFlagChoice, E2::None, {}, 0, 0, kExtrasKiA | kExtraBiasDcCurrent},
    {"KiC", 10, g_sensDecadeFrom1e1To1e12, &kThreeWayChoice, E2::None, {}, 0, 0,
     kExtraAutoSens | kExtraAuxRecording | kExtraEnableFinalE | kExtraCenterPotential | kExtraBiasDcCurrent},
    {"Ko", 10, g_sensDecadeFrom1e1To1e12, &kTwoWayChoice, E2::OnOnly, g_sensDecadeFrom1e1To1e7, 0, 0, kExtraAutoSens},
    {"KoA", 10, g_sens125From1e1To1e12, nullptr, E2::OnOnly, g_sens125From1e1To1e10, 0, 0,
     kExtraAutoSens | kExtraAuxRecording | kExtraHighResolutionAdc},
    {"KoB", 10, g_sens125From1e1To1e12, nullptr, E2::ModeGroup, {}, 0.2f, 0.2f, kExtrasKiA},
    {"KoC", 10, g_sensDecadeFrom1e1To1e12, &kThreeWayChoice, E2::ModeGroup, {}, 0.4f, 0.2f, kExtrasYaC},
    {"Ya", 2, g_sens125From1e3To5e11, nullptr, E2::None, {}, 0, 0, kExtraNone},
    {"Ye", 2, g_sens125From1e3To5e11, nullptr, E2::OnAndScan, {}, 0, 0, kExtraNone},
    {"YaC", 10, g_sensDecadeFrom1e3To1e12, nullptr, E2::None, {}, 0, 0, kExtrasYaC},
    {"YeC", 10, g_sensDecadeFrom1e3To1e12, nullptr, E2::ModeGroup, {}, 0.2f, 0.2f, kExtrasYaC},
    {"YeD", 10, g_sensDecadeFrom1e3To1e12, nullptr, E2::ModeGroup, {}, 0.2f, 0.2f, kExtrasYaC | kExtraElectrodeSwap},
    {"Yi", 3.275f, g_sensDecadeFrom1e3To1e12, nullptr, E2::None, {}, 0, 0, kExtraNone},
    {"YiB", 10, g_sensDecadeFrom1e3To1e12, nullptr, E2::None, {}, 0, 0, kExtraAuxRecording | kExtraHighResolutionAdc},
    {"YiC", 10, g_sensDecadeFrom1e1To1e12, &kThreeWayChoice, E2::None, {}, 0, 0,
     kExtraAutoSens | kExtraAuxRecording | kExtraEnableFinalE},
    {"Yid", 10, {}, &kThreeWayChoice, E2::None, {}, 0, 0, kExtraAutoSens | kExtraAuxRecording | kExtraEnableFinalE},
    {"Yo", 3.275f, g_sensDecadeFrom1e3To1e12, nullptr, E2::OnAndScan, {}, 0, 0, kExtraElectrodeSwap},
    {"YoA", 3.275f, g_sensDecadeFrom1e3To1e12, nullptr, E2::ModeGroup, {}, 0.2f, 0.2f, kExtraElectrodeSwap},
    {"YoB", 10, g_sensDecadeFrom1e3To1e12, nullptr, E2::ModeGroup, {}, 0.2f, 0.2f,
     kExtraElectrodeSwap | kExtraAuxRecording | kExtraHighResolutionAdc},
    {"YoC", 10, g_sensDecadeFrom1e1To1e12, nullptr, E2::ModeGroup, {}, 0.2f, 0.2f, kExtrasYaC | kExtraElectrodeSwap},
    {"YoD", 10, g_sensDecadeFrom1e1To1e12, nullptr, E2::ModeGroup, {}, 5, 5,
     kExtraElectrodeSwap | kExtraAutoSens | kExtraAuxRecording | kExtraEnableFinalE},
    {"ZaB", 10, g_sensDecadeFrom1e3To1e12, nullptr, E2::None, {}, 0, 0, kExtraNone},
    {"Wed", 10, {}, &kThreeWayChoice, E2::OnAndScan, {}, 0, 0, kExtraBiasDcCurrent},
    {"Ze", 0, g_sensDecadeFrom1e3To1e9, nullptr, E2::ElectrodeBlock, {}, 0, 0, kExtraNone},
    {"ZeA", 0, g_sensDecadeFrom1e3To1e9, nullptr, E2::ElectrodeBlock, {}, 0, 0, kExtraNone},
    {"ZeB", 0, g_sensDecadeFrom1e3To1e9, nullptr, E2::ElectrodeBlock, {}, 0, 0, kExtraNone},
    {"Zu", 0, g_sensDecadeFrom1e3To1e9, nullptr, E2::ElectrodeBlock, {}, 0, 0, kExtraNone},
    {"Wa", 5, {}, nullptr, E2::ChannelBoxes, {}, 0, 0, kExtraNone},
};
// clang-format on

}  // namespace

// The span views an array with static storage, so it and pointers to its elements stay valid while
// the program runs. Its order is that of the rows, which is not alphabetical.
std::span<const SeriesProfile> SeriesProfiles()
{
    return kSeriesProfiles;
}

// The whole name must match, including case: "Ya" finds its own row and not "YaC", and "yac" finds
// nothing. Callers have to test for null before using the result.
const SeriesProfile* FindSeriesProfile(std::string_view series)
{
    // A linear search that stops at the first match, so row order does not matter as long as each
    // name occurs once; a second row with the same name would never be returned.
    const auto found = std::find_if(std::begin(kSeriesProfiles), std::end(kSeriesProfiles),
                                    [series](const SeriesProfile& profile) { return profile.series == series; });
    // The end iterator must not be dereferenced, hence the test first. The pointer leads into the
    // table, so the caller does not own it and must not delete it.
    return found != std::end(kSeriesProfiles) ? &*found : nullptr;
}
