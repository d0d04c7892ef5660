#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

// A benchmark's own work and its peer timed in the same loop, so that both run under the same load:
// each as its minimum over the iterations, printed on the benchmark's line with their ratio.
class PeerRatio {
public:
    // The peer's run is left out of the benchmark's own time.
    template <class Work>
    void TimePeer(benchmark::State& state, Work&& work)
    {
        state.PauseTiming();
        m_peer = std::min(m_peer, Seconds(work));
        state.ResumeTiming();
    }
    template <class Work>
    void TimeOwn(Work&& work)
    {
        m_own = std::min(m_own, Seconds(work));
    }
    void Report(benchmark::State& state, const std::string& peerName) const
    {
        state.counters["own_ms"] = 1e3 * m_own;
        state.counters[peerName + "_ms"] = 1e3 * m_peer;
        state.counters["ratio"] = m_own / m_peer;
    }

private:
    template <class Work>
    static double Seconds(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    double m_own = std::numeric_limits<double>::infinity();
    double m_peer = std::numeric_limits<double>::infinity();
};
