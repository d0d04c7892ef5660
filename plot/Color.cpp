#include "plot/Color.h"

#include <span>
#include <string_view>

#include "plot/GraphStyle.h"
#include "res/StyleDialogTemplates.h"

namespace {

using namespace std::string_view_literals;

constexpr std::array kLegends = {"Solid Line"sv,     "Point"sv,           "Frame Circle"sv,   "Solid Circle"sv,
                                 "Frame Square"sv,   "Solid Square"sv,    "Frame Diamond"sv,  "Solid Diamond"sv,
                                 "Frame Triangle"sv, "Solid Triangle"sv,  "Frame Star"sv,     "Solid Star"sv,
                                 "Normal Cross"sv,   "Diagonal Cross"sv,  "Asterisk"sv};
constexpr std::array kIntervals = {"1"sv,  "2"sv,  "4"sv,   "5"sv,   "8"sv,   "10"sv,  "16"sv,  "20"sv, "32"sv,
                                   "50"sv, "64"sv, "100"sv, "128"sv, "200"sv, "256"sv, "500"sv, "512"sv};
constexpr std::array kColorBars = {"Multi-color"sv, "Two Color"sv,  "Mono-Grey"sv,
                                   "Mono-Red"sv,    "Mono-Green"sv, "Mono-Blue"sv};
constexpr int kSizeCount = 32;
constexpr int kThicknessCount = 10;

// A list whose entries stand for member values: the index, or (counted lists) index + 1.
struct ListBinding {
    int listId;
    std::int32_t* member;
    int offset;
};

std::array<ListBinding, 3 * kCurveCount + 3> Bindings(CColor& d)
{
    std::array<ListBinding, 3 * kCurveCount + 3> bindings{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kCurveCount; ++i) {
        bindings[n++] = {kCurveRows[i].legend, &d.m_curveSymbol[i], 0};
        bindings[n++] = {kCurveRows[i].size, &d.m_curveWidth[i], 1};
        bindings[n++] = {kCurveRows[i].interval, &d.m_curveInterval[i], 1};
    }
    bindings[n++] = {kIdcGridStyle, &d.m_gridStyle, 0};
    bindings[n++] = {kIdcAxisThickness, &d.m_axisThickness, 1};
    bindings[n++] = {kIdcColorBar, &d.m_colorBarScheme, 0};
    return bindings;
}

void Fill(plat::Dialog& dialog, int listId, std::span<const std::string_view> entries)
{
    for (const std::string_view entry : entries) {
        dialog.AddItem(listId, entry);
    }
}

}  // namespace

CColor::CColor() : plat::Dialog(ColorTemplate())
{
    m_curveWidth.fill(1);
    m_curveInterval.fill(1);
}

bool CColor::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    FillStyleLists();
    FillSizeLists();
    SelectAll();
    // The swatches show their colours from the start, not only once the pointer moves over the
    // dialog (which does not happen when it opens under a resting pointer).
    PaintSwatches();
    m_swatchesPainted = 1;
    return true;
}

void CColor::FillStyleLists()
{
    for (const CurveRowIds& row : kCurveRows) {
        Fill(*this, row.legend, kLegends);
    }
    graph_style::FillGridStyles(*this, kIdcGridStyle);
    Fill(*this, kIdcColorBar, kColorBars);
}

void CColor::FillSizeLists()
{
    for (const CurveRowIds& row : kCurveRows) {
        graph_style::FillNumbers(*this, row.size, kSizeCount);
        Fill(*this, row.interval, kIntervals);
    }
    graph_style::FillNumbers(*this, kIdcAxisThickness, kThicknessCount);
}

void CColor::SelectAll()
{
    for (const ListBinding& binding : Bindings(*this)) {
        SetSelection(binding.listId, *binding.member - binding.offset);
    }
}

bool CColor::OnCommand(int id, plat::Notification notification)
{
    if (notification == plat::Notification::SelectionChanged) {
        for (const ListBinding& binding : Bindings(*this)) {
            if (binding.listId == id) {
                *binding.member = Selection(id) + binding.offset;
                return true;
            }
        }
        return false;
    }
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    for (std::size_t i = 0; i < kCurveCount; ++i) {
        if (kCurveRows[i].change == id) {
            PickColor(m_curveColor[i]);
            return true;
        }
    }
    switch (id) {
    case kIdcBackgroundChange: PickColor(m_backgroundColor); return true;
    case kIdcGridChange: PickColor(m_gridColor); return true;
    case kIdcAxisChange: PickColor(m_axisColor); return true;
    case kIdcStyleDefault: OnDefault(); return true;
    case kIdcStyleMonochrome: OnMonochrome(); return true;
    default: return false;
    }
}

void CColor::OnMouseMove()
{
    if (m_swatchesPainted == 0) {
        PaintSwatches();
        m_swatchesPainted = 1;
    }
}

// Cancelling the chooser keeps the colour; the swatches are painted again either way.
void CColor::PickColor(ColorRef& target)
{
    m_workColor = target;
    graph_style::PickColor(m_workColor, m_customColors, nullptr);
    target = m_workColor;
    PaintSwatches();
}

void CColor::PaintSwatches()
{
    for (std::size_t i = 0; i < kCurveCount; ++i) {
        graph_style::PaintSwatch(*this, kCurveRows[i].swatch, m_curveColor[i]);
    }
    graph_style::PaintSwatch(*this, kIdcBackgroundSwatch, m_backgroundColor);
    graph_style::PaintSwatch(*this, kIdcGridSwatch, m_gridColor);
    graph_style::PaintSwatch(*this, kIdcAxisSwatch, m_axisColor);
}

// The colour-bar scheme and the custom colours stay.
void CColor::OnDefault()
{
    m_backgroundColor = DefaultBackgroundColor();
    m_gridColor = DefaultGridColor();
    m_axisColor = DefaultAxisColor();
    m_curveColor = DefaultCurveColors();
    m_curveSymbol.fill(0);
    m_curveWidth.fill(1);
    m_curveInterval.fill(1);
    m_gridStyle = 0;
    m_axisThickness = 1;
    PaintSwatches();
    SelectAll();
}

// Colours only: symbols, sizes, intervals, the grid style, the thickness and the scheme stay.
void CColor::OnMonochrome()
{
    m_backgroundColor = MakeColorRef(255, 255, 255);
    m_gridColor = 0;
    m_axisColor = 0;
    m_curveColor.fill(0);
    PaintSwatches();
}
