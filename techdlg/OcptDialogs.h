#pragma once

#include <array>

#include "techdlg/TechniqueDialog.h"

// Open circuit potential - time dialogs of the other series: the run time, the sample interval
// and the two potential limits (never compared with each other); per series QCM recording, part
// of the four-channel block, or the channel block. Members are declared in exchange order.

struct OcptZiMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
};

struct OcptZuMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    std::array<int, 4> m_acCoupling{};
    std::array<int, 4> m_gain10{};
    std::array<int, 4> m_electrodeOn{};
    int m_e1On = 0;
};

struct OcptWaMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    std::array<int, 8> m_channelOn{};
    int m_allChannels = 0;
    int m_currentChannel = 0;
};

struct OcptKaAMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_qcmOn = 0;
};

struct OcptKabMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
    int m_qcmOn = 0;
};

struct OcptKiMembers {
    float m_runTime = 0.0f;
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
};

struct OcptKiaMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
};

struct OcptKiDMembers {
    float m_highELimit = 0.0f;
    float m_lowELimit = 0.0f;
    float m_sampleInterval = 0.0f;
    float m_runTime = 0.0f;
};

class COcptZi : public TechniqueDialog<OcptZiMembers> {
public:
    COcptZi();
};

class COcptZu : public TechniqueDialog<OcptZuMembers> {
public:
    COcptZu();
};

class COcptWa : public TechniqueDialog<OcptWaMembers> {
public:
    COcptWa();
};

class COcptKaA : public TechniqueDialog<OcptKaAMembers> {
public:
    COcptKaA();
};

class COcptKab : public TechniqueDialog<OcptKabMembers> {
public:
    COcptKab();
};

class COcptKi : public TechniqueDialog<OcptKiMembers> {
public:
    COcptKi();
};

class COcptKia : public TechniqueDialog<OcptKiaMembers> {
public:
    COcptKia();
};

class COcptKiD : public TechniqueDialog<OcptKiDMembers> {
public:
    COcptKiD();
};
