#include "macro/MacroHooks.h"

#include <optional>
#include <string>

#include "app/DocHooks.h"
#include "app/IzDoc.h"
#include "macro/Macro.h"
#include "macro/MacroHandlers.h"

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
    return CheckedMacro{macro.m_text, macro.m_folder, macro::QuitsTheProgram(macro.m_text)};
}

std::optional<EditedMacro> EditMacro(const std::string& text, const std::string& folder)
{
    CMacro dialog;
    dialog.m_text = text;
    dialog.m_folder = folder;
    if (dialog.DoModal() != plat::kIdOk) {
        return std::nullopt;
    }
    return EditedMacro{dialog.m_text, dialog.m_folder, dialog.m_runMacro != 0};
}

}  // namespace

void InstallMacroHooks()
{
    g_docHooks.readAndCheckMacro = ReadAndCheck;
    g_docHooks.editMacro = EditMacro;
    g_docHooks.runMacro = [](CIzDoc& doc) { doc.RunMacro(); };
}
