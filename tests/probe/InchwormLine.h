#pragma once

// The simulated inchworm stage (tests/instrument/SimInchworm) on an in-memory line, in the
// virtual time of the test: a read that waits for the stage's next status byte moves the virtual
// clock to it. Installed as the one port for its lifetime.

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
#include "tests/instrument/SimInchworm.h"

class InchwormLine : public plat::FakeSerialDevice {
public:
    explicit InchwormLine(SimInchworm::Options options = {}) : stage(WithModelCode(std::move(options)))
    {
        Open(1, 19200);
        g_hComPort = this;
    }
    ~InchwormLine() override { g_hComPort = &RealComPort(); }
    InchwormLine(const InchwormLine&) = delete;
    InchwormLine& operator=(const InchwormLine&) = delete;

    std::vector<SimInchworm::ParsedFrame> FramesOf(int code) const
    {
        std::vector<SimInchworm::ParsedFrame> frames;
        for (const SimInchworm::ParsedFrame& frame : stage.Transcript()) {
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
        const_cast<InchwormLine*>(this)->Pull();
        return FakeSerialDevice::BytesWaiting();
    }

    SimInchworm stage;

private:
    static SimInchworm::Options WithModelCode(SimInchworm::Options options)
    {
        options.modelCode = ModelCatalog::HandshakeCode(ModelCatalog::kStageModel);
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
