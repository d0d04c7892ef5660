#pragma once

// The stepper-motor driver's bench panels against the simulated stage on an in-memory line, in
// virtual time.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "probe/StepperBenchPanels.h"
#include "res/StepperBenchTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/RecordingUi.h"
#include "tests/probe/KillableStageLine.h"

class StepperBenchPanel : public testing::Test {
protected:
    static constexpr const char* kLinkFailed = "Link failed.";
    static constexpr const char* kBusy = "Motor is moving, execution of command is prohibited.";

    // A fresh driver and a fresh panel of type P; the old line gives the port back first.
    template <class P = CStepper>
    CStepperBench& Open(SimStage::Options options = StageLine::DefaultOptions())
    {
        panel.reset();
        line.reset();
        line = std::make_unique<KillableStageLine>(std::move(options), ModelCatalog::kStageModel);
        panel = std::make_unique<P>();
        ui.boxes.clear();
        ui.beeps.clear();
        return *panel;
    }

    // Runs the panel with the script, which must close it.
    void Run(plat::HeadlessDialogScript script)
    {
        TestDialogs().Script(panel->Id(), std::move(script));
        panel->DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    long Count(const std::string& text) const
    {
        long count = 0;
        for (const std::string& shown : ui.Texts()) {
            count += shown == text ? 1 : 0;
        }
        return count;
    }

    std::vector<int> WordsOf(int code, std::size_t index = 0) const
    {
        const auto frames = line->FramesOf(code);
        return index < frames.size() ? frames[index].words : std::vector<int>{};
    }

    RecordingUi ui;
    std::unique_ptr<KillableStageLine> line;
    std::unique_ptr<CStepperBench> panel;
};
