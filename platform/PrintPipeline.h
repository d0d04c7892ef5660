#pragma once

#include <functional>
#include <string>

#include "platform/PrintClient.h"
#include "platform/PrintServices.h"

namespace plat {

// The print command of a view over the installed printers: prepare, then begin, the pages and the
// end of the job, for a print on paper or a preview.
class PrintPipeline {
public:
    // Chooses the job's printer: the print dialog only when neither the preview nor the direct
    // flag is set, or when there is no printer. False when cancelled.
    static bool DoPreparePrinting(PrintInfo& info);
    // File > Print (direct false) and print direct. A printer that cannot be opened is reported.
    static void Print(PrintClient& client, const std::string& jobName, bool direct, const Window* owner);
    // File > Print Preview; `opened` runs once the preview is shown. False only when the preview
    // could not be opened.
    static bool Preview(PrintClient& client, const std::function<void()>& opened, const Window* owner);

private:
    static PrintRender Pages(PrintClient& client, PrintInfo& info);
};

}  // namespace plat
