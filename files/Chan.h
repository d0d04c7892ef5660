#pragma once

#include "platform/Dialog.h"

namespace plat {
class DataExchange;
}

// Data File Channel Assignment: picks one of the eight channels (0 for "Channel 1").
class CChan : public plat::Dialog {
public:
    CChan();

    int m_channel = 0;

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
};
