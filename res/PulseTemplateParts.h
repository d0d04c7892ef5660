#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"

// Pieces of the templates of the pulse voltammetry dialogs of the other series: their fields, the
// "Electrode 2" group, the electrode blocks and the standard buttons, joined in each class's own
// tab order.
namespace pulse_template {

using Controls = std::vector<plat::ControlTemplate>;

plat::ControlTemplate Number(int id, std::string label);
plat::ControlTemplate List(int id, std::string label);
plat::ControlTemplate Check(int id, std::string label);
// OK, Cancel and Help; OK starts a group so that a radio group before it ends there.
Controls Buttons();
// "Electrode 2": "Potential (V)" 522, "Sensitivity (A/V)" 510, "On" 521, "Scan" 538.
Controls Electrode2Group();

// What an eight-electrode block carries right after "E1 On".
struct EightElectrodeExtras {
    bool independentCell = false;
    bool scanMode = false;
};
Controls EightElectrodeBlock(EightElectrodeExtras extras);
Controls FourChannelBlock();

Controls Join(std::initializer_list<Controls> parts);

}  // namespace pulse_template
