// Macros run end to end: the program itself started as "izlab -runmacro:FILE" on Qt's offscreen
// platform, against the simulated instrument, in real (scaled) time. Each program is a copy in a
// folder of its own, so that its profile and settings file are the test's.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "files/DocFile.h"
#include "platform/PortMap.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/LineFit.h"
#include "tests/support/SimInstrument.h"
#include "tests/support/SpawnedSanitizerLog.h"

#ifdef IZLAB_PROGRAM

namespace {

constexpr int kPort = 4;
constexpr const char* kQuitWord = "closeshop";

class ProgramMacroRun : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(IZLAB_PROGRAM, Program());
        WriteProfile("[CMacro]\nForceQuitWord=" + std::string(kQuitWord) + "\n");
    }

    std::filesystem::path Program() const { return m_folder.Path() / "izlab"; }
    std::filesystem::path Data() const { return m_folder.Path(); }

    void WriteProfile(const std::string& text) const
    {
        std::ofstream profile(m_folder.Path() / "izlab.ini", std::ios::binary | std::ios::trunc);
        profile << text;
    }

    void WriteMacro(const std::string& text) const
    {
        std::ofstream file(m_folder.Path() / "test.txt", std::ios::binary | std::ios::trunc);
        file << text;
    }

    // Starts the program with the macro; every port but the instrument's leads nowhere.
    void Start()
    {
        std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen", "HOME=" + Data().string(),
                                             "XDG_CONFIG_HOME=" + Data().string(),
                                             "XDG_DATA_HOME=" + Data().string()};
        for (int port = plat::PortMap::kFirstPort; port <= plat::PortMap::kLastPort; ++port) {
            const std::string device = port == kPort ? m_instrument->DevicePath() : "/nonexistent/izlab-com";
            environment.push_back(plat::PortMap::EnvironmentVariable(port) + "=" + device);
        }
        Spawn("-runmacro:" + (Data() / "test.txt").string(), environment);
    }

    // Starts the program with one argument in this environment and the test's sanitizer options.
    void Spawn(std::string argument, std::vector<std::string> environment)
    {
        std::vector<std::string> sanitizer = m_sanitizerLog.Environment();
        environment.insert(environment.end(), sanitizer.begin(), sanitizer.end());
        std::string program = Program().string();
        std::vector<char*> argv{program.data(), argument.data(), nullptr};
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
    }

    // The exit code, or -1 when the program still ran after `limit` (it is then ended).
    int WaitForExit(std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EndProgram();
        return -1;
    }

    void EndProgram()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

    void TearDown() override
    {
        EndProgram();
        const std::string reports = m_sanitizerLog.Reports();
        EXPECT_TRUE(reports.empty()) << reports;
    }

    apptest::TempFolder m_folder;
    SpawnedSanitizerLog m_sanitizerLog{m_folder.Path() / "sanitizer"};
    std::unique_ptr<SimInstrumentProcess> m_instrument;
    pid_t m_pid = -1;
};

TEST_F(ProgramMacroRun, LoopOfRunsSavesOneFilePerPassWithTheIncrementApplied)
{
    m_instrument = std::make_unique<SimInstrumentProcess>(
        kPort, std::vector<std::string>{"--cell=resistor", "--resistance=10000", "--time-scale=50"});
    ASSERT_TRUE(m_instrument->Started());
    WriteMacro("folder:" + Data().string() +
               "\r\ntech:cv\r\nei:0\r\neh:0.3\r\nel:-0.3\r\npn:n\r\nv:0.1\r\nsi:0.001\r\nqt:0\r\nsens:1e-4\r\n"
               "eiincr:0.01\r\nfor:3\r\nrun\r\nsave:cv\r\nnext\r\nforcequit:" +
               std::string("CloseShop") + "\r\n");
    Start();
    ASSERT_EQ(WaitForExit(std::chrono::seconds(120)), 0);

    for (int pass = 1; pass <= 3; ++pass) {
        const std::filesystem::path path = Data() / ("cv_" + std::to_string(pass) + ".bin");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        CDocFile file;
        file.m_reading = 1;
        file.m_signature = 62080;
        file.m_currentModel = 100;
        file.m_filePath = path.string();
        ASSERT_EQ(file.ReadFile(), 1) << path;
        EXPECT_NEAR(file.m_fields.initE, 0.01f * static_cast<float>(pass), 1e-5f) << path;
        const std::int32_t n = file.m_fields.pointCount;
        ASSERT_GT(n, 100);
        const Line line = FitLine(file.m_xData, file.m_yData, n);
        EXPECT_NEAR(std::fabs(line.slope), 1e-4, 0.005e-4) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(Data() / "cv_4.bin"));
}

TEST_F(ProgramMacroRun, TestModeRunsTheSameMacroWithoutRunsOrFiles)
{
    m_instrument = std::make_unique<SimInstrumentProcess>(
        kPort, std::vector<std::string>{"--cell=resistor", "--resistance=10000", "--time-scale=50"});
    ASSERT_TRUE(m_instrument->Started());
    WriteMacro("macrotest\nfolder:" + Data().string() +
               "\ntech:cv\nei:0\neh:0.3\nel:-0.3\nfor:3\nrun\nsave:cv\nmch:3\npurge:2\nnext\nforcequit:closeshop\n");
    Start();
    ASSERT_EQ(WaitForExit(std::chrono::seconds(120)), 0);
    EXPECT_FALSE(std::filesystem::exists(Data() / "cv_1.bin"));
    for (const std::string& line : m_instrument->LogLines()) {
        EXPECT_EQ(line.rfind("frame", 0), std::string::npos) << "no command reaches the instrument: " << line;
    }
}

TEST_F(ProgramMacroRun, MultiplexerChannelGoesOnTheWire)
{
    m_instrument = std::make_unique<SimInstrumentProcess>(
        kPort, std::vector<std::string>{"--cell=resistor", "--multiplexer=silent"});
    ASSERT_TRUE(m_instrument->Started());
    WriteMacro("mch:3\nforcequit:closeshop\n");
    Start();
    // The multiplexer stays silent: the macro ends with its message box, which nobody answers.
    EXPECT_TRUE(m_instrument->WaitForLine("frame 6D 00 01 00 50 03", std::chrono::milliseconds(60000)));
    EXPECT_EQ(WaitForExit(std::chrono::seconds(3)), -1) << "the program waits on the message box";
}

TEST_F(ProgramMacroRun, WithoutADisplayTheProgramSaysSoAndEnds)
{
    Spawn("-runmacro:x.mcr", {"HOME=" + Data().string()});
    EXPECT_EQ(WaitForExit(std::chrono::seconds(20)), 1);
}

}  // namespace

#endif
