/*
 * Turns tables of circuit dialog rows into dialog templates. The element and fitting tables hold
 * ids, labels, ranges and slots; MakeTemplate reads a row and lays out its controls, and
 * CircuitDialogTemplate builds all sixteen on first use and looks them up by template id. The
 * simulation dialog has no row and is built apart, sharing only the button helper. Layout follows
 * the tables, so a new field is normally a change to a row.
 */
#include "res/CircuitDialogTemplates.h"

#include <map>
#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;

// These three ids are not consecutive (1462, 1463, 1551), so a box id can't be computed from a
// field's position. Cole-Cole, for instance, uses kFix1, kFix3 and kFix2 in that order.
constexpr int kFix1 = 1462;
constexpr int kFix2 = 1463;
constexpr int kFix3 = 1551;
constexpr float kHuge = 1e12f;
constexpr char kY0[] = "Y0(Siemens.sec^(1/2))";
constexpr char kDelta[] = "delta/sqrt(D) (sec^(1/2))";

// Takes the list by value so that callers can move theirs in, and appends the buttons last, after
// the fields.
std::vector<ControlTemplate> WithButtons(std::vector<ControlTemplate> controls)
{
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    return controls;
}

// Puts the name first, then the row's fields, then the buttons. The constant phase row gives name,
// 353, 1462, 350, 1463, OK, Cancel and Help: eight controls.
DialogTemplate MakeTemplate(const CircuitDialogRow& row)
{
    std::vector<ControlTemplate> controls{{ControlKind::Edit, kIdcCircuitName, "&Name"}};
    // Only the first fieldCount entries count; the rest are defaults with control id 0. The count
    // must not exceed 3, the size of the array.
    for (std::size_t f = 0; f < row.fieldCount; ++f) {
        const CircuitValueField& field = row.fields[f];
        controls.push_back({ControlKind::Edit, field.control, field.label});
        if (field.fixControl != 0) controls.push_back({ControlKind::CheckBox, field.fixControl, "Fix"});
    }
    return {row.templateId, row.caption, WithButtons(std::move(controls))};
}

// The three fields that the constant phase, thin layer and diffusion fitting dialogs share.
std::array<CircuitValueField, 3> YoFitFields()
{
    // Slots here run initial, minimum, maximum. The capacitor and inductor fitting rows use
    // minimum, maximum, initial, so a slot number has no fixed meaning across the fitting dialogs.
    return {{{350, "&Yo Init (1/ohm) ....", 1e-12f, 1000.0f, 0, 0},
             {353, "Yo &Min (1/ohm) .....", 1e-12f, 1000.0f, 0, 1},
             {354, "Yo Ma&x (1/ohm) .....", 1e-12f, 1000.0f, 0, 2}}};
}

}  // namespace

// Rows stand in type order, so type t is at index t - 1. Template ids do not follow it: type 8 has
// 398 and type 9 has 397. Slots follow the listed order of the fields, not their control ids.
const std::array<CircuitDialogRow, 10>& CircuitElementDialogRows()
{
    static const std::array<CircuitDialogRow, 10> rows{{
        {392, "Resistor", 1, 9, 1, {{{350, "&Value (ohm) .......", -kHuge, kHuge, kFix1, 0}}}},
        {393, "Capacitor", 2, 9, 1, {{{350, "&Value (Farad) ...", 1e-12f, 1.0f, kFix1, 0}}}},
        {394, "Inductor", 3, 9, 1, {{{350, "&Value (Henry) ...", 1e-12f, 1.0f, kFix1, 0}}}},
        {395, "Warburg", 4, 9, 1, {{{350, kY0, 1e-12f, kHuge, kFix1, 0}}}},
        {396, "Constant Phase Component", 5, 9, 2,
         {{{353, "&Yo (Siemens.sec^n) ........", 1e-12f, 1000.0f, kFix1, 0},
           {350, "n &Value ...............", 0.0f, 1.0f, kFix2, 1}}}},
        {766, "Cole-Cole", 6, 11, 3,
         {{{350, "&R(ohm) ", 0.001f, kHuge, kFix1, 0}, {353, "&Alpha", 0.0f, 1.0f, kFix3, 1},
           {354, "&Tau", 1e-4f, 10.0f, kFix2, 2}}}},
        {767, "Cole-Davidson", 7, 11, 3,
         {{{350, "&R(ohm) ", 0.001f, kHuge, kFix1, 0}, {353, "&Alpha", 0.0f, 1.0f, kFix3, 1},
           {354, "&Tau", 1e-4f, 10.0f, kFix2, 2}}}},
        {398, "Open Finite Length Diffusion", 8, 11, 2,
         {{{350, kY0, 1e-12f, kHuge, kFix1, 0}, {353, kDelta, 1e-6f, 1000.0f, kFix3, 1}}}},
        {397, "Finite Length Diffusion", 9, 11, 2,
         {{{353, kY0, 1e-12f, kHuge, kFix1, 0}, {350, kDelta, 1e-6f, 1000.0f, kFix2, 1}}}},
        {792, "Gerischer Impedance", 10, 11, 2,
         {{{353, kY0, 1e-12f, kHuge, kFix1, 0}, {350, "k &Value ...............", 1e-12f, kHuge, kFix2, 1}}}},
    }};
    return rows;
}

