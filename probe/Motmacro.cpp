#include "probe/Motmacro.h"

#include <algorithm>

#include "app/FileBytes.h"
#include "app/HelpTopic.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/MessagePump.h"
#include "platform/UiServices.h"
#include "probe/MotorMacroFile.h"
#include "probe/MotorMacroLine.h"
#include "probe/PositionerState.h"
#include "probe/ProbeZaC.h"
#include "res/ProbeTemplates.h"

namespace {

namespace mm = MotorMacro;

constexpr int kRangeError = 1;
constexpr int kInvalidCommand = 3;
constexpr int kNotMacroFile = 7;
constexpr int kWrongExtension = 8;
constexpr int kNameExists = 9;
constexpr int kRunning = 25;
constexpr int kNestedLoop = 28;
constexpr int kEditorLimit = 4096;
constexpr std::uint32_t kCountdownMs = 100;
constexpr int kWindowHelpBase = 0x20000;
constexpr const char* kReadFilters = "Macro Files (*.mcr) |*.mcr|Text Files (*.txt)|*.txt||";
constexpr const char* kSaveFilters = "Macro Files (*.mcr) |*.mcr||";

std::string ExtensionOf(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

std::string WithoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return std::string(line);
}

// The axis of a command that names one as its first letter ("x", "ygoto", "zreset"), else 0.
int AxisOf(std::string_view command, std::string_view suffix)
{
    constexpr std::string_view kAxes = "xyz";
    for (std::size_t a = 0; a < kAxes.size(); ++a) {
        if (mm::Is(command, std::string(1, kAxes[a]) + std::string(suffix))) {
            return static_cast<int>(a) + 1;
        }
    }
    return 0;
}

}  // namespace

CMotmacro::CMotmacro() : plat::Dialog(MotmacroTemplate()), m_linkModel(ModelCatalog::kStageModel) {}

// ---- Check ----

bool CMotmacro::CheckMacro()
{
    m_lineNumber = 0;
    std::string_view rest = m_macroText;
    for (;;) {
        const std::size_t end = rest.find('\n');
        m_lineText = WithoutCarriageReturn(rest.substr(0, end));
        ++m_lineNumber;
        if (!CheckLine()) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        rest.remove_prefix(end + 1);
    }
}

bool CMotmacro::CheckLine()
{
    const MotorMacroLine line = mm::Parse(m_lineText, false);
    m_command = line.command;
    m_parameter = line.parameter;
    m_value = line.value;
    const mm::CheckRule rule = mm::RuleOf(m_command);
    switch (rule.kind) {
    case mm::CheckKind::Ranged: return CheckRange(rule.range.min, rule.range.max);
    case mm::CheckKind::Plain:
    case mm::CheckKind::Ignored: return true;
    case mm::CheckKind::Invalid: break;
    }
    ShowMacroError(kInvalidCommand);
    return false;
}

bool CMotmacro::CheckRange(float min, float max)
{
    if (min <= m_value && m_value <= max) {
        return true;
    }
    ShowMacroError(kRangeError, min, max);
    return false;
}

