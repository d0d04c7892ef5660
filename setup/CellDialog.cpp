/*
 * Runs a cell dialog whose template, fields and variations come from a CellDialogRow. Clicks reach
 * OnCommand, whose stir, purge and drop handlers first exchange the controls into the members,
 * then send a command and, when the instrument answered, run a timed prompt. The row decides
 * whether these commands go through CCellCmd or through SendOwnCommand, which completes a
 * handshake before it writes words to the port. Either path leaves an m_linkOk that chooses
 * between the prompt and the link-failed message. The capacitor handlers send nothing and change
 * only members and controls.
 */
#include "setup/CellDialog.h"

#include <algorithm>
#include <vector>

#include "link/CellCmd.h"
#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/UiServices.h"
#include "res/CellDialogTemplates.h"
#include "setup/DropPrm.h"
#include "setup/TimedPrompts.h"
#include "techdlg/TechniqueHelp.h"

namespace {

enum class Accessory { Stir, Purge };

// Switches the stirrer and the purge gas for one immediate action, through CCellCmd or through
// the dialog's own sender.
class AccessorySwitch {
public:
    // The model number and stir line level are copied once, so the data exchange must come before
    // construction; SendOwnCommand instead reads the dialog's members at each send.
    explicit AccessorySwitch(CellDialog& dialog) : m_dialog(dialog)
    {
        m_command.m_modelNumber = dialog.m_modelNumber;
        m_command.m_stirLineLevel = dialog.m_stirLineLevel;
    }

    void Switch(Accessory accessory, bool on)
    {
        const bool stir = accessory == Accessory::Stir;
        if (m_dialog.Row().ownAccessoryCommands) {
            const std::uint32_t code = stir ? (on ? 33 : 34) : (on ? 31 : 32);
            m_dialog.SendOwnCommand(code);
        } else if (stir) {
            on ? m_command.StirOn() : m_command.StirOff();
        } else {
            on ? m_command.PurgeOn() : m_command.PurgeOff();
        }
    }

    void CollectDrop()
    {
        if (m_dialog.Row().ownAccessoryCommands) {
            m_dialog.SendOwnCommand(35);
        } else {
            m_command.CollectDrop();
        }
    }

    // Each own command overwrites the dialog's m_linkOk, so on that path the answer concerns the
    // latest command sent.
    bool Answered() const
    {
        return (m_dialog.Row().ownAccessoryCommands ? m_dialog.m_linkOk : m_command.m_linkOk) != 0;
    }

private:
    CellDialog& m_dialog;
    CCellCmd m_command;
};

// Switches the accessories on in order; when the instrument answered, runs the prompt and
// switches them off in the same order, else reports the link failure.
void RunWithAccessories(CellDialog& dialog, CountDownPrompt& prompt, const std::vector<Accessory>& accessories)
{
    AccessorySwitch accessorySwitch(dialog);
    for (const Accessory accessory : accessories) {
        accessorySwitch.Switch(accessory, true);
    }
    if (!accessorySwitch.Answered()) {
        ShowLinkFailed();
        return;
    }
    // The accessories stay on while the modal prompt is open; the off commands follow however it
    // was closed, since its result is not used.
    prompt.DoModal();
    for (const Accessory accessory : accessories) {
        accessorySwitch.Switch(accessory, false);
    }
}

}  // namespace

void ShowLinkFailed()
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", "Link Failed.", plat::MessageIcon::Warning);
}

// The row is kept by reference and must outlive the dialog. The template is taken from the
// parameter because the base is built before m_row is set.
CellDialog::CellDialog(const CellDialogRow& row) : plat::Dialog(row.dialogTemplate()), m_row(row)
{
    m_modelNumber = row.defaultModel;
    m_e1On = row.e1OnAtConstruction;
}

bool CellDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    if (HasControl(kIdcStirLineHigh)) {
        CheckRadioButton(kIdcStirLineHigh, kIdcStirLineLow, m_stirLineLevel == 1 ? kIdcStirLineHigh : kIdcStirLineLow);
    }
    // The rule runs before ShowCapacitor so that the radio buttons open on the state it chose.
    if (m_row.capacitorRuleAtOpening && m_capacitorAuto != 0) {
        m_capacitorFlag = CapacitorByRule();
    }
    if (m_row.capacitor != CapacitorRule::None) {
        ShowCapacitor();
    }
    return true;
}

void CellDialog::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CellDialogMembers>(exchange, *this, m_row.fields);
}

bool CellDialog::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    switch (id) {
    case kIdcStirLineHigh: m_stirLineLevel = 1; return true;
    case kIdcStirLineLow: m_stirLineLevel = 0; return true;
    case kIdcStirNow: OnStir(); return true;
    case kIdcPurgeNow: OnPurge(); return true;
    case kIdcCollectNow: OnCollect(); return true;
    case kIdcCellOnNow: OnCellOn(); return true;
    default: break;
    }
    // Rows without the capacitor group leave its ids unhandled, so false goes back to the caller.
    if (m_row.capacitor == CapacitorRule::None) {
        return false;
    }
    switch (id) {
    case kIdcCapacitorAuto: OnCapacitorAuto(); return true;
    case kIdcCapacitorOn: OnCapacitorButton(1); return true;
    case kIdcCapacitorOff: OnCapacitorButton(0); return true;
    default: return false;
    }
}

