#include <cstring>
#include <random>

#include "app/DocGlobals.h"
#include "DocFileTestSupport.h"
#include "tests/support/FileSizeLimit.h"

using doctest_support::ByteWriter;
using doctest_support::DocFileTest;

namespace {

std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t count)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

}  // namespace

TEST_F(DocFileTest, EmptyCvDocumentHasTheFramingAndSizeOfTheFormat)
{
    CDocFile file;
    const auto bytes = Write(file);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(Slice(bytes, 0, 4), (std::vector<std::uint8_t>{0x80, 0xF2, 0x1B, 0x00}));

    ByteWriter strings;
    strings.Str("CV", 4);
    strings.Str("Cyclic Voltammetry", 4);
    for (int k = 0; k < 8; ++k) strings.Str("", 4);  // texts 2, 3, 4, 6, the reference, 5, 7 and 8
    for (int k = 0; k < 7; ++k) strings.I32(0);       // reserved blocks
    strings.I32(0), strings.I32(0);                   // overlay and parallel lists
    EXPECT_EQ(Slice(bytes, 4, strings.bytes.size()), strings.bytes);

    // Framing, strings, 91 + 94 integers and 150 floats of 4 bytes, no notes and no points.
    const std::size_t expected = 4 + strings.bytes.size() + 4 * (91 + 94 + 150);
    EXPECT_EQ(bytes.size(), expected);
    EXPECT_EQ(expected, 1440u);

    // Block B field 1 (technique) follows block A; field 6 is the point count.
    const std::size_t blockB = 4 + strings.bytes.size() + 4 * 91;
    EXPECT_EQ(Slice(bytes, blockB, 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    // Float 5 (scan rate 0.1) of the constructed object.
    const std::size_t floats = blockB + 4 * 94;
    float scanRate = 0;
    std::memcpy(&scanRate, bytes.data() + floats + 16, 4);
    EXPECT_EQ(scanRate, 0.1f);
}

TEST_F(DocFileTest, StringsTakeTheCodePageFormOrTheMarkedUtf16Form)
{
    struct Case {
        std::string text;
        std::vector<std::uint8_t> stored;
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0}},
        {"abc", {3, 0, 0, 0, 0x61, 0x62, 0x63}},
        {"\xC3\xA9", {1, 0, 0, 0, 0xE9}},                                  // e acute has a code-page form
        {"a\xCE\xA9", {6, 0, 0, 0, 0, 0, 0x61, 0x00, 0xA9, 0x03}},        // Omega has none
    };
    for (const Case& c : cases) {
        CDocFile file;
        file.m_text[0] = c.text;
        const auto bytes = Write(file);
        EXPECT_EQ(Slice(bytes, 4, c.stored.size()), c.stored) << c.text;

        CDocFile back;
        ASSERT_EQ(Read(bytes, back), 1);
        EXPECT_EQ(back.m_text[0], c.text);
    }
}

