#pragma once

#include <cstdint>

#include "tests/instrument/Scan.h"

// A scan of a point count known from its block: it has finished once that many points went out.
class FixedLengthScan : public Scan {
public:
    bool Finished() const override { return m_pointsSent >= m_pointTotal; }
    std::int64_t PointsSent() const override { return m_pointsSent; }

protected:
    explicit FixedLengthScan(std::int64_t pointTotal = 0) : m_pointTotal(pointTotal) {}

    std::int64_t m_pointTotal;
    std::int64_t m_pointsSent = 0;
};
