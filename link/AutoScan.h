#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// "Auto Scan?": asks for an instrument model number ("Set Model") or for a port scan
// ("&Auto Scan", which ends the dialog as Cancel). Nothing opens it at present.
class CAutoScan : public plat::Dialog {
public:
    CAutoScan();

    int m_modelNumber;

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
};
