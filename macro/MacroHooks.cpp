#include "macro/MacroHooks.h"

#include <optional>
#include <string>

#include "app/DocHooks.h"
#include "app/IzDoc.h"
#include "macro/Macro.h"

namespace {

std::optional<CheckedMacro> ReadAndCheck(const std::filesystem::path& path)
{
    // The extension is the last three characters of the name, as the command line gives it.
    const std::string name = path.string();
    const std::string extension = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    CMacro macro;
    if (!macro.ReadMacroFile(path, extension) || macro.CheckMacro() == 0) {
        return std::nullopt;
    }
    return CheckedMacro{macro.m_text, macro.m_folder};
}

}  // namespace

void InstallMacroHooks()
{
    g_docHooks.readAndCheckMacro = ReadAndCheck;
    g_docHooks.runMacro = [](CIzDoc& doc) { doc.RunMacro(); };
}
