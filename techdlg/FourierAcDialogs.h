#pragma once

#include <array>
#include <string_view>

#include "techdlg/TechniqueDialog.h"

// Fourier-transform A.C. voltammetry dialogs: the sweep, the sine laid on it, and how many points
// are recorded in all and per sine period, both chosen from fixed lists. The openers turn point
// counts into list positions and back; the dialogs carry the positions only.

// Index i stands for 8192 x 2^i points.
inline constexpr std::array<std::string_view, 4> g_totalDataPointsNames{"8192", "16384", "32768", "65536"};
// Index i stands for 4 x 2^i points per sine period.
inline constexpr std::array<std::string_view, 7> g_pointsPerSineNames{"4", "8", "16", "32", "64", "128", "256"};

struct FtAcvMembers {
    int m_pointsPerSineIndex = -1;
    int m_sensIndex = -1;
    int m_totalPointsIndex = -1;
    float m_amplitude = 0.0f;
    int m_sweepSegments = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_quietTime = 0.0f;
};

struct FtacvZeBMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0, m_e5Scan = 0, m_e6Scan = 0, m_e7Scan = 0, m_e8Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1, m_sens5Index = -1, m_sens7Index = -1,
        m_sens6Index = -1, m_sens8Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f, m_e5Potential = 0.0f,
        m_e6Potential = 0.0f, m_e7Potential = 0.0f, m_e8Potential = 0.0f;
    int m_pointsPerSineIndex = -1;
    int m_totalPointsIndex = -1;
    float m_amplitude = 0.0f;
    int m_sweepSegments = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_quietTime = 0.0f;
    int m_e1On = 0;
    int m_electrodeSequence = -1;
    int m_individualCells = 0;
    int m_allOn = 0;
    int m_allScan = 0;
    int m_allSensIndex = 3;
    float m_allPotential = 0.0f;
};

struct FtacvZuMembers {
    int m_e2On = 0, m_e3On = 0, m_e4On = 0, m_e5On = 0, m_e6On = 0, m_e7On = 0, m_e8On = 0;
    int m_e2Scan = 0, m_e3Scan = 0, m_e4Scan = 0;
    int m_sensIndex = -1;
    int m_sens2Index = -1, m_sens3Index = -1, m_sens4Index = -1;
    float m_e2Potential = 0.0f, m_e3Potential = 0.0f, m_e4Potential = 0.0f;
    int m_pointsPerSineIndex = -1;
    int m_totalPointsIndex = -1;
    float m_amplitude = 0.0f;
    int m_sweepSegments = 0;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_quietTime = 0.0f;
    int m_e1On = 0;
    int m_electrodeSequence = -1;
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


// Without electrode block; its template carries the sensitivity scale.
class CFtAcv : public TechniqueDialog<FtAcvMembers> {
public:
    CFtAcv();
};

class CFtacvZeB : public TechniqueDialog<FtacvZeBMembers> {
public:
    CFtacvZeB();
};

class CFtacvZu : public TechniqueDialog<FtacvZuMembers> {
public:
    CFtacvZu();
};
