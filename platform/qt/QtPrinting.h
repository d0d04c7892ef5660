#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/DrawContext.h"
#include "platform/PrintServices.h"
#include "platform/Window.h"

namespace plat {

// Draws one page (0-based) on a printer page through the drawing context.
using PagePainter = std::function<void(DrawContext& dc, int page)>;

// The program's printer: one set of settings for the session (landscape unless the user chose
// otherwise in Print Setup), used by printing, print preview and PDF output.
class QtPrinting {
public:
    // Makes landscape the orientation of the session's printer settings.
    static void SetLandscapeDefault();
    static bool IsLandscape();
    // Print Setup: the page set-up dialog; false when cancelled.
    static bool PrintSetup(const Window* owner);
    // Makes a PDF file the session's printer, as choosing "Print to File" does.
    static void UsePdfFile(const std::filesystem::path& path);
    // The session's printer, or the system's default one, when there is one.
    static bool HasPrinter();
    // The print dialog for the session's printer; false when cancelled.
    static bool AskForPrinter(const Window* owner);
    // One job on the session's printer; false when it cannot be opened.
    static bool Print(const std::string& jobName, const PrintRender& render);
    // The pages as a PDF file with the session's page settings; false when it cannot be written.
    static bool PrintToPdf(const std::filesystem::path& path, int pageCount, const PagePainter& drawPage);
    // The print preview window over the owner, closed by the user.
    static bool Preview(const PrintRender& render, const std::function<void()>& opened, const Window* owner);
};

}  // namespace plat
