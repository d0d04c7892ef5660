/*
 * Declares the value records of the chronocoulometry dialogs and the classes that show them. A
 * record is a plain struct, and the matching class passes it to TechniqueDialog and adds only a
 * constructor, which selects the descriptor in the source file. The field tables there name record
 * members by pointer and element index, so renaming a member or shortening an array needs a
 * matching change in the table. Zero defaults such as m_steps lie below the smallest entry the
 * tables allow, so a record needs real values before use.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Chronocoulometry dialogs of the other series: one member record and one class per series.

struct CcZeMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_sensIndex = -1;
    // The seven values are written out because a single -1 would set just the first element and
    // leave the others at 0, which is a valid list index.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    int m_steps = 0;
    std::array<float, 7> m_electrodeE{};
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_pulseWidth = 0.0f;
    // Radio buttons count from 0, so -1 stands for no button chosen.
    int m_scanMode = -1;
    int m_e1On = 0;
    int m_allOn = 0;
    int m_allStep = 0;
    // Index 3 is the fourth entry of a list counted from zero. The other selections of this record
    // start at -1, with no entry chosen.
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

struct CcZeAMembers {
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeStep{};
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    int m_steps = 0;
    std::array<float, 7> m_electrodeE{};
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_pulseWidth = 0.0f;
    int m_scanMode = -1;
    int m_e1On = 0;
    int m_independentCell = 0;
    int m_allOn = 0;
    int m_allStep = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

struct CcZiMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

struct CcZoMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

struct CcZuMembers {
    std::array<int, 7> m_electrodeOn{};
    // Three elements against seven in m_electrodeOn, so indexes 3 to 6 have an on flag but no
    // step, sensitivity or potential. A loop over the flags must not index these arrays.
    std::array<int, 3> m_electrodeStep{};
    int m_sensIndex = -1;
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    int m_steps = 0;
    std::array<float, 3> m_electrodeE{};
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_pulseWidth = 0.0f;
    int m_scanMode = -1;
    int m_e1On = 0;
    int m_independentCell = 0;
    // One longer than the three-element electrode arrays, so an index valid here can be past their
    // end.
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
};

struct CcKiMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

struct CcKiAMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    // Not bound to a control by the field table; the sensitivity selector receives it by member
    // pointer, together with kLadderRange.
    int m_sensList = 0;
};

struct CcKiBMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

struct CcKiCMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    // Starts at 1, unlike the 0 in CcKiAMembers, and is paired with kChargeRange in the source
    // file.
    int m_sensList = 1;
};

struct CcKoMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_steps = 0;
    int m_sensIndex = -1;
};

// Same members as CcKoMembers in another order, so initialise by name and not by position.
struct CcKoAMembers {
    int m_sensIndex = -1;
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_initE = 0.0f;
};

struct CcKuMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

struct CcZaMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

struct CcZaBMembers {
    int m_steps = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
};

// Adds no state of its own; what sets this dialog apart is its record type and the descriptor its
// constructor passes on.
class CCcZe : public TechniqueDialog<CcZeMembers> {
public:
    CCcZe();
};

class CCcZeA : public TechniqueDialog<CcZeAMembers> {
public:
    CCcZeA();
};

class CCcZi : public TechniqueDialog<CcZiMembers> {
public:
    CCcZi();
};

class CCcZo : public TechniqueDialog<CcZoMembers> {
public:
    CCcZo();
};

class CCcZu : public TechniqueDialog<CcZuMembers> {
public:
    CCcZu();
};

class CCcKi : public TechniqueDialog<CcKiMembers> {
public:
    CCcKi();
};

class CCcKiA : public TechniqueDialog<CcKiAMembers> {
public:
    CCcKiA();
};

class CCcKiB : public TechniqueDialog<CcKiBMembers> {
public:
    CCcKiB();
};

class CCcKiC : public TechniqueDialog<CcKiCMembers> {
public:
    CCcKiC();
};

class CCcKo : public TechniqueDialog<CcKoMembers> {
public:
    CCcKo();
};

class CCcKoA : public TechniqueDialog<CcKoAMembers> {
public:
    CCcKoA();
};

class CCcKu : public TechniqueDialog<CcKuMembers> {
public:
    CCcKu();
};

class CCcZa : public TechniqueDialog<CcZaMembers> {
public:
    CCcZa();
};

class CCcZaB : public TechniqueDialog<CcZaBMembers> {
public:
    CCcZaB();
};
