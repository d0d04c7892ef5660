#pragma once

#include "app/LogFontRecord.h"
#include "app/SettingsGlobals.h"
#include "platform/DrawTypes.h"

// A stored font description as the drawing context takes it, height and width multiplied by
// `scale`. Angles of the stored record are those of a y-down device; under the view's y-up
// mappings the same direction on the device is the mirrored angle.
plat::FontSpec ViewFont(const LogFontRecord& description, int scale);

plat::Rgb ViewColour(ColorRef colour);
