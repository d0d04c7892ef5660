#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/instrument/Scan.h"

// The step functions (command 66): the instrument holds the start value, then steps between the
// two values on its own clock, sends nothing, and keeps the last value until the escape byte.
// Each level it takes is reported as "state step-code CODE after SECONDS", the seconds of the
// instrument's clock since the command (the time the level was programmed to start).
class StepFunctionScan : public Scan {
public:
    using Report = std::function<void(const std::string&)>;

    // Null when the frame is not the 20 words of the command.
    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, Report report);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override { return false; }
    std::int64_t PointsSent() const override { return 0; }

private:
    StepFunctionScan(const std::vector<std::uint16_t>& words, Report report);
    // Scan seconds at which step `step` begins (0: the start value).
    double StepStart(std::uint32_t step) const;
    int StepCode(std::uint32_t step) const;

    int m_startCode;
    int m_code1;
    int m_code2;
    double m_hold;
    double m_time1;
    double m_time2;
    std::uint32_t m_steps;
    std::uint32_t m_nextStep = 0;  // the first step not reported yet
    Report m_report;
};
