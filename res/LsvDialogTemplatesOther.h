/*
 * Gives the resource ids of a family of dialogs and an accessor for the template behind each id. A
 * caller uses the id to name a dialog and calls the matching function to read its contents as a
 * plat::DialogTemplate. The constants are inline, so many source files can include them without
 * clashing definitions.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the linear sweep voltammetry dialogs of the series with one working electrode or one
// plus a second electrode.
inline constexpr int kIddLsvZi = 461;
// The numbers follow no pattern and must be used by name, not worked out from a neighbour. Adding
// 1 to kIddLsvKi, for example, gives 164, which is kIddMacroCommand.
inline constexpr int kIddLsvZiA = 597;
inline constexpr int kIddLsvZo = 482;
inline constexpr int kIddLsvYu = 483;
inline constexpr int kIddLsvKa = 362;
inline constexpr int kIddLsvKaA = 583;
inline constexpr int kIddLsvKaB = 774;
inline constexpr int kIddLsvKi = 163;
inline constexpr int kIddLsvKiA = 346;
inline constexpr int kIddLsvKiB = 523;
inline constexpr int kIddLsvKiC = 646;
inline constexpr int kIddLsvKo = 204;
inline constexpr int kIddLsvKoA = 348;
inline constexpr int kIddLsvKoB = 524;
inline constexpr int kIddLsvKoC = 647;
inline constexpr int kIddLsvYa = 205;
inline constexpr int kIddLsvYaC = 745;
inline constexpr int kIddLsvYe = 206;
inline constexpr int kIddLsvYeC = 746;
inline constexpr int kIddLsvYeD = 830;
inline constexpr int kIddLsvYi = 317;
inline constexpr int kIddLsvYiB = 554;
inline constexpr int kIddLsvYiC = 719;
inline constexpr int kIddLsvYo = 318;
inline constexpr int kIddLsvYoB = 555;
inline constexpr int kIddLsvYoC = 720;

// Ids and accessors are listed in the same order, one for one, so a new dialog needs an entry in
// both lists. Bind the result to a const reference; plain auto would copy the template.
const plat::DialogTemplate &LsvZiTemplate();
const plat::DialogTemplate &LsvZiATemplate();
const plat::DialogTemplate &LsvZoTemplate();
const plat::DialogTemplate &LsvYuTemplate();
const plat::DialogTemplate &LsvKaTemplate();
const plat::DialogTemplate &LsvKaATemplate();
const plat::DialogTemplate &LsvKaBTemplate();
const plat::DialogTemplate &LsvKiTemplate();
const plat::DialogTemplate &LsvKiATemplate();
const plat::DialogTemplate &LsvKiBTemplate();
const plat::DialogTemplate &LsvKiCTemplate();
const plat::DialogTemplate &LsvKoTemplate();
const plat::DialogTemplate &LsvKoATemplate();
const plat::DialogTemplate &LsvKoBTemplate();
const plat::DialogTemplate &LsvKoCTemplate();
const plat::DialogTemplate &LsvYaTemplate();
const plat::DialogTemplate &LsvYaCTemplate();
const plat::DialogTemplate &LsvYeTemplate();
const plat::DialogTemplate &LsvYeCTemplate();
const plat::DialogTemplate &LsvYeDTemplate();
const plat::DialogTemplate &LsvYiTemplate();
const plat::DialogTemplate &LsvYiBTemplate();
const plat::DialogTemplate &LsvYiCTemplate();
const plat::DialogTemplate &LsvYoTemplate();
const plat::DialogTemplate &LsvYoBTemplate();
const plat::DialogTemplate &LsvYoCTemplate();
