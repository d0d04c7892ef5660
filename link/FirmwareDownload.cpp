/*
 * Talks to the instrument's boot loader for a firmware update: a command requests program mode,
 * probes check that the loader answers, and the image follows in paced single bytes. The caller
 * keeps this order and makes any speed change before the probes. Writes go straight to the shared
 * device, while replies are read through m_link.
 */
#include "link/FirmwareDownload.h"

#include <cmath>

#include "app/DocGlobals.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/PortMap.h"
#include "platform/SerialDevice.h"

CFirmwareDownload::CFirmwareDownload(std::int32_t modelNumber)
{
    m_link.m_modelNumber = modelNumber;
}

std::int32_t CFirmwareDownload::SendCommand(std::uint32_t code)
{
    m_linkOk = m_link.Handshake();
    if (m_linkOk != 0) {
        WriteWord(static_cast<std::int32_t>(code));
        // This command is followed by one more word, so four bytes go out instead of two.
        if (code == kProgramModeCommand) {
            WriteWord(0);
        }
    }
    return m_linkOk;
}

void CFirmwareDownload::WriteWord(std::int32_t value)
{
    // Low byte first: 0x1234 goes out as 0x34, 0x12.
    WriteByte(value & 0xff);
    WriteByte((value >> 8) & 0xff);
}

bool CFirmwareDownload::WriteByte(std::int32_t value)
{
    // Written here rather than through CComPort::WriteByte, which drops a byte silently: a byte
    // lost from the image must end the download.
    const std::uint8_t byte = static_cast<std::uint8_t>(value & 0xff);
    return !m_link.Refused() && g_hComPort->Write(std::span<const std::uint8_t>(&byte, 1), CComPort::kByteWindowMs) == 1;
}

bool CFirmwareDownload::SetBaudRate(std::int32_t baud)
{
    if (g_comPort < plat::PortMap::kFirstPort || g_comPort > plat::PortMap::kLastPort || !plat::IsSupportedBaud(baud) ||
        m_link.Refused()) {
        return false;
    }
    return g_hComPort->SetSpeed(baud);
}

void CFirmwareDownload::BusyWait(float milliseconds)
{
    // The wait rests on the calibrated g_loopsPerMs: 1000 loops per ms and 0.5 ms give 500 loops.
    // A product below one loop means no wait.
    const float loops = std::trunc(static_cast<float>(g_loopsPerMs) * milliseconds);
    if (loops > 0.0f) {
        plat::CurrentClock().BusyWait(static_cast<std::uint64_t>(loops));
    }
}

std::int32_t CFirmwareDownload::ProbeBootLoader()
{
    const auto& probes = ModelCatalog::kBootProbeBytes;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        WriteByte(probes[i]);
        const std::uint32_t window = i == 0 ? kFirstProbeWindowMs : kProbeWindowMs;
        // Each probe must come back unchanged before the next is sent. An expired window yields
        // 65535 and counts as a wrong answer; failing at the second probe returns 2.
        if (m_link.ReadByteTimed(window) != probes[i]) {
            return static_cast<std::int32_t>(i) + 1;
        }
    }
    if (m_link.ReadByteTimed(kReadyWindowMs) != ModelCatalog::kBootReadyByte) {
        return static_cast<std::int32_t>(probes.size()) + 1;
    }
    return kBootLoaderReady;
}

bool CFirmwareDownload::SendImage(std::span<const std::uint8_t> image,
                                  const std::function<void(std::int32_t)>& progress)
{
    const std::size_t size = image.size();
    for (std::size_t position = 0; position < size; ++position) {
        if (!WriteByte(image[position])) {
            return false;
        }
        BusyWait(kBytePauseMs);
        // Runs from 1 to at most 100: with 200 bytes the first reports 1 and the last 19900 / 200
        // + 1 = 100. An empty image never gets to this division.
        progress(static_cast<std::int32_t>(position * 100 / size + 1));
    }
    return true;
}
