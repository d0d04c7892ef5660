#pragma once

#include "techdlg/TechniqueDialog.h"

// The CV parameters and the simulation variables of the Digital Simulation dialog: member records
// over the shared technique-dialog engine.
struct CvSimMembers {
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;  // 0 negative, 1 positive
};

struct SimVarMembers {
    float m_area = 0.0f;
    float m_capacitance = 0.0f;
    float m_resistance = 0.0f;  // its controls are hidden; the simulation does not use it
    float m_temperature = 0.0f;
};

// "Cyclic Voltammetry Simulator Parameters".
class CCvSim : public TechniqueDialog<CvSimMembers> {
public:
    CCvSim();
};

// "Simulation Variables".
class CSimVar : public TechniqueDialog<SimVarMembers> {
public:
    CSimVar();
};
