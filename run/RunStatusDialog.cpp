/*
 * Runs a Run Status dialog from a descriptor instead of code per dialog: a field table drives the
 * exchange, a box table names the checks that depend on a rule, and a channel group is optional.
 * Rules are asked again on opening, on a click and on saving, and they read the same members the
 * exchange writes.
 */
#include "run/RunStatusDialog.h"

#include "platform/DataExchange.h"
#include "res/RunStatusTemplate.h"

namespace {

constexpr int kIndeterminate = 2;

}  // namespace

// The descriptor is kept by reference, so it must outlive the dialog.
RunStatusDialog::RunStatusDialog(const RunStatusDescriptor& descriptor)
    : plat::Dialog(descriptor.dialogTemplate), m_descriptor(descriptor)
{
}

void RunStatusDialog::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<RunStatusMembers>(exchange, *this, m_descriptor.fields);
    // This follows the field exchange, which would otherwise put the box's own reading back into
    // the member.
    if (exchange.Saving()) {
        // A box its rule refuses reads back indeterminate; its setting stays off.
        for (const RunStatusThreeState& box : m_descriptor.threeStateBoxes) {
            if (!box.allowed(*this)) {
                this->*box.member = 0;
            }
        }
    }
}

bool RunStatusDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    for (const RunStatusThreeState& box : m_descriptor.threeStateBoxes) {
        ShowThreeState(box);
    }
    if (m_descriptor.channels != nullptr) {
        OpenChannelGroup<RunStatusMembers>(*this, *this, *m_descriptor.channels);
    }
    return true;
}

void RunStatusDialog::ShowThreeState(const RunStatusThreeState& box)
{
    if (box.allowed(*this)) {
        SetCheck(box.controlId, this->*box.member);
    } else {
        SetCheck(box.controlId, kIndeterminate);
        this->*box.member = 0;
    }
}

bool RunStatusDialog::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    if (id == kIdcRunNow) {
        m_runAfterOk = 1;
        OnOK();
        if (!IsEnded()) {
            m_runAfterOk = 0;  // a refused field keeps the dialog open: a later OK must not run
        }
        return true;
    }
    for (const RunStatusThreeState& box : m_descriptor.threeStateBoxes) {
        if (box.controlId == id) {
            // The box alternates between clear and checked; the automatic third state never shows.
            if (box.allowed(*this)) {
                // Works for 0 and 1 only: 0 becomes 1 and 1 becomes 0.
                this->*box.member = 1 - this->*box.member;
            }
            ShowThreeState(box);
            return true;
        }
    }
    // Channel boxes get the click only when no three-state box claimed the id; without a group the
    // click is reported as unhandled.
    return m_descriptor.channels != nullptr &&
           ChannelGroupClick<RunStatusMembers>(*this, *this, *m_descriptor.channels, id);
}
