/*
 * Lists the resource ids of seventeen square wave voltammetry dialogs and declares one accessor
 * for each, which returns the template that carries the id.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the square wave voltammetry dialogs of the other series.
inline constexpr int kIddSwvZe = 441;
// The ids follow no sequence. A new one must not repeat any in this list, because several of these
// templates have the same caption and controls and differ in nothing but the id.
inline constexpr int kIddSwvZeA = 687;
inline constexpr int kIddSwvZi = 466;
inline constexpr int kIddSwvZo = 491;
inline constexpr int kIddSwvYu = 492;
inline constexpr int kIddSwvZu = 852;
inline constexpr int kIddSwvKi = 250;
inline constexpr int kIddSwvKiC = 652;
inline constexpr int kIddSwvKo = 214;
inline constexpr int kIddSwvKoB = 535;
inline constexpr int kIddSwvKoC = 653;
inline constexpr int kIddSwvYa = 215;
inline constexpr int kIddSwvYe = 216;
inline constexpr int kIddSwvYi = 322;
inline constexpr int kIddSwvYiB = 564;
inline constexpr int kIddSwvYo = 323;
inline constexpr int kIddSwvYoB = 565;

// Each accessor returns a reference to a constant with static storage, so the caller does not own
// it.
const plat::DialogTemplate& SwvZeTemplate();
const plat::DialogTemplate& SwvZeATemplate();
const plat::DialogTemplate& SwvZiTemplate();
const plat::DialogTemplate& SwvZoTemplate();
const plat::DialogTemplate& SwvYuTemplate();
const plat::DialogTemplate& SwvZuTemplate();
const plat::DialogTemplate& SwvKiTemplate();
const plat::DialogTemplate& SwvKiCTemplate();
const plat::DialogTemplate& SwvKoTemplate();
const plat::DialogTemplate& SwvKoBTemplate();
const plat::DialogTemplate& SwvKoCTemplate();
const plat::DialogTemplate& SwvYaTemplate();
const plat::DialogTemplate& SwvYeTemplate();
const plat::DialogTemplate& SwvYiTemplate();
const plat::DialogTemplate& SwvYiBTemplate();
const plat::DialogTemplate& SwvYoTemplate();
const plat::DialogTemplate& SwvYoBTemplate();
