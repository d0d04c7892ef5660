#pragma once

// The simulated stage on its in-memory line, which can be killed: from then on nothing arrives,
// nothing is taken, and the line reports that it hung up, as a pulled cable or a stage switched
// off does.

#include <cstdint>
#include <span>

#include "tests/support/StageLine.h"

class KillableStageLine : public StageLine {
public:
    using StageLine::StageLine;

    void Kill() { m_dead = true; }

    bool HungUp() const override { return m_dead; }
    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        return m_dead ? 0 : StageLine::Write(bytes, timeoutMs);
    }
    std::size_t Read(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) override
    {
        return m_dead ? 0 : StageLine::Read(buffer, timeoutMs);
    }
    std::size_t BytesWaiting() const override { return m_dead ? 0 : StageLine::BytesWaiting(); }

private:
    bool m_dead = false;
};
