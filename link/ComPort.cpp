/*
 * Carries the byte traffic of all CComPort objects over the one shared device g_hComPort. Opening
 * ends in OpenConfiguredPortWith, which leaves its outcome in g_portOpenFailed; the next Handshake
 * reads that flag, or finds the line hung up, and opens the port again before it sends. Blocking
 * reads go through ReceiveWithin, which measures one window on the installed clock. g_linkOk is
 * shared as well: Open and Handshake set or clear it, and ReadByte clears it when a reply stops
 * halfway, so a command begins with Handshake and reads its reply afterwards.
 */
#include "link/ComPort.h"

#include "app/DocGlobals.h"
#include "link/HeldPortBoxes.h"
#include "link/LinkGlobals.h"
#include "link/LinkHold.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/PortMap.h"
#include "platform/SerialDevice.h"

namespace {

constexpr int kStandardBaud = 19200;
constexpr int kFastBaud = 115200;

// The device waited `waitedMs` of real time without result; a clock that did not see that time
// pass (the virtual clock of tests) is moved on by the rest, so windows counted on it still end.
void CatchUpClock(std::uint32_t tickBefore, std::uint32_t waitedMs)
{
    plat::Clock& clock = plat::CurrentClock();
    // The clock moves on only by what it missed: after a wait of 110 ms, a clock that stood still
    // sleeps 110 ms, and one that already counted 112 ms is left alone.
    const std::uint32_t seen = clock.TickCount() - tickBefore;
    if (seen < waitedMs) {
        clock.Sleep(waitedMs - seen);
    }
}

const char* PortSetupErrorText(std::int32_t code)
{
    switch (code) {
    case 5: return "Can not open com port.";
    case 6: return "Can not open the specified com port. It may be in use.";
    case 7: return "SetupComm function failed. The system may still work.";
    case 8: return "SetCommState function failed. The system may still work.";
    default: return nullptr;
    }
}

}  // namespace

CComPort::CComPort() : m_modelNumber(ModelCatalog::kModelWu) {}

std::int32_t CComPort::Open()
{
    // The hold is tested here because OpenConfiguredPortWith does not ask for it and would close
    // the port under its holder.
    if (Refused()) {
        ShowError(6);
        return 0;
    }
    g_linkOk = 0;
    const plat::SerialOpenStatus status = OpenConfiguredPort();
    // Reported before the status is tested, because an open that only half succeeded has its box
    // too and still goes on to set g_linkOk.
    ReportOpen(status, PortSetupErrorText(5));
    if (!plat::IsOpened(status)) {
        return 0;
    }
    g_linkOk = 1;
    return 1;
}

plat::SerialOpenStatus CComPort::OpenConfiguredPort()
{
    return OpenConfiguredPortWith(&plat::SerialDevice::Open);
}

plat::SerialOpenStatus CComPort::ReopenConfiguredPort()
{
    return OpenConfiguredPortWith(&plat::SerialDevice::Reopen);
}

plat::SerialOpenStatus CComPort::OpenConfiguredPortWith(PortOpener open)
{
    g_hComPort->Close();
    // A port number outside the PortMap range never reaches the device and keeps this status, so
    // it ends as a failed open; the port open before is closed by then.
    plat::SerialOpenStatus status = plat::SerialOpenStatus::NoDevice;
    if (g_comPort >= plat::PortMap::kFirstPort && g_comPort <= plat::PortMap::kLastPort) {
        // Only the value 1 selects 115200 baud; any other g_comFast gives 19200.
        status = (g_hComPort->*open)(g_comPort, g_comFast == 1 ? kFastBaud : kStandardBaud);
    }
    const bool opened = plat::IsOpened(status);
    g_portOpenFailed = opened ? 0 : 1;
    if (opened) {
        // Bytes that waited from before must not be taken for the reply to the first command.
        g_hComPort->Purge();
    }
    return status;
}

bool CComPort::ConfiguredPortUnopened()
{
    return g_portOpenFailed != 0;
}

