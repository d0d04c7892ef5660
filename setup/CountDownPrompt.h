#pragma once

#include <cstdint>

#include "platform/Dialog.h"
#include "res/TimedPromptTemplates.h"

// What tells one count-down prompt from another: its resource, how often its timer ticks,
// whether its exchange holds the two counts to 0..32767, and the boxes of the two counts.
struct CountDownRow {
    const plat::DialogTemplate& (*dialogTemplate)();
    std::uint32_t timerPeriodMs;
    bool rangeChecked;
    int totalBox = kIdcPromptTotal;
    int remainingBox = kIdcPromptRemaining;
};

// The engine of the timed prompts that count down whole units (seconds, or drop periods) while
// the instrument holds a state: the caller sets m_total and m_remaining and runs the prompt
// modally. It ends with OK from its timer when the count is used up, and with Cancel when the user
// presses the end button. Pause/Resume stops the count; the part of a unit counted before the
// pause is dropped. Tick counts are compared by unsigned difference, so a wrap of the 32-bit tick
// count is harmless.
class CountDownPrompt : public plat::Dialog {
public:
    static constexpr unsigned kTimerId = 2;
    static constexpr std::int32_t kMaximumCount = 32767;

    // Sets the total and the remaining count to the same number (seconds or drops).
    void SetCount(std::int32_t count);
    bool WaitsForPerson() const override { return false; }

    std::int32_t m_total = 0;      // box 349
    std::int32_t m_remaining = 0;  // box 350, counted down
    std::int32_t m_paused = 0;
    std::int32_t m_counted = 0;    // whole units subtracted since m_start
    std::uint32_t m_start = 0;     // tick count at opening or at the last resume

protected:
    explicit CountDownPrompt(const CountDownRow& row);

    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnTimer(unsigned timerId) override;

    // Length of one counted unit, ms.
    virtual std::uint32_t UnitMilliseconds() const;
    // Takes the units that passed since the last count off m_remaining; time prompts take them all.
    virtual void CountUnits(std::int32_t units);

private:
    void OnPauseResume();

    const CountDownRow& m_row;
};
