/*
 * Edits the peak definition for voltammetric data. The report switches and the search range pass
 * through the field table, while the peak shape is handled apart: OnInitDialog checks its button
 * and OnCommand stores each click.
 */
#include "plot/PeakGE.h"

#include "platform/DialogField.h"
#include "res/PeakDefinitionTemplates.h"

namespace {

using Field = plat::DialogField<CPeakGE>;

const Field kFields[] = {
    Field::Check<&CPeakGE::m_reportArea>(kIdcReportArea),
    Field::Check<&CPeakGE::m_reportPotential>(kIdcReportPotential),
    Field::Check<&CPeakGE::m_reportHalfPeak>(kIdcReportHalfPeak),
    Field::Check<&CPeakGE::m_reportCurrent>(kIdcReportCurrent),
    Field::Real<&CPeakGE::m_searchRange>(kIdcPeakSearchRange, 0.01, 2),
};

}  // namespace

CPeakGE::CPeakGE() : plat::Dialog(PeakGETemplate())
{
}

void CPeakGE::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CPeakGE>(exchange, *this, kFields);
}

bool CPeakGE::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // There is no range check here, so the caller must supply a shape that is a valid offset from
    // the first button.
    CheckRadioButton(kIdcPeakGaussian, kIdcPeakSigmoidal, kIdcPeakGaussian + m_peakShape);
    return true;
}

bool CPeakGE::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked || id < kIdcPeakGaussian || id > kIdcPeakSigmoidal) {
        return false;
    }
    // The shape is the button's offset, so the three ids must stay consecutive in shape order.
    m_peakShape = id - kIdcPeakGaussian;
    return true;
}
