/*
 * Pairs the resource id of each DPV dialog with an accessor for its template, so code can name a
 * dialog by number or fetch its description. The ids and the accessors stand in the same order,
 * one accessor for one id.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the differential pulse voltammetry dialogs of the other series.
inline constexpr int kIddDpvZe = 437;
// The ids follow no fixed step, 437 then 681 then 459, so an id can't be computed from its
// neighbour.
inline constexpr int kIddDpvZeA = 681;
inline constexpr int kIddDpvZi = 459;
inline constexpr int kIddDpvZo = 487;
inline constexpr int kIddDpvYu = 488;
inline constexpr int kIddDpvZu = 845;
inline constexpr int kIddDpvKi = 148;
inline constexpr int kIddDpvKiC = 640;
inline constexpr int kIddDpvKo = 196;
inline constexpr int kIddDpvKoB = 531;
inline constexpr int kIddDpvKoC = 659;
inline constexpr int kIddDpvYa = 197;
inline constexpr int kIddDpvYe = 198;
inline constexpr int kIddDpvYi = 311;
inline constexpr int kIddDpvYiB = 562;
inline constexpr int kIddDpvYo = 312;
inline constexpr int kIddDpvYoB = 563;

// The accessors return const references: a caller reads the description and owns nothing, and a
// variant for one use has to be made on a copy.
const plat::DialogTemplate& DpvZeTemplate();
const plat::DialogTemplate& DpvZeATemplate();
const plat::DialogTemplate& DpvZiTemplate();
const plat::DialogTemplate& DpvZoTemplate();
const plat::DialogTemplate& DpvYuTemplate();
const plat::DialogTemplate& DpvZuTemplate();
const plat::DialogTemplate& DpvKiTemplate();
const plat::DialogTemplate& DpvKiCTemplate();
const plat::DialogTemplate& DpvKoTemplate();
const plat::DialogTemplate& DpvKoBTemplate();
const plat::DialogTemplate& DpvKoCTemplate();
const plat::DialogTemplate& DpvYaTemplate();
const plat::DialogTemplate& DpvYeTemplate();
const plat::DialogTemplate& DpvYiTemplate();
const plat::DialogTemplate& DpvYiBTemplate();
const plat::DialogTemplate& DpvYoTemplate();
const plat::DialogTemplate& DpvYoBTemplate();
