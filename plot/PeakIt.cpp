/*
 * Edits the peak definition for time-based data. Switches and widths go through the field table;
 * threshold and polarity are lists, filled and selected in OnInitDialog and read back in OnCommand
 * at each change of selection.
 */
#include "plot/PeakIt.h"

#include "platform/DialogField.h"
#include "plot/PeakDefinition.h"
#include "res/PeakDefinitionTemplates.h"

namespace {

using Field = plat::DialogField<CPeakIt>;

const Field kFields[] = {
    Field::Check<&CPeakIt::m_reportArea>(kIdcReportArea),
    Field::Check<&CPeakIt::m_reportRetention>(kIdcReportPotential),
    Field::Check<&CPeakIt::m_reportCurrent>(kIdcReportCurrent),
    Field::Real<&CPeakIt::m_minHalfWidth>(kIdcPeakSearchRange, 0.001, 1000),
    Field::Real<&CPeakIt::m_maxHalfWidth>(kIdcPeakMaxHalfWidth, 0.001, 1000),
    Field::Check<&CPeakIt::m_reportHalfWidth>(kIdcReportHalfPeak),
};

}  // namespace

CPeakIt::CPeakIt() : plat::Dialog(PeakItTemplate())
{
}

void CPeakIt::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CPeakIt>(exchange, *this, kFields);
}

bool CPeakIt::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // Insertion order fixes the stored value: "Reduction" is 0 and "Oxidation" is 1.
    AddItem(kIdcPeakPolarity, "Reduction");
    AddItem(kIdcPeakPolarity, "Oxidation");
    // Entries are added in table order, so a list index can be used directly with
    // PeakThresholdValue.
    for (int index = 0; index < kPeakThresholdCount; ++index) {
        AddItem(kIdcPeakThreshold, PeakThresholdText(index));
    }
    SetSelection(kIdcPeakThreshold, m_thresholdIndex);
    SetSelection(kIdcPeakPolarity, m_polarity);
    return true;
}

bool CPeakIt::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::SelectionChanged) {
        return false;
    }
    if (id == kIdcPeakThreshold) {
        // Stored at once, because neither list has an entry in kFields and the exchange would not
        // pick it up.
        m_thresholdIndex = Selection(kIdcPeakThreshold);
        return true;
    }
    if (id == kIdcPeakPolarity) {
        m_polarity = Selection(kIdcPeakPolarity);
        return true;
    }
    return false;
}
