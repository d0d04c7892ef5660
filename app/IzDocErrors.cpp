#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "app/DocGlobals.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "platform/UnattendedUi.h"

namespace {

struct NumberedText {
    std::int32_t code;
    std::string_view text;
};

constexpr std::array kErrorTexts = {
    NumberedText{0, "Cannot divide by zero."},
    NumberedText{1, "Cannot open com port.\n\nMake sure the instrument is connected and powered on."},
    NumberedText{2, "Cannot open com1. It may be in use."},
    NumberedText{3, "Cannot open the specified com port. It may be in use."},
    NumberedText{4, "Cannot copy to the clipboard."},
    NumberedText{5, "Too many data points for interpolation."},
    NumberedText{6, "Not a binary file."},
    NumberedText{7, "Not the same type of experiment."},
    NumberedText{8, "Different data length."},
    NumberedText{9, "Different X data array."},
    NumberedText{12, "izdoc: Link failed."},
    NumberedText{13, "No more than 1/2 data points can be removed at a time."},
    NumberedText{14, "Plot will not work if all the X points are equal."},
    NumberedText{15, "Plot will not work if all the Y points are equal."},
    NumberedText{16, "Plot will not work if the potential window is zero."},
    NumberedText{17, "At least three CV or LSV data files are needed to make a plot."},
    NumberedText{18, "At least three CV or LSV peaks are needed to make a plot."},
    NumberedText{19, "Sygmoidal wave is not found in the given potential window."},
    NumberedText{20, "Zero correction file does not exist.\nPlease run impendance with three cell leads shorted.\n"
                     "Save the data as impzero.bin in the ZOV directory.\nQuit and restart the program again."},
    NumberedText{21, "SetupComm function failed. The system may still work."},
    NumberedText{22, "SetCommState function failed. The system may still work."},
    NumberedText{23, "Invalid potential window."},
    NumberedText{24, "At least three points are needed in the given potential window."},
    NumberedText{25, "Potential at zero current not found."},
    NumberedText{28, "Only one layer of For...Next loop is allowed.\nMacro command is terminated."},
    NumberedText{29, "No experimental data retrieved."},
    NumberedText{30, "Invalid technique for this model."},
    NumberedText{31, "No multiplexer found."},
    NumberedText{32, "Can not open file for write."},
    NumberedText{34, "No data available for this channel."},
    NumberedText{35, "Channel number is not assigned. Please assign channel number."},
    NumberedText{36, "This channel is running. Please change to an unused channel number."},
    NumberedText{37, "No data available."},
    NumberedText{38, "Can not fit fitted data."},
    NumberedText{39, "Can not fit non-Z direction data."},
    NumberedText{40, "Can not run CP with internal dummy cell. Please use external dummy cell."},
    NumberedText{41, "When CP for Battery Test is selected, the Data Point Interval can not be greater than 1."},
};

constexpr std::array kWarningTexts = {
    NumberedText{1, "X piezo voltage is greater than 115V for 10 minutes. Please move X piezo to lower position."},
    NumberedText{2, "X piezo voltage is greater than 75V for 20 minutes. Please move X piezo to lower position."},
    NumberedText{3, "X piezo voltage is greater than 45V for 40 minutes. Please move X piezo to lower position."},
    NumberedText{4, "Y piezo voltage is greater than 115V for 10 minutes. Please move Y piezo to lower position."},
    NumberedText{5, "Y piezo voltage is greater than 75V for 20 minutes. Please move Y piezo to lower position."},
    NumberedText{6, "Y piezo voltage is greater than 45V for 40 minutes. Please move Y piezo to lower position."},
    NumberedText{7, "Z piezo voltage is greater than 115V for 10 minutes. Please move Z piezo to lower position."},
    NumberedText{8, "Z piezo voltage is greater than 75V for 20 minutes. Please move Z piezo to lower position."},
    NumberedText{9, "Z piezo voltage is greater than 45V for 40 minutes. Please move Z piezo to lower position."},
    NumberedText{10, "Current can not exceed 0.25A without Amp Booster."},
};

template <std::size_t N>
std::string LookUp(const std::array<NumberedText, N>& table, std::int32_t code)
{
    for (const NumberedText& entry : table) {
        if (entry.code == code) {
            return std::string(entry.text);
        }
    }
    return {};
}

// Link errors that stay silent until the application has finished its start-up.
bool IsStartupSilent(std::int32_t code)
{
    return code == 1 || code == 2 || code == 21 || code == 22;
}

void ShowNumberedBox(const std::string& caption, const std::string& text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::MessageRequest request;
    request.caption = caption;
    request.text = text;
    request.icon = plat::MessageIcon::Warning;
    request.buttons = plat::MessageButtons::Ok;
    plat::Ui().ShowMessage(request);
}

constexpr float kMinScanRate = 1e-6f;
constexpr float kMaxScanRate = 80.0f;

}  // namespace

