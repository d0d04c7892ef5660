#pragma once

#include <span>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogField.h"
#include "platform/DialogTemplate.h"
#include "techdlg/TechniqueHelp.h"

// The one engine behind the DataProc dialogs. Each dialog class is a member record M and a
// descriptor: its template, the members exchanged with range checks on opening and OK, and the
// controls that follow their members live (combo boxes whose selection maps to a value, radio
// groups whose choice a rule may correct, buttons that close the dialog like OK with a flag of
// their own). After every user change the descriptor's rule may correct the members, and the live
// controls are shown again from them.

// A combo box whose selection stands for a value: value = toValue(selection).
template <class M>
struct MappedList {
    int comboId;
    int M::*value;
    int (*toValue)(int selection);
    int (*toSelection)(int value);
};

// A radio group of `count` consecutive ids whose index is the member's value.
template <class M>
struct LiveRadio {
    int firstId;
    int count;
    int M::*value;
};

// A push button that sets its flag and then ends the dialog exactly as OK does.
template <class M>
struct ClosingButton {
    int buttonId;
    int M::*flag;
};

template <class M>
struct ProcDescriptor {
    const plat::DialogTemplate& dialogTemplate;
    std::span<const plat::DialogField<M>> fields = {};  // exchange order
    std::span<const MappedList<M>> lists = {};
    std::span<const LiveRadio<M>> radios = {};
    std::span<const ClosingButton<M>> closers = {};
    void (*onOpen)(M&) = nullptr;       // runs before the controls are loaded
    void (*afterChange)(M&) = nullptr;  // runs after each change of a live control
    void (*onShown)(plat::Dialog&, const M&) = nullptr;  // after the controls are loaded: enabling
};

template <class M>
class ProcDialog : public plat::Dialog, public M {
public:
    explicit ProcDialog(const ProcDescriptor<M>& descriptor)
        : plat::Dialog(descriptor.dialogTemplate), m_descriptor(descriptor)
    {
    }

protected:
    void DoDataExchange(plat::DataExchange& exchange) override
    {
        for (const plat::DialogField<M>& field : m_descriptor.fields) {
            field.Exchange(exchange, Members());
        }
    }

    bool OnInitDialog() override
    {
        if (m_descriptor.onOpen != nullptr) {
            m_descriptor.onOpen(Members());
        }
        plat::Dialog::OnInitDialog();
        ShowLiveControls();
        if (m_descriptor.onShown != nullptr) {
            m_descriptor.onShown(*this, Members());
        }
        return true;
    }

    bool OnCommand(int id, plat::Notification notification) override
    {
        if (notification == plat::Notification::SelectionChanged) {
            for (const MappedList<M>& list : m_descriptor.lists) {
                if (list.comboId == id) {
                    Members().*list.value = list.toValue(Selection(id));
                    Changed();
                    return true;
                }
            }
            return false;
        }
        if (notification != plat::Notification::Clicked) {
            return false;
        }
        for (const LiveRadio<M>& radio : m_descriptor.radios) {
            if (id >= radio.firstId && id < radio.firstId + radio.count) {
                Members().*radio.value = id - radio.firstId;
                Changed();
                return true;
            }
        }
        for (const ClosingButton<M>& closer : m_descriptor.closers) {
            if (closer.buttonId == id) {
                Members().*closer.flag = 1;
                OnOK();
                if (!IsEnded()) {
                    Members().*closer.flag = 0;  // a refused field keeps the dialog open
                }
                return true;
            }
        }
        return false;
    }

    void OnHelp() override { ShowTechniqueDialogHelp(Id()); }

private:
    M& Members() { return *this; }

    void Changed()
    {
        if (m_descriptor.afterChange != nullptr) {
            m_descriptor.afterChange(Members());
        }
        ShowLiveControls();
    }

    void ShowLiveControls()
    {
        for (const MappedList<M>& list : m_descriptor.lists) {
            SetSelection(list.comboId, list.toSelection(Members().*list.value));
        }
        for (const LiveRadio<M>& radio : m_descriptor.radios) {
            const int value = Members().*radio.value;
            if (value >= 0 && value < radio.count) {
                CheckRadioButton(radio.firstId, radio.firstId + radio.count - 1, radio.firstId + value);
            }
        }
    }

    const ProcDescriptor<M>& m_descriptor;
};
