/*
 * Draws a scanned image in two forms, in logical units of which 10000 span the device and y grows
 * upwards. For the flat image, DrawImageFrame places the plot area and paints labels and colour
 * bar; DrawImageCell then fills one cell at a time in the area left in the m_plot members. For the
 * box, DrawImageBox sets the faces and axis ranges, after which DrawLine3d takes a scan line from
 * m_lineValues and sends its points through Project3d. Colours pass through m_scaleColor, which
 * ScaleColor sets and the pen and brush helpers read, so ScaleColor has to run before
 * SelectScaleBrush.
 */
#include "view/DrawGraph.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/DocGlobals.h"
#include "platform/Format.h"
#include "platform/Parse.h"
#include "platform/Saturate.h"

// Scanning-probe images: a flat image of coloured cells beside a colour-scale bar, and a 3-D box
// in oblique projection whose scan lines are drawn as profiles.

namespace {

// Five ramps of 256 steps, the domain of MultiColour. The other palettes compress the same index,
// so a scale position means the same step whichever palette is chosen.
constexpr int kScaleSteps = 1280;
constexpr int kBarBottom = 2000;
constexpr int kBarHeight = 7000;
constexpr int kBarBandDivisor = 1275;
constexpr int kScaleLabelCount = 5;
constexpr int kBoxTickCount = 20;
constexpr int kBoxLongTick = 100;
constexpr int kBoxShortTick = 50;
constexpr const char* kMicroSign = "\xC2\xB5";

// Conversion towards zero that clamps to the range of int, with NaN giving 0. The divisions by a
// range or a scan step below rely on this, since an empty range yields infinity or NaN and a plain
// cast of those is undefined.
int Trunc(double value)
{
    return plat::SaturateToInt(value);
}

plat::Rgb ToRgb(ColorRef colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

// Each component keeps its low 8 bits, as a colour word built from integers does.
ColorRef Colour(int red, int green, int blue)
{
    return MakeColorRef(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                        static_cast<std::uint8_t>(blue));
}

// Walks red, yellow, green, cyan, blue, magenta, changing one component per ramp. Neighbouring
// ramps meet without a jump: 255 and 256 both give (255, 255, 0). Expects 0 to 1279; ScaleColor
// checks this, because beyond it the 8-bit cut in Colour would wrap the components.
ColorRef MultiColour(int a)
{
    if (a < 256) {
        return Colour(255, a, 0);
    }
    if (a < 512) {
        return Colour(511 - a, 255, 0);
    }
    if (a < 768) {
        return Colour(0, 255, a - 512);
    }
    if (a < 1024) {
        return Colour(0, 1023 - a, 255);
    }
    return Colour(a - 1024, 0, 255);
}

// Piecewise ramp over 0 to 399, the range that ScaleColor's division by 3.2 leaves. Each piece
// starts where the one before ended: at 120 the colour is (0, 255, 0), at 170 (150, 255, 150), at
// 220 (204, 255, 150), at 260 (244, 255, 150) and at 290 (255, 237, 150). Changing one constant
// therefore means changing its neighbour too. The last step, 399, gives (192, 150, 2).
ColorRef TwoColour(int c)
{
    if (c <= 120) {
        return Colour(0, c + 135, 0);
    }
    if (c <= 170) {
        const int v = (c - 120) * 150 / 50;
        return Colour(v, 255, v);
    }
    if (c <= 220) {
        return Colour((c - 170) * 54 / 50 + 150, 255, 150);
    }
    if (c <= 260) {
        return Colour((c - 220) * 40 / 40 + 204, 255, 150);
    }
    if (c <= 290) {
        return Colour((c - 260) * 11 / 30 + 244, 255 - (c - 260) * 18 / 30, 150);
    }
    return Colour(255 - (c - 290) * 64 / 110, 237 - (c - 290) * 88 / 110, 150 - (c - 290) * 150 / 110);
}

// One colour channel rising to full strength, then the two others rising to white.
ColorRef MonoColour(int c, int channel)
{
    std::array<int, 3> rgb{};
    if (c <= 145) {
        // The chosen channel starts at 110 and reaches 255 at c = 145, exactly where the other
        // branch takes over; from there c = 146 gives the other two 1 and c = 399 gives them 254.
        rgb[static_cast<std::size_t>(channel)] = c + 110;
    } else {
        rgb = {c - 145, c - 145, c - 145};
        rgb[static_cast<std::size_t>(channel)] = 255;
    }
    return Colour(rgb[0], rgb[1], rgb[2]);
}

// The integer divisor of a pixel count; a device without a size counts as one pixel.
int Pixels(int size)
{
    return std::max(size, 1);
}

// Text that does not parse counts as not zero, so the callers then keep it as it is.
bool ReadsAsZero(const std::string& text)
{
    const std::optional<double> value = plat::ParseReal(text);
    return value && *value == 0.0;
}

// "%.3e" without the mantissa's trailing zeros (and its point when all three go) and without the
// exponent's leading zeros, as in 1.5e-5.
std::string ExponentLabel(double value)
{
    std::string text = plat::Format("%.3e", value);
    // "1.500e-005": the mantissa's last digit is the sixth character from the end.
    int removed = 0;
    // Positions are counted from the end, so they hold for a leading minus sign too. For
    // "1.500e-005" two zeros go, leaving "1.5e-005"; for "2.000e+003" three go, and the point that
    // is left bare goes as well.
    while (removed < 3 && text[text.size() - 6] == '0') {
        text.erase(text.size() - 6, 1);
        ++removed;
    }
    if (removed == 3) {
        text.erase(text.size() - 6, 1);  // the decimal point
    }
    if (text[text.size() - 3] != '0') {
        return text;
    }
    // The hundreds digit of the exponent goes first, then the tens digit if it is also 0:
    // "1.5e-005" becomes "1.5e-05", then "1.5e-5". The units digit stays.
    text.erase(text.size() - 3, 1);
    if (text[text.size() - 2] == '0') {
        text.erase(text.size() - 2, 1);
    }
    return ReadsAsZero(text) ? "0" : text;
}

// Decimals by magnitude, trailing zeros cut; whole numbers from 100 on.
std::string FixedLabel(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 100.0) {
        // Returning here keeps the number away from the zero-cutting loop below, which would turn
        // "150" into "15".
        const std::string text = plat::Format("%.0f", value);
        return ReadsAsZero(text) ? "0" : text;
    }
    // Smaller numbers get more decimals so that their leading digits survive: 0.0015 prints as
    // "0.001500" and is cut to "0.0015", while 0.25 prints as "0.2500" and is cut to "0.25".
    const char* format = magnitude < 0.01  ? "%.6f"
                         : magnitude < 0.1 ? "%.5f"
                         : magnitude < 1.0 ? "%.4f"
                         : magnitude < 10.0 ? "%.3f"
                                            : "%.1f";
    std::string text = plat::Format(format, value);
    while (text.size() > 2 && text.back() == '0') {
        text.pop_back();
    }
    return text.size() == 2 && ReadsAsZero(text) ? "0" : text;
}

}  // namespace

