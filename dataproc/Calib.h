#pragma once

#include "dataproc/AnalysisFields.h"
#include "dataproc/EntryTableDialog.h"

// Analysis > Calibration Curve: a straight line of peak height against concentration through up to
// six standards, and the unknown's concentration from its peak height. Entries 0..5 are the
// standards, entry 9 the unknown.
class CCalib : public EntryTableDialog, public CalibFields {
public:
    static constexpr std::size_t kUnknownEntry = 9;

    CCalib();

    void OnCalculate();
    void OnPlot();
    bool CollectEntries() override;
    // The regression over the counted entries and the unknown's concentration (0 when its peak
    // height is 0 or the slope is not positive).
    void Calculate();

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void ShowEntries() override;
    std::string ErrorText(int code) const override;

private:
    bool AllConcentrationsEqual() const;
};
