#pragma once

#include <functional>
#include <string>

#include "platform/DrawContext.h"
#include "platform/Window.h"

namespace plat {

// One job open on a printer, from the start of its document to its end: the pages are drawn
// through one context, a further page begun on demand.
class PrintSession {
public:
    virtual ~PrintSession() = default;
    virtual DrawContext& Context() = 0;
    // Ends the page drawn so far and begins the next; false when the printer refuses.
    virtual bool NewPage() = 0;
};

// Draws the pages of a job on an open session.
using PrintRender = std::function<void(PrintSession&)>;

// The desktop's printers: the Qt backend prints on real printers (or a PDF file); the headless
// backend keeps every page as a recording and answers its dialogs from a script.
class PrintServices {
public:
    virtual ~PrintServices() = default;
    // Print Setup: the printer and page of the session's later jobs; false when cancelled.
    virtual bool PrintSetup(const Window* owner) = 0;
    // Readies the printer of the next job. Without askUser it is the printer chosen with Print
    // Setup, or the default one, and the print dialog comes only when there is none; with askUser
    // the print dialog comes first. False when the user cancels or no printer can be had.
    virtual bool ChoosePrinter(bool askUser, const Window* owner) = 0;
    // One job on the chosen printer; false when the printer cannot be opened.
    virtual bool Print(const std::string& jobName, const PrintRender& render) = 0;
    // The print preview window over the owner: `render` runs whenever the preview draws its pages,
    // `opened` once the window is shown. Returns when the window is closed; false when it could
    // not be opened.
    virtual bool Preview(const PrintRender& render, const std::function<void()>& opened, const Window* owner) = 0;
};

// The installed printers; without a backend there is no printer.
PrintServices& Printing();
void InstallPrinting(PrintServices* services);

}  // namespace plat
