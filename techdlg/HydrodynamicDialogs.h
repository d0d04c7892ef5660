#pragma once

#include "techdlg/TechniqueDialog.h"

// Hydrodynamic modulation voltammetry dialogs: the rotation of the electrode is modulated with an
// amplitude (rpm) and a frequency (Hz, whole numbers here) over a number of cycles.

// CHmvZaB, and the members of CHmvKi and CHmvKiC before their list choice.
struct HmvZaBMembers {
    float m_amplitude = 0.0f;  // rpm
    int m_segments = 0;        // the number of cycles
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_rdeRate = 0.0f;
    int m_frequency = 0;
    int m_sensIndex = -1;
};
struct HmvKiMembers : HmvZaBMembers {
    int m_sensListChoice = 0;
};
struct HmvKiCMembers : HmvZaBMembers {
    int m_sensListChoice = 1;
};
// CHmvKo: the frequency comes before the increment.
struct HmvKoMembers {
    float m_amplitude = 0.0f;
    int m_segments = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    int m_frequency = 0;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_rdeRate = 0.0f;
    int m_sensIndex = -1;
    int m_sensListChoice = 1;
};

class CHmvKi : public TechniqueDialog<HmvKiMembers> {
public:
    CHmvKi();
};

class CHmvKiC : public TechniqueDialog<HmvKiCMembers> {
public:
    CHmvKiC();
};

class CHmvKo : public TechniqueDialog<HmvKoMembers> {
public:
    CHmvKo();
};

class CHmvZaB : public TechniqueDialog<HmvZaBMembers> {
public:
    CHmvZaB();
};
