#pragma once

// A line whose instrument sends the fuzz input, in parts: a part's first byte is its length, and
// each read or poll the program makes that finds nothing waiting takes the next part (an empty
// part is a read that times out). It may answer every handshake by itself, so that the replies reach what
// follows the handshake. Installed as the one port for its lifetime.

#include <algorithm>
#include <cstdint>
#include <span>

#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/FakeSerialDevice.h"

namespace fuzz {

class FuzzedInstrument : public plat::FakeSerialDevice {
public:
    FuzzedInstrument(std::span<const std::uint8_t> replies, bool answersHandshakes)
        : m_replies(replies), m_answersHandshakes(answersHandshakes)
    {
        Open(1, 19200);
        g_hComPort = this;
    }
    ~FuzzedInstrument() override { ResetLinkGlobals(); }
    FuzzedInstrument(const FuzzedInstrument&) = delete;
    FuzzedInstrument& operator=(const FuzzedInstrument&) = delete;

    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        for (const std::uint8_t byte : bytes) {
            if (!m_answersHandshakes) break;
            if (m_modelCodeNext) {
                QueueInput({ModelCatalog::kAcknowledgeByte});
                m_modelCodeNext = false;
            } else if (byte == ModelCatalog::kSyncByte) {
                QueueInput({ModelCatalog::kSyncByte});
                m_modelCodeNext = true;
            }
        }
        return FakeSerialDevice::Write(bytes, timeoutMs);
    }

    std::size_t Read(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) override
    {
        TakePartWhenIdle();
        return FakeSerialDevice::Read(buffer, timeoutMs);
    }

    std::size_t BytesWaiting() const override
    {
        const_cast<FuzzedInstrument*>(this)->TakePartWhenIdle();
        return FakeSerialDevice::BytesWaiting();
    }

private:
    void TakePartWhenIdle()
    {
        if (FakeSerialDevice::BytesWaiting() != 0 || m_replies.empty()) return;
        const std::size_t length = std::min<std::size_t>(m_replies[0], m_replies.size() - 1);
        QueueInput(m_replies.subspan(1, length));
        m_replies = m_replies.subspan(1 + length);
    }

    std::span<const std::uint8_t> m_replies;
    bool m_answersHandshakes;
    bool m_modelCodeNext = false;
};

}  // namespace fuzz
