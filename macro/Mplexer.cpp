/*
 * Runs the dialog for a 64-channel multiplexer and sends its immediate settings to the instrument.
 * Each button handler first fetches the controls into the members, then sends a command built from
 * them and checks the reply. Starting a series goes through the connection handler first and
 * closes the dialog afterwards.
 */
#include "macro/Mplexer.h"

#include "macro/MacroHandlers.h"
#include "platform/DataExchange.h"
#include "platform/DialogCommandMap.h"

CMplexer::CMplexer() : MultiplexerDialog(MplexerTemplate(), kChannelLimit)
{
}

void CMplexer::SendCommand(std::uint32_t code)
{
    switch (code) {
    // Multiplying by 256 repeats the value in the high byte: connection 1 is sent as 257, that is
    // 0x0101, and 0 as 0.
    case kRelayCommand: SendFrame(code, m_relay + 256 * m_relay); break;
    case kChannelCommand: SendFrame(code, m_dataWord); break;
    default: SendFrame(code, std::nullopt); break;
    }
}

void CMplexer::DoDataExchange(plat::DataExchange& exchange)
{
    // The connection before the channel, so that "S&et" takes it whatever the channel holds.
    ExchangeSelection(exchange);
    exchange.Radio(kIdcRelayIndividual, m_relay);
    ExchangeNumber(exchange);
}

bool CMplexer::OnCommand(int id, plat::Notification notification)
{
    using Command = plat::DialogCommand<CMplexer>;
    static const Command kCommands[] = {
        {kIdcRelaySet, plat::Notification::Clicked, &CMplexer::OnConnectionSet},
        {kIdcImmediateSet, plat::Notification::Clicked, &CMplexer::OnChannelSet},
        {kIdcRunMultiplexer, plat::Notification::Clicked, &CMplexer::OnRunMultiplexer},
        {kIdcSeriesBrowse, plat::Notification::Clicked, &CMplexer::OnBrowse},
    };
    return plat::DispatchCommand(*this, kCommands, id, notification);
}

void CMplexer::OnConnectionSet()
{
    UpdateData(true);
    SendCommand(kRelayCommand);
    CheckReply();
}

void CMplexer::OnChannelSet()
{
    UpdateData(true);
    // A number outside 1 to 64 has no channel word, so the handler leaves before m_dataWord
    // changes or anything is sent.
    if (m_number < 1 || m_number > kChannelLimit) {
        return;
    }
    m_dataWord = macro::ChannelWord(m_number);
    SendCommand(kChannelCommand);
    CheckReply();
}

void CMplexer::OnRunMultiplexer()
{
    // The connection must go out while the dialog is still open, because the next call closes it.
    OnConnectionSet();
    CloseForRun();
}

void CMplexer::OnBrowse()
{
    Browse(false);
}
