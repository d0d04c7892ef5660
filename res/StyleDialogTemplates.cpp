/*
 * Builds the color, font, axis option and text insertion dialogs as namespace constants at startup
 * and returns them by reference. Short helpers make single controls, AddTextStyleRow and the two
 * button helpers append recurring runs, and one function per dialog strings them together in
 * template order. The ids of curve and text style rows come from the tables kCurveRows and
 * kTextStyleRows, and the color and font dialogs have as many rows as these tables.
 */
#include "res/StyleDialogTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using Controls = std::vector<ControlTemplate>;

// Captions share the id kIdStatic, so a single one can't be picked out by id; a label that code
// has to reach needs its own id, as in Swatch.
ControlTemplate Label(const std::string& text)
{
    return {ControlKind::Label, plat::kIdStatic, text};
}

ControlTemplate Swatch(int id)
{
    return {ControlKind::Label, id, ""};
}

ControlTemplate Change(int id)
{
    return {ControlKind::PushButton, id, "Change"};
}

ControlTemplate DropList(int id)
{
    return {ControlKind::ComboDropList, id, "", plat::kGroupStart};
}

// Carries no kGroupStart, so it continues the group of the control ahead of it.
ControlTemplate ReadOnly(int id, const std::string& label = "")
{
    return {ControlKind::Edit, id, label, plat::kReadOnly};
}

void AddOkCancelHelp(Controls& controls)
{
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
}

// Adds two style buttons behind Help; OptionXControls calls AddOkCancelHelp directly and so goes
// without them.
void AddClosingButtons(Controls& controls)
{
    AddOkCancelHelp(controls);
    controls.push_back({ControlKind::PushButton, kIdcStyleDefault, "&Default"});
    controls.push_back({ControlKind::PushButton, kIdcStyleMonochrome, "&Monochrome"});
}

// A text style's row: caption, face, style and size (read only), swatch and Change.
void AddTextStyleRow(Controls& controls, const std::string& caption, const TextStyleRowIds& row)
{
    controls.push_back(Label(caption));
    // Written out because the face edit needs kGroupStart as well, which ReadOnly does not set;
    // style, size and Change then follow in its group.
    controls.push_back({ControlKind::Edit, row.face, "", plat::kReadOnly | plat::kGroupStart});
    controls.push_back(ReadOnly(row.style));
    controls.push_back(ReadOnly(row.size));
    controls.push_back(Swatch(row.swatch));
    controls.push_back(Change(row.change));
}

// Unlike DropList this is a drop-down combo with an edit part, and kSorted means an entry's index
// need not match the order in which it was added.
ControlTemplate RotationList(int id)
{
    return {ControlKind::ComboDropDown, id, "", plat::kSorted | plat::kGroupStart};
}

Controls ColorControls()
{
    Controls controls{Label("Color"), Label("Legend"), Label("Size"), Label("Interval")};
    // Numbers curves from 0, so the first row reads "Curve 0:". The controls after the caption
    // follow the headings above: swatch and Change for the color, then legend, size and interval.
    for (std::size_t i = 0; i < kCurveRows.size(); ++i) {
        const CurveRowIds& row = kCurveRows[i];
        controls.push_back(Label("Curve " + std::to_string(i) + ":"));
        controls.push_back(Swatch(row.swatch));
        controls.push_back(Change(row.change));
        controls.push_back(DropList(row.legend));
        controls.push_back(DropList(row.size));
        controls.push_back(DropList(row.interval));
    }
    // These rows are uneven: the background has no list, and the color bar has a list but no
    // swatch or Change button.
    controls.insert(controls.end(), {Label("Grid:"), Swatch(kIdcGridSwatch), Change(kIdcGridChange),
                                     DropList(kIdcGridStyle), Label("Bkgnd:"), Swatch(kIdcBackgroundSwatch),
                                     Change(kIdcBackgroundChange), Label("X Y Axis:"), Swatch(kIdcAxisSwatch),
                                     Change(kIdcAxisChange), DropList(kIdcAxisThickness), Label("Color Bar:"),
                                     DropList(kIdcColorBar)});
    AddClosingButtons(controls);
    return controls;
}

Controls FontControls()
{
    Controls controls{Label("Items"), Label("Font"), Label("Style"), Label("Size"), Label("Color")};
    // Matched to kTextStyleRows by index and unchecked, so the table may have at most six rows and
    // its order must agree with these texts.
    const char* captions[] = {"Axis Label:", "Axis Title:", "Header:", "Parameter:", "Results:", "Numerical:"};
    for (std::size_t i = 0; i < kTextStyleRows.size(); ++i) {
        AddTextStyleRow(controls, captions[i], kTextStyleRows[i]);
    }
    controls.push_back(Label("Y axis Title Rotation on Printer"));
    controls.push_back(RotationList(kIdcYTitleRotation));
    AddClosingButtons(controls);
    return controls;
}

