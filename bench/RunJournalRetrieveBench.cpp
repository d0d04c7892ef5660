// Reading a long CV run journal back: 4,194,304 journal points thinned into the arrays of the
// default Data Length, word by word from the file as Retrieve reads it.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "app/DocGlobals.h"
#include "files/RunJournalReader.h"

namespace {

constexpr std::int32_t kJournalPoints = 4'194'304;

std::filesystem::path JournalPath()
{
    return std::filesystem::temp_directory_path() / ("izlab-bench-journal-" + std::to_string(::getpid()) + ".tmp");
}

void WriteJournal(const std::filesystem::path& path)
{
    std::vector<float> words((CRunJournalReader::kHeaderBytes - 32) / 4, 0.0f);
    words.reserve(words.size() + 2 * static_cast<std::size_t>(kJournalPoints));
    for (std::int32_t k = 0; k < kJournalPoints; ++k) {
        words.push_back(static_cast<float>(k) * 1e-6f);
        words.push_back(static_cast<float>(k % 1000) * 1e-9f);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(4 * words.size()));
}

void BM_RetrieveCvJournal(benchmark::State& state)
{
    const std::filesystem::path path = JournalPath();
    WriteJournal(path);
    for (auto _ : state) {
        std::ifstream file(path, std::ios::binary);
        CRunJournalReader reader(
            [&file](std::int32_t& word) {
                char bytes[4] = {};
                file.read(bytes, 4);
                const auto count = static_cast<std::int32_t>(file.gcount());
                std::memcpy(&word, bytes, static_cast<std::size_t>(count));
                return count;
            },
            kBaseMaxPoints);
        ExperimentParams params;
        reader.ReadHeader(params);
        const JournalData data = reader.ReadData(params);
        benchmark::DoNotOptimize(data.pointCount);
    }
    state.SetItemsProcessed(state.iterations() * kJournalPoints);
    std::filesystem::remove(path);
}
BENCHMARK(BM_RetrieveCvJournal)->Unit(benchmark::kMillisecond);

}  // namespace
