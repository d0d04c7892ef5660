/*
 * Declares accessors that each return a reference to one constant template, built on the first
 * call and kept for the rest of the program, so callers may hold the reference.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The templates of the multi-potential steps dialogs.

const plat::DialogTemplate& StepZeTemplate();
const plat::DialogTemplate& StepZeATemplate();
const plat::DialogTemplate& StepZuTemplate();
const plat::DialogTemplate& StepWaTemplate();
const plat::DialogTemplate& StepKiBTemplate();
const plat::DialogTemplate& StepKiCTemplate();
const plat::DialogTemplate& StepKoATemplate();
const plat::DialogTemplate& StepZaBTemplate();
const plat::DialogTemplate& MpsTemplate();
const plat::DialogTemplate& MpsZiTemplate();
const plat::DialogTemplate& SstepTemplate();
