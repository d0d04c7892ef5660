/*
 * Moves a settings record between a file chosen in a dialog and the caller's transfer routine,
 * always by way of a buffer in memory. Reading checks the extension, loads the bytes and compares
 * the leading id before the routine sees them; saving runs the routine first and touches the disk
 * afterwards. Only a file that cannot be opened or written gets an error box here; the other
 * outcomes go back to the caller as a result code.
 */
#include "dataproc/AnalysisSettingsFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "app/FileBytes.h"
#include "app/FileExists.h"
#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "platform/CodePage.h"
#include "platform/Frame.h"
#include "platform/ReplacingFile.h"
#include "platform/UiServices.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kMaxTextUnits = 255;
constexpr std::size_t kMaxFileBytes = 65536;

plat::FileDialogRequest Request(const AnalysisFileKind& kind, const fs::path& folder)
{
    const std::string pattern = std::string("*.") + kind.extension;
    plat::FileDialogRequest request;
    request.folder = folder;
    request.filters = {{"Data Files (" + pattern + ") ", {pattern}}};
    request.owner = AnalysisBoxOwner();
    return request;
}

std::string LowerExtension(const fs::path& path)
{
    std::string extension = path.extension().string();
    // tolower is undefined for negative values, which a plain char can hold for letters outside
    // ASCII, hence the unsigned char parameter.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool HasExtension(const fs::path& path, const AnalysisFileKind& kind)
{
    // Only the path's side is lowered, so kind.extension must be given in lower case: "run.CAL"
    // matches "cal", but a kind "CAL" would match nothing.
    return LowerExtension(path) == std::string(".") + kind.extension;
}

void ShowFileError(const std::string& text)
{
    plat::ShowMessage("Error", text, plat::MessageIcon::None, plat::MessageButtons::Ok, AnalysisBoxOwner());
}

}  // namespace

// One routine serves both directions: storing fills the units from the text first, loading starts
// with none and sizes them from the count it reads.
void TransferTextRecord(plat::BinaryExchange& io, std::string& text)
{
    std::u16string units;
    if (io.IsStoring()) {
        units = plat::Utf8ToUtf16(text);
        // The min lets resize only shorten: 300 units become 255, while 10 stay 10 and are not
        // padded with zeros.
        units.resize(std::min<std::size_t>(units.size(), kMaxTextUnits));
    }
    auto count = static_cast<std::int32_t>(units.size());
    io.Exchange(count);
    if (io.IsLoading()) {
        // Tested before the resize, since a count of -1 cast to size_t would ask for an enormous
        // buffer.
        if (io.Failed() || count < 0 || count > kMaxTextUnits) {
            io.Fail();
            return;
        }
        units.resize(static_cast<std::size_t>(count));
    }
    for (char16_t& unit : units) {
        std::uint16_t value = unit;
        io.Exchange(value);
        unit = static_cast<char16_t>(value);
    }
    // The text is replaced only once all units have arrived; a file that ends too early leaves it
    // as it was.
    if (io.IsLoading() && !io.Failed()) text = plat::Utf16ToUtf8(units);
}

AnalysisFileResult ReadAnalysisFile(const AnalysisFileKind& kind,
                                    const std::function<void(plat::BinaryExchange&)>& transfer)
{
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(Request(kind, {}));
    if (!chosen || chosen->paths.empty()) return AnalysisFileResult::Cancelled;
    const fs::path& path = chosen->paths.front();
    if (!HasExtension(path, kind)) return AnalysisFileResult::WrongExtension;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ShowFileError("Can not open file for read.");
        return AnalysisFileResult::Failed;
    }
    // Every layout is far shorter than this, whatever its texts hold.
    std::vector<std::uint8_t> bytes(kMaxFileBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Cut to the bytes really read, so that a short file fails the exchange at its end and does
    // not load the buffer's zeros as values.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    plat::BinaryExchange io(std::move(bytes));
    std::int32_t id = 0;
    io.Exchange(id);
    if (io.Failed() || id != kind.id) return AnalysisFileResult::Refused;
    // A second exchange over the same bytes starts at the beginning again, because the id is the
    // first field of the layout and the transfer routine goes through it too.
    plat::BinaryExchange record(io.Bytes());
    transfer(record);
    return record.Failed() ? AnalysisFileResult::Refused : AnalysisFileResult::Done;
}

AnalysisFileResult SaveAnalysisFile(const AnalysisFileKind& kind, const fs::path& folder,
                                    const std::function<void(plat::BinaryExchange&)>& transfer)
{
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseSaveFile(Request(kind, folder));
    if (!chosen || chosen->paths.empty()) return AnalysisFileResult::Cancelled;
    fs::path path = chosen->paths.front();
    // The dialog was given "run", not "run.cal", so the replace question for the completed name
    // has to be asked here. A name such as "run.1" counts as having the extension ".1" and ends as
    // WrongExtension.
    if (!path.has_extension()) {
        path += std::string(".") + kind.extension;
        if (FileExists(path) != 0) {
            plat::Ui().Beep(plat::BeepKind::Default);
            if (plat::ShowMessage("Save As", "This file already exists.\n\nReplace existing file?",
                                  plat::MessageIcon::Warning, plat::MessageButtons::OkCancel) != plat::MessageResult::Ok) {
                return AnalysisFileResult::Cancelled;
            }
        }
    } else if (!HasExtension(path, kind)) {
        return AnalysisFileResult::WrongExtension;
    }
    // An existing file is written over from its start; bytes past the new end are never read.
    plat::BinaryExchange io;
    transfer(io);
    const std::vector<std::uint8_t>& bytes = io.Bytes();
    const int error =
        FileBytes::ReplaceStart(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (error != 0) {
        ShowFileError("Can not open file for write.\n" + plat::FileErrorReason(error));
        return AnalysisFileResult::Failed;
    }
    return AnalysisFileResult::Done;
}

const plat::Window* AnalysisBoxOwner()
{
    CMainFrame* frame = TheMainFrame();
    return frame != nullptr ? &frame->Host().Window() : nullptr;
}

void ShowAnalysisError(const std::string& caption, const std::string& text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage(caption, text, plat::MessageIcon::Warning, plat::MessageButtons::Ok);
}
