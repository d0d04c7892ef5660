#pragma once

#include <array>

#include "platform/DialogTemplate.h"

// Dialog resources of Graphics > Color and Legend and Graphics > Font.
inline constexpr int kIddColor = 142;
inline constexpr int kIddFontDlg = 153;

inline constexpr int kIdcStyleDefault = 207;
inline constexpr int kIdcStyleMonochrome = 1193;

// Color and Legend: one row per curve.
struct CurveRowIds {
    int swatch, change, legend, size, interval;
};
inline constexpr std::array<CurveRowIds, 10> kCurveRows{{
    {198, 200, 202, 203, 206},
    {199, 201, 221, 233, 241},
    {204, 213, 222, 231, 254},
    {205, 214, 223, 232, 255},
    {242, 215, 224, 234, 256},
    {243, 216, 225, 235, 257},
    {244, 217, 226, 236, 258},
    {245, 218, 228, 237, 259},
    {246, 219, 229, 238, 260},
    {247, 220, 230, 239, 261},
}};
inline constexpr int kIdcBackgroundSwatch = 248;
inline constexpr int kIdcBackgroundChange = 249;
inline constexpr int kIdcGridSwatch = 250;
inline constexpr int kIdcGridChange = 251;
inline constexpr int kIdcAxisSwatch = 252;
inline constexpr int kIdcAxisChange = 253;
inline constexpr int kIdcAxisThickness = 240;
inline constexpr int kIdcGridStyle = 262;
inline constexpr int kIdcColorBar = 263;

// Font: one row per text style.
struct TextStyleRowIds {
    int face, style, size, swatch, change;
};
inline constexpr std::array<TextStyleRowIds, 6> kTextStyleRows{{
    {209, 210, 211, 234, 212},
    {213, 214, 215, 235, 216},
    {217, 218, 219, 236, 220},
    {221, 222, 223, 237, 224},
    {225, 226, 227, 238, 228},
    {229, 230, 231, 239, 232},
}};
inline constexpr int kIdcYTitleRotation = 377;

const plat::DialogTemplate& ColorTemplate();
const plat::DialogTemplate& FontDlgTemplate();
