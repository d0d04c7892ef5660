#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/Dialog.h"

// Peak Parameter Plot: the potential window of the peaks, the type of plot, the two-potential
// switch and the data files, chosen with "Select Files".
class CIpV : public plat::Dialog {
public:
    CIpV();

    std::int32_t m_linearFit = 0;
    float m_epFrom = 0.0f;  // V
    float m_epTo = 0.0f;    // V
    std::int32_t m_plotType = 0;  // 0 to 4
    std::int32_t m_useTwoE = 0;
    std::int32_t m_fileCount = 0;
    std::string m_folder;
    std::deque<std::string> m_selection;  // the chosen files, full paths

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void OnSelectFiles();
};
