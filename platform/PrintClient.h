#pragma once

#include "platform/DrawContext.h"
#include "platform/Window.h"

namespace plat {

// What a print or preview pass knows of its job.
struct PrintInfo {
    int maxPage = 0xFFFF;
    int currentPage = 1;
    // A preview pass; set before DoPreparePrinting it also keeps the print dialog away.
    bool preview = false;
    // Print without the dialog (the print-direct command).
    bool direct = false;
    // The window that owns the job's dialogs.
    const Window* owner = nullptr;
};

// A view that prints: the print pipeline calls it in this order for every job, print or preview.
class PrintClient {
public:
    virtual ~PrintClient() = default;
    // Readies the job (DoPreparePrinting chooses the printer); false cancels it.
    virtual bool OnPreparePrinting(PrintInfo& info) = 0;
    // The printer is open: its context tells the page's size.
    virtual void OnBeginPrinting(DrawContext& dc, PrintInfo& info) = 0;
    // Draws page info.currentPage.
    virtual void OnPrint(DrawContext& dc, PrintInfo& info) = 0;
    // The job has ended, printed or not.
    virtual void OnEndPrinting(PrintInfo& info) = 0;
};

}  // namespace plat
