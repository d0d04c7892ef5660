/*
 * Carries out one row of the keyword table on the document. The parameter becomes a number, the
 * row's writes store it, the open-circuit options are cleared, and the handler, if there is one,
 * decides whether the macro goes on. m_macroParam and m_macroValue must hold the line's parameter
 * beforehand, since no text is parsed into a number here. Handlers run last and so find the new
 * field values in place.
 */
#include "macro/MacroKeyword.h"

#include <algorithm>
#include <optional>

#include "app/IzDoc.h"
#include "macro/MacroLine.h"
#include "platform/Saturate.h"

namespace {

// The row's parameter as a number; nullopt for a word that is not in the row's list.
std::optional<double> RowValue(const CIzDoc& doc, const MacroKeyword& row)
{
    switch (row.kind) {
    case MacroParamKind::Count:
        return MacroCount(doc.m_macroValue);
    case MacroParamKind::Truncated:
        return MacroTruncated(doc.m_macroValue);
    case MacroParamKind::Words:
        for (std::size_t k = 0; k < row.words.size(); ++k) {
            // Unused slots of the fixed word array are empty; without this test an empty parameter
            // would match one of them and yield its index.
            if (!row.words[k].empty() && MacroKeywordEquals(doc.m_macroParam, row.words[k])) {
                return static_cast<double>(k);
            }
        }
        return std::nullopt;
    default:
        return doc.m_macroValue;
    }
}

void Write(const MacroTarget& target, CIzDoc& doc, ExperimentParams& params, const MacroWrite& write, double value)
{
    // With Add, the old value comes from the field being written, so a channel copy grows from its
    // own value and not from the one in m_params.
    const auto next = [&](double old) {
        switch (write.source) {
        case MacroSource::Constant:
            return static_cast<double>(write.constant);
        case MacroSource::Add:
            return old + value;
        default:
            return value;
        }
    };
    // Floats are stored as floats at each step; integers take the integer part.
    if (target.paramFloat != nullptr) {
        float& field = target.paramFloat(params);
        field = static_cast<float>(next(field));
    } else if (target.paramInt != nullptr) {
        std::int32_t& field = target.paramInt(params);
        field = plat::SaturateToInt(next(field));
    } else if (target.docFloat != nullptr) {
        float& field = target.docFloat(doc);
        field = static_cast<float>(next(field));
    } else if (target.docInt != nullptr) {
        std::int32_t& field = target.docInt(doc);
        field = plat::SaturateToInt(next(field));
    } else if (target.global != nullptr) {
        *target.global = plat::SaturateToInt(next(*target.global));
    }
}

void ClearOcpOptions(CIzDoc& doc, std::uint8_t clears)
{
    // A mask of 5 has bits 0 and 2 set and zeroes words 0 and 2; the other words keep their
    // values.
    for (std::size_t word = 0; word < doc.m_vsOcpFlags.size(); ++word) {
        if ((clears & OcpWord(static_cast<int>(word))) != 0) {
            doc.m_vsOcpFlags[word] = 0;
        }
    }
    if ((clears & kClearsOcpAsInitE) != 0) {
        doc.m_ocpAsInitE = 0;
    }
}

}  // namespace

const MacroKeyword* FindMacroKeyword(std::string_view command)
{
    const std::span<const MacroKeyword> rows = MacroKeywords();
    // The first match wins, so table order decides between rows of equal name.
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [command](const MacroKeyword& row) { return MacroKeywordEquals(command, row.name); });
    return found == rows.end() ? nullptr : &*found;
}

std::int32_t RunMacroKeyword(CIzDoc& doc, const MacroKeyword& row)
{
    const std::optional<double> value = RowValue(doc, row);
    // An unlisted word does not end the macro: the row's writes, clearing and handler are all
    // skipped.
    if (!value) {
        return 1;
    }
    for (const MacroWrite& write : row.writes) {
        // Writes are packed from the front of the array; one placed after an unset target would
        // not run.
        if (!write.target.IsSet()) {
            break;
        }
        Write(write.target, doc, doc.m_params, write, *value);
    }
    // Only the first write is mirrored, and only for a set-up member, since document and global
    // fields have no counterpart in the channel's set-up.
    if (row.channelCopy && row.writes[0].target.IsParam()) {
        Write(row.writes[0].target, doc, doc.CurrentChannelSetup(), row.writes[0], *value);
    }
    ClearOcpOptions(doc, row.clearsOcp);
    return row.handler != nullptr ? row.handler(doc, row) : 1;
}
