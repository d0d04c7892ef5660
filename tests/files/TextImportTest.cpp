// Listings of the current and the old layout read back by the text import.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>
#include <random>
#include <fstream>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "files/TextImportTables.h"
#include "tests/files/DocFileTestSupport.h"
#include "tests/support/TestPaths.h"

namespace {

using doctest_support::DocFileTest;

// Tests open these listings by name, and the damage test at the end takes every file in the
// directory as a seed, so a file added here takes part in that test too.
const std::filesystem::path kFixtures = test_paths::Fixtures() / "text";

// Raises the point limit for the length of a test and offers ways to import a stored listing or
// one built from lines. A test builds a CDocFile, imports into it, then checks the returned 1 or
// 0, the fields and arrays, and the messages collected in ui.
class TextImportTest : public DocFileTest {
protected:
    void SetUp() override
    {
        savedMaxPoints = g_maxPoints;
        // Set before the base class is set up and before a test builds its CDocFile. 4096 leaves
        // room for the 3000-row listings below, so a shorter result there comes from another rule
        // than the array limit.
        g_maxPoints = 4096;
        DocFileTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the base class is taken down while the raised limit still
        // holds, and the old value returns last, also after a test that set its own.
        DocFileTest::TearDown();
        g_maxPoints = savedMaxPoints;
    }

    int ImportFixture(CDocFile& file, const std::string& name)
    {
        return file.ReadTextFile((kFixtures / name).string());
    }

    // Writes the lines, each ended by CR LF, and imports them.
    int ImportLines(CDocFile& file, const std::vector<std::string>& lines, const char* eol = "\r\n")
    {
        const auto path = dir / "in.txt";
        // Binary mode writes the line ends just as given. The file is replaced on each call, so a
        // test can import many listings in turn.
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines) out << line << eol;
        // Closing flushes the text; the import opens the path anew and would otherwise miss what
        // is still in the buffer.
        out.close();
        return file.ReadTextFile(path.string());
    }

    // Empty when nothing was shown, since back() on an empty list is undefined. That lets a test
    // print it after a failed import without checking first.
    std::string LastMessage() const { return ui.Messages().empty() ? std::string() : ui.Messages().back().text; }

    std::int32_t savedMaxPoints = 0;
};

void ExpectPoints(const CDocFile& file, const std::vector<std::pair<float, float>>& points)
{
    // A wrong count leaves this helper, so the loop cannot read past the points the import gave;
    // the calling test itself goes on.
    ASSERT_EQ(file.m_fields.pointCount, static_cast<std::int32_t>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(file.m_xData[i], points[i].first) << i;
        EXPECT_FLOAT_EQ(file.m_yData[i], points[i].second) << i;
    }
}

TEST_F(TextImportTest, CyclicVoltammogramReadsHeaderParametersAndRowsWithEitherLineEnd)
{
    for (const char* name : {"cv_crlf.txt", "cv_lf.txt"}) {
        SCOPED_TRACE(name);
        CDocFile file;
        ASSERT_EQ(ImportFixture(file, name), 1) << LastMessage();
        const ExperimentParams& p = file.m_fields;
        EXPECT_EQ(p.technique, 0);
        // Slots 0 and 1 hold the technique's short name and its title, 2 the header and 3 the
        // note, the same slots that the document tests fill and read.
        EXPECT_EQ(file.m_text[0], "CV");
        EXPECT_EQ(file.m_text[1], "Cyclic Voltammetry");
        EXPECT_EQ(file.m_text[2], "CV test");
        EXPECT_EQ(file.m_text[3], "golden");
        EXPECT_EQ(file.m_fileTitle, "RUN1.BIN");
        EXPECT_EQ((std::vector{p.runYear, p.runMonth, p.runDay, p.runHour, p.runMinute, p.runSecond}),
                  (std::vector{2026, 9, 5, 9, 7, 3}));
        EXPECT_EQ(p.srcExperiment, 1);
        EXPECT_EQ(p.procSmoothed, 1);
        EXPECT_EQ(p.runResultA, 100);
        EXPECT_EQ(p.runResultB, 1);
        EXPECT_FLOAT_EQ(p.highE, 0.4f);
        EXPECT_FLOAT_EQ(p.lowE, -0.2f);
        EXPECT_FLOAT_EQ(p.initPolarity, 1.0f);
        EXPECT_FLOAT_EQ(p.scanRate, 0.1f);
        // The segment count is kept as a float, while the last segment shown is an integer; the
        // import fills both from the listing.
        EXPECT_FLOAT_EQ(p.segments, 2.0f);
        EXPECT_EQ(p.segmentTo, 2);
        EXPECT_FLOAT_EQ(p.sampleInterval, 0.001f);
        EXPECT_FLOAT_EQ(p.sensitivity, 1e-5f);
        // This value goes with the technique: 1 in the cyclic cases, 0 for differential pulse and
        // 2 for normal pulse, in the current layout and the old one alike.
        EXPECT_EQ(p.peakShape, 1);
        EXPECT_EQ(p.plotKind, 1);
        ExpectPoints(file, {{0.0f, 1e-6f}, {0.1f, 2e-6f}, {0.2f, -3.5e-6f}, {0.1f, 4e-6f}});
    }
}

