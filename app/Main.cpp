// The program entry: the Qt application with the Qt backends of the platform layer, the
// application object and the window host that gives it a main window and document windows.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/AppHost.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "platform/CommandRouter.h"
#include "platform/CommandTable.h"
#include "platform/CommandTarget.h"
#include "platform/CommandUi.h"
#include "platform/MessagePump.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtPrinting.h"

namespace {

// Resource ids of the main frame's menu and of the document menu.
constexpr int kMainFrameMenu = 128;
constexpr int kDocumentMenu = 884;

constexpr plat::CommandId kFileNew = 57600;
constexpr plat::CommandId kFileOpen = 57601;
constexpr plat::CommandId kAppExit = 57665;

// Until the full menus exist, both menus carry the File commands of the application object.
void FillCommandTable(plat::CommandTable& table)
{
    const std::vector<plat::MenuItem> file{
        plat::MenuCommand(kFileNew, "&New"),
        plat::MenuCommand(kFileOpen, "&Open..."),
        plat::MenuSeparator(),
        plat::MenuCommand(kAppExit, "E&xit"),
    };
    table.AddMenu({kMainFrameMenu, {plat::MenuPopup("&File", file)}});
    table.AddMenu({kDocumentMenu, {plat::MenuPopup("&File", file)}});
    table.SetPrompt(kFileNew, "Create a new document\nNew");
    table.SetPrompt(kFileOpen, "Open an existing document\nOpen");
    table.SetPrompt(kAppExit, "Quit the application\nExit");
}

// The main window and the document windows of the application object.
class ProgramHost : public AppHost, public plat::CommandTarget {
public:
    explicit ProgramHost(std::string title) : m_title(std::move(title))
    {
        FillCommandTable(m_commands);
        m_router.SetApplication(this);
    }

    ~ProgramHost() override
    {
        plat::Pump().SetIdleHook(nullptr);
        m_router.SetApplication(nullptr);
    }

    void SetApp(CIzApp& app) { m_app = &app; }

    bool CreateMainFrame() override
    {
        m_mainWindow = std::make_unique<plat::QtMainWindow>(m_commands, m_router);
        m_mainWindow->SetTitle(m_title);
        m_mainWindow->SetMenu(kMainFrameMenu);
        m_mainWindow->SetStatusText(0, "Ready");
        m_mainWindow->SetActivationHandler([this](plat::QtDocumentWindow* window) { Activated(window); });
        m_mainWindow->SetClosedHandler([this](plat::QtDocumentWindow& window) { m_documents.erase(&window); });
        m_mainWindow->SetDropHandler([this](const std::vector<std::filesystem::path>& files) {
            for (const std::filesystem::path& file : files) {
                if (m_app != nullptr)
                    m_app->OpenDocumentFile(file);
            }
        });
        m_mainWindow->SetCloseHandler([this] { return CanCloseAll(); });
        plat::Pump().SetIdleHook([this] {
            ShowRecentFiles(false);
            m_mainWindow->RefreshCommandStates();
        });
        ShowRecentFiles(true);
        return true;
    }

    void ShowMainFrame() override
    {
        m_mainWindow->Show();
        m_mainWindow->RefreshCommandStates();
    }

    void RestoreBarState() override {}

    void SetLandscapePrintDefault() override { plat::QtPrinting::SetLandscapeDefault(); }

    CIzDoc* NewDocument() override
    {
        auto document = std::make_unique<CIzDoc>();
        if (!document->OnNewDocument())
            return nullptr;
        plat::QtDocumentWindow& window = m_mainWindow->AddDocumentWindow("Untitled");
        CIzDoc* created = document.get();
        plat::QtDocumentWindow::Handlers handlers;
        handlers.canClose = [created] { return created->OnCloseDocument(); };
        window.SetHandlers(std::move(handlers));
        m_documents[&window] = std::move(document);
        Activated(&window);
        return created;
    }

    // Reading data files into a document comes with the data-file commands.
    CIzDoc* OpenDocumentFile(const std::filesystem::path&) override { return nullptr; }

    CIzDoc* ActiveDocument() override
    {
        const auto found = m_documents.find(m_mainWindow != nullptr ? m_mainWindow->ActiveDocumentWindow() : nullptr);
        return found != m_documents.end() ? found->second.get() : nullptr;
    }

    // The application's commands.
    bool OnCommand(plat::CommandId command) override
    {
        if (m_app == nullptr)
            return false;
        switch (command) {
        case kFileNew:
            m_app->OnFileNew();
            return true;
        case kFileOpen:
            m_app->OnFileOpen();
            return true;
        case kAppExit:
            // As the close box: every document is asked first, so no unsaved data are dropped.
            m_mainWindow->Close();
            return true;
        default:
            return false;
        }
    }

    bool OnUpdate(plat::CommandId, plat::CommandUi&) override { return false; }

    bool HandlesCommand(plat::CommandId command) const override
    {
        return command == kFileNew || command == kFileOpen || command == kAppExit;
    }

private:
    bool CanCloseAll()
    {
        for (const auto& [window, document] : m_documents) {
            if (!document->OnCloseDocument())
                return false;
        }
        return true;
    }

    // The recent files in the File menu, before Exit; rebuilt when the list or the menu changed.
    void ShowRecentFiles(bool menuRebuilt)
    {
        if (m_app == nullptr || (!menuRebuilt && m_shownRecentFiles == m_app->RecentFiles()))
            return;
        m_shownRecentFiles = m_app->RecentFiles();
        m_mainWindow->SetRecentFiles(m_shownRecentFiles, kAppExit,
                                     [this](const std::filesystem::path& file) { m_app->OpenDocumentFile(file); });
    }

    void Activated(plat::QtDocumentWindow* window)
    {
        m_mainWindow->SetMenu(window != nullptr ? kDocumentMenu : kMainFrameMenu);
        ShowRecentFiles(true);
        m_mainWindow->SetTitle(window != nullptr ? m_title + " - " + window->Title() : m_title);
    }

    std::string m_title;
    CIzApp* m_app = nullptr;
    plat::CommandTable m_commands;
    plat::CommandRouter m_router;
    std::unique_ptr<plat::QtMainWindow> m_mainWindow;
    std::map<const plat::QtDocumentWindow*, std::unique_ptr<CIzDoc>> m_documents;
    std::vector<std::filesystem::path> m_shownRecentFiles;
};

std::filesystem::path ExecutablePath(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0, error) : self;
}

}  // namespace

int main(int argc, char** argv)
{
    plat::QtApplication application(argc, argv);
    application.InstallBackends();
    const std::filesystem::path executable = ExecutablePath(argv[0]);
    ProgramHost host(executable.stem().string());
    CIzApp app(host, executable);
    host.SetApp(app);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!app.InitInstance(arguments))
        return 1;
    application.Run();
    return app.ExitInstance();
}
