#include "platform/RadioGroup.h"

#include <algorithm>

namespace plat {

std::vector<int> RadioGroupIds(const DialogTemplate& dialogTemplate, int firstControlId)
{
    const std::vector<ControlTemplate>& controls = dialogTemplate.controls;
    const auto first = std::find_if(controls.begin(), controls.end(),
                                    [firstControlId](const ControlTemplate& c) { return c.id == firstControlId; });
    if (first == controls.end() || first->kind != ControlKind::RadioButton) {
        return {};
    }
    std::vector<int> ids{firstControlId};
    for (auto control = first + 1; control != controls.end() && (control->style & kGroupStart) == 0; ++control) {
        if (control->kind == ControlKind::RadioButton) {
            ids.push_back(control->id);
        }
    }
    return ids;
}

}  // namespace plat
