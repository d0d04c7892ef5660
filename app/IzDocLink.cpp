#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "app/ProgramFiles.h"
#include "link/AutoScanProgress.h"
#include "link/LinkGlobals.h"
#include "link/LinkHold.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/SerialDevice.h"
#include "platform/UiServices.h"

namespace {

constexpr std::int32_t kPortCount = 12;
constexpr std::uint32_t kDetectionPauseMs = 500;
// The one-byte word of command 145: a value that nothing ever sets.
constexpr std::int32_t kCommand145Word = 0;

bool AutoscanEnabled()
{
    const CIzApp* app = TheIzApp();
    return app == nullptr || app->IsAutoscanEnabled() != 0;
}

// Reopening or scanning the port would cut the link from under the port that holds it: refused
// with the port's in-use message.
bool ReportLinkHeld(CIzDoc& document)
{
    if (!CLinkHold::Refuses(nullptr)) {
        return false;
    }
    document.ErrorMessage(3);
    return true;
}

}  // namespace

std::int32_t CIzDoc::OpenComPort()
{
    return OpenComPortBy(&CComPort::OpenConfiguredPort);
}

std::int32_t CIzDoc::OpenComPortBy(plat::SerialOpenStatus (*open)())
{
    if (g_skipNextPortOpen != 0) {
        g_skipNextPortOpen = 0;
        return 0;
    }
    if (g_linkOk != 0) {
        return 0;
    }
    if (ReportLinkHeld(*this)) {
        return 0;
    }
    const plat::SerialOpenStatus status = open();
    if (status == plat::SerialOpenStatus::InUse) {
        // Another program holds the port: that, not a missing instrument, is what the user hears.
        g_reportFirstOpenFailure = 0;
        StartupSilentError(ErrorText(3, m_currentFolder));
        return 0;
    }
    if (!plat::IsOpened(status) && status != plat::SerialOpenStatus::SpeedRefused) {
        ErrorMessage(1);
        if (g_reportFirstOpenFailure != 0) {
            if (!AutoscanEnabled()) {
                plat::ShowMessage("Error", "Can not open COM port.", plat::MessageIcon::Warning);
            }
            g_reportFirstOpenFailure = 0;
        }
        return 0;
    }
    g_reportFirstOpenFailure = 0;
    if (status == plat::SerialOpenStatus::SpeedRefused) {
        ErrorMessage(g_comPort == 1 ? 2 : 3);
        return 0;
    }
    if (status == plat::SerialOpenStatus::SettingsRefused) {
        ErrorMessage(22);
    }
    g_linkOk = 1;
    return 1;
}

void CIzDoc::ScanComPorts(std::vector<std::int32_t>& ports)
{
    ports.clear();
    CComPort link;
    link.m_showErrors = 0;
    link.m_modelNumber = m_modelNumber;
    CAutoScanProgress progress;
    progress.Show();
    for (std::int32_t port = 1; port <= kPortCount; ++port) {
        g_comPort = port;
        if (link.Open() != 0 && link.Handshake() != 0) {
            ports.push_back(port);
        }
        progress.SetProgress(static_cast<std::int16_t>(port), static_cast<std::int16_t>(kPortCount));
    }
    progress.DestroyWindow();
}

void CIzDoc::DetectInstrument()
{
    if (ReportLinkHeld(*this)) {
        return;
    }
    const std::int32_t previous = g_comPort;
    std::vector<std::int32_t> ports;
    ScanComPorts(ports);
    if (ports.empty()) {
        g_comPort = previous;
    } else {
        const bool previousAnswered = std::find(ports.begin(), ports.end(), previous) != ports.end();
        const std::int32_t chosen = ports.size() > 1 && previousAnswered ? previous : ports.front();
        g_comPort = chosen;
        WriteSettingsFile(1);
        g_instrumentDetected = 1;
        if (ports.size() > 1 && chosen != previous) {
            plat::ShowMessage(g_programFiles.BaseName(),
                              plat::Format("Instrument detected on COM %d.\n\nTo change COM ports, use the Setup > System command.",
                                           chosen),
                              plat::MessageIcon::None);
        }
    }
    // The scan leaves the last port tried open, and the link-ok flag of that port: the chosen
    // port is opened afresh, or the reopen below would keep the handle on the wrong port.
    g_linkOk = 0;
    m_muxPresent = OpenComPort();
}

void CIzDoc::AutoDetectInstrument(std::int32_t force, std::int32_t showErrors)
{
    if ((g_instrumentDetected != 0 && force == 0) || g_linkOk != 0) {
        return;
    }
    CIzApp* app = TheIzApp();
    if (app == nullptr || app->IsAutoscanEnabled() == 0) {
        return;
    }
    const std::int32_t savedShowErrors = m_showErrors;
    m_showErrors = showErrors;
    // Stored as disabled while the scan runs: a program that dies in it starts without a scan.
    app->DisableAutoscan();
    DetectInstrument();
    app->SetAutoscanEnabled(1);
    plat::CurrentClock().Sleep(kDetectionPauseMs);
    m_showErrors = savedShowErrors;
}

std::string CIzDoc::GetExeFolder() const
{
    return g_programFiles.ExecutableFolder().string();
}

std::int32_t CIzDoc::HasNoData() const
{
    return m_params.pointCount < 1 && m_params.dataSetsA < 1 && m_params.dataSetsB < 1 ? 1 : 0;
}

void CIzDoc::SendCommand(std::uint32_t code)
{
    m_comPort.m_modelNumber = m_modelNumber;
    m_muxPresent = m_comPort.Handshake();
    if (m_muxPresent == 0) {
        return;
    }
    WriteWord(static_cast<std::int32_t>(code));
    // Replies are awaited with the link's time-out.
    const auto readReply = [this]() -> std::optional<std::int32_t> {
        const std::int32_t byte = m_comPort.ReadByte();
        if (m_comPort.m_timedOut != 0) {
            return std::nullopt;
        }
        return byte;
    };
    switch (code) {
    case 108:
    case 109:
        WriteWord(1);
        WriteWord(code == 108 ? (m_muxRelay & 0xff) : m_muxChannelCount);
        // The instrument answered its handshake: a multiplexer that stays silent is no multiplexer.
        m_muxChannel = readReply().value_or(0);
        break;
    case 114:
        WriteWord(2);
        WriteWord(m_command114Words[0]);
        WriteWord(m_command114Words[1]);
        // A reply that never comes counts as a lost instrument.
        if (!readReply()) {
            m_muxPresent = 0;
        }
        break;
    case 145:
        WriteWord(1);
        WriteWord(kCommand145Word & 0xff);
        break;
    default:
        break;
    }
}

void CIzDoc::WriteWord(std::int32_t value)
{
    m_comPort.WriteByte(value & 0xff);
    m_comPort.WriteByte((value >> 8) & 0xff);
}
