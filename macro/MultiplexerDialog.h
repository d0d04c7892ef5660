#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "link/ComPort.h"
#include "platform/Dialog.h"
#include "res/SeriesTemplates.h"

// What the two multiplexer dialogs share: the 64 channel boxes, the prompt, the base name, the
// number of the immediate set (a channel or a group), Browse, the dialog's own link with its
// multiplexer frame and the error boxes.
class MultiplexerDialog : public plat::Dialog {
public:
    static constexpr std::uint32_t kRelayCommand = 108;
    static constexpr std::uint32_t kChannelCommand = 109;
    static constexpr int kBaseNameLimit = 128;

    // ShowError codes.
    static constexpr std::int32_t kLinkFailed = 0;
    static constexpr std::int32_t kNoMultiplexer = 1;
    static constexpr std::int32_t kNotMultiplexerFile = 7;
    static constexpr std::int32_t kWrongExtension = 8;
    static constexpr std::int32_t kNameExists = 9;

    std::array<std::int32_t, kMuxChannels> m_channels{};  // element k - 1: channel k selected
    std::int32_t m_prompt = -1;
    std::string m_baseName;
    std::int32_t m_number = 0;  // the channel (1..64) or the group (1..8) of "&Set"
    CComPort m_link;
    std::int32_t m_linkOk = 0;
    std::int32_t m_runFlag = 0;
    std::int32_t m_modelNumber = 0;
    std::int32_t m_reply = 0;
    std::int32_t m_dataWord = 0;  // the data word of command 109
    std::string m_folder;

    // Beep and the box "Error": 0 "Link Failed.", 1 "No multiplexer found.", 7 "Not a multiplexer
    // file.", 8 "File must have a .mpl extension.", 9 "File exists, please select from list
    // directory."; other codes show an empty text.
    static void ShowError(std::int32_t code);

protected:
    MultiplexerDialog(const plat::DialogTemplate& dialogTemplate, std::int32_t numberLimit);

    void DoDataExchange(plat::DataExchange& exchange) override;
    // The channel boxes, the prompt and the base name; then the number of the immediate set.
    void ExchangeSelection(plat::DataExchange& exchange);
    void ExchangeNumber(plat::DataExchange& exchange);

    // Handshake on the dialog's link, then the code word and, with a data word, the word count 1,
    // the data word and the reply byte (a reply that does not come reads as 0). "Link Failed."
    // when the instrument does not answer.
    void SendFrame(std::uint32_t code, std::optional<std::int32_t> dataWord);
    // After a frame that was answered: "No multiplexer found." for a reply of 0.
    void CheckReply();
    // The data-file dialog for the base name; `exchangeMustPass` ends the browse at a refused field.
    void Browse(bool exchangeMustPass);
    // "Run Multiplexer": closes like OK with m_runFlag set.
    void CloseForRun();

private:
    void WriteWord(std::int32_t value);

    std::int32_t m_numberLimit;
};
