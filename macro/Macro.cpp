#include "macro/Macro.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>

#include "macro/MacroLine.h"
#include "platform/CodePage.h"
#include "platform/UiServices.h"

namespace {

std::optional<std::string> ReadCountedText(std::ifstream& file)
{
    std::array<unsigned char, 4> count{};
    if (!file.read(reinterpret_cast<char*>(count.data()), count.size())) {
        return std::nullopt;
    }
    const std::int32_t n = static_cast<std::int32_t>(static_cast<std::uint32_t>(count[0]) |
                                                     static_cast<std::uint32_t>(count[1]) << 8 |
                                                     static_cast<std::uint32_t>(count[2]) << 16 |
                                                     static_cast<std::uint32_t>(count[3]) << 24);
    if (n < 0) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(n), '\0');
    if (!file.read(text.data(), n)) {
        return std::nullopt;
    }
    return text;
}

std::string ReadPlainText(std::ifstream& file)
{
    std::string text(CMacro::kMaxTextBytes, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

}  // namespace

bool CMacro::ReadMacroFile(const std::filesystem::path& path, std::string_view extension)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return false;
    }
    std::optional<std::string> bytes =
        MacroKeywordEquals(extension, "mcr") ? ReadCountedText(file) : std::optional<std::string>(ReadPlainText(file));
    if (!bytes) {
        plat::ShowMessage("Error", "Not a macro file.", plat::MessageIcon::None);
        return false;
    }
    bytes->resize(std::min(bytes->size(), bytes->find('\0')));
    m_text = plat::Cp1252ToUtf8(*bytes);
    return true;
}

std::int32_t CMacro::CheckMacro()
{
    return 1;
}
