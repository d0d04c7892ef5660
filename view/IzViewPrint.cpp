#include "app/IzDoc.h"
#include "platform/PrintPipeline.h"
#include "platform/UiServices.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

constexpr const char* kClipboardFailure = "The graph could not be copied to the clipboard.";

}  // namespace

void CIzView::OnFilePrint(bool direct, const plat::Window* owner)
{
    plat::PrintPipeline::Print(*this, m_doc.m_titleText, direct, owner);
}

// The preview shows the tool bar of its own; the frame lays its bars out again once it is shown,
// and once more at the first screen paint after it closed (g_barRefreshPending).
void CIzView::OnFilePrintPreview(const plat::Window* owner)
{
    const bool shown = plat::PrintPipeline::Preview(
        *this,
        [] {
            if (g_viewHooks.refreshBars) {
                g_viewHooks.refreshBars();
            }
        },
        owner);
    // The view comes back from behind the preview.
    UpdateAllViews();
    if (!shown) {
        plat::ShowMessage("Print Preview", "Command failed.", plat::MessageIcon::Warning, plat::MessageButtons::Ok,
                          owner);
    }
}

// One page, on the printer chosen with Print Setup or the default one: the preview flag keeps the
// print dialog away unless there is no printer at all.
bool CIzView::OnPreparePrinting(plat::PrintInfo& info)
{
    m_printing = 1;
    info.maxPage = 1;
    info.preview = true;
    if (!plat::PrintPipeline::DoPreparePrinting(info)) {
        m_printing = 0;  // no job: the next screen paint must not draw as for paper
        m_doc.m_printMultipleState = 0;  // a cancelled print ends Print Multiple Files
        return false;
    }
    return true;
}

// The orientation is measured at every job; a square page counts as portrait.
void CIzView::OnBeginPrinting(plat::DrawContext& dc, plat::PrintInfo&)
{
    m_landscape = dc.Caps().widthMillimetres > dc.Caps().heightMillimetres ? 1 : 0;
}

void CIzView::OnPrint(plat::DrawContext& dc, plat::PrintInfo&)
{
    OnDraw(dc);
}

void CIzView::OnEndPrinting(plat::PrintInfo&)
{
    m_printing = 0;
    g_barRefreshPending = 1;
}

// Exactly what the present mode drew, without the fit annotation that the paint adds after it.
void CIzView::CopyToClipboard(plat::DrawContext& dc)
{
    g_clipboardCopyPending = 0;
    const int width = m_clientWidth;
    const int height = m_clientHeight;
    if (width <= 1 || height <= 1) {
        return;
    }
    const std::optional<plat::RgbImage> picture = dc.Picture({0, 0, width, height});
    if (!picture || !plat::Ui().CopyImageToClipboard(*picture)) {
        ShowViewMessage(kClipboardFailure);
    }
}
