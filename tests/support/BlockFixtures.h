#pragma once

#include <array>
#include <span>

#include "techdlg/TechniqueClassList.h"
#include "techdlg/TechniqueDialog.h"

// Small technique dialogs that carry one block each, for the tests of the shared blocks. They are
// not dialogs of the program: each has an Init E field (134, -2 .. 2 V) before or after its block
// so that the tests see what a block's handlers do to the rest of a dialog.

inline constexpr int kFixtureInitEId = 134;
inline constexpr int kFixtureSensitivityId = 321;
inline constexpr int kFixtureAllPotentialId = 534;

// ---- Electrodes 2 to 8 as scalar members; the group handlers read the controls first ----
struct ScalarElectrodeMembers {
    float m_initE = 0.0f;
    int m_sensIndex = -1;
    int m_e1On = 0;
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
          m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens6Index = -1,
        m_sens7Index = -1, m_sens8Index = -1;
    int m_electrodeSequence = -1;
    float m_allPotential = 0.0f;
    int m_allSensIndex = 3;
    int m_allOn = 0;
    int m_allScan = 0;
};

class ScalarElectrodeFixture : public TechniqueDialog<ScalarElectrodeMembers> {
public:
    ScalarElectrodeFixture();
};

// ---- Electrodes 2 to 8 as arrays; positions 4 and 5 of the sensitivity array hold electrodes 7
// and 6. Two forms: the group handlers show the members without reading the controls (Ze), or
// read them first (ZeA, which also has "Independent Cell") ----
struct ArrayElectrodeMembers {
    float m_initE = 0.0f;
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 7> m_electrodeScan{};
    std::array<int, 7> m_electrodeSensIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> m_electrodeE{};
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allE = 0.0f;
};
struct ArrayElectrodeCellMembers : ArrayElectrodeMembers {
    int m_independentCell = 0;
};

class ArrayElectrodeZeFixture : public TechniqueDialog<ArrayElectrodeMembers> {
public:
    ArrayElectrodeZeFixture();
};

class ArrayElectrodeZeAFixture : public TechniqueDialog<ArrayElectrodeCellMembers> {
public:
    ArrayElectrodeZeAFixture();
};

// ---- The four-channel form: electrodes 2 to 4 with full rows, 5 to 8 with "AC Coupling",
// "Gain 10" and "On" ----
struct FourChannelMembers {
    float m_initE = 0.0f;
    int m_sensIndex = -1;
    std::array<int, 7> m_electrodeOn{};
    std::array<int, 3> m_electrodeScan{};
    std::array<int, 3> m_electrodeSensIndex{-1, -1, -1};
    std::array<float, 3> m_electrodeE{};
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
    int m_e1On = 0;
    int m_scanMode = -1;
    int m_independentCell = 0;
};

class FourChannelFixture : public TechniqueDialog<FourChannelMembers> {
public:
    FourChannelFixture();
};

// ---- The second electrode's scanning form, with its rule and, as some classes carry it, without ----
struct SecondElectrodeMembers {
    float m_initE = 0.0f;
    float m_e2 = 0.0f;
    int m_sens2Index = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
};

class SecondElectrodeFixture : public TechniqueDialog<SecondElectrodeMembers> {
public:
    SecondElectrodeFixture();
};

class SecondElectrodeUnruledFixture : public TechniqueDialog<SecondElectrodeMembers> {
public:
    SecondElectrodeUnruledFixture();
};

// ---- The channel group under both members' names ----
struct ApplyToChannelMembers {
    float m_initE = 0.0f;
    std::array<int, 8> m_applyToChannel{};
    int m_applyToAll = 0;
    int m_currentChannelIndex = 0;
};

class ApplyToChannelFixture : public TechniqueDialog<ApplyToChannelMembers> {
public:
    ApplyToChannelFixture();
};

struct ChannelOnMembers {
    float m_initE = 0.0f;
    std::array<int, 8> m_channelOn{};
    int m_allChannels = 0;
    int m_currentChannel = 0;
};

class ChannelOnFixture : public TechniqueDialog<ChannelOnMembers> {
public:
    ChannelOnFixture();
};

// The fixture classes above as entries of the technique class list, for the checks over tables.
std::span<const TechniqueClassEntry> BlockFixtureClasses();
