// Numeric data section and results section: segment selection, special blocks and exports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/files/ListingTestSupport.h"

namespace {

using listing_test::CrLf;
using listing_test::Lines;
using listing_test::ListingTest;
using listing_test::SetAt;

// A cyclic voltammogram of `segments` segments of 10 points between 0 and 0.9 V, rows only.
void Segments(CListData& l, int segments)
{
    // With these sections off, the file holds data rows and nothing else; tests that need a header
    // turn a section on again after this call.
    l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
    ExperimentParams& d = l.m_data;
    d.technique = 0;
    d.initE = 0.0f;
    d.lowE = 0.0f;
    d.highE = 0.9f;
    d.initPolarity = 1.0f;
    d.sampleIntervalUsed = 0.1f;
    // An interval of 0.1 V at 0.1 V/s lasts 1 s, so the charge column is simply the running sum of
    // the currents.
    d.scanRate = 0.1f;
    d.segments = static_cast<float>(segments);
    d.pointCount = 10 * segments;
    d.electrodeOn[0] = 1;
    // Two significant figures make currents such as 9.0e+0 and 1.2e+2 in the expected rows.
    l.m_sigFigures = 2;
    for (int i = 0; i < d.pointCount; ++i) {
        // The potential repeats every 20 points and holds each limit for two of them: points 9 and
        // 10 are both at 0.9 V, 19 and 20 both at 0 V. The current is the point's index, so a row
        // tells which point it came from.
        const int k = i % 20;
        SetAt(l.m_x, i, k < 10 ? 0.1 * k : 0.1 * (19 - k));
        SetAt(l.m_y, i, i);
    }
}

TEST_F(ListingTest, SelectedSegmentListsOnlyItsPointsWithItsSeparator)
{
    const auto fill = [](CListData& l) {
        Segments(l, 3);
        l.m_sectMemo = 1;  // a header section: the separator lines are written
        l.m_segmentSeparator = 1;
        l.m_charge = 1;
        // Points 9 to 17 are listed. The charge starts at 9 and then reads 9 + 10 = 19, without
        // the 36 that points 0 to 8 would have added.
        l.m_fromSegment = l.m_toSegment = 2;
    };
    const std::string text = ToFile(fill);
    // Segment 1 ends before point 9 (the first segment holds trunc(0.9 / 0.1 + 0.1) points),
    // segment 2 before point 18; the charge starts with segment 2.
    EXPECT_EQ(text.substr(text.find("Potential/V")),
              CrLf({"Potential/V, Current/A, Charge/C", "", "", "Segment 2:", "0.900, 9.0e+0, 9.0e+0",
                    "0.900, 1.0e+1, 1.9e+1", "0.800, 1.1e+1, 3.0e+1", "0.700, 1.2e+1, 4.2e+1", "0.600, 1.3e+1, 5.5e+1",
                    "0.500, 1.4e+1, 6.9e+1", "0.400, 1.5e+1, 8.4e+1", "0.300, 1.6e+1, 1.0e+2",
                    "0.200, 1.7e+1, 1.2e+2"}));
}

TEST_F(ListingTest, AVoltammogramFillingTheArraysListsEveryRowOfTheSelectedSegments)
{
    // Only a second channel, the auxiliary signal or the microbalance takes the second half of the
    // arrays; a single current may fill them whole.
    struct Case {
        const char* name;
        // A pointer to member lets one loop switch on a different field per case; null leaves all
        // three off.
        std::int32_t ExperimentParams::*option;
        std::size_t rows;
    };
    const Case cases[] = {
        {"current only", nullptr, 40},
        {"second channel", &ExperimentParams::dualChannelData, 20},
        {"auxiliary signal", &ExperimentParams::auxInputOn, 20},
        {"microbalance", &ExperimentParams::qcmOn, 20},
    };
    // Segments(l, 4) makes exactly 40 points, so the first case uses the arrays to their last
    // element.
    g_maxPoints = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = ToFile([&c](CListData& l) {
            Segments(l, 4);
            if (c.option != nullptr) l.m_data.*c.option = 1;
            l.m_toSegment = 10;  // every segment the rows fall in
        });
        const std::vector<std::string> rows = Lines(text);
        // An assertion that stops the test is needed here, because back() on an empty vector is
        // undefined.
        ASSERT_EQ(rows.size(), c.rows);
        // The current column holds the point's index.
        EXPECT_NE(rows.back().find(c.rows == 40 ? ", 3.9e+1" : ", 1.9e+1"), std::string::npos) << rows.back();
    }
}

