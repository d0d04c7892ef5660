// Text listings opened as documents and imported through File > Import Text File, and the round
// trip through the listing that Save writes beside the data file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>
#include <memory>
#include <system_error>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "app/SettingsGlobals.h"
#include "files/FileGlobals.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "tests/TestEnvironment.h"
#include "tests/support/TestPaths.h"

namespace {

// Tests copy these listings into their own directory before use, so that a test can choose the
// name and extension it needs and the original stays as it was.
const std::filesystem::path kFixtures = test_paths::Fixtures() / "text";

// Gives a test its own directory and known settings, and drives a CIzDoc through its commands. A
// test queues the dialog and message answers in TestUi(), then calls OnOpenDocument or sends a
// command through DocCommandTarget, and at the end reads the document's fields and the messages
// shown. The answers have to be queued before the call, since they are taken while it runs.
class TextDocument : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs at the same time apart and the test's name keeps the tests of
        // one run apart, so a file written by one cannot satisfy an existence check in another.
        dir = std::filesystem::temp_directory_path() /
              ("izlab-text-document-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // These are globals that outlive a test, so a value set by an earlier one would carry
        // over. A test that needs another value sets it in its own body, after this has run.
        g_overrideWarning = 0;
        g_saveTextAsWell = 0;
        g_commandsLocked = 0;
    }
    void TearDown() override
    {
        // TearDown also runs when a failed ASSERT has ended the body early, so a round trip that
        // stops halfway does not hand its separator or its text copy setting to the next test.
        g_saveTextAsWell = 0;
        g_textSeparator = 0;
        // With an error code to fill, remove_all does not throw when a file cannot be removed, and
        // the test's result stands.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::filesystem::path CopyFixture(const char* name, const char* as)
    {
        const auto path = dir / as;
        // Without an overwrite option copy_file throws when the target exists, so one test can use
        // a given name for a copy once.
        std::filesystem::copy_file(kFixtures / name, path);
        return path;
    }

    static plat::FileDialogResult Chosen(const std::filesystem::path& path)
    {
        // Members other than the path, filterIndex among them, keep their defaults; a caller that
        // needs a filter sets it on the returned value.
        plat::FileDialogResult result;
        result.paths = {path};
        return result;
    }

    std::filesystem::path dir;
};

TEST_F(TextDocument, TextNamesInAnyCaseOpenAsUnsavedDocuments)
{
    // Both copies hold the same listing, so the name alone decides the road. One extension is in
    // capitals and the other in mixed case, which a comparison that minds case would miss.
    for (const char* name : {"DATA.TXT", "x.Csv"}) {
        SCOPED_TRACE(name);
        const auto path = CopyFixture("lsv.txt", name);
        auto doc = std::make_unique<CIzDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(path.string()));
        EXPECT_EQ(doc->m_dataParams.technique, 1);
        EXPECT_EQ(doc->m_dataParams.pointCount, 5);
        // Index 4 is the last of the five points, so this also shows that the rows were read to
        // the end.
        EXPECT_FLOAT_EQ(doc->m_xDisp[4], 0.2f);
        EXPECT_FLOAT_EQ(doc->m_yDisp[4], 4e-6f);
        EXPECT_EQ(doc->m_titleText, name);
        EXPECT_EQ(doc->m_dataFilePath, path.string());
        EXPECT_EQ(doc->m_openedPath, path.string());
        EXPECT_EQ(g_openPath, path.string());
        // Points taken from text count as unsaved although a file is behind them; a data file
        // opened by the binary road gives 1 here.
        EXPECT_EQ(doc->m_dataSaved, 0);
        EXPECT_EQ(doc->m_titlePending, 1);
        EXPECT_TRUE(TestUi().Messages().empty());
    }
}

