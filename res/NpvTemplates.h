/*
 * Declares the ids of the normal pulse voltammetry dialogs and one accessor for each template. The
 * id is stored in the template its accessor returns, so a constant and the function with the same
 * stem belong together and should be added or removed as a pair.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the normal pulse voltammetry dialogs of the other series.
inline constexpr int kIddNpvZe = 438;
// The values are distinct but follow no order in this list, so nothing should loop over them as a
// range.
inline constexpr int kIddNpvZeA = 682;
inline constexpr int kIddNpvZi = 462;
inline constexpr int kIddNpvZo = 489;
inline constexpr int kIddNpvYu = 490;
inline constexpr int kIddNpvZu = 848;
inline constexpr int kIddNpvKi = 173;
inline constexpr int kIddNpvKiC = 648;
inline constexpr int kIddNpvKo = 207;
inline constexpr int kIddNpvKoB = 533;
inline constexpr int kIddNpvKoC = 657;
inline constexpr int kIddNpvYa = 208;
inline constexpr int kIddNpvYe = 209;
inline constexpr int kIddNpvYi = 319;
inline constexpr int kIddNpvYiB = 560;
inline constexpr int kIddNpvYo = 320;
inline constexpr int kIddNpvYoB = 561;

// There is no lookup by id here: the caller picks the function for its dialog.
const plat::DialogTemplate& NpvZeTemplate();
const plat::DialogTemplate& NpvZeATemplate();
const plat::DialogTemplate& NpvZiTemplate();
const plat::DialogTemplate& NpvZoTemplate();
const plat::DialogTemplate& NpvYuTemplate();
const plat::DialogTemplate& NpvZuTemplate();
const plat::DialogTemplate& NpvKiTemplate();
const plat::DialogTemplate& NpvKiCTemplate();
const plat::DialogTemplate& NpvKoTemplate();
const plat::DialogTemplate& NpvKoBTemplate();
const plat::DialogTemplate& NpvKoCTemplate();
const plat::DialogTemplate& NpvYaTemplate();
const plat::DialogTemplate& NpvYeTemplate();
const plat::DialogTemplate& NpvYiTemplate();
const plat::DialogTemplate& NpvYiBTemplate();
const plat::DialogTemplate& NpvYoTemplate();
const plat::DialogTemplate& NpvYoBTemplate();
