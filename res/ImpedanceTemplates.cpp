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
constexpr int kBandTableBox = 2451;
// Column heads from the left: ids of their own, as no two shown controls of a form share one.
constexpr int kFirstHead = 2461;
constexpr int kSecondHead = 2462;
constexpr int kThirdHead = 2463;

plat::ControlTemplate Head(int id, std::string text, int groupBox = 0)
{
    return {ControlKind::Label, id, std::move(text), plat::kGroupStart, groupBox};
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

// The band table: its heads, then per band row an edit and, where the band has one, a points
// combo; both carry their row's label.
struct BandRow {
    int editId;
    std::string label;
    int comboId;  // 0: none
};

Controls BandTable(const std::string& box, const std::string& timeHead, const std::vector<BandRow>& rows)
{
    Controls controls{{ControlKind::GroupBox, kBandTableBox, box, plat::kGroupStart},
                      Head(kFirstHead, "Freq Range", kBandTableBox), Head(kSecondHead, timeHead, kBandTableBox),
                      Head(kThirdHead, "Points / Decade Freq", kBandTableBox)};
    for (const BandRow& row : rows) {
        controls.push_back(Number(row.editId, row.label, kBandTableBox));
        if (row.comboId != 0) {
            controls.push_back(List(row.comboId, row.label, kBandTableBox));
        }
    }
    return controls;
}

// Built on each call: the templates are made while other files' tables are initialised.
std::vector<BandRow> LowBandRows(bool withLowest)
{
    std::vector<BandRow> rows{{466, "0.1 - 1 Hz", 1068},
                              {467, "0.01 - 0.1 Hz", 1071},
                              {468, "0.001 - 0.01 Hz", 1072},
                              {470, ".0001 - .001 Hz", 1073}};
    if (withLowest) {
        rows.push_back({471, ".00001 - .0001 Hz", 1074});
    }
    return rows;
}

// A band table row of its own ahead of the low bands.
std::vector<BandRow> RowsFrom(BandRow first)
{
    std::vector<BandRow> rows{std::move(first)};
    const std::vector<BandRow> low = LowBandRows(true);
    rows.insert(rows.end(), low.begin(), low.end());
    return rows;
}

Controls MeasurementModeControls(bool galvanostatic)
{
    std::vector<std::pair<int, std::string>> buttons{{201, "FT"}, {202, "Single Freq."}};
    if (galvanostatic) {
        buttons.emplace_back(203, "Galvanostatic");
    }
    return RadioGroupControls("Measurement Mode above 100 Hz", buttons);
}

// The eleven-band table of series ZaD and KeA: the "Avrg/Cycles" edits from the top row down, then
// the "Points / Decade Freq" edits, each under its column head.
Controls ElevenBandTable()
{
    const std::vector<std::pair<int, std::string>> rows{
        {283, "100K - 1M Hz :"},           {279, "10K - 100K Hz :"},         {280, "1K - 10K Hz :"},
        {281, "100 - 1K Hz :"},            {282, "10 - 100 Hz :"},           {1409, "1 - 10 Hz :"},
        {466, "0.1 - 1 Hz (cycles)"},      {467, "0.01 - 0.1 Hz (cycles)"},  {468, "0.001 - 0.01 Hz (cycles)"},
        {470, ".0001 - .001 Hz (cycles)"}, {471, ".00001 - .0001 Hz (cyc)"}};
    Controls controls{{ControlKind::GroupBox, kBandTableBox, "Measuring Time or Cycles and Points", plat::kGroupStart},
                      Head(kFirstHead, "Freq Range", kBandTableBox), Head(kSecondHead, "Avrg/Cycles", kBandTableBox)};
    for (const auto& [id, label] : rows) {
        controls.push_back(Number(id, label, kBandTableBox));
    }
    controls.push_back(Head(kThirdHead, "Points / Decade Freq", kBandTableBox));
    int pointsId = 1419;
    for (const auto& row : rows) {
        controls.push_back(Number(pointsId++, row.second, kBandTableBox));
    }
    return controls;
}

plat::DialogTemplate ElevenBandTemplate(int id, bool galvanostatic)
{
    return TechniqueTemplate(id, "A.C. Impedance Parameters",
                             Joined({FrequencyRangeControls(), SensitivityScaleControls(), ElevenBandTable(),
                                     {List(1338, "Bias DC Current During Run :")}}),
                             MeasurementModeControls(galvanostatic));
}

// The upper bands' edits and the points combos of 10 kHz down to 1 Hz, which series KiC places
// after Help.
Controls UpperBandControls()
{
    Controls upper{Number(279, "10K - 100K Hz", kBandTableBox), Number(280, "1K - 10K Hz", kBandTableBox),
                   Number(281, "100 - 1K Hz", kBandTableBox), Number(282, "10 - 100 Hz", kBandTableBox)};
    const std::vector<std::pair<int, std::string>> points{
        {1075, "10K - 100K Hz"}, {1076, "1K - 10K Hz"}, {1077, "100 - 1K Hz"}, {1078, "10 - 100 Hz"}, {1079, "1 - 10 Hz"}};
    for (const auto& [comboId, label] : points) {
        upper.push_back(List(comboId, label, kBandTableBox));
    }
    return upper;
}

// A manual sensitivity template: the heads, one combo per band row, OK, Cancel, Help, the
// "Automatic" button, then whatever follows it.
plat::DialogTemplate ManualSensitivityTemplate(int id, Controls afterAutomatic = {})
{
    Controls rows{Head(kFirstHead, "Frequency Range"), Head(kSecondHead, "Sensitivity (A/V)")};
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

const plat::DialogTemplate& ImpSnsKeATemplate()
{
    static const plat::DialogTemplate dialogTemplate{ManualSensitivityTemplate(674, {List(520, "100K - 1M Hz")})};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpSnsKiCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{ManualSensitivityTemplate(665)};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpZaDTemplate()
{
    static const plat::DialogTemplate dialogTemplate{ElevenBandTemplate(826, true)};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpKeATemplate()
{
    static const plat::DialogTemplate dialogTemplate{ElevenBandTemplate(671, false)};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpKiATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        336, "A.C. Impedance Parameters",
        Joined({FrequencyRangeControls(), SensitivityScaleControls(), MeasurementModeControls(false),
                BandTable("Cycles and Points", "Cycles", LowBandRows(false))}))};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpKiBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        525, "A.C. Impedance Parameters",
        Joined({FrequencyRangeControls(), SensitivityScaleControls(), MeasurementModeControls(false),
                BandTable("Measuring Time or Cycles and Points", "Time/Cycles", RowsFrom({278, "1 - 100 Hz (sec)", 0})),
                {List(1338, "Bias DC Current During Run :")}}))};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpKiCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        664, "A.C. Impedance Parameters",
        Joined({FrequencyRangeControls(), SensitivityScaleControls(), MeasurementModeControls(false),
                BandTable("Measuring Time or Cycles and Points", "Time/Cycles", RowsFrom({1409, "1 - 10 Hz", 0})),
                {List(1338, "Bias DC Current During Run :")}}),
        UpperBandControls())};
    return dialogTemplate;
}
