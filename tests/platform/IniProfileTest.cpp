/*
 * Exercises IniProfile on real files in a temporary folder that belongs to one test. The usual
 * path is to write raw bytes, open a profile, change a value, and then check either the raw bytes
 * or a freshly constructed profile, so that the disk content is tested and not just what an object
 * remembers. Together the tests fix the written form (CRLF line ends, trimmed keys and values, a
 * blank line before a new section), the encoding that is kept, and the input that is refused.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/IniProfile.h"

namespace {

namespace fs = std::filesystem;
using plat::IniProfile;
using Bytes = std::vector<std::uint8_t>;

// Gives a test its own folder and raw byte access to the file, bypassing IniProfile. The file
// itself does not exist until a test or a profile writes it.
class IniProfileTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folders.
        folder_ = fs::temp_directory_path() /
                  ("izlab-ini-" + std::to_string(::getpid()) + "-" + info->name());
        // An aborted run may have left a folder of the same name behind, and its old file would
        // change the results.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = folder_ / "izlab.ini";
    }
    void TearDown() override { fs::remove_all(folder_); }

    void WriteFile(const std::string& bytes) const
    {
        // Binary mode leaves line ends and zero bytes alone. The temporary stream closes at the
        // end of the statement, so the file is complete when the function returns.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    std::string ReadFile() const
    {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Builds UTF-16LE by putting a zero high byte after every character, so 'K' becomes 4B 00.
    // This is right for ASCII only; UTF-8 sequences would come out as separate characters.
    static std::string Utf16(const std::string& ascii)
    {
        std::string bytes;
        // The braces select the initializer-list constructor, giving a two-byte string and not a
        // repeat count.
        for (char c : ascii) bytes += std::string{c, '\0'};
        return bytes;
    }

    fs::path folder_;
    fs::path path_;
};

TEST_F(IniProfileTest, ValuesPersistAndLookupsIgnoreCase)
{
    {
        IniProfile profile(path_);
        // Constructing a profile creates no file; the first write does.
        EXPECT_FALSE(profile.Exists());
        EXPECT_TRUE(profile.WriteInt("CIzApp", "ProgramVersion", 1608));
        EXPECT_TRUE(profile.WriteString("CIzApp", "InstrumentModelExt", "B"));
        EXPECT_TRUE(profile.WriteInt("CMWu", "RunNow", -1));
        EXPECT_TRUE(profile.WriteString("cizapp", "INSTRUMENTMODELEXT", "C"));  // replaces, keeps the stored spelling
        EXPECT_TRUE(profile.Exists());
    }
    EXPECT_EQ(ReadFile(), "[CIzApp]\r\nProgramVersion=1608\r\nInstrumentModelExt=C\r\n\r\n[CMWu]\r\nRunNow=-1\r\n");
    const IniProfile reread(path_);
    EXPECT_EQ(reread.GetInt("cizAPP", "programversion", 0), 1608);
    EXPECT_EQ(reread.GetString("CIzApp", "InstrumentModelExt", ""), "C");
    EXPECT_EQ(reread.GetString("CIzApp", "Missing", "dflt"), "dflt");
    EXPECT_EQ(reread.GetInt("NoSection", "RunNow", 7), 7);
    EXPECT_EQ(reread.Sections(), (std::vector<std::string>{"CIzApp", "CMWu"}));
    EXPECT_EQ(reread.Keys("CIZAPP"), (std::vector<std::string>{"ProgramVersion", "InstrumentModelExt"}));
    // A single directory entry means that only the profile itself remains after four writes.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST_F(IniProfileTest, GetIntReadsTheLeadingInteger)
{
    // Digits are read up to the first other character, so 12abc gives 12 and 2.9 gives 2. No
    // digits, an empty value, a missing key and a number too large for int all yield the default;
    // E is not clamped.
    WriteFile("[S]\nA=12abc\nB= -5 \nC=abc\nD=\nE=99999999999\nF=2.9\n");
    const IniProfile profile(path_);
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"A", 12}, {"B", -5}, {"C", 42}, {"D", 42}, {"E", 42}, {"F", 2}, {"G", 42}};
    for (const auto& testCase : cases) EXPECT_EQ(profile.GetInt("S", testCase.key, 42), testCase.expected) << testCase.key;
}

TEST_F(IniProfileTest, BinaryValues)
{
    IniProfile profile(path_);
    EXPECT_TRUE(profile.WriteBinary("Bars", "State", Bytes{0x00, 0x3C, 0xFF}));
    EXPECT_EQ(profile.GetString("Bars", "State", ""), "003CFF");
    // A new object reads the value from the file, so the hex text is shown to survive the round
    // trip.
    EXPECT_EQ(IniProfile(path_).GetBinary("Bars", "State"), (Bytes{0x00, 0x3C, 0xFF}));

    // Lower-case hex is accepted. Odd has three digits: 3c becomes a byte and the lone f is
    // dropped. Bad contains a G, which voids the whole value instead of returning a part of it.
    WriteFile("[Bars]\nEmpty=\nOdd=3cf\nBad=0G\n");
    const IniProfile damaged(path_);
    EXPECT_EQ(damaged.GetBinary("Bars", "Empty"), std::nullopt);
    EXPECT_EQ(damaged.GetBinary("Bars", "Absent"), std::nullopt);
    EXPECT_EQ(damaged.GetBinary("Bars", "Odd"), (Bytes{0x3C}));
    EXPECT_EQ(damaged.GetBinary("Bars", "Bad"), std::nullopt);
}

TEST_F(IniProfileTest, DeleteKeyAndSection)
{
    IniProfile profile(path_);
    profile.WriteInt("A", "One", 1);
    profile.WriteInt("A", "Two", 2);
    profile.WriteInt("B", "Three", 3);
    EXPECT_TRUE(profile.DeleteKey("a", "ONE"));
    EXPECT_TRUE(profile.DeleteSection("b"));
    // Deleting a key that is not there counts as success, since the wanted state already holds.
    EXPECT_TRUE(profile.DeleteKey("A", "NotThere"));
    const IniProfile reread(path_);
    // The default -1 differs from the stored 1, so it shows that the key is really gone.
    EXPECT_EQ(reread.GetInt("A", "One", -1), -1);
    EXPECT_EQ(reread.GetInt("A", "Two", -1), 2);
    EXPECT_EQ(reread.Sections(), (std::vector<std::string>{"A"}));
}

TEST_F(IniProfileTest, KeepsTheUtf16FormTheProgramCreates)
{
    WriteFile(Utf16("  "));  // what start-up writes: two spaces, no byte-order mark
    IniProfile profile(path_);
    EXPECT_TRUE(profile.WriteString("CIzApp", "Folder", "C:\xC3\xA4\xE2\x82\xAC"));  // a umlaut, euro
    const std::string bytes = ReadFile();
    // Ten characters at two bytes each make 20 bytes. The file starts directly with the section:
    // no mark is added and the two spaces are gone.
    EXPECT_EQ(bytes.substr(0, 20), Utf16("[CIzApp]\r\n"));
    // The last four units are the umlaut (E4 00), the euro (AC 20), CR and LF. The length is
    // passed explicitly because the literal contains zero bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string("\xE4\x00\xAC\x20\r\0\n\0", 8));
    EXPECT_EQ(IniProfile(path_).GetString("CIzApp", "Folder", ""), "C:\xC3\xA4\xE2\x82\xAC");
}

TEST_F(IniProfileTest, EncodingsAreDetectedAndKept)
{
    // writtenStart is how the file must begin after a rewrite: a mark that was there stays, and
    // none is added where there was none.
    const struct {
        const char* what;
        std::string file;
        std::string writtenStart;
    } cases[] = {
        {"UTF-16LE with mark", "\xFF\xFE" + Utf16("[S]\r\nK=v\r\n"), "\xFF\xFE" + Utf16("[S]")},
        {"UTF-8 with mark", "\xEF\xBB\xBF[S]\nK=v\n", "\xEF\xBB\xBF[S]"},
        {"UTF-8", "[S]\nK=v\n", "[S]"},
        {"Windows-1252 by hand", "[S]\nK=v\nT=\xB5" "A\n", "[S]"},
    };
    // The Windows-1252 case has to stay last, because the check after the loop reads the file it
    // leaves behind.
    for (const auto& testCase : cases) {
        WriteFile(testCase.file);
        IniProfile profile(path_);
        EXPECT_EQ(profile.GetString("S", "K", ""), "v") << testCase.what;
        EXPECT_TRUE(profile.WriteInt("S", "N", 5)) << testCase.what;
        EXPECT_EQ(ReadFile().substr(0, testCase.writtenStart.size()), testCase.writtenStart) << testCase.what;
        EXPECT_EQ(IniProfile(path_).GetInt("S", "N", 0), 5) << testCase.what;
    }
    // A lone B5 byte is not valid UTF-8, so it was read as the Windows-1252 micro sign. It comes
    // back as UTF-8, C2 B5, after the rewrite.
    EXPECT_EQ(IniProfile(path_).GetString("S", "T", ""), "\xC2\xB5" "A");
}

// Trimmed on a rewrite, a first line that starts with U+BBEF U+00BF would begin the file with the
// bytes of a UTF-8 mark; the writer then marks the file as UTF-16LE.
TEST_F(IniProfileTest, AUtf16FileWithoutAMarkStaysUtf16WhateverItsFirstCharacter)
{
    const std::string umlautEuro("\xE4\x00\xAC\x20", 4);
    // The bytes EF BB BF 00 are the two units U+BBEF and U+00BF. The space in front hides them
    // from the start of the file until a rewrite trims the line.
    WriteFile(Utf16(" ") + std::string("\xEF\xBB\xBF\x00", 4) + Utf16("\r\n[S]\r\nFolder=C:") + umlautEuro +
              Utf16("\r\n"));
    IniProfile profile(path_);
    ASSERT_EQ(profile.GetString("S", "Folder", ""), "C:\xC3\xA4\xE2\x82\xAC");
    EXPECT_TRUE(profile.WriteInt("S", "N", 5));
    IniProfile reread(path_);
    EXPECT_EQ(reread.GetString("S", "Folder", ""), "C:\xC3\xA4\xE2\x82\xAC");
    EXPECT_EQ(reread.GetInt("S", "N", 0), 5);
    // The added FF FE mark settles the encoding, so the next reader does not take the leading EF
    // BB BF for a UTF-8 mark.
    EXPECT_EQ(ReadFile().substr(0, 2), "\xFF\xFE");
}

// A UTF-8 mark behind a stray zero or blank lines: the mark is not read as the start of the first
// line, so the section behind it is found now and after the rewrite alike, and the rewrite
// changes no other line.
TEST_F(IniProfileTest, AMarkBehindAStrayZeroOrBlankLinesStillStartsTheText)
{
    // The length 24 is needed because the text begins with a zero byte, which would otherwise end
    // the string at once: 1 zero, 3 mark bytes and two lines of 10.
    const std::string cases[] = {std::string("\0\xEF\xBB\xBF[CIzApp]\r\nFolder=x\r\n", 24),
                                 "\r\n\xEF\xBB\xBF[CIzApp]\r\nFolder=x\r\n",
                                 " \n\t\r\n\xEF\xBB\xBF[CIzApp]\r\nFolder=x\r\n"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        WriteFile(text);
        IniProfile profile(path_);
        EXPECT_EQ(profile.GetString("CIzApp", "Folder", ""), "x");
        EXPECT_TRUE(profile.WriteInt("CIzApp", "ProgramVersion", 1608));
        IniProfile reread(path_);
        EXPECT_EQ(reread.GetInt("CIzApp", "ProgramVersion", 0), 1608);
        EXPECT_EQ(reread.Sections(), std::vector<std::string>{"CIzApp"});
        // All three inputs end up as the same bytes: the stray zero, the blank lines and the mark
        // are not written back.
        EXPECT_EQ(ReadFile(), "[CIzApp]\r\nFolder=x\r\nProgramVersion=1608\r\n");
    }
}

TEST_F(IniProfileTest, NewFileEncodingIsUsedForANewFile)
{
    // The encoding argument takes effect here because there is no file yet whose encoding could be
    // kept.
    IniProfile profile(path_, IniProfile::Encoding::Utf16Le);
    EXPECT_TRUE(profile.WriteInt("S", "K", 1));
    EXPECT_EQ(ReadFile(), Utf16("[S]\r\nK=1\r\n"));
}

TEST_F(IniProfileTest, LinesThatAreNoKeysSurviveARewrite)
{
    // "[broken" lacks its closing bracket and is therefore an ordinary line of section S, not a
    // new section. That is why N=1 is written after it and still belongs to S.
    WriteFile("; made by hand\n[S]\n; note\njunk line\nK = v \n[broken\n");
    IniProfile profile(path_);
    EXPECT_EQ(profile.GetString("S", "K", ""), "v");
    EXPECT_EQ(profile.Keys("S"), (std::vector<std::string>{"K"}));
    EXPECT_TRUE(profile.WriteInt("S", "N", 1));
    EXPECT_EQ(ReadFile(), "; made by hand\r\n[S]\r\n; note\r\njunk line\r\nK=v\r\n[broken\r\nN=1\r\n");
}

TEST_F(IniProfileTest, NamesAndValuesThatWouldBreakTheFileAreRefused)
{
    IniProfile profile(path_);
    EXPECT_TRUE(profile.WriteString("S", "K", "v"));
    // A snapshot, so that the refused writes can be shown to leave the file identical byte for
    // byte.
    const std::string before = ReadFile();
    // Written as it is, this value would end its line and start a section of its own. The names
    // below would be misread in similar ways: '=' ends a key early, a leading '[' looks like a
    // section, ']' closes the header, and a blank name trims to nothing.
    EXPECT_FALSE(profile.WriteString("S", "K", "v\r\n[Evil]\r\nX=1"));
    EXPECT_FALSE(profile.WriteString("S", "A=B", "v"));
    EXPECT_FALSE(profile.WriteString("S", "[T]", "v"));
    EXPECT_FALSE(profile.WriteString("S]x", "K", "v"));
    EXPECT_FALSE(profile.WriteString("", "K", "v"));
    EXPECT_FALSE(profile.WriteString("S", " ", "v"));
    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(profile.GetString("S", "K", ""), "v");
}

TEST_F(IniProfileTest, SeesWhatAnotherInstanceWrote)
{
    IniProfile first(path_);
    // Both objects are created before the file exists, so neither can know the other's key from
    // its construction.
    IniProfile second(path_);
    EXPECT_TRUE(first.WriteInt("S", "A", 1));
    EXPECT_TRUE(second.WriteInt("S", "B", 2));  // must not drop A
    // The first object finds B without being reopened, so a read must notice that the file has
    // changed.
    EXPECT_EQ(first.GetInt("S", "B", 0), 2);
    EXPECT_EQ(IniProfile(path_).GetInt("S", "A", 0), 1);
}

TEST_F(IniProfileTest, DamagedFilesNeverCrashIt)
{
    // A fixed seed yields the same garbage in every run, so a failure can be reproduced.
    std::mt19937 random(12345);
    std::vector<std::string> files = {
        Utf16("[S]\r\nK=v\r\n").substr(0, 15),        // UTF-16 cut in the middle of a unit
        std::string("\xFF\xFE\x00\xD8[\0S\0]\0", 10),   // lone surrogate
        std::string("[S]\0K=\0v\n", 10),               // zero bytes in UTF-8
        "[\n]\n=\n==\n[]\nK\n",
        "\xC3\x28\xA0\xA1\xE2\x28\xA1[S]\nK=\xF0\x28\x8C\x28\n",
    };
    for (int n = 0; n < 30; ++n) {
        std::string garbage(static_cast<std::size_t>(random() % 400), '\0');
        for (char& c : garbage) c = static_cast<char>(random());
        // Every third file gets a UTF-16LE mark, which sends random bytes, often of odd length,
        // through that decoder too.
        files.push_back(n % 3 == 0 ? "\xFF\xFE" + garbage : garbage);
    }
    for (const std::string& bytes : files) {
        WriteFile(bytes);
        IniProfile profile(path_);
        (void)profile.GetString("S", "K", "");
        (void)profile.GetInt("S", "K", 0);
        (void)profile.GetBinary("S", "K");
        for (const std::string& section : profile.Sections()) (void)profile.Keys(section);
        // Surviving the reads is not enough: a damaged file must still accept a new value and give
        // it back to a fresh profile.
        EXPECT_TRUE(profile.WriteInt("Safe", "Value", 3));
        EXPECT_EQ(IniProfile(path_).GetInt("Safe", "Value", 0), 3) << testing::PrintToString(bytes);
    }
}

TEST_F(IniProfileTest, ALinkedProfileStaysALinkAndKeepsItsPermissions)
{
    const fs::path real = folder_ / "real.ini";
    std::ofstream(real) << "[S]\nK=1\n";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    // The profile is opened through the link, while the data lives in real.ini.
    fs::create_symlink(real, path_);
    IniProfile profile(path_);
    EXPECT_TRUE(profile.WriteInt("S", "K", 2));
    // Renaming a new file over the link would have replaced it with a plain file and left real.ini
    // with the old value.
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(IniProfile(real).GetInt("S", "K", 0), 2);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(IniProfileTest, UnwritableFolderFailsWithoutHarm)
{
    // The parent folder does not exist, and a write must fail rather than create it.
    IniProfile profile(folder_ / "missing" / "izlab.ini");
    EXPECT_FALSE(profile.WriteInt("S", "K", 1));
    EXPECT_FALSE(profile.Exists());
    // A profile without a path refuses writes and answers reads with the default.
    IniProfile nowhere;
    EXPECT_FALSE(nowhere.WriteInt("S", "K", 1));
    EXPECT_EQ(nowhere.GetInt("S", "X", 4), 4);
}

}  // namespace
