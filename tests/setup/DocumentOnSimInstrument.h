#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/IzDoc.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

// A document of the model Wu with its program files in a folder of its own, talking to the
// simulated instrument on COM<port>, which logs its cell states.
class DocumentOnSimInstrument : public testing::Test {
protected:
    explicit DocumentOnSimInstrument(int port) : m_port(port) {}

    void SetUp() override
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        linktest::IsolatePorts();
        g_linkSetUpDone = 1;
        doc = std::make_unique<CIzDoc>();
        doc->m_modelNumber = 100;
    }
    void TearDown() override { ResetLinkGlobals(); }

    // Starts the instrument with these options, logging its states, and opens its port.
    void Start(std::vector<std::string> options = {})
    {
        options.push_back("--log-states");
        instrument = std::make_unique<SimInstrumentProcess>(m_port, std::move(options));
        ASSERT_TRUE(instrument->Started());
        g_comPort = m_port;
        CComPort opener;
        ASSERT_EQ(opener.Open(), 1);
    }

    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
    std::unique_ptr<SimInstrumentProcess> instrument;

private:
    int m_port;
};
