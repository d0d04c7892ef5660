#pragma once

#include "dataproc/AnalysisFields.h"
#include "dataproc/EntryTableDialog.h"

// Analysis > Standard Addition: the sample's concentration from its peak height and up to four
// additions. Entry 0 is the sample (concentration 0), entries 1..4 the additions.
class CStdadd : public EntryTableDialog, public StdAddFields {
public:
    CStdadd();

    void OnCalculate();
    void OnPlot();
    bool CollectEntries() override;
    // Slope and correlation (the sample's point weighted by 1000 copies from three entries on)
    // and the sample's concentration; message 5 when the slope is not positive.
    void Calculate();

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void ShowEntries() override;
    std::string ErrorText(int code) const override;

private:
    // Collect and the checks of messages 4 and 3, then Calculate; true with a positive slope.
    bool CollectAndCalculate();
};
