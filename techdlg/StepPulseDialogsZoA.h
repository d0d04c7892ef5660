/*
 * Declares plain structs that hold the settings of the dialogs and, for each technique, a class
 * that binds one such struct to TechniqueDialog. The classes add only a constructor, which chooses
 * the descriptor; the rest of their behaviour comes from the base. A two-channel struct derives
 * from the single-channel one, so the shared settings are declared once. The defaults are neutral
 * rather than usable, so real settings have to be filled in before the values mean anything.
 */
#pragma once

#include <array>

#include "techdlg/Electrode2Members.h"
#include "techdlg/TechniqueDialog.h"

// Step, pulse and time-base technique dialogs of the series ZoA, their two-channel forms (YuA,
// WoA) and the open circuit potential dialog shared with other series.

struct CaZoAMembers {
    float m_initE = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    // List positions count from 0, so -1 stands for no entry and must not be used to index a list.
    int m_initPolarity = -1;
    // The default 0 lies below the field's minimum of 1, so a fresh struct is out of range until
    // this is set.
    int m_sweepSegments = 0;
    float m_pulseWidth = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};
// Electrode2CheckMembers supplies m_e2On, m_e2Scan, m_e2Potential and m_sens2Index. A name
// declared in both bases would be ambiguous, so a shared setting belongs in just one of them.
struct CaYuAMembers : CaZoAMembers, Electrode2CheckMembers {};

struct CcZoAMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    int m_sweepSegments = 0;
    float m_pulseWidth = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

// Multi-potential steps: steps 1..6 in the level arrays, steps 7..12 in the sweep-step arrays.
struct StepZoAMembers {
    std::array<float, 6> m_levelE{};
    std::array<float, 6> m_levelT{};
    std::array<float, 6> m_stepInitE{};
    // Holds the time of a step here, despite its name: its fields accept 0 to 10000. Index 2, for
    // example, belongs to step 9, whose potential is m_stepInitE[2].
    std::array<float, 6> m_stepFinalE{};
    float m_initE = 0.0f;
    int m_segments = 0;
    float m_sampleInterval = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

struct DpvZoAMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_incrE = 0.0f;
    float m_amplitude = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_sampleWidth = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};
struct DpvYuAMembers : DpvZoAMembers, Electrode2CheckMembers {};

struct NpvZoAMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_sampleWidth = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};
struct NpvYuAMembers : NpvZoAMembers, Electrode2CheckMembers {};

struct DnpvZoAMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_incrE = 0.0f;
    float m_amplitude = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_pulseWidth2 = 0.0f;
    float m_sampleWidth = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};
struct DnpvWoAMembers : DnpvZoAMembers, Electrode2CheckMembers {};

struct SwvZoAMembers {
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_incrE = 0.0f;
    float m_amplitude = 0.0f;
    float m_frequency = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};
struct SwvYuAMembers : SwvZoAMembers, Electrode2CheckMembers {};

struct ItZoAMembers {
    float m_initE = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    float m_quietTime = 0.0f;
    int m_scalesDuringRun = -1;  // list index: one scale fewer than shown
    int m_sensIndex = -1;
};
struct ItYuAMembers : ItZoAMembers {
    int m_e2On = 0;
    // Stored from check box 523. There is no m_e2Scan beside it, so this struct cannot be used
    // where the members of Electrode2CheckMembers are needed.
    int m_i2On = 0;
    float m_e2Potential = 0.0f;
    int m_sens2Index = -1;
};

// Differential and double differential pulse amperometry: cleaning and pulse potentials and
// durations in the level arrays.
struct PulseAmperometryMembers {
    // CDdpaZoA has controls for all six elements, CDpaZoA for elements 0 to 2 only.
    std::array<float, 6> m_levelE{};
    std::array<float, 6> m_levelT{};
    float m_initE = 0.0f;
    float m_runTime = 0.0f;
    float m_quietTime = 0.0f;
    int m_scalesDuringRun = -1;
    int m_sensIndex = -1;
};
// Inherits all six levels, of which the field table of CTpaZoA uses the first three.
struct TpaZoAMembers : PulseAmperometryMembers {
    float m_incrE = 0.0f;
    float m_finalE = 0.0f;
};

struct OcptZoMembers {
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
};

class CCaZoA : public TechniqueDialog<CaZoAMembers> {
public:
    CCaZoA();
};

class CCaYuA : public TechniqueDialog<CaYuAMembers> {
public:
    CCaYuA();
};

class CCcZoA : public TechniqueDialog<CcZoAMembers> {
public:
    CCcZoA();
};

class CStepZoA : public TechniqueDialog<StepZoAMembers> {
public:
    CStepZoA();
};

class CDpvZoA : public TechniqueDialog<DpvZoAMembers> {
public:
    CDpvZoA();
};

class CDpvYuA : public TechniqueDialog<DpvYuAMembers> {
public:
    CDpvYuA();
};

class CNpvZoA : public TechniqueDialog<NpvZoAMembers> {
public:
    CNpvZoA();
};

class CNpvYuA : public TechniqueDialog<NpvYuAMembers> {
public:
    CNpvYuA();
};

class CDnpvZoA : public TechniqueDialog<DnpvZoAMembers> {
public:
    CDnpvZoA();
};

class CDnpvWoA : public TechniqueDialog<DnpvWoAMembers> {
public:
    CDnpvWoA();
};

class CSwvZoA : public TechniqueDialog<SwvZoAMembers> {
public:
    CSwvZoA();
};

class CSwvYuA : public TechniqueDialog<SwvYuAMembers> {
public:
    CSwvYuA();
};

class CItZoA : public TechniqueDialog<ItZoAMembers> {
public:
    CItZoA();
};

class CItYuA : public TechniqueDialog<ItYuAMembers> {
public:
    CItYuA();
};

class CDpaZoA : public TechniqueDialog<PulseAmperometryMembers> {
public:
    CDpaZoA();
};

class CDdpaZoA : public TechniqueDialog<PulseAmperometryMembers> {
public:
    CDdpaZoA();
};

class CTpaZoA : public TechniqueDialog<TpaZoAMembers> {
public:
    CTpaZoA();
};

class COcptZo : public TechniqueDialog<OcptZoMembers> {
public:
    COcptZo();
};
