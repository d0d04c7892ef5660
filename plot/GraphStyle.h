#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/SettingsGlobals.h"

namespace plat {
class Dialog;
class Window;
}

// What the graph's style dialogs (colours and legend, fonts, axis options, inserted text) share:
// the texts that describe a text style, the colour swatches, and the system's colour and font
// choosers on the settings' own colour and font records.
namespace graph_style {

// "Regular", "Italic", "Demibold", "Demibold Italic", "Bold" or "Bold Italic".
std::string StyleName(std::int32_t weight, bool italic);

// What a text style's read-only fields show: face, style name and point size.
struct FontTexts {
    std::string face;
    std::string style;
    std::string size;
};
FontTexts DescribeFont(const LogFontRecord& font, std::int32_t pointSize);

// Whole points of the chooser's size in tenths, the remainder dropped.
std::int32_t PointSizeFromTenths(int tenths);

// Fills the static control with a solid rectangle of the colour, outlined with the default pen,
// on the control's own drawing context; nothing while the dialog is not shown.
void PaintSwatch(plat::Dialog& dialog, int controlId, ColorRef colour);

// The colour chooser, fully open, on `colour` and the 16 custom colours (edited in place); true
// when the user chose a colour, which then replaces `colour`.
bool PickColor(ColorRef& colour, std::array<ColorRef, kCustomColorCount>& customColors, const plat::Window* owner);

// The lists these dialogs share: the six grid styles "Point" to "Solid Line"; the numbers "1" to
// `count`; the printer's Y title rotations into a sorted list, whose leading blank puts " 90 degree"
// (entry 0) before "270 degree" (entry 1).
void FillGridStyles(plat::Dialog& dialog, int listId);
void FillNumbers(plat::Dialog& dialog, int listId, int count);
void FillTitleRotations(plat::Dialog& dialog, int listId);

// The font chooser on a text style; after OK the chosen font (face, weight, italic, underline,
// strike-out), the colour of its effects and the whole point size replace the style's.
bool PickFont(LogFontRecord& font, ColorRef& colour, std::int32_t& pointSize, const plat::Window* owner);

}  // namespace graph_style
