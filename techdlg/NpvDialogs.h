/*
 * Declares the value records and dialog classes for one technique across several instrument
 * variants. Each class derives from TechniqueDialog instantiated on its own record and adds only a
 * default constructor, so the record type is what sets one class apart from the next here. Every
 * record holds the potentials, pulse timing, quiet time and a sensitivity index; the variants
 * differ in electrode arrays, a second electrode, sample width and list selector. Numbers and
 * flags start at zero and most indexes at -1, so a fresh record has no sensitivity chosen until
 * something fills it.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Normal pulse voltammetry dialogs of the other series: one member record per class, declared in its exchange order
// with the list selector last; each class is its record and its table over the shared engine.

struct NpvZeMembers {
    // The four per-electrode arrays in this record have the same length, so one index from 0 to 6
    // is valid in each of them.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeScan{};
    // -1 is below the first valid array index, so test for it before using this value as a
    // subscript.
    int m_sensIndex = -1;
    // All seven entries are spelled out because an array initializer fills the missing ones with
    // zero: {-1} alone would give -1, 0, 0, 0, 0, 0, 0, and six electrodes would seem to have
    // entry 0 selected.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_e1On = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    // Starts at a real position, 3, while the per-electrode indexes start at -1, so its initial
    // value can't be read as "nothing chosen".
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

class CNpvZe : public TechniqueDialog<NpvZeMembers> {
public:
    CNpvZe();
};

// Has the fields of NpvZeMembers plus a scan mode and an independent-cell flag, placed between
// m_e1On and the all-electrode fields.
struct NpvZeAMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeScan{};
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_e1On = 0;
    // A selection index like the sensitivities, so it starts at -1; the flag below it is plain
    // on/off and starts at 0.
    int m_scanMode = -1;
    int m_independentCell = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

class CNpvZeA : public TechniqueDialog<NpvZeAMembers> {
public:
    CNpvZeA();
};

// The final potential is declared before the initial one, here and in the other records.
// Positional initialization follows that order: {0.5f, -0.2f} would set final to 0.5 and initial
// to -0.2.
struct NpvZiMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
};

class CNpvZi : public TechniqueDialog<NpvZiMembers> {
public:
    CNpvZi();
};

// Same fields as NpvZiMembers, but the sensitivity index comes before the sample width, so the two
// layouts are not interchangeable.
struct NpvZoMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    float m_sampleWidth = 0.0f;
};

class CNpvZo : public TechniqueDialog<NpvZoMembers> {
public:
    CNpvZo();
};

// The second-electrode switches and potential lead the record, while the second sensitivity index
// sits beside the first near the end.
struct NpvYuMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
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

class CNpvYu : public TechniqueDialog<NpvYuMembers> {
public:
    CNpvYu();
};

struct NpvZuMembers {
    // Longer than the scan, sensitivity and potential arrays, which stop at three. Index 5 is
    // valid here but past the end of those, so a loop over this array must not reuse its bound for
    // them.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 3> m_electrodeScan{};
    int m_sensIndex = -1;
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    std::array<float, 3> m_electrodeE{};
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
    // Both of these have four entries, a third array length in this record; valid indexes are 0 to
    // 3.
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
};

class CNpvZu : public TechniqueDialog<NpvZuMembers> {
public:
    CNpvZu();
};

// Differs from NpvKiCMembers only in the starting value of m_sensList, 0 here and 1 there, so
// merging the two would change what one of the dialogs starts with.
struct NpvKiMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    int m_sensList = 0;
};

class CNpvKi : public TechniqueDialog<NpvKiMembers> {
public:
    CNpvKi();
};

struct NpvKiCMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    // Starts at 1, as in NpvKoMembers and NpvKoCMembers, whereas NpvKiMembers starts at 0.
    int m_sensList = 1;
};

class CNpvKiC : public TechniqueDialog<NpvKiCMembers> {
public:
    CNpvKiC();
};

// Field for field the same as NpvKiCMembers, yet a separate type: pointers to members of one
// record do not fit the other, which keeps each dialog's table tied to its own record.
struct NpvKoMembers {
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

class CNpvKo : public TechniqueDialog<NpvKoMembers> {
public:
    CNpvKo();
};

// Here the second-electrode fields follow the main sensitivity index, unlike NpvYuMembers, where
// the switches and potential come first. There is no list selector.
struct NpvKoBMembers {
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

class CNpvKoB : public TechniqueDialog<NpvKoBMembers> {
public:
    CNpvKoB();
};

// NpvKoBMembers with a list selector appended, starting at 1.
struct NpvKoCMembers {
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

class CNpvKoC : public TechniqueDialog<NpvKoCMembers> {
public:
    CNpvKoC();
};

// Carries no sample width, so code written against records that have one won't compile for this
// type.
struct NpvYaMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CNpvYa : public TechniqueDialog<NpvYaMembers> {
public:
    CNpvYa();
};

// Adds the second electrode to the NpvYaMembers set, with its switches and potential in front and
// its sensitivity index last.
struct NpvYeMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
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

class CNpvYe : public TechniqueDialog<NpvYeMembers> {
public:
    CNpvYe();
};

// Same layout as NpvYaMembers, kept as its own type so that TechniqueDialog is instantiated
// separately for each.
struct NpvYiMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CNpvYi : public TechniqueDialog<NpvYiMembers> {
public:
    CNpvYi();
};

// NpvYiMembers plus a sample width, inserted ahead of the sensitivity index rather than appended.
struct NpvYiBMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
};

class CNpvYiB : public TechniqueDialog<NpvYiBMembers> {
public:
    CNpvYiB();
};

// Matches NpvYeMembers field for field, so a change meant for both has to be made in both.
struct NpvYoMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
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

class CNpvYo : public TechniqueDialog<NpvYoMembers> {
public:
    CNpvYo();
};

// Not simply NpvYoMembers with a sample width: the second-electrode group also moves from the
// front to the end, giving the order used by NpvKoBMembers.
struct NpvYoBMembers {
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

class CNpvYoB : public TechniqueDialog<NpvYoBMembers> {
public:
    CNpvYoB();
};
