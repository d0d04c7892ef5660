#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "macro/MultiplexerDialog.h"

// "Multiplexer" in eight groups of eight channels: the channel selection with group boxes, four
// settings per channel edited a group at a time (CMpZePar), the immediate group set (m_number,
// 1..8) and the channel-set files (".mpl", 1284 bytes: per channel selected, on, scan, sensitivity
// index and potential, then the "Group Param" flag).
class CMplxrZe : public MultiplexerDialog {
public:
    static constexpr std::int32_t kGroupLimit = 8;
    static constexpr std::size_t kFileBytes = 1284;

    CMplxrZe();

    // 109 with the group word m_dataWord; other codes send only their code word.
    void SendCommand(std::uint32_t code);
    // The channel-set file: written over from its start (created when missing) as a whole new file,
    // 0 or the system's error number; or read with the values bounded and the group flags set anew,
    // false when it cannot be opened.
    int WriteChannelSet(const std::filesystem::path& path);
    bool ReadChannelSet(const std::filesystem::path& path);
    // Reads (direction 1) `bytes` bytes of a member at the file's position, or appends them to the
    // record being written (0); a read that finds fewer bytes leaves the member as it was.
    void Transfer(void* member, std::size_t bytes);

    std::array<std::int32_t, kMuxGroups> m_groups{};
    std::int32_t m_groupParam = 0;
    std::array<std::int32_t, kMuxChannels> m_on{};
    std::array<std::int32_t, kMuxChannels> m_scan{};
    std::array<std::int32_t, kMuxChannels> m_sensitivity{};
    std::array<float, kMuxChannels> m_potential{};
    std::fstream m_file;
    std::string m_record;
    std::int32_t m_direction = 0;  // 1 read, 0 write

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;

private:
    void OnGroup(std::size_t group);
    void OnGroupParam(std::size_t group);
    void OnGroupSet();
    void OnRunMultiplexer();
    void OnSave();
    void OnRead();
    // Each group flag becomes 1 when a channel of the group is selected; none is cleared.
    void SetGroupFlags();
    // Every field in the file's order, through Transfer.
    void TransferFields();
    // Values read from a file that no dialog would have written: flags other than 0 and 1 read as
    // 1, a sensitivity index outside -1..6 as none.
    void BoundReadValues();
};