TEST_F(TextDocument, TextFileWhileCommandsAreLockedFailsWithoutAMessage)
{
    const auto path = CopyFixture("lsv.txt", "a.txt");
    auto doc = std::make_unique<CIzDoc>();
    // The check that follows is an EXPECT and not an ASSERT, so the lock is taken off again even
    // when it fails.
    g_commandsLocked = 1;
    EXPECT_FALSE(doc->OnOpenDocument(path.string()));
    g_commandsLocked = 0;
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(TextDocument, UnreadableTextIsRefusedWithTheImportsOneMessage)
{
    const auto path = dir / "bad.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the document opens it.
    std::ofstream(path) << "no listing here\n";
    auto doc = std::make_unique<CIzDoc>();
    // Parameters and title are copied before the attempt, so that a refusal which had already
    // changed part of the document would show.
    const ExperimentParams before = doc->m_dataParams;
    const std::string titleBefore = doc->m_titleText;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ASSERT_FALSE(doc->OnOpenDocument(path.string()));
    const auto& shown = TestUi().Messages();
    ASSERT_EQ(shown.size(), 1u);
    // Just the start is compared here, enough to tell that the import's refusal with its line
    // reached the user.
    EXPECT_TRUE(shown[0].text.starts_with("Not a proper text file.\nLine 1: ")) << shown[0].text;
    EXPECT_EQ(doc->m_titleText, titleBefore);
    EXPECT_TRUE(doc->m_dataFilePath.empty());
    EXPECT_TRUE(doc->m_dataParams == before);
    // A new document counts as saved, and a refused open has to leave it so.
    EXPECT_EQ(doc->m_dataSaved, 1);
}

TEST_F(TextDocument, ImportTextCancelledAtTheOverrideWarningChangesNothing)
{
    const auto path = CopyFixture("dpv.txt", "dpv.txt");
    auto doc = std::make_unique<CIzDoc>();
    // Unsaved data and the warning setting together set the stage for the question that is
    // cancelled below.
    doc->m_dataSaved = 0;
    g_overrideWarning = 1;
    TestUi().QueueMessageResult(plat::MessageResult::Cancel);
    DocCommandTarget target(*doc);
    // The command returns true although the user cancelled, so the result cannot tell whether
    // anything was imported; the checks below have to.
    ASSERT_TRUE(target.OnCommand(kIdFileImportText));
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text,
              "Present data will be lost. \nTo avoid the data lost, please click File New before import.");
    // No file was asked for, which fixes the order: the warning comes first and the file dialog
    // after it.
    EXPECT_TRUE(TestUi().OpenFileRequests().empty());
    // A new document holds 0 here and this listing gives 6, so an import that went on after Cancel
    // would show.
    EXPECT_EQ(doc->m_dataParams.technique, 0);

    // The same document and command again, now with Ok, which proves that the cancelled attempt
    // left nothing behind that blocks a later import.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueOpenFiles(Chosen(path));
    ASSERT_TRUE(target.OnCommand(kIdFileImportText));
    ASSERT_EQ(TestUi().OpenFileRequests().size(), 1u);
    EXPECT_EQ(TestUi().OpenFileRequests()[0].title, "Import Text File");
    EXPECT_EQ(doc->m_dataParams.technique, 6);
    EXPECT_EQ(doc->m_dataParams.pointCount, 3);
    // The title differs from the name of the chosen file, dpv.txt, so it is not simply that name
    // passed on.
    EXPECT_EQ(doc->m_titleText, "DPV.BIN");
    EXPECT_EQ(doc->m_dataSaved, 0);
}

TEST_F(TextDocument, ImportTextRefusesOtherExtensions)
{
    // The content is a listing that opens well under a text name, so the refusal can come from the
    // extension alone.
    const auto path = CopyFixture("lsv.txt", "lsv.dat");
    auto doc = std::make_unique<CIzDoc>();
    // The dialog itself lets the path through; the extension is checked on what it returns.
    TestUi().QueueOpenFiles(Chosen(path));
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    DocCommandTarget(*doc).OnCommand(kIdFileImportText);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "File must have a .txt extension.");
    EXPECT_EQ(doc->m_dataParams.pointCount, 0);
}

