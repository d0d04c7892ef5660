// The Digital Simulation dialog: its controls, its choices and its buttons.
#include "sim/SimDlg.h"

#include <algorithm>
#include <array>

#include "platform/DataExchange.h"
#include "platform/DialogCommandMap.h"
#include "platform/DialogControl.h"
#include "platform/DialogField.h"
#include "platform/Saturate.h"
#include "res/SimDialogTemplates.h"
#include "sim/SimK.h"
#include "sim/SimParamDialogs.h"
#include "sim/ReactantTableDialog.h"

namespace {

constexpr int kMechanismBox = 349;
constexpr int kMechanismList = 377;
constexpr int kSystemList = 441;
constexpr int kEquilibriumCheck = 386;

// Unused lines stay empty and are skipped when the text is put together.
struct CannedMechanism {
    std::string_view name;
    std::array<std::string_view, 5> lines;
};

// The position in this table is also the list index kept in m_mechanismIndex, and entry 0 must
// remain the one without lines, because typing in the box selects it. The species letters go from
// D to F, since E would read as an electron.
const std::array<CannedMechanism, kSimCannedCount> kCannedMechanisms{{
    {"User Input", {}},
    {"E", {"A + e = B"}},
    {"EE", {"A + e = B", "B + e = C"}},
    {"EEE", {"A + e = B", "B + e = C", "C + e = D"}},
    {"EEEE", {"A + e = B", "B + e = C", "C + e = D", "D + e = F"}},
    {"CE", {"A = B", "B + e = C"}},
    {"EC", {"A + e = B", "B = C"}},
    {"EC'", {"A + e = B", "B = A"}},
    {"ECE", {"A + e = B", "B = C", "C + e = D"}},
    {"ECEC", {"A + e = B", "B = C", "C + e = D", "D = F"}},
    {"Square Scheme", {"A + e = B", "C + e = D", "A = C", "B = D", "A + D = C + B"}},
}};

// The order fixes the meaning of m_systemType: OnConc opens the diffusive dialog for 0 and the
// surface dialog for 1.
constexpr std::string_view kSystemNames[] = {"Diffusive", "Surface"};

using Field = plat::DialogField<CSimDlg>;
// The mechanism and system lists are not among these fields; OnInitDialog sets their selections
// and the handlers read them back.
const Field kFields[] = {
    Field::Check<&CSimDlg::m_dimensionless>(438),
    Field::Check<&CSimDlg::m_equilibriumStart>(kEquilibriumCheck),
    Field::Check<&CSimDlg::m_showProfile>(385),
    Field::Text<&CSimDlg::m_mechanismText>(kMechanismBox),
    Field::Real<&CSimDlg::m_concRange>(350, 0.001, 100000),
    Field::Real<&CSimDlg::m_distRange>(353, 0.001, 10),
    Field::Integer<&CSimDlg::m_delayLoop>(354, 0, kSimMaxDelayUs),
};

using Command = plat::DialogCommand<CSimDlg>;
const Command kCommands[] = {
    {kMechanismList, plat::Notification::SelectionChanged, &CSimDlg::OnSelchangeMechanism},
    {kMechanismBox, plat::Notification::TextChanged, &CSimDlg::OnChangeMechanismText},
    {kSystemList, plat::Notification::SelectionChanged, &CSimDlg::OnSelchangeSystem},
    {kEquilibriumCheck, plat::Notification::Clicked, &CSimDlg::OnInitialEquilibrium},
    {380, plat::Notification::Clicked, &CSimDlg::OnRead},
    {381, plat::Notification::Clicked, &CSimDlg::OnSave},
    {379, plat::Notification::Clicked, &CSimDlg::OnExpParam},
    {383, plat::Notification::Clicked, &CSimDlg::OnKinetics},
    {382, plat::Notification::Clicked, &CSimDlg::OnConc},
    {439, plat::Notification::Clicked, &CSimDlg::OnEquilibrium},
    {442, plat::Notification::Clicked, &CSimDlg::OnVariables},
    {361, plat::Notification::Clicked, &CSimDlg::OnSimulate},
};

// The species and mechanism tables that the species dialogs show.
void ShowTables(ReactantTableDialog& dialog, const CSimDlg& mechanism)
{
    // Call this after the parse that fills these tables and before DoModal, since the dialog reads
    // them while it opens.
    dialog.m_speciesCount = mechanism.m_speciesCount;
    dialog.m_species = mechanism.m_species;
    dialog.m_lineSlots = mechanism.m_lineSlots;
}

}  // namespace

