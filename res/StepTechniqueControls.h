#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"
#include "res/ElectrodeBlockControls.h"

// Building blocks of the templates of the step technique dialogs of the other series
// (chronoamperometry, chronocoulometry, multi-potential steps, special step functions).
namespace step_controls {

using Controls = std::vector<plat::ControlTemplate>;

// The "Step E (V)" and "Step Time (s)" edits of steps 1 to 12. The two sets agree for steps 1 to 6.
inline constexpr std::array<int, 12> kStepPotentialIdsA{1076, 1077, 1080, 1084, 1088, 1092,
                                                        1094, 1097, 1099, 1101, 1103, 1105};
inline constexpr std::array<int, 12> kStepTimeIdsA{1072, 1075, 1081, 1085, 1089, 1093,
                                                   1096, 1098, 1100, 1102, 1104, 1106};
inline constexpr std::array<int, 12> kStepPotentialIdsB{1076, 1077, 1080, 1084, 1088, 1092,
                                                        1078, 1079, 1083, 1087, 1091, 1096};
inline constexpr std::array<int, 12> kStepTimeIdsB{1072, 1075, 1081, 1085, 1089, 1093,
                                                   1073, 1082, 1086, 1090, 1094, 1097};
// "Smpl Width (s)" of steps 2, 4 and 6 in the special step functions.
inline constexpr std::array<int, 3> kSampleWidthIds{1211, 1212, 1213};

enum class StepIdSet { A, B };
enum class SampleWidths { None, InSteps2To6 };

plat::ControlTemplate Number(int id, std::string label, int groupBox = 0);
plat::ControlTemplate List(int id, std::string label, int groupBox = 0, std::vector<std::string> items = {});
plat::ControlTemplate Check(int id, std::string label, int groupBox = 0);

Controls Joined(std::initializer_list<Controls> parts);

// "Electrode 2": "Potential (V)" 522, "Sensitivity (A/V)" 510, "On" 521 and, with a scan id, "Step".
Controls SecondElectrodeControls(int stepId);

// The groups "Step 1" to "Step <count>", the potential before the time in each.
Controls StepGroupControls(int count, StepIdSet set, SampleWidths widths = SampleWidths::None);

// The groups "Step 1" to "Step 12" of the multi-current steps: "Step <i> (A)" and "Step Time (s)" (set A).
Controls CurrentStepGroupControls();

// A group box of radio buttons, the first starting the group.
Controls RadioGroupControls(const std::string& box, const std::vector<std::pair<int, std::string>>& buttons);

// The electrode block with "Independent Cell" and the mode box right after "E1 On", ahead of the
// electrodes, as the chronoamperometry and chronocoulometry templates place them.
Controls BlockControlsModeFirst(const ElectrodeBlockLayout& layout);

// The ten sensitivity texts that the multi-potential steps template of series Wa carries itself.
std::vector<std::string> WaSensitivityEntries();

// The class's controls, then OK, Cancel and Help, then whatever the template places after Help.
plat::DialogTemplate TechniqueTemplate(int id, std::string caption, Controls controls, Controls afterHelp = {});

}  // namespace step_controls
