#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/LogFontRecord.h"
#include "app/SettingsGlobals.h"
#include "platform/DrawContext.h"

// The plotting engine. A caller builds one for a drawing pass on one context, writes the public
// fields, then calls AxisTitle, CreateTools, DrawBackground, DrawXAxis, DrawYAxis, per curve
// SelectCurvePen, SelectSymbol and PlotPoint for every point, and last ReleaseTools.
//
// It draws in a logical square of 10000 x 10000 units, y growing upwards; the caller sets the
// context's mapping. A plain class: the run engine holds one as a member, the simulation display
// derives from it.
class CDrawGraph {
public:
    CDrawGraph() = default;
    virtual ~CDrawGraph() = default;
    CDrawGraph(const CDrawGraph&) = delete;
    CDrawGraph& operator=(const CDrawGraph&) = delete;

    // Tools and background (DrawGraph.cpp).
    void CreateTools(plat::DrawContext& dc);
    void ReleaseTools(plat::DrawContext& dc);
    void DrawBackground(plat::DrawContext& dc);
    void ClearPlotArea(plat::DrawContext& dc);
    void CreateScaledFont(std::optional<plat::FontSpec>& tool, LogFontRecord description);

    // Axes, ticks, labels and grid (DrawGraphAxes.cpp).
    void DrawXAxis(plat::DrawContext& dc);
    void DrawYAxis(plat::DrawContext& dc);
    static double DecadeScale(double value, int engineering);
    int ChooseTickStep(float normalisedSpan);
    static int TicksToCover(double value, double step);
    static double RoundStep(double step);
    void EngineeringPrefix(double a, double b);
    static std::string FormatFixed(double value, int decimals);
    static std::string FormatExp(double value, int decimals);

    // Curves and symbols (DrawGraphCurves.cpp).
    void SelectCurvePen(plat::DrawContext& dc);
    void SelectSymbol(plat::DrawContext& dc);
    void PlotPoint(plat::DrawContext& dc, float x, float y);
    void DrawPoint(plat::DrawContext& dc, int px, int py);
    void DrawPoint(plat::DrawContext& dc, plat::Point at);
    // PlotPoint for each point of [from, to) of a line curve drawn in the normal point mode, with
    // the same picture; the caller checks those conditions with CanPlotLineRun (DrawGraphRun.cpp).
    // A long curve on a context that batches lines is mapped and reduced on several threads.
    bool CanPlotLineRun() const;
    void PlotLineRun(plat::DrawContext& dc, const float* x, const float* y, std::int64_t from, std::int64_t to);

    // Axis titles (DrawGraphTitles.cpp).
    void AxisTitle();

    // Image plots of scanning-probe data: colour scale, flat image and 3-D box (DrawGraphImage.cpp).
    void ScaleColor(int index);
    void SelectScalePen(plat::DrawContext& dc);
    void SelectScaleBrush(plat::DrawContext& dc);
    const std::string& FormatValue(float value);
    void DrawImageFrame(plat::DrawContext& dc);
    void DrawImageCell(plat::DrawContext& dc, int column, int row, float value);
    void DrawImageBox(plat::DrawContext& dc);
    void DrawLine3d(plat::DrawContext& dc, int line, int direction, int count);
    void Project3d(float x, float y, float value);

    // Plot box and logical space.
    int m_plotLeft = 2000;
    int m_plotRight = 9500;
    int m_plotBottom = 2000;
    int m_plotTop = 9500;
    int m_deviceWidth = 100;
    int m_deviceHeight = 100;

    // Data ranges.
    float m_xMin = 0.0f;
    float m_xMax = 1.0f;
    float m_yMin = -1e-6f;
    float m_yMax = 1e-6f;

    // Drawing switches.
    std::int32_t m_showAxes = 1;
    std::int32_t m_xReversed = 0;
    std::int32_t m_yReversed = 0;
    std::int32_t m_xGrid = 1;
    std::int32_t m_yGrid = 1;
    std::int32_t m_gridStyle = 0;
    std::int32_t m_xDivisions = 0;
    std::int32_t m_xShortTicks = 0;
    std::int32_t m_yDivisions = 0;
    std::int32_t m_yShortTicks = 0;
    std::int32_t m_printing = 0;
    std::int32_t m_liveDisplay = 0;
    std::int32_t m_penUp = 1;
    // The last point a line curve was given, and whether it lay outside the box: the segment from
    // it to the next point is clipped at the box's edges. Valid while the pen is down.
    float m_lastX = 0.0f;
    float m_lastY = 0.0f;
    bool m_lastOutside = false;

