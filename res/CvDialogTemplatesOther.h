/*
 * Declares a numeric id and a template accessor for each of these dialogs. The two lists run in
 * the same order and pair up by name stem, as kIddCvZi does with CvZiTemplate, so a new dialog
 * needs an entry in both. Accessors return const references, so a caller reads a template without
 * owning or altering it. The constants are inline constexpr, so several source files can include
 * the header without clashing definitions.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the cyclic voltammetry dialogs of the series with one working electrode or one
// plus a second electrode.
inline constexpr int kIddCvZi = 452;
// The numbers follow no order or range: 452 is followed by 596 and then 481, while 820 and 821 are
// neighbours. Code should compare against the named constants and not against bounds, and a new id
// has to differ from the others in this list.
inline constexpr int kIddCvZiA = 596;
inline constexpr int kIddCvZo = 481;
inline constexpr int kIddCvYu = 480;
inline constexpr int kIddCvKa = 363;
inline constexpr int kIddCvKaA = 582;
inline constexpr int kIddCvKaB = 773;
inline constexpr int kIddCvKi = 144;
inline constexpr int kIddCvKiA = 345;
inline constexpr int kIddCvKiB = 522;
inline constexpr int kIddCvKiC = 635;
inline constexpr int kIddCvKo = 187;
inline constexpr int kIddCvKoA = 347;
inline constexpr int kIddCvKoB = 520;
inline constexpr int kIddCvKoC = 636;
inline constexpr int kIddCvYa = 188;
inline constexpr int kIddCvYe = 189;
inline constexpr int kIddCvYaC = 743;
inline constexpr int kIddCvYeC = 744;
inline constexpr int kIddCvYeD = 829;
inline constexpr int kIddCvYi = 309;
inline constexpr int kIddCvYo = 310;
inline constexpr int kIddCvYoA = 510;
inline constexpr int kIddCvYiB = 547;
inline constexpr int kIddCvYoB = 548;
inline constexpr int kIddCvYiC = 721;
inline constexpr int kIddCvYoC = 722;
inline constexpr int kIddCvYid = 820;
inline constexpr int kIddCvYoD = 821;

const plat::DialogTemplate &CvZiTemplate();
const plat::DialogTemplate &CvZiATemplate();
const plat::DialogTemplate &CvZoTemplate();
const plat::DialogTemplate &CvYuTemplate();
const plat::DialogTemplate &CvKaTemplate();
const plat::DialogTemplate &CvKaATemplate();
const plat::DialogTemplate &CvKaBTemplate();
const plat::DialogTemplate &CvKiTemplate();
const plat::DialogTemplate &CvKiATemplate();
const plat::DialogTemplate &CvKiBTemplate();
const plat::DialogTemplate &CvKiCTemplate();
const plat::DialogTemplate &CvKoTemplate();
const plat::DialogTemplate &CvKoATemplate();
const plat::DialogTemplate &CvKoBTemplate();
const plat::DialogTemplate &CvKoCTemplate();
const plat::DialogTemplate &CvYaTemplate();
const plat::DialogTemplate &CvYeTemplate();
const plat::DialogTemplate &CvYaCTemplate();
const plat::DialogTemplate &CvYeCTemplate();
const plat::DialogTemplate &CvYeDTemplate();
const plat::DialogTemplate &CvYiTemplate();
const plat::DialogTemplate &CvYoTemplate();
const plat::DialogTemplate &CvYoATemplate();
const plat::DialogTemplate &CvYiBTemplate();
const plat::DialogTemplate &CvYoBTemplate();
const plat::DialogTemplate &CvYiCTemplate();
const plat::DialogTemplate &CvYoCTemplate();
const plat::DialogTemplate &CvYidTemplate();
const plat::DialogTemplate &CvYoDTemplate();
