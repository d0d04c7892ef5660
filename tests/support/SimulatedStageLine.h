#pragma once

// A simulated stage (tests/instrument/) on an in-memory line, in the virtual time of the test:
// what the program writes reaches the stage at once, and a read that waits for the stage's next
// event moves the virtual clock to it. Installed as the one port for its lifetime.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/FakeSerialDevice.h"
#include "platform/SerialPort.h"
#include "platform/VirtualClock.h"
#include "tests/TestEnvironment.h"

template <class Stage>
class SimulatedStageLine : public plat::FakeSerialDevice {
public:
    // The stage answers the handshake of the panel of `model`.
    SimulatedStageLine(typename Stage::Options options, std::int32_t model)
        : stage(WithModelCode(std::move(options), model))
    {
        Open(1, 19200);
        g_hComPort = this;
    }
    ~SimulatedStageLine() override { g_hComPort = &RealComPort(); }
    SimulatedStageLine(const SimulatedStageLine&) = delete;
    SimulatedStageLine& operator=(const SimulatedStageLine&) = delete;

    // The parsed frames of one code, in order.
    std::vector<typename Stage::ParsedFrame> FramesOf(int code) const
    {
        std::vector<typename Stage::ParsedFrame> frames;
        for (const typename Stage::ParsedFrame& frame : stage.Transcript()) {
            if (frame.code == code) {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        stage.Receive(bytes, Now());
        Pull();
        return FakeSerialDevice::Write(bytes, timeoutMs);
    }

    std::size_t Read(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) override
    {
        Pull();
        if (FakeSerialDevice::BytesWaiting() == 0 && timeoutMs > 0) {
            const std::optional<double> next = stage.NextEventTime();
            if (next && *next <= Now() + timeoutMs / 1000.0) {
                const double wait = std::max(0.0, *next - Now());
                TestClock().AdvanceNanoseconds(static_cast<std::uint64_t>(std::ceil(wait * 1e9)));
                Pull();
            }
        }
        return FakeSerialDevice::Read(buffer, 0);
    }

    std::size_t BytesWaiting() const override
    {
        const_cast<SimulatedStageLine*>(this)->Pull();
        return FakeSerialDevice::BytesWaiting();
    }

    Stage stage;

private:
    static typename Stage::Options WithModelCode(typename Stage::Options options, std::int32_t model)
    {
        options.modelCode = ModelCatalog::HandshakeCode(model);
        return options;
    }

    static double Now() { return static_cast<double>(TestClock().ElapsedNanoseconds()) / 1e9; }

    void Pull()
    {
        stage.Advance(Now());
        const std::vector<std::uint8_t> output = stage.TakeOutput();
        if (!output.empty()) {
            QueueInput(output);
        }
    }
};
