/*
 * Declares the settings and dialog classes for recording current over time at a held potential.
 * Each dialog has a plain struct of starting values and a small class that passes that struct as
 * the type argument of TechniqueDialog, so the shared base works on a concrete set of members
 * without virtual accessors here. The classes add nothing but a default constructor, which leaves
 * the differences between dialogs to the struct layout and to what the constructor gives the base.
 * The structs share no base even where they hold the same members, so a change meant for several
 * dialogs has to be made in each struct.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Amperometric i-t curve dialogs of the other series: the potential held, the sample interval,
// the run time, the quiet time, the sensitivity and the scales shown during the run; per series a
// second working electrode, auxiliary-signal, converter, QCM and trigger switches, a two-stage
// real-time filter, or an electrode or channel block. Members are declared in exchange order.

struct ItZiMembers {
    // The struct is an aggregate of floats followed by ints, so a positional initialiser depends
    // on this order. Run time comes before sample interval here, while ItZoMembers has them the
    // other way round; exchanging the two would still compile.
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    // List positions start at -1, meaning nothing is selected, because 0 is already the first
    // entry of a list.
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// Puts the two list positions ahead of the numbers, unlike ItZiMembers, so the two structs can't
// be filled by the same positional initialiser.
struct ItZiAMembers {
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_auxRecording = 0;
};

struct ItZoMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// The second electrode has two separate switches, m_e2On and m_i2On, along with its own potential
// and its own sensitivity position. The one sample interval and run time serve both electrodes.
struct ItYuMembers {
    int m_e2On = 0;
    int m_i2On = 0;
    float m_e2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_scalesIndex = -1;
};

struct ItKaMembers {
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_qcmOn = 0;
};

// Starts with the same seven members in the same order as ItZiAMembers, then adds the converter
// and QCM switches. Switches are ints holding 0 or 1 and begin at 0, so optional features start
// off.
struct ItKaAMembers {
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_auxRecording = 0;
    int m_highResAdc = 0;
    int m_qcmOn = 0;
};

// Holds a subset of ItKaAMembers, without m_highResAdc, but in a different order: the numbers come
// first and run time precedes sample interval.
struct ItKaBMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_qcmOn = 0;
};

// Has no m_scalesIndex, so code written generically over these structs can't assume that member
// exists.
struct ItKiMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
};

struct ItKiAMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// Repeats ItKiAMembers and appends the converter switch. Appending keeps the earlier members in
// the same order as in that struct.
struct ItKiBMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_highResAdc = 0;
};

struct ItKiCMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    // Starts on a definite choice, 1, where the list positions above start at -1. A position in
    // m_sensIndex has meaning only together with the list in use.
    int m_sensList = 1;
};

// Like ItYuMembers without the scales position; the two sensitivities are still kept apart.
struct ItKoMembers {
    int m_e2On = 0;
    int m_i2On = 0;
    float m_e2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

struct ItKoAMembers {
    int m_auxRecording = 0;
    int m_e2On = 0;
    int m_i2On = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_scalesIndex = -1;
};

// The first eight members match ItKiBMembers, and the second electrode's four are appended after
// them. Its potential m_e2 therefore comes last, not beside m_initE.
struct ItKoBMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_highResAdc = 0;
    int m_e2On = 0;
    int m_i2On = 0;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
};

// Extends the seven members of ItKiAMembers with the second electrode and then the list choice;
// there is no converter switch as in ItKoBMembers.
struct ItKoCMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_e2On = 0;
    int m_i2On = 0;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
    int m_sensList = 1;
};

struct ItYaMembers {
    int m_externalTrigger = 0;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

// Same as ItYuMembers except for m_externalTrigger, placed third, between the switches and the
// first float.
struct ItYeMembers {
    int m_e2On = 0;
    int m_i2On = 0;
    int m_externalTrigger = 0;
    float m_e2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_scalesIndex = -1;
};

struct ITWeCMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_e2On = 0;
    int m_i2On = 0;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
    // Each of the two filter stages has a type, a point count and a cutoff. The types start at -1,
    // not chosen, while the points and cutoffs start at 0, so a type has to be set before the
    // numbers beside it mean anything.
    int m_filter1Type = -1;
    int m_filter2Type = -1;
    int m_filter1Points = 0;
    int m_filter2Points = 0;
    float m_filter1Cutoff = 0.0f;
    float m_filter2Cutoff = 0.0f;
    int m_sensList = 1;
};

// Equals ITWeCMembers without the second electrode's four members; the filter block is the same in
// both.
struct ITKuCMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_filter1Type = -1;
    int m_filter2Type = -1;
    int m_filter1Points = 0;
    int m_filter2Points = 0;
    float m_filter1Cutoff = 0.0f;
    float m_filter2Cutoff = 0.0f;
    int m_sensList = 1;
};

// Member for member the same as ItYaMembers, yet a distinct type, so values of one can't be
// assigned to the other.
struct ItYiMembers {
    int m_externalTrigger = 0;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
};

struct ItYiBMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_externalTrigger = 0;
};

struct ItYoMembers {
    int m_e2On = 0;
    int m_i2On = 0;
    int m_externalTrigger = 0;
    float m_e2 = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_scalesIndex = -1;
};

// Puts the trigger switch last, after the second electrode, whereas ItYoMembers has it third.
struct ItYoBMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_auxRecording = 0;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    int m_e2On = 0;
    int m_i2On = 0;
    int m_sens2Index = -1;
    float m_e2 = 0.0f;
    int m_externalTrigger = 0;
};
// ---- With an electrode or channel block (electrodes 2 to 8 at positions 0 to 6) ----
struct ItZeMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    std::array<int, 7> m_electrodeOn{};
    // All seven values are written out because an array element left out of the braces would
    // become 0, the first list entry, instead of -1. If the electrode count grows, this
    // initialiser has to grow too.
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    // Electrode 1 is outside the arrays: it uses this switch with m_initE and m_sensIndex.
    // Electrode n from 2 upward is at position n - 2, so electrode 5 is at 3.
    int m_e1On = 0;
    // The dialog's own: set all electrodes at once.
    int m_allOn = 0;
    // Starts on the fourth list entry rather than on -1, so the set-all control has a usable value
    // before the user touches it.
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

struct ItZeAMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    int m_e1On = 0;
    // A mode not yet chosen is -1, so 0 remains a real first choice.
    int m_scanMode = -1;
    int m_independentCell = 0;
    // The dialog's own: set all electrodes at once.
    int m_allOn = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};

// Electrodes 2 to 4 with potential and sensitivity; 5 to 8 with coupling and gain.
struct ItZuMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_scalesIndex = -1;
    // Covers electrodes 2 to 8, but the arrays below are split. Positions 0 to 2 share their index
    // with m_electrodeSensIndex and m_electrodeE; from position 3 on, subtract 3 to index
    // m_acCoupling and m_gain10. Electrode 6 is at 4 here and at 1 there.
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    std::array<float, 3> m_electrodeE{};
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
};

struct ItWaMembers {
    float m_initE = 0.0f;
    float m_runTime = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    // Eight entries, one more than the electrode arrays above, since no channel is kept apart in a
    // member of its own.
    std::array<int, 8> m_channelOn{};
    int m_allChannels = 0;
    int m_currentChannel = 0;
};

// The struct is a template argument, so each class here has its own instantiation of the base, and
// a pointer to one dialog's base can't stand for another's.
class CItZi : public TechniqueDialog<ItZiMembers> {
public:
    CItZi();
};

class CItZiA : public TechniqueDialog<ItZiAMembers> {
public:
    CItZiA();
};

class CItZo : public TechniqueDialog<ItZoMembers> {
public:
    CItZo();
};

class CItYu : public TechniqueDialog<ItYuMembers> {
public:
    CItYu();
};

class CItKa : public TechniqueDialog<ItKaMembers> {
public:
    CItKa();
};

class CItKaA : public TechniqueDialog<ItKaAMembers> {
public:
    CItKaA();
};

class CItKaB : public TechniqueDialog<ItKaBMembers> {
public:
    CItKaB();
};

class CItKi : public TechniqueDialog<ItKiMembers> {
public:
    CItKi();
};

class CItKiA : public TechniqueDialog<ItKiAMembers> {
public:
    CItKiA();
};

class CItKiB : public TechniqueDialog<ItKiBMembers> {
public:
    CItKiB();
};

class CItKiC : public TechniqueDialog<ItKiCMembers> {
public:
    CItKiC();
};

class CItKo : public TechniqueDialog<ItKoMembers> {
public:
    CItKo();
};

class CItKoA : public TechniqueDialog<ItKoAMembers> {
public:
    CItKoA();
};

class CItKoB : public TechniqueDialog<ItKoBMembers> {
public:
    CItKoB();
};

class CItKoC : public TechniqueDialog<ItKoCMembers> {
public:
    CItKoC();
};

class CItYa : public TechniqueDialog<ItYaMembers> {
public:
    CItYa();
};

class CItYe : public TechniqueDialog<ItYeMembers> {
public:
    CItYe();
};

class CITWeC : public TechniqueDialog<ITWeCMembers> {
public:
    CITWeC();
};

class CITKuC : public TechniqueDialog<ITKuCMembers> {
public:
    CITKuC();
};

// Derives from a different base type than CItYa, even though the two member structs have the same
// layout.
class CItYi : public TechniqueDialog<ItYiMembers> {
public:
    CItYi();
};

class CItYiB : public TechniqueDialog<ItYiBMembers> {
public:
    CItYiB();
};

class CItYo : public TechniqueDialog<ItYoMembers> {
public:
    CItYo();
};

class CItYoB : public TechniqueDialog<ItYoBMembers> {
public:
    CItYoB();
};

class CItZe : public TechniqueDialog<ItZeMembers> {
public:
    CItZe();
};

class CItZeA : public TechniqueDialog<ItZeAMembers> {
public:
    CItZeA();
};

class CItZu : public TechniqueDialog<ItZuMembers> {
public:
    CItZu();
};

class CItWa : public TechniqueDialog<ItWaMembers> {
public:
    CItWa();
};
