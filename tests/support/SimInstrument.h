#pragma once

// Starts the simulated instrument (tests/instrument/) for a test and points COM<n> at its
// pseudo-terminal through the port map's environment override. Header-only: every test program
// that talks to the instrument includes it. While it runs, the real port is reached through an
// InstrumentPacedPort, so that a busy machine does not pass for a silent instrument.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "link/LinkGlobals.h"
#include "platform/PortMap.h"
#include "platform/SerialPort.h"
#include "tests/support/InstrumentPacedPort.h"
#include "tests/support/TestPaths.h"

extern char** environ;

class SimInstrumentProcess {
public:
    // Generous: on a loaded machine the instrument may wait long for its first turn.
    static constexpr std::chrono::milliseconds kStartLimit{30000};
    static constexpr std::string_view kTimeScaleOption = "--time-scale=";

    // Starts the instrument with these options (see tests/instrument/SimOptions.h) and points
    // COM<port> at it. A log of what it received is always kept (LogLines).
    explicit SimInstrumentProcess(int port, std::vector<std::string> options = {}) : m_port(port)
    {
        m_logPath = std::filesystem::temp_directory_path() /
                    ("izlab-sim-" + std::to_string(::getpid()) + "-" + std::to_string(++s_instances) + ".log");
        std::filesystem::remove(m_logPath);
        options.push_back("--log=" + m_logPath.string());
        for (const std::string& option : options) {
            if (option.starts_with(kTimeScaleOption)) {
                m_timeScale = std::strtod(option.c_str() + kTimeScaleOption.size(), nullptr);
            }
        }
        Spawn(options);
        ReadDevicePath();
        if (!m_devicePath.empty()) {
            ::setenv(plat::PortMap::EnvironmentVariable(m_port).c_str(), m_devicePath.c_str(), 1);
        }
        PaceThePort();
    }

    ~SimInstrumentProcess()
    {
        if (m_pacedPort && g_hComPort == &*m_pacedPort) {
            g_hComPort = &RealComPort();
        }
        ::unsetenv(plat::PortMap::EnvironmentVariable(m_port).c_str());
        if (m_toChild >= 0) {
            ::close(m_toChild);  // the instrument ends when its standard input closes
        }
        if (m_fromChild >= 0) {
            ::close(m_fromChild);
        }
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
        std::error_code ignored;
        std::filesystem::remove(m_logPath, ignored);
    }

    SimInstrumentProcess(const SimInstrumentProcess&) = delete;
    SimInstrumentProcess& operator=(const SimInstrumentProcess&) = delete;