void CellDialog::OnHelp()
{
    ShowTechniqueDialogHelp(Id());
}

void CellDialog::OnStir()
{
    if (!UpdateData(true) || m_stirTime == 0) {
        return;
    }
    CStirPrm prompt;
    prompt.SetCount(m_stirTime);
    // The clicked button's accessory comes first in the list, and with the together option the
    // other follows; a stir click then uses the stir time for both.
    std::vector<Accessory> accessories{Accessory::Stir};
    if (m_stirPurgeTogether != 0) {
        accessories.push_back(Accessory::Purge);
    }
    RunWithAccessories(*this, prompt, accessories);
}

void CellDialog::OnPurge()
{
    if (!UpdateData(true) || m_purgeTime == 0) {
        return;
    }
    CPurgePrm prompt;
    prompt.SetCount(m_purgeTime);
    std::vector<Accessory> accessories{Accessory::Purge};
    if (m_stirPurgeTogether != 0) {
        accessories.push_back(Accessory::Stir);
    }
    RunWithAccessories(*this, prompt, accessories);
}

void CellDialog::OnCollect()
{
    if (!UpdateData(true)) {
        return;
    }
    CDropPrm prompt;
    prompt.m_model = m_modelNumber;
    prompt.m_total = m_dropCount;
    // The first drop is sent here, before the prompt opens, so a count of 5 leaves 4 for the
    // prompt, and a count of 1 needs no prompt.
    prompt.m_remaining = m_dropCount - 1;
    prompt.m_interval = m_dropInterval;
    AccessorySwitch accessorySwitch(*this);
    accessorySwitch.CollectDrop();
    if (m_dropCount <= 1) {
        return;
    }
    if (accessorySwitch.Answered()) {
        prompt.DoModal();
    } else {
        ShowLinkFailed();
    }
}

// ---- Stabilizing capacitor ----

std::int32_t CellDialog::CapacitorByRule() const
{
    const auto& techniques = m_row.capacitorTechniques;
    return std::find(techniques.begin(), techniques.end(), m_technique) != techniques.end() ? 1 : 0;
}

void CellDialog::ShowCapacitor()
{
    // The sum relies on the Off id being the On id plus one: flag 1 selects On, flag 0 selects
    // Off. The flag must therefore be 0 or 1.
    CheckRadioButton(kIdcCapacitorOn, kIdcCapacitorOff, kIdcCapacitorOn + (1 - m_capacitorFlag));
}

void CellDialog::OnCapacitorAuto()
{
    // ToggleFlag flips the member without reading the controls, while ExchangeFirst gets the new
    // box state from the exchange and stops if that is refused. Clearing the automatic setting
    // keeps the capacitor as the rule last left it.
    if (m_row.capacitor == CapacitorRule::ToggleFlag) {
        m_capacitorAuto = m_capacitorAuto == 0 ? 1 : 0;
    } else if (!UpdateData(true)) {
        return;
    }
    if (m_capacitorAuto != 0) {
        m_capacitorFlag = CapacitorByRule();
    }
    ShowCapacitor();
}

void CellDialog::OnCapacitorButton(std::int32_t flag)
{
    // While the setting is automatic the clicked value is ignored, and redrawing moves the radio
    // selection back to the rule's result.
    m_capacitorFlag = m_capacitorAuto != 0 ? CapacitorByRule() : flag;
    ShowCapacitor();
}

// ---- The dialog's own sender ----

std::int32_t CellDialog::OwnWordCount(std::uint32_t code)
{
    // A result of 0 still sends a count word of 0, whereas -1 ends the message after the command
    // word. A new command with a data word must be listed here or its word is never written.
    switch (code) {
    case 1:
    case 2:
    case 31:
    case 32:
    case 35:
    case 37: return 0;
    case 0:
    case 3:
    case 4:
    case 5:
    case 9:
    case 33:
    case 34:
    case 36:
    case 74:
    case 91:
    case 92:
    case 93:
    case 94: return 1;
    default: return -1;
    }
}

void CellDialog::SendOwnCommand(std::uint32_t code, std::int32_t word, std::int32_t retries)
{
    m_link.m_modelNumber = m_modelNumber;
    m_linkOk = m_link.Handshake();
    // With retries at 0 there is a single handshake; with kOwnRetries there are up to 11, with 10
    // pauses adding 2 s in all. m_linkOk keeps the last result and says nothing about the writes
    // that follow.
    for (std::int32_t retry = 0; retry < retries && m_linkOk == 0; ++retry) {
        plat::CurrentClock().Sleep(kRetryPauseMs);
        m_linkOk = m_link.Handshake();
    }
    if (m_linkOk == 0) {
        return;
    }
    // Words go out as 16 bits, low byte first: 42768 (0xA710) is written as 0x10, then 0xA7.
    const auto writeWord = [this](std::int32_t value) {
        m_link.WriteByte(value & 0xff);
        m_link.WriteByte((value >> 8) & 0xff);
    };
    writeWord(static_cast<std::int32_t>(code));
    const std::int32_t count = OwnWordCount(code);
    if (count < 0) {
        return;
    }
    writeWord(count);
    if (count == 1) {
        // Stir commands replace the caller's word with the line level, for on and off alike, so
        // the code alone tells the two apart.
        const bool stir = code == 33 || code == 34;
        writeWord(stir ? (m_stirLineLevel != 0 ? 1 : 0) : word);
    }
}