TEST_F(TextImportTest, LinearSweepStopsParametersAtAutoSensAndTakesItsRangeFromTheSweep)
{
    CDocFile file;
    ASSERT_EQ(ImportFixture(file, "lsv.txt"), 1) << LastMessage();
    const ExperimentParams& p = file.m_fields;
    EXPECT_EQ(p.technique, 1);
    EXPECT_EQ(p.runMonth, 3);
    EXPECT_EQ(file.m_text[2], "");
    EXPECT_EQ(p.runResultA, 123);
    EXPECT_EQ(p.runResultB, 0);
    EXPECT_FLOAT_EQ(p.quietTime, 2.0f);
    EXPECT_FLOAT_EQ(p.highE, 0.2f);
    EXPECT_FLOAT_EQ(p.lowE, -0.2f);
    // 1 for a sweep that rises, here from -0.2 to 0.2 V; the sweeps below that fall, such as 0 to
    // -0.4 V, give 0.
    EXPECT_FLOAT_EQ(p.initPolarity, 1.0f);
    ExpectPoints(file, {{-0.2f, 0.0f}, {-0.1f, 1e-6f}, {0.0f, 2e-6f}, {0.1f, 3e-6f}, {0.2f, 4e-6f}});
}

TEST_F(TextImportTest, DifferentialPulsePolarographyReadsTabRowsUpToSummary)
{
    CDocFile file;
    ASSERT_EQ(ImportFixture(file, "dpv.txt"), 1) << LastMessage();
    const ExperimentParams& p = file.m_fields;
    EXPECT_EQ(p.technique, 6);
    EXPECT_EQ(p.polarographicMode, 1);
    EXPECT_EQ((std::vector{p.runYear, p.runMonth, p.runDay, p.runHour, p.runMinute, p.runSecond}),
              (std::vector{2024, 9, 15, 10, 20, 30}));
    EXPECT_FLOAT_EQ(p.amplitude, 0.05f);
    EXPECT_FLOAT_EQ(p.pulseWidth, 0.05f);
    EXPECT_FLOAT_EQ(p.sampleWidth, 0.0167f);
    EXPECT_FLOAT_EQ(p.pulsePeriod, 0.5f);
    // The step from the first row to the second, -0.5 to -0.496. It is compared with an allowance
    // because a difference of such floats carries a rounding error that is large beside 0.004.
    EXPECT_NEAR(p.sampleIntervalUsed, 0.004f, 1e-6f);
    EXPECT_EQ(p.peakShape, 0);
    // The rows end at -0.492 V, so the upper limit of 0.1 V cannot have come from them.
    EXPECT_FLOAT_EQ(p.highE, 0.1f);
    EXPECT_FLOAT_EQ(p.lowE, -0.5f);
    EXPECT_FLOAT_EQ(p.initPolarity, 1.0f);
    ExpectPoints(file, {{-0.5f, 1.357e-14f}, {-0.496f, 2.055e-7f}, {-0.492f, 3.503e-7f}});
}

