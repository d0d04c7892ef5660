#pragma once

#include "techdlg/TechniqueDialog.h"

// The only dialogs of their techniques: quartz crystal microbalance (CQcm), displacement
// transducer (CLvdt), sampling scheme (CSmpl) and chronopotentiometry with sonication (CSonicKiB).

struct QcmMembers {
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
};

struct LvdtMembers {
    int m_sensIndex = -1;
    float m_amplitude = 0.0f;
    float m_frequency = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
};

struct SmplMembers {
    int m_gain1Index = -1;
    int m_gain0Index = -1;
    int m_gain2Index = -1;
    int m_gain3Index = -1;
    int m_sensIndex = -1;
    float m_phase = 0.0f;
    int m_points = 0;
    float m_sampleInterval = 0.0f;
    float m_signalFrequency = 0.0f;
    int m_simulation = 0;
    int m_channelIndex = -1;
    int m_internalDummyCell = 0;
    float m_initE = 0.0f;
    float m_amplitude = 0.0f;
};

struct SonicKiBMembers {
    float m_current = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_onTimer = 0.0f;
    float m_offTimer = 0.0f;
    float m_sonicationTimer = 0.0f;
    float m_sonicationIntensity = 0.0f;
    int m_cycles = 0;
    int m_sonicationWhen = -1;  // 0 while the current is off, 1 while it is on
};

class CQcm : public TechniqueDialog<QcmMembers> {
public:
    CQcm();
};

class CLvdt : public TechniqueDialog<LvdtMembers> {
public:
    CLvdt();
};

class CSmpl : public TechniqueDialog<SmplMembers> {
public:
    CSmpl();
};

class CSonicKiB : public TechniqueDialog<SonicKiBMembers> {
public:
    CSonicKiB();
};
