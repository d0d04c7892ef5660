/*
 * Declares the cyclic voltammetry dialogs as thin classes, each pairing a plain record of settings
 * with a TechniqueDialog base instantiated on that record. The classes add only a default
 * constructor, so exchange and control handling come from the base. Potentials, times, rates and
 * flags start at zero, while polarity, sensitivity and electrode mode indexes start at -1, the
 * usual value for nothing selected. Each record carries either m_completeCycles or the pair
 * m_finalEOn and m_finalE, never both. Several dialogs share a record, so an edit to it reaches
 * each class built on it.
 */
#pragma once

#include "techdlg/TechniqueDialog.h"

// The cyclic voltammetry dialogs of the series with one working electrode or one plus a second
// electrode.
// Each class is its member record (declared in exchange order, then the members no control
// carries) and its descriptor over the shared engine.

struct CvZiMembers {
    int m_autoSens = 0;
    int m_completeCycles = 0;
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    // Stays -1 until a choice is made or a value is stored, so code that uses an index member as a
    // subscript must rule out negative values first.
    int m_initPolarity = -1;
    int m_sensIndex = -1;
};

// CvZiMembers with m_auxInputOn inserted second; the other members keep their order.
struct CvZiAMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_completeCycles = 0;
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
};

// CCvZo, CCvYa.
struct CvZoMembers {
    // Ten members, the smallest set here together with CvYiMembers: there is no m_autoSens, so the
    // sensitivity is held by m_sensIndex alone.
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
};

// CCvYu, CCvYe.
struct CvYuMembers {
    // m_e2On and m_e2Scan are independent flags, so the record can hold a second electrode that is
    // on without scanning, and also a scan flag left set while the electrode is off.
    int m_e2On = 0;
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_e2Scan = 0;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    // Separate from m_sensIndex: the two electrodes may use different sensitivities, and each
    // index needs its own check for -1.
    int m_sens2Index = -1;
};

// The settings of CvZiMembers plus m_qcmOn, but m_sensIndex stands third here instead of last. A
// positional initializer written for one record does not fit the other, so set members by name.
struct CvKaMembers {
    int m_autoSens = 0;
    int m_completeCycles = 0;
    int m_sensIndex = -1;
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_qcmOn = 0;
};

// CvKiAMembers with m_qcmOn added at the end.
struct CvKaAMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_completeCycles = 0;
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_highResolutionAdc = 0;
    int m_qcmOn = 0;
};

// Takes an end potential where CvKaAMembers has m_completeCycles, and also lacks
// m_highResolutionAdc. m_scanRate comes before m_sampleInterval here, the reverse of CvKaAMembers.
struct CvKaBMembers {
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    // The flag is needed because 0 is a legitimate potential: m_finalE at 0.0f cannot by itself
    // tell an end potential of zero from one that was never asked for.
    int m_finalEOn = 0;
    float m_finalE = 0.0f;
    int m_qcmOn = 0;
};

// The same eleven settings as CvZiMembers in another order, kept as a separate type, so the two
// records cannot stand in for each other.
struct CvKiMembers {
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_autoSens = 0;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
};

// CCvKiA, CCvKiB.
struct CvKiAMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_completeCycles = 0;
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    // The one member this record has beyond CvZiAMembers.
    int m_highResolutionAdc = 0;
};

// m_highE and m_lowE are declared after the final potential here, away from m_initE, unlike in
// CvKiAMembers.
struct CvKiCMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_sweepSegments = 0;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    float m_finalE = 0.0f;
    int m_finalEOn = 0;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    int m_initPolarity = -1;
};

// CvKiMembers extended by the second electrode's switch, potential and sensitivity. There is no
// m_e2Scan, so the record can express only on or off for that electrode.
struct CvKoMembers {
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_autoSens = 0;
    int m_e2On = 0;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

// CvKiAMembers extended by the same three second electrode members that CvKoMembers has.
struct CvKoAMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_e2On = 0;
    int m_completeCycles = 0;
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_highResolutionAdc = 0;
};

// Begins with the thirteen members of CvKiAMembers in the same order; what follows belongs to the
// second electrode.
struct CvKoBMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_completeCycles = 0;
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_highResolutionAdc = 0;
    float m_e2Potential = 0.0f;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    // Holds the second electrode's mode as one index, next to three separate flags for on, scan
    // and offset scan. Records with this member also have m_differentialE and end with those three
    // flags, so a change to the modes has to consider both forms.
    int m_e2Mode = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// CvKiCMembers extended by the seven second electrode members of CvKoBMembers.
struct CvKoCMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_sweepSegments = 0;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    float m_e2Potential = 0.0f;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_finalEOn = 0;
    float m_finalE = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// The first thirteen members of CvKaBMembers in the same order, without m_qcmOn.
struct CvYaCMembers {
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_finalEOn = 0;
    float m_finalE = 0.0f;
};

