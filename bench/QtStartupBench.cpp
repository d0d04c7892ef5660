#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/DocGlobals.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "platform/CommandRouter.h"
#include "platform/CommandTable.h"
#include "platform/MessagePump.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtPrinting.h"

namespace {

constexpr int kMainFrameMenu = 128;
constexpr int kDocumentMenu = 884;

// The program's window host as the program entry builds it: the main window with its File menu
// and one document window per document.
class StartupHost : public AppHost {
public:
    StartupHost()
    {
        const std::vector<plat::MenuItem> file{plat::MenuCommand(57600, "&New"), plat::MenuCommand(57601, "&Open..."),
                                               plat::MenuSeparator(), plat::MenuCommand(57665, "E&xit")};
        m_commands.AddMenu({kMainFrameMenu, {plat::MenuPopup("&File", file)}});
        m_commands.AddMenu({kDocumentMenu, {plat::MenuPopup("&File", file)}});
    }

    bool CreateMainFrame() override
    {
        m_mainWindow = std::make_unique<plat::QtMainWindow>(m_commands, m_router);
        m_mainWindow->SetMenu(kMainFrameMenu);
        plat::Pump().SetIdleHook([this] {
            m_mainWindow->RefreshCommandStates();
            m_idle = true;
        });
        return true;
    }
    void ShowMainFrame() override { m_mainWindow->Show(); }
    void RestoreBarState() override {}
    void SetLandscapePrintDefault() override { plat::QtPrinting::SetLandscapeDefault(); }
    CIzDoc* NewDocument() override
    {
        auto document = std::make_unique<CIzDoc>();
        if (!document->OnNewDocument())
            return nullptr;
        m_mainWindow->SetMenu(kDocumentMenu);
        m_documents[&m_mainWindow->AddDocumentWindow("Untitled")] = std::move(document);
        return m_documents.rbegin()->second.get();
    }
    CIzDoc* OpenDocumentFile(const std::filesystem::path&) override { return nullptr; }
    CIzDoc* ActiveDocument() override
    {
        const auto found = m_documents.find(m_mainWindow->ActiveDocumentWindow());
        return found != m_documents.end() ? found->second.get() : nullptr;
    }

    bool ReachedIdle() const { return m_idle; }

private:
    plat::CommandTable m_commands;
    plat::CommandRouter m_router;
    std::unique_ptr<plat::QtMainWindow> m_mainWindow;
    std::map<const plat::QtDocumentWindow*, std::unique_ptr<CIzDoc>> m_documents;
    bool m_idle = false;
};

// From nothing to the main window with an empty document, shown and idle: the Qt application,
// the application object's start-up (profile, settings, main frame, first document) and the
// event processing until the idle hook has run. range(0): the Data Length setting (0: 262,144
// points per array, 6: 16,777,216).
void BM_StartupToIdleMainWindow(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("izlab-startup-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        g_lengthSetting = static_cast<std::int32_t>(state.range(0));
        int argc = 1;
        char name[] = "izlab";
        char* argv[] = {name, nullptr};
        plat::QtApplication application(argc, argv);
        application.InstallBackends();
        {
            StartupHost host;
            CIzApp app(host, folder / "izlab");
            if (!app.InitInstance({})) {
                state.SkipWithError("start-up failed");
                break;
            }
            while (!host.ReachedIdle()) {
                plat::Pump().WaitForEvents(10);
                plat::Pump().PumpPending();
                plat::Pump().RunIdle();
            }
            state.PauseTiming();
            app.ExitInstance();
        }
        plat::Pump().Reset();
        application.UninstallBackends();
        state.ResumeTiming();
    }
    state.counters["points per array"] = static_cast<double>(g_maxPoints);
    g_lengthSetting = 0;
    std::filesystem::remove_all(folder);
}
// One start-up per repetition: the first one is the cold start of the process.
BENCHMARK(BM_StartupToIdleMainWindow)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
