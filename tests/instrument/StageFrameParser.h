#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The stage's own reading of the wire, from the positioner protocol: a sync byte opens a
// handshake, the next byte is the model code; after the acknowledge one frame follows: the command
// word and, for the codes the stepper-and-piezo stage takes with a count, the count and that many
// data words. Outside a frame the escape byte stops a move.
class StageFrameParser {
public:
    // The codes of the stepper-and-piezo stage and its stepper-motor driver.
    StageFrameParser();
    // A stage that takes `countedCodes` with a count.
    explicit StageFrameParser(std::vector<int> countedCodes);

    struct Frame {
        int code = 0;
        std::vector<int> words;  // data words after the count
        bool counted = false;
    };
    struct Event {
        enum class Kind { Sync, ModelCode, Frame, Escape, Stray };
        Kind kind = Kind::Stray;
        std::uint8_t byte = 0;
        Frame frame;
    };

    std::optional<Event> Feed(std::uint8_t byte);
    void ExpectModelCode() { m_state = State::ModelCode; }
    void ExpectFrame();
    void Reset() { m_state = State::Idle; }

private:
    enum class State { Idle, ModelCode, Command, Count, Data };

    std::optional<Event> FeedWordByte(std::uint8_t byte);
    bool CarriesCount(int code) const;

    std::vector<int> m_countedCodes;

    State m_state = State::Idle;
    Frame m_frame;
    std::vector<std::uint8_t> m_word;
    int m_count = 0;
};
