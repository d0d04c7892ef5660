/*
 * Defines the process-wide settings with their start values and puts them back on request.
 * Colours, font sizes and plot fonts start from constant tables, which the reset functions copy
 * again and the Default accessors hand out. The other start values are literals written twice, at
 * the definition and in a reset function, so a change to one needs the same change to the other.
 * The globals are plain variables without locking, and ResetSettingsGlobals covers them all,
 * partly through the two narrower reset functions.
 */
#include "app/SettingsGlobals.h"

#include <string_view>

namespace {

constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);
// Red is the lowest byte, so (64, 128, 0) is stored as 0x00008040.
constexpr ColorRef kDefaultGridColor = MakeColorRef(64, 128, 0);
constexpr ColorRef kDefaultAxisColor = MakeColorRef(0, 0, 128);

constexpr std::array<ColorRef, kCurveCount> kDefaultCurveColors = {
    MakeColorRef(255, 0, 0), MakeColorRef(0, 0, 255),   MakeColorRef(128, 0, 0),   MakeColorRef(0, 128, 0),
    MakeColorRef(0, 0, 128), MakeColorRef(0, 255, 0),   MakeColorRef(128, 128, 0), MakeColorRef(128, 0, 128),
    MakeColorRef(0, 128, 128), MakeColorRef(0, 192, 192),
};

// The last two entries share a colour. These go back with the display colours, while the equally
// many sizes in kDefaultFontSizes go back with the fonts.
constexpr std::array<ColorRef, kFontColorCount> kDefaultFontColors = {
    MakeColorRef(0, 0, 128),   MakeColorRef(0, 128, 0), MakeColorRef(0, 128, 128), MakeColorRef(128, 0, 0),
    MakeColorRef(0, 0, 255),   MakeColorRef(128, 0, 128), MakeColorRef(128, 0, 128),
};

// Seven entries, as many as the font colours but one fewer than the slots of kDefaultFonts, so the
// two tables do not pair up one to one.
constexpr std::array<std::int32_t, kFontColorCount> kDefaultFontSizes = {11, 16, 12, 8, 8, 12, 6};

// The part of a plot font that is set slot by slot. The face is a view, so it must refer to text
// that outlives it, as the literals below do.
struct FontSlotDefault {
    std::int32_t height;
    std::int32_t weight;
    std::uint8_t pitchAndFamily;
    std::u16string_view face;
};

// A missing row would still compile and leave a slot with zero height and an empty face, so keep
// the row count equal to kPlotFontCount.
constexpr std::array<FontSlotDefault, kPlotFontCount> kDefaultFonts = {{
    {-15, 400, 34, u"Arial Narrow"},
    {-21, 700, 18, u"Times New Roman"},
    {-16, 700, 34, u"Arial"},
    {-11, 400, 34, u"Arial"},
    {-11, 400, 34, u"Arial"},
    {-11, 400, 50, u"Arial Narrow"},
    {-16, 700, 50, u"Courier New"},
    {-10, 400, 50, u"Arial Narrow"},
}};

// Runs during compilation, because its result initialises a constexpr table; whatever it calls,
// SetFace included, must therefore stay usable in constant expressions.
constexpr std::array<LogFontRecord, kPlotFontCount> MakeDefaultPlotFonts()
{
    LogFontRecord base;
    base.outPrecision = 3;
    base.clipPrecision = 2;
    base.quality = 1;
    std::array<LogFontRecord, kPlotFontCount> fonts{};
    for (std::size_t slot = 0; slot < kPlotFontCount; ++slot) {
        LogFontRecord font = base;
        font.height = kDefaultFonts[slot].height;
        font.weight = kDefaultFonts[slot].weight;
        font.pitchAndFamily = kDefaultFonts[slot].pitchAndFamily;
        font.SetFace(kDefaultFonts[slot].face);
        fonts[slot] = font;
    }
    return fonts;
}

constexpr std::array<LogFontRecord, kPlotFontCount> kDefaultPlotFonts = MakeDefaultPlotFonts();

// std::array has no constructor that repeats a value, so this lets a global hold its start value
// from its definition on. N cannot be deduced from the argument and has to be named.
template <typename T, std::size_t N>
constexpr std::array<T, N> Filled(T value)
{
    std::array<T, N> values{};
    values.fill(value);
    return values;
}

}  // namespace