void CMotmacro::ShowMacroError(int code, float min, float max)
{
    const std::string where = plat::Format("Error in line %i: %s", m_lineNumber, m_lineText.c_str());
    std::string text;
    switch (code) {
    case kRangeError:
        text = where + "\n" +
               plat::Format("Parameter range between %f and %f.", static_cast<double>(min), static_cast<double>(max));
        break;
    case kInvalidCommand: text = where + "\nInvalid command."; break;
    case kNotMacroFile: text = "Not a macro file."; break;
    case kWrongExtension: text = "File must have a .mcr extension."; break;
    case kNameExists: text = "File exists, please select from list directory."; break;
    case kRunning: text = "Macro command is running. Please wait or stop macro command."; break;
    case kNestedLoop: text = "Only one layer of For...Next loop is allowed.\nMacro command is terminated."; break;
    default: break;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Macro Error", text, plat::MessageIcon::Warning);
}

// ---- Run ----

void CMotmacro::OnRun()
{
    if (RefusedWhileRunning()) {
        return;
    }
    m_macroText = MotorMacroFile::Clipped(EditorText());
    if (!CheckMacro()) {
        return;
    }
    m_inLoop = 0;
    m_stopMacro = 0;
    m_running = 1;
    m_lineNumber = 0;
    m_loopMark = 0;
    m_jumpBack = 0;
    RunScript();
    m_stopMacro = 0;
    m_running = 0;
    plat::ShowMessage("Info", "Macro command ends.", plat::MessageIcon::None);
    ShowStatus(std::string(30, ' '));
    if (IsShown()) {
        SetText(kIdcLoopsLeft, std::string(9, ' '));
    }
}

void CMotmacro::RunScript()
{
    std::string_view remaining = m_macroText;
    std::string_view loopStart;
    int loopStartLine = 0;
    for (;;) {
        if (m_loopMark) {
            loopStart = remaining;
            loopStartLine = m_lineNumber;
        }
        if (m_jumpBack && m_inLoop) {
            remaining = loopStart;
            m_lineNumber = loopStartLine;
        }
        const std::size_t end = remaining.find('\n');
        m_lineText = mm::WithoutComments(WithoutCarriageReturn(remaining.substr(0, end)));
        remaining = end == std::string_view::npos ? std::string_view() : remaining.substr(end + 1);
        ++m_lineNumber;
        if (m_stopMacro) {
            return;
        }
        m_statusText = plat::Format("Line %d: %s", m_lineNumber, m_lineText.c_str());
        ShowStatus(m_statusText + std::string(23, ' '));
        if (!RunLine() || m_stopMacro) {
            return;
        }
        if (remaining.empty() && !(m_jumpBack && m_inLoop)) {
            return;
        }
    }
}

bool CMotmacro::RunLine()
{
    m_loopMark = 0;
    m_jumpBack = 0;
    const MotorMacroLine line = mm::Parse(m_lineText, true);
    m_command = line.command;
    m_parameter = line.parameter;
    m_value = line.value;
    const std::string& c = m_command;
    if (const int axis = AxisOf(c, ""); axis != 0) {
        MacroMoveBy(axis, m_value);
    } else if (const int to = AxisOf(c, "goto"); to != 0) {
        MacroMoveTo(to, m_value);
    } else if (const int home = AxisOf(c, "home"); home != 0) {
        MacroHome(home);
    } else if (const int reset = AxisOf(c, "reset"); reset != 0) {
        MacroReset(reset);
    } else if (mm::Is(c, "speed")) {
        m_speed = m_value;
    } else if (mm::Is(c, "end")) {
        m_stopMacro = 1;
    } else if (mm::Is(c, "Delay")) {
        Delay(m_value);
    } else if (mm::Is(c, "for")) {
        if (m_inLoop) {
            ShowMacroError(kNestedLoop);
            return false;
        }
        m_loopsLeft = static_cast<std::int32_t>(m_value + 0.001f);
        m_inLoop = 1;
        m_loopMark = 1;
        ShowLoopsLeft();
    } else if (mm::Is(c, "next")) {
        m_loopsLeft -= 1;
        m_jumpBack = 1;
        if (m_loopsLeft == 0) {
            m_inLoop = 0;
            m_jumpBack = 0;
        }
        ShowLoopsLeft();
    }
    return true;
}

void CMotmacro::Delay(float seconds)
{
    plat::Clock& clock = plat::CurrentClock();
    const std::uint32_t start = clock.TickCount();
    for (;;) {
        const double left = seconds - (clock.TickCount() - start) / 1000.0;
        if (left <= 0.0) {
            return;
        }
        const std::uint32_t countdownStart = clock.TickCount();
        while (clock.TickCount() - countdownStart < kCountdownMs) {
            PumpMessages();
            if (m_stopMacro) {
                return;
            }
            clock.Sleep(1);
        }
        ShowStatus(plat::Format("%s --- %.1f ", m_statusText.c_str(), left));
    }
}

void CMotmacro::ShowStatus(const std::string& text)
{
    if (IsShown()) {
        SetText(kIdcScriptStatus, text);
    }
}

void CMotmacro::ShowLoopsLeft()
{
    if (IsShown()) {
        SetText(kIdcLoopsLeft, plat::Format("%d", m_loopsLeft));
    }
}

void CMotmacro::PumpMessages()
{
    plat::Pump().PumpPending();
}

// ---- Stage operations ----

void CMotmacro::DriveStage(CProbeZaC& stage) const
{
    stage.m_linkModel = m_linkModel;
    // Stop Macro ends the running move or homing, not only the script.
    stage.m_stopSource = &m_stopMacro;
}

void CMotmacro::MacroMoveBy(int axis, double distanceUm)
{
    CProbeZaC stage;
    DriveStage(stage);
    stage.m_speed = m_speed;
    stage.m_useMaxSpeed = 0;
    stage.MoveStage(axis, distanceUm);
    if (!stage.m_linkOk || !stage.m_positionValid) {
        m_stopMacro = 1;
    }
}

void CMotmacro::MacroMoveTo(int axis, double targetUm)
{
    CProbeZaC stage;
    DriveStage(stage);
    stage.ReadStagePosition(axis);
    if (!stage.m_linkOk || !stage.m_positionValid) {
        m_stopMacro = 1;
        return;
    }
    stage.m_speed = m_speed;
    stage.m_useMaxSpeed = 0;
    plat::CurrentClock().Sleep(5);
    stage.MoveStage(axis, targetUm - g_stagePosition[axis - 1]);
}

void CMotmacro::MacroHome(int axis)
{
    CProbeZaC stage;
    DriveStage(stage);
    stage.HomeAxis(axis);
    if (!stage.m_linkOk || !stage.m_positionValid) {
        m_stopMacro = 1;
    }
}

void CMotmacro::MacroReset(int axis)
{
    CProbeZaC stage;
    DriveStage(stage);
    stage.m_resetAxis = axis - 1;
    stage.ResetStage();
    if (!stage.m_linkOk || !stage.m_positionValid) {
        m_stopMacro = 1;
    }
}

// ---- Files ----

bool CMotmacro::ReadMacroFile(const std::filesystem::path& path, std::string_view extension, bool toEditor)
{
    const std::optional<std::string> text = MotorMacroFile::Read(path, mm::Is(extension, "mcr"));
    if (!text) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return false;
    }
    if (toEditor && IsShown()) {
        SetText(kIdcMotorScript, *text);
        SetFocus(kIdcMotorScript);
    } else {
        m_editorText = *text;
    }
    return true;
}

