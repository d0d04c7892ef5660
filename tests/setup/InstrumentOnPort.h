#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

// A test against the simulated instrument on COM<port>, the program's link open on it.
class InstrumentOnPort : public testing::Test {
protected:
    explicit InstrumentOnPort(int port) : m_port(port) {}

    void SetUp() override
    {
        apptest::QuickCalibration();
        linktest::IsolatePorts();
        g_linkSetUpDone = 1;
    }
    void TearDown() override { ResetLinkGlobals(); }

    // Starts the instrument with these options and opens the link on its port.
    void StartInstrument(std::vector<std::string> options)
    {
        instrument = std::make_unique<SimInstrumentProcess>(m_port, std::move(options));
        ASSERT_TRUE(instrument->Started());
        g_comPort = m_port;
        CComPort opener;
        ASSERT_EQ(opener.Open(), 1);
    }

    std::unique_ptr<SimInstrumentProcess> instrument;

private:
    int m_port;
};