TEST_F(ListingTest, LinearSweepFromSegmentTwoListsNoRows)
{
    EXPECT_EQ(ToFile([](CListData& l) {
                  Segments(l, 1);
                  l.m_data.technique = 1;
                  // A linear sweep has one segment, so a selection that starts at 2 matches no
                  // point, and with the other sections off the file is empty.
                  l.m_fromSegment = 2;
                  l.m_toSegment = 2;
              }),
              "");
}

TEST_F(ListingTest, ChargeResetAloneShowsTheChargeAndRestartsIt)
{
    const std::string text = ToFile([](CListData& l) {
        Segments(l, 2);
        // The plain charge flag is left alone, so the third column is there because of the reset
        // flag. At point 9, where segment 2 begins, the charge must be 9; without a restart it
        // would be 0 + 1 + ... + 9 = 45.
        l.m_chargeReset = 1;
        l.m_toSegment = 2;
    });
    const std::vector<std::string> expectedStarts = {"0.000, 0.0e+0, 0.0e+0", "0.900, 9.0e+0, 9.0e+0"};
    // The first row has 21 characters and its line end two more, hence 23.
    EXPECT_EQ(text.substr(0, 23), expectedStarts[0] + "\r\n");
    EXPECT_NE(text.find("\r\n" + expectedStarts[1] + "\r\n"), std::string::npos);
}

TEST_F(ListingTest, FourierComponentsOfLongDataHaveTwoColumns)
{
    // Each of the three blocks of the longer case needs 40000 values, so the limit is raised to
    // hold them all.
    g_maxPoints = 3 * 40000;
    const auto fourier = [](int n) {
        // The length is captured by value because the returned filler runs after this call has
        // ended.
        return [n](CListData& l) {
            l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
            l.m_data.technique = 0;
            l.m_data.procFourier = 1;
            l.m_data.pointCount = n;
            // An interval as long as the data lists just the last point, which is why only the
            // last value of each block is set.
            l.m_pointInterval = n;  // one row
            SetAt(l.m_y, n - 1, 1.0);
            SetAt(l.m_y, 2 * n - 1, 1.0);
            SetAt(l.m_y, 3 * n - 1, 1.0);
        };
    };
    EXPECT_EQ(ToFile(fourier(40000)), CrLf({"FT Components, FT Coefficients", "", "0.000, 1.000e+0"}));
    // The same fill with 100 points gets all five columns. Equal real and imaginary parts of 1 are
    // expected to print as -45.0 degrees, so the listed phase has the opposite sign to
    // atan2(imaginary, real).
    EXPECT_EQ(ToFile(fourier(100)),
              CrLf({"FT Components, FT Coefficients, Real, Imaginary, Phase", "", "0.000, 1.000e+0, 1.000e+0, 1.000e+0, -45.0"}));
}

