/*
 * Converts stored font records and colours into the platform's drawing types, field by field.
 */
#include "view/ViewFont.h"

#include "platform/CodePage.h"

namespace {

int MirroredAngle(int tenths)
{
    // Tenths of a degree: 900 gives 2700. The outer remainder turns 3600 back into 0, and brings a
    // negative angle into range: -900 gives 4500, then 900.
    return (3600 - tenths % 3600) % 3600;
}

}  // namespace

plat::FontSpec ViewFont(const LogFontRecord& description, int scale)
{
    plat::FontSpec font;
    font.height = description.height * scale;
    font.width = description.width * scale;
    font.escapement = MirroredAngle(description.escapement);
    font.orientation = MirroredAngle(description.orientation);
    font.weight = description.weight;
    font.italic = description.italic != 0;
    font.underline = description.underline != 0;
    font.strikeOut = description.strikeOut != 0;
    font.pitchAndFamily = description.pitchAndFamily;
    // The face name is stored as UTF-16, while FontSpec takes UTF-8.
    font.faceName = plat::Utf16ToUtf8(description.Face());
    return font;
}

plat::Rgb ViewColour(ColorRef colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}
