// A simulation file of any content, read through the simulation dialog's Read as the user picks
// it, then its mechanism parsed, its kinetics checked and its equilibrium computed by the
// dialog's Equilibrium button.

#include "fuzz/FuzzSupport.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "res/SimDialogTemplates.h"
#include "sim/SimDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".sim", [](const std::filesystem::path& path) {
        fuzz::ChoosingUi ui(path);
        plat::InstallUi(&ui);
        // The equilibrium concentrations are shown in a dialog of their own, closed with OK.
        plat::HeadlessDialogBackend dialogs;
        dialogs.Script(kIddSimEq, plat::HeadlessDialogScript().PressOk());
        plat::InstallDialogBackend(&dialogs);
        {
            CSimDlg dialog;
            dialog.Initialise();
            dialog.OnRead();
            dialog.OnEquilibrium();
        }
        plat::InstallDialogBackend(nullptr);
        plat::InstallUi(nullptr);
    });
}
