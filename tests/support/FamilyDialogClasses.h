#pragma once

#include <vector>

#include "tests/support/DialogRegistry.h"

// Each family of dialogs registers its classes from a registry file of its own
// (tests/support/<Family>Registry.cpp, built on DialogRegistryEntry.h): declare its list here
// and name it in FamilyRegistries().
using FamilyRegistry = std::vector<DialogClass> (*)();

std::vector<DialogClass> ItDialogClasses();
std::vector<DialogClass> OcptDialogClasses();
std::vector<DialogClass> BeDialogClasses();
std::vector<DialogClass> PsaDialogClasses();
std::vector<DialogClass> IpadDialogClasses();
std::vector<DialogClass> DpaDialogClasses();
std::vector<DialogClass> DdpaDialogClasses();
std::vector<DialogClass> TpaDialogClasses();

inline std::vector<FamilyRegistry> FamilyRegistries()
{
    return {
        &ItDialogClasses,
        &OcptDialogClasses,
        &BeDialogClasses,
        &PsaDialogClasses,
        &IpadDialogClasses,
        &DpaDialogClasses,
        &DdpaDialogClasses,
        &TpaDialogClasses,
    };
}
