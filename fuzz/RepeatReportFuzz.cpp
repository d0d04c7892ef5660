// A run file of any content as the repetitive-run report reads and analyses it.

#include <string>

#include "app/ExperimentParams.h"
#include "fuzz/FuzzSupport.h"
#include "macro/RepeatReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is run 1 of the series named by its path without the "1.bin".
    return fuzz::WithInputFile(data, size, "-run1.bin", [](const std::filesystem::path& path) {
        std::string base = path.string();
        base.resize(base.size() - std::string("1.bin").size());
        CRepeatReport(ExperimentParams{}).Write(base, 1);
        std::filesystem::remove(base + "Rep.txt");
    });
}