// Sets m_scaleColor from a position on the colour scale, 0 to 1279. An unknown palette, or an
// index outside the range in palette 0, leaves the previous colour standing.
void CDrawGraph::ScaleColor(int index)
{
    const int c = Trunc(index / 3.2);
    switch (m_colorPalette) {
    case 0:
        if (index >= 0 && index < kScaleSteps) {
            m_scaleColor = MultiColour(index);
        }
        break;
    case 1:
        m_scaleColor = TwoColour(c);
        break;
    case 2: {
        // Grey starts at 55 rather than black and climbs by about 200 over the scale, so it ends
        // near full white.
        const int grey = Trunc(index / 6.395) + 55;
        m_scaleColor = Colour(grey, grey, grey);
        break;
    }
    case 3:
    case 4:
    case 5:
        // Palettes 3, 4 and 5 become channels 0, 1 and 2, that is red, green and blue.
        m_scaleColor = MonoColour(c, m_colorPalette - 3);
        break;
    default:
        break;
    }
}

// Puts the former pen back before m_scalePen is overwritten, so the pen being replaced is not the
// selected one. The selection that follows renews m_oldPen for the next call.
void CDrawGraph::SelectScalePen(plat::DrawContext& dc)
{
    dc.SelectPen(m_oldPen);
    m_scalePen = plat::Pen{plat::PenStyle::Solid, 1, ToRgb(m_scaleColor)};
    m_oldPen = dc.SelectPen(*m_scalePen);
}

