#include "plot/DataInfo.h"

#include <string_view>

#include "platform/Format.h"
#include "res/InfoDialogTemplates.h"

namespace {

struct ProcessingEntry {
    std::string_view text;
    std::size_t flag;  // index into m_procFlags (field order)
};

// The list's order differs from the fields' order in three places.
constexpr ProcessingEntry kProcessing[CDataInfo::kProcessingCount] = {
    {"Smoothing", 0},          {"1st Derivative", 1},       {"2nd Derivative", 2},
    {"3rd Derivative", 3},     {"4th Derivative", 4},       {"5th Derivative", 5},
    {"Integration", 6},        {"Semi-Derivative", 8},      {"Semi-Integral", 7},
    {"Interpolation", 9},      {"Baseline Correction", 10}, {"Data Point Removing", 11},
    {"Data Point Modifying", 12}, {"Bkgnd Subtraction", 13}, {"Signal Averaging", 14},
    {"X Math Operation", 16},  {"Y Math Operation", 17},    {"Fourier Spectra", 15},
};

constexpr const char* kMonths[] = {"-Jan-", "-Feb-", "-Mar-", "-Apr-", "-May-", "-Jun-",
                                   "-Jul-", "-Aug-", "-Sep-", "-Oct-", "-Nov-", "-Dec-"};
constexpr const char* kEditions[] = {"", "A", "B", "C", "D", "E", "F"};

}  // namespace

std::string DayMonthYearText(int day, int month, int year)
{
    const char* monthText = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
    return plat::Format("%d%s%d", day, monthText, year);
}

std::string ClockText(int hour, int minute, int second)
{
    return plat::Format("%2.2d : %2.2d : %2.2d", hour, minute, second);
}

CDataInfo::CDataInfo() : plat::Dialog(DataInfoTemplate())
{
}

std::string CDataInfo::SourceText() const
{
    std::string source;
    if (m_srcExperiment) source = "Experiment";
    if (m_srcExperiment && m_srcInternalDummy) source = "Int Dummy";
    if (m_srcSimulation) source = "Simulation";
    if (m_srcExperiment && m_srcFitted) source = "Exp_Fit";
    if (m_srcSimulation && m_srcFitted) source = "Sim_Fit";
    return source;
}

bool CDataInfo::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetText(kIdcInfoFileName, m_fileName);
    SetText(kIdcInfoSource, SourceText());
    const char* edition = m_edition >= 0 && m_edition <= 6 ? kEditions[m_edition] : "";
    SetText(kIdcInfoModel, plat::Format("ZOV%d%s", m_model, edition));
    SetText(kIdcInfoDate, DayMonthYearText(m_runDay, m_runMonth, m_runYear));
    SetText(kIdcInfoTime, ClockText(m_runHour, m_runMinute, m_runSecond));
    if (m_romVersion > 200) {
        SetText(kIdcInfoRomVersion, plat::Format("%.2f", m_romVersion / 100.0));
    }
    if (m_programVersion > 1000) {
        SetText(kIdcInfoProgramVersion, plat::Format("%.2f", m_programVersion / 100.0));
    }
    SetText(kIdcInfoSerialNumber, m_serialNumber);
    SetText(kIdcInfoHeader, m_header);
    SetText(kIdcInfoNote, m_note);
    for (const ProcessingEntry& entry : kProcessing) {
        AddItem(kIdcInfoProcessing, entry.text);
    }
    MarkProcessing();
    return true;
}

void CDataInfo::MarkProcessing()
{
    for (std::size_t i = 0; i < kProcessingCount; ++i) {
        SetItemSelected(kIdcInfoProcessing, static_cast<int>(i), m_procFlags[kProcessing[i].flag] != 0);
    }
}

// The list only shows the history: whatever the user does to it, the marks come back.
bool CDataInfo::OnCommand(int id, plat::Notification notification)
{
    if (id != kIdcInfoProcessing || (notification != plat::Notification::SelectionChanged &&
                                     notification != plat::Notification::DoubleClicked)) {
        return false;
    }
    MarkProcessing();
    return true;
}
