// The simulation file: a record of fixed fields and the mechanism text, read by "&Read" and
// written by "&Save". One field list serves both directions.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/FileBytes.h"
#include "app/FileExists.h"
#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "platform/Frame.h"
#include "platform/CodePage.h"
#include "platform/DialogControl.h"
#include "platform/ReplacingFile.h"
#include "platform/UiServices.h"
#include "sim/SimDlg.h"
#include "sim/SimMessages.h"

namespace {

constexpr std::size_t kFixedRecordBytes = 438;
// Writing cuts a longer text to this length; reading refuses a record that announces more.
constexpr std::size_t kMaxTextBytes = 203;
constexpr int kStoredSpeciesEntries = 5;
constexpr int kStoredSlotChars = 56;
constexpr int kMechanismBox = 349;
constexpr int kMechanismList = 377;
constexpr int kSystemList = 441;

// The unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Null while there is no main frame; the dialogs then get no owner.
const plat::Window* MainWindow()
{
    CMainFrame* frame = TheMainFrame();
    return frame != nullptr ? &frame->Host().Window() : nullptr;
}

plat::FileDialogRequest SimFileRequest(const std::string& folder)
{
    plat::FileDialogRequest request;
    request.folder = folder;
    request.filters = {{"Data Files (*.sim) ", {"*.sim"}}};
    request.owner = MainWindow();
    return request;
}

// Letter case does not matter, so "RUN.SIM" passes. The lambda takes unsigned char because
// std::tolower is undefined for negative values.
bool HasSimExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".sim";
}

// The whole record and whatever follows it, up to the longest text a length field can announce.
std::vector<std::uint8_t> ReadFileHead(const std::filesystem::path& path)
{
    std::vector<std::uint8_t> bytes;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return bytes;
    }
    // The buffer is sized for the largest 16-bit length, then shrunk to the bytes really read. A
    // file that cannot be opened gives an empty vector, which ReadRecordFrom refuses as too short.
    bytes.resize(kFixedRecordBytes + 65535);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

void ShowWriteFailure(int error)
{
    plat::ShowMessage("Error", "Can not open file for write.\n" + plat::FileErrorReason(error), plat::MessageIcon::Warning);
}

}  // namespace

// Works in the direction for which m_file was set up, so m_file must hold a value for the whole
// transfer; ReadRecordFrom and WriteRecordTo create it and drop it afterwards.
template <class T>
void CSimDlg::TransferField(T& field)
{
    m_file->Exchange(field);
}

template <>
void CSimDlg::TransferField(char16_t& field)
{
    // Goes through a 16-bit integer so that the character takes the same path as the other 16-bit
    // fields.
    std::uint16_t unit = field;
    m_file->Exchange(unit);
    field = static_cast<char16_t>(unit);
}

// Counts and flags are 16 bits wide on disk; reading replaces the low half of the member.
void CSimDlg::TransferShortField(int& field)
{
    std::uint16_t low = static_cast<std::uint16_t>(field & 0xFFFF);
    m_file->Exchange(low);
    if (m_fileReading != 0) {
        // A member 0x00010005 that reads 3 becomes 0x00010003. There is no sign extension: 0xFFFF
        // read into a member holding 0 gives 65535, which HoldsValidRecord rejects for the counts
        // and indexes.
        field = static_cast<int>((static_cast<unsigned>(field) & 0xFFFF0000u) | low);
    }
}

// The record's fields in file order; `text` is the mechanism text in its 8-bit form.
void CSimDlg::TransferRecord(std::string& text)
{
    // The order of these lists and of the loops below is the file format. Moving, adding or
    // dropping a field shifts everything after it and makes existing files unreadable.
    for (int* field : {&m_showProfile, &m_dimensionless, &m_mechanismIndex, &m_systemType, &m_speciesCount,
                       &m_lineCount, &m_sensIndex}) {
        TransferShortField(*field);
    }
    for (float* field : {&m_temperature, &m_area, &m_resistance, &m_capacitance, &m_initE, &m_highE, &m_lowE,
                         &m_sweepSegments, &m_initPolarity, &m_scanRate, &m_quietTime, &m_sensitivity,
                         &m_sampleInterval}) {
        TransferField(*field);
    }
    for (int k = 0; k <= kSimMaxLines; ++k) {
        TransferField(m_kinA[k]);
        TransferField(m_kinB[k]);
        TransferField(m_kinC[k]);
    }
    for (int p = 0; p <= kSimMaxSpecies; ++p) {
        TransferField(m_conc[p]);
        TransferField(m_diffusion[p]);
    }
    for (int i = 0; i < kStoredSpeciesEntries; ++i) {
        TransferField(m_species[i]);
    }
    for (int i = 0; i < kStoredSlotChars; ++i) {
        TransferField(m_lineSlots[i]);
    }
    // When writing, this is the text length limited to the maximum; when reading, the value is
    // only a placeholder that the next line replaces from the file.
    std::uint16_t length = static_cast<std::uint16_t>(std::min(text.size(), kMaxTextBytes));
    TransferField(length);
    // Tested before the text is resized. Failed() then tells ReadRecordFrom to refuse the file.
    if (m_fileReading != 0 && length > kMaxTextBytes) {
        m_file->Fail();
        return;
    }
    // Makes room for the incoming text when reading and cuts an overlong text when writing, so the
    // bytes always match the length field.
    text.resize(length);
    m_file->ExchangeBytes(text.data(), length);
}

