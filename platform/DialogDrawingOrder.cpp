/*
 * Computes the order in which a form's controls are drawn, as a permutation of their template
 * indexes, and finds the group box that encloses each control. The order starts as template order
 * and goes through three passes that only move entries: controls listed behind the standard
 * buttons join their like, unlabelled fields join radio buttons, and isolated labelled fields join
 * a later one. Each pass edits the order left by the one before, so their sequence matters.
 */
#include "platform/DialogDrawingOrder.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace plat {

namespace {

enum class Kind { LabelledField, UnlabelledField, Check, Other };

Kind KindOf(const ControlTemplate& control)
{
    // A multi-line edit does not count as a field; it falls to Other, which the first pass leaves
    // in place.
    const bool field = control.kind == ControlKind::ComboDropDown || control.kind == ControlKind::ComboDropList ||
                       (control.kind == ControlKind::Edit && (control.style & kMultiLine) == 0);
    if (field)
        return control.label.empty() ? Kind::UnlabelledField : Kind::LabelledField;
    if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::ThreeStateCheckBox)
        return Kind::Check;
    return Kind::Other;
}

bool IsStandardButton(const ControlTemplate& control)
{
    return control.id == kIdOk || control.id == kIdCancel || control.id == kIdHelp;
}

// Moves the control `moved` to the place right after (or before) the control `anchor`.
void MoveNextTo(std::vector<std::size_t>& order, std::size_t moved, std::size_t anchor, bool after)
{
    // Both values are control indexes, not positions, and must be distinct and present. The anchor
    // is looked up after the erase because erasing shifts the positions behind it.
    order.erase(std::find(order.begin(), order.end(), moved));
    auto at = std::find(order.begin(), order.end(), anchor);
    order.insert(after ? at + 1 : at, moved);
}

// Moves check boxes and fields listed after the last standard button behind the nearest control of
// the same kind and group box before the first one. With check box 0, edit 1, OK 2 and check boxes
// 3 and 4, the order becomes 0, 3, 4, 1, 2. Without a match a control stays put.
void DrawAfterButtonsWithTheirKind(const std::vector<ControlTemplate>& controls, std::vector<std::size_t>& order)
{
    const auto firstButton = std::find_if(controls.begin(), controls.end(), IsStandardButton);
    const auto lastButton = std::find_if(controls.rbegin(), controls.rend(), IsStandardButton).base();
    if (firstButton == controls.end())
        return;
    const auto before = static_cast<std::size_t>(firstButton - controls.begin());
    std::map<std::size_t, std::size_t> lastPlacedAfter;  // several after one keep their order
    for (auto i = static_cast<std::size_t>(lastButton - controls.begin()); i < controls.size(); ++i) {
        const ControlTemplate& control = controls[i];
        const Kind kind = KindOf(control);
        if (IsStandardButton(control) || kind == Kind::Other || (kind == Kind::UnlabelledField && control.groupBox == 0))
            continue;
        for (std::size_t j = before; j-- > 0;) {
            if (KindOf(controls[j]) == kind && controls[j].groupBox == control.groupBox) {
                const auto placed = lastPlacedAfter.find(j);
                MoveNextTo(order, i, placed != lastPlacedAfter.end() ? placed->second : j, true);
                lastPlacedAfter[j] = i;
                break;
            }
        }
    }
}

// Puts the k-th unlabelled field of a group box right behind its k-th radio button: radios 1, 2
// and fields 3, 4 become 1, 3, 2, 4. A box whose counts differ is left alone.
void PairFieldsWithRadios(const std::vector<ControlTemplate>& controls, std::vector<std::size_t>& order)
{
    std::map<int, std::pair<std::vector<std::size_t>, std::vector<std::size_t>>> boxes;  // radios, fields
    // Members are collected before anything moves, since moving entries would disturb this loop
    // over the same vector.
    for (const std::size_t i : order) {
        const ControlTemplate& control = controls[i];
        if (control.groupBox == 0 || control.groupBox == kIdStatic)
            continue;
        if (control.kind == ControlKind::RadioButton)
            boxes[control.groupBox].first.push_back(i);
        else if (KindOf(control) == Kind::UnlabelledField)
            boxes[control.groupBox].second.push_back(i);
    }
    for (const auto& [box, members] : boxes) {
        const auto& [radios, fields] = members;
        if (radios.size() != fields.size())
            continue;
        for (std::size_t k = 0; k < radios.size(); ++k)
            MoveNextTo(order, fields[k], radios[k], true);
    }
}