// Same order as for the pen: the old brush is selected before m_curveBrush is replaced. Here
// m_oldBrush is not renewed, so it keeps naming the brush to fall back on through the whole run of
// bands or cells.
void CDrawGraph::SelectScaleBrush(plat::DrawContext& dc)
{
    dc.SelectBrush(m_oldBrush);
    m_curveBrush = plat::Brush{plat::BrushStyle::Solid, ToRgb(m_scaleColor)};
    dc.SelectBrush(*m_curveBrush);
    dc.SetPolyFillMode(plat::PolyFillMode::Winding);
}

// Returns a reference to m_labelText, which the next call overwrites; a caller that needs two
// labels at once must copy the first. The forms are chosen by size: 0.0005 reads "5e-4", 250 reads
// "250", 1000 reads "1000" and 1500 reads "1.5e+3".
const std::string& CDrawGraph::FormatValue(float value)
{
    const double v = value;
    const double magnitude = std::fabs(v);
    if (magnitude == 0.0) {
        m_labelText = "0";
    } else if (!std::isfinite(v)) {
        // Infinity has to be caught before the next test, which it would pass: ExponentLabel
        // indexes six characters from the end, and the text of an infinity can be shorter than
        // that.
        m_labelText = plat::Format("%.3e", v);
    } else if (magnitude < 0.001 || magnitude > 1000.0) {
        m_labelText = ExponentLabel(v);
    } else if (std::fabs(v - std::trunc(v)) < 0.001) {
        m_labelText = plat::Format("%.0f", v);
    } else {
        m_labelText = FixedLabel(v);
    }
    return m_labelText;
}

std::string CDrawGraph::Micrometres(const std::string& number) const
{
    return number + (g_orientalWindows ? " um" : std::string(" ") + kMicroSign + "m");
}

// --- Flat image --------------------------------------------------------------------------------

void CDrawGraph::DrawImageFrame(plat::DrawContext& dc)
{
    // The bar's ticks have fixed places, at y = 2000, 3750, 5500, 7250 and 9000, but the ticks and
    // labels of the image need the plot area, so PlaceImageArea has to run before them.
    Select(dc, m_tickPen);
    for (int s = 0; s < kScaleLabelCount; ++s) {
        const int y = kBarBottom + s * kBarHeight / 4;
        dc.MoveTo({1300, y});
        dc.LineTo({1400, y});
    }
    PlaceImageArea();
    // Gives the vertical ticks the pixel length of the horizontal ones, which are 100 units. On a
    // device of 800 by 400 pixels the drop is 200 units: 200 * 400 / 10000 and 100 * 800 / 10000
    // are both 8 pixels.
    const int drop = m_deviceWidth * 100 / Pixels(m_deviceHeight);
    for (const int x : {m_plotLeft, m_plotRight}) {
        dc.MoveTo({x, m_plotBottom});
        dc.LineTo({x, m_plotBottom - drop});
    }
    for (const int y : {m_plotBottom, m_plotTop}) {
        dc.MoveTo({m_plotRight, y});
        dc.LineTo({m_plotRight + 100, y});
    }

    // The label font must be selected before its metrics are read, since the line height passed on
    // is used to centre text on the ticks.
    Select(dc, m_labelFont);
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    DrawImageLabels(dc, metrics.height + metrics.externalLeading);

    // SelectScalePen takes its colour from m_scaleColor, so the frame's colour is put there
    // directly; the band loop below overwrites it.
    m_scaleColor = 0x000000FF;
    SelectScalePen(dc);
    Select(dc, m_backBrush);
    // A pixel is 10000 / size units, so 15000 / size sets the frame about one and a half pixels
    // outside the image, where the cells do not cover it at the left and top.
    const int wider = 15000 / Pixels(m_deviceWidth);
    const int higher = 15000 / Pixels(m_deviceHeight);
    dc.Rectangle({m_plotLeft - wider, m_plotTop + higher, m_plotRight + wider, m_plotBottom - higher});

    for (int s = 0; s < kScaleSteps; ++s) {
        ScaleColor(s);
        SelectScaleBrush(dc);
        // The top of a band is computed by the same expression as the bottom of the next, so
        // integer rounding leaves no gap: band 0 spans 2000 to 2005 and band 1 spans 2005 to 2010.
        // The last band ends at 9027, a little above the top tick.
        dc.FillRect({1400, kBarBottom + kBarHeight * (s + 1) / kBarBandDivisor, 1700,
                     kBarBottom + kBarHeight * s / kBarBandDivisor},
                    *m_curveBrush);
    }
    ResetImageText(dc);
}

