// A program a test starts reports what a sanitizer finds into the files the test reads, whichever
// sanitizer found it, and a clean run leaves no report.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/SpawnedSanitizerLog.h"
#include "tests/support/TestPaths.h"

namespace {

class SpawnedSanitizerLogTest : public testing::Test {
protected:
    SpawnedSanitizerLogTest()
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    ~SpawnedSanitizerLogTest() override { std::filesystem::remove_all(m_folder); }

    // Runs the misbehaving program as the program tests start it: the log's options in its
    // environment, its standard error to the log's file. Returns once it has ended.
    void RunChild(const SpawnedSanitizerLog& log, std::string what)
    {
        std::vector<std::string> environment = log.Environment();
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = test_paths::SanitizerChildProgram();
        std::vector<char*> argv{program.data(), what.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, log.ErrorOutput(), STDERR_FILENO);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(spawned, 0);
        ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
    }

    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("izlab-sanitizer-log-" + std::to_string(::getpid()));
};

TEST_F(SpawnedSanitizerLogTest, EachSanitizersReportReachesTheReportsAndACleanRunLeavesNone)
{
    struct Case {
        const char* what;
        const char* report;  // a word the report holds; empty: no report
    };
    const Case cases[] = {
        {"overflow", "signed integer overflow"},
        {"heap", "heap-buffer-overflow"},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SpawnedSanitizerLog log(m_folder / c.what);
        RunChild(log, c.what);
        const std::string reports = log.Reports();
        if (*c.report == '\0')
            EXPECT_EQ(reports, "");
        else
            EXPECT_NE(reports.find(c.report), std::string::npos) << reports;
    }
}

}  // namespace