// The result is indexed by template index and is empty for a control outside any box. A control
// that names an existing box gets it wherever it is drawn; for the others the drawing order
// decides.
std::vector<std::optional<std::size_t>> EnclosingBoxes(const std::vector<ControlTemplate>& controls,
                                                       const std::vector<std::size_t>& order)
{
    const auto namesGroupBox = [](const ControlTemplate& control) {
        return control.groupBox != 0 && control.groupBox != kIdStatic;
    };
    std::set<int> named;
    for (const ControlTemplate& control : controls) {
        if (namesGroupBox(control))
            named.insert(control.groupBox);
    }
    std::map<int, std::size_t> boxIndex;
    for (std::size_t k = 0; k < controls.size(); ++k) {
        if (controls[k].kind == ControlKind::GroupBox)
            boxIndex[controls[k].id] = k;
    }
    std::vector<std::optional<std::size_t>> enclosing(controls.size());
    std::optional<std::size_t> following;
    for (const std::size_t i : order) {
        const ControlTemplate& control = controls[i];
        // A push button that names no box stays outside but does not end the run, so a check box
        // after it can still belong to the box above.
        const bool pushButton = control.kind == ControlKind::PushButton || control.kind == ControlKind::DefaultButton;
        if (control.kind == ControlKind::GroupBox) {
            following.reset();
            // A box that no control names takes the unassigned controls drawn after it, up to the
            // next group box.
            if (control.id == kIdStatic || !named.contains(control.id))
                following = i;
        } else if (namesGroupBox(control)) {
            const auto box = boxIndex.find(control.groupBox);
            if (box != boxIndex.end())
                enclosing[i] = box->second;
        } else if (!pushButton) {
            enclosing[i] = following;
        }
    }
    return enclosing;
}

// Moves a labelled field with no labelled field next to it to just before the next one, if a group
// box lies between. Neighbours are judged among the outside entries only, and all moves are chosen
// before the first is made. Outside entries field A, box X, field B, box Y, field C end as X, Y,
// A, B, C.
void GatherLoneFields(const std::vector<ControlTemplate>& controls, std::vector<std::size_t>& order)
{
    // What stands outside any box, shown at the start, in drawing order: a box (its own index) or
    // a control.
    const std::vector<std::optional<std::size_t>> enclosing = EnclosingBoxes(controls, order);
    std::vector<std::size_t> outside;
    for (const std::size_t i : order) {
        const ControlTemplate& control = controls[i];
        if (!enclosing[i] && (control.style & kHidden) == 0 && !IsStandardButton(control))
            outside.push_back(i);
    }
    const auto isField = [&](std::size_t at) { return KindOf(controls[outside[at]]) == Kind::LabelledField; };
    const auto isBox = [&](std::size_t at) { return controls[outside[at]].kind == ControlKind::GroupBox; };
    std::vector<std::pair<std::size_t, std::size_t>> moves;  // a lone field, the field it joins
    for (std::size_t at = 0; at < outside.size(); ++at) {
        const bool lone = isField(at) && (at == 0 || !isField(at - 1)) && (at + 1 == outside.size() || !isField(at + 1));
        if (!lone)
            continue;
        bool boxBetween = false;
        for (std::size_t next = at + 1; next < outside.size(); ++next) {
            boxBetween = boxBetween || isBox(next);
            if (isField(next)) {
                if (boxBetween)
                    moves.emplace_back(outside[at], outside[next]);
                break;
            }
        }
    }
    // From the last, so that lone fields one after another all reach the fields they join.
    for (auto move = moves.rbegin(); move != moves.rend(); ++move)
        MoveNextTo(order, move->first, move->second, false);
}

}  // namespace

std::vector<std::size_t> DrawingOrder(const DialogTemplate& form)
{
    std::vector<std::size_t> order(form.controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    DrawAfterButtonsWithTheirKind(form.controls, order);
    PairFieldsWithRadios(form.controls, order);
    GatherLoneFields(form.controls, order);
    return order;
}

// Expects the order that DrawingOrder returned for the same form, because boxes that no control
// names get their members by drawing position.
std::vector<std::optional<std::size_t>> EnclosingGroupBoxes(const DialogTemplate& form,
                                                            const std::vector<std::size_t>& order)
{
    return EnclosingBoxes(form.controls, order);
}

}  // namespace plat
