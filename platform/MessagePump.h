#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

namespace plat {

class PumpBackend;

// The object that posted events and timers belong to (a window, a dialog, a document); its
// events and timers can be dropped together when it goes away. Null: nobody in particular.
using PumpOwner = const void*;

// The one message queue of the user-interface thread. Long operations are loops that call
// PumpPending() between steps, inside a LoopDepthGuard, so that
// the idle hook stays quiet and commands that must not run under a loop can refuse.
class MessagePump {
public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    // Shorter timer periods are raised to this: the finest period the timers promise.
    static constexpr std::uint32_t kMinimumTimerPeriod = 10;

    // Queues a task; it runs at a later PumpPending(). The only call that other threads may make.
    void Post(std::function<void()> task, PumpOwner target = nullptr);

    // Starts or restarts the timer `id` of `owner`: onTimer runs through the pump each time
    // `periodMilliseconds` of the installed clock have passed. A late timer fires once, not once
    // per missed period.
    void SetTimer(PumpOwner owner, std::uint32_t id, std::uint32_t periodMilliseconds,
                  std::function<void()> onTimer);
    // False when no such timer ran.
    bool KillTimer(PumpOwner owner, std::uint32_t id);
    // Drops every posted event and timer of an owner that is going away.
    void Forget(PumpOwner owner);

    // Handles the toolkit's pending events, then runs the tasks that were posted before the call
    // and every timer that is due, at most `limit` of them together; returns how many ran.
    std::size_t PumpPending(std::size_t limit = kNoLimit);
    // Waits until a task is posted, a timer falls due, a toolkit event arrives or the time is up.
    // Without a backend the wait is a sleep on the installed clock up to the next timer.
    void WaitForEvents(std::uint32_t maxMilliseconds);
    // Pumps until nothing more is waiting, then gives the idle hook its turn; returns the number
    // of tasks and timers run.
    std::size_t ProcessUntilIdle();

    bool HasPendingWork();
    std::size_t PostedCount() const;
    std::size_t TimerCount() const;

    // Long loops on the stack (LoopDepthGuard counts them).
    int LoopDepth() const;
    // True while a long loop runs: closing a document, a second run or a second macro refuse.
    bool IsInLongLoop() const;

    void SetIdleHook(std::function<void()> hook);
    // Runs the idle hook unless a long loop is on the stack or the hook is already running;
    // returns whether it ran.
    bool RunIdle();

    // No idle pass comes while a long loop runs, so the command states (menus, tool bars) are
    // refreshed through this hook instead: when a long loop starts or ends, and every
    // kCommandStatePeriod milliseconds while one pumps.
    static constexpr std::uint32_t kCommandStatePeriod = 250;
    void SetCommandStateHook(std::function<void()> hook);
    // True while that hook runs: update handlers decide states then, and leave the work of an
    // idle pass to the idle pass.
    bool IsRefreshingCommandStates() const;

    // The caller keeps the backend alive; nullptr goes back to the headless behaviour.
    void SetBackend(PumpBackend* backend);

    // Empties the queue and the timers, forgets the idle hook and the backend, depth 0.
    void Reset();

private:
    friend class LoopDepthGuard;
    void EnterLoop();
    void LeaveLoop();

    struct PostedTask {
        std::uint64_t sequence = 0;
        PumpOwner target = nullptr;
        std::function<void()> task;
    };
    struct Timer {
        std::uint32_t period = 0;
        std::uint32_t lastFired = 0;
        std::function<void()> onTimer;
    };
    using TimerKey = std::pair<PumpOwner, std::uint32_t>;

    bool RunNextTaskBefore(std::uint64_t sequenceLimit);
    void RefreshCommandStates();
    std::size_t RunDueTimers(std::size_t limit);
    bool IsDue(const Timer& timer, std::uint32_t now) const;
    std::uint32_t MillisecondsToNextTimer(std::uint32_t now) const;

    mutable std::mutex m_queueMutex;
    std::deque<PostedTask> m_posted;
    std::uint64_t m_nextSequence = 0;
    std::map<TimerKey, Timer> m_timers;
    int m_loopDepth = 0;
    bool m_idleRunning = false;
    std::function<void()> m_idleHook;
    bool m_commandStatesRunning = false;
    std::uint32_t m_commandStatesRefreshed = 0;
    std::function<void()> m_commandStateHook;
    PumpBackend* m_backend = nullptr;
};

// The pump of the user-interface thread.
MessagePump& Pump();

}  // namespace plat
