/*
 * Supplies the pieces from which the step technique templates are put together. The builders
 * return their controls by value; Joined strings such parts together in order, and
 * TechniqueTemplate closes the list with the standard buttons. A control belongs to a group box
 * through the box's id in its groupBox member, so the box ids made up here must stay clear of each
 * other and of the ids of the fields.
 */
#include "res/StepTechniqueControls.h"

#include <algorithm>

namespace step_controls {

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kSecondElectrodeBox = 2000;
// The one-based step number is added to this, so step 1 gets 2421, and numbering from step 20 on
// would run into the radio boxes.
constexpr int kStepGroupFirst = 2420;  // "Step 1" .. "Step 12": 2421 .. 2432
constexpr int kRadioBoxFirst = 2440;   // the radio groups of a template, in their order

bool IsModeOrCellControl(const ControlTemplate& control, int modeBox)
{
    return control.id == kIdcIndependentCell || control.id == modeBox || control.groupBox == modeBox;
}

}  // namespace

ControlTemplate Number(int id, std::string label, int groupBox)
{
    return {ControlKind::Edit, id, std::move(label), plat::kStyleNone, groupBox};
}

ControlTemplate List(int id, std::string label, int groupBox, std::vector<std::string> items)
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kStyleNone, groupBox, std::move(items)};
}

ControlTemplate Check(int id, std::string label, int groupBox)
{
    return {ControlKind::CheckBox, id, std::move(label), plat::kStyleNone, groupBox};
}

// The elements of an initializer list are const, so the parts are copied, not moved. Their order
// is kept and an empty part adds nothing.
Controls Joined(std::initializer_list<Controls> parts)
{
    Controls joined;
    for (const Controls& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

Controls SecondElectrodeControls(int stepId)
{
    Controls controls{
        {ControlKind::GroupBox, kSecondElectrodeBox, "Electrode 2", plat::kGroupStart},
        {ControlKind::Edit, 522, "Potential (V)", plat::kGroupStart, kSecondElectrodeBox},
        List(510, "Sensitivity (A/V)", kSecondElectrodeBox),
        Check(521, "On", kSecondElectrodeBox),
    };
    if (stepId != 0) {
        controls.push_back(Check(stepId, "Step", kSecondElectrodeBox));
    }
    return controls;
}

// The id arrays hold twelve entries and are indexed unchecked, so count must stay within 0 to 12;
// 0 yields no controls. Step 7 of set B, for instance, has index 6 and gets box 2427, potential
// 1078 and time 1073.
Controls StepGroupControls(int count, StepIdSet set, SampleWidths widths)
{
    const auto& potentialIds = set == StepIdSet::A ? kStepPotentialIdsA : kStepPotentialIdsB;
    const auto& timeIds = set == StepIdSet::A ? kStepTimeIdsA : kStepTimeIdsB;
    Controls controls;
    for (int step = 0; step < count; ++step) {
        const int box = kStepGroupFirst + step + 1;
        const auto index = static_cast<std::size_t>(step);
        controls.emplace_back(ControlKind::GroupBox, box, "Step " + std::to_string(step + 1), plat::kGroupStart);
        controls.emplace_back(ControlKind::Edit, potentialIds[index], "Step E (V)", plat::kGroupStart, box);
        controls.push_back(Number(timeIds[index], "Step Time (s)", box));
        // The loop counts from 0, so odd values are the even-numbered steps: 1, 3 and 5 halve to
        // 0, 1 and 2 and pick 1211, 1212 and 1213. Step 8 would read past the three ids, which
        // limits count to 7 when widths are on.
        if (widths == SampleWidths::InSteps2To6 && step % 2 == 1) {
            controls.push_back(Number(kSampleWidthIds[index / 2], "Smpl Width (s)", box));
        }
    }
    return controls;
}

Controls CurrentStepGroupControls()
{
    Controls controls;
    for (std::size_t step = 0; step < kStepPotentialIdsA.size(); ++step) {
        const int box = kStepGroupFirst + static_cast<int>(step) + 1;
        const std::string number = std::to_string(step + 1);
        controls.emplace_back(ControlKind::GroupBox, box, "Step " + number, plat::kGroupStart);
        controls.emplace_back(ControlKind::Edit, kStepPotentialIdsA[step], "Step " + number + " (A)", plat::kGroupStart,
                              box);
        controls.push_back(Number(kStepTimeIdsA[step], "Step Time (s)", box));
    }
    return controls;
}

// The first button's id fixes the box id: a group starting at 201 gets 2441 and one starting at
// 203 gets 2443, so groups with different first ids get different boxes. Without buttons the box
// stands alone under 2440.
Controls RadioGroupControls(const std::string& box, const std::vector<std::pair<int, std::string>>& buttons)
{
    // Radio groups start at 201 and up; the box takes its place among the template's radio groups.
    const int boxId = kRadioBoxFirst + (buttons.empty() ? 0 : buttons.front().first - 200);
    Controls controls{{ControlKind::GroupBox, boxId, box, plat::kGroupStart}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        controls.emplace_back(ControlKind::RadioButton, buttons[i].first, buttons[i].second,
                              i == 0 ? plat::kGroupStart : plat::kStyleNone, boxId);
    }
    return controls;
}

// Starts from the ordinary block and reorders it in place. If "E1 On" were followed by electrode,
// cell box, electrode, mode box, radio, the result would be "E1 On", cell box, mode box, radio,
// electrode, electrode. The block must hold at least one control, since the reordering starts at
// its second.
Controls BlockControlsModeFirst(const ElectrodeBlockLayout& layout)
{
    Controls block = ElectrodeBlockControls(layout);
    const auto modeBox = std::find_if(block.begin(), block.end(), [&](const ControlTemplate& control) {
        return control.kind == ControlKind::GroupBox && control.label == layout.modeBox;
    });
    const int modeBoxId = modeBox == block.end() ? 0 : modeBox->id;
    // "E1 On" stays first; the cell box and the mode group follow it in their own order.
    std::stable_partition(block.begin() + 1, block.end(), [&](const ControlTemplate& control) {
        return IsModeOrCellControl(control, modeBoxId);
    });
    return block;
}

// The entries fall by one decade at a time, so index i stands for 10 to the power 1 - i, from
// 1.0e+1 at index 0 to 1.0e-8 at index 9.
std::vector<std::string> WaSensitivityEntries()
{
    return {"1.0e+1", "1.0e-0", "1.0e-1", "1.0e-2", "1.0e-3", "1.0e-4", "1.0e-5", "1.0e-6", "1.0e-7", "1.0e-8"};
}

plat::DialogTemplate TechniqueTemplate(int id, std::string caption, Controls controls, Controls afterHelp)
{
    controls.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    controls.emplace_back(ControlKind::PushButton, plat::kIdHelp, "&Help");
    controls.insert(controls.end(), afterHelp.begin(), afterHelp.end());
    return {id, std::move(caption), std::move(controls)};
}

}  // namespace step_controls
