/*
 * Builds the texts of the About box and puts them into its controls when the dialog opens. The two
 * line builders are static and touch no window, so they work without a dialog.
 */
#include "app/AboutDlg.h"

#include "app/DocGlobals.h"
#include "app/IzApp.h"
#include "platform/Format.h"
#include "res/AboutDialogTemplate.h"

namespace {

// The date of this revision of the program: month, day, year.
constexpr int kRevisionMonth = 12;
constexpr int kRevisionDay = 14;
constexpr int kRevisionYear = 2026;

}  // namespace

CAboutDlg::CAboutDlg() : plat::Dialog(AboutDialogTemplate()) {}

std::string CAboutDlg::VersionLine(int programVersion)
{
    // The version counts hundredths: 1608 / 100 is 16 and 1608 % 100 is 8, which %02d pads to
    // "08".
    return plat::Format("ZOV Version %02d.%02d revised on %d/%d/%d", programVersion / 100, programVersion % 100,
                        kRevisionMonth, kRevisionDay, kRevisionYear);
}

std::string CAboutDlg::HelpLine(const std::filesystem::path& helpFile)
{
    // With an error code exists does not throw; a failed lookup then reads as not found.
    std::error_code error;
    const bool present = !helpFile.empty() && std::filesystem::exists(helpFile, error);
    return "Help: " + helpFile.string() + (present ? "" : " (not found)");
}

bool CAboutDlg::OnInitDialog()
{
    const bool result = plat::Dialog::OnInitDialog();
    SetText(kIdcAboutVersion, VersionLine(g_programVersion));
    SetText(kIdcAboutNotice, "This program is protected by copyright law.");
    const CIzApp* app = TheIzApp();
    SetText(kIdcAboutHelp, HelpLine(app != nullptr ? app->GetHelpFilePath() : std::filesystem::path()));
    return result;
}
