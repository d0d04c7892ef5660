#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/SerialDevice.h"

// The serial link to the instrument: a small value object that every instrument-talking part
// embeds. All instances share the one port (g_hComPort, link/LinkGlobals.h); an instance adds only
// its model number, a time-out flag, a message switch and a one-byte buffer.
//
// Waits are counted on the installed clock, but the bytes are awaited through the device's own
// timed read, so a real line is waited for in real time while a virtual clock still sees every
// window pass. Every read has a time limit: a silent instrument ends in the link-failure path.
//
// While another port holds the link (CLinkHold), this one is refused at once: nothing is read,
// written or purged, reads end as expired, the handshake fails, input counts read 0 and the line
// reads as hung up (nothing will come to this port), and g_linkOk is left as it is.
class CComPort {
public:
    // Window of a single-byte write and of each handshake step, ms.
    static constexpr std::uint32_t kByteWindowMs = 110;
    // Limit of the reads that would otherwise wait for ever (ReadByte and the readers on it), ms.
    static constexpr std::uint32_t kReadByteLimitMs = 2000;
    // What a read returns when its window expired.
    static constexpr std::int32_t kTimedOutValue = 65535;
    // Size of the driver's input queue; ReadAvailable's buffer should hold this much.
    static constexpr std::size_t kInputQueueBytes = plat::SerialDevice::kInputQueueBytes;

    CComPort();
    ~CComPort() = default;
    CComPort(const CComPort&) = default;
    CComPort& operator=(const CComPort&) = default;

    // Opens port g_comPort at the speed of g_comFast; 1 on success. Refused with box 6 while
    // another port holds the link; a port that another program holds gets box 6 too.
    std::int32_t Open();
    // Opens port g_comPort at the speed of g_comFast, closing what was open and discarding what
    // waits. A failure is remembered, so that the next handshake opens the port again. Every open
    // of the configured port goes through here; this one finds the number's device afresh.
    static plat::SerialOpenStatus OpenConfiguredPort();
    // The same on the device the port had (SerialDevice::Reopen), should it have had one: for a
    // check that keeps to the instrument found, never to one that took its number since.
    static plat::SerialOpenStatus ReopenConfiguredPort();
    // The last open of the configured port failed.
    static bool ConfiguredPortUnopened();
    // Box for a port-setup failure (codes 5 to 8) when m_showErrors is set.
    void ShowError(std::int32_t code);

    // The next received byte, or -1 when none is waiting.
    std::int32_t ReadAvailableByte();
    // The next byte within kReadByteLimitMs; on expiry m_timedOut = 1, g_linkOk = 0 and 65535.
    // At lost input (InputLossReached) every read ends at once as expired; the link stays.
    std::int32_t ReadByte();
    // The next byte within the given time; on expiry m_timedOut = 1 and 65535.
    std::int32_t ReadByteTimed(std::uint32_t milliseconds);

    // Little-endian readings of 2 to 6 bytes, rounded once to float; 65535 at the first byte that
    // did not come (the bytes before are dropped, m_timedOut stays set).
    float ReadLE16();
    float ReadLE24();
    float ReadLE32();
    float ReadLE40();
    float ReadLE48();
    float ReadTimedLE16(std::uint32_t milliseconds);
    float ReadTimedLE24(std::uint32_t milliseconds);
    float ReadTimedLE32(std::uint32_t milliseconds);
    float ReadTimedLE40(std::uint32_t milliseconds);
    float ReadTimedLE48(std::uint32_t milliseconds);

    // Writes the low 8 bits, trying for up to 110 ms; a byte the line does not take is dropped.
    void WriteByte(std::int32_t value);
    // Writes `byte` as WriteByte does and notes what had been received when it went out
    // (SerialDevice::WriteNotingInput); a refused port writes and notes nothing.
    plat::SerialDevice::NotedWrite WriteByteNotingInput(std::uint8_t byte);
    // Sync, echo, model code, acknowledge; sets or clears g_linkOk. 1 when linked. A port whose
    // device went away (the line hung up) or that could not be opened last time is opened again
    // first, on the device it had (SerialDevice::Reopen), so that an instrument switched off and
    // on, or plugged in again, answers, and no other instrument is spoken to; when that
    // open fails, its box says why (once for this object: the later handshakes of one command
    // try again quietly) and nothing is sent.
    std::int32_t Handshake();
    // Waits (at most kReadByteLimitMs) until input is waiting; returns the count, 0 on expiry.
    std::int32_t WaitForInput();
    // Bytes received and not yet read, at once.
    std::size_t BytesWaiting() const;
    // The system's line buffer for the port is backed up as far as the port saw: the instrument
    // may be held back behind it.
    bool LineBackedUp() const;
    // Moves every waiting byte that fits into the buffer; count receives how many.
    void ReadAvailable(std::span<std::uint8_t> buffer, std::uint32_t& count);
    // Received input was lost since the last purge (the input queue overflowed, or the driver lost
    // bytes) and every byte received before the loss has been read: the stream breaks off here.
    bool InputLossReached() const;
    // The line went away (cable pulled, instrument off): nothing more will arrive.
    bool LineHungUp() const;
    // The port itself writes `byte` once `count` bytes beyond those read so far have arrived.
    void ArmByteAfterInput(std::uint8_t byte, std::uint64_t count);
    // Drops the armed byte; true when it went out.
    bool DisarmByte();
    // Writes `byte` unless the armed byte went out (a refused port writes nothing).
    plat::SerialDevice::AheadOfArmed WriteAheadOfArmedByte(std::uint8_t byte);
    // Bytes received since the port was opened and how they were spaced (nothing for a refused
    // port).
    plat::SerialDevice::Arrivals InputArrivals() const;
    // The longest gap between arrivals is timed afresh: the next gap counts from the last arrival.
    void RestartArrivalGaps();
    // Discards the input not yet read.
    void Purge();
    // Another port holds the link: this one may neither read nor write.
    bool Refused() const;

    std::int32_t m_showErrors = 1;
    std::int32_t m_timedOut = 0;
    std::int32_t m_modelNumber;
    std::uint8_t m_ioByte = 0;

private:
    using PortOpener = plat::SerialOpenStatus (plat::SerialDevice::*)(int portNumber, int baud);

    // OpenConfiguredPort with the device's Open or Reopen.
    static plat::SerialOpenStatus OpenConfiguredPortWith(PortOpener open);
    // Opens the configured port again, on its device, when that went away or its last open failed;
    // false, after the box, when it cannot be opened.
    bool ReopenLostPort();
    // The box of an open that failed or half succeeded (when m_showErrors is set); `notOpened`
    // tells of a port that could not be opened at all.
    void ReportOpen(plat::SerialOpenStatus status, const std::string& notOpened);
    void ShowText(const std::string& text);
    // One byte arriving before `windowMs` have passed since `startTick`, or none.
    std::optional<std::uint8_t> ReceiveWithin(std::uint32_t startTick, std::uint32_t windowMs);
    // Waits one handshake window for `wanted`, dropping other bytes.
    bool AwaitByte(std::uint8_t wanted);
    float ReadLittleEndian(int byteCount, std::optional<std::uint32_t> timedMs);

    // This object's last open of a lost port failed, and its box was shown.
    bool m_reopenFailureSaid = false;
};
