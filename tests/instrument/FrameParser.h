#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The simulated instrument's own reading of the wire, written from the protocol, not from the
// program's senders: an idle line carries sync bytes and control bytes; after an accepted
// handshake comes one command frame: the command word, and for the commands that carry one, a
// word count and that many data words (16-bit, low byte first).
class FrameParser {
public:
    struct Frame {
        std::uint16_t code = 0;
        std::vector<std::uint16_t> words;  // data words after the count
        std::vector<std::uint8_t> bytes;   // the frame as received, command word first
    };

    struct Event {
        enum class Kind { Sync, ModelCode, Frame, Control, Stray };
        Kind kind = Kind::Stray;
        std::uint8_t byte = 0;
        Frame frame;
    };

    // Feeds one received byte; returns an event when the byte completes one.
    std::optional<Event> Feed(std::uint8_t byte);
    // After the echo: the next byte is a model code.
    void ExpectModelCode() { m_state = State::ModelCode; }
    // After the acknowledge: the next bytes are one command frame.
    void ExpectFrame();
    // Back to the idle line (a frame cut off, or a refused model code).
    void Reset() { m_state = State::Idle; }
    bool IsIdle() const { return m_state == State::Idle; }

    // Commands whose word is followed by a word count.
    static bool CarriesCount(std::uint16_t code);

private:
    enum class State { Idle, ModelCode, Command, Count, Data };

    std::optional<Event> FeedFrameByte(std::uint8_t byte);
    std::optional<Event> FinishFrame();

    State m_state = State::Idle;
    Frame m_frame;
    std::vector<std::uint8_t> m_wordBytes;  // bytes of the word being assembled
    std::uint16_t m_count = 0;
};