TEST_F(TextImportTest, NormalPulseTitleInCapitalsAndBlankSeparatedRows)
{
    CDocFile file;
    ASSERT_EQ(ImportFixture(file, "npv.txt"), 1) << LastMessage();
    const ExperimentParams& p = file.m_fields;
    EXPECT_EQ(p.technique, 7);
    EXPECT_EQ(p.runMonth, 5);
    EXPECT_EQ(p.runDay, 5);
    EXPECT_EQ(p.srcSimulation, 1);
    EXPECT_EQ(p.peakShape, 2);
    // The step keeps its sign, so rows that fall from 0 to -0.1 give a negative interval.
    EXPECT_NEAR(p.sampleIntervalUsed, -0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(p.highE, 0.0f);
    EXPECT_FLOAT_EQ(p.lowE, -0.4f);
    EXPECT_FLOAT_EQ(p.initPolarity, 0.0f);
    ExpectPoints(file, {{0.0f, 0.0f}, {-0.1f, 2e-7f}, {-0.2f, 4e-7f}, {-0.3f, 6e-7f}, {-0.4f, 8e-7f}});
}

TEST_F(TextImportTest, OpenCircuitPotentialTakesItsRangeFromInitialAndFinalPotentials)
{
    CDocFile file;
    // Set before the import and still there after it: fields that the listing does not give keep
    // their values, and the range is then built from these two. The same rule is why most tests
    // use a fresh CDocFile for each listing.
    file.m_fields.initE = 0.3f;
    file.m_fields.finalE = -0.3f;
    ASSERT_EQ(ImportFixture(file, "ocpt.txt"), 1) << LastMessage();
    const ExperimentParams& p = file.m_fields;
    EXPECT_EQ(p.technique, 26);
    EXPECT_FLOAT_EQ(p.runTime, 4.0f);
    EXPECT_FLOAT_EQ(p.highE, 0.3f);
    EXPECT_FLOAT_EQ(p.lowE, -0.3f);
    ExpectPoints(file, {{1.0f, 0.25f}, {2.0f, 0.251f}, {3.0f, 0.252f}, {4.0f, 0.253f}});
}

TEST_F(TextImportTest, TwoChannelCyclicVoltammogramMovesTheSecondChannelBehindTheFirst)
{
    CDocFile file;
    ASSERT_EQ(ImportFixture(file, "cv_two_channel.txt"), 1) << LastMessage();
    const ExperimentParams& p = file.m_fields;
    EXPECT_EQ(p.dualChannelData, 1);
    EXPECT_FLOAT_EQ(p.levelE[1], 0.3f);
    EXPECT_FLOAT_EQ(p.sensitivity2, 1e-5f);
    // The count is for one channel, while the arrays hold twice as many values. ExpectPoints does
    // not fit here, because it takes the length of its list for pointCount.
    ASSERT_EQ(p.pointCount, 3);
    // The second channel starts at index pointCount and repeats the potentials. The middle row of
    // the listing thus fills index 1 with 0.1 and 2e-6, and index 4 with 0.1 and 6e-6.
    const std::vector<float> x{0.0f, 0.1f, 0.2f, 0.0f, 0.1f, 0.2f};
    const std::vector<float> y{1e-6f, 2e-6f, 3e-6f, 5e-6f, 6e-6f, 7e-6f};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(file.m_xData[i], x[i]) << i;
        EXPECT_FLOAT_EQ(file.m_yData[i], y[i]) << i;
    }
}

TEST_F(TextImportTest, OldLayoutCyclicVoltammogramConvertsMillivoltsAndSkipsRowsBeforeTheMarker)
{
    CDocFile file;
    ASSERT_EQ(ImportFixture(file, "old_cv.txt"), 1) << LastMessage();
    const ExperimentParams& p = file.m_fields;
    EXPECT_EQ(p.technique, 0);
    EXPECT_EQ((std::vector{p.runYear, p.runMonth, p.runDay, p.runHour, p.runMinute, p.runSecond}),
              (std::vector{1998, 7, 7, 10, 20, 30}));
    EXPECT_EQ(file.m_text[2], "old label");
    // Potentials are checked in volts, the unit of the fields, whatever unit the old layout
    // writes.
    EXPECT_FLOAT_EQ(p.initE, -0.2f);
    EXPECT_FLOAT_EQ(p.highE, 0.5f);
    EXPECT_FLOAT_EQ(p.lowE, -0.3f);
    EXPECT_FLOAT_EQ(p.initPolarity, 0.0f);
    EXPECT_FLOAT_EQ(p.scanRate, 0.1f);
    EXPECT_FLOAT_EQ(p.segments, 2.0f);
    EXPECT_FLOAT_EQ(p.sampleIntervalUsed, 0.001f);
    EXPECT_FLOAT_EQ(p.runStatusFloatB, 120.0f);
    EXPECT_FLOAT_EQ(p.runStatusFloatA, 33.0f);
    EXPECT_EQ(p.peakShape, 1);
    ExpectPoints(file, {{-0.2f, 1.5e-6f}, {-0.1f, 2.5e-6f}, {0.0f, -3.5e-6f}});
}

TEST_F(TextImportTest, OldLayoutSweepAndPulseFiles)
{
    CDocFile lsv;
    ASSERT_EQ(ImportFixture(lsv, "old_lsv.txt"), 1) << LastMessage();
    EXPECT_EQ(lsv.m_fields.technique, 1);
    EXPECT_FLOAT_EQ(lsv.m_fields.scanRate, 0.0005f);
    EXPECT_FLOAT_EQ(lsv.m_fields.highE, 0.3f);
    // The last row stands at 0.1 V and the range still reaches down to -0.1 V, so here too the
    // limits do not come from the rows.
    EXPECT_FLOAT_EQ(lsv.m_fields.lowE, -0.1f);
    EXPECT_FLOAT_EQ(lsv.m_fields.initPolarity, 0.0f);
    ExpectPoints(lsv, {{0.3f, 1e-7f}, {0.2f, 2e-7f}, {0.1f, 3e-7f}});

    // A new object for each technique, so that no parameter of the sweep before it can pass for
    // one read from this file.
    CDocFile dpv;
    ASSERT_EQ(ImportFixture(dpv, "old_dpv.txt"), 1) << LastMessage();
    EXPECT_EQ(dpv.m_fields.technique, 6);
    EXPECT_FLOAT_EQ(dpv.m_fields.incrE, 0.004f);
    EXPECT_FLOAT_EQ(dpv.m_fields.amplitude, 0.05f);
    EXPECT_FLOAT_EQ(dpv.m_fields.pulseWidth, 0.05f);
    EXPECT_FLOAT_EQ(dpv.m_fields.sampleWidth, 0.02f);
    EXPECT_FLOAT_EQ(dpv.m_fields.pulsePeriod, 0.2f);
    EXPECT_NEAR(dpv.m_fields.sampleIntervalUsed, 0.004f, 1e-6f);
    EXPECT_EQ(dpv.m_fields.peakShape, 0);

    CDocFile npv;
    ASSERT_EQ(ImportFixture(npv, "old_npv.txt"), 1) << LastMessage();
    EXPECT_EQ(npv.m_fields.technique, 7);
    EXPECT_EQ(npv.m_fields.polarographicMode, 1);
    EXPECT_FLOAT_EQ(npv.m_fields.pulsePeriod, 1.0f);
    EXPECT_EQ(npv.m_fields.peakShape, 2);
    ExpectPoints(npv, {{0.0f, 1e-7f}, {-0.1f, 2e-7f}});
}

