#pragma once

#include <vector>

#include "platform/DialogTemplate.h"

namespace plat {

// The radio buttons of the group that a radio button starts, in template order: the button itself
// and the radio buttons after it up to the next control that starts a group. Empty when the id
// names no radio button of the template.
std::vector<int> RadioGroupIds(const DialogTemplate& dialogTemplate, int firstControlId);

}  // namespace plat