// One technique's set-up for the round trip: a few non-default parameters and the curve.
struct RoundTripCase {
    const char* name;
    std::int32_t technique;
    // A plain function pointer, so the lambdas in the table cannot capture anything. The caller
    // sets technique, pointCount and the run date itself.
    void (*fill)(ExperimentParams&);
};

// Each range is chosen to hold exactly the 40 points the tests fill in, because the import can cut
// rows that lie beyond the range of the header. Other tests take entry 0 as the CV case, so it has
// to stay first.
const RoundTripCase kRoundTrips[] = {
    {"CV", TechId::CV,
     [](ExperimentParams& p) {
         // One segment from 0 to 0.39 V in steps of 0.01 V is 39 steps, hence 40 points; a second
         // segment would make room for more.
         p.initE = 0.0f, p.highE = 0.39f, p.lowE = 0.0f, p.initPolarity = 1.0f;
         p.scanRate = 0.1f, p.sampleIntervalUsed = 0.01f, p.quietTime = 2.0f;
         p.segments = 1.0f, p.segmentFrom = p.segmentTo = 1;
     }},
    {"LSV", TechId::LSV,
     [](ExperimentParams& p) {
         // From -0.2 to 0.19 V is 0.39 V, again 39 steps of 0.01 V and 40 points.
         p.initE = -0.2f, p.finalE = 0.19f, p.scanRate = 0.05f, p.sampleIntervalUsed = 0.01f, p.quietTime = 2.0f;
     }},
    {"DPV", TechId::DPV,
     [](ExperimentParams& p) {
         p.initE = -0.5f, p.finalE = -0.11f, p.incrE = 0.01f, p.amplitude = 0.05f, p.pulseWidth = 0.05f;
         p.sampleWidth = 0.0167f, p.pulsePeriod = 0.5f, p.quietTime = 2.0f, p.sampleIntervalUsed = 0.01f;
     }},
    {"NPV", TechId::NPV,
     [](ExperimentParams& p) {
         // The one case that scans downwards, from 0 to -0.39 V, with the increment still given as
         // a positive number.
         p.initE = 0.0f, p.finalE = -0.39f, p.incrE = 0.01f, p.pulseWidth = 0.05f, p.pulsePeriod = 0.2f;
         p.quietTime = 2.0f, p.sampleIntervalUsed = 0.01f;
     }},
    {"OCPT", TechId::OCPT,
     [](ExperimentParams& p) {
         // Here time sets the count: 40 s at one sample a second.
         p.runTime = 40.0f, p.highE = 1.0f, p.lowE = -1.0f, p.sampleIntervalUsed = 1.0f;
     }},
};

std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps the line ends as they are on disk. A file that cannot be opened reads as
    // an empty string, which then fails the comparison with a listing that has content.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The listing without its "File:" line, which names the file it was written beside.
std::string WithoutFileLine(const std::string& listing)
{
    std::string kept;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find('\n', start);
        // The end is moved past the line feed so that the line keeps it; a last line without one
        // ends at the end of the text. From "a\nFile: x\nb" the pieces are "a\n", "File: x\n" and
        // "b", and "a\nb" is kept.
        end = end == std::string::npos ? listing.size() : end + 1;
        const std::string_view line(listing.data() + start, end - start);
        if (!line.starts_with("File:")) kept.append(line);
        start = end;
    }
    return kept;
}

// The points of the round trip, n of them, shown whole and not saved yet.
void FillCurve(CIzDoc& doc)
{
    // The count is read from m_params, so the caller sets pointCount first.
    const std::int32_t n = doc.m_params.pointCount;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        doc.m_xRaw[i] = 0.01f * static_cast<float>(i);
        // The square makes the curve bend, so neighbouring points differ by changing amounts:
        // point 39 is 0.39 and 1.521e-3.
        doc.m_yRaw[i] = 1e-6f * static_cast<float>(i * i);
        doc.m_xDisp[i] = doc.m_xRaw[i];
        doc.m_yDisp[i] = doc.m_yRaw[i];
    }
    // Copies the parameters as they stand now, so whatever the caller wants in the listing has to
    // be set before this call.
    doc.m_dataParams = doc.m_params;
    doc.m_dataParams.displayFrom = 0;
    doc.m_dataParams.displayTo = n;
    doc.m_dataSaved = 0;
}

