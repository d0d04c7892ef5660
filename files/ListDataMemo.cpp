// The header section ("Memo") of a listing and the technique titles.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/TechniqueIds.h"
#include "files/ListData.h"
#include "files/ListingDate.h"
#include "platform/CodePage.h"
#include "platform/Format.h"

namespace {

struct TitleRow {
    const char* plain;
    const char* polarographic;  // nullptr: the polarographic flag is not looked at
    const char* stripping;      // nullptr: no stripping variant
};

constexpr std::array<TitleRow, TechId::Count> kTitles{{
    {"Cyclic Voltammetry", nullptr, "Cyclic Stripping Voltammetry"},
    {"Linear Sweep Voltammetry", nullptr, "Linear Sweep Stripping Voltammetry"},
    {"Staircase Voltammetry", "Sampled Current Polarography", "Staircase Stripping Voltammetry"},
    {"Tafel Plot", nullptr, nullptr},
    {"Chronoamperometry", nullptr, nullptr},
    {"Chronocoulometry", nullptr, nullptr},
    {"Differential Pulse Voltammetry", "Differential Pulse Polarography", "Differential Pulse Stripping Voltammetry"},
    {"Normal Pulse Voltammetry", "Normal Pulse Polarography", "Normal Pulse Stripping Voltammetry"},
    {"Square Wave Voltammetry", nullptr, "Square Wave Stripping Voltammetry"},
    {"A.C. Voltammetry", "A.C. Polarography", "A.C. Stripping Voltammetry"},
    {"2nd Harmonic A.C. Voltammetry", "2nd Harmonic A.C. Polarography", "2nd Harmonic A.C. Stripping Voltammetry"},
    {"Amperometric i-t Curve", nullptr, nullptr},
    {"Bulk Electrolysis with Coulometry", nullptr, nullptr},
    {"Hydrodynamic Modulation Voltammetry", nullptr, nullptr},
    {"A.C. Impedance", nullptr, nullptr},
    {"Chronopotentiometry", nullptr, nullptr},
    {"Potentiometric Stripping Analysis", nullptr, nullptr},
    {"Impedance - Time", nullptr, nullptr},
    {"Differential Pulse Amperometry", nullptr, nullptr},
    {"Triple Pulse Amperometry", nullptr, nullptr},
    {"Double Differential Pulse Amperometry", nullptr, nullptr},
    {"Chronopotentiometry with Current Ramp", nullptr, nullptr},
    {"Differential Normal Pulse Voltammetry", "Differential Normal Pulse Polarography",
     "Differential Normal Pulse Stripping Voltammetry"},
    {"Scanning Electrochemical Microscope", nullptr, nullptr},
    {"Probe Approach Curve", nullptr, nullptr},
    {"Probe Scan Curve", nullptr, nullptr},
    {"Open Circuit Potential - Time", nullptr, nullptr},
    {"Sweep-Step Functions", nullptr, nullptr},
    {"Impedance - Potential", nullptr, nullptr},
    {"Multi-Potential Steps", nullptr, nullptr},
    {"Quartz Crystal Microbalance", nullptr, nullptr},
    {"Special Step Functions", nullptr, nullptr},
    {"Multi-Current Steps", nullptr, nullptr},
    {"Integrated Pulse Amperometric Detection", nullptr, nullptr},
    {"Surface Patterned Conditioning", nullptr, nullptr},
    {"Square Wave Generator", nullptr, nullptr},
    {"CP with Sonic", nullptr, nullptr},
    {"Electrochemical Noise Measurement", nullptr, nullptr},
    {"Sample Scheme", nullptr, nullptr},
    {"Surface Interrogation SECM", nullptr, nullptr},
    {"LVDT", nullptr, nullptr},
    {"Fourier Transform AC Voltammetry", nullptr, nullptr},
    {"Z Probe Constant Current Control", nullptr, nullptr},
    {"Chronopotentiometry", nullptr, nullptr},
    {"AC Amperometry", nullptr, nullptr},
}};

// A month outside 1..12 (data that never carried a run date) gets the placeholder, so that the
// day, the comma and the year stay apart and the import reads the line back.
std::string_view MonthName(std::int32_t month)
{
    return month >= 1 && month <= 12 ? listing_date::kMonthNames[static_cast<std::size_t>(month - 1)]
                                     : listing_date::kNoMonth;
}

struct ProcessingLine {
    std::int32_t ExperimentParams::*flag;
    const char* text;
};

constexpr ProcessingLine kProcessingLines[] = {
    {&ExperimentParams::procSmoothed, "Data Proc:  Smoothing"},
    {&ExperimentParams::procDeriv1, "Data Proc:  1st Derivative"},
    {&ExperimentParams::procDeriv2, "Data Proc:  2nd Derivative"},
    {&ExperimentParams::procDeriv3, "Data Proc:  3rd Derivative"},
    {&ExperimentParams::procDeriv4, "Data Proc:  4th Derivative"},
    {&ExperimentParams::procDeriv5, "Data Proc:  5th Derivative"},
    {&ExperimentParams::procIntegrated, "Data Proc:  Integration"},
    {&ExperimentParams::procSemiDerivative, "Data Proc:  Semi-Derivative"},
    {&ExperimentParams::procSemiIntegral, "Data Proc:  Semi-Integral"},
    {&ExperimentParams::procInterpolated, "Data Proc:  Interpolation"},
    {&ExperimentParams::procBaseline, "Data Proc:  Baseline"},
    {&ExperimentParams::procPointsRemoved, "Data Proc:  Data Point Removing"},
    {&ExperimentParams::procPointsModified, "Data Proc:  Data Point Modifying"},
    {&ExperimentParams::procBackgroundSub, "Data Proc:  Background Subtraction"},
    {&ExperimentParams::procAveraged, "Data Proc:  Signal Averaging"},
    {&ExperimentParams::procFourier, "Data Proc:  Fourier Spectra"},
    {&ExperimentParams::procXMath, "Data Proc:  X Math Operation"},
    {&ExperimentParams::procYMath, "Data Proc:  Y Math Operation"},
};

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    for (const std::int32_t member : set) {
        if (member == value) return true;
    }
    return false;
}

}  // namespace

