#pragma once

#include "techdlg/TechniqueDialog.h"

// Differential pulse amperometry dialogs of the other series: initial potential, a cleaning step, two pulse levels, cycles or running time, quiet time, scales and sensitivity; per series an open-circuit cleaning switch, an external trigger, a second electrode or an electrode block.
// Members are declared in exchange order, the list selector last.

struct DpaKiCMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_sensList = 1;
};

struct DpaZiMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct DpaKiMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_sensList = 0;
};

struct DpaZaBMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_externalTrigger = 0;
};

struct DpaZaCMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_scalesIndex = -1;
    int m_e2On = 0;
    int m_e2Pulse = 0;
    float m_e2 = 0.0f;
    int m_sensList = 1;
};

struct DpaZoMembers {
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct DpaKuMembers {
    int m_externalTrigger = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct DpaZaMembers {
    int m_externalTrigger = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

class CDpaKiC : public TechniqueDialog<DpaKiCMembers> {
public:
    CDpaKiC();
};

class CDpaZi : public TechniqueDialog<DpaZiMembers> {
public:
    CDpaZi();
};

class CDpaKi : public TechniqueDialog<DpaKiMembers> {
public:
    CDpaKi();
};

class CDpaZaB : public TechniqueDialog<DpaZaBMembers> {
public:
    CDpaZaB();
};

class CDpaZaC : public TechniqueDialog<DpaZaCMembers> {
public:
    CDpaZaC();
};

class CDpaZo : public TechniqueDialog<DpaZoMembers> {
public:
    CDpaZo();
};

class CDpaKu : public TechniqueDialog<DpaKuMembers> {
public:
    CDpaKu();
};

class CDpaZa : public TechniqueDialog<DpaZaMembers> {
public:
    CDpaZa();
};
