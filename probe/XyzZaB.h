#pragma once

#include <string>

#include "platform/Dialog.h"

// "Probe Status" of the actuator stage: a modeless read-out of the actuator and piezo positions,
// absolute and relative to their zeros, and of the probe and substrate currents while they are
// measured, refreshed five times a second from the shared positioner state. It sends nothing; its
// Zero buttons set the zeros that the actuator panel shows.
class CXyzZaB : public plat::Dialog {
public:
    CXyzZaB();

    void UpdateReadout();
    void OnStageZero(int axis);
    void OnPiezoZero(int axis);

    // The text last formatted for a box.
    std::string m_text;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnTimer(unsigned timerId) override;
};
