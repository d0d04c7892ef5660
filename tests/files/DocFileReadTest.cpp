/*
 * Checks how CDocFile reads data files of several format versions. Most tests build the bytes by
 * hand with HandBuiltFile, change single block entries by index, append what the technique stores
 * after its points and pass the result to the fixture's Read, which gives 0 for a refusal and 1
 * for a file that was read. The simulated ui records the message boxes, and where one is expected
 * its answer is queued before the read. g_maxPoints sets the capacity of the arrays, so tests that
 * depend on it set it before reading.
 */
#include <cmath>
#include <cstring>

#include "app/DocGlobals.h"
#include "DocFileTestSupport.h"

using doctest_support::ByteWriter;
using doctest_support::DocFileTest;
using doctest_support::HandBuiltFile;

namespace {

// A plain CV file of five points that store Y only: X is rebuilt as the run's triangle.
HandBuiltFile FivePointCv(int version)
{
    // The entries marked with a version are set whatever version is asked for. The tests of older
    // versions then expect the defaults in their place.
    HandBuiltFile file;
    file.version = version;
    file.blockA[32] = 1;       // currentDensity
    file.blockA[28] = 0;       // dualChannelData
    file.blockA[74] = 1;       // electrodeOn[0]: channel 1 recorded
    file.blockB[6] = 5;        // pointCount
    file.blockB[18] = 2;       // plotKind
    file.floats[1] = 0.1f;     // initE
    file.floats[3] = 0.2f;     // highE
    file.floats[4] = -0.1f;    // lowE
    file.floats[7] = 0.0f;     // initPolarity: first sweep goes down
    file.floats[9] = 0.1f;     // sampleIntervalUsed
    file.floats[11] = 2e-6f;   // sensitivity
    file.floats[81] = 7.0f;    // yDistance (since 12)
    file.floats[119] = 0.3f;   // currentLimit (since 17)
    file.yValues = {1, 2, 3, 4, 5};
    return file;
}

}  // namespace

// The same content is written in three versions, and the case table holds what differs after
// reading: of the flag, distance and limit that were set, version 9 gives back none, version 12
// only the distance and version 17 all three.
TEST_F(DocFileTest, OldVersionsReadWithTheirWidthsAndFields)
{
    struct Case {
        int version;
        int currentDensity;
        float yDistance;
        float currentLimit;
    };
    // Version 9: 2-byte counts and flags; 12: 4-byte counts, 2-byte flags; 17: all 4 bytes.
    const Case cases[] = {{9, 0, 0.0f, 0.01f}, {12, 0, 7.0f, 0.01f}, {17, 1, 7.0f, 0.3f}};
    for (const Case& c : cases) {
        CDocFile file;
        ASSERT_EQ(Read(FivePointCv(c.version).Bytes(), file), 1) << c.version;
        EXPECT_EQ(file.m_version, c.version);
        EXPECT_EQ(file.m_intWidth, c.version < 10 ? 2 : 4);
        EXPECT_EQ(file.m_flagWidth, c.version < 13 ? 2 : 4);
        EXPECT_EQ(file.m_fields.pointCount, 5);
        EXPECT_EQ(file.m_fields.plotKind, 2);
        EXPECT_EQ(file.m_fields.currentDensity, c.currentDensity) << c.version;
        EXPECT_EQ(file.m_fields.yDistance, c.yDistance) << c.version;
        EXPECT_EQ(file.m_fields.currentLimit, c.currentLimit) << c.version;
        EXPECT_EQ(file.m_fields.electrodeOn[0], 1);
        // The 2e-6 stored in the file is not what comes back: the reader is expected to give 1e-6
        // together with index 4.
        EXPECT_EQ(file.m_fields.sensitivity, 1e-6f);
        EXPECT_EQ(file.m_fields.sensIndex, 4);
        EXPECT_EQ(file.m_fields.totalPoints, 5.0f);
        // The run steps before each point: the first lies one step below Init E.
        const float x[] = {0.0f, -0.1f, 0.0f, 0.1f, 0.2f};
        for (std::size_t i = 0; i < std::size(x); ++i)
            EXPECT_NEAR(file.m_xData[i], x[i], 1e-6f) << c.version << " " << i;
        const std::vector<float> y(file.m_yData.begin(), file.m_yData.begin() + 5);
        EXPECT_EQ(y, (std::vector<float>{1, 2, 3, 4, 5}));
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// Each case overwrites the signature and version of an otherwise good file. Version 3 is read
// elsewhere in these tests, so in the last case it is the signature that is refused. A refused
// read must leave the object as it was constructed.
TEST_F(DocFileTest, RefusedFilesChangeNothing)
{
    struct Case {
        std::uint16_t signature;
        std::uint16_t version;
        std::string message;
    };
    const Case cases[] = {
        {62080, 28, "This file was generated with a newer software version.\nPlease update your software."},
        {62081, 27, "Not a proper data file."},
        {0x4B50, 3, "Not a proper data file."},
    };
    for (const Case& c : cases) {
        ui.Reset();
        ui.QueueMessageResult(plat::MessageResult::Ok);
        auto bytes = FivePointCv(27).Bytes();
        // Both words are stored low byte first, the signature in bytes 0 and 1 and the version in
        // bytes 2 and 3.
        bytes[0] = static_cast<std::uint8_t>(c.signature & 0xFF);
        bytes[1] = static_cast<std::uint8_t>(c.signature >> 8);
        bytes[2] = static_cast<std::uint8_t>(c.version & 0xFF);
        bytes[3] = static_cast<std::uint8_t>(c.version >> 8);
        CDocFile file;
        EXPECT_EQ(Read(bytes, file), 0);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].caption, "Error");
        EXPECT_EQ(ui.Messages()[0].text, c.message);
        EXPECT_EQ(file.m_version, 27);
        // The built file holds 5 points, so 0 shows that no count was taken over from it.
        EXPECT_EQ(file.m_fields.pointCount, 0);
        EXPECT_EQ(file.m_text[0], "CV");
    }
}

