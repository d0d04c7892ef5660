#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/FakeSerialDevice.h"
#include "platform/SerialPort.h"
#include "platform/VirtualClock.h"
#include "tests/TestEnvironment.h"

// An in-memory instrument for the cell dialogs: it answers every handshake (while `answering`)
// and keeps each frame that follows one as a command code and its words, with the virtual time
// at which its first byte came. Installed as the one port for its lifetime.
class InstrumentLine : public plat::FakeSerialDevice {
public:
    struct Frame {
        int code = 0;
        std::vector<int> words;  // the word count, then the data words
        std::uint64_t atMs = 0;

        bool operator==(const Frame& other) const { return code == other.code && words == other.words; }
    };

    InstrumentLine()
    {
        Open(1, 19200);
        g_hComPort = this;
    }
    ~InstrumentLine() override { g_hComPort = &RealComPort(); }
    InstrumentLine(const InstrumentLine&) = delete;
    InstrumentLine& operator=(const InstrumentLine&) = delete;

    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        for (const std::uint8_t byte : bytes) {
            Take(byte);
        }
        return FakeSerialDevice::Write(bytes, timeoutMs);
    }

    // Once a frame of `code` holds `words` words (its count included), `reply` becomes readable;
    // each code has one reply, the last one given.
    void ReplyAfter(int code, std::size_t words, std::vector<std::uint8_t> reply)
    {
        m_replies[code] = Reply{words, std::move(reply)};
    }

    // Frames in order; they compare without their times.
    const std::vector<Frame>& Frames() const { return m_frames; }
    int Handshakes() const { return m_handshakes; }

    bool answering = true;

private:
    enum class State { Idle, ModelCode, Frame };

    void Take(std::uint8_t byte)
    {
        if (m_state != State::ModelCode && byte == ModelCatalog::kSyncByte && (m_state == State::Idle || m_odd == false)) {
            ++m_handshakes;
            m_state = State::Idle;
            if (answering) {
                QueueInput({ModelCatalog::kSyncByte});
                m_state = State::ModelCode;
            }
            return;
        }
        if (m_state == State::ModelCode) {
            QueueInput({ModelCatalog::kAcknowledgeByte});
            m_state = State::Frame;
            m_odd = false;
            m_frames.push_back(Frame{-1, {}, TestClock().ElapsedNanoseconds() / 1000000});
            return;
        }
        if (m_state != State::Frame) {
            return;
        }
        if (!m_odd) {
            m_low = byte;
            m_odd = true;
            return;
        }
        m_odd = false;
        const int word = m_low | (byte << 8);
        Frame& frame = m_frames.back();
        if (frame.code < 0) {
            frame.code = word;
        } else {
            frame.words.push_back(word);
            const auto reply = m_replies.find(frame.code);
            if (reply != m_replies.end() && frame.words.size() == reply->second.words) {
                QueueInput(reply->second.bytes);
            }
        }
    }

    State m_state = State::Idle;
    bool m_odd = false;
    std::uint8_t m_low = 0;
    int m_handshakes = 0;
    std::vector<Frame> m_frames;
    struct Reply {
        std::size_t words = 0;
        std::vector<std::uint8_t> bytes;
    };
    std::map<int, Reply> m_replies;
};

inline void PrintTo(const InstrumentLine::Frame& frame, std::ostream* out)
{
    *out << "{" << frame.code;
    for (const int word : frame.words) {
        *out << ", " << word;
    }
    *out << "}";
}