// A date line of the old layout with the year and month it has to give; the day is 07 in every
// case.
struct OldYearCase {
    const char* dateLine;
    std::int32_t year;
    std::int32_t month;
};

TEST_F(TextImportTest, OldLayoutYearRule)
{
    // Two-digit years: 98 becomes 1998, but 90 becomes 2090 and 05 becomes 2005, so the change of
    // century lies above 90 and not above 98. A year of four digits is taken as it is. The month
    // names come in capitals and in mixed case.
    const OldYearCase cases[] = {{"Date: 07-JUL-98", 1998, 7},
                                 {"Date: 07-Jul-05", 2005, 7},
                                 {"Date: 07-Dec-90", 2090, 12},
                                 {"Date: 07-FEB-1995", 1995, 2}};
    for (const OldYearCase& c : cases) {
        SCOPED_TRACE(c.dateLine);
        CDocFile file;
        // The smallest old listing used here: date, time, label, title, two blank lines, the "##"
        // marker and one row. Rows count from the marker on, so the row has to follow it.
        ASSERT_EQ(ImportLines(file, {c.dateLine, "Time: 01:02:03", "Label: x", "Cyclic Voltammetry", "", "", "##",
                                     "1, 2"}),
                  1);
        EXPECT_EQ(file.m_fields.runYear, c.year);
        EXPECT_EQ(file.m_fields.runMonth, c.month);
        EXPECT_EQ(file.m_fields.runDay, 7);
    }
}

// A listing's head with the given lines between the title and the column heading.
std::vector<std::string> CurrentListing(const std::string& title, std::vector<std::string> lines)
{
    std::vector<std::string> all{"Sept. 5, 2026   09:07:03", title};
    all.insert(all.end(), lines.begin(), lines.end());
    // "Auto Sens" ends the parameters, so the given lines are the last that can set one.
    for (const char* tail : {"Auto Sens", "Potential/V, Current/A", "", "0.1, 1e-6", "0.2, 2e-6"}) all.push_back(tail);
    return all;
}

TEST_F(TextImportTest, HeaderRulesFirstMatchWins)
{
    CDocFile file;
    ASSERT_EQ(ImportLines(file, CurrentListing("Cyclic Voltammetry",
                                               {"Header: Baseline run", "Note: ", "Ref. Electrode: Ag/AgCl", ""})),
              1);
    // The header line is taken as the mark of a baseline run, and that match ends its handling:
    // the same words do not also become the header text, which stays empty.
    EXPECT_EQ(file.m_fields.procBaseline, 1);
    EXPECT_EQ(file.m_text[2], "");
    EXPECT_EQ(file.m_refElectrode, "Ag/AgCl");
}

struct ParameterCase {
    const char* line;
    // A pointer to the member, so that one loop can check a different field for each label.
    float ExperimentParams::*field;
    float expected;
};

TEST_F(TextImportTest, ParameterLabelsAreTriedInTableOrder)
{
    // Labels that contain a shorter one: "1st Pulse Width" and "2nd Pulse Width" share their
    // ending, and "High Frequency" holds "Frequency". Trying a shorter label first would put the
    // value in the wrong field.
    const ParameterCase cases[] = {
        {"Quiet Time (sec) = 2", &ExperimentParams::quietTime, 2.0f},
        {"1st Pulse Width (sec) = 0.1", &ExperimentParams::pulseWidth, 0.1f},
        {"2nd Pulse Width (sec) = 0.3", &ExperimentParams::pulseWidth2, 0.3f},
        {"High Frequency (Hz) = 1e5", &ExperimentParams::highFreq, 1e5f},
        {"Run Time (sec) = 12", &ExperimentParams::runTime, 12.0f},
    };
    for (const ParameterCase& c : cases) {
        SCOPED_TRACE(c.line);
        CDocFile file;
        // Kept from before the import, to show that "High Frequency" does not reach the plain
        // frequency field as well.
        const float frequency = file.m_fields.frequency;
        ASSERT_EQ(ImportLines(file, CurrentListing("Linear Sweep Voltammetry", {"", c.line})), 1);
        EXPECT_FLOAT_EQ(file.m_fields.*c.field, c.expected);
        EXPECT_FLOAT_EQ(file.m_fields.frequency, frequency);
    }
    CDocFile file;
    ASSERT_EQ(ImportLines(file, CurrentListing("Linear Sweep Voltammetry",
                                               {"", "Precond E1 (V) = 0.5", "Precond T2 (sec) = 10"})),
              1);
    // The number in the label is one more than the index: E1 goes to index 0 and T2 to index 1.
    EXPECT_FLOAT_EQ(file.m_fields.precondE[0], 0.5f);
    EXPECT_FLOAT_EQ(file.m_fields.precondT[1], 10.0f);
    // The "E1" within "Precond E1" must not be taken for the first level potential.
    EXPECT_FLOAT_EQ(file.m_fields.levelE[0], 0.0f);
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> lines;
    std::string message;
};