void CListData::SetTechniqueTitle()
{
    if (!TechId::IsValid(m_data.technique)) return;
    const TitleRow& row = kTitles[static_cast<std::size_t>(m_data.technique)];
    if (row.polarographic != nullptr && m_data.polarographicMode != 0) {
        m_title = row.polarographic;
    } else if (row.stripping != nullptr && m_data.strippingMode != 0) {
        m_title = row.stripping;
    } else {
        m_title = row.plain;
    }
}

void CListData::WriteMemo()
{
    const std::int32_t t = m_data.technique;
    if (ToFile() && ((m_nanoscopeHeader != 0 && IsOneOf(t, {23, 34})) || (m_digiSimFormat != 0 && IsOneOf(t, {0, 1})) ||
                     (m_excel3D != 0 && IsOneOf(t, {23, 34})) || (m_impThreeColumn != 0 && IsOneOf(t, {14, 17, 28})))) {
        return;
    }
    WriteDateLine();
    SetTechniqueTitle();
    EmitText(m_title);
    // A file's name as the file system spells it: upper-cased it would name another file.
    WriteUserText("File: ", m_fileTitle);
    WriteDataSourceLine();
    static constexpr std::array<const char*, 7> kEditions{"", "A", "B", "C", "D", "E", "F"};
    const std::int32_t edition = m_data.runResultB;
    EmitText(plat::Format("Instrument Model:  ZOV%d%s", m_data.runResultA,
                          edition >= 0 && edition <= 6 ? kEditions[static_cast<std::size_t>(edition)] : ""));
    if (m_data.fourElectrode != 0) EmitText("4-electrode");
    for (const ProcessingLine& line : kProcessingLines) {
        if (m_data.*line.flag != 0) EmitText(line.text);
    }
    if (m_eVsRefElectrode != 0) WriteUserText("Ref. Electrode: ", m_refElectrode);
    WriteUserText("Header: ", m_header);
    WriteUserText("Note: ", m_note);
    EmitText("");
}

void CListData::WriteDateLine()
{
    const ExperimentParams& d = m_data;
    EmitText(std::string(MonthName(d.runMonth)) + plat::Format(" %d, %d   %2.2d:%2.2d:%2.2d", d.runDay, d.runYear,
                                                               d.runHour, d.runMinute, d.runSecond));
}

void CListData::WriteDataSourceLine()
{
    const ExperimentParams& d = m_data;
    // Data marked only as fitted, of neither source, get no line: no text that the import reads
    // describes them.
    if (d.srcExperiment == 0 && d.srcSimulation == 0) return;
    const char* text = "Data Source:  Experiment";
    if (d.srcExperiment != 0 && d.srcInternalDummy != 0) text = "Data Source:  Int Dummy";
    if (d.srcSimulation != 0) text = "Data Source:  Simulation";
    if (d.srcExperiment != 0 && d.srcFitted != 0) text = "Data Source:  Exp_Fit";
    if (d.srcSimulation != 0 && d.srcFitted != 0) text = "Data Source:  Sim_Fit";
    EmitText(text);
}

// A user's text goes into a file only when it survives the code page; the dialog always shows it.
void CListData::WriteUserText(const char* label, const std::string& text)
{
    m_line = label;
    if (!ToFile() || SurvivesAnsi(text)) m_line += text;
    EmitLine();
}
