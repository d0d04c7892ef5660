/*
 * Declares the value records of the dialogs and one thin class for each, which adds nothing but a
 * constructor to the engine's template. The record carries the values between the caller and the
 * controls, and the constructor ties it to its field table. Records stay separate even where their
 * members agree, because the record type is what tells one dialog's base class from another's. The
 * zero defaults of amplitude, frequency and increment lie below the limits in the field tables, so
 * real values must be set before the entries can be in range.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Square wave voltammetry dialogs of the other series: one member record per class, declared in its exchange order with
// the list selector last; each class is its record and its table over the shared engine.

struct SwvZeMembers {
    // Elements 0 to 6 are electrodes 2 to 8; the first electrode is covered by m_e1On and the main
    // scan members. The other arrays of seven use the same index.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeScan{};
    int m_sensIndex = -1;
    // Each element is spelled out because -1, no selection, is not what empty braces give. With
    // fewer initializers the rest would be 0, which selects the first entry.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    float m_amplitude = 0.0f;
    // The final potential comes before the initial one, here and in the other records. Both are
    // floats, so a positional initializer with the two swapped would compile without complaint.
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_e1On = 0;
    // -1 leaves the radio group with no button chosen; 0 would be its first button.
    int m_scanMode = -1;
    int m_allOn = 0;
    int m_allScan = 0;
    // Starts on the fourth entry, as positions count from 0, while the other selections start at
    // -1 with nothing chosen.
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

class CSwvZe : public TechniqueDialog<SwvZeMembers> {
public:
    CSwvZe();
};

struct SwvZeAMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeScan{};
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_e1On = 0;
    int m_scanMode = -1;
    // This member sets the record apart from SwvZeMembers. It stands before the m_all members
    // because its check box has that place in the field table.
    int m_independentCell = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

class CSwvZeA : public TechniqueDialog<SwvZeAMembers> {
public:
    CSwvZeA();
};

struct SwvZiMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CSwvZi : public TechniqueDialog<SwvZiMembers> {
public:
    CSwvZi();
};

struct SwvZoMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CSwvZo : public TechniqueDialog<SwvZoMembers> {
public:
    CSwvZo();
};

struct SwvYuMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_amplitude = 0.0f;
    float m_e2 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

class CSwvYu : public TechniqueDialog<SwvYuMembers> {
public:
    CSwvYu();
};

struct SwvZuMembers {
    // Seven switches but only three elements in the scan, sensitivity and potential arrays below.
    // An index from 3 to 6 is valid here and past the end of those.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 3> m_electrodeScan{};
    int m_sensIndex = -1;
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    std::array<float, 3> m_electrodeE{};
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
    // Four elements each for coupling and gain, not three like the electrode arrays, so these must
    // not be walked with the same loop bound.
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
};

class CSwvZu : public TechniqueDialog<SwvZuMembers> {
public:
    CSwvZu();
};

struct SwvKiMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    // Not bound to a control; the sensitivity selector reads it through a member pointer. The
    // caller sets it if the start value 0 does not fit.
    int m_sensList = 0;
};

class CSwvKi : public TechniqueDialog<SwvKiMembers> {
public:
    CSwvKi();
};

struct SwvKiCMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    // Starts at 1, where SwvKiMembers starts at 0. The two records are otherwise alike, so this
    // default is easily lost when one is copied from the other.
    int m_sensList = 1;
};

class CSwvKiC : public TechniqueDialog<SwvKiCMembers> {
public:
    CSwvKiC();
};

struct SwvKoMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_sensList = 1;
};

class CSwvKo : public TechniqueDialog<SwvKoMembers> {
public:
    CSwvKo();
};

struct SwvKoBMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    // The second electrode follows the main members in this record, while SwvYuMembers opens with
    // it. Positional initializers are thus not portable between the two.
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
};

class CSwvKoB : public TechniqueDialog<SwvKoBMembers> {
public:
    CSwvKoB();
};

struct SwvKoCMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
    // One value serves the lists of both electrodes, since the selector holds a single pointer to
    // it; they cannot be switched separately.
    int m_sensList = 1;
};

class CSwvKoC : public TechniqueDialog<SwvKoCMembers> {
public:
    CSwvKoC();
};

struct SwvYaMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CSwvYa : public TechniqueDialog<SwvYaMembers> {
public:
    CSwvYa();
};

struct SwvYeMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_amplitude = 0.0f;
    float m_e2 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    // Independent of m_sensIndex, and also starts with no selection. Both count positions in lists
    // filled from the same source.
    int m_sens2Index = -1;
};

class CSwvYe : public TechniqueDialog<SwvYeMembers> {
public:
    CSwvYe();
};

struct SwvYiMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CSwvYi : public TechniqueDialog<SwvYiMembers> {
public:
    CSwvYi();
};

struct SwvYiBMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
};

class CSwvYiB : public TechniqueDialog<SwvYiBMembers> {
public:
    CSwvYiB();
};

struct SwvYoMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_amplitude = 0.0f;
    float m_e2 = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

class CSwvYo : public TechniqueDialog<SwvYoMembers> {
public:
    CSwvYo();
};

struct SwvYoBMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    // Last here because the record has no m_sensList; its two lists have a fixed source in the
    // tables.
    int m_sens2Index = -1;
};

class CSwvYoB : public TechniqueDialog<SwvYoBMembers> {
public:
    CSwvYoB();
};
