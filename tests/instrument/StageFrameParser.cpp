/*
 * Assembles the incoming bytes into events, with its owner steering the handshake. After a Sync
 * event the owner calls ExpectModelCode, and before the command word it calls ExpectFrame; Feed
 * does not make either change itself. Words are gathered in pairs of bytes, and a finished frame
 * returns the parser to Idle.
 */
#include "tests/instrument/StageFrameParser.h"

#include <algorithm>
#include <utility>

#include "link/ModelCatalog.h"

StageFrameParser::StageFrameParser() : StageFrameParser({0, 1, 2, 4, 79, 90, 111, 112, 130, 131, 132, 133, 134, 135, 136, 137, 140}) {}

StageFrameParser::StageFrameParser(std::vector<int> countedCodes) : m_countedCodes(std::move(countedCodes)) {}

bool StageFrameParser::CarriesCount(int code) const
{
    return std::find(m_countedCodes.begin(), m_countedCodes.end(), code) != m_countedCodes.end();
}

// Drops any half-read word and the previous frame, whose data words would otherwise count towards
// the new one.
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
        // Checked only at a word's first byte, so a second byte of the same value is still data.
        // Going Idle first makes the repeated Feed report a Sync.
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
    // Low byte first: 86 00 in hex gives 134.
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
        // A count of zero completes the frame here, since waiting in Data would swallow the next
        // two bytes.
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
