#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/BinaryExchange.h"

namespace plat {
class Window;
}

// The small binary settings files of the analyses (".cal", ".sa", ".rep", ".td"): the file
// dialogs with their name rules, and the fields every layout shares. Each layout is one transfer
// routine over a plat::BinaryExchange, so reading and writing move the same fields in one order.
struct AnalysisFileKind {
    std::int32_t id;        // first field of the file
    const char* extension;  // without the dot, compared without regard to case
};

enum class AnalysisFileResult {
    Done,            // read or written
    Cancelled,       // the user closed the file dialog
    WrongExtension,  // the caller shows its message (7 on Read, 8 on Save)
    Refused,         // Read: not a file of the kind (wrong id, damaged): the caller shows message 7
    Failed,          // the file could not be opened; the "Error" box has been shown
};

// A text record: an i32 count of UTF-16 units (0..255), then the units in UTF-16LE. A longer
// text is stored cut to 255 units; a count outside 0..255 fails the exchange.
void TransferTextRecord(plat::BinaryExchange& io, std::string& text);

// A reserved value written five times; reading keeps the last of the five.
template <class T>
void TransferReservedRun(plat::BinaryExchange& io, T& value)
{
    for (int i = 0; i < 5; ++i) io.Exchange(value);
}

// The whole file is read, then `transfer` loads it; the id must be the kind's and the exchange
// must not fail, else Refused and `transfer`'s target is to be dropped by the caller (read into a
// scratch record and taken only on Done).
AnalysisFileResult ReadAnalysisFile(const AnalysisFileKind& kind, const std::function<void(plat::BinaryExchange&)>& transfer);

// The save dialog in `folder`, the name rules (".ext" appended to a name without extension, with
// the replace question when that file exists) and the write of what `transfer` stores. An existing
// file is overwritten from its start.
AnalysisFileResult SaveAnalysisFile(const AnalysisFileKind& kind, const std::filesystem::path& folder,
                                    const std::function<void(plat::BinaryExchange&)>& transfer);

// A file's id or extension names another kind of file, or the file is damaged: the dialog's
// message 7.
inline bool IsForeignFile(AnalysisFileResult result)
{
    return result == AnalysisFileResult::WrongExtension || result == AnalysisFileResult::Refused;
}

// Read and Save of a record with a Transfer routine: Read loads a scratch copy and takes it only
// when the whole file was read (Done).
template <class Record>
AnalysisFileResult ReadAnalysisRecord(const AnalysisFileKind& kind, Record& record)
{
    Record scratch = record;
    const AnalysisFileResult result =
        ReadAnalysisFile(kind, [&scratch](plat::BinaryExchange& io) { scratch.Transfer(io); });
    if (result == AnalysisFileResult::Done) record = scratch;
    return result;
}

template <class Record>
AnalysisFileResult SaveAnalysisRecord(const AnalysisFileKind& kind, const std::filesystem::path& folder,
                                      const Record& record)
{
    Record image = record;
    return SaveAnalysisFile(kind, folder, [&image](plat::BinaryExchange& io) { image.Transfer(io); });
}

// The main window, owner of the analyses' file dialogs and boxes (none while there is no window).
const plat::Window* AnalysisBoxOwner();

// Beep, then a warning box with OK under `caption`.
void ShowAnalysisError(const std::string& caption, const std::string& text);
