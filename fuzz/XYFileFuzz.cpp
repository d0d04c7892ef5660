// An X-Y data file of any content: read by the X-Y Plot dialog's Read as the user picks it, shown by
// its Plot button and painted once; and read by the overlay reader.

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "files/DocFile.h"
#include "fuzz/FuzzSupport.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/CommandIds.h"
#include "res/PlotDialogTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".xy", [](const std::filesystem::path& path) {
        fuzz::ChoosingUi ui(path);
        plat::InstallUi(&ui);
        plat::HeadlessDialogBackend dialogs;
        plat::HeadlessDialogScript script;
        script.Click(kIdcXYRead);
        dialogs.Script(kIddXYPlot, fuzz::ClickThenCancel(script, kIdcXYPlot));
        plat::InstallDialogBackend(&dialogs);
        {
            CIzDoc doc;
            DocCommandTarget(doc).OnCommand(kIdXyPlot);
            fuzz::PaintOnce(doc);
        }
        CDocFile file;
        if (file.OpenForReading(path.string())) file.ReadXYFile();
        plat::InstallDialogBackend(nullptr);
        plat::InstallUi(nullptr);
    });
}
