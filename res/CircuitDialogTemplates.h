#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/DialogTemplate.h"

// The dialogs of the equivalent-circuit editor: one row per dialog, from which both its template
// and its data exchange are made. Element dialogs exchange the name, then their values, then their
// "Fix" boxes; the fitting dialogs (which no command opens) the name and three values.
inline constexpr int kIddSimParam = 411;
inline constexpr int kIdcCircuitName = 349;
inline constexpr int kIdcSimHighFreq = 349;
inline constexpr int kIdcSimLowFreq = 350;
inline constexpr int kIdcSimPointsPerDecade = 353;

// One value field: its edit and label, its closed range, the "Fix" box that goes with it (0 for
// none) and the slot it exchanges (the element's value index, or the fitting dialog's member).
struct CircuitValueField {
    int control = 0;
    const char* label = "";
    float minimum = 0.0f;
    float maximum = 0.0f;
    int fixControl = 0;
    std::size_t slot = 0;
};

struct CircuitDialogRow {
    int templateId = 0;
    const char* caption = "";
    std::int32_t type = 0;  // the element type it edits; 0 for a fitting dialog
    int nameLimit = 9;
    std::size_t fieldCount = 0;
    std::array<CircuitValueField, 3> fields{};
};

// The ten element dialogs in type order (R to GI) and the six fitting dialogs.
const std::array<CircuitDialogRow, 10>& CircuitElementDialogRows();
const std::array<CircuitDialogRow, 6>& CircuitFitDialogRows();
const plat::DialogTemplate& CircuitDialogTemplate(const CircuitDialogRow& row);
// "Impdedance Simulation Param".
const plat::DialogTemplate& SimParamTemplate();
