// The circuit file: its layout, the round trip, the older element layout, and the refusal of
// every file that is not whole and sane, with the tables left as they were.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "CircuitTestSupport.h"
#include "TestEnvironment.h"
#include "platform/BinaryExchange.h"
#include "platform/headless/HeadlessUi.h"

namespace {

using namespace circuit_test;

using Bytes = std::vector<std::uint8_t>;
// Each wire record puts 180 more bytes in front of the count word, so with the four wires drawn
// below it stands at 15 + 4 * 180 = 735.
constexpr std::size_t kCountWordAt = 11 + 4;  // after the signature and m, with no wires

// Gives each test a model and a directory of its own process, removed with its contents when the
// test ends. Tests write a valid file, change its bytes where needed and read it back through the
// model.
class CircuitFile : public testing::Test {
protected:
    CircuitFile() : model(NewModel()), dc(PreparedContext(*model, 1000, 1000))
    {
        // The process number keeps test processes that run at the same time from sharing, or
        // deleting, each other's files.
        dir = std::filesystem::temp_directory_path() / ("izlab_imp_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "cell.imp").string();
    }
    ~CircuitFile() override { std::filesystem::remove_all(dir); }

    // Rs, then Rct in parallel with a constant phase element: three elements and four wires.
    void DrawThreeElements()
    {
        // Elements take slots in the order they are placed: rs is 3, rct is 4 and q is 5. Later
        // tests use these numbers directly.
        const std::int32_t rs = Place(*model, 6, 2000, 5000);
        const std::int32_t rct = Place(*model, 6, 5000, 6500);
        const std::int32_t q = Place(*model, 10, 5000, 3500);
        model->m_elements[static_cast<std::size_t>(rs)].value[0] = 15.0f;
        // One fixed parameter beside free ones makes the file carry both cases; freeCount is
        // lowered with the mark so that the two agree.
        model->m_elements[static_cast<std::size_t>(rs)].fixed[0] = 1;
        model->m_elements[static_cast<std::size_t>(rs)].freeCount = 0;
        // The fatal assertions need a function that returns void, which is why this helper hands
        // back no slots.
        ASSERT_TRUE(Connect(*model, 1, -rs, *dc));
        ASSERT_TRUE(Connect(*model, rs, -rct, *dc));
        ASSERT_TRUE(Connect(*model, rs, -q, *dc));
        ASSERT_TRUE(Connect(*model, rct, -2, *dc));
        // Assigning the braces zero-fills the rest of the array, so the label is terminated.
        model->m_elements[static_cast<std::size_t>(q)].label = {'C', 'P', 'E', '1'};
    }

    Bytes FileBytes() const
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void WriteBytes(const Bytes& bytes) const
    {
        // Replaces the whole file, so a shorter damaged version keeps no tail of the longer one.
        // The stream closes on return, before the next read opens the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Copies bytes instead of casting the pointer because the words are not aligned: the wire
    // count, for example, starts at byte 11.
    static void PutWord(Bytes& bytes, std::size_t at, std::int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }
    static std::int32_t Word(const Bytes& bytes, std::size_t at)
    {
        std::int32_t value = 0;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    }

    // Sets the name on every call, since a test may have pointed the model at another file. Gives
    // 1 for a file taken over and 0 for one refused.
    std::int32_t Read()
    {
        model->m_fileName = path;
        return model->ReadFile();
    }
    // A read expected to be refused with this text: the tables stay as they were.
    void ExpectRefused(const std::string& text)
    {
        // Full copies of both tables, so the comparison also covers the slots beyond the counts,
        // where a partly finished read could leave traces.
        const auto elements = model->m_elements;
        const auto wires = model->m_wires;
        const std::int32_t n = model->m_elementCount;
        const std::int32_t m = model->m_wireCount;
        // The refusal raises a message box, and its answer has to be queued before the read.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        ASSERT_EQ(Read(), 0);
        EXPECT_EQ(TestUi().Messages().back().caption, "ERROR");
        EXPECT_EQ(TestUi().Messages().back().text, text);
        EXPECT_EQ(model->m_elementCount, n);
        EXPECT_EQ(model->m_wireCount, m);
        EXPECT_EQ(std::memcmp(elements.data(), model->m_elements.data(), sizeof(elements)), 0);
        EXPECT_EQ(std::memcmp(wires.data(), model->m_wires.data(), sizeof(wires)), 0);
    }

    std::unique_ptr<CCircuitModel> model;
    std::unique_ptr<plat::RecordingDrawContext> dc;
    std::filesystem::path dir;
    std::string path;
};

TEST_F(CircuitFile, ThreeElementsAndFourWiresMakeTheDocumentedLayout)
{
    DrawThreeElements();
    model->m_fileName = path;
    ASSERT_EQ(model->WriteFile(), 1);
    const Bytes bytes = FileBytes();
    // 11 signature bytes, 4 for the wire count, 4 * 180 for the wires, 4 for the count word and 5
    // * 276 for the slots: 11 + 4 + 720 + 4 + 1380 = 2119.
    ASSERT_EQ(bytes.size(), 2119u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 11), "ZOV_imp_sim");
    EXPECT_EQ(Word(bytes, 11), 4);
    // The count word is 1000 times the layout version plus the number of slots: 1005 is version 1
    // with five slots, terminals included.
    EXPECT_EQ(Word(bytes, kCountWordAt + 4 * 180), 1005);
}

TEST_F(CircuitFile, ARoundTripRestoresTheCircuitWithDefaultBoundsForFreeParameters)
{
    DrawThreeElements();
    CircuitElement& q = model->m_elements[5];
    q.value[0] = 3e-5f;
    // Bounds unlike the defaults, which the read must not bring back: a free parameter gets the
    // default bounds again.
    q.lower = {1.0f, 1.0f};
    q.upper = {2.0f, 2.0f};
    model->m_fileName = path;
    ASSERT_EQ(model->WriteFile(), 1);
    const auto written = model->m_elements;
    const auto wires = model->m_wires;
    // Leftover editor state that has to be zero once the circuit has been read back.
    model->m_selectedElement = 4;
    model->m_rankMode = 3;
    model->Clear();
    ASSERT_EQ(Read(), 1);
    ASSERT_EQ(model->m_elementCount, 5);
    ASSERT_EQ(model->m_wireCount, 4);
    // Runs from 1 so that the terminals, which are stored like other slots, are compared too.
    for (std::size_t i = 1; i <= 5; ++i) {
        const CircuitElement& got = model->m_elements[i];
        const CircuitElement& want = written[i];
        EXPECT_EQ(got.label, want.label);
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.paramCount, want.paramCount);
        EXPECT_EQ(got.value, want.value);
        EXPECT_EQ(got.fixed, want.fixed);
        EXPECT_EQ(got.freeCount, want.freeCount);
        EXPECT_EQ(got.leftCount, want.leftCount);
        EXPECT_EQ(got.leftLinks, want.leftLinks);
        EXPECT_EQ(got.rightLinks, want.rightLinks);
    }
    for (std::size_t w = 1; w <= 4; ++w) {
        EXPECT_EQ(model->m_wires[w].endA, wires[w].endA);
        EXPECT_EQ(model->m_wires[w].pointCount, wires[w].pointCount);
        EXPECT_EQ(model->m_wires[w].points, wires[w].points);
    }
    EXPECT_EQ(model->m_elements[3].lower[0], 15.0f);  // fixed: both bounds the value
    EXPECT_EQ(model->m_elements[3].upper[0], 15.0f);
    EXPECT_EQ(model->m_elements[5].lower[0], 1e-12f);  // free: the default bounds
    EXPECT_EQ(model->m_elements[5].upper[0], 1e12f);
    EXPECT_EQ(model->m_elements[5].lower[1], 0.5f);  // n is fixed at insertion
    // The saved copy is refilled from the file along with the value, so the two agree after a
    // read.
    EXPECT_EQ(model->m_savedValues[5][0], 3e-5f);
    EXPECT_EQ(model->m_selectedElement, 0);
    EXPECT_EQ(model->m_rankMode, 0);
}

TEST_F(CircuitFile, TheOlderLayoutReadsAFixMarkInLabelByteTen)
{
    // Builds a version 0 file by hand. Its slot records are 216 bytes long, against 276 in the
    // present layout, and the fix mark is a 'T' in byte 10 of the label.
    plat::BinaryExchange io;
    std::array<char, 11> signature{'Z', 'O', 'V', '_', 'i', 'm', 'p', '_', 's', 'i', 'm'};
    io.ExchangeBytes(signature.data(), signature.size());
    std::int32_t m = 0;
    std::int32_t countWord = 4;  // version 0, four slots
    io.Exchange(m);
    io.Exchange(countWord);
    struct Legacy {
        std::array<char, 12> label;
        std::int32_t type, x, y;
        float value0;
    };
    const Legacy records[] = {{{}, 90, 300, 5000, 0.0f},
                              {{}, 89, 9600, 5000, 0.0f},
                              {{'R', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'T'}, 1, 4000, 5000, 100.0f},
                              {{'C', 'C'}, 6, 6000, 5000, 1000.0f}};
    for (Legacy record : records) {
        io.ExchangeBytes(record.label.data(), record.label.size());
        io.Exchange(record.type);
        io.Exchange(record.x);
        io.Exchange(record.y);
        io.Exchange(record.value0);
        // The fields above take 12 + 4 * 4 = 28 bytes. The zeros that fill the record also leave
        // its link lists empty, matching the wire count of 0.
        std::vector<std::uint8_t> rest(216 - 28, 0);
        io.ExchangeBytes(rest.data(), rest.size());
    }
    WriteBytes(io.Bytes());
    ASSERT_EQ(Read(), 1);
    ASSERT_EQ(model->m_elementCount, 4);
    const CircuitElement& r = model->m_elements[3];
    // The mark is moved out of the label into fixed[0]; left in place it would remain as part of
    // the name's bytes.
    EXPECT_EQ(r.label[10], '\0');
    EXPECT_EQ(r.label[0], 'R');
    EXPECT_EQ(r.fixed[0], 1);
    EXPECT_EQ(r.freeCount, 0);
    EXPECT_EQ(r.paramCount, 1);
    EXPECT_EQ(r.lower[0], 100.0f);
    EXPECT_EQ(r.upper[0], 100.0f);
    EXPECT_EQ(model->m_elements[4].paramCount, 3);  // the count of its type's row
    EXPECT_EQ(model->m_elements[4].fixed[0], 0);
    // The type has three parameters, but only one counts as free after a read of this layout.
    EXPECT_EQ(model->m_elements[4].freeCount, 1);
}

TEST_F(CircuitFile, AWrongFirstByteIsRefusedBeforeAnythingIsRead)
{
    DrawThreeElements();
    model->m_fileName = path;
    ASSERT_EQ(model->WriteFile(), 1);
    Bytes bytes = FileBytes();
    // Everything after this byte stays valid, so the signature alone causes the refusal.
    bytes[0] = 'X';
    WriteBytes(bytes);
    ExpectRefused("It is not ZuzAzi file!");
}

TEST_F(CircuitFile, ALaterVersionIsRefused)
{
    DrawThreeElements();
    model->m_fileName = path;
    ASSERT_EQ(model->WriteFile(), 1);
    Bytes bytes = FileBytes();
    // Version 2 with the same five slots: the slot count is still right, and only the version part
    // of the word is out of range.
    PutWord(bytes, kCountWordAt + 4 * 180, 2005);
    WriteBytes(bytes);
    ExpectRefused("It is not ZuzAzi file!");
}

TEST_F(CircuitFile, AMissingFileIsReported)
{
    // The fixture creates the directory but no file, so the read fails on opening.
    ExpectRefused("This file is not exist!");
}

TEST_F(CircuitFile, AFileThatCannotBeWrittenIsReported)
{
    DrawThreeElements();
    // The missing folder makes the open fail whatever rights the test runs with.
    model->m_fileName = (dir / "no-such-folder" / "cell.imp").string();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(model->WriteFile(), 0);
    EXPECT_EQ(TestUi().Messages().back().caption, "Error");
    // The second line gives the reason for the failure, after the fixed first line.
    EXPECT_EQ(TestUi().Messages().back().text, "Can not open file for write.\nThe folder does not exist.");
}

TEST_F(CircuitFile, TheNamePartIsWhatFollowsTheLastSeparatorCutToTwentyCharacters)
{
    EXPECT_EQ(CCircuitModel::FileNamePart("/home/user/cells/randles.imp"), "randles.imp");
    EXPECT_EQ(CCircuitModel::FileNamePart("randles.imp"), "randles.imp");
    EXPECT_EQ(CCircuitModel::FileNamePart("C:\\data\\a.imp"), "a.imp");
    // The cut keeps the first 20 characters, so a long name loses its extension.
    EXPECT_EQ(CCircuitModel::FileNamePart("/x/" + std::string(150, 'n') + ".imp"), std::string(20, 'n'));
}

TEST_F(CircuitFile, UndoAfterAReadReturnsToTheCircuitBeforeIt)
{
    DrawThreeElements();
    model->m_fileName = path;
    ASSERT_EQ(model->WriteFile(), 1);
    model->Clear();
    // Clears the steps recorded so far, so that the undo below can only lead back to the circuit
    // with the one element placed next.
    model->ClearUndoHistory();
    Place(*model, 7, 3000, 3000);
    // The file name is still the one set for writing, and with this mark the command reads it
    // without asking for a name.
    model->m_fileChosen = 1;
    model->m_pendingCommand = CCircuitModel::kCodeRead;
    model->RunEditorCommand(*dc);
    ASSERT_EQ(model->m_elementCount, 5);
    model->m_pendingCommand = CCircuitModel::kCodeUndo;
    model->RunEditorCommand(*dc);
    ASSERT_EQ(model->m_elementCount, 3);
    // Type 2 is what command 7 places: the element drawn before the read has replaced the five
    // slots from the file.
    EXPECT_EQ(model->m_elements[3].type, 2);
    EXPECT_EQ(model->m_elements[3].x, 3000);
}

TEST_F(CircuitFile, AFailedReadLeavesTheCircuitOfBeforeTheCommand)
{
    Place(*model, 7, 3000, 3000);
    // Three bytes, too short even for the signature, although they match its start.
    WriteBytes(Bytes{'Z', 'O', 'V'});
    model->m_fileName = path;
    model->m_fileChosen = 1;
    model->m_pendingCommand = CCircuitModel::kCodeRead;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    model->RunEditorCommand(*dc);
    EXPECT_EQ(model->m_elementCount, 3);
    EXPECT_EQ(model->m_elements[3].type, 2);
    // A failed command is finished all the same; left pending, it would run again.
    EXPECT_EQ(model->m_pendingCommand, 0);
}

TEST_F(CircuitFile, DamagedFilesAreRefusedWithTheTablesUntouched)
{
    DrawThreeElements();
    model->m_fileName = path;
    ASSERT_EQ(model->WriteFile(), 1);
    const Bytes good = FileBytes();
    const std::size_t countWordAt = kCountWordAt + 4 * 180;
    const std::size_t firstWireAt = 15;
    // Skips the count word and the two terminal records: 735 + 4 + 2 * 276 = 1291.
    const std::size_t slot3At = countWordAt + 4 + 2 * 276;
    struct Damage {
        const char* what;
        std::size_t at;
        std::int32_t word;
    };
    // Each row overwrites one word. A wire record starts with its two ends and its point count; a
    // slot record has the type at byte 12, the left link count at 108 and the left links from 112,
    // where the extra 4 selects entry 1. The file has five slots, so a wire end of 6 or a link of
    // -9 points outside the circuit, and zero names no element.
    const Damage damages[] = {
        {"huge wire count", 11, 1000000000},
        {"negative wire count", 11, -1},
        {"41 wires", 11, 41},
        {"element count 20", countWordAt, 1020},
        {"element count 1", countWordAt, 1001},
        {"negative count word", countWordAt, -5},
        {"wire end beyond n", firstWireAt, 6},
        {"wire end zero", firstWireAt + 4, 0},
        {"21 wire points", firstWireAt + 8, 21},
        {"unknown type", slot3At + 12, 11},
        {"left list of 20", slot3At + 108, 20},
        {"link beyond n", slot3At + 112 + 4, -9},
        {"link zero", slot3At + 112 + 4, 0},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Starts again from the intact file, so each refusal is due to a single wrong word.
        Bytes bytes = good;
        PutWord(bytes, damage.at, damage.word);
        WriteBytes(bytes);
        ExpectRefused("It is not ZuzAzi file!");
    }
    // The lengths run 0, 7, 14 up to 2114, never the full 2119, so every one is a truncated file.
    // The cuts fall in the signature, the counts, the wires and the slots.
    for (std::size_t length = 0; length < good.size(); length += 7) {
        WriteBytes(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)));
        ExpectRefused("It is not ZuzAzi file!");
    }
}

