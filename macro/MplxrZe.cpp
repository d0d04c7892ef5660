/*
 * Runs the dialog for 64 channels arranged in eight groups, keeping the flat per-channel arrays
 * and the group boxes in step. A group box writes its state to its eight channels, and selected
 * channels in turn set their group's flag. The four electrode settings of a group are edited in a
 * nested dialog on copies, and the immediate set sends one group number to the instrument.
 */
#include "macro/MplxrZe.h"

#include <algorithm>

#include "macro/MpZePar.h"
#include "platform/DataExchange.h"

namespace {

constexpr std::size_t kGroupSize = 8;

}  // namespace

CMplxrZe::CMplxrZe() : MultiplexerDialog(MplxrZeTemplate(), kGroupLimit)
{
}

void CMplxrZe::SendCommand(std::uint32_t code)
{
    if (code == kChannelCommand) {
        SendFrame(code, m_dataWord);
    } else {
        SendFrame(code, std::nullopt);
    }
}

bool CMplxrZe::OnInitDialog()
{
    // The flags are derived before the base initialization so that the group boxes match the
    // channels the caller filled in.
    SetGroupFlags();
    return MultiplexerDialog::OnInitDialog();
}

void CMplxrZe::DoDataExchange(plat::DataExchange& exchange)
{
    ExchangeSelection(exchange);
    for (std::size_t g = 0; g < kMuxGroups; ++g) {
        exchange.Check(kIdcGroupFirst + static_cast<int>(g), m_groups[g]);
    }
    exchange.Check(kIdcGroupParamFlag, m_groupParam);
    ExchangeNumber(exchange);
}

bool CMplxrZe::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    // The group boxes have consecutive ids, so the distance from the first one is the group index;
    // the parameter buttons below are found through a table instead.
    if (id >= kIdcGroupFirst && id < kIdcGroupFirst + kGroupLimit) {
        OnGroup(static_cast<std::size_t>(id - kIdcGroupFirst));
        return true;
    }
    const auto param = std::find(kIdcGroupParam.begin(), kIdcGroupParam.end(), id);
    if (param != kIdcGroupParam.end()) {
        OnGroupParam(static_cast<std::size_t>(param - kIdcGroupParam.begin()));
        return true;
    }
    switch (id) {
    case kIdcImmediateSet: OnGroupSet(); return true;
    case kIdcRunMultiplexer: OnRunMultiplexer(); return true;
    case kIdcSeriesBrowse: Browse(true); return true;
    case kIdcMplSave: OnSave(); return true;
    case kIdcMplRead: OnRead(); return true;
    default: return false;
    }
}

void CMplxrZe::OnOK()
{
    if (!UpdateData(true)) {
        return;
    }
    // Channels may have been ticked one by one since opening, so the flags are derived again
    // before the caller reads them.
    SetGroupFlags();
    EndDialog(plat::kIdOk);
}

void CMplxrZe::OnGroup(std::size_t group)
{
    // All controls are fetched first, because the refresh at the end would otherwise discard other
    // edits. In between, the group's eight channels take its box state: index 2 covers elements 16
    // to 23.
    UpdateData(true);
    std::fill_n(m_channels.begin() + static_cast<std::ptrdiff_t>(group * kGroupSize), kGroupSize, m_groups[group]);
    UpdateData(false);
}

void CMplxrZe::OnGroupParam(std::size_t group)
{
    const std::size_t first = group * kGroupSize;
    CMpZePar parameters;
    // The nested dialog works on copies, so leaving it by anything but OK changes nothing in the
    // 64-element arrays.
    for (std::size_t j = 0; j < kGroupSize; ++j) {
        parameters.m_on[j] = m_on[first + j];
        parameters.m_scan[j] = m_scan[first + j];
        parameters.m_sensitivity[j] = m_sensitivity[first + j];
        parameters.m_potential[j] = m_potential[first + j];
    }
    if (parameters.DoModal() != plat::kIdOk) {
        return;
    }
    for (std::size_t j = 0; j < kGroupSize; ++j) {
        m_on[first + j] = parameters.m_on[j];
        m_scan[first + j] = parameters.m_scan[j];
        m_sensitivity[first + j] = parameters.m_sensitivity[j];
        m_potential[first + j] = parameters.m_potential[j];
    }
}

void CMplxrZe::OnGroupSet()
{
    if (!UpdateData(true)) {
        return;
    }
    // Groups are numbered from 1 on screen and from 0 on the link: group 8 is sent as 7.
    m_dataWord = m_number - 1;
    SendCommand(kChannelCommand);
    CheckReply();
}

void CMplxrZe::OnRunMultiplexer()
{
    CloseForRun();
}

void CMplxrZe::SetGroupFlags()
{
    for (std::size_t g = 0; g < kMuxGroups; ++g) {
        const auto first = m_channels.begin() + static_cast<std::ptrdiff_t>(g * kGroupSize);
        // One selected channel of the eight is enough. Flags are only ever raised here, so a
        // caller that needs them exact has to zero them first, as ReadChannelSet does.
        if (std::any_of(first, first + kGroupSize, [](std::int32_t flag) { return flag != 0; })) {
            m_groups[g] = 1;
        }
    }
}
