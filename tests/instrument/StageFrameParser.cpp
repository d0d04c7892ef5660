#include "tests/instrument/StageFrameParser.h"

#include "link/ModelCatalog.h"

namespace {

// Codes that carry a word count, with the count the stage expects.
struct Counted {
    int code;
    int words;
};
constexpr Counted kCounted[] = {
    {0, 1}, {1, 0}, {2, 0}, {4, 1}, {79, 6}, {90, 5}, {111, 2}, {112, 2}, {131, 6}, {133, 6}, {134, 1}, {137, 0},
};

bool CarriesCount(int code)
{
    for (const Counted& entry : kCounted) {
        if (entry.code == code) {
            return true;
        }
    }
    return false;
}

}  // namespace

void StageFrameParser::ExpectFrame()
{
    m_state = State::Command;
    m_frame = Frame{};
    m_word.clear();
    m_count = 0;
}

std::optional<StageFrameParser::Event> StageFrameParser::Feed(std::uint8_t byte)
{
    Event event;
    event.byte = byte;
    switch (m_state) {
    case State::Idle:
        if (byte == ModelCatalog::kSyncByte) {
            event.kind = Event::Kind::Sync;
        } else if (byte == ModelCatalog::kEscape) {
            event.kind = Event::Kind::Escape;
        }
        return event;
    case State::ModelCode:
        m_state = State::Idle;
        event.kind = Event::Kind::ModelCode;
        return event;
    case State::Command:
        if (m_word.empty() && byte == ModelCatalog::kSyncByte) {
            // A handshake that carried no command is followed by a new one.
            m_state = State::Idle;
            return Feed(byte);
        }
        return FeedWordByte(byte);
    default: return FeedWordByte(byte);
    }
}

std::optional<StageFrameParser::Event> StageFrameParser::FeedWordByte(std::uint8_t byte)
{
    m_word.push_back(byte);
    if (m_word.size() < 2) {
        return std::nullopt;
    }
    const int word = m_word[0] | m_word[1] << 8;
    m_word.clear();
    switch (m_state) {
    case State::Command:
        m_frame.code = word;
        if (!CarriesCount(word)) {
            break;
        }
        m_frame.counted = true;
        m_state = State::Count;
        return std::nullopt;
    case State::Count:
        m_count = word;
        if (m_count > 0) {
            m_state = State::Data;
            return std::nullopt;
        }
        break;
    default:
        m_frame.words.push_back(word);
        if (static_cast<int>(m_frame.words.size()) < m_count) {
            return std::nullopt;
        }
        break;
    }
    m_state = State::Idle;
    Event event;
    event.kind = Event::Kind::Frame;
    event.frame = m_frame;
    return event;
}
