#pragma once

// Holds a thread of this process still, as a machine too busy to run it would, until released: a
// signal stops the thread inside its handler. It is sent only while the thread waits in poll() and
// nothing can wake it, so the thread is never caught holding a lock. Holding the serial port's
// reader so leaves what the instrument sends in the system's queues for the port, however much.
// One thread at a time.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

class ThreadHold {
public:
    // The threads of this process.
    static std::set<pid_t> Threads()
    {
        std::set<pid_t> threads;
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
            threads.insert(static_cast<pid_t>(std::stol(task.path().filename().string())));
        }
        return threads;
    }

    // The one thread `start` began; 0 when it began none or several.
    static pid_t ThreadStartedBy(const std::function<void()>& start)
    {
        const std::set<pid_t> before = Threads();
        start();
        pid_t started = 0;
        int count = 0;
        for (const pid_t thread : Threads()) {
            if (!before.contains(thread)) {
                started = thread;
                ++count;
            }
        }
        return count == 1 ? started : 0;
    }

    // Holds `thread` once it is seen waiting in poll(); the caller has made sure that nothing
    // can wake it from there any more (its input taken in, the line quiet).
    explicit ThreadHold(pid_t thread)
    {
        if (!OpenPipe(s_entered) || !OpenPipe(s_release)) {
            ADD_FAILURE() << "no pipes to hold a thread with";
            return;
        }
        struct sigaction action {};
        action.sa_handler = &StayUntilReleased;
        sigemptyset(&action.sa_mask);
        ::sigaction(Signal(), &action, &m_previous);
        if (!WaitUntilPolling(thread)) {
            ADD_FAILURE() << "thread " << thread << " was never seen waiting in poll()";
            return;
        }
        if (::syscall(SYS_tgkill, ::getpid(), thread, Signal()) != 0) {
            ADD_FAILURE() << "thread " << thread << " took no signal";
            return;
        }
        char entered = 0;
        m_held = ::read(s_entered[0].load(), &entered, 1) == 1;
        EXPECT_TRUE(m_held) << "thread " << thread << " did not stop";
    }

    ~ThreadHold()
    {
        Release();
        for (std::atomic<int>* pipe : {s_entered, s_release}) {
            ::close(pipe[0].exchange(-1));
            ::close(pipe[1].exchange(-1));
        }
        ::sigaction(Signal(), &m_previous, nullptr);
    }

    ThreadHold(const ThreadHold&) = delete;
    ThreadHold& operator=(const ThreadHold&) = delete;

    bool Held() const { return m_held; }

    // The thread sleeps in poll(): /proc gives the number of the system call it waits in.
    static bool Polling(pid_t thread)
    {
        std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/syscall");
        long number = -1;
        if (!(file >> number)) {
            return false;  // "running"
        }
#ifdef SYS_poll
        if (number == SYS_poll) {
            return true;
        }
#endif
        return number == SYS_ppoll;
    }

    // Lets the thread go on; returns once it has left the handler.
    void Release()
    {
        if (m_held) {
            char byte = 1;
            m_held = ::write(s_release[1].load(), &byte, 1) != 1 || ::read(s_entered[0].load(), &byte, 1) != 1;
        }
    }

private:
    static int Signal() { return SIGRTMIN + 2; }

    // Tells that it stopped, waits for the release, tells that it goes.
    static void StayUntilReleased(int)
    {
        const int saved = errno;
        char byte = 0;
        [[maybe_unused]] const ssize_t stopped = ::write(s_entered[1].load(), &byte, 1);
        while (::read(s_release[0].load(), &byte, 1) < 0 && errno == EINTR) {
        }
        [[maybe_unused]] const ssize_t going = ::write(s_entered[1].load(), &byte, 1);
        errno = saved;
    }

    static bool WaitUntilPolling(pid_t thread)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Polling(thread)) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Both ends of a pipe; false if none could be made.
    static bool OpenPipe(std::atomic<int> (&ends)[2])
    {
        int made[2] = {-1, -1};
        if (::pipe(made) != 0) {
            return false;
        }
        ends[0] = made[0];
        ends[1] = made[1];
        return true;
    }

    // Read by the handler on the held thread: atomic, so that it sees them as they were made.
    static inline std::atomic<int> s_entered[2] = {-1, -1};
    static inline std::atomic<int> s_release[2] = {-1, -1};
    struct sigaction m_previous {};
    bool m_held = false;
};