// Data saved with its text copy, under each separator, open again from the listing with the same
// technique, date, header, note and points; listed again, they give the same text.
TEST_F(TextDocument, ListingWrittenBySaveReadsBackTheSameData)
{
    for (const RoundTripCase& trip : kRoundTrips) {
        for (std::int32_t separator : {0, 1, 2}) {
            SCOPED_TRACE(std::string(trip.name) + " separator " + std::to_string(separator));
            g_textSeparator = separator;
            g_saveTextAsWell = 1;
            auto saved = std::make_unique<CIzDoc>();
            ExperimentParams& p = saved->m_params;
            constexpr std::int32_t n = 40;
            p.technique = trip.technique;
            p.pointCount = n;
            trip.fill(p);
            p.runYear = 2026, p.runMonth = 9, p.runDay = 15, p.runHour = 10, p.runMinute = 20, p.runSecond = 30;
            saved->m_paramText[2] = "round trip header";
            saved->m_paramText[3] = "a note";
            FillCurve(*saved);
            // Names such as "CV0" and "CV1" differ in each round, so the existence check below
            // cannot be met by a listing from an earlier round.
            const auto base = dir / (std::string(trip.name) + std::to_string(separator));
            TestUi().QueueSaveFile(Chosen(base));
            DocCommandTarget(*saved).OnCommand(kIdFileSaveAs);
            // The extension is added to the whole name given in the dialog, which has none.
            const auto listing = std::filesystem::path(base.string() + ".txt");
            ASSERT_TRUE(std::filesystem::exists(listing));

            auto opened = std::make_unique<CIzDoc>();
            ASSERT_TRUE(opened->OnOpenDocument(listing.string()));
            const ExperimentParams& d = opened->m_dataParams;
            EXPECT_EQ(d.technique, trip.technique);
            EXPECT_EQ((std::vector{d.runYear, d.runMonth, d.runDay, d.runHour, d.runMinute, d.runSecond}),
                      (std::vector{2026, 9, 15, 10, 20, 30}));
            EXPECT_EQ(opened->m_dataText[2], "round trip header");
            EXPECT_EQ(opened->m_dataText[3], "a note");
            ASSERT_EQ(d.pointCount, n);
            for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
                // The allowance of 1e-3 is a tenth of the 0.01 step, so a point shifted by one
                // place still fails.
                EXPECT_NEAR(opened->m_xDisp[i], saved->m_xDisp[i], 1e-3f) << i;
                // The allowance is a thousandth of the value; the small constant keeps it above
                // zero for point 0, whose value is 0.
                EXPECT_NEAR(opened->m_yDisp[i], saved->m_yDisp[i], std::fabs(saved->m_yDisp[i]) * 1e-3f + 1e-12f)
                    << i;
            }

            const auto again = dir / (std::string(trip.name) + std::to_string(separator) + "again");
            TestUi().QueueSaveFile(Chosen(again));
            DocCommandTarget(*opened).OnCommand(kIdFileSaveAs);
            // The two files have different names, so their "File:" lines differ rightly and are
            // left out.
            EXPECT_EQ(WithoutFileLine(ReadAll(std::filesystem::path(again.string() + ".txt"))),
                      WithoutFileLine(ReadAll(listing)));
        }
    }
}

