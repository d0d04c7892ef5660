#pragma once

// A run as the menu and the paint do it: the Run command marks the document, then the paint's
// hand-off runs it on `dc` against the simulated instrument (started with `options` on COM`port`,
// or one the caller started) in real time, the engine's pauses scaled as the instrument's scan.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/DrawContext.h"
#include "platform/MessagePump.h"
#include "run/RunHooks.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/PauseScaledClock.h"
#include "tests/support/SimInstrument.h"
#include "view/ViewHooks.h"

// The instrument's port opened as the program's port, with `clock` installed to scale the
// engine's pauses as the instrument's scan.
inline void OpenInstrumentPort(const SimInstrumentProcess& instrument, PauseScaledClock& clock)
{
    ASSERT_TRUE(instrument.Started());
    clock.SetScale(instrument.TimeScale());
    plat::InstallClock(&clock);
    g_comPort = instrument.Port();
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);
}

// `work` done with the engine's pauses scaled as the instrument's scan and the instrument's port
// open as the program's port.
inline void WithInstrumentPort(const SimInstrumentProcess& instrument, const std::function<void()>& work)
{
    PauseScaledClock clock;
    OpenInstrumentPort(instrument, clock);
    if (testing::Test::HasFatalFailure()) {
        return;
    }
    work();
    plat::InstallClock(&TestClock());
    g_hComPort->Close();
}

inline void RunDocumentThroughThePaint(CIzDoc& doc, const SimInstrumentProcess& instrument, plat::DrawContext& dc)
{
    WithInstrumentPort(instrument, [&] {
        doc.OnRunExperiment();
        ASSERT_EQ(doc.m_running, 1);
        ASSERT_EQ(g_running, 1);
        g_viewHooks.runExperiment(doc, dc);
    });
}

inline void RunDocumentThroughThePaint(CIzDoc& doc, int port, std::vector<std::string> options, plat::DrawContext& dc)
{
    const SimInstrumentProcess instrument(port, std::move(options));
    RunDocumentThroughThePaint(doc, instrument, dc);
}

// The view's paint as the program has it: a run that the Run command requested starts in the next
// paint the pump dispatches, on `dc`; `beforeRun` (when given) sees the document first.
inline void PaintRequestedRuns(plat::DrawContext& dc, std::function<void(CIzDoc&)> beforeRun = {})
{
    g_viewHooks.updateAllViews = [&dc, beforeRun](CIzDoc& doc) {
        plat::Pump().Post([&dc, &doc, beforeRun] {
            if (doc.m_running != 0 && doc.m_runStarted == 0) {
                doc.m_runStarted = 1;
                if (beforeRun) {
                    beforeRun(doc);
                }
                g_viewHooks.runExperiment(doc, dc);
            }
        });
    };
}

// A cyclic sweep from 0 V up to 1 V and down to -1 V at 0.1 V/s, a point every 1 mV, no quiet
// time, on the third sensitivity.
inline void SetUpAndDownSweep(ExperimentParams& p)
{
    p.technique = TechId::CV;
    p.initE = 0.0f;
    p.highE = 1.0f;
    p.lowE = -1.0f;
    p.finalE = -1.0f;
    p.initPolarity = 1.0f;
    p.sweepSegments = 2.0f;
    p.segments = 2.0f;
    p.sampleInterval = 0.001f;
    p.scanRate = 0.1f;
    p.sensIndex = 2;
    p.quietTime = 0.0f;
}

// A document of model 100 with its program files in a folder of its own, no instrument detection
// and no connection check, whose runs go through the run hooks as the program's do.
class DocumentRunFixture : public testing::Test {
protected:
    void SetUp() override
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(m_folder);
        linktest::IsolatePorts();
        g_linkSetUpDone = 1;
        g_checkConnectionBeforeRun = 0;
        m_doc = std::make_unique<CIzDoc>();
        m_doc->m_modelNumber = 100;
        m_doc->m_smdeDrops = 0;
        m_doc->m_paramText[0] = "CV";
        InstallRunHooks();
    }
    void TearDown() override
    {
        plat::InstallClock(nullptr);
        ResetLinkGlobals();
    }

    // A cyclic sweep from 0.5 V down to -0.5 V and back, over a couple at 0 V.
    void SetCyclicSweep(float scanRate, float sampleInterval, std::int32_t sensIndex)
    {
        ExperimentParams& p = m_doc->m_params;
        p.technique = TechId::CV;
        p.initE = 0.5f;
        p.highE = 0.5f;
        p.lowE = -0.5f;
        p.finalE = 0.5f;
        p.initPolarity = 0.0f;
        p.sweepSegments = 2.0f;
        p.segments = 2.0f;
        p.sampleInterval = sampleInterval;
        p.scanRate = scanRate;
        p.sensIndex = sensIndex;
        p.quietTime = 0.0f;
    }

    // 0.3 V down to 0.2 V and back at 0.1 V/s, a point a millivolt: a short run.
    void SetShortCyclicSweep()
    {
        SetCyclicSweep(0.1f, 0.001f, 3);
        ExperimentParams& p = m_doc->m_params;
        p.initE = 0.3f;
        p.highE = 0.3f;
        p.lowE = 0.2f;
        p.finalE = 0.3f;
    }

    apptest::TempFolder m_folder;
    std::unique_ptr<CIzDoc> m_doc;
};