CSimDlg::CSimDlg() : plat::Dialog(SimDlgTemplate())
{
    // These replace the zeros from the header: 0.5 for the third kinetic value of each line and
    // 1e-5 for the diffusion coefficients, which lies below the species dialog's limit of 0.001.
    m_kinC.fill(0.5f);
    m_diffusion.fill(1e-5f);
}

std::string_view CSimDlg::CannedMechanismName(int index)
{
    // An index outside the table, such as a negative one for no selection, gives an empty name.
    return index >= 0 && index < kSimCannedCount ? kCannedMechanisms[index].name : std::string_view();
}

std::string CSimDlg::CannedMechanismText(int index)
{
    std::string text;
    if (index < 0 || index >= kSimCannedCount) {
        return text;
    }
    // Index 6, "EC", gives "A + e = B" and "B = C", each followed by CR LF.
    for (const std::string_view line : kCannedMechanisms[index].lines) {
        if (!line.empty()) {
            text.append(line).append("\r\n");
        }
    }
    return text;
}

bool CSimDlg::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    for (const CannedMechanism& canned : kCannedMechanisms) {
        AddItem(kMechanismList, canned.name);
    }
    for (const std::string_view name : kSystemNames) {
        AddItem(kSystemList, name);
    }
    // The selections come after the items, as an empty list has nothing to select.
    SetSelection(kMechanismList, m_mechanismIndex);
    SetSelection(kSystemList, m_systemType);
    return true;
}

void CSimDlg::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kFields);
}

bool CSimDlg::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kCommands, id, notification);
}

void CSimDlg::OnSelchangeMechanism()
{
    m_mechanismIndex = Selection(kMechanismList);
    m_text = CannedMechanismText(m_mechanismIndex);
    SetText(kMechanismBox, m_text);
}

// Only the user's typing gets here: a canned text put into the box keeps its selection.
void CSimDlg::OnChangeMechanismText()
{
    // The test spares the list a new selection at each keystroke once it stands on "User Input".
    if (m_mechanismIndex != 0) {
        m_mechanismIndex = 0;
        SetSelection(kMechanismList, 0);
    }
}

void CSimDlg::OnSelchangeSystem()
{
    m_systemType = Selection(kSystemList);
}

void CSimDlg::OnInitialEquilibrium()
{
    // The member is flipped instead of read from the box, so it follows the box only if both
    // started out equal.
    m_equilibriumStart = m_equilibriumStart == 0 ? 1 : 0;
}

bool CSimDlg::ParseMechanismBox()
{
    // The text comes straight from the control, so what was typed last counts without a data
    // exchange. On false the parser has already told the user why, and callers just return.
    m_text = plat::FirstCharacters(Text(kMechanismBox), kSimButtonTextLimit);
    return ParseMechanism() != 0;
}

void CSimDlg::OnConc()
{
    // The parse must come first: it refreshes the species and line tables that ShowTables copies.
    if (!ParseMechanismBox()) {
        return;
    }
    if (m_systemType == 0) {
        CSimC0 dialog;
        ShowTables(dialog, *this);
        dialog.m_conc = m_conc;
        dialog.m_diffusion = m_diffusion;
        if (dialog.DoModal() == plat::kIdOk) {
            // The copy starts at entry 1, so the unused entry 0 of the member arrays is left as it
            // was. After Cancel nothing is copied.
            std::copy(dialog.m_conc.begin() + 1, dialog.m_conc.end(), m_conc.begin() + 1);
            std::copy(dialog.m_diffusion.begin() + 1, dialog.m_diffusion.end(), m_diffusion.begin() + 1);
        }
    } else if (m_systemType == 1) {
        // Surface species have no diffusion column, so m_diffusion is neither passed nor changed
        // here.
        CSimC1 dialog;
        ShowTables(dialog, *this);
        dialog.m_conc = m_conc;
        if (dialog.DoModal() == plat::kIdOk) {
            std::copy(dialog.m_conc.begin() + 1, dialog.m_conc.end(), m_conc.begin() + 1);
        }
    }
}

