#include "techdlg/TechniqueHelp.h"

#include <filesystem>

#include "app/IzApp.h"
#include "platform/UiServices.h"

void ShowTechniqueDialogHelp(int dialogId)
{
    const CIzApp* app = TheIzApp();
    const std::filesystem::path helpFile = app == nullptr ? std::filesystem::path() : app->GetHelpFilePath();
    plat::Ui().RequestHelp(helpFile, kTechniqueHelpBase + dialogId);
}
