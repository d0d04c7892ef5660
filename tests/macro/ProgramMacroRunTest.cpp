// Macros run end to end: the program itself started as "izlab -runmacro:FILE" on Qt's offscreen
// platform, against the simulated instrument, in real (scaled) time. Each program is a copy in a
// folder of its own, so that its profile and settings file are the test's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "files/DocFile.h"
#include "platform/PortMap.h"
#include "platform/SerialDevice.h"
#include "platform/SerialPort.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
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
    // Apart from the program's folder, which holds the program under the name of its data folder.
    std::filesystem::path UserData() const { return m_folder.Path() / "share"; }

    void WriteProfile(const std::string& text) const
    {
        std::ofstream profile(m_folder.Path() / "izlab.ini", std::ios::binary | std::ios::trunc);
        profile << text;
    }

    // The settings file beside the program, as a document of this process leaves it with the
    // settings that `set` makes.
    void WriteSettings(const std::function<void()>& set) const
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(m_folder);
        linktest::IsolatePorts();
        set();
        CIzDoc().WriteSettingsFile(0);
    }

    void WriteMacro(const std::string& text) const
    {
        std::ofstream file(m_folder.Path() / "test.txt", std::ios::binary | std::ios::trunc);
        file << text;
    }

    // Starts the program with the macro (test.txt unless named); every port but the instrument's
    // leads nowhere.
    void Start() { Start(Data() / "test.txt"); }
    // Further variables for the program's environment.
    std::vector<std::string> m_extraEnvironment;
    void Start(const std::filesystem::path& macro)
    {
        std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen", "HOME=" + Data().string(),
                                             "XDG_CONFIG_HOME=" + Data().string(),
                                             "XDG_DATA_HOME=" + UserData().string()};
        for (int port = plat::PortMap::kFirstPort; port <= plat::PortMap::kLastPort; ++port) {
            const std::string device = port == kPort ? m_instrument->DevicePath() : "/nonexistent/izlab-com";
            environment.push_back(plat::PortMap::EnvironmentVariable(port) + "=" + device);
        }
        environment.insert(environment.end(), m_extraEnvironment.begin(), m_extraEnvironment.end());
        Spawn("-runmacro:" + macro.string(), environment);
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
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, m_sanitizerLog.ErrorOutput(), STDERR_FILENO);
        m_errorOutputStart = m_sanitizerLog.ErrorText().size();
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(spawned, 0);
    }

    // What the last program wrote to its standard error.
    std::string ErrorOutput() const { return m_sanitizerLog.ErrorText().substr(m_errorOutputStart); }

    std::filesystem::path Journal() const { return Data() / "izlab.tmp"; }
    static std::string Bytes(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // A first program with retrieve-at-start on runs a CV and saves it as "first.bin", so that the
    // next start retrieves its points from the run journal.
    void RunFirstProgram(const std::function<void()>& set = [] {})
    {
        WriteSettings([&set] {
            g_saveRetrieveData = 1;
            set();
        });
        m_instrument = std::make_unique<SimInstrumentProcess>(
            kPort, std::vector<std::string>{"--cell=resistor", "--resistance=10000", "--time-scale=50"});
        ASSERT_TRUE(m_instrument->Started());
        WriteMacro("folder:" + Data().string() +
                   "\ntech:cv\nei:0.3\neh:0.3\nel:0.2\npn:n\nv:0.1\nsi:0.001\nqt:0\nrun\nsave:first\n"
                   "forcequit:closeshop\n");
        Start();
        ASSERT_EQ(WaitForExit(std::chrono::seconds(120)), 0);
        ASSERT_TRUE(std::filesystem::exists(Data() / "first.bin"));
        ASSERT_TRUE(std::filesystem::exists(Journal()));
    }

    // The points of a data file, as the program wrote them.
    static std::vector<float> Points(const std::filesystem::path& path)
    {
        CDocFile file;
        file.m_reading = 1;
        file.m_signature = g_fileSignature;
        file.m_filePath = path.string();
        EXPECT_EQ(file.ReadFile(), 1) << path;
        const auto n = static_cast<std::size_t>(std::max(0, file.m_fields.pointCount));
        return std::vector<float>(file.m_yData.data(), file.m_yData.data() + n);
    }

    // The files of the user's data folder, where automatic saves go before any data file was used.
    std::vector<std::filesystem::path> AutomaticSaves() const
    {
        std::vector<std::filesystem::path> saved;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(UserData() / "izlab", error)) {
            saved.push_back(entry.path());
        }
        return saved;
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
    std::size_t m_errorOutputStart = 0;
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
    // The multiplexer stays silent: its error ends the macro, and with nobody there, the program.
    EXPECT_EQ(WaitForExit(std::chrono::seconds(120)), CIzDoc::kUnattendedFailureStatus);
    EXPECT_TRUE(m_instrument->WaitForLine("frame 6D 00 01 00 50 03", std::chrono::milliseconds(1)));
    EXPECT_NE(ErrorOutput().find("No multiplexer found."), std::string::npos) << ErrorOutput();
}

