/*
 * Declares one accessor for each chronoamperometry dialog; a caller picks the one for its variant
 * and gets a read-only reference to a template that is built on first use and shared afterwards.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The templates of the chronoamperometry dialogs.

const plat::DialogTemplate& CaKiCTemplate();
const plat::DialogTemplate& CaZiTemplate();
const plat::DialogTemplate& CaZiATemplate();
const plat::DialogTemplate& CaZoTemplate();
const plat::DialogTemplate& CaKaTemplate();
const plat::DialogTemplate& CaKaATemplate();
const plat::DialogTemplate& CaKaBTemplate();
const plat::DialogTemplate& CaKiTemplate();
const plat::DialogTemplate& CaKiATemplate();
const plat::DialogTemplate& CaKiBTemplate();
const plat::DialogTemplate& CaKuTemplate();
const plat::DialogTemplate& CaZaTemplate();
const plat::DialogTemplate& CaYiBTemplate();
// From here to CaYoB the dialogs add controls for a second electrode to the common fields; those
// above have none.
const plat::DialogTemplate& CaYuTemplate();
const plat::DialogTemplate& CaKoTemplate();
const plat::DialogTemplate& CaKoATemplate();
const plat::DialogTemplate& CaKoBTemplate();
const plat::DialogTemplate& CaKoCTemplate();
const plat::DialogTemplate& CaYeTemplate();
const plat::DialogTemplate& CaYoTemplate();
const plat::DialogTemplate& CaYoBTemplate();
// The last three add a block of electrode controls configured by options.
const plat::DialogTemplate& CaZeTemplate();
const plat::DialogTemplate& CaZeATemplate();
const plat::DialogTemplate& CaZuTemplate();
