#pragma once

#include "techdlg/Electrode2Members.h"
#include "techdlg/TechniqueDialog.h"

// Staircase voltammetry dialogs of the single- and two-electrode series other than the supported
// one. Each class is its member record (declared in exchange order, the list choice last) and its
// descriptor over the shared engine.

// CScvKi: no sweep segments.
struct ScvKiMembers {
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;  // the step period
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
};
struct ScvKoMembers : ScvKiMembers {
    int m_sensListChoice = 1;
};

// CScvZi, and the start of every class with sweep segments.
struct ScvZiMembers {
    int m_sweepSegments = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_incrE = 0.0f;
    float m_pulsePeriod = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleWidth = 0.0f;
    int m_sensIndex = -1;
};
struct ScvKiAMembers : ScvZiMembers {
    int m_sensListChoice = 0;
};
struct ScvKiCMembers : ScvZiMembers {
    int m_sensListChoice = 1;
};
struct ScvKoBMembers : ScvZiMembers, Electrode2CheckMembers {};
struct ScvKoCMembers : ScvKoBMembers {
    int m_sensListChoice = 1;
};

class CScvZi : public TechniqueDialog<ScvZiMembers> {
public:
    CScvZi();
};

class CScvKi : public TechniqueDialog<ScvKiMembers> {
public:
    CScvKi();
};

class CScvKiA : public TechniqueDialog<ScvKiAMembers> {
public:
    CScvKiA();
};

class CScvKiC : public TechniqueDialog<ScvKiCMembers> {
public:
    CScvKiC();
};

class CScvKo : public TechniqueDialog<ScvKoMembers> {
public:
    CScvKo();
};

class CScvKoB : public TechniqueDialog<ScvKoBMembers> {
public:
    CScvKoB();
};

class CScvKoC : public TechniqueDialog<ScvKoCMembers> {
public:
    CScvKoC();
};