TEST_F(DocFileTest, EveryStoredFieldSurvivesARoundTripBitForBit)
{
    g_maxPoints = 4096;
    std::mt19937 random(27);
    CDocFile file;
    ExperimentParams& f = file.m_fields;
    // Random bits in every field, NaNs included, then the few values the format itself adjusts.
    std::vector<std::uint32_t> words(sizeof(ExperimentParams) / 4);
    for (auto& word : words) word = random();
    std::memcpy(static_cast<void*>(&f), words.data(), sizeof f);
    f.technique = 0;
    f.pointCount = 300;
    f.extraPointCount = 0;
    f.procFourier = 0;
    f.procXMath = 1;
    f.dualChannelData = 1;
    f.srcSimulation = 1;
    f.plotOptionC = 1;
    f.electrodeOn[0] = 1;
    f.impMeasureMode2 = 3;
    f.segments = 1.0f;
    f.sweepSegments = 4.0f;
    f.peakWidth = 0.25f;
    f.peakParamB = 7.0f;
    f.electrodeArea = 0.5f;
    f.totalPoints = 9.0f;
    f.scaleFactorA = 5e6f;
    f.axisDivisions = {0, 7, 20, 3};  // display values the reader bounds (tested on their own)
    f.sensitivity = 1e-6f, f.sensIndex = 4;
    f.sensitivity2 = 1e-8f, f.sens2Index = 6;
    for (int i = 0; i < 600; ++i) {
        file.m_xData[i] = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        file.m_yData[i] = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    }
    for (int i = 0; i < 300; ++i) file.m_zData[i] = static_cast<float>(i) * 0.5f;
    file.m_text = {"CV", "Cyclic Voltammetry", "header", "note \xCE\xA9", "E", "V", "i", "A"};
    file.m_refElectrode = "Ag/AgCl";
    file.m_text8 = "SN 12";
    file.m_noteCount = 2;
    file.m_noteText[0] = "first";
    file.m_noteText[1] = "second";
    file.m_noteX[1] = 0.25f;
    file.m_notePlotKind[1] = 3;
    file.m_noteRotation[0] = 90;
    file.m_overlayFiles = {"/data/a.bin", "/data/b.bin", "/data/c.bin"};
    file.m_parallelFiles = {"/data/p.bin"};
    for (std::size_t k = 0; k < file.m_simValues.size(); ++k) file.m_simValues[k] = static_cast<float>(k) + 0.5f;
    file.m_simOptions = {3, 0, 4};
    file.m_simOptions2 = {5, 6, 7, 8};
    file.m_simSpecies = {u'A', u'B', u'C', u'D', u'E'};
    file.m_simReactions[55] = u'Z';
    file.m_simMechanism = "E: A + e = B";
    const ExperimentParams written = f;

    const auto bytes = Write(file);
    CDocFile back;
    ASSERT_EQ(Read(bytes, back), 1);

    ExperimentParams expected = written;
    const CDocFile constructed;
    // Fields that the file does not carry keep the reader's constructed values.
    expected.reservedFloats1 = constructed.m_fields.reservedFloats1;
    expected.runStatusValue = constructed.m_fields.runStatusValue;
    expected.plotScaleA = constructed.m_fields.plotScaleA;
    expected.plotScaleB = constructed.m_fields.plotScaleB;
    EXPECT_EQ(std::memcmp(&back.m_fields, &expected, sizeof expected), 0);
    EXPECT_EQ(std::memcmp(back.m_xData.data(), file.m_xData.data(), 600 * 4), 0);
    EXPECT_EQ(std::memcmp(back.m_yData.data(), file.m_yData.data(), 600 * 4), 0);
    EXPECT_EQ(std::memcmp(back.m_zData.data(), file.m_zData.data(), 300 * 4), 0);
    EXPECT_EQ(back.m_text, file.m_text);
    EXPECT_EQ(back.m_refElectrode, "Ag/AgCl");
    EXPECT_EQ(back.m_text8, "SN 12");
    EXPECT_EQ(back.m_noteCount, 2);
    EXPECT_EQ(back.m_noteText[1], "second");
    EXPECT_EQ(back.m_noteX[1], 0.25f);
    EXPECT_EQ(back.m_notePlotKind[1], 3);
    EXPECT_EQ(back.m_noteRotation[0], 90);
    EXPECT_EQ(back.m_overlayFiles, file.m_overlayFiles);
    EXPECT_EQ(back.m_parallelFiles, file.m_parallelFiles);
    EXPECT_EQ(back.m_simValues, file.m_simValues);
    EXPECT_EQ(back.m_simOptions[0], 3);
    EXPECT_EQ(back.m_simOptions[2], 4);
    EXPECT_EQ(back.m_simOptions2, file.m_simOptions2);
    EXPECT_EQ(back.m_simMechanism, "E: A + e = B");
    EXPECT_EQ(back.m_simSpecies[4], u'E');
    EXPECT_EQ(back.m_simReactions[55], u'Z');
    EXPECT_EQ(back.m_version, 27);
}

TEST_F(DocFileTest, WritingAppliesTheFormatsAdjustments)
{
    CDocFile file;
    file.m_fields.electrodeArea = 0.0f;
    file.m_fields.sensitivity = 6e-6f;
    file.m_fields.segments = 5.0f;
    file.m_fields.sweepSegments = 2.0f;
    Write(file);
    EXPECT_EQ(file.m_fields.electrodeArea, 1.0f);
    EXPECT_EQ(file.m_fields.sensitivity, 1e-5f);
    EXPECT_EQ(file.m_fields.sensIndex, 3);
    EXPECT_EQ(file.m_fields.sweepSegments, 5.0f);
}

TEST_F(DocFileTest, WriteFileReplacesALongerFileWhole)
{
    const auto path = dir / "replace.bin";
    doctest_support::WriteBytes(path, std::vector<std::uint8_t>(5000, 0xEE));
    CDocFile file;
    file.m_reading = 0;
    file.m_signature = 62080;
    ASSERT_EQ(file.WriteFile(path.string()), 1);
    EXPECT_EQ(std::filesystem::file_size(path), 1440u);
}

