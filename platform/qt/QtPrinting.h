#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/DrawContext.h"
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
    // Prints the pages; with askUser the print dialog comes first (false when cancelled), without
    // it they go straight to the chosen printer.
    static bool Print(const std::string& jobName, int pageCount, const PagePainter& drawPage, bool askUser,
                      const Window* owner);
    // The pages as a PDF file with the session's page settings; false when it cannot be written.
    static bool PrintToPdf(const std::filesystem::path& path, int pageCount, const PagePainter& drawPage);
    // The print preview window over the owner.
    static void Preview(int pageCount, const PagePainter& drawPage, const Window* owner);
};

}  // namespace plat