void CSimDlg::OnKinetics()
{
    // The flag silences repeated reports within one action, so each new action has to clear it
    // before its first check.
    m_zeroTotalSaid = false;
    if (!ParseMechanismBox()) {
        return;
    }
    // The reaction table is rebuilt from the slots just parsed, before the constants are computed;
    // the determined lines are passed to the dialog only after both steps.
    BuildReactionTable();
    ComputeEquilibriumConstants();
    CSimK dialog;
    dialog.m_dependentCount = m_dependentCount;
    std::copy(m_dependentLines.begin(), m_dependentLines.end(), dialog.m_dependentLines.begin());
    dialog.m_lineSlots = m_lineSlots;
    for (int r = 1; r <= kSimMaxLines; ++r) {
        dialog.m_rowA[r - 1] = m_kinA[r];
        dialog.m_rowB[r - 1] = m_kinB[r];
        dialog.m_rowC[r - 1] = m_kinC[r];
    }
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    for (int r = 1; r <= kSimMaxLines; ++r) {
        m_kinA[r] = dialog.m_rowA[r - 1];
        m_kinB[r] = dialog.m_rowB[r - 1];
        m_kinC[r] = dialog.m_rowC[r - 1];
    }
    // This runs last so that it checks the values just taken over; they stay stored whatever it
    // returns.
    CheckKinetics();
}

void CSimDlg::OnEquilibrium()
{
    m_zeroTotalSaid = false;
    // The order matters, as each step runs only when the one before it succeeded; m_eqConc is read
    // only after all three.
    if (!ParseMechanismBox() || CheckKinetics() == 0 || PrepareEquilibrium() == 0) {
        return;
    }
    CSimEq dialog;
    ShowTables(dialog, *this);
    dialog.m_conc = m_eqConc;
    // The result is ignored and nothing is copied back, because this dialog only displays.
    dialog.DoModal();
}

void CSimDlg::OnExpParam()
{
    CCvSim dialog;
    dialog.m_initE = m_initE;
    dialog.m_highE = m_highE;
    dialog.m_lowE = m_lowE;
    dialog.m_scanRate = m_scanRate;
    // The segment count and the polarity are floats here but integers in the dialog, so they are
    // converted with saturation on the way in and cast back after OK.
    dialog.m_sweepSegments = plat::SaturateToInt(m_sweepSegments);
    dialog.m_sampleInterval = m_sampleInterval;
    dialog.m_initPolarity = plat::SaturateToInt(m_initPolarity);
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    m_initE = dialog.m_initE;
    m_highE = dialog.m_highE;
    m_lowE = dialog.m_lowE;
    m_scanRate = dialog.m_scanRate;
    m_sweepSegments = static_cast<float>(dialog.m_sweepSegments);
    m_sampleInterval = dialog.m_sampleInterval;
    m_initPolarity = static_cast<float>(dialog.m_initPolarity);
    // Both members hold the segment count and must be kept equal after an edit.
    m_segments = m_sweepSegments;
    KeepScanWindowConsistent();
}

void CSimDlg::KeepScanWindowConsistent()
{
    // The swap has to come first, because the steps below rely on low not exceeding high; with
    // that, at most one of the two ends needs moving to the initial potential.
    if (m_lowE > m_highE) {
        std::swap(m_lowE, m_highE);
    }
    // For an initial 0.5 with limits 0.4 and 0.2, high becomes 0.5 and the polarity 0, so the
    // first sweep runs down to 0.2.
    if (m_highE < m_initE) {
        m_highE = m_initE;
        m_initPolarity = 0.0f;
    }
    if (m_lowE > m_initE) {
        m_lowE = m_initE;
        m_initPolarity = 1.0f;
    }
    // Starting exactly at one end leaves a single way into the window, which overrides the chosen
    // polarity. With the start strictly inside, or all three equal on entry, the choice stands.
    if (m_lowE == m_initE && m_highE != m_initE) {
        m_initPolarity = 1.0f;
    }
    if (m_highE == m_initE && m_lowE != m_initE) {
        m_initPolarity = 0.0f;
    }
    // Only the size of the rate is kept, the direction being the polarity's task; zero becomes
    // 0.1, the member's initial value.
    if (m_scanRate < 0) {
        m_scanRate = -m_scanRate;
    } else if (m_scanRate == 0) {
        m_scanRate = 0.1f;
    }
}

void CSimDlg::OnVariables()
{
    CSimVar dialog;
    dialog.m_temperature = m_temperature;
    dialog.m_area = m_area;
    dialog.m_resistance = m_resistance;
    dialog.m_capacitance = m_capacitance;
    // The members change only on OK, all four together, so Cancel leaves the earlier set whole.
    if (dialog.DoModal() == plat::kIdOk) {
        m_temperature = dialog.m_temperature;
        m_area = dialog.m_area;
        m_resistance = dialog.m_resistance;
        m_capacitance = dialog.m_capacitance;
    }
}

void CSimDlg::OnSimulate()
{
    if (!ParseMechanismBox()) {
        return;
    }
    // The flag is set before OnOK ends the dialog. A mechanism that is not accepted returns
    // earlier, leaving the flag untouched and the dialog open for correction.
    m_simulateRequested = 1;
    OnOK();
}
