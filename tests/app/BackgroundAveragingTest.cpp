// DataProc > Background Subtraction and Signal Averaging through the real document, on data files
// written by the program itself.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/ProcOptions.h"
#include "res/CommandIds.h"
#include "tests/app/DataProcTestSupport.h"

namespace dataproctest {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

// The tolerated X shift in the tests below is best read in units of kStep, and file lengths are
// given relative to kPoints.
constexpr std::int32_t kPoints = 200;
constexpr float kStep = 0.001f;

// Holds a present LSV data set with Y(i) = 1e-6 * i, so Y(100) is 1e-4, and writes further files
// to combine with it. A test queues its file choice, sends the menu command and then compares raw
// values (Y), display values (YDisp) and messages.
class BackgroundAveraging : public DataProcCommand {
protected:
    BackgroundAveraging()
    {
        // The folder member is already built when the constructor body runs, so it can be made the
        // program folder before data is set.
        apptest::UseProgramFolder(folder);
        PresentLsv([](std::int32_t i) { return 1e-6f * static_cast<float>(i); });
    }

    void PresentLsv(const std::function<float(std::int32_t)>& y)
    {
        // The zero curve is a placeholder; the loop below overwrites X and Y point by point.
        SetLsv(kPoints, 0.0f, kStep, 0.1f, [](double) { return 0.0; });
        // The potentials as the run generates them (one step on at the first point), which the
        // reader of a saved file rebuilds alike.
        for (std::int32_t i = 0; i < kPoints; ++i) {
            X(i) = kStep * static_cast<float>(i + 1);
            Y(i) = y(i);
        }
        // Must come after the loop, because the display values are made from the raw ones.
        doc->PreparePlotData();
    }

    // An LSV file like the present data, X shifted by `shift`, of `points` points and Y from `y`.
    fs::path File(const std::string& name, const std::function<float(std::int32_t)>& y, float shift = 0.0f,
                  std::int32_t points = kPoints, std::int32_t technique = TechId::LSV)
    {
        const fs::path path = folder.Path() / name;
        CIzDoc source;
        // Starting from the present parameters keeps the file alike in everything except what the
        // arguments change. PresentLsv must therefore run before File.
        source.m_params = doc->m_params;
        source.m_params.technique = technique;
        source.m_params.pointCount = points;
        // The reader rebuilds a sweep's X from its potentials.
        source.m_params.initE += shift;
        source.m_params.finalE += shift;
        source.m_params.highE += shift;
        source.m_params.lowE += shift;
        for (std::int32_t i = 0; i < points; ++i) {
            source.m_xRaw[static_cast<std::size_t>(i)] = kStep * static_cast<float>(i + 1) + shift;
            source.m_yRaw[static_cast<std::size_t>(i)] = y(i);
        }
        // Has to follow the last change to m_params, or the header would describe other data than
        // the file is meant to hold.
        source.CopyParamsToHeader();
        // With this set, WriteDataFile takes its name from m_autoSaveBase, and no file dialog has
        // to be queued.
        source.m_autoSaving = 1;
        source.m_autoSaveBase = path.string();
        EXPECT_TRUE(source.WriteDataFile());
        return path;
    }

    // Queues the answer for the next file dialog, so it must come before Command. `checked` is the
    // state in which the user leaves the box.
    static void Choose(const Paths& paths, bool checked = false)
    {
        plat::FileDialogResult result;
        result.paths = paths;
        result.checkBoxChecked = checked;
        TestUi().QueueOpenFiles(result);
    }

    void Command(plat::CommandId id)
    {
        DocCommandTarget target(*doc);
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(target.OnCommand(id));
    }

    void Subtract(const fs::path& path, bool override)
    {
        Choose({path}, override);
        Command(kIdBackgroundSubtraction);
    }

    // Messages pile up until TestUi().Reset(), so a test with several cases has to reset between
    // them.
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : TestUi().Messages()) texts.push_back(m.text);
        return texts;
    }

    apptest::TempFolder folder;
};

// The background used in most tests: 1e-7 is far below the data but a thousand times the 1e-10
// tolerance, so a subtraction that did not happen is noticed.
float Constant(std::int32_t) { return 1e-7f; }

// ---- Background subtraction ----

TEST_F(BackgroundAveraging, SubtractionShowsItsFileDialogWithTheOverrideBox)
{
    // The stored option decides how the box is shown, here ticked. The queued answer leaves it
    // unticked, and that state is stored back.
    doc->m_procOptions[ProcOption::BackgroundSubtraction] = 1;
    Subtract(File("bg.bin", Constant), false);
    const plat::FileDialogRequest& request = TestUi().OpenFileRequests().at(0);
    EXPECT_EQ(request.title, "Background Subtraction");
    EXPECT_EQ(request.fileName, "*.bin");
    EXPECT_EQ(request.checkBoxLabel, "Override");
    EXPECT_TRUE(request.checkBoxChecked);
    EXPECT_EQ(doc->m_procOptions[ProcOption::BackgroundSubtraction], 0);  // the box as it was left
}

