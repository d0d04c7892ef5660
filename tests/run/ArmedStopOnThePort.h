#pragma once

// Where the real port's armed stop went out against where the scan's last point ended, both in the
// port's count of received bytes: judged from the port's own record, not from when the instrument
// read the stop, so a stop a point late fails however slow the instrument is to read it.

#include <cstddef>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "link/LinkGlobals.h"
#include "platform/SerialPort.h"
#include "run/RunEngine.h"

class ArmedStopOnThePort {
public:
    // Notes what the program has read, at a pump of the scan's loop with `engine` held there; the
    // instrument sends `bytesPerPoint` bytes a point.
    void NoteHold(const CRunEngine& engine, std::size_t bytesPerPoint)
    {
        m_readAtHold = engine.InputBytesRead();
        m_pointsAtHold = engine.m_pointCount;
        m_bytesPerPoint = bytesPerPoint;
    }

    std::int32_t PointsAtHold() const { return m_pointsAtHold; }

    // The scan's last point came `pointsAfterTheHold` points after those stored at the hold: the
    // stop was due as its bytes had come, and went out once the reader had taken them in. How many
    // came with them depends on how soon the reader woke (on a loaded machine, hundreds of points
    // have been seen), so only that it was not early is judged there.
    void ExpectTheStopAfter(std::int64_t pointsAfterTheHold) const
    {
        ASSERT_TRUE(m_readAtHold) << "no hold";
        const std::optional<plat::SerialPort::ArmedByteSent> sent = RealComPort().LastArmedByteSent();
        ASSERT_TRUE(sent) << "the port's armed stop never went out";
        // A loop that reads a point in several readings may be held between them: the bytes read
        // then run up to a point beyond the points stored.
        const std::uint64_t lastPointEnd =
            *m_readAtHold + static_cast<std::uint64_t>(pointsAfterTheHold) * m_bytesPerPoint;
        EXPECT_LE(sent->dueAt, lastPointEnd) << "due after the last point";
        EXPECT_GT(sent->dueAt + m_bytesPerPoint, lastPointEnd) << "due before the last point";
        EXPECT_GE(sent->sentAt, sent->dueAt) << "sent before it was due";
    }

private:
    std::optional<std::uint64_t> m_readAtHold;
    std::int32_t m_pointsAtHold = 0;
    std::size_t m_bytesPerPoint = 0;
};