const std::array<CircuitDialogRow, 6>& CircuitFitDialogRows()
{
    static const std::array<CircuitDialogRow, 6> rows{{
        {399, "Resistor Fitting", 0, 9, 3,
         {{{350, "&R Init (ohm) ........", 0.001f, kHuge, 0, 0},
           {353, "R &Min (ohm) .....", -kHuge, kHuge, 0, 1},
           {354, "R Ma&x (ohm) .....", 0.001f, kHuge, 0, 2}}}},
        {400, "Capacitor Fitting", 0, 9, 3,
         {{{353, "C &Min (Farad) ...", 1e-12f, 1.0f, 0, 0},
           {354, "C Ma&x (Farad) ...", 1e-12f, 1.0f, 0, 1},
           {350, "&C Init (Farad) ....", 1e-12f, 1.0f, 0, 2}}}},
        {401, "Inductor Fitting", 0, 9, 3,
         {{{353, "L &Min (Henry) ...", 1e-12f, 1000.0f, 0, 0},
           {354, "L Ma&x (Henry) ...", 1e-12f, 1000.0f, 0, 1},
           {350, "&L Init (Henry) ......", 1e-12f, 1000.0f, 0, 2}}}},
        {402, "Conatant Phase Element Fitting", 0, 9, 3, YoFitFields()},
        {404, "Thin Layer Cell Parameter Fitting", 0, 9, 3, YoFitFields()},
        {405, "Constant Thickness Diffusion Layer Fitting", 0, 9, 3, YoFitFields()},
    }};
    return rows;
}

// Uses nothing of the row but its templateId. An id found in neither table makes at() throw
// std::out_of_range.
const plat::DialogTemplate& CircuitDialogTemplate(const CircuitDialogRow& row)
{
    static const std::map<int, DialogTemplate> made = [] {
        std::map<int, DialogTemplate> all;
        // Template ids must be unique across both tables, because emplace keeps the first entry
        // and silently drops a later duplicate.
        for (const CircuitDialogRow& each : CircuitElementDialogRows()) all.emplace(each.templateId, MakeTemplate(each));
        for (const CircuitDialogRow& each : CircuitFitDialogRows()) all.emplace(each.templateId, MakeTemplate(each));
        return all;
    }();
    return made.at(row.templateId);
}

const plat::DialogTemplate& SimParamTemplate()
{
    // The field ids 349, 350 and 353 also occur in the element dialogs, so a handler must know
    // which dialog it serves.
    static const DialogTemplate made{kIddSimParam, "Impdedance Simulation Param",
                                     WithButtons({
                                         {ControlKind::Edit, kIdcSimHighFreq, "&High Freq (Hz) ........................"},
                                         {ControlKind::Edit, kIdcSimLowFreq, "&Low Freq (Hz) .........................."},
                                         {ControlKind::Edit, kIdcSimPointsPerDecade, "&Point per Decade Freq ........"},
                                     })};
    return made;
}