    // What is drawn.
    std::int32_t m_technique = 0;
    std::int32_t m_plotKind = 0;
    std::int32_t m_graphData2 = 0;
    std::int32_t m_plotVariant = 0;
    std::int32_t m_analysisPlot = 0;
    std::int32_t m_fourierData = 0;
    std::int32_t m_ftXMode = 1;
    std::int32_t m_ftYMode = 1;
    std::int32_t m_ftOptionC = 0;
    std::int32_t m_currentDensity = 0;
    std::int32_t m_dualChannel = 0;
    std::int32_t m_auxSignal = 0;
    std::int32_t m_qcmSignal = 0;
    std::int32_t m_dimensionless = 0;
    std::int32_t m_concentrationProfile = 0;
    std::int32_t m_potentialY = 0;
    std::int32_t m_negateCurrent = 0;
    std::int32_t m_vsReference = 0;
    std::int32_t m_ecnMode = 0;
    std::int32_t m_secmMode = 0;
    std::int32_t m_procDeriv1 = 0;
    std::int32_t m_procDeriv2 = 0;
    std::int32_t m_procDeriv3 = 0;
    std::int32_t m_procDeriv4 = 0;
    std::int32_t m_procDeriv5 = 0;
    std::int32_t m_procIntegrated = 0;
    std::int32_t m_procSemiIntegral = 0;
    std::int32_t m_procSemiDerivative = 0;
    std::int32_t m_userXTitle = 0;
    std::int32_t m_userYTitle = 0;
    std::int32_t m_userZTitle = 0;

    // Image plots: value range of the colour scale, scan lengths (only their signs count) and
    // grid step, one scan line, the 3-D box's ranges and back face, and the last projection.
    static constexpr std::size_t kLineValueCount = 512;
    float m_zMin = 0.0f;
    float m_zMax = 1e-9f;
    float m_imageXLength = 500.0f;
    float m_imageYLength = 500.0f;
    float m_imageStep = 1.0f;
    std::array<float, kLineValueCount> m_lineValues{};
    float m_boxXMin = 0.0f;
    float m_boxXMax = 0.0f;
    float m_boxYMin = 0.0f;
    float m_boxYMax = 0.0f;
    float m_boxZMin = 0.0f;
    float m_boxZMax = 0.0f;
    int m_boxLeft = 4000;
    int m_boxRight = 8000;
    int m_boxBottom = 4000;
    int m_boxTop = 8000;
    int m_projectedX = 0;
    int m_projectedY = 0;
    std::int32_t m_colorPalette = 1;
    std::int32_t m_imageCurrentMode = 0;
    std::int32_t m_imageImpedanceMode = 0;
    std::int32_t m_zReversed = 0;

    // Curve style: colour, symbol kind 0..14 (0 = line), line width.
    ColorRef m_curveColor = 0x000000FF;
    std::int32_t m_symbol = 0;
    std::int32_t m_lineWidth = 1;

    // Axis style.
    std::int32_t m_axisThickness = 10;
    ColorRef m_backColor = 0x00FFFFFF;
    ColorRef m_gridColor = 0x00329696;
    ColorRef m_axisColor = 0x00690096;
    ColorRef m_labelColor = 0x00690096;
    ColorRef m_titleColor = 0x00005F00;
    ColorRef m_scaleColor = 0x00000000;

    // Font descriptions (heights and widths multiplied by m_fontScale).
    LogFontRecord m_labelLogFont;
    LogFontRecord m_titleLogFont;
    LogFontRecord m_textLogFont;
    LogFontRecord m_workLogFont;
    std::int32_t m_fontScale = 25;
    std::int32_t m_yTitleRotation = 1;

    // Titles (UTF-8).
    std::string m_xTitle;
    std::string m_xUnit;
    std::string m_yTitle;
    std::string m_yUnit;
    std::string m_userXTitleText;
    std::string m_userXUnitText;
    std::string m_userYTitleText;
    std::string m_userYUnitText;
    std::string m_zTitle;
    std::string m_zUnit;
    // What the last axis drawing showed: the title completed with separator, factor or prefix and
    // unit. Kept apart from the titles so that drawing again never completes a title twice.
    std::string m_xTitleShown;
    std::string m_yTitleShown;
    std::string m_userZTitleText;
    std::string m_userZUnitText;
    std::string m_refElectrode;
    std::string m_titleSeparator = " / ";
    std::string m_unitPrefix;
    // The label formatters' output; callers copy it before the next call.
    std::string m_labelText;

