#pragma once

#include <span>

#include "techdlg/ImpedanceBands.h"
#include "techdlg/TechniqueDialog.h"

// A.C. impedance dialogs of the other series and their manual sensitivity dialogs. Each impedance
// dialog declares its exchanged members first, then `m_sensAutomatic`, `m_ftMode` where it has one
// and the manual sensitivity of each of its bands from the highest down.

// ---- Manual sensitivity dialogs ----

struct ImpsnsKiMembers {
    int m_sens10k = -1;
    int m_sens1k = -1;
    int m_sens100 = -1;
    int m_sens10 = -1;
    int m_sens1 = -1;
    int m_sens0p1 = -1;
    int m_sens0p01 = -1;
    int m_sens0p001 = -1;
    int m_sens0p0001 = -1;
    int m_sens0p00001 = -1;
    int m_sensAutomatic = 1;
};

class CImpsnsKi : public TechniqueDialog<ImpsnsKiMembers> {
public:
    CImpsnsKi();
    static std::span<const ManualBandRow<ImpsnsKiMembers>> Bands();
};

// ---- Impedance dialogs ----

struct ImpKiMembers {
    float m_amplitude = 0.0f;
    int m_cycles0p1 = 0;
    int m_cycles0p01 = 0;
    int m_cycles0p001 = 0;
    int m_cycles0p0001 = 0;
    float m_initE = 0.0f;
    float m_lowFreq = 0.0f;
    float m_highFreq = 0.0f;
    float m_quietTime = 0.0f;
    int m_zeroCorrection = 0;
    int m_sensAutomatic = 1;
    int m_sens10k = 0;
    int m_sens1k = 0;
    int m_sens100 = 0;
    int m_sens10 = 0;
    int m_sens1 = 0;
    int m_sens0p1 = 0;
    int m_sens0p01 = 0;
    int m_sens0p001 = 0;
    int m_sens0p0001 = 0;
};

class CImpKi : public TechniqueDialog<ImpKiMembers> {
public:
    CImpKi();
};
