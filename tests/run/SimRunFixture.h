#pragma once

// A run engine that runs whole techniques against the simulated instrument in real (scaled) time,
// with the settings every such test shares: model 100, no quiet time, no connection check,
// cathodic currents positive.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/RecordingDrawContext.h"
#include "run/RunEngine.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/PauseScaledClock.h"
#include "tests/support/SimInstrument.h"

// A cyclic sweep from 0 V up to 0.1 V and down to -0.1 V at 0.4 V/s, a point a millivolt: 300
// points, 0.75 s of scan.
inline void SetShortCyclicSweep(CRunEngine& engine)
{
    engine.m_technique = 0;
    engine.m_initE = 0.0f;
    engine.m_highE = 0.1f;
    engine.m_lowE = -0.1f;
    engine.m_finalE = -0.1f;
    engine.m_initPolarity = 1.0f;
    engine.m_sweepSegments = 2.0f;
    engine.m_segments = 2.0f;
    engine.m_sampleInterval = 0.001f;
    engine.m_scanRate = 0.4f;
}

class SimRunFixture : public testing::Test {
protected:
    static constexpr std::int32_t kRange10uAPerVolt = 3;  // 1e-5 A/V

    explicit SimRunFixture(int port) : m_port(port), dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false})
    {
        plat::InstallClock(&clock);
        linktest::IsolatePorts();
        g_comPort = port;
        engine.m_modelNumber = 100;
        engine.m_link.m_modelNumber = 100;
        engine.m_sensIndex = kRange10uAPerVolt;
        engine.m_sens2Index = kRange10uAPerVolt;
        engine.m_quietTime = 0.0f;
        engine.m_checkConnection = 0;
        engine.m_stopDelayMs = 20;
        engine.m_smdeDrops = 0;
        engine.m_cathodicPositive = 1;  // the program's default: a reduction counts positive
    }
    ~SimRunFixture() override
    {
        plat::InstallClock(nullptr);
        ResetLinkGlobals();
    }

    // Runs the engine against an instrument with these options, through `line` when one is given
    // (else the program's own port); false when it could not start.
    bool RunAgainst(std::vector<std::string> options, plat::SerialDevice* line = nullptr)
    {
        instrument = std::make_unique<SimInstrumentProcess>(m_port, std::move(options));
        if (!instrument->Started()) {
            return false;
        }
        if (line != nullptr) {
            instrument->PaceThePort(*line);
        }
        clock.SetScale(instrument->TimeScale());
        CComPort opener;
        if (opener.Open() != 1) {
            return false;
        }
        result = engine.Run(dc);
        return true;
    }

    float X(std::int32_t k) const { return engine.m_xData[static_cast<std::size_t>(k)]; }
    float Y(std::int32_t k) const { return engine.m_yData[static_cast<std::size_t>(k)]; }

    int m_port;
    PauseScaledClock clock;
    CRunEngine engine;
    plat::RecordingDrawContext dc;
    std::unique_ptr<SimInstrumentProcess> instrument;
    std::int32_t result = -1;
};
