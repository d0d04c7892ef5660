#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/ExperimentParams.h"

// The fixed texts by which the text import recognises the lines of a listing: technique titles and
// parameter labels of the current and the old layout, and the lenient number reading they share.
namespace TextImportTables {

enum class TitleFlag : std::uint8_t { None, Polarographic, Stripping, OSquareWave, OSquareWaveStripping };

struct TechniqueTitle {
    std::string_view text;
    std::int32_t technique;
    TitleFlag flag;
};

// What a parameter line may change besides the record: the step index of the stepped techniques
// and the data set of the triple-pulse labels.
struct LabelState {
    ExperimentParams& params;
    int stepIndex = 0;
    int dataSet = 0;
};

// value: the number at the label's column divided by its divisor (0 when the label has no column).
using ApplyLabel = void (*)(LabelState& state, float value, std::string_view line);

struct ParamLabel {
    std::string_view text;
    int column;  // -1: the line carries no value
    float divisor;
    ApplyLabel apply;
};

std::span<const TechniqueTitle> CurrentTitles();
std::span<const TechniqueTitle> OldTitles();
std::span<const ParamLabel> CurrentLabels();
std::span<const ParamLabel> OldLabels();
// Labels the old layout tries before its common table for a few techniques (may be empty).
std::span<const ParamLabel> OldTechniqueLabels(std::int32_t technique);

// The title whose text equals the line as a whole, compared without regard to case.
const TechniqueTitle* FindTitle(std::span<const TechniqueTitle> titles, std::string_view line);
// The first label of the table that the line contains.
const ParamLabel* FindLabel(std::span<const ParamLabel> labels, std::string_view line);

// Decimal number at the start of the text: leading blanks skipped, the longest prefix that forms a
// number, 0 when there is none. Independent of the locale.
float LenientFloat(std::string_view text);
// Decimal integer: leading blanks skipped, an optional sign, digits up to the first other character.
std::int32_t LenientInt(std::string_view text);
// The number in at most `width` characters from `column`; nothing when the column lies beyond the
// line's end.
std::optional<float> FloatAt(std::string_view line, int column, int width = 10);
std::optional<std::int32_t> IntAt(std::string_view line, int column, int width);

}  // namespace TextImportTables
