#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/BinaryExchange.h"
#include "platform/Dialog.h"
#include "sim/SimConstants.h"

// Limits of a mechanism; per-line and per-species arrays leave entry 0 empty.
inline constexpr int kSimSlotLength = 8;  // characters of a line's kept form, zero included
inline constexpr int kSimLineSlotChars = 112;
inline constexpr int kSimCannedCount = 11;
// The buttons read at most this many characters of the mechanism box.
inline constexpr int kSimButtonTextLimit = 198;

using SimLineArray = std::array<float, kSimMaxLines + 1>;
using SimSpeciesArray = std::array<float, kSimMaxSpecies + 1>;
using SimReactionRows = std::array<std::array<int, 5>, kSimMaxLines + 1>;
using SimSpeciesLetters = std::array<char16_t, 11>;
using SimLineSlots = std::array<char16_t, kSimLineSlotChars>;

// The Digital Simulation dialog, and the holder of a parsed mechanism with its equilibrium data.
// The document's mechanism command shows it; the simulation and fitting engines construct it
// without showing it, fill the members and call the parser, the kinetic checks and the
// equilibrium routines directly. Methods are spread over files by topic: SimDlgParser.cpp,
// SimDlgEquilibriumConstants.cpp, SimDlgEquilibriumConcentrations.cpp, SimDlgFile.cpp and
// SimDlg.cpp (the dialog's handlers).
class CSimDlg : public plat::Dialog {
public:
    CSimDlg();

    // ---- Mechanism parser ----
    // 1 when the whole of m_text is accepted, 0 after a numbered message.
    int ParseMechanism();
    int ParseLine();
    // m_reactions from m_lineSlots, m_species and m_lineCount.
    void BuildReactionTable();
    // A default beep, then the message of that code in the "Edit Error" box.
    int ShowEditError(int code);

    // ---- Equilibrium constants and kinetic checks ----
    void ComputeEquilibriumConstants();
    int CheckKinetics();

    // ---- Equilibrium concentrations ----
    int PrepareEquilibrium();
    int ComputeEquilibriumConcentrations();
    int SolveLinearEquilibrium();
    int IterateEquilibrium();

    // ---- Simulation file ----
    void OnRead();
    void OnSave();

    // ---- Buttons and choices of the dialog ----
    void OnSelchangeMechanism();
    void OnChangeMechanismText();
    void OnSelchangeSystem();
    void OnInitialEquilibrium();
    void OnConc();
    void OnKinetics();
    void OnEquilibrium();
    void OnExpParam();
    void OnVariables();
    void OnSimulate();
    // After Exp Param: the window ordered, the initial potential inside it, the first sweep
    // heading into it, and a usable scan rate.
    void KeepScanWindowConsistent();

    static std::string_view CannedMechanismName(int index);
    // The lines of a canned mechanism, each ended by CR LF; empty for "User Input" (0).
    static std::string CannedMechanismText(int index);

    // ---- Members, in declaration order ----
    int m_dimensionless = 0;
    int m_equilibriumStart = 0;
    int m_showProfile = 0;
    std::string m_mechanismText;
    float m_concRange = 0.0f;
    float m_distRange = 0.0f;
    int m_delayLoop = 0;
    std::optional<plat::BinaryExchange> m_file;  // the record under transfer
    int m_fileReading = 0;
    int m_sensIndex = 10;
    int m_systemType = 0;
    int m_mechanismIndex = 0;
    int m_lineNo = 1;
    int m_speciesCount = 2;
    int m_lineCount = 1;
    int m_electronCount = 1;
    SimReactionRows m_reactions{};
    int m_dependentCount = 0;
    std::array<int, kSimMaxLines + 1> m_dependentLines{};
    SimReactionRows m_reactionSpecies{};
    float m_initE = 0.1f;
    float m_highE = 0.1f;
    float m_lowE = -0.1f;
    float m_segments = 2.0f;
    float m_sweepSegments = 2.0f;
    float m_initPolarity = 0.0f;
    float m_scanRate = 0.1f;
    float m_quietTime = 2.0f;
    float m_sensitivity = 1e-6f;
    float m_sampleInterval = 0.001f;
    float m_temperature = 25.0f;
    float m_area = 1.0f;
    float m_resistance = 0.0f;
    float m_capacitance = 0.0f;
    SimLineArray m_kinA{};
    SimLineArray m_kinB{};
    SimLineArray m_kinC{};
    SimSpeciesArray m_conc{};
    SimSpeciesArray m_diffusion{};
    SimSpeciesArray m_eqConc{};
    std::array<double, kSimMaxLines + 1> m_keq{};
    std::array<double, kSimMaxSpecies + 1> m_concWork{};
    double m_kelvin = 0.0;
    double m_totalConc = 0.0;
    double m_tolerance = 1e-8;
    SimSpeciesLetters m_species{};
    SimLineSlots m_lineSlots{};
    std::string m_text;
    std::string m_folder;
    std::string m_line;
    // Set by the hidden Simulate button; nothing reads it.
    int m_simulateRequested = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    // ---- Parser helpers ----
    int SpeciesIndex(char16_t letter) const;
    int RegisterSpecies(char letter);
    bool RepeatedPairs();
    std::u16string LineSlot(int line) const;
    // ---- Equilibrium helpers ----
    void SetEquilibriumConstants(bool correct);
    bool TakeInitialConcentrations();
    bool IsElectronTransfer(int line) const;
    bool IsDetermined(int line) const;
    void TakeEquilibriumResult();
    double LineExtent(int line) const;
    // ---- File helpers ----
    void TransferRecord(std::string& text);
    template <class T>
    void TransferField(T& field);
    void TransferShortField(int& field);
    bool ReadRecordFrom(const std::filesystem::path& path);
    // 0 when written, else the system's error number.
    int WriteRecordTo(const std::filesystem::path& path, std::string text);
    bool HoldsValidRecord() const;
    // ---- Dialog helpers ----
    // The mechanism box, cut to what the buttons read, parsed into the tables.
    bool ParseMechanismBox();

    // The zero total has been reported in the present action: the steps after it stay silent.
    bool m_zeroTotalSaid = false;
};
