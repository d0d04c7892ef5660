#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/IzDoc.h"
#include "app/MainFrameHost.h"
#include "platform/CommandRouter.h"
#include "platform/CommandTable.h"
#include "platform/headless/HeadlessFrame.h"
#include "res/MenuTable.h"

namespace apptest {

// The window layer of the main frame without windows: a headless main window and a record of
// every multiple-document operation asked for.
class FakeFrameHost : public MainFrameHost {
public:
    FakeFrameHost() : commands(BuildCommandTable()) { window.Resize({1200, 800}); }

    plat::Frame& Window() override { return window; }
    const plat::CommandTable& Commands() const override { return commands; }
    void SendCommand(plat::CommandId command) override { sentCommands.push_back(command); }
    void SendCommandToAllDocuments(plat::CommandId command) override { broadcastCommands.push_back(command); }
    void SetDocumentTitle(CIzDoc&, const std::string& title) override { documentTitles.push_back(title); }
    void CloseAllDocuments() override { ++closeAllRequests; }
    void DestroyFrame() override { destroyed = true; }
    void ActivateNextDocument(bool forward) override { activations.push_back(forward); }
    void MaximizeActiveDocument() override { ++maximizeRequests; }
    void SetQuickCustomize(bool on) override { quickCustomize = on; }
    void ShowCustomizeDialog() override { ++customizeDialogs; }
    void RunWindowList() override { ++windowLists; }

    plat::CommandTable commands;
    plat::HeadlessFrame window;
    std::vector<plat::CommandId> sentCommands;
    std::vector<plat::CommandId> broadcastCommands;
    std::vector<std::string> documentTitles;
    std::vector<bool> activations;
    int closeAllRequests = 0;
    bool destroyed = false;
    int maximizeRequests = 0;
    bool quickCustomize = false;
    int customizeDialogs = 0;
    int windowLists = 0;
};

// The main window's commands go through a router, as the program's window sends them; `beforeSend`
// sees the number of the command about to go out.
class RoutingFrameHost : public FakeFrameHost {
public:
    void SendCommand(plat::CommandId command) override
    {
        sentCommands.push_back(command);
        if (beforeSend) beforeSend(static_cast<int>(sentCommands.size()));
        router.Execute(command);
    }

    plat::CommandRouter router;
    std::function<void(int)> beforeSend;
};

}  // namespace apptest
