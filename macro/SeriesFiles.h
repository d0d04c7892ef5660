#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The file names of a series of runs: a base name to which the run or channel number and the
// extension are appended.
namespace series {

// The base name cut before the first "." of its file name (the part after the last separator),
// unless that "." begins the file name; a "." in a folder name stays.
std::string CutBaseName(const std::string& base);

// The part of a base name before its last separator; empty when it has none.
std::string FolderOfBaseName(const std::string& base);

// Browse of the set-up dialogs: the save-style data-file dialog in `folder`. The chosen path cut to
// a base name becomes `baseName`, its folder (when it has one) `folder`; false on Cancel.
bool BrowseBaseName(std::string& baseName, std::string& folder);

// The questions before a series: an empty base name asks whether to go on without files, else
// the files base + n + ".bin" that exist for the given numbers are counted and a count above 0
// asks whether to override them.
enum class SeriesStart { Refused, WithoutFiles, WithFiles };
SeriesStart ConfirmSeriesFiles(const std::string& base, const std::vector<std::int32_t>& numbers);

// base + n + extension (".bin", ".txt").
std::string NumberedName(const std::string& base, std::int32_t n, const char* extension);

}  // namespace series
