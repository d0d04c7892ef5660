/*
 * Describes the dialogs of the digital simulation and of the CV fit as lists of controls. One-line
 * helpers make single controls, SpeciesRows and KineticsRows turn the id tables of the header into
 * table rows, and Make adds the closing buttons and assembles the template. The results are
 * constants built during static initialisation and handed out by reference, so static initialisers
 * in other files must not call the accessors. Ids are unique only within a dialog: 438 is a check
 * box in BuildSimDlg, the temperature edit in BuildSimVar and a reaction label in the kinetics
 * dialogs.
 */
#include "res/SimDialogTemplates.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

// Fixed titles pass plat::kIdStatic, which several labels of a dialog share; a label that code has
// to find needs an id of its own.
ControlTemplate Label(int id, std::string text, unsigned style = plat::kStyleNone)
{
    return {ControlKind::Label, id, std::move(text), style};
}

// Makes a plain edit whose label is part of the same control. Nothing here limits it to digits,
// and the multi-line mechanism edit is made with it too. A `groupBox` of 0 leaves the edit outside
// a group box.
ControlTemplate Number(int id, std::string label, unsigned style = plat::kStyleNone, int groupBox = 0)
{
    return {ControlKind::Edit, id, std::move(label), style, groupBox};
}

ControlTemplate Button(int id, std::string text, unsigned style = plat::kStyleNone)
{
    return {ControlKind::PushButton, id, std::move(text), style};
}

ControlTemplate Check(int id, std::string text, unsigned style = plat::kStyleNone)
{
    return {ControlKind::CheckBox, id, std::move(text), style};
}

constexpr int kFitRangeGroup = 1551;  // no code addresses it
// For controls that must be neither seen nor used at the start. Showing one is not enough to make
// it usable, since it also has to be enabled.
constexpr unsigned kHiddenOff = plat::kHidden | plat::kDisabled;

// Takes the list by value, appends OK, Cancel and Help and moves it into the template, so builders
// must not add these buttons themselves. `height` is the designed height for dialogs whose size
// depends on their row count; the others leave it at 0.
DialogTemplate Make(int id, std::string caption, Controls controls, int height = 0)
{
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    return {id, std::move(caption), std::move(controls), 0, height};
}

// The title and fourteen labels, one for each possible mechanism line. Their ids, 434 to 447, are
// also those of the reaction column in the kinetics dialogs.
Controls ReactionList()
{
    Controls controls{Label(plat::kIdStatic, "Reactions")};
    for (const int id : kSimReactionLabels) {
        controls.push_back(Label(id, ""));
    }
    return controls;
}

// The species rows: letter, concentration and, with `withDiffusion`, the diffusion coefficient,
// under the column titles; the edits start hidden (and, read-only, disabled).
Controls SpeciesRows(const std::vector<std::string>& titles, bool withDiffusion, unsigned editStyle)
{
    // The reaction list comes first, then the titles, then nine rows. The number of titles is not
    // checked against the columns: pass three with diffusion and two without.
    Controls controls = ReactionList();
    for (const std::string& title : titles) {
        controls.push_back(Label(plat::kIdStatic, title));
    }
    for (const SimSpeciesRowIds& row : kSimSpeciesRows) {
        controls.push_back(Label(row.letter, ""));
        controls.push_back(Number(row.concentration, "", editStyle));
        // Without diffusion the row's third id is simply not used, and the row has two controls
        // instead of three.
        if (withDiffusion) {
            controls.push_back(Number(row.diffusion, "", editStyle));
        }
    }
    return controls;
}

