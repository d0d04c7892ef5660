#pragma once

#include <cstdint>

#include "macro/MultiplexerDialog.h"

// "Multiplexer": the channels of a series over the multiplexer, the prompt, the base name, the
// immediate channel set (m_number, 1..64) and the counter/reference connection. "Run Multiplexer"
// sends the connection, then closes the dialog like OK with m_runFlag set.
class CMplexer : public MultiplexerDialog {
public:
    static constexpr std::int32_t kChannelLimit = 64;

    CMplexer();

    // 108 with the connection r as both bytes of its word, 109 with m_dataWord; other codes send
    // only their code word.
    void SendCommand(std::uint32_t code);

    std::int32_t m_relay = -1;  // 0 "Individual", 1 "Common"

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void OnConnectionSet();
    void OnChannelSet();
    void OnRunMultiplexer();
    void OnBrowse();
};
