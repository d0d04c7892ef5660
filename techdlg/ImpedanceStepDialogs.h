/*
 * Holds the values of the impedance step and noise dialogs in plain structs and derives one dialog
 * class from TechniqueDialog for each. The initialisers only give a defined start. Some lie
 * outside the limits in techdlg/ImpedanceStepDialogs.cpp, for instance 0 cycles where at least 1
 * is required, so a fresh struct is not yet a valid set of settings.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Impedance - potential, impedance - time and electrochemical noise dialogs of the other series.

struct ImpeKiCMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    // A list index cannot be negative, so -1 stands apart from the first entry at 0.
    int m_sensIndex = -1;
    int m_cycles = 0;
    int m_biasIndex = -1;
};

struct ImpEKiMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    // No bias index follows, unlike in ImpeKiCMembers, so code written for both structs cannot
    // rely on one.
    int m_cycles = 0;
};

struct ImpeKiBMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_cycles = 0;
    int m_biasIndex = -1;
};

struct ImptKiCMembers {
    float m_amplitude = 0.0f;
    int m_cycles = 0;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_biasIndex = -1;
};

struct ImptKiMembers {
    float m_amplitude = 0.0f;
    int m_cycles = 0;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
};

struct ImptKibMembers {
    float m_amplitude = 0.0f;
    int m_cycles = 0;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_biasIndex = -1;
};

struct ImptKoMembers {
    float m_amplitude = 0.0f;
    int m_cycles = 0;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    // Follows m_runTime here, but precedes m_quietTime in the other impedance - time structs. All
    // three are floats, so a positional initialiser in the wrong order would still compile.
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_sensList = 1;
};

struct EcnKiCMembers {
    int m_measureMode = -1;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    float m_quietTime = 0.0f;
    int m_potentialGain = -1;
    // Used by the sensitivity selector and not by a field row. m_sensIndex only has meaning within
    // the list it was chosen from, so keep the two values together when storing or copying.
    int m_sensList = 1;
};

class CImpeKiC : public TechniqueDialog<ImpeKiCMembers> {
public:
    CImpeKiC();
};

class CImpEKi : public TechniqueDialog<ImpEKiMembers> {
public:
    CImpEKi();
};

class CImpeKiB : public TechniqueDialog<ImpeKiBMembers> {
public:
    CImpeKiB();
};

class CImptKiC : public TechniqueDialog<ImptKiCMembers> {
public:
    CImptKiC();
};

class CImptKi : public TechniqueDialog<ImptKiMembers> {
public:
    CImptKi();
};

class CImptKib : public TechniqueDialog<ImptKibMembers> {
public:
    CImptKib();
};

class CImptKo : public TechniqueDialog<ImptKoMembers> {
public:
    CImptKo();
};

class CEcnKiC : public TechniqueDialog<EcnKiCMembers> {
public:
    CEcnKiC();
};