// The refusal of a file that is not a listing: the line, what is wrong with it, and what the file
// must hold.
std::string NotProper(int line, const std::string& reason)
{
    // Builds the full text, so the tests compare it to the letter; a change of wording in the
    // import has to be made here as well.
    return "Not a proper text file.\nLine " + std::to_string(line) + ": " + reason +
           "\nA text file to import is a listing that this program wrote: its date line, the technique's title, "
           "the header and parameter lines, the column heading and then one data row a line.";
}

TEST_F(TextImportTest, RefusedFilesShowTheirMessageAndGiveNothing)
{
    const std::string noDate = "it holds no date and time, such as \"Sept. 5, 2026   09:07:03\".";
    std::vector<std::string> shortRow = CurrentListing("Cyclic Voltammetry", {""});
    shortRow.insert(shortRow.end(), {"0.369, 1e-6", "0.370", "0.371, 1e-6"});
    const RefusalCase cases[] = {
        {"no month", {"Hello", "Cyclic Voltammetry"}, NotProper(1, noDate)},
        {"spreadsheet values", {"Potential,Current", "0.1,2e-6", "0.2,3e-6"}, NotProper(1, noDate)},
        {"date line too short", {"May 5"}, NotProper(1, noDate)},
        {"unknown title",
         {"May 5, 2026   09:07:03", "Cyclic Voltammetryx"},
         NotProper(2, "it is not the title of a technique, such as \"Cyclic Voltammetry\".")},
        {"technique not offered",
         {"May 5, 2026   09:07:03", "Square Wave Voltammetry"},
         "This file belongs to a non-valid technique.\nData can not be read."},
        {"rows of two numbers where a second channel needs three",
         CurrentListing("Cyclic Voltammetry", {"", "2nd E (V) = 0.1"}),
         NotProper(8, "it holds 2 numbers where each data row of this listing holds 3.")},
        {"one short row among whole ones", shortRow,
         NotProper(10, "it holds 1 number where each data row of this listing holds 2.")},
        {"column beyond the line",
         CurrentListing("Cyclic Voltammetry", {"", "Init E"}),
         NotProper(4, "the parameter line ends before its value.")},
        {"old layout without time",
         {"Date: 07-JUL-98", "Label: x"},
         NotProper(2, "it holds no time, such as \"Time: 09:07:03\".")},
        {"old layout without label",
         {"Date: 07-JUL-98", "Time: 01:02:03", "x"},
         NotProper(3, "it holds no label line (\"Label: \" and the label).")},
        {"old layout without month", {"Date: 07-XYZ-98"}, NotProper(1, "it holds no date, such as \"Date: 07-JUL-98\".")},
        // The month makes the date line; a year the line is too short for reads as 0.
        {"old layout short date", {"Date: 07-JUL"}, NotProper(2, "it holds no time, such as \"Time: 09:07:03\".")},
    };
    // The line numbers in the messages have to be the same for both line ends, so the whole table
    // runs twice.
    for (const char* eol : {"\r\n", "\n"}) {
        for (const RefusalCase& c : cases) {
            SCOPED_TRACE(c.name + std::string(eol[0] == '\r' ? " (CR LF)" : " (LF)"));
            CDocFile file;
            ui.QueueMessageResult(plat::MessageResult::Ok);
            EXPECT_EQ(ImportLines(file, c.lines, eol), 0);
            EXPECT_EQ(LastMessage(), c.message);
        }
    }
}

TEST_F(TextImportTest, MissingFileAndOverlongNumbersAreRefused)
{
    // One answer for each of the two refusals in this test.
    ui.QueueMessageResult(plat::MessageResult::Ok);
    ui.QueueMessageResult(plat::MessageResult::Ok);
    CDocFile missing;
    EXPECT_EQ(missing.ReadTextFile((dir / "none.txt").string()), 0);
    EXPECT_EQ(LastMessage(), "Text file does not exist.");

    CDocFile longNumber;
    EXPECT_EQ(ImportLines(longNumber, {"May 5, 2026   09:07:03", "Cyclic Voltammetry", "", "Auto Sens",
                                       "1" + std::string(300, '0') + ", 1"}),
              0);
    EXPECT_EQ(LastMessage(), NotProper(5, "it holds a number longer than 257 characters."));
}

