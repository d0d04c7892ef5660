#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogDrawingOrder.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"

// How a dialog looks in the real window, checked on the top dialog the user sees: every control
// of its template shows with its label and in its group box, none is clipped by its dialog or
// group box, none overlaps another, Tab visits them in template order, and the dialog fits the
// given screen; a field without a label of its own stands beside the control it belongs to, a
// field or check box listed after the buttons stands with its kind, the fields outside any box
// stand together, and a table's cells stand under its heads. Returns one line per problem.
namespace dialog_layout {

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

inline plat::Rect Union(const plat::Rect& a, const plat::Rect& b)
{
    if (IsEmpty(a)) {
        return b;
    }
    if (IsEmpty(b)) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// One line of text: the centres lie within half the taller one's height.
inline bool SameRow(const plat::Rect& a, const plat::Rect& b)
{
    const int centreA = a.top + a.bottom;
    const int centreB = b.top + b.bottom;
    return std::abs(centreA - centreB) <= std::max(a.bottom - a.top, b.bottom - b.top);
}

inline bool OverlapAcross(const plat::Rect& a, const plat::Rect& b)
{
    return a.left < b.right && b.left < a.right;
}

// "&" marks an access key; the screen shows "&&" as one "&".
inline std::string WithoutAccessKeys(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && ++i >= text.size()) {
            break;
        }
        shown += text[i];
    }
    return shown;
}

inline bool IsStandardButton(const plat::ControlTemplate& control)
{
    return control.id == plat::kIdOk || control.id == plat::kIdCancel || control.id == plat::kIdHelp;
}

// An edit of one line or a combo without a field label of its own.
inline bool IsUnlabelledField(const plat::ControlTemplate& control)
{
    const bool line = control.kind == plat::ControlKind::Edit && (control.style & plat::kMultiLine) == 0;
    const bool combo =
        control.kind == plat::ControlKind::ComboDropDown || control.kind == plat::ControlKind::ComboDropList;
    return (line || combo) && control.label.empty();
}

// A text, edit or drop-down list that carries its place: a cell of a table laid out by rows and columns.
inline bool IsPlacedCell(const plat::ControlTemplate& control)
{
    const bool cellKind = control.kind == plat::ControlKind::Label || control.kind == plat::ControlKind::Edit ||
                          control.kind == plat::ControlKind::ComboDropDown ||
                          control.kind == plat::ControlKind::ComboDropList;
    return cellKind && control.geometry.has_value();
}

inline bool IsLabelledField(const plat::ControlTemplate& control)
{
    const bool field = control.kind == plat::ControlKind::Edit || control.kind == plat::ControlKind::ComboDropDown ||
                       control.kind == plat::ControlKind::ComboDropList;
    return field && !control.label.empty();
}

enum class Kind { LabelledField, UnlabelledField, Check, Other };

inline Kind KindOf(const plat::ControlTemplate& control)
{
    if (IsUnlabelledField(control)) {
        return Kind::UnlabelledField;
    }
    if (IsLabelledField(control) && (control.style & plat::kMultiLine) == 0) {
        return Kind::LabelledField;
    }
    const bool check =
        control.kind == plat::ControlKind::CheckBox || control.kind == plat::ControlKind::ThreeStateCheckBox;
    return check ? Kind::Check : Kind::Other;
}

// Beside it in its row, or under it with no more than a row's spacing between.
inline bool NextTo(const plat::Rect& first, const plat::Rect& second)
{
    constexpr int kRowGap = 16;
    const bool beside = SameRow(first, second) && first.right <= second.left;
    const bool under =
        OverlapAcross(first, second) && second.top >= first.bottom && second.top - first.bottom <= kRowGap;
    return beside || under;
}

// A plain text without a colon: a heading over a table's column.
inline bool IsHeading(const plat::ControlTemplate& control)
{
    return control.kind == plat::ControlKind::Label && control.id == plat::kIdStatic && !control.label.empty() &&
           control.label.back() != ':';
}

class Checker {
public:
    Checker(const plat::Dialog& dialog, const plat::QtUserInput& user, std::string name)
        : m_form(dialog.Template()), m_user(user), m_name(std::move(name)), m_shown(user.TopDialogControls()),
          m_order(plat::DrawingOrder(m_form))
    {
    }

