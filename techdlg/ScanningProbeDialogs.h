/*
 * Holds the settings of twelve technique dialogs, one plain struct for each pairing of technique
 * and series, and binds each struct to a dialog class. A dialog class passes its struct to the
 * TechniqueDialog template as the type argument and declares nothing but a default constructor, so
 * the fields a dialog works with are fixed at compile time. The structs share many member names
 * but are separate types with different member sets, and the same number in a radio member can
 * mean different things in two of them. Code that moves settings between series therefore has to
 * go member by member and translate the choices.
 */
#pragma once

#include "techdlg/TechniqueDialog.h"

// Scanning-probe technique dialogs of the series Za, ZaB, ZaC and WiC: scanning electrochemical
// microscope imaging (Secm), probe approach curve (Pac) and probe scan curve (Pxc). A control id
// keeps its role and member name across techniques and series.

struct SecmWiCMembers {
    // Float members start at 0.0f, which is also a value a user could enter, so zero can't serve
    // as a sign that a field was never filled in.
    float m_incrDist = 0.0f;
    float m_incrTime = 0.0f;
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    float m_xDistance = 0.0f;
    float m_yDistance = 0.0f;
    int m_e2On = 0;
    float m_quietTime = 0.0f;
    int m_returnToOrigin = 0;
    // Choices count from 0, so -1 lies outside the range and means that nothing is chosen yet.
    // Test for it before using the member as an array index.
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_currentTolerance = 0.0f;
    int m_i2On = 0;
    int m_longDirection = -1;
    int m_motorSelection = -1;
    float m_maxIncr = 0.0f;
    float m_constantCurrent = 0.0f;
    int m_autoSens = 0;
    int m_biasDcCurrent = 0;
    float m_amplitude = 0.0f;
    float m_frequency = 0.0f;
    // The numbering depends on the series: 2 is constant current in SecmZaBMembers but impedance
    // in SecmZaCMembers. Never copy the raw number from one struct to another.
    int m_secmMode = -1;
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulse2E = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_pulse2Duration = 0.0f;
    float m_delayTime = 0.0f;
    float m_xTiltRatio = 0.0f;
    float m_yTiltRatio = 0.0f;
};

// Unlike the WiC struct, this one has no pulse, amplitude, frequency or tilt members. m_highResAdc
// appears only in the ZaB structs of the three techniques.
struct SecmZaBMembers {
    float m_incrDist = 0.0f;
    float m_incrTime = 0.0f;
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    float m_xDistance = 0.0f;
    float m_yDistance = 0.0f;
    int m_e2On = 0;
    float m_quietTime = 0.0f;
    int m_returnToOrigin = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_currentTolerance = 0.0f;
    int m_i2On = 0;
    int m_longDirection = -1;
    int m_motorSelection = -1;
    float m_maxIncr = 0.0f;
    float m_constantCurrent = 0.0f;
    int m_secmMode = -1;  // 0 amperometry, 1 potentiometry, 2 constant current
    int m_highResAdc = 0;
};

// Carries the amplitude and frequency pair in place of the constant current, current tolerance and
// maximum increment of ZaB, which matches mode 2 being impedance here. There is no motor selection
// either.
struct SecmZaCMembers {
    float m_incrDist = 0.0f;
    float m_incrTime = 0.0f;
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    float m_xDistance = 0.0f;
    float m_yDistance = 0.0f;
    int m_e2On = 0;
    float m_quietTime = 0.0f;
    int m_returnToOrigin = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_i2On = 0;
    int m_longDirection = -1;
    int m_autoSens = 0;
    int m_biasDcCurrent = 0;
    float m_amplitude = 0.0f;
    float m_frequency = 0.0f;
    int m_secmMode = -1;  // 0 amperometry, 1 potentiometry, 2 impedance
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulse2E = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_pulse2Duration = 0.0f;
    float m_delayTime = 0.0f;
};