// Equal micrometres per pixel in x and y.
void CDrawGraph::PlaceImageArea()
{
    // The ratio of pixels per micrometre in x to those in y if both ranges filled the same span.
    // With equal ranges on a device twice as wide as high it is 2: the height stays 7000 units and
    // the width becomes 3500, which is the same number of pixels.
    const float a = std::fabs(static_cast<float>(m_deviceWidth) / (m_xMax - m_xMin) /
                              static_cast<float>(m_deviceHeight) * (m_yMax - m_yMin));
    m_plotLeft = 2000;
    if (a > 1.0f) {
        m_plotBottom = 2000;
        m_plotTop = 9000;
        m_plotRight = 2000 + Trunc(7000.0f / a);
    } else {
        m_plotRight = 9000;
        // The flatter image is centred on y = 5500, the middle of the colour bar: a = 0.5 gives
        // 3750 to 7250.
        m_plotBottom = 5500 - Trunc(7000.0f * a) / 2;
        m_plotTop = 5500 + Trunc(7000.0f * a) / 2;
    }
}

// The extent of the image and the five values of the colour scale; the image's y runs downwards.
void CDrawGraph::DrawImageLabels(plat::DrawContext& dc, int lineHeight)
{
    dc.SetTextColour(ToRgb(m_labelColor));
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    dc.TextOut({m_plotLeft, m_plotBottom - 220}, Micrometres(FormatValue(m_xMin)));
    dc.TextOut({m_plotRight, m_plotBottom - 220}, Micrometres(FormatValue(m_xMax)));
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    // Text hangs down from its anchor, so raising the anchor by half a line centres it on the
    // tick.
    dc.TextOut({m_plotRight + 240, m_plotBottom + lineHeight / 2}, Micrometres(FormatValue(m_yMax)));
    dc.TextOut({m_plotRight + 240, m_plotTop + lineHeight / 2}, Micrometres(FormatValue(m_yMin)));

    dc.SetTextAlign({plat::HorizontalAlign::Right, plat::VerticalAlign::Top});
    for (int s = 0; s < kScaleLabelCount; ++s) {
        const float z = m_zMin + (m_zMax - m_zMin) * static_cast<float>(s) / 4.0f;
        const std::string text = ScaleLabel(z);
        if (!text.empty()) {
            dc.TextOut({1200, kBarBottom + s * kBarHeight / 4 + lineHeight / 2}, text);
        }
    }
}

std::string CDrawGraph::ScaleLabel(float value)
{
    switch (m_secmMode) {
    case 0:
        if (m_imageCurrentMode == 0) {
            // The sign is turned in the label alone; DrawImageCell looks up the colour with the
            // value as measured.
            return FormatExp(m_negateCurrent ? -value : value, 2) + " A";
        }
        return m_imageCurrentMode == 1 ? Micrometres(FormatValue(value)) : std::string();
    case 1:
        return plat::Format("%.4f V", static_cast<double>(value));
    case 2:
        return Micrometres(FormatValue(value));
    case 3:
        switch (m_imageImpedanceMode) {
        case 0:
            return FormatExp(value, 3) + " Log Z";
        case 1:
            return FormatFixed(value, 2) + " deg";
        case 2:
        case 3:
        case 4:
            return FormatExp(value, 3) + " ohm";
        default:
            return {};
        }
    default:
        return {};
    }
}

void CDrawGraph::ResetImageText(plat::DrawContext& dc)
{
    dc.SetBackgroundMode(plat::BackgroundMode::Opaque);
    dc.SetTextColour({0, 0, 0});
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    Select(dc, m_textFont);
}

