/*
 * Collects what a peak-parameter plot needs: the potential window, the plot type, two switches and
 * a list of data files. A field table binds the simple controls to members for DoDataExchange. The
 * file list bypasses that table: the button's click opens a multi-select chooser, and its result
 * goes into the members at once.
 */
#include "plot/IpV.h"

#include <optional>

#include "platform/DialogField.h"
#include "platform/UiServices.h"
#include "res/PlotDialogTemplates.h"

namespace {

using Field = plat::DialogField<CIpV>;

const Field kFields[] = {
    Field::Check<&CIpV::m_linearFit>(kIdcPlotLinearFit),
    Field::Real<&CIpV::m_epFrom>(kIdcPlotFrom, -10, 10),
    Field::Real<&CIpV::m_epTo>(kIdcPlotTo, -10, 10),
    Field::Radio<&CIpV::m_plotType>(kIdcPlotTypeFirst),
    Field::Check<&CIpV::m_useTwoE>(kIdcPlotTwoE),
};

}  // namespace

CIpV::CIpV() : plat::Dialog(PeakParameterPlotTemplate())
{
}

void CIpV::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CIpV>(exchange, *this, kFields);
}

bool CIpV::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // An m_plotType outside the button group skips this call, since the sum would name a control
    // that is not one of the group's.
    if (m_plotType >= 0 && m_plotType <= kIdcPlotTypeLast - kIdcPlotTypeFirst) {
        CheckRadioButton(kIdcPlotTypeFirst, kIdcPlotTypeLast, kIdcPlotTypeFirst + m_plotType);
    }
    return true;
}

bool CIpV::OnCommand(int id, plat::Notification notification)
{
    if (id != kIdcPlotSelectFiles || notification != plat::Notification::Clicked) return false;
    OnSelectFiles();
    return true;
}

void CIpV::OnSelectFiles()
{
    plat::FileDialogRequest request;
    request.title = "Peak Parameter vs Scan Rate Plot";
    request.folder = m_folder;
    request.fileName = "*.bin";
    request.filters = {{"Data Files (*.bin) ", {"*.bin"}}};
    request.multiSelect = true;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    // Cancel returns before the clear below, so an earlier selection and its count survive.
    if (!chosen || chosen->paths.empty()) return;
    m_selection.clear();
    for (const auto& path : chosen->paths) m_selection.push_back(path.string());
    m_fileCount = static_cast<std::int32_t>(m_selection.size());
}
