#pragma once

#include "techdlg/TechniqueDialog.h"

// Scanning-probe dialogs of the surface interrogation (CSisecm), the Z-probe constant current
// control (CZcccZaC) and the surface patterned conditioning (CScZa, CSpcZaB, CSpcZaC).

// Two complete experiments, the substrate's on the main combo 321 and the probe's on 510.
struct SisecmMembers {
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_segments = 0;
    float m_finalE = 0.0f;
    float m_probeFinalE = 0.0f;
    float m_initE = 0.0f;
    float m_probeInitE = 0.0f;
    float m_quietTime = 0.0f;
    float m_probeQuietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_probeSampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    float m_probeScanRate = 0.0f;
    int m_probeSegments = 0;
    float m_pulseWidth = 0.0f;
    float m_probePulseWidth = 0.0f;
    float m_stepSampleInterval = 0.0f;
    float m_probeStepSampleInterval = 0.0f;
    float m_delayTime = 0.0f;
    float m_ocpE = 0.0f;
    int m_substrateMode = -1;
    int m_probeMode = -1;
    int m_betweenRunsAction = -1;  // 0 delay, 1 manual, 2 open circuit potential
};

struct ZcccZaCMembers {
    float m_probeE = 0.0f;
    float m_quietTime = 0.0f;
    float m_substrateE = 0.0f;
    int m_e2On = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_maxIncr = 0.0f;
    float m_constantCurrent = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_substrateProperty = -1;  // 0 insulator, 1 conductor
};

// `m_createNewPattern` is raised by "Create New Pattern" and read back by the opener; never exchanged.
struct ScZaMembers {
    int m_e2On = 0;
    int m_returnToOrigin = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_incrDist = 0.0f;
    float m_substrateE1 = 0.0f;
    float m_substrateE2 = 0.0f;
    float m_xDistance = 0.0f;
    float m_yDistance = 0.0f;
    float m_probeE1 = 0.0f;
    float m_probeE2 = 0.0f;
    float m_holdTime1 = 0.0f;
    float m_holdTime2 = 0.0f;
    int m_longDirection = -1;
    int m_createNewPattern = 0;
};

struct SpcZaCMembers {
    int m_e2On = 0;
    int m_returnToOrigin = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_incrDist = 0.0f;
    float m_substrateE1 = 0.0f;
    float m_substrateE2 = 0.0f;
    float m_xDistance = 0.0f;
    float m_yDistance = 0.0f;
    float m_probeE1 = 0.0f;
    float m_probeE2 = 0.0f;
    float m_holdTime1 = 0.0f;
    float m_holdTime2 = 0.0f;
    int m_longDirection = -1;
    int m_motorSelection = -1;
    int m_createNewPattern = 0;
};

class CSisecm : public TechniqueDialog<SisecmMembers> {
public:
    CSisecm();
};

class CZcccZaC : public TechniqueDialog<ZcccZaCMembers> {
public:
    CZcccZaC();
};

class CScZa : public TechniqueDialog<ScZaMembers> {
public:
    CScZa();
};

class CSpcZaB : public TechniqueDialog<SpcZaCMembers> {
public:
    CSpcZaB();
};

class CSpcZaC : public TechniqueDialog<SpcZaCMembers> {
public:
    CSpcZaC();
};