// The four radio members are kept by click handlers, so all of them start at 0.
struct SecmZaMembers {
    float m_incrDist = 0.0f;
    float m_incrTime = 0.0f;
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    float m_xDistance = 0.0f;
    float m_yDistance = 0.0f;
    int m_e2On = 0;
    // The end-current and withdraw members are otherwise found only in the approach curve structs;
    // no other Secm struct has them.
    float m_endCurrentRatio = 0.0f;
    float m_maxIncr = 0.0f;
    float m_quietTime = 0.0f;
    float m_withdrawDist = 0.0f;
    int m_returnToOrigin = 0;
    float m_endCurrentLevel = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_currentTolerance = 0.0f;
    int m_approachSurface = 0;
    int m_i2On = 0;
    // Starts at 0, where the other Secm structs use -1. A fresh struct thus already names the
    // first choice, and a test for -1 would not detect an untouched dialog.
    int m_longDirection = 0;
    int m_samplingScheme = 0;
    int m_endCurrentMode = 0;
    int m_secmMode = 0;  // 0 amperometry, 1 potentiometry, 2 constant current
};

// Also the base of PacWiCMembers, so a member added, removed or given a new default here changes
// the WiC approach dialog as well.
struct PacZaCMembers {
    int m_e2On = 0;
    float m_endCurrentRatio = 0.0f;
    float m_maxIncr = 0.0f;
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulse2E = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_pulse2Duration = 0.0f;
    float m_delayTime = 0.0f;
    float m_quietTime = 0.0f;
    float m_withdrawDist = 0.0f;
    int m_i2On = 0;
    float m_endCurrentLevel = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_endCurrentMode = -1;
    float m_incrTime = 0.0f;
    int m_approachSpeed = -1;
};

// Inherits every ZaC field and default and adds one choice. Assigning it to a PacZaCMembers
// compiles but silently drops m_motorSelection.
struct PacWiCMembers : PacZaCMembers {
    int m_motorSelection = -1;  // 0 stepper, 1 piezo
};

// Describes a single pulse: there is no m_pulse2E or m_pulse2Duration, unlike the ZaC and WiC
// approach structs.
struct PacZaBMembers {
    int m_e2On = 0;
    float m_endCurrentRatio = 0.0f;
    float m_maxIncr = 0.0f;
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_delayTime = 0.0f;
    float m_quietTime = 0.0f;
    float m_withdrawDist = 0.0f;
    int m_i2On = 0;
    float m_endCurrentLevel = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_endCurrentMode = -1;
    float m_incrTime = 0.0f;
    int m_approachSpeed = -1;
    // Having auto at 0 shifts the motors up by one against PacWiCMembers: a stored 1 is the
    // stepper here but the piezo there.
    int m_motorSelection = -1;  // 0 auto, 1 stepper, 2 piezo
    int m_highResAdc = 0;
};

struct PacZaMembers {
    int m_e2On = 0;
    float m_endCurrentRatio = 0.0f;
    float m_maxIncr = 0.0f;
    float m_probeE = 0.0f;
    float m_substrateE = 0.0f;
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_delayTime = 0.0f;
    float m_quietTime = 0.0f;
    float m_withdrawDist = 0.0f;
    int m_i2On = 0;
    float m_endCurrentLevel = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    // The other three approach structs start this at -1; here 0 is both the starting value and the
    // first choice.
    int m_endCurrentMode = 0;  // kept by click handlers
};

struct PxcWiCMembers {
    float m_probeE = 0.0f;
    float m_quietTime = 0.0f;
    float m_substrateE = 0.0f;
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulse2E = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_pulse2Duration = 0.0f;
    float m_delayTime = 0.0f;
    float m_travelDistance = 0.0f;
    float m_incrTime = 0.0f;
    float m_incrDist = 0.0f;
    float m_stopBelow = 0.0f;
    float m_stopAbove = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_motorSelection = -1;
    int m_stopMode = -1;
    int m_scanDirection = -1;
    float m_currentTolerance = 0.0f;
    float m_maxIncr = 0.0f;
    float m_constantCurrent = 0.0f;
    int m_autoSens = 0;
    int m_biasDcCurrent = 0;
    float m_amplitude = 0.0f;
    float m_frequency = 0.0f;
    // Exists only in this struct; PxcZaCMembers has an impedance mode but no such member.
    float m_impedance = 0.0f;
    int m_e2On = 0;
    int m_i2On = 0;
    // With counting from 0 the buttons give 0 to 4. Reordering them in the template changes what a
    // number means, even though this struct stays the same.
    int m_secmMode = -1;  // five buttons, counted in template order
    float m_xTiltRatio = 0.0f;
    float m_yTiltRatio = 0.0f;
};

