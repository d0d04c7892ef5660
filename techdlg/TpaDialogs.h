/*
 * Pairs eleven plain value structs with eleven dialog classes, each class naming its struct as the
 * template argument of TechniqueDialog. The structs carry only data and starting values, and the
 * classes add no more than a default constructor, so all other behaviour comes from the base
 * template instantiated for that struct. Structs with the same fields are still separate types, so
 * a change to one has to be repeated by hand in its siblings where it applies there too.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Triple pulse amperometry dialogs of the other series: three potential levels with their
// durations, initial and final potentials with the increment, cycles or running time, quiet time,
// scales and sensitivity; per series an open-circuit switch on level 1, an external trigger, a
// second electrode or an electrode block.
// Members are declared in exchange order, the list selector last.

struct TpaKiCMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    // Starts at -1, which lies before the first list position 0, so a fresh struct names no entry.
    // Check for -1 before using such a position as a subscript.
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    // Starts at 1 here but at 0 in TpaKiMembers, which otherwise has the same fields in the same
    // order. Merging the two structs would lose this difference.
    int m_sensList = 1;
};

// The fields of TpaKiMembers without m_sensList, so code written against that selector does not
// compile for this struct.
struct TpaZiMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct TpaKiMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    // Starts at 0, unlike the same field in TpaKiCMembers and TpaYoBMembers, which starts at 1.
    int m_sensList = 0;
};

struct TpaZaBMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    // Stands after the scales here, while TpaKuMembers and TpaZaMembers declare it first.
    // Positional initialisation therefore cannot be copied between them.
    int m_externalTrigger = 0;
};

struct TpaYoBMembers {
    int m_openCircuit = 0;
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_externalTrigger = 0;
    int m_e2On = 0;
    int m_e2Pulse = 0;
    float m_e2 = 0.0f;
    // A position of its own for the second electrode, apart from m_sensIndex. It too starts at -1,
    // with no entry named.
    int m_sens2Index = -1;
    int m_sensList = 1;
};

struct TpaZoMembers {
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    // This struct has a running time and no m_cycles or m_openCircuit, so code shared with the
    // cycle-based structs cannot count on those two fields.
    float m_runTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct TpaKuMembers {
    int m_externalTrigger = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// Matches TpaKuMembers field for field, in order and starting values, yet is a distinct type: a
// member pointer or reference made for one does not fit the other.
struct TpaZaMembers {
    int m_externalTrigger = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// ---- With an electrode block: electrodes 2 to 8 at positions 0 to 6, except that positions 4 and
// 5 of m_electrodeSensIndex hold electrodes 7 and 6 ----
struct TpaZeMembers {
    // The subscript is the electrode number minus 2, so electrode 6 is at 4 and electrode 8 at 6.
    // The empty braces set all seven entries to 0.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_sensIndex = -1;
    // Not parallel to the other arrays at two places. Electrode 6 has its potential at
    // m_electrodeE[4] but its sensitivity at [5] here, and electrode 7 has them at [5] and [4]. A
    // loop using one subscript for both would mix up these two electrodes. All seven values are
    // written out because {-1} alone would leave the other six at 0, a real list position.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_scalesIndex = -1;
    // The arrays begin at electrode 2, so this switch has no slot in them and a loop over
    // m_electrodeOn does not reach it.
    int m_e1On = 0;
    // The dialog's own: set all electrodes at once.
    int m_allOn = 0;
    int m_allStep = 0;
    // Starts on position 3, the fourth entry, whereas the per-electrode positions start at -1.
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

struct TpaZeAMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_sensIndex = -1;
    // The exchanged places of electrodes 6 and 7 described for TpaZeMembers hold here as well, so
    // the two structs need the same mapping.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_scalesIndex = -1;
    int m_e1On = 0;
    // Starts at -1 like the list positions, so 0 is a real choice and must not be taken for unset.
    int m_scanMode = -1;
    int m_independentCell = 0;
    // The dialog's own: set all electrodes at once.
    int m_allOn = 0;
    int m_allStep = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

// Electrodes 2 to 4 with potential, sensitivity and "Step"; 5 to 8 with coupling and gain.
struct TpaZuMembers {
    // Longer than the arrays that go with it: subscripts 0 to 6 are valid here, but only 0 to 2 in
    // m_electrodeStep, m_electrodeSensIndex and m_electrodeE. A loop over all seven switches must
    // not use its subscript on those.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 3> m_electrodeStep{};
    int m_sensIndex = -1;
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    std::array<float, 3> m_electrodeE{};
    int m_cycles = 0;
    float m_potential1 = 0.0f;
    float m_potential2 = 0.0f;
    float m_potential3 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    float m_duration1 = 0.0f;
    float m_duration2 = 0.0f;
    float m_duration3 = 0.0f;
    int m_scalesIndex = -1;
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
    // Four entries for electrodes 5 to 8, so the subscript starts again at 0 and is not the one
    // used in m_electrodeOn, where electrode 5 is at 3.
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
};

class CTpaKiC : public TechniqueDialog<TpaKiCMembers> {
public:
    CTpaKiC();
};

class CTpaZi : public TechniqueDialog<TpaZiMembers> {
public:
    CTpaZi();
};

class CTpaKi : public TechniqueDialog<TpaKiMembers> {
public:
    CTpaKi();
};

class CTpaZaB : public TechniqueDialog<TpaZaBMembers> {
public:
    CTpaZaB();
};

class CTpaYoB : public TechniqueDialog<TpaYoBMembers> {
public:
    CTpaYoB();
};

class CTpaZo : public TechniqueDialog<TpaZoMembers> {
public:
    CTpaZo();
};

class CTpaKu : public TechniqueDialog<TpaKuMembers> {
public:
    CTpaKu();
};

// Has its own base instantiation although its values look just like those of CTpaKu, so the two
// classes share no common dialog base type through the template.
class CTpaZa : public TechniqueDialog<TpaZaMembers> {
public:
    CTpaZa();
};

class CTpaZe : public TechniqueDialog<TpaZeMembers> {
public:
    CTpaZe();
};

class CTpaZeA : public TechniqueDialog<TpaZeAMembers> {
public:
    CTpaZeA();
};

class CTpaZu : public TechniqueDialog<TpaZuMembers> {
public:
    CTpaZu();
};
