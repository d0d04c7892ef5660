/*
 * Declares the setting records and dialog classes for current ramps and for programs of up to
 * twelve current steps, one pair per series. Each class passes its record to TechniqueDialog as
 * the template argument and declares just a constructor, which supplies the matching description.
 * Records with equal fields remain distinct types, so every series has its own bounds and dialog.
 */
#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Current ramp and multi-current steps dialogs of the other series.

struct CpcrZaCMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_initialCurrent = 0.0f;
    float m_finalCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    // The zero start lies below the smallest rate any ramp dialog lists, so a new record has to be
    // filled in before it holds valid settings.
    float m_currentScanRate = 0.0f;
};

struct CpcrZiMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_initialCurrent = 0.0f;
    float m_finalCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_currentScanRate = 0.0f;
};

struct CpcrKiMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_initialCurrent = 0.0f;
    float m_finalCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_currentScanRate = 0.0f;
};

struct CpcrZaBMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_initialCurrent = 0.0f;
    float m_finalCurrent = 0.0f;
    float m_dataStorageInterval = 0.0f;
    float m_currentScanRate = 0.0f;
};

struct CpcsZaCMembers {
    int m_cycles = 0;
    // Entry i belongs with entry i of m_stepTime. The field table names indexes 0 to 11 one by
    // one, so a new array size needs matching rows there.
    std::array<float, 12> m_stepCurrent{};
    std::array<float, 12> m_stepTime{};
    float m_sampleInterval = 0.0f;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
};

struct CpcsMembers {
    int m_cycles = 0;
    std::array<float, 12> m_stepCurrent{};
    std::array<float, 12> m_stepTime{};
    float m_sampleInterval = 0.0f;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
};

struct CpcsWaMembers {
    int m_cycles = 0;
    std::array<float, 12> m_stepCurrent{};
    std::array<float, 12> m_stepTime{};
    float m_sampleInterval = 0.0f;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    std::array<int, 8> m_channelOn{};
    int m_allChannels = 0;
    // Holds a single channel number, unlike the on/off flags in m_channelOn; 0 is also its
    // starting value.
    int m_currentChannel = 0;
};

struct CpcsZaBMembers {
    int m_cycles = 0;
    std::array<float, 12> m_stepCurrent{};
    std::array<float, 12> m_stepTime{};
    float m_sampleInterval = 0.0f;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
};

class CCpcrZaC : public TechniqueDialog<CpcrZaCMembers> {
public:
    CCpcrZaC();
};

class CCpcrZi : public TechniqueDialog<CpcrZiMembers> {
public:
    CCpcrZi();
};

class CCpcrKi : public TechniqueDialog<CpcrKiMembers> {
public:
    CCpcrKi();
};

class CCpcrZaB : public TechniqueDialog<CpcrZaBMembers> {
public:
    CCpcrZaB();
};

class CCpcsZaC : public TechniqueDialog<CpcsZaCMembers> {
public:
    CCpcsZaC();
};

class CCpcs : public TechniqueDialog<CpcsMembers> {
public:
    CCpcs();
};

class CCpcsWa : public TechniqueDialog<CpcsWaMembers> {
public:
    CCpcsWa();
};

class CCpcsZaB : public TechniqueDialog<CpcsZaBMembers> {
public:
    CCpcsZaB();
};
