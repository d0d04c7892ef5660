#pragma once

#include <span>
#include <string_view>

#include "platform/DialogField.h"
#include "platform/DialogTemplate.h"

// What one technique dialog class is, as data: its template, the exchange order of its members
// with their ranges, the lists it fills, and the enabling rules its check boxes and radio group
// follow. M is the class's typed member record; the shared engine (TechniqueDialog) reads the rest.

// A combo box filled at opening with fixed entries; the entry held by `selection` is then selected
// (an index the list does not have leaves it without selection).
template <class M>
struct ListFill {
    int comboId;
    std::span<const std::string_view> entries;
    int M::*selection;
};

// A check box whose click flips its flag and disables one other control while the flag is set;
// opening applies the same rule from the flag.
template <class M>
struct ToggleDisable {
    int checkId;
    int M::*flag;
    int targetId;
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

template <class M>
struct DialogBlocks;

template <class M>
struct TechniqueDescriptor {
    const plat::DialogTemplate& dialogTemplate;
    std::span<const plat::DialogField<M>> fields;  // exchange order
    std::span<const ListFill<M>> lists = {};
    std::span<const ToggleDisable<M>> toggles = {};
    const ElectrodeModeGroup<M>* electrodeMode = nullptr;
    const DialogBlocks<M>* blocks = nullptr;
};
