#pragma once

#include <cstdint>

#include "link/ComPort.h"
#include "macro/MrunPrm2.h"

// "Run External Trigger Waiting": waits before a run of a series for the instrument's trigger, a
// byte 0 on the link, after SendCommand(101) has asked for it. The trigger ends it with OK, as
// "&Resume" does (which first sends ESC so that the instrument stops waiting); "&End Run" ends it
// with Cancel and leaves the instrument to the caller.
class CMrunPrm3 : public CMrunPrm2 {
public:
    static constexpr std::uint32_t kTriggerCommand = 101;

    CMrunPrm3();

    // The handshake with m_modelNumber, then the code word and for 101 the word count 0; nothing is
    // sent, and nothing said, when the instrument does not answer.
    void SendCommand(std::uint32_t code);

    CComPort m_link;
    std::int32_t m_modelNumber;

protected:
    void OnTimer(unsigned timerId) override;
    void OnOK() override;

private:
    void WriteWord(std::int32_t value);
};
