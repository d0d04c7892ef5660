#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ByteRing.h"
#include "platform/SerialDevice.h"

namespace plat {

// An in-memory serial line for unit tests of link code. Input comes from QueueInput or from
// scripted exchanges: when the bytes written since the previous exchange equal an exchange's
// request, its reply becomes readable. Every written byte lands in the transcript. A read that
// finds nothing returns at once (a time-out costs no time), so tests stay fast and exact.
// Open and Purge empty the input as the real line does: queue input after opening. Queued input
// arrives when it is queued, timed on the installed clock (a test's clock is its line's time); an
// armed byte lands in the transcript as the input reaches its count.
class FakeSerialDevice : public SerialDevice {
public:
    FakeSerialDevice() = default;

    // Test set-up.
    void SetOpenResult(SerialOpenStatus status) { openResult_ = status; }
    void QueueInput(std::span<const std::uint8_t> bytes);
    void QueueInput(std::initializer_list<std::uint8_t> bytes);
    void ExpectExchange(std::vector<std::uint8_t> request, std::vector<std::uint8_t> reply);
    // Refuse writes from now on (a line that does not take bytes).
    void SetWritesBlocked(bool blocked) { writesBlocked_ = blocked; }
    // The driver reports received bytes lost here (an overrun): nothing queued from now on is read.
    void ReportOverrun() { input_.MarkLost(); }
    // The system's line buffer for the port is full: the sender may be held back.
    void ReportLineFull() { lineBackedUp_ = true; }

    // Observations.
    const std::vector<std::uint8_t>& Transcript() const { return transcript_; }
    void ClearTranscript() { transcript_.clear(); }
    bool ScriptFinished() const { return exchanges_.empty(); }
    // Descriptions of writes that did not match the scripted request; empty when all matched.
    const std::vector<std::string>& ScriptErrors() const { return scriptErrors_; }
    int OpenedPort() const { return openedPort_; }
    int Baud() const { return baud_; }
    int OpenCount() const { return openCount_; }
    int PurgeCount() const { return purgeCount_; }

    // SerialDevice.
    SerialOpenStatus Open(int portNumber, int baud) override;
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    bool SetSpeed(int baud) override;
    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override;
    std::size_t Read(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) override;
    std::size_t BytesWaiting() const override { return input_.Size(); }
    bool InputLost() const override { return input_.Lost(); }
    bool LineBackedUp() const override { return lineBackedUp_; }
    // Counts the input queued before the byte.
    NotedWrite WriteNotingInput(std::uint8_t byte, std::uint32_t timeoutMs) override;
    void Purge() override;
    Arrivals InputArrivals() const override;
    void RestartArrivalGaps() override { longestGapMs_.reset(); }
    void ArmByteAfterInput(std::uint8_t byte, std::uint64_t count) override;
    bool DisarmByte() override;
    AheadOfArmed WriteAheadOfArmedByte(std::uint8_t byte, std::uint32_t timeoutMs) override;

private:
    struct Exchange {
        std::vector<std::uint8_t> request;
        std::vector<std::uint8_t> reply;
    };

    void MatchExchanges();
    // Input reaching the line: into the queue, counted, and the armed byte sent when it is due.
    void Receive(std::span<const std::uint8_t> bytes);
    void SendArmedByteIfDue();

    SerialOpenStatus openResult_ = SerialOpenStatus::Ok;
    bool open_ = false;
    bool writesBlocked_ = false;
    bool lineBackedUp_ = false;
    int openedPort_ = 0;
    int baud_ = 0;
    int openCount_ = 0;
    int purgeCount_ = 0;
    ByteRing input_{kInputQueueBytes};
    std::uint64_t bytesReceived_ = 0;
    std::uint32_t lastArrivalTick_ = 0;  // on the installed clock
    std::optional<std::uint64_t> longestGapMs_;
    std::optional<std::pair<std::uint8_t, std::uint64_t>> armed_;  // the byte and the received count it waits for
    bool armedSent_ = false;
    std::vector<std::uint8_t> transcript_;
    std::vector<std::uint8_t> pendingWrite_;  // written since the last matched exchange
    std::deque<Exchange> exchanges_;
    std::vector<std::string> scriptErrors_;
};

}  // namespace plat