// The shortest piece ends one byte after the signature and version, the longest lacks only the
// final byte of the file. Both must give 0 and a single message, not a partly filled success.
TEST_F(DocFileTest, AFileThatEndsEarlyIsAnErrorNeverASuccess)
{
    const auto whole = FivePointCv(27).Bytes();
    // Cut inside the strings, the parameter blocks and the last point record.
    for (std::size_t keep : {std::size_t{5}, std::size_t{60}, std::size_t{500}, whole.size() - 1}) {
        ui.Reset();
        ui.QueueMessageResult(plat::MessageResult::Ok);
        CDocFile file;
        EXPECT_EQ(Read({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep)}, file), 0) << keep;
        ASSERT_EQ(ui.Messages().size(), 1u) << keep;
        EXPECT_EQ(ui.Messages()[0].text, "Not a proper data file.");
    }
}

TEST_F(DocFileTest, CountsBeyondTheDataModelAreRefused)
{
    struct Case {
        const char* what;
        int field;
        std::int32_t value;
    };
    // The field is an index into blockB. Counts are tried on both sides of the valid range, since
    // a negative one would be as harmful as a large one if it were used as a length.
    const Case cases[] = {{"note count", 63, 51}, {"note count", 63, -1}, {"point count", 6, -5}};
    for (const Case& c : cases) {
        ui.Reset();
        ui.QueueMessageResult(plat::MessageResult::Ok);
        HandBuiltFile built = FivePointCv(27);
        built.blockB[c.field] = c.value;
        CDocFile file;
        EXPECT_EQ(Read(built.Bytes(), file), 0) << c.what;
        EXPECT_EQ(ui.Messages().size(), 1u) << c.what;
    }
    // A string longer than the writer's buffers.
    ui.Reset();
    ui.QueueMessageResult(plat::MessageResult::Ok);
    HandBuiltFile built = FivePointCv(27);
    built.texts[2] = std::string(8191, 'x');
    CDocFile file;
    EXPECT_EQ(Read(built.Bytes(), file), 0);
}

