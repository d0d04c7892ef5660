#pragma once

#include <array>
#include <string>

#include "platform/Dialog.h"

// "Probe Status": a modeless read-out of the inchworm stage's positions and currents, refreshed
// five times a second from the process-wide click-counter state, with a Zero per axis. It sends
// nothing; its timer runs inside a panel's move pumping, so it follows a running move.
class CXyz : public plat::Dialog {
public:
    CXyz();

    void UpdateReadout();
    void OnZero(int axis);

    std::array<float, 3> m_position{};
    std::array<float, 3> m_relative{};
    std::string m_text;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnTimer(unsigned timerId) override;
};
