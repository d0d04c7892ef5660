#include "res/ImpedanceTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "res/StepTechniqueControls.h"

using namespace step_controls;

namespace {

using plat::ControlKind;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kSensitivityScaleBox = 2450;

plat::ControlTemplate Head(std::string text, int groupBox = 0)
{
    return {ControlKind::Label, plat::kIdStatic, std::move(text), plat::kGroupStart, groupBox};
}

// The five edits every impedance template begins with.
Controls FrequencyRangeControls()
{
    return {Number(134, "Init E (V)"), Number(159, "High Frequency (Hz)"), Number(469, "Low Frequency (Hz)"),
            Number(154, "Amplitude (V)"), Number(139, "Quiet Time (sec)")};
}

Controls SensitivityScaleControls()
{
    return {{ControlKind::GroupBox, kSensitivityScaleBox, "Sensitivity Scale Setting", plat::kGroupStart},
            {ControlKind::CheckBox, 508, "Automatic", plat::kGroupStart, kSensitivityScaleBox},
            {ControlKind::PushButton, 507, "Manual", plat::kStyleNone, kSensitivityScaleBox}};
}

// A manual sensitivity template: the heads, one combo per band row, OK, Cancel, Help, the
// "Automatic" button, then whatever follows it.
plat::DialogTemplate ManualSensitivityTemplate(int id, Controls afterAutomatic = {})
{
    Controls rows{Head("Frequency Range"), Head("Sensitivity (A/V)")};
    const std::vector<std::pair<int, std::string>> bands{
        {509, "10K - 100K Hz"}, {510, "1K - 10K Hz"},     {511, "100 - 1000 Hz"},
        {512, "10 - 100 Hz"},   {513, "1 - 10 Hz"},       {514, "0.1 - 1 Hz"},
        {515, "0.01 - 0.1 Hz"}, {516, "0.001 - 0.01 Hz"}, {517, "0.0001 - 0.001 Hz"},
        {518, "0.00001 - 0.0001 Hz"}};
    for (const auto& [comboId, label] : bands) {
        rows.push_back(List(comboId, label));
    }
    Controls afterHelp{{ControlKind::PushButton, 519, "Automatic"}};
    afterHelp.insert(afterHelp.end(), afterAutomatic.begin(), afterAutomatic.end());
    return TechniqueTemplate(id, "Manual Sensitivity Setting", std::move(rows), std::move(afterHelp));
}

}  // namespace

const plat::DialogTemplate& ImpKiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        156, "A.C. Impedance Parameters",
        Joined({FrequencyRangeControls(),
                {Number(466, "Cycles (0.1-1Hz)"), Number(467, "Cycles (0.01-0.1Hz)"),
                 Number(468, "Cycles (0.001-0.01Hz)"), Number(470, "Cycles (.0001-.001Hz)")},
                SensitivityScaleControls(), {Check(450, "Zero Correction")}}))};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpsnsKiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{ManualSensitivityTemplate(157)};
    return dialogTemplate;
}
