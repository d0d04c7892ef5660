/*
 * Fills four entries of g_docHooks so that the document can read, check, edit and run macros
 * through them. Reading, checking and editing each build their own CMacro and pass text and folder
 * in or out as members; running goes straight to the document.
 */
#include "macro/MacroHooks.h"

#include <optional>
#include <string>

#include "app/DocHooks.h"
#include "app/IzDoc.h"
#include "macro/Macro.h"
#include "macro/MacroHandlers.h"

namespace {

std::optional<MacroFile> Read(const std::filesystem::path& path)
{
    // The extension is the last three characters of the name, as the command line gives it.
    const std::string name = path.string();
    // "abc.mcr" gives "mcr", without the dot. A name under three characters is passed whole, as
    // the subtraction would wrap below zero.
    const std::string extension = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    CMacro macro;
    if (!macro.ReadMacroFile(path, extension)) {
        return std::nullopt;
    }
    return MacroFile{macro.m_text, macro.m_folder, macro::QuitsTheProgram(macro.m_text)};
}

bool Check(const MacroFile& file)
{
    CMacro checker;
    checker.m_text = file.text;
    checker.m_folder = file.folder;
    return checker.CheckAll() != 0;
}

std::optional<EditedMacro> EditMacro(const std::string& text, const std::string& folder)
{
    CMacro dialog;
    dialog.m_text = text;
    dialog.m_folder = folder;
    // Any other way of closing the dialog drops the edits.
    if (dialog.DoModal() != plat::kIdOk) {
        return std::nullopt;
    }
    return EditedMacro{dialog.m_text, dialog.m_folder, dialog.m_runMacro != 0};
}

}  // namespace

void InstallMacroHooks()
{
    g_docHooks.readMacro = Read;
    g_docHooks.checkMacro = Check;
    g_docHooks.editMacro = EditMacro;
    g_docHooks.runMacro = [](CIzDoc& doc) { doc.RunMacro(); };
}
