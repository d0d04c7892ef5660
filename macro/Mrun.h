#pragma once

#include <cstdint>
#include <string>

#include "platform/Dialog.h"

// "Repetitive Runs": the settings of a series of runs. The caller fills the members, runs the
// dialog and reads them back after OK; "Repetitive Run" closes it like OK with m_runFlag set.
class CMrun : public plat::Dialog {
public:
    CMrun();

    std::int32_t m_average = 0;
    std::string m_baseName;
    std::int32_t m_runs = 0;
    std::int32_t m_prompt = -1;  // 0 None, 1 Manual, 2 External Trigger
    std::int32_t m_report = 0;
    std::int32_t m_dataType = -1;
    std::int32_t m_peakShape = -1;
    std::int32_t m_interval = 0;  // seconds
    std::int32_t m_runFlag = 0;
    std::string m_folder;

protected:
    explicit CMrun(const plat::DialogTemplate& dialogTemplate);

    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void OnBrowse();
    void OnRepetitiveRun();
};

// The same dialog without the "External Trigger" prompt.
class CMrunZo : public CMrun {
public:
    CMrunZo();
};
