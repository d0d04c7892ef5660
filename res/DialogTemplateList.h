#pragma once

#include <vector>

#include "platform/DialogTemplate.h"

// Every dialog template of the program, once each.
std::vector<const plat::DialogTemplate*> AllDialogTemplates();