TEST_F(BackgroundAveraging, SubtractionWithOverrideChangesTheRawData)
{
    Subtract(File("bg.bin", Constant), true);
    EXPECT_NEAR(Y(100), 1e-4f - 1e-7f, 1e-10f);
    EXPECT_NEAR(YDisp(100), 1e-4f - 1e-7f, 1e-10f);
    EXPECT_EQ(doc->m_titleText, "BkgndSub Unsaved");
    EXPECT_EQ(doc->m_params.procBackgroundSub, 1);
    EXPECT_EQ(doc->m_dataSaved, 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(BackgroundAveraging, SubtractionWithoutOverrideChangesOnlyTheDisplay)
{
    const std::string title = doc->m_titleText;
    Subtract(File("bg.bin", Constant), false);
    EXPECT_NEAR(YDisp(100), 1e-4f - 1e-7f, 1e-10f);
    EXPECT_FLOAT_EQ(Y(100), 1e-4f);
    EXPECT_EQ(doc->m_titleText, title);
    EXPECT_EQ(doc->m_params.procBackgroundSub, 0);
    // Rebuilding the display from the raw data brings back 1e-4, so without the override the
    // subtraction lasts until the next rebuild.
    doc->PreparePlotData();
    EXPECT_FLOAT_EQ(YDisp(100), 1e-4f);
}

TEST_F(BackgroundAveraging, SubtractionRefusesFilesThatDoNotMatch)
{
    struct Case {
        std::string name;
        float shift;
        std::int32_t points;
        std::int32_t technique;
        std::string error;
    };
    // A shift of 1.5 steps passes and one of 2.5 steps is refused, so the limit lies between them.
    // A longer file is accepted, since it covers all the present points; one point too few is
    // refused.
    const Case cases[] = {
        {"near.bin", 0.0015f, kPoints, TechId::LSV, ""},
        {"longer.bin", 0.0f, kPoints + 50, TechId::LSV, ""},
        {"far.bin", 0.0025f, kPoints, TechId::LSV, "Different X data array."},
        {"shorter.bin", 0.0f, kPoints - 1, TechId::LSV, "Different data length."},
        {"cv.bin", 0.0f, kPoints, TechId::CV, "Not the same type of experiment."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        // An accepted case has changed the raw data through the override, so the present set is
        // made anew before the next file is derived from it.
        PresentLsv([](std::int32_t i) { return 1e-6f * static_cast<float>(i); });
        const fs::path path = File(c.name, Constant, c.shift, c.points, c.technique);
        if (!c.error.empty()) TestUi().QueueMessageResult(plat::MessageResult::Ok);
        Subtract(path, true);
        if (c.error.empty()) {
            EXPECT_TRUE(TestUi().Messages().empty());
            EXPECT_NEAR(Y(10), 1e-5f - 1e-7f, 1e-10f);
        } else {
            EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.error});
            EXPECT_FLOAT_EQ(Y(10), 1e-5f);
        }
    }
}

TEST_F(BackgroundAveraging, SubtractionOfAFileThatIsNotBinaryOrCannotBeOpened)
{
    const fs::path text = folder.Path() / "bg.txt";
    apptest::WriteBytes(text, {'x'});
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Subtract(text, true);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Subtract(folder.Path() / "missing.bin", true);
    // Each refusal has its own message, in the order of the two attempts. Neither touches the data
    // nor causes a redraw.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Not a binary file.", "Can not open file for read."}));
    EXPECT_FLOAT_EQ(Y(10), 1e-5f);
    EXPECT_EQ(redraws, 0);
}

// ---- Signal averaging ----

TEST_F(BackgroundAveraging, AveragingTakesTheMeanOfThePresentDataAndTheFiles)
{
    const fs::path f1 = File("f1.bin", [](std::int32_t i) { return 3e-6f * static_cast<float>(i); });
    const fs::path f2 = File("f2.bin", [](std::int32_t) { return 5e-6f; });
    Choose({f1, f2});
    Command(kIdSignalAveraging);
    EXPECT_EQ(TestUi().OpenFileRequests().at(0).title, "Signal Averaging");
    for (const std::int32_t i : {0, 50, 199}) {
        // The present data counts as one set, so two files give a divisor of 3. At i = 50 that is
        // (5e-5 + 1.5e-4 + 5e-6) / 3, about 6.83e-5.
        const float expected = (1e-6f * i + 3e-6f * i + 5e-6f) / 3.0f;
        // The tolerance grows with the value, and the small fixed part covers float rounding where
        // the value is tiny.
        EXPECT_NEAR(Y(i), expected, 1e-6f * std::fabs(expected) + 1e-12f) << i;
    }
    EXPECT_EQ(doc->m_titleText, "Averaging Unsaved");
    EXPECT_EQ(doc->m_params.procAveraged, 1);
    EXPECT_EQ(doc->m_dataSaved, 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(BackgroundAveraging, ThePresentFileChosenAgainCountsTwice)
{
    const fs::path own = File("own.bin", [](std::int32_t i) { return 1e-6f * static_cast<float>(i); });
    const fs::path zero = File("zero.bin", [](std::int32_t) { return 0.0f; });
    Choose({own, zero});
    Command(kIdSignalAveraging);
    // The sum is 90e-6 + 90e-6 + 0 over three sets, which is 6e-5. Leaving out the repeated set
    // would give 4.5e-5.
    EXPECT_NEAR(Y(90), 2.0f * 90e-6f / 3.0f, 1e-12f);
}

TEST_F(BackgroundAveraging, FilesOfAnotherTechniqueOrLengthAreNamedAndSkipped)
{
    const fs::path cv = File("cv.bin", Constant, 0.0f, kPoints, TechId::CV);
    // A single point more is enough to be refused here, whereas subtraction takes longer files.
    const fs::path longer = File("longer.bin", Constant, 0.0f, kPoints + 1);
    const fs::path good = File("good.bin", [](std::int32_t) { return 1e-4f; });
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Choose({cv, longer, good});
    Command(kIdSignalAveraging);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{cv.string() + ": different type of experiment.",
                                                        longer.string() + ": different data length."}));
    // Skipped files do not enter the divisor: two sets of 1e-4 give 1e-4, while dividing by all
    // four would give about 5e-5.
    EXPECT_NEAR(Y(100), (1e-4f + 1e-4f) / 2.0f, 1e-10f);
}

TEST_F(BackgroundAveraging, AnXMismatchEndsWithTheDisplayEqualToTheRawData)
{
    // The value 1.0 dwarfs the present data, so any trace of a half-finished sum would stand out.
    // This file is accepted before the next one fails on its X values, which ends the whole
    // averaging instead of skipping that file.
    const fs::path good = File("good.bin", [](std::int32_t) { return 1.0f; });
    const fs::path far = File("far.bin", Constant, 0.0025f);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Choose({good, far});
    Command(kIdSignalAveraging);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Different X data array."});
    for (const std::int32_t i : {0, 100, 199}) {
        EXPECT_FLOAT_EQ(YDisp(i), Y(i)) << i;
        EXPECT_FLOAT_EQ(Y(i), 1e-6f * static_cast<float>(i));
    }
    EXPECT_EQ(doc->m_params.procAveraged, 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(BackgroundAveraging, SixteenNoisySetsLowerTheNoiseFourfold)
{
    std::mt19937 random(7);
    // The standard leaves the algorithm of normal_distribution open, so the values can differ
    // between libraries despite the fixed seed. The test therefore checks a statistic within a
    // tolerance.
    std::normal_distribution<float> noise(0.0f, 1e-6f);
    const auto signal = [](std::int32_t i) { return 1e-5f * std::sin(0.05f * static_cast<float>(i)); };
    std::vector<float> present(kPoints);
    for (auto& v : present) v = noise(random);
    PresentLsv([&](std::int32_t i) { return signal(i) + present[static_cast<std::size_t>(i)]; });
    Paths files;
    // Fifteen files and the present data make sixteen sets with independent noise. The mean of n
    // such sets has its noise lowered by the square root of n, here 4.
    for (int f = 0; f < 15; ++f) {
        std::vector<float> own(kPoints);
        for (auto& v : own) v = noise(random);
        files.push_back(File("n" + std::to_string(f) + ".bin",
                             [&](std::int32_t i) { return signal(i) + own[static_cast<std::size_t>(i)]; }));
    }
    // Measures the deviation from the noise-free signal, so what it returns is the noise that is
    // left.
    const auto rms = [&](const std::function<float(std::int32_t)>& value) {
        double sum = 0.0;
        for (std::int32_t i = 0; i < kPoints; ++i) sum += std::pow(value(i) - signal(i), 2.0);
        return std::sqrt(sum / kPoints);
    };
    Choose(files);
    Command(kIdSignalAveraging);
    // Against the noise's own deviation: the sample's RMS of 200 points varies by some 5 %.
    const double after = rms([&](std::int32_t i) { return Y(i); });
    // The expected remainder is 1e-6 / 4 = 2.5e-7. The margin of 0.4 is 10 % of 4, about twice the
    // spread of an RMS taken from 200 points.
    EXPECT_NEAR(1e-6 / after, 4.0, 0.4);
}

}  // namespace
}  // namespace dataproctest
