#pragma once

#include "platform/DialogTemplate.h"

// The templates of the A.C. impedance dialogs and of their manual sensitivity dialogs.

const plat::DialogTemplate& ImpKiTemplate();
const plat::DialogTemplate& ImpsnsKiTemplate();