// The rows of the kinetics dialogs: visible empty reaction labels and captions, hidden markers,
// value edits and "Fix" boxes; each box is named "Fix" itself, so the word stands beside its box
// however the form arranges the row.
Controls KineticsRows(const std::array<SimKineticsRowIds, kSimTableRows>& rows)
{
    Controls controls;
    for (const SimKineticsRowIds& row : rows) {
        controls.push_back(Label(row.reaction, ""));
        // Walks the three caption, value and "Fix" triples of a row, so that each caption comes
        // directly before its own value. The first row of kSimKRows yields 434, then 432 and 349,
        // then 418, 448 and 387, then 391 and 351.
        for (const auto& [caption, value, fix] : {std::tuple{row.caption1, row.value1, row.fix1},
                                                  std::tuple{row.caption2, row.value2, row.fix2},
                                                  std::tuple{row.caption3, row.value3, row.fix3}}) {
            controls.push_back(Label(caption, ""));
            // The marker stands in for value 2, so it is placed between that value's caption and
            // edit. The middle triple is recognised by its caption id, which therefore has to
            // differ from the other two in the row.
            if (caption == row.caption2) {
                controls.push_back(Label(row.marker, "", plat::kHidden));
            }
            controls.push_back(Number(value, "", plat::kHidden));
            // 0 means that the dialog has no such box. A row gives eight controls from kSimKRows
            // and eleven from kSimCvFitRows.
            if (fix != 0) {
                controls.push_back(Check(fix, "Fix", plat::kHidden));
            }
        }
    }
    return controls;
}

// The mechanism edit wants Return because a mechanism has several lines; otherwise Enter would
// press the default OK button that Make adds. "Si&mulate" starts hidden and disabled.
DialogTemplate BuildSimDlg()
{
    return Make(kIddSimDlg, "Digital Simulation",
                {
                    Number(349, "Mechanism &Edit", plat::kMultiLine | plat::kWantReturn),
                    {ControlKind::ListBox, 377, "Mec&hanism Select"},
                    {ControlKind::ComboDropList, 441, "S&ystem under study"},
                    Check(438, "Dime&nsionless current"),
                    Check(386, "&Initial concentration at the equilibrium"),
                    Check(385, "&Display concentration profile during run"),
                    Number(350, "Conc Range:"),
                    Number(353, "Dist Range:"),
                    Number(354, "Time Delay Loop (usec):"),
                    Button(380, "&Read"),
                    Button(381, "&Save"),
                    Button(379, "Exp &Param"),
                    Button(383, "&Kinetics"),
                    Button(382, "&Conc"),
                    Button(439, "E&quilibrium"),
                    Button(442, "&Variables"),
                    Button(361, "Si&mulate", kHiddenOff),
                });
}

// Six edits and a drop list for the polarity; the row count plays no part here, so no height is
// passed.
DialogTemplate BuildCvSim()
{
    return Make(kIddCvSim, "Cyclic Voltammetry Simulator Parameters",
                {
                    Number(134, "&Init E (V) ........................"),
                    Number(149, "&High E (V) ....................."),
                    Number(150, "&Low E (V) ......................"),
                    {ControlKind::ComboDropList, 436, "Initial Scan &Polarity........"},
                    Number(137, "Scan &Rate (V/s) ..........."),
                    Number(128, "S&weep Segments .........."),
                    Number(138, "Sa&mple Interval (V) ........"),
                });
}

// The resistance edit is created hidden and disabled, so the dialog opens with area, capacitance
// and temperature only.
DialogTemplate BuildSimVar()
{
    return Make(kIddSimVar, "Simulation Variables",
                {
                    Number(437, "Electrode &Area (cm2)........"),
                    Number(352, "&Capacitance (uF).............."),
                    Number(351, "&Resistance (ohm)...........", kHiddenOff),
                    Number(438, "&Temperature (Deg C)......."),
                });
}

// Shares KineticsRows with the fit dialog, but its table has 0 for the "Fix" ids, so no such boxes
// appear.
DialogTemplate BuildSimK()
{
    Controls controls{Label(plat::kIdStatic, "Reactions")};
    // Held in a named list because insert needs the begin and end of one and the same container;
    // two separate calls would give iterators of two different lists.
    const Controls rows = KineticsRows(kSimKRows);
    controls.insert(controls.end(), rows.begin(), rows.end());
    return Make(kIddSimK, "Potentials and Rate Constants", std::move(controls), kSimKHeight);
}

