/*
 * Declares seven dialog classes, each a thin shell over TechniqueDialog instantiated with its own
 * plain record of settings. The record holds what the user edits, and the class adds nothing but a
 * constructor, so the behaviour comes from the shared template. The records have no common base,
 * even where their fields agree, so a change to a setting they share has to be repeated in each
 * record that needs it. Potentials and times start at zero and list positions at -1.
 */
#pragma once

#include "techdlg/TechniqueDialog.h"

// Double differential pulse amperometry dialogs of the other series: two differential pulse
// sequences ("First DPA", "Second DPA"), each with a cleaning step and two pulses, and the common
// fields; per series open-circuit cleaning switches and an external trigger.
// Members are declared in exchange order, the list selector last.

struct DdpaKiCMembers {
    // The flags are int with 0 as off. Their suffixes 1 and 2 number the sequences, just as in
    // m_cleaningE1 and m_cleaningE2.
    int m_openCircuitCleaning1 = 0;
    int m_openCircuitCleaning2 = 0;
    int m_cycles = 0;
    float m_cleaningE1 = 0.0f;
    // Pulses are numbered through both sequences, unlike the cleaning steps: 1 and 2 belong to the
    // first sequence, 3 and 4 to the second.
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_cleaningE2 = 0.0f;
    float m_pulseE3 = 0.0f;
    float m_pulseE4 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime1 = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    float m_cleaningTime2 = 0.0f;
    float m_pulseT3 = 0.0f;
    float m_pulseT4 = 0.0f;
    // -1 lies outside a zero-based list, so an index that was never set can be told from 0, the
    // first entry.
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    // Starts at 1, while the same member of DdpaKiMembers starts at 0; keep the two defaults apart
    // when copying between these otherwise equal records.
    int m_sensList = 1;
};

struct DdpaZiMembers {
    int m_openCircuitCleaning1 = 0;
    int m_openCircuitCleaning2 = 0;
    int m_cycles = 0;
    float m_cleaningE1 = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_cleaningE2 = 0.0f;
    float m_pulseE3 = 0.0f;
    float m_pulseE4 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime1 = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    float m_cleaningTime2 = 0.0f;
    float m_pulseT3 = 0.0f;
    float m_pulseT4 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// Gives the length of the run as m_runTime, where the records with open-circuit switches count
// m_cycles instead.
struct DdpaZoMembers {
    float m_cleaningE1 = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_cleaningE2 = 0.0f;
    float m_pulseE3 = 0.0f;
    float m_pulseE4 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime1 = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    float m_cleaningTime2 = 0.0f;
    float m_pulseT3 = 0.0f;
    float m_pulseT4 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct DdpaKiMembers {
    int m_openCircuitCleaning1 = 0;
    int m_openCircuitCleaning2 = 0;
    int m_cycles = 0;
    float m_cleaningE1 = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_cleaningE2 = 0.0f;
    float m_pulseE3 = 0.0f;
    float m_pulseE4 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime1 = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    float m_cleaningTime2 = 0.0f;
    float m_pulseT3 = 0.0f;
    float m_pulseT4 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_sensList = 0;
};

struct DdpaKuMembers {
    float m_cleaningE1 = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_cleaningE2 = 0.0f;
    float m_pulseE3 = 0.0f;
    float m_pulseE4 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime1 = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    float m_cleaningTime2 = 0.0f;
    float m_pulseT3 = 0.0f;
    float m_pulseT4 = 0.0f;
    // The trigger stands before the list indexes here, first in DdpaZaMembers and last in
    // DdpaZaBMembers. Declaration order mirrors exchange order, so these positions are not to be
    // evened out.
    int m_externalTrigger = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct DdpaZaMembers {
    int m_externalTrigger = 0;
    float m_cleaningE1 = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_cleaningE2 = 0.0f;
    float m_pulseE3 = 0.0f;
    float m_pulseE4 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_cleaningTime1 = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    float m_cleaningTime2 = 0.0f;
    float m_pulseT3 = 0.0f;
    float m_pulseT4 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// Joins the external trigger with cycles and open-circuit switches; the other two records with a
// trigger use m_runTime.
struct DdpaZaBMembers {
    int m_openCircuitCleaning1 = 0;
    int m_openCircuitCleaning2 = 0;
    int m_cycles = 0;
    float m_cleaningE1 = 0.0f;
    float m_pulseE1 = 0.0f;
    float m_pulseE2 = 0.0f;
    float m_cleaningE2 = 0.0f;
    float m_pulseE3 = 0.0f;
    float m_pulseE4 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_cleaningTime1 = 0.0f;
    float m_pulseT1 = 0.0f;
    float m_pulseT2 = 0.0f;
    float m_cleaningTime2 = 0.0f;
    float m_pulseT3 = 0.0f;
    float m_pulseT4 = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_externalTrigger = 0;
};

// The constructor is only declared, which keeps the dialog's tables out of this header.
class CDdpaKiC : public TechniqueDialog<DdpaKiCMembers> {
public:
    CDdpaKiC();
};

class CDdpaZi : public TechniqueDialog<DdpaZiMembers> {
public:
    CDdpaZi();
};

class CDdpaZo : public TechniqueDialog<DdpaZoMembers> {
public:
    CDdpaZo();
};

class CDdpaKi : public TechniqueDialog<DdpaKiMembers> {
public:
    CDdpaKi();
};

class CDdpaKu : public TechniqueDialog<DdpaKuMembers> {
public:
    CDdpaKu();
};

class CDdpaZa : public TechniqueDialog<DdpaZaMembers> {
public:
    CDdpaZa();
};

class CDdpaZaB : public TechniqueDialog<DdpaZaBMembers> {
public:
    CDdpaZaB();
};
