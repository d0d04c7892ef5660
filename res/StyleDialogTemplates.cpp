#include "res/StyleDialogTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using Controls = std::vector<ControlTemplate>;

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

void AddClosingButtons(Controls& controls)
{
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    controls.push_back({ControlKind::PushButton, kIdcStyleDefault, "&Default"});
    controls.push_back({ControlKind::PushButton, kIdcStyleMonochrome, "&Monochrome"});
}

Controls ColorControls()
{
    Controls controls{Label("Color"), Label("Legend"), Label("Size"), Label("Interval")};
    for (std::size_t i = 0; i < kCurveRows.size(); ++i) {
        const CurveRowIds& row = kCurveRows[i];
        controls.push_back(Label("Curve " + std::to_string(i) + ":"));
        controls.push_back(Swatch(row.swatch));
        controls.push_back(Change(row.change));
        controls.push_back(DropList(row.legend));
        controls.push_back(DropList(row.size));
        controls.push_back(DropList(row.interval));
    }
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
    const char* captions[] = {"Axis Label:", "Axis Title:", "Header:", "Parameter:", "Results:", "Numerical:"};
    for (std::size_t i = 0; i < kTextStyleRows.size(); ++i) {
        const TextStyleRowIds& row = kTextStyleRows[i];
        controls.push_back(Label(captions[i]));
        controls.push_back({ControlKind::Edit, row.face, "", plat::kReadOnly | plat::kGroupStart});
        controls.push_back({ControlKind::Edit, row.style, "", plat::kReadOnly});
        controls.push_back({ControlKind::Edit, row.size, "", plat::kReadOnly});
        controls.push_back(Swatch(row.swatch));
        controls.push_back(Change(row.change));
    }
    controls.push_back(Label("Y axis Title Rotation on Printer"));
    controls.push_back({ControlKind::ComboDropDown, kIdcYTitleRotation, "", plat::kSorted | plat::kGroupStart});
    AddClosingButtons(controls);
    return controls;
}

const plat::DialogTemplate kColor{kIddColor, "Color Selection", ColorControls()};
const plat::DialogTemplate kFontDlg{kIddFontDlg, "Font Selection", FontControls()};

}  // namespace

const plat::DialogTemplate& ColorTemplate()
{
    return kColor;
}

const plat::DialogTemplate& FontDlgTemplate()
{
    return kFontDlg;
}
