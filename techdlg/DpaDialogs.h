/*
 * Pairs a plain struct of dialog values with a class for each of eleven amperometry dialogs. Each
 * class derives from TechniqueDialog instantiated with its own struct and declares just a
 * constructor, so the struct is where a dialog's values and the shared base meet. The structs have
 * no common base and repeat their fields, so a change meant for several dialogs has to be made in
 * each struct. Every field has an initial value, which a new struct holds until something else is
 * stored; list indexes start at -1, apart from m_allSensIndex.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Differential pulse amperometry dialogs of the other series: initial potential, a cleaning step,
// two pulse levels, cycles or running time, quiet time, scales and sensitivity; per series an open-
// circuit cleaning switch, an external trigger, a second electrode or an electrode block.
// Members are declared in exchange order, the list selector last.

struct DpaKiCMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    // -1 keeps "nothing chosen" apart from 0, which is a usable list position.
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    // Starts at 1 here and at 0 in DpaKiMembers; otherwise the two structs match field for field.
    int m_sensList = 1;
};

struct DpaZiMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct DpaKiMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_sensList = 0;
};

struct DpaZaBMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    // Comes last here but first in DpaKuMembers and DpaZaMembers, so initialise these structs by
    // field name, not by position.
    int m_externalTrigger = 0;
};

struct DpaZaCMembers {
    int m_openCircuitCleaning = 0;
    int m_cycles = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_scalesIndex = -1;
    int m_e2On = 0;
    int m_e2Pulse = 0;
    float m_e2 = 0.0f;
    int m_sensList = 1;
};

// The length is given by m_runTime instead of m_cycles, and there is no m_openCircuitCleaning. The
// same holds for the structs that follow.
struct DpaZoMembers {
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// Same fields in the same order as DpaZaMembers, yet a separate type, so the two dialogs have
// different base classes.
struct DpaKuMembers {
    int m_externalTrigger = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct DpaZaMembers {
    int m_externalTrigger = 0;
    float m_cleaningE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// ---- With an electrode block: electrodes 2 to 8 at positions 0 to 6, except that positions 4 and
// 5 of m_electrodeSensIndex hold electrodes 7 and 6 ----
struct DpaZeMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_sensIndex = -1;
    // All seven -1 values are needed: {-1} would set position 0 and leave the other six at 0.
    // Because of the crossed pair, electrode 6 is m_electrodeOn[4] but m_electrodeSensIndex[5].
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    float m_cleaningE = 0.0f;
    std::array<float, 7> m_electrodeE{};
    float m_initE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_scalesIndex = -1;
    int m_e1On = 0;
    // The dialog's own: set all electrodes at once.
    int m_allOn = 0;
    int m_allStep = 0;
    // Unlike the other list indexes this one starts on an actual position.
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

// DpaZeMembers with m_scanMode and m_independentCell inserted ahead of the set-all fields.
struct DpaZeAMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    float m_cleaningE = 0.0f;
    std::array<float, 7> m_electrodeE{};
    float m_initE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_scalesIndex = -1;
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
    // The dialog's own: set all electrodes at once.
    int m_allOn = 0;
    int m_allStep = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

// Electrodes 2 to 4 with potential, sensitivity and "Step"; 5 to 8 with coupling and gain.
struct DpaZuMembers {
    // Runs over all seven electrodes, while the arrays of three stop at electrode 4. A loop over
    // this array may use its index on them for 0 to 2 only.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 3> m_electrodeStep{};
    int m_sensIndex = -1;
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    float m_cleaningE = 0.0f;
    std::array<float, 3> m_electrodeE{};
    float m_initE = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    int m_scalesIndex = -1;
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
    // Position 0 is electrode 5, so the index is the one in m_electrodeOn minus 3: electrode 8 is
    // 6 there and 3 here.
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
};

// The base is a different type for each dialog, so code that reads the members of several dialogs
// has to be a template or be written per dialog.
class CDpaKiC : public TechniqueDialog<DpaKiCMembers> {
public:
    CDpaKiC();
};

class CDpaZi : public TechniqueDialog<DpaZiMembers> {
public:
    CDpaZi();
};

class CDpaKi : public TechniqueDialog<DpaKiMembers> {
public:
    CDpaKi();
};

class CDpaZaB : public TechniqueDialog<DpaZaBMembers> {
public:
    CDpaZaB();
};

class CDpaZaC : public TechniqueDialog<DpaZaCMembers> {
public:
    CDpaZaC();
};

class CDpaZo : public TechniqueDialog<DpaZoMembers> {
public:
    CDpaZo();
};

class CDpaKu : public TechniqueDialog<DpaKuMembers> {
public:
    CDpaKu();
};

class CDpaZa : public TechniqueDialog<DpaZaMembers> {
public:
    CDpaZa();
};

class CDpaZe : public TechniqueDialog<DpaZeMembers> {
public:
    CDpaZe();
};

class CDpaZeA : public TechniqueDialog<DpaZeAMembers> {
public:
    CDpaZeA();
};

class CDpaZu : public TechniqueDialog<DpaZuMembers> {
public:
    CDpaZu();
};
