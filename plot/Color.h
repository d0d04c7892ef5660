#pragma once

#include <array>
#include <cstdint>

#include "app/SettingsGlobals.h"
#include "platform/Dialog.h"

// Graphics > Color and Legend: the plot's colours, the curves' legend symbols, sizes and symbol
// intervals, the grid style, the axis thickness and the colour bar. Every change is stored in its
// member at once; OK only closes.
class CColor : public plat::Dialog {
public:
    CColor();

    std::int32_t m_swatchesPainted = 0;
    std::int32_t m_gridStyle = 0;                             // 0..5
    std::array<std::int32_t, kCurveCount> m_curveSymbol{};    // 0..14
    std::array<std::int32_t, kCurveCount> m_curveWidth{};     // 1..32
    std::array<std::int32_t, kCurveCount> m_curveInterval{};  // 1..17
    std::int32_t m_axisThickness = 0;                         // 1..10
    std::int32_t m_colorBarScheme = 0;                        // 0..5
    ColorRef m_workColor = 0;
    std::array<ColorRef, kCurveCount> m_curveColor{};
    ColorRef m_backgroundColor = 0;
    ColorRef m_gridColor = 0;
    ColorRef m_axisColor = 0;
    std::array<ColorRef, kCustomColorCount> m_customColors{};

    void FillStyleLists();
    void FillSizeLists();
    void PickColor(ColorRef& target);
    void PaintSwatches();
    void OnDefault();
    void OnMonochrome();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnMouseMove() override;

private:
    void SelectAll();
};