// Fills the cell of one scan position. Needs the plot area from PlaceImageArea; column and row
// count scan steps from the scan's origin, not from the edge of the visible range.
void CDrawGraph::DrawImageCell(plat::DrawContext& dc, int column, int row, float value)
{
    const int nx = Trunc((m_xMax - m_xMin) / m_imageStep);
    const int ny = Trunc((m_yMax - m_yMin) / m_imageStep);
    if (nx < 1 || ny < 1) {
        return;  // a range smaller than one scan step has no cells
    }
    const int boxWidth = m_plotRight - m_plotLeft;
    const int boxHeight = m_plotTop - m_plotBottom;
    // Both the pixels per cell and the units per pixel are rounded up, so neighbouring cells
    // overlap instead of leaving gaps. For 800 pixels, a box 7000 wide and 100 columns this gives
    // 6 pixels of 13 units, 78 units for a spacing of 70.
    const int widthPixels = m_deviceWidth * boxWidth / 10000 / nx + 1;
    const int heightPixels = m_deviceHeight * boxHeight / 10000 / ny + 1;
    const int cellWidth = widthPixels * (10000 / Pixels(m_deviceWidth) + 1);
    const int cellHeight = heightPixels * (10000 / Pixels(m_deviceHeight) + 1);

    plat::Rect cell;
    if (m_imageXLength > 0.0f) {
        cell.left = m_plotLeft + (column - Trunc(m_xMin / m_imageStep)) * boxWidth / nx;
        cell.right = cell.left + cellWidth;
    } else {
        // A scan towards negative x has its column 0 at x = 0 and fills leftwards from the right
        // edge. For a range of -100 to 0 with step 1, column 10 ends a tenth of the width in from
        // the right. Rows with a negative y length climb from the bottom edge in the same way.
        cell.right = m_plotRight - (column - Trunc(-m_xMax / m_imageStep)) * boxWidth / nx;
        cell.left = cell.right - cellWidth;
    }
    if (m_imageYLength > 0.0f) {
        cell.top = m_plotTop - (row - Trunc(m_yMin / m_imageStep)) * boxHeight / ny;
        cell.bottom = cell.top - cellHeight;
    } else {
        cell.bottom = m_plotBottom + (row - Trunc(-m_yMax / m_imageStep)) * boxHeight / ny;
        cell.top = cell.bottom + cellHeight;
    }
    // Values at or beyond the ends of the scale take its end colours.
    const int index = Trunc((value - m_zMin) / (m_zMax - m_zMin) * static_cast<float>(kScaleSteps));
    // This also settles a scale of zero height: a value above it divides to infinity and gets the
    // top colour, a value equal to it gives NaN, hence index 0.
    ScaleColor(std::clamp(index, 0, kScaleSteps - 1));
    SelectScaleBrush(dc);
    dc.FillRect(cell, *m_curveBrush);
}

// --- 3-D box -----------------------------------------------------------------------------------

void CDrawGraph::DrawImageBox(plat::DrawContext& dc)
{
    // The order matters: the ranges are squared before SetBoxRanges copies them, and the texts
    // exist before it swaps them along with the axes. The ticks and titles then read the results.
    PlaceBoxFaces();
    DrawBoxFaces(dc);
    BoxTexts texts = ImageBoxTexts();
    SquareImageRanges();
    SetBoxRanges(texts);

    Select(dc, m_labelFont);
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    DrawBoxTicks(dc, metrics.height + metrics.externalLeading);
    DrawBoxTitles(dc, texts, metrics.averageCharWidth);

    m_symbol = 0;
    m_lineWidth = 0;
    // DrawLine3d selects no pen of its own, so the profiles are drawn with whatever is selected
    // when this method ends.
    SelectSymbol(dc);
    ResetImageText(dc);
}

// The front face is the plot box; the back face lies up and to the right of it. The device's
// aspect is a real ratio: a device taller than wide has one below 1.
void CDrawGraph::PlaceBoxFaces()
{
    const double aspect = static_cast<double>(m_deviceWidth) / static_cast<double>(Pixels(m_deviceHeight));
    // Makes the front face square in pixels. At 800 by 400 the aspect is 2 and the width 2500
    // units: x runs from 2000 to 4500 in front and from 3250 to 5250 at the back, whose sides are
    // 0.8 of the front's.
    const double width = aspect > 0.0 ? 5000.0 / aspect : 0.0;
    m_plotLeft = 2000;
    m_plotBottom = 2000;
    m_plotTop = 7000;
    m_plotRight = 2000 + Trunc(width);
    m_boxLeft = m_plotLeft + Trunc(width) / 2;
    m_boxBottom = 4500;
    m_boxRight = m_boxLeft + Trunc(0.8 * width);
    m_boxTop = 4500 + 4000;
}

