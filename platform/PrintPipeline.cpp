/*
 * Drives a PrintClient through a print or preview job: prepare, then the callback from Pages,
 * which begins the job and draws its pages, then the end. One PrintInfo per job carries the flags
 * and page numbers through these steps.
 */
#include "platform/PrintPipeline.h"

#include "platform/PrintServices.h"
#include "platform/UiServices.h"

namespace plat {

bool PrintPipeline::DoPreparePrinting(PrintInfo& info)
{
    return Printing().ChoosePrinter(!info.preview && !info.direct, info.owner);
}

PrintRender PrintPipeline::Pages(PrintClient& client, PrintInfo& info)
{
    // Captures by reference: the callback is valid only while the client and the caller's
    // PrintInfo live.
    return [&client, &info](PrintSession& session) {
        client.OnBeginPrinting(session.Context(), info);
        // maxPage is read again before each page, so the client can lower it while printing. With
        // maxPage 3, NewPage is called twice, before pages 2 and 3.
        for (info.currentPage = 1; info.currentPage <= info.maxPage; ++info.currentPage) {
            if (info.currentPage > 1 && !session.NewPage()) {
                return;
            }
            client.OnPrint(session.Context(), info);
        }
    };
}

void PrintPipeline::Print(PrintClient& client, const std::string& jobName, bool direct, const Window* owner)
{
    PrintInfo info;
    info.direct = direct;
    info.owner = owner;
    if (!client.OnPreparePrinting(info)) {
        return;
    }
    const bool printed = Printing().Print(jobName, Pages(client, info));
    // Runs even if printing failed, possibly without OnBeginPrinting before it.
    client.OnEndPrinting(info);
    if (!printed) {
        ShowMessage("Error", "The printer could not be opened.", MessageIcon::Warning, MessageButtons::Ok, owner);
    }
}

bool PrintPipeline::Preview(PrintClient& client, const std::function<void()>& opened, const Window* owner)
{
    PrintInfo info;
    info.preview = true;
    info.owner = owner;
    if (!client.OnPreparePrinting(info)) {
        return true;  // cancelled: nothing failed
    }
    const bool shown = Printing().Preview(Pages(client, info), opened, owner);
    client.OnEndPrinting(info);
    return shown;
}

}  // namespace plat
