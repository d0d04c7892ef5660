/*
 * Declares one accessor per chronopotentiometry dialog; each returns a reference to a template
 * that is built on the first call and then shared, so callers neither own nor free it.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The templates of the chronopotentiometry dialogs.

const plat::DialogTemplate& CpKaBTemplate();
const plat::DialogTemplate& CpZiTemplate();
const plat::DialogTemplate& CpZiATemplate();
const plat::DialogTemplate& CpWaTemplate();
const plat::DialogTemplate& CpKaTemplate();
const plat::DialogTemplate& CpKaATemplate();
const plat::DialogTemplate& CpKiTemplate();
const plat::DialogTemplate& CpKiaTemplate();
const plat::DialogTemplate& CpKiBTemplate();
const plat::DialogTemplate& CpKiCTemplate();
const plat::DialogTemplate& CpZaBTemplate();
const plat::DialogTemplate& CpZaCTemplate();
