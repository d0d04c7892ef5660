#pragma once

#include <array>

#include "platform/Dialog.h"

// "CV Fitting Parameter": the start values of a CV fit per mechanism line with their "Fix" boxes,
// the target error, the potential window of the fit, the point skip and the double-layer
// capacitance. Rows are numbered 1 to 14; entry 0 of the per-row arrays stays empty. The fitting
// engine fills the members, runs the dialog and takes the values back after OK.
class CSimCvFit_K : public plat::Dialog {
public:
    CSimCvFit_K();

    // (H / 19) x (n + 6) of the designed height H, n the rows shown (one more below five rows).
    static int HeightFor(int designedHeight, int rowCount);

    void OnSelchangeSkip();

    int m_rowCount = 1;
    int m_speciesCount = 2;
    int m_dependentCount = 0;
    std::array<int, 14> m_dependentLines{};
    std::array<int, 15> m_determined{};
    int m_skipIndex = 0;
    float m_targetError = 1e-6f;
    float m_fitLowE = 0.0f;
    float m_minE = -10.0f;
    float m_fitHighE = 0.0f;
    float m_maxE = 10.0f;
    int m_dimensionless = 0;
    int m_fixCapacitance = 0;
    std::array<int, 15> m_fixA{};
    std::array<int, 15> m_fixB{};
    std::array<int, 15> m_fixC{};
    float m_capacitance = 1.0f;
    std::array<float, 15> m_valueA{};
    std::array<float, 15> m_valueB{};
    std::array<float, 15> m_valueC{};
    int m_skipChoices = 4;
    int m_dialogHeight = 420;
    std::array<char16_t, 11> m_species{u'@', u'A', u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'J'};
    std::array<char16_t, 15 * 8> m_lineSlots{};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void SetupRow(int row);
    int RowsShown() const;
};
