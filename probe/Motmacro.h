#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Dialog.h"

class CProbeZaC;

// "Macro Command" of the stepper stage: an editor, checker and runner of stage scripts, one
// command a line ("x:100", "xgoto:1000", "speed:500", "xreset", "Delay:0.5", "for:3" ... "next").
// Each stage command runs on a new stepper stage panel object whose window is never shown; waits
// pump messages, so Stop Macro works while a script runs and ends the stage's running move too.
class CMotmacro : public plat::Dialog {
public:
    CMotmacro();

    // Reads a script file into the editor (toEditor) or into m_editorText; false when it could
    // not be opened (reported).
    bool ReadMacroFile(const std::filesystem::path& path, std::string_view extension, bool toEditor);
    // Checks every line of m_macroText; stops at the first failing one (reported).
    bool CheckMacro();
    bool CheckLine();
    bool CheckRange(float min, float max);
    // Runs m_lineText; false ends the script.
    bool RunLine();
    void ShowMacroError(int code, float min = 0.0f, float max = 0.0f);

    // Stage operations, axis 1 X, 2 Y, 3 Z.
    void MacroMoveBy(int axis, double distanceUm);
    void MacroMoveTo(int axis, double targetUm);
    void MacroHome(int axis);
    void MacroReset(int axis);
    void PumpMessages();

    // Handlers.
    void OnRead();
    void OnSave();
    void OnRun();
    void OnStopMacro();

    std::string m_editorText;
    std::int32_t m_running = 0;
    std::int32_t m_inLoop = 0;
    std::int32_t m_loopMark = 0;
    std::int32_t m_jumpBack = 0;
    std::int32_t m_stopMacro = 0;
    std::int32_t m_loopsLeft = 0;
    std::int32_t m_linkModel;
    std::int32_t m_lineNumber = 0;
    float m_value = 0.0f;
    // Until the first "speed": the stage panel's own speed.
    float m_speed = 200.0f;
    std::string m_statusText;
    std::string m_saveName;
    std::string m_macroText;
    std::string m_lineText;
    std::string m_command;
    std::string m_parameter;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;
    void OnCancel() override;
    void OnHelp() override;

private:
    bool RefusedWhileRunning();
    // Gives a new window-less stage panel the model and the Stop of this dialog.
    void DriveStage(CProbeZaC& stage) const;
    // The editor's text while shown, else m_editorText.
    std::string EditorText() const;
    void ShowStatus(const std::string& text);
    void ShowLoopsLeft();
    void Delay(float seconds);
    void RunScript();
};
