#include "app/AboutDlg.h"

#include "app/DocGlobals.h"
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
    return plat::Format("ZOV Version %02d.%02d revised on %d/%d/%d", programVersion / 100, programVersion % 100,
                        kRevisionMonth, kRevisionDay, kRevisionYear);
}

bool CAboutDlg::OnInitDialog()
{
    const bool result = plat::Dialog::OnInitDialog();
    SetText(kIdcAboutVersion, VersionLine(g_programVersion));
    SetText(kIdcAboutNotice, "This program is protected by copyright law.");
    return result;
}
