/*
 * Drives one document object directly and compares what it shows or stores with fixed
 * expectations. The message tests queue an answer in the headless UI, raise a code and then read
 * back the recorded boxes and beeps. The other tests write parameters or plot flags straight into
 * the document, call one method and check the fields or the returned roots. The two curve solvers
 * are checked mainly by putting the result back into the equation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

// GoogleTest builds a new fixture for each test, so flags and parameters set on the document do
// not reach the next one. The calibration helper runs before the document is constructed.
class Messages : public testing::Test {
protected:
    Messages()
    {
        apptest::QuickCalibration();
        doc = std::make_unique<CIzDoc>();
    }
    std::unique_ptr<CIzDoc> doc;
};

TEST_F(Messages, ErrorBoxShowsTheNumberedText)
{
    // The answer is queued before the call because the box is raised and answered inside
    // ErrorMessage.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc->ErrorMessage(37);
    // ASSERT rather than EXPECT: the next line takes element 0, which must exist.
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    const plat::MessageRequest& box = TestUi().Messages()[0];
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "No data available.");
    EXPECT_EQ(box.icon, plat::MessageIcon::Warning);
    EXPECT_EQ(box.buttons, plat::MessageButtons::Ok);
    EXPECT_EQ(TestUi().Beeps().size(), 1u);
}

TEST_F(Messages, TextsOfTheTable)
{
    EXPECT_EQ(CIzDoc::ErrorText(1, ""),
              "Cannot open com port.\n\nMake sure the instrument is connected and powered on.");
    // Code 0 has a text of its own among the errors, while warning 0 is empty, so zero cannot
    // stand for "no error".
    EXPECT_EQ(CIzDoc::ErrorText(0, ""), "Cannot divide by zero.");
    EXPECT_EQ(CIzDoc::ErrorText(10, "/data/a.bin"), "/data/a.bin: different type of experiment.");
    EXPECT_EQ(CIzDoc::ErrorText(11, "/data/a.bin"), "/data/a.bin: different data length.");
    EXPECT_EQ(CIzDoc::ErrorText(41, ""),
              "When CP for Battery Test is selected, the Data Point Interval can not be greater than 1.");
    // Gaps in the numbering and a negative code give an empty text. The code is streamed so that a
    // failure names it.
    for (std::int32_t missing : {26, 27, 33, 42, -1}) {
        EXPECT_EQ(CIzDoc::ErrorText(missing, ""), "") << missing;
    }
    EXPECT_EQ(CIzDoc::WarningText(10), "Current can not exceed 0.25A without Amp Booster.");
    EXPECT_EQ(CIzDoc::WarningText(0), "");
    EXPECT_EQ(CIzDoc::WarningText(11), "");
}

TEST_F(Messages, CodeWithoutTextShowsAnEmptyErrorBox)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // Code 42 has no text, yet the box still appears with its caption.
    doc->ErrorMessage(42);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "");
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
}

TEST_F(Messages, SilencedDocumentShowsNothing)
{
    doc->m_showErrors = 0;
    // The range takes in codes with a text as well as the gaps 26, 27, 33 and 42.
    for (std::int32_t code = 0; code <= 42; ++code) {
        doc->ErrorMessage(code);
    }
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_TRUE(TestUi().Beeps().empty());
}

TEST_F(Messages, LinkErrorsAreSilentDuringStartUp)
{
    apptest::FakeHost host;
    // The application object only has to exist for the four link codes to be held back; code 3
    // still gets its box below.
    CIzApp app(host, "/nonexistent/izlab");
    for (std::int32_t code : {1, 2, 21, 22}) {
        doc->ErrorMessage(code);
    }
    EXPECT_TRUE(TestUi().Messages().empty());
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc->ErrorMessage(3);
    EXPECT_EQ(TestUi().Messages().size(), 1u);
}

TEST_F(Messages, WarningBox)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc->WarningMessage(4);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Warning");
    EXPECT_EQ(TestUi().Messages()[0].text,
              "Y piezo voltage is greater than 115V for 10 minutes. Please move Y piezo to lower position.");
}

TEST_F(Messages, ScanRateClampOfCvAndLsv)
{
    struct Case {
        std::int32_t technique;
        float rate;
        float expected;
    };
    // CV and LSV are held between 1e-6 and 80, so 100 becomes 80 and -3 becomes 1e-6, not 3. DPV
    // keeps its 100.
    const Case cases[] = {{TechId::CV, 100.0f, 80.0f}, {TechId::LSV, 5e-7f, 1e-6f}, {TechId::CV, 0.5f, 0.5f},
                          {TechId::DPV, 100.0f, 100.0f}, {TechId::LSV, -3.0f, 1e-6f}};
    for (const Case& c : cases) {
        doc->m_params.technique = c.technique;
        doc->m_params.scanRate = c.rate;
        doc->ClampScanRate();
        EXPECT_FLOAT_EQ(doc->m_params.scanRate, c.expected) << c.technique << " " << c.rate;
    }
    doc->m_params.technique = TechId::CV;
    // A NaN passes through unchanged. It needs isnan, as NaN compares unequal even to itself.
    doc->m_params.scanRate = std::numeric_limits<float>::quiet_NaN();
    doc->ClampScanRate();
    EXPECT_TRUE(std::isnan(doc->m_params.scanRate));
}

TEST_F(Messages, SegmentRangeIsCutAtThePointCount)
{
    doc->m_params.segmentCount = 1000;
    doc->m_params.pointCount = 2500;
    // Segments count from 1: the start is (3 - 1) * 1000 = 2000, and the end 5 * 1000 = 5000 is
    // cut to 2500.
    doc->SetSegmentRange(3, 5);
    EXPECT_EQ(doc->m_params.displayFrom, 2000);
    EXPECT_EQ(doc->m_params.displayTo, 2500);
    doc->SetSegmentRange(1, 2);
    EXPECT_EQ(doc->m_params.displayFrom, 0);
    EXPECT_EQ(doc->m_params.displayTo, 2000);
    doc->m_params.segmentCount = 2000000000;  // a damaged count must not wrap around
    // Here 2 * 2000000000 is beyond 32 bits; both ends land on 2500, an empty range.
    doc->SetSegmentRange(3, 5);
    EXPECT_EQ(doc->m_params.displayFrom, 2500);
    EXPECT_EQ(doc->m_params.displayTo, 2500);
}

TEST_F(Messages, ResetProcessingStateShowsThePresentData)
{
    doc->m_zoomed = 1;
    doc->m_pickState = {1, 2, 3, 4};
    doc->m_plotReady = 0;
    doc->m_calibPlot = doc->m_corrosionPlot = doc->m_semilogPlot = 1;
    doc->m_xyPlot = 1;
    doc->m_displayMode = 2;
    doc->ResetProcessingState();
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(doc->m_pickState, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(doc->m_plotReady, 1);
    EXPECT_EQ(doc->m_calibPlot + doc->m_corrosionPlot + doc->m_semilogPlot, 0);
    EXPECT_EQ(doc->m_displayMode, 0);
    // The X-Y flag is the one plot flag set above that the reset leaves alone.
    EXPECT_EQ(doc->m_xyPlot, 1);
}

TEST_F(Messages, ApproachDistanceInvertsBothCurves)
{
    // Conductive substrate: the current rises as the tip comes closer.
    const double conductiveL = doc->SolveApproachDistance(2.0f);
    // For large L both formulas come near 1 (0.68 + 0.3315 = 1.01 and 1 / (0.292 + 0.6553) =
    // 1.06), so 2.0 belongs to this curve and 0.5 to the other.
    EXPECT_NEAR(0.68 + 0.78377 / conductiveL + 0.3315 * std::exp(-1.0672 / conductiveL), 2.0, 1e-3);
    // Insulating substrate, negative currents count by their size.
    const double insulatingL = doc->SolveApproachDistance(-0.5f);
    EXPECT_NEAR(1.0 / (0.292 + 1.5151 / insulatingL + 0.6553 * std::exp(-2.4035 / insulatingL)), 0.5, 1e-3);
}

TEST_F(Messages, ExpRootsDegenerateCasesAndAGeneralRoot)
{
    std::array<double, 3> roots{};
    std::array<double, 3> extra{};
    // With arguments a, b, c, d the equation is a/x + b*exp(-c/x) = d. Codes 1 to 3 are
    // contradictions, such as 0 = 2. Codes 11 to 13 have one term gone or constant and a root in
    // closed form: 3/x = 2 gives 1.5, and 3/x + 1 = 4 gives 1.
    EXPECT_EQ(doc->SolveExpRoots(1.0, 2.0, 1.0, 2.0, roots, extra), 0);
    EXPECT_EQ(doc->SolveExpRoots(0.0, 0.0, 1.0, 2.0, roots, extra), 1);
    EXPECT_EQ(doc->SolveExpRoots(0.0, 1.0, 0.0, 2.0, roots, extra), 2);
    EXPECT_EQ(doc->SolveExpRoots(0.0, 1.0, 1.0, -2.0, roots, extra), 3);
    EXPECT_EQ(doc->SolveExpRoots(0.0, 1.0, 1.0, 0.5, roots, extra), 11);
    EXPECT_NEAR(roots[0], -1.0 / std::log(0.5), 1e-12);
    EXPECT_EQ(doc->SolveExpRoots(3.0, 0.0, 1.0, 2.0, roots, extra), 12);
    EXPECT_DOUBLE_EQ(roots[0], 1.5);
    EXPECT_EQ(doc->SolveExpRoots(3.0, 1.0, 0.0, 4.0, roots, extra), 13);
    EXPECT_DOUBLE_EQ(roots[0], 1.0);

    // 1/x + exp(-1/x) = 2 has its root where the sum crosses 2.
    const std::int32_t code = doc->SolveExpRoots(1.0, 1.0, 1.0, 2.0, roots, extra);
    ASSERT_GT(code, 20);
    const double x = roots[0];
    // The equation has two solutions, x near 0.54 and near -0.87; substituting accepts whichever
    // comes first.
    EXPECT_NEAR(1.0 / x + std::exp(-1.0 / x), 2.0, 1e-6);
}

}  // namespace
