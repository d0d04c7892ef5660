#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "link/ComPort.h"
#include "platform/Dialog.h"
#include "platform/DialogField.h"

class CountDownPrompt;

// The fields of the cell dialogs of every series; each dialog binds the ones it shows.
struct CellDialogMembers {
    std::int32_t m_stirLineLevel = 1;  // 1 active high, 0 active low
    std::int32_t m_stirTime = 0;       // s
    std::int32_t m_purgeTime = 0;      // s
    std::int32_t m_cellOnTime = 0;     // s
    float m_e1 = 0.0f;                 // V; the single potential of the dialogs that have one
    std::int32_t m_e1On = 0;
    float m_e2 = 0.0f;  // V
    std::int32_t m_e2On = 0;
    std::int32_t m_stirBetweenRuns = 0;
    std::int32_t m_purgeBetweenRuns = 0;
    std::int32_t m_stirPurgeTogether = 0;
    std::int32_t m_cellOnBetweenRuns = 0;
    std::int32_t m_returnToInitE = 0;
    std::int32_t m_internalDummyCell = 0;
    std::int32_t m_smdeDrops = 0;
    std::int32_t m_dropCount = 1;
    float m_dropInterval = 1.0f;  // s
    std::int32_t m_modelNumber = 0;
    std::int32_t m_technique = 0;  // set by the opener; the capacitor rule reads it
    // Controls of other series.
    std::int32_t m_fourElectrodes = 0;
    std::int32_t m_capacitorAuto = 0;
    std::int32_t m_capacitorFlag = 0;
    float m_crystalFrequency = 1.0e6f;  // Hz
    float m_electrode2Potential = 0.0f;  // V
    std::int32_t m_electrode2On = 0;
    // The dialog's own commands: the result of the last handshake and the data words it sent.
    std::int32_t m_linkOk = 0;
    std::int32_t m_e1Code = 0;
    std::int32_t m_e2Code = 0;
    std::array<std::int32_t, 4> m_switchWords{};  // commands 91 to 94
};

// How a dialog holds the cell at a potential for the cell-on time.
enum class CellOnMethod {
    Calibrated,   // its own commands with the calibrated E1 and E2 codes (series Za)
    CellCommand,  // CCellCmd::CellOn and CellOff
    ZoCommands,   // its own commands 36 and 37, handshakes retried
    ZaBSequence,  // its own commands with millisecond waits, 0.3 mV codes
};

// How the "Stabilizing Capacitor" group reacts to its "&Automatic Setting" box.
enum class CapacitorRule {
    None,           // no such group
    ToggleFlag,     // the click flips the automatic flag and applies the rule when it becomes set
    ExchangeFirst,  // the click exchanges the dialog data and applies the rule when the box is checked
};

// One cell dialog class as data: its template, its exchange in order, and its variations.
struct CellDialogRow {
    const plat::DialogTemplate& (*dialogTemplate)();
    std::span<const plat::DialogField<CellDialogMembers>> fields;
    CellOnMethod cellOn;
    bool ownAccessoryCommands;  // stir, purge and drops through its own sender, not CCellCmd
    CapacitorRule capacitor;
    std::span<const std::int32_t> capacitorTechniques;  // the rule turns the capacitor on for these
    bool capacitorRuleAtOpening;
    std::int32_t defaultModel;
    std::int32_t e1OnAtConstruction;
};

// The engine of the Cell Control dialogs: edits the cell options and does the immediate actions
// (stir, purge, cell on, mercury drops), each under its timed prompt, after a data exchange that
// may refuse. The opener fills the members, runs the dialog and reads them back after OK.
class CellDialog : public plat::Dialog, public CellDialogMembers {
public:
    static constexpr std::int32_t kOwnRetries = 10;
    static constexpr std::uint32_t kRetryPauseMs = 200;

    const CellDialogRow& Row() const { return m_row; }

    // The dialog's own sender: the handshake (retried `retries` times, 200 ms apart) gives
    // m_linkOk; when it answered, the command word, the word count and the data word.
    void SendOwnCommand(std::uint32_t code, std::int32_t word = 0, std::int32_t retries = 0);
    // Words after a command word of the own sender: -1 when it goes alone.
    static std::int32_t OwnWordCount(std::uint32_t code);

protected:
    explicit CellDialog(const CellDialogRow& row);

    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnHelp() override;

private:
    void OnStir();
    void OnPurge();
    void OnCollect();
    void OnCellOn();
    void CellOnCalibrated(CountDownPrompt& prompt);
    void CellOnWithCellCommand(CountDownPrompt& prompt);
    void CellOnZo(CountDownPrompt& prompt);
    void CellOnZaB(CountDownPrompt& prompt);
    bool NoPotentialEnabled();
    // Reads the calibration when none is loaded; false when the instrument did not answer.
    bool CalibrationReady();
    // Sends a command of the own sender, then waits that many milliseconds.
    void SendOwnAndWait(std::uint32_t code, std::int32_t word, std::uint32_t waitMs);
    void SendSwitchWord(std::uint32_t code, std::int32_t value, std::uint32_t waitMs = 0);

    void ShowCapacitor();
    std::int32_t CapacitorByRule() const;
    void OnCapacitorAuto();
    void OnCapacitorButton(std::int32_t flag);

    const CellDialogRow& m_row;
    CComPort m_link;
};

// Beep and "Link Failed." in a box titled "Error" with the warning icon.
void ShowLinkFailed();