// The larger kinetics dialog: titles, the rows with their "Fix" boxes, the error and fitting
// range, the optional capacitance and skip controls, and last the frames around the rows.
DialogTemplate BuildSimCvFitK()
{
    // The form stacks a row's values rather than setting them in columns, so the three "Fix" column
    // titles would stand apart from the boxes they name: they stay hidden, and the boxes carry the word.
    Controls controls{Label(plat::kIdStatic, "Reactions"), Label(plat::kIdStatic, "Fix", plat::kHidden),
                      Label(plat::kIdStatic, "Fix", plat::kHidden), Label(plat::kIdStatic, "Fix", plat::kHidden)};
    const Controls rows = KineticsRows(kSimCvFitRows);
    controls.insert(controls.end(), rows.begin(), rows.end());
    // Only the error edit and the fitting range with its box start visible; the other controls are
    // created hidden. The capacitance edit uses 352, an id that kSimCvFitRows leaves free although
    // kSimKRows gives it to a value.
    const Controls rest{
        Number(1463, "Error"),
        {ControlKind::GroupBox, kFitRangeGroup, "Fitting Potential Range"},
        Number(1549, "Fit_el(v)", plat::kStyleNone, kFitRangeGroup),
        Number(1550, "Fit_eh(v)", plat::kStyleNone, kFitRangeGroup),
        Label(1478, "Skip", plat::kHidden),
        Label(1482, "Skip = 1", plat::kHidden),
        {ControlKind::ComboDropList, 1528, "", plat::kHidden},
        Label(1689, "Capacitance(uF)", plat::kHidden),
        Label(1690, "Fix", plat::kHidden),
        Check(1593, "", plat::kHidden),
        Number(352, "", plat::kHidden),
        Label(1691, "Dimensionless", plat::kHidden),
        Label(1692, "Current", plat::kHidden),
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    // One frame per possible row count, where n rows belong to element n - 1: three rows take
    // 1627. They share the same place in the form and all start hidden, so no frame is seen until
    // one is shown. The ids have gaps, so use the table and do not count up from the first.
    for (const int id : kSimCvFitRowGroups) {
        controls.push_back({ControlKind::GroupBox, id, "Potentials and Rate Constants", plat::kHidden});
    }
    return Make(kIddSimCvFitK, "CV Fitting Parameter", std::move(controls), kSimCvFitKHeight);
}

// The id tables read by these builders are constexpr, so building does not depend on the
// initialisation order of other files.
const DialogTemplate kSimDlg = BuildSimDlg();
const DialogTemplate kCvSim = BuildCvSim();
// The only species dialog with the diffusion column, hence three titles and `true`.
const DialogTemplate kSimC0 = Make(kIddSimC0, "Concentration and Diffusion Coefficients",
                                   SpeciesRows({"Species", "Conc/M", "D/(cm2/s)"}, true, plat::kHidden),
                                   kSimSpeciesDialogHeight);
const DialogTemplate kSimC1 = Make(kIddSimC1, "Surface Concentration",
                                   SpeciesRows({"Species", "Conc/(mol/cm2)"}, false, plat::kHidden),
                                   kSimSpeciesDialogHeight);
// Its edits start disabled as well as hidden because the equilibrium values are for reading only;
// in the two dialogs above they are merely hidden.
const DialogTemplate kSimEq = Make(kIddSimEq, "Concentration at Equilibrium",
                                   SpeciesRows({"Species", "Concentration"}, false, kHiddenOff),
                                   kSimSpeciesDialogHeight);
const DialogTemplate kSimK = BuildSimK();
const DialogTemplate kSimVar = BuildSimVar();
const DialogTemplate kSimCvFitK = BuildSimCvFitK();

}  // namespace

// These return the constants themselves, not copies, and the references stay valid until the
// program ends.
const plat::DialogTemplate& SimDlgTemplate() { return kSimDlg; }
const plat::DialogTemplate& CvSimTemplate() { return kCvSim; }
const plat::DialogTemplate& SimC0Template() { return kSimC0; }
const plat::DialogTemplate& SimC1Template() { return kSimC1; }
const plat::DialogTemplate& SimEqTemplate() { return kSimEq; }
const plat::DialogTemplate& SimKTemplate() { return kSimK; }
const plat::DialogTemplate& SimVarTemplate() { return kSimVar; }
const plat::DialogTemplate& SimCvFitKTemplate() { return kSimCvFitK; }