// With a capacity of 64 and two planes, 31 of the 100 points are kept. The 69 other records still
// have to be passed over in the file, or the simulation block behind them would be read from point
// data; the marks 9, 30 and "mechanism" show that it was found at its place.
TEST_F(DocFileTest, TooManyPointsAreCutAndTheRestOfTheFileStaysInStep)
{
    g_maxPoints = 64;
    // Two-channel simulated CV data: 100 points of Y(0), Y(1), then the simulation block.
    HandBuiltFile built = FivePointCv(27);
    built.blockA[3] = 1;   // srcSimulation
    built.blockA[28] = 1;  // dualChannelData
    built.blockB[6] = 100;
    built.yValues.clear();
    // Point i is stored as the pair i, -i. After reading, the planes lie one behind the other, so
    // the second starts at index 31, the reduced point count, and its last value is at 31 + 30.
    for (int i = 0; i < 100; ++i) built.yValues.push_back(static_cast<float>(i)), built.yValues.push_back(-1.0f * i);
    auto bytes = built.Bytes();
    ByteWriter sim;
    for (int k = 0; k < 6; ++k) sim.I32(k == 0 ? 9 : 0);
    for (int k = 0; k < 8; ++k) sim.I32(0);
    for (int k = 0; k < 4 + 42 + 20 + 20; ++k) sim.F32(k == 0 ? 30.0f : 0.0f);
    sim.Zeros(10 + 112);
    sim.Str("mechanism", 4);
    bytes.insert(bytes.end(), sim.bytes.begin(), sim.bytes.end());

    // The cut is reported by a warning that needs an answer, although the read itself succeeds
    // with 1.
    ui.QueueMessageResult(plat::MessageResult::Ok);
    CDocFile file;
    ASSERT_EQ(Read(bytes, file), 1);
    EXPECT_EQ(file.m_fields.pointCount, 31);  // 64 / 2 planes, less one
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, "Warning");
    EXPECT_NE(ui.Messages()[0].text.find("The current data length setting is 0K."), std::string::npos);
    EXPECT_EQ(file.m_yData[30], 30.0f);
    EXPECT_EQ(file.m_yData[31 + 30], -30.0f);
    EXPECT_EQ(file.m_simOptions[0], 9);
    EXPECT_EQ(file.m_simValues[0], 30.0f);
    EXPECT_EQ(file.m_simMechanism, "mechanism");
}

TEST_F(DocFileTest, OldVersionFixUps)
{
    // Version 3 chronoamperometry: two planes per point become one run of 2n points.
    HandBuiltFile ca;
    ca.version = 3;
    ca.texts = {"CA", "Chronoamperometry", "", "", "", ""};
    ca.blockB[1] = 4;
    ca.blockB[6] = 3;
    ca.floats[9] = 0.5f;
    // Stored as the pairs (1, 10), (2, 20), (3, 30). The first values of all pairs come first
    // after reading, then the second values, which turns 3 points into 6.
    ca.yValues = {1, 10, 2, 20, 3, 30};
    CDocFile caFile;
    ASSERT_EQ(Read(ca.Bytes(), caFile), 1);
    EXPECT_EQ(caFile.m_fields.pointCount, 6);
    EXPECT_EQ(caFile.m_fields.segmentCount, 3);
    EXPECT_EQ(caFile.m_fields.segments, 2.0f);
    EXPECT_EQ(std::vector<float>(caFile.m_yData.begin(), caFile.m_yData.begin() + 6),
              (std::vector<float>{1, 2, 3, 10, 20, 30}));
    EXPECT_EQ(caFile.m_xData[0], 0.5f);  // time rebuilt: one step before the first store

    // Version 2 Tafel: stored logarithms become currents.
    HandBuiltFile tafel = FivePointCv(2);
    tafel.blockB[1] = 3;
    // Each value is read as a power of ten: -3 becomes 0.001, and 0 at index 3 becomes 1.
    tafel.yValues = {-3, -2, -1, 0, 1};
    CDocFile tafelFile;
    ASSERT_EQ(Read(tafel.Bytes(), tafelFile), 1);
    EXPECT_NEAR(tafelFile.m_yData[0], 0.001f, 1e-9f);
    EXPECT_EQ(tafelFile.m_yData[3], 1.0f);
}

// A version-3 two-series CA file at the capacity limit: doubling the count must not carry the
// rebuilt times past the arrays.
TEST_F(DocFileTest, OldChronoamperometryWithTwoSeriesStaysInsideTheArrays)
{
    // Doubling 31 points gives 62, and two series of 62 would need 124 places where there are 64.
    // The check on twice the point count is what keeps both series inside the arrays.
    g_maxPoints = 64;
    HandBuiltFile ca;
    ca.version = 3;
    ca.texts = {"CA", "Chronoamperometry", "", "", "", ""};
    ca.blockA[28] = 1;  // dualChannelData
    ca.blockB[1] = 4;
    ca.blockB[6] = 31;  // the most that fits two planes of 64
    ca.floats[9] = 0.5f;
    for (int i = 0; i < 31; ++i) ca.yValues.push_back(static_cast<float>(i)), ca.yValues.push_back(-1.0f);
    CDocFile file;
    ASSERT_EQ(Read(ca.Bytes(), file), 1);
    EXPECT_LE(2 * file.m_fields.pointCount, g_maxPoints);
    EXPECT_EQ(file.m_yData[0], 0.0f);
    EXPECT_EQ(file.m_xData[0], 0.5f);
}

