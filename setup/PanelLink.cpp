/*
 * Writes a panel command to the link as 16-bit words once the handshake succeeds.
 */
#include "setup/PanelLink.h"

namespace {

// Only the low 16 bits go out: 0x1234 is sent as 0x34, then 0x12.
void WriteWord(CComPort& link, int value)
{
    link.WriteByte(value & 0xFF);
    link.WriteByte((value >> 8) & 0xFF);
}

}  // namespace

std::int32_t SendPanelCommand(CComPort& link, std::int32_t modelNumber, int code,
                              const std::optional<std::vector<std::int32_t>>& words)
{
    link.m_modelNumber = modelNumber;
    const std::int32_t linked = link.Handshake();
    if (!linked) {
        return 0;
    }
    WriteWord(link, code);
    // An empty vector still sends a count of 0; nullopt sends none.
    if (words) {
        WriteWord(link, static_cast<int>(words->size()));
        for (const std::int32_t word : *words) {
            WriteWord(link, word);
        }
    }
    return linked;
}