// A folder that not even the superuser may write to: read-only for others, immutable for root.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path path) : m_path(std::move(path))
    {
        std::filesystem::create_directories(m_path);
        if (::geteuid() != 0) {
            std::filesystem::permissions(m_path, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
        } else {
            SetImmutable(true);
        }
    }
    ~UnwritableFolder()
    {
        if (::geteuid() != 0) {
            std::filesystem::permissions(m_path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        } else {
            SetImmutable(false);
        }
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool Holds() const
    {
        std::ofstream probe(m_path / "probe");
        return !probe.is_open();
    }

private:
    void SetImmutable(bool on) const
    {
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    std::filesystem::path m_path;
};

enum class DataFolder { Missing, ReadOnly };

struct FailedSaveCase {
    DataFolder folder;
    const char* firstLine;
    const char* name;
};

class ProgramMacroFailedSave : public ProgramMacroRun, public testing::WithParamInterface<FailedSaveCase> {};

// Nobody is there to answer: the failed save of the retrieved points ends the program with its
// text on the standard error, and the run journal stays as it was.
TEST_P(ProgramMacroFailedSave, EndsTheProgramAndLeavesTheJournal)
{
    RunFirstProgram([] { g_overrideWarning = 0; });
    std::unique_ptr<UnwritableFolder> readOnly;
    if (GetParam().folder == DataFolder::Missing) {
        std::filesystem::remove_all(UserData());
        std::ofstream(UserData()) << "a file where the data folder's parent should be";
    } else {
        readOnly = std::make_unique<UnwritableFolder>(UserData() / "izlab");
        if (!readOnly->Holds()) GTEST_SKIP() << "this file system lets the superuser write anywhere";
    }
    const std::string journal = Bytes(Journal());
    WriteMacro(std::string(GetParam().firstLine) + "\nforcequit:closeshop\n");
    Start();
    EXPECT_EQ(WaitForExit(std::chrono::seconds(120)), CIzDoc::kUnattendedFailureStatus);
    EXPECT_NE(ErrorOutput().find("Can not open file for write."), std::string::npos) << ErrorOutput();
    EXPECT_EQ(Bytes(Journal()), journal);
    const auto log = m_instrument->LogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.rfind("run end", 0) == 0; }),
              1)
        << "only the first program's run";
}

INSTANTIATE_TEST_SUITE_P(UnusableDataFolder, ProgramMacroFailedSave,
                         testing::Values(FailedSaveCase{DataFolder::Missing, "tech:lsv", "MissingTech"},
                                         FailedSaveCase{DataFolder::Missing, "run", "MissingRun"},
                                         FailedSaveCase{DataFolder::ReadOnly, "tech:lsv", "ReadOnlyTech"},
                                         FailedSaveCase{DataFolder::ReadOnly, "run", "ReadOnlyRun"}),
                         [](const testing::TestParamInfo<FailedSaveCase>& info) { return info.param.name; });