TEST_F(ListingTest, FittedImpedanceCurveSkipsRepeatedFrequencies)
{
    const std::string text = ToFile([](CListData& l) {
        l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
        l.m_impThreeColumn = 1;
        ExperimentParams& d = l.m_data;
        d.technique = 14;
        d.srcFitted = 1;
        d.pointCount = 3;
        // The middle entry is the number of fitted points, which also spaces their blocks in y: Z'
        // starts at 6 and Z" at 6 + 3 = 9.
        d.circuitFitResult = {0, 3, 0};
        // Of two neighbours with the same frequency the later one is kept: the expected row has 51
        // and -6, the values of i = 1, and not 50 and -5.
        const double frequencies[] = {100, 100, 10};
        for (int i = 0; i < 3; ++i) {
            // The fitted curve starts at twice pointCount, behind the two measured blocks.
            SetAt(l.m_x, 6 + i, frequencies[i]);
            SetAt(l.m_y, 6 + i, 50 + i);
            SetAt(l.m_y, 9 + i, -5 - i);
        }
    });
    // The measured rows are cut off before comparing. Were the heading absent, substr would throw
    // and the test would fail.
    const std::string fit = text.substr(text.find("Fitting data: "));
    EXPECT_EQ(fit, CrLf({"Fitting data: ", "1.000e+2, 5.100e+1, -6.000e+0", "1.000e+1, 5.200e+1, -7.000e+0"}));
}

TEST_F(ListingTest, SurfaceInterrogationProbeRows)
{
    const std::string text = ToFile([](CListData& l) {
        l.m_sectParameters = l.m_sectResults = 0;
        l.m_sectMemo = 1;
        ExperimentParams& d = l.m_data;
        d.technique = 39;
        // Points 0 and 1 belong to the substrate, and the two extra points after them to the
        // probe, whose rows show times 2 and 3 with half those values as currents.
        d.pointCount = 2;
        d.extraPointCount = 2;
        d.plotData2 = 1;
        for (int i = 0; i < 4; ++i) {
            SetAt(l.m_x, i, i);
            SetAt(l.m_y, i, 0.5 * i);
        }
    });
    EXPECT_EQ(text.substr(text.find("Potential/V, i/A")),
              CrLf({"Potential/V, i/A", "", "Substrate:", "0.000", "1.000", "Probe:", "Time/sec, i/A", "2.000, 1.000e+0",
                    "3.000, 1.500e+0"}));
}

TEST_F(ListingTest, DigiSimFileOfACyclicVoltammogram)
{
    const auto digiSim = [](CListData& l) {
        Segments(l, 2);
        l.m_sectMemo = 1;
        l.m_digiSimFormat = 1;
        l.m_toSegment = 2;
        // The count and the scan rate are changed after Segments, which would otherwise overwrite
        // them. Three rows remain, while the "Number of data points = 9" line follows the
        // segment's length, trunc(0.9 / 0.1 + 0.1).
        l.m_data.pointCount = 3;
        l.m_data.scanRate = 0.05f;
    };
    EXPECT_EQ(ToFile(digiSim),
              CrLf({"source program: DIGISIM WINDOWS", "program version: 3.05", "file type: CV", "",
                    "experimental parameters:", "Estart (V): 0.000", "Eswitch (V): 0.900", "Eend (V): 0.000",
                    "v (V/s): 5.000e-002", "temperature (K): 298.2", "Ru (Ohms): 0", "Cdl (F): 0", "cycles: 1", "",
                    "experimental CV curve:", "number of E(V), I(A) couples: 3", "Segment = 1", "Positive",
                    "Number of data points = 9", "#", "0.000, +0.000e+000", "0.100, +1.000e+000",
                    "0.200, +2.000e+000"}));
    // The dialog keeps the header and the ordinary rows.
    EXPECT_EQ(ToDialog(digiSim).substr(0, 11), "--- 0, 0   ");
}

// ---- Results ----------------------------------------------------------------------------------