bool CComPort::ReopenLostPort()
{
    // A line in order is left as it is: reopening at each handshake would close the port and
    // discard its input. The flag covers a port whose last open failed, whatever HungUp says of
    // it.
    if (!g_hComPort->HungUp() && g_portOpenFailed == 0) {
        return true;
    }
    const plat::SerialOpenStatus status = ReopenConfiguredPort();
    const bool opened = plat::IsOpened(status);
    // The later handshakes of one command try again quietly: the first said why.
    if (!m_reopenFailureSaid) {
        ReportOpen(status, plat::Format("Can not open COM %d.\n\nMake sure the instrument is connected and powered on."
                                        "\n\nTo change COM ports, use the Setup > System command.",
                                        g_comPort));
    }
    // A successful open clears the flag, so a later loss is told again: failure (box), failure
    // (quiet), success, failure (box).
    m_reopenFailureSaid = !opened;
    return opened;
}

void CComPort::ReportOpen(plat::SerialOpenStatus status, const std::string& notOpened)
{
    switch (status) {
    case plat::SerialOpenStatus::Ok:
        return;
    case plat::SerialOpenStatus::SettingsRefused:
        ShowError(8);
        return;
    case plat::SerialOpenStatus::InUse:
    case plat::SerialOpenStatus::SpeedRefused:
        ShowError(6);
        return;
    case plat::SerialOpenStatus::NoDevice:
    case plat::SerialOpenStatus::OpenFailed:
        ShowText(notOpened);
        return;
    }
}

void CComPort::ShowError(std::int32_t code)
{
    const char* text = PortSetupErrorText(code);
    if (text != nullptr) {
        ShowText(text);
    }
}

void CComPort::ShowText(const std::string& text)
{
    // ShowError and ReportOpen both end here, so this one switch silences the port-setup boxes of
    // this object.
    if (m_showErrors != 0) {
        CHeldPortBoxes::Tell(text);
    }
}

std::int32_t CComPort::ReadAvailableByte()
{
    // A refused port counts 0 bytes, so it leaves here too and needs no test of its own.
    if (BytesWaiting() == 0) {
        return -1;
    }
    if (g_hComPort->Read(std::span<std::uint8_t>(&m_ioByte, 1), 0) != 1) {
        return -1;
    }
    return m_ioByte;
}

std::size_t CComPort::BytesWaiting() const
{
    return Refused() ? 0 : g_hComPort->BytesWaiting();
}

bool CComPort::LineBackedUp() const
{
    return !Refused() && g_hComPort->LineBackedUp();
}

bool CComPort::InputLossReached() const
{
    // Asked in this order: once input is lost the queue only empties.
    return !Refused() && g_hComPort->InputLost() && g_hComPort->BytesWaiting() == 0;
}

bool CComPort::LineHungUp() const
{
    return Refused() || g_hComPort->HungUp();
}

void CComPort::ArmByteAfterInput(std::uint8_t byte, std::uint64_t count)
{
    if (!Refused()) {
        g_hComPort->ArmByteAfterInput(byte, count);
    }
}

bool CComPort::DisarmByte()
{
    return !Refused() && g_hComPort->DisarmByte();
}

plat::SerialDevice::AheadOfArmed CComPort::WriteAheadOfArmedByte(std::uint8_t byte)
{
    return Refused() ? plat::SerialDevice::AheadOfArmed::NotTaken
                     : g_hComPort->WriteAheadOfArmedByte(byte, kByteWindowMs);
}

plat::SerialDevice::Arrivals CComPort::InputArrivals() const
{
    return Refused() ? plat::SerialDevice::Arrivals{} : g_hComPort->InputArrivals();
}

void CComPort::RestartArrivalGaps()
{
    if (!Refused()) {
        g_hComPort->RestartArrivalGaps();
    }
}

void CComPort::Purge()
{
    if (!Refused()) {
        g_hComPort->Purge();
    }
}

bool CComPort::Refused() const
{
    return CLinkHold::Refuses(this);
}

