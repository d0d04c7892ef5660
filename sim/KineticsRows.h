#pragma once

#include <string>

#include "platform/Dialog.h"
#include "res/SimDialogTemplates.h"

// Shows one mechanism line in a kinetics dialog: the reaction, the captions "ko", "Eo", "alpha"
// of an electron transfer or "kf", "kb" of a chemical line, and the value edits (with their "Fix"
// boxes where the dialog has them). A determined line shows "Determined" instead of value 2;
// `captionDetermined` keeps caption 2 on such a line.
void SetupKineticsRow(plat::Dialog& dialog, const SimKineticsRowIds& row, const std::u16string& form, bool determined,
                      bool captionDetermined);
// The designed height cuts off the rows past the mechanism; the form, which sizes itself, shows
// them no more.
void HideKineticsRow(plat::Dialog& dialog, const SimKineticsRowIds& row);
