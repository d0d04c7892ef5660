#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/IzDoc.h"
#include "platform/RgbImage.h"
#include "platform/qt/QtImageCanvas.h"
#include "tests/support/SpawnedSanitizerLog.h"

namespace {

std::filesystem::path BuildFolder()
{
    // The test program lives in <build>/tests, the program in <build>.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | std::uint32_t{bytes[offset + 3]};
}

unsigned char Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
        ++shift;
    return static_cast<unsigned char>((pixel & mask) >> shift);
}

// The frame buffer that Xvfb keeps as a window dump (true colour, 32 bits per pixel).
plat::RgbImage ReadWindowDump(const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    if (bytes.size() < 100)
        return {};
    const auto field = [&bytes](int index) { return BigEndian32(bytes, static_cast<std::size_t>(index) * 4); };
    const std::uint32_t headerSize = field(0);
    const int width = static_cast<int>(field(4));
    const int height = static_cast<int>(field(5));
    const bool lsbFirst = field(7) == 0;
    const std::uint32_t bitsPerPixel = field(11);
    const std::uint32_t bytesPerLine = field(12);
    const std::uint32_t redMask = field(14), greenMask = field(15), blueMask = field(16);
    const std::uint32_t colours = field(19);
    const std::size_t start = headerSize + static_cast<std::size_t>(colours) * 12;
    if (bitsPerPixel != 32 || start + static_cast<std::size_t>(bytesPerLine) * height > bytes.size())
        return {};
    plat::RgbImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(y) * bytesPerLine + static_cast<std::size_t>(x) * 4;
            std::uint32_t pixel = 0;
            for (int b = 0; b < 4; ++b) {
                const std::uint32_t byte = bytes[at + static_cast<std::size_t>(lsbFirst ? 3 - b : b)];
                pixel = (pixel << 8) | byte;
            }
            picture.SetPixel(x, y, {Channel(pixel, redMask), Channel(pixel, greenMask), Channel(pixel, blueMask)});
        }
    }
    return picture;
}

bool IsDark(plat::Rgb pixel)
{
    return pixel.r + pixel.g + pixel.b < 200;
}

// The main window is up when its menu bar carries text at the top left and the empty document
// fills the middle with its white view.
bool ShowsMainWindowWithDocument(const plat::RgbImage& screen)
{
    if (screen.Width() < 800 || screen.Height() < 600)
        return false;
    int menuInk = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 100; ++x)
            menuInk += IsDark(screen.Pixel(x, y)) ? 1 : 0;
    }
    for (int x = 300; x < 700; x += 50) {
        if (!(screen.Pixel(x, 400) == plat::Rgb{255, 255, 255}))
            return false;
    }
    return menuInk > 10;
}

