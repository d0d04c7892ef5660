#pragma once

#include <vector>

#include "tests/support/DialogRegistry.h"

// Each family of dialogs registers its classes from a registry file of its own
// (tests/support/<Family>Registry.cpp, built on DialogRegistryEntry.h): declare its list here
// and name it in FamilyRegistries().
using FamilyRegistry = std::vector<DialogClass> (*)();

std::vector<DialogClass> StepTechniqueRegistry();
std::vector<DialogClass> CurrentTechniqueRegistry();

inline std::vector<FamilyRegistry> FamilyRegistries()
{
    return {StepTechniqueRegistry, CurrentTechniqueRegistry};
}
