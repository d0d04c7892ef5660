/*
 * Declares seven dialog ids as compile-time constants and one accessor per id; there is no lookup
 * by number here, so a caller holding only an id has to pick the matching function itself.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the differential normal pulse voltammetry dialogs of the other series.
inline constexpr int kIddDnpvZi = 458;
inline constexpr int kIddDnpvZo = 497;
inline constexpr int kIddDnpvYu = 498;
inline constexpr int kIddDnpvKi = 193;
inline constexpr int kIddDnpvKiC = 638;
inline constexpr int kIddDnpvKoB = 534;
inline constexpr int kIddDnpvKoC = 660;

const plat::DialogTemplate& DnpvZiTemplate();
const plat::DialogTemplate& DnpvZoTemplate();
const plat::DialogTemplate& DnpvYuTemplate();
const plat::DialogTemplate& DnpvKiTemplate();
const plat::DialogTemplate& DnpvKiCTemplate();
const plat::DialogTemplate& DnpvKoBTemplate();
const plat::DialogTemplate& DnpvKoCTemplate();
