/*
 * Declares plain parameter records and the dialog classes that edit them. Each class inherits
 * TechniqueDialog instantiated on one record, so the engine works on exactly the members that
 * record names. The classes add a constructor and nothing else, so two dialogs with the same
 * record can differ only through what their constructors set up. A parameter keeps the same name
 * and type in each record that has it, which lets a template written against M::m_sensIndex or
 * M::m_e2On be instantiated for several records.
 */
#pragma once

#include "techdlg/TechniqueDialog.h"

// The linear sweep voltammetry dialogs of the series with one working electrode or one plus a second
// electrode.
// Each class is its member record (declared in exchange order, then the members no control
// carries) and its descriptor over the shared engine.

struct LsvZiMembers {
    // Flags are int rather than bool. A Slot<M, int> returns int&, and a bool or float member
    // cannot be bound to that, so changing the type here would stop shared blocks from taking the
    // member.
    int m_autoSens = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    // An index starts at -1, which no zero-based list entry has, so an unfilled record differs
    // from one where entry 0 was picked. The flags and float values have no such mark: a 0 there
    // may be a real setting.
    int m_sensIndex = -1;
    int m_ocpAsCenter = 0;
};

// LsvZiMembers with m_auxInputOn added in second place. The two are unrelated types, so a change
// to one does not reach the other.
struct LsvZiAMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_ocpAsCenter = 0;
};

// CLsvZo, CLsvYa, CLsvYi.
struct LsvZoMembers {
    // Three classes instantiate the engine on this one record, so a member added here appears in
    // all three. A parameter that only one of them needs calls for a separate record, as
    // LsvYiCMembers is for CLsvYiC.
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
};

// CLsvYu, CLsvYe, CLsvYo.
struct LsvYuMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2Potential = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

// The order differs from LsvKaAMembers: the sensitivity index stands second and the scan rate
// comes before the sample interval. Access by name is unaffected, but a positional initializer
// list written for one record would put values in the wrong members of the other.
struct LsvKaMembers {
    int m_autoSens = 0;
    int m_sensIndex = -1;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_qcmOn = 0;
};

struct LsvKaAMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_highResolutionAdc = 0;
    int m_qcmOn = 0;
};

// Holds m_ocpAsCenter where LsvKaAMembers holds m_highResolutionAdc, and is otherwise the same, so
// code that names either member compiles for only one of the two.
struct LsvKaBMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_ocpAsCenter = 0;
    int m_qcmOn = 0;
};

struct LsvKiMembers {
    int m_autoSens = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
};

// CLsvKiA, CLsvKiB.
struct LsvKiAMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_highResolutionAdc = 0;
    int m_ocpAsCenter = 0;
};

struct LsvKiCMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_ocpAsCenter = 0;
    // Starts at 1, unlike the other members in this header, which start at 0 or -1. Clearing the
    // record to zeros is therefore not the same as constructing a new one.
    int m_sensListChoice = 1;
};

// There is no m_e2Scan here, unlike in LsvYuMembers. A shared block that names M::m_e2Scan cannot
// be instantiated for this record.
struct LsvKoMembers {
    int m_e2On = 0;
    float m_e2Potential = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
};

struct LsvKoAMembers {
    int m_auxInputOn = 0;
    int m_e2On = 0;
    float m_e2Potential = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    int m_autoSens = 0;
    int m_highResolutionAdc = 0;
};

struct LsvKoBMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_highResolutionAdc = 0;
    int m_ocpAsCenter = 0;
    float m_e2Potential = 0.0f;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    // Starts at -1 while the three flags that follow start at 0. The record itself does not tie
    // the mode to the flags, so code that sets one side has to bring the other into line.
    int m_e2Mode = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// LsvKoBMembers without m_highResolutionAdc; the remaining members and their order are the same.
struct LsvKoCMembers {
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_ocpAsCenter = 0;
    float m_e2Potential = 0.0f;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// LsvYiCMembers plus m_ocpAsCenter at the end. Both put the scan rate before the sample interval,
// the reverse of LsvZiMembers.
struct LsvYaCMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    int m_ocpAsCenter = 0;
};