ControlTemplate Check(int id, const std::string& text)
{
    return {ControlKind::CheckBox, id, text, plat::kGroupStart};
}

ControlTemplate Field(int id, const std::string& label)
{
    return {ControlKind::Edit, id, label, plat::kGroupStart};
}

// Uses the same swatch and list constants for grid and axis as ColorControls, but names separate
// constants for the Change buttons, so a change to the shared ones affects both dialogs.
Controls OptionXControls()
{
    Controls controls{
        Check(kIdcAxisFreeze, "&Freeze:"),
        Field(kIdcAxisMin, ""),
        Field(kIdcAxisMax, "T&o:"),
        Check(kIdcAxisGrid, "&Grid"),
        Check(kIdcAxisInvert, "&Invert"),
        Check(kIdcAxisTitleOn, "&Title:"),
        Field(kIdcAxisTitle, ""),
        Field(kIdcAxisUnit, "Unit:"),
        {ControlKind::GroupBox, kIdcAxisNotationGroup, "Axis Label Expression", plat::kGroupStart},
        {ControlKind::RadioButton, kIdcAxisScientific, "Scientific", plat::kGroupStart, kIdcAxisNotationGroup},
        {ControlKind::RadioButton, kIdcAxisEngineering, "Engineering", plat::kStyleNone, kIdcAxisNotationGroup},
        {ControlKind::ComboDropList, kIdcAxisLongDivisions, "Long Divisions:", plat::kGroupStart},
        {ControlKind::ComboDropList, kIdcAxisShortTicks, "Short Ticks:", plat::kGroupStart},
        Label("Grid:"),
        Swatch(kIdcGridSwatch),
        Change(kIdcAxisGridChange),
        DropList(kIdcGridStyle),
        Label("X Y Axis:"),
        Swatch(kIdcAxisSwatch),
        Change(kIdcAxisColorChange),
        DropList(kIdcAxisThickness),
    };
    // Rows 0 and 1 are the axis label and the axis title, matching the first two captions in
    // FontControls; reordering the table would mislabel rows in both dialogs.
    AddTextStyleRow(controls, "Axis Label:", kTextStyleRows[0]);
    AddTextStyleRow(controls, "Axis Title:", kTextStyleRows[1]);
    controls.insert(controls.end(), {Label("Y axis Title Rotation on Printer"), RotationList(kIdcAxisTitleRotation),
                                     Check(kIdcAxisCurrentDensity, "C&urrent Density"),
                                     Field(kIdcAxisElectrodeArea, "Electr&ode Area:"),
                                     Check(kIdcAxisEVsReference, "E &vs Reference Electrode"),
                                     Field(kIdcAxisRefElectrode, "Ref. Ele&ctrode:")});
    AddOkCancelHelp(controls);
    return controls;
}

// Lays out its text style row by hand, since here the face, style and size edits carry labels and
// the Change button starts its own group with an access key; AddTextStyleRow offers neither.
Controls InstextControls()
{
    Controls controls{
        Field(kIdcNoteText, "&Text:"),
        Field(kIdcNoteX, "&X:"),
        Field(kIdcNoteY, "&Y:"),
        Field(kIdcNoteRotation, "&Rotation:"),
        Check(kIdcNoteDisplayEnabled, "Text Display Enabled"),
        {ControlKind::PushButton, kIdcNoteErase, "&Erase", plat::kGroupStart},
        {ControlKind::Edit, kIdcNoteFace, "Font", plat::kReadOnly | plat::kGroupStart},
        ReadOnly(kIdcNoteStyle, "Style"),
        ReadOnly(kIdcNoteSize, "Size"),
        Label("Color"),
        Swatch(kIdcNoteSwatch),
        {ControlKind::PushButton, kIdcNoteChange, "&Change", plat::kGroupStart},
    };
    AddClosingButtons(controls);
    return controls;
}

const plat::DialogTemplate kColor{kIddColor, "Color Selection", ColorControls()};
const plat::DialogTemplate kFontDlg{kIddFontDlg, "Font Selection", FontControls()};
const plat::DialogTemplate kOptionX{kIddOptionX, "Axis Options", OptionXControls()};
const plat::DialogTemplate kInstext{kIddInstext, "Insert Text", InstextControls()};

}  // namespace

const plat::DialogTemplate& ColorTemplate()
{
    return kColor;
}

const plat::DialogTemplate& FontDlgTemplate()
{
    return kFontDlg;
}

const plat::DialogTemplate& OptionXTemplate()
{
    return kOptionX;
}

// Callers share one constant template, so text or settings for a particular note can't be stored
// in it.
const plat::DialogTemplate& InstextTemplate()
{
    return kInstext;
}
