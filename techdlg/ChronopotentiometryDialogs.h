/*
 * Gives each series a plain record of chronopotentiometry settings and a dialog class built on it.
 * The record is the template argument of TechniqueDialog, so the shared base works on exactly the
 * fields that series has, and the derived class declares nothing beyond a default constructor. The
 * records overlap heavily but differ in optional fields, field order and some starting values, so
 * code for one series cannot be pointed at another record without checking these. Numbers and
 * flags start at zero, while several index fields start at -1.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Chronopotentiometry dialogs of the other series: one member record and one class per series.

struct CpKaBMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    // The polarity name lists hold positions 0 and 1, so -1 matches neither and keeps "nothing
    // chosen yet" apart from a real choice of position 0.
    int m_polarityIndex = -1;
    int m_auxRecording = 0;
    int m_switchPriority = -1;
    // The pair of hold times exists here and in the records of Wa, KiC and ZaC, so code written
    // for several series cannot count on it.
    float m_highEHoldTime = 0.0f;
    float m_lowEHoldTime = 0.0f;
    int m_qcmOn = 0;
};

// The ten fields here are also those of CpKiMembers, in the same order, but m_switchPriority
// starts at -1 here and at 0 there.
struct CpZiMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_switchPriority = -1;
};

// Zi plus m_auxRecording. Kia, KiB and ZaB repeat these fields, order and starting values, but
// stay separate types so that one series can change without touching the others.
struct CpZiAMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_auxRecording = 0;
    int m_switchPriority = -1;
};

struct CpWaMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    // Charging comes first for the currents, but discharge comes first for the times below. Set
    // these by name, because a positional list in one fixed order would swap a pair without a
    // compile error.
    float m_chargingCurrent = 0.0f;
    float m_dischargingCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_dischargeTime = 0.0f;
    float m_chargeTime = 0.0f;
    int m_polarityIndex = -1;
    int m_switchPriority = -1;
    float m_highEHoldTime = 0.0f;
    float m_lowEHoldTime = 0.0f;
    // The braces zero all eight entries, so every channel starts switched off.
    std::array<int, 8> m_channelOn{};
    int m_allChannels = 0;
    int m_currentChannel = 0;
};

// The QCM flag and the polarity lead this record, so a positional initializer copied from another
// series would land in the wrong fields.
struct CpKaMembers {
    int m_qcmOn = 0;
    int m_polarityIndex = -1;
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    // Starts at 0 here and in CpKiMembers, unlike the -1 of the other records, so a test for -1
    // does not recognise an untouched record of these two.
    int m_switchPriority = 0;
};

struct CpKaAMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_auxRecording = 0;
    int m_qcmOn = 0;
    int m_switchPriority = -1;
};

struct CpKiMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_switchPriority = 0;
};

struct CpKiaMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_auxRecording = 0;
    int m_switchPriority = -1;
};

struct CpKiBMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_auxRecording = 0;
    int m_switchPriority = -1;
};

// The KiB fields followed by the two hold times.
struct CpKiCMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_auxRecording = 0;
    int m_switchPriority = -1;
    float m_highEHoldTime = 0.0f;
    float m_lowEHoldTime = 0.0f;
};

struct CpZaBMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_auxRecording = 0;
    int m_switchPriority = -1;
};

struct CpZaCMembers {
    int m_segments = 0;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_cathodicCurrent = 0.0f;
    float m_anodicCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_cathodicTime = 0.0f;
    float m_anodicTime = 0.0f;
    int m_polarityIndex = -1;
    int m_switchPriority = -1;
    float m_highEHoldTime = 0.0f;
    float m_lowEHoldTime = 0.0f;
    // An index with -1 as its start, found in this record alone. There is no m_auxRecording beside
    // it.
    int m_auxSignalMode = -1;
};

// Each record gives its own instance of the base template, so a TechniqueDialog pointer for one
// series does not accept the dialog of another.
class CCpKaB : public TechniqueDialog<CpKaBMembers> {
public:
    CCpKaB();
};

class CCpZi : public TechniqueDialog<CpZiMembers> {
public:
    CCpZi();
};

class CCpZiA : public TechniqueDialog<CpZiAMembers> {
public:
    CCpZiA();
};

class CCpWa : public TechniqueDialog<CpWaMembers> {
public:
    CCpWa();
};

class CCpKa : public TechniqueDialog<CpKaMembers> {
public:
    CCpKa();
};

class CCpKaA : public TechniqueDialog<CpKaAMembers> {
public:
    CCpKaA();
};

class CCpKi : public TechniqueDialog<CpKiMembers> {
public:
    CCpKi();
};

class CCpKia : public TechniqueDialog<CpKiaMembers> {
public:
    CCpKia();
};

// Has the same fields as CCpKia but a different base type, since templates are told apart by type
// and not by layout.
class CCpKiB : public TechniqueDialog<CpKiBMembers> {
public:
    CCpKiB();
};

class CCpKiC : public TechniqueDialog<CpKiCMembers> {
public:
    CCpKiC();
};

class CCpZaB : public TechniqueDialog<CpZaBMembers> {
public:
    CCpZaB();
};

class CCpZaC : public TechniqueDialog<CpZaCMembers> {
public:
    CCpZaC();
};