TEST_F(ListingTest, ResultsOfSelectedCvSegmentsOnly)
{
    const auto cv = [](int from, int to) {
        return [from, to](CListData& l) {
            Segments(l, 4);
            l.m_sectNumericData = 0;
            // Segments turned the results off, so they must be switched on after it. The steadily
            // rising current has no peak, which leaves a heading and a blank line per selected
            // segment.
            l.m_sectResults = 1;
            l.m_fromSegment = from;
            l.m_toSegment = to;
        };
    };
    EXPECT_EQ(ToFile(cv(2, 3)), CrLf({"Segment 2:", "", "Segment 3:", ""}));
    EXPECT_EQ(ToFile(cv(1, 4)), CrLf({"Segment 1:", "", "Segment 2:", "", "Segment 3:", "", "Segment 4:", ""}));
}

TEST_F(ListingTest, SecondChannelOnlyForSurfaceInterrogation)
{
    EXPECT_EQ(ToFile([](CListData& l) {
                  l.m_sectMemo = l.m_sectParameters = l.m_sectNumericData = 0;
                  l.m_data.technique = 39;
                  l.m_data.pointCount = 10;
                  l.m_data.dualChannelData = 1;
              }),
              CrLf({"Current 2:", "", ""}));
    EXPECT_EQ(ToFile([](CListData& l) {
                  l.m_sectMemo = l.m_sectParameters = l.m_sectNumericData = 0;
                  // The second channel is on here as well, yet nothing is listed: the flag counts
                  // for technique 39 and not for 27.
                  l.m_data.technique = 27;
                  l.m_data.pointCount = 10;
                  l.m_data.dualChannelData = 1;
              }),
              "");
}

TEST_F(ListingTest, BulkElectrolysisResidueWithPreelectrolysis)
{
    const std::string text = ToFile([](CListData& l) {
        l.m_sectMemo = l.m_sectParameters = l.m_sectNumericData = 0;
        l.m_data.technique = 12;
        l.m_data.pointCount = 5;
        // A nonzero hold time replaces the "End i" line by "Residue i", taken from runResultFloat
        // instead of the last current. The total is still the charge of the last of the five
        // points.
        l.m_data.holdTime = 10.0f;
        l.m_data.runResultFloat = 2.5e-7f;
        SetAt(l.m_y, 4, 0.001);
    });
    EXPECT_EQ(text, CrLf({"Total Q = 1.0000e-3C", "Residue i = 2.5000e-7A", ""}));
}

TEST_F(ListingTest, SquareWaveLeavesTheListingsPeakShapeDiffusive)
{
    // The listing is built by hand because its m_data is inspected after writing, and ToFile
    // returns just the text.
    CListData listing;
    Defaults(listing);
    listing.m_sectMemo = listing.m_sectParameters = listing.m_sectNumericData = 0;
    listing.m_data.technique = 8;
    listing.m_data.pointCount = 5;
    listing.m_outputPath = (m_dir.Path() / "swv.txt").string();
    ASSERT_TRUE(listing.WriteTextFile());
    EXPECT_EQ(listing.m_data.peakShape, 1);
    EXPECT_EQ(listing_test::ReadFile(listing.m_outputPath), CrLf({"Difference:", "", "Forward:", "", "Reverse:", ""}));
}

// ---- Scanning-probe images --------------------------------------------------------------------

class ImageTest : public ListingTest {
protected:
    void SetUp() override
    {
        ListingTest::SetUp();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The value spells its place: 42 is row 4, column 2. Rows are 512 values apart,
                // and everything outside the 8 by 8 corner stays zero.
                m_first[static_cast<std::size_t>(y * 512 + x)] = static_cast<float>(10 * y + x);
                // The second plane is the negative of the first, so mixed-up channels show in the
                // sign. The negation is done in int, so the corner value is a plain zero and not a
                // negative one.
                m_second[static_cast<std::size_t>(y * 512 + x)] = static_cast<float>(-(10 * y + x));
            }
        }
    }

    // The common image settings come first and the caller's changes last, so a test can override
    // any of them. The filler keeps its own copy of them but refers to the fixture's planes, so it
    // must not outlive the fixture.
    Filler Image(std::function<void(CListData&)> more)
    {
        return [this, more](CListData& l) {
            l.m_sectParameters = l.m_sectResults = 0;
            l.m_sectMemo = 1;
            ExperimentParams& d = l.m_data;
            d.technique = 23;
            d.xDistance = 4.0f;
            // The distance is negative while the image still has 6 rows, so its size and not its
            // sign gives the count.
            d.yDistance = -6.0f;
            d.incrDist = 1.0f;
            d.dataSetsA = 3;
            d.dataSetsB = 5;
            l.m_sigFigures = 2;
            l.m_secmImage = {std::span<const float>(m_first), std::span<const float>(m_second)};
            more(l);
        };
    }

    // Parentheses give 4096 zeros; braces would make a vector holding the single value 4096.
    std::vector<float> m_first = std::vector<float>(8 * 512);
    std::vector<float> m_second = std::vector<float>(8 * 512);
};

