#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "link/ComPort.h"

// The instrument's side of a firmware download: asks the running instrument to enter program
// mode, changes the open port's speed for the boot loader, runs the boot loader's probe exchange
// and sends the image byte by byte at the boot loader's pace. The boot loader does not answer the
// image: the transfer succeeds when every byte has been handed to the port. No user interface:
// the dialog turns the results into messages.
class CFirmwareDownload {
public:
    static constexpr std::uint32_t kProgramModeCommand = 110;
    // The boot loader listens at this speed; a Fast link is switched down to it and back.
    static constexpr std::int32_t kBootLoaderBaud = 19200;
    static constexpr std::int32_t kFastBaud = 115200;
    static constexpr float kSettleMs = 100.0f;
    static constexpr float kBytePauseMs = 0.5f;
    static constexpr std::uint32_t kFirstProbeWindowMs = 10000;
    static constexpr std::uint32_t kProbeWindowMs = 1000;
    static constexpr std::uint32_t kReadyWindowMs = 10000;
    // ProbeBootLoader's result when every probe was echoed and the ready byte came.
    static constexpr std::int32_t kBootLoaderReady = 0;

    explicit CFirmwareDownload(std::int32_t modelNumber);

    // One handshake with the model number (result in m_linkOk); when linked, the command word and,
    // for command 110, a zero word count. Returns m_linkOk.
    std::int32_t SendCommand(std::uint32_t code);
    // Value modulo 65536, low byte first.
    void WriteWord(std::int32_t value);
    // Low 8 bits within the single-byte write window; false when the line did not take it or
    // another port holds the link.
    bool WriteByte(std::int32_t value);
    // Changes the speed of the open port g_comPort (1..12) in place; 9600, 19200 or 115200. Refused
    // while another port holds the link.
    bool SetBaudRate(std::int32_t baud);
    // trunc(g_loopsPerMs x milliseconds) passes of the busy loop.
    static void BusyWait(float milliseconds);

    // kBootLoaderReady, or the step that failed: 1 to 4 for a probe not echoed, 5 for no ready byte.
    std::int32_t ProbeBootLoader();
    // Writes every byte with the pause after it, calling `progress` with the bar position
    // (position x 100 / size + 1) after each. False at the first byte the line did not take.
    bool SendImage(std::span<const std::uint8_t> image, const std::function<void(std::int32_t)>& progress);

    std::int32_t m_linkOk = 0;
    CComPort m_link;
};