void CDrawGraph::DrawBoxFaces(plat::DrawContext& dc)
{
    Select(dc, m_framePen);
    const std::array<plat::Point, 5> front{{{m_plotLeft, m_plotBottom}, {m_plotRight, m_plotBottom},
                                            {m_plotRight, m_plotTop}, {m_plotLeft, m_plotTop},
                                            {m_plotLeft, m_plotBottom}}};
    const std::array<plat::Point, 5> back{{{m_boxLeft, m_boxBottom}, {m_boxRight, m_boxBottom},
                                           {m_boxRight, m_boxTop}, {m_boxLeft, m_boxTop},
                                           {m_boxLeft, m_boxBottom}}};
    dc.Polyline(front);
    dc.Polyline(back);
    // Both outlines list their corners in the same order, so equal indexes are the two ends of a
    // depth edge; the fifth point just closes the outline.
    for (std::size_t corner = 0; corner < 4; ++corner) {
        dc.MoveTo(front[corner]);
        dc.LineTo(back[corner]);
    }
}

CDrawGraph::BoxTexts CDrawGraph::ImageBoxTexts()
{
    std::string xTitle = "X";
    std::string yTitle = "Y";
    static constexpr std::pair<const char*, const char*> kCurrentTitles[] = {
        {"Current", "A"}, {"Distance", "um"}, {"Impedance", "Ohm"}};
    static constexpr std::pair<const char*, const char*> kImpedanceTitles[] = {
        {"Log Z", "Ohm"}, {"Phase", "deg"}, {"Z", "Ohm"}, {"Z'", "Ohm"}, {"Z\"", "Ohm"}};
    std::pair<const char*, const char*> z{"", ""};
    if (m_secmMode == 0 && m_imageCurrentMode >= 0 && m_imageCurrentMode < 3) {
        z = kCurrentTitles[m_imageCurrentMode];
    } else if (m_secmMode == 1) {
        z = {"Potential", "V"};
    } else if (m_secmMode == 2) {
        z = {"Height", "um"};
    } else if (m_secmMode == 3 && m_imageImpedanceMode >= 0 && m_imageImpedanceMode < 5) {
        z = kImpedanceTitles[m_imageImpedanceMode];
    }
    m_zTitle = z.first;
    m_zUnit = z.second;
    std::string xUnit = "um";
    std::string yUnit = "um";
    if (m_userXTitle) {
        xTitle = m_userXTitleText;
        xUnit = m_userXUnitText;
    }
    if (m_userYTitle) {
        yTitle = m_userYTitleText;
        yUnit = m_userYUnitText;
    }
    // The user's texts come last so that they replace the ones chosen by mode. The members are
    // changed too, not just the returned text.
    if (m_userZTitle) {
        m_zTitle = m_userZTitleText;
        m_zUnit = m_userZUnitText;
    }
    return {xTitle + m_titleSeparator + xUnit, yTitle + m_titleSeparator + yUnit,
            m_zTitle + m_titleSeparator + m_zUnit};
}

// The shorter side of a range that starts or ends at 0 is stretched to the longer one.
void CDrawGraph::SquareImageRanges()
{
    const float dx = m_xMax - m_xMin;
    const float dy = m_yMax - m_yMin;
    // This changes the plot's own ranges, not a copy. With x from 0 to 100, y from 0 to 50 becomes
    // 0 to 100 and y from -50 to 0 becomes -100 to 0; y from 10 to 50 stays as it is.
    if (dy < dx) {
        if (m_yMin == 0.0f) {
            m_yMax = dx;
        }
        if (m_yMax == 0.0f) {
            m_yMin = -dx;
        }
    } else if (dx < dy) {
        if (m_xMin == 0.0f) {
            m_xMax = dy;
        }
        if (m_xMax == 0.0f) {
            m_xMin = -dy;
        }
    }
}

