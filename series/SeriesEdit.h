#pragma once

#include <cstdint>
#include <span>

#include "platform/DialogTemplate.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesExchange.h"

// The edit flow shared by every series parameter set: pick the technique's dialog case, make the
// case's adjustments, build the dialog on the stack, copy the row in, run it, and on confirmation
// copy the row back; then, for every technique id, each channel's index becomes its value and
// the set is normalised.
namespace series {

// One dialog of a routing row: runs it over the set; 0 when the user cancelled.
template <class Set>
struct DialogCase {
    int (*run)(Set&);
};

// Builds the dialog, copies the row in, runs it modally. Cancel (2) leaves the set as it is; any
// other result (OK, or -1 for a dialog that could not be created) counts as confirmation.
template <class Set, class Dialog, const auto& Row>
int RunDialogCase(Set& set)
{
    Dialog dialog;
    for (const Exchange<Set, Dialog>& entry : Row) {
        if (entry.in != nullptr) {
            entry.in(set, dialog, entry);
        }
    }
    if (dialog.DoModal() == plat::kIdCancel) {
        return 0;
    }
    for (const Exchange<Set, Dialog>& entry : Row) {
        if (entry.out != nullptr) {
            entry.out(set, dialog, entry);
        }
    }
    return 1;
}

template <class Set, class Dialog, const auto& Row>
inline constexpr DialogCase<Set> kCase{&RunDialogCase<Set, Dialog, Row>};

// A row of the routing table. The two-channel dialog is null where the one-channel dialog serves
// both variants; `before` is the case's adjustment of the set before the dialog is built.
template <class Set>
struct Route {
    std::int32_t technique;
    const DialogCase<Set>* oneChannel;
    const DialogCase<Set>* twoChannels = nullptr;
    void (*before)(Set&) = nullptr;
};

// A current channel: its combo index, its value and the class's index -> value table.
template <class Set>
struct SensitivityChannel {
    std::int32_t& (*index)(Set&);
    float& (*value)(Set&);
    std::span<const float> values;
};

template <class Set>
struct EditTable {
    std::span<const Route<Set>> routes;
    std::span<const SensitivityChannel<Set>> channels;
    bool (*twoChannelVariant)(const Set&) = nullptr;  // null: one dialog per technique
};

template <class Set>
const Route<Set>* FindRoute(const EditTable<Set>& table, std::int32_t technique)
{
    for (const Route<Set>& route : table.routes) {
        if (route.technique == technique) {
            return &route;
        }
    }
    return nullptr;
}

template <class Set>
int EditParameters(Set& set, const EditTable<Set>& table)
{
    const bool twoChannels = table.twoChannelVariant != nullptr && table.twoChannelVariant(set);
    if (const Route<Set>* route = FindRoute(table, set.technique)) {
        if (route->before != nullptr) {
            route->before(set);
        }
        const DialogCase<Set>& dialog =
            twoChannels && route->twoChannels != nullptr ? *route->twoChannels : *route->oneChannel;
        if (dialog.run(set) == 0) {
            return 0;
        }
    }
    for (const SensitivityChannel<Set>& channel : table.channels) {
        IndexToValue(channel.values, channel.index(set), channel.value(set));
    }
    set.NormalizeParameters();
    return 1;
}

}  // namespace series