    std::vector<std::string> Check(int screenWidth, int screenHeight)
    {
        const std::optional<plat::WindowSize> size = m_user.TopDialogSize();
        if (!size || size->width > screenWidth || size->height > screenHeight - 60) {
            Problem("does not fit a " + std::to_string(screenWidth) + " x " + std::to_string(screenHeight) + " screen");
        }
        m_whole = {0, 0, size ? size->width : 0, size ? size->height : 0};
        CheckControlsShown();
        CheckNoOverlaps();
        CheckTabOrder();
        CheckUnlabelledFieldsStandBeside();
        CheckControlsAfterButtonsStandWithTheirKind();
        CheckOwnFieldsStandTogether();
        CheckTableUnderHeads();
        CheckPlacedCellsLineUp();
        return m_problems;
    }

private:
    void Problem(const std::string& text) { m_problems.push_back(m_name + ": " + text); }

    const plat::QtUserInput::ShownControl* ShownOf(int id) const
    {
        const auto found = std::find_if(m_shown.begin(), m_shown.end(), [id](const auto& c) { return c.id == id; });
        return found != m_shown.end() && found->shown && !IsEmpty(found->frame) ? &*found : nullptr;
    }

    // Where a control of the template stands with its field label, if it shows; static texts
    // without an id of their own are found by their text.
    std::optional<plat::Rect> AreaOf(const plat::ControlTemplate& control) const
    {
        if (control.id == plat::kIdStatic) {
            return m_user.TopDialogTextFrame(WithoutAccessKeys(control.label));
        }
        const plat::QtUserInput::ShownControl* shown = ShownOf(control.id);
        if (shown == nullptr) {
            return std::nullopt;
        }
        return Union(shown->frame, shown->labelFrame);
    }

    bool IsShown(const plat::ControlTemplate& control) const
    {
        return control.id == plat::kIdStatic ? (control.style & plat::kHidden) == 0 : ShownOf(control.id) != nullptr;
    }

    const plat::ControlTemplate* TemplateOf(int id) const
    {
        const auto found = std::find_if(m_form.controls.begin(), m_form.controls.end(),
                                        [id](const plat::ControlTemplate& c) { return c.id == id; });
        return found != m_form.controls.end() ? &*found : nullptr;
    }

    void CheckControlsShown()
    {
        for (const plat::ControlTemplate& control : m_form.controls) {
            if ((control.style & plat::kHidden) != 0 || control.id == plat::kIdStatic) {
                continue;
            }
            const auto found =
                std::find_if(m_shown.begin(), m_shown.end(), [&](const auto& c) { return c.id == control.id; });
            const std::string what = "control " + std::to_string(control.id);
            if (found == m_shown.end() || !found->shown || IsEmpty(found->frame)) {
                Problem(what + " not shown");
                continue;
            }
            if (found->labelText != control.label) {
                Problem(what + " shows \"" + found->labelText + "\"");
            }
            if (!found->textFits || !found->labelFits) {
                Problem(what + " has its text cut");
            }
            if (found->groupBoxId != control.groupBox) {
                Problem(what + " not in group box " + std::to_string(control.groupBox));
            }
            const plat::QtUserInput::ShownControl* box = control.groupBox != 0 ? ShownOf(control.groupBox) : nullptr;
            const plat::Rect outer = box != nullptr ? box->frame : m_whole;
            for (const plat::Rect& part : {found->frame, found->labelFrame}) {
                if (!IsEmpty(part) && !Inside(part, outer)) {
                    Problem(what + (box != nullptr ? " outside its box" : " clipped"));
                }
            }
        }
    }

