/*
 * Gives each technique dialog a resource id and declares the function that hands out its template,
 * so dialog code can reach a layout without knowing its control list. Ids and functions pair by
 * name: kIddCvZoA goes with CvZoATemplate. The constants are inline constexpr, so several sources
 * can include the header without clashing definitions.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the technique dialogs of the series ZoA (one channel), YuA and WoA (two
// channels) and of the dialogs that other series share with them.
inline constexpr int kIddCvYuA = 603;
inline constexpr int kIddCaYuA = 604;
inline constexpr int kIddCaZoA = 605;
inline constexpr int kIddCcZoA = 606;
inline constexpr int kIddCvZoA = 607;
inline constexpr int kIddLsvZoA = 608;
inline constexpr int kIddLsvYuA = 609;
inline constexpr int kIddScvZoA = 610;
inline constexpr int kIddScvYuA = 611;
inline constexpr int kIddDpvZoA = 612;
inline constexpr int kIddDpvYuA = 613;
inline constexpr int kIddNpvZoA = 614;
inline constexpr int kIddNpvYuA = 615;
inline constexpr int kIddDnpvZoA = 616;
inline constexpr int kIddDnpvWoA = 617;
inline constexpr int kIddSwvZoA = 618;
inline constexpr int kIddSwvYuA = 619;
inline constexpr int kIddItZoA = 620;
inline constexpr int kIddItYuA = 621;
inline constexpr int kIddAcvZoA = 622;
inline constexpr int kIddShacvZoA = 623;
inline constexpr int kIddDpaZoA = 624;
inline constexpr int kIddDdpaZoA = 625;
inline constexpr int kIddTpaZoA = 626;
inline constexpr int kIddStepZoA = 627;
// This id and the next lie outside the unbroken run 603 to 627 above.
inline constexpr int kIddOcptZo = 496;
inline constexpr int kIddSsf = 343;

// Group boxes (no code addresses them; ids only tie their controls to them).
inline constexpr int kIdcElectrode2Group = 2000;
inline constexpr int kIdcFirstDpaGroup = 2001;
inline constexpr int kIdcSecondDpaGroup = 2002;
// Names the first id of a row of three, so the third box is 2011 + 2 = 2013. A new group id must
// not fall inside the row.
inline constexpr int kIdcTpaPotentialGroup1 = 2011;  // to 2013
// A row of twelve ids: the last is 2101 + 11 = 2112.
inline constexpr int kIdcSsfSequenceGroup1 = 2101;   // to 2112
inline constexpr int kIdcStepGroup1 = 2201;          // to 2212

// These functions return const references, so a caller that wants a variant has to copy the
// template and change the copy.
const plat::DialogTemplate& CvZoATemplate();
const plat::DialogTemplate& CvYuATemplate();
const plat::DialogTemplate& LsvZoATemplate();
const plat::DialogTemplate& LsvYuATemplate();
const plat::DialogTemplate& ScvZoATemplate();
const plat::DialogTemplate& ScvYuATemplate();
const plat::DialogTemplate& AcvZoATemplate();
const plat::DialogTemplate& ShacvZoATemplate();
const plat::DialogTemplate& SsfTemplate();
const plat::DialogTemplate& CaZoATemplate();
const plat::DialogTemplate& CaYuATemplate();
const plat::DialogTemplate& CcZoATemplate();
const plat::DialogTemplate& StepZoATemplate();
const plat::DialogTemplate& DpvZoATemplate();
const plat::DialogTemplate& DpvYuATemplate();
const plat::DialogTemplate& NpvZoATemplate();
const plat::DialogTemplate& NpvYuATemplate();
const plat::DialogTemplate& DnpvZoATemplate();
const plat::DialogTemplate& DnpvWoATemplate();
const plat::DialogTemplate& SwvZoATemplate();
const plat::DialogTemplate& SwvYuATemplate();
const plat::DialogTemplate& ItZoATemplate();
const plat::DialogTemplate& ItYuATemplate();
const plat::DialogTemplate& DpaZoATemplate();
const plat::DialogTemplate& DdpaZoATemplate();
const plat::DialogTemplate& TpaZoATemplate();
const plat::DialogTemplate& OcptZoTemplate();
