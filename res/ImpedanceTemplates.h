#pragma once

#include "platform/DialogTemplate.h"

// The templates of the A.C. impedance dialogs and of their manual sensitivity dialogs.

const plat::DialogTemplate& ImpKiTemplate();
const plat::DialogTemplate& ImpsnsKiTemplate();
const plat::DialogTemplate& ImpSnsKeATemplate();
const plat::DialogTemplate& ImpSnsKiCTemplate();
const plat::DialogTemplate& ImpZaDTemplate();
const plat::DialogTemplate& ImpKeATemplate();
const plat::DialogTemplate& ImpKiATemplate();
const plat::DialogTemplate& ImpKiBTemplate();
const plat::DialogTemplate& ImpKiCTemplate();
