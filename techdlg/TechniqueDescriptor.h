#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogField.h"
#include "platform/DialogTemplate.h"
#include "techdlg/SensitivityConventions.h"

// What one technique dialog class is, as data: its template, the exchange order of its members
// with their ranges, the lists it fills, and the enabling rules and click handlers its controls
// follow. M is the class's typed member record; the shared engine (TechniqueDialog) reads the rest.
// Every handler runs on user actions only and changes the members in memory without reading the
// controls, which the opening loaded from the members.

// A combo box filled at opening with fixed entries; the entry held by `selection` is then selected
// (an index the list does not have leaves it without selection).
template <class M>
struct ListFill {
    int comboId;
    std::span<const std::string_view> entries;
    int M::*selection;
};

// A combo box filled from the class's sensitivity convention by the value of its list selector.
template <class M>
struct SensitivityCombo {
    int comboId;
    int M::*selection;
    SensitivityComboRole role = SensitivityComboRole::Main;
};

// The list selector (`m_sensListChoice` or `m_sensList`): never exchanged, written by the opener.
template <class M>
struct SensitivitySelector {
    int M::*selector;
    const SensitivityConvention& convention;
    std::span<const SensitivityCombo<M>> combos;
};

enum class WhileSet { Disable, Enable };

// A check box whose click flips its flag and then disables (or enables) one other control while
// the flag is set; opening applies the same rule from the flag.
template <class M>
struct Toggle {
    int checkId;
    int M::*flag;
    int targetId;
    WhileSet whileSet = WhileSet::Disable;
};

// Two check boxes that cannot both be switched on by the user: a click that sets the dominant one
// clears the yielding one, and a click on the yielding one while the dominant one is set is undone.
// Both set by the opener stay set until a click.
template <class M>
struct ExclusiveChecks {
    int dominantId;
    int M::*dominant;
    int yieldingId;
    int M::*yielding;
};

// The electrode-2 mode radio group "Off", "Constant E", "Scan", "Diff Scan" (four consecutive ids):
// the choice is carried by three flags; the group index itself is derived from them at opening.
// The potential edit is enabled only for "Constant E" and the offset edit only for "Diff Scan".
template <class M>
struct ElectrodeModeGroup {
    int firstRadioId;
    int M::*mode;
    int M::*on;
    int M::*scan;
    int M::*offsetScan;
    int potentialId;
    int differentialId;
};

// A radio group whose click puts the button's position in the group into its member at once.
template <class M>
struct RadioClick {
    int firstRadioId;
    int M::*position;
};

// A push button that runs a nested technique dialog with this dialog's members as its opener.
template <class M>
struct SubDialogButton {
    int buttonId;
    void (*run)(M& caller);
};

// One member shared with a nested dialog: copied in before its run, back after its OK.
template <auto CallerMember, auto NestedMember>
struct Shares {
    template <class M, class Nested>
    static void In(const M& caller, Nested& nested)
    {
        nested.*NestedMember = caller.*CallerMember;
    }
    template <class M, class Nested>
    static void Out(const Nested& nested, M& caller)
    {
        caller.*CallerMember = nested.*NestedMember;
    }
};

// Runs the nested dialog class Nested as any opener runs a technique dialog: build it, write the
// shared members, run it, copy them back unless it was cancelled.
template <class Nested, class... Shared, class M>
void RunSubDialog(M& caller)
{
    Nested nested;
    (Shared::In(caller, nested), ...);
    if (nested.DoModal() == plat::kIdCancel) {
        return;
    }
    (Shared::Out(nested, caller), ...);
}

// A group of controls that many classes carry (electrode, channel and second-electrode blocks),
// configured by per-class data. It opens after the class's own steps and is asked about every user
// action on a control the class's own handlers do not take.
template <class M>
class TechniqueBlock {
public:
    virtual ~TechniqueBlock() = default;
    virtual void Open(plat::Dialog& dialog, M& members) const = 0;
    // True when the block handled the action.
    virtual bool Command(plat::Dialog& dialog, M& members, int id, plat::Notification notification) const = 0;
    // Every control id the block reads, writes, fills or handles.
    virtual std::vector<int> NamedControlIds() const = 0;
};

template <class M>
struct TechniqueDescriptor {
    const plat::DialogTemplate& dialogTemplate;
    std::span<const plat::DialogField<M>> fields;  // exchange order
    std::span<const ListFill<M>> lists = {};
    std::span<const Toggle<M>> toggles = {};
    const ElectrodeModeGroup<M>* electrodeMode = nullptr;
    const SensitivitySelector<M>* sensitivity = nullptr;
    std::span<const ExclusiveChecks<M>> exclusions = {};
    std::span<const RadioClick<M>> radioClicks = {};
    std::span<const SubDialogButton<M>> subDialogs = {};
    std::span<const TechniqueBlock<M>* const> blocks = {};
    // Opening ends by loading every member once more (repeating the selections).
    bool loadAgainAtOpen = false;
};