TEST_F(CircuitFile, RandomDamageNeverBreaksTheTables)
{
    DrawThreeElements();
    model->m_fileName = path;
    ASSERT_EQ(model->WriteFile(), 1);
    const Bytes good = FileBytes();
    // The seed is fixed and the standard defines this generator's sequence, so a failing trial
    // comes back on every run.
    std::mt19937 random(43);
    for (int trial = 0; trial < 400; ++trial) {
        Bytes bytes = good;
        const int flips = 1 + static_cast<int>(random() % 4);
        // Damage starts behind the signature, since a wrong signature would be refused at once and
        // leave the later checks untried. A new byte may equal the old one, so some trials can
        // leave the file intact.
        for (int f = 0; f < flips; ++f) bytes[11 + random() % (bytes.size() - 11)] = static_cast<std::uint8_t>(random());
        WriteBytes(bytes);
        // Taken anew for each trial, because an earlier damaged file may have been accepted and
        // have replaced the tables.
        const auto elements = model->m_elements;
        const std::int32_t n = model->m_elementCount;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        if (Read() == 0) {
            EXPECT_EQ(model->m_elementCount, n);
            EXPECT_EQ(std::memcmp(elements.data(), model->m_elements.data(), sizeof(elements)), 0);
        } else {
            // Accepted tables are whole: the editor can draw and simulate them.
            EXPECT_LE(model->m_elementCount, 19);
            // Nothing is compared here: the two calls pass by returning, having followed the
            // accepted links, ends and point counts without leaving the tables.
            model->DrawElements(*dc);
            model->DrawWires(*dc);
        }
        // An accepted file raises no message and leaves its queued answer unused; this clears it
        // before the next trial.
        TestUi().Reset();
    }
}

}  // namespace