    void CheckNoOverlaps()
    {
        std::vector<std::pair<int, plat::Rect>> areas;  // every shown control and field label
        for (const plat::ControlTemplate& control : m_form.controls) {
            const plat::QtUserInput::ShownControl* shown =
                control.id != plat::kIdStatic && (control.style & plat::kHidden) == 0 ? ShownOf(control.id) : nullptr;
            if (shown == nullptr) {
                continue;
            }
            for (const plat::Rect& part : {shown->frame, shown->labelFrame}) {
                if (!IsEmpty(part)) {
                    areas.push_back({control.id, part});
                }
            }
        }
        auto groupOf = [&](int id) {
            const plat::ControlTemplate* control = TemplateOf(id);
            return control != nullptr ? control->groupBox : 0;
        };
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const int a = areas[i].first;
                const int b = areas[j].first;
                const bool nested = a == b || groupOf(a) == b || groupOf(b) == a;
                if (!nested && Overlap(areas[i].second, areas[j].second)) {
                    Problem("controls " + std::to_string(a) + " and " + std::to_string(b) + " overlap");
                }
            }
        }
    }

    void CheckTabOrder()
    {
        std::vector<std::size_t> positions;
        for (const int id : m_user.TopDialogTabOrder()) {
            const auto found = std::find_if(m_form.controls.begin(), m_form.controls.end(),
                                            [id](const plat::ControlTemplate& c) { return c.id == id; });
            positions.push_back(static_cast<std::size_t>(found - m_form.controls.begin()));
        }
        if (!std::is_sorted(positions.begin(), positions.end())) {
            Problem("Tab does not follow the template order");
        }
    }

    // The control a field without a label belongs to: the one drawn before it that is not such a
    // field itself (the caption of a row of several).
    const plat::ControlTemplate* OwnerOf(std::size_t position) const
    {
        while (position-- > 0) {
            const plat::ControlTemplate& before = m_form.controls[m_order[position]];
            if (!IsUnlabelledField(before)) {
                return &before;
            }
        }
        return nullptr;
    }

    // Nothing but fields without labels stands in the row between the two areas.
    bool NothingBetween(const plat::Rect& left, const plat::Rect& right) const
    {
        for (const plat::ControlTemplate& control : m_form.controls) {
            if (IsUnlabelledField(control) || control.kind == plat::ControlKind::GroupBox) {
                continue;
            }
            const std::optional<plat::Rect> area = control.id != plat::kIdStatic ? AreaOf(control) : std::nullopt;
            if (area && SameRow(*area, left) && area->left >= left.right && area->right <= right.left) {
                return false;
            }
        }
        return true;
    }

    void CheckUnlabelledFieldsStandBeside()
    {
        for (std::size_t position = 0; position < m_order.size(); ++position) {
            const plat::ControlTemplate& field = m_form.controls[m_order[position]];
            const bool ownRow = IsUnlabelledField(field) && !IsPlacedCell(field);
            const std::optional<plat::Rect> area = ownRow ? AreaOf(field) : std::nullopt;
            const plat::ControlTemplate* owner = OwnerOf(position);
            const bool takesField = owner != nullptr && (owner->kind == plat::ControlKind::RadioButton ||
                                                         KindOf(*owner) == Kind::Check ||
                                                         (owner->kind == plat::ControlKind::Label && !owner->label.empty()));
            if (!area || !takesField || !IsShown(*owner)) {
                continue;
            }
            const std::optional<plat::Rect> ownerArea = AreaOf(*owner);
            const bool beside = ownerArea && SameRow(*ownerArea, *area) && ownerArea->right <= area->left &&
                                NothingBetween(*ownerArea, *area);
            if (!beside) {
                Problem("field " + std::to_string(field.id) + " does not stand beside \"" + owner->label + "\"");
            }
        }
    }

    // A field or check box that the template lists after its buttons stands next to one of its
    // kind in its box: beside it in its row or under it.
    void CheckControlsAfterButtonsStandWithTheirKind()
    {
        const auto lastButton = std::find_if(m_form.controls.rbegin(), m_form.controls.rend(), IsStandardButton);
        if (lastButton == m_form.controls.rend()) {
            return;
        }
        const auto firstButton = std::find_if(m_form.controls.begin(), m_form.controls.end(), IsStandardButton);
        for (auto after = lastButton.base(); after != m_form.controls.end(); ++after) {
            const auto ofItsKind = [&](const plat::ControlTemplate& other) {
                return KindOf(other) == KindOf(*after) && other.groupBox == after->groupBox;
            };
            const bool free = KindOf(*after) != Kind::Other && !IsPlacedCell(*after);
            const std::optional<plat::Rect> area = free ? AreaOf(*after) : std::nullopt;
            const bool kindBefore = std::any_of(m_form.controls.begin(), firstButton, ofItsKind);
            if (!area || !kindBefore || (KindOf(*after) == Kind::UnlabelledField && after->groupBox == 0)) {
                continue;
            }
            const bool withItsKind = std::any_of(m_form.controls.begin(), m_form.controls.end(), [&](const auto& other) {
                const std::optional<plat::Rect> otherArea =
                    &other != &*after && ofItsKind(other) ? AreaOf(other) : std::nullopt;
                return otherArea && NextTo(*otherArea, *area);
            });
            if (!withItsKind) {
                Problem("control " + std::to_string(after->id) + " does not stand with the controls of its kind");
            }
        }
    }

    // No labelled field outside any box stands alone between boxes while other such fields stand
    // after a box: fields of one kind stand together.
    void CheckOwnFieldsStandTogether()
    {
        std::vector<const plat::ControlTemplate*> outside;  // shown, in drawing order
        for (const std::size_t index : m_order) {
            const plat::ControlTemplate& control = m_form.controls[index];
            const plat::QtUserInput::ShownControl* shown =
                control.id != plat::kIdStatic && !IsStandardButton(control) ? ShownOf(control.id) : nullptr;
            if (shown != nullptr && shown->groupBoxId == 0) {
                outside.push_back(&control);
            }
        }
        const auto isField = [&](std::size_t at) { return IsLabelledField(*outside[at]); };
        const auto isBox = [&](std::size_t at) { return outside[at]->kind == plat::ControlKind::GroupBox; };
        for (std::size_t at = 0; at < outside.size(); ++at) {
            const bool lone = isField(at) && (at == 0 || !isField(at - 1)) && (at + 1 == outside.size() || !isField(at + 1));
            bool boxBetween = false;
            for (std::size_t next = at + 1; lone && next < outside.size(); ++next) {
                boxBetween = boxBetween || isBox(next);
                if (isField(next)) {
                    if (boxBetween) {
                        Problem("field " + std::to_string(outside[at]->id) + " stands alone, apart from field " +
                                std::to_string(outside[next]->id));
                    }
                    break;
                }
            }
        }
    }

    // A form that opens with three or more headings shows them in one row, left to right, and
    // each cell of the rows under them stands under its heading.
    // Cells placed in one row stand in one row, cells placed in one column stand under each other.
    void CheckPlacedCellsLineUp()
    {
        for (const plat::ControlTemplate& cell : m_form.controls) {
            const std::optional<plat::Rect> area = IsPlacedCell(cell) ? AreaOf(cell) : std::nullopt;
            for (const plat::ControlTemplate& other : m_form.controls) {
                const std::optional<plat::Rect> otherArea =
                    area && &other != &cell && IsPlacedCell(other) && other.groupBox == cell.groupBox ? AreaOf(other)
                                                                                                      : std::nullopt;
                if (!otherArea) {
                    continue;
                }
                if (other.geometry->y == cell.geometry->y && !SameRow(*area, *otherArea)) {
                    Problem("cells " + std::to_string(cell.id) + " and " + std::to_string(other.id) +
                            " of one row do not stand in one row");
                }
                if (other.geometry->x == cell.geometry->x && !OverlapAcross(*area, *otherArea)) {
                    Problem("cells " + std::to_string(cell.id) + " and " + std::to_string(other.id) +
                            " of one column do not stand under each other");
                }
            }
        }
    }

    void CheckTableUnderHeads()
    {
        std::vector<plat::Rect> heads;
        std::size_t next = 0;
        for (; next < m_form.controls.size() && IsHeading(m_form.controls[next]); ++next) {
            if (const std::optional<plat::Rect> head = AreaOf(m_form.controls[next])) {
                heads.push_back(*head);
            }
        }
        constexpr std::size_t kFewestHeadings = 3;
        if (heads.size() < kFewestHeadings) {
            return;
        }
        for (std::size_t i = 1; i < heads.size(); ++i) {
            if (!SameRow(heads[0], heads[i]) || heads[i].left < heads[i - 1].right) {
                Problem("heading " + std::to_string(i + 1) + " does not stand in the row of headings");
                return;
            }
        }
        std::vector<plat::Rect> cells;
        const auto checkRow = [&] {
            const std::size_t first = cells.size() > heads.size() ? 1 : 0;  // the caption's column
            for (std::size_t i = first; i < cells.size() && cells.size() - first == heads.size(); ++i) {
                if (!OverlapAcross(cells[i], heads[i - first])) {
                    Problem("a cell of column " + std::to_string(i - first + 1) + " does not stand under its heading");
                }
            }
            cells.clear();
        };
        for (; next < m_form.controls.size() && !IsStandardButton(m_form.controls[next]); ++next) {
            const plat::ControlTemplate& control = m_form.controls[next];
            if (control.kind == plat::ControlKind::Label && control.label.ends_with(':')) {
                checkRow();
            }
            if (const std::optional<plat::Rect> cell = IsShown(control) ? AreaOf(control) : std::nullopt) {
                cells.push_back(*cell);
            }
        }
        checkRow();
    }

    const plat::DialogTemplate& m_form;
    const plat::QtUserInput& m_user;
    std::string m_name;
    std::vector<plat::QtUserInput::ShownControl> m_shown;
    std::vector<std::size_t> m_order;
    plat::Rect m_whole;
    std::vector<std::string> m_problems;
};

// The checks on the dialog, shown as the top dialog.
inline std::vector<std::string> CheckDialogLayout(const plat::Dialog& dialog, const plat::QtUserInput& user,
                                                  const std::string& name, int screenWidth, int screenHeight)
{
    return Checker(dialog, user, name).Check(screenWidth, screenHeight);
}

}  // namespace dialog_layout
