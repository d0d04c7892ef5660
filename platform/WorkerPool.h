#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {

// Threads kept for pure computations that one call splits into independent parts (the mapping of
// a long curve, the range scan of its values). Run hands out the parts and returns only when all
// are done, the calling thread doing its share, so the helpers never outlive a call's data and
// never touch program state. Starting the threads once saves their start at every repaint.
class WorkerPool {
public:
    explicit WorkerPool(unsigned helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Calls part(i) for every i in [0, parts), on the helpers and the calling thread, and returns
    // when all have returned; then the first exception a part threw is thrown again here. Calls
    // from several threads take turns.
    void Run(std::int64_t parts, const std::function<void(std::int64_t)>& part);

    // The helpers plus the calling thread.
    unsigned Threads() const { return static_cast<unsigned>(m_helpers.size()) + 1; }

private:
    void HelperLoop();
    // Takes and does parts of the current job until none is left.
    void DoParts();

    std::mutex m_runLock;  // one job at a time
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(std::int64_t)>* m_part = nullptr;
    std::int64_t m_parts = 0;
    std::int64_t m_next = 0;
    std::int64_t m_finished = 0;
    std::uint64_t m_job = 0;
    std::exception_ptr m_failure;
    bool m_stopping = false;
    std::vector<std::thread> m_helpers;
};

// The process's pool: one helper fewer than the machine's threads, at most seven, started on
// first use.
WorkerPool& Workers();

}  // namespace plat
