/*
 * Builds the control lists of the electrode and channel blocks, for a dialog template to append to
 * its own controls. ElectrodeBlockControls walks the electrodes in order, picks a row form for
 * each from the layout, and lets the row helpers append to one vector, so the order of the calls
 * is the order of the controls. ChannelGroupControls works alone and takes no settings. Nothing is
 * kept between calls.
 */
#include "res/ElectrodeBlockControls.h"

#include <cstddef>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kElectrodeGroupFirst = 2401;  // "Electrode 2" .. "Electrode 8": 2401 .. 2407
constexpr int kAllGroup = 2408;
constexpr int kModeGroup = 2409;
constexpr int kChannelGroup = 2410;

void AppendFullRow(std::vector<ControlTemplate>& controls, std::size_t electrode, const std::string& scanLabel)
{
    // The index is zero-based while the captions start at 2: index 0 gives box 2401 and "Electrode
    // 2", index 6 gives 2407 and "Electrode 8".
    const int box = kElectrodeGroupFirst + static_cast<int>(electrode);
    controls.emplace_back(ControlKind::GroupBox, box, "Electrode " + std::to_string(electrode + 2));
    controls.emplace_back(ControlKind::Edit, kElectrodePotentialIds[electrode], "Potential (V)", plat::kGroupStart, box);
    controls.emplace_back(ControlKind::ComboDropList, kElectrodeSensitivityIds[electrode], "Sensitivity (A/V)",
                          plat::kStyleNone, box);
    controls.emplace_back(ControlKind::CheckBox, kElectrodeOnIds[electrode], "On", plat::kStyleNone, box);
    // An empty label leaves the box out, so this dialog then has no control with an id from
    // kElectrodeScanIds.
    if (!scanLabel.empty()) {
        controls.emplace_back(ControlKind::CheckBox, kElectrodeScanIds[electrode], scanLabel, plat::kStyleNone, box);
    }
}

void AppendCouplingRow(std::vector<ControlTemplate>& controls, std::size_t electrode)
{
    const int box = kElectrodeGroupFirst + static_cast<int>(electrode);
    // Needs an electrode index from 3 to 6, as the coupling tables hold four entries: index 3,
    // "Electrode 5", reads entry 0. A smaller index would wrap to a huge value, since std::size_t
    // is unsigned.
    const std::size_t pair = electrode - 3;
    controls.emplace_back(ControlKind::GroupBox, box, "Electrode " + std::to_string(electrode + 2));
    controls.emplace_back(ControlKind::CheckBox, kAcCouplingIds[pair], "AC Coupling", plat::kGroupStart, box);
    controls.emplace_back(ControlKind::CheckBox, kGain10Ids[pair], "Gain 10", plat::kStyleNone, box);
    controls.emplace_back(ControlKind::CheckBox, kElectrodeOnIds[electrode], "On", plat::kStyleNone, box);
}

void AppendGroupRow(std::vector<ControlTemplate>& controls, const ElectrodeBlockLayout& layout)
{
    controls.emplace_back(ControlKind::GroupBox, kAllGroup, "Channel 2-8 All ");
    // The two ids taken from the layout must differ from the row ids in the same dialog; the
    // defaults 541 and 531 do.
    controls.emplace_back(ControlKind::Edit, layout.allPotentialId, "E2-8 (V):", plat::kGroupStart, kAllGroup);
    controls.emplace_back(ControlKind::PushButton, kIdcCopyPotentialToAll, "^", plat::kStyleNone, kAllGroup);
    controls.emplace_back(ControlKind::ComboDropList, kIdcAllSensitivity, "Sensitivity (A/V):", plat::kStyleNone,
                          kAllGroup);
    controls.emplace_back(ControlKind::CheckBox, layout.allOnId, "On", plat::kStyleNone, kAllGroup);
    if (!layout.scanLabel.empty()) {
        controls.emplace_back(ControlKind::CheckBox, kIdcAllScan, layout.scanLabel, plat::kStyleNone, kAllGroup);
    }
}

}  // namespace

std::vector<ControlTemplate> ElectrodeBlockControls(const ElectrodeBlockLayout& layout)
{
    std::vector<ControlTemplate> controls;
    controls.emplace_back(ControlKind::CheckBox, kIdcE1On, "E1 On", plat::kGroupStart);
    for (std::size_t electrode = 0; electrode < kElectrodeOnIds.size(); ++electrode) {
        // With fullRows 7 each index gets the full row; with 3, indices 0 to 2 do and 3 to 6 get
        // the coupling row. A value below 3 leaves the indices between it and 3 without a row.
        if (static_cast<int>(electrode) < layout.fullRows) {
            AppendFullRow(controls, electrode, layout.scanLabel);
        } else if (electrode >= 3) {
            AppendCouplingRow(controls, electrode);
        }
    }
    if (layout.groupRow) {
        AppendGroupRow(controls, layout);
    }
    if (layout.independentCell) {
        controls.emplace_back(ControlKind::CheckBox, kIdcIndependentCell, "Independent Cell", plat::kGroupStart);
    }
    if (!layout.modeBox.empty()) {
        controls.emplace_back(ControlKind::GroupBox, kModeGroup, layout.modeBox, plat::kGroupStart);
        // The radios take the consecutive ids 201 and 202, and only the first carries kGroupStart,
        // so the two form one choice.
        controls.emplace_back(ControlKind::RadioButton, kIdcScanModeFirst, "Simultaneous", plat::kGroupStart,
                              kModeGroup);
        controls.emplace_back(ControlKind::RadioButton, kIdcScanModeFirst + 1, "Sequential", plat::kStyleNone,
                              kModeGroup);
    }
    return controls;
}

std::vector<ControlTemplate> ChannelGroupControls()
{
    std::vector<ControlTemplate> controls;
    controls.emplace_back(ControlKind::GroupBox, kChannelGroup, "Also apply to", plat::kGroupStart);
    // Only "CH1" opens the group; the other channels and "All" continue it. "All" is a plain
    // two-state box, unlike the channel boxes.
    for (int channel = 0; channel < 8; ++channel) {
        controls.emplace_back(ControlKind::ThreeStateCheckBox, kIdcChannelBoxFirst + channel,
                              "CH" + std::to_string(channel + 1), channel == 0 ? plat::kGroupStart : plat::kStyleNone,
                              kChannelGroup);
    }
    controls.emplace_back(ControlKind::CheckBox, kIdcAllChannels, "All", plat::kStyleNone, kChannelGroup);
    return controls;
}
