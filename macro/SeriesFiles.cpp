#include "macro/SeriesFiles.h"

#include <fstream>

#include "platform/UiServices.h"

namespace series {

namespace {

std::size_t NameStart(const std::string& base)
{
    const std::size_t separator = base.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

bool AskToGoOn(const std::string& text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    return plat::ShowMessage("Warning", text, plat::MessageIcon::Warning, plat::MessageButtons::YesNo) ==
           plat::MessageResult::Yes;
}

}  // namespace

std::string CutBaseName(const std::string& base)
{
    const std::size_t nameStart = NameStart(base);
    const std::size_t dot = base.find('.', nameStart);
    if (dot == std::string::npos || dot == nameStart) {
        return base;
    }
    return base.substr(0, dot);
}

std::string FolderOfBaseName(const std::string& base)
{
    const std::size_t nameStart = NameStart(base);
    return nameStart == 0 ? std::string() : base.substr(0, nameStart - 1);
}

bool BrowseBaseName(std::string& baseName, std::string& folder)
{
    plat::FileDialogRequest request;
    request.folder = folder;
    request.filters = {{"Data Files (*.bin) ", {"*.bin"}}};
    request.promptOverwrite = false;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseSaveFile(request);
    if (!chosen || chosen->paths.empty()) {
        return false;
    }
    baseName = CutBaseName(chosen->paths.front().string());
    const std::string chosenFolder = FolderOfBaseName(baseName);
    if (!chosenFolder.empty()) {
        folder = chosenFolder;
    }
    return true;
}

SeriesStart ConfirmSeriesFiles(const std::string& base, const std::vector<std::int32_t>& numbers)
{
    if (base.empty()) {
        return AskToGoOn("No file base name is given. Data will not be saved. Do you still want to continue?")
                   ? SeriesStart::WithoutFiles
                   : SeriesStart::Refused;
    }
    std::int32_t existing = 0;
    for (const std::int32_t n : numbers) {
        if (std::ifstream(NumberedName(base, n, ".bin"), std::ios::binary).is_open()) {
            ++existing;
        }
    }
    if (existing > 0 &&
        !AskToGoOn(std::to_string(existing) + " files will be overridden. Do you still want to continue?")) {
        return SeriesStart::Refused;
    }
    return SeriesStart::WithFiles;
}

std::string NumberedName(const std::string& base, std::int32_t n, const char* extension)
{
    return base + std::to_string(n) + extension;
}

}  // namespace series