// The caller passes the start of the window, so several calls can share one: with a start at 1000
// and a window of 110, a call made at tick 1040 waits at most 70 ms more.
std::optional<std::uint8_t> CComPort::ReceiveWithin(std::uint32_t startTick, std::uint32_t windowMs)
{
    if (Refused()) {
        return std::nullopt;
    }
    plat::Clock& clock = plat::CurrentClock();
    for (;;) {
        // The window is tested before each read: a byte arriving right at its end stays queued.
        const std::uint32_t now = clock.TickCount();
        // Unsigned subtraction stays right when the tick count wraps: a start of 0xFFFFFFF0 and a
        // present 0x10 give 32 ms.
        const std::uint32_t elapsed = now - startTick;
        if (elapsed >= windowMs) {
            return std::nullopt;
        }
        const std::uint32_t left = windowMs - elapsed;
        if (g_hComPort->Read(std::span<std::uint8_t>(&m_ioByte, 1), left) == 1) {
            return m_ioByte;
        }
        // After lost input the rest of the window is not waited out, because the stream breaks off
        // here.
        if (InputLossReached()) {
            return std::nullopt;
        }
        // Without this, a clock that stands still would keep elapsed below windowMs and the loop
        // would not end.
        CatchUpClock(now, left);
    }
}

std::int32_t CComPort::ReadByte()
{
    // Cleared at the start of each read, so the flag tells of the latest byte only.
    m_timedOut = 0;
    const std::optional<std::uint8_t> byte = ReceiveWithin(plat::CurrentClock().TickCount(), kReadByteLimitMs);
    if (!byte) {
        m_timedOut = 1;
        // The instrument stopped talking in the middle of a reply: the link is gone. A reply cut
        // by lost input, or refused to this port, says nothing of the link.
        if (!InputLossReached() && !Refused()) {
            g_linkOk = 0;
        }
        return kTimedOutValue;
    }
    return *byte;
}

// Unlike ReadByte, an expiry here leaves g_linkOk alone, so callers can use it where silence is a
// possible answer.
std::int32_t CComPort::ReadByteTimed(std::uint32_t milliseconds)
{
    m_timedOut = 0;
    const std::optional<std::uint8_t> byte = ReceiveWithin(plat::CurrentClock().TickCount(), milliseconds);
    if (!byte) {
        m_timedOut = 1;
        return kTimedOutValue;
    }
    return *byte;
}

// Adds each byte times its weight, lowest byte first: 0x34 then 0x12 give 52 + 18 * 256 = 4660.
// The time limit counts for each byte, not for the whole number, so six bytes at 100 ms may take
// nearly 600 ms. Two bytes of 0xFF also give 65535, so only m_timedOut tells that reading from an
// expiry.
float CComPort::ReadLittleEndian(int byteCount, std::optional<std::uint32_t> timedMs)
{
    // Exact in double up to 6 bytes; rounded once to float at the end.
    double value = 0.0;
    double weight = 1.0;
    for (int i = 0; i < byteCount; ++i) {
        const std::int32_t byte = timedMs ? ReadByteTimed(*timedMs) : ReadByte();
        // Leaving at once keeps m_timedOut set; reading the next byte would clear it and hide the
        // gap.
        if (m_timedOut != 0) {
            return static_cast<float>(kTimedOutValue);
        }
        value += weight * byte;
        weight *= 256.0;
    }
    // A float holds whole numbers exactly up to 16777216, so readings of two and three bytes stay
    // exact, while longer ones may be rounded: 16777217 becomes 16777216.
    return static_cast<float>(value);
}

float CComPort::ReadLE16() { return ReadLittleEndian(2, std::nullopt); }
float CComPort::ReadLE24() { return ReadLittleEndian(3, std::nullopt); }
float CComPort::ReadLE32() { return ReadLittleEndian(4, std::nullopt); }
float CComPort::ReadLE40() { return ReadLittleEndian(5, std::nullopt); }
float CComPort::ReadLE48() { return ReadLittleEndian(6, std::nullopt); }
float CComPort::ReadTimedLE16(std::uint32_t milliseconds) { return ReadLittleEndian(2, milliseconds); }
float CComPort::ReadTimedLE24(std::uint32_t milliseconds) { return ReadLittleEndian(3, milliseconds); }
float CComPort::ReadTimedLE32(std::uint32_t milliseconds) { return ReadLittleEndian(4, milliseconds); }
float CComPort::ReadTimedLE40(std::uint32_t milliseconds) { return ReadLittleEndian(5, milliseconds); }
float CComPort::ReadTimedLE48(std::uint32_t milliseconds) { return ReadLittleEndian(6, milliseconds); }

