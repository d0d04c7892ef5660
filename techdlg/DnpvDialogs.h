/*
 * Declares seven dialogs in pairs of a plain settings record and a class that derives from
 * TechniqueDialog over that record. The classes add only a constructor, and the records carry the
 * start values. Three records extend the common pulse settings with a second electrode, and two
 * carry a selector for the sensitivity list. Separate record types keep the tables of one dialog
 * from being used with another.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Differential normal pulse voltammetry dialogs of the other series: one member record per class, declared in its
// exchange order with the list selector last; each class is its record and its table over the shared engine.

struct DnpvZiMembers {
    // An int flag, 0 for off. Records without it, DnpvZoMembers and DnpvYuMembers, belong to
    // dialogs that offer no open-circuit start.
    int m_openCircuitInitE = 0;
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_pulseWidth2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    // -1 is no valid list position, so an unset choice differs from 0, the first entry.
    int m_sensIndex = -1;
};

class CDnpvZi : public TechniqueDialog<DnpvZiMembers> {
public:
    CDnpvZi();
};

// Equal to DnpvZiMembers without the open-circuit flag; the field tables of the two dialogs set
// different limits on the same names.
struct DnpvZoMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_pulseWidth2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
};

class CDnpvZo : public TechniqueDialog<DnpvZoMembers> {
public:
    CDnpvZo();
};

struct DnpvYuMembers {
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_pulseWidth2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    // From here on the members serve the second electrode, with a sensitivity index of its own, so
    // the two electrodes can be set differently.
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
};

class CDnpvYu : public TechniqueDialog<DnpvYuMembers> {
public:
    CDnpvYu();
};

struct DnpvKiMembers {
    int m_openCircuitInitE = 0;
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_pulseWidth2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    // Chooses between sensitivity lists, so m_sensIndex has a meaning only together with it.
    // Starts at 0, and at 1 in DnpvKiCMembers.
    int m_sensList = 0;
};

class CDnpvKi : public TechniqueDialog<DnpvKiMembers> {
public:
    CDnpvKi();
};

struct DnpvKiCMembers {
    int m_openCircuitInitE = 0;
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_pulseWidth2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    int m_sensList = 1;
};

class CDnpvKiC : public TechniqueDialog<DnpvKiCMembers> {
public:
    CDnpvKiC();
};

// Has the second electrode but no m_sensList: its lists are fixed by the dialog's tables.
struct DnpvKoBMembers {
    int m_openCircuitInitE = 0;
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_pulseWidth2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
};

class CDnpvKoB : public TechniqueDialog<DnpvKoBMembers> {
public:
    CDnpvKoB();
};

// Member for member the same as DnpvKoBMembers, but a distinct type, so each dialog binds its own
// tables.
struct DnpvKoCMembers {
    int m_openCircuitInitE = 0;
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_pulseWidth = 0.0f;
    float m_pulseWidth2 = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
};

class CDnpvKoC : public TechniqueDialog<DnpvKoCMembers> {
public:
    CDnpvKoC();
};