void CMotmacro::OnRead()
{
    plat::FileDialogRequest request;
    request.filters = plat::ParseFileFilters(kReadFilters);
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    const std::filesystem::path& path = chosen->paths.front();
    const std::string extension = ExtensionOf(path);
    if (!mm::Is(extension, "mcr") && !mm::Is(extension, "txt")) {
        ShowMacroError(kNotMacroFile);
        return;
    }
    ReadMacroFile(path, extension, true);
}

void CMotmacro::OnSave()
{
    if (RefusedWhileRunning()) {
        return;
    }
    const std::string text = MotorMacroFile::Clipped(EditorText());
    plat::FileDialogRequest request;
    request.filters = plat::ParseFileFilters(kSaveFilters);
    request.fileName = m_saveName;
    request.promptOverwrite = false;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseSaveFile(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    std::filesystem::path path = chosen->paths.front();
    const std::string extension = ExtensionOf(path);
    if (!extension.empty() && !mm::Is(extension, "mcr")) {
        ShowMacroError(kWrongExtension);
        return;
    }
    if (extension.empty()) {
        path += ".mcr";
        std::error_code status;
        if (std::filesystem::exists(std::filesystem::symlink_status(path, status))) {
            ShowMacroError(kNameExists);
            return;
        }
    }
    if (const int error = MotorMacroFile::Write(path, text); error != 0) {
        FileBytes::ShowWriteFailure("Can not open file for write.", error);
        return;
    }
    if (IsShown()) {
        SetFocus(kIdcMotorScript);
    }
}

// ---- Dialog ----

std::string CMotmacro::EditorText() const
{
    return IsShown() ? Text(kIdcMotorScript) : m_editorText;
}

bool CMotmacro::RefusedWhileRunning()
{
    if (m_running) {
        ShowMacroError(kRunning);
        return true;
    }
    return false;
}

bool CMotmacro::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    LimitText(kIdcMotorScript, kEditorLimit);
    return true;
}

void CMotmacro::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Text(kIdcMotorScript, m_editorText);
}

bool CMotmacro::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return plat::Dialog::OnCommand(id, notification);
    }
    switch (id) {
    case kIdcScriptRead: OnRead(); return true;
    case kIdcScriptSave: OnSave(); return true;
    case kIdcScriptRun: OnRun(); return true;
    case kIdcScriptStop: OnStopMacro(); return true;
    case kIdcScriptHelp: OnHelp(); return true;
    default: return plat::Dialog::OnCommand(id, notification);
    }
}

void CMotmacro::OnStopMacro()
{
    if (m_running) {
        m_stopMacro = 1;
    }
}

void CMotmacro::OnOK()
{
    if (!RefusedWhileRunning()) {
        plat::Dialog::OnOK();
    }
}

void CMotmacro::OnCancel()
{
    if (!RefusedWhileRunning()) {
        plat::Dialog::OnCancel();
    }
}

void CMotmacro::OnHelp()
{
    ShowHelpTopic(kWindowHelpBase + kIddMotmacro);
}
