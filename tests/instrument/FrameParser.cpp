/*
 * A byte-driven state machine that turns received bytes into events. On an idle line each byte
 * gives an event at once; a command frame is gathered word by word and gives one event at its end.
 * The parser does not move from a sync byte to a model code or frame by itself: its owner must
 * call ExpectModelCode and ExpectFrame at the right moments. After a model code or a full frame it
 * is idle again.
 */
#include "tests/instrument/FrameParser.h"

#include <algorithm>
#include <iterator>

#include "link/ModelCatalog.h"

namespace {

// Every command that a sender frames with a word count (the accessory, run, multiplexer, boot,
// DAC adjustment and positioner commands); the others travel as the command word alone.
constexpr std::uint16_t kCountedCommands[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  12,  13,  15,  16,  17,  19,  20,
    22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,
    40,  41,  44,  45,  46,  49,  50,  51,  54,  55,  59,  61,  62,  63,  66,  67,  68,  69,
    70,  71,  72,  74,  77,  80,  81,  82,  84,  85,  88,  90,  91,  92,  93,  94,  97,  100,
    101, 102, 103, 108, 109, 110, 111, 112, 114, 145,
};

bool IsControlByte(std::uint8_t byte)
{
    return byte == ModelCatalog::kEscape || byte == ModelCatalog::kXoff || byte == ModelCatalog::kXon ||
           byte == ModelCatalog::kReverse;
}

}  // namespace

bool FrameParser::CarriesCount(std::uint16_t code)
{
    return std::find(std::begin(kCountedCommands), std::end(kCountedCommands), code) != std::end(kCountedCommands);
}

void FrameParser::ExpectFrame()
{
    // Reset changes the state alone, so the remains of a frame that was cut off are cleared here
    // before new bytes arrive.
    m_state = State::Command;
    m_frame = Frame{};
    m_wordBytes.clear();
    m_count = 0;
}

std::optional<FrameParser::Event> FrameParser::Feed(std::uint8_t byte)
{
    switch (m_state) {
    case State::Idle: {
        Event event;
        event.byte = byte;
        if (byte == ModelCatalog::kSyncByte) {
            event.kind = Event::Kind::Sync;
        } else if (IsControlByte(byte)) {
            event.kind = Event::Kind::Control;
        }
        // A byte that is neither sync nor control goes out with the default kind, Stray.
        return event;
    }
    case State::ModelCode: {
        m_state = State::Idle;
        Event event;
        event.kind = Event::Kind::ModelCode;
        event.byte = byte;
        return event;
    }
    case State::Command:
        // Tested on the first byte of the command word only; the same value as its high byte, or
        // later in the frame, is data.
        if (m_wordBytes.empty() && byte == ModelCatalog::kSyncByte) {
            // No command code reads as the sync byte: a handshake that carried no command (the
            // detection scan) is followed by a new one.
            m_state = State::Idle;
            // The state is idle by now, so this second pass reports the byte as a sync event and
            // cannot recurse again.
            return Feed(byte);
        }
        return FeedFrameByte(byte);
    default:
        return FeedFrameByte(byte);
    }
}

std::optional<FrameParser::Event> FrameParser::FeedFrameByte(std::uint8_t byte)
{
    m_frame.bytes.push_back(byte);
    m_wordBytes.push_back(byte);
    if (m_wordBytes.size() < 2) {
        return std::nullopt;
    }
    // Low byte first: the bytes 3, 0, 1, 0, 0, 128 give command 3, a count of 1 and the data word
    // 32768.
    const auto word = static_cast<std::uint16_t>(m_wordBytes[0] | (m_wordBytes[1] << 8));
    m_wordBytes.clear();
    switch (m_state) {
    case State::Command:
        m_frame.code = word;
        if (!CarriesCount(word)) {
            return FinishFrame();
        }
        m_state = State::Count;
        return std::nullopt;
    case State::Count:
        m_count = word;
        // A zero count must end the frame here, since the data state compares sizes only after it
        // has added a word.
        if (m_count == 0) {
            return FinishFrame();
        }
        m_state = State::Data;
        return std::nullopt;
    default:
        m_frame.words.push_back(word);
        if (m_frame.words.size() == m_count) {
            return FinishFrame();
        }
        return std::nullopt;
    }
}

std::optional<FrameParser::Event> FrameParser::FinishFrame()
{
    m_state = State::Idle;
    Event event;
    event.kind = Event::Kind::Frame;
    event.frame = std::move(m_frame);
    // A moved-from frame has unspecified contents, so it is replaced with an empty one.
    m_frame = Frame{};
    return event;
}
