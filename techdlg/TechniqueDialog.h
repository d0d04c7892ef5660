#pragma once

#include <algorithm>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/RadioGroup.h"
#include "techdlg/TechniqueDescriptor.h"
#include "techdlg/TechniqueHelp.h"
#include "techdlg/TechniqueTableFacts.h"

// The one engine behind every technique dialog: a modal dialog over the descriptor of its class,
// holding the class's members. The opener writes the members, runs DoModal and reads them back
// after OK; the dialog refuses out-of-range numbers with the exchange's standard messages. OK,
// Cancel, Escape and the close box are the base dialog's; Help asks for the topic of the template.
template <class M>
class TechniqueDialog : public DescribedTechniqueDialog, public M {
public:
    explicit TechniqueDialog(const TechniqueDescriptor<M>& descriptor)
        : DescribedTechniqueDialog(descriptor.dialogTemplate), m_descriptor(descriptor)
    {
    }

    const TechniqueDescriptor<M>& Descriptor() const { return m_descriptor; }
    TechniqueTableFacts TableFacts() const override { return DescribeTable(m_descriptor); }

protected:
    // A refused range leaves the typed value in its member: the blocks' copy handlers use it.
    void DoDataExchange(plat::DataExchange& exchange) override
    {
        exchange.StoreOutOfRangeValues();
        for (const plat::DialogField<M>& field : m_descriptor.fields) {
            field.Exchange(exchange, Members());
        }
    }

    // The base loads the controls while the lists are still empty, so their selections do not
    // take there: the lists are filled entry by entry, in their order (never sorted, whatever the
    // template says, because a member is a position in the list), and selected afterwards. Then
    // the enabling that follows from the members, the class's second load where it has one, and
    // the blocks' own steps.
    bool OnInitDialog() override
    {
        plat::Dialog::OnInitDialog();
        for (const ListFill<M>& list : m_descriptor.lists) {
            Fill(list.comboId, list.entries);
        }
        const SensitivitySelector<M>* sensitivity = m_descriptor.sensitivity;
        if (sensitivity != nullptr) {
            for (const SensitivityCombo<M>& combo : sensitivity->combos) {
                Fill(combo.comboId,
                     ConventionList(sensitivity->convention, Members().*sensitivity->selector, combo.role));
            }
        }
        for (const ListFill<M>& list : m_descriptor.lists) {
            SetSelection(list.comboId, Members().*list.selection);
        }
        if (sensitivity != nullptr) {
            for (const SensitivityCombo<M>& combo : sensitivity->combos) {
                SetSelection(combo.comboId, Members().*combo.selection);
            }
        }
        for (const Toggle<M>& toggle : m_descriptor.toggles) {
            ApplyToggle(toggle);
        }
        if (m_descriptor.electrodeMode != nullptr) {
            ShowElectrodeMode(*m_descriptor.electrodeMode, ElectrodeModeOfFlags(*m_descriptor.electrodeMode));
        }
        if (m_descriptor.loadAgainAtOpen) {
            UpdateData(false);
        }
        for (const TechniqueBlock<M>* block : m_descriptor.blocks) {
            block->Open(*this, Members());
        }
        return true;
    }

    bool OnCommand(int id, plat::Notification notification) override
    {
        if (notification == plat::Notification::Clicked && OnClick(id)) {
            return true;
        }
        return std::any_of(m_descriptor.blocks.begin(), m_descriptor.blocks.end(), [&](const TechniqueBlock<M>* block) {
            return block->Command(*this, Members(), id, notification);
        });
    }

    void OnHelp() override { ShowTechniqueDialogHelp(Id()); }

private:
    M& Members() { return *this; }

    void Fill(int comboId, std::span<const std::string_view> entries)
    {
        for (const std::string_view entry : entries) {
            InsertItem(comboId, -1, entry);
        }
    }

    void ApplyToggle(const Toggle<M>& toggle)
    {
        const bool set = Members().*toggle.flag != 0;
        Enable(toggle.targetId, toggle.whileSet == WhileSet::Enable ? set : !set);
    }

    static void Flip(int& flag) { flag = flag == 0 ? 1 : 0; }

    bool OnClick(int id)
    {
        for (const Toggle<M>& toggle : m_descriptor.toggles) {
            if (toggle.checkId == id) {
                Flip(Members().*toggle.flag);
                ApplyToggle(toggle);
                return true;
            }
        }
        for (const ExclusiveChecks<M>& pair : m_descriptor.exclusions) {
            if (pair.dominantId == id || pair.yieldingId == id) {
                Flip(Members().*(pair.dominantId == id ? pair.dominant : pair.yielding));
                if (Members().*pair.dominant != 0) {
                    Members().*pair.yielding = 0;
                    SetCheck(pair.yieldingId, 0);
                }
                return true;
            }
        }
        const ElectrodeModeGroup<M>* group = m_descriptor.electrodeMode;
        if (group != nullptr && id >= group->firstRadioId && id < group->firstRadioId + 4) {
            ChooseElectrodeMode(*group, id - group->firstRadioId);
            return true;
        }
        for (const RadioClick<M>& radio : m_descriptor.radioClicks) {
            const std::vector<int> buttons = plat::RadioGroupIds(Template(), radio.firstRadioId);
            const auto button = std::find(buttons.begin(), buttons.end(), id);
            if (button != buttons.end()) {
                Members().*radio.position = static_cast<int>(button - buttons.begin());
                return true;
            }
        }
        for (const SubDialogButton<M>& button : m_descriptor.subDialogs) {
            if (button.buttonId == id) {
                button.run(Members());
                return true;
            }
        }
        return false;
    }

    // "Diff Scan" wins over "Scan", which wins over "Constant E".
    int ElectrodeModeOfFlags(const ElectrodeModeGroup<M>& group)
    {
        if (Members().*group.offsetScan != 0) {
            return 3;
        }
        if (Members().*group.scan != 0) {
            return 2;
        }
        return Members().*group.on != 0 ? 1 : 0;
    }

    // Opening shows the mode without touching the flags, so an untouched group hands them back as
    // they came; a click sets all three.
    void ChooseElectrodeMode(const ElectrodeModeGroup<M>& group, int mode)
    {
        Members().*group.on = mode == 1 ? 1 : 0;
        Members().*group.scan = mode == 2 ? 1 : 0;
        Members().*group.offsetScan = mode == 3 ? 1 : 0;
        ShowElectrodeMode(group, mode);
    }

    void ShowElectrodeMode(const ElectrodeModeGroup<M>& group, int mode)
    {
        Members().*group.mode = mode;
        CheckRadioButton(group.firstRadioId, group.firstRadioId + 3, group.firstRadioId + mode);
        Enable(group.potentialId, mode == 1);
        Enable(group.differentialId, mode == 3);
    }

    const TechniqueDescriptor<M>& m_descriptor;
};
