#pragma once

#include <array>

#include "techdlg/Electrode2Members.h"
#include "techdlg/TechniqueDialog.h"

// Sweep and A.C. technique dialogs of the series ZoA, their two-channel forms (YuA) and the
// sweep-step dialog. Each class is its member record and its descriptor over the shared engine.

struct CvZoAMembers {
    float m_initE = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    int m_initPolarity = -1;
    float m_scanRate = 0.0f;
    int m_sweepSegments = 0;
    float m_sampleInterval = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_completeCycles = 0;
};
struct CvYuAMembers : CvZoAMembers, Electrode2ModeMembers {};

struct LsvZoAMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};
struct LsvYuAMembers : LsvZoAMembers, Electrode2CheckMembers {};

struct ScvZoAMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_incrE = 0.0f;
    int m_sweepSegments = 0;
    float m_sampleWidth = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};
struct ScvYuAMembers : ScvZoAMembers, Electrode2CheckMembers {};

// A.C. and second harmonic A.C. voltammetry.
struct AcVoltammetryMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_incrE = 0.0f;
    float m_amplitude = 0.0f;
    float m_frequency = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_autoSens = 0;
};

// Sweep-step functions: sweep k uses element k of the sweep arrays, step k element k of the
// step arrays.
struct SsfMembers {
    std::array<float, 6> m_stepInitE{};
    std::array<float, 6> m_stepFinalE{};
    std::array<float, 6> m_stepRate{};
    std::array<float, 6> m_levelE{};
    std::array<float, 6> m_levelT{};
    float m_initE = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;  // the step sample interval
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    // Auxiliary recording: a word without a control (its check box stays hidden); the sets that
    // use it fill it before the dialog runs and read it back unchanged.
    int m_auxRecording = 0;
};

class CCvZoA : public TechniqueDialog<CvZoAMembers> {
public:
    CCvZoA();
};

class CCvYuA : public TechniqueDialog<CvYuAMembers> {
public:
    CCvYuA();
};

class CLsvZoA : public TechniqueDialog<LsvZoAMembers> {
public:
    CLsvZoA();
};

class CLsvYuA : public TechniqueDialog<LsvYuAMembers> {
public:
    CLsvYuA();
};

class CScvZoA : public TechniqueDialog<ScvZoAMembers> {
public:
    CScvZoA();
};

class CScvYuA : public TechniqueDialog<ScvYuAMembers> {
public:
    CScvYuA();
};

class CAcvZoA : public TechniqueDialog<AcVoltammetryMembers> {
public:
    CAcvZoA();
};

class CShacvZoA : public TechniqueDialog<AcVoltammetryMembers> {
public:
    CShacvZoA();
};

class CSsf : public TechniqueDialog<SsfMembers> {
public:
    CSsf();
};
