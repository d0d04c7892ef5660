// The simulated instrument: opens a pseudo-terminal, prints the path of its terminal side on
// standard output and speaks the instrument protocol there until it is terminated or its
// standard input closes (the launching test went away).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "tests/instrument/SimInstrument.h"
#include "tests/instrument/SimOptions.h"

namespace {

volatile std::sig_atomic_t g_terminate = 0;

void OnTerminate(int)
{
    g_terminate = 1;
}

bool OpenTerminalPair(int& master, int& slave, std::string& slavePath)
{
    termios raw{};
    cfmakeraw(&raw);
    char name[256] = {};
    if (::openpty(&master, &slave, name, &raw, nullptr) != 0) {
        return false;
    }
    slavePath = name;
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    return true;
}

// Writes what the terminal takes now; keeps the rest for later. The instrument learns when its
// bytes left and when the line would take none.
void Flush(int master, std::vector<std::uint8_t>& pending, SimInstrument& instrument)
{
    while (!pending.empty()) {
        const auto writing = std::chrono::steady_clock::now();
        const ssize_t written = ::write(master, pending.data(), pending.size());
        if (written <= 0) {
            instrument.NoteLineFull(writing);
            return;
        }
        instrument.NoteLeft(static_cast<std::size_t>(written), writing);
        pending.erase(pending.begin(), pending.begin() + written);
    }
}

struct LineSpeedCode {
    speed_t code;
    unsigned baud;
};

constexpr LineSpeedCode kSpeeds[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},   {B9600, 9600},
                                     {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};

// The speed the host set on the terminal side, which the pseudo-terminal shares with this side.
unsigned LineSpeed(int master)
{
    termios line{};
    if (::tcgetattr(master, &line) != 0) {
        return 0;
    }
    const speed_t code = ::cfgetospeed(&line);
    for (const LineSpeedCode& speed : kSpeeds) {
        if (speed.code == code) {
            return speed.baud;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<SimOptions> options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << error << '\n';
        return 2;
    }
    int master = -1;
    int slave = -1;  // kept open, so the line stays up while the program closes and reopens it
    std::string slavePath;
    if (!OpenTerminalPair(master, slave, slavePath)) {
        std::perror("openpty");
        return 1;
    }
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
    std::signal(SIGPIPE, SIG_IGN);
    std::cout << slavePath << std::endl;

    SimInstrument instrument(*options, MakeCellModel(options->cell));
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<std::uint8_t> pending;
    std::vector<std::uint8_t> buffer(4096);
    while (g_terminate == 0) {
        pollfd fds[2] = {{master, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int waitMs = instrument.Active() || !pending.empty() ? 1 : 20;
        if (::poll(fds, 2, waitMs) < 0) {
            continue;
        }
        if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) {
            char discard[64];
            if (::read(STDIN_FILENO, discard, sizeof discard) <= 0) {
                break;
            }
        }
        // The speed first: the bytes just read came at the speed the host has set.
        instrument.NoteLineSpeed(LineSpeed(master));
        if ((fds[0].revents & POLLIN) != 0) {
            const ssize_t count = ::read(master, buffer.data(), buffer.size());
            if (count > 0) {
                instrument.Receive(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(count)), seconds());
            }
        }
        instrument.Advance(seconds());
        const std::vector<std::uint8_t> output = instrument.TakeOutput();
        pending.insert(pending.end(), output.begin(), output.end());
        Flush(master, pending, instrument);
    }
    ::close(slave);
    ::close(master);
    return 0;
}
