#include "macro/MultiplexerDialog.h"

#include "macro/SeriesFiles.h"
#include "platform/DataExchange.h"
#include "platform/UiServices.h"

MultiplexerDialog::MultiplexerDialog(const plat::DialogTemplate& dialogTemplate, std::int32_t numberLimit)
    : plat::Dialog(dialogTemplate), m_numberLimit(numberLimit)
{
}

void MultiplexerDialog::ShowError(std::int32_t code)
{
    const char* text = "";
    switch (code) {
    case kLinkFailed: text = "Link Failed."; break;
    case kNoMultiplexer: text = "No multiplexer found."; break;
    case kNotMultiplexerFile: text = "Not a multiplexer file."; break;
    case kWrongExtension: text = "File must have a .mpl extension."; break;
    case kNameExists: text = "File exists, please select from list directory."; break;
    default: break;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", text, plat::MessageIcon::Warning);
}

void MultiplexerDialog::DoDataExchange(plat::DataExchange& exchange)
{
    ExchangeSelection(exchange);
    ExchangeNumber(exchange);
}

void MultiplexerDialog::ExchangeSelection(plat::DataExchange& exchange)
{
    for (std::size_t k = 0; k < kMuxChannels; ++k) {
        exchange.Check(kIdcMuxChannel[k], m_channels[k]);
    }
    exchange.Radio(kIdcPromptNone, m_prompt);
    exchange.Text(kIdcSeriesBaseName, m_baseName, kBaseNameLimit);
}

void MultiplexerDialog::ExchangeNumber(plat::DataExchange& exchange)
{
    exchange.Integer(kIdcImmediateNumber, m_number, 1, m_numberLimit);
}

void MultiplexerDialog::SendFrame(std::uint32_t code, std::optional<std::int32_t> dataWord)
{
    m_link.m_modelNumber = m_modelNumber;
    m_linkOk = m_link.Handshake();
    if (m_linkOk == 0) {
        ShowError(kLinkFailed);
        return;
    }
    WriteWord(static_cast<std::int32_t>(code));
    if (!dataWord) {
        return;
    }
    WriteWord(1);
    WriteWord(*dataWord);
    // The reply is awaited with the link's time-out: a silent multiplexer is no multiplexer.
    m_link.m_timedOut = 0;
    const std::int32_t reply = m_link.ReadByte();
    m_reply = m_link.m_timedOut != 0 ? 0 : reply;
}

void MultiplexerDialog::CheckReply()
{
    if (m_linkOk != 0 && m_reply == 0) {
        ShowError(kNoMultiplexer);
    }
}

void MultiplexerDialog::Browse(bool exchangeMustPass)
{
    if (!UpdateData(true) && exchangeMustPass) {
        return;
    }
    if (series::BrowseBaseName(m_baseName, m_folder)) {
        UpdateData(false);
    }
}

void MultiplexerDialog::CloseForRun()
{
    m_runFlag = 1;
    OnOK();
    // A refused field keeps the dialog open; a later plain OK must not start the series.
    if (!IsEnded()) {
        m_runFlag = 0;
    }
}

void MultiplexerDialog::WriteWord(std::int32_t value)
{
    m_link.WriteByte(value & 0xff);
    m_link.WriteByte((value >> 8) & 0xff);
}