// A full disk while the earlier file is replaced: the earlier file stays, and the message says
// what failed rather than that the file could not be opened.
TEST_F(DocFileTest, AWriteThatFailsKeepsTheEarlierFileAndSaysWhy)
{
    const auto path = dir / "kept.bin";
    const std::vector<std::uint8_t> earlier(3000, 0xEE);
    doctest_support::WriteBytes(path, earlier);
    CDocFile file;
    file.m_reading = 0;
    file.m_signature = 62080;
    ui.QueueMessageResult(plat::MessageResult::Ok);
    {
        const FileSizeLimit fullDisk(600);
        EXPECT_EQ(file.WriteFile(path.string()), 0);
    }
    EXPECT_EQ(doctest_support::ReadBytes(path), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text,
              "Can not write " + path.string() + ".\nFile too large.\nThe file on disk was not changed.");
}

// Axis divisions and note rotations beyond what the program offers keep the nearest valid value,
// so that no paint is asked for thousands of divisions or a text turned by millions of degrees.
TEST_F(DocFileTest, DisplayValuesOutsideTheirRangesAreBoundedWhenRead)
{
    CDocFile file;
    file.m_fields.axisDivisions = {6000, -4, 20, 21};
    file.m_noteCount = 1;
    file.m_noteRotation[0] = 125765;
    const auto bytes = Write(file);
    CDocFile back;
    ASSERT_EQ(Read(bytes, back), 1);
    EXPECT_EQ(back.m_fields.axisDivisions, (std::array<std::int32_t, 4>{20, 0, 20, 20}));
    EXPECT_EQ(back.m_noteRotation[0], 125765 % 360);
}

// The point records of every width, over more points than one transfer of the interleaving buffer
// holds: the data block is the values point by point in record order, little-endian, and reads
// back into the same planes.
TEST_F(DocFileTest, PointRecordsOfEveryWidthTravelWholeAcrossTransfers)
{
    struct Case {
        const char* name;
        std::int32_t points;
        std::int32_t xKept, twoSeries, third;
        std::vector<std::pair<char, int>> record;  // array and plane of each value, in file order
    };
    // The long case holds more than 16 MiB, which a load touches in parts on the worker threads.
    const std::vector<Case> cases = {
        {"Y", 150'000, 0, 0, 0, {{'y', 0}}},
        {"X Y", 150'000, 1, 0, 0, {{'x', 0}, {'y', 0}}},
        {"X Y Z", 150'000, 1, 0, 1, {{'x', 0}, {'y', 0}, {'z', 0}}},
        {"X X Y Y", 150'000, 1, 1, 0, {{'x', 0}, {'x', 1}, {'y', 0}, {'y', 1}}},
        {"X X Y Y Z", 150'000, 1, 1, 1, {{'x', 0}, {'x', 1}, {'y', 0}, {'y', 1}, {'z', 0}}},
        {"X Y Z, long", 1'500'001, 1, 0, 1, {{'x', 0}, {'y', 0}, {'z', 0}}},
    };
    g_maxPoints = 3'000'004;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t n = c.points;
        CDocFile file;
        file.m_fields.pointCount = n;
        file.m_fields.procXMath = c.xKept;
        file.m_fields.auxInputOn = c.twoSeries;
        file.m_fields.plotOptionC = c.third;
        // A window to sweep, so that the points are ones File Open shows.
        file.m_fields.highE = 1.0f;
        file.m_fields.initPolarity = 1.0f;
        auto array = [](CDocFile& f, char name) -> DataArray& {
            return name == 'x' ? f.m_xData : name == 'y' ? f.m_yData : f.m_zData;
        };
        auto value = [](std::size_t slot, std::int32_t i) {
            return 0.5f * static_cast<float>(slot + 1) + 1e-5f * static_cast<float>(i);
        };
        for (std::size_t s = 0; s < c.record.size(); ++s) {
            DataArray& to = array(file, c.record[s].first);
            for (std::int32_t i = 0; i < n; ++i)
                to[static_cast<std::size_t>(c.record[s].second * n + i)] = value(s, i);
        }
        const std::vector<std::uint8_t> bytes = Write(file);

        doctest_support::ByteWriter expected;
        for (std::int32_t i = 0; i < n; ++i) {
            for (std::size_t s = 0; s < c.record.size(); ++s) expected.F32(value(s, i));
        }
        ASSERT_GE(bytes.size(), expected.bytes.size());
        EXPECT_TRUE(std::equal(expected.bytes.begin(), expected.bytes.end(),
                               bytes.end() - static_cast<std::ptrdiff_t>(expected.bytes.size())));

        CDocFile read;
        ASSERT_EQ(Read(bytes, read), 1);
        for (std::size_t s = 0; s < c.record.size(); ++s) {
            const DataArray& from = array(read, c.record[s].first);
            const std::size_t base = static_cast<std::size_t>(c.record[s].second * n);
            std::int32_t differing = 0;
            for (std::int32_t i = 0; i < n; ++i) differing += from[base + static_cast<std::size_t>(i)] != value(s, i);
            EXPECT_EQ(differing, 0) << "value " << s;
        }
    }
}
