#pragma once

#include <array>

#include "platform/DialogTemplate.h"

// Dialog resources of Graphics > Color and Legend, Graphics > Font, Axis Options and Insert Text.
inline constexpr int kIddColor = 142;
inline constexpr int kIddFontDlg = 153;
inline constexpr int kIddOptionX = 1035;
inline constexpr int kIddInstext = 501;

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

// Axis Options: the edited axis and what both axes share. The label and title font rows are rows 0
// and 1 of kTextStyleRows; the grid and axis swatches and lists have the ids of Color and Legend.
inline constexpr int kIdcAxisFreeze = 253;
inline constexpr int kIdcAxisMin = 254;
inline constexpr int kIdcAxisMax = 255;
inline constexpr int kIdcAxisGrid = 245;
inline constexpr int kIdcAxisInvert = 251;
inline constexpr int kIdcAxisTitleOn = 259;
inline constexpr int kIdcAxisTitle = 260;
inline constexpr int kIdcAxisUnit = 498;
inline constexpr int kIdcAxisScientific = 201;  // "Engineering" follows
inline constexpr int kIdcAxisEngineering = 202;
inline constexpr int kIdcAxisNotationGroup = 200;
inline constexpr int kIdcAxisLongDivisions = 377;
inline constexpr int kIdcAxisShortTicks = 441;
inline constexpr int kIdcAxisGridChange = 257;
inline constexpr int kIdcAxisColorChange = 256;
inline constexpr int kIdcAxisTitleRotation = 378;
inline constexpr int kIdcAxisCurrentDensity = 530;
inline constexpr int kIdcAxisElectrodeArea = 520;
inline constexpr int kIdcAxisEVsReference = 483;
inline constexpr int kIdcAxisRefElectrode = 484;

// Insert Text.
inline constexpr int kIdcNoteText = 1241;
inline constexpr int kIdcNoteX = 1243;
inline constexpr int kIdcNoteY = 1239;
inline constexpr int kIdcNoteRotation = 1240;
inline constexpr int kIdcNoteDisplayEnabled = 1244;
inline constexpr int kIdcNoteErase = 1242;
inline constexpr int kIdcNoteFace = 1234;
inline constexpr int kIdcNoteStyle = 1235;
inline constexpr int kIdcNoteSize = 1236;
inline constexpr int kIdcNoteSwatch = 1237;
inline constexpr int kIdcNoteChange = 1238;

const plat::DialogTemplate& ColorTemplate();
const plat::DialogTemplate& FontDlgTemplate();
const plat::DialogTemplate& OptionXTemplate();
const plat::DialogTemplate& InstextTemplate();
