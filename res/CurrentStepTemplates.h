#pragma once

#include "platform/DialogTemplate.h"

// The templates of the current ramp and multi-current steps dialogs.

const plat::DialogTemplate& CpcrZaCTemplate();
const plat::DialogTemplate& CpcrZiTemplate();
const plat::DialogTemplate& CpcrKiTemplate();
const plat::DialogTemplate& CpcrZaBTemplate();
const plat::DialogTemplate& CpcsZaCTemplate();
const plat::DialogTemplate& CpcsTemplate();
const plat::DialogTemplate& CpcsWaTemplate();
const plat::DialogTemplate& CpcsZaBTemplate();
