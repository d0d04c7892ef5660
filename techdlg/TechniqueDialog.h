#pragma once

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/TechniqueDescriptor.h"
#include "techdlg/TechniqueHelp.h"

// The one engine behind every technique dialog: a modal dialog over the descriptor of its class,
// holding the class's members. The opener writes the members, runs DoModal and reads them back
// after OK; the dialog refuses out-of-range numbers with the exchange's standard messages.
template <class M>
class TechniqueDialog : public plat::Dialog, public M {
public:
    explicit TechniqueDialog(const TechniqueDescriptor<M>& descriptor)
        : plat::Dialog(descriptor.dialogTemplate), m_descriptor(descriptor)
    {
    }

    const TechniqueDescriptor<M>& Descriptor() const { return m_descriptor; }

protected:
    void DoDataExchange(plat::DataExchange& exchange) override
    {
        for (const plat::DialogField<M>& field : m_descriptor.fields) {
            field.Exchange(exchange, Members());
        }
    }

    // The base loads the controls while the lists are still empty; the selections are made again
    // once the entries are there.
    bool OnInitDialog() override
    {
        plat::Dialog::OnInitDialog();
        for (const ListFill<M>& list : m_descriptor.lists) {
            for (const std::string_view entry : list.entries) {
                AddItem(list.comboId, entry);
            }
            SetSelection(list.comboId, Members().*list.selection);
        }
        for (const ToggleDisable<M>& toggle : m_descriptor.toggles) {
            Enable(toggle.targetId, Members().*toggle.flag == 0);
        }
        if (m_descriptor.electrodeMode != nullptr) {
            ShowElectrodeMode(*m_descriptor.electrodeMode, ElectrodeModeOfFlags(*m_descriptor.electrodeMode));
        }
        if (m_descriptor.blocks != nullptr) {
            OpenBlocks(*this, Members(), *m_descriptor.blocks);
        }
        return true;
    }

    bool OnCommand(int id, plat::Notification notification) override
    {
        if (m_descriptor.blocks != nullptr && BlocksCommand(*this, Members(), *m_descriptor.blocks, id, notification)) {
            return true;
        }
        if (notification != plat::Notification::Clicked) {
            return false;
        }
        for (const ToggleDisable<M>& toggle : m_descriptor.toggles) {
            if (toggle.checkId == id) {
                int& flag = Members().*toggle.flag;
                flag = flag == 0 ? 1 : 0;
                Enable(toggle.targetId, flag == 0);
                return true;
            }
        }
        const ElectrodeModeGroup<M>* group = m_descriptor.electrodeMode;
        if (group != nullptr && id >= group->firstRadioId && id < group->firstRadioId + 4) {
            ChooseElectrodeMode(*group, id - group->firstRadioId);
            return true;
        }
        return false;
    }

    void OnHelp() override { ShowTechniqueDialogHelp(Id()); }

private:
    M& Members() { return *this; }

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
