#pragma once

#include "platform/DialogTemplate.h"

// The templates of the impedance - potential, impedance - time and electrochemical noise dialogs.

const plat::DialogTemplate& ImpeKiCTemplate();
const plat::DialogTemplate& ImpEKiTemplate();
const plat::DialogTemplate& ImpeKiBTemplate();
const plat::DialogTemplate& ImptKiCTemplate();
const plat::DialogTemplate& ImptKiTemplate();
const plat::DialogTemplate& ImptKibTemplate();
const plat::DialogTemplate& ImptKoTemplate();
const plat::DialogTemplate& EcnKiCTemplate();
