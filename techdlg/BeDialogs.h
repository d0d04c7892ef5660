/*
 * Pairs each bulk electrolysis record with a dialog class whose constructor attaches the matching
 * descriptor. The opener works with the record's values, and the dialog moves them to and from its
 * controls. The records stay separate types, even where their members agree, because field tables
 * are built on pointers to their members.
 */
#pragma once

#include "techdlg/TechniqueDialog.h"

// Bulk electrolysis with coulometry dialogs of the other series: the preelectrolysis potential
// and time, the electrolysis potential, the end current ratio and the data storage interval; per
// series a sensitivity choice, "Auto Sens" and a run time. Members are declared in exchange order.

struct BeZiMembers {
    float m_preelectrolysisE = 0.0f;
    float m_preelectrolysisTime = 0.0f;
    float m_electrolysisE = 0.0f;
    float m_endCurrentRatio = 0.0f;
    // The starting 0 is below the lowest interval a dialog accepts (0.01 here), so the opener has
    // to supply a value.
    float m_dataStorageInterval = 0.0f;
};

struct BeZiAMembers {
    float m_preelectrolysisE = 0.0f;
    float m_preelectrolysisTime = 0.0f;
    float m_electrolysisE = 0.0f;
    float m_endCurrentRatio = 0.0f;
    float m_dataStorageInterval = 0.0f;
    // -1 is the usual combo box value for no selection; positions count from 0.
    int m_sensIndex = -1;
    int m_autoSens = 0;
};

struct BeKaAMembers {
    float m_preelectrolysisE = 0.0f;
    float m_preelectrolysisTime = 0.0f;
    float m_electrolysisE = 0.0f;
    float m_endCurrentRatio = 0.0f;
    float m_dataStorageInterval = 0.0f;
    int m_sensIndex = -1;
    int m_autoSens = 0;
};

struct BeKiMembers {
    float m_preelectrolysisE = 0.0f;
    float m_preelectrolysisTime = 0.0f;
    float m_electrolysisE = 0.0f;
    float m_endCurrentRatio = 0.0f;
    float m_dataStorageInterval = 0.0f;
};

struct BeKiCMembers {
    float m_preelectrolysisE = 0.0f;
    float m_preelectrolysisTime = 0.0f;
    float m_electrolysisE = 0.0f;
    float m_endCurrentRatio = 0.0f;
    float m_dataStorageInterval = 0.0f;
    int m_sensIndex = -1;
    int m_autoSens = 0;
    // The dialog accepts 10 and above, so the starting 0 is not a usable run time.
    float m_runTime = 0.0f;
    // Decides which list m_sensIndex is a position in; keep the two together.
    int m_sensList = 1;
};

struct BeKuMembers {
    float m_preelectrolysisE = 0.0f;
    float m_preelectrolysisTime = 0.0f;
    float m_electrolysisE = 0.0f;
    float m_endCurrentRatio = 0.0f;
    float m_dataStorageInterval = 0.0f;
    // Starts at the first entry, not at -1, and is exchanged by a block instead of a field row.
    int m_sensIndex = 0;
};

struct BeZaMembers {
    float m_preelectrolysisE = 0.0f;
    float m_preelectrolysisTime = 0.0f;
    float m_electrolysisE = 0.0f;
    float m_endCurrentRatio = 0.0f;
    float m_dataStorageInterval = 0.0f;
    int m_sensIndex = 0;
};

struct BeZaBMembers {
    float m_preelectrolysisE = 0.0f;
    float m_preelectrolysisTime = 0.0f;
    float m_electrolysisE = 0.0f;
    float m_endCurrentRatio = 0.0f;
    float m_dataStorageInterval = 0.0f;
    int m_sensIndex = -1;
};

class CBeZi : public TechniqueDialog<BeZiMembers> {
public:
    CBeZi();
};

class CBeZiA : public TechniqueDialog<BeZiAMembers> {
public:
    CBeZiA();
};

class CBeKaA : public TechniqueDialog<BeKaAMembers> {
public:
    CBeKaA();
};

class CBeKi : public TechniqueDialog<BeKiMembers> {
public:
    CBeKi();
};

class CBeKiC : public TechniqueDialog<BeKiCMembers> {
public:
    CBeKiC();
};

class CBeKu : public TechniqueDialog<BeKuMembers> {
public:
    CBeKu();
};

class CBeZa : public TechniqueDialog<BeZaMembers> {
public:
    CBeZa();
};

class CBeZaB : public TechniqueDialog<BeZaBMembers> {
public:
    CBeZaB();
};
