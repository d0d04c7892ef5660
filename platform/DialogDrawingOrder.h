#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/DialogTemplate.h"

namespace plat {

// The order in which a form draws a template's controls (indices into its controls): the
// template's, which is also the tab order, except that
// - a field or check box that the template lists after its buttons is drawn after the last one of
//   its kind in its box (a field without a label only inside a box);
// - in a box whose radio buttons each have a field without a label, each such field is drawn
//   right after the radio button of its rank;
// - a field outside any box that stands alone between boxes is drawn with the next such fields.
std::vector<std::size_t> DrawingOrder(const DialogTemplate& form);

// The index of the group box that encloses each control: the one the template names, else for a
// group box that no control names, the controls drawn after it up to the next group box (push
// buttons stay outside).
std::vector<std::optional<std::size_t>> EnclosingGroupBoxes(const DialogTemplate& form,
                                                            const std::vector<std::size_t>& order);

}  // namespace plat
