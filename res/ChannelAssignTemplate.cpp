/*
 * Describes the channel assignment dialog as a fixed list of controls, built once for the program
 * and handed out by reference.
 */
#include "res/ChannelAssignTemplate.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

constexpr int kChannelButtons = 8;
constexpr int kIdcChannelGroupBox = 200;

std::vector<ControlTemplate> ChannelAssignControls()
{
    std::vector<ControlTemplate> controls{ControlTemplate{ControlKind::GroupBox, kIdcChannelGroupBox, "Static"}};
    for (int k = 0; k < kChannelButtons; ++k) {
        // With k = 0 this gives control 201, "Channel 1", and with k = 7 control 208, "Channel 8".
        // Only the first button carries the group start, so all eight form a single group.
        controls.emplace_back(ControlKind::RadioButton, kIdcChannelAssignFirst + k, "Channel " + std::to_string(k + 1),
                              k == 0 ? plat::kGroupStart : plat::kStyleNone, kIdcChannelGroupBox);
    }
    // A new group start here keeps the buttons out of the radio group.
    controls.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    controls.emplace_back(ControlKind::PushButton, plat::kIdHelp, "&Help");
    return controls;
}

const plat::DialogTemplate kChannelAssign{kIddChannelAssign, "Data File Channel Assignment", ChannelAssignControls()};

}  // namespace

const plat::DialogTemplate& ChannelAssignTemplate()
{
    return kChannelAssign;
}
