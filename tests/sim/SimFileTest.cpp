/*
 * These tests drive the simulation dialog's save and read buttons through a scripted user
 * interface and compare the bytes on disk with the dialog's members. A test sets members, opens
 * the dialog, queues the answer to the coming file dialog and then presses the button, since the
 * headless UI needs its answers before the code asks. The layout checked here is a 438-byte fixed
 * part followed by the mechanism text, whose byte count is stored at offset 436. The later tests
 * cover the choice of file name, the refusals and damaged input, where a refused file must leave
 * the dialog unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/SimDialogTemplates.h"
#include "sim/SimDlg.h"
#include "sim/SimFile.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/sim/SimTestKit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Control id of the edit box with the mechanism text; Save fills it and the read tests look at it
// afterwards.
constexpr int kBox = 349;

// A file that can't be opened gives an empty vector rather than an error, so callers compare the
// size before they trust an offset.
Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The empty braces become a default iterator, which marks the end of the stream.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Binary mode keeps a 0x0A byte from being expanded on Windows. An empty vector still creates a
// file, of length zero, which the damaged-file test uses.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies with memcpy because the record is packed: the first float sits at offset 14, which is not
// a multiple of four. There is no bounds check, so offset plus sizeof(T) must lie inside the
// vector.
template <class T>
T At(const Bytes& bytes, std::size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Overwrites in place and doesn't grow the vector. T is deduced from the argument, so the
// argument's type decides how many bytes change; a plain int would overwrite two 16-bit fields at
// once.
template <class T>
void Put(Bytes& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Scripts one file dialog with a single chosen path. It must run before the button handler, and a
// choice that no dialog consumes stays queued for a later one.
void QueueChoice(bool open, const std::filesystem::path& path)
{
    plat::FileDialogResult result;
    result.paths = {path};
    if (open) {
        TestUi().QueueOpenFiles(result);
    } else {
        TestUi().QueueSaveFile(result);
    }
}

// A dialog opened on the members with the box filled, as the user sees it.
class SimFile : public testing::Test {
protected:
    void Open(CSimDlg& dialog)
    {
        dialog.Initialise();
    }

    // Save through the button with the box holding `text`; the number of boxes it showed.
    std::size_t Save(CSimDlg& dialog, const std::string& text, const std::filesystem::path& chosen,
                     std::size_t expectedMessages = 0)
    {
        // The text goes in after Open, so it replaces whatever Initialise put in the box.
        dialog.SetText(kBox, text);
        QueueChoice(false, chosen);
        // expectedMessages is how many Ok answers are scripted, not a check; the caller has to
        // compare the returned count itself.
        return WithMessages(expectedMessages, [&] { dialog.OnSave(); }).count;
    }

    std::size_t Read(CSimDlg& dialog, const std::filesystem::path& chosen, std::size_t expectedMessages = 0)
    {
        QueueChoice(true, chosen);
        return WithMessages(expectedMessages, [&] { dialog.OnRead(); }).count;
    }

    // googletest constructs a new fixture object for each test, so every test has a folder object
    // of its own.
    apptest::TempFolder folder;
};

TEST_F(SimFile, CannedMechanismOneSavesTheRecordAtItsOffsets)
{
    // The members are set before Open so that the dialog starts from them. The table values sit at
    // entries 1, 9 and 13, away from entry 0, so that a wrong base or a wrong stride shows up.
    CSimDlg dialog;
    dialog.m_mechanismIndex = 1;
    dialog.m_systemType = 1;
    dialog.m_showProfile = 1;
    dialog.m_sensIndex = 7;
    dialog.m_scanRate = 0.25f;
    dialog.m_kinA[1] = 0.8f;
    dialog.m_kinC[13] = 0.3f;
    dialog.m_conc[1] = 1e-3f;
    dialog.m_diffusion[9] = 3e-6f;
    Open(dialog);
    // The name is given without an extension and the file is then read back as one.sim, so the
    // save must have added it.
    EXPECT_EQ(Save(dialog, CSimDlg::CannedMechanismText(1), folder.Path() / "one"), 0u);
    const Bytes bytes = ReadBytes(folder.Path() / "one.sim");
    // 438 fixed bytes plus the 11 bytes of text. ASSERT stops the test here on a wrong size,
    // before the reads below could run past the end.
    ASSERT_EQ(bytes.size(), 449u);
    EXPECT_EQ(At<std::int16_t>(bytes, 0), 1);  // display profile
    EXPECT_EQ(At<std::int16_t>(bytes, 4), 1);  // canned index
    EXPECT_EQ(At<std::int16_t>(bytes, 6), 1);  // surface
    // Two species, A and B, and at offset 10 one reaction line.
    EXPECT_EQ(At<std::int16_t>(bytes, 8), 2);
    EXPECT_EQ(At<std::int16_t>(bytes, 10), 1);
    EXPECT_EQ(At<std::int16_t>(bytes, 12), 7);
    // The test doesn't set the values at 14, 30 and 62, so these are the dialog's own starting
    // values. Thirteen floats run from offset 14 up to 66.
    EXPECT_EQ(At<float>(bytes, 14), 25.0f);
    EXPECT_EQ(At<float>(bytes, 30), 0.1f);   // init E
    EXPECT_EQ(At<float>(bytes, 50), 0.25f);  // scan rate
    EXPECT_EQ(At<float>(bytes, 62), 0.001f);
    // Each kinetic entry is three floats, 12 bytes, so entry 1 starts at 78. With 14 entries the
    // table ends at 66 + 14 * 12 = 234, where the species table begins.
    EXPECT_EQ(At<float>(bytes, 66 + 12 * 1), 0.8f);        // ko of line 1
    EXPECT_EQ(At<float>(bytes, 66 + 12 * 13 + 8), 0.3f);   // alpha of entry 13
    // Each species entry is a concentration and a diffusion value, 8 bytes: 242 for the
    // concentration of species 1, 310 for the diffusion of species 9.
    EXPECT_EQ(At<float>(bytes, 234 + 8 * 1), 1e-3f);       // concentration of species 1
    EXPECT_EQ(At<float>(bytes, 234 + 8 * 9 + 4), 3e-6f);   // diffusion of species 9
    // Species letters are 16-bit characters from offset 314; entry 0 is skipped, so the first
    // letter is at 316. The line slots follow at 324, which puts the equals sign, slot 3, at 330.
    EXPECT_EQ(At<char16_t>(bytes, 316), u'A');
    EXPECT_EQ(At<char16_t>(bytes, 318), u'B');
    EXPECT_EQ(At<char16_t>(bytes, 324), u'A');
    EXPECT_EQ(At<char16_t>(bytes, 330), u'=');
    // Nine visible characters plus carriage return and line feed make 11.
    EXPECT_EQ(At<std::uint16_t>(bytes, 436), 11);
    EXPECT_EQ(std::string(bytes.begin() + 438, bytes.end()), "A + e = B\r\n");
}

// Saves a dialog with distinctive values and reads the file into a second one, so a member left
// out of either direction shows up as a difference.
TEST_F(SimFile, SaveAndReadRestoreEveryStoredMember)
{
    CSimDlg source;
    source.m_showProfile = 1;
    source.m_dimensionless = 1;
    source.m_mechanismIndex = 10;
    source.m_systemType = 1;
    source.m_sensIndex = 3;
    source.m_temperature = 31.5f;
    source.m_area = 0.07f;
    source.m_resistance = 12.0f;
    source.m_capacitance = 2.5f;
    source.m_initE = 0.3f;
    source.m_highE = 0.6f;
    source.m_lowE = -0.4f;
    source.m_sweepSegments = 4.0f;
    source.m_initPolarity = 1.0f;
    source.m_scanRate = 0.02f;
    source.m_quietTime = 3.0f;
    source.m_sensitivity = 1e-5f;
    source.m_sampleInterval = 0.002f;
    // The bound is inclusive: the tables have an entry 0, which is stored as well and must survive
    // the trip.
    for (int k = 0; k <= kSimMaxLines; ++k) {
        source.m_kinA[k] = 1.0f + k;
        source.m_kinB[k] = -0.01f * k;
        source.m_kinC[k] = 0.03f * k;
    }
    for (int p = 0; p <= kSimMaxSpecies; ++p) {
        source.m_conc[p] = 1e-3f * p;
        source.m_diffusion[p] = 1e-6f * (p + 1);
    }
    Open(source);
    Save(source, CSimDlg::CannedMechanismText(10), folder.Path() / "all.sim");

    CSimDlg copy;
    Open(copy);
    // Also covers the save above, whose message count is not looked at: had it failed, this read
    // would show a box.
    ASSERT_EQ(Read(copy, folder.Path() / "all.sim"), 0u);
    EXPECT_EQ(copy.Text(kBox), CSimDlg::CannedMechanismText(10));
    // The read has to move the controls as well as the members: 377 follows the mechanism index
    // and 441 the system type.
    EXPECT_EQ(copy.Selection(377), 10);
    EXPECT_EQ(copy.Selection(441), 1);
    EXPECT_EQ(copy.m_showProfile, 1);
    EXPECT_EQ(copy.m_dimensionless, 1);
    EXPECT_EQ(copy.m_mechanismIndex, 10);
    EXPECT_EQ(copy.m_systemType, 1);
    // The test sets neither count on the source; 4 species and 5 lines come from the canned text.
    EXPECT_EQ(copy.m_speciesCount, 4);
    EXPECT_EQ(copy.m_lineCount, 5);
    EXPECT_EQ(copy.m_sensIndex, 3);
    // Pointers to members let one loop compare the 13 floats. Exact equality is right because the
    // values are stored as floats without conversion.
    for (float CSimDlg::*member :
         {&CSimDlg::m_temperature, &CSimDlg::m_area, &CSimDlg::m_resistance, &CSimDlg::m_capacitance,
          &CSimDlg::m_initE, &CSimDlg::m_highE, &CSimDlg::m_lowE, &CSimDlg::m_sweepSegments,
          &CSimDlg::m_initPolarity, &CSimDlg::m_scanRate, &CSimDlg::m_quietTime, &CSimDlg::m_sensitivity,
          &CSimDlg::m_sampleInterval}) {
        EXPECT_EQ(copy.*member, source.*member);
    }
    EXPECT_EQ(copy.m_kinA, source.m_kinA);
    EXPECT_EQ(copy.m_kinB, source.m_kinB);
    EXPECT_EQ(copy.m_kinC, source.m_kinC);
    EXPECT_EQ(copy.m_conc, source.m_conc);
    EXPECT_EQ(copy.m_diffusion, source.m_diffusion);
    // Compares the stored part of each array: 5 letters fill the 10 bytes from 314 to 324, and 56
    // slots fill the 112 bytes up to the text count at 436.
    EXPECT_TRUE(std::equal(copy.m_species.begin(), copy.m_species.begin() + 5, source.m_species.begin()));
    EXPECT_TRUE(std::equal(copy.m_lineSlots.begin(), copy.m_lineSlots.begin() + 56, source.m_lineSlots.begin()));
}

TEST_F(SimFile, TextTravelsInWindows1252)
{
    CSimDlg dialog;
    Open(dialog);
    const std::string text = "A + e = B \xc3\xa9";  // é is dropped by the parser, kept in the file
    Save(dialog, text, folder.Path() / "accent.sim");
    const Bytes bytes = ReadBytes(folder.Path() / "accent.sim");
    // The text is 12 bytes in UTF-8, but the accented letter takes a single byte, 0xE9, in
    // Windows-1252, which leaves 11.
    ASSERT_EQ(bytes.size(), 438u + 11u);
    EXPECT_EQ(bytes.back(), 0xE9);
    CSimDlg copy;
    Open(copy);
    Read(copy, folder.Path() / "accent.sim");
    EXPECT_EQ(copy.Text(kBox), text);
}

TEST_F(SimFile, SaveNamesAndRefusals)
{
    CSimDlg dialog;
    Open(dialog);
    const std::string text = CSimDlg::CannedMechanismText(2);
    Save(dialog, text, folder.Path() / "bare");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "bare.sim"));
    // The same bare name now leads to the existing bare.sim and is refused, because the user typed
    // a name without seeing that the file was there.
    EXPECT_EQ(Save(dialog, text, folder.Path() / "bare", 1), 1u);
    EXPECT_EQ(TestUi().Messages().back().text, "File exists, please select from list directory.");
    EXPECT_EQ(Save(dialog, text, folder.Path() / "other.txt", 1), 1u);
    EXPECT_EQ(TestUi().Messages().back().text, "File must have a .sim extension.");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "other.txt"));
    // Choosing the existing file with its extension overwrites it.
    EXPECT_EQ(Save(dialog, CSimDlg::CannedMechanismText(1), folder.Path() / "bare.sim"), 0u);
    // The 11-byte text replaced a file sized for canned text 2. The count at 436 tells a reader
    // where the text ends; bytes beyond it are left from the earlier save.
    const Bytes bytes = ReadBytes(folder.Path() / "bare.sim");
    EXPECT_EQ(At<std::uint16_t>(bytes, 436), 11);
    EXPECT_EQ(bytes.size(), 438u + text.size());  // overwritten from its start, not shortened
    const plat::FileDialogRequest& request = TestUi().SaveFileRequests().back();
    // The file dialog is not asked to confirm an overwrite, so the messages above come from the
    // save code itself.
    EXPECT_FALSE(request.promptOverwrite);
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].label, "Data Files (*.sim) ");
    EXPECT_EQ(request.filters[0].patterns, std::vector<std::string>{"*.sim"});
}

TEST_F(SimFile, UnwritableFileIsReported)
{
    CSimDlg dialog;
    Open(dialog);
    // The parent folder is never created, so opening the file for writing fails.
    EXPECT_EQ(Save(dialog, "A + e = B", folder.Path() / "missing" / "x.sim", 1), 1u);
    EXPECT_EQ(TestUi().Messages().back().caption, "Error");
    EXPECT_EQ(TestUi().Messages().back().text, "Can not open file for write.\nThe folder does not exist.");
}

TEST_F(SimFile, ParseFailureSavesNothing)
{
    CSimDlg dialog;
    Open(dialog);
    dialog.SetText(kBox, "AB = C");
    // Calls OnSave directly instead of Save, because the parse fails before a file dialog opens
    // and a queued choice would be left over.
    WithMessages(1, [&] { dialog.OnSave(); });
    EXPECT_TRUE(TestUi().SaveFileRequests().empty());
}

TEST_F(SimFile, CapitalExtensionReadsOtherExtensionDoesNot)
{
    CSimDlg writer;
    Open(writer);
    Save(writer, CSimDlg::CannedMechanismText(3), folder.Path() / "UPPER.SIM");
    CSimDlg reader;
    Open(reader);
    EXPECT_EQ(Read(reader, folder.Path() / "UPPER.SIM"), 0u);
    EXPECT_EQ(reader.Text(kBox), CSimDlg::CannedMechanismText(3));
    // The copy has identical bytes, so its refusal can only come from the extension.
    std::filesystem::copy_file(folder.Path() / "UPPER.SIM", folder.Path() / "upper.dat");
    EXPECT_EQ(Read(reader, folder.Path() / "upper.dat", 1), 1u);
    EXPECT_EQ(TestUi().Messages().back().text, "Not a simulation file.");
    const plat::FileDialogRequest& request = TestUi().OpenFileRequests().back();
    EXPECT_EQ(request.filters[0].label, "Data Files (*.sim) ");
}

// Damaged files: each is refused with message 10 and leaves the dialog exactly as it was.
TEST_F(SimFile, DamagedFilesAreRefusedAndChangeNothing)
{
    CSimDlg writer;
    Open(writer);
    Save(writer, CSimDlg::CannedMechanismText(4), folder.Path() / "good.sim");
    const Bytes good = ReadBytes(folder.Path() / "good.sim");

    std::vector<Bytes> damaged;
    // Cuts the file at 0, 7, 14 and so on, always short of its full length, so the cuts fall in
    // the header, the tables and the text.
    for (std::size_t length = 0; length < good.size(); length += 7) {
        damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    }
    // The body is enlarged to match each count, for example to 642 bytes for 204. The refusal must
    // therefore come from the limit on the count and not from missing text.
    for (const std::uint16_t n : {std::uint16_t{204}, std::uint16_t{1000}, std::uint16_t{65535}}) {
        Bytes bytes = good;
        Put(bytes, 436, n);
        bytes.resize(438 + n, ' ');
        damaged.push_back(bytes);
    }
    // Values just outside the ranges of the canned index, system type, species count and line
    // count, with negative ones among them.
    for (const auto& [offset, value] : std::vector<std::pair<std::size_t, std::int16_t>>{
             {4, 11}, {4, -1}, {6, 2}, {8, 10}, {8, -3}, {10, 14}, {10, -1}}) {
        Bytes bytes = good;
        Put(bytes, offset, value);
        damaged.push_back(bytes);
    }
    // The fixed seed makes a failing index repeatable with the same standard library.
    std::mt19937 random(37);
    for (int i = 0; i < 200; ++i) {
        Bytes bytes = good;
        std::uniform_int_distribution<std::size_t> place(0, 13);
        // Even offsets from 0 to 26: the 16-bit header fields and the halves of the first floats.
        const std::size_t offset = 2 * place(random);
        Put(bytes, offset, static_cast<std::int16_t>(random()));
        // The new length cuts the text short or pads the file with zero bytes.
        bytes.resize(438 + std::uniform_int_distribution<std::size_t>(0, 300)(random));
        damaged.push_back(bytes);
    }

    CSimDlg reader;
    // Marker values, set before the dialog opens, that show whether a refused read touched the
    // members.
    reader.m_speciesCount = 3;
    reader.m_kinA[2] = 4.0f;
    Open(reader);
    reader.SetText(kBox, "as typed");
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::filesystem::path path = folder.Path() / ("damaged" + std::to_string(i) + ".sim");
        WriteBytes(path, damaged[i]);
        // Read isn't used here because a fuzzed file may or may not show a box. An accepted one
        // leaves this answer unused, which is why that branch resets the UI.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        QueueChoice(true, path);
        // Taken afresh in each pass, since the reset below can change the number of recorded
        // messages.
        const std::size_t before = TestUi().Messages().size();
        reader.OnRead();
        const bool refused = TestUi().Messages().size() > before;
        if (refused) {
            EXPECT_EQ(TestUi().Messages().back().text, "Not a simulation file.");
            ASSERT_EQ(reader.Text(kBox), "as typed") << i;
            ASSERT_EQ(reader.m_speciesCount, 3) << i;
            ASSERT_EQ(reader.m_kinA[2], 4.0f) << i;
        } else {
            // Fuzzed counts inside their ranges are a readable file; start again from the first state.
            TestUi().Reset();
            ASSERT_LE(reader.m_speciesCount, kSimMaxSpecies);
            ASSERT_LE(reader.m_lineCount, kSimMaxLines);
            reader.m_speciesCount = 3;
            reader.m_kinA[2] = 4.0f;
            reader.SetText(kBox, "as typed");
        }
        // The last 200 entries are the fuzzed ones and may be readable; the ones before them must
        // be refused. This number has to stay equal to the count of the fuzz loop.
        if (i < damaged.size() - 200) {
            EXPECT_TRUE(refused) << i;
        }
    }
    TestUi().Reset();
}

TEST_F(SimFile, MissingFileIsNotASimulationFile)
{
    CSimDlg reader;
    Open(reader);
    EXPECT_EQ(Read(reader, folder.Path() / "absent.sim", 1), 1u);
    EXPECT_EQ(TestUi().Messages().back().text, "Not a simulation file.");
}

TEST_F(SimFile, CircuitFileDialogPassesItsArgumentsOn)
{
    // Uses CSimFile directly to show that extension, name and flags reach the platform request
    // unchanged.
    CSimFile save(false, "imp", "circuit", kSimFileOverwritePrompt | kSimFileHideReadOnly,
                  {{"Circuit Files (*.imp)", {"*.imp"}}}, nullptr);
    QueueChoice(false, folder.Path() / "c.imp");
    EXPECT_EQ(save.DoModal(), plat::kIdOk);
    EXPECT_EQ(save.GetPathName(), folder.Path() / "c.imp");
    const plat::FileDialogRequest& request = TestUi().SaveFileRequests().back();
    EXPECT_EQ(request.defaultExtension, "imp");
    EXPECT_EQ(request.fileName, "circuit");
    EXPECT_TRUE(request.promptOverwrite);
    CSimFile open(true, "imp", "", kSimFileMustExist, {}, nullptr);
    // An empty optional stands for a cancelled dialog.
    TestUi().QueueOpenFiles(std::nullopt);
    EXPECT_EQ(open.DoModal(), plat::kIdCancel);
}

}  // namespace
