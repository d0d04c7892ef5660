#pragma once

#include <array>
#include <string_view>

#include "techdlg/Electrode2Members.h"
#include "techdlg/TechniqueDialog.h"

// A.C. voltammetry dialogs of the single-electrode series other than the supported one, the one of
// series Wed with a second electrode, and the A.C. amperometry dialog. Each class is its member
// record (declared in exchange order, the list choice last) and its descriptor.

// "Bias DC Current": kept in this order (a sorted list would put "Below 1 Hz" first).
inline constexpr std::array<std::string_view, 4> g_biasDcCurrentNames{"Off", "Below 1 Hz", "Below 100 Hz", "On"};

// CAcvKi, and the start of every A.C. voltammetry class.
struct AcvKiMembers {
    int m_autoSens = 0;
    float m_amplitude = 0.0f;
    float m_finalE = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_incrE = 0.0f;
    float m_quietTime = 0.0f;
    int m_sensIndex = -1;
    float m_pulsePeriod = 0.0f;  // the sample period
};
struct AcvKoMembers : AcvKiMembers {
    int m_sensListChoice = 1;
};
struct AcvBiasMembers : AcvKiMembers {
    int m_biasDcCurrent = -1;
};
// CAcvKaa, CAcvKaB: QCM and automatic sensitivity are independent here.
struct AcvKaaMembers : AcvBiasMembers {
    int m_qcmOn = 0;
};
struct AcvKiBMembers : AcvBiasMembers {
    int m_sensListChoice = 0;
};
struct AcvKiCMembers : AcvBiasMembers {
    int m_sensListChoice = 1;
};
struct AcvWedMembers : AcvBiasMembers, Electrode2CheckMembers {
    int m_sensListChoice = 1;
};

// CActb: the sample interval is a time here.
struct ActbMembers {
    float m_amplitude = 0.0f;
    float m_initE = 0.0f;
    float m_frequency = 0.0f;
    float m_quietTime = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_sensIndex = -1;
    int m_sensListChoice = 1;
};

class CAcvKaa : public TechniqueDialog<AcvKaaMembers> {
public:
    CAcvKaa();
};

class CAcvKaB : public TechniqueDialog<AcvKaaMembers> {
public:
    CAcvKaB();
};

class CAcvKi : public TechniqueDialog<AcvKiMembers> {
public:
    CAcvKi();
};

class CAcvKiB : public TechniqueDialog<AcvKiBMembers> {
public:
    CAcvKiB();
};

class CAcvKiC : public TechniqueDialog<AcvKiCMembers> {
public:
    CAcvKiC();
};

class CAcvKo : public TechniqueDialog<AcvKoMembers> {
public:
    CAcvKo();
};

class CAcvWed : public TechniqueDialog<AcvWedMembers> {
public:
    CAcvWed();
};

class CActb : public TechniqueDialog<ActbMembers> {
public:
    CActb();
};