// The program under a virtual X server of its own, in a process group that ends with the object;
// a sanitizer report the program wrote meanwhile fails the test.
class VirtualDisplayRun {
public:
    VirtualDisplayRun(const std::filesystem::path& folder, const std::filesystem::path& frameBuffers,
                      const std::string& argument = {})
        : m_sanitizerLog(folder / "sanitizer"), m_sanitizerOptions(m_sanitizerLog.Environment())
    {
        const std::string server = "-screen 0 1280x1024x24 -fbdir " + frameBuffers.string();
        const std::string program = (folder / "izlab").string();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::setpgid(0, 0);
            ::chdir(folder.c_str());
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            for (std::string& entry : m_sanitizerOptions)
                ::putenv(entry.data());
            ::dup2(m_sanitizerLog.ErrorOutput(), STDERR_FILENO);
            if (argument.empty())
                ::execlp("xvfb-run", "xvfb-run", "-a", "-s", server.c_str(), program.c_str(), static_cast<char*>(nullptr));
            else
                ::execlp("xvfb-run", "xvfb-run", "-a", "-s", server.c_str(), program.c_str(), argument.c_str(),
                         static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~VirtualDisplayRun()
    {
        if (m_pid <= 0)
            return;
        ::kill(-m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        const std::string reports = m_sanitizerLog.Reports();
        EXPECT_TRUE(reports.empty()) << reports;
    }
    VirtualDisplayRun(const VirtualDisplayRun&) = delete;
    VirtualDisplayRun& operator=(const VirtualDisplayRun&) = delete;

    bool Started() const { return m_pid > 0; }

private:
    SpawnedSanitizerLog m_sanitizerLog;
    std::vector<std::string> m_sanitizerOptions;  // the child's environment keeps pointers into these
    pid_t m_pid = -1;
};

TEST(Program, StartsUnderXvfbWithItsMainWindowMenusAndAnEmptyDocument)
{
    const std::filesystem::path program = BuildFolder() / "izlab";
    if (!std::filesystem::exists(program) || std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the program and xvfb-run";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("izlab-xvfb-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "fb");
    // A program folder of its own: the profile and settings file appear beside the executable.
    std::filesystem::copy_file(program, folder / "izlab");

    plat::RgbImage screen;
    {
        const VirtualDisplayRun run(folder, folder / "fb");
        ASSERT_TRUE(run.Started());
        // Xvfb keeps its screen as a window dump in the folder; wait (at most a minute) until the
        // program has drawn its window there.
        for (int attempt = 0; attempt < 600 && !ShowsMainWindowWithDocument(screen); ++attempt) {
            ::usleep(100000);
            screen = ReadWindowDump(folder / "fb" / "Xvfb_screen0");
        }
        ::usleep(300000);
        screen = ReadWindowDump(folder / "fb" / "Xvfb_screen0");
    }
    ASSERT_FALSE(screen.Empty()) << "no screen from the virtual X server";
    const std::filesystem::path shots = BuildFolder() / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(plat::SavePngFile(screen, shots / "izlab-main-window.png"));
    EXPECT_TRUE(ShowsMainWindowWithDocument(screen)) << "see " << (shots / "izlab-main-window.png");
    EXPECT_TRUE(std::filesystem::exists(folder / "izlab.ini")) << "the program made its profile beside itself";
    std::filesystem::remove_all(folder);
}

// A CV data file of one cycle with an oxidation and a reduction peak, written by the document.
void WriteCvFile(const std::filesystem::path& path)
{
    auto doc = std::make_unique<CIzDoc>();
    constexpr int kPoints = 1600;
    ExperimentParams& setup = doc->m_params;
    setup.technique = 0;
    setup.pointCount = kPoints;
    setup.initE = -0.2f;
    setup.highE = 0.6f;
    setup.lowE = -0.2f;
    setup.initPolarity = 1.0f;
    setup.segmentFrom = 1;
    setup.segmentTo = 2;
    setup.sampleIntervalUsed = 0.001f;
    for (int i = 0; i < kPoints; ++i) {
        const float e = i < 800 ? -0.2f + 0.001f * static_cast<float>(i) : 0.6f - 0.001f * static_cast<float>(i - 800);
        const float peak = 1e-5f / (1.0f + (e - 0.2f) * (e - 0.2f) * 400.0f);
        doc->m_xRaw[static_cast<std::size_t>(i)] = e;
        doc->m_yRaw[static_cast<std::size_t>(i)] = i < 800 ? peak : -0.6f * peak;
    }
    doc->CopyParamsToHeader();  // as the run leaves them
    doc->m_autoSaving = 2;
    doc->m_autoSaveBase = path.string();
    doc->WriteDataFile();
}

// The part of the screen the main window covers: the root window around it is black.
plat::Rect WindowArea(const plat::RgbImage& screen)
{
    constexpr plat::Rgb kRoot{0, 0, 0};
    int right = 0;
    while (right + 1 < screen.Width() && !(screen.Pixel(right + 1, 5) == kRoot))
        ++right;
    int bottom = 0;
    while (bottom + 1 < screen.Height() && !(screen.Pixel(5, bottom + 1) == kRoot))
        ++bottom;
    return {0, 0, right, bottom};
}

// Rows of the document area (below the bars, above the status bar) with a long dark run: the
// horizontal axis and the frame of a plot.
int LongDarkRows(const plat::RgbImage& screen)
{
    const plat::Rect window = WindowArea(screen);
    int rows = 0;
    for (int y = 90; y < window.bottom - 30; ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < window.right; ++x) {
            run = IsDark(screen.Pixel(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        rows += longest > window.right / 3 ? 1 : 0;
    }
    return rows;
}

int InkInDocumentArea(const plat::RgbImage& screen)
{
    const plat::Rect window = WindowArea(screen);
    int ink = 0;
    for (int y = 90; y < window.bottom - 30; ++y)
        for (int x = 10; x < window.right - 10; ++x)
            ink += screen.Pixel(x, y) == plat::Rgb{255, 255, 255} ? 0 : 1;
    return ink;
}

TEST(Program, OpensACvDataFileFromTheCommandLineAndDrawsIt)
{
    const std::filesystem::path program = BuildFolder() / "izlab";
    if (!std::filesystem::exists(program) || std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the program and xvfb-run";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("izlab-xvfb-cv-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "fb");
    std::filesystem::copy_file(program, folder / "izlab");
    const std::filesystem::path data = folder / "cv1.bin";
    WriteCvFile(data);
    ASSERT_TRUE(std::filesystem::exists(data));

    plat::RgbImage screen;
    {
        const VirtualDisplayRun run(folder, folder / "fb", data.string());
        ASSERT_TRUE(run.Started());
        for (int attempt = 0; attempt < 300 && LongDarkRows(screen) < 1; ++attempt) {
            ::usleep(100000);
            screen = ReadWindowDump(folder / "fb" / "Xvfb_screen0");
        }
        ::usleep(500000);
        screen = ReadWindowDump(folder / "fb" / "Xvfb_screen0");
    }
    ASSERT_FALSE(screen.Empty()) << "no screen from the virtual X server";
    const std::filesystem::path shots = BuildFolder() / "screenshots";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / "izlab-cv-file.png";
    EXPECT_TRUE(plat::SavePngFile(screen, shot));
    // The plot frame and axes are long dark lines; the curve, titles and panels add ink.
    EXPECT_GE(LongDarkRows(screen), 1) << "see " << shot;
    EXPECT_GT(InkInDocumentArea(screen), 5000) << "see " << shot;
    if (!HasFailure())
        std::filesystem::remove_all(folder);
}

}  // namespace