struct PxcZaBMembers {
    float m_probeE = 0.0f;
    float m_quietTime = 0.0f;
    float m_substrateE = 0.0f;
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_delayTime = 0.0f;
    float m_travelDistance = 0.0f;
    float m_incrTime = 0.0f;
    float m_incrDist = 0.0f;
    float m_stopBelow = 0.0f;
    float m_stopAbove = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_motorSelection = -1;
    int m_stopMode = -1;
    int m_scanDirection = -1;
    float m_currentTolerance = 0.0f;
    float m_maxIncr = 0.0f;
    float m_constantCurrent = 0.0f;
    int m_e2On = 0;
    int m_i2On = 0;
    int m_secmMode = -1;  // 0 amperometry, 1 potentiometry, 2 constant current
    int m_highResAdc = 0;
};

// Swaps the constant-current group of ZaB for amplitude and frequency, so mode 2 changes meaning
// along with the fields that go with it.
struct PxcZaCMembers {
    float m_probeE = 0.0f;
    float m_quietTime = 0.0f;
    float m_substrateE = 0.0f;
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulse2E = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_pulse2Duration = 0.0f;
    float m_delayTime = 0.0f;
    float m_travelDistance = 0.0f;
    float m_incrTime = 0.0f;
    float m_incrDist = 0.0f;
    float m_stopBelow = 0.0f;
    float m_stopAbove = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_stopMode = -1;
    int m_scanDirection = -1;
    int m_autoSens = 0;
    int m_biasDcCurrent = 0;
    float m_amplitude = 0.0f;
    float m_frequency = 0.0f;
    int m_e2On = 0;
    int m_i2On = 0;
    int m_secmMode = -1;  // 0 amperometry, 1 potentiometry, 2 impedance
};

struct PxcZaMembers {
    float m_probeE = 0.0f;
    float m_quietTime = 0.0f;
    float m_substrateE = 0.0f;
    int m_e1PulseOn = 0;
    float m_pulseE = 0.0f;
    float m_pulseDuration = 0.0f;
    float m_delayTime = 0.0f;
    float m_travelDistance = 0.0f;
    float m_incrTime = 0.0f;
    float m_incrDist = 0.0f;
    float m_stopBelow = 0.0f;
    float m_stopAbove = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    // This struct mixes both conventions: the two handler-kept members begin at 0, while
    // m_secmMode below begins at -1. A check for "nothing chosen" works only on the latter.
    int m_stopMode = 0;       // kept by click handlers
    int m_scanDirection = 0;  // kept by click handlers
    int m_e2On = 0;
    int m_i2On = 0;
    // Only two modes exist here, so a 2 taken from another Pxc struct has no counterpart.
    int m_secmMode = -1;  // 0 amperometry, 1 potentiometry
};

class CSecmZa : public TechniqueDialog<SecmZaMembers> {
public:
    CSecmZa();
};

class CSecmWiC : public TechniqueDialog<SecmWiCMembers> {
public:
    CSecmWiC();
};

class CSecmZaB : public TechniqueDialog<SecmZaBMembers> {
public:
    CSecmZaB();
};

class CSecmZaC : public TechniqueDialog<SecmZaCMembers> {
public:
    CSecmZaC();
};

class CPacZa : public TechniqueDialog<PacZaMembers> {
public:
    CPacZa();
};

// Although PacWiCMembers derives from PacZaCMembers, the two dialogs don't inherit from each
// other: TechniqueDialog instantiated with different structs gives unrelated types, so a CPacWiC
// pointer doesn't convert to a CPacZaC pointer.
class CPacWiC : public TechniqueDialog<PacWiCMembers> {
public:
    CPacWiC();
};

class CPacZaB : public TechniqueDialog<PacZaBMembers> {
public:
    CPacZaB();
};

class CPacZaC : public TechniqueDialog<PacZaCMembers> {
public:
    CPacZaC();
};

class CPxcZa : public TechniqueDialog<PxcZaMembers> {
public:
    CPxcZa();
};

class CPxcWiC : public TechniqueDialog<PxcWiCMembers> {
public:
    CPxcWiC();
};

class CPxcZaB : public TechniqueDialog<PxcZaBMembers> {
public:
    CPxcZaB();
};

// To give this dialog a new setting, add it to PxcZaCMembers; the other Pxc dialogs use their own
// structs and are unaffected.
class CPxcZaC : public TechniqueDialog<PxcZaCMembers> {
public:
    CPxcZaC();
};
