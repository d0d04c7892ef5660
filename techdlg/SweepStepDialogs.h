/*
 * Declares four sweep-step dialogs, each as a plain member record and a thin class that
 * instantiates TechniqueDialog with that record. The records hold the values that the dialog's
 * field table binds to controls, and the classes add nothing but a constructor that selects the
 * matching descriptor. The records do not share a base, so a member common to several dialogs has
 * to be changed in each record and in its field table.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Sweep-step function dialogs of the series other than the supported one: twelve sequences that
// alternate a sweep (entry j of the sweep arrays for the (j + 1)-th sweep) and a step (entry j of
// the step arrays). The multi-electrode classes carry the electrode block, whose boxes read "SSF".

struct SsfZeMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    int m_sensIndex = -1;
    // Electrode 7 is declared before electrode 6, so an initializer by position has to follow that
    // order.
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens7Index = -1,
        m_sens6Index = -1, m_sens8Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
        m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    // Final E comes before Init E, which also matters for initializing by position. Entry j of the
    // sweep arrays belongs to sequence 2j + 1 and entry j of the step arrays to 2j + 2, so entry 2
    // serves sequences 5 and 6.
    std::array<float, 6> m_stepFinalE{};
    std::array<float, 6> m_stepInitE{};
    std::array<float, 6> m_stepE{};
    std::array<float, 6> m_stepTime{};
    std::array<float, 6> m_stepRate{};
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_stepSampleInterval = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_e1On = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    // Starts at 3, unlike the other sensitivity indexes, whose -1 names no entry.
    int m_allSensIndex = 3;
    float m_allPotential = 0.0f;
};

// Has the members of SsfZeMembers plus the electrode sequence and the individual cells option.
struct SsfZeAMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens7Index = -1,
        m_sens6Index = -1, m_sens8Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
        m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    std::array<float, 6> m_stepFinalE{};
    std::array<float, 6> m_stepInitE{};
    std::array<float, 6> m_stepE{};
    std::array<float, 6> m_stepTime{};
    std::array<float, 6> m_stepRate{};
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_stepSampleInterval = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_e1On = 0;
    // Starts at -1 so that an unset choice differs from choice 0.
    int m_electrodeSequence = -1;
    int m_individualCells = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allPotential = 0.0f;
};

struct SsfZuMembers {
    // On switches go up to electrode 8, while scan, sensitivity and potential end at electrode 4.
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f;
    std::array<float, 6> m_stepFinalE{};
    std::array<float, 6> m_stepInitE{};
    std::array<float, 6> m_stepE{};
    std::array<float, 6> m_stepTime{};
    std::array<float, 6> m_stepRate{};
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_stepSampleInterval = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_e1On = 0;
    int m_electrodeSequence = -1;
    int m_individualCells = 0;
    // Electrodes 5 to 8 have these pairs in place of a potential and a sensitivity.
    int m_e5AcCoupling = 0;
    int m_e5Gain10 = 0;
    int m_e6AcCoupling = 0;
    int m_e6Gain10 = 0;
    int m_e7AcCoupling = 0;
    int m_e7Gain10 = 0;
    int m_e8AcCoupling = 0;
    int m_e8Gain10 = 0;
};

// Electrode 2 has no scan member, and there is no switch for electrode 1.
struct SsfKoAMembers {
    std::array<float, 6> m_stepFinalE{};
    std::array<float, 6> m_stepInitE{};
    std::array<float, 6> m_stepE{};
    std::array<float, 6> m_stepTime{};
    std::array<float, 6> m_stepRate{};
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_stepSampleInterval = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_e2On = 0;
    float m_e2Potential = 0.0f;
    int m_sens2Index = -1;
};


class CSsfZe : public TechniqueDialog<SsfZeMembers> {
public:
    CSsfZe();
};

class CSsfZeA : public TechniqueDialog<SsfZeAMembers> {
public:
    CSsfZeA();
};

class CSsfZu : public TechniqueDialog<SsfZuMembers> {
public:
    CSsfZu();
};

class CSsfKoA : public TechniqueDialog<SsfKoAMembers> {
public:
    CSsfKoA();
};
