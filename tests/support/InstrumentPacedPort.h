#pragma once

// The line to the simulated instrument as tests see it on a busy machine. The instrument is a
// process of its own: when the machine is loaded it may wait for a processor longer than the
// program's byte windows (110 ms for a handshake echo), and the program would take a busy machine
// for a dead instrument. A read that times out while the instrument process is still runnable
// (or waits on the disk) therefore goes on waiting for it, and so does one while another thread of
// this process is runnable: the port's reader may not yet have handed over a byte the instrument
// sent in time. A window that both let pass asleep ends as before, so silent and dead instruments
// are still seen at once. It also notes when each byte value was last written, on the clock the
// instrument logs by, and holds the program's thread just before and just after each noted write
// when a test asks it to, as a machine too busy to run the program would.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include "platform/SerialDevice.h"

class InstrumentPacedPort : public plat::SerialDevice {
public:
    // The longest a read is drawn out beyond its own window: a bound, should the instrument
    // compute without end.
    static constexpr std::chrono::seconds kMostPatience{30};

    InstrumentPacedPort(plat::SerialDevice& line, pid_t instrument) : m_line(line), m_instrument(instrument) {}

    plat::SerialOpenStatus Open(int portNumber, int baud) override { return m_line.Open(portNumber, baud); }
    plat::SerialOpenStatus Reopen(int portNumber, int baud) override { return m_line.Reopen(portNumber, baud); }
    void Close() override { m_line.Close(); }
    bool IsOpen() const override { return m_line.IsOpen(); }
    bool SetSpeed(int baud) override { return m_line.SetSpeed(baud); }
    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        const std::size_t count = m_line.Write(bytes, timeoutMs);
        const auto written = std::chrono::steady_clock::now();
        for (const std::uint8_t byte : bytes.first(count)) {
            m_lastWritten[byte] = written;
        }
        return count;
    }
    // When the last write that took this byte returned (a noted write: when it was asked of the
    // line); none if it never went out.
    std::optional<std::chrono::steady_clock::time_point> LastWritten(std::uint8_t byte) const
    {
        return m_lastWritten[byte];
    }
    std::size_t BytesWaiting() const override { return m_line.BytesWaiting(); }
    std::size_t BytesArrived() const override { return m_line.BytesArrived(); }
    void TakeInArrived() override { m_line.TakeInArrived(); }
    // Noted as written when the line was asked to write it, after any hold before: the port counts
    // what had come up to the moment it writes, later still.
    NotedWrite WriteNotingInput(std::uint8_t byte, std::uint32_t timeoutMs) override
    {
        if (holdBeforeNotedWrite) {
            holdBeforeNotedWrite();
        }
        const auto writing = std::chrono::steady_clock::now();
        const NotedWrite noted = m_line.WriteNotingInput(byte, timeoutMs);
        if (noted.written) {
            m_lastWritten[byte] = writing;
            m_notedWrites.push_back(writing);
        }
        if (holdAfterNotedWrite) {
            holdAfterNotedWrite();
        }
        return noted;
    }
    // When each noted write that went out was asked of the line, in order.
    const std::vector<std::chrono::steady_clock::time_point>& NotedWrites() const { return m_notedWrites; }

    // Run on the program's thread before and after each noted write goes to the line.
    std::function<void()> holdBeforeNotedWrite;
    std::function<void()> holdAfterNotedWrite;

    bool LineBackedUp() const override { return m_line.LineBackedUp(); }
    bool InputLost() const override { return m_line.InputLost(); }
    void Purge() override { m_line.Purge(); }
    bool HungUp() const override { return m_line.HungUp(); }
    Arrivals InputArrivals() const override { return m_line.InputArrivals(); }
    void RestartArrivalGaps() override { m_line.RestartArrivalGaps(); }
    void ArmByteAfterInput(std::uint8_t byte, std::uint64_t count) override { m_line.ArmByteAfterInput(byte, count); }
    bool DisarmByte() override { return m_line.DisarmByte(); }
    AheadOfArmed WriteAheadOfArmedByte(std::uint8_t byte, std::uint32_t timeoutMs) override
    {
        const AheadOfArmed outcome = m_line.WriteAheadOfArmedByte(byte, timeoutMs);
        if (outcome == AheadOfArmed::Written) {
            m_lastWritten[byte] = std::chrono::steady_clock::now();
        }
        return outcome;
    }

    std::size_t Read(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) override
    {
        std::size_t count = m_line.Read(buffer, timeoutMs);
        // Past lost input nothing more is read: no wait would bring a byte.
        if (count > 0 || timeoutMs == 0 || m_line.InputLost()) {
            return count;
        }
        const auto limit = std::chrono::steady_clock::now() + kMostPatience;
        for (;;) {
            // Asked before the read: once both sides were seen asleep, a last look without waiting
            // still finds a byte the reader handed over just then.
            const bool busy = InstrumentBusy() || OtherThreadBusy();
            count = m_line.Read(buffer, busy ? kSliceMs : 0);
            if (count > 0 || !busy || std::chrono::steady_clock::now() >= limit) {
                return count;
            }
        }
    }

    // The instrument process has work before it: runnable, running, or in an uninterruptible wait.
    bool InstrumentBusy() const { return HasWork("/proc/" + std::to_string(m_instrument) + "/stat"); }

private:
    static constexpr std::uint32_t kSliceMs = 5;

    // A thread of this process other than the caller has work before it.
    static bool OtherThreadBusy()
    {
        const std::string self = std::to_string(::gettid());
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
            if (task.path().filename() != self && HasWork(task.path() / "stat")) {
                return true;
            }
        }
        return false;
    }

    // The task of this stat file is runnable, running, or in an uninterruptible wait.
    static bool HasWork(const std::filesystem::path& statFile)
    {
        std::ifstream stat(statFile);
        std::string text;
        std::getline(stat, text);
        const std::size_t nameEnd = text.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 2 >= text.size()) {
            return false;
        }
        const char state = text[nameEnd + 2];
        return state == 'R' || state == 'D';
    }

    plat::SerialDevice& m_line;
    pid_t m_instrument;
    std::array<std::optional<std::chrono::steady_clock::time_point>, 256> m_lastWritten;
    std::vector<std::chrono::steady_clock::time_point> m_notedWrites;
};
