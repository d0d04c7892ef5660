#pragma once

#include "platform/Dialog.h"

// Open Circuit Potential Measurement: shows one measured potential; the caller sets m_value and
// runs it modally. OK closes it.
class COpenCirE : public plat::Dialog {
public:
    COpenCirE();

    float m_value = 0.0f;  // V

protected:
    bool OnInitDialog() override;
};
