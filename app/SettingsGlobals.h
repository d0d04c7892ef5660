#pragma once

#include <array>
#include <cstdint>

#include "app/LogFontRecord.h"

// Process-wide settings held in the binary settings file besides those of app/DocGlobals.h: text
// format, graph, peak and axis options, Cell Control and Run Status options, rotating disk,
// multiplexer channels, colours, symbols and fonts of the plot.

// A colour as stored: 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<ColorRef>(red) | (static_cast<ColorRef>(green) << 8) | (static_cast<ColorRef>(blue) << 16);
}
constexpr std::uint8_t RedOf(ColorRef color) { return static_cast<std::uint8_t>(color & 0xFF); }
constexpr std::uint8_t GreenOf(ColorRef color) { return static_cast<std::uint8_t>((color >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(ColorRef color) { return static_cast<std::uint8_t>((color >> 16) & 0xFF); }

inline constexpr std::size_t kCurveCount = 10;
inline constexpr std::size_t kFontColorCount = 7;
inline constexpr std::size_t kPlotFontCount = 8;
inline constexpr std::size_t kCustomColorCount = 16;
inline constexpr std::size_t kMuxChannelCount = 64;

// Graph, peak and axis options.
extern std::array<std::int32_t, 10> g_plotOptions;
extern std::int32_t g_axisOptionA;
extern std::int32_t g_axisOptionB;
extern std::array<std::int32_t, 3> g_peakOptions;
extern std::int32_t g_peakOptionD;
extern std::int32_t g_graphOptionA;
extern std::int32_t g_graphOptionB;
extern std::int32_t g_drawOptionA;
extern std::int32_t g_drawOptionB;
extern std::int32_t g_yTitleRotation;
extern std::int32_t g_graphPanes;
extern std::int32_t g_colorBar;
extern float g_xScale;
extern float g_yScale;

// Text file format.
extern std::int32_t g_textMemo;
extern std::int32_t g_textParameters;
extern std::int32_t g_textResults;
extern std::int32_t g_textNumericData;
extern std::int32_t g_textNanoscopeHeader;
extern std::int32_t g_textDigiSimFormat;
extern std::int32_t g_textExcel3D;
extern std::int32_t g_textImpThreeColumn;
extern std::int32_t g_textCharge;
extern std::int32_t g_textTime;
extern std::int32_t g_textSegmentSeparator;
extern std::int32_t g_textBatteryCP;
extern std::int32_t g_textChargeReset;
extern std::int32_t g_textSelectedSegments;
extern std::int32_t g_textSeparator;  // 0 comma, 1 TAB, 2 space, 3 line feed
extern std::int32_t g_textSigFigures;
extern std::int32_t g_textPointInterval;
extern std::int32_t g_textCompareLimit;
extern std::int32_t g_textFromPoint;
extern std::int32_t g_textToPoint;

// Run, cell and rotating-disk options.
extern std::int32_t g_smoothAfterRun;
extern std::int32_t g_macroOption;
extern std::int32_t g_probeOption;
extern std::int32_t g_rdeDuringDeposition;
extern std::int32_t g_rdeDuringQuiet;
extern std::int32_t g_rdeDuringRun;
extern std::int32_t g_rdeBetweenRuns;
extern std::int32_t g_purgeBetweenRuns;
extern std::int32_t g_stirBetweenRuns;
extern std::int32_t g_stirPurgeTogether;
extern std::int32_t g_stirLineLevel;
extern std::int32_t g_checkConnectionBeforeRun;
extern std::int32_t g_externalTrigger;
extern std::int32_t g_cellOnBetweenRuns;
extern std::int32_t g_returnToInitE;
extern std::int32_t g_fourElectrode;
extern std::int32_t g_quietCurrentDisplay;
extern std::int32_t g_triggerMode;
// The origin option of the scanning-probe techniques (macro "originon", "originoff").
extern std::int32_t g_originOption;
extern std::array<std::int32_t, kMuxChannelCount> g_muxChannels;

// Stored only.
extern std::int32_t g_reservedSetting1;
extern std::int32_t g_reservedSetting2;
extern std::int32_t g_reservedSetting3;
extern std::int32_t g_reservedSetting4;

// Colours, symbols and fonts of the plot.
extern std::array<ColorRef, kCurveCount> g_curveColors;
extern ColorRef g_backgroundColor;
extern ColorRef g_gridColor;
extern ColorRef g_axisColor;
extern std::array<ColorRef, kFontColorCount> g_fontColors;
extern std::array<ColorRef, kCustomColorCount> g_customColors;
extern std::array<std::int32_t, kCurveCount> g_curveSymbol;
extern std::array<std::int32_t, kCurveCount> g_curveSymbolSize;
extern std::int32_t g_gridStyle;
extern std::int32_t g_axisThickness;
extern std::array<std::int32_t, kFontColorCount> g_fontSizes;
extern std::array<LogFontRecord, kPlotFontCount> g_plotFonts;

// Values of the scanning-probe positioner's own settings file (secm.cfg).
struct PositionerValues {
    std::array<std::int32_t, 18> intsA{};
    std::array<double, 3> realsA{};  // followed in the file by g_stagePosition
    std::int32_t intB = 0;
    std::array<double, 12> realsB{};
    std::array<std::int32_t, 7> intsC{};
};
extern PositionerValues g_positionerValues;

// The start values of the plot's colours and text styles, which the graph dialogs' Default restores.
ColorRef DefaultBackgroundColor();
ColorRef DefaultGridColor();
ColorRef DefaultAxisColor();
const std::array<ColorRef, kCurveCount>& DefaultCurveColors();
const std::array<LogFontRecord, kPlotFontCount>& DefaultPlotFonts();
const std::array<ColorRef, kFontColorCount>& DefaultFontColors();
const std::array<std::int32_t, kFontColorCount>& DefaultFontSizes();

// Default colours, symbols and sizes; default fonts and font sizes.
void SetDefaultDisplayColorGlobals();
void SetDefaultFontGlobals();

void ResetSettingsGlobals();
