/*
 * Pairs dialog ids with accessors that hand out the matching templates as const references. An id
 * and its accessor share a name, so kIddScvKiA belongs with ScvKiATemplate(), and both lists run
 * in the same order of techniques. Nothing here holds state that a caller can change or asks for
 * calls in a given order. The constants are inline, so several source files can include the header
 * and still share one definition of each.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the staircase, A.C., second harmonic A.C., hydrodynamic modulation, Tafel,
// multi-electrode, eight-channel, Fourier-transform A.C. and sweep-step dialogs of the series
// other than the supported one.

// Staircase voltammetry.
inline constexpr int kIddScvZi = 464;
// The numbers follow no rule across suffixes: Ki is 234, KiA 342 and KiC 649, so an id has to be
// taken from its constant and not worked out from a neighbour.
inline constexpr int kIddScvKi = 234;
inline constexpr int kIddScvKiA = 342;
inline constexpr int kIddScvKiC = 649;
inline constexpr int kIddScvKo = 212;
inline constexpr int kIddScvKoB = 532;
inline constexpr int kIddScvKoC = 658;
// A.C. voltammetry and A.C. amperometry.
inline constexpr int kIddAcvKaa = 834;
inline constexpr int kIddAcvKaB = 835;
inline constexpr int kIddAcvKi = 134;
inline constexpr int kIddAcvKiB = 543;
inline constexpr int kIddAcvKiC = 631;
inline constexpr int kIddAcvKo = 180;
inline constexpr int kIddAcvWed = 887;
inline constexpr int kIddActb = 888;
// Second harmonic A.C. voltammetry.
inline constexpr int kIddShacvKi = 237;
// A dialog id may equal a control id without a clash, because the two are looked up separately:
// 529 is also kIdcXYOverlayPlot in the X-Y plot dialog.
inline constexpr int kIddShacvKiB = 529;
inline constexpr int kIddShacvKiC = 650;
inline constexpr int kIddShacvKo = 213;
// Hydrodynamic modulation voltammetry.
inline constexpr int kIddHmvKi = 155;
inline constexpr int kIddHmvKiC = 641;
inline constexpr int kIddHmvKo = 199;
inline constexpr int kIddHmvZaB = 700;
// Tafel plot.
inline constexpr int kIddTafelZi = 467;
inline constexpr int kIddTafelKi = 252;
inline constexpr int kIddTafelKiA = 386;
inline constexpr int kIddTafelKiC = 654;
// Multi-electrode and eight-channel series.
inline constexpr int kIddCvZe = 425;
// The step from a Ze id to its ZeA id is not fixed. It is 260 here (425 to 685) and for the
// kIddLsvZe pair (426 to 686), but 247 for kIddSsfZe (444 to 691).
inline constexpr int kIddCvZeA = 685;
inline constexpr int kIddCvZu = 843;
inline constexpr int kIddCvWa = 857;
inline constexpr int kIddLsvZe = 426;
inline constexpr int kIddLsvZeA = 686;
inline constexpr int kIddLsvZu = 847;
inline constexpr int kIddLsvWa = 858;
inline constexpr int kIddAcvZeA = 723;
inline constexpr int kIddAcvZu = 840;
// Fourier-transform A.C. voltammetry.
inline constexpr int kIddFtAcv = 784;
inline constexpr int kIddFtacvZeB = 786;
inline constexpr int kIddFtacvZu = 846;
// Sweep-step functions.
inline constexpr int kIddSsfZe = 444;
inline constexpr int kIddSsfZeA = 691;
inline constexpr int kIddSsfZu = 850;
inline constexpr int kIddSsfKoA = 508;

// The result is a const reference, so a caller that needs a changed dialog has to copy the
// template and edit the copy.
const plat::DialogTemplate& ScvZiTemplate();
const plat::DialogTemplate& ScvKiTemplate();
const plat::DialogTemplate& ScvKiATemplate();
const plat::DialogTemplate& ScvKiCTemplate();
const plat::DialogTemplate& ScvKoTemplate();
const plat::DialogTemplate& ScvKoBTemplate();
const plat::DialogTemplate& ScvKoCTemplate();

const plat::DialogTemplate& AcvKaaTemplate();
const plat::DialogTemplate& AcvKaBTemplate();
const plat::DialogTemplate& AcvKiTemplate();
const plat::DialogTemplate& AcvKiBTemplate();
const plat::DialogTemplate& AcvKiCTemplate();
const plat::DialogTemplate& AcvKoTemplate();
const plat::DialogTemplate& AcvWedTemplate();
const plat::DialogTemplate& ActbTemplate();

const plat::DialogTemplate& ShacvKiTemplate();
const plat::DialogTemplate& ShacvKiBTemplate();
const plat::DialogTemplate& ShacvKiCTemplate();
const plat::DialogTemplate& ShacvKoTemplate();

const plat::DialogTemplate& HmvKiTemplate();
const plat::DialogTemplate& HmvKiCTemplate();
const plat::DialogTemplate& HmvKoTemplate();
const plat::DialogTemplate& HmvZaBTemplate();

const plat::DialogTemplate& TafelZiTemplate();
const plat::DialogTemplate& TafelKiTemplate();
const plat::DialogTemplate& TafelKiATemplate();
const plat::DialogTemplate& TafelKiCTemplate();

const plat::DialogTemplate& CvZeTemplate();
const plat::DialogTemplate& CvZeATemplate();
const plat::DialogTemplate& CvZuTemplate();
const plat::DialogTemplate& CvWaTemplate();
const plat::DialogTemplate& LsvZeTemplate();
const plat::DialogTemplate& LsvZeATemplate();
const plat::DialogTemplate& LsvZuTemplate();
const plat::DialogTemplate& LsvWaTemplate();
const plat::DialogTemplate& AcvZeATemplate();
const plat::DialogTemplate& AcvZuTemplate();

const plat::DialogTemplate& FtAcvTemplate();
const plat::DialogTemplate& FtacvZeBTemplate();
const plat::DialogTemplate& FtacvZuTemplate();

const plat::DialogTemplate& SsfZeTemplate();
const plat::DialogTemplate& SsfZeATemplate();
const plat::DialogTemplate& SsfZuTemplate();
const plat::DialogTemplate& SsfKoATemplate();
