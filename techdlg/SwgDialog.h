#pragma once

#include "techdlg/TechniqueDialog.h"

// The square wave generator: a square wave between two potentials at a frequency for a number of
// cycles; one class for every series that offers it. The cycles are a real number.
struct SwgMembers {
    float m_cycles = 0.0f;
    float m_frequency = 0.0f;
    float m_stepEi = 0.0f;
    float m_stepEf = 0.0f;
};

class CSwg : public TechniqueDialog<SwgMembers> {
public:
    CSwg();
};