std::string CIzDoc::ErrorText(std::int32_t code, const std::string& currentFolder)
{
    if (code == 10) {
        return currentFolder + ": different type of experiment.";
    }
    if (code == 11) {
        return currentFolder + ": different data length.";
    }
    return LookUp(kErrorTexts, code);
}

std::string CIzDoc::WarningText(std::int32_t code)
{
    return LookUp(kWarningTexts, code);
}

void CIzDoc::ErrorMessage(std::int32_t code)
{
    ErrorMessage(code, ErrorText(code, m_currentFolder));
}

void CIzDoc::ErrorMessage(std::int32_t code, const std::string& text)
{
    if (m_showErrors == 0) {
        return;
    }
    if (StartingUp() && IsStartupSilent(code)) {
        plat::UnattendedUi::Note(text);  // no box, but a command-line macro's console hears of it
        return;
    }
    ShowNumberedBox("Error", text);
}

bool CIzDoc::StartingUp()
{
    const CIzApp* app = TheIzApp();
    return app != nullptr && app->IsInitialised() == 0;
}

void CIzDoc::StartupSilentError(const std::string& text)
{
    if (m_showErrors == 0) {
        return;
    }
    if (StartingUp()) {
        plat::UnattendedUi::Note(text);
        return;
    }
    ShowNumberedBox("Error", text);
}

void CIzDoc::WarningMessage(std::int32_t code)
{
    ShowNumberedBox("Warning", WarningText(code));
}

void CIzDoc::SetSegmentRange(std::int32_t first, std::int32_t last)
{
    // 64-bit products: segment numbers and counts may come from a file.
    const std::int64_t perSegment = m_params.segmentCount;
    const std::int64_t pointCount = m_params.pointCount;
    const std::int64_t from = std::min<std::int64_t>((static_cast<std::int64_t>(first) - 1) * perSegment, pointCount);
    const std::int64_t to = std::min<std::int64_t>(static_cast<std::int64_t>(last) * perSegment, pointCount);
    m_params.displayFrom = static_cast<std::int32_t>(std::max<std::int64_t>(from, INT32_MIN));
    m_params.displayTo = static_cast<std::int32_t>(std::max<std::int64_t>(to, INT32_MIN));
}

void CIzDoc::ClampScanRate()
{
    if (m_params.technique != TechId::CV && m_params.technique != TechId::LSV) {
        return;
    }
    if (m_params.scanRate < kMinScanRate) {
        m_params.scanRate = kMinScanRate;
    } else if (m_params.scanRate > kMaxScanRate) {
        m_params.scanRate = kMaxScanRate;
    }
}

void CIzDoc::ForgetFitResults()
{
    m_fitState.bestError = 1e40;
    m_fitState.counter = 0;
}

bool CIzDoc::HasFitResults() const
{
    return m_fitState.counter != 0 && m_fitState.bestError >= 0.0 && m_fitState.bestError < 1e40;
}

void CIzDoc::ResetProcessingState()
{
    m_zoomed = 0;
    m_pickState.fill(0);
    m_plotReady = 1;
    m_analysisPlot = 0;
    m_calibPlot = 0;
    m_stdAddPlot = 0;
    m_timeDepPlot = 0;
    m_peakParamPlot = 0;
    m_semilogPlot = 0;
    m_specialPlot = 0;
    m_corrosionPlot = 0;
    m_displayMode = 0;
}
