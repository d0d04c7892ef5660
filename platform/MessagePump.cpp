/*
 * Runs posted tasks, timers and two hooks on the thread that pumps. Post puts tasks in a queue
 * guarded by a mutex; PumpPending lets the backend handle toolkit events, then takes tasks in
 * sequence order, then due timers. Callbacks run with the mutex released and may post, pump or
 * change timers themselves, so the code works from copies and looks things up again. The loop
 * depth silences the idle hook and turns on the periodic refresh of command states.
 */
#include "platform/MessagePump.h"

#include <algorithm>
#include <vector>

#include "platform/Clock.h"
#include "platform/PumpBackend.h"

namespace plat {

namespace {

MessagePump g_pump;

// Clears a "running" flag however the guarded code ends.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    // Sets false rather than the earlier value, so a user must check that the flag is clear before
    // making one of these.
    ~RunningFlag() { m_flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& m_flag;
};

}  // namespace

MessagePump& Pump()
{
    return g_pump;
}

void MessagePump::Post(std::function<void()> task, PumpOwner target)
{
    {
        const std::lock_guard lock(m_queueMutex);
        // Numbered under the lock, so the sequence rises from front to back of the queue;
        // RunNextTaskBefore relies on that.
        m_posted.push_back(PostedTask{m_nextSequence++, target, std::move(task)});
    }
    // The lock is released by now, so the backend is not called with the queue held.
    if (m_backend != nullptr) {
        m_backend->Wake();
    }
}

void MessagePump::SetTimer(PumpOwner owner, std::uint32_t id, std::uint32_t periodMilliseconds,
                           std::function<void()> onTimer)
{
    // Creates the entry or reuses the one with the same owner and id, which restarts that timer.
    Timer& timer = m_timers[TimerKey{owner, id}];
    timer.period = std::max(periodMilliseconds, kMinimumTimerPeriod);
    // Counting starts now, so the first run comes a full period later.
    timer.lastFired = CurrentClock().TickCount();
    timer.onTimer = std::move(onTimer);
}

bool MessagePump::KillTimer(PumpOwner owner, std::uint32_t id)
{
    return m_timers.erase(TimerKey{owner, id}) > 0;
}

void MessagePump::Forget(PumpOwner owner)
{
    std::erase_if(m_timers, [owner](const auto& entry) { return entry.first.first == owner; });
    const std::lock_guard lock(m_queueMutex);
    std::erase_if(m_posted, [owner](const PostedTask& posted) { return posted.target == owner; });
}

std::size_t MessagePump::PumpPending(std::size_t limit)
{
    if (m_backend != nullptr) {
        m_backend->ProcessToolkitEvents();
    }
    std::uint64_t sequenceLimit = 0;
    {
        const std::lock_guard lock(m_queueMutex);
        // Read after the toolkit events, so tasks that those events post still run in this call.
        sequenceLimit = m_nextSequence;
    }
    // Tasks posted while these run wait for the next call, so a task that posts itself again
    // cannot hold a loop here for ever.
    std::size_t ran = 0;
    while (ran < limit && RunNextTaskBefore(sequenceLimit)) {
        ++ran;
    }
    // Timers get what the tasks left: with a limit of 5 and 3 tasks run, at most 2 timers fire.
    ran += RunDueTimers(limit - ran);
    if (m_loopDepth > 0 && m_commandStateHook &&
        static_cast<std::uint32_t>(CurrentClock().TickCount() - m_commandStatesRefreshed) >= kCommandStatePeriod) {
        RefreshCommandStates();
    }
    return ran;
}

bool MessagePump::RunNextTaskBefore(std::uint64_t sequenceLimit)
{
    std::function<void()> task;
    {
        const std::lock_guard lock(m_queueMutex);
        // The front has the lowest sequence, so if it is too new, the rest are too.
        if (m_posted.empty() || m_posted.front().sequence >= sequenceLimit) {
            return false;
        }
        // Taken out of the queue before it runs, so a task that pumps does not meet itself again.
        task = std::move(m_posted.front().task);
        m_posted.pop_front();
    }
    task();
    return true;
}

std::size_t MessagePump::RunDueTimers(std::size_t limit)
{
    // Handlers may add or erase timers, which could invalidate an iterator over the map; a list of
    // keys stays usable.
    std::vector<TimerKey> keys;
    for (const auto& entry : m_timers) {
        keys.push_back(entry.first);
    }
    std::size_t fired = 0;
    for (const TimerKey& key : keys) {
        if (fired >= limit) {
            break;
        }
        // A handler may have killed or restarted any timer, or pumped the queue itself.
        const auto found = m_timers.find(key);
        const std::uint32_t now = CurrentClock().TickCount();
        if (found == m_timers.end() || !IsDue(found->second, now)) {
            continue;
        }
        // Set before the handler runs, so a nested pump does not fire the same timer at once. With
        // period 100, last fired at 1000 and now 1350, it runs once and is next due at 1450.
        found->second.lastFired = now;
        // A copy: the handler may kill its own timer while it runs.
        const std::function<void()> onTimer = found->second.onTimer;
        onTimer();
        ++fired;
    }
    return fired;
}

bool MessagePump::IsDue(const Timer& timer, std::uint32_t now) const
{
    // Unsigned difference: correct across the wrap of the tick count.
    return static_cast<std::uint32_t>(now - timer.lastFired) >= timer.period;
}

std::uint32_t MessagePump::MillisecondsToNextTimer(std::uint32_t now) const
{
    // The largest value stands for no timer and leaves the caller's own maximum in force in
    // WaitForEvents.
    std::uint32_t soonest = std::numeric_limits<std::uint32_t>::max();
    for (const auto& entry : m_timers) {
        const Timer& timer = entry.second;
        const std::uint32_t elapsed = now - timer.lastFired;
        // The test keeps the unsigned subtraction from wrapping when a timer is overdue.
        const std::uint32_t remaining = elapsed >= timer.period ? 0 : timer.period - elapsed;
        soonest = std::min(soonest, remaining);
    }
    return soonest;
}

void MessagePump::WaitForEvents(std::uint32_t maxMilliseconds)
{
    if (HasPendingWork()) {
        return;
    }
    const std::uint32_t wait =
        std::min(maxMilliseconds, MillisecondsToNextTimer(CurrentClock().TickCount()));
    if (m_backend != nullptr) {
        m_backend->WaitForEvents(wait);
    } else {
        CurrentClock().Sleep(wait);
    }
}

std::size_t MessagePump::ProcessUntilIdle()
{
    std::size_t total = 0;
    // Tasks posted during one pass are left to the next, so passes repeat until one runs nothing.
    for (std::size_t ran = PumpPending(); ran > 0; ran = PumpPending()) {
        total += ran;
    }
    RunIdle();
    return total;
}

bool MessagePump::HasPendingWork()
{
    {
        const std::lock_guard lock(m_queueMutex);
        if (!m_posted.empty()) {
            return true;
        }
    }
    return !m_timers.empty() && MillisecondsToNextTimer(CurrentClock().TickCount()) == 0;
}

std::size_t MessagePump::PostedCount() const
{
    const std::lock_guard lock(m_queueMutex);
    return m_posted.size();
}

std::size_t MessagePump::TimerCount() const
{
    return m_timers.size();
}

int MessagePump::LoopDepth() const
{
    return m_loopDepth;
}

bool MessagePump::IsInLongLoop() const
{
    return m_loopDepth > 0;
}

void MessagePump::SetIdleHook(std::function<void()> hook)
{
    m_idleHook = std::move(hook);
}

bool MessagePump::RunIdle()
{
    if (m_loopDepth > 0 || m_idleRunning || !m_idleHook) {
        return false;
    }
    const RunningFlag running(m_idleRunning);
    // A copy, since the hook may install another one while it runs.
    const std::function<void()> hook = m_idleHook;
    hook();
    return true;
}

void MessagePump::SetCommandStateHook(std::function<void()> hook)
{
    m_commandStateHook = std::move(hook);
}

bool MessagePump::IsRefreshingCommandStates() const
{
    return m_commandStatesRunning;
}

void MessagePump::RefreshCommandStates()
{
    // An update handler may start a loop of its own or pump: the refresh under way covers it.
    if (m_commandStatesRunning || !m_commandStateHook) {
        return;
    }
    const RunningFlag running(m_commandStatesRunning);
    // Stamped before the hook runs, so the period counts from the start of a refresh.
    m_commandStatesRefreshed = CurrentClock().TickCount();
    const std::function<void()> hook = m_commandStateHook;
    hook();
}

void MessagePump::SetBackend(PumpBackend* backend)
{
    m_backend = backend;
}

// m_nextSequence keeps its value: starting again from 0 would put new tasks below the limit of a
// PumpPending still under way.
void MessagePump::Reset()
{
    {
        const std::lock_guard lock(m_queueMutex);
        m_posted.clear();
    }
    m_timers.clear();
    m_loopDepth = 0;
    m_idleRunning = false;
    m_idleHook = nullptr;
    m_commandStatesRunning = false;
    m_commandStatesRefreshed = 0;
    m_commandStateHook = nullptr;
    m_backend = nullptr;
}

void MessagePump::EnterLoop()
{
    // Raised before the refresh so that the hook already sees IsInLongLoop() as true.
    ++m_loopDepth;
    RefreshCommandStates();
}

void MessagePump::LeaveLoop()
{
    // A reset between entering and leaving has already put the depth back to 0.
    if (m_loopDepth > 0) {
        --m_loopDepth;
    }
    // Comes after the decrement, so the hook sees the new depth; leaving an inner loop takes it
    // from 2 to 1, which still counts as a long loop.
    RefreshCommandStates();
}

}  // namespace plat
