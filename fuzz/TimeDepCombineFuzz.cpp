// Data files of any content joined by the time dependence's Combine, then the joined file opened
// and painted as File Open does. The input holds up to five files, each but the last ended by a
// line "--next--"; they are written as base1.bin to base5.bin, taken in turn when fewer.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/DocGlobals.h"
#include "fuzz/FuzzSupport.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/AnalysisTemplates.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparator = "\n--next--\n";
constexpr std::size_t kMaxFiles = 5;

std::vector<std::string_view> SplitFiles(std::string_view input)
{
    std::vector<std::string_view> files;
    while (files.size() + 1 < kMaxFiles) {
        const std::size_t end = input.find(kSeparator);
        if (end == std::string_view::npos) break;
        files.push_back(input.substr(0, end));
        input.remove_prefix(end + kSeparator.size());
    }
    files.push_back(input);
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    g_maxPoints = 256;
    const fs::path folder = fs::temp_directory_path() / ("izlab-fuzz-combine-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<std::string_view> files = SplitFiles({reinterpret_cast<const char*>(data), size});
    for (std::size_t n = 0; n < kMaxFiles; ++n) {
        const std::string_view file = files[n % files.size()];
        fuzz::WriteInputTo(folder / ("base" + std::to_string(n + 1) + ".bin"),
                           reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    }
    const std::string base = (folder / "base").string();
    plat::HeadlessDialogBackend dialogs;
    dialogs.Script(kIddTimeDep, plat::HeadlessDialogScript()
                                    .SetText(kIdcTimeBaseName, base + ".bin")
                                    .SetText(kIdcTimeFileCount, std::to_string(kMaxFiles))
                                    .Click(kIdcTimeCombine)
                                    .PressCancel());
    plat::InstallDialogBackend(&dialogs);
    {
        CIzDoc doc;
        doc.OnTimeDependence();
    }
    if (fs::exists(base + ".bin")) fuzz::OpenAndPaint(base + ".bin");
    plat::InstallDialogBackend(nullptr);
    fs::remove_all(folder);
    return 0;
}
