#pragma once

// The simulated stepper-and-piezo stage (tests/instrument/SimStage) on an in-memory line, in the
// virtual time of the test.

#include <cstdint>

#include "tests/instrument/SimStage.h"
#include "tests/support/SimulatedStageLine.h"

class StageLine : public SimulatedStageLine<SimStage> {
public:
    // The stage answers the handshake of the panel of `model`.
    explicit StageLine(SimStage::Options options = DefaultOptions(),
                       std::int32_t model = ModelCatalog::kStepperPiezoModel)
        : SimulatedStageLine(std::move(options), model)
    {
    }

    // The stage hears the bytes at the speed the program set on the line.
    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        stage.SetLineSpeed(static_cast<unsigned>(Baud()));
        return SimulatedStageLine::Write(bytes, timeoutMs);
    }

    // Low 1000000, high 6000000, full range 100 um.
    static constexpr SimStage::Record kGoodRecord{0x40, 0x42, 0x0F, 0x80, 0x8D, 0x5B, 0x10, 0x27};

    // A homed stage at 25000 um on every axis, every piezo axis calibrated in the FLASH.
    static SimStage::Options DefaultOptions()
    {
        SimStage::Options options;
        options.homed = true;
        options.startUm = {25000.0, 25000.0, 25000.0};
        options.flash = {kGoodRecord, kGoodRecord, kGoodRecord};
        return options;
    }
};
