// Graphics > X-Y Plot: the user's own X, Y pairs in place of the present display data, alone, as
// an overlay or in parallel with other X-Y data files.
#include <algorithm>
#include <cstdint>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "plot/XYPlot.h"

namespace {

// The dialog's texts and fit switch, in one list for both directions: `copy` gets the member and
// the document's copy of it.
template <class Copy>
void XYPlotTexts(CIzDoc& doc, CXYPlot& d, Copy copy)
{
    copy(d.m_linearFit, doc.m_xyPlot);
    copy(d.m_dataText, doc.m_xyDataText);
    copy(d.m_xTitle, doc.m_xyXTitle);
    copy(d.m_xUnit, doc.m_xyXUnit);
    copy(d.m_yTitle, doc.m_xyYTitle);
    copy(d.m_yUnit, doc.m_xyYUnit);
    copy(d.m_header, doc.m_xyHeader);
    copy(d.m_note, doc.m_xyNote);
}

bool AllEqual(const std::vector<float>& values, std::int32_t count)
{
    const auto end = values.begin() + count;
    return std::adjacent_find(values.begin(), end, std::not_equal_to<>()) == end;
}

}  // namespace

void CIzDoc::OnGraphicsXYPlot()
{
    if (m_running != 0 || g_commandsLocked != 0) return;
    CXYPlot dialog;
    XYPlotTexts(*this, dialog, [](auto& member, const auto& kept) { member = kept; });
    dialog.m_folder = g_fileFolder;
    dialog.m_signature = g_fileSignature;
    if (dialog.DoModal() != plat::kIdOk) return;
    XYPlotTexts(*this, dialog, [](const auto& member, auto& kept) { kept = member; });
    if (dialog.m_plotRequested == 0) return;

    const std::int32_t n = std::clamp(dialog.m_pointCount, 0, CXYPlot::kMaxPoints);
    if (AllEqual(dialog.m_xValues, n)) {
        ErrorMessage(14);
        return;
    }
    if (AllEqual(dialog.m_yValues, n)) {
        ErrorMessage(15);
        return;
    }
    if (dialog.m_overlay != 0 || dialog.m_parallel != 0) {
        const std::int32_t pointCount = m_dataParams.pointCount;
        m_dataParams.pointCount = 0;
        m_selectedFolder = "XY Files (*.xy) |*.xy||";
        m_multiSelectBuffer = "*.xy";
        m_selectedFiles = dialog.m_overlay != 0 ? "Overlay Data Display" : "Parallel Data Display";
        if (SelectDataFiles() == 0) {
            m_dataParams.pointCount = pointCount;
            return;
        }
    }
    m_dataText[2] = m_xyHeader;
    m_dataText[4] = m_xyXTitle;
    m_dataText[5] = m_xyXUnit;
    m_dataText[6] = m_xyYTitle;
    m_dataText[7] = m_xyYUnit;
    const auto points = static_cast<std::size_t>(n);
    ShowDerivedPlot({dialog.m_xValues.data(), points}, {dialog.m_yValues.data(), points}, &CIzDoc::m_analysisPlot,
                    dialog.m_overlay != 0 ? 1 : dialog.m_parallel != 0 ? 2 : 0);
}
