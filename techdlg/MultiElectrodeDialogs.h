/*
 * Holds the parameters of the multi-electrode and eight-channel voltammetry dialogs as plain
 * records and declares one dialog class for each record. A class adds only a constructor to
 * TechniqueDialog, instantiated with its record, so the dialogs differ in their record and in what
 * the constructor supplies. The records start with flags, counts and real values at 0 and with
 * choices at -1; the exceptions are the sensitivity of the all-electrodes row, which starts at 3,
 * and the current channel, which starts at 0.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Cyclic, linear sweep and A.C. voltammetry dialogs of the multi-electrode series Ze, ZeA and Zu
// and of the eight-channel series Wa. Members are declared in exchange order, those the exchange
// does not carry last. The electrode block (electrodes 2 to 8, or 2 to 4 with boxes for 5 to 8 in
// Zu) and the Wa channel group are the shared blocks; each class binds its members to them.

struct CvZeMembers {
    // Electrode 1 is not part of this run: its flag is m_e1On further down, so the per-electrode
    // members come in sevens, for electrodes 2 to 8.
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_completeCycles = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    int m_initPolarity = -1;
    // -1 means that no list entry is chosen. 0 would already name the first entry, so the default
    // cannot be mistaken for a real choice.
    int m_sensIndex = -1;
    // Electrode 7 stands before electrode 6 here, while LsvZeMembers keeps them in numeric order.
    // Set these by name: a positional initialiser would give the value meant for electrode 6 to
    // electrode 7.
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens7Index = -1,
        m_sens6Index = -1, m_sens8Index = -1;
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
        m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_electrodeSequence = -1;
    int m_e1On = 0;
    // The four m_all members are storage of their own for the all-electrodes row. Assigning one of
    // them changes no per-electrode member by itself.
    int m_allOn = 0;
    int m_allScan = 0;
    // List positions count from 0, so 3 names the fourth entry, whereas the per-electrode
    // positions above start with nothing chosen.
    int m_allSensIndex = 3;
    float m_allPotential = 0.0f;
};

// Compared with CvZeMembers, the complete-cycles flag is gone, and a flag for individual cells and
// a final potential with its own flag are added. m_highE and m_lowE also move behind m_finalE, so
// the two records cannot share a positional initialiser.
struct CvZeAMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens7Index = -1,
        m_sens6Index = -1, m_sens8Index = -1;
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
        m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_electrodeSequence = -1;
    int m_e1On = 0;
    int m_individualCells = 0;
    // A cyclic sweep turns between the high and low potentials, so a final potential is optional
    // and has a flag beside it. The linear sweep records have m_finalE without a flag, because
    // there it is the end of the sweep.
    int m_finalEOn = 0;
    float m_finalE = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allPotential = 0.0f;
};

// Electrodes 5 to 8 have an on flag but no scan, potential or sensitivity member, and there are no
// m_all members. Code that names those members for eight electrodes does not compile against this
// record.
struct CvZuMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1;
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_electrodeSequence = -1;
    int m_e1On = 0;
    int m_individualCells = 0;
    int m_finalEOn = 0;
    float m_finalE = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    // Coupling and gain alternate electrode by electrode, unlike the on, scan and potential
    // members, which form one run for each kind.
    int m_e5AcCoupling = 0;
    int m_e5Gain10 = 0;
    int m_e6AcCoupling = 0;
    int m_e6Gain10 = 0;
    int m_e7AcCoupling = 0;
    int m_e7Gain10 = 0;
    int m_e8AcCoupling = 0;
    int m_e8Gain10 = 0;
};

// Describes a single channel: one sensitivity, one set of sweep values, no further electrodes and
// no quiet time.
struct CvWaMembers {
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    // The braces set the eight flags to 0. A std::array of int does not initialise itself, so
    // without them a default-constructed record would hold indeterminate flags.
    std::array<int, 8> m_applyToChannel{};
    int m_applyToAll = 0;
    int m_currentChannelIndex = 0;
};

// A single sweep needs only a start and an end, so m_initE and m_finalE replace the high and low
// potentials, the polarity and the segment count of the cyclic record.
struct LsvZeMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens6Index = -1,
        m_sens7Index = -1, m_sens8Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
        m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_electrodeSequence = -1;
    int m_e1On = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allPotential = 0.0f;
};

// Differs from LsvZeMembers by one member, m_individualCells, placed between m_e1On and m_allOn.
struct LsvZeAMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens6Index = -1,
        m_sens7Index = -1, m_sens8Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
        m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_electrodeSequence = -1;
    int m_e1On = 0;
    int m_individualCells = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allPotential = 0.0f;
};

// Splits the electrodes as CvZuMembers does: 2 to 4 have the full set of members, 5 to 8 only the
// on, coupling and gain flags.
struct LsvZuMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_electrodeSequence = -1;
    int m_e1On = 0;
    int m_individualCells = 0;
    int m_e5AcCoupling = 0;
    int m_e5Gain10 = 0;
    int m_e6AcCoupling = 0;
    int m_e6Gain10 = 0;
    int m_e7AcCoupling = 0;
    int m_e7Gain10 = 0;
    int m_e8AcCoupling = 0;
    int m_e8Gain10 = 0;
};

struct LsvWaMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    std::array<int, 8> m_applyToChannel{};
    int m_applyToAll = 0;
    int m_currentChannelIndex = 0;
};

struct AcvZeAMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens7Index = -1,
        m_sens6Index = -1, m_sens8Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
        m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    // The potential of the all-electrodes row comes before the sweep values here, apart from the
    // other three m_all members; the cyclic and linear records keep the four together.
    float m_allPotential = 0.0f;
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_e1On = 0;
    int m_electrodeSequence = -1;
    int m_individualCells = 0;
    float m_pulsePeriod = 0.0f;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    int m_allOn = 0;
    // Stands last because no control carries it, so it keeps the value it had when the dialog was
    // opened.
    int m_secondHarmonic = 0;
};

struct AcvZuMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f;
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_e1On = 0;
    int m_electrodeSequence = -1;
    int m_individualCells = 0;
    float m_pulsePeriod = 0.0f;
    int m_e5AcCoupling = 0;
    int m_e5Gain10 = 0;
    int m_e6AcCoupling = 0;
    int m_e6Gain10 = 0;
    int m_e7AcCoupling = 0;
    int m_e7Gain10 = 0;
    int m_e8AcCoupling = 0;
    int m_e8Gain10 = 0;
    int m_secondHarmonic = 0;
};


class CCvZe : public TechniqueDialog<CvZeMembers> {
public:
    // Takes no arguments, like the other constructors here, so starting values have to be set
    // after construction and before the dialog is shown.
    CCvZe();
};

class CCvZeA : public TechniqueDialog<CvZeAMembers> {
public:
    CCvZeA();
};

class CCvZu : public TechniqueDialog<CvZuMembers> {
public:
    CCvZu();
};

// The parameters of the current channel (`m_currentChannelIndex`, set by the opener), also handed
// to the channels ticked in "Also apply to".
class CCvWa : public TechniqueDialog<CvWaMembers> {
public:
    CCvWa();
};

class CLsvZe : public TechniqueDialog<LsvZeMembers> {
public:
    CLsvZe();
};

class CLsvZeA : public TechniqueDialog<LsvZeAMembers> {
public:
    CLsvZeA();
};

class CLsvZu : public TechniqueDialog<LsvZuMembers> {
public:
    CLsvZu();
};

// Works on one channel at a time, as CCvWa does. If the opener leaves m_currentChannelIndex alone,
// it stays 0.
class CLsvWa : public TechniqueDialog<LsvWaMembers> {
public:
    CLsvWa();
};

// Also second harmonic A.C. voltammetry: the opener sets `m_secondHarmonic` to 1 for it.
class CAcvZeA : public TechniqueDialog<AcvZeAMembers> {
public:
    CAcvZeA();
};

// Carries m_secondHarmonic as CAcvZeA does, with the smaller electrode set of the Zu records.
class CAcvZu : public TechniqueDialog<AcvZuMembers> {
public:
    CAcvZu();
};
