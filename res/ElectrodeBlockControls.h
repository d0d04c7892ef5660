#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"

// The controls of the electrode and channel blocks, as the templates of the multi-electrode and
// multi-channel technique dialogs carry them; each template appends them where its tab order has
// them. Ids are those of most families; the settings hold what a family numbers or labels apart.

// Electrodes 2 to 8, in electrode order.
inline constexpr std::array<int, 7> kElectrodePotentialIds{522, 535, 532, 523, 536, 533, 529};
inline constexpr std::array<int, 7> kElectrodeSensitivityIds{510, 511, 512, 513, 514, 515, 516};
inline constexpr std::array<int, 7> kElectrodeOnIds{521, 524, 525, 526, 527, 528, 530};
inline constexpr std::array<int, 7> kElectrodeScanIds{1199, 1200, 1201, 1202, 1203, 1204, 1205};
// Electrodes 5 to 8 of the four-channel form.
inline constexpr std::array<int, 4> kAcCouplingIds{1701, 1702, 1703, 1704};
inline constexpr std::array<int, 4> kGain10Ids{1697, 1698, 1699, 1700};

inline constexpr int kIdcE1On = 1012;
inline constexpr int kIdcAllSensitivity = 517;
inline constexpr int kIdcAllScan = 1206;
inline constexpr int kIdcCopyPotentialToAll = 1760;
inline constexpr int kIdcScanModeFirst = 201;
inline constexpr int kIdcIndependentCell = 1449;
inline constexpr int kIdcChannelBoxFirst = 1744;  // "CH1" .. "CH8": 1744 .. 1751
inline constexpr int kIdcAllChannels = 1752;

struct ElectrodeBlockLayout {
    // Electrodes with the full row: 7 (electrodes 2 to 8), or 3 in the four-channel form, whose
    // electrodes 5 to 8 carry "AC Coupling", "Gain 10" and "On" instead.
    int fullRows = 7;
    std::string scanLabel = "Scan";  // "Step", or empty for no such boxes
    bool groupRow = true;
    int allPotentialId = 541;
    int allOnId = 531;
    std::string modeBox = "Scan Mode";  // "Step Mode", "Mode", or empty for no radios
    bool independentCell = false;
};

std::vector<plat::ControlTemplate> ElectrodeBlockControls(const ElectrodeBlockLayout& layout);
// "Also apply to": the three-state channel boxes and "All".
std::vector<plat::ControlTemplate> ChannelGroupControls();
