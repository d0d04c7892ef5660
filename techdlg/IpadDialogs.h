#pragma once

#include "techdlg/TechniqueDialog.h"

// Integrated pulsed amperometric detection dialogs: a six-step waveform (potential and time of each
// step) repeated a number of cycles.
// Members are declared in exchange order, the list selector last.

struct IpadMembers {
    int m_cycles = 0;
    float m_startE = 0.0f;
    float m_peakE = 0.0f;
    float m_returnE = 0.0f;
    float m_holdE = 0.0f;
    float m_oxdE = 0.0f;
    float m_redE = 0.0f;
    float m_startHoldTime = 0.0f;
    float m_forwardScanTime = 0.0f;
    float m_reverseScanTime = 0.0f;
    float m_holdTime = 0.0f;
    float m_oxdTime = 0.0f;
    float m_redTime = 0.0f;
    int m_sensIndex = -1;
    float m_quietTime = 0.0f;
    int m_scalesIndex = -1;
};

struct IpadKiCMembers {
    int m_cycles = 0;
    float m_startE = 0.0f;
    float m_peakE = 0.0f;
    float m_returnE = 0.0f;
    float m_holdE = 0.0f;
    float m_oxdE = 0.0f;
    float m_redE = 0.0f;
    float m_startHoldTime = 0.0f;
    float m_forwardScanTime = 0.0f;
    float m_reverseScanTime = 0.0f;
    float m_holdTime = 0.0f;
    float m_oxdTime = 0.0f;
    float m_redTime = 0.0f;
    int m_sensIndex = -1;
    float m_quietTime = 0.0f;
    int m_scalesIndex = -1;
    int m_sensList = 1;
};

class CIpad : public TechniqueDialog<IpadMembers> {
public:
    CIpad();
};

class CIpadKiC : public TechniqueDialog<IpadKiCMembers> {
public:
    CIpadKiC();
};
