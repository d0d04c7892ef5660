/*
 * Declares, for a family of pulse voltammetry dialogs, the values each one edits and a thin class
 * that binds that record to TechniqueDialog. The classes add only a constructor, so whatever sets
 * one dialog apart must come from its record type and from what that constructor supplies. Records
 * with arrays have the member names that the ElectrodeArrayRow slots take, which lets the shared
 * electrode block read and write them; the others hold plain scalars. Potentials, times and widths
 * start at zero, and the main sensitivity index starts at -1, which is no list position.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Differential pulse voltammetry dialogs of the other series: one member record per class, declared in its exchange
// order with the list selector last; each class is its record and its table over the shared engine.

struct DpvZeMembers {
    // Flags are int because the block's slots are Slot<M, int> and its click handlers toggle them
    // through an int reference between 0 and 1. Position K belongs to electrode K + 2, so position
    // 0 is electrode 2 and position 6 is electrode 8.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeScan{};
    int m_sensIndex = -1;
    // Positions 4 and 5 are crossed against the other arrays: electrode 6 keeps its flags and
    // potential at position 4 but its sensitivity at 5, and electrode 7 the reverse. A loop that
    // pairs the arrays by plain position would swap the sensitivities of these two.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    // Electrode 1 has no row in the block, so the group's "On" box neither sets this flag nor
    // takes it into account.
    int m_e1On = 0;
    // OpenElectrodeBlock raises this to 1 when all seven flags are set, but never lowers it. With
    // six of seven on it stays 0, and the next click on the group box switches all seven on.
    int m_allOn = 0;
    int m_allScan = 0;
    // Opening selects electrode 2's entry in the group combo without storing it here, so the
    // closing UpdateData(false) works from this 3. A selection by the user overwrites it and is
    // copied to all seven electrodes.
    int m_allSensIndex = 3;
    // The "^" button reads the controls before copying, whatever the group's form, so a freshly
    // typed 0.4 is what reaches the seven potentials and not the value held before.
    float m_allE = 0.0f;
};

class CDpvZe : public TechniqueDialog<DpvZeMembers> {
public:
    CDpvZe();
};

// DpvZeMembers with two more members ahead of the group values. The block finds its members by
// name, so the insertion does not disturb its slots.
struct DpvZeAMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeScan{};
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

class CDpvZeA : public TechniqueDialog<DpvZeAMembers> {
public:
    CDpvZeA();
};

struct DpvZiMembers {
    // Positional initialisation follows this order, in which the final potential precedes the
    // initial one: {0.05f, 0.6f, -0.2f} means amplitude 0.05, final 0.6, initial -0.2.
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
};

class CDpvZi : public TechniqueDialog<DpvZiMembers> {
public:
    CDpvZi();
};

struct DpvZoMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    // Here the sensitivity index comes before the sample width, the reverse of DpvZiMembers,
    // though the members are the same.
    int m_sensIndex = -1;
    float m_sampleWidth = 0.0f;
};

class CDpvZo : public TechniqueDialog<DpvZoMembers> {
public:
    CDpvZo();
};

struct DpvYuMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_amplitude = 0.0f;
    // Named m_e2, not m_e2Potential as in Electrode2CheckMembers, so templates that name the
    // latter do not compile against this record.
    float m_e2 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_sampleWidth = 0.0f;
};

class CDpvYu : public TechniqueDialog<DpvYuMembers> {
public:
    CDpvYu();
};

struct DpvZuMembers {
    // Seven flags against three entries in the arrays below: the four-channel rows use positions 0
    // to 2 for electrodes 2 to 4, and positions 3 to 6 lie outside those rows.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 3> m_electrodeScan{};
    int m_sensIndex = -1;
    // With three rows the sensitivity position equals the row position; the crossing of the
    // seven-entry arrays does not arise.
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    std::array<float, 3> m_electrodeE{};
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
};

class CDpvZu : public TechniqueDialog<DpvZuMembers> {
public:
    CDpvZu();
};

struct DpvKiMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    // Starts at 0, the only difference from DpvKiCMembers, where it starts at 1.
    int m_sensList = 0;
};

class CDpvKi : public TechniqueDialog<DpvKiMembers> {
public:
    CDpvKi();
};

struct DpvKiCMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    int m_sensList = 1;
};

class CDpvKiC : public TechniqueDialog<DpvKiCMembers> {
public:
    CDpvKiC();
};

// Same members and defaults as DpvKiCMembers, yet a separate type, so slots made for one record
// cannot be used with the other.
struct DpvKoMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    int m_sensList = 1;
};

class CDpvKo : public TechniqueDialog<DpvKoMembers> {
public:
    CDpvKo();
};

struct DpvKoBMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
};

class CDpvKoB : public TechniqueDialog<DpvKoBMembers> {
public:
    CDpvKoB();
};

// DpvKoBMembers with the list selector added at the end, starting at 1.
struct DpvKoCMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
    int m_sensList = 1;
};

class CDpvKoC : public TechniqueDialog<DpvKoCMembers> {
public:
    CDpvKoC();
};

struct DpvYaMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CDpvYa : public TechniqueDialog<DpvYaMembers> {
public:
    CDpvYa();
};

struct DpvYeMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_amplitude = 0.0f;
    float m_e2 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

class CDpvYe : public TechniqueDialog<DpvYeMembers> {
public:
    CDpvYe();
};

struct DpvYiMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CDpvYi : public TechniqueDialog<DpvYiMembers> {
public:
    CDpvYi();
};

// Differs from DpvYiMembers by the sample width, placed before the sensitivity index.
struct DpvYiBMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
};

class CDpvYiB : public TechniqueDialog<DpvYiBMembers> {
public:
    CDpvYiB();
};

struct DpvYoMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_amplitude = 0.0f;
    float m_e2 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

class CDpvYo : public TechniqueDialog<DpvYoMembers> {
public:
    CDpvYo();
};

struct DpvYoBMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    // The electrode 2 values follow the main ones here, whereas in DpvYoMembers the flags lead the
    // record.
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
};

class CDpvYoB : public TechniqueDialog<DpvYoBMembers> {
public:
    CDpvYoB();
};