TEST_F(TextImportTest, LastRowWithoutLineFeedIsRead)
{
    CDocFile file;
    const auto path = dir / "in.txt";
    // The text ends right after "4", so the end of the file has to close the last row. There is no
    // column heading either; rows may follow "Auto Sens" at once.
    std::ofstream(path, std::ios::binary) << "May 5, 2026   09:07:03\nCyclic Voltammetry\n\nAuto Sens\n1, 2\n3, 4";
    ASSERT_EQ(file.ReadTextFile(path.string()), 1);
    ExpectPoints(file, {{1.0f, 2.0f}, {3.0f, 4.0f}});
}

// A listing longer than the blocks the text is read in: rows that straddle a block's end are read
// whole, and a refusal far into the file names its own line, with either line end.
TEST_F(TextImportTest, RowsAcrossTextBlocksAreReadWholeAndRefusalsNameTheirLine)
{
    std::vector<std::string> lines = CurrentListing("Cyclic Voltammetry", {""});
    std::vector<std::pair<float, float>> points{{0.1f, 1e-6f}, {0.2f, 2e-6f}};
    for (int i = 0; i < 3000; ++i) {
        const float x = 0.25f + 0.001f * static_cast<float>(i);
        const float y = -1.5e-6f * static_cast<float>(i % 97);
        // A tab, a blank and trailing blanks surround the numbers. A row has 25 characters, so the
        // rows take 81000 bytes with CR LF and 78000 with LF, and a block's end meets them at
        // different places.
        lines.push_back(std::to_string(x) + ",\t " + std::to_string(y) + "     ");
        // to_string keeps six decimals, so -1.5e-6 loses digits on its way to the file. The
        // expected values go through the same text, and the comparison tests the reading and not
        // that rounding.
        points.emplace_back(std::stof(std::to_string(x)), std::stof(std::to_string(y)));
    }
    for (const char* eol : {"\r\n", "\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
        CDocFile whole;
        ASSERT_EQ(ImportLines(whole, lines, eol), 1);
        ExpectPoints(whole, points);

        std::vector<std::string> shortRow = lines;
        const std::size_t at = lines.size() - 400;
        shortRow[at] = "0.5";
        ui.QueueMessageResult(plat::MessageResult::Ok);
        CDocFile refused;
        EXPECT_EQ(ImportLines(refused, shortRow, eol), 0);
        EXPECT_EQ(LastMessage(), NotProper(static_cast<int>(at) + 1,
                                           "it holds 1 number where each data row of this listing holds 2."));
    }
}

TEST_F(TextImportTest, RowsBeyondTheArraysAreDroppedWithTheTruncationWarning)
{
    // Lowered before the CDocFile is built, so that the object and the import work with the same
    // limit.
    g_maxPoints = 1024;
    CDocFile file;
    std::vector<std::string> rows;
    // Six rows more than the limit. Each x is the row's own number, so 1023 in the last place
    // shows that the first 1024 were kept in order.
    for (int i = 0; i < 1030; ++i) rows.push_back(std::to_string(i) + ", 1");
    std::vector<std::string> lines{"May 5, 2026   09:07:03", "Cyclic Voltammetry", "", "Auto Sens"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    ui.QueueMessageResult(plat::MessageResult::Ok);
    ASSERT_EQ(ImportLines(file, lines), 1);
    EXPECT_EQ(file.m_fields.pointCount, 1024);
    EXPECT_FLOAT_EQ(file.m_xData[1023], 1023.0f);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().caption, "Warning");
    // Compared letter for letter with the text the program shows, so a change there has to be made
    // here too.
    EXPECT_NE(LastMessage().find("the data lenght should be 2K."), std::string::npos);
}

// A listing whose rows start at line 7: date, title, a blank line, Auto Sens, the column heading
// and a blank line come first.
std::vector<std::string> ListingWithRows(const std::vector<std::string>& rows)
{
    std::vector<std::string> lines{"May 5, 2026   09:07:03", "Cyclic Voltammetry", "", "Auto Sens",
                                   "Potential/V, Current/A", ""};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

struct PassedOverCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<float, float>> points;
    std::string message;
};

// Rows that are passed over are said in one warning after the import, by line; the rest are read.
TEST_F(TextImportTest, RowsPassedOverAreSaidByLineInOneWarning)
{
    const std::string noNumbers = "Rows that hold no numbers were skipped: ";
    const std::string notFinite = "Rows with a value that is not a finite number were skipped: ";
    const PassedOverCase cases[] = {
        {"letters", {"1, 2", "abc, def", "3, 4"}, {{1, 2}, {3, 4}}, noNumbers + "line 8."},
        {"letters by tab", {"abc\tdef", "1\t2"}, {{1, 2}}, noNumbers + "line 7."},
        {"nan", {"1, 2", "nan, 1", "3, 4"}, {{1, 2}, {3, 4}}, notFinite + "line 8."},
        {"nan current", {"1, 2", "3, NaN"}, {{1, 2}}, notFinite + "line 8."},
        {"negative infinity", {"-inf, 2", "3, 4"}, {{3, 4}}, notFinite + "line 7."},
        {"printed by an old library", {"1, -1.#IND", "1.#QNAN, 2", "3, 4"}, {{3, 4}}, notFinite + "lines 7, 8."},
        {"beyond a float", {"1, 1e39", "3, 4"}, {{3, 4}}, notFinite + "line 7."},
        {"beyond the largest float though a float rounds it there", {"1, 3.4028235e38", "3, 4"}, {{3, 4}},
         notFinite + "line 7."},
        {"beyond a double", {"1, -1e400", "3, 4"}, {{3, 4}}, notFinite + "line 7."},
        {"many",
         {"1, 2", "a, b", "a, b", "a, b", "a, b", "a, b", "a, b", "a, b", "3, 4"},
         {{1, 2}, {3, 4}},
         noNumbers + "lines 8, 9, 10, 11, 12, ... (7 rows)."},
        {"both kinds", {"x, y", "1, 2", "1, inf"}, {{1, 2}}, noNumbers + "line 7.\n" + notFinite + "line 9."},
    };
    for (const PassedOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the messages of the case before, so that the count of one below holds for this
        // case; the answer is queued after it, as a reset comes first.
        ui.Reset();
        ui.QueueMessageResult(plat::MessageResult::Ok);
        CDocFile file;
        ASSERT_EQ(ImportLines(file, ListingWithRows(c.rows)), 1);
        ExpectPoints(file, c.points);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].caption, "Warning");
        EXPECT_EQ(LastMessage(), c.message);
    }
}

