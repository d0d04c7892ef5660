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
// Static texts carry ids of their own, as no two shown controls of a form share one: the column
// heads from the left, and the row captions from the top row of a table down.
constexpr int kFirstHead = 2461;
constexpr int kFirstCaption = 2470;

// A band table shows one row per band under its column heads: every head, row caption and cell
// carries its place in the table (column and row, in cells) as its geometry, and the template's
// order stays the tab order, which in some tables runs down a column or leaves a row for last.
constexpr int kCellWidth = 80;
constexpr int kCellHeight = 14;

plat::ControlTemplate At(plat::ControlTemplate control, int column, int row)
{
    control.geometry = plat::DialogRect{column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight};
    return control;
}

plat::ControlTemplate StaticText(int id, std::string text, int groupBox)
{
    return {ControlKind::Label, id, std::move(text), plat::kGroupStart, groupBox};
}

Controls Heads(const std::vector<std::string>& texts, int groupBox = 0)
{
    Controls heads;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        const int at = static_cast<int>(column);
        heads.push_back(At(StaticText(kFirstHead + at, texts[column], groupBox), at, 0));
    }
    return heads;
}

// Rows count from 1, under the heads.
plat::ControlTemplate Caption(int row, std::string text, int groupBox = 0)
{
    return At(StaticText(kFirstCaption + row - 1, std::move(text), groupBox), 0, row);
}

plat::ControlTemplate EditCell(int id, int column, int row)
{
    return At(Number(id, "", kBandTableBox), column, row);
}

plat::ControlTemplate ListCell(int id, int column, int row, int groupBox = kBandTableBox)
{
    return At(List(id, "", groupBox), column, row);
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

// A row of a band table: its caption, its time or cycles edit and, where the band has one, its
// points combo.
struct BandRow {
    int editId;
    std::string label;
    int comboId;  // 0: none
};

Controls BandTableBox(const std::string& box, const std::string& timeHead)
{
    return Joined({{{ControlKind::GroupBox, kBandTableBox, box, plat::kGroupStart}},
                   Heads({"Freq Range", timeHead, "Points / Decade Freq"}, kBandTableBox)});
}

// Each row's caption, edit and combo in turn, from the table row `firstRow` down.
Controls BandRows(const std::vector<BandRow>& rows, int firstRow)
{
    Controls controls;
    int row = firstRow;
    for (const BandRow& band : rows) {
        controls.push_back(Caption(row, band.label, kBandTableBox));
        controls.push_back(EditCell(band.editId, 1, row));
        if (band.comboId != 0) {
            controls.push_back(ListCell(band.comboId, 2, row));
        }
        ++row;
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

// The eleven-band table of series ZaD and KeA: the heads and the row captions, then the
// "Avrg/Cycles" edits from the top row down, then the "Points / Decade Freq" edits.
Controls ElevenBandTable()
{
    const std::vector<std::pair<int, std::string>> rows{
        {283, "100K - 1M Hz :"},           {279, "10K - 100K Hz :"},         {280, "1K - 10K Hz :"},
        {281, "100 - 1K Hz :"},            {282, "10 - 100 Hz :"},           {1409, "1 - 10 Hz :"},
        {466, "0.1 - 1 Hz (cycles)"},      {467, "0.01 - 0.1 Hz (cycles)"},  {468, "0.001 - 0.01 Hz (cycles)"},
        {470, ".0001 - .001 Hz (cycles)"}, {471, ".00001 - .0001 Hz (cyc)"}};
    Controls controls = BandTableBox("Measuring Time or Cycles and Points", "Avrg/Cycles");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        controls.push_back(Caption(static_cast<int>(i) + 1, rows[i].second, kBandTableBox));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        controls.push_back(EditCell(rows[i].first, 1, static_cast<int>(i) + 1));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        controls.push_back(EditCell(1419 + static_cast<int>(i), 2, static_cast<int>(i) + 1));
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

// Series KiC places the rows of 10 kHz down to 10 Hz after Help, above its "1 - 10 Hz" row, and
// then the points combos of those bands and of 1 - 10 Hz.
constexpr int kKiCFirstLowRow = 5;

Controls UpperBandControls()
{
    Controls upper = BandRows({{279, "10K - 100K Hz", 0}, {280, "1K - 10K Hz", 0}, {281, "100 - 1K Hz", 0},
                               {282, "10 - 100 Hz", 0}},
                              1);
    int row = 1;
    for (const int comboId : {1075, 1076, 1077, 1078, 1079}) {
        upper.push_back(ListCell(comboId, 2, row++));
    }
    return upper;
}

// A manual sensitivity template: the heads, a caption and a combo per band row, OK, Cancel, Help,
// the "Automatic" button, then the row of the highest band where the dialog has one.
plat::DialogTemplate ManualSensitivityTemplate(int id, bool highestBand)
{
    const int firstRow = highestBand ? 2 : 1;
    Controls rows = Heads({"Frequency Range", "Sensitivity (A/V)"});
    const std::vector<std::pair<int, std::string>> bands{
        {509, "10K - 100K Hz"}, {510, "1K - 10K Hz"},     {511, "100 - 1000 Hz"},
        {512, "10 - 100 Hz"},   {513, "1 - 10 Hz"},       {514, "0.1 - 1 Hz"},
        {515, "0.01 - 0.1 Hz"}, {516, "0.001 - 0.01 Hz"}, {517, "0.0001 - 0.001 Hz"},
        {518, "0.00001 - 0.0001 Hz"}};
    int row = firstRow;
    for (const auto& [comboId, label] : bands) {
        rows.push_back(Caption(row, label));
        rows.push_back(ListCell(comboId, 1, row++, 0));
    }
    Controls afterHelp{{ControlKind::PushButton, 519, "Automatic"}};
    if (highestBand) {
        afterHelp.push_back(Caption(1, "100K - 1M Hz"));
        afterHelp.push_back(ListCell(520, 1, 1, 0));
    }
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
    static const plat::DialogTemplate dialogTemplate{ManualSensitivityTemplate(157, false)};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpSnsKeATemplate()
{
    static const plat::DialogTemplate dialogTemplate{ManualSensitivityTemplate(674, true)};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpSnsKiCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{ManualSensitivityTemplate(665, false)};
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
                BandTableBox("Cycles and Points", "Cycles"), BandRows(LowBandRows(false), 1)}))};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpKiBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        525, "A.C. Impedance Parameters",
        Joined({FrequencyRangeControls(), SensitivityScaleControls(), MeasurementModeControls(false),
                BandTableBox("Measuring Time or Cycles and Points", "Time/Cycles"),
                BandRows(RowsFrom({278, "1 - 100 Hz (sec)", 0}), 1),
                {List(1338, "Bias DC Current During Run :")}}))};
    return dialogTemplate;
}

const plat::DialogTemplate& ImpKiCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        664, "A.C. Impedance Parameters",
        Joined({FrequencyRangeControls(), SensitivityScaleControls(), MeasurementModeControls(false),
                BandTableBox("Measuring Time or Cycles and Points", "Time/Cycles"),
                BandRows(RowsFrom({1409, "1 - 10 Hz", 0}), kKiCFirstLowRow),
                {List(1338, "Bias DC Current During Run :")}}),
        UpperBandControls())};
    return dialogTemplate;
}