// Assigns data ranges to the box's axes: X along the front, Y from back to front, Z upwards. A
// view from another side is expressed by exchanged or reversed ranges, and the titles are swapped
// to match. DrawLine3d must hand its coordinates to Project3d in the same arrangement.
void CDrawGraph::SetBoxRanges(BoxTexts& texts)
{
    const float valueFrom = m_zReversed ? m_zMax : m_zMin;
    const float valueTo = m_zReversed ? m_zMin : m_zMax;
    m_boxXMin = m_xMin;
    m_boxXMax = m_xMax;
    m_boxYMin = m_yMin;
    m_boxYMax = m_yMax;
    m_boxZMin = valueFrom;
    m_boxZMax = valueTo;
    switch (m_plotKind) {
    case 3:
        std::swap(m_boxXMin, m_boxXMax);
        std::swap(m_boxYMin, m_boxYMax);
        break;
    case 4:
    // Here y runs along the front and x into the depth; kind 5 reverses both directions of kind 4.
    case 5: {
        const bool turned = m_plotKind == 5;
        m_boxXMin = turned ? m_yMax : m_yMin;
        m_boxXMax = turned ? m_yMin : m_yMax;
        m_boxYMin = turned ? m_xMin : m_xMax;
        m_boxYMax = turned ? m_xMax : m_xMin;
        std::swap(texts.x, texts.y);
        break;
    }
    // Here the value runs into the depth and y stands upright, while x keeps the front edge.
    case 6:
    case 7: {
        const bool opposite = m_plotKind == 7;
        m_boxYMin = opposite ? valueTo : valueFrom;
        m_boxYMax = opposite ? valueFrom : valueTo;
        m_boxZMin = opposite ? m_yMin : m_yMax;
        m_boxZMax = opposite ? m_yMax : m_yMin;
        std::swap(texts.y, texts.z);
        break;
    }
    default:
        break;
    }
}

// 21 ticks per axis, a label at every second: X along the front bottom edge, Y along the
// bottom-right depth edge from the back corner to the front one, Z up the front left edge.
void CDrawGraph::DrawBoxTicks(plat::DrawContext& dc, int lineHeight)
{
    dc.SetTextColour(ToRgb(m_labelColor));
    for (int i = 0; i <= kBoxTickCount; ++i) {
        const int length = i % 2 == 0 ? kBoxLongTick : kBoxShortTick;
        const bool labelled = i % 2 == 0;
        const float share = static_cast<float>(i) / kBoxTickCount;

        Select(dc, m_tickPen);
        const int x = m_plotLeft + (m_plotRight - m_plotLeft) * i / kBoxTickCount;
        dc.MoveTo({x, m_plotBottom});
        dc.LineTo({x, m_plotBottom - length});
        // Step 0 is the back corner, matching Project3d, where the start of the Y range lies on
        // the back face.
        const plat::Point depth{m_boxRight - (m_boxRight - m_plotRight) * i / kBoxTickCount,
                                m_boxBottom - (m_boxBottom - m_plotBottom) * i / kBoxTickCount};
        dc.MoveTo(depth);
        dc.LineTo({depth.x + length, depth.y});
        const int z = m_plotBottom + (m_plotTop - m_plotBottom) * i / kBoxTickCount;
        dc.MoveTo({m_plotLeft, z});
        dc.LineTo({m_plotLeft - length, z});
        if (!labelled) {
            continue;
        }
        Select(dc, m_labelFont);
        dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
        dc.TextOut({x, m_plotBottom - 200}, FormatValue(m_boxXMin + (m_boxXMax - m_boxXMin) * share));
        dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
        dc.TextOut({depth.x + 2 * length, depth.y + lineHeight / 2},
                   FormatValue(m_boxYMin + (m_boxYMax - m_boxYMin) * share));
        const float value = m_boxZMin + (m_boxZMax - m_boxZMin) * share;
        dc.SetTextAlign({plat::HorizontalAlign::Right, plat::VerticalAlign::Top});
        dc.TextOut({m_plotLeft - 2 * length, z + lineHeight / 2}, FormatValue(m_negateCurrent ? -value : value));
    }
}

