#pragma once

#include <array>
#include <string>

#include "platform/Dialog.h"
#include "sim/SimDlg.h"

// "Potentials and Rate Constants": one row per mechanism line with ko, Eo and alpha or kf and kb;
// the second value of a determined line is not editable and shows "Determined".
class CSimK : public plat::Dialog {
public:
    CSimK();

    // H x 7 / 17 of the designed height H, plus H / 16 for each row beyond 3.
    static int HeightFor(int designedHeight, int rowCount);

    std::array<float, 14> m_rowA{};  // entry r - 1 for row r
    std::array<float, 14> m_rowB{};
    std::array<float, 14> m_rowC{};
    int m_rowCount = 1;
    int m_dialogHeight = 420;
    int m_dependentCount = 0;
    std::array<int, 14> m_dependentLines{};
    SimLineSlots m_lineSlots{};
    std::string m_rowText;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;

private:
    void SetupRow(int row);
    bool IsDependent(int row) const;
};