// Unlike a damaged file this one returns 1, with a message and without data: the count is 0 and
// the technique goes back to 0. A caller therefore cannot take 1 to mean that there are points.
TEST_F(DocFileTest, ATechniqueThatIsNotOfferedReadsAsAnEmptySet)
{
    HandBuiltFile built = FivePointCv(27);
    built.blockB[1] = 11;  // i-t
    ui.QueueMessageResult(plat::MessageResult::Ok);
    CDocFile file;
    EXPECT_EQ(Read(built.Bytes(), file, 100), 1);
    EXPECT_EQ(file.m_fields.pointCount, 0);
    EXPECT_EQ(file.m_fields.technique, 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "This file belongs to a non-valid technique.\nData can not be read.");
}

TEST_F(DocFileTest, ImpedanceCircuitTablesOfBothRecordFormats)
{
    // The word carries both the count and the record format: 2 means two records of 216 bytes,
    // 1003 means three of 276 bytes, the thousands marking the longer form.
    for (const std::int32_t word : {2, 1003}) {
        HandBuiltFile built = FivePointCv(27);
        built.texts = {"IMP", "A.C. Impedance", "", "", "", ""};
        built.blockA[3] = 1;  // srcSimulation
        built.blockB[1] = 14;
        built.blockB[6] = 1;
        built.yValues = {};
        ByteWriter w;
        for (float v : {1000.0f, 1000.0f, 5.0f, -2.0f}) w.F32(v);  // X(0), X(1), Y(0), Y(1)
        w.I32(1);                                                   // one wire
        w.Zeros(180);
        w.I32(word);
        const int count = word % 1000;
        const std::size_t size = word >= 1000 ? 276 : 216;
        for (int k = 0; k < count; ++k) {
            std::vector<std::uint8_t> record(size, 0);
            record[10] = 'T';
            const std::int32_t kind = 5;
            std::memcpy(record.data() + 12, &kind, 4);
            const float value = 10.0f * (k + 1);
            std::memcpy(record.data() + 24, &value, 4);
            const std::int32_t last = 77;
            // A mark in the last four bytes of the record, at 212 in the short form and 272 in the
            // long one. After reading it is expected at 272 for both, which shows that the tail of
            // a short record was moved.
            std::memcpy(record.data() + (size == 216 ? 212 : 272), &last, 4);
            w.bytes.insert(w.bytes.end(), record.begin(), record.end());
        }
        auto bytes = built.Bytes();
        bytes.insert(bytes.end(), w.bytes.begin(), w.bytes.end());

        CDocFile file;
        ASSERT_EQ(Read(bytes, file), 1) << word;
        EXPECT_EQ(file.m_wireCount, 1);
        EXPECT_EQ(file.m_elementCount, count);
        EXPECT_EQ(file.m_xData[0], 1000.0f);
        // The table is filled from index 1, so index 2 holds the second record, whose value is 10
        // * (1 + 1) = 20.
        const auto& second = file.m_circuitElements[2];
        std::int32_t atLast = 0;
        std::memcpy(&atLast, second.data() + 272, 4);
        EXPECT_EQ(atLast, 77) << word;
        float value = 0;
        std::int32_t shape = 0;
        if (word < 1000) {
            std::memcpy(&value, second.data() + 28, 4);  // moved from byte 24
            std::memcpy(&shape, second.data() + 24, 4);  // kind 5 is 4 or above
            EXPECT_EQ(value, 20.0f);
            EXPECT_EQ(shape, 2);
        } else {
            std::memcpy(&value, second.data() + 24, 4);
            EXPECT_EQ(value, 20.0f);
            EXPECT_EQ(file.m_elementCount, 3);
        }
    }
}

