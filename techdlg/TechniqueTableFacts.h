#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogField.h"
#include "techdlg/TechniqueDescriptor.h"

// What a technique dialog class's tables say, in a form that does not depend on its member record:
// the checks over every table, the help book and the tests read every class the same way.

struct TechniqueFieldFacts {
    plat::FieldKind kind;
    int controlId;
    bool bounded;
    double minimum;
    double maximum;
    // The bound member's value in a dialog of the class.
    std::function<double(const plat::Dialog&)> value;
};

struct TechniqueTableFacts {
    const plat::DialogTemplate* dialogTemplate = nullptr;
    std::vector<TechniqueFieldFacts> fields;  // exchange order
    // The entries the dialog fills into its fixed lists, by combo id.
    std::vector<std::pair<int, std::span<const std::string_view>>> listEntries;
    // Every control id that a list, an enabling rule, a handler or a block names.
    std::vector<int> namedControlIds;
    // The first buttons of the radio groups the tables use, and the size each must have (0: any).
    std::vector<std::pair<int, int>> radioGroups;
    bool hasSelectorMember = false;  // `m_sensList` or `m_sensListChoice`
    const SensitivityConvention* convention = nullptr;
    int selectorDefault = 0;         // the selector's value in a freshly built class
};

template <class M>
TechniqueTableFacts DescribeTable(const TechniqueDescriptor<M>& descriptor)
{
    TechniqueTableFacts facts;
    facts.dialogTemplate = &descriptor.dialogTemplate;
    for (const plat::DialogField<M>& field : descriptor.fields) {
        // The dialog holds its members as a base of its own.
        facts.fields.push_back({field.Kind(), field.ControlId(), field.Bounded(), field.Minimum(), field.Maximum(),
                                [field](const plat::Dialog& dialog) {
                                    return field.Value(dynamic_cast<const M&>(dialog));
                                }});
        if (field.Kind() == plat::FieldKind::Radio) {
            facts.radioGroups.push_back({field.ControlId(), 0});
        }
    }
    std::vector<int>& ids = facts.namedControlIds;
    for (const ListFill<M>& list : descriptor.lists) {
        ids.push_back(list.comboId);
        facts.listEntries.emplace_back(list.comboId, list.entries);
    }
    for (const Toggle<M>& toggle : descriptor.toggles) {
        ids.insert(ids.end(), {toggle.checkId, toggle.targetId});
    }
    for (const ExclusiveChecks<M>& pair : descriptor.exclusions) {
        ids.insert(ids.end(), {pair.dominantId, pair.yieldingId});
    }
    if (const ElectrodeModeGroup<M>* group = descriptor.electrodeMode) {
        for (int id = group->firstRadioId; id < group->firstRadioId + 4; ++id) {
            ids.push_back(id);
        }
        ids.insert(ids.end(), {group->potentialId, group->differentialId});
        facts.radioGroups.push_back({group->firstRadioId, 4});
    }
    for (const RadioClick<M>& radio : descriptor.radioClicks) {
        ids.push_back(radio.firstRadioId);
        facts.radioGroups.push_back({radio.firstRadioId, 0});
    }
    for (const SubDialogButton<M>& button : descriptor.subDialogs) {
        ids.push_back(button.buttonId);
    }
    for (const TechniqueBlock<M>* block : descriptor.blocks) {
        const std::vector<int> blockIds = block->NamedControlIds();
        ids.insert(ids.end(), blockIds.begin(), blockIds.end());
    }
    const M fresh{};
    if (const SensitivitySelector<M>* sensitivity = descriptor.sensitivity) {
        for (const SensitivityCombo<M>& combo : sensitivity->combos) {
            ids.push_back(combo.comboId);
        }
        facts.convention = &sensitivity->convention;
        facts.selectorDefault = fresh.*sensitivity->selector;
    }
    facts.hasSelectorMember = requires { &M::m_sensList; } || requires { &M::m_sensListChoice; };
    return facts;
}

// What every technique dialog tells of its tables, whatever its member record.
class DescribedTechniqueDialog : public plat::Dialog {
public:
    using plat::Dialog::Dialog;
    virtual TechniqueTableFacts TableFacts() const = 0;
};
