#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/FakeSerialDevice.h"
#include "platform/RecordingDrawContext.h"
#include "run/RunEngine.h"

// A run engine on an in-memory serial line and a recording drawing context of 640 x 480 pixels.
class RunEngineTest : public testing::Test {
public:
    static constexpr std::uint8_t kModelCode = 0x30;  // handshake and resync code of model 100

protected:
    RunEngineTest() : dc(Caps())
    {
        line.Open(1, 19200);
        g_hComPort = &line;
        engine = std::make_unique<CRunEngine>();
        engine->m_modelNumber = 100;
        engine->m_link.m_modelNumber = 100;
    }

    ~RunEngineTest() override { ResetLinkGlobals(); }

    static plat::DeviceCaps Caps()
    {
        plat::DeviceCaps caps;
        caps.widthPixels = 640;
        caps.heightPixels = 480;
        caps.widthMillimetres = 169;
        caps.heightMillimetres = 127;
        return caps;
    }

    // The instrument answers one handshake.
    void ExpectHandshake()
    {
        line.ExpectExchange({ModelCatalog::kSyncByte}, {ModelCatalog::kSyncByte});
        line.ExpectExchange({kModelCode}, {ModelCatalog::kAcknowledgeByte});
    }

    // A frame as 16-bit words, low byte first.
    static std::vector<std::uint8_t> Words(std::initializer_list<std::int32_t> words)
    {
        std::vector<std::uint8_t> bytes;
        for (const std::int32_t word : words) {
            bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
        }
        return bytes;
    }

    plat::FakeSerialDevice line;
    plat::RecordingDrawContext dc;
    std::unique_ptr<CRunEngine> engine;
};