TEST_F(DocFileTest, ACircuitCountAboveTheTablesIsRefused)
{
    HandBuiltFile built = FivePointCv(27);
    built.blockA[3] = 1;
    built.blockB[1] = 14;
    // With no points the circuit table follows the parameters directly, so the word 41 stands
    // where the wire count is read.
    built.blockB[6] = 0;
    built.yValues = {};
    ByteWriter w;
    w.I32(41);
    auto bytes = built.Bytes();
    bytes.insert(bytes.end(), w.bytes.begin(), w.bytes.end());
    ui.QueueMessageResult(plat::MessageResult::Ok);
    CDocFile file;
    EXPECT_EQ(Read(bytes, file), 0);
    EXPECT_EQ(ui.Messages().at(0).text, "Not a proper data file.");
}

// The third argument of Read is the selected model. The stored mode 2 survives with model 660 and
// is read as 1 with model 100.
TEST_F(DocFileTest, ImpedanceModeTwoDependsOnTheSelectedModel)
{
    HandBuiltFile built = FivePointCv(27);
    built.blockB[85] = 2;
    CDocFile listed;
    ASSERT_EQ(Read(built.Bytes(), listed, 660), 1);
    EXPECT_EQ(listed.m_fields.impMeasureMode2, 2);
    CDocFile other;
    ASSERT_EQ(Read(built.Bytes(), other, 100), 1);
    EXPECT_EQ(other.m_fields.impMeasureMode2, 1);
    // Before version 26 the word follows the first impedance mode.
    built.version = 25;
    CDocFile old;
    ASSERT_EQ(Read(built.Bytes(), old), 1);
    EXPECT_EQ(old.m_fields.impMeasureMode2, 1);
}

TEST_F(DocFileTest, SweepStepXRestartsAtEachStoredBoundary)
{
    HandBuiltFile built = FivePointCv(27);
    built.blockB[1] = 27;
    built.blockB[6] = 6;
    // The boundaries are running ends, 2, 4, 6 and so on, so the six points fall into three
    // segments of two: a sweep, a step and a second sweep.
    for (int k = 0; k < 12; ++k) built.blockB[38 + k] = 2 * (k + 1);  // segmentFlags
    built.floats[9] = 0.01f;                                            // sampleIntervalUsed
    built.floats[15] = 0.5f;                                            // runTime
    built.floats[89] = 0.2f;                                            // stepInitE[0]
    built.floats[95] = 0.4f;                                            // stepFinalE[0]
    built.floats[90] = 0.3f;                                            // stepInitE[1]
    built.floats[96] = 0.1f;                                            // stepFinalE[1]
    built.yValues = {1, 2, 3, 4, 5, 6};
    // The file itself, without the readers' display check: single-channel segments show only
    // through segment boundaries that no file carries.
    const auto path = dir / "in.bin";
    doctest_support::WriteBytes(path, built.Bytes());
    CDocFile file;
    // Serialize is called directly here, so the signature is set by hand and the file opened
    // first.
    file.m_signature = 62080;
    ASSERT_TRUE(file.OpenForReading(path.string()));
    ASSERT_EQ(file.Serialize(), 1);
    const std::vector<float> x(file.m_xData.begin(), file.m_xData.begin() + 6);
    // A sweep's first point lies one interval past its initial potential, towards the final one:
    // up from 0.2 to 0.21, down from 0.3 to 0.29. The step between them counts time in units of
    // 0.5. The sums are formed in float because the vectors are compared exactly.
    const float a = 0.2f + 0.01f;
    const float b = 0.3f - 0.01f;
    EXPECT_EQ(x, (std::vector<float>{a, a + 0.01f, 0.5f, 1.0f, b, b - 0.01f}));
}

// The arrays take the capacity without being cleared: beyond what the file held they read as the
// zeros that fully written arrays held.
TEST_F(DocFileTest, ArraysHoldTheCapacityAndReadZeroBeyondTheFile)
{
    g_maxPoints = 1 << 18;  // large enough to be mapped
    CDocFile file;
    ASSERT_EQ(Read(FivePointCv(27).Bytes(), file), 1);
    for (const DataArray* array : {&file.m_xData, &file.m_yData, &file.m_zData, &file.m_wData}) {
        ASSERT_EQ(array->size(), std::size_t{1} << 18);
        // Starts at the first index past the five points and samples in strides. The last stride
        // ends short of the array's end, so the final element is checked separately.
        for (std::size_t i = 5; i < array->size(); i += 4093) EXPECT_EQ((*array)[i], 0.0f) << i;
        EXPECT_EQ((*array)[array->size() - 1], 0.0f);
    }
    EXPECT_EQ(file.m_yData[4], 5.0f);
}
