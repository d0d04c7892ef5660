// The file keywords of the macro language: the folder, the names built from the loop passes, and
// the data file and text listing written under them.

#include <string>

#include "app/IzDoc.h"
#include "macro/MacroHandlers.h"
#include "macro/MacroLine.h"
#include "platform/Format.h"
#include "run/RunGlobals.h"

namespace {

std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

namespace macro {

std::string LoopSuffixes(const CIzDoc& doc)
{
    std::string suffixes;
    for (std::size_t loop = CIzDoc::kMacroLoops - 1; loop >= 1; --loop) {
        if (doc.m_macroState.loopActive[loop] != 0) {
            const char letter = static_cast<char>('A' + loop - 1);
            suffixes += plat::Format("_%c%i", letter, doc.m_loopIndex[loop]);
        }
    }
    if (doc.m_macroState.loopActive[0] != 0) {
        suffixes += plat::Format("_%i", doc.m_loopIndex[0]);
    }
    return suffixes;
}

std::string SaveFileName(const CIzDoc& doc, const std::string& parameter, const char* extension)
{
    // The extension is cut from the file name only, never from a dotted folder before it.
    std::string base = CutMacroFileExtension(TrimBlanks(parameter));
    if (!doc.m_macroFolder.empty()) {
        base = doc.m_macroFolder + "/" + base;
    }
    return base + LoopSuffixes(doc) + extension;
}

std::int32_t Folder(CIzDoc& doc, const MacroKeyword&)
{
    g_infoQueried = 0;
    doc.m_macroFolder = MacroFolderName(doc.m_macroParam);
    return 1;
}

std::int32_t Save(CIzDoc& doc, const MacroKeyword& row)
{
    if (doc.m_macroTestMode != 0) {
        return 1;
    }
    const bool listing = row.member == 1;
    doc.m_autoSaveBase = SaveFileName(doc, doc.m_macroParam, listing ? ".txt" : ".bin");
    if (doc.m_params.pointCount == 0) {
        return 1;
    }
    if (listing) {
        doc.m_listingExtra = doc.m_autoSaveBase;
        doc.ListData(1);
        return 1;
    }
    doc.m_autoSaving = 2;
    if (doc.WriteDataFile()) {
        doc.ShowTitle(doc.m_autoSaveBase);
    }
    return 1;
}

std::int32_t AutoSaveName(CIzDoc& doc, const MacroKeyword&)
{
    doc.m_autoSaveBase = doc.m_macroParam;
    return 1;
}

}  // namespace macro
