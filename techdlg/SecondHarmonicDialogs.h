#pragma once

#include "techdlg/AcDialogs.h"
#include "techdlg/TechniqueDialog.h"

// Second harmonic A.C. voltammetry dialogs of the single-electrode series other than the supported
// one. The B and C editions carry the members of the A.C. voltammetry dialogs of their series.

// CShacvKi: no automatic sensitivity and no bias current.
struct ShacvKiMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    float m_pulsePeriod = 0.0f;  // the sample period
};
struct ShacvKoMembers : ShacvKiMembers {
    int m_sensListChoice = 1;
};

class CShacvKi : public TechniqueDialog<ShacvKiMembers> {
public:
    CShacvKi();
};

class CShacvKiB : public TechniqueDialog<AcvKiBMembers> {
public:
    CShacvKiB();
};

class CShacvKiC : public TechniqueDialog<AcvKiCMembers> {
public:
    CShacvKiC();
};

class CShacvKo : public TechniqueDialog<ShacvKoMembers> {
public:
    CShacvKo();
};