TEST_F(ImageTest, Excel3DMatrixWithIntervalTwo)
{
    // The matrix lies on its side: the title row runs over image rows 0, 2, 4 and each line below
    // is one image column, so the entry for row 2 and column 2 is 22.
    const std::string text = ToFile(Image([](CListData& l) {
        l.m_excel3D = 1;
        l.m_pointInterval = 2;
    }));
    // W = NX = 4 image columns, Q = dataSetsB = 5 rows: g = 0, 2, 4.
    EXPECT_EQ(text, CrLf({"\t0.0000\t2.0000\t4.0000", "0.0000\t0.0e+0\t2.0e+1\t4.0e+1", "2.0000\t2.0e+0\t2.2e+1\t4.2e+1"}));
}

TEST_F(ImageTest, TwoChannelExcel3DRepeatsTheHeader)
{
    const std::string text = ToFile(Image([](CListData& l) {
        l.m_excel3D = 1;
        // Of the 4 columns only 0 is a multiple of 4, while rows 0 and 4 both are, so each channel
        // has one line with the values 0 and 40, negated in the second.
        l.m_pointInterval = 4;
        l.m_data.dualChannelData = 1;
    }));
    EXPECT_EQ(text, CrLf({"\t0.0000\t4.0000", "0.0000\t0.0e+0\t4.0e+1", "", "Channel 2:", "", "\t0.0000\t4.0000",
                          "0.0000\t0.0e+0\t-4.0e+1"}));
}

TEST_F(ImageTest, NanoscopeHeaderAndRowsAlongY)
{
    const std::string text = ToFile(Image([](CListData& l) {
        l.m_nanoscopeHeader = 1;
        l.m_pointInterval = 3;
        // This setting changes which counts apply: the y distance now gives the rows and dataSetsA
        // the columns, and the rows are listed along y.
        l.m_data.secmLongMove = 1;
    }));
    const std::string rows = text.substr(text.find("log_input"));
    // NY = 6 rows, dataSetsA = 3 columns: x = 0, y = 0 and 3.
    EXPECT_EQ(rows, CrLf({"log_input =     0", " ", "X (um), Y (um), Z", "0.0000, 0.0000, 0.0e+0", "0.0000, 3.0000, 3.0e+1"}));
    EXPECT_EQ(text.substr(0, 11), "Data_File\r\n");
}

TEST_F(ImageTest, ImageLargerThanThePlanesIsCut)
{
    const std::string text = ToDialog(Image([](CListData& l) {
        l.m_data.xDistance = 100000.0f;  // far more columns than a row holds
        l.m_data.dataSetsB = 1000;       // far more rows than the planes hold
        // A row of 512 values contains the columns 0 and 256, and the 8 rows of the planes contain
        // just row 0, so two lines remain. The second is zero because only the corner was filled.
        l.m_pointInterval = 256;
    }));
    EXPECT_EQ(text.substr(text.find("X (um)")), CrLf({"X (um),   Y (um),   Z", "0.0000,   0.0000,   0.0e+0",
                                                     "256.0000,   0.0000,   0.0e+0"}));
}

}  // namespace