void CDrawGraph::DrawBoxTitles(plat::DrawContext& dc, const BoxTexts& texts, int labelCharWidth)
{
    // Current labels carry an exponent and are wider than the other values.
    const int labelChars = m_imageCurrentMode == 0 ? 9 : 6;
    // A width of zero or less keeps the last known one, which the offset of the Y title below
    // depends on.
    if (labelCharWidth > 0) {
        m_yLabelWidthMem = labelCharWidth;
    }
    DrawVerticalTitle(dc, texts.z, labelChars);

    Select(dc, m_xTitleFont);
    dc.SetTextColour(ToRgb(m_titleColor));
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    dc.TextOut({m_plotLeft + (m_plotRight - m_plotLeft) / 2, m_plotBottom - 1000}, texts.x);
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    const double aspect = static_cast<double>(m_deviceWidth) / static_cast<double>(Pixels(m_deviceHeight));
    const int lineHeight = aspect > 0.0 ? Trunc((metrics.height + metrics.externalLeading) / aspect) : 0;
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    dc.TextOut({m_boxRight + 15 * m_yLabelWidthMem - (m_boxLeft - m_plotLeft) / 2,
                m_boxBottom + lineHeight / 2 - (m_boxBottom - m_plotBottom) / 2},
               texts.y);
}

// Leaves the logical position of a data point in m_projectedX and m_projectedY. Each coordinate
// becomes a share of its range, which also works for reversed ranges: 25 in 100 to 0 gives 0.75.
// Values outside a range are not clamped and land outside the box.
void CDrawGraph::Project3d(float x, float y, float value)
{
    const float mx = (x - m_boxXMin) / (m_boxXMax - m_boxXMin);
    const float my = (y - m_boxYMin) / (m_boxYMax - m_boxYMin);
    const float mz = (value - m_boxZMin) / (m_boxZMax - m_boxZMin);
    const float backX = static_cast<float>(m_boxLeft) + mx * static_cast<float>(m_boxRight - m_boxLeft);
    const float frontX = static_cast<float>(m_plotLeft) + mx * static_cast<float>(m_plotRight - m_plotLeft);
    // Blends from the back edge at depth 0 to the front edge at depth 1. With the 800 by 400 box
    // and shares of one half, backX is 4250 and frontX 3250, giving 3750; the height runs from
    // 3250 to 7750 there, so half the value range lands at 5500.
    m_projectedX = Trunc(backX - (backX - frontX) * my);
    const float bottom = static_cast<float>(m_boxBottom) - my * static_cast<float>(m_boxBottom - m_plotBottom);
    const float top = static_cast<float>(m_boxTop) - my * static_cast<float>(m_boxTop - m_plotTop);
    m_projectedY = Trunc(bottom + mz * (top - bottom));
}

// Draws one scan line as a profile, along x for direction 0 and along y otherwise, from the values
// in m_lineValues. Uses the faces and ranges that DrawImageBox leaves, so that has to run first; a
// count of zero or less draws nothing.
void CDrawGraph::DrawLine3d(plat::DrawContext& dc, int line, int direction, int count)
{
    if (m_plotKind < 2 || m_plotKind > 7) {
        return;
    }
    const float sx = m_imageXLength > 0.0f ? m_imageStep : -m_imageStep;
    const float sy = m_imageYLength > 0.0f ? m_imageStep : -m_imageStep;
    // The line holds at most its array's values.
    const int points = std::min(count, static_cast<int>(kLineValueCount));
    for (int i = 0; i < points; ++i) {
        const float along = static_cast<float>(i);
        const float across = static_cast<float>(line);
        const float x = direction == 0 ? along * sx : across * sx;
        const float y = direction == 0 ? across * sy : along * sy;
        const float value = m_lineValues[static_cast<std::size_t>(i)];
        // The argument order mirrors the axis assignment in SetBoxRanges: kinds 4 and 5 put y on
        // the front edge, kinds 6 and 7 put the value on the depth axis.
        if (m_plotKind <= 3) {
            Project3d(x, y, value);
        } else if (m_plotKind <= 5) {
            Project3d(y, x, value);
        } else {
            Project3d(x, value, y);
        }
        const plat::Point at{m_projectedX, m_projectedY};
        if (i == 0) {
            dc.MoveTo(at);
        } else {
            dc.LineTo(at);
        }
    }
}
