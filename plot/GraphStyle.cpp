/*
 * Converts between the settings' colour and font records and the types of the platform layer, so
 * that dialogs can describe a text style, paint its colour and open the system choosers. Both
 * choosers follow one path: the record is turned into the platform's form, the chooser runs, and
 * its result is turned back only if the user chose something. The functions keep no state of their
 * own and change the caller's values through references.
 */
#include "plot/GraphStyle.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/Dialog.h"
#include "platform/DialogBackend.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/UiServices.h"

namespace graph_style {

namespace {

plat::Rgb RgbOf(ColorRef colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

ColorRef ColorRefOf(const plat::Rgb& rgb)
{
    return MakeColorRef(rgb.r, rgb.g, rgb.b);
}

// The size a chosen font gets on a screen of 96 pixels per inch.
std::int32_t HeightOfTenths(int tenths)
{
    // There are 720 tenths of a point to an inch, so 120 tenths (12 points) give 16 pixels and a
    // height of -16. The negative sign follows the Windows font convention, where it asks for
    // character height rather than cell height.
    return -static_cast<std::int32_t>(std::lround(tenths * 96.0 / 720.0));
}

}  // namespace

// Each limit belongs to the heavier name: 499 is Regular, 500 is Demibold and 700 is Bold.
std::string StyleName(std::int32_t weight, bool italic)
{
    if (weight < 500) {
        return italic ? "Italic" : "Regular";
    }
    if (weight < 700) {
        return italic ? "Demibold Italic" : "Demibold";
    }
    return italic ? "Bold Italic" : "Bold";
}

FontTexts DescribeFont(const LogFontRecord& font, std::int32_t pointSize)
{
    return {plat::Utf16ToUtf8(font.Face()), StyleName(font.weight, font.italic != 0), plat::Format("%d", pointSize)};
}

// Integer division: 105 tenths give 10 points.
std::int32_t PointSizeFromTenths(int tenths)
{
    return tenths / 10;
}

void PaintSwatch(plat::Dialog& dialog, int controlId, ColorRef colour)
{
    const std::unique_ptr<plat::ControlDrawing> drawing = dialog.DrawOnControl(controlId);
    if (!drawing) {
        return;
    }
    plat::DrawContext& dc = drawing->Context();
    const plat::Size size = drawing->ClientSize();
    const plat::Brush before = dc.SelectBrush(plat::Brush{plat::BrushStyle::Solid, RgbOf(colour)});
    dc.Rectangle({0, 0, size.cx, size.cy});
    // The earlier brush is put back before the drawing object, which owns the context, is
    // destroyed.
    dc.SelectBrush(before);
}

bool PickColor(ColorRef& colour, std::array<ColorRef, kCustomColorCount>& customColors, const plat::Window* owner)
{
    std::array<plat::Rgb, kCustomColorCount> custom{};
    for (std::size_t i = 0; i < custom.size(); ++i) {
        custom[i] = RgbOf(customColors[i]);
    }
    const std::optional<plat::Rgb> chosen = plat::Ui().ChooseColour(RgbOf(colour), custom, owner);
    // The custom colours are written back before the result is tested, so edits to them are kept
    // even when no colour is chosen.
    for (std::size_t i = 0; i < custom.size(); ++i) {
        customColors[i] = ColorRefOf(custom[i]);
    }
    if (!chosen) {
        return false;
    }
    colour = ColorRefOf(*chosen);
    return true;
}

void FillGridStyles(plat::Dialog& dialog, int listId)
{
    using namespace std::string_view_literals;
    constexpr std::array kGridStyles = {"Point"sv,        "Dotted Line"sv,     "Dashed Line"sv,
                                        "DashDot Line"sv, "DashDotDot Line"sv, "Solid Line"sv};
    for (const std::string_view style : kGridStyles) {
        dialog.AddItem(listId, style);
    }
}

void FillNumbers(plat::Dialog& dialog, int listId, int count)
{
    for (int value = 1; value <= count; ++value) {
        dialog.AddItem(listId, std::to_string(value));
    }
}

void FillTitleRotations(plat::Dialog& dialog, int listId)
{
    dialog.AddItem(listId, "270 degree");
    dialog.AddItem(listId, " 90 degree");
}

// On cancel, all three references keep their values. Record fields that are not assigned below,
// such as pitchAndFamily, keep what they had after a choice too.
bool PickFont(LogFontRecord& font, ColorRef& colour, std::int32_t& pointSize, const plat::Window* owner)
{
    plat::FontChoice initial;
    initial.faceName = plat::Utf16ToUtf8(font.Face());
    initial.pointSizeTenths = pointSize * 10;
    initial.weight = font.weight;
    initial.italic = font.italic != 0;
    initial.underline = font.underline != 0;
    initial.strikeOut = font.strikeOut != 0;
    initial.colour = RgbOf(colour);
    const std::optional<plat::FontChoice> chosen = plat::Ui().ChooseFont(initial, owner);
    if (!chosen) {
        return false;
    }
    font.SetFace(plat::Utf8ToUtf16(chosen->faceName));
    // The height comes from the tenths, not from the whole point size: 105 tenths give -14, while
    // pointSize becomes 10 and the chooser next opens at 100 tenths.
    font.height = HeightOfTenths(chosen->pointSizeTenths);
    font.weight = chosen->weight;
    font.italic = chosen->italic ? 1 : 0;
    font.underline = chosen->underline ? 1 : 0;
    font.strikeOut = chosen->strikeOut ? 1 : 0;
    colour = ColorRefOf(chosen->colour);
    pointSize = PointSizeFromTenths(chosen->pointSizeTenths);
    return true;
}

}  // namespace graph_style
