#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Dialog.h"
#include "probe/ZaberRelay.h"

// "Zaber Motor Test Panel": one Zaber instruction at a time, built from a command, a motor and a
// value, relayed through the instrument; the bytes sent and received are shown raw. Its waits
// block without pumping messages; the relay's reader takes the reply (16 s for its first byte, as
// for 25 mm actuators).
class CZaber : public plat::Dialog, public CZaberRelay {
public:
    CZaber();

    void OnSend();

    std::int32_t m_commandIndex = 4;  // "21: Move Relative"
    std::int32_t m_motor = 1;         // the device number, 0 all
    double m_data = 0.0;
    std::int32_t m_dataUnit = 0;  // 0 um, 1 microsteps
    std::array<std::string, 6> m_sentText;
    std::array<std::string, 6> m_replyText;
    std::string m_replyStepsText;
    std::string m_replyUmText;

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    // Reads the six reply bytes and shows the first `boxes` (nothing when the reply never came).
    void ReadReply(int boxes);
    void ShowReplyData();
};
