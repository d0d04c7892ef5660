/*
 * Connects the bench panel to a CTestZoC object that holds both the settings and the results. The
 * data exchange is bound straight to the object's fields, so one routine serves both directions:
 * in before a handler runs and out after it. Clicks are dispatched through a table of control ids
 * and member functions, and ids missing from the table go on to the base dialog.
 */
#include "setup/HardwareTestDialog.h"

#include <algorithm>
#include <limits>

#include "link/ModelCatalog.h"
#include "platform/DataExchange.h"
#include "res/HardwareTestTemplates.h"

namespace {

// A handler takes no arguments and returns nothing, so its input and its outcome both pass through
// the fields of the test object.
struct Button {
    int id;
    void (CTestZoC::*handler)();
};

constexpr Button kButtons[] = {
    {kIdcBenchSetDacs, &CTestZoC::OnSetDacs},
    {kIdcBenchSetSens, &CTestZoC::OnSetSensitivity},
    {kIdcBenchReadOffset, &CTestZoC::OnReadOffset},
    {kIdcBenchAdjustOffset, &CTestZoC::OnAdjustOffset},
    {kIdcBenchReadFullScale, &CTestZoC::OnReadFullScale},
    {kIdcBenchAdjustFullScale, &CTestZoC::OnAdjustFullScale},
    {kIdcBenchReadAdc, &CTestZoC::OnReadAdc},
    {kIdcBenchSetFilters, &CTestZoC::OnSetFilters},
    {kIdcBenchRepetitiveTest, &CTestZoC::OnRepetitiveTest},
    {kIdcBenchSetComPort, &CTestZoC::OnSetComPort},
    {kIdcBenchCellOn, &CTestZoC::OnCellOn},
    {kIdcBenchCellOff, &CTestZoC::OnCellOff},
    {kIdcBenchSensCalib, &CTestZoC::OnSensCalib},
    {kIdcBenchAdcOffset, &CTestZoC::OnAdcOffset},
    {kIdcBenchFindModel, &CTestZoC::OnFindModel},
    {kIdcBenchSelfTest, &CTestZoC::OnSelfTest},
    {kIdcBenchTestChannel2, &CTestZoC::OnTestChannel2},
};

// The model numbers of series Zo, lowest and highest.
std::pair<int, int> SeriesZoModels()
{
    // Starting from the opposite extremes lets the first matching row set both ends. The result
    // spans the rows: 10 to 20 and 40 to 45 would give {10, 45}, so 30 passes although no row
    // holds it.
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const ModelCatalog::SeriesRow& row : ModelCatalog::Rows()) {
        if (row.series == "Zo") {
            lowest = std::min(lowest, row.first);
            highest = std::max(highest, row.last);
        }
    }
    return {lowest, highest};
}

}  // namespace

// The dialog keeps a reference, so the test object must outlive it.
HardwareTestDialog::HardwareTestDialog(CTestZoC& test) : plat::Dialog(HardwareTestTemplate()), m_test(test) {}

void HardwareTestDialog::DoDataExchange(plat::DataExchange& exchange)
{
    const auto [lowestModel, highestModel] = SeriesZoModels();
    CTestZoC& t = m_test;
    exchange.Selection(kIdcBenchSens1, t.sens1Index);
    exchange.Selection(kIdcBenchSens2, t.sens2Index);
    exchange.Integer(kIdcBenchModel, t.modelNumber, lowestModel, highestModel);
    exchange.Real(kIdcBenchDac1, t.dac1Volts, -5.0f, 5.0f);
    exchange.Real(kIdcBenchDac2, t.dac2Volts, -5.0f, 5.0f);
    exchange.Selection(kIdcBenchFilter1, t.filter1Index);
    exchange.Selection(kIdcBenchFilter2, t.filter2Index);
    exchange.Check(kIdcBenchAdcCorrect, t.adcCorrect);
    exchange.Check(kIdcBenchAdcVolts, t.adcVolts);
    exchange.Check(kIdcBenchDiagnose, t.diagnose);
    exchange.Selection(kIdcBenchComPort, t.comPortIndex);
    exchange.Radio(kIdcBenchE1, t.dacSelect);
    exchange.Real(kIdcBenchFullScale, t.fullScaleVolts, 0.0f, 10.0f);
    exchange.Real(kIdcBenchOffset, t.offsetVolts, -0.02f, 0.02f);
    exchange.Real(kIdcBenchRde, t.rdeVolts, 0.0f, 10.0f);
    exchange.Check(kIdcBenchCalibrated, t.useCalibration);
    exchange.Integer(kIdcBenchTimes, t.repeatTimes, 1, 5000);
    exchange.Integer(kIdcBenchDelay, t.repeatDelay, 0, 10000);
}

bool HardwareTestDialog::OnCommand(int id, plat::Notification notification)
{
    // The end test below must come before the handler is used, since an id without a row has no
    // handler to call.
    const auto button = std::find_if(std::begin(kButtons), std::end(kButtons), [id](const Button& b) { return b.id == id; });
    if (notification != plat::Notification::Clicked || button == std::end(kButtons)) {
        return plat::Dialog::OnCommand(id, notification);
    }
    // A refused value still counts as a handled click, hence true; the handler is skipped.
    if (!UpdateData(true)) {
        return true;
    }
    (m_test.*button->handler)();
    UpdateData(false);
    // These ids follow the order of adcReadings. That array's size bounds the loop, so a further
    // reading needs a further id here.
    const int readings[] = {kIdcBenchI1, kIdcBenchI2, kIdcBenchE};
    for (std::size_t k = 0; k < m_test.adcReadings.size(); ++k) {
        SetText(readings[k], m_test.adcReadings[k]);
    }
    return true;
}
