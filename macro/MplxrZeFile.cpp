// The channel-set files of the eight-group multiplexer dialog: Save, Read and the one field order.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/FileBytes.h"
#include "app/FileExists.h"
#include "macro/MplxrZe.h"
#include "platform/UiServices.h"

namespace {

namespace fs = std::filesystem;

// Taken from the list of texts, so the accepted range follows the list when entries are added or
// removed.
constexpr std::int32_t kLastSensitivity = static_cast<std::int32_t>(kMuxSensitivityTexts.size()) - 1;

std::vector<plat::FileFilter> MplFilters()
{
    return {{"Multiplexer Files (*.mpl) ", {"*.mpl"}}};
}

bool IsMplExtension(const fs::path& path)
{
    // Folding the case lets ".MPL" pass as well as ".mpl".
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".mpl";
}

void BoundFlag(std::int32_t& flag)
{
    if (flag != 0) {
        flag = 1;
    }
}

}  // namespace

// One routine serves both directions, so saving and reading cannot drift apart in field order.
// m_direction must be set before the first call.
void CMplxrZe::Transfer(void* member, std::size_t bytes)
{
    if (m_direction == 0) {
        m_record.append(static_cast<const char*>(member), bytes);
        return;
    }
    std::vector<char> buffer(bytes);
    m_file.read(buffer.data(), static_cast<std::streamsize>(bytes));
    // A short read also puts the stream in a failed state, so every later field reads 0 bytes and
    // keeps its value. A truncated file therefore changes only the fields that it holds
    // completely.
    if (m_file.gcount() == static_cast<std::streamsize>(bytes)) {
        std::memcpy(member, buffer.data(), bytes);
    }
}

void CMplxrZe::TransferFields()
{
    // This order is the file format: five 4-byte fields for each of 64 channels make 1280 bytes,
    // and the flag after the loop brings the total to 1284. Reordering the calls would make
    // existing files unreadable.
    for (std::size_t k = 0; k < kMuxChannels; ++k) {
        Transfer(&m_channels[k], sizeof m_channels[k]);
        Transfer(&m_on[k], sizeof m_on[k]);
        Transfer(&m_scan[k], sizeof m_scan[k]);
        Transfer(&m_sensitivity[k], sizeof m_sensitivity[k]);
        Transfer(&m_potential[k], sizeof m_potential[k]);
    }
    Transfer(&m_groupParam, sizeof m_groupParam);
}

void CMplxrZe::BoundReadValues()
{
    for (std::size_t k = 0; k < kMuxChannels; ++k) {
        BoundFlag(m_channels[k]);
        BoundFlag(m_on[k]);
        BoundFlag(m_scan[k]);
        // The value is a position in the sensitivity list, with -1 for no selection, so anything
        // outside becomes -1.
        if (m_sensitivity[k] < -1 || m_sensitivity[k] > kLastSensitivity) {
            m_sensitivity[k] = -1;
        }
    }
    BoundFlag(m_groupParam);
}

void CMplxrZe::OnSave()
{
    if (!UpdateData(true)) {
        return;
    }
    plat::FileDialogRequest request;
    request.folder = m_folder;
    request.filters = MplFilters();
    request.promptOverwrite = false;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseSaveFile(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    fs::path path = chosen->paths.front();
    if (path.has_extension()) {
        // A name typed with another extension is refused and not renamed.
        if (!IsMplExtension(path)) {
            ShowError(kWrongExtension);
            return;
        }
    } else {
        path += ".mpl";
        // The extension was added after the user chose the name, so the resulting file may be one
        // they never saw; if it exists, the save stops. A name given with ".mpl" skips this test
        // and is written over.
        if (FileExists(path) != 0) {
            ShowError(kNameExists);
            return;
        }
    }
    if (const int error = WriteChannelSet(path); error != 0) {
        FileBytes::ShowWriteFailure("Can not open file for write.", error);
    }
}

int CMplxrZe::WriteChannelSet(const fs::path& path)
{
    // An existing file is written over from its start; a longer one keeps its tail.
    m_record.clear();
    SetGroupFlags();
    m_direction = 0;
    TransferFields();
    return FileBytes::ReplaceStart(path, m_record);
}

void CMplxrZe::OnRead()
{
    plat::FileDialogRequest request;
    request.folder = m_folder;
    request.filters = MplFilters();
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    const fs::path& path = chosen->paths.front();
    if (!IsMplExtension(path)) {
        ShowError(kNotMultiplexerFile);
        return;
    }
    if (!ReadChannelSet(path)) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return;
    }
    // The members now hold the file's values; this shows them in the controls.
    UpdateData(false);
}

bool CMplxrZe::ReadChannelSet(const fs::path& path)
{
    m_file.open(path, std::ios::in | std::ios::binary);
    if (!m_file.is_open()) {
        // Drops the failure state of the open, so the stream starts clean at the next attempt. No
        // member has been changed at this point.
        m_file.clear();
        return false;
    }
    m_direction = 1;
    TransferFields();
    m_file.close();
    // A short file leaves the stream failed, and closing does not reset that.
    m_file.clear();
    BoundReadValues();
    // SetGroupFlags only raises flags, so groups of the previous selection would stay marked
    // without this.
    m_groups.fill(0);
    SetGroupFlags();
    return true;
}