struct LsvYeCMembers {
    float m_e2Potential = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    int m_ocpAsCenter = 0;
    int m_autoSens = 0;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

// CLsvYeD, CLsvYoC.
struct LsvYeDMembers {
    float m_e2Potential = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    int m_ocpAsCenter = 0;
    int m_autoSens = 0;
    // This member is the one difference from LsvYeCMembers. Since CLsvYeD and CLsvYoC share the
    // record, both dialogs have it.
    int m_channelsSwapped = 0;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

struct LsvYiBMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    int m_highResolutionAdc = 0;
};

struct LsvYiCMembers {
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_scanRate = 0.0f;
    float m_sampleInterval = 0.0f;
    int m_sensIndex = -1;
    int m_autoSens = 0;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
};

// Differs from LsvYeDMembers in more than order: it has m_highResolutionAdc but neither m_autoSens
// nor m_ocpAsCenter, so the two records cannot stand in for each other.
struct LsvYoBMembers {
    float m_e2Potential = 0.0f;
    float m_initE = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_scanRate = 0.0f;
    int m_channelsSwapped = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1;
    float m_differentialE = 0.0f;
    int m_e2Mode = -1;
    int m_auxInputOn = 0;
    float m_finalE = 0.0f;
    int m_highResolutionAdc = 0;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};

class CLsvZi : public TechniqueDialog<LsvZiMembers> {
public:
    CLsvZi();
};

class CLsvZiA : public TechniqueDialog<LsvZiAMembers> {
public:
    CLsvZiA();
};

class CLsvZo : public TechniqueDialog<LsvZoMembers> {
public:
    CLsvZo();
};

class CLsvYu : public TechniqueDialog<LsvYuMembers> {
public:
    CLsvYu();
};

class CLsvKa : public TechniqueDialog<LsvKaMembers> {
public:
    CLsvKa();
};

class CLsvKaA : public TechniqueDialog<LsvKaAMembers> {
public:
    CLsvKaA();
};

class CLsvKaB : public TechniqueDialog<LsvKaBMembers> {
public:
    CLsvKaB();
};

class CLsvKi : public TechniqueDialog<LsvKiMembers> {
public:
    CLsvKi();
};

class CLsvKiA : public TechniqueDialog<LsvKiAMembers> {
public:
    CLsvKiA();
};

// Has the same base class as CLsvKiA, TechniqueDialog<LsvKiAMembers>. Anything specialised on the
// record type applies to both, so a difference between them belongs in the constructors.
class CLsvKiB : public TechniqueDialog<LsvKiAMembers> {
public:
    CLsvKiB();
};

class CLsvKiC : public TechniqueDialog<LsvKiCMembers> {
public:
    CLsvKiC();
};

class CLsvKo : public TechniqueDialog<LsvKoMembers> {
public:
    CLsvKo();
};

class CLsvKoA : public TechniqueDialog<LsvKoAMembers> {
public:
    CLsvKoA();
};

class CLsvKoB : public TechniqueDialog<LsvKoBMembers> {
public:
    CLsvKoB();
};

class CLsvKoC : public TechniqueDialog<LsvKoCMembers> {
public:
    CLsvKoC();
};

class CLsvYa : public TechniqueDialog<LsvZoMembers> {
public:
    CLsvYa();
};

class CLsvYaC : public TechniqueDialog<LsvYaCMembers> {
public:
    CLsvYaC();
};

class CLsvYe : public TechniqueDialog<LsvYuMembers> {
public:
    CLsvYe();
};

class CLsvYeC : public TechniqueDialog<LsvYeCMembers> {
public:
    CLsvYeC();
};

class CLsvYeD : public TechniqueDialog<LsvYeDMembers> {
public:
    CLsvYeD();
};

class CLsvYi : public TechniqueDialog<LsvZoMembers> {
public:
    CLsvYi();
};

class CLsvYiB : public TechniqueDialog<LsvYiBMembers> {
public:
    CLsvYiB();
};

class CLsvYiC : public TechniqueDialog<LsvYiCMembers> {
public:
    CLsvYiC();
};

class CLsvYo : public TechniqueDialog<LsvYuMembers> {
public:
    CLsvYo();
};

class CLsvYoB : public TechniqueDialog<LsvYoBMembers> {
public:
    CLsvYoB();
};

// Built on the record of CLsvYeD and not on that of CLsvYoB, despite the similar name.
class CLsvYoC : public TechniqueDialog<LsvYeDMembers> {
public:
    CLsvYoC();
};