    // Ends the instrument at once, as a pulled cable or a power cut does: its end of the line
    // closes and nothing more is sent.
    void Kill()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            m_pid = 0;
        }
    }

    // Stops the instrument's process where it is, as a machine too busy to run it would, until
    // Resume; what it sent stays sent. Returns once it has stopped.
    void Suspend()
    {
        if (m_pid > 0 && ::kill(m_pid, SIGSTOP) == 0) {
            int status = 0;
            ::waitpid(m_pid, &status, WUNTRACED);
        }
    }
    void Resume()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGCONT);
        }
    }

    // The program's port (the real one) reached through the paced port again, as after start; for
    // tests that reset the program's globals while the instrument stays on.
    void PaceThePort()
    {
        if (m_pid > 0 && g_hComPort == &RealComPort()) {
            m_pacedPort.emplace(RealComPort(), m_pid);
            g_hComPort = &*m_pacedPort;
        }
    }

    // The program's port from now on: `line` (a test's own serial port) reached through the paced
    // port.
    void PaceThePort(plat::SerialDevice& line)
    {
        if (m_pid > 0) {
            m_pacedPort.emplace(line, m_pid);
            g_hComPort = &*m_pacedPort;
        }
    }

    bool Started() const { return !m_devicePath.empty(); }
    // The program's port as this instrument paces it; none once the program's globals were reset.
    const InstrumentPacedPort* PacedPort() const { return m_pacedPort ? &*m_pacedPort : nullptr; }
    InstrumentPacedPort* PacedPort() { return m_pacedPort ? &*m_pacedPort : nullptr; }
    const std::string& DevicePath() const { return m_devicePath; }
    int Port() const { return m_port; }
    // How many times faster than real time the instrument scans (its --time-scale option).
    double TimeScale() const { return m_timeScale; }

    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::ifstream log(m_logPath);
        for (std::string line; std::getline(log, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Waits, in real time and at most `limit`, until the log satisfies `done`; the instrument runs
    // in its own process, so what the program wrote reaches the log a little later.
    bool WaitForLog(const std::function<bool(const std::vector<std::string>&)>& done,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(15000)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (done(LogLines())) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Waits until the log holds this exact line.
    bool WaitForLine(const std::string& line, std::chrono::milliseconds limit = std::chrono::milliseconds(15000)) const
    {
        return WaitForLog([&line](const std::vector<std::string>& lines) { return Count(lines, line) > 0; }, limit);
    }

    static long Count(const std::vector<std::string>& lines, const std::string& line)
    {
        long count = 0;
        for (const std::string& candidate : lines) {
            count += candidate == line ? 1 : 0;
        }
        return count;
    }

    // Waits until the log shows a scan ended (by the program's ESC or by itself) after sending at
    // least `points` points.
    bool WaitForRunEnd(long points) const
    {
        const std::string prefix = "run end ";
        return WaitForLog([&prefix, points](const std::vector<std::string>& lines) {
            return std::any_of(lines.begin(), lines.end(), [&prefix, points](const std::string& line) {
                return line.starts_with(prefix) && std::stol(line.substr(prefix.size())) >= points;
            });
        });
    }

    // The first point the instrument made in the reversed direction, from its log; -1 when it did
    // not reverse.
    static std::int64_t InstrumentTurn(const std::vector<std::string>& log)
    {
        const std::vector<std::int64_t> turns = InstrumentTurns(log);
        return turns.empty() ? -1 : turns.front();
    }

    // The first point the instrument made in the reversed direction after each reverse, in order.
    static std::vector<std::int64_t> InstrumentTurns(const std::vector<std::string>& log)
    {
        const std::string prefix = "reverse at point ";
        std::vector<std::int64_t> turns;
        for (const std::string& line : log) {
            if (line.starts_with(prefix)) {
                turns.push_back(std::stoll(line.substr(prefix.size())));
            }
        }
        return turns;
    }

    // When point `index` (from 0) of the last run began to leave for the line, from a log kept with
    // --log-point-times: the start of the write that handed over its last byte. None if it never
    // left.
    static std::optional<std::chrono::steady_clock::time_point> PointLeftAt(const std::vector<std::string>& log,
                                                                            std::int64_t index)
    {
        return PointEventAt(log, index, " left at ");
    }

    // When the instrument made point `index` (from 0) of the last run (--log-point-times). None if
    // it never made it.
    static std::optional<std::chrono::steady_clock::time_point> PointMadeAt(const std::vector<std::string>& log,
                                                                            std::int64_t index)
    {
        return PointEventAt(log, index, " made at ");
    }

    // How many points of the last run the instrument had made, and had handed to the line, by the
    // end of the log (--log-point-times).
    static std::int64_t PointsMade(const std::vector<std::string>& log) { return PointsBy(log, " made at "); }
    static std::int64_t PointsLeft(const std::vector<std::string>& log) { return PointsBy(log, " left at "); }

    // Whether the line was full at some time in [from, to) of the last run (--log-point-times):
    // what the instrument made then waited in it for the line.
    static bool LineFullBetween(const std::vector<std::string>& log, std::chrono::steady_clock::time_point from,
                                std::chrono::steady_clock::time_point to)
    {
        const std::string full = "line full at ";
        const std::string clear = "line clear at ";
        std::optional<std::chrono::steady_clock::time_point> fullSince;
        for (auto line = LastRunStart(log); line != log.end(); ++line) {
            if (line->starts_with(full)) {
                fullSince = TimeOf(line->substr(full.size()));
            } else if (line->starts_with(clear) && fullSince) {
                if (*fullSince < to && TimeOf(line->substr(clear.size())) > from)
                    return true;
                fullSince.reset();
            }
        }
        return fullSince && *fullSince < to;
    }

private:
    // N of the last line "points N<event>T" of the last run; 0 when there is none.
    static std::int64_t PointsBy(const std::vector<std::string>& log, const std::string& event)
    {
        const auto first = LastRunStart(log);
        for (auto line = log.end(); line != first;) {
            --line;
            const std::size_t split = line->find(event);
            if (line->starts_with("points ") && split != std::string::npos)
                return std::stoll(line->substr(7, split - 7));
        }
        return 0;
    }

    // The line after the last run's start: "run N", not "run end N".
    static std::vector<std::string>::const_iterator LastRunStart(const std::vector<std::string>& log)
    {
        const auto run = std::find_if(log.rbegin(), log.rend(), [](const std::string& line) {
            return line.starts_with("run ") && line.size() > 4 && std::isdigit(static_cast<unsigned char>(line[4]));
        });
        return run.base();
    }

    static std::chrono::steady_clock::time_point TimeOf(const std::string& nanoseconds)
    {
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds{std::stoll(nanoseconds)});
    }

    // The time of the first line "points N<event>T" of the last run with N above `index`.
    static std::optional<std::chrono::steady_clock::time_point>
    PointEventAt(const std::vector<std::string>& log, std::int64_t index, const std::string& event)
    {
        const std::string prefix = "points ";
        for (auto line = LastRunStart(log); line != log.end(); ++line) {
            const std::size_t split = line->find(event);
            if (line->starts_with(prefix) && split != std::string::npos &&
                std::stoll(line->substr(prefix.size(), split - prefix.size())) > index) {
                return TimeOf(line->substr(split + event.size()));
            }
        }
        return std::nullopt;
    }

    void Spawn(const std::vector<std::string>& options)
    {
        int input[2] = {-1, -1};
        int output[2] = {-1, -1};
        if (::pipe(input) != 0 || ::pipe(output) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::vector<std::string> arguments{test_paths::SimInstrumentProgram()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, test_paths::SimInstrumentProgram(), &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        m_toChild = input[1];
        m_fromChild = output[0];
    }

    void ReadDevicePath()
    {
        const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
        std::string line;
        while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
            pollfd fd{m_fromChild, POLLIN, 0};
            if (::poll(&fd, 1, 50) <= 0) {
                continue;
            }
            char c = 0;
            if (::read(m_fromChild, &c, 1) != 1) {
                return;
            }
            if (c == '\n') {
                m_devicePath = line;
                return;
            }
            line += c;
        }
    }

    static inline int s_instances = 0;  // names each log file apart

    int m_port;
    double m_timeScale = 1.0;
    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
    std::string m_devicePath;
    std::filesystem::path m_logPath;
    std::optional<InstrumentPacedPort> m_pacedPort;
};
