/*
 * Edits the settings of one graph axis together with the style that both axes share. Values reach
 * the members by two routes: controls in kFields move through DoDataExchange, while fonts, colours
 * and the remaining lists are written by command handlers as soon as the user acts. OnInitDialog
 * must fill each list before it selects an entry. After a font or colour choice the swatches are
 * repainted from the members, so these are the single source of what is shown.
 */
#include "plot/OptionX.h"

#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "platform/FontFaces.h"
#include "plot/GraphStyle.h"
#include "res/StyleDialogTemplates.h"

namespace {

using Field = plat::DialogField<COptionX>;
using Command = plat::DialogCommand<COptionX>;
using plat::Notification;

// The two range ends and the electrode area have no range checks.
const Field kFields[] = {
    Field::Check<&COptionX::currentDensity>(kIdcAxisCurrentDensity),
    Field::Check<&COptionX::eVsReference>(kIdcAxisEVsReference),
    Field::Check<&COptionX::freeze>(kIdcAxisFreeze),
    Field::Check<&COptionX::grid>(kIdcAxisGrid),
    Field::Check<&COptionX::invert>(kIdcAxisInvert),
    Field::Check<&COptionX::titleOn>(kIdcAxisTitleOn),
    Field::Text<&COptionX::refElectrode>(kIdcAxisRefElectrode, 32),
    Field::Real<&COptionX::axisMax>(kIdcAxisMax),
    Field::Real<&COptionX::axisMin>(kIdcAxisMin),
    Field::Text<&COptionX::title>(kIdcAxisTitle, 60),
    Field::Text<&COptionX::unit>(kIdcAxisUnit, 10),
    Field::Radio<&COptionX::labelNotation>(kIdcAxisScientific),
    Field::Selection<&COptionX::longDivisions>(kIdcAxisLongDivisions),
    Field::Selection<&COptionX::shortTicks>(kIdcAxisShortTicks),
    Field::Real<&COptionX::electrodeArea>(kIdcAxisElectrodeArea),
};

// Binds a control and a notification to the member function that handles them. The two division
// lists are absent because kFields already exchanges their selections.
const Command kCommands[] = {
    {kTextStyleRows[0].change, Notification::Clicked, &COptionX::OnChangeLabelFont},
    {kTextStyleRows[1].change, Notification::Clicked, &COptionX::OnChangeTitleFont},
    {kIdcAxisGridChange, Notification::Clicked, &COptionX::OnChangeGridColor},
    {kIdcAxisColorChange, Notification::Clicked, &COptionX::OnChangeAxisColor},
    {kIdcGridStyle, Notification::SelectionChanged, &COptionX::OnGridStyleChanged},
    {kIdcAxisThickness, Notification::SelectionChanged, &COptionX::OnAxisThicknessChanged},
    {kIdcAxisTitleRotation, Notification::SelectionChanged, &COptionX::OnTitleRotationChanged},
};

// "Auto", then "1" to "20".
constexpr int kDivisionEntries = 20;
// This list has no "Auto" entry, so its index 0 stands for thickness 1.
constexpr int kThicknessEntries = 10;

}  // namespace

COptionX::COptionX() : plat::Dialog(OptionXTemplate())
{
}

void COptionX::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<COptionX>(exchange, *this, kFields);
}

bool COptionX::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    ShowFontDescriptions();
    PaintSwatches();
    for (const int list : {kIdcAxisLongDivisions, kIdcAxisShortTicks}) {
        // "Auto" has to go in before the numbers: it takes index 0, which makes index n the entry
        // "n". A longDivisions of 5 therefore selects "5".
        AddItem(list, "Auto");
        graph_style::FillNumbers(*this, list, kDivisionEntries);
    }
    graph_style::FillNumbers(*this, kIdcAxisThickness, kThicknessEntries);
    graph_style::FillGridStyles(*this, kIdcGridStyle);
    graph_style::FillTitleRotations(*this, kIdcAxisTitleRotation);
    // These selections come after the filling because an index means nothing in a list that is
    // still empty.
    SetSelection(kIdcAxisLongDivisions, longDivisions);
    SetSelection(kIdcAxisShortTicks, shortTicks);
    // Thickness counts from 1 and the list from 0: thickness 1 selects index 0, thickness 10 index
    // 9. OnAxisThicknessChanged adds the 1 back.
    SetSelection(kIdcAxisThickness, axisThickness - 1);
    SetSelection(kIdcGridStyle, gridStyle);
    SetSelection(kIdcAxisTitleRotation, yTitleRotation);
    return true;
}

