#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/RgbImage.h"
#include "platform/qt/QtImageCanvas.h"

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

// The program under a virtual X server of its own, in a process group that ends with the object.
class VirtualDisplayRun {
public:
    VirtualDisplayRun(const std::filesystem::path& folder, const std::filesystem::path& frameBuffers)
    {
        const std::string server = "-screen 0 1280x1024x24 -fbdir " + frameBuffers.string();
        const std::string program = (folder / "izlab").string();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::setpgid(0, 0);
            ::chdir(folder.c_str());
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::execlp("xvfb-run", "xvfb-run", "-a", "-s", server.c_str(), program.c_str(), static_cast<char*>(nullptr));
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
    }
    VirtualDisplayRun(const VirtualDisplayRun&) = delete;
    VirtualDisplayRun& operator=(const VirtualDisplayRun&) = delete;

    bool Started() const { return m_pid > 0; }

private:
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

}  // namespace