// Holds the same twenty settings as CvKoCMembers, ordered differently.
struct CvYeCMembers {
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_finalEOn = 0;
    float m_finalE = 0.0f;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// CCvYeD, CCvYoC, CCvYoD.
struct CvYeDMembers {
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_finalEOn = 0;
    float m_finalE = 0.0f;
    // The only addition to CvYeCMembers. It is placed before the three trailing electrode flags,
    // so those stay last.
    int m_channelsSwapped = 0;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// The settings of CvZoMembers with m_scanRate and m_sampleInterval in swapped order. Both are
// float, so positional initialization meant for the other record would compile and exchange the
// two values.
struct CvYiMembers {
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
};

// CvYuMembers plus m_channelsSwapped. Like that record it has m_e2Scan but neither m_e2Mode nor
// m_differentialE.
struct CvYoMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_channelsSwapped = 0;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

// Adds m_differentialE, m_e2Mode and m_e2OffsetScan to the settings of CvYoMembers, and moves
// m_e2On and m_e2Scan to the end.
struct CvYoAMembers {
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_channelsSwapped = 0;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// CvYiMembers with the auxiliary input and high resolution flags appended.
struct CvYiBMembers {
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_auxInputOn = 0;
    int m_highResolutionAdc = 0;
};

// CvYoAMembers with m_auxInputOn and m_highResolutionAdc inserted just before the three trailing
// electrode flags.
struct CvYoBMembers {
    int m_sweepSegments = 0;
    float m_e2Potential = 0.0f;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_channelsSwapped = 0;
    int m_completeCycles = 0;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_auxInputOn = 0;
    int m_highResolutionAdc = 0;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// CCvYiC, CCvYid.
struct CvYiCMembers {
    int m_sweepSegments = 0;
    float m_highE = 0.0f;
    float m_initE = 0.0f;
    float m_lowE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_initPolarity = -1;
    int m_sensIndex = -1;
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    int m_finalEOn = 0;
    float m_finalE = 0.0f;
    // Starts at 1, unlike the other members in these records, which start at 0 or -1. Clearing the
    // record to zeros would therefore not restore its starting state.
    int m_sensListChoice = 1;
};

class CCvZi : public TechniqueDialog<CvZiMembers> {
public:
    CCvZi();
};

class CCvZiA : public TechniqueDialog<CvZiAMembers> {
public:
    CCvZiA();
};

// Has the same base type as CCvYa, so code written against TechniqueDialog<CvZoMembers> accepts
// either dialog.
class CCvZo : public TechniqueDialog<CvZoMembers> {
public:
    CCvZo();
};

class CCvYu : public TechniqueDialog<CvYuMembers> {
public:
    CCvYu();
};

class CCvKa : public TechniqueDialog<CvKaMembers> {
public:
    CCvKa();
};

class CCvKaA : public TechniqueDialog<CvKaAMembers> {
public:
    CCvKaA();
};

class CCvKaB : public TechniqueDialog<CvKaBMembers> {
public:
    CCvKaB();
};

class CCvKi : public TechniqueDialog<CvKiMembers> {
public:
    CCvKi();
};

class CCvKiA : public TechniqueDialog<CvKiAMembers> {
public:
    CCvKiA();
};

// Differs from CCvKiA only through its constructor, since record and base are the same.
class CCvKiB : public TechniqueDialog<CvKiAMembers> {
public:
    CCvKiB();
};

class CCvKiC : public TechniqueDialog<CvKiCMembers> {
public:
    CCvKiC();
};

class CCvKo : public TechniqueDialog<CvKoMembers> {
public:
    CCvKo();
};

class CCvKoA : public TechniqueDialog<CvKoAMembers> {
public:
    CCvKoA();
};

class CCvKoB : public TechniqueDialog<CvKoBMembers> {
public:
    CCvKoB();
};

class CCvKoC : public TechniqueDialog<CvKoCMembers> {
public:
    CCvKoC();
};

class CCvYa : public TechniqueDialog<CvZoMembers> {
public:
    CCvYa();
};

// Shares its record with CCvYu, so a member added for one dialog also appears in the other.
class CCvYe : public TechniqueDialog<CvYuMembers> {
public:
    CCvYe();
};

class CCvYaC : public TechniqueDialog<CvYaCMembers> {
public:
    CCvYaC();
};

class CCvYeC : public TechniqueDialog<CvYeCMembers> {
public:
    CCvYeC();
};

class CCvYeD : public TechniqueDialog<CvYeDMembers> {
public:
    CCvYeD();
};

class CCvYi : public TechniqueDialog<CvYiMembers> {
public:
    CCvYi();
};

class CCvYo : public TechniqueDialog<CvYoMembers> {
public:
    CCvYo();
};

class CCvYoA : public TechniqueDialog<CvYoAMembers> {
public:
    CCvYoA();
};

class CCvYiB : public TechniqueDialog<CvYiBMembers> {
public:
    CCvYiB();
};

class CCvYoB : public TechniqueDialog<CvYoBMembers> {
public:
    CCvYoB();
};

class CCvYiC : public TechniqueDialog<CvYiCMembers> {
public:
    CCvYiC();
};

// Built on the CvYeD record, not on one with a matching name; CCvYoD does the same. Check CCvYeD
// and both of these when changing CvYeDMembers.
class CCvYoC : public TechniqueDialog<CvYeDMembers> {
public:
    CCvYoC();
};

// Shares CvYiCMembers with CCvYiC, including the starting value 1 of m_sensListChoice.
class CCvYid : public TechniqueDialog<CvYiCMembers> {
public:
    CCvYid();
};

class CCvYoD : public TechniqueDialog<CvYeDMembers> {
public:
    CCvYoD();
};
