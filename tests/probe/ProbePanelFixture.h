#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "probe/ProbeWiC.h"
#include "res/ProbeTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/RecordingUi.h"
#include "tests/support/StageLine.h"

// The user's desk for the panel: boxes answered from a queue (OK when empty), file dialogs
// answered from their own queues (cancelled when empty).
class PanelUi : public RecordingUi {
public:
    std::optional<plat::FileDialogResult> ChooseSaveFile(const plat::FileDialogRequest& request) override
    {
        saveRequests.push_back(request);
        return Next(saves);
    }
    std::optional<plat::FileDialogResult> ChooseOpenFiles(const plat::FileDialogRequest& request) override
    {
        openRequests.push_back(request);
        return Next(opens);
    }

    std::deque<std::filesystem::path> saves;
    std::deque<std::filesystem::path> opens;
    std::vector<plat::FileDialogRequest> saveRequests;
    std::vector<plat::FileDialogRequest> openRequests;

private:
    static std::optional<plat::FileDialogResult> Next(std::deque<std::filesystem::path>& queue)
    {
        if (queue.empty()) {
            return std::nullopt;
        }
        plat::FileDialogResult result;
        result.paths = {queue.front()};
        queue.pop_front();
        return result;
    }
};

// The stepper-and-piezo panel against the simulated stage on an in-memory line.
class ProbePanel : public testing::Test {
protected:
    static constexpr const char* kMoving = "Motor is moving. Please stop the motor before execute new action.";
    static constexpr const char* kRangeMessage = "Enter a number between 50 and 200.";

    void Start(SimStage::Options options = StageLine::DefaultOptions()) { Restart(std::move(options)); }
    // A fresh stage; the old line gives the port back first.
    void Restart(SimStage::Options options = StageLine::DefaultOptions())
    {
        line.reset();
        line = std::make_unique<StageLine>(std::move(options));
    }

    // Runs the panel with the script, which must close it.
    void Run(plat::HeadlessDialogScript script)
    {
        if (!line) {
            Start();
        }
        TestDialogs().Script(kIddProbeWiC, std::move(script));
        panel.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    // Full ranges of 100 um, so that the data exchange passes.
    static plat::HeadlessDialogScript& EnterFullRanges(plat::HeadlessDialogScript& script)
    {
        for (const int id : kIdcFullRange) {
            script.SetText(id, "100");
        }
        return script;
    }

    long Count(const std::string& text) const
    {
        long count = 0;
        for (const std::string& shown : ui.Texts()) {
            count += shown == text ? 1 : 0;
        }
        return count;
    }

    PanelUi ui;
    std::unique_ptr<StageLine> line;
    CProbeWiC panel;
};
