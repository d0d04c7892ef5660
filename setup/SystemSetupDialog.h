#pragma once

#include <cstdint>

#include "link/ComPort.h"
#include "platform/Dialog.h"

// What tells the two System Setup dialogs apart.
struct SystemSetupRow {
    const plat::DialogTemplate& (*dialogTemplate)();
    bool speedGroup;         // the "Com Port Speed" group: Set Com Port and Cancel handle the speed
    bool adcCalibration;     // ADC Calibration asks and calibrates (else the button does nothing)
    bool portCheckedByHand;  // opening also checks the COM button of m_portIndex
};

// System Setup: the port and its speed, line frequency, axis directions and polarity, the data
// length and the storage and idle switches. The direction and line-frequency groups are kept by
// their buttons' handlers; the rest goes through data exchange. Set Com Port reopens or detects
// the port at once; ADC Calibration runs the hardware test's calibration with the dialog open.
class SystemSetupDialog : public plat::Dialog {
public:
    static constexpr int kDataLengths = 7;

    void DetectInstrument();

    std::int32_t m_model = 0;
    CComPort m_link;
    std::int32_t m_detectOk = 0;
    std::int32_t m_setComPressed = 0;
    std::int32_t m_adcResult = 0;
    std::int32_t m_savedPort;
    std::int32_t m_savedSpeed;

    std::int32_t m_portIndex = -1;
    std::int32_t m_speed = -1;
    std::int32_t m_lineFrequency = 60;
    std::int32_t m_potentialAxisLeft = 1;
    std::int32_t m_currentAxisUp = 1;
    std::int32_t m_cathodicPositive = 1;
    std::int32_t m_windowsOriental = -1;
    std::int32_t m_lengthIndex = -1;
    std::int32_t m_saveRetrieveData = 0;
    std::int32_t m_autoSaveAfterRun = 0;
    std::int32_t m_overrideWarning = 0;
    std::int32_t m_saveTextAsWell = 0;
    std::int32_t m_checkComIdle = 0;
    std::int32_t m_autoDetect = 1;

protected:
    explicit SystemSetupDialog(const SystemSetupRow& row);

    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnSetComPort();
    void OnAdcCalibration();
    void EnablePortButtons();
    int CheckedIndex(int firstId, int count) const;

    const SystemSetupRow& m_row;
    bool m_portChanged = false;  // Set Com Port or a detection went to another port or speed
};
