#pragma once

#include "techdlg/TechniqueDialog.h"

// Triple pulse amperometry dialogs of the other series: three potential levels with their durations, initial and final potentials with the increment, cycles or running time, quiet time, scales and sensitivity; per series an open-circuit switch on level 1, an external trigger, a second electrode or an electrode block.
// Members are declared in exchange order, the list selector last.

struct TpaKiCMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_sensList = 1;
};

struct TpaZiMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct TpaKiMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_sensList = 0;
};

struct TpaZaBMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_externalTrigger = 0;
};

struct TpaYoBMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_externalTrigger = 0;
    int m_e2On = 0;
    int m_e2Pulse = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
    int m_sensList = 1;
};

struct TpaZoMembers {
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct TpaKuMembers {
    int m_externalTrigger = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct TpaZaMembers {
    int m_externalTrigger = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

class CTpaKiC : public TechniqueDialog<TpaKiCMembers> {
public:
    CTpaKiC();
};

class CTpaZi : public TechniqueDialog<TpaZiMembers> {
public:
    CTpaZi();
};

class CTpaKi : public TechniqueDialog<TpaKiMembers> {
public:
    CTpaKi();
};

class CTpaZaB : public TechniqueDialog<TpaZaBMembers> {
public:
    CTpaZaB();
};

class CTpaYoB : public TechniqueDialog<TpaYoBMembers> {
public:
    CTpaYoB();
};

class CTpaZo : public TechniqueDialog<TpaZoMembers> {
public:
    CTpaZo();
};

class CTpaKu : public TechniqueDialog<TpaKuMembers> {
public:
    CTpaKu();
};

class CTpaZa : public TechniqueDialog<TpaZaMembers> {
public:
    CTpaZa();
};
