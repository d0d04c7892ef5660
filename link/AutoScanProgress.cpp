#include "link/AutoScanProgress.h"

#include "res/LinkDialogTemplates.h"

CAutoScanProgress::CAutoScanProgress() : plat::Dialog(AutoScanProgressTemplate()) {}

void CAutoScanProgress::Show()
{
    Create();
}

void CAutoScanProgress::SetProgress(std::int16_t position, std::int16_t total)
{
    SetRange(kIdcAutoScanProgressBar, 1, total);
    SetPosition(kIdcAutoScanProgressBar, position);
}

void CAutoScanProgress::OnCancel() {}