bool COptionX::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand<COptionX>(*this, kCommands, id, notification);
}

void COptionX::OnMouseMove()
{
    // OnInitDialog paints without setting the flag, so the first mouse move paints once more and
    // later moves do nothing.
    if (swatchesPainted == 0) {
        PaintSwatches();
        swatchesPainted = 1;
    }
}

// Derives the face, style and size texts of both fonts from their records, keeps them in the
// members and shows them. It must run again after a font or point size changes, as ChangeFont
// does.
void COptionX::ShowFontDescriptions()
{
    const graph_style::FontTexts label = graph_style::DescribeFont(labelFont, labelPointSize);
    labelFaceName = label.face;
    labelStyleName = label.style;
    labelSizeText = label.size;
    const graph_style::FontTexts title = graph_style::DescribeFont(titleFont, titlePointSize);
    titleFaceName = title.face;
    titleStyleName = title.style;
    titleSizeText = title.size;
    for (const auto& [row, texts] : {std::pair{kTextStyleRows[0], label}, std::pair{kTextStyleRows[1], title}}) {
        // The control shows what FaceInUse returns for the face, while labelFaceName and
        // titleFaceName keep the name from the description.
        SetText(row.face, plat::FaceInUse(texts.face));
        SetText(row.style, texts.style);
        SetText(row.size, texts.size);
    }
}

void COptionX::PaintSwatches()
{
    graph_style::PaintSwatch(*this, kTextStyleRows[0].swatch, labelColor);
    graph_style::PaintSwatch(*this, kTextStyleRows[1].swatch, titleColor);
    graph_style::PaintSwatch(*this, kIdcGridSwatch, gridColor);
    graph_style::PaintSwatch(*this, kIdcAxisSwatch, axisColor);
}

// The chooser edits the font in place; Cancel keeps it. The swatches are painted again either way.
void COptionX::ChangeFont(LogFontRecord& font, ColorRef& colour, std::int32_t& pointSize)
{
    if (graph_style::PickFont(font, colour, pointSize, nullptr)) {
        ShowFontDescriptions();
    }
    PaintSwatches();
}

// Lets the user pick a colour on a working copy, pickedColor. The result of PickColor is not
// tested: whatever the copy holds afterwards is stored. Grid and axis colours share one
// customColors array.
void COptionX::ChangeColor(ColorRef& colour)
{
    pickedColor = colour;
    graph_style::PickColor(pickedColor, customColors, nullptr);
    colour = pickedColor;
    PaintSwatches();
}

void COptionX::OnChangeLabelFont()
{
    ChangeFont(labelFont, labelColor, labelPointSize);
}

void COptionX::OnChangeTitleFont()
{
    ChangeFont(titleFont, titleColor, titlePointSize);
}

void COptionX::OnChangeGridColor()
{
    ChangeColor(gridColor);
}

void COptionX::OnChangeAxisColor()
{
    ChangeColor(axisColor);
}

void COptionX::OnGridStyleChanged()
{
    // gridStyle has no entry in kFields, so this handler is what carries the user's choice into
    // the member. The same holds for axisThickness and yTitleRotation.
    gridStyle = Selection(kIdcGridStyle);
}

void COptionX::OnAxisThicknessChanged()
{
    axisThickness = Selection(kIdcAxisThickness) + 1;
}

void COptionX::OnTitleRotationChanged()
{
    yTitleRotation = Selection(kIdcAxisTitleRotation);
}
