/*
 * Declares, for each stripping analysis dialog, a plain struct of the values it edits and a class
 * that binds the struct to the shared dialog engine. The classes add only a constructor, which
 * selects the matching descriptor; exchange and range checks come from the field tables that point
 * into the struct.
 */
#pragma once

#include "techdlg/TechniqueDialog.h"

// Potentiometric stripping analysis dialogs of the other series: deposition potential and time,
// final potential, quiet time and, per series, the stripping current and the sample interval. Edits
// only.
// Members are declared in exchange order, the list selector last.

struct PsaZiMembers {
    float m_strippingCurrent = 0.0f;
    float m_depositionE = 0.0f;
    float m_depositionTime = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
};

struct PsaKiMembers {
    float m_strippingCurrent = 0.0f;
    float m_depositionE = 0.0f;
    float m_depositionTime = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
};

// The stripping current is declared first but exchanged last. Field rows bind through pointers to
// members, so the declaration order does not steer the exchange; it does matter to code that
// initialises the struct by position.
struct PsaKiBMembers {
    float m_strippingCurrent = 0.0f;
    float m_depositionE = 0.0f;
    float m_depositionTime = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
};

struct PsaKoMembers {
    float m_depositionE = 0.0f;
    float m_depositionTime = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
};

struct PsaKuMembers {
    float m_depositionE = 0.0f;
    float m_depositionTime = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
};

// Same fields as PsaKuMembers, yet a separate type, so that each can have its own table:
// potentials up to 2 there and up to 3.275 here.
struct PsaZaMembers {
    float m_depositionE = 0.0f;
    float m_depositionTime = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
};

struct PsaZaAMembers {
    float m_depositionE = 0.0f;
    float m_depositionTime = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    // The default of 0 is inside the allowed range of 0 to 0.003, unlike the sample interval's
    // default.
    float m_strippingCurrent = 0.0f;
};

struct PsaZaBMembers {
    float m_strippingCurrent = 0.0f;
    float m_depositionE = 0.0f;
    float m_depositionTime = 0.0f;
    float m_finalE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
};

class CPsaZi : public TechniqueDialog<PsaZiMembers> {
public:
    CPsaZi();
};

class CPsaKi : public TechniqueDialog<PsaKiMembers> {
public:
    CPsaKi();
};

class CPsaKiB : public TechniqueDialog<PsaKiBMembers> {
public:
    CPsaKiB();
};

class CPsaKo : public TechniqueDialog<PsaKoMembers> {
public:
    CPsaKo();
};

class CPsaKu : public TechniqueDialog<PsaKuMembers> {
public:
    CPsaKu();
};

class CPsaZa : public TechniqueDialog<PsaZaMembers> {
public:
    CPsaZa();
};

class CPsaZaA : public TechniqueDialog<PsaZaAMembers> {
public:
    CPsaZaA();
};

class CPsaZaB : public TechniqueDialog<PsaZaBMembers> {
public:
    CPsaZaB();
};
