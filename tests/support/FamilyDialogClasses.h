#pragma once

#include <vector>

#include "tests/support/DialogRegistry.h"

// Each family of dialogs registers its classes from a registry file of its own
// (tests/support/<Family>Registry.cpp, built on DialogRegistryEntry.h): declare its list here
// and name it in FamilyRegistries().
using FamilyRegistry = std::vector<DialogClass> (*)();

// The cyclic and linear sweep dialogs of the other series.
std::vector<DialogClass> SweepDialogsOtherClasses();
std::vector<DialogClass> DpvDialogsRegistry();
std::vector<DialogClass> NpvDialogsRegistry();
std::vector<DialogClass> SwvDialogsRegistry();
std::vector<DialogClass> DnpvDialogsRegistry();
std::vector<DialogClass> SwgDialogRegistry();
std::vector<DialogClass> ScanningProbeRegistry();
// The staircase, A.C., second harmonic, hydrodynamic, Tafel, multi-electrode, eight-channel,
// Fourier-transform A.C. and sweep-step dialogs of the other series.
std::vector<DialogClass> OtherSeriesSweepRegistry();
std::vector<DialogClass> ItDialogClasses();
std::vector<DialogClass> OcptDialogClasses();
std::vector<DialogClass> BeDialogClasses();
std::vector<DialogClass> PsaDialogClasses();
std::vector<DialogClass> IpadDialogClasses();
std::vector<DialogClass> DpaDialogClasses();
std::vector<DialogClass> DdpaDialogClasses();
std::vector<DialogClass> TpaDialogClasses();
std::vector<DialogClass> StagePanelDialogClasses();
std::vector<DialogClass> ProbeDialogClasses();
std::vector<DialogClass> StepTechniqueRegistry();
std::vector<DialogClass> CurrentTechniqueRegistry();
std::vector<DialogClass> ImpedanceRegistry();

inline std::vector<FamilyRegistry> FamilyRegistries()
{
    return {
        SweepDialogsOtherClasses,
        DpvDialogsRegistry,
        NpvDialogsRegistry,
        SwvDialogsRegistry,
        DnpvDialogsRegistry,
        SwgDialogRegistry,
        ScanningProbeRegistry,
        OtherSeriesSweepRegistry,
        &ItDialogClasses,
        &OcptDialogClasses,
        &BeDialogClasses,
        &PsaDialogClasses,
        &IpadDialogClasses,
        &DpaDialogClasses,
        &DdpaDialogClasses,
        &TpaDialogClasses,
        StagePanelDialogClasses,
        ProbeDialogClasses,
        StepTechniqueRegistry,
        CurrentTechniqueRegistry,
        ImpedanceRegistry,
    };
}
