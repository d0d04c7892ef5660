/*
 * Defines the value records and dialog types for a family of chronoamperometry setups. Each record
 * is a plain aggregate whose initializers supply the starting values, and each class hands its own
 * record type to the TechniqueDialog template and adds just a default constructor. Nine settings
 * recur in every record: steps, three potentials, pulse width, quiet time, sample interval,
 * polarity and sensitivity index. The remaining fields and the declaration order vary, so code
 * that uses these records should go by field name and not by position.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Chronoamperometry dialogs of the other series: one member record and one class per series.

struct CaKiCMembers {
    int m_auxRecording = 0;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    // Index fields start at -1, which is no valid array position, so an index that has not been
    // set stays distinct from 0, the first entry.
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    // Starts at 1, unlike the on/off style integers around it, so zero-filling the record does not
    // reproduce its default state. Otherwise the fields match CaKiAMembers in type and order.
    int m_sensList = 1;
};

// The smallest field set here, with just the nine common settings. CaZoMembers, CaKuMembers and
// CaZaMembers repeat it in the same order but remain unrelated types, so a field added to one does
// not reach the others.
struct CaZiMembers {
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
};

// The two indexes come first here, ahead of the step count. A positional list written for
// CaZiMembers would put its first two values, steps and high potential, into m_polarityIndex and
// m_sensIndex.
struct CaZiAMembers {
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
};

struct CaZoMembers {
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
};

// The layout equals CaZiAMembers except for the last integer, which is m_qcmOn here and
// m_auxRecording there. A positional list with ten values would compile for both and set a
// different option in each.
struct CaKaMembers {
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_qcmOn = 0;
};

struct CaKaAMembers {
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_qcmOn = 0;
    int m_auxRecording = 0;
};

// Holds the same fields as CaKaAMembers in another order: m_auxRecording moves from last to first,
// and the indexes follow the floats.
struct CaKaBMembers {
    int m_auxRecording = 0;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_qcmOn = 0;
};

struct CaKiMembers {
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    // The sensitivity index precedes the polarity index here, the reverse of the other records.
    // Both are int, so swapped positional values would compile without a diagnostic.
    int m_sensIndex = -1;
    int m_polarityIndex = -1;
};

struct CaKiAMembers {
    int m_auxRecording = 0;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
};

struct CaKiBMembers {
    int m_auxRecording = 0;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
};

struct CaKuMembers {
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
};

struct CaZaMembers {
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
};

// Field for field the same as CaKiAMembers and CaKiBMembers, yet a separate type, so a value of
// one cannot be assigned to another without copying the fields.
struct CaYiBMembers {
    int m_auxRecording = 0;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
};

struct CaYuMembers {
    int m_e2On = 0;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    // The second sensitivity index is separate from m_sensIndex and starts unset on its own, so
    // setting one leaves the other at -1.
    int m_sens2Index = -1;
    int m_steps = 0;
    float m_e2 = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_e2Scan = 0;
};

// Carries the m_e2 group without m_e2Scan, as do CaKoAMembers and CaYeMembers. Code templated over
// the records cannot name m_e2Scan for these three.
struct CaKoMembers {
    int m_steps = 0;
    float m_e2 = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_e2On = 0;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

struct CaKoAMembers {
    int m_auxRecording = 0;
    int m_e2On = 0;
    int m_steps = 0;
    float m_e2 = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

struct CaKoBMembers {
    int m_auxRecording = 0;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
    int m_e2Scan = 0;
};

// CaKoBMembers with m_sensList appended, so the shared fields keep the same order in both.
struct CaKoCMembers {
    int m_auxRecording = 0;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
    int m_e2Scan = 0;
    int m_sensList = 1;
};

struct CaYeMembers {
    int m_e2On = 0;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_steps = 0;
    float m_e2 = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
};

struct CaYoMembers {
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
    int m_e2Scan = 0;
};

// Same fields and order as CaKoBMembers; compared with CaYoMembers it adds m_auxRecording at the
// front.
struct CaYoBMembers {
    int m_auxRecording = 0;
    int m_steps = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
    int m_e2Scan = 0;
};

// Besides the common settings, this record keeps per-electrode values in parallel arrays: one
// index selects the on flag, step flag, sensitivity index and potential of the same electrode,
// from 0 to 6. The m_all fields hold a single value of each kind alongside the arrays. Pulse width
// comes after quiet time and sample interval here, not before them.
struct CaZeMembers {
    // The empty braces zero all elements; without them a default-initialized local record would
    // hold indeterminate values in this array.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    // Every element needs its own -1, because aggregate initialization zeroes whatever is left
    // out: {-1} alone would give -1 followed by six zeros, and those read as index 0. A change of
    // array size needs a matching change in this list.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    int m_steps = 0;
    std::array<float, 7> m_electrodeE{};
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_pulseWidth = 0.0f;
    int m_scanMode = -1;
    int m_e1On = 0;
    int m_allOn = 0;
    int m_allStep = 0;
    // Starts at entry 3 and not at -1, so unlike the per-electrode indexes it names an entry from
    // the outset.
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

struct CaZeAMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    int m_steps = 0;
    std::array<float, 7> m_electrodeE{};
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_pulseWidth = 0.0f;
    int m_scanMode = -1;
    int m_e1On = 0;
    // The one field added to the CaZeMembers set. It sits before the m_all group, so positions
    // from m_allOn onward shift by one.
    int m_independentCell = 0;
    int m_allOn = 0;
    int m_allStep = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

// The array lengths differ within this record. Index 5, for example, is valid in m_electrodeOn but
// out of range in the step, sensitivity and potential arrays, which end at 2, and in the last two
// arrays, which end at 3. A loop must take its bound from the array it reads. There is no m_all
// group.
struct CaZuMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 3> m_electrodeStep{};
    int m_polarityIndex = -1;
    int m_sensIndex = -1;
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    int m_steps = 0;
    std::array<float, 3> m_electrodeE{};
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_pulseWidth = 0.0f;
    int m_scanMode = -1;
    int m_e1On = 0;
    int m_independentCell = 0;
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
};

// The record must be complete before this point if the base template stores it by value, so the
// records stand ahead of the classes. The constructor takes no arguments: the choice of series
// lies in the type alone.
class CCaKiC : public TechniqueDialog<CaKiCMembers> {
public:
    CCaKiC();
};

class CCaZi : public TechniqueDialog<CaZiMembers> {
public:
    CCaZi();
};

class CCaZiA : public TechniqueDialog<CaZiAMembers> {
public:
    CCaZiA();
};

class CCaZo : public TechniqueDialog<CaZoMembers> {
public:
    CCaZo();
};

class CCaKa : public TechniqueDialog<CaKaMembers> {
public:
    CCaKa();
};

class CCaKaA : public TechniqueDialog<CaKaAMembers> {
public:
    CCaKaA();
};

class CCaKaB : public TechniqueDialog<CaKaBMembers> {
public:
    CCaKaB();
};

class CCaKi : public TechniqueDialog<CaKiMembers> {
public:
    CCaKi();
};

// This class and CCaKiB have records with identical contents, but their bases are different
// template instantiations, so neither converts to the other's base.
class CCaKiA : public TechniqueDialog<CaKiAMembers> {
public:
    CCaKiA();
};

class CCaKiB : public TechniqueDialog<CaKiBMembers> {
public:
    CCaKiB();
};

class CCaKu : public TechniqueDialog<CaKuMembers> {
public:
    CCaKu();
};

class CCaZa : public TechniqueDialog<CaZaMembers> {
public:
    CCaZa();
};

class CCaYiB : public TechniqueDialog<CaYiBMembers> {
public:
    CCaYiB();
};

class CCaYu : public TechniqueDialog<CaYuMembers> {
public:
    CCaYu();
};

class CCaKo : public TechniqueDialog<CaKoMembers> {
public:
    CCaKo();
};

class CCaKoA : public TechniqueDialog<CaKoAMembers> {
public:
    CCaKoA();
};

class CCaKoB : public TechniqueDialog<CaKoBMembers> {
public:
    CCaKoB();
};

class CCaKoC : public TechniqueDialog<CaKoCMembers> {
public:
    CCaKoC();
};

class CCaYe : public TechniqueDialog<CaYeMembers> {
public:
    CCaYe();
};

class CCaYo : public TechniqueDialog<CaYoMembers> {
public:
    CCaYo();
};

class CCaYoB : public TechniqueDialog<CaYoBMembers> {
public:
    CCaYoB();
};

class CCaZe : public TechniqueDialog<CaZeMembers> {
public:
    CCaZe();
};

class CCaZeA : public TechniqueDialog<CaZeAMembers> {
public:
    CCaZeA();
};

// Code shared with CCaZe or CCaZeA cannot assume seven entries in each electrode array, since this
// class is built on the record with mixed lengths.
class CCaZu : public TechniqueDialog<CaZuMembers> {
public:
    CCaZu();
};
