/*
 * Supplies the pieces from which pulse voltammetry dialog templates are put together: single
 * controls, fixed groups, and electrode blocks obtained from ElectrodeBlockControls. Each function
 * returns fresh values and keeps no state, and Join strings the pieces together in the order
 * given.
 */
#include "res/PulseTemplateParts.h"

#include <algorithm>

#include "res/ElectrodeBlockControls.h"

namespace pulse_template {

using plat::ControlKind;
using plat::ControlTemplate;

namespace {

// Both the id of the group box and the last field of the controls inside it, which ties them to
// the box.
constexpr int kElectrode2Box = 2000;

}  // namespace

ControlTemplate Number(int id, std::string label)
{
    return {ControlKind::Edit, id, std::move(label)};
}

ControlTemplate List(int id, std::string label)
{
    return {ControlKind::ComboDropList, id, std::move(label)};
}

ControlTemplate Check(int id, std::string label)
{
    return {ControlKind::CheckBox, id, std::move(label), plat::kGroupStart};
}

Controls Buttons()
{
    return {
        {ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        {ControlKind::PushButton, plat::kIdHelp, "&Help"},
    };
}

Controls Electrode2Group()
{
    return {
        {ControlKind::GroupBox, kElectrode2Box, "Electrode 2", plat::kGroupStart},
        {ControlKind::Edit, 522, "Potential (V)", plat::kGroupStart, kElectrode2Box},
        {ControlKind::ComboDropList, 510, "Sensitivity (A/V)", plat::kStyleNone, kElectrode2Box},
        {ControlKind::CheckBox, 521, "On", plat::kStyleNone, kElectrode2Box},
        {ControlKind::CheckBox, 538, "Scan", plat::kStyleNone, kElectrode2Box},
    };
}

// The shared block ends with "Independent Cell" and the "Scan Mode" group; these templates carry
// them right after "E1 On".
Controls EightElectrodeBlock(EightElectrodeExtras extras)
{
    Controls block = ElectrodeBlockControls(
        {.modeBox = extras.scanMode ? "Scan Mode" : "", .independentCell = extras.independentCell});
    const auto firstExtra = std::find_if(block.begin(), block.end(), [](const ControlTemplate& control) {
        return control.id == kIdcIndependentCell ||
               (control.kind == ControlKind::GroupBox && control.label == "Scan Mode");
    });
    // Brings the tail that starts at the first extra to just behind the first control: [E1, a, b,
    // cell, scan] becomes [E1, cell, scan, a, b]. Without extras firstExtra is end() and nothing
    // moves. The block must not be empty, because of begin() + 1.
    std::rotate(block.begin() + 1, firstExtra, block.end());
    return block;
}

// Keeps the order that ElectrodeBlockControls gives, with no rotation.
Controls FourChannelBlock()
{
    return ElectrodeBlockControls({.fullRows = 3, .groupRow = false, .independentCell = true});
}

Controls Join(std::initializer_list<Controls> parts)
{
    Controls joined;
    for (const Controls& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

}  // namespace pulse_template