std::array<std::int32_t, 10> g_plotOptions = Filled<std::int32_t, 10>(1);
std::int32_t g_axisOptionA = 1;
std::int32_t g_axisOptionB = 1;
std::array<std::int32_t, 3> g_peakOptions = Filled<std::int32_t, 3>(1);
std::int32_t g_peakOptionD = 0;
std::int32_t g_graphOptionA = 0;
std::int32_t g_graphOptionB = 0;
std::int32_t g_drawOptionA = 0;
std::int32_t g_drawOptionB = 0;
std::int32_t g_yTitleRotation = 1;
std::int32_t g_graphPanes = 1;
std::int32_t g_colorBar = 1;
float g_xScale = 1.0f;
float g_yScale = 1.0f;

std::int32_t g_textMemo = 1;
std::int32_t g_textParameters = 1;
std::int32_t g_textResults = 1;
std::int32_t g_textNumericData = 1;
std::int32_t g_textNanoscopeHeader = 0;
std::int32_t g_textDigiSimFormat = 0;
std::int32_t g_textExcel3D = 0;
std::int32_t g_textImpThreeColumn = 0;
std::int32_t g_textCharge = 0;
std::int32_t g_textTime = 0;
std::int32_t g_textSegmentSeparator = 0;
std::int32_t g_textBatteryCP = 0;
std::int32_t g_textChargeReset = 0;
std::int32_t g_textSelectedSegments = 0;
std::int32_t g_textSeparator = 0;
std::int32_t g_textSigFigures = 4;
std::int32_t g_textPointInterval = 1;
std::int32_t g_textCompareLimit = 0;
std::int32_t g_textFromPoint = 1;
std::int32_t g_textToPoint = 1;

std::int32_t g_smoothAfterRun = 0;
std::int32_t g_macroOption = 1;
std::int32_t g_probeOption = 1;
std::int32_t g_rdeDuringDeposition = 1;
std::int32_t g_rdeDuringQuiet = 0;
std::int32_t g_rdeDuringRun = 0;
std::int32_t g_rdeBetweenRuns = 0;
std::int32_t g_purgeBetweenRuns = 1;
std::int32_t g_stirBetweenRuns = 1;
std::int32_t g_stirPurgeTogether = 1;
std::int32_t g_stirLineLevel = 1;
std::int32_t g_checkConnectionBeforeRun = 0;
std::int32_t g_externalTrigger = 0;
std::int32_t g_cellOnBetweenRuns = 0;
std::int32_t g_returnToInitE = 1;
std::int32_t g_fourElectrode = 0;
std::int32_t g_quietCurrentDisplay = 0;
std::int32_t g_triggerMode = 1;
std::int32_t g_originOption = 0;
std::array<std::int32_t, kMuxChannelCount> g_muxChannels{};

std::int32_t g_reservedSetting1 = 0;
std::int32_t g_reservedSetting2 = 1;
std::int32_t g_reservedSetting3 = 1;
std::int32_t g_reservedSetting4 = 0;

// A copy of the table, so later edits to the curve colours leave the defaults intact.
std::array<ColorRef, kCurveCount> g_curveColors = kDefaultCurveColors;
ColorRef g_backgroundColor = kWhite;
ColorRef g_gridColor = kDefaultGridColor;
ColorRef g_axisColor = kDefaultAxisColor;
std::array<ColorRef, kFontColorCount> g_fontColors = kDefaultFontColors;
std::array<ColorRef, kCustomColorCount> g_customColors = Filled<ColorRef, kCustomColorCount>(kWhite);
std::array<std::int32_t, kCurveCount> g_curveSymbol{};
std::array<std::int32_t, kCurveCount> g_curveSymbolSize = Filled<std::int32_t, kCurveCount>(1);
std::int32_t g_gridStyle = 0;
std::int32_t g_axisThickness = 1;
std::array<std::int32_t, kFontColorCount> g_fontSizes = kDefaultFontSizes;
std::array<LogFontRecord, kPlotFontCount> g_plotFonts = kDefaultPlotFonts;
PositionerValues g_positionerValues;


