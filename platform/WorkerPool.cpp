/*
 * Spreads the numbered parts of one job over waiting helper threads and the caller. Run publishes
 * the job under m_lock and raises m_job, which wakes the helpers; each thread then takes indices
 * in DoParts, and the last part finished signals m_done. m_runLock is held for the whole job, so a
 * part must not call Run on the same pool.
 */
#include "platform/WorkerPool.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace plat {

namespace {

constexpr unsigned kMostThreads = 8;

}  // namespace

WorkerPool::WorkerPool(unsigned helpers)
{
    for (unsigned i = 0; i < helpers; ++i) {
        try {
            m_helpers.emplace_back([this] { HelperLoop(); });
        } catch (const std::system_error&) {
            break;  // no thread to spare: the calling thread does more of the work
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // Set under the lock, so that a helper between testing its condition and falling asleep
        // cannot miss the wake-up.
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
}

void WorkerPool::Run(std::int64_t parts, const std::function<void(std::int64_t)>& part)
{
    if (parts <= 0)
        return;
    const std::lock_guard<std::mutex> running(m_runLock);
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_part = &part;
        m_parts = parts;
        m_next = 0;
        m_finished = 0;
        ++m_job;
    }
    m_wake.notify_all();
    DoParts();
    std::unique_lock<std::mutex> guard(m_lock);
    // DoParts returns once no part is left to take, but helpers may still be working on theirs.
    m_done.wait(guard, [this] { return m_finished == m_parts; });
    // A helper that wakes late finds null and does not touch the caller's function, which may be
    // gone by then.
    m_part = nullptr;
    // A part that threw (out of memory) is reported once every part has ended.
    if (m_failure) {
        std::exception_ptr failure = std::exchange(m_failure, nullptr);
        guard.unlock();
        std::rethrow_exception(failure);
    }
}

void WorkerPool::DoParts()
{
    std::unique_lock<std::mutex> guard(m_lock);
    while (m_part != nullptr && m_next < m_parts) {
        const std::int64_t i = m_next++;
        const std::function<void(std::int64_t)>& part = *m_part;
        guard.unlock();
        std::exception_ptr failure;
        try {
            part(i);
        } catch (...) {
            // An exception leaving a helper thread would terminate the process, and an uncounted
            // part would leave Run waiting forever.
            failure = std::current_exception();
        }
        guard.lock();
        if (failure && !m_failure)
            m_failure = failure;
        if (++m_finished == m_parts)
            m_done.notify_all();
    }
}

void WorkerPool::HelperLoop()
{
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_wake.wait(guard, [&] { return m_stopping || m_job != seen; });
            if (m_stopping)
                return;
            seen = m_job;
        }
        DoParts();
    }
}

WorkerPool& Workers()
{
    // hardware_concurrency may return 0 when unknown, which gives no helpers; 4 gives three and 16
    // gives seven.
    static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1);
    return pool;
}

}  // namespace plat
