#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// The cutoff dialog of series Ze: two fixed cutoffs, chosen by hand or by a rule on the technique's
// timing while "Automatic Setting" is checked.
class CFilterZe : public plat::Dialog {
public:
    static constexpr std::int32_t k1600Hz = 0;
    static constexpr std::int32_t k16Hz = 1;

    CFilterZe();

    // The cutoff the rule gives for the technique, scan rate and sample interval.
    std::int32_t RuleChoice() const;

    std::int32_t m_automatic = 0;
    std::int32_t m_choice = -1;  // 0 "1600 Hz", 1 "16 Hz", -1 none
    std::int32_t m_technique = 0;
    float m_scanRate = 0.1f;         // V/s
    float m_sampleInterval = 0.001f;  // s

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void ShowChoice();
};
