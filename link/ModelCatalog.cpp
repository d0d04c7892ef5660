/*
 * Answers questions about a model number from two constant tables: series rows of consecutive
 * numbers and a short list of positioners. FindRow and FindPositioner return a pointer into a
 * table or null, and the public lookups turn null into an empty, default or false result. The
 * three counts are summed from the same rows, so they follow a change to the table.
 */
#include "link/ModelCatalog.h"

#include <algorithm>

namespace ModelCatalog {

namespace {

constexpr std::array<SeriesRow, 12> kRows{{
    {"Zo", 100, 122, 0x30, "Electrochemical Analyzer", 'A', true},
    {"Zo", 123, 159, 0x30, "Electrochemical Analyzer", 'A', false},
    {"Zo", 160, 199, 0x31, "Electrochemical Workstation", 'B', false},
    {"Yu", 200, 259, 0x32, "Bipotentiostat", 'A', false},
    {"Ki", 300, 349, 0x33, "Electrochemical Workstation", 'C', false},
    {"Ka", 400, 429, 0x34, "Electrochemical Quartz Crystal Microbalance", 'A', false},
    {"Ke", 500, 500, 0x35, "Electrochemical Detector", 'A', false},
    {"Ku", 600, 649, 0x36, "Scanning Electrochemical Microscope", 'B', false},
    {"Bt", 700, 739, 0x37, "Battery Tester", 'A', false},
    {"Pu", 800, 821, 0x38, "Pulse Polarograph", 'A', false},
    {"Ja", 900, 900, 0x39, "Electrochemical Analyzer", 'J', false},
    {"Fx", 999, 999, 0x3F, "", ' ', false},
}};

struct PositionerModel {
    std::int32_t model;
    std::uint8_t code;
};

constexpr std::array<PositionerModel, 4> kPositionerModels{{
    {kStageModel, 0x3A},
    {kStepperPiezoModel, 0x3B},
    {kZaberTestModel, 0x3C},
    {kClosedLoopPiezoModel, 0x3D},
}};

const PositionerModel* FindPositioner(std::int32_t model)
{
    for (const PositionerModel& entry : kPositionerModels) {
        if (entry.model == model) {
            return &entry;
        }
    }
    return nullptr;
}

const SeriesRow* FindRow(std::int32_t model)
{
    for (const SeriesRow& row : kRows) {
        if (model >= row.first && model <= row.last) {
            return &row;
        }
    }
    return nullptr;
}

template <typename Predicate>
std::int32_t CountModels(Predicate predicate)
{
    std::int32_t count = 0;
    for (const SeriesRow& row : kRows) {
        if (predicate(row)) {
            // Both ends are included: 100..122 adds 122 - 100 + 1 = 23, and the single model 500
            // adds 1.
            count += row.last - row.first + 1;
        }
    }
    return count;
}

}  // namespace

std::span<const SeriesRow> Rows()
{
    // The span views a constant table that lives as long as the program, so callers may keep it.
    return kRows;
}

std::int32_t ModelCount()
{
    return CountModels([](const SeriesRow&) { return true; });
}

std::int32_t TitleCount()
{
    return CountModels([](const SeriesRow& row) { return !row.kind.empty(); });
}

std::int32_t ResyncCount()
{
    return CountModels([](const SeriesRow& row) { return row.resync; });
}

bool IsKnownModel(std::int32_t model)
{
    return FindRow(model) != nullptr;
}

bool IsPositionerModel(std::int32_t model)
{
    return FindPositioner(model) != nullptr;
}

std::uint8_t HandshakeCode(std::int32_t model)
{
    // Positioner numbers lie in no series row, so without this lookup 960 would give
    // kDefaultModelCode instead of 0x3A.
    if (const PositionerModel* positioner = FindPositioner(model)) {
        return positioner->code;
    }
    const SeriesRow* row = FindRow(model);
    return row != nullptr ? row->code : kDefaultModelCode;
}

std::optional<std::uint8_t> ResyncCode(std::int32_t model)
{
    const SeriesRow* row = FindRow(model);
    // Model 110 gives 0x30; model 130 has the same code but its resync flag is off, so it gives
    // none.
    if (row == nullptr || !row->resync) {
        return std::nullopt;
    }
    return row->code;
}

std::string_view SeriesOf(std::int32_t model)
{
    const SeriesRow* row = FindRow(model);
    return row != nullptr ? row->series : std::string_view{};
}

std::string Title(std::int32_t model)
{
    const SeriesRow* row = FindRow(model);
    // Model 999 has a row but no kind, so it leaves here and its blank edition never reaches a
    // title.
    if (row == nullptr || row->kind.empty()) {
        return {};
    }
    std::string title = "ZOV" + std::to_string(model);
    title += row->edition;
    title += ' ';
    title += row->kind;
    return title;
}

bool IsPulseOnlyModel(std::int32_t model)
{
    return model == kPulseOnlyModel;
}

bool IsNoStirrerModel(std::int32_t model)
{
    return model == kNoStirrerModel;
}

bool IsRotatingDiskModel(std::int32_t model)
{
    return std::find(kRotatingDiskModels.begin(), kRotatingDiskModels.end(), model) != kRotatingDiskModels.end();
}

}  // namespace ModelCatalog
