#pragma once

#include "platform/Dialog.h"
#include "setup/TestZoC.h"

// "Hardware Test", the bench panel of the analog front end over a hardware-test object: each
// button takes the panel's values into the object's fields (a value out of its range shows the
// range message and the button does nothing), runs the object's handler and shows the fields and
// the ADC readings again. No menu command opens it.
class HardwareTestDialog : public plat::Dialog {
public:
    explicit HardwareTestDialog(CTestZoC& test);

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    CTestZoC& m_test;
};
