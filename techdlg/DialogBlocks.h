/*
 * Adapts three kinds of control-group settings to the virtual TechniqueBlock interface.
 * SharedBlock forwards opening, commands and id queries to the overloads OpenBlock, BlockCommand
 * and BlockControlIds, and the compiler picks the overload from the settings type, so nothing
 * tests the kind at run time. A new kind of group needs all three overloads before SharedBlock can
 * be used with it.
 */
#pragma once

#include <vector>

#include "platform/Dialog.h"
#include "techdlg/ChannelGroup.h"
#include "techdlg/ElectrodeBlock.h"
#include "techdlg/SecondElectrodeGroup.h"
#include "techdlg/TechniqueDescriptor.h"

// The shared groups of controls as blocks of the technique-dialog engine: a class lists
// SharedBlock<M, ElectrodeBlock>, SharedBlock<M, SecondElectrodeGroup> or SharedBlock<M, ChannelGroup>
// over its settings among its descriptor's blocks.

template <class M>
void OpenBlock(plat::Dialog& dialog, M& members, const ElectrodeBlock<M>& block)
{
    OpenElectrodeBlock(dialog, members, block);
}

template <class M>
bool BlockCommand(plat::Dialog& dialog, M& members, const ElectrodeBlock<M>& block, int id,
                  plat::Notification notification)
{
    return ElectrodeBlockCommand(dialog, members, block, id, notification);
}

template <class M>
std::vector<int> BlockControlIds(const ElectrodeBlock<M>& block)
{
    // Ids are gathered row by row, then from the group row. Three rows without scan controls or a
    // group row give 6 ids; with a scan control in each they give 9.
    std::vector<int> ids;
    for (const ElectrodeRow<M>& row : block.rows) {
        ids.insert(ids.end(), {row.potentialId, row.sensitivityId});
        // A scanId of 0 marks a row without a scan control and must not be reported as an id.
        if (row.scanId != 0) {
            ids.push_back(row.scanId);
        }
    }
    // The group row is optional. Its scan control is judged by the scan pointer, not by a zero id
    // as in the rows.
    if (const ElectrodeGroupRow<M>* group = block.groupRow) {
        ids.insert(ids.end(), {group->potentialId, group->onId, group->sensitivityId, group->copyId});
        if (group->scan != nullptr) {
            ids.push_back(group->scanId);
        }
    }
    return ids;
}

template <class M>
void OpenBlock(plat::Dialog& dialog, M& members, const SecondElectrodeGroup<M>& group)
{
    OpenSecondElectrode(dialog, members, group);
}

template <class M>
bool BlockCommand(plat::Dialog& dialog, M& members, const SecondElectrodeGroup<M>& group, int id,
                  plat::Notification notification)
{
    // The notification is tested first, so SecondElectrodeClick runs for clicks only and other
    // notifications return false.
    return notification == plat::Notification::Clicked && SecondElectrodeClick(dialog, members, group, id);
}

template <class M>
std::vector<int> BlockControlIds(const SecondElectrodeGroup<M>& group)
{
    if (!group.RulesScan()) {
        return {};
    }
    return {group.potentialId, group.scanId};
}

template <class M>
void OpenBlock(plat::Dialog& dialog, M& members, const ChannelGroup<M>& group)
{
    OpenChannelGroup(dialog, members, group);
}

template <class M>
bool BlockCommand(plat::Dialog& dialog, M& members, const ChannelGroup<M>& group, int id,
                  plat::Notification notification)
{
    return notification == plat::Notification::Clicked && ChannelGroupClick(dialog, members, group, id);
}

template <class M>
std::vector<int> BlockControlIds(const ChannelGroup<M>& group)
{
    std::vector<int> ids{group.allBoxId};
    // The eight channel boxes need consecutive ids from firstBoxId on; with the box for all
    // channels that makes 9 ids.
    for (int channel = 0; channel < 8; ++channel) {
        ids.push_back(group.firstBoxId + channel);
    }
    return ids;
}

template <class M, template <class> class Settings>
class SharedBlock final : public TechniqueBlock<M> {
public:
    explicit SharedBlock(const Settings<M>& settings) : m_settings(settings) {}

    void Open(plat::Dialog& dialog, M& members) const override { OpenBlock(dialog, members, m_settings); }
    bool Command(plat::Dialog& dialog, M& members, int id, plat::Notification notification) const override
    {
        return BlockCommand(dialog, members, m_settings, id, notification);
    }
    std::vector<int> NamedControlIds() const override { return BlockControlIds(m_settings); }

private:
    // A reference, not a copy: the settings must outlive the block, so never pass a temporary.
    const Settings<M>& m_settings;
};
