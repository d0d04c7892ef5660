#pragma once

#include "platform/DrawTypes.h"

// The pens of the circuit drawing, shared by every document. Widths are logical units.
inline const plat::Pen g_penThin{plat::PenStyle::Solid, 1, plat::Rgb{0, 0, 0}};     // symbols, wires
inline const plat::Pen g_penThick{plat::PenStyle::Solid, 32, plat::Rgb{0, 0, 0}};   // terminals, dots
inline const plat::Pen g_penErase{plat::PenStyle::Solid, 64, plat::Rgb{255, 255, 255}};
inline const plat::Pen g_penSelect{plat::PenStyle::Solid, 16, plat::Rgb{255, 0, 0}};

// Text colours of the circuit drawing.
inline constexpr plat::Rgb kCircuitBlue{0, 0, 255};       // labels and values
inline constexpr plat::Rgb kCircuitBlack{0, 0, 0};        // symbol texts
inline constexpr plat::Rgb kCircuitRed{255, 0, 0};        // the selected element, "shorted!"
inline constexpr plat::Rgb kCircuitFixedRed{127, 0, 0};   // the value of a fixed parameter
inline constexpr plat::Rgb kCircuitRefusalRed{190, 0, 0};  // the editor's refusal texts
inline constexpr plat::Rgb kCircuitWhite{255, 255, 255};  // hiding a symbol's text
