/*
 * Declares the state and the classes of eleven step-technique dialogs. Each Members struct holds
 * the values one dialog edits, and the matching class derives from TechniqueDialog instantiated on
 * that struct and adds just a constructor. The control tables in the .cpp file address the struct
 * fields by member pointer, and their indices have to stay within the array lengths given here.
 * Adding a step or an electrode therefore means changing the struct and its table together.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Multi-potential steps dialogs of the other series and the special step functions dialog.

struct StepZeMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_sensIndex = -1;
    // All seven values are spelled out because std::array fills missing initializers with 0, which
    // is a real list position, while -1 stands for no selection.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    std::array<float, 6> m_stepE{};
    std::array<float, 6> m_stepTime{};
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    // The starting 0 lies below the lower limit of 1 in the field table, so a usable count has to
    // be loaded before the value can pass that range.
    int m_cycles = 0;
    int m_e1On = 0;
    int m_allOn = 0;
    int m_allStep = 0;
    // Starts at position 3, the fourth entry when counting from 0, unlike the per-electrode
    // indices, which start unselected.
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

struct StepZeAMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    std::array<float, 12> m_stepE{};
    std::array<float, 12> m_stepTime{};
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_cycles = 0;
    int m_e1On = 0;
    // -1 leaves the radio group with no button chosen, whereas 0 would preselect the first.
    int m_scanMode = -1;
    int m_independentCell = 0;
    int m_allOn = 0;
    int m_allStep = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

struct StepZuMembers {
    std::array<int, 7> m_electrodeOn{};
    // Three entries against seven On flags, so among the electrode arrays index 3 and above is
    // valid for m_electrodeOn alone.
    std::array<int, 3> m_electrodeStep{};
    int m_sensIndex = -1;
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    std::array<float, 3> m_electrodeE{};
    std::array<float, 12> m_stepE{};
    std::array<float, 12> m_stepTime{};
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_cycles = 0;
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
};

struct StepWaMembers {
    int m_cycles = 0;
    std::array<float, 12> m_stepE{};
    std::array<float, 12> m_stepTime{};
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    std::array<int, 8> m_channelOn{};
    int m_allChannels = 0;
    int m_currentChannel = 0;
};

struct StepKiBMembers {
    int m_cycles = 0;
    float m_initE = 0.0f;
    std::array<float, 12> m_stepE{};
    float m_quietTime = 0.0f;
    std::array<float, 12> m_stepTime{};
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_sensList = 0;
};

struct StepKiCMembers {
    int m_cycles = 0;
    float m_initE = 0.0f;
    std::array<float, 12> m_stepE{};
    float m_quietTime = 0.0f;
    std::array<float, 12> m_stepTime{};
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    // Starts at 1 where the otherwise identical StepKiBMembers starts at 0; the value goes with
    // the kDecadeRange argument of this dialog's selector.
    int m_sensList = 1;
};

struct StepKoAMembers {
    int m_cycles = 0;
    float m_initE = 0.0f;
    std::array<float, 6> m_stepE{};
    float m_quietTime = 0.0f;
    std::array<float, 6> m_stepTime{};
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_e2On = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
};

struct StepZaBMembers {
    int m_cycles = 0;
    float m_initE = 0.0f;
    std::array<float, 12> m_stepE{};
    float m_quietTime = 0.0f;
    std::array<float, 12> m_stepTime{};
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

struct MpsMembers {
    int m_cycles = 0;
    float m_initE = 0.0f;
    std::array<float, 6> m_stepE{};
    float m_quietTime = 0.0f;
    std::array<float, 6> m_stepTime{};
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_sensList = 0;
};

struct MpsZiMembers {
    int m_cycles = 0;
    float m_initE = 0.0f;
    std::array<float, 6> m_stepE{};
    float m_quietTime = 0.0f;
    std::array<float, 6> m_stepTime{};
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

struct SstepMembers {
    int m_cycles = 0;
    float m_initE = 0.0f;
    std::array<float, 6> m_stepE{};
    float m_quietTime = 0.0f;
    std::array<float, 6> m_stepTime{};
    int m_sensIndex = -1;
    // Three widths against six steps, so a step index must not be used here unchecked:
    // m_stepTime[5] exists, m_sampleWidth[5] does not.
    std::array<float, 3> m_sampleWidth{};
};

class CStepZe : public TechniqueDialog<StepZeMembers> {
public:
    CStepZe();
};

class CStepZeA : public TechniqueDialog<StepZeAMembers> {
public:
    CStepZeA();
};

class CStepZu : public TechniqueDialog<StepZuMembers> {
public:
    CStepZu();
};

class CStepWa : public TechniqueDialog<StepWaMembers> {
public:
    CStepWa();
};

class CStepKiB : public TechniqueDialog<StepKiBMembers> {
public:
    CStepKiB();
};

class CStepKiC : public TechniqueDialog<StepKiCMembers> {
public:
    CStepKiC();
};

class CStepKoA : public TechniqueDialog<StepKoAMembers> {
public:
    CStepKoA();
};

class CStepZaB : public TechniqueDialog<StepZaBMembers> {
public:
    CStepZaB();
};

class CMps : public TechniqueDialog<MpsMembers> {
public:
    CMps();
};

class CMpsZi : public TechniqueDialog<MpsZiMembers> {
public:
    CMpsZi();
};

class CSstep : public TechniqueDialog<SstepMembers> {
public:
    CSstep();
};