// Values that the run refuses end the program with the refusal on the standard error; the
// retrieved points are in a file and the journal stays as it was.
TEST_F(ProgramMacroRun, RefusedValuesEndTheProgramWithTheRetrievedPointsKept)
{
    RunFirstProgram();
    const std::string journal = Bytes(Journal());
    WriteMacro("tech:cv\nei:0.3\neh:0.3\nel:0.295\nrun\nforcequit:closeshop\n");
    Start();
    EXPECT_EQ(WaitForExit(std::chrono::seconds(120)), CIzDoc::kUnattendedFailureStatus);
    EXPECT_NE(ErrorOutput().find("High E and Low E should be at least 0.010V apart."), std::string::npos)
        << ErrorOutput();
    EXPECT_EQ(Bytes(Journal()), journal);
    const std::vector<std::filesystem::path> saved = AutomaticSaves();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Points(saved.front()), Points(Data() / "first.bin"));
}

// With the override warning off, a first "run" would rewrite the journal over the retrieved
// points: an automatic save keeps them first, and the standard error says where.
TEST_F(ProgramMacroRun, ARunFirstSavesTheRetrievedPointsWithTheOverrideWarningOff)
{
    RunFirstProgram([] { g_overrideWarning = 0; });
    WriteMacro("run\nforcequit:closeshop\n");
    Start();
    ASSERT_EQ(WaitForExit(std::chrono::seconds(120)), 0) << ErrorOutput();
    const std::vector<std::filesystem::path> saved = AutomaticSaves();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Points(saved.front()), Points(Data() / "first.bin"));
    EXPECT_NE(ErrorOutput().find(saved.front().string()), std::string::npos) << ErrorOutput();
}

// Nobody may be there at a command-line start: with the override warning on, a run over the
// macro's own run asks nothing, and the macro ends.
TEST_F(ProgramMacroRun, RunsOverTheMacrosOwnRunAskNothingWithTheOverrideWarningOn)
{
    WriteSettings([] { g_overrideWarning = 1; });
    m_instrument = std::make_unique<SimInstrumentProcess>(
        kPort, std::vector<std::string>{"--cell=resistor", "--resistance=10000", "--time-scale=50"});
    ASSERT_TRUE(m_instrument->Started());
    WriteMacro("tech:cv\nei:0.3\neh:0.3\nel:0.2\npn:n\nv:0.1\nsi:0.001\nqt:0\nfor:2\nrun\nnext\nforcequit:closeshop\n");
    Start();
    ASSERT_EQ(WaitForExit(std::chrono::seconds(120)), 0) << "no box waits";
    const std::vector<std::string> log = m_instrument->LogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.rfind("run end", 0) == 0; }),
              2);
}

// Data retrieved at the start would be dropped by the macro's first "tech" line: an automatic
// save keeps them, and nothing waits.
TEST_F(ProgramMacroRun, DataRetrievedAtStartAreSavedBeforeATechniqueDropsThem)
{
    RunFirstProgram();
    const std::filesystem::path first = Data() / "first.bin";

    WriteMacro("tech:lsv\nforcequit:closeshop\n");
    Start();
    ASSERT_EQ(WaitForExit(std::chrono::seconds(60)), 0) << "no box waits";
    const std::vector<std::filesystem::path> saved = AutomaticSaves();
    ASSERT_EQ(saved.size(), 1u) << "one automatic save";
    const std::vector<float> retrieved = Points(saved.front());
    EXPECT_GT(retrieved.size(), 100u);
    EXPECT_EQ(retrieved, Points(first));
}

// The number in "the N points taken before were kept" of the standard error, -1 when it is not there.
int PointsSaidKept(const std::string& errorOutput)
{
    const std::string before = "the ";
    const std::size_t kept = errorOutput.find(" points taken before were kept");
    const std::size_t start = errorOutput.rfind(before, kept);
    if (kept == std::string::npos || start == std::string::npos) {
        return -1;
    }
    return std::stoi(errorOutput.substr(start + before.size(), kept - start - before.size()));
}

// How the line fails inside the run.
enum class Failure {
    Silence,    // the instrument falls silent after 150 points
    LostInput,  // the program stalls while the instrument streams on, and its input queue overflows
};

struct FailureCase {
    Failure failure;
    bool autoSave;
    const char* name;
};