// Data that never carried a run date (month 0) and data marked only as fitted list a date line
// and a header that the import takes back: the month stays 0, the rest of the date comes back.
TEST_F(TextDocument, ListingWithoutARunMonthOrADataSourceReadsBack)
{
    g_saveTextAsWell = 1;
    auto saved = std::make_unique<CIzDoc>();
    ExperimentParams& p = saved->m_params;
    p.technique = TechId::CV;
    p.pointCount = 40;
    // Takes the CV range of 40 points, which matches the pointCount set above.
    kRoundTrips[0].fill(p);
    p.runYear = 2026, p.runMonth = 0, p.runDay = 7, p.runHour = 10, p.runMinute = 20, p.runSecond = 30;
    p.srcFitted = 1;
    FillCurve(*saved);
    const auto base = dir / "undated";
    TestUi().QueueSaveFile(Chosen(base));
    DocCommandTarget(*saved).OnCommand(kIdFileSaveAs);
    const auto listing = std::filesystem::path(base.string() + ".txt");
    ASSERT_TRUE(std::filesystem::exists(listing));

    auto opened = std::make_unique<CIzDoc>();
    ASSERT_TRUE(opened->OnOpenDocument(listing.string()));
    EXPECT_TRUE(TestUi().Messages().empty());
    const ExperimentParams& d = opened->m_dataParams;
    EXPECT_EQ((std::vector{d.runYear, d.runMonth, d.runDay, d.runHour, d.runMinute, d.runSecond}),
              (std::vector{2026, 0, 7, 10, 20, 30}));
    // The fitted mark set before the save does not come back: the flags add up to 0 after the
    // import.
    EXPECT_EQ(d.srcExperiment + d.srcSimulation + d.srcFitted, 0);
    EXPECT_EQ(d.pointCount, 40);
}

// Only ".txt" and ".csv" go the text way: a data file keeps the binary road under any other name.
TEST_F(TextDocument, DataFilesKeepTheBinaryRoadUnderOtherNames)
{
    auto saved = std::make_unique<CIzDoc>();
    ExperimentParams& p = saved->m_params;
    p.technique = TechId::LSV;
    p.pointCount = 3;
    p.initE = -0.2f, p.finalE = 0.2f, p.highE = 0.2f, p.lowE = -0.2f, p.initPolarity = 1.0f;
    p.scanRate = 0.1f, p.sampleIntervalUsed = 0.1f;
    for (std::size_t i = 0; i < 3; ++i) {
        saved->m_xRaw[i] = saved->m_xDisp[i] = 0.1f * static_cast<float>(i);
        saved->m_yRaw[i] = saved->m_yDisp[i] = 1e-6f * static_cast<float>(i + 1);
    }
    // FillCurve is not used here, so the parameters and the shown range are set for the document's
    // data by hand.
    saved->m_dataParams = p;
    saved->m_dataParams.displayTo = 3;
    const auto data = dir / "x.bin";
    TestUi().QueueSaveFile(Chosen(data));
    DocCommandTarget(*saved).OnCommand(kIdFileSaveAs);
    ASSERT_TRUE(std::filesystem::exists(data));

    for (const char* name : {"x.bin", "x.dat", "x"}) {
        SCOPED_TRACE(name);
        const auto path = dir / name;
        // The first name is the saved file itself, and copying a file onto itself would throw.
        if (path != data) std::filesystem::copy_file(data, path);
        auto doc = std::make_unique<CIzDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(path.string()));
        EXPECT_EQ(doc->m_dataParams.technique, TechId::LSV);
        ASSERT_EQ(doc->m_dataParams.pointCount, 3);
        EXPECT_FLOAT_EQ(doc->m_yRaw[2], 3e-6f);
        // Unlike a document opened from text, this one counts as saved.
        EXPECT_EQ(doc->m_dataSaved, 1);
        EXPECT_TRUE(TestUi().Messages().empty());
    }
}

}  // namespace

