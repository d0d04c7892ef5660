#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "techdlg/TechniqueClassList.h"

// How a technique dialog looks in the real window: every control of its template shows with its
// label and in its group box, none is clipped by its dialog or group box, none overlaps another,
// Tab visits them in template order, and the dialog fits a 1280 x 1024 screen. Returns one line
// per problem; a family's Qt test runs it over its class entries (the backends installed).

inline bool Overlap(const plat::Rect& a, const plat::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool Inside(const plat::Rect& inner, const plat::Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline bool IsEmpty(const plat::Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

inline std::vector<std::string> CheckTechniqueLayout(const TechniqueClassEntry& entry, const plat::QtUserInput& user)
{
    std::vector<std::string> problems;
    const std::string name(entry.className);
    auto problem = [&](const std::string& text) { problems.push_back(name + ": " + text); };
    const std::unique_ptr<plat::Dialog> dialog = entry.create();
    dialog->Create();
    plat::QtApplication::ProcessEvents();

    const std::optional<plat::WindowSize> size = user.TopDialogSize();
    if (!size || size->width > 1280 || size->height > 1024 - 60) {
        problem("does not fit a 1280 x 1024 screen");
    }
    const plat::Rect whole{0, 0, size ? size->width : 0, size ? size->height : 0};
    const std::vector<plat::QtUserInput::ShownControl> shown = user.TopDialogControls();
    const plat::DialogTemplate& layout = dialog->Template();
    auto frameOf = [&](int id) {
        const auto found = std::find_if(shown.begin(), shown.end(), [id](const auto& c) { return c.id == id; });
        return found != shown.end() ? found->frame : plat::Rect{};
    };
    std::vector<std::pair<int, plat::Rect>> areas;  // every shown control and field label
    for (const plat::ControlTemplate& control : layout.controls) {
        if ((control.style & plat::kHidden) != 0) {
            continue;
        }
        const auto found =
            std::find_if(shown.begin(), shown.end(), [&](const auto& c) { return c.id == control.id; });
        const std::string what = "control " + std::to_string(control.id);
        if (found == shown.end() || !found->shown || IsEmpty(found->frame)) {
            problem(what + " not shown");
            continue;
        }
        if (found->labelText != control.label) {
            problem(what + " shows \"" + found->labelText + "\"");
        }
        if (!found->textFits || !found->labelFits) {
            problem(what + " has its text cut");
        }
        if (found->groupBoxId != control.groupBox) {
            problem(what + " not in group box " + std::to_string(control.groupBox));
        }
        const plat::Rect box = control.groupBox != 0 ? frameOf(control.groupBox) : whole;
        for (const plat::Rect& part : {found->frame, found->labelFrame}) {
            if (!IsEmpty(part) && !Inside(part, box)) {
                problem(what + " clipped");
            }
            if (!IsEmpty(part)) {
                areas.push_back({control.id, part});
            }
        }
    }
    auto groupOf = [&](int id) {
        const auto found = std::find_if(layout.controls.begin(), layout.controls.end(),
                                        [id](const plat::ControlTemplate& c) { return c.id == id; });
        return found != layout.controls.end() ? found->groupBox : 0;
    };
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const int a = areas[i].first;
            const int b = areas[j].first;
            const bool nested = a == b || groupOf(a) == b || groupOf(b) == a;
            if (!nested && Overlap(areas[i].second, areas[j].second)) {
                problem("controls " + std::to_string(a) + " and " + std::to_string(b) + " overlap");
            }
        }
    }
    std::vector<std::size_t> positions;
    for (const int id : user.TopDialogTabOrder()) {
        const auto found = std::find_if(layout.controls.begin(), layout.controls.end(),
                                        [id](const plat::ControlTemplate& c) { return c.id == id; });
        positions.push_back(static_cast<std::size_t>(found - layout.controls.begin()));
    }
    if (!std::is_sorted(positions.begin(), positions.end())) {
        problem("Tab does not follow the template order");
    }
    dialog->DestroyWindow();
    plat::QtApplication::ProcessEvents();
    return problems;
}
