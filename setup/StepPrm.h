#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// Step Prompt: shows how many of the step functions' steps are done while the instrument runs
// them on its own. After a hold of m_duration at the start potential the odd steps last m_time1
// and the even ones m_time2; the prompt ends with OK when all are done and with Cancel by "&Stop".
// Callers keep m_time1 + m_time2 above 0.
class CStepPrm : public plat::Dialog {
public:
    static constexpr unsigned kTimerId = 2;
    static constexpr std::uint32_t kTimerPeriodMs = 200;

    CStepPrm();

    // The total time of the steps, s: the hold plus every odd and every even step.
    float TotalSeconds() const;
    // Steps done after `elapsedMs` since opening.
    std::int32_t StepsDone(std::uint32_t elapsedMs) const;

    std::int32_t m_total = 0;      // number of steps
    std::int32_t m_remaining = 0;  // remaining steps last shown
    std::uint32_t m_elapsedMs = 0;
    std::uint32_t m_start = 0;
    float m_duration = 0.0f;  // s
    float m_time1 = 0.0f;     // s
    float m_time2 = 0.0f;     // s

protected:
    bool OnInitDialog() override;
    void OnTimer(unsigned timerId) override;
};