namespace {

// Save As in the CSV form, then that file read back by File > Import Text File and by File > Open:
// the same technique and points each way.
TEST_F(TextDocument, CsvWrittenBySaveAsImportsBack)
{
    constexpr int kCsvFilter = 2;
    constexpr std::int32_t n = 40;
    auto saved = std::make_unique<CIzDoc>();
    ExperimentParams& p = saved->m_params;
    p.technique = TechId::CV;
    p.pointCount = n;
    kRoundTrips[0].fill(p);
    p.runYear = 2026, p.runMonth = 9, p.runDay = 15, p.runHour = 10, p.runMinute = 20, p.runSecond = 30;
    FillCurve(*saved);
    g_textSeparator = 1;
    plat::FileDialogResult asCsv = Chosen(dir / "run");
    // The chosen name has no extension and the setting for a text copy is off, so the filter is
    // what asks for the CSV form and the ".csv" in the result.
    asCsv.filterIndex = kCsvFilter;
    TestUi().QueueSaveFile(asCsv);
    DocCommandTarget(*saved).OnCommand(kIdFileSaveAs);
    const auto csv = dir / "run.csv";
    ASSERT_TRUE(std::filesystem::exists(csv));

    auto imported = std::make_unique<CIzDoc>();
    TestUi().QueueOpenFiles(Chosen(csv));
    ASSERT_TRUE(DocCommandTarget(*imported).OnCommand(kIdFileImportText));
    auto opened = std::make_unique<CIzDoc>();
    ASSERT_TRUE(opened->OnOpenDocument(csv.string()));
    // Neither road gave a warning, so no row was passed over or cut on the way back.
    EXPECT_TRUE(TestUi().Messages().empty());
    for (const CIzDoc* doc : {imported.get(), opened.get()}) {
        const ExperimentParams& d = doc->m_dataParams;
        EXPECT_EQ(d.technique, TechId::CV);
        ASSERT_EQ(d.pointCount, n);
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            EXPECT_NEAR(doc->m_xDisp[i], saved->m_xDisp[i], 1e-3f) << i;
            EXPECT_NEAR(doc->m_yDisp[i], saved->m_yDisp[i], std::fabs(saved->m_yDisp[i]) * 1e-3f + 1e-12f) << i;
        }
    }
}

}  // namespace

namespace {

// A sweep listing with rows past its range and a row of NaN, imported into a document: the
// document takes the sweep's points, all finite, and the warning names the lines.
TEST_F(TextDocument, ImportedRowsPassedOverAreSaidAndTheDocumentTakesTheRest)
{
    const auto path = dir / "long.txt";
    {
        std::ofstream out(path, std::ios::binary);
        for (const char* line : {"May 5, 2026   09:07:03", "Cyclic Voltammetry", "", "Init E (V) = 0",
                                 "High E (V) = 0.1", "Low E (V) = 0", "Init P/N = P", "Segment = 2",
                                 "Sample Interval (V) = 0.01", "Potential/V, Current/A", "", "0, nan"})
            out << line << "\r\n";
        for (int i = 0; i < 200; ++i) out << 0.01 * (i < 10 ? i : 20 - i) << ", " << 1e-6 * i << "\r\n";
    }
    auto doc = std::make_unique<CIzDoc>();
    TestUi().QueueOpenFiles(Chosen(path));
    // One answer is enough, since the skipped row and the cut rows are told in the same message.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ASSERT_TRUE(DocCommandTarget(*doc).OnCommand(kIdFileImportText));
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text,
              "Rows with a value that is not a finite number were skipped: line 12.\n"
              "179 rows from line 34 on lie beyond the range of the header (21 points) and were not imported.");
    const ExperimentParams& d = doc->m_dataParams;
    EXPECT_EQ(d.technique, TechId::CV);
    ASSERT_EQ(d.pointCount, 21);
    for (std::size_t i = 0; i < 21; ++i) {
        EXPECT_TRUE(std::isfinite(doc->m_yRaw[i])) << i;
        EXPECT_FLOAT_EQ(doc->m_yRaw[i], 1e-6f * static_cast<float>(i)) << i;
    }
}

}  // namespace
