#pragma once

#include <span>
#include <string>
#include <vector>

#include "res/ElectrodeBlockControls.h"
#include "res/TechniqueTemplateParts.h"

// The electrode block's controls in the parts that the pulse amperometry templates place apart:
// "E1 On", the electrode rows, the all row, "Independent Cell" and the mode radios.
namespace technique_template {

struct BlockParts {
    Controls e1On;
    Controls electrodes;
    Controls allRow;
    Controls independentCell;
    Controls mode;
};

// `onIds` renumbers the electrodes' "On" boxes in electrode order, for a family whose template
// numbers them apart (empty: the usual ids).
inline BlockParts SplitBlock(const ElectrodeBlockLayout& layout, std::span<const int> onIds = {})
{
    const Controls controls = ElectrodeBlockControls(layout);
    int allGroup = 0;
    int modeGroup = 0;
    for (const plat::ControlTemplate& control : controls) {
        if (control.kind == plat::ControlKind::GroupBox && control.label == "Channel 2-8 All ") {
            allGroup = control.id;
        }
        if (control.kind == plat::ControlKind::GroupBox && control.label == layout.modeBox) {
            modeGroup = control.id;
        }
    }
    BlockParts parts;
    std::size_t nextOn = 0;
    for (plat::ControlTemplate control : controls) {
        if (control.id == kIdcE1On) {
            parts.e1On.push_back(control);
        } else if (control.id == kIdcIndependentCell) {
            parts.independentCell.push_back(control);
        } else if (modeGroup != 0 && (control.id == modeGroup || control.groupBox == modeGroup)) {
            parts.mode.push_back(control);
        } else if (allGroup != 0 && (control.id == allGroup || control.groupBox == allGroup)) {
            parts.allRow.push_back(control);
        } else {
            if (control.kind == plat::ControlKind::CheckBox && control.label == "On" && nextOn < onIds.size()) {
                control.id = onIds[nextOn++];
            }
            parts.electrodes.push_back(control);
        }
    }
    return parts;
}

}  // namespace technique_template
