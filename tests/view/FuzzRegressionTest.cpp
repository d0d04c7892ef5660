// The inputs that fuzzing once found to crash, hang or overflow the paint (fuzz/regressions/):
// each is read and painted once, under the sanitizers in their build, and draws a bounded
// picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// More drawing operations than this would mean the paint's work follows a value of the file.
constexpr std::size_t kMostOps = 200000;

std::vector<fs::path> Inputs(const std::string& family)
{
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(test_paths::FuzzRegressions() / family)) {
        inputs.push_back(entry.path());
    }
    return inputs;
}

struct Family {
    const char* name;
    std::function<std::unique_ptr<plat::RecordingDrawContext>(const fs::path&)> readAndPaint;
};

TEST(FuzzRegressionTest, EveryFoundInputIsReadAndPaintedWithinBounds)
{
    const Family families[] = {{"data_file", fuzz::OpenAndPaint}, {"settings_file", fuzz::PaintWithSettings}};
    for (const Family& family : families) {
        const std::vector<fs::path> inputs = Inputs(family.name);
        EXPECT_FALSE(inputs.empty()) << family.name;
        std::size_t painted = 0;
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.filename().string());
            const fuzz::FreshProcess process;
            const std::unique_ptr<plat::RecordingDrawContext> dc = family.readAndPaint(input);
            if (dc) {
                ++painted;
                EXPECT_LT(dc->Ops().size(), kMostOps);
            }
        }
        EXPECT_GT(painted, 0u) << family.name << ": the inputs must reach the paint";
    }
}

}  // namespace