// Covers only the values later used as counts, list positions or table limits; rates, potentials
// and concentrations are not examined here.
bool CSimDlg::HoldsValidRecord() const
{
    return m_speciesCount >= 0 && m_speciesCount <= kSimMaxSpecies && m_lineCount >= 0 &&
           m_lineCount <= kSimMaxLines && m_mechanismIndex >= 0 && m_mechanismIndex < kSimCannedCount &&
           (m_systemType == 0 || m_systemType == 1);
}

// A file is taken only when the whole record reads and holds counts and indexes inside their
// ranges: it is read into a scratch dialog first, so a refused file leaves this one as it was.
bool CSimDlg::ReadRecordFrom(const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> bytes = ReadFileHead(path);
    if (bytes.size() < kFixedRecordBytes) {
        return false;
    }
    std::string text;
    {
        CSimDlg scratch;
        scratch.m_fileReading = 1;
        scratch.m_file.emplace(bytes);
        scratch.TransferRecord(text);
        if (scratch.m_file->Failed() || !scratch.HoldsValidRecord()) {
            return false;
        }
    }
    // The second pass runs over the same bytes that the scratch dialog just accepted, this time
    // into the members. The controls are set afterwards, from the values read.
    m_fileReading = 1;
    m_file.emplace(bytes);
    TransferRecord(text);
    m_file.reset();
    SetText(kMechanismBox, plat::Cp1252ToUtf8(text));
    SetSelection(kMechanismList, m_mechanismIndex);
    SetSelection(kSystemList, m_systemType);
    return true;
}

// Takes the text by value because TransferRecord may shorten it. Returns 0 on success, otherwise
// an error code for ShowWriteFailure.
int CSimDlg::WriteRecordTo(const std::filesystem::path& path, std::string text)
{
    m_fileReading = 0;
    m_file.emplace();
    TransferRecord(text);
    const std::vector<std::uint8_t> record = m_file->Bytes();
    m_file.reset();
    // An existing file is overwritten from its start; whatever lies beyond the record stays.
    return FileBytes::ReplaceStart(path, std::string(record.begin(), record.end()));
}

void CSimDlg::OnRead()
{
    plat::FileDialogRequest request = SimFileRequest(m_folder);
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    const std::filesystem::path& path = chosen->paths.front();
    // The extension is tested first, so a file of another type is not even opened; both refusals
    // show the same message.
    if (!HasSimExtension(path) || !ReadRecordFrom(path)) {
        ShowEditError(kSimMsgNotSimFile);
    }
}

void CSimDlg::OnSave()
{
    const std::string boxText = plat::FirstCharacters(Text(kMechanismBox), kSimButtonTextLimit);
    // ParseMechanism consumes m_text line by line, so the untouched boxText is what gets written.
    // Parsing must come first, because it fills the counts, species and line slots that go into
    // the record.
    m_text = boxText;
    if (ParseMechanism() == 0) {
        return;
    }
    plat::FileDialogRequest request = SimFileRequest(m_folder);
    // The chooser does not ask about existing files. A typed "run" becomes "run.sim", a name the
    // user has not seen, so an existing file of that name is refused; a name chosen with its
    // extension is overwritten.
    request.promptOverwrite = false;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseSaveFile(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    std::filesystem::path path = chosen->paths.front();
    if (!path.has_extension()) {
        path += ".sim";
        if (FileExists(path) != 0) {
            ShowEditError(kSimMsgFileExists);
            return;
        }
    } else if (!HasSimExtension(path)) {
        ShowEditError(kSimMsgNeedsSimExtension);
        return;
    }
    if (const int error = WriteRecordTo(path, plat::Utf8ToCp1252(boxText)); error != 0) {
        ShowWriteFailure(error);
    }
}