void CComPort::WriteByte(std::int32_t value)
{
    // The mask takes any value to one byte: 0x1FF and -1 both send 0xFF. The buffer is the one the
    // reads use, so its former content is gone.
    m_ioByte = static_cast<std::uint8_t>(value & 0xff);
    if (Refused()) {
        return;
    }
    const std::uint32_t before = plat::CurrentClock().TickCount();
    // The caller is not told of a byte that was not taken; in a handshake it shows as an echo that
    // does not come.
    if (g_hComPort->Write(std::span<const std::uint8_t>(&m_ioByte, 1), kByteWindowMs) != 1) {
        CatchUpClock(before, kByteWindowMs);
    }
}

plat::SerialDevice::NotedWrite CComPort::WriteByteNotingInput(std::uint8_t byte)
{
    m_ioByte = byte;
    if (Refused()) {
        return {};
    }
    const std::uint32_t before = plat::CurrentClock().TickCount();
    const plat::SerialDevice::NotedWrite noted = g_hComPort->WriteNotingInput(byte, kByteWindowMs);
    // A write that failed has used up its window, so the clock is caught up as in WriteByte.
    if (!noted.written) {
        CatchUpClock(before, kByteWindowMs);
    }
    return noted;
}

bool CComPort::AwaitByte(std::uint8_t wanted)
{
    // The start is taken once for the whole search, so a stream of unwanted bytes cannot prolong
    // the wait beyond one window.
    const std::uint32_t start = plat::CurrentClock().TickCount();
    for (;;) {
        const std::optional<std::uint8_t> byte = ReceiveWithin(start, kByteWindowMs);
        if (!byte) {
            return false;
        }
        if (*byte == wanted) {
            return true;
        }
    }
}

std::int32_t CComPort::Handshake()
{
    // Leaves before g_linkOk is touched, since the flag then tells of the link that another port
    // is using.
    if (Refused()) {
        return 0;
    }
    if (!ReopenLostPort()) {
        g_linkOk = 0;
        return 0;
    }
    // The sync byte must come back before the model code goes out. Each of the two waits has its
    // own window, so a silent instrument costs one window and one that only echoes costs up to
    // two.
    WriteByte(ModelCatalog::kSyncByte);
    if (!AwaitByte(ModelCatalog::kSyncByte)) {
        g_linkOk = 0;
        return 0;
    }
    WriteByte(ModelCatalog::HandshakeCode(m_modelNumber));
    g_linkOk = 1;
    if (!AwaitByte(ModelCatalog::kAcknowledgeByte)) {
        g_linkOk = 0;
        return 0;
    }
    return 1;
}

std::int32_t CComPort::WaitForInput()
{
    if (Refused()) {
        return 0;
    }
    plat::Clock& clock = plat::CurrentClock();
    const std::uint32_t start = clock.TickCount();
    for (;;) {
        // The queue is looked at before the clock, so input that came during the last slice is
        // still counted.
        const std::size_t waiting = g_hComPort->BytesWaiting();
        if (waiting > 0) {
            return static_cast<std::int32_t>(waiting);
        }
        const std::uint32_t now = clock.TickCount();
        if (now - start >= kReadByteLimitMs) {
            return 0;
        }
        // A zero-length peek is not possible, so wait in short slices of the clock.
        clock.Sleep(1);
    }
}

void CComPort::ReadAvailable(std::span<std::uint8_t> buffer, std::uint32_t& count)
{
    // A read with no waiting time takes what is there, at most the size of the buffer; a refused
    // port leaves the buffer untouched.
    count = Refused() ? 0 : static_cast<std::uint32_t>(g_hComPort->Read(buffer, 0));
}
