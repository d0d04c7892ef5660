#pragma once

// A run as the menu and the paint do it: the Run command marks the document, then the paint's
// hand-off runs it on `dc` against the simulated instrument (started with `options` on COM`port`,
// or one the caller started) in real, scaled time.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/DrawContext.h"
#include "platform/RealClock.h"
#include "tests/TestEnvironment.h"
#include "tests/support/SimInstrument.h"
#include "view/ViewHooks.h"

inline void RunDocumentThroughThePaint(CIzDoc& doc, const SimInstrumentProcess& instrument, plat::DrawContext& dc)
{
    ASSERT_TRUE(instrument.Started());
    plat::RealClock clock;
    plat::InstallClock(&clock);
    g_comPort = instrument.Port();
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);
    doc.OnRunExperiment();
    ASSERT_EQ(doc.m_running, 1);
    ASSERT_EQ(g_running, 1);
    g_viewHooks.runExperiment(doc, dc);
    plat::InstallClock(&TestClock());
    g_hComPort->Close();
}

inline void RunDocumentThroughThePaint(CIzDoc& doc, int port, std::vector<std::string> options, plat::DrawContext& dc)
{
    const SimInstrumentProcess instrument(port, std::move(options));
    RunDocumentThroughThePaint(doc, instrument, dc);
}
