#include "files/TextForm.h"

#include <algorithm>

#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "res/ListingTemplates.h"

namespace {

using Field = plat::DialogField<CTextForm>;

const Field kFields[] = {
    Field::Check<&CTextForm::m_memo>(kIdcTextMemo),
    Field::Check<&CTextForm::m_parameters>(kIdcTextParameters),
    Field::Check<&CTextForm::m_results>(kIdcTextResults),
    Field::Check<&CTextForm::m_numericData>(kIdcTextNumericData),
    Field::Radio<&CTextForm::m_separator>(kIdcTextSeparatorComma),
    Field::Integer<&CTextForm::m_sigFigures>(kIdcTextSigFigures, 3, 10),
    Field::Integer<&CTextForm::m_pointInterval>(kIdcTextPointInterval, 1, 10000),
    Field::Check<&CTextForm::m_digiSimFormat>(kIdcTextDigiSim),
    Field::Check<&CTextForm::m_excel3D>(kIdcTextExcel3D),
    Field::Check<&CTextForm::m_nanoscopeHeader>(kIdcTextNanoscope),
    Field::Check<&CTextForm::m_batteryCP>(kIdcTextBatteryCP),
    Field::Integer<&CTextForm::m_compareLimit>(kIdcTextCompareLimit, 0, 500),
    Field::Check<&CTextForm::m_impThreeColumn>(kIdcTextImpThreeColumn),
    Field::Check<&CTextForm::m_segmentSeparator>(kIdcTextSegmentSeparator),
    Field::Check<&CTextForm::m_selectedSegments>(kIdcTextSelectedSegments),
    Field::Integer<&CTextForm::m_fromPoint>(kIdcTextFromSegment, 1, 1000000),
    Field::Integer<&CTextForm::m_toPoint>(kIdcTextToSegment, 1, 1000000),
    Field::Check<&CTextForm::m_charge>(kIdcTextCharge),
    Field::Check<&CTextForm::m_chargeReset>(kIdcTextChargeReset),
    Field::Check<&CTextForm::m_time>(kIdcTextTime),
};

using Command = plat::DialogCommand<CTextForm>;

const Command kCommands[] = {
    {kIdcTextSelectedSegments, plat::Notification::Clicked, &CTextForm::OnSelectedSegments},
};

}  // namespace

CTextForm::CTextForm() : plat::Dialog(TextFormatTemplate())
{
}

bool CTextForm::OnInitDialog()
{
    if (m_selectedSegments == 0) SelectAllSegments();
    return plat::Dialog::OnInitDialog();
}

void CTextForm::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kFields);
}

bool CTextForm::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kCommands, id, notification) || plat::Dialog::OnCommand(id, notification);
}

// Turning the option off lists every segment again; the other edits made since the dialog opened
// stay on the screen.
void CTextForm::OnSelectedSegments()
{
    m_selectedSegments = Check(kIdcTextSelectedSegments);
    if (m_selectedSegments != 0) return;
    SelectAllSegments();
    SetText(kIdcTextFromSegment, plat::Format("%d", m_fromPoint));
    SetText(kIdcTextToSegment, plat::Format("%d", m_toPoint));
}

// Data without segments (a count below 1) still list their one sweep: To below 1 would also be
// refused by the dialog's own range check.
void CTextForm::SelectAllSegments()
{
    m_fromPoint = 1;
    m_toPoint = std::max(plat::SaturateToInt(m_segmentCount), 1);
}