ColorRef DefaultBackgroundColor() { return kWhite; }
ColorRef DefaultGridColor() { return kDefaultGridColor; }
ColorRef DefaultAxisColor() { return kDefaultAxisColor; }
// This and the next three return references to constant tables that live as long as the program; a
// caller may keep them but must copy before editing.
const std::array<ColorRef, kCurveCount>& DefaultCurveColors() { return kDefaultCurveColors; }
const std::array<LogFontRecord, kPlotFontCount>& DefaultPlotFonts() { return kDefaultPlotFonts; }
const std::array<ColorRef, kFontColorCount>& DefaultFontColors() { return kDefaultFontColors; }
const std::array<std::int32_t, kFontColorCount>& DefaultFontSizes() { return kDefaultFontSizes; }

// Restores colours, curve symbols, grid style and axis thickness. Font faces and sizes stay as
// they are, although the font colours are reset here.
void SetDefaultDisplayColorGlobals()
{
    g_backgroundColor = kWhite;
    g_gridColor = kDefaultGridColor;
    g_axisColor = kDefaultAxisColor;
    g_fontColors = kDefaultFontColors;
    g_curveColors = kDefaultCurveColors;
    g_customColors.fill(kWhite);
    g_curveSymbol.fill(0);
    g_curveSymbolSize.fill(1);
    g_gridStyle = 0;
    g_axisThickness = 1;
}

// Counterpart for text: restores the font records and sizes and leaves g_fontColors alone.
void SetDefaultFontGlobals()
{
    g_plotFonts = kDefaultPlotFonts;
    g_fontSizes = kDefaultFontSizes;
}

// Gives every global of this file its start value. No assignment reads another setting, so their
// order is free, but a new global needs its own line here or in one of the two functions called
// below.
void ResetSettingsGlobals()
{
    g_plotOptions.fill(1);
    g_axisOptionA = 1;
    g_axisOptionB = 1;
    g_peakOptions.fill(1);
    g_peakOptionD = 0;
    g_graphOptionA = 0;
    g_graphOptionB = 0;
    g_drawOptionA = 0;
    g_drawOptionB = 0;
    g_yTitleRotation = 1;
    g_graphPanes = 1;
    g_colorBar = 1;
    g_xScale = 1.0f;
    g_yScale = 1.0f;

    g_textMemo = 1;
    g_textParameters = 1;
    g_textResults = 1;
    g_textNumericData = 1;
    g_textNanoscopeHeader = 0;
    g_textDigiSimFormat = 0;
    g_textExcel3D = 0;
    g_textImpThreeColumn = 0;
    g_textCharge = 0;
    g_textTime = 0;
    g_textSegmentSeparator = 0;
    g_textBatteryCP = 0;
    g_textChargeReset = 0;
    g_textSelectedSegments = 0;
    g_textSeparator = 0;
    g_textSigFigures = 4;
    g_textPointInterval = 1;
    g_textCompareLimit = 0;
    g_textFromPoint = 1;
    g_textToPoint = 1;

    g_smoothAfterRun = 0;
    g_macroOption = 1;
    g_probeOption = 1;
    g_rdeDuringDeposition = 1;
    g_rdeDuringQuiet = 0;
    g_rdeDuringRun = 0;
    g_rdeBetweenRuns = 0;
    g_purgeBetweenRuns = 1;
    g_stirBetweenRuns = 1;
    g_stirPurgeTogether = 1;
    g_stirLineLevel = 1;
    g_checkConnectionBeforeRun = 0;
    g_externalTrigger = 0;
    g_cellOnBetweenRuns = 0;
    g_returnToInitE = 1;
    g_fourElectrode = 0;
    g_quietCurrentDisplay = 0;
    g_triggerMode = 1;
    g_originOption = 0;
    g_muxChannels.fill(0);

    g_reservedSetting1 = 0;
    g_reservedSetting2 = 1;
    g_reservedSetting3 = 1;
    g_reservedSetting4 = 0;

    SetDefaultDisplayColorGlobals();
    SetDefaultFontGlobals();
    // A fresh object resets all members at once through the struct's own initialisers.
    g_positionerValues = PositionerValues{};
}
