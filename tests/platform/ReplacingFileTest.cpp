#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "platform/ReplacingFile.h"
#include "tests/support/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;
using plat::ReplacingFile;

class ReplacingFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("izlab-replace-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        target_ = folder_ / "data.bin";
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static bool Write(ReplacingFile& file, const std::string& bytes)
    {
        std::FILE* stream = file.Open();
        return stream != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    }
    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    fs::path target_;
};

TEST_F(ReplacingFileTest, ANewFileAppearsOnlyWhenCommitted)
{
    ReplacingFile file(target_);
    ASSERT_TRUE(Write(file, "new"));
    EXPECT_FALSE(fs::exists(target_));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Contents(target_), "new");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ReplacingFileTest, AWriteThatFailsLeavesTheEarlierFileAndNoTemporary)
{
    std::ofstream(target_) << "earlier";
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write);
    {
        const FileSizeLimit fullDisk(100);
        ReplacingFile file(target_);
        Write(file, std::string(100000, 'x'));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.Error(), EFBIG);
        EXPECT_TRUE(file.FailedAfterOpening());
    }
    EXPECT_EQ(Contents(target_), "earlier");
    EXPECT_EQ(FilesInFolder(), 1u);

    ReplacingFile file(target_);
    ASSERT_TRUE(Write(file, "replaced"));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Contents(target_), "replaced");
    EXPECT_EQ(fs::status(target_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ReplacingFileTest, AFileNeverCommittedIsDiscarded)
{
    {
        ReplacingFile file(target_);
        ASSERT_TRUE(Write(file, "half"));
    }
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(ReplacingFileTest, AMissingFolderIsReportedAsSuch)
{
    ReplacingFile file(folder_ / "gone" / "data.bin");
    EXPECT_EQ(file.Open(), nullptr);
    EXPECT_FALSE(file.FailedAfterOpening());
    EXPECT_EQ(plat::FileErrorReason(file.Error()), "The folder does not exist.");
}

// Under a free name a file that has the name is kept, also one that another writer puts there
// while the bytes are written, and a link there is not followed.
TEST_F(ReplacingFileTest, UnderAFreeNameNoFileIsReplaced)
{
    const fs::path elsewhere = folder_ / "elsewhere.bin";
    std::ofstream(elsewhere) << "linked";
    fs::create_symlink(elsewhere, folder_ / "data_2.bin");
    const auto commit = [this](const std::string& bytes, const std::function<void()>& whileWriting) {
        ReplacingFile file(target_, ReplacingFile::Placing::UnderFreeName);
        EXPECT_TRUE(Write(file, bytes));
        whileWriting();
        EXPECT_TRUE(file.Commit());
        return file.Target();
    };

    EXPECT_EQ(commit("first", [] {}), target_);
    EXPECT_EQ(commit("second", [this] { std::ofstream(folder_ / "data_3.bin") << "other writer"; }),
              folder_ / "data_4.bin");
    EXPECT_EQ(commit("third", [] {}), folder_ / "data_5.bin");

    EXPECT_EQ(Contents(target_), "first");
    EXPECT_EQ(Contents(elsewhere), "linked");
    EXPECT_TRUE(fs::is_symlink(folder_ / "data_2.bin"));
    EXPECT_EQ(Contents(folder_ / "data_3.bin"), "other writer");
    EXPECT_EQ(Contents(folder_ / "data_4.bin"), "second");
    EXPECT_EQ(Contents(folder_ / "data_5.bin"), "third");
    EXPECT_EQ(FilesInFolder(), 6u) << "no temporary left";
}

TEST(FileErrorReasonTest, SaysWhatFailed)
{
    EXPECT_EQ(plat::FileErrorReason(ENOSPC), "The disk is full.");
    EXPECT_EQ(plat::FileErrorReason(EACCES), "Permission denied.");
    EXPECT_EQ(plat::FileErrorReason(EROFS), "The disk is read-only.");
    EXPECT_EQ(plat::FileErrorReason(EFBIG), "File too large.");
}

}  // namespace