class ProgramMacroRunFailure : public ProgramMacroRun, public testing::WithParamInterface<FailureCase> {
protected:
    // The program's input queue in the lost-input cases, so that a stall of seconds overflows it.
    static constexpr std::size_t kSmallInputQueueBytes = 128 * 1024;

    // The program's main thread stops while the instrument streams on, its reader thread draining
    // the line into the input queue, until the instrument has sent more than the queue holds (a
    // point takes at least one byte); then it goes on. False when this system lets no process
    // stop another's thread.
    bool StallTheProgram() const
    {
        EXPECT_TRUE(m_instrument->WaitForLog([](const auto& lines) { return PointsLeft(lines) >= 1000; },
                                             std::chrono::seconds(60)));
        if (::ptrace(PTRACE_SEIZE, m_pid, nullptr, nullptr) != 0) {
            EXPECT_EQ(errno, EPERM) << std::strerror(errno);
            return false;
        }
        EXPECT_EQ(::ptrace(PTRACE_INTERRUPT, m_pid, nullptr, nullptr), 0) << std::strerror(errno);
        int status = 0;
        EXPECT_EQ(::waitpid(m_pid, &status, __WALL), m_pid);
        const long stalledAt = PointsLeft(m_instrument->LogLines());
        const long overflowed = stalledAt + static_cast<long>(kSmallInputQueueBytes);
        EXPECT_TRUE(m_instrument->WaitForLog([overflowed](const auto& lines) { return PointsLeft(lines) > overflowed; },
                                             std::chrono::seconds(120)));
        EXPECT_EQ(::ptrace(PTRACE_DETACH, m_pid, nullptr, nullptr), 0) << std::strerror(errno);
        return true;
    }

    // The points the instrument has written to the line ("points N left at ..."), 0 before any.
    static long PointsLeft(const std::vector<std::string>& lines)
    {
        long points = 0;
        for (const std::string& line : lines) {
            if (line.starts_with("points ") && line.find(" left at ") != std::string::npos) {
                points = std::stol(line.substr(7));
            }
        }
        return points;
    }
};

// The line fails inside the run: the run ends as every run ends, its points stored (and saved
// when automatic save is on), and only then does the error end the program; the points are in a
// file the standard error names.
TEST_P(ProgramMacroRunFailure, EndsTheProgramWithThePointsInANamedFile)
{
    const bool silence = GetParam().failure == Failure::Silence;
    const bool autoSave = GetParam().autoSave;
    WriteSettings([autoSave] { g_autoSaveAfterRun = autoSave ? 1 : 0; });
    std::vector<std::string> options{"--cell=resistor", "--resistance=100000", "--time-scale=100"};
    options.push_back(silence ? "--cut-after=150" : "--log-point-times");
    m_instrument = std::make_unique<SimInstrumentProcess>(kPort, options);
    ASSERT_TRUE(m_instrument->Started());
    // About 1,500 points, or 200,000 streamed for 20 s.
    const std::string cv = silence ? "tech:cv\nei:0\neh:0.5\nel:-0.5\npn:n\nv:0.1\nsi:0.001\nqt:0\n"
                                   : "tech:cv\nei:0\neh:1\nel:-1\npn:p\nv:0.1\nsi:0.001\nqt:0\ncl:100\n";
    WriteMacro("folder:" + Data().string() + "\n" + cv + "run\nsave:after\nforcequit:closeshop\n");
    if (!silence) {
        m_extraEnvironment.push_back("IZLAB_INPUT_QUEUE_BYTES=" + std::to_string(kSmallInputQueueBytes));
    }
    Start();
    if (!silence && !StallTheProgram()) {
        GTEST_SKIP() << "this system lets no process stop a thread of another";
    }
    ASSERT_EQ(WaitForExit(std::chrono::seconds(180)), CIzDoc::kUnattendedFailureStatus) << ErrorOutput();
    const std::string errors = ErrorOutput();
    const std::string cause = silence ? "Link failed: the instrument stopped answering during the run."
                                      : "Data were lost in transfer: the program could not keep up with the instrument.";
    EXPECT_NE(errors.find(cause), std::string::npos) << errors;
    const int kept = PointsSaidKept(errors);
    ASSERT_GT(kept, 0) << errors;
    const std::vector<std::filesystem::path> saved = AutomaticSaves();
    ASSERT_EQ(saved.size(), 1u) << errors;
    EXPECT_NE(errors.find(saved.front().string()), std::string::npos) << errors;
    EXPECT_EQ(Points(saved.front()).size(), static_cast<std::size_t>(kept));
    EXPECT_FALSE(std::filesystem::exists(Data() / "after.bin")) << "the macro ended at the error";
}

