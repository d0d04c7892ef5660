/*
 * Declares one accessor for each chronocoulometry dialog, each returning a shared, read-only
 * template that is built on first use.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The templates of the chronocoulometry dialogs.

const plat::DialogTemplate& CcZeTemplate();
const plat::DialogTemplate& CcZeATemplate();
const plat::DialogTemplate& CcZiTemplate();
const plat::DialogTemplate& CcZoTemplate();
const plat::DialogTemplate& CcZuTemplate();
// From here on the dialogs hold only the seven common fields, without electrode blocks.
const plat::DialogTemplate& CcKiTemplate();
const plat::DialogTemplate& CcKiATemplate();
const plat::DialogTemplate& CcKiBTemplate();
const plat::DialogTemplate& CcKiCTemplate();
const plat::DialogTemplate& CcKoTemplate();
const plat::DialogTemplate& CcKoATemplate();
const plat::DialogTemplate& CcKuTemplate();
const plat::DialogTemplate& CcZaTemplate();
const plat::DialogTemplate& CcZaBTemplate();
