#pragma once

#include "techdlg/TechniqueDialog.h"

// Tafel plot dialogs: one or two sweep segments with a hold at the final potential.

// CTafelKi: no sensitivity at all.
struct TafelKiMembers {
    int m_sweepSegments = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_holdTime = 0.0f;
    float m_scanRate = 0.0f;
};
// The sensitivity comes first in the other classes.
struct TafelSensitivityMembers {
    int m_autoSens = 0;
    int m_sensIndex = -1;
};
struct TafelZiMembers : TafelSensitivityMembers, TafelKiMembers {};
struct TafelKiAMembers : TafelZiMembers {
    int m_sensListChoice = 0;
};
struct TafelKiCMembers : TafelZiMembers {
    int m_sensListChoice = 1;
};

class CTafelZi : public TechniqueDialog<TafelZiMembers> {
public:
    CTafelZi();
};

class CTafelKi : public TechniqueDialog<TafelKiMembers> {
public:
    CTafelKi();
};

class CTafelKiA : public TechniqueDialog<TafelKiAMembers> {
public:
    CTafelKiA();
};

class CTafelKiC : public TechniqueDialog<TafelKiCMembers> {
public:
    CTafelKiC();
};