TEST_F(TextImportTest, HeadingsLabelsAndTinyNumbersAreReadWithoutAWord)
{
    CDocFile file;
    // Segment labels, a repeated column heading and blank lines belong to a listing and are passed
    // over silently, unlike "abc, def". 1e-99 is too small for a float and becomes 0 without a
    // warning, whereas a number too large costs the row.
    ASSERT_EQ(ImportLines(file, ListingWithRows({"Segment 1:", "1, 1e-99", "", "Segment 2:", "Potential/V, Current/A",
                                                 "3, 4"})),
              1);
    ExpectPoints(file, {{1, 0}, {3, 4}});
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(TextImportTest, NumbersAtTheEdgesOfAFloatAreReadAsTheFloatNearest)
{
    CDocFile file;
    // 3.4028234e38 lies just below the largest float and is read as that float. Numbers too small,
    // even for a double as 1e-400 is, give 0. "+.5e" drops its unfinished exponent and gives 0.5,
    // and "-." has no digit and gives 0; its row still counts because the first column holds a
    // number.
    ASSERT_EQ(ImportLines(file, ListingWithRows({"1, 3.4028234e38", "2, -1e-50", "3, 1e-400", "4, +.5e", "5, -."})),
              1);
    ExpectPoints(file, {{1, std::numeric_limits<float>::max()}, {2, 0}, {3, 0}, {4, 0.5f}, {5, 0}});
    EXPECT_TRUE(ui.Messages().empty());
}

// A cyclic voltammogram from 0 to 0.1 V and back in steps of 0.01 V: 21 points.
std::vector<std::string> SweepListing(int rows)
{
    std::vector<std::string> lines{"May 5, 2026   09:07:03", "Cyclic Voltammetry", "", "Init E (V) = 0",
                                   "High E (V) = 0.1", "Low E (V) = 0", "Init P/N = P", "Segment = 2",
                                   "Sample Interval (V) = 0.01", "Potential/V, Current/A", ""};
    // The first column is the row's number and not a potential. It soon leaves 0 to 0.1 V, yet 21
    // rows are kept, so the cut goes by the number of rows and not by their values.
    for (int i = 0; i < rows; ++i) lines.push_back(std::to_string(i) + ", 1e-6");
    return lines;
}

TEST_F(TextImportTest, RowsBeyondTheSweepsRangeAreCutAndSaidFromTheirFirstLine)
{
    CDocFile whole;
    // Exactly as many rows as the range holds: none is cut and nothing is said, which fixes the
    // edge of the rule.
    ASSERT_EQ(ImportLines(whole, SweepListing(21)), 1);
    EXPECT_EQ(whole.m_fields.pointCount, 21);
    EXPECT_TRUE(ui.Messages().empty());

    ui.QueueMessageResult(plat::MessageResult::Ok);
    CDocFile longer;
    ASSERT_EQ(ImportLines(longer, SweepListing(3000)), 1);
    EXPECT_EQ(longer.m_fields.pointCount, 21);
    EXPECT_FLOAT_EQ(longer.m_xData[20], 20.0f);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(LastMessage(),
              "2979 rows from line 33 on lie beyond the range of the header (21 points) and were not imported.");
}

// Checks the conversions by themselves, without a file. Leading blanks and a sign are taken, and
// reading stops at the first character that cannot go on with the number: "-0.5V" gives -0.5 and
// "1.5e" gives 1.5. Text without a number, "inf" included, gives 0 and no error.
TEST(TextImportNumbers, LenientConversionTakesTheLongestNumberPrefix)
{
    using TextImportTables::LenientFloat;
    EXPECT_FLOAT_EQ(LenientFloat("  1.234e-006"), 1.234e-6f);
    EXPECT_FLOAT_EQ(LenientFloat("-0.5V"), -0.5f);
    EXPECT_FLOAT_EQ(LenientFloat("+2"), 2.0f);
    EXPECT_FLOAT_EQ(LenientFloat(".5"), 0.5f);
    EXPECT_FLOAT_EQ(LenientFloat("1.5e"), 1.5f);
    EXPECT_FLOAT_EQ(LenientFloat("abc"), 0.0f);
    EXPECT_FLOAT_EQ(LenientFloat("inf"), 0.0f);
    EXPECT_FLOAT_EQ(LenientFloat(""), 0.0f);
    EXPECT_EQ(TextImportTables::LenientInt(" 12ab"), 12);
    // Offset 4 lies past the end of a text of three characters and gives no value. Offset 3 is the
    // end itself: there is nothing left to read, but the place is valid, so it gives 0.
    EXPECT_FALSE(TextImportTables::FloatAt("abc", 4).has_value());
    EXPECT_FLOAT_EQ(*TextImportTables::FloatAt("abc", 3), 0.0f);
}

}  // namespace

