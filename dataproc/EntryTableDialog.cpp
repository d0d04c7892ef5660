#include "dataproc/EntryTableDialog.h"

#include "res/AnalysisTemplates.h"

namespace {

constexpr int kMsgNotThisFile = 7;
constexpr int kMsgWrongExtension = 8;

// Text controls in the file's order.
constexpr std::array<int, EntryTableFile::kTexts> kTextControls = {kIdcXAxisTitle, kIdcXAxisUnit, kIdcYAxisTitle,
                                                                   kIdcYAxisUnit,  kIdcHeader,    kIdcNote};

}  // namespace

EntryTableDialog::EntryTableDialog(const plat::DialogTemplate& dialogTemplate, AnalysisFileKind kind,
                                   const char* errorCaption)
    : plat::Dialog(dialogTemplate), m_kind(kind), m_errorCaption(errorCaption)
{
    m_fileId = kind.id;
}

// The whole file is read into a scratch image first: a damaged file changes nothing.
void EntryTableDialog::OnRead()
{
    EntryTableFile scratch = *this;
    std::array<std::string, kTexts> texts;
    const AnalysisFileResult result =
        ReadAnalysisFile(m_kind, [&](plat::BinaryExchange& io) { scratch.Transfer(io, texts); });
    if (IsForeignFile(result)) ShowError(kMsgNotThisFile);
    if (result != AnalysisFileResult::Done) return;
    static_cast<EntryTableFile&>(*this) = scratch;
    ShowEntries();
    UpdateData(false);
    for (int i = 0; i < kTexts; ++i) SetText(kTextControls[static_cast<std::size_t>(i)], texts[static_cast<std::size_t>(i)]);
}

void EntryTableDialog::OnSave()
{
    if (!CollectEntries()) return;
    std::array<std::string, kTexts> texts;
    for (int i = 0; i < kTexts; ++i) texts[static_cast<std::size_t>(i)] = Text(kTextControls[static_cast<std::size_t>(i)]);
    EntryTableFile image = *this;
    const AnalysisFileResult result =
        SaveAnalysisFile(m_kind, {}, [&](plat::BinaryExchange& io) { image.Transfer(io, texts); });
    if (result == AnalysisFileResult::WrongExtension) ShowError(kMsgWrongExtension);
}

void EntryTableDialog::ShowError(int code) const
{
    ShowAnalysisError(m_errorCaption, ErrorText(code));
}

void EntryTableDialog::CountEntries(int first, int last)
{
    m_entryCount = 1;
    for (int i = first; i <= last; ++i) {
        const Entry& entry = m_entries[static_cast<std::size_t>(i)];
        if (entry[0] == 0.0f && entry[1] == 0.0f) break;
        ++m_entryCount;
    }
}
