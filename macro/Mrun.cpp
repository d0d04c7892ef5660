/*
 * Collects the settings for a series of repeated runs. A field table ties each control to a member
 * and serves both directions of the exchange, while a command table routes the two buttons. The
 * run button closes the dialog through the ordinary OK path and differs from it only in the flag
 * that it leaves for the caller.
 */
#include "macro/Mrun.h"

#include "macro/SeriesFiles.h"
#include "platform/DataExchange.h"
#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "res/SeriesTemplates.h"

namespace {

constexpr int kMaximumRuns = 999999;

// The members store positions in these two lists, so changing their order changes the meaning of
// stored selections.
const char* const kPeakShapes[] = {"Default", "Gausian", "Diffusive", "Sygmoidal"};
const char* const kDataTypes[] = {"Original", "Semi-derivative", "derivative"};

using Field = plat::DialogField<CMrun>;
// The run count is bounded to 1 through 999999 here, while the interval has no bounds in its row.
const Field kMrunFields[] = {
    Field::Check<&CMrun::m_average>(kIdcRunAverage),
    Field::Text<&CMrun::m_baseName>(kIdcSeriesBaseName),
    Field::Integer<&CMrun::m_runs>(kIdcRunCount, 1, kMaximumRuns),
    Field::Radio<&CMrun::m_prompt>(kIdcPromptNone),
    Field::Check<&CMrun::m_report>(kIdcRunReport),
    Field::Selection<&CMrun::m_dataType>(kIdcRunDataType),
    Field::Selection<&CMrun::m_peakShape>(kIdcRunPeakShape),
    Field::Integer<&CMrun::m_interval>(kIdcRunIntervalSeconds),
};

}  // namespace

CMrun::CMrun() : CMrun(MrunTemplate())
{
}

CMrun::CMrun(const plat::DialogTemplate& dialogTemplate) : plat::Dialog(dialogTemplate)
{
}

// Only the template differs; fields, lists and commands are those of the base class.
CMrunZo::CMrunZo() : CMrun(MrunZoTemplate())
{
}

bool CMrun::OnInitDialog()
{
    // The lists get their entries before the base initialization, so that stored selections can be
    // shown.
    for (const char* shape : kPeakShapes) {
        AddItem(kIdcRunPeakShape, shape);
    }
    for (const char* type : kDataTypes) {
        AddItem(kIdcRunDataType, type);
    }
    return plat::Dialog::OnInitDialog();
}

void CMrun::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kMrunFields);
}

bool CMrun::OnCommand(int id, plat::Notification notification)
{
    using Command = plat::DialogCommand<CMrun>;
    static const Command kCommands[] = {
        {kIdcSeriesBrowse, plat::Notification::Clicked, &CMrun::OnBrowse},
        {kIdcRepetitiveRun, plat::Notification::Clicked, &CMrun::OnRepetitiveRun},
    };
    return plat::DispatchCommand(*this, kCommands, id, notification);
}

void CMrun::OnBrowse()
{
    // A refused field shows its message; the browse goes on with what was taken.
    UpdateData(true);
    // The controls are refreshed only when a name was chosen.
    if (series::BrowseBaseName(m_baseName, m_folder)) {
        UpdateData(false);
    }
}

void CMrun::OnRepetitiveRun()
{
    // The flag is raised before OnOK so that it is already in place when the dialog ends.
    m_runFlag = 1;
    OnOK();
    // A refused field keeps the dialog open; a later plain OK must not start the series.
    if (!IsEnded()) {
        m_runFlag = 0;
    }
}
