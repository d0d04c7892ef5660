#pragma once

#include "platform/Dialog.h"

// Special Plots (polarization resistance): the potential at zero current and the window around it.
class CPolarR : public plat::Dialog {
public:
    CPolarR();

    float m_eZeroCurrent = 0.0f;  // V
    float m_window = 0.0f;        // V

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
};