INSTANTIATE_TEST_SUITE_P(
    SaveOnAndOff, ProgramMacroRunFailure,
    testing::Values(FailureCase{Failure::Silence, true, "SilenceAutoSaved"},
                    FailureCase{Failure::Silence, false, "Silence"},
                    FailureCase{Failure::LostInput, true, "LostInputAutoSaved"},
                    FailureCase{Failure::LostInput, false, "LostInput"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

struct RefusedLineCase {
    const char* lines;   // between the folder line and "forcequit"
    const char* quoted;  // the refused line, quoted
    const char* reason;
    const char* name;
};

class ProgramMacroRefusedLine : public ProgramMacroRun, public testing::WithParamInterface<RefusedLineCase> {};

// The macro is checked before anything reaches the instrument: a refused line ends the program,
// quoted on the standard error, with the user's file as it was and no run made.
TEST_P(ProgramMacroRefusedLine, EndsTheProgramBeforeAnyRun)
{
    m_instrument = std::make_unique<SimInstrumentProcess>(
        kPort, std::vector<std::string>{"--cell=resistor", "--resistance=10000", "--time-scale=50"});
    ASSERT_TRUE(m_instrument->Started());
    const std::filesystem::path first = Data() / "first.bin";
    std::ofstream(first, std::ios::binary) << "the user's own file";
    WriteMacro("folder:" + Data().string() + "\n" + GetParam().lines + "\nforcequit:closeshop\n");
    Start();
    EXPECT_EQ(WaitForExit(std::chrono::seconds(60)), CIzDoc::kUnattendedFailureStatus);
    EXPECT_NE(ErrorOutput().find(GetParam().quoted), std::string::npos) << ErrorOutput();
    EXPECT_NE(ErrorOutput().find(GetParam().reason), std::string::npos) << ErrorOutput();
    EXPECT_EQ(Bytes(first), "the user's own file");
    for (const std::string& line : m_instrument->LogLines()) {
        EXPECT_NE(line.rfind("run", 0), 0u) << "no run reaches the instrument: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramMacroRefusedLine,
    testing::Values(
        RefusedLineCase{"tech:cv\nrun\nsave:first", "Error in line 4: save:first", "first.bin already exists.",
                        "SaveOverAFile"},
        RefusedLineCase{"tech:cv\neh:20\nrun", "Error in line 3: eh:20",
                        "Parameter range between -10.000000 and 10.000000.", "OutOfRange"},
        RefusedLineCase{"tech:cv\nrnu\nrun", "Error in line 3: rnu", "Invalid command.", "UnknownCommand"}),
    [](const testing::TestParamInfo<RefusedLineCase>& info) { return info.param.name; });

// Points retrieved at the start are still in the run journal when a refused macro ends the
// program: it writes no file of them.
TEST_F(ProgramMacroRun, PointsTheJournalHoldsAreNotWrittenAgainAtTheEnd)
{
    RunFirstProgram();
    const std::string journal = Bytes(Journal());
    WriteMacro("rnu\nforcequit:closeshop\n");
    Start();
    EXPECT_EQ(WaitForExit(std::chrono::seconds(60)), CIzDoc::kUnattendedFailureStatus);
    EXPECT_TRUE(AutomaticSaves().empty()) << ErrorOutput();
    EXPECT_EQ(Bytes(Journal()), journal);
}

// As in the Macro Command dialog, "fileoverride" lets a later "save" replace a file.
TEST_F(ProgramMacroRun, FileOverrideLetsTheMacroReplaceItsFile)
{
    m_instrument = std::make_unique<SimInstrumentProcess>(
        kPort, std::vector<std::string>{"--cell=resistor", "--resistance=10000", "--time-scale=50"});
    ASSERT_TRUE(m_instrument->Started());
    const std::filesystem::path first = Data() / "first.bin";
    std::ofstream(first, std::ios::binary) << "an earlier run's file";
    WriteMacro("folder:" + Data().string() + "\nfileoverride\ntech:cv\nei:0.3\neh:0.3\nel:0.2\npn:n\nv:0.1\n"
               "si:0.001\nqt:0\nrun\nsave:first\nforcequit:closeshop\n");
    Start();
    ASSERT_EQ(WaitForExit(std::chrono::seconds(120)), 0) << ErrorOutput();
    EXPECT_GT(Points(first).size(), 100u);
}

// The program was started to run the file: one it cannot read ends it at once, the reason and
// the path on the standard error.
TEST_F(ProgramMacroRun, AMacroFileThatCannotBeReadEndsTheProgram)
{
    m_instrument = std::make_unique<SimInstrumentProcess>(kPort, std::vector<std::string>{"--cell=resistor"});
    ASSERT_TRUE(m_instrument->Started());
    std::filesystem::create_directory(Data() / "folder.mcr");
    std::ofstream(Data() / "plain.mcr", std::ios::binary) << "tech:cv\nrun\nforcequit:closeshop\n";
    const std::pair<const char*, const char*> cases[] = {
        {"absent.txt", "Can not open file for read."},
        {"folder.mcr", "Can not open file for read."},
        {"plain.mcr", "Not a macro file."},
    };
    for (const auto& [name, reason] : cases) {
        const std::filesystem::path macro = Data() / name;
        Start(macro);
        EXPECT_EQ(WaitForExit(std::chrono::seconds(60)), CIzDoc::kUnattendedFailureStatus) << name;
        EXPECT_NE(ErrorOutput().find(reason), std::string::npos) << ErrorOutput();
        EXPECT_NE(ErrorOutput().find(macro.string()), std::string::npos) << ErrorOutput();
    }
    for (const std::string& line : m_instrument->LogLines()) {
        EXPECT_NE(line.rfind("run", 0), 0u) << line;
    }
}

// Another program holds the instrument's port: the macro's run is refused at the port, the
// standard error says that the port may be in use, not that the link failed, and the macro ends
// as after any error. Nothing reaches the instrument.
TEST_F(ProgramMacroRun, APortAnotherProgramHoldsIsSaidToBeInUse)
{
    WriteSettings([] { g_comPort = kPort; });
    m_instrument = std::make_unique<SimInstrumentProcess>(
        kPort, std::vector<std::string>{"--cell=resistor", "--resistance=10000", "--time-scale=50"});
    ASSERT_TRUE(m_instrument->Started());
    plat::SerialPort otherProgram;
    ASSERT_EQ(otherProgram.OpenPath(m_instrument->DevicePath(), 19200), plat::SerialOpenStatus::Ok);
    WriteMacro("folder:" + Data().string() +
               "\ntech:cv\nei:0.3\neh:0.3\nel:0.2\npn:n\nv:0.1\nsi:0.001\nqt:0\nrun\nsave:after\nforcequit:closeshop\n");
    Start();
    EXPECT_EQ(WaitForExit(std::chrono::seconds(120)), CIzDoc::kUnattendedFailureStatus);
    const std::string errors = ErrorOutput();
    EXPECT_NE(errors.find("Error: Can not open the specified com port. It may be in use."), std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("Link failed"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(Data() / "after.bin"));
    EXPECT_TRUE(m_instrument->LogLines().empty());
}

TEST_F(ProgramMacroRun, WithoutADisplayTheProgramSaysSoAndEnds)
{
    Spawn("-runmacro:x.mcr", {"HOME=" + Data().string()});
    EXPECT_EQ(WaitForExit(std::chrono::seconds(20)), 1);
}

}  // namespace

#endif