namespace {

std::string ReadText(const std::filesystem::path& path)
{
    // Binary mode, so the seeds keep their own line ends and the damage can fall on those as well.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Random damage to the fixtures: every import either reads inside the arrays or is refused with
// its message.
TEST_F(TextImportTest, DamagedListingsAreReadOrRefusedWithAMessage)
{
    // A small limit, set before any CDocFile is built, so that few rows are needed to reach the
    // end of the arrays.
    g_maxPoints = 64;
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) seeds.push_back(ReadText(entry.path()));
    // A directory is listed in no fixed order. Sorting gives each round the same seed text again,
    // which the fixed start of the random numbers needs in order to repeat a failure.
    std::sort(seeds.begin(), seeds.end());
    const std::string alphabet = "0123456789.-+eE, \t\r\nDate:Summary##";
    std::mt19937 random(62080);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seeds[static_cast<std::size_t>(round) % seeds.size()];
        const int edits = 1 + static_cast<int>(random() % 6);
        // One to six edits. The loop stops when the text has become empty, because the next line
        // would take a remainder by zero.
        for (int k = 0; k < edits && !text.empty(); ++k) {
            const std::size_t at = random() % text.size();
            switch (random() % 5) {
            case 0: text[at] = alphabet[random() % alphabet.size()]; break;
            // Removes 1 to 20 characters; erase stops by itself at the end of the text.
            case 1: text.erase(at, 1 + random() % 20); break;
            // The first eleven characters of the alphabet are the digits and the point, so this
            // inserts a run of one of them, up to 300 long. That is enough to pass the 257
            // characters a number may have.
            case 2: text.insert(at, std::string(1 + random() % 300, alphabet[random() % 11])); break;
            // Any byte value at all, control characters and bytes beyond ASCII included.
            case 3: text[at] = static_cast<char>(random()); break;
            // Cuts the text off at a random place, as a half-written file would be; at place 0 it
            // becomes empty.
            default: text.resize(at); break;
            }
        }
        // Messages are cleared each round, so that an old one cannot stand in for a refusal that
        // said nothing. Four answers are queued because the number of messages is not known
        // beforehand.
        ui.Reset();
        for (int k = 0; k < 4; ++k) ui.QueueMessageResult(plat::MessageResult::Ok);
        const auto path = dir / "damaged.txt";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        CDocFile file;
        const int result = file.ReadTextFile(path.string());
        if (result == 0) {
            ++refused;
            ASSERT_FALSE(ui.Messages().empty()) << "round " << round;
            // A refusal is captioned "Error", whereas an import that drops rows but succeeds shows
            // a "Warning".
            EXPECT_EQ(ui.Messages().back().caption, "Error");
        } else {
            ASSERT_GE(file.m_fields.pointCount, 0);
            // A full array is allowed, so the limit itself is a valid count.
            ASSERT_LE(file.m_fields.pointCount, g_maxPoints);
        }
    }
    // Guards the test itself: with damage too light to cause refusals, the checks in that branch
    // would hardly run and the test would still pass.
    EXPECT_GT(refused, 100);
}

}  // namespace
