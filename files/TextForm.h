#pragma once

#include <cstdint>

#include "platform/Dialog.h"

namespace plat {
class DataExchange;
}

// File > Text File Format: the sections, separator, number format and special forms of the text
// listing. The caller fills one member per option (and the current technique and segment count),
// runs it and copies the members back after OK.
class CTextForm : public plat::Dialog {
public:
    CTextForm();

    int m_memo = 0;
    int m_parameters = 0;
    int m_results = 0;
    int m_numericData = 0;
    int m_separator = -1;  // radio group: no button until the caller fills it
    int m_sigFigures = 4;
    int m_pointInterval = 1;
    int m_digiSimFormat = 0;
    int m_excel3D = 0;
    int m_nanoscopeHeader = 0;
    int m_batteryCP = 0;
    int m_compareLimit = 0;
    int m_impThreeColumn = 0;
    int m_segmentSeparator = 0;
    int m_selectedSegments = 0;
    int m_fromPoint = 1;
    int m_toPoint = 1;
    int m_charge = 0;
    int m_chargeReset = 0;
    int m_time = 0;

    std::int32_t m_technique = 0;  // carried, not used
    float m_segmentCount = 0.0f;

    // Handler of the "CV Selected Segments" check box.
    void OnSelectedSegments();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    // From 1 to the last segment: the whole data set.
    void SelectAllSegments();
};