    // Tick state.
    std::int32_t m_xTickCount = 10;
    std::int32_t m_xTicksPerLabel = 2;
    float m_tickStep = 1.0f;
    float m_xTickSpacing = 1.0f;
    std::int32_t m_yLabelHeightMem = 200;
    std::int32_t m_yLabelWidthMem = 500;
    std::int32_t m_yTitleHeightMem = 200;
    std::int32_t m_yTitleWidthMem = 500;

    // Symbol state: half sizes of the symbol box and the current outline relative to the point.
    std::int32_t m_symbolWidth = 15;
    std::int32_t m_symbolHeight = 15;
    std::array<plat::Point, 10> m_symbolPoints{};
    plat::Rect m_cellRect;

    // Drawing tools; empty outside CreateTools .. ReleaseTools.
    std::optional<plat::Pen> m_backPen;
    std::optional<plat::Pen> m_framePen;
    std::optional<plat::Pen> m_tickPen;
    std::optional<plat::Pen> m_thinPen;
    std::optional<plat::Pen> m_curvePen;
    std::optional<plat::Pen> m_symbolPen;
    std::optional<plat::Pen> m_scalePen;
    std::optional<plat::Pen> m_gridPen;
    std::optional<plat::Brush> m_backBrush;
    std::optional<plat::Brush> m_curveBrush;
    std::optional<plat::FontSpec> m_labelFont;
    std::optional<plat::FontSpec> m_xTitleFont;
    std::optional<plat::FontSpec> m_yTitleFont;
    std::optional<plat::FontSpec> m_textFont;
    plat::Pen m_oldPen;
    plat::Brush m_oldBrush;
    plat::FontSpec m_oldFont;

private:
    // One axis as laid out: label values are lo + i x step in label units; the range in data
    // units is lo x factor .. hi x factor.
    struct AxisLayout {
        double lo = 0.0;
        double hi = 1.0;
        double step = 1.0;
        double factor = 1.0;
        int count = 1;
        int decimals = 1;
        int ticksPerLabel = 1;
        float spacing = 1.0f;
    };
    enum class Axis { X, Y };

    AxisLayout LayoutAxis(Axis axis, float& minimum, float& maximum, int divisions, int shortTicks,
                          int engineering);
    void LayoutRangeAcrossZero(AxisLayout& layout, double lo, double hi, double span, int divisions,
                               int engineering, int maxIntervals);
    void LayoutRangeOneSide(AxisLayout& layout, double minimum, double lo, double hi, double span,
                            int divisions, int engineering);
    static int TicksPerLabel(double step, int shortTicks);
    std::string CompleteTitle(const std::string& title, const std::string& unit, double factor,
                              int engineering) const;
    void DrawXTicksAndLabels(plat::DrawContext& dc, const AxisLayout& layout);
    int DrawYTicksAndLabels(plat::DrawContext& dc, const AxisLayout& layout);
    void DrawXTitle(plat::DrawContext& dc);
    void DrawYTitle(plat::DrawContext& dc, int longestLabel);
    // A title running along the left side of the plot box, clear of labels of that many characters.
    void DrawVerticalTitle(plat::DrawContext& dc, const std::string& title, double labelChars);
    void DrawGrid(plat::DrawContext& dc);
    void ResetTextState(plat::DrawContext& dc);
    // Image plots (DrawGraphImage.cpp).
    struct BoxTexts {
        std::string x;
        std::string y;
        std::string z;
    };
    void PlaceImageArea();
    void DrawImageLabels(plat::DrawContext& dc, int lineHeight);
    std::string ScaleLabel(float value);
    std::string Micrometres(const std::string& number) const;
    void ResetImageText(plat::DrawContext& dc);
    void PlaceBoxFaces();
    void DrawBoxFaces(plat::DrawContext& dc);
    BoxTexts ImageBoxTexts();
    void SquareImageRanges();
    void SetBoxRanges(BoxTexts& texts);
    void DrawBoxTicks(plat::DrawContext& dc, int lineHeight);
    void DrawBoxTitles(plat::DrawContext& dc, const BoxTexts& texts, int labelCharWidth);
    void DrawFigure(plat::DrawContext& dc, int kind, int px, int py);
    void Select(plat::DrawContext& dc, const std::optional<plat::Pen>& pen);
    void Select(plat::DrawContext& dc, const std::optional<plat::Brush>& brush);
    void Select(plat::DrawContext& dc, const std::optional<plat::FontSpec>& font);
    plat::FontSpec MakeFont(const LogFontRecord& description) const;

    // Y layout kept for the grid.
    int m_yTickCount = 10;
    int m_yTicksPerLabel = 2;
    float m_yTickSpacing = 1.0f;
};
